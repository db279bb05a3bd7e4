/*
 * Builds the byte stream of a job's roof file from form strings, saves it, and keeps a cursor over
 * the override order lengths. Save asks RoofFileBytes for the whole stream; there writeArray walks
 * each record with one Values, which line() draws on first and writeAfter() carries on with. The
 * override methods share the index OverRideOrderLengthData, where -1 means no record: it is placed
 * by a search, a step or an add, and the list under it is then read or changed. Saving and
 * deleting clear it, so it has to be placed again afterwards.
 */
#include "model/takeoff/TRoofData.h"

#include "core/controls/PromptHandler.h"
#include "core/files/AtomicSave.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXWriter.h"
#include "core/text/KelvraCompString.h"
#include "model/member/TDesignData.h"
#include "model/takeoff/TakeoffJobFiles.h"

#include <QStringView>

namespace {

// The form of one kind of roof record: the fields of its line, joined by
// "~" (i whole number, t text as held, b "1"/"0", r2/r1/r0 a real with
// that many decimals, T the eight fields of a timber), then the values
// written after the line (S a text, ST a timber text, L a text list).
struct RecordForm {
    const char* line;
    const char* after;
};

// The row number is the index into RoofArrays, so rows and arrays must stay in step. A record of
// array 1 with Integers 4 and 7 gives the line "4~7~0~0~0", as the form asks for five.
constexpr RecordForm RoofForms[TRoofData::NumberOfRoofArrays] = {
    {"i t i i i i T i i b b b r2 t t t", "S L"},
    {"i i i i i", ""},
    {"i t i i i i T i i b b r2 b r2 t t t", "S L"},
    {"i t i i i i T i i b b r2 b r2 t t t", "S L"},
    {"i i i i i t t i i i b T", ""},
    {"i i i i i t t i b T b", ""},
    {"i i i i i i i t T t i i b b b b", "L S S"},
    {"i t i r2 r2 T b b r2 i", "S S L L L L L L L"},
    {"i t i r2 T b b", "L L S S"},
    {"i i i i i i i b t T b b b", "S S S S"},
    {"i i i i i i i t i i i i i i i i i i i b b b r2 t t t", "ST S S S L"},
    {"i i i i i i i i", "ST L"},
    {"i i i i i i i i i i i i i", ""},
};
constexpr const char* ValuesLine = "i i i r2 t t t t t t t b";   // block 12
constexpr const char* MoreValuesLine = "r1 r1 r0 b r1 b";           // block 17

// Hands out a record's values kind by kind, in order; a value past the end
// of its list is the kind's empty value.
class Values {
public:
    explicit Values(const TRoofRecord& r) : r(r) {}
    qint32 integer() { return next(r.Integers, i); }
    QString text() { return next(r.Texts, t); }
    bool boolean() { return next(r.Booleans, b); }
    double real() { return next(r.Reals, d); }
    TTimberPropertiesRecord timber() { return next(r.Timbers, T); }
    QStringList list() { return next(r.Lists, L); }

private:
    template <typename List>
    static auto next(const List& list, qsizetype& at) -> typename List::value_type
    {
        // The position moves on even past the end, so a short list yields empty values and no
        // index outside the list is read.
        const qsizetype k = at++;
        return k < list.size() ? list.at(k) : typename List::value_type();
    }
    const TRoofRecord& r;
    // Each kind has its own position: in the form "i t i" the second i takes Integers[1], whatever
    // lies between.
    qsizetype i = 0, t = 0, b = 0, d = 0, T = 0, L = 0;
};

QString line(const char* form, Values& v)
{
    QStringList fields;
    // A named string is needed, as the tokens are views into it and would dangle on a temporary.
    const QString tokens = QString::fromLatin1(form);
    for (const QStringView token : QStringView(tokens).split(u' ', Qt::SkipEmptyParts)) {
        if (token == u"i")
            fields << KelvraCompString::Int_to_Str(v.integer());
        else if (token == u"t")
            fields << v.text();
        else if (token == u"b")
            fields << KelvraCompString::GetBoolStr(v.boolean());
        else if (token == u"T")
            fields << SetTimperPropertiesString(v.timber());
        else if (token.startsWith(u'r'))
            fields << KelvraCompString::Real_to_str(v.real(), 0.0, token.at(1).digitValue(), token.at(1).digitValue());
    }
    return fields.join(u'~');
}

void writeAfter(TKXWriter& w, const char* form, Values& v)
{
    const QString tokens = QString::fromLatin1(form);
    for (const QStringView token : QStringView(tokens).split(u' ', Qt::SkipEmptyParts)) {
        if (token == u"S")
            w.WriteString(v.text());
        else if (token == u"ST")
            w.WriteString(SetTimperPropertiesString(v.timber()));
        else if (token == u"L")
            w.WriteStringList(v.list());
    }
}

void writeArray(TKXWriter& w, const QList<TRoofRecord>& records, const RecordForm& form)
{
    w.WriteInteger(qint32(records.size()));
    for (const TRoofRecord& r : records) {
        // One Values serves both calls, so the texts after the line carry on where the line
        // stopped: in array 0 the line takes Texts 0 to 3 and S takes Texts 4.
        Values v(r);
        w.WriteString(line(form.line, v));
        writeAfter(w, form.after, v);
    }
}

} // namespace

namespace RoofDataClassUnit {

// The order of the writes is the file format: arrays 0 to 5 are blocks 1 to 6, RoofText is 7,
// arrays 6 to 8 are 8 to 10, the timbers, values, flag and override list are 11 to 15, array 9 is
// 16, MoreValues 17 and arrays 10 to 12 are 18 to 20.
QByteArray RoofFileBytes(const TRoofData& roof)
{
    QByteArray bytes;
    TKXWriter w(&bytes, 1024);
    for (int a = 0; a < 6; ++a)
        writeArray(w, roof.RoofArrays.at(a), RoofForms[a]);
    w.WriteString(roof.RoofText);
    for (int a = 6; a < 9; ++a)
        writeArray(w, roof.RoofArrays.at(a), RoofForms[a]);
    for (const TTimberPropertiesRecord& t : roof.Timbers)
        w.WriteString(SetTimperPropertiesString(t));
    {
        Values v(roof.Values);
        w.WriteString(line(ValuesLine, v));
    }
    for (const TTimberPropertiesRecord& t : roof.MoreTimbers)
        w.WriteString(SetTimperPropertiesString(t));
    w.WriteBoolean(roof.GetTESSORorOrdanoOrderSent());
    w.WriteInteger(qint32(roof.overRideOrderLengths().size()));
    for (const TOverRideOrderLengthData& o : roof.overRideOrderLengths())
        w.WriteString(TakeoffJobFiles::OverrideText(o));
    writeArray(w, roof.RoofArrays.at(9), RoofForms[9]);
    {
        Values v(roof.MoreValues);
        w.WriteString(line(MoreValuesLine, v));
    }
    for (int a = 10; a < 13; ++a)
        writeArray(w, roof.RoofArrays.at(a), RoofForms[a]);
    // The writer works through a buffer, so the flush must come before the bytes are returned.
    w.FlushBuffer();
    return bytes;
}

} // namespace RoofDataClassUnit

bool TRoofData::Save(const QString& FPath, const QString& FName)
{
    const QString path = SuitePaths::resolve(FPath, FName + FileExtension);
    const QByteArray bytes = RoofDataClassUnit::RoofFileBytes(*this);
    // Reset before the write, so the cursor is empty after a failed save as well.
    OverRideOrderLengthData = -1;
    QString error;
    if (!AtomicSave::saveFile(path, bytes, &error)) {
        m_lastError = QStringLiteral("The roof data could not be saved: %1").arg(error);
        PromptRequest request;
        request.type = mtWarning;
        request.icon = PromptIcon::Warning;
        request.text = m_lastError;
        showPrompt(request);
        return false;
    }
    m_lastError.clear();
    return true;
}

void TRoofData::AddOverRideOrderLengthPtr(const QString& Material)
{
    TOverRideOrderLengthData o;
    o.Material = Material;
    StartOverRideOrderLengthData.append(o);
    OverRideOrderLengthData = StartOverRideOrderLengthData.size() - 1;
}

// A hit leaves the cursor on the first record of that material. A miss clears it, or with
// CreateNew appends a record and selects that, so false means nothing was found and nothing
// created.
bool TRoofData::SetOverRideOrderLengthPtr(const QString& Material, bool CreateNew)
{
    for (qsizetype i = 0; i < StartOverRideOrderLengthData.size(); ++i) {
        if (StartOverRideOrderLengthData.at(i).Material == Material) {
            OverRideOrderLengthData = i;
            return true;
        }
    }
    OverRideOrderLengthData = -1;
    if (!CreateNew)
        return false;
    AddOverRideOrderLengthPtr(Material);
    return true;
}

bool TRoofData::SetOverRideOrderLengthtoStart()
{
    if (StartOverRideOrderLengthData.isEmpty())
        return false;
    OverRideOrderLengthData = 0;
    return true;
}

// Stepping past the last record clears the cursor, and further calls return false until it is
// placed again.
bool TRoofData::SetNextOverRideOrderLength()
{
    if (OverRideOrderLengthData >= 0 && OverRideOrderLengthData + 1 < StartOverRideOrderLengthData.size()) {
        ++OverRideOrderLengthData;
        return true;
    }
    OverRideOrderLengthData = -1;
    return false;
}

// The pointer goes into the list's own storage, so adding or deleting a record can leave it
// dangling; fetch it again after either.
POverRideOrderLengthData TRoofData::GetOverRideOrderLengthPtr()
{
    if (OverRideOrderLengthData < 0 || OverRideOrderLengthData >= StartOverRideOrderLengthData.size())
        return nullptr;
    return &StartOverRideOrderLengthData[OverRideOrderLengthData];
}

// Takes out the first match, and clears the cursor even when nothing matched. After a removal the
// later indexes shift down by one, so an old cursor could point at another material.
void TRoofData::DeleteOverRideOrderLengthPtr(const QString& Material)
{
    for (qsizetype i = 0; i < StartOverRideOrderLengthData.size(); ++i) {
        if (StartOverRideOrderLengthData.at(i).Material == Material) {
            StartOverRideOrderLengthData.removeAt(i);
            break;
        }
    }
    OverRideOrderLengthData = -1;
}

QString TRoofData::GetOverRideMaterial() const
{
    if (OverRideOrderLengthData < 0 || OverRideOrderLengthData >= StartOverRideOrderLengthData.size())
        return QString();
    return StartOverRideOrderLengthData.at(OverRideOrderLengthData).Material;
}

QStringList* TRoofData::GetGroupedOrderLength()
{
    POverRideOrderLengthData o = GetOverRideOrderLengthPtr();
    return o ? &o->GroupedOrderLength : nullptr;
}

void TRoofData::PutGroupedOrderLength(const QStringList& S)
{
    if (QStringList* list = GetGroupedOrderLength())
        *list = S;
}
