#pragma once

#include "core/load/Kelvraatyp.h"
#include "core/text/KelvraCompString.h"

#include <QString>

#include <cmath>
#include <memory>

// Small helpers the member schedule's source files share.
namespace TakeOffScheduleUnit::Work {

// A real with exactly `places` decimals, as the schedule's length texts.
inline QString decimals(double value, int places)
{
    return KelvraCompString::Real_to_str(value, 0.0, places, places);
}

// Nearest whole number, halves to even.
inline int roundHalfEven(double value)
{
    const double r = std::nearbyint(value);
    if (!(r > -2.0e9 && r < 2.0e9))
        return 0;
    return static_cast<int>(r);
}

// "A" for 0, "B" for 1, ... "Z", then "AA", "AB", ... (never empty).
inline QString spanLetter(int index)
{
    QString text;
    int n = index < 0 ? 0 : index;
    do {
        text.prepend(QChar(u'A' + n % 26));
        n = n / 26 - 1;
    } while (n >= 0);
    return text;
}

} // namespace TakeOffScheduleUnit::Work

// Look-ups of the timber, size and cost files that a whole schedule makes
// over and over for the few sizes of a job. While a LookupScope lives the
// answers are kept, keyed by every argument; without one each call goes to
// the files. The files do not change while a schedule is built. Inside a
// ReferenceFileScope the answers are kept for the whole scope.
namespace TakeOffScheduleUnit::Work {

class LookupScope {
public:
    LookupScope();
    ~LookupScope();
    LookupScope(const LookupScope&) = delete;
    LookupScope& operator=(const LookupScope&) = delete;

private:
    bool m_owner = false;
    std::shared_ptr<void> m_kept;
};

bool manufactured(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Material);
bool glueLam(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Material);
void dimensions(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Material, const QString& Grade,
                const QString& DepthText, const QString& WidthText, int& Depth, int& Width);
// The product code when the size file applies one to the material and grade.
QString appliedProductCode(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Material,
                           const QString& Grade);
double cost(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Material, const QString& Grade,
            const QString& Depth, const QString& Width, const QString& CostProfile, int TreatmentClass,
            bool LOSPTreated);
int orderLength(MaterialCodeTypeSet mct, int L, const QString& SystemPath, const QString& Material,
                const QString& Grade, const QString& Depth, const QString& Width, bool Treated, int TreatmentClass,
                int CutTo, bool Stock, bool ShorterStock);
QString sizeStr(MaterialCodeTypeSet mct, const QString& Material, const QString& Depth, const QString& Width,
                const QString& Grade, const QString& SystemPath, int NumberOf);

} // namespace TakeOffScheduleUnit::Work
