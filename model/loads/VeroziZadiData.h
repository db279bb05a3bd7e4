#pragma once

#include "core/text/TDateTime.h"
#include "model/objects/ZMObject.h"

#include <QString>
#include <QStringList>

#include <functional>

class TKXIniFile;

// Where a named load or a dead load acts. A plain enumeration; its value
// names are the XML text form.
enum LoadLocationTypeSet : quint8 { ll_Roof = 0, ll_Wall = 1, ll_Floor = 2 };

namespace VeroziZadiData {

QString loadLocationName(LoadLocationTypeSet location);
// "ll_Roof", "ll_Wall", "ll_Floor"; anything else reads as ll_Roof.
LoadLocationTypeSet loadLocationFromName(const QString& name);
// 1 ll_Wall, 2 ll_Floor, anything else ll_Roof.
LoadLocationTypeSet loadLocationFromNumber(int number);

} // namespace VeroziZadiData

// How the program settings print a pressure (the stress format of the
// quantity formatting); the sums of a named load are printed with it.
using TStressFormatter = std::function<QString(double)>;

// The save record of a dead load (528 bytes in the binary form).
struct DeadLoadSaveDataType {
    static constexpr int Size = 528;
    qint32 recordSize = Size;
    QString Description;       // str255
    double Magnitude = 0;
    bool ModifyByPitch = false; // the magnitude is measured along the roof slope
    LoadLocationTypeSet Location = ll_Roof;
};

// The save record of a live-load case (1032 bytes).
struct LiveLoadSaveDataType {
    static constexpr int Size = 1032;
    qint32 recordSize = Size;
    QString Magnitude = QStringLiteral("0"); // str255: blank-separated numbers or load words
    QString Location = QStringLiteral("0");  // str255
    bool ApplyLocation = false;
};

// The save record of a named load (3152 bytes).
struct VeroziZadiDataSaveDataType {
    static constexpr int Size = 3152;
    qint32 recordSize = Size;
    QString Mark;                // str15
    LoadLocationTypeSet Location = ll_Roof;
    QString Description;         // str255
    double Area = 0;
    double Pitch = 0;            // degrees
    double PointLiveLoad = 0;
    QString LiveLoad;            // str255
    QString WindLoadIn;          // str255
    QString WindLoadOut;         // str255
    QString Notes;               // str255
    TDateTime DateMarkCreated = 0;
    TDateTime DateMarkLastEdited = 0;
    QString DefaultDataBlockName; // str255
};

class DeadLoadClass : public ZMObjectClass {
public:
    static const ZMClassInfo ClassInfo;
    explicit DeadLoadClass(ZMObjectClass* parent = nullptr) : ZMObjectClass(parent) { }
    const ZMClassInfo& classInfo() const override { return ClassInfo; }

    QString description() const { return saveData.Description; }
    void setDescription(const QString& value);
    double magnitude() const { return saveData.Magnitude; }
    void setMagnitude(double value);
    bool modifyByPitch() const { return saveData.ModifyByPitch; }
    void setModifyByPitch(bool value);
    LoadLocationTypeSet location() const { return saveData.Location; }
    void setLocation(LoadLocationTypeSet value) { saveData.Location = value; }
    const DeadLoadSaveDataType& deadLoadRecord() const { return saveData; }

    // Description, magnitude, modifyByPitch and location.
    void PastePropertiesTo(DeadLoadClass& target) const;

    void SaveIt(ZMStreamWriter& out) override;
    void RestoreIt(ZMStreamReader& in) override;
    void SaveXMLAttributes(ZMXmlAttributes& attributes) override;
    void RestoreAttribute(const QString& name, const QString& value) override;
    void Save(TKXIniFile& S, const QString& subStr) override;
    void Load(TKXIniFile& S, const QString& subStr) override;

private:
    DeadLoadSaveDataType saveData;
};

class LiveLoadClass : public ZMObjectClass {
public:
    static const ZMClassInfo ClassInfo;
    explicit LiveLoadClass(ZMObjectClass* parent = nullptr) : ZMObjectClass(parent) { }
    const ZMClassInfo& classInfo() const override { return ClassInfo; }

    QString magnitude() const { return saveData.Magnitude; }
    void setMagnitude(const QString& value);
    QString location() const { return saveData.Location; }
    void setLocation(const QString& value);
    bool applyLocation() const { return saveData.ApplyLocation; }
    void setApplyLocation(bool value);
    const LiveLoadSaveDataType& liveLoadRecord() const { return saveData; }

    // Magnitude and location; applyLocation stays.
    void PastePropertiesTo(LiveLoadClass& target) const;

    void SaveIt(ZMStreamWriter& out) override;
    void RestoreIt(ZMStreamReader& in) override;
    void SaveXMLAttributes(ZMXmlAttributes& attributes) override;
    void RestoreAttribute(const QString& name, const QString& value) override;
    void Save(TKXIniFile& S, const QString& subStr) override;
    void Load(TKXIniFile& S, const QString& subStr) override;

private:
    LiveLoadSaveDataType saveData;
};

class DeadLoadListClass : public ZMTypedObjectList<DeadLoadClass> { };
class LiveLoadListClass : public ZMTypedObjectList<LiveLoadClass> { };

// One named load: the loads a roof, wall or floor puts on the members
// under it.
class VeroziZadiDataClass : public ZMObjectClass {
public:
    static const ZMClassInfo ClassInfo;
    explicit VeroziZadiDataClass(ZMObjectClass* parent = nullptr) : ZMObjectClass(parent) { }
    const ZMClassInfo& classInfo() const override { return ClassInfo; }

    QString mark() const { return SaveData.Mark; }
    void setMark(const QString& value);
    LoadLocationTypeSet location() const { return SaveData.Location; }
    void setLocation(LoadLocationTypeSet value) { SaveData.Location = value; }
    QString description() const { return SaveData.Description; }
    void setDescription(const QString& value);
    double area() const { return SaveData.Area; }
    void setArea(double value);
    double pitch() const { return SaveData.Pitch; }
    void setPitch(double value);
    double pointLiveLoad() const { return SaveData.PointLiveLoad; }
    void setPointLiveLoad(double value);
    QString liveLoad() const { return SaveData.LiveLoad; }
    void setLiveLoad(const QString& value);
    QString windLoadIn() const { return SaveData.WindLoadIn; }
    void setWindLoadIn(const QString& value);
    QString windLoadOut() const { return SaveData.WindLoadOut; }
    void setWindLoadOut(const QString& value);
    QString notes() const { return SaveData.Notes; }
    void setNotes(const QString& value);
    TDateTime dateMarkCreated() const { return SaveData.DateMarkCreated; }
    void setDateMarkCreated(TDateTime value) { SaveData.DateMarkCreated = value; }
    TDateTime dateMarkLastEdited() const { return SaveData.DateMarkLastEdited; }
    void setDateMarkLastEdited(TDateTime value) { SaveData.DateMarkLastEdited = value; }
    int numberOfDeadLoads() const { return p_DeadLoadList.count(); }
    int GetNumberOfLiveLoadCases() const { return p_LiveLoadList.count(); }
    double GetDeadLoadMagnitudeSum() const;
    bool GetHasLoad() const;
    bool hasDeadLoad() const;
    bool GetHasLiveLoad() const;
    const VeroziZadiDataSaveDataType& record() const { return SaveData; }

    DeadLoadClass* CreateAndAddDeadLoad();
    LiveLoadClass* CreateAndAddLiveLoad();
    void RemoveDeadLoad(DeadLoadClass* dl);
    void RemoveLiveLoad(LiveLoadClass* ll);
    DeadLoadClass* GetDeadLoad(int i) const { return p_DeadLoadList.GetItem(i); }
    LiveLoadClass* GetLiveLoadCase(int i) const { return p_LiveLoadList.GetItem(i); }
    bool GetHasLiveLoadCase(int i) const;
    void PastePropertiesTo(VeroziZadiDataClass& target) const;
    void ClearAllData();
    QString GetSumDLString(const TStressFormatter& KelvraSystemData, bool RoundNumber) const;
    QString GetSumPitchDLString(const TStressFormatter& KelvraSystemData) const;
    QString GetSumPlanDLString(const TStressFormatter& KelvraSystemData) const;
    QString GetUDLString() const;
    void ImportDataFromUDLString(const QString& UDLStr);
    bool HasLongMagnitude() const;
    QString GetDefaultDataBlockName() const { return SaveData.DefaultDataBlockName; }
    void setDefaultDataBlockName(const QString& value) { SaveData.DefaultDataBlockName = value.left(255); }

    // The named-load files: FPath is the job folder (ending in a
    // separator), FName the job name; the file is FPath + FName + ".LDS".
    // The writers give false when the file could not be saved (the old
    // file then stays as it was). Load and LoadADefault throw ZMObjectError
    // for a file that gives more loads than its bytes can hold.
    void Load(const QString& FPath, const QString& FName, const QString& CurrMark);
    bool Save(const QString& FPath, const QString& FName);
    // the object's own settings section, as every object keeps it
    using ZMObjectClass::Load;
    using ZMObjectClass::Save;
    static bool MarkExists(const QString& FPath, const QString& FName, const QString& CurrMark);
    static bool DeleteMark(const QString& FPath, const QString& FName, const QString& CurrMark);
    static void GetMarkList(const QString& FPath, const QString& FName, int CurrLocation, QStringList& MarkList,
                            QStringList* DescriptionList, int SetInOrder);
    static QString GetSearchMark(const QString& FPath, const QString& FName, int Num, int SetInOrder);
    bool CopyMark(const QString& FPath, const QString& FName, const QString& FromMark, const QString& ToMark);
    // One block of FPath + "DEFAULTLOADLIST.DTA".
    void LoadADefault(const QString& FPath, const QString& BlockName, bool TryLoadMark);
    bool SaveAsDefault(const QString& FPath, const QString& Header, const QString& BlockName);

    void SaveObjects(ZMStreamWriter& out) override;
    void SaveIt(ZMStreamWriter& out) override;
    void RestoreIt(ZMStreamReader& in) override;
    void SaveXMLAttributes(ZMXmlAttributes& attributes) override;
    void SaveXMLObjects(ZMXmlWriter& writer, ZMProgressClass* progress) override;
    void RestoreAttribute(const QString& name, const QString& value) override;
    void RestoreObject(std::unique_ptr<ZMObjectClass> child) override;
    void RenumberComponents() override;

private:
    // The mark's (or block's) keys and loads from an open settings file.
    // Throws ZMObjectError when the file gives more loads than its bytes
    // can hold.
    static void checkLoadCounts(const TKXIniFile& ini, const QString& section, const QString& loadPrefix,
                                int deadLoads, int liveLoads);
    void readMarkSection(TKXIniFile& ini, const QString& section, const QString& loadPrefix, bool blockWindRule);
    void writeLoads(TKXIniFile& ini, const QString& loadPrefix);

    VeroziZadiDataSaveDataType SaveData;
    DeadLoadListClass p_DeadLoadList;
    LiveLoadListClass p_LiveLoadList;
};

class VeroziZadiDataListClass : public ZMTypedObjectList<VeroziZadiDataClass> {
public:
    using ZMTypedObjectList::ZMTypedObjectList;
    using ZMObjectListClass::mutableItems;
};
