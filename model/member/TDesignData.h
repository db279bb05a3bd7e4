#pragma once

#include "core/load/Kelvraatyp.h"
#include "model/jobs/LumoraProgramConstants.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <QStringList>

class TKXReader;
class TKXWriter;

// One design mark: a designed member of a job, under its mark name.
struct TDesignRecord {
    qint32 VersionNum = 12;
    QString Mark;
    QString MasterMark;
    QString Description;
    QString Notes1;
    QString Notes;
    double DimensionValues[18] = {};
    double LoadValues[8] = {};
    QString SpanString;
    qint32 Spacing = 0;
    qint32 DesignCapacity = 100;
    QString Timber;
    QString Grade;
    qint32 Depth = 0;
    qint32 Width = 0;
    qint32 NumberOf = 1;
    qint32 StructuralCategory = 1;
    bool MemberCalculated = false;
    bool MemberOK = false;
    double StressRatio_ = 0;
    double MaxDeflection = 0;
    ActType FailActionType = Axial;
    qint32 FailCaseNum = 0;
    QString BearingString;
    bool WebStiffner = false;
    double Reaction1[10][15] = {};
    bool FailYYAxis = false;
    bool Blocking = false;
    qint32 RLWSelRoofType = 0;
    qint32 RLWNonCouple = 0;
    qint32 RLWCombination = 0;
    qint32 RLWNoUnderPurlin = 0;
    double RLWSpan = 0;
    double RLWLHEave = 0;
    double RLWRHEave = 0;
    double RLWPitch = 0;
    double WindSpeedUltimate = 0;
    bool Cyclonic = false;
    bool CantileverReinForcement = false;
    qint32 NumCantReinforcement = 0;
    QString RoundHole;
    QString SquareHole;
    double Pitch = 0;
    double Deflection_[15] = {};
    bool LOSPTreated = false;
    quint8 Treatmentclass = 2;
    double DynamicResponceRatio = 0;
    double ElasticReaction[10][15] = {};
    double MaxUplift = 0;
    qint32 UpLiftSpacing = 0;
    bool MarkFromTakeoff = false;
    bool UnableToDesign = false;
    bool BeamSupportsBeamByOthers = false;
    bool AllowSpacingToBeEdited = true;
    bool EndsSupportedByBrackets = false;
    QString BracketName;
    qint32 BracketConnectionOption = 0;
    QString GlueLamFinishGrade = QStringLiteral("C");
    bool Temperature = false;
    float EMC = 0;
    QString OvalHole;
    QString TopPlateGrade;
    bool BearingFailure = false;
    bool SupportCrushingFailure = false;
    QString LCHeadingStr;
    QString LCFactStr;
    QString MarkToApplyString;
    QString AdditionalReactStr;
    QString AddStrengthLCFactStr;
    QString AddLCHeadingStr;
    double AreaSupported = 0;
    bool AnalyseMemberOnly = false;
    bool RLWRidgeStruted = false;
    bool AddRibbonPlate = false;
    QString RibbonPlateTimber;
    QString RibbonPlateGrade;
    qint32 RibbonPlateDepth = 0;
    qint32 RibbonPlateWidth = 0;
    bool RibbonPlateLOSPTreated = false;
    quint8 RibbonPlateTreatmentclass = 0;
    qint32 CrossDepth = 19;
    qint32 CrossWidth = 100;
    qint32 CrossSpacing = 100;
    qint32 CrossLocation = 1;
    QString CrossGrade = QStringLiteral("3000");
    bool UseEuroCodeForDynamicsCheck = true;
    bool SteelToTimberDesign = false;
    QString AdditionalAxialStr;
    bool IgnoreIBeamPenetration = false;

    friend bool operator==(const TDesignRecord&, const TDesignRecord&) = default;
};

// The hand-over of a job's design file of the oldest format (FPath + FName
// + ".VNR", fixed records) to the file-conversion library, which writes
// FPath + FName + ".NVNR" (version 1) from it and nothing when it cannot
// read it. Until that library is installed the file is refused with a
// message and left as it is.
using ConvertDesignDataFileHook = std::function<void(const QString& FPath, const QString& FName)>;
// Installs the conversion; an empty hook restores the refusal.
void SetConvertDesignDataFile(ConvertDesignDataFileHook Hook);

// The design marks of one job, kept in the job's ".NVNR" file (a value
// stream, version 5), and the one mark being edited. Older versions are
// upgraded on first read; a file of a later or unknown version, or one that
// cannot be read to its end, is read as far as it goes but never written
// over. Every rewrite goes through the atomic-save helper and keeps the
// previous file as ".NVN_".
class TDesignData {
public:
    static constexpr qint32 FileVersion = 5;

    TDesignData() = default;

    void InitDesignRecord() { DesignRecord = TDesignRecord(); }
    TDesignRecord GetDesignDataRecord() const { return DesignRecord; }
    void PutDesignDataRecord(const TDesignRecord& S) { DesignRecord = S; }
    bool GetDataChanged() const { return DataChanged; }
    void PutDataChanged(bool S) { DataChanged = S; }

    // Makes the mark named `Mark` (exact letter case) current; with
    // LoadAnyMark and no such mark, the file's first mark. False, with a
    // fresh record under that name, when the file gave none.
    bool LoadMark(MaterialCodeTypeSet mct, const QString& FPath, const QString& FName, const QString& SystemPath,
                  const QString& Mark, bool LoadAnyMark = false);
    // Fills MarkList from the file when LoadfromFile (duplicates removed,
    // the first of each name kept; natural order), then copies it to List.
    void LoadAllMarks(const QString& FPath, const QString& FName, QStringList* List, bool LoadfromFile);
    int GetNumberOfMarks(const QString& FPath, const QString& FName) const;
    QString GetMarkNumber(const QString& FPath, const QString& FName, int I) const;
    bool CheckMarkExists(const QString& FPath, const QString& FName, const QString& Mark, bool CheckTakeOffFile);
    // The names CheckMarkExists compares against, read once: the marks of
    // the design file and, with CheckTakeOffFile, the takeoff job's marks.
    QStringList ExistingMarkNames(const QString& FPath, const QString& FName, bool CheckTakeOffFile);
    // Every record of the design file in file order, read once (as far as
    // a damaged file goes).
    QList<TDesignRecord> LoadAllRecords(const QString& FPath, const QString& FName);
    // False when the last LoadAllRecords met a damaged file and gave only
    // the records before the fault (the reason in lastError).
    bool LastLoadWasWhole() const { return m_lastLoadWhole; }
    // Writes the current record under its mark: replaces the stored record
    // of that name (letter case ignored; the new spelling stays) or appends.
    // False, with a message, when the file may not or could not be written.
    bool SaveMark(const QString& FPath, const QString& FName, const QString& SystemPath);
    // Removes the marks of exactly that name; the file goes when none is left.
    bool DeleteMark(const QString& FPath, const QString& FName, const QString& Mark);

    const QStringList& markList() const { return MarkList; }
    const QString& lastError() const { return m_lastError; }

    // The fields of the current mark, in the record's order. A Put stores
    // its value; those that note a change (`DataChanged`, never cleared by
    // them) say so. Indexed fields count from 1; out of range reads 0 and
    // is not stored.
    QString GetMark() const { return DesignRecord.Mark; }
    void PutMark(const QString& S) { DesignRecord.Mark = S; }
    QString GetMasterMark() const { return DesignRecord.MasterMark; }
    void PutMasterMark(const QString& S) { DesignRecord.MasterMark = S; }
    QString GetDescription() const { return DesignRecord.Description; }
    void PutDescription(const QString& S) { DesignRecord.Description = S; }
    QString GetNotes() const { return DesignRecord.Notes; }
    void PutNotes(const QString& S) { DesignRecord.Notes = S; }
    double GetDimensionValues(int I) const { return I >= 1 && I <= 18 ? DesignRecord.DimensionValues[I - 1] : 0.0; }
    void PutDimensionValues(int I, double S)
    {
        if (I >= 1 && I <= 18)
            DesignRecord.DimensionValues[I - 1] = S;
    }
    double GetLoadValues(int I) const { return I >= 1 && I <= 8 ? DesignRecord.LoadValues[I - 1] : 0.0; }
    void PutLoadValues(int I, double S)
    {
        if (I >= 1 && I <= 8)
            DesignRecord.LoadValues[I - 1] = S;
    }
    QString GetSpanString() const { return DesignRecord.SpanString; }
    void PutSpanString(const QString& S) { DesignRecord.SpanString = S; }
    qint32 GetSpacing() const { return DesignRecord.Spacing; }
    void PutSpacing(qint32 S) { DesignRecord.Spacing = S; }
    qint32 GetDesignCapacity() const { return DesignRecord.DesignCapacity; }
    void PutDesignCapacity(qint32 S) { DesignRecord.DesignCapacity = S; }
    QString GetTimber() const { return DesignRecord.Timber; }
    void PutTimber(const QString& S) { DesignRecord.Timber = S; }
    QString GetGrade() const { return DesignRecord.Grade; }
    void PutGrade(const QString& S) { DesignRecord.Grade = S; }
    qint32 GetDepth() const { return DesignRecord.Depth; }
    void PutDepth(qint32 S) { DesignRecord.Depth = S; }
    qint32 GetWidth() const { return DesignRecord.Width; }
    void PutWidth(qint32 S) { DesignRecord.Width = S; }
    qint32 GetNumberOf() const { return DesignRecord.NumberOf; }
    void PutNumberOf(qint32 S) { DesignRecord.NumberOf = S; }
    // 1 stored first when the category held is outside 1..3
    qint32 GetStructuralCategory();
    void PutStructuralCategory(qint32 S) { DesignRecord.StructuralCategory = S; }
    bool GetMemberCalculated() const { return DesignRecord.MemberCalculated; }
    void PutMemberCalculated(bool S) { DesignRecord.MemberCalculated = S; }
    bool GetMemberOK() const { return DesignRecord.MemberOK; }
    void PutMemberOK(bool S) { DesignRecord.MemberOK = S; }
    double GetStressRatio() const { return DesignRecord.StressRatio_; }
    void PutStressRatio(double S) { DesignRecord.StressRatio_ = S; }
    double GetMaxDeflection() const { return DesignRecord.MaxDeflection; }
    void PutMaxDeflection(double S) { DesignRecord.MaxDeflection = S; }
    ActType GetFailActionType() const { return DesignRecord.FailActionType; }
    void PutFailActionType(ActType S) { DesignRecord.FailActionType = S; }
    qint32 GetFailCaseNum() const { return DesignRecord.FailCaseNum; }
    void PutFailCaseNum(qint32 S) { DesignRecord.FailCaseNum = S; }
    QString GetBearingString_() const { return DesignRecord.BearingString; }
    void PutBearingString_(const QString& S) { DesignRecord.BearingString = S; }
    bool GetWebStiffner() const { return DesignRecord.WebStiffner; }
    void PutWebStiffner(bool S) { DesignRecord.WebStiffner = S; }
    bool GetFailYYAxis() const { return DesignRecord.FailYYAxis; }
    void PutFailYYAxis(bool S) { DesignRecord.FailYYAxis = S; }
    bool GetBlocking() const { return DesignRecord.Blocking; }
    void PutBlocking(bool S) { DesignRecord.Blocking = S; }
    qint32 GetRLWSelRoofType() const { return DesignRecord.RLWSelRoofType; }
    void PutRLWSelRoofType(qint32 S) { DesignRecord.RLWSelRoofType = S; }
    qint32 GetRLWNonCouple() const { return DesignRecord.RLWNonCouple; }
    void PutRLWNonCouple(qint32 S) { DesignRecord.RLWNonCouple = S; }
    qint32 GetRLWCombination() const { return DesignRecord.RLWCombination; }
    void PutRLWCombination(qint32 S) { DesignRecord.RLWCombination = S; }
    qint32 GetRLWNoUnderPurlin() const { return DesignRecord.RLWNoUnderPurlin; }
    void PutRLWNoUnderPurlin(qint32 S) { DesignRecord.RLWNoUnderPurlin = S; }
    double GetRLWSpan() const { return DesignRecord.RLWSpan; }
    void PutRLWSpan(double S) { DesignRecord.RLWSpan = S; }
    double GetRLWLHEave() const { return DesignRecord.RLWLHEave; }
    void PutRLWLHEave(double S) { DesignRecord.RLWLHEave = S; }
    double GetRLWRHEave() const { return DesignRecord.RLWRHEave; }
    void PutRLWRHEave(double S) { DesignRecord.RLWRHEave = S; }
    double GetRLWPitch() const { return DesignRecord.RLWPitch; }
    void PutRLWPitch(double S) { DesignRecord.RLWPitch = S; }
    double GetWindSpeedUltimate() const { return DesignRecord.WindSpeedUltimate; }
    void PutWindSpeedUltimate(double S) { DesignRecord.WindSpeedUltimate = S; }
    bool GetCyclonic() const { return DesignRecord.Cyclonic; }
    void PutCyclonic(bool S) { DesignRecord.Cyclonic = S; }
    bool GetCantileverReinForcement() const { return DesignRecord.CantileverReinForcement; }
    void PutCantileverReinForcement(bool S) { DesignRecord.CantileverReinForcement = S; }
    qint32 GetNumCantReinforcement() const { return DesignRecord.NumCantReinforcement; }
    void PutNumCantReinforcement(qint32 S) { DesignRecord.NumCantReinforcement = S; }
    QString GetRoundHole() const { return DesignRecord.RoundHole; }
    void PutRoundHole(const QString& S) { DesignRecord.RoundHole = S; }
    QString GetSquareHole() const { return DesignRecord.SquareHole; }
    void PutSquareHole(const QString& S) { DesignRecord.SquareHole = S; }
    double GetPitch() const { return DesignRecord.Pitch; }
    void PutPitch(double S) { DesignRecord.Pitch = S; }
    double GetLCMaxDeflection(int I) const { return I >= 1 && I <= 15 ? DesignRecord.Deflection_[I - 1] : 0.0; }
    void PutLCMaxDeflection(int I, double S)
    {
        if (I >= 1 && I <= 15)
            DesignRecord.Deflection_[I - 1] = S;
    }
    bool GetLOSPTreated() const { return DesignRecord.LOSPTreated; }
    void PutLOSPTreated(bool S) { DesignRecord.LOSPTreated = S; }
    int GetTreatmentclass() const { return DesignRecord.Treatmentclass; }
    void PutTreatmentclass(int S);   // kept within 0..2
    double GetDynamicResponceRatio() const { return DesignRecord.DynamicResponceRatio; }
    void PutDynamicResponceRatio(double S) { DesignRecord.DynamicResponceRatio = S; }
    // Support 1..10, load combination 1..15; 0 outside.
    double GetReaction(int ReactNo, int LC) const;
    void PutReaction(int ReactNo, int LC, double S);
    double GetElasticReaction(int ReactNo, int LC) const;
    void PutElasticReaction(int ReactNo, int LC, double S);
    double GetMaxUplift() const { return DesignRecord.MaxUplift; }
    void PutMaxUplift(double S) { DesignRecord.MaxUplift = S; }
    qint32 GetUpLiftSpacing() const { return DesignRecord.UpLiftSpacing; }
    void PutUpLiftSpacing(qint32 S) { DesignRecord.UpLiftSpacing = S; }
    bool GetMarkFromTakeoff() const { return DesignRecord.MarkFromTakeoff; }
    void PutMarkFromTakeoff(bool S) { DesignRecord.MarkFromTakeoff = S; }
    bool GetUnableToDesign() const { return DesignRecord.UnableToDesign; }
    void PutUnableToDesign(bool S) { DesignRecord.UnableToDesign = S; }
    bool GetBeamSupportsBeamByOthers() const { return DesignRecord.BeamSupportsBeamByOthers; }
    void PutBeamSupportsBeamByOthers(bool S) { DesignRecord.BeamSupportsBeamByOthers = S; }
    bool GetAllowSpacingToBeEdited() const { return DesignRecord.AllowSpacingToBeEdited; }
    void PutAllowSpacingToBeEdited(bool S) { DesignRecord.AllowSpacingToBeEdited = S; }
    bool GetEndsSupportedByBrackets() const { return DesignRecord.EndsSupportedByBrackets; }
    void PutEndsSupportedByBrackets(bool S) { changing(DesignRecord.EndsSupportedByBrackets, S); }
    QString GetBracketName_() const { return DesignRecord.BracketName; }
    // the bracket and its connection option together
    void PutBracketName_(const QString& S, qint32 T);
    // at least 1
    qint32 GetBracketConnectionOption() const { return std::max<qint32>(DesignRecord.BracketConnectionOption, 1); }
    QString GetGlueLamFinishGrade() const { return DesignRecord.GlueLamFinishGrade; }
    // the first letter; "C" for an empty text
    void PutGlueLamFinishGrade(const QString& S);
    bool GetTemperature() const { return DesignRecord.Temperature; }
    void PutTemperature(bool S) { changing(DesignRecord.Temperature, S); }
    double GetEMC() const { return DesignRecord.EMC; }
    void PutEMC(double S) { changing(DesignRecord.EMC, static_cast<float>(S)); }
    QString GetOvalHole() const { return DesignRecord.OvalHole; }
    void PutOvalHole(const QString& S) { DesignRecord.OvalHole = S; }
    QString GetTopPlateGrade() const { return DesignRecord.TopPlateGrade; }
    // a change of letter case alone is no change
    void PutTopPlateGrade(const QString& S);
    bool GetBearingFailure() const { return DesignRecord.BearingFailure; }
    void PutBearingFailure(bool S) { changing(DesignRecord.BearingFailure, S); }
    bool GetSupportCrushingFailure() const { return DesignRecord.SupportCrushingFailure; }
    void PutSupportCrushingFailure(bool S) { changing(DesignRecord.SupportCrushingFailure, S); }
    QString GetLCHeadingStr() const { return DesignRecord.LCHeadingStr; }
    void PutLCHeadingStr(const QString& S) { changing(DesignRecord.LCHeadingStr, S); }
    QString GetLCFactStr() const { return DesignRecord.LCFactStr; }
    void PutLCFactStr(const QString& S) { changing(DesignRecord.LCFactStr, S); }
    QString GetMarkToApplyString1() const { return DesignRecord.MarkToApplyString; }
    void PutMarkToApplyString(const QString& S) { changing(DesignRecord.MarkToApplyString, S); }
    QString GetAdditionalReactStr() const { return DesignRecord.AdditionalReactStr; }
    void PutAdditionalReactStr(const QString& S) { changing(DesignRecord.AdditionalReactStr, S); }
    QString GetAddStrengthLCFactStr() const { return DesignRecord.AddStrengthLCFactStr; }
    void PutAddStrengthLCFactStr(const QString& S) { changing(DesignRecord.AddStrengthLCFactStr, S); }
    QString GetAddLCHeadingStr() const { return DesignRecord.AddLCHeadingStr; }
    void PutAddLCHeadingStr(const QString& S) { changing(DesignRecord.AddLCHeadingStr, S); }
    double GetAreaSupported() const { return DesignRecord.AreaSupported; }
    void PutAreaSupported(double S) { changing(DesignRecord.AreaSupported, S); }
    bool GetAnalyseMemberOnly() const { return DesignRecord.AnalyseMemberOnly; }
    void PutAnalyseMemberOnly(bool S) { changing(DesignRecord.AnalyseMemberOnly, S); }
    bool GetRLWRidgeStruted() const { return DesignRecord.RLWRidgeStruted; }
    void PutRLWRidgeStruted(bool S) { DesignRecord.RLWRidgeStruted = S; }
    bool GetAddRibbonPlate() const { return DesignRecord.AddRibbonPlate; }
    void PutAddRibbonPlate(bool S) { changing(DesignRecord.AddRibbonPlate, S); }
    QString GetRibbonPlateTimber() const { return DesignRecord.RibbonPlateTimber; }
    void PutRibbonPlateTimber(const QString& S) { DesignRecord.RibbonPlateTimber = S; }
    QString GetRibbonPlateGrade() const { return DesignRecord.RibbonPlateGrade; }
    void PutRibbonPlateGrade(const QString& S) { DesignRecord.RibbonPlateGrade = S; }
    qint32 GetRibbonPlateDepth() const { return DesignRecord.RibbonPlateDepth; }
    void PutRibbonPlateDepth(qint32 S) { DesignRecord.RibbonPlateDepth = S; }
    qint32 GetRibbonPlateWidth() const { return DesignRecord.RibbonPlateWidth; }
    void PutRibbonPlateWidth(qint32 S) { DesignRecord.RibbonPlateWidth = S; }
    bool GetRibbonPlateLOSPTreated() const { return DesignRecord.RibbonPlateLOSPTreated; }
    void PutRibbonPlateLOSPTreated(bool S) { DesignRecord.RibbonPlateLOSPTreated = S; }
    int GetRibbonPlateTreatmentclass() const { return DesignRecord.RibbonPlateTreatmentclass; }
    void PutRibbonPlateTreatmentclass(int S);   // kept within 0..2
    qint32 GetCrossDepth() const { return DesignRecord.CrossDepth; }
    void PutCrossDepth(qint32 S) { DesignRecord.CrossDepth = S; }
    qint32 GetCrossWidth() const { return DesignRecord.CrossWidth; }
    void PutCrossWidth(qint32 S) { DesignRecord.CrossWidth = S; }
    qint32 GetCrossSpacing() const { return DesignRecord.CrossSpacing; }
    void PutCrossSpacing(qint32 S) { DesignRecord.CrossSpacing = S; }
    qint32 GetCrossLocation() const { return DesignRecord.CrossLocation; }
    void PutCrossLocation(qint32 S) { DesignRecord.CrossLocation = S; }
    QString GetCrossGrade() const { return DesignRecord.CrossGrade; }
    void PutCrossGrade(const QString& S) { DesignRecord.CrossGrade = S; }
    bool GetUseEuroCodeForDynamicsCheck() const { return DesignRecord.UseEuroCodeForDynamicsCheck; }
    void PutUseEuroCodeForDynamicsCheck(bool S) { changing(DesignRecord.UseEuroCodeForDynamicsCheck, S); }
    bool GetSteelToTimberDesign() const { return DesignRecord.SteelToTimberDesign; }
    void PutSteelToTimberDesign(bool S) { changing(DesignRecord.SteelToTimberDesign, S); }
    QString GetAdditionalAxialStr() const { return DesignRecord.AdditionalAxialStr; }
    void PutAdditionalAxialStr(const QString& S) { changing(DesignRecord.AdditionalAxialStr, S); }
    bool GetIgnoreIBeamPenetration() const { return DesignRecord.IgnoreIBeamPenetration; }
    void PutIgnoreIBeamPenetration(bool S) { changing(DesignRecord.IgnoreIBeamPenetration, S); }

    // The layout of one record in a file of `version` (1..5).
    static void ReadDesignRecord(TKXReader& reader, TDesignRecord& record, int version);
    static void WriteDesignRecord(TKXWriter& writer, const TDesignRecord& record);
    // Ascending natural order of mark names (A1, B2, B10).
    static void SortMarkList(QStringList& list);

private:
    enum class FileState { Missing, Whole, Refused, Damaged };
    // Reads every record of the job's file, upgrading an older version in
    // place. Damaged: `records` holds those read before the fault. With
    // `names`, only the mark names are kept (records may be null then).
    FileState readFile(const QString& FPath, const QString& FName, QList<TDesignRecord>* records,
                       QStringList* names = nullptr);
    bool writeFile(const QString& path, const QList<TDesignRecord>& records);
    bool keepBackup(const QString& FPath, const QString& FName);
    void tell(const QString& text);
    // stores S, noting a change when it differs
    template <typename T>
    void changing(T& Field, const T& S)
    {
        if (!(Field == S))
            DataChanged = true;
        Field = S;
    }

    bool DataChanged = false;
    TDesignRecord DesignRecord;
    QStringList MarkList;
    QString m_lastError;
    bool m_lastLoadWhole = true;

public:
    qint32 MinEndBearingLength = 0;
    qint32 MinIntBearingLength = 0;
};

// The largest downward and uplift reactions over load combinations 1..15
// at the start (Support false) or end support of the current record: the
// end is the support after the last span (support 2 of a record without
// spans); nothing at a cantilevered end.
void GetReactions(double& Uplift, double& Downward, bool Support, const TDesignData& DesignData);

// Material~Grade~Depth~Width~NumberOf~GlueLamFinishGrade~LOSP ("1"/"0")~
// TreatmentClass: eight fields, no "~" at either end.
QString SetTimperPropertiesString(const TTimberPropertiesRecord& Timber);
