/*
 * Reads member and load-case lists from a frame-analysis text file and builds the result text for
 * the actions picked from them. SetupMultiFrameDataFile supplies the entries that end up in an
 * ActionChoice; BuildResult takes the member number back out of the chosen entry and has the
 * values fetched from the same file. LabelText later cuts that result at its apostrophe. The
 * functions keep no state between calls and report failure through an empty return value.
 */
#include "legacy/KelvracompInputDialogs/ImportActionsRules.h"

#include "core/text/KelvraCompString.h"
#include "model/member/MemberFileMaintenance.h"

#include "core/text/WinAnsi.h"

#include <QFile>

namespace KelvracompInputDialogs::ImportActionsRules {

namespace {

using KelvraCompString::WordCnt;

QString word(const QString& line, int n)
{
    return KelvraCompString::ExtractWords(n, 1, line).trimmed();
}

// The line after the first one at or after `from` whose stripped text is
// `text`; -1 when there is none.
qsizetype after(const QStringList& lines, qsizetype from, const QString& text)
{
    // The result equals lines.size() when the match is the last line, so callers test the upper
    // end as well as -1.
    for (qsizetype i = from; i < lines.size(); ++i)
        if (lines[i].trimmed() == text)
            return i + 1;
    return -1;
}

// A count line: exactly one word, a whole number above 0.
int countOf(const QString& line)
{
    // 0 stands for every unusable line, such as "3 4", "abc" or "-2", so callers need a single
    // test.
    if (WordCnt(line) != 1)
        return 0;
    bool ok = false;
    const int n = line.trimmed().toInt(&ok);
    return ok && n > 0 ? n : 0;
}

} // namespace

std::optional<FrameLists> SetupMultiFrameDataFile(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    QStringList lines = WinAnsi::toUnicode(bytes).split(u'\n');
    // Windows line ends leave a carriage return after the split on the line feed.
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);

    FrameLists lists;
    qsizetype at = after(lines, 0, QStringLiteral("MEMBERS"));
    if (at < 0 || at >= lines.size())
        return std::nullopt;
    const int members = countOf(lines[at]);
    // The members stand on the lines at + 1 to at + members, so the last of these must be a valid
    // index: a count of 3 on line index 4 needs index 7 to exist.
    if (members <= 0 || at + members >= lines.size())
        return std::nullopt;
    for (int m = 1; m <= members; ++m) {
        const QString& line = lines[at + m];
        const int words = WordCnt(line);
        QString entry = word(line, 1);
        // Words 9 to next-to-last are joined to the number: 12 words give ExtractWords(9, 3), that
        // is words 9, 10 and 11. Shorter lines keep just their first word.
        if (words >= 10)
            entry += u' ' + KelvraCompString::ExtractWords(9, words - 9, line.trimmed()).trimmed();
        lists.Members.append(entry);
    }

    at = after(lines, 0, QStringLiteral("LOADS"));
    if (at < 0 || at >= lines.size())
        return std::nullopt;
    const int cases = countOf(lines[at]);
    if (cases <= 0)
        return std::nullopt;
    // Each pass must find one more heading, so either as many load cases as the count line states
    // are listed or the whole file is refused.
    for (int c = 1; c <= cases; ++c) {
        // the case's own line, then its "LOAD CASE" heading
        at = after(lines, at + 2, QStringLiteral("LOAD CASE"));
        if (at < 0 || at >= lines.size())
            return std::nullopt;
        lists.LoadCases.append(lines[at].trimmed());
    }
    return lists;
}

// Case and surrounding blanks are ignored; whatever is not "M", an empty type included, gets the
// three force actions.
QStringList ActionsFor(const QString& LoadType)
{
    if (LoadType.trimmed().toUpper() == QLatin1String("M"))
        return {QStringLiteral("Moment - Y"), QStringLiteral("Moment - Z")};
    return {QStringLiteral("Axial"), QStringLiteral("Shear - Y"), QStringLiteral("Shear - Z")};
}

// Tests member, load case and action in that order, so with several missing the first one is
// named. BuildResult uses the same test as its gate.
QString MissingChoice(const ActionChoice& Choice)
{
    if (Choice.Member.trimmed().isEmpty())
        return NoMemberMessage;
    if (Choice.LoadCases.isEmpty())
        return NoLoadCaseMessage;
    if (Choice.Action.isEmpty())
        return NoActionMessage;
    return {};
}

QString BuildResult(const QString& FileName, const QString& LoadType, int FileType, const ActionChoice& Choice)
{
    if (FileType != 0 || !MissingChoice(Choice).isEmpty())
        return {};
    // The chosen entry starts with the member number, as SetupMultiFrameDataFile put it there.
    const int member = KelvraCompString::Str_to_Int(word(Choice.Member, 1));
    QString values;
    KelvraCompMemberDataTransfer::GetMultiFrameActions(FileName, LoadType, Choice.Action, values, Choice.LoadCases,
                                                       member, false, Choice.FromStart);
    if (values.trimmed().isEmpty())
        return {};
    // The apostrophe parts the values from the comment; LabelText relies on it.
    const QString text = values + u'\'' + Choice.Action + QStringLiteral(" from memb. ") + QString::number(member)
        + QStringLiteral(", M.Frame");
    // With Combined and Factored set, values "12.5" and action "Axial" for member 7 give "SU
    // 12.5'Axial from memb. 7, M.Frame", of which LabelText keeps "SU 12.5".
    return QString(Choice.Combined ? u'S' : u'A') + QString(Choice.Factored ? u'U' : u'F') + u' ' + text;
}

QString LabelText(const QString& Result)
{
    const qsizetype quote = Result.indexOf(u'\'');
    return quote < 0 ? Result : Result.left(quote);
}

// At either end, or for an invalid Index, the list stays untouched: moving entry 0 up gives to =
// -1 and returns 0.
int MoveEntry(QStringList& List, int Index, bool Up)
{
    const int to = Up ? Index - 1 : Index + 1;
    if (Index < 0 || Index >= List.size() || to < 0 || to >= List.size())
        return Index;
    List.move(Index, to);
    return to;
}

} // namespace KelvracompInputDialogs::ImportActionsRules
