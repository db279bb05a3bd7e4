#pragma once

#include "dialogs/TakeoffDialogServices.h"
#include "model/takeoff/TVantreeAdditionalData.h"
#include "takeoff/schedules/OrderItemsRules.h"

#include <QDialog>

class QTableWidget;
class QTabWidget;

// "Additional Order Items" of one floor: six pages of grids. The job's
// items change on OK only; the standard names file is written at close.
class TAdditionalItemsDlg : public QDialog {
    Q_OBJECT
public:
    TAdditionalItemsDlg(const TakeoffDialogContext& Context, QWidget* Parent = nullptr);

    QTableWidget* grid(int Page) const;
    void AddRow(int Page);
    void RemoveRow(int Page);
    // The timber pages: a row from the timber picker, a row's timber picked
    // again, a row removed.
    void AddTimberRow(int Page);
    void EditTimberRow(int Page);
    void DeleteTimberRow(int Page);
    void OKBtnClick();

protected:
    void done(int Result) override;

private:
    OrderItemsRules::AdditionalItemsRows rows();
    void fill(const OrderItemsRules::AdditionalItemsRows& Rows);
    // The typed cells of the timber pages into their rows.
    void syncTimber();
    QList<OrderItemsRules::TimberItemRow>& timberRows(int Page);

    TakeoffDialogContext m_context;
    TVantreeAdditionalData m_data;
    QStringList m_names;
    QTabWidget* m_pages = nullptr;
    QList<QTableWidget*> m_grids;
    OrderItemsRules::AdditionalItemsRows m_loaded;
};
