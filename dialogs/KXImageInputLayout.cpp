/*
 * Reads and writes a panel's layout as a bare sequence of values, finds the picture files that
 * belong to it, and does the arithmetic for placing, hitting and wrapping its items. readLayout
 * and writeLayout handle the leading values and pass the items one by one to readItem and
 * writeItem, which must keep the same order because nothing in the stream names a value. No
 * function here keeps state between calls.
 */
#include "dialogs/KXImageInputLayout.h"

#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "core/maths/RealToInt.h"

#include <QFileInfo>

#include <cmath>
#include <cstdlib>

namespace KXImageInputLayout {

using RealToInt::roundHalfEvenToInt;

namespace {

// TKXImageInput starts with scale 0.0, so a conversion made before it is scaled takes one image
// unit as one pixel instead of dividing by zero.
double nonZero(double scale)
{
    return scale == 0.0 ? 1.0 : scale;
}

} // namespace

// A value added to the format needs a higher version and a guarded read at the end; anywhere else
// it would shift all later values of older files.
void readItem(TKXReader& reader, ItemRecord& item, int version)
{
    item.alignPointX = reader.ReadInteger();
    item.alignPointY = reader.ReadInteger();
    item.width = reader.ReadInteger();
    item.height = reader.ReadInteger();
    item.isCaption = reader.ReadBoolean();
    item.alignVert1 = reader.ReadVAlign();
    item.alignHoriz = reader.ReadHAlign();
    item.varName = reader.ReadString();
    item.caption = reader.ReadString();
    item.units = reader.ReadString();
    item.hint = reader.ReadString();
    item.baseFontHeight = reader.ReadFloat();
    reader.ReadTFont(item.font);
    item.MinValue = reader.ReadInteger();
    item.MaxValue = reader.ReadInteger();
    if (version >= 2) {
        item.maxCheck = reader.ReadBoolean();
        item.maxEquation = reader.ReadString();
    } else {
        // Records of version 0 and 1 end at MaxValue. Resetting both fields keeps a reused item
        // from holding values of an earlier read.
        item.maxCheck = false;
        item.maxEquation.clear();
    }
}

void writeItem(TKXWriter& writer, const ItemRecord& item, int version)
{
    writer.WriteInteger(item.alignPointX);
    writer.WriteInteger(item.alignPointY);
    writer.WriteInteger(item.width);
    writer.WriteInteger(item.height);
    writer.WriteBoolean(item.isCaption);
    writer.WriteVAlign(item.alignVert1);
    // items never carry AH_None, which has no text of its own
    writer.WriteHAlign(item.alignHoriz == Kelvraatyp::AH_None ? Kelvraatyp::AH_Center : item.alignHoriz);
    writer.WriteString(item.varName);
    writer.WriteString(item.caption);
    writer.WriteString(item.units);
    writer.WriteString(item.hint);
    writer.WriteFloat(item.baseFontHeight);
    writer.WriteTFont(item.font);
    writer.WriteInteger(item.MinValue);
    writer.WriteInteger(item.MaxValue);
    if (version >= 2) {
        writer.WriteBoolean(item.maxCheck);
        writer.WriteString(item.maxEquation);
    }
}

ReadResult readLayout(TKXReader& reader, Layout& layout, qint64 bytesLeft)
{
    // The status starts as NotValid, so the early returns for a bad file need only set the
    // message.
    ReadResult result;
    const qint64 start = reader.position();
    try {
        if (reader.ReadString() != FileHeader) {
            result.message = NotValidMessage;
            return result;
        }
        result.version = reader.ReadInteger();
        if (result.version >= 3) {
            result.status = ReadStatus::NewerVersion;
            result.message = NewerVersionMessage.arg(result.version);
            return result;
        }
        if (result.version < 0) {
            result.message = NotValidMessage;
            return result;
        }
        Layout fresh;
        fresh.pictureFile = reader.ReadString();
        fresh.baseWidth = reader.ReadInteger();
        fresh.baseHeight = reader.ReadInteger();
        fresh.baseDPI = reader.ReadInteger();
        const qint32 count = reader.ReadInteger();
        // Counted from where the reader stood on entry. With bytesLeft 200 and 86 bytes used so
        // far, 114 remain and 114 / 38 allows 3 items, so a count of 4 is refused.
        const qint64 left = bytesLeft < 0 ? -1 : bytesLeft - (reader.position() - start);
        if (count < 0 || (left >= 0 && count > left / MinItemBytes)) {
            result.message = NotValidMessage;
            return result;
        }
        for (qint32 i = 0; i < count; ++i) {
            ItemRecord item;
            readItem(reader, item, result.version);
            fresh.items.append(std::move(item));
        }
        // a layout of known extent ends with its counted items: more
        // bytes are items the count lost, so half a panel is no panel
        if (bytesLeft >= 0 && reader.position() - start != bytesLeft) {
            result.message = NotValidMessage;
            return result;
        }
        layout = std::move(fresh);
        result.status = ReadStatus::Ok;
        return result;
    } catch (const TKXReadError&) {
        result.status = ReadStatus::NotValid;
        result.message = NotValidMessage;
        return result;
    }
}

// The count goes ahead of the items because readLayout loops by it. A version of 3 or more would
// be refused on reading.
void writeLayout(TKXWriter& writer, const Layout& layout, int version)
{
    writer.WriteString(FileHeader);
    writer.WriteInteger(version);
    writer.WriteString(layout.pictureFile);
    writer.WriteInteger(layout.baseWidth);
    writer.WriteInteger(layout.baseHeight);
    writer.WriteInteger(layout.baseDPI);
    writer.WriteInteger(static_cast<qint32>(layout.items.size()));
    for (const ItemRecord& item : layout.items)
        writeItem(writer, item, version);
}

QString pictureInFolder(const QString& layoutFile, const QString& storedPicture)
{
    // the stored name may come from another system: both separators count
    QString name = storedPicture;
    // The stored name D:\Pics\Beam.JPG with the layout /jobs/a.pct gives /jobs/Beam.JPG.
    name.replace(u'\\', u'/');
    name = name.section(u'/', -1);
    if (name.isEmpty())
        return {};
    return QFileInfo(layoutFile).absolutePath() + u'/' + name;
}

QString findPictureFile(const QString& name)
{
    // completeBaseName drops only the last extension, so Beam.v2.BMP is first tried as
    // Beam.v2.JPG. Lower case is tried too, for file systems that tell the cases apart.
    const QFileInfo info(name);
    const QString stem = info.path() + u'/' + info.completeBaseName();
    for (const QString& ext : PictureExtensions) {
        for (const QString& candidate : {stem + ext, stem + ext.toLower()}) {
            if (QFileInfo::exists(candidate))
                return candidate;
        }
    }
    return name;
}

QString printVariant(const QString& name)
{
    const qsizetype dot = name.indexOf(u'.');
    if (dot < 0)
        return {};
    return name.left(dot) + QStringLiteral("_P") + name.mid(dot);
}

int tX(int panel, int origin, double scale)
{
    return roundHalfEvenToInt((panel - origin) / nonZero(scale));
}

int RtX(int image, int origin, double scale)
{
    // Undoes tX only up to rounding: at scale 0.5 and origin 0, image 3 becomes panel 2, which tX
    // turns into 4.
    return roundHalfEvenToInt(image * nonZero(scale)) + origin;
}

// size is in panel pixels but alignPoint in image units, hence the division by the scale.
// Right-aligned at 100 with size 30, scale 2 and origin 10, left is 85 and the result 180, so the
// right edge falls on 210, the panel position of 100.
int placeHoriz(Kelvraatyp::TKXAlignHoriz align, int alignPoint, int size, double scale, int origin)
{
    const double s = nonZero(scale);
    double left = alignPoint;
    if (align == Kelvraatyp::AH_Right)
        left = alignPoint - size / s;
    else if (align == Kelvraatyp::AH_Center)
        left = alignPoint - size / s / 2.0;
    // The inner rounding puts the edge on a whole image unit before scaling: centred, the same
    // item goes from 92.5 to 92 to 194.
    return roundHalfEvenToInt(roundHalfEvenToInt(left) * s + origin);
}

int placeVert(Kelvraatyp::TKXAlignVert align, int alignPoint, int size, double scale, int origin)
{
    const double s = nonZero(scale);
    double top = alignPoint;
    if (align == Kelvraatyp::AV_Bottom)
        top = alignPoint - size / s;
    else if (align == Kelvraatyp::AV_Center)
        top = alignPoint - size / s / 2.0;
    return roundHalfEvenToInt(roundHalfEvenToInt(top) * s + origin);
}

bool LineHitTest(QPoint p1, QPoint p2, QPoint q, int t)
{
    if (p1 == p2)
        return false;
    const int dx = p2.x() - p1.x();
    const int dy = p2.y() - p1.y();
    const bool inBox = q.x() >= std::min(p1.x(), p2.x()) - t && q.x() <= std::max(p1.x(), p2.x()) + t
        && q.y() >= std::min(p1.y(), p2.y()) - t && q.y() <= std::max(p1.y(), p2.y()) + t;
    if (dx == 0 || dy == 0)
        return inBox;
    const double m = static_cast<double>(dy) / dx;
    // On a line of slope 20, one pixel sideways moves yOnLine by 20, so the height test below
    // would miss clicks right beside a steep line.
    if (std::fabs(m) > 20.0 || std::fabs(m) < 0.05)
        return inBox;
    // Measured straight up or down, not square to the line. For (0,0) to (100,50) with t 3,
    // yOnLine at x 40 is 20, so (40,22) hits and (40,24) misses.
    const double yOnLine = p1.y() + m * (q.x() - p1.x());
    return inBox && std::fabs(q.y() - yOnLine) <= t;
}

QStringList wrapCaption(const QString& caption, int wrapWidth, const std::function<int(const QString&)>& measure)
{
    QStringList lines;
    QString line;
    qsizetype i = 0;
    while (i < caption.size()) {
        const QChar c = caption.at(i);
        if (c == u'~') {
            lines.append(line);
            line.clear();
            i += 2; // the break and the one character after it
            continue;
        }
        line += c;
        ++i;
        // Measuring after each added character lets an unfinished word move whole to the next
        // line. With one unit per character and width 6, "one two six" is first cut at "one tw",
        // "tw" is carried on, and the lines are one, two, six.
        if (wrapWidth > 0 && measure(line) >= wrapWidth) {
            const qsizetype blank = line.lastIndexOf(u' ');
            if (blank >= 0) {
                lines.append(line.left(blank));
                line = line.mid(blank + 1);
            } else {
                lines.append(line);
                line.clear();
            }
        }
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

} // namespace KXImageInputLayout
