#pragma once

#include "model/member/MessageHost.h"

#include <QList>
#include <QString>
#include <QStringList>

class TKelvracompData;
class TTimberProp;

// The rules of the "Define I Beam Holes" dialog apart from its widgets: the
// two grids as lists of data columns (the fixed column left out), adding
// and deleting with their messages, and OK.
namespace KelvracompInputDialogs::IBeamHoleRules {

inline constexpr int MaxOpenings = 20;

// One grid: its data columns, each of CellCount cells.
struct HoleGrid {
    int CellCount = 2;
    QList<QStringList> Columns;
    int Selected = -1;   // the selected data column, -1 none

    // the grid's column count, the fixed column included
    int ColumnCount() const { return int(Columns.size()) + 1; }
    bool LastComplete() const;
    bool OnlyColumnEmpty() const;
};

struct GridSize {
    int Width;
    int Height;
};
GridSize SetHoleGridWidth(int ColumnCount, int ColumnWidth);
GridSize SetRectGridWidth(int ColumnCount, int ColumnWidth);

// The grid of a stored text ("a,b," per opening); one empty column when it
// holds nothing. Groups counts the openings read.
HoleGrid ParseText(const QString& Text, int CellCount, int& Groups);
// The stored text of a grid: every cell of every column followed by ",";
// empty when the only column is empty.
QString BuildText(const HoleGrid& Grid);

// The dialog's state for one call.
struct HoleEntries {
    HoleGrid Holes{2, {}};
    HoleGrid Rects{3, {}};
};
HoleEntries FromMember(TKelvracompData& Member);
// The openings the grids hold (an only column left empty is none).
int OpeningCount(const HoleEntries& Entries);

// Add: appends an empty column, or says why not.
bool AddColumn(HoleEntries& Entries, bool Rectangles, const MessageHost& Host = {});
// Delete: asks (Yes/No) and on Yes removes the selected column (the only
// one is blanked).
bool DeleteColumn(HoleEntries& Entries, bool Rectangles, const MessageHost& Host = {});
// OK: the incomplete-column questions, the texts, the engine's check and
// the write-back. False keeps the dialog open (the grids may have lost an
// incomplete column answered Yes).
bool Accept(HoleEntries& Entries, TKelvracompData& Member, const TTimberProp& Prop,
            const MessageHost& Host = {});

} // namespace KelvracompInputDialogs::IBeamHoleRules
