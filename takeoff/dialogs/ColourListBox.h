#pragma once

#include <QPixmap>
#include <QRect>

class QComboBox;
class QPainter;
class QString;

// The colour drop-downs of the plan's line settings: the eighteen entries
// of the colour list, each with a swatch, drawn by DrawColourItem.
namespace ColourListBox {

constexpr int SwatchWidth = 20;
constexpr int SwatchHeight = 12;

// A swatch: SwatchWidth by SwatchHeight pixels filled with Colour (a
// stored colour value) and framed by a one-pixel black line.
QPixmap colourSwatch(int Colour);

// Fills List with the eighteen entries, each with its swatch (the list
// owns them), and has List draw its entries with DrawColourItem.
void FillColourList(QComboBox& List);

// Draws an entry in Rect: the rectangle filled (Highlighted as a selected
// entry), the swatch copied to left + 2, top + 2 at its size less 2, and
// the name at left + swatch width + 6 (left + 2 without a swatch), top.
void DrawColourItem(QPainter& Painter, const QRect& Rect, const QPixmap& Swatch, const QString& Name,
                    bool Highlighted);


} // namespace ColourListBox
