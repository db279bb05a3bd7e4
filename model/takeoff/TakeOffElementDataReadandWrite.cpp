/*
 * Turns a floor's elements into saved text and back, for an ini file and for a value stream that
 * carry the same field strings. Save writes floor beams and then lintels through WriteElementData;
 * Load reads them in that order through ReadCurrElementData, adds them to the floor's lists and
 * then works out what was not stored. Fields have no names: the functions that build a text write
 * them in the order in which the reading functions number them from 1, so both sides must change
 * together. DesignBeam tells which of two layouts a record has. Older ini layouts are read but not
 * written.
 */
#include "model/takeoff/TakeOffElementDataReadandWrite.h"

#include "core/files/TKXIniFile.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "core/text/KelvraCompString.h"
#include "model/member/TDesignData.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffTextFields.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <algorithm>

namespace TakeOffElementDataReadandWrite {

namespace {

using TakeoffTextFields::FieldReader;
using TakeoffTextFields::FieldWriter;

const QString AllMarks = QStringLiteral("All Marks");
// The writer and the reader share these key names, so changing one leaves data in saved files
// unread.
const QString DesignKey = QStringLiteral("Design");
const QString PointsKey = QStringLiteral("Points");
const QString DataKey = QStringLiteral("Data");
const QString NotesKey = QStringLiteral("Notes");
const QString ReactionsKey = QStringLiteral("Reactions");
const QString OtherLevelsKey = QStringLiteral("ApplyReactionFromOtherLevel");
const QString LoadMarksKey = QStringLiteral("LoadMarks");

// Words are counted from 1, and one word is taken.
QString word(const QString& text, int n)
{
    return KelvraCompString::ExtractWords(n, 1, text).trimmed();
}

int wordInt(const QString& text, int n)
{
    return KelvraCompString::Str_to_Int(word(text, n));
}

// A number outside the range from 0 to OtherDescription becomes EngineeringSpecification, so the
// cast stays within the enum.
TConnectionsByOthers connectionKind(int v)
{
    return v >= 0 && v <= int(OtherDescription) ? TConnectionsByOthers(v) : EngineeringSpecification;
}

// The entered ends, mark and label of a points text.
void readPoints(TElemenData& P, const QString& points)
{
    P.EnteredStartPoint = QPoint(wordInt(points, 1), wordInt(points, 2));
    P.EnteredEndPoint = QPoint(wordInt(points, 3), wordInt(points, 4));
    // The count tells the layouts apart. In "0 0 3600 0 B1 120 40" the mark is B1 and the label is
    // at (120, 40); "0 0 3600 0 120 40" has six words and no mark. With four words or fewer, mark
    // and label keep the values they had.
    const int words = KelvraCompString::WordCnt(points);
    if (words == 6) {
        // an element without a mark: its label follows the ends directly
        P.LabelPositionRecord.LabelActualPoint = QPoint(wordInt(points, 5), wordInt(points, 6));
    } else if (words > 4) {
        P.Mark = word(points, 5);
        P.LabelPositionRecord.LabelActualPoint = QPoint(wordInt(points, 6), wordInt(points, 7));
    }
}

} // namespace

// The counterpart of readPoints: both ends, the mark and the label, joined by blanks. An empty
// mark leaves two blanks together, which readPoints meets as six words. The mark has to be a
// single word, as only word 5 is read back.
QString GetPointsStr(const TElemenData& P)
{
    const QPoint& s = P.EnteredStartPoint;
    const QPoint& e = P.EnteredEndPoint;
    const QPoint& l = P.LabelPositionRecord.LabelActualPoint;
    return QStringList{QString::number(s.x()), QString::number(s.y()), QString::number(e.x()),
                       QString::number(e.y()), P.Mark, QString::number(l.x()), QString::number(l.y())}
        .join(QLatin1Char(' '));
}

// Writes the 49 fields that SetDesignElementDataPtr reads by number. A new field belongs at the
// end, because one put in between would shift those after it in files already saved. The empty raw
// field is number 14, where ReadCurrElementData looks for notes that have no key of their own; it
// keeps SearchMark at 15.
QString GetElementStr(const TElemenData& P)
{
    FieldWriter w;
    w.text(P.WallOrientation_)
        .integer(P.FullBearingLeft)
        .integer(P.FullBearingRight)
        .integer(P.OHLengthLeft)
        .boolean(P.AddOverHangLeft)
        .integer(P.OHLengthRight)
        .boolean(P.AddOverHangRight)
        .boolean(P.OHToOutSideFaceLeft)
        .boolean(P.OHToOutSideFaceRight)
        .text(P.HangLeft)
        .text(P.HangRight)
        .boolean(P.ShowOnJoistPlan)
        .text(P.Description)
        .raw(QString())
        .integer(P.SearchMark)
        .boolean(P.MemberOK)
        .boolean(P.UseOverRideOrderLength)
        .real(P.OverRideOrderLength_)
        .integer(P.HangLeftConnectionDetail_)
        .integer(P.HangRightConnectionDetail)
        .boolean(P.AddRafterCutLeft)
        .boolean(P.StiffenRafterCutLeft)
        .boolean(P.AddRafterCutRight)
        .boolean(P.StiffenRafterCutRight)
        .text(P.BracketByOthersLeft)
        .text(P.BracketByOthersRight)
        .boolean(P.SupplyBracketLeft)
        .boolean(P.SupplyBracketRight)
        .boolean(P.LabelPositionRecord.LabelPointTopLeft)
        .text(P.SquareHoleStr)
        .text(P.RoundHoleStr)
        .text(P.OvalHoleStr)
        .real(P.MemberPitch)
        .integer(P.EndBearingLength)
        .boolean(P.SpansSwaped)
        .boolean(P.CantileverReinforcement)
        .boolean(P.WebStiffeners)
        .integer(P.NumCantileverReinforcements)
        .text(P.ModelMark)
        .text(P.ReactionAreaSupported)
        .boolean(P.ConnectionsByOthersLeft)
        .boolean(P.ConnectionsByOthersRight)
        .integer(int(P.ConnectionsByOthersTypeLeft))
        .integer(int(P.ConnectionsByOthersTypeRight))
        .text(P.ConnectionsByOthersDescriptionLeft)
        .text(P.ConnectionsByOthersDescriptionRight)
        .boolean(P.AnalyseLoadsOnly)
        .integer(P.SpecificBearingLengthLeft)
        .integer(P.SpecificBearingLengthRight);
    return w.result();
}

// Seven fields, which SetDesignElementDataPtr reads back in the same order, apart from the main
// data text.
QString GetReactionsStr(const TElemenData& P)
{
    return FieldWriter()
        .text(P.Reactions)
        .text(P.LCStr)
        .text(P.LoadFactorStr)
        .text(P.AppliedReactions)
        .boolean(P.NeedsReCalculate_)
        .text(P.AppliedReactionsByOthers)
        .text(P.AppliedReactionsAtSupport_)
        .result();
}

// The count comes first and then five values for each record, so one record makes six parts and
// two make eleven. The mark and the file name go in as they are and must hold no comma, because
// the reader counts in fives. An empty list gives an empty text, not a count of 0.
QString GetOtherLevelsStr(const TElemenData& P)
{
    if (P.ApplyReactionFromOtherLevel_.isEmpty())
        return QString();
    QStringList fields{QString::number(P.ApplyReactionFromOtherLevel_.size())};
    for (const TApplyReactionFromOtherLevelRecord& r : P.ApplyReactionFromOtherLevel_)
        fields << QString::number(r.Level) << QString::number(r.ReactionNumber) << QString::number(r.Location)
               << r.MemberMark << r.KelvraCompFile;
    return fields.join(QLatin1Char(','));
}

// Writes the 55 fields that SetbyOthersElementdataPtr reads. The ends, mark and label are part of
// this text, and so are material, size and treatment, since Load asks the design file only for
// design elements. A point fills one field, so Mark is the fourth, and the empty sixth keeps the
// place of the notes.
QString GetByOthersStr(const TElemenData& P)
{
    FieldWriter w;
    w.integer(P.SearchMark)
        .point(P.EnteredStartPoint)
        .point(P.EnteredEndPoint)
        .text(P.Mark)
        .text(P.Description)
        .raw(QString())
        .text(P.Depth)
        .text(P.Width)
        .text(P.WallOrientation_)
        .boolean(P.SpecifyByOthersSize)
        .boolean(P.BeamSuppliedByOthers)
        .text(P.Material)
        .text(P.Grade)
        .integer(P.NumberOf_)
        .boolean(P.LOSPTreaded)
        .integer(P.TreatmentClass)
        .text(P.GlueLamFinishGrade)
        .boolean(P.BeamByOthersDesigned)
        .boolean(P.BeamDesignedByVantreeEngineer)
        .boolean(P.UseOverRideOrderLength)
        .real(P.OverRideOrderLength_)
        .integer(P.LabelPositionRecord.LabelActualPoint.x())
        .integer(P.LabelPositionRecord.LabelActualPoint.y())
        .boolean(P.LabelPositionRecord.LabelPointTopLeft)
        .integer(P.FullBearingLeft)
        .integer(P.FullBearingRight)
        .integer(P.OHLengthLeft)
        .boolean(P.AddOverHangLeft)
        .integer(P.OHLengthRight)
        .boolean(P.AddOverHangRight)
        .boolean(P.OHToOutSideFaceLeft)
        .boolean(P.OHToOutSideFaceRight)
        .text(P.HangLeft)
        .text(P.HangRight)
        .integer(P.HangLeftConnectionDetail_)
        .integer(P.HangRightConnectionDetail)
        .boolean(P.AddRafterCutLeft)
        .boolean(P.StiffenRafterCutLeft)
        .boolean(P.AddRafterCutRight)
        .boolean(P.StiffenRafterCutRight)
        .text(P.BracketByOthersLeft)
        .text(P.BracketByOthersRight)
        .boolean(P.SupplyBracketLeft)
        .boolean(P.SupplyBracketRight)
        .text(P.SquareHoleStr)
        .text(P.RoundHoleStr)
        .text(P.OvalHoleStr)
        .real(P.MemberPitch)
        .integer(P.EndBearingLength)
        .boolean(P.ConnectionsByOthersLeft)
        .boolean(P.ConnectionsByOthersRight)
        .integer(int(P.ConnectionsByOthersTypeLeft))
        .integer(int(P.ConnectionsByOthersTypeRight))
        .text(P.ConnectionsByOthersDescriptionLeft)
        .text(P.ConnectionsByOthersDescriptionRight);
    return w.result();
}

// Fills P from the texts of a design element. P should be fresh, as MemberOK is set only when its
// field is present. Material and section size are not in these texts; Load gets them afterwards
// through SetDataFromDesignFile.
void SetDesignElementDataPtr(MaterialCodeTypeSet mct, TElemenData& P, const QString& Points, const QString& Data,
                             const QString& Notes, const QString& Reactions, const QString& OtherLevels,
                             const QString& SystemPath, const QString& FPath, const QString& FName)
{
    const FieldReader d(Data);
    P.SearchMark = d.integer(15);
    P.DesignBeam = true;
    // Sets P.Mark, which LoadMark needs further down when the pitch is missing, so it has to come
    // before that.
    readPoints(P, Points);
    P.WallOrientation_ = d.text(1);
    P.FullBearingLeft = d.integer(2);
    P.FullBearingRight = d.integer(3);
    P.OHLengthLeft = d.integer(4);
    P.AddOverHangLeft = d.boolean(5);
    P.OHLengthRight = d.integer(6);
    P.AddOverHangRight = d.boolean(7);
    P.OHToOutSideFaceLeft = d.boolean(8);
    P.OHToOutSideFaceRight = d.boolean(9);
    P.HangLeft = d.text(10);
    P.HangRight = d.text(11);
    P.ShowOnJoistPlan = d.boolean(12);
    P.Description = d.text(13);
    P.Notes = Notes;
    // A shorter text has nothing here, and P then keeps the value it was made with.
    if (!d.raw(16).isEmpty())
        P.MemberOK = d.boolean(16);
    P.UseOverRideOrderLength = d.boolean(17);
    P.OverRideOrderLength_ = d.real(18);
    // The lowest detail number is 1, so a 0 is raised to it.
    P.HangLeftConnectionDetail_ = std::max(1, d.integer(19));
    P.HangRightConnectionDetail = std::max(1, d.integer(20));
    P.AddRafterCutLeft = d.boolean(21);
    P.StiffenRafterCutLeft = d.boolean(22);
    P.AddRafterCutRight = d.boolean(23);
    P.StiffenRafterCutRight = d.boolean(24);
    // Field 27 answers for all four bracket fields: the texts 25 and 26 may be empty in a full
    // record, so they cannot show whether the group was saved. Without it both brackets count as
    // supplied.
    if (!d.raw(27).isEmpty()) {
        P.BracketByOthersLeft = d.text(25);
        P.BracketByOthersRight = d.text(26);
        P.SupplyBracketLeft = d.boolean(27);
        P.SupplyBracketRight = d.boolean(28);
    } else {
        P.SupplyBracketLeft = P.SupplyBracketRight = true;
    }
    // An empty field counts as true, so only a saved false turns this off.
    P.LabelPositionRecord.LabelPointTopLeft = d.raw(29).isEmpty() || d.boolean(29);
    P.SquareHoleStr = d.text(30);
    P.RoundHoleStr = d.text(31);
    P.OvalHoleStr = d.text(32);
    // A text without a pitch takes it from the element's design, at the cost of loading that mark
    // from the design file.
    if (!d.raw(33).isEmpty()) {
        P.MemberPitch = d.real(33);
    } else {
        TDesignData design;
        design.LoadMark(mct, FPath, FName, SystemPath, P.Mark);
        P.MemberPitch = design.GetPitch();
    }
    P.EndBearingLength = d.integer(34);
    P.SpansSwaped = d.boolean(35);
    P.CantileverReinforcement = d.boolean(36);
    P.WebStiffeners = d.boolean(37);
    P.NumCantileverReinforcements = d.integer(38);
    P.ModelMark = d.text(39);
    P.ReactionAreaSupported = d.text(40);
    P.ConnectionsByOthersLeft = d.boolean(41);
    P.ConnectionsByOthersRight = d.boolean(42);
    // The number in the file need not be one of the enum's, so it goes through connectionKind.
    P.ConnectionsByOthersTypeLeft = connectionKind(d.integer(43));
    P.ConnectionsByOthersTypeRight = connectionKind(d.integer(44));
    P.ConnectionsByOthersDescriptionLeft = d.text(45);
    P.ConnectionsByOthersDescriptionRight = d.text(46);
    P.AnalyseLoadsOnly = d.boolean(47);
    P.SpecificBearingLengthLeft = d.integer(48);
    P.SpecificBearingLengthRight = d.integer(49);

    const FieldReader r(Reactions);
    P.Reactions = r.text(1);
    P.LCStr = r.text(2);
    P.LoadFactorStr = r.text(3);
    P.AppliedReactions = r.text(4);
    P.NeedsReCalculate_ = r.boolean(5);
    P.AppliedReactionsByOthers = r.text(6);
    P.AppliedReactionsAtSupport_ = r.text(7);

    // Entries are appended below, so whatever P held before has to go first.
    P.ApplyReactionFromOtherLevel_.clear();
    if (!OtherLevels.isEmpty()) {
        const QStringList f = OtherLevels.split(QLatin1Char(','));
        // never more entries than the text holds
        const int n = std::clamp(KelvraCompString::Str_to_Int(f.value(0)), 0, int((f.size() - 1) / 5));
        for (int i = 0; i < n; ++i) {
            TApplyReactionFromOtherLevelRecord e;
            // Entry i starts at part 1 + 5 * i, so the second entry takes parts 6 to 10.
            e.Level = KelvraCompString::Str_to_Int(f.value(1 + 5 * i));
            e.ReactionNumber = KelvraCompString::Str_to_Int(f.value(2 + 5 * i));
            e.Location = KelvraCompString::Str_to_Int(f.value(3 + 5 * i));
            e.MemberMark = f.value(4 + 5 * i);
            e.KelvraCompFile = f.value(5 + 5 * i);
            P.ApplyReactionFromOtherLevel_.append(e);
        }
    }
}

// The counterpart of GetByOthersStr. Field 6 is passed over, as the caller has already chosen
// between it and the separate notes.
void SetbyOthersElementdataPtr(TElemenData& P, const QString& Data, const QString& Notes)
{
    const FieldReader d(Data);
    P.SearchMark = d.integer(1);
    P.DesignBeam = false;
    P.EnteredStartPoint = d.point(2);
    P.EnteredEndPoint = d.point(3);
    P.Mark = d.text(4);
    P.Description = d.text(5);
    P.Notes = Notes;
    P.Depth = d.text(7);
    P.Width = d.text(8);
    P.WallOrientation_ = d.text(9);
    P.SpecifyByOthersSize = d.boolean(10);
    P.BeamSuppliedByOthers = d.boolean(11);
    P.Material = d.text(12);
    P.Grade = d.text(13);
    // A count of 0 or less becomes 1.
    P.NumberOf_ = std::max(1, d.integer(14));
    P.LOSPTreaded = d.boolean(15);
    // Limited before the cast, because 256 would wrap round to 0 in a quint8.
    P.TreatmentClass = quint8(std::clamp(d.integer(16), 0, 255));
    P.GlueLamFinishGrade = d.text(17);
    P.BeamByOthersDesigned = d.boolean(18);
    P.BeamDesignedByVantreeEngineer = d.boolean(19);
    P.UseOverRideOrderLength = d.boolean(20);
    P.OverRideOrderLength_ = d.real(21);
    P.LabelPositionRecord.LabelActualPoint = QPoint(d.integer(22), d.integer(23));
    // As for design elements, an empty field counts as true.
    P.LabelPositionRecord.LabelPointTopLeft = d.raw(24).isEmpty() || d.boolean(24);
    P.FullBearingLeft = d.integer(25);
    P.FullBearingRight = d.integer(26);
    P.OHLengthLeft = d.integer(27);
    P.AddOverHangLeft = d.boolean(28);
    P.OHLengthRight = d.integer(29);
    P.AddOverHangRight = d.boolean(30);
    P.OHToOutSideFaceLeft = d.boolean(31);
    P.OHToOutSideFaceRight = d.boolean(32);
    P.HangLeft = d.text(33);
    P.HangRight = d.text(34);
    P.HangLeftConnectionDetail_ = d.integer(35);
    P.HangRightConnectionDetail = d.integer(36);
    P.AddRafterCutLeft = d.boolean(37);
    P.StiffenRafterCutLeft = d.boolean(38);
    P.AddRafterCutRight = d.boolean(39);
    P.StiffenRafterCutRight = d.boolean(40);
    P.BracketByOthersLeft = d.text(41);
    P.BracketByOthersRight = d.text(42);
    P.SupplyBracketLeft = d.boolean(43);
    P.SupplyBracketRight = d.boolean(44);
    P.SquareHoleStr = d.text(45);
    P.RoundHoleStr = d.text(46);
    P.OvalHoleStr = d.text(47);
    P.MemberPitch = d.real(48);
    P.EndBearingLength = d.integer(49);
    P.ConnectionsByOthersLeft = d.boolean(50);
    P.ConnectionsByOthersRight = d.boolean(51);
    P.ConnectionsByOthersTypeLeft = connectionKind(d.integer(52));
    P.ConnectionsByOthersTypeRight = connectionKind(d.integer(53));
    P.ConnectionsByOthersDescriptionLeft = d.text(54);
    P.ConnectionsByOthersDescriptionRight = d.text(55);
}

// Writes the list twice, to ini sections and then to the stream. The stream has no keys, so the
// number and order of its values must match what Load and ReadCurrElementData take from it.
void WriteElementData(TKXIniFile& S, TKXIniFile& AllMarksFile, TKXWriter& Writer, const QString& Prefix,
                      const TElementList& List)
{
    int n = 0;
    for (const TElemenData& e : List) {
        // Numbers start at 1 and leave no gap, because Load stops at the first section it cannot
        // find. The first floor beam of floor 2 goes under "2Floor Beams1".
        const QString section = Prefix + QString::number(++n);
        // The mark is the key, so an element that repeats a mark writes the same key again.
        AllMarksFile.WriteInteger(AllMarks, e.Mark, 0);
        S.WriteBool(section, DesignKey, e.DesignBeam);
        if (e.DesignBeam) {
            S.WriteString(section, PointsKey, GetPointsStr(e));
            S.WriteString(section, DataKey, GetElementStr(e));
            // Empty notes can be left out: the reader then turns to field 14 of the data, which
            // GetElementStr leaves empty.
            if (!e.Notes.isEmpty())
                S.WriteString(section, NotesKey, e.Notes);
            S.WriteString(section, ReactionsKey, GetReactionsStr(e));
            if (!e.ApplyReactionFromOtherLevel_.isEmpty())
                S.WriteString(section, OtherLevelsKey, GetOtherLevelsStr(e));
        } else {
            S.WriteString(section, DataKey, GetByOthersStr(e));
            S.WriteString(section, NotesKey, e.Notes);
            // The ends and the mark in the order of GetPointsStr but without the label, for
            // example "0 0 3600 0 B1".
            S.WriteString(section, LoadMarksKey,
                          QStringList{QString::number(e.EnteredStartPoint.x()), QString::number(e.EnteredStartPoint.y()),
                                      QString::number(e.EnteredEndPoint.x()), QString::number(e.EnteredEndPoint.y()),
                                      e.Mark}
                              .join(QLatin1Char(' ')));
        }
    }
    // Written for an empty list too, since Load takes a count for each list before its records.
    Writer.WriteInteger(qint32(List.size()));
    for (const TElemenData& e : List) {
        Writer.WriteBoolean(e.DesignBeam);
        if (e.DesignBeam) {
            Writer.WriteString(GetPointsStr(e));
            Writer.WriteString(GetElementStr(e));
            Writer.WriteString(e.Notes);
            Writer.WriteString(GetReactionsStr(e));
            // Written even when empty, unlike the ini key, because the reader takes five strings
            // for a design element.
            Writer.WriteString(GetOtherLevelsStr(e));
        } else {
            Writer.WriteString(GetByOthersStr(e));
            Writer.WriteString(e.Notes);
        }
    }
}

// Gives one element in P, from the stream if there is one and otherwise from ini section N. False
// means that no such section was found, which is how Load sees the end of an ini list. The stream
// branch gives true and leaves the end to the stored count.
bool ReadCurrElementData(MaterialCodeTypeSet mct, const TKXIniFile& S, TKXReader* Reader, const QString& SystemPath,
                         const QString& FName, const QString& FPath, int CurrFloor, int N, bool FloorBeamList,
                         const QString& Prefix, TElemenData& P)
{
    // Load passes the same P for one record after another, so the values of the previous one must
    // not remain.
    P = TElemenData();
    if (Reader) {
        if (Reader->ReadBoolean()) {
            // Read one by one into locals, because C++ does not fix the order in which arguments
            // are evaluated; five reads inside the call could swap the strings.
            const QString points = Reader->ReadString();
            const QString data = Reader->ReadString();
            const QString notes = Reader->ReadString();
            const QString reactions = Reader->ReadString();
            const QString others = Reader->ReadString();
            SetDesignElementDataPtr(mct, P, points, data, notes, reactions, others, SystemPath, FPath, FName);
        } else {
            const QString data = Reader->ReadString();
            // This is the only read inside the call and data was taken before it, so the order is
            // settled.
            SetbyOthersElementdataPtr(P, data, Reader->ReadString());
        }
        return true;
    }
    QString section = Prefix + QString::number(N);
    const QString data = S.ReadString(section, DataKey, QString());
    if (!data.isEmpty()) {
        const QString notesKey = S.ReadString(section, NotesKey, QString());
        // A section without the Design key counts as a design element.
        if (S.ReadBool(section, DesignKey, true)) {
            // Notes under their own key win; otherwise they come from field 14 of the data, or
            // from field 6 for an element by others.
            const QString notes = notesKey.isEmpty() ? TakeoffTextFields::TextField(data, 14) : notesKey;
            // Without a Reactions key the default stands for four empty fields.
            SetDesignElementDataPtr(mct, P, S.ReadString(section, PointsKey, QString()), data, notes,
                                    S.ReadString(section, ReactionsKey, QStringLiteral("~~~")),
                                    S.ReadString(section, OtherLevelsKey, QString()), SystemPath, FPath, FName);
        } else {
            const QString notes = notesKey.isEmpty() ? TakeoffTextFields::TextField(data, 6) : notesKey;
            SetbyOthersElementdataPtr(P, data, notes);
        }
        return true;
    }
    // Older generations: a design element in keys of its own.
    QString points = S.ReadString(section, PointsKey, QString());
    // On floor 1 the sections may also be named without a floor number, so after "1Lintels3" the
    // name "Lintels3" is tried. FloorBeamList is needed to choose it, as Prefix already has the
    // floor in it.
    if (points.isEmpty() && CurrFloor == 1) {
        section = (FloorBeamList ? QStringLiteral("Floor Beams") : QStringLiteral("Lintels")) + QString::number(N);
        points = S.ReadString(section, PointsKey, QString());
    }
    // With neither Data nor Points there is no element N.
    if (points.isEmpty())
        return false;
    P.DesignBeam = true;
    P.SearchMark = S.ReadInteger(section, QStringLiteral("SearchMark"), -1);
    readPoints(P, points);
    P.Description = S.ReadString(section, QStringLiteral("Description"), QString());
    P.Notes = S.ReadString(section, NotesKey, QString());
    // WallOrientation tells two layouts apart: with it each value has a key of its own, without it
    // the values share one Data text.
    if (!S.ReadString(section, QStringLiteral("WallOrientation"), QString()).isEmpty()) {
        P.WallOrientation_ = S.ReadString(section, QStringLiteral("WallOrientation"), QStringLiteral("L"));
        P.FullBearingLeft = S.ReadInteger(section, QStringLiteral("FullBearingLeft"), 1);
        P.FullBearingRight = S.ReadInteger(section, QStringLiteral("FullBearingRight"), 1);
        P.OHLengthLeft = S.ReadInteger(section, QStringLiteral("OHLengthLeft"), 0);
        P.OHLengthRight = S.ReadInteger(section, QStringLiteral("OHLengthRight"), 0);
        P.AddOverHangLeft = S.ReadBool(section, QStringLiteral("AddOverHangLeft"), false);
        P.AddOverHangRight = S.ReadBool(section, QStringLiteral("AddOverHangRight"), false);
        P.OHToOutSideFaceLeft = S.ReadBool(section, QStringLiteral("OHToOutSideFaceLeft"), false);
        P.OHToOutSideFaceRight = S.ReadBool(section, QStringLiteral("OHToOutSideFaceRight"), false);
        P.HangLeft = S.ReadString(section, QStringLiteral("HangLeft"), QString());
        P.HangRight = S.ReadString(section, QStringLiteral("HangRight"), QString());
        P.ShowOnJoistPlan = S.ReadBool(section, QStringLiteral("ShowOnJoistPlan"), false);
    } else {
        // Data was empty in the section tried first, so saved text can come only from the name
        // without a floor number. The default gives orientation L, 1 for both bearings, no
        // overhangs, two empty hang texts and false for ShowOnJoistPlan.
        const FieldReader d(S.ReadString(section, DataKey, QStringLiteral("L~1~1~0~0~0~0~0~0~~~0")));
        P.WallOrientation_ = d.text(1);
        P.FullBearingLeft = d.integer(2);
        P.FullBearingRight = d.integer(3);
        P.OHLengthLeft = d.integer(4);
        P.AddOverHangLeft = d.boolean(5);
        P.OHLengthRight = d.integer(6);
        P.AddOverHangRight = d.boolean(7);
        P.OHToOutSideFaceLeft = d.boolean(8);
        P.OHToOutSideFaceRight = d.boolean(9);
        P.HangLeft = d.text(10);
        P.HangRight = d.text(11);
        P.ShowOnJoistPlan = d.boolean(12);
    }
    // Neither of these layouts supplies these values, so they are set as SetDesignElementDataPtr
    // sets them for a short text.
    P.HangLeftConnectionDetail_ = P.HangRightConnectionDetail = 1;
    P.SupplyBracketLeft = P.SupplyBracketRight = true;
    return true;
}

} // namespace TakeOffElementDataReadandWrite

// ------------------------------------------------ the floor's two lists

void TTakeoffElementData::Save(TKXIniFile& S, TKXIniFile& AllMarksFile, TKXWriter& Writer, int CurrFloor) const
{
    // Stands for a list the floor does not have. Both calls below are still made, so the stream
    // holds two counts for the floor, as Load expects.
    static const TElementList none;
    const TElementList* beams = floorBeams(CurrFloor);
    const TElementList* lintelList = lintels(CurrFloor);
    const QString F = QString::number(CurrFloor);
    TakeOffElementDataReadandWrite::WriteElementData(S, AllMarksFile, Writer, F + QStringLiteral("Floor Beams"),
                                                     beams ? *beams : none);
    TakeOffElementDataReadandWrite::WriteElementData(S, AllMarksFile, Writer, F + QStringLiteral("Lintels"),
                                                     lintelList ? *lintelList : none);
}

// Takes material, size, grade and treatment from the design saved under P.Mark, so the mark has to
// be set before the call. The reinforcement and stiffener fields are passed too, so values read
// from the data text can be replaced.
void TTakeoffElementData::SetDataFromDesignFile(MaterialCodeTypeSet mct, TElemenData& P, const QString& SystemPath,
                                                const QString& FPath, const QString& FName)
{
    // The numbers arrive in locals: the count and the treatment are copied to P below, and the
    // structural category is dropped.
    int numberOf = 0;
    int treatment = 0;
    int structuralCategory = 0;
    TakeoffUtilities::GetTimberFromDesignDataFile(mct, P.Mark, FPath, FName, SystemPath, P.Material, P.Depth,
                                                  P.Width, P.Grade, P.GlueLamFinishGrade, numberOf, treatment,
                                                  structuralCategory, P.LOSPTreaded, P.CantileverReinforcement,
                                                  P.WebStiffeners, P.SteelToTimberDesign,
                                                  P.NumCantileverReinforcements);
    P.NumberOf_ = numberOf;
    // Limited to what a quint8 holds, so 300 becomes 255 and not 44.
    P.TreatmentClass = quint8(std::clamp(treatment, 0, 255));
}

// Reads the floor's elements from the stream when Reader is set and otherwise from the ini file.
// Unless LoadDataOnly is set or PTOD is null, it then works out skin values and bearings, which
// needs both lists complete.
void TTakeoffElementData::Load(MaterialCodeTypeSet mct, const TKXIniFile& S, TKXReader* Reader, qint32& LastMark,
                               int CurrFloor, const QString& SystemPath, const QString& FPath, const QString& FName,
                               const TTakeoffData* PTOD, bool LoadDataOnly, QStringList& TakeoffDataMarkList)
{
    // The floor is an index into StartElementData, so it is checked before anything is read.
    if (!validFloor(CurrFloor))
        return;
    TStartElementData& f = StartElementData[CurrFloor];
    const QString F = QString::number(CurrFloor);
    const auto readList = [&](TElementList& list, bool floorBeamList, const QString& prefix) {
        // Shared by both sources. Design data goes into the element that AddElementPtr returns,
        // not into P, which the next record overwrites. Elements by others are left as read, since
        // their text already has material and size.
        const auto take = [&](TElemenData& P) {
            TakeoffDataMarkList.append(P.Mark);
            PElementData added = AddElementPtr(list, &P, P.SearchMark, LastMark, P.DesignBeam, CurrFloor);
            if (added->DesignBeam)
                SetDataFromDesignFile(mct, *added, SystemPath, FPath, FName);
        };
        TElemenData P;
        if (Reader) {
            // every record reads at least one value, so a count larger than
            // the stream ends in a read error, not in a long walk
            const qint32 count = Reader->ReadInteger();
            for (qint32 i = 0; i < count; ++i) {
                // The result needs no test, as the stream branch gives true for any record it
                // reads; the number and the prefix play no part there.
                TakeOffElementDataReadandWrite::ReadCurrElementData(mct, S, Reader, SystemPath, FName, FPath,
                                                                    CurrFloor, i + 1, floorBeamList, prefix, P);
                take(P);
            }
            return;
        }
        // Counts up until a section is missing, so sections beyond a gap in the numbers are not
        // reached.
        for (int n = 1; TakeOffElementDataReadandWrite::ReadCurrElementData(mct, S, nullptr, SystemPath, FName, FPath,
                                                                             CurrFloor, n, floorBeamList, prefix, P);
             ++n)
            take(P);
    };
    // The same order as in Save, since the stream does not say which list comes next.
    readList(f.StartFloorBeam, true, F + QStringLiteral("Floor Beams"));
    readList(f.StartLintels, false, F + QStringLiteral("Lintels"));

    // The oldest jobs kept beams by others in a list of their own, in their
    // ini file; a job with a value stream never has one.
    const QString others = F + QStringLiteral("Other Beams");
    const QString data = QStringLiteral("Data");
    // Without PTOD there is nothing to convert with, and the screen points become (0, 0).
    const auto screen = [PTOD](const QPoint& p) { return PTOD ? PTOD->ConverttoScreen(p, true) : QPoint(); };
    if (Reader) {
        // the stream holds every record
    } else if (!S.ReadString(others + QLatin1Char('1'), data, QString()).isEmpty()) {
        // These beams join the floor beam list as elements by others. Fields 1 to 9 are numbered
        // as in SetbyOthersElementdataPtr.
        for (int n = 1;; ++n) {
            const QString section = others + QString::number(n);
            const QString text = S.ReadString(section, data, QString());
            if (text.isEmpty())
                break;
            const TakeoffTextFields::FieldReader d(text);
            // No record is passed in, so the fields are set on the element that comes back.
            PElementData e = AddElementPtr(f.StartFloorBeam, nullptr, d.integer(1), LastMark, false, CurrFloor);
            e->EnteredStartPoint = d.point(2);
            e->EnteredEndPoint = d.point(3);
            e->StartScreenCo_ord_ = screen(e->EnteredStartPoint);
            e->EndScreenCo_ord = screen(e->EnteredEndPoint);
            e->Mark = d.text(4);
            e->Description = d.text(5);
            const QString notes = S.ReadString(section, QStringLiteral("Notes"), QString());
            e->Notes = notes.isEmpty() ? d.text(6) : notes;
            e->Depth = d.text(7);
            e->Width = d.text(8);
            e->WallOrientation_ = d.text(9);
        }
    } else {
        // Reached when section 1 has no Data: each value then has its own key, and a section
        // without Points ends the list. A job with no such sections stops at the first pass.
        for (int n = 1;; ++n) {
            const QString section = others + QString::number(n);
            const QString points = S.ReadString(section, QStringLiteral("Points"), QString());
            if (points.isEmpty())
                break;
            PElementData e = AddElementPtr(f.StartFloorBeam, nullptr,
                                           S.ReadInteger(section, QStringLiteral("SearchMark"), -1), LastMark, false,
                                           CurrFloor);
            const auto w = [&points](int k) {
                return KelvraCompString::Str_to_Int(KelvraCompString::ExtractWords(k, 1, points).trimmed());
            };
            e->EnteredStartPoint = QPoint(w(1), w(2));
            e->EnteredEndPoint = QPoint(w(3), w(4));
            e->StartScreenCo_ord_ = screen(e->EnteredStartPoint);
            e->EndScreenCo_ord = screen(e->EnteredEndPoint);
            // Four words are the ends alone; a fifth is the mark.
            if (KelvraCompString::WordCnt(points) > 4)
                e->Mark = KelvraCompString::ExtractWords(5, 1, points).trimmed();
            e->Description = S.ReadString(section, QStringLiteral("Description"), QString());
            e->Notes = S.ReadString(section, QStringLiteral("Notes"), QString());
            // A section without sizes is taken as 90 deep and 45 wide.
            e->Depth = S.ReadString(section, QStringLiteral("Depth"), QStringLiteral("90"));
            e->Width = S.ReadString(section, QStringLiteral("Width"), QStringLiteral("45"));
            e->WallOrientation_ = S.ReadString(section, QStringLiteral("WallOrientation"), QStringLiteral("L"));
        }
    }
    // Both cursors are emptied, so an element chosen before the load does not stay current.
    FloorBeam = Cursor();
    Lintels = Cursor();
    if (LoadDataOnly || !PTOD)
        return;
    // This pass is given whole lists and comes before the box index is made; the loop below passes
    // one element at a time instead.
    SetElementSkinValues(mct, &f.StartFloorBeam, nullptr, SystemPath, CurrFloor, PTOD, true);
    SetElementSkinValues(mct, &f.StartLintels, nullptr, SystemPath, CurrFloor, PTOD, true);
    // every beam looks for its bearings among all the others: through the
    // boxes of the floor's elements, each kept up as its element moves
    TakeoffUtilities::ElementBoxIndex boxes(*PTOD, CurrFloor);
    for (TElementList* list : {&f.StartFloorBeam, &f.StartLintels})
        for (TElemenData& e : *list) {
            // Both lists are full by now, so a floor beam can also find a lintel, although lintels
            // are loaded after it.
            FindElementBearingMarks(e, SystemPath, CurrFloor, PTOD);
            SetElementSkinValues(mct, nullptr, &e, SystemPath, CurrFloor, PTOD, false);
            // Has to follow the two calls above, so that the elements still to come search against
            // this one's latest box.
            boxes.Update(e);
        }
}
