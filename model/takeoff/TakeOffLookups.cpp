#include "model/takeoff/TakeOffLookups.h"

#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/text/KelvraCompString.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/materials/KelvraCompTimber.h"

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
        } else if (T.isEmpty()) {
            section = size;
            key = Material + u' ' + Grade;
        } else if (manufactured) {
            section = T;
            key = Material + u' ' + Grade;
        } else {
            section = size;
            key = Material + u' ' + Grade + u' ' + T;
        }
    }
    const TKXIniFile ini(CostProfileFile);
    return std::max(ini.ReadFloat(section, key, 0.0), 0.0);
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

} // namespace TakeOffLookups
