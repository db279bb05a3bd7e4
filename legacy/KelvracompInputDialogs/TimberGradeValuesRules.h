#pragma once

#include "model/member/MessageHost.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace KelvracompInputDialogs {

// The rules of the "Timber Grade" values editor and of the "Normalisation
// factors" editor apart from their widgets. Values travel as the texts the
// edits show, so that what was read compares equal to what is written
// back when nothing was touched.
namespace TimberGradeValuesRules {

// An AS1720 grade (its properties belong to the whole database): one whose
// first letter, upper-cased, is "F".
bool IsAS1720Grade(const QString& Grade);

// The seven property edits of one column, in the order F'b, F't, F's, F'c,
// strength group, F'p, F'sj.
struct PropertyColumn {
    QString FB, FT, FS, FC, SG, FP, FSJ;
};

// The capacity factors of one case for F'b, F't, F's, F'c, F'p and F'sj.
using ChiCase = std::array<QString, 6>;

struct GradeValues {
    bool AS1720 = false;
    PropertyColumn WorkingStress;
    PropertyColumn LimitStateSoftWood;
    // F'b to F'c of the hardwood column (AS1720 grades only)
    QString FBHW, FTHW, FSHW, FCHW;
    QString E, G;
    std::array<ChiCase, 3> Chi;
    int Density = 0;
    int Moisture = 0;
};

// The values the editor shows for a grade of a species.
GradeValues Load(const QString& Path, const QString& Species, const QString& Grade);

// The texts the editor writes: nine words for the property texts.
QString WorkingStressText(const GradeValues& V);
QString LimitStateText(const GradeValues& V);
QString HardWoodText(const GradeValues& V);
QString ChiText(const GradeValues& V, int Case);   // Case 1 to 3

// F'p and F'sj of both pages for a strength group: limit state first, then
// working stress. False for a text outside the table (nothing changes).
struct StrengthGroupValues {
    QString FPLimitState, FSJLimitState, FPWorkingStress, FSJWorkingStress;
};
bool StrengthGroup(const QString& Group, StrengthGroupValues& Values);
// The choice of a group in either box: both boxes show it.
void ApplyStrengthGroup(GradeValues& V, const QString& Group);

// True when the values differ from what is stored, by the editor's test.
bool Changed(const QString& Path, const QString& Species, const QString& Grade, const GradeValues& V);
// "Modify": asks when something changed, writes on Yes; true when written.
bool Modify(const QString& Path, const QString& Species, const QString& Grade, const GradeValues& V,
            const MessageHost& Host = {});
QString ChangedQuestion(const QString& Grade);

// ---- normalisation factors

inline const QStringList FactorHeadings{QStringLiteral("F'b"), QStringLiteral("F't"), QStringLiteral("F's"),
                                        QStringLiteral("F'c"), QStringLiteral("F'p"), QStringLiteral("F'sj"),
                                        QStringLiteral("MOE"), QStringLiteral("MOR")};

QString NormalisationCaption(const QString& Species, const QString& Grade, bool IsDepth);
// One row per size of Sizes: the size, then its eight factors.
QList<QStringList> NormalisationRows(const QString& Path, const QString& Species, const QString& Grade,
                                     const QString& Sizes, bool IsDepth);
// The factor text of a row: each cell followed by a blank, an empty cell "1 ".
QString FactorText(const QStringList& Row);
void SaveNormalisationRows(const QString& Path, const QString& Species, const QString& Grade,
                           const QList<QStringList>& Rows, bool IsDepth);

} // namespace TimberGradeValuesRules

} // namespace KelvracompInputDialogs
