#pragma once

#include <QString>

#include <functional>

// The calculator's message boxes, titled with the application title. Tests
// put a handler in place of the box to see what would have been shown.
namespace SnowMessageBox {

using Handler = std::function<void(const QString& Title, const QString& Text)>;

void ShowError(const QString& Text);

// Installs Replacement (empty: the real message box); gives back the one
// in force before.
Handler SetHandler(Handler Replacement);

} // namespace SnowMessageBox
