/*
 * Tests how a legacy form runs under a host application, and the replaceable service behind the
 * sibling dialogs. For the hosted form a modal script is set first; it notes on the form what the
 * message helpers see and then closes it, and the accept callback and the lines after the call
 * check the notes. The sibling test calls the default answers directly, then puts a service of its
 * own in place for one call. The current application and the installed service are shared state,
 * so each test clears or puts back what it set.
 */
#include "legacy/common/LegacyDialogs.h"
#include "legacy/KelvracompInputDialogs/KelvracompSiblingDialogs.h"

#include "core/controls/newkelvrawerr.h"
#include "core/guitests/GuiTestApp.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/ModalScript.h"
#include "testsupport/ScriptedPrompts.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <gtest/gtest.h>

#include <stdexcept>

using LegacyDialogs::DialogHost;
using LegacyDialogs::ShowHostedDialog;

namespace {

// A form that tells what the message helpers see while it is open.
class ProbeForm : public QDialog {
public:
    explicit ProbeForm(QWidget* parent) : QDialog(parent) { resize(200, 100); }
    // Both fields are filled by the modal script while the form is open and read in the accept
    // callback, because the form no longer exists once ShowHostedDialog has returned.
    TKelvraApplication* seen = nullptr;
    QPoint shownAt;
};

// Ownership passes out through the unique_ptr. The QPointer turns null by itself when the form is
// deleted, so the test can see the freeing without holding the form.
std::unique_ptr<ProbeForm> makeProbe(QWidget* parent, QPointer<ProbeForm>& made)
{
    auto form = std::make_unique<ProbeForm>(parent);
    made = form.get();
    return form;
}

} // namespace

TEST(LegacyDialogs, TheFormIsPlacedOverTheHostRunAndFreedAndTheHostRestored)
{
    ensureGuiApp();
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    TKelvraApplication host;
    host.hasMainForm = true;
    host.mainForm = QRect(work.left() + 100, work.top() + 100, 600, 400);
    TKelvraApplication own;
    // Something other than the host or null is current beforehand, so a true restore can be told
    // from a host left in place.
    newkelvrawerr::currentApplication() = &own;

    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        QPointer<ProbeForm> made;
        bool acceptedRan = false;
        // The script must be set before the call below, which returns only after the form is
        // closed.
        whenModal<QDialog>([&](QDialog* dialog) {
            auto* form = dynamic_cast<ProbeForm*>(dialog);
            ASSERT_NE(form, nullptr);
            form->seen = newkelvrawerr::currentApplication();
            form->shownAt = form->frameGeometry().center();
            accept ? form->accept() : form->reject();
        });
        const bool ok = ShowHostedDialog<ProbeForm>(
            DialogHost{nullptr, &host, nullptr}, QStringLiteral("Probe"),
            [&](QWidget* parent) { return makeProbe(parent, made); },
            [&](ProbeForm& form) {
                // Runs for the accepted form only; in the rejected round the flag stays false.
                acceptedRan = true;
                EXPECT_EQ(form.windowTitle(), "Probe");
                EXPECT_EQ(form.seen, &host);
                // centred over the host's main window
                EXPECT_LE((form.shownAt - host.mainForm.center()).manhattanLength(), 12); // within the frame
            });
        EXPECT_EQ(ok, accept);
        EXPECT_EQ(acceptedRan, accept);
        EXPECT_TRUE(made.isNull()) << "the form is freed";
        EXPECT_EQ(newkelvrawerr::currentApplication(), &own);
    }

    // an exception inside passes on after the form is freed and the host restored
    QPointer<ProbeForm> made;
    whenModal<QDialog>([](QDialog* form) { form->accept(); });
    EXPECT_THROW(ShowHostedDialog<ProbeForm>(
                     DialogHost{nullptr, &host, nullptr}, QStringLiteral("Probe"),
                     [&](QWidget* parent) { return makeProbe(parent, made); },
                     [](ProbeForm&) { throw std::runtime_error("inside"); }),
                 std::runtime_error);
    EXPECT_TRUE(made.isNull());
    EXPECT_EQ(newkelvrawerr::currentApplication(), &own);
    // own is a local of this test, so the shared pointer must not outlive it.
    newkelvrawerr::currentApplication() = nullptr;
}

TEST(KelvracompSiblingDialogs, DefaultsSayTheDialogIsMissingAndAnswerAsCancelled)
{
    using namespace KelvracompInputDialogs;
    ScriptedPrompts prompts;
    // the defaults themselves: the library's own forms may be bound to the
    // service already (another test of this program binds them)
    SiblingDialogs defaults;
    // Kept to compare addresses at the end, whichever service is in place at this point.
    SiblingDialogs& service = SiblingDialogServices::current();
    QString drawing = QStringLiteral("kept");
    EXPECT_FALSE(defaults.ShowDXFClass(DialogHost{}, drawing));
    // The answer is false and the caller's text is left as it was, as after a cancel.
    EXPECT_EQ(drawing, "kept");
    TKelvracompData member;
    EXPECT_FALSE(defaults.ShowUserDefinedSteelFactorsDlg(DialogHost{}, member));
    EXPECT_EQ(prompts.texts(), (QStringList{"ShowDXFClass is not available yet.",
                                            "ShowUserDefinedSteelFactorsDlg is not available yet."}));

    // a service put in its place answers, and the default comes back
    struct Notes final : SiblingDialogs {
        bool ShowShortCutNoteDlg(const DialogHost&, const QString&, QString& Note) override
        {
            Note = QStringLiteral("chosen");
            return true;
        }
    } notes;
    // install hands back the service it replaces. It has to be put back before notes, a local
    // object, goes out of scope.
    SiblingDialogs* previous = SiblingDialogServices::install(&notes);
    QString note;
    EXPECT_TRUE(SiblingDialogServices::current().ShowShortCutNoteDlg(DialogHost{}, QString(), note));
    EXPECT_EQ(note, "chosen");
    SiblingDialogServices::install(previous);
    EXPECT_EQ(&SiblingDialogServices::current(), &service);
}
