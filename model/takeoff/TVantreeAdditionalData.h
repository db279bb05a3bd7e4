#pragma once

#include "model/jobs/LumoraProgramConstants.h"

#include <QList>
#include <QString>

// An item of the order added by hand: to be supplied, supplied by others,
// packing timber for steel beams or flooring.
struct TAditionalData {
    QString Description;
    QString Notes;
    qint32 Quantity = 0;
    qint32 Floor = 0;            // 1 .. number of floors
    double OrderLength = 0.0;    // m; 0 when priced per piece
    double UnitCost = 0.0;       // per metre of order length, or per piece
    QString ProductCode;
    bool ShowOnMemberschedule = false;

    friend bool operator==(const TAditionalData&, const TAditionalData&) = default;
};

// Timber added to the order by hand.
struct TAdditionalTimberItems {
    QString Timber;
    QString Grade;
    qint32 Depth = 0;   // mm
    qint32 Width = 0;   // mm
    qint32 NumberOf = 0;
    qint32 Floor = 0;
    double OrderLength = 0.0;   // m
    bool ApplyTreatement = false;
    qint32 Treatmentclass = 0;
    QString FinishGrade;
    QString Label_;
    bool SendToSaw = false;
    TCutToType CutTo = Stock_Length;
    QString Description;
    bool IsAncillary = false;
    bool ShowOnSchedule = false;
    TCostType CostType = ct_Others;

    friend bool operator==(const TAdditionalTimberItems&, const TAdditionalTimberItems&) = default;
};

// The order items of a job added by hand, kept in <job>.TAD beside the job
// files: five lists (to be supplied, by others, additional timber,
// steel-beam packing, flooring), each item on one floor. A user creates
// one, loads it, reads or edits it, saves it when it changed it.
//
// Each list has a cursor. ...ToStart puts it on the first item (false,
// cursor unchanged, for an empty list); ...NextPointer moves on (false at
// the end, the cursor staying on the last item). The Get... accessors read
// the item under the cursor; with no item there they give empty values.
//
// The file is ini-style. Each list is a section whose keys "1", "2", ...
// hold one item each as a "~"-separated line (texts escaped as in the job
// files, reals with two decimals, Booleans "1"/"0"); an empty list has no
// section. Three older forms load as well (see Load).
class TVantreeAdditionalData {
public:
    static inline const QString FileExtension = QStringLiteral(".TAD");

    TVantreeAdditionalData() = default;

    // Empties the lists and reads FPath + FName + ".TAD"; a missing file
    // gives empty lists. NumberOfFloors is used by the per-floor list form.
    void Load(const QString& FPath, const QString& FName, int NumberOfFloors);
    // Writes every list as the whole new file. False, with a message and
    // the file as it was, when it could not be written or when the last
    // Load found the file and could not read it.
    bool Save(const QString& FPath, const QString& FName);
    const QString& lastError() const { return m_lastError; }

    // Removes the items of that floor from every list; every item for 0.
    void DisposeList(int Floor);
    void DeleteFloorLevelData(int FloorToDelete);
    // Replaces the items of ToFloor in every list by copies of those of
    // FromFloor, appended in list order. Copying a floor onto itself
    // changes nothing.
    void CopyDataToFloor(int FromFloor, int ToFloor);

    // To be supplied, or supplied by others with AddToByOthers.
    void AddPointer(const QString& Des, const QString& Note, const QString& ProductCode_, int Qua, int Flr, double Cost,
                    double Order, bool AddToByOthers, bool ShowOnMemberschedule_);
    // AddToByOthers is taken and ignored.
    void AddSteelBeamPackingTimberItems(const QString& Des, const QString& Note, const QString& ProductCode_, int Qua,
                                        int Flr, double Cost, double Order, bool AddToByOthers,
                                        bool ShowOnMemberschedule_);
    void AddFlooringItems(const QString& Des, const QString& Note, const QString& ProductCode_, int Qua, int Flr,
                          double Cost, double Order, bool AddToByOthers, bool ShowOnMemberschedule_);
    // Leaves the timber-item cursor on the new item.
    void AddAdditionalTimberItems(const QString& Timber_, const QString& Grade_, int Depth_, int Width_, int NumberOf_,
                                  int Floor_, double OrderLength_, const QString& Label__, bool SendToSaw_,
                                  bool IsAncillary_, bool ShowOnSchedule_, bool ApplyTreatement_, int Treatmentclass_,
                                  const QString& FinishGrade_, const QString& Description_, TCutToType CutTo_,
                                  TCostType CostType_);

    bool SetToStart();
    bool SetNextPointer();
    bool SetByOthersToStart();
    bool SetByOthersNextPointer();
    bool SetAdditionalTimberItemsToStart();
    bool SetAdditionalTimberItemNextPointer();
    bool SetSteelBeamPackingTimberItemsToStart();
    bool SetSteelBeamPackingTimberItemsNextPointer();
    bool SetFlooringItemsToStart();
    bool SetFlooringItemsNextPointer();

    QString GetDescription() const { return item(StartAditionalData, AditionalData).Description; }
    QString GetNotes() const { return item(StartAditionalData, AditionalData).Notes; }
    int GetQuantity() const { return item(StartAditionalData, AditionalData).Quantity; }
    int GetFloor() const { return item(StartAditionalData, AditionalData).Floor; }
    double GetOrderLength_() const { return item(StartAditionalData, AditionalData).OrderLength; }
    QString GetOrderLengthStr() const { return lengthText(GetOrderLength_()); }
    double GetUnitCost() const { return item(StartAditionalData, AditionalData).UnitCost; }
    QString GetProductCode() const { return item(StartAditionalData, AditionalData).ProductCode; }
    bool GetShowOnMemberschedule() const { return item(StartAditionalData, AditionalData).ShowOnMemberschedule; }

    QString GetByOthersDescription() const { return byOthers().Description; }
    QString GetByOthersNotes() const { return byOthers().Notes; }
    int GetByOthersQuantity() const { return byOthers().Quantity; }
    int GetByOthersFloor() const { return byOthers().Floor; }
    double GetByOthersOrderLength_() const { return byOthers().OrderLength; }
    QString GetByOthersOrderLengthStr() const { return lengthText(byOthers().OrderLength); }
    double GetByOthersUnitCost() const { return byOthers().UnitCost; }

    QString GetSteelBeamPackingTimberDescription() const { return packing().Description; }
    QString GetSteelBeamPackingTimberNotes() const { return packing().Notes; }
    double GetSteelBeamPackingTimberOrderLength_() const { return packing().OrderLength; }
    QString GetSteelBeamPackingTimberOrderLengthStr() const { return lengthText(packing().OrderLength); }
    int GetSteelBeamPackingTimberQuantity() const { return packing().Quantity; }
    int GetSteelBeamPackingTimberFloor() const { return packing().Floor; }
    double GetSteelBeamPackingTimberUnitCost() const { return packing().UnitCost; }
    QString GetSteelBeamPackingTimberProductCode() const { return packing().ProductCode; }
    bool GetSteelBeamPackingTimberShowOnMemberschedule() const { return packing().ShowOnMemberschedule; }

    QString GetFlooringDescription() const { return flooring().Description; }
    QString GetFlooringNotes() const { return flooring().Notes; }
    double GetFlooringOrderLength_() const { return flooring().OrderLength; }
    QString GetFlooringOrderLengthStr() const { return lengthText(flooring().OrderLength); }
    int GetFlooringQuantity() const { return flooring().Quantity; }
    int GetFlooringFloor() const { return flooring().Floor; }
    double GetFlooringUnitCost() const { return flooring().UnitCost; }
    QString GetFlooringProductCode() const { return flooring().ProductCode; }
    bool GetFlooringShowOnMemberschedule() const { return flooring().ShowOnMemberschedule; }

    QString GetAdditionalTimberItemsTimber() const { return timber().Timber; }
    QString GetAdditionalTimberItemsGrade() const { return timber().Grade; }
    int GetAdditionalTimberItemsDepth() const { return timber().Depth; }
    int GetAdditionalTimberItemsWidth() const { return timber().Width; }
    int GetAdditionalTimberItemsNumberOf() const { return timber().NumberOf; }
    int GetAdditionalTimberItemsFloor() const { return timber().Floor; }
    QString GetAdditionalTimberItemsOrderLengthInMetersStr() const { return lengthText(timber().OrderLength); }
    // The order length in millimetres, rounded, as a whole number.
    QString GetAdditionalTimberItemsOrderLengthInMilliMetersStr() const;
    QString GetAdditionalTimberItemsLabel_() const { return timber().Label_; }
    bool GetAdditionalTimberItemSendToSaw() const { return timber().SendToSaw; }
    TCutToType GetAdditionalTimberItemCutTo() const { return timber().CutTo; }
    bool GetAdditionalTimberItemApplyTreatement() const { return timber().ApplyTreatement; }
    int GetAdditionalTimberItemTreatmentclass() const { return timber().Treatmentclass; }
    QString GetAdditionalTimberItemFinishGrade() const { return timber().FinishGrade; }
    bool GetAdditionalTimberItemIsAncillary() const { return timber().IsAncillary; }
    bool GetAdditionalTimberItemShowOnSchedule() const { return timber().ShowOnSchedule; }
    TCostType GetAdditionalTimberItemCostType() const { return timber().CostType; }
    QString GetAdditionalTimberItemDescription() const { return timber().Description; }
    void PutAdditionalTimberItemSendToSaw(bool S);
    void PutAdditionalTimberItemCutTo(TCutToType S);

    const QList<TAditionalData>& aditionalData() const { return StartAditionalData; }
    const QList<TAditionalData>& aditionalByOthersData() const { return StartAditionalByOthersData; }
    const QList<TAdditionalTimberItems>& additionalTimberItems() const { return StartAdditionalTimberItems; }
    const QList<TAditionalData>& steelBeamPackingTimberItems() const { return StartSteelBeamPackingTimberItems; }
    const QList<TAditionalData>& flooringItems() const { return StartFlooringItems; }

private:
    template <typename T>
    static const T& item(const QList<T>& list, qsizetype cursor)
    {
        static const T none;
        return cursor >= 0 && cursor < list.size() ? list.at(cursor) : none;
    }
    static QString lengthText(double length);
    const TAditionalData& byOthers() const { return item(StartAditionalByOthersData, AditionalByOthersData); }
    const TAditionalData& packing() const
    {
        return item(StartSteelBeamPackingTimberItems, SteelBeamPackingTimberItems);
    }
    const TAditionalData& flooring() const { return item(StartFlooringItems, FlooringItems); }
    const TAdditionalTimberItems& timber() const { return item(StartAdditionalTimberItems, AdditionalTimberItems); }
    void resetCursors();
    // Load's reading of the file at `path`
    void loadFile(const QString& path, int NumberOfFloors);

    QList<TAditionalData> StartAditionalData;
    QList<TAditionalData> StartAditionalByOthersData;
    QList<TAdditionalTimberItems> StartAdditionalTimberItems;
    QList<TAditionalData> StartSteelBeamPackingTimberItems;
    QList<TAditionalData> StartFlooringItems;
    qsizetype AditionalData = -1;
    qsizetype AditionalByOthersData = -1;
    qsizetype SteelBeamPackingTimberItems = -1;
    qsizetype FlooringItems = -1;
    qsizetype AdditionalTimberItems = -1;
    bool m_loadFailed = false;
    QString m_lastError;
};

namespace TakeoffAdditionalItemsDataClass {
// The number of decimals of Value: formatted with ten decimals, trailing
// zeros dropped, the digits after the point counted (0 for a whole value).
int CountDecimalPlaces(double Value);
} // namespace TakeoffAdditionalItemsDataClass
