#pragma once

#include "model/takeoff/TVantreeAdditionalData.h"
#include "dialogs/TakeoffDialogServices.h"

#include <QList>
#include <QString>

// The check boxes of the floor box (a floor or roof plan as the source).
struct CopyFloorBox {
    bool External = false;
    bool Internal = false;
    bool Joists = false;
    bool Beams = false;
    bool Lintels = false;
    bool Posts = false;
    bool Services = false;
    bool Construction = false;
    bool Leaders = false;
    bool DimensionLines = false;
    bool Toilets = false;
    bool FloorSheets = false;
    bool AdditionalItems = false;
};

// The check boxes of the sub-floor box (a sub-floor as the source).
struct CopySubFloorBox {
    bool BuildingExtents = false;
    bool IntWalls = false;
    bool Bearers = false;
    bool Joists = false;
    bool Posts = false;
    bool Leaders = false;
    bool DimensionLines = false;
    bool Construction = false;
    bool Toilets = false;
    bool FloorSheets = false;
    bool AdditionalItems = false;
};

// The rules of the copy floor data dialog: which kinds a source floor
// offers, the checks of the kinds chosen and the copy onto the target
// floor. The job's additional items are read when the rules are made and
// written back by Finish().
class CopyFloorDataRules {
public:
    CopyFloorDataRules(const TakeoffDialogContext& Context, int TargetFloor);

    // The floors that may be copied from (all but the target), in order.
    QList<int> SourceFloors() const;
    bool IsSubFloor(int Floor) const;
    bool IsFloorPlan(int Floor) const;
    bool TargetIsSubFloor() const { return m_targetSubFloor; }
    // What the source floor has: a box is enabled only for its kinds.
    CopyFloorBox FloorEnabled(int Source) const;
    CopySubFloorBox SubFloorEnabled(int Source) const;

    // The first failed check of the boxes chosen; empty when they may be
    // copied. The box of the source's kind is used.
    QString Check(int Source, const CopyFloorBox& Checked, const CopySubFloorBox& SubChecked) const;
    // True when the target floor holds anything the copy would erase.
    bool TargetHasData() const;
    // Asks before erasing the target's data, then copies. False when the
    // user declined (nothing copied).
    bool Copy(int Source, const CopyFloorBox& Checked, const CopySubFloorBox& SubChecked);
    // Writes the additional items back.
    bool Finish();

private:
    TakeoffDialogContext m_context;
    int m_target;
    bool m_targetSubFloor = false;
    bool m_anyAdditional = false;
    TVantreeAdditionalData m_additional;
};
