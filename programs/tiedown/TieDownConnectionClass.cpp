/*
 * Keeps the tie-down catalogue in memory as one list of connections per location, reads and writes
 * it as a binary file and searches it for rows that can carry a force. Loading parses into a
 * separate array that replaces the member only when the whole file was read. A failed load sets
 * m_readFailed, and Free then refuses to write over the file. The Get and Put methods reach their
 * data through record and row, so a wrong location or position gives an empty value or changes
 * nothing.
 */
#include "programs/tiedown/TieDownConnectionClass.h"

#include "core/files/AtomicSave.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXReadError.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "core/text/KelvraCompString.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

using namespace TiedownConstants;
using namespace TieDownConnectionClass;

namespace {

// The fewest bytes a stored connection and a stored capacity row take:
// four texts of at least a tag and a length byte and a small integer; a
// text and six numbers of at least two bytes.
constexpr qint64 MinConnectionBytes = 4 * 2 + 2;
constexpr qint64 MinRowBytes = 2 + JointGroupCount * 2;

// Rejects a count that cannot fit in the bytes left, before a loop starts on it. With 20 bytes
// left, two connections of at least 10 bytes pass and three are refused. The product is taken in
// 64 bits so that a huge count cannot overflow. Zero and negative counts pass, and the loops that
// follow then do not run.
void checkCount(qint32 n, qint64 minimum, const TKXReader& reader, qint64 size, const char* what)
{
    if (n > 0 && qint64(n) * minimum > size - reader.position())
        throw TKXReadError(QStringLiteral("it holds no room for %1 %2").arg(n).arg(QLatin1String(what)));
}

// Loading and saving both get their path here, so they cannot end up on different files.
QString catalogueFile(const QString& SystemPath)
{
    return SuitePaths::resolve(SuitePaths::fromStored(SystemPath), TieDownsFileName);
}

} // namespace

namespace TieDownConnectionClass {

// Exchange sort in place: position j is compared with every later k and swapped whenever
// CompareTwoMarks says so. If true means that the first belongs after the second, C, A, B becomes
// A, C, B in the first pass and A, B, C in the second. CompareTwoMarks must not return true for a
// pair in both orders, because k stays put after a swap and the loop would never end.
void SortByCode(TTieDownArray& Connections)
{
    const qsizetype n = Connections.size();
    for (qsizetype j = 0; j < n; ++j) {
        qsizetype k = j + 1;
        while (k < n) {
            if (KelvraCompString::CompareTwoMarks(Connections.at(j).Code, Connections.at(k).Code))
                Connections.swapItemsAt(j, k); // and the same k again
            else
                ++k;
        }
    }
}

// Returns one text per connection with at least one fitting row: the location, the position and
// then each fitting row, separated by blanks. Rows 0 and 2 of connection 3 in location 1 give "1 3
// 0 2". The numbers are positions in the current lists, so they go stale once a connection is
// deleted or the catalogue is loaded again.
QStringList FindSuitableTieDowns(const TTieDowns& TieDowns, TTiedownLocations Location, TJointGroup JointGroup,
                                 double Force, bool CalculatedOk)
{
    QStringList found;
    if (!CalculatedOk || !IsTiedownLocation(Location) || !IsJointGroup(JointGroup))
        return found;
    const TTieDownArray& connections = TieDowns.all()[std::size_t(Location)];
    for (qsizetype p = 0; p < connections.size(); ++p) {
        QString entry;
        const TUpLiftCapacityArray& rows = connections.at(p).UpLiftCapacity;
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const double c = rows.at(r).TieDownValues[std::size_t(JointGroup)];
            // A capacity equal to the force is enough, and a negative capacity fits any force. For
            // a force of 12.5, the capacities 10, 12.5 and -1 give rows 1 and 2.
            if (Force <= c || c < 0.0) {
                // The location and position are written with the first fitting row, so an entry
                // that is still empty afterwards means that no row fits.
                if (entry.isEmpty())
                    entry = QString::number(int(Location)) + u' ' + QString::number(p);
                entry += u' ' + QString::number(r);
            }
        }
        if (!entry.isEmpty())
            found.append(entry);
    }
    return found;
}

} // namespace TieDownConnectionClass

// A missing file is not treated as a read failure: LoadFile is not called and the catalogue simply
// starts empty.
TTieDowns::TTieDowns(const QString& SystemPath)
{
    const QString path = catalogueFile(SystemPath);
    if (QFileInfo(path).isFile())
        LoadFile(path);
}

// Returns false only when a requested save did not happen, with the reason in m_lastError. Without
// SaveData the file is not touched and the result is true.
bool TTieDowns::Free(const QString& SystemPath, bool SaveData)
{
    bool written = true;
    if (SaveData) {
        const QString path = catalogueFile(SystemPath);
        // After a failed read the lists in memory do not reflect the file, so writing them would
        // destroy data that may still be recoverable.
        if (m_readFailed) {
            m_lastError = QStringLiteral("The tie-down connections were not saved: %1 could not be read, so it is "
                                         "left as it is.")
                              .arg(path);
            written = false;
        } else {
            written = WriteFile(path);
        }
    }
    for (TTieDownArray& a : AllTiedownsArray)
        a.clear();
    return written;
}

// A file that cannot be opened is marked as a failed read just like a damaged one, so a later save
// is refused for it too.
bool TTieDowns::LoadFile(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) {
        for (TTieDownArray& a : AllTiedownsArray)
            a.clear();
        m_readFailed = true;
        m_lastError = QStringLiteral("%1 could not be opened: %2").arg(FileName, file.errorString());
        return false;
    }
    return LoadBytes(file.readAll(), FileName);
}

// Starts by dropping the old contents and the old error, so after a failure the catalogue is empty
// rather than still holding the previous data.
bool TTieDowns::LoadBytes(const QByteArray& Bytes, const QString& Source)
{
    for (TTieDownArray& a : AllTiedownsArray)
        a.clear();
    m_readFailed = false;
    m_lastError.clear();
    // Filled on the side, so that an error halfway through a file cannot leave half a catalogue in
    // the member.
    TAllTiedownsArray all;
    TKXReader reader(Bytes);
    const qint64 size = Bytes.size();
    try {
        reader.ReadInteger(); // the version
        for (TTieDownArray& location : all) {
            const qint32 n = reader.ReadInteger();
            checkCount(n, MinConnectionBytes, reader, size, "connections");
            for (qint32 i = 0; i < n; ++i) {
                TTieDownRecord r;
                // The order of these reads is the file format and must match the writes in
                // fileBytes; a change to one needs the same change in the other.
                r.TieDownName = reader.ReadString();
                r.TieDownNotes = reader.ReadString();
                r.Picture = reader.ReadString();
                r.Code = reader.ReadString();
                const qint32 m = reader.ReadInteger();
                checkCount(m, MinRowBytes, reader, size, "capacity rows");
                for (qint32 j = 0; j < m; ++j) {
                    TUpLiftCapacity c;
                    c.FixingDetails = reader.ReadString();
                    for (double& v : c.TieDownValues)
                        v = reader.ReadFloat();
                    r.UpLiftCapacity.append(c);
                }
                location.append(std::move(r));
            }
            // Sorting happens here and not while editing, so positions stay put as connections are
            // added or their codes change. The next save writes the lists in their order in
            // memory.
            SortByCode(location);
        }
    } catch (const TKXReadError& e) {
        m_readFailed = true;
        m_lastError = QStringLiteral("%1 is damaged: %2").arg(Source, e.message());
        return false;
    }
    AllTiedownsArray = std::move(all);
    return true;
}

// Writes the layout that LoadBytes reads: the version, then for each location a count and its
// connections, each with its own row count and rows. The locations carry no label and are told
// apart by their order alone.
QByteArray TTieDowns::fileBytes() const
{
    QByteArray bytes;
    {
        // The inner block ends the writer's life before bytes is returned, so nothing still points
        // at the array when it is handed out.
        TKXWriter w(&bytes, 1024);
        w.WriteInteger(FileVersion);
        for (const TTieDownArray& location : AllTiedownsArray) {
            w.WriteInteger(qint32(location.size()));
            for (const TTieDownRecord& r : location) {
                w.WriteString(r.TieDownName);
                w.WriteString(r.TieDownNotes);
                w.WriteString(r.Picture);
                w.WriteString(r.Code);
                w.WriteInteger(qint32(r.UpLiftCapacity.size()));
                for (const TUpLiftCapacity& c : r.UpLiftCapacity) {
                    w.WriteString(c.FixingDetails);
                    for (double v : c.TieDownValues)
                        w.WriteFloat(v);
                }
            }
        }
    }
    return bytes;
}

bool TTieDowns::WriteFile(const QString& FileName)
{
    QString error;
    if (!AtomicSave::saveFile(FileName, fileBytes(), &error)) {
        m_lastError = QStringLiteral("The tie-down connections could not be saved: %1").arg(error);
        return false;
    }
    return true;
}

// The one place where a location and position are checked for reading. The pointer refers into the
// list, so it must not be kept across a resize, a removal or a load.
const TTieDownRecord* TTieDowns::record(TTiedownLocations l, int Pos) const
{
    if (!IsTiedownLocation(l))
        return nullptr;
    const TTieDownArray& a = AllTiedownsArray[std::size_t(l)];
    return Pos >= 0 && Pos < a.size() ? &a.at(Pos) : nullptr;
}

TTieDownRecord* TTieDowns::record(TTiedownLocations l, int Pos)
{
    if (!IsTiedownLocation(l))
        return nullptr;
    TTieDownArray& a = AllTiedownsArray[std::size_t(l)];
    // The non-const index operator detaches a shared list first, so a change made through this
    // pointer does not reach other copies of the list.
    return Pos >= 0 && Pos < a.size() ? &a[Pos] : nullptr;
}

// Adds the check of the row index to that of record, so a null result can mean a wrong location,
// connection or row.
const TUpLiftCapacity* TTieDowns::row(TTiedownLocations l, int Pos, int ConnectionPos) const
{
    const TTieDownRecord* r = record(l, Pos);
    if (!r || ConnectionPos < 0 || ConnectionPos >= r->UpLiftCapacity.size())
        return nullptr;
    return &r->UpLiftCapacity.at(ConnectionPos);
}

TUpLiftCapacity* TTieDowns::row(TTiedownLocations l, int Pos, int ConnectionPos)
{
    TTieDownRecord* r = record(l, Pos);
    if (!r || ConnectionPos < 0 || ConnectionPos >= r->UpLiftCapacity.size())
        return nullptr;
    return &r->UpLiftCapacity[ConnectionPos];
}

int TTieDowns::GetNumberTieDowns(TTiedownLocations TiedownLocations) const
{
    return IsTiedownLocation(TiedownLocations) ? int(AllTiedownsArray[std::size_t(TiedownLocations)].size()) : 0;
}

// Growing adds empty records at the end and shrinking drops the last ones; a negative size counts
// as 0.
void TTieDowns::PutNumberTieDowns(TTiedownLocations TiedownLocations, int S)
{
    if (IsTiedownLocation(TiedownLocations))
        AllTiedownsArray[std::size_t(TiedownLocations)].resize(std::max(0, S));
}

QString TTieDowns::GetTieDownName(TTiedownLocations TiedownLocations, int Pos) const
{
    const TTieDownRecord* r = record(TiedownLocations, Pos);
    return r ? r->TieDownName : QString();
}

QString TTieDowns::GetTieDownNotes(TTiedownLocations TiedownLocations, int Pos) const
{
    const TTieDownRecord* r = record(TiedownLocations, Pos);
    return r ? r->TieDownNotes : QString();
}

QString TTieDowns::GetPicture(TTiedownLocations TiedownLocations, int Pos) const
{
    const TTieDownRecord* r = record(TiedownLocations, Pos);
    return r ? r->Picture : QString();
}

QString TTieDowns::GetCode(TTiedownLocations TiedownLocations, int Pos) const
{
    const TTieDownRecord* r = record(TiedownLocations, Pos);
    return r ? r->Code : QString();
}

// A position that does not exist is ignored without any sign to the caller, so the list has to be
// enlarged with PutNumberTieDowns first. The other Put methods for a connection behave the same
// way.
void TTieDowns::PutTieDownName(TTiedownLocations TiedownLocations, int Pos, const QString& S)
{
    if (TTieDownRecord* r = record(TiedownLocations, Pos))
        r->TieDownName = S;
}

void TTieDowns::PutTieDownNotes(TTiedownLocations TiedownLocations, int Pos, const QString& S)
{
    if (TTieDownRecord* r = record(TiedownLocations, Pos))
        r->TieDownNotes = S;
}

void TTieDowns::PutPicture(TTiedownLocations TiedownLocations, int Pos, const QString& S)
{
    if (TTieDownRecord* r = record(TiedownLocations, Pos))
        r->Picture = S;
}

void TTieDowns::PutCode(TTiedownLocations TiedownLocations, int Pos, const QString& S)
{
    if (TTieDownRecord* r = record(TiedownLocations, Pos))
        r->Code = S;
}

// Returns the highest row index, one less than the number of rows: 2 for three rows. The result -1
// covers both a connection without rows and one that does not exist.
int TTieDowns::GetNumberOfConnections(TTiedownLocations TiedownLocations, int Pos) const
{
    const TTieDownRecord* r = record(TiedownLocations, Pos);
    return r ? int(r->UpLiftCapacity.size()) - 1 : -1;
}

// Takes the real number of rows, unlike its Get counterpart: for three rows this is given 3 while
// GetNumberOfConnections returns 2. Existing rows below the new size keep their values.
void TTieDowns::PutNumberOfConnections(TTiedownLocations TiedownLocations, int Pos, int S)
{
    if (TTieDownRecord* r = record(TiedownLocations, Pos))
        r->UpLiftCapacity.resize(std::max(0, S));
}

QString TTieDowns::GetFixingDetails(TTiedownLocations TiedownLocations, int Pos, int ConnectionPos) const
{
    const TUpLiftCapacity* c = row(TiedownLocations, Pos, ConnectionPos);
    return c ? c->FixingDetails : QString();
}

void TTieDowns::PutFixingDetails(TTiedownLocations TiedownLocations, int Pos, const QString& S, int ConnectionPos)
{
    if (TUpLiftCapacity* c = row(TiedownLocations, Pos, ConnectionPos))
        c->FixingDetails = S;
}

// The result 0.0 also stands for a missing row or joint group, so a caller cannot tell these from
// a stored zero.
double TTieDowns::GetTieDownCapacity(TTiedownLocations TiedownLocations, int Pos, TJointGroup JValue,
                                     int ConnectionPos) const
{
    const TUpLiftCapacity* c = row(TiedownLocations, Pos, ConnectionPos);
    return c && IsJointGroup(JValue) ? c->TieDownValues[std::size_t(JValue)] : 0.0;
}

void TTieDowns::PutTieDownCapacity(TTiedownLocations TiedownLocations, int Pos, double S, TJointGroup JValue,
                                   int ConnectionPos)
{
    TUpLiftCapacity* c = row(TiedownLocations, Pos, ConnectionPos);
    if (c && IsJointGroup(JValue))
        c->TieDownValues[std::size_t(JValue)] = S;
}

// Compares the code exactly, including case and blanks. If several connections share a code, the
// lowest position is returned.
int TTieDowns::FindTieDownCodePos(TTiedownLocations TiedownLocations, const QString& Code) const
{
    if (!IsTiedownLocation(TiedownLocations))
        return -1;
    const TTieDownArray& a = AllTiedownsArray[std::size_t(TiedownLocations)];
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a.at(i).Code == Code)
            return int(i);
    return -1;
}

// Searches the rows of a single connection by exact text. The result -1 means no such row or no
// such connection.
int TTieDowns::FindTieDownFixingDetailsPos(TTiedownLocations TiedownLocations, int Pos,
                                           const QString& FixingDetails) const
{
    const TTieDownRecord* r = record(TiedownLocations, Pos);
    if (!r)
        return -1;
    for (qsizetype i = 0; i < r->UpLiftCapacity.size(); ++i)
        if (r->UpLiftCapacity.at(i).FixingDetails == FixingDetails)
            return int(i);
    return -1;
}

// Later connections move down by one: removing position 1 of four turns 2 and 3 into 1 and 2, so
// callers must adjust the positions they hold. The check is needed because removeAt requires a
// valid index.
void TTieDowns::DeleteTieDown(TTiedownLocations TiedownLocations, int Pos)
{
    if (record(TiedownLocations, Pos))
        AllTiedownsArray[std::size_t(TiedownLocations)].removeAt(Pos);
}
