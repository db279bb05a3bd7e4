#include "legacy/KelvracompInputDialogs/f_VeroziZadiGridEditorFrame.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace KelvracompInputDialogs {

using namespace VeroziZadiGridColumns;

namespace {

const int ColumnWidths[Count] = {20, 20, 30, 30, 50, 60, 150, 50, 50, 50, 100, 0};

// The drop-down lists of the fixed columns and the magnitude editor that
// watches what is typed.
class GridDelegate final : public QStyledItemDelegate {
public:
    explicit GridDelegate(TFrameVeroziZadiGridEditor* Frame) : QStyledItemDelegate(Frame), m_frame(Frame) { }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        VeroziZadiGrid* rules = m_frame->rules();
        const int col = index.column();
        if (rules && (col == LoadCase || col == Type || col == UDLSource || col == HorizontalOffset
                      || col == VerticalOffset)) {
            auto* box = new QComboBox(parent);
            box->addItems(rules->editorList(col));
            box->setMaxVisibleItems(10);
            box->setEditable(false);
            return box;
        }
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor); line && col == Magnitude) {
            const int row = index.row() + 1;
            QObject::connect(line, &QLineEdit::textEdited, line, [this, line, row](const QString& text) {
                m_frame->LoadsGridEditChange(Magnitude, row, text);
                if (VeroziZadiGrid* r = m_frame->rules(); r && r->cell(Magnitude, row) != text)
                    line->setText(r->cell(Magnitude, row));
            });
        }
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            const int at = box->findText(index.data().toString(), Qt::MatchFixedString);
            box->setCurrentIndex(at);
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            model->setData(index, box->currentText());
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    TFrameVeroziZadiGridEditor* m_frame;
};

} // namespace

TFrameVeroziZadiGridEditor::TFrameVeroziZadiGridEditor(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameVeroziZadiGridEditor"));
    m_model = new QStandardItemModel(1, Count, this);
    LoadsGrid = new QTableView(this);
    LoadsGrid->setObjectName(QStringLiteral("LoadsGrid"));
    LoadsGrid->setModel(m_model);
    LoadsGrid->setItemDelegate(new GridDelegate(this));
    LoadsGrid->verticalHeader()->hide();
    LoadsGrid->verticalHeader()->setDefaultSectionSize(GridRowHeight);
    LoadsGrid->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                               | QAbstractItemView::AnyKeyPressed);
    LoadsGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    LoadsGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    LoadsGrid->installEventFilter(this);
    connect(LoadsGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                if (current.isValid() && !m_filling)
                    LoadsGridSelectCell(current.column(), current.row() + 1);
            });
    connect(m_model, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
        if (m_filling || !m_rules)
            return;
        const int row = item->row() + 1;
        if (item->column() == Calculate)
            m_rules->LoadsGridCheckBoxClick(row, item->checkState() == Qt::Checked);
        else if (item->column() > Calculate)
            m_rules->setCell(item->column(), row, item->text());
    });
    connect(LoadsGrid, &QTableView::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex index = LoadsGrid->indexAt(at);
        if (m_rules && index.isValid() && m_rules->LoadsGridRightClickCell(index.row() + 1, index.column())) {
            refresh();
            LoadsGrid->setCurrentIndex(index);
        }
    });
    connect(LoadsGrid, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (m_rules)
            m_rules->LoadsGridDblClickCell(index.row() + 1, index.column());
    });

    PanelButtons = new QWidget(this);
    PanelButtons->setObjectName(QStringLiteral("PanelButtons"));
    auto* buttons = new QHBoxLayout(PanelButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    const auto button = [&](const char* name, const QString& caption, const QString& hint) {
        auto* b = new QPushButton(caption, PanelButtons);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        buttons->addWidget(b);
        return b;
    };
    using Kind = VeroziZadiGrid::AddKind;
    connect(button("btnAddSW", QStringLiteral("Add &SW"), QStringLiteral("Add self weight")), &QPushButton::clicked,
            this, [this] { add(Kind::SelfWeight); });
    connect(button("btnAddLoad", QStringLiteral("Add &UDL"), QStringLiteral("Add a distributed load")),
            &QPushButton::clicked, this, [this] { add(Kind::UDL); });
    connect(button("BtnAddPL", QStringLiteral("Add &PL"), QStringLiteral("Add a point load to member")),
            &QPushButton::clicked, this, [this] { add(Kind::Point); });
    connect(button("BtnAddAxial", QStringLiteral("Add &Axial"), QStringLiteral("Add Axial Load")),
            &QPushButton::clicked, this, [this] { add(Kind::Axial); });
    connect(button("btnAddMom", QStringLiteral("Add &Mom"), QStringLiteral("Add moment at point")),
            &QPushButton::clicked, this, [this] { add(Kind::Moment); });
    connect(button("btnDeleteLoad", QStringLiteral("&Delete"), QStringLiteral("Delete current load line")),
            &QPushButton::clicked, this, [this] {
                if (!m_rules)
                    return;
                m_rules->btnDeleteLoadClick();
                refresh();
            });
    connect(button("btnCopyLoad", QStringLiteral("&Copy"), QStringLiteral("Copy the current line to the end of the list")),
            &QPushButton::clicked, this, [this] {
                if (m_rules && m_rules->btnCopyLoadClick())
                    refresh();
            });
    btnLoadCombination = button("btnLoadCombination", QStringLiteral("Com&bination Data"),
                                QStringLiteral("Set up the combination & deflection rules"));
    btnReactionsLoadFactors = button("btnReactionsLoadFactors", QStringLiteral("Applied &Reactions LC Data"),
                                     QStringLiteral("Check the combination rules for an applied load"));
    btnReactionsLoadFactors->setStyleSheet(QStringLiteral("color: blue; font-weight: bold"));
    btnReactionsLoadFactors->hide();
    buttons->addStretch();

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(LoadsGrid);
    main->addWidget(PanelButtons);
    main->addStretch();
}

TFrameVeroziZadiGridEditor::~TFrameVeroziZadiGridEditor() = default;

void TFrameVeroziZadiGridEditor::setVeroziZadiModel(VeroziZadiModelClass* Value)
{
    p_VeroziZadiModel = Value;
    if (m_rules)
        m_rules->veroziZadiModel = Value;
}

void TFrameVeroziZadiGridEditor::setCombinedUDLString1(const QString& Value)
{
    p_CombinedUDLString1 = Value;
    if (m_rules)
        m_rules->combinedUDLString1 = Value;
}

void TFrameVeroziZadiGridEditor::setCombinedUDLString2(const QString& Value)
{
    p_CombinedUDLString2 = Value;
    if (m_rules)
        m_rules->combinedUDLString2 = Value;
}

void TFrameVeroziZadiGridEditor::SetShowReactionsLF(bool Value)
{
    p_showReactionsLF = Value;
    btnReactionsLoadFactors->setVisible(Value);
}

void TFrameVeroziZadiGridEditor::DoShow()
{
    if (!p_KelvracompData)
        return;
    m_rules = std::make_unique<VeroziZadiGrid>(*p_KelvracompData, p_AxixType);
    m_rules->kelvraSystemData = p_KelvraSystemData;
    m_rules->systemData = p_SystemData;
    m_rules->veroziZadiModel = p_VeroziZadiModel;
    m_rules->combinedUDLString1 = p_CombinedUDLString1;
    m_rules->combinedUDLString2 = p_CombinedUDLString2;
    m_rules->host = m_host;
    m_rules->onCalculate = [this] { emit onCalculate(this); };
    LoadsGrid->setColumnHidden(UserUDL, true);
    for (int c = 0; c < UserUDL; ++c)
        LoadsGrid->setColumnWidth(c, ColumnWidths[c]);
    p_AddLoad = false;
    SetStringGridData();
}

void TFrameVeroziZadiGridEditor::SetStringGridData()
{
    if (!m_rules)
        return;
    m_rules->SetStringGridData();
    refresh();
}

void TFrameVeroziZadiGridEditor::refresh()
{
    if (!m_rules)
        return;
    m_filling = true;
    const int rows = m_rules->rowCount() - 1;
    m_model->setRowCount(rows);
    QStringList headers(Count, QString());
    headers[LoadCase] = QStringLiteral("LC");
    headers[Type] = QStringLiteral("Type");
    headers[UDLSource] = QStringLiteral("UDL List");
    headers[Magnitude] = m_rules->magnitudeHeader();
    headers[Locations] = QStringLiteral("Locations (mm, ratio)");
    // the three offset columns share one heading
    headers[HorizontalOffset] = QStringLiteral("Offset (Hor Ver (x, y, z(mm))");
    headers[EndOffsets] = QStringLiteral("End offsets (mm)");
    m_model->setHorizontalHeaderLabels(headers);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 0; c < Count; ++c) {
            auto* item = new QStandardItem;
            if (c == Number) {
                item->setText(QString::number(r));
                item->setEditable(false);
            } else if (c == Calculate) {
                item->setCheckable(true);
                item->setEditable(false);
                item->setCheckState(m_rules->checked(r) ? Qt::Checked : Qt::Unchecked);
            } else {
                item->setText(m_rules->cell(c, r));
            }
            const QString hint = VeroziZadiGrid::cellHint(c);
            if (!hint.isEmpty())
                item->setToolTip(hint);
            m_model->setItem(r - 1, c, item);
        }
    }
    if (m_rules->lastRow() >= 1 && m_rules->lastRow() <= rows)
        LoadsGrid->setCurrentIndex(m_model->index(m_rules->lastRow() - 1, m_rules->lastCol()));
    m_filling = false;
    SetStringGridHeight();
}

void TFrameVeroziZadiGridEditor::SetStringGridHeight()
{
    if (!m_rules)
        return;
    LoadsGrid->setFixedHeight(gridHeight(m_rules->rowCount(), height(), PanelButtons->sizeHint().height())
                              + LoadsGrid->horizontalHeader()->height());
    QList<int> others;
    for (int c = 0; c < UserUDL; ++c) {
        if (c != Magnitude)
            others << LoadsGrid->columnWidth(c);
    }
    LoadsGrid->setColumnWidth(Magnitude, magnitudeColumnWidth(LoadsGrid->viewport()->width(), others));
}

void TFrameVeroziZadiGridEditor::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    if (!m_filling)
        SetStringGridHeight();
}

void TFrameVeroziZadiGridEditor::afterChange(bool Calculate)
{
    refresh();
    if (Calculate)
        emit onCalculate(this);
}

void TFrameVeroziZadiGridEditor::add(VeroziZadiGrid::AddKind Kind)
{
    if (m_rules && m_rules->btnAddLoadClick(Kind))
        refresh();
}

void TFrameVeroziZadiGridEditor::LoadsGridSelectCell(int ACol, int ARow)
{
    if (!m_rules)
        return;
    if (ACol != m_rules->lastCol() || ARow != m_rules->lastRow()) {
        const int committedRow = m_rules->lastRow();
        const bool changed = m_rules->ShowCurrentUDLDialog(ACol, ARow, true);
        m_rules->LoadsGridClick(ARow);
        m_filling = true;
        for (int r : {committedRow, ARow}) {
            if (r < 1 || r >= m_rules->rowCount())
                continue;
            for (int c = LoadCase; c < Count; ++c) {
                if (QStandardItem* item = m_model->item(r - 1, c); item && item->text() != m_rules->cell(c, r))
                    item->setText(m_rules->cell(c, r));
            }
        }
        m_model->setHeaderData(Magnitude, Qt::Horizontal, m_rules->magnitudeHeader());
        m_filling = false;
        if (changed)
            emit onCalculate(this);
    }
    m_rules->setLastCell(ACol, ARow);
}

void TFrameVeroziZadiGridEditor::LoadsGridExit()
{
    if (m_rules && m_rules->ShowCurrentUDLDialog(m_rules->lastCol(), m_rules->lastRow(), false))
        emit onCalculate(this);
}

void TFrameVeroziZadiGridEditor::LoadsGridEditChange(int ACol, int ARow, const QString& Value)
{
    if (!m_rules || ACol != Magnitude || ARow < 1 || ARow >= m_rules->rowCount())
        return;
    // the cell holds what is typed, as the editor shows it
    m_rules->setCell(ACol, ARow, Value);
    if (m_rules->ShowReactionSelectDlg(ACol, ARow, Value))
        emit onCalculate(this);
}

bool TFrameVeroziZadiGridEditor::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == LoadsGrid && m_rules) {
        if (Event->type() == QEvent::FocusIn) {
            // entering the grid: the current cell is the one being edited
            const QModelIndex at = LoadsGrid->currentIndex();
            if (at.isValid())
                m_rules->setLastCell(at.column(), at.row() + 1);
        } else if (Event->type() == QEvent::FocusOut) {
            LoadsGridExit();
        } else if (Event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(Event);
            const QModelIndex at = LoadsGrid->currentIndex();
            if (key->key() == Qt::Key_Tab && at.row() == m_model->rowCount() - 1 && at.column() == EndOffsets
                && m_rules->rowCount() <= MaxLoadRows)
                p_AddLoad = true;
        } else if (Event->type() == QEvent::KeyRelease && p_AddLoad) {
            p_AddLoad = false;
            add(VeroziZadiGrid::AddKind::FromGrid);
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

} // namespace KelvracompInputDialogs
