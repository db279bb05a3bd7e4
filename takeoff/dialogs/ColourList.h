#pragma once

#include "core/files/KXFont.h"

#include <QString>

// The eighteen colours the colour drop-downs of the plan's line settings
// offer, in list order: "Black", "Dark Gray" ... "White". A colour is the
// stored value red + 256 green + 65536 blue.
namespace ColourList {

constexpr int ColourCount = 18;

// The name of entry Index; empty outside the list.
QString ColourIndexName(int Index);

// The colour of entry Index; black (0) for an index outside 1 to 17,
// including no selection (-1).
TColor ColourIndexToColour(int Index);

// The first entry, in the order 1, 2 ... 17, with colour Colour: gray
// shows as "Dark Gray" and silver as "Silver". 0 ("Black") for a colour
// not in the list.
int ColourToColourIndex(TColor Colour);

} // namespace ColourList
