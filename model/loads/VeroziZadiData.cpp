#include "model/loads/VeroziZadiData.h"

#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/maths/KelvraCompMath.h"
#include "core/text/KelvraCompString.h"
#include "model/objects/ZMObjectError.h"
#include "model/objects/ZMStream.h"
#include "model/objects/ZMXmlText.h"
#include "model/objects/ZMXmlWriter.h"

#include <QDateTime>
#include <QObject>

#include <cmath>

namespace {

constexpr int MarkLength = 15;
constexpr int TextLength = 255;
constexpr int MarkUnits = MarkLength + 1;
constexpr int TextUnits = TextLength + 1;
constexpr double RealTolerance = 1e-6;

const QString MarksSection = QStringLiteral("Marks");
const QString LoadSectionPrefix = QStringLiteral("LD");
const QString LdsExtension = QStringLiteral(".LDS");
const QString DefaultListFile = QStringLiteral("DEFAULTLOADLIST.DTA");
const QString OldLayoutSeparator = QStringLiteral("__");

const char* const LocationNames[] = {"ll_Roof", "ll_Wall", "ll_Floor"};

bool sameReal(double a, double b)
{
    return std::fabs(a - b) <= RealTolerance;
}

// Stores the value cut to its field; false when that changes nothing.
bool assignText(QString& field, const QString& value, int length)
{
    const QString cut = value.left(length);
    if (cut == field)
        return false;
    field = cut;
    return true;
}

// Reals within 1e-6 count as equal.
bool assignReal(double& field, double value)
{
    if (sameReal(field, value))
        return false;
    field = value;
    return true;
}

QString str(const char* text)
{
    return QString::fromLatin1(text);
}

// the first blank-separated word of `text` that reads as a number other
// than 0, or an empty text
QString firstLoadWord(const QString& text)
{
    const int words = KelvraCompString::WordCnt(text);
    for (int w = 1; w <= words; ++w) {
        const QString word = KelvraCompString::ExtractWords(w, 1, text).trimmed();
        if (KelvraCompString::Str_to_Real(word) != 0)
            return word;
    }
    return {};
}

// A magnitude of the older dead-load entries. They were written with the
// machine's number format, so a decimal comma is read as well; a text
// that is no number raises the conversion error.
double oldLayoutMagnitude(const QString& text)
{
    return ZMXmlText::textToReal(text);
}

QString ldsFile(const QString& FPath, const QString& FName)
{
    return SuitePaths::resolve(SuitePaths::fromStored(FPath), FName + LdsExtension);
}

QString defaultListFile(const QString& FPath)
{
    return SuitePaths::resolve(SuitePaths::fromStored(FPath), DefaultListFile);
}

QString twoDecimals(double value)
{
    return KelvraCompString::Real_to_str(value, 0, 2, 0);
}

} // namespace

namespace VeroziZadiData {

QString loadLocationName(LoadLocationTypeSet location)
{
    return str(LocationNames[location <= ll_Floor ? location : ll_Roof]);
}

LoadLocationTypeSet loadLocationFromName(const QString& name)
{
    for (int i = ll_Roof; i <= ll_Floor; ++i)
        if (name == QLatin1String(LocationNames[i]))
            return static_cast<LoadLocationTypeSet>(i);
    return ll_Roof;
}

LoadLocationTypeSet loadLocationFromNumber(int number)
{
    return number == 1 ? ll_Wall : number == 2 ? ll_Floor : ll_Roof;
}

} // namespace VeroziZadiData

using VeroziZadiData::loadLocationFromName;
using VeroziZadiData::loadLocationFromNumber;
using VeroziZadiData::loadLocationName;

const ZMClassInfo DeadLoadClass::ClassInfo{"DeadLoadClass", &ZMObjectClass::ClassInfo,
                                           [](ZMObjectClass* parent) -> ZMObjectClass* { return new DeadLoadClass(parent); }};
const ZMClassInfo LiveLoadClass::ClassInfo{"LiveLoadClass", &ZMObjectClass::ClassInfo,
                                           [](ZMObjectClass* parent) -> ZMObjectClass* { return new LiveLoadClass(parent); }};
const ZMClassInfo VeroziZadiDataClass::ClassInfo{
    "VeroziZadiDataClass", &ZMObjectClass::ClassInfo,
    [](ZMObjectClass* parent) -> ZMObjectClass* { return new VeroziZadiDataClass(parent); }};

void DeadLoadClass::setDescription(const QString& value)
{
    const QString cut = value.left(TextLength);
    if (cut != saveData.Description) {
        saveData.Description = cut;
        SetModified();
    }
}

void DeadLoadClass::setMagnitude(double value)
{
    if (!sameReal(value, saveData.Magnitude)) {
        saveData.Magnitude = value;
        SetModified();
    }
}

void DeadLoadClass::setModifyByPitch(bool value)
{
    if (value != saveData.ModifyByPitch) {
        saveData.ModifyByPitch = value;
        SetModified();
    }
}

void DeadLoadClass::PastePropertiesTo(DeadLoadClass& target) const
{
    target.setDescription(saveData.Description);
    target.setMagnitude(saveData.Magnitude);
    target.setModifyByPitch(saveData.ModifyByPitch);
    target.setLocation(saveData.Location);
}

void DeadLoadClass::SaveIt(ZMStreamWriter& out)
{
    ZMObjectClass::SaveIt(out);
    out.writeInt32(DeadLoadSaveDataType::Size);
    out.writeFixedText(saveData.Description, TextUnits);
    out.writeDouble(saveData.Magnitude);
    out.writeBool(saveData.ModifyByPitch);
    out.writeByte(saveData.Location);
    out.writePadding(2);
}

void DeadLoadClass::RestoreIt(ZMStreamReader& in)
{
    ZMObjectClass::RestoreIt(in);
    if (in.readInt32() != DeadLoadSaveDataType::Size)
        throw EDBBlobSize(str(ClassInfo.className));
    saveData.Description = in.readFixedText(TextUnits);
    saveData.Magnitude = in.readDouble();
    saveData.ModifyByPitch = in.readBool();
    saveData.Location = loadLocationFromNumber(in.readByte());
    in.skip(2);
}

void DeadLoadClass::SaveXMLAttributes(ZMXmlAttributes& attributes)
{
    ZMObjectClass::SaveXMLAttributes(attributes);
    attributes.add(QStringLiteral("Description"), ZMXmlText::encode(saveData.Description));
    attributes.add(QStringLiteral("Magnitude"), ZMXmlText::realToText(saveData.Magnitude));
    attributes.add(QStringLiteral("ModifyByPitch"), ZMXmlText::boolToText(saveData.ModifyByPitch));
    attributes.add(QStringLiteral("Location"), loadLocationName(saveData.Location));
}

void DeadLoadClass::RestoreAttribute(const QString& name, const QString& value)
{
    if (name == QLatin1String("Description"))
        saveData.Description = ZMXmlText::decode(value).left(TextLength);
    else if (name == QLatin1String("Magnitude"))
        saveData.Magnitude = ZMXmlText::textToReal(value);
    else if (name == QLatin1String("ModifyByPitch"))
        saveData.ModifyByPitch = ZMXmlText::textToBool(value);
    else if (name == QLatin1String("Location"))
        saveData.Location = loadLocationFromName(value);
    else
        ZMObjectClass::RestoreAttribute(name, value);
}

void DeadLoadClass::Save(TKXIniFile& S, const QString& subStr)
{
    const QString section = subStr + QString::number(number()) + str(ClassInfo.className);
    S.WriteString(section, QStringLiteral("Description"), saveData.Description);
    S.WriteString(section, QStringLiteral("Magnitude"), KelvraCompString::Real_to_str(saveData.Magnitude, 0, 4, 0));
    S.WriteBool(section, QStringLiteral("ModifyByPitch"), saveData.ModifyByPitch);
    ZMObjectClass::Save(S, subStr + QString::number(number()));
}

void DeadLoadClass::Load(TKXIniFile& S, const QString& subStr)
{
    const QString section = subStr + QString::number(number()) + str(ClassInfo.className);
    saveData.Description = S.ReadString(section, QStringLiteral("Description"), QString()).left(TextLength);
    saveData.Magnitude =
        KelvraCompString::Str_to_Real(S.ReadString(section, QStringLiteral("Magnitude"), QStringLiteral("0")));
    saveData.ModifyByPitch = S.ReadBool(section, QStringLiteral("ModifyByPitch"), false);
    ZMObjectClass::Load(S, subStr + QString::number(number()));
}

void LiveLoadClass::setMagnitude(const QString& value)
{
    const QString cut = value.left(TextLength);
    if (cut != saveData.Magnitude) {
        saveData.Magnitude = cut;
        SetModified();
    }
}

void LiveLoadClass::setLocation(const QString& value)
{
    const QString cut = value.left(TextLength);
    if (cut != saveData.Location) {
        saveData.Location = cut;
        SetModified();
    }
}

void LiveLoadClass::setApplyLocation(bool value)
{
    if (value != saveData.ApplyLocation) {
        saveData.ApplyLocation = value;
        SetModified();
    }
}

void LiveLoadClass::PastePropertiesTo(LiveLoadClass& target) const
{
    target.setMagnitude(saveData.Magnitude);
    target.setLocation(saveData.Location);
}

void LiveLoadClass::SaveIt(ZMStreamWriter& out)
{
    ZMObjectClass::SaveIt(out);
    out.writeInt32(LiveLoadSaveDataType::Size);
    out.writeFixedText(saveData.Magnitude, TextUnits);
    out.writeFixedText(saveData.Location, TextUnits);
    out.writeBool(saveData.ApplyLocation);
    out.writePadding(3);
}

void LiveLoadClass::RestoreIt(ZMStreamReader& in)
{
    ZMObjectClass::RestoreIt(in);
    if (in.readInt32() != LiveLoadSaveDataType::Size)
        throw EDBBlobSize(str(ClassInfo.className));
    saveData.Magnitude = in.readFixedText(TextUnits);
    saveData.Location = in.readFixedText(TextUnits);
    saveData.ApplyLocation = in.readBool();
    in.skip(3);
}

void LiveLoadClass::SaveXMLAttributes(ZMXmlAttributes& attributes)
{
    ZMObjectClass::SaveXMLAttributes(attributes);
    attributes.add(QStringLiteral("Magnitude"), ZMXmlText::encode(saveData.Magnitude));
    attributes.add(QStringLiteral("Location"), ZMXmlText::encode(saveData.Location));
    attributes.add(QStringLiteral("ApplyLocation"), ZMXmlText::boolToText(saveData.ApplyLocation));
}

void LiveLoadClass::RestoreAttribute(const QString& name, const QString& value)
{
    if (name == QLatin1String("Magnitude"))
        saveData.Magnitude = ZMXmlText::decode(value).left(TextLength);
    else if (name == QLatin1String("Location"))
        saveData.Location = ZMXmlText::decode(value).left(TextLength);
    else if (name == QLatin1String("ApplyLocation"))
        saveData.ApplyLocation = ZMXmlText::textToBool(value);
    else
        ZMObjectClass::RestoreAttribute(name, value);
}

void LiveLoadClass::Save(TKXIniFile& S, const QString& subStr)
{
    const QString section = subStr + QString::number(number()) + str(ClassInfo.className);
    S.WriteString(section, QStringLiteral("Magnitude"), saveData.Magnitude);
    S.WriteString(section, QStringLiteral("Location"), saveData.Location);
    ZMObjectClass::Save(S, subStr + QString::number(number()));
}

void LiveLoadClass::Load(TKXIniFile& S, const QString& subStr)
{
    const QString section = subStr + QString::number(number()) + str(ClassInfo.className);
    saveData.Magnitude = S.ReadString(section, QStringLiteral("Magnitude"), QString()).left(TextLength);
    saveData.Location = S.ReadString(section, QStringLiteral("Location"), QString()).left(TextLength);
    ZMObjectClass::Load(S, subStr + QString::number(number()));
}

void VeroziZadiDataClass::setMark(const QString& value)
{
    if (assignText(SaveData.Mark, value, MarkLength))
        SetModified();
}

void VeroziZadiDataClass::setDescription(const QString& value)
{
    if (assignText(SaveData.Description, value, TextLength))
        SetModified();
}

void VeroziZadiDataClass::setLiveLoad(const QString& value)
{
    if (assignText(SaveData.LiveLoad, value, TextLength))
        SetModified();
}

void VeroziZadiDataClass::setWindLoadIn(const QString& value)
{
    if (assignText(SaveData.WindLoadIn, value, TextLength))
        SetModified();
}

void VeroziZadiDataClass::setWindLoadOut(const QString& value)
{
    if (assignText(SaveData.WindLoadOut, value, TextLength))
        SetModified();
}

void VeroziZadiDataClass::setNotes(const QString& value)
{
    if (assignText(SaveData.Notes, value, TextLength))
        SetModified();
}

void VeroziZadiDataClass::setArea(double value)
{
    if (assignReal(SaveData.Area, value))
        SetModified();
}

void VeroziZadiDataClass::setPitch(double value)
{
    if (assignReal(SaveData.Pitch, value))
        SetModified();
}

void VeroziZadiDataClass::setPointLiveLoad(double value)
{
    if (assignReal(SaveData.PointLiveLoad, value))
        SetModified();
}

double VeroziZadiDataClass::GetDeadLoadMagnitudeSum() const
{
    double sum = 0;
    for (int i = 1; i <= p_DeadLoadList.count(); ++i) {
        const DeadLoadClass* dl = p_DeadLoadList.GetItem(i);
        // a magnitude measured along the slope, spread over the plan
        if (SaveData.Location == ll_Roof && dl->modifyByPitch())
            sum += dl->magnitude() / KelvraCompMath::DCos(SaveData.Pitch);
        else
            sum += dl->magnitude();
    }
    return sum;
}

bool VeroziZadiDataClass::hasDeadLoad() const
{
    return GetDeadLoadMagnitudeSum() != 0;
}

bool VeroziZadiDataClass::GetHasLiveLoad() const
{
    return !SaveData.LiveLoad.trimmed().isEmpty();
}

bool VeroziZadiDataClass::GetHasLiveLoadCase(int i) const
{
    if (i < 1 || i > p_LiveLoadList.count())
        return false;
    return !firstLoadWord(p_LiveLoadList.GetItem(i)->magnitude()).isEmpty();
}

bool VeroziZadiDataClass::GetHasLoad() const
{
    if (hasDeadLoad() || GetHasLiveLoad())
        return true;
    for (int i = 1; i <= p_LiveLoadList.count(); ++i)
        if (GetHasLiveLoadCase(i))
            return true;
    return false;
}

DeadLoadClass* VeroziZadiDataClass::CreateAndAddDeadLoad()
{
    auto* dl = new DeadLoadClass(this);
    p_DeadLoadList.add(dl);
    SetModified();
    return dl;
}

LiveLoadClass* VeroziZadiDataClass::CreateAndAddLiveLoad()
{
    auto* ll = new LiveLoadClass(this);
    p_LiveLoadList.add(ll);
    SetModified();
    return ll;
}

void VeroziZadiDataClass::RemoveDeadLoad(DeadLoadClass* dl)
{
    if (p_DeadLoadList.remove(dl))
        SetModified();
}

void VeroziZadiDataClass::RemoveLiveLoad(LiveLoadClass* ll)
{
    if (p_LiveLoadList.remove(ll))
        SetModified();
}

void VeroziZadiDataClass::PastePropertiesTo(VeroziZadiDataClass& target) const
{
    target.setMark(SaveData.Mark);
    target.setLocation(SaveData.Location);
    target.setDescription(SaveData.Description);
    target.setArea(SaveData.Area);
    target.setPitch(SaveData.Pitch);
    target.setPointLiveLoad(SaveData.PointLiveLoad);
    target.setLiveLoad(SaveData.LiveLoad);
    target.setWindLoadIn(SaveData.WindLoadIn);
    target.setWindLoadOut(SaveData.WindLoadOut);
    target.setNotes(SaveData.Notes);
    target.setDateMarkCreated(SaveData.DateMarkCreated);
    target.setDateMarkLastEdited(SaveData.DateMarkLastEdited);
    for (int i = 1; i <= p_DeadLoadList.count(); ++i)
        p_DeadLoadList.GetItem(i)->PastePropertiesTo(*target.CreateAndAddDeadLoad());
    for (int i = 1; i <= p_LiveLoadList.count(); ++i)
        p_LiveLoadList.GetItem(i)->PastePropertiesTo(*target.CreateAndAddLiveLoad());
}

void VeroziZadiDataClass::ClearAllData()
{
    SaveData.Mark.clear();
    SaveData.Description.clear();
    SaveData.LiveLoad.clear();
    SaveData.WindLoadIn.clear();
    SaveData.WindLoadOut.clear();
    SaveData.Notes.clear();
    SaveData.Area = 0;
    SaveData.Pitch = 0;
    SaveData.PointLiveLoad = 0;
    SaveData.Location = ll_Roof;
    p_DeadLoadList.clear();
    p_LiveLoadList.clear();
}

QString VeroziZadiDataClass::GetSumDLString(const TStressFormatter& KelvraSystemData, bool RoundNumber) const
{
    const double sum = GetDeadLoadMagnitudeSum();
    if (sum == 0)
        return QStringLiteral("0");
    if (RoundNumber && KelvraSystemData)
        return KelvraSystemData(sum);
    return KelvraCompString::Real_to_str(sum, 0, 3, 0);
}

QString VeroziZadiDataClass::GetSumPitchDLString(const TStressFormatter& KelvraSystemData) const
{
    if (SaveData.Location != ll_Roof)
        return {};
    double sum = 0;
    for (int i = 1; i <= p_DeadLoadList.count(); ++i) {
        const DeadLoadClass* dl = p_DeadLoadList.GetItem(i);
        if (dl->modifyByPitch())
            sum += dl->magnitude() / KelvraCompMath::DCos(SaveData.Pitch);
    }
    if (sum == 0)
        return QStringLiteral("0");
    return KelvraSystemData ? KelvraSystemData(sum) : KelvraCompString::Real_to_str(sum, 0, 3, 0);
}

QString VeroziZadiDataClass::GetSumPlanDLString(const TStressFormatter& KelvraSystemData) const
{
    if (SaveData.Location != ll_Roof)
        return {};
    double sum = 0;
    for (int i = 1; i <= p_DeadLoadList.count(); ++i) {
        const DeadLoadClass* dl = p_DeadLoadList.GetItem(i);
        if (!dl->modifyByPitch())
            sum += dl->magnitude();
    }
    if (sum == 0)
        return QStringLiteral("0");
    return KelvraSystemData ? KelvraSystemData(sum) : KelvraCompString::Real_to_str(sum, 0, 3, 0);
}

QString VeroziZadiDataClass::GetUDLString() const
{
    constexpr int Fields = 15;
    const double sum = GetDeadLoadMagnitudeSum();
    QString result = sum == 0 ? QStringLiteral("0") : twoDecimals(sum);
    result += GetHasLiveLoad() ? QLatin1Char(',') + SaveData.LiveLoad : QStringLiteral(",0");
    int fields = 2;
    for (int i = 1; i <= p_LiveLoadList.count(); ++i, ++fields) {
        const QString word = firstLoadWord(p_LiveLoadList.GetItem(i)->magnitude());
        result += QLatin1Char(',') + (word.isEmpty() ? QStringLiteral("0") : word);
    }
    for (; fields < Fields; ++fields)
        result += QStringLiteral(",0");
    return result;
}

void VeroziZadiDataClass::ImportDataFromUDLString(const QString& UDLStr)
{
    CreateAndAddDeadLoad()->setMagnitude(KelvraCompString::Str_to_Real(KelvraCompString::ExtractCommaWord(UDLStr, 1)));
    setLiveLoad(KelvraCompString::ExtractCommaWord(UDLStr, 2));
    for (int field = 3; field <= 8; ++field)
        CreateAndAddLiveLoad()->setMagnitude(KelvraCompString::ExtractCommaWord(UDLStr, field));
}

bool VeroziZadiDataClass::HasLongMagnitude() const
{
    for (int i = 1; i <= p_LiveLoadList.count(); ++i)
        if (KelvraCompString::WordCnt(p_LiveLoadList.GetItem(i)->magnitude()) >= 2)
            return true;
    return false;
}

void VeroziZadiDataClass::SaveObjects(ZMStreamWriter& out)
{
    for (int i = 1; i <= p_DeadLoadList.count(); ++i)
        p_DeadLoadList.GetItem(i)->SaveIt(out);
    for (int i = 1; i <= p_LiveLoadList.count(); ++i)
        p_LiveLoadList.GetItem(i)->SaveIt(out);
    ZMObjectClass::SaveObjects(out);
}

void VeroziZadiDataClass::SaveIt(ZMStreamWriter& out)
{
    ZMObjectClass::SaveIt(out);
    out.writeInt32(VeroziZadiDataSaveDataType::Size);
    out.writeFixedText(SaveData.Mark, MarkUnits);
    out.writeByte(SaveData.Location);
    out.writePadding(1);
    out.writeFixedText(SaveData.Description, TextUnits);
    out.writePadding(2);
    out.writeDouble(SaveData.Area);
    out.writeDouble(SaveData.Pitch);
    out.writeDouble(SaveData.PointLiveLoad);
    out.writeFixedText(SaveData.LiveLoad, TextUnits);
    out.writeFixedText(SaveData.WindLoadIn, TextUnits);
    out.writeFixedText(SaveData.WindLoadOut, TextUnits);
    out.writeFixedText(SaveData.Notes, TextUnits);
    out.writeDouble(SaveData.DateMarkCreated);
    out.writeDouble(SaveData.DateMarkLastEdited);
    out.writeFixedText(SaveData.DefaultDataBlockName, TextUnits);
}

void VeroziZadiDataClass::RestoreIt(ZMStreamReader& in)
{
    ZMObjectClass::RestoreIt(in);
    if (in.readInt32() != VeroziZadiDataSaveDataType::Size)
        throw EDBBlobSize(str(ClassInfo.className));
    SaveData.Mark = in.readFixedText(MarkUnits);
    SaveData.Location = loadLocationFromNumber(in.readByte());
    in.skip(1);
    SaveData.Description = in.readFixedText(TextUnits);
    in.skip(2);
    SaveData.Area = in.readDouble();
    SaveData.Pitch = in.readDouble();
    SaveData.PointLiveLoad = in.readDouble();
    SaveData.LiveLoad = in.readFixedText(TextUnits);
    SaveData.WindLoadIn = in.readFixedText(TextUnits);
    SaveData.WindLoadOut = in.readFixedText(TextUnits);
    SaveData.Notes = in.readFixedText(TextUnits);
    SaveData.DateMarkCreated = in.readDouble();
    SaveData.DateMarkLastEdited = in.readDouble();
    SaveData.DefaultDataBlockName = in.readFixedText(TextUnits);
}

void VeroziZadiDataClass::SaveXMLAttributes(ZMXmlAttributes& attributes)
{
    ZMObjectClass::SaveXMLAttributes(attributes);
    attributes.add(QStringLiteral("Mark"), ZMXmlText::encode(SaveData.Mark));
    attributes.add(QStringLiteral("Description"), ZMXmlText::encode(SaveData.Description));
    attributes.add(QStringLiteral("LiveLoad"), ZMXmlText::encode(SaveData.LiveLoad));
    attributes.add(QStringLiteral("WindLoadIn"), ZMXmlText::encode(SaveData.WindLoadIn));
    attributes.add(QStringLiteral("WindLoadOut"), ZMXmlText::encode(SaveData.WindLoadOut));
    attributes.add(QStringLiteral("Notes"), ZMXmlText::encode(SaveData.Notes));
    attributes.add(QStringLiteral("DefaultDataBlockName"), ZMXmlText::encode(SaveData.DefaultDataBlockName));
    attributes.add(QStringLiteral("Area"), ZMXmlText::realToText(SaveData.Area));
    attributes.add(QStringLiteral("Pitch"), ZMXmlText::realToText(SaveData.Pitch));
    attributes.add(QStringLiteral("PointLiveLoad"), ZMXmlText::realToText(SaveData.PointLiveLoad));
    attributes.add(QStringLiteral("DateMarkCreated"), ZMXmlText::dateTimeToText(SaveData.DateMarkCreated));
    attributes.add(QStringLiteral("DateMarkLastEdited"), ZMXmlText::dateTimeToText(SaveData.DateMarkLastEdited));
    attributes.add(QStringLiteral("Location"), loadLocationName(SaveData.Location));
}

void VeroziZadiDataClass::SaveXMLObjects(ZMXmlWriter& writer, ZMProgressClass* progress)
{
    for (int i = 1; i <= p_DeadLoadList.count(); ++i)
        p_DeadLoadList.GetItem(i)->SaveToXML(writer);
    for (int i = 1; i <= p_LiveLoadList.count(); ++i)
        p_LiveLoadList.GetItem(i)->SaveToXML(writer);
    ZMObjectClass::SaveXMLObjects(writer, progress);
}

void VeroziZadiDataClass::RestoreAttribute(const QString& name, const QString& value)
{
    if (name == QLatin1String("Mark"))
        SaveData.Mark = ZMXmlText::decode(value).left(MarkLength);
    else if (name == QLatin1String("Description"))
        SaveData.Description = ZMXmlText::decode(value).left(TextLength);
    else if (name == QLatin1String("LiveLoad"))
        SaveData.LiveLoad = ZMXmlText::decode(value).left(TextLength);
    else if (name == QLatin1String("WindLoadIn"))
        SaveData.WindLoadIn = ZMXmlText::decode(value).left(TextLength);
    else if (name == QLatin1String("WindLoadOut"))
        SaveData.WindLoadOut = ZMXmlText::decode(value).left(TextLength);
    else if (name == QLatin1String("Notes"))
        SaveData.Notes = ZMXmlText::decode(value).left(TextLength);
    else if (name == QLatin1String("DefaultDataBlockName"))
        SaveData.DefaultDataBlockName = ZMXmlText::decode(value).left(TextLength);
    else if (name == QLatin1String("Area"))
        SaveData.Area = ZMXmlText::textToReal(value);
    else if (name == QLatin1String("Pitch"))
        SaveData.Pitch = ZMXmlText::textToReal(value);
    else if (name == QLatin1String("PointLiveLoad"))
        SaveData.PointLiveLoad = ZMXmlText::textToReal(value);
    else if (name == QLatin1String("DateMarkCreated"))
        SaveData.DateMarkCreated = ZMXmlText::textToDateTime(value);
    else if (name == QLatin1String("DateMarkLastEdited"))
        SaveData.DateMarkLastEdited = ZMXmlText::textToDateTime(value);
    else if (name == QLatin1String("Location"))
        SaveData.Location = loadLocationFromName(value);
    else
        ZMObjectClass::RestoreAttribute(name, value);
}

void VeroziZadiDataClass::RestoreObject(std::unique_ptr<ZMObjectClass> child)
{
    if (child->isA(DeadLoadClass::ClassInfo)) {
        child->setParent(this);
        p_DeadLoadList.add(std::move(child));
    } else if (child->isA(LiveLoadClass::ClassInfo)) {
        child->setParent(this);
        p_LiveLoadList.add(std::move(child));
    } else {
        ZMObjectClass::RestoreObject(std::move(child));
    }
}

void VeroziZadiDataClass::RenumberComponents()
{
    ZMObjectClass::RenumberComponents();
    for (int i = 1; i <= p_DeadLoadList.count(); ++i) {
        p_DeadLoadList.GetItem(i)->setNumber(i);
        p_DeadLoadList.GetItem(i)->RenumberComponents();
    }
    for (int i = 1; i <= p_LiveLoadList.count(); ++i) {
        p_LiveLoadList.GetItem(i)->setNumber(i);
        p_LiveLoadList.GetItem(i)->RenumberComponents();
    }
}

// The named-load settings files.

void VeroziZadiDataClass::readMarkSection(TKXIniFile& ini, const QString& section, const QString& loadPrefix,
                                          bool blockWindRule)
{
    auto realKey = [&](const char* key) {
        return KelvraCompString::Str_to_Real(ini.ReadString(section, str(key), QStringLiteral("0")));
    };
    SaveData.Description = ini.ReadString(section, QStringLiteral("Description"), QString()).left(TextLength);
    SaveData.Area = realKey("Area");
    SaveData.Pitch = realKey("Pitch");
    SaveData.PointLiveLoad = realKey("PointLiveLoad");
    SaveData.LiveLoad = ini.ReadString(section, QStringLiteral("LiveLoad"), QString()).left(TextLength);
    SaveData.WindLoadIn = ini.ReadString(section, QStringLiteral("WindLoad"), QString()).left(TextLength);
    SaveData.WindLoadOut = ini.ReadString(section, QStringLiteral("WindLoadOut"), QString()).left(TextLength);
    SaveData.Notes = (ini.ReadString(section, QStringLiteral("Notes1"), QString())
                      + ini.ReadString(section, QStringLiteral("Notes2"), QString()))
                         .left(TextLength);

    if (ini.ReadInteger(section, QStringLiteral("VersionNumber"), 0) > 0) {
        const int deadLoads = ini.ReadInteger(section, QStringLiteral("NumberOfDeadLoads"), 0);
        for (int k = 1; k <= deadLoads; ++k) {
            auto* dl = new DeadLoadClass(this);
            p_DeadLoadList.add(dl);
            dl->setNumber(k);
            dl->Load(ini, loadPrefix);
        }
        const int liveLoads = ini.ReadInteger(section, QStringLiteral("NumberOfLiveLoads"), 0);
        for (int j = 1; j <= liveLoads; ++j) {
            auto* ll = new LiveLoadClass(this);
            p_LiveLoadList.add(ll);
            ll->setNumber(j);
            ll->Load(ini, loadPrefix);
        }
        return;
    }

    // the older layout: "description__magnitude__flag" entries, and the
    // wind loads as live-load cases
    for (int k = 0;; ++k) {
        const QString entry = ini.ReadString(section, QStringLiteral("DeadLoad") + QString::number(k), QString());
        if (entry.isEmpty())
            break;
        const qsizetype first = entry.indexOf(OldLayoutSeparator);
        const QString description = first < 0 ? entry : entry.left(first);
        const QString rest = first < 0 ? QString() : entry.mid(first + OldLayoutSeparator.size());
        const qsizetype second = rest.indexOf(OldLayoutSeparator);
        const QString magnitude = second < 0 ? rest : rest.left(second);
        const QString flag = second < 0 ? QString() : rest.mid(second + OldLayoutSeparator.size());
        auto* dl = new DeadLoadClass(this);
        p_DeadLoadList.add(dl);
        dl->setDescription(description);
        dl->setMagnitude(oldLayoutMagnitude(magnitude));
        dl->setModifyByPitch(flag.trimmed() == QLatin1String("1"));
    }
    const bool windIn = !SaveData.WindLoadIn.isEmpty();
    const bool windOut = !SaveData.WindLoadOut.isEmpty();
    if (blockWindRule ? windIn : (windIn || windOut)) {
        auto* ll = new LiveLoadClass(this);
        p_LiveLoadList.add(ll);
        ll->setMagnitude(SaveData.WindLoadIn);
    }
    if (windOut) {
        auto* ll = new LiveLoadClass(this);
        p_LiveLoadList.add(ll);
        ll->setMagnitude(SaveData.WindLoadOut);
    }
}

void VeroziZadiDataClass::writeLoads(TKXIniFile& ini, const QString& loadPrefix)
{
    for (int k = 1; k <= p_DeadLoadList.count(); ++k) {
        p_DeadLoadList.GetItem(k)->setNumber(k);
        p_DeadLoadList.GetItem(k)->Save(ini, loadPrefix);
    }
    for (int j = 1; j <= p_LiveLoadList.count(); ++j) {
        p_LiveLoadList.GetItem(j)->setNumber(j);
        p_LiveLoadList.GetItem(j)->Save(ini, loadPrefix);
    }
}

void VeroziZadiDataClass::Load(const QString& FPath, const QString& FName, const QString& CurrMark)
{
    TKXIniFile ini(ldsFile(FPath, FName));
    QString mark = CurrMark;
    if (mark.isEmpty()) {
        QStringList marks;
        ini.ReadSection(MarksSection, marks);
        mark = marks.isEmpty() ? QString() : marks.first();
    }
    SaveData.Mark = mark.left(MarkLength);
    SaveData.Location = loadLocationFromNumber(ini.ReadInteger(MarksSection, SaveData.Mark, 0));
    p_DeadLoadList.clear();
    p_LiveLoadList.clear();
    SaveData.DateMarkCreated = ini.ReadReal(SaveData.Mark, QStringLiteral("DateMarkCreated"), 0);
    SaveData.DateMarkLastEdited = ini.ReadReal(SaveData.Mark, QStringLiteral("DateMarkLastEdited"), 0);
    readMarkSection(ini, SaveData.Mark, LoadSectionPrefix + SaveData.Mark, false);
    SetModified();
}

bool VeroziZadiDataClass::Save(const QString& FPath, const QString& FName)
{
    TKXIniFile ini(ldsFile(FPath, FName));
    ini.beginUpdate();
    const QString& mark = SaveData.Mark;
    if (!ini.ValueExists(MarksSection, mark)) {
        SaveData.DateMarkCreated = DateTimeValue::fromDate(QDate::currentDate());
        SaveData.DateMarkLastEdited = DateTimeValue::fromDateTime(QDateTime::currentDateTime());
    } else if (modified()) {
        SaveData.DateMarkLastEdited = DateTimeValue::fromDateTime(QDateTime::currentDateTime());
    }
    ini.WriteInteger(MarksSection, mark, SaveData.Location);
    ini.EraseSection(mark);
    ini.WriteString(mark, QStringLiteral("Description"), SaveData.Description);
    ini.WriteString(mark, QStringLiteral("Area"), twoDecimals(SaveData.Area));
    ini.WriteString(mark, QStringLiteral("Pitch"), twoDecimals(SaveData.Pitch));
    ini.WriteString(mark, QStringLiteral("PointLiveLoad"), twoDecimals(SaveData.PointLiveLoad));
    ini.WriteString(mark, QStringLiteral("LiveLoad"), SaveData.LiveLoad);
    ini.WriteString(mark, QStringLiteral("WindLoad"), SaveData.WindLoadIn);
    ini.WriteString(mark, QStringLiteral("WindLoadOut"), SaveData.WindLoadOut);
    ini.WriteString(mark, QStringLiteral("Notes1"), SaveData.Notes);
    ini.WriteReal(mark, QStringLiteral("DateMarkCreated"), SaveData.DateMarkCreated);
    ini.WriteReal(mark, QStringLiteral("DateMarkLastEdited"), SaveData.DateMarkLastEdited);
    ini.WriteInteger(mark, QStringLiteral("VersionNumber"), 1);
    ini.WriteInteger(mark, QStringLiteral("NumberOfDeadLoads"), p_DeadLoadList.count());
    ini.WriteInteger(mark, QStringLiteral("NumberOfLiveLoads"), p_LiveLoadList.count());
    writeLoads(ini, LoadSectionPrefix + mark);
    const bool written = ini.endUpdate();
    SetModified();
    return written;
}

bool VeroziZadiDataClass::MarkExists(const QString& FPath, const QString& FName, const QString& CurrMark)
{
    TKXIniFile ini(ldsFile(FPath, FName));
    return ini.ValueExists(MarksSection, CurrMark);
}

bool VeroziZadiDataClass::DeleteMark(const QString& FPath, const QString& FName, const QString& CurrMark)
{
    TKXIniFile ini(ldsFile(FPath, FName));
    ini.beginUpdate();
    ini.EraseSection(CurrMark);
    QStringList marks;
    ini.ReadSection(MarksSection, marks);
    QStringList values;
    for (const QString& m : marks)
        values.append(ini.ReadString(MarksSection, m, QStringLiteral("0")));
    ini.EraseSection(MarksSection);
    for (qsizetype i = 0; i < marks.size(); ++i)
        if (marks.at(i) != CurrMark)
            ini.WriteString(MarksSection, marks.at(i), values.at(i));
    return ini.endUpdate();
}

void VeroziZadiDataClass::GetMarkList(const QString& FPath, const QString& FName, int CurrLocation,
                                      QStringList& MarkList, QStringList* DescriptionList, int SetInOrder)
{
    MarkList.clear();
    if (DescriptionList)
        DescriptionList->clear();
    TKXIniFile ini(ldsFile(FPath, FName));
    QStringList marks;
    ini.ReadSection(MarksSection, marks);
    for (const QString& m : marks)
        if (ini.ReadInteger(MarksSection, m, -1) == CurrLocation)
            MarkList.append(m);
    if (DescriptionList)
        for (const QString& m : MarkList)
            DescriptionList->append(ini.ReadString(m, QStringLiteral("Description"), QString()));
    if (SetInOrder == 1)
        KelvraCompString::SetStringListInOrder(MarkList, DescriptionList);
}

QString VeroziZadiDataClass::GetSearchMark(const QString& FPath, const QString& FName, int Num, int SetInOrder)
{
    QStringList all;
    for (int location = ll_Roof; location <= ll_Floor; ++location) {
        QStringList marks;
        GetMarkList(FPath, FName, location, marks, nullptr, SetInOrder);
        all += marks;
    }
    return Num >= 1 && Num <= all.size() ? all.at(Num - 1) : QString();
}

bool VeroziZadiDataClass::CopyMark(const QString& FPath, const QString& FName, const QString& FromMark,
                                   const QString& ToMark)
{
    Load(FPath, FName, FromMark);
    SaveData.Mark = ToMark.left(MarkLength);
    return Save(FPath, FName);
}

void VeroziZadiDataClass::LoadADefault(const QString& FPath, const QString& BlockName, bool TryLoadMark)
{
    TKXIniFile ini(defaultListFile(FPath));
    SaveData.DefaultDataBlockName = BlockName.left(TextLength);
    if (TryLoadMark) {
        SaveData.Mark = ini.ReadString(BlockName, QStringLiteral("Mark"), QString()).toUpper().left(MarkLength);
        p_DeadLoadList.clear();
        p_LiveLoadList.clear();
    }
    readMarkSection(ini, BlockName, LoadSectionPrefix + BlockName, true);
}

bool VeroziZadiDataClass::SaveAsDefault(const QString& FPath, const QString& Header, const QString& BlockName)
{
    TKXIniFile ini(defaultListFile(FPath));
    ini.beginUpdate();
    ini.WriteInteger(Header, BlockName, 0);
    ini.EraseSection(BlockName);
    ini.WriteString(BlockName, QStringLiteral("Mark"), SaveData.Mark);
    ini.WriteString(BlockName, QStringLiteral("Description"), SaveData.Description);
    ini.WriteString(BlockName, QStringLiteral("Area"), twoDecimals(SaveData.Area));
    ini.WriteString(BlockName, QStringLiteral("Pitch"), twoDecimals(SaveData.Pitch));
    ini.WriteString(BlockName, QStringLiteral("PointLiveLoad"), twoDecimals(SaveData.PointLiveLoad));
    ini.WriteString(BlockName, QStringLiteral("LiveLoad"), SaveData.LiveLoad);
    ini.WriteString(BlockName, QStringLiteral("WindLoad"), SaveData.WindLoadIn);
    ini.WriteString(BlockName, QStringLiteral("WindLoadOut"), SaveData.WindLoadOut);
    ini.WriteString(BlockName, QStringLiteral("Notes1"), SaveData.Notes);
    ini.WriteInteger(BlockName, QStringLiteral("VersionNumber"), 1);
    ini.WriteInteger(BlockName, QStringLiteral("NumberOfDeadLoads"), p_DeadLoadList.count());
    ini.WriteInteger(BlockName, QStringLiteral("NumberOfLiveLoads"), p_LiveLoadList.count());
    writeLoads(ini, LoadSectionPrefix + BlockName);
    return ini.endUpdate();
}
