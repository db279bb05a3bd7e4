/*
 * Builds the member marks a test compares against, each one computed from the version v and the
 * mark number m. lateMark starts from InitBeamDetails, fills the parts that this mark and version
 * have, and runs readersRepairs on the result. It calls combinations for the number of load
 * combinations and lateLoad for each point of the load lists. Nearly all values are small formulas
 * of the indices, so a field that ends up in the wrong slot, axis or mark usually shows as a
 * different number. No state is kept between calls, and all the loops count from 1.
 */
#pragma once

#include "ConversionFixtures.h"

#include <array>

// What the marks of the fixtures V27.NBM .. V31.NBM (written by
// scripts/fixtures/make_member_conversion_fixtures.py, late_member) must
// hold once converted and read back by the member file's reader, written
// out here on their own from the same small formulas.
namespace LateFixtures {

using ConversionFixtures::lc12;
using ConversionFixtures::rectMult;

// Upper bound of every per-combination loop in lateMark: 8 for versions 27 and 28, 10 for 29, 15
// for 30 and 31. Entries above it keep what InitBeamDetails left.
inline int combinations(int v)
{
    return v <= 28 ? 8 : v == 29 ? 10 : 15;
}

// Load i of a mark as converted: case "h" and "H" become an uncalculated
// "A"; a point or axial load whose magnitude has two words (after the cut
// at "'" and without its first bracketed part) and no code gets "AU ".
inline TBeamLoads lateLoad(int m, int i)
{
    // The five load shapes repeat, so loads 1, 6 and 11 share k = 0. i must be at least 1, as 0
    // would give k = -1 and index outside the arrays below.
    const int k = (i - 1) % 5;
    TBeamLoads l;
    l.LR_LCase = std::array{"A", "D", "L", "W", "A"}[k];
    // False for exactly the two shapes whose case is "A" in the line above.
    l.LR_Calculate = k != 0 && k != 4;
    l.LR_LType = std::array{"U", "P", "A", "p", "P"}[k];
    l.LR_UDLVarible = "UDLVARIABLE-LON";
    l.LR_UserUDL = QStringLiteral("uu%1").arg(i);
    // Shape by shape: "1.5" is no point or axial load; the second had two words and so gained "AU
    // "; "[W] 3" has one word once the bracket is left out; the fourth gained the code too;
    // "2.5'AF x" is only "2.5" before the cut, so it stays as it was.
    l.LR_Magnitude = QString::fromUtf8(std::array{"1.5", "AU 5.5 2", "[W] 3", "AU su 4", "2.5'AF x"}[k]);
    // Carries both indices: load 3 of mark 2 gives "302".
    l.LR_Locs = QString::number(100 * i + m);
    l.LR_LocsY = QStringLiteral("LY%1").arg(i);
    l.LR_EndOffsets = QStringLiteral("EO%1").arg(i);
    return l;
}

// Mark m (1 timber, 2 steel, 3 a steel frame member, 4 timber on the
// load-data structure, 5 a deleted mark of material "C") of version v.
inline TBeamDetails lateMark(int v, int m)
{
    const int nc = combinations(v);
    const bool frame = m == 3;
    const bool onStructure = m == 4;
    TBeamDetails e;
    // Must come first: every field skipped below for a mark or version is expected to hold what
    // this call leaves in it.
    KELVRAcompconstants::InitBeamDetails(e);
    // The text is longer than the 15 characters kept: mark 1 of version 27 becomes
    // "M1V27-ABCDEFGHI", losing "JK".
    e.BM_Mark = QStringLiteral("M%1V%2-ABCDEFGHIJK").arg(m).arg(v).left(15);
    e.LD_Mark = QStringLiteral("L%1V%2-abcdefghijk").arg(m).arg(v).left(15);
    e.Description = QStringLiteral("Description %1").arg(m);
    e.Note = QStringLiteral("Note %1\r\nline").arg(m);
    e.MemberTypeMark = "BM";
    e.BM_lengthXAxis = QStringLiteral("3000 %1").arg(m);
    e.BM_lengthYAxis = QStringLiteral("3000Y %1").arg(m);
    e.UseKelvraDLDLoadStructure = onStructure;
    e.ImportFrame = frame;
    // A frame mark gets only the frame fields, and the others get only the spacing, pressure,
    // variable, load and stud fields. The per-mark tables in the else branch still need an entry
    // for mark 3 to keep the later marks aligned, though it is never read.
    if (frame) {
        e.FrameSourceFile = QStringLiteral("frame3.std");
        e.FrameSourceFileType = 6;
        e.FrameElementsToDesign = QStringLiteral("E3");
        e.FrameElementsStressValues = QStringLiteral("SV3");
        e.FrameCriticalElements = QStringLiteral("CE3");
        e.FrameCreepFactor = 4.5;
        e.FrameLabel = QStringLiteral("FLB3");
        e.FrameDescription = QStringLiteral("FD3");
        e.ShowVertDeflection = true;
        e.ShowHorzDeflection = false;
        e.ShowNodeActions = true;
        e.ShowAxialAtNode = false;
        e.ShowShearAtNode = true;
        e.ShowMomentAtNode = false;
        for (int c = 1; c <= nc; ++c)
            e.FrameLoads[c] = QStringLiteral("FL%1-3").arg(c);
    } else {
        e.Spacing = 450 + m;
        e.Pitch = 22.5 + m;
        e.WSP = 41.0 + m;
        e.WSU = 42.0 + m;
        e.WSS = 43.0 + m;
        e.Cyclonic = m == 2;
        // The order of the pointers fixes the values: for mark 1, CPT1Cyc is 1.25 and CPT4NonCyc
        // is 3.0.
        double* const cpt[] = {&e.CPT1Cyc, &e.CPT1NonCyc, &e.CPT2Cyc, &e.CPT2NonCyc,
                               &e.CPT3Cyc, &e.CPT3NonCyc, &e.CPT4Cyc, &e.CPT4NonCyc};
        for (int i = 1; i <= 8; ++i)
            *cpt[i - 1] = i / 4.0 + m;
        // 9 stored for mark 1: the first 8 kept
        const int variables = std::array{8, 0, 0, 1, 2}[m - 1];
        for (int i = 1; i <= variables; ++i) {
            VariableRecord& slot = e.VariableArray.VarArray[i];
            slot.Code = static_cast<Variables>(i);   // OHL, OHR, SPC ...
            slot.Description = QStringLiteral("V%1.%2").arg(m).arg(i);
            slot.value = 10 * m + i + 0.5;
            // The units run through 1, 2, 3, 4, 0 and then start again, so mark 1's eight
            // variables cover all five values.
            slot.Units = m == 4 ? mm_ : static_cast<TDimensionUnits>(i % 5);
        }
        const int loadVariables = std::array{3, 8, 0, 1, 0}[m - 1];   // mark 4's second has no known name
        for (int i = 1; i <= loadVariables; ++i) {
            TLoadVariableRecord& slot = e.LoadVariableArray.VarArray[i];
            // Codes start at 4, after the three that come before the load variables in the
            // enumeration.
            slot.Code = static_cast<Variables>(3 + i);   // LW0, LW1 ...
            slot.Description = QStringLiteral("LV%1.%2").arg(m).arg(i);
            slot.value = 0.5 * i + m;
            slot.Units = m == 4 ? kPa : static_cast<TLoadUnits>(i % 3);
        }
        // For mark 4 the mark's own LoadData stays as initialised, since its loads belong to the
        // load-data structure.
        if (!onStructure) {
            TVeroziZadiData& d = e.LoadData;
            d.DefaultUdl1 = QStringLiteral("UDL1-%1").arg(m);
            d.DefaultUdl2 = QStringLiteral("UDL2-%1").arg(m);
            d.AnalyseLoadsOnly = m % 2 == 1;
            // The array is filled up to this count, so for mark 1 the loads 101 to 103 must be
            // gone after conversion.
            d.NumberOfLoadsX = std::array{100, 5, 0, 0, 0}[m - 1];   // 103 stored for mark 1
            // Only mark 2 has a Y load, and it equals that mark's first X load because both come
            // from lateLoad(2, 1).
            d.NumberOfLoadsY = m == 2 ? 1 : 0;
            for (int i = 1; i <= d.NumberOfLoadsX; ++i)
                d.XLoadArray[i] = lateLoad(m, i);
            for (int i = 1; i <= d.NumberOfLoadsY; ++i)
                d.YLoadArray[i] = lateLoad(m, i);
        }
        e.CriticalStud = 7 + m;
        // Appended rather than indexed, so order counts: mark 1 gives 1.25, 1.5, 1.75 and mark 4
        // gives 4.25, 4.5.
        for (int i = 1; i <= std::array{3, 0, 0, 2, 0}[m - 1]; ++i)
            e.StudStressCriticalFactors.push_back(0.25 * i + m);
    }
    // From here on the frame mark is filled like the others, except where a condition says
    // otherwise.
    e.G13Equations = QStringLiteral("Y%1").arg(m);
    e.NumElementstoformGrid = 2 + m;
    // a = 1 is the X axis and a = 2 the Y axis; the digit also goes into the texts, so "T12" is
    // the X axis of mark 2.
    for (int a = 1; a <= 2; ++a) {
        TRestraintData& r = a == 1 ? e.RestraintsXAxis : e.RestraintsYAxis;
        r.Top = QStringLiteral("T%1%2").arg(a).arg(m);
        r.Bottom = QStringLiteral("B%1%2").arg(a).arg(m);
        r.XRestAxis = QStringLiteral("X%1").arg(a);
        r.YRestAxis = QStringLiteral("Y%1").arg(a);
        r.G13X = 1.5 + a;
        r.G13Y = 2.5 + a;
        r.G13Bend = 0.25 * a;
        // Mark 1 has discrete restraints on the X axis only, marks 2 and 4 on both axes, marks 3
        // and 5 on neither. This covers a mark whose two axes differ.
        const bool discrete = (m == 1 && a == 1) || m == 2 || m == 4;
        if (!discrete)
            continue;
        r.SetRestraintatdescretelocations = true;
        r.BottomResLocatetAtTopResOnly = a == 2;
        // The position in this list sets the value: BottomLeftOffSet is at k = 2, so on the Y axis
        // of mark 4 it is 200 + 20 + 4 = 224. Reordering the list changes what is expected.
        qint32* const fields[] = {&r.TopLeftOffSet,      &r.TopRightOffSet,       &r.BottomLeftOffSet,
                                  &r.BottomRightOffSet,  &r.TopLeftEndSpacing,    &r.TopRightEndSpacing,
                                  &r.TopInternalSpacing, &r.BottomLeftEndSpacing, &r.BottomRightEndSpacing,
                                  &r.BottomInternalSpacing};
        for (int k = 0; k < 10; ++k)
            *fields[k] = 100 * a + 10 * k + m;
        r.TopAdditional = QStringLiteral("TA%1%2").arg(a).arg(m);
        r.BottomAdditional = QStringLiteral("BA%1%2").arg(a).arg(m);
        // Version 27 leaves these at their initial values, even for a discrete restraint.
        if (v >= 28) {
            r.RetraintsAtPointsofCFSelect = a == 1;
            r.TopUsingPurlinBridging = true;
            r.BottomUsingPurlinBridging = a == 2;
            r.TopPurlinBridgingRecord = {10 * a + 1 + m, a == 1, QStringLiteral("TB%1%2").arg(a).arg(m)};
            r.BottomPurlinBridgingRecord = {10 * a + 2 + m, a == 2, QStringLiteral("BB%1%2").arg(a).arg(m)};
        }
    }
    for (int c = 1; c <= nc; ++c) {
        // Three cases: a heading of spaces stays as spaces, combination 4 is empty, and the rest
        // carry their indices. The applied headings below have no empty case, so their combination
        // 4 is an ordinary text.
        e.UserDefinedLoadCombHeading[c] = c == 1 ? QStringLiteral("   ")
            : c == 4                             ? QString()
                                                 : QStringLiteral("Combination%1-%2-long").arg(c).arg(m);
        e.AppliedLoadCombHeading[c] = c == 1 ? QStringLiteral("   ") : QStringLiteral("Applied%1-%2-heading").arg(c).arg(m);
        for (int a = 1; a <= 3; ++a) {
            // With a = 2, c = 3 and m = 1 this is 3.31, and the second factor is 3.32.
            e.UserDefinedLoadModFactors[a][c][1] = a + c / 10.0 + 0.01 + m;
            e.UserDefinedLoadModFactors[a][c][2] = a + c / 10.0 + 0.02 + m;
            for (int k = 1; k <= 2; ++k)
                e.AppliedLoadModFactors[a][c][k] = 10.0 * a + c + k / 100.0 + m / 8.0;
        }
        // These factors do not depend on m, so all marks share them: c = 3, k = 2 gives 0.732 and
        // 0.632.
        for (int k = 1; k <= 2; ++k) {
            e.UserDefinedK1[lc12(c, k)] = 0.7 + c / 100.0 + k / 1000.0;
            e.AppliedK1[lc12(c, k)] = 0.6 + c / 100.0 + k / 1000.0;
        }
        e.UserDefinedModifyLCombByPitch[c] = c % 2 == 1;
        e.ActualAxialLoad[c] = 50.0 + c + m;
        e.ElasticAxialLoad[c] = 60.0 + c + m;
        // The thousands tell the four tables apart: r = 2, c = 3, m = 1 gives 1023.25 in the first
        // and 4023.25 in the last.
        for (int r = 1; r <= 10; ++r) {
            e.GravityActualReacts[r][c] = 1000.0 + 10 * r + c + m / 4.0;
            e.LateralActualReacts[r][c] = 2000.0 + 10 * r + c + m / 4.0;
            e.GravityElasticReacts[r][c] = 3000.0 + 10 * r + c + m / 4.0;
            e.LateralElasticReacts[r][c] = 4000.0 + 10 * r + c + m / 4.0;
        }
        e.UserDefinedDeflectionArray[lc12(c, 1)] = 9.0 + c;
        e.UserDefinedDeflectionArray[lc12(c, 2)] = 300.0 + c + m;
        e.AppliedDeflectionArray[lc12(c, 1)] = 19.0 + c;
        e.AppliedDeflectionArray[lc12(c, 2)] = 400.0 + c + m;
        e.UserDefinedCantDeflectionLimit[c] = 150.0 + c;
        e.UserDefinedApplyLoadsToOtherMembers[c] = c % 3 != 0;
        e.AppliedCantDeflectionLimit[c] = 250.0 + c;
        e.AppliedApplyLoadsToOtherMembers[c] = c % 2 == 0;
        // Mark 4 has no reactions set of its own, so those fields keep their initial values. What
        // is set above in this loop applies to it as well.
        if (onStructure)
            continue;
        for (int a = 1; a <= 3; ++a) {
            e.ReactionsLoadModFactors[a][c][1] = 100.0 + a + c / 10.0 + 0.01 + m;
            e.ReactionsLoadModFactors[a][c][2] = 100.0 + a + c / 10.0 + 0.02 + m;
        }
        e.ReactionsLoadCombHeading[c] = QStringLiteral("R%1-%2").arg(c).arg(m);
        e.ReactionsK1[lc12(c, 1)] = 0.5 + c / 100.0;
        e.ReactionsK1[lc12(c, 2)] = 0.4 + c / 100.0;
        e.ReactionsModifyLCombByPitch[c] = c % 3 == 0;
        e.ReactionsDeflectionArray[lc12(c, 1)] = 500.0 + c;
        e.ReactionsDeflectionArray[lc12(c, 2)] = 600.0 + c + m;
        e.ReactionsCantDeflectionLimit[c] = 700.0 + c;
        e.ReactionsApplyLoadsToOtherMembers[c] = c % 4 == 0;
        for (int mm = 1; mm <= 15; ++mm) {
            // The X value includes the mark and the Y value is negative without it: mm = 2, c = 3,
            // m = 1 gives 2.31 and -2.3.
            e.ReactionMultiplier[rectMult(mm, c, LA_Xaxis_)] = mm + c / 10.0 + m / 100.0;
            e.ReactionMultiplier[rectMult(mm, c, LA_Yaxis_)] = -(mm + c / 10.0);
        }
    }
    e.PrintToSched = m % 2 == 0;
    e.PrintToComps = true;
    e.XSectPath = QStringLiteral("C:\\Sect%1").arg(m);
    e.XSectFName = QStringLiteral("S%1.dxf").arg(m);
    e.Bearing = QStringLiteral("35 %1").arg(m);
    e.BitMap = QStringLiteral("bitmap%1-%2").arg(m).arg(v);
    e.MemberLocation = static_cast<qint16>(m + 3);
    e.ApplyAditionalPointLoad = m % 2 == 1;
    e.CalculatedOkXAxis = m == 1;
    e.CalculatedOkYAxis = m == 3;
    e.CalculationQuerry = m != 1;
    e.DateMarkAdded = 40000.5 + m;
    e.DateMarkLastEdited = 41000.25 + m;
    e.MarkDeisgnMethod = m % 2 == 0 ? 2 : 1;
    e.Lumora_Timber_List_File = QStringLiteral("list%1.txt").arg(m);
    e.DisplayOnScheduleNumber = QStringLiteral("#%1").arg(m);
    e.MemberRotation = 12.5 + m;
    e.MarkDeleted = m == 5;
    e.topRestraintMark = QStringLiteral("TRM%1-abcdefghij").arg(m);
    e.bottomRestraintMark = QStringLiteral("BRM%1").arg(m);
    e.topRestraintSource = u'K';
    e.bottomRestraintSource = u' ';   // an empty text
    e.SpacingY = 300 + m;
    e.IsColumn = m == 4;
    // The deleted mark keeps the initial value of both texts.
    if (m != 5) {
        e.NaturalFrequencyFactors = QStringLiteral("NFF%1").arg(m);
        e.CrossingStr = QStringLiteral("CS%1").arg(m);
    }
    e.Show_f_F_inSchedule = true;
    e.ApplyRibbonPlate = m == 1;
    // Version 27 leaves these five at their initial values.
    if (v >= 28) {
        e.Maxf_F = 0.5 + m;
        e.Maxf_FFrom = QStringLiteral("MF%1").arg(m);
        e.MaxDynamics = 1.25 + m;
        e.MaxDeflection = 7.5 + m;
        e.MaxDeflectionFrom = QStringLiteral("MD%1").arg(m);
    }
    // Decides which material record is filled; "C" fills neither. The lookup also limits m to 1 to
    // 5.
    e.mat = std::array{u'T', u'S', u'S', u'T', u'C'}[m - 1];
    if (e.mat == u'T') {
        TTimberRecord& t = e.TimberRecord;
        t.Depth = 190 + m;
        t.Width = 45;
        t.NumberOf = 2;
        t.Grade = QStringLiteral("F17");
        t.Timber = QStringLiteral("MGP");
        t.CrossDepth_ = 90;
        t.CrossWidth_ = 35;
        t.CrossSpacing_ = 600;
        t.CrossLocation_ = 1;
        t.CrossGrade_ = QStringLiteral("F5");
        t.CheckDynamics_ = true;
        t.ConnectionName = QStringLiteral("Conn%1").arg(m);
        t.EMC = 12;
        t.StructuralApplication = 3;
        t.DuctHole = QStringLiteral("D");
        t.RoundHole = QStringLiteral("R");
        t.SquareHole = QStringLiteral("Q");
        t.PoleShaved = true;
        t.numCant = 2;   // the low 16 bits of 65538
        t.NotchDepth = 12.5;
        t.NotchLength = 100;
        t.NotchLocation = QStringLiteral("L");
        t.SupportingMemberGrade = QStringLiteral("SMG");
        t.FaciaDepth = QStringLiteral("FD");
        t.FaciaWidth = QStringLiteral("FW");
        t.FaciaGrade = QStringLiteral("FG");
        // Set for version 31 alone; versions up to 30 keep the initial values.
        if (v == 31) {
            t.Treated = true;
            t.TreatementClass = 2;
        }
    } else if (e.mat == u'S') {
        TSteelRecord& s = e.SteelRecord;
        s.SectionName = QStringLiteral("UB");
        s.SectSize = QStringLiteral("200UB18");
        s.SectGrade = QStringLiteral("300");
        s.NumberOf = 1;
        // Mark 3 is steel too but has no additional sections; its main section, stiffeners and
        // overrides are still filled.
        const int sections = m == 2 ? 2 : 0;
        // The row is the first index and the section the second, so AdditionalSect[3][2] is 23.
        for (int col = 1; col <= sections; ++col)
            for (int row = 1; row <= 6; ++row)
                s.AdditionalSect[row][col] = 10 * col + row;
        for (int i = 1; i <= sections; ++i) {
            SteelSect& sect = s.AdditionalSteelSect[i];
            sect.SectionName = QStringLiteral("SN%1").arg(i);
            sect.SectSize = QStringLiteral("SZ%1").arg(i);
            sect.SectGrade = QStringLiteral("SG%1").arg(i);
            sect.X = 10 * i;
            sect.Y = 20 * i;
            sect.Flip = i % 2;
            sect.RotateXAxis = 90;
        }
        for (int j = 1; j <= 10; ++j) {
            s.WebStiffners[1][j] = j;
            s.WebStiffners[2][j] = 100 + j;
        }
        s.AlwaysUseWebStiffners = true;
        s.WebDepth = 180;
        s.WebThick = 6;
        s.InternalWebStiffners = QStringLiteral("IWS");
        // Again the order gives the value, from OverRideKt at 1.1 to SpareOverRide10 at 2.3. The
        // loop bound must match the 13 entries.
        double* const overrides[] = {&s.OverRideKt,     &s.OverRideKl,     &s.OverRideKr,     &s.OverRideBM,
                                     &s.SpareOverRide2, &s.SpareOverRide3, &s.SpareOverRide4, &s.SpareOverRide5,
                                     &s.SpareOverRide6, &s.SpareOverRide7, &s.SpareOverRide8, &s.SpareOverRide9,
                                     &s.SpareOverRide10};
        for (int i = 1; i <= 13; ++i)
            *overrides[i - 1] = 1.0 + i / 10.0;
    }
    // Runs last, on the complete mark; a field assigned after it would miss whatever it changes.
    ConversionFixtures::readersRepairs(e);
    return e;
}

} // namespace LateFixtures
