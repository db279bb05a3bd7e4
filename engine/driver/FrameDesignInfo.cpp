/*
 * Turns one group of frame members into a single left-to-right beam and writes its spans and loads
 * into the shared TKelvracompData. SetFrameDesignInfo drives the work: it resets the state, checks
 * member orientations, then has InserPointToList build m_nodes, one blank-separated text record
 * per member. Spans and offsets are derived from those records, and every later step finds its
 * position along the beam through them. For each load case, member loads, loads at free end joints
 * and frame end actions pass through AddLoadToList, which numbers and caps them. The node list
 * must be complete before any load is placed, since offsets add up the spans to the left.
 */
#include "engine/driver/FrameDesignInfo.h"

#include "core/controls/newkelvrawerr.h"
#include "core/maths/KelvraCompMath.h"
#include "core/text/KelvraCompString.h"
#include "model/member/TKelvracompData.h"

#include <QPoint>

#include <cmath>

namespace FrameDesignInfo {

namespace {

using KelvraCompString::Str_to_Int;
using KelvraCompString::Str_to_Real;

// Runs of blanks count as one separator, so word numbers do not depend on column padding.
QStringList wordsOf(const QString& line) { return line.split(u' ', Qt::SkipEmptyParts); }

// n counts from 1, and a number out of range gives an empty string, so callers can read short
// lines without checking their length.
QString word(const QString& line, int n)
{
    const QStringList w = wordsOf(line);
    return n >= 1 && n <= w.size() ? w.at(n - 1) : QString();
}

// Unlike wordsOf, empty fields are kept, so a blank entry does not shift the numbers of the fields
// after it.
QString commaField(const QString& line, int n)
{
    const QStringList f = line.split(u',');
    return n >= 1 && n <= f.size() ? f.at(n - 1) : QString();
}

QString noBlanks(QString s)
{
    s.remove(u' ');
    return s;
}

QString fixed(double v, int decimals) { return QString::number(v, 'f', decimals); }

// With the default rounding mode, halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int roundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

} // namespace

FrameGroupBuilder::FrameGroupBuilder(TKelvracompData& CompData, bool Design)
    : m_comp(CompData), m_design(Design)
{
}

// Looks for the member as a whole word in the list held in field 3, so member 1 does not match an
// entry for 12. The first matching line wins. A member found nowhere gives 0, which callers cannot
// tell from a real orientation of 0.
int FrameGroupBuilder::GetOrientation(int Member) const
{
    for (const QString& line : m_comp.GetMemberSizes()) {
        if (wordsOf(commaField(line, 3)).contains(QString::number(Member)))
            return Str_to_Int(commaField(line, 2));
    }
    return 0;
}

// A member end counts as free when its joint has no restraint line and no other member starts or
// ends there. JointWord is 1 for the start joint and 2 for the end joint.
bool FrameGroupBuilder::CheckPointIsCant(int Member, int JointWord) const
{
    // line n of the frame lists is member (joint) n; line 0 is blank
    const QStringList& members = m_comp.GetFrameMembersList();
    if (Member < 1 || Member >= members.size())
        return false;
    const QString joint = word(members.at(Member), JointWord);
    for (const QString& r : m_comp.GetJointRestraints()) {
        if (noBlanks(word(r, 1)) == joint)
            return false;
    }
    for (int n = 1; n < members.size(); ++n) {
        // The member itself always uses the joint, so without this skip no end could ever be free.
        if (n == Member)
            continue;
        if (word(members.at(n), 1) == joint || word(members.at(n), 2) == joint)
            return false;
    }
    return true;
}

// Record words, counted from 1: left x and y, right x and y, member number, S or E, C or S, left
// joint, right joint. SetFrameDesignInfo reads them by these numbers, so a change of order here
// must be matched there.
void FrameGroupBuilder::InserPointToList(int Member)
{
    const QStringList& members = m_comp.GetFrameMembersList();
    if (Member < 1 || Member >= members.size())
        return;
    const QStringList& joints = m_comp.GetFrameJointsList();
    QString start = word(members.at(Member), 1);
    QString end = word(members.at(Member), 2);
    auto coords = [&](const QString& j) {
        const int n = Str_to_Int(j);
        const QString line = n >= 1 && n < joints.size() ? joints.at(n) : QString();
        // Two entries come back even for an unknown joint, which keeps the at(0) and at(1) calls
        // below within range.
        return QStringList{word(line, 1), word(line, 2)};
    };
    QStringList s = coords(start);
    QStringList e = coords(end);
    QString direction = QStringLiteral("S");
    // Members are stored left to right. One running from x 6000 to x 0 has its coordinates and
    // joints swapped and is marked E, so that distances measured from its own start can be turned
    // round later. With equal x the member's own direction stays.
    if (Str_to_Int(e.at(0)) < Str_to_Int(s.at(0))) {
        std::swap(s, e);
        std::swap(start, end);
        direction = QStringLiteral("E");
    }
    const bool cant = CheckPointIsCant(Member, 1) || CheckPointIsCant(Member, 2);
    const QString line = QStringList{s.at(0), s.at(1), e.at(0), e.at(1), QString::number(Member), direction,
                                     cant ? QStringLiteral("C") : QStringLiteral("S"), start, end}
                             .join(u' ');
    const int x = Str_to_Int(s.at(0));
    for (int i = 0; i < m_nodes.size(); ++i) {
        // Keeps the records sorted by left x. The strict comparison puts a member after those with
        // the same x, so ties keep the order of the calls.
        if (Str_to_Int(word(m_nodes.at(i), 1)) > x) {
            m_nodes.insert(i, line);
            return;
        }
    }
    m_nodes.append(line);
}

void FrameGroupBuilder::AddLoadToList(int LC, const QString& LoadType, const QString& Magnitude,
                                      const QString& Variable, const QString& Locations)
{
    // Counted before the limit is tested, so the difference from m_kept tells how many loads were
    // dropped.
    ++m_offered;
    if (m_kept >= MaxGroupLoads)
        return;
    TBeamLoads l;
    l.LR_LCase = LC == 1 ? QStringLiteral("A") : QString::number(LC);
    l.LR_LType = LoadType;
    l.LR_UDLVarible = Variable;
    l.LR_Magnitude = Magnitude;
    l.LR_Locs = Locations;
    l.LR_Calculate = true;
    // Load slots are numbered from 1; the increment comes first, so m_kept is also the last slot
    // filled.
    m_comp.PutXLoadArray(++m_kept, l);
}

bool FrameGroupBuilder::SetFrameDesignInfo(int Group, bool& FrameLoadsTapered)
{
    // Everything is reset first so that one builder can serve several groups in turn. The old
    // loads are gone even when the orientation check then fails.
    m_comp.ClearLoads();
    m_nodes.clear();
    m_offered = 0;
    m_kept = 0;
    m_reverse = false;
    FrameLoadsTapered = false;
    const QString group = commaField(m_comp.GetFrameElementsToDesign(), Group);
    const QStringList numbers = wordsOf(group);
    for (const QString& n : numbers) {
        const int member = Str_to_Int(n);
        // A negative number is a flag for reversed restraints, not a member, and the insertion
        // loop skips it as well.
        if (member < 0) {
            m_reverse = true;
            continue;
        }
        const int o = GetOrientation(member);
        if (o != 0 && o != 90 && o != 180 && o != 270) {
            if (m_design)
                newkelvrawerr::KELVRAShowMessage(
                    QStringLiteral("The selected members ") + group
                    + QStringLiteral(" have an orientation that is not parallel or perpendicular to the X P_axis")
                    + QStringLiteral(" (i.e the member is orientated at a value other thn 0,90,180 or 270). "
                                     "KELVRAcomp is unable to resolve loads on these members. These members will "
                                     "not be designed."));
            return false;
        }
    }
    // A second pass, so that no node is inserted until each member has passed the orientation
    // check.
    for (const QString& n : numbers) {
        if (Str_to_Int(n) >= 0)
            InserPointToList(Str_to_Int(n));
    }
    // Leaves a defined empty result, and also protects the first() and last() calls below.
    if (m_nodes.isEmpty()) {
        m_comp.PutBM_lengthXAxis(QString());
        m_comp.PutNumberOfLoadsX(0, false);
        return true;
    }

    // spans
    auto leftEnd = [](const QString& node) { return QPoint(Str_to_Int(word(node, 1)), Str_to_Int(word(node, 2))); };
    auto rightEnd = [](const QString& node) { return QPoint(Str_to_Int(word(node, 3)), Str_to_Int(word(node, 4))); };
    QList<int> spans;
    QString spanText;
    int T = 0;
    for (int i = 0; i < m_nodes.size(); ++i) {
        const QString& node = m_nodes.at(i);
        int s = roundEven(KelvraCompMath::FindDistanceBetweenPoints(leftEnd(node), rightEnd(node)));
        // A negative span marks a cantilever, and only the outermost members can get one. Spans of
        // 1500 and 6000 with a free left end are stored as "-1500 6000 ".
        if ((i == 0 || i == m_nodes.size() - 1) && word(node, 7) == u"C")
            s = -s;
        spans.append(s);
        spanText += QString::number(s) + u' ';
        T += s;
    }
    double A = 0.0;
    if (m_nodes.size() > 1) {
        A = KelvraCompMath::GetLineAngle(leftEnd(m_nodes.first()), leftEnd(m_nodes.last()), true);
        // Folds the angle back to the acute one, so 170 degrees becomes 10.
        if (A > 90.0)
            A = 180.0 - A;
    }
    m_comp.PutBM_lengthXAxis(spanText);
    m_comp.PutPitch(0);
    const QString cosFactor = QStringLiteral("*COS(") + fixed(A, 2) + QStringLiteral(")^2");
    // Distance from the left end of the beam to the left end of node i. Absolute values are needed
    // because cantilever spans are negative: with -1500 and 6000, node 2 starts at 7500.
    auto offsetOf = [&](int i) {
        int o = 0;
        for (int k = 0; k < i; ++k)
            o += std::abs(spans.at(k));
        return o;
    };

    for (int LC = 1; LC <= 15; ++LC) {
        const QString cases = m_comp.GetFrameLoads(LC);
        if (cases.trimmed().isEmpty())
            continue;
        for (const QString& rawName : cases.split(u',')) {
            const QString name = rawName.trimmed();
            if (name.isEmpty())
                continue;
            // Collected afresh for each load name, so equal loads under different names are not
            // merged.
            QStringList lines;
            for (const QString& entry : m_comp.GetAppliedFrameLoads()) {
                if (commaField(entry, 1).trimmed() != name)
                    continue;
                const QString data = commaField(entry, 2);
                const QString memberWord = word(data, 2);
                int i = -1;
                for (int k = 0; k < m_nodes.size(); ++k) {
                    if (word(m_nodes.at(k), 5) == memberWord) {
                        i = k;
                        break;
                    }
                }
                // The load sits on a member outside this group.
                if (i < 0)
                    continue;
                // For a member stored right to left, the two magnitudes and the two end distances
                // change places, so that M1 and P belong to the left end.
                const bool forward = word(m_nodes.at(i), 6) == u"S";
                QString M1 = noBlanks(word(data, forward ? 6 : 7));
                QString M2 = noBlanks(word(data, forward ? 7 : 6));
                int P = roundEven(Str_to_Real(word(data, forward ? 4 : 5)) * 1000.0);
                int V = roundEven(Str_to_Real(word(data, forward ? 5 : 4)) * 1000.0);
                int K = Str_to_Int(word(data, 3));
                // The sign of the type code selects the factor: 14 gives a U load with the cosine
                // term, -14 the same load without it. The sign is dropped before the switch.
                if (K >= 1) {
                    M1 += cosFactor;
                    M2 += cosFactor;
                } else {
                    K = -K;
                }
                QString type;
                switch (K) {
                case 3: type = QStringLiteral("A"); break;
                case 13: type = QStringLiteral("P"); break;
                case 14: type = QStringLiteral("U"); break;
                case 15: type = QStringLiteral("M"); break;
                default: break;
                }
                // Codes without a letter above, 0 included, add no load.
                if (type.isEmpty())
                    continue;
                if (K != 3) {
                    M1 += QStringLiteral("*-1");
                    M2 += QStringLiteral("*-1");
                }
                // V arrives as a distance from the right end and is turned into one from the left
                // before the offset is added. With a span of 6000, V of 1000 and an offset of
                // 4000, the load ends at 5000 + 4000 = 9000.
                V = std::abs(spans.at(i)) - V;
                P += offsetOf(i);
                V += offsetOf(i);
                QStringList line{type, M1, M2, QString::number(P)};
                if (type == u"U")
                    line << QString::number(V);
                lines.append(line.join(u' '));
            }
            // joint loads at the free outer ends
            const QString& first = m_nodes.first();
            const QString& last = m_nodes.last();
            for (const QString& entry : m_comp.GetAppliedJointLoadsList()) {
                if (commaField(entry, 1).trimmed() != name)
                    continue;
                const QString data = commaField(entry, 2);
                const QString joint = word(data, 2);
                // Node records already run left to right, so word 8 of the first and word 9 of the
                // last are the outer joints of the beam.
                const bool atLeft = joint == word(first, 8) && word(first, 7) == u"C";
                const bool atRight = joint == word(last, 9) && word(last, 7) == u"C";
                if (!atLeft && !atRight)
                    continue;
                QString M;
                if (Str_to_Int(word(data, 3)) == 1)
                    M = noBlanks(word(data, 9)) + QStringLiteral("*SIN(") + fixed(A, 2) + QStringLiteral(")^2");
                else if (Str_to_Int(word(data, 4)) == 1)
                    M = noBlanks(word(data, 10)) + QStringLiteral("*-1*COS(") + fixed(A, 2) + QStringLiteral(")^2");
                else
                    continue;
                lines.append(QStringList{QStringLiteral("P"), M, M,
                                         atLeft ? QStringLiteral("0") : QStringLiteral("SPN-1")}
                                 .join(u' '));
            }
            // one load per type and magnitudes, at all its locations
            for (int a = 0; a < lines.size(); ++a) {
                const QStringList wa = wordsOf(lines.at(a));
                // The first three words are type and both magnitudes, the rest locations. "P 5*-1
                // 5*-1 1000" and "P 5*-1 5*-1 3000" become one line ending in "1000 3000". The
                // index b stays put after a removal because the next line has moved into its
                // place.
                for (int b = a + 1; b < lines.size();) {
                    const QStringList wb = wordsOf(lines.at(b));
                    if (wa.mid(0, 3) == wb.mid(0, 3)) {
                        lines[a] += u' ' + wb.mid(3).join(u' ');
                        lines.removeAt(b);
                    } else {
                        ++b;
                    }
                }
            }
            for (const QString& line : lines) {
                const QStringList w = wordsOf(line);
                // Equal end magnitudes are written once; two words therefore mean a load that
                // varies along its length.
                const QString magnitude = w.at(1) != w.at(2) ? w.at(1) + u' ' + w.at(2) : w.at(1);
                AddLoadToList(LC, w.at(0), magnitude, QStringLiteral("NONE"), w.mid(3).join(u' '));
            }
            // end actions of the frame analysis
            for (int i = 0; i < m_nodes.size(); ++i) {
                const QString& node = m_nodes.at(i);
                const int member = Str_to_Int(word(node, 5));
                const int o = GetOrientation(member);
                // Orientations 0 and 180 read the Z moment, 90 and 270 the Y moment. The sign is
                // chosen separately and is reversed for 180 and 270.
                const QString label = (o != 0 && o != 180) ? QStringLiteral("Moment - Y") : QStringLiteral("Moment - Z");
                const QString sign = (o != 0 && o != 90) ? QStringLiteral("-1") : QStringLiteral("1");
                const QStringList only{name};
                const bool forward = word(node, 6) == u"S";
                const QString startAxial = m_comp.GetMultiFrameActions("A", "Axial", true, false, member, only);
                const QString endAxial = m_comp.GetMultiFrameActions("A", "Axial", false, false, member, only);
                const QString leftAxialText = forward ? startAxial : endAxial;
                const QString rightAxialText = forward ? endAxial : startAxial;
                const QString leftMoment = m_comp.GetMultiFrameActions("M", label, true, false, member, only);
                const QString rightMoment = m_comp.GetMultiFrameActions("M", label, false, false, member, only);
                const int P = offsetOf(i);
                const int V = P + std::abs(spans.at(i));
                if (std::abs(Str_to_Real(leftMoment)) > 0.001)
                    AddLoadToList(LC, "M", leftMoment + u'*' + sign, "NONE", QString::number(P));
                if (std::abs(Str_to_Real(rightMoment)) > 0.001)
                    AddLoadToList(LC, "M", rightMoment + u'*' + sign, "NONE", QString::number(V));
                const double left = Str_to_Real(leftAxialText);
                const double right = Str_to_Real(rightAxialText);
                if (std::abs(left) > 0.001)
                    AddLoadToList(LC, "A", leftAxialText, "NONE", QString::number(P));
                if (std::abs(right) > 0.001 && V != T)
                    AddLoadToList(LC, "A", rightAxialText, "NONE", QString::number(V - 1));
                // Axial forces that do not cancel are balanced by eight equal loads at the centres
                // of eight equal parts. With left 10, right -6, P 0 and V 8000, each is -0.5,
                // placed at "500,7@1000", that is 500 to 7500. The integer divisions drop
                // fractions.
                if (right != -left) {
                    AddLoadToList(LC, "A", fixed(-(left + right) / 8.0, 6), "TAPERAXIAL",
                                  QString::number((V - P) / 16 + P) + QStringLiteral(",7@")
                                      + QString::number((V - P) / 8));
                    FrameLoadsTapered = true;
                }
            }
        }
    }
    // Must follow the last AddLoadToList call, as m_kept is final only then.
    m_comp.PutNumberOfLoadsX(m_kept, false);
    if (m_offered > m_kept)
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("The frame element group ") + group.trimmed()
                                         + QStringLiteral(" has %1 loads; only the first %2 are designed.")
                                               .arg(m_offered)
                                               .arg(MaxGroupLoads));
    return true;
}

} // namespace FrameDesignInfo
