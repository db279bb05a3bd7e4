/*
 * Looks for the first timber size that passes the calculation for the current mark, and runs the
 * range-of-timber dialog for it. The click handler keeps the former size, runs the search over the
 * lists of the layout in use and puts the size back when nothing passed. Within the search a
 * candidate goes into the view's edit and into the mark together, is calculated, and is judged by
 * the mark's own pass flag. Mark, model and view are shared through the job, so what the last
 * candidate left there is the result. The view's lists must be filled before a search starts.
 */
#include "design/window/DesignSizeSearch.h"

#include "core/controls/newkelvrawerr.h"
#include "core/text/KelvraCompString.h"
#include "engine/mark/VanrCalculateMark.h"
#include "design/window/DesignMainFunctionUnit.h"
#include "dialogs/DesignProgramDialogs.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/member/TDesignData.h"
#include "model/settings/LumoraSystemDataClass.h"

namespace DesignSizeSearch {

using DesignMainFunctionUnit::DesignMainView;
using DesignMainFunctionUnit::TimberSender;

namespace {

void designCurrentMark(SizeSearchJob& Job)
{
    DesignMainFunctionUnit::DesignCurrentMark(Job.SystemPath, Job.Mark, Job.Model, Job.SystemData, Job.ClientData,
                                              Job.View);
}

// The calculation is made at the first candidate and kept in the job, so the penetration check
// follows the menu item as it stood then. A job that arrives with a function of its own uses that
// one.
bool calculate(SizeSearchJob& Job)
{
    if (!Job.Calculate)
        Job.Calculate = MarkCalculation(Job.SystemPath, Job.SystemData, Job.ClientData,
                                        !Job.View.MenuItemIgnoreIBeamPenetrationLocationCheck);
    return Job.Calculate(Job.Mark, Job.Model);
}

// The size a search starts from.
struct FormerSize {
    int Depth = 0;
    int Width = 0;
    int NumberOf = 1;
    QString Timber;
    QString Grade;
};

// The former size back in the mark and in the lists of the layout in use.
void restoreSize(SizeSearchJob& Job, const FormerSize& Size)
{
    TDesignData& mark = Job.Mark;
    DesignMainView& view = Job.View;
    mark.PutDepth(Size.Depth);
    mark.PutWidth(Size.Width);
    mark.PutNumberOf(Size.NumberOf);
    mark.PutTimber(Size.Timber);
    mark.PutGrade(Size.Grade);
    // For I-joists the grade holds the code, as the search stores it, and no depth list has to be
    // rebuilt, so the work ends here.
    if (view.Current().VanrIBeamPanelVisible) {
        view.VanrIBeamCodeEdit.text = Size.Grade;
        view.VanrNumOfIBeamEdit = Size.NumberOf;
        return;
    }
    view.Current().VanrNumberOfEdit = Size.NumberOf;
    view.VanrGradeEdit.text = Size.Grade;
    view.VanrWidthEdit.text = QString::number(Size.Width);
    // the depths of the former width; the former depth stays even when the
    // list does not offer it
    DesignMainFunctionUnit::TimberWidthChanged(TimberSender::Other, mark, Job.Model, Job.SystemPath, Job.SystemData,
                                               Job.TimberSizes, Job.ClientData, view);
    mark.PutDepth(Size.Depth);
    view.VanrDepthEdit.text = QString::number(Size.Depth);
}

} // namespace

CandidateCalculation MarkCalculation(const QString& SystemPath, const TLumoraSystemData& SystemData,
                                     const TLumoraClientdata& ClientData, bool CheckPenetrationLocation)
{
    return MarkCalculation(SystemPath, ClientData, SystemData.GetLastFilePath(), SystemData.GetLastFileName(),
                           CheckPenetrationLocation);
}

CandidateCalculation MarkCalculation(const QString& SystemPath, const TLumoraClientdata& ClientData,
                                     const QString& FPath, const QString& FName, bool CheckPenetrationLocation)
{
    DesignCalc::VanrCalculateInputs in;
    in.mct = ClientData.GetMaterialCodeType();
    in.SystemPath = SystemPath;
    in.UseEuroCodeDynamicCheck = ClientData.GetUseEuroCodeDynamicCheckEquations();
    in.FName = FName;
    in.FPath = FPath;
    in.CheckPenetrationLocation = CheckPenetrationLocation;
    // The inputs are captured by value: the header is read once, when the function is made, and
    // not again for later candidates. The takeoff flag belongs to the mark and is renewed at each
    // call, hence mutable.
    return [in](TDesignData& Mark, TKelvracompData& Model) mutable {
        in.MarkFromTakeoff = Mark.GetMarkFromTakeoff();
        bool tooManyCombinations = false;
        return DesignCalc::VanrCalculateMark(in, Mark, Model, nullptr, nullptr, tooManyCombinations);
    };
}

void NumberOfChanged(SizeSearchJob& Job, int Value)
{
    // Without this guard, filling the edit while a mark is shown would flag that mark as changed
    // and design it again.
    if (Job.View.SettingUpDisplay)
        return;
    Job.Mark.PutNumberOf(Value);
    Job.Mark.PutDataChanged(true);
    designCurrentMark(Job);
    Job.View.DrawTimberCrossSection();
}

bool AutoSelectTimberSize(SizeSearchJob& Job)
{
    TDesignData& mark = Job.Mark;
    DesignMainView& view = Job.View;
    const QString timber = view.VanrSelectTimber.text;
    // the pass flag of the last candidate: a calculation made by the
    // edit's change handler is not a candidate
    bool passed = false;
    bool cancelled = false;
    // true when the search stops after this candidate
    auto tried = [&]() {
        passed = mark.GetMemberOK();
        // Cancel is asked after the pass flag is taken, and the search returns the pass flag. A
        // Cancel pressed during a passing candidate therefore still keeps that size.
        cancelled = Job.Status.CancelHit();
        if (passed || cancelled)
            return true;
        Job.Status.ProcessMessages();
        return false;
    };

    if (view.Current().VanrIBeamPanelVisible) {
        // not beyond 4 members, although the edit allows 6
        for (int n = 1; n <= 4 && !passed && !cancelled; ++n) {
            view.VanrNumOfIBeamEdit = n;
            // The number is stored here as well, so it stands even when NumberOfChanged returns
            // early because the view is being set up.
            mark.PutNumberOf(n);
            NumberOfChanged(Job, n);
            // The list is copied, so a change of the edit's items while candidates are tried does
            // not disturb the loop.
            const QStringList codes = view.VanrIBeamCodeEdit.items;
            for (const QString& code : codes) {
                view.VanrIBeamCodeEdit.text = code;
                mark.PutGrade(code);
                Job.Status.WriteLine(2, QString::number(n) + u'/' + timber + u' ' + code);
                // A candidate that could not be calculated ends the whole search as not found; it
                // is not passed over like one that merely fails.
                if (!calculate(Job))
                    return false;
                if (tried())
                    break;
            }
        }
        return passed;
    }

    // With widths 35 and 45, and depths 90 and 140 for both, the order is 1/90x35, 1/140x35,
    // 1/90x45, 1/140x45, then the same four with two members.
    for (int n = 1; n <= 6 && !passed && !cancelled; ++n) {
        view.Current().VanrNumberOfEdit = n;
        mark.PutNumberOf(n);
        NumberOfChanged(Job, n);
        // the grade chosen by the user; it is not varied
        const QString grade = view.VanrGradeEdit.text;
        mark.PutGrade(grade);
        const QStringList widths = view.VanrWidthEdit.items;
        for (const QString& width : widths) {
            view.VanrWidthEdit.text = width;
            mark.PutWidth(KelvraCompString::Str_to_Int(width));
            // The depths offered depend on the width, so the list is refilled before it is read
            // below; read earlier it would still hold the depths of the width before.
            DesignMainFunctionUnit::TimberWidthChanged(TimberSender::Other, mark, Job.Model, Job.SystemPath,
                                                       Job.SystemData, Job.TimberSizes, Job.ClientData, view);
            const QStringList depths = view.VanrDepthEdit.items;
            for (const QString& depth : depths) {
                view.VanrDepthEdit.text = depth;
                mark.PutDepth(KelvraCompString::Str_to_Int(depth));
                Job.Status.WriteLine(2, QString::number(n) + u'/' + depth + u'x' + width + u' ' + grade + u' '
                                            + timber);
                if (!calculate(Job))
                    return false;
                if (tried())
                    break;
            }
            // The break above leaves the depths and this one the widths; the condition of the
            // outer loop then stops the count of members.
            if (passed || cancelled)
                break;
        }
    }
    return passed;
}

bool VanrAutoSelTimbClick(SizeSearchJob& Job)
{
    TDesignData& mark = Job.Mark;
    DesignMainView& view = Job.View;
    if (mark.GetMarkFromTakeoff()) {
        newkelvrawerr::KELVRAShowMessage(TakeoffMarkRefusal);
        return false;
    }
    view.BusyCursor = true;
    // Taken before the mark is designed or tried, since the search writes over these fields in
    // place.
    const FormerSize former{mark.GetDepth(), mark.GetWidth(), mark.GetNumberOf(), mark.GetTimber(), mark.GetGrade()};
    Job.Status.Show(QStringLiteral("Calculating"), true);
    Job.Status.WriteLine(1, QStringLiteral("Calculating"));
    designCurrentMark(Job);
    const bool found = AutoSelectTimberSize(Job);
    // A cancelled search and a candidate that could not be calculated come through here too, so
    // the message and the former size follow them as well.
    if (!found) {
        newkelvrawerr::KELVRAShowMessage(NoSizesFound + view.VanrSelectTimber.text);
        restoreSize(Job, former);
        view.DrawTimberCrossSection();
    }
    // the status box shows the size found or the former one
    designCurrentMark(Job);
    Job.Status.Free();
    view.BusyCursor = false;
    return found;
}

bool DesignRangeTimberClick(SizeSearchJob& Job, QStringList& RoofLoadWidthList, TKelvraCompCalcData& CalcData)
{
    if (Job.Mark.GetMarkFromTakeoff()) {
        newkelvrawerr::KELVRAShowMessage(TakeoffMarkRefusal);
        return false;
    }
    // The comparison is with whole lines, so the status box has to hold exactly this text for the
    // refusal to come.
    if (Job.View.Current().MemberStatusBox.Lines.contains(NotCalculatedLine)) {
        newkelvrawerr::KELVRAShowMessage(NotEnoughInformation);
        return false;
    }
    DesignRangeOfTimberArgs args;
    args.SystemPath = Job.SystemPath;
    args.SystemData = &Job.SystemData;
    args.ClientData = &Job.ClientData;
    args.TimberSizes = &Job.TimberSizes;
    args.DataBaseSystemPath = Job.SystemData.GetDataBaseSystemPath(Job.SystemPath, false);
    args.OrigionalDataBaseSystemPath = Job.SystemData.GetDataBaseSystemPath(Job.SystemPath, true);
    args.FPath = Job.SystemData.GetLastFilePath();
    args.FName = Job.SystemData.GetLastFileName();
    // Uses the two database paths and the job's path and name set above, so it has to come after
    // them.
    args.TimberCostFile = Job.ClientData.GetTimberCostProfileToUse(args.DataBaseSystemPath,
                                                                   args.OrigionalDataBaseSystemPath, args.FPath,
                                                                   args.FName);
    if (!DesignProgramDialogServices::current().ShowDesignRangeOfTimberDlg(args, Job.Mark, Job.Model))
        return false;
    // The dialog is given the mark and the model but not the view, so the view is filled from them
    // here.
    DesignMainFunctionUnit::ShowCurrentMark(false, Job.Mark, Job.ClientData, RoofLoadWidthList, Job.SystemPath,
                                            CalcData, Job.Model, Job.TimberSizes, Job.SystemData, Job.View);
    return true;
}

} // namespace DesignSizeSearch
