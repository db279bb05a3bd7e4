#pragma once

#include <QSize>

class QWidget;

// Keeps a form no smaller than Floor, nor than its layout needs to show
// every caption whole (as its widgets change, appear and hide). A form
// given a fixed smallest size of its own would otherwise let its layout
// squeeze labels and buttons below their text, and a form restored to a
// saved size would open cut.
void KeepCaptionsWhole(QWidget* Form, QSize Floor);
