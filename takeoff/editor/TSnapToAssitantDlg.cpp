/*
 * Shows snap candidates in a popup and reports hovering and clicking through two callbacks. The
 * constructor parses the texts into candidates and adds one row for each, in the same order, so a
 * row number is also an index into the candidates. Mouse events of the list's viewport are caught
 * by the event filter, which turns a Y position into a row.
 */
#include "takeoff/editor/TSnapToAssitantDlg.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QMouseEvent>
#include <QVBoxLayout>

TSnapToAssitantDlg::TSnapToAssitantDlg(const QStringList& Candidates, Highlight OnHighlight, Pick OnPick,
                                       QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
    , m_highlight(std::move(OnHighlight))
    , m_pick(std::move(OnPick))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_list = new QListWidget(this);
    m_list->setFrameShape(QFrame::NoFrame);
    // Without tracking, moves would arrive only while a button is down and hovering would
    // highlight nothing.
    m_list->setMouseTracking(true);
    // The viewport, not the list widget, receives the mouse events of a scroll area.
    m_list->viewport()->installEventFilter(this);
    m_list->setPalette(QPalette(palette().color(QPalette::Button)));
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(m_list);

    const QFontMetrics metrics(m_list->font());
    m_itemHeight = TakeoffSnapAssistant::ItemHeight(-metrics.height());
    int widest = 0;
    for (const QString& text : Candidates) {
        const TakeoffSnapAssistant::TSnapCandidate c = TakeoffSnapAssistant::ParseCandidate(text);
        m_candidates.append(c);
        auto* item = new QListWidgetItem(TakeoffSnapAssistant::DisplayText(c), m_list);
        item->setSizeHint(QSize(0, m_itemHeight));
        widest = std::max(widest, metrics.horizontalAdvance(item->text()));
    }
    // Three rows of 16 pixels give a height of 48; an empty list still gets 1.
    m_list->setFixedSize(widest + 5, std::max(1, int(m_candidates.size()) * m_itemHeight));
    adjustSize();
}

void TSnapToAssitantDlg::showAt(QPoint Pointer, QSize MainWindowSize)
{
    m_hover.Reset();
    const QRect place = TakeoffSnapAssistant::Placement(Pointer, size(), MainWindowSize);
    // A popup is a top-level window, so a place in the parent's coordinates has to be made global.
    move(parentWidget() ? parentWidget()->mapToGlobal(place.topLeft()) : place.topLeft());
    show();
}

void TSnapToAssitantDlg::pointerAt(int Y)
{
    const std::optional<int> row = TakeoffSnapAssistant::RowAt(Y, m_itemHeight, int(m_candidates.size()));
    if (!row)
        return;
    m_list->setCurrentRow(*row);
    const int mark = m_candidates.at(*row).Mark;
    // Enter runs first, so the tracker follows the pointer even without a callback.
    if (m_hover.Enter(mark) && m_highlight)
        m_highlight(mark);
}

void TSnapToAssitantDlg::clickAt(int Y)
{
    const std::optional<int> row = TakeoffSnapAssistant::RowAt(Y, m_itemHeight, int(m_candidates.size()));
    if (!row)
        return;
    // Copied and the list closed before the callback runs, so the callback finds the popup gone.
    const TakeoffSnapAssistant::TSnapCandidate candidate = m_candidates.at(*row);
    close();
    if (m_pick)
        m_pick(candidate);
}

bool TSnapToAssitantDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            pointerAt(int(static_cast<QMouseEvent*>(event)->position().y()));
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            clickAt(int(static_cast<QMouseEvent*>(event)->position().y()));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
