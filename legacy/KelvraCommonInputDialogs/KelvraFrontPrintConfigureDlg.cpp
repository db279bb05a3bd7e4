/*
 * Implements a page layout editor and a read-only preview, both built round a
 * KelvraFrontEditBoxView that holds the page and its editor widget. In the editor dialog
 * FormShow() fills the lists, and choosing a template leads through PageLayoutSelectChange() to
 * ShowLayout(), which loads the file and brings printer, paper, border and margin controls into
 * line with it. m_currentName is the template the page belongs to, and it can differ from the
 * combo text while a change is under way, which lets QuerySaveLayout() save under the old name.
 * The preview steps through the template names held in the shared TKelvraFrontData. Most steps
 * that alter the page from code finish by clearing its modified flag, so that the save question
 * concerns the user's own edits.
 */
#include "legacy/KelvraCommonInputDialogs/KelvraFrontPrintConfigureDlg.h"

#include "legacy/KelvraCommonInputDialogs/CommonInputRules.h"
#include "legacy/KelvraCommonInputDialogs/CommonInputServices.h"
#include "legacy/common/LegacyDialogs.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "drawing/forms/KelvraFrontDataClass.h"
#include "drawing/forms/KelvraFrontEditBoxView.h"
#include "drawing/forms/TKXEditFormBox.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace KelvraCommonInputDialogs {

namespace {

const QString LumoraCertification = QStringLiteral("Lumora Certification");
const QString AllLayouts = QStringLiteral("All Layouts");

double steppedZoom(double zoom, double step)
{
    return std::round((zoom + step) * 10.0) / 10.0;
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString withSeparator(QString folder)
{
    folder = SuitePaths::fromStored(folder);
    // An empty folder stays empty; adding a slash to it would turn it into the root folder.
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

// LayoutFolder is passed apart from Call because the preview reads templates from a different
// folder than Call.layoutFolder may name. FrontData goes in by address, so the view shares the
// caller's object, which has to outlive it.
std::unique_ptr<KelvraFrontEditBoxView> makeView(const PageLayoutCall& Call, const QString& LayoutFolder,
                                                 TKelvraFrontData& FrontData, QWidget* Parent)
{
    return std::make_unique<KelvraFrontEditBoxView>(Call.systemFolder, LayoutFolder, Call.settings, &FrontData,
                                                    Call.clientData, Call.userRecords, Call.lumora, Call.takeoffJob,
                                                    Call.takeoffSettings, Call.takeoffVariables, 1, Parent);
}

} // namespace

// One inch is 25.4 mm, so 25.4 gives exactly NATIVE_DPI units.
double MillimetresToDeviceUnits(double Millimetres)
{
    return Millimetres * KXEditFormBoxRules::NATIVE_DPI / 25.4;
}

// Rounds to the nearest millimetre, so a whole number converted by the function above comes back
// unchanged, while a fractional margin loses its fraction.
int DeviceUnitsToMillimetres(double Units)
{
    return static_cast<int>(std::lround(Units * 25.4 / KXEditFormBoxRules::NATIVE_DPI));
}

// There are 254 tenths of a millimetre in an inch and 72 points. A4's width of 2100 becomes 2100 /
// 254 * 72, about 595.28 points. The 254.0 keeps the division from being cut to whole inches.
double TenthsMmToPoints(int TenthsMm)
{
    return TenthsMm / 254.0 * 72.0;
}

// Creates the widgets, the page view and the connections, but leaves the template and printer
// lists empty. FormShow() must follow before the dialog is of use.
TPrintConfigureDlg::TPrintConfigureDlg(const PageLayoutCall& Call, TKelvraFrontData& FrontData, QWidget* parent)
    : QDialog(parent), m_call(Call), m_frontData(FrontData)
{
    setObjectName(QStringLiteral("PrintConfigureDlg"));
    setWindowTitle(QStringLiteral("Print Configure"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(792, 566);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    const auto button = [&](QPushButton*& b, const QString& text, const QString& hint) {
        b = new QPushButton(text, this);
        b->setToolTip(hint);
        top->addWidget(b);
    };
    button(ExitBtn, QStringLiteral("Exit"), QStringLiteral("Close Window"));
    ExitBtn->setDefault(true);
    button(PrintBtn, QStringLiteral("Print"), QStringLiteral("Print"));
    button(ZoomInBtn, QStringLiteral("Zoom In"), QStringLiteral("Zoom In"));
    button(ZoomOutBtn, QStringLiteral("Zoom Out"), QStringLiteral("Zoom Out"));
    button(ZoomResetBtn, QStringLiteral("Zoom Reset"), QStringLiteral("Zoom Reset"));
    top->addWidget(new QLabel(QStringLiteral("Page Layout Templates"), this));
    PageLayoutSelect = new QComboBox(this);
    PageLayoutSelect->setMinimumContentsLength(20);
    top->addWidget(PageLayoutSelect);
    button(CreateNewLayoutBtn, QStringLiteral("Create New"), QString());
    button(DeleteCurrentBtn, QStringLiteral("Delete Current"), QString());
    button(SaveCurrentBtn, QStringLiteral("Save Current"), QString());
    button(SaveCurrentAsNewBtn, QStringLiteral("Save Current As a New Template"), QString());
    layout->addLayout(top);

    auto* body = new QHBoxLayout;
    ScrollBox1 = new QScrollArea(this);
    auto* page = new QWidget;
    ScrollBox1->setWidget(page);
    // With automatic resizing off, the scroll area leaves the page widget's size alone, so code
    // has to resize it whenever the editor's size changes, as ApplyZoom() does.
    ScrollBox1->setWidgetResizable(false);
    body->addWidget(ScrollBox1, 1);
    auto* side = new QVBoxLayout;
    ShowBorderSelect = new QCheckBox(QStringLiteral("Show Border"), this);
    ShowBorderSelect->setChecked(true);
    ShowVantreesBorderSelect = new QCheckBox(QStringLiteral("Show Vantrees Border"), this);
    ShowVantreesBorderSelect->hide();
    side->addWidget(ShowBorderSelect);
    side->addWidget(ShowVantreesBorderSelect);
    auto* printerForm = new QFormLayout;
    SelectPrinter = new QComboBox(this);
    printerForm->addRow(QStringLiteral("Printer"), SelectPrinter);
    PaperSizeSelect = new QComboBox(this);
    printerForm->addRow(QStringLiteral("Paper Size"), PaperSizeSelect);
    side->addLayout(printerForm);
    auto* margins = new QGroupBox(QStringLiteral(" Printer Margins "), this);
    auto* marginForm = new QFormLayout(margins);
    const auto margin = [&](QSpinBox*& edit, const QString& label) {
        edit = new QSpinBox(margins);
        edit->setRange(0, 500);
        edit->setSuffix(QStringLiteral(" mm"));
        marginForm->addRow(label, edit);
        // The box is captured by value after it has been created, so each one hands itself to
        // MarginEditChange(). That slot reaches the page through m_view, which is created further
        // down, so no margin value may be set before then.
        connect(edit, qOverload<int>(&QSpinBox::valueChanged), this, [this, edit] { MarginEditChange(edit); });
    };
    margin(TopMarginEdit, QStringLiteral("Top"));
    margin(BottomMarginEdit, QStringLiteral("Bottom"));
    margin(LeftMarginEdit, QStringLiteral("Left"));
    margin(RightMarginEdit, QStringLiteral("Right"));
    side->addWidget(margins);
    m_tools = new QButtonGroup(this);
    m_tools->setExclusive(true);
    auto* tools = new QHBoxLayout;
    const auto tool = [&](QToolButton*& b, const QString& text, int mode) {
        b = new QToolButton(this);
        b->setText(text);
        b->setCheckable(true);
        // The mode number becomes the button id and is later cast straight to TKXEditFormBoxMode,
        // so the numbers below must keep in step with that enum.
        m_tools->addButton(b, mode);
        tools->addWidget(b);
    };
    tool(SelectButton, QStringLiteral("\u2196"), 1);
    tool(LineButton, QStringLiteral("Line"), 2);
    tool(TextButton, QStringLiteral("Text"), 3);
    tool(RectButton, QStringLiteral("Rect"), 4);
    tool(ImageButton, QStringLiteral("Image"), 5);
    tool(DataBlock, QStringLiteral("Data Block"), 6);
    SelectButton->setChecked(true);
    side->addLayout(tools);
    SnapToGrid = new QCheckBox(QStringLiteral("Snap To Grid"), this);
    ShowFieldNames = new QCheckBox(QStringLiteral("Show Field Names"), this);
    ShowFieldNames->setChecked(true);
    side->addWidget(SnapToGrid);
    side->addWidget(ShowFieldNames);
    GroupButton = new QPushButton(QStringLiteral("Group"), this);
    UngroupButton = new QPushButton(QStringLiteral("Ungroup"), this);
    VanrPrintPreviewBtn = new QPushButton(QStringLiteral("Print Preview"), this);
    VanrPrintPreviewBtn->hide();
    side->addWidget(GroupButton);
    side->addWidget(UngroupButton);
    side->addWidget(VanrPrintPreviewBtn);
    side->addStretch();
    body->addLayout(side);
    layout->addLayout(body, 1);

    // the page editor host
    m_view = makeView(m_call, m_call.layoutFolder, m_frontData, page);
    host().SetShowPageRef(!m_call.temporaryData);
    // Lets a mode change made within the page move the tool buttons, the opposite direction to the
    // idClicked connection below.
    host().EditFormBox.OnModeChange = [this] { KXEditFormBoxModeChange(); };
    if (editor())
        page->resize(editor()->size());

    connect(ExitBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(PrintBtn, &QPushButton::clicked, this, [this] {
        if (editor())
            editor()->Print();
    });
    connect(ZoomInBtn, &QPushButton::clicked, this, &TPrintConfigureDlg::ZoomInBtnClick);
    connect(ZoomOutBtn, &QPushButton::clicked, this, &TPrintConfigureDlg::ZoomOutBtnClick);
    connect(ZoomResetBtn, &QPushButton::clicked, this, &TPrintConfigureDlg::ZoomResetBtnClick);
    // activated is emitted for a choice by the user and not for setCurrentIndex(), so code that
    // changes the selection has to call PageLayoutSelectChange() itself.
    connect(PageLayoutSelect, &QComboBox::activated, this, [this] { PageLayoutSelectChange(); });
    connect(CreateNewLayoutBtn, &QPushButton::clicked, this, &TPrintConfigureDlg::CreateNewLayoutBtnClick);
    connect(DeleteCurrentBtn, &QPushButton::clicked, this, &TPrintConfigureDlg::DeleteCurrentBtnClick);
    connect(SaveCurrentBtn, &QPushButton::clicked, this, &TPrintConfigureDlg::SaveCurrentBtnClick);
    connect(SaveCurrentAsNewBtn, &QPushButton::clicked, this, &TPrintConfigureDlg::SaveCurrentAsNewBtnClick);
    connect(SelectPrinter, &QComboBox::activated, this, [this] {
        // The page gets its printer first; the second call then rebuilds the paper list for that
        // printer and picks a paper from it.
        SelectPrinterChange();
        SelectPrinterClick();
    });
    connect(PaperSizeSelect, &QComboBox::activated, this, &TPrintConfigureDlg::PaperSizeSelectChange);
    // clicked, unlike toggled, is not emitted by setChecked(), so the code can correct either box
    // without coming back into ShowBorderSelectClick().
    connect(ShowBorderSelect, &QCheckBox::clicked, this, [this] { ShowBorderSelectClick(ShowBorderSelect); });
    connect(ShowVantreesBorderSelect, &QCheckBox::clicked, this,
            [this] { ShowBorderSelectClick(ShowVantreesBorderSelect); });
    connect(SnapToGrid, &QCheckBox::toggled, this, [this](bool on) { host().EditFormBox.SnapToGridEnabled = on; });
    connect(ShowFieldNames, &QCheckBox::toggled, this, [this](bool on) { host().EditFormBox.SetShowFieldNames(on); });
    connect(m_tools, &QButtonGroup::idClicked, this,
            [this](int mode) { host().EditFormBox.SetMode(static_cast<TKXEditFormBoxMode>(mode)); });
    const auto group = [this] { host().EditFormBox.GroupSelected(); };
    const auto ungroup = [this] { host().EditFormBox.UngroupSelected(); };
    connect(GroupButton, &QPushButton::clicked, this, group);
    connect(UngroupButton, &QPushButton::clicked, this, ungroup);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this), &QShortcut::activated, this, group);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_U), this), &QShortcut::activated, this, ungroup);
    connect(new QShortcut(QKeySequence(Qt::Key_Delete), this), &QShortcut::activated, this,
            [this] { host().EditFormBox.DeleteSelectedItems(); });
    connect(VanrPrintPreviewBtn, &QPushButton::clicked, this, &TPrintConfigureDlg::VanrPrintPreviewBtnClick);
}

// Defined here, where KelvraFrontEditBoxView is a complete type, so that m_view can be destroyed.
TPrintConfigureDlg::~TPrintConfigureDlg() = default;

TKelvraFrontEditBox& TPrintConfigureDlg::host()
{
    return m_view->host();
}

TKXEditFormBox* TPrintConfigureDlg::editor() const
{
    return m_view->editor();
}

// Gives the place of the template files: the layout folder itself, or its "Forms/" folder for
// LUMORA. indexFile() appends a file name directly, so the result has to end with a separator.
QString TPrintConfigureDlg::templateFolder() const
{
    const QString folder = withSeparator(m_call.layoutFolder);
    return m_call.lumora ? SuitePaths::resolve(folder, QStringLiteral("Forms/")) : folder;
}

QString TPrintConfigureDlg::indexFile() const
{
    return templateFolder() + QStringLiteral("All Page Layouts.dta");
}

// Checks that a template name can be stored and turns it into a path, "Cover" becoming "Cover.PLF"
// in the template folder. A slash or backslash is refused before the path is resolved, and a name
// that does not resolve inside the folder is refused too. Report chooses between a message and a
// silent false; callers should use File only after true.
bool TPrintConfigureDlg::templateFile(const QString& Name, QString& File, bool Report)
{
    QString problem = UnstorableNameMessage(Name);
    if (problem.isEmpty() && (Name.contains(u'/') || Name.contains(u'\\') ||
                              !SuitePaths::resolveInside(templateFolder(), Name + QStringLiteral(".PLF"), &File)))
        problem = QStringLiteral("The text '") + Name + QStringLiteral("' holds a character that can not be stored.");
    if (problem.isEmpty())
        return true;
    if (Report)
        newkelvrawerr::KELVRAShowMessage(problem, m_call.host.application, m_call.host.screen);
    return false;
}

// Ignores case, so "cover" counts as taken when "Cover" is listed. On a file system that ignores
// case both would name the same file.
bool TPrintConfigureDlg::listed(const QString& Name) const
{
    for (int i = 0; i < PageLayoutSelect->count(); ++i) {
        if (PageLayoutSelect->itemText(i).compare(Name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// If no entry matches, the selection is left as it was.
void TPrintConfigureDlg::selectName(const QString& Name)
{
    for (int i = 0; i < PageLayoutSelect->count(); ++i) {
        if (PageLayoutSelect->itemText(i).compare(Name, Qt::CaseInsensitive) == 0) {
            PageLayoutSelect->setCurrentIndex(i);
            return;
        }
    }
}

void TPrintConfigureDlg::repaintPage()
{
    if (editor())
        editor()->update();
}

// Fills the lists for the current kind of call and opens the first template.
// ShowPrintConfigureDlg() calls it right after construction, before the form is handed over to be
// shown.
void TPrintConfigureDlg::FormShow()
{
    m_borderSync = false;
    QStringList templates;
    if (m_call.lumora) {
        ShowVantreesBorderSelect->show();
        VanrPrintPreviewBtn->show();
        ShowBorderSelect->hide();
        setWindowTitle(QStringLiteral("LUMORA Print Configure"));
        TKELVRAPageLayout::GetAllTemplates(templateFolder(), templates);
        // The certification form is offered even when no template of that name was found.
        if (!templates.contains(LumoraCertification))
            templates << LumoraCertification;
    } else {
        ShowBorderSelect->show();
        ShowVantreesBorderSelect->hide();
        VanrPrintPreviewBtn->hide();
        setWindowTitle(QStringLiteral("Print Configure"));
        TKELVRAPageLayout::GetAllTemplates(templateFolder(), templates);
    }
    templates.sort(Qt::CaseInsensitive);
    PageLayoutSelect->clear();
    PageLayoutSelect->addItems(templates);
    PageLayoutSelect->setCurrentIndex(-1);
    m_zoom = 1.0;
    ApplyZoom();
    UpdateZoomButtons();
    QStringList printers = printerInfo().printerNames();
    // This entry is added to whatever printers exist, so ShowLayout() has something to fall back
    // on when a template names an unknown printer.
    printers << DefaultPrinterEntry;
    printers.sort(Qt::CaseInsensitive);
    SelectPrinter->clear();
    SelectPrinter->addItems(printers);
    if (PageLayoutSelect->count() > 0) {
        // Selecting by code does not emit activated, so the handlers are called by hand: the
        // template first, then the page size from its paper, then the border.
        PageLayoutSelect->setCurrentIndex(0);
        PageLayoutSelectChange();
        PaperSizeSelectChange();
        ShowBorderSelectClick(ShowBorderSelect);
        // Has to come last, because the handlers above write to the page and could leave it marked
        // as modified.
        host().SetModified(false);
    }
}

// Scrolls back to the top left, then zooms the editor and makes the page widget as large as the
// result, since otherwise the scroll range would keep the former size.
void TPrintConfigureDlg::ApplyZoom()
{
    ScrollBox1->horizontalScrollBar()->setValue(0);
    ScrollBox1->verticalScrollBar()->setValue(0);
    if (editor()) {
        editor()->SetZoom(m_zoom);
        if (QWidget* page = ScrollBox1->widget())
            page->resize(editor()->size());
    }
}

// The zoom handlers do not check limits themselves, so these states are what holds m_zoom between
// 0.5 and 4.0. At exactly 0.5 or 4.0 the matching button goes off.
void TPrintConfigureDlg::UpdateZoomButtons()
{
    ZoomOutBtn->setEnabled(m_zoom > 0.5);
    ZoomInBtn->setEnabled(m_zoom < 4.0);
}

void TPrintConfigureDlg::ZoomInBtnClick()
{
    // Override cursors are stacked, so this call needs its matching restoreOverrideCursor() at the
    // end.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_zoom = steppedZoom(m_zoom, 0.1);
    ApplyZoom();
    UpdateZoomButtons();
    repaintPage();
    QApplication::restoreOverrideCursor();
}

void TPrintConfigureDlg::ZoomOutBtnClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_zoom = steppedZoom(m_zoom, -0.1);
    ApplyZoom();
    UpdateZoomButtons();
    repaintPage();
    QApplication::restoreOverrideCursor();
}

void TPrintConfigureDlg::ZoomResetBtnClick()
{
    m_zoom = 1.0;
    ApplyZoom();
    UpdateZoomButtons();
    repaintPage();
}

void TPrintConfigureDlg::showMarginsOfPage()
{
    const KXEditFormBoxRules& page = host().EditFormBox;
    const std::pair<QSpinBox*, double> margins[] = {{TopMarginEdit, page.PageMarginTop},
                                                    {BottomMarginEdit, page.PageMarginBottom},
                                                    {LeftMarginEdit, page.PageMarginLeft},
                                                    {RightMarginEdit, page.PageMarginRight}};
    for (const auto& [edit, units] : margins) {
        // Without the blocker, setValue() would run MarginEditChange() and write the rounded
        // figure back. A margin of 12.4 mm is shown as 12 but stays 12.4 on the page.
        const QSignalBlocker quiet(edit);
        edit->setValue(DeviceUnitsToMillimetres(units));
    }
}

// Loads a template into the page and sets the controls to match. An empty File skips the load and
// leaves the page's items in place, while zoom, margins, printer and paper are still brought up to
// date.
void TPrintConfigureDlg::ShowLayout(const QString& File)
{
    m_zoom = 1.0;
    ApplyZoom();
    UpdateZoomButtons();
    KXEditFormBoxRules& page = host().EditFormBox;
    // The margins from the settings go in before the load, so any that the template sets take
    // precedence.
    if (m_call.settings) {
        page.SetPageMarginLeft(MillimetresToDeviceUnits(m_call.settings->GetLeftMargin()));
        page.SetPageMarginRight(MillimetresToDeviceUnits(m_call.settings->GetRightMargin()));
        page.SetPageMarginTop(MillimetresToDeviceUnits(m_call.settings->GetTopMargin()));
        page.SetPageMarginBottom(MillimetresToDeviceUnits(m_call.settings->GetBottomMargin()));
    }
    if (!File.isEmpty())
        host().LoadPageLayout(File, QString());
    // A printer that is not in the list is shown as the default entry.
    const int printer = SelectPrinter->findText(page.PrinterName);
    SelectPrinter->setCurrentIndex(printer >= 0 ? printer : SelectPrinter->findText(DefaultPrinterEntry));
    // The name is copied before the list is rebuilt, since SelectPrinterClick() below sets the
    // page's paper from the combo box. A paper the printer lacks is replaced by A4; if that is
    // missing too, nothing is selected and SelectPrinterClick() goes on to the printer's default
    // paper.
    const QString paper = page.PaperSize;
    FillPaperNames(*PaperSizeSelect, SelectPrinter->currentText());
    const int listedPaper = PaperSizeSelect->findText(paper);
    PaperSizeSelect->setCurrentIndex(listedPaper >= 0 ? listedPaper : PaperSizeSelect->findText(QStringLiteral("A4")));
    SelectPrinterClick();
    // Set just by PageLayoutSelectChange(), so on a change of template the boxes follow the loaded
    // page. A call from AddNewLayout() leaves the boxes as the user had them.
    if (m_borderSync) {
        ShowBorderSelect->setChecked(host().DrawBorder());
        ShowVantreesBorderSelect->setChecked(host().DrawVantreesBorder());
        m_borderSync = false;
    }
    // Runs after the load, so the boxes show the margins the page ended up with.
    showMarginsOfPage();
    page.SetShowFieldNames(ShowFieldNames->isChecked());
    page.SnapToGridEnabled = SnapToGrid->isChecked();
    repaintPage();
}

// Adds the papers in the printer's own order, which PaperSizeSelectChange() needs because it uses
// the combo index to look up the paper's dimensions. Sorting this list would give pages the wrong
// size.
void TPrintConfigureDlg::FillPaperNames(QComboBox& List, const QString& PrinterName)
{
    const PrinterDescription printer = printerInfo().printer(PrinterName);
    List.clear();
    for (const PrinterPaper& paper : printer.papers)
        List.addItem(paper.name.left(64));
}

void TPrintConfigureDlg::SelectPrinterChange()
{
    host().EditFormBox.SetPrinterName(SelectPrinter->currentText());
}

void TPrintConfigureDlg::SelectPrinterClick()
{
    // Must be read before the refill clears the combo box. The same paper is chosen again if the
    // new printer has it, otherwise that printer's default paper.
    const QString remembered = PaperSizeSelect->currentText();
    FillPaperNames(*PaperSizeSelect, SelectPrinter->currentText());
    int at = PaperSizeSelect->findText(remembered);
    if (at < 0)
        at = PaperSizeSelect->findText(printerInfo().printer(SelectPrinter->currentText()).defaultPaper);
    PaperSizeSelect->setCurrentIndex(at);
    // Passes on the paper's name; its width and height are set in PaperSizeSelectChange().
    host().EditFormBox.SetPaperSize(PaperSizeSelect->currentText());
}

void TPrintConfigureDlg::PaperSizeSelectChange()
{
    host().EditFormBox.SetPaperSize(PaperSizeSelect->currentText());
    const PrinterDescription printer = printerInfo().printer(SelectPrinter->currentText());
    const int index = PaperSizeSelect->currentIndex();
    // The papers are fetched anew, so the index is checked against the fresh list; with no paper
    // selected it is -1 and the page keeps its size.
    if (index >= 0 && index < static_cast<int>(printer.papers.size())) {
        const PrinterPaper& paper = printer.papers[static_cast<size_t>(index)];
        host().EditFormBox.SetPageWidth(TenthsMmToPoints(paper.widthTenthsMm));
        host().EditFormBox.SetPageHeight(TenthsMmToPoints(paper.heightTenthsMm));
        // A new page size changes the editor's size, so the page widget and scroll position need
        // to follow.
        ApplyZoom();
    }
}

// The boxes share this handler and are told apart by pointer. The value is in whole millimetres
// and is converted before it reaches the page.
void TPrintConfigureDlg::MarginEditChange(QSpinBox* Edit)
{
    KXEditFormBoxRules& page = host().EditFormBox;
    const double units = MillimetresToDeviceUnits(Edit->value());
    if (Edit == TopMarginEdit)
        page.SetPageMarginTop(units);
    else if (Edit == BottomMarginEdit)
        page.SetPageMarginBottom(units);
    else if (Edit == LeftMarginEdit)
        page.SetPageMarginLeft(units);
    else if (Edit == RightMarginEdit)
        page.SetPageMarginRight(units);
    repaintPage();
}

// Allows one border or none, but not both. With "Show Border" ticked, ticking "Show Vantrees
// Border" clears the first, as the box that was not clicked gives way. While ShowLayout() is
// loading a template, m_borderSync holds this off so the old ticks cannot overwrite the loaded
// borders.
void TPrintConfigureDlg::ShowBorderSelectClick(QCheckBox* Clicked)
{
    if (m_borderSync)
        return;
    if (ShowBorderSelect->isChecked() && ShowVantreesBorderSelect->isChecked())
        (Clicked == ShowBorderSelect ? ShowVantreesBorderSelect : ShowBorderSelect)->setChecked(false);
    host().SetDrawBorder(ShowBorderSelect->isChecked());
    host().SetDrawVantreesBorder(ShowVantreesBorderSelect->isChecked());
    repaintPage();
}

void TPrintConfigureDlg::PageLayoutSelectChange(bool FromDelete)
{
    const QString text = PageLayoutSelect->currentText();
    // Choosing the current template again does nothing, so unsaved changes are neither asked about
    // nor lost through a reload.
    if (text.compare(m_currentName, Qt::CaseInsensitive) == 0)
        return;
    // Has to run while m_currentName still holds the old name, because the page on screen belongs
    // to it. After a deletion there is nothing left to save, so the question is skipped.
    if (!FromDelete)
        QuerySaveLayout();
    m_currentName = PageLayoutSelect->currentText();
    QString file;
    // A blank or unusable name leads to an empty path, which makes ShowLayout() skip loading.
    if (m_currentName.isEmpty() || !templateFile(m_currentName, file, false))
        file.clear();
    m_borderSync = true;
    ShowLayout(file);
    m_borderSync = false;
    // ShowLayout() sets margins and paper on the page, which should not count as changes by the
    // user.
    host().SetModified(false);
}

// Asks about unsaved changes before the page is replaced, previewed or closed. Without a current
// name or without changes it returns at once.
void TPrintConfigureDlg::QuerySaveLayout()
{
    if (m_currentName.isEmpty() || !host().Modified())
        return;
    const QString name = m_currentName;
    if (newkelvrawerr::KELVRAMessageDlg(QStringLiteral("Do you want to save changes to ") + quoted(name) +
                                            QStringLiteral(" layout?"),
                                        mtConfirmation, mbYes | mbNo, 0, m_call.host.application,
                                        m_call.host.screen) == mrYes) {
        SaveCurrentBtnClick();
        return;
    }
    QString file;
    // After "No", a template that has no file yet, such as one just made by AddNewLayout(), is
    // taken off the list, since choosing it later would find nothing to load.
    if (!templateFile(name, file, false) || !QFileInfo::exists(file)) {
        const QSignalBlocker quiet(PageLayoutSelect);
        const int at = PageLayoutSelect->findText(name);
        if (at >= 0)
            PageLayoutSelect->removeItem(at);
    }
}

// Saves under m_currentName, or asks for a name if there is none. A cancelled prompt is treated
// like a blank name: a message, and nothing is saved.
void TPrintConfigureDlg::SaveCurrentBtnClick()
{
    using newkelvrawerr::KELVRAShowMessage;
    QString name = m_currentName;
    if (name.isEmpty()) {
        QString typed;
        if (!promptText(this, QStringLiteral("Page Layout Template"), QStringLiteral("Enter name for template"),
                        typed))
            typed.clear();
        typed = typed.trimmed();
        if (typed.isEmpty()) {
            KELVRAShowMessage(QStringLiteral("No name entered. Page layout has not been saved."),
                              m_call.host.application, m_call.host.screen);
            return;
        }
        QString file;
        // The typed name is checked before it goes into the list, so a refused name leaves neither
        // an entry nor a changed m_currentName.
        if (!templateFile(typed, file, true))
            return;
        name = typed;
        const QSignalBlocker quiet(PageLayoutSelect);
        PageLayoutSelect->addItem(name);
        selectName(name);
        m_currentName = name;
    }
    QString file;
    if (!templateFile(name, file, true))
        return;
    {
        TKXIniFile index(indexFile());
        // The index holds each template as a key with an empty value. A failure here is reported
        // but does not stop the layout itself from being saved.
        if (!index.WriteString(AllLayouts, name, QString()))
            KELVRAShowMessage(index.lastError(), m_call.host.application, m_call.host.screen);
    }
    // The modified flag is cleared on success alone; after a failed save it stays set, so the
    // question comes up again before the layout is replaced.
    if (host().SavePageLayout(file) && host().Modified())
        host().SetModified(false);
}

void TPrintConfigureDlg::SaveCurrentAsNewBtnClick()
{
    QString name;
    // Cancelling or entering a blank name ends quietly, with the page still belonging to its
    // former template.
    if (!promptText(this, QStringLiteral("New Page Layout Template"), QStringLiteral("Enter name for template"),
                    name))
        return;
    name = name.trimmed();
    if (name.isEmpty())
        return;
    if (listed(name)) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("A template ") + quoted(name) +
                                             QStringLiteral(" already exists."),
                                         m_call.host.application, m_call.host.screen);
        const QSignalBlocker quiet(PageLayoutSelect);
        selectName(name);
        return;
    }
    QString file;
    if (!templateFile(name, file, true))
        return;
    // From here on the page belongs to the new name, so a later "Save Current" writes to the new
    // file and leaves the former template as it was.
    m_currentName = name;
    {
        const QSignalBlocker quiet(PageLayoutSelect);
        PageLayoutSelect->addItem(name);
        selectName(name);
    }
    host().SavePageLayout(file);
}

// Starts an empty page under a new name. No layout file is written here; that waits for a save,
// and QuerySaveLayout() may drop the entry if the user declines.
void TPrintConfigureDlg::AddNewLayout(const QString& Name)
{
    if (listed(Name)) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("A template ") + quoted(Name) +
                                             QStringLiteral(" already exists."),
                                         m_call.host.application, m_call.host.screen);
        const QSignalBlocker quiet(PageLayoutSelect);
        selectName(Name);
        return;
    }
    QString file;
    if (!templateFile(Name, file, true))
        return;
    m_currentName = Name;
    const QSignalBlocker quiet(PageLayoutSelect);
    PageLayoutSelect->addItem(Name);
    host().EditFormBox.Reset();
    selectName(Name);
    if (PageLayoutSelect->count() < 2)
        ShowLayout(file);
}

void TPrintConfigureDlg::CreateNewLayoutBtnClick()
{
    // Comes before the prompt and the reset, because Reset() in AddNewLayout() clears the page
    // that may hold unsaved work.
    QuerySaveLayout();
    QString name;
    if (!promptText(this, QStringLiteral("New Page Layout Template"), QStringLiteral("Enter name for template"),
                    name))
        return;
    name = name.trimmed();
    if (name.isEmpty())
        return;
    AddNewLayout(name);
}

// Removes the template's file first and then its list entry and index key, so a file that cannot
// be deleted leaves all of them in place. A name without a file ends the method without changes.
void TPrintConfigureDlg::DeleteCurrentBtnClick()
{
    using namespace newkelvrawerr;
    const QString name = PageLayoutSelect->currentText();
    if (KELVRAMessageDlg(QStringLiteral("Do you really want to delete ") + quoted(name) + QStringLiteral(" layout?"),
                         mtConfirmation, mbYes | mbNo, 0, m_call.host.application, m_call.host.screen) != mrYes)
        return;
    // The certification form is protected in LUMORA calls alone; elsewhere a template of that name
    // can be deleted like the others.
    if (m_call.lumora && name == LumoraCertification) {
        KELVRAShowMessage(QStringLiteral("You can not delete the form ") + quoted(LumoraCertification) +
                              QStringLiteral(". This is required in LUMORA."),
                          m_call.host.application, m_call.host.screen);
        return;
    }
    QString file;
    if (!templateFile(name, file, false) || !QFileInfo::exists(file))
        return;
    if (!QFile::remove(file)) {
        KELVRAShowMessage(QStringLiteral("A layout file ") + quoted(name) + QStringLiteral(" can not be deleted."),
                          m_call.host.application, m_call.host.screen);
        return;
    }
    {
        const QSignalBlocker quiet(PageLayoutSelect);
        PageLayoutSelect->removeItem(PageLayoutSelect->findText(name));
        // With "Cover" and "Notes" listed, deleting "Cover" selects "Notes". That differs from
        // m_currentName, so the call below loads it. With no template left the index is -1 and the
        // page stays reset.
        PageLayoutSelect->setCurrentIndex(PageLayoutSelect->count() > 0 ? 0 : -1);
    }
    host().EditFormBox.Reset();
    // True skips the save question, which would otherwise offer to write the deleted template
    // back.
    PageLayoutSelectChange(true);
    PaperSizeSelectChange();
    TKXIniFile index(indexFile());
    // A false result with an empty lastError() is passed over; a message appears when there is an
    // error text to show.
    if (!index.DeleteKey(AllLayouts, name) && !index.lastError().isEmpty())
        KELVRAShowMessage(index.lastError(), m_call.host.application, m_call.host.screen);
}

void TPrintConfigureDlg::VanrPrintPreviewBtnClick()
{
    // The preview loads templates from their files, so unsaved changes would be missing from it
    // unless they are saved first.
    QuerySaveLayout();
    if (!m_call.lumora)
        return;
    m_frontData.PutTemplatesToPrint(PageLayoutSelect->currentText());
    PageLayoutCall call = m_call;
    // Changed in a copy, so the preview gets this dialog as its parent while m_call keeps the
    // original one.
    call.host.parent = this;
    ShowPrintPreviewDlg(call, templateFolder(), m_frontData);
}

// setChecked() does not emit idClicked, so moving a button here does not set the mode again. Modes
// not named below leave the buttons as they are.
void TPrintConfigureDlg::KXEditFormBoxModeChange()
{
    switch (host().EditFormBox.GetMode()) {
    case TKXEditFormBoxMode_Select:
        SelectButton->setChecked(true);
        break;
    case TKXEditFormBoxMode_Line:
        LineButton->setChecked(true);
        break;
    case TKXEditFormBoxMode_Text:
        TextButton->setChecked(true);
        break;
    case TKXEditFormBoxMode_Rect:
        RectButton->setChecked(true);
        break;
    default:
        break;
    }
}

// Exit, Escape and the title bar's close button all pass through QDialog::done(), so one override
// covers them. m_closing is set before the question, so a second call while it is open does not
// ask again.
void TPrintConfigureDlg::done(int Result)
{
    if (!m_closing) {
        m_closing = true;
        QuerySaveLayout();
    }
    QDialog::done(Result);
}

// Loads the job's front data, runs the dialog and then removes the temporary data file. Without
// settings, job folder and name are empty strings.
bool ShowPrintConfigureDlg(const PageLayoutCall& Call)
{
    PageLayoutCall call = Call;
    const QString jobFolder = Call.settings ? Call.settings->GetLastDataPath() : QString();
    const QString jobName = Call.settings ? Call.settings->GetLastFileName() : QString();
    TKelvraFrontData frontData;
    // Temporary data is read under the job name plus "_tem_cfd", for example "Bridge_tem_cfd", and
    // keeps the caller's layout folder. Otherwise the job's own data is used and the job folder
    // takes the place of the layout folder, which is why call is a copy.
    if (Call.temporaryData) {
        frontData.Load(jobFolder, jobName + QStringLiteral("_tem_cfd"));
    } else {
        call.layoutFolder = jobFolder;
        frontData.Load(jobFolder, jobName);
    }
    bool ok = false;
    try {
        ok = LegacyDialogs::ShowHostedDialog<TPrintConfigureDlg>(
            call.host, call.lumora ? QStringLiteral("LUMORA Print Configure") : QStringLiteral("Print Configure"),
            [&](QWidget* owner) {
                auto form = std::make_unique<TPrintConfigureDlg>(call, frontData, owner);
                form->FormShow();
                form->setWindowState(Qt::WindowMaximized);
                return form;
            },
            [](TPrintConfigureDlg&) {});
    } catch (...) {
        // The temporary file is removed on this path too before the exception goes on. If there is
        // no such file, remove() just returns false.
        QFile::remove(jobFolder + jobName + QStringLiteral("_tem_cfd.FNT"));
        throw;
    }
    QFile::remove(jobFolder + jobName + QStringLiteral("_tem_cfd.FNT"));
    return ok;
}

// the print preview

TPrintPreviewDlg::TPrintPreviewDlg(const PageLayoutCall& Call, const QString& TemplateFolder,
                                   TKelvraFrontData& FrontData, QWidget* parent)
    : QDialog(parent), m_templateFolder(TemplateFolder), m_frontData(FrontData)
{
    setObjectName(QStringLiteral("PrintPreviewDlg"));
    setWindowTitle(QStringLiteral("Print Preview"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(792, 566);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    const auto button = [&](QPushButton*& b, const QString& text, const QString& hint) {
        b = new QPushButton(text, this);
        b->setToolTip(hint);
        top->addWidget(b);
    };
    button(OKBtn, QStringLiteral("OK"), QStringLiteral("Close Window"));
    button(PrintBtn, QStringLiteral("Print"), QStringLiteral("Print"));
    button(ZoomInBtn, QStringLiteral("Zoom In"), QStringLiteral("Zoom In"));
    button(ZoomOutBtn, QStringLiteral("Zoom Out"), QStringLiteral("Zoom Out"));
    button(ZoomResetBtn, QStringLiteral("Zoom Reset"), QStringLiteral("Zoom Reset"));
    button(LastPageBtn, QStringLiteral("<"), QStringLiteral("View Front Page"));
    button(NextPageBtn, QStringLiteral(">"), QStringLiteral("View Notes Page"));
    LabelPrinter = new QLabel(this);
    top->addWidget(LabelPrinter);
    top->addStretch();
    layout->addLayout(top);
    ScrollBox1 = new QScrollArea(this);
    auto* page = new QWidget;
    ScrollBox1->setWidget(page);
    layout->addWidget(ScrollBox1, 1);
    m_view = makeView(Call, TemplateFolder, m_frontData, page);
    // The preview uses the same view class as the editor dialog, so editing has to be switched off
    // explicitly.
    m_view->host().EditFormBox.SetEdittingEnabled(false);

    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(PrintBtn, &QPushButton::clicked, this, [this] {
        if (m_view->editor())
            m_view->editor()->Print();
    });
    connect(ZoomInBtn, &QPushButton::clicked, this, &TPrintPreviewDlg::ZoomInBtnClick);
    connect(ZoomOutBtn, &QPushButton::clicked, this, &TPrintPreviewDlg::ZoomOutBtnClick);
    connect(ZoomResetBtn, &QPushButton::clicked, this, &TPrintPreviewDlg::ZoomResetBtnClick);
    connect(LastPageBtn, &QPushButton::clicked, this, &TPrintPreviewDlg::LastPageBtnClick);
    connect(NextPageBtn, &QPushButton::clicked, this, &TPrintPreviewDlg::NextPageBtnClick);

    m_zoom = 1.0;
    UpdateZoomButtons();
    m_page = 1;
    // A negative count is treated as none. m_page stays 1 in that case, and both page buttons go
    // off.
    m_pageCount = std::max(0, m_frontData.GetNumberOfTemplatesToPrint());
    UpdatePageButtons();
    // Comes last because it uses the view, the scroll area and the printer label created above.
    ShowPage();
}

TPrintPreviewDlg::~TPrintPreviewDlg() = default;

TKelvraFrontEditBox& TPrintPreviewDlg::host()
{
    return m_view->host();
}

// Shows the template for m_page. With no templates, or a name that does not resolve inside the
// template folder, the page is reset to blank instead of keeping the previous one.
void TPrintPreviewDlg::ShowPage()
{
    KXEditFormBoxRules& page = host().EditFormBox;
    if (m_pageCount == 0) {
        page.Reset();
    } else {
        QString file;
        // Pages count from 1 and the list from 0, so page 1 reads entry 0.
        if (SuitePaths::resolveInside(m_templateFolder, m_frontData.GetTemplatestoPrint(m_page - 1) +
                                                            QStringLiteral(".PLF"),
                                      &file))
            host().LoadPageLayout(file, QString());
        else
            page.Reset();
        page.SetShowFieldNames(false);
    }
    // Read after the load, so that it names the printer of the page now shown.
    LabelPrinter->setText(QStringLiteral("Printer : ") + page.PrinterName);
    if (m_view->editor()) {
        if (QWidget* w = ScrollBox1->widget())
            w->resize(m_view->editor()->size());
        m_view->editor()->update();
    }
}

// The page handlers step m_page without checking it, so these states keep it within range. With 2
// pages, page 1 enables ">" alone and page 2 enables "<" alone.
void TPrintPreviewDlg::UpdatePageButtons()
{
    LastPageBtn->setEnabled(m_page > 1);
    NextPageBtn->setEnabled(m_page < m_pageCount);
}

void TPrintPreviewDlg::LastPageBtnClick()
{
    --m_page;
    UpdatePageButtons();
    ShowPage();
}

void TPrintPreviewDlg::NextPageBtnClick()
{
    ++m_page;
    UpdatePageButtons();
    ShowPage();
}

// Same limits as in the editor dialog, 0.5 to 4.0, and again the handlers rely on the buttons
// being disabled there.
void TPrintPreviewDlg::UpdateZoomButtons()
{
    ZoomOutBtn->setEnabled(m_zoom > 0.5);
    ZoomInBtn->setEnabled(m_zoom < 4.0);
}

void TPrintPreviewDlg::ZoomInBtnClick()
{
    m_zoom = steppedZoom(m_zoom, 0.1);
    UpdateZoomButtons();
    if (m_view->editor())
        m_view->editor()->SetZoom(m_zoom);
}

void TPrintPreviewDlg::ZoomOutBtnClick()
{
    m_zoom = steppedZoom(m_zoom, -0.1);
    UpdateZoomButtons();
    if (m_view->editor())
        m_view->editor()->SetZoom(m_zoom);
}

void TPrintPreviewDlg::ZoomResetBtnClick()
{
    m_zoom = 1.0;
    UpdateZoomButtons();
    if (m_view->editor())
        m_view->editor()->SetZoom(m_zoom);
}

// Call PutTemplatesToPrint() on FrontData beforehand, as VanrPrintPreviewBtnClick() does.
// TemplateFolder is used to find the files instead of Call.layoutFolder.
bool ShowPrintPreviewDlg(const PageLayoutCall& Call, const QString& TemplateFolder, TKelvraFrontData& FrontData)
{
    return LegacyDialogs::ShowHostedDialog<TPrintPreviewDlg>(
        Call.host, QStringLiteral("Print Preview"),
        [&](QWidget* owner) {
            auto form = std::make_unique<TPrintPreviewDlg>(Call, TemplateFolder, FrontData, owner);
            form->setWindowState(Qt::WindowMaximized);
            return form;
        },
        [](TPrintPreviewDlg&) {});
}

} // namespace KelvraCommonInputDialogs
