/*
 * Converts between what a member stores and what the small design-input dialogs show. For wind
 * speed and notch, FromMember fills an entries struct for the dialog, and Accept checks it and
 * writes to the member only after the checks pass, so a refusal leaves the member as it was. Floor
 * dynamics works on one blank-separated string, with Parse and Build as its two directions. The
 * wind functions share one class table, used both to recognise stored speeds and to look up a
 * chosen item.
 */
#include "legacy/KelvracompInputDialogs/DesignInputRules.h"

#include "core/controls/newkelvrawerr.h"
#include "core/text/KelvraCompString.h"
#include "model/member/TKelvracompData.h"

#include <cmath>

namespace KelvracompInputDialogs {

namespace {

void say(const QString& Text, const MessageHost& Host)
{
    newkelvrawerr::KELVRAShowMessage(Text, Host.application, Host.screen);
}

} // namespace

namespace WindSpeedRules {

// The numbers of a row are in the order serviceability, permissible, ultimate. The item texts must
// stay equal to those in RegionABItems and RegionCDItems, because ClassOfItem finds a class by its
// text.
const QList<WindClass>& WindClasses()
{
    static const QList<WindClass> classes = {
        {1, QStringLiteral("N1 (W28)"), QString(), 26, 28, 34},
        {2, QStringLiteral("N2 (W33)"), QString(), 26, 33, 40},
        {3, QStringLiteral("N3 (W41)"), QStringLiteral("C1 (W41)"), 32, 41, 50},
        {4, QStringLiteral("N4 (W50)"), QStringLiteral("C2 (W50)"), 39, 50, 61},
        {5, QStringLiteral("N5 (W60)"), QStringLiteral("C3 (W60)"), 47, 60, 74},
        {6, QStringLiteral("N6 (W70)"), QStringLiteral("C4 (W70)"), 55, 70, 86}};
    return classes;
}

// The result points into the static table and must not be deleted. Classes 1 and 2 have no CItem;
// without the isEmpty test an empty Item would match class 1.
const WindClass* ClassOfItem(const QString& Item)
{
    for (const WindClass& c : WindClasses())
        if (c.NItem == Item || (!c.CItem.isEmpty() && c.CItem == Item))
            return &c;
    return nullptr;
}

WindEntries FromMember(const TKelvracompData& Member)
{
    WindEntries e;
    // All three speeds must equal those of one class exactly: 32, 41 and 50 give class 3, shown as
    // "C1 (W41)" when cyclonic and "N3 (W41)" otherwise. Other speeds fall through to a user
    // speed, shown as the permissible one.
    for (const WindClass& c : WindClasses()) {
        if (c.Serviceability == Member.GetWSS() && c.Permissible == Member.GetWSP()
            && c.Ultimate == Member.GetWSU()) {
            e.FromList = true;
            e.RegionCD = Member.GetCyclonic();
            if (e.RegionCD)
                e.Item = c.CItem.isEmpty() ? RegionCDItems.first() : c.CItem;
            else
                e.Item = c.NItem;
            e.Cyclonic = Member.GetCyclonic();
            return e;
        }
    }
    e.Speed = Member.GetWSP();
    e.Type = SpeedType::Permissible;
    e.Cyclonic = Member.GetCyclonic();
    return e;
}

// Keeps the 55 : 70 : 86 ratio of class 6. A permissible 35 gives an ultimate of 35 * 86 / 70 = 43
// and a serviceability of 35 * 55 / 70 = 27.5. Type None leaves the three results untouched.
void ConvertUserSpeed(double v, SpeedType Type, double& WSS, double& WSP, double& WSU)
{
    switch (Type) {
    case SpeedType::Permissible:
        WSP = v;
        WSU = v * 86 / 70;
        WSS = v * 55 / 70;
        break;
    case SpeedType::Ultimate:
        WSU = v;
        WSP = v * 70 / 86;
        WSS = v * 55 / 86;
        break;
    case SpeedType::Servicibility:
        WSS = v;
        WSU = v * 86 / 55;
        WSP = v * 70 / 55;
        break;
    case SpeedType::None:
        break;
    }
}

bool Accept(const WindEntries& e, TKelvracompData& Member, const MessageHost& Host)
{
    if (!e.FromList) {
        // The negated comparison refuses NaN as well as zero and negative speeds.
        if (!(e.Speed > 0)) {
            say(QStringLiteral("Enter a Wind Speed before continuing."), Host);
            return false;
        }
        if (e.Type == SpeedType::None) {
            say(QStringLiteral("Select Wind Speed Type before continuing."), Host);
            return false;
        }
        double s = 0, p = 0, u = 0;
        ConvertUserSpeed(e.Speed, e.Type, s, p, u);
        Member.PutWSP(p);
        Member.PutWSU(u);
        Member.PutWSS(s);
        Member.PutCyclonic(e.Cyclonic);
        return true;
    }
    // An item outside the table is refused without a message. For a list choice the cyclonic flag
    // follows RegionCD, not Cyclonic.
    const WindClass* c = ClassOfItem(e.Item);
    if (!c)
        return false;
    Member.PutWSP(c->Permissible);
    Member.PutWSU(c->Ultimate);
    Member.PutWSS(c->Serviceability);
    Member.PutCyclonic(e.RegionCD);
    return true;
}

} // namespace WindSpeedRules

namespace NotchRules {

// Two fields hold three kinds of notch: 25 % becomes depth 0.25, an actual 40 mm becomes depth 40,
// and a length of 90.7 mm becomes length 90 with depth 0.
StoredNotch Store(NotchKind Kind, double Value)
{
    switch (Kind) {
    case NotchKind::PercentDepth:
        return {Value / 100.0, 0};
    case NotchKind::ActualDepth:
        return {Value, 0};
    case NotchKind::Length:
        return {0, static_cast<int>(std::trunc(Value))};
    }
    return {};
}

void ReadBack(const StoredNotch& s, NotchKind& Kind, double& Value)
{
    // The order of the tests decides the kind: a positive length wins, then a depth above 1 is in
    // millimetres, and the rest is a fraction. A record of 0 and 0 reads back as 0 %.
    if (s.NotchLength > 0) {
        Kind = NotchKind::Length;
        Value = s.NotchLength;
    } else if (s.NotchDepth > 1) {
        Kind = NotchKind::ActualDepth;
        Value = s.NotchDepth;
    } else {
        Kind = NotchKind::PercentDepth;
        Value = std::abs(s.NotchDepth) * 100.0;
    }
}

NotchEntries FromMember(TKelvracompData& Member, const QStringList& Grades)
{
    const TTimberRecord& t = Member.GetTimberRecord();
    NotchEntries e;
    ReadBack({t.NotchDepth, t.NotchLength}, e.Kind, e.Value);
    e.FaciaDepth = KelvraCompString::Str_to_Int(t.FaciaDepth);
    e.FaciaThickness = KelvraCompString::Str_to_Int(t.FaciaWidth);
    // A grade missing from the list is replaced by the first one, which a later OK then stores as
    // a change.
    e.FaciaGrade = Grades.contains(t.FaciaGrade) ? t.FaciaGrade : (Grades.isEmpty() ? QString() : Grades.first());
    return e;
}

bool Accept(NotchEntries& e, TKelvracompData& Member, const MessageHost& Host)
{
    if (e.Kind == NotchKind::PercentDepth && e.Value > MaxPercent) {
        say(QStringLiteral("Notch depth can only be set to a maximum of 33% of the depth."), Host);
        e.Value = MaxPercent;
        return false;
    }
    // a depth of up to 1 mm would be stored as a fraction and read back
    // (and designed) as a percentage of the member's depth
    if (e.Kind == NotchKind::ActualDepth && e.Value > 0 && e.Value <= 1) {
        say(QStringLiteral("An actual notch depth must be greater than 1 mm."), Host);
        return false;
    }
    if (e.FaciaDepth <= 0) {
        say(QStringLiteral("No facia depth has been entered."), Host);
        return false;
    }
    if (e.FaciaThickness <= 0) {
        say(QStringLiteral("No facia thickness has been entered."), Host);
        return false;
    }
    TTimberRecord& t = Member.GetTimberRecord();
    const StoredNotch s = Store(e.Kind, e.Value);
    const QString depth = QString::number(e.FaciaDepth), width = QString::number(e.FaciaThickness);
    // t refers to the member's own record, so this comparison must come before the assignments;
    // after them nothing would differ.
    const bool changed = s.NotchDepth != t.NotchDepth || s.NotchLength != t.NotchLength || depth != t.FaciaDepth
                         || width != t.FaciaWidth || e.FaciaGrade != t.FaciaGrade;
    t.NotchDepth = s.NotchDepth;
    t.NotchLength = s.NotchLength;
    t.FaciaDepth = depth;
    t.FaciaWidth = width;
    t.FaciaGrade = e.FaciaGrade;
    if (changed)
        Member.PutDesignInfoChanged(true);
    return true;
}

} // namespace NotchRules

namespace NaturalFrequencyRules {

DynamicsEntries Parse(const QString& Factors)
{
    // split keeps empty parts, so an empty value, which Build writes as two adjacent blanks, does
    // not shift the items after it. Items missing at the end read as empty text or false.
    const QStringList items = Factors.split(QLatin1Char(' '));
    auto item = [&](int i) { return i < items.size() ? items[i] : QString(); };
    DynamicsEntries e;
    e.CheckNaturalFrequency = item(0) == QLatin1String("1");
    e.UseToCheckImpactVelocity = item(1) == QLatin1String("1");
    for (int i = 0; i < 10; ++i)
        e.Values[i] = item(2 + i);
    e.CheckStaticPointLoad = item(12) == QLatin1String("1");
    return e;
}

// The flags go to positions 0, 1 and 12 and the values to 2 to 11, as Parse expects. Padding a
// short Values keeps the last flag in place. A value must not contain a blank, or Parse would
// split it in two.
QString Build(const DynamicsEntries& e)
{
    QStringList items;
    items << QLatin1String(e.CheckNaturalFrequency ? "1" : "0") << QLatin1String(e.UseToCheckImpactVelocity ? "1" : "0");
    for (int i = 0; i < 10; ++i)
        items << (i < e.Values.size() ? e.Values[i] : QString());
    items << QLatin1String(e.CheckStaticPointLoad ? "1" : "0");
    return items.join(QLatin1Char(' '));
}

// The other two check flags keep their state.
void Reset(DynamicsEntries& e)
{
    e.UseToCheckImpactVelocity = false;
    e.Values = ResetValues;
}

} // namespace NaturalFrequencyRules

namespace MemberActionKey {

// No two entries share a code letter, so a new entry needs an unused one.
const QList<Entry>& Entries()
{
    static const QList<Entry> entries = {
        {QStringLiteral("Axial (-ve = Comp)"), QLatin1Char('a')}, {QStringLiteral("Shear"), QLatin1Char('s')},
        {QStringLiteral("Moment"), QLatin1Char('m')},             {QStringLiteral("Deflection"), QLatin1Char('d')},
        {QStringLiteral("Axial & Bending"), QLatin1Char('c')},    {QStringLiteral("Shear & Bending"), QLatin1Char('v')},
        {QStringLiteral("Point Load Crushing"), QLatin1Char('p')},
        {QStringLiteral("Support Member Crushing"), QLatin1Char('g')},
        {QStringLiteral("BiAxial"), QLatin1Char('x')},            {QStringLiteral("Bearing"), QLatin1Char('b')},
        {QStringLiteral("Static Deflection Load"), QLatin1Char('y')},
        {QStringLiteral("Dynamincs"), QLatin1Char('z')},          {QStringLiteral("Notch"), QLatin1Char('n')},
        {QStringLiteral("Axial Tension"), QLatin1Char('t')},
        {QStringLiteral("Timber I Beam Hole"), QLatin1Char('h')}};
    return entries;
}

} // namespace MemberActionKey

} // namespace KelvracompInputDialogs
