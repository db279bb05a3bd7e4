#pragma once

#include "model/member/KELVRAcompconstants.h"
#include "model/member/MessageHost.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class TKelvraCompCalcData;
class TKelvracompData;
class TSteelProp;
struct SteelCompositeParts;

// The rules of the "Built Up Steel Sections" dialog apart from its widgets:
// the plate and steel-part rows, their write-back into the member, and the
// section and deflection figures shown after every change.
namespace KelvracompInputDialogs::CompositeSteelSectionRules {

inline const QStringList SteelSectHeadings = {QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Grade"),
                                              QStringLiteral("X"),    QStringLiteral("Y"),    QStringLiteral("Flip "),
                                              QStringLiteral("Swap axis")};
inline const QStringList PlateHeadings = {QStringLiteral("X"), QStringLiteral("Y"),   QStringLiteral("B"),
                                          QStringLiteral("D"), QStringLiteral("E"),   QStringLiteral("CSA"),
                                          QStringLiteral("Ixx x 10^6")};
inline const QString AllClear = QStringLiteral("All Clear");
inline constexpr int PartCount = 4;
inline constexpr int DeflectionColumns = 5;

// The rows as the two grids hold them: seven texts each.
struct SectionRows {
    std::array<QStringList, PartCount> Steel;
    std::array<QStringList, PartCount> Plates;
};

SectionRows FromMember(TKelvracompData& Member);
// Write-back: the rows into the member's steel record; flags the design
// information as changed.
void WriteBack(const SectionRows& Rows, TKelvracompData& Member);
// A plate row's B and D (blanks read "0") give its "CSA" and "Ixx x 10^6".
void CalcPlate(QStringList& Row);
// Choosing a section name for a steel row: "All Clear" blanks it; any
// other name fills in the section's first size and grade and the empty
// places.
void ChooseSection(QStringList& Row, const QString& Name, const QString& DataBasePath);
// "True" becomes "False", anything else "True".
QString Toggle(const QString& Cell);

// The member's added parts as the steel-property object combines them.
SteelCompositeParts CompositeParts(const TSteelRecord& Steel);

// What CalcDeflections shows besides the rows.
struct DeflectionResults {
    QString IxxLabel;                                  // "<Ixx / 10^6> x10^6 mm^4"
    std::array<QString, DeflectionColumns> Headings;   // empty: no heading
    std::array<QString, DeflectionColumns> Deflections;
    bool Halted = false;
};

// Recomputes the plate rows, loads the composite section into Prop,
// analyses the member and takes each combination's largest deflection.
DeflectionResults CalcDeflections(SectionRows& Rows, TKelvracompData& Member, TKelvraCompCalcData& CalcData,
                                  TSteelProp& Prop, const QString& DataBasePath, const MessageHost& Host = {});

// The parts copied at showing, for Cancel.
struct SavedParts {
    AddMSSectArray Plates;
    ADDSteelSectArray Steel;
};
SavedParts Save(TKelvracompData& Member);
void Restore(const SavedParts& Saved, TKelvracompData& Member);

} // namespace KelvracompInputDialogs::CompositeSteelSectionRules
