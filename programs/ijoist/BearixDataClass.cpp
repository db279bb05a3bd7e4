/*
 * Keeps two lists in memory, the detail rectangles of one group and the connections selected for a
 * job, and moves each between memory and a binary file. Load reads the bytes and hands them to
 * Decode; when that fails, it calls an upgrade handler registered through BearixUpgrades and tries
 * the reading once more. A file that still cannot be read is remembered by path, and Save refuses
 * to write over it. Both classes walk their list with a cursor, where -1 means no current record,
 * and the getters and Put methods act on the record under it. Register the handlers before the
 * first Load that may meet an older file.
 */
#include "programs/ijoist/BearixDataClass.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/AtomicSave.h"
#include "core/files/SuitePaths.h"
#include "core/files/TReader.h"
#include "core/files/TWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// The handler lives in a function-local static, so it is constructed on first use and can be set
// even while other global objects are still being initialised.
BearixUpgrades::GroupUpgrade& groupUpgrade()
{
    static BearixUpgrades::GroupUpgrade upgrade;
    return upgrade;
}

BearixUpgrades::SelectedUpgrade& selectedUpgrade()
{
    static BearixUpgrades::SelectedUpgrade upgrade;
    return upgrade;
}

// The whole contents of a file, or false when it cannot be opened.
bool readAll(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    // A read that breaks off midway also counts as failure, and bytes may then hold part of the
    // file, so callers must not use it after false.
    return file.error() == QFile::NoError;
}

// The count of a list, refused when negative.
int readCount(TReader& reader)
{
    const qint32 count = reader.ReadInteger();
    if (count < 0)
        throw TKXReadError(QStringLiteral("negative record count %1").arg(count));
    return count;
}

// Bytes left over mean that the count or the layout did not match what was read. Throwing the same
// error type as a failed read sends such a file down the same upgrade path in Load.
void requireEnd(TReader& reader)
{
    if (!reader.atEnd())
        throw TKXReadError(QStringLiteral("data after the last record"));
}

QString unreadableMessage(const QString& path, const QString& why)
{
    return QStringLiteral("The file %1 could not be read (%2).").arg(QDir::toNativeSeparators(path), why);
}

} // namespace

namespace BearixUpgrades {

void setGroupUpgrade(GroupUpgrade upgrade)
{
    groupUpgrade() = std::move(upgrade);
}

void setSelectedUpgrade(SelectedUpgrade upgrade)
{
    selectedUpgrade() = std::move(upgrade);
}

bool UpdateBearixDataFile(const QString& Folder)
{
    // With no handler registered the user gets a message and the result is false, which Load takes
    // as a failed upgrade, so it does not read the file a second time.
    if (groupUpgrade())
        return groupUpgrade()(Folder);
    newkelvrawerr::KELVRAShowMessage(QStringLiteral("Error updating Bearix Data files. Contact Vantree Timber"));
    return false;
}

bool UpdateBearixSelectedDataFile(const QString& Folder, const QString& JobName)
{
    if (selectedUpgrade())
        return selectedUpgrade()(Folder, JobName);
    newkelvrawerr::KELVRAShowMessage(QStringLiteral("Error updating Bearix user data files. Contact Vantree Timber"));
    return false;
}

} // namespace BearixUpgrades

// ---------------------------------------------------------------- details

void TDetailsData::Init()
{
    m_list.clear();
    m_cursor = -1;
}

void TDetailsData::DisposeRectangleRec()
{
    Init();
}

// The new record becomes the current one. The returned pointer refers into the list, so use it
// before the list is next changed: an append may move the records.
TRectangleData* TDetailsData::CreateNewRectangleRec()
{
    m_list.append(TRectangleData{});
    m_cursor = m_list.size() - 1;
    return &m_list.last();
}

const TRectangleData& TDetailsData::cur() const
{
    static const TRectangleData none;
    return m_cursor >= 0 && m_cursor < m_list.size() ? m_list[m_cursor] : none;
}

// With no current record this returns a scratch record, reset on each such call, so the Put
// methods may write without checking the cursor and the value is simply dropped. The scratch
// record is shared by all objects of the class and must not be kept.
TRectangleData& TDetailsData::cur()
{
    static TRectangleData none;
    if (m_cursor >= 0 && m_cursor < m_list.size())
        return m_list[m_cursor];
    none = TRectangleData{};
    return none;
}

// The first flag that matches decides, in the order Roof, Floor, Ivarta, Special. With Special and
// Ivarta both set the result is IvartaData.sys. No flag gives an empty name, which Load treats as
// nothing to load and Save as an error.
QString TDetailsData::GroupFileName(bool Roof, bool Floor, bool Special, bool Ivarta)
{
    if (Roof)
        return QStringLiteral("Roofdata.sys");
    if (Floor)
        return QStringLiteral("flordata.sys");
    if (Ivarta)
        return QStringLiteral("IvartaData.sys");
    if (Special)
        return QStringLiteral("specialdata.sys");
    return {};
}

// The fields carry no names or tags in the file, so their order here must stay the same as in
// Decode. The count written first must equal the number of records that follow, because Decode
// reads exactly that many and then insists on the end of the data.
QByteArray TDetailsData::Encode() const
{
    QByteArray bytes;
    {
        // The inner block ends the writer's life before bytes is returned.
        TWriter writer(&bytes);
        writer.WriteInteger(1);
        writer.WriteInteger(GetNumRectangles());
        for (const TRectangleData& r : m_list) {
            writer.WriteInteger(r.CoOrd.Left);
            writer.WriteInteger(r.CoOrd.Top);
            writer.WriteInteger(r.CoOrd.Right);
            writer.WriteInteger(r.CoOrd.Bottom);
            writer.WriteInteger(r.OrigDepth);
            writer.WriteInteger(r.OrigWidth);
            writer.WriteInteger(r.SearchNum);
            writer.WriteInteger(r.DetailNum);
            writer.WriteString(r.DetailName);
            writer.WriteString(r.DXFFile);
            writer.WriteString(r.Notes);
        }
    }
    return bytes;
}

// Builds the list apart from any object and throws TKXReadError on a negative count or on trailing
// data, so a caller gets either all the records or none.
QList<TRectangleData> TDetailsData::Decode(const QByteArray& Bytes)
{
    TReader reader(Bytes);
    reader.ReadInteger(); // layout version
    const int count = readCount(reader);
    QList<TRectangleData> list;
    for (int i = 0; i < count; ++i) {
        TRectangleData r;
        r.CoOrd.Left = reader.ReadInteger();
        r.CoOrd.Top = reader.ReadInteger();
        r.CoOrd.Right = reader.ReadInteger();
        r.CoOrd.Bottom = reader.ReadInteger();
        // the four small fields are kept in 16 bits
        r.OrigDepth = static_cast<qint16>(reader.ReadInteger());
        // Only the low 16 bits survive: 70000 in the file becomes 4464 in memory.
        r.OrigWidth = static_cast<qint16>(reader.ReadInteger());
        r.SearchNum = static_cast<qint16>(reader.ReadInteger());
        r.DetailNum = static_cast<qint16>(reader.ReadInteger());
        r.DetailName = reader.ReadString();
        r.DXFFile = reader.ReadString();
        r.Notes = reader.ReadString();
        list.append(r);
    }
    requireEnd(reader);
    return list;
}

bool TDetailsData::readFile(const QString& path)
{
    QByteArray bytes;
    if (!readAll(path, bytes)) {
        m_loadError = unreadableMessage(path, QStringLiteral("it cannot be opened"));
        return false;
    }
    try {
        // The assignment happens only after the whole file has been decoded, so a damaged file
        // never leaves its first few records in m_list.
        m_list = Decode(bytes);
        return true;
    } catch (const TKXReadError& e) {
        m_list.clear();
        m_loadError = unreadableMessage(path, QString::fromUtf8(e.what()));
        return false;
    }
}

// Returns true with an empty list when no group is chosen or the group has no file yet; false is
// kept for a file that exists but cannot be read. The old list, cursor and search list are dropped
// first, whatever the outcome.
bool TDetailsData::Load(bool Roof, bool Floor, bool Special, bool Ivarta, TselectRectList& StartSearchRec,
                        const QString& SystemPath)
{
    DisposeRectangleRec();
    StartSearchRec.clear();
    RoofPict = Roof;
    FloorPict = Floor;
    SpecialPict = Special;
    IvartaPict = Ivarta;
    m_loadError.clear();
    m_unreadFile.clear();
    const QString name = GroupFileName(Roof, Floor, Special, Ivarta);
    if (name.isEmpty())
        return true;
    const QString path = SystemPath + name;
    if (!QFileInfo::exists(path))
        return true;
    if (readFile(path))
        return true;
    // an earlier layout: one upgrade, one more reading, and no further
    if (BearixUpgrades::UpdateBearixDataFile(SystemPath) && readFile(path)) {
        // The failed first reading left its message here, and a successful readFile does not
        // remove it.
        m_loadError.clear();
        return true;
    }
    m_list.clear();
    m_cursor = -1;
    // Marks the file so that Save will not replace its contents with the now empty list. The mark
    // is lifted by the next Load or by TakeGroup.
    m_unreadFile = path;
    newkelvrawerr::KELVRAShowMessage(m_loadError);
    return false;
}

bool TDetailsData::Save(bool Roof, bool Floor, bool Special, bool Ivarta, const QString& SystemPath)
{
    m_lastError.clear();
    const QString name = GroupFileName(Roof, Floor, Special, Ivarta);
    if (name.isEmpty()) {
        m_lastError = QStringLiteral("No detail group was chosen.");
        return false;
    }
    const QString path = SystemPath + name;
    // The paths are compared as text, so this relies on Load and Save being given SystemPath in
    // the same spelling.
    if (path == m_unreadFile) {
        m_lastError = QStringLiteral("%1 did not load whole and is not written over.")
                          .arg(QDir::toNativeSeparators(path));
        return false;
    }
    return AtomicSave::saveFile(path, Encode(), &m_lastError);
}

// Replaces the contents with records obtained elsewhere, without touching the disk. Since the list
// no longer stems from a failed reading, the mark on the unread file is cleared too and Save may
// write that group again.
void TDetailsData::TakeGroup(bool Roof, bool Floor, bool Special, bool Ivarta, QList<TRectangleData> Records)
{
    m_list = std::move(Records);
    m_cursor = -1;
    RoofPict = Roof;
    FloorPict = Floor;
    SpecialPict = Special;
    IvartaPict = Ivarta;
    m_loadError.clear();
    m_unreadFile.clear();
}

void TDetailsData::AddNewRectangleData(const TRect& S, int I, int J, int K, int Num, const QString& Name,
                                       const QString& DXF, const QString& N)
{
    TRectangleData* r = CreateNewRectangleRec();
    r->CoOrd = S;
    r->OrigDepth = static_cast<qint16>(I);
    r->OrigWidth = static_cast<qint16>(J);
    r->SearchNum = static_cast<qint16>(K);
    r->DetailNum = static_cast<qint16>(Num);
    r->DetailName = Name;
    r->DXFFile = DXF;
    r->Notes = N;
}

// Removes the first record whose SearchNum is ID and closes the gap in the numbering. An unknown
// ID changes nothing, not even the cursor.
void TDetailsData::RemoveRectangleData(int ID)
{
    const auto it = std::find_if(m_list.begin(), m_list.end(), [ID](const auto& r) { return r.SearchNum == ID; });
    if (it == m_list.end())
        return;
    const qsizetype at = it - m_list.begin();
    m_list.removeAt(at);
    // Records are renumbered by position, which presumes that the list is in SearchNum order. From
    // 1, 2, 3, 4, removing 2 leaves 1, 3, 4, and the loop turns that into 1, 2, 3.
    for (qsizetype i = at; i < m_list.size(); ++i)
        m_list[i].SearchNum = static_cast<qint16>(m_list[i].SearchNum - 1);
    m_cursor = -1;
}

void TDetailsData::PutDXFFile(const QString& S)
{
    cur().DXFFile = S;
}

void TDetailsData::PutDetailNum(int S)
{
    cur().DetailNum = static_cast<qint16>(S);
}

void TDetailsData::PutDetailName(const QString& S)
{
    cur().DetailName = S;
}

void TDetailsData::PutCoOrd(const TRect& S)
{
    cur().CoOrd = S;
}

// Returns a file name without its folder. If conversion is asked for, the name of the .WMF twin is
// returned only when that file is present in the DXF folder under SystemPath; otherwise the stored
// name comes back unchanged.
QString TDetailsData::GetDXFFile(bool ConvertToWMF, const QString& SystemPath) const
{
    const QString name = cur().DXFFile;
    if (!ConvertToWMF || name.isEmpty())
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // The last dot marks the extension, so "A1.2.DXF" gives "A1.2.WMF". A dot in first place is
    // not taken as one, and the whole name is then kept as the base.
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString twin = base + QStringLiteral(".WMF");
    QString path;
    if (SuitePaths::resolveInside(SystemPath + QStringLiteral("DXF/"), twin, &path) && QFileInfo(path).isFile())
        return twin;
    return name;
}

bool TDetailsData::SetDataToStart()
{
    m_cursor = m_list.isEmpty() ? -1 : 0;
    return m_cursor == 0;
}

// Stepping past the last record resets the cursor to -1, so further calls keep returning false
// until the cursor is placed again, for instance by SetDataToStart.
bool TDetailsData::SetNextPointer()
{
    if (m_cursor < 0)
        return false;
    ++m_cursor;
    if (m_cursor >= m_list.size()) {
        m_cursor = -1;
        return false;
    }
    return true;
}

// Makes the first match current. When nothing matches, the cursor stays where it was, so check the
// result before using the getters; SetDetailNum and SetDXFFile behave alike.
bool TDetailsData::SetSearchNum(int ID)
{
    for (qsizetype i = 0; i < m_list.size(); ++i)
        if (m_list[i].SearchNum == ID) {
            m_cursor = i;
            return true;
        }
    return false;
}

bool TDetailsData::SetDetailNum(int I)
{
    for (qsizetype i = 0; i < m_list.size(); ++i)
        if (m_list[i].DetailNum == I) {
            m_cursor = i;
            return true;
        }
    return false;
}

bool TDetailsData::SetDXFFile(const QString& FName)
{
    for (qsizetype i = 0; i < m_list.size(); ++i)
        if (m_list[i].DXFFile == FName) {
            m_cursor = i;
            return true;
        }
    return false;
}

// Tells whether a different DXF file already uses this detail number. Records with the given file
// name do not count, so a detail can keep its own number without being reported as a clash.
bool TDetailsData::DoesIDExists(int I, const QString& DXFFName) const
{
    return std::any_of(m_list.begin(), m_list.end(),
                       [&](const auto& r) { return r.DetailNum == I && r.DXFFile != DXFFName; });
}

// Appends to S without clearing it. Sorting is done on the numbers, not on their text, and must
// come before std::unique, which drops only neighbouring duplicates: 12, 3, 12 becomes "3", "12".
void TDetailsData::BuildListOfDetailNum(QStringList& S) const
{
    QList<int> numbers;
    for (const TRectangleData& r : m_list)
        numbers.append(r.DetailNum);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    for (int n : numbers)
        S.append(QString::number(n));
}

// ------------------------------------------------------------- selections

void TSelectedData::Normalise(TSelectedRecord& R)
{
    const bool none = !R.Roof_ && !R.Floor && !R.Special;
    const bool all = R.Roof_ && R.Floor && R.Special;
    if (none || all || (R.Roof_ && R.Floor)) {
        // The flags do not settle the group here, so the first letter of the name does, in either
        // case: "r12" with no flag becomes Roof_, while "F12" or an empty name becomes Floor.
        R.Roof_ = !R.ConnectFName.isEmpty() && R.ConnectFName.at(0).toUpper() == QLatin1Char('R');
        R.Floor = !R.Roof_;
        R.Special = false;
    } else if (R.Roof_ && R.Special) {
        R.Special = false;
    } else if (R.Floor && R.Special) {
        R.Special = false;
    }
}

// The booleans go out as Roof_, Ivarta, Floor, Special, which is not the order of the parameters
// in AddConnection. Decode depends on this order.
QByteArray TSelectedData::Encode() const
{
    QByteArray bytes;
    {
        TWriter writer(&bytes);
        writer.WriteInteger(1);
        writer.WriteInteger(count());
        for (const TSelectedRecord& r : m_list) {
            writer.WriteString(r.ConnectFName);
            writer.WriteString(r.Notes);
            writer.WriteBoolean(r.Roof_);
            writer.WriteBoolean(r.Ivarta);
            writer.WriteBoolean(r.Floor);
            writer.WriteBoolean(r.Special);
        }
    }
    return bytes;
}

QList<TSelectedRecord> TSelectedData::Decode(const QByteArray& Bytes)
{
    TReader reader(Bytes);
    reader.ReadInteger(); // layout version
    const int n = readCount(reader);
    QList<TSelectedRecord> list;
    for (int i = 0; i < n; ++i) {
        TSelectedRecord r;
        r.ConnectFName = reader.ReadString();
        r.Notes = reader.ReadString();
        r.Roof_ = reader.ReadBoolean();
        r.Ivarta = reader.ReadBoolean();
        r.Floor = reader.ReadBoolean();
        r.Special = reader.ReadBoolean();
        // Flags are put right on reading only; records added through AddConnection are stored as
        // given.
        Normalise(r);
        list.append(r);
    }
    requireEnd(reader);
    return list;
}

bool TSelectedData::readFile(const QString& path)
{
    QByteArray bytes;
    if (!readAll(path, bytes)) {
        m_loadError = unreadableMessage(path, QStringLiteral("it cannot be opened"));
        return false;
    }
    try {
        m_list = Decode(bytes);
        return true;
    } catch (const TKXReadError& e) {
        m_list.clear();
        m_loadError = unreadableMessage(path, QString::fromUtf8(e.what()));
        return false;
    }
}

// An empty FName or a missing .WPZ file is a normal start with nothing selected and returns true.
// FPath and FName are joined as they are, so FPath must end with a separator.
bool TSelectedData::Load(const QString& FPath, const QString& FName, const QString& SystemPath)
{
    Q_UNUSED(SystemPath);
    DisposeSD();
    m_loadError.clear();
    m_unreadFile.clear();
    const QString path = FPath + FName + QStringLiteral(".WPZ");
    if (FName.isEmpty() || !QFileInfo::exists(path))
        return true;
    if (readFile(path))
        return true;
    if (BearixUpgrades::UpdateBearixSelectedDataFile(FPath, FName) && readFile(path)) {
        m_loadError.clear();
        return true;
    }
    DisposeSD();
    // From here on Save refuses this path, so the emptied list cannot replace the unread
    // selections. Only another Load clears the mark.
    m_unreadFile = path;
    newkelvrawerr::KELVRAShowMessage(m_loadError);
    return false;
}

bool TSelectedData::Save(const QString& FPath, const QString& FName)
{
    m_lastError.clear();
    const QString path = FPath + FName + QStringLiteral(".WPZ");
    if (path == m_unreadFile) {
        m_lastError = QStringLiteral("%1 did not load whole and is not written over.")
                          .arg(QDir::toNativeSeparators(path));
        return false;
    }
    return AtomicSave::saveFile(path, Encode(), &m_lastError);
}

void TSelectedData::DisposeSD()
{
    m_list.clear();
    m_cursor = -1;
}

TSelectedRecord* TSelectedData::AddSD()
{
    m_list.append(TSelectedRecord{});
    m_cursor = m_list.size() - 1;
    return &m_list.last();
}

// A name can be listed once with Roof_ set and once without, since the two together form the key.
// An existing entry is overwritten in place and the cursor stays; a new one is appended and
// becomes current.
void TSelectedData::AddConnection(const QString& FName, const QString& Notes, bool Roof, bool Floor, bool Special,
                                  bool Ivarta)
{
    auto it = std::find_if(m_list.begin(), m_list.end(),
                           [&](const auto& r) { return r.ConnectFName == FName && r.Roof_ == Roof; });
    TSelectedRecord* r = it == m_list.end() ? AddSD() : &*it;
    *r = TSelectedRecord{FName, Notes, Roof, Floor, Special, Ivarta};
}

// Uses the same key as AddConnection but ignores letter case in the name, and removes the first
// match only. The cursor is reset because positions after the removed record shift.
void TSelectedData::RemoveConnection(const QString& FName, bool Roof, bool Floor, bool Special, bool Ivarta)
{
    Q_UNUSED(Floor);
    Q_UNUSED(Special);
    Q_UNUSED(Ivarta);
    const auto it = std::find_if(m_list.begin(), m_list.end(), [&](const auto& r) {
        return r.ConnectFName.compare(FName, Qt::CaseInsensitive) == 0 && r.Roof_ == Roof;
    });
    if (it != m_list.end()) {
        m_list.erase(it);
        m_cursor = -1;
    }
}

bool TSelectedData::SetToStart()
{
    m_cursor = m_list.isEmpty() ? -1 : 0;
    return m_cursor == 0;
}

bool TSelectedData::SetNextPointer()
{
    if (m_cursor < 0)
        return false;
    if (++m_cursor >= m_list.size()) {
        m_cursor = -1;
        return false;
    }
    return true;
}

// Returns a copy, so changing it does not alter the list. Without a current record the copy is a
// default one.
TSelectedRecord TSelectedData::GetRecord() const
{
    return m_cursor >= 0 && m_cursor < m_list.size() ? m_list[m_cursor] : TSelectedRecord{};
}

void TSelectedData::DeleteRecord(const QString& FName)
{
    const auto it = std::find_if(m_list.begin(), m_list.end(), [&](const auto& r) { return r.ConnectFName == FName; });
    if (it != m_list.end()) {
        m_list.erase(it);
        m_cursor = -1;
    }
}

// One flag set both in the record and in the call is enough for a match, and with all four
// arguments false nothing is removed.
void TSelectedData::DeleteRecordOfGroup(const QString& FName, bool Roof, bool Floor, bool Special, bool Ivarta)
{
    const auto it = std::find_if(m_list.begin(), m_list.end(), [&](const auto& r) {
        return r.ConnectFName == FName
               && ((r.Roof_ && Roof) || (r.Floor && Floor) || (r.Special && Special) || (r.Ivarta && Ivarta));
    });
    if (it != m_list.end()) {
        m_list.erase(it);
        m_cursor = -1;
    }
}

// Matches like DeleteRecordOfGroup, but makes the record current instead of removing it. A failed
// search leaves the cursor alone, so GetRecord and GetNote would still answer for the earlier
// record.
bool TSelectedData::FindDetail(const QString& FName, bool Roof, bool Floor, bool Special, bool Ivarta)
{
    for (qsizetype i = 0; i < m_list.size(); ++i) {
        const TSelectedRecord& r = m_list[i];
        if (r.ConnectFName == FName
            && ((r.Roof_ && Roof) || (r.Floor && Floor) || (r.Special && Special) || (r.Ivarta && Ivarta))) {
            m_cursor = i;
            return true;
        }
    }
    return false;
}

QString TSelectedData::GetNote() const
{
    return m_cursor >= 0 && m_cursor < m_list.size() ? m_list[m_cursor].Notes : QString();
}
