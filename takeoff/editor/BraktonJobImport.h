#pragma once

#include <QHash>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

struct WallImportContext;

// File > Import > "Brakton Job": the walls, beams, posts and construction
// lines of a house from another firm's wall product. Its ".BQX" files go
// through the wall-file converter into the sectioned wall text (".JOB"),
// which can also be chosen directly. Each closed outline of external walls
// is a building; the user gives their walls types and picks the buildings
// in Define External Walls, each picked building goes onto its own empty
// floor, and the other elements inside its outline go with it.
namespace BraktonJobImport {

// The face lines of the objects, from "[WALL SIDES START]": per object
// number the side 0 line and the side 2 line as the file holds them.
class TWallSides {
public:
    explicit TWallSides(const QStringList& Lines);
    // False (both texts empty) when the object has no pair of side lines.
    bool FindWallSides(int Number, QString& Side0, QString& Side2) const;

private:
    QHash<int, QPair<QString, QString>> m_sides;
};

// Both ends inside the region (a polygon, any number of points, filled by
// the winding rule; its edges count as inside).
bool LineInsideRegion(const QPoint& StartP, const QPoint& EndP, const QList<QPoint>& Region);

// The command: asks for the file and imports it.
void BraktonJob1Click(WallImportContext& Context);
// Imports a ".JOB" file in place, or a ".BQX" file through the converter.
void ImportBraktonFile(WallImportContext& Context, const QString& FileName);

extern const QString ConversionFailedMessage;
extern const QString InvalidFileMessage;
extern const QString BeamsQuestion;
extern const QString LoadBearingQuestion;
// Names the elements left out for want of their side lines.
QString missingSidesMessage(const QStringList& Numbers);

} // namespace BraktonJobImport
