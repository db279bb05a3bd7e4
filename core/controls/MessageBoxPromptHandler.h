#pragma once

#include "core/controls/PromptHandler.h"

class QMessageBox;

// The programs' prompt handler: a modal QMessageBox for every request,
// placed over the main window the request names (placement mode 6) or
// centred on the screen.
class MessageBoxPromptHandler final : public PromptHandler {
public:
    TModalResult prompt(const PromptRequest& request) override;
};

// Builds the box for `request` without showing it: caption, text, icon and
// buttons (the default button is the one defaultAnswer() gives).
void buildMessageBox(QMessageBox& box, const PromptRequest& request);

// Every program calls this once at start, right after creating its
// QApplication: from then on every message of the suite is a Qt message
// box the user answers. Until then (and in a program that forgets it)
// questions go to the standard error stream and get their safest answer.
void installMessageBoxPromptHandler();
