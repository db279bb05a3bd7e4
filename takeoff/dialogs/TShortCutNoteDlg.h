#pragma once

#include "takeoff/dialogs/ShortCutNoteRules.h"

#include <QDialog>

class QComboBox;
class QEvent;
class QPlainTextEdit;
class QPushButton;
class TLumoraSystemData;
struct TakeoffDialogContext;

// "Short Cut Notes": the library of named notes that element dialogs
// insert into their notes as "~name~".
class TShortCutNoteDlg : public QDialog {
    Q_OBJECT

public:
    TShortCutNoteDlg(QWidget* Parent, const TLumoraSystemData& Settings, const QString& NotesFolder,
                     const QString& CopyFolder, const QString& ThirdFolder);
    ~TShortCutNoteDlg() override;

    QComboBox* NoteNameSelect = nullptr;
    QPlainTextEdit* NoteEdit = nullptr;
    QPushButton* DeleteBtn = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* btnSpellCheck = nullptr;
    const ShortCutNoteRules& rules() const { return m_rules; }

    void FormShow();
    void SelectNote();
    void DeleteBtnClick();
    void OKBtnClick();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QStringList memoLines() const;

    const TLumoraSystemData& m_settings;
    ShortCutNoteRules m_rules;
};

bool ShowShortCutNoteDlg(QWidget* Parent, const TLumoraSystemData& Settings, const QString& NotesFolder,
                         const QString& CopyFolder, const QString& ThirdFolder, QString& NoteName);

// The notes of a member dialog (Dialog), for its event filter: a double
// click in Notes inserts a short-cut note chosen in the library as
// "~name~", and leaving Notes checks its spelling (see
// CheckNotesSpelling). True when the event is taken.
bool NotesEvent(QWidget* Dialog, QPlainTextEdit* Notes, QObject* Watched, QEvent* Event,
                const TakeoffDialogContext& Context);
// Checks the spelling of Notes where the settings ask for it.
void CheckNotesSpelling(QPlainTextEdit* Notes, const TakeoffDialogContext& Context);
