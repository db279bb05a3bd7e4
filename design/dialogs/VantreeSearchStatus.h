#pragma once

#include "design/window/DesignSizeSearch.h"

#include <QObject>

class QWidget;

// The status window of a search or range design on the shared status
// window (caption, four lines, Cancel). While the design lets pending
// messages through, only the status window takes the user's input: a click
// or key meant for another window is dropped, so no command of the window
// behind can start in the middle of a design.
class VantreeSearchStatus : public QObject, public SearchStatus {
    Q_OBJECT
public:
    explicit VantreeSearchStatus(QWidget* Owner = nullptr);
    ~VantreeSearchStatus() override;

    void Show(const QString& Caption, bool ShowCancel) override;
    void WriteLine(int Line, const QString& Text) override;
    bool CancelHit() override;
    void ProcessMessages() override;
    void Free() override;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QWidget* m_owner = nullptr;
    bool m_shown = false;
};
