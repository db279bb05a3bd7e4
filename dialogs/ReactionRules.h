#pragma once

#include "model/member/MessageHost.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

struct TBeamDetails;
class TKelvracompData;
class TKelvraSystemData;

// The rules of the reactions from other members dialog: the grid of the
// other marks of a member file and their reactions (or axial loads), the
// picks with their checks, the totals per load combination and what OK
// hands back.
namespace ReactionRules {

// One picked cell: the reaction number (0 in axial mode) and the mark.
struct Pick {
    int ReactionNumber = 0;
    QString Mark;
    friend bool operator==(const Pick&, const Pick&) = default;
};

inline const QString PickedCell = QStringLiteral("*");
inline const QString NoReactionCell = QStringLiteral("----");
inline const QString MismatchMessage = QStringLiteral(
    "When selecting multiple reactions, the load combinations that are passed through must match.\n"
    "Try applying the reactions seperately.");
QString EmptyMessage(bool Axial);

// Per load combination 1 to 15 (entry 0 unused).
using CombinationValues = std::array<double, 16>;

class ReactionGrid {
public:
    ReactionGrid();
    ~ReactionGrid();

    // Reads every other mark of the settings' member file once: a row for
    // each mark that carries an axial load (axial) or a reaction. The
    // member's own mark and dash marks are left out.
    void Fill(bool Axial, const TKelvraSystemData& Settings, const TKelvracompData& Member,
              const MessageHost& Host = {});

    bool Axial() const { return m_axial; }
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    // 1 in axial mode, else 10
    int PickColumns() const { return m_axial ? 1 : 10; }
    // "mark,description"
    QString MarkCell(int Row) const;
    QString Mark(int Row) const;
    // Column from 1: "*", "----" or empty.
    QString Cell(int Row, int Column) const;

    enum class Click { Toggled, Refused, NotPickable };
    // Toggles a cell; picking one checks it against the picks of the other
    // columns both ways (Refused: the mismatch message is for the caller).
    Click Toggle(int Row, int Column);

    // Marks the cells of an existing reference list ("R>" + reaction +
    // mark, or "A>" + mark) and keeps only the rows so marked.
    void ShowExisting(const QString& References);

    QList<Pick> Picks() const;
    // Each pick followed by a blank: the reaction number directly followed by
    // the mark ("1B1 2B4 "), or the mark alone in axial mode.
    QString ResultText() const;

    // The totals of the picks per load combination with the factors of the
    // design method (1 permissible stress, 2 limit state).
    CombinationValues Totals(int DesignMethod) const;
    // The eight multiplier labels (empty where nothing is passed on).
    QStringList TotalLabels(int DesignMethod, const TKelvraSystemData& Settings) const;
    // The eight flyover lines of a cell; all empty off a pickable cell.
    QStringList Flyover(int Row, int Column, const TKelvraSystemData& Settings) const;

    // OK's check of every pair of picks of two marks: asks whether
    // combinations of different headings are to be combined. False when the
    // user cancels (the dialog stays open).
    bool ConfirmPairs(const MessageHost& Host = {}) const;

private:
    struct MarkRow;
    const TBeamDetails& record(int Row) const;
    double value(int Row, int Reaction, int Combination) const;
    bool passesThrough(int From, int FromReaction, int To, int ToReaction) const;

    bool m_axial = false;
    std::vector<std::unique_ptr<MarkRow>> m_rows;
};

// The multipliers of load combinations 1 to 8 of a reaction of the member
// (X axis).
std::array<double, 8> Multipliers(const TKelvracompData& Member, int ReactionNumber);
void StoreMultipliers(TKelvracompData& Member, int ReactionNumber, const std::array<double, 8>& Values);

} // namespace ReactionRules
