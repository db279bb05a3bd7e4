#include "design/dialogs/ApplyReactionRules.h"

#include "core/text/KelvraCompString.h"
#include "engine/mark/MasterMark.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"

#include <QSet>

#include <cmath>

using namespace KelvraCompString;

namespace ApplyReactionRules {

bool HasNonZeroValue(const QString& Text)
{
    for (const QString& field : Text.split(QLatin1Char(',')))
        for (const QString& word : field.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (Str_to_Real(word) != 0)
                return true;
    return false;
}

DesignFileMarks::DesignFileMarks(MaterialCodeTypeSet Mct, const QString& FPath, const QString& FName,
                                 const QString& SystemPath)
    : m_mct(Mct)
    , m_fpath(FPath)
    , m_fname(FName)
    , m_systemPath(SystemPath)
{
}

MarkInfo DesignFileMarks::Load(const QString& Mark)
{
    MarkInfo info;
    info.Mark = Mark;
    TDesignData design;
    if (!design.LoadMark(m_mct, m_fpath, m_fname, m_systemPath, Mark))
        return info;
    const TDesignRecord r = design.GetDesignDataRecord();
    info.MarkToApplyString = r.MarkToApplyString;
    info.AdditionalReactStr = r.AdditionalReactStr;
    info.AdditionalAxialStr = r.AdditionalAxialStr;
    info.SpanString = r.SpanString;
    TKelvracompData model;
    if (DesignCalc::LoadModelOfMark(m_mct, m_systemPath, design, model))
        info.IsColumn = model.GetisColumn();
    return info;
}

QString PageCaption(Page P)
{
    switch (P) {
    case PLFromReaction: return QStringLiteral("Point Load From Beam");
    case PLFromAxial: return QStringLiteral("Point Load From Column");
    case ALFromReaction: return QStringLiteral("Axial Load From Beam");
    case ALFromAxial: return QStringLiteral("Axial Load From Column");
    }
    return {};
}

QList<Page> PagesShown(bool CurrentIsColumn)
{
    return CurrentIsColumn ? QList<Page>{ALFromReaction, ALFromAxial} : QList<Page>{PLFromReaction, PLFromAxial};
}

bool IsReactionPage(Page P)
{
    return P == PLFromReaction || P == ALFromReaction;
}

QString LoadTypeOf(Page P)
{
    return P == PLFromReaction || P == PLFromAxial ? QStringLiteral("P") : QStringLiteral("A");
}

QString SourceTypeOf(Page P)
{
    return IsReactionPage(P) ? QStringLiteral("R") : QStringLiteral("A");
}

QString CandidateLabel(Page P)
{
    return IsReactionPage(P) ? QStringLiteral("Select BEAM to apply reaction from")
                             : QStringLiteral("Select COLUMN to apply axial from");
}

CandidateLists SetMarkLists(const QStringList& MarkList, const QString& CurrentMark, MarkSource& Marks)
{
    CandidateLists lists;
    for (const QString& entry : MarkList) {
        const QString name = ExtractCommaWord(entry, 1);
        if (name.isEmpty() || name.compare(CurrentMark, Qt::CaseInsensitive) == 0)
            continue;
        const MarkInfo mark = Marks.Load(name);
        if (HasNonZeroValue(mark.AdditionalReactStr))
            lists.Reactions.append(entry);
        if (HasNonZeroValue(mark.AdditionalAxialStr))
            lists.Axials.append(entry);
    }
    return lists;
}

QStringList SupportItems(const QString& SpanString)
{
    const QStringList words = SpanString.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    const bool leftOverhang = Str_to_Real(words.first()) < 0;
    const bool rightOverhang = Str_to_Real(words.last()) < 0;
    const int supports = int(words.size()) + (rightOverhang ? 0 : 1) - (leftOverhang ? 1 : 0);
    QStringList items;
    if (Str_to_Int(words.first()) == 0) {
        // spans given by name: no positions
        for (int n = 1; n <= supports; ++n)
            items.append(QStringLiteral("Reaction ") + Int_to_Str(n));
        return items;
    }
    double position = leftOverhang ? std::fabs(Str_to_Real(words.first())) : 0.0;
    qsizetype next = leftOverhang ? 1 : 0;
    for (int n = 1; n <= supports; ++n) {
        items.append(QStringLiteral("Reaction ") + Int_to_Str(n) + QStringLiteral(" (")
                     + Real_to_str(position, 0, 0, 0) + QStringLiteral("mm)"));
        if (next < words.size())
            position += std::fabs(Str_to_Real(words.at(next++)));
    }
    return items;
}

namespace {

QStringList sourcesOf(const QString& ApplyString)
{
    QStringList sources;
    for (int n = 1;; ++n) {
        const QString entry = ExtractCommaWord(ApplyString, n);
        if (entry.isEmpty())
            break;
        const QString mark = ExtractWords(3, 1, entry);
        if (!mark.isEmpty())
            sources.append(mark);
    }
    return sources;
}

bool walk(const QString& Mark, const QString& CurrentMark, MarkSource& Marks, QSet<QString>& expanded,
          QStringList& path)
{
    if (expanded.contains(Mark.toUpper()))
        return false;
    expanded.insert(Mark.toUpper());
    for (const QString& source : sourcesOf(Marks.Load(Mark).MarkToApplyString)) {
        path.append(source);
        if (source.compare(CurrentMark, Qt::CaseInsensitive) == 0)
            return true;
        if (walk(source, CurrentMark, Marks, expanded, path))
            return true;
        path.removeLast();
    }
    return false;
}

} // namespace

QStringList CircularPattern(const QString& Source, const QString& CurrentMark, MarkSource& Marks)
{
    QSet<QString> expanded;
    QStringList path{Source};
    if (walk(Source, CurrentMark, Marks, expanded, path))
        return path;
    return {};
}

SourceChoice SelectSource(const QString& Selection, const QString& CurrentMark, bool ReactionPage, MarkSource& Marks)
{
    SourceChoice choice;
    choice.Source = ExtractCommaWord(Selection, 1);
    if (choice.Source.compare(CurrentMark, Qt::CaseInsensitive) == 0) {
        choice.Message =
            QStringLiteral("You have selected the mark you are currently designing. Please select another mark.");
        return choice;
    }
    const QStringList pattern = CircularPattern(choice.Source, CurrentMark, Marks);
    if (!pattern.isEmpty()) {
        choice.Message = QStringLiteral("A circuliar loading pattern will be created by selecting the mark \"")
            + choice.Source + QStringLiteral("\". Loading pattern is \"") + pattern.join(QLatin1Char(' '))
            + QStringLiteral("\".");
        return choice;
    }
    choice.Accepted = true;
    if (ReactionPage)
        choice.Items = SupportItems(Marks.Load(choice.Source).SpanString);
    return choice;
}

ReactionsGrid::ReactionsGrid()
{
    m_rows = {Headings(), QStringList(5)};
}

const QStringList& ReactionsGrid::Headings()
{
    static const QStringList headings = {QStringLiteral("Load Type"), QStringLiteral("Reaction Type"),
                                         QStringLiteral("Mark Name"), QStringLiteral("Reaction"),
                                         QStringLiteral("Location")};
    return headings;
}

const QList<int>& ReactionsGrid::ColumnWidths()
{
    static const QList<int> widths = {72, 85, 105, 105, 105};
    return widths;
}

void ReactionsGrid::AddReactionRow(const QString& LoadType, const QString& SourceType, const QString& Mark,
                                   const QString& Number, const QString& Location)
{
    if (!m_rows.last().first().isEmpty())
        m_rows.append(QStringList(5));
    m_rows.last() = {LoadType, SourceType, Mark, Number, Location};
}

void ReactionsGrid::LoadApplyString(const QString& ApplyString)
{
    m_rows = {Headings(), QStringList(5)};
    for (int n = 1;; ++n) {
        const QString entry = ExtractCommaWord(ApplyString, n);
        if (entry.isEmpty())
            break;
        AddReactionRow(ExtractWords(1, 1, entry), ExtractWords(2, 1, entry), ExtractWords(3, 1, entry),
                       ExtractWords(4, 1, entry), ExtractWords(5, 1, entry));
    }
}

void ReactionsGrid::DeleteRow(int Row)
{
    if (Row < 1 || Row >= rowCount())
        return;
    m_rows.removeAt(Row);
    if (m_rows.size() < 2)
        m_rows.append(QStringList(5));
}

QString ReactionsGrid::ApplyString() const
{
    QString text;
    for (int r = 1; r < rowCount(); ++r)
        if (!m_rows.at(r).first().isEmpty())
            text += m_rows.at(r).join(QLatin1Char(' ')) + QLatin1Char(',');
    return text;
}

} // namespace ApplyReactionRules
