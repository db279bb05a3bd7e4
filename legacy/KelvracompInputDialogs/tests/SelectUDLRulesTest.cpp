/*
 * Checks the rules behind picking a UDL list without opening a dialog: which choices BuildChoices
 * offers, what rows each one carries, how ValidateUserValue judges a typed value, and what text
 * goes back for the user's own list. The tests on choices each build a fresh load model, so they
 * share no state. Refusal messages are collected by a ScriptedPrompts object that exists before
 * the validating call.
 */
#include "legacy/KelvracompInputDialogs/SelectUDLRules.h"

#include "model/loads/VeroziZadiData.h"
#include "model/loads/VeroziZadiModel.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

using namespace KelvracompInputDialogs::SelectUDLRules;

namespace {

// A job's load model of two load marks.
std::unique_ptr<VeroziZadiModelClass> fixtureModel()
{
    // The roof has two dead loads, a live load variable and one live load with a location, which
    // later show up as separate rows. The floor has no dead load at all.
    auto model = std::make_unique<VeroziZadiModelClass>();
    VeroziZadiDataClass* roof = model->CreateAndAddLoadData();
    roof->setMark(QStringLiteral("R1"));
    roof->setDescription(QStringLiteral("Sheet roof"));
    roof->setLocation(ll_Wall);
    roof->CreateAndAddDeadLoad()->setMagnitude(0.5);
    roof->CreateAndAddDeadLoad()->setMagnitude(0.25);
    roof->setLiveLoad(QStringLiteral("RLL"));
    LiveLoadClass* live = roof->CreateAndAddLiveLoad();
    live->setMagnitude(QStringLiteral("1.8"));
    live->setLocation(QStringLiteral("1200"));
    VeroziZadiDataClass* floor = model->CreateAndAddLoadData();
    floor->setMark(QStringLiteral("F1"));
    floor->setDescription(QStringLiteral("Timber floor"));
    floor->setLocation(ll_Floor);
    floor->setLiveLoad(QStringLiteral("1.5"));
    return model;
}

// Keeps the order of the choices, so one comparison checks both which are offered and where they
// stand.
QStringList marks(const QList<UDLChoice>& choices)
{
    QStringList list;
    for (const UDLChoice& c : choices)
        list.append(c.Mark);
    return list;
}

} // namespace

TEST(SelectUDLRules, TheListsOfferedFollowWhatTheyHold)
{
    const auto model = fixtureModel();
    struct Case {
        const char* list1;
        const char* list2;
        QStringList expected;
    };
    const QString none = QStringLiteral("NONE"), udl1 = QStringLiteral("UDL1"), udl2 = QStringLiteral("UDL2"),
                  r1 = QStringLiteral("R1"), f1 = QStringLiteral("F1"), user = QStringLiteral("USER");
    // A list is offered when one of its first eight items is not zero, and a variable counts as
    // such: RLL in third place brings in UDL1, wind brings in UDL2. The marks of the model stand
    // between the UDL lists and USER, in the order they were added.
    const Case cases[] = {
        {"0,0,0,0,0,0,0,0", "", {none, r1, f1, user}},
        {"0,0,RLL,0,0,0,0,0", "", {none, udl1, r1, f1, user}},
        {"0,0,0,0,0,0,0,0,5", "0,0,wind", {none, udl2, r1, f1, user}},   // a ninth item does not count
        {"", "0.5", {none, udl2, r1, f1, user}},
        {"1", "2", {none, udl1, udl2, r1, f1, user}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list1);
        EXPECT_EQ(marks(BuildChoices(QString::fromLatin1(c.list1), QString::fromLatin1(c.list2), QString(),
                                     model.get())),
                  c.expected);
    }
    // A null model is accepted and adds no marks, which leaves the two fixed choices.
    EXPECT_EQ(marks(BuildChoices(QString(), QString(), QString(), nullptr)), (QStringList{none, user}));
}

TEST(SelectUDLRules, EachListShowsItsLoads)
{
    const auto model = fixtureModel();
    const QList<UDLChoice> choices =
        BuildChoices(QStringLiteral("0.4,1.5,RLL,2"), QString(), QStringLiteral("1,2,3"), model.get());
    // Stops here on a wrong count, because the indexes below would run past the end. List 2 is
    // empty and so not offered, which puts R1 at index 2 and USER at index 4.
    ASSERT_EQ(choices.size(), 5);
    EXPECT_EQ(choices[0].Description, QStringLiteral("No UDL List"));
    EXPECT_EQ(choices[1].Description, QStringLiteral("UDL List 1"));
    const UDLRows_t& udl1 = choices[1].Rows;
    // Only the first number is shown with two decimals: 0.4 becomes 0.40, while 1.5 and 2 stay as
    // they were written.
    EXPECT_EQ(udl1[0].Value, QStringLiteral("0.40"));
    EXPECT_EQ(udl1[1].Value, QStringLiteral("1.5"));
    EXPECT_EQ(udl1[2].Value, QStringLiteral("RLL"));
    EXPECT_EQ(udl1[3].Value, QStringLiteral("2"));
    const UDLRows_t& roof = choices[2].Rows;
    EXPECT_EQ(choices[2].Description, QStringLiteral("Sheet roof"));
    // The first row is the sum of the mark's dead loads, 0.5 + 0.25 = 0.75. The live load variable
    // follows, then the live load with its location.
    EXPECT_EQ(roof[0].Value, QStringLiteral("0.75"));
    EXPECT_EQ(roof[1].Value, QStringLiteral("RLL"));
    EXPECT_EQ(roof[2].Value, QStringLiteral("1.8"));
    EXPECT_EQ(roof[2].Location, QStringLiteral("1200"));
    for (int r = 3; r < UDLRows; ++r) {
        EXPECT_EQ(roof[r].Value, QStringLiteral("0"));
        EXPECT_EQ(roof[r].Location, QString());
    }
    EXPECT_EQ(choices[4].Description, QStringLiteral("User Defined UDL"));
    EXPECT_EQ(choices[4].Rows[0].Value, QStringLiteral("1.00"));
    EXPECT_EQ(choices[4].Rows[2].Value, QStringLiteral("3"));
    // the items a text does not have are 0
    for (int r = 3; r < UDLRows; ++r)
        EXPECT_EQ(choices[4].Rows[r].Value, QStringLiteral("0"));
}

TEST(SelectUDLRules, TheUserValuesAreCheckedAsTyped)
{
    struct Case {
        int row;
        const char* typed;
        const char* kept;      // null when refused
        const char* message;
    };
    // Blanks around a value are dropped and an empty entry becomes 0. Text is put in upper case
    // before it is judged, so xyz is reported as XYZ. The row matters too: rll gets one message in
    // row 1 and another in row 2.
    const Case cases[] = {
        {2, " 1.25 ", "1.25", nullptr},
        {3, "", "0", nullptr},
        {2, "xyz", nullptr, "The UDL value 'XYZ' is not a valid number or variable."},
        {1, "wind", nullptr, "The variable \"WIND\" can not be used as the first UDL number."},
        {1, "rll", nullptr, "The variable \"RLL\" can not be used as the first UDL number."},
        {2, "rll", nullptr, "The UDL value must be single number."},
        {2, "1 2", nullptr, "The UDL value must be single number."},
        {4, "wind", nullptr, "The UDL value must be single number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedPrompts prompts;
        // The starting value shows that a refused entry leaves the caller's text untouched.
        QString value = QStringLiteral("before");
        EXPECT_EQ(ValidateUserValue(c.row, QString::fromLatin1(c.typed), value), c.kept != nullptr);
        if (c.kept) {
            EXPECT_EQ(value, QString::fromLatin1(c.kept));
            EXPECT_TRUE(prompts.texts().isEmpty());
        } else {
            EXPECT_EQ(value, QStringLiteral("before"));
            EXPECT_EQ(prompts.texts(), QStringList{QString::fromLatin1(c.message)});
        }
    }
}

TEST(SelectUDLRules, TheUserListIsReturnedOnlyForUser)
{
    std::array<QString, UDLRows> values;
    values.fill(QStringLiteral("0"));
    values[0] = QStringLiteral("1.5");
    values[1] = QStringLiteral("RLL");
    EXPECT_EQ(ReturnedUserUDL(QStringLiteral("USER"), values), QStringLiteral("1.5,RLL,0,0,0,0,0,0"));
    EXPECT_EQ(ReturnedUserUDL(QStringLiteral("UDL2"), values), QString());
    // Eight values of ten digits and seven commas would make 87 characters, yet the text must come
    // out exactly UDLTextLength long.
    values.fill(QString(10, u'9'));
    EXPECT_EQ(UserUDLText(values).size(), UDLTextLength);
}
