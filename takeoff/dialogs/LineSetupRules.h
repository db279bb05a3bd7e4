#pragma once

#include "core/files/KXFont.h"

#include <QString>

#include <array>

class TTakeoffSystemdata;

// The rules of the line setup dialog: how each kind of plan element is
// drawn (colour and line thickness), the plan's screen colour and the
// default codes of new members, all kept by the takeoff settings.
class LineSetupRules {
public:
    // The thirteen colour drop-downs, in the dialog's order.
    enum Colour {
        ExtWallColor,
        InWallColor,
        FJColor,
        SolidEndJoistColorSelect,
        FBColor,
        FBOthersColor,
        LColor,
        PColor,
        DWColor,
        PWColor,
        ConstructColor,
        FSColorSelect,
        ScreenColor,
        ColourCount
    };
    // The eleven thickness edits.
    enum Thickness {
        ExtLineThickEdit,
        intLineThickEdit,
        FJLineThickEdit,
        FBLineThickEdit,
        FBOthersLineThickEdit,
        LintelLineThickEdit,
        PostLineThickEdit,
        DWLineThickEdit,
        PWLineThickEdit,
        ConstructThickEdit,
        FloorSheetLineThickEdit,
        ThicknessCount
    };
    // The eight code edits.
    enum Code {
        FJCodeEdit,
        RRCodeEdit,
        FBCodeEdit,
        RBCodeEdit,
        FBOtherCodeEdit,
        LintelCodeEdit,
        PostCodeEdit,
        FloorSheetCodeEdit,
        CodeCount
    };

    static constexpr int MinThickness = 1;
    static constexpr int MaxThickness = 6;
    static constexpr int MaxCodeLength = 4;

    // The values the dialog opens with: each drop-down at the entry of its
    // stored colour, each thickness as stored (within 1 to 6) and each code
    // as the settings give it.
    void Load(const TTakeoffSystemdata& Settings);
    // Stores every value into the settings (on OK).
    void Store(TTakeoffSystemdata& Settings) const;

    // The colour list entry of each drop-down.
    std::array<int, ColourCount> ColourIndex{};
    std::array<int, ThicknessCount> LineThickness{};
    std::array<QString, CodeCount> Codes;
};
