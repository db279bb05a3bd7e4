/*
 * Reads the member marks of file versions 27 to 31 from a value stream into one common holder,
 * then carries the holder over into the current TBeamDetails. A single table gives the stream
 * order, with the versions and conditions under which a row is present. ReadMark walks that table,
 * and since a row's condition looks at holder values read by earlier rows, the row order is part
 * of the logic. MapMark fills the current record, limited by a small set of rules per version
 * whose counts have to agree with the counts in the table. The UpDateVersion functions join the
 * two steps in a callback handed to convertValueStream.
 */
#include "engine/convert/MarkLayoutVersions.h"

#include "core/files/TKXReadError.h"

#include <QtGlobal>

#include <stdexcept>

namespace MarkLayoutVersions {

using KELVRAcompconstants::lc12;
using KELVRAcompconstants::rectMult;

namespace {

//   combinations, frame-load strings, purlin bridging, maxima, treatment
constexpr TVersionRules versionRules[] = {
    /* 27 */ {8, 8, false, false, false},
    /* 28 */ {8, 8, true, true, false},
    /* 29 */ {10, 10, true, true, false},
    /* 30 */ {15, 15, true, true, false},
    /* 31 */ {15, 15, true, true, true},
};

using H = TOldBeamDetails;
// Makes a captureless lambda, which converts to a plain function pointer, so the table can be
// constexpr and still point into any holder, nested records included. The void* drops the field's
// type and the compiler can no longer check it: a row's kind must name the type its field really
// has, or the casts in readStep read the wrong memory.
#define FIELD(f) [](H& h) -> void* { return &h.f; }

// The mark of version 31 in stream order; the rows a version lacks end
// before it or start after it. Columns: name, kind, holder field,
// characters kept, values, first and last version, the holder value the
// row depends on. A mark whose mat is neither "T" nor "S" ends after mat.
constexpr TStep markSequence[] = {
    // 1: identity
    {"BM_Mark", Kind::String, FIELD(BM_Mark), 15},
    {"LD_Mark", Kind::String, FIELD(LD_Mark), 15},
    {"Description", Kind::String, FIELD(Description)},
    {"Note", Kind::String, FIELD(Note)},
    {"MemberTypeMark", Kind::String, FIELD(MemberTypeMark), 2},
    {"BM_lengthXAxis", Kind::String, FIELD(BM_lengthXAxis)},
    {"BM_lengthYAxis", Kind::String, FIELD(BM_lengthYAxis)},
    // 2
    {"UseKelvraDLDLoadStructure", Kind::Boolean, FIELD(UseKelvraDLDLoadStructure)},
    {"ImportFrame", Kind::Boolean, FIELD(ImportFrame)},
    // 3: a member taken from a frame analysis
    {"FrameSourceFile", Kind::String, FIELD(FrameSourceFile), 0, 1, 27, 31, When::Frame},
    {"FrameSourceFileType", Kind::Integer, FIELD(FrameSourceFileType), 0, 1, 27, 31, When::Frame},
    {"FrameElementsToDesign", Kind::String, FIELD(FrameElementsToDesign), 0, 1, 27, 31, When::Frame},
    {"FrameElementsStressValues", Kind::String, FIELD(FrameElementsStressValues), 0, 1, 27, 31, When::Frame},
    {"FrameCriticalElements", Kind::String, FIELD(FrameCriticalElements), 0, 1, 27, 31, When::Frame},
    {"FrameCreepFactor", Kind::Float, FIELD(FrameCreepFactor), 0, 1, 27, 31, When::Frame},
    {"FrameLabel", Kind::String, FIELD(FrameLabel), 0, 1, 27, 31, When::Frame},
    {"FrameDescription", Kind::String, FIELD(FrameDescription), 0, 1, 27, 31, When::Frame},
    {"ShowVertDeflection", Kind::Boolean, FIELD(ShowVertDeflection), 0, 1, 27, 31, When::Frame},
    {"ShowHorzDeflection", Kind::Boolean, FIELD(ShowHorzDeflection), 0, 1, 27, 31, When::Frame},
    {"ShowNodeActions", Kind::Boolean, FIELD(ShowNodeActions), 0, 1, 27, 31, When::Frame},
    {"ShowAxialAtNode", Kind::Boolean, FIELD(ShowAxialAtNode), 0, 1, 27, 31, When::Frame},
    {"ShowShearAtNode", Kind::Boolean, FIELD(ShowShearAtNode), 0, 1, 27, 31, When::Frame},
    {"ShowMomentAtNode", Kind::Boolean, FIELD(ShowMomentAtNode), 0, 1, 27, 31, When::Frame},
    {"FrameLoads", Kind::Strings, FIELD(FrameLoads), 0, 8, 27, 28, When::Frame},
    {"FrameLoads", Kind::Strings, FIELD(FrameLoads), 0, 10, 29, 29, When::Frame},
    {"FrameLoads", Kind::Strings, FIELD(FrameLoads), 0, 15, 30, 31, When::Frame},
    // 4: in its place, any other member's own values
    {"Spacing", Kind::Integer, FIELD(Spacing), 0, 1, 27, 31, When::NoFrame},
    {"Pitch", Kind::Float, FIELD(Pitch), 0, 1, 27, 31, When::NoFrame},
    {"WSP", Kind::Float, FIELD(WSP), 0, 1, 27, 31, When::NoFrame},
    {"WSU", Kind::Float, FIELD(WSU), 0, 1, 27, 31, When::NoFrame},
    {"WSS", Kind::Float, FIELD(WSS), 0, 1, 27, 31, When::NoFrame},
    {"Cyclonic", Kind::Boolean, FIELD(Cyclonic), 0, 1, 27, 31, When::NoFrame},
    {"CPT1Cyc", Kind::Float, FIELD(CPT1Cyc), 0, 1, 27, 31, When::NoFrame},
    {"CPT1NonCyc", Kind::Float, FIELD(CPT1NonCyc), 0, 1, 27, 31, When::NoFrame},
    {"CPT2Cyc", Kind::Float, FIELD(CPT2Cyc), 0, 1, 27, 31, When::NoFrame},
    {"CPT2NonCyc", Kind::Float, FIELD(CPT2NonCyc), 0, 1, 27, 31, When::NoFrame},
    {"CPT3Cyc", Kind::Float, FIELD(CPT3Cyc), 0, 1, 27, 31, When::NoFrame},
    {"CPT3NonCyc", Kind::Float, FIELD(CPT3NonCyc), 0, 1, 27, 31, When::NoFrame},
    {"CPT4Cyc", Kind::Float, FIELD(CPT4Cyc), 0, 1, 27, 31, When::NoFrame},
    {"CPT4NonCyc", Kind::Float, FIELD(CPT4NonCyc), 0, 1, 27, 31, When::NoFrame},
    {"VariableArray", Kind::Variables, FIELD(VariableArray), 0, 1, 27, 31, When::NoFrame},
    {"LoadVariableArray", Kind::LoadVariables, FIELD(LoadVariableArray), 0, 1, 27, 31, When::NoFrame},
    {"LoadData.DefaultUdl1", Kind::String, FIELD(DefaultUdl1), 0, 1, 27, 31, When::NoFrameNoLoadStructure},
    {"LoadData.DefaultUdl2", Kind::String, FIELD(DefaultUdl2), 0, 1, 27, 31, When::NoFrameNoLoadStructure},
    {"XLoadArray", Kind::LoadList, FIELD(XLoads), 0, 1, 27, 31, When::NoFrameNoLoadStructure},
    {"YLoadArray", Kind::LoadList, FIELD(YLoads), 0, 1, 27, 31, When::NoFrameNoLoadStructure},
    {"LoadData.AnalyseLoadsOnly", Kind::Boolean, FIELD(AnalyseLoadsOnly), 0, 1, 27, 31, When::NoFrameNoLoadStructure},
    {"Spare CriticalStud StudStressCriticalFactors", Kind::StudStresses, FIELD(StudStressCriticalFactors), 0, 1, 27,
     31, When::NoFrame},
    // 5
    {"G13Equations", Kind::String, FIELD(G13Equations)},
    {"NumElementstoformGrid", Kind::Integer, FIELD(NumElementstoformGrid)},
    // 6: values after the discrete flag (when it is true)
    {"RestraintsXAxis", Kind::Restraint, FIELD(RestraintsXAxis), 0, 13, 27, 27},
    {"RestraintsXAxis", Kind::Restraint, FIELD(RestraintsXAxis), 0, 22, 28, 31},
    {"RestraintsYAxis", Kind::Restraint, FIELD(RestraintsYAxis), 0, 13, 27, 27},
    {"RestraintsYAxis", Kind::Restraint, FIELD(RestraintsYAxis), 0, 22, 28, 31},
    // 7: the load combinations
    {"combinations", Kind::CombinationRecords, FIELD(UserDefinedLoadModFactors), 0, 8, 27, 28},
    {"combinations", Kind::CombinationRecords, FIELD(UserDefinedLoadModFactors), 0, 10, 29, 29},
    {"combinations", Kind::CombinationRecords, FIELD(UserDefinedLoadModFactors), 0, 15, 30, 31},
    // 8
    {"PrintToSched", Kind::Boolean, FIELD(PrintToSched)},
    {"PrintToComps", Kind::Boolean, FIELD(PrintToComps)},
    {"XSectPath", Kind::String, FIELD(XSectPath)},
    {"XSectFName", Kind::String, FIELD(XSectFName)},
    {"Bearing", Kind::String, FIELD(Bearing)},
    {"BitMap", Kind::String, FIELD(BitMap)},
    {"MemberLocation", Kind::Integer16, FIELD(MemberLocation)},
    {"ApplyAditionalPointLoad", Kind::Boolean, FIELD(ApplyAditionalPointLoad)},
    {"CalculatedOkXAxis", Kind::Boolean, FIELD(CalculatedOkXAxis)},
    {"CalculatedOkYAxis", Kind::Boolean, FIELD(CalculatedOkYAxis)},
    {"CalculationQuerry", Kind::Boolean, FIELD(CalculationQuerry)},
    {"DateMarkAdded", Kind::DateTime, FIELD(DateMarkAdded)},
    {"DateMarkLastEdited", Kind::DateTime, FIELD(DateMarkLastEdited)},
    {"MarkDeisgnMethod", Kind::Integer16, FIELD(MarkDeisgnMethod)},
    {"Lumora_Timber_List_File", Kind::String, FIELD(Lumora_Timber_List_File)},
    {"DisplayOnScheduleNumber", Kind::String, FIELD(DisplayOnScheduleNumber)},
    {"MemberRotation", Kind::Float, FIELD(MemberRotation)},
    {"MarkDeleted", Kind::Boolean, FIELD(MarkDeleted)},
    {"topRestraintMark", Kind::String, FIELD(topRestraintMark), 15},
    {"bottomRestraintMark", Kind::String, FIELD(bottomRestraintMark), 15},
    {"topRestraintSource", Kind::Char, FIELD(topRestraintSource)},
    {"bottomRestraintSource", Kind::Char, FIELD(bottomRestraintSource)},
    {"SpacingY", Kind::Integer, FIELD(SpacingY)},
    {"IsColumn", Kind::Boolean, FIELD(IsColumn)},
    {"SpareString1", Kind::String, FIELD(SpareString1)},
    {"SpareString2", Kind::String, FIELD(SpareString2)},
    {"Show_f_F_inSchedule", Kind::Boolean, FIELD(Show_f_F_inSchedule)},
    {"SpareBool2", Kind::Boolean, FIELD(SpareBool2)},
    {"Maxf_F", Kind::Float, FIELD(Maxf_F), 0, 1, 28, 31},
    {"Maxf_FFrom", Kind::String, FIELD(Maxf_FFrom), 0, 1, 28, 31},
    {"MaxDynamics", Kind::Float, FIELD(MaxDynamics), 0, 1, 28, 31},
    {"MaxDeflection", Kind::Float, FIELD(MaxDeflection), 0, 1, 28, 31},
    {"MaxDeflectionFrom", Kind::String, FIELD(MaxDeflectionFrom), 0, 1, 28, 31},
    // 9
    {"mat", Kind::Char, FIELD(mat)},
    // 10: the timber record
    {"Depth", Kind::Integer, FIELD(TimberRecord.Depth), 0, 1, 27, 31, When::Timber},
    {"Width", Kind::Integer, FIELD(TimberRecord.Width), 0, 1, 27, 31, When::Timber},
    {"NumberOf", Kind::Integer, FIELD(TimberRecord.NumberOf), 0, 1, 27, 31, When::Timber},
    {"Grade", Kind::String, FIELD(TimberRecord.Grade), 0, 1, 27, 31, When::Timber},
    {"Timber", Kind::String, FIELD(TimberRecord.Timber), 0, 1, 27, 31, When::Timber},
    {"CrossDepth", Kind::Integer, FIELD(TimberRecord.CrossDepth), 0, 1, 27, 31, When::Timber},
    {"CrossWidth", Kind::Integer, FIELD(TimberRecord.CrossWidth), 0, 1, 27, 31, When::Timber},
    {"CrossSpacing", Kind::Integer, FIELD(TimberRecord.CrossSpacing), 0, 1, 27, 31, When::Timber},
    {"CrossLocation", Kind::Integer, FIELD(TimberRecord.CrossLocation), 0, 1, 27, 31, When::Timber},
    {"CrossGrade", Kind::String, FIELD(TimberRecord.CrossGrade), 0, 1, 27, 31, When::Timber},
    {"CheckDynamics", Kind::Boolean, FIELD(TimberRecord.CheckDynamics), 0, 1, 27, 31, When::Timber},
    {"ConnectionName", Kind::String, FIELD(TimberRecord.ConnectionName), 0, 1, 27, 31, When::Timber},
    {"EMC", Kind::Integer, FIELD(TimberRecord.EMC), 0, 1, 27, 31, When::Timber},
    {"StructuralApplication", Kind::Integer, FIELD(TimberRecord.StructuralApplication), 0, 1, 27, 31, When::Timber},
    {"DuctHole", Kind::String, FIELD(TimberRecord.DuctHole), 0, 1, 27, 31, When::Timber},
    {"RoundHole", Kind::String, FIELD(TimberRecord.RoundHole), 0, 1, 27, 31, When::Timber},
    {"SquareHole", Kind::String, FIELD(TimberRecord.SquareHole), 0, 1, 27, 31, When::Timber},
    {"PoleShaved", Kind::Boolean, FIELD(TimberRecord.PoleShaved), 0, 1, 27, 31, When::Timber},
    {"numCant", Kind::Integer16, FIELD(TimberRecord.numCant), 0, 1, 27, 31, When::Timber},
    {"NotchDepth", Kind::Float, FIELD(TimberRecord.NotchDepth), 0, 1, 27, 31, When::Timber},
    {"NotchLength", Kind::Integer, FIELD(TimberRecord.NotchLength), 0, 1, 27, 31, When::Timber},
    {"NotchLocation", Kind::String, FIELD(TimberRecord.NotchLocation), 0, 1, 27, 31, When::Timber},
    {"SupportingMemberGrade", Kind::String, FIELD(TimberRecord.SupportingMemberGrade), 0, 1, 27, 31, When::Timber},
    {"FaciaDepth", Kind::String, FIELD(TimberRecord.FaciaDepth), 0, 1, 27, 31, When::Timber},
    {"FaciaWidth", Kind::String, FIELD(TimberRecord.FaciaWidth), 0, 1, 27, 31, When::Timber},
    {"FaciaGrade", Kind::String, FIELD(TimberRecord.FaciaGrade), 0, 1, 27, 31, When::Timber},
    {"Treated", Kind::Boolean, FIELD(TimberRecord.Treated), 0, 1, 31, 31, When::Timber},
    {"TreatementClass", Kind::Integer, FIELD(TimberRecord.TreatementClass), 0, 1, 31, 31, When::Timber},
    // 11: the steel record
    {"SectionName", Kind::String, FIELD(SteelRecord.SectionName), 0, 1, 27, 31, When::Steel},
    {"SectSize", Kind::String, FIELD(SteelRecord.SectSize), 0, 1, 27, 31, When::Steel},
    {"SectGrade", Kind::String, FIELD(SteelRecord.SectGrade), 0, 1, 27, 31, When::Steel},
    {"NumberOf", Kind::Integer, FIELD(SteelRecord.NumberOf), 0, 1, 27, 31, When::Steel},
    {"AdditionalSect", Kind::AdditionalSections, FIELD(SteelRecord.AdditionalSect), 0, 1, 27, 31, When::Steel},
    {"AdditionalSteelSect", Kind::SteelSections, FIELD(SteelRecord.AdditionalSteelSect), 0, 1, 27, 31, When::Steel},
    {"WebStiffners", Kind::Integers, FIELD(SteelRecord.WebStiffners), 0, 20, 27, 31, When::Steel},
    {"AlwaysUseWebStiffners", Kind::Boolean, FIELD(SteelRecord.AlwaysUseWebStiffners), 0, 1, 27, 31, When::Steel},
    {"WebDepth", Kind::Integer, FIELD(SteelRecord.WebDepth), 0, 1, 27, 31, When::Steel},
    {"WebThick", Kind::Integer, FIELD(SteelRecord.WebThick), 0, 1, 27, 31, When::Steel},
    {"InternalWebStiffners", Kind::String, FIELD(SteelRecord.InternalWebStiffners), 0, 1, 27, 31, When::Steel},
    {"OverRideKt .. SpareOverRide10", Kind::Floats, FIELD(SteelRecord.OverRides), 0, 13, 27, 31, When::Steel},
};

#undef FIELD

// Decides from the version and from the values already in the holder whether a row is present in
// this mark. It must be asked just before the row is read, not for all rows up front:
// UseKelvraDLDLoadStructure, ImportFrame and mat are themselves read from the stream by earlier
// rows.
bool applies(const TStep& step, int version, const H& h)
{
    // Both ends are inclusive. Where the length changes between versions, a value has several rows
    // with ranges that do not overlap: for version 29 the FrameLoads row of 27 to 28 and the one
    // of 30 to 31 fail here, and only the row of 29 with its 10 strings is read. Overlapping
    // ranges would read the value twice and shift everything after it.
    if (version < step.from || version > step.to)
        return false;
    // The version test has passed; what remains is the dependence on the mark's own content.
    switch (step.when) {
    case When::Always:
        return true;
    case When::NoLoadStructure:
        return !h.UseKelvraDLDLoadStructure;
    case When::Timber:
        // mat is compared exactly, so a lower case "t" selects no material record. The same goes
        // for the steel rows.
        return h.mat == u'T';
    case When::Steel:
        return h.mat == u'S';
    case When::Frame:
        return h.ImportFrame;
    case When::NoFrame:
        return !h.ImportFrame;
    case When::NoFrameNoLoadStructure:
        // The loads are in the mark only when both flags are false: a frame member has the frame
        // rows instead, and a member with the load structure has no loads here.
        return !h.ImportFrame && !h.UseKelvraDLDLoadStructure;
    }
    // Reached only by a value outside the named cases; such a row counts as absent.
    return false;
}

// `tail` values after the discrete flag: 13 up to BottomAdditional, 22
// with the purlin bridging of version 28 on.
void readRestraint(TKXReader& r, TOldRestraint& x, int tail)
{
    // These seven values and the flag after them are in the stream for every restraint. A
    // restraint therefore takes 8 values when the flag is false, 21 in version 27 when it is true,
    // and 30 from version 28 on.
    x.Top = r.ReadString();
    x.Bottom = r.ReadString();
    x.XRestAxis = r.ReadString();
    x.YRestAxis = r.ReadString();
    x.G13X = r.ReadFloat();
    x.G13Y = r.ReadFloat();
    x.G13Bend = r.ReadFloat();
    x.SetRestraintatdescretelocations = r.ReadBoolean();
    // With the flag false the stream goes straight on to the next row, so nothing more may be
    // read. The remaining fields keep what the fresh holder gave them.
    if (!x.SetRestraintatdescretelocations)
        return;
    x.BottomResLocatetAtTopResOnly = r.ReadBoolean();
    // The order of this list is the stream order, not the order of use: four offsets, then end and
    // internal spacings, top before bottom. Swapping two pointers would still read cleanly but
    // exchange their values.
    for (qint32* v : {&x.TopLeftOffSet, &x.TopRightOffSet, &x.BottomLeftOffSet, &x.BottomRightOffSet,
                      &x.TopLeftEndSpacing, &x.TopRightEndSpacing, &x.TopInternalSpacing, &x.BottomLeftEndSpacing,
                      &x.BottomRightEndSpacing, &x.BottomInternalSpacing})
        *v = r.ReadInteger();
    x.TopAdditional = r.ReadString();
    x.BottomAdditional = r.ReadString();
    // Up to here one Boolean, ten integers and two strings were read after the flag, which makes
    // the 13. The rest is three Booleans and two bridging records of three values each: 9 more,
    // giving 22.
    if (tail <= 13)
        return;
    x.RetraintsAtPointsofCFSelect = r.ReadBoolean();
    x.TopUsingPurlinBridging = r.ReadBoolean();
    x.BottomUsingPurlinBridging = r.ReadBoolean();
    // The two records are stored one after the other, the top one complete before the bottom one
    // begins.
    for (TPurlinBridgingRecord* b : {&x.TopPurlinBridgingRecord, &x.BottomPurlinBridgingRecord}) {
        b->NumberOfBridging = r.ReadInteger();
        b->SpansAreLapped = r.ReadBoolean();
        b->BridgingDetailsTo = r.ReadString();
    }
}

// Combinations 1 to nc; subgroup 7.8 (the reactions data) only without
// the load-data structure.
void readCombinations(TKXReader& r, H& h, int nc)
{
    // Indices count from 1 here, as in the current record, so MapMark can copy with the same
    // subscripts. Each pass reads 69 values, and 44 more when the reactions data is present, 113
    // in all; eight combinations then make 904 values. nc comes from the table row and has to
    // equal the combinations entry of versionRules for that version.
    for (int c = 1; c <= nc; ++c) {
        for (int a = 1; a <= 3; ++a) {
            // User-defined and applied factors alternate by pairs within each a, so the two arrays
            // cannot be read by separate loops.
            h.UserDefinedLoadModFactors[a][c][1] = r.ReadFloat();
            h.UserDefinedLoadModFactors[a][c][2] = r.ReadFloat();
            h.AppliedLoadModFactors[a][c][1] = r.ReadFloat();
            h.AppliedLoadModFactors[a][c][2] = r.ReadFloat();
        }
        h.UserDefinedLoadCombHeading[c] = r.ReadString();
        h.AppliedLoadCombHeading[c] = r.ReadString();
        for (int b = 1; b <= 2; ++b) {
            // K1 alternates between the user-defined and the applied value for each b. The
            // deflection values further down do not: there both user-defined ones come before both
            // applied ones.
            h.UserDefinedK1[lc12(c, b)] = r.ReadFloat();
            h.AppliedK1[lc12(c, b)] = r.ReadFloat();
        }
        h.UserDefinedModifyLCombByPitch[c] = r.ReadBoolean();
        h.ActualAxialLoad[c] = r.ReadFloat();
        h.ElasticAxialLoad[c] = r.ReadFloat();
        // Four values for each of the ten places g, 40 in all; g is the outer index of the arrays
        // and c the inner one, although c is the outer loop.
        for (int g = 1; g <= 10; ++g) {
            h.GravityActualReacts[g][c] = r.ReadFloat();
            h.LateralActualReacts[g][c] = r.ReadFloat();
            h.GravityElasticReacts[g][c] = r.ReadFloat();
            h.LateralElasticReacts[g][c] = r.ReadFloat();
        }
        h.UserDefinedDeflectionArray[lc12(c, 1)] = r.ReadFloat();
        h.UserDefinedDeflectionArray[lc12(c, 2)] = r.ReadFloat();
        h.AppliedDeflectionArray[lc12(c, 1)] = r.ReadFloat();
        h.AppliedDeflectionArray[lc12(c, 2)] = r.ReadFloat();
        h.UserDefinedCantDeflectionLimit[c] = r.ReadFloat();
        h.UserDefinedApplyLoadsToOtherMembers[c] = r.ReadBoolean();
        h.AppliedCantDeflectionLimit[c] = r.ReadFloat();
        h.AppliedApplyLoadsToOtherMembers[c] = r.ReadBoolean();
        // The flag was read in group 2 of the table, long before this point. With it set, the
        // stream continues directly with the next combination, and the Reactions arrays keep the
        // holder's starting values.
        if (h.UseKelvraDLDLoadStructure)
            continue;
        for (int a = 1; a <= 3; ++a) {
            h.ReactionsLoadModFactors[a][c][1] = r.ReadFloat();
            h.ReactionsLoadModFactors[a][c][2] = r.ReadFloat();
        }
        h.ReactionsLoadCombHeading[c] = r.ReadString();
        h.ReactionsK1[lc12(c, 1)] = r.ReadFloat();
        h.ReactionsK1[lc12(c, 2)] = r.ReadFloat();
        h.ReactionsModifyLCombByPitch[c] = r.ReadBoolean();
        h.ReactionsDeflectionArray[lc12(c, 1)] = r.ReadFloat();
        h.ReactionsDeflectionArray[lc12(c, 2)] = r.ReadFloat();
        h.ReactionsCantDeflectionLimit[c] = r.ReadFloat();
        h.ReactionsApplyLoadsToOtherMembers[c] = r.ReadBoolean();
        // Fifteen pairs, X axis before Y axis. rectMult turns m, c and the axis into the place in
        // the array; MapMark uses the same call, so both sides agree on the place.
        for (int m = 1; m <= 15; ++m) {
            h.ReactionMultiplier[rectMult(m, c, LA_Xaxis_)] = r.ReadFloat();
            h.ReactionMultiplier[rectMult(m, c, LA_Yaxis_)] = r.ReadFloat();
        }
    }
}

// Reads one row into its field. Simple kinds are left to ReadPlainValue; the kinds made up of
// several values are taken apart here. Each branch has to consume exactly what the stream holds
// for the row, as the stream position is all that ties later rows to their values.
void readStep(const TStep& step, TKXReader& r, H& h)
{
    void* field = step.field(h);
    // A true result means the kind was plain and its value is read. On false the switch below
    // takes over, with the stream expected to be still at the start of the row.
    if (StreamFileVersions::ReadPlainValue(step.kind, step.count, step.keep, r, field))
        return;
    switch (step.kind) {
    case Kind::Restraint:
        // For this kind the count is not a number of elements but the number of values after the
        // discrete flag, 13 or 22.
        readRestraint(r, *static_cast<TOldRestraint*>(field), step.count);
        return;
    case Kind::Variables: {
        auto* entries = static_cast<std::array<VariableRecord, MaxVariables>*>(field);
        // The entry is read in full before keep is looked at: one that is not to be stored still
        // has to be taken off the stream. The returned number goes into the holder because MapMark
        // uses it to tell the entries read from the blank ones.
        h.NumVariables = StreamFileVersions::ReadCounted(r, MaxVariables, [&](int i, bool keep) {
            VariableRecord v;
            v.Code = r.ReadVariable();
            v.Description = r.ReadString();
            v.value = r.ReadFloat();
            v.Units = r.ReadDimensionUnits();
            if (keep)
                (*entries)[static_cast<std::size_t>(i)] = v;
        });
        return;
    }
    case Kind::LoadVariables: {
        auto* entries = static_cast<std::array<TLoadVariableRecord, MaxVariables>*>(field);
        // Same shape as the variables above, but the units are of another type and are read with
        // ReadLoadUnits.
        h.NumLoadVariables = StreamFileVersions::ReadCounted(r, MaxVariables, [&](int i, bool keep) {
            TLoadVariableRecord v;
            v.Code = r.ReadVariable();
            v.Description = r.ReadString();
            v.value = r.ReadFloat();
            v.Units = r.ReadLoadUnits();
            if (keep)
                (*entries)[static_cast<std::size_t>(i)] = v;
        });
        return;
    }
    case Kind::LoadList:
        ReadLoadList(r, *static_cast<TOldLoadList*>(field));
        return;
    case Kind::AdditionalSections: {
        auto* sections = static_cast<std::array<std::array<qint32, MaxSections>, 6>*>(field);
        // The stream gives six integers for one section after another, while the array is laid out
        // by value first and section second. The third integer of the second section, for example,
        // goes to [2][1].
        StreamFileVersions::ReadCounted(r, MaxSections, [&](int s, bool keep) {
            for (std::size_t value = 0; value < 6; ++value) {
                const qint32 n = r.ReadInteger();
                if (keep)
                    (*sections)[value][static_cast<std::size_t>(s)] = n;
            }
        });
        return;
    }
    case Kind::SteelSections: {
        auto* sections = static_cast<std::array<SteelSect, MaxSections>*>(field);
        // The count is not kept in the holder; places beyond the sections read stay as the fresh
        // holder has them, and MapMark copies all MaxSections places.
        StreamFileVersions::ReadCounted(r, MaxSections, [&](int i, bool keep) {
            SteelSect s;
            s.SectionName = r.ReadString();
            s.SectSize = r.ReadString();
            s.SectGrade = r.ReadString();
            s.X = r.ReadInteger();
            s.Y = r.ReadInteger();
            s.Flip = r.ReadInteger();
            s.RotateXAxis = r.ReadInteger();
            if (keep)
                (*sections)[static_cast<std::size_t>(i)] = s;
        });
        return;
    }
    case Kind::CombinationRecords:
        readCombinations(r, h, step.count);
        return;
    case Kind::StudStresses: {
        // Spare is stored only to move past it. CriticalStud and the factor count follow, each a
        // plain integer.
        h.Spare = r.ReadBoolean();
        h.CriticalStud = r.ReadInteger();
        const qint32 n = r.ReadInteger();
        // A negative count would make the loop below run zero times, and the rows after this one
        // would then be read from a damaged stream without any sign. The exception stops the
        // reading at the place where the damage shows.
        if (n < 0)
            throw TKXReadError(QStringLiteral("stud stress count %1 is negative").arg(n));
        // nothing is reserved for the count: a count the stream cannot hold
        // ends at the stream's end
        for (qint32 i = 0; i < n; ++i)
            h.StudStressCriticalFactors.push_back(r.ReadFloat());
        // The factors were appended, not assigned, so the list must have been empty at the start;
        // the reset in ReadMark sees to that.
        return;
    }
    case Kind::CantPairs:
    default:
        // the plain kinds were read above
        break;
    }
    // A logic error and not a read error: it can only be reached when a table row names a kind
    // that neither ReadPlainValue nor this switch handles, whatever the data is. A new kind in the
    // table needs its branch above.
    throw std::logic_error("a kind the marks of versions 27 to 31 do not use");
}

// Copies a restraint field by field without looking at the version or the discrete flag. Fields
// the stream did not contain thus arrive with the holder's starting values and replace what the
// current record had.
void mapRestraint(const TOldRestraint& o, TRestraintData& d)
{
    d.Top = o.Top;
    d.Bottom = o.Bottom;
    d.XRestAxis = o.XRestAxis;
    d.YRestAxis = o.YRestAxis;
    d.G13X = o.G13X;
    d.G13Y = o.G13Y;
    d.G13Bend = o.G13Bend;
    d.SetRestraintatdescretelocations = o.SetRestraintatdescretelocations;
    d.BottomResLocatetAtTopResOnly = o.BottomResLocatetAtTopResOnly;
    d.TopLeftOffSet = o.TopLeftOffSet;
    d.TopRightOffSet = o.TopRightOffSet;
    d.BottomLeftOffSet = o.BottomLeftOffSet;
    d.BottomRightOffSet = o.BottomRightOffSet;
    d.TopLeftEndSpacing = o.TopLeftEndSpacing;
    d.TopRightEndSpacing = o.TopRightEndSpacing;
    d.TopInternalSpacing = o.TopInternalSpacing;
    d.BottomLeftEndSpacing = o.BottomLeftEndSpacing;
    d.BottomRightEndSpacing = o.BottomRightEndSpacing;
    d.BottomInternalSpacing = o.BottomInternalSpacing;
    d.TopAdditional = o.TopAdditional;
    d.BottomAdditional = o.BottomAdditional;
    // This and the four lines after it are read only from version 28 on and only with the discrete
    // flag set; otherwise they carry the starting values of TOldRestraint.
    d.RetraintsAtPointsofCFSelect = o.RetraintsAtPointsofCFSelect;
    d.TopUsingPurlinBridging = o.TopUsingPurlinBridging;
    d.BottomUsingPurlinBridging = o.BottomUsingPurlinBridging;
    d.TopPurlinBridgingRecord = o.TopPurlinBridgingRecord;
    d.BottomPurlinBridgingRecord = o.BottomPurlinBridgingRecord;
}

// The load rule: an old case "H" (either letter case) is a load of all
// cases that is not calculated; any other load keeps its case and is
// calculated, whatever flag the file stored. A place after the count is
// an empty, calculated load.
void mapLoads(const TOldLoadList& old, TLoadArray& loads)
{
    for (int i = 1; i <= MaxLoads; ++i) {
        TBeamLoads& d = loads[i];
        // Each place is cleared first, so nothing from an earlier content of the record survives.
        // LR_Calculate is then set explicitly, because a place without a load has to be marked as
        // calculated.
        d = TBeamLoads();
        d.LR_Calculate = true;
        // The current array counts from 1 and the old list from 0. With 3 loads read, places 1 to
        // 3 take Loads[0] to Loads[2], and places 4 to MaxLoads stay empty.
        if (i > old.Loads.size())
            continue;
        const TOldBeamLoads& o = old.Loads[i - 1];
        // Both the new case and the new flag follow from this one test. "h" becomes case "A" with
        // LR_Calculate false; "G" stays "G" with LR_Calculate true, even if the file had stored
        // false for it.
        const bool h = o.LR_LCase.compare(QLatin1String("H"), Qt::CaseInsensitive) == 0;
        d.LR_LCase = h ? QStringLiteral("A") : o.LR_LCase;
        d.LR_Calculate = !h;
        d.LR_LType = o.LR_LType;
        d.LR_UDLVarible = o.LR_UDLVarible;
        d.LR_UserUDL = o.LR_UserUDL;
        d.LR_Magnitude = o.LR_Magnitude;
        d.LR_Locs = o.LR_Locs;
        // carried beside them: the second axis's locations and the end
        // offsets; the spare flag is dropped
        d.LR_LocsY = o.LR_LocsY;
        d.LR_EndOffsets = o.LR_EndOffsets;
    }
}

} // namespace

// Gives the table to code outside the unnamed namespace. The span does not own the rows; it stays
// valid because the array exists for the whole run of the program.
const std::span<const TStep> MarkSequence = markSequence;

// Returns the row of limits for a version. It also serves as the range check for callers that
// ignore the result.
const TVersionRules& rulesOf(int version)
{
    // Without this test a version outside the range would index past the ends of the table.
    if (version < FirstVersion || version > LastVersion)
        throw std::out_of_range("not a member-file version of 27 to 31");
    // The rows must be in version order without gaps: version 30 takes the row at index 3, which
    // allows 15 combinations and 15 frame-load strings but no treatment.
    return versionRules[version - FirstVersion];
}

// Reads one axis's loads. The shared ReadLoads takes the part of a load common to several layouts;
// the four values that follow it in these versions are read by the callback and collected apart,
// then both parts are joined by position.
void ReadLoadList(TKXReader& reader, TOldLoadList& list)
{
    // Clears loads left from an earlier read, since the loop at the end appends.
    list = TOldLoadList();
    QList<TOldBeamLoads> tails;
    MemberFileConversion::TReadLoadsRules rules;
    rules.capacity = MaxLoads;
    rules.caseLength = 1;
    rules.udlLength = 15;
    rules.prefixMagnitude = true;
    rules.dropFirstBracket = true;
    // The callback captures tails by reference, which is sound because it is used only during the
    // ReadLoads call below, while tails is still alive.
    rules.readFurther = [&tails](TKXReader& r, int index) {
        TOldBeamLoads tail;
        tail.LR_LocsY = r.ReadString();
        tail.LR_Calculate = r.ReadBoolean();
        tail.LR_SpareBool = r.ReadBoolean();
        tail.LR_EndOffsets = r.ReadString();
        // The four values are read before this test, so a load beyond the capacity still leaves
        // the stream at the next load. With an index from 0, MaxLoads tails are kept.
        if (index < MaxLoads)
            tails.append(tail);
    };
    QList<MemberFileConversion::TOldStreamLoad> loads;
    // The count and the kept loads are separate results. MapMark takes the number of loads from
    // Count, while mapLoads goes by the length of the list.
    MemberFileConversion::ReadLoads(reader, rules, list.Count, loads);
    for (qsizetype i = 0; i < loads.size(); ++i) {
        // Starts from the tail and adds the six common fields. tails[i] and loads[i] belong to the
        // same load only as long as both lists keep the same loads, which is why the capacity
        // above and the test in the callback both use MaxLoads.
        TOldBeamLoads load = tails[i];
        const MemberFileConversion::TOldStreamLoad& six = loads[i];
        load.LR_LCase = six.LR_LCase;
        load.LR_LType = six.LR_LType;
        load.LR_UDLVarible = six.LR_UDLVarible;
        load.LR_UserUDL = six.LR_UserUDL;
        load.LR_Magnitude = six.LR_Magnitude;
        load.LR_Locs = six.LR_Locs;
        list.Loads.append(load);
    }
}

// Reads one mark by walking the table once. Whether a row applies is judged against the holder as
// filled up to that moment, so the test and the read have to stay interleaved as they are.
void ReadMark(int version, TKXReader& reader, TOldBeamDetails& holder)
{
    // Called for its exception only: an unknown version is refused before the holder is cleared or
    // anything is taken from the stream.
    rulesOf(version);
    // The same holder may be used for one mark after another. Without this reset, rows absent from
    // a mark would show the values of the mark before it, and the stud stress factors would pile
    // up.
    holder = TOldBeamDetails();
    for (const TStep& step : MarkSequence)
        if (applies(step, version, holder))
            readStep(step, reader, holder);
}

// Carries the holder into the current record. Three things can happen to a field: it is copied, it
// is copied with the holder's starting value because its row was absent, or it is left as the
// caller prepared it. The last holds for what the version's rules, the load structure flag or the
// material exclude, so the record should come in with a new member's values.
void MapMark(int version, const TOldBeamDetails& h, TBeamDetails& d)
{
    // Taken first, so a version out of range throws before the record is changed.
    const TVersionRules& rules = rulesOf(version);
    const bool own = !h.UseKelvraDLDLoadStructure;   // loads and reactions data in the mark

    d.BM_Mark = h.BM_Mark;
    d.LD_Mark = h.LD_Mark;
    d.Description = h.Description;
    d.Note = h.Note;
    d.MemberTypeMark = h.MemberTypeMark;
    d.BM_lengthXAxis = h.BM_lengthXAxis;
    d.BM_lengthYAxis = h.BM_lengthYAxis;
    d.UseKelvraDLDLoadStructure = h.UseKelvraDLDLoadStructure;

    // The frame fields and the member's own values below them are copied without a test on
    // ImportFrame. Only one of the two groups was in the stream; the other overwrites the record
    // with the holder's starting values.
    d.ImportFrame = h.ImportFrame;
    d.FrameSourceFile = h.FrameSourceFile;
    d.FrameSourceFileType = h.FrameSourceFileType;
    d.FrameElementsToDesign = h.FrameElementsToDesign;
    d.FrameElementsStressValues = h.FrameElementsStressValues;
    d.FrameCriticalElements = h.FrameCriticalElements;
    d.FrameCreepFactor = h.FrameCreepFactor;
    d.FrameLabel = h.FrameLabel;
    d.FrameDescription = h.FrameDescription;
    d.ShowVertDeflection = h.ShowVertDeflection;
    d.ShowHorzDeflection = h.ShowHorzDeflection;
    d.ShowNodeActions = h.ShowNodeActions;
    d.ShowAxialAtNode = h.ShowAxialAtNode;
    d.ShowShearAtNode = h.ShowShearAtNode;
    d.ShowMomentAtNode = h.ShowMomentAtNode;

    d.Spacing = h.Spacing;
    d.Pitch = h.Pitch;
    d.WSP = h.WSP;
    d.WSU = h.WSU;
    d.WSS = h.WSS;
    d.Cyclonic = h.Cyclonic;
    d.CPT1Cyc = h.CPT1Cyc;
    d.CPT1NonCyc = h.CPT1NonCyc;
    d.CPT2Cyc = h.CPT2Cyc;
    d.CPT2NonCyc = h.CPT2NonCyc;
    d.CPT3Cyc = h.CPT3Cyc;
    d.CPT3NonCyc = h.CPT3NonCyc;
    d.CPT4Cyc = h.CPT4Cyc;
    d.CPT4NonCyc = h.CPT4NonCyc;

    // The entries read go to the same entries. The others up to 8 are empty
    // entries, as a new member has them: a blank entry's code would be spn,
    // which the member file counts as a used variable. 9 to 18 stay as set.
    for (int k = 1; k <= MaxVariables; ++k) {
        const auto at = static_cast<std::size_t>(k - 1);
        // Every entry is written, so none keeps an earlier content. With NumVariables 3, entries 1
        // to 3 come from positions 0 to 2 of the holder and the rest become default records. The
        // load variables have a count of their own and can end at a different k.
        d.VariableArray.VarArray[k] = k <= h.NumVariables ? h.VariableArray[at] : VariableRecord();
        d.LoadVariableArray.VarArray[k] = k <= h.NumLoadVariables ? h.LoadVariableArray[at] : TLoadVariableRecord();
    }

    if (own) {
        // Only reached when the mark does not use the load structure; otherwise LoadData stays as
        // the caller set it. For a frame member the load rows were absent, so the holder's two
        // lists are empty and mapLoads writes nothing but empty, calculated places.
        TVeroziZadiData& loads = d.LoadData;
        loads.DefaultUdl1 = h.DefaultUdl1;
        loads.DefaultUdl2 = h.DefaultUdl2;
        loads.NumberOfLoadsX = h.XLoads.Count;
        loads.NumberOfLoadsY = h.YLoads.Count;
        loads.AnalyseLoadsOnly = h.AnalyseLoadsOnly;
        mapLoads(h.XLoads, loads.XLoadArray);
        mapLoads(h.YLoads, loads.YLoadArray);
    }
    // Spare is read and dropped
    d.CriticalStud = h.CriticalStud;
    d.StudStressCriticalFactors = h.StudStressCriticalFactors;

    d.G13Equations = h.G13Equations;
    d.NumElementstoformGrid = h.NumElementstoformGrid;
    mapRestraint(h.RestraintsXAxis, d.RestraintsXAxis);
    mapRestraint(h.RestraintsYAxis, d.RestraintsYAxis);

    // combinations 1 to NC; those above keep the new member's values
    for (int c = 1; c <= rules.combinations; ++c) {
        // The limit is 8, 10 or 15 by version. It must not exceed the number readCombinations was
        // given, or starting values of the holder would replace the new member's values in the
        // combinations above.
        for (int a = 1; a <= 3; ++a)
            for (int k = 1; k <= 2; ++k) {
                d.UserDefinedLoadModFactors[a][c][k] = h.UserDefinedLoadModFactors[a][c][k];
                d.AppliedLoadModFactors[a][c][k] = h.AppliedLoadModFactors[a][c][k];
            }
        d.UserDefinedLoadCombHeading[c] = h.UserDefinedLoadCombHeading[c];
        d.AppliedLoadCombHeading[c] = h.AppliedLoadCombHeading[c];
        for (int b = 1; b <= 2; ++b) {
            // lc12 is used on both sides, so each value lands in the place it was read into,
            // whatever way lc12 numbers the pairs.
            d.UserDefinedK1[lc12(c, b)] = h.UserDefinedK1[lc12(c, b)];
            d.AppliedK1[lc12(c, b)] = h.AppliedK1[lc12(c, b)];
            d.UserDefinedDeflectionArray[lc12(c, b)] = h.UserDefinedDeflectionArray[lc12(c, b)];
            d.AppliedDeflectionArray[lc12(c, b)] = h.AppliedDeflectionArray[lc12(c, b)];
        }
        d.UserDefinedModifyLCombByPitch[c] = h.UserDefinedModifyLCombByPitch[c];
        d.ActualAxialLoad[c] = h.ActualAxialLoad[c];
        d.ElasticAxialLoad[c] = h.ElasticAxialLoad[c];
        for (int g = 1; g <= 10; ++g) {
            d.GravityActualReacts[g][c] = h.GravityActualReacts[g][c];
            d.LateralActualReacts[g][c] = h.LateralActualReacts[g][c];
            d.GravityElasticReacts[g][c] = h.GravityElasticReacts[g][c];
            d.LateralElasticReacts[g][c] = h.LateralElasticReacts[g][c];
        }
        d.UserDefinedCantDeflectionLimit[c] = h.UserDefinedCantDeflectionLimit[c];
        d.UserDefinedApplyLoadsToOtherMembers[c] = h.UserDefinedApplyLoadsToOtherMembers[c];
        d.AppliedCantDeflectionLimit[c] = h.AppliedCantDeflectionLimit[c];
        d.AppliedApplyLoadsToOtherMembers[c] = h.AppliedApplyLoadsToOtherMembers[c];
        // The holder keeps these strings from index 0 while the record counts from 1. The loop
        // ends at the number of combinations, so a version with more frame-load strings than
        // combinations would need a loop of its own; in the present rules the two numbers are
        // equal.
        if (c <= rules.frameLoads)
            d.FrameLoads[c] = h.FrameLoads[static_cast<std::size_t>(c - 1)];
        // The reactions data has the same condition as in readCombinations. With the load
        // structure in use nothing was read for it, and the record keeps its own values.
        if (!own)
            continue;
        for (int a = 1; a <= 3; ++a)
            for (int k = 1; k <= 2; ++k)
                d.ReactionsLoadModFactors[a][c][k] = h.ReactionsLoadModFactors[a][c][k];
        d.ReactionsLoadCombHeading[c] = h.ReactionsLoadCombHeading[c];
        for (int b = 1; b <= 2; ++b) {
            d.ReactionsK1[lc12(c, b)] = h.ReactionsK1[lc12(c, b)];
            d.ReactionsDeflectionArray[lc12(c, b)] = h.ReactionsDeflectionArray[lc12(c, b)];
        }
        d.ReactionsModifyLCombByPitch[c] = h.ReactionsModifyLCombByPitch[c];
        d.ReactionsCantDeflectionLimit[c] = h.ReactionsCantDeflectionLimit[c];
        d.ReactionsApplyLoadsToOtherMembers[c] = h.ReactionsApplyLoadsToOtherMembers[c];
        for (int m = 1; m <= 15; ++m) {
            d.ReactionMultiplier[rectMult(m, c, LA_Xaxis_)] = h.ReactionMultiplier[rectMult(m, c, LA_Xaxis_)];
            d.ReactionMultiplier[rectMult(m, c, LA_Yaxis_)] = h.ReactionMultiplier[rectMult(m, c, LA_Yaxis_)];
        }
    }

    d.PrintToSched = h.PrintToSched;
    d.PrintToComps = h.PrintToComps;
    d.XSectPath = h.XSectPath;
    d.XSectFName = h.XSectFName;
    d.Bearing = h.Bearing;
    d.BitMap = h.BitMap;
    // The row is read as a 16-bit kind, and the record's field is given a qint16 by an explicit
    // cast; the design method below is treated alike.
    d.MemberLocation = static_cast<qint16>(h.MemberLocation);
    d.ApplyAditionalPointLoad = h.ApplyAditionalPointLoad;
    d.CalculatedOkXAxis = h.CalculatedOkXAxis;
    d.CalculatedOkYAxis = h.CalculatedOkYAxis;
    d.CalculationQuerry = h.CalculationQuerry;
    d.DateMarkAdded = h.DateMarkAdded;
    d.DateMarkLastEdited = h.DateMarkLastEdited;
    d.MarkDeisgnMethod = static_cast<qint16>(h.MarkDeisgnMethod);
    d.Lumora_Timber_List_File = h.Lumora_Timber_List_File;
    d.DisplayOnScheduleNumber = h.DisplayOnScheduleNumber;
    d.MemberRotation = h.MemberRotation;
    d.MarkDeleted = h.MarkDeleted;
    d.topRestraintMark = h.topRestraintMark;
    d.bottomRestraintMark = h.bottomRestraintMark;
    d.topRestraintSource = h.topRestraintSource;
    d.bottomRestraintSource = h.bottomRestraintSource;
    d.SpacingY = h.SpacingY;
    d.IsColumn = h.IsColumn;
    // Three spare values of the old layout have a meaning in the current record: SpareString1
    // fills NaturalFrequencyFactors, SpareString2 fills CrossingStr and SpareBool2 fills
    // ApplyRibbonPlate. Their names in the holder are those of the table.
    d.NaturalFrequencyFactors = h.SpareString1;
    d.CrossingStr = h.SpareString2;
    d.Show_f_F_inSchedule = h.Show_f_F_inSchedule;
    d.ApplyRibbonPlate = h.SpareBool2;
    // Version 27 has no rows for these five, so the record keeps the values it came with instead
    // of taking the holder's.
    if (rules.maxima) {
        d.Maxf_F = h.Maxf_F;
        d.Maxf_FFrom = h.Maxf_FFrom;
        d.MaxDynamics = h.MaxDynamics;
        d.MaxDeflection = h.MaxDeflection;
        d.MaxDeflectionFrom = h.MaxDeflectionFrom;
    }

    d.mat = h.mat;
    // Only the record of the mark's own material is filled. With any other mat both material
    // records stay untouched, matching the stream, which ends after mat in that case.
    if (h.mat == u'T') {
        const TOldTimberRecord& o = h.TimberRecord;
        TTimberRecord& t = d.TimberRecord;
        t.Depth = o.Depth;
        t.Width = o.Width;
        t.NumberOf = o.NumberOf;
        t.Grade = o.Grade;
        t.Timber = o.Timber;
        t.CrossDepth_ = o.CrossDepth;
        t.CrossWidth_ = o.CrossWidth;
        t.CrossSpacing_ = o.CrossSpacing;
        t.CrossLocation_ = o.CrossLocation;
        t.CrossGrade_ = o.CrossGrade;
        t.CheckDynamics_ = o.CheckDynamics;
        t.ConnectionName = o.ConnectionName;
        t.EMC = o.EMC;
        t.StructuralApplication = o.StructuralApplication;
        t.DuctHole = o.DuctHole;
        t.RoundHole = o.RoundHole;
        t.SquareHole = o.SquareHole;
        t.PoleShaved = o.PoleShaved;
        t.numCant = static_cast<qint16>(o.numCant);
        t.NotchDepth = o.NotchDepth;
        t.NotchLength = o.NotchLength;
        t.NotchLocation = o.NotchLocation;
        t.SupportingMemberGrade = o.SupportingMemberGrade;
        t.FaciaDepth = o.FaciaDepth;
        t.FaciaWidth = o.FaciaWidth;
        t.FaciaGrade = o.FaciaGrade;
        // Only version 31 stores the treatment. For the versions before it the record's own values
        // stay.
        if (rules.treatment) {
            t.Treated = o.Treated;
            t.TreatementClass = o.TreatementClass;
        }
    } else if (h.mat == u'S') {
        const TOldSteelRecord& o = h.SteelRecord;
        TSteelRecord& s = d.SteelRecord;
        s.SectionName = o.SectionName;
        s.SectSize = o.SectSize;
        s.SectGrade = o.SectGrade;
        s.NumberOf = o.NumberOf;
        // Both indices shift by one: AdditionalSect[2][3] of the record comes from [1][2] of the
        // holder. All MaxSections sections are copied, including those the stream did not fill.
        for (int value = 1; value <= 6; ++value)
            for (int section = 1; section <= MaxSections; ++section)
                s.AdditionalSect[value][section]
                    = o.AdditionalSect[static_cast<std::size_t>(value - 1)][static_cast<std::size_t>(section - 1)];
        for (int k = 1; k <= MaxSections; ++k)
            s.AdditionalSteelSect[k] = o.AdditionalSteelSect[static_cast<std::size_t>(k - 1)];
        // The 20 integers of the stream are ten pairs, and the record splits them into two rows.
        // For i = 3 the holder's positions 4 and 5 go to [1][3] and [2][3].
        for (int i = 1; i <= 10; ++i) {
            s.WebStiffners[1][i] = o.WebStiffners[static_cast<std::size_t>(2 * (i - 1))];
            s.WebStiffners[2][i] = o.WebStiffners[static_cast<std::size_t>(2 * (i - 1) + 1)];
        }
        s.AlwaysUseWebStiffners = o.AlwaysUseWebStiffners;
        s.WebDepth = o.WebDepth;
        s.WebThick = o.WebThick;
        s.InternalWebStiffners = o.InternalWebStiffners;
        // The order of these pointers is the stream order of the floats and gives each its
        // meaning: position 3 is OverRideBM, position 4 already SpareOverRide2, as there is no
        // SpareOverRide1 here, and position 12 is SpareOverRide10.
        double* const overrides[] = {&s.OverRideKt,     &s.OverRideKl,     &s.OverRideKr,     &s.OverRideBM,
                                     &s.SpareOverRide2, &s.SpareOverRide3, &s.SpareOverRide4, &s.SpareOverRide5,
                                     &s.SpareOverRide6, &s.SpareOverRide7, &s.SpareOverRide8, &s.SpareOverRide9,
                                     &s.SpareOverRide10};
        // The loop runs over the holder's values, so the list above needs at least as many
        // pointers as OverRides has elements. The table reads 13 and the list has 13; they have to
        // be changed together.
        for (std::size_t i = 0; i < o.OverRides.size(); ++i)
            *overrides[i] = o.OverRides[i];
    }
}

// Converts a member file of one version. convertValueStream is given the path, the job name and a
// callback that reads a mark from the reader and fills the details it is handed; its result is
// returned unchanged.
bool updateMarkVersion(int version, const QString& Path, const QString& JobName)
{
    // Refuses a wrong version before convertValueStream is called at all, not in the middle of a
    // conversion.
    rulesOf(version);
    // Lives outside the callback, so the large record is not built anew in every call. Nothing
    // passes from one call to the next through it, because ReadMark clears it first.
    TOldBeamDetails holder;
    return MemberFileConversion::convertValueStream(Path, JobName, [&](TKXReader& reader, TBeamDetails& details) {
        // Reading comes before mapping, with the same version for both: the version decides which
        // rows were filled and so which fields may be copied.
        ReadMark(version, reader, holder);
        MapMark(version, holder, details);
    });
}

// The five entry points differ only in the version number, which selects the table rows and the
// rules. A further version needs an entry point, a row in versionRules and the right ranges in
// markSequence.
bool UpDateVersion27(const QString& Path, const QString& JobName) { return updateMarkVersion(27, Path, JobName); }
bool UpDateVersion28(const QString& Path, const QString& JobName) { return updateMarkVersion(28, Path, JobName); }
bool UpDateVersion29(const QString& Path, const QString& JobName) { return updateMarkVersion(29, Path, JobName); }
bool UpDateVersion30(const QString& Path, const QString& JobName) { return updateMarkVersion(30, Path, JobName); }
bool UpDateVersion31(const QString& Path, const QString& JobName) { return updateMarkVersion(31, Path, JobName); }

} // namespace MarkLayoutVersions
