/*
 * Assigns deflection profiles to timber profiles for a member, and edits the stored profiles
 * themselves. The picker functions work on a PickerRows value that LoadPicker fills, Choose alters
 * and ApplyToMember writes to the member as "timber,deflection" texts. The editor class keeps one
 * current profile whose limits, ratios and notes are saved before another is loaded.
 */
#include "legacy/KelvracompInputDialogs/DeflectionProfileRules.h"

#include "core/text/KelvraCompString.h"
#include "model/member/KelvraCompDeflectionProfiles.h"
#include "model/member/TKelvracompData.h"

namespace KelvracompInputDialogs {
namespace DeflectionProfileRules {

namespace P = KelvraCompDeflectionProfiles;
using KelvraCompString::ExtractCommaWord;
using KelvraCompString::Real_to_str;
using KelvraCompString::Str_to_Real;

QStringList ComboChoices(const QString& Path)
{
    QStringList list;
    P::GetAllDeflectionProfile(Path, list);
    list.append(ClearChoice);
    return list;
}

PickerRows LoadPicker(const QString& Path, const QStringList& Assignments)
{
    PickerRows rows;
    P::GetAllTimberProfile(Path, rows.TimberProfile);
    // Kept the same length as the timber list, because both are addressed by one row number.
    rows.DeflectionProfile = QStringList(rows.TimberProfile.size(), QString());
    rows.Choices = ComboChoices(Path);
    for (const QString& entry : Assignments) {
        const QString timber = ExtractCommaWord(entry, 1);
        // An entry "A,B" puts B beside timber A. Entries for a timber not in the list are dropped,
        // and a later entry for the same timber replaces an earlier one.
        const int row = rows.TimberProfile.indexOf(timber);
        if (row >= 0)
            rows.DeflectionProfile[row] = ExtractCommaWord(entry, 2);
    }
    return rows;
}

bool Choose(PickerRows& Rows, int Row, const QString& Choice)
{
    if (Row < 0 || Row >= Rows.DeflectionProfile.size() || !Rows.Choices.contains(Choice))
        return false;
    Rows.DeflectionProfile[Row] = Choice == ClearChoice ? QString() : Choice;
    return true;
}

void ApplyToMember(const PickerRows& Rows, TKelvracompData& Member)
{
    QStringList& list = Member.GetAllDeflectionProfiles();
    list.clear();
    // Timbers without a choice are written too, as "A," with nothing after the comma.
    for (int r = 0; r < Rows.TimberProfile.size(); ++r)
        list.append(Rows.TimberProfile[r] + QLatin1Char(',') + Rows.DeflectionProfile.value(r));
    Member.PutNonDesignInformationChanged(true);
}

DeflectionProfileEditor::DeflectionProfileEditor(const QString& Path)
    : m_path(Path)
{
}

void DeflectionProfileEditor::FormShow()
{
    // Must be empty before the click handler runs, or that handler would first save the old grid
    // under the previous name.
    m_current.clear();
    BoxText.clear();
    P::GetAllDeflectionProfile(m_path, Items);
    Items.sort(Qt::CaseInsensitive);   // the box is sorted
    if (!Items.isEmpty())
        BoxText = Items.first();
    ProfileListBoxClick();
}

void DeflectionProfileEditor::ProfileListBoxClick()
{
    // The grid still holds the outgoing profile here, so it is saved under m_current before the
    // name changes and the cells are overwritten.
    if (!m_current.isEmpty())
        SaveData();
    // An emptied box falls back to the current profile; the grid is disabled only when there is
    // none.
    if (BoxText.isEmpty())
        BoxText = m_current;
    if (BoxText.isEmpty()) {
        GridEnabled = false;
        return;
    }
    GridEnabled = true;
    m_current = BoxText;
    for (int r = 0; r < 6; ++r) {
        const double k1 = Str_to_Real(K1Texts[r]);
        Limits[r] = Real_to_str(P::GetDeflectionProfileDeflectionLimit(m_path, m_current, k1), 0, 1, 1);
        Ratios[r] = Real_to_str(P::GetDeflectionProfileDeflectionRatio(m_path, m_current, k1), 0, 0, 0);
    }
    NotesLines = QStringList{P::GetDeflectionProfileNotes(m_path, m_current)};
}

void DeflectionProfileEditor::SaveData()
{
    if (m_current.isEmpty())
        return;
    P::PutNewDeflectionProfile(m_path, m_current);
    for (int r = 0; r < 6; ++r) {
        const double k1 = Str_to_Real(K1Texts[r]);
        P::PutDeflectionProfileDeflectionLimit(m_path, m_current, k1, Str_to_Real(Limits[r]));
        P::PutDeflectionProfileDeflectionRatio(m_path, m_current, k1, Str_to_Real(Ratios[r]));
    }
    // Lines are joined without a separator, so "ab" and "cd" are stored as "abcd".
    P::PutDeflectionProfileNotes(m_path, m_current, NotesLines.join(QString()));
    if (!Items.contains(m_current)) {
        Items.append(m_current);
        Items.sort(Qt::CaseInsensitive);
    }
}

void DeflectionProfileEditor::OkBtnClick(bool DoSpellCheck, const std::function<void()>& SpellCheck)
{
    // Runs before the save, so changes it makes to the notes are stored.
    if (DoSpellCheck && SpellCheck)
        SpellCheck();
    if (!m_current.isEmpty())
        SaveData();
}

} // namespace DeflectionProfileRules
} // namespace KelvracompInputDialogs
