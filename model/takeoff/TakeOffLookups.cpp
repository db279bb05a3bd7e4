#include "model/takeoff/TakeOffLookups.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/text/KelvraCompString.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <cmath>

#include <algorithm>

namespace TakeOffLookups {

namespace {

QString withoutBlanks(QString text)
{
    return text.remove(u' ');
}

} // namespace

QString treatmentText(int TreatmentClass, bool LOSPTreated)
{
    if (!LOSPTreated)
        return {};
    switch (TreatmentClass) {
    case 0:
        return QStringLiteral("H2");
    case 1:
        return QStringLiteral("H3");
    case 2:
        return QStringLiteral("H2S");
    default:
        return {};
    }
}

double VanrGetCost(MaterialCodeTypeSet MaterialCodeType, const QString& SystemPath, const QString& Material,
                   const QString& Grade, const QString& Depth, const QString& Width, const QString& CostProfileFile,
                   int TreatmentClass, bool LOSPTreated)
{
    if (CostProfileFile.isEmpty())
        return 0.0;
    const QString T = treatmentText(TreatmentClass, LOSPTreated);
    const QString size = withoutBlanks(Depth + u'x' + Width);
    QString section;
    QString key;
    // Sawn timber is priced in two layouts: the cost window's (section
    // timber + grade (+ class), key size) and the older one (section size,
    // key timber + grade (+ class)). The window's is read first.
    QString sawnSection;
    QString sawnKey;
    if (Material == FloorSheetsMaterial) {
        section = FloorSheetsMaterial;
        key = Grade;
    } else if (Material == CutToLengthBlockingMaterial) {
        section = T.isEmpty() ? CutToLengthBlockingMaterial : T;
        key = Grade;
    } else {
        const bool manufactured = KelvraCompTimber::GetTimberManufactured(MaterialCodeType, SystemPath, Material);
        const bool blocking = !(manufactured && T.isEmpty())
                           && KelvraComp_LumoraTimberSize::IsTimberBlockingMaterial(MaterialCodeType, SystemPath,
                                                                                    Material);
        if (manufactured && T.isEmpty()) {
            section = Material;
            key = Grade;
        } else if (blocking) {
            section = T.isEmpty() ? Material : Material + u' ' + T;
            key = Depth;
            // A timber that is also the blocking material keeps its sawn
            // prices: a member of a grade (blocking pieces have none) is
            // priced by its grade and size where the cost window put one,
            // and by the blocking price of its depth only where it did not.
            if (!Grade.isEmpty()) {
                sawnSection = T.isEmpty() ? Material + u' ' + Grade : Material + u' ' + Grade + u' ' + T;
                sawnKey = size;
            }
        } else if (manufactured) {
            section = T;
            key = Material + u' ' + Grade;
        } else {
            sawnSection = T.isEmpty() ? Material + u' ' + Grade : Material + u' ' + Grade + u' ' + T;
            sawnKey = size;
            section = size;
            key = sawnSection;
        }
    }
    const TKXIniFile ini(CostProfileFile);
    const bool windowLayout = !sawnSection.isEmpty() && ini.ValueExists(sawnSection, sawnKey);
    const double cost = windowLayout ? ini.ReadFloat(sawnSection, sawnKey, 0.0) : ini.ReadFloat(section, key, 0.0);
    // A negative cost, or one that is not a number at all, costs nothing.
    return cost > 0.0 && std::isfinite(cost) ? cost : 0.0;
}

double GetTimberMaxiumumStockLength(MaterialCodeTypeSet MaterialCodeType, const QString& SystemPath,
                                    const QString& Material, const QString& Grade, int Depth, int Width,
                                    bool LOSPTreated, int TreatmentClass)
{
    const QString size = QString::number(Depth) + u'x' + QString::number(Width);
    const bool manufactured = KelvraCompTimber::GetTimberManufactured(MaterialCodeType, SystemPath, Material);
    const TKXIniFile ini(SuitePaths::resolve(SystemPath, OrderLengthsFile));
    const QString lengths = manufactured ? ini.ReadString(Material + u' ', Grade, QString())
                                         : ini.ReadString(Material + u' ' + Grade, size, QString());
    double longest = 0.0;
    const int words = KelvraCompString::WordCnt(lengths);
    for (int i = 1; i <= words; ++i)
        longest = std::max(longest, KelvraCompString::Str_to_Real(KelvraCompString::ExtractWords(i, 1, lengths)));
    if (longest != 0.0)
        return longest;
    return KelvraComp_LumoraTimberSize::GetTimberMaximumOrderLength(MaterialCodeType, SystemPath, Material, Grade,
                                                                   size, LOSPTreated, TreatmentClass);
}

QString GetWindSpeedString(bool Cyclonic, MaterialCodeTypeSet MaterialCodeType, double Speed)
{
    struct Band {
        double speed;
        const char* text;
    };
    static constexpr Band NewZealand[] = {{32, "Wind Speed Low"},       {37, "Wind Speed Medium"},
                                          {44, "Wind Speed High"},      {50, "Wind Speed Very High"},
                                          {55, "Wind Speed Extra High"}};
    static constexpr Band Cyclone[] = {
        {50, "Wind Speed C1"}, {61, "Wind Speed C2"}, {74, "Wind Speed C3"}, {86, "Wind Speed C4"}};
    static constexpr Band NonCyclone[] = {{34, "Wind Speed N1"}, {40, "Wind Speed N2"}, {50, "Wind Speed N3"},
                                          {61, "Wind Speed N4"}, {74, "Wind Speed N5"}, {86, "Wind Speed N6"}};
    const QString error = QStringLiteral("Error determining wind speed");
    if (!std::isfinite(Speed))
        return error;
    // Halves go to the even neighbour (the default rounding mode).
    const double whole = std::nearbyint(Speed);
    const auto find = [&](const auto& table) {
        for (const Band& b : table)
            if (b.speed == whole)
                return QString::fromLatin1(b.text);
        return error;
    };
    if (MaterialCodeType == mct_NewZealand)
        return find(NewZealand);
    return Cyclonic ? find(Cyclone) : find(NonCyclone);
}

bool CheckTimberOrderLength(MaterialCodeTypeSet MaterialCodeType, const QString& SystemPath, const QString& Material,
                            const QString& Grade, int Length, int Depth, int Width, bool ShowMessage,
                            bool LOSPTreated, int TreatmentClass, bool UseOverride, int OverrideOrderLength)
{
    double M = GetTimberMaxiumumStockLength(MaterialCodeType, SystemPath, Material, Grade, Depth, Width, LOSPTreated,
                                            TreatmentClass);
    // An override of 0 or less is no override: it would otherwise switch
    // the check off.
    bool overrideInForce = false;
    if (UseOverride && OverrideOrderLength > 0) {
        const double override = OverrideOrderLength / 1000.0;
        if (M == 0.0 || M > override) {
            M = override;
            overrideInForce = true;
        }
    }
    const bool tooLong = M > 0.0 && M < Length / 1000.0;
    if (tooLong && ShowMessage) {
        QString text = QStringLiteral("The length of the current member exceeds the maximum ");
        if (overrideInForce)
            text += QStringLiteral("override order length of ") + QString::number(M, 'f', 1) + u'm';
        else
            text += QStringLiteral("stock length of ") + QString::number(M, 'f', 1) + QStringLiteral("m for ") +
                    TakeoffUtilities::SetSizeStr(MaterialCodeType, Material, QString::number(Depth),
                                                 QString::number(Width), Grade, SystemPath, 1) +
                    QStringLiteral(", ") + TakeoffUtilities::GetLOSPString(LOSPTreated, TreatmentClass);
        newkelvrawerr::KELVRAMessageDlg(text, mtWarning, mbOK, 0);
    }
    return tooLong;
}

} // namespace TakeOffLookups
