/*
 * Supplies both sides of a conversion check: the raw bytes of a fixture with a reader for the
 * converted result, and members built in code that the result must equal. versionMember and
 * oldestMember start from InitBeamDetails, set the values the old file carries, fill the remaining
 * combinations through newCombinations and end with readersRepairs, which applies what saving and
 * reading do to a member. That order matters, because readersRepairs resets values set by the
 * earlier steps and derives texts from the material and the timber record. expectSameMember then
 * compares a member read by readV32 with a built one.
 */
#pragma once

#include "core/files/TKXReader.h"
#include "model/member/KELVRAcompconstants.h"
#include "model/member/KelvraCompMemberDataTransfer.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

// The fixtures in fixtures/, written by
// scripts/fixtures/make_member_conversion_fixtures.py from the documented
// layouts, and what the converted members must hold, written out here on
// their own from the same small formulas.
namespace ConversionFixtures {

using KELVRAcompconstants::lc12;
using KELVRAcompconstants::rectMult;

// A file that cannot be opened gives an empty array, just as an empty file does, so a missing
// fixture shows only in what the caller makes of the bytes.
inline QByteArray fixture(const QString& name)
{
    // LUMORA_SOURCE_DIR has to be a string literal supplied by the build, since it is joined to
    // the path by the compiler's concatenation of neighbouring literals.
    QFile file(QStringLiteral(LUMORA_SOURCE_DIR "/engine/convert/tests/fixtures/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A version-32 member file read back by the member file's own reader.
struct V32File {
    qint32 version = 0;
    // Starts at -1 so that a file whose count was never reached differs from one that states zero
    // members.
    qint32 count = -1;
    QList<TBeamDetails> members;
    // True only when no exception ended the read and nothing is left after the last member; bytes
    // left over give false.
    bool whole = false;
};

// Errors are reported in the result instead of being thrown: version, count and the members read
// so far stay filled, so a caller has to check `whole` before relying on the list.
inline V32File readV32(const QByteArray& bytes)
{
    V32File file;
    try {
        TKXReader reader(bytes);
        file.version = reader.ReadInteger();
        file.count = reader.ReadInteger();
        // The limit keeps a wrong count from driving the loop on and on; a negative count reads no
        // member. In both cases `count` still holds the number from the file, so compare it with
        // the size of the list.
        for (qint32 i = 0; i < file.count && i < 10000; ++i) {
            TBeamDetails mark;
            KelvraCompMemberDataTransfer::ReadMark(reader, mark);
            // Appended only after ReadMark has returned, so a member that breaks off halfway is
            // not in the list.
            file.members.append(mark);
        }
        // Reading too little or too much for one member moves every later one, so the end position
        // also checks that the layout was followed.
        file.whole = reader.atEnd();
    } catch (const std::exception&) {
        file.whole = false;
    }
    return file;
}

// Gives every block, combination and factor its own value, so a swapped index shows: factor(2, 3,
// 1) is 2.31. The tests compare doubles exactly, and another order of these operations could
// differ in the last bit.
inline double factor(int b, int c, int f) { return b + c / 10.0 + f / 100.0; }
// Eighths and sixty-fourths are exact in binary, so these values also come through a shorter
// floating-point format unchanged: factorR6(2, 3, 1) is 2 + 0.375 + 0.015625 = 2.390625.
inline double factorR6(int b, int c, int f) { return b + c / 8.0 + f / 64.0; }
// Each index has its own decimal place while g and c stay below 10: react(3, 4, 2) is 3042. Kinds
// 1 and 2 are the gravity and lateral actual reactions, 3 and 4 the elastic ones.
inline double react(int kind, int g, int c) { return 1000.0 * kind + 10 * g + c; }

// Combinations `from` to 15 and load cases above `cases` as a new member's.
inline void newCombinations(TBeamDetails& e, int from, int cases)
{
    // `from` is the first combination the old format lacked, so a version with 8 combinations
    // passes 9 and the loop fills 9 to 15. The arrays count from 1.
    for (int i = from; i <= 15; ++i) {
        e.UserDefinedLoadCombHeading[i] = e.AppliedLoadCombHeading[i] = QStringLiteral("LC%1").arg(i);
        // The user's and the applied headings get a numbered text such as "LC9", but the
        // reactions' heading stays empty.
        e.ReactionsLoadCombHeading[i].clear();
        e.UserDefinedModifyLCombByPitch[i] = e.ReactionsModifyLCombByPitch[i] = false;
        // One row for each b, one column for each f. Only the middle row differs between its
        // columns: [2][i][1] is 1.25 and [2][i][2] is 1.5.
        const double factors[3][2] = {{1.0, 1.0}, {1.25, 1.5}, {1.0, 1.0}};
        for (int b = 1; b <= 3; ++b)
            for (int f = 1; f <= 2; ++f)
                e.UserDefinedLoadModFactors[b][i][f] = e.ReactionsLoadModFactors[b][i][f]
                    = e.AppliedLoadModFactors[b][i][f] = factors[b - 1][f - 1];
        e.UserDefinedApplyLoadsToOtherMembers[i] = e.ReactionsApplyLoadsToOtherMembers[i]
            = e.AppliedApplyLoadsToOtherMembers[i] = true;
        // lc12 turns a combination and a place of 1 or 2 into the index of a flat array. The same
        // pair is expected in all three sets, as it is for the old combinations of a member that
        // is not timber.
        for (auto* k1 : {&e.UserDefinedK1, &e.ReactionsK1, &e.AppliedK1}) {
            (*k1)[lc12(i, 1)] = 0.57;
            (*k1)[lc12(i, 2)] = 1.0;
        }
        for (auto* deflection : {&e.UserDefinedDeflectionArray, &e.ReactionsDeflectionArray, &e.AppliedDeflectionArray}) {
            (*deflection)[lc12(i, 1)] = 9.0;
            (*deflection)[lc12(i, 2)] = 360.0;
        }
        e.UserDefinedCantDeflectionLimit[i] = e.ReactionsCantDeflectionLimit[i] = e.AppliedCantDeflectionLimit[i] = 9.0;
        // Touches only load cases the old lists could not hold, and only in the added
        // combinations. With `cases` 10 that is cases 11 to 15; with 15 the loop does nothing and
        // the multipliers stay as InitBeamDetails left them.
        for (int j = cases + 1; j <= 15; ++j) {
            e.ReactionMultiplier[rectMult(j, i, LA_Xaxis_)] = 1.0;
            e.ReactionMultiplier[rectMult(j, i, LA_Yaxis_)] = 1.0;
        }
    }
}

// What the member file does not keep, and what its reader adds: a member
// whose loads are in its ".DLD" file keeps neither its load lists nor the
// reactions' combination data; the crossing member of a timber member is
// gathered into CrossingStr.
inline void readersRepairs(TBeamDetails& e)
{
    if (e.UseKelvraDLDLoadStructure) {
        // The replacements come from InitBeamDetails, so they are a new member's values and not
        // those of a bare TBeamDetails. Here that undoes the loads and the reactions data which
        // the builders and newCombinations have set.
        TBeamDetails fresh;
        KELVRAcompconstants::InitBeamDetails(fresh);
        e.LoadData = fresh.LoadData;
        e.ReactionsLoadModFactors = fresh.ReactionsLoadModFactors;
        e.ReactionsLoadCombHeading = fresh.ReactionsLoadCombHeading;
        e.ReactionsK1 = fresh.ReactionsK1;
        e.ReactionsModifyLCombByPitch = fresh.ReactionsModifyLCombByPitch;
        e.ReactionsDeflectionArray = fresh.ReactionsDeflectionArray;
        e.ReactionsCantDeflectionLimit = fresh.ReactionsCantDeflectionLimit;
        e.ReactionsApplyLoadsToOtherMembers = fresh.ReactionsApplyLoadsToOtherMembers;
        e.ReactionMultiplier = fresh.ReactionMultiplier;
    }
    if (e.ImportFrame) {
        // a frame member's file holds the frame values in place of its
        // spacing, pitch, wind, variables, loads and stud list
        const TBeamDetails blank;
        // Unlike the block above, this one takes its values from a default-constructed member
        // without InitBeamDetails. It runs second, so a member with both flags ends with the blank
        // LoadData.
        e.Spacing = blank.Spacing;
        e.Pitch = blank.Pitch;
        e.WSP = blank.WSP;
        e.WSU = blank.WSU;
        e.WSS = blank.WSS;
        e.Cyclonic = blank.Cyclonic;
        e.CPT1Cyc = blank.CPT1Cyc;
        e.CPT1NonCyc = blank.CPT1NonCyc;
        e.CPT2Cyc = blank.CPT2Cyc;
        e.CPT2NonCyc = blank.CPT2NonCyc;
        e.CPT3Cyc = blank.CPT3Cyc;
        e.CPT3NonCyc = blank.CPT3NonCyc;
        e.CPT4Cyc = blank.CPT4Cyc;
        e.CPT4NonCyc = blank.CPT4NonCyc;
        e.VariableArray = blank.VariableArray;
        e.LoadVariableArray = blank.LoadVariableArray;
        e.LoadData = blank.LoadData;
        e.Spare = blank.Spare;
        e.CriticalStud = blank.CriticalStud;
        e.StudStressCriticalFactors = blank.StudStressCriticalFactors;
    } else {
        // and any other member's no frame values
        const TBeamDetails blank;
        // Whatever InitBeamDetails put into the frame fields is replaced by the
        // default-constructed values, since nothing of them would come back from the file.
        e.FrameSourceFile = blank.FrameSourceFile;
        e.FrameSourceFileType = blank.FrameSourceFileType;
        e.FrameElementsToDesign = blank.FrameElementsToDesign;
        e.FrameElementsStressValues = blank.FrameElementsStressValues;
        e.FrameCriticalElements = blank.FrameCriticalElements;
        e.FrameLoads = blank.FrameLoads;
        e.FrameCreepFactor = blank.FrameCreepFactor;
        e.FrameDescription = blank.FrameDescription;
        e.ShowVertDeflection = blank.ShowVertDeflection;
        e.ShowHorzDeflection = blank.ShowHorzDeflection;
        e.ShowNodeActions = blank.ShowNodeActions;
        e.ShowAxialAtNode = blank.ShowAxialAtNode;
        e.ShowShearAtNode = blank.ShowShearAtNode;
        e.ShowMomentAtNode = blank.ShowMomentAtNode;
    }
    // the reader derives the two texts only when the file has no crossing text
    if (e.CrossingStr.isEmpty()) {
        // `mat` and the timber record must be final by now, because the crossing text is put
        // together from them.
        if (e.mat == u'T') {
            const TTimberRecord& t = e.TimberRecord;
            // The four numbers stand in the order depth, width, spacing, location, with the grade
            // last: the timber member of versionMember gives "190 45 450 1200 F17".
            e.CrossingStr = QStringLiteral("%1 %2 %3 %4 ")
                                .arg(t.CrossDepth_)
                                .arg(t.CrossWidth_)
                                .arg(t.CrossSpacing_)
                                .arg(t.CrossLocation_)
                + t.CrossGrade_;
            // The zeros hold the places before the dynamics flag, so the flag lands in its own
            // position even when the member had no factors.
            if (e.NaturalFrequencyFactors.isEmpty())
                e.NaturalFrequencyFactors = QStringLiteral("0 0 0 0 0 0 0 0 0 0 0 0");
            // The flag is appended, not set, so a second pass would add another one. The test for
            // an empty CrossingStr prevents that, as the text has been filled by then.
            e.NaturalFrequencyFactors += t.CheckDynamics_ ? QStringLiteral(" 1") : QStringLiteral(" 0");
        } else {
            // Applies to every material other than 'T', including 't', and leaves
            // NaturalFrequencyFactors as it was.
            e.CrossingStr = QStringLiteral("0");
        }
    }
}

// The arguments follow the order of the assignments below. Fields of TBeamLoads not named here
// keep their default values, and an empty string stands for a text the load does not have.
inline TBeamLoads load(const char* lcase, const char* type, const char* udl, const char* user, const char* magnitude,
                       const char* locs, bool calculate)
{
    TBeamLoads l;
    l.LR_LCase = lcase;
    l.LR_LType = type;
    l.LR_UDLVarible = udl;
    l.LR_UserUDL = QString::fromUtf8(user);
    l.LR_Magnitude = QString::fromUtf8(magnitude);
    l.LR_Locs = QString::fromUtf8(locs);
    l.LR_Calculate = calculate;
    return l;
}

// Member `mat` ('T', 'S' or 't') of the fixture of format version v.
inline TBeamDetails versionMember(int v, char mat)
{
    // The number of combinations the version holds: 5 up to version 3, 8 after it. The rest, up to
    // 15, come from newCombinations.
    const int n = v <= 3 ? 5 : 8;
    // The capacity of one load list in the version, used both for the kept Y loads and as the
    // highest load case passed to newCombinations.
    const int loads = v <= 3 ? 10 : 15;
    const char* marks[] = {"B1", "S2", "T3"};
    // Any letter other than 'T' and 'S' takes the third mark, so 't' is member "T3", which gets
    // neither a timber nor a steel record.
    const int which = mat == 'T' ? 0 : mat == 'S' ? 1 : 2;
    TBeamDetails e;
    // Has to come before the assignments. Fields a version does not carry are left alone below,
    // and so are expected with the values given here.
    KELVRAcompconstants::InitBeamDetails(e);
    e.BM_Mark = marks[which];
    e.LD_Mark = QStringLiteral("L") + QLatin1String(marks[which]);
    // The characters outside ASCII check the text decoding; the euro sign is not in Latin-1, so
    // decoding the text as Latin-1 could not produce it.
    e.Description = QStringLiteral("Lintel \u20ac5 \u00e9");
    e.Note = QStringLiteral("First part. second part.");
    e.MemberTypeMark = "LT";
    e.BM_lengthXAxis = QStringLiteral("SPN+OHL");
    e.Spacing = 600;
    e.Pitch = 22.5;
    e.NumElementstoformGrid = 3;
    e.RestraintsXAxis.Top = QStringLiteral("SPN");
    e.RestraintsXAxis.Bottom = QStringLiteral("1200");
    e.RestraintsXAxis.XRestAxis = QStringLiteral("SPN");
    e.RestraintsXAxis.YRestAxis = QStringLiteral("600");
    e.RestraintsXAxis.G13X = 1.1;
    e.RestraintsXAxis.G13Y = 0.9;
    e.RestraintsXAxis.G13Bend = 0.5;
    // The Y axis differs from the X axis in every value set here, so exchanged restraints cannot
    // pass.
    e.RestraintsYAxis.Top = QStringLiteral("A");
    e.RestraintsYAxis.Bottom = QStringLiteral("B");
    e.RestraintsYAxis.XRestAxis = QStringLiteral("C");
    e.RestraintsYAxis.YRestAxis = QStringLiteral("D");
    e.RestraintsYAxis.G13X = 2.0;
    e.RestraintsYAxis.G13Y = 3.0;
    e.RestraintsYAxis.G13Bend = 4.0;

    // codes 4 (lw0), 12 (area), 62 (lw4), 70 (ls7): area goes in versions 1-4,
    // and the member file keeps the used slots only, from the front
    struct Slot {
        Variables code;
        const char* text;
        double value;
    };
    // Without the area entry the later ones move up: LW4 is in slot 2 up to version 4 and in slot
    // 3 from version 5.
    const QList<Slot> taken = v <= 4 ? QList<Slot>{{lw0, "Load width", 1800}, {lw4, "LW4", 900}, {ls7, "LS7", 450}}
                                     : QList<Slot>{{lw0, "Load width", 1800}, {area, "Area", 20}, {lw4, "LW4", 900},
                                                   {ls7, "LS7", 450}};
    // The slots count from 1 and the list from 0, hence k - 1.
    for (int k = 1; k <= taken.size(); ++k) {
        VariableRecord& slot = e.VariableArray.VarArray[k];
        slot.Code = taken[k - 1].code;
        slot.Description = QString::fromUtf8(taken[k - 1].text);
        // Only version 6 is expected to keep a fraction, so its first slot holds 1800.5 where the
        // other versions hold 1800.
        slot.value = taken[k - 1].value + (v == 6 ? 0.5 : 0.0);
        // Up to version 4 no unit is set, and the one from InitBeamDetails stays.
        if (v == 5)
            slot.Units = mm_;
        if (v == 6)
            slot.Units = m;
    }
    if (v >= 5)
        for (int k = 1; k <= 5; ++k) {
            TLoadVariableRecord& slot = e.LoadVariableArray.VarArray[k];
            slot.Code = static_cast<Variables>(30 + k - 1);   // the fifth too
            slot.Description = QStringLiteral("LV%1").arg(k);
            slot.Units = kN;
            slot.value = 1.5 * k;
        }

    const char* headings[] = {"DL", "Live", "LC 3", "Wind", "Snow", "C6", "LC 7", "C8"};
    for (int c = 1; c <= n; ++c) {
        e.UserDefinedLoadCombHeading[c] = e.AppliedLoadCombHeading[c] = QString::fromUtf8(headings[c - 1]);
        // True for the odd combinations, so neighbours differ and a shift by one place shows.
        e.UserDefinedModifyLCombByPitch[c] = c % 2 == 1;
        // The reactions have data of their own only from version 3; for versions 1 and 2 their
        // values for these combinations stay as InitBeamDetails left them.
        if (v >= 3)
            e.ReactionsModifyLCombByPitch[c] = c % 2 == 1;
        for (int b = 1; b <= 3; ++b)
            for (int f = 1; f <= 2; ++f) {
                e.UserDefinedLoadModFactors[b][c][f] = e.AppliedLoadModFactors[b][c][f] = factor(b, c, f);
                if (v >= 3)
                    e.ReactionsLoadModFactors[b][c][f] = factor(b, c, f);
            }
        if (v >= 3)
            e.ReactionsApplyLoadsToOtherMembers[c] = true;
        // Version 2 fills only the user's limits, and version 3 on the reactions' and applied ones
        // as well. Combination 3 gets 13 and 303, with 13 for the cantilever.
        if (v >= 2) {
            e.UserDefinedDeflectionArray[lc12(c, 1)] = 10.0 + c;
            e.UserDefinedDeflectionArray[lc12(c, 2)] = 300.0 + c;
            e.UserDefinedCantDeflectionLimit[c] = 10.0 + c;
            if (v >= 3) {
                e.ReactionsDeflectionArray[lc12(c, 1)] = e.AppliedDeflectionArray[lc12(c, 1)] = 10.0 + c;
                e.ReactionsDeflectionArray[lc12(c, 2)] = e.AppliedDeflectionArray[lc12(c, 2)] = 300.0 + c;
                e.ReactionsCantDeflectionLimit[c] = e.AppliedCantDeflectionLimit[c] = 10.0 + c;
            }
        }
        if (mat == 'T') {
            // (k1_valsLS, k1_valsPS) with PS 0.8 and LS 0.6 + c/100
            e.UserDefinedK1[lc12(c, 1)] = e.ReactionsK1[lc12(c, 1)] = 0.6 + 0.01 * c;
            e.UserDefinedK1[lc12(c, 2)] = e.ReactionsK1[lc12(c, 2)] = 0.8;
            // Both applied places take the PS value: for combination 2 the user's pair is 0.62 and
            // 0.8, the applied pair 0.8 and 0.8.
            e.AppliedK1[lc12(c, 1)] = e.AppliedK1[lc12(c, 2)] = 0.8;
        } else {
            for (auto* k1 : {&e.UserDefinedK1, &e.ReactionsK1, &e.AppliedK1}) {
                (*k1)[lc12(c, 1)] = 0.57;
                (*k1)[lc12(c, 2)] = 1.0;
            }
        }
        for (int g = 1; g <= 6; ++g) {
            e.GravityActualReacts[g][c] = react(1, g, c);
            e.LateralActualReacts[g][c] = react(2, g, c);
            e.GravityElasticReacts[g][c] = react(3, g, c);
            e.LateralElasticReacts[g][c] = react(4, g, c);
        }
        e.ActualAxialLoad[c] = 50.0 + c;
        e.ElasticAxialLoad[c] = 60.0 + c;
    }
    // Covers all 15 combinations, not just the n of the version, and only the user's flags; the
    // reactions' flags are set in the loop above and in newCombinations.
    for (int c = 1; c <= 15; ++c)
        e.UserDefinedApplyLoadsToOtherMembers[c] = true;

    // For the 'S' member from version 4 on, everything set in LoadData from here down is replaced
    // again by readersRepairs, because its loads are kept in the separate file.
    e.LoadData.DefaultUdl1 = QStringLiteral("RDL*LW0");
    e.LoadData.DefaultUdl2 = QStringLiteral("FLL*SPC");
    e.LoadData.XLoadArray[1] = load("D", "U", "UDL1", "RDL", "RDL*LW0", "0 SPN", true);
    // case "h"; the member file's reader puts "AU " before a point load's two words
    e.LoadData.XLoadArray[2] = load("A", "P", "", "", "AU 5.5 2", "1200", false);
    e.LoadData.XLoadArray[3] = load("L", "A", "LONGVARIAB", "FLL", "2", "", true);
    // The loop starts at 2 because the first place is filled by load() with its flag off. The
    // other kept places are empty loads that differ from unused ones only in LR_Calculate.
    if (mat == 'T') {
        // 99 in the file: cut to the old list's size, whose empty loads are kept
        for (int i = 2; i <= loads; ++i)
            e.LoadData.YLoadArray[i].LR_Calculate = true;
        e.LoadData.YLoadArray[1] = load("A", "U", "UDL2", "", "0.5", "", false);   // case "H"
    }
    e.LoadData.NumberOfLoadsX = 3;
    e.LoadData.NumberOfLoadsY = mat == 'T' ? loads : 0;   // 99 and -3 in the files
    e.LoadData.AnalyseLoadsOnly = true;
    e.PrintToSched = false;
    e.PrintToComps = true;
    e.XSectPath = QStringLiteral("C:\\SECT\\");
    e.XSectFName = QStringLiteral("lintel.dxf");
    e.BitMap = QStringLiteral("LINTEL.BMP");
    // Switches on the first block of readersRepairs, so it has to be set before that call.
    e.UseKelvraDLDLoadStructure = v >= 4 && mat == 'S';
    if (v >= 4)
        e.MemberLocation = 2;
    if (v >= 5) {
        e.ApplyAditionalPointLoad = true;
        e.WSP = 41.5;
        e.WSU = 50.25;
        e.WSS = 30.0;
        e.Cyclonic = true;
    }
    // Positive and negative values alternate, so a lost sign or an exchanged cyclonic and
    // non-cyclonic value shows. The third and fourth pairs are not set.
    if (v == 6) {
        e.CPT1Cyc = 0.7;
        e.CPT1NonCyc = -0.3;
        e.CPT2Cyc = 0.8;
        e.CPT2NonCyc = -0.2;
    }
    e.mat = QChar(QLatin1Char(mat));
    if (mat == 'T') {
        TTimberRecord& t = e.TimberRecord;
        t.Depth = 240;
        t.Width = 45;
        t.NumberOf = 2;
        t.Grade = QStringLiteral("MGP10");
        t.Timber = QStringLiteral("Radiata pine");
        e.Bearing = QStringLiteral("45 90");
        t.CrossDepth_ = 190;
        t.CrossWidth_ = 45;
        t.CrossSpacing_ = 450;
        t.CrossLocation_ = 1200;
        t.CrossGrade_ = QStringLiteral("F17");
        t.CheckDynamics_ = true;
        t.ConnectionName = QStringLiteral("Nailed");
        t.DuctHole = QStringLiteral("D50");
        t.RoundHole = QStringLiteral("R25@300");
        t.SquareHole = QStringLiteral("S100x50");
        t.PoleShaved = true;
        t.numCant = 1;
        if (v >= 2) {
            t.NotchDepth = 35.5;
            t.NotchLength = 150;
            t.NotchLocation = QStringLiteral("END");
        }
    } else if (mat == 'S') {
        TSteelRecord& s = e.SteelRecord;
        s.SectionName = QStringLiteral("UB");
        s.SectSize = QStringLiteral("310UB40.4");
        s.SectGrade = QStringLiteral("300");
        s.NumberOf = 1;
        // Numbers the cells row by row in tens: row 2 column 3 is 70 and row 3 column 2 is 100, so
        // an array read with rows and columns exchanged does not match.
        for (int r = 1; r <= 6; ++r)
            for (int j = 1; j <= 4; ++j)
                s.AdditionalSect[r][j] = 10 * (4 * (r - 1) + j);
        for (int k = 1; k <= 4; ++k) {
            s.AdditionalSteelSect[k].SectionName = QStringLiteral("PL%1").arg(k);
            s.AdditionalSteelSect[k].SectSize = QStringLiteral("10x%1").arg(k);
            s.AdditionalSteelSect[k].SectGrade = QStringLiteral("250");
            s.AdditionalSteelSect[k].X = k;
            // The opposite sign tells Y from X, and Flip runs 1, 0, 1, 0.
            s.AdditionalSteelSect[k].Y = -k;
            s.AdditionalSteelSect[k].Flip = k % 2;
        }
    }
    // The same for every version and material: a converted member is expected with both results
    // off and CalculationQuerry on.
    e.CalculatedOkXAxis = false;
    e.CalculatedOkYAxis = false;
    e.CalculationQuerry = true;
    // Has to come before readersRepairs, which resets the reactions data of a member with a load
    // file, including the combinations filled here.
    newCombinations(e, n + 1, loads);
    readersRepairs(e);
    for (int k = 5; k <= 18; ++k)
        e.VariableArray.VarArray[k].Code = Zspare11;
    // From version 5 the first five slots hold entries, so only 6 to 8 are free; before that all
    // eight are.
    for (int k = v >= 5 ? 6 : 1; k <= 8; ++k)
        e.LoadVariableArray.VarArray[k].Code = Zspare11;
    return e;
}

// The two members of the oldest fixture set.
inline TBeamDetails oldestMember(bool timber)
{
    TBeamDetails e;
    KELVRAcompconstants::InitBeamDetails(e);
    e.BM_Mark = timber ? "J1" : "P2";
    e.LD_Mark = timber ? "J1" : "PL2";   // an empty load mark takes the member mark
    e.MemberTypeMark = "FJ";
    e.Description = QStringLiteral("Floor joist bedroom 2");
    e.BM_lengthXAxis = QStringLiteral("3600");
    e.Spacing = 450;
    e.Pitch = 22.5;
    e.RestraintsXAxis.Top = QStringLiteral("1");
    e.RestraintsXAxis.Bottom = QStringLiteral("2");
    e.RestraintsXAxis.XRestAxis = QStringLiteral("3");
    e.RestraintsXAxis.YRestAxis = QStringLiteral("-4");
    e.RestraintsXAxis.G13Bend = 0.75;
    e.RestraintsXAxis.G13X = -1.5;
    // The fractions are sums of powers of two, as in factorR6, so they can be compared exactly.
    e.RestraintsXAxis.G13Y = 0.375;
    e.NumElementstoformGrid = 4;
    e.PrintToSched = true;
    e.PrintToComps = false;
    e.BitMap = QStringLiteral("JOIST.BMP");
    e.XSectPath = QStringLiteral("C:\\SECT\\");
    e.XSectFName = QStringLiteral("joist.dxf");
    e.LoadData.AnalyseLoadsOnly = true;
    const char* headings[] = {"DL", "Live", "LC 3", "Wind", "Snow"};
    for (int c = 1; c <= 5; ++c) {
        e.UserDefinedLoadCombHeading[c] = e.AppliedLoadCombHeading[c] = QString::fromUtf8(headings[c - 1]);
        e.UserDefinedModifyLCombByPitch[c] = c % 2 == 1;
        // This set fills the reactions' factors along with the user's and the applied ones,
        // without a version condition.
        for (int b = 1; b <= 3; ++b)
            for (int f = 1; f <= 2; ++f)
                e.UserDefinedLoadModFactors[b][c][f] = e.AppliedLoadModFactors[b][c][f]
                    = e.ReactionsLoadModFactors[b][c][f] = factorR6(b, c, f);
        for (int g = 1; g <= 6; ++g) {
            e.GravityActualReacts[g][c] = react(1, g, c);
            e.LateralActualReacts[g][c] = react(2, g, c);
            e.GravityElasticReacts[g][c] = react(3, g, c);
            e.LateralElasticReacts[g][c] = react(4, g, c);
        }
        e.ActualAxialLoad[c] = 50.0 + c;
        e.ElasticAxialLoad[c] = 60.0 + c;
    }
    for (int c = 1; c <= 15; ++c)
        e.UserDefinedApplyLoadsToOtherMembers[c] = true;
    // Marks every slot as free first; the branches below then overwrite the codes of the slots in
    // use. Run after them, these loops would wipe those codes.
    for (int k = 1; k <= 18; ++k)
        e.VariableArray.VarArray[k].Code = Zspare11;
    for (int k = 1; k <= 8; ++k)
        e.LoadVariableArray.VarArray[k].Code = Zspare11;
    if (timber) {
        e.Note = QStringLiteral("Line 1 line 2line 6");   // the later of the two records
        auto& vars = e.VariableArray.VarArray;
        vars[1].Code = lw0;
        vars[1].Description = QStringLiteral("Load width");
        vars[1].value = 1800;   // "1800.9" cut at the point
        // key 2 has code 20, no width: an empty slot, which the member file does not keep
        vars[2].Code = lw5;
        vars[2].Description = QStringLiteral("LW5 spacing");
        vars[2].value = 450;
        auto& x = e.LoadData.XLoadArray;
        x[1] = load("D", "U", "UDL1", "", "SW", "", true);   // "S1": self weight
        x[2] = load("A", "U", "UDL2", "", "1.5", "0 SPN", false);
        // Places 3 to 10 repeat one load to fill the list to its capacity of ten; they differ from
        // the second in the case and in LR_Calculate.
        for (int i = 3; i <= 10; ++i)
            x[i] = load("L", "U", "UDL2", "", "1.5", "0 SPN", true);
        e.LoadData.NumberOfLoadsX = 10;   // the eleventh is dropped
        e.LoadData.YLoadArray[1] = load("A", "S", "UDL1", "", "0.2", "", false);
        e.LoadData.YLoadArray[2] = load("W", "U", "NONE", "", "0.9", "", true);
        e.LoadData.NumberOfLoadsY = 2;
        e.LoadData.DefaultUdl1 = QStringLiteral("RDL*SPC");
        e.LoadData.DefaultUdl2 = QStringLiteral("YLL");      // from the Y loads
        e.mat = u'T';
        TTimberRecord& t = e.TimberRecord;
        t.NumberOf = 2;
        t.DuctHole = QStringLiteral("D32");
        t.RoundHole = QStringLiteral("R20@400");
        t.SquareHole = QStringLiteral("S50x50");
        t.Depth = 190;
        t.Width = 35;
        t.Timber = QStringLiteral("Oregon");
        t.Grade = QStringLiteral("F7");
        e.Bearing = QStringLiteral("30 60");
        t.PoleShaved = true;
        t.numCant = 1;
        t.CrossDepth_ = 140;
        t.CrossWidth_ = 35;
        t.CrossSpacing_ = 600;
        t.CrossLocation_ = 1800;
        t.CrossGrade_ = QStringLiteral("F5");
        t.CheckDynamics_ = true;
    } else {
        e.Note = QStringLiteral("steel channel");
        // Entries are packed from the front, so the key of the old record does not decide the
        // slot.
        auto& var = e.VariableArray.VarArray[1];   // key 4, the only one
        var.Code = ls0;
        var.Description = QStringLiteral("Spacing of ls0");
        var.value = 600;
        e.LoadData.XLoadArray[1] = load("D", "P", "NONE", "", "4.5", "900", true);   // under the load mark
        e.LoadData.NumberOfLoadsX = 1;
        e.LoadData.NumberOfLoadsY = 1;   // no Y loads
        e.LoadData.DefaultUdl2 = QStringLiteral("FLL");
        e.mat = u'S';
        TSteelRecord& s = e.SteelRecord;
        s.SectionName = QStringLiteral("PFC");
        s.SectSize = QStringLiteral("150PFC");
        s.SectGrade = QStringLiteral("300");
        s.NumberOf = 2;
        // Numbers the cells 1 to 24 row by row; row 3 column 2 is 10.
        for (int r = 1; r <= 6; ++r)
            for (int j = 1; j <= 4; ++j)
                s.AdditionalSect[r][j] = 4 * (r - 1) + j;
        for (int k = 1; k <= 4; ++k) {
            s.AdditionalSteelSect[k].SectionName = QStringLiteral("FL%1").arg(k);
            s.AdditionalSteelSect[k].SectSize = QStringLiteral("8x%1").arg(k);
            s.AdditionalSteelSect[k].SectGrade = QStringLiteral("250");
            s.AdditionalSteelSect[k].X = 10 * k;
            s.AdditionalSteelSect[k].Y = -10 * k;
            s.AdditionalSteelSect[k].Flip = 1;
        }
    }
    e.CalculatedOkXAxis = false;
    e.CalculatedOkYAxis = false;
    e.CalculationQuerry = true;
    // The old records hold five combinations and ten loads, so combinations 6 to 15 are filled
    // and, within them, the multipliers of load cases 11 to 15 become 1.0.
    newCombinations(e, 6, 10);
    readersRepairs(e);
    return e;
}

// Compares part by part, so that a failure names the part, then whole.
inline void expectSameMember(const TBeamDetails& got, const TBeamDetails& expected)
{
    // Adds the member's mark to each failure below. The checks are EXPECT and not ASSERT, so one
    // run lists all the parts that differ.
    SCOPED_TRACE(expected.BM_Mark.toQString().toStdString());
    EXPECT_EQ(got.BM_Mark.toQString(), expected.BM_Mark.toQString());
    EXPECT_EQ(got.LD_Mark.toQString(), expected.LD_Mark.toQString());
    EXPECT_EQ(got.Description, expected.Description);
    EXPECT_EQ(got.Note, expected.Note);
    EXPECT_EQ(got.MemberTypeMark.toQString(), expected.MemberTypeMark.toQString());
    EXPECT_TRUE(got.RestraintsXAxis == expected.RestraintsXAxis);
    EXPECT_TRUE(got.RestraintsYAxis == expected.RestraintsYAxis);
    for (int k = 1; k <= 18; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(got.VariableArray.VarArray[k].Code, expected.VariableArray.VarArray[k].Code);
        EXPECT_EQ(got.VariableArray.VarArray[k].Description, expected.VariableArray.VarArray[k].Description);
        EXPECT_EQ(got.VariableArray.VarArray[k].value, expected.VariableArray.VarArray[k].value);
        EXPECT_EQ(got.VariableArray.VarArray[k].Units, expected.VariableArray.VarArray[k].Units);
    }
    EXPECT_TRUE(got.LoadVariableArray == expected.LoadVariableArray);
    // Only some indices of the larger arrays are compared here, such as [2][c][2] of the user's
    // factors, which is enough to name the combination; the rest is left to the last check.
    for (int c = 1; c <= 15; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(got.UserDefinedLoadCombHeading[c], expected.UserDefinedLoadCombHeading[c]);
        EXPECT_EQ(got.AppliedLoadCombHeading[c], expected.AppliedLoadCombHeading[c]);
        EXPECT_EQ(got.ReactionsLoadCombHeading[c], expected.ReactionsLoadCombHeading[c]);
        EXPECT_EQ(got.UserDefinedK1[lc12(c, 1)], expected.UserDefinedK1[lc12(c, 1)]);
        EXPECT_EQ(got.UserDefinedK1[lc12(c, 2)], expected.UserDefinedK1[lc12(c, 2)]);
        EXPECT_EQ(got.AppliedK1[lc12(c, 1)], expected.AppliedK1[lc12(c, 1)]);
        EXPECT_EQ(got.UserDefinedDeflectionArray[lc12(c, 1)], expected.UserDefinedDeflectionArray[lc12(c, 1)]);
        EXPECT_EQ(got.AppliedCantDeflectionLimit[c], expected.AppliedCantDeflectionLimit[c]);
        EXPECT_EQ(got.UserDefinedLoadModFactors[2][c][2], expected.UserDefinedLoadModFactors[2][c][2]);
        EXPECT_EQ(got.ReactionsLoadModFactors[3][c][1], expected.ReactionsLoadModFactors[3][c][1]);
        EXPECT_EQ(got.ReactionsApplyLoadsToOtherMembers[c], expected.ReactionsApplyLoadsToOtherMembers[c]);
    }
    EXPECT_TRUE(got.GravityActualReacts == expected.GravityActualReacts);
    EXPECT_TRUE(got.LateralElasticReacts == expected.LateralElasticReacts);
    EXPECT_TRUE(got.ReactionMultiplier == expected.ReactionMultiplier);
    EXPECT_EQ(got.LoadData.NumberOfLoadsX, expected.LoadData.NumberOfLoadsX);
    EXPECT_EQ(got.LoadData.NumberOfLoadsY, expected.LoadData.NumberOfLoadsY);
    EXPECT_EQ(got.LoadData.DefaultUdl1, expected.LoadData.DefaultUdl1);
    EXPECT_EQ(got.LoadData.DefaultUdl2, expected.LoadData.DefaultUdl2);
    // Goes through all 100 places, not just the counted loads, so a load left behind after the end
    // of a list is found too.
    for (int i = 1; i <= 100; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(got.LoadData.XLoadArray[i] == expected.LoadData.XLoadArray[i])
            << got.LoadData.XLoadArray[i].LR_LCase.toQString().toStdString() << "|"
            << got.LoadData.XLoadArray[i].LR_Magnitude.toStdString();
        EXPECT_TRUE(got.LoadData.YLoadArray[i] == expected.LoadData.YLoadArray[i]);
    }
    EXPECT_TRUE(got.TimberRecord == expected.TimberRecord);
    EXPECT_TRUE(got.SteelRecord == expected.SteelRecord);
    EXPECT_EQ(got.Bearing, expected.Bearing);
    EXPECT_EQ(got.mat, expected.mat);
    EXPECT_EQ(got.CrossingStr, expected.CrossingStr);
    EXPECT_EQ(got.NaturalFrequencyFactors, expected.NaturalFrequencyFactors);
    // Covers the parts not compared above, such as the spacing or the section path. If this is the
    // only failure, look among those fields.
    EXPECT_TRUE(got == expected);
}

} // namespace ConversionFixtures
