#include "core/load/LoadVariables.h"

// Name and units 9 characters each, decimals, a pad byte, description 101.
static_assert(sizeof(TLoadVariableDef) == 240);

// Names, units, decimals shown and descriptions of the load variables.
// The descriptions are the program's own texts, spelling included.
// Constant-initialised, so other units may read it during their own start-up.
constinit const BoundedArray<TLoadVariableDef, spn, sl3> LoadVariableTable = {{{
    {u"SPN", u"mm", 0, u"The full design span of the Current Member element"},
    {u"OHL", u"mm", 0, u"The left overhang of the Current Member element"},
    {u"OHR", u"mm", 0, u"The left overhang of the Current Member element"},
    {u"SPC", u"mm", 0, u"The spacing of the similar parallel members"},
    {u"LW0", u"mm", 0, u"The Width or Length used to determine loaded area"},
    {u"LW1", u"mm", 0, u"The Width or Length used to determine loaded area"},
    {u"LW2", u"mm", 0, u"The Width or Length used to determine loaded area"},
    {u"LW3", u"mm", 0, u"The Width or Length used to determine loaded area"},
    {u"LS0", u"mm", 0, u"The Spacing of overlying members used to determine load area"},
    {u"LS1", u"mm", 0, u"The Spacing of overlying members used to determine load area"},
    {u"LS2", u"mm", 0, u"The Spacing of overlying members used to determine load area"},
    {u"LS3", u"mm", 0, u"The Spacing of overlying members used to determine load area"},
    {u"AREA", u"sq.m", 2, u"The Area of Applied Loading"},
    {u"LAREA", u"sq.m", 2, u"The Area of Applied Loading"},
    {u"WPS", u"kPa", 2, u"Wind Pressure applied normal to the member - Servacibility"},
    {u"WPU", u"kPa", 2, u"Wind Pressure applied normal to the member - Strength"},
    {u"SW", u"kN/m", 3, u"The Self weight of the member"},
    {u"FPL", u"kN", 2, u"The floor live point load"},
    {u"PL1", u"kN", 2, u"The floor live point load"},
    {u"PL2", u"kN", 2, u"Point load"},
    {u"BPL", u"kN", 2, u"Point load"},
    {u"RLL", u"kPa", 2, u"The roof live load base on Plan Area"},
    {u"RLS", u"kPa", 2, u"The roof live load base on span x spacing"},
    {u"FLL", u"kPa", 2, u"The Floor live load"},
    {u"FL2", u"kPa", 2, u"Alt. Floor live load"},
    {u"BLL", u"kPa", 2, u"The Balcony Live Load"},
    {u"RDL", u"kPa", 2, u"The Roof Dead Load adjusted for slope of roof"},
    {u"R2DL", u"kPa", 2, u"Alternative Roof Dead Load adjusted for slope of roof"},
    {u"BDL", u"kPa", 2, u"The Balcony Dead Load"},
    {u"CDL", u"kPa", 2, u"The Ceiling Dead Load"},
    {u"UFDL", u"kPa", 2, u"The Upper floor Dead Load - All inclusive"},
    {u"LFDL", u"kPa", 2, u"The lower floor Dead load - All inclusive"},
    {u"WDL", u"kPa", 2, u"The Weight of the wall structure"},
    {u"PCH", u"Deg", 2, u"The Pitch or Slope of the member in Degrees"},
    {u"DEP", u"mm", 0, u"The depth of the current member"},
    {u"G42", u"", 2, u"Load distribution factor for point loads"},
    {u"WID", u"mm", 0, u"The width or thickness the current member"},
    {u"YMOD", u"MPa", 0, u"The MOE the current member"},
    {u"LAMS", u"", 0, u"The number of laminations of the current member"},
    {u"PLL", u"kPa", 2, u"The partial live load for floors"},
    {u"G43", u"", 2, u"The Load distibution factor for parital load areas"},
    {u"G41", u"", 2, u"Load distribution factor for point load deflection checks"},
    {u"G45", u"", 2, u"The Load distibution factor for rafter overhangs"},
    {u"PII", u"", 4, u"The Factor PI = 3.141592654"},
    {u"EL", u"mm", 0, u"The effective length of loading member"},
    {u"LRTOP", u"mm", 0, u"The lateral restraint spacing to the top/outer edge"},
    {u"LRBOT", u"mm", 0, u"The Lateral restraint spacint to the bottom/inner edge"},
    {u"CPT1", u"", 2, u"Pressure co-efficient 1 for wind"},
    {u"CPT2", u"", 2, u"Pressure co-efficient 2 for wind"},
    {u"CPT3", u"", 2, u"Pressure co-efficient 3 for wind"},
    {u"CPT4", u"", 2, u"Pressure co-efficient 4 for wind"},
    {u"WIND", u"", 2, u"Dummy Variable used in Kelvra Comp"},
    {u"SPAN1", u"mm", 0, u"The first span of the member."},
    {u"SPAN2", u"mm", 0, u"The second span of the member."},
    {u"SPAN3", u"mm", 0, u"The third span of the member."},
    {u"SPAN4", u"mm", 0, u"The fourth span of the member."},
    {u"SPAN5", u"mm", 0, u"The fifth span of the member."},
    {u"SPAN6", u"mm", 0, u"The sixth span of the member."},
    {u"SPAN7", u"mm", 0, u"The seventh span of the member."},
    {u"SPAN8", u"mm", 0, u"The eighth span of the member."},
    {u"SPAN9", u"mm", 0, u"The ninth span of the member."},
    {u"&Zspare1", u"", 0, u" "},
    {u"LW4", u"mm", 0, u"The Width or Length used to determine loaded area"},
    {u"LW5", u"mm", 0, u"The Width or Length used to determine loaded area"},
    {u"LW6", u"mm", 0, u"The Width or Length used to determine loaded area"},
    {u"LW7", u"mm", 0, u"The Width or Length used to determine loaded area"},
    {u"LW8", u"mm", 0, u"The Width or Length used to determine loaded area"},
    {u"LS4", u"mm", 0, u"The Spacing of overlying members used to determine load area"},
    {u"LS5", u"mm", 0, u"The Spacing of overlying members used to determine load area"},
    {u"LS6", u"mm", 0, u"The Spacing of overlying members used to determine load area"},
    {u"LS7", u"mm", 0, u"The Spacing of overlying members used to determine load area"},
    {u"LS8", u"mm", 0, u"The Spacing of overlying members used to determine load area"},
    {u"SL1", u"kPa", 2, u"Snow Load"},
    {u"SL2", u"kPa", 2, u"Snow Load"},
    {u"SL3", u"kPa", 2, u"Snow Load"},
}}};

namespace LoadVariables {

std::optional<Variables> findVariable(QStringView name, Qt::CaseSensitivity cs)
{
    for (int v = spn; v <= sl3; ++v) {
        if (LoadVariableTable[v].Name.view().compare(name, cs) == 0)
            return static_cast<Variables>(v);
    }
    return std::nullopt;
}

std::optional<Variables> findVariableAtStart(QStringView word, Qt::CaseSensitivity cs)
{
    if (word.isEmpty())
        return std::nullopt;
    // a name can only start a word that starts with its first letter
    const char16_t first = word[0].unicode();
    const bool ascii = first < 0x80;
    const char16_t upper = first >= u'a' && first <= u'z' ? static_cast<char16_t>(first - u'a' + u'A') : first;
    for (int v = spn; v <= sl3; ++v) {
        const char16_t* name = LoadVariableTable[v].Name.data();
        if (ascii && name[0] < 0x80) {
            const char16_t n = name[0] >= u'a' && name[0] <= u'z' ? static_cast<char16_t>(name[0] - u'a' + u'A')
                                                                   : name[0];
            if (cs == Qt::CaseSensitive ? name[0] != first : n != upper)
                continue;
        }
        if (word.startsWith(LoadVariableTable[v].Name.view(), cs))
            return static_cast<Variables>(v);
    }
    return std::nullopt;
}

QString variableName(Variables v)
{
    return LoadVariableTable.contains(v) ? LoadVariableTable[v].Name.toQString() : QString();
}

} // namespace LoadVariables
