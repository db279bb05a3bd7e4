/*
 * Reads, writes, transforms and measures the entities of a drawing. TDXFObj::load runs the loop
 * over a record's pairs and offers each one to the kind's loadObjData before handling the common
 * groups; save writes the common groups and then calls saveObjData. A block owns its entities and
 * holds their coordinates relative to its base point, while an insert only points at a block found
 * by name in the document. Block boxes are cached and stamped with the document's revision, so a
 * change to a block's contents has to reach markStale. Walks and box computations go through
 * inserts into further blocks and guard against blocks that show themselves.
 */
#include "drawing/dxf/TDXFObj.h"

#include "core/text/KelvraCompString.h"
#include "drawing/dxf/DXFValue.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

constexpr double degToRad = M_PI / 180.0;

XYZRec add(const XYZRec& a, const XYZRec& b)
{
    return XYZRec{a.x + b.x, a.y + b.y, a.z + b.z};
}

XYZRec sub(const XYZRec& a, const XYZRec& b)
{
    return XYZRec{a.x - b.x, a.y - b.y, a.z - b.z};
}

XYZRec mul(const XYZRec& a, const XYZRec& s)
{
    return XYZRec{a.x * s.x, a.y * s.y, a.z * s.z};
}

// About the drawing origin, counter-clockwise, degrees; z stays.
XYZRec rotated(const XYZRec& p, double angle)
{
    const double a = angle * degToRad;
    const double c = std::cos(a);
    const double s = std::sin(a);
    // (1, 0) turned by 90 gives (0, 1), but the cosine of a quarter turn comes out near 6E-17
    // instead of 0, so turned coordinates should not be compared for exact equality.
    return XYZRec{p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

// An empty box starts inverted: minimum at +1.6E38, maximum at -1.6E38. The first point widened in
// replaces both, and a box that got no point stays inverted, which callers can tell by its
// negative width.
XYZRec sentinelMin()
{
    const double s = extentsSentinel();
    return XYZRec{s, s, s};
}

XYZRec sentinelMax()
{
    const double s = extentsSentinel();
    return XYZRec{-s, -s, -s};
}

// Grows the box in place. A coordinate that is not a number fails both comparisons and leaves the
// box as it was, because the old bound is the first argument of min and max.
void widen(XYZRec& mn, XYZRec& mx, const XYZRec& p)
{
    mn.x = std::min(mn.x, p.x);
    mn.y = std::min(mn.y, p.y);
    mn.z = std::min(mn.z, p.z);
    mx.x = std::max(mx.x, p.x);
    mx.y = std::max(mx.y, p.y);
    mx.z = std::max(mx.z, p.z);
}

// Whole numbers of a tracing segment, halves to even.
QString segment(const XYZRec& a, const XYZRec& b)
{
    // Halves go to the even neighbour in the default rounding mode: 2.5 becomes 2 and 3.5 becomes
    // 4. The 'f' format keeps large values out of scientific notation.
    auto r = [](double v) { return QString::number(std::nearbyint(v), 'f', 0); };
    return QStringLiteral("%1 %2 %3 %4").arg(r(a.x), r(a.y), r(b.x), r(b.y));
}

int indexIgnoringCase(const QStringList& list, const QString& name)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace

TDXFObj::TDXFObj(TDXF* newDestObj)
{
    safeSetDestObj(newDestObj);
}

// The layer lists are borrowed from the document, so the three pointers have to change together.
// An entity without a document has no lists, and IsLayerVisible then takes its layer as shown.
void TDXFObj::safeSetDestObj(TDXF* newDestObj)
{
    destObj = newDestObj;
    Obj_Layer_Visible = newDestObj ? &newDestObj->Layer_Visible : nullptr;
    Obj_Layer_Names = newDestObj ? &newDestObj->Layer_Names : nullptr;
}

void TDXFObj::setDestObj(TDXF* newDestObj)
{
    safeSetDestObj(newDestObj);
}

void TDXFObj::writeDXFData(int command, const QString& value)
{
    if (destObj)
        destObj->writeDXFData(command, value);
}

void TDXFObj::writeXYZ(int addition, const XYZRec& data)
{
    if (destObj)
        destObj->writeXYZ(addition, data);
}

namespace {

// A whole number between blanks: blanks, a sign or none, digits, blanks
// (read by hand: every entity's colour passes here).
bool isWholeNumberText(const QString& s)
{
    // Accepts " +7 " but not "7.0", "- 7" or an empty value: a sign must touch its digits, and at
    // least one digit is needed.
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n && s.at(i) == u' ')
        ++i;
    if (i < n && (s.at(i) == u'-' || s.at(i) == u'+'))
        ++i;
    const qsizetype digits = i;
    while (i < n && s.at(i) >= u'0' && s.at(i) <= u'9')
        ++i;
    if (i == digits)
        return false;
    while (i < n && s.at(i) == u' ')
        ++i;
    return i == n;
}

} // namespace

// Starts on the pair that names the record and reads up to the next group 0 that the kind does not
// take. That pair is left untaken, so the caller's next loadLine presents it again. False means
// the file ended inside the record, which a block's load passes on as its own failure.
bool TDXFObj::load()
{
    if (!destObj)
        return false;
    TDXF& r = *destObj;
    // Has to be noted before the first loadLine replaces the record's name. TDXFPolyLineObj uses
    // it to tell a POLYLINE from an LWPOLYLINE.
    m_recordIsPolyline = r.groupIsInCapitals(QLatin1StringView("POLYLINE"));
    r.setPairUsed(true);
    while (r.loadLine()) {
        // The kind goes first, so it can claim a group 0 as well: a polyline takes "VERTEX" and
        // the loop runs on through its vertices, while "SEQEND" is not claimed and ends the
        // record.
        loadObjData();
        if (r.groupCode() == 0 && !pairTaken(r))
            return true; // the next record's pair goes back to the block
        if (!pairTaken(r)) {
            switch (r.groupCode()) {
            case 6:
                lineType = r.getLineType(r.groupValue());
                r.setPairUsed(true);
                break;
            case 39:
                Thickness = 1.0; // the file's value is not used
                r.setPairUsed(true);
                break;
            case 62: {
                int c = -1;
                bool ok = false;
                if (r.readValuesAsText) {
                    ok = isWholeNumberText(r.groupValue());
                    c = ok ? r.groupValue().trimmed().toInt(&ok) : -1;
                } else {
                    ok = DXFValue::wholeNumber(r.groupBytes(), c);
                }
                // Capped at 15 and -1 when unreadable: 7 stays 7, 256 becomes 15, and "7.0" gives
                // -1. Negative whole numbers pass through unchanged.
                colour = qMin(ok ? c : -1, 15);
                r.setPairUsed(true);
                break;
            }
            default:
                break; // dropped after one more presentation
            }
        }
    }
    return false;
}

int TDXFObj::save()
{
    if (!destObj)
        return -1;
    // Group 0 opens the record, so it has to be written before the other pairs of the entity.
    writeDXFData(0, EntityName(objectType));
    writeDXFData(62, QString::number(colour));
    // A thickness in pixels takes precedence and is turned back into drawing units by the view's
    // scale: 4 at a scale of 2 is written as 2. The test for a scale of 0 guards the division.
    if (pixThickness != 0 && destObj->xScaleFactor != 0.0)
        writeDXFData(39, DXFReal(pixThickness / destObj->xScaleFactor));
    else if (Thickness != 0.0)
        writeDXFData(39, DXFReal(Thickness));
    // Saving writes this fixed layer name whatever layer the entity holds, as the block and vertex
    // records do too.
    writeDXFData(8, QStringLiteral("LAYER-0"));
    writeDXFData(6, lineType ? lineType->Name : QStringLiteral("CONTINUOUS"));
    saveObjData();
    return 0;
}

bool TDXFObj::pairTaken(const TDXF& reader)
{
    return reader.pairUsed();
}

void TDXFObj::GetPoints(QStringList&) const
{
}

// The base versions of the transforms change nothing, so a block can apply a transform to its
// whole list without asking which kinds support it.
void TDXFObj::rotate2D(double)
{
    printDebug(QStringLiteral("rotate2D of a kind without rotation"));
}

void TDXFObj::move(const XYZRec&)
{
    printDebug(QStringLiteral("move of a kind without moving"));
}

void TDXFObj::scale(const XYZRec&)
{
    printDebug(QStringLiteral("scale of a kind without scaling"));
}

void TDXFObj::flipHoriz()
{
    printDebug(QStringLiteral("flipHoriz of a kind without mirroring"));
}

std::unique_ptr<TDXFObj> TDXFObj::copy() const
{
    printDebug(QStringLiteral("copy of a kind without copies"));
    // TDXFBlockObj::addEntity ignores nullptr, so copyBlock leaves out a kind without copies and
    // carries on with the rest.
    return nullptr;
}

double TDXFObj::distanceFromPoint(const XYZRec&) const
{
    return 0.0;
}

// Merges the box last computed, so calcBoundingBox has to run first. An inverted, empty box
// changes nothing in extents that started from the sentinels.
void TDXFObj::calcExtents(XYZRec& currMin, XYZRec& currMax) const
{
    currMax.x = std::max(currMax.x, MaxExt.x);
    currMax.y = std::max(currMax.y, MaxExt.y);
    currMax.z = std::max(currMax.z, MaxExt.z);
    currMin.x = std::min(currMin.x, MinExt.x);
    currMin.y = std::min(currMin.y, MinExt.y);
    currMin.z = std::min(currMin.z, MinExt.z);
}

// Marks the result as a copy, which matters for inserts: from then on they collect transforms in
// m_copyPlacement. The layer is not carried over here, so kinds that keep one set it themselves.
// The kind is copied too, so obj has to be of the same class.
void TDXFObj::copyDXFObjStuff(TDXFObj& obj) const
{
    obj.colour = colour;
    obj.destObj = destObj;
    obj.Thickness = Thickness;
    obj.objectType = objectType;
    obj.pixThickness = pixThickness;
    obj.lineType = lineType;
    obj.Obj_Layer_Visible = Obj_Layer_Visible;
    obj.Obj_Layer_Names = Obj_Layer_Names;
    obj.isCopy = true;
}

// Bounds are inclusive and z is tested like x and y. The box has to be computed beforehand, and an
// inverted one holds no point for any ordinary allowance.
bool TDXFObj::fuzzyIsWithinBoundingRect(const XYZRec& P, double Allowance) const
{
    return P.x >= MinExt.x - Allowance && P.x <= MaxExt.x + Allowance && P.y >= MinExt.y - Allowance &&
           P.y <= MaxExt.y + Allowance && P.z >= MinExt.z - Allowance && P.z <= MaxExt.z + Allowance;
}

// Names and flags are parallel lists joined by index, the name compared without regard to case. A
// layer that is not listed counts as shown; a listed one is shown only when its flag is "1".
bool TDXFObj::IsLayerVisible(const QString& LayerName) const
{
    if (!Obj_Layer_Names || !Obj_Layer_Visible)
        return true;
    const int i = indexIgnoringCase(*Obj_Layer_Names, LayerName);
    if (i < 0)
        return true;
    return i < Obj_Layer_Visible->size() && Obj_Layer_Visible->at(i) == QStringLiteral("1");
}

void TDXFObj::SetLayerVisibe(const QString& LayerName, bool Visible)
{
    if (!Obj_Layer_Names || !Obj_Layer_Visible)
        return;
    const int i = indexIgnoringCase(*Obj_Layer_Names, LayerName);
    // An empty string stands for hidden. Names that are not listed are ignored, so hiding such a
    // layer has no effect.
    if (i >= 0 && i < Obj_Layer_Visible->size())
        (*Obj_Layer_Visible)[i] = Visible ? QStringLiteral("1") : QString();
}

// Line

TDXFLineObj::TDXFLineObj(TDXF* newDestObj) : TDXFObj(newDestObj)
{
    objectType = oType::Line;
}

std::unique_ptr<TDXFLineObj> TDXFLineObj::createLine(TDXF* newdestObj, const XYZRec& newLineA, const XYZRec& newLineB)
{
    auto line = std::make_unique<TDXFLineObj>(newdestObj);
    line->LineA = newLineA;
    line->LineB = newLineB;
    return line;
}

// Called from load, which has already checked destObj. The point readers take their coordinate
// pairs themselves, so only the layer pair is marked as taken here. An untouched pair falls back
// to the common groups in TDXFObj::load.
void TDXFLineObj::loadObjData()
{
    TDXF& r = *destObj;
    if (r.groupCode() == 8) {
        Layer = r.groupKeptValue();
        r.setPairUsed(true);
    } else if (r.groupCode() == 10) {
        LineA = r.loadXYZ();
    } else if (r.groupCode() == 11) {
        LineB = r.loadXYZ();
    }
}

void TDXFLineObj::saveObjData()
{
    writeXYZ(0, LineA);
    writeXYZ(1, LineB);
}

void TDXFLineObj::GetPoints(QStringList& PointList) const
{
    // Segments of no length in the plane are left out, so a line that runs only along z gives no
    // tracing segment.
    if (LineA.x != LineB.x || LineA.y != LineB.y)
        PointList.append(segment(LineA, LineB));
}

void TDXFLineObj::rotate2D(double angle)
{
    LineA = rotated(LineA, angle);
    LineB = rotated(LineB, angle);
}

void TDXFLineObj::move(const XYZRec& dist)
{
    LineA = add(LineA, dist);
    LineB = add(LineB, dist);
}

void TDXFLineObj::scale(const XYZRec& s)
{
    LineA = mul(LineA, s);
    LineB = mul(LineB, s);
}

void TDXFLineObj::flipHoriz()
{
    LineA.x = -LineA.x;
    LineB.x = -LineB.x;
}

std::unique_ptr<TDXFObj> TDXFLineObj::copy() const
{
    auto c = createLine(destObj, LineA, LineB);
    copyDXFObjStuff(*c);
    // Copies of lines and polylines go to layer "0" instead of the source's layer, so hiding the
    // source's layer does not hide them.
    c->Layer = QStringLiteral("0");
    return c;
}

void TDXFLineObj::calcBoundingBox()
{
    MinExt = sentinelMin();
    MaxExt = sentinelMax();
    widen(MinExt, MaxExt, LineA);
    widen(MinExt, MaxExt, LineB);
}

// Circle

TDXFCircleObj::TDXFCircleObj(TDXF* newDestObj) : TDXFObj(newDestObj)
{
    objectType = oType::Circle;
}

std::unique_ptr<TDXFCircleObj> TDXFCircleObj::CreateCircle(TDXF* newDestObj, const XYZRec& newPos, double newRadius)
{
    auto circle = std::make_unique<TDXFCircleObj>(newDestObj);
    circle->Pos = newPos;
    circle->Radius = newRadius;
    return circle;
}

void TDXFCircleObj::loadObjData()
{
    TDXF& r = *destObj;
    if (r.groupCode() == 10) {
        Pos = r.loadXYZ();
    } else if (r.groupCode() == 40) {
        Radius = r.groupReal();
        r.setPairUsed(true);
    }
}

void TDXFCircleObj::saveObjData()
{
    writeXYZ(0, Pos);
    writeDXFData(40, DXFReal(Radius));
}

void TDXFCircleObj::rotate2D(double angle)
{
    Pos = rotated(Pos, angle);
}

void TDXFCircleObj::move(const XYZRec& dist)
{
    Pos = add(Pos, dist);
}

void TDXFCircleObj::scale(const XYZRec& s)
{
    Pos = mul(Pos, s);
    // A circle stays a circle: the radius follows the x factor alone. Scaling by (2, 3) moves a
    // centre at (1, 1) to (2, 3) and makes a radius of 5 into 10.
    Radius *= s.x;
}

void TDXFCircleObj::flipHoriz()
{
    Pos.x = -Pos.x;
}

std::unique_ptr<TDXFObj> TDXFCircleObj::copy() const
{
    auto c = CreateCircle(destObj, Pos, Radius);
    copyDXFObjStuff(*c);
    return c;
}

// The radius widens the box in z as well, so a picking point at z 0 is within it when the circle
// lies in the plane.
void TDXFCircleObj::calcBoundingBox()
{
    MinExt = XYZRec{Pos.x - Radius, Pos.y - Radius, Pos.z - Radius};
    MaxExt = XYZRec{Pos.x + Radius, Pos.y + Radius, Pos.z + Radius};
}

// Arc

TDXFArcObj::TDXFArcObj(TDXF* newDestObj) : TDXFObj(newDestObj)
{
    objectType = oType::Arc;
}

std::unique_ptr<TDXFArcObj> TDXFArcObj::createArc(TDXF* newdestObj, const XYZRec& newPos, double newRadius,
                                                  double newSAngle, double newEAngle)
{
    auto arc = std::make_unique<TDXFArcObj>(newdestObj);
    arc->Pos = newPos;
    arc->Radius = newRadius;
    arc->SAngle = newSAngle;
    arc->EAngle = newEAngle;
    return arc;
}

void TDXFArcObj::loadObjData()
{
    TDXF& r = *destObj;
    switch (r.groupCode()) {
    // Returns at once because loadXYZ deals with its own pairs; the plain number groups break out
    // to the shared setPairUsed below. An unknown group returns untaken so that the common groups
    // get their chance.
    case 10: Pos = r.loadXYZ(); return;
    case 40: Radius = r.groupReal(); break;
    case 50: SAngle = r.groupReal(); break;
    case 51: EAngle = r.groupReal(); break;
    default: return;
    }
    r.setPairUsed(true);
}

void TDXFArcObj::saveObjData()
{
    writeXYZ(0, Pos);
    writeDXFData(40, DXFReal(Radius));
    writeDXFData(50, DXFReal(SAngle));
    writeDXFData(51, DXFReal(EAngle));
}

void TDXFArcObj::rotate2D(double angle)
{
    Pos = rotated(Pos, angle);
    // The angles may leave 0 to 360, as 350 turned by 20 becomes 370. That is allowed, since
    // GetQuad and GetLimits reduce them when they are used.
    SAngle += angle;
    EAngle += angle;
}

void TDXFArcObj::move(const XYZRec& dist)
{
    Pos = add(Pos, dist);
}

void TDXFArcObj::scale(const XYZRec& s)
{
    Pos = mul(Pos, s);
    Radius *= s.x;
}

// Quadrants 1 to 4, each including its lower bound: 90 gives 2, and -30 is taken as 330 and gives
// 4. An angle that is not finite gives 1, because fmod would turn infinity into a value no
// comparison sorts.
int TDXFArcObj::GetQuad(double angle)
{
    if (!std::isfinite(angle))
        return 1;
    angle = std::fmod(angle, 360.0);
    if (angle < 0.0)
        angle += 360.0;
    if (angle < 90.0)
        return 1;
    if (angle < 180.0)
        return 2;
    if (angle < 270.0)
        return 3;
    return 4;
}

// Mirrors a direction at the y axis, which is 180 - angle up to whole turns, kept positive for
// angles from 0 up to 360: 30 gives 2 * 90 - 30 = 150, 120 gives 90 - 30 = 60, and 200 gives 4 *
// 90 - 20 = 340.
double TDXFArcObj::flipAngle(double angle)
{
    const int q = GetQuad(angle);
    if (q == 1 || q == 3)
        return (q + 1) * 90.0 - (angle - (q - 1) * 90.0);
    return (q - 1) * 90.0 - (angle - (q - 1) * 90.0);
}

void TDXFArcObj::flipHoriz()
{
    Pos.x = -Pos.x;
    // Mirroring reverses the direction of travel, so the ends change places to keep the arc
    // counter-clockwise: 0 to 90 becomes 90 to 180. Without the saved start angle the second line
    // would use the new one.
    const double s = SAngle;
    SAngle = flipAngle(EAngle);
    EAngle = flipAngle(s);
}

std::unique_ptr<TDXFObj> TDXFArcObj::copy() const
{
    auto c = createArc(destObj, Pos, Radius, SAngle, EAngle);
    copyDXFObjStuff(*c);
    return c;
}

XYZRec TDXFArcObj::GetPos(double r, double angle) const
{
    return XYZRec{Pos.x + r * std::cos(angle * degToRad), Pos.y + r * std::sin(angle * degToRad), 0.0};
}

// Fills in the points that can bound the arc: its two ends, then the places where it crosses an
// axis direction. Returns the index of the last point filled, not their number. Two ends and at
// most four axis points fit the array of six.
int TDXFArcObj::GetLimits(XYZRec (&points)[6]) const
{
    points[0] = GetPos(Radius, SAngle);
    points[1] = GetPos(Radius, EAngle);
    // With an infinite angle no sweep can be formed, so only the two ends count. An end that is
    // not a number is then ignored by widen.
    if (!std::isfinite(EAngle) || !std::isfinite(SAngle))
        return 1;
    // The arc runs counter-clockwise from S through `sweep` degrees (a
    // whole turn when the two angles meet). Both are reduced with fmod: an
    // angle of 1E20, where taking 360 off changes nothing, still ends, and
    // an end angle past a turn (20 to 370) still sweeps its 350 degrees.
    const double s = std::fmod(SAngle, 360.0);
    double sweep = std::fmod(EAngle - SAngle, 360.0);
    // An end angle before the start wraps around: 300 to 60 gives -240 and so 120 degrees. Equal
    // angles give 0 and become a full circle.
    if (sweep <= 0.0)
        sweep += 360.0;
    // the axis directions passed after the start: multiples of 90 in (s, s + sweep]
    const double firstAxis = std::floor(s / 90.0) + 1.0;
    // For 300 to 60 the first axis is number 4 (360 degrees) and floor(420 / 90) is 4, so one
    // crossing is found, at the rightmost point. The clamp keeps the count within the array.
    const int c = static_cast<int>(std::clamp(std::floor((s + sweep) / 90.0) - firstAxis + 1.0, 0.0, 4.0));
    for (int k = 0; k < c; ++k)
        points[2 + k] = GetPos(Radius, (firstAxis + k) * 90.0);
    return c + 1;
}

void TDXFArcObj::calcBoundingBox()
{
    MinExt = sentinelMin();
    MaxExt = sentinelMax();
    XYZRec points[6];
    const int last = GetLimits(points);
    // Runs up to and including last, since GetLimits gives an index.
    for (int i = 0; i <= last; ++i)
        widen(MinExt, MaxExt, points[i]);
}

// Text

TDXFTextObj::TDXFTextObj(TDXF* newDestObj) : TDXFObj(newDestObj)
{
    objectType = oType::TextEnt;
}

std::unique_ptr<TDXFTextObj> TDXFTextObj::CreateText(TDXF* newDestObj, const XYZRec& newPos, const QString& newTextStr,
                                                     double newHeight, double newAngle, const QString& textStyle)
{
    auto text = std::make_unique<TDXFTextObj>(newDestObj);
    text->AlignPos = newPos;
    // newPos is the top of the text, which AlignVert 3 states; Pos is the point one height below.
    // A text at (10, -20) with height 14 gets Pos (10, -34).
    text->Pos = XYZRec{newPos.x, newPos.y - newHeight, newPos.z};
    text->AlignHoriz = 0;
    text->AlignVert = 3;
    text->setTextStyle(textStyle);
    text->TextPtr = newTextStr;
    text->Height = newHeight;
    text->Angle = newAngle;
    return text;
}

// Looks the style up at once, so a style entered in the document later is not found by this text
// until the call is repeated. The name is kept even without a match, and saving writes that name.
void TDXFTextObj::setTextStyle(const QString& style)
{
    TextStyleName = style;
    TextStyle = destObj ? destObj->getTextStyle(style) : nullptr;
}

void TDXFTextObj::loadObjData()
{
    TDXF& r = *destObj;
    switch (r.groupCode()) {
    case 1: TextPtr = r.groupValue(); break;
    case 7: setTextStyle(r.groupValue()); break;
    case 10: Pos = r.loadXYZ(); return;
    case 11: AlignPos = r.loadXYZ(); return;
    case 40: Height = r.groupReal(); break;
    case 50: Angle = r.groupReal(); break;
    case 72: {
        const int h = KelvraCompString::Str_to_Int(r.groupValue());
        // A value outside 0 to 5 is ignored and the alignment held before stays, but the pair
        // still counts as taken.
        if (h >= 0 && h <= 5)
            AlignHoriz = h;
        break;
    }
    case 73: {
        const int v = KelvraCompString::Str_to_Int(r.groupValue());
        if (v == 0 || v == 1 || v == 3)
            AlignVert = v;
        else if (v == 2)
            AlignVert = 4;
        break;
    }
    default: return;
    }
    r.setPairUsed(true);
}

void TDXFTextObj::saveObjData()
{
    writeDXFData(7, TextStyleName);
    if (destObj) {
        destObj->writeRawLine(QStringLiteral("  1"));
        // one text line: a line break inside would end the value early
        QString line = TextPtr;
        line.replace(u'\r', u' ').replace(u'\n', u' ');
        destObj->writeRawLine(line);
    }
    writeXYZ(0, Pos);
    writeDXFData(40, DXFReal(Height));
    writeDXFData(50, DXFReal(Angle));
    // Alignments outside the written range, such as one not set, are saved as 0.
    const int horiz = AlignHoriz >= 1 && AlignHoriz <= 5 ? AlignHoriz : 0;
    int vert = 0;
    if (AlignVert == 1)
        vert = 1;
    else if (AlignVert == 3)
        vert = 3;
    else if (AlignVert == 4)
        vert = 2;
    writeDXFData(72, QString::number(horiz));
    writeDXFData(73, QString::number(vert));
    // The second point is written only when an alignment needs it; texts from CreateText always
    // have one, with their vertical alignment of 3.
    if (horiz != 0 || vert != 0)
        writeXYZ(1, AlignPos);
}

void TDXFTextObj::rotate2D(double angle)
{
    Pos = rotated(Pos, angle);
}

void TDXFTextObj::move(const XYZRec& dist)
{
    Pos = add(Pos, dist);
    AlignPos = add(AlignPos, dist);
}

void TDXFTextObj::scale(const XYZRec& s)
{
    Pos = mul(Pos, s);
    AlignPos = mul(AlignPos, s);
    // The height follows the y factor, unlike the radius of circles and arcs, which follows x.
    Height *= s.y;
}

void TDXFTextObj::flipHoriz()
{
    Pos.x = -Pos.x;
    AlignPos.x = -AlignPos.x;
}

std::unique_ptr<TDXFObj> TDXFTextObj::copy() const
{
    auto c = std::make_unique<TDXFTextObj>(destObj);
    c->AlignHoriz = AlignHoriz;
    c->AlignVert = AlignVert;
    c->Pos = Pos;
    c->AlignPos = AlignPos;
    c->Height = Height;
    c->Angle = Angle;
    c->TextPtr = TextPtr;
    // The copy takes the STANDARD style of the document, not the style of its source.
    c->setTextStyle(QStringLiteral("STANDARD"));
    copyDXFObjStuff(*c);
    return c;
}

void TDXFTextObj::calcBoundingBox()
{
    const bool aligned = AlignHoriz != AlignNotSet && AlignVert != AlignNotSet;
    const double d = aligned && AlignVert == 3 ? Height : 0.0;
    MinExt = XYZRec{Pos.x, Pos.y - d, Pos.z};
    // a text never raises the maximum of a drawing's extents
    MaxExt = sentinelMax();
}

// Polyline

TDXFPolyLineObj::TDXFPolyLineObj(TDXF* newDestObj) : TDXFObj(newDestObj)
{
    objectType = oType::PolyLine;
}

void TDXFPolyLineObj::loadObjData()
{
    TDXF& r = *destObj;
    switch (r.groupCode()) {
    case 0:
        if (r.groupIs(QLatin1StringView("VERTEX"))) {
            // Taking this pair keeps TDXFObj::load from ending the record, and from here on points
            // count as vertices. Another group 0 is left alone and ends it.
            beginVert_ = true; // the vertices belong to this record
            break;
        }
        return;
    // Vertex records pass through here as well, so the layer read last is the one that stays.
    case 8: Layer = r.groupKeptValue(); break;
    case 10: {
        // the POLYLINE record's own point, before its first VERTEX, is not
        // a vertex; LWPOLYLINE vertices come as bare 10/20 pairs
        const XYZRec p = r.loadXY();
        if (beginVert_ || !m_recordIsPolyline)
            addPoint(XYZRec{p.x, p.y, 0.0});
        return;
    }
    case 66: break;
    case 70:
        // The lowest bit marks a closed polyline: 129 is 128 + 1 and closes it, 128 does not,
        // which are the two values saveObjData writes. The flag is set but never cleared while
        // reading.
        if (KelvraCompString::Str_to_Int(r.groupValue()) & 1)
            ClosedPoly = true;
        break;
    default: return;
    }
    r.setPairUsed(true);
}

void TDXFPolyLineObj::saveObjData()
{
    // A zero point for the record itself. When the file is read back it comes before the first
    // VERTEX and is therefore not taken as a vertex.
    writeXYZ(0, XYZRec{});
    writeDXFData(70, ClosedPoly ? QStringLiteral("129") : QStringLiteral("128"));
    writeDXFData(66, QStringLiteral("1"));
    for (const XYZRec& v : Vert) {
        writeDXFData(0, QStringLiteral("VERTEX"));
        writeDXFData(8, QStringLiteral("LAYER-0"));
        writeDXFData(6, QStringLiteral("CONTINUOUS"));
        writeXYZ(0, v);
    }
    // Ends the vertex list: on reading, this group 0 is not claimed by the polyline and so closes
    // the record.
    writeDXFData(0, QStringLiteral("SEQEND"));
}

void TDXFPolyLineObj::GetPoints(QStringList& PointList) const
{
    auto differ = [](const XYZRec& a, const XYZRec& b) { return a.x != b.x || a.y != b.y; };
    for (size_t i = 1; i < Vert.size(); ++i) {
        if (differ(Vert[i - 1], Vert[i]))
            PointList.append(segment(Vert[i - 1], Vert[i]));
    }
    // The closing segment is added only if the ends differ. A closed triangle of three vertices
    // gives three segments, and one that repeats its first point gives three as well.
    if (ClosedPoly && Vert.size() > 1 && differ(Vert.back(), Vert.front()))
        PointList.append(segment(Vert.back(), Vert.front()));
}

void TDXFPolyLineObj::rotate2D(double angle)
{
    for (XYZRec& v : Vert)
        v = rotated(v, angle);
}

void TDXFPolyLineObj::move(const XYZRec& dist)
{
    for (XYZRec& v : Vert)
        v = add(v, dist);
}

void TDXFPolyLineObj::scale(const XYZRec& s)
{
    for (XYZRec& v : Vert)
        v = mul(v, s);
}

void TDXFPolyLineObj::flipHoriz()
{
    for (XYZRec& v : Vert)
        v.x = -v.x;
}

std::unique_ptr<TDXFObj> TDXFPolyLineObj::copy() const
{
    auto c = std::make_unique<TDXFPolyLineObj>(destObj);
    c->ClosedPoly = ClosedPoly;
    c->beginVert_ = beginVert_;
    c->Vert = Vert;
    copyDXFObjStuff(*c);
    c->Layer = QStringLiteral("0");
    return c;
}

void TDXFPolyLineObj::calcBoundingBox()
{
    MinExt = sentinelMin();
    MaxExt = sentinelMax();
    // Without vertices the box stays inverted and adds nothing to the box of a block.
    for (const XYZRec& v : Vert)
        widen(MinExt, MaxExt, v);
}

// Block

TDXFBlockObj::TDXFBlockObj(TDXF* newDestObj, const QString& BlockName) : TDXFObj(newDestObj), name(BlockName)
{
    objectType = oType::Block;
}

void TDXFBlockObj::setDestObj(TDXF* newDestObj)
{
    // Each entity holds its own pointer to the document, so a block that changes documents has to
    // pass the new one on to its whole list.
    for (const auto& e : list)
        e->setDestObj(newDestObj);
    safeSetDestObj(newDestObj);
}

// Takes the entity over and shifts it from drawing coordinates to the base point: with Pos (10,
// 5), a line start at (12, 5) is held as (2, 0). The returned pointer stays good while the entity
// is in the list, even as the list grows, because the list holds owning pointers and not the
// entities.
TDXFObj* TDXFBlockObj::addEntity(std::unique_ptr<TDXFObj> newEntity)
{
    if (!newEntity)
        return nullptr;
    if (isEntityBlock && destObj)
        destObj->DXF_dataAvailable = true;
    markStale();
    list.push_back(std::move(newEntity));
    TDXFObj* e = list.back().get();
    e->move(XYZRec{-Pos.x, -Pos.y, -Pos.z});
    return e;
}

// Destroys the entity, so pointers borrowed from addEntity are dead afterwards. A pointer that is
// not in the list removes nothing.
void TDXFBlockObj::deleteEntity(TDXFObj* delEntity)
{
    if (!delEntity)
        return;
    markStale();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == delEntity) {
            list.erase(it);
            return;
        }
    }
}

bool TDXFBlockObj::setBlockName(const QString& BlockName)
{
    if (BlockName.contains(u' '))
        printDebug(QStringLiteral("block name with a blank: ") + BlockName);
    if (!destObj) {
        name = BlockName;
        return true;
    }
    // Refuses a name already in the document, which includes this block's own present name once it
    // is entered.
    if (destObj->getBlock(BlockName))
        return false;
    // The name has to change before the loop, because linkToBlockName finds the block through the
    // document by its new name. The inserts to update are recognised by the block they point at,
    // not by the name they hold.
    name = BlockName;
    for (const auto& b : destObj->blocks()) {
        for (const auto& e : b->entities()) {
            if (e->objectType != oType::Insert)
                continue;
            if (auto* insert = dynamic_cast<TDXFInsertObj*>(e.get()); insert && insert->BlockStruc == this)
                insert->linkToBlockName(BlockName, BlockName);
        }
    }
    return true;
}

void TDXFBlockObj::setBasePoint(const XYZRec& newPos)
{
    // Keeps base point plus held coordinate constant: moving the base from (0, 0) to (10, 5)
    // shifts the entities by (-10, -5). Inserts that are not copies ignore move and keep their
    // InsertPos.
    const XYZRec shift = sub(Pos, newPos);
    for (const auto& e : list)
        e->move(shift);
    Pos = newPos;
    markStale();
}

// Reads a block, or the entities section, up to its end marker and hands that marker back untaken.
// False when the file ends first; the entities read until then stay in the list.
bool TDXFBlockObj::load()
{
    if (!destObj)
        return false;
    TDXF& r = *destObj;
    XYZRec base;
    r.setPairUsed(true);
    markStale();
    for (;;) {
        if (!r.loadLine())
            return false;
        if (r.groupCode() != 0) {
            if (r.groupCode() == 2) {
                name = r.groupValue();
                r.setPairUsed(true);
            } else if (r.groupCode() == 10) {
                base = r.loadXYZ();
            } else {
                r.setPairUsed(true);
            }
            continue;
        }
        if (r.groupIsInCapitals(QLatin1StringView("ENDBLK")) || r.groupIsInCapitals(QLatin1StringView("ENDSEC")))
            break;
        std::unique_ptr<TDXFObj> entity =
            createObj(r.readValuesAsText ? EntityCode(r.groupValue()) : entityCodeOfBytes(r.groupBytes()), destObj);
        // The skip stops at the next group 0 and marks it untaken, so the outer loop sees that
        // record's name again. This also passes over the SEQEND that closes a polyline.
        if (!entity) {
            // an entity this drawing does not use: skipped to the next record
            r.setPairUsed(true);
            for (;;) {
                if (!r.loadLine())
                    return false;
                if (r.groupCode() == 0)
                    break;
                r.setPairUsed(true);
            }
            r.setPairUsed(false);
            continue;
        }
        // The entity stops at the next record's name without taking it, so the loadLine at the top
        // of the loop presents that name again.
        if (!entity->load())
            return false;
        list.push_back(std::move(entity)); // as read: no base-point shift yet
        // ByteCounter adds two per line for the line end, so it can pass the size of a file with
        // one-character line ends; the clamp keeps the progress at 100 or below.
        if (r.fSize > 0)
            r.setGauge(static_cast<int>(std::clamp<qint64>(r.ByteCounter * 100 / r.fSize, 0, 100)));
    }
    // the entities are held relative to the base point read; at the origin
    // that moves nothing (numbers are read without a negative zero, so no
    // coordinate changes by adding 0), and the many entities of a drawing's
    // own section are not walked for it
    if (!(base == XYZRec{}) || !(Pos == XYZRec{}))
        setBasePoint(base);
    // Leaves ENDBLK or ENDSEC for the caller to read once more.
    r.setPairUsed(false);
    return true;
}

int TDXFBlockObj::save()
{
    if (!destObj)
        return -1;
    const XYZRec base = Pos;
    // Entities are held relative to the base point but written in drawing coordinates, so the base
    // goes to the origin for the time of writing and is put back at the end. Both steps mark the
    // boxes stale, though the drawing ends up as before.
    setBasePoint(XYZRec{});
    if (isEntityBlock) {
        // The entity block writes just the section's name here, not the pairs that open and close
        // the section.
        writeDXFData(2, QStringLiteral("ENTITIES"));
        for (const auto& e : list)
            e->save();
    } else {
        writeDXFData(0, QStringLiteral("BLOCK"));
        writeDXFData(8, QStringLiteral("LAYER-0"));
        writeDXFData(2, name);
        writeDXFData(3, name);
        writeDXFData(70, QStringLiteral("64"));
        writeXYZ(0, base);
        for (const auto& e : list)
            e->save();
        writeDXFData(0, QStringLiteral("ENDBLK"));
    }
    setBasePoint(base);
    return 0;
}

// Works on the held coordinates, so the turn is about the block's base point. The same goes for
// scale and flipHoriz below.
void TDXFBlockObj::rotate2D(double angle)
{
    for (const auto& e : list)
        e->rotate2D(angle);
    markStale();
}

void TDXFBlockObj::move(const XYZRec& dist)
{
    // Leaving early for a zero distance spares the cached boxes of the whole document, which
    // markStale would discard.
    if (dist == XYZRec{})
        return;
    for (const auto& e : list)
        e->move(dist);
    markStale();
}

void TDXFBlockObj::scale(const XYZRec& s)
{
    for (const auto& e : list)
        e->scale(s);
    markStale();
}

void TDXFBlockObj::flipHoriz()
{
    for (const auto& e : list)
        e->flipHoriz();
    markStale();
}

// The copy gets a free name but is not entered in the document, so getBlock does not find it until
// a caller inserts it. It is never an entity block, whatever its source was.
std::unique_ptr<TDXFBlockObj> TDXFBlockObj::copyBlock() const
{
    auto c = std::make_unique<TDXFBlockObj>(destObj, name + QStringLiteral("Copy"));
    if (destObj) {
        const QString unused = destObj->getUnusedBlockName(c.get());
        if (!unused.isEmpty())
            c->name = unused;
    }
    c->Pos = Pos;
    c->isDraw = isDraw;
    c->isSelected = isSelected;
    c->isEntityBlock = false;
    copyDXFObjStuff(*c);
    // inserts copy as references to the blocks they show, so a copy costs
    // as much as the block's own list however deep its inserts nest
    for (const auto& e : list)
        c->addEntity(e->copy());
    changedSinceLastBoundsUpdate = true;
    return c;
}

std::unique_ptr<TDXFObj> TDXFBlockObj::copy() const
{
    return copyBlock();
}

// The flag covers this block and the revision covers the others: blocks that show this one through
// inserts cannot be told directly, so the document's count makes their boxes stale too.
void TDXFBlockObj::markStale()
{
    changedSinceLastBoundsUpdate = true;
    if (destObj)
        destObj->noteBlockChange();
}

bool TDXFBlockObj::boxIsCurrent() const
{
    return !changedSinceLastBoundsUpdate && (!destObj || destObj->blocksRevision() == m_boxRevision);
}

// Computes the box at most once per revision, so a block shown by a thousand inserts is measured
// once. It recurses through TDXFInsertObj::calcBoundingBox, which calls this method on the
// inserted block. Entities on hidden layers are left out.
void TDXFBlockObj::calcBoundingBox()
{
    // an insert of this block met while its box is being computed (a block
    // that shows itself) adds nothing
    if (boxIsCurrent() || m_boxBusy)
        return;
    m_boxBusy = true;
    if (destObj)
        destObj->countBlockBoxPass();
    // Texts are gathered apart from the geometry because they only lower the minimum. Inserts need
    // both boxes to place each one by itself.
    DXFBox geometry;
    DXFBox texts;
    for (const auto& e : list) {
        if (!e->IsLayerVisible(e->GetLayer()))
            continue;
        e->calcBoundingBox();
        if (e->objectType == oType::TextEnt) {
            texts.add(e->MinExt); // a text never raises the maximum
        } else if (const auto* insert = e->objectType == oType::Insert
                                              ? dynamic_cast<const TDXFInsertObj*>(e.get())
                                              : nullptr) {
            // the kind first: the many plain entities cost no cast
            geometry.unite(insert->geometryBox());
            texts.unite(insert->textBox());
        } else if (const auto* block =
                       e->objectType == oType::Block ? dynamic_cast<const TDXFBlockObj*>(e.get()) : nullptr) {
            geometry.unite(block->geometryBox());
            texts.unite(block->textBox());
        } else {
            geometry.unite(DXFBox(e->MinExt, e->MaxExt));
        }
    }
    m_geometryBox = geometry;
    m_textBox = texts;
    MinExt = XYZRec{std::min(geometry.min.x, texts.min.x), std::min(geometry.min.y, texts.min.y),
                    std::min(geometry.min.z, texts.min.z)};
    MaxExt = geometry.max;
    // Marked as current only after the nested boxes are done; the revision stored here is what
    // boxIsCurrent compares later.
    changedSinceLastBoundsUpdate = false;
    m_boxRevision = destObj ? destObj->blocksRevision() : 0;
    m_boxBusy = false;
}

// Visits the plain entities depth first in list order, with the transform that puts each in its
// place. Returns how many the visitor accepted; one it refused ends the walk and is not counted.
qint64 TDXFBlockObj::forEachPlaced(const PlacedVisitor& visit, const DXFTransform& outer) const
{
    qint64 visited = 0;
    walk(visit, outer, 0, visited);
    return visited;
}

bool TDXFBlockObj::walk(const PlacedVisitor& visit, const DXFTransform& outer, int depth, qint64& visited) const
{
    // m_walking marks the blocks on the present path, not those already visited, so a block can be
    // shown by many inserts but not inside itself. False is kept for stopping the whole walk.
    if (m_walking || depth > TDXF::MaxBlockNesting)
        return true; // shows nothing, the rest of the walk goes on
    m_walking = true;
    bool goOn = true;
    for (const auto& e : list) {
        // the kind is checked first so that the many plain entities cost no cast
        const auto* insert = e->objectType == oType::Insert ? dynamic_cast<const TDXFInsertObj*>(e.get()) : nullptr;
        const auto* block = e->objectType == oType::Block ? dynamic_cast<const TDXFBlockObj*>(e.get()) : nullptr;
        if (insert) {
            if (const TDXFBlockObj* b = insert->getLinkedBlock())
                goOn = b->walk(visit, insert->placement().then(outer), depth + 1, visited);
        } else if (block) {
            goOn = block->walk(visit, outer, depth + 1, visited);
        } else {
            // Stops the whole walk at the limit or when the visitor returns false.
            goOn = visited < TDXF::MaxExpandedEntities && visit(*e, outer);
            if (goOn)
                ++visited;
        }
        if (!goOn)
            break;
    }
    // Must also be reached by a stopped walk, hence the break above and no return: a mark left
    // behind would make the block show nothing in later walks.
    m_walking = false;
    return goOn;
}

void TDXFBlockObj::setSelect(bool sel)
{
    for (const auto& e : list)
        e->setSelect(sel);
    isSelected = sel;
}

// Rebuilds both parallel lists from this block's own entities, without looking into the blocks its
// inserts show. The flags all start as shown again, so layers hidden before are forgotten.
void TDXFBlockObj::GetAllLayerNames()
{
    if (!destObj)
        return;
    QStringList& names = destObj->Layer_Names;
    QStringList& visible = destObj->Layer_Visible;
    names.clear();
    visible.clear();
    // entities of one layer mostly follow each other: a layer the one
    // before had is listed already; the others are looked for by their
    // names as written (a drawing spells a layer the same way throughout),
    // and only a name not met before is case-folded and looked for among
    // the folded names listed
    QSet<QString> listed;
    QSet<QString> met;
    QString previous;
    bool first = true;
    for (const auto& e : list) {
        const QString layer = e->GetLayer();
        if (!first && layer == previous)
            continue;
        first = false;
        previous = layer;
        if (met.contains(layer))
            continue;
        met.insert(layer);
        const QString folded = layer.toCaseFolded();
        if (!listed.contains(folded)) {
            listed.insert(folded);
            // Of spellings that differ only in case the first met is listed: "Wall" followed by
            // "WALL" gives just "Wall".
            names.append(layer);
        }
    }
    names.sort(Qt::CaseInsensitive);
    for (qsizetype i = 0; i < names.size(); ++i)
        visible.append(QStringLiteral("1"));
}

// Insert

TDXFInsertObj::TDXFInsertObj(TDXF* newDestObj) : TDXFObj(newDestObj)
{
    objectType = oType::Insert;
}

std::unique_ptr<TDXFInsertObj> TDXFInsertObj::CreateInsert(TDXF* newdestObj, const XYZRec& newPos,
                                                           const QString& newBlockName, const QString& FromBlockName,
                                                           double newAngle)
{
    auto insert = std::make_unique<TDXFInsertObj>(newdestObj);
    insert->InsertPos = newPos;
    insert->linkToBlockName(newBlockName, FromBlockName);
    insert->angle = newAngle;
    return insert;
}

// The name held and the name looked up may differ. Without a matching block BlockStruc is null and
// the insert shows nothing until the link is made again.
void TDXFInsertObj::linkToBlockName(const QString& newBlockName, const QString& FromBlockName)
{
    BlockName = newBlockName;
    BlockStruc = destObj ? destObj->getBlock(FromBlockName) : nullptr;
}

void TDXFInsertObj::getBlockStruc()
{
    // a copy shows the block its source showed
    BlockStruc = destObj ? destObj->getBlock(isCopy ? m_sourceName : BlockName) : nullptr;
}

void TDXFInsertObj::loadObjData()
{
    TDXF& r = *destObj;
    // A factor of 0 would flatten the block, so it is read as 1, as is a value whose number comes
    // out as 0.
    auto factor = [&r]() {
        const double v = r.groupReal();
        return v == 0.0 ? 1.0 : v;
    };
    switch (r.groupCode()) {
    // The block may not be in the document yet at this point; the name is kept so that
    // getBlockStruc can find it later.
    case 2: linkToBlockName(r.groupValue(), r.groupValue()); break;
    case 10: InsertPos = r.loadXYZ(); return;
    case 41: xScaleFactor = factor(); break;
    case 42: yScaleFactor = factor(); break;
    case 43: zScaleFactor = factor(); break;
    case 50: angle = r.groupReal(); break;
    default: return;
    }
    r.setPairUsed(true);
}

void TDXFInsertObj::saveObjData()
{
    writeDXFData(2, BlockName);
    writeXYZ(0, InsertPos);
    writeDXFData(41, DXFReal(xScaleFactor));
    writeDXFData(42, DXFReal(yScaleFactor));
    writeDXFData(43, DXFReal(zScaleFactor));
    writeDXFData(50, DXFReal(angle));
}

// Applies the insert's angle, scale and position to the block itself, in the same order as
// placement(). The entities of the block are changed, so other inserts that show it are affected
// too.
void TDXFInsertObj::MoveBlock(TDXFBlockObj& block) const
{
    if (angle != 0.0)
        block.rotate2D(angle);
    if (xScaleFactor != 1.0 || yScaleFactor != 1.0 || zScaleFactor != 1.0)
        block.scale(XYZRec{xScaleFactor, yScaleFactor, zScaleFactor});
    if (!(InsertPos == XYZRec{}))
        block.move(InsertPos);
}

DXFTransform TDXFInsertObj::placement() const
{
    // turned before it is scaled, then moved
    return m_copyPlacement.then(DXFTransform::rotation(angle))
        .then(DXFTransform::scaling(XYZRec{xScaleFactor, yScaleFactor, zScaleFactor}))
        .then(DXFTransform::translation(InsertPos));
}

// An original insert ignores turning and moving, and so keeps its position when its block changes
// the base point. A copy adds the transform after those it has collected.
void TDXFInsertObj::rotate2D(double a)
{
    if (isCopy)
        m_copyPlacement = m_copyPlacement.then(DXFTransform::rotation(a));
}

void TDXFInsertObj::move(const XYZRec& dist)
{
    if (isCopy)
        m_copyPlacement = m_copyPlacement.then(DXFTransform::translation(dist));
}

void TDXFInsertObj::scale(const XYZRec& s)
{
    InsertPos = mul(InsertPos, s);
    if (isCopy)
        m_copyPlacement = m_copyPlacement.then(DXFTransform::scaling(s));
}

void TDXFInsertObj::flipHoriz()
{
    InsertPos.x = -InsertPos.x;
    if (isCopy)
        m_copyPlacement = m_copyPlacement.then(DXFTransform::mirrorX());
}

std::unique_ptr<TDXFObj> TDXFInsertObj::copy() const
{
    // BlockStruc is set again further down because this lookup by name finds no source block when
    // the insert being copied is itself a copy.
    auto c = CreateInsert(destObj, InsertPos, BlockName, BlockName, angle);
    c->xScaleFactor = xScaleFactor;
    c->yScaleFactor = yScaleFactor;
    c->zScaleFactor = zScaleFactor;
    copyDXFObjStuff(*c);
    // the copy shows the same block, not a copy of it: copying nested
    // inserts block by block grows with every level
    c->m_sourceName = isCopy ? m_sourceName : BlockName;
    c->m_copyPlacement = isCopy ? m_copyPlacement : DXFTransform{};
    c->BlockStruc = BlockStruc;
    c->BlockName = QStringLiteral("Local copy");
    return c;
}

void TDXFInsertObj::calcBoundingBox()
{
    // Emptied before the checks, so that an insert that shows nothing leaves no box from an
    // earlier computation.
    m_geometryBox = DXFBox();
    m_textBox = DXFBox();
    MinExt = sentinelMin();
    MaxExt = sentinelMax();
    // a block that shows itself, or nesting past the bound, adds nothing
    if (!BlockStruc || BlockStruc->boxBeingComputed() ||
        (destObj && destObj->placementDepth >= TDXF::MaxBlockNesting))
        return;
    // The depth is raised just around the nested computation, and the two steps have to stay
    // paired: a count left too high would make later inserts come out empty.
    if (destObj)
        ++destObj->placementDepth;
    BlockStruc->calcBoundingBox();
    if (destObj)
        --destObj->placementDepth;
    const DXFTransform t = placement();
    // Places the block's finished boxes instead of going through its entities again, so an insert
    // costs the same however much its block holds.
    m_geometryBox = BlockStruc->geometryBox().placed(t);
    m_textBox = BlockStruc->textBox().placed(t);
    MinExt = XYZRec{std::min(m_geometryBox.min.x, m_textBox.min.x), std::min(m_geometryBox.min.y, m_textBox.min.y),
                    std::min(m_geometryBox.min.z, m_textBox.min.z)};
    MaxExt = m_geometryBox.max;
}
