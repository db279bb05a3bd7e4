/*
 * Moves a mark's crossing-member sizes between its design record and plain values, and lists and
 * deletes the marks of a job's design file. FromMark and StoreCrossing are the two halves of one
 * round trip through a copy of the mark's record, so the fields they do not name keep their
 * values. The deletion half works on the file, with a fresh TDesignData for each mark.
 */
#include "design/dialogs/DesignMarkDialogsRules.h"

#include "model/member/TDesignData.h"

#include <algorithm>

namespace CrossingMemberRules {

CrossingValues FromMark(const TDesignData& Mark)
{
    const TDesignRecord r = Mark.GetDesignDataRecord();
    CrossingValues v;
    // Sizes out of range are brought to the nearest limit: a depth of 0 shows as 1, one of 250 as
    // 200. Location is not read from the record.
    v.Depth = std::clamp(r.CrossDepth, 1, MaxDepth);
    v.Width = std::clamp(r.CrossWidth, 1, MaxWidth);
    v.Spacing = std::clamp(r.CrossSpacing, 1, MaxSpacing);
    v.Grade = r.CrossGrade;
    return v;
}

CrossingValues ChipboardDefaults()
{
    return {};
}

void StoreCrossing(TDesignData& Mark, const CrossingValues& Values)
{
    TDesignRecord r = Mark.GetDesignDataRecord();
    const TDesignRecord before = r;
    r.CrossDepth = Values.Depth;
    r.CrossWidth = Values.Width;
    r.CrossSpacing = Values.Spacing;
    r.CrossLocation = Values.Location;
    r.CrossGrade = Values.Grade;
    // Storing the same values again does not flag the mark's data as changed.
    if (r == before)
        return;
    Mark.PutDesignDataRecord(r);
    Mark.PutDataChanged(true);
}

const QStringList& Notes()
{
    static const QStringList notes = {
        QStringLiteral("To enable dynamics to be checked the stiffness of the crossing members must be determined."),
        QStringLiteral("For continuous sheeting eg. chipboard, enter the width as the same as the spacing."),
        QStringLiteral("The grade of the timber can be selected from the dropdown list, or the Modulas of elasticity"),
        QStringLiteral("can be entered, Eg. For chip-board flooring, a Value of 3000 MPa seems appropriate."),
    };
    return notes;
}

} // namespace CrossingMemberRules

namespace DeleteMarksRules {

QStringList DeletableMarks(MaterialCodeTypeSet Mct, const QString& FPath, const QString& FName,
                           const QString& SystemPath)
{
    TDesignData design;
    QStringList all;
    design.LoadAllMarks(FPath, FName, &all, true);
    QStringList marks;
    for (const QString& name : all) {
        TDesignData mark;
        // A mark that fails to load is left out of the list too.
        if (mark.LoadMark(Mct, FPath, FName, SystemPath, name) && !mark.GetMarkFromTakeoff())
            marks.append(name);
    }
    return marks;
}

bool DeleteMarks(const QString& FPath, const QString& FName, const QStringList& Marks)
{
    bool all = true;
    for (const QString& mark : Marks) {
        TDesignData design;
        // DeleteMark stands before the && so that it still runs after an earlier mark failed.
        all = design.DeleteMark(FPath, FName, mark) && all;
    }
    return all;
}

} // namespace DeleteMarksRules
