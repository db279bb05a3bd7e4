#pragma once

#include <QByteArray>
#include <QString>

// The bracing program's defaults for new buildings and for values a job
// file lacks. Lengths, heights and depths in metres, pitches in degrees,
// wind speed in m/s.
enum TRoofType : quint8 { Hip_Gable = 0, Skillon = 1 };
// "Flat" is the gable end; the program lists the ends as "Hip", "Valley", "Gable".
enum TEndType : quint8 { Hip = 0, Valley = 1, Flat = 2 };

// The 84-byte record of "BracingSystemData.Sys" (little-endian, Reals
// IEEE doubles): cyclonic flag, 3 bytes padding, ten Reals, roof type and
// two end types, 1 byte padding, the number of levels as a 32-bit integer.
struct TBracingDefaults {
    bool DefaultCyclonic = false;
    double DefaultUltimateWS = 50.0;
    double DefaultLength = 15.0;
    double DefaultWidth = 7.0;
    double DefaultRoofPitchA = 22.5;
    double DefaultRoofPitchC = 22.5;
    double DefaultEndPitchB = 22.5;
    double DefaultEndPitchD = 22.5;
    double DefaultFloorHeight = 2.4;
    double DefaultFloorDepth = 0.3;
    TRoofType DefaultRoofType = Hip_Gable;
    TEndType DefaultEndTypeB = Hip;
    TEndType DefaultEndTypeD = Hip;
    qint32 DefaultNumFloors = 1;
};

namespace BracingSystemData {

inline const QString FileName = QStringLiteral("BracingSystemData.Sys");
constexpr int RecordSize = 84;

// The record as the file holds it, padding zero.
QByteArray EncodeDefaults(const TBracingDefaults& Defaults);
// The record from the file's bytes. A field the bytes do not hold whole,
// a size (length, width, level height) that is not above 0, a value that
// is not a finite number and an enumeration out of its range keep the
// built-in value; the number of levels is brought into 1..4.
TBracingDefaults DecodeDefaults(const QByteArray& Bytes);

} // namespace BracingSystemData

// Owns the defaults of one program folder at run time.
class TBracingSystemData {
public:
    // Reads "BracingSystemData.Sys" of SystemPath; the built-in values when
    // there is none.
    explicit TBracingSystemData(const QString& SystemPath);

    TBracingDefaults* GetBracingDefaults() { return &BracingDefaults; }
    const TBracingDefaults& defaults() const { return BracingDefaults; }

    // Writes the defaults back to "BracingSystemData.Sys" of SystemPath
    // (whole or not at all). False with lastError() when the write failed.
    bool Free(const QString& SystemPath);
    QString lastError() const { return m_lastError; }

private:
    TBracingDefaults BracingDefaults;
    QString m_lastError;
};
