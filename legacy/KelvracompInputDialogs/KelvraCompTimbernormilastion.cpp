/*
 * Shows one grade's normalisation factors in a grid, a row for each depth or width, and hands the
 * edited grid back to TimberGradeValuesRules on OK. The constructor builds the widgets and ends
 * with FormShow, which asks the rules for the rows and fits the grid to them. The same path,
 * species, grade and depth flag go into loading and saving, so both address the same set of
 * factors. Cancel rejects the dialog without calling the save.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompTimbernormilastion.h"

#include "legacy/KelvracompInputDialogs/TimberGradeValuesRules.h"
#include "legacy/common/LegacyDialogs.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace KelvracompInputDialogs {

namespace {
// Used for the row height of the grid and again in FormShow's height sum, so the two stay in step.
constexpr int RowHeight = 20;
}

TNormilasitionFactordlg::TNormilasitionFactordlg(QWidget* Parent, const QString& Path, const QString& Species,
                                                 const QString& Grade, const QString& Sizes, bool IsDepth)
    : QDialog(Parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
    , m_path(Path)
    , m_species(Species)
    , m_grade(Grade)
    , m_sizes(Sizes)
    , m_isDepth(IsDepth)
{
    setObjectName(QStringLiteral("NormilasitionFactordlg"));
    setFixedSize(370, 290);
    StringGrid1 = new QTableWidget(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    // One column for the size and eight for the factors. The widths array and the loops in
    // FormShow and OkBtnClick repeat this 9 and must change with it.
    StringGrid1->setColumnCount(9);
    StringGrid1->move(8, 8);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(RowHeight);
    const int widths[9] = {40, 35, 35, 36, 37, 37, 36, 36, 35};
    for (int c = 0; c < 9; ++c)
        StringGrid1->setColumnWidth(c, widths[c]);
    auto* note = new QLabel(
        QStringLiteral("Normalisation factors correct the properties of sections of other depths and widths of a "
                       "species from the base figures of its tests (for MG pine all tests were made on 90 x 45 "
                       "sections). Obtain the factors from the timber manufacturers or advisory groups."),
        this);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: red"));
    note->setGeometry(8, 180, 354, 64);
    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    OkBtn->setGeometry(90, 254, 90, 26);
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(190, 254, 90, 26);
    connect(OkBtn, &QPushButton::clicked, this, &TNormilasitionFactordlg::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Has to come last, since it fills and resizes the grid created above.
    FormShow();
}

void TNormilasitionFactordlg::SetHeadings()
{
    // Drops the cell items but leaves the row and column counts alone.
    StringGrid1->clearContents();
    QStringList headings{m_isDepth ? QStringLiteral("Depth") : QStringLiteral("Width")};
    headings += TimberGradeValuesRules::FactorHeadings;
    StringGrid1->setHorizontalHeaderLabels(headings);
}

void TNormilasitionFactordlg::FormShow()
{
    SetHeadings();
    setWindowTitle(TimberGradeValuesRules::NormalisationCaption(m_species, m_grade, m_isDepth));
    const QList<QStringList> rows =
        TimberGradeValuesRules::NormalisationRows(m_path, m_species, m_grade, m_sizes, m_isDepth);
    StringGrid1->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < 9; ++c) {
            // value(c) gives an empty string past the end of a short row, so such a row shows
            // blank cells instead of failing.
            auto* item = new QTableWidgetItem(rows[r].value(c));
            // The first column holds the size that the row belongs to, so it is locked while the
            // factors stay editable.
            if (c == 0)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            StringGrid1->setItem(r, c, item);
        }
    }
    // Up to five rows the grid shrinks to fit: 3 rows make all = 4 and a height of 21 * 4 + 2 =
    // 86. From six rows on the height stays at 127 and the width grows by 16 for the scroll bar.
    const int all = int(rows.size()) + 1;   // with the heading row
    if (all < 7) {
        StringGrid1->resize(336, (RowHeight + 1) * all + 2);
        StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        StringGrid1->resize(352, 127);
        StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TNormilasitionFactordlg::OkBtnClick()
{
    QList<QStringList> rows;
    for (int r = 0; r < StringGrid1->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < 9; ++c) {
            const QTableWidgetItem* item = StringGrid1->item(r, c);
            // A cell without an item is read as empty text, so each saved row always has nine
            // entries.
            row.append(item ? item->text() : QString());
        }
        rows.append(row);
    }
    TimberGradeValuesRules::SaveNormalisationRows(m_path, m_species, m_grade, rows, m_isDepth);
    accept();
}

bool ShowNormilasitionFactordlg(const QString& Path, const QString& Species, const QString& Grade,
                                const QString& Sizes, bool IsDepth, const LegacyDialogs::DialogHost& Host)
{
    // The factory captures by reference, so it relies on being called before this function
    // returns. The last callback is empty because OkBtnClick has already done the saving.
    return LegacyDialogs::ShowHostedDialog<TNormilasitionFactordlg>(
        Host, TimberGradeValuesRules::NormalisationCaption(Species, Grade, IsDepth),
        [&](QWidget* owner) {
            return std::make_unique<TNormilasitionFactordlg>(owner, Path, Species, Grade, Sizes, IsDepth);
        },
        [](TNormilasitionFactordlg&) {});
}

} // namespace KelvracompInputDialogs
