#pragma once

#include <QString>

class QWidget;

// The file and folder pickers of the job, client and system dialogs. The
// programs use the platform's dialogs; tests install one that answers from
// a script. An empty answer is a cancelled picker.
class DialogFilePicker {
public:
    virtual ~DialogFilePicker() = default;
    // A file to open, starting in Folder with File filled in; Filter as
    // "*.XLS".
    virtual QString OpenFile(QWidget* Parent, const QString& Caption, const QString& Folder, const QString& File,
                             const QString& Filter);
    // A folder, starting at Start.
    virtual QString Folder(QWidget* Parent, const QString& Caption, const QString& Start);
};

// The picker in force; installing (not owned, nullptr for the platform's)
// gives back the previous one.
DialogFilePicker& dialogFilePicker();
DialogFilePicker* setDialogFilePicker(DialogFilePicker* Picker);
