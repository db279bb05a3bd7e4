/*
 * Turns candidate texts into records and does the geometry of the list that shows them: row
 * height, the row under the pointer and the opening position. Apart from the hover tracker, which
 * keeps the last mark, the functions hold no state.
 */
#include "takeoff/editor/TakeoffSnapAssistant.h"

#include "core/text/KelvraCompString.h"

#include <cmath>
#include <cstdlib>

namespace TakeoffSnapAssistant {

TSnapCandidate ParseCandidate(const QString& Text)
{
    using KelvraCompString::ExtractCommaWord;
    using KelvraCompString::Str_to_Int;
    TSnapCandidate c;
    c.Description = ExtractCommaWord(Text, 1);
    c.Mark = Str_to_Int(ExtractCommaWord(Text, 2));
    c.PlanPoint = QPoint(Str_to_Int(ExtractCommaWord(Text, 3)), Str_to_Int(ExtractCommaWord(Text, 4)));
    c.ScreenPoint = QPoint(Str_to_Int(ExtractCommaWord(Text, 5)), Str_to_Int(ExtractCommaWord(Text, 6)));
    c.Floor = Str_to_Int(ExtractCommaWord(Text, 7));
    return c;
}

QString DisplayText(const TSnapCandidate& Candidate)
{
    const QString blanks(5, QLatin1Char(' '));
    return blanks + Candidate.Description + blanks;
}

int ItemHeight(int FontHeight)
{
    return int(std::nearbyint(1.5 * std::abs(FontHeight)));
}

std::optional<int> RowAt(int Y, int ItemHeight, int Count)
{
    if (Count <= 0 || ItemHeight <= 0)
        return std::nullopt;
    const int row = Y / ItemHeight;   // truncated toward zero
    // Y is tested itself because division truncates: -5 / 16 is 0, not -1. With three rows of 16,
    // Y 40 gives row 2 and Y 48 falls back to row 0.
    if (Y < 0 || row < 0 || row >= Count)
        return 0;
    return row;
}

QRect Placement(QPoint Pointer, QSize ListSize, QSize MainWindowSize)
{
    int left = Pointer.x();
    int top = Pointer.y();
    // Window 800, list 200, pointer 650: 860 does not fit, so left becomes 440.
    if (MainWindowSize.width() < ListSize.width() + Pointer.x() + 10)
        left = Pointer.x() - ListSize.width() - 10;
    if (MainWindowSize.height() < ListSize.height() + Pointer.y() + 10)
        top = Pointer.y() - ListSize.height() - 10;
    return QRect(QPoint(left, top), ListSize);
}

bool HoverTracker::Enter(int Mark)
{
    if (Mark == m_lastMark)
        return false;
    m_lastMark = Mark;
    return true;
}

} // namespace TakeoffSnapAssistant
