/*
 * Decides whether a member's material choice is complete enough to design, and supplies small
 * rules for bearing lengths, steel cost and web stiffeners. The check branches on the material
 * letter, then tests the crossing members if dynamics are wanted. Most failures return at once,
 * but two are kept in a result so that the later tests still run. The limit state flag goes in and
 * out: manufactured timber may flip it, and the crossing grade test then uses the new value.
 */
#include "legacy/KelvracompInputDialogs/KelvraSelectMember.h"

#include "core/controls/newkelvrawerr.h"
#include "core/text/KelvraCompString.h"
#include "model/materials/KelvraCompSteel.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TKelvracompData.h"

#include <QStringList>

#include <cmath>

namespace KelvracompInputDialogs {

using namespace KelvraCompString;

namespace {

// The older family's data bases carry no material code type.
constexpr MaterialCodeTypeSet AnyCode = mct_Australia;

bool blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// Both the moment and the shear must be nonzero; a zero in either one means the section has no
// usable allowables in that design mode.
bool hasAllowables(const QString& Path, const QString& Species, const QString& Code, bool LimitState)
{
    TTimberProp prop;
    prop.Load(AnyCode, Path, Species, Code, 0, 0, 1, LimitState);
    return prop.GetManMomentMax(1) != 0.0 && prop.GetManShearMax(1) != 0.0;
}

} // namespace

// Words 1 and 13 of the factor text act as switches, and a value of 1 in either is enough.
bool DynamicsToBeChecked(const TKelvracompData& CompData)
{
    const QString factors = CompData.GetNaturalFrequencyFactors();
    return Str_to_Real(ExtractWords(1, 1, factors)) == 1.0 || Str_to_Real(ExtractWords(13, 1, factors)) == 1.0;
}

bool CheckMaterialData(bool ShowMessages, bool /*AnalyseLoadsOnly*/, QChar Material, const TKelvracompData& CompData,
                       const QString& Bearing, const QString& DataBasePath, bool& DesignInLimitState,
                       TKelvraApplication* Application, const TKelvraScreen* Screen)
{
    // Returning false from here lets a caller report and leave in one statement.
    const auto fail = [&](const QString& text) {
        if (ShowMessages)
            newkelvrawerr::KELVRAShowMessage(text, Application, Screen);
        return false;
    };
    bool result = true;
    const TBeamDetails& record = CompData.GetBeamDataRecord();
    if (Material == QLatin1Char('T')) {
        const TTimberRecord& timber = record.TimberRecord;
        const QString species = timber.Timber;
        if (blank(species))
            return fail(QStringLiteral("No timber has been selected."));
        QStringList all;
        KelvraCompTimber::GetAllTimberSpecies(AnyCode, DataBasePath, all);
        // Must precede the lookups below, which then ask only about a species the database lists.
        // The match is exact, including case.
        if (!all.contains(species))
            return fail(QStringLiteral("The selected timber can not be found in the timber database."));
        // Manufactured timber is tested first and needs only a size code, held in Grade. Its
        // depth, width and bearing are not looked at.
        if (KelvraCompTimber::GetTimberManufactured(AnyCode, DataBasePath, species)) {
            if (blank(timber.Grade))
                return fail(QStringLiteral("No size code for ") + species + QStringLiteral(" has been selected."));
            if (!hasAllowables(DataBasePath, species, timber.Grade, DesignInLimitState)) {
                newkelvrawerr::KELVRAShowMessage(
                    QStringLiteral("There are no allowable Moments or Shears for the current section.\n"
                                   "Now trying to design the member using ")
                    + (DesignInLimitState ? QStringLiteral("Permissible Stress") : QStringLiteral("Limit State")));
                // Changes the caller's flag, so the design goes on in the other mode. With true
                // coming in and allowables only for permissible stress, it leaves as false and the
                // check can still pass. The second lookup has to follow the flip to read the other
                // mode's values.
                DesignInLimitState = !DesignInLimitState;
                if (!hasAllowables(DataBasePath, species, timber.Grade, DesignInLimitState)) {
                    if (ShowMessages)
                        newkelvrawerr::KELVRAShowMessage(
                            QStringLiteral("No allowable Moments or Shears exist for the current section."));
                    // Recorded rather than returned, so the section count and the dynamics are
                    // still tested; the final answer stays false.
                    result = false;
                }
            }
        } else if (KelvraCompTimber::GetTimberRoundTimber(AnyCode, DataBasePath, species)) {
            // For round timber Depth holds the minimum diameter and Width the maximum. Equal
            // values are accepted: 200 and 200 pass, Depth 250 with Width 200 fails.
            if (blank(timber.Grade))
                return fail(QStringLiteral("No grade for ") + species + QStringLiteral(" has been selected."));
            if (timber.Depth == 0)
                return fail(QStringLiteral("No minimium diameter for ") + species
                            + QStringLiteral(" has been selected."));
            if (timber.Width == 0)
                return fail(QStringLiteral("No maximium diameter for ") + species
                            + QStringLiteral(" has been selected."));
            if (timber.Width < timber.Depth)
                return fail(QStringLiteral("The maximium diameter is less than the minimium diameter."));
        } else {
            if (blank(timber.Grade))
                return fail(QStringLiteral("No grade for ") + species + QStringLiteral(" has been selected."));
            if (timber.Depth == 0)
                return fail(QStringLiteral("No depth for ") + species + QStringLiteral(" has been selected."));
            if (timber.Width == 0)
                return fail(QStringLiteral("No width for ") + species + QStringLiteral(" has been selected."));
            // Bearing lengths are required only in this branch, for timber that is neither
            // manufactured nor round.
            if (blank(Bearing))
                return fail(QStringLiteral("No bearing lengths have been selected."));
        }
        // Applies to all three kinds of timber.
        if (timber.NumberOf < 1 || timber.NumberOf > 4)
            return fail(QStringLiteral("The number of sections for ") + species
                        + QStringLiteral(" is outside the allowable range of 1 to 4."));
    } else if (Material == QLatin1Char('S')) {
        const TSteelRecord& steel = record.SteelRecord;
        const QString section = steel.SectionName;
        if (blank(section))
            return fail(QStringLiteral("No Steel Section has been selected."));
        QStringList sections;
        KelvraCompSteel::GetAllSteelSizes(DataBasePath, sections);
        // The section is confirmed before its size, because the list of sizes is fetched for that
        // section.
        if (!sections.contains(section))
            return fail(QStringLiteral("The selected steel section can not be found in the steel database."));
        if (blank(steel.SectSize))
            return fail(QStringLiteral("No size for ") + section + QStringLiteral(" has been selected."));
        QStringList sizes;
        KelvraCompSteel::GetSteelSectionSizes(DataBasePath, section, sizes);
        if (!sizes.contains(steel.SectSize))
            return fail(QStringLiteral("The selected steel size can not be found in the steel database."));
        // The grade only has to be filled in; unlike section and size, it is not looked up in the
        // database.
        if (blank(steel.SectGrade))
            return fail(QStringLiteral("No grade for ") + section + QStringLiteral(" has been selected."));
        if (steel.NumberOf < 1 || steel.NumberOf > 4)
            return fail(QStringLiteral("The number of sections for ") + section
                        + QStringLiteral(" is outside the allowable range of 1 to 4."));
    } else {
        // Kept in the result like the missing allowables, so the dynamics tests below can still
        // add their own message.
        result = fail(Material == QLatin1Char('C') ? QStringLiteral("Unable to design concrete at this stage")
                                                   : QStringLiteral("No material has been selected"));
    }

    // Without dynamics the crossing member data may stay empty, and the material result is final.
    if (!DynamicsToBeChecked(CompData))
        return result;
    if (CompData.GetSpacing() == 0)
        return fail(QStringLiteral("No member spacing has been entered. This is required when checking dynamics."));
    if (CompData.GetCrossDepth() == 0)
        return fail(QStringLiteral("No crossing member depth has been set."));
    if (CompData.GetCrossWidth() == 0)
        return fail(QStringLiteral("No crossing member width has been set."));
    if (CompData.GetCrossSpacing() == 0)
        return fail(QStringLiteral("No crossing member spacing has been set."));
    if (CompData.GetCrossLocation() < 1 || CompData.GetCrossLocation() > 3)
        return fail(QStringLiteral("The crossing member location is outside the allowable range of 1,2 or 3"));
    // Solved in the mode that is current now, which may be the flipped one, so this has to come
    // after the timber tests.
    if (KelvraCompTimber::SolveCrossingGrade(AnyCode, DataBasePath, CompData.GetCrossGrade(), DesignInLimitState)
        == 0)
        return fail(QStringLiteral("No crossing member grade has been set."));
    // Passing the crossing tests does not clear a failure recorded above.
    return result;
}

BearingLengths bearingLengthsOf(const QString& Bearing, bool& Repaired)
{
    BearingLengths lengths{Str_to_Int(ExtractWords(1, 1, Bearing)), Str_to_Int(ExtractWords(2, 1, Bearing))};
    // One zero length replaces both: 90 and 0 become 35 and 70, not 90 and 70. Repaired tells the
    // caller that the lengths differ from the text.
    Repaired = lengths.external == 0 || lengths.internal == 0;
    if (Repaired)
        lengths = BearingLengths{35, 70};
    return lengths;
}

// Writes the external length first, the order bearingLengthsOf reads: 35 and 70 give "35 70".
QString bearingText(int External, int Internal)
{
    return QString::number(External) + QLatin1Char(' ') + QString::number(Internal);
}

QString steelCostLabel(double CostPerMetre, int NumberOf, const QString& Spans)
{
    if (CostPerMetre == 0.0)
        return {};
    long long total = 0;
    const int words = WordCnt(Spans);
    // Each span is rounded to a whole number before it is added, with halves going away from zero.
    for (int i = 1; i <= words; ++i)
        total += std::llround(Str_to_Real(ExtractWords(i, 1, Spans)));
    // Also covers a span text without words, so no label with a zero cost appears.
    if (total == 0)
        return {};
    // The division by 1000 turns the span total from millimetres into metres. At 50 per metre, 2
    // sections and spans "3000 4500", the total is 7500 and the label ends in 750.00.
    return QStringLiteral("Section costs approx. $")
           + QString::number(CostPerMetre * NumberOf * static_cast<double>(total) / 1000.0, 'f', 2);
}

bool takesWebStiffeners(int SteelTypeMark)
{
    return SteelTypeMark >= 1 && SteelTypeMark <= 3;
}

} // namespace KelvracompInputDialogs
