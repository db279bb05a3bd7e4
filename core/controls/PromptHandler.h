#pragma once

#include <QRect>
#include <QString>

// Every message box and question of the suite ends here. The programs
// install a handler that shows Qt message boxes; tests install one that
// records each message and answers from a script.

// Kinds of message box, buttons and the answers a box gives back, with
// the numbering the suite's callers compare against.
enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn {
    mbYes = 0x1,
    mbNo = 0x2,
    mbOK = 0x4,
    mbCancel = 0x8,
    mbAbort = 0x10,
    mbRetry = 0x20,
    mbIgnore = 0x40,
    mbAll = 0x80,
    mbNoToAll = 0x100,
    mbYesToAll = 0x200,
    mbHelp = 0x400,
    mbClose = 0x800,
};
using TMsgDlgButtons = int; // a set of TMsgDlgBtn flags

enum TModalResult {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10,
    mrClose = 11,
};

// The standard icons of a plain system message box.
enum class PromptIcon { None, Information, Warning, Error, Question };

struct PromptRequest {
    TMsgDlgType type = mtInformation;
    QString caption;          // empty: the program's title
    QString text;
    TMsgDlgButtons buttons = mbOK;
    int helpContext = 0;
    PromptIcon icon = PromptIcon::None;
    // Where the box goes. An empty rectangle leaves it to the handler
    // (centred on the screen); otherwise the box is centred on it, as the
    // placement rules put a dialog over the host's main window.
    QRect placeOver;
};

class PromptHandler {
public:
    virtual ~PromptHandler() = default;
    // Shows the box modally and gives the button pressed.
    virtual TModalResult prompt(const PromptRequest& request) = 0;
};

// The answer a box gives when nobody can be asked: the first of its
// buttons in the order OK, Yes, Ignore, Retry, Abort, No, Cancel.
TModalResult defaultAnswer(TMsgDlgButtons buttons);

// The answer nobody's answer may be: the safest button of the box. No, then
// No to All, Cancel, Abort, Close, and OK only for a box that offers none
// of these (a plain notice); never Yes, Yes to All, All, Retry or Ignore.
// mrNone when the box offers only such buttons.
TModalResult safestAnswer(TMsgDlgButtons buttons);

// The handler in force. Without one installed, messages are written to the
// standard error stream and answered with safestAnswer(): a question that
// nobody sees is never taken as "Yes".
PromptHandler* promptHandler();

// Installs `handler` (not owned) and gives back the previous one; nullptr
// goes back to the fallback.
PromptHandler* setPromptHandler(PromptHandler* handler);

// What the fallback does with a request: writes it to the standard error
// stream and gives safestAnswer().
TModalResult answerUnseen(const PromptRequest& request);

// Shows `request` through the handler in force.
TModalResult showPrompt(const PromptRequest& request);
