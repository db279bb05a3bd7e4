#pragma once

#include "takeoff/editor/TakeoffSnapAssistant.h"

#include <QWidget>

#include <functional>

class QListWidget;

// The borderless list of snap candidates that the plan editor pops up at
// the pointer when a click could snap to several points. Hovering an entry
// highlights its item once per item entered; a click hands the candidate to
// the editor and closes the list.
class TSnapToAssitantDlg : public QWidget {
    Q_OBJECT
public:
    using Highlight = std::function<void(int Mark)>;
    using Pick = std::function<void(const TakeoffSnapAssistant::TSnapCandidate& Candidate)>;

    TSnapToAssitantDlg(const QStringList& Candidates, Highlight OnHighlight, Pick OnPick, QWidget* parent = nullptr);

    // Shows the list at Pointer (coordinates of the main window, of size
    // MainWindowSize), opening to the left and above near its edges.
    void showAt(QPoint Pointer, QSize MainWindowSize);
    int itemHeight() const { return m_itemHeight; }
    QListWidget* list() const { return m_list; }

    // The pointer over the list at Y (list pixels), and a click there.
    void pointerAt(int Y);
    void clickAt(int Y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<TakeoffSnapAssistant::TSnapCandidate> m_candidates;
    TakeoffSnapAssistant::HoverTracker m_hover;
    Highlight m_highlight;
    Pick m_pick;
    QListWidget* m_list = nullptr;
    int m_itemHeight = 16;
};
