/*
 * Copies line colours, thicknesses and default codes between the takeoff settings and the arrays a
 * dialog edits. Three tables pair each setting's getter with its setter, and Load and Store walk
 * the same tables, so a value returns to the setting it came from. A row's position is its
 * enumerator's value, which ties the table order to the enumerations in the header.
 */
#include "takeoff/dialogs/LineSetupRules.h"

#include "model/settings/TakeoffSystemDataClass.h"
#include "takeoff/dialogs/ColourList.h"

#include <algorithm>

namespace {

using Settings = TTakeoffSystemdata;

// One getter and setter pair for a setting passed by value; T has to match both signatures exactly
// for the member pointers to convert.
template <typename T>
struct Accessor {
    T (Settings::*get)() const;
    void (Settings::*put)(T);
};

// each drop-down, thickness and code edit with the setting it shows, in
// the order of the rules' enumerations
const std::array<Accessor<TColor>, LineSetupRules::ColourCount> kColours = {{
    {&Settings::GetExtWallColor, &Settings::PutExtWallColor},
    {&Settings::GetIntWallColor, &Settings::PutIntWallColor},
    {&Settings::GetJoistColor, &Settings::PutJoistColor},
    {&Settings::GetSolidEndJoistColor, &Settings::PutSolidEndJoistColor},
    {&Settings::GetBeamColor, &Settings::PutBeamColor},
    {&Settings::GetBeamOthersColor, &Settings::PutBeamOthersColor},
    {&Settings::GetLintelColor, &Settings::PutLintelColor},
    {&Settings::GetPostColor, &Settings::PutPostColor},
    {&Settings::GetDWServiceColor, &Settings::PutDWServiceColor},
    {&Settings::GetPWServiceColor, &Settings::PutPWServiceColor},
    {&Settings::GetConstructColor, &Settings::PutConstructColor},
    {&Settings::GetSheetingColor, &Settings::PutSheetingColor},
    {&Settings::GetScreenColor, &Settings::PutScreenColor},
}};

// Solid end joists and the screen have a colour but no thickness, so the two numberings drift
// apart: FBColor is 4 while FBLineThickEdit is 3. A row left out would still compile, leaving null
// member pointers at the end of the array.
const std::array<Accessor<qint32>, LineSetupRules::ThicknessCount> kThicknesses = {{
    {&Settings::GetExtWallThick, &Settings::PutExtWallThick},
    {&Settings::GetIntWallThick, &Settings::PutIntWallThick},
    {&Settings::GetJoistThick, &Settings::PutJoistThick},
    {&Settings::GetBeamThick, &Settings::PutBeamThick},
    {&Settings::GetBeamOthersThick, &Settings::PutBeamOthersThick},
    {&Settings::GetLintelThick, &Settings::PutLintelThick},
    {&Settings::GetPostThick, &Settings::PutPostThick},
    {&Settings::GetDWServiceThick, &Settings::PutDWServiceThick},
    {&Settings::GetPWServiceThick, &Settings::PutPWServiceThick},
    {&Settings::GetConstructThick, &Settings::PutConstructThick},
    {&Settings::GetSheetingThick, &Settings::PutSheetingThick},
}};

// Separate from Accessor because the getter returns a QString by value while the setter takes a
// const reference, which a single T cannot express.
struct CodeAccessor {
    QString (Settings::*get)() const;
    void (Settings::*put)(const QString&);
};

const std::array<CodeAccessor, LineSetupRules::CodeCount> kCodes = {{
    {&Settings::GetDefaultJoistCode, &Settings::PutDefaultJoistCode},
    {&Settings::GetDefaultRafterCode_, &Settings::PutDefaultRafterCode},
    {&Settings::GetDefaultBeamCode, &Settings::PutDefaultBeamCode},
    {&Settings::GetDefaultRoofBeamCode_, &Settings::PutDefaultRoofBeamCode},
    {&Settings::GetDefaultBeamByOthersCode, &Settings::PutDefaultBeamByOthersCode},
    {&Settings::GetDefaultLintelCode, &Settings::PutDefaultLintelCode},
    {&Settings::GetDefaultPostCode, &Settings::PutDefaultPostCode},
    {&Settings::GetDefaultSheetingCode, &Settings::PutDefaultSheetingCode},
}};

} // namespace

void LineSetupRules::Load(const TTakeoffSystemdata& S)
{
    for (std::size_t i = 0; i < kColours.size(); ++i)
        ColourIndex[i] = ColourList::ColourToColourIndex((S.*kColours[i].get)());
    // Only the dialog's copy is limited here: a stored 0 opens as 1 and a stored 9 as 6, while the
    // setting itself keeps its value until Store runs.
    for (std::size_t i = 0; i < kThicknesses.size(); ++i)
        LineThickness[i] = std::clamp<int>((S.*kThicknesses[i].get)(), MinThickness, MaxThickness);
    for (std::size_t i = 0; i < kCodes.size(); ++i)
        Codes[i] = (S.*kCodes[i].get)();
}

void LineSetupRules::Store(TTakeoffSystemdata& S) const
{
    for (std::size_t i = 0; i < kColours.size(); ++i)
        (S.*kColours[i].put)(ColourList::ColourIndexToColour(ColourIndex[i]));
    // Limited again because the array is public and may have been edited since Load; an untouched,
    // zero-initialised entry would be written as 1.
    for (std::size_t i = 0; i < kThicknesses.size(); ++i)
        (S.*kThicknesses[i].put)(std::clamp(LineThickness[i], MinThickness, MaxThickness));
    // Load does not shorten codes, so a longer one opens whole and is cut to its first four
    // characters here; shorter ones pass unchanged.
    for (std::size_t i = 0; i < kCodes.size(); ++i)
        (S.*kCodes[i].put)(Codes[i].left(MaxCodeLength));
}
