#pragma once

#include "drawing/forms/KXVarEditorRules.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Variable Editor": picks a report variable from the whole tree. Only a
// variable without children can be taken with OK.
class TKXVarEditor : public QDialog {
    Q_OBJECT

public:
    explicit TKXVarEditor(QWidget* parent = nullptr, TKXVar* ARootVar = nullptr);

    TKXVar* SelectedVar() const { return m_rules.SelectedVar(); }
    KXVarEditorRules& rules() { return m_rules; }
    // Selects the node of AVar, as a click on it does.
    void selectVar(const TKXVar* AVar);

    QTreeWidget* VarTreeView = nullptr;
    QLineEdit* SelectedName = nullptr;
    QLineEdit* SelectedValue = nullptr;
    QLineEdit* SelectedDescription = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* AddVar = nullptr;
    QPushButton* RemoveVar = nullptr;
    QPushButton* LoadVars = nullptr;
    QPushButton* SaveVars = nullptr;

private:
    void RecreateTree(TKXVar* AVar, QTreeWidgetItem* ANode);
    void VarTreeViewChange(QTreeWidgetItem* ANode);
    void SetComponents(bool AEnabled);
    static TKXVar* GetVar(QTreeWidgetItem* ANode);

    KXVarEditorRules m_rules;
};
