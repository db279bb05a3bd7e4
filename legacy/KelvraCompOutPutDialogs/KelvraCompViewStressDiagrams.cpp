/*
 * Shows a member's load and stress diagrams in a modal dialog and lets the user enlarge or print
 * them. The constructor only builds widgets; the first show event runs the calculation and then
 * paints the columns into one bitmap for the paint box. The layout that painting returns is kept,
 * because it decides the bitmap size, the print menu entries and the combination each entry
 * prints. A double click turns the diagram under the mouse into a ZoomDiagram for the zoom dialog.
 * The calculation container belongs to the caller and has to outlive the form, which releases its
 * diagrams on closing.
 */
#include "legacy/KelvraCompOutPutDialogs/KelvraCompViewStressDiagrams.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/KXFont.h"
#include "core/load/TKelvraCompCalcData.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/TKELVRAPrinter.h"
#include "dialogs/KelvraCompResultsRules.h"
#include "legacy/KelvraCompOutPutDialogs/KelvraCompDiagramPaintBox.h"
#include "legacy/KelvraCompOutPutDialogs/KelvraCompZoomDialog.h"
#include "legacy/common/LegacyDialogs.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace KelvraCompOutPutDialogs {

namespace {

const QColor Silver(0xC0, 0xC0, 0xC0);

struct PrintItemName {
    const char* name;
    const char* caption;
};
// The position in this table is the index that PrintItemClick receives. The captions are starting
// texts; DrawDiagrams replaces them with those of the current layout.
constexpr PrintItemName PrintItemNames[NumPrintItems] = {
    {"DL1", "DL"},   {"DLLL1", "DL+LL"}, {"DLWL1", "DL+WL"}, {"LC41", "LC4"},
    {"LC51", "LC5"}, {"LC61", "LC6"},    {"LC71", "LC7"},    {"LC81", "LC8"},
};

// Gives an image the resolution of a widget, so that text sized in points comes out as it would on
// that widget. The size is raised to at least 1 by 1, since a painter cannot open a null image: 0
// by 300 becomes 1 by 300. The pixels are not initialised here.
QImage deviceImage(QSize size, const QWidget& like)
{
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    // Qt stores dots per metre, and an inch is 0.0254 m: 96 dpi gives 96 / 0.0254 = 3779.5,
    // rounded to 3780.
    image.setDotsPerMeterX(qRound(like.logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(like.logicalDpiY() / 0.0254));
    return image;
}

} // namespace

TViewStressDiagramsdlg::TViewStressDiagramsdlg(QWidget* Parent, const StressDiagramsObjects& Objects,
                                               TKelvraCompCalcData& Calc)
    : QDialog(Parent), m_objects(Objects), m_diagrams(Objects, Calc)
{
    setObjectName(QStringLiteral("ViewStressDiagramsdlg"));
    setWindowTitle(QStringLiteral("Load and Stress Diagrams"));
    resize(526, 331);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* top = new QHBoxLayout(Panel1);
    ExitButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Exit"), Panel1);
    ExitButton->setObjectName(QStringLiteral("ExitButton"));
    PrintBtn = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogDetailedView), QStringLiteral("Print"), Panel1);
    PrintBtn->setObjectName(QStringLiteral("PrintBtn"));
    AxisSelect = new QGroupBox(Panel1);
    AxisSelect->setObjectName(QStringLiteral("AxisSelect"));
    auto* axes = new QGridLayout(AxisSelect);
    XAxisButton = new QRadioButton(QStringLiteral("XAxis"), AxisSelect);
    YAxisButton = new QRadioButton(QStringLiteral("YAxis"), AxisSelect);
    XAxisButton->setChecked(true);
    axes->addWidget(XAxisButton, 0, 0);
    axes->addWidget(YAxisButton, 0, 1);
    auto* hints = new QVBoxLayout;
    for (const char* text : {"Double click onto a stress or load diagram", "to enlarge the selected diagram."}) {
        auto* label = new QLabel(QString::fromLatin1(text), Panel1);
        label->setStyleSheet(QStringLiteral("color: red"));
        hints->addWidget(label);
    }
    top->addWidget(ExitButton);
    top->addWidget(PrintBtn);
    top->addWidget(AxisSelect);
    top->addLayout(hints);
    top->addStretch(1);
    layout->addWidget(Panel1);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    auto* inside = new QWidget;
    auto* insideLayout = new QVBoxLayout(inside);
    insideLayout->setContentsMargins(0, 0, 0, 0);
    StressCanvas = new TDiagramPaintBox(inside);
    StressCanvas->setObjectName(QStringLiteral("StressCanvas"));
    StressCanvas->onDoubleClick = [this] { StressCanvasDblClick(); };
    insideLayout->addWidget(StressCanvas);
    DummyCanvas = new QLabel(inside);
    DummyCanvas->setObjectName(QStringLiteral("DummyCanvas"));
    // Hidden for good in this dialog; showEvent takes the screen resolution of the print reference
    // image from it.
    DummyCanvas->hide();
    insideLayout->addWidget(DummyCanvas);
    insideLayout->addStretch(1);
    ScrollBox1->setWidget(inside);
    ScrollBox1->setWidgetResizable(true);
    layout->addWidget(ScrollBox1, 1);

    PrintPopupMenu1 = new QMenu(this);
    PrintPopupMenu1->setObjectName(QStringLiteral("PrintPopupMenu1"));
    for (int k = 0; k < NumPrintItems; ++k) {
        QAction* item = PrintPopupMenu1->addAction(QString::fromLatin1(PrintItemNames[k].caption));
        item->setObjectName(QString::fromLatin1(PrintItemNames[k].name));
        // The index is captured by value, so each action keeps its own k after the loop has moved
        // on.
        connect(item, &QAction::triggered, this, [this, k] { PrintItemClick(k); });
        PrintItems.append(item);
    }

    connect(ExitButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(PrintBtn, &QPushButton::clicked, this, [this] { PrintPopupMenu1->popup(QCursor::pos()); });
    // The two radio buttons exclude each other within the group box, so XAxisButton toggles on a
    // change in either direction and one connection covers both. Until the first show there is
    // nothing calculated to draw, hence the test of m_shown.
    connect(XAxisButton, &QRadioButton::toggled, this, [this](bool) {
        if (m_shown)
            DrawDiagrams();
    });

    // A replaceable hook: the default opens the modal zoom dialog over this form, and its result
    // is not used.
    showZoom = [this](ZoomDiagram& d) {
        ShowKelvraCompZoomDlg(LegacyDialogs::DialogHost{this, m_objects.Application, m_objects.Screen}, d);
    };
}

// Covers a form that is destroyed without done() having run; after a normal close this is the
// second call of formClose.
TViewStressDiagramsdlg::~TViewStressDiagramsdlg()
{
    formClose();
}

// Axes are numbered 1 for X and 2 for Y throughout the diagram calls.
int TViewStressDiagramsdlg::axis() const
{
    return YAxisButton->isChecked() ? 2 : 1;
}

int TViewStressDiagramsdlg::AvailableHeight() const
{
    // Without any screen a height of 768 is assumed. On a monitor 1080 pixels high with a 50 pixel
    // panel the result is 1080 - 50 - 20 = 1010.
    const QScreen* monitor = screen() ? screen() : QGuiApplication::primaryScreen();
    const int height = monitor ? monitor->geometry().height() : 768;
    return height - Panel1->height() - 20;
}

void TViewStressDiagramsdlg::DrawDiagrams()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Hide the whole menu first, because the new axis may have fewer combinations than the last
    // one; the loop at the end brings back those in use.
    for (QAction* item : PrintItems)
        item->setVisible(false);
    const int H = AvailableHeight();
    // The size needed is known only after drawing. Starting from the previous bitmap's size
    // usually saves the second pass.
    QSize size = ScreenBitMap.isNull() ? QSize(10, 10) : ScreenBitMap.size();
    // The first pass may serve only to measure. From 10 by 10 with a layout of 900 by 600, the
    // second pass draws on 900 by 600, finds that it fits and stops.
    for (int pass = 0; pass < 2; ++pass) {
        const QSize before = size;
        ScreenBitMap = deviceImage(size, *StressCanvas);
        ScreenBitMap.fill(Silver);
        {
            // The inner block ends the painter before the bitmap is cropped or replaced; the
            // canvas, declared later, goes before the painter it uses.
            QPainter painter(&ScreenBitMap);
            KXPainterCanvas canvas(&ScreenBitMap, &painter);
            if (m_objects.Settings) {
                KXFont font;
                m_objects.Settings->GetFontRec(font);
                canvas.setFont(KXFontMap::toQFont(font));
            }
            m_layout = m_diagrams.Draw(canvas, axis(), H);
        }
        size = m_layout.Size;
        // drawn again on a bitmap large enough for every column
        if (size.width() <= before.width() && size.height() <= before.height())
            break;
    }
    // Cuts off what is left over from a larger earlier drawing, for example after changing to an
    // axis with fewer columns.
    if (ScreenBitMap.size() != m_layout.Size)
        ScreenBitMap = ScreenBitMap.copy(QRect(QPoint(0, 0), m_layout.Size));
    // Menu entry k stands for column k of the layout. The double bound guards against more
    // captions than menu entries, and entries without a caption stay hidden.
    for (int k = 0; k < m_layout.PrintCaptions.size() && k < PrintItems.size(); ++k) {
        PrintItems[k]->setText(m_layout.PrintCaptions[k]);
        PrintItems[k]->setVisible(true);
    }
    StressCanvas->setBitmap(&ScreenBitMap, true);
    QApplication::restoreOverrideCursor();
}

void TViewStressDiagramsdlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_shown)
        return;
    // Set before the work starts, so that a later show neither calculates again nor redraws, and
    // axis changes are drawn from now on.
    m_shown = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        m_diagrams.CalculateAll();
    } catch (...) {
        // the calculation reports its own errors; what it raised beyond
        // them leaves the combinations calculated so far
    }
    QApplication::restoreOverrideCursor();
    // PrintItemClick opens a painter on this image, so it has to exist before the menu can be
    // used.
    m_reference = deviceImage(QSize(8, 8), *DummyCanvas);
    DrawDiagrams();
}

void TViewStressDiagramsdlg::StressCanvasDblClick()
{
    const DiagramTarget* target = m_diagrams.TargetAt(StressCanvas->lastMouseDown());
    // TargetAt gives null when the mouse went down outside the diagrams; the double click then
    // does nothing.
    if (!target || !showZoom)
        return;
    const DiagramTarget t = *target;
    // Uses the axis the bitmap was drawn for, which is what the user clicked on, instead of
    // reading the radio buttons again.
    const int a = m_diagrams.DrawnAxis();
    const int other = a == 2 ? 1 : 2;
    TKelvraCompCalcData& calc = m_diagrams.calc();
    // A named local, so that it stays alive until showZoom has returned; a temporary would end on
    // this line.
    const TStressDiagrams::Attached attached(m_diagrams, a, t.Combination);
    const int u = attached.OtherCombination();
    ZoomDiagram d;
    d.AppliedLoads = t.Kind == TargetKind::AppliedLoads;
    d.Combination = t.Combination;
    d.OtherCombination = u;
    d.DiagramType = t.DiagramType;
    d.ThisLocations = a == 2 ? calc.GetYPNStartLoc_(t.Combination) : calc.GetXPNstartLoc_(t.Combination);
    // Combination 0 means there is no partner on the other axis, so no locations are passed. With
    // a = 1, combination 3 and u = 2, these locations are X of 3 and the others are Y of 2.
    d.OtherLocations = u == 0 ? nullptr : (other == 2 ? calc.GetYPNStartLoc_(u) : calc.GetXPNstartLoc_(u));
    d.MemData = a == 2 ? calc.GetYPMDta() : calc.GetXPMDta();
    d.ThisLoads = a == 2 ? calc.GetYDynamicLoadData().get() : calc.GetXDynamicLoadData().get();
    d.OtherLoads = a == 2 ? calc.GetXDynamicLoadData().get() : calc.GetYDynamicLoadData().get();
    d.Crit = a == 2 ? calc.GetYTDes_CritResults() : calc.GetXTDes_CritResults();
    d.Title = m_diagrams.ZoomTitle(t);
    d.SystemPath = m_objects.SystemPath;
    d.LineStyleName = m_objects.System ? m_objects.System->GetLineStyleName() : QString();
    d.Settings = m_objects.Settings;
    d.Calc = &calc;
    d.Member = m_objects.Member;
    d.Timber = m_objects.Timber;
    d.Steel = m_objects.Steel;
    showZoom(d);
}

void TViewStressDiagramsdlg::PrintItemClick(int Item)
{
    // Also catches a click before the first drawing, when the layout has no combinations yet.
    if (Item < 0 || Item >= m_layout.PrintCombinations.size())
        return;
    TKELVRAPrinter& p = printer ? *printer : *KELVRAPrinter();
    QPainter painter(&m_reference);
    KXPainterCanvas reference(&m_reference, &painter);
    const PrintResult r = m_diagrams.Print(p, reference, axis(), m_layout.PrintCombinations[Item]);
    // This is the one result reported here; other outcomes of Print pass without a message.
    if (r == PrintResult::AlreadyPrinting)
        newkelvrawerr::KELVRAShowMessage(KelvraCompResultsRules::PrintingMessage, m_objects.Application,
                                         m_objects.Screen);
}

// Exceptions end here because the destructor calls this method, and one escaping from a destructor
// would terminate the program.
void TViewStressDiagramsdlg::formClose()
{
    try {
        m_diagrams.Release();
        ScreenBitMap = QImage();
    } catch (...) {
    }
}

// Accepting, rejecting and closing the window all come through here, so the diagrams are released
// before the dialog ends its modal loop.
void TViewStressDiagramsdlg::done(int result)
{
    formClose();
    QDialog::done(result);
}

bool ShowViewStressDiagramsdlg(const LegacyDialogs::DialogHost& Host, TKelvracompData& Member, TSteelProp& Steel,
                               TTimberProp& Timber, TSystemData& System, TKelvraSystemData& Settings,
                               const QString& SystemPath, const QString& DataBasePath, TClientData& Client,
                               bool UseHalfLayEqn)
{
    const LegacyDialogs::HostedApplication hosted(Host);
    StressDiagramsObjects o;
    o.Member = &Member;
    o.Steel = &Steel;
    o.Timber = &Timber;
    o.System = &System;
    o.Settings = &Settings;
    o.Client = &Client;
    o.SystemPath = SystemPath;
    o.DataBasePath = DataBasePath;
    o.UseHalfLayEqn = UseHalfLayEqn;
    o.Application = Host.application;
    o.Screen = Host.screen;
    auto calc = std::make_unique<TKelvraCompCalcData>();
    {
        // The inner block destroys the form before the container is reset, since the form works on
        // the container by reference.
        TViewStressDiagramsdlg form(Host.parent, o, *calc);
        PlaceDiagramForm(form, Host);
        form.exec();
    }
    calc.reset();
    return false;
}

} // namespace KelvraCompOutPutDialogs
