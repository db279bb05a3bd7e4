/*
 * Builds four member records in memory and reads the stored fixture file as raw bytes, so that a
 * test can set one against the other. Each record starts from InitBeamDetails and then overrides
 * chosen fields, so a field not named here keeps what that routine gave it, and a change there
 * reaches these records too. Small helpers fill the nested load and timber records. The builders
 * keep no state between calls: each returns a new value, which a caller may alter without
 * affecting the next one.
 */
#pragma once

#include "model/member/KELVRAcompconstants.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>

// The marks of the fixture fixtures/members.nbm, built in code. Keep them in
// step with scripts/fixtures/make_nbm_fixtures.py, which lays the fixture's
// bytes down from the documented encoding.
namespace MemberFixtureMarks {

using KELVRAcompconstants::lc12;
using KELVRAcompconstants::rectMult;

inline QByteArray fixtureBytes()
{
    // The source folder is joined on at compile time, so the path does not depend on the working
    // directory. LUMORA_SOURCE_DIR must expand to a string literal for the two pieces to join.
    QFile file(QStringLiteral(LUMORA_SOURCE_DIR "/model/tests/fixtures/members.nbm"));
    // A file that cannot be opened gives an empty array, the same result as an empty file, so a
    // wrong path shows up only as missing bytes in the caller.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first eight parameters share one type, so two arguments in the wrong order still compile.
// Check the order against the assignments below when adding a load.
inline TBeamLoads load(const char* lcase, const char* type, const char* udl, const char* user, const char* magnitude,
                       const char* locs, const char* locsY, bool calculate, bool spare, const char* ends)
{
    TBeamLoads l;
    l.LR_LCase = lcase;
    l.LR_LType = type;
    l.LR_UDLVarible = udl;
    l.LR_UserUDL = QString::fromUtf8(user);
    l.LR_Magnitude = QString::fromUtf8(magnitude);
    l.LR_Locs = QString::fromUtf8(locs);
    l.LR_LocsY = QString::fromUtf8(locsY);
    l.LR_Calculate = calculate;
    l.LR_SpareBool = spare;
    l.LR_EndOffsets = QString::fromUtf8(ends);
    return l;
}

// Only size, grade and species vary. The remaining values are constants shared by the records of
// b1() and old(), so changing one here changes both marks.
inline TTimberRecord timber(int depth, int width, const char* grade, const char* species)
{
    TTimberRecord t;
    t.Depth = depth;
    t.Width = width;
    t.NumberOf = 2;
    t.Grade = QString::fromUtf8(grade);
    t.Timber = QString::fromUtf8(species);
    t.CrossDepth_ = 190;
    t.CrossWidth_ = 45;
    t.CrossSpacing_ = 450;
    t.CrossLocation_ = 1200;
    t.CrossGrade_ = QStringLiteral("MGP10");
    t.CheckDynamics_ = true;
    t.ConnectionName = QStringLiteral("Nailed");
    t.EMC = 15;
    t.StructuralApplication = 2;
    t.RoundHole = QStringLiteral("50@300");
    t.numCant = 1;
    t.NotchDepth = 12.5;
    t.NotchLength = 90;
    t.NotchLocation = QStringLiteral("Left");
    t.SupportingMemberGrade = QStringLiteral("F17");
    t.Treated = true;
    t.TreatementClass = 2;
    return t;
}

// The most widely filled of the records: loads on both axes, restraints, user-defined factors,
// reactions and a timber section. InitBeamDetails has to run first, since the assignments after it
// are meant to replace its values.
inline TBeamDetails b1()
{
    TBeamDetails m;
    KELVRAcompconstants::InitBeamDetails(m);
    m.BM_Mark = "B1";
    m.LD_Mark = "B1";
    // The "ü" lies outside 7-bit ASCII, so this source must stay saved as UTF-8 for fromUtf8 to
    // decode it properly.
    m.Description = QString::fromUtf8("Lintel über door");
    m.Note = QStringLiteral("two spans");
    m.MemberTypeMark = "LB";
    m.BM_lengthXAxis = QStringLiteral("3600 2400");
    m.Spacing = 600;
    m.Pitch = 22.5;
    m.WSP = 28.0;
    m.WSU = 41.0;
    m.WSS = 26.0;
    m.Cyclonic = true;
    m.CPT1Cyc = 0.7;
    m.CPT1NonCyc = -0.9;
    m.CPT2Cyc = 0.5;
    m.CPT2NonCyc = -0.3;
    m.CPT3Cyc = 0.25;
    m.CPT3NonCyc = -0.25;
    m.CPT4Cyc = 1.25;
    m.CPT4NonCyc = -1.5;
    // Entries are filled from index 1 here and in the arrays below; index 0 is not assigned.
    m.VariableArray.VarArray[1] = {spn, QStringLiteral("span"), 3600.0, mm_};
    m.VariableArray.VarArray[2] = {lw1, QStringLiteral("load width"), 1200.0, mm_};
    // The value comes last in this initialiser, after the unit, whereas the VarArray entries above
    // put the value before the unit.
    m.LoadVariableArray.VarArray[1] = {rll, QStringLiteral("roof live"), kPa, 0.25};
    m.FrameLabel = QStringLiteral("AREA=LW1*SPN");
    m.LoadData.DefaultUdl1 = QStringLiteral("0.5,0.25");
    // The count has to agree with the slots filled: 2 goes with XLoadArray[1] and [2], and the Y
    // count of 1 with YLoadArray[1].
    m.LoadData.NumberOfLoadsX = 2;
    m.LoadData.XLoadArray[1] = load("DL", "U", "UDL1", "", "1.5*LW1", "0 SPN", "", true, false, "");
    m.LoadData.XLoadArray[2] = load("LC", "P", "NONE", "", "AU 2.5 R>1C1", "1800", "", true, false, "0 0");
    m.LoadData.NumberOfLoadsY = 1;
    // Unlike the two X loads, this one carries a user value and a Y location, and has the
    // calculate and spare flags the other way round.
    m.LoadData.YLoadArray[1] = load("A", "U", "USER", "0.3", "0.3", "0 SPN", "100", false, true, "");
    m.LoadData.AnalyseLoadsOnly = true;
    m.CriticalStud = 2;
    m.StudStressCriticalFactors = {0.5, 0.75};
    m.G13Equations = QStringLiteral("1.0~0.9");
    m.NumElementstoformGrid = 3;

    // A reference, so the assignments through r land in m itself.
    TRestraintData& r = m.RestraintsXAxis;
    r.Top = QStringLiteral("450");
    r.SetRestraintatdescretelocations = true;
    r.BottomResLocatetAtTopResOnly = true;
    // The ten offsets and spacings run from 10 to 100 in steps of ten. No two are equal, so a pair
    // of fields swapped in reading or writing cannot go unnoticed.
    r.TopLeftOffSet = 10;
    r.TopRightOffSet = 20;
    r.BottomLeftOffSet = 30;
    r.BottomRightOffSet = 40;
    r.TopLeftEndSpacing = 50;
    r.TopRightEndSpacing = 60;
    r.TopInternalSpacing = 70;
    r.BottomLeftEndSpacing = 80;
    r.BottomRightEndSpacing = 90;
    r.BottomInternalSpacing = 100;
    r.TopAdditional = QStringLiteral("900 1800");
    r.BottomAdditional = QStringLiteral("1200");
    r.RetraintsAtPointsofCFSelect = true;
    r.TopUsingPurlinBridging = true;
    r.TopPurlinBridgingRecord = {2, true, QStringLiteral("B2")};
    r.BottomPurlinBridgingRecord = {1, false, QString()};
    m.RestraintsYAxis.G13Y = 0.85;

    m.UserDefinedLoadModFactors[2][2][1] = 0.0;
    m.UserDefinedLoadCombHeading[2] = QStringLiteral("Live");
    m.UserDefinedModifyLCombByPitch[2] = true;
    m.ActualAxialLoad[2] = 3.5;
    m.ElasticAxialLoad[2] = 2.75;
    m.GravityActualReacts[1][2] = 4.5;
    m.LateralActualReacts[1][2] = 0.5;
    m.GravityElasticReacts[1][2] = 3.25;
    m.LateralElasticReacts[1][2] = 0.25;
    // lc12 turns the index pair into the single subscript this array takes.
    m.UserDefinedDeflectionArray[lc12(2, 1)] = 20.0;
    m.UserDefinedDeflectionArray[lc12(2, 2)] = 250.0;
    // Only the middle pass differs: d = 2 stores 1.2 and 1.5, while d = 1 and d = 3 store 1.0 in
    // both places.
    for (int d = 1; d <= 3; ++d) {
        m.ReactionsLoadModFactors[d][2][1] = d == 2 ? 1.2 : 1.0;
        m.ReactionsLoadModFactors[d][2][2] = d == 2 ? 1.5 : 1.0;
    }
    m.ReactionsLoadCombHeading[2] = QStringLiteral("R-LC2");
    m.ReactionsK1[lc12(2, 1)] = 0.77;
    m.ReactionsK1[lc12(2, 2)] = 1.0;
    m.ReactionsApplyLoadsToOtherMembers[2] = true;
    m.ReactionMultiplier[rectMult(1, 2, LA_Xaxis_)] = 0.5;

    m.PrintToComps = false;
    // Each doubled backslash is one character in the text, which therefore ends in a single
    // backslash.
    m.XSectPath = QStringLiteral("C:\\Pics\\");
    m.XSectFName = QStringLiteral("b1.bmp");
    m.Bearing = QStringLiteral("45 90");
    m.BitMap = QStringLiteral("lintel");
    m.MemberLocation = 3;
    m.ApplyAditionalPointLoad = true;
    m.CalculatedOkXAxis = true;
    // Fixed numbers rather than the current time, so the record is the same on each run.
    m.DateMarkAdded = 45000.0;
    m.DateMarkLastEdited = 45001.5;
    m.MarkDeisgnMethod = 2;
    m.Lumora_Timber_List_File = QStringLiteral("Standard");
    m.DisplayOnScheduleNumber = QStringLiteral("4");
    m.MemberRotation = 90.0;
    m.topRestraintMark = "R1";
    m.topRestraintSource = u'M';
    m.bottomRestraintSource = u'F';
    m.SpacingY = 450;
    m.IsColumn = true;
    m.NaturalFrequencyFactors = QStringLiteral("1 2 3");
    m.CrossingStr = QStringLiteral("190 45 450 1200 MGP10");
    m.Show_f_F_inSchedule = true;
    m.Maxf_F = 0.875;
    m.Maxf_FFrom = QStringLiteral("LC3");
    m.MaxDynamics = 1.25;
    m.MaxDeflection = 9.5;
    m.MaxDeflectionFrom = QStringLiteral("DL+LC2");
    // This replaces the whole TimberRecord, so a timber field set on m before this line would be
    // lost.
    m.TimberRecord = timber(240, 45, "F17", "Hardwood");
    return m;
}

// An alternative of B1: the mark has the "-1" suffix while LD_Mark holds the part before the dash.
// It covers the steel record, which the other builders do not fill.
inline TBeamDetails b1dash1()
{
    TBeamDetails m;
    KELVRAcompconstants::InitBeamDetails(m);
    m.BM_Mark = "B1-1";
    m.LD_Mark = "B1";
    m.Description = QStringLiteral("Lintel alternative");
    m.UseKelvraDLDLoadStructure = true;
    m.BM_lengthXAxis = QStringLiteral("3600 2400");
    m.DateMarkAdded = 45002.0;
    m.DateMarkLastEdited = 45002.25;
    m.mat = u'S';
    m.CrossingStr = QStringLiteral("0");
    m.ElasticAxialLoad[1] = -12.5;
    TSteelRecord& s = m.SteelRecord;
    s.SectionName = QStringLiteral("UB");
    s.SectSize = QStringLiteral("200UB25");
    s.SectGrade = QStringLiteral("300");
    s.NumberOf = 2;
    // plate counts from 0 and AdditionalSect from 1, hence the i - 1: row 1 gets 0, row 3 gets 150
    // and row 6 gets 1. The array size and the loop bound must change together.
    const int plate[6] = {0, 10, 150, 12, 0, 1};
    for (int i = 1; i <= 6; ++i)
        s.AdditionalSect[i][1] = plate[i - 1];
    s.AdditionalSteelSect[1] = {QStringLiteral("PFC"), QStringLiteral("100PFC"), QStringLiteral("300"), 5, -10, 1, 0};
    s.WebStiffners[1][1] = 300;
    s.WebStiffners[2][1] = 600;
    s.AlwaysUseWebStiffners = true;
    s.WebDepth = 180;
    s.WebThick = 6;
    s.InternalWebStiffners = QStringLiteral("1200");
    s.OverRideKt = 1.1;
    s.OverRideKl = 1.0;
    s.OverRideKr = 0.85;
    s.OverRideBM = 1.13;
    return m;
}

// Covers the imported-frame fields, which the other builders mostly leave as initialised.
inline TBeamDetails f1()
{
    TBeamDetails m;
    KELVRAcompconstants::InitBeamDetails(m);
    m.BM_Mark = "F1";
    m.LD_Mark = "F1";
    m.Description = QStringLiteral("Portal rafter");
    m.ImportFrame = true;
    m.mat = u'X';
    m.CrossingStr = QStringLiteral("0");
    m.FrameSourceFile = QStringLiteral("C:\\Frames\\portal.txt");
    m.FrameSourceFileType = 1;
    // Space and comma are mixed in this text on purpose of the data itself, so it must be kept
    // character for character.
    m.FrameElementsToDesign = QStringLiteral("1 2,3");
    m.FrameElementsStressValues = QStringLiteral("0.8,0.95");
    m.FrameCriticalElements = QStringLiteral("2");
    m.FrameCreepFactor = 2.0;
    m.FrameLabel = QStringLiteral("Portal A");
    m.FrameDescription = QStringLiteral("Shed portal");
    m.ShowVertDeflection = true;
    m.ShowHorzDeflection = true;
    m.ShowNodeActions = false;
    // The axial, shear and moment flags alternate, so exchanging two neighbours changes the
    // record.
    m.ShowAxialAtNode = true;
    m.ShowShearAtNode = false;
    m.ShowMomentAtNode = true;
    m.FrameLoads[1] = QStringLiteral("Dead load");
    m.FrameLoads[2] = QStringLiteral("Dead load,Wind");
    return m;
}

// A mark flagged as deleted that still holds its data, including a timber section.
inline TBeamDetails old()
{
    TBeamDetails m;
    KELVRAcompconstants::InitBeamDetails(m);
    m.BM_Mark = "OLD";
    m.LD_Mark = "OLD";
    m.Description = QStringLiteral("removed");
    m.MarkDeleted = true;
    // The trailing space is part of the value; trimming it would give a different text.
    m.CrossingStr = QStringLiteral("0 0 0 0 ");
    m.NaturalFrequencyFactors = QStringLiteral("0 0 0 0 0 0 0 0 0 0 0 0 0");
    m.TimberRecord = timber(90, 45, "MGP10", "Pine");
    // Both counts are 1 although no load is assigned, so slot 1 on each axis holds whatever
    // InitBeamDetails left there.
    m.LoadData.NumberOfLoadsX = 1;
    m.LoadData.NumberOfLoadsY = 1;
    return m;
}

// The order matters to a caller that writes the records one after another or matches them by
// position. The deleted mark is included, so the list has four entries.
inline QList<TBeamDetails> all()
{
    return {b1(), b1dash1(), f1(), old()};
}

} // namespace MemberFixtureMarks
