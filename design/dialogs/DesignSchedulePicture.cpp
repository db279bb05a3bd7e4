/*
 * Records the drawing calls of a schedule once and replays them in horizontal bands, so that a
 * large picture can be painted and coded as JPEG without being held whole in memory. Each recorded
 * call notes the rows it may reach, the pen, brush and font it was made with, and whether a band
 * edge may cut it. WriteJpegInBands takes the band edges from bandBottoms and the rows to paint on
 * from bandDevice; several threads then run paintBand on the one recording while the calling
 * thread joins their coded strips. The recording must be complete before that starts and stay
 * unchanged until it ends.
 */
#include "design/dialogs/DesignSchedulePicture.h"

#include "core/print/KXFontMap.h"
#include "design/dialogs/ScheduleJpegEncoder.h"

#include <QIODevice>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace DesignSchedulePicture {

namespace {

// room left about a line of text for glyphs reaching out of it
int textRoom(int Height)
{
    return Height + 2;
}

int penRoom(const QPen& Pen)
{
    // A pen of width 0, Qt's cosmetic pen, still draws one pixel and counts as 1, which gives 3
    // rows.
    return std::max(1, Pen.width()) + 2;
}

bool thinSolid(const QPen& Pen)
{
    return Pen.width() <= 1 && (Pen.style() == Qt::SolidLine || Pen.style() == Qt::NoPen);
}

QFont deviceFontOf(const QFont& Font)
{
    // For a font set on the QPainter itself and not through the canvas.
    QFont f = Font;
    f.setFamily(KXFontMap::deviceFamily(f.family()));
    return f;
}

} // namespace

ScheduleRecorder::ScheduleRecorder(QPaintDevice* MeasureDevice) : KXPainterCanvas(MeasureDevice, nullptr) {}

ScheduleRecorder::Op& ScheduleRecorder::add(Kind kind, int top, int bottom, bool cuttable)
{
    // A run of calls made with the same settings shares one stored state, and each op keeps its
    // index. Only the last state is compared, so going back to an earlier pen stores that pen
    // again.
    State s{pen(), brushStyle(), brushColor(), font(), fontColor(), xorMode()};
    const bool same = !m_states.empty() && m_states.back().pen == s.pen && m_states.back().brushStyle == s.brushStyle &&
                      m_states.back().brushColor == s.brushColor && m_states.back().font == s.font &&
                      m_states.back().fontColor == s.fontColor && m_states.back().xorMode == s.xorMode;
    if (!same)
        m_states.push_back(std::move(s));
    Op& op = m_ops.emplace_back();
    op.kind = kind;
    op.state = int(m_states.size()) - 1;
    // The range tests in bandBottoms, bandDevice and paintBand need top not to be below bottom,
    // whichever way round the caller gave them.
    op.top = std::min(top, bottom);
    op.bottom = std::max(top, bottom);
    op.cuttable = cuttable;
    if (kind == Kind::Text || kind == Kind::RotatedText)
        m_lastTextState = op.state;
    return op;
}

void ScheduleRecorder::textOut(int x, int y, const QString& text)
{
    const QSize size = textExtent(text);
    const int h = size.isValid() ? size.height() : fontPixelHeight();
    // With y at 100 and a height of 20 the room is 22, so the call covers rows 78 to 142.
    const int room = textRoom(h);
    Op& op = add(Kind::Text, y - room, y + h + room, false);
    op.v[0] = x;
    op.v[1] = y;
    op.text = text;
}

void ScheduleRecorder::rotatedTextOut(int x, int y, double degrees, const QString& text)
{
    const QSize size = textExtent(text);
    const int h = size.isValid() ? size.height() : fontPixelHeight();
    // Turned text can run to any side of its origin, so its full length counts both upwards and
    // downwards whatever the angle: 60 wide and 20 high reaches 102 rows each way.
    const int reach = (size.isValid() ? size.width() : 0) + h + textRoom(h);
    Op& op = add(Kind::RotatedText, y - reach, y + reach, false);
    op.v[0] = x;
    op.v[1] = y;
    op.degrees = degrees;
    op.text = text;
}

void ScheduleRecorder::lineTo(int x, int y)
{
    const QPoint from = penPos();
    const int room = penRoom(pen());
    // an upright or level thin line is the same pixels however the band cuts it
    const bool cuttable = (from.x() == x || from.y() == y) && thinSolid(pen());
    Op& op = add(Kind::Line, std::min(from.y(), y) - room, std::max(from.y(), y) + room, cuttable);
    op.v[0] = from.x();
    op.v[1] = from.y();
    op.v[2] = x;
    op.v[3] = y;
    // The next lineTo starts from here. The op holds both ends of the line, because a replay may
    // skip the line before it.
    m_penPos = QPoint(x, y);
}

void ScheduleRecorder::rectangle(int x1, int y1, int x2, int y2)
{
    const int room = penRoom(pen());
    // A patterned brush, or a thick or dashed outline, keeps the rectangle whole.
    const bool cuttable =
        thinSolid(pen()) && (brushStyle() == Qt::NoBrush || brushStyle() == Qt::SolidPattern);
    Op& op = add(Kind::Rectangle, std::min(y1, y2) - room, std::max(y1, y2) + room, cuttable);
    op.v[0] = x1;
    op.v[1] = y1;
    op.v[2] = x2;
    op.v[3] = y2;
}

void ScheduleRecorder::ellipse(int x1, int y1, int x2, int y2)
{
    const int room = penRoom(pen());
    // Curved outlines are not cuttable, here and in arc and roundRect, so a band showing part of
    // one is painted on a device that takes in all its rows.
    Op& op = add(Kind::Ellipse, std::min(y1, y2) - room, std::max(y1, y2) + room, false);
    op.v[0] = x1;
    op.v[1] = y1;
    op.v[2] = x2;
    op.v[3] = y2;
}

void ScheduleRecorder::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    const int room = penRoom(pen());
    // Only the first two points set the rows, so the range may be larger than the part of the
    // curve that is drawn.
    Op& op = add(Kind::Arc, std::min(y1, y2) - room, std::max(y1, y2) + room, false);
    const int v[8] = {x1, y1, x2, y2, x3, y3, x4, y4};
    std::copy(std::begin(v), std::end(v), op.v);
}

void ScheduleRecorder::roundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight)
{
    const int room = penRoom(pen());
    Op& op = add(Kind::RoundRect, std::min(y1, y2) - room, std::max(y1, y2) + room, false);
    const int v[6] = {x1, y1, x2, y2, cornerWidth, cornerHeight};
    std::copy(std::begin(v), std::end(v), op.v);
}

void ScheduleRecorder::polygon(const QVector<QPoint>& points)
{
    // An empty list has no first point to start the range from, so nothing is recorded.
    if (points.isEmpty())
        return;
    int top = points.first().y(), bottom = top;
    for (const QPoint& p : points) {
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    const int room = penRoom(pen());
    Op& op = add(Kind::Polygon, top - room, bottom + room, false);
    op.points = points;
}

void ScheduleRecorder::stretchDraw(const QRect& box, const QImage& picture)
{
    if (picture.isNull() || box.isEmpty())
        return;
    // QRect::bottom() is the last row inside the box, so 2 rows are added on both sides.
    Op& op = add(Kind::Picture, box.top() - 2, box.bottom() + 2, false);
    op.v[0] = box.x();
    op.v[1] = box.y();
    op.v[2] = box.width();
    op.v[3] = box.height();
    op.picture = picture;
}

void ScheduleRecorder::recordPainterDrawing(int Top, int Bottom, std::function<void(KXPainterCanvas&)> Draw)
{
    // such a drawing (its texts above all) may reach out of its box
    const int Room = 32 + std::abs(Bottom - Top);
    const int textState = m_lastTextState;
    // Read before add(), which makes the new drawing the last op. When a text came just before,
    // the mode counts as not XOR, whatever was set for that text.
    const bool xorBefore = !m_ops.empty() && m_ops.back().kind != Kind::Text &&
                           m_ops.back().kind != Kind::RotatedText && m_states[m_ops.back().state].xorMode;
    Op& op = add(Kind::PainterDrawing, Top - Room, Bottom + Room, false);
    op.draw = std::move(Draw);
    op.textState = textState;
    op.v[0] = xorBefore ? 1 : 0;
}

std::vector<int> ScheduleRecorder::bandBottoms(int Height, int Preferred) const
{
    std::vector<int> bottoms;
    if (Height <= 0)
        return bottoms;
    // At least 1, so that every band has a row and the loop below moves on.
    Preferred = std::max(1, Preferred);
    // blocked[b]: a call that must not be cut reaches both row b - 1 and row b
    std::vector<int> blocked(size_t(Height) + 1, 0);
    for (const Op& op : m_ops) {
        if (op.cuttable)
            continue;
        // Clipped to the picture, so that bottom + 1 is at most Height and stays inside the array.
        // A call off the picture, or one row tall, blocks no edge.
        const int top = std::max(0, op.top);
        const int bottom = std::min(Height - 1, op.bottom);
        if (top >= bottom)
            continue;
        // Only the two ends of a blocked run are marked, and the running sum below fills it in:
        // rows 10 to 13 add 1 at edge 11 and take it off at 14, so edges 11, 12 and 13 are
        // blocked.
        ++blocked[size_t(top) + 1];
        --blocked[size_t(bottom) + 1];
    }
    for (int b = 1; b <= Height; ++b)
        blocked[size_t(b)] += blocked[size_t(b) - 1];
    int top = 0;
    while (top < Height) {
        // An edge is the first row of the next band. It is sought from the preferred height back
        // to just over half of it: with 100 rows from row 0, edges 100 down to 51. When all of
        // these are blocked the cut stays at 100, and bandDevice makes up for it.
        int next = std::min(Height, top + Preferred);
        // an edge between calls saves painting the band taller (bandDevice)
        for (int b = next; next < Height && b > top + Preferred / 2; --b)
            if (blocked[size_t(b)] == 0) {
                next = b;
                break;
            }
        bottoms.push_back(next - 1);
        top = next;
    }
    return bottoms;
}

std::pair<int, int> ScheduleRecorder::bandDevice(int Top, int Bottom, int Height) const
{
    int top = Top, bottom = Bottom;
    // Calls are tested against the band itself, not the rows grown so far, so a call that only
    // touches the added rows does not widen the device further. Band 100 to 199 with a text on
    // rows 190 to 230 gives 100 to 230.
    for (const Op& op : m_ops)
        if (!op.cuttable && op.bottom >= Top && op.top <= Bottom) {
            top = std::min(top, op.top);
            bottom = std::max(bottom, op.bottom);
        }
    return {std::max(0, top), std::min(Height - 1, bottom)};
}

void ScheduleRecorder::paintBand(KXPainterCanvas& Canvas, int Top, int Bottom) const
{
    // Several threads run this on one recording at a time, so it may only read the members. The
    // recorded order is kept because later calls paint over earlier ones.
    for (const Op& op : m_ops) {
        if (op.bottom < Top || op.top > Bottom)
            continue;
        const State& s = m_states[size_t(op.state)];
        // The complete state is set for every call painted, since the call that last changed it
        // may have been skipped for this band.
        Canvas.setPen(s.pen);
        Canvas.setBrushStyle(s.brushStyle);
        Canvas.setBrushColor(s.brushColor);
        Canvas.setFont(s.font);
        Canvas.setFontColor(s.fontColor);
        Canvas.setXorMode(s.xorMode);
        const int* v = op.v;
        switch (op.kind) {
        case Kind::Text:
            Canvas.textOut(v[0], v[1], op.text);
            break;
        case Kind::RotatedText:
            Canvas.rotatedTextOut(v[0], v[1], op.degrees, op.text);
            break;
        case Kind::Line:
            Canvas.moveTo(v[0], v[1]);
            Canvas.lineTo(v[2], v[3]);
            break;
        case Kind::Rectangle:
            Canvas.rectangle(v[0], v[1], v[2], v[3]);
            break;
        case Kind::Ellipse:
            Canvas.ellipse(v[0], v[1], v[2], v[3]);
            break;
        case Kind::Arc:
            Canvas.arc(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
            break;
        case Kind::RoundRect:
            Canvas.roundRect(v[0], v[1], v[2], v[3], v[4], v[5]);
            break;
        case Kind::Polygon:
            Canvas.polygon(op.points);
            break;
        case Kind::Picture:
            Canvas.stretchDraw(QRect(v[0], v[1], v[2], v[3]), op.picture);
            break;
        case Kind::PainterDrawing:
            // the painter as the calls before it left it on the whole picture
            if (QPainter* p = Canvas.painter()) {
                if (op.textState >= 0)
                    p->setFont(deviceFontOf(m_states[size_t(op.textState)].font));
                p->setCompositionMode(v[0] ? QPainter::RasterOp_SourceXorDestination
                                           : QPainter::CompositionMode_SourceOver);
            }
            {
                // such a drawing reads the job's reference files through
                // caches of their own: one band at a time draws one
                static std::mutex drawing;
                const std::lock_guard<std::mutex> lock(drawing);
                op.draw(Canvas);
            }
            break;
        }
    }
}

bool WriteJpegInBands(QIODevice& Device, int Width, int Height, int Dpi, int Quality,
                      const ScheduleRecorder& Recording, int BandRows, QString* Error)
{
    auto fail = [Error](const QString& Text) {
        if (Error)
            *Error = Text;
        return false;
    };
    if (Width <= 0 || Height <= 0)
        return fail(QStringLiteral("The picture is empty."));
    // The picture is cut into strips of whole macroblock rows, painted band
    // by band and coded by a few threads, each taking the next strip not
    // taken yet; the strips are joined in their order as they are done, the
    // first ones while the last are still painted.
    const int mcuRows = (Height + 15) / 16;
    // mcuRows is at least 1 here, so the upper limit of the clamp is not below the lower one. A
    // height of 1000 gives 63 rows.
    const int threads = std::clamp(QThread::idealThreadCount(), 1, std::min(6, mcuRows));
    // Several strips a thread let a thread with quick strips take more of them.
    const int strips = std::min(mcuRows, 4 * threads);
    // The work on one strip. A worker fills coded and then sets done; the joining loop reads coded
    // only after that, so it needs no lock.
    struct Strip {
        int top = 0;
        int bottom = 0;
        std::vector<std::pair<int, int>> bands;   // rows top..bottom of each band
        std::vector<std::pair<int, int>> devices; // the rows each is painted on
        CodedRows coded;
        std::promise<bool> done;
    };
    // Sized once and not grown afterwards, as the workers hold references into it.
    std::vector<Strip> parts(static_cast<size_t>(strips));
    const std::vector<int> bottoms = Recording.bandBottoms(Height, BandRows);
    int tallest = 0;
    for (int t = 0; t < strips; ++t) {
        Strip& s = parts[size_t(t)];
        // Dividing before multiplying by 16 puts each strip's start on a whole macroblock row.
        // With 63 rows and 16 strips the first strip is rows 0 to 47 and the second 48 to 111; for
        // a height of 1000 the last one ends at 999, not 1007.
        s.top = mcuRows * t / strips * 16;
        s.bottom = std::min(Height, mcuRows * (t + 1) / strips * 16) - 1;
        for (size_t k = 0, top = 0; k < bottoms.size(); top = size_t(bottoms[k]) + 1, ++k) {
            // a band crossing the strip's edge is cut there: the device of
            // each part still holds every call it shows
            const int from = std::max(int(top), s.top), to = std::min(bottoms[k], s.bottom);
            if (from > to)
                continue;
            s.bands.emplace_back(from, to);
            s.devices.push_back(Recording.bandDevice(from, to, Height));
            tallest = std::max(tallest, s.devices.back().second - s.devices.back().first + 1);
        }
    }
    std::vector<QImage> buffers;
    // Each thread has a buffer as tall as the tallest device and uses it again for each of its
    // bands.
    for (int t = 0; t < threads; ++t) {
        buffers.emplace_back(Width, tallest, QImage::Format_RGB32);
        if (buffers.back().isNull())
            return fail(
                QStringLiteral("There is not enough memory for a picture of %1 x %2 pixels.").arg(Width).arg(Height));
    }
    // Dots per metre: 300 dpi gives 11811.
    const int perMetre = qRound(Dpi / 0.0254);
    ScheduleJpegEncoder encoder(Device);
    // a write the device refused is the save's failure, told by its caller
    if (!encoder.start(Width, Height, perMetre, perMetre, std::clamp(Quality, 0, 100)))
        return false;
    std::atomic<bool> stop{false};
    const auto paintAndCode = [&](Strip& s, QImage& Buffer, ScheduleJpegEncoder::RowCoder& coder) {
        if (!coder.startAt(s.top))
            return false;
        std::vector<const quint32*> rows;
        for (size_t k = 0; k < s.bands.size() && !stop; ++k) {
            const auto [top, bottom] = s.bands[k];
            const auto [deviceTop, deviceBottom] = s.devices[k];
            // The band is painted on a device of the rows every call it shows
            // reaches that could be cut, so that none of them is clipped where
            // the whole picture does not clip it; only the band's own rows are
            // cleared and encoded.
            QImage band(Buffer.bits(), Width, deviceBottom - deviceTop + 1, Buffer.bytesPerLine(),
                        QImage::Format_RGB32);
            band.setDotsPerMeterX(perMetre);
            band.setDotsPerMeterY(perMetre);
            // The band's first row on its device: a band from row 100 on a device from row 80
            // starts at 20.
            const int first = top - deviceTop, n = bottom - top + 1;
            for (int r = first; r < first + n; ++r) {
                auto* line = reinterpret_cast<quint32*>(band.scanLine(r));
                std::fill(line, line + Width, 0xffffffffu);
            }
            {
                // The painter has to end with this block, before the rows are read. The shift puts
                // picture row deviceTop on device row 0, so the calls keep their recorded
                // coordinates.
                QPainter painter(&band);
                painter.translate(0, -deviceTop);
                KXPainterCanvas canvas(&band, &painter);
                Recording.paintBand(canvas, top, bottom);
            }
            rows.resize(size_t(n));
            for (int r = 0; r < n; ++r)
                rows[size_t(r)] = reinterpret_cast<const quint32*>(band.constScanLine(first + r));
            if (s.coded.dc.empty()) {
                // some 6 blocks a macroblock, most of them of a few words
                const size_t blocks = size_t((Width + 15) / 16) * size_t((s.bottom - s.top + 16) / 16) * 6;
                // Reserved once a strip, at its first band.
                s.coded.dc.reserve(blocks);
                s.coded.ac.reserve(blocks * 3);
            }
            if (!coder.write(rows.data(), n, s.coded))
                return false;
        }
        // A strip left early because of stop is incomplete and must not be reported as done.
        return !stop.load();
    };
    std::atomic<size_t> next{0};
    std::atomic<bool> outOfMemory{false};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            // a coder a thread, which keeps its coded blocks from strip to strip
            std::unique_ptr<ScheduleJpegEncoder::RowCoder> coder;
            // next++ gives each index to one thread only. After a stop the remaining strips are
            // still taken, but their bands are not painted.
            for (size_t k = next++; k < parts.size(); k = next++) {
                bool ok = false;
                try {
                    if (!coder)
                        coder = std::make_unique<ScheduleJpegEncoder::RowCoder>(encoder, parts[k].top);
                    ok = paintAndCode(parts[k], buffers[size_t(t)], *coder);
                } catch (const std::bad_alloc&) {
                    outOfMemory = true;
                }
                // Set after a bad_alloc too, since the joining loop waits for it.
                parts[k].done.set_value(ok);
            }
        });
    bool ok = true;
    for (Strip& s : parts) {
        // Waits for the strips from top to bottom, whichever is finished first. A failed strip is
        // not put into the file.
        ok = s.done.get_future().get() && encoder.put(s.coded);
        // Lets go of the coded data at once, so joined strips do not pile up in memory.
        s.coded = CodedRows();
        if (!ok) {
            stop = true;
            break;
        }
    }
    // The workers use this function's locals by reference, so they are joined before it returns,
    // after a failure as well.
    for (std::thread& w : workers)
        w.join();
    if (outOfMemory)
        return fail(QStringLiteral("There is not enough memory for a picture of %1 x %2 pixels.").arg(Width).arg(Height));
    return ok && encoder.finish();
}

} // namespace DesignSchedulePicture
