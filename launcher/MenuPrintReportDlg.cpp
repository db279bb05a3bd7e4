/*
 * Runs the print report dialog, from the facts of the job to the finished print run. The controls
 * are built with the dialog, but the job is read only at the first show, which hands what it found
 * to m_rules. From then on m_rules holds the choices: a click copies the controls into it with
 * toRules, lets it change its state and writes that back with fromRules. Printing takes its inputs
 * from the same rules and passes them, with a printer and a measuring canvas, to the whole job
 * run. The outcome of that run decides whether the dialog closes.
 */
#include "launcher/MenuPrintReportDlg.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/TDateTime.h"
#include "dialogs/CompanionPrintouts.h"
#include "dialogs/InstallationValues.h"
#include "dialogs/KXImageInput.h"
#include "dialogs/PlatformPrinterDialog.h"
#include "dialogs/PrintoutFileChooser.h"
#include "dialogs/TVantreeStatusDlg.h"
#include "drawing/canvas/PrinterSelectionAdapter.h"
#include "drawing/forms/KelvraFrontDataClass.h"
#include "launcher/report/JobReportPrintouts.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffLoadFinish.h"
#include "takeoff/outputs/TakeOffOutputsObject.h"
#include "takeoff/outputs/TakeOffPrintUnitPrintAll.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace MenuPrintReportDlg {

namespace {

// Ties one check box to one flag of PrintReportItems. The field text is both the object name and
// the key in m_boxes, and the member pointer serves the Checked and the Enabled set alike, so a
// new item needs one row here and no further copying code.
struct ItemBox {
    const char* field;
    const char* caption;
    bool PrintReportItems::*member;
};

// the item boxes, group by group as the form has them
const std::vector<std::pair<const char*, std::vector<ItemBox>>>& itemGroups()
{
    using I = PrintReportItems;
    // The group captions are more than text: buildControls compares them, spaces included, to
    // choose the column. Field names must stay unique, as two alike would share one entry in
    // m_boxes.
    static const std::vector<std::pair<const char*, std::vector<ItemBox>>> groups = {
        {" Quick Design ",
         {{"PrintQDMEmberScheduleSelect", "Member Schedule", &I::QDMemberSchedule},
          {"PrintQDMemberSummarySelect", "Member Summary", &I::QDMemberSummary},
          {"ReactionSummaryFactoredChecked", "Reaction Summary Factored", &I::ReactionSummaryFactored},
          {"ReactionSummaryUnfactoredChecked", "Reaction Summary Unfactored", &I::ReactionSummaryUnfactored}}},
        {" Connection Details ", {{"PrintConnectionDetailsSelect", "Connection Details", &I::ConnectionDetails}}},
        {" Bracket Details ", {{"PrintBracketsSelect", "Selected Brackets", &I::SelectedBrackets}}},
        {" Bracing ", {{"PrintBracingSelect", "Bracing Calculations", &I::BracingCalculations}}},
        {" Tie-Downs ", {{"PrintTieDownSelect", "Tie Down Details", &I::TieDownDetails}}},
        {" Certification ",
         {{"PrintCertificationSelect", "Certification Page", &I::CertificationPage},
          {"ShowSignatureGraphicSelect", "Show Signature Graphic", &I::ShowSignatureGraphic}}},
        {" Takeoff ",
         {{"PrintBearerSelect", "Bearer Plan", &I::BearerPlan},
          {"PrintFloorJoistSelect", "Floor Joist Plan", &I::FloorJoistPlan},
          {"PrintFloorSheetSelect", "Floor Sheet Plan", &I::FloorSheetPlan},
          {"PrintServiceSelect", "Service Plan", &I::ServicePlan},
          {"PrintTakeoffUnCostedMemberSchedule", "Member Schedule", &I::TakeoffMemberSchedule}}},
        {" Type ",
         {{"CombinedOrderScheduleSelect", "Combined", &I::OrderCombined},
          {"FromVantreesOrderScheduleSelect", "From Vantree's", &I::OrderFromVantrees},
          {"FromYardOrderScheduleSelect", "From Yard", &I::OrderFromYard}}},
        {" Print ",
         {{"PrintTakeoffUnCostedOrderSchedule", "UnCosted", &I::OrderUnCosted},
          {"PrintTakeoffCostedOrderBuySchedule", "Costed (Buy)", &I::OrderCostedBuy},
          {"PrintTakeoffCostedOrderMarkedUpSchedule", "Costed (Marked Up)", &I::OrderCostedMarkedUp},
          {"PrintTakeoffCostedOrderAllSchedule", "Costed (Buy and Marked Up)", &I::OrderCostedAll}}},
        {"",
         {{"PrintOrderScheduleByOthersSelect", "Order Schedule By Others", &I::OrderScheduleByOthers},
          {"PrintServicerScheduleSelect", "Service Schedule", &I::ServiceSchedule},
          {"PrintPenetrationScheduleSelect", "Penetration Schedule", &I::PenetrationSchedule},
          {"PrintA3Plan", "Site Issue Plans", &I::SiteIssuePlans}}},
    };
    return groups;
}

// the quick print options with their stored captions (a doubled ampersand
// shows one)
const char* const optionCaptions[QuickPrintOptionCount] = {
    "Site issue plans && uncosted schedule  (for jobs done in Takeoff)",
    "Site issue plans && member schedule  (for jobs done in Takeoff)",
    "Site issue plans, comps && certificate  (for jobs done in Takeoff)",
    "Select items to print.   (All jobs)",
    "Print costed schedule only - With the item unit cost                  (for jobs done in Takeoff)",
    "Print costed schedule only - Without the item unit cost             (for jobs done in Takeoff)",
    "Print costed schedule with item barcode && tavrenn fineline   (for jobs done in Takeoff)",
};
// Runs parallel to optionCaptions: the index of an entry is also the QuickPrintOption value its
// button sends, so both arrays and the enumeration have to keep one order.
const char* const optionNames[QuickPrintOptionCount] = {
    "rbPrintSiteIssuePlansUncSch", "PrintSiteIssuePlansSelect",         "rbPrintSiteIssuePlansComCer",
    "SelectItemsToPrint",          "PrintcostedReportSelect",           "PrintNocostedReportSelect",
    "PrintCostedAndBarcodeReportSelect",
};

QString formsFolder(const QString& SystemPath)
{
    return SuitePaths::resolve(SystemPath, QStringLiteral("Forms")) + u'/';
}

} // namespace

// Without a takeoff in the context the dialog has to load its own, whatever OwnTakeoff says. The
// printer chooser is held as a function, so another can take the place of the platform's dialog.
TVantreesPrintReportDlg::TVantreesPrintReportDlg(QWidget* Parent, const TakeoffDialogContext& Context,
                                                 bool OwnTakeoff)
    : QDialog(Parent), m_context(Context), m_ownTakeoff(OwnTakeoff || !Context.TakeoffData),
      m_choosePrinter([this](const QString& current) { return ChoosePlatformPrinter(this, current); })
{
    setObjectName(QStringLiteral("VantreesPrintReportDlg"));
    setWindowTitle(QStringLiteral("Print Report"));
    // The printouts measure on this off-screen canvas. It draws into m_dummyImage, which therefore
    // has to outlive it.
    m_dummyImage.fill(Qt::white);
    m_dummyCanvas = std::make_unique<KXPainterCanvas>(&m_dummyImage);
    m_picture = new TKXImageInput(this);
    m_picture->setObjectName(QStringLiteral("KXImageInput1"));
    m_picture->hide();
    buildControls();
}

// Only a dialog that put its own takeoff outputs in force puts the former ones back. This happens
// in the destructor's body, while m_outputs still exists, so the setting is not left pointing at a
// destroyed object.
TVantreesPrintReportDlg::~TVantreesPrintReportDlg()
{
    if (m_outputs)
        setTakeoffOutputs(m_previousOutputs);
}

// Everything but the bottom row of buttons goes into the scroll area, so Print and Close stay in
// reach when the screen is too low for the choices. Values are not filled in here; formShow and
// fromRules do that.
void TVantreesPrintReportDlg::buildControls()
{
    auto* outer = new QVBoxLayout(this);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(m_scroll);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scroll->setWidget(content);
    outer->addWidget(m_scroll);
    auto* panels = new QHBoxLayout;
    layout->addLayout(panels);

    m_quick = new QGroupBox(QStringLiteral(" Print Options "), this);
    m_quick->setObjectName(QStringLiteral("QuickPrintGroupBox"));
    auto* quick = new QGridLayout(m_quick);
    // the quick print options above the costed schedule ones
    quick->addWidget(new QLabel(QStringLiteral("Quick Print"), m_quick), 0, 0);
    // Row 5 is kept free for this heading. With SelectItems at 3, options 0 to 3 take rows 1 to 4
    // and options 4 to 6 take rows 6 to 8.
    quick->addWidget(new QLabel(QStringLiteral("Costed Schedule"), m_quick), 5, 0);
    for (int i = 0; i < QuickPrintOptionCount; ++i) {
        auto* button = new QRadioButton(QString::fromUtf8(optionCaptions[i]), m_quick);
        button->setObjectName(QString::fromLatin1(optionNames[i]));
        const bool left = i <= int(QuickPrintOption::SelectItems);
        quick->addWidget(button, left ? i + 1 : i + 2, 0);
        m_options.push_back(button);
        // Listens to clicked, which Qt sends for the user's clicks but not for setChecked, so
        // fromRules can set the buttons without coming back here. toRules has to run first, or
        // fromRules would overwrite ticks made since the last copy.
        connect(button, &QRadioButton::clicked, this, [this, i] {
            toRules();
            const bool items = m_rules.ItemsPanelShown;
            m_rules.ClickOption(QuickPrintOption(i));
            fromRules();
            // the other panel: the dialog takes its size
            if (items != m_rules.ItemsPanelShown)
                fitToScreen();
        });
    }
    panels->addWidget(m_quick);

    // Shares the row with the quick print box, but fromRules shows just one of the two, by
    // ItemsPanelShown.
    m_items = new QGroupBox(QStringLiteral(" Items To Print "), this);
    m_items->setObjectName(QStringLiteral("ItemsToPrint"));
    auto* items = new QGridLayout(m_items);
    // three columns as the form has them: the design program's and the
    // companions' items, the takeoff's plans, its order schedules
    QVBoxLayout* columns[3];
    for (int c = 0; c < 3; ++c) {
        columns[c] = new QVBoxLayout;
        items->addLayout(columns[c], 0, c);
    }
    for (const auto& [group, boxes] : itemGroups()) {
        const QString caption = QString::fromLatin1(group);
        // The takeoff plans go to the middle column; the order types, the order prints and the
        // group without a caption go to the right one. A group with any other caption falls to the
        // left column.
        const int column = caption == QLatin1String(" Takeoff ") ? 1
            : caption == QLatin1String(" Type ") || caption == QLatin1String(" Print ") || caption.isEmpty() ? 2
                                                                                                              : 0;
        auto* box = new QGroupBox(caption, m_items);
        auto* inner = new QVBoxLayout(box);
        inner->setSpacing(2);
        for (const ItemBox& item : boxes) {
            auto* check = new QCheckBox(QString::fromUtf8(item.caption), box);
            check->setObjectName(QString::fromLatin1(item.field));
            inner->addWidget(check);
            m_boxes[check->objectName()] = check;
        }
        columns[column]->addWidget(box);
    }
    // The stretch takes up the spare height below, so the shorter columns keep their boxes at the
    // top.
    for (QVBoxLayout* column : columns)
        column->addStretch();
    m_return = new QCheckBox(QStringLiteral("Return to Quick Print Options"), m_items);
    m_return->setObjectName(QStringLiteral("ReturnToQuickPrintOptionsSelect"));
    items->addWidget(m_return, 1, 0, 1, 3);
    // This check box works as a button: it is unticked again after the panels have changed, so
    // that the next visit to the items finds it clear. Unticking it in code sends no clicked
    // signal and so does not start this again.
    connect(m_return, &QCheckBox::clicked, this, [this] {
        toRules();
        m_rules.ReturnToQuickPrint();
        fromRules();
        m_return->setChecked(false);
        fitToScreen();
    });
    // Has to follow the loop that fills m_boxes, because at() throws for a name that is not there.
    // The click goes through the rules, and fromRules then shows or hides the signature box by
    // SignatureVisible.
    connect(m_boxes.at(QStringLiteral("PrintCertificationSelect")), &QCheckBox::clicked, this, [this](bool on) {
        toRules();
        m_rules.SetCertification(on);
        fromRules();
    });
    panels->addWidget(m_items);

    auto* lower = new QHBoxLayout;
    layout->addLayout(lower);
    m_levelBox = new QGroupBox(QStringLiteral(" Levels To Print "), this);
    m_levelBox->setObjectName(QStringLiteral("LevelsToPrintGroupBox"));
    m_levels = new QListWidget(m_levelBox);
    m_levels->setObjectName(QStringLiteral("SelectLevelsToPrintSelect"));
    // two columns of levels
    m_levels->setFlow(QListView::TopToBottom);
    m_levels->setWrapping(true);
    m_levels->setMaximumHeight(90);
    (new QVBoxLayout(m_levelBox))->addWidget(m_levels);
    lower->addWidget(m_levelBox);
    auto* standardBox = new QGroupBox(QStringLiteral(" Standard Documents "), this);
    standardBox->setObjectName(QStringLiteral("StandardDocumentsPanel"));
    m_standard = new QListWidget(standardBox);
    m_standard->setObjectName(QStringLiteral("CheckListBox1"));
    m_standard->setMaximumHeight(90);
    (new QVBoxLayout(standardBox))->addWidget(m_standard);
    lower->addWidget(standardBox);

    auto* options = new QGroupBox(QStringLiteral(" Print Options "), this);
    auto* optionGrid = new QGridLayout(options);
    optionGrid->addWidget(new QLabel(QStringLiteral("Print Date"), options), 0, 0);
    m_date = new QDateEdit(options);
    m_date->setObjectName(QStringLiteral("PrintDateSelect"));
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(QStringLiteral("d/MM/yyyy"));
    optionGrid->addWidget(m_date, 0, 1);
    optionGrid->addWidget(new QLabel(QStringLiteral("Designer"), options), 1, 0);
    m_designer = new QComboBox(options);
    m_designer->setObjectName(QStringLiteral("DesignerSelect"));
    optionGrid->addWidget(m_designer, 1, 1);
    lower->addWidget(options);

    auto* printers = new QHBoxLayout;
    layout->addLayout(printers);
    // The order here fixes the printer index used by the labels, showPrinters and
    // SelectPrinterClick: 0 is A4, 1 is the site issue plans and 2 is PDF.
    const char* const printerCaptions[3] = {" A4 Printer ", " Site Issue Plan Printer ", " PDF Printer "};
    for (int i = 0; i < 3; ++i) {
        auto* box = new QGroupBox(QString::fromLatin1(printerCaptions[i]), this);
        auto* inner = new QVBoxLayout(box);
        auto* select = new QPushButton(QStringLiteral("Select"), box);
        m_printerLabels[i] = new QLabel(QStringLiteral("Current Printer:"), box);
        inner->addWidget(select);
        inner->addWidget(m_printerLabels[i]);
        connect(select, &QPushButton::clicked, this, [this, i] { SelectPrinterClick(i); });
        printers->addWidget(box);
    }

    auto* buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    buttons->addStretch();
    m_print = new QPushButton(QStringLiteral("Print"), this);
    m_print->setDefault(true);
    m_printPdf = new QPushButton(QStringLiteral("Print PDF"), this);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    buttons->addWidget(m_print);
    buttons->addWidget(m_printPdf);
    buttons->addWidget(close);
    connect(m_print, &QPushButton::clicked, this, [this] { PrintClick(false); });
    connect(m_printPdf, &QPushButton::clicked, this, [this] { PrintClick(true); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

// Gives nullptr for an unknown name, unlike the at() lookups within the dialog, which count on
// names from itemGroups.
QCheckBox* TVantreesPrintReportDlg::itemBox(const QString& Field) const
{
    const auto it = m_boxes.find(Field);
    return it == m_boxes.end() ? nullptr : it->second;
}

QLabel* TVantreesPrintReportDlg::printerLabel(int Which) const
{
    return Which >= 0 && Which < 3 ? m_printerLabels[Which] : nullptr;
}

// A dialog that is hidden and shown again gets another show event. The flag keeps that from
// loading the job a second time and resetting the user's choices.
void TVantreesPrintReportDlg::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    if (!m_shown) {
        m_shown = true;
        formShow();
        fitToScreen();
    }
}

// Works out the size from the content inside the scroll area, adding the margins, the scroll bar's
// width and the button row by hand. With 1366 x 720 available the room is 1350 x 672, so a dialog
// wanting 900 x 800 becomes 900 x 672 and scrolls.
void TVantreesPrintReportDlg::fitToScreen()
{
    QWidget* content = m_scroll->widget();
    content->adjustSize();
    const QMargins margins = layout()->contentsMargins();
    const QSize wanted(content->sizeHint().width() + margins.left() + margins.right()
                           + m_scroll->verticalScrollBar()->sizeHint().width(),
                       content->sizeHint().height() + margins.top() + margins.bottom() + layout()->spacing()
                           + m_print->sizeHint().height());
    QSize room = wanted;
    if (const QScreen* shown = screen()) {
        // the window's frame and title bar take some of the screen
        room = shown->availableGeometry().size() - QSize(16, 48);
    }
    resize(wanted.boundedTo(room));
    if (const QScreen* shown = screen()) {
        const QRect area = shown->availableGeometry();
        // The frame's rectangle is used, not the client area's, because move() places a window by
        // the corner of its frame.
        QRect placed = frameGeometry();
        // std::clamp needs an upper limit no lower than its lower one, which std::max ensures for
        // a window larger than the screen. For an area from 0 to 1365 and a width of 1400 the
        // upper limit would be -35; it becomes 0 and the left edge stays visible.
        placed.moveTopLeft(QPoint(std::clamp(placed.left(), area.left(), std::max(area.left(), area.right() - placed.width())),
                                  std::clamp(placed.top(), area.top(), std::max(area.top(), area.bottom() - placed.height()))));
        move(placed.topLeft());
    }
}

// Collects the facts first, then the takeoff, and only then calls m_rules.Show, since the rules
// take the facts as a whole. A missing client or system data object leaves the facts that depend
// on it at their defaults.
void TVantreesPrintReportDlg::formShow()
{
    PrintReportJobFacts facts;
    ReadPrintReportJobFiles(m_context.FPath, m_context.FName, facts);
    TSelectedDetails connections;
    // The second call is made only when the connections loaded; if either fails, the brackets
    // count as not there.
    facts.Brackets = connections.Load(m_context.FPath, m_context.FName)
        && connections.SetStartCD(m_context.SystemPath, nullptr);
    CompanionPrintContext companion;
    companion.SystemPath = m_context.SystemPath;
    companion.JobPath = m_context.FPath;
    companion.JobName = m_context.FName;
    companion.SystemData = m_context.SystemData;
    companion.ClientData = m_context.ClientData;
    companion.UseInVantreesOffice = m_context.UseInVantreesOffice;
    QString why;
    // The marks are loaded only when the service reports tie-downs as available. The text in why
    // is not shown: an unavailable service just leaves the job without tie-down marks.
    facts.TieDownMarks = CompanionPrintoutService::get().TieDownAvailable(why)
        && CompanionPrintoutService::get().LoadAllMArks(companion);
    if (m_context.ClientData) {
        facts.Preliminary = m_context.ClientData->GetPreliminary();
        facts.SpecifyIBeamHoles = m_context.ClientData->GetSpecifyIBeamHoles();
    }
    if (m_context.SystemData) {
        const QString signature = m_context.SystemData->GetCurrUserSignatureFile();
        // An empty setting, a missing file and a path that names a folder all count as no
        // signature.
        facts.SignatureFileExists = !signature.isEmpty() && QFileInfo(signature).isFile();
    }

    // the takeoff settings, and the job's takeoff (its own when asked)
    m_takeoffSettings = std::make_unique<TTakeoffSystemdata>();
    m_takeoffSettings->Load(m_context.SystemPath, m_context.UseInVantreesOffice);
    TTakeoffData* job = m_context.TakeoffData;
    // Three cases follow. The dialog loads its own takeoff when it is to do so and the job has one
    // and both data objects are given; it goes without when one of these is lacking; otherwise it
    // uses the caller's takeoff as it stands.
    if (m_ownTakeoff && facts.Takeoff && m_context.SystemData && m_context.ClientData) {
        // Outputs already in force are left alone. Only when there are none does the dialog supply
        // its own, and it does so before the load.
        if (!takeoffOutputs()) {
            m_outputs = std::make_unique<TakeOffOutputsObject>();
            m_previousOutputs = setTakeoffOutputs(m_outputs.get());
        }
        m_ownJob = std::make_unique<TTakeoffData>();
        TLumoraSystemData& settings = *m_context.SystemData;
        const QString dataBase = settings.GetDataBaseSystemPath(m_context.SystemPath, false);
        const QString shared = settings.GetDataBaseSystemPath(m_context.SystemPath, true);
        TakeoffLoadFinish finish;
        finish.Context = TakeoffOutputContext::forEdit(m_context.ClientData->GetMaterialCodeType(),
                                                       m_context.SystemPath, dataBase, shared, m_context.ClientData,
                                                       m_context.SystemData);
        // The settings were loaded above, before this pointer to them is handed to the load.
        finish.Context.TakeoffSystemData = m_takeoffSettings.get();
        // the member schedule built with the load is costed and shows
        // what the takeoff program's own load of the job shows
        finish.Context.CostProfile = m_context.ClientData->GetTimberCostProfileToUse(dataBase, shared,
                                                                                      m_context.FPath, m_context.FName);
        finish.Context.ShowPostByOthers = settings.GetShowPostByOthers();
        finish.Context.SpecifyIBeamHoles = m_context.ClientData->GetSpecifyIBeamHoles();
        finish.Layouts = true;
        finish.CheckUpdatedTimbers = true;
        m_ownJob->PutWallTypeFolders(dataBase, shared, false);
        if (!m_ownJob->Load(m_context.FPath, m_context.FName, m_context.SystemPath, m_context.SystemData, 1000, 1000,
                            25, true, &finish)) {
            // a takeoff that did not load whole (its reader has said why)
            // is not offered: its plans and schedules would show a part
            // of the job as the whole
            m_ownJob.reset();
            facts.Takeoff = false;
        }
        // After a failed load this is nullptr, so the floor loop below is skipped and the print
        // run gets no takeoff.
        job = m_ownJob.get();
    } else if (m_ownTakeoff) {
        job = nullptr;
    }
    // m_context is the dialog's own copy, so the caller's context does not change. Both pointers
    // now lead to what PrintClick will print from.
    m_context.TakeoffData = job;
    m_context.TakeoffSettings = m_takeoffSettings.get();
    if (job && facts.Takeoff) {
        // Floors count from 1. The facts are gathered with |=, so one floor is enough for the
        // whole job: with a joist plan on floor 2 of 3 only, JoistAreas ends true. The calls on
        // the right are made for each floor, even when the fact is already true.
        for (int floor = 1; floor <= job->GetNumberOfFloors(); ++floor) {
            facts.FloorLabels << job->GetFloorLabel(floor);
            facts.JoistAreas |= TakeOffPrintUnit::FloorHasJoistPlan(*job, floor, false);
            facts.BearerPlanItems |= TakeOffPrintUnit::FloorHasBeamPlan(*job, floor, true);
            facts.Services |= job->SetServicedataToStart(floor);
        }
    }

    QStringList templates;
    TKELVRAPageLayout::GetAllTemplates(formsFolder(m_context.SystemPath), templates);
    QStringList users;
    if (m_context.SystemData) {
        for (int i = 1; i <= 10; ++i)
            users << m_context.SystemData->GetUserFromList(i);
    }
    // The facts have to be complete by now, as the first fromRules below shows what the rules make
    // of them.
    m_rules.Show(facts, templates, users, m_context.ClientData ? m_context.ClientData->GetDetailerName() : QString());
    m_date->setDate(QDate::currentDate());
    showPrinters();
    fromRules();
    // over the middle of its owner, at the size of the panel shown
    if (QWidget* owner = parentWidget())
        move(owner->geometry().center() - rect().center());
}

// Finds each name by selecting that printer on the one printer object and reading back what is
// selected. The current printer comes last on purpose, so that it is the one left selected;
// another order would leave the PDF or the plan printer in force.
void TVantreesPrintReportDlg::showPrinters()
{
    TKELVRAPrinter* printer = m_context.Printer ? m_context.Printer : KELVRAPrinter();
    if (!m_context.SystemData)
        return;
    PrinterSelectionAdapter printers(*printer);
    const QString label = QStringLiteral("Current Printer: ");
    m_context.SystemData->SetPDFPrinter(&printers);
    m_printerLabels[2]->setText(label + printers.currentPrinterName());
    m_context.SystemData->SetA3Printer(&printers);
    m_printerLabels[1]->setText(label + printers.currentPrinterName());
    m_context.SystemData->SetCurrentPrinter(&printers);
    m_printerLabels[0]->setText(label + printers.currentPrinterName());
}

// Overwrites the controls with the rules' state, so edits not yet taken over by toRules are lost.
// It needs m_rules filled by Show to have levels, documents and designers to list.
void TVantreesPrintReportDlg::fromRules()
{
    for (const auto& [group, boxes] : itemGroups()) {
        Q_UNUSED(group);
        for (const ItemBox& item : boxes) {
            QCheckBox* check = m_boxes.at(QString::fromLatin1(item.field));
            check->setChecked(m_rules.Checked.*item.member);
            check->setEnabled(m_rules.Enabled.*item.member);
        }
    }
    m_boxes.at(QStringLiteral("ShowSignatureGraphicSelect"))->setVisible(m_rules.SignatureVisible);
    for (int i = 0; i < QuickPrintOptionCount; ++i) {
        m_options[std::size_t(i)]->setEnabled(m_rules.OptionEnabled[std::size_t(i)]);
        // The option buttons exclude each other within their box: Qt unchecks the old one when the
        // new one is checked, and ignores an attempt to uncheck the checked one directly.
        m_options[std::size_t(i)]->setChecked(int(m_rules.Option) == i);
    }
    m_items->setVisible(m_rules.ItemsPanelShown);
    m_quick->setVisible(!m_rules.ItemsPanelShown);
    m_levelBox->setVisible(m_rules.LevelsVisible);
    // The list is built anew on each call, so item pointers must not be kept across it. value(i)
    // gives false beyond the end of LevelChecked, which leaves such a level unticked instead of
    // reading past the list.
    m_levels->clear();
    for (int i = 0; i < m_rules.Levels.size(); ++i) {
        auto* entry = new QListWidgetItem(m_rules.Levels.at(i), m_levels);
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        entry->setCheckState(m_rules.LevelChecked.value(i) ? Qt::Checked : Qt::Unchecked);
    }
    m_standard->clear();
    for (int i = 0; i < m_rules.StandardDocuments.size(); ++i) {
        auto* entry = new QListWidgetItem(m_rules.StandardDocuments.at(i), m_standard);
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        entry->setCheckState(m_rules.StandardChecked.value(i) ? Qt::Checked : Qt::Unchecked);
    }
    m_designer->clear();
    m_designer->addItems(m_rules.Designers);
    // The box is not editable, so a name that is not among the designers changes nothing and the
    // first entry stays selected. The next toRules then takes that entry as the designer.
    m_designer->setCurrentText(m_rules.Designer);
    m_print->setEnabled(m_rules.PrintEnabled);
    m_printPdf->setEnabled(m_rules.PrintEnabled);
    // the window fits the panel shown (the dialog's own size hint is
    // that of its scroll area, which would shrink it below its choices)
    fitToScreen();
}

// Copies only what the user can change directly: ticks, levels, documents and designer. The quick
// print option reaches the rules through ClickOption, and the date is read when printing starts.
void TVantreesPrintReportDlg::toRules()
{
    for (const auto& [group, boxes] : itemGroups()) {
        Q_UNUSED(group);
        for (const ItemBox& item : boxes)
            m_rules.Checked.*item.member = m_boxes.at(QString::fromLatin1(item.field))->isChecked();
    }
    // Both ends are checked, so a list shorter or longer than the rules' flags copies just the
    // part they share; an empty list copies nothing.
    for (int i = 0; i < m_levels->count() && i < m_rules.LevelChecked.size(); ++i)
        m_rules.LevelChecked[i] = m_levels->item(i)->checkState() == Qt::Checked;
    for (int i = 0; i < m_standard->count() && i < m_rules.StandardChecked.size(); ++i)
        m_rules.StandardChecked[i] = m_standard->item(i)->checkState() == Qt::Checked;
    m_rules.Designer = m_designer->currentText();
}

// Stores the choice in the settings slot for Which and shows it on the matching label. Without
// system data there is nowhere to keep it, so the click does nothing.
void TVantreesPrintReportDlg::SelectPrinterClick(int Which)
{
    if (!m_context.SystemData)
        return;
    TKELVRAPrinter* printer = m_context.Printer ? m_context.Printer : KELVRAPrinter();
    PrinterSelectionAdapter printers(*printer);
    TLumoraSystemData& settings = *m_context.SystemData;
    const QString label = QStringLiteral("Current Printer: ");
    // Selects the plan printer first, so that the chooser opens with its name and not with that of
    // the current printer.
    if (Which == 1)
        settings.SetA3Printer(&printers);
    const std::optional<QString> chosen = m_choosePrinter ? m_choosePrinter(printers.currentPrinterName())
                                                          : std::nullopt;
    // An empty result means nothing was chosen: the settings and the label keep the printer they
    // had.
    if (chosen) {
        printers.selectPrinter(*chosen);
        if (Which == 0)
            settings.PutCurrentPrinter(*chosen);
        else if (Which == 1)
            settings.PutA3Printer(*chosen);
        else
            settings.PutPDFPrinter(*chosen);
        m_printerLabels[Which]->setText(label + *chosen);
    }
    // Undoes the selection of the plan printer, whether or not a new one was chosen, so that other
    // printing goes on with the current printer.
    if (Which == 1)
        settings.SetCurrentPrinter(&printers);
}

// Takes the controls into the rules, settles the output file, then runs the report. Leaving at the
// file question happens before the status window opens, so there is nothing to close and the
// dialog stays with its choices.
void TVantreesPrintReportDlg::PrintClick(bool PdfPrinter)
{
    toRules();
    const PrintReportInputs in = m_rules.PreparePrintReport(PdfPrinter, DateTimeValue::fromDate(m_date->date()));
    TKELVRAPrinter& printer = m_context.Printer ? *m_context.Printer : *KELVRAPrinter();
    // the report's name in a printer queue, and of its file on the file
    // printer
    printer.SetTitle(QStringLiteral("Report"));
    QString pdfFile;
    if (PdfPrinter) {
        // the report goes to a file: the job's name and " Report.pdf" in
        // the job's folder unless another is chosen
        pdfFile = ChoosePrintoutFile(m_context.FPath, m_context.FName, QStringLiteral("Report"));
        if (pdfFile.isEmpty())
            return;
        printer.SetPDFFileName(pdfFile);
    }
    const TInstallationValues installation = ReadInstallationValues(m_context.SystemPath);
    // Carries plain pointers to objects held by the dialog, its caller or this method. They all
    // last until the run below returns, which is as long as the context is used.
    JobReportContext context;
    context.SystemPath = m_context.SystemPath;
    context.JobPath = m_context.FPath;
    context.JobName = m_context.FName;
    context.SystemData = m_context.SystemData;
    context.ClientData = m_context.ClientData;
    context.TakeoffData = m_context.TakeoffData;
    context.TakeoffSettings = m_takeoffSettings.get();
    context.Printer = &printer;
    context.MeasuringCanvas = m_dummyCanvas.get();
    context.MemberPicture = m_picture;
    context.VanrUserID = m_context.VanrUserID;
    context.UseInVantreesOffice = m_context.UseInVantreesOffice;
    context.CertifyingEngineer = installation.CertifyingEngineer;
    context.CertifyingEngineerPosition = installation.CertifyingEngineerPosition;
    JobReportPrintouts own(context);
    // Printouts set in m_testPrintouts replace the job's own; the run, its pages and its hooks are
    // the same for both.
    WholeJobPrintouts& printouts = m_testPrintouts ? *m_testPrintouts : static_cast<WholeJobPrintouts&>(own);
    PrinterRunPages pages(printer);
    WholeJobPrintRun::Hooks hooks;
    hooks.Status = [](const QString& text) { WriteVantreesStatusDlgLabel(1, text); };
    hooks.Message = [](const QString& text) { newkelvrawerr::KELVRAShowMessage(text); };
    // Opened before the run because the Status hook writes its progress to this window's first
    // label. It is taken down right after, before the outcome is looked at, so it goes away in
    // either case.
    ShowVantreesStatusDlg(this, QStringLiteral("Printing"), false);
    const PrintRunOutcome outcome = PrintWholeJobReport(printouts, pages, *m_dummyCanvas, in, hooks);
    FreeVantreesStatusDlg();
    // The printer object lives on after this dialog, so the file name is cleared before the
    // outcome is tested; otherwise it would still be set for whatever prints next.
    if (PdfPrinter)
        printer.SetPDFFileName(QString());
    // The dialog stays open with its choices for this outcome; any other closes it as accepted.
    if (outcome == PrintRunOutcome::KeepDialog)
        return;
    accept();
}

} // namespace MenuPrintReportDlg

// Blocks until the dialog closes. True means a print run ended it; Close, which rejects, gives
// false.
bool ShowPrintReportDlg(QWidget* Parent, const TakeoffDialogContext& Context, bool OwnTakeoff)
{
    MenuPrintReportDlg::TVantreesPrintReportDlg dialog(Parent, Context, OwnTakeoff);
    return dialog.exec() == QDialog::Accepted;
}

// NewJob goes in as OwnTakeoff, so a new job makes the dialog load its own takeoff. The leading ::
// is needed because this method hides the free function of the same name.
bool PrintReportLauncherServices::ShowPrintReportDlg(const TakeoffDialogContext& Context, bool NewJob)
{
    return ::ShowPrintReportDlg(m_parent, Context, NewJob);
}
