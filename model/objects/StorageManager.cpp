#include "model/objects/StorageManager.h"

#include "core/files/AtomicSave.h"
#include "core/controls/PromptHandler.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QtEndian>

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

#include <algorithm>
#include <limits>

namespace {

const QString PathSeparator = QStringLiteral("\\");
const char Signature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr int LargeSectorShift = 12; // 4096-byte sectors
constexpr int SectorShiftOffset = 30;
constexpr qint64 SmallSectorStreamLimit = qint64(1) << 31;

// a walk of a path stops with one of these
struct WalkError {
    QString message;
};

void ensureGsf()
{
    static const bool ready = [] {
        gsf_init();
        return true;
    }();
    (void)ready;
}

QByteArray fileHeader(const QString& fileName, int bytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(bytes);
}

template <class T>
void unref(T* object)
{
    if (object)
        g_object_unref(object);
}

QDateTime fromGDateTime(GDateTime* time)
{
    if (!time)
        return {};
    const qint64 ms = g_date_time_to_unix(time) * 1000 + g_date_time_get_microsecond(time) / 1000;
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

// A new reference, or nullptr for an invalid time.
GDateTime* toGDateTime(const QDateTime& time)
{
    if (!time.isValid())
        return nullptr;
    const qint64 ms = time.toMSecsSinceEpoch();
    GDateTime* whole = g_date_time_new_from_unix_utc(ms / 1000);
    if (!whole)
        return nullptr;
    GDateTime* exact = g_date_time_add(whole, (ms % 1000) * 1000);
    g_date_time_unref(whole);
    return exact;
}

TDateTime localValue(const QDateTime& utc)
{
    return utc.isValid() ? DateTimeValue::fromDateTime(utc.toLocalTime()) : 0.0;
}

// The directory of a compound file, read straight from its bytes: libgsf
// keeps the modification time of an element but not its creation time.
class CompoundDirectory {
public:
    struct Entry {
        QString name;
        int type = 0; // 1 storage, 2 stream, 5 root
        quint32 left = Free, right = Free, child = Free;
        qsizetype offset = 0; // of the entry in the file
    };
    static constexpr quint32 Free = 0xFFFFFFFF;
    static constexpr int CreatedAt = 100;

    explicit CompoundDirectory(const QByteArray& bytes) : m_bytes(bytes) { read(); }

    const std::vector<Entry>& entries() const { return m_entries; }

    // The entries below a storage entry (its children's tree), each once.
    std::vector<const Entry*> children(const Entry& parent) const
    {
        std::vector<const Entry*> out;
        std::vector<quint32> pending{parent.child};
        std::vector<bool> seen(m_entries.size(), false);
        while (!pending.empty()) {
            const quint32 i = pending.back();
            pending.pop_back();
            if (i >= m_entries.size() || seen[i])
                continue;
            seen[i] = true;
            out.push_back(&m_entries[i]);
            pending.push_back(m_entries[i].left);
            pending.push_back(m_entries[i].right);
        }
        return out;
    }

private:
    quint32 u32(qsizetype at) const
    {
        if (at < 0 || at + 4 > m_bytes.size())
            return Free;
        return qFromLittleEndian<quint32>(m_bytes.constData() + at);
    }

    qsizetype sectorOffset(quint32 sector) const { return qsizetype(sector + 1) << m_shift; }

    void read()
    {
        if (m_bytes.size() < 512 || !m_bytes.startsWith(QByteArray(Signature, 8)))
            return;
        m_shift = qFromLittleEndian<quint16>(m_bytes.constData() + SectorShiftOffset);
        if (m_shift != 9 && m_shift != LargeSectorShift)
            return;
        const qsizetype sectorSize = qsizetype(1) << m_shift;
        const quint64 sectors = quint64(m_bytes.size()) / quint64(sectorSize);
        // the sectors of the allocation table: 109 in the header, then the chain of the rest
        std::vector<quint32> fatSectors;
        for (int i = 0; i < 109; ++i)
            fatSectors.push_back(u32(76 + 4 * i));
        quint32 more = u32(68);
        for (quint64 steps = 0; more < sectors && steps < sectors; ++steps) {
            const qsizetype at = sectorOffset(more);
            for (qsizetype k = 0; k + 1 < sectorSize / 4; ++k)
                fatSectors.push_back(u32(at + 4 * k));
            more = u32(at + sectorSize - 4);
        }
        std::vector<quint32> fat;
        for (quint32 s : fatSectors) {
            if (s >= sectors)
                continue;
            const qsizetype at = sectorOffset(s);
            for (qsizetype k = 0; k < sectorSize / 4 && fat.size() < sectors; ++k)
                fat.push_back(u32(at + 4 * k));
        }
        // the directory's chain of sectors, each holding entries of 128 bytes
        quint32 sector = u32(48);
        for (quint64 steps = 0; sector < sectors && steps < sectors; ++steps) {
            const qsizetype at = sectorOffset(sector);
            for (qsizetype e = 0; e + 128 <= sectorSize && at + e + 128 <= m_bytes.size(); e += 128) {
                Entry entry;
                entry.offset = at + e;
                const int nameBytes = qFromLittleEndian<quint16>(m_bytes.constData() + entry.offset + 64);
                const int units = std::clamp(nameBytes / 2 - 1, 0, 31);
                entry.name = QString::fromUtf16(reinterpret_cast<const char16_t*>(m_bytes.constData() + entry.offset), units);
                entry.type = static_cast<quint8>(m_bytes.at(entry.offset + 66));
                entry.left = u32(entry.offset + 68);
                entry.right = u32(entry.offset + 72);
                entry.child = u32(entry.offset + 76);
                m_entries.push_back(entry);
            }
            sector = sector < fat.size() ? fat[sector] : Free;
        }
    }

    const QByteArray& m_bytes;
    int m_shift = 9;
    std::vector<Entry> m_entries;
};

constexpr qint64 FileTimeEpochMs = 11644473600000; // 1601-01-01 to 1970-01-01

QDateTime fromFileTime(quint64 fileTime)
{
    if (fileTime == 0 || fileTime / 10000 > quint64(std::numeric_limits<qint64>::max() / 2))
        return {};
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(qint64(fileTime / 10000) - FileTimeEpochMs, Qt::UTC);
    return t.isValid() ? t : QDateTime();
}

quint64 toFileTime(const QDateTime& time)
{
    if (!time.isValid() || time.toMSecsSinceEpoch() < -FileTimeEpochMs)
        return 0;
    return quint64(time.toMSecsSinceEpoch() + FileTimeEpochMs) * 10000;
}

// Walks the directory beside the tree read from it, element by name.
template <class Visit>
void walkTimes(const CompoundDirectory& dir, const CompoundDirectory::Entry& entry, TStgObject& stg, int depth,
               Visit visit)
{
    if (depth > 256)
        return;
    for (const CompoundDirectory::Entry* child : dir.children(entry)) {
        if (child->type == 1) {
            if (TStgObject* sub = stg.storage(child->name)) {
                visit(*child, sub, nullptr);
                walkTimes(dir, *child, *sub, depth + 1, visit);
            }
        } else if (child->type == 2) {
            if (TStrmObject* s = stg.stream(child->name))
                visit(*child, nullptr, s);
        }
    }
}

// Reads the children of `infile` into `stg`.
void readTree(GsfInfile* infile, TStgObject& stg)
{
    const int n = gsf_infile_num_children(infile);
    for (int i = 0; i < n; ++i) {
        const char* rawName = gsf_infile_name_by_index(infile, i);
        const QString name = QString::fromUtf8(rawName ? rawName : "");
        GsfInput* child = gsf_infile_child_by_index(infile, i);
        if (!child)
            throw WalkError{QObject::tr("the element %1 cannot be read").arg(name)};
        if (GSF_IS_INFILE(child) && gsf_infile_num_children(GSF_INFILE(child)) >= 0) {
            TStgObject* sub = stg.CreateStorage(name);
            if (sub) {
                sub->setTimesUtc(QDateTime(), fromGDateTime(gsf_input_get_modtime(child)));
                readTree(GSF_INFILE(child), *sub);
            }
        } else {
            const gsf_off_t size = gsf_input_size(child);
            if (size < 0 || size > std::numeric_limits<int>::max() / 2) {
                unref(child);
                throw WalkError{QObject::tr("the stream %1 is too large").arg(name)};
            }
            QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
            if (size > 0 && !gsf_input_read(child, static_cast<size_t>(size), reinterpret_cast<guint8*>(bytes.data()))) {
                unref(child);
                throw WalkError{QObject::tr("the stream %1 ends early").arg(name)};
            }
            if (TStrmObject* stream = stg.CreateStream(name)) {
                stream->setContents(bytes);
                stream->setTimesUtc(QDateTime(), fromGDateTime(gsf_input_get_modtime(child)));
            }
        }
        unref(child);
    }
}

GsfOutput* newChild(GsfOutfile* outfile, const QString& name, bool storage, const QDateTime& modified)
{
    GDateTime* time = toGDateTime(modified);
    GsfOutput* child = time ? gsf_outfile_new_child_full(outfile, name.toUtf8().constData(), storage, "modtime", time,
                                                         nullptr)
                            : gsf_outfile_new_child(outfile, name.toUtf8().constData(), storage);
    if (time)
        g_date_time_unref(time);
    return child;
}

// The creation times go into the directory libgsf wrote.
void writeCreationTimes(QByteArray& bytes, TStgObject& root)
{
    const QByteArray copy = bytes;
    const CompoundDirectory dir(copy);
    if (dir.entries().empty())
        return;
    auto put = [&](const CompoundDirectory::Entry& e, const QDateTime& created) {
        const quint64 ft = toFileTime(created);
        if (ft != 0 && e.offset + CompoundDirectory::CreatedAt + 8 <= bytes.size())
            qToLittleEndian<quint64>(ft, bytes.data() + e.offset + CompoundDirectory::CreatedAt);
    };
    put(dir.entries().front(), root.createdUtc());
    walkTimes(dir, dir.entries().front(), root, 0,
              [&](const CompoundDirectory::Entry& e, TStgObject* stg, TStrmObject* strm) {
                  put(e, stg ? stg->createdUtc() : strm->createdUtc());
              });
}

void readCreationTimes(const QByteArray& bytes, TStgObject& root)
{
    const CompoundDirectory dir(bytes);
    if (dir.entries().empty())
        return;
    auto created = [&](const CompoundDirectory::Entry& e) {
        return fromFileTime(qFromLittleEndian<quint64>(bytes.constData() + e.offset + CompoundDirectory::CreatedAt));
    };
    root.setTimesUtc(created(dir.entries().front()), root.modifiedUtc());
    walkTimes(dir, dir.entries().front(), root, 0,
              [&](const CompoundDirectory::Entry& e, TStgObject* stg, TStrmObject* strm) {
                  if (stg)
                      stg->setTimesUtc(created(e), stg->modifiedUtc());
                  else
                      strm->setTimesUtc(created(e), strm->modifiedUtc());
              });
}

bool writeTree(GsfOutfile* outfile, const TStgObject& stg)
{
    for (int i = 0; i < stg.StorageCount(); ++i) {
        GsfOutput* child = newChild(outfile, stg.StgObjs(i)->StgName(), true, stg.StgObjs(i)->modifiedUtc());
        if (!child)
            return false;
        const bool ok = writeTree(GSF_OUTFILE(child), *stg.StgObjs(i));
        gsf_output_close(child);
        unref(child);
        if (!ok)
            return false;
    }
    for (int i = 0; i < stg.StreamCount(); ++i) {
        const TStrmObject* stream = stg.StrmObjs(i);
        GsfOutput* child = newChild(outfile, stream->StrmName(), false, stream->modifiedUtc());
        if (!child)
            return false;
        const QByteArray bytes = stream->contents();
        const bool ok = bytes.isEmpty()
            || gsf_output_write(child, static_cast<size_t>(bytes.size()), reinterpret_cast<const guint8*>(bytes.constData()));
        gsf_output_close(child);
        unref(child);
        if (!ok)
            return false;
    }
    return true;
}

void listStorages(const TStgObject& stg, QStringList& list)
{
    for (int i = 0; i < stg.StorageCount(); ++i)
        list.append(stg.StgObjs(i)->PathName());
    for (int i = 0; i < stg.StorageCount(); ++i)
        listStorages(*stg.StgObjs(i), list);
}

void listStreams(const TStgObject& stg, QStringList& list)
{
    for (int i = 0; i < stg.StreamCount(); ++i)
        list.append(stg.StrmObjs(i)->PathName());
    for (int i = 0; i < stg.StorageCount(); ++i)
        listStreams(*stg.StgObjs(i), list);
}

void collectStreams(TStgObject& stg, std::vector<TStrmObject*>& out)
{
    for (int i = 0; i < stg.StreamCount(); ++i)
        out.push_back(stg.StrmObjs(i));
    for (int i = 0; i < stg.StorageCount(); ++i)
        collectStreams(*stg.StgObjs(i), out);
}

} // namespace

namespace StorageManager {

bool IsStructuredStorage(const QString& fileName)
{
    return fileHeader(fileName, 8) == QByteArray(Signature, 8);
}

bool IsExStructuredStorage(const QString& fileName)
{
    const QByteArray header = fileHeader(fileName, 512);
    if (header.size() < SectorShiftOffset + 2 || !header.startsWith(QByteArray(Signature, 8)))
        return false;
    const int shift = static_cast<unsigned char>(header.at(SectorShiftOffset))
        | (static_cast<unsigned char>(header.at(SectorShiftOffset + 1)) << 8);
    return shift == LargeSectorShift;
}

QString WipePathFromName(const QString& path)
{
    const qsizetype at = path.lastIndexOf(PathSeparator);
    return at < 0 ? path : path.mid(at + 1);
}

void ExtractWords(const QString& text, QChar separator, QStringList& list)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == separator) {
            list.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    if (start < text.size())
        list.append(text.mid(start));
}

} // namespace StorageManager

TStrmObject::TStrmObject(TStgObject* owner, const QString& name)
    : FOwner(owner), FStrmName(name), m_data(std::make_shared<QByteArray>())
{
}

TStgObject* TStrmObject::Root() const
{
    return FOwner ? FOwner->Root() : nullptr;
}

QString TStrmObject::PathName() const
{
    if (!FOwner)
        return FStrmName;
    const QString owner = FOwner->PathName();
    return owner == PathSeparator ? owner + FStrmName : owner + PathSeparator + FStrmName;
}

void TStrmObject::markChanged()
{
    if (FOwner)
        FOwner->markChanged();
}

qint64 TStrmObject::Read(char* buffer, qint64 count)
{
    if (count < 1)
        return 0;
    const qint64 n = std::clamp<qint64>(m_data->size() - m_pos, 0, count);
    std::copy_n(m_data->constData() + m_pos, n, buffer);
    m_pos += n;
    return n;
}

void TStrmObject::checkSize(qint64 newSize) const
{
    // a file of 512-byte sectors holds streams of at most 2 GB
    const TStgObject* root = FOwner ? FOwner->Root() : nullptr;
    if (newSize <= SmallSectorStreamLimit || (root && root->m_largeSectors))
        return;
    PromptRequest request;
    request.type = mtError;
    request.text = QObject::tr("Can not create file over 2G Bytes by this OS or options.");
    request.buttons = mbOK;
    showPrompt(request);
    throw EStgError(request.text);
}

qint64 TStrmObject::Write(const char* buffer, qint64 count)
{
    if (count <= 0)
        return 0;
    qint64 end = 0;
    if (__builtin_add_overflow(m_pos, count, &end))
        end = std::numeric_limits<qint64>::max();
    checkSize(std::max(end, m_data->size()));
    // a gap left by a seek past the end reads as zeros, never as whatever
    // the memory held before
    if (m_pos > m_data->size())
        m_data->append(m_pos - m_data->size(), '\0');
    if (m_pos + count > m_data->size())
        m_data->resize(m_pos + count);
    std::copy_n(buffer, count, m_data->data() + m_pos);
    m_pos += count;
    markChanged();
    return count;
}

qint64 TStrmObject::Seek(qint64 offset, SeekOrigin origin)
{
    const qint64 base = origin == soBeginning ? 0 : origin == soCurrent ? m_pos : m_data->size();
    qint64 to = 0;
    if (__builtin_add_overflow(base, offset, &to))
        to = offset < 0 ? 0 : std::numeric_limits<qint64>::max();
    m_pos = std::max<qint64>(0, to);
    return m_pos;
}

void TStrmObject::SetSize(qint64 newSize)
{
    newSize = std::max<qint64>(0, newSize);
    checkSize(newSize);
    if (newSize > m_data->size())
        m_data->append(newSize - m_data->size(), '\0');
    else
        m_data->resize(newSize);
    markChanged();
}

qint64 TStrmObject::CopyTo(TStrmObject& destination, qint64 count)
{
    const qint64 available = std::max<qint64>(0, m_data->size() - m_pos);
    const qint64 n = count <= 0 ? available : std::min(count, available);
    const QByteArray piece = m_data->mid(m_pos, n);
    m_pos += n;
    return destination.Write(piece.constData(), piece.size());
}

std::unique_ptr<TStrmObject> TStrmObject::Clone() const
{
    auto clone = std::make_unique<TStrmObject>(nullptr, FStrmName);
    clone->m_data = m_data;
    clone->m_pos = m_pos;
    return clone;
}

int TStrmObject::SearchPos(const QString& str)
{
    m_pos = 0;
    const QByteArray& data = *m_data;
    QString text;
    if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF")) {
        const bool little = data.startsWith("\xFF\xFE");
        text.reserve((data.size() - 2) / 2);
        for (qsizetype i = 2; i + 1 < data.size(); i += 2) {
            const auto a = static_cast<unsigned char>(data.at(i));
            const auto b = static_cast<unsigned char>(data.at(i + 1));
            text.append(QChar(char16_t(little ? a | (b << 8) : b | (a << 8))));
        }
    } else {
        text = QString::fromUtf8(data);
    }
    const qsizetype at = text.indexOf(str);
    return at < 0 ? 0 : static_cast<int>(std::min<qsizetype>(at + 1, std::numeric_limits<int>::max()));
}

void TStrmObject::setContents(const QByteArray& bytes)
{
    *m_data = bytes;
    m_pos = 0;
    markChanged();
}

TStgObject::TStgObject(TStgObject* owner, const QString& name) : FOwner(owner), FStgName(name) { }

TStgObject* TStgObject::Root()
{
    TStgObject* stg = this;
    while (stg->FOwner)
        stg = stg->FOwner;
    return stg;
}

QString TStgObject::PathName() const
{
    if (!FOwner)
        return PathSeparator;
    const QString owner = FOwner->PathName();
    return owner == PathSeparator ? owner + FStgName : owner + PathSeparator + FStgName;
}

void TStgObject::markChanged()
{
    Root()->m_changed = true;
}

int TStgObject::StgIndexOf(const QString& name) const
{
    for (size_t i = 0; i < m_storages.size(); ++i)
        if (m_storages[i]->FStgName.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

int TStgObject::StrmIndexOf(const QString& name) const
{
    for (size_t i = 0; i < m_streams.size(); ++i)
        if (m_streams[i]->FStrmName.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

TStgObject* TStgObject::storage(const QString& name) const
{
    const int i = StgIndexOf(name);
    return i < 0 ? nullptr : m_storages[static_cast<size_t>(i)].get();
}

TStrmObject* TStgObject::stream(const QString& name) const
{
    const int i = StrmIndexOf(name);
    return i < 0 ? nullptr : m_streams[static_cast<size_t>(i)].get();
}

TStrmObject* TStgObject::CreateStream(const QString& pwcsName)
{
    if (pwcsName.isEmpty() || StgIndexOf(pwcsName) >= 0)
        return nullptr;
    const int existing = StrmIndexOf(pwcsName);
    if (existing >= 0)
        m_streams.erase(m_streams.begin() + existing);
    m_streams.push_back(std::make_unique<TStrmObject>(this, pwcsName));
    markChanged();
    return m_streams.back().get();
}

TStgObject* TStgObject::CreateStorage(const QString& pwcsName)
{
    if (pwcsName.isEmpty() || StgIndexOf(pwcsName) >= 0 || StrmIndexOf(pwcsName) >= 0)
        return nullptr;
    m_storages.push_back(std::make_unique<TStgObject>(this, pwcsName));
    TStgObject* made = m_storages.back().get();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    made->setTimesUtc(now, now);
    markChanged();
    return made;
}

bool TStgObject::SetElementTimes(const QString& AName, const QDateTime& ctime, const QDateTime& mtime,
                                 const QDateTime& atime)
{
    Q_UNUSED(atime); // the file keeps no access time
    auto pick = [](const QDateTime& given, const QDateTime& old) { return given.isValid() ? given.toUTC() : old; };
    if (TStgObject* g = storage(AName)) {
        g->setTimesUtc(pick(ctime, g->m_created), pick(mtime, g->m_modified));
    } else if (TStrmObject* s = stream(AName)) {
        s->setTimesUtc(pick(ctime, s->m_created), pick(mtime, s->m_modified));
    } else {
        return false;
    }
    markChanged();
    return true;
}

TDateTime TStgObject::ModifiedTime() const
{
    return localValue(m_modified);
}

TDateTime TStgObject::CreatedTime() const
{
    return localValue(m_created);
}

TDateTime TStrmObject::ModifiedTime() const
{
    return localValue(m_modified);
}

TDateTime TStrmObject::CreatedTime() const
{
    return localValue(m_created);
}

bool TStgObject::CopyTo(TStgObject& stgDest) const
{
    for (const auto& stream : m_streams) {
        TStrmObject* copy = stgDest.CreateStream(stream->FStrmName);
        if (!copy)
            return false;
        copy->setContents(stream->contents());
    }
    for (const auto& stg : m_storages) {
        TStgObject* copy = stgDest.storage(stg->FStgName);
        if (!copy)
            copy = stgDest.CreateStorage(stg->FStgName);
        if (!copy || !stg->CopyTo(*copy))
            return false;
    }
    return true;
}

bool TStgObject::MoveElementTo(bool copy, const QString& pwcsName, const QString& pwcsNewName, TStgObject& stgDest)
{
    QString newName = pwcsNewName;
    while (stgDest.StgIndexOf(newName) >= 0 || stgDest.StrmIndexOf(newName) >= 0)
        newName.prepend(QLatin1Char('~'));
    if (TStrmObject* source = stream(pwcsName)) {
        TStrmObject* target = stgDest.CreateStream(newName);
        if (!target)
            return false;
        target->setContents(source->contents());
    } else if (TStgObject* source = storage(pwcsName)) {
        if (source == &stgDest)
            return false;
        for (TStgObject* s = &stgDest; s; s = s->FOwner)
            if (s == source)
                return false;
        TStgObject* target = stgDest.CreateStorage(newName);
        if (!target || !source->CopyTo(*target))
            return false;
    } else {
        return false;
    }
    return copy || DestroyElement(pwcsName);
}

bool TStgObject::DestroyElement(const QString& pwcsName)
{
    const int strm = StrmIndexOf(pwcsName);
    if (strm >= 0) {
        m_streams.erase(m_streams.begin() + strm);
        markChanged();
        return true;
    }
    const int stg = StgIndexOf(pwcsName);
    if (stg >= 0) {
        m_storages.erase(m_storages.begin() + stg);
        markChanged();
        return true;
    }
    return false;
}

bool TStgObject::RenameElement(const QString& pwcsOldName, const QString& pwcsNewName)
{
    if (pwcsNewName.isEmpty() || StgIndexOf(pwcsNewName) >= 0 || StrmIndexOf(pwcsNewName) >= 0)
        return false;
    if (TStrmObject* s = stream(pwcsOldName)) {
        s->FStrmName = pwcsNewName;
    } else if (TStgObject* g = storage(pwcsOldName)) {
        g->FStgName = pwcsNewName;
    } else {
        return false;
    }
    markChanged();
    return true;
}

void TStgObject::DeleteAllElements()
{
    m_storages.clear();
    m_streams.clear();
    markChanged();
}

void TStgObject::ListUpStorages(QStringList& List) const
{
    for (const auto& stg : m_storages)
        List.append(stg->FStgName);
}

void TStgObject::ListUpStreams(QStringList& List) const
{
    for (const auto& stream : m_streams)
        List.append(stream->FStrmName);
}

TStgManager::TStgManager() = default;

TStgManager::~TStgManager()
{
    CloseRoot();
}

QString TStgManager::CurrentStorageName() const
{
    return FCurrentStorage ? FCurrentStorage->PathName() : QString();
}

QString TStgManager::CurrentStreamName() const
{
    return FCurrentStream ? FCurrentStream->PathName() : QString();
}

qint64 TStgManager::CurrentStreamSize() const
{
    return FCurrentStream ? FCurrentStream->StrmSize() : 0;
}

void TStgManager::fire(const OpenEvent& event, const QString& name) const
{
    if (CanEventOccur && event)
        event(name);
}

void TStgManager::fire(const RenameEvent& event, const QString& a, const QString& b) const
{
    if (CanEventOccur && event)
        event(a, b);
}

bool TStgManager::fail(const QString& message)
{
    m_lastError = message;
    return false;
}

void TStgManager::ClearStgStrm()
{
    if (FCurrentStream)
        FCurrentStream->Seek(0, TStrmObject::soBeginning);
    FCurrentStream = nullptr;
    FCurrentStorage = nullptr;
}

bool TStgManager::OpenRoot(const QString& AFileName)
{
    if (AFileName.isEmpty())
        return false;
    CloseRoot();
    m_lastError.clear();
    ensureGsf();

    auto root = std::make_unique<TStgObject>(nullptr, QString());
    if (QFileInfo::exists(AFileName)) {
        if (!p_UseExStorageFunction && StorageManager::IsExStructuredStorage(AFileName)) {
            PromptRequest request;
            request.type = mtError;
            request.text = QObject::tr("Can not use extended storage file by this OS or options.");
            request.buttons = mbOK;
            showPrompt(request);
            return fail(request.text);
        }
        QFile file(AFileName);
        if (!file.open(QIODevice::ReadOnly))
            return fail(QObject::tr("The file %1 could not be opened: %2").arg(AFileName, file.errorString()));
        const QByteArray bytes = file.readAll();
        file.close();
        GsfInput* input = gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.constData()), bytes.size(), FALSE);
        GError* err = nullptr;
        GsfInfile* infile = input ? gsf_infile_msole_new(input, &err) : nullptr;
        if (!infile) {
            const QString why = err ? QString::fromUtf8(err->message) : QObject::tr("unknown format");
            if (err)
                g_error_free(err);
            unref(input);
            return fail(QObject::tr("The file %1 is not a readable compound file: %2").arg(AFileName, why));
        }
        try {
            root->setTimesUtc(QDateTime(), fromGDateTime(gsf_input_get_modtime(GSF_INPUT(infile))));
            readTree(infile, *root);
            readCreationTimes(bytes, *root);
        } catch (const WalkError& e) {
            unref(infile);
            unref(input);
            return fail(QObject::tr("The file %1 is not a readable compound file: %2").arg(AFileName, e.message));
        }
        unref(infile);
        unref(input);
        m_largeSectors = StorageManager::IsExStructuredStorage(AFileName);
        root->m_changed = false;
        root->m_largeSectors = m_largeSectors;
    } else {
        if (m_readOnly)
            return fail(QObject::tr("The file %1 does not exist.").arg(AFileName));
        m_largeSectors = p_UseExStorageFunction;
        root->m_changed = true;
        root->m_largeSectors = m_largeSectors;
    }
    FRootStorage = std::move(root);
    FFileName = AFileName;
    if (!Flush()) {
        FRootStorage.reset();
        FFileName.clear();
        return false;
    }
    FCurrentStorage = FRootStorage.get();
    fire(OnOpenRoot, FFileName);
    return true;
}

bool TStgManager::Flush()
{
    if (!FRootStorage || m_readOnly || !FRootStorage->m_changed)
        return true;
    ensureGsf();
    GsfOutput* sink = gsf_output_memory_new();
    GsfOutfile* ole = gsf_outfile_msole_new_full(sink, m_largeSectors ? 4096 : 512, 64);
    if (ole) {
        if (GDateTime* time = toGDateTime(FRootStorage->modifiedUtc())) {
            g_object_set(ole, "modtime", time, nullptr);
            g_date_time_unref(time);
        }
    }
    bool ok = ole && writeTree(ole, *FRootStorage);
    if (ole) {
        ok = gsf_output_close(GSF_OUTPUT(ole)) && ok;
        unref(ole);
    }
    QByteArray bytes;
    if (ok) {
        const gsf_off_t size = gsf_output_size(sink);
        const guint8* data = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink));
        if (data && size > 0) {
            bytes = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
            writeCreationTimes(bytes, *FRootStorage);
        } else {
            ok = false;
        }
    }
    unref(sink);
    if (!ok)
        return fail(QObject::tr("The compound file %1 could not be built.").arg(FFileName));
    QString why;
    if (!AtomicSave::saveFile(FFileName, bytes, &why))
        return fail(QObject::tr("The file %1 could not be written: %2").arg(FFileName, why));
    FRootStorage->m_changed = false;
    return true;
}

bool TStgManager::CloseRoot()
{
    if (!FRootStorage)
        return true;
    const bool written = Flush();
    const QString old = FFileName;
    FRootStorage.reset();
    FCurrentStorage = nullptr;
    FCurrentStream = nullptr;
    FFileName.clear();
    fire(OnCloseRoot, old);
    return written;
}

void TStgManager::ChangeStorage(const QString& name, TStgObject*& stg, bool create)
{
    if (name.isEmpty()) {
        stg = FRootStorage.get();
    } else if (name == QLatin1String("..")) {
        if (!stg->Owner())
            throw WalkError{QObject::tr("Root has no parent storage.")};
        stg = stg->Owner();
    } else if (TStgObject* child = stg->storage(name)) {
        stg = child;
    } else if (!create || m_readOnly) {
        throw WalkError{QObject::tr("The storage %1 does not exist.").arg(name)};
    } else {
        TStgObject* made = stg->CreateStorage(name);
        if (!made)
            throw WalkError{QObject::tr("The storage %1 cannot be created.").arg(name)};
        stg = made;
    }
}

TStgObject* TStgManager::walk(const QStringList& elements, bool create)
{
    TStgObject* stg = FCurrentStorage ? FCurrentStorage : FRootStorage.get();
    for (const QString& element : elements) {
        if (stg->stream(element))
            throw WalkError{QObject::tr("Same stream name exists.")};
        ChangeStorage(element, stg, create);
    }
    return stg;
}

bool TStgManager::OpenStorage(const QString& StgName)
{
    if (!FRootStorage)
        return fail(QObject::tr("No compound file is open."));
    QStringList elements;
    StorageManager::ExtractWords(StgName, QLatin1Char('\\'), elements);
    try {
        TStgObject* reached = walk(elements, true);
        ClearStgStrm();
        FCurrentStorage = reached;
    } catch (const WalkError& e) {
        return fail(e.message);
    }
    fire(OnOpenStorage, FCurrentStorage->PathName());
    return true;
}

void TStgManager::CloseStorage()
{
    if (!FCurrentStorage)
        return;
    const QString old = FCurrentStorage->PathName();
    TStgObject* owner = FCurrentStorage->Owner() ? FCurrentStorage->Owner() : FRootStorage.get();
    ClearStgStrm();
    FCurrentStorage = owner;
    fire(OnCloseStorage, old);
}

bool TStgManager::OpenStream(const QString& StrmName)
{
    if (!FRootStorage)
        return fail(QObject::tr("No compound file is open."));
    if (StrmName.isEmpty() || StrmName == QLatin1String("..") || StrmName == PathSeparator)
        return fail(QObject::tr("%1 is no stream name.").arg(StrmName));
    QStringList elements;
    StorageManager::ExtractWords(StrmName, QLatin1Char('\\'), elements);
    if (elements.isEmpty())
        return fail(QObject::tr("%1 is no stream name.").arg(StrmName));
    const QString last = elements.takeLast();
    try {
        TStgObject* stg = walk(elements, true);
        if (stg->storage(last))
            throw WalkError{QObject::tr("Same stream name exists.")};
        TStrmObject* stream = stg->stream(last);
        if (!stream) {
            if (m_readOnly)
                throw WalkError{QObject::tr("The stream %1 does not exist.").arg(last)};
            stream = stg->CreateStream(last);
            if (!stream)
                throw WalkError{QObject::tr("The stream %1 cannot be created.").arg(last)};
        }
        ClearStgStrm();
        FCurrentStorage = stg;
        FCurrentStream = stream;
    } catch (const WalkError& e) {
        return fail(e.message);
    }
    fire(OnOpenStream, FCurrentStream->PathName());
    return true;
}

void TStgManager::CloseStream()
{
    if (!FCurrentStream)
        return;
    const QString old = FCurrentStream->PathName();
    FCurrentStream->Seek(0, TStrmObject::soBeginning);
    FCurrentStream = nullptr;
    fire(OnCloseStream, old);
}

void TStgManager::GetStorageList(QStringList& List) const
{
    if (FCurrentStorage)
        FCurrentStorage->ListUpStorages(List);
}

void TStgManager::GetStreamList(QStringList& List) const
{
    if (FCurrentStorage)
        FCurrentStorage->ListUpStreams(List);
}

void TStgManager::GetStorageListAll(QStringList& List) const
{
    if (FRootStorage)
        listStorages(*FRootStorage, List);
}

void TStgManager::GetStreamListAll(QStringList& List) const
{
    if (FRootStorage)
        listStreams(*FRootStorage, List);
}

bool TStgManager::IsAncestorStg(TStgObject* ancestor, TStgObject* stg) const
{
    return ancestor && stg && ancestor->Root() == stg->Root() && stg->PathName().startsWith(ancestor->PathName());
}

bool TStgManager::HasSameElement(const QString& name, TStgObject* stg) const
{
    return stg && (stg->storage(name) || stg->stream(name));
}

bool TStgManager::RenameElement(const QString& NewName)
{
    if (m_readOnly)
        return fail(QObject::tr("The file %1 is open for reading only.").arg(FFileName));
    if (FCurrentStream) {
        const QString old = FCurrentStream->PathName();
        if (!FCurrentStream->Owner()->RenameElement(FCurrentStream->StrmName(), NewName))
            return fail(QObject::tr("An element named %1 exists.").arg(NewName));
        fire(OnRenameElement, old, FCurrentStream->PathName());
        return true;
    }
    if (!FCurrentStorage || !FCurrentStorage->Owner())
        return fail(QObject::tr("The root cannot be renamed."));
    const QString old = FCurrentStorage->PathName();
    if (!FCurrentStorage->Owner()->RenameElement(FCurrentStorage->StgName(), NewName))
        return fail(QObject::tr("An element named %1 exists.").arg(NewName));
    fire(OnRenameElement, old, FCurrentStorage->PathName());
    return true;
}

bool TStgManager::DeleteElement()
{
    if (!FRootStorage)
        return fail(QObject::tr("No compound file is open."));
    if (m_readOnly)
        return fail(QObject::tr("The file %1 is open for reading only.").arg(FFileName));
    if (FCurrentStream) {
        const QString old = FCurrentStream->PathName();
        TStgObject* owner = FCurrentStream->Owner();
        const QString name = FCurrentStream->StrmName();
        FCurrentStream = nullptr;
        owner->DestroyElement(name);
        fire(OnDeleteElement, old);
        return true;
    }
    if (!FCurrentStorage || !FCurrentStorage->Owner()) {
        FRootStorage->DeleteAllElements();
        FCurrentStorage = FRootStorage.get();
        fire(OnDeleteElement, PathSeparator);
        return true;
    }
    const QString old = FCurrentStorage->PathName();
    TStgObject* owner = FCurrentStorage->Owner();
    const QString name = FCurrentStorage->StgName();
    FCurrentStorage = owner;
    owner->DestroyElement(name);
    fire(OnDeleteElement, old);
    return true;
}

bool TStgManager::copyOrMove(TStgObject* stgDest, const QString& DestPath, bool move)
{
    if (!FRootStorage)
        return fail(QObject::tr("No compound file is open."));
    if (m_readOnly && (move || !stgDest || stgDest->Root() == FRootStorage.get()))
        return fail(QObject::tr("The file %1 is open for reading only.").arg(FFileName));
    TStgObject* const savedStorage = FCurrentStorage;
    TStrmObject* const savedStream = FCurrentStream;
    TStgObject* dest = stgDest;
    if (!dest) {
        const bool events = CanEventOccur;
        CanEventOccur = false;
        const bool reached = OpenStorage(DestPath);
        CanEventOccur = events;
        if (!reached)
            return false;
        dest = FCurrentStorage;
        FCurrentStorage = savedStorage;
        FCurrentStream = savedStream;
    }
    QString source;
    bool ok = false;
    TStgObject* formerOwner = nullptr;
    if (savedStream) {
        source = savedStream->PathName();
        formerOwner = savedStream->Owner();
        if (dest->stream(savedStream->StrmName()) || dest->storage(savedStream->StrmName()))
            return fail(QObject::tr("%1 already holds %2.").arg(dest->PathName(), savedStream->StrmName()));
        ok = formerOwner->MoveElementTo(!move, savedStream->StrmName(), savedStream->StrmName(), *dest);
    } else if (savedStorage && savedStorage->Owner()) {
        source = savedStorage->PathName();
        formerOwner = savedStorage->Owner();
        if (IsAncestorStg(savedStorage, dest) || HasSameElement(savedStorage->StgName(), dest))
            return fail(QObject::tr("%1 cannot be copied into %2.").arg(source, dest->PathName()));
        ok = formerOwner->MoveElementTo(!move, savedStorage->StgName(), savedStorage->StgName(), *dest);
    } else {
        // the root goes into a new storage named after the file
        source = PathSeparator;
        formerOwner = FRootStorage.get();
        const QString name = QFileInfo(FFileName).fileName();
        if (IsAncestorStg(FRootStorage.get(), dest) || HasSameElement(name, dest))
            return fail(QObject::tr("%1 cannot be copied into %2.").arg(source, dest->PathName()));
        TStgObject* target = dest->CreateStorage(name);
        ok = target && FRootStorage->CopyTo(*target);
        if (ok && move)
            FRootStorage->DeleteAllElements();
    }
    if (!ok)
        return fail(QObject::tr("%1 could not be copied.").arg(source));
    if (move) {
        FCurrentStream = nullptr;
        FCurrentStorage = formerOwner;
        fire(OnMoveElement, source, dest->PathName());
    } else {
        fire(OnCopyElement, source, dest->PathName());
    }
    return true;
}

bool TStgManager::CopyElement(TStgObject* stgDest, const QString& DestPath)
{
    return copyOrMove(stgDest, DestPath, false);
}

bool TStgManager::MoveElement(TStgObject* stgDest, const QString& DestPath)
{
    return copyOrMove(stgDest, DestPath, true);
}

void TStgManager::FindStorage(TStgObject* BaseStg, const QString& AName, QStringList& List) const
{
    TStgObject* base = BaseStg ? BaseStg : FRootStorage.get();
    if (!base)
        return;
    QStringList all;
    listStorages(*base, all);
    for (const QString& path : all)
        if (StorageManager::WipePathFromName(path) == AName)
            List.append(path);
}

void TStgManager::FindStream(TStgObject* BaseStg, const QString& AName, QStringList& List) const
{
    TStgObject* base = BaseStg ? BaseStg : FRootStorage.get();
    if (!base)
        return;
    QStringList all;
    listStreams(*base, all);
    for (const QString& path : all)
        if (StorageManager::WipePathFromName(path) == AName)
            List.append(path);
}

void TStgManager::Grep(TStgObject* BaseStg, const QString& AName, QStringList& List) const
{
    TStgObject* base = BaseStg ? BaseStg : FRootStorage.get();
    if (!base)
        return;
    std::vector<TStrmObject*> streams;
    collectStreams(*base, streams);
    for (TStrmObject* stream : streams) {
        const qint64 at = stream->position();
        if (stream->SearchPos(AName) > 0)
            List.append(stream->PathName());
        stream->Seek(at, TStrmObject::soBeginning);
    }
}
