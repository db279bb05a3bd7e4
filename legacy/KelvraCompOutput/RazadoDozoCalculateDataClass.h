/*
 * Declares the wind calculation and the records that carry its results. A TRazadoDozoCalcData
 * object receives a TWindProcess in its calculation calls and keeps what they produce: four 2002
 * wall records, one 1989 record and a list of WindResultRecordClass objects. The two editions
 * share the building heights but use separate record types, and both string their output together
 * as singly linked lists of raw pointers. The getters compute nothing and return the stored state,
 * so the calculation for the wanted edition has to run first; before that they give the zero or
 * empty defaults.
 */
#pragma once

#include "legacy/KelvraCompOutput/Razadodozoconstants.h"
#include "legacy/KelvraCompOutput/RazadodozoDataClass.h"
#include "model/objects/ZMObject.h"

#include <QString>

#include <array>

// The wind calculation of one mark to AS/NZS 1170.2:2002 (all four walls
// at once) and to AS1170.2-1989 (surface by surface, one wind direction at a
// time), and the store of their results.
namespace RazadoDozoCalculateDataClass {

using namespace Razadodozoconstants;
using RazadodozoDataClass::T2002InputRecord;
using RazadodozoDataClass::TWindProcess;

// ------------------------------------------------------------ 2002 edition

// One output record of a wall's list.
struct TNewOutputRec {
    TBuildingLocation location = WindWall;
    // Slot 0 is padding that keeps the numbering 1-based: coefficient1 and coefficient2 of
    // AddNewOutputRecData correspond to [1] and [2].
    std::array<double, 3> coefficient{}; // [1..2]
    double extentfrom = 0;
    double extentto = 0;
    double windangle = 0;
    // The first index is the force type and starts at 0, while the second follows the coefficient
    // numbering and starts at 1. pressure[0][2] is therefore the pressure of the first force type
    // for the second coefficient.
    std::array<std::array<double, 3>, 3> pressure{}; // [TForceTypes][1..2], kPa
    QString AreaLabel;                                // up to 3 characters
    // Null marks the last record. Copying a record copies this pointer too, so the copy still
    // leads into the original chain.
    TNewOutputRec* next = nullptr;
};

// The head is passed as a reference to the pointer, so that adding to an empty list can change the
// caller's own variable. The returned pointer refers to a record that belongs to the list, so a
// caller must not delete it.
TNewOutputRec* AddNewOutputRecData(TNewOutputRec*& head, TBuildingLocation location, const QString& label,
                                   double coefficient1, double coefficient2, double extentFrom, double extentTo);
// Taking the head by reference lets the caller's pointer be reset as well. Other copies of that
// pointer, such as the one in a record filled by GetResultRecord2002, are not reached and must not
// be followed afterwards.
void DisposeNewOutputRecData(TNewOutputRec*& head);

// [from, to, value 1, value 2] of a roof zone
using TRoofRow = std::array<double, 4>;
using TRoofArray = std::array<TRoofRow, 6>; // [1..5]

// Plain assignment of this struct is shallow: the numbers and arrays are duplicated, but
// StartOutputRec still points at the same list. A copy must therefore not dispose of the list.
struct T2002ResultRecord {
    TNewOutputRec* StartOutputRec = nullptr; // owned by the calculation object
    double Height_z = 0;
    double TotalHeight = 0;
    double d_b_ratio = 0;
    double b_d_ratio = 0;
    double h_d_ratio = 0;
    double el_h_ratio = 0;
    double LocalPressLength_a = 0;
    std::array<int, 4> CurrentDirections{}; // [1..3]
    int WindWardWall = 0;
    double Vrstrength = 0;
    double VrServiceability = 0;
    std::array<double, 4> Md{};     // [1..3]
    std::array<double, 4> Mzcat_{}; // [1..3]
    std::array<double, 4> Ms{};     // [1..3]
    std::array<double, 4> Mt{};     // [1..3]
    double AddFact = 0;
    double Vsit_strength = 0;
    double Vsit_serviceability = 0;
    double Qair = 0;
    double Cfig = 0;
    double Cdyn = 0;
    double Cpe = 0;
    double p = 0;
    double Cpe_ww = 0;
    double Cpe_lw = 0;
    // Rows count from 1 but the columns count from 0. Cpe_sw[2][0] is where the second zone
    // starts, Cpe_sw[2][1] where it ends and Cpe_sw[2][2] its coefficient.
    std::array<std::array<double, 3>, 5> Cpe_sw{}; // [1..4] of [from, to, Cpe]
    std::array<double, 3> Cpe_uf{};                // [1..2]
    // The three roof arrays share one layout, with zones numbered from 1 and columns from 0.
    // Cpe_upr[1][3], for example, is the second value of the first zone.
    TRoofArray Cpe_upr{};
    TRoofArray Cpe_downr{};
    TRoofArray Cpe_crossr{};
    bool CheckUpRoof = false;
    bool CheckDownRoof = false;
    bool CheckCrossRoof = false;
    std::array<double, 3> Cpi{}; // [1..2]
};

// Regional wind speed V_R for an average recurrence interval, by region class
// (0 A1..A7, 1 B, 2 C, 3 D, 4 W).
double RegionalWindSpeed(int regionClass, double years);
// Turns a region into the class number that RegionalWindSpeed and MzCatTable take as their first
// argument. Several regions share class 0, so the region cannot be recovered from the class.
int RegionClass(RegionType region);
double RegionAddFact(RegionType region);
double DirectionMultiplier(RegionType region, int direction);
// Mz,cat of a class's table at (row, terrain category 1..4)
double MzCatTable(int regionClass, int row, int category);
// Index 0 only pads the array so that the index equals the table row. It repeats the 0 of row 1,
// so a search for the enclosing rows has to start at row 1, or it meets an interval of zero width.
// A height of 7 lies between row 3 (5) and row 4 (10), two fifths of the way up; heights above 30
// have no upper row.
inline constexpr std::array<double, 8> MzCatHeights = {0, 0, 3, 5, 10, 15, 20, 30}; // rows 1..7

// ------------------------------------------------------------ 1989 edition

struct TOutputRec {
    QString location;
    double coefficient = 0;
    double extent = 0;
    double windangle = 0;
    // Uses the same index as Qz in T1989ResultRecord. With Qz[2] = 0.8 and a coefficient of -0.5,
    // addRecord gives pressure[2] = -0.4.
    std::array<double, 4> pressure{}; // [1..3]
    TOutputRec* next = nullptr;
};

// Holds the whole 1989 state, including the raw pointers to its two output lists. A copy of this
// struct shares those lists with the calculation object and does not own them.
struct T1989ResultRecord {
    double WWpress = 0;
    double LWpress = 0;
    double Z = 0;
    double WWpitch = 0;
    double LWpitch = 0;
    // Slot 0 is padding here and in Qz and vel; the public getters for these three arrays accept 1
    // to 3.
    std::array<double, 4> Qz_at_3m{};
    std::array<double, 4> Qz{};
    std::array<double, 4> vel{};
    double CurrCategory = 0;
    double CurrTopogMult = 0;
    double CurrShielding = 0;
    std::array<double, 6> SWdist{};
    std::array<double, 6> Rdist{};
    std::array<double, 6> SWpress{};
    std::array<double, 6> WWRpress{};
    std::array<double, 6> LWRpress{};
    std::array<double, 3> Cpi{};
    std::array<double, 3> LPpress{};
    std::array<double, 3> LGpress{};
    // Unlike Qz and vel, slot 0 is a real entry here, so a loop over this array starts at 0.
    std::array<double, 4> WW_Height{}; // [0..3]
    double LPRdist = 0;
    double LPWdist = 0;
    double WindReductionFactor = 0;
    QString RoofWWpitch;
    QString RoofLWpitch;
    QString Open_Side;
    TOutputRec* OutputRec = nullptr;
    TOutputRec* FrictionOutputRec = nullptr;
    // Reading starts here and follows next until null; GetStartOutputRec hands out this pointer,
    // not OutputRec. The friction records form a separate list with its own start pointer.
    TOutputRec* StartOutputRec = nullptr;
    TOutputRec* StartFrictionOutPutRec = nullptr;
};

// Bilinear interpolation that extrapolates outside its ranges; f11 is the
// value at (x1, y1), f12 at (x1, y2), f21 at (x2, y1), f22 at (x2, y2).
double interp(double x, double x1, double x2, double y, double y1, double y2, double f11, double f12, double f21,
              double f22);
double rat(double a, double a1, double a2);
double inter_val(double r, double f1, double f2);
// n brought back into 0..7 by one turn
int CheckSearchValue(int n);
// The compass sector 0..7 that faces the wall the wind blows on.
int FindWindDirectionNumber(int label, int orientation, int direction);
// The extent text of a record: "All" for a negative value.
void DS(bool sheetForm, double value, QString& text);

inline constexpr const char* MzCatErrorText = "Error determining MzCat";
inline constexpr const char* CanopyTooHighText = "Canopy height exceeds wall height ???";

// ------------------------------------------------------------ result records

struct WindResultRecordSaveDataType {
    qint32 recordSize = 0;
    TBuildingLocation location = WindWall;
    double coefficient = 0;
    double extentfrom = 0;
    double extentto = 0;
    double windangle = 0;
    // Indexed directly by force type from 0, with no second index for the coefficient as in
    // TNewOutputRec. One such record therefore holds the pressures of a single coefficient.
    std::array<double, 3> pressure{}; // [TForceTypes]
    BuildingAreaType AreaType = bat_WallA;
    bool Alternative = false;
    qint32 Internal = 0;
    bool Uniform = false;
};

class WindResultRecordClass : public ZMObjectClass {
public:
    static const ZMClassInfo ClassInfo;
    explicit WindResultRecordClass(ZMObjectClass* owner = nullptr);
    const ZMClassInfo& classInfo() const override { return ClassInfo; }

    TBuildingLocation location() const { return saveData.location; }
    void setLocation(TBuildingLocation value) { saveData.location = value; }
    double coefficient() const { return saveData.coefficient; }
    void setCoefficient(double value) { saveData.coefficient = value; }
    double extentfrom() const { return saveData.extentfrom; }
    void setExtentfrom(double value) { saveData.extentfrom = value; }
    double extentto() const { return saveData.extentto; }
    void setExtentto(double value) { saveData.extentto = value; }
    double windangle() const { return saveData.windangle; }
    void setWindangle(double value) { saveData.windangle = value; }
    // The force type is used as the array index without a check, so its value must lie in 0..2.
    // The same holds for Setpressure.
    double Getpressure(TForceTypes forceType) const { return saveData.pressure[forceType]; }
    void Setpressure(TForceTypes forceType, double value) { saveData.pressure[forceType] = value; }
    BuildingAreaType areaType() const { return saveData.AreaType; }
    void setAreaType(BuildingAreaType value) { saveData.AreaType = value; }
    bool alternative() const { return saveData.Alternative; }
    void setAlternative(bool value) { saveData.Alternative = value; }
    int internal() const { return saveData.Internal; }
    void setInternal(int value) { saveData.Internal = value; }
    bool uniform() const { return saveData.Uniform; }
    void setUniform(bool value) { saveData.Uniform = value; }

    // The name, the fields and the three pressures.
    void PastePropertiesTo(WindResultRecordClass& target) const;

private:
    WindResultRecordSaveDataType saveData;
};

using WindResultRecordListClass = ZMTypedObjectList<WindResultRecordClass>;

// ------------------------------------------------------------ the object

class TRazadoDozoCalcData {
public:
    TRazadoDozoCalcData();
    ~TRazadoDozoCalcData();
    // Copying is deleted because a memberwise copy would leave two objects holding the same raw
    // list pointers, each acting as owner. Declaring it this way also means there is no implicit
    // move, so the object has to be passed by reference or pointer.
    TRazadoDozoCalcData(const TRazadoDozoCalcData&) = delete;
    TRazadoDozoCalcData& operator=(const TRazadoDozoCalcData&) = delete;

    // 2002 edition
    void Calculate_AS1170_2_2002(TWindProcess& windProcess);
    // a copy of the wall's result (its list stays the object's); index 1..4
    void GetResultRecord2002(int index, T2002ResultRecord& rec) const;
    // at() throws std::out_of_range for an index outside 0..4. Index 0 passes that check but is
    // the padding slot, not a wall. The reference shows the live record, so its contents change
    // when the wall is calculated again.
    const T2002ResultRecord& resultRecord2002(int index) const { return ResultRecord2002.at(index); }
    void UpdateWindResultRecords(TWindProcess& windProcess);
    const WindResultRecordListClass& GetWindResultRecordList() const { return p_WindResultRecordList; }

    // local routines of the 2002 calculation, open to tests
    double DetermineMzCat(const T2002InputRecord& input, bool useDirectionCategory, int direction,
                          int regionClass, double z, int upper, int lower) const;
    // The three table routines are static and write their results through head and rows, so a test
    // can call them without a calculation object. The caller then owns the list that grows from
    // head and has to dispose of it.
    static void CalculateTable5_3_A(TNewOutputRec*& head, TRoofArray& rows, TBuildingLocation location, double hd,
                                    double h, double length, double start);
    static void CalculateTable5_3_B(TNewOutputRec*& head, TRoofArray& rows, TBuildingLocation location, double hd,
                                    double a);
    static void CalculateTable5_3_C(TNewOutputRec*& head, TRoofArray& rows, TBuildingLocation location, double hd,
                                    double bd, double a);
    // Forwards to the shared RotateBy90 so that tests can reach the rotation through this class.
    static int RotateOrientaionBy90(int direction) { return RotateBy90(direction); }
    static TBuildingType GetApplicableRoofType(const T2002InputRecord& input, TBuildingType x);

    // both editions
    void DetermineHeights(TWindProcess& windProcess);
    double GetPitch(bool leeward) const;
    void PutPitch(bool leeward, TWindProcess& windProcess, double value);
    // WW_Height has four entries, so d runs from 0 to 3, not from 1 as for Qz.
    double GetWW_Height(int d) const;
    void PutWW_Height(int d, double value);

    // 1989 edition
    void Calc_net_pressures(TWindProcess& windProcess, double height);
    void Calc_simple_Bs(QChar mode, TWindProcess& windProcess);
    void Calc_WW_Wall_press_(TWindProcess& windProcess, double height);
    void Calc_LW_wall_press(TWindProcess& windProcess);
    void Calc_side_wall_press(TWindProcess& windProcess, double length);
    void Calc_roof_press(TWindProcess& windProcess, double length);
    void Calc_Int_press(TWindProcess& windProcess);
    void Calc_Local_press(QChar mode, TWindProcess& windProcess, double length);
    void Calc_Canopy_Press(TWindProcess& windProcess);
    void Calc_Canopy_Press_Detailed2002(TWindProcess& windProcess);
    void Calc_free_roof(TWindProcess& windProcess);
    void Calc_Free_Wall(TWindProcess& windProcess);
    void Roof_out(const QString& text);

    // The record belongs to the object's list. Drop pointers obtained here or from the start
    // getters once DisposeOutPutRecData has been called.
    TOutputRec* AddOutputRecData();
    TOutputRec* AddFrictionOutPutRec();
    void DisposeOutPutRecData();
    // The const applies to the object's own pointer, not to the records behind it, so a caller can
    // still change them through the result.
    TOutputRec* GetStartOutputRec() const { return ResultRecord1989.StartOutputRec; }
    TOutputRec* GetStartFrictionOutPutRec() const { return ResultRecord1989.StartFrictionOutPutRec; }
    QString GetOpen_side() const { return ResultRecord1989.Open_Side; }
    void PutOpen_side(const QString& text) { ResultRecord1989.Open_Side = text; }

    double GetApexHeight() const { return Apex_Height; }
    double GetEavesHeight() const { return Eaves_Height; }
    double GetRoofHeight() const { return Roof_Height; }
    double GetElevHeight() const { return Elev_Height; }
    // An index outside 1..3 yields 0.0 instead of reading the array: GetQz_at_3m(0) and
    // GetQz_at_3m(4) both return 0. A zero can therefore mean a wrong index as well as a value not
    // yet calculated.
    double GetQz_at_3m(int j) const { return valid3(j) ? ResultRecord1989.Qz_at_3m[j] : 0.0; }
    double GetQz(int j) const { return valid3(j) ? ResultRecord1989.Qz[j] : 0.0; }
    double GetVel(int j) const { return valid3(j) ? ResultRecord1989.vel[j] : 0.0; }
    double GetCurrCategory() const { return ResultRecord1989.CurrCategory; }
    double GetCurrTopogMult() const { return ResultRecord1989.CurrTopogMult; }
    double GetCurrShielding() const { return ResultRecord1989.CurrShielding; }
    double GetWindReductionFactor() const { return ResultRecord1989.WindReductionFactor; }
    const T1989ResultRecord& resultRecord1989() const { return ResultRecord1989; }
    // Gives write access to the live record, including its list pointers. Overwriting a start
    // pointer here makes the object lose track of the records it led to.
    T1989ResultRecord& mutableResultRecord1989() { return ResultRecord1989; }

private:
    // The lower bound is 1 because slot 0 of the guarded arrays is padding, although it exists in
    // memory.
    static bool valid3(int j) { return j >= 1 && j <= 3; }
    void calculateWall(TWindProcess& windProcess, int r);
    void SetCurrentDirectionWindSpeed(TWindProcess& windProcess);
    void setUserOrRegionalSpeeds(TWindProcess& windProcess);
    // a record of the 1989 list with pressure[j] = Qz[j] x coefficient
    void addRecord(const QString& location, double coefficient, double extent, double windAngle = 0);
    void AddWall(double angle);

    double Eaves_Height = 0;
    double Apex_Height = 0;
    double Roof_Height = 0;
    double Elev_Height = 0;
    T1989ResultRecord ResultRecord1989;
    // Five entries let wall n sit at index n. The braces value-initialise them, so the list
    // pointers start as null.
    std::array<T2002ResultRecord, 5> ResultRecord2002{}; // [1..4]
    WindResultRecordListClass p_WindResultRecordList{true};
};

} // namespace RazadoDozoCalculateDataClass
