/*
 * Drives the steel dialogs and their data functions against throwaway folders, then checks what
 * ended up in the files, the dialog fields and the prompts. A modal call blocks in its own event
 * loop, so a test first schedules a callback that finds the open dialog, fills it in and closes
 * it, then makes the call. Nested dialogs are scheduled the same way from inside the outer
 * callback. Results are checked by reading through the library again, by decoding raw bytes, or by
 * letting Python parse the file.
 */
#include "KelvracompInputDialogs_steel.h"

#include "legacy/KelvracompInputDialogs/KelvraCompImportSteelDataForm.h"
#include "legacy/KelvracompInputDialogs/KelvraCompImportSteelSectionForm.h"
#include "legacy/KelvracompInputDialogs/KelvraCompNewMarkDlg.h"
#include "legacy/KelvracompInputDialogs/KelvraCompNewSteelSection.h"
#include "legacy/KelvracompInputDialogs/KelvraCompPrintSteelDataForm.h"
#include "legacy/KelvracompInputDialogs/KelvraCompSelectDXFDialog.h"
#include "legacy/KelvracompInputDialogs/KelvraCompSetSteelCostDlg.h"
#include "legacy/KelvracompInputDialogs/KelvraCompSteelSiblingDialogs.h"
#include "legacy/KelvracompInputDialogs/KelvraCompUserDefinedSteelFactorsDlg.h"
#include "legacy/KelvracompInputDialogs/KelvracompSiblingDialogs.h"
#include "model/member/TKelvracompData.h"
#include "legacy/KelvracompInputDialogs/KelvraCompSortByStellDataForm.h"
#include "legacy/KelvracompInputDialogs/KelvraCompSteelCsv.h"
#include "legacy/KelvracompInputDialogs/TSteelPropertiesDlg.h"

#include "core/controls/TKXNumEdit.h"
#include "core/guitests/GuiTestApp.h"
#include "model/materials/KelvraCompSteel.h"
#include "testsupport/ModalScript.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <map>

using namespace KelvracompInputDialogs;

namespace {

// Output of a python script given the arguments; skips the test without
// python.
QString python(const char* script, const QStringList& args = {})
{
    const QString exe = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (exe.isEmpty())
        return QString();
    QProcess p;
    // What follows the script after -c reaches it as sys.argv[1] onwards, which is how the scripts
    // below receive their file names.
    p.start(exe, QStringList{QStringLiteral("-c"), QString::fromLatin1(script)} + args);
    // Exit code and output are complete only after the process has ended, so this wait has to come
    // before both are read.
    p.waitForFinished(20000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// GTEST_SKIP returns from the function it stands in, so skipping inside a helper would let the
// test run on. Tests that need Python therefore ask here and skip from their own body.
bool havePython()
{
    return !QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty();
}

// Runs Answer once the modal dialog open is a Dialog (polling: the dialog
// may open only after others have closed).
template<class Dialog>
void whenOpen(std::function<void(Dialog*)> Answer, int Tries = 300)
{
    // The timer fires only while an event loop runs, normally the loop of the modal dialog that
    // the test opens next. Schedule the answer before the blocking call; placed after it, the
    // answer would come too late. Answer is captured by value because the caller's function object
    // may be gone when the timer fires.
    QTimer::singleShot(10, [Answer = std::move(Answer), Tries] {
        if (auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            Answer(d);
            return;
        }
        // Polls come 10 ms apart and Tries counts down from 300, so the search gives up after
        // about three seconds. The failure is recorded, but nothing here closes a dialog that is
        // still open.
        if (Tries <= 0) {
            ADD_FAILURE() << "the expected dialog did not open";
            return;
        }
        // Each retry is a new single shot with one try fewer, so no timer is left running once the
        // dialog is found.
        whenOpen<Dialog>(Answer, Tries - 1);
    });
}

// A steel data folder with one material of the shape.
void addMaterial(const QString& folder, const QString& name, const QString& letters, SteelType shape)
{
    // A failed ASSERT leaves only this helper, not the calling test. The test carries on with the
    // failure recorded and without the material.
    ASSERT_TRUE(KelvraCompSteel::StoreNewSteelSection(folder, name, letters, KelvraCompSteel::steelShapeName(shape)));
}

// Only name, depth and mass matter to the tests; width, thicknesses and the first grade are fixed
// fillers. Index 0 of the grade arrays is grade 1, which the import test relies on when it writes
// grade 2 and expects grade 1 to be unchanged.
SECT_DATA size(const char* name, double depth, double mass)
{
    SECT_DATA r;
    r.SD_name = QString::fromLatin1(name);
    r.SD_depth = depth;
    r.SD_Mass = mass;
    r.SD_width = 50;
    r.SD_Flange_thk = 8;
    r.SD_Web_thk = 6;
    r.GradeLabels[0] = QStringLiteral("300");
    r.GradeValues[0] = 300;
    return r;
}

// The 6-byte real of the size files, decoded independently: exponent
// byte (bias 129), then 39 bits of mantissa and the sign in the top bit.
double real48(const QByteArray& b, int at)
{
    // The cast to unsigned matters because char may be signed, and a byte above 127 would then
    // enter the sums as a negative number.
    const auto u = [&](int i) { return static_cast<unsigned char>(b.at(at + i)); };
    // A zero exponent byte stands for the value 0 whatever the mantissa holds; without this case
    // the implied leading 1 would give a tiny non-zero number.
    if (u(0) == 0)
        return 0.0;
    // Byte 5 carries the sign in its top bit and the seven highest mantissa bits below it. The
    // mask drops the sign, and bytes 4 down to 1 add 32 more bits, 39 in all.
    double m = (u(5) & 0x7F);
    for (int i = 4; i >= 1; --i)
        m = m * 256 + u(i);
    // The leading 1 is implied and not stored. For 102 the exponent byte is 135 and byte 5 is 76
    // with the other bytes zero: 1 + 76/128 = 1.59375, times 2 to the power 135 - 129 = 6, gives
    // 102.
    const double value = std::ldexp(1.0 + m / std::ldexp(1.0, 39), u(0) - 129);
    return (u(5) & 0x80) ? -value : value;
}

// Reads a fixed-width text field of 16-bit characters, low byte first. The units argument is the
// most characters to read, not bytes; the text ends at the first zero character or when the field
// is full.
QString wide(const QByteArray& b, int at, int units)
{
    QString s;
    for (int i = 0; i < units; ++i) {
        const char16_t c = static_cast<char16_t>(static_cast<unsigned char>(b.at(at + 2 * i)) |
                                                 (static_cast<unsigned char>(b.at(at + 2 * i + 1)) << 8));
        if (c == 0)
            break;
        s += QChar(c);
    }
    return s;
}

void whenOpenNamed(const char* ClassName, std::function<void(QWidget*)> Answer, int Tries = 300)
{
    // The class is matched by its meta-object name, namespace included, so no cast to a type known
    // here is needed. Only the pointer ClassName is captured, so it must outlive the polling;
    // string literals do.
    QTimer::singleShot(10, [ClassName, Answer = std::move(Answer), Tries] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && std::strcmp(w->metaObject()->className(), ClassName) == 0) {
            Answer(w);
            return;
        }
        if (Tries <= 0) {
            ADD_FAILURE() << ClassName << " did not open";
            return;
        }
        whenOpenNamed(ClassName, Answer, Tries - 1);
    });
}

// Collects the prompts raised while it exists. Its own address is registered as the callback
// context, so the object must stay in place for its whole life, and the destructor unregisters it
// before that address becomes invalid.
struct Answers {
    QList<QByteArray> texts;
    Answers() { KelvraInputSetPromptCallback(&Answers::answer, this); }
    ~Answers() { KelvraInputSetPromptCallback(nullptr, nullptr); }
    static int answer(const KelvraPromptRequest* request, void* context)
    {
        // The text is copied into a QByteArray, so the list does not depend on how long the
        // request lives.
        static_cast<Answers*>(context)->texts.append(QByteArray(request->Text));
        return (request->Buttons & 0x1) ? 6 : 1; // Yes where offered, else OK
    }
};

} // namespace

// Three dialogs are nested here: the properties dialog opens the new material dialog, which leads
// to the new size dialog. In each callback the next answer is scheduled before the click that
// opens the next dialog, because that click does not return until the dialog has closed.
TEST(SteelPropertiesExports, NewMaterialAndSizeCalculatedAndSavedAsACircularHollowSection)
{
    ensureGuiApp();
    ModalWatchdog watchdog(20000);
    TestFolder folder;
    Answers answers;
    // the library's forms are its own classes: found by class name, driven
    // through their Qt widgets
    whenOpenNamed("KelvracompInputDialogs::TSteelPropertiesDlg", [](QWidget* d) {
        whenOpenNamed("KelvracompInputDialogs::TNewSteelSection", [](QWidget* s) {
            s->findChild<QLineEdit*>(QStringLiteral("SectNameEdit"))->setText(QStringLiteral("CHS 250"));
            s->findChild<QComboBox*>(QStringLiteral("SectTypeEdit"))->setCurrentIndex(CHS);
            s->findChild<QLineEdit*>(QStringLiteral("SectCodeEdit"))->setText(QStringLiteral("CHS"));
            whenOpenNamed("KelvracompInputDialogs::TNewMark", [](QWidget* m) {
                m->findChild<QLineEdit*>(QStringLiteral("NewMarkEdit"))->setText(QStringLiteral("101.6x3.2"));
                m->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
            });
            s->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
        });
        // By the time this click returns both inner dialogs have been answered, so the checks that
        // follow see the new material already selected.
        d->findChild<QPushButton*>(QStringLiteral("NewTypeBtn"))->click();
        EXPECT_EQ(d->findChild<QComboBox*>(QStringLiteral("MembSelectEdit"))->currentText(), QStringLiteral("CHS 250"));
        EXPECT_FALSE(d->findChild<QPushButton*>(QStringLiteral("btnCalculate"))->isHidden());
        // A circular section has one outer dimension, so depth serves as the diameter and the
        // width editor is hidden.
        EXPECT_TRUE(d->findChild<QLineEdit*>(QStringLiteral("EditSD_width"))->isHidden());
        d->findChild<QLineEdit*>(QStringLiteral("EditSD_depth"))->setText(QStringLiteral("101.6"));
        d->findChild<QLineEdit*>(QStringLiteral("EditSD_Web_thk"))->setText(QStringLiteral("3.2"));
        d->findChild<QPushButton*>(QStringLiteral("btnCalculate"))->click();
        // The depth entered as 101.6 reads 102 after the calculation. The expected values further
        // down are therefore worked out with D = 102, while the size name keeps 101.6.
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("EditSD_depth"))->text().toDouble(), 102.0);
        d->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
    });
    const std::string path = folder.path().toStdString();
    ASSERT_TRUE(ShowSteelPropertiesDlg(nullptr, path.c_str(), "", "", nullptr, nullptr));

    // The file name begins with the code letters entered for the material, CHS, not with its name
    // "CHS 250".
    const QByteArray file = folder.read(QStringLiteral("CHS_Prop.Dta"));
    // The size is asserted before any decoding, because the offsets below reach byte 355 and
    // reading past the end of a QByteArray is not allowed.
    ASSERT_EQ(file.size(), 676);
    // The name takes 21 two-byte characters, bytes 0 to 41. The reals start at 42 and take 6 bytes
    // each, so real number n lies at 42 + 6 * n.
    EXPECT_EQ(wide(file, 0, 21), QStringLiteral("101.6x3.2"));
    const double D = 102, t = 3.2, d = D - 2 * t, pi = 3.14159265358979323846;
    // With D = 102 and t = 3.2 the inner diameter is 95.6 and the area about 993.246. Held to one
    // decimal that is 993.2, about 0.046 away and so inside the 0.05 allowed below.
    const double A = pi / 4 * (D * D - d * d);
    const double I = pi / 64 * (std::pow(D, 4) - std::pow(d, 4));
    // the editors hold what they show: the stored values are within half
    // a unit of the shown decimals
    EXPECT_EQ(real48(file, 42), 102.0);                        // depth
    EXPECT_NEAR(real48(file, 42 + 6 * 6), 3.2, 1e-9);           // wall
    EXPECT_NEAR(real48(file, 42 + 6 * 8), 200000, 1e-6);        // Young's modulus
    EXPECT_NEAR(real48(file, 42 + 6 * 9), A, 0.05 + 1e-9);      // CSA, 1 decimal
    // For a circular tube the torsion constant is twice the second moment of area, hence 2 * I.
    // The divisors here and below bring mm units to the scale of the stored fields: 1000 for J and
    // Sxx, 1e6 for Ixx.
    EXPECT_NEAR(real48(file, 42 + 6 * 10), 2 * I / 1000, 0.5e-5 + 1e-9); // J, 5 decimals
    EXPECT_NEAR(real48(file, 42 + 6 * 12), I / 1e6, 0.5e-5 + 1e-9);      // Ixx
    EXPECT_NEAR(real48(file, 42 + 6 * 20), (D * D * D - d * d * d) / 6 / 1000, 0.005 + 1e-9); // Sxx
    // The first 210 is a byte offset and the second the stored text; that they are equal is
    // chance. The same number is also held as a two-byte integer at 354, low byte first.
    EXPECT_EQ(wide(file, 210, 11), QStringLiteral("210"));
    EXPECT_EQ(static_cast<unsigned char>(file.at(354)) | (static_cast<unsigned char>(file.at(355)) << 8), 210);
    // Tests for containment, not equality, so further prompts during the run do not fail the test.
    EXPECT_TRUE(answers.texts.contains(
        QByteArray("The properties for 101.6x3.2 may have changed to those stored in the data base.\n"
                   "Do you wish to save these changes?")));
}

TEST(SteelSpreadsheetImport, CsvFromPythonWithHeadingsIgnoredRowsLinksMultAndAdd)
{
    if (!havePython())
        GTEST_SKIP() << "no python3";
    TestFolder folder;
    addMaterial(folder.path(), QStringLiteral("Angles"), QStringLiteral("EA"), EA);
    KelvraCompSteel::StoreSteelSizeProperties(folder.path(), QStringLiteral("Angles"), size("75x50x6", 75, 5.6));
    const QString csv = folder.file(QStringLiteral("steel.csv"));
    // Python's csv writer puts quotes around the name with the comma, so the reader is tested on
    // quoting done by another program. The five records are a title, two heading rows and two
    // sizes.
    python(R"(
import csv, sys
with open(sys.argv[1], 'w', newline='') as f:
    w = csv.writer(f)
    w.writerow(['Steel table 2026'])
    w.writerow(['Size', 'Depth', 'Mass', 'Grade'])
    w.writerow(['', 'm', 'kg/m', ''])
    w.writerow(['100x50, special', '0.31', '12.5', '300'])
    w.writerow(['75x50x6', '0.1505', '5.7', '300'])
)",
           {csv});
    const QList<QStringList> records = KelvraCompSteelCsv::readFile(csv);
    ASSERT_EQ(records.size(), 5);
    // The arguments are one row to ignore and two heading rows. A source name joins the heading
    // cells of its column with a blank after each, so "Depth" over "m" gives "Depth m " and "Size"
    // over an empty cell ends in two blanks.
    EXPECT_EQ(SteelImport::sourceNames(records, 1, 2),
              (QStringList{QStringLiteral("Size  "), QStringLiteral("Depth m "), QStringLiteral("Mass kg/m "),
                           QStringLiteral("Grade  ")}));

    SteelImport::Linkage links = SteelImport::defaultLinkage();
    // The four values are source, multiplier, source column counted from 1, and addend. Text
    // fields such as the size and the grade leave multiplier and addend empty.
    links[0] = {QStringLiteral("Size  "), QString(), QStringLiteral("1"), QString()};
    // The sheet is in metres, so the multiplier 1000 turns 0.31 into the 310 expected below.
    links[1] = {QStringLiteral("Depth m "), QStringLiteral("1000"), QStringLiteral("2"), QStringLiteral("0")};
    links[5] = {QStringLiteral("Mass kg/m "), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("0")};
    // Only an addend is set and no source column is linked, so the same constant, 200000, goes
    // into the modulus of the imported rows.
    links[8].add = QStringLiteral("200000");
    links[25] = {QStringLiteral("Grade  "), QString(), QStringLiteral("4"), QString()};
    const QVector<QStringList> rows = SteelImport::importRows(records, 1, 2, links);
    // Five records less one ignored row and two heading rows leave two rows of data.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][0], QStringLiteral("100x50, special"));
    EXPECT_EQ(rows[0][1], QStringLiteral("310"));
    EXPECT_EQ(rows[1][1], QStringLiteral("150")); // 150.5 to the even neighbour
    // The number of decimals depends on the field: depth comes out whole, mass and modulus with
    // three decimals.
    EXPECT_EQ(rows[0][5], QStringLiteral("12.500"));
    EXPECT_EQ(rows[0][8], QStringLiteral("200000.000"));

    // the linkage beside the source, read back whole
    const QString lin = SteelImport::besideFile(csv, QStringLiteral("lin"));
    EXPECT_TRUE(lin.endsWith(QStringLiteral("steel.lin")));
    ASSERT_TRUE(SteelImport::writeLinkage(lin, links, {QStringLiteral("Arial"), 1, 2}));
    SteelImport::LinkageSettings back;
    const SteelImport::Linkage read = SteelImport::readLinkage(lin, back);
    EXPECT_EQ(back.rowsIgnore, 1);
    EXPECT_EQ(back.rowHeading, 2);
    EXPECT_EQ(back.fontName, QStringLiteral("Arial"));
    // Every field is compared, linked or not, so unlinked ones have to survive the round trip as
    // well.
    for (int n = 0; n < SteelImport::FieldCount; ++n) {
        EXPECT_EQ(read[n].source, links[n].source) << n;
        EXPECT_EQ(read[n].mult, links[n].mult) << n;
        EXPECT_EQ(read[n].sourceRow, links[n].sourceRow) << n;
        EXPECT_EQ(read[n].add, links[n].add) << n;
    }

    // a cell that is no number: nothing stored, the file untouched
    const QByteArray before = folder.read(QStringLiteral("EA_Prop.Dta"));
    // The fault is placed in the second row on purpose. The first row is good, so an unchanged
    // file shows that all rows are checked before any is written.
    QVector<QStringList> bad = rows;
    bad[1][5] = QStringLiteral("5,7kg");
    QString error;
    EXPECT_FALSE(SteelImport::storeRows(folder.path(), QStringLiteral("Angles"), bad, 0, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("5,7kg")));
    EXPECT_EQ(folder.read(QStringLiteral("EA_Prop.Dta")), before);

    // the good rows: one new size, one updated in the fields given
    ASSERT_TRUE(SteelImport::storeRows(folder.path(), QStringLiteral("Angles"), rows, 1, &error)) << error.toStdString();
    QStringList sizes;
    KelvraCompSteel::GetSteelSectionSizes(folder.path(), QStringLiteral("Angles"), sizes);
    EXPECT_EQ(sizes, (QStringList{QStringLiteral("75x50x6"), QStringLiteral("100x50, special")}));
    const SECT_DATA updated = KelvraCompSteel::GetSteelSizeProperties(folder.path(), QStringLiteral("Angles"),
                                                                      QStringLiteral("75x50x6"));
    EXPECT_EQ(updated.SD_depth, 150);
    EXPECT_NEAR(updated.SD_Mass, 5.7, 1e-9); // a 6-byte real
    EXPECT_EQ(updated.sd_ymod, 200000);
    EXPECT_EQ(updated.GradeLabels[1], QStringLiteral("300")); // into grade 2
    EXPECT_EQ(updated.GradeLabels[0], QStringLiteral("300")); // grade 1 as it was
    EXPECT_EQ(updated.GradeValues[0], 300);
}

TEST(SteelExport, ReadBackByPythonCsvWithACommaInTheName)
{
    if (!havePython())
        GTEST_SKIP() << "no python3";
    ensureGuiApp();
    TestFolder folder;
    addMaterial(folder.path(), QStringLiteral("Flats"), QStringLiteral("MSF"), MSF);
    KelvraCompSteel::StoreSteelSizeProperties(folder.path(), QStringLiteral("Flats"), size("100x50, special", 50, 39.25));
    KelvraCompSteel::StoreSteelSizeProperties(folder.path(), QStringLiteral("Flats"), size("He said \"flat\"", 10, 1));
    TFormPrintSteelData form;
    // FormShow is called directly after the path is set, because it loads the material from that
    // folder; no window needs to be shown.
    form.p_DataBaseSystemPath = folder.path();
    form.FormShow();
    EXPECT_EQ(form.ebStellType->text(), QStringLiteral("Mild Steel Flat"));
    const QString out = folder.file(QStringLiteral("Flats.CSV"));
    ASSERT_TRUE(form.saveTo(out));
    const QString seen = python(R"(
import csv, sys
with open(sys.argv[1], newline='', encoding='latin-1') as f:
    for row in csv.reader(f):
        print(len(row), row[0], row[5], sep='|')
)",
                                {out});
    // Each row must come back with the same 45 columns. An unquoted comma would make 46, and a
    // quote mark that was not doubled would change the name.
    EXPECT_EQ(seen, QStringLiteral("45|Member Size|Mass (kg/m)\n45|100x50, special|39.25\n45|He said \"flat\"|1.00\n"));
}

TEST(SteelSizeOrder, StoredPerMaterialReadByConfigparserAndTiesKept)
{
    if (!havePython())
        GTEST_SKIP() << "no python3";
    ensureGuiApp();
    TestFolder folder;
    addMaterial(folder.path(), QStringLiteral("UB"), QStringLiteral("UB"), UB);
    addMaterial(folder.path(), QStringLiteral("UC"), QStringLiteral("UC"), UC);
    // A and C share the mass 40, and their depths, 300 and 250, are in the opposite order to their
    // storage. Ordered by mass the list is D, B, A, C; ordered by depth it would be D, B, C, A, so
    // the expected result tells the two apart.
    for (const SECT_DATA& r : {size("A", 300, 40), size("B", 200, 25), size("C", 250, 40), size("D", 150, 18)})
        KelvraCompSteel::StoreSteelSizeProperties(folder.path(), QStringLiteral("UB"), r);
    {
        TFormSortByStellData form;
        form.p_DataBaseSystemPath = folder.path();
        form.p_CurrSectionName = QStringLiteral("UB");
        form.FormShow();
        EXPECT_TRUE(form.DepthOrderSelect->isChecked()); // never ordered
        form.MassOrderSelect->setChecked(true);
        form.accept();
    }
    EXPECT_TRUE(storeSteelOrder(folder.path(), QStringLiteral("UC"), 3));
    QStringList sizes;
    KelvraCompSteel::GetSteelSectionSizes(folder.path(), QStringLiteral("UB"), sizes);
    EXPECT_EQ(sizes, (QStringList{QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C")}));
    // A second form on the same folder has to take the choice from the file, since the first form
    // was destroyed at the end of its block.
    TFormSortByStellData again;
    again.p_DataBaseSystemPath = folder.path();
    again.p_CurrSectionName = QStringLiteral("UB");
    again.FormShow();
    EXPECT_TRUE(again.MassOrderSelect->isChecked());
    // ConfigParser lowers the case of keys unless optionxform is replaced. With str, the lookups
    // succeed only if the material names were written in their exact case.
    const QString seen = python(R"(
import configparser, sys
c = configparser.ConfigParser()
c.optionxform = str
c.read(sys.argv[1])
print(c['Name']['UB'], c['Name']['UC'])
)",
                                {folder.file(QStringLiteral("SteelOrderFile.Dta"))});
    EXPECT_EQ(seen, QStringLiteral("1 3\n"));
}

TEST(SteelCsv, QuotedFieldsReadBackAsOne)
{
    const QStringList fields{QStringLiteral("100x50, special"), QStringLiteral("a\"b"), QStringLiteral("two\nlines"),
                             QStringLiteral("plain"), QString()};
    // Commas, quote marks and line breaks force quotes around a field, and an inner quote mark is
    // doubled. A plain field stays bare, and the empty last field shows only as the trailing
    // comma.
    const QString line = KelvraCompSteelCsv::joinRecord(fields);
    EXPECT_EQ(line, QStringLiteral("\"100x50, special\",\"a\"\"b\",\"two\nlines\",plain,"));
    // The line break inside the quotes must not end the record, whereas the one outside must. The
    // closing line end adds no empty third record.
    const QList<QStringList> back = KelvraCompSteelCsv::readRecords(line + QStringLiteral("\r\nx,y\r\n"));
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0], fields);
    EXPECT_EQ(back[1], (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
}

TEST(SteelCosts, AdjustByPercent)
{
    EXPECT_EQ(adjustedSteelCost(QStringLiteral("12.50"), 10), QStringLiteral("13.75"));
    EXPECT_EQ(adjustedSteelCost(QStringLiteral("12.50"), -10), QStringLiteral("11.25"));
}

namespace {
// A snapshot of names and contents, so comparing two of them reveals added, missing and altered
// files. Hidden files are included, subfolders are not.
std::map<QString, QByteArray> folderFiles(const TestFolder& folder)
{
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
        files[name] = folder.read(name);
    return files;
}
} // namespace

TEST(SteelUpdateProps, CopiesFromAnotherDataBaseAndCancelLeavesTheFolderAsItWas)
{
    ensureGuiApp();
    ModalWatchdog watchdog(20000);
    ScriptedPrompts prompts;
    TestFolder dest, source;
    addMaterial(dest.path(), QStringLiteral("310UB"), QStringLiteral("UB"), UB);
    KelvraCompSteel::StoreSteelSizeProperties(dest.path(), QStringLiteral("310UB"), size("310UB32.0", 298, 32));
    // The name differs from the one in the destination only in case, so it must count as already
    // present there.
    addMaterial(source.path(), QStringLiteral("310ub"), QStringLiteral("UB"), UB);
    addMaterial(source.path(), QStringLiteral("Channels"), QStringLiteral("PFC"), CH);
    KelvraCompSteel::StoreSteelSizeProperties(source.path(), QStringLiteral("Channels"), size("150PFC", 150, 17.7));
    KelvraCompSteel::StoreSteelSizeProperties(source.path(), QStringLiteral("Channels"), size("200PFC", 200, 22.9));
    // Taken after the set-up and before any dialog opens, so every later difference comes from the
    // dialogs.
    const auto before = folderFiles(dest);

    whenModal<TSteelPropertiesDlg>([&](TSteelPropertiesDlg* d) {
        whenOpen<TFormImportSteelSectionData>([&](TFormImportSteelSectionData* f) {
            f->openSourceFile(source.file(QStringLiteral("SteelSec.Dta")));
            // the missing material first; the one present in another case after it, not new
            ASSERT_EQ(f->StringGridSource->rowCount(), 2);
            EXPECT_EQ(f->StringGridSource->item(0, 0)->text(), QStringLiteral("Channels"));
            f->StringGridSource->setCurrentCell(1, 0);
            f->StringGridDestination->setCurrentCell(0, 0);
            EXPECT_FALSE(f->canCopyToNew());
            EXPECT_TRUE(f->canCopyToExisting());
            f->StringGridSource->setCurrentCell(0, 0);
            EXPECT_TRUE(f->canCopyToNew());
            EXPECT_FALSE(f->canCopyToExisting()); // a channel into a beam
            // CopyData opens the size dialog itself and waits for it, so the answer is scheduled
            // first.
            whenOpen<TFormImportSteelSectionSizeData>([](TFormImportSteelSectionSizeData* s) {
                EXPECT_EQ(s->StringGridSource->rowCount(), 2);
                s->accept();
            });
            EXPECT_TRUE(f->CopyData(true, source.file(QStringLiteral("PFC_Prop.Dta"))));
            QStringList sizes;
            // The copied sizes are readable in the destination folder before anything has been
            // confirmed. Copying therefore writes at once, and cancelling has to put the files
            // back rather than merely drop changes held in memory.
            KelvraCompSteel::GetSteelSectionSizes(dest.path(), QStringLiteral("Channels"), sizes);
            EXPECT_EQ(sizes, (QStringList{QStringLiteral("150PFC"), QStringLiteral("200PFC")}));
            f->reject();
        });
        d->findChild<QPushButton*>(QStringLiteral("btnImportMaterial"))->click();
        d->reject();
    });
    EXPECT_FALSE(ShowSteelPropertiesDlg(LegacyDialogs::DialogHost{}, nullptr, dest.path(), QString(), QString()));
    EXPECT_EQ(folderFiles(dest), before);
}

TEST(SteelSiblingDialogs, TheMaterialDialogsReachTheFileAndFactorDialogs)
{
    ensureGuiApp();
    ModalWatchdog watchdog(20000);
    ScriptedPrompts prompts;
    // The calls through SiblingDialogServices below depend on this binding, so it comes before the
    // first of them.
    bindSteelSiblingDialogs();
    TestFolder folder;
    // A minimal drawing of alternating group codes and values, holding a single line from (0, 0)
    // to (100, 50).
    folder.write(QStringLiteral("Section.DXF"), QByteArray("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n"
                                                            "100\n21\n50\n0\nENDSEC\n0\nEOF\n"));
    QString file = folder.file(QStringLiteral("Section.DXF"));
    whenModal<TSelectDXFDlg>([](TSelectDXFDlg* d) {
        EXPECT_EQ(d->FileListBox1->currentItem()->text(), QStringLiteral("Section.DXF"));
        d->accept();
    });
    EXPECT_TRUE(SiblingDialogServices::current().ShowDXFClass(LegacyDialogs::DialogHost{}, file));
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("Section.DXF"));
    // a file that is gone: nothing selected, Select clears the name
    QString gone = folder.file(QStringLiteral("Gone.DXF"));
    whenModal<TSelectDXFDlg>([](TSelectDXFDlg* d) { d->accept(); });
    // The result is true even though no file was chosen; the name is passed by reference and comes
    // back empty. Callers have to look at the name as well as the result.
    EXPECT_TRUE(SiblingDialogServices::current().ShowDXFClass(LegacyDialogs::DialogHost{}, gone));
    EXPECT_TRUE(gone.isEmpty());

    TKelvracompData member;
    // A starting value other than zero shows that the dialog loads the member's value, and that
    // the 0 set below is really written back.
    member.GetSteelRecord().OverRideKt = 0.5;
    whenModal<TUserDefinedSteelFactorsDlg>([](TUserDefinedSteelFactorsDlg* d) {
        EXPECT_EQ(d->KtEdit->Value(), 0.5);
        d->KtEdit->setValue(0);
        d->BMEdit->setValue(-0.5);
        d->accept();
    });
    EXPECT_TRUE(SiblingDialogServices::current().ShowUserDefinedSteelFactorsDlg(LegacyDialogs::DialogHost{}, member));
    EXPECT_EQ(member.GetSteelRecord().OverRideKt, 0);
    EXPECT_EQ(member.GetSteelRecord().OverRideBM, -0.5);
    EXPECT_TRUE(member.GetNonDesignInformationChanged());
    // Prompts are collected from the start of the test, so a count of one also shows that neither
    // drawing dialog asked anything.
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts().first().startsWith(QStringLiteral("Setting any of these values will over write")));
    EXPECT_TRUE(prompts.texts().join(QString()).indexOf(QStringLiteral("not available")) < 0);
}

TEST(SteelNewSize, BlanksAreRefusedAndInnerBlanksKept)
{
    ensureGuiApp();
    ModalWatchdog watchdog(20000);
    ScriptedPrompts prompts;
    // Starting from "old" makes both outcomes visible: the accepted name replaces it, and
    // cancelling later empties the name instead of leaving the last one.
    QString name = QStringLiteral("old");
    whenModal<TNewMark>([](TNewMark* d) {
        d->NewMarkEdit->setText(QStringLiteral("   "));
        d->accept();
        // The refused entry leaves the dialog open, so the same dialog can be corrected and
        // accepted a second time.
        EXPECT_TRUE(d->isVisible());
        d->NewMarkEdit->setText(QStringLiteral("100 x 50"));
        d->accept();
    });
    EXPECT_TRUE(ShowNewSteelSizeDlg(LegacyDialogs::DialogHost{}, UB, name));
    EXPECT_EQ(name, QStringLiteral("100 x 50"));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("No size has been entered.")});
    whenModal<TNewMark>([](TNewMark* d) { d->reject(); });
    EXPECT_FALSE(ShowNewSteelSizeDlg(LegacyDialogs::DialogHost{}, UB, name));
    EXPECT_TRUE(name.isEmpty());
}

TEST(SteelPropertiesDialog, PreselectionAngleSizesFromTheNameDuplicateSizeAndTheSaveQuestion)
{
    ensureGuiApp();
    ModalWatchdog watchdog(20000);
    ScriptedPrompts prompts({mrYes});
    TestFolder folder;
    addMaterial(folder.path(), QStringLiteral("Angles"), QStringLiteral("EA"), EA);
    addMaterial(folder.path(), QStringLiteral("Beams"), QStringLiteral("UB"), UB);
    // Depth and width are stored as 0, so the 100 and 75 the dialog shows can only come from the
    // size name 100x75x8.
    SECT_DATA angle = size("100x75x8", 0, 10.3);
    angle.SD_width = 0;
    KelvraCompSteel::StoreSteelSizeProperties(folder.path(), QStringLiteral("Angles"), angle);
    KelvraCompSteel::StoreSteelSizeProperties(folder.path(), QStringLiteral("Beams"), size("310UB40.4", 304, 40.4));

    // a material the data base lacks: the first one is shown
    whenModal<TSteelPropertiesDlg>([](TSteelPropertiesDlg* d) {
        EXPECT_EQ(d->MembSelectEdit->currentText(), QStringLiteral("Angles"));
        EXPECT_EQ(d->EditSectionType->text(), QStringLiteral("Equal Angle"));
        EXPECT_EQ(d->editor(SteelEditor::Depth)->text().toDouble(), 100);
        EXPECT_EQ(d->editor(SteelEditor::Width)->text().toDouble(), 75);
        d->reject();
    });
    EXPECT_FALSE(ShowSteelPropertiesDlg(LegacyDialogs::DialogHost{}, nullptr, folder.path(), QStringLiteral("Nothing"),
                                        QString()));
    EXPECT_TRUE(prompts.texts().isEmpty()); // loading never asks

    whenModal<TSteelPropertiesDlg>([&](TSteelPropertiesDlg* d) {
        EXPECT_EQ(d->MembSelectEdit->currentText(), QStringLiteral("Beams"));
        EXPECT_EQ(d->SectionEdit->currentText(), QStringLiteral("310UB40.4"));
        whenModal<TNewMark>([](TNewMark* m) {
            // The same size in lower case: names are compared without regard to case, so this is
            // refused as a duplicate.
            m->NewMarkEdit->setText(QStringLiteral("310ub40.4"));
            m->accept();
        });
        d->findChild<QPushButton*>(QStringLiteral("NewSizeBtn"))->click();
        // the depth changed by a tenth: saved on OK after the question
        d->editor(SteelEditor::Depth)->setText(QStringLiteral("304.1"));
        d->accept();
    });
    EXPECT_TRUE(ShowSteelPropertiesDlg(LegacyDialogs::DialogHost{}, nullptr, folder.path(), QStringLiteral("Beams"),
                                       QStringLiteral("310UB40.4")));
    EXPECT_EQ(prompts.texts(),
              (QStringList{QStringLiteral("The size 310ub40.4 already exists."), steelSaveQuestion(QStringLiteral("310UB40.4"))}));
    // A 6-byte real has 39 mantissa bits, so near 304 neighbouring values lie about 4.7e-10 apart.
    // 304.1 cannot be held exactly but is well within 1e-9.
    EXPECT_NEAR(KelvraCompSteel::GetSteelSizeProperties(folder.path(), QStringLiteral("Beams"),
                                                        QStringLiteral("310UB40.4"))
                    .SD_depth,
                304.1, 1e-9); // a 6-byte real
}

TEST(SteelCosts, AMaterialWithoutSizesShowsOneEmptyRowAndCostsAreStoredOnOk)
{
    ensureGuiApp();
    ModalWatchdog watchdog(20000);
    TestFolder folder;
    addMaterial(folder.path(), QStringLiteral("Angles"), QStringLiteral("EA"), EA);
    addMaterial(folder.path(), QStringLiteral("Beams"), QStringLiteral("UB"), UB);
    SECT_DATA beam = size("310UB40.4", 304, 40.4);
    beam.SD_Cost = 12.5;
    KelvraCompSteel::StoreSteelSizeProperties(folder.path(), QStringLiteral("Beams"), beam);
    whenModal<TSetSteelCostDlg>([](TSetSteelCostDlg* d) {
        EXPECT_EQ(d->SteelSectionSelect->currentText(), QStringLiteral("Angles"));
        // The material has no sizes, yet the grid keeps one empty row. The last check in this test
        // makes sure that row is not stored as a size.
        EXPECT_EQ(d->StringGrid1->rowCount(), 1);
        d->SteelSectionSelect->setCurrentIndex(1);
        EXPECT_EQ(d->StringGrid1->item(0, 1)->text(), QStringLiteral("12.50"));
        d->AdjustEdit->setValue(10);
        d->AdjustBtnClick();
        EXPECT_EQ(d->StringGrid1->item(0, 1)->text(), QStringLiteral("13.75"));
        // The percentage returns to 0 after it has been applied, so another click does not add the
        // same 10 percent again.
        EXPECT_EQ(d->AdjustEdit->value(), 0);
        d->accept();
    });
    EXPECT_TRUE(ShowSetSteelCostDlg(LegacyDialogs::DialogHost{}, folder.path()));
    EXPECT_DOUBLE_EQ(KelvraCompSteel::GetSteelSizeProperties(folder.path(), QStringLiteral("Beams"),
                                                             QStringLiteral("310UB40.4"))
                         .SD_Cost,
                     13.75);
    QStringList angles;
    KelvraCompSteel::GetSteelSectionSizes(folder.path(), QStringLiteral("Angles"), angles);
    EXPECT_TRUE(angles.isEmpty());
}

TEST(SteelSpreadsheetImportForm, LinksByDoubleClickAndDropStoresTickedRowsAndKeepsTheLinkage)
{
    ensureGuiApp();
    ModalWatchdog watchdog(20000);
    ScriptedPrompts prompts({mrYes}); // keep the linkage
    TestFolder folder;
    addMaterial(folder.path(), QStringLiteral("Flats"), QStringLiteral("MSF"), MSF);
    // Two heading rows, then three sizes. The unit row leaves its first cell empty, one name has a
    // comma in quotes, and the last depth is not a number.
    folder.write(QStringLiteral("flats.csv"), QByteArray("Size,Depth\r\n,mm\r\n50x10,50\r\n\"60x10, bright\",60\r\n"
                                                         "75x10,abc\r\n"));
    TFormImportSteelData form;
    form.p_DataBaseSystemPath = folder.path();
    form.p_CurrSectionName = QStringLiteral("Flats");
    form.p_CurrSteelTypeMark = MSF;
    form.p_SaveInitialData = TSaveInitialData{0, 2, QStringLiteral("flats.csv"), folder.path()};
    form.FormShow();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Import Steel Data - 'Flats' type "));
    EXPECT_TRUE(form.StringGridDest->isRowHidden(6)); // flange thickness, not offered for a flat
    ASSERT_EQ(form.StringGridSource->rowCount(), 2);
    EXPECT_EQ(form.StringGridSource->item(1, 0)->text(), QStringLiteral("Depth mm "));
    form.link(0, 0);
    EXPECT_TRUE(form.dropSourceName(1, QStringLiteral("Depth mm ")));
    form.btnImportDataClick();
    // All three rows appear, the one with the bad depth included: reading the sheet does not
    // reject values, storing does.
    ASSERT_EQ(form.StringGridData->rowCount(), 3);
    // The fields start at column 2 of this grid, and column 1 carries the tick that decides
    // whether a row is stored.
    EXPECT_EQ(form.StringGridData->item(1, 2)->text(), QStringLiteral("60x10, bright"));
    EXPECT_EQ(form.StringGridData->item(1, 3)->text(), QStringLiteral("60"));
    // the row with the bad depth stops everything, with the message
    form.accept();
    EXPECT_EQ(prompts.texts().size(), 1);
    QStringList sizes;
    // Two good rows stand before the bad one, so an empty list shows that nothing is stored until
    // every ticked row has passed.
    KelvraCompSteel::GetSteelSectionSizes(folder.path(), QStringLiteral("Flats"), sizes);
    EXPECT_TRUE(sizes.isEmpty());
    // unticked, the other two are stored and the linkage kept beside the file
    form.StringGridData->item(2, 1)->setCheckState(Qt::Unchecked);
    form.accept();
    KelvraCompSteel::GetSteelSectionSizes(folder.path(), QStringLiteral("Flats"), sizes);
    EXPECT_EQ(sizes, (QStringList{QStringLiteral("50x10"), QStringLiteral("60x10, bright")}));
    EXPECT_TRUE(folder.exists(QStringLiteral("flats.lin")));
    // The form writes the settings used back into p_SaveInitialData, where the caller can pick
    // them up for the next showing.
    EXPECT_EQ(form.p_SaveInitialData.RowHeading, 2);
    EXPECT_EQ(form.p_SaveInitialData.FileName, QStringLiteral("flats.csv"));

    // the next showing reads the linkage back
    TFormImportSteelData again;
    again.p_DataBaseSystemPath = folder.path();
    again.p_CurrSectionName = QStringLiteral("Flats");
    again.p_CurrSteelTypeMark = MSF;
    // The heading row is given as 1 here, unlike the 2 that was kept, so reading 2 below proves
    // that the linkage file overrides the value passed in.
    again.p_SaveInitialData = TSaveInitialData{0, 1, QStringLiteral("flats.csv"), folder.path()};
    again.FormShow();
    EXPECT_EQ(again.SpinEditRowHeading->value(), 2);
    EXPECT_EQ(again.StringGridDest->item(1, 1)->text(), QStringLiteral("Depth mm "));
    // Delete in the destination grid unlinks the selected field
    again.StringGridDest->setCurrentCell(1, 1);
    QTest::keyClick(again.StringGridDest, Qt::Key_Delete);
    EXPECT_TRUE(again.StringGridDest->item(1, 1)->text().isEmpty());
    // Only the source name is cleared; the multiplier next to it is 1, which leaves a value
    // unchanged when the field is linked again.
    EXPECT_EQ(again.StringGridDest->item(1, 2)->text(), QStringLiteral("1"));
}
