#pragma once

#include "core/files/KXFont.h"
#include "core/load/BoundedArray.h"
#include "core/load/FixedString.h"
#include "core/load/GrowingArray.h"
#include "core/load/HeapRecord.h"
#include "core/load/KelvraCommonTypes.h"
#include "core/load/PointValues.h"
#include "core/load/ShortString.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

// Records, enumerations and arrays shared by the member-design engine, the
// member data model and the dialogs and reports of every program.
//
// Units: lengths mm, forces kN, moments kNm, stresses MPa unless a field
// says otherwise. Arrays over load cases run 1..15, over base load cases
// 1..80, over an enumeration from its first to its last value.
//
// The engine's lists (calculation points, point loads, notches, select
// rectangles) are held by their owners in std::vector or QList rather than
// linked through a next field; a record that owned a single optional
// sub-record holds it in std::optional.

// Counted 8-bit strings: one length byte, then at most N characters.
using string2 = ShortString<2>;
using string4 = ShortString<4>;
using string10 = ShortString<10>;
using string15 = ShortString<15>;
using string20 = ShortString<20>;
using string40 = ShortString<40>;
using string60 = ShortString<60>;
using string80 = ShortString<80>;
using string100 = ShortString<100>;
using string255 = ShortString<255>;

// Zero-terminated UTF-16 texts: N usable characters in N + 1 units.
using str1 = FixedString<1>;
using str2 = FixedString<2>;
using Chr2 = FixedString<2>;
using str4 = FixedString<4>;
using str6 = FixedString<6>;
using str9 = FixedString<9>;
using str10 = FixedString<10>;
using str15 = FixedString<15>;
using str20 = FixedString<20>;
using str24 = FixedString<24>;
using str30 = FixedString<30>;
using str40 = FixedString<40>;
using str60 = FixedString<60>;
using str80 = FixedString<80>;
using str100 = FixedString<100>;
using str255 = FixedString<255>;

// The drawing kit has alignment types of the same name with other values;
// these two stay in this unit's namespace so the two never meet.
namespace Kelvraatyp {
enum TKXAlignHoriz : quint8 { AH_Left, AH_Right, AH_Center, AH_None };
enum TKXAlignVert : quint8 { AV_Top, AV_Bottom, AV_Center };
} // namespace Kelvraatyp

enum LoadAxis : quint8 { LA_bend_, LA_Xaxis_, LA_Yaxis_ };

// The action kinds a member is checked for.
enum ActType : quint8 {
    Axial, Shear, Moment, Deflect, Combined, ShearandBending, ShearPointLoad,
    SupportCrushing, BiAxial, LatBearing, StaticDeflection, Dynamic, Notch,
    AxialT, JntShear, Section, Hole
};

enum StressType : quint8 {
    Fbend, Ftens, Fshear, Fcomp, FcPerp, FjntShr, Fdeflect, FStatic, Fdynamic, Fcpar
};

// The member's load variables that load formulas may name; their names,
// units and descriptions are in LoadVariableTable (LoadVariables.h).
enum Variables : quint8 {
    spn, ohl, ohr, spc,
    lw0, lw1, lw2, lw3,
    ls0, ls1, ls2, ls3,
    area, larea, WPS, WPU, sw, FPL, PL1, PL2, BPL,
    rll, rls, fll, fl2, bll, rdl, r2dl, bdl, cdl, ufdl, lfdl, wdl,
    pch, dep, g42, wid, YMOD, lams, pll, g43, g41, g45, PII, el, lrtop, lrBot,
    cpt1, cpt2, cpt3, cpt4, wind,
    span1, span2, span3, span4, span5, span6, span7, span8, span9,
    Zspare11,
    lw4, lw5, lw6, lw7, lw8,
    ls4, ls5, ls6, ls7, ls8,
    sl1, sl2, sl3
};
inline constexpr int VariablesCount = sl3 + 1;

enum TLoadUnits : quint8 { kPa, kN, kg_per_m2 };

enum TDimensionUnits : quint8 { degrees_, mm_, mm_2, m, m_2 };

// Headings of the load combinations.
enum LoadLabels : quint8 { DL, LC2, LC3, LC4, LC5, LC6, LC7, LC8, LC9, LC10, NONE };

// Steel section families.
enum SteelType : quint8 {
    EA, UB, UC, CH, CHS, PR, RHS, SHS, IT, UA, SP, MSF, TFB, LSB, TH, NotDef
};

// The design code of the timber material.
enum MaterialCodeTypeSet : quint8 { mct_Australia, mct_NewZealand };

// A load case or load combination number, 1..15.
using intlc = qint32;
inline constexpr intlc intlcFirst = 1;
inline constexpr intlc intlcLast = 15;

// A position along a member in mm; members are at most 100 m long, so a
// valid position lies in -100000..100000.
using locrange = qint32;
inline constexpr locrange locrangeMin = -100000;
inline constexpr locrange locrangeMax = 100000;
constexpr bool isValidLocation(double mm) { return mm >= locrangeMin && mm <= locrangeMax; }

using LoadAxisArray = BoundedArray<double, LA_bend_, LA_Yaxis_>;
using BLC_array = BoundedArray<double, 1, 80>;
using SysFactArray = BoundedArray<double, intlcFirst, intlcLast>;
using DefFactArray = BoundedArray<double, 1, 80>;
// Reactions: support 1..10 by load combination 1..15 (kN).
using TReactArray = BoundedArray<BoundedArray<double, intlcFirst, intlcLast>, 1, 10>;
using VariablesArray = BoundedArray<double, spn, sl3>;
using ExpandIntResult = BoundedArray<qint32, 0, 20>;
using ExpandRealResult = BoundedArray<double, 0, 20>;
using ParsNumType = FixedString<20>;
using THeadLabelArray = BoundedArray<LoadLabels, intlcFirst, intlcLast>;
using THeadLabelNumArray = BoundedArray<qint32, intlcFirst, intlcLast>;
using TLoadCombHeadArray = BoundedArray<QString, intlcFirst, intlcLast>;
using TNumKelvraLCBoolArray = BoundedArray<bool, intlcFirst, intlcLast>;
using TNumKelvraLCRealArray = BoundedArray<double, intlcFirst, intlcLast>;
// Two values per load case: elements 2k-1 and 2k for load case k.
using TNumKelvraLC_1_2_RealArray = BoundedArray<double, 1, 30>;
using TRectMultArray = BoundedArray<double, 1, 4500>;
// Span lengths in order (mm), one per span.
using ContSpanType = BoundedArray<locrange, 1, 9>;

// A value per action kind.
template <typename T>
using ActArray = BoundedArray<T, Axial, Hole>;
// A value per load case.
template <typename T>
using LCArray = BoundedArray<T, intlcFirst, intlcLast>;

struct TselectRect {
    TRect R;
    qint32 Id = 0;
    QString Pstr;

    friend bool operator==(const TselectRect&, const TselectRect&) = default;
};

struct TBeamLoads {
    str2 LR_LCase;          // load case label, "DL", "LC2" ...
    str1 LR_LType;          // load type letter
    str15 LR_UDLVarible;    // load variable of a distributed load
    QString LR_UserUDL;
    QString LR_Magnitude;   // magnitude formula
    QString LR_Locs;        // location formula along the member
    QString LR_LocsY;       // location formula for the Y axis
    bool LR_Calculate = false;
    bool LR_SpareBool = false;
    QString LR_EndOffsets;

    friend bool operator==(const TBeamLoads&, const TBeamLoads&) = default;
};

using TLoadArray = BoundedArray<TBeamLoads, 1, 100>;

struct TVeroziZadiData {
    QString DefaultUdl1;
    QString DefaultUdl2;
    TLoadArray XLoadArray;
    TLoadArray YLoadArray;
    qint32 NumberOfLoadsX = 0;   // slots used in XLoadArray
    qint32 NumberOfLoadsY = 0;
    bool AnalyseLoadsOnly = false;

    friend bool operator==(const TVeroziZadiData&, const TVeroziZadiData&) = default;
};

// Results of a load formula: result k (1..20) has its type letter at
// position k of NumType ("I", "R", or "i"/"r" from a repeat group) and its
// value in IV[k] or RV[k]. Element 0 is unused.
struct ParseResultRec {
    ExpandIntResult IV;
    ExpandRealResult RV;
    QString ParsErrMsg;
    ParsNumType NumType;

    friend bool operator==(const ParseResultRec&, const ParseResultRec&) = default;
};

struct WorkStressRec {
    double F_b = 0.0;     // bending
    double F_t = 0.0;     // tension
    double F_s = 0.0;     // shear
    double F_c = 0.0;     // compression
    double F_p = 0.0;     // bearing perpendicular to grain
    double F_sj = 0.0;    // joint shear
    double Y_mod = 0.0;
    double G_mod = 0.0;
    double _G47_ = 0.0;
    double Kbird_ = 0.0;  // bird's-mouth notch factor
    double F_l = 0.0;     // bearing parallel to grain

    friend bool operator==(const WorkStressRec&, const WorkStressRec&) = default;
};

// A point, axial or moment load of the engine's point-load list.
struct PtLrec {
    Chr2 LTyp;                      // "A" axial, "M" moment, "P" point
    double PtL = 0.0;               // point load (kN)
    double PtA = 0.0;               // axial load (kN)
    double PtM = 0.0;               // applied moment (kNm)
    double G42 = 0.0;
    locrange Ptloc = 0;             // position (mm)
    QString magnitude;              // as entered, for printing
    qint32 LCN = 0;                 // load case
    qint32 PtLoadBearLength = 0;    // 0 not given, -999 none from a bearing group
    qint32 PtLoadBearWidth = 0;
    double LoadSlope = 0.0;
    bool PlotStep = false;

    friend bool operator==(const PtLrec&, const PtLrec&) = default;
};

// A notch of the member.
struct PtNrec {
    double Ndep = 0.0;    // depth (mm)
    double Nloc = 0.0;    // position (mm)
    double Nlen = 0.0;    // length (mm)
    double NZxx = 0.0;
    double Narea_ = 0.0;
    double g40 = 0.0;
    double g47 = 0.0;
    double g50 = 0.0;
    double k9_notch = 0.0;
    bool NotchInMiddleThird = false;
    double AppliedShearAndMoment = 0.0;
    double Fb_n = 0.0;
    double Fs_n = 0.0;
    double Pb_n = 0.0;
    double Pc_n = 0.0;
    double Fc_n = 0.0;
    double Ps_n = 0.0;
    double Fsj = 0.0;
    double Fsj_ = 0.0;
    double Fb_Fs = 0.0;
    double K12min = 0.0;
    double f_F = 0.0;
    double Fbf = 0.0;

    friend bool operator==(const PtNrec&, const PtNrec&) = default;
};

// Terms of the complex stability method at a point.
struct ComplexRec {
    double G26 = 0.0;
    double G27 = 0.0;
    double MLocCrit = 0.0;
    double Lay = 0.0;
    double EIyy = 0.0;
    double EIxx = 0.0;
    double GJxx = 0.0;
    double Ymax = 0.0;
    double S1complexC5 = 0.0;
    double S1ComplexC7 = 0.0;
    double S1complexC9 = 0.0;
    double S1complexC10 = 0.0;
    BoundedArray<double, 1, 2> Beta;
    BoundedArray<double, 1, 2> G25_;
    BoundedArray<double, 1, 2> Mcr;
    qint32 LD = 0;
    qint32 HD = 0;
    qint32 Ddep = 0;
    double LM = 0.0;
    double HM = 0.0;
    double Yo = 0.0;
    double Yh = 0.0;
    double Lao = 0.0;

    friend bool operator==(const ComplexRec&, const ComplexRec&) = default;
};

struct TIBeamHoledata {
    bool HoleExists = false;
    bool RoundHole = false;
    bool HoleCenter = false;
    qint32 HoleNum = 0;
    qint32 Depth = 0;
    qint32 Width = 0;
    qint32 HoleCenterLocation = 0;
    double I_t = 0.0;
    double I_n = 0.0;
    double y_ = 0.0;
    double yt_ = 0.0;
    double ReducedAreaRatio = 0.0;
    double BasicVierendeelStress = 0.0;
    BoundedArray<double, 1, 90> IBeamHoleStresses;

    friend bool operator==(const TIBeamHoledata&, const TIBeamHoledata&) = default;
};

// Where the next printed line goes.
struct PrintLocRec {
    qint32 TopX = 0;
    qint32 TopY = 0;
    qint32 BotX = 0;
    qint32 BotY = 0;
    qint32 tab = 0;

    friend bool operator==(const PrintLocRec&, const PrintLocRec&) = default;
};

struct TSteelProperties {
    double Cm = 0.0;
    BoundedArray<quint8, 0, 11> EqnArray;   // equation codes by stress position
    qint32 restraint_centers = 0;
    double Shear_area = 0.0;
    double B1 = 0.0;
    double K1 = 0.0;
    double K2 = 0.0;
    double A = 0.0;
    double B = 0.0;
    double C1 = 0.0;
    double C2 = 0.0;
    double Fob_ = 0.0;

    friend bool operator==(const TSteelProperties&, const TSteelProperties&) = default;
};

struct TLSBBearingResultRecord {
    double C1 = 0.0;
    double c2 = 0.0;
    double c3 = 0.0;
    double c4 = 0.0;
    double c5 = 0.0;
    double c6 = 0.0;
    double c7 = 0.0;
    double k = 0.0;
    double m = 0.0;
    double Thta = 0.0;
    double Cthta = 0.0;
    double Rbw = 0.0;
    double Rbf = 0.0;
    double Rb_ = 0.0;
    double fy = 0.0;
    double fyw = 0.0;
    double fyf = 0.0;
    double t = 0.0;
    double ri = 0.0;
    double Lb = 0.0;
    double Lbw = 0.0;
    double Rb_oRb = 0.0;
    double CBB = 0.0;

    friend bool operator==(const TLSBBearingResultRecord&, const TLSBBearingResultRecord&) = default;
};

struct TWebStiffnerRecord {
    qint32 StiffLoc = 0;
    bool IsReactionPt = false;
    double PointLoadAtPoint = 0.0;
    qint32 UseWebStiffner = 0;
    qint32 WebStifThick = 0;
    qint32 WebStiffDepth = 0;
    qint32 NumWebStiff = 0;
    bool WebStiffnerNeeded = false;
    bool WebStiffFailed = false;
    double Bbf = 0.0;
    double Bb = 0.0;
    double Rb = 0.0;
    double Rby = 0.0;
    double Rbb = 0.0;
    double Rs = 0.0;
    double Rsy = 0.0;
    double Rsb = 0.0;
    double Aef = 0.0;
    double Rj = 0.0;
    double Ie = 0.0;
    double Le = 0.0;
    TLSBBearingResultRecord LSBBearingResultrecord;

    friend bool operator==(const TWebStiffnerRecord&, const TWebStiffnerRecord&) = default;
};

struct TSteelProperties4100 {
    double bw = 0.0;
    double lams = 0.0;
    double lamef = 0.0;
    double lamew = 0.0;
    double Ze = 0.0;
    qint32 PL1 = 0;
    qint32 YL1 = 0;
    qint32 Pl2 = 0;
    qint32 YL2 = 0;
    qint32 PL = 0;
    qint32 YL = 0;
    bool FLR = false;
    double Ml = 0.0;
    double Mr = 0.0;
    double Ms = 0.0;
    double M2 = 0.0;
    double M3 = 0.0;
    double M4 = 0.0;
    double Moa = 0.0;
    double Mob = 0.0;
    double Mb_oh1 = 0.0;
    double Mb_oh2 = 0.0;
    double Osoh = 0.0;
    double Om = 0.0;
    double Om1 = 0.0;
    double Om2 = 0.0;
    double Os = 0.0;
    double Kt = 0.0;
    double Kl = 0.0;
    double Kr = 0.0;
    double Le = 0.0;
    double Betam = 0.0;
    qint32 LBatLoc = 0;
    qint32 RBatLoc = 0;
    double d_t_t_ratio = 0.0;
    double Vw = 0.0;
    double Vb = 0.0;
    double Vv = 0.0;
    double Ov = 0.0;
    double Fvm = 0.0;
    double Fva = 0.0;
    double Ns = 0.0;
    double Ncx = 0.0;
    double Ncy = 0.0;
    double Nc = 0.0;
    double Kf = 0.0;
    double Bax = 0.0;
    double Bay = 0.0;
    double Bb = 0.0;
    double Bcx = 0.0;
    double Bcy = 0.0;
    double lamnx = 0.0;
    double lamny = 0.0;
    double etax = 0.0;
    double etay = 0.0;
    double lamx = 0.0;
    double Lamy = 0.0;
    double Xix = 0.0;
    double Xiy = 0.0;
    double Nt = 0.0;
    bool CheckShearBending = false;
    double Vvm = 0.0;
    TWebStiffnerRecord WebStiffnerRecord;
    double Mrx = 0.0;
    double Mox = 0.0;
    double Msx = 0.0;
    str2 RestraintStr;
    double LSB_L = 0.0;
    double LSB_Lamba_d = 0.0;
    double LSB_My = 0.0;
    double LSB_Mc = 0.0;
    double LSB_Mod = 0.0;
    double LSB_GJe = 0.0;
    double LSB_D1_tw = 0.0;
    double LSB_Ekv_fy = 0.0;
    double LSB_PhiVv = 0.0;
    double LSB_fc = 0.0;
    double LSB_Zf = 0.0;
    double LSB_Zc = 0.0;
    double LSB_V_oVs = 0.0;
    double LSB_MV_oMV = 0.0;
    LCArray<double> LSB_M_oMs;

    friend bool operator==(const TSteelProperties4100&, const TSteelProperties4100&) = default;
};

struct TLSBaxialResultsRecord {
    double Cm = 0.0;
    double M_lsb = 0.0;
    double Mb_lsb = 0.0;
    double Ns = 0.0;
    double N_PhiNs = 0.0;
    LoadAxisArray N_PhiN;
    LoadAxisArray Ne;
    LoadAxisArray Alpha_N;
    LoadAxisArray Le;
    LoadAxisArray r;
    LoadAxisArray Foc;
    LoadAxisArray Lamc;
    LoadAxisArray fn;
    double Cm_M = 0.0;
    LoadAxisArray CombinedRec;
    LoadAxisArray BiAxialRec;
    double Aeff = 0.0;
    double Anet = 0.0;
    double Fy = 0.0;
    double fu = 0.0;
    double kt = 0.0;
    double nt1 = 0.0;
    double nt2 = 0.0;

    friend bool operator==(const TLSBaxialResultsRecord&, const TLSBaxialResultsRecord&) = default;
};

// The actions at a calculation point for one action kind: values 1..80 per
// base load case (for shear and moment the value left of a step), 81..160
// the value right of a step (shear and moment) or per combination
// (deflection), 161..240 per combination, 241..320 for the member design.
// PlotStep and PlotStepSet are used in the Axial block only. The values
// take room only up to the highest one written, and those of the base
// cases may live in the table of the point's list.
struct ActionBlock {
    // written out, so that a point's blocks are not first cleared
    // and then given their values
    ActionBlock() {}

    PointValues Values;
    bool PlotStep = true;       // true until a load drawn without a step is applied
    bool PlotStepSet = false;   // set by the first point or moment load applied

    friend bool operator==(const ActionBlock&, const ActionBlock&) = default;
};

// A point's action blocks, one per action kind (Axial .. Hole). Those the
// load application writes, axial to deflection, live in the point; the
// rest take room together once one of them is reached to be written, as
// most points of an analysis never hold any of them. Reading a block
// without room gives an empty block.
class PointActionBlocks
{
public:
    static constexpr int Low = Axial;
    static constexpr int High = Hole;
    static constexpr int Count = High - Low + 1;

    static constexpr bool contains(int index) { return index >= Low && index <= High; }
    static constexpr int size() { return Count; }

    ActionBlock& operator[](int index)
    {
        Q_ASSERT(contains(index));
        if (index < kOwn)
            return m_own[static_cast<std::size_t>(index)];
        return (*m_rest)[static_cast<std::size_t>(index - kOwn)];
    }
    const ActionBlock& operator[](int index) const
    {
        Q_ASSERT(contains(index));
        if (index < kOwn)
            return m_own[static_cast<std::size_t>(index)];
        return (*m_rest)[static_cast<std::size_t>(index - kOwn)];
    }
    ActionBlock& at(int index)
    {
        if (!contains(index))
            throw std::out_of_range("array index out of range");
        return (*this)[index];
    }
    const ActionBlock& at(int index) const
    {
        if (!contains(index))
            throw std::out_of_range("array index out of range");
        return (*this)[index];
    }

    friend bool operator==(const PointActionBlocks&, const PointActionBlocks&) = default;

private:
    static constexpr int kOwn = Deflect + 1;
    std::array<ActionBlock, std::size_t(kOwn)> m_own;
    HeapRecord<std::array<ActionBlock, std::size_t(Count - kOwn)>> m_rest;
};

// A calculation point of the member, ordered by position in its list.
// Every field starts from its own initialiser; the constructor is written
// out so that making a point does not first clear its record and then fill
// it again. The fields are laid out by kind, the numbers and flags first,
// so that those starting as zero lie together and are cleared a block at
// a time.
struct PointRec {
    PointRec() {}

    locrange dist = 0;              // negative at the end of a span
    locrange LBtop = 0;
    locrange LBbot_ = 0;
    locrange Ltens = 0;
    locrange Lcomp = 0;
    locrange LX = 0;
    locrange LY = 0;
    qint32 LengthBearing = 0;
    qint32 PtLoadBearingLength = 0;
    qint32 PtLoadBearingWidth = 0;
    bool MomentPlotPoint = false;   // 2 mm before or after an applied moment
    quint8 SN = 0;                  // span number, from 1
    bool LoadAppliedTensionFace = false;
    bool ContinuousRest = false;
    bool ShearOverSupport = false;
    bool IsMomentSupport = false;
    bool _2ndMomentSupportPoint = false;
    bool CheckPointLoadBuckling = false;
    double s1_Simple = 0.0;
    double s1_Complex = 0.0;
    double AdoptedS1 = 0.0;
    double s2 = 0.0;
    double s3 = 0.0;
    double rho = 0.0;
    double rhoC = 0.0;
    double _G47_ = 0.0;
    double ROundZxx = 0.0;
    double Mb = 0.0;
    double Mm = 0.0;
    double K_7 = 0.0;
    double K_12 = 0.0;
    double EndMoment = 0.0;   // the moment of the last load element applied alone
    ActArray<double> Kprod;
    // the design's working stresses per combination and load-share values
    // take room only once written: most points of an analysis never hold
    // any, and clearing them for every point cost more than the analysis
    GrowingArray<WorkStressRec, intlcFirst, intlcLast> AllowWS;
    GrowingArray<double, 1, 120> LoadShare;
    GrowingArray<quint8, 1, 92> failmode; // takes room only once written
    // per combination, taking room only once written: only the points the
    // bearing checks reach hold any
    GrowingArray<double, intlcFirst, intlcLast> AppliedPointLoad;
    GrowingArray<double, intlcFirst, intlcLast> AppliedBearingPressure;
    GrowingArray<double, intlcFirst, intlcLast> AllowableBearingPressure;
    std::vector<PtNrec> PNotchData;                 // notches at the point, in order
    HeapRecord<TIBeamHoledata> IBeamHoleData;     // I-beams with holes only
    HeapOptional<TSteelProperties4100> SteelData4100;
    HeapRecord<TLSBaxialResultsRecord> LSBAxialResultsRecord; // steel sections only
    PointSharesOf<ActArray<double>> LoadRat; // per combination, cleared when first written
    PointActionBlocks IntAct;
    std::optional<ComplexRec> Pcomplex;
    std::optional<TSteelProperties> SteelData;

    friend bool operator==(const PointRec&, const PointRec&) = default;
};

// The working load record of the load engine.
struct TCurLoadRec;

struct TCalcLoadReduct {
    bool Apply = false;
    bool UseOHG45 = false;
    // Not owned: the working load of each base case that needs a factor.
    BoundedArray<TCurLoadRec*, 1, 80> CurLoadPtr;
    locrange Spn = 0;
    locrange Spc = 0;
    double Hb = 0.0;
    double hc = 0.0;
    qint32 Nc = 0;
    BLC_array Vars;
    // Rows 2 (g42) and 3 (g43) start at 1.
    BoundedArray<BLC_array, 1, 5> G4_val = initialG4();
    BLC_array _PLL;
    double Hr = 0.0;
    double Hf = 0.0;
    double BMG47 = 0.0;
    double Ef = 0.0;
    double Ifasia = 0.0;
    double G50 = 0.0;
    bool UseOHG42 = false;
    bool UseOHG43 = false;

    static BoundedArray<BLC_array, 1, 5> initialG4()
    {
        BoundedArray<BLC_array, 1, 5> g;
        g[2].fill(1.0);
        g[3].fill(1.0);
        return g;
    }
};

struct ContSpanRec {
    ContSpanType Cont_span;   // negative: cantilever (first or last); 1: moment support
    locrange TotLength = 0;   // sum of the absolute spans
    quint8 NumSpans = 0;      // 1..9

    friend bool operator==(const ContSpanRec&, const ContSpanRec&) = default;
};

// Restraint data of a member.
struct TResData {
    QString Material;                 // "S" steel, "T" timber ...
    qint32 TopRest_ = 0;
    qint32 BotRest_ = 0;
    qint32 XAxisRest_ = 0;
    qint32 YaxisRest_ = 0;
    qint32 NumberofElements_ = 0;     // calculation divisions per span
    bool TopRestCent_ = false;
    bool BotRestCent_ = false;
    bool YCentered_ = false;
    bool XCenterd_ = false;
    bool CentreSupportRestraint_ = false;
    bool SupportTorsion_ = false;
    bool DiscreteLocations = false;
    bool PlaceBattensAtCFPoint = false;
    QString DiscreteLocationsTop;     // formula text
    QString DiscreteLocationsBottom;
    BoundedArray<qint32, 1, 2> BearLength_;   // [1] member ends, [2] interior supports
    BoundedArray<double, 1, 3> G13_;
    QString ConstantLocationsTop;
    QString ConstantLocationsBottom;

    friend bool operator==(const TResData&, const TResData&) = default;
};

struct CritVals {
    quint8 ldcase = 0;                 // governing combination
    double DesignValue = 0.0;
    double StressFactor_ = 0.0;
    locrange location_ = 0;
    LCArray<double> Max;
    LCArray<double> Min;
    double MaxDeflection = 0.0;
    double DeflectionStressFactor = 0.0;
    double MaxDeflectionRatio = 0.0;
    double DeflectionRatioStressFactor = 0.0;

    friend bool operator==(const CritVals&, const CritVals&) = default;
};

struct CritRec {
    ActArray<CritVals> SV;
    double BearingStress = 0.0;
    ActType CriticalActionType = Axial;
    CritVals CriticalValues;
    LCArray<double> AxialStressRatios;

    friend bool operator==(const CritRec&, const CritRec&) = default;
};

struct TVantreeFontRec {
    string255 FR_name;
    qint32 FR_size = 0;          // points
    TFontStyles FR_style = 0;
    TColor FR_Color = clBlack;

    friend bool operator==(const TVantreeFontRec&, const TVantreeFontRec&) = default;

    // The record form: name at 0 (256 bytes), size at 256, style byte at
    // 260, three pad bytes, colour at 264; little-endian.
    static constexpr int RecordSize = 268;
};

// Timber design data of the member being designed.
struct TMemData {
    QString Mat_;                 // "T" timber, "S" steel
    LoadAxis Axis = LA_bend_;
    QString JntGrp_;
    QString Timber_;
    double Moisture_ = 0.0;       // %
    double EIyy_ = 0.0;
    double EIxx_ = 0.0;
    double GJxx_ = 0.0;
    double Zxx_ = 0.0;
    double Ixx_ = 0.0;
    double CSA_ = 0.0;
    double YMod_ = 0.0;
    double LamFactor_ = 0.0;
    double Pitch_ = 0.0;          // degrees
    double Phicomp = 0.0;
    double PhiTens = 0.0;
    double PhiMoment = 0.0;
    double PhiShear = 0.0;
    double PhiBear = 0.0;
    qint32 NumVertLams_ = 0;
    double WidthUS_ = 0.0;
    double Depth_ = 0.0;
    double Width_ = 0.0;
    double EffectiveWidth_ = 0.0;
    QString Grade_;
    qint32 EMC = 0;
    qint32 StructuralApplication = 0;
    bool IsTimberUnseasoned = false;
    bool TimberRemainsGreen = false;
    bool UseHalfLay = false;
    bool IsGLUELAM = false;
    bool IsLVL = false;
    BoundedArray<double, 1, 18> G_;
    LoadAxisArray K12_;
    BoundedArray<double, 1, 10> K11_;
    BoundedArray<double, 1, 33> K_;
    double j6 = 0.0;
    double K4_Tens_Shear = 0.0;
    double K11_Tens = 0.0;
    BoundedArray<double, 1, 11> OHFactors;
    double FaciaEI = 0.0;
    qint32 BMDepth_ = 0;
    // the stiffness reduction the load engine divided the left-hand
    // cantilever's own deflections by (bird's mouth); 0 before loads are
    // applied
    double BirdsMouthStiffness_ = 0.0;
    qint32 FaciaDepth_ = 0;
    qint32 FaciaWidth_ = 0;
    qint32 FaciaGrade_ = 0;
    double CMEcIc_ = 0.0;
    qint32 CMWidth_ = 0;
    qint32 CMDepth_ = 0;
    qint32 CMLocation_ = 0;
    double CMYMod_ = 0.0;
    qint32 CMSpace_ = 0;
    QString CMSpaceStr_;
    BoundedArray<double, 1, 16> CompFact_;
    QString ConDistFactStr_;
    QString PartDistFactStr_;
    SysFactArray KsysS_;
    DefFactArray KsysD_;
    double CamberRatio_ = 0.0;
    bool UseLS_ = false;
    bool Complex_ = false;
    bool SysFact_ = false;
    bool UseInGrade_ = false;
    bool UseIGK11Values_ = false;
    bool _UseK9Compresion = false;
    bool UsePll_ = false;
    bool LL_def_ONLY_ = false;
    bool LoadShare_ = false;
    bool ApplyPreCamber_ = false;
    bool CalcBearing = false;
    bool NoLam_ = false;
    bool SoftWood_ = false;
    str4 DesStr1;
    str4 DesStr2;
    double NotchZxx_ = 0.0;
    double NotchCSA_ = 0.0;
    bool IsWallstud = false;
    bool NotchApplyNetXSectFb = false;
    bool NotchApplyNetXSectFt = false;
    bool NotchApplyNetXSectFc = false;
    qint32 NotchDepth_ = 0;
    bool ApplyTemperatureKFactor = false;
    bool RoundTimber = false;
    bool RadiataPine_ = false;
    bool Steamed_ = false;
    bool PoleShaved_ = false;
    qint32 AvgDiameter_ = 0;
    double J9_ = 0.0;             // creep factor of round timber
    double K21Axial = 0.0;
    double K21Shear = 0.0;
    double K21Moment = 0.0;
    double K21AxialT = 0.0;
    bool IsIBeam_ = false;
    bool ReinForceCant = false;
    double BasicFsply = 0.0;
    double Eply = 0.0;
    double SPly = 0.0;
    double QNail = 0.0;
    double FbPly = 0.0;
    double ZxPly = 0.0;
    double PhiPly = 0.0;
    double PhiNail = 0.0;
    double K12Ply = 0.0;
    double K13Ply = 0.0;
    double K14Ply = 0.0;
    double K16Ply = 0.0;
    double K17Ply = 0.0;
    double K19Ply = 0.0;
    double G19 = 0.0;
    double G61 = 0.0;
    double CapacityNail = 0.0;
    double MNail = 0.0;
    double MPly = 0.0;
    double Fsply = 0.0;
    double TotalShearOfNails = 0.0;
    double ModifyDef = 0.0;
    qint32 noofPly = 0;
    qint32 thickply = 0;
    qint32 NumNails = 0;
    double NZFn = 0.0;
    double NZAr = 0.0;
    double NZFo = 0.0;
    double NZm = 0.0;
    double NZK = 0.0;
    double NZFnRatio = 0.0;
    double NZArRatio = 0.0;
    // Per load case: reactions of a pitched member are divided by the
    // cosine of the pitch rather than multiplied.
    LCArray<bool> ModifyByPitch;
    QString SupportingMemberGrade;
    qint32 BirdsMouthNotchDepth = 0;
    qint32 BirdsMouthNotchLength = 0;
    bool UseEuroCodeDynamicEquations = false;
    bool IgnoreIBeamPenetration = false;

    friend bool operator==(const TMemData&, const TMemData&) = default;
};

// A steel section as the section files describe it.
struct TSteelData {
    SteelType SteelTypeMark = EA;
    str20 SD_name;
    double SD_depth = 0.0;
    double SD_width = 0.0;
    double SD_d = 0.0;
    double sp1 = 0.0;
    double SD_Mass = 0.0;         // per metre
    double SD_Flange_thk = 0.0;
    double SD_Web_thk = 0.0;
    double SD_fyld = 0.0;
    double sd_ymod = 0.0;
    double SD_csa = 0.0;
    double SD_Jxy = 0.0;
    double SD_Iw = 0.0;
    double SD_Ixx = 0.0;
    double SD_Zxx = 0.0;
    double SD_Rxx = 0.0;
    double SD_Cx = 0.0;
    double SD_Iyy = 0.0;
    double SD_Zyy = 0.0;
    double SD_ryy = 0.0;
    double SD_cy = 0.0;
    double SD_Zmax = 0.0;
    double SD_Zmin = 0.0;
    double SD_Rmax = 0.0;
    double SD_Rmin = 0.0;
    double SD_Ve = 0.0;
    qint32 GradeValues = 0;
    qint32 NumberOf = 0;
    double SD_Fu = 0.0;
    double SD_Zexx = 0.0;
    double SD_Zeyy = 0.0;
    double SD_Sxx = 0.0;
    double SD_Syy = 0.0;
    double SD_kf = 0.0;
    double SD_fyldweb = 0.0;
    double SD_Ro = 0.0;
    str2 CompactX;
    str2 CompactY;
    str2 SD_CompactX;
    str2 SD_CompactY;
    bool SD_UseWebStiffner = false;
    qint32 SD_WebDepth = 0;
    qint32 SD_WebThick = 0;
    bool ColdFormed = false;
    double OverRideKr = 0.0;
    double OverRideKl = 0.0;
    double OverRideKt = 0.0;
    double OverRideBM = 0.0;
    double SD_GJf = 0.0;
    double sd_d1 = 0.0;
    double SD_Ae = 0.0;
    double SD_IeyL = 0.0;
    double SD_IeyR = 0.0;
    double SD_ZeyL = 0.0;
    double SD_ZeyR = 0.0;
    double SD_Ze = 0.0;

    friend bool operator==(const TSteelData&, const TSteelData&) = default;
};

// Pointer types, for callers that refer to a record they do not own.
using PSelectRect = TselectRect*;
using PBeamLoads = TBeamLoads*;
using PLoadArray = TLoadArray*;
using PtNptr = PtNrec*;
using PcomplexRec = ComplexRec*;
using PSteelProperties = TSteelProperties*;
using PSteelProperties4100 = TSteelProperties4100*;
using LocationPtr = PointRec*;
using LoadReductPtr = TCalcLoadReduct*;
using ContSpanPtr = ContSpanRec*;
using PResData = TResData*;
using PMemData = TMemData*;
using PSteelData = TSteelData*;
using PcritRec = CritRec*;

// Labels of the WorkStressRec stresses, indexed by StressType.
inline constexpr std::array<QStringView, 10> StressLabels = {
    u"F'b", u"F't", u"F's", u"F'c", u"F'p", u"F'sj", u"", u"", u"", u""};

inline constexpr std::array<QStringView, 16> StressGradeCodes = {
    u"F42", u"F52", u"F62", u"F72", u"F82", u"F92", u"F102", u"F81",
    u"F828", u"F928", u"F718", u"F818", u"F918", u"F1018", u"F1118", u"F1218"};

inline constexpr std::array<QStringView, 3> TimberMarkCodes = {u"TM8TM", u"TM11TM", u"TM12TM"};

// The texts of MaterialCodeTypeSet, indexed by it.
inline constexpr std::array<QStringView, 2> MaterialCodeNames = {
    u"Australian AS1720:2010", u"New Zealand NZS3603:1993"};

namespace Kelvraatyp {

// The same tables as in KelvraCommonTypes.
inline constexpr const auto& BearingAlignmentNames = ::BearingAlignmentNames;
inline constexpr const auto& FaceAlignmentNames = ::FaceAlignmentNames;

// The record form of a font record (TVantreeFontRec::RecordSize bytes).
QByteArray fontRecToRecord(const TVantreeFontRec& font);
// Reads a font record from the start of bytes; false when fewer than
// RecordSize bytes are given (font is then left as it was).
bool fontRecFromRecord(QByteArrayView bytes, TVantreeFontRec& font);

} // namespace Kelvraatyp
