#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

struct WallImportContext;

// File > Import > DXF > "Import Layers": a plan built storey by storey
// from a DXF drawing whose layers follow the naming convention, n = 1, 2
// ...: "LMEXT" + n external walls as single lines, "LMINT" + n internal
// walls as closed outlines of four lines, "LMCON" + n construction lines
// and "LMBEAM" + n floor beams (names in any letter case). Each storey
// goes onto its own first empty floor, moved so that its smallest corner
// lands on the job's smallest plan point.
namespace DXFLayerImport {

// The four segment texts "x1 y1 x2 y2" at First .. First + 3 put in order
// round a closed outline (each starting where the one before ends, the
// last ending where the first starts), reversing and swapping them as
// needed; written back only when they form one. Points compare exactly.
bool OrderWallOutline(QStringList& Segments, qsizetype First);
// Segment starts at Point, or ends there (then it is reversed in place).
bool MatchWallSegment(const QPoint& Point, QString& Segment);
void SwapTexts(QString& A, QString& B);

// The command: asks for the drawing and imports it.
void ImportLayers1Click(WallImportContext& Context);
// Imports one drawing; false when it cannot be read (after a message).
bool ImportDXFLayers(WallImportContext& Context, const QString& FileName);

// The description of the imported beams.
extern const QString ImportedBeamDescription;
QString unreadableDrawingMessage(const QString& FileName, const QString& Reason);

} // namespace DXFLayerImport
