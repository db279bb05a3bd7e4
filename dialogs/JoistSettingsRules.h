#pragma once

#include "model/jobs/LumoraProgramConstants.h"

#include <QString>
#include <QStringList>

namespace ClientDataRules {
struct TClientDataEntries;
}

// The sub-pages "Joists", "Rafters", "Floor Beams/Roof Beams/Beams by
// Others" and "Sub Floor Bearers" of the client details without their
// window: the controls as plain values, filled from the job header's
// default records, the rules that show, hide, enable and disable them, and
// the records stored back on OK. The window binds the values to its widgets.
namespace JoistSettingsRules {

// The hanger label's text for no hanger, and the model label's for no model.
inline const QString NotDefined = QStringLiteral("not defined");
inline const QString NoModelSelected = QStringLiteral("No model selected");
// The fixed items of the blocking material list.
inline const QString CurrentMaterial = QStringLiteral("Current Material");
inline const QString OtherMaterial = QStringLiteral("Other Material");
inline const QString CutToLengthBlocking = QStringLiteral("Cut to Length Blocking");

// "Bearing Length" items.
enum BearLength { ButtsInto = 0, HalfBearOnto = 1, FullBearing = 2 };

// The controls of the "Joists" or the "Rafters" sub-page.
struct TJoistSettingsControls {
    int DefaultJoistSpacingEdit = 0;
    int JoistBearLengthSelect = 0;
    bool JoistApplyBlockingEdit = false;
    QStringList BlockingMaterialItems;
    int JoistBlockingMaterialEdit = 0;            // -1: none selected
    bool PlaceJoist = false;
    int NumJoistsEdit = 1;
    int JoistAlignmentEdit = 0;
    bool JoistBlockingoverInternalsupportsEdit = false;
    int JoistInternalBlockingAt = 0;
    bool HalfJoistEdit = false;
    double FirstJoistSpacingEdit = 0.0;
    int FirstJoistAlignEdit = 0;
    QString JoistSelectedLabel;
    // what the rules show and enable
    bool BlockingPanelShown = false;
    bool SelectBlockingMaterialShown = false;
    bool HangingBracketPanelShown = false;
    bool PlaceJoistControlsEnabled = false;
    bool InternalBlockingAtEnabled = false;
    bool FirstJoistSpacingEnabled = true;
};

// The controls of the floor-beam sub-page.
struct TFloorBeamSettingsControls {
    int FloorBeamBearingSelect = 0;
    QString FloorBeamHangingBracketLabel;
    bool HangingBracketPanelShown = false;
};

// The controls of the "Sub Floor Bearers" sub-page.
struct TSubFloorSettingsControls {
    bool ExternalIGWallBeamEdit = false;
    bool ExternalPlaceBearerAlongBoundaryEdit = false;
    int ExternalPierSpacingEdit = 0;
    bool ExternalUseIGPiersEdit = false;
    QString ExternalModel;
    int InternalPierSpacingEdit = 0;
    bool InternalUseIGPiersSelect = false;
    QString InternalModel;
    bool StumpPanelShown = false;
};

// The blocking material list: "Current Material", the blocking timbers,
// "Other Material" and "Cut to Length Blocking".
QStringList BlockingMaterialItems(const QStringList& BlockingTimbers);

// The hanger label of a stored hanger name ("not defined" for none), and
// the name stored from a label.
QString HangerLabel(const QString& HangerName);
QString StoredHangerName(const QString& Label);
// The model label of a member model.
QString ModelLabel(const QString& Model);

// At show: the sub-page filled from its record, its rules applied.
TJoistSettingsControls ShowJoistSettings(const TDefaultJoistData& Data, const QStringList& BlockingTimbers);
TFloorBeamSettingsControls ShowFloorBeamSettings(const TDefaultFloorBeamData& Data);
TSubFloorSettingsControls ShowSubFloorSettings(const TDefaultSubFloorData& Data);

// The rules of the sub-pages, run after every change of their controls. A
// "Bearing Length" choice hides the hanging-bracket panel for good.
void ApplyJoistSettingsRules(TJoistSettingsControls& Controls);
void ApplyFloorBeamSettingsRules(TFloorBeamSettingsControls& Controls);
void ApplySubFloorSettingsRules(TSubFloorSettingsControls& Controls);

// OK: the sub-page stored into its record. BlockingTimbers are those of the
// material code just stored: a selected item that is one of them becomes
// the record's blocking material, any other keeps the one it has.
void StoreJoistSettings(const TJoistSettingsControls& Controls, const QStringList& BlockingTimbers,
                        TDefaultJoistData& Data);
void StoreFloorBeamSettings(const TFloorBeamSettingsControls& Controls, TDefaultFloorBeamData& Data);
void StoreSubFloorSettings(const TSubFloorSettingsControls& Controls, TDefaultSubFloorData& Data);

// The inputs of OK's joist end-blocking check: "Apply End Blocking" ticked,
// "Other Material" selected, and the blocking material the job header holds.
void FillEndBlockingCheck(const TJoistSettingsControls& Joists, const TDefaultJoistData& Data,
                          ClientDataRules::TClientDataEntries& Entries);

} // namespace JoistSettingsRules
