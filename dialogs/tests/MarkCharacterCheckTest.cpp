/*
 * Puts a comma inside, before and after a mark and expects refusal with one exact message each
 * time, while marks without a comma, even an empty one, pass unprompted.
 */
#include "dialogs/MarkCharacterCheck.h"

#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

TEST(CheckMarkForCharacters, CommasAreRefusedWithTheirMessage)
{
    struct Case { const char* mark; bool passes; };
    const Case cases[] = {{"B1,2", false}, {",B1", false}, {"B1,", false}, {"B12", true}, {"", true}, {"B 1~2", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark);
        // A new prompt recorder per case keeps one mark's message out of the next check.
        ScriptedPrompts prompts;
        EXPECT_EQ(CheckMarkForCharacters(QString::fromLatin1(c.mark)), c.passes);
        if (c.passes) {
            EXPECT_TRUE(prompts.asked().isEmpty());
        } else {
            EXPECT_EQ(prompts.texts(),
                      QStringList({QStringLiteral("A comma has been found in the mark. This character is not allowed "
                                                  "to form part of the mark. Please re-label the current mark")}));
        }
    }
}
