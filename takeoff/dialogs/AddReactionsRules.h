#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TTakeoffData;
struct TElemenData;

// The rules of the add reactions dialog: the rows of its grid, the levels a
// reaction can be picked from, the sketch's support places and what OK
// writes back into the element's list of reactions from outside its level.
namespace AddReactionsRules {

// One data row of the grid and the member file it came from.
struct Row {
    QString Reaction; // "L2, React. 1, C5" or "KX, React. 4, C2"
    QString Location; // whole millimetres as text
    QString File;     // the member file of a reaction of a member file
};

// One pick of the reactions dialog: reaction number and mark.
struct Pick {
    int ReactionNumber = 0;
    QString Mark;
};

// The grid text of a stored entry; level 0 is a mark of a member file.
QString ReactionText(int Level, int ReactionNumber, const QString& Mark);
// The grid text of a pick added from a member file in this opening.
QString PickedReactionText(const Pick& P);
// Reads a grid text back; false when it is not of either form.
bool ParseReaction(const QString& Text, int& Level, int& ReactionNumber, QString& Mark);

// The element's stored entries as rows (none when it has none).
QList<Row> RowsOf(const TElemenData& Element);
// The picks from a member file: into the first row when it is empty, else
// appended, each at location 0.
void AddPicks(QList<Row>& Rows, const QList<Pick>& Picks, const QString& File);

// The labels of the floors a reaction can be picked from: every floor but
// the member's own and the sub-floor plans. `Floors` gives the numbers.
QStringList LevelChoices(const TTakeoffData& Job, int Floor, QList<int>* Floors = nullptr);
// The first floor whose label is that text; 0 when none.
int FloorOfLabel(const TTakeoffData& Job, const QString& Label);

// The places (pixels) of the supports along the sketch, for a sketch from
// Start of Scale pixels per mm. A span text adding up to 0 has none.
QList<int> SupportPositions(const QString& SpanText, double Scale, int Start);
// The total of the span text's words, each taken positive.
int TotalLength(const QString& SpanText);

// The question OK asks for the reactions without a location; empty when
// every reaction has one.
QString MissingLocationQuestion(const QList<Row>& Rows);
// Drops the reactions without a location (the empty rows stay).
void DropRowsWithoutLocation(QList<Row>& Rows);
// The message for a location of 1 to 10 mm; empty when every one is good.
QString LocationMessage(const QList<Row>& Rows);
// Writes the complete rows into the element's list, which they replace.
void WriteRows(const QList<Row>& Rows, TElemenData& Element);

inline const QString LocationRangeMessage = QStringLiteral(
    "Unfortunately the program can not accept a location in the range of 1 to 10mm. Please set these locatin to "
    "either 0 or 11mm.");

} // namespace AddReactionsRules
