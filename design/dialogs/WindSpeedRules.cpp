/*
 * Converts between the wind condition picked in a dialog and a stored ultimate speed with its
 * cyclonic flag. OpenSelection turns the stored pair into the item to show, and TakeSelection
 * turns the item back into the pair on OK. Both rely on the item lists and the speed tables being
 * in the same order.
 */
#include "design/dialogs/WindSpeedRules.h"

namespace WindSpeedRules {

namespace {

// The index is the class number less one, so class 4 is at index 3 and gives 61 m/s.
constexpr double ClassSpeeds[] = {34, 40, 50, 61, 74, 86};
// Read with the item's index in NewZealandItems, so both must keep the same length and order.
constexpr double NewZealandSpeeds[] = {32, 37, 44, 50, 55};

} // namespace

double UltimateSpeed(int WindClass)
{
    return WindClass >= 1 && WindClass <= 6 ? ClassSpeeds[WindClass - 1] : 0.0;
}

int ClassOfSpeed(double Speed)
{
    // The match is exact: 50 gives class 3, while 55, which is only in the New Zealand table,
    // gives 0.
    for (int c = 1; c <= 6; ++c)
        if (ClassSpeeds[c - 1] == Speed)
            return c;
    return 0;
}

const QStringList& RegionItems()
{
    static const QStringList items = {QStringLiteral("A && B"), QStringLiteral("C && D")};
    return items;
}

const QStringList& NonCyclonicItems()
{
    // N5 and N6 are offered too: a stored 74 or 86 m/s opens on its own
    // class instead of falling back to N1 (34 m/s) on OK
    static const QStringList items = {QStringLiteral("N1"), QStringLiteral("N2"), QStringLiteral("N3"),
                                      QStringLiteral("N4"), QStringLiteral("N5"), QStringLiteral("N6")};
    return items;
}

const QStringList& CyclonicItems()
{
    static const QStringList items = {QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3"),
                                      QStringLiteral("C4")};
    return items;
}

const QStringList& NewZealandItems()
{
    static const QStringList items = {QStringLiteral("Low"), QStringLiteral("Medium"), QStringLiteral("High"),
                                      QStringLiteral("Very High"), QStringLiteral("Extra High")};
    return items;
}

double NewZealandSpeed(const QString& Item)
{
    const qsizetype i = NewZealandItems().indexOf(Item);
    return i < 0 ? 0.0 : NewZealandSpeeds[i];
}

WindSelection OpenSelection(double UltimateWindSpeed, bool Cyclonic, MaterialCodeTypeSet MaterialCodeType)
{
    WindSelection s;
    if (MaterialCodeType != mct_Australia) {
        s.NewZealand = true;
        // A speed that matches no item leaves Item empty, so nothing is preselected.
        for (const QString& item : NewZealandItems())
            if (NewZealandSpeed(item) == UltimateWindSpeed)
                s.Item = item;
        return s;
    }
    s.Region = RegionAB;
    s.Item = QStringLiteral("N1");
    const int windClass = ClassOfSpeed(UltimateWindSpeed);
    if (windClass == 0)
        return s;
    if (Cyclonic) {
        s.Region = RegionCD;
        // The cyclonic list starts at class 3, so 61 m/s is class 4, index 1, which is C2.
        s.Item = windClass >= 4 ? CyclonicItems().at(windClass - 3) : QStringLiteral("C1");
    } else {
        s.Item = NonCyclonicItems().at(windClass - 1);
    }
    return s;
}

bool TakeSelection(const WindSelection& Selection, double& UltimateWindSpeed, bool& Cyclonic, QString* Why)
{
    if (Selection.NewZealand) {
        if (NewZealandSpeed(Selection.Item) == 0) {
            if (Why)
                *Why = QStringLiteral("You have not selected the wind condition");
            return false;
        }
        // Cyclonic is left as the caller had it on this path.
        UltimateWindSpeed = NewZealandSpeed(Selection.Item);
        return true;
    }
    if (Selection.Region == RegionCD) {
        const qsizetype i = CyclonicItems().indexOf(Selection.Item);
        // An item not in the list counts as the first; C2 has index 1, which gives class 4 and 61
        // m/s.
        UltimateWindSpeed = UltimateSpeed(int(i < 0 ? 0 : i) + 3);
        Cyclonic = true;
        return true;
    }
    const qsizetype i = NonCyclonicItems().indexOf(Selection.Item);
    UltimateWindSpeed = UltimateSpeed(int(i < 0 ? 0 : i) + 1);
    Cyclonic = false;
    return true;
}

} // namespace WindSpeedRules
