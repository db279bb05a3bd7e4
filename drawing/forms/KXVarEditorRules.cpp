#include "drawing/forms/KXVarEditorRules.h"

#include "drawing/forms/KXVar.h"

KXVarEditorRules::KXVarEditorRules(TKXVar* ARootVar) : _RootVar(ARootVar) {}

void KXVarEditorRules::VarTreeViewChange(TKXVar* AVar)
{
    if (_SelectedVar) {
        _SelectedVar->setDescription(SelectedDescription);
        _SelectedVar->setValue(SelectedValue);
    }
    _SelectedVar = AVar;
    if (!AVar)
        return;
    SelectedName = AVar->Name();
    SelectedValue = AVar->Value().toString();
    SelectedDescription = AVar->Description();
}

bool KXVarEditorRules::SelectedNameChange(const QString& AText)
{
    if (!_SelectedVar)
        return true;
    if (KXVar::IsValidName(AText)) {
        _SelectedVar->SetName(AText);
        SelectedName = AText;
        return true;
    }
    SelectedName = _SelectedVar->Name();
    return false;
}

TKXVar* KXVarEditorRules::AddVarClick(TKXVar* AParent)
{
    auto* added = new TKXVar(QStringLiteral("NewVar"), AParent ? AParent : _RootVar);
    added->setValue(QString(QLatin1String("")));
    return added;
}

void KXVarEditorRules::RemoveVarClick()
{
    if (!removeEnabled())
        return;
    TKXVar* doomed = _SelectedVar;
    _SelectedVar = nullptr;
    delete doomed;
}
