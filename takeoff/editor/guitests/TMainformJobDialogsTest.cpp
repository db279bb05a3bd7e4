/*
 * One test creates a job, changes its client details and sets a default load, all in the same main
 * window and with the program's own dialogs. The file chooser and the magnitude picker are
 * replaced by scripted objects that install themselves when constructed and put the previous one
 * back when destroyed, so they must go in reverse order. The steps build on each other: the job
 * made first is the one changed and saved later. Its header is read back from disk into a fresh
 * object after each save.
 */
#include "takeoff/editor/TMainform.h"

#include "core/controls/TKXNumEdit.h"
#include "dialogs/DesignProgramDialogs.h"
#include "dialogs/LumoraClientDataDlg.h"
#include "dialogs/TakeOffLoadsDlg.h"
#include "dialogs/TakeoffWindowJobDialogs.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"
#include "testsupport/WindowActions.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

class ScriptedSaveChooser final : public TakeoffFileChooser {
public:
    // install returns the object it replaces, which is kept for the destructor. The service is
    // given this object's address, so it must stay where it is while installed.
    explicit ScriptedSaveChooser(QString file) : m_file(std::move(file)) { m_previous = TakeoffDialogServices::install(this); }
    ~ScriptedSaveChooser() override { TakeoffDialogServices::install(m_previous); }
    QString OpenJobFile(const QString&) override { return {}; }
    QString SaveJobFile(const QString&, const QString& InitialName) override
    {
        // The suggested name is recorded for the test, while the path returned is the fixed one
        // whatever was suggested.
        names.append(InitialName);
        return m_file;
    }
    QStringList names;

private:
    QString m_file;
    TakeoffFileChooser* m_previous = nullptr;
};

// The load magnitude picker giving 2 for every variable it is asked for.
class ScriptedMagnitudes final : public DesignProgramDialogs {
public:
    ScriptedMagnitudes() { m_previous = DesignProgramDialogServices::install(this); }
    ~ScriptedMagnitudes() override { DesignProgramDialogServices::install(m_previous); }
    // Value is the caller's variable, overwritten with 2, and true reports the choice as accepted.
    // The recorded codes show which loads were asked for and how often.
    bool ShowLoadMagnitudeSelectDlg(const QString&, const QString&, double& Value, Variables Code) override
    {
        codes.append(Code);
        Value = 2;
        return true;
    }
    QList<Variables> codes;

private:
    DesignProgramDialogs* m_previous = nullptr;
};

// Answers the next modal dialog of type D from a zero-delay timer.
template <typename D>
void whenModal(std::function<void(D*)> Answer, bool* Seen)
{
    QTimer::singleShot(0, [Answer = std::move(Answer), Seen] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        *Seen = dialog != nullptr;
        if (dialog)
            Answer(dialog);
        else if (QWidget* other = QApplication::activeModalWidget())
            other->close();
    });
}

// findChild searches all levels below the dialog and gives null unless both name and type match.
// The callers use the result at once, so the names must be the object names set in the dialog.
template <typename W>
W* child(QWidget* dialog, const char* name)
{
    return dialog->findChild<W*>(QString::fromLatin1(name));
}

} // namespace

TEST(TMainformJobDialogs, NewJobClientDetailsAndDefaultLoadsThroughTheProgramsDialogs)
{
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(1);
    TakeoffWindowJobDialogs jobDialogs;
    // Job dialogs and the file chooser are installed through overloads of the same function, each
    // handing back a previous object of its own type.
    TakeoffJobDialogs* previous = TakeoffDialogServices::install(&jobDialogs);
    ScriptedPrompts prompts;
    TMainform window;
    window.show();
    window.FormPaint();
    const QString jobs = program.folder.path() + QStringLiteral("Jobs/");

    // File > New
    ScriptedMagnitudes newJobMagnitudes;
    ScriptedSaveChooser chooser(jobs + QStringLiteral("R-9.TCT"));
    bool seen = false;
    whenModal<TVeskClientDataDlg>(
        [](TVeskClientDataDlg* d) {
            child<QLineEdit>(d, "JobReferenceEdit")->setText(QStringLiteral("R-9"));
            child<QComboBox>(d, "ClientNameEdit")->setEditText(QStringLiteral("Acme"));
            // The entry is looked up by its text, so the order of the list does not matter; it is
            // read back below as VIC.
            child<QComboBox>(d, "StateSelect")->setCurrentIndex(child<QComboBox>(d, "StateSelect")->findText("Vic"));
            child<QRadioButton>(d, "Category1Select")->setChecked(true);
            // a default load of the new job
            child<QPushButton>(d, "LoadBtn1")->click();
            // OK comes last because it ends the dialog; the load has to be set by then.
            child<QPushButton>(d, "OkBtn")->click();
        },
        &seen);
    window.New1Click();
    ASSERT_TRUE(seen);
    EXPECT_EQ(chooser.names, QStringList({QStringLiteral("R-9.TCT")}));
    EXPECT_EQ(window.session().LastName(), QStringLiteral("R-9"));
    EXPECT_EQ(window.session().ClientData.GetReference(), QStringLiteral("R-9"));
    // The 2 comes from newJobMagnitudes, asked when LoadBtn1 was clicked inside the client dialog.
    EXPECT_EQ(window.session().TakeoffData.GetDefaultLoad_(rdl), 2) << "the new job keeps the loads it was given";
    {
        // A separate object is loaded, so the values checked come from the file and not from the
        // window's session.
        TLumoraClientdata header;
        bool error = false;
        ASSERT_TRUE(header.QuickLoad(jobs, QStringLiteral("R-9"), error));
        EXPECT_EQ(header.GetReference(), QStringLiteral("R-9"));
        EXPECT_EQ(header.GetClientName(), QStringLiteral("Acme"));
        EXPECT_EQ(header.GetState(false), VIC);
        EXPECT_EQ(header.GetStructureType(), 1);
    }

    // Client Details of the current job, then Save
    whenModal<TVeskClientDataDlg>(
        [](TVeskClientDataDlg* d) {
            child<QComboBox>(d, "ClientNameEdit")->setEditText(QStringLiteral("Acme 2"));
            child<QPushButton>(d, "OkBtn")->click();
        },
        &seen);
    window.ClientDetails1Click();
    ASSERT_TRUE(seen);
    window.Save1Click();
    {
        TLumoraClientdata header;
        bool error = false;
        ASSERT_TRUE(header.QuickLoad(jobs, QStringLiteral("R-9"), error));
        EXPECT_EQ(header.GetClientName(), QStringLiteral("Acme 2"));
    }

    // Loads > Set Default Loads
    ScriptedMagnitudes magnitudes;
    QAction* loads = windowAction(window, QStringLiteral("Set Default Loads"));
    ASSERT_NE(loads, nullptr);
    whenModal<TLoadsDlg>(
        [](TLoadsDlg* d) {
            // Button 8 must ask for fll exactly once, as the list compared below has that single
            // entry.
            d->LoadBtn(8)->click();
            d->accept();
        },
        &seen);
    loads->trigger();
    ASSERT_TRUE(seen);
    EXPECT_EQ(magnitudes.codes, QList<Variables>({fll}));
    EXPECT_EQ(window.session().TakeoffData.GetDefaultLoad_(fll), 2);

    // nothing says a dialog is not available yet, nor asks anything else
    EXPECT_EQ(prompts.texts(), QStringList());
    // Put back before jobDialogs goes out of scope, since the service still holds its address.
    TakeoffDialogServices::install(previous);
}
