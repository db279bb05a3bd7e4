/*
 * Lets the user choose the contents and options of a job's report and starts printing it. The
 * choices live in a PrintReportRules object: handlers pass a change to it and then redraw from it,
 * through showRules for the whole form or showGrid for the marks table alone. m_showing keeps the
 * redraw from being taken for user input. Page letter, page numbers, duplex and printer choices
 * stay in their widgets until PrintClick collects them. The rules expect Create in the
 * constructor, FormShow at the first show and Close at destruction.
 */
#include "legacy/KelvraCompOutPutDialogs/KelvraCompPrintReportDialog.h"

#include "core/print/KXPainterCanvas.h"
#include "drawing/forms/KelvraFrontDataClass.h"
#include "legacy/KelvraCompOutPutDialogs/KelvraCompSelectDateDlg.h"
#include "model/settings/KelvraCompSystemData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace KelvraCompOutPutDialogs {

namespace {

using R = PrintReportRules;

// Indexed by R::Item, like ItemNames and Items, so all three must keep the order of that enum.
// Index 2, for example, has the caption "Member Schedule" and the object name "ScheduleEdit".
// Leaving an entry out still compiles: the later captions move up by one box and the last one
// becomes a null pointer.
const char* const ItemCaptions[R::ItemCount] = {
    "RAZADOdozo data",    "VEROZIzadi data",    "Member Schedule",  "Imported Frame Summary and",
    "Print Frame Reaction Report", "Calculation Summary", "Criticial Detail Calcs", "All Detailed Calcs",
    "Member Summary",     "VEZEVUvuzoz data",   "DERAZOzarer data", "Bondex slab data",
    "Footing Schedule",   "ZUDOROvodi calculation data", "KELVRAConnection data"};

// Object names by which the check boxes can be looked up, for instance with findChild; changing
// one breaks such a lookup without a compile error.
const char* const ItemNames[R::ItemCount] = {
    "RAZADOdozoEdit",     "Verozizadiedit",     "ScheduleEdit",       "ImportedFrameSummarySelect",
    "FrameReactionReportSelect", "SummaryEdit", "DetailCalcEdit",     "AllCalcsEdit",
    "MemberSummaryEdit",  "VEZEVUvuzozEdit",    "DERAZOzarerEdit",    "BondexSlabEdit",
    "FootingScheduleEdit", "ZudoroVodiEdit",    "KELVRAConnectioEdit"};

QPushButton* button(const QString& caption, QWidget* parent)
{
    return new QPushButton(caption, parent);
}

} // namespace

// Builds and connects the widgets but leaves most of them without values until the first
// showEvent. The creator can use that gap to replace the pipeline through Rules(), although Create
// has already run by then.
TPrintReportDlg::TPrintReportDlg(TKelvraSystemData& Settings, TClientData& JobDetails, TSystemData& SystemSettings,
                                 const QString& SystemPath, const QString& DataBaseSystemPath, bool AutoSelect,
                                 const LegacyDialogs::DialogHost& Host, QWidget* parent) :
    QDialog(parent), m_rules(Settings, JobDetails, SystemSettings, SystemPath, DataBaseSystemPath, AutoSelect, Host)
{
    setObjectName(QStringLiteral("PrintReportDlg"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    resize(682, 513);
    m_rules.SetAskDate([this](TDateTime& date) { return ShowSelectDateDlg(this, date, date); });
    m_rules.Create();

    auto* top = new QVBoxLayout(this);
    auto* groups = new QHBoxLayout;
    top->addLayout(groups);

    // items
    auto* itemsBox = new QGroupBox(QStringLiteral(" Items to Print "), this);
    auto* itemsLayout = new QVBoxLayout(itemsBox);
    for (int i = 0; i < R::ItemCount; ++i) {
        Items[i] = new QCheckBox(QString::fromLatin1(ItemCaptions[i]), itemsBox);
        Items[i]->setObjectName(QString::fromLatin1(ItemNames[i]));
        itemsLayout->addWidget(Items[i]);
        // The label carries the second half of this item's caption, so it has to follow directly
        // beneath its check box. Being a separate widget, it is enabled separately in showRules.
        if (i == R::ImportedFrame) {
            FrameSummaryLabel = new QLabel(QStringLiteral("associated calculation summary"), itemsBox);
            itemsLayout->addWidget(FrameSummaryLabel);
        }
        // The index is captured by value so that each box reports its own item. toggled is also
        // emitted by setChecked, so without the m_showing test a redraw would call the rules again
        // and start another redraw. The whole form is redrawn because one tick may change the
        // state of other items.
        connect(Items[i], &QCheckBox::toggled, this, [this, i](bool on) {
            if (m_showing)
                return;
            m_rules.SetItemChecked(R::Item(i), on);
            showRules();
        });
    }
    auto* itemButtons = new QHBoxLayout;
    ItemsSelectAllBtn = button(QStringLiteral("Select All"), itemsBox);
    ItemsDeSelectAllBtn = button(QStringLiteral("De-Select All"), itemsBox);
    itemButtons->addWidget(ItemsSelectAllBtn);
    itemButtons->addWidget(ItemsDeSelectAllBtn);
    itemsLayout->addLayout(itemButtons);
    connect(ItemsSelectAllBtn, &QPushButton::clicked, this, [this] {
        m_rules.ItemsSelectAll(true);
        showRules();
    });
    connect(ItemsDeSelectAllBtn, &QPushButton::clicked, this, [this] {
        m_rules.ItemsSelectAll(false);
        showRules();
    });
    TemplatePages = new QTabWidget(itemsBox);
    TemplatesToIncludeSelect = new QListWidget;
    ExtraTemplatesToIncludeSelect = new QListWidget;
    TemplatePages->addTab(TemplatesToIncludeSelect, QStringLiteral("STD Forms"));
    TemplatePages->addTab(ExtraTemplatesToIncludeSelect, QStringLiteral("Extra Pages"));
    itemsLayout->addWidget(TemplatePages);
    auto* templateButtons = new QHBoxLayout;
    TemplatesSelectAllBtn = button(QStringLiteral("Select All"), itemsBox);
    TemplatesDeSelectAllBtn = button(QStringLiteral("De-Select All"), itemsBox);
    templateButtons->addWidget(TemplatesSelectAllBtn);
    templateButtons->addWidget(TemplatesDeSelectAllBtn);
    itemsLayout->addLayout(templateButtons);
    // itemChanged is emitted for changes made by code as well, hence the guard. The row number is
    // used as the index into the rules' template list, so the widget must keep that list's order.
    connect(TemplatesToIncludeSelect, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (m_showing)
            return;
        m_rules.SetStdTemplateChecked(TemplatesToIncludeSelect->row(item), item->checkState() == Qt::Checked);
        showRules();
    });
    connect(ExtraTemplatesToIncludeSelect, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (m_showing)
            return;
        m_rules.SetExtraTemplateChecked(ExtraTemplatesToIncludeSelect->row(item), item->checkState() == Qt::Checked);
        showRules();
    });
    connect(TemplatesSelectAllBtn, &QPushButton::clicked, this, [this] {
        m_rules.TemplatesSelectAll(true);
        showRules();
    });
    connect(TemplatesDeSelectAllBtn, &QPushButton::clicked, this, [this] {
        m_rules.TemplatesSelectAll(false);
        showRules();
    });
    groups->addWidget(itemsBox);

    // print options
    auto* optionsBox = new QGroupBox(QStringLiteral(" Print Options "), this);
    auto* options = new QGridLayout(optionsBox);
    // Advanced by the post-increment in the last widget of each row, so that a label and its edit
    // share a row. The letter label and edit both use row 0, and the next label then gets row 1.
    int row = 0;
    options->addWidget(new QLabel(QStringLiteral("Letter before page number"), optionsBox), row, 0);
    PageLetterEdit = new QLineEdit(optionsBox);
    options->addWidget(PageLetterEdit, row++, 1, 1, 2);
    options->addWidget(new QLabel(QStringLiteral("Number Of Hand Calc. Pages"), optionsBox), row, 0);
    HandCalcEdit = new QSpinBox(optionsBox);
    HandCalcEdit->setRange(0, 1000);
    options->addWidget(HandCalcEdit, row++, 1, 1, 2);
    PageNumLabel = new QLabel(QStringLiteral("Start Page Number"), optionsBox);
    options->addWidget(PageNumLabel, row, 0);
    PageNumEdit = new QSpinBox(optionsBox);
    // Raising the minimum to 1 also moves the spin box's initial 0 to 1, so an untouched box hands
    // start page 1 to the rules. The hand calculation box above stays at 0.
    PageNumEdit->setRange(1, 1000);
    options->addWidget(PageNumEdit, row++, 1, 1, 2);
    options->addWidget(new QLabel(QStringLiteral("Certification Date"), optionsBox), row, 0);
    CertificationDateEdit = new QLineEdit(optionsBox);
    CertificationDateEdit->setReadOnly(true);
    CertificationDateBtn = button(QStringLiteral("..."), optionsBox);
    options->addWidget(CertificationDateEdit, row, 1);
    options->addWidget(CertificationDateBtn, row++, 2);
    options->addWidget(new QLabel(QStringLiteral("Print Date"), optionsBox), row, 0);
    PrintDateEdit = new QLineEdit(optionsBox);
    PrintDateEdit->setReadOnly(true);
    PrintDateBtn = button(QStringLiteral("..."), optionsBox);
    options->addWidget(PrintDateEdit, row, 1);
    options->addWidget(PrintDateBtn, row++, 2);
    BothSidePageEdit = new QCheckBox(QStringLiteral("Print Both Sides of the Page"), optionsBox);
    options->addWidget(BothSidePageEdit, row++, 0, 1, 3);
    PrintBordSched = new QCheckBox(QStringLiteral("Print Border Around Schedule"), optionsBox);
    options->addWidget(PrintBordSched, row++, 0, 1, 3);
    PrintCrossSect = new QCheckBox(QStringLiteral("Show Cross Section on Schedule"), optionsBox);
    options->addWidget(PrintCrossSect, row++, 0, 1, 3);
    cbPrintSTDFormsToAssignedPrinter = new QCheckBox(QStringLiteral("Print STD Forms To Assigned Printer"), optionsBox);
    options->addWidget(cbPrintSTDFormsToAssignedPrinter, row++, 0, 1, 3);
    ConFigScheduleBtn = button(QStringLiteral("Configure Schedule .."), optionsBox);
    options->addWidget(ConFigScheduleBtn, row++, 0, 1, 3);
    options->addWidget(new QLabel(QStringLiteral("PDF Printer"), optionsBox), row, 0);
    SelectPDFPrinter = new QComboBox(optionsBox);
    options->addWidget(SelectPDFPrinter, row++, 1, 1, 2);
    PrinterLabel = new QLabel(optionsBox);
    options->addWidget(PrinterLabel, row++, 0, 1, 3);
    OrientationLabel = new QLabel(optionsBox);
    options->addWidget(OrientationLabel, row++, 0, 1, 3);
    // After thirteen rows, 0 to 12, the counter stands at 13; this empty row takes the spare
    // height and keeps the options together at the top.
    options->setRowStretch(row, 1);
    connect(CertificationDateBtn, &QPushButton::clicked, this, [this] {
        m_rules.PickCertificationDate();
        showRules();
    });
    connect(PrintDateBtn, &QPushButton::clicked, this, [this] {
        m_rules.PickPrintDate();
        showRules();
    });
    // clicked is emitted for user actions but not by setChecked, so these two handlers need no
    // m_showing test. With toggled they would.
    connect(PrintBordSched, &QCheckBox::clicked, this, [this](bool on) { m_rules.SetPrintBorderAroundSched(on); });
    connect(PrintCrossSect, &QCheckBox::clicked, this, [this](bool on) { m_rules.SetViewPictOnSched(on); });
    connect(ConFigScheduleBtn, &QPushButton::clicked, this, [this] {
        m_rules.ConfigureSchedule();
        showRules();
    });
    groups->addWidget(optionsBox);

    // marks
    KelvraCompMembersBox = new QGroupBox(QStringLiteral(" KELVRAComp Members To Print "), this);
    KelvraCompMembersBox->setObjectName(QStringLiteral("KelvraCompMembersBox"));
    auto* marks = new QVBoxLayout(KelvraCompMembersBox);
    PrintMembList = new QTableWidget(KelvraCompMembersBox);
    PrintMembList->setObjectName(QStringLiteral("PrintMembList"));
    PrintMembList->setColumnCount(3);
    PrintMembList->setHorizontalHeaderLabels({QStringLiteral("Mark"), QStringLiteral("Sched"), QStringLiteral("Comps")});
    PrintMembList->verticalHeader()->hide();
    PrintMembList->verticalHeader()->setDefaultSectionSize(18);
    // Cells cannot be typed into; their marks change only through a click or the buttons below,
    // which go by way of the rules.
    PrintMembList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    marks->addWidget(PrintMembList);
    marks->addWidget(new QLabel(QStringLiteral("~ : Ancilliary Marks. Can only be"), KelvraCompMembersBox));
    marks->addWidget(new QLabel(QStringLiteral("printed to the schedule"), KelvraCompMembersBox));
    SelectAllSchedBtn = button(QStringLiteral("Select All Sched"), KelvraCompMembersBox);
    DeSelectAllSchedBtn = button(QStringLiteral("De-Select All Sched"), KelvraCompMembersBox);
    SelectAllCompsBtn = button(QStringLiteral("Select All Comps"), KelvraCompMembersBox);
    DeSelectAllCompsBtn = button(QStringLiteral("De-Select All Comps"), KelvraCompMembersBox);
    SchedAfterDateBtn = button(QStringLiteral("Select All Sched Modified After Date"), KelvraCompMembersBox);
    CompsAfterDateBtn = button(QStringLiteral("Select All Comps Modified After Date"), KelvraCompMembersBox);
    for (QPushButton* b : {SelectAllSchedBtn, DeSelectAllSchedBtn, SelectAllCompsBtn, DeSelectAllCompsBtn,
                           SchedAfterDateBtn, CompsAfterDateBtn})
        marks->addWidget(b);
    marks->addStretch();
    // The signal delivers row then column, while ClickCell takes column then row.
    connect(PrintMembList, &QTableWidget::cellClicked, this, [this](int r, int c) {
        m_rules.ClickCell(c, r);
        showGrid();
    });
    // Connects a button to an action on the marks followed by a redraw of the table alone. The
    // action is copied into the slot because the parameter is gone by the time the button is
    // clicked.
    const auto gridAction = [this](QPushButton* b, std::function<void()> action) {
        connect(b, &QPushButton::clicked, this, [this, action] {
            action();
            showGrid();
        });
    };
    gridAction(SelectAllSchedBtn, [this] { m_rules.SelectAllSched(true); });
    gridAction(DeSelectAllSchedBtn, [this] { m_rules.SelectAllSched(false); });
    gridAction(SelectAllCompsBtn, [this] { m_rules.SelectAllComps(true); });
    gridAction(DeSelectAllCompsBtn, [this] { m_rules.SelectAllComps(false); });
    gridAction(SchedAfterDateBtn, [this] { m_rules.SelectSchedModifiedAfterDate(); });
    gridAction(CompsAfterDateBtn, [this] { m_rules.SelectCompsModifiedAfterDate(); });
    groups->addWidget(KelvraCompMembersBox);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    OKBtn = button(QStringLiteral("Print To Printer"), this);
    ToPDFBtn = button(QStringLiteral("Print To PDF"), this);
    CancelBtn = button(QStringLiteral("Cancel"), this);
    buttons->addWidget(OKBtn);
    buttons->addWidget(ToPDFBtn);
    buttons->addWidget(CancelBtn);
    top->addLayout(buttons);
    // Both print buttons share one routine; the flag tells printer (true) from PDF (false).
    connect(OKBtn, &QPushButton::clicked, this, [this] { PrintClick(true); });
    connect(ToPDFBtn, &QPushButton::clicked, this, [this] { PrintClick(false); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TPrintReportDlg::~TPrintReportDlg()
{
    // Runs however the dialog was closed, printed or cancelled. The rules and the child widgets
    // still exist at this point.
    m_rules.Close();
}

void TPrintReportDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window can be shown more than once, for example after being hidden. Filling it again would
    // run FormShow a second time and overwrite the page letter and duplex choice the user has
    // entered, since those are set here only.
    if (m_shown)
        return;
    m_shown = true;
    m_rules.FormShow();
    PageLetterEdit->setText(m_rules.PageLetter);
    BothSidePageEdit->setChecked(m_rules.BothSides);
    // Has to come before showRules, which only ticks rows that already exist and never adds any.
    showTemplates();
    m_showing = true;
    SelectPDFPrinter->clear();
    SelectPDFPrinter->addItems(m_rules.PDFPrinters());
    // A stored printer that is no longer in the list gives -1 and so no selection; PrintClick then
    // reads an empty printer name.
    SelectPDFPrinter->setCurrentIndex(int(m_rules.PDFPrinters().indexOf(m_rules.PDFPrinter)));
    m_showing = false;
    showRules();
}

// Rebuilds both template lists from the rules. m_showing is set because giving an added item its
// flags and check state emits itemChanged, which would otherwise write back to the rules in the
// middle of the fill.
void TPrintReportDlg::showTemplates()
{
    m_showing = true;
    const auto fill = [](QListWidget* list, const QList<R::TemplateItem>& items) {
        list->clear();
        for (const R::TemplateItem& t : items) {
            // Passing the list as parent appends the item and gives the list ownership, so clear()
            // also deletes it.
            auto* item = new QListWidgetItem(t.name, list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(t.checked ? Qt::Checked : Qt::Unchecked);
        }
    };
    fill(TemplatesToIncludeSelect, m_rules.StdTemplates());
    fill(ExtraTemplatesToIncludeSelect, m_rules.ExtraTemplates());
    m_showing = false;
}

// Brings the widgets in line with the rules after any change. m_showing is a plain flag, not a
// counter: it is false on return, so a caller that needs the guard afterwards must set it again.
void TPrintReportDlg::showRules()
{
    m_showing = true;
    for (int i = 0; i < R::ItemCount; ++i) {
        const R::ItemState& s = m_rules.item(R::Item(i));
        Items[i]->setEnabled(s.enabled);
        Items[i]->setVisible(s.visible);
        Items[i]->setChecked(s.checked);
    }
    FrameSummaryLabel->setEnabled(m_rules.FrameSummaryLabelEnabled());
    const auto tick = [](QListWidget* list, const QList<R::TemplateItem>& items) {
        // Stops at the shorter of the two lists, so a difference in length cannot index out of
        // range. With 5 rows and 3 templates, rows 0 to 2 are updated and rows 3 and 4 keep their
        // ticks.
        for (int i = 0; i < list->count() && i < items.size(); ++i)
            list->item(i)->setCheckState(items[i].checked ? Qt::Checked : Qt::Unchecked);
    };
    tick(TemplatesToIncludeSelect, m_rules.StdTemplates());
    tick(ExtraTemplatesToIncludeSelect, m_rules.ExtraTemplates());
    HandCalcEdit->setEnabled(m_rules.HandCalcEnabled());
    PageNumEdit->setVisible(m_rules.PageNumberVisible());
    PageNumLabel->setVisible(m_rules.PageNumberVisible());
    CertificationDateEdit->setText(m_rules.CertificationDate());
    PrintDateEdit->setText(m_rules.PrintDate());
    PrintBordSched->setChecked(m_rules.PrintBorderAroundSched());
    PrintCrossSect->setChecked(m_rules.ViewPictOnSched());
    PrinterLabel->setText(m_rules.PrinterLabel());
    OrientationLabel->setText(m_rules.OrientationLabel());
    ToPDFBtn->setEnabled(m_rules.PrintToPDFEnabled());
    KelvraCompMembersBox->setVisible(m_rules.MarksGroupVisible());
    m_showing = false;
    // Needs no guard, because cellClicked comes from the mouse and not from setting cell texts.
    showGrid();
}

// Redraws the marks table in place. Shrinking the row count deletes the surplus items, and new
// ones are created only for cells that have none, so repeated redraws do not pile up items.
void TPrintReportDlg::showGrid()
{
    const QList<R::Row>& rows = m_rules.Rows();
    PrintMembList->setRowCount(int(rows.size()));
    const QString star = QStringLiteral("*");
    for (int r = 0; r < rows.size(); ++r) {
        // A mark chosen for the schedule but not for the calculations gives its name, "*" and an
        // empty text, in the order of the column headings.
        const QStringList cells{rows[r].mark, rows[r].sched ? star : QString(), rows[r].comps ? star : QString()};
        for (int c = 0; c < 3; ++c) {
            QTableWidgetItem* item = PrintMembList->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                PrintMembList->setItem(r, c, item);
            }
            item->setText(cells[c]);
        }
    }
    // The rules work out the table's size, so it is applied again after each redraw in case the
    // rows have changed.
    const QSize size = m_rules.GridSize();
    PrintMembList->setFixedSize(size);
}

// Collects the values that no handler passes on while they are edited, then prints. They must be
// in the rules before Print is called. The dialog closes only when Print returns true; otherwise
// it stays open with the entries kept.
void TPrintReportDlg::PrintClick(bool ToPrinter)
{
    m_rules.PageLetter = PageLetterEdit->text();
    m_rules.HandCalcPages = HandCalcEdit->value();
    m_rules.StartPageNumber = PageNumEdit->value();
    m_rules.BothSides = BothSidePageEdit->isChecked();
    m_rules.PrintSTDFormsToAssignedPrinter = cbPrintSTDFormsToAssignedPrinter->isChecked();
    m_rules.PDFPrinter = SelectPDFPrinter->currentText();
    // the reference canvas the pipeline measures text with
    QImage dummy(10, 10, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels until it is filled.
    dummy.fill(Qt::white);
    // The order of these locals matters: they are destroyed in reverse, so the painter ends before
    // the image it draws on. The canvas refers to them and is valid only until this method
    // returns, so Print must not keep it.
    QPainter painter(&dummy);
    KXPainterCanvas reference(&dummy, &painter);
    DLL_Canvas canvas{};
    KelvraCompCanvasHandle::CanvasToDLL(&reference, canvas);
    if (m_rules.Print(ToPrinter, canvas))
        accept();
}

bool ShowPrintReportDlg(const LegacyDialogs::DialogHost& Host, TKelvraSystemData& Settings,
                        TClientData& JobDetails, const QString& SystemPath, const QString& DataBaseSystemPath,
                        bool AutoSelect, std::unique_ptr<ReportPipeline> Pipeline)
{
    // Loaded outside the factory lambda because the form receives it by reference; it has to stay
    // alive until the dialog has closed.
    TSystemData system;
    system.Load(SystemPath);
    return LegacyDialogs::ShowHostedDialog<TPrintReportDlg>(
        Host, QStringLiteral("Print Report"),
        [&](QWidget* owner) {
            auto form = std::make_unique<TPrintReportDlg>(Settings, JobDetails, system, SystemPath,
                                                          DataBaseSystemPath, AutoSelect, Host, owner);
            // Without a pipeline argument the rules keep the one they already have. The argument
            // is moved from, so it can serve only one form.
            if (Pipeline)
                form->Rules().SetPipeline(std::move(Pipeline));
            return form;
        },
        [](TPrintReportDlg&) {});
}

} // namespace KelvraCompOutPutDialogs
