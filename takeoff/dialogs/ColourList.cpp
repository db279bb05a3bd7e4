/*
 * Converts between a list position, its name and its packed colour value through one fixed table.
 * The row order is the index that callers see, so moving a row changes what an index means.
 */
#include "takeoff/dialogs/ColourList.h"

#include <array>

namespace ColourList {

namespace {

struct Entry {
    const char* name;
    int red, green, blue;
};

// Gray and silver appear twice under two names, as the drop-downs have
// always listed them.
constexpr std::array<Entry, ColourCount> kColours = {{
    {"Black", 0, 0, 0},
    {"Dark Gray", 128, 128, 128},
    {"Maroon", 128, 0, 0},
    {"Green", 0, 128, 0},
    {"Olive", 128, 128, 0},
    {"Navy", 0, 0, 128},
    {"Blue", 0, 0, 255},
    {"Purple", 128, 0, 128},
    {"Teal", 0, 128, 128},
    {"Gray", 128, 128, 128},
    {"Silver", 192, 192, 192},
    {"Light Gray", 192, 192, 192},
    {"Red", 255, 0, 0},
    {"Lime", 0, 255, 0},
    {"Yellow", 255, 255, 0},
    {"Fuchsia", 255, 0, 255},
    {"Aqua", 0, 255, 255},
    {"White", 255, 255, 255},
}};

// Red is in the lowest byte: Teal (0, 128, 128) gives 256 * 128 + 65536 * 128 = 8421376.
constexpr TColor colourOf(const Entry& e)
{
    return e.red + 256 * e.green + 65536 * e.blue;
}

} // namespace

QString ColourIndexName(int Index)
{
    if (Index < 0 || Index >= ColourCount)
        return {};
    return QString::fromLatin1(kColours[static_cast<std::size_t>(Index)].name);
}

TColor ColourIndexToColour(int Index)
{
    if (Index < 1 || Index >= ColourCount)
        return 0;
    return colourOf(kColours[static_cast<std::size_t>(Index)]);
}

int ColourToColourIndex(TColor Colour)
{
    // Starts at 1 because Black is the fallback result anyway. The lower of two equal rows wins,
    // so index 9 (Gray) comes back as 1.
    for (int i = 1; i < ColourCount; ++i)
        if (colourOf(kColours[static_cast<std::size_t>(i)]) == Colour)
            return i;
    return 0;
}

} // namespace ColourList
