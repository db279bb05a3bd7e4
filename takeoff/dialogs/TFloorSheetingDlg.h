#pragma once

#include "takeoff/dialogs/FloorSheetingRules.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QSpinBox;

// "Floor Sheeting": the material and lay-out of one sheeting area with a
// live drawing of its supports and sheets, the sheets needed and the job's
// order cost.
class TFloorSheetingDlg : public QDialog {
    Q_OBJECT
public:
    TFloorSheetingDlg(const TakeoffDialogContext& Context, int Floor, int SheetingMark, QSize PlanSize,
                      double ZoomFactor, QWidget* parent = nullptr);
    ~TFloorSheetingDlg() override;

    QLabel* SheetingAreaLabel = nullptr;
    QComboBox* SheetingMaterial = nullptr;
    QCheckBox* UseOffCutsSelect = nullptr;
    QSpinBox* MinSheetWidthEdit = nullptr;
    QCheckBox* SetNumberOfSheetsSelect = nullptr;
    QWidget* MaunualNumberOfSheetsPanel = nullptr;
    QSpinBox* ManualNumberOfSheetsEdit = nullptr;
    QLabel* DefineSetoutLabel = nullptr;
    QLabel* NumberOfSheetsUsedLabel = nullptr;
    QLabel* CostLabel = nullptr;
    QPushButton* DefineSheetingBtn = nullptr;
    QPushButton* DefineSetoutPointBtn = nullptr;
    QCheckBox* SheetingTransparentSelect = nullptr;
    QScrollArea* ScrollBox = nullptr;
    QWidget* Image1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    FloorSheetingRules& rules() { return m_rules; }
    FloorSheetingFields fields() const;
    // A click on the drawing.
    void Image1MouseDown(Qt::MouseButton Button, const QPoint& Pixel);
    void accept() override;
    void reject() override;
    // Closing puts the plan view back and keeps the window's size and place
    // in the take-off settings.
    void done(int Result) override;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    // The picture box takes its size after the window's first resize: the
    // drawing is fitted again whenever it changes.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void relayout();
    void fitPicture();
    void fillMaterials(const QString& Keep);
    void placeWindow();
    void closeWindow();

    FloorSheetingRules m_rules;
    TakeoffDialogContext m_context;
    bool m_loading = true;
    bool m_closing = false;
    bool m_pickSetout = false;
};

// True when closed with OK.
bool ShowFloorSheetingDlg(QWidget* Parent, const TakeoffDialogContext& Context, int Floor, int SheetingMark,
                          QSize PlanSize, double ZoomFactor);
