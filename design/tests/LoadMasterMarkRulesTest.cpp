/*
 * Tests the picker that chooses a library model by location, description and span type. The
 * functions share one PickerState: DeriveSpanType sets the span type from the spans, a location
 * click fills the grid with matching models, and taking a row sets the label, the span buttons and
 * the picture. SelectModelDoFormShow positions all of this for a given mark or description, and
 * SelectModelDoOkBtnClick checks the choices and fills an OkAnswer. Because the state carries over
 * between calls, the order of the steps within a test matters.
 */
#include "design/dialogs/LoadMasterMarkRules.h"

#include "model/member/LumoraModelList.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace LoadMasterMarkRules;

namespace {

// The picker over the library fixture written by the fixture script, with
// pictures for some of its marks.
struct Picker {
    TestFolder folder;
    PickerState S;
    explicit Picker(const QString& Spans = QString(), bool AskBrackets = false)
    {
        QFile library(QStringLiteral(LUMORA_SOURCE_DIR "/design/tests/fixtures/model_list.sys"));
        EXPECT_TRUE(library.open(QIODevice::ReadOnly));
        folder.write(QStringLiteral("VANRMODELLIST.SYS"), library.readAll());
        QDir(folder.path()).mkdir(QStringLiteral("BMP"));
        // BR1 is left out on purpose of this list: a later test relies on that model having no
        // picture file.
        for (const char* name : {"FJ1", "FJ2", "BR2", "OV7", "RF2"})
            folder.write(QStringLiteral("BMP/%1.BMP").arg(QLatin1String(name)), "BM");
        folder.write(QStringLiteral("VANRDEFAULTMARK.TXT"), "[Mark]\nFloor joist=J\nWall stud=ST\n");
        S.SystemPath = folder.path();
        S.Spans = Spans;
        S.AskBrackets = AskBrackets;
        S.BracketsVisible = AskBrackets;
        QString error;
        EXPECT_TRUE(LumoraModelList::LoadAllLumoraModels(S.SystemPath, S.Marks, S.Descriptions, mct_Australia,
                                                         S.Locations, S.Pictures, &error))
            << error.toStdString();
    }
    // Reduces the path to its file name, so the expected values do not depend on where the test
    // folder lies. No picture gives an empty string.
    QString picture() const { return S.PictureFile.isEmpty() ? QString() : QFileInfo(S.PictureFile).fileName(); }
};

// Turns a span type counted from 1 into the button array, which counts from 0: only(7) sets
// element 6. With 0 no button is set. K must lie between 0 and SpanTypeCount.
std::array<bool, SpanTypeCount> only(int K)
{
    std::array<bool, SpanTypeCount> a{};
    if (K)
        a[K - 1] = true;
    return a;
}

} // namespace

TEST(LoadMasterMarkRules, SpanTypesDerivedFromTheSpans)
{
    // A negative length at either end is an overhang. Without overhangs, one, two, and three or
    // more spans give types 1, 3 and 5; with one overhang, at whichever end, they give 2, 4 and 6;
    // with two they give 7, 8 and 9. Four spans still count as type 5 without overhangs, but with
    // both overhangs no type fits and nothing is checked.
    const std::pair<const char*, int> cases[] = {
        {"4200", 1},
        {"3600 3600", 3},
        {"3600 3600 3600", 5},
        {"3600 3600 3600 3600", 5},
        {"-600 3600", 2},
        {"3600 -600", 2},
        {"-600 3600 -600", 7},
        {"-600 3600 3600", 4},
        {"3600 3600 -600", 4},
        {"-600 3600 3600 -600", 8},
        {"3600 3600 3600 -600", 6},
        {"-600 3600 3600 3600 -600", 9},
        {"-600 3600 3600 3600 3600 -600", 0},
        {"", 0},
    };
    for (const auto& [spans, type] : cases) {
        SCOPED_TRACE(spans);
        std::array<bool, SpanTypeCount> checked{};
        DeriveSpanType(QString::fromLatin1(spans), checked);
        EXPECT_EQ(checked, only(type));
    }
}

TEST(LoadMasterMarkRules, TheGridListsTheLocationsModelsThatOfferTheSpanType)
{
    struct Case {
        const char* spans;
        int location;
        QStringList rows;
    };
    // Without spans no type is checked and the location's whole list appears. "-600 3600" is type
    // 2, which leaves only the floor joist at location 3. The last case has spans that fit no
    // type, and there the list is empty and not complete.
    const Case cases[] = {
        {"", 3, {"Floor joist", "Floor bearer", "Overhang both ends"}},
        {"-600 3600", 3, {"Floor joist"}},
        {"4200", 3, {"Floor joist", "Floor bearer"}},
        {"4200", 0, {"Rafter", "Floor bearer"}},
        {"-600 3600 3600 3600 3600 -600", 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spans << " at " << c.location);
        Picker p(QString::fromLatin1(c.spans));
        // The type has to be derived before the location click, so that the click finds it in the
        // state when it fills the grid.
        DeriveSpanType(p.S.Spans, p.S.SpanChecked);
        p.S.LocationIndex = c.location;
        SelectModelDoLocationSelectClick(p.S);
        EXPECT_EQ(p.S.GridRows, c.rows);
        EXPECT_EQ(p.S.GridWidth, 441);
        // Three rows give 3 * 19 + 4 = 61, and an empty grid keeps a height of 4. The nine rows
        // further down would need 175 but get 154, which is where the scroll bar comes in.
        EXPECT_EQ(p.S.GridHeight, int(c.rows.size()) * 19 + 4);
        EXPECT_FALSE(p.S.GridScrollBar);
        EXPECT_EQ(p.S.OkEnabled, !c.rows.isEmpty());
    }
    // nine rows or more: the wider grid with its scroll bar
    Picker p;
    p.S.LocationIndex = 4;
    SelectModelDoLocationSelectClick(p.S);
    EXPECT_EQ(p.S.GridRows.size(), 9);
    EXPECT_EQ(p.S.GridWidth, 458);
    EXPECT_EQ(p.S.GridHeight, 154);
    EXPECT_TRUE(p.S.GridScrollBar);
}

TEST(LoadMasterMarkRules, TakingARowShowsItsSpanTypesAndPicture)
{
    Picker p;
    p.S.LocationIndex = 3;
    SelectModelDoLocationSelectClick(p.S);
    // the first row: two span types, none checked, the first picture there is
    EXPECT_EQ(p.S.Label, "Floor joist");
    EXPECT_EQ(p.S.SpanVisible, (std::array<bool, 9>{true, true, false, false, false, false, false, false, false}));
    EXPECT_EQ(CheckedSpanType(p.S), 0);
    EXPECT_EQ(p.picture(), "FJ1.BMP");
    // a model of span type 7 only: that button alone, checked
    MoveGridRow(p.S, 2);
    EXPECT_EQ(p.S.GridRow, 2);
    EXPECT_EQ(p.S.Label, "Overhang both ends");
    EXPECT_EQ(p.S.SpanVisible, only(7));
    EXPECT_EQ(p.S.SpanChecked, only(7));
    EXPECT_EQ(p.picture(), "OV7.BMP");
    // Down on the last row and Up on the first change nothing
    MoveGridRow(p.S, 1);
    EXPECT_EQ(p.S.GridRow, 2);
    MoveGridRow(p.S, -2);
    MoveGridRow(p.S, -1);
    EXPECT_EQ(p.S.GridRow, 0);
    EXPECT_EQ(p.S.RememberedRow, 0);
    // a missing picture leaves the picture cleared
    MoveGridRow(p.S, 1);
    // On the same row the checked type decides the model: Floor bearer is BR1 for type 1 and BR2
    // for type 3. Changing the button alone must therefore change the picture, and clear it when
    // the file is absent.
    p.S.SpanChecked = only(1);
    p.S.SettingUp = false;
    SelectModelDoSSSelectClick(p.S);
    EXPECT_EQ(p.picture(), "");   // BR1 has no picture
    p.S.SpanChecked = only(3);
    SelectModelDoSSSelectClick(p.S);
    EXPECT_EQ(p.picture(), "BR2.BMP");
}

TEST(LoadMasterMarkRules, PositioningByMarkByDescriptionAndTheDefaults)
{
    {
        Picker p;
        // The expected result equals the row taken: Floor bearer stands in row 1 at both locations
        // tested here, and an unknown name falls back to row 0. Finding a mark also checks its
        // span type.
        EXPECT_EQ(SelectModelDoFormShow(p.S, QStringLiteral("BR2")), 1);
        EXPECT_EQ(p.S.LocationIndex, 3);
        EXPECT_EQ(p.S.Label, "Floor bearer");
        EXPECT_EQ(p.S.SpanChecked, only(3));
        EXPECT_EQ(p.picture(), "BR2.BMP");
    }
    {
        // two entries of one description: the later one wins
        Picker p;
        // With this flag the text is compared with descriptions instead of marks. Floor bearer
        // exists at locations 3 and 0, and the one at location 0 is taken.
        p.S.ByDescription = true;
        EXPECT_EQ(SelectModelDoFormShow(p.S, QStringLiteral("Floor bearer")), 1);
        EXPECT_EQ(p.S.LocationIndex, 0);
        EXPECT_EQ(p.S.GridRows, QStringList({"Rafter", "Floor bearer"}));
        EXPECT_EQ(p.S.Label, "Floor bearer");
    }
    for (bool floor : {true, false}) {
        SCOPED_TRACE(floor);
        Picker p;
        p.S.DefaultFloor = floor;
        EXPECT_EQ(SelectModelDoFormShow(p.S, QStringLiteral("NOWHERE")), 0);
        EXPECT_EQ(p.S.LocationIndex, floor ? 3 : 0);
        EXPECT_EQ(p.S.Label, floor ? "Floor joist" : "Rafter");
    }
    {
        // the brackets question: no answer when asked to leave it open
        Picker p({}, true);
        p.S.EndsSupported = true;
        SelectModelDoFormShow(p.S, QStringLiteral("FJ1"));
        // Index 0 is the answer that the ends are supported, and -1 means that nothing is chosen
        // yet.
        EXPECT_EQ(p.S.BracketsIndex, 0);
        Picker q({}, true);
        q.S.BracketsUnanswered = true;
        SelectModelDoFormShow(q.S, QStringLiteral("FJ1"));
        EXPECT_EQ(q.S.BracketsIndex, -1);
    }
}

TEST(LoadMasterMarkRules, AcceptingRefusesIncompleteChoicesAndAsksBeforeANewModel)
{
    OkAnswer answer;
    {
        // six spans with overhangs at both ends: no model, OK refused
        Picker p(QStringLiteral("-600 3600 3600 3600 3600 -600"));
        SelectModelDoFormShow(p.S, QString());
        ScriptedPrompts prompts;
        EXPECT_EQ(SelectModelDoOkBtnClick(p.S, QString(), answer), OkResult::Refused);
        EXPECT_EQ(prompts.texts(), QStringList{"Select a member before continuing."});
    }
    // This picker is kept for the steps that follow. Each step supplies just the choice whose
    // absence was refused before, which also fixes the order of the checks: member, then span
    // condition, then brackets.
    Picker p({}, true);
    p.S.BracketsUnanswered = true;
    SelectModelDoFormShow(p.S, QString());
    {
        ScriptedPrompts prompts;
        EXPECT_EQ(SelectModelDoOkBtnClick(p.S, QString(), answer), OkResult::Refused);
        EXPECT_EQ(prompts.texts(), QStringList{"Select a span condition before continuing."});
    }
    p.S.SpanChecked = only(2);
    {
        ScriptedPrompts prompts;
        EXPECT_EQ(SelectModelDoOkBtnClick(p.S, QString(), answer), OkResult::Refused);
        EXPECT_EQ(prompts.texts(), QStringList{"Please select if the ends of the member are supported by brackets."});
    }
    p.S.BracketsIndex = 0;
    {
        ScriptedPrompts prompts;
        ASSERT_EQ(SelectModelDoOkBtnClick(p.S, QString(), answer), OkResult::Accepted);
        EXPECT_TRUE(prompts.texts().isEmpty());
        // Floor joist with span type 2 is the model FJ2, and its prefix J comes from the "Floor
        // joist=J" line of the prefix file.
        EXPECT_EQ(answer.MasterMark, "FJ2");
        EXPECT_EQ(answer.DefaultMarkPrefix, "J");
        EXPECT_TRUE(answer.EndsSupported);
        EXPECT_FALSE(answer.StudOrPost);
    }
    // another model for a mark that has one: Yes takes it, No closes as
    // cancelled, Cancel stays
    const std::pair<TModalResult, OkResult> replies[] = {
        {mrYes, OkResult::Accepted}, {mrNo, OkResult::Cancelled}, {mrCancel, OkResult::Refused}};
    for (const auto& [reply, result] : replies) {
        SCOPED_TRACE(reply);
        OkAnswer a;
        // A marker value that shows whether the answer was written: it must survive No and Cancel.
        a.MasterMark = QStringLiteral("untouched");
        ScriptedPrompts prompts({reply});
        // The member already has FJ1 while FJ2 is chosen, and this difference is what brings up
        // the question. An empty current mark, as in the steps above, does not.
        EXPECT_EQ(SelectModelDoOkBtnClick(p.S, QStringLiteral("FJ1"), a), result);
        ASSERT_EQ(prompts.asked().size(), 1);
        EXPECT_EQ(prompts.asked().first().buttons, mbYes | mbNo | mbCancel);
        EXPECT_TRUE(prompts.texts().first().startsWith("You are trying to load a new model for the current member.\n"));
        EXPECT_EQ(a.MasterMark, result == OkResult::Accepted ? "FJ2" : "untouched");
    }
    // the same model again asks nothing
    {
        ScriptedPrompts prompts;
        EXPECT_EQ(SelectModelDoOkBtnClick(p.S, QStringLiteral("FJ2"), answer), OkResult::Accepted);
        EXPECT_TRUE(prompts.texts().isEmpty());
    }
    // a stud: no brackets question; the prefix of its description
    Picker w({}, true);
    // Location 2 holds the stud. No span type is set by hand, yet OK accepts the choice, and the
    // brackets question is hidden although the picker was built to ask it.
    w.S.LocationIndex = 2;
    SelectModelDoLocationSelectClick(w.S);
    EXPECT_FALSE(w.S.BracketsVisible);
    ScriptedPrompts prompts;
    ASSERT_EQ(SelectModelDoOkBtnClick(w.S, QString(), answer), OkResult::Accepted);
    EXPECT_EQ(answer.MasterMark, "ST1");
    EXPECT_EQ(answer.DefaultMarkPrefix, "ST");
    EXPECT_TRUE(answer.StudOrPost);
    // The same answer object served the joist, for which this was true, so false here shows that
    // accepting overwrites the old value.
    EXPECT_FALSE(answer.EndsSupported);
    // a model without a prefix of its own gets "B"
    EXPECT_EQ(DefaultMarkPrefix(w.S.SystemPath, QStringLiteral("Rafter")), "B");
}
