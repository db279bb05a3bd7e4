/*
 * Packs selections into fixed 3080-byte records and drives a TSelectedDetails through adding,
 * saving, loading, walking, searching and deleting. The object keeps a current entry: the walk and
 * the searches move it and the getters read it, so a getter check depends on the call before it.
 * Files go into a TestFolder, and ScriptedPrompts collects the messages so that they can be
 * counted. The last test holds the shipped catalogue, nail list and cost files against each other
 * by name.
 */
#include "model/takeoff/ConnectionsDataClass.h"

#include "core/files/AtomicSave.h"
#include "model/takeoff/TakeOffLookups.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cerrno>

using ConnectionsDataClass::TConnectDetails;

TEST(TConnectDetails, RecordHasTheDocumentedLayout)
{
    TConnectDetails d;
    d.SelectedMarks = QStringLiteral("B1,B2,");
    d.ConnectFName = QStringLiteral("JH190-45.BMP");
    d.Notes = QString(300, u'n');   // cut to 255
    d.ConnectionOption = 2;
    const QByteArray bytes = ConnectionsDataClass::writeConnectDetails(d);
    // The record is three texts of 256 UTF-16 units, at bytes 0, 512 and 1024, then a 4-byte
    // option at 1536. That makes 1540 bytes; the other 1540 up to 3080 are zero.
    ASSERT_EQ(bytes.size(), 3080);
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 0), u'B');
    // Six characters take bytes 0 to 11, so unit 5 at byte 10 is the last comma and the terminator
    // follows at byte 12.
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 10), u',');
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 12), 0);
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 512), u'J');
    // Of the 256 units the last is kept for the terminator: unit 254 still holds a letter of the
    // cut text, unit 255 is zero.
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 1024 + 2 * 254), u'n');
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 1024 + 2 * 255), 0);
    EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 1536), 2);
    EXPECT_EQ(bytes.mid(1540), QByteArray(3080 - 1540, '\0'));

    TConnectDetails back;
    QString why;
    ASSERT_TRUE(ConnectionsDataClass::readConnectDetails(bytes, back, why));
    // The writer cut only its output and d still holds 300 characters, so it is shortened before
    // the comparison.
    d.Notes.truncate(255);
    EXPECT_EQ(back, d);
}

TEST(TSelectedDetails, SelectionsRoundTripAndWalkInOrder)
{
    TestFolder folder;
    TSelectedDetails sel;
    sel.PutConnectDetails("B1,", "JH.BMP", "first", 1);
    sel.PutConnectDetails("AB1,B2,", "TM.BMP", "second", -1);
    sel.PutConnectDetails("B3,", "JH.BMP", "other option", 2);   // same picture, another option: appended
    sel.PutConnectDetails("B1,B4,", "JH.BMP", "updated", 1);     // same picture and option: updated
    // Picture and option together are the key, so four calls leave three entries, and the updated
    // one keeps its place at the front.
    ASSERT_EQ(sel.entries().size(), 3);
    ASSERT_TRUE(sel.Save(folder.path(), "JOB"));
    EXPECT_EQ(folder.read("JOB.TCN").size(), 3 * 3080);

    TSelectedDetails back;
    ASSERT_TRUE(back.Load(folder.path(), "JOB"));
    QStringList marks{"stale"};
    back.GetMarks(marks);
    EXPECT_TRUE(marks.isEmpty());   // no design-marks file: no marks, selections all the same
    QStringList walked;
    // SetStartCD goes to the first entry and SetNextCD to the following one, returning false after
    // the last, which ends the loop.
    for (bool more = back.SetStartCD(folder.path(), nullptr); more; more = back.SetNextCD(folder.path(), nullptr))
        walked << back.GetMark() + "|" + back.GetConnectFName() + "|" + back.GetNotes() + "|"
                      + QString::number(back.GetConnectionOption());
    EXPECT_EQ(walked, QStringList({"B1,B4,|JH.BMP|updated|1", "AB1,B2,|TM.BMP|second|-1",
                                   "B3,|JH.BMP|other option|2"}));

    // Marks compare as whole items: B1 is not the "AB1," of another
    // picture's entry, B2 is.
    EXPECT_FALSE(back.MarkExists("B1,", "JH.BMP"));
    // The picture passed in is left out of the search: B1 stands only in the JH.BMP entry, so it
    // is not found, while B2 is found under TM.BMP. A hit also makes that entry current, as the
    // next getter shows.
    ASSERT_TRUE(back.MarkExists("B2,", "JH.BMP"));
    EXPECT_EQ(back.GetConnectFName(), "TM.BMP");
    ASSERT_TRUE(back.MarkExists("AB1", "JH.BMP"));
    EXPECT_FALSE(back.MarkExists("B9,", "JH.BMP"));
    ASSERT_TRUE(back.FoundConnection("TM.BMP", folder.path(), nullptr));
    EXPECT_EQ(back.GetNotes(), "second");
    back.DeleteConnection("JH.BMP");   // the first of the two only
    // Entry 0 went, so TM.BMP moves up to 0 and the JH.BMP entry with option 2 to index 1.
    ASSERT_EQ(back.entries().size(), 2);
    EXPECT_EQ(back.entries().at(1).Notes, "other option");
}

TEST(TSelectedDetails, SavingNothingRemovesTheFileAndAFailedWriteIsReported)
{
    TestFolder folder;
    folder.write("JOB.TCN", "old");
    TSelectedDetails none;
    EXPECT_TRUE(none.Save(folder.path(), "JOB"));
    // left in place, the old file would bring the deleted selections back
    EXPECT_FALSE(QFile::exists(folder.path() + "JOB.TCN"));
    folder.write("JOB.TCN", "old");

    TSelectedDetails one;
    one.PutConnectDetails("B1,", "JH.BMP", "", 1);
    ScriptedPrompts prompts;
    // Every write now fails as on a full disk. The setting outlives this test, so it has to be
    // cleared; the save in between uses EXPECT, which carries on after a failure and so reaches
    // the reset.
    AtomicSave::setWriteFunction([](int, const char*, long long) -> long long {
        errno = ENOSPC;
        return -1;
    });
    EXPECT_FALSE(one.Save(folder.path(), "JOB"));
    AtomicSave::setWriteFunction(nullptr);
    EXPECT_EQ(prompts.asked().size(), 1);
    EXPECT_FALSE(one.lastError().isEmpty());
    EXPECT_EQ(folder.read("JOB.TCN"), "old");
}

// A damaged selection file used to be read as far as it went.
TEST(TSelectedDetails, DamagedSelectionFileIsReportedAndTheSelectionsStay)
{
    TConnectDetails good;
    good.SelectedMarks = "B1,";
    good.ConnectFName = "JH.BMP";
    good.ConnectionOption = 1;
    const QByteArray record = ConnectionsDataClass::writeConnectDetails(good);
    QByteArray endless = record;
    // Overwrites all 256 units of the picture name, its terminator included, so the text has no
    // end within its field.
    for (int i = 0; i < 256; ++i)
        qToLittleEndian<quint16>(u'x', endless.data() + 512 + 2 * i);
    QByteArray badOption = record;
    qToLittleEndian<qint32>(77, badOption.data() + 1536);
    struct Case { const char* name; QByteArray bytes; const char* reason; };
    // The first two cases start with a good record, so a reader that kept what came before the
    // damage would change the entries checked below.
    const Case cases[] = {
        {"cut inside a record", record + record.left(100), "ends inside a record"},
        {"text without an end", record + endless, "a text has no end"},
        {"option out of range", badOption, "fixing option is 77"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        folder.write("JOB.TCN", c.bytes);
        TSelectedDetails sel;
        // Added before the load so that the checks below can tell a refused file from one that
        // cleared the list.
        sel.PutConnectDetails("K1,", "KEEP.BMP", "", 3);
        ScriptedPrompts prompts;
        EXPECT_FALSE(sel.Load(folder.path(), "JOB"));
        ASSERT_EQ(prompts.asked().size(), 1);
        EXPECT_TRUE(prompts.texts().first().contains(QLatin1String(c.reason)));
        ASSERT_EQ(sel.entries().size(), 1);
        EXPECT_EQ(sel.entries().first().ConnectFName, "KEEP.BMP");
    }
}

// The shipped catalogue, nail list and cost profiles agree with each other:
// every fixing option names a kind of the list, every kind has priced box
// sizes, every bracket a box size and prices.
TEST(ShippedConnectionData, EveryFixingOptionAndBoxSizeReadsBack)
{
    const QString data = QStringLiteral(LUMORA_SOURCE_DIR "/data/");
    ScriptedPrompts prompts;
    TConnectionDesignData catalogue;
    QStringList brackets;
    catalogue.LoadAll(data, brackets);
    ASSERT_EQ(brackets.size(), 7);
    TNailAndScrewDataClass nails(data);
    ASSERT_TRUE(nails.loaded());
    TConnectCostData costs(data, data, QString(), QString(), QString(), false, 0);
    int face = 0, top = 0, options = 0;
    for (int pos = 0; pos < brackets.size(); ++pos) {
        ASSERT_TRUE(catalogue.Load(data, QString(), QString(), pos));
        const QString name = catalogue.GetConnectName();
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(brackets.at(pos), name + "," + QString::number(pos));
        const int mounting = catalogue.GetBracketMountingType();
        face += mounting == 0;
        top += mounting == 1;
        EXPECT_GT(catalogue.GetBracketsPerBox(), 0);
        EXPECT_GT(costs.GetCost(name), 0.0);
        EXPECT_GT(costs.GetCostPerBox(name), costs.GetCost(name));
        EXPECT_LT(catalogue.GetBracketDepthMin(), catalogue.GetBracketDepthMax());
        // Options are numbered from 1, and an unused one has an empty nail name.
        for (int i = 1; i <= 4; ++i) {
            const QString nail = catalogue.GetNail(i);
            if (nail.isEmpty())
                continue;
            ++options;
            EXPECT_GT(catalogue.GetNumberOfNails(i), 0);
            EXPECT_GT(catalogue.GetMaxLoadDown(i, 1), catalogue.GetMaxLoadUp_(i, 1));
            ASSERT_TRUE(nails.SetCurrentNailAndScrew(nail, -1)) << nail.toStdString();
            ASSERT_GT(nails.GetNumberOfSizeofBox(), 0);
            for (int b = 0; b < nails.GetNumberOfSizeofBox(); ++b) {
                EXPECT_GT(nails.GetNumberPerBox(b), 0);
                EXPECT_FALSE(nails.GetKODRELCODE(b).isEmpty());
                // Box prices are filed under size and kind joined by a space, for example "0.5 kg
                // Box of 3.15x35 nails", so changed wording in one of the files loses the price.
                EXPECT_GT(costs.GetCost(nails.GetSizeofBox(b) + " " + nail), 0.0);
            }
        }
    }
    EXPECT_EQ(face, 4);
    EXPECT_EQ(top, 3);
    EXPECT_EQ(options, 4 * 3 + 3 * 2);
    // The box sizes of the first kind: 0.5, 1 and 5 kg of 3.15 x 35 nails.
    ASSERT_TRUE(nails.SetCurrentNailAndScrew("3.15x35 nails", -1));
    EXPECT_EQ(nails.GetSizeofBox(0), "0.5 kg Box of");
    EXPECT_EQ(nails.GetNumberPerBox(1), 2 * nails.GetNumberPerBox(0));
    EXPECT_TRUE(prompts.asked().isEmpty());

    // The timber cost profile prices the stocked sizes, dearer when treated;
    // hardwood by the cubic metre of its section.
    const QString profile = data + "COST PROFILES/ZIDUZAZU.DTA";
    const auto cost = [&](const char* timber, const char* grade, const char* depth, const char* width, bool treated) {
        return TakeOffLookups::VanrGetCost(mct_Australia, data, timber, grade, depth, width, profile, 0, treated);
    };
    // A 200 x 50 mm section is 0.2 * 0.05 = 0.01 square metres, which at 2600 a cubic metre gives
    // 26.00 a metre; half a cent is allowed for rounding.
    EXPECT_NEAR(cost("Seasoned Hardwood", "F17", "200", "50", false), 2600.0 * 0.2 * 0.05, 0.005);
    // Radiata Pine is also the blocking timber: priced by depth.
    EXPECT_DOUBLE_EQ(cost("Radiata Pine", "MGP10", "190", "45", false), 10.10);
    EXPECT_GT(cost("Radiata Pine", "MGP10", "190", "45", true), 10.10);
    EXPECT_GT(cost("Floor Sheets", "Particleboard 19mm", "", "", false), 0.0);
}
