/*
 * Fills a combo box with the named colours and paints its rows. FillColourList stores a swatch
 * pixmap and a name for each row; the delegate reads both back and passes them to DrawColourItem.
 */
#include "takeoff/dialogs/ColourListBox.h"

#include "takeoff/dialogs/ColourList.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QPalette>
#include <QStyledItemDelegate>

namespace ColourListBox {

namespace {

// Unpacks red from the low byte, then green and blue: 16711680 gives (0, 0, 255).
QColor qColourOf(int Colour)
{
    return QColor(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF);
}

// Each entry of the drop-down's list drawn as the colour list draws it.
class ColourItemDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QPixmap swatch = index.data(Qt::DecorationRole).value<QPixmap>();
        DrawColourItem(*painter, option.rect, swatch, index.data(Qt::DisplayRole).toString(),
                       option.state & QStyle::State_Selected);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(std::max(size.height(), SwatchHeight + 4));
        return size;
    }
};

} // namespace

QPixmap colourSwatch(int Colour)
{
    QPixmap swatch(SwatchWidth, SwatchHeight);
    swatch.fill(qColourOf(Colour));
    QPainter p(&swatch);
    p.setPen(Qt::black);
    // The outline pen reaches one pixel past the given width and height, so without the - 1 the
    // right and bottom edges would fall outside the pixmap.
    p.drawRect(0, 0, SwatchWidth - 1, SwatchHeight - 1);
    return swatch;
}

void FillColourList(QComboBox& List)
{
    List.clear();
    List.setIconSize(QSize(SwatchWidth, SwatchHeight));
    // Row i holds colour i of the list, so the box's current index can be used directly as a
    // colour index.
    for (int i = 0; i < ColourList::ColourCount; ++i)
        List.addItem(QIcon(colourSwatch(ColourList::ColourIndexToColour(i))), ColourList::ColourIndexName(i));
    // the delegate reads the swatch itself rather than the icon's scaled copy
    for (int i = 0; i < ColourList::ColourCount; ++i)
        List.setItemData(i, colourSwatch(ColourList::ColourIndexToColour(i)), Qt::DecorationRole);
    // The box is made the delegate's parent and so deletes it; setting a delegate does not
    // transfer ownership.
    List.setItemDelegate(new ColourItemDelegate(&List));
}

void DrawColourItem(QPainter& Painter, const QRect& Rect, const QPixmap& Swatch, const QString& Name,
                    bool Highlighted)
{
    const QPalette palette = QApplication::palette();
    Painter.save();
    Painter.fillRect(Rect, Highlighted ? palette.highlight() : palette.base());
    int textLeft = Rect.left() + 2;
    if (!Swatch.isNull()) {
        // The target is two pixels smaller each way, so the swatch is scaled slightly. It ends at
        // left + width, which leaves a gap of 6 before the text; without a swatch the text starts
        // at left + 2.
        Painter.drawPixmap(QRect(Rect.left() + 2, Rect.top() + 2, Swatch.width() - 2, Swatch.height() - 2), Swatch);
        textLeft = Rect.left() + Swatch.width() + 6;
    }
    Painter.setPen(Highlighted ? palette.highlightedText().color() : palette.text().color());
    Painter.drawText(QRect(textLeft, Rect.top(), Rect.right() - textLeft, Rect.height()),
                     Qt::AlignLeft | Qt::AlignTop, Name);
    // Undoes the pen change, as the view paints further rows with the same painter.
    Painter.restore();
}


} // namespace ColourListBox
