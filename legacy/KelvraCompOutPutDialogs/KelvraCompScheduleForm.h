#pragma once

#include "legacy/KelvraCompOutPutDialogs/ScheduleDialogRules.h"
#include "legacy/common/LegacyDialogs.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QHeaderView;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QWidget;

namespace KelvraCompOutPutDialogs {

class SchedulePaintBox;

// "Member Schedule": the job's member schedule page by page, with its
// column widths, headings, notes and cross-section clicks, printing and
// DXF export; or, in the frame-summary mode, one imported frame.
class TScheduleDlg : public QDialog
{
    Q_OBJECT

public:
    TScheduleDlg(const ScheduleDialogInputs& Inputs, TKELVRAPrinter* Printer = nullptr, QWidget* parent = nullptr);
    ~TScheduleDlg() override;

    ScheduleDialogRules& Rules() { return m_rules; }

    QWidget* SchedulePanel = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* ResetBtn = nullptr;
    QPushButton* PrintBtn = nullptr;
    QCheckBox* PrintBorderEdit = nullptr;
    QCheckBox* ShowCrosSectEdit = nullptr;
    QLineEdit* ScheduleNameEdit = nullptr;
    QPushButton* UpDateHeadingBtn = nullptr;
    QLineEdit* DXFDirectoryEdit = nullptr;
    QPushButton* DXFDirectoryBtn = nullptr;
    QPushButton* SaveAsDXFBtn = nullptr;
    QPushButton* PreviousPageBtn = nullptr;
    QPushButton* NextPageBtn = nullptr;
    QPushButton* PreviousScheduleBtn = nullptr;
    QPushButton* NextScheduleBtn = nullptr;
    QHeaderView* Header1 = nullptr;
    QWidget* FrameSummaryPanel = nullptr;
    QPushButton* OkBtn2 = nullptr;
    QPushButton* PrintFrameBtn = nullptr;
    QComboBox* FrameZListSelect = nullptr;
    QPushButton* ShowFrameReactionsBtn = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    SchedulePaintBox* PaintBox1 = nullptr;

    // Shows what the rules hold (buttons, header, page).
    void ShowRules();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int viewWidth() const;
    int viewHeight() const;

    ScheduleDialogRules m_rules;
    bool m_layoutReady = false;
    bool m_showing = false;
};

// The dialog for the inputs; Mark gets the mark whose size was not found
// while the schedule was built (empty when it was).
void ShowScheduleDlg(const LegacyDialogs::DialogHost& Host, const ScheduleDialogInputs& Inputs, QString& Mark,
                     TKELVRAPrinter* Printer = nullptr);

} // namespace KelvraCompOutPutDialogs
