#pragma once

#include "model/jobs/LumoraProgramConstants.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

// Records the takeoff job root keeps itself: posts, services, dimension
// lines, toilets and girder trusses of each floor (override order lengths
// are TOverRideOrderLengthData), the heads of those lists per floor, the
// job's default loads and its order-side per-level records. Points in
// millimetres ("actual") or screen units; point lists hold "X Y" texts.

// A post: an isolated vertical support drawn as a point.
struct TPosts {
    qint32 SearchMark = 0;
    qint32 Depth = 0;   // mm, along X
    qint32 Width = 0;   // mm, along Y
    QString Mark;
    QString Description;
    QString Notes;
    QPoint ActualCo_ord;
    QPoint ScreenCo_ord;

    friend bool operator==(const TPosts&, const TPosts&) = default;
};
using PPosts = TPosts*;

// A duct or pipe drawn as a centre polyline, with its two outlines.
struct TServiceData {
    qint32 SearchMark = 0;
    QString ServiceName;
    qint32 ServiceWidth = 0;   // mm; the diameter of a round hole
    qint32 ServiceDepth = 0;   // mm; the diameter of a round hole
    QString Notes;
    QStringList ActualCo_ord_CL;
    QStringList ActualCo_ord_Left;
    QStringList ActualCo_ord_Right;
    QStringList ScreenCentreCo_ord;
    QStringList ScreenLeft;
    QStringList ScreenRight;
    qint32 ServiceType = 0;        // 0 ductwork, 1 pipework
    qint32 PenetrationShape = 0;   // 0 round, 1 oval, 2 square or rectangular
    bool ServiceFlexible = false;

    friend bool operator==(const TServiceData&, const TServiceData&) = default;
};
using PServiceData = TServiceData*;

enum TDimensionAlignment : quint8 { THorizontial, TVertical, TAligned };

// A dimension: one measurement from StartActual to EndActual, or a chain
// through the points of PointsActual (two or more lines). P1 to P4 are the
// plotted extension and dimension lines, set when it is drawn.
struct TDimensionLine {
    qint32 SearchMark = 0;
    QPoint StartActual;
    QPoint EndActual;
    QPoint TextLineActual;
    QPoint StartScreen;
    QPoint EndScreen;
    QPoint TextLineScreen;
    QPoint P1;
    QPoint P2;
    QPoint P3;
    QPoint P4;
    TDimensionAlignment Alignment = THorizontial;
    bool ShowOnJoistPlan = false;
    bool ShowOnBeamPlan = false;
    QStringList PointsActual;
    QStringList PointsScreen;

    friend bool operator==(const TDimensionLine&, const TDimensionLine&) = default;
};
using PDimensionLine = TDimensionLine*;

// A waste outlet the floor framing must clear; 120 x 120 mm.
struct TToilet {
    qint32 SearchMark = 0;
    QPoint ActualCo_ord;
    QPoint ScreenCo_ord;

    friend bool operator==(const TToilet&, const TToilet&) = default;
};
using PToilet = TToilet*;

// A truss on the plan that carries other members.
struct TGirderTrussData {
    qint32 SearchMark = 0;
    QPoint ActualStartPoint;
    QPoint ActualEndPoint;
    QPoint ScreenStartPoint;
    QPoint ScreenEndPoint;
    QString TrussLabel;

    friend bool operator==(const TGirderTrussData&, const TGirderTrussData&) = default;
};
using PGirderTrussData = TGirderTrussData*;

// The six lists the job root keeps for one floor.
struct TStartData {
    QList<TPosts> StartPosts;
    QList<TServiceData> StartServiceData;
    QList<TDimensionLine> StartDimensionLine;
    QList<TOverRideOrderLengthData> StartOverRideOrderLengthData;
    QList<TGirderTrussData> startGirderTrussData;
    QList<TToilet> StartToilets;

    friend bool operator==(const TStartData&, const TStartData&) = default;
};

// Default loads of the job: kPa, kN, m/s; EMC in per cent.
struct TDefaultLoads {
    double FloorLL = 0.0;
    double BalconyLL = 0.0;
    double RoofDL = 0.0;
    double CeilingDL = 0.0;
    double UppFloorDL = 0.0;
    double LowFloorDL = 0.0;
    double WallDL = 0.0;
    double FloorPL = 0.0;
    double WindSpeedUltimate = 0.0;
    double AltRoofDL = 0.0;
    double BalconyDL = 0.0;
    double SnowLoad = 0.0;
    bool Cyclonic = false;
    bool Temperature = false;
    double EMC = 0.0;

    friend bool operator==(const TDefaultLoads&, const TDefaultLoads&) = default;
};

// The key names of one default-load value in a section of the load-profile
// file ("LoadProfile.dta", New Zealand "LoadProfileNZ.dta"). The shipped
// load profiles name the values after their fields; a client profile of the
// client details dialog (the profile a job header names) names them after
// the load variables and controls of the dialog's rows. Both keep the units
// of the job's default loads.
struct TLoadProfileKey {
    const char* LoadProfile;
    const char* ClientProfile;
};

struct TDefaultLoadKey {
    TLoadProfileKey Key;
    double TDefaultLoads::*Field;
};

// The eleven loads, in the row order of the client details dialog.
inline constexpr TDefaultLoadKey DefaultLoadKeys[] = {
    {{"RoofDL", "RDL"}, &TDefaultLoads::RoofDL},         {{"AltRoofDL", "R2DL"}, &TDefaultLoads::AltRoofDL},
    {{"BalconyDL", "BDL"}, &TDefaultLoads::BalconyDL},   {{"CeilingDL", "CDL"}, &TDefaultLoads::CeilingDL},
    {{"UppFloorDL", "UFDL"}, &TDefaultLoads::UppFloorDL}, {{"LowFloorDL", "LFDL"}, &TDefaultLoads::LowFloorDL},
    {{"WallDL", "WDL"}, &TDefaultLoads::WallDL},         {{"FloorLL", "FLL"}, &TDefaultLoads::FloorLL},
    {{"FloorPL", "FPL"}, &TDefaultLoads::FloorPL},       {{"BalconyLL", "BLL"}, &TDefaultLoads::BalconyLL},
    {{"SnowLoad", "SL1"}, &TDefaultLoads::SnowLoad},
};
inline constexpr TLoadProfileKey CyclonicKey{"Cyclonic", "CurrCyclonic"};
inline constexpr TLoadProfileKey WindSpeedKey{"WindSpeedUltimate", "CurrWindSpeed"};
inline constexpr TLoadProfileKey EMCKey{"EMC", "EMCEdit"};
inline constexpr TLoadProfileKey TemperatureKey{"Temperature", "TemperatureSelect"};

struct TItemsToBeCutBySaw {
    QString Mark;
    TCutToType CutTo = Stock_Length;

    friend bool operator==(const TItemsToBeCutBySaw&, const TItemsToBeCutBySaw&) = default;
};

struct TLevelItemsToBeCutBySaw {
    QList<TItemsToBeCutBySaw> ItemsToBeCutBySaw;

    friend bool operator==(const TLevelItemsToBeCutBySaw&, const TLevelItemsToBeCutBySaw&) = default;
};

struct TBlockingItemsToBeCutBySaw {
    QString Material;
    qint32 FloorLevel = 0;
    QString CutIntoLengthsOfStr;

    friend bool operator==(const TBlockingItemsToBeCutBySaw&, const TBlockingItemsToBeCutBySaw&) = default;
};

struct TOrderScheduleCostIncrease {
    QString Material_Label;
    double PercentageIncrease = 0.0;
    double OverRideCost = 0.0;
    double OverRideUnitCost = 0.0;
    bool ItemCutBySaw = false;
    bool CutBySawSet = false;
    bool PlaceInYardOrderSchedule = false;

    friend bool operator==(const TOrderScheduleCostIncrease&, const TOrderScheduleCostIncrease&) = default;
};

struct TEachLevelOrderScheduleCostIncrease {
    QList<TOrderScheduleCostIncrease> OrderScheduleCostIncrease;

    friend bool operator==(const TEachLevelOrderScheduleCostIncrease&,
                           const TEachLevelOrderScheduleCostIncrease&) = default;
};
