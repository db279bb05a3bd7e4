#include "dialogs/CustomerListWorkbook.h"

#include <freexl.h>

#include <QFile>

#include <cmath>

namespace CustomerListWorkbook {

namespace {

constexpr int Columns = 4;

QString cellText(const FreeXL_CellValue& cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE: {
        const double v = cell.value.double_value;
        if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15)
            return QString::number(static_cast<long long>(v));
        return QString::number(v, 'g', 15);
    }
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return cell.value.text_value ? QString::fromUtf8(cell.value.text_value) : QString();
    default:
        return {};
    }
}

} // namespace

QString UnreadableMessage(const QString& File)
{
    return QStringLiteral("The customer list ") + File + QStringLiteral(" could not be read.");
}

bool Read(const QString& File, QList<QStringList>& Rows, QString* Error)
{
    Rows.clear();
    const auto fail = [Error](const QString& why) {
        if (Error)
            *Error = why;
        return false;
    };
    const void* handle = nullptr;
    const QByteArray name = QFile::encodeName(File);
    if (freexl_open(name.constData(), &handle) != FREEXL_OK) {
        if (handle)
            freexl_close(handle);
        return fail(QStringLiteral("not a workbook"));
    }
    struct Closer {
        const void* h;
        ~Closer() { freexl_close(h); }
    } closer{handle};
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(handle, 0) != FREEXL_OK
        || freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK)
        return fail(QStringLiteral("no worksheet"));
    for (unsigned int r = 1; r < rows; ++r) {
        QStringList row;
        for (int c = 0; c < Columns; ++c) {
            FreeXL_CellValue cell;
            QString text;
            if (c < columns) {
                if (freexl_get_cell_value(handle, r, static_cast<unsigned short>(c), &cell) != FREEXL_OK)
                    return fail(QStringLiteral("a cell cannot be read"));
                text = cellText(cell);
            }
            row.append(text);
        }
        if (row.constFirst().isEmpty())
            break;
        Rows.append(row);
    }
    return true;
}

bool FindNext(const QList<QStringList>& Rows, const QString& Text, int& Row, int& Column)
{
    const int total = int(Rows.size()) * Columns;
    if (total == 0)
        return false;
    const int current = Row < 0 ? -1 : Row * Columns + Column;
    // every cell after the current one, then from the top up to and
    // including it
    for (int step = 1; step <= total; ++step) {
        int at = current + step;
        at = ((at % total) + total) % total;
        const int r = at / Columns;
        const int c = at % Columns;
        if (c < Rows.at(r).size() && Rows.at(r).at(c).contains(Text, Qt::CaseInsensitive)) {
            Row = r;
            Column = c;
            return true;
        }
    }
    return false;
}

} // namespace CustomerListWorkbook
