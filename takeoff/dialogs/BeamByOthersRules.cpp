#include "takeoff/dialogs/BeamByOthersRules.h"

#include "core/text/KelvraCompString.h"
#include "model/takeoff/TTakeoffData.h"

#include <cmath>

namespace BeamByOthersRules {

int BeamLength(const QString& SpanText)
{
    int total = 0;
    for (const QString& w : SpanText.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        total += std::abs(KelvraCompString::Str_to_Int(w));
    return total;
}

bool LongBeam(int Length)
{
    return Length >= LongBeamLength;
}

int RenumberTarget(const QStringList& LineMarks)
{
    int smallest = NoLineMark;
    for (const QString& m : LineMarks) {
        bool ok = false;
        const int n = m.trimmed().toInt(&ok);
        if (ok && n < smallest)
            smallest = n;
    }
    return smallest;
}

QString NormaliseMark(const QString& Typed)
{
    QString mark = Typed.toUpper();
    mark.remove(QLatin1Char(' '));
    return mark;
}

QString TakenMessage(const TTakeoffData& Job, const QString& Mark, const QString& OwnMark, const QString& FPath,
                     const QString& FName, bool ReadDesignFile)
{
    if (Mark.isEmpty() || Mark == OwnMark)
        return {};
    if (!Job.TakeOffMarkExists(Mark, FPath, FName, ReadDesignFile, nullptr))
        return {};
    return QStringLiteral("The mark ") + Mark + QStringLiteral(" already exists.");
}

Completion CompleteDescription(const QStringList& Items, const QString& Text, int Caret)
{
    Caret = std::clamp<int>(Caret, 0, static_cast<int>(Text.size()));
    if (Text.isEmpty())
        return {Text, 0, 0};
    const QString typed = Text.left(Caret);
    for (const QString& item : Items) {
        if (!typed.isEmpty() && item.startsWith(typed, Qt::CaseInsensitive))
            return {item, Caret, static_cast<int>(item.size()) - Caret};
    }
    return {typed, Caret, 0};
}

} // namespace BeamByOthersRules
