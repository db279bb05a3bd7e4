/*
 * Works the member geometry dialog through its controls and checks what reaches the member: OK
 * writes the values once its checks pass, Cancel drops what was typed. The fixture gives each test
 * its own folder, settings and member. A test queues a whenModal script and then calls
 * ShowKelvraMemberGeometryDlg, which waits until the script has closed the dialog. Messages are
 * collected by ScriptedPrompts and compared afterwards in the order they were given. The restraint
 * dialog is reached through SiblingDialogServices, where a probe can take its place.
 */
#include "legacy/KelvracompInputDialogs/TKelvraMemberGeometryDlg.h"

#include "core/guitests/GuiTestApp.h"
#include "legacy/KelvracompInputDialogs/KelvracompSiblingDialogs.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "testsupport/ModalScript.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs;

namespace {

// A file that cannot be opened gives an empty array without a failure here. The tests that depend
// on its contents assert loaded first.
QByteArray memberFixture()
{
    QFile file(QStringLiteral(LUMORA_SOURCE_DIR "/model/tests/fixtures/members.nbm"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A restraint dialog that notes the spans it was shown with.
class RestraintProbe final : public SiblingDialogs {
public:
    bool ShowKelvraCompRestraintDlg(const DialogHost&, const QString& Text, TKelvracompData& CompData,
                                    TKelvraSystemData&) override
    {
        ++calls;
        text = Text;
        // Copied during the call, because the member holds the edited spans only while the
        // restraint dialog is open.
        spansSeen = CompData.GetBM_lengthXAxis();
        // Leaves a mark in the member that the test can look for after the geometry dialog has
        // been cancelled.
        CompData.GetRestraintsXAxis().Top = QStringLiteral("SPN/3");
        return true;
    }
    int calls = 0;
    QString text;
    QString spansSeen;
};

// Installs a service for the length of a scope and puts the previous one back, also when a failed
// assertion leaves the test early. It does not own the service, which must be declared before it
// so that it is destroyed after it.
struct SiblingInstalled {
    explicit SiblingInstalled(SiblingDialogs* s) : previous(SiblingDialogServices::install(s)) {}
    ~SiblingInstalled() { SiblingDialogServices::install(previous); }
    SiblingDialogs* previous;
};

template <class W>
W* child(QWidget* parent, const char* name)
{
    W* w = parent->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Runs what the spans editor does on losing the focus, at once and without moving the real focus.
void leaveSpans(QWidget* dialog)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(child<QLineEdit>(dialog, "SpanXAxisEdit"), &out);
}

// Picks a variable as a user would. Setting the index from code does not emit activated, so the
// signal is sent by hand. The row becomes part of the object name: row 2 is VarList2.
void choose(QWidget* dialog, int row, const QString& name)
{
    auto* list = child<QComboBox>(dialog, QStringLiteral("VarList%1").arg(row).toLatin1().constData());
    list->setCurrentIndex(list->findText(name));
    emit list->activated(list->currentIndex());
}

// A member read from the fixture member file.
class GeometryDialogTest : public ::testing::Test {
protected:
    GeometryDialogTest() : settings(folder.path())
    {
        ensureGuiApp();
        // The fixture is copied into the test's own folder, so the file in the source tree is not
        // the one being worked on.
        folder.write(QStringLiteral("JOB.NBM"), memberFixture());
        loaded = member.LoadAMark(mct_Australia, folder.path(), QStringLiteral("JOB"), QStringLiteral("B1"),
                                  nullptr, nullptr);
        // Both flags are cleared after loading, so one found set later comes from the dialog.
        member.PutNonDesignInformationChanged(false);
        member.PutDesignInfoChanged(false);
    }
    // Must stay ahead of settings, which is built from its path: members are initialised in the
    // order they are declared.
    TestFolder folder;
    TKelvraSystemData settings;
    TKelvracompData member;
    // Kept as a flag because a constructor can not use ASSERT. Tests that put their own values
    // into the member do not look at it.
    bool loaded = false;
    ModalWatchdog watchdog{5000};
};

} // namespace

TEST_F(GeometryDialogTest, OpensWithTheMemberAndOkWritesOnlyAfterTheCheck)
{
    ASSERT_TRUE(loaded);
    const QString spans = member.GetBM_lengthXAxis();
    ScriptedPrompts prompts;
    whenModal<TKelvraMemberGeometryDlg>([&](TKelvraMemberGeometryDlg* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Member Geometry"));
        EXPECT_EQ(child<QLineEdit>(d, "SpanXAxisEdit")->text(), spans);
        EXPECT_EQ(child<QSpinBox>(d, "SpacingEdit")->value(), member.GetSpacing());
        EXPECT_EQ(child<QSpinBox>(d, "K9Edit")->value(), member.GetNumElementstoformGrid());
        // refused: nothing written, the dialog stays open
        child<QLineEdit>(d, "SpanXAxisEdit")->setText(QStringLiteral("100001"));
        // 100001 is one above the largest span allowed, and the empty text after it is refused for
        // a reason of its own.
        child<QPushButton>(d, "OkBtn")->click();
        EXPECT_TRUE(d->isVisible());
        child<QLineEdit>(d, "SpanXAxisEdit")->setText(QString());
        child<QPushButton>(d, "OkBtn")->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(member.GetBM_lengthXAxis(), spans);

        // A negative first length is accepted and is stored exactly as typed.
        child<QLineEdit>(d, "SpanXAxisEdit")->setText(QStringLiteral("-450 3600 4200"));
        child<QSpinBox>(d, "SpacingEdit")->setValue(450);
        child<QDoubleSpinBox>(d, "PitchEdit")->setValue(22.5);
        child<QSpinBox>(d, "K9Edit")->setValue(3);
        child<QCheckBox>(d, "CheckBoxShowDimensionVariables")->setChecked(true);
        choose(d, 2, QStringLiteral("LS1"));
        child<QLineEdit>(d, "DescEdit2")->setText(QStringLiteral("rafter spacing"));
        // Zero counts as no value for a chosen variable, so the next OK is refused. A value of
        // 0.01 is enough to let the last one through.
        child<QDoubleSpinBox>(d, "ValueEdit2")->setValue(0.0);
        // a chosen variable without its value is refused
        child<QPushButton>(d, "OkBtn")->click();
        EXPECT_TRUE(d->isVisible());
        child<QDoubleSpinBox>(d, "ValueEdit2")->setValue(0.01);
        child<QPushButton>(d, "OkBtn")->click();
    });
    EXPECT_TRUE(ShowKelvraMemberGeometryDlg(settings, member, DialogHost{}));
    // Three refused clicks give three messages, one each, so OK stops at the first thing it finds
    // wrong.
    EXPECT_EQ(prompts.texts(),
              (QStringList{QStringLiteral("One of the spans is greater then the maximum allowable span of 100000.\n"
                                          "Reduce this spans before continuing."),
                           QStringLiteral("No span has been set.\nSet the spans before continuing."),
                           QStringLiteral("The variable LS1 has been selected but the value for this variable has not "
                                          "been set or it is an invalid integer.")}));
    EXPECT_EQ(member.GetBM_lengthXAxis(), QStringLiteral("-450 3600 4200"));
    EXPECT_EQ(member.GetSpacing(), 450);
    EXPECT_DOUBLE_EQ(member.GetPitch(), 22.5);
    EXPECT_EQ(member.GetNumElementstoformGrid(), 3);
    EXPECT_EQ(member.GetVariableArrayCode(2), ls1);
    EXPECT_EQ(member.GetVariableArrayDescription(2), QStringLiteral("rafter spacing"));
    EXPECT_DOUBLE_EQ(member.GetVariableArrayvalue(2), 0.01);
    EXPECT_TRUE(member.GetDesignInfoChanged());
}

TEST_F(GeometryDialogTest, AnInvalidRestraintOfTheMemberKeepsTheDialogOpen)
{
    // A valid span is set here so that the restraint is the only reason left for refusing.
    member.PutBM_lengthXAxis(QStringLiteral("3600"));
    // This value is in the member and is never shown in a control of this dialog, yet OK checks it
    // too.
    member.GetRestraintsXAxis().YRestAxis = QStringLiteral("SPN-5");
    ScriptedPrompts prompts;
    whenModal<TKelvraMemberGeometryDlg>([&](TKelvraMemberGeometryDlg* d) {
        child<QPushButton>(d, "OkBtn")->click();
        EXPECT_TRUE(d->isVisible());
        // The refused OK left the dialog open, so the script has to close it or the opening call
        // would not return.
        child<QPushButton>(d, "CancelBtn")->click();
    });
    EXPECT_FALSE(ShowKelvraMemberGeometryDlg(settings, member, DialogHost{}));
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral("The Y-axis restraint is invalid or returns a zero or negative result.")});
}

TEST_F(GeometryDialogTest, CancelLeavesTheMemberAsItWas)
{
    ASSERT_TRUE(loaded);
    // A copy and not a reference, since a reference would change along with the member and the
    // comparison would prove nothing.
    const TBeamDetails before = member.GetBeamDataRecord();
    whenModal<TKelvraMemberGeometryDlg>([&](TKelvraMemberGeometryDlg* d) {
        child<QLineEdit>(d, "SpanXAxisEdit")->setText(QStringLiteral("5000"));
        child<QPushButton>(d, "CancelBtn")->click();
    });
    EXPECT_FALSE(ShowKelvraMemberGeometryDlg(settings, member, DialogHost{}));
    EXPECT_TRUE(member.GetBeamDataRecord() == before);
    EXPECT_FALSE(member.GetDesignInfoChanged());
}

TEST_F(GeometryDialogTest, AVariableChosenTwiceIsRefusedAndClearEmptiesTheRow)
{
    // Row 1 holds LW0 and the other three are set to Zspare11, the code of an empty row, which
    // overwrites whatever the file had there.
    member.PutVariableArrayCode(1, lw0);
    member.PutVariableArrayvalue(1, 2.4);
    member.PutVariableArrayDescription(1, QStringLiteral("roof width"));
    for (int slot = 2; slot <= 4; ++slot)
        member.PutVariableArrayCode(slot, Zspare11);
    ScriptedPrompts prompts;
    whenModal<TKelvraMemberGeometryDlg>([&](TKelvraMemberGeometryDlg* d) {
        EXPECT_TRUE(child<QCheckBox>(d, "CheckBoxShowDimensionVariables")->isChecked());
        EXPECT_TRUE(child<QGroupBox>(d, "PanelDimensionVariables")->isVisible());
        EXPECT_EQ(child<QComboBox>(d, "VarList1")->currentText(), QStringLiteral("LW0"));
        EXPECT_EQ(child<QComboBox>(d, "VarList1")->count(), 19);
        EXPECT_EQ(child<QLineEdit>(d, "DescEdit1")->text(), QStringLiteral("roof width"));
        EXPECT_FALSE(child<QLineEdit>(d, "DescEdit3")->isEnabled());
        // LW0 is already used by row 1, so the list of row 3 goes back to empty after the message,
        // while its description stays enabled.
        choose(d, 3, QStringLiteral("LW0"));
        EXPECT_EQ(child<QComboBox>(d, "VarList3")->currentText(), QString());
        EXPECT_TRUE(child<QLineEdit>(d, "DescEdit3")->isEnabled());
        // Clear empties the row and disables its value. OK then passes without one, and the slot
        // is stored as Zspare11 with 0.0.
        choose(d, 1, QStringLiteral("Clear"));
        EXPECT_EQ(child<QComboBox>(d, "VarList1")->currentText(), QString());
        EXPECT_EQ(child<QLineEdit>(d, "DescEdit1")->text(), QString());
        EXPECT_FALSE(child<QDoubleSpinBox>(d, "ValueEdit1")->isEnabled());
        child<QPushButton>(d, "OkBtn")->click();
    });
    EXPECT_TRUE(ShowKelvraMemberGeometryDlg(settings, member, DialogHost{}));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Variable LW0 is already in use.\nSelect another variable")});
    EXPECT_EQ(member.GetVariableArrayCode(1), Zspare11);
    EXPECT_EQ(member.GetVariableArrayvalue(1), 0.0);
}

TEST_F(GeometryDialogTest, ChangedSpansWarnOfBottomRestraintsAndTheRestraintDialogSeesThem)
{
    member.PutBM_lengthXAxis(QStringLiteral("3600"));
    TRestraintData& r = member.GetRestraintsXAxis();
    // With these two settings a change of the spans brings up the warning about the bottom
    // restraints.
    r.SetRestraintatdescretelocations = true;
    r.BottomResLocatetAtTopResOnly = true;
    RestraintProbe probe;
    const SiblingInstalled installed(&probe);
    ScriptedPrompts prompts;
    whenModal<TKelvraMemberGeometryDlg>([&](TKelvraMemberGeometryDlg* d) {
        leaveSpans(d); // unchanged: no warning
        // Setting the text alone sends no focus event. The button has to take the new spans from
        // the editor itself for the probe to see 4800.
        child<QLineEdit>(d, "SpanXAxisEdit")->setText(QStringLiteral("4800"));
        child<QPushButton>(d, "RestraintBtn")->click();
        leaveSpans(d); // the warning is given once for the change
        child<QPushButton>(d, "CancelBtn")->click();
    });
    EXPECT_FALSE(ShowKelvraMemberGeometryDlg(settings, member, DialogHost{}));
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral("Changing the span will change the locations set for the bottom restraint.\n"
                                         "Check that the restraint data is correct for the new span.")});
    EXPECT_EQ(probe.calls, 1);
    EXPECT_EQ(probe.text, QString());
    EXPECT_EQ(probe.spansSeen, QStringLiteral("4800"));
    // the member's own spans are back; what the restraint dialog set stays
    EXPECT_EQ(member.GetBM_lengthXAxis(), QStringLiteral("3600"));
    // The restraint dialog works on the member directly, so Cancel in the geometry dialog undoes
    // the spans but not this.
    EXPECT_EQ(member.GetRestraintsXAxis().Top, QStringLiteral("SPN/3"));
}

TEST_F(GeometryDialogTest, TheRestraintsButtonOpensTheRestraintDialog)
{
    ScriptedPrompts prompts;
    bool opened = false;
    whenModal<TKelvraMemberGeometryDlg>([&](TKelvraMemberGeometryDlg* d) {
        // Queued inside the outer script and before the click, because the click itself waits
        // until the inner dialog has closed. No probe is installed in this test.
        whenModal<QDialog>([&](QDialog* r) {
            // Stays false when the inner script never runs, so the check at the end covers a
            // dialog that did not open as well as one with another title.
            opened = r->windowTitle() == QStringLiteral("Restraints");
            child<QPushButton>(r, "CancelBtn")->click();
        });
        child<QPushButton>(d, "RestraintBtn")->click();
        child<QPushButton>(d, "CancelBtn")->click();
    });
    EXPECT_FALSE(ShowKelvraMemberGeometryDlg(settings, member, DialogHost{}));
    EXPECT_TRUE(opened);
    // The messages are joined into the failure text, so an unexpected one can be read in the
    // test's output.
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
}
