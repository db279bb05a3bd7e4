#pragma once

#include <QString>
#include <QStringList>

// The text lines of a status window, numbered from 1; each starts as a
// single blank. A line number outside the window changes nothing.
class StatusWindowLines {
public:
    explicit StatusWindowLines(int Count);

    int count() const { return int(m_lines.size()); }
    // True when Line is one of the window's lines (and now holds Text).
    bool write(int Line, const QString& Text);
    QString line(int Line) const;
    void clear();

private:
    QStringList m_lines;
};
