/*
 * Shows a picture with number fields, captions and lines laid over it, and loads, edits, saves and
 * prints that layout. Item positions are kept in the picture's base coordinates; the panel's scale
 * and drawRect turn them into pixels, so doPanelResize sets both before the items resize and place
 * themselves. The mode decides whether a field is a live edit control, a painted box or plain
 * text. Printing borrows the same scale, drawRect, mode and picture, sets the printing flag so
 * that live controls stay put, and puts them back afterwards. The panel owns the items in its
 * list.
 */
#include "dialogs/KXImageInput.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/AtomicSave.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "core/maths/RealToInt.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/NewKelvraGraf.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QInputDialog>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace Kelvraatyp;
using KXImageInputLayout::ItemRecord;
using RealToInt::roundHalfEvenToInt;

namespace {

// Keeps divisions by the scale defined: a scale of 0 counts as 1.
double nonZero(double scale)
{
    return scale == 0.0 ? 1.0 : scale;
}

void showError(const QString& text)
{
    newkelvrawerr::KELVRAMessageDlg(text, mtError, mbOK, 0);
}

} // namespace

// X and Y are base coordinates, not panel pixels; the Add functions convert with tX and tY first.
// The new item is not in the panel's list until append is called.
TKXImageInputItem::TKXImageInputItem(TKXImageInput* Panel, int X, int Y, const QString& VarName)
    : TKXNumEdit(Panel)
    , ImgOwner(Panel)
{
    m_alignPointX = X;
    m_alignPointY = Y;
    varName = VarName;
    InitItem();
    setVisible(ImgOwner->Mode() == TKXIIM_Run);
    doResize();
}

TKXImageInputItem::TKXImageInputItem(TKXImageInput* Panel, const ItemRecord& Record)
    : TKXNumEdit(Panel)
    , ImgOwner(Panel)
{
    // The defaults go in first so that the record's alignment, font and base height overwrite
    // them.
    InitItem();
    // positions and sizes far beyond any picture come only from a damaged
    // file; kept within bounds so that no pixel sum can overflow
    constexpr int MaxPosition = 1000000;
    constexpr int MaxSize = 100000;
    m_alignPointX = std::clamp(Record.alignPointX, -MaxPosition, MaxPosition);
    m_alignPointY = std::clamp(Record.alignPointY, -MaxPosition, MaxPosition);
    m_bounds.setSize(QSize(std::clamp(Record.width, 0, MaxSize), std::clamp(Record.height, 0, MaxSize)));
    isCaption = Record.isCaption;
    m_alignVert1 = Record.alignVert1;
    m_alignHoriz = Record.alignHoriz;
    varName = Record.varName;
    m_caption = Record.caption;
    units = Record.units;
    setToolTip(Record.hint);
    baseFontHeight = Record.baseFontHeight;
    // The height inside this font does not last: doResize below recomputes it from baseFontHeight
    // and the current scale.
    m_font = Record.font;
    MinValue = Record.MinValue;
    MaxValue = Record.MaxValue;
    maxCheck = Record.maxCheck;
    maxEquation = Record.maxEquation;
    setBoundMax(Record.upperBound());
    setBoundMin(MinValue);
    setBoundMaxEnabled(true);
    setBoundMinEnabled(true);
    setCheckOnExit(true);
    // A caption is painted by Draw, so its edit control stays hidden even in run mode.
    setVisible(!isCaption && ImgOwner->Mode() == TKXIIM_Run);
    doResize();
}

TKXImageInputItem::~TKXImageInputItem() = default;

void TKXImageInputItem::InitItem()
{
    // The handler is copied when the item is made. Setting onExitEditBox on the panel later does
    // not reach items that already exist.
    callOnExit = ImgOwner->onExitEditBox;
    m_disableEdit = false;
    setCheckOnExit(true);
    setBoundMaxEnabled(true);
    setBoundMinEnabled(true);
    m_alignHoriz = AH_Left;
    m_alignVert1 = AV_Center;
    pen = KXPen{clBlack, pmBlack, psSolid, 1};
    m_font = KXFont();
    if (ImgOwner->scale == 0.0)
        ImgOwner->scale = 1.0;
    // The base height is the font height at scale 1. A height of 12 at scale 0.5 gives 24, which
    // doResize multiplies back to 12.
    baseFontHeight = m_font.height / ImgOwner->scale;
    CanMove = true;
}

// A disabled field hides its control and is painted as plain text by Draw instead. Enabling brings
// the control back in run mode, and not for captions or lines.
void TKXImageInputItem::setDisableEdit(bool On)
{
    m_disableEdit = On;
    if (On)
        hide();
    else if (ImgOwner->Mode() == TKXIIM_Run && !isCaption && !isLine)
        show();
}

void TKXImageInputItem::setCaption(const QString& Caption)
{
    m_caption = Caption;
    doResize();
}

// The align point is the fixed anchor; place() works out the pixel bounds from it, so a move needs
// no new font size.
void TKXImageInputItem::setAlignPointX(int X)
{
    m_alignPointX = X;
    place();
}

void TKXImageInputItem::setAlignPointY(int Y)
{
    m_alignPointY = Y;
    place();
}

void TKXImageInputItem::setAlignHoriz(TKXAlignHoriz Align)
{
    m_alignHoriz = Align;
    place();
}

void TKXImageInputItem::setAlignVert1(TKXAlignVert Align)
{
    m_alignVert1 = Align;
    place();
}

void TKXImageInputItem::setFont(const KXFont& Font)
{
    m_font = Font;
    // The given height is taken as pixels at the current scale and converted, so the font keeps
    // its proportion to the picture after a resize.
    baseFontHeight = Font.height / nonZero(ImgOwner->scale);
    doResize();
}

// Takes the pixel rectangle as it is. The next place() keeps its size but moves it back to the
// align point.
void TKXImageInputItem::setBounds(const QRect& Bounds)
{
    m_bounds = Bounds;
    applyBounds();
}

void TKXImageInputItem::applyBounds()
{
    // the live control follows the panel, not the output of a print run
    if (!ImgOwner->printing)
        setGeometry(m_bounds);
}

// Both edges count as inside, so a box at left 10 with width 60 is hit from 10 to 70.
bool TKXImageInputItem::inBox(int X, int Y) const
{
    return X >= m_bounds.left() && X <= m_bounds.left() + m_bounds.width() && Y >= m_bounds.top()
        && Y <= m_bounds.top() + m_bounds.height();
}

QFont TKXImageInputItem::scaledFont() const
{
    QFont f = KXFontMap::toQFont(m_font);
    // Widened to qint64 before abs, because the absolute value of the smallest int does not fit an
    // int. A height of 0 becomes 1, as Qt needs a pixel size above 0.
    f.setFamily(KXFontMap::deviceFamily(m_font.name));
    // a damaged layout may ask for any size; keep it one a device can draw
    f.setPixelSize(int(std::clamp<qint64>(std::abs(qint64(m_fontPixels)), 1, 2000)));
    return f;
}

// Turns the align point into pixel bounds with the panel's scale and drawRect. A number field
// keeps its pixel size, while a caption on screen is measured again from its text.
void TKXImageInputItem::place()
{
    const TKXImageInput& p = *ImgOwner;
    QRect b = m_bounds;
    if (isCaption && !p.printing) {
        const QFontMetrics fm(scaledFont());
        b.setWidth(fm.horizontalAdvance(m_caption));
        b.setHeight(fm.height());
    }
    const int left = KXImageInputLayout::placeHoriz(m_alignHoriz, m_alignPointX, b.width(), p.scale, p.drawRect.left());
    const int top = KXImageInputLayout::placeVert(m_alignVert1, m_alignPointY, b.height(), p.scale, p.drawRect.top());
    b.moveTo(left, top);
    m_bounds = b;
    applyBounds();
}

void TKXImageInputItem::doResize()
{
    // Computed afresh from the base height each time, so rounding does not add up over many
    // resizes: 24 at scale 0.3 gives 7, and back at scale 1 gives 24 again.
    m_font.height = roundHalfEvenToInt(baseFontHeight * ImgOwner->scale);
    m_fontPixels = m_font.height;
    // The qualified call sets just the widget's font; this class's own setFont would overwrite
    // baseFontHeight and call doResize again.
    if (!ImgOwner->printing)
        QLineEdit::setFont(scaledFont());
    // Comes after the font, because a caption is measured with it.
    place();
}

// Takes the first name that is not empty: FieldName, the caption, the hint, then varName. Tildes
// in a caption become spaces, so "Beam~width" reads "Beam width".
QString TKXImageInputItem::fieldName() const
{
    if (!FieldName.isEmpty())
        return FieldName;
    if (!m_caption.isEmpty())
        return QString(m_caption).replace(u'~', u' ').simplified();
    if (!toolTip().trimmed().isEmpty())
        return toolTip().simplified();
    return varName;
}

void TKXImageInputItem::focusOutEvent(QFocusEvent* Event)
{
    // the refusal's own message takes the focus for a moment
    if (m_refusing || !CheckTyped()) {
        // A refused entry still gets the normal focus handling, but the exit handler is not told
        // about it.
        QLineEdit::focusOutEvent(Event);
        return;
    }
    QLineEdit::focusOutEvent(Event);
    emit editingFinished();
    if (callOnExit)
        callOnExit(varName, ValueReal());
    ImgOwner->update();
}

// Collects what the layout file holds for this item. The width and height are the current pixel
// sizes, while the align point and baseFontHeight do not depend on the scale.
ItemRecord TKXImageInputItem::record() const
{
    ItemRecord r;
    r.alignPointX = m_alignPointX;
    r.alignPointY = m_alignPointY;
    r.width = m_bounds.width();
    r.height = m_bounds.height();
    r.isCaption = isCaption;
    r.alignVert1 = m_alignVert1;
    r.alignHoriz = m_alignHoriz;
    r.varName = varName;
    r.caption = m_caption;
    r.units = units;
    r.hint = toolTip();
    r.baseFontHeight = baseFontHeight;
    r.font = m_font;
    r.MinValue = MinValue;
    r.MaxValue = MaxValue;
    r.maxCheck = maxCheck;
    r.maxEquation = maxEquation;
    return r;
}

// The order of the tests matters: line and caption come before the field cases, and a disabled
// field is plain text in every mode. In run mode the live control shows the value, so just the
// units are painted beside it.
void TKXImageInputItem::Draw(KXCanvas& Canvas)
{
    if (isLine)
        DrawItemLine(Canvas);
    else if (isCaption)
        DrawCaption(Canvas);
    else if (m_disableEdit)
        DrawValueText(Canvas);
    else if (ImgOwner->Mode() == TKXIIM_Edit)
        DrawEditBox(Canvas);
    else if (ImgOwner->Mode() == TKXIIM_Render)
        DrawValueText(Canvas);
    else
        DrawUnits(Canvas);
}

void TKXImageInputItem::DrawEditBox(KXCanvas& Canvas)
{
    Canvas.setBrushStyle(Qt::SolidPattern);
    Canvas.setBrushColor(Qt::white);
    Canvas.setPen(QPen(Qt::black, 1));
    Canvas.rectangle(m_bounds.left(), m_bounds.top(), m_bounds.left() + m_bounds.width(),
                     m_bounds.top() + m_bounds.height());
    if (selected) {
        // The select box is shared by all items, so it takes this item's place before drawing; the
        // mouse code then finds the handles where they appear.
        ImgOwner->m_selectBox.rectPos = QRect(m_bounds.topLeft(), m_bounds.size());
        ImgOwner->m_selectBox.drawSelect(Canvas);
    }
}

void TKXImageInputItem::DrawUnits(KXCanvas& Canvas)
{
    Canvas.setFont(scaledFont());
    Canvas.setFontColor(KXFontMap::toQColor(m_font.color));
    Canvas.setPen(KXFontMap::toQPen(pen));
    // Measured from a fixed text, so the height does not depend on what the units say.
    const int h = NewKelvraGraf::GetMyTextHeight(Canvas, QStringLiteral("ABMCDTW"));
    const int border = 1;
    // Centres the units on the box: with a height of 21 and a text height of 13 they start 4 + 1 =
    // 5 pixels below its top.
    Canvas.textOut(m_bounds.left() + m_bounds.width() + 5, (height() - h) / 2 + m_bounds.top() + border, units);
}

void TKXImageInputItem::DrawValueText(KXCanvas& Canvas)
{
    const TKXImageInput& p = *ImgOwner;
    const QString text = this->text() + u' ' + units;
    Canvas.setFont(scaledFont());
    Canvas.setFontColor(KXFontMap::toQColor(m_font.color));
    Canvas.setPen(KXFontMap::toQPen(pen));
    const int w = NewKelvraGraf::GetMyTextWidth(Canvas, text);
    const int h = NewKelvraGraf::GetMyTextHeight(Canvas, text);
    // Text sizes are in pixels and the align point is in base coordinates, so sizes are divided by
    // the scale before the two are combined.
    const double s = nonZero(p.scale);
    double ix = m_alignPointX;
    // Right alignment ends the text half a box width beyond the align point. With point 100, box
    // 60, text 40 and scale 2, ix is 100 + 30 - 20 = 110, so the text runs from 220 to 260 plus
    // the left of drawRect.
    if (m_alignHoriz == AH_Right)
        ix = m_alignPointX + m_bounds.width() / 2.0 - w / s;
    else if (m_alignHoriz == AH_Center)
        ix = m_alignPointX + m_bounds.width() - w / s / 2.0;
    double iy = m_alignPointY;
    if (m_alignVert1 == AV_Bottom)
        iy = m_alignPointY - h / s;
    else if (m_alignVert1 == AV_Center)
        iy = m_alignPointY - h / s / 2.0;
    // Rounded to a whole base coordinate first and to a pixel second: 10.5 becomes 10 and lands on
    // 30 at scale 3.
    const int x = roundHalfEvenToInt(p.scale * roundHalfEvenToInt(ix) + p.drawRect.left());
    const int y = roundHalfEvenToInt(p.scale * roundHalfEvenToInt(iy) + p.drawRect.top());
    Canvas.setBrushStyle(Qt::SolidPattern);
    // The white box covers the picture behind the text. It is drawn without a pen so that no frame
    // shows, and the old pen is put back for the text.
    Canvas.setBrushColor(Qt::white);
    const QPen old = Canvas.pen();
    Canvas.setPen(Qt::NoPen);
    Canvas.rectangle(x, y, x + w, y + h);
    Canvas.setPen(old);
    Canvas.textOut(x, y, text);
}

void TKXImageInputItem::DrawCaption(KXCanvas& Canvas)
{
    const TKXImageInput& p = *ImgOwner;
    const bool editMode = p.Mode() == TKXIIM_Edit;
    // A hidden caption is left out except in edit mode, where it appears in light gray so that it
    // can still be selected.
    if (isHidden && !editMode)
        return;
    Canvas.setFont(scaledFont());
    Canvas.setFontColor(isHidden ? QColor(Qt::lightGray) : KXFontMap::toQColor(m_font.color));
    Canvas.setPen(KXFontMap::toQPen(pen));
    // A size kept from the last drawing is used for alignment, so a wrapped caption lines up by
    // its wrapped size. Zero means not known yet, and the unwrapped text is measured.
    const int sw = CaptionWidth != 0 ? CaptionWidth : NewKelvraGraf::GetMyTextWidth(Canvas, m_caption);
    const int sh = CaptionHeight != 0 ? CaptionHeight : NewKelvraGraf::GetMyTextHeight(Canvas, m_caption);
    const double s = nonZero(p.scale);
    double ix = m_alignPointX;
    // With align point 200, width 50 and scale 0.5 this gives 200 - 100 = 100, so the caption
    // starts at pixel 50 and ends at 100, the scaled align point, plus the left of drawRect.
    if (m_alignHoriz == AH_Right)
        ix = m_alignPointX - sw / s;
    else if (m_alignHoriz == AH_Center)
        ix = m_alignPointX - sw / s / 2.0;
    double iy = m_alignPointY;
    if (m_alignVert1 == AV_Bottom)
        iy = m_alignPointY - sh / s;
    else if (m_alignVert1 == AV_Center)
        iy = m_alignPointY - sh / s / 2.0;
    const int x = roundHalfEvenToInt(ix * p.scale + p.drawRect.left());
    const int y = roundHalfEvenToInt(iy * p.scale + p.drawRect.top());
    if (p.Mode() == TKXIIM_Render) {
        Canvas.setBrushStyle(Qt::SolidPattern);
        Canvas.setBrushColor(Qt::white);
        const QPen old = Canvas.pen();
        Canvas.setPen(Qt::NoPen);
        Canvas.rectangle(x, y, x + sw, y + sh);
        Canvas.setPen(old);
    }
    // The box width counts letters "W": 20 with a W of 12 pixels wraps at 240 pixels.
    const int wrapWidth = (BoxWidth > 0 ? BoxWidth : KXImageInputLayout::DefaultBoxWidth)
        * NewKelvraGraf::GetMyTextWidth(Canvas, QStringLiteral("W"));
    PrintLocRec loc;
    loc.TopX = x;
    loc.TopY = y;
    loc.BotX = x;
    loc.BotY = y;
    const QStringList lines = KXImageInputLayout::wrapCaption(
        m_caption, wrapWidth, [&](const QString& t) { return NewKelvraGraf::GetMyTextWidth(Canvas, t); });
    for (const QString& line : lines)
        NewKelvraGraf::GotoTxy(Canvas, loc, line);
    // The extent reached by the drawn lines becomes the size used by the next drawing.
    CaptionWidth = loc.BotX - x;
    CaptionHeight = loc.BotY - y;
    // On paper the sizes are printer pixels, which must not become the bounds of the item on
    // screen.
    if (!p.printing) {
        m_bounds.setSize(QSize(sw, sh));
        applyBounds();
    }
    if (editMode && CanMove) {
        Canvas.setBrushStyle(Qt::NoBrush);
        Canvas.rectangle(x, y, x + sw, y + sh);
    }
    if (editMode && selected) {
        TKXSelectBox& box = ImgOwner->m_selectBox;
        // A caption can be moved but not stretched, so the side handles are switched off for this
        // drawing. The old set is restored because number fields use the same box.
        const TKXSelectBoxTypes visible = box.visibleBoxes;
        box.visibleBoxes = selectBoxBit(SB_None) | selectBoxBit(SB_Move);
        box.rectPos = QRect(m_bounds.left(), m_bounds.top(), sw, sh);
        box.drawSelect(Canvas);
        box.visibleBoxes = visible;
    }
}

void TKXImageInputItem::DrawItemLine(KXCanvas& Canvas)
{
    const TKXImageInput& p = *ImgOwner;
    const bool editMode = p.Mode() == TKXIIM_Edit;
    if (isHidden && !editMode)
        return;
    QPen qpen = KXFontMap::toQPen(pen);
    // The pen gets thinner with the picture. Width 1 at scale 0.3 rounds to 0, which Qt draws as a
    // cosmetic line one pixel wide.
    qpen.setWidth(roundHalfEvenToInt(pen.width * p.scale));
    // A selected line is dotted and gets no select box.
    if (selected && editMode)
        qpen.setStyle(Qt::DotLine);
    if (isHidden)
        qpen.setColor(Qt::lightGray);
    Canvas.setPen(qpen);
    Canvas.moveTo(roundHalfEvenToInt(LineX1 * p.scale), roundHalfEvenToInt(LineY1 * p.scale));
    Canvas.lineTo(roundHalfEvenToInt(LineX2 * p.scale), roundHalfEvenToInt(LineY2 * p.scale));
    Canvas.setPen(QPen(Qt::black, 1));
}

TKXImageInput::TKXImageInput(QWidget* AOwner)
    : QWidget(AOwner)
{
    // Without tracking, Qt sends move events just while a button is held, and the cursor could not
    // change over the handles before a drag.
    setMouseTracking(true);
    // Tells Qt not to clear the background; paintEvent must therefore fill the whole panel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_selectBox.visibleBoxes =
        selectBoxBit(SB_Left) | selectBoxBit(SB_Right) | selectBoxBit(SB_None) | selectBoxBit(SB_Move);
}

TKXImageInput::~TKXImageInput()
{
    // Deletes the items while the panel's own members, which they refer to, still exist.
    ClearItems();
}

int TKXImageInput::screenDPI() const
{
    return logicalDpiY();
}

void TKXImageInput::setMode(TKXImageInputMode Mode)
{
    m_mode = Mode;
    setCursor(Qt::ArrowCursor);
    for (TKXImageInputItem* item : std::as_const(m_inputList)) {
        // Captions and lines are skipped, as their edit controls stay hidden in every mode.
        if (!item->isCaption && !item->isLine)
            item->setVisible(Mode == TKXIIM_Run && !item->disableEdit());
    }
}

void TKXImageInput::ClearItems()
{
    // Cleared first so that it does not point at a deleted item. The loop also takes each item off
    // the list before deleting it.
    selectedItem = nullptr;
    while (!m_inputList.isEmpty())
        delete m_inputList.takeLast();
}

// Hands the item to the panel, which deletes it in ClearItems or RemoveSelectedItem.
void TKXImageInput::append(TKXImageInputItem* Item)
{
    m_inputList.append(Item);
}

// Loads the picture and takes the base size from it. Unless AltPict is set, it also deletes all
// items, so callers add items afterwards and printing sets AltPict first.
void TKXImageInput::setPictFilename(const QString& Name)
{
    const QString fileName = QFileInfo(Name).fileName();
    // A name without a file part, such as an empty one, leaves the picture and the items as they
    // were.
    if (fileName.isEmpty())
        return;
    m_pictFilename = KXImageInputLayout::findPictureFile(Name);
    // a metafile, or a picture Qt cannot read, shows no picture; its
    // fields stay usable
    QImageReader reader(m_pictFilename);
    // A failed read gives a null image with size 0, and doPanelResize then derives a base size
    // from the panel.
    m_picture = reader.read();
    baseWidth = m_picture.width();
    baseHeight = m_picture.height();
    baseDPI = screenDPI();
    doPanelResize();
    if (!AltPict)
        ClearItems();
}

// Sets the scale from the drawing width and the base width: 400 pixels over a base of 800 give
// 0.5. While printing, drawRect is the caller's and is left alone.
void TKXImageInput::doPanelResize()
{
    if (!printing)
        drawRect = NewKelvraGraf::FitRectToImage(baseWidth, baseHeight, QRect(0, 0, width(), height()), true, true,
                                                 false);
    if (baseWidth != 0) {
        scale = static_cast<double>(drawRect.width()) / baseWidth;
    } else {
        // With no base width the scale is kept and the base follows from it: 300 pixels at scale 1
        // make a base of 300, which later resizes then scale against.
        if (scale == 0.0)
            scale = 1.0;
        baseWidth = roundHalfEvenToInt(drawRect.width() / scale);
        baseHeight = roundHalfEvenToInt(drawRect.height() / scale);
    }
    for (TKXImageInputItem* item : std::as_const(m_inputList))
        item->doResize();
}

// A file that does not exist is no error: the panel is emptied and true is returned. A file that
// cannot be opened reports the reason and leaves the items and picture as they are.
bool TKXImageInput::Load(const QString& FileName)
{
    bool ok = true;
    if (QFileInfo::exists(FileName)) {
        QFile file(FileName);
        if (!file.open(QIODevice::ReadOnly)) {
            newkelvrawerr::KELVRAShowMessage(file.errorString());
            ok = false;
        } else {
            TKXReader reader(&file, 1024);
            ok = Read(reader, FileName, file.size());
        }
    } else {
        ClearItems();
        m_picture = QImage();
        m_pictFilename.clear();
    }
    AltPict = false;
    update();
    return ok;
}

bool TKXImageInput::Read(TKXReader& Reader, const QString& FileName, qint64 BytesLeft)
{
    // Reads into a separate layout, so a file that is not valid leaves the shown one untouched. A
    // newer version is different: the old items are already gone when its message appears.
    KXImageInputLayout::Layout fresh;
    const KXImageInputLayout::ReadResult result = KXImageInputLayout::readLayout(Reader, fresh, BytesLeft);
    if (result.status == KXImageInputLayout::ReadStatus::NotValid) {
        showError(result.message);
        return false;
    }
    ClearItems();
    if (result.status == KXImageInputLayout::ReadStatus::NewerVersion) {
        newkelvrawerr::KELVRAShowMessage(result.message);
        update();
        return false;
    }
    const QString picture = KXImageInputLayout::pictureInFolder(FileName, fresh.pictureFile);
    if (!picture.isEmpty()) {
        setPictFilename(picture);
    } else {
        m_picture = QImage();
        m_pictFilename.clear();
    }
    // a size that is not positive counts as none
    baseWidth = std::max(0, fresh.baseWidth);
    baseHeight = std::max(0, fresh.baseHeight);
    baseDPI = fresh.baseDPI > 0 ? fresh.baseDPI : screenDPI();
    // The stored base size replaces the one setPictFilename took from the picture. The scale has
    // to be right before the items are made, because their constructors place them.
    doPanelResize();
    // The items keep the order of the file, which is also the painting order.
    for (const ItemRecord& record : std::as_const(fresh.items))
        append(new TKXImageInputItem(this, record));
    update();
    return true;
}

KXImageInputLayout::Layout TKXImageInput::layout() const
{
    KXImageInputLayout::Layout l;
    l.pictureFile = m_pictFilename;
    l.baseWidth = baseWidth;
    l.baseHeight = baseHeight;
    l.baseDPI = baseDPI;
    for (const TKXImageInputItem* item : m_inputList) {
        if (!item->isLine) // lines have no record in the file
            l.items.append(item->record());
    }
    return l;
}

void TKXImageInput::Write(TKXWriter& Writer) const
{
    KXImageInputLayout::writeLayout(Writer, layout());
}

bool TKXImageInput::Save(const QString& FileName)
{
    // the old layout stays until the new one is whole
    QString error;
    const KXImageInputLayout::Layout l = layout();
    const bool ok = AtomicSave::saveWith(
        FileName,
        [&](QIODevice& device) {
            TKXWriter writer(&device, 1024);
            KXImageInputLayout::writeLayout(writer, l);
            // The writer buffers its output, so the result of the last flush is what tells
            // saveWith whether the writing worked.
            return writer.FlushBuffer();
        },
        &error);
    if (!ok)
        newkelvrawerr::KELVRAShowMessage(error);
    return ok;
}

TKXImageInputItem* TKXImageInput::getObject(int Index) const
{
    return Index >= 0 && Index < m_inputList.size() ? m_inputList.at(Index) : nullptr;
}

// Ignores case and returns the first match, or null. An empty name matches the first item without
// a name, so callers that reuse items test for an empty name first.
TKXImageInputItem* TKXImageInput::getVarName(const QString& Name) const
{
    for (TKXImageInputItem* item : m_inputList) {
        if (item->varName.compare(Name, Qt::CaseInsensitive) == 0)
            return item;
    }
    return nullptr;
}

void TKXImageInput::setVarValue(const QString& Name, double Value)
{
    // An unknown name is ignored.
    if (TKXImageInputItem* item = getVarName(Name))
        item->setValue(Value);
}

// Null clears the selection and returns false. The onSelect handler runs even if the same item is
// chosen again; the repaint happens just on a change.
bool TKXImageInput::SelectItem(TKXImageInputItem* Item)
{
    const bool changed = Item != selectedItem;
    if (selectedItem)
        selectedItem->selected = false;
    selectedItem = Item;
    if (Item) {
        Item->selected = true;
        m_selectBox.rectPos = Item->bounds();
    }
    if (onSelect)
        onSelect(this);
    if (changed)
        update();
    return Item != nullptr;
}

bool TKXImageInput::RemoveSelectedItem()
{
    if (!selectedItem)
        return false;
    // Taken off the list before it is deleted, so the list does not hold a dangling pointer.
    m_inputList.removeOne(selectedItem);
    delete selectedItem;
    selectedItem = nullptr;
    update();
    return true;
}

void TKXImageInput::PlaceItemAdEndOfList(int Index)
{
    if (Index < 0 || Index >= m_inputList.size())
        return;
    // The last item is painted on top and is the first one ItemAtPoint finds.
    m_inputList.append(m_inputList.takeAt(Index));
}

void TKXImageInput::AddNumEdit(int X, int Y, const QString& VarName)
{
    if (m_mode != TKXIIM_Edit)
        throw std::logic_error("TKXImageInput.AddNumEdit : Function called while in run-time mode");
    auto* item = new TKXImageInputItem(this, tX(X), tY(Y), VarName);
    // Just the size, 60 by 21 pixels, matters here; doResize then places the box by its align
    // point.
    item->setBounds(QRect(item->bounds().topLeft(), QSize(60, 21)));
    item->doResize();
    append(item);
    SelectItem(item);
}

void TKXImageInput::AddCaption(int X, int Y, const QString& Caption)
{
    if (m_mode != TKXIIM_Edit)
        throw std::logic_error("TKXImageInput.AddCaption : Function called while in run-time mode");
    auto* item = new TKXImageInputItem(this, tX(X), tY(Y), QString());
    // Set before the text, because place() measures the text of captions alone.
    item->isCaption = true;
    item->setCaption(Caption);
    append(item);
    SelectItem(item);
}

void TKXImageInput::NewAddCaption(int X, int Y, const QString& Caption, const QString& VarName, const KXFont& Font,
                                  TKXAlignHoriz AlignHoriz, TKXAlignVert AlignVert, bool ReUse, bool CanMove,
                                  bool CanDelete, bool CanEdit, int CaptionWidth, int CaptionHeight, bool IsHidden,
                                  bool IsVariable, int BoxWidth)
{
    if (Caption.isEmpty())
        return;
    if (ReUse && !VarName.isEmpty()) {
        // A reused caption keeps its place and font. Its text changes just when IsVariable is set,
        // while the three permission flags are taken over in any case.
        if (TKXImageInputItem* item = getVarName(VarName)) {
            if (IsVariable)
                item->setCaption(Caption);
            item->CanDelete = CanDelete;
            item->CanEdit = CanEdit;
            item->CanMove = CanMove;
            return;
        }
    }
    auto* item = new TKXImageInputItem(this, tX(X), tY(Y), VarName);
    item->isCaption = true;
    item->isLine = false;
    item->CanMove = CanMove;
    item->CanDelete = CanDelete;
    item->CanEdit = CanEdit;
    item->isHidden = IsHidden;
    item->isVariable = IsVariable;
    item->CaptionWidth = CaptionWidth;
    item->CaptionHeight = CaptionHeight;
    item->BoxWidth = BoxWidth;
    // The constructor shows the edit control in run mode; a caption must not have one on screen.
    item->hide();
    // Each of these setters places the item again, so isCaption has to be set before them.
    item->setFont(Font);
    item->setAlignHoriz(AlignHoriz);
    item->setAlignVert1(AlignVert);
    item->setCaption(Caption);
    append(item);
    SelectItem(item);
}

void TKXImageInput::AddNewLine(int X1, int Y1, int X2, int Y2, const QString& VarName, const KXPen& Pen, bool ReUse,
                               bool CanMove, bool CanDelete, bool CanEdit, bool IsHidden)
{
    if (ReUse && !VarName.isEmpty()) {
        // A line found by its name is selected and otherwise left alone; the new end points and
        // pen are not used.
        if (TKXImageInputItem* item = getVarName(VarName)) {
            SelectItem(item);
            return;
        }
    }
    const int x1 = tX(X1), x2 = tX(X2), y1 = tY(Y1), y2 = tY(Y2);
    // The align point of a line is its middle, while drawing uses the end points kept in base
    // coordinates.
    auto* item = new TKXImageInputItem(this, roundHalfEvenToInt((x1 + x2) / 2.0),
                                       roundHalfEvenToInt((y1 + y2) / 2.0), VarName);
    item->hide();
    item->pen = Pen;
    item->LineX1 = x1;
    item->LineX2 = x2;
    item->LineY1 = y1;
    item->LineY2 = y2;
    item->isCaption = false;
    item->isLine = true;
    // The bounds are in panel pixels and hold for any drawing direction: from (30, 80) to (10, 20)
    // gives left 10, top 20, width 20 and height 60.
    item->setBounds(QRect(std::min(X1, X2), std::min(Y1, Y2), std::abs(X2 - X1), std::abs(Y2 - Y1)));
    item->CanMove = CanMove;
    item->CanDelete = CanDelete;
    item->CanEdit = CanEdit;
    if (!ReUse)
        item->isHidden = IsHidden;
    append(item);
    SelectItem(item);
}

// Searches from the end of the list, so of overlapping items the one painted last is found. A line
// is tested along its course and not by its bounding box.
TKXImageInputItem* TKXImageInput::ItemAtPoint(int X, int Y) const
{
    for (qsizetype i = m_inputList.size() - 1; i >= 0; --i) {
        TKXImageInputItem* item = m_inputList.at(i);
        if (item->isLine) {
            if (KXImageInputLayout::LineHitTest(QPoint(RtX(item->LineX1), RtY(item->LineY1)),
                                                QPoint(RtX(item->LineX2), RtY(item->LineY2)), QPoint(X, Y), 5))
                return item;
        } else if (item->inBox(X, Y)) {
            return item;
        }
    }
    return nullptr;
}

void TKXImageInput::PaintBoxes(KXCanvas& Canvas)
{
    for (TKXImageInputItem* item : std::as_const(m_inputList))
        item->Draw(Canvas);
}

void TKXImageInput::paintEvent(QPaintEvent*)
{
    // During printing, scale and drawRect belong to the output and would misplace everything on
    // screen.
    if (printing)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_picture.isNull())
        painter.drawImage(drawRect, m_picture);
    KXPainterCanvas canvas(this, &painter);
    PaintBoxes(canvas);
}

void TKXImageInput::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    doPanelResize();
}

// Draws the picture and items into Rect on the output. The panel's own state is switched over for
// the duration, so the restoring steps at the end depend on their order.
void TKXImageInput::PrintToOutPutcanvas(KXCanvas& Canvas, const QRect& Rect)
{
    const QString remembered = m_pictFilename;
    const QString variant = KXImageInputLayout::printVariant(m_pictFilename);
    // the stored base size wins over the picture's own, before and after
    const int oldBaseWidth = baseWidth, oldBaseHeight = baseHeight;
    if (!variant.isEmpty() && QFileInfo::exists(variant)) {
        // Must be set before the picture changes; otherwise setPictFilename would delete the items
        // about to be printed.
        AltPict = true;
        setPictFilename(variant);
    } else {
        AltPict = false;
    }
    const TKXImageInputMode oldMode = m_mode;
    const int oldDPI = baseDPI;
    const double oldScale = scale;
    // Set before the mode and the scale change, so that the items do not move their live controls
    // to printer positions.
    printing = true;
    setMode(TKXIIM_Render);
    drawRect = NewKelvraGraf::FitRectToImage(baseWidth, baseHeight, Rect, true, true, true);
    // At least 1, because it divides the page size below.
    const int dpi = std::max(1, Canvas.logicalDpiY());
    baseDPI = dpi;
    // This scale counts just when there is no base width; otherwise doPanelResize replaces it. A
    // 2100 by 2970 rectangle at 300 dpi gives the smaller of 6.51 and 9.207, so 6.51.
    scale = std::min(std::fabs(Rect.width() * 0.93 / dpi), std::fabs(Rect.height() * 0.93 / dpi));
    doPanelResize();
    if (!m_picture.isNull())
        Canvas.stretchDraw(drawRect, m_picture);
    for (TKXImageInputItem* item : std::as_const(m_inputList)) {
        if (item->isCaption || item->isLine) {
            item->Draw(Canvas);
            continue;
        }
        const TKXAlignHoriz h = item->m_alignHoriz;
        const TKXAlignVert v = item->m_alignVert1;
        // Printed values are right-aligned and centred vertically whatever the layout says. The
        // members are set directly, as the setters would call place() and change the bounds.
        item->m_alignHoriz = AH_Right;
        item->m_alignVert1 = AV_Center;
        item->Draw(Canvas);
        item->m_alignHoriz = h;
        item->m_alignVert1 = v;
    }
    // Cleared first, so that the calls below fit the picture to the panel again and move the live
    // controls.
    printing = false;
    setMode(oldMode);
    baseDPI = oldDPI;
    // Needed for a panel without a base width, where doPanelResize keeps the scale it finds.
    scale = oldScale;
    if (AltPict) {
        // AltPict is still set here, which keeps the items. The call resets the base size and DPI
        // from the picture, so those are restored after it.
        setPictFilename(remembered);
        AltPict = false;
        baseDPI = oldDPI;
    }
    baseWidth = oldBaseWidth;
    baseHeight = oldBaseHeight;
    doPanelResize();
}

void TKXImageInput::mousePressEvent(QMouseEvent* Event)
{
    if (m_mode != TKXIIM_Edit || scale == 0.0)
        return;
    const int x = Event->position().toPoint().x();
    const int y = Event->position().toPoint().y();
    // A handle of the selected item comes before any other item under the mouse. The drag type
    // itself was set by the last mouse move.
    if (selectedItem && m_selectBox.getNearestSelectBox(x, y) != SB_None) {
        m_offsetClickX = x - selectedItem->bounds().left();
        m_offsetClickY = y - selectedItem->bounds().top();
        m_lastX = x;
        m_lastY = y;
        m_TotalMoveX = 0;
        m_mouseDown = true;
    } else if (TKXImageInputItem* item = ItemAtPoint(x, y)) {
        SelectItem(item);
    } else if (AddText) {
        const QString text =
            QInputDialog::getText(this, QStringLiteral("Add Caption"), QStringLiteral("Enter caption:"));
        if (!text.isEmpty())
            NewAddCaption(x, y, text, QString(), KXFont(), AH_Left, AV_Center, false, true, true, true, 0, 0, false,
                          false, 0);
        // The request is good for one click and ends even if the dialog was cancelled or left
        // empty.
        AddText = false;
    } else if (AddEditBox) {
        AddNumEdit(x, y, QString());
        AddEditBox = false;
    } else if (AddLine) {
        AddNewLine(x, y, x, y, QString(), KXPen{clBlack, pmBlack, psSolid, 1}, false, true, true, true, false);
    }
}

void TKXImageInput::mouseMoveEvent(QMouseEvent* Event)
{
    if (m_mode != TKXIIM_Edit || scale == 0.0)
        return;
    const int x = Event->position().toPoint().x();
    const int y = Event->position().toPoint().y();
    if (!m_mouseDown) {
        if (selectedItem) {
            // With no button down a move just finds the handle under the mouse; a drag then keeps
            // that type until the button is released.
            m_dragType = m_selectBox.getNearestSelectBox(x, y);
            if (selectedItem->isCaption && m_dragType != SB_Move)
                m_dragType = SB_None;
            TKXSelectBox::setMouseCursor(this, m_dragType);
        } else {
            setCursor(Qt::ArrowCursor);
        }
        return;
    }
    TKXImageInputItem* item = selectedItem;
    if (!item || !item->CanMove || (x == m_lastX && y == m_lastY))
        return;
    bool movedX = false;
    int dy = 0;
    QRect b = item->bounds();
    const QRect box = m_selectBox.rectPos;
    if (m_dragType == SB_Left) {
        const int right = box.left() + box.width();
        // The right edge stays where it was and the width must stay positive: a box from 100 to
        // 160 dragged to 90 gets width 70.
        if (x < right) {
            b.setLeft(x);
            b.setWidth(right - x);
            item->setBounds(b);
            item->doResize();
            movedX = true;
        }
    } else if (m_dragType == SB_Right) {
        if (x > box.left()) {
            b.setWidth(x - box.left());
            item->setBounds(b);
            item->doResize();
            movedX = true;
        }
    } else if (m_dragType == SB_Move) {
        // Pixels become base units: 10 pixels at scale 0.5 are 20 units.
        const int dx = roundHalfEvenToInt((x - m_lastX) / scale);
        dy = roundHalfEvenToInt((y - m_lastY) / scale);
        const int nx = item->alignPointX() + dx;
        if (dx != 0 && nx + item->CaptionWidth < width() && nx > 0) {
            item->setAlignPointX(nx);
            m_TotalMoveX += dx;
            movedX = true;
        }
        const int ny = item->alignPointY() + dy;
        if (dy != 0 && ny + item->CaptionHeight < height() && ny > 0)
            item->setAlignPointY(ny);
        item->LineX1 += dx;
        item->LineX2 += dx;
        item->LineY1 += dy;
        item->LineY2 += dy;
    }
    // The handles follow the item, so the next move measures against its new bounds.
    m_selectBox.rectPos = item->bounds();
    // The last position advances just when the item moved, so small steps add up: at scale 4 one
    // pixel is 0.25 units and rounds to 0, but three pixels are 0.75 and move it by 1.
    if (movedX)
        m_lastX = x;
    if (dy != 0)
        m_lastY = y;
    update();
}

void TKXImageInput::mouseReleaseEvent(QMouseEvent*)
{
    m_mouseDown = false;
    update();
}
