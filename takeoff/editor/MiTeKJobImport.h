#pragma once

#include <QPoint>
#include <QString>
#include <QList>

struct WallImportContext;

// File > Import > "MiTeK Job": the walls of a MiTek wall file (".ATM")
// onto the first empty floor of the job. The external walls take the wall
// types the user gives them in Define External Walls and are moved onto
// the outside of the building and joined at their corners; internal walls
// take the type of their thickness. The building's smallest corner lands
// on the job's smallest plan coordinates.
namespace MiTeKJobImport {

// One "WALL" + n record, lengths in whole millimetres.
struct TMiTeKWall {
    QPoint A; // start of the reference face
    QPoint B; // end of the reference face
    QPoint C; // start of the opposite face
    QPoint D; // end of the opposite face
    int FrameThickness = 0;
    int WallKind = 0; // 0 external, 1 internal
};

// The records "WALL1", "WALL2" ... of the file's lines: the lines before
// "WALL1" are skipped and the first line that does not carry the next
// number ends them. Metres become millimetres through RoundReal.
QList<TMiTeKWall> ReadWallRecords(const QStringList& Lines);

// Metres as the file writes them to whole millimetres (0 when unreadable).
int MetresToMillimetres(const QString& Text);

// The command: asks for the file and imports it.
void MiTeKJob1Click(WallImportContext& Context);
// Imports one file; false when it holds no external wall (or cannot be
// read), after the invalid-file message. A cancelled Define External Walls
// dialog imports nothing and gives true.
bool ImportMiTeKFile(WallImportContext& Context, const QString& FileName);

extern const QString InvalidFileMessage;

} // namespace MiTeKJobImport
