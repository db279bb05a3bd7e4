#pragma once

#include "dialogs/TakeoffDialogServices.h"
#include "takeoff/schedules/OrderItemsRules.h"

#include <QDialog>

class QTableWidget;

// "Items to be cut by the saw": the members, blocking and additional
// timber items of a floor that the supplier's saw cuts, and how.
class TSelectItemsForSawDlg : public QDialog {
    Q_OBJECT
public:
    explicit TSelectItemsForSawDlg(const OrderItemsRules::SawSelection& Selection, QWidget* Parent = nullptr);

    QTableWidget* membersGrid() const { return m_members; }
    QTableWidget* blockingGrid() const { return m_blocking; }
    QTableWidget* timberGrid() const { return m_timber; }
    // The grids as rows (the checks of OK run on them).
    OrderItemsRules::SawSelection selection() const;
    void OkBtnClick();

private:
    OrderItemsRules::SawSelection m_selection;
    QTableWidget* m_members = nullptr;
    QTableWidget* m_blocking = nullptr;
    QTableWidget* m_timber = nullptr;
};

// The window for Floor of the job; on OK the choices go into the job and
// the job's additional items, which are saved then (and only then). True
// on OK.
bool ShowSelectItemsForSawDlg(const TakeoffDialogContext& Context, int Floor, QWidget* Parent);
