#pragma once

#include "legacy/common/LegacyDialogs.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QComboBox;
class QPlainTextEdit;
class TKelvraSystemData;

namespace KelvracompInputDialogs {

// The rules of "Set Short Cut Notes" over the notes file of one folder:
// the sorted names, the note shown (its name is the current name) and
// the editor's text, written back under the current name.
class ShortCutNotesEditor
{
public:
    // Asks for a name (caption, prompt, name in/out); false on Cancel.
    using AskName = std::function<bool(const QString& Caption, const QString& Prompt, QString& Name)>;

    ShortCutNotesEditor(const QString& Folder, const LegacyDialogs::DialogHost& Host, AskName Ask);

    void FormShow();
    // Shows the named note and makes it the current one.
    void NoteNameSelectClick(const QString& Name);
    // Leaving the editor: its lines, joined, are stored under the current
    // name (none while there is no current name).
    void NotesEditExit(const QString& EditorText);
    void AddBtnClick();
    void btnRenameClick(const QString& EditorText);
    void DeleteBtnClick();

    const QStringList& names() const { return m_names; }
    const QString& currentName() const { return m_current; }
    const QString& text() const { return m_text; }

    static QString joinedLines(const QString& EditorText);

private:
    // Asks until a name not in the list is given; false on Cancel.
    bool askNewName(const QString& Caption, const QString& Prompt, QString& Name);
    void sortNames();

    QString m_folder;
    LegacyDialogs::DialogHost m_host;
    AskName m_ask;
    QStringList m_names;
    QString m_current;
    QString m_text;
};

// "Set Short Cut Notes".
class TKelvraCompSetShortCutNotesDlg : public QDialog
{
    Q_OBJECT

public:
    TKelvraCompSetShortCutNotesDlg(TKelvraSystemData& SystemData, const QString& Folder,
                                   const LegacyDialogs::DialogHost& Host, QWidget* parent = nullptr);

    QComboBox* NoteNameSelect = nullptr;
    QPlainTextEdit* NotesEdit = nullptr;
    ShortCutNotesEditor Editor;

    void NotesEditExit();
    void SpellCheck();
    void OkBtnClick();
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void showEditor();

    TKelvraSystemData& m_system;
    bool m_filling = false;
};

// True when closed with "Close".
bool ShowKelvraCompSetShortCutNotesDlg(const LegacyDialogs::DialogHost& Host, TKelvraSystemData& SystemData,
                                       const QString& Folder);

} // namespace KelvracompInputDialogs
