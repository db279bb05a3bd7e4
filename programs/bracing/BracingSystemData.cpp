/*
 * Converts the bracing defaults to and from a fixed 84-byte little-endian record and keeps that
 * record in a file of the program folder. Decoding starts from the built-in values and replaces a
 * field only when the bytes hold an acceptable one, so a short or damaged file still gives usable
 * defaults. The constructor reads the file and Free writes it back through AtomicSave.
 * EncodeDefaults and DecodeDefaults must keep the same offsets, or files already saved are
 * misread.
 */
#include "programs/bracing/BracingSystemData.h"

#include "core/files/AtomicSave.h"
#include "core/files/SuitePaths.h"

#include <QFile>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

void putDouble(QByteArray& b, int offset, double v)
{
    // The bit pattern is copied rather than cast, so neither the type nor the alignment of the
    // buffer matters. The caller must leave 8 bytes from offset.
    quint64 bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    qToLittleEndian(bits, b.data() + offset);
}

// The value at offset when the bytes hold it whole.
bool getDouble(const QByteArray& b, int offset, double& v)
{
    if (b.size() < offset + 8)
        return false;
    const quint64 bits = qFromLittleEndian<quint64>(b.constData() + offset);
    double d = 0;
    std::memcpy(&d, &bits, sizeof d);
    // NaN and infinity are refused here, with v left untouched.
    if (!std::isfinite(d))
        return false;
    v = d;
    return true;
}

// Takes zero and negative numbers too, unlike takeSize.
void takeReal(const QByteArray& b, int offset, double& field)
{
    double v = 0;
    if (getDouble(b, offset, v))
        field = v;
}

// Sizes are divided by; one that is not above 0 keeps the built-in value.
void takeSize(const QByteArray& b, int offset, double& field)
{
    double v = 0;
    if (getDouble(b, offset, v) && v > 0)
        field = v;
}

} // namespace

namespace BracingSystemData {

QByteArray EncodeDefaults(const TBracingDefaults& d)
{
    // Bytes 1 to 3 and 79 are not written below and stay zero, so equal defaults give equal files.
    QByteArray b(RecordSize, '\0');
    b[0] = d.DefaultCyclonic ? 1 : 0;
    putDouble(b, 4, d.DefaultUltimateWS);
    putDouble(b, 12, d.DefaultLength);
    putDouble(b, 20, d.DefaultWidth);
    putDouble(b, 28, d.DefaultRoofPitchA);
    putDouble(b, 36, d.DefaultRoofPitchC);
    putDouble(b, 44, d.DefaultEndPitchB);
    putDouble(b, 52, d.DefaultEndPitchD);
    putDouble(b, 60, d.DefaultFloorHeight);
    putDouble(b, 68, d.DefaultFloorDepth);
    b[76] = static_cast<char>(d.DefaultRoofType);
    b[77] = static_cast<char>(d.DefaultEndTypeB);
    b[78] = static_cast<char>(d.DefaultEndTypeD);
    qToLittleEndian<qint32>(d.DefaultNumFloors, b.data() + 80);
    return b;
}

TBracingDefaults DecodeDefaults(const QByteArray& b)
{
    TBracingDefaults d;
    if (b.size() >= 1)
        d.DefaultCyclonic = b[0] != 0;
    takeReal(b, 4, d.DefaultUltimateWS);
    takeSize(b, 12, d.DefaultLength);
    takeSize(b, 20, d.DefaultWidth);
    takeReal(b, 28, d.DefaultRoofPitchA);
    takeReal(b, 36, d.DefaultRoofPitchC);
    takeReal(b, 44, d.DefaultEndPitchB);
    takeReal(b, 52, d.DefaultEndPitchD);
    takeSize(b, 60, d.DefaultFloorHeight);
    // a floor depth of 0 is a level standing on the one below
    double depth = 0;
    if (getDouble(b, 68, depth) && depth >= 0)
        d.DefaultFloorDepth = depth;
    // The cast to quint8 matters where char is signed: byte 0xFF would be -1 and pass the
    // comparison, but as 255 it is refused.
    if (b.size() >= 77 && static_cast<quint8>(b[76]) <= Skillon)
        d.DefaultRoofType = static_cast<TRoofType>(b[76]);
    if (b.size() >= 78 && static_cast<quint8>(b[77]) <= Flat)
        d.DefaultEndTypeB = static_cast<TEndType>(b[77]);
    if (b.size() >= 79 && static_cast<quint8>(b[78]) <= Flat)
        d.DefaultEndTypeD = static_cast<TEndType>(b[78]);
    // A stored 0 becomes 1 and a stored 9 becomes 4.
    if (b.size() >= 84)
        d.DefaultNumFloors = qBound<qint32>(1, qFromLittleEndian<qint32>(b.constData() + 80), 4);
    return d;
}

} // namespace BracingSystemData

TBracingSystemData::TBracingSystemData(const QString& SystemPath)
{
    QFile file(SuitePaths::resolve(SystemPath, BracingSystemData::FileName));
    if (file.exists() && file.open(QIODevice::ReadOnly))
        BracingDefaults = BracingSystemData::DecodeDefaults(file.read(BracingSystemData::RecordSize));
}

bool TBracingSystemData::Free(const QString& SystemPath)
{
    // Cleared first, so that a message from an earlier failed write does not outlast a good one.
    m_lastError.clear();
    return AtomicSave::saveFile(SuitePaths::resolve(SystemPath, BracingSystemData::FileName),
                                BracingSystemData::EncodeDefaults(BracingDefaults), &m_lastError);
}
