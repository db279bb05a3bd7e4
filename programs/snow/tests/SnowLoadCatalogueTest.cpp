/*
 * Checks the snow-load catalogue from two sides: the texts it shows against a table of expected
 * values, and its formulas against closed forms written out here. The table tests go through
 * FindRegion and then shown(), which passes the region's captions and factor to LocationSg and
 * formats the result with FormatSg. Further tests cover rounding, the lists that follow from a
 * state caption, lookups that must fail, and independence from the locale. Nearly all lookups are
 * by caption or entry text, so the strings here must match the catalogue's character for
 * character.
 */
#include "programs/snow/SnowLoadCatalogue.h"

#include <QLocale>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Name and altitude are joined into the list text, as in "Guyra (Altitude = 1320m)". The load is
// kept as text because the comparison is on the formatted string, where "11.610" and "11.61"
// differ.
struct PlaceValue {
    const char* name;
    int altitude;
    const char* shown;
};

// Every entry of every region and the Sg text it shows, as the published
// snow-load table gives them: the named places in list order, then the
// "Other Location" texts in 50 m steps from Lowest.
struct RegionValues {
    // Region and choice are looked up together. Several regions can share a choice, as "Region N1"
    // to "Region N5" do under "NZ (Sub-Alpine)".
    const char* region;
    const char* choice;
    std::vector<PlaceValue> places;
    // The altitudes of the values in others are not stored but counted up from here: entry k
    // stands for lowest + 50 * k. Leaving out or adding a value in the middle therefore shifts all
    // later ones to a wrong altitude.
    int lowest;
    std::vector<const char*> others;
};

// The table is built on the first call and kept for the rest of the run, so the returned reference
// stays valid and the tests can hold on to its elements.
const std::vector<RegionValues>& table()
{
    // A value can be recomputed from the closed forms tested further down. Guyra at 1320 m with
    // factor 0.2 gives 1.5 x 0.2 x (0.0028 x 1320 - 1.2) = 0.7488, shown as "0.749". The range
    // named in a choice does not limit its list: the 25 values of Snow Region AN start at 600 m
    // and end at 600 + 24 x 50 = 1800 m, although the caption says 1200 m.
    static const std::vector<RegionValues> regions = {
        {"VIC (Alpine) - Snow Region AS", "VIC (Alpine) - Altitude between 1200m to 1800m",
         {{"Baw Baw Plateau", 1500, "11.610"}, {"Dinner Plain", 1580, "14.592"}, {"Donna Buang", 1250, "5.205"},
          {"Falls Creek - Summit Area", 1760, "23.458"}, {"Falls Creek - Sun Valley", 1600, "15.423"},
          {"Falls Creek - Village Bowl", 1500, "11.610"}, {"Lake Mountain", 1400, "8.570"},
          {"Mount Buffalo - Chalet", 1350, "7.303"}, {"Mount Buffalo - Dingo Dell", 1440, "9.701"},
          {"Mount Buffalo - Tatra", 1500, "11.610"}, {"Mount Buller - Baldy", 1737, "22.139"},
          {"Mount Buller - Village", 1585, "14.797"}, {"Mount Hotham - Davenport", 1760, "23.458"},
          {"Mount Hotham - Village Centre", 1760, "23.458"}, {"Mount Stirling", 1737, "22.139"}},
         1250,
         {"5.205", "6.186", "7.303", "8.570", "10.001", "11.610", "13.412", "15.423", "17.659", "20.138", "22.877",
          "25.896"}},
        {"NSW (Alpine) - Snow Region AS", "NSW (Alpine) - Altitude between 1200m to 1800m",
         {{"Cabramurra", 1480, "10.944"}, {"Charlotte Pass Village", 1800, "25.896"},
          {"Diggers Creek", 1600, "15.423"}, {"Guthega Village", 1650, "17.659"}, {"Kiandra", 1372, "7.841"},
          {"Mount Blue Cow", 1900, "32.851"}, {"Mount Kosciuszko", 2228, "66.201"}, {"Mount Selwyn", 1580, "14.592"},
          {"Perisher Range", 2050, "45.894"}, {"Perisher Valley", 1740, "22.308"}, {"Rules Point", 1311, "6.419"},
          {"Sawpit Creek", 1200, "4.349"}, {"Smiggin Holes", 1650, "17.659"}, {"Smiggin Range", 1850, "29.214"},
          {"Thredbo - Crackenback", 1950, "36.829"}, {"Thredbo - Kareela", 1860, "29.915"},
          {"Thredbo - Merritts Spur", 1680, "19.116"}, {"Thredbo - Thredbo Village", 1500, "11.610"},
          {"Three Mile Dam", 1463, "10.402"}, {"Wilsons Valley", 1500, "11.610"}},
         1200,
         {"4.349", "5.205", "6.186", "7.303", "8.570", "10.001", "11.610", "13.412", "15.423", "17.659", "20.138",
          "22.877", "25.896", "29.214", "32.851", "36.829", "41.169", "45.894", "51.027", "56.593", "62.617",
          "69.125", "76.144", "83.701", "91.826"}},
        {"TAS (Alpine) - Snow Region AT", "TAS (Alpine) - Altitude between 900m to 1800m",
         {{"Ben Lomond Ski Field", 1200, "11.610"}, {"Cradle Valley", 1000, "6.186"},
          {"Great Lake Area", 1000, "6.186"}, {"Mt Field Ski Field", 1200, "11.610"}},
         900,
         {"4.349", "5.205", "6.186", "7.303", "8.570", "10.001", "11.610", "13.412", "15.423", "17.659", "20.138",
          "22.877", "25.896", "29.214", "32.851", "36.829", "41.169", "45.894", "51.027"}},
        {"ACT (Alpine) - Snow Region AS", "ACT (Alpine) - Altitude between 1200m to 1800m", {}, 1200,
         {"4.349", "5.205", "6.186", "7.303", "8.570", "10.001", "11.610", "13.412", "15.423", "17.659", "20.138",
          "22.877", "25.896"}},
        {"North Island of New Zealand - Region N1", "NZ (Alpine)", {}, 1200,
         {"2.788", "3.337", "3.965", "4.681", "5.494", "6.411", "7.442", "8.597", "9.886", "11.320", "12.909",
          "14.665", "16.600"}},
        {"South Island of New Zealand - Region N2, N3, N4 & N5", "NZ (Alpine)", {}, 900,
         {"3.266", "3.669", "4.105", "4.575", "5.081", "5.625", "6.207", "6.829", "7.493", "8.199", "8.951",
          "9.748", "10.593", "11.487", "12.431", "13.428", "14.478", "15.583", "16.745"}},
        {"VIC (Sub-Alpine) - Snow Region AS", "VIC (Sub-Alpine) - Altitude between 600m to 1200m", {}, 600,
         {"0.720", "0.930", "1.140", "1.350", "1.560", "1.770", "1.980", "2.190", "2.400", "2.610", "2.820",
          "3.030", "3.240"}},
        {"NSW (Sub-Alpine) - Snow Region AN", "NSW (Sub-Alpine) - Altitude between 600m to 1200m",
         {{"Guyra", 1320, "0.749"}},
         600,
         {"0.144", "0.186", "0.228", "0.270", "0.312", "0.354", "0.396", "0.438", "0.480", "0.522", "0.564",
          "0.606", "0.648", "0.690", "0.732", "0.774", "0.816", "0.858", "0.900", "0.942", "0.984", "1.026",
          "1.068", "1.110", "1.152"}},
        {"NSW (Sub-Alpine) - Snow Region AC", "NSW (Sub-Alpine) - Altitude between 600m to 1200m",
         {{"Blackheath", 1065, "1.871"}, {"Blayney", 867, "1.289"}, {"Crookwell", 867, "1.289"},
          {"Katoomba", 1017, "1.730"}, {"Lithgow", 920, "1.445"}, {"Mt Victoria", 1044, "1.809"},
          {"Orange", 867, "1.289"}},
         600,
         {"0.504", "0.651", "0.798", "0.945", "1.092", "1.239", "1.386", "1.533", "1.680", "1.827", "1.974",
          "2.121", "2.268"}},
        {"NSW (Sub-Alpine) - Snow Region AS", "NSW (Sub-Alpine) - Altitude between 600m to 1200m",
         {{"Adaminaby", 1010, "2.442"}, {"Anglers Reach", 1180, "3.156"}, {"Berridale", 860, "1.812"},
          {"Bombala", 705, "1.161"}, {"Bullocks Flat", 1150, "3.030"}, {"Cooma", 800, "1.560"},
          {"Dalgety", 760, "1.392"}, {"Eucumbene Cove", 1200, "3.240"}, {"Jindabyne", 930, "2.106"},
          {"Kalkite", 930, "2.106"}, {"Nimmitabel", 1056, "2.635"}, {"Old Adaminaby", 1180, "3.156"},
          {"Providence Portal", 1110, "2.862"}, {"Tumbarumba", 693, "1.111"}, {"Tyrolean Village", 930, "2.106"},
          {"Yarrangobilly Village", 1050, "2.610"}},
         600,
         {"0.720", "0.930", "1.140", "1.350", "1.560", "1.770", "1.980", "2.190", "2.400", "2.610", "2.820",
          "3.030", "3.240"}},
        {"TAS (Sub-Alpine) - Snow Region AT", "TAS (Sub-Alpine) - Altitude between 300m to 900m",
         {{"Bothwell", 360, "1.555"}, {"Derwent Bridge", 750, "4.176"}, {"Intertaken", 750, "4.176"},
          {"Strathgordon", 400, "1.824"}, {"Tarraleah", 600, "3.168"}, {"The Spring-Fern Tree", 732, "4.055"},
          {"Tullah", 400, "1.824"}, {"Waratah", 400, "1.824"}},
         300,
         {"1.152", "1.488", "1.824", "2.160", "2.496", "2.832", "3.168", "3.504", "3.840", "4.176", "4.512",
          "4.848", "5.184"}},
        {"ACT (Sub-Alpine) - Snow Region AS", "ACT (Sub-Alpine) - Altitude between 600m to 1200m", {}, 600,
         {"0.720", "0.930", "1.140", "1.350", "1.560", "1.770", "1.980", "2.190", "2.400", "2.610", "2.820",
          "3.030", "3.240"}},
        {"Region N1", "NZ (Sub-Alpine)", {}, 400,
         {"0.450", "0.600", "0.750", "0.900", "1.050", "1.200", "1.350", "1.500", "1.650", "1.800", "1.950",
          "2.100", "2.250", "2.400", "2.550", "2.700", "2.850"}},
        {"Region N2", "NZ (Sub-Alpine)", {}, 200,
         {"0.169", "0.338", "0.506", "0.675", "0.844", "1.012", "1.181", "1.350", "1.519", "1.688", "1.856",
          "2.025", "2.194", "2.362", "2.531"}},
        {"Region N3", "NZ (Sub-Alpine)", {}, 150,
         {"0.000", "0.188", "0.375", "0.563", "0.750", "0.938", "1.125", "1.313", "1.500", "1.688", "1.875",
          "2.063", "2.250", "2.438", "2.625", "2.813"}},
        {"Region N4", "NZ (Sub-Alpine)", {}, 200,
         {"1.350", "1.575", "1.800", "2.025", "2.250", "2.400", "2.550", "2.700", "2.850", "3.000", "3.150",
          "3.300", "3.450", "3.600", "3.750"}},
        {"Region N5", "NZ (Sub-Alpine)", {}, 200,
         {"0.900", "1.012", "1.125", "1.238", "1.350", "1.500", "1.650", "1.800", "1.950", "2.100", "2.250",
          "2.400", "2.550", "2.700", "2.850"}},
    };
    return regions;
}

QString q(const char* text)
{
    return QString::fromLatin1(text);
}

// This builds the key that LocationSg looks up, so its wording and spacing have to equal what
// LocationEntries produces. The first test compares the two.
QString other(int altitude)
{
    return QStringLiteral("Other Location (Altitude = %1m)").arg(altitude);
}

// The shown text of Entry picked from Region's list, with the RegionFactor
// that picking the region sets (0 where it sets none).
QString shown(const SnowLoadCatalogue& catalogue, const SnowLoadCatalogue::Region& region, const QString& entry)
{
    const std::optional<double> sg =
        catalogue.LocationSg(entry, region.Caption, region.Choice, region.Factor.value_or(0.0));
    return sg ? SnowLoadCatalogue::FormatSg(*sg) : QStringLiteral("<none>");
}

} // namespace

// Walks the table region by region and checks each entry twice: its value while the expected list
// is being built, and its place in the catalogue's list at the end.
TEST(SnowLoadCatalogue, EveryEntryOfEveryRegionShowsItsTabledValue)
{
    const SnowLoadCatalogue catalogue;
    // With equal counts and each tabled region found below, the catalogue can hold no region that
    // the table lacks. The order of the regions is not compared here.
    ASSERT_EQ(catalogue.Regions().size(), static_cast<qsizetype>(table().size()));
    for (const RegionValues& expected : table()) {
        SCOPED_TRACE(expected.region);
        const SnowLoadCatalogue::Region* region = catalogue.FindRegion(q(expected.region), q(expected.choice));
        // The assertion ends the test at a missing region, because the pointer is dereferenced
        // from the next line on.
        ASSERT_NE(region, nullptr);
        EXPECT_EQ(region->Choice, q(expected.choice));
        QStringList entries;
        for (const PlaceValue& p : expected.places) {
            const QString entry = QStringLiteral("%1 (Altitude = %2m)").arg(q(p.name)).arg(p.altitude);
            // Named places are appended before the "Other Location" texts, since the final
            // comparison is sensitive to order.
            entries.append(entry);
            SCOPED_TRACE(entry.toStdString());
            EXPECT_EQ(shown(catalogue, *region, entry), q(p.shown));
        }
        for (size_t k = 0; k < expected.others.size(); ++k) {
            // For VIC (Alpine), k = 0 gives 1250 m and the last of the twelve values, k = 11,
            // gives 1250 + 550 = 1800 m.
            const int altitude = expected.lowest + 50 * static_cast<int>(k);
            entries.append(other(altitude));
            SCOPED_TRACE(altitude);
            EXPECT_EQ(shown(catalogue, *region, other(altitude)), q(expected.others[k]));
        }
        // the list holds exactly these entries, in this order
        EXPECT_EQ(catalogue.LocationEntries(*region), entries);
    }
}

// Rounding is decided by the double that the formula really yields, not by the decimal value on
// paper. A change in the order of operations inside a formula can move a result across a half and
// change the shown text.
TEST(SnowLoadCatalogue, HalvesRoundAwayFromZeroAndNearHalvesFollowTheirDouble)
{
    const SnowLoadCatalogue catalogue;
    struct Case { const char* region; int altitude; const char* shown; };
    // Region N3 at 200 m gives 1.25 x (0.6 - 0.45) = 0.1875, an exact half that goes up to 0.188.
    // Region N2 at 450 m and Region N5 at 250 m both come to 1.0125 on paper, yet their doubles
    // lie below the half and show 1.012. Region N2 at 250 m is 0.3375 on paper and shows 0.338.
    const Case cases[] = {
        // exact halves of the double
        {"Region N3", 200, "0.188"}, {"Region N3", 300, "0.563"}, {"Region N3", 500, "1.313"},
        {"Region N3", 700, "2.063"}, {"Region N3", 900, "2.813"}, {"Region N2", 650, "1.688"},
        // just below or above a half
        {"Region N2", 450, "1.012"}, {"Region N5", 250, "1.012"}, {"Region N2", 850, "2.362"},
        {"Region N2", 250, "0.338"}, {"Region N5", 350, "1.238"},
        {"Region N3", 150, "0.000"},
        // the slope change at 400 m
        {"Region N4", 400, "2.250"}, {"Region N4", 450, "2.400"},
        {"Region N5", 400, "1.350"}, {"Region N5", 450, "1.500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.region) + " " + std::to_string(c.altitude));
        const SnowLoadCatalogue::Region* region = catalogue.FindRegion(q(c.region), q("NZ (Sub-Alpine)"));
        ASSERT_NE(region, nullptr);
        EXPECT_EQ(shown(catalogue, *region, other(c.altitude)), q(c.shown));
    }
    // the exact halves: 0.1875 = 3/16 and 0.5625 = 9/16 are doubles, so the
    // round-half-to-even of printf would give 0.562 here
    EXPECT_EQ(SnowLoadCatalogue::FormatSg(0.5625), QStringLiteral("0.563"));
    EXPECT_EQ(SnowLoadCatalogue::FormatSg(0.1875), QStringLiteral("0.188"));
    // The sign must not change the size of the result: rounding halves towards plus infinity would
    // give -0.187 here.
    EXPECT_EQ(SnowLoadCatalogue::FormatSg(-0.1875), QStringLiteral("-0.188"));
    // This is 2062.5 thousandths, which half-to-even would turn into 2.062, so the value tells the
    // two rules apart. 0.1875 does not, because 188 is itself even.
    EXPECT_EQ(SnowLoadCatalogue::FormatSg(2.0625), QStringLiteral("2.063"));
    // 1.0125 is just below the half as a double
    EXPECT_LT(1.0125, 1.0125L);
    EXPECT_EQ(SnowLoadCatalogue::FormatSg(1.0125), QStringLiteral("1.012"));
    // The very next double lies above the half, so a single step in the last bit is enough to
    // change the shown text from 1.012 to 1.013.
    EXPECT_EQ(SnowLoadCatalogue::FormatSg(std::nextafter(1.0125, 2.0)), QStringLiteral("1.013"));
    EXPECT_EQ(SnowLoadCatalogue::FormatSg(91.8264), QStringLiteral("91.826"));
    EXPECT_EQ(SnowLoadCatalogue::FormatSg(0.0), QStringLiteral("0.000"));
    // Tiny and large values keep the plain form with three decimals: no exponent appears and the
    // thousands are not grouped.
    EXPECT_EQ(SnowLoadCatalogue::FormatSg(1e-300), QStringLiteral("0.000"));
    EXPECT_EQ(SnowLoadCatalogue::FormatSg(123456.0), QStringLiteral("123456.000"));
}

TEST(SnowLoadCatalogue, TheFormulasAgreeWithTheirClosedForms)
{
    using F = SnowLoadCatalogue::Formula;
    // The tolerance is relative, 1e-12 of the expected value, so it suits small and large loads
    // alike. It shrinks to zero along with the expected value, where nothing but exact equality
    // would pass. The fabs keeps it positive for negative results.
    const auto near = [](double got, double expected) { EXPECT_NEAR(got, expected, 1e-12 * std::fabs(expected)); };
    // The loop spans the lowest and highest altitudes of the table, 150 m and 2400 m, and runs
    // each formula over all of it, beyond the range of its own regions. Sg does not check the
    // range, so negative loads occur: SubAlpine at 150 m gives 1.05 x (0.42 - 1.2) = -0.819.
    // Limiting entries to a region's list is left to LocationSg.
    for (int h = 150; h <= 2400; h += 50) {
        SCOPED_TRACE(h);
        near(SnowLoadCatalogue::Sg(F::Alpine, h, 0), 1.95 * std::pow(h / 1000.0, 4.4));
        near(SnowLoadCatalogue::Sg(F::TasAlpine, h, 0), 1.95 * std::pow((h + 300) / 1000.0, 4.4));
        near(SnowLoadCatalogue::Sg(F::NorthIsland, h, 0), 1.25 * std::pow(h / 1000.0, 4.4));
        near(SnowLoadCatalogue::Sg(F::SouthIsland, h, 0), 1.25 * std::pow((h + 450) / 1000.0, 3.2));
        // The factor is folded into the leading constant: 1.5 x 0.7 = 1.05 here and 1.5 x 1.6 =
        // 2.4 on the next line. Blackheath at 1065 m then gives 1.05 x 1.782 = 1.8711, the tabled
        // "1.871".
        near(SnowLoadCatalogue::Sg(F::SubAlpine, h, 0.7), 1.05 * (0.0028 * h - 1.2));
        near(SnowLoadCatalogue::Sg(F::TasSubAlpine, h, 1.6), 2.4 * (0.0028 * (h + 300) - 1.2));
        near(SnowLoadCatalogue::Sg(F::N1, h, 0), 1.25 * (0.0024 * h - 0.6));
        near(SnowLoadCatalogue::Sg(F::N2, h, 0), 1.25 * (0.0027 * h - 0.405));
        if (h != 150)   // zero there
            near(SnowLoadCatalogue::Sg(F::N3, h, 0), 1.25 * (0.003 * h - 0.45));
        // The lower piece also holds at 400 m itself. For N4, 300 m gives 1.5 x (0.9 + 0.3) = 1.8
        // and 500 m gives 1.5 x (1.5 + 0.2) = 2.55, both as tabled.
        near(SnowLoadCatalogue::Sg(F::N4, h, 0), 1.5 * (h <= 400 ? 0.9 + 0.003 * (h - 200) : 1.5 + 0.002 * (h - 400)));
        near(SnowLoadCatalogue::Sg(F::N5, h, 0), 1.5 * (h <= 400 ? 0.6 + 0.0015 * (h - 200) : 0.9 + 0.002 * (h - 400)));
    }
    // both pieces of N4 and N5 meet at 400 m, so the load has no step there
    near(SnowLoadCatalogue::Sg(F::N4, 400, 0), 1.5 * 1.5);
    near(SnowLoadCatalogue::Sg(F::N5, 400, 0), 1.5 * 0.9);
    // the Tasmanian shift: 900 m in Tasmania is 1200 m on the mainland, and
    // 300 m sub-alpine gives c = 0.0028 x 600 - 1.2 = 0.48
    EXPECT_EQ(SnowLoadCatalogue::Sg(F::TasAlpine, 900, 0), SnowLoadCatalogue::Sg(F::Alpine, 1200, 0));
    EXPECT_EQ(SnowLoadCatalogue::FormatSg(SnowLoadCatalogue::Sg(F::TasAlpine, 900, 0)), QStringLiteral("4.349"));
    // The result, 1.152, is also the first "Other Location" value of TAS (Sub-Alpine) in the
    // table.
    near(SnowLoadCatalogue::Sg(F::TasSubAlpine, 300, 1.6), 1.5 * 1.6 * 0.48);
}

// The maximum comes from an "Other Location" entry, 1.95 x 2.4^4.4. The highest named place, Mount
// Kosciuszko at 2228 m, reaches 66.201.
TEST(SnowLoadCatalogue, TheLargestValueIsKosciuszkoRangeAt2400m)
{
    const SnowLoadCatalogue catalogue;
    double largest = 0;
    QString where;
    for (const SnowLoadCatalogue::Region& region : catalogue.Regions())
        for (const QString& entry : catalogue.LocationEntries(region)) {
            // Dereferencing straight away relies on each listed text having a value within its own
            // region, which the first test establishes entry by entry.
            const double sg = *catalogue.LocationSg(entry, region.Caption, region.Choice, region.Factor.value_or(0));
            // The strict comparison keeps the first entry found if two are equal, so the expected
            // location depends on the order of regions and entries in a tie.
            if (sg > largest) {
                largest = sg;
                where = region.Caption + QLatin1Char('/') + entry;
            }
        }
    EXPECT_EQ(SnowLoadCatalogue::FormatSg(largest), QStringLiteral("91.826"));
    EXPECT_EQ(where, QStringLiteral("NSW (Alpine) - Snow Region AS/Other Location (Altitude = 2400m)"));
}

TEST(SnowLoadCatalogue, ListsCascadeFromTheStateCaption)
{
    const SnowLoadCatalogue catalogue;
    // One state caption can cover two states, whose choices then follow each other in one list. A
    // caption without snow regions gives an empty list, not an error.
    EXPECT_EQ(catalogue.ChoiceEntries(q("AUSTRALIA - NSW and ACT")),
              QStringList({q("NSW (Alpine) - Altitude between 1200m to 1800m"),
                           q("NSW (Sub-Alpine) - Altitude between 600m to 1200m"),
                           q("ACT (Alpine) - Altitude between 1200m to 1800m"),
                           q("ACT (Sub-Alpine) - Altitude between 600m to 1200m")}));
    EXPECT_EQ(catalogue.ChoiceEntries(q("AUSTRALIA - TAS")),
              QStringList({q("TAS (Alpine) - Altitude between 900m to 1800m"),
                           q("TAS (Sub-Alpine) - Altitude between 300m to 900m")}));
    EXPECT_EQ(catalogue.ChoiceEntries(q("NEW ZEALAND - NZ")), QStringList({q("NZ (Alpine)"), q("NZ (Sub-Alpine)")}));
    EXPECT_TRUE(catalogue.ChoiceEntries(q("AUSTRALIA - QLD")).isEmpty());
    EXPECT_TRUE(catalogue.ChoiceEntries(q("Country - State")).isEmpty());
    EXPECT_EQ(catalogue.RegionEntries(q("NSW (Sub-Alpine) - Altitude between 600m to 1200m")),
              QStringList({q("NSW (Sub-Alpine) - Snow Region AN"), q("NSW (Sub-Alpine) - Snow Region AC"),
                           q("NSW (Sub-Alpine) - Snow Region AS")}));
    EXPECT_EQ(catalogue.RegionEntries(q("NZ (Sub-Alpine)")),
              QStringList({q("Region N1"), q("Region N2"), q("Region N3"), q("Region N4"), q("Region N5")}));

    // the factors of the six Australian sub-alpine regions, none elsewhere
    struct Factor { const char* region; const char* choice; std::optional<double> factor; };
    const Factor factors[] = {
        {"VIC (Sub-Alpine) - Snow Region AS", "VIC (Sub-Alpine) - Altitude between 600m to 1200m", 1.0},
        {"NSW (Sub-Alpine) - Snow Region AS", "NSW (Sub-Alpine) - Altitude between 600m to 1200m", 1.0},
        {"ACT (Sub-Alpine) - Snow Region AS", "ACT (Sub-Alpine) - Altitude between 600m to 1200m", 1.0},
        {"NSW (Sub-Alpine) - Snow Region AN", "NSW (Sub-Alpine) - Altitude between 600m to 1200m", 0.2},
        {"NSW (Sub-Alpine) - Snow Region AC", "NSW (Sub-Alpine) - Altitude between 600m to 1200m", 0.7},
        {"TAS (Sub-Alpine) - Snow Region AT", "TAS (Sub-Alpine) - Altitude between 300m to 900m", 1.6},
        {"VIC (Alpine) - Snow Region AS", "VIC (Alpine) - Altitude between 1200m to 1800m", std::nullopt},
        {"Region N1", "NZ (Sub-Alpine)", std::nullopt},
    };
    for (const Factor& f : factors) {
        SCOPED_TRACE(f.region);
        const SnowLoadCatalogue::Region* region = catalogue.FindRegion(q(f.region), q(f.choice));
        ASSERT_NE(region, nullptr);
        // The optionals are compared as a whole, so a factor of 0.0 would not pass for an absent
        // one, even though shown() hands both on as 0.
        EXPECT_EQ(region->Factor, f.factor);
    }
    // the short New Zealand names only under their own choice
    EXPECT_EQ(catalogue.FindRegion(q("Region N1"), q("NZ (Alpine)")), nullptr);
    EXPECT_EQ(catalogue.FindRegion(QString(), q("NZ (Sub-Alpine)")), nullptr);
}

TEST(SnowLoadCatalogue, APlaceIsKnownByItsTextAloneAndAnOtherLocationOnlyByItsRegion)
{
    const SnowLoadCatalogue catalogue;
    // a named place needs no region selected
    EXPECT_EQ(SnowLoadCatalogue::FormatSg(*catalogue.LocationSg(q("Kiandra (Altitude = 1372m)"), QString(), QString(), 0)),
              QStringLiteral("7.841"));
    // The place is found without a region, but its factor still comes from the caller: 1.5 x 0.7 x
    // (0.0028 x 867 - 1.2) = 1.28898, shown as "1.289".
    EXPECT_EQ(SnowLoadCatalogue::FormatSg(
                  *catalogue.LocationSg(q("Orange (Altitude = 867m)"), QString(), QString(), 0.7)),
              QStringLiteral("1.289"));
    // an "Other Location" with no region, or outside the region's range
    EXPECT_FALSE(catalogue.LocationSg(other(1250), QString(), q("VIC (Alpine) - Altitude between 1200m to 1800m"), 0));
    // 2400 m is a valid entry in the NSW (Alpine) list, but the list of this region ends at 1800
    // m, so the same text has no value here.
    EXPECT_FALSE(catalogue.LocationSg(other(2400), q("VIC (Alpine) - Snow Region AS"),
                                      q("VIC (Alpine) - Altitude between 1200m to 1800m"), 0));
    EXPECT_FALSE(catalogue.LocationSg(q("Nowhere (Altitude = 1000m)"), q("VIC (Alpine) - Snow Region AS"),
                                      q("VIC (Alpine) - Altitude between 1200m to 1800m"), 0));
    // each place name belongs to one region
    QStringList names;
    // Lookup by text alone is unambiguous as long as no place name occurs twice. A repeated name
    // would make the set smaller than the list, and the sizes would differ.
    for (const SnowLoadCatalogue::Region& region : catalogue.Regions())
        for (const SnowLoadCatalogue::Place& place : region.Places)
            names.append(place.Name);
    EXPECT_EQ(names.size(), static_cast<qsizetype>(QSet<QString>(names.begin(), names.end()).size()));
}

TEST(SnowLoadCatalogue, TheShownTextKeepsItsFullStopUnderAnyLocale)
{
    // The default locale applies to the whole process, so it is saved here and put back at the
    // end. The checks in between are EXPECTs, which carry on after a failure, so a mismatch does
    // not skip the restoring line.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(SnowLoadCatalogue::FormatSg(5.2049), QStringLiteral("5.205"));
    // German formatting would write 1.234,500, with the full stop as group separator and a comma
    // before the decimals, so this value would reveal both.
    EXPECT_EQ(SnowLoadCatalogue::FormatSg(1234.5), QStringLiteral("1234.500"));
    QLocale::setDefault(before);
}
