#pragma once

// For GUI tests: the captions of a shown form that it draws cut, each as
// "class 'text' needs N has M" (pixels): the visible labels, buttons and
// group box titles narrower than their text needs.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStringList>
#include <QWidget>

inline QStringList cutCaptions(const QWidget& Form)
{
    QStringList cut;
    for (const QWidget* w : Form.findChildren<const QWidget*>()) {
        if (!w->isVisible())
            continue;
        QString text;
        int needs = 0;
        if (const auto* label = qobject_cast<const QLabel*>(w); label && !label->wordWrap()) {
            text = label->text();
            needs = label->minimumSizeHint().width();
        } else if (const auto* push = qobject_cast<const QPushButton*>(w)) {
            // the text and the button's margins and frame: a button's size
            // hint is no narrower than a style's least button width
            text = push->text();
            const QStyle* style = push->style();
            needs = push->fontMetrics().horizontalAdvance(text.remove(u'&')) + style->pixelMetric(QStyle::PM_ButtonMargin)
                + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            text = button->text();
            needs = button->sizeHint().width();
        } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
            text = box->title();
            needs = box->minimumSizeHint().width();
        }
        if (!text.isEmpty() && needs > w->width())
            cut << QStringLiteral("%1 '%2' needs %3 has %4")
                       .arg(QLatin1String(w->metaObject()->className()), text)
                       .arg(needs)
                       .arg(w->width());
    }
    return cut;
}
