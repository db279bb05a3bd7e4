/*
 * Checks that beams and lintels survive being turned into text and back, first as single texts,
 * then through a job's ini files and binary stream, and last as part of a whole saved job. Records
 * are compared with differences() after both sides have passed through kept(), which blanks
 * whatever a save does not hold. Older text forms and sections are loaded from hand-written input
 * to pin down their defaults. The final test also checks that bearings are found again from the
 * walls on load.
 */
#include "model/takeoff/TakeOffElementDataReadandWrite.h"

#include "core/files/TKXIniFile.h"
#include "core/files/TKXReadError.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TTakeoffElementData.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cmath>


namespace {

using namespace TakeOffElementDataReadandWrite;

} // namespace

// The fields in which two records differ, by name.
static QStringList differences(const TElemenData& a, const TElemenData& b)
{
    // An empty result means the records are equal, and a failed check prints the names of the
    // fields that were lost. A field added to TElemenData must be added here by hand, or its loss
    // in a round trip goes unnoticed.
    QStringList out;
    if (!(a.EnteredStartPoint == b.EnteredStartPoint))
        out << "EnteredStartPoint";
    if (!(a.EnteredEndPoint == b.EnteredEndPoint))
        out << "EnteredEndPoint";
    if (!(a.StartActualCo_ord == b.StartActualCo_ord))
        out << "StartActualCo_ord";
    if (!(a.EndActualCo_ord == b.EndActualCo_ord))
        out << "EndActualCo_ord";
    if (!(a.StartIntActual == b.StartIntActual))
        out << "StartIntActual";
    if (!(a.EndIntActual == b.EndIntActual))
        out << "EndIntActual";
    if (!(a.StartScreenCo_ord_ == b.StartScreenCo_ord_))
        out << "StartScreenCo_ord_";
    if (!(a.EndScreenCo_ord == b.EndScreenCo_ord))
        out << "EndScreenCo_ord";
    if (!(a.StartIntScreen == b.StartIntScreen))
        out << "StartIntScreen";
    if (!(a.EndIntScreen == b.EndIntScreen))
        out << "EndIntScreen";
    // Compared as a whole, so kept() has to clear the parts of the label record that are worked
    // out again and leave the label point itself.
    if (!(a.LabelPositionRecord == b.LabelPositionRecord))
        out << "LabelPositionRecord";
    if (!(a.SearchMark == b.SearchMark))
        out << "SearchMark";
    if (!(a.LeftBearMark == b.LeftBearMark))
        out << "LeftBearMark";
    if (!(a.RightBearMark == b.RightBearMark))
        out << "RightBearMark";
    if (!(a.Mark == b.Mark))
        out << "Mark";
    if (!(a.Description == b.Description))
        out << "Description";
    if (!(a.Notes == b.Notes))
        out << "Notes";
    if (!(a.Material == b.Material))
        out << "Material";
    if (!(a.Depth == b.Depth))
        out << "Depth";
    if (!(a.Width == b.Width))
        out << "Width";
    if (!(a.Grade == b.Grade))
        out << "Grade";
    if (!(a.GlueLamFinishGrade == b.GlueLamFinishGrade))
        out << "GlueLamFinishGrade";
    if (!(a.WallOrientation_ == b.WallOrientation_))
        out << "WallOrientation_";
    if (!(a.StructuralCategory == b.StructuralCategory))
        out << "StructuralCategory";
    if (!(a.NumberOf_ == b.NumberOf_))
        out << "NumberOf_";
    if (!(a.FullBearingLeft == b.FullBearingLeft))
        out << "FullBearingLeft";
    if (!(a.FullBearingRight == b.FullBearingRight))
        out << "FullBearingRight";
    if (!(a.SpecificBearingLengthLeft == b.SpecificBearingLengthLeft))
        out << "SpecificBearingLengthLeft";
    if (!(a.SpecificBearingLengthRight == b.SpecificBearingLengthRight))
        out << "SpecificBearingLengthRight";
    if (!(a.LOSPTreaded == b.LOSPTreaded))
        out << "LOSPTreaded";
    if (!(a.TreatmentClass == b.TreatmentClass))
        out << "TreatmentClass";
    if (!(a.AddOverHangLeft == b.AddOverHangLeft))
        out << "AddOverHangLeft";
    if (!(a.AddOverHangRight == b.AddOverHangRight))
        out << "AddOverHangRight";
    if (!(a.OHToOutSideFaceLeft == b.OHToOutSideFaceLeft))
        out << "OHToOutSideFaceLeft";
    if (!(a.OHToOutSideFaceRight == b.OHToOutSideFaceRight))
        out << "OHToOutSideFaceRight";
    if (!(a.LeftIntSkin == b.LeftIntSkin))
        out << "LeftIntSkin";
    if (!(a.RightIntSkin == b.RightIntSkin))
        out << "RightIntSkin";
    if (!(a.LeftParallel == b.LeftParallel))
        out << "LeftParallel";
    if (!(a.RightParallel == b.RightParallel))
        out << "RightParallel";
    if (!(a.AddRafterCutLeft == b.AddRafterCutLeft))
        out << "AddRafterCutLeft";
    if (!(a.StiffenRafterCutLeft == b.StiffenRafterCutLeft))
        out << "StiffenRafterCutLeft";
    if (!(a.AddRafterCutRight == b.AddRafterCutRight))
        out << "AddRafterCutRight";
    if (!(a.StiffenRafterCutRight == b.StiffenRafterCutRight))
        out << "StiffenRafterCutRight";
    if (!(a.OHLengthLeft == b.OHLengthLeft))
        out << "OHLengthLeft";
    if (!(a.OHLengthRight == b.OHLengthRight))
        out << "OHLengthRight";
    if (!(a.HangLeft == b.HangLeft))
        out << "HangLeft";
    if (!(a.HangRight == b.HangRight))
        out << "HangRight";
    if (!(a.BracketByOthersLeft == b.BracketByOthersLeft))
        out << "BracketByOthersLeft";
    if (!(a.BracketByOthersRight == b.BracketByOthersRight))
        out << "BracketByOthersRight";
    if (!(a.SupplyBracketLeft == b.SupplyBracketLeft))
        out << "SupplyBracketLeft";
    if (!(a.SupplyBracketRight == b.SupplyBracketRight))
        out << "SupplyBracketRight";
    if (!(a.HangLeftConnectionDetail_ == b.HangLeftConnectionDetail_))
        out << "HangLeftConnectionDetail_";
    if (!(a.HangRightConnectionDetail == b.HangRightConnectionDetail))
        out << "HangRightConnectionDetail";
    if (!(a.ConnectionsByOthersLeft == b.ConnectionsByOthersLeft))
        out << "ConnectionsByOthersLeft";
    if (!(a.ConnectionsByOthersRight == b.ConnectionsByOthersRight))
        out << "ConnectionsByOthersRight";
    if (!(a.ConnectionsByOthersTypeLeft == b.ConnectionsByOthersTypeLeft))
        out << "ConnectionsByOthersTypeLeft";
    if (!(a.ConnectionsByOthersTypeRight == b.ConnectionsByOthersTypeRight))
        out << "ConnectionsByOthersTypeRight";
    if (!(a.ConnectionsByOthersDescriptionLeft == b.ConnectionsByOthersDescriptionLeft))
        out << "ConnectionsByOthersDescriptionLeft";
    if (!(a.ConnectionsByOthersDescriptionRight == b.ConnectionsByOthersDescriptionRight))
        out << "ConnectionsByOthersDescriptionRight";
    if (!(a.Hide == b.Hide))
        out << "Hide";
    if (!(a.ShowOnJoistPlan == b.ShowOnJoistPlan))
        out << "ShowOnJoistPlan";
    if (!(a.DesignBeam == b.DesignBeam))
        out << "DesignBeam";
    if (!(a.SpecifyByOthersSize == b.SpecifyByOthersSize))
        out << "SpecifyByOthersSize";
    if (!(a.BeamSuppliedByOthers == b.BeamSuppliedByOthers))
        out << "BeamSuppliedByOthers";
    if (!(a.BeamByOthersDesigned == b.BeamByOthersDesigned))
        out << "BeamByOthersDesigned";
    if (!(a.BeamDesignedByVantreeEngineer == b.BeamDesignedByVantreeEngineer))
        out << "BeamDesignedByVantreeEngineer";
    if (!(a.MemberOK == b.MemberOK))
        out << "MemberOK";
    if (!(a.AppliedReactions == b.AppliedReactions))
        out << "AppliedReactions";
    if (!(a.AppliedReactionsAtSupport_ == b.AppliedReactionsAtSupport_))
        out << "AppliedReactionsAtSupport_";
    if (!(a.AppliedReactionsByOthers == b.AppliedReactionsByOthers))
        out << "AppliedReactionsByOthers";
    if (!(a.NeedsReCalculate_ == b.NeedsReCalculate_))
        out << "NeedsReCalculate_";
    if (!(a.Reactions == b.Reactions))
        out << "Reactions";
    if (!(a.LCStr == b.LCStr))
        out << "LCStr";
    if (!(a.LoadFactorStr == b.LoadFactorStr))
        out << "LoadFactorStr";
    if (!(a.UseOverRideOrderLength == b.UseOverRideOrderLength))
        out << "UseOverRideOrderLength";
    // Doubles are compared exactly. An entered 4200.456 comes back as 4200.46, which would show up
    // here if kept() had not rounded it on both sides.
    if (!(a.OverRideOrderLength_ == b.OverRideOrderLength_))
        out << "OverRideOrderLength_";
    if (!(a.UserDefinedAppliedReations == b.UserDefinedAppliedReations))
        out << "UserDefinedAppliedReations";
    if (!(a.KelvraCompAppliedReactions == b.KelvraCompAppliedReactions))
        out << "KelvraCompAppliedReactions";
    if (!(a.SquareHoleStr == b.SquareHoleStr))
        out << "SquareHoleStr";
    if (!(a.RoundHoleStr == b.RoundHoleStr))
        out << "RoundHoleStr";
    if (!(a.OvalHoleStr == b.OvalHoleStr))
        out << "OvalHoleStr";
    // The reactions taken from other levels are compared as one list, so their order counts too.
    if (!(a.ApplyReactionFromOtherLevel_ == b.ApplyReactionFromOtherLevel_))
        out << "ApplyReactionFromOtherLevel_";
    // Written with two decimals. The 12.5 used by the tests comes through unchanged, so kept()
    // does not round it.
    if (!(a.MemberPitch == b.MemberPitch))
        out << "MemberPitch";
    if (!(a.EndBearingLength == b.EndBearingLength))
        out << "EndBearingLength";
    if (!(a.SpansSwaped == b.SpansSwaped))
        out << "SpansSwaped";
    if (!(a.CantileverReinforcement == b.CantileverReinforcement))
        out << "CantileverReinforcement";
    if (!(a.WebStiffeners == b.WebStiffeners))
        out << "WebStiffeners";
    if (!(a.NumCantileverReinforcements == b.NumCantileverReinforcements))
        out << "NumCantileverReinforcements";
    if (!(a.ModelMark == b.ModelMark))
        out << "ModelMark";
    if (!(a.ReactionAreaSupported == b.ReactionAreaSupported))
        out << "ReactionAreaSupported";
    if (!(a.AnalyseLoadsOnly == b.AnalyseLoadsOnly))
        out << "AnalyseLoadsOnly";
    if (!(a.SteelToTimberDesign == b.SteelToTimberDesign))
        out << "SteelToTimberDesign";
    // Not held by a save, so kept() empties this list on both sides.
    if (!(a.SupportingMemberSearchMarks == b.SupportingMemberSearchMarks))
        out << "SupportingMemberSearchMarks";
    return out;
}

namespace {

TElemenData designed()
{
    // The argument makes this a design element, with DesignBeam set, which selects the longer set
    // of texts and keys on saving.
    TElemenData e = TTakeoffElementData::newElementRecord(true);
    e.SearchMark = 12;
    e.EnteredStartPoint = QPoint(1000, 200);
    e.EnteredEndPoint = QPoint(5000, 200);
    e.Mark = "FB1";
    e.LabelPositionRecord.LabelActualPoint = QPoint(3000, 350);
    // Left and right get different values here and in most pairs below, so that a swap of the two
    // sides cannot pass unseen.
    e.FullBearingLeft = 1;
    e.FullBearingRight = 2;
    e.OHLengthLeft = 300;
    e.AddOverHangLeft = true;
    e.OHToOutSideFaceRight = true;
    e.HangLeft = "JH1";
    e.ShowOnJoistPlan = true;
    // The tilde is also the field separator, so this text has to be escaped when written.
    e.Description = "Beam ~ over door";
    e.UseOverRideOrderLength = true;
    // Three decimals on purpose: the text keeps two.
    e.OverRideOrderLength_ = 4200.456;
    e.HangLeftConnectionDetail_ = 1;
    e.HangRightConnectionDetail = 2;
    e.AddRafterCutLeft = true;
    e.ConnectionsByOthersRight = true;
    e.ConnectionsByOthersTypeRight = OtherDescription;
    e.ConnectionsByOthersDescriptionRight = "see S1";
    e.SpecificBearingLengthRight = 150;
    e.Reactions = "R1";
    // The trailing space here and the trailing comma in the by-others reactions below are part of
    // the data and must not be trimmed.
    e.AppliedReactions = "B4,2,1500 ";
    e.NeedsReCalculate_ = true;
    e.AppliedReactionsByOthers = "BB1,";
    return e;
}

TElemenData byOthers()
{
    // False makes it a beam by others, which carries its own size and material because no design
    // file supplies them.
    TElemenData e = TTakeoffElementData::newElementRecord(false);
    e.SearchMark = 12;
    e.EnteredStartPoint = QPoint(1000, 200);
    e.EnteredEndPoint = QPoint(5000, 200);
    e.Mark = "BB1";
    e.Description = "Steel";
    e.Notes = "by the builder";
    // Sizes are texts in the record, not numbers.
    e.Depth = "310";
    e.Width = "165";
    e.Material = "Steel UB";
    e.NumberOf_ = 1;
    e.MemberPitch = 12.5;
    // The last field of the by-others text. A tilde here checks the escaping at the end of the
    // line.
    e.ConnectionsByOthersDescriptionRight = "cleat ~ 2";
    return e;
}

// What a save and load keep of a record: the derived points, the bear
// marks and the in-memory texts are worked out again, and a design
// element's timber comes from its design file.
TElemenData kept(TElemenData e)
{
    // Works on a copy and is applied to both the loaded and the expected record. Anything cleared
    // here is not tested, so a field that starts to be saved should be taken out of this function.
    TElemenData k = e;
    // Positions derived from the entered points and the bearings. Only the entered points are
    // stored.
    k.StartActualCo_ord = k.EndActualCo_ord = k.StartIntActual = k.EndIntActual = QPoint();
    k.StartScreenCo_ord_ = k.EndScreenCo_ord = k.StartIntScreen = k.EndIntScreen = QPoint();
    k.LabelPositionRecord.LabelScrenPoint = QPoint();
    k.LabelPositionRecord.LabelTWidth = k.LabelPositionRecord.LabelTHeight = k.LabelPositionRecord.LabelAngle = 0;
    k.LeftBearMark = k.RightBearMark = 0;
    k.LeftIntSkin = k.RightIntSkin = k.LeftParallel = k.RightParallel = false;
    k.StructuralCategory = 0;
    k.Hide = false;
    k.UserDefinedAppliedReations.clear();
    k.KelvraCompAppliedReactions.clear();
    k.SupportingMemberSearchMarks.clear();
    // the override length is kept to two decimals; a beam by others keeps
    // no design state
    k.OverRideOrderLength_ = std::round(k.OverRideOrderLength_ * 100.0) / 100.0;
    if (!k.DesignBeam)
        k.MemberOK = false;
    if (k.DesignBeam) {
        // The tests supply no design file, so these fields cannot be expected back from the texts
        // alone.
        k.Material = k.Depth = k.Width = k.Grade = k.GlueLamFinishGrade = QString();
        k.NumberOf_ = 0;
        k.LOSPTreaded = k.CantileverReinforcement = k.WebStiffeners = k.SteelToTimberDesign = false;
        k.TreatmentClass = 0;
        k.NumCantileverReinforcements = 0;
    }
    return k;
}

TEST(ElementTexts, DesignAndByOthersTextsFieldByField)
{
    const TElemenData e = designed();
    // Start point, end point, mark and label point, separated by spaces. The mark stands between
    // the two groups of numbers.
    EXPECT_EQ(GetPointsStr(e), "1000 200 5000 200 FB1 3000 350");
    // Field 13 is the description with its tilde escaped. Field 14 is empty, since the notes
    // travel separately, and field 15 is the search mark 12. The override length has been rounded
    // to 4200.46, and OtherDescription is written as 2. Older texts stop earlier in this same
    // sequence, so new fields can only go at the end.
    EXPECT_EQ(GetElementStr(e), "L~1~2~300~1~0~0~0~1~JH1~~1~Beam &#126; over door~~12~1~1~4200.46~1~2~1~0~0~0~~~1~1~1~"
                                "~~~0.00~0~0~0~0~0~~~0~1~0~2~~see S1~0~0~150");
    // Seven fields, of which the empty ones keep their separators so that the later ones stay in
    // place.
    EXPECT_EQ(GetReactionsStr(e), "R1~~~B4,2,1500 ~1~BB1,~");
    EXPECT_EQ(GetOtherLevelsStr(e), "");
    TElemenData levels = e;
    TTakeoffElementData::ElementAddSelectReactionFromOtherLevel_(levels, 1, 3, 0, "B4", "J1");
    TTakeoffElementData::ElementAddSelectReactionFromOtherLevel_(levels, 2, 1, 1, "B9", "J1");
    // The first number is the count of reactions. Five values follow for each: 1,3,0,B4,J1 and
    // then 2,1,1,B9,J1. An element without such reactions gives an empty text, as checked above.
    EXPECT_EQ(GetOtherLevelsStr(levels), "2,1,3,0,B4,J1,2,1,1,B9,J1");

    const QString text = GetByOthersStr(byOthers());
    // Unlike a design element, this text begins with the search mark and holds both points itself.
    // Sixth comes an empty field, the place where older texts had the notes. Only the beginning
    // and the end are pinned down here; the round trip below covers the rest.
    EXPECT_TRUE(text.startsWith("12~1000 200~5000 200~BB1~Steel~~310~165~L~0~0~Steel UB~~1~0~2~~0~0~0~0.00~0~0~1~"))
        << qPrintable(text);
    EXPECT_TRUE(text.endsWith("~12.50~0~0~0~0~0~~cleat &#126; 2")) << qPrintable(text);

    // each text reads back into the fields it was made from
    TElemenData back;
    // The notes are handed over as their own argument and so appear in the expected record only as
    // "notes". The empty folder and job names mean that no design data is looked up.
    SetDesignElementDataPtr(mct_Australia, back, GetPointsStr(levels), GetElementStr(levels), "notes",
                            GetReactionsStr(levels), GetOtherLevelsStr(levels), QString(), QString(), QString());
    // The expected record is the one with the two reactions from other levels, because the texts
    // above were made from it.
    TElemenData expected = levels;
    expected.Notes = "notes";
    EXPECT_EQ(differences(kept(back), kept(expected)), QStringList());
    TElemenData other;
    SetbyOthersElementdataPtr(other, text, "by the builder");
    EXPECT_EQ(differences(kept(other), kept(byOthers())), QStringList());
}

TEST(ElementTexts, OlderDesignTextsTakeTheirDefaults)
{
    TestFolder folder;
    TElemenData e;
    // thirteen fields; the notes still in field 14
    SetDesignElementDataPtr(mct_Australia, e, "0 0 3000 0 B1 10 20", "R~2~2~0~0~0~0~0~0~JH~JH~0~Old~old notes", "",
                            "~~~", "", folder.path(), folder.path(), "job");
    EXPECT_FALSE(e.MemberOK);
    // The text ends long before the fields for connections and brackets. The missing values read
    // as connection detail 1 and a supplied bracket on both sides, not as zero.
    EXPECT_EQ(e.HangLeftConnectionDetail_, 1);
    EXPECT_EQ(e.HangRightConnectionDetail, 1);
    EXPECT_TRUE(e.SupplyBracketLeft);
    EXPECT_TRUE(e.SupplyBracketRight);
    EXPECT_TRUE(e.LabelPositionRecord.LabelPointTopLeft);
    EXPECT_EQ(e.MemberPitch, 0.0);
    EXPECT_EQ(e.WallOrientation_, "R");
    EXPECT_EQ(e.Description, "Old");

    // a count larger than the entries present reads only what is there
    TElemenData levels;
    SetDesignElementDataPtr(mct_Australia, levels, "", "", "", "", "99999,1,3,0,B4,J1", QString(), QString(),
                            QString());
    // The text claims 99999 reactions but holds the five values of one. The number of entries
    // present limits the reading, not the count.
    EXPECT_EQ(levels.ApplyReactionFromOtherLevel_.size(), 1);
}

class ElementSections : public ::testing::Test {
protected:
    TestFolder folder;

    void writeIni(const QByteArray& text) { folder.write("old.TOF", text); }

    // Loads one floor into new element data sized for the given number of floors. Without a reader
    // the records come from the ini sections, with one from the binary stream. The last creation
    // number and the list of marks belong to the caller: marks are appended, so a caller that
    // loads twice clears the list in between.
    TTakeoffElementData load(const QString& file, int floors, int floor, qint32& last, QStringList& marks,
                             TKXReader* reader = nullptr)
    {
        TTakeoffElementData data;
        // The lists are kept per floor, so they must be sized before anything is loaded into them.
        data.SetArraySizes(0, floors);
        TKXIniFile ini(folder.file(file));
        data.Load(mct_Australia, ini, reader, last, floor, folder.path(), folder.path(), "job", nullptr, true, marks);
        return data;
    }
};

TEST_F(ElementSections, SaveWritesBothFilesAndLoadsThemBack)
{
    TTakeoffElementData data;
    data.SetArraySizes(0, 2);
    qint32 last = 0;
    // A null record asks for a fresh one, which is then changed in place through the returned
    // pointer. It has no mark, which later shows as an empty entry in the list of marks.
    PElementData plain = data.AddElementPtr(*data.GetFloorBeamstartPtr(2), nullptr, 0, last, true, 2);
    plain->HangLeftConnectionDetail_ = plain->HangRightConnectionDetail = 1;
    TElemenData d = designed();
    // Without notes no Notes key may appear, which is checked on the saved file below.
    d.Notes.clear();
    data.AddElementPtr(*data.GetFloorBeamstartPtr(2), &d, d.SearchMark, last, true, 2);
    TElemenData o = byOthers();
    // Search marks must differ between the records, so the by-others beam gets 13 and the lintel
    // 14.
    o.SearchMark = 13;
    data.AddElementPtr(*data.GetFloorBeamstartPtr(2), &o, o.SearchMark, last, false, 2);
    TElemenData l = designed();
    l.SearchMark = 14;
    l.Mark = "L1";
    l.Notes = "lintel notes";
    TTakeoffElementData::ElementAddSelectReactionFromOtherLevel_(l, 1, 3, 0, "B4", "J1");
    data.AddElementPtr(*data.GetLintelsstartPtr(2), &l, l.SearchMark, last, true, 2);

    QByteArray bytes;
    {
        TKXIniFile ini(folder.file("job.TOF"));
        TKXIniFile tam(folder.file("job.TAM"));
        // Changes are collected and written out by endUpdate, whose result tells whether the file
        // was written. The inner block ends before the files are opened again for reading.
        ini.beginFreshUpdate();
        tam.beginFreshUpdate();
        TKXWriter w(&bytes);
        // One call fills both ini files and the stream for floor 2, so the two ways of loading can
        // be compared on the same data.
        data.Save(ini, tam, w, 2);
        ASSERT_TRUE(ini.endUpdate());
        ASSERT_TRUE(tam.endUpdate());
    }
    const TKXIniFile ini(folder.file("job.TOF"));
    // Section names are the floor, the list name and the item's number from 1: this is the second
    // beam of floor 2.
    EXPECT_FALSE(ini.ValueExists("2Floor Beams2", "Notes"));       // a design element without notes
    EXPECT_FALSE(ini.ValueExists("2Floor Beams2", "ApplyReactionFromOtherLevel"));
    // The beam by others shares the list and the numbering with the design beams. It stands third
    // although it is stored with different keys.
    EXPECT_EQ(ini.ReadString("2Floor Beams3", "Notes", "none"), "by the builder");
    // For a beam by others this text holds the points and the mark, without a label position.
    EXPECT_EQ(ini.ReadString("2Floor Beams3", "LoadMarks", ""), "1000 200 5000 200 BB1");
    EXPECT_EQ(ini.ReadString("2Lintels1", "ApplyReactionFromOtherLevel", ""), "1,1,3,0,B4,J1");
    EXPECT_EQ(ini.ReadString("2Lintels1", "Points", ""), "1000 200 5000 200 L1 3000 350");
    // The second file lists the marks of loads by others, which is where BB1 has to be found.
    EXPECT_TRUE(TKXIniFile(folder.file("job.TAM")).ValueExists("All Marks", "BB1"));

    for (bool stream : {true, false}) {
        SCOPED_TRACE(stream);
        // A new reader for each pass, since reading moves it forward through the bytes.
        TKXReader reader(bytes);
        qint32 lastMark = 0;
        QStringList marks;
        TTakeoffElementData back = load("job.TOF", 2, 2, lastMark, marks, stream ? &reader : nullptr);
        const TElementList& beams = *back.GetFloorBeamstartPtr(2);
        // A wrong size must stop the test here, because the iterator below is moved without
        // checking for the end.
        ASSERT_EQ(beams.size(), 3u);
        auto b = beams.begin();
        // Records come back in the order they were added: the fresh beam, the design beam, then
        // the beam by others.
        EXPECT_EQ(differences(kept(*b), kept(data.GetFloorBeamstartPtr(2)->front())), QStringList());
        EXPECT_EQ(differences(kept(*++b), kept(d)), QStringList());
        EXPECT_EQ(differences(kept(*++b), kept(o)), QStringList());
        ASSERT_EQ(back.GetLintelsstartPtr(2)->size(), 1u);
        EXPECT_EQ(differences(kept(back.GetLintelsstartPtr(2)->front()), kept(l)), QStringList());
        // Marks are gathered in load order, beams before lintels, and the empty mark of the fresh
        // beam is included. The list is the same from the stream and from the ini file.
        EXPECT_EQ(marks, (QStringList{"", "FB1", "BB1", "L1"}));
        EXPECT_EQ(back.GetLintelsstartPtr(1)->size(), 0u);
    }
}

TEST_F(ElementSections, OlderGenerationsAndSingleFloorSections)
{
    // Several generations in one file. The first beam has one key per field, the second packs its
    // fields into Data, and neither section name has a floor number. Beams by others have sections
    // of their own, either with separate keys or with a Data text that starts with the search
    // mark.
    writeIni("[Floor Beams1]\nPoints=0 0 3000 0 FB1 1500 200\nSearchMark=5\nDescription=Old beam\n"
             "WallOrientation=R\nFullBearingLeft=2\nNotes=first\n"
             "[Floor Beams2]\nPoints=0 1000 3000 1000\nData=C~0~2~100~1~0~0~0~0~JH~JH2~1\n"
             "[1Other Beams1]\nPoints=0 2000 3000 2000 OB1\nSearchMark=-1\n"
             "[2Other Beams1]\nData=30~0 0~10 0~OB2~Old steel~old notes~200~100~R\n"
             "[2Other Beams2]\nData=-1~0 0~10 0~OB3\nNotes=kept\n");
    // Starting from 10 makes the numbers handed out, 11 and 12, differ from the 5 stored in the
    // file.
    qint32 last = 10;
    QStringList marks;
    TTakeoffElementData one = load("old.TOF", 2, 1, last, marks);
    const TElementList& beams = *one.GetFloorBeamstartPtr(1);
    // Two beams from the single-floor sections and one from the older by-others section, which is
    // appended to the same list.
    ASSERT_EQ(beams.size(), 3u);
    auto b = beams.begin();
    EXPECT_EQ(b->SearchMark, 5);
    EXPECT_EQ(b->Mark, "FB1");
    EXPECT_EQ(b->LabelPositionRecord.LabelActualPoint, QPoint(1500, 200));
    EXPECT_EQ(b->WallOrientation_, "R");
    EXPECT_EQ(b->FullBearingLeft, 2);
    // The section gives only the left bearing as 2. The right one is missing and reads as 1.
    EXPECT_EQ(b->FullBearingRight, 1);
    EXPECT_EQ(b->Notes, "first");
    EXPECT_TRUE(b->DesignBeam);
    ++b;
    EXPECT_EQ(b->SearchMark, 11);   // none given: the next creation number
    EXPECT_EQ(b->WallOrientation_, "C");
    // The fourth field is the overhang length of 100 and the fifth its flag. Fields ten and eleven
    // name the hangers, and the twelfth shows the beam on the joist plan.
    EXPECT_EQ(b->OHLengthLeft, 100);
    EXPECT_TRUE(b->AddOverHangLeft);
    EXPECT_EQ(b->HangRight, "JH2");
    EXPECT_TRUE(b->ShowOnJoistPlan);
    EXPECT_EQ(b->HangRightConnectionDetail, 1);
    EXPECT_TRUE(b->SupplyBracketRight);
    ++b;
    EXPECT_FALSE(b->DesignBeam);   // the older list of beams by others
    EXPECT_EQ(b->Mark, "OB1");
    // The section gives no size, so the depth and width take their defaults of 90 and 45.
    EXPECT_EQ(b->Depth, "90");
    EXPECT_EQ(b->Width, "45");
    // A stored search mark of -1 counts as none given, so this beam gets the number after 11.
    EXPECT_EQ(b->SearchMark, 12);
    // Only the two design beams add their marks. OB1 comes from the older by-others section and is
    // not listed.
    EXPECT_EQ(marks, (QStringList{"FB1", ""}));

    last = 0;
    // Loading appends to this list, so the marks of floor 1 have to go first.
    marks.clear();
    TTakeoffElementData two = load("old.TOF", 2, 2, last, marks);
    const TElementList& floor2 = *two.GetFloorBeamstartPtr(2);
    ASSERT_EQ(floor2.size(), 2u);   // the single-floor sections are floor 1's only
    EXPECT_EQ(floor2.front().SearchMark, 30);
    // Older Data texts hold the notes in their sixth field, while the next beam has them under a
    // key of their own. Both places must be read.
    EXPECT_EQ(floor2.front().Notes, "old notes");
    EXPECT_EQ(floor2.front().Depth, "200");
    EXPECT_EQ(floor2.back().Notes, "kept");
    // This beam has -1, and the counter started at 0, so it gets 1. The 30 read just before does
    // not move the counter.
    EXPECT_EQ(floor2.back().SearchMark, 1);
    EXPECT_TRUE(marks.isEmpty());
}

TEST_F(ElementSections, ADamagedStreamEndsInAReadError)
{
    QByteArray bytes;
    {
        TKXWriter w(&bytes);
        // The stream starts with the largest signed 32-bit number and breaks off after one flag
        // and one text. Loading must end in TKXReadError, not in an endless loop or a record
        // filled with leftovers.
        w.WriteInteger(0x7fffffff);
        w.WriteBoolean(true);
        w.WriteString("0 0 10 0 B1 0 0");
    }
    // The ini file exists but is empty, so everything that is read comes from the stream.
    writeIni("");
    qint32 last = 0;
    QStringList marks;
    TKXReader reader(bytes);
    EXPECT_THROW(load("old.TOF", 1, 1, last, marks, &reader), TKXReadError);
}

} // namespace

namespace {

TEST(ElementJobFiles, BeamsOfAJobComeBackOnTheirSupports)
{
    TestFolder dir;
    TTakeoffData job;
    // 90 mm walls with their faces at x 0 and x 4000 towards the room
    const int left = job.AddInternalData(QPoint(-90, -1000), QPoint(-90, 1000), 1, QString(), QString(), QString(),
                                         QString(), QStringLiteral("R"));
    const int right = job.AddInternalData(QPoint(4090, -1000), QPoint(4090, 1000), 1, QString(), QString(),
                                          QString(), QString(), QStringLiteral("L"));
    TTakeoffElementData& elements = job.GetElementData();
    PElementData beam = elements.AddElementPtr(*elements.GetFloorBeamstartPtr(1), nullptr, -1, job.LastMark, true, 1);
    beam->Mark = "B1";
    // Both ends are entered at the middle of a wall, 45 mm behind its inner face.
    beam->EnteredStartPoint = QPoint(-45, 0);
    beam->EnteredEndPoint = QPoint(4045, 0);
    beam->FullBearingLeft = beam->FullBearingRight = 1;
    ASSERT_TRUE(job.Save(dir.file("JOB1"), dir.path(), false));

    // The pass with the stream has to come first, because the other one deletes the stream file.
    // Without that file the load must get the same beam from the remaining files.
    for (bool stream : {true, false}) {
        SCOPED_TRACE(stream);
        if (!stream)
            QFile::remove(dir.file("JOB1.TOFN"));
        TTakeoffData back;
        ASSERT_TRUE(back.Load(dir.path(), "JOB1", dir.path(), nullptr, 600, 640, 20, false));
        const TElementList& beams = *back.GetElementData().GetFloorBeamstartPtr(1);
        ASSERT_EQ(beams.size(), 1u);
        const TElemenData& b = beams.front();
        EXPECT_EQ(b.Mark, "B1");
        // The bear marks are not stored with the beam. They are found on load from the walls under
        // its two ends, so the walls must be in place before the beams are worked out.
        EXPECT_EQ(b.LeftBearMark, left);
        EXPECT_EQ(b.RightBearMark, right);
        // half bearing on each 90 mm wall
        EXPECT_EQ(b.StartActualCo_ord, QPoint(-45, 0));
        EXPECT_EQ(b.EndActualCo_ord, QPoint(4045, 0));
        // New elements are numbered from LastMark, so a value below a loaded search mark would
        // give the same number out twice.
        EXPECT_GE(back.LastMark, b.SearchMark);
        EXPECT_TRUE(back.GetTakeoffDataMarkList().contains("B1"));
    }
}

} // namespace
