// The object model's writers on a disk that fills up part way.
#include "model/objects/StorageManager.h"
#include "model/objects/ZMModel.h"

#include "testsupport/FullDiskWriters.h"

#include <gtest/gtest.h>

namespace {

using namespace FullDiskWriters;

bool writeStream(TStgManager& manager, const QString& path, const QByteArray& bytes)
{
    if (!manager.OpenStream(path))
        return false;
    // Emptied first, because writing fewer bytes than the stream held would leave the old tail
    // behind.
    manager.CurrentStream()->SetSize(0);
    manager.CurrentStream()->Write(bytes.constData(), bytes.size());
    manager.CloseStream();
    return true;
}

bool compoundFile(const QString& file, const QByteArray& contents)
{
    TStgManager manager;
    // The steps run in this order and stop at the first that fails; closing the root counts
    // towards the result.
    return manager.OpenRoot(file) && writeStream(manager, QStringLiteral("model"), contents) && manager.CloseRoot();
}


// A row holds a label, a function that writes the first file and returns its name, one that saves
// over it and returns success and error text, and the name of the file that has to stay as it was.
const QList<Writer>& writers()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const QList<Writer> table = {
        {"object model",
         [](const TestFolder& f) {
             ZMModelClass model;
             model.setName(QStringLiteral("First"));
             EXPECT_TRUE(model.SaveToFile(f.file(QStringLiteral("JOB.3LDS")), nullptr));
             return QStringLiteral("JOB.3LDS");
         },
         [](const TestFolder& f) {
             ZMModelClass model;
             model.setName(QStringLiteral("Second"));
             QString error;
             const bool saved = model.SaveToFile(f.file(QStringLiteral("JOB.3LDS")), nullptr, &error);
             return Outcome{saved, error};
         },
         QStringLiteral("JOB.3LDS")},
        {"compound file",
         [](const TestFolder& f) {
             EXPECT_TRUE(compoundFile(f.file(QStringLiteral("job.stg")), "<model/>"));
             return QStringLiteral("job.stg");
         },
         [](const TestFolder& f) {
             TStgManager manager;
             const bool opened = manager.OpenRoot(f.file(QStringLiteral("job.stg")));
             // 5000 bytes against the 8 of the first file, so a replaced or half-written file
             // would differ from the old one.
             const bool saved = opened && writeStream(manager, QStringLiteral("model"), QByteArray(5000, 'm'))
                 && manager.CloseRoot();
             return Outcome{saved, manager.lastError()};
         },
         QStringLiteral("job.stg")},
    };
    return table;
}

} // namespace

TEST(FullDiskSave, ObjectModelWritersReportTheFailureAndKeepTheOldFile)
{
    expectEachKeepsItsFile(writers());
}
