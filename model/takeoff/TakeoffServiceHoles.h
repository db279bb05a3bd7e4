#pragma once

#include "core/load/Kelvraatyp.h"
#include "model/jobs/LumoraProgramConstants.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>


class TTakeoffData;

// Holes where the services of a floor cross its members. A hole text is a
// run of values, each followed by a comma: square and oval holes give
// depth, width (along the member) and position per hole, round holes the
// diameter and position; positions in mm from the member's start point.
namespace TakeoffUtilities {

// A hole in a manufactured member is at most this wide (mm).
constexpr int MaximumManufacturedHole = 450;
// A penetration through solid timber is at most this wide on any edge (mm).
constexpr int MaximumSolidTimberHole = 50;

// The hole texts of a member from Start to End (or of the line text "X1 Y1
// X2 Y2" when LineText is not empty) crossing the services of the list on
// the floor. Only a manufactured member gets holes. TooLarge is set (never
// cleared) when a hole of 451 mm or more was left out.
void SetHoleStr_(const QString& LineText, const QPoint& Start, const QPoint& End, TTakeoffData& PTOD,
                 bool Manufactured, const QStringList& ServiceMarks, int CurrFloor, QString& SquareHoles,
                 QString& RoundHoles, QString& OvalHoles, bool& TooLarge);

// Renews the hole texts of every floor beam of the floor; a beam whose
// texts change is marked not OK, so is its schedule record, and its mark
// and a comma are added to Marks.
void UpdateFloorBeamHoleStrings(MaterialCodeTypeSet mct, const QString& SystemPath, int CurrFloor, QString& Marks,
                                TTakeoffData& PTOD);

// Warns (and answers true) when a solid-timber floor beam or joist area of
// a floor with services carries a hole over 50 mm; the caller then holds
// its print or schedule back.
bool CheckServicesThroughSolidTimber(MaterialCodeTypeSet mct, TTakeoffData& PTOD, const QString& SystemPath);

// A hole of the text over 50 mm (depth or width; the diameter of a round one).
bool CheckSquareHole(const QString& HoleText);
bool CheckRoundHole(const QString& HoleText);
bool CheckOvalHole(const QString& HoleText);

} // namespace TakeoffUtilities
