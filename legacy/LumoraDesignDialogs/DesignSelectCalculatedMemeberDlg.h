#pragma once

#include <QDialog>
#include <QSize>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;
class QTableWidget;

// After a member is calculated several timbers may satisfy it: the user
// picks one from a grid of timber, size or grade and its cost for the
// member's length.
namespace DesignSelectCalculatedMemeberDlg {

// The cost cell of a candidate: the unit cost from the cost file (looked
// up with VanrGetCost, untreated) times the length in metres as "$" with
// two decimals, or "-" when the cost or the length is 0. A size text of
// one word is the lookup key without its first two characters; otherwise
// its first word without those two characters is depth "x" width and the
// second word the grade. A text too short to strip, or a size without
// "x", gives "-".
QString CostText(const QString& DataFolder, const QString& CostFile, const QString& Timber, const QString& SizeGrade,
                 int Length);

// The grid's size for a number of rows (heading included): up to 6 rows
// each row high, 317 wide; from 7 rows 118 high and 334 wide (room for the
// scroll bar).
QSize GridSize(int Rows);

} // namespace DesignSelectCalculatedMemeberDlg

class TSelectCalculatedMemberDlg : public QDialog {
public:
    static constexpr int RowHeight = 18;

    TSelectCalculatedMemberDlg(const QString& DataFolder, const QString& CostFile, const QStringList& Timbers,
                               const QStringList& Sizes, int Length, QWidget* Parent = nullptr);

    QTableWidget* StringGrid1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* SelectedLabel = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    const QString& SelectedTimber() const { return m_timber; }
    const QString& SelectedSize() const { return m_size; }
    // The row (from 1) a click chose; the heading row is not a candidate.
    void SelectRow(int Row);
    // OK: refused with a message until a timber is chosen.
    void OkBtnClick();

private:
    QString m_timber;
    QString m_size;
    bool m_selected = false;
};
