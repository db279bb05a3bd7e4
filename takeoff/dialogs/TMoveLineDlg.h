#pragma once

#include "takeoff/dialogs/MoveLineRules.h"

#include <QDialog>
#include <QPoint>

class QLabel;
class QPushButton;

// "Move Line": the offset by which a plan line is moved, typed without an
// edit box. The keys typed while the dialog is open are caught and shown.
class TMoveLineDlg : public QDialog {
    Q_OBJECT

public:
    explicit TMoveLineDlg(QWidget* Parent = nullptr);
    ~TMoveLineDlg() override;

    const MoveLineRules& rules() const { return m_rules; }
    MoveLineRules::Result result() const { return m_result; }
    QLabel* MoveLineLabel = nullptr;
    QLabel* MoveDirectionLabel = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void done(int Result) override;

private:
    void showTyped();
    void OKBtnClick();

    MoveLineRules m_rules;
    MoveLineRules::Result m_result;
    bool m_hooked = false;
};

// True only when closed with OK, without an error and with an offset other
// than (0, 0); the offset is then returned.
bool ShowMoveLineDlg(QWidget* Parent, QPoint& Offset);
