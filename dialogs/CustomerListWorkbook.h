#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The supplier's customer list, an Excel workbook (".XLS", BIFF) read with
// libfreexl: the first worksheet from its second row on (the first is the
// heading), the first four columns of each row as text, up to the first
// row whose first cell is empty. Whole numbers read without decimals; a
// Boolean cell reads as empty.
namespace CustomerListWorkbook {

// The rows read; false with the reason in Error when the workbook cannot
// be opened or read (Rows then holds what was read).
bool Read(const QString& File, QList<QStringList>& Rows, QString* Error = nullptr);

// The message of an unreadable workbook.
QString UnreadableMessage(const QString& File);

// Where Find goes next in a grid of Rows rows by 4 columns: the first cell
// after (Row, Column), row by row, whose text holds Text (letter case
// ignored), wrapping to the top and up to the current cell itself. Row -1
// starts before the first cell. False when no cell holds it.
bool FindNext(const QList<QStringList>& Rows, const QString& Text, int& Row, int& Column);

} // namespace CustomerListWorkbook
