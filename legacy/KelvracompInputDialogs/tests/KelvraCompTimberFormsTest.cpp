/*
 * Drives the timber dialogs as a user would and checks what they leave in the data files. The
 * fixture copies two shipped files into its own folder. Where a dialog is modal, a test queues a
 * script with whenModal first and then makes the call that opens the dialog, because that call
 * returns only once the script has closed it. Questions asked on the way are answered from a
 * scripted list, and their texts are kept for checking. Results are then read back from the
 * folder, either as raw bytes or through the T:: functions.
 */
#include "KelvracompInputDialogs_timber.h"
#include "KelvracompInputDialogs.h"

#include "legacy/KelvracompInputDialogs/KelvraCompImportTimberMaterialForm.h"
#include "legacy/KelvracompInputDialogs/KelvraCompImportTimberMaterialGradeForm.h"
#include "legacy/KelvracompInputDialogs/KelvraCompManufacturedTimberProperties.h"
#include "legacy/KelvracompInputDialogs/KelvraCompSetDeflectionProfilesDlg.h"
#include "legacy/KelvracompInputDialogs/KelvraCompSelectK1ValueDialog.h"
#include "legacy/KelvracompInputDialogs/KelvraCompTimberpropertiesform.h"
#include "legacy/KelvracompInputDialogs/KelvraCompTimberSiblingDialogs.h"
#include "legacy/KelvracompInputDialogs/KelvracompSiblingDialogs.h"

#include "core/guitests/GuiTestApp.h"
#include "dialogs/VeskCommonDataModule.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "testsupport/ModalScript.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include "core/controls/TKXNumEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace KelvracompInputDialogs;
namespace T = KelvraCompTimber;

namespace {

// Passed to every T:: call here, so that what a test writes and what it reads back belong to the
// same material code.
constexpr MaterialCodeTypeSet Code = mct_Australia;

// Reads from the data directory of the source tree. The file is opened without text mode, so the
// copy put in the test folder is byte for byte the shipped one.
QByteArray shipped(const char* name)
{
    QFile f(QStringLiteral(LUMORA_SOURCE_DIR "/data/") + QLatin1String(name));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Turns section files into section, key and value maps, so two versions can be compared without
// regard to line order or blank lines. "J2=2" has its "=" at 2 and gives key "J2" and value "2". A
// line with no "=", or with one in front, is dropped, a repeated key keeps its last value, and a
// section without keys leaves no entry.
QMap<QString, QMap<QString, QString>> parsed(const QByteArray& Bytes)
{
    QMap<QString, QMap<QString, QString>> out;
    QString section;
    for (const QByteArray& raw : Bytes.split('\n')) {
        // Splitting at the line feed leaves a carriage return on files with Windows line ends.
        // Trimming removes it, otherwise the test for a closing bracket would miss each section
        // line.
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            section = line.mid(1, line.size() - 2);
        else if (const int eq = line.indexOf(QLatin1Char('=')); eq > 0)
            out[section][line.left(eq)] = line.mid(eq + 1);
    }
    return out;
}

// The library's questions through its prompt callback: each answered from
// the script (OK when it has run out), every text kept.
struct Prompts {
    QList<QByteArray> texts;
    QList<int> answers;
    // The callback keeps this object's address, so the object has to stay alive during the calls
    // that may ask something. The destructor unregisters it before the address goes stale.
    Prompts() { KelvraInputSetPromptCallback(&Prompts::answer, this); }
    ~Prompts() { KelvraInputSetPromptCallback(nullptr, nullptr); }
    // Static because the library takes a plain function pointer. The object comes back through the
    // context pointer, and the text is copied so that it can be read after the request is gone.
    static int answer(const KelvraPromptRequest* request, void* context)
    {
        auto* self = static_cast<Prompts*>(context);
        self->texts.append(QByteArray(request->Text));
        return self->answers.isEmpty() ? 1 : self->answers.takeFirst();
    }
};

// Looks a control up by object name and widget type together, so a control of another type counts
// as missing. ADD_FAILURE is used because the ASSERT macros can't be used in a function that
// returns a value.
template <class W>
W* child(QWidget* dialog, const char* name)
{
    W* w = dialog->findChild<W*>(QLatin1String(name));
    if (!w)
        ADD_FAILURE() << "no control " << name;
    return w;
}

// Each test gets a new fixture and so its own copies of the files. One test's edits can't reach
// the next, nor the shipped data.
class TimberForms : public ::testing::Test {
protected:
    TimberForms()
    {
        // Qt needs the application object before the first widget is made, so this comes first.
        // The watchdog is held by pointer for the same reason: as a plain member it would be
        // constructed before this body runs.
        ensureGuiApp();
        watchdog = std::make_unique<ModalWatchdog>(5000);
        folder.write(QStringLiteral("TimbProp.dta"), shipped("TimbProp.dta"));
        folder.write(QStringLiteral("Deflection Limit Profiles.DTA"), shipped("Deflection Limit Profiles.DTA"));
    }
    // Reads the disk again at each call, so a value taken before a dialog and one taken after it
    // show what was written in between.
    QByteArray file() const { return folder.read(QStringLiteral("TimbProp.dta")); }
    std::string path() const { return folder.path().toStdString(); }

    TestFolder folder;
    std::unique_ptr<ModalWatchdog> watchdog;
};

// Through the export: Radiata Pine chosen (the species shown first is
// saved by the switch), its first J2 changed and "Ok": the species file
// differs from what it was before only in that key.
TEST_F(TimberForms, J2ChangedThroughTheExportChangesOnlyThatKey)
{
    // Radiata Pine's factors complete (the shipped file has its depths'
    // only), so that its save asks nothing
    for (const char* grade : {"MGP10", "MGP12", "MGP15"})
        for (const char* width : {"35", "45"})
            T::WriteWidthNormisationFactors(Code, folder.path(), QStringLiteral("Radiata Pine"), QLatin1String(grade),
                                            QLatin1String(width), QStringLiteral("1 1 1 1 1 1 1 1"));
    Prompts prompts;
    prompts.answers = {7, 7, 7, 7, 7, 7};   // No: default factors for the first species shown
    QByteArray before;
    // Only queued here. The body runs while the export below is blocked in the dialog, and that is
    // why it may capture the test's local variables by reference.
    whenModal<QDialog>([&](QDialog* d) {
        auto* species = child<QComboBox>(d, "SpeciesEdit");
        const int at = species->findText(QStringLiteral("Radiata Pine"));
        ASSERT_GE(at, 0);
        species->setCurrentIndex(at);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand to run the dialog's reaction to a new species.
        emit species->activated(at);
        EXPECT_EQ(species->currentText(), QStringLiteral("Radiata Pine"));
        EXPECT_FALSE(child<QComboBox>(d, "DeflectionProfileSelect")->isVisibleTo(d));
        // Taken after the switch, since the switch has itself saved the first species. A copy
        // taken earlier would show those writes as differences too.
        before = file();
        auto* j2 = child<QLineEdit>(d, "J2Edit1");
        EXPECT_EQ(j2->text(), QStringLiteral("2"));
        j2->setText(QStringLiteral("2.4"));
        child<QPushButton>(d, "OkBtn")->click();
    });
    ShowSetTimberPropertiesDlg(path().c_str(), nullptr, nullptr, false);
    // Six questions match the six answers queued, so none fell back to OK and saving Radiata Pine
    // asked nothing more.
    EXPECT_EQ(prompts.texts.size(), 6);
    auto after = parsed(file());
    EXPECT_EQ(after[QStringLiteral("Radiata Pine")][QStringLiteral("J2")], QStringLiteral("2.4"));
    // Putting the old value back into the parsed copy makes the comparison below strict: any other
    // key added, lost or altered would still make the maps differ.
    after[QStringLiteral("Radiata Pine")][QStringLiteral("J2")] = QStringLiteral("2");
    EXPECT_EQ(after, parsed(before));
    EXPECT_TRUE(QApplication::activeModalWidget() == nullptr);
}

// A check box set by the user runs its reaction: the dialog's widgets
// follow the rules' state.
TEST_F(TimberForms, ManufacturedTickedByTheUserDisablesTheGradeControls)
{
    Prompts prompts;
    whenModal<QDialog>([&](QDialog* d) {
        auto* manufactured = child<QCheckBox>(d, "Manufactured");
        EXPECT_TRUE(manufactured->isEnabled());   // not composite
        auto* ingrade = child<QCheckBox>(d, "ApplyIngrade");
        EXPECT_TRUE(ingrade->isChecked());   // Glulam
        // setChecked emits toggled but not clicked, so the reaction checked below hangs on the
        // change of state. It unticks ApplyIngrade, disables the grade list and swaps the depth
        // button for the size button.
        manufactured->setChecked(true);
        EXPECT_FALSE(ingrade->isChecked());
        EXPECT_FALSE(child<QComboBox>(d, "GradeEdit")->isEnabled());
        EXPECT_TRUE(child<QPushButton>(d, "SizeBtn")->isVisibleTo(d));
        EXPECT_FALSE(child<QPushButton>(d, "DepthBtn")->isVisibleTo(d));
        // the template button inserts at the caret
        auto* display = child<QLineEdit>(d, "TimberDisplayEdit");
        display->setText(QStringLiteral("<SPECIES>"));
        // setText leaves the caret at the end, so it is moved to the front to tell inserting at
        // the caret from appending.
        display->setCursorPosition(0);
        child<QPushButton>(d, "SizeBtn")->click();
        EXPECT_EQ(display->text(), QStringLiteral("<SIZE><SPECIES>"));
        // "<SIZE>" is six characters long and went in at 0, so the caret now stands just behind
        // it, where a further insertion would follow on.
        EXPECT_EQ(display->cursorPosition(), 6);
        child<QPushButton>(d, "CancelBtn")->click();
    });
    const QByteArray before = file();
    ShowSetTimberPropertiesDlg(path().c_str(), nullptr, nullptr, true);
    EXPECT_EQ(file(), before);   // Cancel: nothing written
}

TEST_F(TimberForms, GradeValuesStrengthGroupAndModifyThroughTheExport)
{
    Prompts prompts;
    prompts.answers = {6};   // Yes, save
    whenModal<QDialog>([&](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Radiata Pine"));
        EXPECT_TRUE(child<QWidget>(d, "FBLSEditHW")->isHidden());   // in-grade: no hardwood column
        auto* group = child<QComboBox>(d, "SGLSEditSW");
        const int s3 = group->findText(QStringLiteral("S3"));
        group->setCurrentIndex(s3);
        // Sent by hand, as setCurrentIndex alone doesn't count as a user's choice. The reaction
        // fills the strength fields from the group and sets the other group box, SGEdit, to S3 as
        // well.
        emit group->activated(s3);
        EXPECT_EQ(child<QLineEdit>(d, "FPLSEditSW")->text(), QStringLiteral("12"));
        EXPECT_EQ(child<QLineEdit>(d, "FSJEdit")->text(), QStringLiteral("1.7"));
        EXPECT_EQ(child<QComboBox>(d, "SGEdit")->currentText(), QStringLiteral("S3"));
        child<QPushButton>(d, "ModifyBtn")->click();
    });
    // The export returns true here, after Modify and a Yes to the question, and false for the
    // Cancel further down. Yes is the only answer queued, and one question is expected.
    EXPECT_TRUE(ShowTimberGradeValuesDlg(path().c_str(), "Radiata Pine", "MGP10", nullptr, nullptr));
    ASSERT_EQ(prompts.texts.size(), 1);
    EXPECT_EQ(prompts.texts[0], QByteArray("You have changed the properties for MGP10. Do you wish to save these changes?"));
    // Read back from the file, not from the dialog. The 12 that the group put into FPLSEditSW and
    // the group name S3 both appear in the stored text.
    EXPECT_EQ(T::ReadInGradeGradeProperties(Code, folder.path(), QStringLiteral("Radiata Pine"), QStringLiteral("MGP10"),
                                            true),
              QStringLiteral("17 7.7 2.6 18 10000 670 12 5.0 S3"));

    // an AS1720 grade shows the hardwood column
    whenModal<QDialog>([&](QDialog* d) {
        EXPECT_FALSE(child<QWidget>(d, "FBLSEditHW")->isHidden());
        EXPECT_EQ(child<QLineEdit>(d, "FBLSEditHW")->text(), QStringLiteral("42"));
        child<QPushButton>(d, "CancelBtn")->click();
    });
    EXPECT_FALSE(ShowTimberGradeValuesDlg(path().c_str(), "Seasoned Hardwood", "F17", nullptr, nullptr));
}

TEST_F(TimberForms, NormalisationGridRowsAndAnEmptiedCell)
{
    // The depth text "90 240" gives one row for each depth, so row 1 is 240. Column 0 holds the
    // depth itself and the factors start at column 1.
    whenModal<QDialog>([&](QDialog* d) {
        auto* grid = child<QTableWidget>(d, "StringGrid1");
        EXPECT_EQ(grid->rowCount(), 2);
        EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Depth"));
        EXPECT_EQ(grid->item(1, 0)->text(), QStringLiteral("240"));
        grid->item(1, 1)->setText(QString());
        child<QPushButton>(d, "OkBtn")->click();
    });
    EXPECT_TRUE(ShowNormilasitionFactordlg(path().c_str(), "Radiata Pine", "MGP10", "90 240", true, nullptr, nullptr));
    // The emptied cell was the first factor and comes back as 1, while the second keeps its 0.86.
    // An empty cell is therefore stored as a neutral factor and doesn't shift the ones after it.
    EXPECT_EQ(T::GetDepthNormalisation(Code, folder.path(), QStringLiteral("Radiata Pine"), QStringLiteral("MGP10"),
                                       QStringLiteral("240")),
              QStringLiteral("1 0.86 1 1 1 1 1 1"));
}

TEST_F(TimberForms, IBeamSharedColumnsFollowTheSelection)
{
    ScriptedPrompts prompts;
    // Constructed directly and never run modally, so the test can work on its tables without a
    // queued script.
    TManufacturedIBeamDlg d(nullptr, QStringLiteral("I-Joist"), folder.path(), {});
    d.ViewStressType->button(1)->click();
    EXPECT_TRUE(d.ChartGridWS->isVisibleTo(&d));
    EXPECT_FALSE(d.ChartGridLS->isVisibleTo(&d));
    // The current cell is moved before each edit, as it would be when a user types. The edit is
    // then carried over to the other table for the row that is selected.
    d.ChartGridWS->setCurrentCell(1, 1);
    d.ChartGridWS->item(1, 1)->setText(QStringLiteral("245"));
    d.ChartGridWS->setCurrentCell(1, 6);
    d.ChartGridWS->item(1, 6)->setText(QStringLiteral("9.99"));
    d.ChartGridWS->setCurrentCell(2, 2);
    // Column 1 is shared, so 245 typed in one table appears in the other. Column 6 belongs to each
    // table alone: 9.99 stays in the first and the second keeps 8.20.
    EXPECT_EQ(d.ChartGridLS->item(1, 1)->text(), QStringLiteral("245"));
    EXPECT_EQ(d.ChartGridLS->item(1, 6)->text(), QStringLiteral("8.20"));
    // Erase Row takes the selected row from both tables
    prompts.script(mrYes);
    d.EraseBtnClick();
    // Row 2 was selected and held 300x63, the size named in the question. After the erase three
    // rows are left, and 360x63 has moved up to row 2 in the other table too, so the two stay in
    // step row by row.
    EXPECT_EQ(d.ChartGridWS->rowCount(), 3);
    EXPECT_EQ(d.ChartGridLS->item(2, 0)->text(), QStringLiteral("360x63"));
    EXPECT_EQ(prompts.texts(), QStringList{"Do you wish to delete the member 300x63"});
}

// A second timber database: its species beside the edited one's, copied
// to a new species and into an existing one.
class TimberImport : public TimberForms {
protected:
    // Builds the second database with one species for each case: Blackbutt is absent from the
    // destination, "radiata pine" is there under a different letter case, and Acme Joist is a
    // manufactured one.
    TimberImport()
    {
        const QString s = source.path();
        T::StoreTimber(Code, s, QStringLiteral("Blackbutt"), true, false, false, false, false, false, false,
                       QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0"),
                       QStringLiteral("0"), QStringLiteral("F17"), QStringLiteral("140 190"), QStringLiteral("45"),
                       0, 0, 0, 0, 0, 0);
        T::StoreTimber(Code, s, QStringLiteral("radiata pine"), true, true, false, false, false, false, true,
                       QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0"),
                       QStringLiteral("0"), QStringLiteral("MGP10"), QStringLiteral("140 190 300"),
                       QStringLiteral("35 45"), 0, 0, 0, 0, 0, 0);
        // Stored without grades, depths or widths. The third flag, set for this species alone, is
        // what sets it apart from the two sawn ones.
        T::StoreTimber(Code, s, QStringLiteral("Acme Joist"), false, false, true, false, false, false, false,
                       QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0"),
                       QStringLiteral("0"), QString(), QString(), QString(), 0, 0, 0, 0, 0, 0);
        // the source's own AS1720 values for F17
        T::WriteFGradeProperties(Code, s, QStringLiteral("F17"), false, false,
                                 QStringLiteral("17.5 10 1.4 13 14100 940 5.6 1.45 SD3"));
        // This text and the next differ in their strengths, 40 against 43 at the front, so a copy
        // that mixed up the two or took one for both would be noticed.
        T::WriteFGradeProperties(Code, s, QStringLiteral("F17"), true, true,
                                 QStringLiteral("40 24 3.5 33 14100 940 13 3.5 SD3"));
        T::WriteFGradeProperties(Code, s, QStringLiteral("F17"), true, false,
                                 QStringLiteral("43 26 3.7 35 14100 940 14 3.7 SD3"));
    }
    // A folder of its own, because both databases use the file name TimbProp.dta.
    TestFolder source;
};

TEST_F(TimberImport, OrderColoursAvailabilityAndCopies)
{
    ScriptedPrompts prompts;
    TFormImportTimberMaterialData form(nullptr, folder.path(), {});
    EXPECT_EQ(form.DestinationList().first(), QStringLiteral("Glulam"));
    // Column 0 shows a row number counted from 1, and the species name stands in column 1. The
    // selections below rely on that.
    EXPECT_EQ(form.StringGridDestination->item(0, 0)->text(), QStringLiteral("1"));
    form.SetSourceFile(source.file(QStringLiteral("TimbProp.dta")));
    // the species the destination lacks first, yellow; then the others
    EXPECT_EQ(form.p_SourList, (QStringList{"Acme Joist", "Blackbutt", "radiata pine"}));
    // Row 1 is Blackbutt, which the destination lacks. Row 2 is "radiata pine", which isn't yellow
    // because names are matched without regard to letter case.
    EXPECT_EQ(form.StringGridSource->item(1, 1)->background().color(), QColor(Qt::yellow));
    EXPECT_NE(form.StringGridSource->item(2, 1)->background().color(), QColor(Qt::yellow));
    // Selects by name because the rows change places after a copy. Setting the current cell also
    // makes the form work out again which copy buttons are enabled. A name not found leaves the
    // selection as it was.
    const auto select = [&](QTableWidget* g, const QString& name) {
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->item(r, 1)->text() == name)
                g->setCurrentCell(r, 1);
    };
    select(form.StringGridSource, QStringLiteral("radiata pine"));
    select(form.StringGridDestination, QStringLiteral("Radiata Pine"));
    // The species already exists in the destination, so it can't be copied as new. Both are sawn,
    // so copying into the existing one is allowed.
    EXPECT_FALSE(form.btnCopyToNew->isEnabled());
    EXPECT_TRUE(form.btnCopyToExisting->isEnabled());
    select(form.StringGridSource, QStringLiteral("Acme Joist"));
    EXPECT_TRUE(form.btnCopyToNew->isEnabled());
    EXPECT_FALSE(form.btnCopyToExisting->isEnabled());   // manufactured into a sawn species
    select(form.StringGridDestination, QStringLiteral("I-Joist"));
    EXPECT_TRUE(form.btnCopyToExisting->isEnabled());

    // to a new species: the destination grid of the grade form stays empty
    select(form.StringGridSource, QStringLiteral("Blackbutt"));
    // Queued before CopyData, which opens the grade form modally and waits for it. The grade is
    // already ticked when the form opens, so OK alone copies it.
    whenModal<QDialog>([&](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Import timber material grade data"));
        EXPECT_EQ(child<QTableWidget>(d, "StringGridDestination")->item(0, 1), nullptr);
        auto* grid = child<QTableWidget>(d, "StringGridSource");
        EXPECT_EQ(grid->item(0, 1)->background().color(), QColor(Qt::yellow));
        EXPECT_EQ(grid->item(0, 2)->checkState(), Qt::Checked);
        child<QPushButton>(d, "OKBtn")->click();
    });
    form.CopyData(true);
    QStringList depths;
    T::GetTimberDepthList(Code, folder.path(), QStringLiteral("Blackbutt"), depths);
    // The depths arrive exactly as the source stored them for this species.
    EXPECT_EQ(depths, (QStringList{"140", "190"}));
    EXPECT_TRUE(form.DestinationList().contains(QStringLiteral("Blackbutt")));
    EXPECT_EQ(form.p_SourList.first(), QStringLiteral("Acme Joist"));   // Blackbutt no longer new
    // an AS1720 grade copies both limit-state texts of the source
    EXPECT_EQ(T::ReadFGradeProperties(Code, folder.path(), QStringLiteral("F17"), true, true),
              QStringLiteral("40 24 3.5 33 14100 940 13 3.5 SD3 0 0"));
    // The nine values written for the source come back with "0 0" added. The leading 43 shows that
    // this text was not overwritten by the one starting with 40.
    EXPECT_EQ(T::ReadFGradeProperties(Code, folder.path(), QStringLiteral("F17"), true, false),
              QStringLiteral("43 26 3.7 35 14100 940 14 3.7 SD3 0 0"));

    // into an existing species: the depths merged, nothing checked copies
    // the species' values all the same
    select(form.StringGridSource, QStringLiteral("radiata pine"));
    select(form.StringGridDestination, QStringLiteral("Radiata Pine"));
    whenModal<QDialog>([&](QDialog* d) {
        // Column 2 holds the check boxes. Rows without an item there are passed over, since item()
        // returns null for an empty cell.
        auto* grid = child<QTableWidget>(d, "StringGridSource");
        for (int r = 0; r < grid->rowCount(); ++r)
            if (QTableWidgetItem* box = grid->item(r, 2))
                box->setCheckState(Qt::Unchecked);
        child<QPushButton>(d, "OKBtn")->click();
    });
    // Read before CopyData, which is the call that runs the script queued above. This is the value
    // an unticked grade has to keep.
    const QString before = T::ReadInGradeGradeProperties(Code, folder.path(), QStringLiteral("Radiata Pine"),
                                                         QStringLiteral("MGP10"), false);
    form.CopyData(false);
    T::GetTimberDepthList(Code, folder.path(), QStringLiteral("Radiata Pine"), depths);
    // The merged list is in numeric order, with 90 before 120, and holds each depth once. The 300
    // at its end is the source's largest depth.
    EXPECT_EQ(depths, (QStringList{"70", "90", "120", "140", "190", "240", "290", "300"}));
    EXPECT_EQ(T::ReadInGradeGradeProperties(Code, folder.path(), QStringLiteral("Radiata Pine"),
                                            QStringLiteral("MGP10"), false),
              before);
    EXPECT_TRUE(prompts.asked().isEmpty());
}

// "Import" in the editor, a species copied, then Cancel in the import
// form: the three timber files are as they were and nothing new is left.
TEST_F(TimberImport, CancelInTheImportFormRestoresTheDatabase)
{
    ScriptedPrompts prompts;
    folder.write(QStringLiteral("Timbprop.sys"), QByteArray("\x10scrambled\x00copy", 15));
    // Contents and folder listing are recorded before the editor exists, so anything it or the
    // import form writes shows up in the comparisons at the end.
    const QByteArray prop = file();
    const QByteArray sys = folder.read(QStringLiteral("Timbprop.sys"));
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    HostedTimberEditorDialogs dialogs({});
    TSetTimberPropertiesDlg editor(nullptr, folder.path(), {}, dialogs, true);
    whenModal<TFormImportTimberMaterialData>([&](TFormImportTimberMaterialData* form) {
        form->SetSourceFile(source.file(QStringLiteral("TimbProp.dta")));
        form->StringGridSource->setCurrentCell(1, 1);   // Blackbutt
        ASSERT_TRUE(form->btnCopyToNew->isEnabled());
        // Queued from inside the running script, because the grade form opens on top of the import
        // form. It must be in place before the copy button is clicked, as that click doesn't
        // return until the grade form closes.
        whenModal<TFormImportTimberMaterialGradeData>(
            [](TFormImportTimberMaterialGradeData* grades) { grades->OKBtn->click(); });
        form->btnCopyToNew->click();
        // The copy is already on disk while the import form is still open, so the Cancel that
        // follows has to undo a real write and not just drop pending changes.
        EXPECT_TRUE(T::GetTimberExists(Code, folder.path(), QStringLiteral("Blackbutt")));
        form->CancelBtn->click();
    });
    // Starts the whole sequence and returns only when the import form has closed.
    editor.btnImportMaterial->click();
    EXPECT_EQ(file(), prop);
    EXPECT_EQ(folder.read(QStringLiteral("Timbprop.sys")), sys);
    // Equal listings also rule out a leftover backup or temporary file.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), files);
    // The editor's own species list must not keep the cancelled copy either, even if the files are
    // right.
    EXPECT_FALSE(editor.rules().SpeciesEdit.items.contains(QStringLiteral("Blackbutt")));
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(TimberForms, ProfileNotesCheckedByHunspellOnOk)
{
    ASSERT_TRUE(TVeskCommonDataModuleUnit::current().isValid()) << "the build copies en_US beside the tests";
    // Stands in for the user in the spell check. It records each word it is asked about and
    // ignores it, so the memo text stays unchanged and OK can go through.
    struct Script final : SpellCheckDecider {
        SpellDecision decide(QWidget*, const QString& Word, const QStringList&, QString&) override
        {
            asked.append(Word);
            return SpellDecision::Ignore;
        }
        QStringList asked;
    } script;
    // The data module is shared and now points at a local object, so the pointer is cleared again
    // below before that object goes out of scope.
    TVeskCommonDataModuleUnit::current().setDecider(&script);
    TKelvraSystemData settings(folder.path());
    settings.SetdoSpellCheck(true);
    whenModal<TSetDeflectionProfilesDlg>([&](TSetDeflectionProfilesDlg* d) {
        d->Memo1->setPlainText(QStringLiteral("Floor joists with a bouncey feel"));
        d->OkBtn->click();
    });
    EXPECT_TRUE(ShowSetDeflectionProfilesDlg({}, folder.path(), settings));
    TVeskCommonDataModuleUnit::current().setDecider(nullptr);
    // One word in the list means that the correctly spelt words were not put to the decider and
    // that the unknown one was asked about once.
    EXPECT_EQ(script.asked, QStringList{"bouncey"});
}

// The load headings dialog's K1 choice goes through the sibling service.
TEST_F(TimberForms, TheK1PickerIsBoundIntoTheSiblingService)
{
    ScriptedPrompts prompts;
    // Has to come before the call through the service, as it puts the K1 dialog behind that entry.
    bindTimberSiblingDialogs();
    whenModal<TKelvraCompSelectK1ValueDlg>([](TKelvraCompSelectK1ValueDlg* d) {
        // The caller passes seven names, which take rows 0 to 6, so row 7 is the user-defined
        // choice added after them. Ticking it brings up the edit fields for the factors.
        QListWidgetItem* user = d->CheckListBox1->item(7);
        user->setCheckState(Qt::Checked);
        EXPECT_TRUE(d->K1ValueLSEdit->isVisibleTo(d));
        d->K1ValueLSEdit->setText(QStringLiteral("0.9"));
        d->K1ValueWSEdit->setText(QStringLiteral("1.1"));
        d->OkBtn->click();
    });
    QString choice;
    double ps = 0, ls = 0;
    // The first number returned comes from K1ValueWSEdit and the second from K1ValueLSEdit, so ps
    // is 1.1 and ls is 0.9. Using two different values makes a swap visible.
    EXPECT_TRUE(SiblingDialogServices::current().ShowKelvraCompSelectK1ValueDlg(
        {}, choice, ps, ls, QStringList{"Permanent, 50+ years", "Long Term, 5 months", "Medium Term, 5 days",
                                        "Short Term, 5 hours", "Standard Test, 5 minutes",
                                        "Instantaneous, 5 seconds", "Wind gust"}));
    EXPECT_EQ(choice, QStringLiteral("User Defined"));
    EXPECT_EQ(ls, 0.9);
    EXPECT_EQ(ps, 1.1);
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(TimberForms, TreatmentAndK1ThroughTheExports)
{
    TKelvracompData* member = KelvracompDataCreate();
    whenModal<QDialog>([](QDialog* d) {
        // The class can be set from code before the box is ticked. Ticking then enables the list,
        // and index 2 is stored unchanged as the treatment class.
        child<QComboBox>(d, "TreatmentCalssSelect")->setCurrentIndex(2);
        auto* treated = child<QCheckBox>(d, "TreatedSelect");
        treated->setChecked(true);
        EXPECT_TRUE(child<QComboBox>(d, "TreatmentCalssSelect")->isEnabled());
        // This dialog's button is found by its caption and not by an object name.
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("OK"))
                b->click();
    });
    EXPECT_TRUE(ShowSelectTreatmentDlg(0, member));
    EXPECT_TRUE(member->GetBeamDataRecord().TimberRecord.Treated);
    EXPECT_EQ(member->GetBeamDataRecord().TimberRecord.TreatementClass, 2);
    EXPECT_TRUE(member->GetNonDesignInformationChanged());
    // Without a member the export returns false. No script is queued for this call.
    EXPECT_FALSE(ShowSelectTreatmentDlg(0, nullptr));
    // Freed only after the last look at its record, since the checks above read the member
    // directly.
    KelvracompDataFree(member);

    char* name = nullptr;
    // Starting values that differ from each other and from any default, so a write to either
    // factor would be seen at the end.
    double ls = 7, ws = 8;
    whenModal<QDialog>([](QDialog* d) {
        auto* list = child<QListWidget>(d, "CheckListBox1");
        // Row 2 is the third name passed, "Medium Term, 5 days". The other names are single
        // letters, so picking the wrong row would return a different text.
        list->item(2)->setCheckState(Qt::Checked);
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("OK"))
                b->click();
    });
    EXPECT_TRUE(ShowKelvraCompSelectK1ValueDlg(nullptr, nullptr, &name, &ls, &ws, "a", "b", "Medium Term, 5 days",
                                               "d", "e", "f", "g"));
    EXPECT_EQ(QByteArray(name), QByteArray("Medium Term, 5 days"));
    // The name was allocated by the library, so it is handed back to the library's own free
    // function. It must be compared before that.
    KelvraInputFreeString(name);
    EXPECT_EQ(ls, 7);   // a category leaves the factors as they were
    EXPECT_EQ(ws, 8);
}

} // namespace
