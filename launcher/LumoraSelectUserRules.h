#pragma once

#include <QList>
#include <QString>

class TLumoraSystemData;

// The rules of the current-user dialog: the list of users with their
// signature files and registration numbers, kept together so that deleting
// a user takes that user's signature and number with the name.
namespace LumoraSelectUserDlg {

constexpr int MaxUsers = 10;
constexpr int UserNameLimit = 20;   // the current user's name as stored

inline const QString NoUserSelected = QStringLiteral("No user has been selected.");

struct TUserEntry {
    QString Name;
    QString SignatureFile;
    QString RegNo;
};

class TUserList {
public:
    // The users of positions 1 to 10 that have a name, in position order.
    void Load(const TLumoraSystemData& Settings);

    const QList<TUserEntry>& Entries() const { return m_entries; }
    int Count() const { return m_entries.size(); }
    // The entry equal to the current user's name (ignoring case), else the
    // first; -1 for an empty list.
    int InitialSelection(const QString& CurrentUser) const;
    // Whether another name may be added (the settings keep ten).
    bool CanAdd() const { return m_entries.size() < MaxUsers; }
    // Adds Name as typed at the end; false (nothing added) when it is blank
    // or the list is full.
    bool Add(const QString& Name);
    void Remove(int Index);
    // Writes the list to positions 1, 2, ... of the settings with each
    // user's signature file and registration number, empties the rest, and
    // makes entry Selected the current user (name cut to 20 characters).
    void Apply(TLumoraSystemData& Settings, int Selected) const;

private:
    QList<TUserEntry> m_entries;
};

} // namespace LumoraSelectUserDlg
