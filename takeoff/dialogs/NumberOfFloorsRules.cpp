/*
 * Keeps an editable copy of the job's floor labels and flags and writes it back on request. The
 * constructor fills the rows from the job, SetNumber and ClickCell change only the rows, and Apply
 * is the one method that changes the job. Apply works in a fixed order: remove the floors above
 * the new number, convert sub-floors, then store the number and the rows.
 */
#include "takeoff/dialogs/NumberOfFloorsRules.h"

#include "core/controls/newkelvrawerr.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TVantreeAdditionalData.h"

#include <QStringList>

#include <algorithm>

namespace {

const QString Yes = QStringLiteral("Y");
const QString No = QStringLiteral("N");

QString flag(bool on)
{
    return on ? Yes : No;
}

} // namespace

NumberOfFloorsRules::NumberOfFloorsRules(const TTakeoffData& Job)
{
    for (int f = 1; f <= Job.GetNumberOfFloors(); ++f)
        m_rows.append({Job.GetFloorLabel(f), flag(Job.GetFloorPlan(f)), flag(Job.GetSubFloorPlan(f))});
}

QString NumberOfFloorsRules::DefaultLabel(int Floor)
{
    switch (Floor) {
    case 1:
        return QStringLiteral("1st Floor");
    case 2:
        return QStringLiteral("2nd Floor");
    case 3:
        return QStringLiteral("3rd Floor");
    default:
        return QString::number(Floor) + QStringLiteral("th Floor");
    }
}

// A smaller number drops rows from the end, and their texts are lost even if the number is raised
// again. Going from 2 to 4 adds rows 3 and 4 with "Y", "N" and the labels "3rd Floor" and "4th
// Floor". Numbers below 1 are ignored.
void NumberOfFloorsRules::SetNumber(int Number)
{
    if (Number < 1)
        return;
    m_rows.resize(Number);
    for (int n = 1; n <= Number; ++n) {
        FloorGridRow& row = m_rows[n - 1];
        if (row.FloorPlan.trimmed().isEmpty())
            row.FloorPlan = Yes;
        if (row.SubFloor.trimmed().isEmpty())
            row.SubFloor = No;
        if (row.Label.isEmpty())
            row.Label = DefaultLabel(n);
    }
}

void NumberOfFloorsRules::ClickCell(int Floor, int Column)
{
    if (Floor < 1 || Floor > Number())
        return;
    FloorGridRow& row = m_rows[Floor - 1];
    // The sub-floor cell can turn to "Y" only while the floor plan cell is "Y"; otherwise a click
    // sets it to "N".
    if (Column == 2)
        row.FloorPlan = row.FloorPlan == Yes ? No : Yes;
    else if (Column == 3)
        row.SubFloor = row.FloorPlan == Yes && row.SubFloor != Yes ? Yes : No;
}

QString NumberOfFloorsRules::ReduceQuestion(int Current) const
{
    QStringList levels;
    // With 1 row and Current 3 the list reads "2, 3".
    for (int f = Number() + 1; f <= Current; ++f)
        levels.append(QString::number(f));
    return QStringLiteral("Reducing the number of floors will delete the data for levels ") +
           levels.join(QStringLiteral(", ")) + QStringLiteral(".") + QStringLiteral("\n") +
           QStringLiteral("Do you wish to continue?");
}

bool NumberOfFloorsRules::Apply(TTakeoffData& Job, const QString& FPath, const QString& FName)
{
    const int current = Job.GetNumberOfFloors();
    const int number = Number();
    if (number < current) {
        // The question comes before any change, so declining leaves the job as it was.
        if (newkelvrawerr::KELVRAMessageDlg(ReduceQuestion(current), mtWarning, mbYes | mbNo, 0) != mrYes)
            return false;
        TVantreeAdditionalData additional;
        additional.Load(FPath, FName, current);
        for (int f = number + 1; f <= current; ++f) {
            Job.DisposeCurrentFloor(f, FPath, FName, true);
            additional.DeleteFloorLevelData(f);
        }
        // a job never saved has no items file to write
        if (!FName.isEmpty() && !additional.Save(FPath, FName))
            newkelvrawerr::KELVRAShowMessage(additional.lastError());
    }
    // Only floors that existed before and remain can hold data to erase, hence the smaller of the
    // two numbers. The test compares with the job's old flag, so this loop must run before the
    // flags are stored below.
    for (int f = 1; f <= std::min(current, number); ++f) {
        FloorGridRow& row = m_rows[f - 1];
        const bool subFloor = row.SubFloor == Yes;
        if (row.FloorPlan != Yes || subFloor == Job.GetSubFloorPlan(f))
            continue;
        // the conversion erases the level, so the user may keep it as it is
        if (newkelvrawerr::KELVRAMessageDlg(
                QStringLiteral("Converting a floor to or from a sub-floor will erase all data that exists on that "
                               "level.") +
                    QStringLiteral("\n") + QStringLiteral("Do you wish to continue?"),
                mtWarning, mbYes | mbNo, 0) == mrYes)
            Job.DisposeCurrentFloor(f, FPath, FName, true);
        else
            row.SubFloor = flag(Job.GetSubFloorPlan(f));
    }
    Job.PutNumberOfFloors_(number);
    for (int f = 1; f <= number; ++f) {
        const FloorGridRow& row = m_rows.at(f - 1);
        Job.PutFloorLabel(f, row.Label);
        Job.PutFloorPlan(f, row.FloorPlan == Yes);
        Job.PutSubFloorPlan(f, row.SubFloor == Yes);
    }
    return true;
}
