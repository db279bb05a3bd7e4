/*
 * Builds the tables and buttons of a form from plain arguments: grid makes a one-row table that
 * cannot be edited and is selected a whole row at a time, and fill then fits it to a list.
 */
#include "legacy/KelvracompInputDialogs/TimberImportGrids.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace KelvracompInputDialogs {
namespace TimberImportGrids {

const QColor Yellow(Qt::yellow);

QTableWidget* grid(QWidget* parent, const char* name, int columns, const QRect& at)
{
    auto* g = new QTableWidget(1, columns, parent);
    g->setObjectName(QLatin1String(name));
    g->setGeometry(at);
    g->verticalHeader()->hide();
    g->setColumnWidth(0, 20);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

void fill(QTableWidget* g, const QStringList& list, int listWidthLess)
{
    // An empty list still keeps one row: it is numbered 1 and its entry is blank, as value() gives
    // an empty string past the end.
    g->setRowCount(std::max<int>(1, int(list.size())));
    for (int r = 0; r < g->rowCount(); ++r) {
        auto* number = new QTableWidgetItem(QString::number(r + 1));
        number->setFlags(Qt::ItemIsEnabled);
        g->setItem(r, 0, number);
        auto* entry = new QTableWidgetItem(list.value(r));
        entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        g->setItem(r, 1, entry);
    }
    // A viewport of 300 less 30 gives 270; the width never falls below 40.
    g->setColumnWidth(1, std::max(40, g->viewport()->width() - listWidthLess));
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QRect& at)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(at);
    b->setAutoDefault(false);
    return b;
}


} // namespace TimberImportGrids
} // namespace KelvracompInputDialogs
