#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// The rules of the snap assistant list: the candidates the plan editor
// offers when a click could snap to more than one point, the rows of the
// list and where it opens.
namespace TakeoffSnapAssistant {

// One candidate: seven comma-separated fields (description, mark, plan X
// and Y in mm, screen X and Y in pixels, floor).
struct TSnapCandidate {
    QString Description;
    int Mark = 0;
    QPoint PlanPoint;
    QPoint ScreenPoint;
    int Floor = 0;
};

TSnapCandidate ParseCandidate(const QString& Text);

// The row text: five blanks, the description, five blanks.
QString DisplayText(const TSnapCandidate& Candidate);

// 1.5 times the character height of the font (its negative height),
// halves to even: -11 gives 16.
int ItemHeight(int FontHeight);

// The row under Y (list pixels); the first row when Y is above the first
// or below the last; none when the list is empty.
std::optional<int> RowAt(int Y, int ItemHeight, int Count);

// The list's rectangle: at the pointer, moved to its left (above it) when
// the main window is narrower (lower) than the list plus the pointer's X
// (Y) plus 10.
QRect Placement(QPoint Pointer, QSize ListSize, QSize MainWindowSize);

// Remembers the mark last highlighted so that moving within one item
// redraws nothing.
class HoverTracker {
public:
    // True when Mark differs from the mark highlighted last (which it
    // becomes).
    bool Enter(int Mark);
    void Reset() { m_lastMark = -1; }
    int LastMark() const { return m_lastMark; }

private:
    int m_lastMark = -1;
};

} // namespace TakeoffSnapAssistant
