/*
 * Keeps a DXF drawing as blocks, text styles and line types, and moves it between file and memory.
 * Reading works on pairs of group code and value: loadLine() presents a pair, and a reader that
 * takes it sets m_pairUsed; otherwise the pair is presented once more. After the last pair
 * ReLink() joins inserts to blocks, blockStructureFault() refuses cycles and excessive nesting,
 * and then the extents are computed. load() and loadBlock() read into a temporary TDXF and take
 * over its contents on success, so a failed read leaves the current blocks in place. save()
 * gathers the file in m_out before writing it.
 */
#include "drawing/dxf/TDXF.h"

#include <QSet>

#include "core/files/AtomicSave.h"
#include "core/maths/RealToInt.h"
#include "core/text/WinAnsi.h"
#include "drawing/dxf/DXFValue.h"
#include "drawing/dxf/TDXFObj.h"

#include "core/text/KelvraCompString.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QFileInfo>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <unordered_map>

namespace {

// Row order matters, because the lookups below run through the whole table and keep the last
// match: oType::PolyLine has two rows and EntityName() gives the later one, "PolyLine".
// oType::Block has no row, so its name comes out as "None".
const DXFObjClassRec classTable[] = {
    {oType::Line, "Line"},         {oType::Arc, "Arc"},           {oType::Circle, "Circle"},
    {oType::TextEnt, "Text"},      {oType::PolyLine, "LWPolyLine"}, {oType::PolyLine, "PolyLine"},
    {oType::Insert, "Insert"},     {oType::None, "None"},
};

const QString layerZero = QStringLiteral("LAYER-0");
const QString continuous = QStringLiteral("CONTINUOUS");
// Name reserved for the block made by Init(); getUnusedBlockName() gives any other block of this
// name a new one.
const QString entityBlockName = QStringLiteral("entityBlock");

// Decimals that leave 15 significant digits of |value| (value not 0).
int decimalsFor15Digits(double value)
{
    // 123.456 has a log10 of about 2.09, so 14 - 2 = 12 decimals follow its 3 leading digits;
    // 0.002 gets 14 + 3 = 17. The lower bound of 0 matters just below 1e15, where the logarithm
    // can round up to 15 and would ask for -1 decimals.
    return qMax(0, 14 - RealToInt::floorToInt(std::log10(std::fabs(value))));
}

// Zeros go only from behind a decimal point: "2.500" becomes "2.5" and "3.000" becomes "3", while
// "100" keeps its zeros because it has no point.
QString stripZeros(QString mantissa)
{
    if (mantissa.contains(u'.')) {
        while (mantissa.endsWith(u'0'))
            mantissa.chop(1);
        if (mantissa.endsWith(u'.'))
            mantissa.chop(1);
    }
    return mantissa;
}

} // namespace

XYZRec valueToXYZ(double x, double y, double z)
{
    return XYZRec{x, y, z};
}

XYZRec valueToXY(double x, double y)
{
    return valueToXYZ(x, y, 0.0);
}

QString EntityName(oType code)
{
    QString result = QStringLiteral("None");
    for (const DXFObjClassRec& r : classTable) {
        if (r.objectCode == code)
            result = QString::fromLatin1(r.Name);
    }
    return result;
}

// Ignores case, so "lwpolyline" and "POLYLINE" both give oType::PolyLine. A name without a row
// gives oType::None, for which createObj() makes no object.
oType EntityCode(const QString& name)
{
    // the table's names in capitals, made once: every entity of a file is
    // looked up here
    static const QStringList upperNames = [] {
        QStringList names;
        for (const DXFObjClassRec& r : classTable)
            names << QString::fromLatin1(r.Name).toUpper();
        return names;
    }();
    oType result = oType::None;
    const QString upper = name.toUpper();
    qsizetype i = 0;
    for (const DXFObjClassRec& r : classTable) {
        if (upperNames.at(i++) == upper)
            result = r.objectCode;
    }
    return result;
}

// Gives the answer of EntityCode() without decoding the name first, which saves a string for each
// entity read. Names with a byte of 0x80 or above take the way through the text, since capitals
// beyond a to z depend on the decoded characters.
oType entityCodeOfBytes(QByteArrayView name)
{
    bool sevenBit = true;
    for (const char c : name)
        sevenBit = sevenBit && static_cast<unsigned char>(c) < 0x80;
    if (!sevenBit)
        return EntityCode(WinAnsi::toUnicode(name.toByteArray()));
    // 7-bit capitals are those of the text: only a to z change
    static const std::vector<QByteArray> upperNames = [] {
        std::vector<QByteArray> names;
        for (const DXFObjClassRec& r : classTable)
            names.push_back(QByteArray(r.Name).toUpper());
        return names;
    }();
    oType result = oType::None;
    // Runs in step with classTable: upperNames is built from it in the same order, so entry k
    // belongs to row k.
    size_t k = 0;
    for (const DXFObjClassRec& r : classTable) {
        const QByteArray& entry = upperNames[k++];
        if (entry.size() != name.size())
            continue;
        bool same = true;
        for (qsizetype i = 0; same && i < name.size(); ++i) {
            char a = name[i];
            if (a >= 'a' && a <= 'z')
                a = char(a - 'a' + 'A');
            same = a == entry[i];
        }
        if (same)
            result = r.objectCode;
    }
    return result;
}

// The caller owns the object. oType::None gives a null pointer, so the result has to be tested
// before use.
std::unique_ptr<TDXFObj> createObj(oType code, TDXF* document)
{
    switch (code) {
    case oType::Line: return std::make_unique<TDXFLineObj>(document);
    case oType::Circle: return std::make_unique<TDXFCircleObj>(document);
    case oType::Arc: return std::make_unique<TDXFArcObj>(document);
    case oType::TextEnt: return std::make_unique<TDXFTextObj>(document);
    case oType::PolyLine: return std::make_unique<TDXFPolyLineObj>(document);
    case oType::Block: return std::make_unique<TDXFBlockObj>(document, QStringLiteral("NONE"));
    case oType::Insert: return std::make_unique<TDXFInsertObj>(document);
    case oType::None: break;
    }
    return nullptr;
}

void printDebug(const QString& text)
{
    Q_UNUSED(text);
}

// Start value for the search of minimum and maximum. std::exp is base e, so this is 1.6 times
// about 3.19e16, roughly 5.1e16; coordinates have to stay within that for the search to work.
double extentsSentinel()
{
    static const double s = 1.6 * std::exp(38.0);
    return s;
}

// Writes a number with at most 15 significant digits and no padding. From 0.00001 up to 1e15 it is
// plain decimal, 2.5 giving "2.5"; outside that range it is scientific, 0.000002 giving "2E-6".
// Infinite and NaN values become "0", so the file holds no word where a number belongs.
QString DXFReal(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == 0.0)
        return QStringLiteral("0");
    const double a = std::fabs(value);
    if (a >= 0.00001 && a < 1e15) {
        QString text = stripZeros(QString::number(value, 'f', decimalsFor15Digits(value)));
        if (text == QStringLiteral("-0"))
            text = QStringLiteral("0");
        return text;
    }
    // scientific: mantissa of up to 15 digits, exponent without leading zeros
    const QString sci = QString::number(value, 'E', 14);
    const int e = sci.indexOf(u'E');
    const QString mantissa = stripZeros(sci.left(e));
    // toInt() takes the sign and the leading zeros, so "+18" becomes 18 and "-06" becomes -6.
    const int exponent = sci.mid(e + 1).toInt();
    return mantissa + u'E' + QString::number(exponent);
}

TDXF::TDXF()
{
    isDXFCanvas = true;
    Init();
}

TDXF::~TDXF()
{
    shutDown();
}

// Brings the document to its empty state: one block, the entity block, with no styles, no line
// types and zero extents. The entityBlock pointer is cleared before the list that owns the block,
// so it does not dangle while the old blocks are destroyed.
void TDXF::Init()
{
    dropPickGrid();
    entityBlock = nullptr;
    DXF_dataAvailable = false;
    BlockList.clear();
    auto block = std::make_unique<TDXFBlockObj>(this, QStringLiteral("NONE"));
    TDXFBlockObj* b = addBlock(std::move(block));
    b->setBlockName(entityBlockName);
    b->isEntityBlock = true;
    entityBlock = b;
    LTypeList.clear();
    TextStyleList.clear();
    MaxExt = XYZRec{};
    MinExt = XYZRec{};
}

// Blocks are freed before the text styles because text entities point at styles in that list.
// Afterwards entityBlock is null, and Init() has to run before the document can be filled again.
void TDXF::shutDown()
{
    dropPickGrid();
    entityBlock = nullptr;
    BlockList.clear();
    TextStyleList.clear();
    LTypeList.clear();
}

void TDXF::reInit()
{
    shutDown();
    Init();
}

// QRect::right() and bottom() are the last pixel inside the rectangle, not one past it: a
// rectangle at 0,0 of 100 by 50 gives BotX 99 and BotY 49. The window and PDF target already set
// are passed on unchanged.
void TDXF::SetWindowInfo(const QRect& newOutput, double newBorder, bool newProportional, int newSelectColour,
                         const QColor& background)
{
    PrintLocRec bounds;
    bounds.TopX = newOutput.left();
    bounds.TopY = newOutput.top();
    bounds.BotX = newOutput.right();
    bounds.BotY = newOutput.bottom();
    SetWindowInfo(destWindow, DestPDF, bounds, newBorder, newProportional, newSelectColour, background);
}

// Takes ownership and returns a plain pointer, which stays good while the block is in BlockList,
// since the list holds pointers and not the blocks themselves. Names are not checked here;
// insertBlock() does that.
TDXFBlockObj* TDXF::addBlock(std::unique_ptr<TDXFBlockObj> newBlock)
{
    if (!newBlock)
        return nullptr;
    newBlock->setDestObj(this);
    BlockList.push_back(std::move(newBlock));
    return BlockList.back().get();
}

// Finds the first block of the name, ignoring case. During ReLink() the answer comes from its
// index; otherwise the list is walked. Both must agree on which of two equal names wins, which is
// why the index keeps the first one too.
TDXFBlockObj* TDXF::getBlock(const QString& BlockName) const
{
    if (m_blockIndex)
        return m_blockIndex->value(BlockName.toCaseFolded(), nullptr);
    for (const auto& b : BlockList) {
        if (b->name.compare(BlockName, Qt::CaseInsensitive) == 0)
            return b.get();
    }
    return nullptr;
}

// An empty result means the block can keep its name: no other block has it and it is not the
// reserved entity block name. The block itself may already be in the list, so finding it there is
// no clash.
QString TDXF::getUnusedBlockName(const TDXFBlockObj* Block) const
{
    const TDXFBlockObj* found = getBlock(Block->name);
    if ((!found || found == Block) && Block->name.compare(entityBlockName, Qt::CaseInsensitive) != 0)
        return QString();
    // The lowest "Numb<n>" no block is named (in any case). The numbers in
    // use are gathered in one pass over the blocks: trying each name in
    // turn against every block made a drawing of many sections slow.
    QSet<int> taken;
    for (const auto& b : BlockList) {
        const QString folded = b->name.toCaseFolded();
        if (!folded.startsWith(QLatin1String("numb")))
            continue;
        const QStringView digits = QStringView(folded).mid(4);
        // Only spellings that this method could produce count as taken. "Numb07" does not block
        // "Numb7", and more than 9 digits are passed over so that toInt() cannot overflow.
        if (digits.isEmpty() || digits.size() > 9 || (digits.size() > 1 && digits.front() == u'0'))
            continue;
        bool allDigits = true;
        for (const QChar c : digits)
            allDigits = allDigits && c >= u'0' && c <= u'9';
        if (allDigits)
            taken.insert(digits.toInt());
    }
    // With Numb0, Numb1 and Numb3 in use this stops at 2 and gives "Numb2". It ends because the
    // set is finite.
    int i = 0;
    while (taken.contains(i))
        ++i;
    return QStringLiteral("Numb%1").arg(i);
}

// On success the block has moved into BlockList and the caller's pointer is null; on false it
// still belongs to the caller. With changeName a clash is solved by a new name and a non-null
// block is accepted; without it a clash or an entity block is refused.
bool TDXF::insertBlock(std::unique_ptr<TDXFBlockObj>& Block, bool changeName)
{
    if (!Block)
        return false;
    if (changeName) {
        Block->isEntityBlock = false;
        const QString unused = getUnusedBlockName(Block.get());
        if (!unused.isEmpty()) {
            // renamed while detached: no uniqueness check, no re-linking
            Block->setDestObj(nullptr);
            Block->renameDetached(unused);
        }
        TDXFBlockObj* b = addBlock(std::move(Block));
        b->setDestObj(this);
        return true;
    }
    if (Block->isEntityBlock || getBlock(Block->name))
        return false;
    addBlock(std::move(Block));
    return true;
}

// Hands the block back to the caller, who then owns it; dropping the result destroys it, as
// deleteBlock() does. entityBlock is cleared when its block leaves, so code that uses it has to
// expect null. A block that is not in the list gives null and changes nothing.
std::unique_ptr<TDXFBlockObj> TDXF::removeBlock(TDXFBlockObj* Block)
{
    for (auto it = BlockList.begin(); it != BlockList.end(); ++it) {
        if (it->get() == Block) {
            std::unique_ptr<TDXFBlockObj> taken = std::move(*it);
            BlockList.erase(it);
            if (taken.get() == entityBlock) {
                printDebug(QStringLiteral("the entity block was removed"));
                entityBlock = nullptr;
            }
            return taken;
        }
    }
    return nullptr;
}

void TDXF::deleteBlock(TDXFBlockObj* Block)
{
    removeBlock(Block);
}

// Has to run after blocks were added or moved between documents, since an insert knows its block
// by name and the block may come later in the file than the insert.
void TDXF::ReLink()
{
    // the first block of a name, found ignoring case, as getBlock finds it;
    // looked up once per insert instead of walking the block list each time
    QHash<QString, TDXFBlockObj*> byName;
    for (const auto& b : BlockList) {
        const QString key = b->name.toCaseFolded();
        if (!byName.contains(key))
            byName.insert(key, b.get());
    }
    // Points at a local table, so it must be null again before this method returns, or getBlock()
    // would read a destroyed object. No block may be added, removed or renamed in between, as the
    // table would not show it.
    m_blockIndex = &byName;
    // the kind is checked first so that the many plain entities cost no cast
    for (const auto& b : BlockList) {
        for (const auto& e : b->entities()) {
            if (e->objectType != oType::Insert)
                continue;
            if (auto* insert = dynamic_cast<TDXFInsertObj*>(e.get()))
                insert->getBlockStruc();
        }
    }
    m_blockIndex = nullptr;
}

TDXFTextStyle* TDXF::getTextStyle(const QString& TSName) const
{
    for (const auto& s : TextStyleList) {
        if (s->Name.compare(TSName, Qt::CaseInsensitive) == 0)
            return s.get();
    }
    return nullptr;
}

TDXFLType* TDXF::getLineType(const QString& name) const
{
    for (const auto& l : LTypeList) {
        if (l->Name.compare(name, Qt::CaseInsensitive) == 0)
            return l.get();
    }
    return nullptr;
}

// A style of the same name, ignoring case, is changed in place rather than replaced, so pointers
// to it stay good.
void TDXF::addTextStyle(const QString& Name, const QString& fontFilename, double fixedHeight, double width,
                        double angle)
{
    TDXFTextStyle* style = getTextStyle(Name);
    if (!style) {
        TextStyleList.push_back(std::make_unique<TDXFTextStyle>());
        style = TextStyleList.back().get();
    }
    style->Name = Name;
    style->fixedHeight = fixedHeight;
    style->widthFactor = width;
    style->angle = angle;
    style->fontFileName = fontFilename;
}

// The box starts inside out, with the minimum at the large value and the maximum at its negative,
// so the first point compared replaces both. Without an entity block it stays that way, and a
// caller sees MinExt above MaxExt.
void TDXF::calcExtents()
{
    const double s = extentsSentinel();
    MinExt = XYZRec{s, s, s};
    MaxExt = XYZRec{-s, -s, -s};
    if (entityBlock) {
        entityBlock->calcBoundingBox();
        entityBlock->calcExtents(MinExt, MaxExt);
    }
    clipCoord1 = MinExt;
    clipCoord2 = MaxExt;
}

// Adds up the blocks' own counts, the entity block included; how often a block is inserted does
// not matter here, unlike in expandedEntityCount().
int TDXF::numberOfEntities() const
{
    int n = 0;
    for (const auto& b : BlockList)
        n += b->getNumItems();
    return n;
}

namespace {

// Depth-first over the blocks the inserts show, each block once.
class BlockStructure {
public:
    // OnPath marks a block whose contents are still being walked; meeting it again means that it
    // contains itself. Done means that its count and depth are stored and can be reused.
    enum class State { Unseen, OnPath, Done };

    QString fault;

    // The entities `block` shows expanded (saturating past the bound), and
    // in `depth` the levels of inserts below it.
    qint64 expanded(const TDXFBlockObj* block, int& depth)
    {
        Info& info = m_info[block];
        if (info.state == State::OnPath) {
            fault = QStringLiteral("The block %1 inserts itself.").arg(block->getBlockName());
            return 0;
        }
        if (info.state == State::Done) {
            depth = info.depth;
            return info.count;
        }
        info.state = State::OnPath;
        // Stops the recursion itself before it can exhaust the stack. The path counts the starting
        // block too, hence one more than the permitted levels of inserts.
        if (++m_pathLength > TDXF::MaxBlockNesting + 1) {
            fault = QStringLiteral("The blocks nest deeper than %1 levels.").arg(TDXF::MaxBlockNesting);
            return 0;
        }
        qint64 count = 0;
        int deepest = 0;
        for (const auto& e : block->entities()) {
            const TDXFBlockObj* inner = nullptr;
            // the kind first: the many plain entities cost no cast
            const auto* insert =
                e->objectType == oType::Insert ? dynamic_cast<const TDXFInsertObj*>(e.get()) : nullptr;
            const auto* b = e->objectType == oType::Block ? dynamic_cast<const TDXFBlockObj*>(e.get()) : nullptr;
            if (insert)
                inner = insert->getLinkedBlock();
            else if (b)
                inner = b;
            else
                count = std::min(count + 1, TDXF::MaxExpandedEntities + 1);
            // An insert without a linked block adds nothing, not even one for itself.
            if (!inner)
                continue;
            int d = 0;
            const qint64 n = expanded(inner, d);
            if (!fault.isEmpty())
                return 0;
            // Repeated inserts multiply from level to level, and twenty levels of ten inserts
            // would already exceed a 64-bit integer. Holding the sum at one past the bound
            // prevents the overflow and still lets the caller tell "too many" from "just enough".
            count = std::min(count + n, TDXF::MaxExpandedEntities + 1);
            deepest = std::max(deepest, d + 1);
        }
        --m_pathLength;
        // m_info may have grown: look the entry up again
        Info& done = m_info[block];
        done.state = State::Done;
        done.count = count;
        done.depth = deepest;
        depth = deepest;
        // The path check alone misses chains met from the bottom up: when the inner blocks are
        // already Done, the walk does not descend into them and the path stays short. Their stored
        // depths still add up, so the excess shows here.
        if (deepest > TDXF::MaxBlockNesting && fault.isEmpty())
            fault = QStringLiteral("The blocks nest deeper than %1 levels.").arg(TDXF::MaxBlockNesting);
        return count;
    }

private:
    struct Info {
        State state = State::Unseen;
        qint64 count = 0;
        int depth = 0;
    };
    std::unordered_map<const TDXFBlockObj*, Info> m_info;
    int m_pathLength = 0;
};

} // namespace

// Gives 0 both for a missing entity block and for a structure with a fault; blockStructureFault()
// tells the reason in the second case.
qint64 TDXF::expandedEntityCount() const
{
    if (!entityBlock)
        return 0;
    BlockStructure walk;
    int depth = 0;
    const qint64 n = walk.expanded(entityBlock, depth);
    return walk.fault.isEmpty() ? n : 0;
}

// Starts from each block in turn, so faults in blocks that the entity block does not show are
// found too. The shared walk keeps finished blocks, which makes the later starts cheap. Returns
// the first fault, or an empty string. Inserts must be linked before, because the walk follows
// their links.
QString TDXF::blockStructureFault() const
{
    BlockStructure walk;
    for (const auto& b : BlockList) {
        int depth = 0;
        if (walk.expanded(b.get(), depth) > MaxExpandedEntities && walk.fault.isEmpty())
            walk.fault = QStringLiteral("The block %1 shows more than %2 entities once its inserts are expanded.")
                             .arg(b->getBlockName())
                             .arg(MaxExpandedEntities);
        if (!walk.fault.isEmpty())
            return walk.fault;
    }
    return QString();
}

// Counts text entities whose whole text equals str, ignoring case; a text that merely contains str
// does not count.
int TDXF::noTextRefs(const QString& str) const
{
    int n = 0;
    for (const auto& b : BlockList) {
        for (const auto& e : b->entities()) {
            if (e->objectType != oType::TextEnt)
                continue;
            if (auto* t = dynamic_cast<const TDXFTextObj*>(e.get());
                t && t->TextPtr.compare(str, Qt::CaseInsensitive) == 0)
                ++n;
        }
    }
    return n;
}

void TDXF::Rotate2D(double angle)
{
    if (entityBlock)
        entityBlock->rotate2D(angle);
    calcExtents();
}

// Appends one pair: the code right-aligned in three places, then the value, each ended by CR LF.
// Code 0 becomes "  0" and code 10 becomes " 10". The value goes out in capitals, names and
// descriptions included. For code 62 anything but a whole number from 0 to 255 is written as "0".
void TDXF::writeDXFData(int command, const QString& value)
{
    QString v = value.toUpper();
    if (command == 62) {
        bool ok = false;
        const int c = value.toInt(&ok);
        if (!ok || c < 0 || c > 255)
            v = QStringLiteral("0");
    }
    m_out += QByteArray::number(command).rightJustified(3, ' ');
    m_out += "\r\n";
    m_out += WinAnsi::fromUnicode(v);
    m_out += "\r\n";
}

// The addition selects which point of an entity is meant: 0 gives the codes 10, 20 and 30, and 1
// gives 11, 21 and 31.
void TDXF::writeXYZ(int addition, const XYZRec& data)
{
    writeDXFData(10 + addition, DXFReal(data.x));
    writeDXFData(20 + addition, DXFReal(data.y));
    writeDXFData(30 + addition, DXFReal(data.z));
}

// Unlike writeDXFData() this neither changes to capitals nor aligns anything, so the caller
// supplies the line exactly as it is to stand.
void TDXF::writeRawLine(const QString& line)
{
    m_out += WinAnsi::fromUnicode(line);
    m_out += "\r\n";
}

// Returns 0 on success, -1 when there is nothing to save or no file name, the code of the block
// that failed, or WriteFailed when the file could not be written. The target is not touched until
// the whole text is in m_out.
int TDXF::save(const QString& fileName)
{
    if (!DXF_dataAvailable || fileName.isEmpty() || !entityBlock)
        return -1;
    calcExtents();
    const double savedX = xScaleFactor;
    const double savedY = yScaleFactor;
    // The scale factors belong to the display. They are 1 while a canvas document writes itself,
    // and restore() must run on each way out from here on, or the view would keep the wrong scale.
    if (isDXFCanvas) {
        xScaleFactor = 1.0;
        yScaleFactor = 1.0;
    }
    m_out.clear();
    auto restore = [&]() {
        xScaleFactor = savedX;
        yScaleFactor = savedY;
        m_out.clear();
    };

    writeDXFData(0, QStringLiteral("SECTION"));
    writeDXFData(2, QStringLiteral("HEADER"));
    writeDXFData(9, QStringLiteral("$ACADVER"));
    writeDXFData(1, QStringLiteral("AC1006"));
    writeDXFData(0, QStringLiteral("ENDSEC"));

    writeDXFData(0, QStringLiteral("SECTION"));
    writeDXFData(2, QStringLiteral("TABLES"));
    writeDXFData(0, QStringLiteral("TABLE"));
    writeDXFData(2, QStringLiteral("LTYPE"));
    writeDXFData(70, QString::number(LTypeList.size() + 1));
    for (const auto& l : LTypeList) {
        writeDXFData(0, QStringLiteral("LTYPE"));
        writeDXFData(2, l->Name);
        writeDXFData(70, QStringLiteral("0"));
        writeDXFData(3, l->Desc);
        writeDXFData(72, QString::number(l->AlignCode));
        writeDXFData(73, QString::number(l->DashList.size()));
        writeDXFData(40, DXFReal(l->TotPatternLen));
        writeDXFData(62, QStringLiteral("4"));
        for (double dash : l->DashList)
            writeDXFData(49, DXFReal(dash));
    }
    if (!getLineType(continuous)) {
        writeDXFData(0, QStringLiteral("LTYPE"));
        writeDXFData(2, continuous);
        writeDXFData(70, QStringLiteral("0"));
        writeDXFData(3, QStringLiteral("Hi there"));
        writeDXFData(72, QStringLiteral("65"));
        writeDXFData(73, QStringLiteral("0"));
        writeDXFData(40, DXFReal(0.0));
    }
    writeDXFData(0, QStringLiteral("ENDTAB"));

    writeDXFData(0, QStringLiteral("TABLE"));
    writeDXFData(2, QStringLiteral("STYLE"));
    writeDXFData(70, QString::number(TextStyleList.size() + 1));
    for (const auto& s : TextStyleList) {
        writeDXFData(0, QStringLiteral("STYLE"));
        writeDXFData(2, s->Name);
        writeDXFData(70, QStringLiteral("0"));
        writeDXFData(40, DXFReal(s->fixedHeight));
        writeDXFData(41, DXFReal(s->widthFactor));
        writeDXFData(50, DXFReal(s->angle));
        writeDXFData(71, QStringLiteral("0"));
        writeDXFData(42, DXFReal(s->fixedHeight));
        writeDXFData(3, s->fontFileName);
        writeDXFData(4, QString());
    }
    writeDXFData(0, QStringLiteral("ENDTAB"));

    writeDXFData(0, QStringLiteral("TABLE"));
    writeDXFData(2, QStringLiteral("LAYER"));
    writeDXFData(70, QStringLiteral("1"));
    writeDXFData(0, QStringLiteral("LAYER"));
    writeDXFData(2, QStringLiteral("Layer-0"));
    writeDXFData(62, QStringLiteral("2"));
    writeDXFData(6, continuous);
    writeDXFData(70, QStringLiteral("64"));
    writeDXFData(0, QStringLiteral("ENDTAB"));
    writeDXFData(0, QStringLiteral("ENDSEC"));

    writeDXFData(0, QStringLiteral("SECTION"));
    writeDXFData(2, QStringLiteral("BLOCKS"));
    for (const auto& b : BlockList) {
        // The entity block is not a named block of the file; its contents go into the last
        // section.
        if (b->isEntityBlock)
            continue;
        const int result = b->save();
        if (result != 0) {
            restore();
            return result;
        }
    }
    writeDXFData(0, QStringLiteral("ENDSEC"));

    writeDXFData(0, QStringLiteral("SECTION"));
    entityBlock->save();
    writeRawLine(QStringLiteral("  0"));
    writeRawLine(QStringLiteral("ENDSEC"));
    writeRawLine(QStringLiteral("  0"));
    writeRawLine(QStringLiteral("EOF"));

    // a failed write (a full disk included) leaves the old drawing as it was;
    // lastError() then says why
    QString why;
    const bool written = AtomicSave::saveFile(fileName, m_out, &why);
    if (!written)
        m_lastError = why;
    restore();
    return written ? 0 : WriteFailed;
}

// Visibility is kept as text beside the names: "1" for visible, an empty string for hidden. The
// loop ends with the shorter of the two lists, and a name that is not found changes nothing.
void TDXF::PutLayerVisible(const QString& LayerName, bool Visible)
{
    for (qsizetype i = 0; i < Layer_Names.size() && i < Layer_Visible.size(); ++i) {
        if (Layer_Names.at(i).compare(LayerName, Qt::CaseInsensitive) == 0) {
            Layer_Visible[i] = Visible ? QStringLiteral("1") : QString();
            return;
        }
    }
}

namespace {

// A group code line as a whole number: blanks, an optional sign and digits,
// nothing after; false otherwise or beyond the range of an int.
bool parseGroupCode(QByteArrayView line, int& code)
{
    qsizetype i = 0;
    while (i < line.size() && line[i] == ' ')
        ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '-' || line[i] == '+'))
        negative = line[i++] == '-';
    if (i == line.size())
        return false;
    qint64 value = 0;
    for (; i < line.size(); ++i) {
        const char c = line[i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
        // The limit is one above the largest int so that "-2147483648" can pass; without the minus
        // sign the same digits are refused after the loop. Checking at each digit keeps a long run
        // of digits from overflowing the 64-bit value.
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return false;
    code = int(value);
    return true;
}

// The first '\n' from p on, or end. Lines are a few characters long: eight
// bytes are looked at in one step (the lowest byte flagged by the zero-byte
// test is the first '\n'; flags above it may be false), which costs less
// than setting up a library search for every line.
inline const char* findNewline(const char* p, const char* end)
{
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t highs = 0x8080808080808080ULL;
    constexpr std::uint64_t newlines = ones * std::uint64_t('\n');
    // The trick relies on the first byte in memory being the lowest of the word; other machines
    // use the plain loop below.
    if constexpr (std::endian::native == std::endian::little) {
        while (end - p >= 8) {
            std::uint64_t w = 0;
            std::memcpy(&w, p, 8); // the first byte is the lowest
            const std::uint64_t x = w ^ newlines;
            // XOR turns each '\n' into a zero byte, and the subtraction sets the top bit of zero
            // bytes. Its borrow can also flag a 0x0B right after a '\n', so only the lowest flag
            // counts. A '\n' in the fourth byte sets bit 31, and 31 / 8 gives the offset 3.
            const std::uint64_t found = (x - ones) & ~x & highs;
            if (found)
                return p + std::countr_zero(found) / 8;
            p += 8;
        }
    }
    // Takes the last bytes, fewer than eight, one at a time so that nothing past the end is read.
    while (p != end && *p != '\n')
        ++p;
    return p;
}

bool isSevenBit(QByteArrayView text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// The line from `at` on, without its "\r\n" or "\n", and `at` past it;
// false when no line is left (`at` beyond the end).
inline bool nextLine(const QByteArray& bytes, qsizetype& at, bool asText, QByteArrayView& line)
{
    const qsizetype size = bytes.size();
    if (at > size)
        return false;
    const char* text = bytes.constData();
    qsizetype stop = at;
    if (asText) {
        const qsizetype end = bytes.indexOf('\n', at);
        stop = end < 0 ? size : end;
    } else {
        stop = findNewline(text + at, text + size) - text;
    }
    qsizetype length = stop - at;
    if (length > 0 && text[stop - 1] == '\r')
        --length;
    line = QByteArrayView(text + at, length);
    at = stop + 1;
    return true;
}

} // namespace

// llFlag limits the repeat to one: a pair left unused is presented a second time, and if it is
// still unused the next call reads on. A pair that no reader wants therefore cannot hold the
// reading loop forever.
bool TDXF::loadLine()
{
    if (!m_pairUsed && !llFlag) {
        // the pair was not taken: presented once more
        llFlag = true;
        return true;
    }
    const qsizetype at = m_lineAt;
    QByteArrayView codeLine, valueLine;
    if (!nextLine(m_text, m_lineAt, readValuesAsText, codeLine) ||
        !nextLine(m_text, m_lineAt, readValuesAsText, valueLine)) {
        // Half a pair is not presented. A file that ends in "EOF\r\n" leaves one empty line, which
        // is taken as a code without a value, and reading stops there.
        m_lineAt = at;
        return false;
    }
    ByteCounter += codeLine.size() + 2 + valueLine.size() + 2;
    int value = -1;
    // A code line that is not a number gives -1, which none of the readers here look for, so the
    // pair is passed over.
    m_groupCode = parseGroupCode(codeLine, value) ? value : -1;
    // the value stays in the file's bytes until it is asked for as text
    m_valueBytes = valueLine;
    m_valueDecoded = false;
    if (readValuesAsText)
        groupValue();
    m_pairUsed = false;
    llFlag = false;
    return true;
}

// Decodes the current value on first use and keeps the text until the next pair. The reference
// returned is to that one buffer, so a caller that needs the value after another loadLine() has to
// copy it.
const QString& TDXF::groupValue() const
{
    if (m_valueDecoded)
        return m_groupValue;
    m_valueDecoded = true;
    if (isSevenBit(m_valueBytes)) {
        // the value's own buffer is written over when no one else holds it
        const qsizetype n = m_valueBytes.size();
        m_groupValue.resize(n);
        QChar* to = m_groupValue.data();
        for (qsizetype i = 0; i < n; ++i)
            to[i] = QLatin1Char(m_valueBytes[i]);
    } else {
        m_groupValue = WinAnsi::toUnicode(m_valueBytes.toByteArray());
    }
    return m_groupValue;
}

double TDXF::groupReal() const
{
    if (readValuesAsText)
        return KelvraCompString::Str_to_Real(groupValue());
    return DXFValue::real(m_valueBytes);
}

// A value of 0x80 and above decodes to characters of 0x80 and above, which
// no 7-bit word equals, as its bytes equal none.
bool TDXF::groupIs(QLatin1StringView word) const
{
    if (readValuesAsText)
        return groupValue() == word;
    return m_valueBytes == QByteArrayView(word.data(), word.size());
}

// upperWord must already be in capitals, or nothing matches.
bool TDXF::groupIsInCapitals(QLatin1StringView upperWord) const
{
    if (readValuesAsText)
        return groupValue().toUpper() == upperWord;
    // Capitals can change the length outside 7-bit text: the sharp s, byte 0xDF, becomes "SS".
    // Comparing bytes would miss that, so such values are compared as text.
    if (!isSevenBit(m_valueBytes))
        return groupValue().toUpper() == upperWord;
    // 7-bit: the capitals of the text are those of a to z alone
    if (m_valueBytes.size() != upperWord.size())
        return false;
    for (qsizetype i = 0; i < upperWord.size(); ++i) {
        char c = m_valueBytes[i];
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        if (c != upperWord[i].toLatin1())
            return false;
    }
    return true;
}

// For values that recur through a file: equal bytes get the same QString, which Qt shares instead
// of decoding and storing it again. The table lasts for one reading and is emptied with the file's
// bytes.
QString TDXF::groupKeptValue()
{
    if (readValuesAsText)
        return groupValue();
    const std::string_view key(m_valueBytes.data(), size_t(m_valueBytes.size()));
    if (const auto found = m_keptValues.find(key); found != m_keptValues.end())
        return found->second;
    const QString text = groupValue();
    m_keptValues.emplace(key, text);
    return text;
}

// Reads the X and Y pair of the group code just read (10..18 then 20..28)
// into p; false when the pair is not complete.
bool TDXF::loadXYPair(XYZRec& p)
{
    if (!inCoordinateGroup(10))
        return false;
    p.x = groupReal();
    m_pairUsed = true;
    if (!loadLine() || !inCoordinateGroup(20))
        return false;
    p.y = groupReal();
    m_pairUsed = true;
    return true;
}

// With 10 it accepts the codes 10 to 18, with 20 the codes 20 to 28; 19 and 29 belong to neither.
bool TDXF::inCoordinateGroup(int from) const
{
    return m_groupCode >= from && m_groupCode <= from + 8;
}

// Z is optional. After 10 = 5 and 20 = 7, followed by a code 0, the result is 5, 7, 0 and the code
// 0 pair is left for the next reader. Coordinates not found stay at the defaults of XYZRec.
XYZRec TDXF::loadXYZ()
{
    XYZRec p;
    if (loadXYPair(p) && loadLine() && inCoordinateGroup(30)) {
        p.z = groupReal();
        m_pairUsed = true;
        return p;
    }
    m_pairUsed = false;
    return p;
}

XYZRec TDXF::loadXY()
{
    XYZRec p;
    if (loadXYPair(p))
        return p;
    m_pairUsed = false;
    return p;
}

bool TDXF::loadTextStyle()
{
    // Takes the "STYLE" pair itself. Left unused it would be presented again, and its code 0 would
    // end the style before anything was read.
    m_pairUsed = true;
    auto style = std::make_unique<TDXFTextStyle>();
    while (loadLine()) {
        if (m_groupCode == 0) {
            TextStyleList.push_back(std::move(style));
            // The code 0 pair opens the next entry, perhaps another STYLE, so it goes back to the
            // loop in readFile().
            m_pairUsed = false;
            return true;
        }
        switch (m_groupCode) {
        case 2: style->Name = groupValue(); break;
        case 3: style->fontFileName = groupValue(); break;
        case 40: style->fixedHeight = groupReal(); break;
        case 41: style->widthFactor = groupReal(); break;
        case 50: style->angle = groupReal(); break;
        default: break;
        }
        m_pairUsed = true;
    }
    return false; // the unfinished style is discarded
}

// Fills this document directly and does not undo anything on failure, so blocks read before an
// error remain; the callers use a temporary document for that reason. With loadToEntityBlock the
// entities go into entityBlock, otherwise into a block of their own handed out through `entities`.
bool TDXF::readFile(const QString& fileName, bool loadToEntityBlock, std::unique_ptr<TDXFBlockObj>* entities)
{
    ByteCounter = 0;
    QFile file(fileName);
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly)) {
        m_lastError = QStringLiteral("The drawing %1 could not be opened.").arg(fileName);
        return false;
    }
    fSize = qMax<qint64>(1, file.size());
    m_text = file.readAll();
    file.close();
    m_lineAt = 0;
    m_pairUsed = true;
    llFlag = false;
    m_keptValues.clear();
    // Every return after this point has to pass through here. m_valueBytes points into m_text, so
    // the value is decoded and the view reset before the bytes are released.
    auto cleanUp = [this]() {
        // the last value outlives the file's bytes as text
        groupValue();
        m_valueBytes = QByteArrayView();
        m_keptValues.clear();
        m_text.clear();
        m_lineAt = 0;
    };
    const QString truncated = QStringLiteral("The drawing %1 ends inside a block or its entities.").arg(fileName);

    while (loadLine()) {
        if (groupIs(QLatin1StringView("$MinExt")) || groupIs(QLatin1StringView("$MaxExt"))) {
            const bool isMin = groupIs(QLatin1StringView("$MinExt"));
            m_pairUsed = true;
            if (!loadLine())
                break;
            const XYZRec p = loadXYZ();
            if (loadToEntityBlock)
                (isMin ? MinExt : MaxExt) = p;
        } else if (m_groupCode == 0 && groupIs(QLatin1StringView("STYLE"))) {
            loadTextStyle();
        } else if (m_groupCode == 0 && groupIs(QLatin1StringView("LTYPE"))) {
            // line types are not read: the entry's pairs are skipped
        } else if (m_groupCode == 0 && groupIs(QLatin1StringView("BLOCK"))) {
            TDXFBlockObj* block = addBlock(std::make_unique<TDXFBlockObj>(this, QStringLiteral("NONE")));
            if (!block->load()) {
                m_lastError = truncated;
                cleanUp();
                return false;
            }
        } else if (m_groupCode == 2 && groupIs(QLatin1StringView("ENTITIES"))) {
            if (loadToEntityBlock) {
                if (!entityBlock || !entityBlock->load()) {
                    m_lastError = truncated;
                    cleanUp();
                    return false;
                }
            } else {
                // This block is not put in BlockList, so the ReLink() below passes it by;
                // loadBlock() links it once it has a place in the target document.
                auto block = std::make_unique<TDXFBlockObj>(this, QStringLiteral("NONE"));
                if (!block->load()) {
                    m_lastError = truncated;
                    cleanUp();
                    return false;
                }
                if (entities)
                    *entities = std::move(block);
            }
        } else {
            m_pairUsed = true;
        }
    }
    cleanUp();
    // Waits until the whole file is read, since inserts may name blocks that come later, and
    // precedes the structure check, which follows the links.
    ReLink();
    // a block that shows itself, or blocks that nest without end, would
    // make every box and every drawing of the file endless
    if (const QString fault = blockStructureFault(); !fault.isEmpty()) {
        m_lastError = QStringLiteral("The drawing %1 cannot be shown: %2").arg(fileName, fault);
        return false;
    }
    calcExtents();
    DXF_dataAvailable = true;
    setGauge(100);
    return true;
}

// Moves the contents over without copying, so pointers to blocks, entities and styles stay good.
// entityBlock is taken before other.Init() makes a new one there. The extents end up as those of
// an empty document; load() saves the real ones first and puts them back.
void TDXF::adopt(TDXF& other)
{
    dropPickGrid();
    BlockList = std::move(other.BlockList);
    TextStyleList = std::move(other.TextStyleList);
    LTypeList = std::move(other.LTypeList);
    entityBlock = other.entityBlock;
    other.entityBlock = nullptr;
    // the boxes the other document cached stay good here
    m_blocksRevision = other.m_blocksRevision;
    m_blockBoxPasses += other.m_blockBoxPasses;
    other.Init(); // the other document stays valid and empty
    MinExt = other.MinExt;
    MaxExt = other.MaxExt;
    // The blocks still refer to the other document, which may be destroyed soon after, so each one
    // is pointed at this one.
    for (const auto& b : BlockList)
        b->setDestObj(this);
    // text entities find their styles in this document's list now
    ReLink();
}

// Replaces the whole drawing on success. On failure only m_lastError changes, because everything
// is read into `fresh` and adopted last.
bool TDXF::load(const QString& fileName)
{
    TDXF fresh;
    if (!DXF_dataAvailable) {
        // styles added before a drawing is loaded stay, ahead of the file's
        for (const auto& style : TextStyleList)
            fresh.TextStyleList.push_back(std::make_unique<TDXFTextStyle>(*style));
    }
    fresh.isDXFCanvas = isDXFCanvas;
    fresh.readValuesAsText = readValuesAsText;
    fresh.GaugeComponent = GaugeComponent;
    if (!fresh.readFile(fileName, true, nullptr)) {
        m_lastError = fresh.m_lastError;
        return false;
    }
    const XYZRec mn = fresh.MinExt;
    const XYZRec mx = fresh.MaxExt;
    adopt(fresh);
    Gauge = 100;
    MinExt = mn;
    MaxExt = mx;
    clipCoord1 = MinExt;
    clipCoord2 = MaxExt;
    DXF_dataAvailable = true;
    m_lastError.clear();
    if (entityBlock)
        entityBlock->GetAllLayerNames();
    return true;
}

// With loadToEntityBlock the drawing is replaced and the result is null even on success;
// m_lastError tells the two apart, as load() empties it when it succeeds. Otherwise the file is
// added to the drawing, and the returned block holds its entities and belongs to this document.
TDXFBlockObj* TDXF::loadBlock(const QString& fileName, bool loadToEntityBlock)
{
    if (loadToEntityBlock) {
        const QStringList names = Layer_Names;
        const QStringList visible = Layer_Visible;
        load(fileName);
        Layer_Names = names; // no layer scan in this form
        Layer_Visible = visible;
        return nullptr;
    }
    TDXF fresh;
    fresh.isDXFCanvas = isDXFCanvas;
    fresh.readValuesAsText = readValuesAsText;
    fresh.GaugeComponent = GaugeComponent;
    std::unique_ptr<TDXFBlockObj> entities;
    if (!fresh.readFile(fileName, false, &entities) || !entities) {
        m_lastError = fresh.m_lastError.isEmpty()
                          ? QStringLiteral("The drawing %1 has no entities.").arg(fileName)
                          : fresh.m_lastError;
        return nullptr;
    }
    for (auto& b : fresh.BlockList) {
        if (b.get() != fresh.entityBlock)
            addBlock(std::move(b));
    }
    // The elements moved out are null now, and methods that walk the list do not test for that.
    // Clearing also destroys the temporary entity block, so its pointer is reset next.
    fresh.BlockList.clear();
    fresh.entityBlock = nullptr;
    // Taken before insertBlock(), which empties `entities`. The block is renamed if its name is in
    // use: with "NONE" taken and no "Numb" names present it becomes "Numb0".
    TDXFBlockObj* result = entities.get();
    entities->setDestObj(this);
    insertBlock(entities, true);
    // the styles move over whole: the texts read point at them
    for (auto& style : fresh.TextStyleList)
        TextStyleList.push_back(std::move(style));
    fresh.TextStyleList.clear();
    fresh.Init();
    // Runs once all blocks are in place, and before the extents, so that the inserts of the new
    // block are linked when the box is computed.
    ReLink();
    calcExtents();
    DXF_dataAvailable = true;
    m_lastError.clear();
    return result;
}
