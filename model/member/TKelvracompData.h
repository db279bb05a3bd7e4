/*
 * Keeps one member's design record in memory and gives typed access to its fields, with the file,
 * load and frame operations around it. The accessors reach the record through the private rec()
 * functions, so they all work on the one TBeamDetails that BeamDataRecord owns. A setter either
 * goes through setN or setD, which write and raise a flag only when the value really differs, or
 * assigns directly and leaves the flags alone. The user-defined, reactions and applied sets of
 * load combination data have parallel fields and share the same private helpers. The lists of an
 * imported frame sit beside the record as members of their own and are handed out by reference, so
 * edits to them raise no flag.
 */
#pragma once

#include "core/load/Kelvraatyp.h"
#include "model/member/KELVRAcompconstants.h"
#include "model/member/MessageHost.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

// Both classes appear below only as pointers or references, so a forward declaration is enough and
// users of this header need not include their definitions.
class MarkLoadData;
class FrameTextLines;

// The current mark of a member-design job: one member record with its
// accessors, the alternative deflection limits of the mark and the lists
// of an imported frame analysis.
//
// Setters of design-relevant values record what kind of change happened:
// flag N (information that does not change the design), flag D (design
// information) or flag R (reactions). Loading and saving clear them.
class TKelvracompData
{
public:
    // Constructor and destructor are defined out of line. Copying is deleted because the record
    // has a single owner and callers may hold references into it; pass the object by reference or
    // pointer.
    TKelvracompData();
    ~TKelvracompData();
    TKelvracompData(const TKelvracompData&) = delete;
    TKelvracompData& operator=(const TKelvracompData&) = delete;

    // Brings the record back to its default state. ClearDataRecord is the same operation under
    // another name, so a change to DefaultData reaches the callers of both.
    void DefaultData();
    void ClearDataRecord() { DefaultData(); }
    void ClearLoads();
    void ResetReactionLists();
    // Hands out the live record, not a copy. Whatever is written through this reference bypasses
    // setN and setD, so a caller that changes design values this way must raise the flag with
    // PutDesignInfoChanged. The reference must not outlive this object.
    TBeamDetails& GetBeamDataRecord() { return *BeamDataRecord; }
    const TBeamDetails& GetBeamDataRecord() const { return *BeamDataRecord; }
    // The object takes a copy of S as its record.
    void PutBeamDataRecord(const TBeamDetails& S);
    // The name comes from the separate member CurrentMark and not from BM_Mark in the record, so
    // editing the record's own mark field through GetBeamDataRecord leaves this answer as it was.
    QString GetCurrentMark() const { return CurrentMark.toQString(); }

    // The three flags are independent of each other: a description edit raises only the first, a
    // length edit only the second. Code that wants to know whether anything at all changed has to
    // ask for each of them.
    bool GetNonDesignInformationChanged() const { return NonDesignInformationChanged_; }
    bool GetDesignInfoChanged() const { return DesignInfoChanged_; }
    bool GetReactionChanged() const { return ReactionChanged; }
    // These three write the flag directly in either direction. Passing false clears it, which setN
    // and setD never do, and passing true records a change that was made through a reference or an
    // unflagged setter.
    void PutNonDesignInformationChanged(bool S) { NonDesignInformationChanged_ = S; }
    void PutDesignInfoChanged(bool S) { DesignInfoChanged_ = S; }
    // Neither setN nor setD touches this flag, so the inline setters for reaction values do not
    // raise it. Among the inline functions this is the only one that writes it.
    void PutReactionChanged(bool S) { ReactionChanged = S; }
    // Read-only for callers: the class offers no public setter for this state.
    bool GetTimberNotSet() const { return TimberNotSet; }

    // Loading and saving the current mark. XLoads and YLoads are the
    // dynamic load data of the two axes, each optional.
    bool LoadAMark(MaterialCodeTypeSet mct, const QString& FPath, const QString& FName, const QString& Mark,
                   MarkLoadData* XLoads, MarkLoadData* YLoads, const MessageHost& host = {});
    // The order of the path, name and load arguments matches LoadAMark except that no mark name is
    // passed, since the mark to save is the current one.
    void SaveCurrentMark(MaterialCodeTypeSet mct, const QString& FPath, const QString& FName, MarkLoadData* XLoads,
                         MarkLoadData* YLoads, const MessageHost& host = {});
    // True when the two records differ in the data that defines the loads.
    static bool LoadDefinitionDiffers(const TBeamDetails& A, const TBeamDetails& B);

    // Mark names
    QString GetBM_Mark() const { return rec().BM_Mark.toQString(); }
    QString GetLD_Mark() const { return rec().LD_Mark.toQString(); }
    // Naming a mark makes it its own load mark.
    void PutBM_Mark(const QString& S);
    // Assigns directly, so pointing the mark at another load mark raises neither flag.
    void PutLD_Mark(const QString& S) { rec().LD_Mark = S; }

    QString GetDescription() const { return rec().Description; }
    // Descriptive text goes through setN: a new description has to be saved but does not put the
    // calculated design out of date. The same reasoning decides between setN and setD in the
    // setters that follow.
    void PutDescription(const QString& S) { setN(rec().Description, S); }
    QString GetNotes() const { return rec().Note; }
    void PutNotes(const QString& S) { setN(rec().Note, S); }
    QString GetMemberTypeMark() const { return rec().MemberTypeMark.toQString(); }
    void PutMemberTypeMark(const QString& S);
    QString GetBM_lengthXAxis() const { return rec().BM_lengthXAxis; }
    // The length is held as text, so the comparison in setD is one of strings. Changing "3000" to
    // "3000.0" therefore counts as a design change although the number is the same.
    void PutBM_lengthXAxis(const QString& S) { setD(rec().BM_lengthXAxis, S); }
    QString GetBM_lengthYAxis() const { return rec().BM_lengthYAxis; }
    void PutBM_lengthYAxis(const QString& S) { setD(rec().BM_lengthYAxis, S); }
    QString GetlengthYAxis() const { return rec().BM_lengthYAxis; }
    // Writes the same field as PutBM_lengthYAxis but without raising flag D. Use the Put form when
    // the new length has to count as a design change.
    void SetlengthYAxis(const QString& S) { rec().BM_lengthYAxis = S; }
    QString GetG13EquationsStr() const { return rec().G13Equations; }
    void PutG13Equations(const QString& S) { setN(rec().G13Equations, S); }
    int GetSpacing() const { return rec().Spacing; }
    // A worked case: with Spacing at 450, storing 450 again does nothing, while storing 600 writes
    // the value and raises flag D. Going back to 450 afterwards writes again and leaves the flag
    // raised, because setters never clear it.
    void PutSpacing(int S) { setD(rec().Spacing, S); }
    int GetspacingY() const { return rec().SpacingY; }
    // Direct assignment: unlike PutSpacing, this raises no flag.
    void SetspacingY(int S) { rec().SpacingY = S; }
    double GetPitch() const { return rec().Pitch; }
    void PutPitch(double S) { setD(rec().Pitch, S); }
    int GetNumElementstoformGrid() const { return rec().NumElementstoformGrid; }
    void PutNumElementstoformGrid(int S) { setN(rec().NumElementstoformGrid, S); }
    // The restraint getters return references into the record, so they cannot be called on a const
    // object, and a change made through them goes unnoticed by the flags.
    TRestraintData& GetRestraintsXAxis() { return rec().RestraintsXAxis; }
    TRestraintData& GetRestraintsYAxis() { return rec().RestraintsYAxis; }
    // Replaces the whole restraint record of the axis without comparing it to the old one and
    // without a flag. A caller for whom this is a design change raises flag D itself.
    void PutRestraintsXAxis(const TRestraintData& S) { rec().RestraintsXAxis = S; }
    void PutRestraintsYAxis(const TRestraintData& S) { rec().RestraintsYAxis = S; }

    // Member variables 1..18 and load variables 1..8
    Variables GetVariableArrayCode(int i) const { return rec().VariableArray.VarArray[i].Code; }
    // The index goes to the array unchanged and nothing here tests it, so the caller must keep it
    // in the range given above.
    QString GetVariableArrayDescription(int i) const { return rec().VariableArray.VarArray[i].Description; }
    double GetVariableArrayvalue(int i) const { return rec().VariableArray.VarArray[i].value; }
    TDimensionUnits GetVariableArrayUnits(int i) const { return rec().VariableArray.VarArray[i].Units; }
    void PutVariableArrayCode(int i, Variables S) { setN(rec().VariableArray.VarArray[i].Code, S); }
    // Code, description and units of a variable raise flag N, and only its value raises flag D. An
    // edit of the units alone therefore leaves flag D as it was.
    void PutVariableArrayDescription(int i, const QString& S) { setN(rec().VariableArray.VarArray[i].Description, S); }
    void PutVariableArrayvalue(int i, double S) { setD(rec().VariableArray.VarArray[i].value, S); }
    void PutVariableArrayUnits(int i, TDimensionUnits S) { setN(rec().VariableArray.VarArray[i].Units, S); }
    Variables GetLoadVariableArrayCode(int i) const { return rec().LoadVariableArray.VarArray[i].Code; }
    QString GetLoadVariableArrayDescription(int i) const { return rec().LoadVariableArray.VarArray[i].Description; }
    TLoadUnits GetLoadVariableArrayUnits(int i) const { return rec().LoadVariableArray.VarArray[i].Units; }
    double GetLoadVariableArrayvalue(int i) const { return rec().LoadVariableArray.VarArray[i].value; }
    // The load variables follow the same split as the member variables: value under flag D,
    // everything else under flag N. Their units are of another type, TLoadUnits instead of
    // TDimensionUnits.
    void PutLoadVariableArrayCode(int i, Variables S) { setN(rec().LoadVariableArray.VarArray[i].Code, S); }
    void PutLoadVariableArrayDescription(int i, const QString& S)
    {
        setN(rec().LoadVariableArray.VarArray[i].Description, S);
    }
    void PutLoadVariableArrayUnits(int i, TLoadUnits S) { setN(rec().LoadVariableArray.VarArray[i].Units, S); }
    void PutLoadVariableArrayvalue(int i, double S) { setD(rec().LoadVariableArray.VarArray[i].value, S); }

    // The user-defined set of load combinations
    double GetUserDefinedLoadModFactors(int Design, int LC, int DLoad) const;
    // The factor is found by three indexes in the order Design, LC, DLoad. Swapping two of them
    // still compiles, since all are int, and addresses a different factor.
    void PutUserDefinedLoadModFactors(int Design, int LC, int DLoad, double S)
    {
        setD(rec().UserDefinedLoadModFactors[Design][LC][DLoad], S);
    }
    // The stored text and the text returned can differ, because reading passes through heading()
    // with CombineHeading while the setter stores the string as given.
    QString GetUserDefinedLoadCombHeading(int LC, bool CombineHeading) const
    {
        return heading(rec().UserDefinedLoadCombHeading, LC, CombineHeading);
    }
    void PutUserDefinedLoadCombHeading(int LC, const QString& S) { setN(rec().UserDefinedLoadCombHeading[LC], S); }
    bool GetUserDefinedModifyLCombByPitch(int LC) const { return rec().UserDefinedModifyLCombByPitch[LC]; }
    void PutUserDefinedModifyLCombByPitch(int LC, bool S) { setD(rec().UserDefinedModifyLCombByPitch[LC], S); }
    double GetUserDefinedDeflectionLimit(int I, const QString& DeflectionProfile,
                                         const QString& DataBaseSystemPath) const;
    // Limit and ratio of one load case share the array UserDefinedDeflectionArray: lc(I, 1) is the
    // slot of the limit and lc(I, 2) the slot of the ratio. For load case 3 the limit goes to
    // lc(3, 1) and PutUserDefinedDeflectionRatio writes lc(3, 2), so setting one leaves the other
    // untouched.
    void PutUserDefinedDeflectionLimit(int I, double S) { setN(rec().UserDefinedDeflectionArray[lc(I, 1)], S); }
    // Reading needs a deflection profile and the database system path, which the setter does not
    // take. Do not expect the getter to be a plain read of the slot that the setter wrote.
    double GetUserDefinedDeflectionRatio(int I, const QString& DeflectionProfile,
                                         const QString& DataBaseSystemPath) const;
    void PutUserDefinedDeflectionRatio(int I, double S) { setN(rec().UserDefinedDeflectionArray[lc(I, 2)], S); }
    // Cantilever limits have one value per load case, so LC indexes the array directly with no
    // lc() slot. Reading goes through cantLimit, writing does not.
    double GetUserDefinedCantDeflectionLimit(int LC) const { return cantLimit(rec().UserDefinedCantDeflectionLimit, LC); }
    void PutUserDefinedCantDeflectionLimit(int LC, double S) { setN(rec().UserDefinedCantDeflectionLimit[LC], S); }
    bool GetUserDefinedApplyLoadsToOtherMembers(int LC) const { return rec().UserDefinedApplyLoadsToOtherMembers[LC]; }
    // Raises flag D, unlike the deflection limits next to it, because it changes which members the
    // loads act on and not just what a result is compared with.
    void PutUserDefinedApplyLoadsToOtherMembers(int LC, bool S)
    {
        setD(rec().UserDefinedApplyLoadsToOtherMembers[LC], S);
    }
    double GetUserDefinedK1Val(int I, bool UseLS) const { return k1(rec().UserDefinedK1, I, UseLS); }
    // UseLS picks the slot: true writes lc(I, 1) and false lc(I, 2). The second index here means
    // the choice of UseLS and not limit against ratio as in the deflection arrays. No flag is
    // raised.
    void PutUserDefinedK1Val(int I, bool UseLS, double S) { rec().UserDefinedK1[lc(I, UseLS ? 1 : 2)] = S; }

    // The reactions set
    double GetReactionsLoadModFactors(int Design, int LC, int DLoad) const;
    // The setters of this set raise the same flags as their counterparts in the user-defined set:
    // D for factors, pitch and loads to other members, N for headings and deflection values, none
    // for K1.
    void PutReactionsLoadModFactors(int Design, int LC, int DLoad, double S)
    {
        setD(rec().ReactionsLoadModFactors[Design][LC][DLoad], S);
    }
    QString GetReactionsLoadCombHeading(int LC, bool CombineHeading) const
    {
        return heading(rec().ReactionsLoadCombHeading, LC, CombineHeading);
    }
    void PutReactionsLoadCombHeading(int LC, const QString& S) { setN(rec().ReactionsLoadCombHeading[LC], S); }
    bool GetReactionsModifyLCombByPitch(int LC) const { return rec().ReactionsModifyLCombByPitch[LC]; }
    void PutReactionsModifyLCombByPitch(int LC, bool S) { setD(rec().ReactionsModifyLCombByPitch[LC], S); }
    double GetReactionsDeflectionLimit(int I, const QString& DeflectionProfile,
                                       const QString& DataBaseSystemPath) const;
    // Same slot layout as in the user-defined set, lc(I, 1) for the limit and lc(I, 2) for the
    // ratio, in an array of its own. The two sets can hold different limits for the same load
    // case.
    void PutReactionsDeflectionLimit(int I, double S) { setN(rec().ReactionsDeflectionArray[lc(I, 1)], S); }
    double GetReactionsDeflectionRatio(int I, const QString& DeflectionProfile,
                                       const QString& DataBaseSystemPath) const;
    void PutReactionsDeflectionRatio(int I, double S) { setN(rec().ReactionsDeflectionArray[lc(I, 2)], S); }
    double GetReactionsCantDeflectionLimit(int LC) const { return cantLimit(rec().ReactionsCantDeflectionLimit, LC); }
    void PutReactionsCantDeflectionLimit(int LC, double S) { setN(rec().ReactionsCantDeflectionLimit[LC], S); }
    bool GetReactionsApplyLoadsToOtherMembers(int LC) const { return rec().ReactionsApplyLoadsToOtherMembers[LC]; }
    void PutReactionsApplyLoadsToOtherMembers(int LC, bool S) { setD(rec().ReactionsApplyLoadsToOtherMembers[LC], S); }
    double GetReactionsK1Val(int I, bool UseLS) const { return k1(rec().ReactionsK1, I, UseLS); }
    void PutReactionsK1Val(int I, bool UseLS, double S) { rec().ReactionsK1[lc(I, UseLS ? 1 : 2)] = S; }
    // The multipliers lie in one flat array, and rectMult turns load, load combination and axis
    // into the position. Getter and setter must use the same function, otherwise a value written
    // would not be found again.
    double GetReactionMultiplier(int BLC, int LC, LoadAxis Axis) const
    {
        return rec().ReactionMultiplier[KELVRAcompconstants::rectMult(BLC, LC, Axis)];
    }
    // Stores without a flag, so a caller that changes a multiplier and needs it recorded has to
    // use PutReactionChanged or one of the other flag setters.
    void PutReactionMultiplier(int BLC, int LC, LoadAxis Axis, double S)
    {
        rec().ReactionMultiplier[KELVRAcompconstants::rectMult(BLC, LC, Axis)] = S;
    }

    // The applied set: what the last calculation used
    double GetAppliedLoadModFactors(int Design, int LC, int DLoad) const;
    // None of the inline setters of the applied set raises a flag. They record the outcome of a
    // calculation, and flagging them would make each calculation look like an edit by the user.
    void PutAppliedLoadModFactors(int Design, int LC, int DLoad, double S)
    {
        rec().AppliedLoadModFactors[Design][LC][DLoad] = S;
    }
    QString GetAppliedLoadCombHeading(int LC, bool CombineHeading) const
    {
        return heading(rec().AppliedLoadCombHeading, LC, CombineHeading);
    }
    void PutAppliedLoadCombHeading(int LC, const QString& S) { rec().AppliedLoadCombHeading[LC] = S; }
    double GetAppliedDeflectionLimit(int I, const QString& DeflectionProfile,
                                     const QString& DataBaseSystemPath) const;
    // The slots are the same as in the other two sets, so an index computed with lc() for one set
    // addresses the matching entry in this one.
    void PutAppliedDeflectionLimit(int I, double S) { rec().AppliedDeflectionArray[lc(I, 1)] = S; }
    double GetAppliedDeflectionRatio(int I, const QString& DeflectionProfile,
                                     const QString& DataBaseSystemPath) const;
    void PutAppliedDeflectionRatio(int I, double S) { rec().AppliedDeflectionArray[lc(I, 2)] = S; }
    double GetAppliedCantDeflectionLimit(int LC) const { return cantLimit(rec().AppliedCantDeflectionLimit, LC); }
    void PutAppliedCantDeflectionLimit(int LC, double S) { rec().AppliedCantDeflectionLimit[LC] = S; }
    bool GetAppliedApplyLoadsToOtherMembers(int LC) const { return rec().AppliedApplyLoadsToOtherMembers[LC]; }
    void PutAppliedApplyLoadsToOtherMembers(int LC, bool S) { rec().AppliedApplyLoadsToOtherMembers[LC] = S; }
    double GetAppliedK1Val(int I, bool UseLS) const { return k1(rec().AppliedK1, I, UseLS); }
    void PutAppliedK1Val(int I, bool UseLS, double S) { rec().AppliedK1[lc(I, UseLS ? 1 : 2)] = S; }

    // Reactions (support 1..10) and axial loads of the last calculation
    double GetActualReacts(int ReactNum, int LC, LoadAxis Axis) const
    {
        // Only LA_Xaxis_ selects the gravity array; any other axis value, LA_bend_ included, reads
        // the lateral one. Support 2 in load case 3 is GravityActualReacts[2][3] for LA_Xaxis_ and
        // LateralActualReacts[2][3] otherwise. The parentheses are needed because indexing binds
        // tighter than the conditional operator.
        return (Axis == LA_Xaxis_ ? rec().GravityActualReacts : rec().LateralActualReacts)[ReactNum][LC];
    }
    double GetElasticReacts(int ReactNum, int LC, LoadAxis Axis) const
    {
        return (Axis == LA_Xaxis_ ? rec().GravityElasticReacts : rec().LateralElasticReacts)[ReactNum][LC];
    }
    // Uses the same axis choice as GetActualReacts, so a value comes back under the axis it was
    // stored with. The conditional yields the array in the record and not a copy, which is why
    // assigning to its element works.
    void PutActualReacts(int ReactNum, int LC, LoadAxis Axis, double S)
    {
        (Axis == LA_Xaxis_ ? rec().GravityActualReacts : rec().LateralActualReacts)[ReactNum][LC] = S;
    }
    void PutElasticReacts(int ReactNum, int LC, LoadAxis Axis, double S)
    {
        (Axis == LA_Xaxis_ ? rec().GravityElasticReacts : rec().LateralElasticReacts)[ReactNum][LC] = S;
    }
    // Axial loads are kept per load case only, with no support number and no axis.
    double GetActualAxialLoad(int LC) const { return rec().ActualAxialLoad[LC]; }
    double GetElasticAxialLoad(int LC) const { return rec().ElasticAxialLoad[LC]; }
    void PutActualAxialLoad(int LC, double S) { rec().ActualAxialLoad[LC] = S; }
    void PutElasticAxialLoad(int LC, double S) { rec().ElasticAxialLoad[LC] = S; }

    bool GetPrintSched() const { return rec().PrintToSched; }
    // Print and schedule options affect only what is shown, so they raise flag N.
    void PutPrintSched(bool S) { setN(rec().PrintToSched, S); }
    bool GetPrintComps() const { return rec().PrintToComps; }
    void PutPrintComps(bool S) { setN(rec().PrintToComps, S); }
    bool GetShow_f_F_inSchedule() const { return rec().Show_f_F_inSchedule; }
    void PutShow_f_F_inSchedule(bool S) { setN(rec().Show_f_F_inSchedule, S); }
    QString GetXSectPath() const { return rec().XSectPath; }
    // Path and file name of the section are two separate fields, each compared by itself. Changing
    // both takes two calls, and either one raises flag N if it differs.
    void PutXSectPath(const QString& S) { setN(rec().XSectPath, S); }
    QString GetXSectFName() const { return rec().XSectFName; }
    void PutXSectFName(const QString& S) { setN(rec().XSectFName, S); }

    // Loads
    QString GetDefaultUdl1() const { return rec().LoadData.DefaultUdl1; }
    void PutDefaultUdl1(const QString& S) { setD(rec().LoadData.DefaultUdl1, S); }
    QString GetDefaultUdl2() const { return rec().LoadData.DefaultUdl2; }
    void PutDefaultUdl2(const QString& S) { setD(rec().LoadData.DefaultUdl2, S); }
    // Nothing for LA_bend_.
    TLoadArray* GetLoadArray(LoadAxis Axis);
    // Returns a reference to the load itself, so edits land in the record without a flag. LA_bend_
    // falls to the Y loads here, while GetLoadArray gives nothing for it; code that may see that
    // axis value has to test for it first.
    TBeamLoads& GetLoadArrayRec(LoadAxis Axis, int I)
    {
        return (Axis == LA_Xaxis_ ? rec().LoadData.XLoadArray : rec().LoadData.YLoadArray)[I];
    }
    // Overwrites one load in place. The number of loads is a separate field and is not adjusted,
    // so a caller that adds a load must also store the new count.
    void PutXLoadArray(int I, const TBeamLoads& S) { rec().LoadData.XLoadArray[I] = S; }
    void PutYLoadArray(int I, const TBeamLoads& S) { rec().LoadData.YLoadArray[I] = S; }
    // Gives the stored count, with every axis other than LA_Xaxis_ answered from the Y loads.
    // GetNumberOfActiveLoads is a separate question and is computed on reading.
    int GetNumberOfLoads(LoadAxis Axis) const
    {
        return Axis == LA_Xaxis_ ? rec().LoadData.NumberOfLoadsX : rec().LoadData.NumberOfLoadsY;
    }
    void PutNumberOfLoadsX(int S, bool CheckDataChanged);
    void PutNumberOfLoadsY(int S, bool CheckDataChanged);
    bool GetAnalyseLoadsOnly() const { return rec().LoadData.AnalyseLoadsOnly; }
    void PutAnalyseLoadsOnly(bool S) { setN(rec().LoadData.AnalyseLoadsOnly, S); }
    bool GetUseKelvraDLDLoadStructure() const { return rec().UseKelvraDLDLoadStructure; }
    void PutUseKelvraDLDLoadStructure(bool S) { setD(rec().UseKelvraDLDLoadStructure, S); }

    QString GetBearing() const { return rec().Bearing; }
    void PutBearing(const QString& S) { setN(rec().Bearing, S); }
    QString GetBitMap() const { return rec().BitMap; }
    void PutBitMap(const QString& S) { setN(rec().BitMap, S); }
    int GetMemberLocation() const { return rec().MemberLocation; }
    // The parameter is 16 bits wide although the getter returns int. A larger argument is
    // converted before setN sees it, so callers must stay within -32768 to 32767.
    void PutMemberLocation(qint16 S) { setN(rec().MemberLocation, S); }
    bool GetApplyAditionalPointLoad() const { return rec().ApplyAditionalPointLoad; }
    void PutApplyAditionalPointLoad(bool S) { setD(rec().ApplyAditionalPointLoad, S); }
    bool GetApplyRibbonPlate() const { return rec().ApplyRibbonPlate; }
    void PutApplyRibbonPlate(bool S) { setD(rec().ApplyRibbonPlate, S); }
    double GetCPT1Cyc() const { return rec().CPT1Cyc; }
    double GetCPT1NonCyc() const { return rec().CPT1NonCyc; }
    double GetCPT2Cyc() const { return rec().CPT2Cyc; }
    double GetCPT2NonCyc() const { return rec().CPT2NonCyc; }
    double GetCPT3Cyc() const { return rec().CPT3Cyc; }
    double GetCPT3NonCyc() const { return rec().CPT3NonCyc; }
    double GetCPT4Cyc() const { return rec().CPT4Cyc; }
    double GetCPT4NonCyc() const { return rec().CPT4NonCyc; }
    // Each coefficient has its own cyclonic and non-cyclonic field. Setting one never updates the
    // other, and either raises flag D when it differs.
    void PutCPT1Cyc(double S) { setD(rec().CPT1Cyc, S); }
    void PutCPT1NonCyc(double S) { setD(rec().CPT1NonCyc, S); }
    void PutCPT2Cyc(double S) { setD(rec().CPT2Cyc, S); }
    void PutCPT2NonCyc(double S) { setD(rec().CPT2NonCyc, S); }
    void PutCPT3Cyc(double S) { setD(rec().CPT3Cyc, S); }
    void PutCPT3NonCyc(double S) { setD(rec().CPT3NonCyc, S); }
    void PutCPT4Cyc(double S) { setD(rec().CPT4Cyc, S); }
    void PutCPT4NonCyc(double S) { setD(rec().CPT4NonCyc, S); }
    QString GetLumora_Timber_List_File() const { return rec().Lumora_Timber_List_File; }
    void PutLumora_Timber_List_File(const QString& S) { setD(rec().Lumora_Timber_List_File, S); }
    // This text lives in FrameLabel, the same field that GetFrameLabel reads. The two names are
    // views of one string, so a value stored under one replaces what the other returns.
    QString GetAreaSupportedEquation() const { return rec().FrameLabel; }
    // Raises flag D, whereas PutFrameLabel raises flag N for the same field. The name used for the
    // write decides how the change is recorded.
    void PutAreaSupportedEquation(const QString& S) { setD(rec().FrameLabel, S); }
    double GetWSP() const { return rec().WSP; }
    double GetWSU() const { return rec().WSU; }
    double GetWSS() const { return rec().WSS; }
    // Stored as given. GetWindPressure further down is a static function that takes its speed as
    // an argument and reads none of these fields.
    void PutWSP(double S) { setD(rec().WSP, S); }
    void PutWSU(double S) { setD(rec().WSU, S); }
    void PutWSS(double S) { setD(rec().WSS, S); }
    bool GetCyclonic() const { return rec().Cyclonic; }
    void PutCyclonic(bool S) { setD(rec().Cyclonic, S); }
    // The answer is that of CalculatedOkXAxis alone.
    bool GetCalculatedOk() const { return rec().CalculatedOkXAxis; }
    void PutCalculatedOk(bool S);
    bool GetCalculationQuerry() const { return rec().CalculationQuerry; }
    void PutCalculationQuerry(bool S) { setD(rec().CalculationQuerry, S); }
    // An unset design method takes the default given (flag D).
    bool GetDesignInLimitState(bool DefaultDesignInLimitState);
    void PutDesignInLimitState(bool S);
    int GetDisplayOnScheduleNumber() const;
    void PutDisplayOnScheduleNumber(int S);
    QChar Getmat() const { return rec().mat; }
    void Putmat(QChar S);
    double GetMemberRotation() const { return rec().MemberRotation; }
    void PutMemberRotation(double S) { setD(rec().MemberRotation, S); }
    // Gives the record's own timber data for reading and editing. Neither this nor PutTimberRecord
    // raises a flag or changes TimberNotSet.
    TTimberRecord& GetTimberRecord() { return rec().TimberRecord; }
    void PutTimberRecord(const TTimberRecord& S) { rec().TimberRecord = S; }
    // There is no setter that replaces the steel record; it is filled and changed through this
    // reference, without a flag.
    TSteelRecord& GetSteelRecord() { return rec().SteelRecord; }
    QString GetNaturalFrequencyFactors() const { return rec().NaturalFrequencyFactors; }
    void PutNaturalFrequencyFactors(const QString& S) { setD(rec().NaturalFrequencyFactors, S); }

    // Crossing members: words 1..5 of CrossingStr
    int GetCrossDepth() const;
    // The values are words of one string, so they are parsed at each read. The grade is returned
    // as text, the others as numbers.
    int GetCrossWidth() const;
    int GetCrossSpacing() const;
    int GetCrossLocation() const;
    QString GetCrossGrade() const;
    // Each of these replaces one word of the shared string and has to keep the others at their
    // positions, since a word is known only by its number.
    void PutCrossDepth(int S);
    void PutCrossWidth(int S);
    void PutCrossSpacing(int S);
    void PutCrossLocation(int S);
    void PutCrossGrade(const QString& S);

    double GetMaxf_F() const { return rec().Maxf_F; }
    QString GetMaxf_FFrom() const { return rec().Maxf_FFrom; }
    double GetMaxDynamics() const { return rec().MaxDynamics; }
    double GetMaxDeflection() const { return rec().MaxDeflection; }
    QString GetMaxDeflectionFrom() const { return rec().MaxDeflectionFrom; }
    // The maxima and their sources are results, so they are assigned without a flag. Value and
    // source are separate fields; store both together or the text will describe an older maximum.
    void PutMaxf_F(double S) { rec().Maxf_F = S; }
    void PutMaxf_FFrom(const QString& S) { rec().Maxf_FFrom = S; }
    void PutMaxDynamics(double S) { rec().MaxDynamics = S; }
    void PutMaxDeflection(double S) { rec().MaxDeflection = S; }
    void PutMaxDeflectionFrom(const QString& S) { rec().MaxDeflectionFrom = S; }
    bool GetUseEuroCodeDynamicEquations() const { return rec().UseEuroCodeDynamicEquations; }
    // Assigned directly, as is the penetration option below, so switching it does not raise flag
    // D. Call PutDesignInfoChanged as well where the switch must count as a design change.
    void PutUseEuroCodeDynamicEquations(bool S) { rec().UseEuroCodeDynamicEquations = S; }
    bool GetIgnoreIBeamPenetration() const { return rec().IgnoreIBeamPenetration; }
    void PutIgnoreIBeamPenetration(bool S) { rec().IgnoreIBeamPenetration = S; }
    TStudStressFactorArray& GetStudStressCriticalFactors() { return rec().StudStressCriticalFactors; }
    int GetCriticalStud() const { return rec().CriticalStud; }
    void PutCriticalStud(int S) { setN(rec().CriticalStud, S); }
    bool GetisColumn() const { return rec().IsColumn; }
    // The column and restraint setters from here to the bottom restraint source also write without
    // a flag. Mark and source of a restraint are two fields that have to be set by two calls.
    void SetisColumn(bool S) { rec().IsColumn = S; }
    QString GettopRestraintMark() const { return rec().topRestraintMark.toQString(); }
    void SettopRestraintMark(const QString& S) { rec().topRestraintMark = S; }
    QString GetbottomRestraintMark() const { return rec().bottomRestraintMark.toQString(); }
    void SetbottomRestraintMark(const QString& S) { rec().bottomRestraintMark = S; }
    QChar GettopRestraintSource() const { return rec().topRestraintSource; }
    void SettopRestraintSource(QChar S) { rec().topRestraintSource = S; }
    QChar GetbottomRestraintSource() const { return rec().bottomRestraintSource; }
    void SetbottomRestraintSource(QChar S) { rec().bottomRestraintSource = S; }

    // Values computed on reading
    // Dynamic wind pressure in kPa of a wind speed in m/s.
    static double GetWindPressure(double WS) { return 0.6 * WS * WS / 1000.0; }
    // Takes the job path and file name because the text is worked out when asked for instead of
    // being kept in a field.
    QString GetAxisUDLString(LoadAxis Axis, int I, const QString& FPath, const QString& FName) const;
    bool UsesVeroziZadiData(LoadAxis Axis, int i) const;
    int GetNumberOfActiveLoads(LoadAxis Axis) const;
    bool GetDesignGroupOfStuds() const;
    QString GetDeflectionProfile(const QString& TimberProfile) const;
    QStringList& GetAllDeflectionProfiles() { return DeflectionProfileFiles; }

    // Frame fields
    bool GetImportFrame() const { return rec().ImportFrame; }
    // Switching the import on or off, naming the source file and giving its type raise no flag.
    // Only the later frame setters built on setN or setD record a change.
    void PutImportFrame(bool S) { rec().ImportFrame = S; }
    // The frame file, or the file of that name in FPath when it was moved
    // into the job folder.
    QString GetFrameSourceFile(const QString& FPath) const;
    // Stores the path as given. GetFrameSourceFile may answer with another location, so the two
    // are not a plain pair of setter and getter.
    void PutFrameSourceFile(const QString& S) { rec().FrameSourceFile = S; }
    int GetFrameSourceFileType() const { return rec().FrameSourceFileType; }
    void PutFrameSourceFileType(int S) { rec().FrameSourceFileType = S; }
    QString GetFrameElementsToDesign() const { return rec().FrameElementsToDesign; }
    // The choice of elements to design is design information, while label, description and welded
    // groups further down are recorded under flag N.
    void PutFrameElementsToDesign(const QString& S) { setD(rec().FrameElementsToDesign, S); }
    QString GetFrameElementsStressValues() const { return rec().FrameElementsStressValues; }
    void PutFrameElementsStressValues(const QString& S, bool CheckDataChanged);
    QString GetFrameCriticalElements() const { return rec().FrameCriticalElements; }
    void PutFrameCriticalElements(const QString& S) { setD(rec().FrameCriticalElements, S); }
    QString GetFrameLoads(int LC) const;
    void PutFrameLoads(int LC, const QString& S);
    double GetFrameCreepFactor() const { return rec().FrameCreepFactor; }
    void PutFrameCreepFactor(double S) { setN(rec().FrameCreepFactor, S); }
    QString GetFrameLabel() const { return rec().FrameLabel; }
    void PutFrameLabel(const QString& S) { setN(rec().FrameLabel, S); }
    QString GetFrameDescription() const { return rec().FrameDescription; }
    void PutFrameDescription(const QString& S) { setN(rec().FrameDescription, S); }
    QString GetFrameWeldedGroups() const { return rec().FrameWeldedGroups; }
    void PutFrameWeldedGroups(const QString& S) { setN(rec().FrameWeldedGroups, S); }
    bool GetShowVertDeflection() const { return rec().ShowVertDeflection; }
    bool GetShowHorzDeflection() const { return rec().ShowHorzDeflection; }
    bool GetShowNodeActions() const { return rec().ShowNodeActions; }
    bool GetShowAxialAtNode() const { return rec().ShowAxialAtNode; }
    bool GetShowShearAtNode() const { return rec().ShowShearAtNode; }
    bool GetShowMomentAtNode() const { return rec().ShowMomentAtNode; }
    // What is drawn on the frame is a display choice, so these switches raise flag N and leave the
    // design valid.
    void PutShowVertDeflection(bool S) { setN(rec().ShowVertDeflection, S); }
    void PutShowHorzDeflection(bool S) { setN(rec().ShowHorzDeflection, S); }
    void PutShowNodeActions(bool S) { setN(rec().ShowNodeActions, S); }
    void PutShowAxialAtNode(bool S) { setN(rec().ShowAxialAtNode, S); }
    void PutShowShearAtNode(bool S) { setN(rec().ShowShearAtNode, S); }
    void PutShowMomentAtNode(bool S) { setN(rec().ShowMomentAtNode, S); }

    // Frame import
    void LoadFrameDetails(MaterialCodeTypeSet mct, const QString& FPath, const QString& FName, bool ShowWarning,
                          const MessageHost& host = {});
    void CalculateFrameDisplayCo_Ordinates(const QRect& BoundRect);
    // Works on lists already in memory and, being const, changes none of them. The action word and
    // the number format follow from the two static functions below, which other code can call to
    // get matching values.
    QString GetMultiFrameActions(const QString& AType, const QString& Action_To_Import, bool GetActionsFromStart,
                                 bool AddComment, int MemNum, const QStringList& ImportFromLoadList) const;
    QString GetMultiReaction(const QString& LoadCase, int MemNum) const;
    // The word of a frame file's member action line that holds the action
    // GetMultiFrameActions reads (AType "M" or an action name as there).
    static int MultiFrameActionWord(const QString& AType, const QString& Action_To_Import, bool GetActionsFromStart);
    // One action value as GetMultiFrameActions gives it: the word's value
    // with its sign turned, four decimals.
    static QString MultiFrameActionValue(const QString& ActionLine, int Word);
    // The frame lists are returned as live references: clearing or appending changes this object
    // directly, raises no flag, and the reference is good only as long as the object exists.
    QStringList& GetFrameJointsList() { return FrameJoints_; }
    QStringList& GetFrameZCo_Ordinates() { return FrameZCo_Ordinates; }
    QStringList& GetFrameMembersList() { return FrameMembers; }
    QStringList& GetMemberSizes() { return MemberSizes; }
    QStringList& GetJointRestraints() { return JointRestraints; }
    QStringList& GetFrameLoadsList() { return FrameLoads; }
    QStringList& GetAppliedJointLoadsList() { return AppliedJointLoads; }
    QStringList& GetAppliedFrameLoads() { return AppliedFrameLoads; }
    QStringList& GetJointDisplacementAndReactions() { return JointDisplacementAndReactions; }
    QStringList& GetFrameDisplayCo_OrdinatesList() { return FrameDisplayCo_Ordinates_; }
    QStringList& GetFrameElementDesignStressFactors() { return FrameElementDesignStressFactors; }
    // The one list given out as const, so callers can read the member actions but not alter them.
    const QStringList& GetMultiFrameActionsList() const { return MultiFrameActions; }

private:
    // Dereferences the pointer without a test, so BeamDataRecord must hold a record whenever any
    // accessor runs. The const overload makes const getters unable to write to the record, which a
    // plain pointer access would allow.
    TBeamDetails& rec() { return *BeamDataRecord; }
    const TBeamDetails& rec() const { return *BeamDataRecord; }
    // Turns a load case and a second index of 1 or 2 into the one index used by the arrays that
    // keep two values per load case. Getters and setters have to share it to agree on the slot.
    static constexpr int lc(int I, int k) { return KELVRAcompconstants::lc12(I, k); }

    // Field and value may have different types as long as they can be compared and assigned, which
    // lets a QString be stored in another string type.
    template <typename T, typename U>
    void setN(T& field, const U& value)
    {
        // The test comes before the write so that a dialog storing all its values back unchanged
        // leaves the flag alone. It is an exact comparison: a double that differs in its last
        // digit counts as a change, and NaN, which equals nothing, is written and flagged on every
        // call.
        if (!(field == value)) {
            field = value;
            NonDesignInformationChanged_ = true;
        }
    }
    // Same steps as setN but raising flag D. Keep the two in step, since callers rely on them
    // differing only in the flag.
    template <typename T, typename U>
    void setD(T& field, const U& value)
    {
        if (!(field == value)) {
            field = value;
            DesignInfoChanged_ = true;
        }
    }

    // These three helpers are static and receive the array as an argument, so one implementation
    // serves the user-defined, reactions and applied sets alike.
    static QString heading(const TLoadCombHeadArray& headings, int LC, bool CombineHeading);
    static double cantLimit(const TNumKelvraLCRealArray& limits, int LC);
    static double k1(const TNumKelvraLC_1_2_RealArray& values, int I, bool UseLS);
    // Takes the deflection values and the K1 values as separate arrays. Both should come from the
    // same set, because nothing in the types would stop a mix of two sets.
    double deflectionLimit(const TNumKelvraLC_1_2_RealArray& values, const TNumKelvraLC_1_2_RealArray& k1s, int I,
                           const QString& DeflectionProfile, const QString& DataBaseSystemPath) const;
    double deflectionRatio(const TNumKelvraLC_1_2_RealArray& values, const TNumKelvraLC_1_2_RealArray& k1s, int I,
                           const QString& DeflectionProfile, const QString& DataBaseSystemPath) const;
    QString crossWord(int n) const;
    // Counterpart of crossWord: n is the word number, from 1 to 5, and must be the same for
    // reading and writing a given value.
    void putCrossWord(int n, const QString& S);
    void clearLists();
    // Copies from the first record to the second, and both are passed in, so neither has to be the
    // current record. The two switches decide whether description and frame data go along.
    void copyLoadDefinition(const TBeamDetails& from, TBeamDetails& to, bool withDescription, bool withFrame);
    QString deflectionLimitsFile(const QString& FPath, const QString& FName) const;
    void readFrameText(FrameTextLines& in, const QString& file, bool ShowWarning, const MessageHost& host);

    // Sole owner of the record, freed with this object. It must not be released or left empty,
    // since every accessor dereferences it.
    std::unique_ptr<TBeamDetails> BeamDataRecord;
    str15 CurrentMark;
    // The initialisers give a new object lowered flags before the constructor body runs, so no
    // flag is ever read uninitialised.
    bool TimberNotSet = false;
    bool NonDesignInformationChanged_ = false;
    bool DesignInfoChanged_ = false;
    bool ReactionChanged = false;
    QStringList DeflectionProfileFiles;
    // From here on the lists belong to the imported frame, apart from the record. Copying or
    // replacing the TBeamDetails does not carry them along.
    QStringList FrameZCo_Ordinates;
    QStringList FrameJoints_;
    QStringList FrameMembers;
    QStringList AppliedJointLoads;
    QStringList FrameLoads;
    QStringList FrameDisplayCo_Ordinates_;
    QStringList JointRestraints;
    QStringList AppliedFrameLoads;
    QStringList JointDisplacementAndReactions;
    QStringList MemberSizes;
    QStringList FrameElementDesignStressFactors;
    QStringList MultiFrameActions;
};
