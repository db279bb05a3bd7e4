/*
 * Runs up to three checks ahead of a printout, in a fixed order, and turns the user's answers into
 * one yes or no. The member schedule serves the size check and is also what the order lists are
 * built from, level by level, for the cost and length checks. A caller may hand in either list,
 * which is then read in place of a built one. The first No ends the run, so later questions are
 * not asked and later levels are not built. A small helper adds a floor's label to title text.
 */
#include "takeoff/outputs/TakeOffPrintUnitPrintCheck.h"

#include "core/controls/newkelvrawerr.h"
#include "core/maths/RealToInt.h"
#include "core/text/KelvraCompString.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeOffLookups.h"
#include "model/takeoff/TakeoffOutputs.h"
#include "takeoff/outputs/TakeOffScheduleUnitBuilders.h"
#include "takeoff/outputs/TakeOffScheduleUnitOrder.h"

namespace TakeOffPrintUnit {

namespace {

// Any answer except No counts as going on, so a dialog that ends in some other result lets the
// printout continue.
bool askToGoOn(const QString& text)
{
    return newkelvrawerr::KELVRAMessageDlg(text, mtWarning, mbYes | mbNo, 0) != mrNo;
}

// Order lengths of one item that cannot be ordered; a cutting line that
// found no stock length counts as one.
QStringList failingLengths(const TOrderList& item, MaterialCodeTypeSet mct, const QString& SystemPath,
                           const TLumoraClientdata& ClientData)
{
    QStringList failing;
    // The length lookup needs both material and grade, so an item lacking either skips it; its
    // cutting lines are still examined below.
    if (!item.Grade.isEmpty() && !item.Material_.isEmpty()) {
        for (const TOrderScheduleRecord& r : item.AdoptedListArray) {
            // Supply lengths are text in metres and the lookup takes whole millimetres: "3.6"
            // becomes 3600. The rounding is needed because a decimal fraction times 1000 can land
            // just beside the whole number. A true result marks the length as failing.
            const int length = RealToInt::roundHalfEvenToInt(KelvraCompString::Str_to_Real(r.SupplyLength) * 1000.0);
            if (TakeOffLookups::CheckTimberOrderLength(mct, SystemPath, item.Material_, item.Grade, length,
                                                       item.MaterialDepth_, item.MaterialWidth, false,
                                                       item.LOSPTreated, item.TreatmentClass,
                                                       !ClientData.GetUseMaximumStockLengths(),
                                                       ClientData.GetOverrideMaximumStockLength()))
                failing << r.SupplyLength;
        }
    }
    for (const QString& line : item.CuttingSchedule)
        if (TakeOffScheduleUnit::IsErrorCuttingLine(line))
            failing << KelvraCompString::ExtractCommaWord(line, 1);
    return failing;
}

} // namespace

bool CheckOkToPrint_(const QList<TSchedulePointer>* MemberSchedule, QList<TOrderList>* OrderList, bool CheckSizes,
                     bool CheckUnitCosts, bool CheckOrderLengths, const QString& SystemPath,
                     TLumoraSystemData& SystemData, TTakeoffData* TakeoffData, TTakeoffSystemdata* TakeoffSystemdata,
                     TLumoraClientdata& ClientData, int Level)
{
    bool result = true;
    const MaterialCodeTypeSet mct = ClientData.GetMaterialCodeType();
    QList<TSchedulePointer> built;
    // Without a member schedule one is built from the takeoff data. With neither, the schedule
    // stays empty and the size check finds nothing to ask about.
    if (!MemberSchedule && TakeoffData) {
        TakeoffOutputContext context;
        context.mct = mct;
        context.SystemPath = SystemPath;
        context.DataBaseSystemPath = SystemData.GetDataBaseSystemPath(SystemPath, false);
        context.OrigionalDataBaseSystemPath = SystemData.GetDataBaseSystemPath(SystemPath, true);
        context.LumoraSystemData = &SystemData;
        context.LumoraClientData = &ClientData;
        context.TakeoffSystemData = TakeoffSystemdata;
        context.SpecifyIBeamHoles = ClientData.GetSpecifyIBeamHoles();
        context.ShowPostByOthers = SystemData.GetShowPostByOthers();
        context.CostProfile = context.timberCostProfile(SystemData.GetLastFilePath(), SystemData.GetLastFileName());
        bool penetrations = false;
        built = TakeOffScheduleUnit::SetScheduleList(context, {}, *TakeoffData, penetrations, true);
    }
    const QList<TSchedulePointer>& schedule = MemberSchedule ? *MemberSchedule : built;

    if (CheckSizes) {
        // The marks are gathered first, so one question covers all unsuitable members.
        QStringList marks;
        for (const TSchedulePointer& e : schedule)
            if (!e.SizeOK)
                marks << e.Mark;
        if (!marks.isEmpty() &&
            !askToGoOn(QStringLiteral("The following marks have sizes that are unsuitable;\n") + marks.join(u',') +
                       QStringLiteral(".") + QStringLiteral("\n") + QStringLiteral("Do you wish to proceed?")))
            result = false;
    }

    if (result && (CheckUnitCosts || CheckOrderLengths)) {
        // Level 3 gives a single pass for level 3. Level 0 on a job of four floors runs 1 to 4,
        // and without takeoff data level 1 alone.
        const int first = Level != 0 ? Level : 1;
        const int last = Level != 0 ? Level : (TakeoffData ? TakeoffData->GetNumberOfFloors() : 1);
        for (int level = first; level <= last && result; ++level) {
            QList<TOrderList> own;
            if (!OrderList) {
                TNewNumNails nails;
                TakeOffScheduleUnit::SetOrderScheduleList(own, SystemPath, TakeoffData, ClientData, SystemData,
                                                          schedule, level,
                                                          TakeoffData ? TakeoffData->GetNumberOfFloors() : 1, nails,
                                                          false, false, true, nullptr);
            }
            const QList<TOrderList>& orders = OrderList ? *OrderList : own;
            if (CheckUnitCosts) {
                QStringList labels;
                // An override cost above zero is enough to pass an item, and items with no adopted
                // lengths are passed over.
                for (const TOrderList& item : orders)
                    if (!item.AdoptedListArray.isEmpty() && item.UnitCost <= 0.0 && item.OverRideUnitCost <= 0.0)
                        labels << item.MaterialLabel_;
                if (!labels.isEmpty() &&
                    !askToGoOn(QStringLiteral("The following items do not have a unit cost;\n") + labels.join(u',') +
                               QStringLiteral(".") + QStringLiteral("\n") +
                               QStringLiteral("Do you wish to proceed without these costs?")))
                    result = false;
            }
            if (CheckOrderLengths && result) {
                QString lines;
                for (const TOrderList& item : orders) {
                    const QStringList failing = failingLengths(item, mct, SystemPath, ClientData);
                    if (failing.isEmpty())
                        continue;
                    // Each item makes one line: label "A" with failing lengths 3.7 and 4.1 reads
                    // "A (3.7 m, 4.1 m)". The joining text carries the unit of the length before
                    // it, and the closing text that of the last.
                    lines += item.MaterialLabel_ + QStringLiteral(" (") + failing.join(QStringLiteral(" m, ")) +
                             QStringLiteral(" m)\n");
                }
                if (!lines.isEmpty() &&
                    !askToGoOn(QStringLiteral("The following have order lengths that are not standard order lengths;\n") +
                               lines + QStringLiteral("Do you wish to proceed with these lengths?")))
                    result = false;
            }
            // This list is empty when the caller supplied OrderList, so the caller's entries are
            // not touched here.
            TakeOffScheduleUnit::DisposeOrderList(own);
        }
    }
    return result;
}

void SetLevelString(int Floor, QString& Text, const TTakeoffData& TakeoffData, bool AddComma)
{
    // The text is added to, not replaced: "PLAN" with AddComma and the label "Ground" becomes
    // "PLAN, Ground", and without the comma "PLAN Ground".
    if (AddComma)
        Text += u',';
    Text += u' ' + TakeoffData.GetFloorLabel(Floor);
}

} // namespace TakeOffPrintUnit
