/*
 * Edits the holes and rectangles of a member in two tables and passes them to the IBeamHoleRules
 * functions for changes and acceptance. FromMember fills m_entries, show() copies m_entries into
 * the tables and read() copies the tables back. Add, Delete and OK each call read() first, so the
 * rules work on what the user has typed, and then show() to display what the rules left. Accept
 * receives the member and the timber properties on OK, and the dialog closes only when it returns
 * true.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompIBeamHoleDlg.h"

#include "legacy/common/LegacyDialogs.h"

#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TKelvracompData.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace KelvracompInputDialogs {

using namespace IBeamHoleRules;

namespace {

// Lays the table out on its side: a row is a property and a column is one hole. Column 0 holds the
// captions, which are enabled but not editable, so data starts at column 1 and entry c sits in
// column c + 1.
QTableWidget* grid(QWidget* parent, const QStringList& captions)
{
    auto* g = new QTableWidget(int(captions.size()), 1, parent);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    for (int r = 0; r < captions.size(); ++r) {
        auto* item = new QTableWidgetItem(captions[r]);
        item->setFlags(Qt::ItemIsEnabled);
        g->setItem(r, 0, item);
    }
    g->setColumnWidth(0, 90);
    return g;
}

} // namespace

TDefineIBeamHolesDlg::TDefineIBeamHolesDlg(QWidget* Parent, const LegacyDialogs::DialogHost& Host,
                                           TKelvracompData& MemberData, TTimberProp& TimberProp)
    : QDialog(Parent), m_host(Host), m_member(MemberData), m_prop(TimberProp)
{
    auto* main = new QVBoxLayout(this);
    auto section = [&](const QString& caption, QTableWidget*& g, const QStringList& rows, QPushButton*& addBtn,
                       QPushButton*& deleteBtn, const char* name) {
        auto* box = new QGroupBox(caption, this);
        auto* l = new QVBoxLayout(box);
        g = grid(box, rows);
        g->setObjectName(QString::fromLatin1(name));
        l->addWidget(g);
        auto* b = new QHBoxLayout;
        addBtn = new QPushButton(QStringLiteral("Add"), box);
        deleteBtn = new QPushButton(QStringLiteral("Delete"), box);
        b->addWidget(addBtn);
        b->addWidget(deleteBtn);
        l->addLayout(b);
        main->addWidget(box);
    };
    section(QStringLiteral("Holes"), HoleGrid, {QStringLiteral("Diameter (mm)"), QStringLiteral("Position")},
            AddHoleBtn, DeleteHoleBtn, "HoleGrid");
    section(QStringLiteral("Rectangles"), RectGrid,
            {QStringLiteral("Depth (mm)"), QStringLiteral("Width (mm)"), QStringLiteral("Position")}, AddRectBtn,
            DeleteRectBtn, "RectGrid");
    AddHoleBtn->setObjectName(QStringLiteral("AddHoleBtn"));
    DeleteHoleBtn->setObjectName(QStringLiteral("DeleteHoleBtn"));
    AddRectBtn->setObjectName(QStringLiteral("AddRectBtn"));
    DeleteRectBtn->setObjectName(QStringLiteral("DeleteRectBtn"));
    auto* buttons = new QHBoxLayout;
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    main->addLayout(buttons);

    // The tables exist by now, which show() needs. This show() is the private one that hides
    // QWidget::show(): it fills the tables and does not make the dialog visible.
    m_entries = FromMember(m_member);
    show();
    connect(AddHoleBtn, &QPushButton::clicked, this, &TDefineIBeamHolesDlg::AddHoleBtnClick);
    connect(AddRectBtn, &QPushButton::clicked, this, &TDefineIBeamHolesDlg::AddRectBtnClick);
    connect(DeleteHoleBtn, &QPushButton::clicked, this, &TDefineIBeamHolesDlg::DeleteHoleBtnClick);
    connect(DeleteRectBtn, &QPushButton::clicked, this, &TDefineIBeamHolesDlg::DeleteRectBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &TDefineIBeamHolesDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Rebuilds both entry lists from nothing, so the tables are the truth at this moment. A cell
// without an item reads as an empty string.
void TDefineIBeamHolesDlg::read()
{
    for (auto [g, h] : {std::pair{HoleGrid, &m_entries.Holes}, std::pair{RectGrid, &m_entries.Rects}}) {
        h->Columns.clear();
        for (int c = 1; c < g->columnCount(); ++c) {
            QStringList column;
            for (int r = 0; r < g->rowCount(); ++r)
                column.append(g->item(r, c) ? g->item(r, c)->text() : QString());
            h->Columns.append(column);
        }
        const int current = g->currentColumn();
        // Converts a table column to an entry index: column 3 gives 2, while the caption column or
        // no current cell gives -1, meaning nothing is selected.
        h->Selected = current >= 1 ? current - 1 : -1;
    }
}

// Replaces the data cells and drops surplus columns. The table owns its items and deletes the ones
// replaced, so no item pointer may be kept across this call.
void TDefineIBeamHolesDlg::show()
{
    for (auto [g, h] : {std::pair{HoleGrid, &m_entries.Holes}, std::pair{RectGrid, &m_entries.Rects}}) {
        g->setColumnCount(int(h->Columns.size()) + 1);
        for (int c = 0; c < h->Columns.size(); ++c) {
            g->setColumnWidth(c + 1, 64);
            for (int r = 0; r < h->CellCount; ++r)
                g->setItem(r, c + 1, new QTableWidgetItem(h->Columns[c].value(r)));
        }
        const GridSize size = g == HoleGrid ? SetHoleGridWidth(g->columnCount(), 64)
                                            : SetRectGridWidth(g->columnCount(), 64);
        g->setFixedSize(size.Width + 40, size.Height + 40);
    }
}

// read() has to come first, because show() rewrites the cells from m_entries and would otherwise
// lose typed text.
void TDefineIBeamHolesDlg::add(bool Rectangles)
{
    read();
    if (AddColumn(m_entries, Rectangles, MessageHost{m_host.application, m_host.screen}))
        show();
}

void TDefineIBeamHolesDlg::remove(bool Rectangles)
{
    read();
    if (DeleteColumn(m_entries, Rectangles, MessageHost{m_host.application, m_host.screen}))
        show();
}

// show() runs after a refusal too, so the user sees the entries as Accept left them.
void TDefineIBeamHolesDlg::OKBtnClick()
{
    read();
    const bool ok = Accept(m_entries, m_member, m_prop, MessageHost{m_host.application, m_host.screen});
    show();
    if (ok)
        accept();
}

// The dialog keeps references to MemberData and TimberProp, so both must outlive the call.
bool ShowDefineIBeamHolesDlg(const LegacyDialogs::DialogHost& Host, TKelvracompData& MemberData,
                             TTimberProp& TimberProp)
{
    return LegacyDialogs::ShowHostedDialog<TDefineIBeamHolesDlg>(
        Host, QStringLiteral("Define I Beam Holes"),
        [&](QWidget* owner) { return std::make_unique<TDefineIBeamHolesDlg>(owner, Host, MemberData, TimberProp); },
        [](TDefineIBeamHolesDlg&) {});
}

} // namespace KelvracompInputDialogs
