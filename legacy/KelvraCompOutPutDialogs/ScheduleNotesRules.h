#pragma once

#include "model/member/KELVRAcompconstants.h"
#include "legacy/common/LegacyDialogHost.h"

#include <QString>
#include <QStringList>

class TKelvraSystemData;

namespace KelvraCompOutPutDialogs {

// The schedule notes editor's rules without a window: the mark and its
// numbered sub-marks (or one ancillary mark), and the description and
// notes of the mark shown, saved when another is chosen and on OK.
class ScheduleNotesRules
{
public:
    static constexpr int MaxMarkLength = 15;
    static constexpr int MaxDescriptionLength = 100;

    ScheduleNotesRules(const QString& Mark, TKelvraSystemData& Settings, const QString& DataBaseSystemPath,
                       const LegacyDialogs::DialogHost& Host);

    // Reads the mark (ancillary or not), lists its sub-marks and shows the
    // mark without saving.
    void FormShow();
    bool IsAncillary() const { return m_ancillary; }
    const QStringList& Marks() const { return m_marks; }
    QString CurrentMark() const { return m_current; }

    // The editors' texts (the form keeps them in step).
    QString Description;
    QStringList NotesLines;

    // Saves the mark shown, then shows Mark.
    void Select(const QString& Mark);
    // The mark shown written back; false when it did not reach the file.
    bool Save();
    // "~" + note + "~" as a line of its own.
    void InsertShortCutNote(const QString& Note);
    bool SpellCheckOnOk() const;

private:
    void show(const QString& Mark);

    QString m_mark;
    TKelvraSystemData& m_settings;
    QString m_dataBasePath;
    LegacyDialogs::DialogHost m_host;
    QString m_path;
    QString m_job;
    bool m_ancillary = false;
    QString m_memberSize;
    QString m_drawingFile;
    int m_heading = 0;
    QStringList m_marks;
    QString m_current;
    TBeamDetails m_record;
    bool m_loading = true;
};

} // namespace KelvraCompOutPutDialogs
