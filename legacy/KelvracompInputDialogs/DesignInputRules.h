#pragma once

#include "model/member/MessageHost.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class TKelvracompData;

// The rules of the small design-input dialogs apart from their widgets:
// wind speed, birdsmouth notch, floor dynamics and the member action key.
namespace KelvracompInputDialogs {

namespace WindSpeedRules {

struct WindClass {
    int Number;
    QString NItem;   // region A & B
    QString CItem;   // region C & D; empty for classes 1 and 2
    double Serviceability, Permissible, Ultimate;
};
const QList<WindClass>& WindClasses();
inline const QStringList RegionABItems = {QStringLiteral("N1 (W28)"), QStringLiteral("N3 (W41)"),
                                          QStringLiteral("N5 (W60)"), QStringLiteral("N2 (W33)"),
                                          QStringLiteral("N4 (W50)"), QStringLiteral("N6 (W70)")};
inline const QStringList RegionCDItems = {QStringLiteral("C1 (W41)"), QStringLiteral("C3 (W60)"),
                                          QStringLiteral("C2 (W50)"), QStringLiteral("C4 (W70)")};

enum class SpeedType { None = -1, Permissible = 0, Ultimate = 1, Servicibility = 2 };

// What the dialog shows.
struct WindEntries {
    bool FromList = false;
    bool RegionCD = false;
    QString Item;              // the list's item
    double Speed = 0;          // user-defined
    SpeedType Type = SpeedType::Permissible;
    bool Cyclonic = false;
};

WindEntries FromMember(const TKelvracompData& Member);
// The class of a list item (either region); nullptr for none.
const WindClass* ClassOfItem(const QString& Item);
// The three speeds (serviceability, permissible, ultimate) of a user speed.
void ConvertUserSpeed(double v, SpeedType Type, double& WSS, double& WSP, double& WSU);
// OK; false, after its message, for a missing speed or type.
bool Accept(const WindEntries& Entries, TKelvracompData& Member, const MessageHost& Host = {});

} // namespace WindSpeedRules

namespace NotchRules {

enum class NotchKind { PercentDepth = 0, ActualDepth = 1, Length = 2 };
inline const QStringList NotchLabels = {QStringLiteral("% Depth"), QStringLiteral("Actual Depth (mm)"),
                                        QStringLiteral("Length (mm)")};
inline constexpr double MaxPercent = 33;

struct StoredNotch {
    double NotchDepth = 0;
    int NotchLength = 0;
};
// The stored fields of a notch given as Value of that kind.
StoredNotch Store(NotchKind Kind, double Value);
// The kind and value a stored notch reads back as.
void ReadBack(const StoredNotch& Stored, NotchKind& Kind, double& Value);

struct NotchEntries {
    NotchKind Kind = NotchKind::PercentDepth;
    double Value = 0;
    int FaciaDepth = 0;
    int FaciaThickness = 0;
    QString FaciaGrade;
};
NotchEntries FromMember(TKelvracompData& Member, const QStringList& Grades);
// OK; false after the message. A percentage above 33 is lowered to 33 in
// Entries (the edit shows it) and refused.
bool Accept(NotchEntries& Entries, TKelvracompData& Member, const MessageHost& Host = {});

} // namespace NotchRules

namespace NaturalFrequencyRules {

inline constexpr int ItemCount = 13;
// The ten coefficients Reset puts in (items 4 .. 13 but the last flag:
// W, B, the frequency, the four impact-velocity and three dynamic-check
// coefficients).
inline const QStringList ResetValues = {QStringLiteral("0.3"), QStringLiteral("3"),   QStringLiteral("8.0"),
                                        QStringLiteral("0.4"), QStringLiteral("0.6"), QStringLiteral("200"),
                                        QStringLiteral("40"),  QStringLiteral("1.2"), QStringLiteral("2.0"),
                                        QStringLiteral("1.2")};

struct DynamicsEntries {
    bool CheckNaturalFrequency = false;
    bool UseToCheckImpactVelocity = false;
    QStringList Values = QStringList(10);   // W, B, frequency, 4 + 3 coefficients
    bool CheckStaticPointLoad = false;
};
DynamicsEntries Parse(const QString& Factors);
QString Build(const DynamicsEntries& Entries);
void Reset(DynamicsEntries& Entries);

} // namespace NaturalFrequencyRules

namespace MemberActionKey {

struct Entry {
    QString Name;
    QChar Code;
};
const QList<Entry>& Entries();

} // namespace MemberActionKey

} // namespace KelvracompInputDialogs
