/*
 * Turns the reactions a member takes from other levels and member files into grid rows and back.
 * RowsOf and AddPicks build rows whose reaction text packs source, number and mark, and WriteRows
 * unpacks that text with ParseReaction to replace the element's stored list. The rows are plain
 * values, so the element keeps its old list until WriteRows runs, and the location checks work on
 * the same rows before that. The span functions place the supports for the sketch.
 */
#include "takeoff/dialogs/AddReactionsRules.h"

#include "core/text/KelvraCompString.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TTakeoffElementData.h"

#include <cmath>

namespace AddReactionsRules {

namespace {

// A field past the end gives an empty string. Trimming lets "KX " and " C5" read as "KX" and "C5".
QString commaField(const QString& Text, int N)
{
    const QStringList fields = Text.split(QLatin1Char(','));
    return N < fields.size() ? fields.at(N).trimmed() : QString();
}

bool hasLocation(const Row& R)
{
    return !R.Location.simplified().remove(QLatin1Char(' ')).isEmpty();
}

} // namespace

QString ReactionText(int Level, int ReactionNumber, const QString& Mark)
{
    const QString source = Level > 0 ? QStringLiteral("L") + QString::number(Level) : QStringLiteral("KX");
    return source + QStringLiteral(", React. ") + QString::number(ReactionNumber) + QStringLiteral(", ") + Mark;
}

QString PickedReactionText(const Pick& P)
{
    // The blank before the comma differs from ReactionText, but ParseReaction trims the field and
    // reads both forms as level 0.
    return QStringLiteral("KX , React. ") + QString::number(P.ReactionNumber) + QStringLiteral(", ") + P.Mark;
}

// "L2, React. 1, C5" gives level 2, reaction 1 and mark "C5". The outputs may be partly set when
// it returns false, so a caller must test the result before using them.
bool ParseReaction(const QString& Text, int& Level, int& ReactionNumber, QString& Mark)
{
    if (Text.count(QLatin1Char(',')) < 2)
        return false;
    const QString source = commaField(Text, 0);
    if (source == QLatin1String("KX"))
        Level = 0;
    else if (source.startsWith(QLatin1Char('L')))
        Level = KelvraCompString::Str_to_Int(source.mid(1));
    else
        return false;
    const QStringList words = commaField(Text, 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 2)
        return false;
    ReactionNumber = KelvraCompString::Str_to_Int(words.at(1));
    Mark = commaField(Text, 2);
    return !Mark.isEmpty();
}

QList<Row> RowsOf(const TElemenData& Element)
{
    QList<Row> rows;
    const int n = TTakeoffElementData::ElementGetNumberOfSelectReactionFromOtherLevel(Element);
    for (int i = 0; i < n; ++i) {
        int level = 0, reaction = 0, location = 0;
        QString mark, file;
        TTakeoffElementData::ElementGetSelectReactionFromOtherLevel(Element, i, level, reaction, location, mark,
                                                                    file);
        rows.append({ReactionText(level, reaction, mark), QString::number(location), file});
    }
    return rows;
}

void AddPicks(QList<Row>& Rows, const QList<Pick>& Picks, const QString& File)
{
    for (const Pick& p : Picks) {
        const Row row{PickedReactionText(p), QStringLiteral("0"), File};
        // Filling the blank first row makes this test fail for the next pick, so later picks are
        // appended in order.
        if (!Rows.isEmpty() && Rows.first().Reaction.isEmpty())
            Rows.first() = row;
        else
            Rows.append(row);
    }
}

QStringList LevelChoices(const TTakeoffData& Job, int Floor, QList<int>* Floors)
{
    QStringList labels;
    for (int f = 1; f <= Job.GetNumberOfFloors(); ++f) {
        if (f == Floor || Job.GetSubFloorPlan(f))
            continue;
        labels.append(Job.GetFloorLabel(f));
        // Labels and numbers are appended in step, so the same index serves both lists. The
        // caller's list is not cleared here.
        if (Floors)
            Floors->append(f);
    }
    return labels;
}

int FloorOfLabel(const TTakeoffData& Job, const QString& Label)
{
    for (int f = 1; f <= Job.GetNumberOfFloors(); ++f)
        if (Job.GetFloorLabel(f) == Label)
            return f;
    return 0;
}

int TotalLength(const QString& SpanText)
{
    int total = 0;
    for (const QString& w : SpanText.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        total += std::abs(KelvraCompString::Str_to_Int(w));
    return total;
}

// With "-600 3000 -600", Scale 0.1 and Start 10 the places are 70 and 370: a negative end word
// moves x along but puts no support at its free end. Each word is rounded to whole pixels before
// it is added.
QList<int> SupportPositions(const QString& SpanText, double Scale, int Start)
{
    QList<int> at;
    if (TotalLength(SpanText) == 0)
        return at;
    const QStringList words = SpanText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int x = Start;
    for (int k = 1; k <= words.size(); ++k) {
        const int word = KelvraCompString::Str_to_Int(words.at(k - 1));
        if (k == 1 && word > 0)
            at.append(x);
        x += static_cast<int>(std::lround(std::abs(word) * Scale));
        if (k == 1 || word >= 1)
            at.append(x);
    }
    return at;
}

QString MissingLocationQuestion(const QList<Row>& Rows)
{
    QString lines;
    for (const Row& r : Rows)
        if (!r.Reaction.isEmpty() && !hasLocation(r))
            lines += r.Reaction + QLatin1Char('\n');
    if (lines.isEmpty())
        return {};
    return QStringLiteral("The following reactions do not have a location;\n") + lines
           + QStringLiteral("By continuing these reactions will be deleted. Do you wish to continue?");
}

void DropRowsWithoutLocation(QList<Row>& Rows)
{
    // The same test as in MissingLocationQuestion, so the rows dropped are the ones the question
    // listed.
    Rows.removeIf([](const Row& r) { return !r.Reaction.isEmpty() && !hasLocation(r); });
}

QString LocationMessage(const QList<Row>& Rows)
{
    for (const Row& r : Rows) {
        const int location = KelvraCompString::Str_to_Int(r.Location);
        // 0 and 11 pass, 1 and 10 do not.
        if (location >= 1 && location <= 10)
            return LocationRangeMessage;
    }
    return {};
}

void WriteRows(const QList<Row>& Rows, TElemenData& Element)
{
    TTakeoffElementData::ElementClearSelectReactionFromOtherLevel(Element);
    for (const Row& r : Rows) {
        // A location of "0" counts as entered; only a blank one leaves the row out.
        if (r.Reaction.isEmpty() || r.Location.trimmed().isEmpty())
            continue;
        int level = 0, reaction = 0;
        QString mark;
        if (!ParseReaction(r.Reaction, level, reaction, mark))
            continue;
        TTakeoffElementData::ElementAddSelectReactionFromOtherLevel_(
            Element, level, reaction, KelvraCompString::Str_to_Int(r.Location), mark, r.File);
    }
}

} // namespace AddReactionsRules
