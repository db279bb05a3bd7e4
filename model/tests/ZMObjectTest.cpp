#include "model/objects/ZMObject.h"

#include "core/files/TKXIniFile.h"
#include "model/loads/DeadLoadCollection.h"
#include "model/loads/VeroziZadiModel.h"
#include "model/objects/ZMModel.h"
#include "model/objects/ZMObjectError.h"
#include "model/objects/ZMStream.h"
#include "testsupport/TestFolder.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace {

qint32 int32At(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

double doubleAt(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<double>(bytes.constData() + offset);
}

QString utf16At(const QByteArray& bytes, qsizetype offset, int units)
{
    QString text;
    for (int i = 0; i < units; ++i) {
        const auto u = qFromLittleEndian<quint16>(bytes.constData() + offset + 2 * i);
        if (u == 0)
            break;
        text.append(QChar(u));
    }
    return text;
}

// A model that counts its fix-ups, registered after the suite's classes.
class CountingModel : public ZMModelClass {
public:
    static const ZMClassInfo ClassInfo;
    using ZMModelClass::ZMModelClass;
    const ZMClassInfo& classInfo() const override { return ClassInfo; }
    void FixUp() override { ++fixUps; }
    void RestoreObject(std::unique_ptr<ZMObjectClass> child) override { children.add(std::move(child)); }
    void SaveObjects(ZMStreamWriter& out) override
    {
        for (ZMObjectClass* child : children.items())
            child->SaveIt(out);
        ZMModelClass::SaveObjects(out);
    }
    int fixUps = 0;
    ZMObjectListClass children;
};
const ZMClassInfo CountingModel::ClassInfo{"CountingModel", &ZMModelClass::ClassInfo,
                                           [](ZMObjectClass* p) -> ZMObjectClass* { return new CountingModel(p); }};

const ZMClassInfo* registerCountingModel()
{
    VeroziZadiModel::registerObjectModelClasses();
    static const int id = ZMObjectClass::RegisterClass(CountingModel::ClassInfo);
    (void)id;
    return &CountingModel::ClassInfo;
}

} // namespace

TEST(ZMObjectRegistry, SuiteClassesHaveTheIdsOfTheBinaryFiles)
{
    VeroziZadiModel::registerObjectModelClasses();
    VeroziZadiModel::registerObjectModelClasses();
    const ZMClassInfo* expected[] = {&ZMModelClass::ClassInfo,          &DeadLoadClass::ClassInfo,
                                     &LiveLoadClass::ClassInfo,         &VeroziZadiDataClass::ClassInfo,
                                     &DeadLoadCollectionClass::ClassInfo, &VeroziZadiModelClass::ClassInfo};
    for (int id = 1; id <= 6; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(ZMObjectClass::GetClassReferenceByID(id), expected[id - 1]);
    }
    EXPECT_EQ(ZMObjectClass::GetClassReferenceByName(QStringLiteral("deadloadCLASS")), &DeadLoadClass::ClassInfo);
    EXPECT_EQ(ZMObjectClass::GetClassReferenceByName(QStringLiteral("ZMObjectClass")), nullptr);
    EXPECT_EQ(ZMObjectClass::GetClassReferenceByID(0), nullptr);
    try {
        ZMObjectClass plain;
        plain.GetClassID();
        FAIL() << "an unregistered class has no ID";
    } catch (const ZMObjectError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Class ZMObjectClass not registered"));
    }
}

TEST(ZMObjectRegistry, RegisteringTwiceGivesTwoIdsAndLookUpsSwitchOrder)
{
    TClassRegistryListClass registry;
    EXPECT_EQ(registry.RegisterClass(DeadLoadClass::ClassInfo), 1);
    EXPECT_EQ(registry.RegisterClassAs(LiveLoadClass::ClassInfo, QStringLiteral("Alpha")), 2);
    EXPECT_EQ(registry.RegisterClass(DeadLoadClass::ClassInfo), 3);
    EXPECT_EQ(registry.Find(QStringLiteral("ALPHA")), &LiveLoadClass::ClassInfo);
    EXPECT_EQ(registry.sortOrder(), ClassRegistrySortOrderType::_soName);
    EXPECT_EQ(registry.items(0).classText, QStringLiteral("ALPHA"));
    EXPECT_EQ(registry.Find(3), &DeadLoadClass::ClassInfo);
    EXPECT_EQ(registry.sortOrder(), ClassRegistrySortOrderType::_soID);
    EXPECT_EQ(registry.idOf(DeadLoadClass::ClassInfo), 1);
    EXPECT_EQ(registry.Find(4), nullptr);
}

TEST(ZMObject, NameIsCutAndAnEqualNameChangesNothing)
{
    ZMObjectClass object;
    object.setName(QString(90, QLatin1Char('n')));
    EXPECT_EQ(object.name().size(), 80);
    EXPECT_TRUE(object.modified());
    object.setModifiedFlag(false);
    object.setName(object.name());
    EXPECT_FALSE(object.modified());
    object.setName(QString(90, QLatin1Char('n')));
    EXPECT_FALSE(object.modified());
    object.setName(QString(80, QLatin1Char('n')) + QLatin1Char('N'));
    EXPECT_FALSE(object.modified());
    object.setName(QString(79, QLatin1Char('n')) + QLatin1Char('N'));
    EXPECT_TRUE(object.modified());
}

TEST(ZMObject, ModifiedClimbsToTheRootUnlessALinkStopsIt)
{
    ZMObjectClass root;
    ZMObjectClass child(&root);
    ZMObjectClass grandchild(&child);
    root.setCalculated(true);
    grandchild.SetModified();
    EXPECT_TRUE(child.modified());
    EXPECT_TRUE(root.modified());
    EXPECT_TRUE(root.LastModified());
    EXPECT_FALSE(root.calculated());

    ZMObjectClass root2;
    ZMObjectClass child2(&root2);
    ZMObjectClass grandchild2(&child2);
    child2.setModifyParent(false);
    grandchild2.SetModified();
    EXPECT_TRUE(child2.modified());
    EXPECT_FALSE(root2.modified());
    EXPECT_EQ(grandchild2.GetParent(ZMObjectClass::ClassInfo), &child2);
}

TEST(ZMObject, ReferencesAreListedOnceAndNotOwned)
{
    ZMObjectClass a;
    ZMObjectClass b;
    a.AddReference(&b);
    a.AddReference(&b);
    EXPECT_EQ(a.numberOfReferences(), 1);
    EXPECT_TRUE(a.hasReference());
    EXPECT_EQ(a.reference(1), &b);
    EXPECT_THROW(a.reference(2), ZMObjectError);
    a.RemoveReference(&b);
    EXPECT_FALSE(a.hasReference());
    // the empty extents a union starts from
    EXPECT_EQ(a.GetBoundingRect(), (TDoubleRect{.top = -100000, .left = 100000, .bottom = 100000, .right = -100000}));
    EXPECT_EQ(a.GetBoundingVolume(), (TDoubleVolume{.top = -100000, .left = 100000, .front = -100000,
                                                    .bottom = 100000, .right = -100000, .back = 100000}));
}

TEST(ZMObjectBinary, ChildlessObjectIsIdEndMarkAndTheSaveRecord)
{
    VeroziZadiModel::registerObjectModelClasses();
    ZMModelClass model;
    model.setName(QStringLiteral("Top"));
    model.setSaveNumber(-7);
    model.setLocked(true);
    model.SetColor(0x00FF8040);
    const QByteArray bytes = model.toBinary();
    ASSERT_EQ(bytes.size(), 4 + 4 + 180);
    EXPECT_EQ(int32At(bytes, 0), 1);       // ZMModelClass
    EXPECT_EQ(int32At(bytes, 4), 0);       // end of children
    EXPECT_EQ(int32At(bytes, 8), 180);     // recordSize
    EXPECT_EQ(utf16At(bytes, 12, 81), QStringLiteral("Top"));
    EXPECT_EQ(int32At(bytes, 8 + 168), -7);
    EXPECT_EQ(bytes.at(8 + 172), 0);       // Failed
    EXPECT_EQ(bytes.at(8 + 173), 1);       // Locked
    EXPECT_EQ(bytes.at(8 + 174), 1);       // Modified
    EXPECT_EQ(bytes.at(8 + 175), 1);       // LastModified
    EXPECT_EQ(static_cast<quint32>(int32At(bytes, 8 + 176)), 0x00FF8040u);
}

TEST(ZMObjectBinary, RecordsOfTheNamedLoadsSitAtTheirOffsets)
{
    VeroziZadiModel::registerObjectModelClasses();
    VeroziZadiModelClass model;
    model.setDataBaseSystemPath(QStringLiteral("C:\\Data\\"));
    model.setDefaultLoadIndex(3);
    VeroziZadiDataClass* data = model.CreateAndAddLoadData();
    data->setMark(QStringLiteral("R1"));
    data->setLocation(ll_Floor);
    data->setArea(12.5);
    data->setDateMarkCreated(45000.25);
    data->setDefaultDataBlockName(QStringLiteral("Block"));
    DeadLoadClass* dl = data->CreateAndAddDeadLoad();
    dl->setDescription(QStringLiteral("Tiles"));
    dl->setMagnitude(0.55);
    dl->setModifyByPitch(true);
    LiveLoadClass* ll = data->CreateAndAddLiveLoad();
    ll->setMagnitude(QStringLiteral("0 1.5"));
    ll->setApplyLocation(true);

    const QByteArray bytes = model.toBinary();
    const qsizetype dead = 4 + 4;                      // model ID, named-load ID
    const qsizetype deadRecord = dead + 4 + 4 + 180;   // after ID, end mark, base record
    const qsizetype live = deadRecord + 528;
    const qsizetype liveRecord = live + 4 + 4 + 180;
    const qsizetype dataEnd = liveRecord + 1032;       // named-load end mark
    const qsizetype dataRecord = dataEnd + 4 + 180;
    const qsizetype modelEnd = dataRecord + 3152;
    const qsizetype modelRecord = modelEnd + 4 + 180;
    ASSERT_EQ(bytes.size(), modelRecord + 524);
    EXPECT_EQ(int32At(bytes, 4), 4);
    EXPECT_EQ(int32At(bytes, dead), 2);
    EXPECT_EQ(int32At(bytes, deadRecord), 528);
    EXPECT_EQ(utf16At(bytes, deadRecord + 4, 256), QStringLiteral("Tiles"));
    EXPECT_EQ(doubleAt(bytes, deadRecord + 516), 0.55);
    EXPECT_EQ(bytes.at(deadRecord + 524), 1);
    EXPECT_EQ(int32At(bytes, live), 3);
    EXPECT_EQ(int32At(bytes, liveRecord), 1032);
    EXPECT_EQ(utf16At(bytes, liveRecord + 4, 256), QStringLiteral("0 1.5"));
    EXPECT_EQ(utf16At(bytes, liveRecord + 516, 256), QStringLiteral("0"));
    EXPECT_EQ(bytes.at(liveRecord + 1028), 1);
    EXPECT_EQ(int32At(bytes, dataEnd), 0);
    EXPECT_EQ(int32At(bytes, dataRecord), 3152);
    EXPECT_EQ(utf16At(bytes, dataRecord + 4, 16), QStringLiteral("R1"));
    EXPECT_EQ(bytes.at(dataRecord + 36), 2);
    EXPECT_EQ(doubleAt(bytes, dataRecord + 552), 12.5);
    EXPECT_EQ(doubleAt(bytes, dataRecord + 2624), 45000.25);
    EXPECT_EQ(utf16At(bytes, dataRecord + 2640, 256), QStringLiteral("Block"));
    EXPECT_EQ(int32At(bytes, modelRecord), 524);
    EXPECT_EQ(utf16At(bytes, modelRecord + 4, 256), QStringLiteral("C:\\Data\\"));
    EXPECT_EQ(int32At(bytes, modelRecord + 516), 3);
}

TEST(ZMObjectBinary, ModelWithTwoChildrenRoundTripsThroughAFileWithOneFixUp)
{
    registerCountingModel();
    TestFolder folder;
    CountingModel model;
    model.setName(QStringLiteral("Counting"));
    for (const char* name : {"first", "second"}) {
        auto* child = new DeadLoadClass(&model);
        child->setDescription(QString::fromLatin1(name));
        model.children.add(child);
    }
    ASSERT_TRUE(model.SaveToFileStream(folder.file(QStringLiteral("model.bin")), nullptr));

    QString error;
    std::unique_ptr<ZMModelClass> read =
        ZMModelClass::LoadFromFileStream(folder.file(QStringLiteral("model.bin")), nullptr, &error);
    ASSERT_TRUE(read) << error.toStdString();
    auto* counting = dynamic_cast<CountingModel*>(read.get());
    ASSERT_TRUE(counting);
    EXPECT_EQ(counting->fixUps, 1);
    EXPECT_EQ(counting->name(), QStringLiteral("Counting"));
    ASSERT_EQ(counting->children.count(), 2);
    EXPECT_EQ(static_cast<DeadLoadClass*>(counting->children.Items(1))->description(), QStringLiteral("first"));
    EXPECT_EQ(static_cast<DeadLoadClass*>(counting->children.Items(2))->description(), QStringLiteral("second"));
    EXPECT_EQ(counting->children.Items(2)->parent(), counting);
}

TEST(ZMObjectBinary, DamagedTreesGiveAnErrorAndNoModel)
{
    VeroziZadiModel::registerObjectModelClasses();
    TestFolder folder;
    VeroziZadiModelClass model;
    VeroziZadiDataClass* data = model.CreateAndAddLoadData();
    data->CreateAndAddDeadLoad()->setMagnitude(1);
    data->CreateAndAddLiveLoad();
    const QByteArray whole = model.toBinary();

    // every cut-off length
    for (qsizetype length = 0; length < whole.size(); length += 7) {
        SCOPED_TRACE(length);
        folder.write(QStringLiteral("cut.bin"), whole.left(length));
        QString error;
        EXPECT_FALSE(ZMModelClass::LoadFromFileStream(folder.file(QStringLiteral("cut.bin")), nullptr, &error));
        EXPECT_FALSE(error.isEmpty());
    }

    struct Case {
        const char* what;
        qsizetype offset;
        qint32 value;
        const char* message;
    };
    const Case cases[] = {
        {"base record size", 4 + 4 + 4 + 4, 181, "ZMObjectClass"},
        {"unregistered class", 4, 999, "Class ID 999 not registered"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray damaged = whole;
        qToLittleEndian<qint32>(c.value, damaged.data() + c.offset);
        folder.write(QStringLiteral("bad.bin"), damaged);
        QString error;
        EXPECT_FALSE(ZMModelClass::LoadFromFileStream(folder.file(QStringLiteral("bad.bin")), nullptr, &error));
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.message))) << error.toStdString();
    }

    // a tree whose root is no model
    DeadLoadClass loose;
    QByteArray bytes;
    ZMStreamWriter out(bytes);
    loose.SaveIt(out);
    folder.write(QStringLiteral("loose.bin"), bytes);
    QString error;
    EXPECT_FALSE(ZMModelClass::LoadFromFileStream(folder.file(QStringLiteral("loose.bin")), nullptr, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("not a model")));
}

TEST(ZMObjectIni, BaseAndLoadKeysRoundTripThroughTheSettingsFile)
{
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("objects.ini"));
    {
        TKXIniFile ini(file);
        ZMObjectClass object;
        object.setNumber(3);
        object.setName(QStringLiteral("Base object"));
        object.setSaveNumber(42);
        object.setFailed(true);
        object.Save(ini, QStringLiteral("X"));
        DeadLoadClass dl;
        dl.setNumber(2);
        dl.setDescription(QStringLiteral("Sheet roofing"));
        dl.setMagnitude(0.12346);
        dl.setModifyByPitch(true);
        dl.setName(QStringLiteral("dead"));
        dl.Save(ini, QStringLiteral("LDR1"));
        LiveLoadClass ll;
        ll.setNumber(1);
        ll.setMagnitude(QStringLiteral("0.25 1.1"));
        ll.setLocation(QStringLiteral("2400"));
        ll.Save(ini, QStringLiteral("LDR1"));
    }
    TKXIniFile ini(file);
    EXPECT_EQ(ini.ReadString(QStringLiteral("X3ZMObjectClass"), QStringLiteral("SaveNumber"), QString()), QStringLiteral("42"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("LDR12DeadLoadClass"), QStringLiteral("Magnitude"), QString()),
              QStringLiteral("0.1235"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("LDR122ZMObjectClass"), QStringLiteral("Name"), QString()),
              QStringLiteral("dead"));
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("LDR11LiveLoadClass")));

    ZMObjectClass object;
    object.setNumber(3);
    object.Load(ini, QStringLiteral("X"));
    EXPECT_EQ(object.name(), QStringLiteral("Base object"));
    EXPECT_EQ(object.saveNumber(), 42);
    EXPECT_TRUE(object.failed());
    DeadLoadClass dl;
    dl.setNumber(2);
    dl.Load(ini, QStringLiteral("LDR1"));
    EXPECT_EQ(dl.description(), QStringLiteral("Sheet roofing"));
    EXPECT_DOUBLE_EQ(dl.magnitude(), 0.1235);
    EXPECT_TRUE(dl.modifyByPitch());
    EXPECT_EQ(dl.name(), QStringLiteral("dead"));
    LiveLoadClass ll;
    ll.setNumber(1);
    ll.Load(ini, QStringLiteral("LDR1"));
    EXPECT_EQ(ll.magnitude(), QStringLiteral("0.25 1.1"));
    EXPECT_EQ(ll.location(), QStringLiteral("2400"));
}

TEST(ZMObjectBinary, DeeplyNestedDamageEndsWithAnError)
{
    VeroziZadiModel::registerObjectModelClasses();
    TestFolder folder;
    QByteArray nested;
    for (int i = 0; i < 200000; ++i)
        nested.append("\x01\x00\x00\x00", 4); // ZMModelClass inside ZMModelClass ...
    folder.write(QStringLiteral("deep.bin"), nested);
    QString error;
    EXPECT_FALSE(ZMModelClass::LoadFromFileStream(folder.file(QStringLiteral("deep.bin")), nullptr, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("nests deeper"))) << error.toStdString();
}
