#pragma once

#include "model/jobs/LumoraProgramConstants.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <list>

class KXCanvas;
class TKXIniFile;
class TKXReader;
class TKXWriter;
class TTakeoffData;
class TTakeoffSystemdata;

// The five setout points of a floor, index 1..5 (entry 0 unused).
struct TSetoutPointRecord {
    std::array<QPoint, 6> Points{};
    std::array<bool, 6> PointSet{};

    friend bool operator==(const TSetoutPointRecord&, const TSetoutPointRecord&) = default;
};

using TJoistAreaList = std::list<TJoistData>;

namespace TakeoffJoistDataClass {
// "Joist", "joist", "Rafter" or "rafter": floor plans say joist.
QString GetJoistStr(bool FloorPlan, bool Capitalise);
} // namespace TakeoffJoistDataClass

// The joist (or rafter) areas of every floor of a job. Each floor keeps its
// areas in drawing order with five setout points; one cursor stands on the
// current area, and each area keeps its own boundary, internal-support,
// additional-info and joist cursors (list indexes, -1 for none). Area
// records stay where they are while others come and go, so a record pointer
// holds until that record is freed. Accessors act on the record under the
// cursor; with no record there a Get gives the empty value and a Put does
// nothing.
class TTakeJoistData {
public:
    TTakeJoistData();
    TTakeJoistData(const TTakeJoistData&) = delete;
    TTakeJoistData& operator=(const TTakeJoistData&) = delete;

    // Lifetime and whole-object operations.
    void SetArraySizes(int LastNumberOfFloors, int NumberOfFloors);
    void Free(int NumberOfFloors);
    // The target's floors are empty; marks are kept as they are.
    void CopyFromClass(const TTakeJoistData& CopyFromJoistData, int NumberOfFloors);
    // Empties the floor (the setout flags cleared, their points kept); with
    // DeleteFromDesignFile each area's mark leaves the design-mark file.
    void DisposeJoistData(int CurrFloor, const QString& FPath, const QString& FName, bool DeleteFromDesignFile);
    int floors() const { return static_cast<int>(StartJoistData.size()) - 1; }

    // Area list and cursor. A floor below 1 gives a working record that no
    // floor holds; it stays this object's until DeleteJoistArea frees it.
    PJoistData AddJoistData(int CurrFloor, int LMark, qint32& LineMark, const TDefaultJoistData* DefaultJoistData,
                            const TTimberPropertiesRecord* DefaultMaterial);
    bool DeleteJoistArea(int LineMark, int CurrFloor, QString& DeleteMark, PJoistData DeletePtr,
                         bool DoNotDeletePtr);
    static void CopyJoistDataPointer(const TJoistData& FromPointer, TJoistData& ToPointer);
    bool SetJoistAreaToStart(int CurrentFloor);
    bool SetNextJoist();
    bool SetJoistData(int LineMark, int CurrentFloor);
    PJoistData GetJoistDataPtr() const { return JoistData; }
    int GetJoistLineMark() const { return JoistData ? JoistData->SearchMark : -1; }
    TJoistAreaList* GetJoistAreaList(int CurrFloor);
    const TJoistAreaList* GetJoistAreaList(int CurrFloor) const;
    PJoistData GetFirstJoistData() const { return FirstJoistData; }

    bool SetJoistMark(const QString& SearchMark, int CurrFloor, QStringList* ExistingMarkList) const;
    // These three leave the area cursor on no area.
    void GetAllMarks(QStringList& AllMarkList, int CurrFloor) const;
    int GetMarkSearchMark(const QString& MarkToFind, int CurrFloor, int& Floor) const;
    int GetLastJoistMark(int LastMark, int CurrFloor) const;
    void SetAllCalculateScreenPoints_(int ScreenOffSetX, int ScreenOffSetY, int CurrentFloor, bool S);
    void SetAllCalculateLayout(int ScreenOffSetX, int ScreenOffSetY, int CurrentFloor, bool S);

    // Sub-lists of the cursor area (or of the record passed).
    PJoistBoundaryRecord AddJoistBoundaryRecord(const TDefaultJoistData* DefaultJoistData, bool NoOverSupport,
                                                bool IsSubFloor);
    static PInternalSupportRecord AddInternalSupportRecord(const TDefaultJoistData* DefaultJoistData,
                                                           TJoistData& JoistData);
    void AddAdditionalJoistInfo(int JoistNum);
    static PJoistPointData AddJoistPointData(bool IsAdditionalJoist, bool IsAdditionalJoistVisible,
                                             bool DrawAdditionalHanger_, int NumOf, TJoistData& JoistData);
    static void DisposeJoistPointData(TJoistData& JoistData);
    static void DisposeAdditionalJoistInfo(TJoistData& JoistData, bool AlsoDeleteOverRideOrderLengths);
    QList<TJoistPointData>* GetStartJoistPointData() const;
    PJoistPointData GetJoistPointDataPointer(int LineMark, int CurrentFloor, int JoistNumber);

    bool SetJoistBoundaryToStart();
    PJoistBoundaryRecord GetJoistBoundaryToStart() const;
    bool SetNextJoistBoundary();
    bool SetJoistBoundary(int BearMark);
    bool SetAnotherJoistBoundary(int BearMark);
    PJoistBoundaryRecord GetJoistBoundaryPtr() const;

    bool SetAdditionalJoistToStart();
    bool SetNextAdditionalJoist();
    PAdditionalJoistInfo SetAdditionalJoistInfo(int JNumber);

    bool IsLineInternalSupport(int SearchLineMark);
    bool GetApplyBlockingOverInternallSupport(int SearchLineMark);
    bool GetBlockingAt1800OverInternallSupport(int SearchLineMark);
    bool GetBlockingEvery2ndJoistOverInternallSupport(int SearchLineMark);
    void PutApplyBlockingOverInternallSupport(int SearchLineMark, bool S);
    void PutBlockingAt1800OverInternallSupport(int SearchLineMark, bool S);
    void PutBlockingEvery2ndJoistOverInternallSupport(int SearchLineMark, bool S);

    QStringList GetOverRideOrderLengthsList() const { return area(&TJoistData::OverRideOrderLengths); }
    void PutOverRideOrderLengthsList(const QStringList& S);
    double GetOverRideOrderLength(const QString& JoistNum) const;

    // The label of joist Num of the cursor area: its number, or the letter
    // of an additional joist.
    QString CheckJoistNumber(int Num) const;

    // Area record.
    QString GetJoistMark() const { return area(&TJoistData::Mark); }
    // Sets the mark; a non-empty mark also names every boundary mark + "EJ"
    // + its 1-based position.
    void PutJoistMark(const QString& S);
    int GetJoistSpacing() const { return area(&TJoistData::Spacing); }
    QString GetJoistDescription() const { return area(&TJoistData::Description); }
    QString GetJoistNotes(bool ConvertShortCutNotes, const QString& SystemPath) const;
    double GetJoistPitch() const { return area(&TJoistData::MemberPitch_); }
    double GetJoistAngle() const { return area(&TJoistData::JoistAngle); }
    QString GetJoistMaterial() const { return area(&TJoistData::Material); }
    QString GetJoistDepth() const { return area(&TJoistData::Depth); }
    QString GetJoistWidth() const { return area(&TJoistData::Width); }
    QString GetJoistGrade() const { return area(&TJoistData::Grade); }
    QString GetGlueLamFinishGrade() const { return area(&TJoistData::GlueLamFinishGrade); }
    int GetJoistNumberOf() const { return area(&TJoistData::NumberOf); }
    bool GetLOSPTreaded() const { return area(&TJoistData::LOSPTreaded); }
    bool GetJoistOk() const { return area(&TJoistData::MemberOK); }
    int GetTreatmentClass() const { return area(&TJoistData::TreatmentClass); }
    int GetJoistStructuralCategory() const { return area(&TJoistData::StructuralCategory); }
    int GetSetJoistFromSetoutPoint() const { return area(&TJoistData::SetJoistFromSetoutPoint); }
    int GetJoistSetoutfromElementMark() const { return area(&TJoistData::JoistSetoutfromElementMark); }
    bool GetFirstJoistAtJoistSpacing() const { return area(&TJoistData::FirstJoistAtJoistSpacing); }
    int GetFirstJoistOffSetDistance() const { return area(&TJoistData::FirstJoistOffSetDistance); }
    int GetFirstJoistAlignment() const { return area(&TJoistData::FirstJoistAlignment); }
    int GetSelectedSetoutPoint() const { return area(&TJoistData::SelectedSetoutPoint); }
    QString GetJoistModelMark() const { return area(&TJoistData::ModelMark); }
    bool GetShowSetoutLabel() const { return area(&TJoistData::ShowSetoutLabel); }
    QPoint GetSetoutLabelPoint() const { return area(&TJoistData::SetoutLabelPoint); }
    QPoint GetSizeLabelActualPoint() const { return area(&TJoistData::SizeLabelActualPoint); }
    QPoint GetSizeLabelScrenPoint() const { return area(&TJoistData::SizeLabelScrenPoint); }
    int GetSizeLabelTWidth() const { return area(&TJoistData::SizeLabelTWidth); }
    int GetSizeLabelTHeight() const { return area(&TJoistData::SizeLabelTHeight); }
    QString GetJoistWebStiffenerStr() const { return area(&TJoistData::WebStiffenerStr); }
    QString GetJoistCantReinforcementStr() const { return area(&TJoistData::CantReinforcementStr); }
    bool GetSizeSpecifiedByOthers() const { return area(&TJoistData::SizeSpecifiedByOthers); }
    TColor GetLineColor() const { return area(&TJoistData::LineColor); }
    int GetLineThickness() const { return area(&TJoistData::LineThickness); }
    int GetJoistXOffSet() const { return JoistXOffSet; }
    int GetJoistYOffSet() const { return JoistYOffSet; }

    void PutCalculateScreenPoints_(bool S) { putArea(&TJoistData::CalculateScreenPoints_, S); }
    void PutCalculateLayout(bool S) { putArea(&TJoistData::CalculateLayout_, S); }
    void PutJoistSpacing(int S) { putArea(&TJoistData::Spacing, qint32(S)); }
    void PutJoistDescription(const QString& S) { putArea(&TJoistData::Description, S); }
    void PutJoistNotes(const QString& S) { putArea(&TJoistData::Notes, S); }
    void PutJoistPitch(double S) { putArea(&TJoistData::MemberPitch_, S); }
    void PutJoistAngle(double S) { putArea(&TJoistData::JoistAngle, S); }
    void PutJoistModelMark(const QString& S) { putArea(&TJoistData::ModelMark, S); }
    void PutJoistMaterial(const QString& S) { putArea(&TJoistData::Material, S); }
    void PutJoistDepth(const QString& S) { putArea(&TJoistData::Depth, S); }
    void PutJoistWidth(const QString& S) { putArea(&TJoistData::Width, S); }
    void PutJoistGrade(const QString& S) { putArea(&TJoistData::Grade, S); }
    void PutJoistGlueLamFinishGrade(const QString& S) { putArea(&TJoistData::GlueLamFinishGrade, S); }
    void PutJoistNumberOf(int S) { putArea(&TJoistData::NumberOf, qint32(S)); }
    void PutLineColor(TColor S) { putArea(&TJoistData::LineColor, S); }
    void PutLineThickness(int S) { putArea(&TJoistData::LineThickness, qint32(S)); }
    void PutLOSPTreaded(bool S) { putArea(&TJoistData::LOSPTreaded, S); }
    void PutJoistOk(bool S) { putArea(&TJoistData::MemberOK, S); }
    void PutTreatmentClass(int S) { putArea(&TJoistData::TreatmentClass, quint8(S)); }
    void PutJoistStructuralCategory(int S) { putArea(&TJoistData::StructuralCategory, quint8(S)); }
    void PutSetJoistFromSetoutPoint(int S) { putArea(&TJoistData::SetJoistFromSetoutPoint, qint32(S)); }
    void PutJoistSetoutfromElementMark(int S) { putArea(&TJoistData::JoistSetoutfromElementMark, qint32(S)); }
    void PutFirstJoistAtJoistSpacing(bool S) { putArea(&TJoistData::FirstJoistAtJoistSpacing, S); }
    void PutFirstJoistOffSetDistance(int S) { putArea(&TJoistData::FirstJoistOffSetDistance, qint32(S)); }
    void PutFirstJoistAlignment(int S) { putArea(&TJoistData::FirstJoistAlignment, qint32(S)); }
    void PutSelectedSetoutPoint(int S) { putArea(&TJoistData::SelectedSetoutPoint, qint32(S)); }
    void PutShowSetoutLabel(bool S) { putArea(&TJoistData::ShowSetoutLabel, S); }
    void PutSetoutLabelPoint(const QPoint& S) { putArea(&TJoistData::SetoutLabelPoint, S); }
    void PutSizeLabelActualPoint(const QPoint& S) { putArea(&TJoistData::SizeLabelActualPoint, S); }
    void PutSizeLabelScrenPoint(const QPoint& S) { putArea(&TJoistData::SizeLabelScrenPoint, S); }
    void PutSizeLabelTWidth(int S) { putArea(&TJoistData::SizeLabelTWidth, qint32(S)); }
    void PutSizeLabelTHeight(int S) { putArea(&TJoistData::SizeLabelTHeight, qint32(S)); }
    void PutJoistWebStiffenerStr(const QString& S) { putArea(&TJoistData::WebStiffenerStr, S); }
    void PutSizeSpecifiedByOthers(bool S) { putArea(&TJoistData::SizeSpecifiedByOthers, S); }
    void PutJoistCantReinforcementStr(const QString& S) { putArea(&TJoistData::CantReinforcementStr, S); }

    // Boundary record under the boundary cursor of the cursor area.
    int GetJoistBoundarySearchMark() const { return bound(&TJoistBoundaryRecord::SearchMark); }
    QPoint GetJoistBoundaryStartExtent() const { return bound(&TJoistBoundaryRecord::StartExtent); }
    QPoint GetJoistBoundaryEndExtent() const { return bound(&TJoistBoundaryRecord::EndExtent); }
    bool GetJoistBoundaryElementParallel() const { return bound(&TJoistBoundaryRecord::ElementParallel); }
    int GetJoistBoundaryBearingDistance() const { return bound(&TJoistBoundaryRecord::BearingDistance); }
    bool GetJoistBoundaryAddOH() const { return bound(&TJoistBoundaryRecord::AddOH); }
    int GetJoistBoundaryOHDistance() const { return bound(&TJoistBoundaryRecord::OHDistance); }
    bool GetJoistBoundaryOHToOutSideFace_() const { return bound(&TJoistBoundaryRecord::OHToOutSideFace_); }
    bool GetJoistBoundaryApplyEndBlocking() const { return bound(&TJoistBoundaryRecord::ApplyEndBlocking); }
    bool GetJoistAddRafterCut() const { return bound(&TJoistBoundaryRecord::AddRafterCut); }
    bool GetJoistStiffenRafterCut_() const { return bound(&TJoistBoundaryRecord::StiffenRafterCut); }
    int GetNewBlockingMaterialSelection() const { return bound(&TJoistBoundaryRecord::NewBlockingMaterialSelection); }
    QString GetSpecificBlocingMaterial() const { return bound(&TJoistBoundaryRecord::SpecificBlocingMaterial); }
    QString GetJoistBoundaryMaterial() const { return bound(&TJoistBoundaryRecord::JBMaterial_); }
    QString GetJoistBoundaryDepth() const { return bound(&TJoistBoundaryRecord::JBDepth); }
    QString GetJoistBoundaryWidth() const { return bound(&TJoistBoundaryRecord::JBWidth); }
    QString GetJoistBoundaryGrade_() const { return bound(&TJoistBoundaryRecord::JBGrade_); }
    bool GetJoistBoundaryLOSPTreated() const { return bound(&TJoistBoundaryRecord::JBLOSPTreated); }
    int GetJoistBoundaryTreatmentClass() const { return bound(&TJoistBoundaryRecord::JBTreatmentClass); }
    int GetNumberofBlockingMaterial() const { return bound(&TJoistBoundaryRecord::NumberofBlockingMaterial); }
    bool GetBlockingAt1800() const { return bound(&TJoistBoundaryRecord::BlockingAt1800_); }
    bool GetBlockingEvery2ndJoist() const { return bound(&TJoistBoundaryRecord::BlockingEvery2ndJoist); }
    bool GetJoistBoundaryApplyOHEndEndBlocking() const { return bound(&TJoistBoundaryRecord::ApplyOHEndEndBlocking); }
    int GetJoistBoundaryNewOHEndBlockingMaterialSelection() const
    {
        return bound(&TJoistBoundaryRecord::NewOHEndBlockingMaterialSelection);
    }
    QString GetJoistBoundaryOHEndSpecificBlocingMaterial() const
    {
        return bound(&TJoistBoundaryRecord::OHEndSpecificBlocingMaterial);
    }
    QString GetJoistBoundaryOHEndJBMaterial() const { return bound(&TJoistBoundaryRecord::OHEndJBMaterial); }
    QString GetJoistBoundaryOHEndJBDepth() const { return bound(&TJoistBoundaryRecord::OHEndJBDepth); }
    QString GetJoistBoundaryOHEndJBWidth() const { return bound(&TJoistBoundaryRecord::OHEndJBWidth); }
    QString GetJoistBoundaryOHEndJBGrade_() const { return bound(&TJoistBoundaryRecord::OHEndJBGrade_); }
    bool GetJoistBoundaryOHEndJBLOSPTreated() const { return bound(&TJoistBoundaryRecord::OHEndJBLOSPTreated); }
    int GetJoistBoundaryOHEndJBTreatmentClass() const { return bound(&TJoistBoundaryRecord::OHEndJBTreatmentClass); }
    int GetJoistBoundarySpecificBearingLength() const { return bound(&TJoistBoundaryRecord::SpecificBearingLength); }
    QString GetJoistBoundaryJoisthangerName_() const { return bound(&TJoistBoundaryRecord::JoisthangerName); }
    QString GetJoistBoundaryDoubleJoistHangerName() const { return bound(&TJoistBoundaryRecord::DoubleJoistHangerName); }
    int GetJoistBoundaryJoistHangerFixingNumber() const { return bound(&TJoistBoundaryRecord::JoistHangerFixingNumber); }
    int GetJoistBoundaryDoubleJoistHangerFixingNumber() const
    {
        return bound(&TJoistBoundaryRecord::DoubleJoistHangerFixingNumber);
    }
    QString GetJoistBoundaryBracketByOther() const { return bound(&TJoistBoundaryRecord::BracketByOther); }
    QString GetJoistBoundaryDoubleBracketByOther() const { return bound(&TJoistBoundaryRecord::DoubleBracketByOther); }
    bool GetJoistBoundarySupplyBracket() const { return bound(&TJoistBoundaryRecord::SupplyBracket); }
    bool GetJoistBoundaryJoistOverSupport_() const { return bound(&TJoistBoundaryRecord::JoistOverSupport); }
    bool GetJoistBoundaryUseCurrentMaterial() const { return bound(&TJoistBoundaryRecord::UseCurrentMaterial); }
    int GetJoistBoundaryNumberOf_() const { return bound(&TJoistBoundaryRecord::NumberOf_); }
    int GetJoistBoundaryAlignJoistFromOutSide() const { return bound(&TJoistBoundaryRecord::AlignJoistFromOutSide); }
    QString GetJoistBoundaryMark() const { return bound(&TJoistBoundaryRecord::BoundaryMark); }
    QString GetJoistBoundaryModelMark() const { return bound(&TJoistBoundaryRecord::BoundaryModelMark); }
    QString GetJoistBoundaryDesignSpanStr() const { return bound(&TJoistBoundaryRecord::DesignSpanStr); }
    bool GetJoistConnectionsByOthers() const { return bound(&TJoistBoundaryRecord::ConnectionsByOthers); }
    TConnectionsByOthers GetJoistConnectionsByOthersType() const
    {
        return bound(&TJoistBoundaryRecord::ConnectionsByOthersType);
    }
    QString GetJoistConnectionsByOthersDescription() const
    {
        return bound(&TJoistBoundaryRecord::ConnectionsByOthersDescription);
    }
    bool GetJoistUseDolvane() const { return bound(&TJoistBoundaryRecord::UseDolvane); }
    QString GetJoistWebReinforcementMaterial() const { return bound(&TJoistBoundaryRecord::WebReinforcementMaterial); }

    void PutJoistBoundaryBearingDistance(int S) { putBound(&TJoistBoundaryRecord::BearingDistance, qint32(S)); }
    void PutJoistBoundaryAddOH(bool S) { putBound(&TJoistBoundaryRecord::AddOH, S); }
    void PutJoistBoundaryOHDistance(int S) { putBound(&TJoistBoundaryRecord::OHDistance, qint32(S)); }
    void PutJoistBoundaryOHToOutSideFace_(bool S) { putBound(&TJoistBoundaryRecord::OHToOutSideFace_, S); }
    void PutJoistBoundaryApplyEndBlocking(bool S) { putBound(&TJoistBoundaryRecord::ApplyEndBlocking, S); }
    void PutJoistAddRafterCut(bool S) { putBound(&TJoistBoundaryRecord::AddRafterCut, S); }
    void PutJoistStiffenRafterCut(bool S) { putBound(&TJoistBoundaryRecord::StiffenRafterCut, S); }
    void PutJoistConnectionsByOthers(bool S) { putBound(&TJoistBoundaryRecord::ConnectionsByOthers, S); }
    void PutJoistConnectionsByOthersType(TConnectionsByOthers S)
    {
        putBound(&TJoistBoundaryRecord::ConnectionsByOthersType, S);
    }
    void PutJoistConnectionsByOthersDescription(const QString& S)
    {
        putBound(&TJoistBoundaryRecord::ConnectionsByOthersDescription, S);
    }
    void PutNewBlockingMaterialSelection(int S)
    {
        putBound(&TJoistBoundaryRecord::NewBlockingMaterialSelection, qint32(S));
    }
    void PutSpecificBlocingMaterial(const QString& S) { putBound(&TJoistBoundaryRecord::SpecificBlocingMaterial, S); }
    void PutJoistBoundaryMaterial(const QString& S) { putBound(&TJoistBoundaryRecord::JBMaterial_, S); }
    void PutJoistBoundaryDepth(const QString& S) { putBound(&TJoistBoundaryRecord::JBDepth, S); }
    void PutJoistBoundaryWidth(const QString& S) { putBound(&TJoistBoundaryRecord::JBWidth, S); }
    void PutJoistBoundaryGrade(const QString& S) { putBound(&TJoistBoundaryRecord::JBGrade_, S); }
    void PutJoistBoundaryLOSPTreated(bool S) { putBound(&TJoistBoundaryRecord::JBLOSPTreated, S); }
    void PutJoistBoundaryTreatmentClass(int S) { putBound(&TJoistBoundaryRecord::JBTreatmentClass, qint32(S)); }
    void PutNumberofBlockingMaterial(int S) { putBound(&TJoistBoundaryRecord::NumberofBlockingMaterial, qint32(S)); }
    void PutBlockingAt1800(bool S) { putBound(&TJoistBoundaryRecord::BlockingAt1800_, S); }
    void PutBlockingEvery2ndJoist(bool S) { putBound(&TJoistBoundaryRecord::BlockingEvery2ndJoist, S); }
    void PutJoistBoundaryApplyOHEndEndBlocking(bool S) { putBound(&TJoistBoundaryRecord::ApplyOHEndEndBlocking, S); }
    void PutJoistBoundaryNewOHEndBlockingMaterialSelection(int S)
    {
        putBound(&TJoistBoundaryRecord::NewOHEndBlockingMaterialSelection, qint32(S));
    }
    void PutJoistBoundaryOHEndSpecificBlocingMaterial(const QString& S)
    {
        putBound(&TJoistBoundaryRecord::OHEndSpecificBlocingMaterial, S);
    }
    void PutJoistBoundaryOHEndJBMaterial(const QString& S) { putBound(&TJoistBoundaryRecord::OHEndJBMaterial, S); }
    void PutJoistBoundaryOHEndJBDepth(const QString& S) { putBound(&TJoistBoundaryRecord::OHEndJBDepth, S); }
    void PutJoistBoundaryOHEndJBWidth(const QString& S) { putBound(&TJoistBoundaryRecord::OHEndJBWidth, S); }
    void PutJoistBoundaryOHEndJBGrade(const QString& S) { putBound(&TJoistBoundaryRecord::OHEndJBGrade_, S); }
    void PutJoistBoundaryOHEndJBLOSPTreated(bool S) { putBound(&TJoistBoundaryRecord::OHEndJBLOSPTreated, S); }
    void PutJoistBoundaryOHEndJBTreatmentClass(int S)
    {
        putBound(&TJoistBoundaryRecord::OHEndJBTreatmentClass, qint32(S));
    }
    void PutJoistBoundarySpecificBearingLength(int S)
    {
        putBound(&TJoistBoundaryRecord::SpecificBearingLength, qint32(S));
    }
    void PutJoistBoundaryJoisthangerName_(const QString& S) { putBound(&TJoistBoundaryRecord::JoisthangerName, S); }
    void PutJoistBoundaryDoubleJoistHangerName(const QString& S)
    {
        putBound(&TJoistBoundaryRecord::DoubleJoistHangerName, S);
    }
    void PutJoistBoundaryJoistHangerFixingNumber(int S)
    {
        putBound(&TJoistBoundaryRecord::JoistHangerFixingNumber, qint32(S));
    }
    void PutJoistBoundaryDoubleJoistHangerFixingNumber(int S)
    {
        putBound(&TJoistBoundaryRecord::DoubleJoistHangerFixingNumber, qint32(S));
    }
    void PutJoistBoundaryBracketByOther(const QString& S) { putBound(&TJoistBoundaryRecord::BracketByOther, S); }
    void PutJoistBoundaryDoubleBracketByOther(const QString& S)
    {
        putBound(&TJoistBoundaryRecord::DoubleBracketByOther, S);
    }
    void PutJoistBoundarySupplyBracket(bool S) { putBound(&TJoistBoundaryRecord::SupplyBracket, S); }
    void PutJoistBoundaryJoistOverSupport(bool S) { putBound(&TJoistBoundaryRecord::JoistOverSupport, S); }
    void PutJoistBoundaryUseCurrentMaterial(bool S) { putBound(&TJoistBoundaryRecord::UseCurrentMaterial, S); }
    void PutJoistBoundaryNumberOf(int S) { putBound(&TJoistBoundaryRecord::NumberOf_, qint32(S)); }
    void PutJoistBoundaryAlignJoistFromOutSide(int S)
    {
        putBound(&TJoistBoundaryRecord::AlignJoistFromOutSide, quint8(S));
    }
    void PutJoistBoundaryModelMark(const QString& S) { putBound(&TJoistBoundaryRecord::BoundaryModelMark, S); }
    void PutJoistUseDolvane(bool S) { putBound(&TJoistBoundaryRecord::UseDolvane, S); }
    void PutJoistWebReinforcementMaterial(const QString& S)
    {
        putBound(&TJoistBoundaryRecord::WebReinforcementMaterial, S);
    }

    // Additional-info record under its cursor.
    int GetAdditionalJoistInfoJoistNumber() const { return info(&TAdditionalJoistInfo::JoistNumber); }
    int GetAdditionalJoistInfoNumberOf() const { return info(&TAdditionalJoistInfo::NumberOf); }
    bool GetAdditionalJoistInfoRemove() const { return info(&TAdditionalJoistInfo::Remove); }
    int GetAdditionalJoistInfoOffsetX() const { return info(&TAdditionalJoistInfo::OffsetX); }
    int GetAdditionalJoistInfoOffSetY() const { return info(&TAdditionalJoistInfo::OffSetY); }
    void PutAdditionalJoistInfoNumberOf(int S) { putInfo(&TAdditionalJoistInfo::NumberOf, qint32(S)); }
    void PutAdditionalJoistInfoRemove(bool S) { putInfo(&TAdditionalJoistInfo::Remove, S); }
    void PutAdditionalJoistInfoOffsetX(int S) { putInfo(&TAdditionalJoistInfo::OffsetX, qint32(S)); }
    void PutAdditionalJoistInfoOffSetY(int S) { putInfo(&TAdditionalJoistInfo::OffSetY, qint32(S)); }

    // Job files. Save writes the floor's block to the stream, its ini mirror
    // and the all-marks entries; the area cursor ends on no area.
    void Save(TKXIniFile& S, TKXIniFile& AllMarksFile, TKXWriter& Writer, int CurrFloor) const;
    // Appends the floor's areas: from the stream when Reader is given, else
    // the oldest ini generation and then the newer one the file holds. A
    // stream that ends early raises its read error to the caller.
    void Load(MaterialCodeTypeSet mct, const TKXIniFile& S, TKXReader* Reader, qint32& LastMark, int CurrFloor,
              const QString& SystemPath, const QString& FPath, const QString& FName,
              const TDefaultJoistData* DefaultJoistData, const TTimberPropertiesRecord* DefaultMaterial,
              QStringList& TakeoffDataMarkList);
    // The forms of the job files, one text each.
    static QString setoutText(const TSetoutPointRecord& points);
    static QString data1Text(const TJoistData& area);
    static QString boundaryText(const TJoistData& area, const TJoistBoundaryRecord& b);
    static QString internalSupportText(const TInternalSupportRecord& s);
    static QString additionalInfoText(const TAdditionalJoistInfo& a);
    static QString overrideText(const QStringList& lines);

    // Boundaries of the cursor area: zero-length ones removed, and of two
    // segments of one support where one lies on the other, the shorter
    // (the later when equal) marked ignored.
    void CheckForJoistBoundaryPointsTheSame();

    // Area edits.
    // A new area on the floor with one boundary per extent line ("mark sx sy
    // ex ey flag", flag "1": the joists do not run over that support);
    // the cursor rests on it. The result is the area's search mark.
    int AddJoistArea(int CurrFloor, const QStringList* JoistExtents, qint32& LastMark,
                     const TDefaultJoistData* DefaultJoistData, bool IsSubFloor,
                     const TTimberPropertiesRecord* DefaultMaterial);
    // The area whose boundary polygon (screen points) holds (X, Y) by the
    // winding rule; with SearchCurrentPrtOnly only the cursor area.
    bool SearchForJoistArea(int X, int Y, int CurrFloor, int& LineMark, const TTakeoffData& PTOD,
                            bool SearchCurrentPrtOnly);
    // Copies every area of FromFloor onto CurrFloor with new search and
    // member marks (designs duplicated under the new marks). Every mark an
    // area holds is translated through CopySearchMarkList, which receives
    // the areas' own pairs: a support not copied becomes -1, a blocking
    // row's plan line 0.
    void CopyFloorJoistData(MaterialCodeTypeSet mct, int CurrFloor, int FromFloor, qint32& LastMark,
                            QStringList& CopySearchMarkList, const TTakeoffData& PTOD,
                            const TTakeoffSystemdata& TakeoffSystemdata, const QString& FPath, const QString& FName,
                            const QString& SystemPath);
    void MirrorJoistsImage(int CurrFloor, int MirrorLine, bool AboutXXAxis);
    void RotateImage(int CurrFloor, int RotateAngle, const QPoint& RotateByPoint);
    void ChangeJoistCreationNumber(int CurrentLineMark, int NewLineMark, int CurrentFloor, QStringList& NewMarks);
    // Renumbers every mark the floor's areas hold by the pairs of
    // NewMarkList; marks without a pair stay.
    void CheckJoistBoundariesforNewSearchNumber(int CurrentFloor, const QStringList& NewMarkList);
    double GetFloorJoistArea(int CurrFloor) const;

    // Mid-span blocking rows of the cursor area: entries of five words
    // (reference joist, span number, start line, end line, third points),
    // each ending with ",".
    void PutMidSpanBlockingString_(const QString& S);
    // Removes row BlockingNumber; the rows after it are kept up to the
    // first empty one.
    void DeleteMidSpanBlockingString(int BlockingNumber);
    // The joist of area SearchLineMark whose screen line passes within 10
    // of (X, Y), nearest first; additional joists are not picked. -1 when
    // none.
    int FindClosestJoist(int X, int Y, int SearchLineMark, int CurrentFloor, QPoint& StartP, QPoint& EndP,
                         double& Dist);

    // Span texts of the joists ("s1 s2 ...", a negative span an overhang).
    // The first span less the left end-blocking width and the last less the
    // right one, each keeping its sign.
    static QList<int> ApplyEndBlockingWidths(QList<int> Spans, int LeftWidth, int RightWidth);
    // Spans no longer than twice the member depth merged into a neighbour.
    static QList<int> MergeShortSpans(QList<int> Spans, int MemberDepth);
    // One joist's contribution to the span lists.
    struct JoistSpanEntry {
        int JoistCount = 0;
        QString Spans;
        int LeftBearMark = -1;
        int RightBearMark = -1;
        QString Coordinates;
    };
    // The distinct span texts in order with the count of the first joist of
    // each and, per text, the distinct supports at either end.
    static void CollateJoistSpans(const QList<JoistSpanEntry>& Entries, QStringList& List, QStringList& ListNum,
                                  QStringList* LeftBearList, QStringList* RightBearList, QStringList* SpanCoordinates);

    // Boundaries and supports of the cursor area. Each fills a cleared
    // list: the corner points ("X Y", the first start then every end), the
    // boundary then internal-support marks, or either kind alone.
    void GetJoistBoundaries(QStringList& List);
    void GetJoistBearingList(QStringList& List);
    void GetJoistBoundaryElements(QStringList& List);
    void GetJoistInternalElements(QStringList& List);
    bool IsLinePartOfBoundary(int SearchLineMark);
    bool GetElementParallel(int SearchLineMark);
    // Extents of the boundary points: MinX, MinY the smallest coordinates,
    // X, Y the largest less them (sentinels 9999999 and -9999999 when the
    // area has no boundary).
    void GetJoistExtents(int& X, int& Y, int& MinX, int& MinY);
    // The marks of the floor's areas bounded by that plan line, joined by ",".
    QString ElementPartOfJoistBoundary(int LineMark, int CurrFloor);

    // The span text of the cursor area's joists (or of CheckJoistPointData
    // alone) with the largest total length; empty when none. Every joist
    // is cut at each support that crosses it (the job's member spans), its
    // end spans shortened by named end blocking, and short spans merged.
    // With List and ListNum the distinct span texts and the count of their
    // first joist; with LeftBearList (and RightBearList, SpanCoordinates,
    // passed empty) the supports at each end of the joists sharing each.
    // While one lives on a thread, GetJoistSpans works the spans of a joist
    // out once for each set of values they come from (the joist's ends and
    // supports, the size's depth and width, the options) and takes a size's
    // depth and width from the timber file once: a size search puts each
    // candidate into the area and schedules all its joists again, while the
    // plan, the timber file and the joists' supports stay as they are. It
    // holds that nothing but the area's size changes while it lives. Scopes
    // nest; the outermost one's end forgets the spans.
    class SpanScope {
    public:
        SpanScope();
        ~SpanScope();
        SpanScope(const SpanScope&) = delete;
        SpanScope& operator=(const SpanScope&) = delete;

    private:
        bool m_owner = false;
    };

    QString GetJoistSpans(MaterialCodeTypeSet mct, const TTakeoffData& PTOD, QStringList* List, QStringList* ListNum,
                          QStringList* LeftBearList, QStringList* RightBearList, QStringList* SpanCoordinates,
                          int CurrFloor, const QString& SystemPath, const QString& DataBaseSystemPath,
                          bool AddBearing, double Pitch, bool IgnoreRemovedJoists, bool ModifyLengthByPitch,
                          bool DesignSpansOnly, PJoistPointData CheckJoistPointData);
    // What GetJoistSpans gives for each of Joists (joists of the cursor
    // area) checked alone, in their order, with the calls made one after
    // another: the size's depth and width are looked up once for them all.
    QStringList GetEachJoistSpans(MaterialCodeTypeSet mct, const TTakeoffData& PTOD,
                                  const QList<TJoistPointData*>& Joists, int CurrFloor, const QString& SystemPath,
                                  bool AddBearing, double Pitch, bool IgnoreRemovedJoists, bool ModifyLengthByPitch,
                                  bool DesignSpansOnly);
    // Plan points of blocking row BlockingNumber of the cursor area (two
    // rows at third points); true when both its end lines were found.
    bool GetMidSpanBlockingStartAndEndPoints_(MaterialCodeTypeSet mct, int BlockingNumber, int CurrFloor,
                                              const QString& SystemPath, const TTakeoffData& PTOD, QPoint& StartP,
                                              QPoint& EndP, QPoint& StartP2, QPoint& EndP2,
                                              bool& BlockingAtThirdPoints);
    // The blocking row of area SearchLineMark nearest the screen point,
    // within 10 and nearer than Dist; -1 when none.
    int FindClosestMidSpanBlocking(MaterialCodeTypeSet mct, int X, int Y, int SearchLineMark, int CurrentFloor,
                                   const QString& SystemPath, const TTakeoffData& PTOD, QPoint& StartP, QPoint& EndP,
                                   double& Dist);

    // The nearest ordinary joists on either side of a support whose two
    // face lines are A1-A2 and B1-B2: a joist is on the first side when it
    // lies on the negative side of both, on the second when on the
    // positive side of both; the nearer to the first face wins. With a
    // joist angle other than 0 the sides change places and signs.
    struct AdjacentJoists {
        const TJoistPointData* First = nullptr;
        int FirstDistance = 0;
        const TJoistPointData* Second = nullptr;
        int SecondDistance = 0;
    };
    static AdjacentJoists FindClosestJoistLeftandRight(const TJoistData& area, const QPoint& A1, const QPoint& A2,
                                                       const QPoint& B1, const QPoint& B2);
    // Draws, in the section view of support SuppMark (its outside face at
    // StartX, the view mirrored by XMult = 1 or -1, millimetres taken to
    // pixels by CurrScale), the cursor area's nearest joist on each side of
    // the support as a group of NumOf sections FJWidth x FJDepth hanging
    // down from StartY and centred on the joist, each with a dimension
    // FBDepth below StartY from the support's bearing face to the group,
    // written as the whole mm from that face to the joist's centre line;
    // then the first joist lying within the support, dashed. Nothing when
    // the area has no joists. Defined in the drawing library.
    void DrawAdjacentJoistsTosupport(MaterialCodeTypeSet mct, KXCanvas& OutCanvas, const TTakeoffData& PTOD,
                                     int SuppMark, int StartX, int StartY, int FJWidth, int FJDepth, int NumOf,
                                     int FBDepth, int XMult, int CurrFloor, double CurrScale,
                                     const QString& SystemPath, const QString& DataBaseSystemPath) const;
    // The builder's sentence on where the cursor area's first joist is set
    // out, or the error text when the layout marked no setout joist.
    QString DetermineJoistSetoutString(TTakeoffData& PTOD, int CurrFloor);

    // Setout points of a floor, index 1..5.
    int PutSetoutPoint(int CurrFloor, const QPoint& S);
    int DeleteSetoutPoint(int CurrFloor, const QPoint& Point);
    void DeletAllSetoutpoints(int CurrentFloor);
    bool GetSetoutPointSet(int CurrentFloor, int S) const;
    QPoint GetSetoutPoint(int CurrentFloor, int S) const;
    const TSetoutPointRecord* GetSetoutPoints(int CurrentFloor) const;

private:
    // The body of GetJoistSpans and GetEachJoistSpans over Joists; with
    // Each, every joist's own span text besides.
    QString joistSpans(MaterialCodeTypeSet mct, const TTakeoffData& PTOD, QStringList* List, QStringList* ListNum,
                       QStringList* LeftBearList, QStringList* RightBearList, QStringList* SpanCoordinates,
                       int CurrFloor, const QString& SystemPath, bool AddBearing, double Pitch,
                       bool IgnoreRemovedJoists, bool ModifyLengthByPitch, bool DesignSpansOnly,
                       const QList<TJoistPointData*>& Joists, QStringList* Each);
    bool validFloor(int floor) const { return floor >= 1 && floor < static_cast<int>(StartJoistData.size()); }
    TJoistBoundaryRecord* boundary() const;
    TAdditionalJoistInfo* additional() const;
    TInternalSupportRecord* internalSupport(int SearchLineMark);
    static void cleanArea(TJoistData& area);
    void clearCursor() const;
    struct LoadContext;
    PJoistData newLoadedArea(const LoadContext& c, int mark);
    void applyData1(const LoadContext& c, TJoistData& a, const QString& data1, const QString& notes);
    void applyBoundary(const LoadContext& c, const QString& form);
    void applyBlockingCode(const LoadContext& c, TJoistBoundaryRecord& b);
    void loadStream(const LoadContext& c, TKXReader& r);
    void loadCurrentIni(const LoadContext& c);
    void loadPerKeyIni(const LoadContext& c);
    void loadOldestIni(const LoadContext& c);

    template <typename T>
    T area(T TJoistData::*field) const
    {
        return JoistData ? JoistData->*field : T();
    }
    template <typename T>
    void putArea(T TJoistData::*field, const T& value)
    {
        if (JoistData)
            JoistData->*field = value;
    }
    template <typename T>
    T bound(T TJoistBoundaryRecord::*field) const
    {
        const TJoistBoundaryRecord* b = boundary();
        return b ? b->*field : T();
    }
    template <typename T>
    void putBound(T TJoistBoundaryRecord::*field, const T& value)
    {
        if (TJoistBoundaryRecord* b = boundary())
            b->*field = value;
    }
    template <typename T>
    T info(T TAdditionalJoistInfo::*field) const
    {
        const TAdditionalJoistInfo* a = additional();
        return a ? a->*field : T();
    }
    template <typename T>
    void putInfo(T TAdditionalJoistInfo::*field, const T& value)
    {
        if (TAdditionalJoistInfo* a = additional())
            a->*field = value;
    }

    QList<TSetoutPointRecord> SetoutPoints;
    QList<TJoistAreaList> StartJoistData;
    TJoistAreaList WorkingRecords;   // records made for no floor
    // The area cursor is where the caller stands, not job data, so the
    // queries that move it may be const.
    mutable PJoistData JoistData = nullptr;
    mutable TJoistAreaList* cursorList = nullptr;
    mutable TJoistAreaList::iterator cursorIt;
    PJoistData FirstJoistData = nullptr;
    qint32 JoistXOffSet = 0;
    qint32 JoistYOffSet = 0;
};
