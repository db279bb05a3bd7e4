#pragma once

#include "model/takeoff/TakeoffUtilities.h"

class QCheckBox;
class QComboBox;
class QWidget;

// Ties the plain timber selection states of the rules to the widgets of a
// dialog: show copies a state into its widget, take copies what the user
// chose back.
namespace TimberSelectionBinder {

using TakeoffUtilities::TimberSelection;

// Items, the text shown (an unlisted text is shown as typed only in an
// editable box, else nothing is selected), visibility and enabling.
void show(const TimberSelection& State, QComboBox* Box);
void take(const QComboBox* Box, TimberSelection& State);
void show(const TimberSelection& State, QCheckBox* Box);
void take(const QCheckBox* Box, TimberSelection& State);
// Visibility and enabling only (panels).
void show(const TimberSelection& State, QWidget* Widget);

} // namespace TimberSelectionBinder
