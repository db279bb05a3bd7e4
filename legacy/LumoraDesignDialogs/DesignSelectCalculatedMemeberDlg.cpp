/*
 * Lets the user pick one timber from a grid that shows a cost beside each candidate. The
 * constructor pairs the two lists row by row, fills the cost column through CostText and sizes the
 * grid with GridSize. A click goes to SelectRow, which stores the choice, and OK closes the dialog
 * only once a choice is stored. The caller then reads the timber and size from the dialog.
 */
#include "DesignSelectCalculatedMemeberDlg.h"

#include "core/controls/newkelvrawerr.h"
#include "core/text/KelvraCompString.h"
#include "model/takeoff/TakeOffLookups.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace DesignSelectCalculatedMemeberDlg {

namespace {
constexpr int Untreated = -1; // no treatment class
}

QString CostText(const QString& DataFolder, const QString& CostFile, const QString& Timber, const QString& SizeGrade,
                 int Length)
{
    const QString text = SizeGrade.trimmed();
    double unit = 0.0;
    // One word is a lookup key and the dimensions stay empty. With two words, "AB190x45 G1" gives
    // depth "190", width "45" and grade "G1".
    if (KelvraCompString::WordCnt(text) < 2) {
        if (text.size() < 2)
            return QStringLiteral("-");
        unit = TakeOffLookups::VanrGetCost(mct_Australia, DataFolder, Timber, text.mid(2), QString(), QString(),
                                           CostFile, Untreated, false);
    } else {
        const QString size = KelvraCompString::ExtractWords(1, 1, text).trimmed();
        const QString grade = KelvraCompString::ExtractWords(2, 1, text).trimmed();
        if (size.size() < 2)
            return QStringLiteral("-");
        const QString dims = size.mid(2);
        // Only a lower-case x splits the size, and only the first one: what follows it is the
        // width.
        const qsizetype x = dims.indexOf(u'x');
        if (x < 0)
            return QStringLiteral("-");
        unit = TakeOffLookups::VanrGetCost(mct_Australia, DataFolder, Timber, grade, dims.left(x), dims.mid(x + 1),
                                           CostFile, Untreated, false);
    }
    // A unit cost of 0 is shown as "-", so that it does not read as a price of "$0.00".
    if (unit == 0.0 || Length == 0)
        return QStringLiteral("-");
    // Length is in millimetres and the unit cost is per metre: 12.5 at 2400 gives "$30.00".
    return QStringLiteral("$") + QString::number(unit * Length / 1000.0, 'f', 2);
}

QSize GridSize(int Rows)
{
    // Six rows give 6 * 19 + 3 = 117, just under the fixed 118 used from seven rows on, where the
    // grid scrolls instead of growing.
    if (Rows < 7)
        return QSize(317, Rows * (TSelectCalculatedMemberDlg::RowHeight + 1) + 3);
    return QSize(334, 118);
}

} // namespace DesignSelectCalculatedMemeberDlg

TSelectCalculatedMemberDlg::TSelectCalculatedMemberDlg(const QString& DataFolder, const QString& CostFile,
                                                       const QStringList& Timbers, const QStringList& Sizes,
                                                       int Length, QWidget* Parent)
    : QDialog(Parent)
{
    setWindowTitle(QStringLiteral("Select Member"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Lists of unequal length are cut to the shorter one, so four timbers with three sizes give
    // three rows and no index runs past an end.
    const int candidates = static_cast<int>(std::min(Timbers.size(), Sizes.size()));
    // GridSize counts the heading as a row, the table does not.
    const int rows = candidates + 1;

    StringGrid1 = new QTableWidget(candidates, 3, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Timber"), QStringLiteral("Size / Grade"),
                                            QStringLiteral("Cost")});
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(RowHeight);
    StringGrid1->horizontalHeader()->setFixedHeight(RowHeight);
    // The three widths add up to 311, which fits the narrower grid width of 317.
    StringGrid1->setColumnWidth(0, 143);
    StringGrid1->setColumnWidth(1, 104);
    StringGrid1->setColumnWidth(2, 64);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int i = 0; i < candidates; ++i) {
        // The table takes ownership of the items. Each row gets all its cells, which SelectRow
        // relies on when it reads them without a null check.
        StringGrid1->setItem(i, 0, new QTableWidgetItem(Timbers[i]));
        StringGrid1->setItem(i, 1, new QTableWidgetItem(Sizes[i]));
        StringGrid1->setItem(i, 2, new QTableWidgetItem(
            DesignSelectCalculatedMemeberDlg::CostText(DataFolder, CostFile, Timbers[i], Sizes[i], Length)));
    }
    StringGrid1->setFixedSize(DesignSelectCalculatedMemeberDlg::GridSize(rows));

    Label1 = new QLabel(QStringLiteral("Click onto the timber that you wish to use"), this);
    Label1->setStyleSheet(QStringLiteral("color: #800000;"));
    SelectedLabel = new QLabel(QStringLiteral("No timber selected"), this);
    SelectedLabel->setObjectName(QStringLiteral("SelectedLabel"));
    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    OkBtn->setToolTip(QStringLiteral("Accepth selected timber"));
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(StringGrid1);
    layout->addWidget(SelectedLabel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // cellClicked counts rows from 0 without the heading, while SelectRow counts from 1, so a
    // click on the first candidate passes 1.
    connect(StringGrid1, &QTableWidget::cellClicked, this, [this](int row, int) { SelectRow(row + 1); });
    connect(OkBtn, &QPushButton::clicked, this, [this] { OkBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TSelectCalculatedMemberDlg::SelectRow(int Row)
{
    // A row out of range leaves an earlier choice as it was.
    if (Row < 1 || Row > StringGrid1->rowCount())
        return;
    m_timber = StringGrid1->item(Row - 1, 0)->text();
    m_size = StringGrid1->item(Row - 1, 1)->text();
    m_selected = true;
    SelectedLabel->setText(QStringLiteral("Selected : ") + m_timber + u' ' + m_size);
}

void TSelectCalculatedMemberDlg::OkBtnClick()
{
    // Returns with the dialog still open, so the user can choose or cancel. The flag is tested,
    // not the text, so a candidate with an empty text still counts as chosen. A stored choice also
    // survives Cancel, so callers must check the dialog's result before using it.
    if (!m_selected) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("You have not selected a timber yet."));
        return;
    }
    accept();
}
