/*
 * Builds a fixed table that leads from a state to its choices, from a choice to its regions, and
 * from a region to named places and stepped altitudes, then computes the snow load value for the
 * entry picked. Captions and list entries double as keys: they are compared as whole strings, so a
 * changed text must change wherever it is matched. The constructor fills the regions first and
 * derives two lookups from them; the other methods only read. Values are computed from an exact
 * integer argument in extended precision, and FormatSg rounds them to three decimals for display.
 */
#include "programs/snow/SnowLoadCatalogue.h"

#include <cmath>
#include <cstdint>

namespace {

using Formula = SnowLoadCatalogue::Formula;

// Each caption is both the text of a choice and the key by which its regions name that choice, so
// both must use the same constant. The altitudes in the text are never parsed; the lists take
// their limits from the region rows.
constexpr const char* VicAlpine = "VIC (Alpine) - Altitude between 1200m to 1800m";
constexpr const char* VicSubAlpine = "VIC (Sub-Alpine) - Altitude between 600m to 1200m";
constexpr const char* NswAlpine = "NSW (Alpine) - Altitude between 1200m to 1800m";
constexpr const char* NswSubAlpine = "NSW (Sub-Alpine) - Altitude between 600m to 1200m";
constexpr const char* ActAlpine = "ACT (Alpine) - Altitude between 1200m to 1800m";
constexpr const char* ActSubAlpine = "ACT (Sub-Alpine) - Altitude between 600m to 1200m";
constexpr const char* TasAlpine = "TAS (Alpine) - Altitude between 900m to 1800m";
constexpr const char* TasSubAlpine = "TAS (Sub-Alpine) - Altitude between 300m to 900m";
constexpr const char* NzAlpine = "NZ (Alpine)";

QString text(const char* Latin1)
{
    return QString::fromLatin1(Latin1);
}

// The argument of a formula at altitude h, in ten-thousandths: every
// argument of the catalogue is a decimal of at most four places.
std::int64_t argumentTenThousandths(Formula Kind, std::int64_t h)
{
    // Whole numbers avoid factors such as 0.0028, which have no exact binary form. SubAlpine at
    // 700 m gives 28 * 700 - 12000 = 7600, that is 0.76. The Tasmanian kinds add 300 m before
    // applying the same line.
    switch (Kind) {
    case Formula::Alpine:
    case Formula::NorthIsland:
        return 10 * h;                       // h / 1000
    case Formula::TasAlpine:
        return 10 * (h + 300);               // (h + 300) / 1000
    case Formula::SouthIsland:
        return 10 * (h + 450);               // (h + 450) / 1000
    case Formula::SubAlpine:
        return 28 * h - 12000;               // 0.0028 h - 1.2
    case Formula::TasSubAlpine:
        return 28 * (h + 300) - 12000;       // 0.0028 (h + 300) - 1.2
    case Formula::N1:
        return 24 * h - 6000;                // 0.0024 h - 0.6
    case Formula::N2:
        return 27 * h - 4050;                // 0.0027 h - 0.405
    case Formula::N3:
        return 30 * h - 4500;                // 0.003 h - 0.45
    case Formula::N4:
        // Both pieces give 15000 at 400 m, so the curve has no step there and it does not matter
        // which side owns the 400.
        return h <= 400 ? 9000 + 30 * (h - 200)    // 0.9 + 0.003 (h - 200)
                        : 15000 + 20 * (h - 400);  // 1.5 + 0.002 (h - 400)
    case Formula::N5:
        // Here the pieces meet at 9000 for 400 m.
        return h <= 400 ? 6000 + 15 * (h - 200)    // 0.6 + 0.0015 (h - 200)
                        : 9000 + 20 * (h - 400);   // 0.9 + 0.002 (h - 400)
    }
    return 0;
}

// a^p as exp(p ln a), in extended precision.
long double power(long double a, long double p)
{
    // The base must be above zero, as a negative one gives NaN. The regions that use this start
    // high enough for the argument to be at least 1.2.
    return std::exp(p * std::log(a));
}

} // namespace

SnowLoadCatalogue::SnowLoadCatalogue()
{
    // The order of these calls is the order in which ChoiceEntries lists the choices of a state.
    const auto choice = [this](const char* Caption, const char* State) {
        m_choices.append({text(Caption), text(State)});
    };
    choice(VicAlpine, VicCaption);
    choice(VicSubAlpine, VicCaption);
    choice(NswAlpine, NswCaption);
    choice(NswSubAlpine, NswCaption);
    // The ACT choices hang under the NSW caption, so selecting NSW offers them too; no state code
    // leads to ACT by itself.
    choice(ActAlpine, NswCaption);
    choice(ActSubAlpine, NswCaption);
    choice(TasAlpine, TasCaption);
    choice(TasSubAlpine, TasCaption);
    choice(NzAlpine, NzCaption);
    choice(NzSubAlpineChoice, NzCaption);

    // Factor is set only for the two sub-alpine kinds, whose formula has a factor. Sg does not
    // read it from here but uses the value its caller passes. Lowest and Highest bound only the
    // stepped entries, while named places keep their own altitude.
    const auto region = [this](const char* Caption, const char* Choice, Formula Kind, std::optional<double> Factor,
                               QList<Place> Places, int Lowest, int Highest) {
        m_regions.append({text(Caption), text(Choice), Kind, Factor, std::move(Places), Lowest, Highest});
    };
    const auto p = [](const char* Name, int Altitude) { return Place{text(Name), Altitude}; };

    // Region order is the region lists' order within each choice.
    region("VIC (Alpine) - Snow Region AS", VicAlpine, Formula::Alpine, std::nullopt,
           {p("Baw Baw Plateau", 1500), p("Dinner Plain", 1580), p("Donna Buang", 1250),
            p("Falls Creek - Summit Area", 1760), p("Falls Creek - Sun Valley", 1600),
            p("Falls Creek - Village Bowl", 1500), p("Lake Mountain", 1400), p("Mount Buffalo - Chalet", 1350),
            p("Mount Buffalo - Dingo Dell", 1440), p("Mount Buffalo - Tatra", 1500), p("Mount Buller - Baldy", 1737),
            p("Mount Buller - Village", 1585), p("Mount Hotham - Davenport", 1760),
            p("Mount Hotham - Village Centre", 1760), p("Mount Stirling", 1737)},
           1250, 1800);
    region("NSW (Alpine) - Snow Region AS", NswAlpine, Formula::Alpine, std::nullopt,
           {p("Cabramurra", 1480), p("Charlotte Pass Village", 1800), p("Diggers Creek", 1600),
            p("Guthega Village", 1650), p("Kiandra", 1372), p("Mount Blue Cow", 1900), p("Mount Kosciuszko", 2228),
            p("Mount Selwyn", 1580), p("Perisher Range", 2050), p("Perisher Valley", 1740), p("Rules Point", 1311),
            p("Sawpit Creek", 1200), p("Smiggin Holes", 1650), p("Smiggin Range", 1850),
            p("Thredbo - Crackenback", 1950), p("Thredbo - Kareela", 1860), p("Thredbo - Merritts Spur", 1680),
            p("Thredbo - Thredbo Village", 1500), p("Three Mile Dam", 1463), p("Wilsons Valley", 1500)},
           1200, 2400);
    // The formula adds 300 m, so the lowest entry of 900 m gives the argument 1.2, the same as
    // 1200 m in the other Alpine rows.
    region("TAS (Alpine) - Snow Region AT", TasAlpine, Formula::TasAlpine, std::nullopt,
           {p("Ben Lomond Ski Field", 1200), p("Cradle Valley", 1000), p("Great Lake Area", 1000),
            p("Mt Field Ski Field", 1200)},
           900, 1800);
    region("ACT (Alpine) - Snow Region AS", ActAlpine, Formula::Alpine, std::nullopt, {}, 1200, 1800);
    region("North Island of New Zealand - Region N1", NzAlpine, Formula::NorthIsland, std::nullopt, {}, 1200, 1800);
    // One row covers four regions here; below, the sub-alpine choice lists N2 to N5 separately,
    // each with its own formula.
    region("South Island of New Zealand - Region N2, N3, N4 & N5", NzAlpine, Formula::SouthIsland, std::nullopt, {},
           900, 1800);
    region("VIC (Sub-Alpine) - Snow Region AS", VicSubAlpine, Formula::SubAlpine, 1.0, {}, 600, 1200);
    // The stepped list of this row runs to 1800 m, unlike the other sub-alpine rows of NSW, which
    // end at 1200 m.
    region("NSW (Sub-Alpine) - Snow Region AN", NswSubAlpine, Formula::SubAlpine, 0.2, {p("Guyra", 1320)}, 600,
           1800);
    region("NSW (Sub-Alpine) - Snow Region AC", NswSubAlpine, Formula::SubAlpine, 0.7,
           {p("Blackheath", 1065), p("Blayney", 867), p("Crookwell", 867), p("Katoomba", 1017), p("Lithgow", 920),
            p("Mt Victoria", 1044), p("Orange", 867)},
           600, 1200);
    region("NSW (Sub-Alpine) - Snow Region AS", NswSubAlpine, Formula::SubAlpine, 1.0,
           {p("Adaminaby", 1010), p("Anglers Reach", 1180), p("Berridale", 860), p("Bombala", 705),
            p("Bullocks Flat", 1150), p("Cooma", 800), p("Dalgety", 760), p("Eucumbene Cove", 1200),
            p("Jindabyne", 930), p("Kalkite", 930), p("Nimmitabel", 1056), p("Old Adaminaby", 1180),
            p("Providence Portal", 1110), p("Tumbarumba", 693), p("Tyrolean Village", 930),
            p("Yarrangobilly Village", 1050)},
           600, 1200);
    region("TAS (Sub-Alpine) - Snow Region AT", TasSubAlpine, Formula::TasSubAlpine, 1.6,
           {p("Bothwell", 360), p("Derwent Bridge", 750), p("Intertaken", 750), p("Strathgordon", 400),
            p("Tarraleah", 600), p("The Spring-Fern Tree", 732), p("Tullah", 400), p("Waratah", 400)},
           300, 900);
    region("ACT (Sub-Alpine) - Snow Region AS", ActSubAlpine, Formula::SubAlpine, 1.0, {}, 600, 1200);
    region("Region N1", NzSubAlpineChoice, Formula::N1, std::nullopt, {}, 400, 1200);
    region("Region N2", NzSubAlpineChoice, Formula::N2, std::nullopt, {}, 200, 900);
    region("Region N3", NzSubAlpineChoice, Formula::N3, std::nullopt, {}, 150, 900);
    region("Region N4", NzSubAlpineChoice, Formula::N4, std::nullopt, {}, 200, 900);
    region("Region N5", NzSubAlpineChoice, Formula::N5, std::nullopt, {}, 200, 900);

    // Must run after the last region has been added. Places remember the index of their region
    // instead of a pointer, which growth or a copy of the list would leave dangling.
    for (qsizetype k = 0; k < m_regions.size(); ++k) {
        const Region& r = m_regions.at(k);
        // The key is name plus altitude, and a second insert with the same key replaces the first.
        // A place entry must therefore be unique over all regions, or it would lead to the wrong
        // formula.
        for (const Place& place : r.Places)
            m_places.insert(PlaceEntry(place), {k, place.Altitude});
        // Several regions produce the same entry, such as 600 m, but always with the same value,
        // so inserting it again changes nothing. The step of 50 has to agree with LocationEntries
        // and LocationSg.
        for (int h = r.LowestOther; h <= r.HighestOther; h += 50)
            m_otherAltitudes.insert(OtherEntry(h), h);
    }
}

// An unknown code gives no caption, so the caller can tell it from a known state.
std::optional<QString> SnowLoadCatalogue::StateCaption(int Code)
{
    switch (Code) {
    case 11: return text(VicCaption);
    case 12: return text(NswCaption);
    case 13: return text(QldCaption);
    case 14: return text(SaCaption);
    case 15: return text(WaCaption);
    case 16: return text(TasCaption);
    case 21: return text(NzCaption);
    default: return std::nullopt;
    }
}

bool SnowLoadCatalogue::SnowLoadNotRequired(const QString& StateCaption)
{
    return StateCaption == text(SaCaption) || StateCaption == text(WaCaption) || StateCaption == text(QldCaption);
}

// With SnowLoadNotRequired this splits the seven captions StateCaption can return: three need no
// load and four have regions. For any other text both answer false.
bool SnowLoadCatalogue::HasSnowRegions(const QString& StateCaption)
{
    return StateCaption == text(VicCaption) || StateCaption == text(NswCaption) || StateCaption == text(TasCaption)
        || StateCaption == text(NzCaption);
}

bool SnowLoadCatalogue::ShowsNewZealandMap(const QString& StateCaption)
{
    return StateCaption == text(NzCaption);
}

// A state without choices, such as Queensland, gives an empty list.
QStringList SnowLoadCatalogue::ChoiceEntries(const QString& StateCaption) const
{
    QStringList entries;
    for (const Choice& c : m_choices)
        if (c.StateCaption == StateCaption)
            entries.append(c.Caption);
    return entries;
}

// One choice can have several regions: the NSW sub-alpine choice returns AN, AC and AS in table
// order.
QStringList SnowLoadCatalogue::RegionEntries(const QString& Choice) const
{
    QStringList entries;
    for (const Region& r : m_regions)
        if (r.Choice == Choice)
            entries.append(r.Caption);
    return entries;
}

// Named places come first, then the stepped altitudes with both limits included. The Tasmanian
// Alpine region gives 4 places and 19 steps from 900 to 1800, so 23 entries.
QStringList SnowLoadCatalogue::LocationEntries(const Region& R) const
{
    QStringList entries;
    for (const Place& place : R.Places)
        entries.append(PlaceEntry(place));
    for (int h = R.LowestOther; h <= R.HighestOther; h += 50)
        entries.append(OtherEntry(h));
    return entries;
}

// Choice matters only for the short New Zealand names; other captions are found whatever Choice
// holds. Null means no match.
const SnowLoadCatalogue::Region* SnowLoadCatalogue::FindRegion(const QString& Caption, const QString& Choice) const
{
    if (Caption.isEmpty())
        return nullptr;
    for (const Region& r : m_regions) {
        if (r.Caption != Caption)
            continue;
        // the sub-alpine New Zealand regions go by their short names, known
        // only under their own choice
        if (r.Choice == text(NzSubAlpineChoice) && Choice != r.Choice)
            return nullptr;
        // Points into the catalogue's own list, so it must not be kept longer than the catalogue
        // and must not be deleted.
        return &r;
    }
    return nullptr;
}

// Needs the complete entry text, altitude included. Altitude may be null and is left unchanged
// when nothing is found.
const SnowLoadCatalogue::Region* SnowLoadCatalogue::FindPlace(const QString& Entry, int* Altitude) const
{
    const auto found = m_places.constFind(Entry);
    if (found == m_places.constEnd())
        return nullptr;
    if (Altitude)
        *Altitude = found->Altitude;
    return &m_regions.at(found->Region);
}

std::optional<double> SnowLoadCatalogue::LocationSg(const QString& Entry, const QString& RegionCaption,
                                                    const QString& Choice, double RegionFactor) const
{
    // A named place already knows its region, so RegionCaption and Choice are ignored for it. Only
    // the stepped entries, whose text names no region, need them.
    int altitude = 0;
    if (const Region* r = FindPlace(Entry, &altitude))
        return Sg(r->Kind, altitude, RegionFactor);
    const Region* r = FindRegion(RegionCaption, Choice);
    const auto other = m_otherAltitudes.constFind(Entry);
    if (!r || other == m_otherAltitudes.constEnd())
        return std::nullopt;
    // only an altitude of the selected region's own list
    const int h = *other;
    // The lookup holds the steps of all regions, so a hit alone is not enough. The 150 m entry
    // exists because of Region N3, but under Region N2, which starts at 200 m, it gives no value.
    if (h < r->LowestOther || h > r->HighestOther || (h - r->LowestOther) % 50 != 0)
        return std::nullopt;
    return Sg(r->Kind, h, RegionFactor);
}

// The text shown is also the key in m_places, so list and lookup must both get it from here. Guyra
// becomes "Guyra (Altitude = 1320m)"; number() adds no thousands separator in any locale.
QString SnowLoadCatalogue::PlaceEntry(const Place& P)
{
    return P.Name + QStringLiteral(" (Altitude = ") + QString::number(P.Altitude) + QStringLiteral("m)");
}

QString SnowLoadCatalogue::OtherEntry(int Altitude)
{
    return QStringLiteral("Other Location (Altitude = ") + QString::number(Altitude) + QStringLiteral("m)");
}

// Does not check the altitude; LocationSg does that for stepped entries. RegionFactor counts only
// for the two sub-alpine kinds: 700 m with factor 0.7 gives 1.5 * 0.7 * 0.76 = 0.798. Region N4 at
// 400 m gives 1.2 * 1.25 * 1.5 = 2.25 whatever the factor.
double SnowLoadCatalogue::Sg(Formula Kind, int Altitude, double RegionFactor)
{
    // exact integers divided once: the nearest extended value of the decimal
    const long double x = static_cast<long double>(argumentTenThousandths(Kind, Altitude)) / 10000.0L;
    long double sg = 0;
    switch (Kind) {
    case Formula::Alpine:
    case Formula::TasAlpine:
        sg = 1.5L * 1.3L * power(x, 4.4L);
        break;
    case Formula::NorthIsland:
        sg = 1.25L * power(x, 4.4L);
        break;
    case Formula::SouthIsland:
        sg = 1.25L * power(x, 3.2L);
        break;
    case Formula::SubAlpine:
    case Formula::TasSubAlpine:
        sg = 1.5L * static_cast<long double>(RegionFactor) * x;
        break;
    case Formula::N1:
    case Formula::N2:
    case Formula::N3:
        sg = x * 1.25L;
        break;
    case Formula::N4:
    case Formula::N5:
        sg = 1.2L * 1.25L * x;
        break;
    }
    // All steps above stay in long double, so rounding to double happens once, at the end.
    return static_cast<double>(sg);
}

// Works on the exact binary value, so a half is recognised without a rounding error of its own.
// The decimal sign is a point in every locale.
QString SnowLoadCatalogue::FormatSg(double Value)
{
    // Infinity and NaN have no digits to split, so they give an empty text.
    if (!std::isfinite(Value))
        return QString();
    const bool negative = std::signbit(Value);
    const double magnitude = std::fabs(Value);
    if (magnitude >= 1e15)   // a whole number already
        return QString::number(Value, 'f', 3);
    // magnitude = mantissa x 2^exponent exactly; thousandths = mantissa x
    // 1000 / 2^-exponent, rounded with its exact remainder
    int exponent = 0;
    // The fraction lies from 0.5 up to but not including 1, so scaling it by 2^53 gives a whole
    // number and the cast loses nothing. Zero gives mantissa 0 and ends as 0.000.
    const double fraction = std::frexp(magnitude, &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    // mantissa x 1000 < 2^63, and below 1e15 a whole magnitude times 1000
    // stays below 2^63 too
    const std::uint64_t scaled = mantissa * 1000u;
    std::uint64_t thousandths = 0;
    if (exponent >= 0) {
        thousandths = scaled << exponent;
    } else if (-exponent < 64) {
        const int shift = -exponent;
        thousandths = scaled >> shift;
        // The bits shifted out are the exact remainder, compared with half of the last place. For
        // 0.0625 the quotient is 62 and the remainder exactly half, so the result is 63 and 0.063
        // is shown.
        const std::uint64_t remainder = scaled - (thousandths << shift);
        if (remainder >= (std::uint64_t{1} << (shift - 1)))
            ++thousandths;   // an exact half goes away from zero
    }
    // with a shift of 64 or more, scaled < 2^63 is below half a thousandth
    const std::uint64_t whole = thousandths / 1000u;
    // Padding to three digits keeps the zeros: 63 thousandths become 063. A carry needs no special
    // case, as 0.9996 rounds to 1000 thousandths and splits into 1 and 000.
    const auto part = static_cast<unsigned>(thousandths % 1000u);
    QString shown = QString::number(whole) + QLatin1Char('.') + QStringLiteral("%1").arg(part, 3, 10, QLatin1Char('0'));
    // The sign is added after rounding, so -0.0002 shows as 0.000 and not as a negative zero.
    if (negative && thousandths != 0)
        shown.prepend(QLatin1Char('-'));
    return shown;
}
