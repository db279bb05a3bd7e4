/*
 * Builds the note lines from the member's data and the settings, as text only. The functions do
 * not call each other and keep no state between calls, so they can be used in any order; most
 * answer an empty string when their condition fails, and the caller can test for that. The span
 * sentence comes from DesignScheduleUnit, so the schedule and these notes word it alike.
 */
#include "design/outputs/KelvraCompMemberNotes.h"

#include "core/text/KelvraCompString.h"
#include "design/outputs/DesignScheduleUnit.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/member/KelvraCompShortcutnotes.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompSystemData.h"

#include <QRegularExpression>

#include <cmath>

namespace KelvraCompMemberNotes {

namespace {

const QString CRLF = QStringLiteral("\r\n");

// The member's own treatment classes, in the picker's order.
QString treatmentName(int TreatmentClass)
{
    switch (TreatmentClass) {
    case 0:
        return QStringLiteral("H2S");
    case 1:
        return QStringLiteral("H2");
    case 2:
        return QStringLiteral("H3");
    default:
        return QString();
    }
}

} // namespace

QString GetStandardNotes(const QString& Spans, int Spacing, const TKelvracompData& MemberData, const QString&)
{
    if (Spans.trimmed().isEmpty())
        return QString();
    return DesignScheduleUnit::SpanSentence(Spans, Spacing, 0, false, MemberData.GetMemberLocation());
}

QString GetTreatmentStr(const TBeamDetails& BeamDetails)
{
    const TTimberRecord& t = BeamDetails.TimberRecord;
    const QString name = treatmentName(t.TreatementClass);
    // A treated timber with a class outside 0 to 2 has no name here and gets no note.
    if (!t.Treated || name.isEmpty())
        return QString();
    return QStringLiteral("Timber is LOSP Treated (") + name + QStringLiteral(").");
}

QString GetReinForcementNote(const TKelvracompData& MemberData, const QString& DataPath)
{
    const TTimberRecord& t = MemberData.GetBeamDataRecord().TimberRecord;
    // The timber lookup comes last, so it runs only for material 'T' with PoleShaved set. Below,
    // any numCant other than 2 reads as one side.
    if (MemberData.Getmat() != u'T' || !t.PoleShaved ||
        !KelvraCompTimber::GetTimberManufactured(mct_Australia, DataPath, t.Timber))
        return QString();
    return QStringLiteral("Attach 15mm F11 ply bracing ") +
           (t.numCant == 2 ? QStringLiteral("eitherside ") : QStringLiteral("along one side ")) +
           QStringLiteral("of the ") +
           (MemberData.GetMemberLocation() == 3 ? QStringLiteral("cantilever.") : QStringLiteral("overhang.")) + CRLF +
           QStringLiteral("Install according to details in the Lumora I-Joist Design Guide");
}

QString GetWeightNotes(const QString& Spans, double WeightPerMetre, double CostPerMetre,
                       const TSystemData& DesignSettings, const TKelvracompData&)
{
    if (!DesignSettings.GetShowWeights())
        return QString();
    double metres = 0.0;
    // An overhang may be negative, so lengths are added without sign: "3000 -1000" gives 3 + 1 = 4
    // m. At 10.625 kg/m that is 42.5 kg, printed as 42 because nearbyint by default rounds halves
    // to even.
    for (const QString& w : Spans.split(u' ', Qt::SkipEmptyParts))
        metres += std::fabs(KelvraCompString::Str_to_Real(w)) / 1000.0;
    const double kg = metres * WeightPerMetre;
    // Written as a negated comparison so that a NaN weight also gives no note. A weight equal to
    // the minimum gives none either, and the cost goes with it.
    if (!(kg > DesignSettings.GetMinWeight()) || !std::isfinite(kg))
        return QString();
    QString text = QStringLiteral("Total weight = ") + QString::number(std::nearbyint(kg), 'f', 0) +
                   QStringLiteral(" kg");
    if (DesignSettings.GetShowSteelCost())
        text += QStringLiteral(", cost = $") + QString::number(metres * CostPerMetre, 'f', 2);
    return text;
}

QString SetColumnRestraintString(const VariablesArray&, LoadAxis Axis, TKelvracompData& MemberData)
{
    // Axis picks one record and both spacings come from it. Any axis but LA_Yaxis_ takes the X
    // record.
    const TRestraintData& r = Axis == LA_Yaxis_ ? MemberData.GetRestraintsYAxis() : MemberData.GetRestraintsXAxis();
    return QStringLiteral("Column Restraint X-Axis at ") + r.XRestAxis + QStringLiteral(" mm c/c, Y-Axis at ") +
           r.YRestAxis + QStringLiteral(" mm c/c");
}

void SetArrayNotes(const QString& DataPath, const QString& Notes, QString& Expanded)
{
    // Text without "~" keeps its line ends as they are; otherwise they all become CR LF.
    if (!Notes.contains(u'~')) {
        Expanded = Notes;
        return;
    }
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = Notes.split(lineEnd);
    for (QString& l : lines) {
        // Odd parts are names: "See ~N1~ and ~x" splits into "See ", "N1", " and " and "x". Part 1
        // is looked up, while part 3 is the last and goes back as "~x". Splitting line by line
        // keeps a name from running over a line end.
        const QStringList parts = l.split(u'~');
        QString out;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            // a name stands between two "~"; a lone last "~" is kept
            if (i % 2 == 1 && i + 1 < parts.size()) {
                QString note;
                KelvraCompShortcutnotes::GetNote(DataPath, parts.at(i), note);
                out += note;
            } else {
                if (i % 2 == 1)
                    out += u'~';
                out += parts.at(i);
            }
        }
        l = out;
    }
    Expanded = lines.join(CRLF);
}

} // namespace KelvraCompMemberNotes
