/*
 * Keeps a list of named loads as one model, which can be searched, sorted, numbered, and written
 * to or read from a binary stream or XML. LoadVeroziZadiModelFromFile is the way in for reading:
 * it registers the classes, looks for a model file and falls back to the text settings files when
 * there is none. The model file path fills the list through RestoreObject, the text path through
 * CreateAndAddLoadData and each load's own reader. List positions and load numbers both start at
 * 1, and RenumberComponents brings them back in line after the list has changed. Failures while
 * reading surface as a null model plus an error text, whereas an absent file just gives an empty
 * list.
 */
#include "model/loads/VeroziZadiModel.h"

#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/text/KelvraCompString.h"
#include "model/loads/DeadLoadCollection.h"
#include "model/objects/ReadZMObject.h"
#include "model/objects/ZMObjectError.h"
#include "model/objects/ZMProgress.h"
#include "model/objects/ZMStream.h"
#include "model/objects/ZMXmlText.h"
#include "model/objects/ZMXmlWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>

#include <algorithm>

namespace {

// Indexed by LoadLocationTypeSet, so the order must stay that of the enum: 0 roof, 1 wall, 2
// floor.
const char* const DefaultListSections[] = {"roof", "wall", "floor"};

// Replaces the extension, or appends one when the name has none.
QString changeFileExt(const QString& fileName, const QString& extension)
{
    // A dot counts only after the last separator of either kind: "a.b/job" has its dot at 1 and
    // its slash at 3, so nothing is cut and ".LDS" gives "a.b/job.LDS". With neither character
    // both indexes are -1 and the name is kept whole.
    const qsizetype slash = std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return (dot > slash ? fileName.left(dot) : fileName) + extension;
}

// Gives the folder with a trailing slash, as the load readers join folder and name by plain
// concatenation. A bare file name yields "./".
QString folderOf(const QString& fileName)
{
    const QString dir = QFileInfo(fileName).path();
    return dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

const ZMClassInfo VeroziZadiModelClass::ClassInfo{
    "VeroziZadiModelClass", &ZMModelClass::ClassInfo,
    [](ZMObjectClass* parent) -> ZMObjectClass* { return new VeroziZadiModelClass(parent); }};

// The caller owns the result; the parent is only handed to the constructor.
std::unique_ptr<VeroziZadiModelClass> VeroziZadiModelClass::CreateVeroziZadiModel(ZMObjectClass* parent,
                                                                                  const QString& DBaseSystemPath)
{
    auto model = std::make_unique<VeroziZadiModelClass>(parent);
    model->setDataBaseSystemPath(DBaseSystemPath);
    return model;
}

// The number is the count after adding, so the first load gets 1.
VeroziZadiDataClass* VeroziZadiModelClass::CreateAndAddLoadData()
{
    auto* data = new VeroziZadiDataClass(this);
    p_VeroziZadiDataList.add(data);
    data->setNumber(p_VeroziZadiDataList.count());
    return data;
}

// Renumbering closes the gap: after removing load 2 of 3, the former third load becomes number 2.
void VeroziZadiModelClass::RemoveLoadData(VeroziZadiDataClass* Value)
{
    p_VeroziZadiDataList.remove(Value);
    RenumberComponents();
}

void VeroziZadiModelClass::MoveLoadData(int curInd, int newInd)
{
    p_VeroziZadiDataList.move(curInd, newInd);
}

// The comparison is exact, including letter case. With duplicate marks the first in list order
// wins; null means no match.
VeroziZadiDataClass* VeroziZadiModelClass::GetLoadDataByMark(const QString& mark) const
{
    for (int i = 1; i <= p_VeroziZadiDataList.count(); ++i)
        if (p_VeroziZadiDataList.GetItem(i)->mark() == mark)
            return p_VeroziZadiDataList.GetItem(i);
    return nullptr;
}

VeroziZadiDataClass* VeroziZadiModelClass::GetLoadDataByName(const QString& name) const
{
    for (int i = 1; i <= p_VeroziZadiDataList.count(); ++i)
        if (p_VeroziZadiDataList.GetItem(i)->name() == name)
            return p_VeroziZadiDataList.GetItem(i);
    return nullptr;
}

// The load being edited is passed as cld and skipped by address, so keeping its own mark is not
// reported as a duplicate. A null cld checks the whole list.
bool VeroziZadiModelClass::LoadMarkAlreadyExists(const QString& mark, const VeroziZadiDataClass* cld) const
{
    for (int i = 1; i <= p_VeroziZadiDataList.count(); ++i) {
        const VeroziZadiDataClass* other = p_VeroziZadiDataList.GetItem(i);
        if (other != cld && other->mark() == mark)
            return true;
    }
    return false;
}

bool VeroziZadiModelClass::LoadNameAlreadyExists(const QString& name, const VeroziZadiDataClass* cld) const
{
    for (int i = 1; i <= p_VeroziZadiDataList.count(); ++i) {
        const VeroziZadiDataClass* other = p_VeroziZadiDataList.GetItem(i);
        if (other != cld && other->name() == name)
            return true;
    }
    return false;
}

// Reorders the list in place without touching the load numbers. The sorts are stable, so loads
// with equal keys keep their relative order; an unknown index leaves the list as it is.
void VeroziZadiModelClass::SortLoadList(int index)
{
    auto& items = p_VeroziZadiDataList.mutableItems();
    // The cast is unchecked and relies on the list holding nothing but VeroziZadiDataClass
    // objects.
    auto data = [](const ZMObjectClass* o) { return static_cast<const VeroziZadiDataClass*>(o); };
    switch (index) {
    case 0:
        std::stable_sort(items.begin(), items.end(), [&](auto* a, auto* b) {
            return data(a)->dateMarkCreated() < data(b)->dateMarkCreated();
        });
        break;
    case 1:
        // CompareTwoMarks(x, y) is true when y sorts before x
        std::stable_sort(items.begin(), items.end(), [&](auto* a, auto* b) {
            return KelvraCompString::CompareTwoMarks(data(b)->mark(), data(a)->mark());
        });
        break;
    // The comparison is reversed here: the most recently edited load comes first, while case 0
    // puts the oldest first.
    case 2:
        std::stable_sort(items.begin(), items.end(), [&](auto* a, auto* b) {
            return data(a)->dateMarkLastEdited() > data(b)->dateMarkLastEdited();
        });
        break;
    default:
        break;
    }
}

// A default model keeps the given name; a job model has its extension replaced, so "job.LDS" is
// written as "job.3LDS", the name the loader tries first.
bool VeroziZadiModelClass::SaveToFile(const QString& fileName, ZMProgressClass* progress, QString* error)
{
    const QString target = saveData.IsDefaultModel ? fileName : changeFileExt(fileName, QStringLiteral(".3LDS"));
    // the file the loader would find, also when it is spelt in another letter case
    return ZMModelClass::SaveToFile(SuitePaths::resolve(QString(), target), progress, error);
}

bool VeroziZadiModelClass::SaveToDefaultFile(const QString& fileName, ZMProgressClass* progress, QString* error)
{
    // Must be set before the call, since SaveToFile reads it to decide on the extension. It stays
    // set for later saves as well.
    saveData.IsDefaultModel = true;
    return SaveToFile(fileName, progress, error);
}

// Reads the text form of a job. The list is cleared before the file is looked for, so a missing
// file leaves the model empty.
void VeroziZadiModelClass::LoadFromFile(const QString& FName)
{
    p_VeroziZadiDataList.clear();
    const QString lds = SuitePaths::resolve(QString(), SuitePaths::fromStored(changeFileExt(FName, QStringLiteral(".LDS"))));
    if (!QFileInfo::exists(lds))
        return;
    const QString folder = folderOf(lds);
    const QString fileName = QFileInfo(lds).fileName();
    // The last four characters are the extension put on above; Load appends ".LDS" to the job name
    // itself.
    const QString jobName = fileName.left(fileName.size() - 4);
    QStringList marks;
    {
        // The scope ends the use of this settings object before each load opens the file for
        // itself.
        TKXIniFile ini(lds);
        ini.ReadSection(QStringLiteral("Marks"), marks);
    }
    for (const QString& mark : marks)
        CreateAndAddLoadData()->Load(folder, jobName, mark);
}

void VeroziZadiModelClass::LoadADefaultFromFile(const QString& FName)
{
    p_VeroziZadiDataList.clear();
    const QString file = SuitePaths::resolve(QString(), SuitePaths::fromStored(FName));
    if (!QFileInfo::exists(file))
        return;
    // LoadADefault takes the folder and adds the file name DEFAULTLOADLIST.DTA itself.
    const QString folder = folderOf(file);
    for (int loc = ll_Roof; loc <= ll_Floor; ++loc) {
        QStringList blocks;
        {
            TKXIniFile ini(file);
            ini.ReadSection(QString::fromLatin1(DefaultListSections[loc]), blocks);
        }
        for (const QString& block : blocks) {
            VeroziZadiDataClass* data = CreateAndAddLoadData();
            data->LoadADefault(folder, block, true);
            // Name and location are set after loading so that the block name and the section it
            // was listed under have the last word.
            data->setName(block);
            data->setLocation(static_cast<LoadLocationTypeSet>(loc));
        }
    }
}

void VeroziZadiModelClass::SaveObjects(ZMStreamWriter& out)
{
    for (int i = 1; i <= p_VeroziZadiDataList.count(); ++i)
        p_VeroziZadiDataList.GetItem(i)->SaveIt(out);
    ZMModelClass::SaveObjects(out);
}

// The size goes first, then the fields in a fixed order. RestoreIt reads the same sequence, so a
// change to one needs the same change in the other.
void VeroziZadiModelClass::SaveIt(ZMStreamWriter& out)
{
    ZMModelClass::SaveIt(out);
    out.writeInt32(VeroziZadiModelSaveDataType::Size);
    out.writeFixedText(saveData.DataBaseSystemPath, 256);
    out.writeInt32(saveData.DefaultLoadIndex);
    out.writeBool(saveData.IsDefaultModel);
    out.writePadding(3);
}

void VeroziZadiModelClass::RestoreIt(ZMStreamReader& in)
{
    ZMModelClass::RestoreIt(in);
    // The size is checked before any field of this record is read; a mismatch throws, though the
    // base class part has been restored by then.
    if (in.readInt32() != VeroziZadiModelSaveDataType::Size)
        throw EDBBlobSize(QString::fromLatin1(ClassInfo.className));
    saveData.DataBaseSystemPath = in.readFixedText(256);
    saveData.DefaultLoadIndex = in.readInt32();
    saveData.IsDefaultModel = in.readBool();
    in.skip(3);
}

// The system path is not written; the loader sets it from its own argument.
void VeroziZadiModelClass::SaveXMLAttributes(ZMXmlAttributes& attributes)
{
    ZMModelClass::SaveXMLAttributes(attributes);
    attributes.add(QStringLiteral("DefaultLoadIndex"), QString::number(saveData.DefaultLoadIndex));
}

void VeroziZadiModelClass::SaveXMLObjects(ZMXmlWriter& writer, ZMProgressClass* progress)
{
    const int n = p_VeroziZadiDataList.count();
    if (progress) {
        progress->setMin(0);
        progress->setMax(n);
        progress->setPosition(0);
        progress->Update();
    }
    for (int i = 1; i <= n; ++i) {
        p_VeroziZadiDataList.GetItem(i)->SaveToXML(writer);
        if (progress) {
            const int before = progress->Ratio();
            progress->setPosition(i);
            // Ratio is a whole number, so in a long list many steps leave it unchanged and need no
            // refresh.
            if (progress->Ratio() != before)
                progress->Update();
        }
    }
    ZMModelClass::SaveXMLObjects(writer, progress);
}

void VeroziZadiModelClass::RestoreAttribute(const QString& name, const QString& value)
{
    if (name == QLatin1String("DefaultLoadIndex"))
        saveData.DefaultLoadIndex = ZMXmlText::textToInt(value);
    else
        ZMModelClass::RestoreAttribute(name, value);
}

// The child must not be null. Ownership passes to the list for a named load, otherwise to the base
// class. No number is given here; the loader renumbers once reading is done.
void VeroziZadiModelClass::RestoreObject(std::unique_ptr<ZMObjectClass> child)
{
    if (child->isA(VeroziZadiDataClass::ClassInfo)) {
        child->setParent(this);
        p_VeroziZadiDataList.add(std::move(child));
    } else {
        ZMModelClass::RestoreObject(std::move(child));
    }
}

void VeroziZadiModelClass::RenumberComponents()
{
    ZMModelClass::RenumberComponents();
    for (int i = 1; i <= p_VeroziZadiDataList.count(); ++i) {
        p_VeroziZadiDataList.GetItem(i)->setNumber(i);
        p_VeroziZadiDataList.GetItem(i)->RenumberComponents();
    }
}

namespace VeroziZadiModel {

std::unique_ptr<VeroziZadiModelClass> LoadVeroziZadiModelFromFile(const QString& FileName,
                                                                  const QString& DBaseSystemPath, bool IsDefault,
                                                                  QString* error, QStringList* skipped)
{
    // Has to come before reading, because the registered class infos are what lets stored class
    // names be turned into objects.
    registerObjectModelClasses();
    std::unique_ptr<VeroziZadiModelClass> model = VeroziZadiModelClass::CreateVeroziZadiModel(nullptr, DBaseSystemPath);
    model->setIsDefaultModel(IsDefault);

    const QString folder = SuitePaths::fromStored(DBaseSystemPath);
    QString chosen;
    if (IsDefault) {
        chosen = SuitePaths::resolve(folder, QStringLiteral("DEFAULTLOADLIST.3DTA"));
        if (!QFileInfo::exists(chosen))
            chosen = SuitePaths::resolve(folder, QStringLiteral("DEFAULTLOADLIST.3DT"));
    } else {
        const QString job = SuitePaths::fromStored(FileName);
        chosen = SuitePaths::resolve(QString(), changeFileExt(job, QStringLiteral(".3LDS")));
        if (!QFileInfo::exists(chosen))
            chosen = SuitePaths::resolve(QString(), changeFileExt(job, QStringLiteral(".3LD")));
    }

    try {
        if (QFileInfo::exists(chosen)) {
            QString why;
            std::unique_ptr<ReadZMObjectClass> reader = ReadZMObject::ReadZMObjectFromStructuredStorage(
                chosen, &ReadZMObject::createReadZMModelObject, nullptr, nullptr, nullptr, QString(), &why);
            if (!reader) {
                setError(error, why);
                return nullptr;
            }
            if (const auto* modelReader = dynamic_cast<const ReadZMModelObjectClass*>(reader.get()); modelReader && skipped)
                *skipped = modelReader->skippedElements();
            std::unique_ptr<ZMObjectClass> top = reader->takeTopObject();
            // The type check makes the static_cast below valid; a file with another kind of top
            // object is refused.
            if (!top || !top->isA(VeroziZadiModelClass::ClassInfo)) {
                setError(error, QObject::tr("The file %1 holds no load model.").arg(chosen));
                return nullptr;
            }
            // Replaces the empty model made above, so the system path has to be set again on the
            // new one.
            model.reset(static_cast<VeroziZadiModelClass*>(top.release()));
            model->setDataBaseSystemPath(DBaseSystemPath);
            model->RenumberComponents();
            model->FixUp();
            return model;
        }
        if (IsDefault)
            model->LoadADefaultFromFile(SuitePaths::resolve(folder, QStringLiteral("DEFAULTLOADLIST.DTA")));
        else
            model->LoadFromFile(FileName);
        model->RenumberComponents();
        return model;
    } catch (const EModelReaderException& e) {
        // Both values go into one arg call, so a percent sign followed by a digit in the path is
        // not taken for a placeholder.
        setError(error, QObject::tr("The load model %1 could not be read: %2").arg(chosen, e.message()));
    } catch (const ZMObjectError& e) {
        setError(error, QObject::tr("The load model of %1 could not be read: %2")
                            .arg(IsDefault ? folder : FileName, e.message()));
    } catch (const EConvertError& e) {
        setError(error, QObject::tr("The load model of %1 could not be read: %2")
                            .arg(IsDefault ? folder : FileName, e.message()));
    }
    return nullptr;
}

void registerObjectModelClasses()
{
    // The static initialiser runs once, so repeated calls do not register the classes again.
    static const bool registered = [] {
        ZMObjectClass::RegisterClass(ZMModelClass::ClassInfo);
        ZMObjectClass::RegisterClass(DeadLoadClass::ClassInfo);
        ZMObjectClass::RegisterClass(LiveLoadClass::ClassInfo);
        ZMObjectClass::RegisterClass(VeroziZadiDataClass::ClassInfo);
        ZMObjectClass::RegisterClass(DeadLoadCollectionClass::ClassInfo);
        ZMObjectClass::RegisterClass(VeroziZadiModelClass::ClassInfo);
        return true;
    }();
    (void)registered;
}

} // namespace VeroziZadiModel
