#pragma once

#include "core/load/Kelvraatyp.h"

#include <QList>
#include <QString>
#include <QStringList>

// "Aply Reaction from Another Mark": the loads a mark takes from other
// marks of the job. Its apply string holds comma-terminated entries of
// five blank-separated words: load type ("P" point load on a beam, "A"
// axial load on a column), source type ("R" reaction, "A" axial load),
// source mark, reaction number (support counted from the source's left
// end; "1" for axial loads) and location in mm along the member (from the
// top of a column).
namespace ApplyReactionRules {

// True when any word of any comma-separated field is a number other than 0.
bool HasNonZeroValue(const QString& Text);

// What the dialog needs of a mark of the job.
struct MarkInfo {
    QString Mark;
    QString MarkToApplyString;
    QString AdditionalReactStr;
    QString AdditionalAxialStr;
    QString SpanString;
    bool IsColumn = false;
};

// Where marks come from: the job's design file with each mark's model. A
// mark missing from the file reads as an empty mark.
class MarkSource {
public:
    virtual ~MarkSource() = default;
    virtual MarkInfo Load(const QString& Mark) = 0;
};

class DesignFileMarks final : public MarkSource {
public:
    DesignFileMarks(MaterialCodeTypeSet Mct, const QString& FPath, const QString& FName, const QString& SystemPath);
    MarkInfo Load(const QString& Mark) override;

private:
    MaterialCodeTypeSet m_mct;
    QString m_fpath, m_fname, m_systemPath;
};

enum Page { PLFromReaction = 0, PLFromAxial = 1, ALFromReaction = 2, ALFromAxial = 3 };
QString PageCaption(Page P);
// The two pages shown: the axial-load pages for a column, else the
// point-load pages.
QList<Page> PagesShown(bool CurrentIsColumn);
bool IsReactionPage(Page P);
QString LoadTypeOf(Page P);          // "P" or "A"
QString SourceTypeOf(Page P);        // "R" or "A"
QString CandidateLabel(Page P);

struct CandidateLists {
    QStringList Reactions;   // marks with a reaction to give
    QStringList Axials;      // marks with an axial load to give
};

// The mark-list entries (mark name first, before any comma) other than
// the current mark that can be a source, each entry unchanged.
CandidateLists SetMarkLists(const QStringList& MarkList, const QString& CurrentMark, MarkSource& Marks);

// The radio items of a source's supports, from its span string (blank-
// separated spans, overhangs negative).
QStringList SupportItems(const QString& SpanString);

// The path by which Source already takes loads from CurrentMark: Source,
// then the marks along the way, CurrentMark last; empty when there is none.
QStringList CircularPattern(const QString& Source, const QString& CurrentMark, MarkSource& Marks);

// A selection on a page: refused (Message set, the selection to be
// cleared), or accepted with the support items of a reaction page.
struct SourceChoice {
    bool Accepted = false;
    QString Source;
    QString Message;
    QStringList Items;
};
SourceChoice SelectSource(const QString& Selection, const QString& CurrentMark, bool ReactionPage, MarkSource& Marks);

inline const QString SelectReactionMark = QStringLiteral("Select a mark to apply a reaction from.");
inline const QString SelectReactionNumber = QStringLiteral("You have not selected a reaction number to apply.");
inline const QString SelectAxialMark = QStringLiteral("Select a mark to apply axial reaction from.");

// The reactions grid: row 0 the heading, at least two rows, data rows of
// five cells.
class ReactionsGrid {
public:
    ReactionsGrid();
    static const QStringList& Headings();
    static const QList<int>& ColumnWidths();

    const QList<QStringList>& rows() const { return m_rows; }
    int rowCount() const { return int(m_rows.size()); }

    // A row after the last filled one (a new row only when the last row is
    // filled).
    void AddReactionRow(const QString& LoadType, const QString& SourceType, const QString& Mark,
                        const QString& Number, const QString& Location);
    // The rows of an apply string, one per entry.
    void LoadApplyString(const QString& ApplyString);
    // Removes data row Row (1..last); the heading and a blank row stay.
    void DeleteRow(int Row);
    // Every data row with a first cell, words joined by blanks, each
    // followed by a comma.
    QString ApplyString() const;

private:
    QList<QStringList> m_rows;
};

} // namespace ApplyReactionRules
