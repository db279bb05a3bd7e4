#include "design/dialogs/LoadMagnitudeRules.h"

#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/load/LoadVariables.h"
#include "core/text/KelvraCompString.h"

namespace LoadMagnitudeRules {

QString Caption(Variables Code, const QString& Title)
{
    switch (Code) {
    case FPL:
        return QStringLiteral("Select Floor Point Live Load");
    case BPL:
        return Title;
    case fll:
        return QStringLiteral("Select Floor Live Load");
    case bll:
        return QStringLiteral("Select Balcony Live Load");
    case rdl:
        return QStringLiteral("Select Roof DL");
    case cdl:
        return QStringLiteral("Select Ceiling DL");
    case ufdl:
        return QStringLiteral("Select Upper Floor DL");
    case lfdl:
        return QStringLiteral("Select Lower Floor DL");
    case wdl:
        return QStringLiteral("Select Wall DL");
    default:
        return FormCaption;
    }
}

QStringList StandardLoadLines(const QString& SystemPath, Variables Code)
{
    const TKXIniFile ini(SuitePaths::resolve(SystemPath, StandardLoadsFile));
    const QString section = LoadVariables::variableName(Code);
    QStringList keys;
    ini.ReadSection(section, keys);
    QStringList lines;
    for (const QString& key : keys)
        lines.append(ini.ReadString(section, key, QString()) + QStringLiteral(", ") + key);
    return lines;
}

double LineMagnitude(const QString& Line)
{
    const qsizetype comma = Line.indexOf(QLatin1Char(','));
    return KelvraCompString::Str_to_Real(comma < 0 ? Line : Line.left(comma));
}

} // namespace LoadMagnitudeRules
