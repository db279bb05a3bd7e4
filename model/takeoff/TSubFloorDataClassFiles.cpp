// The sub-floor sections of the job files: one "~"-field data text per
// boundary segment and internal bearer (notes apart), in the settings
// file, the value stream and the all-marks file. Piers, IG beams, pieces
// and faces are not stored; the layout makes them again after a load.
#include "model/takeoff/TSubFloorDataClass.h"

#include "core/files/TKXIniFile.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "core/text/KelvraCompString.h"
#include "model/takeoff/TakeoffTextFields.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <algorithm>

using KelvraCompString::Int_to_Str;
using TakeoffTextFields::FieldReader;
using TakeoffTextFields::FieldWriter;

namespace {

// These section names and keys are part of the file format: Save and Load share them, and changing
// one would make existing files load as if the section or key were absent. The floor number goes
// before a section name and the record number after it, so the third segment on floor 2 is in
// "2Sub Floor Boundary3".
const QString BoundarySection = QStringLiteral("Sub Floor Boundary");
const QString BearerSection = QStringLiteral("Sub Floor Internal Bearers");
const QString AllMarks = QStringLiteral("All Marks");
const QString DataKey = QStringLiteral("Data");
const QString NotesKey = QStringLiteral("Notes");
// The oldest one-key-per-field layout uses this same key name, spelled out again in Load.
const QString TwoStoreyKey = QStringLiteral("IGIs2StoreyBuilding");

// Writes the count n, then exactly n pairs of flag and point. The caller passes the number of
// bearer pieces as n, which may differ from the length of the label list, so missing labels are
// filled with default records and labels past n are left out. The count must match the pairs
// written, since the reader finds the fields after them by it.
void writeLabels(FieldWriter& w, const QList<TLabelPositionRecord>& labels, qsizetype n)
{
    w.integer(int(n));
    for (qsizetype i = 0; i < n; ++i) {
        const TLabelPositionRecord label = i < labels.size() ? labels.at(i) : TLabelPositionRecord();
        w.boolean(label.LabelPointTopLeft).point(label.LabelActualPoint);
    }
}

// The label pairs from field `at` on; the count is bounded by the fields
// the text holds, so a damaged count cannot ask for more.
int readLabels(const FieldReader& r, int countField, QList<TLabelPositionRecord>& labels)
{
    // Each label takes two fields. With the count in field 23 and 28 fields in the text, at most
    // (28 - 23) / 2 = 2 labels are read, even if the stored count says 900. A negative count gives
    // 0.
    const int n = std::clamp(r.integer(countField), 0, std::max(0, (r.count() - countField) / 2));
    labels.clear();
    for (int i = 0; i < n; ++i) {
        TLabelPositionRecord label;
        label.LabelPointTopLeft = r.boolean(countField + 1 + 2 * i);
        label.LabelActualPoint = r.point(countField + 2 + 2 * i);
        labels.append(label);
    }
    // The bounded count is returned, not the stored one, because callers work out the position of
    // the later fields from it.
    return n;
}

// Fills the timber fields of a boundary segment or a bearer by looking up its Mark in the design
// data file. The data texts hold no material, size or grade, so each load path must call this, and
// only after Mark has been set. It is a template because the two record types are separate but
// name these fields alike.
template <typename Rec>
void timberFromDesign(MaterialCodeTypeSet mct, Rec& r, const QString& SystemPath, const QString& FPath,
                      const QString& FName)
{
    // These locals take results that the record has no matching field for. Only structural is used
    // afterwards; the other four values are dropped.
    int structural = 0, numCant = 0;
    bool cant = false, web = false, steel = false;
    TakeoffUtilities::GetTimberFromDesignDataFile(mct, r.Mark, FPath, FName, SystemPath, r.Material, r.Depth,
                                                  r.Width, r.Grade_, r.GlueLamFinishGrade, r.NumberOf,
                                                  r.TreatmentClass, structural, r.LOSPTreated, cant, web, steel,
                                                  numCant);
    // The category is stored in eight bits. Clamping makes 300 become 255, where a bare cast would
    // wrap it to 44.
    r.StructuralCategory = quint8(std::clamp(structural, 0, 255));
}

} // namespace

// The order of the calls is the format: SetExternalData reads each field back by its number,
// counted from 1. A field added, removed or moved here needs the same change there, and shifts
// every later field in texts already saved. The empty raw field is number 12, where Load still
// looks for notes that have no key of their own; it must stay to keep Mark at 13.
QString TSubFloorDataClass::externalDataText(const TSubExternalBoundary& s)
{
    FieldWriter w(true);
    w.integer(s.SearchMark)
        .point(s.ActualStartPoint)
        .point(s.ActualEndPoint)
        .boolean(s.IGWallBeam)
        .boolean(s.ReverseIGBeam)
        .integer(s.MaxPierSpacing)
        .boolean(s.PlaceBearerAlongBoundary)
        .boolean(s.ShowOnJoistPlan)
        .boolean(s.UseIGPiers)
        .text(s.WallType)
        .text(s.Description)
        .raw(QString())
        .text(s.Mark)
        .text(s.ModelMark)
        .boolean(s.UseMaximumOrderLength_)
        .real(s.OverRideOrderLength, 2)
        .boolean(s.MemberOK)
        .boolean(s.EquallySpacePiers)
        .boolean(s.UseOverRideOrderLength)
        .integer(s.ExtSkin)
        .integer(s.Cavity)
        .integer(s.IntSkin);
    // The label count lands in field 23 and the pairs start at 24, so the one field after them has
    // no fixed number. With two labels ReverseStumpLayout is field 28, with none it is 24.
    writeLabels(w, s.LabelPositionRecord, s.BearerLeftStartScreenList.size());
    w.boolean(s.ReverseStumpLayout);
    return w.result();
}

// Counterpart of SetInternaldata, with the same rule that position is meaning. The empty raw field
// here is number 9, the old place of the notes, and keeps the order length flag at 10.
QString TSubFloorDataClass::internalDataText(const TInternalBearerRecord& b)
{
    FieldWriter w(true);
    w.integer(b.SearchMark)
        .point(b.StartControlPoint)
        .point(b.EndControlPoint)
        .integer(b.MaxPierSpacing)
        .boolean(b.UseIGPiers)
        .text(b.Mark)
        .text(b.ModelMark)
        .text(b.Description)
        .raw(QString())
        .boolean(b.UseMaximumOrderLength_)
        .boolean(b.ShowOnJoistPlan)
        .real(b.OverRideOrderLength, 2)
        .integer(b.FullBearingStart)
        .integer(b.FullBearingEnd)
        .integer(b.OHLengthStart)
        .integer(b.OHLengthEnd)
        .integer(b.DrawnLineReferencePoint)
        .boolean(b.PlacePierAtStart)
        .boolean(b.PlacePierAtEnd)
        .text(b.StartBracketName)
        .text(b.EndBracketName)
        .boolean(b.MemberOK_)
        .boolean(b.EquallySpacePiers)
        .boolean(b.UseOverRideOrderLength)
        .integer(b.StartBracketFixingDetail)
        .integer(b.EndBracketFixingDetail)
        .text(b.StartBracketByOthers)
        .text(b.EndBracketsByOthers)
        .boolean(b.StartSupplyBracket)
        .boolean(b.EndSupplyBracket);
    // The count is field 31. The nine fields written after the labels move with it: the first is
    // 32 with no labels and 38 with three.
    writeLabels(w, b.LabelPositionRecord, b.BearerLeftStartScreenList.size());
    w.boolean(b.StartConnectionsByOthers)
        .boolean(b.EndConnectionsByOthers)
        .integer(int(b.StartConnectionsByOthersType))
        .integer(int(b.EndConnectionsByOthersType))
        .text(b.StartConnectionsByOthersDescription)
        .text(b.EndConnectionsByOthersDescription)
        .boolean(b.ReverseStumpLayout)
        .integer(b.SpecificBearingLengthStart)
        .integer(b.SpecificBearingLengthEnd);
    QString text = w.result();
    text.chop(1); // the last field has no "~" after it
    return text;
}

// Writes the same data text to the settings file and to the value stream, so that either one can
// restore the records. The stream has no keys and depends wholly on order: segment count, two
// strings per segment, bearer count, two strings per bearer. Without a sub-floor plan nothing is
// written, not even the counts.
void TSubFloorDataClass::Save(TKXIniFile& S, TKXIniFile& AllMarksFile, TKXWriter& Writer, int CurrFloor,
                              bool SubFloorPlan) const
{
    if (!SubFloorPlan)
        return;
    const TStartSubFloorData* lists = floorLists(CurrFloor);
    // A floor with no lists is written as two empty ones, so the stream still gets its two zero
    // counts.
    const TStartSubFloorData none;
    if (!lists)
        lists = &none;
    const QString F = Int_to_Str(CurrFloor);
    Writer.WriteInteger(qint32(lists->StartExternalBoundary.size()));
    int k = 0;
    for (const TSubExternalBoundary& s : lists->StartExternalBoundary) {
        // Sections are numbered from 1 without gaps, because Load stops at the first number that
        // has no data.
        const QString section = F + BoundarySection + Int_to_Str(++k);
        // The mark itself is the key and the value is just 0, so records sharing a mark write one
        // and the same entry. An empty mark would give an empty key and is skipped.
        if (!s.Mark.isEmpty())
            AllMarksFile.WriteInteger(AllMarks, s.Mark, 0);
        const QString data = externalDataText(s);
        // Empty notes get no key. On load the missing key leads to field 12 of the data text,
        // which is written empty, so the notes come back empty.
        if (!s.Notes.isEmpty())
            S.WriteString(section, NotesKey, s.Notes);
        S.WriteString(section, DataKey, data);
        S.WriteBool(section, TwoStoreyKey, s.IGIs2StoreyBuilding);
        Writer.WriteString(data);
        // The second string of a segment packs two fields, notes and then the two-storey flag,
        // which Load takes apart as fields 1 and 2.
        Writer.WriteString(FieldWriter().text(s.Notes).boolean(s.IGIs2StoreyBuilding).result());
    }
    Writer.WriteInteger(qint32(lists->StartInternalBearerRecord.size()));
    k = 0;
    for (const TInternalBearerRecord& b : lists->StartInternalBearerRecord) {
        const QString section = F + BearerSection + Int_to_Str(++k);
        if (!b.Mark.isEmpty())
            AllMarksFile.WriteInteger(AllMarks, b.Mark, 0);
        const QString data = internalDataText(b);
        S.WriteString(section, DataKey, data);
        if (!b.Notes.isEmpty())
            S.WriteString(section, NotesKey, b.Notes);
        Writer.WriteString(data);
        // A bearer has no two-storey flag, so its second string is the bare notes, not a field
        // text. It is written even when empty, since Load reads two strings for every bearer.
        Writer.WriteString(b.Notes);
    }
}

// Adds one segment to the floor's list and fills it from a data text. Notes and the two-storey
// flag are passed in separately because the text does not carry them. Both the stream and the
// settings file come through here; only the oldest layout is read without it.
void TSubFloorDataClass::SetExternalData(MaterialCodeTypeSet mct, const QString& Data, const QString& Notes,
                                         bool TwoStorey, int& LastMark, int CurrFloor, const QString& SystemPath,
                                         const QString& FPath, const QString& FName,
                                         QStringList& TakeoffDataMarkList)
{
    const FieldReader r(Data);
    // The search mark is needed to create the record, so field 1 is read ahead of the rest. If no
    // record comes back, the text is dropped and neither LastMark nor the mark list is changed
    // here.
    PSubExternalBoundary s = appendExternal(CurrFloor, r.integer(1), LastMark);
    if (!s)
        return;
    s->IGIs2StoreyBuilding = TwoStorey;
    s->Notes = Notes;
    s->ActualStartPoint = r.point(2);
    s->ActualEndPoint = r.point(3);
    s->IGWallBeam = r.boolean(4);
    s->ReverseIGBeam = r.boolean(5);
    s->MaxPierSpacing = r.integer(6);
    s->PlaceBearerAlongBoundary = r.boolean(7);
    s->ShowOnJoistPlan = r.boolean(8);
    s->UseIGPiers = r.boolean(9);
    s->WallType = r.text(10);
    s->Description = r.text(11);
    s->Mark = r.text(13);
    s->ModelMark = r.text(14);
    s->UseMaximumOrderLength_ = r.boolean(15);
    s->OverRideOrderLength = r.real(16);
    // An empty field leaves the value the new record came with, rather than turning it into false.
    if (!r.raw(17).isEmpty())
        s->MemberOK = r.boolean(17);
    // Here an empty field means true, the same value the oldest layout is given.
    s->EquallySpacePiers = r.raw(18).isEmpty() || r.boolean(18);
    s->UseOverRideOrderLength = r.boolean(19);
    s->ExtSkin = r.integer(20);
    s->Cavity = r.integer(21);
    s->IntSkin = r.integer(22);
    // Labels must be read before the stump flag, whose field number depends on how many there
    // were: 24 + 2 * 2 = 28 for two labels.
    const int n = readLabels(r, 23, s->LabelPositionRecord);
    s->ReverseStumpLayout = r.boolean(24 + 2 * n);
    // a boundary member with no override length has its own limit setting
    s->LocalMaximumOrderLengthSet = s->OverRideOrderLength == 0.0;
    // Must come after Mark is read, since the lookup goes by it.
    timberFromDesign(mct, *s, SystemPath, FPath, FName);
    // Keeps LastMark at or above each search mark loaded so far, whatever order the records come
    // in.
    LastMark = std::max(LastMark, s->SearchMark);
    // A segment's mark goes on the list only if a bearer is placed along it. Internal bearers are
    // listed without such a test.
    if (s->PlaceBearerAlongBoundary)
        TakeoffDataMarkList.append(s->Mark);
}

// Adds one internal bearer and fills it from a data text in either of two forms. Fields 1 to 26
// are the same in both; from 27 on the older form has no bracket or label values, and its closing
// fields sit at other numbers.
void TSubFloorDataClass::SetInternaldata(MaterialCodeTypeSet mct, const QString& Data, const QString& Notes,
                                         int& LastMark, int CurrFloor, const QString& SystemPath,
                                         const QString& FPath, const QString& FName,
                                         QStringList& TakeoffDataMarkList)
{
    const FieldReader r(Data);
    PInternalBearerRecord b = appendInternal(CurrFloor, r.integer(1), LastMark);
    if (!b)
        return;
    b->Notes = Notes;
    b->StartControlPoint = r.point(2);
    b->EndControlPoint = r.point(3);
    b->MaxPierSpacing = r.integer(4);
    b->UseIGPiers = r.boolean(5);
    b->Mark = r.text(6);
    b->ModelMark = r.text(7);
    b->Description = r.text(8);
    b->UseMaximumOrderLength_ = r.boolean(10);
    b->ShowOnJoistPlan = r.boolean(11);
    b->OverRideOrderLength = r.real(12);
    b->FullBearingStart = r.integer(13);
    b->FullBearingEnd = r.integer(14);
    b->OHLengthStart = r.integer(15);
    b->OHLengthEnd = r.integer(16);
    b->DrawnLineReferencePoint = r.integer(17);
    b->PlacePierAtStart = r.boolean(18);
    b->PlacePierAtEnd = r.boolean(19);
    b->StartBracketName = r.text(20);
    b->EndBracketName = r.text(21);
    b->LocalMaximumOrderLengthSet = b->OverRideOrderLength > 0.0;
    if (!r.raw(22).isEmpty())
        b->MemberOK_ = r.boolean(22);
    b->EquallySpacePiers = r.raw(23).isEmpty() || r.boolean(23);
    b->UseOverRideOrderLength = r.boolean(24);
    // A detail number below 1 is raised to 1, the value the oldest layout also gets.
    b->StartBracketFixingDetail = std::max(1, r.integer(25));
    b->EndBracketFixingDetail = std::max(1, r.integer(26));
    // Numbers outside 0 to 2 fall back to EngineeringSpecification, so a stored 7 is never cast to
    // a value outside that range.
    auto connectionType = [&](int field) {
        const int t = r.integer(field);
        return t >= 0 && t <= 2 ? TConnectionsByOthers(t) : EngineeringSpecification;
    };
    // d is the number of the first connection field. It stays 32 for older texts and for newer
    // ones without labels.
    int d = 32;
    // An empty field 29 marks the older form. The current writer puts the start supply flag there.
    if (!r.raw(29).isEmpty()) {
        b->StartBracketByOthers = r.text(27);
        b->EndBracketsByOthers = r.text(28);
        b->StartSupplyBracket = r.boolean(29);
        b->EndSupplyBracket = r.boolean(30);
        // With three labels the pairs fill fields 32 to 37 and d becomes 38, which puts the stump
        // flag at 44 and the two bearing lengths at 45 and 46.
        d = 32 + 2 * readLabels(r, 31, b->LabelPositionRecord);
        b->ReverseStumpLayout = r.boolean(d + 6);
        b->SpecificBearingLengthStart = r.integer(d + 7);
        b->SpecificBearingLengthEnd = r.integer(d + 8);
    } else {
        // older texts: no bracket and label fields
        b->StartBracketByOthers.clear();
        b->EndBracketsByOthers.clear();
        b->StartSupplyBracket = b->EndSupplyBracket = true;
        b->ReverseStumpLayout = false;
        // In older texts the connection fields take 32 to 37 and no stump flag follows, so the
        // bearing lengths come directly after them.
        b->SpecificBearingLengthStart = r.integer(38);
        b->SpecificBearingLengthEnd = r.integer(39);
    }
    // These six fields keep the same order in both forms, so d alone tells where they start.
    b->StartConnectionsByOthers = r.boolean(d);
    b->EndConnectionsByOthers = r.boolean(d + 1);
    b->StartConnectionsByOthersType = connectionType(d + 2);
    b->EndConnectionsByOthersType = connectionType(d + 3);
    b->StartConnectionsByOthersDescription = r.text(d + 4);
    b->EndConnectionsByOthersDescription = r.text(d + 5);
    timberFromDesign(mct, *b, SystemPath, FPath, FName);
    LastMark = std::max(LastMark, b->SearchMark);
    TakeoffDataMarkList.append(b->Mark);
}

// Restores one floor from the stream if a Reader is given, otherwise from the settings file, where
// segments and bearers are each tested for their layout. Records are added to the floor's lists
// and no list is emptied here. The layout runs once at the end, when both lists are filled.
void TSubFloorDataClass::Load(MaterialCodeTypeSet mct, const TKXIniFile& S, TKXReader* Reader, int& LastMark,
                              int CurrFloor, int ClientDataOverrideMaximumStockLength, const QString& SystemPath,
                              const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                              const QString& FPath, const QString& FName, const TTakeoffData* PTOD,
                              bool SubFloorPlan, bool ClientDataUseMaximumStockLengths, bool ShowError,
                              bool LoadDataOnly, QStringList& TakeoffDataMarkList)
{
    // SubFloorPlan has to match the value used in Save, which writes no counts without it; reading
    // on would take other data for a segment count.
    if (!SubFloorPlan || !floorLists(CurrFloor))
        return;
    const QString F = Int_to_Str(CurrFloor);
    if (Reader) {
        // every record takes at least one string from the stream, so a
        // damaged count ends at the stream's end with a read error
        const qint32 segments = Reader->ReadInteger();
        // A negative count runs no passes.
        for (qint32 i = 0; i < segments; ++i) {
            const QString data = Reader->ReadString();
            // Both strings are read into locals first, because C++ does not fix the order in which
            // call arguments are evaluated and the stream must be read in the order it was
            // written.
            const QString second = Reader->ReadString();
            SetExternalData(mct, data, TakeoffTextFields::TextField(second, 1),
                            TakeoffTextFields::BoolField(second, 2), LastMark, CurrFloor, SystemPath, FPath, FName,
                            TakeoffDataMarkList);
        }
        const qint32 bearers = Reader->ReadInteger();
        for (qint32 i = 0; i < bearers; ++i) {
            // Read in its own statement so that it surely comes before the notes, which are read
            // inside the call below.
            const QString data = Reader->ReadString();
            SetInternaldata(mct, data, Reader->ReadString(), LastMark, CurrFloor, SystemPath, FPath, FName,
                            TakeoffDataMarkList);
        }
    } else {
        const QString boundary = F + BoundarySection;
        // Data in section 1 decides the layout for all the segments of the floor; the two layouts
        // are not mixed within one list.
        if (!S.ReadString(boundary + u'1', DataKey, QString()).isEmpty()) {
            for (int k = 1;; ++k) {
                const QString section = boundary + Int_to_Str(k);
                const QString data = S.ReadString(section, DataKey, QString());
                // The first section without data ends the list, so with sections 1, 2 and 4 only
                // two are loaded.
                if (data.isEmpty())
                    break;
                QString notes = S.ReadString(section, NotesKey, QString());
                // Texts without a separate notes key may hold the notes in field 12.
                if (notes.isEmpty())
                    notes = TakeoffTextFields::TextField(data, 12);
                SetExternalData(mct, data, notes, S.ReadBool(section, TwoStoreyKey, false), LastMark, CurrFloor,
                                SystemPath, FPath, FName, TakeoffDataMarkList);
            }
        } else {
            // the oldest layout: one key per field
            const QString error = QStringLiteral("error");
            for (int k = 1;; ++k) {
                const QString section = boundary + Int_to_Str(k);
                // The default text serves as the sign of a missing key: getting "error" back means
                // there is no such section, and the list ends.
                if (S.ReadString(section, QStringLiteral("StartPoint"), error) == error)
                    break;
                PSubExternalBoundary s =
                    appendExternal(CurrFloor, S.ReadInteger(section, QStringLiteral("SearchMark"), -1), LastMark);
                // Points are stored as two words, so "1200 450" is split into "1200" and "450".
                // The default "0 0" gives a missing key two words as well.
                auto point = [&](const char* key) {
                    const QString text = S.ReadString(section, QLatin1String(key), QStringLiteral("0 0"));
                    QPoint p;
                    TakeoffUtilities::ConvertStringToPoint(KelvraCompString::ExtractWords(1, 1, text),
                                                           KelvraCompString::ExtractWords(2, 1, text), p);
                    return p;
                };
                auto flag = [&](const char* key, bool def) { return S.ReadBool(section, QLatin1String(key), def); };
                auto text = [&](const char* key) { return S.ReadString(section, QLatin1String(key), QString()); };
                s->ActualStartPoint = point("StartPoint");
                s->ActualEndPoint = point("EndPoint");
                s->IGWallBeam = flag("IGWallBeam", false);
                s->ReverseIGBeam = flag("ReverseIGBeam", false);
                s->IGIs2StoreyBuilding = flag("IGIs2StoreyBuilding", false);
                s->MaxPierSpacing = S.ReadInteger(section, QStringLiteral("MaxPierSpacing"), 0);
                s->PlaceBearerAlongBoundary = flag("PlaceBearerAlongBoundary", false);
                s->ShowOnJoistPlan = flag("ShowOnJoistPlan", false);
                // No key is read for this; true matches what SetExternalData makes of an empty
                // field.
                s->EquallySpacePiers = true;
                s->UseIGPiers = flag("UseIGPiers", false);
                s->ReverseStumpLayout = flag("ReverseStumpLayout", false);
                s->WallType = text("WallType");
                s->Description = text("Description");
                s->Notes = text("Notes");
                s->Mark = text("Mark");
                s->ModelMark = text("ModelMark");
                s->UseMaximumOrderLength_ = flag("UseMaximumOrderLength", true);
                // This layout holds the length as a whole number a thousand times larger: 3600
                // becomes 3.6. The data text holds it unscaled.
                s->OverRideOrderLength = S.ReadInteger(section, QStringLiteral("OverRideOrderLength"), 0) / 1000.0;
                timberFromDesign(mct, *s, SystemPath, FPath, FName);
                LastMark = std::max(LastMark, s->SearchMark);
                if (s->PlaceBearerAlongBoundary)
                    TakeoffDataMarkList.append(s->Mark);
            }
        }
        const QString bearers = F + BearerSection;
        // Tested apart from the segments, so the two lists of a floor may be in different layouts.
        if (!S.ReadString(bearers + u'1', DataKey, QString()).isEmpty()) {
            for (int k = 1;; ++k) {
                const QString section = bearers + Int_to_Str(k);
                const QString data = S.ReadString(section, DataKey, QString());
                if (data.isEmpty())
                    break;
                QString notes = S.ReadString(section, NotesKey, QString());
                // For bearers the old place of the notes is field 9, not 12.
                if (notes.isEmpty())
                    notes = TakeoffTextFields::TextField(data, 9);
                SetInternaldata(mct, data, notes, LastMark, CurrFloor, SystemPath, FPath, FName,
                                TakeoffDataMarkList);
            }
        } else {
            for (int k = 1;; ++k) {
                const QString section = bearers + Int_to_Str(k);
                // The presence of the start point key, not its value, shows that the bearer
                // exists.
                if (!S.ValueExists(section, QStringLiteral("StartControlPoint")))
                    break;
                PInternalBearerRecord b =
                    appendInternal(CurrFloor, S.ReadInteger(section, QStringLiteral("SearchMark"), -1), LastMark);
                auto point = [&](const char* key) {
                    const QString text = S.ReadString(section, QLatin1String(key), QStringLiteral("0 0"));
                    QPoint p;
                    TakeoffUtilities::ConvertStringToPoint(KelvraCompString::ExtractWords(1, 1, text),
                                                           KelvraCompString::ExtractWords(2, 1, text), p);
                    return p;
                };
                auto flag = [&](const char* key, bool def) { return S.ReadBool(section, QLatin1String(key), def); };
                auto text = [&](const char* key) { return S.ReadString(section, QLatin1String(key), QString()); };
                auto number = [&](const char* key) { return S.ReadInteger(section, QLatin1String(key), 0); };
                b->StartControlPoint = point("StartControlPoint");
                b->EndControlPoint = point("EndControlPoint");
                b->MaxPierSpacing = number("MaxPierSpacing");
                b->UseIGPiers = flag("UseIGPiers", false);
                b->ReverseStumpLayout = flag("ReverseStumpLayout", false);
                b->Mark = text("Mark");
                b->ModelMark = text("ModelMark");
                b->Description = text("Description");
                b->Notes = text("Notes");
                b->UseMaximumOrderLength_ = flag("UseMaximumOrderLength", true);
                b->ShowOnJoistPlan = flag("ShowOnJoistPlan", false);
                b->EquallySpacePiers = true;
                // The same scaling as for segments, from thousandths to the unit of the record.
                b->OverRideOrderLength = number("OverRideOrderLength") / 1000.0;
                // Mark has been read above, as the lookup requires.
                timberFromDesign(mct, *b, SystemPath, FPath, FName);
                b->FullBearingStart = number("FullBearingStart");
                b->FullBearingEnd = number("FullBearingEnd");
                b->SpecificBearingLengthStart = number("SpecificBearingLengthStart");
                b->SpecificBearingLengthEnd = number("SpecificBearingLengthEnd");
                b->OHLengthStart = number("OHLengthStart");
                b->OHLengthEnd = number("OHLengthEnd");
                b->DrawnLineReferencePoint = number("DrawnLineReferencePoint");
                b->PlacePierAtStart = flag("PlacePierAtStart", false);
                b->PlacePierAtEnd = flag("PlacePierAtEnd", false);
                b->StartBracketName = text("StartBracketName");
                b->EndBracketName = text("EndBracketName");
                // No keys are read for the brackets by others, supply flags, fixing details and
                // connections. The first two get the values SetInternaldata gives older texts, and
                // the fixing details its minimum of 1.
                b->StartBracketByOthers.clear();
                b->EndBracketsByOthers.clear();
                b->StartSupplyBracket = b->EndSupplyBracket = true;
                b->StartBracketFixingDetail = b->EndBracketFixingDetail = 1;
                b->StartConnectionsByOthers = b->EndConnectionsByOthers = false;
                b->StartConnectionsByOthersType = b->EndConnectionsByOthersType = EngineeringSpecification;
                b->StartConnectionsByOthersDescription.clear();
                b->EndConnectionsByOthersDescription.clear();
                LastMark = std::max(LastMark, b->SearchMark);
                TakeoffDataMarkList.append(b->Mark);
            }
        }
    }
    // With LoadDataOnly the records are left as read, without the piers, beams and pieces that the
    // layout derives from them. Otherwise the layout runs even if no record was found.
    if (!LoadDataOnly)
        DetermineSubFloorLayOut(mct, CurrFloor, -1, ClientDataOverrideMaximumStockLength, true, true, true,
                                ClientDataUseMaximumStockLengths, SystemPath, DataBaseSystemPath,
                                OrigionalDataBaseSystemPath, PTOD, ShowError);
}
