#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class TConnectionDesignData;
class TNailAndScrewDataClass;

// The rules of the catalogue maintenance dialogs, without a window: the
// bracket editor's checks and what it stores, the nail and screw editor's
// box rows, and the details of a catalogue record.
namespace NewConnectionRules {

// A row of the "Bracket Capacities" grid as typed: option r + 1.
struct TCapacityRow {
    QString Type;
    QString Number;
    QString Up;     // kN, case 1
    QString Down;   // kN, case 1

    friend bool operator==(const TCapacityRow&, const TCapacityRow&) = default;
};

// What the bracket editor shows and takes.
struct TBracketValues {
    QString Name;
    int BracketsPerBox = 0;
    int DepthMin = 1;
    int DepthMax = 1;
    int WidthMin = 0;
    int WidthMax = 0;
    double Factor1 = 0;
    double Factor2 = 0;
    double Factor3 = 0;
    QString ProductNumber;
    int MountingType = 0;   // 0 face mounted, 1 top mounted, 2 other
    std::array<TCapacityRow, 4> Rows;
    QStringList NotesLines;
};

// The record as the editor shows it: the rows of the options with a nail
// text, capacities of case 1 with 2 decimals; a depth maximum below the
// minimum is raised to it.
TBracketValues FromRecord(TConnectionDesignData& Bracket);

enum class Field { None, Name, Grid, BracketsPerBox, Factor1, Factor2, Factor3 };
struct TCheck {
    QString Message;   // empty: every check passed
    Field Focus = Field::None;
    int Row = -1;
};
// The checks of OK, in order; the first failing one.
TCheck Check(const TBracketValues& Values);

// A row with a number of fixings above 0 and a type becomes an option.
bool RowIsOption(const TCapacityRow& Row);
// The notes: the lines joined, a blank after a line whose text so far
// ends in ".".
QString NotesText(const QStringList& Lines);
// Stores the values for picture FName: the option rows in row order as
// options 1, 2, ..., the options after them cleared.
void Store(const TBracketValues& Values, const QString& FName, TConnectionDesignData& Bracket);

// A row of the box grid of the nail and screw editor.
struct TBoxRow {
    QString Number;
    QString Box;
    QString Code;

    friend bool operator==(const TBoxRow&, const TBoxRow&) = default;
};
enum class BoxOutcome { Stored, Failed, KindDeleted };
// Validates the rows of kind KindText and stores them into that kind:
// asks about a number without a box text (Yes fails, No sets the number
// to "0") and about a kind left with no box (Yes fails, No deletes the
// kind); otherwise the rows are ordered by number, 0 last, and the kind
// takes the rows with a number above 0.
BoxOutcome StoreBoxRows(TNailAndScrewDataClass& Nails, const QString& KindText, QList<TBoxRow>& Rows);
// The rows of the current kind, at least one.
QList<TBoxRow> BoxRowsOf(const TNailAndScrewDataClass& Nails);
QString DeleteKindQuestion(const QString& Kind);

// The "Selected Information" of the list of all connections.
struct TRecordDetails {
    QString Name;
    std::array<QString, 8> OptionLines;   // two per option
    QString BracketsPerBox;
    QString DepthMin;
    QString DepthMax;
    QString Width;
    QString Picture;
    bool PictureMissing = false;
};
inline const QString NothingSelected = QStringLiteral("No connection currently selected.");
inline const QString NothingToDelete = QStringLiteral("You have not selected any items to delete.");
TRecordDetails RecordDetails(const QString& SystemPath, const TConnectionDesignData& Bracket);
// The position a line of LoadAll stands for: the number after the last ",".
int PositionOfLine(const QString& Line);

} // namespace NewConnectionRules
