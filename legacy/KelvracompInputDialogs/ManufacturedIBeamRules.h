#pragma once

#include "model/materials/MaterialRecords.h"
#include "model/member/MessageHost.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace KelvracompInputDialogs {

// The rules of the "Manufactured Timber Properties" editor apart from its
// widgets: the two tables of sixteen columns (working stress and limit
// state, one row per code) and the design values of the product, as the
// texts the controls show.
namespace ManufacturedIBeamRules {

constexpr int Columns = 16;
// columns holding the same value in both tables: the code, the four
// dimensions, self weight, EI, GJ, GAw and E of the flange
bool IsSharedColumn(int Column);

using Table = QList<QStringList>;   // rows of Columns texts

struct IBeamEdits {
    Table ChartGridWS, ChartGridLS;
    QString EndBearMinEdit, EndBearMaxEdit, InterBearMinEdit, InterBearMaxEdit;
    bool UseK1Edit = false;
    // row 0 "5 seconds" (K1[6]) to row 5 "50+ years" (K1[1])
    std::array<QString, 6> K1GridEditWS, K1GridEditLS;
    std::array<QString, 4> FactorGrid;   // cells 1 and 3: K12 single and continuous spans
    // CHIEditShear1, CHIEditBending1, ... CHIEditBending3
    std::array<QString, 6> Chi;
    QString FTWebWS, FtWebLS;
    QStringList NotesEdit;
};

// What the editor shows for a species.
IBeamEdits Load(const QString& Path, const QString& Species);
// One row of a table from a record (SetCurrentRow for the table columns).
QStringList RowOf(const TManufacturedDetails& Rec, const QString& Code, bool UseLS);

// Copies the edited table's cell into the other when the column is shared
// and they differ.
void CheckChartValuesTheSame(const Table& Edited, Table& Other, int Column, int Row);

// "Add Row": false, after the message, when the last row has no code.
bool AddRow(IBeamEdits& E, const MessageHost& Host = {});
// "Erase Row" for the last selected row (-1 none): the row goes from both
// tables on Yes; at least one row stays.
void EraseRow(IBeamEdits& E, int Row, const MessageHost& Host = {});

// The record of a row as OK collects it. Base carries the fields that
// have no control (K and the two reaction maxima) and, for the rows after
// the first, the design values of row 0.
TManufacturedDetails CollectRow(const IBeamEdits& E, int Row, bool UseLS, TManufacturedDetails Base);
bool CheckCurrentSize(const TManufacturedDetails& Collected, const TManufacturedDetails& Stored, bool UseLS,
                      int Row);
bool CheckDataChanged(const QString& Path, const QString& Species, const IBeamEdits& E);
QString JoinNotes(const QStringList& Lines);

enum class OkResult { Refused, Unchanged, Declined, Written };
// OK: the K1 checks, the change test, the question and the rewrite. The
// dialog closes unless Refused.
OkResult Ok(const QString& Path, const QString& Species, const IBeamEdits& E, const MessageHost& Host = {});

} // namespace ManufacturedIBeamRules

} // namespace KelvracompInputDialogs
