/*
 * Stores the wind marks of a job in one binary file, brings files of two older layouts up to the
 * current one, and works out roof and building dimensions from the mark held in WD. Reading starts
 * at OpenFileToRead, which detects the layout, has an older file rewritten in place and hands back
 * a reader standing at the first record. Writing runs through OpenFileToWrite, WriteRecord once
 * per mark, then CommitFileToWrite. The format has no field names, so the paired read and write
 * functions must keep the same order of values. TWindProcess loads one mark into WD, and its
 * geometry methods compute afresh from WD on each call, choosing the 2002 or the 1989 fields by
 * edition.
 */
#include "legacy/KelvraCompOutput/RazadodozoDataClass.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/AtomicSave.h"
#include "core/files/TKXReadError.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "core/maths/KelvraCompMath.h"
#include "core/text/KelvraCompString.h"
#include "core/text/WinAnsi.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace RazadodozoDataClass {

using KelvraCompMath::DTan;

namespace {

QString text(const char* value)
{
    return QString::fromLatin1(value);
}

// Texts of the wind file are 8-bit (Windows-1252) short or long strings.
void writeText(TKXWriter& writer, const QString& value)
{
    // The text is converted before it is measured, because the length stored in the file counts
    // bytes of the encoded form.
    const QByteArray bytes = WinAnsi::fromUnicode(value);
    // A single length byte reaches 255, so a text of 255 bytes still takes the short form and one
    // of 256 bytes takes the long form with a four-byte count.
    if (bytes.size() <= 255) {
        writer.WriteValue(vaString);
        const quint8 length = static_cast<quint8>(bytes.size());
        writer.Write(&length, 1);
    } else {
        writer.WriteValue(vaLString);
        const qint32 length = static_cast<qint32>(bytes.size());
        // The count goes out lowest byte first whatever the host order is: a length of 300 (0x12C)
        // is written as 2C 01 00 00.
        const char little[4] = {static_cast<char>(length & 0xFF), static_cast<char>((length >> 8) & 0xFF),
                                static_cast<char>((length >> 16) & 0xFF), static_cast<char>((length >> 24) & 0xFF)};
        writer.Write(little, 4);
    }
    writer.Write(bytes.constData(), bytes.size());
}

// Turns a stored number into a roof type. A number outside Hip to D_Gable becomes Skillon, so a
// bad value in the file is never cast directly.
TBuildingType buildingTypeOf(qint32 value)
{
    return value >= Hip && value <= D_Gable ? static_cast<TBuildingType>(value) : Skillon;
}

// A trailing value of the 2002 part: there only while data is left and the
// next value has the expected kind; otherwise it keeps what it holds.
bool nextIs(TKXReader& reader, TValueType type)
{
    // The end of the data is tested first because the last record of a file may stop here, with no
    // next value to look at. NextValue only looks: the value itself is still taken by the read
    // that follows.
    return !reader.atEnd() && reader.NextValue() == type;
}

// On a mismatch nothing is read and value stays as it was, so the caller can go on to try its next
// trailing field.
void readTrailingReal(TKXReader& reader, double& value)
{
    if (nextIs(reader, vaExtended))
        value = reader.ReadFloat();
}

// Works like readTrailingReal for a roof type, and sends the number through buildingTypeOf so that
// an unknown one ends as Skillon.
void readTrailingType(TKXReader& reader, TBuildingType& value)
{
    if (nextIs(reader, vaInt8))
        value = buildingTypeOf(reader.ReadInteger());
}

// Fills the 2002 record in the exact order of write2002Part. The values up to
// ElevatedBuildingHeight are required; those after it are optional and keep their earlier content
// when absent.
void read2002Part(TKXReader& reader, T2002InputRecord& r)
{
    r.RoofPitch = reader.ReadFloat();
    r.PitchSkilfromWall = reader.ReadInteger();
    // The raw number is kept beside the converted one, since the conversion hides whether it was
    // in range.
    const qint32 type = reader.ReadInteger();
    r.BuildingType = buildingTypeOf(type);
    // A record without the trailing roof types gets the main type for ends B and D. This has to
    // come before the trailing reads below, which replace it where the file does hold separate
    // types. An out-of-range number is not passed on to the two ends.
    if (type >= Hip && type <= D_Gable) {
        r.RoofTypeB = r.BuildingType;
        r.RoofTypeD = r.BuildingType;
    }
    for (int i = 1; i <= 4; ++i)
        r.SpareBool[i] = reader.ReadBoolean();
    const qint32 region = reader.ReadInteger();
    // A region number outside A1 to WW falls back to A1.
    r.Region = region >= A1 && region <= WW ? static_cast<RegionType>(region) : A1;
    r.ARIStrength = reader.ReadInteger();
    r.ARIServiceability = reader.ReadInteger();
    const qint32 orientation = reader.ReadInteger();
    // AnyDirection itself is a valid orientation. The accepted range equals the index range of the
    // three direction arrays read below; anything else becomes 0.
    r.WallAOrientation = orientation >= 0 && orientation <= AnyDirection ? orientation : 0;
    r.UseDifferentTerrainCategory = reader.ReadBoolean();
    r.UseDifferentMs = reader.ReadBoolean();
    r.UseDifferentMt = reader.ReadBoolean();
    r.TerrainCategory = reader.ReadFloat();
    r.Ms_entered = reader.ReadFloat();
    r.Mt_entered = reader.ReadFloat();
    // The three factors are stored interleaved per direction, not as three arrays one after
    // another, and the loop includes the AnyDirection entry.
    for (int d = 0; d <= AnyDirection; ++d) {
        r.Topog_MultArray[d] = reader.ReadFloat();
        r.CategoryArray[d] = reader.ReadFloat();
        r.ShieldingArray[d] = reader.ReadFloat();
    }
    for (int w = 1; w <= 5; ++w)
        r.PermeableWalls[w] = reader.ReadBoolean();
    r.DominentOpeningCondition = reader.ReadInteger();
    r.DominentOpeningRatio = reader.ReadInteger();
    r.ElevatedBuilding = reader.ReadBoolean();
    r.ElevatedBuildingHeight = reader.ReadFloat();

    // The list order is the file order. In a shorter record followed by another one, the next
    // value is that record's Mark, a string, so these attempts fail without consuming it and the
    // next ReadRecord starts in the right place.
    for (double* value : {&r.RoofPitchA, &r.RoofPitchB, &r.RoofPitchC, &r.RoofPitchD, &r.CantileverA,
                          &r.CantileverB, &r.CantileverC, &r.CantileverD, &r.FaciaDepth, &r.OverhangA,
                          &r.OverhangB, &r.OverhangC, &r.OverhangD, &r.ElevatedBuildingHeightAB,
                          &r.ElevatedBuildingHeightBC, &r.ElevatedBuildingHeightCD, &r.ElevatedBuildingHeightDA})
        readTrailingReal(reader, *value);
    // The two types stand between the reals and the setbacks in the file, so they cannot be moved
    // into the loop above or after the setbacks.
    readTrailingType(reader, r.RoofTypeB);
    readTrailingType(reader, r.RoofTypeD);
    readTrailingReal(reader, r.SetbackB);
    readTrailingReal(reader, r.SetbackD);
}

// Writes the values in the order read2002Part expects, including the whole trailing group, so a
// record saved here carries its own roof types and setbacks.
void write2002Part(TKXWriter& writer, const T2002InputRecord& r)
{
    writer.WriteFloat(r.RoofPitch);
    writer.WriteInteger(r.PitchSkilfromWall);
    writer.WriteInteger(r.BuildingType);
    for (int i = 1; i <= 4; ++i)
        writer.WriteBoolean(r.SpareBool[i]);
    writer.WriteInteger(r.Region);
    writer.WriteInteger(r.ARIStrength);
    writer.WriteInteger(r.ARIServiceability);
    writer.WriteInteger(r.WallAOrientation);
    writer.WriteBoolean(r.UseDifferentTerrainCategory);
    writer.WriteBoolean(r.UseDifferentMs);
    writer.WriteBoolean(r.UseDifferentMt);
    writer.WriteFloat(r.TerrainCategory);
    writer.WriteFloat(r.Ms_entered);
    writer.WriteFloat(r.Mt_entered);
    for (int d = 0; d <= AnyDirection; ++d) {
        writer.WriteFloat(r.Topog_MultArray[d]);
        writer.WriteFloat(r.CategoryArray[d]);
        writer.WriteFloat(r.ShieldingArray[d]);
    }
    for (int w = 1; w <= 5; ++w)
        writer.WriteBoolean(r.PermeableWalls[w]);
    writer.WriteInteger(r.DominentOpeningCondition);
    writer.WriteInteger(r.DominentOpeningRatio);
    writer.WriteBoolean(r.ElevatedBuilding);
    writer.WriteFloat(r.ElevatedBuildingHeight);
    // A new trailing value belongs after SetbackD in both functions. Placed in this list, it would
    // shift the values behind it for records already saved.
    for (double value : {r.RoofPitchA, r.RoofPitchB, r.RoofPitchC, r.RoofPitchD, r.CantileverA, r.CantileverB,
                         r.CantileverC, r.CantileverD, r.FaciaDepth, r.OverhangA, r.OverhangB, r.OverhangC,
                         r.OverhangD, r.ElevatedBuildingHeightAB, r.ElevatedBuildingHeightBC,
                         r.ElevatedBuildingHeightCD, r.ElevatedBuildingHeightDA})
        writer.WriteFloat(value);
    writer.WriteInteger(r.RoofTypeB);
    writer.WriteInteger(r.RoofTypeD);
    writer.WriteFloat(r.SetbackB);
    writer.WriteFloat(r.SetbackD);
}

// The 1989 part from Roof_type on (the four reals before it sit elsewhere
// in the version-2 layout).
void read1989Tail(TKXReader& reader, T1989InputRecord& r)
{
    // No value of this part is probed with nextIs, so each one has to be present, in the order of
    // write1989Tail.
    r.Roof_type = reader.ReadString();
    r.DetailMthd = reader.ReadBoolean();
    r.Category = reader.ReadFloat();
    r.Zone = reader.ReadInteger();
    r.Int_ConditionSimple = reader.ReadInteger();
    r.Int_ConditionComplex = reader.ReadInteger();
    r.Import = reader.ReadInteger();
    r.WindPerpendicular = reader.ReadBoolean();
    r.HiSet = reader.ReadBoolean();
    r.Topog_Mult = reader.ReadFloat();
    // Walls are numbered 1 to 5, and each stores its area and its flag as a pair.
    for (int w = 1; w <= 5; ++w) {
        r.Wall[w].OpenArea = reader.ReadFloat();
        r.Wall[w].Permeable = reader.ReadBoolean();
    }
    r.WhereisOpening = reader.ReadInteger();
    r.WindDirection = reader.ReadInteger();
    r.PitchSideA = reader.ReadFloat();
    r.PitchSideC = reader.ReadFloat();
    r.PitchSkil = reader.ReadFloat();
    r.PitchSkilfromWall = reader.ReadInteger();
    // Unlike the walls, these four flags count from 0.
    for (int i = 0; i < 4; ++i)
        r.AnalysWindDir[i] = reader.ReadBoolean();
    r.UseMultipleWindSpeed = reader.ReadBoolean();
    r.UseUserDefinedWindSpeed = reader.ReadBoolean();
    r.WallOrientationLabel = reader.ReadInteger();
    r.WallOrientation = reader.ReadInteger();
    r.BasicWSS = reader.ReadInteger();
    r.BasicWSP = reader.ReadInteger();
    r.BasicWSU = reader.ReadInteger();
    // The first index runs from 1 to 3 and the direction from 0. The direction varies fastest in
    // the file.
    for (int s = 1; s <= 3; ++s)
        for (int d = 0; d < DirectionCount; ++d)
            r.BasicWSArray[s][d] = reader.ReadInteger();
    r.ClosestPopulationCentre = reader.ReadInteger();
    for (int d = 0; d < DirectionCount; ++d) {
        r.Topog_MultArray[d] = reader.ReadFloat();
        r.CategoryArray[d] = reader.ReadFloat();
        r.ShieldingArray[d] = reader.ReadFloat();
    }
    r.Shielding = reader.ReadFloat();
    // The number is checked before the cast, and one outside _Enclosed to _Free_Wall is taken as
    // _Enclosed.
    const qint32 type = reader.ReadInteger();
    r.NewBuildingType = type >= _Enclosed && type <= _Free_Wall ? static_cast<BuildingTypes>(type) : _Enclosed;
    r.Terrain = reader.ReadInteger();
    r.Exposure = reader.ReadInteger();
    r.ApplyWindReductionFactor = reader.ReadBoolean();
}

// Mirror of read1989Tail. The four reals from area_rat to Purlin_spacing are not part of it, so
// WriteRecord has to write them just before the call.
void write1989Tail(TKXWriter& writer, const T1989InputRecord& r)
{
    writeText(writer, r.Roof_type);
    writer.WriteBoolean(r.DetailMthd);
    writer.WriteFloat(r.Category);
    writer.WriteInteger(r.Zone);
    writer.WriteInteger(r.Int_ConditionSimple);
    writer.WriteInteger(r.Int_ConditionComplex);
    writer.WriteInteger(r.Import);
    writer.WriteBoolean(r.WindPerpendicular);
    writer.WriteBoolean(r.HiSet);
    writer.WriteFloat(r.Topog_Mult);
    for (int w = 1; w <= 5; ++w) {
        writer.WriteFloat(r.Wall[w].OpenArea);
        writer.WriteBoolean(r.Wall[w].Permeable);
    }
    writer.WriteInteger(r.WhereisOpening);
    writer.WriteInteger(r.WindDirection);
    writer.WriteFloat(r.PitchSideA);
    writer.WriteFloat(r.PitchSideC);
    writer.WriteFloat(r.PitchSkil);
    writer.WriteInteger(r.PitchSkilfromWall);
    for (int i = 0; i < 4; ++i)
        writer.WriteBoolean(r.AnalysWindDir[i]);
    writer.WriteBoolean(r.UseMultipleWindSpeed);
    writer.WriteBoolean(r.UseUserDefinedWindSpeed);
    writer.WriteInteger(r.WallOrientationLabel);
    writer.WriteInteger(r.WallOrientation);
    writer.WriteInteger(r.BasicWSS);
    writer.WriteInteger(r.BasicWSP);
    writer.WriteInteger(r.BasicWSU);
    for (int s = 1; s <= 3; ++s)
        for (int d = 0; d < DirectionCount; ++d)
            writer.WriteInteger(r.BasicWSArray[s][d]);
    writer.WriteInteger(r.ClosestPopulationCentre);
    for (int d = 0; d < DirectionCount; ++d) {
        writer.WriteFloat(r.Topog_MultArray[d]);
        writer.WriteFloat(r.CategoryArray[d]);
        writer.WriteFloat(r.ShieldingArray[d]);
    }
    writer.WriteFloat(r.Shielding);
    writer.WriteInteger(r.NewBuildingType);
    writer.WriteInteger(r.Terrain);
    writer.WriteInteger(r.Exposure);
    writer.WriteBoolean(r.ApplyWindReductionFactor);
}

// Fixed little-endian fields of a version-1 record.
double doubleAt(const char* record, int offset)
{
    double value;
    // The bytes are copied rather than read through a double pointer, because fields start at
    // offsets such as 636, which is not a multiple of eight.
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}

qint32 int32At(const char* record, int offset)
{
    // The bytes are taken as unsigned, since a signed 0xFF would widen to -1 and fill the upper
    // bits of the result. The bytes FE FF FF FF combine to 0xFFFFFFFE, which is -2.
    const auto* b = reinterpret_cast<const unsigned char*>(record + offset);
    return static_cast<qint32>(static_cast<quint32>(b[0]) | (static_cast<quint32>(b[1]) << 8) |
                               (static_cast<quint32>(b[2]) << 16) | (static_cast<quint32>(b[3]) << 24));
}

// A byte other than 0 counts as true, not just 1.
bool boolAt(const char* record, int offset)
{
    return record[offset] != 0;
}

// A short string of the given capacity: a length byte, then the
// characters; a length past the capacity is cut to it.
QByteArray shortStringAt(const char* record, int offset, int capacity)
{
    // The length byte is read as unsigned, so 200 stays 200 instead of turning into -56. With a
    // capacity of 100 it is then cut to 100, which keeps the copy inside the field.
    const int length = std::min(static_cast<int>(static_cast<unsigned char>(record[offset])), capacity);
    // QByteArray copies the characters, so the result stays valid when the record buffer is filled
    // again.
    return QByteArray(record + offset + 1, length);
}

void showMessage(const QString& message, TKelvraApplication* application)
{
    newkelvrawerr::KELVRAShowMessage(message, application);
}

QString damagedText(const QString& path)
{
    return QStringLiteral("The wind file %1 is damaged and could not be read whole.").arg(path);
}

// Writes the marks as the whole new content of the job's file.
bool writeWholeFile(const QString& folder, const QString& name, const QList<TWindInputData>& marks,
                    TKelvraApplication* application)
{
    std::unique_ptr<AtomicSaveFile> stream;
    std::unique_ptr<TKXWriter> writer;
    QString error;
    // The count goes into the header ahead of the records, so it has to be the number of marks
    // written in the loop below.
    bool written = OpenFileToWrite(folder, name, static_cast<qint32>(marks.size()), stream, writer);
    if (written) {
        // Write errors are not looked at per mark. They gather in the writer, and
        // CommitFileToWrite asks for them once at the end.
        for (const TWindInputData& mark : marks)
            WriteRecord(*writer, mark);
        written = CommitFileToWrite(stream, writer, &error);
    } else if (stream) {
        // After a failed open the stream is still there, kept by OpenFileToWrite so that its error
        // text can be fetched here.
        error = stream->errorString();
    }
    if (!written)
        showMessage(QStringLiteral("The wind file %1 could not be upgraded: %2")
                        .arg(windFileName(folder, name), error),
                    application);
    return written;
}

// One mark block of the second layout, which knows the 1989 edition only.
struct TOldWindData {
    QString Mark;
    QString Description;
    QString Notes;
    double depth = 0;
    double bredth = 0;
    double wall_height = 0;
    T1989InputRecord InputRecord1989;
    // The dates close the block in this layout, whereas the current one has them right after
    // Notes. That is why ReadRecord cannot read such a block.
    TDateTime DateMarkCreated = 0;
    TDateTime DateMarkLastEdited = 0;
};

// Reads one block in file order. There is no edition flag to branch on, and a short or wrong file
// surfaces as a TKXReadError that the caller handles.
TOldWindData readOldWindData(TKXReader& reader)
{
    TOldWindData old;
    T1989InputRecord& r = old.InputRecord1989;
    old.Mark = reader.ReadString();
    old.Description = reader.ReadString();
    old.Notes = reader.ReadString();
    old.depth = reader.ReadFloat();
    old.bredth = reader.ReadFloat();
    old.wall_height = reader.ReadFloat();
    r.area_rat = reader.ReadFloat();
    r.Z = reader.ReadFloat();
    r.Bay_spacing = reader.ReadFloat();
    r.Purlin_spacing = reader.ReadFloat();
    read1989Tail(reader, r);
    old.DateMarkCreated = reader.ReadFloat();
    old.DateMarkLastEdited = reader.ReadFloat();
    return old;
}

} // namespace

// The parts are joined as they are, so folder has to end with its separator: "jobs/" and "house"
// give "jobs/house" plus the extension, while "jobs" would give "jobshouse".
QString windFileName(const QString& folder, const QString& name)
{
    return folder + name + text(WindFileExtension);
}

// Reads one mark of the current layout, in the order of WriteRecord. A TKXReadError can leave data
// half filled, so callers read into a local object and use it only after this returns.
void ReadRecord(TKXReader& reader, TWindInputData& data)
{
    data.Mark = reader.ReadString();
    data.Description = reader.ReadString();
    data.Notes = reader.ReadString();
    data.DateMarkCreated = reader.ReadFloat();
    data.DateMarkLastEdited = reader.ReadFloat();
    // This flag decides which of the two edition parts follows, so it must be read before either.
    data.DesignTo2002Code = reader.ReadBoolean();
    data.depth = reader.ReadFloat();
    data.bredth = reader.ReadFloat();
    data.wall_height = reader.ReadFloat();
    // Just one edition part is stored per mark. The other record in data keeps whatever it held on
    // entry.
    if (data.DesignTo2002Code) {
        read2002Part(reader, data.InputRecord2002);
    } else {
        T1989InputRecord& r = data.InputRecord1989;
        r.area_rat = reader.ReadFloat();
        r.Z = reader.ReadFloat();
        r.Bay_spacing = reader.ReadFloat();
        r.Purlin_spacing = reader.ReadFloat();
        read1989Tail(reader, r);
    }
}

// Writes one mark in the order ReadRecord takes it. The values of the edition not in use are left
// out, so they do not come back on the next read.
void WriteRecord(TKXWriter& writer, const TWindInputData& data)
{
    writeText(writer, data.Mark);
    writeText(writer, data.Description);
    writeText(writer, data.Notes);
    writer.WriteFloat(data.DateMarkCreated);
    writer.WriteFloat(data.DateMarkLastEdited);
    writer.WriteBoolean(data.DesignTo2002Code);
    writer.WriteFloat(data.depth);
    writer.WriteFloat(data.bredth);
    writer.WriteFloat(data.wall_height);
    if (data.DesignTo2002Code) {
        write2002Part(writer, data.InputRecord2002);
    } else {
        const T1989InputRecord& r = data.InputRecord1989;
        writer.WriteFloat(r.area_rat);
        writer.WriteFloat(r.Z);
        writer.WriteFloat(r.Bay_spacing);
        writer.WriteFloat(r.Purlin_spacing);
        write1989Tail(writer, r);
    }
}

// Picks the fields out of a fixed-size record by byte offset. Gaps between fields belong to the
// layout: the Notes text ends at byte 632, yet depth starts at 636. Version 1 supplies no dates
// here, so both keep their initial values.
TWindInputData ReadVersion1Record(const TWindDataVersion1& Version1)
{
    const char* record = Version1.data();
    TWindInputData data;
    T1989InputRecord& r = data.InputRecord1989;
    data.Mark = WinAnsi::toUnicode(shortStringAt(record, 4, 15));
    data.Description = WinAnsi::toUnicode(shortStringAt(record, 20, 100));
    // The notes are spread over two short strings of up to 255 bytes each. They are joined as
    // bytes and converted once, giving at most 510 characters.
    data.Notes = WinAnsi::toUnicode(shortStringAt(record, 121, 255) + shortStringAt(record, 377, 255));
    data.DesignTo2002Code = false;
    data.depth = doubleAt(record, 636);
    data.bredth = doubleAt(record, 644);
    data.wall_height = doubleAt(record, 652);
    r.area_rat = doubleAt(record, 660);
    r.Z = doubleAt(record, 668);
    r.Bay_spacing = doubleAt(record, 676);
    r.Purlin_spacing = doubleAt(record, 684);
    r.Roof_type = WinAnsi::toUnicode(shortStringAt(record, 703, 20));
    r.DetailMthd = boolAt(record, 724);
    r.Category = doubleAt(record, 728);
    r.Zone = int32At(record, 736);
    r.Int_ConditionSimple = int32At(record, 740);
    r.Int_ConditionComplex = int32At(record, 744);
    r.Import = int32At(record, 748);
    r.WindPerpendicular = boolAt(record, 752);
    r.HiSet = boolAt(record, 753);
    r.Topog_Mult = doubleAt(record, 756);
    for (int w = 1; w <= 5; ++w) {
        // Walls lie 12 bytes apart: eight for the area, one for the flag and three unused. Wall 5
        // has its area at 764 + 48 = 812 and its flag at 820.
        r.Wall[w].OpenArea = doubleAt(record, 764 + 12 * (w - 1));
        r.Wall[w].Permeable = boolAt(record, 772 + 12 * (w - 1));
    }
    r.WhereisOpening = int32At(record, 824);
    r.WindDirection = int32At(record, 828);
    r.PitchSideA = doubleAt(record, 832);
    r.PitchSideC = doubleAt(record, 840);
    r.PitchSkil = doubleAt(record, 848);
    r.PitchSkilfromWall = int32At(record, 856);
    for (int i = 0; i < 4; ++i)
        r.AnalysWindDir[i] = boolAt(record, 860 + i);
    r.UseMultipleWindSpeed = boolAt(record, 864);
    r.UseUserDefinedWindSpeed = boolAt(record, 865);
    r.WallOrientationLabel = int32At(record, 868);
    r.WallOrientation = int32At(record, 872);
    r.BasicWSS = int32At(record, 876);
    r.BasicWSP = int32At(record, 880);
    r.BasicWSU = int32At(record, 884);
    // The table holds three rows of eight four-byte numbers. Row 2, direction 3 is at 888 + 4 * (8
    // + 3) = 932, and the 96 bytes of the table end where the next field starts, at 984.
    for (int s = 1; s <= 3; ++s)
        for (int d = 0; d < DirectionCount; ++d)
            r.BasicWSArray[s][d] = int32At(record, 888 + 4 * (8 * (s - 1) + d));
    r.ClosestPopulationCentre = int32At(record, 984);
    for (int d = 0; d < DirectionCount; ++d) {
        // Here the three factors are separate arrays of eight doubles, 64 bytes apart, not
        // interleaved as in the later layouts.
        r.Topog_MultArray[d] = doubleAt(record, 988 + 8 * d);
        r.CategoryArray[d] = doubleAt(record, 1052 + 8 * d);
        r.ShieldingArray[d] = doubleAt(record, 1116 + 8 * d);
    }
    r.Shielding = doubleAt(record, 1180);
    // the building type was a text once; where it is given, it decides
    int type = static_cast<unsigned char>(record[1188]);
    const QByteArray typeText = shortStringAt(record, 692, 10);
    // A text other than CANOPY or FREE, in exactly this spelling, counts as 0. Only with an empty
    // text does the number byte read above stand.
    if (!typeText.isEmpty())
        type = typeText == "CANOPY" ? 1 : typeText == "FREE" ? 2 : 0;
    // The number comes from an unsigned byte or from the choices above, so it cannot be negative
    // and the upper limit is enough.
    r.NewBuildingType = type <= _Free_Wall ? static_cast<BuildingTypes>(type) : _Enclosed;
    r.Terrain = int32At(record, 1192);
    r.Exposure = int32At(record, 1196);
    r.ApplyWindReductionFactor = boolAt(record, 1200);
    return data;
}

// Starts a new file in the current layout and leaves the writer ready for the first WriteRecord.
// The caller has to write exactly count records and then call CommitFileToWrite.
bool OpenFileToWrite(const QString& folder, const QString& name, qint32 count,
                     std::unique_ptr<AtomicSaveFile>& stream, std::unique_ptr<TKXWriter>& writer)
{
    // An earlier writer works on the stream it was given, so it goes before that stream is
    // replaced.
    writer.reset();
    stream = std::make_unique<AtomicSaveFile>(windFileName(folder, name));
    // On failure the writer stays null but the stream is kept, which lets the caller ask it for
    // the reason.
    if (!stream->open(QIODevice::WriteOnly))
        return false;
    writer = std::make_unique<TKXWriter>(stream.get(), 1024);
    writer->WriteInteger(CurrentFileVersion);
    writer->WriteInteger(count);
    return true;
}

// Ends what OpenFileToWrite began and leaves both pointers null on every path. The error text is
// filled in when the writer or the commit reports a failure, and error may be null.
bool CommitFileToWrite(std::unique_ptr<AtomicSaveFile>& stream, std::unique_ptr<TKXWriter>& writer,
                       QString* error)
{
    // The buffer is flushed before the error state is asked for, because the last bytes reach the
    // stream only then and may fail on the way.
    bool written = writer && writer->FlushBuffer() && !writer->hasError();
    if (writer && writer->hasError() && error)
        *error = writer->errorString();
    // The writer goes while its stream still exists, and before the commit closes the matter.
    writer.reset();
    if (!stream)
        return false;
    if (written) {
        written = stream->commit();
        if (!written && error)
            *error = stream->errorString();
    } else {
        // One failed write drops the whole new content, so a partly written set of marks is not
        // committed.
        stream->cancelWriting();
    }
    stream.reset();
    return written;
}

// Upgrades a file of the first layout. The marks are all decoded in memory before anything is
// written, so a failure while reading leaves the old file as it was.
bool UpdateOrigionalFileStructure(const QString& folder, const QString& name, TKelvraApplication* application)
{
    const QString path = windFileName(folder, name);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showMessage(text(UnableToOpenText), application);
        return false;
    }
    const qint64 size = file.size();
    // The layout has no header to check, so the size is the test: it must be a whole number of
    // records, and an empty file is refused.
    if (size <= 0 || size % Version1RecordSize != 0) {
        showMessage(text(UnableToOpenText), application);
        return false;
    }
    QList<TWindInputData> marks;
    // One buffer serves for every record. A short read returns at once, so leftovers of the
    // previous record are never decoded as a new one.
    TWindDataVersion1 record{};
    for (qint64 i = 0; i < size / Version1RecordSize; ++i) {
        if (file.read(record.data(), Version1RecordSize) != Version1RecordSize) {
            showMessage(damagedText(path), application);
            return false;
        }
        marks.append(ReadVersion1Record(record));
    }
    // The file is closed before it is rewritten under the same name, since an open handle can
    // block the replacement on Windows.
    file.close();
    return writeWholeFile(folder, name, marks, application);
}

// Upgrades a file of the second layout in the same way: decode the blocks in memory, then write
// them out in the current one.
bool UpDateFromFileVersion2Structure(const QString& folder, const QString& name, TKelvraApplication* application)
{
    const QString path = windFileName(folder, name);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showMessage(text(UnableToOpenText), application);
        return false;
    }
    QList<TWindInputData> marks;
    try {
        // The reader lives only inside the try block, so it is gone before the file it reads from
        // is closed below.
        TKXReader reader(&file, 1024);
        reader.ReadInteger(); // the version, 2
        const qint32 count = reader.ReadInteger();
        for (qint32 i = 0; i < count; ++i) {
            const TOldWindData old = readOldWindData(reader);
            // A fresh mark per block means that the 2002 record, which this layout does not know,
            // keeps its initial values.
            TWindInputData data;
            data.Mark = old.Mark;
            data.Description = old.Description;
            data.Notes = old.Notes;
            data.depth = old.depth;
            data.bredth = old.bredth;
            data.wall_height = old.wall_height;
            data.InputRecord1989 = old.InputRecord1989;
            data.DateMarkCreated = old.DateMarkCreated;
            data.DateMarkLastEdited = old.DateMarkLastEdited;
            // The old blocks hold 1989 data only. The flag has to say so, because WriteRecord uses
            // it to choose the part it saves.
            data.DesignTo2002Code = false;
            marks.append(data);
        }
    } catch (const TKXReadError&) {
        showMessage(damagedText(path), application);
        return false;
    }
    file.close();
    return writeWholeFile(folder, name, marks, application);
}

// Opens the job's file for reading and returns true with the reader at the first record and count
// set. Where needed, the file is first upgraded on disk. The stream must outlive the reader, which
// works on it through a plain pointer.
bool OpenFileToRead(const QString& folder, const QString& name, qint32& count, TKelvraApplication* application,
                    std::unique_ptr<QFile>& stream, std::unique_ptr<TKXReader>& reader)
{
    // The reader goes before its stream, here and in the failure path below.
    reader.reset();
    stream.reset();
    const QString path = windFileName(folder, name);
    // A missing file gives false without a message, unlike the other failures. Load then falls
    // back to defaults and GetAllMarks returns empty lists.
    if (!QFileInfo(path).isFile())
        return false;
    qint32 version = 0;
    qint64 size = 0;
    {
        // The probe has a scope of its own, so the file is closed again before an upgrade rewrites
        // it.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            showMessage(text(UnableToOpenText), application);
            return false;
        }
        size = file.size();
        try {
            TKXReader header(&file, 1024);
            version = header.ReadInteger();
            // The count is read only to see that the header is complete. A file that breaks off or
            // holds other kinds of values ends up as version 0.
            header.ReadInteger();
        } catch (const TKXReadError&) {
            version = 0;
        }
    }
    // Version 0 and unknown numbers both land here, because the bytes at the start of a headerless
    // file can look like anything.
    if (version != 2 && version != CurrentFileVersion) {
        // the first layout has no header: it is a run of whole records
        if (size <= 0 || size % Version1RecordSize != 0) {
            showMessage(text(UnableToOpenText), application);
            return false;
        }
        version = 1;
    }
    // An upgrade writes the current layout directly. version keeps its value of 1 here, so the
    // second step is not run on the result.
    if (version == 1 && !UpdateOrigionalFileStructure(folder, name, application))
        return false;
    if (version == 2 && !UpDateFromFileVersion2Structure(folder, name, application))
        return false;

    // The file is opened anew because an upgrade may have replaced the one that was probed.
    stream = std::make_unique<QFile>(path);
    if (!stream->open(QIODevice::ReadOnly)) {
        stream.reset();
        showMessage(text(UnableToOpenText), application);
        return false;
    }
    try {
        reader = std::make_unique<TKXReader>(stream.get(), 1024);
        // The version has been settled above. It is read again only to move on to the count.
        reader->ReadInteger();
        count = reader->ReadInteger();
    } catch (const TKXReadError&) {
        reader.reset();
        stream.reset();
        showMessage(text(UnableToOpenText), application);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- TWindProcess

void TWindProcess::Load(const QString& folder, const QString& jobName, TKelvraApplication* application,
                        const QString& markName)
{
    // The text describes the latest read only, so an error of an earlier call is cleared first.
    m_loadError.clear();
    bool taken = false;
    std::unique_ptr<QFile> stream;
    std::unique_ptr<TKXReader> reader;
    qint32 count = 0;
    if (OpenFileToRead(folder, jobName, count, application, stream, reader)) {
        try {
            for (qint32 i = 0; i < count; ++i) {
                // The mark is read into a local object and copied to WD when complete, so a read
                // error midway does not leave half a record there.
                TWindInputData work;
                ReadRecord(*reader, work);
                WD = work;
                // An empty name takes the first mark in the file. Otherwise case is ignored and
                // the first match wins, so a later duplicate is not reached.
                if (markName.isEmpty() || markName.compare(WD.Mark, Qt::CaseInsensitive) == 0) {
                    taken = true;
                    break;
                }
            }
        } catch (const TKXReadError& e) {
            m_loadError = damagedText(windFileName(folder, jobName));
            showMessage(m_loadError, application);
        }
        reader.reset();
        stream.reset();
    }
    // This covers a missing file, a read error and a name that was not found. In the last case WD
    // holds the last mark scanned, whose texts and dimensions must not pass for the one asked for.
    if (!taken)
        DefaultSetup(true, true);
    // Comes last, so that filling WD, from the file or from defaults, does not count as a change
    // by the user.
    SetDataChanged(false);
}

// Lists the marks of the job without touching WD. descriptions may be null; when given, its
// entries match those of marks by index. After a read error the lists keep what was read up to
// that point.
void TWindProcess::GetAllMarks(const QString& folder, const QString& jobName, TKelvraApplication* application,
                               int sortFlag, QStringList* descriptions, QStringList& marks)
{
    m_loadError.clear();
    // The lists are cleared before the file is opened, so a failed open leaves them empty and not
    // with old entries.
    marks.clear();
    if (descriptions)
        descriptions->clear();
    std::unique_ptr<QFile> stream;
    std::unique_ptr<TKXReader> reader;
    qint32 count = 0;
    if (!OpenFileToRead(folder, jobName, count, application, stream, reader))
        return;
    try {
        for (qint32 i = 0; i < count; ++i) {
            TWindInputData work;
            ReadRecord(*reader, work);
            marks.append(work.Mark);
            if (descriptions)
                descriptions->append(work.Description);
        }
    } catch (const TKXReadError&) {
        m_loadError = damagedText(windFileName(folder, jobName));
        showMessage(m_loadError, application);
    }
    // Both lists go into the call, since sorting marks alone would break the match by index.
    if (sortFlag == 1)
        KelvraCompString::SetStringListInOrder(marks, descriptions, nullptr, nullptr, nullptr);
}

// Sets standard values for one edition and leaves the record of the other alone. clearTexts also
// resets the three building dimensions, so passing false switches the edition while keeping texts
// and size.
void TWindProcess::DefaultSetup(bool edition2002, bool clearTexts)
{
    if (clearTexts) {
        WD.Mark.clear();
        WD.Description.clear();
        WD.Notes.clear();
        WD.depth = 10.0;
        WD.bredth = 8.0;
        WD.wall_height = 2.4;
    }
    WD.DesignTo2002Code = edition2002;
    if (edition2002) {
        T2002InputRecord& r = WD.InputRecord2002;
        r.RoofPitch = 0;
        r.PitchSkilfromWall = 1;
        r.BuildingType = Hip;
        r.Region = A1;
        r.ARIStrength = 500;
        r.ARIServiceability = 20;
        r.WallAOrientation = AnyDirection;
        r.UseDifferentTerrainCategory = false;
        r.UseDifferentMs = false;
        r.UseDifferentMt = false;
        r.TerrainCategory = 2.0;
        r.Ms_entered = 1.0;
        r.Mt_entered = 1.0;
        // A factor of 1.0 is neutral in a product, so no direction is raised or lowered.
        r.Topog_MultArray.fill(1.0);
        r.CategoryArray.fill(1.0);
        r.ShieldingArray.fill(1.0);
        r.PermeableWalls.fill(false);
        r.PermeableWalls[1] = true;
        r.DominentOpeningCondition = 0;
        r.DominentOpeningRatio = 0;
        r.ElevatedBuilding = false;
        r.ElevatedBuildingHeight = 0;
        // With equal pitches and the default breadth of 8, the ridge lies 4 from side A, and each
        // side overhang of 0.6 brings GetMaxWidth to 9.2.
        r.RoofPitchA = r.RoofPitchB = r.RoofPitchC = r.RoofPitchD = 22.5;
        r.CantileverA = r.CantileverB = r.CantileverC = r.CantileverD = 0;
        r.FaciaDepth = 0.15;
        r.OverhangA = r.OverhangB = r.OverhangC = r.OverhangD = 0.6;
        r.ElevatedBuildingHeightAB = r.ElevatedBuildingHeightBC = 0;
        r.ElevatedBuildingHeightCD = r.ElevatedBuildingHeightDA = 0;
        // The end types are set along with BuildingType because the geometry methods, isSkillion
        // among them, look at these and not at BuildingType.
        r.RoofTypeB = Hip;
        r.RoofTypeD = Hip;
        r.SetbackB = 0;
        r.SetbackD = 0;
    } else {
        T1989InputRecord& r = WD.InputRecord1989;
        r.area_rat = 0;
        r.Bay_spacing = 0;
        r.Purlin_spacing = 0;
        r.NewBuildingType = _Enclosed;
        // isSkillion compares this text with "Skillion/Mono", so the default 1989 roof is computed
        // with two slopes.
        r.Roof_type = QStringLiteral("Hip/Gable");
        r.DetailMthd = false;
        r.Category = 1.0;
        r.Zone = 1;
        r.Int_ConditionSimple = 1;
        r.Int_ConditionComplex = 1;
        r.Import = 1;
        r.WindPerpendicular = true;
        r.HiSet = false;
        r.Topog_Mult = 1.0;
        r.WhereisOpening = 0;
        r.WindDirection = 0;
        r.PitchSideA = 0;
        r.PitchSideC = 0;
        r.PitchSkil = 0;
        r.PitchSkilfromWall = 0;
        r.AnalysWindDir.fill(false);
    }
}

// The range is tested first, so an index outside 0 to 3 gives false without touching the array.
bool TWindProcess::GetAnalysWindDir(int i) const
{
    return i >= 0 && i < 4 && WD.InputRecord1989.AnalysWindDir[i];
}

int TWindProcess::GetBasicWSArray(int limitState, int d) const
{
    // limitState counts from 1 and d from 0. A pair outside the table gives 0.
    if (limitState < 1 || limitState > 3 || d < 0 || d >= DirectionCount)
        return 0;
    return WD.InputRecord1989.BasicWSArray[limitState][d];
}

double TWindProcess::GetTopog_MultArray(int d) const
{
    // A direction out of range gives 0.0 here and in GetCategoryArray, while GetShieldingArray
    // answers 1.0.
    return d >= 0 && d < DirectionCount ? WD.InputRecord1989.Topog_MultArray[d] : 0.0;
}

double TWindProcess::GetCategoryArray(int d) const
{
    return d >= 0 && d < DirectionCount ? WD.InputRecord1989.CategoryArray[d] : 0.0;
}

void TWindProcess::PutDirection(bool perpendicular, int direction)
{
    WD.InputRecord1989.WindPerpendicular = perpendicular;
    WD.InputRecord1989.WindDirection = direction;
}

void TWindProcess::PutAnalysWindDir(int i, bool value)
{
    if (i >= 0 && i < 4)
        WD.InputRecord1989.AnalysWindDir[i] = value;
}

// Gives the position of area_rat among the six choices, so 3 gives 4. A ratio that is not listed
// gives 0, the same answer as 0.5.
int TWindProcess::GetOpenRatioInteger() const
{
    const double ratio = WD.InputRecord1989.area_rat;
    const double choices[] = {0.5, 1, 1.5, 2, 3, 6};
    for (int i = 0; i < 6; ++i)
        if (ratio == choices[i])
            return i;
    return 0;
}

QString TWindProcess::GetBuildingTypeString() const
{
    switch (WD.InputRecord1989.NewBuildingType) {
    case _Enclosed: return QStringLiteral("ENCLOSED");
    case _Canopy: return QStringLiteral("CANOPY");
    case _Free_Roof: return QStringLiteral("FREE ROOF");
    case _Free_Wall: return QStringLiteral("FREE WALL");
    }
    return {};
}

QString TWindProcess::GetImportanceStr() const
{
    switch (WD.InputRecord1989.Import) {
    case 0: return QStringLiteral("Post Disaster");
    case 1: return QStringLiteral("Normal");
    case 2: return QStringLiteral("Farm");
    case 3: return QStringLiteral("Temporary");
    default: return {};
    }
}

// Zones 2 to 4 give B to D. Zone 1 and any other number give A.
QString TWindProcess::GetRegion() const
{
    switch (WD.InputRecord1989.Zone) {
    case 2: return QStringLiteral("B");
    case 3: return QStringLiteral("C");
    case 4: return QStringLiteral("D");
    default: return QStringLiteral("A");
    }
}

int TWindProcess::GetPitchSkilfromWall() const
{
    return is2002() ? WD.InputRecord2002.PitchSkilfromWall : WD.InputRecord1989.PitchSkilfromWall;
}

// Not const, because a missing value is replaced in WD itself and a later WriteRecord will store
// the 1.0.
double TWindProcess::GetShielding()
{
    // Written as a negated comparison so that NaN is caught as well as zero and negative values.
    if (!(WD.InputRecord1989.Shielding > 0))
        WD.InputRecord1989.Shielding = 1.0;
    return WD.InputRecord1989.Shielding;
}

double TWindProcess::GetShieldingArray(int d)
{
    if (d < 0 || d >= DirectionCount)
        return 1.0;
    // A reference, so the correction below reaches the stored array and not a copy.
    double& value = WD.InputRecord1989.ShieldingArray[d];
    if (!(value > 0))
        value = 1.0;
    return value;
}

// Each getter made here returns its 2002 field, or 0.0 for a 1989 mark, so callers can add these
// values without testing the edition.
#define WIND_2002_FIELD(getter, field)                                                                                 \
    double TWindProcess::getter() const { return is2002() ? WD.InputRecord2002.field : 0.0; }
WIND_2002_FIELD(GetCantileverA, CantileverA)
WIND_2002_FIELD(GetCantileverB, CantileverB)
WIND_2002_FIELD(GetCantileverC, CantileverC)
WIND_2002_FIELD(GetCantileverD, CantileverD)
WIND_2002_FIELD(GetFaciaDepth, FaciaDepth)
WIND_2002_FIELD(GetOverhangA, OverhangA)
WIND_2002_FIELD(GetOverhangB, OverhangB)
WIND_2002_FIELD(GetOverhangC, OverhangC)
WIND_2002_FIELD(GetOverhangD, OverhangD)
WIND_2002_FIELD(GetElevatedBuildingHeightAB, ElevatedBuildingHeightAB)
WIND_2002_FIELD(GetElevatedBuildingHeightBC, ElevatedBuildingHeightBC)
WIND_2002_FIELD(GetElevatedBuildingHeightCD, ElevatedBuildingHeightCD)
WIND_2002_FIELD(GetElevatedBuildingHeightDA, ElevatedBuildingHeightDA)
#undef WIND_2002_FIELD

double TWindProcess::GetRoofWidth() const
{
    const T2002InputRecord& r = WD.InputRecord2002;
    return is2002() ? WD.bredth + r.CantileverA + r.CantileverC : WD.bredth;
}

double TWindProcess::GetRoofDepth() const
{
    const T2002InputRecord& r = WD.InputRecord2002;
    return is2002() ? WD.depth + r.CantileverB + r.CantileverD : WD.depth;
}

// Adds the overhangs of sides A and C to the sum used by GetRoofWidth. GetMaxDepth does the same
// for ends B and D.
double TWindProcess::GetMaxWidth() const
{
    const T2002InputRecord& r = WD.InputRecord2002;
    return is2002() ? WD.bredth + r.CantileverA + r.CantileverC + r.OverhangA + r.OverhangC : WD.bredth;
}

double TWindProcess::GetMaxDepth() const
{
    const T2002InputRecord& r = WD.InputRecord2002;
    return is2002() ? WD.depth + r.CantileverB + r.CantileverD + r.OverhangB + r.OverhangD : WD.depth;
}

// In the 2002 edition the type of end B alone decides, and that of end D is not asked. The 1989
// text has to match exactly, including case.
bool TWindProcess::isSkillion() const
{
    return is2002() ? WD.InputRecord2002.RoofTypeB == Skillon
                    : WD.InputRecord1989.Roof_type == QLatin1String("Skillion/Mono");
}

double TWindProcess::sideATan() const
{
    return DTan(is2002() ? WD.InputRecord2002.RoofPitchA : WD.InputRecord1989.PitchSideA);
}

double TWindProcess::sideCTan() const
{
    return DTan(is2002() ? WD.InputRecord2002.RoofPitchC : WD.InputRecord1989.PitchSideC);
}

// Rise from the eaves to the highest line of the roof, without the fascia depth that GetMaxHeight
// adds.
double TWindProcess::GetRoofHeight() const
{
    const double width = GetRoofWidth();
    if (isSkillion()) {
        // A roof of one slope rises over its full width. PitchSkilfromWall tells whether the pitch
        // of side A or of side C applies; the 1989 edition has a separate field for it.
        if (is2002())
            return width * DTan(GetPitchSkilfromWall() == 1 ? WD.InputRecord2002.RoofPitchA
                                                             : WD.InputRecord2002.RoofPitchC);
        return width * DTan(WD.InputRecord1989.PitchSkil);
    }
    const double pitchA = is2002() ? WD.InputRecord2002.RoofPitchA : WD.InputRecord1989.PitchSideA;
    const double pitchC = is2002() ? WD.InputRecord2002.RoofPitchC : WD.InputRecord1989.PitchSideC;
    const double tanA = sideATan();
    const double tanC = sideCTan();
    // two slopes of unequal pitch meet at the ridge, GetRoofWidthA from side A
    if (pitchA != pitchC && pitchA > 0 && pitchC > 0 && tanA + tanC != 0)
        return width * tanA * tanC / (tanA + tanC);
    // With equal pitches this is half the width times the tangent: width 8 and tangent 0.5 give 8
    // * 1 / 4 = 2. A pitch of zero or less also leads here.
    return width * (tanA + tanC) / 4;
}

// Horizontal distance from side A to the ridge. The rest of the roof width belongs to side C.
double TWindProcess::GetRoofWidthA() const
{
    const double width = GetRoofWidth();
    // A single slope has no ridge in between, so the whole width goes to one side.
    if (isSkillion())
        return GetPitchSkilfromWall() == 1 ? width : 0.0;
    const double s = sideATan() + sideCTan();
    // The steeper side gets the shorter run: tangents 0.5 and 0.25 on width 9 give side A 9 * 0.25
    // / 0.75 = 3. With both slopes flat the division is avoided and side A takes it all.
    return s == 0 ? width : width * sideCTan() / s;
}

// Sums the walls, the roof rise and, in the 2002 edition, the fascia and the largest height below
// an elevated building. Walls of 2.4, a rise of 2 and a fascia of 0.15 give 4.55.
double TWindProcess::GetMaxHeight() const
{
    double height = WD.wall_height + GetRoofHeight();
    if (is2002()) {
        height += WD.InputRecord2002.FaciaDepth;
        const double elevated = GetMaxElevatedBuildingHeight();
        if (WD.InputRecord2002.ElevatedBuilding && elevated != 0)
            height += elevated;
    }
    return height;
}

// Horizontal run that the end slope at B needs to climb to the ridge: a height of 1.5 at tangent
// 0.5 takes 3. RoofPitchB is the divisor, so it has to be above zero for these two types. Other
// types have no end slope and give 0.
double TWindProcess::GetRoofDepthB() const
{
    const T2002InputRecord& r = WD.InputRecord2002;
    if (is2002() && (r.RoofTypeB == Hip || r.RoofTypeB == D_Gable))
        return GetRoofHeight() / DTan(r.RoofPitchB);
    return 0.0;
}

double TWindProcess::GetRoofDepthD() const
{
    const T2002InputRecord& r = WD.InputRecord2002;
    if (is2002() && (r.RoofTypeD == Hip || r.RoofTypeD == D_Gable))
        return GetRoofHeight() / DTan(r.RoofPitchD);
    return 0.0;
}

// Drop from the wall line to the lower edge of the fascia: an overhang of 0.6 at tangent 0.5 with
// a fascia of 0.15 gives 0.45.
double TWindProcess::GetOverhangAHeight() const
{
    const T2002InputRecord& r = WD.InputRecord2002;
    if (!is2002())
        return 0.0;
    // A single slope has one pitch for both sides. When it is set from wall 3, that is the pitch
    // of side C, so side A borrows it; GetOverhangCHeight does the reverse for wall 1.
    const double pitch = r.RoofTypeB == Skillon && r.PitchSkilfromWall == 3 ? r.RoofPitchC : r.RoofPitchA;
    return r.OverhangA * DTan(pitch) + r.FaciaDepth;
}

double TWindProcess::GetOverhangCHeight() const
{
    const T2002InputRecord& r = WD.InputRecord2002;
    if (!is2002())
        return 0.0;
    const double pitch = r.RoofTypeB == Skillon && r.PitchSkilfromWall == 1 ? r.RoofPitchA : r.RoofPitchC;
    return r.OverhangC * DTan(pitch) + r.FaciaDepth;
}

double TWindProcess::GetOverhangBHeight() const
{
    const T2002InputRecord& r = WD.InputRecord2002;
    return is2002() ? r.OverhangB * DTan(r.RoofPitchB) + r.FaciaDepth : 0.0;
}

double TWindProcess::GetOverhangDHeight() const
{
    const T2002InputRecord& r = WD.InputRecord2002;
    return is2002() ? r.OverhangD * DTan(r.RoofPitchD) + r.FaciaDepth : 0.0;
}

// Depends on the ElevatedBuilding flag alone, so leftover heights count for nothing once the flag
// is off.
double TWindProcess::GetMaxElevatedBuildingHeight() const
{
    const T2002InputRecord& r = WD.InputRecord2002;
    if (!r.ElevatedBuilding)
        return 0.0;
    return std::max({r.ElevatedBuildingHeightAB, r.ElevatedBuildingHeightBC, r.ElevatedBuildingHeightCD,
                     r.ElevatedBuildingHeightDA});
}

// Plain mean of the four heights between sides; it does not look at the ElevatedBuilding flag.
// Heights of 1, 2, 3 and 2 give 2.
double TWindProcess::GetAverageElevatedBuildingHeight() const
{
    const T2002InputRecord& r = WD.InputRecord2002;
    return (r.ElevatedBuildingHeightAB + r.ElevatedBuildingHeightBC + r.ElevatedBuildingHeightCD +
            r.ElevatedBuildingHeightDA) /
           4;
}

// Height reached by the end slope at the setback. A setback of 2 at tangent 0.5 gives 1.
double TWindProcess::GetCurrentRoofSetbackBHeight() const
{
    const T2002InputRecord& r = WD.InputRecord2002;
    if (!is2002())
        return 0.0;
    if (r.RoofTypeB == D_Gable)
        return r.SetbackB * DTan(r.RoofPitchB);
    // Without a D_Gable at B, the level set by end D is used for B too. With none at either end
    // the slope runs up to the full roof height.
    if (r.RoofTypeD == D_Gable)
        return r.SetbackD * DTan(r.RoofPitchD);
    return GetRoofHeight();
}

// Same as for end B with the order swapped, so each end prefers its own setback when both are
// D_Gable.
double TWindProcess::GetCurrentRoofSetbackDHeight() const
{
    const T2002InputRecord& r = WD.InputRecord2002;
    if (!is2002())
        return 0.0;
    if (r.RoofTypeD == D_Gable)
        return r.SetbackD * DTan(r.RoofPitchD);
    if (r.RoofTypeB == D_Gable)
        return r.SetbackB * DTan(r.RoofPitchB);
    return GetRoofHeight();
}

// Width on side A between the eaves and the setback level. The slope is straight, so width shrinks
// in the same ratio as height: 4 wide and 2 high, cut at height 1, gives 2. The ratio needs a roof
// height other than zero.
double TWindProcess::GetRoofSetbackBWidthA() const
{
    const T2002InputRecord& r = WD.InputRecord2002;
    if (!is2002())
        return 0.0;
    if (r.RoofTypeB == D_Gable)
        return GetRoofWidthA() * GetCurrentRoofSetbackBHeight() / GetRoofHeight();
    if (r.RoofTypeD == D_Gable)
        return GetRoofWidthA() * GetCurrentRoofSetbackDHeight() / GetRoofHeight();
    return GetRoofWidthA();
}

double TWindProcess::GetRoofSetbackDWidthA() const
{
    const T2002InputRecord& r = WD.InputRecord2002;
    if (!is2002())
        return 0.0;
    if (r.RoofTypeD == D_Gable)
        return GetRoofWidthA() * GetCurrentRoofSetbackDHeight() / GetRoofHeight();
    if (r.RoofTypeB == D_Gable)
        return GetRoofWidthA() * GetCurrentRoofSetbackBHeight() / GetRoofHeight();
    return GetRoofWidthA();
}

double TWindProcess::GetRoofSetbackBWidthC() const
{
    const T2002InputRecord& r = WD.InputRecord2002;
    if (!is2002())
        return 0.0;
    // Side C gets what GetRoofWidthA leaves, so the two widths add up to the roof width before
    // they are scaled.
    const double widthC = GetRoofWidth() - GetRoofWidthA();
    if (r.RoofTypeB == D_Gable)
        return widthC * GetCurrentRoofSetbackBHeight() / GetRoofHeight();
    if (r.RoofTypeD == D_Gable)
        return widthC * GetCurrentRoofSetbackDHeight() / GetRoofHeight();
    return widthC;
}

double TWindProcess::GetRoofSetbackDWidthC() const
{
    const T2002InputRecord& r = WD.InputRecord2002;
    if (!is2002())
        return 0.0;
    const double widthC = GetRoofWidth() - GetRoofWidthA();
    if (r.RoofTypeD == D_Gable)
        return widthC * GetCurrentRoofSetbackDHeight() / GetRoofHeight();
    if (r.RoofTypeB == D_Gable)
        return widthC * GetCurrentRoofSetbackBHeight() / GetRoofHeight();
    return widthC;
}

// Setback in force at end B. Its own value applies for a D_Gable, and the full slope run when
// neither end is one.
double TWindProcess::GetCurrentRoofSetbackB() const
{
    const T2002InputRecord& r = WD.InputRecord2002;
    if (!is2002())
        return 0.0;
    if (r.RoofTypeB == D_Gable)
        return r.SetbackB;
    if (r.RoofTypeD != D_Gable)
        return GetRoofDepthB();
    // Only end D is a D_Gable here, so the slope at B is cut at the level of D: a run of 3 on a
    // roof 2 high, cut at height 1, gives 1.5.
    return GetRoofDepthB() * GetCurrentRoofSetbackBHeight() / GetRoofHeight();
}

double TWindProcess::GetCurrentRoofSetbackD() const
{
    const T2002InputRecord& r = WD.InputRecord2002;
    if (!is2002())
        return 0.0;
    if (r.RoofTypeD == D_Gable)
        return r.SetbackD;
    if (r.RoofTypeB != D_Gable)
        return GetRoofDepthD();
    return GetRoofDepthD() * GetCurrentRoofSetbackDHeight() / GetRoofHeight();
}

// Considers end B alone, unlike GetCurrentRoofSetbackB: a D_Gable at the other end does not
// shorten the result.
double TWindProcess::GetCurrentRoofDepthB() const
{
    if (!is2002())
        return 0.0;
    return WD.InputRecord2002.RoofTypeB == D_Gable ? WD.InputRecord2002.SetbackB : GetRoofDepthB();
}

double TWindProcess::GetCurrentRoofDepthD() const
{
    if (!is2002())
        return 0.0;
    return WD.InputRecord2002.RoofTypeD == D_Gable ? WD.InputRecord2002.SetbackD : GetRoofDepthD();
}

} // namespace RazadodozoDataClass
