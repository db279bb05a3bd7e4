#include "dialogs/VeskCommonDataModule.h"

#include "core/guitests/GuiTestApp.h"
#include "testsupport/ScriptedPrompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ScriptedDecider final : public SpellCheckDecider {
public:
    SpellDecision decide(QWidget*, const QString& Word, const QStringList&, QString& Replacement) override
    {
        asked.append(Word);
        if (answers.isEmpty())
            return SpellDecision::Ignore;
        const auto [decision, replacement] = answers.takeFirst();
        Replacement = replacement;
        return decision;
    }
    QList<std::pair<SpellDecision, QString>> answers;
    QStringList asked;
};

// A program folder with the dictionaries the build puts beside the programs.
struct ProgramFolder {
    QTemporaryDir dir;
    ProgramFolder()
    {
        ensureGuiApp();
        QDir().mkpath(dir.filePath(QStringLiteral("Dictionaries")));
        for (const char* ext : {".aff", ".dic"})
            QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/Dictionaries/en_US")
                            + QLatin1String(ext),
                        dir.filePath(QStringLiteral("Dictionaries/en_US")) + QLatin1String(ext));
    }
};

} // namespace

TEST(VeskCommonDataModule, DictionariesBesideTheExecutable)
{
    ensureGuiApp();
    TVeskCommonDataModuleUnit module;
    EXPECT_EQ(module.DictionaryFolder(), QCoreApplication::applicationDirPath() + QStringLiteral("/Dictionaries/"));
    ASSERT_TRUE(module.isValid()) << "the build copies en_US beside the programs";
    EXPECT_TRUE(module.spell(QStringLiteral("timber")));
    EXPECT_FALSE(module.spell(QStringLiteral("joistz")));
}

TEST(VeskCommonDataModule, LearntWordIsKeptForTheUser)
{
    ProgramFolder program;
    {
        TVeskCommonDataModuleUnit module(program.dir.path(), QStringLiteral("kim"));
        ASSERT_TRUE(module.isValid());
        EXPECT_FALSE(module.spell(QStringLiteral("Lumora")));
        EXPECT_TRUE(module.learn(QStringLiteral("Lumora")));
        EXPECT_TRUE(module.spell(QStringLiteral("Lumora")));
    }
    EXPECT_TRUE(QFile::exists(program.dir.filePath(QStringLiteral("kim_sp.adl"))));
    TVeskCommonDataModuleUnit again(program.dir.path(), QStringLiteral("kim"));
    EXPECT_TRUE(again.spell(QStringLiteral("Lumora"))) << "read back at the next start";
    TVeskCommonDataModuleUnit other(program.dir.path(), QStringLiteral("lee"));
    EXPECT_FALSE(other.spell(QStringLiteral("Lumora"))) << "each user has their own words";
}

TEST(VeskCommonDataModule, CheckSequenceChangesWordsAndReportsTheEndUnlessCancelled)
{
    ProgramFolder program;
    TVeskCommonDataModuleUnit module(program.dir.path(), QStringLiteral("kim"));
    ScriptedDecider decider;
    module.setDecider(&decider);
    QPlainTextEdit memo;
    memo.setPlainText(QStringLiteral("Joistz over the bearr"));
    decider.answers = {{SpellDecision::Change, QStringLiteral("Joists")}, {SpellDecision::Learn, QString()}};
    {
        ScriptedPrompts prompts;
        EXPECT_TRUE(module.CheckControl(&memo));
        EXPECT_EQ(memo.toPlainText(), QStringLiteral("Joists over the bearr"));
        EXPECT_EQ(decider.asked, QStringList({QStringLiteral("Joistz"), QStringLiteral("bearr")}));
        EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("The spelling check is complete.")}));
        EXPECT_EQ(module.endMessage(), TVeskCommonDataModuleUnit::EndMessage::Never) << "set back after";
    }
    EXPECT_TRUE(module.spell(QStringLiteral("bearr"))) << "learnt";

    memo.setPlainText(QStringLiteral("Floorr and wal"));
    decider.asked.clear();
    decider.answers = {{SpellDecision::Cancel, QString()}};
    ScriptedPrompts prompts;
    EXPECT_FALSE(module.CheckControl(&memo));
    EXPECT_EQ(decider.asked, QStringList({QStringLiteral("Floorr")})) << "a cancel ends the check";
    EXPECT_TRUE(prompts.asked().isEmpty()) << "no end message after a cancel";
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("Floorr and wal"));
}
