/*
 * Checks how shortcut notes are named, stored, copied and deleted, working on real files in a
 * temporary folder. The rules object keeps one current note: select() stores the lines of the note
 * being left and then moves to the named one, while saveCurrent() stores without moving. The last
 * test writes notes with the rules and reads them back with a small Free Pascal program, so the
 * file format is checked by a second reader.
 */
#include "takeoff/dialogs/ShortCutNoteRules.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The paths end in a slash because the tests append the file name directly. The whole tree is
// removed with root, so a Folders must outlive the rules that write into it.
struct Folders {
    QTemporaryDir root;
    QString notes() const { return root.filePath(QStringLiteral("system")) + u'/'; }
    QString copy() const { return root.filePath(QStringLiteral("database")) + u'/'; }
    Folders()
    {
        // filePath() only composes a name, so both folders have to be made before the rules can
        // write there.
        QDir().mkpath(notes());
        QDir().mkpath(copy());
    }
};

} // namespace

TEST(ShortCutNoteRules, NotesAreStoredUnderUpperCaseNamesAndCopied)
{
    Folders f;
    ShortCutNoteRules rules(f.notes(), f.copy(), QString());
    bool enabled = false;
    EXPECT_TRUE(rules.select({}, QStringLiteral("deck"), enabled).isEmpty());
    EXPECT_TRUE(enabled);
    EXPECT_EQ(rules.currentName(), QStringLiteral("DECK"));
    // moving to another note stores the one being edited, lines joined directly
    rules.select({QStringLiteral("Deck over "), QStringLiteral("joists")}, QStringLiteral("n2"), enabled);
    EXPECT_EQ(rules.names(), QStringList({QStringLiteral("DECK")}));
    EXPECT_TRUE(rules.result(QStringLiteral("deck")));
    EXPECT_FALSE(rules.result(QStringLiteral("N2"))) << "a note without text is not handed back";
    EXPECT_FALSE(rules.result(QStringLiteral("  ")));
    EXPECT_TRUE(QFile::exists(f.copy() + QStringLiteral("Shortcutnotes.dta"))) << "copied to the copy folder";

    // The current note is still N2 here, so this also shows that a refused save adds no name to
    // the list.
    EXPECT_FALSE(rules.saveCurrent({QStringLiteral("   ")})) << "blank text is never written";
    EXPECT_EQ(rules.names().size(), 1);
    EXPECT_EQ(rules.select({}, QStringLiteral("Deck"), enabled), QStringLiteral("Deck over joists"));
    rules.select({}, QStringLiteral("   "), enabled);
    EXPECT_FALSE(enabled) << "a blank name leaves the memo disabled";

    // The blank selection above left no note to delete, so DECK is selected again first.
    rules.select({}, QStringLiteral("DECK"), enabled);
    rules.deleteCurrent();
    EXPECT_TRUE(rules.names().isEmpty());
    EXPECT_TRUE(rules.currentName().isEmpty());
}

TEST(ShortCutNoteRules, SameFolderMakesNoCopy)
{
    Folders f;
    ShortCutNoteRules rules(f.notes(), f.notes(), QString());
    bool enabled = false;
    rules.select({}, QStringLiteral("A"), enabled);
    EXPECT_TRUE(rules.saveCurrent({QStringLiteral("text")}));
    // The copy folder exists here too, so the missing file shows that no copy was made, not that
    // there was nowhere to put it.
    EXPECT_FALSE(QFile::exists(f.copy() + QStringLiteral("Shortcutnotes.dta")));
    EXPECT_EQ(QDir(f.notes()).entryList(QDir::Files), QStringList({QStringLiteral("Shortcutnotes.dta")}));
}

TEST(ShortCutNoteRules, NotesFileReadsInFreePascalsIniFile)
{
    const QString fpc = QStandardPaths::findExecutable(QStringLiteral("fpc"));
    // A machine without the compiler fails this test; it is not skipped.
    ASSERT_FALSE(fpc.isEmpty()) << "the Free Pascal compiler (package fp-compiler) is needed";
    Folders f;
    ShortCutNoteRules rules(f.notes(), f.copy(), QString());
    bool enabled = false;
    rules.select({}, QStringLiteral("wet area"), enabled);
    rules.select({QStringLiteral("Joists at 300 crs"), QStringLiteral(" under tiles")}, QStringLiteral("N10"),
                 enabled);
    rules.select({QStringLiteral("Note ten")}, QStringLiteral("N9"), enabled);
    // Each earlier note was stored by the select() that left it. N9 is the last one and needs its
    // own save.
    rules.saveCurrent({QStringLiteral("Note nine")});

    const QString out = f.root.filePath(QStringLiteral("bin"));
    QDir().mkpath(out);
    QProcess compile;
    compile.start(fpc, {QStringLiteral("-FE") + out, QStringLiteral("-FU") + out,
                        QStringLiteral(TAKEOFF_DIALOGS_TESTS_DIR "/pascal/NotesIniRead.pas")});
    ASSERT_TRUE(compile.waitForFinished(120000));
    // waitForFinished() also succeeds when the compiler ends with errors, so the exit code is
    // checked separately.
    ASSERT_EQ(compile.exitCode(), 0) << compile.readAllStandardOutput().toStdString();
    QProcess read;
    read.start(out + QStringLiteral("/NotesIniRead"), {f.notes() + QStringLiteral("Shortcutnotes.dta")});
    ASSERT_TRUE(read.waitForFinished(30000));
    QStringList lines = QString::fromUtf8(read.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // Sorting makes the result independent of the order in the file. Text order puts N10 before
    // N9, as 1 sorts before 9.
    lines.sort();
    EXPECT_EQ(lines, QStringList({QStringLiteral("N10=Note ten"), QStringLiteral("N9=Note nine"),
                                  QStringLiteral("WET AREA=Joists at 300 crs under tiles")}));
}
