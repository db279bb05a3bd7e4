/*
 * Checks the conversion of member files of versions 27 to 31 to version 32 against stored
 * fixtures. Most fixtures hold five marks: a stream is read mark by mark into an old-layout
 * holder, mapped onto a member filled with defaults, and written as a new file. Some tests stop at
 * the holder or the mapped member, others run the whole conversion in a test folder, directly or
 * through the dispatcher with scripted answers. Dispatcher runs install the converters first.
 * Damaged and cut files must be refused with the old bytes still in place.
 */
#include "LateFixtures.h"

#include "core/controls/PromptHandler.h"
#include "core/files/TKXWriter.h"
#include "engine/convert/MarkLayoutVersions.h"
#include "engine/convert/MemberFileConverters.h"
#include "engine/convert/StreamFileVersions.h"
#include "model/member/KelvraCompConvertDataFile.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/MemberFileImage.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QtEndian>

#include <gtest/gtest.h>

using namespace ConversionFixtures;
using LateFixtures::lateMark;
namespace MLV = MarkLayoutVersions;

namespace {

const QString Job = QStringLiteral("JOB");
const QString Nbm = QStringLiteral("JOB.NBM");

// Picks the fixture by name: late(31) loads V31.NBM and late(31, "LOADS") loads V31_LOADS.NBM, the
// same version with one kind of damage in it.
QByteArray late(int v, const char* damage = nullptr)
{
    return fixture(damage ? QStringLiteral("V%1_%2.NBM").arg(v).arg(QLatin1String(damage))
                          : QStringLiteral("V%1.NBM").arg(v));
}

// Mark m of the fixture of version v as the converter holds it.
MLV::TOldBeamDetails holderOf(int v, int m)
{
    TKXReader reader(late(v));
    // The two header integers, version and mark count, are read only to bring the reader to the
    // first mark.
    reader.ReadInteger();
    reader.ReadInteger();
    MLV::TOldBeamDetails holder;
    // Marks follow one another without an index, so mark m is reached by reading the ones before
    // it. They all go into the same holder, so a value left over from an earlier mark would show
    // up in the result. m must lie between 1 and the mark count of the fixture, which is 5.
    for (int i = 1; i <= m; ++i)
        MLV::ReadMark(v, reader, holder);
    return holder;
}

// The same mark mapped, before it is written.
TBeamDetails mappedOf(int v, int m)
{
    TBeamDetails d;
    // The defaults must be in place before the mapping, because a field that the old version does
    // not store keeps what InitBeamDetails gave it. The tests compare such fields with a second,
    // freshly initialised member.
    KELVRAcompconstants::InitBeamDetails(d);
    MLV::MapMark(v, holderOf(v, m), d);
    return d;
}

// The offsets at which the values of a value stream start, and its end,
// found from the tags alone (every tag says how long its value is).
QList<qsizetype> valueBoundaries(const QByteArray& bytes)
{
    // For n values the list gets n + 1 entries: the start of each value and then the end of the
    // stream. The caller asserts that the last entry equals the file size, which shows that the
    // walk landed on the end exactly.
    QList<qsizetype> at;
    qsizetype pos = 0;
    // Reads the four-byte little-endian length that follows the tag of the longer values.
    const auto length32 = [&](qsizetype from) {
        return static_cast<qsizetype>(qFromLittleEndian<qint32>(bytes.constData() + from));
    };
    while (pos < bytes.size()) {
        at.append(pos);
        const auto tag = static_cast<quint8>(bytes[pos]);
        // Each step covers the tag, the length field if there is one, and the value. Tag 6 has a
        // one-byte length, so a length of 3 moves on by 2 + 3 = 5 bytes. Tag 18 counts units of
        // two bytes after a four-byte length, so a length of 3 moves on by 5 + 6 = 11.
        switch (tag) {
        case 2: pos += 2; break;
        case 3: pos += 3; break;
        case 4: pos += 5; break;
        case 5: pos += 11; break;
        case 6: pos += 2 + static_cast<quint8>(bytes[pos + 1]); break;
        case 12:
        case 20: pos += 5 + length32(pos + 1); break;
        case 18: pos += 5 + 2 * length32(pos + 1); break;
        case 8:
        case 9: pos += 1; break;
        // The length of an unlisted tag is unknown, so the walk cannot go on. The list is returned
        // without the end entry, and the caller's check of the last entry fails as well.
        default: ADD_FAILURE() << "tag " << int(tag) << " at " << pos; return at;
        }
    }
    at.append(pos);
    return at;
}

// Writes a load list as the old files store it: the count, then for each load six texts, a seventh
// text, two flags and a last text. Only the type and the magnitude vary from load to load; the
// load case is the same for the whole list.
QByteArray loadList(const QList<std::pair<QString, QString>>& typeAndMagnitude, const QString& lcase = QStringLiteral("D"))
{
    QByteArray bytes;
    TKXWriter w(&bytes);
    w.WriteInteger(static_cast<qint32>(typeAndMagnitude.size()));
    for (const auto& [type, magnitude] : typeAndMagnitude) {
        for (const QString& text : {lcase, type, QStringLiteral("UDL"), QStringLiteral("u"), magnitude,
                                    QStringLiteral("0")})
            w.WriteString(text);
        w.WriteString(QStringLiteral("Y"));
        // The calculate flag is stored false and the spare flag true. A mapped load of case "D"
        // must show the opposite of both, which proves that neither is taken over from the file.
        w.WriteBoolean(false);
        w.WriteBoolean(true);
        w.WriteString(QStringLiteral("E"));
    }
    w.WriteInteger(77);   // what follows the list
    // The bytes are returned while the writer still exists, so its buffer has to be emptied into
    // them first.
    w.FlushBuffer();
    return bytes;
}

} // namespace

TEST(MarkLayoutVersions, EveryVersionConvertsThroughTheDispatcherAndReadsBackFieldByField)
{
    // The dispatcher is used here, so the converters are registered before the first
    // UpdateDataFile. Tests that call updateMarkVersion directly do without this step.
    MemberFileConverters::InstallMemberFileConverters();
    for (int v = 27; v <= 31; ++v) {
        SCOPED_TRACE(v);
        TestFolder folder;
        const QByteArray old = late(v);
        ASSERT_FALSE(old.isEmpty());
        folder.write(Nbm, old);
        folder.write(QStringLiteral("JOB.KJX"), "job details");
        ScriptedPrompts prompts({mrYes});
        // Starts as true, so that the check for false below proves that the call has set it.
        bool refused = true;
        ASSERT_TRUE(KelvraCompConvertDataFile::UpdateDataFile(folder.path(), Job, mct_Australia, refused));
        EXPECT_FALSE(refused);
        // one question, no axial-load check for these versions
        ASSERT_EQ(prompts.asked().size(), 1);
        EXPECT_TRUE(prompts.texts()[0].contains(QStringLiteral("version number %1.").arg(v)));
        // the back-up set holds the old file and its neighbours
        EXPECT_EQ(folder.read(QStringLiteral("JOB_VER_%1.NBM").arg(v)), old);
        EXPECT_EQ(folder.read(QStringLiteral("JOB_VER_%1.KJX").arg(v)), QByteArray("job details"));
        const V32File file = readV32(folder.read(Nbm));
        ASSERT_TRUE(file.whole);
        EXPECT_EQ(file.version, 32);
        // An assertion, not an expectation, because the loop below indexes the members by this
        // count. Marks count from 1 and the list from 0, so mark 5 is members[4].
        ASSERT_EQ(file.count, 5);
        for (int m = 1; m <= 5; ++m) {
            SCOPED_TRACE(m);
            expectSameMember(file.members[m - 1], lateMark(v, m));
        }
        // a second open finds version 32 and asks nothing
        ScriptedPrompts again;
        EXPECT_TRUE(KelvraCompConvertDataFile::UpdateDataFile(folder.path(), Job, mct_Australia, refused));
        EXPECT_TRUE(again.asked().isEmpty());
    }
}

// Follows one version 31 file through the opener and then through the reading routines, which find
// it already converted on disk.
TEST(MarkLayoutVersions, TheMemberFileOpenerConvertsAndReadsTheMarks)
{
    MemberFileConverters::InstallMemberFileConverters();
    TestFolder folder;
    folder.write(Nbm, late(31));
    ScriptedPrompts prompts({mrYes});
    MemberFileImage image;
    bool refused = true;
    ASSERT_EQ(image.open(mct_Australia, folder.path(), Job, {}, refused), MemberFileImage::OpenResult::Opened);
    EXPECT_FALSE(refused);
    TBeamDetails work;
    ASSERT_TRUE(image.readAll(work));
    ASSERT_EQ(image.records().size(), 5);
    EXPECT_EQ(image.records()[0].name, QStringLiteral("M1V31-ABCDEFGHI"));
    // The fourth record is live and the fifth deleted. The image keeps deleted records and lists
    // five, while GetAllMarks below leaves the deleted one out and returns 5 - 1 = 4.
    EXPECT_FALSE(image.records()[3].deleted);
    EXPECT_TRUE(image.records()[4].deleted);
    // the live marks only, in file order, through the reading routines
    QStringList marks;
    ASSERT_TRUE(KelvraCompMemberDataTransfer::GetAllMarks(mct_Australia, folder.path(), Job, {}, refused, false,
                                                          false, 0, nullptr, nullptr, nullptr, nullptr, &marks));
    EXPECT_EQ(marks.size(), 4);
    TBeamDetails steel;
    ASSERT_TRUE(KelvraCompMemberDataTransfer::LoadMemberData(mct_Australia, folder.path(), Job, {}, false,
                                                             QStringLiteral("M2V31-ABCDEFGHI"), steel));
    EXPECT_EQ(steel.SteelRecord.AdditionalSteelSect[2].SectionName, QStringLiteral("SN2"));
    // Still one question after the open and two further reads by path: the first conversion has
    // replaced the file, so the later calls have nothing to ask.
    EXPECT_EQ(prompts.asked().size(), 1);
}

// Checks what each version stores in three ways: by the bytes that its marks take, by the values
// in the holder and the mapped member, and by the rules table itself. A change to a version's
// rules has to agree with all three.
TEST(MarkLayoutVersions, TheVersionTableOfTheSequence)
{
    struct Case {
        int version;
        int combinations;   // NC and NF
        bool bridging;      // the restraint blocks go on after BottomAdditional
        bool maxima;        // Maxf_F .. MaxDeflectionFrom
        bool treatment;     // Treated, TreatementClass
    };
    const Case cases[] = {
        {27, 8, false, false, false}, {28, 8, true, true, false}, {29, 10, true, true, false},
        {30, 15, true, true, false},  {31, 15, true, true, true},
    };
    TBeamDetails fresh;
    KELVRAcompconstants::InitBeamDetails(fresh);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // the marks take the bytes of the fixture exactly
        TKXReader reader(late(c.version));
        EXPECT_EQ(reader.ReadInteger(), c.version);
        ASSERT_EQ(reader.ReadInteger(), 5);
        MLV::TOldBeamDetails holder;
        // One holder serves the five marks in turn. The note is checked after each one, so a
        // reading that gets out of step shows at the first mark where it happens.
        for (int m = 1; m <= 5; ++m) {
            MLV::ReadMark(c.version, reader, holder);
            EXPECT_EQ(holder.Note, QStringLiteral("Note %1\r\nline").arg(m));
        }
        // Nothing may be left over. A version read with a wrong number of combinations or
        // restraint values would miss the end of the stream.
        EXPECT_TRUE(reader.atEnd());

        // NC combinations and NF frame-load strings read, none after them
        const MLV::TOldBeamDetails timber = holderOf(c.version, 1);
        const int nc = c.combinations;
        EXPECT_EQ(timber.UserDefinedLoadCombHeading[nc], QStringLiteral("Combination%1-1-long").arg(nc));
        EXPECT_EQ(timber.ReactionsLoadCombHeading[nc], QStringLiteral("R%1-1").arg(nc));
        // Versions 30 and 31 store 15 combinations, the highest number there is, so they have no
        // place after the last one to look at.
        if (nc < 15) {
            EXPECT_TRUE(timber.UserDefinedLoadCombHeading[nc + 1].isEmpty());
            EXPECT_EQ(timber.ActualAxialLoad[nc + 1], 0.0);
        }
        const MLV::TOldBeamDetails frame = holderOf(c.version, 3);
        // The holder's FrameLoads counts from 0 while its headings count from 1. For version 27
        // the last text, FL8-3, therefore stands at index 7, and index 8 must be empty. In the
        // mapped member the combination number itself is the index.
        EXPECT_EQ(frame.FrameLoads[static_cast<std::size_t>(nc - 1)], QStringLiteral("FL%1-3").arg(nc));
        if (nc < 15) {
            EXPECT_TRUE(frame.FrameLoads[static_cast<std::size_t>(nc)].isEmpty());
        }

        // combinations above NC: the new member's defaults
        const TBeamDetails d = mappedOf(c.version, 1);
        // Version 27 runs through combinations 9 to 15 here and version 29 through 11 to 15. For
        // versions 30 and 31 the loop does not run at all.
        for (int lc = nc + 1; lc <= 15; ++lc) {
            SCOPED_TRACE(lc);
            EXPECT_EQ(d.UserDefinedLoadCombHeading[lc], fresh.UserDefinedLoadCombHeading[lc]);
            EXPECT_EQ(d.UserDefinedLoadModFactors[2][lc][1], fresh.UserDefinedLoadModFactors[2][lc][1]);
            EXPECT_EQ(d.AppliedK1[lc12(lc, 2)], fresh.AppliedK1[lc12(lc, 2)]);
            EXPECT_EQ(d.GravityElasticReacts[10][lc], fresh.GravityElasticReacts[10][lc]);
            EXPECT_EQ(d.ReactionMultiplier[rectMult(1, lc, LA_Xaxis_)], 1.0);
            EXPECT_EQ(d.ReactionsLoadCombHeading[lc], fresh.ReactionsLoadCombHeading[lc]);
            EXPECT_EQ(d.FrameLoads[lc], fresh.FrameLoads[lc]);
        }
        // the restraint block: 13 values after a true flag in 27, 22 after
        EXPECT_EQ(holderOf(c.version, 2).RestraintsYAxis.BottomPurlinBridgingRecord.BridgingDetailsTo,
                  c.bridging ? QStringLiteral("BB22") : QString());
        EXPECT_EQ(d.Maxf_FFrom, c.maxima ? QStringLiteral("MF1") : fresh.Maxf_FFrom);
        EXPECT_EQ(d.MaxDeflection, c.maxima ? 8.5 : fresh.MaxDeflection);
        EXPECT_EQ(d.TimberRecord.Treated, c.treatment);
        EXPECT_EQ(d.TimberRecord.TreatementClass, c.treatment ? 2 : fresh.TimberRecord.TreatementClass);
        EXPECT_EQ(d.TimberRecord.TemperatureFactor, fresh.TimberRecord.TemperatureFactor);

        // The table must tell the same as the streams did. Combinations and frame loads are
        // separate entries in it, although they are equal in these versions.
        const MLV::TVersionRules& rules = MLV::rulesOf(c.version);
        EXPECT_EQ(rules.combinations, c.combinations);
        EXPECT_EQ(rules.frameLoads, c.combinations);
        EXPECT_EQ(rules.bridging, c.bridging);
    }
    // The versions just below and just above the range throw instead of giving the rules of a
    // neighbour.
    EXPECT_THROW(MLV::rulesOf(26), std::out_of_range);
    EXPECT_THROW(MLV::rulesOf(32), std::out_of_range);
}

// The restraint blocks have no fixed length: a false flag ends a block at once, and version 27 has
// no bridging records in it. The values after a block are therefore checked too, since they are
// the first to go wrong when the block is read too long or too short.
TEST(MarkLayoutVersions, DiscreteRestraintsAndTheFourBridgingRecordsEachInTheirPlace)
{
    for (int v : {27, 28, 31}) {
        SCOPED_TRACE(v);
        // mark 1: only its X axis restrained at discrete locations; its Y
        // block ends at the flag
        const TBeamDetails one = mappedOf(v, 1);
        EXPECT_TRUE(one.RestraintsXAxis.SetRestraintatdescretelocations);
        EXPECT_EQ(one.RestraintsXAxis.BottomInternalSpacing, 100 + 90 + 1);
        EXPECT_FALSE(one.RestraintsYAxis.SetRestraintatdescretelocations);
        EXPECT_EQ(one.RestraintsYAxis.TopLeftOffSet, 0);
        EXPECT_TRUE(one.RestraintsYAxis.TopAdditional.isEmpty());
        // These values do not depend on the flag. They arrive correctly only if the reader took
        // nothing more for the Y axis once it had read false.
        EXPECT_EQ(one.RestraintsYAxis.G13Bend, 0.5);
        EXPECT_EQ(one.G13Equations, QStringLiteral("Y1"));
        EXPECT_EQ(one.NumElementstoformGrid, 3);
    }
    // version 28, both axes restrained: top and bottom records of each axis
    const TBeamDetails two = mappedOf(28, 2);
    // The got member is a reference into the mapped mark, so that mark has to outlive this table.
    // The expected numbers 13, 14, 23 and 24 differ, so records exchanged between top and bottom
    // or between the axes are noticed.
    const struct {
        const TPurlinBridgingRecord& got;
        TPurlinBridgingRecord expected;
    } records[] = {
        {two.RestraintsXAxis.TopPurlinBridgingRecord, {13, true, QStringLiteral("TB12")}},
        {two.RestraintsXAxis.BottomPurlinBridgingRecord, {14, false, QStringLiteral("BB12")}},
        {two.RestraintsYAxis.TopPurlinBridgingRecord, {23, false, QStringLiteral("TB22")}},
        {two.RestraintsYAxis.BottomPurlinBridgingRecord, {24, true, QStringLiteral("BB22")}},
    };
    for (const auto& r : records) {
        EXPECT_EQ(r.got.NumberOfBridging, r.expected.NumberOfBridging);
        EXPECT_EQ(r.got.SpansAreLapped, r.expected.SpansAreLapped);
        EXPECT_EQ(r.got.BridgingDetailsTo, r.expected.BridgingDetailsTo);
    }
    EXPECT_TRUE(two.RestraintsXAxis.RetraintsAtPointsofCFSelect);
    EXPECT_FALSE(two.RestraintsYAxis.RetraintsAtPointsofCFSelect);
    EXPECT_FALSE(two.RestraintsXAxis.BottomUsingPurlinBridging);
    EXPECT_TRUE(two.RestraintsYAxis.BottomUsingPurlinBridging);
    // in 27 the next values are the combinations'
    const TBeamDetails old = mappedOf(27, 2);
    EXPECT_FALSE(old.RestraintsYAxis.TopUsingPurlinBridging);
    // The first factor of mark 2 is 1 + 0.1 + 0.01 + 2 = 3.11. Had version 27 been read with
    // bridging records, other values of the stream would stand here.
    EXPECT_EQ(old.UserDefinedLoadModFactors[1][1][1], 1 + 0.1 + 0.01 + 2);
}

TEST(MarkLayoutVersions, FactorArraysArriveElementByElement)
{
    // version 30: every [a][c][k] of the three factor arrays at its index
    const TBeamDetails d = mappedOf(30, 1);
    // The three arrays are walked flat from their first element, so the test also fixes the order
    // of the indexes in memory: k runs fastest, then c, then a.
    const double* user = &d.UserDefinedLoadModFactors[1][1][1];
    const double* applied = &d.AppliedLoadModFactors[1][1][1];
    const double* reactions = &d.ReactionsLoadModFactors[1][1][1];
    for (int a = 1; a <= 3; ++a)
        for (int c = 1; c <= 15; ++c)
            for (int k = 1; k <= 2; ++k) {
                SCOPED_TRACE(100 * a + 10 * c + k);
                // For a = 2, c = 3, k = 1 this gives 30 + 4 + 0 = 34. The last element, a = 3, c =
                // 15, k = 2, is at 60 + 28 + 1 = 89, so the 90 places are covered without a gap.
                const int at = 30 * (a - 1) + 2 * (c - 1) + (k - 1);   // [1..3][1..15][1..2] in order
                // EXPECT_EQ compares doubles exactly. The terms are added in a fixed order,
                // because a rearranged sum can differ in the last bit. At a = 2, c = 3, k = 1 the
                // user factor is 3.31. The three formulas differ, so one array filled from another
                // is noticed.
                EXPECT_EQ(user[at], a + c / 10.0 + (k == 1 ? 0.01 : 0.02) + 1);
                EXPECT_EQ(applied[at], 10.0 * a + c + k / 100.0 + 1 / 8.0);
                EXPECT_EQ(reactions[at], 100.0 + a + c / 10.0 + (k == 1 ? 0.01 : 0.02) + 1);
            }
    // the multipliers of loads 1 to 15 on both axes; the bending axis and
    // load 16 keep the defaults
    TBeamDetails fresh;
    KELVRAcompconstants::InitBeamDetails(fresh);
    // The X value is 16.51 and the Y value -16.5, so exchanged axes cannot pass.
    EXPECT_EQ(d.ReactionMultiplier[rectMult(15, 15, LA_Xaxis_)], 15 + 1.5 + 0.01);
    EXPECT_EQ(d.ReactionMultiplier[rectMult(15, 15, LA_Yaxis_)], -(15 + 1.5));
    EXPECT_EQ(d.ReactionMultiplier[rectMult(7, 3, LA_bend_)], fresh.ReactionMultiplier[rectMult(7, 3, LA_bend_)]);
    EXPECT_EQ(d.ReactionMultiplier[rectMult(16, 1, LA_Xaxis_)], 1.0);
}

// Each list is read from bytes made in memory, so a single text can be varied without a new
// fixture file.
TEST(MarkLayoutVersions, LoadListsOfTheirOwnRules)
{
    struct Case {
        const char* type;
        const char* magnitude;
        const char* version27;   // as read by the lists of 27 to 31
        const char* version26;   // as version 26 reads it
    };
    // The rule turns on the number of words before the quote sign. In "2.5'AF x" that part is
    // "2.5", one word, and the text stays as it is. In "2 5'AF" it is "2 5", two words without a
    // code in front, so "AU " is put before the whole text.
    const Case cases[] = {
        {"P", "5.5 2", "AU 5.5 2", "AU 5.5 2"},        // a number and a unit
        {"P", "AF 5.5", "AF 5.5", "AF 5.5"},           // coded: AF, AU, SF, SU
        {"A", "SU 2 x", "SU 2 x", "SU 2 x"},
        {"a", "sf 5.5", "AU sf 5.5", "AU sf 5.5"},     // the code in capitals only
        {"P", "5.5", "5.5", "5.5"},                    // one word
        {"P", "2.5'AF x", "2.5'AF x", "2.5'AF x"},     // only the part before "'"
        {"P", "2 5'AF", "AU 2 5'AF", "AU 2 5'AF"},
        {"P", "[AF] 3", "[AF] 3", "AU [AF] 3"},        // 27 on leave the first bracket out
        {"A", "[x] [y] 3", "AU [x] [y] 3", "AU [x] [y] 3"},
        {"U", "1 2 3", "1 2 3", "1 2 3"},              // a distributed load keeps its text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.magnitude);
        const QByteArray bytes = loadList({{QString::fromUtf8(c.type), QString::fromUtf8(c.magnitude)}});
        TKXReader reader(bytes);
        MLV::TOldLoadList list;
        MLV::ReadLoadList(reader, list);
        ASSERT_EQ(list.Loads.size(), 1);
        EXPECT_EQ(list.Loads[0].LR_Magnitude, QString::fromUtf8(c.version27));
        // The 77 written after the list comes next only if the reader took exactly the fields of
        // the one load.
        EXPECT_EQ(reader.ReadInteger(), 77);
        // A second reader starts over on the same bytes, so the two versions are compared on equal
        // input.
        TKXReader again(bytes);
        StreamFileVersions::TOldLoadList old;
        StreamFileVersions::ReadLoadList(26, again, old);
        ASSERT_EQ(old.Loads.size(), 1);
        EXPECT_EQ(old.Loads[0].LR_Magnitude, QString::fromUtf8(c.version26));
    }
    // the case rule: "h" and "H" an uncalculated load of all cases, any
    // other case calculated whatever the file stored; one letter kept
    for (const auto& [stored, converted, calculated] :
         {std::tuple{"h", "A", false}, std::tuple{"H", "A", false}, std::tuple{"DL", "D", true},
          std::tuple{"", "", true}}) {
        SCOPED_TRACE(stored);
        TKXReader reader(loadList({{QStringLiteral("U"), QStringLiteral("1")}}, QString::fromUtf8(stored)));
        MLV::TOldBeamDetails h;
        // Only the X loads of an otherwise blank holder are filled, which is enough for the
        // mapping to be checked on them.
        MLV::ReadLoadList(reader, h.XLoads);
        TBeamDetails d;
        KELVRAcompconstants::InitBeamDetails(d);
        MLV::MapMark(31, h, d);
        EXPECT_EQ(d.LoadData.XLoadArray[1].LR_LCase.toQString(), QString::fromUtf8(converted));
        EXPECT_EQ(d.LoadData.XLoadArray[1].LR_Calculate, calculated);
        EXPECT_EQ(d.LoadData.XLoadArray[1].LR_LocsY, QStringLiteral("Y"));
        EXPECT_EQ(d.LoadData.XLoadArray[1].LR_EndOffsets, QStringLiteral("E"));
        EXPECT_FALSE(d.LoadData.XLoadArray[1].LR_SpareBool);   // stored true, dropped
        // the places after the count: empty and calculated
        EXPECT_TRUE(d.LoadData.XLoadArray[2].LR_Calculate);
        EXPECT_TRUE(d.LoadData.XLoadArray[2].LR_Magnitude.isEmpty());
    }
    // a count above the holder: every load read, the first 100 kept
    const MLV::TOldBeamDetails many = holderOf(31, 1);
    // The loads above 100 still have to be read, or the Y list would start in the middle of them.
    // Its count of 0 shows that they were. The list counts from 0, so Loads[99] is the hundredth
    // and last one kept.
    EXPECT_EQ(many.XLoads.Count, 100);
    EXPECT_EQ(many.XLoads.Loads.size(), 100);
    EXPECT_EQ(many.XLoads.Loads[99].LR_Locs, QStringLiteral("10001"));
    EXPECT_EQ(many.YLoads.Count, 0);
    EXPECT_EQ(many.XLoads.Loads[0].LR_UDLVarible, QStringLiteral("UDLVARIABLE-LON"));
}

// Not every mark stores every group of values: the import-frame flag, the load-data structure and
// the material decide. A group that is left out must neither take bytes from the stream nor keep
// values of the mark before.
TEST(MarkLayoutVersions, GroupsChosenByTheFrameTheLoadStructureAndTheMaterial)
{
    TBeamDetails fresh;
    KELVRAcompconstants::InitBeamDetails(fresh);
    for (int v : {27, 31}) {
        SCOPED_TRACE(v);
        // a frame member: none of group 4; its own values are the holder's blanks
        const MLV::TOldBeamDetails frameHolder = holderOf(v, 3);
        // Mark 1 was read into the same holder before and has a spacing of 451 and three stud
        // factors. The 0 and the empty list show that they were cleared for this mark.
        EXPECT_EQ(frameHolder.Spacing, 0);
        EXPECT_EQ(frameHolder.NumVariables, 0);
        EXPECT_TRUE(frameHolder.StudStressCriticalFactors.empty());
        const TBeamDetails frame = mappedOf(v, 3);
        EXPECT_TRUE(frame.ImportFrame);
        EXPECT_EQ(frame.FrameCreepFactor, 4.5);
        EXPECT_EQ(frame.Spacing, 0);
        EXPECT_EQ(frame.WSP, 0.0);
        EXPECT_EQ(frame.LoadData.NumberOfLoadsX, 0);
        // both section counts 0: the stiffeners follow at once
        EXPECT_TRUE(frame.SteelRecord.AdditionalSteelSect[1].SectionName.isEmpty());
        EXPECT_EQ(frame.SteelRecord.WebStiffners[1][1], 1);
        EXPECT_EQ(frame.SteelRecord.WebStiffners[2][10], 110);
        EXPECT_EQ(frame.SteelRecord.SpareOverRide10, 1.0 + 13 / 10.0);
        // any other member: blank frame values
        const TBeamDetails timber = mappedOf(v, 1);
        EXPECT_FALSE(timber.ImportFrame);
        EXPECT_TRUE(timber.FrameSourceFile.isEmpty());
        EXPECT_EQ(timber.Spacing, 451);
        EXPECT_EQ(timber.StudStressCriticalFactors, (std::vector<double>{1.25, 1.5, 1.75}));
        EXPECT_EQ(timber.CriticalStud, 8);
        EXPECT_FALSE(timber.Spare);   // stored true: read and dropped
        EXPECT_EQ(timber.BM_lengthYAxis, QStringLiteral("3000Y 1"));
        // on the load-data structure: no loads in group 4 and no reactions
        // subgroup; the new member's loads and reactions data
        const TBeamDetails onStructure = mappedOf(v, 4);
        EXPECT_TRUE(onStructure.LoadData == fresh.LoadData);
        EXPECT_TRUE(onStructure.ReactionMultiplier == fresh.ReactionMultiplier);
        EXPECT_TRUE(onStructure.ReactionsLoadModFactors == fresh.ReactionsLoadModFactors);
        EXPECT_TRUE(onStructure.ReactionsK1 == fresh.ReactionsK1);
        // Values around the omitted loads and reactions still arrive, so only those parts are
        // skipped and not the whole group.
        EXPECT_EQ(onStructure.AppliedCantDeflectionLimit[2], 252.0);
        EXPECT_EQ(onStructure.StudStressCriticalFactors, (std::vector<double>{4.25, 4.5}));
        // timber and steel records by mat; nothing after another mat
        EXPECT_EQ(timber.TimberRecord.numCant, 2);
        EXPECT_EQ(timber.TimberRecord.CrossGrade_, QStringLiteral("F5"));
        EXPECT_TRUE(timber.SteelRecord == fresh.SteelRecord);
        EXPECT_TRUE(mappedOf(v, 2).TimberRecord == fresh.TimberRecord);
        const TBeamDetails deleted = mappedOf(v, 5);
        EXPECT_EQ(deleted.mat, u'C');
        // A deleted mark is converted like the others and keeps its flag. With a material of
        // neither kind, both records stay at their defaults.
        EXPECT_TRUE(deleted.MarkDeleted);
        EXPECT_TRUE(deleted.TimberRecord == fresh.TimberRecord);
        EXPECT_TRUE(deleted.SteelRecord == fresh.SteelRecord);
        // ReadChar: "Kx" is "K", an empty text a blank
        EXPECT_EQ(timber.topRestraintSource, u'K');
        EXPECT_EQ(timber.bottomRestraintSource, u' ');
        // the spare fields in their named places; marks of 15
        EXPECT_EQ(timber.NaturalFrequencyFactors, QStringLiteral("NFF1"));
        EXPECT_EQ(timber.CrossingStr, QStringLiteral("CS1"));
        EXPECT_TRUE(timber.ApplyRibbonPlate);
        EXPECT_EQ(timber.topRestraintMark.toQString(), QStringLiteral("TRM1-abcdefghij"));
        EXPECT_EQ(timber.MemberTypeMark.toQString(), QStringLiteral("BM"));
        EXPECT_EQ(timber.MemberLocation, 4);   // the low 16 bits of 65540
    }
}

TEST(MarkLayoutVersions, VariableSlotsAfterTheStoredCountsAreEmpty)
{
    TBeamDetails fresh;
    KELVRAcompconstants::InitBeamDetails(fresh);
    // mark 1: nine variables stored (eight kept), three load variables
    const TBeamDetails one = mappedOf(31, 1);
    // Slot k holds code k for the eight that are kept. The ninth is read to stay in step, but slot
    // 9 must equal the default, which the next loop checks.
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(one.VariableArray.VarArray[k].Code, static_cast<Variables>(k));
    for (int k = 9; k <= 18; ++k)
        EXPECT_TRUE(one.VariableArray.VarArray[k] == fresh.VariableArray.VarArray[k]);
    for (int k = 4; k <= 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(one.LoadVariableArray.VarArray[k].Code, Zspare11);
    }
    // mark 2: no variables; the written file holds none, not eight "SPN"s
    const TBeamDetails two = mappedOf(31, 2);
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(two.VariableArray.VarArray[k].Code, Zspare11);
    MemberFileConverters::InstallMemberFileConverters();
    TestFolder folder;
    folder.write(Nbm, late(31));
    // Calls the converter of version 31 directly, so no question is asked. It is given the folder
    // and the job name and replaces JOB.NBM in place.
    ASSERT_TRUE(MLV::UpDateVersion31(folder.path(), Job));
    const V32File file = readV32(folder.read(Nbm));
    ASSERT_EQ(file.count, 5);
    for (int k = 1; k <= 18; ++k) {
        EXPECT_EQ(file.members[1].VariableArray.VarArray[k].Code, Zspare11);
        EXPECT_NE(file.members[0].VariableArray.VarArray[k].Code, spn);
    }
    // Mark 2 has no variables but does have a load variable in slot 8, so one array must not be
    // emptied by the count of the other.
    EXPECT_EQ(file.members[1].LoadVariableArray.VarArray[8].Code, static_cast<Variables>(11));
}

TEST(MarkLayoutVersions, AFileOfNoMarks)
{
    for (int v = 27; v <= 31; ++v) {
        TestFolder folder;
        // The writer lives in a block of its own and is gone before the bytes go to the folder.
        // There is no FlushBuffer call here, so the block must stay.
        QByteArray bytes;
        {
            TKXWriter w(&bytes);
            w.WriteInteger(v);
            w.WriteInteger(0);
        }
        folder.write(Nbm, bytes);
        ASSERT_TRUE(MLV::updateMarkVersion(v, folder.path(), Job));
        const V32File file = readV32(folder.read(Nbm));
        EXPECT_TRUE(file.whole);
        EXPECT_EQ(file.version, 32);
        EXPECT_EQ(file.count, 0);
        // The work file stays in the folder after a success and holds the same bytes as the new
        // member file.
        EXPECT_EQ(folder.read(QStringLiteral("Temp.duv")), folder.read(Nbm));
    }
}

TEST(MarkLayoutVersions, HostileStreamsFailWholeAndChangeNothing)
{
    for (int v = 27; v <= 31; ++v) {
        SCOPED_TRACE(v);
        // Each name stands for a fixture damaged in one place. The conversion has to refuse the
        // file as a whole; marks read before the damage must not reach the member file.
        for (const char* damage : {"KIND", "VARIABLES", "LOADS", "STUDS", "SECTIONS", "TEXT"}) {
            SCOPED_TRACE(damage);
            TestFolder folder;
            const QByteArray bytes = late(v, damage);
            ASSERT_FALSE(bytes.isEmpty());
            folder.write(Nbm, bytes);
            EXPECT_FALSE(MLV::updateMarkVersion(v, folder.path(), Job));
            EXPECT_EQ(folder.read(Nbm), bytes);
        }
        // a mark count of 2147483647
        QByteArray huge = late(v);
        // The version takes bytes 0 and 1, a tag and a one-byte value, and the count bytes 2 and
        // 3. The count is replaced by tag 4 and the four bytes of 2147483647, lowest first, so the
        // file grows by three bytes. The length 5 is given explicitly, since the bytes are not
        // meant as text.
        huge.replace(2, 2, QByteArray("\x04\xff\xff\xff\x7f", 5));
        TestFolder folder;
        folder.write(Nbm, huge);
        EXPECT_FALSE(MLV::updateMarkVersion(v, folder.path(), Job));
        EXPECT_EQ(folder.read(Nbm), huge);
    }
}

TEST(MarkLayoutVersions, AFileCutAtAnyValueBoundaryIsRefused)
{
    // every value of the file, the header's too: the cut before it
    for (int v : {27, 31}) {
        SCOPED_TRACE(v);
        const QByteArray whole = late(v);
        const QList<qsizetype> boundaries = valueBoundaries(whole);
        ASSERT_EQ(boundaries.last(), whole.size());
        // The last entry is the end of the file. A cut there would leave the file whole and it
        // would convert, so it is not among the cuts.
        const qsizetype n = boundaries.size() - 1;
        TestFolder folder;
        for (qsizetype i = 0; i < n; ++i) {
            // The first cut is at 0 and leaves an empty file. The third leaves the header alone,
            // which promises five marks and has none.
            const qsizetype cut = boundaries[i];
            SCOPED_TRACE(cut);
            // new files, not truncated ones: the file system flushes a
            // truncated file on close, which would make this slow
            QFile::remove(folder.file(Nbm));
            QFile::remove(folder.file(QStringLiteral("Temp.duv")));
            folder.write(Nbm, whole.left(cut));
            ASSERT_FALSE(MLV::updateMarkVersion(v, folder.path(), Job));
            ASSERT_EQ(folder.read(Nbm), whole.left(cut));
        }
    }
}

TEST(MarkLayoutVersions, ADamagedFileReachesTheDispatcherAsAFailureWithItsBackup)
{
    MemberFileConverters::InstallMemberFileConverters();
    for (const char* damage : {"LOADS", "KIND"}) {
        SCOPED_TRACE(damage);
        TestFolder folder;
        const QByteArray bytes = late(31, damage);
        folder.write(Nbm, bytes);
        folder.write(QStringLiteral("JOB.KJX"), "job details");
        // Yes to the conversion, then No to deleting the file that failed. The No is why the
        // damaged file must still be there afterwards.
        ScriptedPrompts prompts({mrYes, mrNo});
        // Starts as false here, since a refusal is expected and the call has to set it.
        bool refused = false;
        EXPECT_FALSE(KelvraCompConvertDataFile::UpdateDataFile(folder.path(), Job, mct_Australia, refused));
        EXPECT_TRUE(refused);
        ASSERT_EQ(prompts.asked().size(), 2);   // convert?, then delete the file that failed?
        EXPECT_EQ(prompts.texts()[1],
                  QStringLiteral("Error updating data structure for file JOB\nDo you wish do delete this data file?"));
        EXPECT_EQ(folder.read(Nbm), bytes);
        // The backup exists although the conversion failed, so it is made before the member file
        // is touched.
        EXPECT_EQ(folder.read(QStringLiteral("JOB_VER_31.NBM")), bytes);
        EXPECT_EQ(folder.read(QStringLiteral("JOB.KJX")), QByteArray("job details"));
        // and the member-file opener refuses it the same way
        ScriptedPrompts again({mrYes, mrNo});
        MemberFileImage image;
        EXPECT_EQ(image.open(mct_Australia, folder.path(), Job, {}, refused), MemberFileImage::OpenResult::Refused);
        EXPECT_EQ(folder.read(Nbm), bytes);
    }
}
