#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The Set Costs dialog's rules: one row per bracket name of the picture
// list (sorted by picture name) with its unit and box cost, then one row
// per priced box size of each nail and screw kind, and the cost profile
// the rows belong to.
class SetCostsRules {
public:
    struct Row {
        QString Name;
        QString Cost;
        QString PerBox;   // "-" for a nail box: no box cost of its own

        bool PerBoxEditable() const { return PerBox != NoBoxCost; }
        friend bool operator==(const Row&, const Row&) = default;
    };
    inline static const QString NoBoxCost = QStringLiteral("-");
    inline static const QStringList Header = {QStringLiteral("Connection"), QStringLiteral("Cost $"),
                                              QStringLiteral("Box of $")};

    SetCostsRules(const QString& SystemPath, const QString& DataBaseSystemPath,
                  const QString& OrigionalDataBaseSystemPath, int VanrUserID);

    // The profiles are for the supplier's own staff (user 1) alone.
    bool ProfilePanelVisible() const { return m_user == 1; }
    const QStringList& Profiles() const { return m_profiles; }
    const QString& CurrentProfile() const { return m_profile; }
    const QList<Row>& Rows() const { return m_rows; }

    void FillGrid();
    // Stores the costs of the rows into the current profile; false
    // (reported) when the file could not be written.
    bool SaveBracketCosts(const QList<Row>& Shown);
    // The profile chosen or typed: when the user chose it, the rows shown
    // go into the profile shown so far first; a new name is added to the
    // profile list (a name holding "\", "/" or ".." is refused and the
    // profile stays). The rows are then those of the profile.
    bool ChooseProfile(const QString& Text, const QList<Row>& Shown, bool ByUser);

private:
    QString m_systemPath;
    QString m_db;
    QString m_master;
    int m_user = 0;
    QStringList m_profiles;
    QString m_profile;
    QList<Row> m_rows;
};
