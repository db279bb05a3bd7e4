/*
 * Checks how load models are read from and written to disk, and how their lists are sorted and
 * edited. A job path such as JOB.KJX only supplies the folder and base name: the model lies beside
 * it as XML in JOB.3LDS or in the older settings file JOB.LDS, and the XML is preferred. Saving a
 * whole model writes the XML, while saving a single record writes its sections in the settings
 * file. The default list has the same two forms under its own name. Each test works in its own
 * temporary folder, apart from the one that reads the shipped list.
 */
#include "model/loads/VeroziZadiModel.h"

#include "core/files/TKXIniFile.h"
#include "model/loads/DeadLoadCollection.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

#include <gtest/gtest.h>

namespace {

QString shippedDataFolder()
{
    // the build lays data/ out in the program folder beside tests/
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    // Built from the running program's own path, so the working directory does not matter. The
    // closing slash is needed because callers append file names directly.
    return QFileInfo(exe).dir().absolutePath() + QStringLiteral("/../program/");
}

QStringList marksOf(const VeroziZadiModelClass& model)
{
    QStringList marks;
    for (int i = 1; i <= model.numberOfLoadData(); ++i)
        marks.append(model.GetLoadData(i)->mark());
    return marks;
}

// The value of each key under [Marks] is the location, 0 for roof and 1 for wall. A dead load has
// its own section, named from LD, the mark, its number and the class name: R1 and 1 give
// LDR11DeadLoadClass.
const QByteArray TwoMarkLds = "[Marks]\r\nR1=0\r\nW1=1\r\n"
                              "[R1]\r\nDescription=Roof one\r\nPitch=22.50\r\nLiveLoad=0.25\r\nVersionNumber=1\r\n"
                              "NumberOfDeadLoads=1\r\nNumberOfLiveLoads=0\r\n"
                              "[LDR11DeadLoadClass]\r\nDescription=Tiles\r\nMagnitude=0.6000\r\nModifyByPitch=1\r\n"
                              "[W1]\r\nDescription=Wall one\r\nVersionNumber=1\r\n";

} // namespace

TEST(LoadModelFiles, ShippedDefaultListReadsAndIsInTheWrittenForm)
{
    const QString folder = shippedDataFolder();
    QString error;
    // An empty job path together with true asks for the default list in the folder.
    auto model = VeroziZadiModel::LoadVeroziZadiModelFromFile(QString(), folder, true, &error);
    ASSERT_TRUE(model) << error.toStdString();
    EXPECT_EQ(marksOf(*model), QStringList({"SR", "TR", "HR", "VR", "EW", "IW", "RF", "BA", "ST"}));
    const VeroziZadiDataClass* floor = model->GetLoadDataByMark(QStringLiteral("RF"));
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->location(), ll_Floor);
    EXPECT_EQ(floor->liveLoad(), QStringLiteral("1.5"));
    EXPECT_EQ(floor->pointLiveLoad(), 1.8);
    const VeroziZadiDataClass* roof = model->GetLoadDataByName(QStringLiteral("Tiled roof"));
    ASSERT_TRUE(roof);
    // Only the 0.6 lies along the slope: 0.6 / cos 22.5 is about 0.649, and 0.12 on plan brings it
    // to about 0.769.
    EXPECT_NEAR(roof->GetDeadLoadMagnitudeSum(), 0.6 / std::cos(22.5 * M_PI / 180) + 0.12, 1e-12);
    EXPECT_EQ(roof->pointLiveLoad(), 1.4); // AS/NZS 1170.1 Table 3.2

    QFile file(folder + QStringLiteral("DEFAULTLOADLIST.3DTA"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compared byte for byte, so any change to the XML writer's layout, number format or order
    // also requires the shipped list to be written again.
    EXPECT_EQ(model->toXmlDocument(nullptr), file.readAll());
}

TEST(LoadModelFiles, JobReadsItsXmlFileBeforeTheOlderSettingsFile)
{
    VeroziZadiModel::registerObjectModelClasses();
    TestFolder folder;
    folder.write(QStringLiteral("JOB.LDS"), TwoMarkLds);
    // No file of this name is created; the path serves only to find the files beside it.
    const QString job = folder.file(QStringLiteral("JOB.KJX"));

    QString error;
    auto fromLds = VeroziZadiModel::LoadVeroziZadiModelFromFile(job, folder.path(), false, &error);
    ASSERT_TRUE(fromLds) << error.toStdString();
    EXPECT_EQ(marksOf(*fromLds), QStringList({"R1", "W1"}));
    EXPECT_EQ(fromLds->GetLoadData(1)->location(), ll_Roof);
    EXPECT_EQ(fromLds->GetLoadData(2)->location(), ll_Wall);
    EXPECT_EQ(fromLds->GetLoadData(1)->pitch(), 22.5);
    ASSERT_EQ(fromLds->GetLoadData(1)->numberOfDeadLoads(), 1);
    EXPECT_TRUE(fromLds->GetLoadData(1)->GetDeadLoad(1)->modifyByPitch());
    // Reading the older file must not convert it; the XML appears only on an explicit save.
    EXPECT_FALSE(folder.exists(QStringLiteral("JOB.3LDS")));

    fromLds->GetLoadData(2)->setDescription(QStringLiteral("Changed in the XML"));
    ASSERT_TRUE(fromLds->SaveToFile(job, nullptr));
    EXPECT_TRUE(folder.exists(QStringLiteral("JOB.3LDS")));
    // Both files now exist and disagree about the description of W1, which lets the next load show
    // which of them is read.
    EXPECT_EQ(folder.read(QStringLiteral("JOB.LDS")), TwoMarkLds);

    auto fromXml = VeroziZadiModel::LoadVeroziZadiModelFromFile(job, folder.path(), false, &error);
    ASSERT_TRUE(fromXml) << error.toStdString();
    EXPECT_EQ(fromXml->GetLoadData(2)->description(), QStringLiteral("Changed in the XML"));
}

TEST(LoadModelFiles, MarksAreSavedLoadedListedAndDeletedInTheSettingsFile)
{
    TestFolder folder;
    const QString path = folder.path();
    const QString job = QStringLiteral("JOB");
    struct Mark {
        const char* mark;
        LoadLocationTypeSet location;
    };
    // The floor marks are saved out of order, so file order and sorted order give different lists.
    const Mark marks[] = {{"R2", ll_Roof}, {"F3", ll_Floor}, {"R10", ll_Roof}, {"W1", ll_Wall},
                          {"F1", ll_Floor}, {"F2", ll_Floor}};
    for (const Mark& m : marks) {
        VeroziZadiDataClass data;
        data.setMark(QString::fromLatin1(m.mark));
        data.setLocation(m.location);
        data.setDescription(QStringLiteral("About ") + QString::fromLatin1(m.mark));
        // Each save adds one mark to the same JOB.LDS and leaves the earlier ones in place.
        data.Save(path, job);
    }
    EXPECT_TRUE(VeroziZadiDataClass::MarkExists(path, job, QStringLiteral("F3")));
    struct Search {
        int num;
        const char* mark;
    };
    // Counting goes through roofs, then walls, then floors, sorted by mark within each: R2, R10,
    // W1, F1, F2, F3. Positions 0 and 7 lie outside the six marks and give an empty text.
    const Search searches[] = {{1, "R2"}, {2, "R10"}, {3, "W1"}, {6, "F3"}, {7, ""}, {0, ""}};
    for (const Search& s : searches) {
        SCOPED_TRACE(s.num);
        EXPECT_EQ(VeroziZadiDataClass::GetSearchMark(path, job, s.num, 1), QString::fromLatin1(s.mark));
    }
    QStringList list;
    QStringList descriptions;
    // A last argument of 0 keeps the order of the file, and 1 sorts by mark.
    VeroziZadiDataClass::GetMarkList(path, job, ll_Floor, list, &descriptions, 0);
    EXPECT_EQ(list, QStringList({"F3", "F1", "F2"}));
    VeroziZadiDataClass::GetMarkList(path, job, ll_Floor, list, &descriptions, 1);
    EXPECT_EQ(list, QStringList({"F1", "F2", "F3"}));
    // The descriptions must move together with their marks, or a picker would show the wrong text
    // beside a mark.
    EXPECT_EQ(descriptions, QStringList({"About F1", "About F2", "About F3"}));

    VeroziZadiDataClass::DeleteMark(path, job, QStringLiteral("R10"));
    TKXIniFile ini(path + QStringLiteral("JOB.LDS"));
    QStringList keys;
    ini.ReadSection(QStringLiteral("Marks"), keys);
    // Deleting takes out both the key under [Marks] and the mark's own section, and the other keys
    // keep their order.
    EXPECT_EQ(keys, QStringList({"R2", "F3", "W1", "F1", "F2"}));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("R10")));

    VeroziZadiDataClass first;
    // An empty mark loads the first one in the file. The record counts as modified right after
    // loading.
    first.Load(path, job, QString());
    EXPECT_EQ(first.mark(), QStringLiteral("R2"));
    EXPECT_EQ(first.description(), QStringLiteral("About R2"));
    EXPECT_TRUE(first.modified());
}

TEST(LoadModelFiles, FirstSaveDatesTheMarkAndLaterChangedSavesMoveOnlyTheEditDate)
{
    TestFolder folder;
    VeroziZadiDataClass data;
    data.setMark(QStringLiteral("R1"));
    data.Save(folder.path(), QStringLiteral("JOB"));
    const TDateTime created = data.dateMarkCreated();
    // A TDateTime counts days, with the time of day as its fraction. The creation date is a whole
    // day, while the edit date keeps the time and so lies less than 1 above it.
    EXPECT_EQ(created, std::floor(created));
    EXPECT_GE(data.dateMarkLastEdited(), created);
    EXPECT_LT(data.dateMarkLastEdited() - created, 1.0);

    // 1.0 acts as a marker that any new date stamp would overwrite. The flag is cleared after it,
    // so that the next save meets an unchanged record.
    data.setDateMarkLastEdited(1.0);
    data.setModifiedFlag(false);
    data.Save(folder.path(), QStringLiteral("JOB"));
    EXPECT_EQ(data.dateMarkLastEdited(), 1.0); // unchanged mark: dates stay
    // A real change sets the flag again, and the save that follows may move the edit date but not
    // the creation date.
    data.setArea(4);
    data.Save(folder.path(), QStringLiteral("JOB"));
    EXPECT_EQ(data.dateMarkCreated(), created);
    EXPECT_GT(data.dateMarkLastEdited(), 1.0);

    VeroziZadiDataClass read;
    read.Load(folder.path(), QStringLiteral("JOB"), QStringLiteral("R1"));
    EXPECT_EQ(read.dateMarkCreated(), created);
    EXPECT_EQ(read.area(), 4);
}

TEST(LoadModelFiles, OlderLayoutsAndSharedBaseSections)
{
    TestFolder folder;
    // In this layout a dead load is one line of description, magnitude and pitch flag, parted by
    // double underscores. The empty DeadLoad1 ends the list, so the load named Lost behind it is
    // not read.
    folder.write(QStringLiteral("OLD.LDS"),
                 "[Marks]\r\nR1=0\r\nR2=2\r\n"
                 "[R1]\r\nDeadLoad0=Tiles__0.55__1\r\nDeadLoad1=\r\nDeadLoad2=Lost__1__0\r\nWindLoadOut=-0.9\r\n"
                 "Notes1=first half\r\nNotes2=, second half\r\n"
                 "[R2]\r\nDeadLoad0=Bad__x__0\r\n");
    VeroziZadiDataClass old;
    old.Load(folder.path(), QStringLiteral("OLD"), QStringLiteral("R1"));
    ASSERT_EQ(old.numberOfDeadLoads(), 1);
    EXPECT_EQ(old.GetDeadLoad(1)->description(), QStringLiteral("Tiles"));
    EXPECT_EQ(old.GetDeadLoad(1)->magnitude(), 0.55);
    EXPECT_TRUE(old.GetDeadLoad(1)->modifyByPitch());
    // The old wind values become live-load cases. WindLoadOut is the second, and an empty first
    // case holds the place of the absent wind-in value.
    ASSERT_EQ(old.GetNumberOfLiveLoadCases(), 2);
    EXPECT_EQ(old.GetLiveLoadCase(1)->magnitude(), QString());
    EXPECT_EQ(old.GetLiveLoadCase(2)->magnitude(), QStringLiteral("-0.9"));
    // The numbered pieces are joined with nothing between them; the comma belongs to the second
    // piece.
    EXPECT_EQ(old.notes(), QStringLiteral("first half, second half"));

    // a magnitude that is no number stops the model with a message
    QString error;
    // Loading R1 alone succeeded because its section was the only one needed. The whole model also
    // reads R2, whose magnitude is x, and the result is then null with the bad text quoted in the
    // message.
    EXPECT_FALSE(VeroziZadiModel::LoadVeroziZadiModelFromFile(folder.file(QStringLiteral("OLD.KJX")), folder.path(), false, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("'x'"))) << error.toStdString();

    // dead load 1 and live-load case 1 share one base section; the live load wins
    VeroziZadiDataClass data;
    data.setMark(QStringLiteral("M"));
    for (int i = 0; i < 3; ++i)
        data.CreateAndAddDeadLoad()->setName(QStringLiteral("dead") + QString::number(i + 1));
    data.CreateAndAddLiveLoad()->setName(QStringLiteral("live1"));
    data.Save(folder.path(), QStringLiteral("NEW"));
    VeroziZadiDataClass back;
    back.Load(folder.path(), QStringLiteral("NEW"), QStringLiteral("M"));
    EXPECT_EQ(back.GetDeadLoad(1)->name(), QStringLiteral("live1"));
    // There is no second live-load case, so dead load 2 has its base section to itself and keeps
    // its name.
    EXPECT_EQ(back.GetDeadLoad(2)->name(), QStringLiteral("dead2"));
}

TEST(LoadModelFiles, OlderDefaultListAndDeadLoadLibrary)
{
    TestFolder folder;
    // Here the location sections list block names, and the mark is a key inside each block. The
    // dead-load section is also named after the block, as in LDTiled1DeadLoadClass, not after the
    // mark.
    folder.write(QStringLiteral("DEFAULTLOADLIST.DTA"),
                 "[roof]\r\nTiled=0\r\n[floor]\r\nDeck=0\r\n"
                 "[Tiled]\r\nMark=tr1\r\nDescription=Tiles\r\nPitch=20.00\r\nWindLoadOut=-1\r\nVersionNumber=1\r\n"
                 "NumberOfDeadLoads=1\r\n[LDTiled1DeadLoadClass]\r\nDescription=Tiles\r\nMagnitude=0.6\r\n"
                 "[Deck]\r\nMark=D1\r\nLiveLoad=2\r\nWindLoadOut=-1\r\n");
    QString error;
    auto model = VeroziZadiModel::LoadVeroziZadiModelFromFile(QString(), folder.path(), true, &error);
    ASSERT_TRUE(model) << error.toStdString();
    EXPECT_TRUE(model->isDefaultModel());
    // The mark tr1 is turned to upper case when read.
    EXPECT_EQ(marksOf(*model), QStringList({"TR1", "D1"}));
    const VeroziZadiDataClass* deck = model->GetLoadDataByName(QStringLiteral("Deck"));
    ASSERT_TRUE(deck);
    EXPECT_EQ(deck->location(), ll_Floor);
    EXPECT_EQ(deck->GetDefaultDataBlockName(), QStringLiteral("Deck"));
    EXPECT_EQ(deck->GetNumberOfLiveLoadCases(), 1); // a block adds no empty wind-in case
    EXPECT_EQ(model->GetLoadData(1)->GetDeadLoad(1)->magnitude(), 0.6);
    EXPECT_FALSE(folder.exists(QStringLiteral("DEFAULTLOADLIST.3DTA")));

    // written back as a block
    VeroziZadiDataClass copy;
    copy.setMark(QStringLiteral("X9"));
    copy.CreateAndAddDeadLoad()->setMagnitude(0.25);
    copy.SaveAsDefault(folder.path(), QStringLiteral("wall"), QStringLiteral("Cladding"));
    VeroziZadiDataClass block;
    // The block name finds the record again, and the mark X9 comes back as part of its data.
    block.LoadADefault(folder.path(), QStringLiteral("Cladding"), true);
    EXPECT_EQ(block.mark(), QStringLiteral("X9"));
    ASSERT_EQ(block.numberOfDeadLoads(), 1);
    EXPECT_EQ(block.GetDeadLoad(1)->magnitude(), 0.25);

    folder.write(QStringLiteral("library.dta"), "[Roof List]\r\nSheet=0.1\r\n[Floor List]\r\nTiles=0.5\r\nBoard=x\r\n");
    DeadLoadCollectionClass library;
    library.LoadADefaultFromFile(folder.file(QStringLiteral("library.dta")));
    // Numbering runs on across the sections: Sheet is 1, Tiles 2 and Board 3.
    ASSERT_EQ(library.numberOfDeadLoads(), 3);
    EXPECT_EQ(library.GetDeadLoad(2)->description(), QStringLiteral("Tiles"));
    EXPECT_EQ(library.GetDeadLoad(2)->location(), ll_Floor);
    // In the library a magnitude that is no number reads as 0, whereas in a job's marks it stops
    // the load.
    EXPECT_EQ(library.GetDeadLoad(3)->magnitude(), 0);
}

TEST(LoadModel, ListOperationsAndSorting)
{
    VeroziZadiModelClass model;
    // each sort gives an order that differs from the one before it
    struct Mark {
        const char* mark;
        double created, edited;
    };
    const Mark marks[] = {{"R10", 8, 5}, {"R2", 10, 7}, {"A1", 9, 6}};
    for (const Mark& m : marks) {
        VeroziZadiDataClass* data = model.CreateAndAddLoadData();
        data->setMark(QString::fromLatin1(m.mark));
        data->setDateMarkCreated(m.created);
        data->setDateMarkLastEdited(m.edited);
    }
    EXPECT_EQ(model.GetLoadData(3)->number(), 3);
    model.SortLoadList(1);
    // The digits compare as a number, so R2 comes before R10; plain text order would put R10
    // first.
    EXPECT_EQ(marksOf(model), QStringList({"A1", "R2", "R10"}));
    model.SortLoadList(0); // created, oldest first
    EXPECT_EQ(marksOf(model), QStringList({"R10", "A1", "R2"}));
    model.SortLoadList(2); // last edited, newest first
    EXPECT_EQ(marksOf(model), QStringList({"R2", "A1", "R10"}));
    // 5 names no sort order, and the list stays as it was.
    model.SortLoadList(5);
    EXPECT_EQ(marksOf(model), QStringList({"R2", "A1", "R10"}));
    // Positions count from 0 here, while GetLoadData counts from 1. R2 moves from the first place
    // to the last and the others close up.
    model.MoveLoadData(0, 2);
    EXPECT_EQ(marksOf(model), QStringList({"A1", "R10", "R2"}));
    EXPECT_TRUE(model.LoadMarkAlreadyExists(QStringLiteral("R2"), nullptr));
    // R2 is now the third record, and leaving it out of the search finds no other with that mark.
    EXPECT_FALSE(model.LoadMarkAlreadyExists(QStringLiteral("R2"), model.GetLoadData(3)));
    model.RemoveLoadData(model.GetLoadData(3));
    EXPECT_EQ(model.GetLoadData(2)->number(), 2);
    EXPECT_EQ(model.GetLoadDataByMark(QStringLiteral("R2")), nullptr);
}

TEST(LoadModelFiles, WholeModelRoundTripsThroughTheSettingsFile)
{
    TestFolder folder;
    VeroziZadiModelClass model;
    const LoadLocationTypeSet locations[] = {ll_Roof, ll_Wall, ll_Floor};
    for (int i = 0; i < 3; ++i) {
        VeroziZadiDataClass* data = model.CreateAndAddLoadData();
        data->setMark(QStringLiteral("M%1").arg(i + 1));
        data->setLocation(locations[i]);
        // The equals sign, semicolon and brackets have a meaning in ini syntax and must still come
        // back unchanged as part of a value.
        data->setDescription(QStringLiteral("Mark %1; with = and [brackets]").arg(i + 1));
        data->setArea(12.25 + i);
        data->setPitch(7.5 * i);
        data->setPointLiveLoad(1.1);
        data->setLiveLoad(QStringLiteral("1.5 2"));
        data->setWindLoadIn(QStringLiteral("0.9"));
        data->setWindLoadOut(QStringLiteral("-1.2"));
        data->setNotes(QStringLiteral("Notes of %1").arg(i + 1));
        // The records get one, two and three dead loads, so a reader that mixed up their sections
        // would show a wrong count.
        for (int d = 0; d <= i; ++d) {
            DeadLoadClass* dl = data->CreateAndAddDeadLoad();
            dl->setDescription(QStringLiteral("Dead %1").arg(d));
            // 0.125, 0.25 and 0.375 are exact in binary and short in decimal, so they can be
            // compared for equality after passing through text.
            dl->setMagnitude(0.125 * (d + 1));
            dl->setModifyByPitch(d % 2 == 0);
        }
        LiveLoadClass* ll = data->CreateAndAddLiveLoad();
        ll->setMagnitude(QStringLiteral("0 %1").arg(i));
        ll->setLocation(QStringLiteral("1200"));
        ASSERT_TRUE(data->Save(folder.path(), QStringLiteral("JOB")));
    }

    VeroziZadiModelClass read;
    // No XML file was written in this folder, so the data can come only from JOB.LDS.
    read.LoadFromFile(folder.file(QStringLiteral("JOB.KJX")));
    ASSERT_EQ(read.numberOfLoadData(), 3);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const VeroziZadiDataClass* a = model.GetLoadData(i);
        const VeroziZadiDataClass* b = read.GetLoadData(i);
        EXPECT_EQ(b->mark(), a->mark());
        EXPECT_EQ(b->location(), a->location());
        EXPECT_EQ(b->description(), a->description());
        EXPECT_EQ(b->area(), a->area());
        EXPECT_EQ(b->pitch(), a->pitch());
        EXPECT_EQ(b->pointLiveLoad(), a->pointLiveLoad());
        EXPECT_EQ(b->liveLoad(), a->liveLoad());
        EXPECT_EQ(b->windLoadIn(), a->windLoadIn());
        EXPECT_EQ(b->windLoadOut(), a->windLoadOut());
        EXPECT_EQ(b->notes(), a->notes());
        EXPECT_EQ(b->dateMarkCreated(), a->dateMarkCreated());
        // A current date has five digits before the point, which leaves ten after it, well within
        // 1e-9. The creation date is a whole number and compares exactly.
        EXPECT_NEAR(b->dateMarkLastEdited(), a->dateMarkLastEdited(), 1e-9); // 15 significant digits
        // The counts must match before the loop, which reads both records by the same index.
        ASSERT_EQ(b->numberOfDeadLoads(), a->numberOfDeadLoads());
        for (int d = 1; d <= a->numberOfDeadLoads(); ++d) {
            EXPECT_EQ(b->GetDeadLoad(d)->description(), a->GetDeadLoad(d)->description());
            EXPECT_EQ(b->GetDeadLoad(d)->magnitude(), a->GetDeadLoad(d)->magnitude());
            EXPECT_EQ(b->GetDeadLoad(d)->modifyByPitch(), a->GetDeadLoad(d)->modifyByPitch());
        }
        ASSERT_EQ(b->GetNumberOfLiveLoadCases(), 1);
        EXPECT_EQ(b->GetLiveLoadCase(1)->magnitude(), a->GetLiveLoadCase(1)->magnitude());
        EXPECT_EQ(b->GetLiveLoadCase(1)->location(), QStringLiteral("1200"));
    }
}

TEST(LoadModelFiles, ShorterExtensionsAreTheFallback)
{
    VeroziZadiModel::registerObjectModelClasses();
    TestFolder folder;
    VeroziZadiModelClass model;
    model.CreateAndAddLoadData()->setMark(QStringLiteral("Q1"));
    // Written by hand, because saving through the model would use the longer extension JOB.3LDS.
    folder.write(QStringLiteral("JOB.3LD"), model.toXmlDocument(nullptr));
    folder.write(QStringLiteral("DEFAULTLOADLIST.3DT"), model.toXmlDocument(nullptr));
    QString error;
    auto job = VeroziZadiModel::LoadVeroziZadiModelFromFile(folder.file(QStringLiteral("JOB.KJX")), folder.path(), false, &error);
    ASSERT_TRUE(job) << error.toStdString();
    EXPECT_EQ(marksOf(*job), QStringList({"Q1"}));
    auto list = VeroziZadiModel::LoadVeroziZadiModelFromFile(QString(), folder.path(), true, &error);
    ASSERT_TRUE(list) << error.toStdString();
    EXPECT_EQ(marksOf(*list), QStringList({"Q1"}));
    EXPECT_FALSE(list->isDefaultModel()); // the XML does not carry it
}

TEST(LoadModelFiles, SavingReplacesTheXmlFileWrittenInAnotherLetterCase)
{
    // a job copied from a file system that ignores letter case keeps its
    // load model as JOB.3LDS while the job is opened as Job.KJX
    VeroziZadiModel::registerObjectModelClasses();
    TestFolder folder;
    VeroziZadiModelClass old;
    old.CreateAndAddLoadData()->setMark(QStringLiteral("OLD"));
    // Creates JOB.3LDS, in capitals like the job name given.
    ASSERT_TRUE(old.SaveToFile(folder.file(QStringLiteral("JOB.KJX")), nullptr));
    const QString job = folder.file(QStringLiteral("Job.KJX"));

    QString error;
    auto model = VeroziZadiModel::LoadVeroziZadiModelFromFile(job, folder.path(), false, &error);
    ASSERT_TRUE(model) << error.toStdString();
    EXPECT_EQ(marksOf(*model), QStringList({"OLD"}));
    model->GetLoadData(1)->setMark(QStringLiteral("NEW"));
    ASSERT_TRUE(model->SaveToFile(job, nullptr));

    auto again = VeroziZadiModel::LoadVeroziZadiModelFromFile(job, folder.path(), false, &error);
    ASSERT_TRUE(again) << error.toStdString();
    EXPECT_EQ(marksOf(*again), QStringList({"NEW"}));
    // One file under its old name shows that the save found JOB.3LDS despite the letter case and
    // replaced it. A second file, Job.3LDS, would leave two models for one job.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"JOB.3LDS"}));

    // the dead-load library is written where its reader looks for it
    DeadLoadCollectionClass library;
    library.CreateAndAddDeadLoad()->setDescription(QStringLiteral("Tiles"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("DATA")));
    // The path has a backslash and a lower-case folder name, while the folder on disk is DATA.
    // Both must be resolved before the file is opened.
    ASSERT_TRUE(library.SaveToDefaultFile(folder.path() + QStringLiteral("data\\Materials.3DTA"), nullptr));
    EXPECT_EQ(QDir(folder.path() + QStringLiteral("DATA")).entryList(QDir::Files), QStringList({"Materials.3DTA"}));
    // On Linux a backslash is an ordinary character in a file name, so an unresolved path would
    // have left a stray file here.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"JOB.3LDS"}));
}
