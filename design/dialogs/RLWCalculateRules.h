#pragma once

#include <QString>
#include <QStringList>

class TDesignData;

// The roof load width calculator's inputs, as the design mark keeps them.
// Roof types: 0 truss roof, 1 non-coupled, 2 coupled, 3 combinations.
// Non-coupled kinds: 0 cathedral, 1 skillion. Combinations: 0 cathedral/
// conventional, 1 cathedral/truss, 2 verandah. Lengths in mm, pitch in
// degrees.
struct RLWSettings {
    int RLWSelRoofType = 0;
    double RLWSpan = 0;
    double RLWPitch = 0;
    double RLWLHEave = 0;
    double RLWRHEave = 0;
    int RLWNonCouple = 0;
    int RLWCombination = 0;
    int RLWNoUnderPurlin = 0;
    bool RLWRidgeStruted = false;
};

// Which parts of the calculator are shown for a roof type and combination.
struct RLWPanels {
    bool NonCouplePanel = false;
    bool CombinationPanel = false;
    bool CoupleRoofPanel = false;
    bool IsRidgeStructedSelect = false;
    // the couple panel sits under the combination panel, not the roof type
    bool CoupleBelowCombination = false;
    QString RHEaveCaption;
    // pixels the right-eave caption moves left of where it was laid out
    int RHEaveLabelShift = 0;
};

// The widths of walls A (left), B (right) and C (middle), whole mm.
struct RLWWalls {
    bool Calculated = false; // false: nothing to accept (no span)
    bool ThreeWalls = false;
    int A = 0;
    int B = 0;
    int C = 0;
};

namespace RLWCalculateRules {

enum RoofType { TrussRoof = 0, NonCoupledRoof = 1, CoupledRoof = 2, RoofCombination = 3 };
enum NonCoupleKind { Cathedral = 0, Skillion = 1 };
enum Combination { CathedralConventional = 0, CathedralTruss = 1, Verandah = 2 };

inline constexpr int PanelGap = 5;
inline constexpr double MinPitch = 0;
inline constexpr double MaxPitch = 35;
inline constexpr int MaxUnderPurlins = 2;
inline constexpr int MaxSpan = 16000;
inline constexpr int VerandahCaptionShift = 7;

const QStringList& RoofTypeItems();
const QStringList& NonCoupleItems();
const QStringList& CombinationItems();
inline const QString NotUsed = QStringLiteral("Not Used");

RLWSettings LoadRLWSettings(const TDesignData& DesignData);
void StoreRLWSettings(TDesignData& DesignData, const RLWSettings& Settings);

RLWPanels PanelRules(const RLWSettings& Settings);

// Whether the roof bears on three walls (a middle support C).
bool IsThreeWall(const RLWSettings& Settings);

// rnd(x): to the nearest whole millimetre, a half to the even neighbour.
int RoundWidth(double Width);

RLWWalls CalcTwoWallRLW(const RLWSettings& Settings, const RLWPanels& Panels);
RLWWalls CalcThreeWallRLW(const RLWSettings& Settings, const RLWPanels& Panels);

// What the sketch and the widths make of the inputs: nothing to accept
// with a zero span or when span and eaves add up to nothing.
RLWWalls Recalculate(const RLWSettings& Settings);

// A wall label ("4600 mm") and the number in front of its " mm".
QString WallText(int Width);
int WallNumber(const QString& Text);

// The description of a variables-list entry (words 3 to the end).
QString VariableDescription(const QString& Entry);
// "Not Used" followed by every variable's description.
QStringList VariableChoices(const QStringList& Variables);

// The check of the three drop-downs before "Accept ": the clash message,
// empty when there is none. A drop-down that is not enabled takes no part.
struct WallChoice {
    bool Enabled = false;
    QString Text;
};
QString CheckVariableClash(const WallChoice& A, const WallChoice& B, const WallChoice& C);

// One width per variable, in order: that of the first enabled wall (A, B,
// then C) whose drop-down names the variable's description, else "0".
QStringList AssignVariables(const QStringList& Variables, const WallChoice& A, const WallChoice& B,
                            const WallChoice& C, const RLWWalls& Walls);

} // namespace RLWCalculateRules
