/*
 * Turns a member and its section into the records that the calculation about one axis reads.
 * SetMemberDataPointer resets the member data and, by the material letter, hands it to setTimber
 * or setSteel, which fill in the section values. SetDesignVals fills the values that load formulas
 * name; the member data passed to it must already be set, because it reads the lamination count
 * from there. SetSteelDataPointer works from the steel section alone and reports a section that
 * lacks a needed value. The timber property object is changed on the way, as setTimber makes it
 * recalculate its section values.
 */
#include "engine/driver/MemberDataSetup.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/LoadVariables.h"
#include "core/text/KelvraCompString.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompConnection.h"

#include <cmath>

using KelvraCompString::Str_to_Int;
using KelvraCompString::Str_to_Real;

namespace MemberDataSetup {

namespace {

int rounded(double value)
{
    return static_cast<int>(std::nearbyint(value)); // halves to the even neighbour
}

// Plywood that reinforces a cantilevered I-beam.
void setPlyReinforcement(TMemData& m, bool UseLS, int plies)
{
    // UseLS changes only BasicFsply and FbPly; the other plywood values are the same in both
    // modes.
    m.BasicFsply = UseLS ? 5.3 : 1.8;
    m.Eply = 10500;
    m.QNail = 665;
    m.FbPly = UseLS ? 35 : 11;
    m.ZxPly = 127690;
    m.K13Ply = 1.0;
    m.K14Ply = 1.0;
    m.K16Ply = 1.1;
    m.K17Ply = 1.0;
    m.K19Ply = 1.0;
    m.G19 = 1.0;
    m.G61 = 1.3;
    m.noofPly = plies;
    m.thickply = 15;
    m.PhiNail = 0.85;
    m.PhiPly = 0.9;
}

// Expects a freshly reset record, since several fields are written on some paths only.
// Manufactured beams take tabulated values and return early; other timber lets t compute its
// properties, which are then read back for the axis.
void setTimber(MaterialCodeTypeSet mct, TMemData& m, LoadAxis Axis, bool UseLS, TKelvracompData& comp,
               TTimberProp& t, const QString& path)
{
    const TTimberRecord& rec = comp.GetTimberRecord();
    const int moisture = KelvraCompTimber::GetTimberMoisture(mct, path, rec.Timber);
    m.SupportingMemberGrade = rec.SupportingMemberGrade;
    // The two flags overlap: a moisture of 15 sets neither, 20 sets only the first, and 25 with a
    // positive EMC sets both.
    m.IsTimberUnseasoned = moisture > 15;
    m.TimberRemainsGreen = moisture >= 25 && rec.EMC > 0;
    // Values outside 1 to 3 are pulled to the nearest end, so a record holding 0 counts as 1.
    m.StructuralApplication = std::clamp(static_cast<int>(rec.StructuralApplication), 1, 3);
    m.ApplyTemperatureKFactor = rec.TemperatureFactor;
    m.DesStr1 = UseLS ? QStringLiteral("LS1") : QStringLiteral("PS1");
    // Without UseLS both strings are PS1; only UseLS tells the two apart.
    m.DesStr2 = UseLS ? QStringLiteral("LS2") : QStringLiteral("PS1");
    m.SoftWood_ = UseLS && t.GetSoftWood();
    m.IsGLUELAM = KelvraCompTimber::GetTimberGlueLam(mct, path, rec.Timber);
    m.IsLVL = m.IsGLUELAM && KelvraCompTimber::GetTimberLamsVertical(mct, path, rec.Timber);
    m.Depth_ = rec.Depth;
    m.Width_ = rec.Width;
    m.NumVertLams_ = rec.NumberOf;
    // The cast makes the product a floating point one; two pieces of 45 give 90. The connection
    // check below may reduce this to a single piece.
    m.EffectiveWidth_ = static_cast<double>(rec.NumberOf) * rec.Width;
    m.ApplyPreCamber_ = t.GetPreCamber() != 0;
    m.CamberRatio_ = t.GetPreCamber();
    m.FaciaDepth_ = Str_to_Int(rec.FaciaDepth);
    m.FaciaWidth_ = Str_to_Int(rec.FaciaWidth);
    m.FaciaGrade_ = KelvraCompTimber::SolveCrossingGrade(mct, path, rec.FaciaGrade, UseLS);
    // Factors start at 1.0 so that one nobody sets leaves a product unchanged. The index is
    // 1-based; element 0 is not written here.
    for (int i = 1; i <= 33; ++i)
        m.K_[i] = 1.0;

    // The sizes from the record, stored above, are replaced by those of the manufactured section,
    // and the width is that of its flange.
    if (t.GetManufactured()) {
        m.IsIBeam_ = true;
        m.Grade_ = rec.Grade;
        m.Depth_ = t.GetManDepth();
        m.Width_ = t.GetManFlangeWidth();
        m.EffectiveWidth_ = t.GetManFlangeWidth();
        m.YMod_ = t.GetManY_Mod();
        // Stiffness is the given quantity here and Ixx_ is worked back from it: a tabulated 800
        // becomes 8e11, and with a modulus of 10000 Ixx_ is 8e7. A zero modulus gives a zero Ixx_
        // instead of a division by zero.
        m.EIxx_ = static_cast<double>(t.GetManEI(rec.NumberOf)) * 1e9;
        m.Ixx_ = m.YMod_ != 0.0 ? m.EIxx_ / m.YMod_ : 0.0;
        m.GJxx_ = static_cast<double>(t.GetManGJ_(rec.NumberOf)) * 1e6;
        m.EIyy_ = t.GetManIyy(rec.NumberOf) * m.YMod_;
        m.Moisture_ = 12.0;
        m.LamFactor_ = 1.0;
        // The record's PoleShaved flag serves two purposes: here it asks for plywood
        // reinforcement, while for round timber it is stored as PoleShaved_.
        m.ReinForceCant = rec.PoleShaved;
        if (m.ReinForceCant)
            setPlyReinforcement(m, UseLS, rec.numCant);
        // SetProperties and the axis branches below are for timber that is not manufactured.
        return;
    }
    // Must run before the getters of t below are read, as they return what it works out. The last
    // argument is false until a connection factor is found; then the call is repeated with true.
    t.SetProperties(rec.Depth, rec.Width, rec.NumberOf, false);
    m.Moisture_ = moisture;
    m.NoLam_ = false;
    if (t.GetRoundTimber()) {
        m.NumVertLams_ = 1;
        m.RoundTimber = true;
        m.RadiataPine_ = t.GetRadiataPine();
        m.PoleShaved_ = rec.PoleShaved;
        m.Steamed_ = false;
        // The halving is done on whole numbers, so 200 and 205 give 405 / 2 = 202.
        m.AvgDiameter_ = rounded(rec.Depth + rec.Width) / 2;
        m.J9_ = m.K21Axial = m.K21Shear = m.K21Moment = m.K21AxialT = 1.0;
    }
    // Every axis value other than LA_Yaxis_ takes the upright section.
    if (Axis != LA_Yaxis_) {
        m.LamFactor_ = 1.0;
        if (rec.NumberOf >= 2) {
            // pieces joined by the connection act together only when it
            // gives a factor
            const double value = Str_to_Real(KelvraCompConnection::GetConnectionValue(path, rec.ConnectionName));
            if (value > 0) {
                m.LamFactor_ = value;
                t.SetProperties(rec.Depth, rec.Width, rec.NumberOf, true);
            } else {
                // Without a factor the width falls back to one piece, so two pieces of 45 count as
                // 45 and not 90. NumVertLams_ still keeps the number of pieces.
                m.EffectiveWidth_ = m.Width_;
                m.NoLam_ = true;
            }
        }
        m.EIyy_ = t.GetEIyy();
        m.GJxx_ = t.GetGJxx();
        m.EIxx_ = t.GetEIxx();
        m.Zxx_ = t.GetZxx();
        m.Ixx_ = t.GetIxx();
        m.WidthUS_ = t.GetWidthUS(rounded(m.Width_));
    } else {
        m.LamFactor_ = 1.0;
        // About Y the pieces side by side make up the depth: three of 45 by 200 become one
        // lamination 135 deep and 200 wide.
        m.Depth_ = static_cast<double>(rec.Width) * rec.NumberOf;
        m.Width_ = rec.Depth;
        m.NumVertLams_ = 1;
        m.EffectiveWidth_ = m.Width_;
        // The getters are crossed on purpose: the section's own yy values become the xx values of
        // the turned member, and the other way round.
        m.EIyy_ = t.GetEIxx();
        m.GJxx_ = t.GetGJyy();
        m.EIxx_ = t.GetEIyy();
        m.Zxx_ = t.GetZyy();
        m.Ixx_ = t.GetIyy();
        m.WidthUS_ = t.GetDepthUS(rounded(m.Depth_));
    }
    m.Grade_ = t.GetGradeStr();
    m.CSA_ = t.GetCSA();
    m.YMod_ = t.GetE();
    m.UseInGrade_ = t.GetUseIG();
}

// Area, inertia and modulus are those of one section times the number of sections; there is no
// connection factor as there is for timber.
void setSteel(TMemData& m, LoadAxis Axis, bool UseLS, TSteelProp& s)
{
    const int n = s.GetNumberOf();
    const double E = s.Getsd_ymod();
    m.CSA_ = n * s.GetSD_csa();
    m.YMod_ = E;
    m.Moisture_ = 0;
    m.DesStr1 = UseLS ? QStringLiteral("LS1") : QStringLiteral("PS1");
    m.DesStr2 = UseLS ? QStringLiteral("LS2") : QStringLiteral("PS1");
    const SteelType type = s.GetCurrentSteelTypeMark();
    m.PhiMoment = m.Phicomp = m.PhiTens = m.PhiShear = m.PhiBear = 0.9;
    // These two types get lower factors for compression and bearing; moment, tension and shear
    // stay at 0.9.
    if (type == PR || type == LSB) {
        m.Phicomp = 0.85;
        m.PhiBear = 0.75;
    }
    if (Axis != LA_Yaxis_) {
        m.Depth_ = s.GetSD_depth();
        m.Width_ = s.GetSD_width();
        m.NumVertLams_ = n;
        m.EIyy_ = n * s.GetSD_Iyy() * E;
        m.EIxx_ = n * s.GetSD_Ixx() * E;
        m.Zxx_ = n * s.GetSD_Zxx();
        m.Ixx_ = n * s.GetSD_Ixx();
    } else {
        // Turned about Y, the widths of the sections add up to the depth: two sections 75 wide
        // give 150, held as one lamination. The inertias and moduli exchange to match.
        m.Depth_ = n * s.GetSD_width();
        m.Width_ = s.GetSD_depth();
        m.NumVertLams_ = 1;
        m.EIyy_ = n * s.GetSD_Ixx() * E;
        m.EIxx_ = n * s.GetSD_Iyy() * E;
        m.Zxx_ = n * s.GetSD_Zyy();
        m.Ixx_ = n * s.GetSD_Iyy();
    }
}

} // namespace

// Of DesignValues only lams is written here; SetDesignVals sets the rest. The property object has
// to match the material letter, or no section values are filled in.
void SetMemberDataPointer(MaterialCodeTypeSet MaterialCodeType, TMemData& MemData, LoadAxis Axis, bool UseLS,
                          bool LLDefOnly, bool CalcBearing, bool UseHalfLay, TKelvracompData& CompData,
                          TSteelProp* SteelProp, TTimberProp* TimberProp, const QString& DataBaseSystemPath,
                          VariablesArray& DesignValues)
{
    // The reset keeps values of an earlier axis or material from surviving in fields that the
    // chosen path does not write.
    MemData = TMemData();
    TMemData& m = MemData;
    const QChar mat = CompData.Getmat();
    m.Mat_ = QString(mat);
    m.Axis = Axis;
    m.UseLS_ = UseLS;
    m.Pitch_ = CompData.GetPitch();
    m.UseHalfLay = UseHalfLay;
    m.LL_def_ONLY_ = LLDefOnly;
    m.CalcBearing = CalcBearing;
    m.UseEuroCodeDynamicEquations = CompData.GetUseEuroCodeDynamicEquations();
    m.IgnoreIBeamPenetration = CompData.GetIgnoreIBeamPenetration();
    for (int LC = 1; LC <= 15; ++LC)
        m.ModifyByPitch[LC] = CompData.GetUserDefinedModifyLCombByPitch(LC);
    // Timber gets at least 15: a record value of 12 gives 15 and 18 stays 18. Other materials get
    // 0.
    m.EMC = mat == u'T' ? std::max(15, static_cast<int>(CompData.GetTimberRecord().EMC)) : 0;
    m.j6 = 1.0;

    if (mat == u'T' && TimberProp)
        setTimber(MaterialCodeType, m, Axis, UseLS, CompData, *TimberProp, DataBaseSystemPath);
    else if (mat == u'S' && SteelProp)
        setSteel(m, Axis, UseLS, *SteelProp);
    DesignValues[lams] = m.NumVertLams_;

    m.CMSpace_ = CompData.GetCrossSpacing();
    m.CMWidth_ = CompData.GetCrossWidth();
    m.CMDepth_ = CompData.GetCrossDepth();
    m.CMLocation_ = CompData.GetCrossLocation();
    m.CMYMod_ = KelvraCompTimber::SolveCrossingGrade(MaterialCodeType, DataBaseSystemPath, CompData.GetCrossGrade(),
                                                     UseLS);
    const double compFactors[] = {0.2, 0.95, 0, 0.2, 1.0, 0.15, 0.75, 0, 0.2, 1.0};
    // The target is 1-based and the table 0-based, so CompFact_[1] is 0.2 and CompFact_[10] is
    // 1.0; entries 11 to 16 become 0.
    for (int i = 1; i <= 16; ++i)
        m.CompFact_[i] = i <= 10 ? compFactors[i - 1] : 0.0;
    const double overhang[] = {0.2, 0.69, 18.0, 0.33, 5.7, 1.24, 0.48, 0.3, 1.0, 0, 0};
    // The bound must equal the number of table entries, 11, or the read runs past the array.
    for (int i = 1; i <= 11; ++i)
        m.OHFactors[i] = overhang[i - 1];
    m.ConDistFactStr_.clear();
    m.PartDistFactStr_.clear();
    // False only for round timber without in-grade values. Both flags come from setTimber, so this
    // has to stay after that call.
    m.Complex_ = !(m.RoundTimber && !m.UseInGrade_);
    m.SysFact_ = true;
    m.LoadShare_ = true;
    m.UsePll_ = false;
}

// Values are stored for the section as it stands: no axis is passed in, so dep and wid are not
// exchanged here.
void SetDesignVals(VariablesArray& DesignValues, TKelvracompData& CompData, TSteelProp* SteelProp,
                   QStringList& PitchVariables, const TMemData* MemData, TTimberProp* TimberProp)
{
    // Clears the whole enumerator range from spn to sl3, so everything below must follow it, and
    // the order of the enumerators matters.
    for (int v = spn; v <= sl3; ++v)
        DesignValues[v] = 0.0;
    // This lasts only when neither material branch at the end runs, because both write lams again.
    if (MemData)
        DesignValues[lams] = MemData->NumVertLams_;
    DesignValues[spc] = CompData.GetSpacing();
    DesignValues[pch] = CompData.GetPitch();
    // The first three characters decide after trimming: "R", "r" and "R  1" match, "R1" does not.
    if (CompData.GetMemberTypeMark().left(3).trimmed().compare(QLatin1String("R"), Qt::CaseInsensitive) == 0)
        DesignValues[rll] = Str_to_Real(KelvraCompString::ExtractCommaWord(CompData.GetDefaultUdl1(), 2));

    PitchVariables.clear();
    for (int i = 1; i <= 18; ++i) {
        const Variables code = CompData.GetVariableArrayCode(i);
        const double value = CompData.GetVariableArrayvalue(i);
        const TDimensionUnits units = CompData.GetVariableArrayUnits(i);
        // Two separate ranges; codes between ls3 and lw4 are not treated as widths.
        const bool width = (code >= lw0 && code <= ls3) || (code >= lw4 && code <= ls8);
        if (width) {
            // Metres become millimetres, so 2.4 is stored as 2400; degrees are stored as given. A
            // width in any other unit is not stored.
            if (units == mm_ || units == degrees_)
                DesignValues[code] = value;
            else if (units == m)
                DesignValues[code] = value * 1000.0;
            if (units == degrees_)
                PitchVariables.append(LoadVariables::variableName(code).toUpper().left(9) + u' '
                                      + KelvraCompString::Real_to_str(value, 0, 2, 2));
        } else if (code == area || code == larea) {
            // Areas end in square metres: 2500000 mm2 gives 2.5. Any other unit is passed over.
            if (units == mm_2)
                DesignValues[code] = value / 1000000.0;
            else if (units == m_2)
                DesignValues[code] = value;
        }
    }
    for (int j = 1; j <= 8; ++j) {
        const Variables code = CompData.GetLoadVariableArrayCode(j);
        if ((code >= FPL && code <= wdl) || (code >= sl1 && code <= sl3)) {
            // For example, 50 kg/m2 is stored as 50 / 1000 * 9.8 = 0.49; values in other units go
            // in unchanged.
            const double value = CompData.GetLoadVariableArrayvalue(j);
            // kg/m2 to kPa
            DesignValues[code] = CompData.GetLoadVariableArrayUnits(j) == kg_per_m2 ? value / 1000.0 * 9.8 : value;
        }
    }
    const QChar mat = CompData.Getmat();
    if (mat == u'T' && TimberProp) {
        const TTimberRecord& rec = CompData.GetTimberRecord();
        // Manufactured beams take their sizes from the property object, other timber from the
        // record. For both, sw is written only when member data is given, since the weight depends
        // on its lamination count.
        if (TimberProp->GetManufactured()) {
            DesignValues[dep] = TimberProp->GetManDepth();
            DesignValues[wid] = TimberProp->GetManFlangeWidth();
            DesignValues[lams] = TimberProp->GetNumberOf();
        } else {
            DesignValues[dep] = rec.Depth;
            DesignValues[wid] = rec.Width;
            DesignValues[lams] = rec.NumberOf;
        }
        // kg/m to kN/m
        if (MemData)
            DesignValues[sw] = TimberProp->GetTimberWeight(MemData->NumVertLams_) / 98.0;
    } else if (mat == u'S' && SteelProp) {
        DesignValues[dep] = SteelProp->GetSD_depth();
        DesignValues[wid] = SteelProp->GetSD_width();
        DesignValues[lams] = SteelProp->GetNumberOf();
        // Uses lams from the line above, so the two must stay in this order.
        DesignValues[sw] = SteelProp->GetSD_Mass() / 98.0 * DesignValues[lams];
    }
}

// On false the record may be partly or fully filled and must not be used. Halted is only ever set
// to true here, so the caller initialises it.
bool SetSteelDataPointer(TSteelData& SteelData, LoadAxis Axis, bool UseLS, TKelvracompData& CompData,
                         TSteelProp* SteelProp, bool& Halted, TKelvraApplication* Application,
                         const TKelvraScreen* Screen)
{
    // Returns before the reset, so SteelData keeps its former contents and no message is shown.
    if (!SteelProp)
        return false;
    TSteelProp& s = *SteelProp;
    TSteelData& d = SteelData;
    d = TSteelData();
    const TSteelRecord& rec = CompData.GetSteelRecord();
    d.OverRideKr = rec.OverRideKr;
    d.OverRideKl = rec.OverRideKl;
    d.OverRideKt = rec.OverRideKt;
    d.OverRideBM = rec.OverRideBM;
    const SteelType type = s.GetCurrentSteelTypeMark();
    d.SteelTypeMark = type;
    d.SD_name = s.GetSD_name();
    d.SD_depth = s.GetSD_depth();
    d.SD_width = s.GetSD_width();
    d.SD_d = s.GetSD_d();
    d.sp1 = s.Getsp1();
    d.SD_Mass = s.GetSD_Mass();
    d.SD_Web_thk = s.GetSD_Web_thk();
    // For these four types the web thickness stands for the flange as well.
    d.SD_Flange_thk = (type == EA || type == RHS || type == SHS || type == UA) ? d.SD_Web_thk : s.GetSD_Flange_thk();
    d.sd_ymod = s.Getsd_ymod();
    d.SD_csa = s.GetSD_csa();
    d.SD_Jxy = s.GetSD_Jxy();
    d.SD_Iw = s.GetSD_Iw();
    d.SD_GJf = s.GetSD_GJf();
    d.SD_WebDepth = rounded(s.GetSD_WebDepth());
    d.SD_Rxx = s.GetSD_Rxx();
    d.SD_ryy = s.GetSD_ryy();
    d.SD_IeyL = s.GetSD_IeyL();
    d.SD_IeyR = s.GetSD_IeyR();
    d.SD_ZeyL = s.GetSD_ZeyL();
    d.SD_ZeyR = s.GetSD_ZeyR();
    if (Axis != LA_Yaxis_) {
        d.SD_Ixx = s.GetSD_Ixx();
        d.SD_Zxx = s.GetSD_Zxx();
        d.SD_Cx = s.GetSD_Cx();
        d.SD_Iyy = s.GetSD_Iyy();
        d.SD_Zyy = s.GetSD_Zyy();
        d.SD_cy = s.GetSD_cy();
        d.SD_Sxx = s.GetSD_Sxx();
        d.SD_Syy = s.GetSD_Syy();
        d.SD_Zexx = s.GetSD_Zex();
        d.SD_Zeyy = s.GetSD_Zey();
        d.sd_d1 = s.GetSD_D1();
    } else {
        // About Y each xx value takes the section's yy value and the reverse, so code that reads
        // the record can treat xx as the bending axis.
        d.SD_Ixx = s.GetSD_Iyy();
        d.SD_Zxx = s.GetSD_Zyy();
        d.SD_Cx = s.GetSD_cy();
        d.SD_Iyy = s.GetSD_Ixx();
        d.SD_Zyy = s.GetSD_Zxx();
        d.SD_cy = s.GetSD_Cx();
        d.SD_Sxx = s.GetSD_Syy();
        d.SD_Syy = s.GetSD_Sxx();
        d.SD_Zexx = s.GetSD_Zey();
        d.SD_Zeyy = s.GetSD_Zex();
        d.sd_d1 = s.GetSD_width();
    }
    // The axis is passed to the getter, which is why this value stands outside the two branches.
    d.SD_Ze = s.GetSD_Ze(Axis, type);
    d.SD_Ro = s.GetSD_Ro();
    d.SD_Fu = s.GetSD_Fu();
    d.SD_Zmax = s.GetSD_Zmax();
    d.SD_Zmin = s.GetSD_Zmin();
    d.SD_Rmax = s.GetSD_Rmax();
    d.SD_Rmin = s.GetSD_Rmin();
    d.SD_Ve = s.GetSD_Ve();
    d.SD_Ae = s.GetSD_Ae();
    d.GradeValues = s.GetGradeValues();
    // Zero stands for no grade. This is the one failure that also sets Halted.
    if (d.GradeValues == 0) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("No grade value found for the current steel section."),
                                         Application, Screen);
        Halted = true;
        return false;
    }
    const QString labels = s.GetGradeLabels().trimmed();
    // The label test ignores case and outer blanks; the three types count as cold formed whatever
    // their label says.
    d.ColdFormed = labels.startsWith(u'C', Qt::CaseInsensitive) || type == PR || type == LSB || type == TH;
    d.SD_fyld = d.GradeValues;
    d.SD_kf = s.GetSD_Kf();
    d.CompactX = s.GetCompactX();
    d.CompactY = s.GetCompactY();
    d.SD_fyldweb = s.GetSD_fyldweb();
    d.NumberOf = s.GetNumberOf();
    d.SteelTypeMark = s.GetCurrentSteelTypeMark();
    // Only type EA is stopped for a missing minimum radius; an exact 0.0 means it was not set.
    if (type == EA && d.SD_Rmin == 0.0) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("R min has not been set.\nSet this value before continuing."),
                                         Application, Screen);
        return false;
    }
    // Sxx is tested after the axis exchange, so about Y it is the section's Syy that must be
    // present. The check is skipped without UseLS and for the three cold formed types.
    if (UseLS && d.SD_Sxx == 0.0 && type != PR && type != LSB && type != TH) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Sxx has not been set.\nSet this value before continuing."),
                                         Application, Screen);
        return false;
    }
    return true;
}

} // namespace MemberDataSetup
