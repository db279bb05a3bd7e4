/*
 * Keeps a table of product codes with their two bar codes, read from one file through a counted
 * binary stream and written back the same way. A constructor given a path fills the table from
 * disk, or from a copy kept by an open reference-file scope. Lookups then fill the placeholders of
 * a product pattern and search the table for the result. Free writes the table back and empties
 * it. A failed read is remembered in a flag, which stops Free from replacing a file whose contents
 * were never loaded.
 */
#include "model/takeoff/TKodrelCodes.h"

#include "core/controls/PromptHandler.h"
#include "core/files/AtomicSave.h"
#include "core/files/ReferenceFileScope.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXReadError.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace LumoraKodrelCodes {

// Replaces the first occurrence only, matching case; a second copy of the same placeholder stays
// in the text. Text without the placeholder comes back unchanged.
QString ReplaceVariable(const QString& Text, const QString& Variable, const QString& Value)
{
    const qsizetype at = Text.indexOf(Variable);
    if (at < 0)
        return Text;
    QString out = Text;
    out.replace(at, Variable.size(), Value);
    return out;
}

} // namespace LumoraKodrelCodes

namespace {

using LumoraKodrelCodes::ReplaceVariable;

// Spelled in capitals because DetermineBarCode puts the pattern in upper case before it looks for
// them, so "~depth~" in a pattern is found too.
const QString kDepth = QStringLiteral("~DEPTH~");
const QString kWidth = QStringLiteral("~WIDTH~");
const QString kCode = QStringLiteral("~CODE~");
const QString kLength = QStringLiteral("~LENGTH~");
const QString kTreatment = QStringLiteral("~TREATMENT~");
const QString kFinish = QStringLiteral("~FINISH~");

// The fewest bytes one record takes in the stream: five texts of a tag and
// a length byte each, and a Boolean tag.
constexpr qint64 MinRecordBytes = 5 * 2 + 1;

// The constructor and Free both take their path from here, so the file read is the file written;
// the path is also the key of the kept tables.
QString filePath(const QString& SystemPath)
{
    return SuitePaths::resolve(SystemPath, TKodrelCodes::FileName);
}

} // namespace

namespace {

// What a reference-file scope keeps of the product-code files read, by path.
struct KeptTable {
    QList<TKodrelRecord> Records;
    // Kept with the records so that a later object built from this entry still refuses to write
    // over the unreadable file.
    bool ReadFailed = false;
    QString LastError;
};
using KeptTables = QHash<QString, KeptTable>;

} // namespace

// An empty SystemPath gives an empty table without touching the disk. A read failure shows no
// message here; it is only recorded, and Free reports it if a save is tried.
TKodrelCodes::TKodrelCodes(const QString& SystemPath)
{
    if (SystemPath.isEmpty())
        return;
    const QString path = filePath(SystemPath);
    if (const KeptTables* kept = ReferenceFileScope::kept<KeptTables>()) {
        const auto known = kept->constFind(path);
        if (known != kept->cend()) {
            KodrelArray = known->Records;
            m_readFailed = known->ReadFailed;
            m_lastError = known->LastError;
            return;
        }
    }
    // An absent file is not entered in the kept tables, so one created later in the same scope is
    // still found.
    if (!QFileInfo::exists(path))
        return;
    LoadFile(path);
    if (KeptTables* kept = ReferenceFileScope::kept<KeptTables>())
        kept->insert(path, {KodrelArray, m_readFailed, m_lastError});
}

// Ends the use of the table: the records are cleared even when the write fails or is refused. An
// empty SystemPath discards them without saving and counts as success.
bool TKodrelCodes::Free(const QString& SystemPath)
{
    bool written = true;
    if (!SystemPath.isEmpty()) {
        const QString path = filePath(SystemPath);
        // LoadFile leaves no records after a failure, so writing now would replace the damaged
        // file with an empty table.
        if (m_readFailed) {
            tell(QStringLiteral("The product codes were not saved: %1 could not be read, so it is left as it is.")
                     .arg(path));
            written = false;
        } else {
            written = WriteFile(path);
        }
    }
    KodrelArray.clear();
    return written;
}

// Fills the table all or nothing: records gather in a local list and become the table only after
// the last one is read.
bool TKodrelCodes::LoadFile(const QString& FileName_)
{
    KodrelArray.clear();
    m_readFailed = false;
    m_lastError.clear();
    QFile file(FileName_);
    if (!file.open(QIODevice::ReadOnly)) {
        m_readFailed = true;
        m_lastError = QStringLiteral("%1 could not be opened: %2").arg(FileName_, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    TKXReader reader(bytes);
    QList<TKodrelRecord> table;
    try {
        const qint32 n = reader.ReadInteger();
        // Checked before reserve, so a damaged count cannot ask for a huge allocation. With 30
        // bytes left a count of 3 is refused, as 3 * 11 = 33; the 64-bit product cannot overflow.
        if (n < 0 || qint64(n) * MinRecordBytes > qint64(bytes.size()) - reader.position())
            throw TKXReadError(QStringLiteral("it holds no room for %1 product codes").arg(n));
        table.reserve(n);
        for (qint32 i = 0; i < n; ++i) {
            TKodrelRecord r;
            r.Product = reader.ReadString();
            // The supplier's bar code, one blank, the retailer's: split at
            // the first blank, so an empty bar code keeps its place.
            const QString codes = reader.ReadString();
            const qsizetype gap = codes.indexOf(u' ');
            if (gap < 0) {
                r.Barcode = codes;
            } else {
                r.Barcode = codes.left(gap);
                // Trimming drops extra blanks before the second code, and only its first word is
                // kept: "123 456 x" gives "123" and "456", while " 456" gives an empty first code
                // and "456".
                const QString rest = codes.mid(gap + 1).trimmed();
                r.TavrennBarCode = rest.section(u' ', 0, 0);
            }
            r.Class_ = reader.ReadString();
            r.Description = reader.ReadString();
            r.Qty = reader.ReadString();
            r.WriteInLM = reader.ReadBoolean();
            table.append(r);
        }
    } catch (const TKXReadError& e) {
        m_readFailed = true;
        m_lastError = QStringLiteral("%1 is damaged: %2").arg(FileName_, e.message());
        return false;
    }
    KodrelArray = std::move(table);
    return true;
}

bool TKodrelCodes::WriteFile(const QString& FileName_)
{
    QByteArray bytes;
    {
        // The inner block ends the writer's life before the bytes are passed on to be saved.
        TKXWriter w(&bytes, 1024);
        w.WriteInteger(qint32(KodrelArray.size()));
        for (const TKodrelRecord& r : KodrelArray) {
            w.WriteString(r.Product);
            // The blank is written even when either code is empty, because LoadFile splits there.
            w.WriteString(r.Barcode + u' ' + r.TavrennBarCode);
            w.WriteString(r.Class_);
            w.WriteString(r.Description);
            w.WriteString(r.Qty);
            w.WriteBoolean(r.WriteInLM);
        }
    }
    QString error;
    if (!AtomicSave::saveFile(FileName_, bytes, &error)) {
        tell(QStringLiteral("The product codes could not be saved: %1").arg(error));
        return false;
    }
    return true;
}

QString TKodrelCodes::GetProductBarCode(const QString& ProductCode, const QString& FinishGrade,
                                        const QString& TimberCODE, int Depth, int Width, int TreatmentClass,
                                        bool LOSPTreated, bool TrySwapDepthAndWidth, const QString& Length_,
                                        QString& FinalProductCode, QString& TavrennBarCode) const
{
    return DetermineBarCode(ProductCode, FinishGrade, TimberCODE, Depth, Width, TreatmentClass, LOSPTreated,
                            TrySwapDepthAndWidth, Length_, FinalProductCode, TavrennBarCode);
}

// Builds the full code from the pattern, then returns the bar code of the first record whose
// product equals it, or an empty string. For example "lvl~depth~x~width~" with 200 and 45 becomes
// "LVL200X45".
QString TKodrelCodes::DetermineBarCode(const QString& ProductCode, const QString& FinishGrade,
                                       const QString& TimberCODE, int Depth, int Width, int TreatmentClass,
                                       bool LOSPTreated, bool TrySwapDepthAndWidth, QString Length_,
                                       QString& FinalProductCode, QString& TavrennBarCode) const
{
    const QString work = ProductCode.toUpper();
    QString code = work;
    code = ReplaceVariable(code, kDepth, QString::number(Depth));
    code = ReplaceVariable(code, kWidth, QString::number(Width));
    code = ReplaceVariable(code, kCode, TimberCODE);
    // Only the text after the first point goes into the code: "2.4" gives "4", and a length
    // without a point is used whole.
    const qsizetype point = Length_.indexOf(u'.');
    if (point >= 0)
        Length_ = Length_.mid(point + 1);
    code = ReplaceVariable(code, kLength, Length_);
    // An untreated product loses the placeholder whatever its TreatmentClass.
    if (!LOSPTreated) {
        code = ReplaceVariable(code, kTreatment, QString());
    } else {
        switch (TreatmentClass) {
        case 0: code = ReplaceVariable(code, kTreatment, QStringLiteral("H2")); break;
        case 1: code = ReplaceVariable(code, kTreatment, QStringLiteral("H3")); break;
        case 2: code = ReplaceVariable(code, kTreatment, QStringLiteral("H2S")); break;
        default: break;   // no treatment code: the placeholder stays
        }
    }
    code = ReplaceVariable(code, kFinish, FinishGrade);
    // Set before the search, so the caller gets the code that was looked for even when no record
    // has it.
    FinalProductCode = code;

    for (const TKodrelRecord& r : KodrelArray) {
        if (r.Product.toUpper() == code) {
            TavrennBarCode = r.TavrennBarCode;
            return r.Barcode;
        }
    }
    QString result;
    // Tests the pattern, since the placeholders are already replaced in the code. The second call
    // passes false for the swap, so it goes one level deep: "LVL200X45" is followed by "LVL45X200"
    // and no more.
    if (TrySwapDepthAndWidth && work.contains(kDepth) && work.contains(kWidth)) {
        const QString kept = FinalProductCode;
        result = DetermineBarCode(ProductCode, FinishGrade, TimberCODE, Width, Depth, TreatmentClass, LOSPTreated,
                                  false, Length_, FinalProductCode, TavrennBarCode);
        // When the swapped sizes give nothing either, the caller sees the code in the order it
        // asked for.
        if (result.isEmpty())
            FinalProductCode = kept;
    }
    return result;
}

// Compares the stored product exactly, case included, unlike the search in DetermineBarCode. The
// pointer refers into the table and must not be held once the list changes.
const TKodrelRecord* TKodrelCodes::find(const QString& ProductCode) const
{
    for (const TKodrelRecord& r : KodrelArray)
        if (r.Product == ProductCode)
            return &r;
    return nullptr;
}

TKodrelRecord* TKodrelCodes::find(const QString& ProductCode)
{
    return const_cast<TKodrelRecord*>(std::as_const(*this).find(ProductCode));
}

// A product without a record counts as written in lineal metres flag set, that is true.
bool TKodrelCodes::GetWriteInLM(const QString& ProductCode) const
{
    const TKodrelRecord* r = find(ProductCode);
    return r ? r->WriteInLM : true;
}

// Does nothing for a product that has no record; none is added.
void TKodrelCodes::PutWriteInLM(const QString& ProductCode, bool S)
{
    if (TKodrelRecord* r = find(ProductCode))
        r->WriteInLM = S;
}

void TKodrelCodes::PutTavrennProductBarCode(const QString& ProductCode, const QString& TavrennBarCode_)
{
    if (TKodrelRecord* r = find(ProductCode))
        r->TavrennBarCode = TavrennBarCode_;
}

// Stores the text for lastError before showing it as a warning.
void TKodrelCodes::tell(const QString& text)
{
    m_lastError = text;
    PromptRequest request;
    request.type = mtWarning;
    request.icon = PromptIcon::Warning;
    request.text = text;
    showPrompt(request);
}
