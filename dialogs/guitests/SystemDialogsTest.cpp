/*
 * Tests the dialogs for updated timber, system settings and user details, and the about box, by
 * setting their widgets directly and calling their handlers. Nothing here runs a modal loop: the
 * dialogs live on the stack and accept() is called as a plain method. Data files are written to a
 * temporary folder before the dialog that reads them is built, and results are read back from the
 * settings object, the folder or a printed PDF. Prompts and the folder picker are replaced by
 * scripted ones, so a test can also show that no question was asked.
 */
#include "dialogs/LumoraAboutDlg.h"
#include "dialogs/LumoraSystemDataDlg.h"
#include "dialogs/LumoraUserDetailsDlg.h"
#include "dialogs/TakeOffUpdatedTimberDlg.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/TKELVRAPrinter.h"
#include "dialogs/DialogFilePicker.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Finds a widget by type and object name. A miss is recorded with the name and null is returned,
// so callers that use the result at once depend on the name being right.
template <typename W>
W* child(QWidget* dialog, const char* name)
{
    W* widget = dialog->findChild<W*>(QString::fromLatin1(name));
    EXPECT_TRUE(widget) << name;
    return widget;
}

// Each entry changes from untreated 190x45 MGP10 to treated 240x35 MGP12; the mark and the
// compulsory grade are what vary. As all four texts differ between the two records, a reverted
// field can be told from an accepted one.
UpDatedTimberRecord entry(const QString& mark, bool forceGrade)
{
    UpDatedTimberRecord r;
    r.MarkStr = mark;
    r.CurrentTimber = {QStringLiteral("MGP10"), QStringLiteral("MGP10"), QStringLiteral("190"), QStringLiteral("45"), 1,
                       false, 0};
    r.UpdatedTimber = {QStringLiteral("MGP12"), QStringLiteral("MGP12"), QStringLiteral("240"), QStringLiteral("35"), 1,
                       true, 2};
    r.ForceGrade = forceGrade;
    return r;
}

// With no queue and no device to open, the long list below can reach paper form only as the PDF
// file named for the printer.
class NoPrinters final : public TPrinterSystem {
public:
    std::vector<Entry> enumeratePrinters() override { return {}; }
    QString defaultPrinterName() override { return {}; }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return nullptr; }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override { return nullptr; }
};

// Waits up to 30 seconds and returns standard output; a tool that does not start gives an empty
// string.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The folder picker giving one folder.
class ScriptedFolder final : public DialogFilePicker {
public:
    // Installs itself as the current picker and remembers the one before, which the destructor
    // puts back. Pickers may be nested as long as they are destroyed in reverse order, as stack
    // objects are.
    explicit ScriptedFolder(QString folder) : m_folder(std::move(folder)) { m_previous = setDialogFilePicker(this); }
    ~ScriptedFolder() override { setDialogFilePicker(m_previous); }
    QString Folder(QWidget*, const QString&, const QString&) override { return m_folder; }

private:
    QString m_folder;
    DialogFilePicker* m_previous = nullptr;
};

// Builds an INI text with CRLF line ends: a count, then sections [0] to [kinds - 1]. With kinds =
// 2 the descriptions are "Nail 0" and "Nail 1", so a grid row's number is also the number in its
// name.
QByteArray nailFile(int kinds)
{
    QByteArray text = "[General]\r\nArraySize=" + QByteArray::number(kinds) + "\r\n";
    for (int i = 0; i < kinds; ++i)
        text += "[" + QByteArray::number(i) + "]\r\nDescription=Nail " + QByteArray::number(i) + "\r\nNumberPerBox=0\r\n";
    return text;
}

} // namespace

TEST(UpdatedTimberDlg, ACompulsoryPartStaysTickedAndDeclinedPartsRevert)
{
    ensureGuiApp();
    TestFolder folder;
    TUpDatedTimberRecordArray list = {entry(QStringLiteral("J1"), true), entry(QStringLiteral("J2"), false),
                                      entry(QStringLiteral("J3"), false)};
    TUpdatedTimberDlg dialog(nullptr, list, folder.path(), mct_Australia);
    QTableWidget* grid = dialog.AdvStringGrid1();
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("J1"));
    EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("240x35 MGP12 MGP12 H2S Treated"));
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("190x45 MGP10 MGP10 "));
    EXPECT_FALSE(grid->item(0, 1)->flags() & Qt::ItemIsEditable);
    // J1: its grade is compulsory; the size is declined
    dialog.AcceptBox(0, 1)->setCheckState(Qt::Unchecked);
    // The box of a compulsory grade ticks itself again at once, while the size box beside it can
    // be cleared. The second index selects the part: 0 timber, 1 grade, 2 size.
    EXPECT_EQ(dialog.AcceptBox(0, 1)->checkState(), Qt::Checked);
    dialog.AcceptBox(0, 2)->setCheckState(Qt::Unchecked);
    // J2: the grade is declined; J3: the timber is declined
    dialog.AcceptBox(1, 1)->setCheckState(Qt::Unchecked);
    dialog.AcceptBox(2, 0)->setCheckState(Qt::Unchecked);
    const TUpDatedTimberRecordArray out = dialog.Decisions();
    // All three entries were built with the same current timber, so the first one serves for J2
    // and J3 as well.
    const TimberRecord& current = list.at(0).CurrentTimber;
    EXPECT_EQ(out.at(0).UpdatedTimber.Timber, QStringLiteral("MGP12"));
    EXPECT_EQ(out.at(0).UpdatedTimber.Grade, QStringLiteral("MGP12"));
    // A declined size takes back depth and width together and leaves the new timber and grade in
    // place.
    EXPECT_EQ(out.at(0).UpdatedTimber.Depth, current.Depth);
    EXPECT_EQ(out.at(0).UpdatedTimber.Width, current.Width);
    EXPECT_FALSE(out.at(0).ForceSize);
    EXPECT_EQ(out.at(1).UpdatedTimber.Grade, current.Grade);
    EXPECT_EQ(out.at(1).UpdatedTimber.Depth, QStringLiteral("240"));
    EXPECT_EQ(out.at(1).UpdatedTimber.Timber, QStringLiteral("MGP12"));
    // Declining the timber takes back its grade and size too, though those boxes were not touched.
    EXPECT_EQ(out.at(2).UpdatedTimber.Timber, current.Timber);
    EXPECT_EQ(out.at(2).UpdatedTimber.Grade, current.Grade);
    EXPECT_EQ(out.at(2).UpdatedTimber.Depth, current.Depth);
    EXPECT_TRUE(out.at(2).UpdatedTimber.LOSPTreated) << "the treatment is never taken back";

    // the grid: its columns + 5, and 20 more from ten entries on
    int columns = 0;
    for (int c = 0; c < 6; ++c)
        columns += grid->columnWidth(c);
    EXPECT_EQ(grid->width(), columns + 5);
    TUpdatedTimberDlg ten(nullptr, TUpDatedTimberRecordArray(10, entry(QStringLiteral("M"), false)), folder.path(),
                          mct_Australia);
    int tenColumns = 0;
    for (int c = 0; c < 6; ++c)
        tenColumns += ten.AdvStringGrid1()->columnWidth(c);
    // Ten entries reach the limit: 5 + 20 = 25 px more than the columns, against 5 px for the
    // three entries above.
    EXPECT_EQ(ten.AdvStringGrid1()->width(), tenColumns + 25);
}

TEST(UpdatedTimberDlg, ALongListPrintsEveryLineOverSeveralPages)
{
    ensureGuiApp();
    TestFolder folder;
    // at the canvas font about 90 lines fit an A4 page: 150 need two
    constexpr int Entries = 150;
    TUpDatedTimberRecordArray list;
    for (int i = 1; i <= Entries; ++i)
        list.append(entry(QStringLiteral("JST%1").arg(i), false));
    TUpdatedTimberDlg dialog(nullptr, list, folder.path(), mct_Australia);
    auto* printer = new TKELVRAPrinter(std::make_unique<NoPrinters>());
    const QString pdf = folder.file(QStringLiteral("updated.pdf"));
    printer->SetPDFFileName(pdf);
    // SetKELVRAPrinter hands back the printer it replaces. The earlier one is held here while the
    // test's printer is current; afterwards it is released back into place and the test's printer,
    // returned by that call, is deleted.
    std::unique_ptr<TKELVRAPrinter> previous(SetKELVRAPrinter(printer));
    ScriptedPrompts prompts;
    dialog.PrintBtnClick();
    delete SetKELVRAPrinter(previous.release());
    EXPECT_TRUE(prompts.asked().isEmpty()) << prompts.texts().join(u'|').toStdString();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    // Takes what follows "Pages:", trims the padding and keeps the first line, so "Pages:  2"
    // followed by further lines gives 2. Without the label the result is 0 and the next check
    // stops the test.
    const int pages = info.section(QStringLiteral("Pages:"), 1).trimmed().section(u'\n', 0, 0).toInt();
    ASSERT_EQ(pages, 2);
    // every line on a page, in order, none cut off at a page's foot
    QStringList marks;
    for (int page = 1; page <= pages; ++page) {
        // The same number for -f and -l extracts a single page, -layout keeps a printed row
        // together on one text line, and the final "-" sends the text to standard output.
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"),
                                                              QString::number(page), QStringLiteral("-l"),
                                                              QString::number(page), pdf, QStringLiteral("-")});
        if (page == 1) {
            EXPECT_TRUE(text.contains(QStringLiteral("Updated Timber List")));
        }
        for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
            // Column gaps become single spaces, so the row can be compared as one sentence. The
            // title and other lines without a JST mark are passed over.
            const QString words = line.simplified();
            if (!words.startsWith(QStringLiteral("JST")))
                continue;
            EXPECT_TRUE(words.endsWith(QStringLiteral(" Change from 190x45 MGP10 MGP10 to 240x35 MGP12 MGP12 H2S Treated")))
                << line.toStdString();
            marks << words.section(u' ', 0, 0);
        }
    }
    QStringList expected;
    for (int i = 1; i <= Entries; ++i)
        expected << QStringLiteral("JST%1").arg(i);
    // Comparing whole lists catches a line that is missing, printed twice at a page break or out
    // of order, which a count of 150 would not.
    EXPECT_EQ(marks, expected);
}

TEST(SystemDataDlg, TheNailGridSizeTheScaleRuleAndTheSettingsStored)
{
    ensureGuiApp();
    // The heights fit 19 px a row plus 5: three rows give 62 and five give 100. Ten kinds give
    // 176, the height of nine such rows, and the grid is 18 px wider.
    EXPECT_EQ(SystemDataRules::NailGridSize(10), QSize(193, 176));
    EXPECT_EQ(SystemDataRules::NailGridSize(5), QSize(175, 100));
    EXPECT_EQ(SystemDataRules::NailGridSize(3), QSize(175, 62));
    TestFolder folder;
    folder.write(QStringLiteral("Nail and Screw Data.DTA"), nailFile(10));
    TLumoraSystemData data(folder.path(), nullptr);
    // Minimum numbers are stored by description, so "Nail 3" must turn up in row 3, column 1.
    data.PutMinNumNails_(QStringLiteral("Nail 3"), 40);
    data.PutPrintToScale(true);
    data.PutPrintScale(100);
    ScriptedPrompts prompts;
    {
        TLumoraSystemDataDlg dialog(nullptr, data, folder.path(), false);
        QTableWidget* nails = dialog.MinNumNailsSelect();
        ASSERT_EQ(nails->rowCount(), 10);
        EXPECT_EQ(nails->size(), QSize(193, 176));
        EXPECT_EQ(nails->item(3, 1)->text(), QStringLiteral("40"));
        EXPECT_TRUE(child<QWidget>(&dialog, "OrdanoLocationPanel")->isHidden());
        nails->item(0, 1)->setText(QStringLiteral("12"));
        // Text that is not a number is let through and reads back as 0 after accept.
        nails->item(1, 1)->setText(QStringLiteral("many"));
        // unticking the scale keeps the stored scale
        child<QCheckBox>(&dialog, "PrintToScaleEdit")->setChecked(false);
        // A scale of 0 is accepted while the box is unticked, and the stored 100 is left alone.
        // The second dialog shows the same value refused with the box ticked.
        child<QSpinBox>(&dialog, "PrintScaleEdit")->setValue(0);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(data.GetMinNumNails_(QStringLiteral("Nail 0")), 12);
    EXPECT_EQ(data.GetMinNumNails_(QStringLiteral("Nail 1")), 0);
    EXPECT_EQ(data.GetPrintScale(), 100);
    EXPECT_FALSE(data.GetPrintToScale());

    // The shorter file has to be in place before the next dialog is built, which then sizes its
    // grid for five kinds.
    folder.write(QStringLiteral("Nail and Screw Data.DTA"), nailFile(5));
    TLumoraSystemDataDlg five(nullptr, data, folder.path(), true);
    EXPECT_EQ(five.MinNumNailsSelect()->size(), QSize(175, 100));
    child<QSpinBox>(&five, "PrintScaleEdit")->setValue(0);
    child<QCheckBox>(&five, "PrintToScaleEdit")->setChecked(true);
    five.accept();
    // The list holds one text for the whole test, so the first dialog's accept raised no message.
    // The refused accept also leaves the result unaccepted.
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("The print scale must be a value greater then 1")});
    EXPECT_NE(five.result(), QDialog::Accepted);
}

TEST(SystemDataDlg, ANewDatabaseFolderIsOfferedTheDatabaseCopy)
{
    ensureGuiApp();
    TestFolder folder;
    // Each file contains its own name after "program ", so a copied file can be told from one that
    // was already in the target folder.
    for (const char* name : {"Client Data.DTA", "WallOrder.DTA", "UserTimberlist.dta", "User Sheeting Material Data.DTA"})
        folder.write(QString::fromLatin1(name), QByteArray("program ") + name);
    QDir().mkpath(folder.file(QStringLiteral("COST PROFILES")));
    folder.write(QStringLiteral("COST PROFILES/ZIDUZAZUPROFILE.DTA"), "costs");
    TLumoraSystemData data(folder.path(), nullptr);
    ScriptedPrompts prompts;

    // a folder that holds "WallOrder.DTA" asks nothing and copies nothing
    QDir().mkpath(folder.file(QStringLiteral("Held")));
    folder.write(QStringLiteral("Held/WallOrder.DTA"), "held");
    {
        ScriptedFolder picker(folder.file(QStringLiteral("Held")));
        TLumoraSystemDataDlg dialog(nullptr, data, folder.path(), false);
        dialog.SelectDataBasePathBtnClick();
        // The picked folder is kept with a slash at its end, although the picker returned it
        // without one.
        EXPECT_EQ(dialog.DataBasePath(), folder.file(QStringLiteral("Held/")));
        EXPECT_TRUE(prompts.asked().isEmpty());
        EXPECT_EQ(QDir(folder.file(QStringLiteral("Held"))).entryList(QDir::Files), QStringList{"WallOrder.DTA"});
        // the program folder asks nothing either
        ScriptedFolder program(folder.path());
        dialog.SelectDataBasePathBtnClick();
        EXPECT_TRUE(prompts.asked().isEmpty());
    }
    // a new folder: Yes copies what the program folder has, keeping files
    // already there
    QDir().mkpath(folder.file(QStringLiteral("New")));
    folder.write(QStringLiteral("New/Client Data.DTA"), "kept");
    // The answer must be queued before the button is clicked, since the copy question comes up
    // during the click.
    prompts.script(mrYes);
    {
        ScriptedFolder picker(folder.file(QStringLiteral("New")));
        TLumoraSystemDataDlg dialog(nullptr, data, folder.path(), false);
        dialog.SelectDataBasePathBtnClick();
        dialog.accept();
    }
    EXPECT_EQ(prompts.texts(), QStringList{SystemDataRules::CopyDataBaseQuestion});
    EXPECT_EQ(folder.read(QStringLiteral("New/Client Data.DTA")), QByteArray("kept"));
    EXPECT_EQ(folder.read(QStringLiteral("New/WallOrder.DTA")), QByteArray("program WallOrder.DTA"));
    EXPECT_EQ(folder.read(QStringLiteral("New/User Sheeting Material Data.DTA")),
              QByteArray("program User Sheeting Material Data.DTA"));
    EXPECT_EQ(folder.read(QStringLiteral("New/COST PROFILES/ZIDUZAZUPROFILE.DTA")), QByteArray("costs"));
    // The new path reaches the settings through accept; the dialog works on them by reference.
    EXPECT_EQ(data.GetDataBaseSystemPath(folder.path(), true), folder.file(QStringLiteral("New/")));

    // a folder that cannot be made is reported
    folder.write(QStringLiteral("File"), "a file");
    // "File" is a plain file, so no folder can be made beneath it. The count of two is the copy
    // question answered earlier plus this report.
    EXPECT_FALSE(SystemDataRules::CopyDataBase(folder.path(), folder.file(QStringLiteral("File/Sub"))));
    EXPECT_EQ(prompts.asked().size(), 2);
}

TEST(UserDetailsDlg, LinesCloseUpAndTheUserListKeepsPlaces)
{
    ensureGuiApp();
    using namespace UserDetailsRules;
    // Empty parts drop out together with their label and comma, and two empty parts give an empty
    // line.
    EXPECT_EQ(PhoneLine({}, {}), QString());
    EXPECT_EQ(PhoneLine({}, QStringLiteral("9")), QStringLiteral("Fax 9"));
    EXPECT_EQ(PhoneLine(QStringLiteral("1"), QStringLiteral("9")), QStringLiteral("Phone 1, Fax 9"));
    EXPECT_EQ(EmailLine(QStringLiteral("04"), QStringLiteral("a@b")), QStringLiteral("Mobile 04, email a@b"));
    EXPECT_EQ(EmailLine({}, QStringLiteral("a@b")), QStringLiteral("email a@b"));

    TestFolder folder;
    TLumoraSystemData data(folder.path(), nullptr);
    data.PutUserDetailsUserStr(QStringLiteral("Pat"));
    // Place 1 is taken by Sam, so Pat, who is not yet listed, goes into place 2.
    data.PutUserInList(1, QStringLiteral("Sam"));
    folder.write(QStringLiteral("sig.png"), "png");
    StoreUserDetails(data, QStringLiteral("R-1"), QStringLiteral("C9"), folder.file(QStringLiteral("sig.png")));
    EXPECT_EQ(data.GetUserFromList(2), QStringLiteral("Pat")) << "a new user takes the first empty place";
    EXPECT_EQ(data.GetUserRegNoInList(2), QStringLiteral("R-1"));
    EXPECT_EQ(data.GetUserSignatureFileInList(2), folder.file(QStringLiteral("sig.png")));
    EXPECT_EQ(data.GetVantreeCustomerNumber(), QStringLiteral("C9"));
    // The same user is stored again with a new number and a file that does not exist: the entry in
    // place 2 is updated, not added a second time.
    StoreUserDetails(data, QStringLiteral("R-2"), {}, folder.file(QStringLiteral("gone.png")));
    EXPECT_EQ(data.GetUserRegNoInList(2), QStringLiteral("R-2")) << "a listed user keeps its place";
    EXPECT_TRUE(data.GetCurrUserSignatureFile().isEmpty()) << "a missing signature file is cleared";
    // Fills the remaining places, so all ten are taken and a further user must displace nobody.
    for (int i = 3; i <= 10; ++i)
        data.PutUserInList(i, QStringLiteral("U%1").arg(i));
    data.PutUserDetailsUserStr(QStringLiteral("Eleventh"));
    StoreUserDetails(data, QStringLiteral("R-3"), {}, {});
    for (int i = 1; i <= 10; ++i)
        EXPECT_NE(data.GetUserFromList(i), QStringLiteral("Eleventh"));

    // no engineer or load path number: the edits move up to the engineer line
    TUserDetailsDlg dialog(nullptr, data, true);
    dialog.show();
    auto* engineer = child<QLabel>(&dialog, "EngineerRegNoLabel");
    EXPECT_TRUE(engineer->isHidden());
    EXPECT_TRUE(child<QLabel>(&dialog, "VantreeLoadPathDocNumber")->isHidden());
    EXPECT_TRUE(child<QLineEdit>(&dialog, "VanrCustomerNumberEdit")->isHidden());
    EXPECT_EQ(child<QLineEdit>(&dialog, "VanrCustomerNumberEdit")->maxLength(), 15);
    // The panel must start less than 20 px below the name label, which holds only if the space of
    // the hidden lines has been closed up.
    EXPECT_LT(dialog.LowerPanel()->y(), child<QLabel>(&dialog, "UserNameLabel")->geometry().bottom() + 20);

    TAboutDlg about(nullptr);
    EXPECT_EQ(about.VersionLabel()->text(), QStringLiteral("Version : 14.04"));
    EXPECT_TRUE(about.ReleaseDateLabel()->isHidden());
    // a double click on a label shows the release date
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers the double click straight to the label and returns after it is handled,
    // so the change can be checked on the next line.
    QApplication::sendEvent(about.VersionLabel(), &click);
    EXPECT_FALSE(about.ReleaseDateLabel()->isHidden());
    EXPECT_EQ(about.ReleaseDateLabel()->text(), QStringLiteral("Release Date 20/02/21"));
}
