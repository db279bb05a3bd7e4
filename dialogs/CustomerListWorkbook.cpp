#include "dialogs/CustomerListWorkbook.h"

#include "model/objects/StorageManager.h"

#include <freexl.h>

#include <QFile>
#include <QSet>

#include <algorithm>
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

quint16 word(const QByteArray& b, qsizetype at)
{
    return quint16(quint8(b.at(at))) | quint16(quint16(quint8(b.at(at + 1))) << 8);
}

// The cells of the first worksheet that hold a Boolean value. libfreexl
// gives such a cell as the whole number 0 or 1, so they are found from the
// workbook's own records: the BOOLERR records (not the error values) of the
// first worksheet's substream of the "Workbook" stream.
QSet<QPair<int, int>> booleanCells(const QString& File)
{
    QSet<QPair<int, int>> cells;
    TStgManager storage;
    storage.setReadOnly(true);
    if (!storage.OpenRoot(File))
        return cells;
    TStrmObject* stream = storage.RootStorage()->stream(QStringLiteral("Workbook"));
    if (!stream)
        stream = storage.RootStorage()->stream(QStringLiteral("Book"));
    if (!stream || stream->StrmSize() <= 0 || stream->StrmSize() > (qint64(1) << 30))
        return cells;
    QByteArray bytes(qsizetype(stream->StrmSize()), Qt::Uninitialized);
    stream->Seek(0, TStrmObject::soBeginning);
    if (stream->Read(bytes.data(), bytes.size()) != bytes.size())
        return cells;
    constexpr quint16 Bof = 0x0809, Eof = 0x000A, BoolErr = 0x0205, WorksheetBof = 0x0010;
    int depth = 0;          // substreams open
    bool inSheet = false;   // within the first worksheet's substream
    bool sheetSeen = false;
    for (qsizetype at = 0; at + 4 <= bytes.size();) {
        const quint16 type = word(bytes, at);
        const quint16 length = word(bytes, at + 2);
        const qsizetype data = at + 4;
        if (data + length > bytes.size())
            break;
        if (type == Bof) {
            ++depth;
            if (!sheetSeen && depth == 1 && length >= 4 && word(bytes, data + 2) == WorksheetBof)
                inSheet = sheetSeen = true;
        } else if (type == Eof) {
            if (inSheet && depth == 1)
                break;
            depth = std::max(0, depth - 1);
        } else if (inSheet && depth == 1 && type == BoolErr && length >= 8 && bytes.at(data + 7) == 0) {
            cells.insert({word(bytes, data), word(bytes, data + 2)});
        }
        at = data + length;
    }
    return cells;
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
    // a Boolean cell reads as empty
    const QSet<QPair<int, int>> booleans = booleanCells(File);
    for (unsigned int r = 1; r < rows; ++r) {
        QStringList row;
        for (int c = 0; c < Columns; ++c) {
            FreeXL_CellValue cell;
            QString text;
            if (c < columns) {
                if (freexl_get_cell_value(handle, r, static_cast<unsigned short>(c), &cell) != FREEXL_OK)
                    return fail(QStringLiteral("a cell cannot be read"));
                text = booleans.contains({int(r), c}) ? QString() : cellText(cell);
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
