/*
 * Loads the current service into plain fields when the rules are made, and on Accept checks the
 * edited fields, writes them to the job and compares the hole with the one found at opening. When
 * the service is new or its hole or flexibility differs, recheck walks the floor's joist areas and
 * beams, withdraws the design approval of the manufactured ones the centre line meets, and
 * collects their marks for CheckMessage. The job's current service is shared state: it is read and
 * written through the job, and recheck has to select it again when it is done.
 */
#include "takeoff/dialogs/ServicePropertiesRules.h"

#include "core/controls/newkelvrawerr.h"
#include "core/maths/KelvraCompMath.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffServiceHoles.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <algorithm>

namespace {

// The size limit is a soft one: Yes lets the service through, while No or closing the box makes
// Accept return false with nothing stored.
bool askLarge(const QString& what)
{
    return newkelvrawerr::KELVRAMessageDlg(QStringLiteral("The ") + what +
                                               QStringLiteral(" is greater than 450mm. LUMORA will not design "
                                                              "penetration through I-Joists greater than 450mm. DO "
                                                              "you wish to continue with this ") +
                                               what + QStringLiteral("?"),
                                           mtInformation, mbYes | mbNo, 0) == mrYes;
}

// Works on the first schedule entry with this search mark and then stops; without a match nothing
// changes.
void clearScheduleSize(TTakeoffData& job, int searchMark)
{
    for (TSchedulePointer& entry : job.GetStartMemberSchedule())
        if (entry.SearchMark == searchMark) {
            entry.SizeOK = false;
            break;
        }
}

} // namespace

ServicePropertiesRules::ServicePropertiesRules(TTakeoffData& Job, int Floor, bool NewService,
                                               const QStringList& Points, const QString& SystemPath,
                                               MaterialCodeTypeSet Mct)
    : m_job(Job)
    , m_floor(Floor)
    , m_new(NewService)
    , m_points(Points)
    , m_systemPath(SystemPath)
    , m_mct(Mct)
{
    // A new service keeps the defaults of ServiceFields, with sizes of 90 and no shape or type
    // chosen.
    if (m_new || !m_job.GetServiceDataPtr())
        return;
    ServiceFields& f = m_initial;
    f.Name = m_job.GetServicedataServiceName();
    f.Shape = m_job.GetServicePenetrationShape();
    // A stored type below 0 is shown as 0, so an existing service opens with a type chosen.
    f.Type = std::max(0, m_job.GetServiceType());
    m_depth = m_job.GetServiceDepth();
    m_width = m_job.GetServiceServiceWidth();
    // The job holds one depth and one width for whichever shape is stored; only that shape's
    // controls take them and the others keep their 90. An oval of 100 by 150 leaves Diameter at
    // 90.
    switch (f.Shape) {
    case 0:
        f.Diameter = m_depth;
        break;
    case 1:
        f.OvalDepth = m_depth;
        f.OvalWidth = m_width;
        break;
    case 2:
        f.RectangleDepth = m_depth;
        f.RectangleWidth = m_width;
        break;
    default:
        break;
    }
    f.Notes = m_job.GetServicedataNotes();
    f.Flexible = m_job.GetServiceFlexible() ? 1 : 0;
}

bool ServicePropertiesRules::Accept(const ServiceFields& Fields)
{
    // Marks from an earlier Accept are dropped first, so a refused one leaves both lists empty.
    m_joists.clear();
    m_beams.clear();
    if (Fields.Name.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("No Service name has been entered."));
        return false;
    }
    // the memo's lines are joined without a separator
    const QString notes = QString(Fields.Notes).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    // Tested after the line breaks are gone, so a memo of nothing but empty lines counts as empty,
    // while one holding a space does not.
    if (notes.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("No notes for the service has been entered."));
        return false;
    }
    // The test is "greater than", so a hole of exactly this size is accepted without a question.
    constexpr int Largest = TakeoffUtilities::MaximumManufacturedHole;
    if (Fields.Shape == 0 && Fields.Diameter > Largest && !askLarge(QStringLiteral("diameter")))
        return false;
    if (Fields.Shape == 1 && Fields.OvalWidth > Largest && !askLarge(QStringLiteral("oval width")))
        return false;
    if (Fields.Shape == 2 && Fields.RectangleWidth > Largest && !askLarge(QStringLiteral("width")))
        return false;

    // The record is added only after every check has passed, so a refusal leaves no half-filled
    // service in the job.
    if (m_new)
        m_job.AddNewServiceData(m_points, m_floor);
    if (!m_job.GetServiceDataPtr())
        return false;
    m_job.PutServicedataServiceName(Fields.Name);
    m_job.PutServicePenetrationShape(Fields.Shape);
    m_job.PutServiceType(Fields.Type);
    int depth = 0;
    int width = 0;
    switch (Fields.Shape) {
    case 0:
        // A round hole is stored with equal sides: a diameter of 100 becomes depth 100 and width
        // 100.
        depth = width = Fields.Diameter;
        break;
    case 1:
        depth = Fields.OvalDepth;
        width = Fields.OvalWidth;
        break;
    case 2:
        depth = Fields.RectangleDepth;
        width = Fields.RectangleWidth;
        break;
    default:
        break;
    }
    // With no shape chosen the sizes already in the job stay as they are.
    if (Fields.Shape >= 0) {
        m_job.PutServiceDepth(depth);
        m_job.PutServiceServiceWidth(width);
    }
    m_job.PutServicedataNotes(notes);

    // The sizes are read back from the job and compared with those kept at opening. A changed
    // name, note or type alone leaves the designs standing; an oval widened from 150 to 160 has
    // them checked again.
    const bool unchanged = !m_new && Fields.Shape == m_initial.Shape && Fields.Flexible == m_initial.Flexible &&
                           m_job.GetServiceDepth() == m_depth && m_job.GetServiceServiceWidth() == m_width;
    if (!unchanged) {
        recheck();
        const QString message = CheckMessage();
        if (!message.isEmpty())
            newkelvrawerr::KELVRAShowMessage(message);
    }
    // Anything but 1 is stored as rigid, including -1 for no choice.
    m_job.PutServiceFlexible(Fields.Flexible == 1);
    return true;
}

void ServicePropertiesRules::recheck()
{
    // The centre line and search mark are copied out before the walk; the mark is what finds this
    // service again at the end.
    const PServiceData service = m_job.GetServiceDataPtr();
    const QStringList centre = service->ActualCo_ord_CL;
    const int serviceMark = service->SearchMark;
    TTakeJoistData& joists = m_job.GetJoistData();
    for (bool a = joists.SetJoistAreaToStart(m_floor); a; a = joists.SetNextJoist()) {
        TJoistData& area = *joists.GetJoistDataPtr();
        if (!KelvraCompTimber::GetTimberManufactured(m_mct, m_systemPath, area.Material))
            continue;
        // The outline is the start of the first edge followed by the end of each edge, so four
        // edges give five points. An area without edges gives an empty list.
        QStringList corners;
        if (!area.StartJoistBoundaryRecord.isEmpty()) {
            corners << TakeoffUtilities::PointToString(area.StartJoistBoundaryRecord.first().StartExtent);
            for (const TJoistBoundaryRecord& r : area.StartJoistBoundaryRecord)
                corners << TakeoffUtilities::PointToString(r.EndExtent);
        }
        if (!TakeoffUtilities::LineInJoistArea(centre, corners))
            continue;
        // The approval goes, the layout is due to be worked again, and the area's schedule entry
        // loses its size approval as well.
        area.MemberOK = false;
        area.CalculateLayout_ = true;
        m_joists.append(area.Mark);
        clearScheduleSize(m_job, area.SearchMark);
    }
    if (TElementList* beams = m_job.GetElementData().GetFloorBeamstartPtr(m_floor)) {
        for (TElemenData& beam : *beams) {
            if (!KelvraCompTimber::GetTimberManufactured(m_mct, m_systemPath, beam.Material) ||
                !CrossesBeam(centre, beam.StartActualCo_ord, beam.EndActualCo_ord))
                continue;
            beam.MemberOK = false;
            m_beams.append(beam.Mark);
            clearScheduleSize(m_job, beam.SearchMark);
        }
    }
    // the recheck walked the lists: the service is current again
    m_job.SetServiceData(serviceMark, m_floor);
}

QString ServicePropertiesRules::CheckMessage() const
{
    QString message;
    if (!m_joists.isEmpty())
        message = QStringLiteral("Check the design of the following joists areas;\n") +
                  m_joists.join(QStringLiteral(", "));
    if (!m_beams.isEmpty()) {
        if (!message.isEmpty())
            message += QLatin1Char('\n');
        // Joists and beams each get a heading line and a line of marks parted by commas; a line
        // break joins the two parts only when both are there.
        message += QStringLiteral("Check the design of the following beams;") + QLatin1Char('\n') +
                   m_beams.join(QStringLiteral(", "));
    }
    return message;
}

// Tests each pair of neighbouring points in turn and stops at the first meeting; a centre line of
// fewer than two points crosses nothing.
bool ServicePropertiesRules::CrossesBeam(const QStringList& CentreLine, const QPoint& Start, const QPoint& End)
{
    for (qsizetype i = 1; i < CentreLine.size(); ++i) {
        QPoint a, b, crossing;
        TakeoffUtilities::GetPointfromList(CentreLine, int(i - 1), a);
        TakeoffUtilities::GetPointfromList(CentreLine, int(i), b);
        if (KelvraCompMath::FindLineCommonPoint(a, b, Start, End, 0, crossing))
            return true;
    }
    return false;
}
