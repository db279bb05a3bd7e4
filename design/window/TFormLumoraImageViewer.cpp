/*
 * Shows one picture file in a modal dialog, stretched without keeping its proportions. The pixmap
 * is drawn anew at the label's size on a resize and on showing, because the file name is set after
 * the constructor has run. No Qt layout is used: the resize handler places panel, label and button
 * itself.
 */
#include "design/window/TFormLumoraImageViewer.h"

#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>

TFormLumoraImageViewer::TFormLumoraImageViewer(QWidget* Parent)
    : QDialog(Parent)
{
    setWindowTitle(QStringLiteral("Lumora Image Viewer"));
    setMinimumSize(530, 580);
    resize(514, 541);
    Panel = new QWidget(this);
    SelectedImage = new QLabel(Panel);
    SelectedImage->setObjectName(QStringLiteral("SelectedImage"));
    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormLumoraImageViewer::resizeEvent(QResizeEvent* Event)
{
    QDialog::resizeEvent(Event);
    // the panel keeps 25 pixels beside it and 80 below it free
    const QSize area = Event->size();
    // A dialog of 600 by 600 gives a panel of 575 by 520. The bound of zero keeps a tiny window
    // from giving a negative size.
    Panel->setGeometry(0, 0, std::max(0, area.width() - 25), std::max(0, area.height() - 80));
    SelectedImage->setGeometry(Panel->rect());
    OkBtn->move(area.width() - OkBtn->width() - 25, area.height() - OkBtn->height() - 25);
    paintImage();
}

void TFormLumoraImageViewer::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    paintImage();
    // centred on the main window
    if (QWidget* owner = parentWidget()) {
        const QRect host = owner->window()->frameGeometry();
        move(host.center() - rect().center());
    }
}

void TFormLumoraImageViewer::paintImage()
{
    const QSize size = SelectedImage->size();
    if (size.isEmpty())
        return;
    QPixmap image(size);
    image.fill(palette().color(QPalette::Button));
    QPixmap picture;
    // When the file is missing or is no readable picture, the plain button colour filled in above
    // stays.
    if (!FileName.isEmpty() && QFileInfo(FileName).isFile() && picture.load(FileName)) {
        QPainter painter(&image);
        painter.drawPixmap(image.rect(), picture);
    }
    SelectedImage->setPixmap(image);
}

void ShowLumoraImageViewer(QWidget* MainWindow, const QString& FileName)
{
    TFormLumoraImageViewer viewer(MainWindow);
    viewer.FileName = FileName;
    viewer.exec();
}
