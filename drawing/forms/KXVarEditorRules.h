#pragma once

#include <QString>

#include "drawing/forms/KXVar.h"

// The variable picker without a window: the selection, the write-back of
// the edits into the variable left, the name rule and what OK may take.
class KXVarEditorRules {
public:
    explicit KXVarEditorRules(TKXVar* ARootVar);

    TKXVar* RootVar() const { return _RootVar; }
    TKXVar* SelectedVar() const { return _SelectedVar; }

    // The tree's selection moved to AVar (none for no node): the edits'
    // texts go back into the variable selected before, then the edits show
    // the new one.
    void VarTreeViewChange(TKXVar* AVar);
    // Only a variable without children can be taken.
    bool okEnabled() const { return _SelectedVar && _SelectedVar->GetChildCount() == 0; }
    bool removeEnabled() const { return _SelectedVar && _SelectedVar != _RootVar; }
    // The name edit changed: a valid name renames the variable; otherwise the
    // edit goes back to the name (false).
    bool SelectedNameChange(const QString& AText);
    void SelectedValueExit() { if (_SelectedVar) _SelectedVar->setValue(SelectedValue); }
    void SelectedDescriptionExit() { if (_SelectedVar) _SelectedVar->setDescription(SelectedDescription); }

    // The hidden actions. Remove and a load that replaces the tree clear the
    // selection first, so nothing is written into a freed variable.
    TKXVar* AddVarClick(TKXVar* AParent);
    void RemoveVarClick();
    void forgetSelection() { _SelectedVar = nullptr; }
    // The whole tree to a file, replaced whole or not at all.
    bool SaveVars(const QString& AFileName, QString* AError) const;
    // The whole tree from a file; a file that cannot be read leaves the
    // tree as it was. The selection is cleared either way.
    bool LoadVars(const QString& AFileName, QString* AError);

    // What the edits show.
    QString SelectedName;
    QString SelectedValue;
    QString SelectedDescription;

private:
    TKXVar* _RootVar;
    TKXVar* _SelectedVar = nullptr;
};
