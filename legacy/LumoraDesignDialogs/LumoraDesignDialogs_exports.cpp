/*
 * Lets a host open the member selection dialog through plain C calls, with texts crossing as 8-bit
 * strings and string lists. The show call turns the caller's lists, folder and cost file into Qt
 * values, builds the dialog inside ShowHostedDialog and hands the chosen timber and size back
 * through two out pointers. The caller gives those texts back through
 * LumoraDesignDialogsFreeString.
 */
#include "LumoraDesignDialogs.h"

#include "legacy/LumoraDesignDialogs/DesignSelectCalculatedMemeberDlg.h"
#include "legacy/common/LegacyDialogs.h"
#include "legacy/common/LegacyExports.h"

#include "core/files/SuitePaths.h"
#include "core/text/WinAnsi.h"

#include <QApplication>

#include <cstdlib>
#include <memory>

namespace {

using LegacyExports::guarded;
using LegacyExports::in;
using LegacyExports::out;

QStringList textsOf(const KelvraStringList* list)
{
    QStringList texts;
    // A null list counts as empty, so the loop is skipped for it.
    const int count = list ? KelvraStringListCount(list) : 0;
    for (int i = 0; i < count; ++i) {
        char* text = KelvraStringListGet(list, i);
        texts.append(WinAnsi::toUnicode(text));
        // The text was handed over by KelvraStringListGet, so it is released here once the Unicode
        // copy exists.
        KelvraFreeString(text);
    }
    return texts;
}

} // namespace

extern "C" {

void LumoraDesignDialogsFreeString(char* text)
{
    std::free(text);
}

void LumoraDesignDialogsSetPromptCallback(KelvraPromptCallback callback, void* context)
{
    LegacyExports::guardedVoid([&] { LegacyExports::installPromptCallback(callback, context); });
}

bool ShowSelectCalculatedMemberDlg(const KelvraHostApplication* hostApplication, const char* dataFolder,
                                   const char* costFile, const KelvraStringList* timbers,
                                   const KelvraStringList* sizes, int length, char** timber, char** sizeGrade)
{
    return guarded(false, [&] {
        // Widgets need a QApplication. With no application object, or one that is just a
        // QCoreApplication or QGuiApplication, the cast gives null and the call returns false
        // before a widget is made.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return false;
        const LegacyExports::HostObjects host(hostApplication, nullptr);
        const LegacyDialogs::DialogHost dialogHost{QApplication::activeWindow(), host.app, host.scr};
        const QString folder = SuitePaths::fromStored(in(dataFolder));
        const QString costs = SuitePaths::fromStored(in(costFile));
        const QStringList t = textsOf(timbers);
        const QStringList s = textsOf(sizes);
        return LegacyDialogs::ShowHostedDialog<TSelectCalculatedMemberDlg>(
            dialogHost, QStringLiteral("Select Member"),
            [&](QWidget* owner) {
                return std::make_unique<TSelectCalculatedMemberDlg>(folder, costs, t, s, length, owner);
            },
            [&](TSelectCalculatedMemberDlg& form) {
                // Either out pointer may be null if the caller does not want that text.
                if (timber)
                    *timber = out(form.SelectedTimber());
                if (sizeGrade)
                    *sizeGrade = out(form.SelectedSize());
            });
    });
}

} // extern "C"
