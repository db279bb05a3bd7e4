#pragma once

#include "legacy/KelvraCompOutPutDialogs/ScheduleNotesRules.h"
#include "legacy/common/LegacyDialogs.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TKelvraSystemData;
class TVeskCommonDataModuleUnit;

namespace KelvraCompOutPutDialogs {

// "Schedule notes": the schedule description and notes of a mark and of
// its numbered sub-marks, spell checked through the program's checker.
class TKelvraCompEditScheduleNotes : public QDialog
{
    Q_OBJECT

public:
    TKelvraCompEditScheduleNotes(const QString& Mark, TKelvraSystemData& Settings, const QString& DataBaseSystemPath,
                                 const LegacyDialogs::DialogHost& Host, QWidget* parent = nullptr);

    ScheduleNotesRules& Rules() { return m_rules; }

    QComboBox* MarkListBox = nullptr;
    QLineEdit* DescriptionEdit = nullptr;
    QLabel* NotesLabel = nullptr;
    QPlainTextEdit* NotesEdit = nullptr;
    QPushButton* InsertNoteBtn = nullptr;
    QPushButton* btnSpellCheck = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // The description, then the notes, in one checking sequence; false
    // when the user cancelled. WithEndMessage: the end is reported.
    bool SpellCheck(bool WithEndMessage);
    // The spell checker (the program's when not set).
    void SetSpelling(TVeskCommonDataModuleUnit* Spelling) { m_spelling = Spelling; }
    // The short-cut notes chooser; true on OK with the note.
    void SetAskShortCutNote(std::function<bool(QString& Note)> Ask) { m_askNote = std::move(Ask); }

    void accept() override;

private:
    void toRules();
    void fromRules();
    TVeskCommonDataModuleUnit& spelling();

    ScheduleNotesRules m_rules;
    TVeskCommonDataModuleUnit* m_spelling = nullptr;
    std::function<bool(QString& Note)> m_askNote;
    bool m_filling = false;
};

// True when closed with OK.
bool ShowKelvraCompEditScheduleNotes(const LegacyDialogs::DialogHost& Host, const QString& Mark,
                                     TKelvraSystemData& Settings, const QString& DataBaseSystemPath);

} // namespace KelvraCompOutPutDialogs
