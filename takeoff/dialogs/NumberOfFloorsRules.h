#pragma once

#include <QList>
#include <QString>

class TTakeoffData;

// One row of the floors grid: the label and the "Y"/"N" texts of the
// floor plan and sub-floor columns.
struct FloorGridRow {
    QString Label;
    QString FloorPlan;
    QString SubFloor;
};

// The rules of the number of floors dialog: the grid follows the number
// chosen, its flag cells toggle on a click, and OK removes floors (asked
// first), converts floors to or from sub-floors (asked for each, as the
// conversion erases the floor) and stores the labels and flags.
class NumberOfFloorsRules {
public:
    explicit NumberOfFloorsRules(const TTakeoffData& Job);

    // Rows of floors 1 to Number(); index 0 is floor 1.
    QList<FloorGridRow>& Rows() { return m_rows; }
    const QList<FloorGridRow>& Rows() const { return m_rows; }
    int Number() const { return int(m_rows.size()); }

    // "1st Floor", "2nd Floor", "3rd Floor", else the number and "th Floor".
    static QString DefaultLabel(int Floor);
    // The grid gets Number rows; empty cells of the rows get their defaults
    // and rows that have text keep it.
    void SetNumber(int Number);
    // A click on column 2 (floor plan) or 3 (sub-floor) of floor Floor.
    void ClickCell(int Floor, int Column);

    // The question of a reduction from Current floors to Number().
    QString ReduceQuestion(int Current) const;
    // Applies the grid to the job. False, changing nothing, when the user
    // declines removing floors. FPath and FName name the job (its design
    // marks and additional items).
    bool Apply(TTakeoffData& Job, const QString& FPath, const QString& FName);

private:
    QList<FloorGridRow> m_rows;
};
