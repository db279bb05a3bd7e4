/*
 * Keeps named load-case headings in an INI file and holds the table of load durations with their
 * K1 values. A heading is stored twice, as a key with an empty value in the list section and as a
 * section of its own with the values, so saving and deleting must touch both. Reading goes
 * straight to the heading's own section and fills gaps from the struct's defaults. Every call
 * opens the file afresh by name, so no state is held between calls.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompDefineHeaddings.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/TKXIniFile.h"
#include "core/text/KelvraCompString.h"

#include <cmath>

namespace KelvracompInputDialogs {

using namespace KelvraCompString;

namespace {

const QString HeadingsSection = QStringLiteral("Headings");

} // namespace

// This array and the two below are parallel: one index picks the text and both K1 values, so a
// reordering or insertion must be made in all three. Index 3, for example, is "Short Term, 5
// hours" with 1.7 for working stress and 0.97 for limit state.
const std::array<const char*, K1DurationCount> K1DurationTexts = {
    "Permanent, 50+ years", "Long Term, 5 months",      "Medium Term, 5 days", "Short Term, 5 hours",
    "Standard Test, 5 minutes", "Instantaneous, 5 seconds", "Wind gust"};
const std::array<double, K1DurationCount> K1DurationWorkingStress = {1.0, 1.4, 1.65, 1.7, 1.75, 1.75, 1.75};
const std::array<double, K1DurationCount> K1DurationLimitState = {0.57, 0.8, 0.94, 0.97, 1.0, 1.0, 1.15};

QStringList k1DurationTexts()
{
    // Keeps the table's order, so a position in this list is also an index into the K1 arrays.
    QStringList texts;
    for (const char* text : K1DurationTexts)
        texts << QString::fromLatin1(text);
    return texts;
}

// The text must match a table entry exactly, case and spacing included. When it returns false,
// both outputs keep what the caller had in them.
bool k1OfDuration(const QString& Duration, double& K1PS, double& K1LS)
{
    for (int i = 0; i < K1DurationCount; ++i) {
        if (Duration == QLatin1String(K1DurationTexts[i])) {
            K1PS = K1DurationWorkingStress[i];
            K1LS = K1DurationLimitState[i];
            return true;
        }
    }
    return false;
}

// The name serves both as a key and as a section title: "=" would end the key early, and brackets
// would upset the section line.
bool loadHeadingNameAllowed(const QString& Heading)
{
    return !Heading.contains(QLatin1Char('=')) && !Heading.contains(QLatin1Char('['))
           && !Heading.contains(QLatin1Char(']'));
}

QString loadHeadingNameRefusal()
{
    return QStringLiteral("A heading may not hold =, [ or ].");
}

QStringList LoadHeadingNames(const QString& FileName)
{
    QStringList names;
    TKXIniFile(FileName).ReadSection(HeadingsSection, names);
    return names;
}

bool LoadHeadingListed(const QString& FileName, const QString& Heading)
{
    // The comparison is case-sensitive.
    return LoadHeadingNames(FileName).contains(Heading);
}

LoadHeadingValues ReadLoadHeading(const QString& FileName, const QString& Heading)
{
    const TKXIniFile ini(FileName);
    // A new struct carries the defaults, and each field is passed as its own fallback, so a
    // missing key leaves it unchanged.
    LoadHeadingValues v;
    v.WSDL = ini.ReadString(Heading, QStringLiteral("WSDL"), v.WSDL);
    v.WSLL = ini.ReadString(Heading, QStringLiteral("WSLL"), v.WSLL);
    v.LSStrengthDL = ini.ReadString(Heading, QStringLiteral("LSStrengthDL"), v.LSStrengthDL);
    v.LSStrengthLL = ini.ReadString(Heading, QStringLiteral("LSStrengthLL"), v.LSStrengthLL);
    v.LSServiceDL = ini.ReadString(Heading, QStringLiteral("LSServiceDL"), v.LSServiceDL);
    v.LSServiceLL = ini.ReadString(Heading, QStringLiteral("LSServiceLL"), v.LSServiceLL);
    v.Limit = ini.ReadString(Heading, QStringLiteral("Limit"), v.Limit);
    // The fallback is written out here because the field is a double and the read is for an
    // integer; it must stay equal to the struct's 360.
    v.Ratio = ini.ReadInteger(Heading, QStringLiteral("Ratio"), 360);
    v.CantLimit = ini.ReadString(Heading, QStringLiteral("Cant Limit"), v.CantLimit);
    v.K1PS = ini.ReadString(Heading, QStringLiteral("K1PS"), v.K1PS);
    v.K1LS = ini.ReadString(Heading, QStringLiteral("K1LS"), v.K1LS);
    v.ApplyLoadsToOther = ini.ReadBool(Heading, QStringLiteral("ApplyLoadsToOther"), true);
    return v;
}

bool SaveLoadHeading(const QString& FileName, const QString& Heading, const LoadHeadingValues& Values,
                     TKelvraApplication* Application, const TKelvraScreen* Screen)
{
    // True here means only that nothing went wrong, not that a section was written.
    if (Strip(QLatin1Char('A'), QLatin1Char(' '), Heading).isEmpty())
        return true;
    const auto refuse = [&](const QString& text) {
        newkelvrawerr::KELVRAShowMessage(text, Application, Screen);
        return false;
    };
    if (!loadHeadingNameAllowed(Heading))
        return refuse(loadHeadingNameRefusal());
    const QString factor = QStringLiteral("An invalid load combination factor for ");
    // The order sets which message appears, since the loop stops at the first failure: with WSDL
    // "0" and Ratio 0, only the Working Stress, DL message is shown.
    const struct {
        double value;
        QString message;
    } checks[] = {
        {Str_to_Real(Values.WSDL), factor + QStringLiteral("Working Stress, DL has been entered")},
        {Str_to_Real(Values.WSLL), factor + QStringLiteral("Working Stress, LL has been entered")},
        {Str_to_Real(Values.LSStrengthDL), factor + QStringLiteral("Limit State Strength, DL has been entered")},
        {Str_to_Real(Values.LSStrengthLL), factor + QStringLiteral("Limit State Strength, LL has been entered")},
        {Str_to_Real(Values.LSServiceDL), factor + QStringLiteral("Limit State Serviceability, DL has been entered")},
        {Str_to_Real(Values.LSServiceLL), factor + QStringLiteral("Limit State Serviceability, LL has been entered")},
        {Str_to_Real(Values.Limit), QStringLiteral("An invalid deflection limit has been entered")},
        {Values.Ratio, QStringLiteral("An invalid deflection ratio has been entered")},
        {Str_to_Real(Values.CantLimit), QStringLiteral("An invalid deflection limit for cantilevers has been entered")},
        {Str_to_Real(Values.K1PS), QStringLiteral("An invalid working stress K1 has been entered")},
        {Str_to_Real(Values.K1LS), QStringLiteral("An invalid limit state K1 has been entered")},
    };
    for (const auto& check : checks) {
        // Written as a negated "greater than" so that a NaN is refused too; "value <= 0" would let
        // it pass.
        if (!(check.value > 0))
            return refuse(check.message);
    }
    TKXIniFile ini(FileName);
    bool written = ini.WriteString(HeadingsSection, Heading, QString());
    // The write stands left of "&&" so that it still runs after an earlier one has failed; the
    // flag only remembers the failure.
    written = ini.WriteString(Heading, QStringLiteral("WSDL"), Values.WSDL) && written;
    written = ini.WriteString(Heading, QStringLiteral("WSLL"), Values.WSLL) && written;
    written = ini.WriteString(Heading, QStringLiteral("LSStrengthDL"), Values.LSStrengthDL) && written;
    written = ini.WriteString(Heading, QStringLiteral("LSStrengthLL"), Values.LSStrengthLL) && written;
    written = ini.WriteString(Heading, QStringLiteral("LSServiceDL"), Values.LSServiceDL) && written;
    written = ini.WriteString(Heading, QStringLiteral("LSServiceLL"), Values.LSServiceLL) && written;
    written = ini.WriteString(Heading, QStringLiteral("Limit"), Values.Limit) && written;
    // Under the default rounding mode 360.5 is stored as 360 and 361.5 as 362.
    written = ini.WriteInteger(Heading, QStringLiteral("Ratio"), static_cast<int>(std::nearbyint(Values.Ratio)))
              && written;
    written = ini.WriteString(Heading, QStringLiteral("Cant Limit"), Values.CantLimit) && written;
    written = ini.WriteString(Heading, QStringLiteral("K1PS"), Values.K1PS) && written;
    written = ini.WriteString(Heading, QStringLiteral("K1LS"), Values.K1LS) && written;
    written = ini.WriteBool(Heading, QStringLiteral("ApplyLoadsToOther"), Values.ApplyLoadsToOther) && written;
    if (!written)
        return refuse(QStringLiteral("The load headings could not be written to ") + FileName + QLatin1Char('.'));
    return true;
}

void DeleteLoadHeading(const QString& FileName, const QString& Heading)
{
    TKXIniFile ini(FileName);
    // Done before the list is checked, so a values section whose name is not listed is erased as
    // well.
    ini.EraseSection(Heading);
    QStringList names;
    ini.ReadSection(HeadingsSection, names);
    // removeAll returns the number removed; at zero the list is left as it stands.
    if (!names.removeAll(Heading))
        return;
    // The list is emptied and refilled in its former order: A, B, C without B becomes A, C. The
    // names must be read before this erase, or they would be lost.
    ini.EraseSection(HeadingsSection);
    for (const QString& name : names)
        ini.WriteString(HeadingsSection, name, QString());
}

} // namespace KelvracompInputDialogs
