#pragma once

#include "legacy/KelvracompInputDialogs/KelvraSetLoads.h"
#include "legacy/common/LegacyDialogHost.h"

#include <QWidget>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class TKelvraCompCalcData;
class TKelvraSystemData;
class TKelvracompData;
class TKXNumEdit;
class TSystemData;
class VeroziZadiModelClass;

namespace KelvracompInputDialogs {

class TFrameVeroziZadiGridEditor;

// The whole load input of one member: the default UDL lists under their
// load-combination headings, the load tables of both axes, the design
// method, the load-entry switch, wind, the frame load cases of a member
// taken from a frame analysis and, with showLumora, the named load
// variables. Every change goes into the member at once.
class TFrameVeroziZadiEditor : public QWidget
{
    Q_OBJECT

public:
    explicit TFrameVeroziZadiEditor(QWidget* parent = nullptr);

    void setKelvraSystemData(TKelvraSystemData* Value);
    void setKelvracompData(TKelvracompData* Value);
    void setSystemData(TSystemData* Value);
    void setKelvraCompCalcData(TKelvraCompCalcData* Value) { p_KelvraCompCalcData = Value; }
    void setVeroziZadiModel(VeroziZadiModelClass* Value);
    void setShowLumora(bool Value) { p_ShowLumora = Value; }
    void SetShowReactionsLF(bool Value);
    void SetXAxis(bool Value);
    bool xAxis() const { return p_XAxis; }
    void setHost(const LegacyDialogs::DialogHost& Host);
    QString dataBaseSystemPath() const { return p_DataBaseSystemPath; }

    void DoShow();
    void SetVEROZIZadiData();
    void SetFrameLoadData();
    void SetFrameLCCaptions();
    void SetLumoraLoadData();

    // Event handlers a test or a host may run.
    void UDLExit(int List);
    void UDLMouseDown(int List, int Box);   // a right-click on a UDL box
    void CalculateRoofLiveLoad1Click();
    void PlaceWindVariable1Click();
    void LoadDisplayEditClick();
    void FrameLCLabel1Click();
    void FrameLoadsOnFileListClick();
    void LoadVarListClick(int Row);
    void LoadCombinationClick();
    void ReactionsLoadFactorsClick();

    TFrameVeroziZadiGridEditor* FrameVeroziZadiGridEditorX = nullptr;
    TFrameVeroziZadiGridEditor* FrameVeroziZadiGridEditorY = nullptr;

signals:
    void onCalculate(QObject* Sender);
    void onAxisChange(QObject* Sender);

private:
    void calculate() { emit onCalculate(this); }
    UDLBoxes boxTexts(int List) const;
    void showBoxes(int List, const UDLBoxes& Texts);
    void SetLCHeadingLabelsShown();
    void SetLoadVariableList(int Row);
    void showLumoraControls();
    void designMethodClick(bool LimitState);

    TKelvraSystemData* p_KelvraSystemData = nullptr;
    TKelvracompData* p_KelvracompData = nullptr;
    TSystemData* p_SystemData = nullptr;
    TKelvraCompCalcData* p_KelvraCompCalcData = nullptr;
    VeroziZadiModelClass* p_VeroziZadiModel = nullptr;
    bool p_XAxis = true;
    bool p_ShowLumora = false;
    bool p_showReactionsLF = false;
    QString p_DataBaseSystemPath;
    LegacyDialogs::DialogHost m_host;
    int m_boxCode = 0;
    bool m_setting = false;

    QWidget* FrameLoadPanel = nullptr;
    QLabel* CurrentLoadLabel = nullptr;
    QListWidget* FrameLoadsOnFileList = nullptr;
    std::array<QRadioButton*, 8> FrameLCLabel{};
    QPushButton* btnFrameLoadCombinationData = nullptr;
    QGroupBox* DesignMethodSelect2 = nullptr;
    std::array<QRadioButton*, 2> DesignMethod2{};

    QWidget* VEROZIZadiPanel = nullptr;
    QPushButton* WindSpeedBtn = nullptr;
    QCheckBox* LoadDisplayEdit = nullptr;
    QCheckBox* AnalyiseLoadsEdit = nullptr;
    QGroupBox* DesignMethodSelect = nullptr;
    std::array<QRadioButton*, 2> DesignMethod{};
    QWidget* PanelLoadGrid = nullptr;
    QWidget* PanelTopLoads = nullptr;
    std::array<QLabel*, 10> LCLabel{};
    std::array<std::array<QLineEdit*, 10>, 2> UDLBox{};
    QTabWidget* PageControlLoadsGrid = nullptr;

    QWidget* PanelLoadButtons = nullptr;
    QPushButton* SetLoadsXAxisBtn = nullptr;
    QPushButton* SetLoadsYAxisBtn = nullptr;
    QPushButton* LoadCombBtn2 = nullptr;
    QPushButton* SetNotchInformationBtn = nullptr;
    QPushButton* SetAlternativeDeflectionProfilesBtn = nullptr;
    QPushButton* ImportMultiFrameLoadsBtn = nullptr;
    QPushButton* ImportMultiFrameActionsBtn = nullptr;
    QScrollArea* LumoraLoadPanel = nullptr;
    std::array<QComboBox*, 8> LoadVarList{};
    std::array<QLineEdit*, 8> LoadLabelEdit{};
    std::array<QComboBox*, 8> LoadUnitsEdit{};
    std::array<TKXNumEdit*, 8> LoadValueEdit{};
    std::array<TKXNumEdit*, 4> CPTNonCycEdit{};
    std::array<TKXNumEdit*, 4> CPTCycEdit{};
    QMenu* LoadCalculateMenu = nullptr;
};

} // namespace KelvracompInputDialogs
