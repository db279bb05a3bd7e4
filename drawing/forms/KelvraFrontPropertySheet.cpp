/*
 * Sets the property sheet handler of an editor control and carries it out. A single selected
 * report table gets the prepared dialog with an extra button for its data source; other selections
 * go to the control's default sheet. The source picked is held in a local variable while the
 * dialog runs, and the table is written to only after the dialog is accepted.
 */
#include "drawing/forms/KelvraFrontPropertySheet.h"

#include "drawing/forms/KXEditFormItem.h"
#include "drawing/forms/KelvraFrontDataClass.h"
#include "drawing/forms/KelvraFrontSelectVariableNameDlg.h"
#include "drawing/forms/TKXEditFormBox.h"
#include "drawing/forms/TKXEditFormPropertyDialog.h"

#include <QPushButton>

namespace KelvraFrontPropertySheet {

void install(TKXEditFormBox& AEditFormBox, TKelvraFrontData& AKelvraFrontData, const QString& ADatabaseSystemPath,
             bool VantreesFeatures)
{
    // The handler keeps this pointer but its own copy of the path, so the front data must stay
    // alive for as long as the handler is set.
    TKelvraFrontData* data = &AKelvraFrontData;
    AEditFormBox.OnShowPropertySheet = [data, ADatabaseSystemPath, VantreesFeatures](
                                           TKXEditFormBox* box, TKXEditFormPropertyDialog* dialog) {
        KXEditFormBoxShowPropertySheet(box, dialog, *data, ADatabaseSystemPath, VantreesFeatures);
    };
}

KelvraFrontDataSource* ShowSelectDataBlockVarDialog(TKelvraFrontData& AKelvraFrontData,
                                                    const QString& ADatabaseSystemPath, QWidget* AParent)
{
    return ShowSelectVariableNameDlg(AKelvraFrontData, ADatabaseSystemPath, AParent);
}

void KXEditFormBoxShowPropertySheet(TKXEditFormBox* ASender, TKXEditFormPropertyDialog* ADefaultDialog,
                                    TKelvraFrontData& AKelvraFrontData, const QString& ADatabaseSystemPath,
                                    bool VantreesFeatures)
{
    KXEditFormBoxRules& rules = ASender->rules();
    // Null for an empty or multiple selection, even one of two tables, and for a single item of
    // another type.
    auto* table = rules.GetSelectedItemCount() == 1 ? dynamic_cast<TKXEditFormReportTable*>(rules.GetSelectedItem(0))
                                                    : nullptr;
    if (!table) {
        ASender->ShowDefaultPropertySheet(VantreesFeatures);
        ASender->update();
        return;
    }
    // The table's values go into the dialog's rules before showRules; after acceptance they come
    // back the opposite way, through takeRules and then GetPropertyPageData.
    table->SetPropertyPageData(ADefaultDialog->rules(), VantreesFeatures);
    ADefaultDialog->showRules();
    // The click handler writes here by reference, which works because the dialog runs inside this
    // function. The last click counts: a picker cancelled after an earlier pick sets this back to
    // null, and the table keeps the source it had.
    KelvraFrontDataSource* selected = nullptr;
    auto* button = new QPushButton(ButtonCaption);
    button->setFixedWidth(150);
    TKelvraFrontData* data = &AKelvraFrontData;
    QObject::connect(button, &QPushButton::clicked, ADefaultDialog,
                     [&selected, data, ADatabaseSystemPath, ADefaultDialog] {
                         selected = ShowSelectDataBlockVarDialog(*data, ADatabaseSystemPath, ADefaultDialog);
                     });
    ADefaultDialog->AttachCustomElement(ButtonLabel, button);
    // A runDialog callback takes the place of the modal exec, and its result is read the same way.
    const int result = ASender->runDialog ? ASender->runDialog(*ADefaultDialog) : ADefaultDialog->exec();
    if (result == QDialog::Accepted) {
        ADefaultDialog->takeRules();
        table->GetPropertyPageData(ADefaultDialog->rules());
        if (selected)
            table->SetDataSource(selected);
    }
    ASender->update();
}

} // namespace KelvraFrontPropertySheet
