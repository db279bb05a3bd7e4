#pragma once

#include <QString>

// The footing settings "Footing.Sys" of the program folder: the size steps,
// the safety factors and the footing schedule's column widths.
namespace ZudoroVodiSystemDataClass {

inline constexpr const char* FootingSettingsFileName = "Footing.Sys";
inline constexpr int FootingSettingsSize = 60;

struct TFootingSystemDataRecord {
    qint32 DiameterIncrement = 0;   // mm
    qint32 SquareIncrement = 0;     // mm
    qint32 RectangleIncrement = 0;  // mm
    double DefaultConcreteMass = 0; // kN/m3
    double SafteyFactorGravity = 0;
    double SafteyFactorUpLift = 0;
    qint32 SchedWidth = 0;          // pixels at SchedulePixelsPerInch; -1 from the contents
    qint32 SchedSizeWidth = 0;
    qint32 SchedMarkWidth = 0;
    qint32 MainFormLeft = 0;
    qint32 MainFormTop = 0;
    qint32 SchedulePixelsPerInch = 0;
};

class TFootingSystemDataClass {
public:
    // The settings file of `folder` (ending with a separator), or the
    // defaults when there is none. A shorter file fills its leading fields.
    void Load(const QString& folder);

    int GetDiameterIncrement() const { return FSD.DiameterIncrement; }
    int GetSquareIncrement() const { return FSD.SquareIncrement; }
    int GetRectangleIncrement() const { return FSD.RectangleIncrement; }
    double GetSafteyFactorGravity() const { return FSD.SafteyFactorGravity; }
    double GetSafteyFactorUpLift() const { return FSD.SafteyFactorUpLift; }
    int GetSchedWidth() const { return FSD.SchedWidth; }
    int GetSchedSizeWidth() const { return FSD.SchedSizeWidth; }
    int GetSchedMarkWidth() const { return FSD.SchedMarkWidth; }
    int GetSchedulePixelsPerInch() const { return FSD.SchedulePixelsPerInch; }
    void PutSchedulePixelsPerInch(int n) { FSD.SchedulePixelsPerInch = n; }

    TFootingSystemDataRecord FSD;
};

} // namespace ZudoroVodiSystemDataClass
