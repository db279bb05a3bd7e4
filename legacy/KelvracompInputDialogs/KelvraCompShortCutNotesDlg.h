#pragma once

#include "legacy/common/LegacyDialogs.h"

#include <QDialog>

class QComboBox;
class QPlainTextEdit;

namespace KelvracompInputDialogs {

// "Select Short Cut Note": one note of the notes file picked by its name,
// its text shown read-only.
class TShortCutNoteDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TShortCutNoteDlg(const QString& Folder, QWidget* parent = nullptr);

    QComboBox* NoteNameSelect = nullptr;
    QPlainTextEdit* NotesEdit = nullptr;
    void NoteNameSelectClick();

private:
    QString m_folder;
};

// True on OK with Note the selected note's name.
bool ShowShortCutNoteDlg(const LegacyDialogs::DialogHost& Host, const QString& Folder, QString& Note);

} // namespace KelvracompInputDialogs
