/*
 * Keeps one note name as current and moves memo text between the dialog and the note library,
 * saving the note being left before another is selected. The current name decides where
 * saveCurrent writes, so it may change only after the save.
 */
#include "takeoff/dialogs/ShortCutNoteRules.h"

#include "model/settings/TakeoffShortCutNoteUnit.h"

namespace {

// Only spaces are ignored; a tab counts as text.
bool blank(const QString& text)
{
    return QString(text).remove(u' ').isEmpty();
}

} // namespace

ShortCutNoteRules::ShortCutNoteRules(QString NotesFolder, QString CopyFolder, QString ThirdFolder)
    : m_notes(std::move(NotesFolder))
    , m_copy(std::move(CopyFolder))
    , m_third(std::move(ThirdFolder))
{
}

QStringList ShortCutNoteRules::names() const
{
    QStringList list;
    TakeoffShortCutNoteUnit::GetAllShortCutNoteNames(m_notes, list);
    return list;
}

bool ShortCutNoteRules::saveCurrent(const QStringList& MemoLines)
{
    if (blank(m_current))
        return false;
    const QString text = MemoLines.join(QString());
    if (blank(text))
        return false;
    TakeoffShortCutNoteUnit::WriteShortCutNote(m_notes, m_copy, m_third, text, m_current);
    return true;
}

QString ShortCutNoteRules::select(const QStringList& MemoLines, const QString& Name, bool& Enabled)
{
    // Saved while m_current still names the old note; later it would overwrite the new one.
    saveCurrent(MemoLines);
    m_current = Name.toUpper();
    Enabled = !blank(m_current);
    if (!Enabled)
        return {};
    return TakeoffShortCutNoteUnit::GetShortCutNote(m_notes, m_current);
}

void ShortCutNoteRules::deleteCurrent()
{
    if (blank(m_current))
        return;
    // Forgetting the name afterwards stops the next select from writing the deleted note back.
    TakeoffShortCutNoteUnit::DeleteShortCutNote(m_notes, m_copy, m_third, m_current);
    m_current.clear();
}

bool ShortCutNoteRules::result(const QString& Name) const
{
    if (blank(Name))
        return false;
    // Looks at the stored note, so unsaved memo text does not count.
    return !blank(TakeoffShortCutNoteUnit::GetShortCutNote(m_notes, Name.toUpper()));
}
