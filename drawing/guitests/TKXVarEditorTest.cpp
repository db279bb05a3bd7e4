/*
 * Tests variable editing at two levels: the dialog with its tree view, texts and buttons, and the
 * rules object behind it, which also works without a dialog. The tests build a small tree of
 * variables, move the selection about and then look at the tree itself, because leaving a variable
 * writes the edited texts back into it. The last test goes through real files in a temporary
 * directory and swaps the write function to make a save fail.
 */
#include "drawing/forms/TKXVarEditor.h"

#include "GuiTestApp.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QFile>
#include <QTemporaryDir>

#include "core/files/AtomicSave.h"

#include <cerrno>

#include <gtest/gtest.h>

namespace {

// Holds the root by value, so a Tree has to be declared before the editor or rules that get the
// root's address, and is then destroyed after them.
struct Tree {
    TKXVar root{QStringLiteral("RootNode"), nullptr};
    Tree()
    {
        root.SetValue(QStringLiteral("FrontPageData.Client.Name"), QStringLiteral("Smith"), true);
        root.SetValue(QStringLiteral("FrontPageData.Client.Company Name"), QStringLiteral("Acme"), true);
    }
    TKXVar* at(const char* path) { return root.FindChildPath(QString::fromLatin1(path)); }
};

} // namespace

TEST(TKXVarEditor, OnlyLeavesCanBeTakenAndTheirPathComesBack)
{
    ensureGuiApp();
    Tree t;
    TKXVarEditor editor(nullptr, &t.root);
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Variable Editor"));
    EXPECT_EQ(editor.VarTreeView->topLevelItem(0)->text(0), QStringLiteral("RootNode"));
    struct Case { const char* path; bool ok; const char* value; };
    const Case cases[] = {
        {"FrontPageData", false, ""},
        {"FrontPageData.Client", false, ""},
        {"FrontPageData.Client.Name", true, "Smith"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        editor.selectVar(t.at(c.path));
        EXPECT_EQ(editor.SelectedVar(), t.at(c.path));
        EXPECT_EQ(editor.OKButton->isEnabled(), c.ok);
        EXPECT_EQ(editor.SelectedValue->text(), QString::fromLatin1(c.value));
    }
    EXPECT_EQ(editor.SelectedVar()->GetFullPath(), QStringLiteral("FrontPageData.Client.Name"));
    editor.OKButton->click();
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    for (QPushButton* hidden : {editor.AddVar, editor.RemoveVar, editor.LoadVars, editor.SaveVars})
        EXPECT_TRUE(hidden->isHidden());
}

TEST(TKXVarEditor, LeavingAVariableWritesItsTextsBackAndNamesKeepTheirRule)
{
    ensureGuiApp();
    Tree t;
    TKXVarEditor editor(nullptr, &t.root);
    editor.selectVar(&t.root);
    EXPECT_FALSE(t.root.Value().isValid());
    // Moving the selection away writes the root's untouched, empty text back, which turns its
    // invalid QVariant into a valid empty string.
    editor.selectVar(t.at("FrontPageData"));
    EXPECT_EQ(t.root.Value(), QVariant(QString(QLatin1String(""))));

    // a name with a blank stays as it is
    editor.selectVar(t.at("FrontPageData.Client.Company Name"));
    // The unchanged name returns false and stays selected. A new name returns true and renames the
    // variable in the tree at once, before the selection moves.
    EXPECT_FALSE(editor.rules().SelectedNameChange(QStringLiteral("Company Name")));
    EXPECT_EQ(editor.rules().SelectedName, QStringLiteral("Company Name"));
    EXPECT_TRUE(editor.rules().SelectedNameChange(QStringLiteral("Company")));
    EXPECT_NE(t.at("FrontPageData.Client.Company"), nullptr);

    // removing the selection clears it first: the next change writes nowhere
    KXVarEditorRules& rules = editor.rules();
    rules.VarTreeViewChange(t.at("FrontPageData.Client.Name"));
    rules.RemoveVarClick();
    EXPECT_EQ(rules.SelectedVar(), nullptr);
    EXPECT_EQ(t.at("FrontPageData.Client.Name"), nullptr);
    rules.SelectedValue = QStringLiteral("ignored");
    rules.VarTreeViewChange(t.at("FrontPageData.Client"));
    EXPECT_FALSE(t.at("FrontPageData.Client")->Value().isValid());
    rules.VarTreeViewChange(&t.root);
    rules.RemoveVarClick(); // the root is never removed
    EXPECT_EQ(rules.SelectedVar(), &t.root);
    // The new variable goes under the parent passed in, not under the selected root, and starts
    // with an empty string rather than an invalid value.
    TKXVar* added = rules.AddVarClick(t.at("FrontPageData"));
    EXPECT_EQ(added->GetFullPath(), QStringLiteral("FrontPageData.NewVar"));
    EXPECT_EQ(added->Value(), QVariant(QString(QLatin1String(""))));
    editor.CancelButton->click();
    EXPECT_EQ(editor.result(), QDialog::Rejected);
}

TEST(KXVarEditorRules, SaveAndLoadReplaceTheWholeTreeAndClearTheSelection)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("vars.kxv"));
    Tree saved;
    KXVarEditorRules rules(&saved.root);
    QString error;
    ASSERT_TRUE(rules.SaveVars(file, &error)) << error.toStdString();

    Tree loaded;
    // This branch is not in the saved file, so finding it gone after the load shows that the tree
    // was replaced and not merged.
    loaded.root.SetValue(QStringLiteral("Other.Branch"), QStringLiteral("x"), true);
    KXVarEditorRules other(&loaded.root);
    // Selects a variable that the load is about to remove; a selection kept past that point would
    // refer to a variable no longer in the tree.
    other.VarTreeViewChange(loaded.at("Other.Branch"));
    ASSERT_TRUE(other.LoadVars(file, &error)) << error.toStdString();
    EXPECT_EQ(other.SelectedVar(), nullptr);
    EXPECT_EQ(loaded.at("Other"), nullptr);
    EXPECT_EQ(loaded.at("FrontPageData.Client.Name")->Value(), QVariant(QStringLiteral("Smith")));
    other.VarTreeViewChange(loaded.at("FrontPageData")); // nothing to write back into

    // a damaged file keeps the tree
    QFile cut(file);
    ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
    // The file still opens but ends three bytes too early, so the load has to notice this without
    // having changed the tree.
    cut.resize(cut.size() - 3);
    cut.close();
    EXPECT_FALSE(other.LoadVars(file, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_NE(loaded.at("FrontPageData.Client.Name"), nullptr);
    EXPECT_FALSE(other.LoadVars(dir.filePath(QStringLiteral("missing")), &error));

    // a full disk keeps the file that was there
    AtomicSave::setWriteFunction([](int, const char*, long long) -> long long {
        errno = ENOSPC;
        return -1;
    });
    EXPECT_FALSE(rules.SaveVars(file, &error));
    // The setter is static, so the failing function is taken out again here before it can reach
    // later saves in the same process.
    AtomicSave::setWriteFunction(nullptr);
    EXPECT_FALSE(error.isEmpty());
}
