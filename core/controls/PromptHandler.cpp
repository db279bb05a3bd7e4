#include "core/controls/PromptHandler.h"

#include <cstdio>

namespace {

class FallbackPromptHandler final : public PromptHandler {
public:
    TModalResult prompt(const PromptRequest& request) override { return answerUnseen(request); }
};

FallbackPromptHandler& fallback()
{
    static FallbackPromptHandler handler;
    return handler;
}

PromptHandler*& installed()
{
    static PromptHandler* handler = nullptr;
    return handler;
}

} // namespace

TModalResult defaultAnswer(TMsgDlgButtons buttons)
{
    struct Pair { TMsgDlgBtn button; TModalResult result; };
    static const Pair order[] = {
        {mbOK, mrOk}, {mbYes, mrYes}, {mbIgnore, mrIgnore}, {mbRetry, mrRetry},
        {mbAbort, mrAbort}, {mbNo, mrNo}, {mbCancel, mrCancel}, {mbClose, mrClose},
        {mbAll, mrAll}, {mbYesToAll, mrYesToAll}, {mbNoToAll, mrNoToAll},
    };
    for (const Pair& p : order) {
        if (buttons & p.button)
            return p.result;
    }
    return mrNone;
}

TModalResult safestAnswer(TMsgDlgButtons buttons)
{
    struct Pair { TMsgDlgBtn button; TModalResult result; };
    static const Pair order[] = {
        {mbNo, mrNo}, {mbNoToAll, mrNoToAll}, {mbCancel, mrCancel}, {mbAbort, mrAbort}, {mbClose, mrClose},
        {mbOK, mrOk},
    };
    for (const Pair& p : order) {
        if (buttons & p.button)
            return p.result;
    }
    return mrNone;
}

TModalResult answerUnseen(const PromptRequest& request)
{
    const QByteArray caption = request.caption.toLocal8Bit();
    const QByteArray text = request.text.toLocal8Bit();
    std::fprintf(stderr, "%s%s%s\n", caption.constData(), caption.isEmpty() ? "" : ": ", text.constData());
    return safestAnswer(request.buttons);
}

PromptHandler* promptHandler()
{
    return installed() ? installed() : &fallback();
}

PromptHandler* setPromptHandler(PromptHandler* handler)
{
    PromptHandler* previous = installed();
    installed() = handler;
    return previous;
}

TModalResult showPrompt(const PromptRequest& request)
{
    return promptHandler()->prompt(request);
}
