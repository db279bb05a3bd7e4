/*
 * Collects the keys typed for a line move and turns them into an offset in whole millimetres.
 * typeChar and arrowKey guard each other: a comma is refused once a direction is set, and a
 * direction is refused once a comma is typed, so the two kinds of entry do not mix. accept reads
 * the collected state without changing it and tries direction, then angle and distance, then
 * dx,dy.
 */
#include "takeoff/dialogs/MoveLineRules.h"

#include "core/maths/RealToInt.h"
#include "core/text/KelvraCompString.h"
#include "takeoff/editor/TPlanEditorState.h"

#include <cmath>

namespace {

// cosine and sine of an angle in degrees, exact at multiples of 90
void cosSin(double degrees, double& c, double& s)
{
    // fmod keeps the sign, so a turn is added before the second fmod: -90 becomes 270 and 450
    // becomes 90. Without the exact cases the cosine of 90 degrees would come out slightly off
    // zero.
    const double turned = std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0);
    if (turned == 0.0) { c = 1; s = 0; return; }
    if (turned == 90.0) { c = 0; s = 1; return; }
    if (turned == 180.0) { c = -1; s = 0; return; }
    if (turned == 270.0) { c = 0; s = -1; return; }
    const double r = degrees * M_PI / 180.0;
    c = std::cos(r);
    s = std::sin(r);
}

QPoint polar(double degrees, int distance)
{
    double c = 0, s = 0;
    cosSin(degrees, c, s);
    return QPoint(RealToInt::roundToInt(distance * c), RealToInt::roundToInt(distance * s));
}

} // namespace

void MoveLineRules::typeChar(QChar c)
{
    if (c == u'\b') {
        typed.chop(1);
        return;
    }
    if (c == u'-' || (c >= u'0' && c <= u'9'))
        typed += c;
    else if (c == u',' && direction.isEmpty())
        typed += c;
}

bool MoveLineRules::arrowKey(int key)
{
    QChar arrow;
    int keyAngle = 0;
    if (!TPlanEditorState::directionKey(key, arrow, keyAngle))
        return false;
    // One word may already be there: "500" followed by an arrow keeps 500 as the distance.
    if (KelvraCompString::WordCnt(typed) > 1 || typed.contains(u','))
        return false;
    direction = QString(arrow) + u' ';
    angle = keyAngle;
    return true;
}

MoveLineRules::Result MoveLineRules::accept() const
{
    Result r;
    if (!direction.isEmpty()) {
        const int distance = TPlanEditorState::EvaluateTypedNumber(typed.section(u',', 0, 0));
        if (distance == 0) {
            r.error = true;
            r.message = QStringLiteral("An invalid distance was entered. Line not moved");
            return r;
        }
        r.offset = polar(angle, distance);
        return r;
    }
    // "45 1000" is 1000 at 45 degrees and gives the offset 707,707.
    if (KelvraCompString::WordCnt(typed) == 2) {
        const double degrees = KelvraCompString::Str_to_Real(KelvraCompString::ExtractWords(1, 1, typed));
        const int distance = TPlanEditorState::EvaluateTypedNumber(KelvraCompString::ExtractWords(2, 1, typed));
        r.offset = polar(degrees, distance);
        return r;
    }
    if (typed.contains(u',')) {
        r.offset = QPoint(KelvraCompString::Str_to_Int(typed.section(u',', 0, 0)),
                          KelvraCompString::Str_to_Int(typed.section(u',', 1, 1)));
        // isNull needs both parts to be 0, so "0,500" is a valid move and "0,0" is refused.
        if (r.offset.isNull()) {
            r.error = true;
            r.message = QStringLiteral("The X and Y distance was determined to be 0. Line not moved.");
        }
        return r;
    }
    r.error = true;
    r.message = QStringLiteral("Unable to determine the move distance. Line not moved.");
    return r;
}
