/*
 * Visitors over the form item tree: the base class descends through groups, and the derived ones
 * pick out fields and report tables by their run-time type to switch their view or attach a
 * source.
 */
#include "drawing/forms/KXEditFormVisitor.h"

#include "drawing/forms/KXEditFormItem.h"

void TKXEditFormItemVisitor::Apply(TKXEditFormItem&) {}

void TKXEditFormItemVisitor::Apply(TKXEditFormGroup& AGroup)
{
    for (int i = 0; i < AGroup.GetChildCount(); ++i)
        AGroup.GetChild(i)->Accept(*this);
}

void TKXEditFormFieldUpdateVisitor::Apply(TKXEditFormItem& AItem)
{
    // Overloads are chosen by static type, so the cast is what leads to the field or table form;
    // other items are passed over.
    if (auto* field = dynamic_cast<TKXEditFormField*>(&AItem))
        Apply(*field);
    else if (auto* table = dynamic_cast<TKXEditFormReportTable*>(&AItem))
        Apply(*table);
}

void TKXEditFormFieldUpdateVisitor::Apply(TKXEditFormField& AItem)
{
    AItem.SetShowFieldName(ShowFieldName);
}

void TKXEditFormFieldUpdateVisitor::Apply(TKXEditFormReportTable& AItem)
{
    AItem.SetShowFieldName(ShowFieldName);
}

void TKXEditFormFieldUpdateReportSource::Apply(TKXEditFormItem& AItem)
{
    auto* table = dynamic_cast<TKXEditFormReportTable*>(&AItem);
    // A table that already has a source keeps it, so repeated passes are harmless.
    if (!table || table->DataSource())
        return;
    if (TKXEditFormReportTableSource* source = EditFormBox.GetReportSource(table->GetDataSourceName()))
        table->SetDataSource(source);
    else
        table->UpdateSource();
}
