/*
 * Runs the window in a folder of its own and checks what the user sees and what the caller gets:
 * visible controls, list entries, the load shown and the bytes of the answer file. Each test
 * builds a Calculator, which lays down the code file, redirects the message boxes and only then
 * creates the form, because the form reads the code once, in its constructor. Picks and button
 * clicks then drive the form's own handlers. The loads expected here can be worked out by hand
 * from the region formulas.
 */
#include "programs/snow/TForm1.h"

#include "programs/snow/SnowMessageBox.h"
#include "testsupport/TestFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <cstdio>
#include <memory>

#include <gtest/gtest.h>

namespace {

// A QApplication has to exist before any widget is created. The check lets the tests share one,
// whichever runs first.
void ensureApplication()
{
    if (!QApplication::instance()) {
        // Static, because QApplication keeps referring to argc and argv for as long as it lives.
        static int argc = 1;
        static char name[] = "snow_calculator_tests";
        static char* argv[] = {name, nullptr};
        static QApplication app(argc, argv);
    }
}

QString q(const char* text)
{
    return QString::fromLatin1(text);
}

// A calculator started in a fresh program folder with CodeFile as its
// "Countrycode.txt" (none for a null array), its message boxes recorded.
struct Calculator {
    explicit Calculator(const QByteArray& CodeFile)
    {
        ensureApplication();
        // Null and empty differ here: QByteArray() writes no file at all, while QByteArray("")
        // writes an empty one.
        if (!CodeFile.isNull())
            folder.write(QStringLiteral("Countrycode.txt"), CodeFile);
        // Installed before the form is made, since the form's constructor may already report an
        // error. The handler holds this object's address, so a Calculator must stay where it was
        // built.
        previous = SnowMessageBox::SetHandler([this](const QString& Title, const QString& Text) {
            titles.append(Title);
            messages.append(Text);
        });
        form = std::make_unique<TForm1>(folder.path());
        form->show();
    }
    ~Calculator()
    {
        // The form goes while the recording handler is still in force; afterwards the former
        // handler returns, so none is left pointing at a destroyed Calculator.
        form.reset();
        SnowMessageBox::SetHandler(previous);
    }

    // The user picks Entry from List: the change handler runs as it does
    // for a selection with the mouse or the keys.
    void pick(QComboBox* List, const QString& Entry)
    {
        // findText gives -1 for a missing entry. The assertion then fails the test and leaves
        // pick, but the calling test body goes on.
        const int index = List->findText(Entry);
        ASSERT_GE(index, 0) << Entry.toStdString();
        // The index comes first, because the handlers read currentText(). Setting it from code
        // emits no activated signal, so that is sent by hand.
        List->setCurrentIndex(index);
        emit List->activated(index);
    }
    void pick(QComboBox* List, const char* Entry) { pick(List, q(Entry)); }

    QStringList entries(QComboBox* List) const
    {
        QStringList all;
        for (int k = 0; k < List->count(); ++k)
            all.append(List->itemText(k));
        return all;
    }

    QByteArray answer() const { return folder.read(QStringLiteral("Nevasko.txt")); }
    bool answered() const { return folder.exists(QStringLiteral("Nevasko.txt")); }

    // The names of the controls shown, in the form's own order.
    QStringList shown() const
    {
        QStringList names;
        // isVisible() is true only while the window itself is shown, so this list is empty once
        // the window has closed.
        for (QWidget* w : controls())
            if (w->isVisible())
                names.append(w->objectName());
        return names;
    }
    // shown() reports names in this order, so expected lists must follow it. A control missing
    // here would escape the visibility checks.
    QList<QWidget*> controls() const
    {
        TForm1& f = *form;
        return {f.RadioButton1, f.RadioButton2, f.Label10, f.Label9, f.ComboBox2, f.Label2, f.ComboBox3,
                f.Label1, f.Label3, f.ComboBox4, f.Label5, f.Label4, f.Label6, f.Button2, f.Button3,
                f.Image1, f.Image2};
    }

    // As the first member it is built first and destroyed last, so it outlasts the form that works
    // in it.
    TestFolder folder;
    std::unique_ptr<TForm1> form;
    SnowMessageBox::Handler previous;
    QStringList titles;
    QStringList messages;
};

// The controls of a snow state at start, without its map. The maps stand last in controls(), so
// with() can simply append the right one.
const QStringList SnowInputShown = {
    q("RadioButton1"), q("Label10"), q("Label9"), q("ComboBox2"), q("Label2"), q("ComboBox3"), q("Label3"),
    q("ComboBox4"), q("Label5"), q("Label4"), q("Label6"), q("Button2"), q("Button3")};

QStringList with(QStringList names, const char* extra)
{
    names.append(q(extra));
    return names;
}

} // namespace

TEST(SnowCalculatorWindow, EachSnowStateFillsItsChoiceListAndShowsItsMap)
{
    struct Case { QByteArray code; const char* caption; QStringList choices; const char* map; };
    // The third case also shows that a code on a later line is ignored: 16 counts, 21 does not.
    // The last has no line end after its code.
    const Case cases[] = {
        {"11\r\n", "AUSTRALIA - VIC",
         {q("VIC (Alpine) - Altitude between 1200m to 1800m"), q("VIC (Sub-Alpine) - Altitude between 600m to 1200m")},
         "Image1"},
        {"12\r\n", "AUSTRALIA - NSW and ACT",
         {q("NSW (Alpine) - Altitude between 1200m to 1800m"), q("NSW (Sub-Alpine) - Altitude between 600m to 1200m"),
          q("ACT (Alpine) - Altitude between 1200m to 1800m"), q("ACT (Sub-Alpine) - Altitude between 600m to 1200m")},
         "Image1"},
        // blanks and line ends before the code, and text after it on its line
        {" \r\n 16 Tasmania\r\n21\r\n", "AUSTRALIA - TAS",
         {q("TAS (Alpine) - Altitude between 900m to 1800m"), q("TAS (Sub-Alpine) - Altitude between 300m to 900m")},
         "Image1"},
        {"21", "NEW ZEALAND - NZ", {q("NZ (Alpine)"), q("NZ (Sub-Alpine)")}, "Image2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Calculator run(c.code);
        TForm1& f = *run.form;
        EXPECT_TRUE(run.messages.isEmpty());
        EXPECT_EQ(f.Label10->text(), q(c.caption));
        EXPECT_EQ(run.entries(f.ComboBox2), QStringList({QString()}) + c.choices);
        EXPECT_EQ(f.ComboBox2->currentIndex(), 0);
        // Zero, not one: fillList has not run on these lists yet, so they lack even the blank
        // entry.
        EXPECT_EQ(f.ComboBox3->count(), 0);
        EXPECT_EQ(f.ComboBox4->count(), 0);
        EXPECT_EQ(f.Label4->text(), QString());
        EXPECT_EQ(run.shown(), with(SnowInputShown, c.map));
        EXPECT_FALSE(f.RadioButton1->isChecked());
    }
}

TEST(SnowCalculatorWindow, StatesWithoutSnowShowOnlyTheirCaptionAndAcceptWhichAnswersPointOne)
{
    for (const char* code : {"13\r\n", "14\r\n", "15\r\n"}) {
        SCOPED_TRACE(code);
        Calculator run(code);
        // Cancel and both radio buttons are hidden, which leaves Accept and the close box as the
        // ways out.
        EXPECT_EQ(run.shown(), QStringList({q("Label10"), q("Label1"), q("Button2"), q("Image1")}));
        EXPECT_EQ(run.form->Label1->text(), q("Snow Load Not Required"));
        // "No Snow" is not checked here; the 0.1 comes from Button2Click recognising the state by
        // Label10's text.
        run.form->Button2->click();
        EXPECT_EQ(run.answer(), QByteArray("0.1\r\n"));
        EXPECT_FALSE(run.form->isVisible());
    }
}

TEST(SnowCalculatorWindow, AnUnknownCodeLeavesTheStateUnset)
{
    // 0 and codes outside the table, and an empty or blank file, which reads as 0
    for (const QByteArray& code : {QByteArray("0\r\n"), QByteArray("99\r\n"), QByteArray("17"), QByteArray(""),
                                  QByteArray("   \r\n\r\n")}) {
        SCOPED_TRACE(code.toStdString());
        Calculator run(code);
        TForm1& f = *run.form;
        EXPECT_TRUE(run.messages.isEmpty());
        EXPECT_EQ(f.Label10->text(), q("Country - State"));
        EXPECT_EQ(f.ComboBox2->count(), 0);
        // Visible because neither branch of FormCreate ran to hide it, while RadioButton2 is
        // hidden before the state is looked at.
        EXPECT_TRUE(f.Label1->isVisible());
        EXPECT_FALSE(f.RadioButton2->isVisible());
        EXPECT_TRUE(f.RadioButton1->isVisible());
        f.Button2->click();
        // No load was ever set, so the answer is the empty text and its line end, which the caller
        // can tell from the 0 of Cancel.
        EXPECT_EQ(run.answer(), QByteArray("\r\n"));
    }
}

TEST(SnowCalculatorWindow, AnUnreadableCodeFileIsNamedAndAcceptThenAnswersAnEmptyLine)
{
    struct Case { QByteArray code; const char* message; };
    // In turn: no file, no number, a fraction, a number beyond the integer range, and a run of 40
    // digits. Only the first is reported as unreadable; the others are read but hold no code.
    const Case cases[] = {
        {QByteArray(), "The file Countrycode.txt could not be read."},
        {"VIC\r\n", "Countrycode.txt does not hold a state code."},
        {"1.5\r\n", "Countrycode.txt does not hold a state code."},
        {"99999999999999999999\r\n", "Countrycode.txt does not hold a state code."},
        {QByteArray(40, '1'), "Countrycode.txt does not hold a state code."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Calculator run(c.code);
        TForm1& f = *run.form;
        EXPECT_EQ(run.messages, QStringList({q(c.message)}));
        EXPECT_EQ(run.titles, QStringList({q("Lumora Snow Load Calculator (AUS/NZ)")}));
        // the designed state: every control shown, the lists empty
        EXPECT_EQ(run.shown().size(), run.controls().size());
        EXPECT_EQ(f.Label10->text(), q("Country - State"));
        EXPECT_EQ(f.Label4->text(), q("Ground Snow Load"));
        EXPECT_EQ(f.ComboBox2->count(), 0);
        // the design caption is never handed back as a load
        f.Button2->click();
        EXPECT_EQ(run.answer(), QByteArray("\r\n"));
    }
    // "No Snow" still answers 0.1 there
    Calculator none{QByteArray()};
    // Label10 names no state here, so the checked button alone makes Button2Click choose 0.1.
    none.form->RadioButton1->click();
    none.form->Button2->click();
    EXPECT_EQ(none.answer(), QByteArray("0.1\r\n"));
}

TEST(SnowCalculatorWindow, APickedLocationIsShownAndAcceptedAcrossTheModeSwitch)
{
    Calculator run("11\r\n");
    TForm1& f = *run.form;
    run.pick(f.ComboBox2, "VIC (Alpine) - Altitude between 1200m to 1800m");
    EXPECT_EQ(run.entries(f.ComboBox3), QStringList({QString(), q("VIC (Alpine) - Snow Region AS")}));
    EXPECT_EQ(f.ComboBox3->currentIndex(), 0);
    run.pick(f.ComboBox3, "VIC (Alpine) - Snow Region AS");
    // The leading 1 is the blank entry that fillList puts before the catalogue's entries, so index
    // 3 below is the third location.
    EXPECT_EQ(f.ComboBox4->count(), 1 + 15 + 12);
    EXPECT_EQ(f.ComboBox4->itemText(0), QString());
    EXPECT_EQ(f.ComboBox4->itemText(3), q("Donna Buang (Altitude = 1250m)"));
    EXPECT_EQ(f.ComboBox4->currentIndex(), 0);
    run.pick(f.ComboBox4, "Donna Buang (Altitude = 1250m)");
    // At 1250 m, a = 1.25 and 1.5 x 1.3 x 1.25^4.4 = 5.2052, shown as 5.205.
    EXPECT_EQ(f.Label4->text(), q("5.205"));

    // "No Snow": only the caption, "Snow", the map and Accept
    f.RadioButton1->click();
    EXPECT_EQ(run.shown(), QStringList({q("RadioButton2"), q("Label10"), q("Button2"), q("Image1")}));
    // "Snow": back to the inputs, with their entries, selections and value
    f.RadioButton2->click();
    EXPECT_EQ(run.shown(), with(SnowInputShown, "Image1"));
    // Unchecked by the exclusion between the radio buttons. Were it still checked, Accept would
    // write 0.1 in place of 5.205.
    EXPECT_FALSE(f.RadioButton1->isChecked());
    EXPECT_EQ(f.ComboBox4->currentText(), q("Donna Buang (Altitude = 1250m)"));
    EXPECT_EQ(f.Label4->text(), q("5.205"));
    f.Button2->click();
    EXPECT_EQ(run.answer(), QByteArray("5.205\r\n"));
    EXPECT_FALSE(f.isVisible());
}

TEST(SnowCalculatorWindow, NoSnowThenAcceptAnswersPointOneWhateverWasPicked)
{
    Calculator run("21\r\n");
    TForm1& f = *run.form;
    run.pick(f.ComboBox2, "NZ (Sub-Alpine)");
    run.pick(f.ComboBox3, "Region N4");
    run.pick(f.ComboBox4, "Other Location (Altitude = 450m)");
    // Above 400 m region N4 takes its second line: c = 1.5 + 0.002 x (450 - 400) = 1.6, and 1.2 x
    // 1.25 x 1.6 = 2.4.
    EXPECT_EQ(f.Label4->text(), q("2.400"));
    f.RadioButton1->click();
    f.Button2->click();
    EXPECT_EQ(run.answer(), QByteArray("0.1\r\n"));
}

TEST(SnowCalculatorWindow, AChoiceOrRegionChangeClearsTheDisplayAndLeavesTheLocationsBehind)
{
    Calculator run("12\r\n");
    TForm1& f = *run.form;
    run.pick(f.ComboBox2, "NSW (Sub-Alpine) - Altitude between 600m to 1200m");
    // Picking a choice sets no factor; that waits for a region that carries one.
    EXPECT_EQ(f.RegionFactorValue(), 0.0);
    run.pick(f.ComboBox3, "NSW (Sub-Alpine) - Snow Region AC");
    EXPECT_EQ(f.RegionFactorValue(), 0.7);
    run.pick(f.ComboBox4, "Orange (Altitude = 867m)");
    // 0.0028 x 867 - 1.2 = 1.2276, and 1.5 x 0.7 x 1.2276 = 1.28898, shown as 1.289.
    EXPECT_EQ(f.Label4->text(), q("1.289"));

    // a choice change clears the display and the region list; the location
    // list keeps the old region's entries with none selected
    run.pick(f.ComboBox2, "NSW (Alpine) - Altitude between 1200m to 1800m");
    EXPECT_EQ(f.Label4->text(), QString());
    EXPECT_EQ(run.entries(f.ComboBox3), QStringList({QString(), q("NSW (Alpine) - Snow Region AS")}));
    EXPECT_EQ(f.ComboBox4->itemText(1), q("Blackheath (Altitude = 1065m)"));
    EXPECT_EQ(f.ComboBox4->currentIndex(), 0);
    // a named place of the old list still shows its own value, an "Other
    // Location" shows nothing, as no region is selected
    run.pick(f.ComboBox4, "Other Location (Altitude = 900m)");
    EXPECT_EQ(f.Label4->text(), QString());
    run.pick(f.ComboBox4, "Lithgow (Altitude = 920m)");
    // The factor 0.7 is still held although no region is selected: 1.5 x 0.7 x (0.0028 x 920 -
    // 1.2) = 1.4448.
    EXPECT_EQ(f.Label4->text(), q("1.445"));
    run.pick(f.ComboBox4, "Other Location (Altitude = 900m)");
    EXPECT_EQ(f.Label4->text(), q("1.445"));   // matches no region: the display stays
    run.pick(f.ComboBox4, "");
    EXPECT_EQ(f.Label4->text(), QString());

    // an alpine region keeps the factor; nothing resets it
    run.pick(f.ComboBox3, "NSW (Alpine) - Snow Region AS");
    EXPECT_EQ(f.RegionFactorValue(), 0.7);
    run.pick(f.ComboBox4, "Mount Kosciuszko (Altitude = 2228m)");
    // The factor left over from region AC does not enter the alpine formula: a = 2.228 and 1.5 x
    // 1.3 x 2.228^4.4 = 66.2005, shown as 66.201.
    EXPECT_EQ(f.Label4->text(), q("66.201"));
    // the empty region keeps the location list
    run.pick(f.ComboBox3, "");
    // The blank region is not found in the catalogue, so ComboBox3Change stops after clearing the
    // display.
    EXPECT_EQ(f.Label4->text(), QString());
    EXPECT_EQ(f.ComboBox4->itemText(1), q("Cabramurra (Altitude = 1480m)"));
    // the empty choice leaves the region list with its empty entry only
    run.pick(f.ComboBox2, "");
    EXPECT_EQ(run.entries(f.ComboBox3), QStringList({QString()}));
    // Accept right after a change answers an empty line
    f.Button2->click();
    EXPECT_EQ(run.answer(), QByteArray("\r\n"));
}

TEST(SnowCalculatorWindow, ASelectionFromCodeRunsNoChangeHandler)
{
    Calculator run("11\r\n");
    TForm1& f = *run.form;
    // Index 1 would be a real choice in the filled list, so a region list still without entries
    // proves that the handler did not run.
    f.ComboBox2->setCurrentIndex(1);
    EXPECT_EQ(f.ComboBox3->count(), 0);
    run.pick(f.ComboBox2, "VIC (Sub-Alpine) - Altitude between 600m to 1200m");
    // The region list was filled by the pick above; here only the selection moves, so neither the
    // locations nor the factor follow.
    f.ComboBox3->setCurrentIndex(1);
    EXPECT_EQ(f.ComboBox4->count(), 0);
    EXPECT_EQ(f.RegionFactorValue(), 0.0);
}

TEST(SnowCalculatorWindow, CancelAndTheCloseBoxAnswerZero)
{
    {
        Calculator run("11\r\n");
        run.pick(run.form->ComboBox2, "VIC (Alpine) - Altitude between 1200m to 1800m");
        run.form->Button3->click();
        EXPECT_EQ(run.answer(), QByteArray("0\r\n"));
        EXPECT_FALSE(run.form->isVisible());
    }
    {
        // the caller polls until an answer comes: the close box gives one
        Calculator run("13\r\n");
        EXPECT_FALSE(run.answered());
        // m_answered is still false, so closeEvent writes 0, even in a state where Accept would
        // write 0.1.
        run.form->close();
        EXPECT_EQ(run.answer(), QByteArray("0\r\n"));
    }
}

TEST(SnowCalculatorWindow, AFailedWriteIsShownAndKeepsTheWindowOpen)
{
    Calculator run("14\r\n");
    // a folder in the answer's place: the answer cannot be laid there
    ASSERT_TRUE(QDir(run.folder.path()).mkdir(QStringLiteral("Nevasko.txt")));
    run.form->Button2->click();
    // An assertion rather than an expectation, because at(0) below needs a message to be there.
    ASSERT_EQ(run.messages.size(), 1);
    EXPECT_TRUE(run.messages.at(0).startsWith(q("The file Nevasko.txt could not be written"))) << run.messages.at(0).toStdString();
    EXPECT_TRUE(run.form->isVisible());
    // Still unanswered, so a later attempt may write; closing the window now would try to write 0.
    EXPECT_FALSE(run.form->Answered());
    // no temporary file is left behind
    EXPECT_EQ(QDir(run.folder.path()).entryList(QDir::Files), QStringList({q("Countrycode.txt")}));
    // With the obstacle gone the same window succeeds, which shows that the failed attempt left it
    // usable.
    QDir(run.folder.path()).rmdir(QStringLiteral("Nevasko.txt"));
    run.form->Button2->click();
    EXPECT_EQ(run.answer(), QByteArray("0.1\r\n"));
}

TEST(SnowCalculatorWindow, AComputedValueKeepsItsFullStopUnderAGermanLocale)
{
    const QLocale before;
    // The default locale belongs to the whole process. The inner block ends the form first, then
    // the former locale is put back for the tests that follow.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        Calculator run("16\r\n");
        TForm1& f = *run.form;
        run.pick(f.ComboBox2, "TAS (Sub-Alpine) - Altitude between 300m to 900m");
        run.pick(f.ComboBox3, "TAS (Sub-Alpine) - Snow Region AT");
        EXPECT_EQ(f.RegionFactorValue(), 1.6);
        run.pick(f.ComboBox4, "Bothwell (Altitude = 360m)");
        f.Button2->click();
        // Tasmania adds 300 m: 0.0028 x 660 - 1.2 = 0.648, and 1.5 x 1.6 x 0.648 = 1.5552.
        // Formatting by the German locale would give a decimal comma.
        EXPECT_EQ(run.answer(), QByteArray("1.555\r\n"));
    }
    QLocale::setDefault(before);
}

TEST(SnowCalculatorWindow, TheWindowHasItsFixedSizeFrameAndTabOrder)
{
    Calculator run("11\r\n");
    TForm1& f = *run.form;
    EXPECT_EQ(f.windowTitle(), q("Snow Load Calculator (AUS/NZ)"));
    EXPECT_EQ(f.size(), QSize(803, 571));
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    EXPECT_EQ(f.ComboBox4->geometry(), QRect(8, 168, 301, 22));
    EXPECT_EQ(f.Button2->geometry(), QRect(150, 236, 84, 23));
    EXPECT_EQ(f.Image1->geometry(), QRect(315, 8, 481, 554));
    // 595 rows are more than the box's 554, so the foot of this map is cut off, while the other,
    // at 552, fits. The sizes also prove that both images were loaded.
    EXPECT_EQ(f.Image1->pixmap().size(), QSize(480, 595));
    EXPECT_EQ(f.Image2->pixmap().size(), QSize(480, 552));
    EXPECT_EQ(f.Button2->font().pixelSize(), 11);
    EXPECT_TRUE(f.Button2->font().bold());
    EXPECT_EQ(f.Label10->font().pixelSize(), 17);

    // the olive frame on the window's edge, one pixel wide
    const QImage image = f.grab().toImage();
    const QColor olive(160, 153, 0);
    // The corners and a point on each side, for a window of 803 x 571 whose last column is 802 and
    // last row 570. The pixel at x = 1 must differ, or the frame would be wider than one pixel.
    for (const QPoint p : {QPoint(0, 0), QPoint(802, 0), QPoint(0, 570), QPoint(802, 570), QPoint(400, 0),
                           QPoint(0, 300), QPoint(802, 300), QPoint(400, 570)})
        EXPECT_EQ(image.pixelColor(p), olive) << p.x() << "," << p.y();
    EXPECT_NE(image.pixelColor(1, 300), olive);

    QStringList order;
    QWidget* w = f.ComboBox2;
    // The focus chain also runs through the labels and the window itself, so the inner loop skips
    // whatever takes no focus. Hidden widgets stay in the chain, which is why RadioButton2 is
    // found.
    for (int k = 0; k < 7; ++k) {
        order.append(w->objectName());
        do
            w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus);
    }
    EXPECT_EQ(order, QStringList({q("ComboBox2"), q("ComboBox3"), q("Button2"), q("Button3"), q("ComboBox4"),
                                  q("RadioButton1"), q("RadioButton2")}));
}

// The loads a user reads in the window, against the ground snow load worked
// out here by hand from the region's formula: alpine Sg = 1.5 x 1.3 x a^4.4
// with a = h / 1000; sub-alpine Sg = 1.5 x k x (0.0028 h - 1.2) with k = 1.0
// in region AS; shown to three decimals.
TEST(SnowCalculatorWindow, ShownLoadsAgreeWithTheRegionFormulasWorkedByHand)
{
    // Rounds half up, which for these positive loads is the same as away from zero. For 6.18565:
    // 6185.65 + 0.5, floored, is 6186, which gives 6.186.
    const auto threeDecimals = [](long double Sg) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3Lf", std::floor(Sg * 1000.0L + 0.5L) / 1000.0L);
        return QString::fromLatin1(text);
    };
    // Worked out apart from SnowLoadCatalogue::Sg, in long double and with the power as exp(4.4 ln
    // a), so an error in the catalogue is not repeated here. The altitude must be above zero for
    // the logarithm.
    const auto alpine = [](int h) {
        const long double a = h / 1000.0L;
        return 1.5L * 1.3L * std::exp(4.4L * std::log(a));
    };
    // At 1200 m: 0.0028 x 1200 - 1.2 = 2.16, times 1.5 gives 3.240.
    const auto subAlpineAS = [](int h) { return 1.5L * 1.0L * (0.0028L * h - 1.2L); };
    struct Case {
        const char* code;
        const char* choice;
        const char* region;
        const char* location;
        long double sg;
        const char* quoted; // as a user reads it
    };
    const Case cases[] = {
        {"11\r\n", "VIC (Alpine) - Altitude between 1200m to 1800m", "VIC (Alpine) - Snow Region AS",
         "Other Location (Altitude = 1300m)", alpine(1300), "6.186"},
        {"11\r\n", "VIC (Alpine) - Altitude between 1200m to 1800m", "VIC (Alpine) - Snow Region AS",
         "Mount Buller - Village (Altitude = 1585m)", alpine(1585), "14.797"},
        {"11\r\n", "VIC (Sub-Alpine) - Altitude between 600m to 1200m", "VIC (Sub-Alpine) - Snow Region AS",
         "Other Location (Altitude = 1200m)", subAlpineAS(1200), "3.240"},
        {"12\r\n", "NSW (Alpine) - Altitude between 1200m to 1800m", "NSW (Alpine) - Snow Region AS",
         "Kiandra (Altitude = 1372m)", alpine(1372), "7.841"},
        {"12\r\n", "NSW (Sub-Alpine) - Altitude between 600m to 1200m", "NSW (Sub-Alpine) - Snow Region AS",
         "Jindabyne (Altitude = 930m)", subAlpineAS(930), "2.106"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        // Checks the hand calculation against the quoted figure before the window is involved, so
        // a failure here points to this test's own formulas.
        EXPECT_EQ(threeDecimals(c.sg), q(c.quoted));
        Calculator run{QByteArray(c.code)};
        TForm1& f = *run.form;
        run.pick(f.ComboBox2, c.choice);
        run.pick(f.ComboBox3, c.region);
        run.pick(f.ComboBox4, c.location);
        EXPECT_EQ(f.Label4->text(), threeDecimals(c.sg));
        f.Button2->click();
        EXPECT_EQ(run.answer(), threeDecimals(c.sg).toLatin1() + "\r\n");
    }
}
