#include "core/files/TKXIniFile.h"
#include "model/loads/VeroziZadiModel.h"
#include "model/objects/ReadZMObject.h"
#include "model/objects/StorageManager.h"
#include "model/objects/ZMObjectError.h"
#include "testsupport/MutationFuzzer.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

// Damaged and hostile files for the model's readers: each input is read
// or refused with a message, and nothing but the readers' own errors
// leaves them.

namespace {

QByteArray givenModelXml()
{
    VeroziZadiModel::registerObjectModelClasses();
    VeroziZadiModelClass model;
    for (int i = 1; i <= 3; ++i) {
        VeroziZadiDataClass* data = model.CreateAndAddLoadData();
        data->setMark(QStringLiteral("R%1").arg(i));
        data->setDescription(QStringLiteral("Roof <%1> & \"wing\"").arg(i));
        data->setPitch(22.5 * i);
        data->CreateAndAddDeadLoad()->setMagnitude(0.6 * i);
        data->CreateAndAddLiveLoad()->setMagnitude(QStringLiteral("0 1.5"));
    }
    return model.toXmlDocument(nullptr);
}

// Every stream below `stg`, read whole; gives the bytes read.
qint64 readAllStreams(TStgObject& stg)
{
    qint64 total = 0;
    for (int i = 0; i < stg.StreamCount(); ++i) {
        TStrmObject* s = stg.StrmObjs(i);
        QByteArray buffer(s->StrmSize(), '\0');
        s->Seek(0, TStrmObject::soBeginning);
        total += s->Read(buffer.data(), buffer.size());
    }
    for (int i = 0; i < stg.StorageCount(); ++i)
        total += readAllStreams(*stg.StgObjs(i));
    return total;
}

} // namespace

TEST(ReaderFuzz, MutatedModelXmlIsReadOrRefused)
{
    const QByteArray xml = givenModelXml();
    MutationFuzzer fuzzer({xml, QByteArray(xml).replace("22.5", "abc"),
                           "<?xml version=\"1.0\" encoding=\"UTF-16\"?><ZMModelClass/>"});
    const int runs = MutationFuzzer::iterations(400);
    int read = 0;
    for (int i = 0; i < runs; ++i) {
        const QByteArray input = fuzzer.next();
        try {
            auto reader = ReadZMObject::ReadZMObjectFromXMLStream(input, &ReadZMObject::createReadZMModelObject,
                                                                   nullptr, nullptr, nullptr, QString());
            ASSERT_TRUE(reader) << "input " << i;
            reader->takeTopObject();
            ++read;
        } catch (const ZMObjectError& e) {
            ASSERT_FALSE(e.message().isEmpty()) << "input " << i;
        }
    }
    EXPECT_GT(read, 0);
    EXPECT_LT(read, runs);
}

TEST(ReaderFuzz, MutatedCompoundFilesAreReadOrRefused)
{
    VeroziZadiModel::registerObjectModelClasses();
    TestFolder folder;
    ScriptedPrompts prompts;
    const QString seedFile = folder.file(QStringLiteral("SEED.3LDS"));
    {
        TStgManager manager;
        ASSERT_TRUE(manager.OpenRoot(seedFile));
        const QByteArray xml = givenModelXml();
        ASSERT_TRUE(manager.OpenStream(QStringLiteral("model")));
        manager.CurrentStream()->Write(xml.constData(), xml.size());
        ASSERT_TRUE(manager.OpenStream(QStringLiteral("\\Parts\\Joists\\notes")));
        manager.CurrentStream()->Write("J1 J2", 5);
    }
    MutationFuzzer fuzzer({folder.read(QStringLiteral("SEED.3LDS"))});
    const QString job = folder.file(QStringLiteral("JOB.KJX"));
    const int runs = MutationFuzzer::iterations(200);
    int opened = 0;
    for (int i = 0; i < runs; ++i) {
        const QByteArray input = fuzzer.next();
        folder.write(QStringLiteral("JOB.3LDS"), input);
        {
            TStgManager manager;
            manager.setReadOnly(true);
            if (manager.OpenRoot(folder.file(QStringLiteral("JOB.3LDS")))) {
                ++opened;
                ASSERT_LE(readAllStreams(*manager.RootStorage()), input.size() * qint64(64)) << "input " << i;
            } else {
                ASSERT_FALSE(manager.lastError().isEmpty()) << "input " << i;
            }
        }
        QString error;
        auto model = VeroziZadiModel::LoadVeroziZadiModelFromFile(job, folder.path(), false, &error);
        ASSERT_TRUE(model || !error.isEmpty()) << "input " << i;
        ASSERT_EQ(folder.read(QStringLiteral("JOB.3LDS")), input) << "input " << i; // read, never written
    }
    EXPECT_GT(opened, 0);
    EXPECT_LT(opened, runs);
}

TEST(ReaderFuzz, MutatedLoadListsAreReadOrRefused)
{
    const QByteArray lds = "[Marks]\r\nR1=0\r\nW1=1\r\n"
                           "[R1]\r\nDescription=Roof one\r\nPitch=22.50\r\nLiveLoad=0.25\r\nVersionNumber=1\r\n"
                           "NumberOfDeadLoads=2\r\nNumberOfLiveLoads=1\r\n"
                           "[LDR11DeadLoadClass]\r\nDescription=Tiles\r\nMagnitude=0.6000\r\nModifyByPitch=1\r\n"
                           "[LDR12DeadLoadClass]\r\nDescription=Battens\r\nMagnitude=0.1\r\n"
                           "[LDR11LiveLoadClass]\r\nMagnitude=0 1.5\r\n"
                           "[W1]\r\nDescription=Wall one\r\nDeadLoad0=Cladding__0.3__1\r\nWindLoad=1.2\r\n";
    const QByteArray dta = "[roof]\r\nTiled=0\r\n[floor]\r\nDeck=0\r\n"
                           "[Tiled]\r\nMark=tr1\r\nPitch=20.00\r\nVersionNumber=1\r\nNumberOfDeadLoads=1\r\n"
                           "[LDTiled1DeadLoadClass]\r\nDescription=Tiles\r\nMagnitude=0.6\r\n"
                           "[Deck]\r\nMark=D1\r\nLiveLoad=2\r\nDeadLoad0=Boards__0.2__0\r\n";
    MutationFuzzer fuzzer({lds, dta});
    const int runs = MutationFuzzer::iterations(300);
    int read = 0;
    for (int i = 0; i < runs; ++i) {
        const QByteArray input = fuzzer.next();
        const bool asDefault = i % 2 == 1;
        TestFolder folder;
        folder.write(asDefault ? QStringLiteral("DEFAULTLOADLIST.DTA") : QStringLiteral("JOB.LDS"), input);
        QString error;
        auto model = VeroziZadiModel::LoadVeroziZadiModelFromFile(folder.file(QStringLiteral("JOB.KJX")),
                                                                  folder.path(), asDefault, &error);
        if (!model) {
            ASSERT_FALSE(error.isEmpty()) << "input " << i;
            continue;
        }
        ++read;
        // a mark's loads each take a section, or an entry of ten bytes at
        // least in the older layout, plus up to two wind cases
        qint64 loads = 0;
        for (int m = 1; m <= model->numberOfLoadData(); ++m)
            loads += model->GetLoadData(m)->numberOfDeadLoads() + model->GetLoadData(m)->GetNumberOfLiveLoadCases();
        ASSERT_LE(loads, model->numberOfLoadData() * (input.size() / 10 + 2)) << "input " << i;
    }
    EXPECT_GT(read, 0);
}
