#include "legacy/common/LegacyExports.h"

#include "core/controls/PromptHandler.h"
#include "core/files/SuitePaths.h"
#include "core/text/WinAnsi.h"

#include <QByteArray>

#include <cstdlib>
#include <cstring>

namespace {

// Hands the library's messages to the host program's callback.
class CallbackPromptHandler final : public PromptHandler {
public:
    TModalResult prompt(const PromptRequest& request) override
    {
        // Without a host callback (none set, or set and cleared) nobody
        // sees the question: it gets its safest answer, never "Yes".
        if (!m_callback)
            return m_fallback ? m_fallback->prompt(request) : answerUnseen(request);
        const QByteArray caption = WinAnsi::fromUnicode(request.caption);
        const QByteArray text = WinAnsi::fromUnicode(request.text);
        KelvraPromptRequest r{};
        r.DlgType = request.type;
        r.Caption = caption.constData();
        r.Text = text.constData();
        r.Buttons = request.buttons;
        r.HelpContext = request.helpContext;
        r.Icon = static_cast<int>(request.icon);
        if (!request.placeOver.isEmpty()) {
            r.PlaceLeft = request.placeOver.left();
            r.PlaceTop = request.placeOver.top();
            r.PlaceWidth = request.placeOver.width();
            r.PlaceHeight = request.placeOver.height();
        }
        const int answer = m_callback(&r, m_context);
        return answer >= mrNone && answer <= mrClose ? static_cast<TModalResult>(answer) : mrCancel;
    }

    void install(KelvraPromptCallback callback, void* context)
    {
        if (!m_installed) {
            m_fallback = setPromptHandler(this);
            m_installed = true;
        }
        m_callback = callback;
        m_context = context;
    }

private:
    KelvraPromptCallback m_callback = nullptr;
    void* m_context = nullptr;
    PromptHandler* m_fallback = nullptr;
    bool m_installed = false;
};

CallbackPromptHandler& callbackHandler()
{
    static CallbackPromptHandler handler;
    return handler;
}

} // namespace

namespace LegacyExports {

QString in(const char* text)
{
    return WinAnsi::toUnicode(text);
}

QString folderOf(const char* folder)
{
    return SuitePaths::fromStored(in(folder));
}

char* out(const QString& text)
{
    const QByteArray bytes = WinAnsi::fromUnicode(text);
    char* result = static_cast<char*>(std::malloc(static_cast<size_t>(bytes.size()) + 1));
    if (result) {
        std::memcpy(result, bytes.constData(), static_cast<size_t>(bytes.size()));
        result[bytes.size()] = '\0';
    }
    return result;
}

HostObjects::HostObjects(const KelvraHostApplication* host, const KelvraHostScreen* hostScreen)
{
    if (host) {
        application.hasMainForm = host->HasMainForm;
        application.mainForm = QRect(host->MainLeft, host->MainTop, host->MainWidth, host->MainHeight);
        application.title = WinAnsi::toUnicode(host->Title);
        app = &application;
    }
    if (hostScreen)
        scr = &screen;
}

void installPromptCallback(KelvraPromptCallback callback, void* context)
{
    callbackHandler().install(callback, context);
}

} // namespace LegacyExports
