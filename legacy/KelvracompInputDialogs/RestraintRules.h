#pragma once

#include "model/member/MessageHost.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

class TKelvracompData;

// The rules of the "Restraints" dialog apart from its widgets: the bottom
// candidate locations, the bridging maker rule, the G13 check and the OK
// steps that write the member's two restraint records.
namespace KelvracompInputDialogs::RestraintRules {

inline const QStringList RestraintChoices = {
    QStringLiteral("SPN"), QStringLiteral("SPN/2"), QStringLiteral("SPN/3"), QStringLiteral("SPN/4"),
    QStringLiteral("0"), QStringLiteral("330"), QStringLiteral("450"), QStringLiteral("600"),
    QStringLiteral("900"), QStringLiteral("1200"), QStringLiteral("1800")};
inline const QStringList BridgingMakers = {QStringLiteral("STRAMIT"), QStringLiteral("LYSAGHT")};
// The model types in the order of their letters.
inline const QStringList ModelTypes = {QStringLiteral("Floor"), QStringLiteral("Lintel"), QStringLiteral("Roof"),
                                       QStringLiteral("Special"), QStringLiteral("Wall")};
inline const QString ModelLetters = QStringLiteral("FLRSW");
inline const QString ModelFileName = QStringLiteral("KelvraCompModel.SYS");

// The most bridging per span the maker allows: 2 for "LYSAGHT" (its spans
// may be lapped), 3 otherwise.
int MaximumBridging(const QString& Maker);
bool LappedShown(const QString& Maker);

// The top spacings as the five edits hold them (mm).
struct TopSpacings {
    double LeftOffSet = 0;
    double LeftEndSpacing = 0;
    double InternalSpacing = 0;
    double RightEndSpacing = 0;
    double RightOffSet = 0;
};

// The member's length along the slope: the sum of |round(span / cos(pitch))|.
int LengthAlongSlope(const QString& SpanText, double PitchDegrees);

// The bottom candidate locations of the discrete method: from the defined
// spacings, or the words of the top unique text.
QStringList SetBottomRestraintLocationsDIsplay(bool DefinedSpacings, const TopSpacings& Spacings,
                                               const QString& TopUnique, const QString& SpanText,
                                               double PitchDegrees);
// Which candidates the stored bottom locations tick.
QList<bool> TickedCandidates(const QStringList& Candidates, const QString& BottomAdditional);

// A G13 text: a single non-zero number, or the five-item equation string.
bool CheckG13(const QString& Text, const QString& Name, const MessageHost& Host = {});

// Everything the dialog shows.
struct RestraintEntries {
    QString Top, Bottom, XAxis, YAxis;
    bool Discrete = false;
    bool Contraflexure = false;
    bool TopPurlin = false, BottomPurlin = false;
    int TopBridging = 1, BottomBridging = 1;
    QString TopMaker = BridgingMakers.first(), BottomMaker = BridgingMakers.first();
    bool TopLapped = false, BottomLapped = false;
    bool DefinedSpacings = true;
    QString TopUnique;
    TopSpacings Spacings;
    bool BottomAtTop = false;
    QString BottomUnique;
    QStringList Candidates;
    QList<bool> Ticked;
    bool G13AsEquation = false;
    QString G13X, G13Y;          // the value edits
    QString G13XEqn, G13YEqn;    // the equation edits
    // the restraint sources: from the mark list, or a model type (index
    // into ModelTypes, -1 none) and a model's name
    bool TopFromMark = true, BottomFromMark = true;
    QString TopMark, BottomMark;
    int TopModelType = -1, BottomModelType = -1;
    QString TopModel, BottomModel;
};

// The entries shown for the member (from its X-axis record).
RestraintEntries FromMember(TKelvracompData& Member);

// Applies the maker rule to the bridging count.
void ApplyMakerRule(const QString& Maker, int& Bridging, bool& LappedVisible);

// OK: every check (the restraint texts, the five spacings, G13), then the
// change test and the write-back of both records and the sources. False,
// having written nothing, when a check refused.
bool Accept(const RestraintEntries& Entries, TKelvracompData& Member, const MessageHost& Host = {});

} // namespace KelvracompInputDialogs::RestraintRules
