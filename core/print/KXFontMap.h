#pragma once

#include "core/files/KXFont.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QString>

// Fonts, pens and colours of the stored form turned into Qt's, and the
// Windows face names of the printouts mapped to the faces of this system:
// Arial and its companions to the metric-compatible Liberation faces, and
// the Symbol face's codes to the Unicode signs it shows in a normal face.
namespace KXFontMap {

// The face drawn for a face name the suite stores.
QString deviceFamily(const QString& family);

// True for the Symbol face, whose codes stand for Greek letters and signs.
bool isSymbolFont(const QString& family);

// What the Symbol face shows for the codes of `text`: its whole code page
// (a alpha, D Delta, \ therefore, 0xA3 less or equal, 0xB4 times, 0xD6
// square root ...), also for codes held at U+F020 to U+F0FF; other
// characters stay.
QString symbolToUnicode(const QString& text);

QColor toQColor(TColor color);
TColor fromQColor(const QColor& color);

// The font at its size in points, with the stored face name kept (the
// canvas maps it when it draws).
QFont toQFont(const KXFont& font);
QPen toQPen(const KXPen& pen);
Qt::PenStyle toQtPenStyle(TPenStyle style);

} // namespace KXFontMap
