/*
 * Holds the state behind a variable editor: one selected variable and the texts of its three
 * edits, plus saving and loading of the whole tree. Value and description are written back when
 * the selection moves, while a name is applied as it is typed. Loading builds a separate tree
 * first and touches the root only after the read has succeeded.
 */
#include "drawing/forms/KXVarEditorRules.h"

#include "drawing/forms/KXVar.h"

#include "core/files/AtomicSave.h"
#include "core/files/TKXReadError.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"

#include <QFile>

KXVarEditorRules::KXVarEditorRules(TKXVar* ARootVar) : _RootVar(ARootVar) {}

void KXVarEditorRules::VarTreeViewChange(TKXVar* AVar)
{
    // Write-back has to come before _SelectedVar changes, or the texts would land in the wrong
    // variable. The value returns as text, so a number 5 becomes "5" once its variable has been
    // selected and left.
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
    // Testing the name before SetName keeps SetName's error prompt from appearing; the edit just
    // falls back.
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
    // The parent, or the root when none is given, owns the new variable.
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

bool KXVarEditorRules::SaveVars(const QString& AFileName, QString* AError) const
{
    return AtomicSave::saveWith(
        AFileName,
        [this](QIODevice& device) {
            TKXWriter writer(&device);
            KXVar::WriteTKXVars(writer, _RootVar);
            return writer.FlushBuffer();
        },
        AError);
}

bool KXVarEditorRules::LoadVars(const QString& AFileName, QString* AError)
{
    _SelectedVar = nullptr;
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (AError)
            *AError = file.errorString();
        return false;
    }
    TKXVar fresh(nullptr);
    try {
        TKXReader reader(&file);
        KXVar::ReadTKXVars(reader, &fresh);
    } catch (const TKXReadError& e) {
        if (AError)
            *AError = e.message();
        return false;
    }
    // the stored root's own record and its children replace the root's
    _RootVar->DeleteAllChildren();
    // Write and Read serve as the copy of the record alone. Read asserts no children and no
    // parent, so the root is emptied above and must itself be the top of its tree.
    QByteArray own;
    {
        TKXWriter w(&own);
        fresh.Write(w);
    }
    TKXReader r(own);
    _RootVar->Read(r);
    // AddChild takes the child out of fresh, so index 0 is the next one on each pass and the order
    // is kept.
    while (fresh.GetChildCount() > 0)
        _RootVar->AddChild(fresh.GetChild(0));
    return true;
}
