/*
 * Builds the load editing widgets of a member and carries the user's edits into the
 * TKelvracompData it points to, then calls calculate() where the results depend on them. The
 * constructor makes two panels once, one for frame-analysis members and one for load tables, and
 * DoShow shows the one that GetImportFrame selects and fills it from the member. The owner
 * therefore sets the host and the data pointers first and calls DoShow afterwards. The two grid
 * editors, one for each axis, get the same pointers and combined UDL strings as the frame, so a
 * change to either has to reach both. While m_setting is true the code itself is changing
 * controls, and the handlers that test it store nothing.
 */
#include "legacy/KelvracompInputDialogs/f_VeroziZadiEditorFrame.h"

#include "legacy/KelvracompInputDialogs/KelvracompSiblingDialogs.h"
#include "legacy/KelvracompInputDialogs/TLoadHeadingsDlg.h"
#include "legacy/KelvracompInputDialogs/VeroziZadiEditorRules.h"
#include "legacy/KelvracompInputDialogs/f_VeroziZadiGridEditorFrame.h"

#include "core/controls/TKXNumEdit.h"
#include "core/controls/newkelvrawerr.h"
#include "core/load/LoadVariables.h"
#include "core/load/TDynamicLoadData.h"
#include "core/load/TKelvraCompCalcData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace KelvracompInputDialogs {

namespace {

// Right-clicks on a UDL box: the frame notes the box and opens its menu.
class BoxRightClick final : public QObject {
public:
    // The frame is the QObject parent, so it deletes the filter and m_frame cannot outlive its
    // target. List (1 or 2) and Box (1 to 10) count from one, as UDLMouseDown expects.
    BoxRightClick(TFrameVeroziZadiEditor* Frame, int List, int Box)
        : QObject(Frame), m_frame(Frame), m_list(List), m_box(Box) { }
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        // The press is consumed, so the line edit does not handle it as well; UDLMouseDown sets
        // the focus itself.
        if (Event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent*>(Event)->button() == Qt::RightButton) {
            m_frame->UDLMouseDown(m_list, m_box);
            return true;
        }
        // A right press is normally followed by a context menu event. Swallowing it keeps the line
        // edit's standard cut and paste menu from opening over the frame's own menu.
        if (Event->type() == QEvent::ContextMenu)
            return true;
        return QObject::eventFilter(Watched, Event);
    }

private:
    TFrameVeroziZadiEditor* m_frame;
    int m_list;
    int m_box;
};

// Fills items in a fixed order: index 0 is Limit State, index 1 Working Stress. The click handlers
// (i == 0) and the code that checks a button from GetDesignInLimitState depend on that order. The
// buttons are children of the group box, so they exclude each other but not the radio buttons
// outside it.
QGroupBox* radioGroup(QWidget* parent, const char* name, std::array<QRadioButton*, 2>& items)
{
    auto* group = new QGroupBox(QStringLiteral(" Design/Analyse As "), parent);
    group->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(group);
    items[0] = new QRadioButton(QStringLiteral("Limit State"), group);
    items[1] = new QRadioButton(QStringLiteral("Working Stress"), group);
    layout->addWidget(items[0]);
    layout->addWidget(items[1]);
    return group;
}

// The member's load data of one kind, made when it has none yet.
TDynamicLoadData& dynamicLoadData(std::unique_ptr<TDynamicLoadData>& Data)
{
    // The reference is to the owner's own pointer, so the new object stays with the calculation
    // data after the dialog closes, whatever the dialog returns.
    if (!Data)
        Data = std::make_unique<TDynamicLoadData>();
    return *Data;
}

// Makes the numbered names: indexed("UDL1LC", 3) gives "UDL1LC3" and indexed("CPT", 2, "CycEdit")
// gives "CPT2CycEdit".
QString indexed(const char* prefix, int i, const char* suffix = "")
{
    return QString::fromLatin1(prefix) + QString::number(i) + QString::fromLatin1(suffix);
}

} // namespace

// Needs no member data: the widgets start empty and DoShow fills them. Handlers capture this and
// read the pointers when they run, so data set after construction is what they use, and those that
// can run before a member is set test for null.
TFrameVeroziZadiEditor::TFrameVeroziZadiEditor(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameVeroziZadiEditor"));
    resize(720, 407);

    // the frame-analysis member's panel
    FrameLoadPanel = new QWidget(this);
    FrameLoadPanel->setObjectName(QStringLiteral("FrameLoadPanel"));
    CurrentLoadLabel = new QLabel(FrameLoadPanel);
    CurrentLoadLabel->setObjectName(QStringLiteral("CurrentLoadLabel"));
    FrameLoadsOnFileList = new QListWidget(FrameLoadPanel);
    FrameLoadsOnFileList->setObjectName(QStringLiteral("FrameLoadsOnFileList"));
    // itemChanged is emitted for check marks set by code as well as by the user. Without the
    // m_setting test, filling the list would write half-built selections back into the member.
    connect(FrameLoadsOnFileList, &QListWidget::itemChanged, this, [this] {
        if (!m_setting)
            FrameLoadsOnFileListClick();
    });
    auto* frameGrid = new QGridLayout(FrameLoadPanel);
    frameGrid->addWidget(new QLabel(QStringLiteral("Loads on file"), FrameLoadPanel), 0, 0);
    frameGrid->addWidget(CurrentLoadLabel, 0, 1);
    frameGrid->addWidget(FrameLoadsOnFileList, 1, 0, 9, 1);
    // The eight load case buttons share one parent, so Qt keeps one of them checked at a time.
    // They also share one handler, which looks up the checked button itself; button i stands for
    // load case i + 1.
    for (int i = 0; i < 8; ++i) {
        FrameLCLabel[i] = new QRadioButton(FrameLoadPanel);
        FrameLCLabel[i]->setObjectName(indexed("FrameLCLabel", i + 1));
        connect(FrameLCLabel[i], &QRadioButton::clicked, this, [this] { FrameLCLabel1Click(); });
        frameGrid->addWidget(FrameLCLabel[i], i + 1, 1);
    }
    btnFrameLoadCombinationData = new QPushButton(QStringLiteral("Load Combination Data"), FrameLoadPanel);
    btnFrameLoadCombinationData->setObjectName(QStringLiteral("btnFrameLoadCombinationData"));
    connect(btnFrameLoadCombinationData, &QPushButton::clicked, this, [this] { LoadCombinationClick(); });
    frameGrid->addWidget(btnFrameLoadCombinationData, 9, 1);
    DesignMethodSelect2 = radioGroup(FrameLoadPanel, "DesignMethodSelect2", DesignMethod2);
    frameGrid->addWidget(DesignMethodSelect2, 1, 2, 3, 1);
    for (int i = 0; i < 2; ++i)
        connect(DesignMethod2[i], &QRadioButton::clicked, this, [this, i] { designMethodClick(i == 0); });

    // the load table panel
    VEROZIZadiPanel = new QWidget(this);
    VEROZIZadiPanel->setObjectName(QStringLiteral("VEROZIZadiPanel"));
    auto* top = new QHBoxLayout;
    WindSpeedBtn = new QPushButton(QStringLiteral("Set &Wind Speed"), VEROZIZadiPanel);
    WindSpeedBtn->setObjectName(QStringLiteral("WindSpeedBtn"));
    WindSpeedBtn->setToolTip(QStringLiteral("Wind speed used in equations to determine applied pressure."));
    connect(WindSpeedBtn, &QPushButton::clicked, this, [this] {
        // Recalculates only when the dialog reports true; without a member the dialog is not
        // opened.
        if (p_KelvracompData && SiblingDialogServices::current().ShowSelectWindSpeedDlg(m_host, *p_KelvracompData))
            calculate();
    });
    LoadDisplayEdit = new QCheckBox(QStringLiteral("Enter Loads using DLE"), VEROZIZadiPanel);
    LoadDisplayEdit->setObjectName(QStringLiteral("LoadDisplayEdit"));
    LoadDisplayEdit->setToolTip(QStringLiteral("View and/or modify Applied loads using the Discrete Loads Edito"));
    connect(LoadDisplayEdit, &QCheckBox::clicked, this, [this] {
        if (!m_setting)
            LoadDisplayEditClick();
    });
    AnalyiseLoadsEdit = new QCheckBox(QStringLiteral("Analyse Loads Only"), VEROZIZadiPanel);
    AnalyiseLoadsEdit->setObjectName(QStringLiteral("AnalyiseLoadsEdit"));
    AnalyiseLoadsEdit->setToolTip(QStringLiteral("Analyse the loads only, no design is carried out"));
    connect(AnalyiseLoadsEdit, &QCheckBox::clicked, this, [this](bool on) {
        if (p_KelvracompData)
            p_KelvracompData->PutAnalyseLoadsOnly(on);
    });
    DesignMethodSelect = radioGroup(VEROZIZadiPanel, "DesignMethodSelect", DesignMethod);
    DesignMethodSelect->setToolTip(QStringLiteral("Select the Design method to be used. "));
    for (int i = 0; i < 2; ++i)
        connect(DesignMethod[i], &QRadioButton::clicked, this, [this, i] { designMethodClick(i == 0); });
    top->addWidget(WindSpeedBtn);
    top->addWidget(LoadDisplayEdit);
    top->addWidget(AnalyiseLoadsEdit);
    top->addWidget(DesignMethodSelect);
    top->addStretch();

    PanelLoadGrid = new QWidget(VEROZIZadiPanel);
    PanelLoadGrid->setObjectName(QStringLiteral("PanelLoadGrid"));
    PanelTopLoads = new QWidget(PanelLoadGrid);
    PanelTopLoads->setObjectName(QStringLiteral("PanelTopLoads"));
    auto* udl = new QGridLayout(PanelTopLoads);
    udl->addWidget(new QLabel(QStringLiteral("UDL List 1 (UDL1)"), PanelTopLoads), 1, 0);
    udl->addWidget(new QLabel(QStringLiteral("UDL List 2 (UDL2)"), PanelTopLoads), 2, 0);
    // b and list count from zero, while object names, layout positions and handler arguments count
    // from one. With b = 0 and list = 1 the box is named "UDL2LC1", sits in layout row 2, column
    // 1, and reports to UDLExit(2).
    for (int b = 0; b < 10; ++b) {
        LCLabel[b] = new QLabel(PanelTopLoads);
        LCLabel[b]->setObjectName(indexed("LC", b + 1, "Label"));
        udl->addWidget(LCLabel[b], 0, b + 1);
        for (int list = 0; list < 2; ++list) {
            auto* box = new QLineEdit(PanelTopLoads);
            box->setObjectName(indexed(list == 0 ? "UDL1LC" : "UDL2LC", b + 1));
            box->setFixedWidth(40);
            // Each box has a filter of its own, because the filter carries the list and box
            // numbers that tell the menu where to write.
            box->installEventFilter(new BoxRightClick(this, list + 1, b + 1));
            // Also emitted when Enter is pressed on unchanged text; UDLExit compares with the
            // stored string, so that causes no recalculation.
            connect(box, &QLineEdit::editingFinished, this, [this, list] { UDLExit(list + 1); });
            UDLBox[list][b] = box;
            udl->addWidget(box, list + 1, b + 1);
        }
    }
    udl->addWidget(new QLabel(QStringLiteral("kPa"), PanelTopLoads), 1, 11);
    udl->addWidget(new QLabel(QStringLiteral("kPa"), PanelTopLoads), 2, 11);
    auto* note = new QLabel(QStringLiteral("Right click over edit box to enter RLL or WL variable "), PanelTopLoads);
    note->setStyleSheet(QStringLiteral("color: red"));
    udl->addWidget(note, 3, 0, 1, 12);
    PageControlLoadsGrid = new QTabWidget(PanelLoadGrid);
    PageControlLoadsGrid->setObjectName(QStringLiteral("PageControlLoadsGrid"));
    FrameVeroziZadiGridEditorX = new TFrameVeroziZadiGridEditor(PageControlLoadsGrid);
    FrameVeroziZadiGridEditorX->setObjectName(QStringLiteral("FrameVeroziZadiGridEditorX"));
    FrameVeroziZadiGridEditorY = new TFrameVeroziZadiGridEditor(PageControlLoadsGrid);
    FrameVeroziZadiGridEditorY->setObjectName(QStringLiteral("FrameVeroziZadiGridEditorY"));
    PageControlLoadsGrid->addTab(FrameVeroziZadiGridEditorX, QStringLiteral("Gravity/&Vertical Loads"));
    PageControlLoadsGrid->addTab(FrameVeroziZadiGridEditorY, QStringLiteral("Lateral/&Horizontal Loads"));
    // Connected after the tabs are added, because adding the first tab already changes the current
    // page and would emit onAxisChange during construction. Page 0 is the X axis, so the tab order
    // must stay as it is.
    connect(PageControlLoadsGrid, &QTabWidget::currentChanged, this, [this](int page) {
        p_XAxis = page == 0;
        emit onAxisChange(this);
    });
    // Both grids lead to the same handlers, since load combinations and reaction factors are
    // edited for the member and not for one axis.
    for (TFrameVeroziZadiGridEditor* grid : {FrameVeroziZadiGridEditorX, FrameVeroziZadiGridEditorY}) {
        connect(grid->btnLoadCombination, &QPushButton::clicked, this, [this] { LoadCombinationClick(); });
        connect(grid->btnReactionsLoadFactors, &QPushButton::clicked, this, [this] { ReactionsLoadFactorsClick(); });
        connect(grid, &TFrameVeroziZadiGridEditor::onCalculate, this, [this] { calculate(); });
    }
    auto* gridLayout = new QVBoxLayout(PanelLoadGrid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->addWidget(PanelTopLoads);
    gridLayout->addWidget(PageControlLoadsGrid, 1);

    PanelLoadButtons = new QWidget(VEROZIZadiPanel);
    PanelLoadButtons->setObjectName(QStringLiteral("PanelLoadButtons"));
    auto* loadButtons = new QHBoxLayout(PanelLoadButtons);
    auto* buttonColumn = new QVBoxLayout;
    const auto button = [&](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, PanelLoadButtons);
        b->setObjectName(QString::fromLatin1(name));
        buttonColumn->addWidget(b);
        return b;
    };
    SetLoadsXAxisBtn = button("SetLoadsXAxisBtn", QStringLiteral("Gravity/Vertical Loads"));
    SetLoadsYAxisBtn = button("SetLoadsYAxisBtn", QStringLiteral("Lateral/Horizontal Loads"));
    LoadCombBtn2 = button("LoadCombBtn2", QStringLiteral("Load Combination Data"));
    SetNotchInformationBtn = button("SetNotchInformationBtn", QStringLiteral("Birdsmouth Notch Information"));
    SetAlternativeDeflectionProfilesBtn =
        button("SetAlternativeDeflectionProfilesBtn", QStringLiteral("Set Alternative Deflection Profiles"));
    ImportMultiFrameLoadsBtn = button("ImportMultiFrameLoadsBtn", QStringLiteral("Import Loads From Multiframe"));
    ImportMultiFrameActionsBtn = button("ImportMultiFrameActionsBtn", QStringLiteral("Import Actions From Multiframe"));
    // nothing is attached to the two import buttons: they stay hidden
    ImportMultiFrameLoadsBtn->hide();
    ImportMultiFrameActionsBtn->hide();
    buttonColumn->addStretch();
    // The pointers are tested before they are dereferenced, and a missing gravity load object is
    // made on the way into the dialog. Nothing is recalculated unless the dialog returns true.
    connect(SetLoadsXAxisBtn, &QPushButton::clicked, this, [this] {
        if (p_KelvraCompCalcData && p_KelvracompData && p_SystemData
            && SiblingDialogServices::current().ShowKelvraCompDlddlg(
                m_host, dynamicLoadData(p_KelvraCompCalcData->GetGravityDynamicLoadData_()), *p_KelvracompData,
                *p_SystemData, p_ShowLumora))
            calculate();
    });
    // Works like the gravity button but on the lateral load data, and passes false where the
    // gravity call passes p_ShowLumora.
    connect(SetLoadsYAxisBtn, &QPushButton::clicked, this, [this] {
        if (p_KelvraCompCalcData && p_KelvracompData && p_SystemData
            && SiblingDialogServices::current().ShowKelvraCompDlddlg(
                m_host, dynamicLoadData(p_KelvraCompCalcData->GetLateralDynamicLoadData_()), *p_KelvracompData,
                *p_SystemData, false))
            calculate();
    });
    connect(LoadCombBtn2, &QPushButton::clicked, this, [this] { LoadCombinationClick(); });
    connect(SetNotchInformationBtn, &QPushButton::clicked, this, [this] {
        if (p_KelvracompData)
            SiblingDialogServices::current().ShowBirdsmouthNotchDlg(m_host, *p_KelvracompData, p_DataBaseSystemPath);
    });
    connect(SetAlternativeDeflectionProfilesBtn, &QPushButton::clicked, this, [this] {
        if (p_KelvracompData && p_KelvraSystemData)
            SiblingDialogServices::current().ShowSelectAlternativeDeflectionProfileDlg(
                m_host, p_DataBaseSystemPath, *p_KelvracompData, *p_KelvraSystemData);
    });

    LumoraLoadPanel = new QScrollArea(PanelLoadButtons);
    LumoraLoadPanel->setObjectName(QStringLiteral("LumoraLoadPanel"));
    auto* lumora = new QWidget;
    auto* vars = new QGridLayout(lumora);
    vars->addWidget(new QLabel(QStringLiteral("Load Variables"), lumora), 0, 0, 1, 4);
    int c = 0;
    for (const char* head : {"Variable", "Label", "Units", "Value"})
        vars->addWidget(new QLabel(QString::fromLatin1(head), lumora), 1, c++);
    // row is the one-based index of the member's load variable array, i the zero-based index of
    // the widgets. Layout rows 0 and 1 hold the title and the column heads, so variable 1 lands in
    // layout row 2 and variable 8 in row 9, just above the wind coefficients in row 10.
    for (int i = 0; i < 8; ++i) {
        const int row = i + 1;
        LoadVarList[i] = new QComboBox(lumora);
        LoadVarList[i]->setObjectName(indexed("LoadVarList", row));
        LoadLabelEdit[i] = new QLineEdit(lumora);
        LoadLabelEdit[i]->setObjectName(indexed("LoadLabelEdit", row));
        LoadUnitsEdit[i] = new QComboBox(lumora);
        // The third name is spelt with a small u, unlike its neighbours; a lookup by object name
        // has to use exactly this spelling.
        LoadUnitsEdit[i]->setObjectName(row == 3 ? QStringLiteral("LoadunitsEdit3") : indexed("LoadUnitsEdit", row));
        LoadValueEdit[i] = new TKXNumEdit(lumora);
        LoadValueEdit[i]->setObjectName(indexed("LoadValueEdit", row));
        LoadValueEdit[i]->setFormat(KXNum_Real);
        LoadValueEdit[i]->setDecimalPlaces(-1);
        LoadValueEdit[i]->setCheckOnExit(true);
        vars->addWidget(LoadVarList[i], row + 1, 0);
        vars->addWidget(LoadLabelEdit[i], row + 1, 1);
        vars->addWidget(LoadUnitsEdit[i], row + 1, 2);
        vars->addWidget(LoadValueEdit[i], row + 1, 3);
        // activated is emitted for a choice made by the user and not for setCurrentIndex, so
        // SetLoadVariableList can refill the boxes without storing anything.
        connect(LoadVarList[i], &QComboBox::activated, this, [this, row](int) { LoadVarListClick(row); });
        // The label is stored without a recalculation, unlike the units and the value below.
        connect(LoadLabelEdit[i], &QLineEdit::editingFinished, this, [this, row, i] {
            if (p_KelvracompData && p_KelvracompData->GetLoadVariableArrayDescription(row) != LoadLabelEdit[i]->text())
                p_KelvracompData->PutLoadVariableArrayDescription(row, LoadLabelEdit[i]->text());
        });
        // The list index is cast straight to TLoadUnits, so loadUnitNames() must list the names in
        // the order of that enum. The comparison is needed because activated also comes when the
        // user picks the entry that is already current.
        connect(LoadUnitsEdit[i], &QComboBox::activated, this, [this, row, i](int index) {
            if (!p_KelvracompData || index < 0)
                return;
            if (loadUnitNames().value(p_KelvracompData->GetLoadVariableArrayUnits(row)) != LoadUnitsEdit[i]->currentText()) {
                p_KelvracompData->PutLoadVariableArrayUnits(row, static_cast<TLoadUnits>(index));
                calculate();
            }
        });
        // An edit can finish without a change, for instance with Enter; the comparison then avoids
        // a needless recalculation.
        connect(LoadValueEdit[i], &QLineEdit::editingFinished, this, [this, row, i] {
            if (p_KelvracompData && p_KelvracompData->GetLoadVariableArrayvalue(row) != LoadValueEdit[i]->Value()) {
                p_KelvracompData->PutLoadVariableArrayvalue(row, LoadValueEdit[i]->Value());
                calculate();
            }
        });
    }
    vars->addWidget(new QLabel(QStringLiteral(" Wind Pressure \nCo-Efficients"), lumora), 10, 0);
    for (int k = 0; k < 4; ++k) {
        vars->addWidget(new QLabel(indexed("CPT", k + 1), lumora), 10, k + 1);
        CPTNonCycEdit[k] = new TKXNumEdit(lumora);
        CPTNonCycEdit[k]->setObjectName(indexed("CPT", k + 1, "NonCycEdit"));
        CPTCycEdit[k] = new TKXNumEdit(lumora);
        CPTCycEdit[k]->setObjectName(indexed("CPT", k + 1, "CycEdit"));
        for (TKXNumEdit* e : {CPTNonCycEdit[k], CPTCycEdit[k]}) {
            e->setFormat(KXNum_Real);
            e->setDecimalPlaces(2);
        }
        vars->addWidget(CPTNonCycEdit[k], 11, k + 1);
        vars->addWidget(CPTCycEdit[k], 12, k + 1);
        // The member has a separate setter for each coefficient, so k selects it: k = 1 stores
        // through PutCPT2NonCyc, and k = 3 takes the default branch to PutCPT4NonCyc. The value is
        // stored and the results recalculated whether or not it differs from the old one.
        connect(CPTNonCycEdit[k], &QLineEdit::editingFinished, this, [this, k] {
            if (!p_KelvracompData)
                return;
            const double v = CPTNonCycEdit[k]->Value();
            switch (k) {
            case 0: p_KelvracompData->PutCPT1NonCyc(v); break;
            case 1: p_KelvracompData->PutCPT2NonCyc(v); break;
            case 2: p_KelvracompData->PutCPT3NonCyc(v); break;
            default: p_KelvracompData->PutCPT4NonCyc(v); break;
            }
            calculate();
        });
        // Same mapping as above for the cyclonic row: k = 0 is CPT1 and k = 3 falls to the default
        // branch for CPT4.
        connect(CPTCycEdit[k], &QLineEdit::editingFinished, this, [this, k] {
            if (!p_KelvracompData)
                return;
            const double v = CPTCycEdit[k]->Value();
            switch (k) {
            case 0: p_KelvracompData->PutCPT1Cyc(v); break;
            case 1: p_KelvracompData->PutCPT2Cyc(v); break;
            case 2: p_KelvracompData->PutCPT3Cyc(v); break;
            default: p_KelvracompData->PutCPT4Cyc(v); break;
            }
            calculate();
        });
    }
    vars->addWidget(new QLabel(QStringLiteral("non-cyclonic"), lumora), 11, 0);
    vars->addWidget(new QLabel(QStringLiteral("cyclonic"), lumora), 12, 0);
    LumoraLoadPanel->setWidget(lumora);
    LumoraLoadPanel->setWidgetResizable(true);
    loadButtons->addLayout(buttonColumn);
    loadButtons->addWidget(LumoraLoadPanel, 1);

    auto* panel = new QVBoxLayout(VEROZIZadiPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addLayout(top);
    panel->addWidget(PanelLoadGrid, 1);
    panel->addWidget(PanelLoadButtons, 1);

    // The actions carry no box of their own. They write to the box noted in m_boxCode, so the menu
    // must be opened through UDLMouseDown, which sets it first.
    LoadCalculateMenu = new QMenu(this);
    LoadCalculateMenu->setObjectName(QStringLiteral("LoadCalculateMenu"));
    QAction* rll = LoadCalculateMenu->addAction(QStringLiteral("Place Roof Live Load Variable"));
    rll->setToolTip(QStringLiteral("Calculates the roof live load based on the current span and spacing."));
    connect(rll, &QAction::triggered, this, [this] { CalculateRoofLiveLoad1Click(); });
    QAction* wind = LoadCalculateMenu->addAction(QStringLiteral("Place Wind Variable"));
    connect(wind, &QAction::triggered, this, [this] { PlaceWindVariable1Click(); });

    // Both panels share one layout; DoShow hides one of them, and the other then takes the whole
    // frame.
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(FrameLoadPanel);
    main->addWidget(VEROZIZadiPanel);
}

// The frame uses the host for its own dialogs and the grids for theirs, so it has to be set here
// and not on one of the three alone.
void TFrameVeroziZadiEditor::setHost(const LegacyDialogs::DialogHost& Host)
{
    m_host = Host;
    FrameVeroziZadiGridEditorX->setHost(Host);
    FrameVeroziZadiGridEditorY->setHost(Host);
}

void TFrameVeroziZadiEditor::setKelvraSystemData(TKelvraSystemData* Value)
{
    p_KelvraSystemData = Value;
    FrameVeroziZadiGridEditorX->setKelvraSystemData(Value);
    FrameVeroziZadiGridEditorY->setKelvraSystemData(Value);
}

// Only moves the pointers. The widgets go on showing the former member until DoShow is called.
void TFrameVeroziZadiEditor::setKelvracompData(TKelvracompData* Value)
{
    p_KelvracompData = Value;
    FrameVeroziZadiGridEditorX->setKelvracompData(Value);
    FrameVeroziZadiGridEditorY->setKelvracompData(Value);
}

void TFrameVeroziZadiEditor::setSystemData(TSystemData* Value)
{
    p_SystemData = Value;
    FrameVeroziZadiGridEditorX->setSystemData(Value);
    FrameVeroziZadiGridEditorY->setSystemData(Value);
    // The UDL list boxes appear only with system data whose setting asks for them; a null pointer
    // hides them.
    PanelTopLoads->setVisible(Value && Value->SysData.ShowUDLListEditor);
}

void TFrameVeroziZadiEditor::setVeroziZadiModel(VeroziZadiModelClass* Value)
{
    p_VeroziZadiModel = Value;
    FrameVeroziZadiGridEditorX->setVeroziZadiModel(Value);
    FrameVeroziZadiGridEditorY->setVeroziZadiModel(Value);
}

void TFrameVeroziZadiEditor::SetShowReactionsLF(bool Value)
{
    p_showReactionsLF = Value;
    FrameVeroziZadiGridEditorX->SetShowReactionsLF(Value);
    FrameVeroziZadiGridEditorY->SetShowReactionsLF(Value);
}

// Turning to the other page runs the currentChanged handler, which emits onAxisChange just as a
// click on the tab does. Asking for the page already shown emits nothing.
void TFrameVeroziZadiEditor::SetXAxis(bool Value)
{
    p_XAxis = Value;
    PageControlLoadsGrid->setCurrentIndex(Value ? 0 : 1);
}

// These controls lie inside PanelLoadButtons, so making them visible here shows them only while
// that panel is shown too.
void TFrameVeroziZadiEditor::showLumoraControls()
{
    SetNotchInformationBtn->setVisible(p_ShowLumora);
    SetAlternativeDeflectionProfilesBtn->setVisible(p_ShowLumora);
    LumoraLoadPanel->setVisible(p_ShowLumora);
}

// Without a member it returns at once and leaves the widgets as they are. The functions it calls
// rely on this test and use p_KelvracompData without one of their own.
void TFrameVeroziZadiEditor::DoShow()
{
    if (!p_KelvracompData)
        return;
    const bool frame = p_KelvracompData->GetImportFrame();
    FrameLoadPanel->setVisible(frame);
    VEROZIZadiPanel->setVisible(!frame);
    showLumoraControls();
    if (p_ShowLumora)
        SetLumoraLoadData();
    if (frame)
        SetFrameLoadData();
    else
        SetVEROZIZadiData();
}

// List counts from one, the widget array from zero: List 2 reads UDLBox[1].
UDLBoxes TFrameVeroziZadiEditor::boxTexts(int List) const
{
    UDLBoxes texts;
    for (int b = 0; b < 10; ++b)
        texts[b] = UDLBox[List - 1][b]->text();
    return texts;
}

// setText does not emit editingFinished, so showing texts never leads back into UDLExit.
void TFrameVeroziZadiEditor::showBoxes(int List, const UDLBoxes& Texts)
{
    for (int b = 0; b < 10; ++b)
        UDLBox[List - 1][b]->setText(Texts[b]);
}

// Needs a member; the callers have tested for it.
void TFrameVeroziZadiEditor::SetLCHeadingLabelsShown()
{
    UDLBoxes labels;
    SetLCHeadingLabels(*p_KelvracompData, labels);
    for (int b = 0; b < 10; ++b)
        LCLabel[b]->setText(labels[b]);
}

void TFrameVeroziZadiEditor::SetVEROZIZadiData()
{
    // Marks the changes to the check boxes and radio buttons below as made by code, so that
    // handlers testing the flag do not take them for user input.
    m_setting = true;
    // The member's flag decides between two ways of entering loads: true shows the buttons that
    // open the load dialogs, false shows the UDL lists and the grids. The two panels are never
    // both switched on here.
    const bool dld = p_KelvracompData->GetUseKelvraDLDLoadStructure();
    LoadDisplayEdit->setChecked(dld);
    PanelLoadButtons->setVisible(dld);
    PanelLoadGrid->setVisible(!dld);
    AnalyiseLoadsEdit->setChecked(p_KelvracompData->GetAnalyseLoadsOnly());
    // The default handed to GetDesignInLimitState comes from the system data, or is limit state
    // when there is none.
    const bool defaultLS = p_SystemData ? p_SystemData->GetDefaultDesignLimitState() : true;
    DesignMethod[p_KelvracompData->GetDesignInLimitState(defaultLS) ? 0 : 1]->setChecked(true);
    m_setting = false;
    UDLBoxes list1;
    UDLBoxes list2;
    BreakUDLString(p_KelvracompData->GetDefaultUdl1(), list1);
    BreakUDLString(p_KelvracompData->GetDefaultUdl2(), list2);
    showBoxes(1, list1);
    showBoxes(2, list2);
    SetLCHeadingLabelsShown();
    // Kept in a field because the load headings, notch and deflection profile dialogs are given it
    // later. It is empty without system data.
    p_DataBaseSystemPath = p_KelvraSystemData
                               ? p_KelvraSystemData->GetDataBaseSystemPath(QCoreApplication::applicationDirPath()
                                                                           + QLatin1Char('/'))
                               : QString();
    bool err = false;
    // The stored strings are split into boxes and joined again, so the grids get the same joined
    // form that UDLExit hands them after an edit. Copies are used because CombineUDLString works
    // on the array it is given.
    UDLBoxes combine1 = list1;
    UDLBoxes combine2 = list2;
    const QString combined1 = CombineUDLString(combine1, err, false);
    const QString combined2 = CombineUDLString(combine2, err, false);
    FrameVeroziZadiGridEditorX->setAxisType(LA_Xaxis_);
    FrameVeroziZadiGridEditorY->setAxisType(LA_Yaxis_);
    // Axis and strings are handed over before DoShow, so they are in place when each grid shows
    // itself.
    for (TFrameVeroziZadiGridEditor* grid : {FrameVeroziZadiGridEditorX, FrameVeroziZadiGridEditorY}) {
        grid->setCombinedUDLString1(combined1);
        grid->setCombinedUDLString2(combined2);
        grid->DoShow();
    }
}

void TFrameVeroziZadiEditor::SetFrameLoadData()
{
    const bool defaultLS = p_SystemData ? p_SystemData->GetDefaultDesignLimitState() : true;
    // Clearing, adding and ticking items below would otherwise run FrameLoadsOnFileListClick and
    // store an unfinished list for the load case still checked.
    m_setting = true;
    DesignMethod2[p_KelvracompData->GetDesignInLimitState(defaultLS) ? 0 : 1]->setChecked(true);
    SetFrameLCCaptions();
    FrameLoadsOnFileList->clear();
    for (const QString& load : p_KelvracompData->GetFrameLoadsList()) {
        auto* item = new QListWidgetItem(load, FrameLoadsOnFileList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // An item gets a check box only once a check state has been set, so the unchecked state is
        // set explicitly.
        item->setCheckState(Qt::Unchecked);
    }
    FrameLCLabel[0]->setChecked(true);
    m_setting = false;
    // setChecked does not emit clicked, so the handler is called by hand to tick the loads of case
    // 1. It comes after the list is filled because it ticks existing items, and it sets and clears
    // m_setting itself.
    FrameLCLabel1Click();
}

// The captions are built from the member's data, so they have to be refreshed after a change to
// the loads or the headings of a case.
void TFrameVeroziZadiEditor::SetFrameLCCaptions()
{
    for (int i = 0; i < 8; ++i)
        FrameLCLabel[i]->setText(frameLCCaption(*p_KelvracompData, i + 1));
}

// Shows the loads of the checked case. The styles are reset first, so only the checked button ends
// up highlighted; with no button checked it stops there and leaves the list alone.
void TFrameVeroziZadiEditor::FrameLCLabel1Click()
{
    int checked = 0;
    for (int i = 0; i < 8; ++i) {
        FrameLCLabel[i]->setStyleSheet(QString());
        if (!checked && FrameLCLabel[i]->isChecked())
            checked = i + 1;
    }
    if (!checked)
        return;
    FrameLCLabel[checked - 1]->setStyleSheet(QStringLiteral("color: blue; font-weight: bold"));
    CurrentLoadLabel->setText(QStringLiteral("Click onto the loads that consist of the ")
                              + p_KelvracompData->GetUserDefinedLoadCombHeading(checked, false));
    // Unticking the old case's loads emits itemChanged. Without the flag the emptied list would be
    // saved for the new case before its own loads are read.
    m_setting = true;
    for (int i = 0; i < FrameLoadsOnFileList->count(); ++i)
        FrameLoadsOnFileList->item(i)->setCheckState(Qt::Unchecked);
    // Loads are matched by their text. A load of the case that is not in the list is passed over,
    // and where two items have the same text only the first is ticked.
    for (const QString& load : frameLoadsOf(*p_KelvracompData, checked)) {
        for (int i = 0; i < FrameLoadsOnFileList->count(); ++i) {
            if (FrameLoadsOnFileList->item(i)->text() == load) {
                FrameLoadsOnFileList->item(i)->setCheckState(Qt::Checked);
                break;
            }
        }
    }
    m_setting = false;
}

// Rewrites the whole selection of the checked case from the ticks, in list order, and not just the
// item that changed. With case 3 checked and items 1 and 4 ticked, exactly those two texts are
// stored for case 3.
void TFrameVeroziZadiEditor::FrameLoadsOnFileListClick()
{
    int checked = 0;
    for (int i = 0; i < 8 && !checked; ++i) {
        if (FrameLCLabel[i]->isChecked())
            checked = i + 1;
    }
    if (checked) {
        QStringList ticked;
        for (int i = 0; i < FrameLoadsOnFileList->count(); ++i) {
            if (FrameLoadsOnFileList->item(i)->checkState() == Qt::Checked)
                ticked << FrameLoadsOnFileList->item(i)->text();
        }
        p_KelvracompData->PutFrameLoads(checked, frameLoadsText(ticked));
    }
    SetFrameLCCaptions();
    calculate();
}

// Commits one UDL list. The ten boxes are joined into one string, compared with the stored one
// and, if different, written to the member and both grids before the recalculation.
void TFrameVeroziZadiEditor::UDLExit(int List)
{
    if (!p_KelvracompData)
        return;
    UDLBoxes boxes = boxTexts(List);
    bool err = false;
    const QString s = CombineUDLString(boxes, err, true);
    const QString stored = List == 1 ? p_KelvracompData->GetDefaultUdl1() : p_KelvracompData->GetDefaultUdl2();
    // On an error the boxes go back to the stored texts, and neither the member nor the grids
    // change.
    if (err) {
        UDLBoxes back;
        BreakUDLString(stored, back);
        showBoxes(List, back);
        return;
    }
    // The array is shown again because CombineUDLString may have altered the texts it was given.
    showBoxes(List, boxes);
    if (s == stored)
        return;
    if (List == 1)
        p_KelvracompData->PutDefaultUdl1(s);
    else
        p_KelvracompData->PutDefaultUdl2(s);
    // The grids hold their own copies of the combined strings, so both are updated before
    // calculate() runs.
    for (TFrameVeroziZadiGridEditor* grid : {FrameVeroziZadiGridEditorX, FrameVeroziZadiGridEditorY}) {
        if (List == 1)
            grid->setCombinedUDLString1(s);
        else
            grid->setCombinedUDLString2(s);
    }
    calculate();
}

void TFrameVeroziZadiEditor::UDLMouseDown(int List, int Box)
{
    // The code has to be noted before the menu opens, because both menu actions read it.
    m_boxCode = udlBoxCode(List, Box);
    // Moving the focus ends an edit in another box, so that its text passes through UDLExit before
    // the menu opens.
    UDLBox[List - 1][Box - 1]->setFocus();
    // popup returns at once, and the chosen action runs later from the event loop. A frame that is
    // not visible only notes the box and opens no menu.
    if (!QCoreApplication::closingDown() && isVisible())
        LoadCalculateMenu->popup(QCursor::pos());
}

// Both lists are read because m_boxCode may name a box in either of them. placeUDLVariable changes
// the arrays, and the boxes are rewritten only when it returns true; the design is marked changed
// and recalculated in either case.
void TFrameVeroziZadiEditor::CalculateRoofLiveLoad1Click()
{
    UDLBoxes list1 = boxTexts(1);
    UDLBoxes list2 = boxTexts(2);
    if (placeUDLVariable(m_boxCode, QStringLiteral("RLL"), list1, list2, m_host.application, m_host.screen)) {
        showBoxes(1, list1);
        showBoxes(2, list2);
    }
    p_KelvracompData->PutDesignInfoChanged(true);
    calculate();
}

// The same steps as for the roof live load, with WIND as the variable.
void TFrameVeroziZadiEditor::PlaceWindVariable1Click()
{
    UDLBoxes list1 = boxTexts(1);
    UDLBoxes list2 = boxTexts(2);
    if (placeUDLVariable(m_boxCode, QStringLiteral("WIND"), list1, list2, m_host.application, m_host.screen)) {
        showBoxes(1, list1);
        showBoxes(2, list2);
    }
    p_KelvracompData->PutDesignInfoChanged(true);
    calculate();
}

// Serves the radio groups of both panels, which stand for the same setting of the member.
void TFrameVeroziZadiEditor::designMethodClick(bool LimitState)
{
    if (m_setting || !p_KelvracompData)
        return;
    p_KelvracompData->PutDesignInLimitState(LimitState);
    calculate();
}

void TFrameVeroziZadiEditor::LoadDisplayEditClick()
{
    if (newkelvrawerr::KELVRAMessageDlg(QStringLiteral("Changing the load entry option will delete all of the current "
                                                       "loads.  Do you wish to proceed?"),
                                        mtWarning, mbYes | mbNo, 0, m_host.application, m_host.screen)
        == mrNo) {
        // The check box has already switched when the click arrives, so answering No means
        // switching it back, marked as a change by code. Member and panels have not been touched
        // at this point.
        m_setting = true;
        LoadDisplayEdit->setChecked(!LoadDisplayEdit->isChecked());
        m_setting = false;
        return;
    }
    // The member's flag is inverted and not copied from the check box. This relies on the two
    // agreeing before the click, which SetVEROZIZadiData sees to when it fills the panel.
    p_KelvracompData->PutUseKelvraDLDLoadStructure(!p_KelvracompData->GetUseKelvraDLDLoadStructure());
    PanelLoadButtons->setVisible(LoadDisplayEdit->isChecked());
    PanelLoadGrid->setVisible(!LoadDisplayEdit->isChecked());
    showLumoraControls();
    if (p_ShowLumora)
        SetLumoraLoadData();
}

// Refreshes the notch button, the eight variable rows and the wind coefficients from the member.
// The button is enabled only when the rule accepts the current pitch and X axis length, so it must
// be called again after those change.
void TFrameVeroziZadiEditor::SetLumoraLoadData()
{
    SetNotchInformationBtn->setEnabled(
        notchAvailable(p_KelvracompData->GetPitch(), p_KelvracompData->GetBM_lengthXAxis()));
    for (int row = 1; row <= 8; ++row)
        SetLoadVariableList(row);
    // The getters are put in the order of the editors, so index 2 holds CPT3 in both arrays.
    const double nonCyc[4] = {p_KelvracompData->GetCPT1NonCyc(), p_KelvracompData->GetCPT2NonCyc(),
                              p_KelvracompData->GetCPT3NonCyc(), p_KelvracompData->GetCPT4NonCyc()};
    const double cyc[4] = {p_KelvracompData->GetCPT1Cyc(), p_KelvracompData->GetCPT2Cyc(),
                           p_KelvracompData->GetCPT3Cyc(), p_KelvracompData->GetCPT4Cyc()};
    for (int k = 0; k < 4; ++k) {
        CPTNonCycEdit[k]->setValue(nonCyc[k]);
        CPTCycEdit[k]->setValue(cyc[k]);
    }
}

void TFrameVeroziZadiEditor::SetLoadVariableList(int Row)
{
    const int i = Row - 1;
    LoadVarList[i]->setEnabled(true);
    // Cleared before the names are added, since the function runs on each refresh and would
    // otherwise repeat the entries.
    LoadVarList[i]->clear();
    LoadVarList[i]->addItems(loadVariableNames());
    LoadUnitsEdit[i]->clear();
    LoadUnitsEdit[i]->addItems(loadUnitNames());
    const Variables code = p_KelvracompData->GetLoadVariableArrayCode(Row);
    const bool used = loadVariableInUse(code);
    if (used) {
        // The table is indexed only for a code in use. findText gives -1 for a name not in the
        // list, which leaves the box without a selection.
        LoadVarList[i]->setCurrentIndex(LoadVarList[i]->findText(LoadVariableTable[code].Name.toQString()));
        LoadLabelEdit[i]->setText(p_KelvracompData->GetLoadVariableArrayDescription(Row));
        // The stored unit serves directly as the list index, the reverse of the cast made when the
        // user picks a unit.
        LoadUnitsEdit[i]->setCurrentIndex(p_KelvracompData->GetLoadVariableArrayUnits(Row));
        LoadValueEdit[i]->setValue(p_KelvracompData->GetLoadVariableArrayvalue(Row));
    } else {
        LoadVarList[i]->setCurrentIndex(-1);
        LoadUnitsEdit[i]->setCurrentIndex(-1);
        LoadLabelEdit[i]->clear();
        LoadValueEdit[i]->setValue(0);
    }
    // Label, units and value can be edited only on a row that has a variable; the variable list
    // stays enabled so that one can be chosen.
    LoadLabelEdit[i]->setEnabled(used);
    LoadUnitsEdit[i]->setEnabled(used);
    LoadValueEdit[i]->setEnabled(used);
}

void TFrameVeroziZadiEditor::LoadVarListClick(int Row)
{
    const int i = Row - 1;
    // At most the first ten characters of the entry are passed on: a 12-character entry loses its
    // last two, a shorter one goes whole. The result decides whether the row counts as holding a
    // variable.
    const bool used = CheckLoadVarInUse(*p_KelvracompData, LoadVarList[i]->currentText().left(10), Row,
                                        m_host.application, m_host.screen);
    // A refused or empty choice blanks the row in the same way as SetLoadVariableList does for an
    // unused one. An accepted choice leaves the other fields as shown and just enables them.
    if (!used) {
        LoadVarList[i]->setCurrentIndex(-1);
        LoadUnitsEdit[i]->setCurrentIndex(-1);
        LoadLabelEdit[i]->clear();
        LoadValueEdit[i]->setValue(0);
    }
    LoadLabelEdit[i]->setEnabled(used);
    LoadUnitsEdit[i]->setEnabled(used);
    LoadValueEdit[i]->setEnabled(used);
}

// Reached from the frame panel, the load buttons and both grids. Without a member, or when the
// dialog returns false, nothing is refreshed or recalculated.
void TFrameVeroziZadiEditor::LoadCombinationClick()
{
    if (!p_KelvracompData || !ShowLoadHeadingsDlg(*p_KelvracompData, m_host, true, true, p_DataBaseSystemPath))
        return;
    calculate();
    SetLCHeadingLabelsShown();
    // The dialog may have changed headings that the frame panel shows, so its captions and the
    // text above the list are rebuilt, though only while that panel is on screen.
    if (FrameLoadPanel->isVisible()) {
        SetFrameLCCaptions();
        FrameLCLabel1Click();
    }
}

// Opens the same dialog with false as its fourth argument. Its button sits on the grids, outside
// the frame panel, so only the labels above the UDL boxes are refreshed.
void TFrameVeroziZadiEditor::ReactionsLoadFactorsClick()
{
    if (!p_KelvracompData || !ShowLoadHeadingsDlg(*p_KelvracompData, m_host, true, false, p_DataBaseSystemPath))
        return;
    calculate();
    SetLCHeadingLabelsShown();
}

} // namespace KelvracompInputDialogs
