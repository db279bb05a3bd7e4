/*
 * Converts a job of the oldest form, one file of member records plus its side files, into member
 * details. UpdateWin311 reads the notes and load files whole, then gives convertRecordFile a
 * function that gathers, for each member record, the side data filed under its mark and passes
 * both to mapRecord. mapRecord applies the layout tables first, because the material and marks
 * they set steer later steps, then computes the positions of array elements from the table
 * offsets. The side files are deleted after a successful conversion, as they hold loads, notes and
 * variables that the member records lack.
 */
#include "engine/convert/OldestMemberFiles.h"

#include "core/files/TKXIniFile.h"
#include "core/text/KelvraCompString.h"
#include "engine/convert/MemberFileConversion.h"
#include "model/member/KelvraCompConvertDataFile.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>

#include <optional>

namespace OldestMemberFiles {

using KELVRAcompconstants::lc12;
using MemberFileConversion::combinationHeading;
using MemberFileConversion::keptVariableCode;
using OldRecord::allVersions;
using OldRecord::Field;
using OldRecord::Kind;
using OldRecord::Record;
using OldRecord::Value;

namespace {

using D = TBeamDetails;

// The only layout of the oldest form; its rows are applied as version 1.
constexpr int Layout = 1;

// Rows: field, kind, capacity of a text, offset in versions 1 to 6, characters
// kept (0: all), target (none: mapped by the steps below).
constexpr Field<D> memberFields[] = {
    {"member mark", Kind::S, 10, allVersions(1), 15, [](D& d, const Value& v) { d.BM_Mark = v.text; }},
    {"load mark", Kind::S, 10, allVersions(12), 15,
     [](D& d, const Value& v) { d.LD_Mark = v.text.isEmpty() ? d.BM_Mark.toQString() : v.text; }},
    {"member type", Kind::S, 2, allVersions(28), 2, [](D& d, const Value& v) { d.MemberTypeMark = v.text; }},
    {"description, first part", Kind::S, 30, allVersions(31), 0, [](D& d, const Value& v) { d.Description = v.text; }},
    {"description, second part", Kind::S, 40, allVersions(521), 0,
     [](D& d, const Value& v) { d.Description += v.text; }},
    {"length about X", Kind::S, 25, allVersions(62), 0, [](D& d, const Value& v) { d.BM_lengthXAxis = v.text; }},
    {"spacing", Kind::I16, 0, allVersions(88), 0,
     [](D& d, const Value& v) { d.Spacing = static_cast<qint32>(v.integer); }},
    {"pitch", Kind::R6, 0, allVersions(92), 0, [](D& d, const Value& v) { d.Pitch = v.number; }},
    {"number of members side by side", Kind::U8, 0, allVersions(98), 0, nullptr},
    {"top restraint code", Kind::I16, 0, allVersions(100), 0,
     [](D& d, const Value& v) { d.RestraintsXAxis.Top = QString::number(v.integer); }},
    {"bottom restraint code", Kind::I16, 0, allVersions(102), 0,
     [](D& d, const Value& v) { d.RestraintsXAxis.Bottom = QString::number(v.integer); }},
    {"X-axis restraint code", Kind::I16, 0, allVersions(108), 0,
     [](D& d, const Value& v) { d.RestraintsXAxis.XRestAxis = QString::number(v.integer); }},
    {"Y-axis restraint code", Kind::I16, 0, allVersions(110), 0,
     [](D& d, const Value& v) { d.RestraintsXAxis.YRestAxis = QString::number(v.integer); }},
    {"G13Bend", Kind::R6, 0, allVersions(112), 0, [](D& d, const Value& v) { d.RestraintsXAxis.G13Bend = v.number; }},
    {"G13X", Kind::R6, 0, allVersions(118), 0, [](D& d, const Value& v) { d.RestraintsXAxis.G13X = v.number; }},
    {"G13Y", Kind::R6, 0, allVersions(124), 0, [](D& d, const Value& v) { d.RestraintsXAxis.G13Y = v.number; }},
    {"number of grid elements", Kind::S, 4, allVersions(142), 0,
     [](D& d, const Value& v) { d.NumElementstoformGrid = KelvraCompString::Str_to_Int(v.text); }},
    {"PrintToSched", Kind::B, 0, allVersions(147), 0, [](D& d, const Value& v) { d.PrintToSched = v.flag; }},
    {"PrintToComps", Kind::B, 0, allVersions(148), 0, [](D& d, const Value& v) { d.PrintToComps = v.flag; }},
    {"bitmap name", Kind::S, 13, allVersions(278), 0, [](D& d, const Value& v) { d.BitMap = v.text; }},
    {"actual reactions about X", Kind::R6, 0, allVersions(292), 0, nullptr},
    {"actual axial loads", Kind::R6, 0, allVersions(472), 0, nullptr},
    {"actual reactions about Y", Kind::R6, 0, allVersions(564), 0, nullptr},
    {"cross-section file", Kind::S, 255, allVersions(744), 0,
     [](D& d, const Value& v) {
         // The path keeps its last separator: "C:\DATA\BEAM.SEC" has it at index 7, so the first
         // eight characters go to XSectPath and "BEAM.SEC" to XSectFName. Without a separator cut
         // is -1, which gives an empty path and the whole text as the name.
         const qsizetype cut = std::max({v.text.lastIndexOf(u'\\'), v.text.lastIndexOf(u'/'), v.text.lastIndexOf(u':')});
         d.XSectPath = v.text.left(cut + 1);
         d.XSectFName = v.text.mid(cut + 1);
     }},
    {"load modification factors", Kind::R6, 0, allVersions(1004), 0, nullptr},
    {"AnalyseLoadsOnly", Kind::B, 0, allVersions(1184), 0,
     [](D& d, const Value& v) { d.LoadData.AnalyseLoadsOnly = v.flag; }},
    {"combination headings", Kind::S, 15, allVersions(1185), 0, nullptr},
    {"modify combination by pitch", Kind::B, 0, allVersions(1265), 0, nullptr},
    {"elastic reactions about X", Kind::R6, 0, allVersions(1272), 0, nullptr},
    {"elastic reactions about Y", Kind::R6, 0, allVersions(1452), 0, nullptr},
    {"elastic axial loads", Kind::R6, 0, allVersions(1632), 0, nullptr},
    {"material", Kind::C, 0, allVersions(3088), 0,
     [](D& d, const Value& v) { d.mat = v.text.isEmpty() ? QChar() : v.text.front(); }},
};

// Applied when the material is 'T'. Offsets count from the start of the member record, not from a
// timber block. Those from 3090 on share their bytes with the steel rows (the depth lies inside
// the steel section name at 3089), so the material must be known before either table is used.
constexpr Field<D> timberFields[] = {
    {"duct hole", Kind::S, 6, allVersions(149), 0, [](D& d, const Value& v) { d.TimberRecord.DuctHole = v.text; }},
    {"round hole", Kind::S, 40, allVersions(156), 0, [](D& d, const Value& v) { d.TimberRecord.RoundHole = v.text; }},
    {"square hole", Kind::S, 80, allVersions(197), 0, [](D& d, const Value& v) { d.TimberRecord.SquareHole = v.text; }},
    {"depth", Kind::I16, 0, allVersions(3090), 0,
     [](D& d, const Value& v) { d.TimberRecord.Depth = static_cast<qint32>(v.integer); }},
    {"width", Kind::I16, 0, allVersions(3092), 0,
     [](D& d, const Value& v) { d.TimberRecord.Width = static_cast<qint32>(v.integer); }},
    {"timber name", Kind::S, 20, allVersions(3126), 0, [](D& d, const Value& v) { d.TimberRecord.Timber = v.text; }},
    {"grade", Kind::S, 10, allVersions(3147), 0, [](D& d, const Value& v) { d.TimberRecord.Grade = v.text; }},
    {"bearing", Kind::S, 10, allVersions(3158), 0, [](D& d, const Value& v) { d.Bearing = v.text; }},
    {"pole shaved", Kind::B, 0, allVersions(3283), 0, [](D& d, const Value& v) { d.TimberRecord.PoleShaved = v.flag; }},
    {"number of cantilevers", Kind::I16, 0, allVersions(3284), 0,
     [](D& d, const Value& v) { d.TimberRecord.numCant = static_cast<qint16>(v.integer); }},
    {"crossing member depth", Kind::I16, 0, allVersions(3286), 0,
     [](D& d, const Value& v) { d.TimberRecord.CrossDepth_ = static_cast<qint32>(v.integer); }},
    {"crossing member width", Kind::I16, 0, allVersions(3288), 0,
     [](D& d, const Value& v) { d.TimberRecord.CrossWidth_ = static_cast<qint32>(v.integer); }},
    {"crossing member spacing", Kind::I16, 0, allVersions(3290), 0,
     [](D& d, const Value& v) { d.TimberRecord.CrossSpacing_ = static_cast<qint32>(v.integer); }},
    {"crossing member location", Kind::I16, 0, allVersions(3292), 0,
     [](D& d, const Value& v) { d.TimberRecord.CrossLocation_ = static_cast<qint32>(v.integer); }},
    {"crossing member grade", Kind::S, 10, allVersions(3294), 0,
     [](D& d, const Value& v) { d.TimberRecord.CrossGrade_ = v.text; }},
    {"check dynamics", Kind::B, 0, allVersions(3305), 0,
     [](D& d, const Value& v) { d.TimberRecord.CheckDynamics_ = v.flag; }},
};

// Applied when the material is 'S'. The last two rows supply start offsets to mapRecord: the
// additional sections are 24 two-byte integers, 48 bytes from 3152, and so end where the
// additional steel sections begin at 3200.
constexpr Field<D> steelFields[] = {
    {"section name", Kind::S, 30, allVersions(3089), 0,
     [](D& d, const Value& v) { d.SteelRecord.SectionName = v.text; }},
    {"section size", Kind::S, 20, allVersions(3120), 0, [](D& d, const Value& v) { d.SteelRecord.SectSize = v.text; }},
    {"grade", Kind::S, 10, allVersions(3141), 0, [](D& d, const Value& v) { d.SteelRecord.SectGrade = v.text; }},
    {"additional sections", Kind::I16, 0, allVersions(3152), 0, nullptr},
    {"additional steel sections", Kind::Part, 0, allVersions(3200), 0, nullptr},
};

// Offsets count from the start of one load record. The last row ends at 119 + 61 = 180, so the
// rest of the 454 bytes is not read.
constexpr Field<OldSideLoad> loadFields[] = {
    {"mark", Kind::S, 10, allVersions(0), 0, [](OldSideLoad& l, const Value& v) { l.Mark = v.text; }},
    {"default UDL text 1", Kind::S, 20, allVersions(11), 0,
     [](OldSideLoad& l, const Value& v) { l.DefaultUdl1 = v.text; }},
    {"default UDL text 2", Kind::S, 20, allVersions(32), 0,
     [](OldSideLoad& l, const Value& v) { l.DefaultUdl2 = v.text; }},
    {"load case", Kind::S, 1, allVersions(53), 0, [](OldSideLoad& l, const Value& v) { l.LCase = v.text; }},
    {"load type", Kind::S, 2, allVersions(55), 0, [](OldSideLoad& l, const Value& v) { l.LType = v.text; }},
    {"magnitude", Kind::S, 60, allVersions(58), 0, [](OldSideLoad& l, const Value& v) { l.Magnitude = v.text; }},
    {"locations", Kind::S, 60, allVersions(119), 0, [](OldSideLoad& l, const Value& v) { l.Locs = v.text; }},
};

// Gives the start of a member row that has no apply function. The name must match the table text
// exactly, otherwise offsetOf throws RangeError while a member is being mapped; rename a row and
// its callers together.
int at(const char* name)
{
    return OldRecord::offsetOf(MemberFields, name, Layout);
}

// A side file read whole; its records are the whole ones in it (a partial
// record at the end is ignored). None when the job has no such file.
struct SideFile {
    QByteArray bytes;
    int recordSize = 0;
    qsizetype records() const { return bytes.size() / recordSize; }
    // The Record views this object's bytes, so it must not outlive the SideFile, and r must be
    // below records().
    Record record(qsizetype r) const { return Record(QByteArrayView(bytes).sliced(r * recordSize, recordSize)); }
};

// Reads a side file in one go. A missing file gives nullopt and leaves failed alone, since a job
// need not have all of them; an open or read error sets failed. The flag is set but never cleared
// here, so the caller can share one flag between several calls and test it once.
std::optional<SideFile> readSideFile(const QString& name, int recordSize, bool& failed)
{
    if (!QFileInfo(name).isFile())
        return std::nullopt;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        failed = true;
        return std::nullopt;
    }
    SideFile side{file.readAll(), recordSize};
    // The read error is tested before the length, so that a read cut short by the device is
    // reported as a failure and not as a damaged file. For loads, 908 bytes are two records, while
    // 909 raise the exception.
    if (file.error() != QFileDevice::NoError)
        failed = true;
    // a side file that ends inside a record lost the loads or notes of it
    else if (side.bytes.size() % recordSize != 0)
        throw KelvraCompConvertDataFile::DamagedMemberFile(
            QObject::tr("%1 ends inside a record: its %2 bytes are no whole number of %3-byte records")
                .arg(QFileInfo(name).fileName())
                .arg(side.bytes.size())
                .arg(recordSize));
    return side;
}

// Collects a member's loads in file order. A record belongs to the member when its mark equals the
// member's own mark or its load mark, so a member "B2" with load mark "B1" takes the records of
// both. The comparison is exact, including upper and lower case.
QList<OldSideLoad> loadsOf(const std::optional<SideFile>& file, const QString& mark, const QString& loadMark)
{
    QList<OldSideLoad> loads;
    if (!file)
        return loads;
    // The limit counts the loads taken, not the records looked at: matching records after the
    // tenth are dropped, and records of other members do not use it up.
    for (qsizetype r = 0; r < file->records() && loads.size() < MaxLoads; ++r) {
        const QString owner = file->record(r).text(0, 10);
        // an empty mark ends a member's list and belongs to nobody
        if (!owner.isEmpty() && (owner == mark || owner == loadMark))
            loads.append(readSideLoad(file->bytes.mid(r * file->recordSize, file->recordSize)));
    }
    return loads;
}

// Joins the six note lines of the member without a separator. A record is 11 bytes of mark and six
// short strings of 41 bytes each, 11 + 6 * 41 = 257, so the line with index 2 starts at 93.
QString notesOf(const std::optional<SideFile>& file, const QString& mark)
{
    QString notes;
    if (!file)
        return notes;
    for (qsizetype r = 0; r < file->records(); ++r) {
        const Record record = file->record(r);
        if (record.text(0, 10) != mark)
            continue;
        // The scan goes on after a match, so when several records carry the mark the last one
        // replaces the earlier ones instead of adding to them.
        notes.clear();
        for (int line = 0; line < 6; ++line)
            notes += record.text(11 + 41 * line, 40);
    }
    return notes;
}

// Fills the target from slot 1 upwards and sets count to the number of loads. The function does
// not check the size of the target; loadsOf keeps the list to MaxLoads entries.
void mapLoads(const QList<OldSideLoad>& loads, bool xAxis, TLoadArray& target, qint32& count)
{
    count = 0;
    for (const OldSideLoad& old : loads) {
        TBeamLoads& load = target[count + 1];
        // Case "H" in either letter case becomes "A" with LR_Calculate off; every other case is
        // copied and calculated.
        if (old.LCase.compare(QLatin1String("H"), Qt::CaseInsensitive) == 0) {
            load.LR_LCase = QStringLiteral("A");
            load.LR_Calculate = false;
        } else {
            load.LR_LCase = old.LCase;
            load.LR_Calculate = true;
        }
        // The old type holds two things: its first character is the load type and its second
        // selects the default UDL text. "U1" becomes type "U" with "UDL1", while a plain "U" gets
        // "NONE".
        load.LR_LType = old.LType.left(1);
        const QChar variable = old.LType.size() > 1 ? old.LType[1] : QChar();
        load.LR_UDLVarible = variable == u'1' ? QStringLiteral("UDL1")
            : variable == u'2'                 ? QStringLiteral("UDL2")
                                               : QStringLiteral("NONE");
        // the oldest program's self weight about X: a uniform load "SW"
        if (xAxis && old.LType.left(1).compare(QLatin1String("S"), Qt::CaseInsensitive) == 0) {
            // This replaces the type set above, and the record's own magnitude is not carried
            // over. About Y an "S" load keeps both its type and its magnitude.
            load.LR_LType = QStringLiteral("U");
            load.LR_Magnitude = QStringLiteral("SW");
        } else {
            load.LR_Magnitude = old.Magnitude;
        }
        load.LR_Locs = old.Locs;
        ++count;
    }
    // A member without loads still counts one, which makes slot 1 a listed load with the content
    // it had before the call.
    if (count == 0)
        count = 1;
}

// Turns the member's four variable lines into slots 1 to 4. A line holds a code, a value and a
// description separated as words: "5 12.7 Floor width" gives code 5, value text "12" and
// description "Floor width".
void mapVariables(const OldSideRecords& side, D& d)
{
    // Every slot gets the spare code first, so slots 5 to 18, the load variables and slots whose
    // line is empty do not keep an earlier code.
    for (int k = 1; k <= 8; ++k)
        d.LoadVariableArray.VarArray[k].Code = Zspare11;
    for (int k = 1; k <= 18; ++k)
        d.VariableArray.VarArray[k].Code = Zspare11;
    for (int k = 1; k <= 4; ++k) {
        const QString& line = side.Variables[k - 1];
        if (line.isEmpty())
            continue;
        VariableRecord& slot = d.VariableArray.VarArray[k];
        bool isNumber = false;
        const int code = KelvraCompString::ExtractWords(1, 1, line).trimmed().toInt(&isNumber);
        // A first word that is no integer leaves the spare code in place, but the description and
        // value are still taken from the line.
        if (isNumber)
            slot.Code = keptVariableCode(code);
        const int words = KelvraCompString::WordCnt(line);
        // With fewer than three words there is nothing after the value, and the word count passed
        // on the other branch would be zero or negative.
        slot.Description = words >= 3 ? KelvraCompString::ExtractWords(3, words - 2, line).trimmed() : QString();
        QString value = KelvraCompString::ExtractWords(2, 1, line).trimmed();
        // The value is cut at the decimal point, not rounded: "12.7" becomes "12". Without a point
        // the text keeps its full length.
        value.truncate(value.indexOf(u'.') < 0 ? value.size() : value.indexOf(u'.'));
        slot.value = KelvraCompString::Str_to_Int(value);
    }
}

} // namespace

// The header declares these spans extern, which gives the const objects external linkage, while
// the arrays behind them stay private to the unnamed namespace. The helpers above can use the
// spans because that declaration comes first.
const std::span<const Field<TBeamDetails>> MemberFields = memberFields;
const std::span<const Field<TBeamDetails>> TimberFields = timberFields;
const std::span<const Field<TBeamDetails>> SteelFields = steelFields;
const std::span<const Field<OldSideLoad>> LoadFields = loadFields;

// Needs at least the 180 bytes that the rows cover; a shorter view raises RangeError. The result
// holds its own texts and does not refer to the bytes afterwards.
OldSideLoad readSideLoad(QByteArrayView bytes)
{
    OldSideLoad load;
    OldRecord::applyFields(LoadFields, Layout, Record(bytes), load);
    return load;
}

// Fills d from one member record and its side records. The order matters: the member rows set
// d.mat, which chooses the timber or steel rows below, and InitData comes after all the values are
// in place.
void mapRecord(QByteArrayView bytes, const OldSideRecords& side, TBeamDetails& d)
{
    const Record record(bytes);
    // Rows run from top to bottom. The load mark falls back on BM_Mark, and the second part of the
    // description is appended to the first, so those rows must stay in this order.
    OldRecord::applyFields(MemberFields, Layout, record, d);
    d.G13Equations.clear();
    d.Note = side.Notes;
    mapVariables(side, d);

    const int headings = at("combination headings");
    const int byPitch = at("modify combination by pitch");
    const int factors = at("load modification factors");
    constexpr int R6 = 6;
    for (int c = 1; c <= 5; ++c) {
        // Headings lie 16 bytes apart, a length byte and 15 characters: the third is at 1185 + 32
        // = 1217, and the five end at 1265, where the by-pitch flags start.
        const QString heading = combinationHeading(record.text(headings + 16 * (c - 1), 15), c);
        d.UserDefinedLoadCombHeading[c] = heading;
        d.AppliedLoadCombHeading[c] = heading;
        d.ReactionsLoadCombHeading[c].clear();
        d.UserDefinedModifyLCombByPitch[c] = record.b(byPitch + (c - 1));
        for (int b = 1; b <= 3; ++b)
            for (int f = 1; f <= 2; ++f) {
                // The factors are stored with f running fastest, then c, then b. For b = 2, c = 3,
                // f = 1 the index is 10 + 4 + 0 = 14, which gives 1004 + 84 = 1088. The 30 reals
                // end at 1184, the next row of the table.
                const double factor = record.r6(factors + R6 * (10 * (b - 1) + 2 * (c - 1) + f - 1));
                d.UserDefinedLoadModFactors[b][c][f] = factor;
                d.AppliedLoadModFactors[b][c][f] = factor;
                d.ReactionsLoadModFactors[b][c][f] = factor;
            }
    }
    // The four reaction arrays have the same shape, six groups of five combinations, and differ in
    // start offset and target alone.
    const struct {
        const char* name;
        TReactArray* target;
    } reactions[] = {{"actual reactions about X", &d.GravityActualReacts},
                     {"actual reactions about Y", &d.LateralActualReacts},
                     {"elastic reactions about X", &d.GravityElasticReacts},
                     {"elastic reactions about Y", &d.LateralElasticReacts}};
    for (const auto& array : reactions) {
        const int start = at(array.name);
        // The combination runs fastest: group 2, combination 3 has index 5 + 2 = 7, so the actual
        // reactions about X hold it at 292 + 42 = 334.
        for (int g = 1; g <= 6; ++g)
            for (int c = 1; c <= 5; ++c)
                (*array.target)[g][c] = record.r6(start + R6 * (5 * (g - 1) + c - 1));
    }
    for (int c = 1; c <= 5; ++c) {
        d.ActualAxialLoad[c] = record.r6(at("actual axial loads") + R6 * (c - 1));
        d.ElasticAxialLoad[c] = record.r6(at("elastic axial loads") + R6 * (c - 1));
    }
    // This covers the model's own range of combinations, not just the five that the record stores.
    for (int c = intlcFirst; c <= intlcLast; ++c)
        d.UserDefinedApplyLoadsToOtherMembers[c] = true;

    // the default UDL texts: the first given among the X loads, then the Y loads
    for (const QList<OldSideLoad>* loads : {&side.XLoads, &side.YLoads})
        for (const OldSideLoad& load : *loads) {
            // The two texts are settled separately, so they can come from different load records.
            // A text already in d would be kept, which is why d must arrive cleared.
            if (d.LoadData.DefaultUdl1.isEmpty())
                d.LoadData.DefaultUdl1 = load.DefaultUdl1;
            if (d.LoadData.DefaultUdl2.isEmpty())
                d.LoadData.DefaultUdl2 = load.DefaultUdl2;
        }
    mapLoads(side.XLoads, true, d.LoadData.XLoadArray, d.LoadData.NumberOfLoadsX);
    mapLoads(side.YLoads, false, d.LoadData.YLoadArray, d.LoadData.NumberOfLoadsY);

    // One byte holds the number of members for both materials, so it is read before the branch and
    // stored in the record of the material in use. A material other than 'T' or 'S' gets neither
    // that number nor any section data.
    const int numberOf = record.u8(at("number of members side by side"));
    if (d.mat == u'T') {
        OldRecord::applyFields(TimberFields, Layout, record, d);
        d.TimberRecord.NumberOf = numberOf;
        d.TimberRecord.ConnectionName.clear();
    } else if (d.mat == u'S') {
        OldRecord::applyFields(SteelFields, Layout, record, d);
        d.SteelRecord.NumberOf = numberOf;
        const int sections = OldRecord::offsetOf(SteelFields, "additional sections", Layout);
        // A row of four two-byte integers takes 8 bytes: row 2, column 3 lies at 3152 + 8 + 4 =
        // 3164.
        for (int r = 1; r <= 6; ++r)
            for (int j = 1; j <= 4; ++j)
                d.SteelRecord.AdditionalSect[r][j] = record.i16(sections + 8 * (r - 1) + 2 * (j - 1));
        const int steelSects = OldRecord::offsetOf(SteelFields, "additional steel sections", Layout);
        for (int k = 1; k <= 4; ++k) {
            // Each block is 70 bytes: strings of 31, 21 and 11 bytes reach 63, one byte is
            // skipped, and three two-byte integers follow from 64. The second block thus starts at
            // 3200 + 70 = 3270.
            const int s = steelSects + 70 * (k - 1);
            SteelSect& sect = d.SteelRecord.AdditionalSteelSect[k];
            sect.SectionName = record.text(s, 30);
            sect.SectSize = record.text(s + 31, 20);
            sect.SectGrade = record.text(s + 52, 10);
            sect.X = record.i16(s + 64);
            sect.Y = record.i16(s + 66);
            sect.Flip = record.i16(s + 68);
        }
    }
    // The stored reactions and axial loads are carried over, but both axes are marked as not
    // calculated.
    d.CalculatedOkXAxis = false;
    d.CalculatedOkYAxis = false;
    d.CalculationQuerry = true;
    // Passes the extent of the old form: 5 combinations, 10 loads per axis (the same number as
    // MaxLoads) and 4 for each kind of variable. Keep these in step with the loops above.
    MemberFileConversion::InitData(5, 10, 4, 4, d);
}

// Everything that can be refused early is checked before the conversion starts: the length of the
// member file, then the reading and length of the side files. Deleting comes last, so an early
// return or an exception from those checks leaves the set as it was.
bool UpdateWin311(const QString& Path, const QString& JobName)
{
    const auto job = [&](const char* extension) {
        return MemberFileConversion::jobFileName(Path, JobName, QLatin1String(extension));
    };
    // QFileInfo gives 0 for a missing file, and 0 passes the length test, so a missing or empty
    // member file is left to convertRecordFile to judge. Five records, 22260 bytes, pass as well.
    const qint64 size = QFileInfo(MemberFileConversion::memberFileName(Path, JobName)).size();
    if (size % RecordSize != 0)
        throw KelvraCompConvertDataFile::DamagedMemberFile(
            QObject::tr("its %1 bytes are no whole number of the %2-byte records of the oldest form")
                .arg(size)
                .arg(RecordSize));
    bool failed = false;
    const std::optional<SideFile> notes = readSideFile(job(".NTS"), NotesRecordSize, failed);
    const std::optional<SideFile> xLoads = readSideFile(job(".NLX"), LoadRecordSize, failed);
    const std::optional<SideFile> yLoads = readSideFile(job(".NLY"), LoadRecordSize, failed);
    // A side file that exists but cannot be read stops the conversion; going on would convert the
    // members without their loads or notes and then delete the file.
    if (failed)
        return false;
    const TKXIniFile variables(job(".VAR"));

    MemberFileConversion::TRecordFormat format;
    format.recordSize = RecordSize;
    format.firstMember = FirstMember;
    // The function refers to the side files and variables by reference, so format must not be used
    // after this call of UpdateWin311 ends.
    format.map = [&](QByteArrayView bytes, TBeamDetails& d) {
        const Record record(bytes);
        const QString mark = record.text(at("member mark"), 10);
        QString loadMark = record.text(at("load mark"), 10);
        // The same fallback as in the load mark row of the table. It is needed here too because
        // the loads are collected before mapRecord applies that row.
        if (loadMark.isEmpty())
            loadMark = mark;
        OldSideRecords side;
        side.XLoads = loadsOf(xLoads, mark, loadMark);
        side.YLoads = loadsOf(yLoads, mark, loadMark);
        side.Notes = notesOf(notes, mark);
        // Keys "1" to "4" in the section named after the member go to indexes 0 to 3. A missing
        // key gives an empty line, which mapVariables skips.
        for (int k = 1; k <= 4; ++k)
            side.Variables[k - 1] = variables.ReadString(mark, QString::number(k), QString());
        mapRecord(bytes, side, d);
    };
    const auto result = MemberFileConversion::convertRecordFile(Path, JobName, format);
    // When the records cannot be counted the function leaves before the work file is touched.
    if (result == MemberFileConversion::RecordFileResult::CountFailed)
        return false;
    // the members are in the member file now, or the conversion failed and
    // the old set stays: the work file goes either way
    QFile::remove(MemberFileConversion::workFileName(Path));
    if (result != MemberFileConversion::RecordFileResult::Converted)
        return false;
    // Reached after a full conversion only. On any earlier return these files are still the sole
    // source of the loads, notes and variables.
    for (const char* extension : {".NTS", ".NLX", ".NLY", ".VAR"})
        QFile::remove(job(extension));
    return true;
}

} // namespace OldestMemberFiles
