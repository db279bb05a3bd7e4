#include "model/takeoff/ConnectionsDataClass.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/AtomicSave.h"
#include "core/files/IniDocument.h"
#include "core/files/IniFileCache.h"
#include "core/files/ReferenceFileScope.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/text/KelvraCompString.h"
#include "core/files/KelvraFileCopy.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/materials/Real48.h"
#include "model/member/TDesignData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace ConnectionsDataClass {

namespace {

qint32 int32At(QByteArrayView b, int offset)
{
    return qFromLittleEndian<qint32>(b.data() + offset);
}

double doubleAt(QByteArrayView b, int offset)
{
    const quint64 bits = qFromLittleEndian<quint64>(b.data() + offset);
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

template <int N>
ShortString<N> textAt(QByteArrayView b, int offset)
{
    return ShortString<N>::fromRecord(b.sliced(offset, N + 1));
}

void putInt32(QByteArray& b, int offset, qint32 value)
{
    qToLittleEndian<qint32>(value, b.data() + offset);
}

void putDouble(QByteArray& b, int offset, double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian<quint64>(bits, b.data() + offset);
}

template <int N>
void putText(QByteArray& b, int offset, const ShortString<N>& text)
{
    const QByteArray field = text.toRecord();
    std::memcpy(b.data() + offset, field.constData(), std::size_t(field.size()));
}

} // namespace

QByteArray writeConnectRec(const TConnectRec& r)
{
    QByteArray b(TConnectRec::RecordSize, '\0');
    putInt32(b, 0, r.FileVersion);
    putText(b, 4, r.FName);
    putText(b, 260, r.Notes);
    putText(b, 516, r.ConnectName);
    putInt32(b, 620, r.BracketsPerBox);
    putInt32(b, 624, r.BracketDepthMin);
    putInt32(b, 628, r.BracketWidthMin);
    for (int n = 0; n < 4; ++n) {
        const int o = 632 + TBracketCapacityRecord::RecordSize * n;
        const TBracketCapacityRecord& option = r.BracketCapacityRecord[std::size_t(n)];
        putDouble(b, o, option.MaxLoadUp);
        putDouble(b, o + 8, option.MaxLoadDown);
        putText(b, o + 16, option.Nail);
        putInt32(b, o + 272, option.NumberOfNails);
    }
    putInt32(b, 1736, r.BracketDepthMax);
    putDouble(b, 1740, r.CapacityFactor1);
    putDouble(b, 1748, r.CapacityFactor2);
    putDouble(b, 1756, r.CapacityFactor3);
    putText(b, 1764, r.KODRELProductNumber);
    std::memcpy(b.data() + 1788, r.Spare.data(), r.Spare.size());
    b[1820] = r.BracketTopMounted ? 1 : 0;
    qToLittleEndian<qint16>(r.MountingType, b.data() + 1822);
    b[1824] = r.NewMountingTypeSet ? 1 : 0;
    putInt32(b, 1828, r.BracketWidthMax);
    putText(b, 1832, r.Spare1);
    putText(b, 1873, r.Spare2);
    putText(b, 2129, r.Spare3);
    return b;
}

void tidyLoadedRec(TConnectRec& r)
{
    if (r.BracketDepthMin > r.BracketDepthMax)
        r.BracketDepthMax = r.BracketDepthMin;
    // 1 was the older "no limit"
    if (r.BracketWidthMax == 1)
        r.BracketWidthMax = 0;
    if (r.BracketWidthMin > r.BracketWidthMax)
        r.BracketWidthMax = r.BracketWidthMin;
    if (r.CapacityFactor1 == 0.0)
        r.CapacityFactor1 = DefaultCapacityFactor1;
    if (r.CapacityFactor2 == 0.0)
        r.CapacityFactor2 = DefaultCapacityFactor2;
    if (r.CapacityFactor3 == 0.0)
        r.CapacityFactor3 = DefaultCapacityFactor3;
}

TConnectRec readConnectRec(QByteArrayView b)
{
    TConnectRec r;
    if (b.size() < TConnectRec::RecordSize)
        return r;
    r.FileVersion = int32At(b, 0);
    r.FName = textAt<255>(b, 4);
    r.Notes = textAt<255>(b, 260);
    r.ConnectName = textAt<100>(b, 516);
    r.BracketsPerBox = int32At(b, 620);
    r.BracketDepthMin = int32At(b, 624);
    r.BracketWidthMin = int32At(b, 628);
    for (int n = 0; n < 4; ++n) {
        const int o = 632 + TBracketCapacityRecord::RecordSize * n;
        TBracketCapacityRecord& option = r.BracketCapacityRecord[std::size_t(n)];
        option.MaxLoadUp = doubleAt(b, o);
        option.MaxLoadDown = doubleAt(b, o + 8);
        option.Nail = textAt<255>(b, o + 16);
        option.NumberOfNails = int32At(b, o + 272);
    }
    r.BracketDepthMax = int32At(b, 1736);
    r.CapacityFactor1 = doubleAt(b, 1740);
    r.CapacityFactor2 = doubleAt(b, 1748);
    r.CapacityFactor3 = doubleAt(b, 1756);
    r.KODRELProductNumber = textAt<20>(b, 1764);
    std::memcpy(r.Spare.data(), b.data() + 1788, r.Spare.size());
    r.BracketTopMounted = b[1820] != 0;
    r.MountingType = qFromLittleEndian<qint16>(b.data() + 1822);
    r.NewMountingTypeSet = b[1824] != 0;
    r.BracketWidthMax = int32At(b, 1828);
    r.Spare1 = textAt<40>(b, 1832);
    r.Spare2 = textAt<255>(b, 1873);
    r.Spare3 = textAt<255>(b, 2129);
    return r;
}

} // namespace ConnectionsDataClass

using namespace ConnectionsDataClass;

// Reads the whole catalogue. False without a message when there is none or
// it is of the older layout (converted by the selector, not here); false
// with a message when it ends inside a record. The file is never written.
bool TConnectionDesignData::readCatalogue(const QString& SystemPath, QByteArray& bytes)
{
    const QString path = SuitePaths::resolve(SystemPath, ConnectDataFile);
    QFile file(path);
    if (!file.exists()) {
        m_lastError = QStringLiteral("There is no bracket catalogue ") + path + u'.';
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        m_lastError = QStringLiteral("The bracket catalogue ") + path + QStringLiteral(" could not be opened: ")
                    + file.errorString();
        newkelvrawerr::KELVRAShowMessage(m_lastError);
        return false;
    }
    bytes = file.readAll();
    constexpr int size = TConnectRec::RecordSize;
    const bool current = bytes.size() >= size && qFromLittleEndian<qint32>(bytes.constData()) == 1;
    if (current && bytes.size() % size == 0)
        return true;
    if (!current && !bytes.isEmpty() && bytes.size() % Version0RecordSize == 0) {
        m_lastError = QStringLiteral("The bracket catalogue ") + path
                    + QStringLiteral(" is of an older layout; open the connection selector to convert it.");
        return false;
    }
    m_lastError = QStringLiteral("The bracket catalogue ") + path
                + QStringLiteral(" is damaged: it ends inside a record. It has not been read or changed.");
    newkelvrawerr::KELVRAShowMessage(m_lastError);
    return false;
}

bool TConnectionDesignData::Load(const QString& SystemPath, const QString& FName, const QString& ConnectionName,
                                 int FilePos)
{
    m_rec = TConnectRec();
    m_lastError.clear();
    QByteArray bytes;
    if (!readCatalogue(SystemPath, bytes))
        return false;
    constexpr int size = TConnectRec::RecordSize;
    const qsizetype count = bytes.size() / size;
    for (qsizetype pos = 0; pos < count; ++pos) {
        const TConnectRec rec = readConnectRec(QByteArrayView(bytes).sliced(pos * size, size));
        const bool byName = !FName.isEmpty() && FName.compare(rec.FName, Qt::CaseInsensitive) == 0;
        const bool byConnection = !ConnectionName.isEmpty()
                               && ConnectionName.compare(rec.ConnectName, Qt::CaseInsensitive) == 0;
        if (!byName && !byConnection && !(FilePos >= 0 && FilePos == pos))
            continue;
        m_rec = rec;
        tidyLoadedRec(m_rec);
        return true;
    }
    return false;
}

void TConnectionDesignData::LoadAll(const QString& SystemPath, QStringList& List)
{
    List.clear();
    m_lastError.clear();
    QByteArray bytes;
    if (!readCatalogue(SystemPath, bytes))
        return;
    constexpr int size = TConnectRec::RecordSize;
    const qsizetype count = bytes.size() / size;
    for (qsizetype pos = 0; pos < count; ++pos) {
        const TConnectRec rec = readConnectRec(QByteArrayView(bytes).sliced(pos * size, size));
        List.append(rec.ConnectName.toQString() + u',' + QString::number(pos));
    }
}

bool TConnectionDesignData::ReadAll(const QString& SystemPath, QList<TConnectRec>& Records)
{
    Records.clear();
    m_lastError.clear();
    QByteArray bytes;
    if (!readCatalogue(SystemPath, bytes))
        return false;
    constexpr int size = TConnectRec::RecordSize;
    Records.reserve(bytes.size() / size);
    for (qsizetype pos = 0; pos + size <= bytes.size(); pos += size)
        Records.append(readConnectRec(QByteArrayView(bytes).sliced(pos, size)));
    return true;
}

namespace {

QByteArray catalogueBytes(const QList<TConnectRec>& records)
{
    QByteArray bytes;
    bytes.reserve(records.size() * TConnectRec::RecordSize);
    for (const TConnectRec& rec : records)
        bytes += writeConnectRec(rec);
    return bytes;
}

} // namespace

bool TConnectionDesignData::Save(const QString& SystemPath)
{
    m_lastError.clear();
    QList<TConnectRec> records;
    const QString path = SuitePaths::resolve(SystemPath, ConnectDataFile);
    if (QFileInfo::exists(path) && !ReadAll(SystemPath, records)) {
        m_lastError = QStringLiteral("The bracket %1 has not been saved: %2").arg(m_rec.ConnectName.toQString(),
                                                                                   m_lastError);
        newkelvrawerr::KELVRAShowMessage(m_lastError);
        return false;
    }
    TConnectRec written = m_rec;
    written.FileVersion = 1;
    const QByteArray key = written.FName.bytes();
    const auto same = std::find_if(records.begin(), records.end(),
                                   [&](const TConnectRec& rec) { return rec.FName.bytes() == key; });
    if (same != records.end())
        *same = written;
    else
        records.append(written);
    if (!AtomicSave::saveFile(path, catalogueBytes(records), &m_lastError)) {
        newkelvrawerr::KELVRAShowMessage(m_lastError);
        return false;
    }
    m_rec.FileVersion = 1;
    return true;
}

bool TConnectionDesignData::DeleteList(const QString& SystemPath, const QStringList& ListToDelete)
{
    m_lastError.clear();
    const QString path = SuitePaths::resolve(SystemPath, ConnectDataFile);
    if (!QFileInfo::exists(path))
        return true;
    QList<TConnectRec> records;
    if (!ReadAll(SystemPath, records)) {
        m_lastError = QStringLiteral("No brackets have been deleted: ") + m_lastError;
        newkelvrawerr::KELVRAShowMessage(m_lastError);
        return false;
    }
    QList<TConnectRec> kept;
    for (qsizetype pos = 0; pos < records.size(); ++pos) {
        if (!ListToDelete.contains(QString::number(pos)))
            kept.append(records.at(pos));
    }
    if (!AtomicSave::saveFile(path, catalogueBytes(kept), &m_lastError)) {
        newkelvrawerr::KELVRAShowMessage(m_lastError);
        return false;
    }
    return true;
}

namespace {

double real48At(QByteArrayView b, int offset)
{
    return Real48::decode(reinterpret_cast<const std::uint8_t*>(b.data() + offset));
}

// The fields both older layouts share (offsets 0 to 626).
TConnectRec olderCommon(QByteArrayView b)
{
    TConnectRec r;
    r.FileVersion = 1;
    r.FName = textAt<255>(b, 0);
    r.Notes = textAt<255>(b, 270);
    r.ConnectName = textAt<100>(b, 526);
    r.BracketCapacityRecord[0].MaxLoadUp = real48At(b, 256);
    r.BracketCapacityRecord[0].MaxLoadDown = real48At(b, 264);
    r.BracketCapacityRecord[0].NumberOfNails = int32At(b, 628);
    r.BracketsPerBox = int32At(b, 632);
    r.CapacityFactor1 = DefaultCapacityFactor1;
    r.CapacityFactor2 = DefaultCapacityFactor2;
    r.CapacityFactor3 = DefaultCapacityFactor3;
    return r;
}

TConnectRec fromVersion0(QByteArrayView b)
{
    TConnectRec r = olderCommon(b);
    r.BracketDepthMin = int32At(b, 636);
    r.BracketWidthMin = int32At(b, 640);
    static const char* const kinds[] = {"3.15x35 nails", "3.75x35 nails", "3.75x40 nails"};
    const auto kind = quint8(b[644]);
    r.BracketCapacityRecord[0].Nail = kind < 3 ? kinds[kind] : "3.75x50 nails";
    r.BracketDepthMax = int32At(b, 648);
    return r;
}

TConnectRec fromOldest(QByteArrayView b)
{
    TConnectRec r = olderCommon(b);
    r.BracketCapacityRecord[0].Nail = b[627] != 0 ? "3.75x40 nails" : "3.15x35 nails";
    r.BracketDepthMin = int32At(b, 636);
    r.BracketDepthMax = r.BracketDepthMin;
    r.BracketWidthMin = int32At(b, 640);
    return r;
}

} // namespace

TConnectRec ConnectionsDataClass::readOldestConnectRec(QByteArrayView bytes)
{
    return fromOldest(bytes);
}

bool TConnectionDesignData::ConvertOlderCatalogue(const QString& SystemPath)
{
    m_lastError.clear();
    const QString path = SuitePaths::resolve(SystemPath, ConnectDataFile);
    const QString oldest = SuitePaths::resolve(SystemPath, OldestConnectFile);
    const bool current = QFileInfo::exists(path);
    if (!current && !QFileInfo::exists(oldest))
        return true;
    QFile file(current ? path : oldest);
    if (!file.open(QIODevice::ReadOnly)) {
        m_lastError = QStringLiteral("The bracket catalogue %1 could not be opened: %2")
                          .arg(file.fileName(), file.errorString());
        newkelvrawerr::KELVRAShowMessage(m_lastError);
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    QList<TConnectRec> records;
    if (current) {
        if (bytes.size() >= TConnectRec::RecordSize && qFromLittleEndian<qint32>(bytes.constData()) == 1)
            return true;
        for (qsizetype pos = 0; pos + Version0RecordSize <= bytes.size(); pos += Version0RecordSize)
            records.append(fromVersion0(QByteArrayView(bytes).sliced(pos, Version0RecordSize)));
    } else {
        // each record was saved in turn: a picture named again replaces
        // the record saved before
        for (qsizetype pos = 0; pos + OldestRecordSize <= bytes.size(); pos += OldestRecordSize) {
            const TConnectRec rec = fromOldest(QByteArrayView(bytes).sliced(pos, OldestRecordSize));
            const auto same = std::find_if(records.begin(), records.end(), [&](const TConnectRec& r) {
                return r.FName.bytes() == rec.FName.bytes();
            });
            if (same != records.end())
                *same = rec;
            else
                records.append(rec);
        }
    }
    if (!AtomicSave::saveFile(path, catalogueBytes(records), &m_lastError)) {
        m_lastError = QStringLiteral("The bracket catalogue could not be converted: ") + m_lastError;
        newkelvrawerr::KELVRAShowMessage(m_lastError);
        return false;
    }
    if (!current && !QFile::remove(oldest)) {
        m_lastError = QStringLiteral("The older bracket catalogue %1 could not be removed.").arg(oldest);
        newkelvrawerr::KELVRAShowMessage(m_lastError);
    }
    return true;
}

void TConnectionDesignData::PutNail(int I, const QString& S)
{
    if (I >= 1 && I <= 4)
        m_rec.BracketCapacityRecord[std::size_t(I - 1)].Nail = S;
}

void TConnectionDesignData::PutNumberOfNails(int I, int S)
{
    if (I >= 1 && I <= 4)
        m_rec.BracketCapacityRecord[std::size_t(I - 1)].NumberOfNails = S;
}

void TConnectionDesignData::PutMaxLoadUp(int I, double S)
{
    if (I >= 1 && I <= 4)
        m_rec.BracketCapacityRecord[std::size_t(I - 1)].MaxLoadUp = S;
}

void TConnectionDesignData::PutMaxLoadDown(int I, double S)
{
    if (I >= 1 && I <= 4)
        m_rec.BracketCapacityRecord[std::size_t(I - 1)].MaxLoadDown = S;
}

QString TConnectionDesignData::GetNail(int I) const
{
    if (I < 1 || I > 4)
        return {};
    return m_rec.BracketCapacityRecord[std::size_t(I - 1)].Nail;
}

int TConnectionDesignData::GetNumberOfNails(int I) const
{
    if (I < 1 || I > 4)
        return 0;
    return m_rec.BracketCapacityRecord[std::size_t(I - 1)].NumberOfNails;
}

double TConnectionDesignData::scaled(double value, int CapacityFactorNumber) const
{
    if (m_rec.CapacityFactor1 == 0.0)
        return value;
    if (CapacityFactorNumber == 2)
        return value * m_rec.CapacityFactor2 / m_rec.CapacityFactor1;
    if (CapacityFactorNumber == 3)
        return value * m_rec.CapacityFactor3 / m_rec.CapacityFactor1;
    return value;
}

double TConnectionDesignData::GetMaxLoadUp_(int I, int CapacityFactorNumber) const
{
    if (I < 1 || I > 4)
        return 0.0;
    return scaled(m_rec.BracketCapacityRecord[std::size_t(I - 1)].MaxLoadUp, CapacityFactorNumber);
}

double TConnectionDesignData::GetMaxLoadDown(int I, int CapacityFactorNumber) const
{
    if (I < 1 || I > 4)
        return 0.0;
    return scaled(m_rec.BracketCapacityRecord[std::size_t(I - 1)].MaxLoadDown, CapacityFactorNumber);
}

int TConnectionDesignData::GetBracketMountingType()
{
    if (!m_rec.NewMountingTypeSet) {
        m_rec.MountingType = m_rec.BracketTopMounted ? 1 : 0;
        m_rec.NewMountingTypeSet = true;
    }
    return m_rec.MountingType;
}

void TConnectionDesignData::PutBracketMountingType(int S)
{
    m_rec.MountingType = qint16(std::clamp(S, -32768, 32767));
    m_rec.NewMountingTypeSet = true;
}

namespace {

const QString GeneralSection = QStringLiteral("General");
const QString ArraySizeKey = QStringLiteral("ArraySize");
const QString DescriptionKey = QStringLiteral("Description");
const QString NumberPerBoxKey = QStringLiteral("NumberPerBox");
const QString SizeofBoxKey = QStringLiteral("SizeofBox");
const QString KODRELCODEKey = QStringLiteral("KODRELCODE");

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace

TNailAndScrewDataClass::TNailAndScrewDataClass(const QString& SystemPath)
{
    const QString path = SuitePaths::resolve(SystemPath, NailAndScrewFile);
    if (!QFileInfo::exists(path)) {
        const QString half = QStringLiteral("0.5 kg Box of");
        const QString whole = QStringLiteral("1.0 kg Box of");
        m_data = {
            {QStringLiteral("3.15x35 nails"), {180, 360}, {half, whole}, {QString(), QString()}},
            {QStringLiteral("3.75x35 nails"), {100}, {QStringLiteral("700 g Box of")}, {QString()}},
            {QStringLiteral("3.75x40 nails"), {125, 250}, {half, whole}, {QString(), QString()}},
            {QStringLiteral("3.75x50 nails"), {100, 200}, {half, whole}, {QString(), QString()}},
        };
        return;
    }
    const TKXIniFile ini(path);
    QStringList sections;
    ini.ReadSections(sections);
    QString damage;
    // A whole number of 0 or more, or the reason it is not.
    const auto count = [&](const QString& section, const QString& key, bool required, int& value) {
        const QString text = ini.ReadString(section, key, QString()).trimmed();
        if (text.isEmpty() && !required) {
            value = 0;
            return true;
        }
        bool ok = false;
        value = text.toInt(&ok);
        if (ok && value >= 0)
            return true;
        damage = QStringLiteral("[%1] %2 is \"%3\", not a whole number of 0 or more").arg(section, key, text);
        return false;
    };
    QList<TNailAndScrewDataRecord> fresh;
    int kinds = 0;
    if (count(GeneralSection, ArraySizeKey, true, kinds) && kinds > sections.size())
        damage = QStringLiteral("it lists %1 kinds, more than it holds").arg(kinds);
    for (int i = 0; damage.isEmpty() && i < kinds; ++i) {
        const QString section = QString::number(i);
        if (!sections.contains(section, Qt::CaseInsensitive)) {
            damage = QStringLiteral("kind %1 is missing").arg(section);
            break;
        }
        TNailAndScrewDataRecord kind;
        kind.Description = ini.ReadString(section, DescriptionKey, QString());
        if (isBlank(kind.Description))
            continue;
        QStringList keys;
        ini.ReadSection(section, keys);
        int numbers = 0, sizes = 0, codes = 0;
        if (!count(section, NumberPerBoxKey, false, numbers) || !count(section, SizeofBoxKey, false, sizes)
            || !count(section, KODRELCODEKey, false, codes))
            break;
        // Every box size takes a key of its own: a larger count is damage.
        const int boxes = std::max({numbers, sizes, codes});
        if (boxes > keys.size()) {
            damage = QStringLiteral("kind %1 lists %2 box sizes, more than it holds").arg(section).arg(boxes);
            break;
        }
        for (int b = 0; b < boxes; ++b) {
            const QString n = QString::number(b);
            int perBox = 0;
            if (!count(section, NumberPerBoxKey + n, false, perBox))
                break;
            kind.NumberPerBox.append(perBox);
            kind.SizeofBox.append(ini.ReadString(section, SizeofBoxKey + n, QString()));
            kind.KODRELCODE.append(ini.ReadString(section, KODRELCODEKey + n, QString()));
        }
        fresh.append(kind);
    }
    if (!damage.isEmpty()) {
        m_loaded = false;
        m_lastError = QStringLiteral("The nail and screw list %1 is damaged: %2. No nails or screws have been read "
                                     "from it.")
                          .arg(path, damage);
        newkelvrawerr::KELVRAShowMessage(m_lastError);
        return;
    }
    m_data = fresh;
}

bool TNailAndScrewDataClass::Save(const QString& SystemPath)
{
    m_lastError.clear();
    IniDocument doc;
    int written = 0;
    doc.writeValue(GeneralSection, ArraySizeKey, QString::number(m_data.size()));
    for (const TNailAndScrewDataRecord& kind : std::as_const(m_data)) {
        if (isBlank(kind.Description))
            continue;
        const QString section = QString::number(written++);
        const qsizetype boxes = kind.NumberPerBox.size();
        doc.writeValue(section, DescriptionKey, kind.Description);
        doc.writeValue(section, NumberPerBoxKey, QString::number(boxes));
        doc.writeValue(section, SizeofBoxKey, QString::number(boxes));
        doc.writeValue(section, KODRELCODEKey, QString::number(boxes));
        for (qsizetype b = 0; b < boxes; ++b) {
            const QString n = QString::number(b);
            doc.writeValue(section, NumberPerBoxKey + n, QString::number(kind.NumberPerBox.at(b)));
            doc.writeValue(section, SizeofBoxKey + n, kind.SizeofBox.value(b));
            doc.writeValue(section, KODRELCODEKey + n, kind.KODRELCODE.value(b));
        }
    }
    doc.writeValue(GeneralSection, ArraySizeKey, QString::number(written));
    const QString path = SuitePaths::resolve(SystemPath, NailAndScrewFile);
    QString error;
    if (!AtomicSave::saveFile(path, doc.toBytes(), &error)) {
        m_lastError = error;
        newkelvrawerr::KELVRAShowMessage(error);
        return false;
    }
    m_data.clear();
    CurrentPosition = -1;
    return true;
}

void TNailAndScrewDataClass::GetAllDescriptions(QStringList& List) const
{
    List.clear();
    for (const TNailAndScrewDataRecord& kind : m_data)
        List.append(kind.Description);
}

bool TNailAndScrewDataClass::SetCurrentNailAndScrew(const QString& Description, int Pos)
{
    if (Pos >= 0 && Pos < m_data.size()) {
        CurrentPosition = Pos;
        return true;
    }
    for (qsizetype i = 0; i < m_data.size(); ++i) {
        if (m_data.at(i).Description == Description) {
            CurrentPosition = int(i);
            return true;
        }
    }
    return false;
}

void TNailAndScrewDataClass::AddNewNailAndScrew(const QString& Description)
{
    m_data.append(TNailAndScrewDataRecord{Description, {}, {}, {}});
    CurrentPosition = int(m_data.size() - 1);
}

void TNailAndScrewDataClass::DeleteNewNailAndScrew(const QString& Description)
{
    m_data.removeIf([&](const TNailAndScrewDataRecord& kind) { return kind.Description == Description; });
    if (CurrentPosition >= m_data.size())
        CurrentPosition = -1;
}

TNailAndScrewDataClass::TNailAndScrewDataRecord* TNailAndScrewDataClass::current()
{
    return CurrentPosition >= 0 && CurrentPosition < m_data.size() ? &m_data[CurrentPosition] : nullptr;
}

const TNailAndScrewDataClass::TNailAndScrewDataRecord* TNailAndScrewDataClass::current() const
{
    return CurrentPosition >= 0 && CurrentPosition < m_data.size() ? &m_data.at(CurrentPosition) : nullptr;
}

QString TNailAndScrewDataClass::GetNailDescription() const
{
    const auto* kind = current();
    return kind ? kind->Description : QString();
}

int TNailAndScrewDataClass::GetNumberOfSizeofBox() const
{
    const auto* kind = current();
    return kind ? int(kind->NumberPerBox.size()) : 0;
}

int TNailAndScrewDataClass::GetNumberPerBox(int I) const
{
    const auto* kind = current();
    return kind ? kind->NumberPerBox.value(I) : 0;
}

QString TNailAndScrewDataClass::GetSizeofBox(int I) const
{
    const auto* kind = current();
    return kind ? kind->SizeofBox.value(I) : QString();
}

QString TNailAndScrewDataClass::GetKODRELCODE(int I) const
{
    const auto* kind = current();
    return kind ? kind->KODRELCODE.value(I) : QString();
}

void TNailAndScrewDataClass::SetSizeofBoxandNumberPerBoxSize(int Num)
{
    auto* kind = current();
    if (!kind || Num < 0)
        return;
    kind->NumberPerBox.resize(Num);
    kind->SizeofBox.resize(Num);
    kind->KODRELCODE.resize(Num);
}

void TNailAndScrewDataClass::PutNumberPerBox(int I, int Num)
{
    auto* kind = current();
    if (kind && I >= 0 && I < kind->NumberPerBox.size())
        kind->NumberPerBox[I] = Num;
}

void TNailAndScrewDataClass::PutSizeofBox(int I, const QString& S)
{
    auto* kind = current();
    if (kind && I >= 0 && I < kind->SizeofBox.size())
        kind->SizeofBox[I] = S;
}

void TNailAndScrewDataClass::PutKODRELCODE(int I, const QString& S)
{
    auto* kind = current();
    if (kind && I >= 0 && I < kind->KODRELCODE.size())
        kind->KODRELCODE[I] = S;
}

namespace {

const QString CostSection = QStringLiteral("Cost");
const QString CostPerBoxSection = QStringLiteral("Cost Per Box");
const QString ProfileSection = QStringLiteral("Profile");
const QString ProfilesSection = QStringLiteral("Profiles");

QString costFileName(const QString& profile)
{
    return BracketCostFolder + profile + QStringLiteral(".DTA");
}

bool makeFolderOf(const QString& file)
{
    return QDir().mkpath(QFileInfo(file).absolutePath());
}

// The database folders a reference-file scope looked into for the older
// cost file.
struct OlderCostFileLooks : QSet<QString> {};

// What a reference-file scope keeps of the cost files read, by path.
struct CostFileLists {
    QStringList Names, Costs, CostsPerBox;
};
using KeptCostFiles = QHash<QString, CostFileLists>;

// The one cost file of older versions becomes the default profile; it is
// removed only once the profile holds it whole.
void moveOlderCostFile(const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath)
{
    if (DataBaseSystemPath.isEmpty())
        return;
    // a reference-file scope looks for the older file once
    if (QSet<QString>* looked = ReferenceFileScope::kept<OlderCostFileLooks>()) {
        if (looked->contains(DataBaseSystemPath))
            return;
        looked->insert(DataBaseSystemPath);
    }
    const QString older = SuitePaths::resolve(DataBaseSystemPath, OlderCostFile);
    if (!QFileInfo::exists(older))
        return;
    const QString name = costFileName(DefaultCostProfile);
    KelvraComp_LumoraTimberSize::CheckIfDataBaseFileExists(DataBaseSystemPath, OrigionalDataBaseSystemPath, name);
    const QString target = SuitePaths::resolve(DataBaseSystemPath, name);
    makeFolderOf(target);
    if (KelvraFileCopy::CopyFile(older, target) && !QFile::remove(older))
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("The older cost file %1 could not be removed.").arg(older));
}

} // namespace

TConnectCostData::TConnectCostData(const QString& SystemPath, const QString& DataBaseSystemPath,
                                   const QString& OrigionalDataBaseSystemPath, const QString& FileToUse,
                                   const QString& CostProfile_, bool ShowFileNotFoundError, int VanrUserID)
{
    Q_UNUSED(SystemPath);
    Q_UNUSED(ShowFileNotFoundError);
    moveOlderCostFile(DataBaseSystemPath, OrigionalDataBaseSystemPath);
    if (!FileToUse.isEmpty() && ReferenceFileScope::exists(FileToUse)) {
        m_costFile = FileToUse;
        m_altCostFile = FileToUse;
    } else {
        // an empty profile name would name the file ".DTA"
        const QString profile = VanrUserID != 1 || CostProfile_.isEmpty() ? DefaultCostProfile : CostProfile_;
        const QString name = costFileName(profile);
        KelvraComp_LumoraTimberSize::CheckIfDataBaseFileExists(DataBaseSystemPath, OrigionalDataBaseSystemPath,
                                                               name);
        // the profile name comes from the job: one leading out of the cost
        // profile folder reads no costs
        QString refused;
        if (!SuitePaths::resolveInside(DataBaseSystemPath, name, &m_costFile, &refused)) {
            newkelvrawerr::KELVRAShowMessage(refused);
            m_costFile.clear();
            return;
        }
        if (!OrigionalDataBaseSystemPath.isEmpty())
            m_altCostFile = SuitePaths::resolve(OrigionalDataBaseSystemPath, name);
    }
    if (!ReferenceFileScope::exists(m_costFile))
        return;
    if (const KeptCostFiles* kept = ReferenceFileScope::kept<KeptCostFiles>()) {
        const auto known = kept->constFind(m_costFile);
        if (known != kept->cend()) {
            ConnectNameList = known->Names;
            CostList = known->Costs;
            CostPerBoxList = known->CostsPerBox;
            return;
        }
    }
    // the file read once for all its connections, not once a value
    const TKXIniFile file(m_costFile);
    const TKXIniFile ini(file.FileName(), IniFileCache::document(file.FileName()));
    ini.ReadSection(QStringLiteral("Cost"), ConnectNameList);
    for (const QString& name : std::as_const(ConnectNameList)) {
        CostList.append(ini.ReadString(QStringLiteral("Cost"), name, QStringLiteral("0")));
        CostPerBoxList.append(ini.ReadString(QStringLiteral("Cost Per Box"), name, QStringLiteral("0")));
    }
    if (KeptCostFiles* kept = ReferenceFileScope::kept<KeptCostFiles>())
        kept->insert(m_costFile, {ConnectNameList, CostList, CostPerBoxList});
}

void LoadBracketCostProfileList(const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                                QStringList& List)
{
    const QString name = BracketCostFolder + BracketCostProfileList;
    KelvraComp_LumoraTimberSize::CheckIfDataBaseFileExists(DataBaseSystemPath, OrigionalDataBaseSystemPath, name);
    List.clear();
    const QString file = SuitePaths::resolve(DataBaseSystemPath, name);
    if (QFileInfo::exists(file))
        TKXIniFile(file).ReadSection(QStringLiteral("Profiles"), List);
    if (List.isEmpty() || List.first() != QStringLiteral("DEFAULT"))
        List.prepend(QStringLiteral("DEFAULT"));
}

qsizetype TConnectCostData::find(const QString& ConnectName) const
{
    for (qsizetype i = 0; i < ConnectNameList.size(); ++i) {
        if (ConnectNameList.at(i).compare(ConnectName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

double TConnectCostData::GetCost(const QString& ConnectName) const
{
    const qsizetype i = find(ConnectName);
    return i < 0 ? 0.0 : KelvraCompString::Str_to_Real(CostList.at(i));
}

double TConnectCostData::GetCostPerBox(const QString& ConnectName) const
{
    const qsizetype i = find(ConnectName);
    return i < 0 ? 0.0 : KelvraCompString::Str_to_Real(CostPerBoxList.at(i));
}

void TConnectCostData::PutCost(const QString& ConnectName, double Cost)
{
    if (isBlank(ConnectName))
        return;
    const QString text = KelvraCompString::Real_to_str(Cost, 0.0, 2, 2);
    const qsizetype i = find(ConnectName);
    if (i >= 0) {
        CostList[i] = text;
        return;
    }
    ConnectNameList.append(ConnectName);
    CostList.append(text);
    CostPerBoxList.append(QStringLiteral("0"));
}

void TConnectCostData::PutCostPerBox(const QString& ConnectName, double Cost)
{
    if (isBlank(ConnectName))
        return;
    const QString text = KelvraCompString::Real_to_str(Cost, 0.0, 2, 2);
    const qsizetype i = find(ConnectName);
    if (i >= 0) {
        CostPerBoxList[i] = text;
        return;
    }
    ConnectNameList.append(ConnectName);
    CostList.append(QStringLiteral("0"));
    CostPerBoxList.append(text);
}

bool TConnectCostData::Free(bool SaveCosts, const QString& CostProfile)
{
    m_lastError.clear();
    bool saved = true;
    if (SaveCosts) {
        if (m_costFile.isEmpty()) {
            m_lastError = QStringLiteral("The bracket costs have not been saved: there is no cost file.");
            saved = false;
        } else {
            makeFolderOf(m_costFile);
            TKXIniFile ini(m_costFile);
            saved = ini.beginUpdate();
            if (saved) {
                if (!CostProfile.isEmpty())
                    ini.WriteString(ProfileSection, ProfileSection, CostProfile);
                ini.EraseSection(CostSection);
                for (qsizetype i = 0; i < ConnectNameList.size(); ++i) {
                    const QString cost = CostList.value(i);
                    const QString perBox = CostPerBoxList.value(i);
                    ini.WriteString(CostSection, ConnectNameList.at(i), cost.isEmpty() ? QStringLiteral("0") : cost);
                    ini.WriteString(CostPerBoxSection, ConnectNameList.at(i),
                                    perBox.isEmpty() ? QStringLiteral("0") : perBox);
                }
                saved = ini.endUpdate();
            }
            if (!saved)
                m_lastError = QStringLiteral("The bracket costs have not been saved: ") + ini.lastError();
            if (saved && !m_altCostFile.isEmpty()
                && QFileInfo(m_altCostFile).absoluteFilePath() != QFileInfo(m_costFile).absoluteFilePath()) {
                makeFolderOf(m_altCostFile);
                QString error;
                if (!KelvraFileCopy::copyQuietly(m_costFile, m_altCostFile, &error)) {
                    m_lastError = KelvraFileCopy::copyErrorText(m_costFile, m_altCostFile);
                    saved = false;
                }
            }
        }
        if (!saved)
            newkelvrawerr::KELVRAShowMessage(m_lastError);
    }
    ConnectNameList.clear();
    CostList.clear();
    CostPerBoxList.clear();
    return saved;
}

bool AddBracketCostProfile(const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                           const QString& Name)
{
    QString profileFile;
    if (isBlank(Name) || Name.contains(u'\\') || Name.contains(u'/') || Name.contains(QStringLiteral(".."))
        || !SuitePaths::resolveInside(DataBaseSystemPath, costFileName(Name), &profileFile)) {
        newkelvrawerr::KELVRAShowMessage(BadCostProfileName);
        return false;
    }
    const QString name = BracketCostFolder + BracketCostProfileList;
    KelvraComp_LumoraTimberSize::CheckIfDataBaseFileExists(DataBaseSystemPath, OrigionalDataBaseSystemPath, name);
    const QString file = SuitePaths::resolve(DataBaseSystemPath, name);
    makeFolderOf(file);
    TKXIniFile ini(file);
    if (!ini.WriteString(ProfilesSection, Name, QString())) {
        newkelvrawerr::KELVRAShowMessage(ini.lastError());
        return false;
    }
    if (OrigionalDataBaseSystemPath.isEmpty())
        return true;
    const QString shared = SuitePaths::resolve(OrigionalDataBaseSystemPath, name);
    if (QFileInfo(shared).absoluteFilePath() == QFileInfo(file).absoluteFilePath())
        return true;
    makeFolderOf(shared);
    return KelvraFileCopy::CopyFile(file, shared);
}

// ---- Selected connections of a job

namespace ConnectionsDataClass {

namespace {

constexpr int OptionOffset = 1536;

void putText(QByteArray& record, int offset, const QString& text)
{
    const QString cut = text.left(TConnectDetails::TextUnits - 1);
    for (qsizetype i = 0; i < cut.size(); ++i)
        qToLittleEndian<quint16>(cut.at(i).unicode(), record.data() + offset + 2 * i);
}

bool getText(QByteArrayView record, int offset, QString& text)
{
    text.clear();
    for (int i = 0; i < TConnectDetails::TextUnits; ++i) {
        const quint16 unit = qFromLittleEndian<quint16>(record.data() + offset + 2 * i);
        if (unit == 0)
            return true;
        text.append(QChar(unit));
    }
    return false;
}

} // namespace

QByteArray writeConnectDetails(const TConnectDetails& d)
{
    QByteArray record(TConnectDetails::RecordSize, '\0');
    putText(record, 0, d.SelectedMarks);
    putText(record, 512, d.ConnectFName);
    putText(record, 1024, d.Notes);
    qToLittleEndian<qint32>(d.ConnectionOption, record.data() + OptionOffset);
    putText(record, 1544, d.Spare1);
    putText(record, 2056, d.Spare2);
    putText(record, 2568, d.Spare3);
    return record;
}

bool readConnectDetails(QByteArrayView b, TConnectDetails& d, QString& why)
{
    if (b.size() < TConnectDetails::RecordSize) {
        why = QStringLiteral("it ends inside a record");
        return false;
    }
    const std::pair<int, QString*> texts[] = {{0, &d.SelectedMarks}, {512, &d.ConnectFName}, {1024, &d.Notes},
                                              {1544, &d.Spare1},     {2056, &d.Spare2},      {2568, &d.Spare3}};
    for (const auto& [offset, text] : texts) {
        if (!getText(b, offset, *text)) {
            why = QStringLiteral("a text has no end");
            return false;
        }
    }
    d.ConnectionOption = qFromLittleEndian<qint32>(b.data() + OptionOffset);
    if (d.ConnectionOption < -1 || d.ConnectionOption > 4) {
        why = QStringLiteral("a fixing option is %1, not one of -1 to 4").arg(d.ConnectionOption);
        return false;
    }
    return true;
}

namespace {

QString bareMark(const QString& Mark)
{
    return Mark.endsWith(u',') ? Mark.chopped(1) : Mark;
}

} // namespace

bool MarksHold(const QString& Marks, const QString& Mark)
{
    const QString mark = bareMark(Mark);
    return !mark.isEmpty() && Marks.split(u',').contains(mark);
}

QString RemoveMark(const QString& Marks, const QString& Mark)
{
    const QString mark = bareMark(Mark);
    QString kept;
    for (const QString& item : Marks.split(u',', Qt::SkipEmptyParts)) {
        if (item != mark)
            kept += item + u',';
    }
    return kept;
}

} // namespace ConnectionsDataClass

void TSelectedDetails::DisposeCD()
{
    m_entries.clear();
    CD = -1;
}

TSelectedDetails::TConnectDetails& TSelectedDetails::AddNewCD()
{
    m_entries.append(TConnectDetails());
    CD = m_entries.size() - 1;
    return m_entries.last();
}

bool TSelectedDetails::Load(const QString& FPath, const QString& FName)
{
    m_lastError.clear();
    const QString path = SuitePaths::resolve(FPath, FName + SelectionFileExtension);
    QList<TConnectDetails> fresh;
    QFile file(path);
    if (file.exists()) {
        QString why;
        QByteArray bytes;
        if (!file.open(QIODevice::ReadOnly))
            why = file.errorString();
        else
            bytes = file.readAll();
        if (why.isEmpty() && bytes.size() % TConnectDetails::RecordSize != 0)
            why = QStringLiteral("it ends inside a record");
        for (qsizetype pos = 0; why.isEmpty() && pos < bytes.size(); pos += TConnectDetails::RecordSize) {
            TConnectDetails d;
            if (!readConnectDetails(QByteArrayView(bytes).sliced(pos, TConnectDetails::RecordSize), d, why))
                break;
            fresh.append(d);
        }
        if (!why.isEmpty()) {
            m_lastError = QStringLiteral("The connections selected for the job could not be read from %1: %2. "
                                         "The selections have not been changed.")
                              .arg(path, why);
            newkelvrawerr::KELVRAShowMessage(m_lastError);
            return false;
        }
    }
    m_entries = fresh;
    CD = -1;
    LoadMarksList(FPath, FName);
    return true;
}

bool TSelectedDetails::Save(const QString& FPath, const QString& FName)
{
    m_lastError.clear();
    const QString path = SuitePaths::resolve(FPath, FName + SelectionFileExtension);
    if (m_entries.isEmpty()) {
        // an old file left in place would bring deleted selections back
        QFile old(path);
        if (old.exists() && !old.remove()) {
            m_lastError = QStringLiteral("The connections of the job could not be removed from %1: %2")
                              .arg(path, old.errorString());
            newkelvrawerr::KELVRAShowMessage(m_lastError);
            return false;
        }
        return true;
    }
    QByteArray bytes;
    bytes.reserve(m_entries.size() * TConnectDetails::RecordSize);
    for (const TConnectDetails& d : std::as_const(m_entries))
        bytes += writeConnectDetails(d);
    if (!AtomicSave::saveFile(path, bytes, &m_lastError)) {
        newkelvrawerr::KELVRAShowMessage(m_lastError);
        return false;
    }
    return true;
}

void TSelectedDetails::LoadMarksList(const QString& FPath, const QString& FName)
{
    MarkList.clear();
    Reactions = {};
    TDesignData design;
    design.LoadAllMarks(FPath, FName, &MarkList, true);
}

bool TSelectedDetails::LoadReactions(const QString& FPath, const QString& FName, const QString& Mark)
{
    Reactions = {};
    SpanStr.clear();
    TDesignData design;
    if (Mark.isEmpty() || !design.LoadMark(mct_Australia, FPath, FName, QString(), Mark, false))
        return false;
    for (int support = 1; support <= 10; ++support) {
        for (int lc = 1; lc <= 15; ++lc)
            Reactions[std::size_t(support - 1)][std::size_t(lc - 1)] = design.GetReaction(support, lc);
    }
    Description = design.GetDesignDataRecord().Description;
    SpanStr = design.GetSpanString();
    return true;
}

double TSelectedDetails::GetReact(int ReactNum, int LC) const
{
    if (ReactNum < 1 || ReactNum > 10 || LC < 1 || LC > 15)
        return 0.0;
    return Reactions[std::size_t(ReactNum - 1)][std::size_t(LC - 1)];
}

QString TSelectedDetails::GetMark() const
{
    return CD >= 0 && CD < m_entries.size() ? m_entries.at(CD).SelectedMarks : QString();
}

QString TSelectedDetails::GetNotes() const
{
    return CD >= 0 && CD < m_entries.size() ? m_entries.at(CD).Notes : QString();
}

QString TSelectedDetails::GetConnectFName() const
{
    return CD >= 0 && CD < m_entries.size() ? m_entries.at(CD).ConnectFName : QString();
}

int TSelectedDetails::GetConnectionOption() const
{
    return CD >= 0 && CD < m_entries.size() ? m_entries.at(CD).ConnectionOption : 0;
}

void TSelectedDetails::PutConnectDetails(const QString& Marks, const QString& ConnectFName, const QString& Notes,
                                         int ConnectionOption)
{
    const QString name = ConnectFName.left(TConnectDetails::TextUnits - 1);
    TConnectDetails* entry = nullptr;
    for (TConnectDetails& d : m_entries) {
        if (d.ConnectFName == name && d.ConnectionOption == ConnectionOption) {
            entry = &d;
            break;
        }
    }
    if (!entry)
        entry = &AddNewCD();
    entry->SelectedMarks = Marks.left(TConnectDetails::TextUnits - 1);
    entry->ConnectFName = name;
    entry->Notes = Notes.left(TConnectDetails::TextUnits - 1);
    entry->ConnectionOption = ConnectionOption;
}

bool TSelectedDetails::loadCurrent(const QString& SystemPath, TConnectionDesignData* ConnData)
{
    if (CD < 0 || CD >= m_entries.size()) {
        CD = -1;
        return false;
    }
    if (ConnData)
        ConnData->Load(SystemPath, m_entries.at(CD).ConnectFName, QString(), -1);
    return true;
}

bool TSelectedDetails::SetStartCD(const QString& SystemPath, TConnectionDesignData* ConnData)
{
    CD = 0;
    return loadCurrent(SystemPath, ConnData);
}

bool TSelectedDetails::SetNextCD(const QString& SystemPath, TConnectionDesignData* ConnData)
{
    if (CD < 0)
        return false;
    ++CD;
    return loadCurrent(SystemPath, ConnData);
}

bool TSelectedDetails::FoundConnection(const QString& ConnectFName, const QString& SystemPath,
                                       TConnectionDesignData* ConnData)
{
    for (bool more = SetStartCD(SystemPath, ConnData); more; more = SetNextCD(SystemPath, ConnData)) {
        if (m_entries.at(CD).ConnectFName == ConnectFName)
            return true;
    }
    return false;
}

bool TSelectedDetails::MarkExists(const QString& Mark, const QString& ConnectFName)
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const TConnectDetails& d = m_entries.at(i);
        if (d.ConnectFName != ConnectFName && MarksHold(d.SelectedMarks, Mark)) {
            CD = i;
            return true;
        }
    }
    return false;
}

void TSelectedDetails::DeleteConnection(const QString& ConnectFName)
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).ConnectFName == ConnectFName) {
            m_entries.removeAt(i);
            CD = -1;
            return;
        }
    }
}
