/*
 * Converts member files of record versions 1 to 6 with one set of layout tables that have an
 * offset column for each version. The UpDateVersion functions share updateRecordVersion, which
 * gives convertRecordFile the record size and mapRecord as the mapping, and turns to the converter
 * of the oldest form when the records cannot be counted. mapRecord applies the plain member rows
 * first, since the material they set steers later steps, then maps the nested records and arrays
 * with helpers that take start offsets from the same tables. Nested tables count their offsets
 * from the start of their own block.
 */
#include "engine/convert/RecordFileVersions.h"

#include "engine/convert/MemberFileConversion.h"
#include "engine/convert/OldestMemberFiles.h"
#include "model/member/KelvraCompConvertDataFile.h"

#include <QFileInfo>
#include <QObject>

namespace RecordFileVersions {

using KELVRAcompconstants::lc12;
using KELVRAcompconstants::rectMult;
using MemberFileConversion::combinationHeading;
using MemberFileConversion::keptVariableCode;
using MemberFileConversion::variableCode;
using OldRecord::Absent;
using OldRecord::allVersions;
using OldRecord::Field;
using OldRecord::Kind;
using OldRecord::Record;
using OldRecord::Value;

namespace {

using D = TBeamDetails;

// Rows: field, kind, capacity of a text, offset in versions 1 to 6, characters
// kept (0: all), target (none: mapped by the steps below).
constexpr Field<D> memberFields[] = {
    {"BM_Mark", Kind::S, 10, allVersions(4), 15, [](D& d, const Value& v) { d.BM_Mark = v.text; }},
    {"LD_Mark", Kind::S, 10, allVersions(15), 15, [](D& d, const Value& v) { d.LD_Mark = v.text; }},
    {"Description", Kind::S, 100, allVersions(26), 0, [](D& d, const Value& v) { d.Description = v.text; }},
    {"Note", Kind::S, 255, allVersions(127), 0, [](D& d, const Value& v) { d.Note = v.text; }},
    {"Note, second part", Kind::S, 255, allVersions(383), 0, [](D& d, const Value& v) { d.Note += v.text; }},
    {"MemberTypeMark", Kind::S, 2, allVersions(639), 2, [](D& d, const Value& v) { d.MemberTypeMark = v.text; }},
    {"BM_lengthXAxis", Kind::S, 25, allVersions(642), 0, [](D& d, const Value& v) { d.BM_lengthXAxis = v.text; }},
    {"Spacing", Kind::I32, 0, allVersions(696), 0,
     [](D& d, const Value& v) { d.Spacing = static_cast<qint32>(v.integer); }},
    {"Pitch", Kind::F64, 0, allVersions(704), 0, [](D& d, const Value& v) { d.Pitch = v.number; }},
    {"NumElementstoformGrid", Kind::I32, 0, allVersions(712), 0,
     [](D& d, const Value& v) { d.NumElementstoformGrid = static_cast<qint32>(v.integer); }},
    {"RestraintsXAxis", Kind::Part, 0, allVersions(720), 0, nullptr},
    {"RestraintsYAxis", Kind::Part, 0, allVersions(792), 0, nullptr},
    {"VariableArray", Kind::Part, 0, allVersions(864), 0, nullptr},
    {"LoadVariableArray", Kind::Part, 0, {Absent, Absent, Absent, Absent, 1008, 1056}, 0, nullptr},
    {"LoadModFactors", Kind::F64, 0, {1024, 1024, 1024, 1024, 1288, 1336}, 0, nullptr},
    {"LoadCombHeading", Kind::S, 15, {1264, 1264, 1264, 1408, 1672, 1720}, 0, nullptr},
    {"ModifyLCombByPitch", Kind::B, 0, {1344, 1344, 1344, 1536, 1800, 1848}, 0, nullptr},
    {"XActualReacts", Kind::F64, 0, {1352, 1352, 1352, 1544, 1808, 1856}, 0, nullptr},
    {"YActualReacts", Kind::F64, 0, {1592, 1592, 1592, 1928, 2192, 2240}, 0, nullptr},
    {"XElasticReacts", Kind::F64, 0, {1832, 1832, 1832, 2312, 2576, 2624}, 0, nullptr},
    {"YElasticReacts", Kind::F64, 0, {2072, 2072, 2072, 2696, 2960, 3008}, 0, nullptr},
    {"ActualAxialLoad", Kind::F64, 0, {2312, 2312, 2312, 3080, 3344, 3392}, 0, nullptr},
    {"ElasticAxialLoad", Kind::F64, 0, {2352, 2352, 2352, 3144, 3408, 3456}, 0, nullptr},
    {"DefaultUdl1", Kind::S, 20, {2392, 2392, 2392, Absent, Absent, Absent}, 0,
     [](D& d, const Value& v) { d.LoadData.DefaultUdl1 = v.text; }},
    {"DefaultUdl1", Kind::S, 60, {Absent, Absent, Absent, 3208, 3472, 3520}, 0,
     [](D& d, const Value& v) { d.LoadData.DefaultUdl1 = v.text; }},
    {"DefaultUdl2", Kind::S, 20, {2413, 2413, 2413, Absent, Absent, Absent}, 0,
     [](D& d, const Value& v) { d.LoadData.DefaultUdl2 = v.text; }},
    {"DefaultUdl2", Kind::S, 60, {Absent, Absent, Absent, 3269, 3533, 3581}, 0,
     [](D& d, const Value& v) { d.LoadData.DefaultUdl2 = v.text; }},
    {"XLoadArray", Kind::Part, 0, {2434, 2434, 2434, 3330, 3594, 3642}, 0, nullptr},
    {"YLoadArray", Kind::Part, 0, {4014, 4014, 4014, 6300, 6564, 6612}, 0, nullptr},
    {"NumberOfLoadsX", Kind::I32, 0, {5596, 5596, 5596, 9272, 9536, 9584}, 0, nullptr},
    {"NumberOfLoadsY", Kind::I32, 0, {5600, 5600, 5600, 9276, 9540, 9588}, 0, nullptr},
    {"AnalyseLoadsOnly", Kind::B, 0, {5604, 5604, 5604, 9280, 9544, 9592}, 0,
     [](D& d, const Value& v) { d.LoadData.AnalyseLoadsOnly = v.flag; }},
    {"PrintToSched", Kind::B, 0, {5608, 5608, 5608, 9284, 9548, 9596}, 0,
     [](D& d, const Value& v) { d.PrintToSched = v.flag; }},
    {"PrintToComps", Kind::B, 0, {5609, 5609, 5609, 9285, 9549, 9597}, 0,
     [](D& d, const Value& v) { d.PrintToComps = v.flag; }},
    {"XSectPath", Kind::S, 255, {5610, 5610, 5610, 9286, 9550, 9598}, 0,
     [](D& d, const Value& v) { d.XSectPath = v.text; }},
    {"XSectFName", Kind::S, 255, {5866, 5866, 5866, 9542, 9806, 9854}, 0,
     [](D& d, const Value& v) { d.XSectFName = v.text; }},
    {"DeflectionArray", Kind::F64, 0, {Absent, 6128, 6128, 9800, 10064, 10112}, 0, nullptr},
    {"UseKelvraDLDLoadStructure", Kind::B, 0, {Absent, Absent, Absent, 9928, 10192, 10240}, 0,
     [](D& d, const Value& v) { d.UseKelvraDLDLoadStructure = v.flag; }},
    {"BitMap", Kind::S, 100, {6122, 6208, 6208, 9929, 10193, 10241}, 0,
     [](D& d, const Value& v) { d.BitMap = v.text; }},
    {"MemberLocation", Kind::I16, 0, {Absent, Absent, Absent, 10030, 10294, 10342}, 0,
     [](D& d, const Value& v) { d.MemberLocation = static_cast<qint16>(v.integer); }},
    {"ApplyAditionalPointLoad", Kind::B, 0, {Absent, Absent, Absent, Absent, 10296, 10344}, 0,
     [](D& d, const Value& v) { d.ApplyAditionalPointLoad = v.flag; }},
    {"WSP", Kind::F64, 0, {Absent, Absent, Absent, Absent, 10304, 10352}, 0,
     [](D& d, const Value& v) { d.WSP = v.number; }},
    {"WSU", Kind::F64, 0, {Absent, Absent, Absent, Absent, 10312, 10360}, 0,
     [](D& d, const Value& v) { d.WSU = v.number; }},
    {"WSS", Kind::F64, 0, {Absent, Absent, Absent, Absent, 10320, 10368}, 0,
     [](D& d, const Value& v) { d.WSS = v.number; }},
    {"Cyclonic", Kind::B, 0, {Absent, Absent, Absent, Absent, 10328, 10376}, 0,
     [](D& d, const Value& v) { d.Cyclonic = v.flag; }},
    {"CPT1Cyc", Kind::F64, 0, {Absent, Absent, Absent, Absent, Absent, 10384}, 0,
     [](D& d, const Value& v) { d.CPT1Cyc = v.number; }},
    {"CPT1NonCyc", Kind::F64, 0, {Absent, Absent, Absent, Absent, Absent, 10392}, 0,
     [](D& d, const Value& v) { d.CPT1NonCyc = v.number; }},
    {"CPT2Cyc", Kind::F64, 0, {Absent, Absent, Absent, Absent, Absent, 10400}, 0,
     [](D& d, const Value& v) { d.CPT2Cyc = v.number; }},
    {"CPT2NonCyc", Kind::F64, 0, {Absent, Absent, Absent, Absent, Absent, 10408}, 0,
     [](D& d, const Value& v) { d.CPT2NonCyc = v.number; }},
    {"mat", Kind::C, 0, {6224, 6312, 6824, 10544, 10812, 10896}, 0,
     [](D& d, const Value& v) { d.mat = v.text.isEmpty() ? QChar() : v.text.front(); }},
    {"TimberRecord", Kind::Part, 0, {6232, 6320, 6832, 10552, 10816, 10904}, 0, nullptr},
    {"SteelRecord", Kind::Part, 0, {6228, 6316, 6828, 10548, 10816, 10900}, 0, nullptr},
};

// Used for both axes. The last row ends at 64 + 8 = 72, which is also the distance between the X
// block at 720 and the Y block at 792.
constexpr Field<TRestraintData> restraintFields[] = {
    {"Top", Kind::S, 10, allVersions(0), 0, [](TRestraintData& r, const Value& v) { r.Top = v.text; }},
    {"Bottom", Kind::S, 10, allVersions(11), 0, [](TRestraintData& r, const Value& v) { r.Bottom = v.text; }},
    {"XrestAxis", Kind::S, 10, allVersions(22), 0, [](TRestraintData& r, const Value& v) { r.XRestAxis = v.text; }},
    {"YrestAxis", Kind::S, 10, allVersions(33), 0, [](TRestraintData& r, const Value& v) { r.YRestAxis = v.text; }},
    {"G13X", Kind::F64, 0, allVersions(48), 0, [](TRestraintData& r, const Value& v) { r.G13X = v.number; }},
    {"G13Y", Kind::F64, 0, allVersions(56), 0, [](TRestraintData& r, const Value& v) { r.G13Y = v.number; }},
    {"G13Bend", Kind::F64, 0, allVersions(64), 0, [](TRestraintData& r, const Value& v) { r.G13Bend = v.number; }},
};

// A field whose kind changed has two rows with the same name, and in each version at most one of
// them has an offset. The code is four bytes up to version 4 and one byte after that; the value is
// an integer up to version 5 and a double in version 6. Both value rows can take v.number because
// read() fills it for integers too. offsetOf returns the first row of a name, so do not look up
// such a name with it.
constexpr Field<OldVariableRecord> variableFields[] = {
    {"Code", Kind::I32, 0, {0, 0, 0, 0, Absent, Absent}, 0, [](OldVariableRecord& r, const Value& v) { r.Code = v.integer; }},
    {"Code", Kind::U8, 0, {Absent, Absent, Absent, Absent, 0, 0}, 0,
     [](OldVariableRecord& r, const Value& v) { r.Code = v.integer; }},
    {"Description", Kind::S, 30, {4, 4, 4, 4, 1, 1}, 0, [](OldVariableRecord& r, const Value& v) { r.Description = v.text; }},
    {"value", Kind::I32, 0, {36, 36, 36, 36, 32, Absent}, 0,
     [](OldVariableRecord& r, const Value& v) { r.value = v.number; }},
    {"value", Kind::F64, 0, {Absent, Absent, Absent, Absent, Absent, 32}, 0,
     [](OldVariableRecord& r, const Value& v) { r.value = v.number; }},
    {"Units", Kind::U8, 0, {Absent, Absent, Absent, Absent, Absent, 40}, 0,
     [](OldVariableRecord& r, const Value& v) { r.Units = v.integer; }},
};

// The columns of versions 1 to 4 are filled but not used, as mapVariables returns before it
// reaches the load variables of those versions. The rows fill an OldVariableRecord, the same
// carrier as for the other variables.
constexpr Field<TOldLoadVariableRecord> loadVariableFields[] = {
    {"Code", Kind::U8, 0, allVersions(0), 0, [](OldVariableRecord& r, const Value& v) { r.Code = v.integer; }},
    {"Description", Kind::S, 40, allVersions(1), 0, [](OldVariableRecord& r, const Value& v) { r.Description = v.text; }},
    {"Units", Kind::U8, 0, allVersions(42), 0, [](OldVariableRecord& r, const Value& v) { r.Units = v.integer; }},
    {"value", Kind::F64, 0, allVersions(48), 0, [](OldVariableRecord& r, const Value& v) { r.value = v.number; }},
};

// From version 4 the user UDL text holds 60 characters instead of 20, which moves the fields after
// it by 40 bytes: the magnitude from 36 to 76 and the locations from 97 to 137.
constexpr Field<TOldBeamLoads> loadFields[] = {
    {"LR_LCase", Kind::S, 1, allVersions(0), 0, [](TOldBeamLoads& l, const Value& v) { l.LR_LCase = v.text; }},
    {"LR_LType", Kind::S, 1, allVersions(2), 0, [](TOldBeamLoads& l, const Value& v) { l.LR_LType = v.text; }},
    {"LR_UDLVarible", Kind::S, 10, allVersions(4), 0, [](TOldBeamLoads& l, const Value& v) { l.LR_UDLVarible = v.text; }},
    {"LR_UserUDL", Kind::S, 20, {15, 15, 15, Absent, Absent, Absent}, 0,
     [](TOldBeamLoads& l, const Value& v) { l.LR_UserUDL = v.text; }},
    {"LR_UserUDL", Kind::S, 60, {Absent, Absent, Absent, 15, 15, 15}, 0,
     [](TOldBeamLoads& l, const Value& v) { l.LR_UserUDL = v.text; }},
    {"LR_Magnitude", Kind::S, 60, {36, 36, 36, 76, 76, 76}, 0,
     [](TOldBeamLoads& l, const Value& v) { l.LR_Magnitude = v.text; }},
    {"LR_Locs", Kind::S, 60, {97, 97, 97, 137, 137, 137}, 0, [](TOldBeamLoads& l, const Value& v) { l.LR_Locs = v.text; }},
};

// Offsets count from the start of the timber block, but the target is the whole member, because
// the bearing is stored in d and not in its timber record. The k1 rows are start offsets for
// mapCombinations: five doubles each up to version 3 (136 to 176), eight from version 4 (136 to
// 200). The notch rows begin with version 2, so version 1 leaves those fields as they were.
constexpr Field<D> timberFields[] = {
    {"Depth", Kind::I32, 0, allVersions(0), 0,
     [](D& d, const Value& v) { d.TimberRecord.Depth = static_cast<qint32>(v.integer); }},
    {"Width", Kind::I32, 0, allVersions(4), 0,
     [](D& d, const Value& v) { d.TimberRecord.Width = static_cast<qint32>(v.integer); }},
    {"NumberOf", Kind::I32, 0, allVersions(8), 0,
     [](D& d, const Value& v) { d.TimberRecord.NumberOf = static_cast<qint32>(v.integer); }},
    {"Grade", Kind::S, 10, allVersions(12), 0, [](D& d, const Value& v) { d.TimberRecord.Grade = v.text; }},
    {"Timber", Kind::S, 100, allVersions(23), 0, [](D& d, const Value& v) { d.TimberRecord.Timber = v.text; }},
    {"Bearing", Kind::S, 10, allVersions(124), 0, [](D& d, const Value& v) { d.Bearing = v.text; }},
    {"k1_valsPS", Kind::F64, 0, allVersions(136), 0, nullptr},
    {"k1_valsLS", Kind::F64, 0, {176, 176, 176, 200, 200, 200}, 0, nullptr},
    {"CrossDepth", Kind::I32, 0, {216, 216, 216, 264, 264, 264}, 0,
     [](D& d, const Value& v) { d.TimberRecord.CrossDepth_ = static_cast<qint32>(v.integer); }},
    {"CrossWidth", Kind::I32, 0, {220, 220, 220, 268, 268, 268}, 0,
     [](D& d, const Value& v) { d.TimberRecord.CrossWidth_ = static_cast<qint32>(v.integer); }},
    {"CrossSpacing", Kind::I32, 0, {224, 224, 224, 272, 272, 272}, 0,
     [](D& d, const Value& v) { d.TimberRecord.CrossSpacing_ = static_cast<qint32>(v.integer); }},
    {"CrossLocation", Kind::I32, 0, {228, 228, 228, 276, 276, 276}, 0,
     [](D& d, const Value& v) { d.TimberRecord.CrossLocation_ = static_cast<qint32>(v.integer); }},
    {"CrossGrade", Kind::S, 10, {232, 232, 232, 280, 280, 280}, 0,
     [](D& d, const Value& v) { d.TimberRecord.CrossGrade_ = v.text; }},
    {"CheckDynamics", Kind::B, 0, {243, 243, 243, 291, 291, 291}, 0,
     [](D& d, const Value& v) { d.TimberRecord.CheckDynamics_ = v.flag; }},
    {"ConnectionName", Kind::S, 20, {244, 244, 244, 292, 292, 292}, 0,
     [](D& d, const Value& v) { d.TimberRecord.ConnectionName = v.text; }},
    {"DuctHole", Kind::S, 6, {265, 265, 276, 324, 324, 324}, 0,
     [](D& d, const Value& v) { d.TimberRecord.DuctHole = v.text; }},
    {"RoundHole", Kind::S, 40, {272, 272, 283, 331, 331, 331}, 0,
     [](D& d, const Value& v) { d.TimberRecord.RoundHole = v.text; }},
    {"SquareHole", Kind::S, 80, {313, 313, 324, 372, 372, 372}, 0,
     [](D& d, const Value& v) { d.TimberRecord.SquareHole = v.text; }},
    {"PoleShaved", Kind::B, 0, {394, 394, 405, 453, 453, 453}, 0,
     [](D& d, const Value& v) { d.TimberRecord.PoleShaved = v.flag; }},
    {"numCant", Kind::I16, 0, {396, 396, 406, 454, 454, 454}, 0,
     [](D& d, const Value& v) { d.TimberRecord.numCant = static_cast<qint16>(v.integer); }},
    {"NotchDepth", Kind::F64, 0, {Absent, 400, 408, 456, 456, 456}, 0,
     [](D& d, const Value& v) { d.TimberRecord.NotchDepth = v.number; }},
    {"NotchLength", Kind::I32, 0, {Absent, 408, 416, 464, 464, 464}, 0,
     [](D& d, const Value& v) { d.TimberRecord.NotchLength = static_cast<qint32>(v.integer); }},
    {"NotchLocation", Kind::S, 30, {Absent, 412, 420, 468, 468, 468}, 0,
     [](D& d, const Value& v) { d.TimberRecord.NotchLocation = v.text; }},
};

// Offsets count from the start of the steel block. The last two rows are start offsets for
// mapMaterial: the 24 four-byte integers at 120 end at 216, where the additional steel sections
// begin.
constexpr Field<TSteelRecord> steelFields[] = {
    {"SectionName", Kind::S, 60, allVersions(0), 0, [](TSteelRecord& s, const Value& v) { s.SectionName = v.text; }},
    {"SectSize", Kind::S, 30, allVersions(61), 0, [](TSteelRecord& s, const Value& v) { s.SectSize = v.text; }},
    {"SectGrade", Kind::S, 20, allVersions(92), 0, [](TSteelRecord& s, const Value& v) { s.SectGrade = v.text; }},
    {"NumberOf", Kind::I32, 0, allVersions(116), 0,
     [](TSteelRecord& s, const Value& v) { s.NumberOf = static_cast<qint32>(v.integer); }},
    {"AdditionalSect", Kind::I32, 0, allVersions(120), 0, nullptr},
    {"AdditionalSteelSect", Kind::Part, 0, allVersions(216), 0, nullptr},
};

// The offsets count from the start of one additional section, so the same rows serve all four of
// them. The integers are four bytes wide here, against two in the oldest form.
constexpr Field<SteelSect> steelSectFields[] = {
    {"SectionName", Kind::S, 30, allVersions(0), 0, [](SteelSect& s, const Value& v) { s.SectionName = v.text; }},
    {"SectSize", Kind::S, 20, allVersions(31), 0, [](SteelSect& s, const Value& v) { s.SectSize = v.text; }},
    {"SectGrade", Kind::S, 10, allVersions(52), 0, [](SteelSect& s, const Value& v) { s.SectGrade = v.text; }},
    {"X", Kind::I32, 0, allVersions(64), 0, [](SteelSect& s, const Value& v) { s.X = static_cast<qint32>(v.integer); }},
    {"Y", Kind::I32, 0, allVersions(68), 0, [](SteelSect& s, const Value& v) { s.Y = static_cast<qint32>(v.integer); }},
    {"Flip", Kind::I32, 0, allVersions(72), 0,
     [](SteelSect& s, const Value& v) { s.Flip = static_cast<qint32>(v.integer); }},
};

int at(std::span<const Field<D>> table, const char* name, int version)
{
    return OldRecord::offsetOf(table, name, version);
}

// A code outside the range from kPa to kg_per_m2 becomes kPa, so a stray byte in the file cannot
// turn into a value without an enumerator. The test relies on these two staying the first and last
// accepted units in the enumeration.
TLoadUnits loadUnits(qint64 code)
{
    return code >= kPa && code <= kg_per_m2 ? static_cast<TLoadUnits>(code) : kPa;
}

// Works like loadUnits, with degrees_ to m_2 as the accepted range and mm_ for anything else.
TDimensionUnits dimensionUnits(qint64 code)
{
    return code >= degrees_ && code <= m_2 ? static_cast<TDimensionUnits>(code) : mm_;
}

// Maps the four variables of every version and, from version 5, the five load variables. The
// elements of both arrays are cut out as parts, so that the field tables can count from the start
// of one element.
void mapVariables(int version, const Record& record, D& d)
{
    const int start = at(MemberFields, "VariableArray", version);
    const int size = VariableSize[static_cast<std::size_t>(version - 1)];
    for (int k = 1; k <= 4; ++k) {
        // A fresh record for each element keeps values of the previous one from showing through
        // where a version has no row for a field.
        OldVariableRecord old;
        OldRecord::applyFields(VariableFields, version, record.part(start + (k - 1) * size, size), old);
        VariableRecord& slot = d.VariableArray.VarArray[k];
        slot.Description = old.Description;
        slot.value = old.value;
        // Versions 1 to 4 store no unit, and slot.Units is left alone for them. Version 5 stores
        // none either but gets mm_, while version 6 has a unit byte that dimensionUnits checks.
        if (version <= 4) {
            slot.Code = keptVariableCode(old.Code);
        } else {
            slot.Code = variableCode(old.Code);
            slot.Units = version == 5 ? mm_ : dimensionUnits(old.Units);
        }
    }
    // The LoadVariableArray row is Absent in these versions. Returning here matters, because the
    // -1 would otherwise be used as a start offset and raise RangeError.
    if (version <= 4) {
        for (int k = 1; k <= 8; ++k)
            d.LoadVariableArray.VarArray[k].Code = Zspare11;
        return;
    }
    const int loadStart = at(MemberFields, "LoadVariableArray", version);
    // Five load variables are stored; slots above the fifth are not set here.
    for (int k = 1; k <= 5; ++k) {
        OldVariableRecord old;
        OldRecord::applyFields(LoadVariableFields, version,
                               record.part(loadStart + (k - 1) * LoadVariableSize, LoadVariableSize), old);
        TLoadVariableRecord& slot = d.LoadVariableArray.VarArray[k];
        slot.Code = variableCode(old.Code);
        slot.Description = old.Description;
        slot.Units = loadUnits(old.Units);
        slot.value = old.value;
    }
}

// Maps what is stored per load combination: headings, pitch flags, load factors, deflection limits
// and k1 values. One stored set feeds several sets of the model, the user-defined and applied ones
// and, from version 3, those for reactions. d.mat must already be set.
void mapCombinations(int version, const Record& record, D& d)
{
    // The number of combinations is also the stride of the stored arrays. The headings show it:
    // 1264 to 1344 is 80 bytes, five of 16, in versions 1 to 3, and 1408 to 1536 is 128 bytes,
    // eight of 16, in version 4.
    const int n = combinations(version);
    // For versions 1 and 2 the reaction settings guarded by this flag are not written here, so
    // they keep what d held before.
    const bool reactions = version >= 3;
    const int headings = at(MemberFields, "LoadCombHeading", version);
    const int byPitch = at(MemberFields, "ModifyLCombByPitch", version);
    const int factors = at(MemberFields, "LoadModFactors", version);
    // Absent in version 1, and therefore tested before each use below.
    const int deflection = at(MemberFields, "DeflectionArray", version);
    const int timber = at(MemberFields, "TimberRecord", version);
    // The k1 rows count from the timber block, so its start is added. In version 4 the eight PS
    // values begin at 10552 + 136 = 10688.
    const int k1PS = timber + OldRecord::offsetOf(TOldTimberRecord, "k1_valsPS", version);
    const int k1LS = timber + OldRecord::offsetOf(TOldTimberRecord, "k1_valsLS", version);
    // The steel block shares these bytes, so for any other material the k1 positions do not hold
    // k1 values and must not be read as such.
    const bool isTimber = d.mat == u'T';
    for (int c = 1; c <= n; ++c) {
        const QString heading = combinationHeading(record.text(headings + 16 * (c - 1), 15), c);
        d.UserDefinedLoadCombHeading[c] = heading;
        d.AppliedLoadCombHeading[c] = heading;
        if (reactions)
            d.ReactionsLoadCombHeading[c].clear();
        d.UserDefinedModifyLCombByPitch[c] = record.b(byPitch + (c - 1));
        if (reactions)
            d.ReactionsModifyLCombByPitch[c] = d.UserDefinedModifyLCombByPitch[c];
        for (int b = 1; b <= 3; ++b)
            for (int f = 1; f <= 2; ++f) {
                // f runs fastest, then c, then b, and the step of b depends on n. For b = 2, c =
                // 3, f = 2 and n = 8 the index is 16 + 4 + 1 = 21, so the double lies at 1024 +
                // 168 = 1192; with n = 5 the index is 15 and the offset 1144.
                const double factor = record.f64(factors + 8 * (2 * n * (b - 1) + 2 * (c - 1) + f - 1));
                d.UserDefinedLoadModFactors[b][c][f] = factor;
                d.AppliedLoadModFactors[b][c][f] = factor;
                if (reactions)
                    d.ReactionsLoadModFactors[b][c][f] = factor;
            }
        if (reactions) {
            d.ReactionsApplyLoadsToOtherMembers[c] = true;
            d.AppliedApplyLoadsToOtherMembers[c] = true;
            // The multipliers are set to 1.0 for both axes and for every j up to intlcLast, not
            // just up to n.
            for (int j = 1; j <= intlcLast; ++j) {
                d.ReactionMultiplier[rectMult(j, c, LA_Xaxis_)] = 1.0;
                d.ReactionMultiplier[rectMult(j, c, LA_Yaxis_)] = 1.0;
            }
        }
        if (deflection >= 0) {
            // Each combination has a pair of doubles, 16 bytes: in version 4 the third pair starts
            // at 9800 + 32 = 9832. The first value also serves as the limit for cantilevers, for
            // which the record has no value of its own.
            const double first = record.f64(deflection + 16 * (c - 1));
            const double second = record.f64(deflection + 16 * (c - 1) + 8);
            d.UserDefinedDeflectionArray[lc12(c, 1)] = first;
            d.UserDefinedDeflectionArray[lc12(c, 2)] = second;
            d.UserDefinedCantDeflectionLimit[c] = first;
            if (reactions) {
                d.ReactionsDeflectionArray[lc12(c, 1)] = d.AppliedDeflectionArray[lc12(c, 1)] = first;
                d.ReactionsDeflectionArray[lc12(c, 2)] = d.AppliedDeflectionArray[lc12(c, 2)] = second;
                d.ReactionsCantDeflectionLimit[c] = d.AppliedCantDeflectionLimit[c] = first;
            }
        }
        // The values for members that are not timber. Index 0 goes to k = 1 and index 1 to k = 2.
        double user[2] = {0.57, 1.0};
        double applied[2] = {0.57, 1.0};
        if (isTimber) {
            const double ps = record.f64(k1PS + 8 * (c - 1));
            const double ls = record.f64(k1LS + 8 * (c - 1));
            // The stored LS value goes to k = 1 and PS to k = 2, but the applied set takes PS for
            // both. With LS 0.57 and PS 0.8, user is {0.57, 0.8} and applied is {0.8, 0.8}.
            user[0] = ls;
            user[1] = ps;
            applied[0] = applied[1] = ps;
        }
        for (int k = 1; k <= 2; ++k) {
            // The K1 values for reactions are written for every version, unlike the reaction
            // settings above that start with version 3.
            d.UserDefinedK1[lc12(c, k)] = d.ReactionsK1[lc12(c, k)] = user[k - 1];
            d.AppliedK1[lc12(c, k)] = applied[k - 1];
        }
    }
    // Covers the model's whole range of combinations, including any beyond the n that the record
    // stores.
    for (int c = intlcFirst; c <= intlcLast; ++c)
        d.UserDefinedApplyLoadsToOtherMembers[c] = true;
}

// Copies the stored reactions and axial loads. They are carried over as data; mapRecord still
// marks both axes as not calculated.
void mapReactions(int version, const Record& record, D& d)
{
    const int n = combinations(version);
    const struct {
        const char* name;
        TReactArray* target;
    } arrays[] = {{"XActualReacts", &d.GravityActualReacts},
                  {"YActualReacts", &d.LateralActualReacts},
                  {"XElasticReacts", &d.GravityElasticReacts},
                  {"YElasticReacts", &d.LateralElasticReacts}};
    for (const auto& array : arrays) {
        const int start = at(MemberFields, array.name, version);
        for (int g = 1; g <= 6; ++g)
            for (int c = 1; c <= n; ++c)
                (*array.target)[g][c] = record.f64(start + 8 * (n * (g - 1) + c - 1));
    }
    const int actual = at(MemberFields, "ActualAxialLoad", version);
    const int elastic = at(MemberFields, "ElasticAxialLoad", version);
    for (int c = 1; c <= n; ++c) {
        d.ActualAxialLoad[c] = record.f64(actual + 8 * (c - 1));
        d.ElasticAxialLoad[c] = record.f64(elastic + 8 * (c - 1));
    }
}

// Maps the two load lists with one local function, since they differ in row names and targets
// alone. Every stored slot is mapped, including those above the member's count, so the count
// decides which of them are loads.
void mapLoads(int version, const Record& record, D& d)
{
    const int perAxis = loadsPerAxis(version);
    const int size = LoadSize[static_cast<std::size_t>(version - 1)];
    const auto axis = [&](const char* array, const char* count, TLoadArray& loads, qint32& number) {
        const int start = at(MemberFields, array, version);
        for (int i = 1; i <= perAxis; ++i) {
            // Declared inside the loop so that each slot starts from an empty record.
            TOldBeamLoads old;
            OldRecord::applyFields(LoadFields, version, record.part(start + (i - 1) * size, size), old);
            loads[i] = mapLoad(old);
        }
        // a count above the old list's size would make the readers of the
        // member take slots that were never loads
        number = qBound(0, record.i32(at(MemberFields, count, version)), perAxis);
    };
    axis("XLoadArray", "NumberOfLoadsX", d.LoadData.XLoadArray, d.LoadData.NumberOfLoadsX);
    axis("YLoadArray", "NumberOfLoadsY", d.LoadData.YLoadArray, d.LoadData.NumberOfLoadsY);
}

// The timber and steel blocks overlap in the record, so d.mat decides which table may read them.
// For any other material neither record is filled.
void mapMaterial(int version, const Record& record, D& d)
{
    if (d.mat == u'T') {
        const int start = at(MemberFields, "TimberRecord", version);
        // The timber block grew with the versions, so its length comes from the table: the last
        // field ends at 396 + 2 = 398 in version 1 and at 468 + 31 = 499 in version 4. Taking the
        // part also checks that the whole block lies inside the record.
        const int size = OldRecord::extentOf(TOldTimberRecord, version);
        OldRecord::applyFields(TOldTimberRecord, version, record.part(start, size), d);
    } else if (d.mat == u'S') {
        // The steel block has one size in all versions; just its start moves. Offsets below count
        // from that start, not from the member record.
        const Record steel = record.part(at(MemberFields, "SteelRecord", version), SteelSize);
        OldRecord::applyFields(TOldSteelRecord, version, steel, d.SteelRecord);
        const int sections = OldRecord::offsetOf(TOldSteelRecord, "AdditionalSect", version);
        // Six rows of four integers, 16 bytes to a row: row 2, column 3 is at 120 + 4 * (4 + 2) =
        // 144 of the steel block.
        for (int r = 1; r <= 6; ++r)
            for (int j = 1; j <= 4; ++j)
                d.SteelRecord.AdditionalSect[r][j] = steel.i32(sections + 4 * (4 * (r - 1) + j - 1));
        const int steelSects = OldRecord::offsetOf(TOldSteelRecord, "AdditionalSteelSect", version);
        for (int k = 1; k <= 4; ++k)
            OldRecord::applyFields(OldSteelSect, version,
                                   steel.part(steelSects + (k - 1) * SteelSectSize, SteelSectSize),
                                   d.SteelRecord.AdditionalSteelSect[k]);
    }
}

} // namespace

// The header's names for the private arrays above. The helpers, mapRecord and other users of the
// header all read the layout through these spans, so a change to a row reaches them all.
const std::span<const Field<TBeamDetails>> MemberFields = memberFields;
const std::span<const Field<TRestraintData>> TOldRestraintData = restraintFields;
const std::span<const Field<OldVariableRecord>> VariableFields = variableFields;
const std::span<const Field<TOldLoadVariableRecord>> LoadVariableFields = loadVariableFields;
const std::span<const Field<TOldBeamLoads>> LoadFields = loadFields;
const std::span<const Field<TBeamDetails>> TOldTimberRecord = timberFields;
const std::span<const Field<TSteelRecord>> TOldSteelRecord = steelFields;
const std::span<const Field<SteelSect>> OldSteelSect = steelSectFields;

// Converts one load and leaves the fields it does not set at their defaults. Unlike the oldest
// form, the UDL choice and the user's UDL text have fields of their own, so nothing has to be
// split out of the load type.
TBeamLoads mapLoad(const TOldBeamLoads& old)
{
    TBeamLoads load;
    // Case "H", in either letter case, turns into "A" with LR_Calculate off, as in the oldest
    // form.
    if (old.LR_LCase.compare(QLatin1String("H"), Qt::CaseInsensitive) == 0) {
        load.LR_LCase = QStringLiteral("A");
        load.LR_Calculate = false;
    } else {
        // The cuts to 2, 1 and 15 characters change nothing for texts read with loadFields, whose
        // capacities are 1, 1 and 10; they limit longer texts that a caller passes in itself.
        load.LR_LCase = old.LR_LCase.left(2);
        load.LR_Calculate = true;
    }
    load.LR_LType = old.LR_LType.left(1);
    load.LR_UDLVarible = old.LR_UDLVarible.left(15);
    load.LR_UserUDL = old.LR_UserUDL;
    load.LR_Magnitude = old.LR_Magnitude;
    load.LR_Locs = old.LR_Locs;
    return load;
}

// Maps one whole record into d, which should arrive cleared, as some fields are not written for
// every version. The version must be 1 to 6, because version - 1 indexes the offset columns
// without a check. A record too short for a field raises RangeError.
void mapRecord(int version, QByteArrayView bytes, TBeamDetails& d)
{
    const Record record(bytes);
    // This comes first because it sets d.mat, which mapCombinations and mapMaterial test. The
    // second note row appends to the first, so their order in the table counts as well.
    OldRecord::applyFields(MemberFields, version, record, d);
    d.G13Equations.clear();
    OldRecord::applyFields(TOldRestraintData, version,
                           record.part(at(MemberFields, "RestraintsXAxis", version), RestraintSize), d.RestraintsXAxis);
    OldRecord::applyFields(TOldRestraintData, version,
                           record.part(at(MemberFields, "RestraintsYAxis", version), RestraintSize), d.RestraintsYAxis);
    mapVariables(version, record, d);
    mapCombinations(version, record, d);
    mapReactions(version, record, d);
    mapLoads(version, record, d);
    // The flag is stored from version 4 on; the older versions get a fixed value in its place.
    if (version <= 3)
        d.UseKelvraDLDLoadStructure = false;
    // Version 6 stores the CPT1 and CPT2 pairs and has no rows for CPT3 and CPT4, so these are set
    // to zero here.
    if (version == 6)
        d.CPT3Cyc = d.CPT3NonCyc = d.CPT4Cyc = d.CPT4NonCyc = 0.0;
    mapMaterial(version, record, d);
    // The reactions copied above stay in d, but the member is marked as not calculated on both
    // axes.
    d.CalculatedOkXAxis = false;
    d.CalculatedOkYAxis = false;
    d.CalculationQuerry = true;
    // versions 5 and 6 have five load variables: the fifth keeps its code
    MemberFileConversion::InitData(combinations(version), loadsPerAxis(version), 4, version >= 5 ? 5 : 4, d);
}

// Converts a file as one of the given version and falls back on the oldest form. False means that
// no conversion took place; a file whose length fits neither form raises DamagedMemberFile before
// anything is converted.
bool updateRecordVersion(int version, const QString& Path, const QString& JobName)
{
    MemberFileConversion::TRecordFormat format;
    format.recordSize = RecordSize[static_cast<std::size_t>(version - 1)];
    // Members start at the first record here, while the oldest form has them from record 5 on.
    format.firstMember = 0;
    // The version is captured by value, so the function does not depend on this call's parameter.
    format.map = [version](QByteArrayView record, TBeamDetails& details) { mapRecord(version, record, details); };
    // A file that is no whole number of this version's records may be of the
    // oldest form; when it is no whole number of those either, it is damaged.
    const qint64 size = QFileInfo(MemberFileConversion::memberFileName(Path, JobName)).size();
    // Both remainders must be non-zero to raise the exception. A length of 0 passes, as does a
    // length that fits just one of the two sizes; which form the file really has is settled by the
    // conversion below.
    if (size % format.recordSize != 0 && size % OldestMemberFiles::RecordSize != 0)
        throw KelvraCompConvertDataFile::DamagedMemberFile(
            QObject::tr("its %1 bytes are no whole number of the %2-byte records of version %3, nor of the "
                        "%4-byte records of the oldest form")
                .arg(size)
                .arg(format.recordSize)
                .arg(version)
                .arg(OldestMemberFiles::RecordSize));
    switch (MemberFileConversion::convertRecordFile(Path, JobName, format)) {
    case MemberFileConversion::RecordFileResult::Converted:
        return true;
    // The file could not be counted as records of this version, so it is tried as the oldest form.
    // UpdateWin311 tests the length again for its own records, and can therefore raise
    // DamagedMemberFile for a file that fitted this version's size.
    case MemberFileConversion::RecordFileResult::CountFailed:
        return OldestMemberFiles::UpdateWin311(Path, JobName);
    // A failure after the records were counted is final: the oldest form is not tried, and the
    // caller gets false.
    case MemberFileConversion::RecordFileResult::Failed:
        break;
    }
    return false;
}

// These wrappers fix the version, so that each converter takes just the path and job name, the
// same parameters as UpdateWin311.
bool UpDateVersion1(const QString& Path, const QString& JobName) { return updateRecordVersion(1, Path, JobName); }
bool UpDateVersion2(const QString& Path, const QString& JobName) { return updateRecordVersion(2, Path, JobName); }
bool UpDateVersion3(const QString& Path, const QString& JobName) { return updateRecordVersion(3, Path, JobName); }
bool UpDateVersion4(const QString& Path, const QString& JobName) { return updateRecordVersion(4, Path, JobName); }
bool UpDateVersion5(const QString& Path, const QString& JobName) { return updateRecordVersion(5, Path, JobName); }
bool UpDateVersion6(const QString& Path, const QString& JobName) { return updateRecordVersion(6, Path, JobName); }

} // namespace RecordFileVersions
