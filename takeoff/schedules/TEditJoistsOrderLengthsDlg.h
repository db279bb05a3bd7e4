#pragma once

#include "dialogs/TakeoffDialogServices.h"
#include "model/jobs/LumoraProgramConstants.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLineEdit;
class LengthGrid;
class QTableWidget;

// "Edit Joist Order Lengths" of one joist member: replacement order
// lengths of chosen joists of its area (the joist cursor stands on it).
class TEditJoistsOrderLengthsDlg : public QDialog {
    Q_OBJECT
public:
    TEditJoistsOrderLengthsDlg(const TakeoffDialogContext& Context, const TSchedulePointer& Node,
                               QWidget* Parent = nullptr);

    QComboBox* joistNumbers() const { return m_numbers; }
    QLineEdit* lengthEdit() const { return m_length; }
    QTableWidget* replacements() const { return m_replace; }
    ~TEditJoistsOrderLengthsDlg() override;
    QTableWidget* programLengths() const { return m_program; }
    void AddBtnClick();
    void RemoveSelectedBtnClick();
    void OkBtnClick();

private:
    void resizeReplacements();

    TakeoffDialogContext m_context;
    TSchedulePointer m_node;
    std::unique_ptr<LengthGrid> m_programGrid;
    std::unique_ptr<LengthGrid> m_replaceGrid;
    QTableWidget* m_program = nullptr;
    QTableWidget* m_replace = nullptr;
    QComboBox* m_numbers = nullptr;
    QLineEdit* m_length = nullptr;
};

// True on OK; the joist area of the node's mark on Floor takes the list.
bool ShowEditJoistsOrderLengthsDlg(const TakeoffDialogContext& Context, const TSchedulePointer& Node, int Floor,
                                   QWidget* Parent);
