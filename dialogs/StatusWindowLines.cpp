#include "dialogs/StatusWindowLines.h"

StatusWindowLines::StatusWindowLines(int Count)
{
    for (int i = 0; i < Count; ++i)
        m_lines.append(QStringLiteral(" "));
}

bool StatusWindowLines::write(int Line, const QString& Text)
{
    if (Line < 1 || Line > count())
        return false;
    m_lines[Line - 1] = Text;
    return true;
}

QString StatusWindowLines::line(int Line) const
{
    return Line < 1 || Line > count() ? QString() : m_lines.at(Line - 1);
}

void StatusWindowLines::clear()
{
    for (QString& l : m_lines)
        l = QStringLiteral(" ");
}
