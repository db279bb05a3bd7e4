#pragma once

#include "core/load/KelvraCommonTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TKXIniFile;
class ZMObjectClass;
class ZMProgressClass;
class ZMStreamReader;
class ZMStreamWriter;
class ZMXmlAttributes;
class ZMXmlWriter;

// The save record of every object, 180 bytes in the binary form.
struct ZMObjectSaveDataType {
    static constexpr int Size = 180;
    static constexpr int NameLength = 80;

    qint32 recordSize = Size;
    QString Name;              // 81 UTF-16 units in the record
    qint32 SaveNumber = 0;
    bool Failed = false;
    bool Locked = false;
    bool Modified = false;
    bool LastModified = false;
    quint32 Color = 0;
};

namespace ZMObject {

void writeZMObjectSaveData(ZMStreamWriter& out, const ZMObjectSaveDataType& record);
// Throws EDBBlobSize "ZMObjectClass" for a size field other than 180.
ZMObjectSaveDataType readZMObjectSaveData(ZMStreamReader& in);

} // namespace ZMObject

// What the registry knows of a class: its name, its base (for class
// tests) and its virtual constructor.
struct ZMClassInfo {
    const char* className;
    const ZMClassInfo* base;
    ZMObjectClass* (*create)(ZMObjectClass* parent);

    bool inheritsFrom(const ZMClassInfo& other) const;
};

// An object list with an owns-objects switch; items are counted from 1.
class ZMObjectListClass {
public:
    explicit ZMObjectListClass(bool ownsObjects = true) : m_ownsObjects(ownsObjects) { }
    ~ZMObjectListClass();
    ZMObjectListClass(const ZMObjectListClass&) = delete;
    ZMObjectListClass& operator=(const ZMObjectListClass&) = delete;

    int count() const { return static_cast<int>(m_items.size()); }
    // Throws ZMObjectError for an index outside 1..count.
    ZMObjectClass* Items(int i) const;
    int indexOf(const ZMObjectClass* item) const; // from 0, -1 when absent
    bool contains(const ZMObjectClass* item) const { return indexOf(item) >= 0; }

    void add(ZMObjectClass* item);
    void add(std::unique_ptr<ZMObjectClass> item) { add(item.release()); }
    // Takes the first occurrence out (and frees it when the list owns it).
    bool remove(ZMObjectClass* item);
    // Takes the item out without freeing it.
    ZMObjectClass* extract(ZMObjectClass* item);
    void move(int from, int to); // positions from 0
    void clear();
    bool ownsObjects() const { return m_ownsObjects; }

    const std::vector<ZMObjectClass*>& items() const { return m_items; }

protected:
    std::vector<ZMObjectClass*>& mutableItems() { return m_items; }

private:
    bool m_ownsObjects;
    std::vector<ZMObjectClass*> m_items;
};

template <class T>
class ZMTypedObjectList : public ZMObjectListClass {
public:
    using ZMObjectListClass::ZMObjectListClass;
    T* GetItem(int i) const { return static_cast<T*>(Items(i)); }
};

// The base of every object kept in an object tree and stored in binary,
// XML or ini form. A class that is to be stored has a ClassInfo and
// registers it once (RegisterClass) so that readers can build it by ID or
// by name.
class ZMObjectClass {
public:
    static const ZMClassInfo ClassInfo;

    explicit ZMObjectClass(ZMObjectClass* parent = nullptr);
    virtual ~ZMObjectClass();
    ZMObjectClass(const ZMObjectClass&) = delete;
    ZMObjectClass& operator=(const ZMObjectClass&) = delete;

    virtual const ZMClassInfo& classInfo() const { return ClassInfo; }
    QString className() const { return QString::fromLatin1(classInfo().className); }
    bool isA(const ZMClassInfo& info) const { return classInfo().inheritsFrom(info); }

    ZMObjectClass* parent() const { return p_Parent; }
    void setParent(ZMObjectClass* parent) { p_Parent = parent; }
    QString name() const { return saveData.Name; }
    void setName(const QString& value);
    int saveNumber() const { return saveData.SaveNumber; }
    void setSaveNumber(int value) { saveData.SaveNumber = value; }
    bool failed() const { return saveData.Failed; }
    void setFailed(bool value) { saveData.Failed = value; }
    bool locked() const { return saveData.Locked; }
    void setLocked(bool value) { saveData.Locked = value; }
    bool modified() const { return saveData.Modified; }
    void setModifiedFlag(bool value) { saveData.Modified = value; }
    bool LastModified() const { return saveData.LastModified; }
    void setLastModified(bool value) { saveData.LastModified = value; }
    quint32 color() const { return saveData.Color; }
    int number() const { return p_Number; }
    void setNumber(int value) { p_Number = value; }
    bool selected() const { return p_Selected; }
    bool calculated() const { return GetCalculated(); }
    void setCalculated(bool value) { p_Calculated = value; }
    bool modifyParent() const { return p_ModifyParent; }
    void setModifyParent(bool value) { p_ModifyParent = value; }
    bool secondDisplay() const { return p_SecondDisplay; }
    bool visible() const { return p_Visible; }
    void setVisible(bool value) { p_Visible = value; }
    TDoubleRect boundingRect() const { return GetBoundingRect(); }
    TDoubleVolume boundingVolume() const { return GetBoundingVolume(); }
    int numberOfReferences() const { return p_ReferenceList.count(); }
    bool hasReference() const { return GetHasReference(); }
    ZMObjectClass* reference(int i) const { return p_ReferenceList.Items(i); }
    const ZMObjectSaveDataType& saveRecord() const { return saveData; }

    virtual TDoubleRect GetBoundingRect() const;
    virtual TDoubleVolume GetBoundingVolume() const;
    virtual void SetSecondDisplay(bool value);
    virtual void SetSelected(bool value);
    virtual void SetColor(quint32 value);
    // The colour lightened: red, green and blue each raised by 48 and capped
    // at 255; the top byte is kept.
    static quint32 GetBrightColor(quint32 Colour);
    virtual bool GetHasReference() const;
    virtual bool GetCalculated() const;
    virtual void StoreSaveData();
    // Writes the children, then the end mark (a 32-bit zero).
    virtual void SaveObjects(ZMStreamWriter& out);
    // The binary form: class ID, children, end mark, the 180-byte record;
    // descendants append their own record after calling the base.
    virtual void SaveIt(ZMStreamWriter& out);
    // Rebuilds a freshly constructed object from the binary form: its
    // children up to the end mark, then its record(s). Throws ZMObjectError.
    virtual void RestoreIt(ZMStreamReader& in);
    virtual void SaveXMLAttributes(ZMXmlAttributes& attributes);
    virtual void SaveXMLObjects(ZMXmlWriter& writer, ZMProgressClass* progress);
    virtual void RestoreAttribute(const QString& name, const QString& value);
    virtual void RestoreRecord(const QString& recordName, bool firstAttr, const QString& name, const QString& value);
    virtual void RestoreXMLDone();
    // Takes a restored child; what a class does not keep is freed.
    virtual void RestoreObject(std::unique_ptr<ZMObjectClass> child);
    virtual void RenumberComponents();
    virtual void FixUp();
    virtual void ExportTo(TKXIniFile& S, const QString& subStr);
    virtual void Save(TKXIniFile& S, const QString& subStr);
    virtual void Load(TKXIniFile& S, const QString& subStr);
    virtual bool ValidateInputData(QStringList& ErrorMessages, bool addHeader);
    virtual void Renumber(bool renSaveNumber);
    virtual void SetModified();
    virtual void SetToCalculate();
    virtual void ClearSelected();

    // The class-level restore of a whole tree from the start of the
    // stream. Throws ZMObjectError.
    static std::unique_ptr<ZMObjectClass> RestoreFromStream(ZMStreamReader& in, ZMObjectClass* newParent,
                                                            bool performFixUp);
    // Builds one object of the class whose ID comes next in the stream.
    static std::unique_ptr<ZMObjectClass> restoreChild(int classID, ZMStreamReader& in, ZMObjectClass* parent);

    ZMObjectClass* GetParent(const ZMClassInfo& classRef) const;
    void AddReference(ZMObjectClass* value);
    void RemoveReference(ZMObjectClass* value);
    void ClearReferences();
    // Throws ZMObjectError "Class %s not registered".
    int GetClassID() const;
    void SaveToXML(ZMXmlWriter& writer, const QString& name = QString());

    static const ZMClassInfo* GetClassReferenceByID(int classID);
    static const ZMClassInfo* GetClassReferenceByName(const QString& text);
    static int RegisterClass(const ZMClassInfo& info);
    static int RegisterClassAs(const ZMClassInfo& info, const QString& name);

    QString classReferencePrefix;

protected:
    ZMObjectSaveDataType saveData;

    // The ini section of the base keys.
    QString iniSection(const QString& subStr) const;

private:
    ZMObjectClass* p_Parent = nullptr;
    ZMObjectListClass p_ReferenceList{false};
    bool p_ModifyParent = true;
    int p_Number = 0;
    bool p_Selected = false;
    bool p_Calculated = false;
    bool p_SecondDisplay = false;
    bool p_Visible = true;
};

enum class ClassRegistrySortOrderType { _soID, _soName };

// One registered class.
struct ZMObjectClassReferenceClass {
    int classID = 0;
    QString classText; // upper case
    const ZMClassInfo* classReference = nullptr;
};

// The class registry. The process-wide one (instance()) is what the
// readers and writers use; tests may build their own.
class TClassRegistryListClass {
public:
    static TClassRegistryListClass& instance();

    int RegisterClass(const ZMClassInfo& info);
    int RegisterClassAs(const ZMClassInfo& info, const QString& name);
    const ZMClassInfo* Find(int classID);
    const ZMClassInfo* Find(const QString& name);
    // The lowest ID of the class, 0 when it is not registered.
    int idOf(const ZMClassInfo& info) const;

    int count() const { return static_cast<int>(FList.size()); }
    const ZMObjectClassReferenceClass& items(int i) const { return FList.at(i); }
    ClassRegistrySortOrderType sortOrder() const { return p_SortOrder; }
    void setSortOrder(ClassRegistrySortOrderType order);

private:
    std::vector<ZMObjectClassReferenceClass> FList;
    bool FModified = false;
    ClassRegistrySortOrderType p_SortOrder = ClassRegistrySortOrderType::_soID;
};
