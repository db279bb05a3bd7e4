/*
 * Edits the steel sections and plates built onto a member, with a live analysis and picture. The
 * two upper grids hold the working data: rows collects their text, WriteBack puts it into the
 * member, the rules analyse it, and showRows puts the resulting text back. CalcDeflections runs
 * this round after each edit, list choice or cell change, and m_guard stops the grid signals from
 * starting it again inside itself. Because the member changes while the dialog is open, the
 * constructor saves its parts first and reject restores them.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompCompositeSteelSectionDlg.h"

#include "legacy/common/LegacyDialogs.h"

#include "core/print/KXPainterCanvas.h"
#include "design/outputs/KelvraCompSteelResults.h"
#include "design/outputs/KelvraResults2.h"
#include "model/materials/KelvraCompSteel.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "model/member/TKelvracompData.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace KelvracompInputDialogs {

using namespace CompositeSteelSectionRules;

namespace {

// Makes a named grid without row numbers whose column count is the number of headings. The parent
// widget owns it.
QTableWidget* table(QWidget* parent, const QStringList& headings, int rows, const char* name)
{
    auto* t = new QTableWidget(rows, int(headings.size()), parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setHorizontalHeaderLabels(headings);
    t->verticalHeader()->hide();
    return t;
}

// Columns "X" and "Y" take digits, "-" and backspace only; any other key is
// dropped with a beep.
class PositionDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The delegate filters the editor's keys itself. The cast is needed because createEditor
        // is const while installEventFilter takes a non-const object.
        editor->installEventFilter(const_cast<PositionDelegate*>(this));
        return editor;
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            // Keys without text, such as the arrows, and those that end or leave an edit go on to
            // the base class, which commits or closes the editor. Backspace does carry text, so it
            // is admitted separately below.
            const bool control = text.isEmpty() || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter
                                 || key->key() == Qt::Key_Escape || key->key() == Qt::Key_Tab;
            const bool allowed = key->key() == Qt::Key_Backspace
                                 || (text.size() == 1 && (text[0].isDigit() || text[0] == QLatin1Char('-')));
            if (!control && !allowed) {
                QApplication::beep();
                // Returning true ends the event here, so the character never reaches the editor:
                // "7" gets through, while "." only beeps.
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }
};

// The member design pages' steel drawing routines.
const KelvraResults2::TMemberPages& steelPages()
{
    // Filled once, on the first call. Being static, the object stays at one address, so
    // drawSection can pass a pointer to it.
    static const KelvraResults2::TMemberPages pages = [] {
        KelvraResults2::TMemberPages p;
        KelvraCompSteelResults::FillMemberPages(p);
        return p;
    }();
    return pages;
}

} // namespace

TCompositeSteelSectionDlg::TCompositeSteelSectionDlg(QWidget* Parent, const LegacyDialogs::DialogHost& Host,
                                                     const QString& DataBasePath, TKelvracompData& MemberData,
                                                     TKelvraCompCalcData& CalcData)
    : QDialog(Parent), m_host(Host), m_dataBasePath(DataBasePath), m_member(MemberData), m_calc(CalcData),
      m_prop(std::make_unique<TSteelProp>())
{
    auto* main = new QVBoxLayout(this);
    auto* steel = new QGroupBox(QStringLiteral("Steel Sections"), this);
    auto* sl = new QVBoxLayout(steel);
    SteelSectGrid = table(steel, SteelSectHeadings, PartCount, "SteelSectGrid");
    // No click or key opens an editor in this grid. Its cells change through the lists, the
    // toggles and the editItem call in SteelSectGridDblClick.
    SteelSectGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c : {3, 4})
        SteelSectGrid->setItemDelegateForColumn(c, new PositionDelegate(SteelSectGrid));
    const int widths[7] = {120, 90, 70, 50, 50, 50, 70};
    for (int c = 0; c < 7; ++c)
        SteelSectGrid->setColumnWidth(c, widths[c]);
    sl->addWidget(SteelSectGrid);
    SteelSectionSelect = new QComboBox(steel);
    SteelSectionSelect->setObjectName(QStringLiteral("SteelSectionSelect"));
    SteelSizeSelect = new QComboBox(steel);
    SteelSizeSelect->setObjectName(QStringLiteral("SteelSizeSelect"));
    SteelGradeSelect = new QComboBox(steel);
    SteelGradeSelect->setObjectName(QStringLiteral("SteelGradeSelect"));
    auto* lists = new QHBoxLayout;
    // The lists stay hidden until a double click on the matching column shows one of them.
    for (QComboBox* c : {SteelSectionSelect, SteelSizeSelect, SteelGradeSelect}) {
        c->hide();
        lists->addWidget(c);
    }
    sl->addLayout(lists);
    main->addWidget(steel);
    auto* plates = new QGroupBox(QStringLiteral("MS Flat Sections"), this);
    auto* pl = new QVBoxLayout(plates);
    StringGrid1 = table(plates, PlateHeadings, PartCount, "StringGrid1");
    pl->addWidget(StringGrid1);
    main->addWidget(plates);
    // The six empty headings only set the number of columns. Column 0 holds the row titles and the
    // results start at column 1.
    DeflectionGrid = table(this, QStringList(6), 2, "DeflectionGrid");
    DeflectionGrid->horizontalHeader()->hide();
    DeflectionGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DeflectionGrid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Load Case")));
    DeflectionGrid->setItem(1, 0, new QTableWidgetItem(QStringLiteral("Deflection")));
    main->addWidget(DeflectionGrid);
    auto* ixx = new QHBoxLayout;
    ixx->addWidget(new QLabel(QStringLiteral("Composite Section Ixx : "), this));
    IxxLabel = new QLabel(this);
    IxxLabel->setObjectName(QStringLiteral("IxxLabel"));
    ixx->addWidget(IxxLabel);
    main->addLayout(ixx);
    SectionImage = new QLabel(this);
    SectionImage->setFixedSize(220, 220);
    main->addWidget(SectionImage);
    auto* buttons = new QHBoxLayout;
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    SteelSectGrid->setMinimumSize(560, 150);
    StringGrid1->setMinimumSize(400, 150);
    DeflectionGrid->setMinimumSize(400, 70);
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    main->addLayout(buttons);

    SetSectionGrid();
    QStringList sections;
    KelvraCompSteel::GetAllSteelSizes(m_dataBasePath, sections);
    sections.sort();
    // Appended after the sort so that this entry stays at the end of the list.
    sections.append(AllClear);
    SteelSectionSelect->addItems(sections);
    // Must come before the first CalcDeflections, which already writes to the member. Saved later,
    // the parts that Cancel restores could differ from those the dialog was opened with.
    m_saved = Save(m_member);
    // The grids must be filled before CalcDeflections reads them, or the first write-back would
    // put blank rows into the member.
    showRows(FromMember(m_member));
    CalcDeflections();

    connect(SteelSectGrid, &QTableWidget::cellDoubleClicked, this, &TCompositeSteelSectionDlg::SteelSectGridDblClick);
    connect(StringGrid1, &QTableWidget::cellChanged, this, [this] { CalcDeflections(); });
    // Only the typed columns start an analysis from here. The other columns are set by handlers
    // that call CalcDeflections themselves, so reacting to them too would run it twice.
    connect(SteelSectGrid, &QTableWidget::cellChanged, this, [this](int, int Column) {
        if (Column == 3 || Column == 4)
            CalcDeflections();
    });
    // selecting a cell of either grid hides the lists, writes back and analyses
    connect(SteelSectGrid, &QTableWidget::currentCellChanged, this, [this] { CalcDeflections(); });
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this] { CalcDeflections(); });
    // The activated signal comes from the user's choice, even of the entry already selected, and
    // not from the setCurrentIndex calls that prepare a list.
    connect(SteelSectionSelect, &QComboBox::activated, this, &TCompositeSteelSectionDlg::SteelSectionSelectClick);
    connect(SteelSizeSelect, &QComboBox::activated, this, &TCompositeSteelSectionDlg::SteelSizeSelectClick);
    connect(SteelGradeSelect, &QComboBox::activated, this, &TCompositeSteelSectionDlg::SteelGradeSelectClick);
    connect(OKBtn, &QPushButton::clicked, this, &TCompositeSteelSectionDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TCompositeSteelSectionDlg::CancelBtnClick);
}

// Defined here because the header only forward-declares TSteelProp, and unique_ptr needs the
// complete type to delete it.
TCompositeSteelSectionDlg::~TCompositeSteelSectionDlg() = default;

void TCompositeSteelSectionDlg::SetSectionGrid()
{
    for (int c = 0; c < 5; ++c)
        StringGrid1->setColumnWidth(c, 46);
    StringGrid1->setColumnWidth(5, 60);
    StringGrid1->setColumnWidth(6, 60);
    // Starts at 1 so that the column with the row titles keeps its own width.
    for (int c = 1; c <= DeflectionColumns; ++c)
        DeflectionGrid->setColumnWidth(c, 52);
}

SectionRows TCompositeSteelSectionDlg::rows() const
{
    SectionRows r;
    for (int k = 0; k < PartCount; ++k) {
        for (int c = 0; c < 7; ++c) {
            // A cell without an item is read as an empty string, so each row yields exactly seven
            // texts and the column numbers keep their meaning.
            r.Steel[std::size_t(k)].append(SteelSectGrid->item(k, c) ? SteelSectGrid->item(k, c)->text() : QString());
            r.Plates[std::size_t(k)].append(StringGrid1->item(k, c) ? StringGrid1->item(k, c)->text() : QString());
        }
    }
    return r;
}

void TCompositeSteelSectionDlg::showRows(const SectionRows& Rows)
{
    // Each setItem emits cellChanged. Without the guard the first one would start CalcDeflections
    // on half-filled grids, and that would call back into this method.
    m_guard = true;
    for (int k = 0; k < PartCount; ++k)
        for (int c = 0; c < 7; ++c) {
            // setItem deletes the item it replaces, so an item pointer taken before showRows must
            // not be used after it.
            SteelSectGrid->setItem(k, c, new QTableWidgetItem(Rows.Steel[std::size_t(k)].value(c)));
            auto* item = new QTableWidgetItem(Rows.Plates[std::size_t(k)].value(c));
            // The last two plate columns are for display; the user types in columns 0 to 4.
            if (c >= 5)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            StringGrid1->setItem(k, c, item);
        }
    m_guard = false;
}

// Runs the full round from the grids to the member, the analysis and back to the display. It is
// also the slot for selection changes, so moving to another cell closes an open list.
void TCompositeSteelSectionDlg::CalcDeflections()
{
    if (m_guard)
        return;
    for (QComboBox* c : {SteelSectionSelect, SteelSizeSelect, SteelGradeSelect})
        c->hide();
    SectionRows r = rows();
    // The analysis is given the member as well as the rows, so the member has to hold the current
    // rows first.
    WriteBack(r, m_member);
    const DeflectionResults d = CompositeSteelSectionRules::CalcDeflections(
        r, m_member, m_calc, *m_prop, m_dataBasePath, MessageHost{m_host.application, m_host.screen});
    // The analysis gets the rows by name and can complete them, so they are shown again
    // afterwards.
    showRows(r);
    IxxLabel->setText(d.IxxLabel);
    for (int c = 1; c <= DeflectionColumns; ++c) {
        // An empty heading leaves the one already shown; it is written only where the cell has no
        // item yet. The deflection below is replaced every time. Grid column 1 takes entry 0 of
        // the results.
        if (!d.Headings[std::size_t(c - 1)].isEmpty() || !DeflectionGrid->item(0, c))
            DeflectionGrid->setItem(0, c, new QTableWidgetItem(d.Headings[std::size_t(c - 1)]));
        DeflectionGrid->setItem(1, c, new QTableWidgetItem(d.Deflections[std::size_t(c - 1)]));
    }
    drawSection();
}

// Draws the member as last written back, using the m_prop that was handed to the latest analysis,
// so it belongs after the analysis.
void TCompositeSteelSectionDlg::drawSection()
{
    QImage picture(SectionImage->size(), QImage::Format_ARGB32);
    picture.fill(QColor(0xC0, 0xC0, 0xC0));
    {
        // The inner block destroys the canvas and the painter before the image is turned into a
        // pixmap; an image should not be converted while a painter is still active on it. The 220
        // by 220 picture keeps a margin of 5 on each side, which leaves 210 by 210 for the
        // section.
        QPainter painter(&picture);
        KXPainterCanvas canvas(&picture, &painter);
        KelvraResults2::DrawMemberXSection(mct_Australia, canvas, m_member, m_prop.get(), nullptr, QString(),
                                           m_dataBasePath, picture.rect().adjusted(5, 5, -5, -5), QLatin1Char('S'),
                                           QLatin1Char('S'), nullptr, &steelPages());
    }
    SectionImage->setPixmap(QPixmap::fromImage(picture));
}

void TCompositeSteelSectionDlg::SteelSectGridDblClick(int Row, int Column)
{
    // The list handlers run later and are not told a row, so the one clicked is kept for them.
    m_row = Row;
    const QString name = SteelSectGrid->item(Row, 0) ? SteelSectGrid->item(Row, 0)->text() : QString();
    const QString cell = SteelSectGrid->item(Row, Column) ? SteelSectGrid->item(Row, Column)->text() : QString();
    if (Column == 0) {
        const int i = SteelSectionSelect->findText(cell);
        // findText gives -1 for a text that is not listed; the first entry is then selected
        // instead.
        SteelSectionSelect->setCurrentIndex(std::max(0, i));
        SteelSectionSelect->show();
        // Leaves without calling CalcDeflections, which would hide the list just shown. The size
        // and grade branches return early for the same reason.
        return;
    }
    // Sizes depend on the section name, and grades on name and size. With no name in the row, both
    // columns fall through to the plain recalculation.
    if (Column == 1 && !name.isEmpty()) {
        QStringList sizes;
        KelvraCompSteel::GetSteelSectionSizes(m_dataBasePath, name, sizes);
        sizes.sort();
        SteelSizeSelect->clear();
        SteelSizeSelect->addItems(sizes);
        SteelSizeSelect->setCurrentIndex(std::max(0, int(sizes.indexOf(cell))));
        SteelSizeSelect->show();
        return;
    }
    if (Column == 2 && !name.isEmpty()) {
        QStringList grades;
        KelvraCompSteel::GetSteelSizeGrades(m_dataBasePath, name, SteelSectGrid->item(Row, 1)->text(), grades);
        grades.sort();
        SteelGradeSelect->clear();
        SteelGradeSelect->addItems(grades);
        SteelGradeSelect->setCurrentIndex(std::max(0, int(grades.indexOf(cell))));
        SteelGradeSelect->show();
        return;
    }
    // A double click flips these two cells directly. The cellChanged handler ignores their
    // columns, so the call at the end does the analysis.
    if (Column == 5 || Column == 6)
        SteelSectGrid->item(Row, Column)->setText(Toggle(cell));
    else if (Column == 3 || Column == 4)
        SteelSectGrid->editItem(SteelSectGrid->item(Row, Column));
    CalcDeflections();
}

void TCompositeSteelSectionDlg::SteelSectionSelectClick()
{
    SectionRows r = rows();
    // A new section can affect the whole row, so the choice is made on a copy of the rows, shown
    // under the guard and analysed once.
    ChooseSection(r.Steel[std::size_t(m_row)], SteelSectionSelect->currentText(), m_dataBasePath);
    showRows(r);
    CalcDeflections();
}

void TCompositeSteelSectionDlg::SteelSizeSelectClick()
{
    // Setting this column starts nothing by itself, hence the explicit call that follows.
    SteelSectGrid->item(m_row, 1)->setText(SteelSizeSelect->currentText());
    CalcDeflections();
}

void TCompositeSteelSectionDlg::SteelGradeSelectClick()
{
    SteelSectGrid->item(m_row, 2)->setText(SteelGradeSelect->currentText());
    CalcDeflections();
}

void TCompositeSteelSectionDlg::OKBtnClick()
{
    // Writes the grids once more, so that text changed since the last analysis is stored too.
    WriteBack(rows(), m_member);
    m_guard = true;   // closing the grids changes nothing any more
    accept();
}

void TCompositeSteelSectionDlg::CancelBtnClick()
{
    // Goes through the overridden reject, so the button restores the parts in the same way as
    // Escape.
    reject();
}

void TCompositeSteelSectionDlg::reject()
{
    // Cancel, Escape and the close box alike put the parts back; closing the
    // grids writes nothing over them
    m_guard = true;
    // Restored before the base class ends the dialog, so the caller finds the old parts as soon as
    // it gets control back.
    Restore(m_saved, m_member);
    QDialog::reject();
}

bool ShowCompositeSteelSectionDlg(const LegacyDialogs::DialogHost& Host, const QString& DataBasePath,
                                  TKelvracompData& MemberData, TKelvraCompCalcData& CalcData)
{
    return LegacyDialogs::ShowHostedDialog<TCompositeSteelSectionDlg>(
        Host, QStringLiteral("Built Up Steel Sections"),
        [&](QWidget* owner) {
            // The dialog keeps references to the member and the calculation data, so both must
            // live until it closes. Nothing is left for the last callback to fetch.
            return std::make_unique<TCompositeSteelSectionDlg>(owner, Host, DataBasePath, MemberData, CalcData);
        },
        [](TCompositeSteelSectionDlg&) {});
}

} // namespace KelvracompInputDialogs
