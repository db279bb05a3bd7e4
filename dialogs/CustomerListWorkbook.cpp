#include "dialogs/CustomerListWorkbook.h"

#include "model/objects/StorageManager.h"

#include <freexl.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QSet>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace CustomerListWorkbook {

namespace {

constexpr int Columns = 4;

// libfreexl is not proof against a damaged workbook (a record of the
// wrong length can crash it), so it reads in a child process of its own:
// the child writes the cells to a pipe and a crash, an error or a hang of
// the child only makes the workbook unreadable. The child uses no Qt and
// ends with _exit.
//
// The pipe carries, per cell of the first four columns of each row read,
// a kind byte (CellEmpty, CellInteger, CellOther), a 4-byte length and the
// UTF-8 text; then the end byte.
constexpr char CellEmpty = 0, CellInteger = 1, CellOther = 2, EndOfRows = 'E';
constexpr int ChildSeconds = 30;

bool writeAll(int Fd, const void* Data, size_t Size)
{
    const char* p = static_cast<const char*>(Data);
    while (Size > 0) {
        const ssize_t n = ::write(Fd, p, Size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        Size -= size_t(n);
    }
    return true;
}

bool writeCell(int Fd, char Kind, const char* Text, size_t Length)
{
    const quint32 length = quint32(Length);
    return writeAll(Fd, &Kind, 1) && writeAll(Fd, &length, sizeof length) && (Length == 0 || writeAll(Fd, Text, Length));
}

[[noreturn]] void readInChild(const char* Path, int Fd)
{
    const void* handle = nullptr;
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_open(Path, &handle) != FREEXL_OK || freexl_select_active_worksheet(handle, 0) != FREEXL_OK
        || freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK)
        ::_exit(1);
    char number[64];
    for (unsigned int r = 1; r < rows; ++r) {
        for (unsigned short c = 0; c < Columns; ++c) {
            FreeXL_CellValue cell;
            cell.type = FREEXL_CELL_NULL;
            if (c < columns && freexl_get_cell_value(handle, r, c, &cell) != FREEXL_OK)
                ::_exit(1);
            if (c == 0 && (cell.type == FREEXL_CELL_NULL
                           || ((cell.type == FREEXL_CELL_TEXT || cell.type == FREEXL_CELL_SST_TEXT)
                               && (!cell.value.text_value || !*cell.value.text_value))))
                r = rows;   // the first empty customer number ends the list
            if (r == rows)
                break;
            bool ok = true;
            switch (cell.type) {
            case FREEXL_CELL_INT:
                std::snprintf(number, sizeof number, "%d", cell.value.int_value);
                ok = writeCell(Fd, CellInteger, number, std::strlen(number));
                break;
            case FREEXL_CELL_DOUBLE: {
                const double v = cell.value.double_value;
                // whole numbers without decimals
                if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15)
                    std::snprintf(number, sizeof number, "%lld", static_cast<long long>(v));
                else
                    std::snprintf(number, sizeof number, "%.15g", v);
                ok = writeCell(Fd, CellOther, number, std::strlen(number));
                break;
            }
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME: {
                const char* text = cell.value.text_value ? cell.value.text_value : "";
                ok = writeCell(Fd, CellOther, text, std::strlen(text));
                break;
            }
            default:
                ok = writeCell(Fd, CellEmpty, "", 0);
            }
            if (!ok)
                ::_exit(1);
        }
    }
    const char end = EndOfRows;
    ::_exit(writeAll(Fd, &end, 1) ? 0 : 1);
}

// Runs the child over File; its bytes, or false when it failed, crashed or
// took too long.
bool readThroughChild(const QString& File, QByteArray& Out)
{
    const QByteArray path = QFile::encodeName(File);
    int fds[2];
    if (::pipe(fds) != 0)
        return false;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    if (child == 0) {
        ::close(fds[0]);
        readInChild(path.constData(), fds[1]);
    }
    ::close(fds[1]);
    const QDeadlineTimer deadline{std::chrono::seconds(ChildSeconds)};
    bool timedOut = false;
    char buffer[65536];
    for (;;) {
        pollfd p{fds[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, int(qMax<qint64>(0, deadline.remainingTime())));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            timedOut = true;
            break;
        }
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        Out.append(buffer, qsizetype(n));
    }
    ::close(fds[0]);
    if (timedOut)
        ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return !timedOut && WIFEXITED(status) && WEXITSTATUS(status) == 0 && Out.endsWith(EndOfRows);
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
    QByteArray bytes;
    if (!readThroughChild(File, bytes)) {
        if (Error)
            *Error = QStringLiteral("not a workbook that can be read");
        return false;
    }
    // a Boolean cell reads as empty
    const QSet<QPair<int, int>> booleans = booleanCells(File);
    qsizetype at = 0;
    const qsizetype end = bytes.size() - 1;   // before the end byte
    QStringList row;
    while (at + 5 <= end) {
        const char kind = bytes.at(at);
        quint32 length = 0;
        std::memcpy(&length, bytes.constData() + at + 1, sizeof length);
        at += 5;
        if (length > quint32(end - at))
            return false;
        QString text = QString::fromUtf8(bytes.constData() + at, qsizetype(length));
        at += qsizetype(length);
        if (kind == CellInteger && booleans.contains({int(Rows.size()) + 1, int(row.size())}))
            text.clear();
        row.append(text);
        if (row.size() == Columns) {
            Rows.append(row);
            row.clear();
        }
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
