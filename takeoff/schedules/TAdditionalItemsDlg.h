#pragma once

#include "dialogs/TakeoffDialogServices.h"
#include "model/takeoff/TVantreeAdditionalData.h"
#include "takeoff/schedules/OrderItemsRules.h"

#include <QDialog>

#include <array>

class QComboBox;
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
    // The standard-name list of "To Be Supplied" or "Supplied By Others"
    // (none on the other pages).
    QComboBox* nameList(int Page) const;
    // A cell of a description grid chosen: its list over the cell when the
    // rules say so, holding the cell's text, focused.
    void DescriptionCellSelected(int Page, int Row, int Column);
    // The list left: a changed text goes into its cell and joins the
    // standard names; the list hides.
    void NameListExit(int Page);

protected:
    void done(int Result) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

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
    // the two name lists, the row each was last shown over and its text then
    std::array<QComboBox*, 2> m_nameLists{};
    std::array<int, 2> m_listRow{-1, -1};
    std::array<QString, 2> m_listShownText;
    bool m_filling = false;
};
