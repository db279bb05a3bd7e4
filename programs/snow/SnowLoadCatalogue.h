#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The ground snow loads of the alpine and sub-alpine regions of Australia and
// New Zealand: the choices of each state, the regions of each choice, the
// locations of each region, and the ground snow load Sg (kPa) of a location.
// The catalogue keeps the places, their altitudes and the altitude ranges of
// each region; Sg is computed from the region's formula.
class SnowLoadCatalogue {
public:
    // How a region turns an altitude h (m) into Sg.
    enum class Formula {
        Alpine,          // a = h / 1000, 1.5 x 1.3 x a^4.4
        TasAlpine,       // a = (h + 300) / 1000, 1.5 x 1.3 x a^4.4
        NorthIsland,     // a = h / 1000, 1.25 x a^4.4
        SouthIsland,     // a = (h + 450) / 1000, 1.25 x a^3.2
        SubAlpine,       // c = 0.0028 h - 1.2, 1.5 x RegionFactor x c
        TasSubAlpine,    // c = 0.0028 (h + 300) - 1.2, 1.5 x RegionFactor x c
        N1,              // c = 0.0024 h - 0.6, c x 1.25
        N2,              // c = 0.0027 h - 0.405, c x 1.25
        N3,              // c = 0.003 h - 0.45, c x 1.25
        N4,              // c = 0.9 + 0.003 (h - 200) to 400 m, 1.5 + 0.002 (h - 400) above; 1.2 x 1.25 x c
        N5,              // c = 0.6 + 0.0015 (h - 200) to 400 m, 0.9 + 0.002 (h - 400) above; 1.2 x 1.25 x c
    };

    struct Place {
        QString Name;
        int Altitude = 0;   // m
    };

    struct Region {
        QString Caption;              // the region list's entry
        QString Choice;               // the choice it belongs to
        Formula Kind = Formula::Alpine;
        std::optional<double> Factor; // the RegionFactor it sets (Australian sub-alpine regions)
        QList<Place> Places;          // named places, in list order
        int LowestOther = 0;          // "Other Location" range in 50 m steps (m)
        int HighestOther = 0;
    };

    struct Choice {
        QString Caption;
        QString StateCaption;
    };

    // The state captions of the code table.
    static constexpr const char* NoStateCaption = "Country - State";
    static constexpr const char* VicCaption = "AUSTRALIA - VIC";
    static constexpr const char* NswCaption = "AUSTRALIA - NSW and ACT";
    static constexpr const char* QldCaption = "AUSTRALIA - QLD";
    static constexpr const char* SaCaption = "AUSTRALIA - SA";
    static constexpr const char* WaCaption = "AUSTRALIA - WA";
    static constexpr const char* TasCaption = "AUSTRALIA - TAS";
    static constexpr const char* NzCaption = "NEW ZEALAND - NZ";
    // The choice under which "Region N1" to "Region N5" are known.
    static constexpr const char* NzSubAlpineChoice = "NZ (Sub-Alpine)";

    SnowLoadCatalogue();

    // The state caption of a code of "Countrycode.txt"; none for a code
    // outside the table.
    static std::optional<QString> StateCaption(int Code);
    // QLD, SA and WA: no snow load is needed there.
    static bool SnowLoadNotRequired(const QString& StateCaption);
    // VIC, NSW and ACT, TAS and NZ: the states with a choice list.
    static bool HasSnowRegions(const QString& StateCaption);
    static bool ShowsNewZealandMap(const QString& StateCaption);

    // The entries of the three lists, without their leading empty entry.
    QStringList ChoiceEntries(const QString& StateCaption) const;
    QStringList RegionEntries(const QString& Choice) const;
    QStringList LocationEntries(const Region& R) const;

    // The region of a region-list entry under Choice; null for the empty
    // entry and for "Region N1" to "Region N5" under another choice.
    const Region* FindRegion(const QString& Caption, const QString& Choice) const;
    // The region that lists the named place of Entry; null for any other text.
    const Region* FindPlace(const QString& Entry, int* Altitude = nullptr) const;

    // Sg of a location entry picked with Region and Choice selected: a named
    // place by its text alone, an "Other Location" entry by the selected
    // region's list. None when the entry matches no region.
    std::optional<double> LocationSg(const QString& Entry, const QString& RegionCaption, const QString& Choice,
                                     double RegionFactor) const;

    const QList<Region>& Regions() const { return m_regions; }
    const QList<Choice>& Choices() const { return m_choices; }

    // Entry texts.
    static QString PlaceEntry(const Place& P);
    static QString OtherEntry(int Altitude);

    // Sg (kPa) by a formula at altitude h (m). The argument is the exact
    // decimal of the formula, held as the nearest extended value; powers,
    // products and the rounding to a double go as the formula is written.
    static double Sg(Formula Kind, int Altitude, double RegionFactor);
    // Sg as shown: three decimals, a full stop, an exact half of the
    // double's decimal value rounded away from zero.
    static QString FormatSg(double Value);

private:
    struct PlaceRef {
        qsizetype Region = 0;
        int Altitude = 0;
    };

    QList<Choice> m_choices;
    QList<Region> m_regions;
    // entry texts to what they name, built with the catalogue
    QHash<QString, PlaceRef> m_places;
    QHash<QString, int> m_otherAltitudes;
};
