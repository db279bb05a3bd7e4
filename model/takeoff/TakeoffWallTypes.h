#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// The wall types of the program and of the user ("WallType.dta" in the
// program folder, "UserWallType.dta" in the working data-base folder) in
// their display order ("WallOrder.dta"), and the placing of the picker.
namespace TakeoffWallTypes {

inline const QString WallTypeFile = QStringLiteral("WallType.dta");
inline const QString UserWallTypeFile = QStringLiteral("UserWallType.dta");
inline const QString WallOrderFile = QStringLiteral("WallOrder.dta");

// The names of the external (or internal) wall types: the program's, then
// the user's, then moved into the order of the order file. List is cleared
// first.
void GetAllWalls(const QString& SystemPath, const QString& DataBaseSystemPath,
                 const QString& OrigionalDataBaseSystemPath, bool External, QStringList& List);

// A wall is a cavity wall unless the file that defines it marks it single
// skin; a name found in neither file counts as one.
bool IsWallACavityWall(const QString& SystemPath, const QString& DataBaseSystemPath,
                       const QString& OrigionalDataBaseSystemPath, const QString& WallName);

// Where the picker opens: DesignHeight (178) or 15 per entry plus 5 when
// smaller; the widest entry plus 30 wide; at the pointer, moved to its left
// (above it) when it would pass the screen's right (bottom) edge.
QRect PickerGeometry(QPoint Pointer, int Entries, int WidestEntry, QSize Screen);

} // namespace TakeoffWallTypes
