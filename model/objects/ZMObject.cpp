#include "model/objects/ZMObject.h"

#include "core/files/TKXIniFile.h"
#include "model/objects/ZMObjectError.h"
#include "model/objects/ZMStream.h"
#include "model/objects/ZMXmlText.h"
#include "model/objects/ZMXmlWriter.h"

#include <QObject>

#include <algorithm>

namespace ZMObject {

void writeZMObjectSaveData(ZMStreamWriter& out, const ZMObjectSaveDataType& record)
{
    out.writeInt32(record.recordSize);
    out.writeFixedText(record.Name, ZMObjectSaveDataType::NameLength + 1);
    out.writePadding(2);
    out.writeInt32(record.SaveNumber);
    out.writeBool(record.Failed);
    out.writeBool(record.Locked);
    out.writeBool(record.Modified);
    out.writeBool(record.LastModified);
    out.writeUInt32(record.Color);
}

ZMObjectSaveDataType readZMObjectSaveData(ZMStreamReader& in)
{
    ZMObjectSaveDataType record;
    record.recordSize = in.readInt32();
    if (record.recordSize != ZMObjectSaveDataType::Size)
        throw EDBBlobSize(QStringLiteral("ZMObjectClass"));
    record.Name = in.readFixedText(ZMObjectSaveDataType::NameLength + 1);
    in.skip(2);
    record.SaveNumber = in.readInt32();
    record.Failed = in.readBool();
    record.Locked = in.readBool();
    record.Modified = in.readBool();
    record.LastModified = in.readBool();
    record.Color = in.readUInt32();
    return record;
}

} // namespace ZMObject

bool ZMClassInfo::inheritsFrom(const ZMClassInfo& other) const
{
    for (const ZMClassInfo* info = this; info; info = info->base)
        if (info == &other)
            return true;
    return false;
}

ZMObjectListClass::~ZMObjectListClass()
{
    clear();
}

ZMObjectClass* ZMObjectListClass::Items(int i) const
{
    if (i < 1 || i > count())
        throw ZMObjectError(QObject::tr("List index out of bounds (%1)").arg(i));
    return m_items[static_cast<size_t>(i - 1)];
}

int ZMObjectListClass::indexOf(const ZMObjectClass* item) const
{
    const auto it = std::find(m_items.begin(), m_items.end(), item);
    return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
}

void ZMObjectListClass::add(ZMObjectClass* item)
{
    m_items.push_back(item);
}

bool ZMObjectListClass::remove(ZMObjectClass* item)
{
    ZMObjectClass* taken = extract(item);
    if (!taken)
        return false;
    if (m_ownsObjects)
        delete taken;
    return true;
}

ZMObjectClass* ZMObjectListClass::extract(ZMObjectClass* item)
{
    const int i = indexOf(item);
    if (i < 0)
        return nullptr;
    m_items.erase(m_items.begin() + i);
    return item;
}

void ZMObjectListClass::move(int from, int to)
{
    if (from < 0 || from >= count() || to < 0 || to >= count())
        throw ZMObjectError(QObject::tr("List index out of bounds (%1)").arg(from < 0 || from >= count() ? from : to));
    ZMObjectClass* item = m_items[static_cast<size_t>(from)];
    m_items.erase(m_items.begin() + from);
    m_items.insert(m_items.begin() + to, item);
}

void ZMObjectListClass::clear()
{
    std::vector<ZMObjectClass*> items;
    items.swap(m_items);
    if (m_ownsObjects)
        for (ZMObjectClass* item : items)
            delete item;
}

const ZMClassInfo ZMObjectClass::ClassInfo{"ZMObjectClass", nullptr,
                                           [](ZMObjectClass* parent) -> ZMObjectClass* { return new ZMObjectClass(parent); }};

ZMObjectClass::ZMObjectClass(ZMObjectClass* parent) : p_Parent(parent) { }

ZMObjectClass::~ZMObjectClass() = default;

void ZMObjectClass::setName(const QString& value)
{
    // compared as stored, so that a long name set again is no change
    const QString cut = value.left(ZMObjectSaveDataType::NameLength);
    if (cut == saveData.Name)
        return;
    saveData.Name = cut;
    SetModified();
}

// The extents a union starts from: every real extent widens them.
TDoubleRect ZMObjectClass::GetBoundingRect() const
{
    return TDoubleRect{.top = -100000, .left = 100000, .bottom = 100000, .right = -100000};
}

TDoubleVolume ZMObjectClass::GetBoundingVolume() const
{
    return TDoubleVolume{.top = -100000, .left = 100000, .front = -100000, .bottom = 100000, .right = -100000,
                         .back = 100000};
}

void ZMObjectClass::SetSecondDisplay(bool value)
{
    p_SecondDisplay = value;
}

void ZMObjectClass::SetSelected(bool value)
{
    p_Selected = value;
}

void ZMObjectClass::SetColor(quint32 value)
{
    saveData.Color = value;
}

quint32 ZMObjectClass::GetBrightColor(quint32 Colour)
{
    quint32 result = Colour & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8)
        result |= std::min<quint32>(((Colour >> shift) & 0xFFu) + 48u, 255u) << shift;
    return result;
}

bool ZMObjectClass::GetHasReference() const
{
    return p_ReferenceList.count() > 0;
}

bool ZMObjectClass::GetCalculated() const
{
    return p_Calculated;
}

void ZMObjectClass::StoreSaveData() { }

void ZMObjectClass::SaveObjects(ZMStreamWriter& out)
{
    out.writeInt32(0);
}

void ZMObjectClass::SaveIt(ZMStreamWriter& out)
{
    out.writeInt32(GetClassID());
    SaveObjects(out);
    StoreSaveData();
    saveData.recordSize = ZMObjectSaveDataType::Size;
    ZMObject::writeZMObjectSaveData(out, saveData);
}

namespace {

// Trees of the suite nest a few levels; a damaged file that nests deeper
// would otherwise run the restore out of stack.
constexpr int MaxRestoreDepth = 1000;
thread_local int restoreDepth = 0;

struct RestoreDepthGuard {
    RestoreDepthGuard()
    {
        if (++restoreDepth > MaxRestoreDepth) {
            --restoreDepth;
            throw ZMObjectError(QObject::tr("The object data nests deeper than %1 levels.").arg(MaxRestoreDepth));
        }
    }
    ~RestoreDepthGuard() { --restoreDepth; }
    RestoreDepthGuard(const RestoreDepthGuard&) = delete;
    RestoreDepthGuard& operator=(const RestoreDepthGuard&) = delete;
};

} // namespace

std::unique_ptr<ZMObjectClass> ZMObjectClass::restoreChild(int classID, ZMStreamReader& in, ZMObjectClass* parent)
{
    RestoreDepthGuard depth;
    const ZMClassInfo* info = GetClassReferenceByID(classID);
    if (!info)
        throw ZMObjectError(QObject::tr("Class ID %1 not registered").arg(classID));
    std::unique_ptr<ZMObjectClass> object(info->create(parent));
    object->RestoreIt(in);
    return object;
}

void ZMObjectClass::RestoreIt(ZMStreamReader& in)
{
    for (qint32 id = in.readInt32(); id != 0; id = in.readInt32())
        RestoreObject(restoreChild(id, in, this));
    saveData = ZMObject::readZMObjectSaveData(in);
}

std::unique_ptr<ZMObjectClass> ZMObjectClass::RestoreFromStream(ZMStreamReader& in, ZMObjectClass* newParent,
                                                                bool performFixUp)
{
    in.seek(0);
    std::unique_ptr<ZMObjectClass> root = restoreChild(in.readInt32(), in, newParent);
    if (performFixUp)
        root->FixUp();
    return root;
}

void ZMObjectClass::SaveXMLAttributes(ZMXmlAttributes& attributes)
{
    StoreSaveData();
    if (!saveData.Name.isEmpty())
        attributes.add(QStringLiteral("Name"), ZMXmlText::encode(saveData.Name));
}

void ZMObjectClass::SaveXMLObjects(ZMXmlWriter&, ZMProgressClass*)
{
    saveData.Modified = false;
}

void ZMObjectClass::RestoreAttribute(const QString& name, const QString& value)
{
    if (name == QLatin1String("Name"))
        saveData.Name = ZMXmlText::decode(value).left(ZMObjectSaveDataType::NameLength);
    else if (name == QLatin1String("SaveNumber"))
        saveData.SaveNumber = ZMXmlText::textToInt(value);
    else if (name == QLatin1String("Failed"))
        saveData.Failed = ZMXmlText::textToBool(value);
}

void ZMObjectClass::RestoreRecord(const QString&, bool, const QString&, const QString&) { }

void ZMObjectClass::RestoreXMLDone() { }

void ZMObjectClass::RestoreObject(std::unique_ptr<ZMObjectClass>) { }

void ZMObjectClass::RenumberComponents() { }

void ZMObjectClass::FixUp() { }

QString ZMObjectClass::iniSection(const QString& subStr) const
{
    return subStr + QString::number(p_Number) + QStringLiteral("ZMObjectClass");
}

void ZMObjectClass::ExportTo(TKXIniFile& S, const QString& subStr)
{
    const QString section = iniSection(subStr);
    S.WriteString(section, QStringLiteral("Name"), saveData.Name);
    S.WriteInteger(section, QStringLiteral("SaveNumber"), saveData.SaveNumber);
    S.WriteBool(section, QStringLiteral("Failed"), saveData.Failed);
}

void ZMObjectClass::Save(TKXIniFile& S, const QString& subStr)
{
    ZMObjectClass::ExportTo(S, subStr);
}

void ZMObjectClass::Load(TKXIniFile& S, const QString& subStr)
{
    const QString section = iniSection(subStr);
    saveData.Name = S.ReadString(section, QStringLiteral("Name"), QString()).left(ZMObjectSaveDataType::NameLength);
    saveData.SaveNumber = S.ReadInteger(section, QStringLiteral("SaveNumber"), 0);
    saveData.Failed = S.ReadBool(section, QStringLiteral("Failed"), false);
}

bool ZMObjectClass::ValidateInputData(QStringList&, bool)
{
    return true;
}

void ZMObjectClass::Renumber(bool) { }

void ZMObjectClass::SetModified()
{
    saveData.Modified = true;
    if (p_Parent && p_ModifyParent)
        p_Parent->SetModified();
    saveData.LastModified = true;
    SetToCalculate();
}

void ZMObjectClass::SetToCalculate()
{
    p_Calculated = false;
}

void ZMObjectClass::ClearSelected()
{
    p_Selected = false;
}

ZMObjectClass* ZMObjectClass::GetParent(const ZMClassInfo& classRef) const
{
    for (ZMObjectClass* p = p_Parent; p; p = p->p_Parent)
        if (p->isA(classRef))
            return p;
    return nullptr;
}

void ZMObjectClass::AddReference(ZMObjectClass* value)
{
    if (!p_ReferenceList.contains(value))
        p_ReferenceList.add(value);
}

void ZMObjectClass::RemoveReference(ZMObjectClass* value)
{
    p_ReferenceList.remove(value);
}

void ZMObjectClass::ClearReferences()
{
    p_ReferenceList.clear();
}

int ZMObjectClass::GetClassID() const
{
    const int id = TClassRegistryListClass::instance().idOf(classInfo());
    if (id == 0)
        throw ZMObjectError(QObject::tr("Class %1 not registered").arg(className()));
    return id;
}

void ZMObjectClass::SaveToXML(ZMXmlWriter& writer, const QString& name)
{
    const QString element = name.isEmpty() ? className() : name;
    ZMXmlAttributes attributes;
    SaveXMLAttributes(attributes);
    writer.startElement(element, attributes);
    SaveXMLObjects(writer, nullptr);
    writer.endElement(element);
}

const ZMClassInfo* ZMObjectClass::GetClassReferenceByID(int classID)
{
    return TClassRegistryListClass::instance().Find(classID);
}

const ZMClassInfo* ZMObjectClass::GetClassReferenceByName(const QString& text)
{
    return TClassRegistryListClass::instance().Find(text);
}

int ZMObjectClass::RegisterClass(const ZMClassInfo& info)
{
    return TClassRegistryListClass::instance().RegisterClass(info);
}

int ZMObjectClass::RegisterClassAs(const ZMClassInfo& info, const QString& name)
{
    return TClassRegistryListClass::instance().RegisterClassAs(info, name);
}

TClassRegistryListClass& TClassRegistryListClass::instance()
{
    static TClassRegistryListClass registry;
    return registry;
}

int TClassRegistryListClass::RegisterClass(const ZMClassInfo& info)
{
    return RegisterClassAs(info, QString::fromLatin1(info.className));
}

int TClassRegistryListClass::RegisterClassAs(const ZMClassInfo& info, const QString& name)
{
    ZMObjectClassReferenceClass entry;
    entry.classID = count() + 1;
    entry.classText = name.toUpper();
    entry.classReference = &info;
    FList.push_back(entry);
    FModified = true;
    return entry.classID;
}

void TClassRegistryListClass::setSortOrder(ClassRegistrySortOrderType order)
{
    if (order == p_SortOrder && !FModified)
        return;
    p_SortOrder = order;
    FModified = false;
    if (order == ClassRegistrySortOrderType::_soID)
        std::stable_sort(FList.begin(), FList.end(),
                         [](const auto& a, const auto& b) { return a.classID < b.classID; });
    else
        std::stable_sort(FList.begin(), FList.end(),
                         [](const auto& a, const auto& b) { return a.classText < b.classText; });
}

const ZMClassInfo* TClassRegistryListClass::Find(int classID)
{
    setSortOrder(ClassRegistrySortOrderType::_soID);
    const auto it = std::lower_bound(FList.begin(), FList.end(), classID,
                                     [](const auto& entry, int id) { return entry.classID < id; });
    return it != FList.end() && it->classID == classID ? it->classReference : nullptr;
}

const ZMClassInfo* TClassRegistryListClass::Find(const QString& name)
{
    setSortOrder(ClassRegistrySortOrderType::_soName);
    const QString key = name.toUpper();
    const auto it = std::lower_bound(FList.begin(), FList.end(), key,
                                     [](const auto& entry, const QString& k) { return entry.classText < k; });
    return it != FList.end() && it->classText == key ? it->classReference : nullptr;
}

int TClassRegistryListClass::idOf(const ZMClassInfo& info) const
{
    // the first registration, whatever order the look-ups left the entries
    // in, so that a class registered under a second name keeps its ID
    int id = 0;
    for (const auto& entry : FList)
        if (entry.classReference == &info && (id == 0 || entry.classID < id))
            id = entry.classID;
    return id;
}
