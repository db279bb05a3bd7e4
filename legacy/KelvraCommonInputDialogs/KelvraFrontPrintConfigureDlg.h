#pragma once

#include "drawing/forms/KelvraFrontEditBox.h"
#include "legacy/common/LegacyDialogHost.h"

#include <QDialog>
#include <QString>

#include <memory>

class KelvraFrontEditBoxView;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QToolButton;
class TClientData;
class TKXEditFormBox;
class TKelvraFrontData;
class TKelvraSystemData;
class TLumoraClientdata;
class TLumoraSystemData;
struct TTakeOffdataVariables;

namespace KelvraCommonInputDialogs {

// What the designer and the preview hand on to the page editor host.
struct PageLayoutCall {
    const TKelvraSystemData* settings = nullptr;
    const TClientData* clientData = nullptr;
    QString systemFolder;
    QString layoutFolder;
    bool lumora = false;
    TKelvraFrontEditBox::UserRecords userRecords;
    const TLumoraClientdata* takeoffJob = nullptr;
    const TLumoraSystemData* takeoffSettings = nullptr;
    const TTakeOffdataVariables* takeoffVariables = nullptr;
    bool temporaryData = false;
    LegacyDialogs::DialogHost host;
};

// Millimetres to the page editor's units and back.
double MillimetresToDeviceUnits(double Millimetres);
int DeviceUnitsToMillimetres(double Units);
// A paper size of the printer (tenths of a millimetre) in points.
double TenthsMmToPoints(int TenthsMm);

// The name of the entry that stands for the system's default printer.
inline const QString DefaultPrinterEntry = QStringLiteral("Default Printer");

// The page-layout designer: named templates of front, notes and
// certification pages with their printer, paper and margins.
class TPrintConfigureDlg : public QDialog
{
    Q_OBJECT

public:
    TPrintConfigureDlg(const PageLayoutCall& Call, TKelvraFrontData& FrontData, QWidget* parent = nullptr);
    ~TPrintConfigureDlg() override;

    QPushButton* ExitBtn = nullptr;
    QPushButton* PrintBtn = nullptr;
    QPushButton* ZoomInBtn = nullptr;
    QPushButton* ZoomOutBtn = nullptr;
    QPushButton* ZoomResetBtn = nullptr;
    QComboBox* PageLayoutSelect = nullptr;
    QPushButton* CreateNewLayoutBtn = nullptr;
    QPushButton* DeleteCurrentBtn = nullptr;
    QPushButton* SaveCurrentBtn = nullptr;
    QPushButton* SaveCurrentAsNewBtn = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QCheckBox* ShowBorderSelect = nullptr;
    QCheckBox* ShowVantreesBorderSelect = nullptr;
    QComboBox* SelectPrinter = nullptr;
    QComboBox* PaperSizeSelect = nullptr;
    QSpinBox* TopMarginEdit = nullptr;
    QSpinBox* BottomMarginEdit = nullptr;
    QSpinBox* LeftMarginEdit = nullptr;
    QSpinBox* RightMarginEdit = nullptr;
    QToolButton* SelectButton = nullptr;
    QToolButton* LineButton = nullptr;
    QToolButton* TextButton = nullptr;
    QToolButton* RectButton = nullptr;
    QToolButton* ImageButton = nullptr;
    QToolButton* DataBlock = nullptr;
    QCheckBox* SnapToGrid = nullptr;
    QCheckBox* ShowFieldNames = nullptr;
    QPushButton* GroupButton = nullptr;
    QPushButton* UngroupButton = nullptr;
    QPushButton* VanrPrintPreviewBtn = nullptr;

    void FormShow();
    void ZoomInBtnClick();
    void ZoomOutBtnClick();
    void ZoomResetBtnClick();
    void ShowLayout(const QString& File);
    void SelectPrinterChange();
    void SelectPrinterClick();
    void PaperSizeSelectChange();
    void MarginEditChange(QSpinBox* Edit);
    void ShowBorderSelectClick(QCheckBox* Clicked);
    void PageLayoutSelectChange(bool FromDelete = false);
    void QuerySaveLayout();
    void SaveCurrentBtnClick();
    void SaveCurrentAsNewBtnClick();
    void CreateNewLayoutBtnClick();
    void DeleteCurrentBtnClick();
    void VanrPrintPreviewBtnClick();
    void KXEditFormBoxModeChange();

    double zoom() const { return m_zoom; }
    QString currentTemplateName() const { return m_currentName; }
    QString templateFolder() const;
    QString indexFile() const;
    TKelvraFrontEditBox& host();
    TKXEditFormBox* editor() const;

    void done(int Result) override;

private:
    void ApplyZoom();
    void UpdateZoomButtons();
    void FillPaperNames(QComboBox& List, const QString& PrinterName);
    // The template file of a typed or listed name; false (after saying
    // why) when the name can not be a file of the template folder.
    bool templateFile(const QString& Name, QString& File, bool Report);
    bool listed(const QString& Name) const;
    void selectName(const QString& Name);
    void AddNewLayout(const QString& Name);
    void showMarginsOfPage();
    void repaintPage();

    PageLayoutCall m_call;
    TKelvraFrontData& m_frontData;
    std::unique_ptr<KelvraFrontEditBoxView> m_view;
    QButtonGroup* m_tools = nullptr;
    QString m_currentName;
    double m_zoom = 1.0;
    bool m_borderSync = false;
    bool m_closing = false;
};

// The designer for the settings' last job; true when closed with ExitBtn.
bool ShowPrintConfigureDlg(const PageLayoutCall& Call);

// The templates chosen for printing, one page at a time.
class TPrintPreviewDlg : public QDialog
{
    Q_OBJECT

public:
    TPrintPreviewDlg(const PageLayoutCall& Call, const QString& TemplateFolder, TKelvraFrontData& FrontData,
                     QWidget* parent = nullptr);
    ~TPrintPreviewDlg() override;

    QPushButton* OKBtn = nullptr;
    QPushButton* PrintBtn = nullptr;
    QPushButton* ZoomInBtn = nullptr;
    QPushButton* ZoomOutBtn = nullptr;
    QPushButton* ZoomResetBtn = nullptr;
    QPushButton* LastPageBtn = nullptr;
    QPushButton* NextPageBtn = nullptr;
    QLabel* LabelPrinter = nullptr;
    QScrollArea* ScrollBox1 = nullptr;

    void ShowPage();
    void UpdatePageButtons();
    void LastPageBtnClick();
    void NextPageBtnClick();
    void ZoomInBtnClick();
    void ZoomOutBtnClick();
    void ZoomResetBtnClick();

    int page() const { return m_page; }
    int pageCount() const { return m_pageCount; }
    double zoom() const { return m_zoom; }
    TKelvraFrontEditBox& host();

private:
    void UpdateZoomButtons();

    QString m_templateFolder;
    TKelvraFrontData& m_frontData;
    std::unique_ptr<KelvraFrontEditBoxView> m_view;
    double m_zoom = 1.0;
    int m_page = 1;
    int m_pageCount = 0;
};

bool ShowPrintPreviewDlg(const PageLayoutCall& Call, const QString& TemplateFolder, TKelvraFrontData& FrontData);

} // namespace KelvraCommonInputDialogs
