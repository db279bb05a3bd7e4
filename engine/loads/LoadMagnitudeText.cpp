/*
 * Builds load magnitudes as formula texts; factors, wind variables, pitch and sign are joined on
 * as text and nothing is calculated. The Prepare functions first separate the value from its
 * bracket part, and for a point load from its position. The Update functions then add the factor,
 * the pitch and, for an axial load, the sign. That order matters, because pitch and sign wrap
 * whatever text is already there.
 */
#include "engine/loads/LoadMagnitudeText.h"

#include "core/load/TDynamicLoadData.h"
#include "core/load/newkelvrapars.h"
#include "core/text/KelvraCompString.h"

#include <QStringList>

namespace LoadMagnitudeText {

namespace {

QStringList words(const QString& text)
{
    return text.split(u' ', Qt::SkipEmptyParts);
}

// The factor text f after the words of Dest, then the pitch (distributed
// rule: several words are all pitched whatever the combination's flag).
void applyDistributed(QString& Dest, const QString& f, const QString& PitchText, bool PitchFlag)
{
    // Each word is a value of its own, so "(10) (20)" with "*(2)" becomes "(10)*(2) (20)*(2)"
    // before the pitch goes on.
    if (words(Dest).size() >= 2) {
        InsertStringIntoMagnitude(Dest, QString(), f);
        PitchEveryWord(Dest, PitchText);
        return;
    }
    Dest = Dest.trimmed() + f;
    PitchWhole(Dest, PitchText, PitchFlag);
}

} // namespace

bool WindExists(const TDynamicLoadData& LoadData)
{
    const int count = LoadData.GetNumOfBaseLoadCases();
    // Testing for WPU is enough for planned wind pairs, since WPS is planned only beside a WPU
    // case. A text that still says WIND does not count.
    for (int Cnt = 1; Cnt <= count; ++Cnt)
        if (LoadData.GetBaseMag(Cnt).contains(QLatin1String("WPU")))
            return true;
    return false;
}

void ReplaceWindVariable(const QString& Mag, const QString& Replacement, QString& Result)
{
    Result = Mag;
    Result.replace(QLatin1String("WIND"), Replacement, Qt::CaseSensitive);
}

void InsertStringIntoMagnitude(QString& Mag, const QString& Prefix, const QString& Suffix)
{
    QStringList list = words(Mag);
    for (QString& w : list)
        w = Prefix + w + Suffix;
    Mag = list.join(u' ');
}

QString FactorText(const QString& Factor)
{
    return QStringLiteral("*(") + KelvraCompString::Strip(u'A', u' ', Factor) + u')';
}

QString MakePitchText(double Pitch)
{
    // The text begins with a closing parenthesis, so it fits only behind the opening one that
    // PitchWhole and PitchEveryWord put in front. Zero pitch gives an empty text, which makes both
    // do nothing.
    if (Pitch == 0.0)
        return {};
    return QStringLiteral(")*cos(") + KelvraCompString::Real_to_str(Pitch, 0, 2, 2) + u')';
}

PreparedUDLText PrepareUDLText(const QString& MagText)
{
    PreparedUDLText out;
    QString mag = MagText.left(MagText.indexOf(u'\'') < 0 ? MagText.size() : MagText.indexOf(u'\'')).toUpper();
    // Taken before the bracket part is separated, so the source shows the text as entered, in
    // upper case.
    out.SourceText = mag;
    newkelvrapars::GetSquareBracketString(mag, out.BracketPart);
    const qsizetype a = mag.indexOf(QLatin1String("A("));
    if (a >= 0)
        mag.remove(a, 1);
    mag = mag.trimmed();
    const qsizetype at = mag.indexOf(u'@');
    const QString beforeAt = at < 0 ? mag : mag.left(at);
    const QStringList all = words(mag);
    out.SeveralWords = words(beforeAt).size() >= 2;
    // The joined separators and the outer pair give each word its own parentheses: "10 20" becomes
    // "(10) (20)".
    if (out.SeveralWords) {
        mag = all.join(QStringLiteral(") ("));
    } else if (at >= 0) {
        // "1.5 @600" is one word
        mag = beforeAt.trimmed() + mag.mid(at);
    }
    out.Mag = u'(' + mag + u')';
    return out;
}

bool PreparePointText(const QString& MagText, bool TaperAxial, bool Axial, PreparedPointText& Out)
{
    Out = PreparedPointText();
    if (KelvraCompString::Strip(u'A', u' ', MagText).isEmpty())
        return false;
    QString mag = MagText.toUpper();
    Out.SourceText = mag;
    newkelvrapars::GetSquareBracketString(mag, Out.BracketPart);
    const qsizetype quote = mag.indexOf(u'\'');
    if (quote >= 0)
        mag.truncate(quote);
    if (TaperAxial)
        Out.TaperPrefix = QStringLiteral("TAPERLOAD ");
    const qsizetype a = mag.indexOf(QLatin1String("A("));
    if (a >= 0)
        mag.remove(a, 1);
    Out.Axial = Axial;
    const qsizetype at = mag.indexOf(u'@');
    Out.WordsBeforeAt = static_cast<int>(words(at < 0 ? mag : mag.left(at)).size());
    // Only a single value gives up its position here. With two or more words the text stays whole
    // for the caller to split.
    if (Out.WordsBeforeAt < 2 && at >= 0) {
        Out.AtPart = mag.mid(at).trimmed();
        mag.truncate(at);
    }
    Out.Mag = Out.WordsBeforeAt < 2 ? mag.trimmed() : mag;
    return true;
}

void UpdateMagnitudeString(QString& Dest, const QString& Factor, const QString& PitchText, bool PitchFlag)
{
    applyDistributed(Dest, FactorText(Factor), PitchText, PitchFlag);
}

void UpdateMagnitudeString(QString& Dest, const QString& Factor, const QString& PitchText, bool PitchFlag,
                           bool Axial)
{
    // Unlike the distributed form, the factor is added once at the end, and an axial load drops
    // the pitch.
    Dest = Dest.trimmed() + FactorText(Factor);
    PitchWhole(Dest, Axial ? QString() : PitchText, PitchFlag);
    AxialSign(Dest, Axial);
}

void UpdateMagnitudeWithWind(QString& Dest, const QString& Variable, const QString& PitchText, bool PitchFlag)
{
    applyDistributed(Dest, u'*' + Variable, PitchText, PitchFlag);
}

void PitchEveryWord(QString& Mag, const QString& PitchText)
{
    if (!PitchText.isEmpty())
        InsertStringIntoMagnitude(Mag, QStringLiteral("("), PitchText);
}

void PitchWhole(QString& Mag, const QString& PitchText, bool PitchFlag)
{
    if (!PitchText.isEmpty() && PitchFlag)
        Mag = u'(' + Mag + PitchText;
}

void AxialSign(QString& Mag, bool Axial)
{
    // The parentheses make the sign cover the whole expression, which is why this step comes last.
    if (Axial)
        Mag = QStringLiteral("-1*(") + Mag + u')';
}

} // namespace LoadMagnitudeText
