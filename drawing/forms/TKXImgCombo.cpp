/*
 * Implements a combo box whose items carry an ident number in IdentRole beside picture and
 * caption. Lookups by number go through the items in order and return the first match, so
 * duplicates are accepted but the later ones cannot be found by number. The line style list pairs
 * pen samples with numbers this way.
 */
#include "drawing/forms/TKXImgCombo.h"

#include <QDebug>
#include <QPainter>
#include <QPen>

TKXImgCombo::TKXImgCombo(QWidget* AOwner) : QComboBox(AOwner)
{
    setIconSize(QSize(80, 16));
}

void TKXImgCombo::AddItem(const QString& txt, const QPixmap& img, int idNum)
{
    // Searched before the item is added, or it would find itself.
    if (idNum != -1 && identNumExists(idNum))
        qDebug().noquote() << QStringLiteral("TKXImgCombo.AddItem : Ident number exists %1").arg(idNum);
    addItem(QIcon(img), txt);
    setItemData(count() - 1, idNum, IdentRole);
}

void TKXImgCombo::AddItemFile(const QString& txt, const QString& imgFilename, int idNum)
{
    AddItem(txt, QPixmap(imgFilename), idNum);
}

QPixmap TKXImgCombo::getBitmap(int idx) const
{
    const QIcon icon = itemIcon(idx);
    return icon.isNull() ? QPixmap() : icon.pixmap(iconSize());
}

void TKXImgCombo::setBitmap(int idx, const QPixmap& Value)
{
    setItemIcon(idx, QIcon(Value));
}

// An index out of range yields an invalid QVariant and so 0, the same as a real number 0.
int TKXImgCombo::getIdentNum(int idx) const
{
    return itemData(idx, IdentRole).toInt();
}

void TKXImgCombo::setIdentNum(int idx, int Value)
{
    if (Value != -1 && identNumExists(Value))
        qDebug().noquote() << QStringLiteral("TKXImgCombo.setIdentNum : Ident number exists %1").arg(Value);
    setItemData(idx, Value, IdentRole);
}

int TKXImgCombo::getIndexFromIdent(int ident) const
{
    for (int i = 0; i < count(); ++i)
        if (getIdentNum(i) == ident)
            return i;
    return -1;
}

void TKXImgCombo::setupLineStyleComboBox()
{
    const Qt::PenStyle styles[5] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
    // The sample line runs from 10 to w - 30: up to 80 for a width of 110.
    const int w = std::max(width(), 60), h = iconSize().height();
    setIconSize(QSize(w, h));
    for (int s = 0; s < 5; ++s) {
        QPixmap picture(w, h);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setPen(QPen(Qt::black, 1, styles[s]));
        painter.drawLine(10, h / 2, w - 30, h / 2);
        painter.end();
        AddItem(QString::number(s + 1), picture, s);
    }
}

int TKXImgCombo::getLineStyle() const
{
    return currentIndex() < 0 ? -1 : getIdentNum(currentIndex());
}
