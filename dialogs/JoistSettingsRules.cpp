/*
 * Turns default records into plain control values and back for the joist, floor beam and sub floor
 * sub-pages. A Show function copies a record into controls, clamps choices that have a fixed range
 * and runs the matching Apply rules, which derive the shown and enabled flags. The Store functions
 * write the controls into the record, and FillEndBlockingCheck gathers the inputs of a later
 * check. Nothing is kept between calls, so the caller holds the controls and must rerun the rules
 * after changing one.
 */
#include "dialogs/JoistSettingsRules.h"

#include "dialogs/ClientDataRules.h"

#include <algorithm>

namespace JoistSettingsRules {

// The position in this list is what the record stores as the selection, so the order is part of
// the saved data. With timbers A and B the items are Current Material 0, A 1, B 2, Other Material
// 3 and Cut to Length Blocking 4; a changed timber count shifts the last two.
QStringList BlockingMaterialItems(const QStringList& BlockingTimbers)
{
    QStringList items{CurrentMaterial};
    items += BlockingTimbers;
    items << OtherMaterial << CutToLengthBlocking;
    return items;
}

QString HangerLabel(const QString& HangerName)
{
    return HangerName.isEmpty() ? NotDefined : HangerName;
}

QString StoredHangerName(const QString& Label)
{
    return Label == NotDefined ? QString() : Label;
}

QString ModelLabel(const QString& Model)
{
    return Model.isEmpty() ? NoModelSelected : Model;
}

TJoistSettingsControls ShowJoistSettings(const TDefaultJoistData& Data, const QStringList& BlockingTimbers)
{
    TJoistSettingsControls c;
    c.DefaultJoistSpacingEdit = Data.DefaultSpacing;
    // A stored value outside the enum is pulled to the nearest item, so 7 shows as FullBearing
    // (2).
    c.JoistBearLengthSelect = std::clamp<int>(Data.DefaultBearingDistance, ButtsInto, FullBearing);
    c.JoistApplyBlockingEdit = Data.DefaultApplyEndBlocking;
    c.BlockingMaterialItems = BlockingMaterialItems(BlockingTimbers);
    // a selection beyond the list (the timber data changed) selects nothing
    const int selection = std::max<int>(0, Data.NewDefaultBlockingMaterialSelection);
    // Two timbers give five items: a stored 4 stays selected, a stored 5 becomes -1.
    c.JoistBlockingMaterialEdit = selection < c.BlockingMaterialItems.size() ? selection : -1;
    c.PlaceJoist = Data.DefaultJoistOverSupport;
    c.NumJoistsEdit = std::clamp<int>(Data.DefaultJoistOverSupportNumberOf, 1, 2);
    c.JoistAlignmentEdit = std::clamp<int>(Data.DefaultAlignJoistFromOutSide, 0, 2);
    c.JoistBlockingoverInternalsupportsEdit = Data.DefaultApplyInternalBlocking;
    // If both flags are set, DefaultBlockingAt1800 wins and gives 2.
    c.JoistInternalBlockingAt = Data.DefaultBlockingAt1800 ? 2 : Data.DefaultBlockingEvery2ndJoist ? 1 : 0;
    c.HalfJoistEdit = Data.DefaultFirstJoistAtJoistSpacing;
    c.FirstJoistSpacingEdit = Data.DefaultFirstJoistOffSetDistance;
    c.FirstJoistAlignEdit = std::clamp<int>(Data.DefaultFirstJoistAlignment, 0, 2);
    c.JoistSelectedLabel = HangerLabel(Data.DefaultJoisthangerName);
    // Runs last, because the rules read the bearing, the blocking list and the ticks filled in
    // above.
    ApplyJoistSettingsRules(c);
    return c;
}

TFloorBeamSettingsControls ShowFloorBeamSettings(const TDefaultFloorBeamData& Data)
{
    TFloorBeamSettingsControls c;
    c.FloorBeamBearingSelect = std::clamp<int>(Data.DefaultBearingDistance, ButtsInto, FullBearing);
    c.FloorBeamHangingBracketLabel = HangerLabel(Data.DefaultJoisthangerName);
    ApplyFloorBeamSettingsRules(c);
    return c;
}

TSubFloorSettingsControls ShowSubFloorSettings(const TDefaultSubFloorData& Data)
{
    TSubFloorSettingsControls c;
    c.ExternalIGWallBeamEdit = Data.DefaultExternalIGWallSystem;
    c.ExternalPlaceBearerAlongBoundaryEdit = Data.DefaultExternalPlaceBearerAlongBoundary;
    c.ExternalPierSpacingEdit = Data.DefaultExternalPierSpacing;
    c.ExternalUseIGPiersEdit = Data.DefaultExternalUseIGPier;
    c.ExternalModel = Data.DefaultExternalModel.toQString();
    c.InternalPierSpacingEdit = Data.DefaultInternalPierSpacing;
    c.InternalUseIGPiersSelect = Data.DefaultInternalUseIGPier;
    c.InternalModel = Data.DefaultInternalModel.toQString();
    ApplySubFloorSettingsRules(c);
    return c;
}

void ApplyJoistSettingsRules(TJoistSettingsControls& c)
{
    c.BlockingPanelShown = c.JoistBearLengthSelect != ButtsInto;
    c.HangingBracketPanelShown = false;
    // value() returns an empty string for an index outside the list, so a selection of -1 hides
    // the panel.
    c.SelectBlockingMaterialShown = c.BlockingMaterialItems.value(c.JoistBlockingMaterialEdit) == OtherMaterial;
    c.PlaceJoistControlsEnabled = c.PlaceJoist;
    c.InternalBlockingAtEnabled = c.JoistBlockingoverInternalsupportsEdit;
    c.FirstJoistSpacingEnabled = !c.HalfJoistEdit;
}

void ApplyFloorBeamSettingsRules(TFloorBeamSettingsControls& c)
{
    c.HangingBracketPanelShown = false;
}

void ApplySubFloorSettingsRules(TSubFloorSettingsControls& c)
{
    c.StumpPanelShown = c.ExternalPlaceBearerAlongBoundaryEdit;
}

void StoreJoistSettings(const TJoistSettingsControls& c, const QStringList& BlockingTimbers, TDefaultJoistData& Data)
{
    Data.DefaultJoisthangerName = StoredHangerName(c.JoistSelectedLabel);
    Data.DefaultBearingDistance = c.JoistBearLengthSelect;
    Data.DefaultApplyEndBlocking = c.JoistApplyBlockingEdit;
    // No selection (-1) is stored as 0, so it comes back as the first item, Current Material.
    Data.NewDefaultBlockingMaterialSelection = std::max(0, c.JoistBlockingMaterialEdit);
    const QString selected = c.BlockingMaterialItems.value(c.JoistBlockingMaterialEdit);
    // The list in the controls may have been built from other timbers than those passed here, so
    // the text is checked rather than the index.
    if (!selected.isEmpty() && BlockingTimbers.contains(selected))
        Data.BlockingMaterial = selected;
    Data.DefaultSpacing = c.DefaultJoistSpacingEdit;
    Data.DefaultJoistOverSupport = c.PlaceJoist;
    // Clamped before the cast, since -1 cast straight to quint8 would become 255.
    Data.DefaultAlignJoistFromOutSide = static_cast<quint8>(std::clamp(c.JoistAlignmentEdit, 0, 2));
    Data.DefaultJoistOverSupportNumberOf = std::clamp(c.NumJoistsEdit, 1, 2);
    Data.DefaultApplyInternalBlocking = c.JoistBlockingoverInternalsupportsEdit;
    // "Between" counts only while blocking over internal supports is on
    Data.DefaultBlockingAt1800 = c.JoistBlockingoverInternalsupportsEdit && c.JoistInternalBlockingAt == 2;
    // At most one of the two flags is set, and choice 0 clears both, so ShowJoistSettings gets the
    // same choice back while internal blocking is on.
    Data.DefaultBlockingEvery2ndJoist = c.JoistBlockingoverInternalsupportsEdit && c.JoistInternalBlockingAt == 1;
    Data.DefaultFirstJoistAtJoistSpacing = c.HalfJoistEdit;
    Data.DefaultFirstJoistOffSetDistance = ClientDataRules::StoredFirstJoistDistance(c.FirstJoistSpacingEdit);
    Data.DefaultFirstJoistAlignment = c.FirstJoistAlignEdit;
}

void StoreFloorBeamSettings(const TFloorBeamSettingsControls& c, TDefaultFloorBeamData& Data)
{
    Data.DefaultBearingDistance = c.FloorBeamBearingSelect;
    Data.DefaultJoisthangerName = StoredHangerName(c.FloorBeamHangingBracketLabel);
}

void StoreSubFloorSettings(const TSubFloorSettingsControls& c, TDefaultSubFloorData& Data)
{
    Data.DefaultExternalIGWallSystem = c.ExternalIGWallBeamEdit;
    Data.DefaultExternalPlaceBearerAlongBoundary = c.ExternalPlaceBearerAlongBoundaryEdit;
    Data.DefaultExternalPierSpacing = c.ExternalPierSpacingEdit;
    Data.DefaultExternalUseIGPier = c.ExternalUseIGPiersEdit;
    Data.DefaultInternalPierSpacing = c.InternalPierSpacingEdit;
    Data.DefaultInternalUseIGPier = c.InternalUseIGPiersSelect;
    // Text past 100 characters is cut off before it goes into the record.
    Data.DefaultInternalModel = c.InternalModel.left(100);
    Data.DefaultExternalModel = c.ExternalModel.left(100);
}

void FillEndBlockingCheck(const TJoistSettingsControls& Joists, const TDefaultJoistData& Data,
                          ClientDataRules::TClientDataEntries& Entries)
{
    Entries.JoistEndBlocking = Joists.JoistApplyBlockingEdit;
    Entries.JoistBlockingIsOtherMaterial =
        Joists.BlockingMaterialItems.value(Joists.JoistBlockingMaterialEdit) == OtherMaterial;
    // Taken from the record and not from the list, so StoreJoistSettings has to run first for a
    // newly chosen timber to count.
    Entries.JoistBlockingMaterial = Data.BlockingMaterial;
}

} // namespace JoistSettingsRules
