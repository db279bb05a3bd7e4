/*
 * Shows the connection schedule of a job's selections as one bitmap in a scrollable, maximised
 * dialog. The drawing is left to a replaceable drawer held in one slot for the whole process, and
 * DrawSelectedSchedule calls it pass after pass until the bitmap is large enough. The dialog asks
 * for the bitmap in its show event, because the viewport's size is the smallest size wanted.
 */
#include "programs/connections/TSelectedConnectionsDlg.h"

#include "core/files/KXFont.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "model/settings/LumoraSystemDataClass.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The 20 pixels before the text are matched by 20 after it: a text 200 wide asks for a width of
// 240.
void drawMissing(KXCanvas& Canvas, KXCanvas&, int& MaxY, int& MaxX, const ConnectionScheduleRequest&)
{
    Canvas.textOut(20, 20, TSelectedConnectionsDlgServices::ScheduleMissing);
    const QSize size = Canvas.textExtent(TSelectedConnectionsDlgServices::ScheduleMissing);
    MaxX = 40 + size.width();
    MaxY = 40 + size.height();
}

ConnectionScheduleDrawer& installed()
{
    // A local static is built on first use, so install also works from another file's static
    // initialiser.
    static ConnectionScheduleDrawer drawer = drawMissing;
    return drawer;
}

// a drawing that asks for more is not drawn larger than this
constexpr int LargestSide = 16000;

} // namespace

namespace TSelectedConnectionsDlgServices {

ConnectionScheduleDrawer install(ConnectionScheduleDrawer drawer)
{
    ConnectionScheduleDrawer before = installed();
    // Calling an empty std::function throws, so the slot takes the default drawer in its place.
    installed() = drawer ? std::move(drawer) : ConnectionScheduleDrawer(drawMissing);
    return before;
}

const ConnectionScheduleDrawer& drawer()
{
    return installed();
}

} // namespace TSelectedConnectionsDlgServices

QImage DrawSelectedSchedule(const ConnectionScheduleRequest& Request, QSize Minimum, const QFont& Font)
{
    QSize size = Minimum.expandedTo(QSize(1, 1)).boundedTo(QSize(LargestSide, LargestSide));
    QImage bitmap;
    // Each pass starts on a fresh white bitmap, as a larger one can change the layout and so the
    // size needed. After eight passes the last bitmap is returned even if the drawer still asks
    // for more.
    for (int pass = 0; pass < 8; ++pass) {
        bitmap = QImage(size, QImage::Format_RGB32);
        bitmap.fill(Qt::white);
        QImage measuring(1, 1, QImage::Format_RGB32);
        QPainter painter(&bitmap);
        KXPainterCanvas canvas(&bitmap, &painter, KXCanvas::Target::Device);
        canvas.setFont(Font);
        KXPainterCanvas measure(&measuring, nullptr, KXCanvas::Target::Device);
        measure.setFont(Font);
        int maxY = 0;
        int maxX = 0;
        TSelectedConnectionsDlgServices::drawer()(canvas, measure, maxY, maxX, Request);
        painter.end();
        // Neither side shrinks: at 800 x 600 a request for 1000 x 400 gives 1000 x 600 and one
        // more pass.
        const QSize grown = size.expandedTo(QSize(maxX, maxY)).boundedTo(QSize(LargestSide, LargestSide));
        if (grown == size)
            break;
        size = grown;
    }
    return bitmap;
}

// The request holds references, so the objects behind it must outlive the dialog.
TSelectedConnectionsDlg::TSelectedConnectionsDlg(QWidget* parent, const ConnectionScheduleRequest& Request)
    : QDialog(parent)
    , m_request(Request)
{
    setWindowTitle(QStringLiteral("Selected Connections"));
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setBackgroundRole(QPalette::Base);
    PaintBox1 = new QLabel;
    PaintBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollBox1->setWidget(PaintBox1);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ScrollBox1, 1);
    layout->addWidget(OKBtn, 0, Qt::AlignRight);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableSize());
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TSelectedConnectionsDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    KXFont font;
    m_request.SystemData.GetFontRec(font);
    m_bitmap = DrawSelectedSchedule(m_request, ScrollBox1->viewport()->size(), KXFontMap::toQFont(font));
    PaintBox1->setPixmap(QPixmap::fromImage(m_bitmap));
    // A scroll area does not resize its widget by default, so the label is given the bitmap's size
    // here.
    PaintBox1->resize(m_bitmap.size());
}

bool ShowSelectedDlg(QWidget* parent, const QString& SystemPath, TLumoraSystemData& SystemData, int VanrUserID,
                     TLumoraClientdata& ClientData, TSelectedDetails& SelectedDetails)
{
    TSelectedConnectionsDlg dialog(parent, ConnectionScheduleRequest{SystemPath, SystemData, VanrUserID, ClientData,
                                                                     SelectedDetails});
    return dialog.exec() == QDialog::Accepted;
}
