#pragma once

#include "model/jobs/LumoraProgramConstants.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <QString>

#include <array>
#include <memory>

class TLumoraClientdata;
class TNewLumoraTimberSize;

// The "Default Timbers" page of the client details without its window: four
// material groups (joists, floor beams, rafters, roof beams) whose controls
// are plain selection states, the current material of each group, and the
// group events. The window binds the states to its widgets and tells the
// rules where its state list stands.
class DefaultTimberRules {
public:
    using TimberSelection = TakeoffUtilities::TimberSelection;

    enum Group { Joist = 0, FloorBeam, Rafter, RoofBeam };
    static constexpr int GroupCount = 4;

    // The controls of one material group.
    struct TMaterialGroup {
        TimberSelection VanrSelectTimber;
        TimberSelection VanrIBeamPanel;
        TimberSelection VanrIBeamCodeEdit;
        TimberSelection VanrNumOfIBeamEdit;
        TimberSelection VanrLVLPanel;
        TimberSelection VanrGradeEdit;
        TimberSelection VanrDepthEdit;
        TimberSelection VanrWidthEdit;
        TimberSelection VanrNumberOfEdit;
        TimberSelection FinishGradePanel;
        TimberSelection FinishGradeAEdit;
        TimberSelection FinishGradeBEdit;
        TimberSelection FinishGradeCEdit;
        TimberSelection LOSPTreatedEdit;
        TimberSelection TreatmentclassSelect;
        // the group's current material, kept while the dialog is open
        TTimberPropertiesRecord Material;
    };

    inline static const QString SelectStateFirst =
        QStringLiteral("Select the state that the job is in before selecting the timber.");

    DefaultTimberRules(TLumoraClientdata& ClientData, QString SystemPath, QString DataBaseSystemPath,
                       QString OrigionalDataBaseSystemPath);
    ~DefaultTimberRules();

    // Where the window's material code and state list stand: the code
    // selected, the state list shown or hidden and its index (-1 none).
    void SetStateList(MaterialCodeTypeSet MaterialCode, bool Shown, int Index);

    // At show: each group's timber list filled from its default size list,
    // the current materials taken from the job header and each group filled
    // from its material.
    void ShowGroups();

    // Fills a group from a timber record. False when it stopped because the
    // state list shows without a state (the message given, the timber
    // cleared): the window then shows its first page.
    bool SetTimberControls(Group G, bool AskForState, bool FromClick, const TTimberPropertiesRecord& Timber);
    // Reads a group back.
    TTimberPropertiesRecord GetTimberPropertiesFromControls(Group G) const;

    // The group events; the window copies the control's new value into the
    // group's state first. TimberClick returns as SetTimberControls.
    bool TimberClick(Group G);
    void GradeClick(Group G);
    void DepthClick(Group G);
    void WidthClick(Group G);
    void IBeamCodeChosen(Group G);
    void NumberChanged(Group G);
    void IBeamNumberChanged(Group G);
    void ApplyTreatmentClick(Group G);
    void TreatmentChanged(Group G);

    // OK: the four groups read back into the job header.
    void StoreMaterials();

    TMaterialGroup& group(Group G) { return m_groups.at(G); }
    const TMaterialGroup& group(Group G) const { return m_groups.at(G); }

private:
    MaterialCodeTypeSet mct() const;
    int state() const;
    QString defaultMark(Group G) const;
    void loadDefaultMark(Group G);
    void treatmentRule(Group G);

    TLumoraClientdata& m_client;
    QString m_systemPath;
    QString m_dataBase;
    QString m_shared;
    MaterialCodeTypeSet m_materialCode;
    bool m_stateShown = true;
    int m_stateIndex = -1;
    std::unique_ptr<TNewLumoraTimberSize> m_sizes;
    std::array<TMaterialGroup, GroupCount> m_groups;
};
