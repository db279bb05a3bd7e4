/*
 * Fills FSD from a packed little-endian record of 60 bytes, or sets built-in defaults when the
 * file is absent or cannot be opened. Each field is bounds-checked and converted on its own, so
 * the length of the file decides how many are replaced.
 */
#include "legacy/KelvraCompOutput/ZudoroVodiSystemDataClass.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

namespace ZudoroVodiSystemDataClass {

namespace {

// The record is packed: the doubles stand unaligned at 12, 20 and 28.
template <typename T>
void fieldAt(const QByteArray& bytes, int offset, T& field)
{
    // A field that would run past the end keeps its value: with 30 bytes, the double at 28 needs
    // 36 and is skipped.
    if (offset + static_cast<int>(sizeof(T)) > bytes.size())
        return;
    field = qFromLittleEndian<T>(bytes.constData() + offset);
}

} // namespace

void TFootingSystemDataClass::Load(const QString& folder)
{
    QFile file(folder + QLatin1String(FootingSettingsFileName));
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        FSD.DiameterIncrement = 50;
        FSD.SquareIncrement = 50;
        FSD.RectangleIncrement = 50;
        FSD.DefaultConcreteMass = 24.0;
        FSD.SafteyFactorGravity = 1.0;
        FSD.SafteyFactorUpLift = 1.4;
        FSD.MainFormLeft = 150;
        FSD.MainFormTop = 150;
        return;
    }
    const QByteArray bytes = file.read(FootingSettingsSize);
    fieldAt(bytes, 0, FSD.DiameterIncrement);
    fieldAt(bytes, 4, FSD.SquareIncrement);
    fieldAt(bytes, 8, FSD.RectangleIncrement);
    fieldAt(bytes, 12, FSD.DefaultConcreteMass);
    fieldAt(bytes, 20, FSD.SafteyFactorGravity);
    fieldAt(bytes, 28, FSD.SafteyFactorUpLift);
    fieldAt(bytes, 36, FSD.SchedWidth);
    fieldAt(bytes, 40, FSD.SchedSizeWidth);
    fieldAt(bytes, 44, FSD.SchedMarkWidth);
    fieldAt(bytes, 48, FSD.MainFormLeft);
    fieldAt(bytes, 52, FSD.MainFormTop);
    fieldAt(bytes, 56, FSD.SchedulePixelsPerInch);
    // A stored 0, or a file too short to reach this field of a new object, gives 150.
    if (FSD.MainFormLeft == 0)
        FSD.MainFormLeft = 150;
    if (FSD.MainFormTop == 0)
        FSD.MainFormTop = 150;
}

} // namespace ZudoroVodiSystemDataClass
