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
    TKelvraFrontData* data = &AKelvraFrontData;
    AEditFormBox.OnShowPropertySheet = [data, ADatabaseSystemPath, VantreesFeatures](
                                           TKXEditFormBox* box, TKXEditFormPropertyDialog* dialog) {
        KXEditFormBoxRules& rules = box->rules();
        auto* table = rules.GetSelectedItemCount() == 1
            ? dynamic_cast<TKXEditFormReportTable*>(rules.GetSelectedItem(0))
            : nullptr;
        if (!table) {
            box->ShowDefaultPropertySheet(VantreesFeatures);
            box->update();
            return;
        }
        table->SetPropertyPageData(dialog->rules(), VantreesFeatures);
        dialog->showRules();
        KelvraFrontDataSource* selected = nullptr;
        auto* button = new QPushButton(ButtonCaption);
        button->setFixedWidth(150);
        QObject::connect(button, &QPushButton::clicked, dialog, [&selected, data, ADatabaseSystemPath, dialog] {
            selected = ShowSelectVariableNameDlg(*data, ADatabaseSystemPath, dialog);
        });
        dialog->AttachCustomElement(ButtonLabel, button);
        const int result = box->runDialog ? box->runDialog(*dialog) : dialog->exec();
        if (result == QDialog::Accepted) {
            dialog->takeRules();
            table->GetPropertyPageData(dialog->rules());
            if (selected)
                table->SetDataSource(selected);
        }
        box->update();
    };
}

} // namespace KelvraFrontPropertySheet
