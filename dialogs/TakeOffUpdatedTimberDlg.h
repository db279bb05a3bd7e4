#pragma once

#include "model/jobs/LumoraProgramConstants.h"

#include <QDialog>
#include <QStringList>

#include <array>

class QLabel;
class QTableWidget;
class QTableWidgetItem;

// "Updated Timbers": the marks whose timber the supplier's database has
// replaced, each with its current and recommended timber and three boxes
// (timber, grade, size) to accept each part of the change. A compulsory
// part cannot be declined. OK writes the decisions into the caller's list
// and takes each declined part back to the current timber; "Print" prints
// the list.
class TUpdatedTimberDlg : public QDialog {
    Q_OBJECT
public:
    TUpdatedTimberDlg(QWidget* Parent, const TUpDatedTimberRecordArray& List, const QString& SystemPath,
                      MaterialCodeTypeSet MaterialCodeType);

    QTableWidget* AdvStringGrid1() const { return m_grid; }
    QLabel* Label2() const { return m_accept; }
    // The box of entry Row (0 on) for part 0 (timber), 1 (grade) or 2 (size).
    QTableWidgetItem* AcceptBox(int Row, int Part) const;
    // The decisions applied to a copy of the list.
    TUpDatedTimberRecordArray Decisions() const;
    void PrintBtnClick();

private:
    void boxChanged(QTableWidgetItem* Item);

    TUpDatedTimberRecordArray m_list;
    QTableWidget* m_grid = nullptr;
    QLabel* m_accept = nullptr;
};

// Writes the accepted parts (Accepted[i] = timber, grade, size) into the
// Force flags of each entry and takes the declined parts of the
// recommended timber back to the current one: a declined timber takes
// back timber, grade, depth and width; a declined grade the grade; a
// declined size the depth and width. The treatment stays recommended.
void ApplyUpdatedTimberDecisions(TUpDatedTimberRecordArray& List, const QList<std::array<bool, 3>>& Accepted);

// The column texts of an entry's timber: its size text and its treatment.
QString UpdatedTimberText(const TimberRecord& Timber, const QString& SystemPath, MaterialCodeTypeSet MaterialCodeType);

// True on OK, the list then holding the decisions; the close box gives
// false and leaves the list as it was.
bool ShowUpdatedTimberDlg(QWidget* Parent, TUpDatedTimberRecordArray& List, const QString& SystemPath,
                          MaterialCodeTypeSet MaterialCodeType);
