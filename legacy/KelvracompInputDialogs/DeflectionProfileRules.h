#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class TKelvracompData;

namespace KelvracompInputDialogs {

// The rules of "Select Timber Profiles" (the deflection profile a member
// uses for each timber profile) and of "Set Deflection Profiles" (the
// profiles themselves), apart from their widgets.
namespace DeflectionProfileRules {

// The K1 values that name the rows of a profile's table.
inline const std::array<QString, 6> K1Texts{QStringLiteral("0.57"), QStringLiteral("0.80"), QStringLiteral("0.94"),
                                            QStringLiteral("0.97"), QStringLiteral("1.00"), QStringLiteral("1.15")};
inline const QString ClearChoice = QStringLiteral("Clear");

// ---- the picker

struct PickerRows {
    QStringList TimberProfile;       // column 0
    QStringList DeflectionProfile;   // column 1, line for line
    QStringList Choices;             // the drop-down: the profiles, then "Clear"
};

QStringList ComboChoices(const QString& Path);
// The timber profiles of the database with the member's assignments; an
// assignment for a timber profile that has no row is dropped.
PickerRows LoadPicker(const QString& Path, const QStringList& Assignments);
// A choice of the drop-down for a row: "Clear" empties the cell; a text
// that is not one of the choices changes nothing (false).
bool Choose(PickerRows& Rows, int Row, const QString& Choice);
// "Ok": the member's list rewritten from the rows, the member marked.
void ApplyToMember(const PickerRows& Rows, TKelvracompData& Member);

// ---- the profile editor

class DeflectionProfileEditor {
public:
    explicit DeflectionProfileEditor(const QString& Path);

    QStringList Items;       // ProfileListBox's list, sorted
    QString BoxText;         // ProfileListBox's text
    bool GridEnabled = false;
    std::array<QString, 6> Limits, Ratios;   // columns 1 and 2, rows 1 to 6
    QStringList NotesLines;                  // Memo1

    const QString& CurrentProfile() const { return m_current; }

    void FormShow();
    // A click on, or the exit of, the profile box.
    void ProfileListBoxClick();
    void SaveData();
    // OK: the notes are spell-checked first when asked for; then saved.
    void OkBtnClick(bool DoSpellCheck, const std::function<void()>& SpellCheck);

private:
    QString m_path;
    QString m_current;
};

} // namespace DeflectionProfileRules

} // namespace KelvracompInputDialogs
