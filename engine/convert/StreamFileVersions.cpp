/*
 * Reads member files of stream versions 7 to 26 and turns each member into a current TBeamDetails.
 * updateStreamVersion hands convertValueStream a callback that first runs ReadMember, which walks
 * memberSequence row by row and fills a TOldBeamDetails, and then MapMember, which copies that
 * holder into the new member. Values are taken from the reader strictly in table order, so a row
 * missing or out of place for a version shifts what is read after it. Rows can depend on holder
 * values read earlier in the same member, and versionRules gives both halves the same counts.
 */
#include "engine/convert/StreamFileVersions.h"

#include "core/files/TKXReadError.h"

#include <QtGlobal>

#include <stdexcept>

namespace StreamFileVersions {

using KELVRAcompconstants::lc12;
using MemberFileConversion::TReadLoadsRules;

namespace {

//   variables, load variables, loads per list, case, UDL, ReadLoads, bracket,
//   steel section values, load places mapped, reaction rows
constexpr TVersionRules versionRules[] = {
    /* 7 */ {4, 5, 100, 2, 15, false, false, 6, 15, 6},
    /* 8 */ {4, 5, 15, 1, 10, false, false, 6, 15, 6},
    /* 9 */ {4, 5, 15, 1, 10, false, false, 6, 15, 6},
    /* 10 */ {6, 6, 15, 1, 10, false, false, 6, 15, 6},
    /* 11 */ {6, 6, 15, 1, 15, true, false, 6, 15, 6},
    /* 12 */ {6, 6, 15, 1, 10, true, false, 7, 15, 6},
    /* 13 */ {6, 6, 15, 1, 10, true, true, 7, 15, 6},
    /* 14 */ {6, 6, 15, 1, 10, true, true, 7, 15, 6},
    /* 15 */ {6, 6, 15, 1, 10, true, false, 7, 15, 6},
    /* 16 */ {6, 6, 60, 1, 10, true, false, 7, 60, 6},
    /* 17 */ {6, 6, 60, 1, 10, true, false, 7, 60, 6},
    /* 18 */ {6, 6, 100, 1, 15, true, false, 7, 100, 6},
    /* 19 */ {6, 6, 100, 1, 15, true, false, 7, 100, 6},
    /* 20 */ {6, 6, 100, 1, 15, true, false, 7, 100, 6},
    /* 21 */ {6, 6, 100, 1, 15, true, false, 7, 100, 6},
    /* 22 */ {6, 6, 100, 1, 15, true, false, 7, 100, 6},
    /* 23 */ {6, 6, 100, 1, 15, true, false, 7, 100, 10},
    /* 24 */ {6, 6, 100, 1, 15, true, false, 7, 100, 10},
    /* 25 */ {6, 6, 100, 1, 15, true, false, 7, 100, 10},
    /* 26 */ {6, 6, 100, 1, 15, true, false, 7, 100, 10},
};

using H = TOldBeamDetails;
// Gives a table row a way to reach its holder field without knowing its type. The lambda captures
// nothing, so it converts to a plain function pointer and the table can be constexpr. The type is
// lost in the void*, so the Kind in the same row has to match the field: the readers cast back by
// Kind alone, and a wrong pairing would still compile.
#define FIELD(f) [](H& h) -> void* { return &h.f; }

// The member of versions 7 to 26 in stream order. A group that moved is a
// row of its own for the versions of each place. Columns: name, kind,
// holder field, characters kept, values, first
// and last version, the holder value the row depends on. A member whose
// mat is neither "T" nor "S" ends after mat.
constexpr TStep memberSequence[] = {
    {"BM_Mark", Kind::String, FIELD(BM_Mark), 10, 1, 7, 17},
    {"BM_Mark", Kind::String, FIELD(BM_Mark), 15, 1, 18, 26},
    {"LD_Mark", Kind::String, FIELD(LD_Mark), 10, 1, 7, 17},
    {"LD_Mark", Kind::String, FIELD(LD_Mark), 15, 1, 18, 26},
    {"Description", Kind::String, FIELD(Description)},
    {"Note", Kind::String, FIELD(Note)},
    {"MemberTypeMark", Kind::String, FIELD(MemberTypeMark), 2},
    {"BM_lengthXAxis", Kind::String, FIELD(BM_lengthXAxis)},
    {"BM_lengthYAxis", Kind::String, FIELD(BM_lengthYAxis), 0, 1, 7, 11},
    {"BM_lengthYAxis", Kind::String, FIELD(BM_lengthYAxis), 0, 1, 24, 26},
    {"G13Equations", Kind::String, FIELD(G13Equations), 0, 1, 12, 17},
    // from 18: the frame values or the member's own spacing, pitch, wind,
    // variables and loads, then the rest of the identity and the restraints
    {"UseKelvraDLDLoadStructure", Kind::Boolean, FIELD(UseKelvraDLDLoadStructure), 0, 1, 18, 26},
    {"ImportFrame", Kind::Boolean, FIELD(Frame.ImportFrame), 0, 1, 18, 26},
    {"FrameSourceFile", Kind::String, FIELD(Frame.FrameSourceFile), 0, 1, 18, 26, When::Frame},
    {"FrameSourceFileType", Kind::Integer, FIELD(Frame.FrameSourceFileType), 0, 1, 18, 26, When::Frame},
    {"FrameElementsToDesign", Kind::String, FIELD(Frame.FrameElementsToDesign), 0, 1, 18, 26, When::Frame},
    {"FrameElementsStressValues", Kind::String, FIELD(Frame.FrameElementsStressValues), 0, 1, 18, 26, When::Frame},
    {"FrameCriticalElements", Kind::String, FIELD(Frame.FrameCriticalElements), 0, 1, 18, 26, When::Frame},
    {"FrameCreepFactor", Kind::Float, FIELD(Frame.FrameCreepFactor), 0, 1, 18, 26, When::Frame},
    {"FrameLabel", Kind::String, FIELD(Frame.FrameLabel), 0, 1, 18, 26, When::Frame},
    {"FrameDescription", Kind::String, FIELD(Frame.FrameDescription), 0, 1, 18, 26, When::Frame},
    {"ShowVertDeflection", Kind::Boolean, FIELD(Frame.ShowVertDeflection), 0, 1, 19, 26, When::Frame},
    {"ShowHorzDeflection", Kind::Boolean, FIELD(Frame.ShowHorzDeflection), 0, 1, 19, 26, When::Frame},
    {"ShowNodeActions", Kind::Boolean, FIELD(Frame.ShowNodeActions), 0, 1, 21, 26, When::Frame},
    {"ShowAxialAtNode", Kind::Boolean, FIELD(Frame.ShowAxialAtNode), 0, 1, 21, 26, When::Frame},
    {"ShowShearAtNode", Kind::Boolean, FIELD(Frame.ShowShearAtNode), 0, 1, 21, 26, When::Frame},
    {"ShowMomentAtNode", Kind::Boolean, FIELD(Frame.ShowMomentAtNode), 0, 1, 21, 26, When::Frame},
    {"FrameLoads", Kind::Strings, FIELD(Frame.FrameLoads), 0, 8, 18, 26, When::Frame},
    {"Spacing", Kind::Integer, FIELD(Spacing), 0, 1, 18, 26, When::NoFrame},
    {"Pitch", Kind::Float, FIELD(Pitch), 0, 1, 18, 26, When::NoFrame},
    {"WSP WSU WSS", Kind::Floats, FIELD(Wind), 0, 3, 18, 26, When::NoFrame},
    {"Cyclonic", Kind::Boolean, FIELD(Cyclonic), 0, 1, 18, 26, When::NoFrame},
    {"CPT1 to CPT4", Kind::Floats, FIELD(CPT), 0, 8, 18, 26, When::NoFrame},
    {"VariableArray", Kind::Variables, FIELD(VariableArray), 0, 1, 18, 26, When::NoFrame},
    {"LoadVariableArray", Kind::LoadVariables, FIELD(LoadVariableArray), 0, 1, 18, 26, When::NoFrame},
    {"DefaultUdl1", Kind::String, FIELD(DefaultUdl1), 0, 1, 18, 26, When::NoFrameNoLoadStructure},
    {"DefaultUdl2", Kind::String, FIELD(DefaultUdl2), 0, 1, 18, 26, When::NoFrameNoLoadStructure},
    {"XLoadArray", Kind::LoadList, FIELD(XLoads), 0, 1, 18, 26, When::NoFrameNoLoadStructure},
    {"YLoadArray", Kind::LoadList, FIELD(YLoads), 0, 1, 18, 26, When::NoFrameNoLoadStructure},
    {"AnalyseLoadsOnly", Kind::Boolean, FIELD(AnalyseLoadsOnly), 0, 1, 18, 26, When::NoFrameNoLoadStructure},
    {"Spare CriticalStud StudStressCriticalFactors", Kind::StudStresses, FIELD(StudStressCriticalFactors), 0, 1, 22, 26, When::NoFrame},
    {"G13Equations", Kind::String, FIELD(G13Equations), 0, 1, 18, 26},
    {"NumElementstoformGrid", Kind::Integer, FIELD(NumElementstoformGrid), 0, 1, 18, 26},
    {"RestraintsXAxis", Kind::Restraint, FIELD(RestraintsXAxis), 0, 1, 18, 26},
    {"RestraintsYAxis", Kind::Restraint, FIELD(RestraintsYAxis), 0, 1, 18, 26},
    {"combination records", Kind::CombinationRecords, FIELD(Combinations), 0, 1, 18, 26},
    {"Spacing", Kind::Integer, FIELD(Spacing), 0, 1, 7, 17},
    {"Pitch", Kind::Float, FIELD(Pitch), 0, 1, 7, 17},
    {"NumElementstoformGrid", Kind::Integer, FIELD(NumElementstoformGrid), 0, 1, 7, 17},
    {"RestraintsXAxis", Kind::Restraint, FIELD(RestraintsXAxis), 0, 1, 7, 17},
    {"RestraintsYAxis", Kind::Restraint, FIELD(RestraintsYAxis), 0, 1, 7, 17},
    {"VariableArray", Kind::Variables, FIELD(VariableArray), 0, 1, 7, 17},
    {"LoadVariableArray", Kind::LoadVariables, FIELD(LoadVariableArray), 0, 1, 7, 17},
    // from 16 the loads ahead of the combination records
    {"UseKelvraDLDLoadStructure", Kind::Boolean, FIELD(UseKelvraDLDLoadStructure), 0, 1, 16, 17},
    {"DefaultUdl1", Kind::String, FIELD(DefaultUdl1), 0, 1, 16, 17, When::NoLoadStructure},
    {"DefaultUdl2", Kind::String, FIELD(DefaultUdl2), 0, 1, 16, 17, When::NoLoadStructure},
    {"XLoadArray", Kind::LoadList, FIELD(XLoads), 0, 1, 16, 17, When::NoLoadStructure},
    {"YLoadArray", Kind::LoadList, FIELD(YLoads), 0, 1, 16, 17, When::NoLoadStructure},
    {"AnalyseLoadsOnly", Kind::Boolean, FIELD(AnalyseLoadsOnly), 0, 1, 16, 17, When::NoLoadStructure},
    {"combination records", Kind::CombinationRecords, FIELD(Combinations), 0, 1, 16, 17},
    {"LoadModFactors", Kind::Floats, FIELD(LoadModFactors), 0, 48, 7, 14},
    {"UserDefinedLoadModFactors AppliedLoadModFactors", Kind::Floats, FIELD(CombinationFactors), 0, 96, 15, 15},
    {"LoadCombHeading", Kind::Strings, FIELD(LoadCombHeading), 15, 8, 7, 14},
    {"UserDefinedLoadCombHeading AppliedLoadCombHeading", Kind::Strings, FIELD(CombinationHeadings), 15, 16, 15, 15},
    {"ModifyLCombByPitch", Kind::Booleans, FIELD(ModifyLCombByPitch), 0, 8, 7, 15},
    {"reactions", Kind::Floats, FIELD(Reactions), 0, 192, 7, 15},
    {"axial loads", Kind::Floats, FIELD(AxialLoads), 0, 16, 7, 15},
    {"UseKelvraDLDLoadStructure", Kind::Boolean, FIELD(UseKelvraDLDLoadStructure), 0, 1, 7, 15},
    {"DefaultUdl1", Kind::String, FIELD(DefaultUdl1), 0, 1, 7, 15, When::NoLoadStructure},
    {"DefaultUdl2", Kind::String, FIELD(DefaultUdl2), 0, 1, 7, 15, When::NoLoadStructure},
    {"XLoadArray", Kind::LoadList, FIELD(XLoads), 0, 1, 7, 15, When::NoLoadStructure},
    {"YLoadArray", Kind::LoadList, FIELD(YLoads), 0, 1, 7, 15, When::NoLoadStructure},
    {"AnalyseLoadsOnly", Kind::Boolean, FIELD(AnalyseLoadsOnly), 0, 1, 7, 15, When::NoLoadStructure},
    {"PrintToSched", Kind::Boolean, FIELD(PrintToSched)},
    {"PrintToComps", Kind::Boolean, FIELD(PrintToComps)},
    {"XSectPath", Kind::String, FIELD(XSectPath)},
    {"XSectFName", Kind::String, FIELD(XSectFName)},
    {"DeflectionArray", Kind::Floats, FIELD(DeflectionArray), 0, 16, 7, 15},
    {"Bearing", Kind::String, FIELD(Bearing)},
    {"BitMap", Kind::String, FIELD(BitMap), 100, 1, 7, 9},
    {"BitMap", Kind::String, FIELD(BitMap), 0, 1, 10, 26},
    {"MemberLocation", Kind::Integer16, FIELD(MemberLocation)},
    {"ApplyAditionalPointLoad", Kind::Boolean, FIELD(ApplyAditionalPointLoad)},
    {"WSP WSU WSS", Kind::Floats, FIELD(Wind), 0, 3, 7, 17},
    {"Cyclonic", Kind::Boolean, FIELD(Cyclonic), 0, 1, 7, 17},
    {"CPT1 CPT2", Kind::Floats, FIELD(CPT), 0, 4, 7, 8},
    {"CPT1 to CPT4", Kind::Floats, FIELD(CPT), 0, 8, 9, 17},
    {"CalculatedOk", Kind::Boolean, FIELD(CalculatedOk), 0, 1, 11, 26},
    {"CalculatedOkYAxis", Kind::Boolean, FIELD(CalculatedOkYAxis), 0, 1, 15, 26},
    {"CalculationQuerry", Kind::Boolean, FIELD(CalculationQuerry), 0, 1, 11, 26},
    {"DateMarkAdded", Kind::DateTime, FIELD(DateMarkAdded), 0, 1, 12, 26},
    {"DateMarkLastEdited", Kind::DateTime, FIELD(DateMarkLastEdited), 0, 1, 12, 26},
    {"MarkDeisgnMethod", Kind::Integer, FIELD(MarkDeisgnMethod), 0, 1, 12, 26},
    {"Lumora_Timber_List_File", Kind::String, FIELD(Lumora_Timber_List_File), 0, 1, 13, 26},
    {"DisplayOnScheduleNumber", Kind::String, FIELD(DisplayOnScheduleNumber), 0, 1, 13, 26},
    {"MemberRotation", Kind::Float, FIELD(MemberRotation), 0, 1, 24, 26},
    {"MarkDeleted", Kind::Boolean, FIELD(MarkDeleted), 0, 1, 25, 26},
    {"topRestraintMark", Kind::String, FIELD(topRestraintMark), 15, 1, 26, 26},
    {"bottomRestraintMark", Kind::String, FIELD(bottomRestraintMark), 15, 1, 26, 26},
    {"topRestraintSource", Kind::Char, FIELD(topRestraintSource), 0, 1, 26, 26},
    {"bottomRestraintSource", Kind::Char, FIELD(bottomRestraintSource), 0, 1, 26, 26},
    {"SpacingY", Kind::Integer, FIELD(SpacingY), 0, 1, 26, 26},
    {"IsColumn", Kind::Boolean, FIELD(IsColumn), 0, 1, 26, 26},
    {"SpareString1", Kind::String, FIELD(SpareString1), 0, 1, 26, 26},
    {"SpareString2", Kind::String, FIELD(SpareString2), 0, 1, 26, 26},
    {"SpareBool1", Kind::Boolean, FIELD(SpareBool1), 0, 1, 26, 26},
    {"SpareBool2", Kind::Boolean, FIELD(SpareBool2), 0, 1, 26, 26},
    {"Spare3_", Kind::String, FIELD(Spare3_), 0, 1, 13, 13},
    {"Spare4_", Kind::String, FIELD(Spare4_), 0, 1, 13, 13},
    {"CantDeflectionLimit ApplyLoadsToOtherMembers", Kind::CantPairs, FIELD(CantDeflectionLimit), 0, 1, 14, 15},
    // the frame group, present whatever ImportFrame holds
    {"ImportFrame", Kind::Boolean, FIELD(Frame.ImportFrame), 0, 1, 17, 17},
    {"FrameSourceFile", Kind::String, FIELD(Frame.FrameSourceFile), 0, 1, 17, 17},
    {"FrameSourceFileType", Kind::Integer, FIELD(Frame.FrameSourceFileType), 0, 1, 17, 17},
    {"FrameElementsToDesign", Kind::String, FIELD(Frame.FrameElementsToDesign), 0, 1, 17, 17},
    {"FrameElementsStressValues", Kind::String, FIELD(Frame.FrameElementsStressValues), 0, 1, 17, 17},
    {"FrameCriticalElements", Kind::String, FIELD(Frame.FrameCriticalElements), 0, 1, 17, 17},
    {"FrameLoads", Kind::Strings, FIELD(Frame.FrameLoads), 0, 8, 17, 17},
    {"mat", Kind::Char, FIELD(mat)},
    // timber block
    {"Depth", Kind::Integer, FIELD(Depth), 0, 1, 7, 26, When::Timber},
    {"Width", Kind::Integer, FIELD(Width), 0, 1, 7, 26, When::Timber},
    {"NumberOf", Kind::Integer, FIELD(TimberNumberOf), 0, 1, 7, 26, When::Timber},
    {"Grade", Kind::String, FIELD(Grade), 0, 1, 7, 26, When::Timber},
    {"Timber", Kind::String, FIELD(Timber), 0, 1, 7, 26, When::Timber},
    {"k1_valsPS k1_valsLS", Kind::Floats, FIELD(K1), 0, 16, 7, 15, When::Timber},
    {"CrossDepth", Kind::Integer, FIELD(CrossDepth), 0, 1, 7, 26, When::Timber},
    {"CrossWidth", Kind::Integer, FIELD(CrossWidth), 0, 1, 7, 26, When::Timber},
    {"CrossSpacing", Kind::Integer, FIELD(CrossSpacing), 0, 1, 7, 26, When::Timber},
    {"CrossLocation", Kind::Integer, FIELD(CrossLocation), 0, 1, 7, 26, When::Timber},
    {"CrossGrade", Kind::String, FIELD(CrossGrade), 0, 1, 7, 26, When::Timber},
    {"CheckDynamics", Kind::Boolean, FIELD(CheckDynamics), 0, 1, 7, 26, When::Timber},
    {"ConnectionName", Kind::String, FIELD(ConnectionName), 0, 1, 7, 26, When::Timber},
    {"EMC", Kind::Integer, FIELD(EMC), 0, 1, 7, 26, When::Timber},
    {"StructuralApplication", Kind::Integer, FIELD(StructuralApplication), 0, 1, 7, 26, When::Timber},
    {"DuctHole", Kind::String, FIELD(DuctHole), 0, 1, 7, 26, When::Timber},
    {"RoundHole", Kind::String, FIELD(RoundHole), 0, 1, 7, 26, When::Timber},
    {"SquareHole", Kind::String, FIELD(SquareHole), 0, 1, 7, 26, When::Timber},
    {"PoleShaved", Kind::Boolean, FIELD(PoleShaved), 0, 1, 7, 26, When::Timber},
    {"numCant", Kind::Integer16, FIELD(numCant), 0, 1, 7, 26, When::Timber},
    {"NotchDepth", Kind::Float, FIELD(NotchDepth), 0, 1, 7, 26, When::Timber},
    {"NotchLength", Kind::Integer, FIELD(NotchLength), 0, 1, 7, 26, When::Timber},
    {"NotchLocation", Kind::String, FIELD(NotchLocation), 0, 1, 7, 26, When::Timber},
    {"SupportingMemberGrade", Kind::String, FIELD(SupportingMemberGrade), 0, 1, 13, 26, When::Timber},
    {"FaciaDepth", Kind::String, FIELD(FaciaDepth), 0, 1, 13, 26, When::Timber},
    {"FaciaWidth", Kind::String, FIELD(FaciaWidth), 0, 1, 13, 26, When::Timber},
    {"FaciaGrade", Kind::String, FIELD(FaciaGrade), 0, 1, 13, 26, When::Timber},
    // steel block
    {"SectionName", Kind::String, FIELD(SectionName), 0, 1, 7, 26, When::Steel},
    {"SectSize", Kind::String, FIELD(SectSize), 0, 1, 7, 26, When::Steel},
    {"SectGrade", Kind::String, FIELD(SectGrade), 0, 1, 7, 26, When::Steel},
    {"NumberOf", Kind::Integer, FIELD(SteelNumberOf), 0, 1, 7, 26, When::Steel},
    {"AdditionalSect", Kind::AdditionalSections, FIELD(AdditionalSect), 0, 1, 7, 26, When::Steel},
    {"AdditionalSteelSect", Kind::SteelSections, FIELD(AdditionalSteelSect), 0, 1, 7, 26, When::Steel},
    {"WebStiffners", Kind::Integers, FIELD(WebStiffners), 0, 12, 7, 22, When::Steel},
    {"WebStiffners", Kind::Integers, FIELD(WebStiffners), 0, 20, 23, 26, When::Steel},
    {"AlwaysUseWebStiffners", Kind::Boolean, FIELD(AlwaysUseWebStiffners), 0, 1, 7, 26, When::Steel},
    {"WebDepth", Kind::Integer, FIELD(WebDepth), 0, 1, 7, 26, When::Steel},
    {"WebThick", Kind::Integer, FIELD(WebThick), 0, 1, 7, 26, When::Steel},
    {"InternalWebStiffners", Kind::String, FIELD(InternalWebStiffners), 0, 1, 13, 26, When::Steel},
    {"Spare1", Kind::String, FIELD(Spare1), 0, 1, 13, 13, When::Steel},
    {"Spare2", Kind::String, FIELD(Spare2), 0, 1, 13, 13, When::Steel},
    {"Spare3", Kind::String, FIELD(Spare3), 0, 1, 13, 13, When::Steel},
    {"Spare4", Kind::String, FIELD(Spare4), 0, 1, 13, 13, When::Steel},
    {"OverRideKt .. SpareOverRide10", Kind::Floats, FIELD(OverRides), 0, 13, 20, 26, When::Steel},
};

#undef FIELD

// Decides whether a row is present in the member being read, from the version and from holder
// values that earlier rows have filled. The row holding ImportFrame, UseKelvraDLDLoadStructure or
// mat therefore has to stand before the rows that depend on it; otherwise the holder's default
// would decide.
bool applies(const TStep& step, int version, const H& h)
{
    // Both ends are inclusive, so the ranges of a field that moved must meet without overlapping.
    // G13Equations has the rows 12 to 17 and 18 to 26: version 17 takes the first, version 18 the
    // second, version 11 neither.
    if (version < step.from || version > step.to)
        return false;
    // With ImportFrame set, a version 18 member has the Frame rows and none of the NoFrame rows;
    // with it clear, the reverse. In version 17 the frame rows carry no condition and are read
    // either way.
    switch (step.when) {
    case When::Always:
        return true;
    case When::NoLoadStructure:
        return !h.UseKelvraDLDLoadStructure;
    // The comparison is exact, so a lower-case letter selects neither the timber nor the steel
    // block.
    case When::Timber:
        return h.mat == u'T';
    case When::Steel:
        return h.mat == u'S';
    case When::Frame:
        return h.Frame.ImportFrame;
    case When::NoFrame:
        return !h.Frame.ImportFrame;
    case When::NoFrameNoLoadStructure:
        return !h.Frame.ImportFrame && !h.UseKelvraDLDLoadStructure;
    }
    // Reached when a When value has no case above. Its row would be skipped, so a new condition
    // needs its own case here as well as its rows in the table.
    return false;
}

// Cuts a text that has already been read in full, so the limit has no effect on the position in
// the stream. A keep of 0, as in rows that give no length, means no limit; with 10, a text of 12
// characters keeps its first 10.
QString kept(const QString& text, int keep)
{
    return keep > 0 ? text.left(keep) : text;
}

// Reads one axis's restraint in stored order. With conditionalTail the part after
// SetRestraintatdescretelocations is in the stream only when that flag is true; without it the
// part is read whatever the flag says.
void readRestraint(TKXReader& r, TOldRestraint& x, bool conditionalTail)
{
    x.Top = r.ReadString();
    x.Bottom = r.ReadString();
    x.XrestAxis = r.ReadString();
    x.YrestAxis = r.ReadString();
    x.G13X = r.ReadFloat();
    x.G13Y = r.ReadFloat();
    x.G13Bend = r.ReadFloat();
    x.SetRestraintatdescretelocations = r.ReadBoolean();
    // Nothing more is stored for this restraint in that case. Reading on would take the values
    // that belong to the next row, while returning leaves the tail fields at the defaults of the
    // freshly cleared holder.
    if (conditionalTail && !x.SetRestraintatdescretelocations)
        return;
    x.BottomResLocatetAtTopResOnly = r.ReadBoolean();
    // The integers are kept by position, not by name. MapMember's list of target pointers names
    // them in this same order, so the two have to change together.
    for (qint32& value : x.OffsetsAndSpacings)
        value = r.ReadInteger();
    x.TopAdditional = r.ReadString();
    x.BottomAdditional = r.ReadString();
}

// The eight combination records of versions 16 on; item 9 (the reactions
// data) only without the load-data structure.
void readCombinationRecords(TKXReader& r, H& h, int reactionRows)
{
    // The stream holds everything of combination 1, then everything of combination 2, and so on,
    // while the holder's arrays run over the combinations inside each group. The index sums below
    // do that rearranging. Shared arrays such as CombinationFactors and Reactions end up laid out
    // as version 15 reads them in one run, so both can be indexed alike when mapped.
    TOldCombinations& o = h.Combinations;
    for (std::size_t c = 0; c < 8; ++c) {
        // Four factors for each of three groups: j 0 and 1 are the user's, 2 and 3 the applied
        // ones. For b = 1, c = 2, j = 3 the index is 4 * (8 * 1 + 2) + 3 = 43, and the last one is
        // 95, matching the 96 values of the version 15 row.
        for (std::size_t b = 0; b < 3; ++b)
            for (std::size_t j = 0; j < 4; ++j)
                h.CombinationFactors[4 * (8 * b + c) + j] = r.ReadFloat();
        // Headings lie in pairs, the user's at the even index and the applied one after it. Unlike
        // the version 15 row, which keeps 15 characters, these are kept at full length.
        h.CombinationHeadings[2 * c] = r.ReadString();
        h.CombinationHeadings[2 * c + 1] = r.ReadString();
        // The user's and the applied values alternate in the stream, so these two reads cannot be
        // split into two loops.
        for (std::size_t k = 0; k < 2; ++k) {
            o.UserDefinedK1[2 * c + k] = r.ReadFloat();
            o.AppliedK1[2 * c + k] = r.ReadFloat();
        }
        h.ModifyLCombByPitch[c] = r.ReadBoolean();
        // The actual load comes first and the elastic one second, as mapCombinationRecord takes
        // them out again.
        h.AxialLoads[2 * c] = r.ReadFloat();
        h.AxialLoads[2 * c + 1] = r.ReadFloat();
        // The number of rows depends on the version: 6 up to version 22 and 10 from 23. The last
        // index with 10 rows is 4 * (8 * 9 + 7) + 3 = 319, so the holder needs 320 places, against
        // the 192 that versions 7 to 15 fill.
        for (std::size_t s = 0; s < static_cast<std::size_t>(reactionRows); ++s)
            for (std::size_t k = 0; k < 4; ++k)
                h.Reactions[4 * (8 * s + c) + k] = r.ReadFloat();
        // The user's pair of limits, followed by the applied pair, which has an array of its own.
        h.DeflectionArray[2 * c] = r.ReadFloat();
        h.DeflectionArray[2 * c + 1] = r.ReadFloat();
        o.AppliedDeflectionArray[2 * c] = r.ReadFloat();
        o.AppliedDeflectionArray[2 * c + 1] = r.ReadFloat();
        h.CantDeflectionLimit[c] = r.ReadFloat();
        h.ApplyLoadsToOtherMembers[c] = r.ReadBoolean();
        o.AppliedCantDeflectionLimit[c] = r.ReadFloat();
        o.AppliedApplyLoadsToOtherMembers[c] = r.ReadBoolean();
        // The reactions data is not stored for a member on the load-data structure, so the next
        // value in the stream already belongs to the next combination. The flag has been read by
        // now, because its row stands ahead of the combination records in versions 16 and 17 and
        // in 18 on.
        if (h.UseKelvraDLDLoadStructure)
            continue;
        // Two factors per group here, not four. The index ends at 16 * 2 + 2 * 7 + 1 = 47, so 48
        // values are held.
        for (std::size_t b = 0; b < 3; ++b)
            for (std::size_t k = 0; k < 2; ++k)
                o.ReactionsLoadModFactors[16 * b + 2 * c + k] = r.ReadFloat();
        o.ReactionsLoadCombHeading[c] = r.ReadString();
        o.ReactionsK1[2 * c] = r.ReadFloat();
        o.ReactionsK1[2 * c + 1] = r.ReadFloat();
        o.ReactionsModifyLCombByPitch[c] = r.ReadBoolean();
        o.ReactionsDeflectionArray[2 * c] = r.ReadFloat();
        o.ReactionsDeflectionArray[2 * c + 1] = r.ReadFloat();
        o.ReactionsCantDeflectionLimit[c] = r.ReadFloat();
        o.ReactionsApplyLoadsToOtherMembers[c] = r.ReadBoolean();
        // Fifteen load cases, each with the X axis value and then the Y axis value. Case m = 14 of
        // combination c = 7 goes to 2 * (8 * 14 + 7) = 238 and 239, the last two of 240.
        for (std::size_t m = 0; m < 15; ++m) {
            o.ReactionMultiplier[2 * (8 * m + c)] = r.ReadFloat();
            o.ReactionMultiplier[2 * (8 * m + c) + 1] = r.ReadFloat();
        }
    }
}

// Reads one row into the holder. Simple kinds are settled by ReadPlainValue; the composite kinds
// below need the version's rules or write to more than one holder field, which is why they get the
// whole holder and not just the field's address.
void readStep(const TStep& step, int version, TKXReader& r, H& h)
{
    const TVersionRules& rules = rulesOf(version);
    void* field = step.field(h);
    // A true result means the value has been taken from the stream, so going on to the switch
    // would read it twice.
    if (ReadPlainValue(step.kind, step.count, step.keep, r, field))
        return;
    switch (step.kind) {
    case Kind::Restraint:
        // From version 18 the tail of a restraint is stored only when its flag is set.
        readRestraint(r, *static_cast<TOldRestraint*>(field), version >= 18);
        return;
    case Kind::Variables: {
        // The holder has six places for every version, but versions 7 to 9 have a capacity of 4.
        // The number ReadCounted returns is kept in NumVariables, and MapMember uses it to tell
        // stored entries from empty ones.
        auto* entries = static_cast<std::array<VariableRecord, 6>*>(field);
        // The entry is read in full before keep is looked at, so an entry that is not stored still
        // uses up its values and the stream stays in step.
        h.NumVariables = ReadCounted(r, rules.variables, [&](int i, bool keep) {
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
        auto* entries = static_cast<std::array<TLoadVariableRecord, 6>*>(field);
        // Works as for the variables, but with a capacity of 5 or 6 and with units read by
        // ReadLoadUnits; the two unit readers are not interchangeable here.
        h.NumLoadVariables = ReadCounted(r, rules.loadVariables, [&](int i, bool keep) {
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
    case Kind::LoadList: {
        auto* list = static_cast<TOldLoadList*>(field);
        ReadLoadList(version, r, *list);
        return;
    }
    case Kind::AdditionalSections: {
        // Stored by column: each counted entry brings six integers, one for each row. Entry 1
        // fills [0][1], [1][1] and so on to [5][1]. The integers are read even when the entry is
        // not kept.
        auto* sections = static_cast<std::array<std::array<qint32, 4>, 6>*>(field);
        ReadCounted(r, 4, [&](int i, bool keep) {
            for (std::size_t row = 0; row < 6; ++row) {
                const qint32 value = r.ReadInteger();
                if (keep)
                    (*sections)[row][static_cast<std::size_t>(i)] = value;
            }
        });
        return;
    }
    case Kind::SteelSections: {
        auto* sections = static_cast<std::array<SteelSect, 4>*>(field);
        ReadCounted(r, 4, [&](int i, bool keep) {
            SteelSect s;
            s.SectionName = r.ReadString();
            s.SectSize = r.ReadString();
            s.SectGrade = r.ReadString();
            s.X = r.ReadInteger();
            s.Y = r.ReadInteger();
            s.Flip = r.ReadInteger();
            // The seventh value exists from version 12. For versions 7 to 11 it must not be read,
            // and RotateXAxis keeps the default of a new SteelSect.
            if (rules.steelSectValues == 7)
                s.RotateXAxis = r.ReadInteger();
            if (keep)
                (*sections)[static_cast<std::size_t>(i)] = s;
        });
        return;
    }
    case Kind::CombinationRecords:
        readCombinationRecords(r, h, rules.reactionRows);
        return;
    case Kind::StudStresses: {
        // This one row covers three holder fields, so the first two are written through h directly
        // and the table's field address is not needed.
        h.Spare = r.ReadBoolean();
        h.CriticalStud = r.ReadInteger();
        const qint32 n = r.ReadInteger();
        // A negative count would simply skip the loop below and the damage would show up later as
        // nonsense in other fields, so it is reported at once. A count of 0 is valid and leaves
        // the list empty.
        if (n < 0)
            throw TKXReadError(QStringLiteral("stud stress count %1 is negative").arg(n));
        // nothing is reserved for the count: a count the stream cannot hold
        // ends at the stream's end
        for (qint32 i = 0; i < n; ++i)
            h.StudStressCriticalFactors.push_back(r.ReadFloat());
        return;
    }
    case Kind::CantPairs:
        // A limit and a flag alternate for the eight combinations. The row's field address reaches
        // only the limits; the flags go to their own array in the holder.
        for (std::size_t c = 0; c < 8; ++c) {
            (*static_cast<std::array<double, 8>*>(field))[c] = r.ReadFloat();
            h.ApplyLoadsToOtherMembers[c] = r.ReadBoolean();
        }
        return;
    default:
        // the plain kinds, read above
        return;
    }
}

// Turns one stored load into the current form. A null pointer stands for a place beyond the stored
// loads and gives an empty load that is marked as calculated.
TBeamLoads mapLoad(const MemberFileConversion::TOldStreamLoad* old)
{
    // a load after the list's count: empty, calculated
    TBeamLoads load;
    load.LR_Calculate = true;
    if (old) {
        // The whole text has to equal the letter, in either case. A load with case "h" becomes "A"
        // with LR_Calculate false, while one with "G" stays "G" with LR_Calculate true.
        const bool h = old->LR_LCase.compare(QLatin1String("H"), Qt::CaseInsensitive) == 0;
        load.LR_LCase = h ? QStringLiteral("A") : old->LR_LCase;
        load.LR_Calculate = !h;
        load.LR_LType = old->LR_LType;
        load.LR_UDLVarible = old->LR_UDLVarible;
        load.LR_UserUDL = old->LR_UserUDL;
        load.LR_Magnitude = old->LR_Magnitude;
        load.LR_Locs = old->LR_Locs;
    }
    return load;
}

// Combination c of versions 16 on, copied as stored: the user's and the
// applied data always, the reactions data only without the load-data
// structure (a member on it keeps the new member's).
void mapCombinationRecord(const H& h, int c, int reactionRows, TBeamDetails& d)
{
    // The new member counts combinations, groups and rows from 1 and the holder from 0, hence the
    // subtractions in the index sums. They mirror those of readCombinationRecords and have to
    // change with them.
    const TOldCombinations& o = h.Combinations;
    const auto ci = static_cast<std::size_t>(c - 1);
    d.UserDefinedLoadCombHeading[c] = h.CombinationHeadings[2 * ci];
    d.AppliedLoadCombHeading[c] = h.CombinationHeadings[2 * ci + 1];
    // For b = 2, c = 3, k = 1 the index is 4 * (8 * 1 + 2) + 0 = 40: the user's factor is at 40
    // and the applied one two places on, at 42.
    for (int b = 1; b <= 3; ++b)
        for (int k = 1; k <= 2; ++k) {
            const auto at = static_cast<std::size_t>(4 * (8 * (b - 1) + (c - 1)) + (k - 1));
            d.UserDefinedLoadModFactors[b][c][k] = h.CombinationFactors[at];
            d.AppliedLoadModFactors[b][c][k] = h.CombinationFactors[at + 2];
        }
    for (int k = 1; k <= 2; ++k) {
        // The pair of combination c starts at 2 * (c - 1), so c = 3, k = 2 gives 5. All four
        // arrays below share this layout.
        const auto at = 2 * ci + static_cast<std::size_t>(k - 1);
        d.UserDefinedK1[lc12(c, k)] = o.UserDefinedK1[at];
        d.AppliedK1[lc12(c, k)] = o.AppliedK1[at];
        d.UserDefinedDeflectionArray[lc12(c, k)] = h.DeflectionArray[at];
        d.AppliedDeflectionArray[lc12(c, k)] = o.AppliedDeflectionArray[at];
    }
    d.UserDefinedModifyLCombByPitch[c] = h.ModifyLCombByPitch[ci];
    d.ActualAxialLoad[c] = h.AxialLoads[2 * ci];
    d.ElasticAxialLoad[c] = h.AxialLoads[2 * ci + 1];
    // With 6 rows, as in versions 16 to 22, rows 7 to 10 of the new member are not touched here.
    for (int r = 1; r <= reactionRows; ++r) {
        const auto at = static_cast<std::size_t>(4 * (8 * (r - 1) + (c - 1)));
        d.GravityActualReacts[r][c] = h.Reactions[at];
        d.LateralActualReacts[r][c] = h.Reactions[at + 1];
        d.GravityElasticReacts[r][c] = h.Reactions[at + 2];
        d.LateralElasticReacts[r][c] = h.Reactions[at + 3];
    }
    d.UserDefinedCantDeflectionLimit[c] = h.CantDeflectionLimit[ci];
    d.UserDefinedApplyLoadsToOtherMembers[c] = h.ApplyLoadsToOtherMembers[ci];
    d.AppliedCantDeflectionLimit[c] = o.AppliedCantDeflectionLimit[ci];
    d.AppliedApplyLoadsToOtherMembers[c] = o.AppliedApplyLoadsToOtherMembers[ci];
    // The same test as in the reader. For such a member the reactions arrays of the holder were
    // not filled, so copying them would replace the new member's values with the holder's
    // defaults.
    if (h.UseKelvraDLDLoadStructure)
        return;
    for (int b = 1; b <= 3; ++b)
        for (int k = 1; k <= 2; ++k)
            d.ReactionsLoadModFactors[b][c][k]
                = o.ReactionsLoadModFactors[static_cast<std::size_t>(16 * (b - 1) + 2 * (c - 1) + (k - 1))];
    d.ReactionsLoadCombHeading[c] = o.ReactionsLoadCombHeading[ci];
    for (int k = 1; k <= 2; ++k) {
        d.ReactionsK1[lc12(c, k)] = o.ReactionsK1[2 * ci + static_cast<std::size_t>(k - 1)];
        d.ReactionsDeflectionArray[lc12(c, k)] = o.ReactionsDeflectionArray[2 * ci + static_cast<std::size_t>(k - 1)];
    }
    d.ReactionsModifyLCombByPitch[c] = o.ReactionsModifyLCombByPitch[ci];
    d.ReactionsCantDeflectionLimit[c] = o.ReactionsCantDeflectionLimit[ci];
    d.ReactionsApplyLoadsToOtherMembers[c] = o.ReactionsApplyLoadsToOtherMembers[ci];
    for (int m = 1; m <= 15; ++m) {
        // The X and Y multipliers sit side by side in the holder, while rectMult works out the
        // place for each axis in the new member. For m = 2, c = 3 they come from 2 * (8 * 1 + 2) =
        // 20 and 21.
        const auto at = static_cast<std::size_t>(2 * (8 * (m - 1) + (c - 1)));
        d.ReactionMultiplier[KELVRAcompconstants::rectMult(m, c, LA_Xaxis_)] = o.ReactionMultiplier[at];
        d.ReactionMultiplier[KELVRAcompconstants::rectMult(m, c, LA_Yaxis_)] = o.ReactionMultiplier[at + 1];
    }
}

} // namespace

// Reads the kinds that need nothing but the stream and the field, and returns true. For a
// composite kind it returns false without having read anything, so the caller can still read it.
// The field must point to the type that belongs to the kind, and for the plural kinds to at least
// count elements in a row; neither is checked.
bool ReadPlainValue(Kind kind, int count, int keep, TKXReader& reader, void* field)
{
    switch (kind) {
    case Kind::Integer:
        *static_cast<qint32*>(field) = reader.ReadInteger();
        return true;
    // The holder field is 32 bits wide, but the value is narrowed to 16 bits with its sign first:
    // 70000 becomes 4464. The later cast to qint16 in MapMember then loses nothing more.
    case Kind::Integer16:
        *static_cast<qint32*>(field) = static_cast<qint16>(reader.ReadInteger());
        return true;
    // Both kinds end in a double and differ only in the reader call, so a date must have its own
    // Kind in the table even though its field looks like any other number.
    case Kind::Float:
    case Kind::DateTime:
        *static_cast<double*>(field) = kind == Kind::DateTime ? reader.ReadDateTime() : reader.ReadFloat();
        return true;
    case Kind::Floats:
        for (int i = 0; i < count; ++i)
            static_cast<double*>(field)[i] = reader.ReadFloat();
        return true;
    case Kind::String:
        *static_cast<QString*>(field) = kept(reader.ReadString(), keep);
        return true;
    // The limit applies to each text on its own, not to the texts together.
    case Kind::Strings:
        for (int i = 0; i < count; ++i)
            static_cast<QString*>(field)[i] = kept(reader.ReadString(), keep);
        return true;
    case Kind::Boolean:
        *static_cast<bool*>(field) = reader.ReadBoolean();
        return true;
    case Kind::Booleans:
        for (int i = 0; i < count; ++i)
            static_cast<bool*>(field)[i] = reader.ReadBoolean();
        return true;
    case Kind::Char:
        *static_cast<QChar*>(field) = reader.ReadChar();
        return true;
    case Kind::Integers:
        for (int i = 0; i < count; ++i)
            static_cast<qint32*>(field)[i] = reader.ReadInteger();
        return true;
    // No value has been read at this point. A new plain kind without a case above would land here,
    // and readStep's own default would then pass over it silently.
    default:
        return false;
    }
}

// A view of the table above, which has static storage, so the view stays valid for the whole run.
const std::span<const TStep> MemberSequence = memberSequence;

// Reads one axis's loads under the limits of the version. It replaces what the list held before,
// so it can be called again for the same list.
void ReadLoadList(int version, TKXReader& reader, TOldLoadList& list)
{
    const TVersionRules& rules = rulesOf(version);
    // What differs between versions is passed to ReadLoads as data. Version 13, for example, sets
    // both prefixMagnitude and dropFirstBracket, version 15 only the first, and version 10
    // neither.
    TReadLoadsRules loads;
    loads.capacity = rules.loadsPerList;
    loads.caseLength = rules.caseLength;
    loads.udlLength = rules.udlLength;
    loads.prefixMagnitude = rules.readLoads;
    loads.dropFirstBracket = rules.dropFirstBracket;
    // From version 26 four more values follow with each load. They are read through this hook
    // because they lie between the loads in the stream and cannot be collected afterwards. The
    // lambda refers to list and loads, which both live until ReadLoads below has returned.
    if (version >= 26)
        loads.readFurther = [&list, &loads](TKXReader& r, int index) {
            TOldLoadTail tail;
            tail.LR_LocsY = r.ReadString();
            tail.LR_Calculate = r.ReadBoolean();
            tail.LR_SpareBool = r.ReadBoolean();
            tail.LR_EndOffsets = r.ReadString();
            // The tail has been read in any case; it is dropped only for a load at or beyond the
            // capacity. Tails therefore grows in step with the loads, and MapMember pairs the two
            // by position.
            if (index < loads.capacity)
                list.Tails.append(tail);
        };
    // The clearing has to come before ReadLoads, since the hook appends to this same list while
    // the loads are being read.
    list = TOldLoadList();
    MemberFileConversion::ReadLoads(reader, loads, list.Count, list.Loads);
}

// Finds the rules by position: version 16 is row 16 - 7 = 9. The table therefore needs one row for
// each version, in order and without gaps. Any other version throws before the table is indexed.
const TVersionRules& rulesOf(int version)
{
    if (version < FirstVersion || version > LastVersion)
        throw std::out_of_range("not a stream version of 7 to 26");
    return versionRules[version - FirstVersion];
}

// Reads one whole member. Nothing is mapped here, because a value needed early in the mapping,
// such as mat, can come late in the stream.
void ReadMember(int version, TKXReader& reader, TOldBeamDetails& holder)
{
    // The caller uses one holder for many members. Without the reset, a row that is skipped for
    // this member would leave the last member's value in place, and the stud stress factors, which
    // are appended, would pile up.
    holder = TOldBeamDetails();
    // Each row is tested only when its turn comes, after the rows before it have been stored.
    // Picking out the rows in advance would test the conditions against an empty holder.
    for (const TStep& step : MemberSequence)
        if (applies(step, version, holder))
            readStep(step, version, reader, holder);
}

// Copies a filled holder into the new member. Fields the version does not supply are mostly left
// alone, so d has to arrive with the values of a new member. Up to version 15 one stored value
// often has to serve the user's, the applied and the reactions data; from 16 they are stored apart
// and copied one to one.
void MapMember(int version, const TOldBeamDetails& h, TBeamDetails& d)
{
    const TVersionRules& rules = rulesOf(version);
    d.BM_Mark = h.BM_Mark;
    d.LD_Mark = h.LD_Mark;
    d.Description = h.Description;
    d.Note = h.Note;
    d.MemberTypeMark = h.MemberTypeMark;
    d.BM_lengthXAxis = h.BM_lengthXAxis;
    d.Spacing = h.Spacing;
    d.Pitch = h.Pitch;
    d.NumElementstoformGrid = h.NumElementstoformGrid;
    const bool records = version >= 16;   // combination records, everything as stored
    // Versions 12 to 15 hold this text too, but there it is read only to keep the stream in step.
    if (records)
        d.G13Equations = h.G13Equations;
    // Used for both axes. Before version 16 only the texts and the G13 numbers are carried, and
    // the remaining fields keep what the new member has. From 18 a restraint stored without its
    // tail brings the holder's defaults for those fields.
    const auto restraint = [records](const TOldRestraint& old, TRestraintData& to) {
        to.Top = old.Top;
        to.Bottom = old.Bottom;
        to.XRestAxis = old.XrestAxis;
        to.YRestAxis = old.YrestAxis;
        to.G13X = old.G13X;
        to.G13Y = old.G13Y;
        to.G13Bend = old.G13Bend;
        if (!records)
            return;
        to.SetRestraintatdescretelocations = old.SetRestraintatdescretelocations;
        to.BottomResLocatetAtTopResOnly = old.BottomResLocatetAtTopResOnly;
        // Must name the fields in the order the integers are stored, with one pointer for each.
        // OffsetsAndSpacings[4], for instance, goes to TopLeftEndSpacing. Swapping two entries
        // would exchange two measurements without any error.
        qint32* const fields[] = {&to.TopLeftOffSet,        &to.TopRightOffSet,        &to.BottomLeftOffSet,
                                  &to.BottomRightOffSet,    &to.TopLeftEndSpacing,     &to.TopRightEndSpacing,
                                  &to.TopInternalSpacing,   &to.BottomLeftEndSpacing,  &to.BottomRightEndSpacing,
                                  &to.BottomInternalSpacing};
        for (std::size_t i = 0; i < old.OffsetsAndSpacings.size(); ++i)
            *fields[i] = old.OffsetsAndSpacings[i];
        to.TopAdditional = old.TopAdditional;
        to.BottomAdditional = old.BottomAdditional;
    };
    restraint(h.RestraintsXAxis, d.RestraintsXAxis);
    restraint(h.RestraintsYAxis, d.RestraintsYAxis);

    // The entries after the stored count are empty entries, as a new member has
    // them; the holder's zero would be the code spn, a used slot.
    for (int k = 1; k <= rules.variables; ++k) {
        // A new slot is made on each pass, so an entry past the count cannot inherit the one
        // before. A version 8 member with 3 variables gets its three entries and an empty slot 4;
        // slots 5 and 6 are outside this loop.
        VariableRecord slot;
        if (k <= h.NumVariables)
            slot = h.VariableArray[static_cast<std::size_t>(k - 1)];
        d.VariableArray.VarArray[k] = slot;
    }
    // As above, with the load variables' own capacity: 5 slots for versions 7 to 9 and 6 after
    // that.
    for (int k = 1; k <= rules.loadVariables; ++k) {
        TLoadVariableRecord slot;
        if (k <= h.NumLoadVariables)
            slot = h.LoadVariableArray[static_cast<std::size_t>(k - 1)];
        d.LoadVariableArray.VarArray[k] = slot;
    }

    const bool timber = h.mat == u'T';
    // The version test is part of the loop condition, so exactly one of the two loops runs for a
    // given version.
    for (int c = 1; c <= 8 && records; ++c)
        mapCombinationRecord(h, c, rules.reactionRows, d);
    for (int c = 1; c <= 8 && !records; ++c) {
        const auto ci = static_cast<std::size_t>(c - 1);
        // One flag is stored per combination before version 16, and it serves both the user's and
        // the reactions data.
        d.UserDefinedModifyLCombByPitch[c] = d.ReactionsModifyLCombByPitch[c] = h.ModifyLCombByPitch[ci];
        if (version >= 15) {
            // the user's and the applied data apart; the reactions take the
            // user's factors, an empty heading and a multiplier of 1 for every
            // load case on both axes
            d.UserDefinedLoadCombHeading[c]
                = MemberFileConversion::combinationHeading(h.CombinationHeadings[2 * ci], c);
            // The applied heading is taken as stored, while the user's passes through
            // combinationHeading together with its number.
            d.AppliedLoadCombHeading[c] = h.CombinationHeadings[2 * ci + 1];
            d.ReactionsLoadCombHeading[c] = QString();
            for (int b = 1; b <= 3; ++b)
                for (int p = 1; p <= 2; ++p) {
                    // The same layout as for version 16 on: the user's pair and then the applied
                    // pair. For b = 3, c = 8, p = 2 the index is 4 * (8 * 2 + 7) + 1 = 93, with
                    // the applied factor at 95.
                    const auto at = static_cast<std::size_t>(4 * (8 * (b - 1) + (c - 1)) + (p - 1));
                    d.UserDefinedLoadModFactors[b][c][p] = d.ReactionsLoadModFactors[b][c][p]
                        = h.CombinationFactors[at];
                    d.AppliedLoadModFactors[b][c][p] = h.CombinationFactors[at + 2];
                }
            for (int m = 1; m <= 15; ++m) {
                d.ReactionMultiplier[KELVRAcompconstants::rectMult(m, c, LA_Xaxis_)] = 1.0;
                d.ReactionMultiplier[KELVRAcompconstants::rectMult(m, c, LA_Yaxis_)] = 1.0;
            }
        } else {
            // Up to version 14 there is a single heading and a single set of 48 factors, so the
            // user's and the applied data start out equal. The factors lie two to a combination
            // and sixteen to a group: b = 2, c = 3, p = 1 reads place 16 + 4 + 0 = 20.
            const QString heading = MemberFileConversion::combinationHeading(h.LoadCombHeading[ci], c);
            d.UserDefinedLoadCombHeading[c] = d.AppliedLoadCombHeading[c] = heading;
            for (int b = 1; b <= 3; ++b)
                for (int p = 1; p <= 2; ++p)
                    d.UserDefinedLoadModFactors[b][c][p] = d.AppliedLoadModFactors[b][c][p]
                        = d.ReactionsLoadModFactors[b][c][p]
                        = h.LoadModFactors[static_cast<std::size_t>(16 * (b - 1) + 2 * (c - 1) + (p - 1))];
        }
        // Only one pair of limits is stored before version 16, and all three sets of the new
        // member take it.
        const double first = h.DeflectionArray[2 * ci];
        const double second = h.DeflectionArray[2 * ci + 1];
        for (auto* array : {&d.UserDefinedDeflectionArray, &d.ReactionsDeflectionArray, &d.AppliedDeflectionArray}) {
            (*array)[lc12(c, 1)] = first;
            (*array)[lc12(c, 2)] = second;
        }
        // A separate Cant limit is stored from version 14; before that the first deflection limit
        // stands in for it. With a stored limit of 150 and a first limit of 300, a version 14
        // member gets 150 for the user's data and 300 for the reactions and applied data.
        d.UserDefinedCantDeflectionLimit[c] = version >= 14 ? h.CantDeflectionLimit[ci] : first;
        d.ReactionsCantDeflectionLimit[c] = d.AppliedCantDeflectionLimit[c] = first;
        // The flags were read together with the Cant limits, so both depend on the same version.
        // Earlier versions have no such flag, and true is set for the reactions and applied data.
        if (version >= 14) {
            d.UserDefinedApplyLoadsToOtherMembers[c] = d.ReactionsApplyLoadsToOtherMembers[c]
                = d.AppliedApplyLoadsToOtherMembers[c] = h.ApplyLoadsToOtherMembers[ci];
        } else {
            d.ReactionsApplyLoadsToOtherMembers[c] = d.AppliedApplyLoadsToOtherMembers[c] = true;
        }
        // These fixed pairs are for members that are not timber: the K1 row is read for timber
        // only, so the holder has nothing to offer for the others.
        double user[2] = {0.57, 1.0};
        double applied[2] = {0.57, 1.0};
        if (timber) {
            // The stored order is PS, then LS, but the user's pair is filled the other way round,
            // and the applied pair takes PS twice. With ps = 0.8 and ls = 0.6 the user's pair
            // becomes 0.6, 0.8 and the applied pair 0.8, 0.8.
            const double ps = h.K1[2 * ci];
            const double ls = h.K1[2 * ci + 1];
            user[0] = ls;
            user[1] = ps;
            applied[0] = applied[1] = ps;
        }
        for (int k = 1; k <= 2; ++k) {
            d.UserDefinedK1[lc12(c, k)] = d.ReactionsK1[lc12(c, k)] = user[k - 1];
            d.AppliedK1[lc12(c, k)] = applied[k - 1];
        }
        // Each version that comes through this loop has 6 reaction rows. Row 2 of combination 3
        // starts at 4 * (8 * 1 + 2) = 40, with the gravity and lateral actual values first and the
        // elastic ones after them.
        for (int r = 1; r <= 6; ++r) {
            const auto at = static_cast<std::size_t>(4 * (8 * (r - 1) + (c - 1)));
            d.GravityActualReacts[r][c] = h.Reactions[at];
            d.LateralActualReacts[r][c] = h.Reactions[at + 1];
            d.GravityElasticReacts[r][c] = h.Reactions[at + 2];
            d.LateralElasticReacts[r][c] = h.Reactions[at + 3];
        }
        d.ActualAxialLoad[c] = h.AxialLoads[2 * ci];
        d.ElasticAxialLoad[c] = h.AxialLoads[2 * ci + 1];
    }

    // from 16 a member on the load-data structure keeps the new member's loads
    TVeroziZadiData& loads = d.LoadData;
    // Before version 16 the loads are mapped whatever the flag says. If it is set, the load rows
    // were not read, and the holder's empty lists replace what the new member had.
    if (!records || !h.UseKelvraDLDLoadStructure) {
        loads.DefaultUdl1 = h.DefaultUdl1;
        loads.DefaultUdl2 = h.DefaultUdl2;
        loads.AnalyseLoadsOnly = h.AnalyseLoadsOnly;
        // the count says how many of the mapped loads are used: never more
        loads.NumberOfLoadsX = qMin(h.XLoads.Count, rules.mappedLoads);
        loads.NumberOfLoadsY = qMin(h.YLoads.Count, rules.mappedLoads);
        // Fills each mapped place, counted from 1, including those past the stored loads, so
        // nothing of an earlier load stays behind in the fields it writes. The fields are assigned
        // one by one because the others, such as LR_LocsY before version 26, are to keep the new
        // member's values.
        const auto list = [&rules](const TOldLoadList& stored, TLoadArray& to) {
            const QList<MemberFileConversion::TOldStreamLoad>& old = stored.Loads;
            for (int i = 1; i <= rules.mappedLoads; ++i) {
                // The null pointer asks mapLoad for an empty load. Testing against the number of
                // loads held, and not against the stored count, keeps the index inside the list.
                const TBeamLoads mapped = mapLoad(i <= old.size() ? &old[i - 1] : nullptr);
                TBeamLoads& load = to[i];
                load.LR_LCase = mapped.LR_LCase;
                load.LR_Calculate = mapped.LR_Calculate;
                load.LR_LType = mapped.LR_LType;
                load.LR_UDLVarible = mapped.LR_UDLVarible;
                load.LR_UserUDL = mapped.LR_UserUDL;
                load.LR_Magnitude = mapped.LR_Magnitude;
                load.LR_Locs = mapped.LR_Locs;
                // version 26: its second axis's location and the end offsets
                // are carried; its own LR_Calculate gives way to the case rule
                if (i <= stored.Tails.size()) {
                    load.LR_LocsY = stored.Tails[i - 1].LR_LocsY;
                    load.LR_EndOffsets = stored.Tails[i - 1].LR_EndOffsets;
                }
            }
        };
        list(h.XLoads, loads.XLoadArray);
        list(h.YLoads, loads.YLoadArray);
    }

    d.PrintToSched = h.PrintToSched;
    d.PrintToComps = h.PrintToComps;
    d.XSectPath = h.XSectPath;
    d.XSectFName = h.XSectFName;
    d.BitMap = h.BitMap;
    d.MemberLocation = static_cast<qint16>(h.MemberLocation);
    d.ApplyAditionalPointLoad = h.ApplyAditionalPointLoad;
    // Wind holds its three values in the order of the table row's name. From version 18 a member
    // with an imported frame has no wind values in the stream, so the holder's defaults are copied
    // here, and the same goes for Spacing, Pitch, Cyclonic and the CPT values.
    d.WSP = h.Wind[0];
    d.WSU = h.Wind[1];
    d.WSS = h.Wind[2];
    d.Cyclonic = h.Cyclonic;
    // The values come in pairs, the Cyc one first and the NonCyc one after it.
    d.CPT1Cyc = h.CPT[0];
    d.CPT1NonCyc = h.CPT[1];
    d.CPT2Cyc = h.CPT[2];
    d.CPT2NonCyc = h.CPT[3];
    // Versions 9 and 10 also store eight values, but the last four are carried only from version
    // 11; below that CPT3 and CPT4 are set to 0.
    const bool cpt34 = version >= 11;
    d.CPT3Cyc = cpt34 ? h.CPT[4] : 0.0;
    d.CPT3NonCyc = cpt34 ? h.CPT[5] : 0.0;
    d.CPT4Cyc = cpt34 ? h.CPT[6] : 0.0;
    d.CPT4NonCyc = cpt34 ? h.CPT[7] : 0.0;
    d.mat = h.mat;
    d.Bearing = h.Bearing;
    d.UseKelvraDLDLoadStructure = h.UseKelvraDLDLoadStructure;
    // Versions 11 to 14 store one result flag, which counts for both axes; the Y axis has its own
    // from version 15. Earlier versions store none, so their members are marked as not calculated
    // on either axis and CalculationQuerry is set.
    if (version >= 11) {
        d.CalculatedOkXAxis = h.CalculatedOk;
        d.CalculatedOkYAxis = version >= 15 ? h.CalculatedOkYAxis : h.CalculatedOk;
        d.CalculationQuerry = h.CalculationQuerry;
    } else {
        d.CalculatedOkXAxis = d.CalculatedOkYAxis = false;
        d.CalculationQuerry = true;
    }
    // Version 12 stores the dates and the design method as well, but they are carried only from
    // version 13. The design method is read as a full integer and narrowed to 16 bits here.
    if (version >= 13) {
        d.DateMarkAdded = h.DateMarkAdded;
        d.DateMarkLastEdited = h.DateMarkLastEdited;
        d.MarkDeisgnMethod = static_cast<qint16>(h.MarkDeisgnMethod);
        d.Lumora_Timber_List_File = h.Lumora_Timber_List_File;
        d.DisplayOnScheduleNumber = h.DisplayOnScheduleNumber;
    }

    // Only the block that belongs to mat is written. A member with any other mat leaves both the
    // timber and the steel record as they came.
    if (timber) {
        TTimberRecord& t = d.TimberRecord;
        t.Depth = h.Depth;
        t.Width = h.Width;
        t.NumberOf = h.TimberNumberOf;
        t.Grade = h.Grade;
        t.Timber = h.Timber;
        t.ConnectionName = h.ConnectionName;
        t.DuctHole = h.DuctHole;
        t.RoundHole = h.RoundHole;
        t.SquareHole = h.SquareHole;
        t.PoleShaved = h.PoleShaved;
        t.numCant = static_cast<qint16>(h.numCant);
        t.NotchDepth = h.NotchDepth;
        t.NotchLength = h.NotchLength;
        t.NotchLocation = h.NotchLocation;
        t.CrossDepth_ = h.CrossDepth;
        t.CrossWidth_ = h.CrossWidth;
        t.CrossSpacing_ = h.CrossSpacing;
        t.CrossLocation_ = h.CrossLocation;
        t.CrossGrade_ = h.CrossGrade;
        t.CheckDynamics_ = h.CheckDynamics;
        // Before version 16 these fields are skipped even where the stream has them, as with EMC
        // from version 7 and the Facia fields from 13. The new member's own values stay.
        if (records) {
            t.EMC = h.EMC;
            t.StructuralApplication = h.StructuralApplication;
            t.SupportingMemberGrade = h.SupportingMemberGrade;
            t.FaciaDepth = h.FaciaDepth;
            t.FaciaWidth = h.FaciaWidth;
            t.FaciaGrade = h.FaciaGrade;
        }
    } else if (h.mat == u'S') {
        TSteelRecord& s = d.SteelRecord;
        s.SectionName = h.SectionName;
        s.SectSize = h.SectSize;
        s.SectGrade = h.SectGrade;
        s.NumberOf = h.SteelNumberOf;
        // Rows and columns move from counting from 0 to counting from 1: [0][0] goes to [1][1] and
        // [5][3] to [6][4].
        for (std::size_t row = 0; row < 6; ++row)
            for (std::size_t col = 0; col < 4; ++col)
                s.AdditionalSect[static_cast<int>(row) + 1][static_cast<int>(col) + 1] = h.AdditionalSect[row][col];
        for (int k = 1; k <= 4; ++k) {
            // Copied field by field, not as a whole, so that RotateXAxis keeps the new member's
            // value before version 16, even though versions 12 to 15 have one in the stream.
            const SteelSect& old = h.AdditionalSteelSect[static_cast<std::size_t>(k - 1)];
            SteelSect& to = s.AdditionalSteelSect[k];
            to.SectionName = old.SectionName;
            to.SectSize = old.SectSize;
            to.SectGrade = old.SectGrade;
            to.X = old.X;
            to.Y = old.Y;
            to.Flip = old.Flip;
            if (records)
                to.RotateXAxis = old.RotateXAxis;
        }
        // Stored from version 13 but carried only from 16.
        if (records)
            s.InternalWebStiffners = h.InternalWebStiffners;
        // The pointer order is the order in which the thirteen values are stored, and it needs one
        // entry for each element of OverRides. The fourth goes to OverRideBM and the fifth to
        // SpareOverRide2.
        if (version >= 20) {
            double* const overrides[] = {&s.OverRideKt,      &s.OverRideKl,      &s.OverRideKr,      &s.OverRideBM,
                                         &s.SpareOverRide2,  &s.SpareOverRide3,  &s.SpareOverRide4,  &s.SpareOverRide5,
                                         &s.SpareOverRide6,  &s.SpareOverRide7,  &s.SpareOverRide8,  &s.SpareOverRide9,
                                         &s.SpareOverRide10};
            for (std::size_t i = 0; i < h.OverRides.size(); ++i)
                *overrides[i] = h.OverRides[i];   // SpareOverRide1 is OverRideBM
        }
        // The stiffeners are stored as pairs, one value for each row of the new array: i = 3 takes
        // places 4 and 5. The 12 values up to version 22 make 6 pairs and the 20 values from 23
        // make 10, so the bound has to follow the counts in the table.
        for (int i = 1; i <= (version >= 23 ? 10 : 6); ++i) {
            s.WebStiffners[1][i] = h.WebStiffners[static_cast<std::size_t>(2 * (i - 1))];
            s.WebStiffners[2][i] = h.WebStiffners[static_cast<std::size_t>(2 * (i - 1) + 1)];
        }
        s.AlwaysUseWebStiffners = h.AlwaysUseWebStiffners;
        s.WebDepth = h.WebDepth;
        s.WebThick = h.WebThick;
    }
    // This test and the ones after it follow the first version of the matching table rows, so
    // fields a version does not store keep the new member's values. From version 18 a member
    // without an imported frame has no frame values in the stream, and the holder's defaults are
    // copied for them.
    if (version >= 17) {
        d.ImportFrame = h.Frame.ImportFrame;
        d.FrameSourceFile = h.Frame.FrameSourceFile;
        d.FrameSourceFileType = h.Frame.FrameSourceFileType;
        d.FrameElementsToDesign = h.Frame.FrameElementsToDesign;
        d.FrameElementsStressValues = h.Frame.FrameElementsStressValues;
        d.FrameCriticalElements = h.Frame.FrameCriticalElements;
        for (int c = 1; c <= 8; ++c)
            d.FrameLoads[c] = h.Frame.FrameLoads[static_cast<std::size_t>(c - 1)];
    }
    if (version >= 18) {
        d.FrameCreepFactor = h.Frame.FrameCreepFactor;
        d.FrameLabel = h.Frame.FrameLabel;
        d.FrameDescription = h.Frame.FrameDescription;
    }
    if (version >= 19) {
        d.ShowVertDeflection = h.Frame.ShowVertDeflection;
        d.ShowHorzDeflection = h.Frame.ShowHorzDeflection;
    }
    if (version >= 21) {
        d.ShowNodeActions = h.Frame.ShowNodeActions;
        d.ShowAxialAtNode = h.Frame.ShowAxialAtNode;
        d.ShowShearAtNode = h.Frame.ShowShearAtNode;
        d.ShowMomentAtNode = h.Frame.ShowMomentAtNode;
    }
    if (version >= 22) {
        // Spare is read and dropped
        d.StudStressCriticalFactors = h.StudStressCriticalFactors;
        d.CriticalStud = h.CriticalStud;
    }
    // Versions 7 to 11 hold a BM_lengthYAxis too, but it is not carried over for them.
    if (version >= 24) {
        d.BM_lengthYAxis = h.BM_lengthYAxis;   // 25 and 26 hold it as well
        d.MemberRotation = h.MemberRotation;
    }
    if (version >= 25)
        d.MarkDeleted = h.MarkDeleted;
    // Only version 25 gets this fixed letter. Version 26 stores both sources itself, and older
    // versions leave the new member's values alone.
    if (version == 25)
        d.topRestraintSource = d.bottomRestraintSource = u'M';
    // The four spare fields of the stream have settled meanings in the new member: the two texts
    // become NaturalFrequencyFactors and CrossingStr, the two flags Show_f_F_inSchedule and
    // ApplyRibbonPlate. Their order in the table must stay, although the holder's names say
    // nothing of this.
    if (version >= 26) {
        d.topRestraintMark = h.topRestraintMark;
        d.bottomRestraintMark = h.bottomRestraintMark;
        d.topRestraintSource = h.topRestraintSource;
        d.bottomRestraintSource = h.bottomRestraintSource;
        d.SpacingY = h.SpacingY;
        d.IsColumn = h.IsColumn;
        d.NaturalFrequencyFactors = h.SpareString1;
        d.CrossingStr = h.SpareString2;
        d.Show_f_F_inSchedule = h.SpareBool1;
        d.ApplyRibbonPlate = h.SpareBool2;
    }
    // the true counts of the version: a fifth load variable of versions 7
    // to 9 keeps its code. From 16 the new member's combinations 9 to 15 and
    // variable slots 7 on stay as they are.
    if (!records)
        MemberFileConversion::InitData(8, 15, rules.variables, rules.loadVariables, d);
}

// Converts one file. The version-specific work lies entirely in the callback; opening the file and
// going through its members is left to convertValueStream, whose result is handed back unchanged.
bool updateStreamVersion(int version, const QString& Path, const QString& JobName)
{
    // Called for its range check alone, and the result is dropped. A wrong version throws here,
    // before convertValueStream is given the file.
    rulesOf(version);
    // Declared outside the callback so that one holder serves the whole conversion. That works
    // because ReadMember clears it at the start of each member.
    TOldBeamDetails holder;
    // The member has to be read to its end before it is mapped: the mapping of the K1 values, for
    // instance, depends on mat, which comes after the combinations. The captures are by reference,
    // which holds because the callback is used while this call is still running.
    return MemberFileConversion::convertValueStream(Path, JobName, [&](TKXReader& reader, TBeamDetails& details) {
        ReadMember(version, reader, holder);
        MapMember(version, holder, details);
    });
}

// One function per version with the same signature, so that each can be called without passing a
// number. The number in the name and the one passed on have to agree, since it selects both the
// table rows and the mapping rules.
bool UpDateVersion7(const QString& Path, const QString& JobName) { return updateStreamVersion(7, Path, JobName); }
bool UpDateVersion8(const QString& Path, const QString& JobName) { return updateStreamVersion(8, Path, JobName); }
bool UpDateVersion9(const QString& Path, const QString& JobName) { return updateStreamVersion(9, Path, JobName); }
bool UpDateVersion10(const QString& Path, const QString& JobName) { return updateStreamVersion(10, Path, JobName); }
bool UpDateVersion11(const QString& Path, const QString& JobName) { return updateStreamVersion(11, Path, JobName); }
bool UpDateVersion12(const QString& Path, const QString& JobName) { return updateStreamVersion(12, Path, JobName); }
bool UpDateVersion13(const QString& Path, const QString& JobName) { return updateStreamVersion(13, Path, JobName); }
bool UpDateVersion14(const QString& Path, const QString& JobName) { return updateStreamVersion(14, Path, JobName); }
bool UpDateVersion15(const QString& Path, const QString& JobName) { return updateStreamVersion(15, Path, JobName); }
bool UpDateVersion16(const QString& Path, const QString& JobName) { return updateStreamVersion(16, Path, JobName); }
bool UpDateVersion17(const QString& Path, const QString& JobName) { return updateStreamVersion(17, Path, JobName); }
bool UpDateVersion18(const QString& Path, const QString& JobName) { return updateStreamVersion(18, Path, JobName); }
bool UpDateVersion19(const QString& Path, const QString& JobName) { return updateStreamVersion(19, Path, JobName); }
bool UpDateVersion20(const QString& Path, const QString& JobName) { return updateStreamVersion(20, Path, JobName); }
bool UpDateVersion21(const QString& Path, const QString& JobName) { return updateStreamVersion(21, Path, JobName); }
bool UpDateVersion22(const QString& Path, const QString& JobName) { return updateStreamVersion(22, Path, JobName); }
bool UpDateVersion23(const QString& Path, const QString& JobName) { return updateStreamVersion(23, Path, JobName); }
bool UpDateVersion24(const QString& Path, const QString& JobName) { return updateStreamVersion(24, Path, JobName); }
bool UpDateVersion25(const QString& Path, const QString& JobName) { return updateStreamVersion(25, Path, JobName); }
bool UpDateVersion26(const QString& Path, const QString& JobName) { return updateStreamVersion(26, Path, JobName); }

} // namespace StreamFileVersions
