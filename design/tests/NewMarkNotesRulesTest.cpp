/*
 * Checks the rules for naming a new mark and for storing its note, without a window. AcceptNewMark
 * takes a typed name, the mark in hand and the job last used, and either renames the mark or shows
 * one message and leaves it as it was. Notes go from edit lines to a single string in the record,
 * and the mark counts as changed when that string differs from the stored one.
 */
#include "design/dialogs/NewMarkNotesRules.h"

#include "model/member/TDesignData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

using namespace NewMarkNotesRules;

TEST(NewMarkNotesRules, NewMarkNamesAreCapitalsWithoutBlanksAndNotTakenInEitherJob)
{
    TestFolder folder;
    TLumoraSystemData system(folder.path(), nullptr);
    system.PutLastFileName(folder.path(), QStringLiteral("JOB"));
    {
        // The two taken names come from different places, B1 from a saved mark and T7 from the
        // text of JOB.TAM below, so both have to be searched.
        TDesignData stored;
        stored.PutMark(QStringLiteral("B1"));
        ASSERT_TRUE(stored.SaveMark(folder.path(), QStringLiteral("JOB"), folder.path()));
    }
    folder.write(QStringLiteral("JOB.TAM"), "[All Marks]\nT7=1\n");

    EXPECT_EQ(NormaliseMarkName(QStringLiteral("  j 1 a ")), "J1A");
    struct Case {
        const char* mark;
        bool accepted;
        const char* message;
    };
    const Case cases[] = {
        {"", false, "No mark has been entered."},
        {"B1", false, "The mark B1 already exists."},
        {"T7", false, "The mark T7 already exists."},
        {"J1A", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark);
        TDesignData D;
        D.PutMark(QStringLiteral("OLD"));
        // Made anew for each case, so that texts() holds just the messages of this one.
        ScriptedPrompts prompts;
        EXPECT_EQ(AcceptNewMark(QString::fromLatin1(c.mark), D, mct_Australia, false, folder.path(), system),
                  c.accepted);
        // An empty expected message means that no prompt may appear at all.
        EXPECT_EQ(prompts.texts(), *c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList());
        EXPECT_EQ(D.GetMark(), c.accepted ? c.mark : "OLD");
    }
    // with LoadMark a mark of that name is started afresh
    TDesignData D;
    TDesignRecord old;
    old.Mark = QStringLiteral("OLD");
    old.Description = QStringLiteral("old");
    D.PutDesignDataRecord(old);
    // The fourth argument is now true: the record is cleared as well as renamed, hence the empty
    // description below.
    EXPECT_TRUE(AcceptNewMark(QStringLiteral("N1"), D, mct_Australia, true, folder.path(), system));
    EXPECT_EQ(D.GetMark(), "N1");
    EXPECT_EQ(D.GetDesignDataRecord().Description, "");
}

TEST(NewMarkNotesRules, NoteLinesAreJoinedWithOneBlank)
{
    EXPECT_EQ(JoinNoteLines({"Fix to the wall", "plate with two nails"}), "Fix to the wall plate with two nails");
    EXPECT_EQ(JoinNoteLines({"One line"}), "One line");
    // An empty last line must not leave a trailing blank.
    EXPECT_EQ(JoinNoteLines({"Line", ""}), "Line");
    EXPECT_EQ(NoteLines(QString()), QStringList());
    EXPECT_EQ(NoteLines(QStringLiteral("A note")), QStringList{"A note"});

    TDesignData D;
    TDesignRecord R;
    R.Notes = QStringLiteral("Fix to the wall plate");
    D.PutDesignDataRecord(R);
    // The joined text is what gets compared. The unchanged cases have to come before the changing
    // one, as they share D and nothing here resets its changed flag.
    EXPECT_FALSE(StoreNote(D, {"Fix to the wall plate"}));
    EXPECT_FALSE(D.GetDataChanged());
    // the same words over two lines are the same note
    EXPECT_FALSE(StoreNote(D, {"Fix to the wall", "plate"}));
    EXPECT_FALSE(D.GetDataChanged());
    EXPECT_TRUE(StoreNote(D, {"Fix to the top", "plate"}));
    EXPECT_TRUE(D.GetDataChanged());
    EXPECT_EQ(D.GetDesignDataRecord().Notes, "Fix to the top plate");
}
