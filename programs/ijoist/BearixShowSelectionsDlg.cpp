/*
 * Shows the details chosen for a job as one picture in a scroll area, one group at a time. A radio
 * button, the first showing and a change of width all lead to DrawSelections, which lets the
 * schedule printout paint into an off-screen image and puts the result on a label. The height
 * needed is known only after painting, so the image is painted again at the size the last pass
 * asked for, three times at most. The caller's details object is used for this and may hold
 * another group afterwards.
 */
#include "programs/ijoist/BearixShowSelectionsDlg.h"

#include "programs/ijoist/BearixDataClass.h"
#include "programs/ijoist/BearixResults1.h"

#include "core/files/KXFont.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "model/settings/LumoraSystemDataClass.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

TShowSelectionsDlg::TShowSelectionsDlg(QWidget* Parent, const QString& SystemPath, TSelectedData& Selected,
                                       const TLumoraSystemData& System, TDetailsData& Details, bool Office)
    : QDialog(Parent), m_systemPath(SystemPath), m_selected(Selected), m_system(System), m_details(Details)
{
    setObjectName(QStringLiteral("ShowSelectionsDlg"));
    setWindowTitle(QStringLiteral(" "));
    resize(536, 341);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    top->addWidget(ok);
    auto* box = new QGroupBox(QStringLiteral("View"), this);
    auto* radios = new QHBoxLayout(box);
    DetailSelect = new QButtonGroup(this);
    // The position in this list becomes the button's id: 0 floor, 1 roof, 2 special.
    // DrawSelections compares checkedId() with these numbers, so a new entry belongs at the end.
    QStringList items{QStringLiteral("Floor Details"), QStringLiteral("Roof Details")};
    if (Office)
        items.append(QStringLiteral("Special Details"));
    for (int i = 0; i < items.size(); ++i) {
        auto* r = new QRadioButton(items[i], box);
        radios->addWidget(r);
        DetailSelect->addButton(r, i);
    }
    DetailSelect->button(0)->setChecked(true);
    top->addWidget(box, 1);
    layout->addLayout(top);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setBackgroundRole(QPalette::Base);
    PaintBox1 = new QLabel;
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    m_scroll->setWidget(PaintBox1);
    layout->addWidget(m_scroll, 1);
    // idClicked comes from the user's clicks and not from setChecked, so the choice of button 0
    // above draws nothing and the constructor has to draw once itself.
    connect(DetailSelect, &QButtonGroup::idClicked, this, [this] { DrawSelections(); });
    DrawSelections();
}

void TShowSelectionsDlg::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    DrawToWidth();
}

void TShowSelectionsDlg::resizeEvent(QResizeEvent* Event)
{
    QDialog::resizeEvent(Event);
    // Before the dialog is visible its size is not final; showEvent makes up for the resizes
    // skipped here.
    if (isVisible())
        DrawToWidth();
}

void TShowSelectionsDlg::DrawToWidth()
{
    // Only the width decides the layout, so a change of height alone does not paint again.
    if (m_scroll->viewport()->width() != m_drawnWidth)
        DrawSelections();
}

void TShowSelectionsDlg::DrawSelections()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const int item = DetailSelect->checkedId();
    m_drawnWidth = m_scroll->viewport()->width();
    // never narrower than one framed cell (its left margin, 30 W and a W)
    int minimumW = 200;
    {
        // The one-pixel image is there to give the canvas a device on which text can be measured;
        // nothing is drawn on it.
        QImage probe(1, 1, QImage::Format_RGB32);
        QPainter p(&probe);
        KXPainterCanvas canvas(&probe, &p);
        KXFont font;
        m_system.GetFontRec(font);
        canvas.setFont(KXFontMap::toQFont(font));
        // With a W of 10 pixels the minimum becomes 340; with a W of 5 the product is 170 and 200
        // stays.
        minimumW = std::max(minimumW, 34 * NewKelvraGraf::GetMyTextWidth(canvas, QStringLiteral("W")));
    }
    // the room beside the vertical scroll bar, shown or to come, so that the
    // picture never runs under it
    const int bar = m_scroll->verticalScrollBar()->isVisible()
                        ? 0
                        : m_scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
    // A visible bar has already been taken out of the viewport's width. With a viewport of 800 and
    // a hidden bar of 16, the picture is 784 wide.
    const int viewW = std::max(minimumW, m_drawnWidth - bar);
    const int viewH = std::max(100, m_scroll->viewport()->height());
    QSize size(viewW, viewH);
    // For example, a first pass at 784 by 300 may end at BotY 900 with a text height of 15, which
    // asks for 784 by 930. The second pass paints at that size and the loop ends if it asks for
    // the same again. After the third pass the last image is kept even if the sizes still differ.
    for (int pass = 0; pass < 3; ++pass) {
        QImage bitmap(size, QImage::Format_RGB32);
        bitmap.fill(Qt::white);
        PrintLocRec layout;
        QSize wanted;
        {
            // This block ends the painter before the image is shared with m_bitmap.
            QPainter p(&bitmap);
            KXPainterCanvas canvas(&bitmap, &p);
            KXFont font;
            m_system.GetFontRec(font);
            canvas.setFont(KXFontMap::toQFont(font));
            layout.BotX = bitmap.width();
            PrintLocRec page;
            BearixResults1::PrintSelectedSchedule(false, item == 1, item == 0, item == 2, false, item == 2, canvas,
                                                  layout, u'S', m_systemPath, m_selected, m_system, m_details,
                                                  nullptr, nullptr, 0, nullptr, page);
            const int H = NewKelvraGraf::GetMyTextHeight(canvas, QStringLiteral("H"));
            wanted = QSize(std::max(layout.BotX, viewW), std::max(2 * H + layout.BotY, viewH));
        }
        m_bitmap = bitmap;
        if (wanted == size)
            break;
        size = wanted;
    }
    PaintBox1->setPixmap(QPixmap::fromImage(m_bitmap));
    PaintBox1->resize(m_bitmap.size());
    QGuiApplication::restoreOverrideCursor();
}

bool ShowShowSelectionsDlg(QWidget* Parent, const QString& SystemPath, TSelectedData& Selected,
                           const TLumoraSystemData& System, TDetailsData& Details, bool Office)
{
    TShowSelectionsDlg dlg(Parent, SystemPath, Selected, System, Details, Office);
    // maximised; the screen's working area too, for a desktop that does not
    // maximise a dialog
    if (const QScreen* screen = Parent ? Parent->screen() : QGuiApplication::primaryScreen())
        dlg.setGeometry(screen->availableGeometry());
    dlg.setWindowState(Qt::WindowMaximized);
    // OK gives true; Escape or the close box gives false.
    return dlg.exec() == QDialog::Accepted;
}
