// The page-layout designer and the print preview with two scripted
// printers and their papers.
#include "legacy/KelvraCommonInputDialogs/CommonInputServices.h"
#include "legacy/KelvraCommonInputDialogs/KelvraFrontPrintConfigureDlg.h"
#include "legacy/KelvraCommonInputDialogs/tests/CommonInputTestSupport.h"

#include "core/guitests/GuiTestApp.h"
#include "drawing/forms/KelvraFrontDataClass.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "testsupport/ModalScript.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace KelvraCommonInputDialogs;

namespace {

const FixedPrinterInfo twoPrinters(
    {{"Office Laser", {{"A4", 2100, 2970}, {"Letter", 2159, 2794}}, "A4"},
     {"Plan Plotter", {{"A3", 2970, 4200}, {"A1", 5940, 8410}}, "A3"}},
    "Office Laser");

// Installs a printer list and a scripted text prompt for one test.
struct Desk {
    explicit Desk(const PrinterInfoService& printers) : m_printers(setPrinterInfo(&printers))
    {
        m_prompt = setTextPrompt([this](QWidget*, const QString& caption, const QString& prompt, QString& text) {
            asked << caption + "|" + prompt;
            if (typed.isEmpty())
                return false;
            text = typed.takeFirst();
            return true;
        });
    }
    ~Desk()
    {
        setPrinterInfo(m_printers);
        setTextPrompt(std::move(m_prompt));
    }
    QStringList typed;
    QStringList asked;

private:
    const PrinterInfoService* m_printers;
    TextPrompt m_prompt;
};

struct DesignerSetup {
    TestFolder program;
    TestFolder jobs;
    TestFolder layouts;
    TKelvraSystemData settings{program.path()};
    TClientData job;
    PageLayoutCall call;
    explicit DesignerSetup(bool lumora)
    {
        ensureGuiApp();
        settings.SetLeftMargin(15);
        settings.SetRightMargin(10);
        settings.SetTopMargin(20);
        settings.SetBottomMargin(12);
        settings.PutLastFileDetails(jobs.path(), "Bay");
        call.settings = &settings;
        call.clientData = &job;
        call.systemFolder = program.path();
        call.layoutFolder = layouts.path();
        call.lumora = lumora;
        call.temporaryData = true;
    }
};

QStringList itemsOf(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

void choosePrinter(TPrintConfigureDlg* d, const QString& name)
{
    d->SelectPrinter->setCurrentIndex(d->SelectPrinter->findText(name));
    d->SelectPrinterChange();
    d->SelectPrinterClick();
}

void choosePaper(TPrintConfigureDlg* d, const QString& name)
{
    d->PaperSizeSelect->setCurrentIndex(d->PaperSizeSelect->findText(name));
    d->PaperSizeSelectChange();
}

} // namespace

TEST(PageLayoutUnits, MillimetresPointsAndDeviceUnits)
{
    // the page editor counts 72 units to the inch
    EXPECT_NEAR(MillimetresToDeviceUnits(25.4), 72.0, 1e-12);
    EXPECT_NEAR(MillimetresToDeviceUnits(15), 42.519685, 1e-6);
    for (int mm = 0; mm <= 60; ++mm)
        EXPECT_EQ(DeviceUnitsToMillimetres(MillimetresToDeviceUnits(mm)), mm);
    EXPECT_NEAR(TenthsMmToPoints(2100), 595.2756, 1e-4);
    EXPECT_NEAR(TenthsMmToPoints(2970), 841.8898, 1e-4);
}

TEST(PrintConfigureDlg, CreatesSavesSavesAsAndDeletesTemplatesWithTheirPrinterPaperAndMargins)
{
    DesignerSetup s(false);
    Desk desk(twoPrinters);
    const ModalWatchdog watchdog(20000);
    ScriptedPrompts prompts({mrOk, mrOk, mrNo, mrYes, mrOk});
    desk.typed = {"Front", "Back", "front", "../Outside"};
    whenModal<TPrintConfigureDlg>([&](TPrintConfigureDlg* d) {
        EXPECT_EQ(d->windowTitle(), "Print Configure");
        EXPECT_TRUE(d->ShowBorderSelect->isVisibleTo(d));
        EXPECT_FALSE(d->ShowVantreesBorderSelect->isVisibleTo(d));
        EXPECT_FALSE(d->VanrPrintPreviewBtn->isVisibleTo(d));
        EXPECT_EQ(d->PageLayoutSelect->count(), 0);
        EXPECT_EQ(itemsOf(d->SelectPrinter), (QStringList{"Default Printer", "Office Laser", "Plan Plotter"}));
        // a first template: the settings' margins, the default printer's A4
        d->CreateNewLayoutBtn->click();
        EXPECT_EQ(d->currentTemplateName(), "Front");
        EXPECT_EQ(d->SelectPrinter->currentText(), "Default Printer");
        EXPECT_EQ(itemsOf(d->PaperSizeSelect), (QStringList{"A4", "Letter"}));
        EXPECT_EQ(d->PaperSizeSelect->currentText(), "A4");
        const KXEditFormBoxRules& page = d->host().EditFormBox;
        EXPECT_NEAR(page.PageMarginLeft, 15 * 72 / 25.4, 1e-9);
        EXPECT_NEAR(page.PageMarginBottom, 12 * 72 / 25.4, 1e-9);
        EXPECT_EQ(d->LeftMarginEdit->value(), 15);
        EXPECT_EQ(d->TopMarginEdit->value(), 20);
        // the plotter does not offer A4: its own A3
        choosePrinter(d, "Plan Plotter");
        EXPECT_EQ(d->PaperSizeSelect->currentText(), "A3");
        EXPECT_EQ(page.PaperSize, "A3");
        EXPECT_EQ(page.PrinterName, "Plan Plotter");
        choosePaper(d, "A1");
        EXPECT_NEAR(page.PageWidth, 1683.78, 0.01);
        EXPECT_NEAR(page.PageHeight, 2383.94, 0.01);
        choosePrinter(d, "Office Laser");
        choosePaper(d, "A4");
        EXPECT_NEAR(page.PageWidth, 595.28, 0.005);
        EXPECT_NEAR(page.PageHeight, 841.89, 0.005);
        d->TopMarginEdit->setValue(25);
        EXPECT_NEAR(page.PageMarginTop, 25 * 72 / 25.4, 1e-9);
        d->SaveCurrentBtn->click();
        EXPECT_TRUE(s.layouts.exists("Front.PLF"));
        EXPECT_FALSE(d->host().Modified());
        // saved under a second name; the index is left as it is
        d->SaveCurrentAsNewBtn->click();
        EXPECT_EQ(d->currentTemplateName(), "Back");
        EXPECT_TRUE(s.layouts.exists("Back.PLF"));
        // a listed name in another case
        d->SaveCurrentAsNewBtn->click();
        EXPECT_EQ(d->PageLayoutSelect->currentText(), "Front");
        // a name that would leave the layout folder
        d->SaveCurrentAsNewBtn->click();
        EXPECT_EQ(itemsOf(d->PageLayoutSelect), (QStringList{"Front", "Back"}));
        // delete: No keeps it, Yes removes it
        d->PageLayoutSelect->setCurrentIndex(d->PageLayoutSelect->findText("Back"));
        d->DeleteCurrentBtn->click();
        EXPECT_TRUE(s.layouts.exists("Back.PLF"));
        d->DeleteCurrentBtn->click();
        EXPECT_FALSE(s.layouts.exists("Back.PLF"));
        EXPECT_EQ(itemsOf(d->PageLayoutSelect), QStringList{"Front"});
        EXPECT_EQ(d->currentTemplateName(), "Front");
        // the saved template comes back with its printer, paper and margins
        EXPECT_EQ(d->SelectPrinter->currentText(), "Office Laser");
        EXPECT_EQ(d->PaperSizeSelect->currentText(), "A4");
        EXPECT_EQ(d->TopMarginEdit->value(), 25);
        EXPECT_EQ(d->LeftMarginEdit->value(), 15);
        d->ExitBtn->click();
    });
    EXPECT_TRUE(ShowPrintConfigureDlg(s.call));
    EXPECT_EQ(desk.asked, (QStringList{"New Page Layout Template|Enter name for template",
                                       "New Page Layout Template|Enter name for template",
                                       "New Page Layout Template|Enter name for template",
                                       "New Page Layout Template|Enter name for template"}));
    EXPECT_EQ(prompts.texts(), (QStringList{"A template \"front\" already exists.",
                                            "The text '../Outside' holds a character that can not be stored.",
                                            "Do you really want to delete \"Back\" layout?",
                                            "Do you really want to delete \"Back\" layout?"}));
    EXPECT_FALSE(QFileInfo::exists(s.layouts.path() + "../Outside.PLF"));
    EXPECT_EQ(iniAsPythonReadsIt(s.layouts.file("All Page Layouts.dta")), "[All Layouts]\nFront=");
}

TEST(PrintConfigureDlg, TheSaveQuestionKeepsSavedTemplatesAndDropsNeverSavedOnes)
{
    DesignerSetup s(false);
    Desk desk(twoPrinters);
    const ModalWatchdog watchdog(20000);
    ScriptedPrompts prompts({mrNo, mrYes, mrNo});
    desk.typed = {"Draft", "Second", "Third"};
    whenModal<TPrintConfigureDlg>([&](TPrintConfigureDlg* d) {
        d->CreateNewLayoutBtn->click();
        EXPECT_EQ(d->currentTemplateName(), "Draft");
        d->LeftMarginEdit->setValue(30);
        EXPECT_TRUE(d->host().Modified());
        // Create New asks first; "Draft" was never written and leaves the list
        d->CreateNewLayoutBtn->click();
        EXPECT_EQ(itemsOf(d->PageLayoutSelect), QStringList{"Second"});
        // the only name: its page starts from the settings' margins
        EXPECT_EQ(d->LeftMarginEdit->value(), 15);
        d->LeftMarginEdit->setValue(30);
        // answered Yes: "Second" is saved; with two names the new page keeps the margins
        d->CreateNewLayoutBtn->click();
        EXPECT_TRUE(s.layouts.exists("Second.PLF"));
        EXPECT_EQ(itemsOf(d->PageLayoutSelect), (QStringList{"Second", "Third"}));
        EXPECT_EQ(d->currentTemplateName(), "Third");
        EXPECT_NEAR(d->host().EditFormBox.PageMarginLeft, 30 * 72 / 25.4, 1e-9);
        d->RightMarginEdit->setValue(11);
        d->ExitBtn->click(); // asked again, answered No
    });
    EXPECT_TRUE(ShowPrintConfigureDlg(s.call));
    EXPECT_EQ(prompts.texts(), (QStringList{"Do you want to save changes to \"Draft\" layout?",
                                            "Do you want to save changes to \"Second\" layout?",
                                            "Do you want to save changes to \"Third\" layout?"}));
    EXPECT_EQ(prompts.asked().at(0).type, mtConfirmation);
    EXPECT_EQ(QDir(s.layouts.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{"All Page Layouts.dta", "Second.PLF"}));
}

TEST(PrintConfigureDlg, SaveCurrentWithoutANameAsksForOne)
{
    DesignerSetup s(false);
    Desk desk(twoPrinters);
    const ModalWatchdog watchdog(20000);
    ScriptedPrompts prompts({mrOk});
    desk.typed = {"   ", "  Cover  "};
    whenModal<TPrintConfigureDlg>([&](TPrintConfigureDlg* d) {
        d->SaveCurrentBtn->click(); // blanks only
        EXPECT_EQ(d->PageLayoutSelect->count(), 0);
        d->SaveCurrentBtn->click();
        EXPECT_EQ(d->currentTemplateName(), "Cover");
        EXPECT_EQ(itemsOf(d->PageLayoutSelect), QStringList{"Cover"});
        d->ExitBtn->click();
    });
    EXPECT_TRUE(ShowPrintConfigureDlg(s.call));
    EXPECT_EQ(desk.asked, (QStringList{"Page Layout Template|Enter name for template",
                                       "Page Layout Template|Enter name for template"}));
    EXPECT_EQ(prompts.texts(), QStringList{"No name entered. Page layout has not been saved."});
    EXPECT_TRUE(s.layouts.exists("Cover.PLF"));
    EXPECT_EQ(iniAsPythonReadsIt(s.layouts.file("All Page Layouts.dta")), "[All Layouts]\nCover=");
}

TEST(PrintConfigureDlg, ZoomStaysBetweenAHalfAndFour)
{
    DesignerSetup s(false);
    Desk desk(twoPrinters);
    const ModalWatchdog watchdog(20000);
    whenModal<TPrintConfigureDlg>([&](TPrintConfigureDlg* d) {
        EXPECT_DOUBLE_EQ(d->zoom(), 1.0);
        for (int i = 0; i < 5; ++i)
            d->ZoomOutBtn->click();
        EXPECT_DOUBLE_EQ(d->zoom(), 0.5);
        EXPECT_FALSE(d->ZoomOutBtn->isEnabled());
        for (int i = 0; i < 35; ++i)
            d->ZoomInBtn->click();
        EXPECT_DOUBLE_EQ(d->zoom(), 4.0);
        EXPECT_FALSE(d->ZoomInBtn->isEnabled());
        EXPECT_TRUE(d->ZoomOutBtn->isEnabled());
        d->ZoomResetBtn->click();
        EXPECT_DOUBLE_EQ(d->zoom(), 1.0);
        d->ExitBtn->click();
    });
    EXPECT_TRUE(ShowPrintConfigureDlg(s.call));
}

TEST(PrintConfigureDlg, WithoutPrintersOnlyTheDefaultPrinterIsListed)
{
    DesignerSetup s(false);
    const FixedPrinterInfo none({}, QString());
    Desk desk(none);
    const ModalWatchdog watchdog(20000);
    desk.typed = {"Front"};
    whenModal<TPrintConfigureDlg>([&](TPrintConfigureDlg* d) {
        EXPECT_EQ(itemsOf(d->SelectPrinter), QStringList{"Default Printer"});
        d->CreateNewLayoutBtn->click();
        EXPECT_EQ(d->PaperSizeSelect->count(), 0);
        const double width = d->host().EditFormBox.PageWidth;
        d->PaperSizeSelectChange();
        EXPECT_DOUBLE_EQ(d->host().EditFormBox.PageWidth, width);
        d->close();
    });
    EXPECT_FALSE(ShowPrintConfigureDlg(s.call));
}

TEST(PrintConfigureDlg, LumoraKeepsItsCertificationFormAndItsBorders)
{
    DesignerSetup s(true);
    Desk desk(twoPrinters);
    const ModalWatchdog watchdog(20000);
    ScriptedPrompts prompts({mrYes, mrOk});
    whenModal<TPrintConfigureDlg>([&](TPrintConfigureDlg* d) {
        EXPECT_EQ(d->windowTitle(), "LUMORA Print Configure");
        EXPECT_TRUE(d->templateFolder().endsWith("/Forms/"));
        EXPECT_EQ(itemsOf(d->PageLayoutSelect), QStringList{"Lumora Certification"});
        EXPECT_EQ(d->currentTemplateName(), "Lumora Certification");
        EXPECT_TRUE(d->ShowVantreesBorderSelect->isVisibleTo(d));
        EXPECT_FALSE(d->ShowBorderSelect->isVisibleTo(d));
        EXPECT_TRUE(d->VanrPrintPreviewBtn->isVisibleTo(d));
        d->DeleteCurrentBtn->click();
        EXPECT_EQ(itemsOf(d->PageLayoutSelect), QStringList{"Lumora Certification"});
        // one border at a time
        d->ShowBorderSelect->setChecked(true);
        d->ShowVantreesBorderSelect->setChecked(true);
        d->ShowBorderSelectClick(d->ShowVantreesBorderSelect);
        EXPECT_FALSE(d->ShowBorderSelect->isChecked());
        EXPECT_TRUE(d->host().DrawVantreesBorder());
        EXPECT_FALSE(d->host().DrawBorder());
        d->ShowBorderSelect->setChecked(true);
        d->ShowBorderSelectClick(d->ShowBorderSelect);
        EXPECT_FALSE(d->ShowVantreesBorderSelect->isChecked());
        EXPECT_TRUE(d->host().DrawBorder());
        d->host().SetModified(false);
        // the preview shows the listed template as the one page to print
        whenModal<TPrintPreviewDlg>([](TPrintPreviewDlg* p) {
            EXPECT_EQ(p->pageCount(), 1);
            EXPECT_FALSE(p->NextPageBtn->isEnabled());
            EXPECT_TRUE(p->LabelPrinter->text().startsWith("Printer : "));
            p->OKBtn->click();
        });
        d->VanrPrintPreviewBtn->click();
        d->ExitBtn->click();
    });
    EXPECT_TRUE(ShowPrintConfigureDlg(s.call));
    EXPECT_EQ(prompts.texts(), (QStringList{"Do you really want to delete \"Lumora Certification\" layout?",
                                            "You can not delete the form \"Lumora Certification\". This is "
                                            "required in LUMORA."}));
}

TEST(PrintConfigureDlg, TheTemporaryFrontDataIsRemovedAfterTheCall)
{
    DesignerSetup s(false);
    Desk desk(twoPrinters);
    const ModalWatchdog watchdog(20000);
    s.jobs.write("Bay_tem_cfd.FNT", "");
    whenModal<TPrintConfigureDlg>([&](TPrintConfigureDlg* d) { d->ExitBtn->click(); });
    EXPECT_TRUE(ShowPrintConfigureDlg(s.call));
    EXPECT_FALSE(s.jobs.exists("Bay_tem_cfd.FNT"));
}

TEST(PrintPreviewDlg, PagesThroughTheTemplatesToPrint)
{
    DesignerSetup s(true);
    Desk desk(twoPrinters);
    const ModalWatchdog watchdog(20000);
    TKelvraFrontData none;
    whenModal<TPrintPreviewDlg>([&](TPrintPreviewDlg* d) {
        EXPECT_EQ(d->windowTitle(), "Print Preview");
        EXPECT_EQ(d->pageCount(), 0);
        EXPECT_FALSE(d->LastPageBtn->isEnabled());
        EXPECT_FALSE(d->NextPageBtn->isEnabled());
        EXPECT_EQ(d->LabelPrinter->text(), "Printer : ");
        d->OKBtn->click();
    });
    EXPECT_TRUE(ShowPrintPreviewDlg(s.call, s.layouts.path(), none));

    TKelvraFrontData three;
    three.PutTemplatesToPrint("Front");
    three.PutTemplatesToPrint("Notes");
    three.PutTemplatesToPrint("../Elsewhere");
    whenModal<TPrintPreviewDlg>([&](TPrintPreviewDlg* d) {
        EXPECT_EQ(d->page(), 1);
        EXPECT_EQ(d->LastPageBtn->toolTip(), "View Front Page");
        EXPECT_EQ(d->NextPageBtn->toolTip(), "View Notes Page");
        EXPECT_FALSE(d->LastPageBtn->isEnabled());
        EXPECT_TRUE(d->NextPageBtn->isEnabled());
        d->NextPageBtn->click();
        d->NextPageBtn->click();
        EXPECT_EQ(d->page(), 3);
        EXPECT_FALSE(d->NextPageBtn->isEnabled());
        EXPECT_TRUE(d->LastPageBtn->isEnabled());
        d->LastPageBtn->click();
        EXPECT_EQ(d->page(), 2);
        for (int i = 0; i < 10; ++i)
            d->ZoomOutBtn->click();
        EXPECT_DOUBLE_EQ(d->zoom(), 0.5);
        EXPECT_FALSE(d->ZoomOutBtn->isEnabled());
        d->OKBtn->click();
    });
    EXPECT_TRUE(ShowPrintPreviewDlg(s.call, s.layouts.path(), three));
}
