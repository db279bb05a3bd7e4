/*
 * Builds in memory the member record that a converted fixture is expected to hold, so a test can
 * compare it field by field with the one read back. Values are small formulas of the member,
 * combination, row or slot number, which lets a misplaced value be traced to its source.
 * streamMember starts from InitBeamDetails, overlays the values shared by all versions, branches
 * on the version where the result differs, and from 16 lets combinationRecords overwrite part of
 * it. Later assignments replace earlier ones on purpose, so the order of the blocks is part of the
 * expected result.
 */
#pragma once

#include "ConversionFixtures.h"

// What the members of the value-stream fixtures V7.NBM .. V17.NBM (written
// by scripts/fixtures/make_member_conversion_fixtures.py) must hold after
// their conversion, written out here from the same small formulas.
namespace StreamFixtures {

using ConversionFixtures::lc12;

// Upper limit of beam variables kept. Member 3 stores three more than this, so version 9 stores 7
// and keeps 4, and version 10 stores 9 and keeps 6.
inline int variableCapacity(int v) { return v <= 9 ? 4 : 6; }
inline int loadVariableCapacity(int v) { return v <= 9 ? 5 : 6; }

// What versions 16 on hold beyond the members before: whole restraints,
// the combination records copied as stored, the G13 equations, the timber
// and steel fields of their own, the frame group of 17.
inline void combinationRecords(int v, int m, TBeamDetails& e)
{
    // Set from 16 on only; for earlier versions the field keeps what InitBeamDetails gave it, as
    // their stored equations are not carried over.
    e.G13Equations = QStringLiteral("Y%1").arg(m);
    for (int a = 1; a <= 2; ++a) {
        TRestraintData& r = a == 1 ? e.RestraintsXAxis : e.RestraintsYAxis;
        r.SetRestraintatdescretelocations = true;   // the version-32 file keeps the tail only then
        // True for the Y axis alone, so restraints with their axes swapped do not compare equal.
        r.BottomResLocatetAtTopResOnly = a == 2;
        // The order of these pointers decides each field's value through k, so moving an entry
        // changes the expectation. BottomInternalSpacing is k = 9: for the Y axis of member 1 it
        // holds 200 + 90 + 1 = 291.
        qint32* const fields[] = {&r.TopLeftOffSet,      &r.TopRightOffSet,       &r.BottomLeftOffSet,
                                  &r.BottomRightOffSet,  &r.TopLeftEndSpacing,    &r.TopRightEndSpacing,
                                  &r.TopInternalSpacing, &r.BottomLeftEndSpacing, &r.BottomRightEndSpacing,
                                  &r.BottomInternalSpacing};
        for (int k = 0; k < 10; ++k)
            *fields[k] = 100 * a + 10 * k + m;
        r.TopAdditional = QStringLiteral("TA%1%2").arg(a).arg(m);
        r.BottomAdditional = QStringLiteral("BA%1%2").arg(a).arg(m);
    }
    // Only combinations 1 to 8 are written. From 16 on, 9 to 15 keep the values of
    // InitBeamDetails, because streamMember calls newCombinations only up to version 15.
    for (int c = 1; c <= 8; ++c) {
        // Replaces the headings streamMember chose: the blank one stays three spaces instead of
        // "DL", the empty one stays empty instead of "LC 4", and the others are no longer cut to
        // 15 characters.
        e.UserDefinedLoadCombHeading[c] = c == 1 ? QStringLiteral("   ")
            : c == 4                             ? QString()
                                                 : QStringLiteral("Combination%1-%2-long").arg(c).arg(m);
        e.AppliedLoadCombHeading[c] = c == 1 ? QStringLiteral("   ") : QStringLiteral("Applied%1-%2-heading").arg(c).arg(m);
        for (int b = 1; b <= 3; ++b)
            for (int k = 1; k <= 2; ++k) {
                // The three factor sets get different formulas so that one copied into another
                // shows. Block 2, combination 5, pair member 2 of member 1 gives 3.52 here, 25.145
                // for the applied set and 103.52 for the reactions.
                e.UserDefinedLoadModFactors[b][c][k] = b + c / 10.0 + k / 100.0 + m;
                e.AppliedLoadModFactors[b][c][k] = 10.0 * b + c + k / 100.0 + m / 8.0;
                e.ReactionsLoadModFactors[b][c][k] = 100.0 + b + c / 10.0 + k / 100.0 + m;
            }
        for (int k = 1; k <= 2; ++k) {
            // These K1 values replace the ones streamMember derived from the material, so steel
            // and timber expect the same numbers. Combination 2 gives 0.721 and 0.722 for the
            // user, 0.621 and 0.622 applied, 0.52 and 0.42 for the reactions.
            e.UserDefinedK1[lc12(c, k)] = 0.7 + c / 100.0 + k / 1000.0;
            e.AppliedK1[lc12(c, k)] = 0.6 + c / 100.0 + k / 1000.0;
        }
        e.ReactionsK1[lc12(c, 1)] = 0.5 + c / 100.0;
        e.ReactionsK1[lc12(c, 2)] = 0.4 + c / 100.0;
        e.UserDefinedModifyLCombByPitch[c] = c % 2 == 1;
        e.ReactionsModifyLCombByPitch[c] = c % 3 == 0;
        e.UserDefinedDeflectionArray[lc12(c, 1)] = 9.0 + c;
        e.UserDefinedDeflectionArray[lc12(c, 2)] = 300.0 + c + m;
        e.AppliedDeflectionArray[lc12(c, 1)] = 19.0 + c;
        e.AppliedDeflectionArray[lc12(c, 2)] = 400.0 + c + m;
        e.ReactionsDeflectionArray[lc12(c, 1)] = 500.0 + c;
        e.ReactionsDeflectionArray[lc12(c, 2)] = 600.0 + c + m;
        e.UserDefinedCantDeflectionLimit[c] = 150.0 + c;
        // The flag patterns of the three sets differ: false here for 3 and 6, true for even
        // combinations in the applied set, true for 4 and 8 in the reactions. Combination 2
        // therefore reads true, true, false.
        e.UserDefinedApplyLoadsToOtherMembers[c] = c % 3 != 0;
        e.AppliedCantDeflectionLimit[c] = 250.0 + c;
        e.AppliedApplyLoadsToOtherMembers[c] = c % 2 == 0;
        e.ReactionsLoadCombHeading[c] = QStringLiteral("R%1-%2").arg(c).arg(m);
        e.ReactionsCantDeflectionLimit[c] = 700.0 + c;
        e.ReactionsApplyLoadsToOtherMembers[c] = c % 4 == 0;
        // Only the X and Y entries of 15 members are expected from the stream; other axes and
        // higher member numbers stay as InitBeamDetails left them. The Y value is negative and has
        // no member part: (15, 8) gives -15.8.
        for (int mm = 1; mm <= 15; ++mm) {
            e.ReactionMultiplier[KELVRAcompconstants::rectMult(mm, c, LA_Xaxis_)] = mm + c / 10.0 + m / 100.0;
            e.ReactionMultiplier[KELVRAcompconstants::rectMult(mm, c, LA_Yaxis_)] = -(mm + c / 10.0);
        }
    }
    // Depends on mat being set already, which is why streamMember calls this function after it has
    // filled the material records.
    if (e.mat == u'T') {
        TTimberRecord& t = e.TimberRecord;
        t.EMC = 12;
        t.StructuralApplication = 3;
        t.SupportingMemberGrade = QStringLiteral("SMG");
        t.FaciaDepth = QStringLiteral("FD");
        t.FaciaWidth = QStringLiteral("FW");
        t.FaciaGrade = QStringLiteral("FG");
    } else if (e.mat == u'S') {
        for (int i = 1; i <= 4; ++i)
            e.SteelRecord.AdditionalSteelSect[i].RotateXAxis = 90;
        e.SteelRecord.InternalWebStiffners = QStringLiteral("IWS");
    }
    if (v >= 23) {
        // ten reaction rows, ten web-stiffener columns
        for (int c = 1; c <= 8; ++c)
            for (int r = 7; r <= 10; ++r) {
                // Continues the row formulas of streamMember, which stops at row 6. Row 10,
                // combination 3 of member 1 is 4103.25 in the lateral elastic array; below version
                // 23 these rows keep the values of InitBeamDetails.
                e.GravityActualReacts[r][c] = 1000.0 + 10 * r + c + m / 4.0;
                e.LateralActualReacts[r][c] = 2000.0 + 10 * r + c + m / 4.0;
                e.GravityElasticReacts[r][c] = 3000.0 + 10 * r + c + m / 4.0;
                e.LateralElasticReacts[r][c] = 4000.0 + 10 * r + c + m / 4.0;
            }
        if (e.mat == u'S')
            for (int j = 7; j <= 10; ++j) {
                e.SteelRecord.WebStiffners[1][j] = j;
                e.SteelRecord.WebStiffners[2][j] = 100 + j;
            }
    }
    if (v >= 22 && m != 2) {
        // the stud stress list of a member that is no frame
        e.CriticalStud = 7 + m;
        // Emptied first so that the size is exactly the number pushed. Member 1 ends with 1.25,
        // 1.5 and 1.75, while member 3 has an empty list but still a CriticalStud of 10.
        e.StudStressCriticalFactors.clear();
        for (int i = 1; i <= (m == 3 ? 0 : 3); ++i)
            e.StudStressCriticalFactors.push_back(0.25 * i + m);
    }
    if (v >= 24) {
        e.BM_lengthYAxis = QStringLiteral("3000Y %1").arg(m);
        e.MemberRotation = 12.5 + m;
    }
    if (v >= 25)
        e.MarkDeleted = m == 3;
    // Equality and not "from 25 on": version 26 expects different letters, and below 25 both
    // sources stay as InitBeamDetails set them.
    if (v == 25)
        e.topRestraintSource = e.bottomRestraintSource = u'M';
    if (v >= 26) {
        e.topRestraintMark = QStringLiteral("TRM%1-abcdefghijklmn").arg(m).left(15);
        e.bottomRestraintMark = QStringLiteral("BRM%1").arg(m);
        e.topRestraintSource = u'K';
        e.bottomRestraintSource = u' ';
        e.SpacingY = 300 + m;
        e.IsColumn = m == 4;
        e.NaturalFrequencyFactors = QStringLiteral("NFF%1").arg(m);
        e.CrossingStr = QStringLiteral("CS%1").arg(m);
        e.Show_f_F_inSchedule = true;
        e.ApplyRibbonPlate = m == 1;
        // The loads must be filled before this runs: fill gives each load it writes a LR_Locs, so
        // a non-empty one marks a slot in use. LR_Calculate and LR_SpareBool are left alone
        // because the stored ones have no effect on the result.
        if (m != 4)
            for (TLoadArray* loads : {&e.LoadData.XLoadArray, &e.LoadData.YLoadArray})
                for (int i = 1; i <= 100; ++i)
                    if (!(*loads)[i].LR_Locs.isEmpty()) {
                        (*loads)[i].LR_LocsY = QStringLiteral("LY%1").arg(i);
                        (*loads)[i].LR_EndOffsets = QStringLiteral("EO%1").arg(i);
                    }
    }
    if (v >= 18) {
        // marks of 15 characters; member 2 a frame; member 1's Y restraint
        // without its tail
        e.BM_Mark = QStringLiteral("M%1V%2-ABCDEFGHIJK").arg(m).arg(v).left(15);
        // Both marks overwrite the shorter ones of streamMember; for member 1 of version 18 this
        // one becomes "L1V18-abcdefghi".
        e.LD_Mark = QStringLiteral("L%1V%2-abcdefghijk").arg(m).arg(v).left(15);
        if (m == 1) {
            // Undoes the offsets, spacings and additional texts the loop above gave this axis,
            // since they are stored only with a true flag. The restraint texts and the G13 values
            // remain, so G13Bend is still 0.5.
            TRestraintData& y = e.RestraintsYAxis;
            y.SetRestraintatdescretelocations = false;
            y.BottomResLocatetAtTopResOnly = false;
            y.TopLeftOffSet = y.TopRightOffSet = y.BottomLeftOffSet = y.BottomRightOffSet = 0;
            y.TopLeftEndSpacing = y.TopRightEndSpacing = y.TopInternalSpacing = 0;
            y.BottomLeftEndSpacing = y.BottomRightEndSpacing = y.BottomInternalSpacing = 0;
            y.TopAdditional = y.BottomAdditional = QString();
        }
        // From 18 the flag decides whether frame values exist at all, so only member 2 gets them.
        // In 17 the group is expected for every member, whatever the flag says.
        e.ImportFrame = m == 2;
        if (m == 2) {
            e.FrameSourceFile = QStringLiteral("frame%1.std").arg(m);
            e.FrameSourceFileType = 3 + m;
            e.FrameElementsToDesign = QStringLiteral("E%1").arg(m);
            e.FrameElementsStressValues = QStringLiteral("SV%1").arg(m);
            e.FrameCriticalElements = QStringLiteral("CE%1").arg(m);
            for (int c = 1; c <= 8; ++c)
                e.FrameLoads[c] = QStringLiteral("FL%1-%2").arg(c).arg(m);
            e.FrameCreepFactor = 1.5 + m;
            e.FrameLabel = QStringLiteral("FLB%1").arg(m);
            e.FrameDescription = QStringLiteral("FD%1").arg(m);
            if (v >= 19)
                e.ShowVertDeflection = e.ShowHorzDeflection = true;
            // ShowAxialAtNode is deliberately absent here: the expected record leaves it as
            // InitBeamDetails set it.
            if (v >= 21)
                e.ShowNodeActions = e.ShowShearAtNode = true;
        }
        if (v >= 20 && e.mat == u'S') {
            TSteelRecord& s = e.SteelRecord;
            // Listed in stored order, with OverRideBM in fourth place where a SpareOverRide1 would
            // stand. It therefore expects 1 + 4 / 10 = 1.4, and the last entry 2.3.
            double* const overrides[] = {&s.OverRideKt,     &s.OverRideKl,     &s.OverRideKr,     &s.OverRideBM,
                                         &s.SpareOverRide2, &s.SpareOverRide3, &s.SpareOverRide4, &s.SpareOverRide5,
                                         &s.SpareOverRide6, &s.SpareOverRide7, &s.SpareOverRide8, &s.SpareOverRide9,
                                         &s.SpareOverRide10};
            for (int i = 1; i <= 13; ++i)
                *overrides[i - 1] = 1.0 + i / 10.0;
        }
    } else if (v >= 17) {
        // Reached by version 17 alone, because 18 and later take the branch above. Version 16 gets
        // no frame values.
        e.ImportFrame = m == 1;
        e.FrameSourceFile = QStringLiteral("frame%1.std").arg(m);
        e.FrameSourceFileType = 3 + m;
        e.FrameElementsToDesign = QStringLiteral("E%1").arg(m);
        e.FrameElementsStressValues = QStringLiteral("SV%1").arg(m);
        e.FrameCriticalElements = QStringLiteral("CE%1").arg(m);
        for (int c = 1; c <= 8; ++c)
            e.FrameLoads[c] = QStringLiteral("FL%1-%2").arg(c).arg(m);
    }
}

// Member m (1 timber, 2 steel, 3 no material, 4 timber on the load-data
// structure) of the fixture of version v.
inline TBeamDetails streamMember(int v, int m)
{
    TBeamDetails e;
    // Whatever is not assigned below is expected to equal a new member's value, so a converter
    // that disturbs an unrelated field is noticed as well.
    KELVRAcompconstants::InitBeamDetails(e);
    // Ten characters are kept up to version 17: member 1 of version 7 becomes "M1V7-ABCDE". From
    // 18 combinationRecords replaces the mark with one of 15.
    e.BM_Mark = QStringLiteral("M%1V%2-ABCDEFGH").arg(m).arg(v).left(10);
    e.LD_Mark = QStringLiteral("L%1V%2").arg(m).arg(v);
    e.Description = QStringLiteral("Description %1").arg(m);
    e.Note = QStringLiteral("Note %1\r\nline").arg(m);
    e.MemberTypeMark = QStringLiteral("BM");
    e.BM_lengthXAxis = QStringLiteral("3000 %1").arg(m);
    e.Spacing = 450 + m;
    e.Pitch = 22.5 + m;
    e.NumElementstoformGrid = 2 + m;
    for (int a = 1; a <= 2; ++a) {
        TRestraintData& r = a == 1 ? e.RestraintsXAxis : e.RestraintsYAxis;
        r.Top = QStringLiteral("T%1%2").arg(a).arg(m);
        r.Bottom = QStringLiteral("B%1%2").arg(a).arg(m);
        r.XRestAxis = QStringLiteral("X%1").arg(a);
        r.YRestAxis = QStringLiteral("Y%1").arg(a);
        r.G13X = 1.5 + a;
        r.G13Y = 2.5 + a;
        r.G13Bend = 0.25 * a;
    }

    // Stored counts by member are 2, none, three too many, and 1, each limited to the capacity.
    const int variables = std::min(std::array{2, 0, variableCapacity(v) + 3, 1}[m - 1], variableCapacity(v));
    // from 16 the slots after the holder's six keep the new member's values
    const int cleared = v >= 16 ? 6 : 18;
    for (int i = 1; i <= cleared; ++i) {
        VariableRecord& slot = e.VariableArray.VarArray[i];
        // Resetting before the count is checked leaves the slots after the last variable empty
        // instead of holding the variables InitBeamDetails put there.
        slot = VariableRecord();
        if (i <= variables) {
            slot.Code = static_cast<Variables>(i);   // OHL, OHR, SPC ...
            slot.Description = QStringLiteral("V%1.%2").arg(m).arg(i);
            slot.value = 10 * m + i + 0.5;
            // Member 4 stores a unit text that is not known, which reads as the default mm_; the
            // other members cycle through five units.
            slot.Units = m == 4 ? mm_ : static_cast<TDimensionUnits>(i % 5);
        }
    }
    const int loadCapacity = loadVariableCapacity(v);
    // Member 1 fills the capacity exactly and member 2 stores two too many, so both sides of the
    // limit are covered. In version 10 member 2 stores 8 and keeps 6.
    const int loadVariables = std::min(std::array{loadCapacity, loadCapacity + 2, 0, 2}[m - 1], loadCapacity);
    for (int i = 1; i <= (v >= 16 ? 6 : 8); ++i) {
        TLoadVariableRecord& slot = e.LoadVariableArray.VarArray[i];
        slot = TLoadVariableRecord();
        // the second of member 4 has a name no variable has: an empty slot
        if (i <= loadVariables && !(m == 4 && i == 2)) {
            slot.Code = static_cast<Variables>(3 + i);   // LW0, LW1 ...
            slot.Description = QStringLiteral("LV%1.%2").arg(m).arg(i);
            slot.value = 0.5 * i + m;
            slot.Units = m == 4 ? kPa : static_cast<TLoadUnits>(i % 3);
        }
    }

    const bool timber = m == 1 || m == 4;
    for (int c = 1; c <= 8; ++c) {
        // Up to version 14 a blank first heading becomes "DL" and an empty fourth "LC 4"; the rest
        // are cut to 15 characters, such as "Combination2-1-".
        const QString heading = c == 1 ? QStringLiteral("DL")
            : c == 4                   ? QStringLiteral("LC 4")
                                       : QStringLiteral("Combination%1-%2-long").arg(c).arg(m).left(15);
        e.UserDefinedLoadCombHeading[c] = e.AppliedLoadCombHeading[c] = heading;
        e.UserDefinedModifyLCombByPitch[c] = e.ReactionsModifyLCombByPitch[c] = c % 2 == 1;
        for (int b = 1; b <= 3; ++b)
            for (int p = 1; p <= 2; ++p)
                e.UserDefinedLoadModFactors[b][c][p] = e.ReactionsLoadModFactors[b][c][p]
                    = e.AppliedLoadModFactors[b][c][p] = b + c / 10.0 + p / 100.0 + m;
        if (v >= 15) {
            // the applied data of their own; no reactions heading; the applied
            // heading unchanged, a blank one too
            e.AppliedLoadCombHeading[c] = c == 1 ? QStringLiteral("   ")
                                                 : QStringLiteral("Applied%1-%2-heading").arg(c).arg(m).left(15);
            e.ReactionsLoadCombHeading[c] = QString();
            for (int b = 1; b <= 3; ++b)
                for (int p = 1; p <= 2; ++p)
                    e.AppliedLoadModFactors[b][c][p] = 10.0 * b + c + p / 100.0 + m / 8.0;
        }
        for (auto* d : {&e.UserDefinedDeflectionArray, &e.ReactionsDeflectionArray, &e.AppliedDeflectionArray}) {
            (*d)[lc12(c, 1)] = 9.0 + c;
            (*d)[lc12(c, 2)] = 300.0 + c + m;
        }
        // From 14 the stored limit goes to the user's set only, 152 for combination 2. The other
        // two sets take the first deflection value, 11, as the user's set does before 14.
        e.UserDefinedCantDeflectionLimit[c] = v >= 14 ? 150.0 + c : 9.0 + c;
        e.ReactionsCantDeflectionLimit[c] = e.AppliedCantDeflectionLimit[c] = 9.0 + c;
        if (v >= 14)
            e.UserDefinedApplyLoadsToOtherMembers[c] = e.ReactionsApplyLoadsToOtherMembers[c]
                = e.AppliedApplyLoadsToOtherMembers[c] = c % 3 != 0;
        else
            e.ReactionsApplyLoadsToOtherMembers[c] = e.AppliedApplyLoadsToOtherMembers[c] = true;
        // Timber pairs are (ls, ps) for the user and the reactions but (ps, ps) for the applied
        // set: 0.81 and 0.91 against 0.91 twice in combination 1. Member 3, which has no material,
        // takes the steel pair 0.57 and 1.0.
        const double ps = 0.9 + c / 100.0;
        const double ls = 0.8 + c / 100.0;
        e.UserDefinedK1[lc12(c, 1)] = e.ReactionsK1[lc12(c, 1)] = timber ? ls : 0.57;
        e.UserDefinedK1[lc12(c, 2)] = e.ReactionsK1[lc12(c, 2)] = timber ? ps : 1.0;
        e.AppliedK1[lc12(c, 1)] = timber ? ps : 0.57;
        e.AppliedK1[lc12(c, 2)] = timber ? ps : 1.0;
        for (int r = 1; r <= 6; ++r) {
            // The thousands tell the four arrays apart, the tens the row, the units the
            // combination and the quarters the member: row 2, combination 3 of member 1 is
            // 1023.25.
            e.GravityActualReacts[r][c] = 1000.0 + 10 * r + c + m / 4.0;
            e.LateralActualReacts[r][c] = 2000.0 + 10 * r + c + m / 4.0;
            e.GravityElasticReacts[r][c] = 3000.0 + 10 * r + c + m / 4.0;
            e.LateralElasticReacts[r][c] = 4000.0 + 10 * r + c + m / 4.0;
        }
        e.ActualAxialLoad[c] = 50.0 + c + m;
        e.ElasticAxialLoad[c] = 60.0 + c + m;
    }
    if (v <= 15)
        ConversionFixtures::newCombinations(e, 9, 15);

    e.UseKelvraDLDLoadStructure = m == 4;
    if (m != 4) {
        TVeroziZadiData& d = e.LoadData;
        d.DefaultUdl1 = QStringLiteral("UDL1-%1").arg(m);
        d.DefaultUdl2 = QStringLiteral("UDL2-%1").arg(m);
        d.AnalyseLoadsOnly = m % 2 == 1;
        const int mapped = v >= 18 ? 100 : v >= 16 ? 60 : 15;   // load places of the holder
        // Only three entries, which is enough because member 4 never gets here. Member 1 stores a
        // few loads more than the holder takes: 17 for 15, 62 for 60 or 103 for 100.
        const int nx = std::array{v >= 18 ? 103 : v >= 16 ? 62 : 17, 3, 2}[m - 1];
        const int ny = std::array{0, 1, 2}[m - 1];
        d.NumberOfLoadsX = std::min(nx, mapped);
        d.NumberOfLoadsY = ny;
        const auto fill = [&](TLoadArray& loads, int count) {
            // the member file keeps only the loads of the count
            for (int i = 1; i <= count && i <= mapped; ++i) {
                TBeamLoads& l = loads[i];
                l = TBeamLoads();
                // Four kinds of load repeat, so load 5 is like load 1. Kind 0 is the old case "h",
                // which becomes "A" and is the only one not calculated.
                const int kind = (i - 1) % 4;
                const bool twoLetters = v == 7;
                l.LR_LCase = std::array{"A", twoLetters ? "DL" : "D", twoLetters ? "LC" : "L", "W"}[kind];
                l.LR_Calculate = kind != 0;   // case "h"
                l.LR_LType = std::array{"U", "P", "A", "P"}[kind];
                // The stored name has 13 characters and survives whole in 7, 11 and from 18 on;
                // the other versions keep 10.
                l.LR_UDLVarible = v == 7 || v == 11 || v >= 18 ? "UDLVARIABLE12" : "UDLVARIABL";
                l.LR_UserUDL = QStringLiteral("uu%1").arg(i);
                const char* magnitude = std::array{"1.5", "5.5 2", "[W] 3", "SU 4"}[kind];
                // the member file's reader itself puts the code in front of a
                // point load of two words
                if (kind == 1)
                    magnitude = "AU 5.5 2";
                if ((v == 11 || v == 12 || v >= 15) && kind == 2)
                    magnitude = "AU [W] 3";   // 13 and 14: the bracketed word is no word
                l.LR_Magnitude = QString::fromUtf8(magnitude);
                l.LR_Locs = QString::number(100 * i + m);
            }
        };
        fill(d.XLoadArray, nx);
        fill(d.YLoadArray, ny);
    }
    e.PrintToSched = m % 2 == 0;
    e.PrintToComps = true;
    e.XSectPath = QStringLiteral("C:\\Sect%1").arg(m);
    e.XSectFName = QStringLiteral("S%1.dxf").arg(m);
    e.Bearing = QStringLiteral("35 %1").arg(m);
    // The text is 127 characters long before the cut, so it exceeds both limits and shows which
    // one applied.
    e.BitMap = (QStringLiteral("bitmap%1").arg(m) + QString(120, u'x')).left(v <= 9 ? 100 : 120);
    // Only the low 16 bits of the stored number survive: 65540 is 65536 + 4, which gives 4 for
    // member 1.
    e.MemberLocation = static_cast<qint16>(m + 3);
    e.ApplyAditionalPointLoad = m % 2 == 1;
    e.WSP = 41.0 + m;
    e.WSU = 42.0 + m;
    e.WSS = 43.0 + m;
    e.Cyclonic = m == 2;
    e.CPT1Cyc = 1 / 4.0 + m;
    e.CPT1NonCyc = 2 / 4.0 + m;
    e.CPT2Cyc = 3 / 4.0 + m;
    e.CPT2NonCyc = 4 / 4.0 + m;
    if (v >= 11) {
        e.CPT3Cyc = 5 / 4.0 + m;
        e.CPT3NonCyc = 6 / 4.0 + m;
        e.CPT4Cyc = 7 / 4.0 + m;
        e.CPT4NonCyc = 8 / 4.0 + m;
        e.CalculatedOkXAxis = m == 1;
        // Up to 14 one stored flag serves both axes; from 15 the Y axis has its own, true for
        // member 3. CalculationQuerry follows the X flag alone, so it stays true for member 3.
        e.CalculatedOkYAxis = v >= 15 ? m == 3 : m == 1;
        e.CalculationQuerry = m != 1;
    } else {
        e.CPT3Cyc = e.CPT3NonCyc = e.CPT4Cyc = e.CPT4NonCyc = 0.0;
        e.CalculatedOkXAxis = e.CalculatedOkYAxis = false;
        e.CalculationQuerry = true;
    }
    if (v >= 13) {
        e.DateMarkAdded = 40000.5 + m;
        e.DateMarkLastEdited = 41000.25 + m;
        e.MarkDeisgnMethod = m % 2 == 0 ? 2 : 1;
        e.Lumora_Timber_List_File = QStringLiteral("list%1.txt").arg(m);
        e.DisplayOnScheduleNumber = QStringLiteral("#%1").arg(m);
    }
    // Member 3 stands for no material and alternates between 'W' in even versions and a blank in
    // odd ones, so both codes are covered.
    e.mat = std::array{u'T', u'S', v % 2 == 0 ? u'W' : u' ', u'T'}[m - 1];
    if (timber) {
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
        t.DuctHole = QStringLiteral("D");
        t.RoundHole = QStringLiteral("R");
        t.SquareHole = QStringLiteral("Q");
        t.PoleShaved = true;
        t.numCant = 2;
        t.NotchDepth = 12.5;
        t.NotchLength = 100;
        t.NotchLocation = QStringLiteral("L");
    } else if (m == 2) {
        TSteelRecord& s = e.SteelRecord;
        s.SectionName = QStringLiteral("UB");
        s.SectSize = QStringLiteral("200UB18");
        s.SectGrade = QStringLiteral("300");
        s.NumberOf = 1;
        for (int row = 1; row <= 6; ++row)
            for (int col = 1; col <= 4; ++col)
                s.AdditionalSect[row][col] = col <= 2 ? 10 * col + row : 0;
        for (int i = 1; i <= 4; ++i) {   // the fifth is read and dropped
            SteelSect& sect = s.AdditionalSteelSect[i];
            sect.SectionName = QStringLiteral("SN%1").arg(i);
            sect.SectSize = QStringLiteral("SZ%1").arg(i);
            sect.SectGrade = QStringLiteral("SG%1").arg(i);
            sect.X = 10 * i;
            sect.Y = 20 * i;
            sect.Flip = i % 2;
        }
        // Columns 7 to 10 are added by combinationRecords from version 23 on; before that they
        // keep the new member's values.
        for (int j = 1; j <= 6; ++j) {
            s.WebStiffners[1][j] = j;
            s.WebStiffners[2][j] = 100 + j;
        }
        s.AlwaysUseWebStiffners = true;
        s.WebDepth = 180;
        s.WebThick = 6;
    }
    // Has to come after all the blocks above: it overwrites their headings, factors and limits,
    // and reads the mat and the loads they set.
    if (v >= 16)
        combinationRecords(v, m, e);
    // Applied last so that it works on the finished record, including what combinationRecords
    // changed.
    ConversionFixtures::readersRepairs(e);
    return e;
}

} // namespace StreamFixtures
