#pragma once

namespace KelvracompInputDialogs {

// Binds the K1 value picker and the alternative deflection profile picker
// into the sibling-dialogs service, in front of the service that was
// current (every other dialog still goes there). Done once; later calls do
// nothing.
void bindTimberSiblingDialogs();

} // namespace KelvracompInputDialogs
