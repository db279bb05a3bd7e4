/*
 * Shows a tree of variables from which the user picks one, while m_rules holds the selection and
 * decides what is allowed. Each tree item stores its TKXVar pointer under Qt::UserRole, and
 * GetVar() leads from an item back to its variable. A change of the current item runs
 * VarTreeViewChange(), which hands the field texts to the rules, switches the selection there and
 * reads the new texts back. selectVar() sets the current item from code and so takes the same
 * path.
 */
#include "drawing/forms/TKXVarEditor.h"

#include "core/controls/PromptHandler.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

// Lets the pointer travel in a QVariant through fromValue() and value().
Q_DECLARE_METATYPE(TKXVar*)

TKXVarEditor::TKXVarEditor(QWidget* parent, TKXVar* ARootVar)
    : QDialog(parent), m_rules(ARootVar ? ARootVar : KXVar::GlobalRootVar())
{
    setWindowTitle(QStringLiteral("Variable Editor"));
    setFixedSize(482, 211);
    auto* panel = new QWidget(this);
    panel->setGeometry(4, 4, 475, 176);
    VarTreeView = new QTreeWidget(panel);
    VarTreeView->setGeometry(8, 8, 240, 160);
    VarTreeView->setHeaderHidden(true);
    VarTreeView->setIndentation(19);
    auto label = [panel](const char* text, int x, int y) {
        auto* l = new QLabel(QString::fromLatin1(text), panel);
        l->move(x, y);
        return l;
    };
    auto edit = [panel](int x, int y) {
        auto* e = new QLineEdit(panel);
        e->setGeometry(x, y, 121, 21);
        return e;
    };
    label("Name:", 267, 12);
    label("Value:", 267, 44);
    SelectedName = edit(331, 8);
    SelectedValue = edit(331, 40);
    for (QLineEdit* e : {SelectedName, SelectedValue}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setStyleSheet(QStringLiteral("background: palette(button)"));
    }
    label("Description:", 267, 76)->hide();
    SelectedDescription = edit(331, 72);
    SelectedDescription->hide();
    auto button = [this](QWidget* on, const char* text, int x, int y) {
        auto* b = new QPushButton(QString::fromLatin1(text), on);
        b->setGeometry(x, y, on == this ? 75 : 97, 25);
        return b;
    };
    AddVar = button(panel, "Add Variable", 267, 112);
    RemoveVar = button(panel, "Remove Variable", 371, 112);
    LoadVars = button(panel, "Load", 267, 144);
    SaveVars = button(panel, "Save", 371, 144);
    for (QPushButton* b : {AddVar, RemoveVar, LoadVars, SaveVars})
        b->hide();
    OKButton = button(this, "OK", 322, 185);
    OKButton->setDefault(true);
    CancelButton = button(this, "Cancel", 402, 185);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // The tree is built and OK switched off before the selection signal is connected, so filling
    // the tree does not run VarTreeViewChange().
    auto* top = new QTreeWidgetItem(VarTreeView, QStringList{m_rules.RootVar()->Name()});
    top->setData(0, Qt::UserRole, QVariant::fromValue(m_rules.RootVar()));
    RecreateTree(m_rules.RootVar(), top);
    top->setExpanded(true);
    SetComponents(false);
    connect(VarTreeView, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node, QTreeWidgetItem*) { VarTreeViewChange(node); });
    // textEdited reports typing but not setText(), so putting the old name back does not call this
    // again.
    connect(SelectedName, &QLineEdit::textEdited, this, [this](const QString& text) {
        QTreeWidgetItem* node = VarTreeView->currentItem();
        if (!node)
            return;
        // Read before setText(), which moves the cursor to the end. A rejected character typed at
        // position 3 leaves the cursor at 4, so it returns to 3; max() keeps it from going below
        // 0.
        const int caret = SelectedName->cursorPosition();
        if (m_rules.SelectedNameChange(text)) {
            node->setText(0, text);
        } else {
            SelectedName->setText(node->text(0));
            SelectedName->setCursorPosition(std::max(0, caret - 1));
        }
    });
    // the hidden actions, wired as shipped
    connect(AddVar, &QPushButton::clicked, this, [this] {
        // Without a selection the new variable goes under the root.
        QTreeWidgetItem* parentNode = VarTreeView->currentItem() ? VarTreeView->currentItem() : VarTreeView->topLevelItem(0);
        TKXVar* added = m_rules.AddVarClick(GetVar(parentNode));
        auto* node = new QTreeWidgetItem(parentNode, QStringList{added->Name()});
        node->setData(0, Qt::UserRole, QVariant::fromValue(added));
        node->setExpanded(true);
        // Fires currentItemChanged, which passes the new variable on to VarTreeViewChange().
        VarTreeView->setCurrentItem(node);
    });
    connect(RemoveVar, &QPushButton::clicked, this, [this] {
        QTreeWidgetItem* node = VarTreeView->currentItem();
        if (!node || !m_rules.removeEnabled())
            return;
        m_rules.RemoveVarClick();
        delete node;
    });
    auto report = [](const QString& text) {
        PromptRequest request;
        request.type = mtError;
        request.text = text;
        showPrompt(request);
    };
    connect(LoadVars, &QPushButton::clicked, this, [this, report] {
        const QString file = QFileDialog::getOpenFileName(this);
        if (file.isEmpty())
            return;
        QString error;
        if (!m_rules.LoadVars(file, &error))
            report(error);
        // Reached after a failed load too, so the tree is redrawn from whatever the rules hold
        // then. The current item is cleared before RecreateTree() deletes the items below the
        // root.
        QTreeWidgetItem* top = VarTreeView->topLevelItem(0);
        VarTreeView->setCurrentItem(nullptr);
        top->setText(0, m_rules.RootVar()->Name());
        RecreateTree(m_rules.RootVar(), top);
    });
    connect(SaveVars, &QPushButton::clicked, this, [this, report] {
        const QString file = QFileDialog::getSaveFileName(this);
        QString error;
        if (!file.isEmpty() && !m_rules.SaveVars(file, &error))
            report(error);
    });
    // SelectedValueExit() takes no argument, so the text is handed over through the rules' field
    // first.
    connect(SelectedValue, &QLineEdit::editingFinished, this, [this] {
        m_rules.SelectedValue = SelectedValue->text();
        m_rules.SelectedValueExit();
    });
}

TKXVar* TKXVarEditor::GetVar(QTreeWidgetItem* ANode)
{
    return ANode ? ANode->data(0, Qt::UserRole).value<TKXVar*>() : nullptr;
}

// Replaces everything below ANode but leaves ANode's own text and pointer alone, so the caller
// sets those. The method calls itself for each child, which completes that child's branch before
// the next sibling is added.
void TKXVarEditor::RecreateTree(TKXVar* AVar, QTreeWidgetItem* ANode)
{
    qDeleteAll(ANode->takeChildren());
    for (int i = 0; i < AVar->GetChildCount(); ++i) {
        TKXVar* child = AVar->GetChild(i);
        auto* node = new QTreeWidgetItem(ANode, QStringList{child->Name()});
        node->setData(0, Qt::UserRole, QVariant::fromValue(child));
        RecreateTree(child, node);
    }
}

void TKXVarEditor::SetComponents(bool AEnabled)
{
    const QString colour = AEnabled ? QStringLiteral("black") : QStringLiteral("#808080");
    for (QLineEdit* e : {SelectedName, SelectedValue, SelectedDescription})
        e->setStyleSheet(QStringLiteral("background: palette(button); color: %1").arg(colour));
    OKButton->setEnabled(AEnabled);
}

void TKXVarEditor::VarTreeViewChange(QTreeWidgetItem* ANode)
{
    // The field texts go to the rules before the switch, while the previous variable is still the
    // selected one there.
    m_rules.SelectedValue = SelectedValue->text();
    m_rules.SelectedDescription = SelectedDescription->text();
    m_rules.VarTreeViewChange(GetVar(ANode));
    if (!m_rules.SelectedVar())
        return;
    SelectedName->setText(m_rules.SelectedName);
    SelectedValue->setText(m_rules.SelectedValue);
    SelectedDescription->setText(m_rules.SelectedDescription);
    SetComponents(m_rules.okEnabled());
    RemoveVar->setEnabled(m_rules.removeEnabled());
}

// Walks all items, the root and collapsed branches included, and stops at the first match. With no
// match the selection stays as it is.
void TKXVarEditor::selectVar(const TKXVar* AVar)
{
    for (QTreeWidgetItemIterator it(VarTreeView); *it; ++it)
        if (GetVar(*it) == AVar) {
            VarTreeView->setCurrentItem(*it);
            return;
        }
}
