#include "launcher/LumoraSelectUserRules.h"

#include "model/settings/LumoraSystemDataClass.h"

namespace LumoraSelectUserDlg {

void TUserList::Load(const TLumoraSystemData& Settings)
{
    m_entries.clear();
    for (int pos = 1; pos <= MaxUsers; ++pos) {
        const QString name = Settings.GetUserFromList(pos);
        if (!name.isEmpty())
            m_entries.append({name, Settings.GetUserSignatureFileInList(pos), Settings.GetUserRegNoInList(pos)});
    }
}

int TUserList::InitialSelection(const QString& CurrentUser) const
{
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].Name.compare(CurrentUser, Qt::CaseInsensitive) == 0)
            return i;
    return m_entries.isEmpty() ? -1 : 0;
}

bool TUserList::Add(const QString& Name)
{
    if (Name.trimmed().isEmpty() || !CanAdd())
        return false;
    m_entries.append({Name, QString(), QString()});
    return true;
}

void TUserList::Remove(int Index)
{
    if (Index >= 0 && Index < m_entries.size())
        m_entries.removeAt(Index);
}

void TUserList::Apply(TLumoraSystemData& Settings, int Selected) const
{
    for (int pos = 1; pos <= MaxUsers; ++pos) {
        const TUserEntry entry = pos <= m_entries.size() ? m_entries[pos - 1] : TUserEntry{};
        Settings.PutUserInList(pos, entry.Name);
        Settings.PutUserSignatureFileInList(pos, entry.SignatureFile);
        Settings.PutUserRegNoInList(pos, entry.RegNo);
    }
    if (Selected < 0 || Selected >= m_entries.size())
        return;
    const TUserEntry& chosen = m_entries[Selected];
    Settings.PutUserDetailsUserStr(chosen.Name.left(UserNameLimit));
    Settings.PutCurrUserSignatureFile(chosen.SignatureFile);
    Settings.PutUserDetailsRegNo(chosen.RegNo);
}

} // namespace LumoraSelectUserDlg
