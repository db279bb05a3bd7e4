#pragma once

namespace KelvracompInputDialogs {

// Binds the cross-section file dialog and the user-defined steel factors
// dialog into the sibling-dialogs service, in front of the service that was
// current (every other dialog still goes there). Done once; later calls do
// nothing.
void bindSteelSiblingDialogs();

} // namespace KelvracompInputDialogs
