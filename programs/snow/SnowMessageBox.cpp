/*
 * Routes an error text to an installed handler, or to a modal critical box when none is set; one
 * slot for the whole process holds the handler.
 */
#include "programs/snow/SnowMessageBox.h"

#include "programs/snow/SnowExchangeFiles.h"

#include <QMessageBox>

namespace SnowMessageBox {

namespace {

Handler& handler()
{
    static Handler installed;
    return installed;
}

} // namespace

void ShowError(const QString& Text)
{
    const QString title = QString::fromLatin1(SnowExchangeFiles::ApplicationTitle);
    if (handler()) {
        handler()(title, Text);
        return;
    }
    QMessageBox::critical(nullptr, title, Text);
}

Handler SetHandler(Handler Replacement)
{
    // Moving out leaves the slot's content unspecified, so it is refilled at once.
    Handler previous = std::move(handler());
    handler() = std::move(Replacement);
    return previous;
}

} // namespace SnowMessageBox
