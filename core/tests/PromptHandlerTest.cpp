#include "core/controls/PromptHandler.h"

#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

TEST(PromptHandler, ScriptedHandlerAnswersInOrderAndRecords)
{
    ScriptedPrompts prompts({mrNo, mrCancel});
    PromptRequest q;
    q.text = "Do you wish to save the current work file?";
    q.buttons = mbYes | mbNo | mbCancel;
    EXPECT_EQ(showPrompt(q), mrNo);
    EXPECT_EQ(showPrompt(q), mrCancel);
    EXPECT_EQ(showPrompt(q), mrYes); // script used up: default answer
    EXPECT_EQ(prompts.asked().size(), 3);
    EXPECT_EQ(prompts.unscripted(), 1);
    EXPECT_EQ(prompts.texts().first(), q.text);
}

TEST(PromptHandler, InstallingNestsAndRestores)
{
    PromptHandler* before = promptHandler();
    {
        ScriptedPrompts outer;
        {
            ScriptedPrompts inner({mrRetry});
            EXPECT_EQ(promptHandler(), &inner);
        }
        EXPECT_EQ(promptHandler(), &outer);
    }
    EXPECT_EQ(promptHandler(), before);
}

TEST(PromptHandler, DefaultAnswerTakesTheSafeFirstButton)
{
    struct Case { TMsgDlgButtons buttons; TModalResult expected; };
    const Case cases[] = {
        {mbOK, mrOk}, {mbYes | mbNo | mbCancel, mrYes}, {mbAbort | mbRetry | mbIgnore, mrIgnore},
        {mbNo | mbCancel, mrNo}, {0, mrNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttons);
        EXPECT_EQ(defaultAnswer(c.buttons), c.expected);
    }
}

TEST(PromptHandler, NobodyToAskGivesTheSafestButtonNeverYes)
{
    struct Case { TMsgDlgButtons buttons; TModalResult expected; };
    const Case cases[] = {
        {mbYes | mbNo, mrNo},
        {mbYes | mbNo | mbCancel, mrNo},
        {mbYes | mbYesToAll | mbNo | mbNoToAll | mbCancel, mrNo},
        {mbYesToAll | mbNoToAll, mrNoToAll},
        {mbOK | mbCancel, mrCancel},
        {mbYes | mbCancel, mrCancel},
        {mbAbort | mbRetry | mbIgnore, mrAbort},
        {mbRetry | mbCancel, mrCancel},
        {mbClose | mbHelp, mrClose},
        {mbOK, mrOk},
        {mbOK | mbHelp, mrOk},
        {mbYes, mrNone},
        {mbYes | mbAll | mbYesToAll | mbRetry | mbIgnore, mrNone},
        {0, mrNone},
    };
    ASSERT_EQ(setPromptHandler(nullptr), nullptr) << "a handler was left installed";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttons);
        EXPECT_EQ(safestAnswer(c.buttons), c.expected);
        PromptRequest q;
        q.type = mtConfirmation;
        q.text = "Delete the data file?";
        q.buttons = c.buttons;
        EXPECT_EQ(showPrompt(q), c.expected);
    }
}
