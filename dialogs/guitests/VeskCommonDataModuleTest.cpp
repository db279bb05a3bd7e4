/*
 * Drives the spelling and thesaurus module with real dictionaries and text widgets, while scripted
 * helpers give the answers a person would give in a dialog. Tests that learn words run on a
 * temporary copy of the dictionaries, so the words they save stay away from the build's own
 * folder. A check of a memo passes the unknown words to the decider, which notes them and hands
 * back prepared answers. The tests then compare the words asked about, the prompts shown and the
 * text left in the memo.
 */
#include "dialogs/VeskCommonDataModule.h"

#include "core/guitests/GuiTestApp.h"
#include "testsupport/ScriptedPrompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Answers are taken from the front, one for each word asked about, so a test lists them in the
// order the words occur in the text. Once they run out, further words are ignored and the check
// can run to its end.
class ScriptedDecider final : public SpellCheckDecider {
public:
    SpellDecision decide(QWidget*, const QString& Word, const QStringList&, QString& Replacement) override
    {
        asked.append(Word);
        // takeFirst() needs a non-empty list. Replacement keeps the caller's value on this path.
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
        // The application object has to exist before applicationDirPath() can name the folder to
        // copy from.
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
    // The folder is expected with its closing slash, so a file name can be appended to it
    // directly.
    EXPECT_EQ(module.DictionaryFolder(), QCoreApplication::applicationDirPath() + QStringLiteral("/Dictionaries/"));
    ASSERT_TRUE(module.isValid()) << "the build copies en_US beside the programs";
    EXPECT_TRUE(module.spell(QStringLiteral("timber")));
    EXPECT_FALSE(module.spell(QStringLiteral("joistz")));
}

TEST(VeskCommonDataModule, LearntWordIsKeptForTheUser)
{
    ProgramFolder program;
    {
        // The inner scope ends this module before the next one is built, so the word found again
        // below has to come from the saved file and not from this object.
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

TEST(VeskCommonDataModule, UserNameLeadingOutOfTheProgramFolderKeepsNoFile)
{
    ProgramFolder program;
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    // Three ways out of the folder: a direct climb, an absolute path, and a path that first goes
    // down. "a/../../kim" comes to "../kim" once resolved, so looking at the start of the name
    // alone would not catch it.
    for (const QString& user : {QStringLiteral("../kim"), outside.filePath(QStringLiteral("kim")),
                                QStringLiteral("a/../../kim")}) {
        SCOPED_TRACE(user.toStdString());
        // Has to stand before the module, because the message is already raised while the module
        // is constructed.
        ScriptedPrompts prompts;
        TVeskCommonDataModuleUnit module(program.dir.path(), user);
        ASSERT_EQ(prompts.texts().size(), 1);
        EXPECT_TRUE(prompts.texts().at(0).contains(QStringLiteral("is not used"))) << prompts.texts().at(0).toStdString();
        EXPECT_TRUE(module.LearntWordsFile().isEmpty());
        EXPECT_TRUE(module.learn(QStringLiteral("Lumora")));
        EXPECT_TRUE(module.spell(QStringLiteral("Lumora"))) << "learnt for this session";
    }
    // The two relative names would put their file in the parent of the program folder and the
    // absolute one in the outside folder, so both places are looked at.
    QDir up(program.dir.path());
    up.cdUp();
    EXPECT_FALSE(QFile::exists(up.filePath(QStringLiteral("kim_sp.adl"))));
    EXPECT_TRUE(QDir(outside.path()).entryList(QDir::Files).isEmpty());
}

TEST(VeskCommonDataModule, CheckSequenceChangesWordsAndReportsTheEndUnlessCancelled)
{
    ProgramFolder program;
    TVeskCommonDataModuleUnit module(program.dir.path(), QStringLiteral("kim"));
    ScriptedDecider decider;
    module.setDecider(&decider);
    QPlainTextEdit memo;
    memo.setPlainText(QStringLiteral("Joistz over the bearr"));
    // One answer for each unknown word: "Joistz" is replaced, while "bearr" is learnt and stays in
    // the text as typed, although its answer carries an empty replacement.
    decider.answers = {{SpellDecision::Change, QStringLiteral("Joists")}, {SpellDecision::Learn, QString()}};
    {
        ScriptedPrompts prompts;
        EXPECT_TRUE(module.CheckControl(&memo));
        EXPECT_EQ(memo.toPlainText(), QStringLiteral("Joists over the bearr"));
        EXPECT_EQ(decider.asked, QStringList({QStringLiteral("Joistz"), QStringLiteral("bearr")}));
        EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("The spelling check is complete.")}));
        // The end message did appear above, so CheckControl changes this setting for its own run
        // and has to restore it.
        EXPECT_EQ(module.endMessage(), TVeskCommonDataModuleUnit::EndMessage::Never) << "set back after";
    }
    EXPECT_TRUE(module.spell(QStringLiteral("bearr"))) << "learnt";

    // Both "Floorr" and "wal" are unknown, so a check that went on after the cancel would show up
    // as a second word asked.
    memo.setPlainText(QStringLiteral("Floorr and wal"));
    decider.asked.clear();
    decider.answers = {{SpellDecision::Cancel, QString()}};
    ScriptedPrompts prompts;
    EXPECT_FALSE(module.CheckControl(&memo));
    EXPECT_EQ(decider.asked, QStringList({QStringLiteral("Floorr")})) << "a cancel ends the check";
    EXPECT_TRUE(prompts.asked().isEmpty()) << "no end message after a cancel";
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("Floorr and wal"));
}

TEST(VeskCommonDataModule, DoubleClickOffersSynonymsFromTheThesaurus)
{
    ensureGuiApp();
    TVeskCommonDataModuleUnit module;
    ASSERT_TRUE(module.hasThesaurus()) << "the build copies th_en_US_v2 beside the programs";
    const QList<ThesaurusMeaning> found = module.meanings(QStringLiteral("House"));
    ASSERT_FALSE(found.isEmpty());
    bool home = false;
    // How the synonyms are grouped into meanings is up to the thesaurus, so "home" may turn up
    // under any of them.
    for (const ThesaurusMeaning& m : found)
        home = home || m.synonyms.contains(QStringLiteral("home"));
    EXPECT_TRUE(home);
    EXPECT_TRUE(module.meanings(QStringLiteral("qzxv")).isEmpty());

    struct Pick final : ThesaurusChooser {
        bool choose(QWidget*, const QString& Word, const QList<ThesaurusMeaning>&, QString& Replacement) override
        {
            asked = Word;
            Replacement = QStringLiteral("home");
            return true;
        }
        QString asked;
    } pick;
    module.setThesaurusChooser(&pick);
    QPlainTextEdit memo;
    // Without a size and a shown widget the layout would give no dependable place to click on.
    memo.resize(300, 100);
    memo.setPlainText(QStringLiteral("big house"));
    module.attachThesaurus(&memo);
    memo.show();
    QTextCursor at(memo.document());
    // "big " fills positions 0 to 3 and "house" starts at 4, so 6 lies between its "o" and "u",
    // well inside the word.
    at.setPosition(6);
    // cursorRect() works in viewport coordinates, which is why the event is mapped from the
    // viewport and sent to it instead of to the memo.
    const QPoint click = memo.cursorRect(at).center();
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(click), memo.viewport()->mapToGlobal(QPointF(click)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent() returns after the event has been handled, so the chooser's answer can be checked
    // at once.
    QCoreApplication::sendEvent(memo.viewport(), &dbl);
    EXPECT_EQ(pick.asked, QStringLiteral("house"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("big home"));
}
