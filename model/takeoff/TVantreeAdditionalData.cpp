/*
 * Keeps a job's hand-added order items as five lists in memory and moves them to and from an
 * ini-style file. Load empties the lists, then fills them from a copy kept by a ReferenceFileScope
 * or through loadFile, which picks the stored form list by list. Edits stay in memory until Save
 * writes all five lists in the current form, whichever form was read. Each list has its own cursor
 * for the getters, and removing or copying a floor's items sets all five back to -1. A Load that
 * finds the file but cannot open it blocks Save until a later Load does not fail.
 */
#include "model/takeoff/TVantreeAdditionalData.h"

#include "core/controls/PromptHandler.h"
#include "core/files/IniFileCache.h"
#include "core/files/ReferenceFileScope.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/maths/RealToInt.h"
#include "core/text/KelvraCompString.h"
#include "model/takeoff/TakeoffTextFields.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

using KelvraCompString::Int_to_Str;
using TakeoffTextFields::FieldReader;
using TakeoffTextFields::FieldWriter;

namespace TakeoffAdditionalItemsDataClass {

// For example, 2.45 becomes "2.4500000000", then "2.45": 4 characters with the point at index 1,
// so 4 - 1 - 1 = 2. Decimals past the tenth are rounded away before the count.
int CountDecimalPlaces(double Value)
{
    QString text = QString::number(Value, 'f', 10);
    const qsizetype point = text.indexOf(u'.');
    // An infinite or NaN value is formatted as a word without a point and counts as 0 decimals.
    if (point < 0)
        return 0;
    // The loop stops at the point at the latest, so the zeros of a whole part are not eaten: 10
    // becomes "10." and gives 3 - 2 - 1 = 0.
    while (text.endsWith(u'0'))
        text.chop(1);
    return int(text.size() - point - 1);
}

} // namespace TakeoffAdditionalItemsDataClass

namespace {

// These names are part of the file format, spelling included: with a changed name, lists already
// stored under the old one would no longer be found. The last three also serve as suffixes in an
// older form, as in "1FlooringItems".
const QString SecAditionalData = QStringLiteral("AditionalData");
const QString SecByOthers = QStringLiteral("AditionalByOthersData");
const QString SecTimber = QStringLiteral("AdditionalTimberItems");
const QString SecPacking = QStringLiteral("SteelBeamPackingTimberItems");
const QString SecFlooring = QStringLiteral("FlooringItems");

// Keys of the older forms, where each value has a name. The current form stores the same values by
// position, and Save does not write these keys.
const QString KeyProductCode = QStringLiteral("ProductCode");
const QString KeyQuantity = QStringLiteral("Quantity");
const QString KeyFloor = QStringLiteral("Floor");
const QString KeyUnitCost = QStringLiteral("UnitCost");
const QString KeyOrderLength = QStringLiteral("OrderLength");
const QString KeyShow = QStringLiteral("ShowOnMemberschedule");
const QString KeyNotes = QStringLiteral("Notes");
const QString KeyDescription = QStringLiteral("Description");

// The order of the fields is the format: readItemText takes them back by position, so both must
// change together, and a new field belongs at the end if stored lines are to keep their meaning.
// Without full, the line ends after six fields; this is the form of the by-others list.
QString itemText(const TAditionalData& d, bool full)
{
    FieldWriter w;
    w.text(d.Description).text(d.Notes).integer(d.Floor).integer(d.Quantity).real(d.UnitCost).real(d.OrderLength);
    if (full)
        w.text(d.ProductCode).boolean(d.ShowOnMemberschedule);
    return w.result();
}

// Positions count from 1. The value of full must match the one the line was written with, which is
// why each list uses the same setting in loadFile and in Save.
TAditionalData readItemText(const QString& text, bool full)
{
    const FieldReader r(text);
    TAditionalData d;
    d.Description = r.text(1);
    d.Notes = r.text(2);
    d.Floor = r.integer(3);
    d.Quantity = r.integer(4);
    d.UnitCost = r.real(5);
    d.OrderLength = r.real(6);
    // In the six-field form the product code stays empty and the schedule flag false, the defaults
    // of TAditionalData.
    if (full) {
        d.ProductCode = r.text(7);
        d.ShowOnMemberschedule = r.boolean(8);
    }
    return d;
}

// The seventeen fields are not in the order in which the struct declares them; what counts is that
// they match the positions in readTimberText. CutTo and CostType are stored as their ordinals, so
// reordering either enumeration would change the meaning of stored lines.
QString timberText(const TAdditionalTimberItems& t)
{
    return FieldWriter()
        .text(t.Timber).text(t.Grade).integer(t.Depth).integer(t.Width).integer(t.NumberOf).integer(t.Floor)
        .real(t.OrderLength).text(t.Label_).boolean(t.SendToSaw).integer(t.CutTo).boolean(t.ApplyTreatement)
        .integer(t.Treatmentclass).text(t.FinishGrade).text(t.Description).boolean(t.IsAncillary)
        .boolean(t.ShowOnSchedule).integer(t.CostType)
        .result();
}

// An ordinal of a stored enumeration: a whole number from 0 to last, else 0
// (the first value), so no value outside the enumeration gets in.
int ordinal(const QString& text, int last)
{
    // With last = 2, " 1 " gives 1 after trimming, while "3", "-1" and "x" give 0.
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok && v >= 0 && v <= last ? v : 0;
}

TAdditionalTimberItems readTimberText(const QString& text)
{
    const FieldReader r(text);
    TAdditionalTimberItems t;
    t.Timber = r.text(1);
    t.Grade = r.text(2);
    t.Depth = r.integer(3);
    t.Width = r.integer(4);
    t.NumberOf = r.integer(5);
    t.Floor = r.integer(6);
    t.OrderLength = r.real(7);
    t.Label_ = r.text(8);
    t.SendToSaw = r.boolean(9);
    // The field is taken as text so that ordinal can check it before the cast. Cut_To_Length here
    // and st_Flooring below are the highest ordinals let through: an enumerator added after either
    // would be read back as the first value until the bound is moved.
    t.CutTo = TCutToType(ordinal(r.number(10), Cut_To_Length));
    t.ApplyTreatement = r.boolean(11);
    t.Treatmentclass = r.integer(12);
    t.FinishGrade = r.text(13);
    t.Description = r.text(14);
    t.IsAncillary = r.boolean(15);
    t.ShowOnSchedule = r.boolean(16);
    t.CostType = TCostType(ordinal(r.number(17), st_Flooring));
    return t;
}

// The current form of one list: keys "1", "2", ... up to the first that is
// missing or empty.
template <typename T, typename Read>
bool readCurrentForm(const TKXIniFile& ini, const QString& section, QList<T>& list, Read read)
{
    // Key "1" alone decides whether the list is in this form. False tells the caller to try the
    // older forms; an empty list, which has no section, takes that way too.
    if (ini.ReadString(section, QStringLiteral("1"), QString()).isEmpty())
        return false;
    // Counting starts again at 1, so the item just tested is read here as well. A gap ends the
    // list: with keys 1, 2 and 4, item 4 is not loaded.
    for (int n = 1;; ++n) {
        const QString text = ini.ReadString(section, Int_to_Str(n), QString());
        if (text.isEmpty())
            break;
        list.append(read(text));
    }
    return true;
}

// Numbers the items from 1 without gaps, as readCurrentForm needs, and writes nothing for an empty
// list. T cannot be deduced from a lambda passed for a std::function parameter, so the calls name
// it.
template <typename T>
void writeSection(TKXIniFile& ini, const QString& section, const QList<T>& list,
                  const std::function<QString(const T&)>& text)
{
    int n = 0;
    for (const T& item : list)
        ini.WriteString(section, Int_to_Str(++n), text(item));
}

// One item of the older forms that keep an item in a section of its own.
TAditionalData readItemSection(const TKXIniFile& ini, const QString& section, bool showDefault)
{
    TAditionalData d;
    d.ProductCode = ini.ReadString(section, KeyProductCode, QString());
    d.Quantity = ini.ReadInteger(section, KeyQuantity, 0);
    // A section without a floor puts its item on floor 1, not 0, because 0 stands for every floor
    // in DisposeList.
    d.Floor = ini.ReadInteger(section, KeyFloor, 1);
    d.UnitCost = ini.ReadReal(section, KeyUnitCost, 0);
    d.OrderLength = ini.ReadReal(section, KeyOrderLength, 0);
    // The fallback differs by list: items to be supplied pass true, the lists read by
    // readNumberedItems pass false.
    d.ShowOnMemberschedule = ini.ReadBool(section, KeyShow, showDefault);
    d.Notes = ini.ReadString(section, KeyNotes, QString());
    d.Description = ini.ReadString(section, KeyDescription, QString());
    return d;
}

// Sections "1" + suffix, "2" + suffix, ... while their Description is set.
void readNumberedItems(const TKXIniFile& ini, const QString& suffix, QList<TAditionalData>& list)
{
    // The Description doubles as the end mark, so an item without one hides those numbered after
    // it. With suffix "ByOthers" the sections are "1ByOthers", "2ByOthers" and so on.
    for (int n = 1;; ++n) {
        const QString section = Int_to_Str(n) + suffix;
        if (ini.ReadString(section, KeyDescription, QString()).isEmpty())
            break;
        list.append(readItemSection(ini, section, false));
    }
}

// Floor 0 matches every item, so a caller that means one particular floor has to rule out 0 first,
// as DeleteFloorLevelData does.
template <typename T>
void removeFloor(QList<T>& list, int floor)
{
    list.removeIf([floor](const T& item) { return floor == 0 || item.Floor == floor; });
}

template <typename T>
void copyFloor(QList<T>& list, int from, int to)
{
    // The size is taken before anything is appended, so the loop sees only the items that were
    // there at the start. Against a growing list, equal floors would make it copy its own copies
    // without end.
    const qsizetype n = list.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (list.at(i).Floor == from) {
            // A copy by value, because the original keeps its floor and append may move the list's
            // storage, which would leave a reference dangling.
            T copy = list.at(i);
            copy.Floor = to;
            list.append(copy);
        }
    }
}

template <typename T>
bool toStart(const QList<T>& list, qsizetype& cursor)
{
    if (list.isEmpty())
        return false;
    cursor = 0;
    return true;
}

// A cursor at -1 is not moved to the first item, so a walk has to begin with toStart. With three
// items the cursor goes 0, 1, 2; the next call returns false and leaves it on 2.
template <typename T>
bool toNext(const QList<T>& list, qsizetype& cursor)
{
    if (cursor < 0 || cursor + 1 >= list.size())
        return false;
    ++cursor;
    return true;
}

} // namespace

// The number of decimals comes from the value itself and is passed for both of the last two
// arguments: 3.6 asks for 1 decimal, 4.0 for none.
QString TVantreeAdditionalData::lengthText(double length)
{
    const int decimals = TakeoffAdditionalItemsDataClass::CountDecimalPlaces(length);
    return KelvraCompString::Real_to_str(length, 0.0, decimals, decimals);
}

QString TVantreeAdditionalData::GetAdditionalTimberItemsOrderLengthInMilliMetersStr() const
{
    return Int_to_Str(RealToInt::roundToInt(timber().OrderLength * 1000.0));
}

// At -1 the getters return empty values. DisposeList calls this even when no item matched, since
// after a removal an old index could point at a different item or past the end.
void TVantreeAdditionalData::resetCursors()
{
    AditionalData = AditionalByOthersData = SteelBeamPackingTimberItems = FlooringItems = AdditionalTimberItems = -1;
}

namespace {

// The job's additional items a reference-file scope (a size search, which
// costs the job's order for every candidate) keeps, by file and floors.
using KeptLoads = QHash<QString, TVantreeAdditionalData>;

} // namespace

// The lists, the failure flag and the message are cleared first, so nothing of an earlier job
// remains, whichever way the new data comes in.
void TVantreeAdditionalData::Load(const QString& FPath, const QString& FName, int NumberOfFloors)
{
    DisposeList(0);
    m_loadFailed = false;
    m_lastError.clear();
    const QString path = SuitePaths::resolve(FPath, FName + FileExtension);
    // The floor count is part of the key because the per-floor form reads only as many floors as
    // it is told: the same file loaded for 2 and for 3 floors can give different lists.
    const QString keptAs = path + u'|' + QString::number(NumberOfFloors);
    if (const KeptLoads* kept = ReferenceFileScope::kept<KeptLoads>()) {
        const auto known = kept->constFind(keptAs);
        // The assignment replaces the whole object, cursors included; they are -1 in the kept
        // copy, as after a fresh load. QList shares its data until one side is changed, so later
        // edits here do not reach the kept copy.
        if (known != kept->cend()) {
            *this = *known;
            return;
        }
    }
    loadFile(path, NumberOfFloors);
    // A failed load is not kept, so the next Load within the scope tries the file again.
    if (KeptLoads* kept = ReferenceFileScope::kept<KeptLoads>(); kept && !m_loadFailed)
        kept->insert(keptAs, *this);
}

// Appends to lists that Load has already emptied. Each list finds its own form, so one file may
// hold some lists in the current form and others in an older one.
void TVantreeAdditionalData::loadFile(const QString& path, int NumberOfFloors)
{
    // Tells a missing file from one that cannot be opened. A missing file is no error: reading
    // goes on and finds no items. One that exists but does not open sets the flag that makes Save
    // refuse, so that empty lists do not replace its contents.
    if (QFileInfo::exists(path)) {
        QFile probe(path);
        if (!probe.open(QIODevice::ReadOnly)) {
            m_loadFailed = true;
            m_lastError = QStringLiteral("%1 could not be read: %2").arg(path, probe.errorString());
            return;
        }
    }
    // the file read once for all its items, not once a value
    const TKXIniFile file(path);
    const TKXIniFile ini(file.FileName(), IniFileCache::document(file.FileName()));

    // Items to be supplied.
    QStringList keys;
    ini.ReadSection(QStringLiteral("List"), keys);
    // First older form: the keys of "List" are the descriptions, and each names the section with
    // the item's details. It is tested before the current form, so when "List" has keys, the
    // "AditionalData" section is not looked at.
    if (!keys.isEmpty()) {
        for (const QString& key : std::as_const(keys)) {
            TAditionalData d = readItemSection(ini, key, true);
            // The key replaces whatever Description the section itself may hold.
            d.Description = key;
            StartAditionalData.append(d);
        }
    } else if (readCurrentForm(ini, SecAditionalData, StartAditionalData,
                               [](const QString& t) { return readItemText(t, true); })) {
    } else if (ini.SectionExists(QStringLiteral("1"))) {
        // Second older form: plain sections "1", "2" and so on. Here the end is the first section
        // that does not exist, so an item with an empty description is loaded and does not stop
        // the loop.
        for (int n = 1; ini.SectionExists(Int_to_Str(n)); ++n)
            StartAditionalData.append(readItemSection(ini, Int_to_Str(n), true));
    } else {
        // Third older form, tried when none of the others matched: one list per floor. A key K in
        // "List2" has its details in section "2~K". Lists above NumberOfFloors are not read.
        for (int d = 1; d <= NumberOfFloors; ++d) {
            const QString listSection = QStringLiteral("List") + Int_to_Str(d);
            ini.ReadSection(listSection, keys);
            for (const QString& key : std::as_const(keys)) {
                const QString section = Int_to_Str(d) + u'~' + key;
                TAditionalData item;
                item.Description = key;
                // The floor is the value stored beside the key, not the number of the list: a key
                // in "List2" with the value 3 gives an item on floor 3, though its details still
                // come from the section starting with "2~".
                item.Floor = ini.ReadInteger(listSection, key, 1);
                item.ProductCode = ini.ReadString(section, KeyProductCode, QString());
                item.Quantity = ini.ReadInteger(section, KeyQuantity, 0);
                item.UnitCost = ini.ReadReal(section, KeyUnitCost, 0);
                item.OrderLength = ini.ReadReal(section, KeyOrderLength, 0);
                item.ShowOnMemberschedule = ini.ReadBool(section, KeyShow, true);
                item.Notes = ini.ReadString(section, KeyNotes, QString());
                StartAditionalData.append(item);
            }
        }
    }

    // Items by others.
    if (!readCurrentForm(ini, SecByOthers, StartAditionalByOthersData,
                         [](const QString& t) { return readItemText(t, false); }))
        readNumberedItems(ini, QStringLiteral("ByOthers"), StartAditionalByOthersData);

    // Additional timber items.
    if (!readCurrentForm(ini, SecTimber, StartAdditionalTimberItems, readTimberText)) {
        // Older form with one section per item: "1AdditionalTimberItems", "2AdditionalTimberItems"
        // and so on. An empty Timber ends the list, as an empty Description does in
        // readNumberedItems.
        for (int n = 1;; ++n) {
            const QString s = Int_to_Str(n) + SecTimber;
            TAdditionalTimberItems t;
            t.Timber = ini.ReadString(s, QStringLiteral("Timber"), QString());
            if (t.Timber.isEmpty())
                break;
            t.Depth = ini.ReadInteger(s, QStringLiteral("Depth"), 0);
            t.Width = ini.ReadInteger(s, QStringLiteral("Width"), 0);
            t.NumberOf = ini.ReadInteger(s, QStringLiteral("NumberOf"), 0);
            // Without a stored floor a timber item gets 0, where the other older forms give 1.
            t.Floor = ini.ReadInteger(s, KeyFloor, 0);
            t.OrderLength = ini.ReadReal(s, KeyOrderLength, 0);
            t.Label_ = ini.ReadString(s, QStringLiteral("Label_"), QString());
            t.FinishGrade = ini.ReadString(s, QStringLiteral("FinishGrade"), QString());
            t.Description = ini.ReadString(s, KeyDescription, QString());
            t.Grade = ini.ReadString(s, QStringLiteral("Grade"), QString());
            t.SendToSaw = ini.ReadBool(s, QStringLiteral("SendToSaw"), false);
            t.IsAncillary = ini.ReadBool(s, QStringLiteral("IsAncillary"), false);
            t.ShowOnSchedule = ini.ReadBool(s, QStringLiteral("ShowOnSchedule"), false);
            t.ApplyTreatement = ini.ReadBool(s, QStringLiteral("ApplyTreatement"), false);
            t.Treatmentclass = ini.ReadInteger(s, QStringLiteral("Treatmentclass"), 0);
            // Both enumerations are read as text and pass through the same check as in
            // readTimberText, so a missing or out-of-range entry becomes the first value.
            t.CutTo = TCutToType(ordinal(ini.ReadString(s, QStringLiteral("CutTo"), QString()), Cut_To_Length));
            t.CostType = TCostType(ordinal(ini.ReadString(s, QStringLiteral("CostType"), QString()), st_Flooring));
            StartAdditionalTimberItems.append(t);
        }
    }

    // Steel-beam packing and flooring.
    if (!readCurrentForm(ini, SecPacking, StartSteelBeamPackingTimberItems,
                         [](const QString& t) { return readItemText(t, true); }))
        readNumberedItems(ini, SecPacking, StartSteelBeamPackingTimberItems);
    if (!readCurrentForm(ini, SecFlooring, StartFlooringItems,
                         [](const QString& t) { return readItemText(t, true); }))
        readNumberedItems(ini, SecFlooring, StartFlooringItems);
}

// Returns true only after the whole update has ended without error. The lists and cursors are not
// changed, so after a failure the caller still has its data and can try again.
bool TVantreeAdditionalData::Save(const QString& FPath, const QString& FName)
{
    const QString path = SuitePaths::resolve(FPath, FName + FileExtension);
    // Records the message, shows it and returns false, so that each failing path can end with a
    // single return.
    auto tell = [this](const QString& text) {
        m_lastError = text;
        PromptRequest request;
        request.type = mtWarning;
        request.icon = PromptIcon::Warning;
        request.text = text;
        showPrompt(request);
        return false;
    };
    // Tested before the file is opened for writing. Edits made after the failed Load do not lift
    // the block; only another Load resets the flag.
    if (m_loadFailed)
        return tell(QStringLiteral("The additional items were not saved: %1 could not be read, so it is left as it "
                                   "is.")
                        .arg(path));
    TKXIniFile ini(path);
    // The file is built anew, not patched. If a list shrank from five items to three, leftover
    // keys "4" and "5" would be read back as items; likewise a leftover "List" section would win
    // over the new data.
    ini.beginFreshUpdate();
    const std::function<QString(const TAditionalData&)> full = [](const TAditionalData& d) {
        return itemText(d, true);
    };
    writeSection<TAditionalData>(ini, SecAditionalData, StartAditionalData, full);
    // By-others items go out without product code and schedule flag, in step with the short form
    // loadFile expects for this section.
    writeSection<TAditionalData>(ini, SecByOthers, StartAditionalByOthersData,
                                 [](const TAditionalData& d) { return itemText(d, false); });
    writeSection<TAdditionalTimberItems>(ini, SecTimber, StartAdditionalTimberItems, timberText);
    writeSection<TAditionalData>(ini, SecPacking, StartSteelBeamPackingTimberItems, full);
    writeSection<TAditionalData>(ini, SecFlooring, StartFlooringItems, full);
    // The outcome is known only here, so the result of this call decides what Save returns.
    if (!ini.endUpdate())
        return tell(QStringLiteral("The additional items could not be saved: %1").arg(ini.lastError()));
    m_lastError.clear();
    return true;
}

// The five lists are handled together, so a list added to the class needs its line here, as well
// as in CopyDataToFloor, loadFile and Save.
void TVantreeAdditionalData::DisposeList(int Floor)
{
    removeFloor(StartAditionalData, Floor);
    removeFloor(StartAditionalByOthersData, Floor);
    removeFloor(StartAdditionalTimberItems, Floor);
    removeFloor(StartSteelBeamPackingTimberItems, Floor);
    removeFloor(StartFlooringItems, Floor);
    resetCursors();
}

void TVantreeAdditionalData::DeleteFloorLevelData(int FloorToDelete)
{
    // Floor 0 holds no items; it never means every floor here.
    if (FloorToDelete != 0)
        DisposeList(FloorToDelete);
}

void TVantreeAdditionalData::CopyDataToFloor(int FromFloor, int ToFloor)
{
    // Onto itself the copy would first remove what it is to copy.
    if (FromFloor == ToFloor || ToFloor == 0)
        return;
    // Clearing the target first makes this a replacement: with two items on floor 1 and three on
    // floor 2, copying 1 to 2 leaves two on each. A source floor without items leaves the target
    // empty. This call also resets the cursors. Target 0 is turned away above because it would
    // empty every list, the source floor included.
    DisposeList(ToFloor);
    copyFloor(StartAditionalData, FromFloor, ToFloor);
    copyFloor(StartAditionalByOthersData, FromFloor, ToFloor);
    copyFloor(StartAdditionalTimberItems, FromFloor, ToFloor);
    copyFloor(StartSteelBeamPackingTimberItems, FromFloor, ToFloor);
    copyFloor(StartFlooringItems, FromFloor, ToFloor);
}

namespace {

// Quantity and floor are neighbouring ints, cost and order length neighbouring doubles, so a
// swapped pair at a call still compiles. Values are stored as given, without a range check.
TAditionalData makeItem(const QString& Des, const QString& Note, const QString& ProductCode_, int Qua, int Flr,
                        double Cost, double Order, bool ShowOnMemberschedule_)
{
    TAditionalData d;
    d.Description = Des;
    d.Notes = Note;
    d.ProductCode = ProductCode_;
    d.Quantity = Qua;
    d.Floor = Flr;
    d.UnitCost = Cost;
    d.OrderLength = Order;
    d.ShowOnMemberschedule = ShowOnMemberschedule_;
    return d;
}

} // namespace

// The cursor does not follow the new item, unlike in AddAdditionalTimberItems. For a by-others
// item the product code and schedule flag are held in memory but are not part of what Save writes.
void TVantreeAdditionalData::AddPointer(const QString& Des, const QString& Note, const QString& ProductCode_, int Qua,
                                        int Flr, double Cost, double Order, bool AddToByOthers,
                                        bool ShowOnMemberschedule_)
{
    const TAditionalData d = makeItem(Des, Note, ProductCode_, Qua, Flr, Cost, Order, ShowOnMemberschedule_);
    (AddToByOthers ? StartAditionalByOthersData : StartAditionalData).append(d);
}

void TVantreeAdditionalData::AddSteelBeamPackingTimberItems(const QString& Des, const QString& Note,
                                                            const QString& ProductCode_, int Qua, int Flr, double Cost,
                                                            double Order, bool, bool ShowOnMemberschedule_)
{
    StartSteelBeamPackingTimberItems.append(
        makeItem(Des, Note, ProductCode_, Qua, Flr, Cost, Order, ShowOnMemberschedule_));
}

void TVantreeAdditionalData::AddFlooringItems(const QString& Des, const QString& Note, const QString& ProductCode_,
                                              int Qua, int Flr, double Cost, double Order, bool,
                                              bool ShowOnMemberschedule_)
{
    StartFlooringItems.append(makeItem(Des, Note, ProductCode_, Qua, Flr, Cost, Order, ShowOnMemberschedule_));
}

void TVantreeAdditionalData::AddAdditionalTimberItems(const QString& Timber_, const QString& Grade_, int Depth_,
                                                      int Width_, int NumberOf_, int Floor_, double OrderLength_,
                                                      const QString& Label__, bool SendToSaw_, bool IsAncillary_,
                                                      bool ShowOnSchedule_, bool ApplyTreatement_,
                                                      int Treatmentclass_, const QString& FinishGrade_,
                                                      const QString& Description_, TCutToType CutTo_,
                                                      TCostType CostType_)
{
    TAdditionalTimberItems t;
    t.Timber = Timber_;
    t.Grade = Grade_;
    t.Depth = Depth_;
    t.Width = Width_;
    t.NumberOf = NumberOf_;
    t.Floor = Floor_;
    t.OrderLength = OrderLength_;
    t.Label_ = Label__;
    t.SendToSaw = SendToSaw_;
    t.IsAncillary = IsAncillary_;
    t.ShowOnSchedule = ShowOnSchedule_;
    t.ApplyTreatement = ApplyTreatement_;
    t.Treatmentclass = Treatmentclass_;
    t.FinishGrade = FinishGrade_;
    t.Description = Description_;
    t.CutTo = CutTo_;
    t.CostType = CostType_;
    StartAdditionalTimberItems.append(t);
    // With the cursor here, the timber getters and the two Put methods work on the new item at
    // once. A walk in progress loses its place and is now at the end.
    AdditionalTimberItems = StartAdditionalTimberItems.size() - 1;
}

bool TVantreeAdditionalData::SetToStart() { return toStart(StartAditionalData, AditionalData); }
bool TVantreeAdditionalData::SetNextPointer() { return toNext(StartAditionalData, AditionalData); }
bool TVantreeAdditionalData::SetByOthersToStart()
{
    return toStart(StartAditionalByOthersData, AditionalByOthersData);
}
bool TVantreeAdditionalData::SetByOthersNextPointer()
{
    return toNext(StartAditionalByOthersData, AditionalByOthersData);
}
bool TVantreeAdditionalData::SetAdditionalTimberItemsToStart()
{
    return toStart(StartAdditionalTimberItems, AdditionalTimberItems);
}
bool TVantreeAdditionalData::SetAdditionalTimberItemNextPointer()
{
    return toNext(StartAdditionalTimberItems, AdditionalTimberItems);
}
bool TVantreeAdditionalData::SetSteelBeamPackingTimberItemsToStart()
{
    return toStart(StartSteelBeamPackingTimberItems, SteelBeamPackingTimberItems);
}
bool TVantreeAdditionalData::SetSteelBeamPackingTimberItemsNextPointer()
{
    return toNext(StartSteelBeamPackingTimberItems, SteelBeamPackingTimberItems);
}
bool TVantreeAdditionalData::SetFlooringItemsToStart() { return toStart(StartFlooringItems, FlooringItems); }
bool TVantreeAdditionalData::SetFlooringItemsNextPointer() { return toNext(StartFlooringItems, FlooringItems); }

void TVantreeAdditionalData::PutAdditionalTimberItemSendToSaw(bool S)
{
    // The range is checked here because the list is indexed directly; the shared empty item that
    // the getters fall back on is const and cannot take a value. With no item under the cursor the
    // call does nothing.
    if (AdditionalTimberItems >= 0 && AdditionalTimberItems < StartAdditionalTimberItems.size())
        StartAdditionalTimberItems[AdditionalTimberItems].SendToSaw = S;
}

// Changes the item in memory; the new value reaches the file with the next Save, as the ordinal in
// field 10 of the item's line.
void TVantreeAdditionalData::PutAdditionalTimberItemCutTo(TCutToType S)
{
    if (AdditionalTimberItems >= 0 && AdditionalTimberItems < StartAdditionalTimberItems.size())
        StartAdditionalTimberItems[AdditionalTimberItems].CutTo = S;
}
