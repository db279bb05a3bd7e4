#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>

class QPushButton;
class QTableWidget;
class QWidget;

namespace KelvracompInputDialogs {

// The grids and buttons the two import forms share.
namespace TimberImportGrids {

extern const QColor Yellow;

QTableWidget* grid(QWidget* parent, const char* name, int columns, const QRect& at);
// N entries give N+1 rows with the heading (at least one row below it),
// numbered from 1; the list column takes the grid's width less
// ListWidthLess.
void fill(QTableWidget* g, const QStringList& list, int ListWidthLess);
QPushButton* button(QWidget* parent, const char* name, const QString& text, const QRect& at);

} // namespace TimberImportGrids

} // namespace KelvracompInputDialogs
