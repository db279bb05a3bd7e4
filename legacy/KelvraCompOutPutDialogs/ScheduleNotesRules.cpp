/*
 * Holds the text of one mark at a time and moves it to and from the job's files through two
 * transfer classes, with m_ancillary deciding which one is used. FormShow has to run first,
 * because it makes that choice and builds the list of marks that Select accepts. Select then saves
 * the mark shown before loading the next, and m_loading blocks both Select and Save until FormShow
 * has finished.
 */
#include "legacy/KelvraCompOutPutDialogs/ScheduleNotesRules.h"

#include "core/controls/newkelvrawerr.h"
#include "model/member/KelvraCompAncillaryMemberTransfer.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <algorithm>

namespace KelvraCompOutPutDialogs {

namespace {
constexpr MaterialCodeTypeSet AnyCode = mct_Australia;
}

ScheduleNotesRules::ScheduleNotesRules(const QString& Mark, TKelvraSystemData& Settings,
                                       const QString& DataBaseSystemPath, const LegacyDialogs::DialogHost& Host) :
    m_mark(Mark.left(MaxMarkLength)),
    m_settings(Settings),
    m_dataBasePath(DataBaseSystemPath),
    m_host(Host),
    m_path(Settings.GetLastDataPath()),
    m_job(Settings.GetLastFileName())
{
}

void ScheduleNotesRules::FormShow()
{
    m_loading = true;
    QString description;
    // The size, drawing file and heading read here are kept only so that Save can hand them back
    // with the new description.
    m_ancillary = KelvraCompAncillaryMemberTransfer::LoadAncilMark(m_path, m_job, m_mark, m_memberSize, description,
                                                                  m_drawingFile, m_heading);
    m_marks = {m_mark};
    if (m_ancillary) {
        Description = description;
    } else {
        QStringList all;
        bool refused = false;
        KelvraCompMemberDataTransfer::GetAllMarks(AnyCode, m_path, m_job, {m_host.application, m_host.screen}, refused,
                                                  false, false, 0, nullptr, nullptr, nullptr, nullptr, &all,
                                                  m_dataBasePath);
        // A sub-mark is matched on the text before its first dash, case included: for B1, B1-2 is
        // taken but B12-1 is not.
        for (const QString& m : all) {
            const qsizetype dash = m.indexOf(QLatin1Char('-'));
            if (dash >= 0 && m.left(dash) == m_mark && !m_marks.contains(m))
                m_marks.append(m);
        }
        // The order is by text, not number, so B1-10 comes before B1-2. The plain mark sorts ahead
        // of its sub-marks.
        std::sort(m_marks.begin(), m_marks.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    }
    m_loading = false;
    show(m_mark);
}

void ScheduleNotesRules::show(const QString& Mark)
{
    m_current = Mark;
    if (m_ancillary)
        return;
    // Starting blank means a mark that fails to load shows empty texts, not those of the mark
    // before.
    m_record = TBeamDetails{};
    if (!KelvraCompMemberDataTransfer::LoadMemberData(AnyCode, m_path, m_job, {m_host.application, m_host.screen},
                                                      true, Mark, m_record))
        m_record = TBeamDetails{}; // not the last record read
    NotesLines = QStringList{m_record.Note};
    Description = m_record.Description;
}

void ScheduleNotesRules::Select(const QString& Mark)
{
    if (m_loading || !m_marks.contains(Mark))
        return;
    // Must come before show, which replaces m_current, the record and both texts.
    Save();
    show(Mark);
}

bool ScheduleNotesRules::Save()
{
    if (m_loading)
        return false;
    const QString description = Description.left(MaxDescriptionLength);
    if (m_ancillary)
        return KelvraCompAncillaryMemberTransfer::SaveAncilMark(m_path, m_job, m_current, m_memberSize, description,
                                                                m_drawingFile, m_heading);
    if (m_record.BM_Mark.toQString() != m_current)
        return false; // the mark was not read: nothing to write it over with
    // Joined with no separator, so the lines "a" and "~b~" are stored as "a~b~" and come back as
    // one line.
    m_record.Note = NotesLines.join(QString());
    m_record.Description = description;
    bool written = false;
    KelvraCompMemberDataTransfer::SaveMemberData(AnyCode, m_path, m_job, {m_host.application, m_host.screen}, m_record,
                                                 &written, true);
    return written;
}

void ScheduleNotesRules::InsertShortCutNote(const QString& Note)
{
    if (Note.isEmpty())
        return;
    NotesLines.append(QLatin1Char('~') + Note + QLatin1Char('~'));
}

bool ScheduleNotesRules::SpellCheckOnOk() const
{
    return m_settings.GetdoSpellCheck();
}

} // namespace KelvraCompOutPutDialogs
