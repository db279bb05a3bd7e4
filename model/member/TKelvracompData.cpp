/*
 * Holds the member mark being edited, moves it between the job's files and memory, and reads the
 * frame-analysis text file it may draw on. One record, reached through rec(), carries the mark,
 * with string lists beside it for deflection profiles and frame data. LoadAMark fills the record
 * first, then the load data, the frame lists and a definition borrowed from another load mark;
 * SaveCurrentMark writes the record back and carries its changes to related marks. Setters raise
 * change flags, which a load or a completed write clears. The frame lists come from
 * LoadFrameDetails, so the display coordinates, actions and reactions are empty until it has run.
 */
#include "model/member/TKelvracompData.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/maths/RealToInt.h"
#include "core/text/KelvraCompString.h"
#include "core/text/WinAnsi.h"
#include "model/member/KelvraCompDeflectionProfiles.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/MarkLoadData.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

using KELVRAcompconstants::CreateBeamDetails;
using KELVRAcompconstants::InitBeamDetails;

// The record is made by CreateBeamDetails before the body runs, because DefaultData writes
// straight into it through rec().
TKelvracompData::TKelvracompData()
    : BeamDataRecord(CreateBeamDetails())
{
    DefaultData();
}

TKelvracompData::~TKelvracompData() = default;

// Empties the deflection profiles as well as the frame lists. LoadFrameDetails clears its own,
// shorter set instead, so that re-reading a frame leaves the profiles alone.
void TKelvracompData::clearLists()
{
    for (QStringList* l : {&DeflectionProfileFiles, &FrameZCo_Ordinates, &FrameJoints_, &FrameMembers,
                           &AppliedJointLoads, &FrameLoads, &FrameDisplayCo_Ordinates_, &JointRestraints,
                           &AppliedFrameLoads, &JointDisplacementAndReactions, &MemberSizes,
                           &FrameElementDesignStressFactors, &MultiFrameActions})
        l->clear();
}

// Puts the record and lists into the state of a new mark. The change flags and CurrentMark are
// left as they are, so a caller that starts another mark has to set those itself, as LoadAMark
// does.
void TKelvracompData::DefaultData()
{
    InitBeamDetails(rec());
    TimberNotSet = false;
    ClearLoads();
    clearLists();
}

// Blanks all rows of both axes, not just those in use, so that raising the load count later
// uncovers empty rows and no old loads.
void TKelvracompData::ClearLoads()
{
    TVeroziZadiData& d = rec().LoadData;
    d.XLoadArray.fill(TBeamLoads{});
    d.YLoadArray.fill(TBeamLoads{});
    // one empty row per axis, as the load grids expect
    d.NumberOfLoadsX = 1;
    d.NumberOfLoadsY = 1;
}

void TKelvracompData::ResetReactionLists()
{
    for (TReactArray* a : {&rec().GravityActualReacts, &rec().LateralActualReacts, &rec().GravityElasticReacts,
                           &rec().LateralElasticReacts})
        *a = TReactArray{};
}

// Replaces the whole record and keeps CurrentMark in step with it, since SaveCurrentMark refuses
// to save when CurrentMark is empty. No change flag is raised here.
void TKelvracompData::PutBeamDataRecord(const TBeamDetails& S)
{
    rec() = S;
    CurrentMark = S.BM_Mark;
}

// Naming a mark also makes it its own load mark. Loading and saving take LD_Mark different from
// BM_Mark as the sign that the load definition is shared with another mark, so setting one without
// the other would start that sharing.
void TKelvracompData::PutBM_Mark(const QString& S)
{
    rec().BM_Mark = S;
    rec().LD_Mark = S;
    CurrentMark = S;
}

void TKelvracompData::PutMemberTypeMark(const QString& S)
{
    const str2 value(S);
    setD(rec().MemberTypeMark, value);
}

// Gives the heading of combination LC, or an empty text when LC is out of range. With
// CombineHeading the first heading goes in front: "Dead" in 1 and "Wind" in 3 give "Dead+Wind" for
// LC 3. Combination 1 is not joined to itself, and a first heading made only of blanks adds no
// stray "+".
QString TKelvracompData::heading(const TLoadCombHeadArray& headings, int LC, bool CombineHeading)
{
    if (!TLoadCombHeadArray::contains(LC))
        return QString();
    if (CombineHeading && LC > 1 && !QString(headings[1]).remove(u' ').isEmpty())
        return headings[1] + u'+' + headings[LC];
    return headings[LC];
}

// A stored 0 means not set, so 0 cannot be used as a real limit: it reads as 12.5 for combination
// 1 and 9.0 for the others.
double TKelvracompData::cantLimit(const TNumKelvraLCRealArray& limits, int LC)
{
    const double stored = limits[LC];
    if (stored != 0.0)
        return stored;
    return LC == 1 ? 12.5 : 9.0;
}

// The values are held in two columns per combination; UseLS picks column 1, otherwise column 2.
// The range test comes first because lc() turns the pair into an array index.
double TKelvracompData::k1(const TNumKelvraLC_1_2_RealArray& values, int I, bool UseLS)
{
    if (I < intlcFirst || I > intlcLast)
        return 0.0;
    return values[lc(I, UseLS ? 1 : 2)];
}

namespace {

// A stored 0 takes the default factor of its set; keepDeadZero keeps a
// zero dead-load factor of combinations 2..15 (a combination without the
// dead load).
double factorOrDefault(const TLoadModFactors& f, int Design, int LC, int DLoad, bool keepDeadZero)
{
    const double stored = f[Design][LC][DLoad];
    if (stored != 0.0)
        return stored;
    // This test stands before the defaults by set, so a kept dead-load zero holds for sets 1 and 3
    // too. In combination 1 a zero still takes the default.
    if (keepDeadZero && DLoad == 1 && LC > 1)
        return 0.0;
    if (Design == 1 || Design == 3)
        return 1.0;
    if (DLoad == 2)
        return 1.5;
    // For the sets other than 1 and 3, DLoad 2 has already returned 1.5. What is left takes 1.35
    // in combination 1 and 1.2 in the rest.
    return LC == 1 ? 1.35 : 1.2;
}

} // namespace

// The user-defined factors keep a zero dead load; the two getters below do not. A stored 0 for
// Design 2, LC 4, DLoad 1 therefore reads 0 here, but 1.2 from the reactions and applied factors.
double TKelvracompData::GetUserDefinedLoadModFactors(int Design, int LC, int DLoad) const
{
    return factorOrDefault(rec().UserDefinedLoadModFactors, Design, LC, DLoad, true);
}

double TKelvracompData::GetReactionsLoadModFactors(int Design, int LC, int DLoad) const
{
    return factorOrDefault(rec().ReactionsLoadModFactors, Design, LC, DLoad, false);
}

double TKelvracompData::GetAppliedLoadModFactors(int Design, int LC, int DLoad) const
{
    return factorOrDefault(rec().AppliedLoadModFactors, Design, LC, DLoad, false);
}

// Tries up to three sources in turn and takes the first that is not 0: the limit of a named
// profile other than "System", the stored value in column 1, then the default. The profile is
// looked up by the k1 value of the combination, also from column 1.
double TKelvracompData::deflectionLimit(const TNumKelvraLC_1_2_RealArray& values,
                                        const TNumKelvraLC_1_2_RealArray& k1s, int I,
                                        const QString& DeflectionProfile, const QString& DataBaseSystemPath) const
{
    double limit = 0.0;
    if (!DeflectionProfile.isEmpty() && DeflectionProfile != QLatin1String("System"))
        limit = KelvraCompDeflectionProfiles::GetDeflectionProfileDeflectionLimit(DataBaseSystemPath,
                                                                                  DeflectionProfile, k1(k1s, I, true));
    if (limit == 0.0)
        limit = values[lc(I, 1)];
    // Reached when neither the profile nor the record gave a limit; the same defaults as in
    // cantLimit.
    if (limit == 0.0)
        limit = I == 1 ? 12.5 : 9.0;
    return limit;
}

double TKelvracompData::deflectionRatio(const TNumKelvraLC_1_2_RealArray& values,
                                        const TNumKelvraLC_1_2_RealArray& k1s, int I,
                                        const QString& DeflectionProfile, const QString& DataBaseSystemPath) const
{
    double ratio = DeflectionProfile == QLatin1String("System")
        ? KelvraCompDeflectionProfiles::GetDeflectionProfileDeflectionRatio(DataBaseSystemPath, DeflectionProfile,
                                                                            k1(k1s, I, true))
        : values[lc(I, 2)];
    // A ratio of 0 counts as not set and becomes 300 for combination 1 and 360 for the others. The
    // stored ratios sit in column 2 of the array whose column 1 holds the limits.
    if (ratio == 0.0)
        ratio = I == 1 ? 300.0 : 360.0;
    return ratio;
}

// This getter and the five after it differ only in the pair of arrays they pass on: the deflection
// values and the k1 values must come from the same set (user-defined, reactions or applied), or
// the profile would be looked up with another set's k1.
double TKelvracompData::GetUserDefinedDeflectionLimit(int I, const QString& DeflectionProfile,
                                                      const QString& DataBaseSystemPath) const
{
    return deflectionLimit(rec().UserDefinedDeflectionArray, rec().UserDefinedK1, I, DeflectionProfile,
                           DataBaseSystemPath);
}

double TKelvracompData::GetUserDefinedDeflectionRatio(int I, const QString& DeflectionProfile,
                                                      const QString& DataBaseSystemPath) const
{
    return deflectionRatio(rec().UserDefinedDeflectionArray, rec().UserDefinedK1, I, DeflectionProfile,
                           DataBaseSystemPath);
}

double TKelvracompData::GetReactionsDeflectionLimit(int I, const QString& DeflectionProfile,
                                                    const QString& DataBaseSystemPath) const
{
    return deflectionLimit(rec().ReactionsDeflectionArray, rec().ReactionsK1, I, DeflectionProfile,
                           DataBaseSystemPath);
}

double TKelvracompData::GetReactionsDeflectionRatio(int I, const QString& DeflectionProfile,
                                                    const QString& DataBaseSystemPath) const
{
    return deflectionRatio(rec().ReactionsDeflectionArray, rec().ReactionsK1, I, DeflectionProfile,
                           DataBaseSystemPath);
}

double TKelvracompData::GetAppliedDeflectionLimit(int I, const QString& DeflectionProfile,
                                                  const QString& DataBaseSystemPath) const
{
    return deflectionLimit(rec().AppliedDeflectionArray, rec().AppliedK1, I, DeflectionProfile, DataBaseSystemPath);
}

double TKelvracompData::GetAppliedDeflectionRatio(int I, const QString& DeflectionProfile,
                                                  const QString& DataBaseSystemPath) const
{
    return deflectionRatio(rec().AppliedDeflectionArray, rec().AppliedK1, I, DeflectionProfile, DataBaseSystemPath);
}

// Hands out a pointer into the record itself, so writes through it change the mark without raising
// a change flag, and loading another mark changes what it points at. An axis that is neither X nor
// Y gives null, which the caller has to test for.
TLoadArray* TKelvracompData::GetLoadArray(LoadAxis Axis)
{
    switch (Axis) {
    case LA_Xaxis_:
        return &rec().LoadData.XLoadArray;
    case LA_Yaxis_:
        return &rec().LoadData.YLoadArray;
    default:
        return nullptr;
    }
}

// With CheckDataChanged false the count is stored directly, past setD, so that filling in data by
// program does not count as an edit.
void TKelvracompData::PutNumberOfLoadsX(int S, bool CheckDataChanged)
{
    if (CheckDataChanged)
        setD(rec().LoadData.NumberOfLoadsX, S);
    else
        rec().LoadData.NumberOfLoadsX = S;
}

void TKelvracompData::PutNumberOfLoadsY(int S, bool CheckDataChanged)
{
    if (CheckDataChanged)
        setD(rec().LoadData.NumberOfLoadsY, S);
    else
        rec().LoadData.NumberOfLoadsY = S;
}

// Storing true over true is the one case that leaves the flag alone.
void TKelvracompData::PutCalculatedOk(bool S)
{
    // putting "not passed" always counts as a change
    if (S != rec().CalculatedOkXAxis || !S)
        NonDesignInformationChanged_ = true;
    rec().CalculatedOkXAxis = S;
}

// This getter can write: a method other than 1 or 2 is settled from the default, and the change is
// flagged so that it is saved with the mark. With 0 stored and a default of true, it stores 2,
// raises DesignInfoChanged_ and returns true. Later calls then ignore their default.
bool TKelvracompData::GetDesignInLimitState(bool DefaultDesignInLimitState)
{
    if (rec().MarkDeisgnMethod != 1 && rec().MarkDeisgnMethod != 2) {
        rec().MarkDeisgnMethod = DefaultDesignInLimitState ? 2 : 1;
        DesignInfoChanged_ = true;
    }
    return rec().MarkDeisgnMethod == 2;
}

// The comparison is with 2 alone, so an unsettled method counts as not limit state: putting false
// over 0 stores 1 without raising the flag.
void TKelvracompData::PutDesignInLimitState(bool S)
{
    if (S != (rec().MarkDeisgnMethod == 2))
        NonDesignInformationChanged_ = true;
    rec().MarkDeisgnMethod = S ? 2 : 1;
}

// The number is kept as text; a negative one reads as 0.
int TKelvracompData::GetDisplayOnScheduleNumber() const
{
    return qMax(0, KelvraCompString::Str_to_Int(rec().DisplayOnScheduleNumber));
}

void TKelvracompData::PutDisplayOnScheduleNumber(int S)
{
    setN(rec().DisplayOnScheduleNumber, QString::number(S));
}

// Both tests need the old material, so the store comes last. TimberNotSet is cleared only by a
// change to 'T' from something else; leaving 'T' does not set it again, and the next LoadAMark
// works it out afresh.
void TKelvracompData::Putmat(QChar S)
{
    if (S == u'T' && S != rec().mat)
        TimberNotSet = false;
    if (S != rec().mat)
        NonDesignInformationChanged_ = true;
    rec().mat = S;
}

// CrossingStr holds five words parted by blanks: depth, width, spacing, location and grade. In "19
// 100 100 1 3000", word 3 is the spacing of 100 and word 5 the grade.
QString TKelvracompData::crossWord(int n) const
{
    return KelvraCompString::ExtractWords(n, 1, rec().CrossingStr).trimmed();
}

int TKelvracompData::GetCrossDepth() const { return KelvraCompString::Str_to_Int(crossWord(1)); }
int TKelvracompData::GetCrossWidth() const { return KelvraCompString::Str_to_Int(crossWord(2)); }
int TKelvracompData::GetCrossSpacing() const { return KelvraCompString::Str_to_Int(crossWord(3)); }
int TKelvracompData::GetCrossLocation() const { return KelvraCompString::Str_to_Int(crossWord(4)); }
QString TKelvracompData::GetCrossGrade() const { return crossWord(5); }

// Rebuilds the text as the words before n, the new word and the words after it. Setting the grade
// "3000" in an empty text runs the fill loop for words 1 to 4 and gives "0 0 0 0 3000", so the
// grade is still read back as word 5.
void TKelvracompData::putCrossWord(int n, const QString& S)
{
    const QString& text = rec().CrossingStr;
    const int count = KelvraCompString::WordCnt(text);
    QString rebuilt;
    if (n > 1) {
        rebuilt = KelvraCompString::ExtractWords(1, n - 1, text);
        // a word the text lacks before this one is written as 0, which reads
        // as a missing word does: the word set takes its own place, and the
        // grade of a member whose crossing text starts empty is word 5
        for (int k = count + 1; k < n; ++k)
            rebuilt += rebuilt.isEmpty() ? QStringLiteral("0") : QStringLiteral(" 0");
        rebuilt += u' ';
    }
    // S goes in as it is, so it must be a single word: a blank inside it would shift the later
    // words by one place.
    rebuilt += S;
    // The tail is what the old text had beyond word n. The count is held at 0 or more, because the
    // old text may have fewer than n words. Nothing is kept behind the grade, which is the last
    // word.
    if (n < 5)
        rebuilt += u' ' + KelvraCompString::ExtractWords(n + 1, qMax(0, count - n), text);
    // Stored in one go once the rebuilding is done, as the loops above still read the old text.
    setD(rec().CrossingStr, rebuilt);
}

void TKelvracompData::PutCrossDepth(int S) { putCrossWord(1, QString::number(S)); }
void TKelvracompData::PutCrossWidth(int S) { putCrossWord(2, QString::number(S)); }
void TKelvracompData::PutCrossSpacing(int S) { putCrossWord(3, QString::number(S)); }
void TKelvracompData::PutCrossLocation(int S) { putCrossWord(4, QString::number(S)); }
void TKelvracompData::PutCrossGrade(const QString& S) { putCrossWord(5, S); }

// Resolves where a load row takes its distributed load from: one of the two defaults of the mark
// or the row's own text. Other sources give an empty text. The result is cut to 60 characters, and
// an axis other than X reads the Y rows.
QString TKelvracompData::GetAxisUDLString(LoadAxis Axis, int I, const QString&, const QString&) const
{
    const TBeamLoads& load = (Axis == LA_Xaxis_ ? rec().LoadData.XLoadArray : rec().LoadData.YLoadArray)[I];
    const QString source = load.LR_UDLVarible.toQString();
    QString text;
    if (source == QLatin1String("UDL1"))
        text = rec().LoadData.DefaultUdl1;
    else if (source == QLatin1String("UDL2"))
        text = rec().LoadData.DefaultUdl2;
    else if (source == QLatin1String("USER"))
        text = load.LR_UserUDL;
    return text.left(60);
}

// True for a source that is none of the five named here, and so for an empty source too. The
// comparison is exact, letter case included: "UDL1" gives false, "udl1" true.
bool TKelvracompData::UsesVeroziZadiData(LoadAxis Axis, int i) const
{
    const TBeamLoads& load = (Axis == LA_Xaxis_ ? rec().LoadData.XLoadArray : rec().LoadData.YLoadArray)[i];
    const QString source = load.LR_UDLVarible.toQString();
    for (const char* own : {"NONE", "TAPERAXIAL", "UDL1", "UDL2", "USER"})
        if (source == QLatin1String(own))
            return false;
    return true;
}

int TKelvracompData::GetNumberOfActiveLoads(LoadAxis Axis) const
{
    const TLoadArray& loads = Axis == LA_Xaxis_ ? rec().LoadData.XLoadArray : rec().LoadData.YLoadArray;
    int active = 0;
    // The stored count is bounded to the array before the loop, so a negative count gives no rows
    // and one too large stops at the last row. GetDesignGroupOfStuds bounds its loop the same way.
    for (int i = 1; i <= qBound(0, GetNumberOfLoads(Axis), TLoadArray::High); ++i)
        active += loads[i].LR_Calculate ? 1 : 0;
    return active;
}

// One X-axis row in use with load case "M", in either letter case, is enough. Rows beyond the load
// count and the Y axis are not looked at.
bool TKelvracompData::GetDesignGroupOfStuds() const
{
    for (int i = 1; i <= qBound(0, rec().LoadData.NumberOfLoadsX, TLoadArray::High); ++i)
        if (rec().LoadData.XLoadArray[i].LR_LCase.toQString().compare(QLatin1String("M"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Entries have the form "timber profile,deflection profile", as LoadAMark builds them. The loop
// runs to the end, so when a timber is listed twice the last entry counts; a timber not listed
// gives an empty text.
QString TKelvracompData::GetDeflectionProfile(const QString& TimberProfile) const
{
    QString value;
    for (const QString& entry : DeflectionProfileFiles)
        if (KelvraCompString::ExtractCommaWord(entry, 1) == TimberProfile)
            value = KelvraCompString::ExtractCommaWord(entry, 2);
    return value;
}

void TKelvracompData::PutFrameElementsStressValues(const QString& S, bool CheckDataChanged)
{
    if (CheckDataChanged)
        setD(rec().FrameElementsStressValues, S);
    else
        rec().FrameElementsStressValues = S;
}

// A combination outside the heading range reads as empty here and is ignored by the Put below, so
// callers may pass a number they have not checked.
QString TKelvracompData::GetFrameLoads(int LC) const
{
    return TLoadCombHeadArray::contains(LC) ? rec().FrameLoads[LC] : QString();
}

void TKelvracompData::PutFrameLoads(int LC, const QString& S)
{
    if (TLoadCombHeadArray::contains(LC))
        setD(rec().FrameLoads[LC], S);
}

// Finds the frame file even after a job has been moved: first the stored path, then a file of the
// same name in the job's folder. When neither exists the stored path is returned all the same, so
// that messages can name the file. The result may still be in stored form and needs fromStored
// before it is opened.
QString TKelvracompData::GetFrameSourceFile(const QString& FPath) const
{
    const QString stored = rec().FrameSourceFile;
    const QString asStored = SuitePaths::fromStored(stored);
    if (!asStored.isEmpty() && QFileInfo(asStored).isFile())
        return stored;
    const QString moved = SuitePaths::resolve(SuitePaths::fromStored(FPath), QFileInfo(asStored).fileName());
    if (!asStored.isEmpty() && QFileInfo(moved).isFile())
        return moved;
    return stored;
}

// Tells whether two records differ in what the marks of a family or a shared load mark have in
// common. SaveCurrentMark uses the answer to decide whether related marks need checking again.
// Descriptive fields that copyLoadDefinition also copies, such as Description, BitMap and
// MemberLocation, are left out, so editing those alone does not put the others in question.
// Numbers are compared exactly, without a tolerance.
bool TKelvracompData::LoadDefinitionDiffers(const TBeamDetails& A, const TBeamDetails& B)
{
    if (A.BM_lengthXAxis != B.BM_lengthXAxis || A.G13Equations != B.G13Equations || A.Pitch != B.Pitch
        || A.NumElementstoformGrid != B.NumElementstoformGrid || A.Spacing != B.Spacing
        || A.UseKelvraDLDLoadStructure != B.UseKelvraDLDLoadStructure || A.MarkDeisgnMethod != B.MarkDeisgnMethod)
        return true;
    // Both axes go through this one comparison, so a new restraint field needs adding only once
    // here.
    const auto restraintsDiffer = [](const TRestraintData& a, const TRestraintData& b) {
        return a.Top != b.Top || a.Bottom != b.Bottom || a.XRestAxis != b.XRestAxis || a.YRestAxis != b.YRestAxis
            || a.G13X != b.G13X || a.G13Y != b.G13Y || a.G13Bend != b.G13Bend
            || a.SetRestraintatdescretelocations != b.SetRestraintatdescretelocations
            || a.BottomResLocatetAtTopResOnly != b.BottomResLocatetAtTopResOnly || a.TopLeftOffSet != b.TopLeftOffSet
            || a.TopRightOffSet != b.TopRightOffSet || a.BottomLeftOffSet != b.BottomLeftOffSet
            || a.BottomRightOffSet != b.BottomRightOffSet || a.TopLeftEndSpacing != b.TopLeftEndSpacing
            || a.TopRightEndSpacing != b.TopRightEndSpacing || a.TopInternalSpacing != b.TopInternalSpacing
            || a.BottomLeftEndSpacing != b.BottomLeftEndSpacing || a.BottomRightEndSpacing != b.BottomRightEndSpacing
            || a.BottomInternalSpacing != b.BottomInternalSpacing || a.TopAdditional != b.TopAdditional
            || a.BottomAdditional != b.BottomAdditional;
    };
    if (restraintsDiffer(A.RestraintsXAxis, B.RestraintsXAxis) || restraintsDiffer(A.RestraintsYAxis, B.RestraintsYAxis))
        return true;
    if (!(A.VariableArray == B.VariableArray) || !(A.LoadVariableArray == B.LoadVariableArray))
        return true;
    if (!(A.UserDefinedLoadModFactors == B.UserDefinedLoadModFactors)
        || !(A.AppliedLoadModFactors == B.AppliedLoadModFactors)
        || !(A.UserDefinedLoadCombHeading == B.UserDefinedLoadCombHeading)
        || !(A.AppliedLoadCombHeading == B.AppliedLoadCombHeading)
        || !(A.UserDefinedModifyLCombByPitch == B.UserDefinedModifyLCombByPitch))
        return true;
    const TVeroziZadiData& a = A.LoadData;
    const TVeroziZadiData& b = B.LoadData;
    if (a.DefaultUdl1 != b.DefaultUdl1 || a.DefaultUdl2 != b.DefaultUdl2 || a.NumberOfLoadsX != b.NumberOfLoadsX
        || a.NumberOfLoadsY != b.NumberOfLoadsY || a.AnalyseLoadsOnly != b.AnalyseLoadsOnly)
        return true;
    // Compares the full arrays, not just the rows in use, so a difference left in a row beyond the
    // load count also makes the definitions differ.
    const auto loadsDiffer = [](const TLoadArray& x, const TLoadArray& y) {
        for (int i = TLoadArray::Low; i <= TLoadArray::High; ++i) {
            const TBeamLoads& l = x[i];
            const TBeamLoads& m = y[i];
            if (!(l.LR_LCase == m.LR_LCase) || !(l.LR_LType == m.LR_LType) || !(l.LR_UDLVarible == m.LR_UDLVarible)
                || l.LR_UserUDL != m.LR_UserUDL || l.LR_Magnitude != m.LR_Magnitude || l.LR_Locs != m.LR_Locs)
                return true;
        }
        return false;
    };
    if (loadsDiffer(a.XLoadArray, b.XLoadArray) || loadsDiffer(a.YLoadArray, b.YLoadArray))
        return true;
    return A.WSP != B.WSP || A.WSU != B.WSU || A.WSS != B.WSS || A.Cyclonic != B.Cyclonic || A.CPT1Cyc != B.CPT1Cyc
        || A.CPT1NonCyc != B.CPT1NonCyc || A.CPT2Cyc != B.CPT2Cyc || A.CPT2NonCyc != B.CPT2NonCyc
        || A.CPT3Cyc != B.CPT3Cyc || A.CPT3NonCyc != B.CPT3NonCyc || A.CPT4Cyc != B.CPT4Cyc
        || A.CPT4NonCyc != B.CPT4NonCyc;
}

// Copies the shared definition field by field and leaves the mark's own identity alone: BM_Mark
// and LD_Mark are not touched, nor are the calculated results. LoadAMark copies with the
// description and without the frame part; SaveCurrentMark does the reverse. A field added to
// LoadDefinitionDiffers belongs here as well, or a difference found there would remain after the
// copy.
void TKelvracompData::copyLoadDefinition(const TBeamDetails& from, TBeamDetails& to, bool withDescription,
                                         bool withFrame)
{
    if (withDescription)
        to.Description = from.Description;
    to.BM_lengthXAxis = from.BM_lengthXAxis;
    to.G13Equations = from.G13Equations;
    to.Pitch = from.Pitch;
    to.NumElementstoformGrid = from.NumElementstoformGrid;
    to.RestraintsXAxis = from.RestraintsXAxis;
    to.RestraintsYAxis = from.RestraintsYAxis;
    to.VariableArray = from.VariableArray;
    to.UserDefinedLoadModFactors = from.UserDefinedLoadModFactors;
    to.UserDefinedLoadCombHeading = from.UserDefinedLoadCombHeading;
    to.AppliedLoadModFactors = from.AppliedLoadModFactors;
    to.AppliedLoadCombHeading = from.AppliedLoadCombHeading;
    to.UserDefinedCantDeflectionLimit = from.UserDefinedCantDeflectionLimit;
    to.UserDefinedApplyLoadsToOtherMembers = from.UserDefinedApplyLoadsToOtherMembers;
    to.UserDefinedModifyLCombByPitch = from.UserDefinedModifyLCombByPitch;
    to.LoadData = from.LoadData;
    to.DisplayOnScheduleNumber = from.DisplayOnScheduleNumber;
    to.Lumora_Timber_List_File = from.Lumora_Timber_List_File;
    to.BitMap = from.BitMap;
    to.MemberLocation = from.MemberLocation;
    to.Spacing = from.Spacing;
    to.LoadVariableArray = from.LoadVariableArray;
    to.UseKelvraDLDLoadStructure = from.UseKelvraDLDLoadStructure;
    to.WSP = from.WSP;
    to.WSU = from.WSU;
    to.WSS = from.WSS;
    to.Cyclonic = from.Cyclonic;
    to.CPT1Cyc = from.CPT1Cyc;
    to.CPT1NonCyc = from.CPT1NonCyc;
    to.CPT2Cyc = from.CPT2Cyc;
    to.CPT2NonCyc = from.CPT2NonCyc;
    to.CPT3Cyc = from.CPT3Cyc;
    to.CPT3NonCyc = from.CPT3NonCyc;
    to.CPT4Cyc = from.CPT4Cyc;
    to.CPT4NonCyc = from.CPT4NonCyc;
    to.MarkDeisgnMethod = from.MarkDeisgnMethod;
    // The frame elements and frame loads go along only on saving. On loading, the mark keeps its
    // own, which LoadFrameDetails has by then already used.
    if (withFrame) {
        to.FrameElementsToDesign = from.FrameElementsToDesign;
        to.FrameLoads = from.FrameLoads;
    }
}

// One file serves the whole job, with a section per mark. A job named "House" has "House Alt
// Deflection Limits.DTA" in its folder.
QString TKelvracompData::deflectionLimitsFile(const QString& FPath, const QString& FName) const
{
    return SuitePaths::resolve(SuitePaths::fromStored(FPath), FName + QStringLiteral(" Alt Deflection Limits.DTA"));
}

// Makes Mark the current mark. The result only tells whether its record was loaded; the later
// steps run either way, on whatever the record then holds. An empty Mark gives a cleared record
// and false.
bool TKelvracompData::LoadAMark(MaterialCodeTypeSet mct, const QString& FPath, const QString& FName,
                                const QString& Mark, MarkLoadData* XLoads, MarkLoadData* YLoads,
                                const MessageHost& host)
{
    bool found = false;
    if (!Mark.isEmpty()) {
        // Clearing first keeps lists and fields of the previous mark from showing through in the
        // new one.
        DefaultData();
        found = KelvraCompMemberDataTransfer::LoadMemberData(mct, FPath, FName, host, true, Mark, rec());
    } else {
        // an empty mark: a cleared record, not the defaults of a new mark
        rec() = TBeamDetails{};
        rec().NumElementstoformGrid = 0;
        rec().PrintToSched = false;
        rec().PrintToComps = false;
        rec().Bearing.clear();
        rec().mat = QChar();
        rec().FrameCreepFactor = 0.0;
        rec().ShowVertDeflection = false;
        for (TRestraintData* r : {&rec().RestraintsXAxis, &rec().RestraintsYAxis}) {
            *r = TRestraintData{};
            r->Top.clear();
            r->Bottom.clear();
            r->XRestAxis.clear();
            r->YRestAxis.clear();
            r->G13X = 0.0;
            r->G13Y = 0.0;
        }
        // zero codes too, not the empty-slot marker of a new mark
        for (VariableRecord& v : rec().VariableArray.VarArray)
            v.Code = Variables{};
        for (TLoadVariableRecord& v : rec().LoadVariableArray.VarArray)
            v.Code = Variables{};
        for (int lc = intlcFirst; lc <= intlcLast; ++lc)
            rec().UserDefinedApplyLoadsToOtherMembers[lc] = true;
    }
    // What was just loaded counts as unchanged. The borrowing further down writes its fields
    // directly, without the setters, so the flags stay down through the rest of the load.
    NonDesignInformationChanged_ = false;
    DesignInfoChanged_ = false;
    ReactionChanged = false;
    CurrentMark = rec().BM_Mark;

    const QString loadMark = rec().LD_Mark.toQString();
    if (rec().UseKelvraDLDLoadStructure) {
        // A load file that cannot be read is said at once, naming it; the
        // mark opens with empty load data, which is not saved over it.
        bool reported = false;
        // Both axes are tried even when the first fails, but only one message is shown, since both
        // are read from the same .DLD file.
        for (auto [loads, axis] : {std::pair{XLoads, LA_Xaxis_}, std::pair{YLoads, LA_Yaxis_}}) {
            if (!loads)
                continue;
            // Cleared before loading, so a failed load leaves empty data and not the loads of the
            // last mark.
            loads->ClearData();
            // A load that returns false without an error text is passed over silently; only a
            // reason in lastError leads to the message.
            if (loads->Load(FPath, FName, axis, loadMark) || loads->lastError().isEmpty() || reported)
                continue;
            reported = true;
            newkelvrawerr::KELVRAShowMessage(
                QStringLiteral("The load data of mark ") + loadMark + QStringLiteral(" could not be read from ")
                    + SuitePaths::resolve(SuitePaths::fromStored(FPath), FName + QStringLiteral(".DLD"))
                    + QStringLiteral(":\n") + loads->lastError(),
                host.application, host.screen);
        }
    }
    // Has to follow the loading of the record, because the frame's file name and the selected
    // frame loads are taken from it.
    if (rec().ImportFrame)
        LoadFrameDetails(mct, FPath, FName, true, host);

    // A mark with a separate load mark takes its load definition from there, so an edit made under
    // the load mark shows up here too. If the load mark cannot be loaded, the mark keeps the
    // definition stored with itself.
    if (!loadMark.isEmpty() && !(rec().LD_Mark == rec().BM_Mark)) {
        auto other = CreateBeamDetails();
        if (KelvraCompMemberDataTransfer::LoadMemberData(mct, FPath, FName, host, true, loadMark, *other))
            copyLoadDefinition(*other, rec(), true, false);
    }

    DeflectionProfileFiles.clear();
    const QString limitsFile = deflectionLimitsFile(FPath, FName);
    if (QFileInfo(limitsFile).isFile()) {
        TKXIniFile ini(limitsFile);
        QStringList keys;
        ini.ReadSection(Mark, keys);
        // Each key of the mark's section is a timber profile and its value a deflection profile;
        // they are joined as "key,value", the form GetDeflectionProfile takes apart.
        for (const QString& key : keys)
            DeflectionProfileFiles.append(key + u',' + ini.ReadString(Mark, key, QString()));
    }
    // Set last, from the material now in the record, replacing the false that DefaultData put
    // there.
    TimberNotSet = rec().mat != u'T';
    return found;
}

// Saves the mark and then brings related marks into line: the load mark, marks on the same frame
// and the numbered members of its family. The comparison with the stored data comes before the
// first write, and the related marks come after it, so that nothing else is touched when the mark
// itself cannot be written.
void TKelvracompData::SaveCurrentMark(MaterialCodeTypeSet mct, const QString& FPath, const QString& FName,
                                      MarkLoadData* XLoads, MarkLoadData* YLoads, const MessageHost& host)
{
    using KelvraCompMemberDataTransfer::LoadMemberData;
    using KelvraCompMemberDataTransfer::SaveMemberData;
    if (CurrentMark.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("No mark has been entered.\\nUnable to save data."),
                                         host.application, host.screen);
        return;
    }
    const QString markName = rec().BM_Mark.toQString();
    auto T = CreateBeamDetails();
    bool family = false;
    // A mark without a dash may head a family, so its stored version is fetched before the save
    // below overwrites it; afterwards no difference could be found. A mark not yet stored counts
    // as changed. For a mark with a dash, family stays false unless the shared load mark below
    // turns out to differ.
    if (!markName.contains(u'-')) {
        family = LoadMemberData(mct, FPath, FName, host, true, markName, *T) ? LoadDefinitionDiffers(rec(), *T)
                                                                             : true;
    }
    const TDateTime now = DateTimeValue::fromDateTime(QDateTime::currentDateTime());
    // The edit date moves only for real changes; saving an untouched mark keeps the old one.
    if (NonDesignInformationChanged_ || DesignInfoChanged_)
        rec().DateMarkLastEdited = now;
    bool written = false;
    SaveMemberData(mct, FPath, FName, host, rec(), &written);
    if (!written)
        return;   // the file was left as it was; the flags keep the unsaved changes
    // Cleared once the mark itself is written. The writes to related marks below do not raise the
    // flags again.
    NonDesignInformationChanged_ = false;
    DesignInfoChanged_ = false;
    ReactionChanged = false;

    const QString loadMark = rec().LD_Mark.toQString();
    if (rec().UseKelvraDLDLoadStructure) {
        if (XLoads)
            XLoads->Save(FPath, FName, LA_Xaxis_, loadMark);
        if (YLoads)
            YLoads->Save(FPath, FName, LA_Yaxis_, loadMark);
    } else if (XLoads) {
        // A mark that does not use the separate load structure has its entry removed from the load
        // file. The call names no axis, so it is made once, through XLoads.
        XLoads->DeleteMark(FPath, FName, loadMark);
    }

    if (!loadMark.isEmpty() && !(rec().LD_Mark == rec().BM_Mark)) {
        if (LoadMemberData(mct, FPath, FName, host, true, loadMark, *T)) {
            T->Description = rec().Description;
            // The comparison must stand before the copy, which would wipe out the difference. Its
            // result replaces the one found above, because the load mark holds the shared
            // definition.
            family = LoadDefinitionDiffers(rec(), *T);
            // The edits made under this mark go back to the load mark, where the next LoadAMark
            // fetches them for each mark that shares it.
            copyLoadDefinition(rec(), *T, false, true);
            SaveMemberData(mct, FPath, FName, host, *T);
        }
    }

    if (rec().ImportFrame) {
        QStringList marks;
        bool refused = false;
        KelvraCompMemberDataTransfer::GetAllMarks(mct, FPath, FName, host, refused, false, false, 0, nullptr,
                                                  nullptr, nullptr, nullptr, &marks);
        for (const QString& other : marks) {
            if (!LoadMemberData(mct, FPath, FName, host, true, other, *T))
                continue;
            // Only other marks taken from the same frame go on. The source paths are compared as
            // stored, so the same file written in two ways counts as two frames.
            if (!T->ImportFrame || T->BM_Mark == rec().BM_Mark || T->FrameSourceFile != rec().FrameSourceFile)
                continue;
            // These settings belong to the frame and not to a single mark, so they are kept alike
            // in all marks drawn from it. Fields such as the elements to design stay each mark's
            // own.
            T->FrameCreepFactor = rec().FrameCreepFactor;
            T->FrameLabel = rec().FrameLabel;
            T->FrameDescription = rec().FrameDescription;
            T->FrameWeldedGroups = rec().FrameWeldedGroups;
            T->ShowVertDeflection = rec().ShowVertDeflection;
            T->ShowHorzDeflection = rec().ShowHorzDeflection;
            T->ShowNodeActions = rec().ShowNodeActions;
            T->ShowAxialAtNode = rec().ShowAxialAtNode;
            T->ShowShearAtNode = rec().ShowShearAtNode;
            T->ShowMomentAtNode = rec().ShowMomentAtNode;
            SaveMemberData(mct, FPath, FName, host, *T);
        }
    }

    if (family) {
        const qsizetype dash = markName.indexOf(u'-');
        // The family name is the part before the first dash: "B1-2" belongs to "B1", and "B1" is
        // its own base.
        const QString base = dash >= 0 ? markName.left(dash) : markName;
        // Only a mark that had passed is put in question, as one that had not passed has no result
        // to doubt. The edit date is renewed in both cases.
        const auto flag = [&](TBeamDetails& other) {
            if (other.CalculatedOkXAxis)
                other.CalculationQuerry = true;
            other.DateMarkLastEdited = DateTimeValue::fromDateTime(QDateTime::currentDateTime());
            SaveMemberData(mct, FPath, FName, host, other);
        };
        // The base is skipped when it is the mark just saved; otherwise its new record would be
        // put in question by its own edit.
        if (base != markName && LoadMemberData(mct, FPath, FName, host, true, base, *T))
            flag(*T);
        // Walks "B1-1", "B1-2" and so on, and stops at the first number that cannot be loaded.
        // Family numbers therefore have to run without a gap: with B1-1 and B1-3 alone, B1-3 is
        // not reached.
        for (int k = 1;; ++k) {
            if (!LoadMemberData(mct, FPath, FName, host, false, base + u'-' + QString::number(k), *T))
                break;
            if (!(T->BM_Mark == rec().BM_Mark))
                flag(*T);
        }
    }

    const QString limitsFile = deflectionLimitsFile(FPath, FName);
    // A list that holds nothing but empty entries counts as no profiles, so it does not create a
    // file.
    const bool anyProfile = std::any_of(DeflectionProfileFiles.begin(), DeflectionProfileFiles.end(),
                                        [](const QString& e) { return !e.isEmpty(); });
    if (anyProfile) {
        TKXIniFile ini(limitsFile);
        ini.beginUpdate();
        // The old section goes first, or timbers taken off the list would stay in the file. The
        // surrounding beginUpdate and endUpdate hold the erase and the writes together as one
        // update.
        ini.EraseSection(markName);
        for (const QString& entry : DeflectionProfileFiles)
            ini.WriteString(markName, KelvraCompString::ExtractCommaWord(entry, 1),
                            KelvraCompString::ExtractCommaWord(entry, 2));
        ini.endUpdate();
    } else if (QFileInfo(limitsFile).isFile() && QFileInfo(limitsFile).size() == 0) {
        // Reached only when there is no profile to write and the file on disk has no content, so
        // no other mark's section can be lost.
        QFile::remove(limitsFile);
    }
}

// The lines of a frame-analysis text file with a read position. Headings
// are looked for from the position on; a line past the end is a read error.
class FrameTextLines
{
public:
    explicit FrameTextLines(QStringList lines)
        : m_lines(std::move(lines))
    {
    }

    // Moves past the next line that equals heading once trimmed (or, with
    // noBlanks, once every blank is removed); false at the end of the file.
    bool seek(const QString& heading, bool noBlanks = false)
    {
        // The position only moves forward, and the heading is itself passed, so next() then gives
        // the line below it. A failed search ends at the end of the text, and later searches fail
        // as well.
        while (m_pos < m_lines.size()) {
            const QString& line = m_lines[m_pos++];
            // With noBlanks a spaced-out heading such as "J O I N T S" matches "JOINTS". Letter
            // case must match in both forms.
            const QString key = noBlanks ? QString(line).remove(u' ') : line.trimmed();
            if (key == heading)
                return true;
        }
        return false;
    }
    QString next()
    {
        // A file cut short stops the reading here; LoadFrameDetails catches the exception and
        // shows the message.
        if (m_pos >= m_lines.size())
            throw std::runtime_error("the file ends early");
        return m_lines[m_pos++];
    }
    // A negative count becomes 0, so the loops that use it simply do not run.
    int nextCount() { return qMax(0, KelvraCompString::Str_to_Int(next())); }

private:
    QStringList m_lines;
    // Index of the next line to be read; equal to the number of lines once the text is used up.
    qsizetype m_pos = 0;
};

namespace {

QString word(const QString& line, int n)
{
    return KelvraCompString::ExtractWords(n, 1, line).trimmed();
}

// metres to whole millimetres, halves to even
QString millimetres(const QString& metres)
{
    // The coordinates become whole numbers, so equal positions compare equal as text. 12.5 mm goes
    // to 12 and 13.5 mm to 14.
    return QString::number(RealToInt::roundHalfEvenToInt(KelvraCompString::Str_to_Real(metres) * 1000.0));
}

} // namespace

// Reads the frame's text file into the lists and then gathers stress factors from the marks of the
// job. A file that cannot be opened leaves the lists empty without a message. One that ends early
// gives a message and keeps the rows read up to that point.
void TKelvracompData::LoadFrameDetails(MaterialCodeTypeSet mct, const QString& FPath, const QString& FName,
                                       bool ShowWarning, const MessageHost& host)
{
    for (QStringList* l : {&FrameJoints_, &FrameZCo_Ordinates, &FrameMembers, &FrameDisplayCo_Ordinates_,
                           &FrameLoads, &AppliedJointLoads, &JointRestraints, &AppliedFrameLoads,
                           &JointDisplacementAndReactions, &MemberSizes, &MultiFrameActions})
        l->clear();
    const QString file = GetFrameSourceFile(FPath);
    QFile text(SuitePaths::fromStored(file));
    if (!file.isEmpty() && text.open(QIODevice::ReadOnly)) {
        QStringList lines;
        while (!text.atEnd()) {
            QByteArray line = text.readLine();
            // Takes off line feeds and carriage returns in any mix, since the file is opened in
            // binary mode and readLine keeps the line end.
            while (line.endsWith('\n') || line.endsWith('\r'))
                line.chop(1);
            lines.append(WinAnsi::toUnicode(line));
        }
        text.close();
        FrameTextLines in(std::move(lines));
        try {
            readFrameText(in, file, ShowWarning, host);
        } catch (const std::exception&) {
            newkelvrawerr::KELVRAShowMessage(QStringLiteral("An error has occured trying to read the file ") + file,
                                             host.application, host.screen);
        }
        if (ShowWarning) {
            QStringList missing;
            // Runs after the reading, because results of combined cases can rename entries of
            // FrameLoads. Each selected load is looked up by its exact name; the list of a
            // combination ends at the first empty word, and a missing name is reported once
            // however many combinations use it.
            for (int lc = intlcFirst; lc <= intlcLast; ++lc) {
                for (int f = 1;; ++f) {
                    const QString name = KelvraCompString::ExtractCommaWord(rec().FrameLoads[lc], f);
                    if (name.isEmpty())
                        break;
                    if (!FrameLoads.contains(name) && !missing.contains(name))
                        missing.append(name);
                }
            }
            if (!missing.isEmpty())
                newkelvrawerr::KELVRAShowMessage(
                    QStringLiteral("It appears that selected selected loads \"") + missing.join(u',')
                        + QStringLiteral("\" from \"") + file + QStringLiteral("\" for mark \"") + GetBM_Mark()
                        + QStringLiteral("\" do not exist in this text file. Check that the applied loads are correct."),
                    host.application, host.screen);
        }
    }

    // the stress factor of each frame member, from whichever mark designs it
    FrameElementDesignStressFactors.clear();
    // One entry per row of FrameMembers, the blank row 0 included, so the member number is the
    // index. If no members were read the list stays empty, and the bounds test below drops all
    // numbers.
    for (qsizetype i = 0; i < FrameMembers.size(); ++i)
        FrameElementDesignStressFactors.append(QString());
    QStringList marks;
    bool refused = false;
    KelvraCompMemberDataTransfer::GetAllMarks(mct, FPath, FName, host, refused, false, false, 0, nullptr, nullptr,
                                              nullptr, nullptr, &marks);
    auto other = CreateBeamDetails();
    const qsizetype size = FrameElementDesignStressFactors.size();
    // The marks are read from the job's file, so values of the current mark that are not saved yet
    // do not appear here.
    for (const QString& mark : marks) {
        if (!KelvraCompMemberDataTransfer::LoadMemberData(mct, FPath, FName, host, true, mark, *other))
            continue;
        if (!other->ImportFrame || other->FrameSourceFile != rec().FrameSourceFile)
            continue;
        // The b-th stress value belongs to the b-th group of elements. Stresses "0.8,0.5" with
        // groups "1 2,4" give members 1 and 2 the factor 0.8 and member 4 the factor 0.5. Where
        // two marks design the same member, the later one in the list wins.
        for (int b = 1;; ++b) {
            const QString stress = KelvraCompString::ExtractCommaWord(other->FrameElementsStressValues, b);
            if (stress.isEmpty())
                break;
            const QString group = KelvraCompString::ExtractCommaWord(other->FrameElementsToDesign, b);
            for (const QString& number : group.split(u' ', Qt::SkipEmptyParts)) {
                const int k = KelvraCompString::Str_to_Int(number);
                // A mark may name members that the present frame does not have; those numbers are
                // skipped.
                if (k >= 0 && k < size)
                    FrameElementDesignStressFactors[k] = stress;
            }
        }
    }
}

// Reads the sections in the order they stand in the file: joints, members, restraints, loads, then
// results. As the search only goes forward, the order of the steps has to match the file. A
// missing heading ends the reading and keeps the lists filled so far, while a section that breaks
// off throws.
void TKelvracompData::readFrameText(FrameTextLines& in, const QString& file, bool ShowWarning,
                                    const MessageHost& host)
{
    if (!in.seek(QStringLiteral("JOINTS"), true))
        return;
    const int n = in.nextCount();
    // A blank row 0 makes the index equal the joint number, which the display code relies on. It
    // takes the joints to be listed in order from 1, since the number in word 1 is not looked at.
    // FrameMembers below starts the same way.
    FrameJoints_.append(QString());
    for (int i = 0; i < n; ++i) {
        const QString line = in.next();
        const QString z = millimetres(word(line, 4));
        // Each row is "x y z" in millimetres: words 2, 3 and 4 reading 1.5, 3 and 0 become "1500
        // 3000 0".
        FrameJoints_.append(millimetres(word(line, 2)) + u' ' + millimetres(word(line, 3)) + u' ' + z);
        // Keeps one entry per distinct z value, that is, one per plane of the frame.
        if (!FrameZCo_Ordinates.contains(z))
            FrameZCo_Ordinates.append(z);
    }
    // every later entry smaller than entry q moves to q; equal values keep their order
    for (qsizetype q = 0; q < FrameZCo_Ordinates.size(); ++q)
        for (qsizetype k = q + 1; k < FrameZCo_Ordinates.size(); ++k)
            if (FrameZCo_Ordinates[k].toInt() < FrameZCo_Ordinates[q].toInt())
                FrameZCo_Ordinates.move(k, q);

    if (!in.seek(QStringLiteral("MEMBERS"), true))
        return;
    const int m = in.nextCount();
    FrameMembers.append(QString());
    for (int i = 0; i < m; ++i) {
        const QString line = in.next();
        // Only the start and end joint numbers are kept; CalculateFrameDisplayCo_Ordinates looks
        // them up in FrameJoints_.
        FrameMembers.append(word(line, 2) + u' ' + word(line, 3));
        const int words = KelvraCompString::WordCnt(line);
        // The section name can have several words. It starts at word 7 and leaves out the last
        // word of the line: with ten words, words 7 to 9 are the name. A line of seven words or
        // fewer has no name.
        const QString name = words > 7 ? KelvraCompString::ExtractWords(7, words - 7, line).trimmed() : QString();
        const QString section = word(line, 6);
        // The part of word 6 before the point: "12.3" gives "12". Without a point the number stays
        // empty.
        const QString number = section.contains(u'.') ? section.left(section.indexOf(u'.')) : QString();
        const QString key = name + u',' + number;
        const QString member = QString::number(KelvraCompString::Str_to_Int(word(line, 1)));
        bool joined = false;
        // Members with the same name and number share one entry, with their numbers parted by
        // blanks. Members 1 and 4 of the same section end up as "name,number,1 4".
        for (QString& entry : MemberSizes) {
            if (KelvraCompString::ExtractCommaWord(entry, 1) == name
                && KelvraCompString::ExtractCommaWord(entry, 2) == number) {
                entry += u' ' + member;
                joined = true;
                break;
            }
        }
        if (!joined)
            MemberSizes.append(key + u',' + member);
    }

    if (!in.seek(QStringLiteral("RESTRAINTS"), true))
        return;
    const int r = in.nextCount();
    // Keeps words 2 to 8 of each line and drops the first.
    for (int i = 0; i < r; ++i)
        JointRestraints.append(KelvraCompString::ExtractWords(2, 7, in.next()).trimmed());

    if (!in.seek(QStringLiteral("LOADS"), true))
        return;
    const int c = in.nextCount();
    // Each row of joint and member loads gets its case title and a comma in front, so that rows of
    // all cases can share one list.
    for (int q = 0; q < c; ++q) {
        if (!in.seek(QStringLiteral("LOAD CASE")))
            return;
        const QString title = in.next().trimmed();
        FrameLoads.append(title);
        if (!in.seek(QStringLiteral("JOINT LOAD")))
            return;
        for (int i = 0, count = in.nextCount(); i < count; ++i)
            AppliedJointLoads.append(title + u',' + in.next());
        if (!in.seek(QStringLiteral("MEMBER LOAD")))
            return;
        for (int i = 0, count = in.nextCount(); i < count; ++i)
            AppliedFrameLoads.append(title + u',' + in.next());
    }

    // Without results the frame has only been drawn and loaded. The geometry and loads already
    // read stay usable; the displacement and action lists stay empty.
    if (!in.seek(QStringLiteral("RESULTS"))) {
        if (ShowWarning)
            newkelvrawerr::KELVRAShowMessage(
                QStringLiteral("It appears that the frame \"") + file + QStringLiteral("\" for mark \"") + GetBM_Mark()
                    + QStringLiteral("\" has not been analysed before being saved as a text file. Analyse this frame "
                                     "and resave as a text file to ensure the correct forces are transfered into "
                                     "KELVRAcomp."),
                host.application, host.screen);
        return;
    }
    const QStringList titles = FrameLoads;
    for (const QString& title : titles) {
        // The titles are searched in the order the cases were read, so the results must follow
        // that same order. Each case adds n joint rows and m member rows, which the replacement
        // below depends on to find its place.
        if (!in.seek(title) || !in.seek(QStringLiteral("DISPLACEMENTS AND REACTIONS")))
            return;
        for (int i = 0; i < n; ++i)
            JointDisplacementAndReactions.append(title + u',' + in.next());
        if (!in.seek(QStringLiteral("MEMBER ACTIONS")))
            return;
        for (int i = 0; i < m; ++i)
            MultiFrameActions.append(title + u',' + in.next());
    }

    // later blocks of combined load cases replace the results of their case
    const QString combined = QStringLiteral(" (TO,CO)");
    while (in.seek(QStringLiteral("LOAD CASE"))) {
        const QString title = in.next().trimmed();
        const qsizetype at = title.indexOf(combined);
        if (at < 0)
            continue;
        // "Wind (TO,CO)" belongs to the case "Wind". A block whose case is not in the list is
        // skipped.
        const qsizetype f = FrameLoads.indexOf(title.left(at));
        if (f < 0)
            continue;
        // The title stands before the first comma of each result row and is itself used in comma
        // lists, so its own comma has to go: "Wind (TO,CO)" becomes "Wind (TO CO)".
        const QString renamed = QString(title).replace(u',', u' ');
        FrameLoads[f] = renamed;
        if (!in.seek(QStringLiteral("DISPLACEMENTS AND REACTIONS")))
            return;
        for (int i = 0; i < n; ++i) {
            const QString line = renamed + u',' + in.next();
            // Case f owns the rows from f * n on. With 4 joints, the third case (f = 2) has rows 8
            // to 11. The test guards against results that broke off before this case; the line is
            // read in any case, to keep the position right.
            if (f * n + i < JointDisplacementAndReactions.size())
                JointDisplacementAndReactions[f * n + i] = line;
        }
        if (!in.seek(QStringLiteral("MEMBER ACTIONS")))
            return;
        for (int i = 0; i < m; ++i) {
            const QString line = renamed + u',' + in.next();
            if (f * m + i < MultiFrameActions.size())
                MultiFrameActions[f * m + i] = line;
        }
    }
}

// Turns the members into screen lines that fit BoundRect with a margin, keeping the frame's
// proportions. Needs the joints and members from LoadFrameDetails; z is ignored.
void TKelvracompData::CalculateFrameDisplayCo_Ordinates(const QRect& BoundRect)
{
    const int left = BoundRect.left();
    const int top = BoundRect.top();
    // Right and Bottom as the rectangle's edges (exclusive), as the callers pass them
    const double W = BoundRect.right() + 1 - left;
    const double H = BoundRect.bottom() + 1 - top;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (qsizetype i = 1; i < FrameJoints_.size(); ++i) {
        const double x = KelvraCompString::Str_to_Real(word(FrameJoints_[i], 1));
        const double y = KelvraCompString::Str_to_Real(word(FrameJoints_[i], 2));
        // The first joint sets all four bounds. Starting from 0 would stretch the frame to the
        // origin when no joint lies there.
        if (i == 1) {
            minX = maxX = x;
            minY = maxY = y;
        }
        minX = qMin(minX, x);
        maxX = qMax(maxX, x);
        minY = qMin(minY, y);
        maxY = qMax(maxY, y);
    }
    const double dx = maxX - minX;
    const double dy = maxY - minY;
    double scale = 1.0;
    int originX = left;
    int originY = top;
    // With no extent in either direction there is nothing to scale, and dividing by it must be
    // avoided; scale 1 and the corner of the rectangle stay. The next two branches keep a frame
    // that is a single line from dividing by zero.
    if (dx == 0 && dy == 0) {
    } else if (dx == 0) {
        scale = (H - 20) / dy;
        originX = left + RealToInt::roundHalfEvenToInt(W - 20) / 2;
        originY = top + 10;
    } else if (dy == 0) {
        scale = (W - 20) / dx;
        originX = left + 10;
        originY = top + RealToInt::roundHalfEvenToInt(H - 20) / 2;
    } else if ((H - 20) / dy > (W - 20) / dx) {
        // The smaller of the two scales is used, so both directions fit. A frame of 4000 by 2000
        // in a rectangle of 220 by 220 could take 200 / 4000 = 0.05 across and 0.1 down; with 0.05
        // it is drawn 200 wide and 100 high.
        scale = (W - 20) / dx;
        originX = left + 10;
        originY = top + RealToInt::roundHalfEvenToInt((H - 20) - dy * scale) / 2;
    } else {
        scale = (H - 20) / dy;
        originY = top + 10;
        originX = left + RealToInt::roundHalfEvenToInt((W - 20) - dx * scale) / 2;
    }
    FrameDisplayCo_Ordinates_.clear();
    FrameDisplayCo_Ordinates_.append(QString());
    const auto point = [&](int joint) {
        // A member that names a joint not in the list still gets a point, so its row keeps the
        // full number of words.
        if (joint < 1 || joint >= FrameJoints_.size())
            return QStringLiteral("0 0");
        const double x = KelvraCompString::Str_to_Real(word(FrameJoints_[joint], 1));
        // Screen y grows downward, so the height is mirrored within the frame's own range: with
        // bounds 0 and 3000, a joint at 3000 becomes 0 and is drawn at the top.
        const double y = minY + maxY - KelvraCompString::Str_to_Real(word(FrameJoints_[joint], 2));
        return QString::number(originX + RealToInt::roundHalfEvenToInt(scale * (x - minX))) + u' '
            + QString::number(originY + RealToInt::roundHalfEvenToInt(scale * (y - minY)));
    };
    for (qsizetype i = 1; i < FrameMembers.size(); ++i) {
        const int start = KelvraCompString::Str_to_Int(word(FrameMembers[i], 1));
        const int end = KelvraCompString::Str_to_Int(word(FrameMembers[i], 2));
        // Each row is "x1 y1 x2 y2 start end". Row 0 is blank, so the index is the member number
        // here too.
        FrameDisplayCo_Ordinates_.append(point(start) + u' ' + point(end) + u' ' + FrameMembers[i]);
    }
}

// Finds which word of a member action row holds the wanted action. The words for the start of the
// member begin at 2 and those for its end at 8; shear is 1 further on, moment 4, and "- Z" adds
// one more to either. "Shear - Z" at the end is 8 + 1 + 1 = word 10, and a plain moment at the
// start is word 6. Anything else takes the first word of its end.
int TKelvracompData::MultiFrameActionWord(const QString& AType, const QString& Action_To_Import,
                                          bool GetActionsFromStart)
{
    int a = GetActionsFromStart ? 2 : 8;
    const bool z = Action_To_Import.contains(QLatin1String("- Z"));
    // AType "M" makes it a moment whatever the text says. "Moment" is found in any letter case,
    // but "Shear" only as written.
    if (AType == QLatin1String("M") || Action_To_Import.toUpper().contains(QLatin1String("MOMENT")))
        a += 4 + (z ? 1 : 0);
    else if (Action_To_Import.contains(QLatin1String("Shear")))
        a += 1 + (z ? 1 : 0);
    return a;
}

// The sign is turned round on import: 12.5 in the frame file becomes -12.5 here.
QString TKelvracompData::MultiFrameActionValue(const QString& ActionLine, int Word)
{
    return KelvraCompString::Real_to_str(-KelvraCompString::Str_to_Real(word(ActionLine, Word)), 0.0, 4, 0);
}

// Collects one action of member MemNum for the listed loads, in the order of that list and parted
// by blanks. A load without a row for the member adds nothing, so there may be fewer values than
// loads. With AddComment, two values for member 4 read "-12.5 3.2'Moment from memb. 4, M.Frame".
QString TKelvracompData::GetMultiFrameActions(const QString& AType, const QString& Action_To_Import,
                                              bool GetActionsFromStart, bool AddComment, int MemNum,
                                              const QStringList& ImportFromLoadList) const
{
    const int a = MultiFrameActionWord(AType, Action_To_Import, GetActionsFromStart);
    QString result;
    for (const QString& name : ImportFromLoadList) {
        for (const QString& entry : MultiFrameActions) {
            const qsizetype comma = entry.indexOf(u',');
            if (comma < 0 || entry.left(comma) != name)
                continue;
            const QString line = entry.mid(comma + 1);
            // A row without a first word is passed over, so that it cannot be taken for member 0.
            if (KelvraCompString::Str_to_Int(word(line, 1)) != MemNum || word(line, 1).isEmpty())
                continue;
            result += MultiFrameActionValue(line, a) + u' ';
        }
    }
    while (result.endsWith(u' '))
        result.chop(1);
    // No comment is added to an empty result, so callers can still test it for being empty.
    if (AddComment && !result.isEmpty())
        result += u'\'' + Action_To_Import + QStringLiteral(" from memb. ") + QString::number(MemNum)
            + QStringLiteral(", M.Frame");
    return result;
}

// Takes word 9 of the first joint row that matches the load case and whose first word is MemNum.
// Unlike the member actions, the text is returned as it stands in the file, with its sign; no
// match gives an empty text.
QString TKelvracompData::GetMultiReaction(const QString& LoadCase, int MemNum) const
{
    for (const QString& entry : JointDisplacementAndReactions) {
        const qsizetype comma = entry.indexOf(u',');
        if (comma < 0 || entry.left(comma) != LoadCase)
            continue;
        const QString line = entry.mid(comma + 1);
        if (!word(line, 1).isEmpty() && KelvraCompString::Str_to_Int(word(line, 1)) == MemNum)
            return word(line, 9);
    }
    return QString();
}
