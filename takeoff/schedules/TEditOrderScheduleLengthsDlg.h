/*
 * Edits one order item through the reference it was given. The constructor fills two pages, the
 * click handlers move length texts between the available list, the pending selection and the
 * grouped list, and OkBtnClick alone writes the result to the item and the job. The accessors hand
 * out widgets that the dialog still owns.
 */
#pragma once

#include "dialogs/TakeoffDialogServices.h"
#include "model/jobs/LumoraProgramConstants.h"

#include <QDialog>

#include <memory>

class LengthGrid;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

// "Edit Order Lengths" of one order item: its price, where it comes from
// and the grouping of short lengths into one order length.
class TEditOrderScheduleLengthsDlg : public QDialog {
    Q_OBJECT
public:
    TEditOrderScheduleLengthsDlg(const TakeoffDialogContext& Context, TOrderList& Item, int Floor,
                                 QWidget* Parent = nullptr);
    ~TEditOrderScheduleLengthsDlg() override;

    QTableWidget* programLengths() const;
    QListWidget* availableList() const { return m_available; }
    QListWidget* groupedList() const { return m_grouped; }
    QSpinBox* numberOf() const { return m_numberOf; }
    QLineEdit* percentage() const { return m_percentage; }
    QLineEdit* unitCost() const { return m_unitCost; }

    void PageControl1Change(int Page);
    void AvaliableLengthsListClick(int Row);
    void ClearSelectionBtnClick();
    void AddBtnClick();
    void RemoveSelectedBtnClick();
    void SellCostEditChange();
    void OkBtnClick();

private:
    QString materialText() const;

    TakeoffDialogContext m_context;
    // Not a copy: OkBtnClick writes to the caller's item, which has to stay in place while the
    // dialog lives.
    TOrderList& m_item;
    std::unique_ptr<LengthGrid> m_programGrid;
    int m_floor = 1;
    // Spans picked but not yet grouped; each has already left m_available, so a piece is in one
    // place at a time.
    QStringList m_selected;
    QTabWidget* m_pages = nullptr;
    QLineEdit* m_percentage = nullptr;
    QLineEdit* m_sellCost = nullptr;
    QLineEdit* m_unitCost = nullptr;
    QLabel* m_unitCostLabel = nullptr;
    QLabel* m_sellCostLabel = nullptr;
    QLabel* m_markupLabel = nullptr;
    QRadioButton* m_fromYard = nullptr;
    QListWidget* m_available = nullptr;
    QListWidget* m_grouped = nullptr;
    QLabel* m_groupLabel = nullptr;
    QLabel* m_intoLabel = nullptr;
    QSpinBox* m_numberOf = nullptr;
};

// True on OK; the item and the job's grouped lengths of the floor changed.
bool ShowEditOrderScheduleLengthsDlg(const TakeoffDialogContext& Context, TOrderList& Item, int Floor,
                                     QWidget* Parent);
