#pragma once

#include "core/files/KXFont.h"
#include "core/load/Kelvraatyp.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <unordered_map>
#include <vector>

class TTakeoffData;
struct TElemenData;

// Plane geometry shared by the takeoff data classes, the plan editor and
// the takeoff outputs. Points are plan millimetres ("actual") or screen
// units; a polyline or polygon is a list of "X Y" texts, one point each.
// Nothing here keeps state, reads a file or shows a message.
namespace TakeoffUtilities {

// point = (Str_to_Int(X), Str_to_Int(Y))
void ConvertStringToPoint(const QString& X, const QString& Y, QPoint& point);
// The point of entry `index`; (0, 0) for an index outside the list.
void GetPointfromList(const QStringList& list, int index, QPoint& point);
// The text of a point as the lists hold it: "X Y".
QString PointToString(const QPoint& point);

// Meeting point of line P1-P2 with line P3-P4 into X, Y. A slope of 0
// stands for both axis-parallel directions, told apart by the end
// coordinates. CheckRange keeps the point inside the common range of both
// lines (10 units of slack on X, none on Y); only then does CheckSegment
// also keep it inside both segments. SharedEndsRefused refuses the shared
// end of two collinear axis-parallel lines.
bool LineMatch(const QPoint& P1, const QPoint& P2, const QPoint& P3, const QPoint& P4, int& X, int& Y,
               bool CheckRange, bool CheckSegment, bool SharedEndsRefused);

// X within P.X +- tolerance and Y within P.Y +- tolerance, bounds included.
bool Match(const QPoint& P, int X, int Y, int tolerance);
// When (X, Y) is strictly nearer to P than best, best takes the distance.
bool Closest(const QPoint& P, int X, int Y, double& best);
// A snap point a point search found at Screen, standing for Actual. With
// no List it becomes the current point when it is the closest to (X, Y)
// so far. With a List it is added as "Label,Mark,ax,ay,sx,sy" unless an
// entry whose label holds Kind stands at the same actual point already.
// True when it became the current point.
bool TakeSnapPoint(const QPoint& Screen, const QPoint& Actual, int Mark, const QString& Kind, const QString& Label,
                   int X, int Y, double& Dist, QPoint& CurrActualPoint, QPoint& CurrScreenPoint, QStringList* List);
// (X, Y) on the line within the tolerance, strictly; a zero-length line
// accepts a point at exactly the tolerance. Dist ranks the hits: the
// fraction along the main axis and the offset across it, combined.
bool SearchCurrLine(int X, int Y, const QPoint& start, const QPoint& end, double& Dist, int tolerance);
// Signed distance from P to the line AB, measured square to PQ: positive
// when the foot lies on the side of larger Y (or, level, of larger X);
// -9999 when the square line does not meet AB.
int FindPerpDistance(const QPoint& P, const QPoint& Q, const QPoint& A, const QPoint& B);
// Reflection in Y = line (AboutXAxis) or in X = line.
void MirrorCurrentPoint(const QPoint& P, int line, bool AboutXAxis, QPoint& result);

// Bearing widths of the support a member end bears on, mm: its frame or
// member width, its cavity and its external skin.
struct SupportWidths {
    int Width = 0;
    int Cavity = 0;
    int ExtSkin = 0;
};

// The end point of a member at its support, from the drawn end P1 (the
// other end P2) and the support line; StretchCurrentPoint asks the job for
// the support's widths and hands them here. BearingType 0 butts into the
// support, 1 bears on half of it, any other bears fully. MemberAngle in
// degrees; Dist receives how far P1 moved away from P2 along the member.
void stretchToSupport(const QPoint& P1, const QPoint& P2, QPoint SupportStart, QPoint SupportEnd, int BearingMark,
                      int BearingType, int Overhang, bool ApplyOverhang, bool OverhangToOutsideFace,
                      bool ExtendSupport, double MemberAngle, const SupportWidths& widths, int& Dist,
                      QPoint& result);

// stretchToSupport with the widths the job gives the support of that
// bearing mark on the floor (TTakeoffData::GetElementWidth).
void StretchCurrentPoint(MaterialCodeTypeSet mct, const QPoint& P1, const QPoint& P2, const QPoint& SupportStart,
                         const QPoint& SupportEnd, int BearingMark, int BearingType, int Overhang,
                         bool ApplyOverhang, bool OverhangToOutsideFace, bool ExtendSupport, double MemberAngle,
                         int CurrFloor, const QString& SystemPath, const TTakeoffData& TakeoffData, int& Dist,
                         QPoint& result);

// True when (X, Y) lies inside the polygon by the non-zero winding rule;
// points on an edge count as inside. Exact in integers, any number of
// points; fewer than three points hold nothing but their own edges.
bool PointInPolygon(const QList<QPoint>& polygon, const QPoint& point);
// The service polyline enters the area: one of its points lies inside the
// boundary polygon, or one of its segments crosses a boundary edge (the
// edges run from entry j to j + 1, with no closing edge).
bool LineInJoistArea(const QStringList& service, const QStringList& boundary);
// Area of the polygon in square metres (points in millimetres); 0 for an
// empty list.
void CalculateArea(double& area, const QStringList& list);

// The two outlines of a service HalfWidth either side of its centre line
// (point lists), joined at the bends; both empty for a half width of 0 or
// less, a centre line of fewer than two points, or a failure.
void CalculateServiceLeftAndRight(const QStringList& centre, QStringList& left, QStringList& right, int HalfWidth);

// Blanks to "~" and back, as texts are kept in "~"-separated fields.
QString AddSpaceCharacters(const QString& text);
QString StripSpaceCharacters(const QString& text);

// The colour, unless it is the background's: then black, or white on a
// black background.
TColor SetColor(TColor colour, TColor background);

// Wall types: "WallType.dta" of SystemPath, then "UserWallType.dta" of
// DataBaseSystemPath (seeded from OrigionalDataBaseSystemPath). A type in
// neither table gives a single skin of 90 (external 0, cavity 0) and an
// empty grade, with a message when ShowError is set.
void GetExtWallDimensions_(int& ExtSkin, int& Cavity, int& IntSkin, const QString& SystemPath,
                           const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                           const QString& WallType, bool ShowError, QString& TopPlateGrade);
void GetIntWallDimensions_(int& Thickness, const QString& SystemPath, const QString& DataBaseSystemPath,
                           const QString& OrigionalDataBaseSystemPath, const QString& WallType, bool ShowError,
                           QString& TopPlateGrade);
// Skin and cavity lines of an element entered along Start-End on side
// Orientation ("R": larger X, "L": smaller X; on a vertical line "R" is
// +X, on a level line "R" is -Y). "C" takes the entered line as the centre
// and moves it to the "L" face, the skin to the "R" face.
void SetSkinCo_ordinates(QPoint& Start, QPoint& End, QPoint& IntStart, QPoint& IntEnd, QPoint& Cav1Start,
                         QPoint& Cav1End, QPoint& Cav2Start, QPoint& Cav2End, const QString& Orientation,
                         int IntSkin, int Cavity, int ExtSkin);
// Joins skin A1-A2 to its neighbour B1-B2 at the shared corner A1/B1.
void ModifyIntSkinCo_Ordinates(QPoint& A1, QPoint& B1, const QPoint& A2, const QPoint& B2);
// Shifts a skin line by the screen offsets, kept at least 3 units off the
// entered line.
void ConvertIntSkinToScreens(QPoint& SkinStart, QPoint& SkinEnd, const QPoint& EnteredStart,
                             const QPoint& EnteredEnd, int OffsetX, int OffsetY);

} // namespace TakeoffUtilities

class TDesignData;
class TLumoraClientdata;
class TNewLumoraTimberSize;
struct TTimberPropertiesRecord;

// Timber descriptions, selection lists and order lengths of the members.
// These read the timber databases of the system folder (opened anew on
// every call) and show no message.
namespace TakeoffUtilities {

// The plain state of one selection control of an element dialog (a combo
// box, a check box or a spin edit); the dialogs bind it to their widgets.
struct TimberSelection {
    QStringList items;
    QString text;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    int maxValue = 0;
    int value = 0;
};

// Rebuilds the timber property work files when "ZavuData.dta" is missing.
void CheckTimberPropertiesFileExists(MaterialCodeTypeSet mct, const QString& SystemPath);

// While one lives on a thread, a task that reads the same files for every
// member (opening a job) looks at them once: the timber work file of a
// folder is checked (and made) on the first CheckTimberPropertiesFileExists
// only, and a job with no design file in either of its forms is seen so
// once by GetTimberFromDesignDataFile. It holds that nothing else makes or
// removes those files while it lives. Scopes nest; the outermost one's end
// forgets what was seen.
class JobFilesScope {
public:
    JobFilesScope();
    ~JobFilesScope();
    JobFilesScope(const JobFilesScope&) = delete;
    JobFilesScope& operator=(const JobFilesScope&) = delete;

private:
    bool m_owner = false;
};

// FullBearing 0 butts into the support, 1 half bears, any other bears fully.
// ConnectionType indexes the connection texts; 2 takes ConnectionDescription.
QString GetBearingStr(int FullBearing, int OverhangLength, const QString& BracketName,
                      const QString& ConnectionDescription, int ConnectionType, bool ConnectionsByOthers,
                      bool StiffenRafterCut, bool AddRafterCut, bool OverhangToOutsideFace, bool AddOverhang,
                      bool Parallel, bool SupplyBracket, const QString& BracketByOthers);
// "pieces/" (more than one) before the display format filled in, or
// "grade timber" (manufactured) or "depthxwidth grade timber".
QString SetSizeStr(MaterialCodeTypeSet mct, const QString& Timber, const QString& Depth, const QString& Width,
                   const QString& Grade, const QString& SystemPath, int NumberOf);
// The display format with its place-holders filled in ("<SIZE>" is the grade).
QString fillDisplayFormat(QString format, const QString& Timber, const QString& Depth, const QString& Width,
                          const QString& Grade);
int GetMaterialWidth(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Timber,
                     const QString& Width, const QString& GradeOrProductCode, int NumberOf);
void GetIBeamDimensions(MaterialCodeTypeSet mct, int& Depth, int& Width, const QString& SystemPath,
                        const QString& Timber, const QString& ProductCode);
// "H2 Treated", "H3 Treated", "H2S Treated"; empty without LOSP or for
// another class.
QString GetLOSPString(bool LOSP, int TreatmentClass);

// The availability flag of a client state: a job of every state (ALL, 0)
// may have everything; states 1..4 read flags 1..4, state 5 flag 6, state
// 6 flag 5; any other state is not available.
bool StateAvaliable(const std::array<bool, 6>& flags, int State);
// "H2" 0, "H3" 1, "H2S" 2, "Untreated" -1, anything else 0.
int GetSelectedTreateMentNumber(const TimberSelection& TreatmentBox);
void SetSelectedTreatement(TimberSelection& TreatmentBox, int TreatmentClass);
void SetTreatementDisplay(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Timber,
                          const QString& Grade, TimberSelection& LOSPCheckBox, TimberSelection& TreatmentBox,
                          int State);

// Timber selection controls of the element dialogs
// (TakeoffTimberDisplay.cpp). State is the client's state (low 7 bits).

// Refills the width list (keeping the width shown when listed, else the
// first) and the depth list for the timber, grade and treatment: the stock
// depths of the width that the user's timber list offers, or the timber's
// whole depth list when none is left. With KeepDepth the depth shown stays
// when listed; otherwise, and when it is gone, the first depth.
void SetDepthList(MaterialCodeTypeSet mct, bool KeepDepth, const TimberSelection& TimberBox,
                  const TimberSelection& GradeBox, TimberSelection& WidthBox, TimberSelection& DepthBox,
                  const TNewLumoraTimberSize& TimberSizes, const QString& SystemPath,
                  const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath, int State,
                  bool ApplyTreatment, int TreatmentClass);
// Refills the size box of a manufactured product with the user's sizes of
// it that are available in the client's state for the selected treatment
// and LOSP flag; the size shown stays when still listed, else none.
void SetIBeamSizeList(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& DataBaseSystemPath,
                      const QString& OrigionalDataBaseSystemPath, const TimberSelection& TimberBox,
                      TimberSelection& SizeBox, const TimberSelection& TreatmentBox,
                      const TimberSelection* LOSPCheckBox, const TLumoraClientdata& ClientData);
// Element kinds VanrSetTimberDisplay takes the member's values from.
enum TimberDisplayElementKind { tdkSubFloorBearer = 1, tdkJoistArea = 3, tdkFloorBeam = 4, tdkLintel = 5 };
// Fills every timber selection control of an element dialog for the timber
// of TimberBox. Each value comes from the member's design data, else from
// the job's current record of that kind on the floor (a sub-floor bearer
// only on a sub-floor plan), else from the default record. Optional
// controls and sources are null when the dialog has none.
void VanrSetTimberDisplay(MaterialCodeTypeSet mct, TimberSelection& TimberBox, TimberSelection* StructuralCategoryBox,
                          TimberSelection* TreatmentBox, TimberSelection* LOSPCheckBox,
                          const TTimberPropertiesRecord* DefaultValues, const TLumoraClientdata& ClientData,
                          const TTakeoffData* TakeoffData, const TNewLumoraTimberSize& TimberSizes,
                          TDesignData* DesignData, const QString& OrigionalDataBaseSystemPath,
                          const QString& DataBaseSystemPath, const QString& SystemPath, int CurrFloor,
                          int ElementKind, TimberSelection& FinishGradeC, TimberSelection& FinishGradeOther,
                          TimberSelection& FinishGradeA, TimberSelection* SolidNumberOf,
                          TimberSelection* ManufacturedNumberOf, TimberSelection* FinishGradePanel,
                          TimberSelection& SolidPanel, TimberSelection& ManufacturedPanel, TimberSelection& DepthBox,
                          TimberSelection& WidthBox, TimberSelection& GradeBox, TimberSelection& SizeBox);

// Loads the mark from the job's design-mark file; the outs take what the
// design data holds afterwards.
bool GetTimberFromDesignDataFile(MaterialCodeTypeSet mct, const QString& Mark, const QString& FPath,
                                 const QString& FName, const QString& SystemPath, QString& Timber, QString& Depth,
                                 QString& Width, QString& Grade, QString& GlueLamFinishGrade, int& NumberOf,
                                 int& TreatmentClass, int& StructuralCategory, bool& LOSP,
                                 bool& CantileverReinForcement, bool& WebStiffner, bool& SteelToTimberDesign,
                                 int& NumCantReinforcement);

// Cut-to types: 0 stock length, 1 next 100 mm, 2 cut to length. GOL gives
// the database's order length for a length.
int orderLengthByCutType(int L, int CutToType, bool UseOrderLengths, bool ShorterStock,
                         const std::function<int(int)>& GOL);
int SetOrderLength(MaterialCodeTypeSet mct, int L, const QString& SystemPath, const QString& Timber,
                   const QString& Grade, const QString& Depth, const QString& Width, bool ApplyTreatment,
                   int TreatmentClass, int CutToType, bool UseOrderLengths, bool ShorterStock);

// Removes a member's mark from the job's design-mark file; always true.
bool VanrRemoveMark(const QString& Mark, const QString& FPath, const QString& FName);

// The first specific blocking material flagged as brick-ledge timber.
QString GetBrickLedgeReinforcementTimber(MaterialCodeTypeSet mct, const QString& SystemPath);
// Its width; 0 when there is none.
int GetBrickLedgeReinforcementWidth(MaterialCodeTypeSet mct, const QString& SystemPath);

} // namespace TakeoffUtilities

// The element a member end bears on (TakeoffUtilitiesClosest.cpp).
namespace TakeoffUtilities {

// The search mark of the support nearest the member end EndPoint of the
// member from OtherPoint (angle MemberAngle, degrees, folded), within an
// eighth of the member's length; -1 when none. With IgnoreGreater only
// supports created before CurrMark count; with IgnoreConstructionLines a
// construction line is looked at only when no other support lies right at
// the end.
int FindClosestElementToPoint(const TTakeoffData& TakeoffData, int CurrFloor, int CurrMark, const QPoint& EndPoint,
                              const QPoint& OtherPoint, double MemberAngle, bool IgnoreGreater,
                              bool IgnoreConstructionLines);

// While one lives on a thread, FindClosestElementToPoint over its job's
// floor passes over the floor beams and lintels by the boxes of their
// actual points kept here in one array, in the order of the lists, in
// place of reading every element of both lists for every member end: a
// job's opening looks for the bearings of every beam in turn. It finds
// what the search over the lists finds as long as every element whose
// actual points change while it lives is given to Update; a list that
// grows or shrinks under it is seen and searched in full. Indexes nest.
class ElementBoxIndex {
public:
    ElementBoxIndex(const TTakeoffData& Job, int Floor);
    ~ElementBoxIndex();
    ElementBoxIndex(const ElementBoxIndex&) = delete;
    ElementBoxIndex& operator=(const ElementBoxIndex&) = delete;

    // The element's box again, after its actual points changed.
    void Update(const TElemenData& Element);

    struct Entry {
        int minX = 0;
        int minY = 0;
        int maxX = 0;
        int maxY = 0;
        int searchMark = 0;
        const TElemenData* element = nullptr;
    };
    // The index of Job's Floor on this thread, else null.
    static const ElementBoxIndex* active(const TTakeoffData& Job, int Floor);
    const std::vector<Entry>& entries() const { return m_entries; }
    // Whether the lists hold as many elements as when the index was made.
    bool matches() const;

private:
    static Entry entryOf(const TElemenData& e);

    const TTakeoffData& m_job;
    int m_floor;
    std::vector<Entry> m_entries;
    std::unordered_map<const TElemenData*, std::size_t> m_at;
    ElementBoxIndex* m_previous = nullptr;
};

} // namespace TakeoffUtilities

class TLumoraClientdata;
class TLumoraSystemData;
class TTakeoffSystemdata;

// Moving, copying and deleting elements of one floor of the plan
// (TakeoffUtilitiesEdits.cpp). Elements are named by their search marks;
// offsets are plan millimetres.
namespace TakeoffUtilities {

// Whether the move (Moving) or delete may go ahead: when the element of
// SearchMark, or with a selection list (entries start with a search mark)
// one of the listed elements, carries a floor beam, a lintel or an internal
// bearer, the user is asked once. Always true without CheckFlag.
bool OKToDeleteLine_(int SearchMark, int CurrFloor, const QStringList* SelectionList, const TTakeoffData& PTOD,
                     bool Moving, bool CheckFlag);
// Moves the element of SearchMark by Offset with the joist-area corners on
// it and the member ends bearing on it, then the floor's screen points.
// ServiceMoved is set when the element was a service.
void MoveCurrentLine(MaterialCodeTypeSet mct, const QPoint& Offset, int SearchMark, int CurrFloor,
                     int ClientDataOverrideMaximumStockLength, bool ClientDataUseMaximumStockLengths,
                     const QString& SystemPath, const QString& DataBaseSystemPath,
                     const QString& OrigionalDataBaseSystemPath, TTakeoffData& PTOD, bool& ServiceMoved);
// A copy of the element of SearchMark moved Distance square to its line,
// XFactor and YFactor (+1 or -1) choosing the side. With Schedule the
// copied member gets its schedule entries from the installed takeoff
// outputs (none installed: no entries). The new search mark, or -1 when
// the element cannot be copied.
int OffSetCurrentElement(MaterialCodeTypeSet mct, int SearchMark, int CurrFloor, int Distance, int XFactor,
                         int YFactor, int ClientDataOverrideMaximumStockLength, bool ClientDataUseMaximumStockLengths,
                         const QString& SystemPath, const QString& DataBaseSystemPath,
                         const QString& OrigionalDataBaseSystemPath, const QString& FPath, const QString& FName,
                         TTakeoffData& PTOD, const TTakeoffSystemdata& TakeoffSystemdata,
                         TLumoraClientdata* LumoraClientdata, TLumoraSystemData* LumoraSystemData, bool Schedule);

} // namespace TakeoffUtilities
