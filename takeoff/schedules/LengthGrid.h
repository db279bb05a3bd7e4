#pragma once

#include "takeoff/schedules/OrderLengthRules.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QWidget>

// A grid of lengths as the two order length editors show it: labels stand
// above its columns, its rows have the fixed height, its columns share its
// width and it takes the fixed size of its rows.
class LengthGrid {
public:
    LengthGrid(QWidget* Parent, const char* Name, const QStringList& Headings)
        : m_headings(new QWidget(Parent)), m_grid(new QTableWidget(0, int(Headings.size()), Parent))
    {
        m_grid->setObjectName(QString::fromLatin1(Name));
        m_grid->horizontalHeader()->hide();
        m_grid->verticalHeader()->hide();
        m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        m_grid->verticalHeader()->setMinimumSectionSize(1);
        m_grid->verticalHeader()->setDefaultSectionSize(OrderLengthRules::LengthGridRowHeight + 1);
        m_grid->horizontalHeader()->setStretchLastSection(true);
        m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_grid->setWordWrap(false);
        auto* row = new QHBoxLayout(m_headings);
        row->setContentsMargins(1, 0, 1, 0);
        row->setSpacing(0);
        for (const QString& h : Headings) {
            auto* label = new QLabel(h, m_headings);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
            row->addWidget(label);
            m_labels.append(label);
        }
    }

    QTableWidget* grid() const { return m_grid; }
    QWidget* headings() const { return m_headings; }

    // The grid takes Size; the columns share the width it has without a
    // scroll bar (NarrowWidth), the last one taking what is left.
    void resize(const OrderLengthRules::GridSize& Size, int NarrowWidth)
    {
        m_grid->setFixedSize(Size.Width, Size.Height);
        const int columns = m_grid->columnCount();
        const int each = (NarrowWidth - 3) / std::max(1, columns);
        for (int c = 0; c + 1 < columns; ++c) {
            m_grid->setColumnWidth(c, each);
            m_labels.at(c)->setFixedWidth(each);
        }
        // the last heading may stand out past the grid rather than be cut
        if (!m_labels.isEmpty())
            m_labels.last()->setMinimumWidth(std::max(1, Size.Width - 2 - each * (columns - 1)));
    }

private:
    QWidget* m_headings;
    QTableWidget* m_grid;
    QList<QLabel*> m_labels;
};
