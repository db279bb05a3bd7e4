/*
 * Runs the restraint, built-up section, wind speed and action key dialogs through their exports
 * and looks at what they leave in the member. Each script is queued first and runs inside the
 * blocking call that follows; it fills widgets found by object name and presses a button. The
 * tests compare the member with a copy taken earlier to show that Cancel leaves it alone, and read
 * both restraint records after OK.
 */
#include "KelvracompInputDialogs_restraints.h"

#include "core/guitests/GuiTestApp.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/ModalScript.h"
#include "testsupport/TestFolder.h"

#include <QByteArray>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QList>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

namespace {

// Keeps a copy of each prompt text. Its address is registered with the library, so it must not be
// moved, and leaving the scope clears the callback.
struct Prompts {
    QList<QByteArray> texts;
    Prompts() { KelvraInputSetPromptCallback(&Prompts::answer, this); }
    ~Prompts() { KelvraInputSetPromptCallback(nullptr, nullptr); }
    static int answer(const KelvraPromptRequest* request, void* context)
    {
        static_cast<Prompts*>(context)->texts.append(QByteArray(request->Text));
        return 1;
    }
};

// Enters text in a combo box found by name. The box must be editable for free text such as "-600",
// because setCurrentText on a fixed list only selects an item that already exists. The ASSERT
// leaves this helper alone; the calling script goes on.
void setText(QDialog* d, const char* name, const QString& text)
{
    auto* combo = d->findChild<QComboBox*>(QString::fromLatin1(name));
    ASSERT_NE(combo, nullptr) << name;
    combo->setCurrentText(text);
}

} // namespace

TEST(RestraintExports, OkWritesBothRecordsCancelWritesNothing)
{
    ensureGuiApp();
    ModalWatchdog watchdog(5000);
    TestFolder folder;
    const std::string f = folder.path().toStdString() + "/";
    TKelvracompData* member = KelvracompDataCreate();
    TKelvraSystemData* program = KelvraSystemDataCreate(f.c_str());
    ASSERT_TRUE(member && program);
    member->PutBM_lengthXAxis(QStringLiteral("3000 4500"));
    // Setting the spans may count as a change, so the flag is cleared here and a later true can be
    // put down to the dialog.
    member->PutDesignInfoChanged(false);

    // Cancel after edits: the member record stays as it was
    const TBeamDetails before = member->GetBeamDataRecord();
    whenModal<QDialog>([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Restraints"));
        setText(d, "XAxisRestraintEdit", QStringLiteral("1200"));
        d->findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click();
    });
    EXPECT_FALSE(ShowKelvraCompRestraintDlg(nullptr, nullptr, f.c_str(), member, program));
    EXPECT_TRUE(member->GetBeamDataRecord() == before);
    EXPECT_FALSE(member->GetDesignInfoChanged());

    // a refused text keeps the dialog open; put right, OK writes both records
    Prompts prompts;
    // One script covers both attempts. The first OK meets "-600" and is refused with one message
    // while the dialog stays visible; after "600" is typed, the second OK closes it.
    whenModal<QDialog>([&](QDialog* d) {
        setText(d, "TopRestraintEdit", QStringLiteral("-600"));
        setText(d, "XAxisRestraintEdit", QStringLiteral("1200"));
        setText(d, "YAxisRestraintEdit", QStringLiteral("SPN/2"));
        d->findChild<QLineEdit*>(QStringLiteral("G13XAxisEdit"))->setText(QStringLiteral("0.85"));
        d->findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(prompts.texts.size(), 1);
        setText(d, "TopRestraintEdit", QStringLiteral("600"));
        d->findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
    });
    EXPECT_TRUE(ShowKelvraCompRestraintDlg(nullptr, nullptr, f.c_str(), member, program));
    const TRestraintData& x = member->GetRestraintsXAxis();
    const TRestraintData& y = member->GetRestraintsYAxis();
    // The top text goes to both records unchanged, but the axis values are exchanged in the
    // second: "1200", typed for the X axis, lands in XRestAxis of the X record and in YRestAxis of
    // the Y record. G13 follows the same pattern, with 0.85 in x.G13X and y.G13Y.
    EXPECT_EQ(x.Top, QStringLiteral("600"));
    EXPECT_EQ(y.Top, QStringLiteral("600"));
    EXPECT_EQ(x.XRestAxis, QStringLiteral("1200"));
    EXPECT_EQ(x.YRestAxis, QStringLiteral("SPN/2"));
    EXPECT_EQ(y.XRestAxis, QStringLiteral("SPN/2"));
    EXPECT_EQ(y.YRestAxis, QStringLiteral("1200"));
    EXPECT_DOUBLE_EQ(x.G13X, 0.85);
    EXPECT_DOUBLE_EQ(y.G13Y, 0.85);
    EXPECT_TRUE(member->GetDesignInfoChanged());

    // Null stands in the member's place here, and the call returns false with no script queued.
    EXPECT_FALSE(ShowKelvraCompRestraintDlg(nullptr, nullptr, f.c_str(), nullptr, program));
    KelvraSystemDataFree(program);
    KelvracompDataFree(member);
}

TEST(RestraintExports, TheDesignInputDialogsRunThroughTheExports)
{
    ensureGuiApp();
    ModalWatchdog watchdog(10000);
    const std::string data = LUMORA_SOURCE_DIR "/data/";
    TKelvracompData* member = KelvracompDataCreate();
    TKelvraCompCalcData* calc = KelvraCompCalcDataCreate();
    ASSERT_TRUE(member && calc);
    member->Putmat(u'S');
    member->PutBM_lengthXAxis(QStringLiteral("5000 6000"));
    // A reference into the member, so the assignments below change its record directly.
    TSteelRecord& s = member->GetSteelRecord();
    s.SectionName = QStringLiteral("Universal Beams");
    s.SectSize = QStringLiteral("310UB40.4");
    s.SectGrade = QStringLiteral("300PLUS");
    s.NumberOf = 1;
    s.AdditionalSect[3][2] = 150;
    s.AdditionalSect[4][2] = 12;
    // Has to be a copy: s itself would follow the dialog's edits and the comparison after Cancel
    // would prove nothing.
    const TSteelRecord before = s;

    // the built-up section: a plate typed, then Cancel puts the parts back
    whenModal<QDialog>([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Built Up Steel Sections"));
        auto* plates = d->findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
        ASSERT_NE(plates, nullptr);
        // The values stored under second index 2 appear in grid row 1, where column 5 shows their
        // product: 150 * 12 = 1800.
        EXPECT_EQ(plates->item(1, 5)->text(), QStringLiteral("1800"));
        plates->item(0, 2)->setText(QStringLiteral("20"));
        plates->item(0, 3)->setText(QStringLiteral("200"));
        // Column 5 is 20 * 200 = 4000. Column 6 is 20 * 200^3 / 12 = 13.333 x 10^6. Both are read
        // straight after setText, so the row must be worked out again as each cell changes.
        EXPECT_EQ(plates->item(0, 5)->text(), QStringLiteral("4000"));
        EXPECT_EQ(plates->item(0, 6)->text(), QStringLiteral("13.333"));
        EXPECT_TRUE(d->findChild<QLabel*>(QStringLiteral("IxxLabel"))->text().endsWith(QStringLiteral("x10^6 mm^4")));
        d->findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click();
    });
    EXPECT_FALSE(ShowCompositeSteelSectionDlg(nullptr, nullptr, data.c_str(), member, calc));
    // Both parts of the added section are compared, as Cancel must restore the plates and the
    // added steel sections alike.
    EXPECT_TRUE(member->GetSteelRecord().AdditionalSect == before.AdditionalSect);
    EXPECT_TRUE(member->GetSteelRecord().AdditionalSteelSect == before.AdditionalSteelSect);

    // the wind speed from the list
    member->PutWSS(39);
    member->PutWSP(50);
    member->PutWSU(61);
    member->PutCyclonic(true);
    // OK is pressed without touching the list, so the 61 and the cyclonic flag set above have to
    // survive the round trip through the dialog.
    whenModal<QDialog>([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Select Wind Speed"));
        d->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
    });
    EXPECT_TRUE(ShowSelectWindSpeedDlg(nullptr, nullptr, member));
    EXPECT_EQ(member->GetWSU(), 61);
    EXPECT_TRUE(member->GetCyclonic());

    whenModal<QDialog>([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Member Action Key"));
        d->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
    });
    EXPECT_TRUE(ShowMemberActionTableDlg(nullptr, nullptr));
    // The last handle is null, so the call is refused even though the member is valid.
    EXPECT_FALSE(ShowDefineIBeamHolesDlg(nullptr, nullptr, member, nullptr));
    KelvraCompCalcDataFree(calc);
    KelvracompDataFree(member);
}
