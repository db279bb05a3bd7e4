#pragma once

class QWidget;

// Opens a form maximised. The form's own size is the screen's free area
// less the window's frame, so a form that the window system does not
// maximise still fills the screen and lies within it rather than opening
// at the least size of its layout.
void OpenMaximised(QWidget* Form);
