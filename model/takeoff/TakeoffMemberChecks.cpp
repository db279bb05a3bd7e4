/*
 * Tests a member's rafter cut, its end brackets and its timber against capacities, bracket data
 * and supply data. The two capacity checks compare absolute reactions, taken from the caller or,
 * when those are zero, from the member's design data, and show a message themselves on failure.
 * The timber check shows nothing: it carries one working record through the replacement lists,
 * then grade, treatment and size, and appends it to the caller's list at the end. Its steps have
 * to stay in order, because each looks up the timber as the steps before it left it.
 */
#include "model/takeoff/TakeoffMemberChecks.h"

#include "core/controls/newkelvrawerr.h"
#include "core/text/KelvraCompString.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/materials/TakeOffUpdatedTimberClass.h"
#include "model/member/TDesignData.h"
#include "model/takeoff/ConnectionsDataClass.h"

#include <QStringList>

#include <cmath>
#include <cstdlib>

using KelvraCompString::ExtractHyphenWord;
using KelvraCompString::Int_to_Str;
using KelvraCompString::Str_to_Int;
using namespace KelvraComp_LumoraTimberSize;

namespace TakeoffUtilities {

namespace {

const QString SelectAnother = QStringLiteral("\nPlease select another bracket.");

// Checks one bracket; FixingOption takes the first option that carries
// the reactions, -1 when none does.
bool CheckCurrentBracket(const TConnectionDesignData& bracket, const QString& name, int D, int W, double down,
                         double uplift, int StructuralCategory, int& FixingOption)
{
    // A limit of 0 or less counts as not given and is skipped, as is a timber size of 0. Depth has
    // the 5 mm allowance on both sides, width has none: with a depth range of 200 to 300, timbers
    // from 195 to 305 deep pass, while 194 and 306 fail.
    const int depthMin = bracket.GetBracketDepthMin();
    const int depthMax = bracket.GetBracketDepthMax();
    const int widthMin = bracket.GetBracketWidthMin();
    const int widthMax = bracket.GetBracketWidthMax();
    QString message;
    if (D > 0 && depthMin > 0 && D + BracketDepthAllowance < depthMin)
        message = QStringLiteral("The selected bracket ") + name + QStringLiteral(" is deeper than the selected timber.");
    else if (D > 0 && depthMax > 0 && depthMax < D - BracketDepthAllowance)
        message = QStringLiteral("The timber is deeper than the allowable depth for the selected bracket ") + name +
                  QStringLiteral(".");
    // the widest timber the bracket takes, then the narrowest it holds
    else if (W > 0 && widthMax > 0 && W > widthMax)
        message = QStringLiteral("The selected bracket ") + name +
                  QStringLiteral(" is not wide enough for the selected timber.");
    else if (W > 0 && widthMin > 0 && W < widthMin)
        message = QStringLiteral("The selected bracket ") + name + QStringLiteral(" is too wide for the selected timber.");
    // The tests above form one chain, so a bracket that misfits in several ways gives one message.
    // FixingOption keeps the caller's value on this path, since capacity has not been looked at
    // yet.
    if (!message.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(message + SelectAnother);
        return false;
    }
    FixingOption = -1;
    for (int option = 1; option <= 4; ++option) {
        // One option has to carry both loads, and signs are ignored. For 10 down and 4 uplift, an
        // option rated 12 and 3 is passed over and a following one rated 12 and 5 is taken.
        if (std::fabs(bracket.GetMaxLoadDown(option, StructuralCategory)) >= std::fabs(down) &&
            std::fabs(bracket.GetMaxLoadUp_(option, StructuralCategory)) >= std::fabs(uplift)) {
            FixingOption = option;
            return true;
        }
    }
    newkelvrawerr::KELVRAShowMessage(QStringLiteral("The selected bracket ") + name +
                                     QStringLiteral(" does not have enough capacity to support the member.\nPlease "
                                                    "select another bracket with a greater capacity."));
    return false;
}

} // namespace

bool CheckRafterCutBearingCapacity(MaterialCodeTypeSet mct, const QString& FPath, const QString& FName,
                                   const QString& SystemPath, const QString& Mark, bool Support, int NumberOfPieces,
                                   bool& ReinforcedRafterCut, double Reaction)
{
    TDesignData design;
    design.LoadMark(mct, FPath, FName, SystemPath, Mark);
    // An exact 0 stands for "not given", so the reaction is read from the mark loaded above. The
    // uplift that comes with it is dropped, as bearing is judged on the downward reaction.
    if (Reaction == 0.0) {
        double uplift = 0.0;
        GetReactions(uplift, Reaction, Support, design);
    }
    const double R = std::fabs(Reaction);
    const double n = NumberOfPieces;
    bool passes = false;
    // A cut already reinforced is tested against the reinforced limit alone and stays reinforced
    // even under a small reaction. Otherwise the plain cut is tried first: two pieces carry 13 kN
    // plain and 25.4 kN reinforced, so 10 kN passes as it is, 20 kN passes and sets the flag, and
    // 30 kN fails with the flag left false.
    if (ReinforcedRafterCut) {
        passes = R <= ReinforcedRafterCutCapacity * n;
    } else if (R <= RafterCutCapacity * n) {
        passes = true;
    } else {
        ReinforcedRafterCut = R <= ReinforcedRafterCutCapacity * n;
        passes = ReinforcedRafterCut;
    }
    if (!passes)
        newkelvrawerr::KELVRAShowMessage(RafterCutMessage);
    return passes;
}

bool CheckBracketCapacity(bool CheckFirstEnd, bool CheckSecondEnd, const TDesignData& DesignData,
                          double DownReaction, double UpliftReaction, int& SecondEndFixingOption,
                          int& FirstEndFixingOption, int StructuralCategory, int TimberWidth, int TimberDepth,
                          const QString& Mark, const QString& SecondEndBracket, const QString& FirstEndBracket,
                          const QString& SystemPath, const QString& FPath)
{
    Q_UNUSED(Mark);
    Q_UNUSED(FPath);
    bool passes = true;
    // Runs for each end on its own and records a failure in passes without stopping, so a bad
    // first end does not hide the message or the fixing option of the second.
    auto checkEnd = [&](const QString& name, bool secondEnd, int& FixingOption) {
        TConnectionDesignData bracket;
        bracket.Load(SystemPath, QString(), name, -1);   // zero limits when it cannot be loaded
        // Local copies keep the reactions looked up for one end from being used for the other. The
        // lookup needs both values to be 0; a caller giving just an uplift is taken to mean no
        // downward load.
        double down = DownReaction;
        double uplift = UpliftReaction;
        if (down == 0.0 && uplift == 0.0)
            GetReactions(uplift, down, secondEnd, DesignData);
        if (!CheckCurrentBracket(bracket, name, TimberDepth, TimberWidth, down, uplift, StructuralCategory,
                                 FixingOption))
            passes = false;
    };
    if (CheckFirstEnd && !FirstEndBracket.isEmpty())
        checkEnd(FirstEndBracket, false, FirstEndFixingOption);
    if (CheckSecondEnd && !SecondEndBracket.isEmpty())
        checkEnd(SecondEndBracket, true, SecondEndFixingOption);
    return passes;
}

namespace {

bool available(const StateFlags& flags, int state)
{
    // states outside 1..6 count as available, as ALL does
    return state < 1 || state > 6 || availableIn(flags, TState(state));
}

// Of the candidates, the one nearest to `from`; the larger on a tie; 0
// when there is none.
int nearest(const QList<int>& candidates, int from)
{
    // found is needed because the starting 0 is not a candidate and could otherwise win by being
    // close. From 115, the candidates 90 and 140 are both 25 away, and the larger, 140, is
    // returned.
    int best = 0;
    bool found = false;
    for (int c : candidates) {
        const long long d = std::llabs(static_cast<long long>(c) - from);
        const long long bestD = std::llabs(static_cast<long long>(best) - from);
        if (!found || d < bestD || (d == bestD && c > best)) {
            best = c;
            found = true;
        }
    }
    return best;
}

} // namespace

bool CheckForUpdateTimber(MaterialCodeTypeSet mct, TUpdatedTimberDataClass& UpdatedTimberData,
                          const QString& SystemPath, TUpDatedTimberRecordArray& UpdatedTimbers, int ClientState,
                          int TreatmentClass, bool LOSP, const QString& Width, const QString& Depth,
                          const QString& Grade, const QString& Timber, const QString& OrigionalDataBaseSystemPath,
                          const QString& DataBaseSystemPath)
{
    // A member with no timber or, of sawn timber, no size chosen has no
    // stored size the timber data could lack: nothing is offered for it.
    if (Timber.trimmed().isEmpty())
        return false;
    // This looks at the member's own timber. Manufactured timber passes without a depth or width
    // because its grade serves as its size in step 7.
    if (!KelvraCompTimber::GetTimberManufactured(mct, SystemPath, Timber) &&
        (Str_to_Int(Depth) <= 0 || Str_to_Int(Width) <= 0))
        return false;
    // The bits above the low seven are dropped before the state is used, so 0x83 is read as state
    // 3.
    const int state = ClientState & 0x7F;
    TimberRecord member;
    member.Timber = Timber;
    member.Grade = Grade;
    member.Depth = Depth;
    member.Width = Width;
    member.LOSPTreated = LOSP;
    member.TreatmentClass = quint8(TreatmentClass);

    // The record of this member, built here and appended at the end; upd
    // is its updated timber (the member's while there is none).
    UpDatedTimberRecord rec;
    bool have = false;
    // A reference into rec, so writing to upd fills the record directly. It stays valid when rec
    // is assigned as a whole, but its contents are then replaced, which is why each reset of rec
    // is followed by setting the updated timber back to the member's.
    TimberRecord& upd = rec.UpdatedTimber;
    upd = member;
    auto add = [&] {
        // The first call opens a clean record; later calls do nothing, so changes from earlier
        // steps survive. Call it before writing to upd, because the first call overwrites upd with
        // the member's timber and would lose the change.
        if (have)
            return;
        have = true;
        rec = UpDatedTimberRecord();
        rec.CurrentTimber = member;
        rec.UpdatedTimber = member;
    };
    auto flag = [](const QString& text, int n) { return Str_to_Int(ExtractHyphenWord(text, n)) == 1; };

    // 1. Replacement timbers and grades; a later entry overrides an earlier one.
    const QStringList& timberList = UpdatedTimberData.GetTimberList();
    const QStringList& timberData = UpdatedTimberData.GetTimberListData();
    // The two lists run in parallel, key and data, and the shorter one sets the end. Keys are
    // compared with the member itself, not with upd, so replacements do not chain. A key "A-ALL"
    // with data "B-X-1-0" turns timber A of grade G into timber B, still grade G, with the timber
    // forced and the grade not.
    for (qsizetype i = 0; i < timberList.size() && i < timberData.size(); ++i) {
        const QString grade = ExtractHyphenWord(timberList.at(i), 2);
        const bool all = grade == QLatin1String("ALL");
        if (ExtractHyphenWord(timberList.at(i), 1) != member.Timber || (grade != member.Grade && !all) ||
            timberData.at(i).isEmpty())
            continue;
        add();
        upd.Timber = ExtractHyphenWord(timberData.at(i), 1);
        upd.Grade = all ? member.Grade : ExtractHyphenWord(timberData.at(i), 2);
        rec.ForceTimber = flag(timberData.at(i), 3);
        rec.ForceGrade = flag(timberData.at(i), 4);
    }

    // 2. Specific sizes.
    const QStringList& sizeList = UpdatedTimberData.GetSpecificSizeList();
    const QStringList& sizeData = UpdatedTimberData.GetSpecificSizeData();
    // Here the key is compared with upd, so a size entry applies to the replacement timber from
    // step 1, and a later entry can act on the result of an earlier one. Data "T-G-200-45" for key
    // "T-G-190-45" gives depth 200 and width 45; its first word is not read.
    for (qsizetype i = 0; i < sizeList.size() && i < sizeData.size(); ++i) {
        const QString& s = sizeList.at(i);
        if (ExtractHyphenWord(s, 1) != upd.Timber || ExtractHyphenWord(s, 2) != upd.Grade ||
            ExtractHyphenWord(s, 3) != upd.Depth || ExtractHyphenWord(s, 4) != upd.Width)
            continue;
        add();
        upd.Grade = ExtractHyphenWord(sizeData.at(i), 2);
        upd.Depth = ExtractHyphenWord(sizeData.at(i), 3);
        upd.Width = ExtractHyphenWord(sizeData.at(i), 4);
        rec.ForceDepth = true;
        rec.ForceWidth = true;
    }

    // 3. Depths and widths replaced on their own.
    for (const QString& d : UpdatedTimberData.GetDepthorWidthListData()) {
        if (ExtractHyphenWord(d, 1) != upd.Timber || ExtractHyphenWord(d, 2) != upd.Grade)
            continue;
        const QString which = ExtractHyphenWord(d, 3);
        const QString oldValue = ExtractHyphenWord(d, 4);
        // Timber and grade are matched against upd, but the old value against the member's stored
        // size, so an entry can still replace a depth or width set in step 2.
        // "T-G-Depth-190-200-1" turns a stored depth of 190 into 200 and forces it.
        if (which == QLatin1String("Depth") && oldValue == member.Depth) {
            add();
            upd.Depth = ExtractHyphenWord(d, 5);
            rec.ForceDepth = flag(d, 6);
        } else if (which == QLatin1String("Width") && oldValue == member.Width) {
            add();
            upd.Width = ExtractHyphenWord(d, 5);
            rec.ForceWidth = flag(d, 6);
        }
    }

    // 4. A replacement that changes nothing is no replacement.
    if (have) {
        // The force flags come from the lists alone; the availability steps below change the
        // timber without touching them. Treatment is left out of the comparison because no list
        // has altered it yet. A record dropped here can be opened again, with clear flags, by the
        // steps below.
        rec.ForceSize = rec.ForceDepth || rec.ForceWidth;
        if (upd.Timber == member.Timber && upd.Grade == member.Grade && upd.Depth == member.Depth &&
            upd.Width == member.Width) {
            have = false;
            rec = UpDatedTimberRecord();
            upd = member;
        }
    }

    // Asked of the updated timber, since a replacement may be manufactured where the member's was
    // sawn, or the reverse. It decides how grade and size are looked up from here on.
    const bool manufactured = KelvraCompTimber::GetTimberManufactured(mct, SystemPath, upd.Timber);

    // 5. Grade.
    if (!manufactured) {
        QStringList grades;
        KelvraCompTimber::GetTimberGradeList(mct, SystemPath, upd.Timber, grades);
        // An empty grade list is no evidence against the grade, so it is then kept. Otherwise a
        // grade the timber does not come in gives way to the first one listed.
        if (!grades.isEmpty() && !grades.contains(upd.Grade)) {
            add();
            upd.Grade = grades.first();
        }
    }

    // 6. Treatment.
    if (upd.LOSPTreated) {
        if (!available(GetTreatmentClassAvaliable(mct, SystemPath, upd.Timber, upd.Grade, upd.TreatmentClass),
                       state)) {
            add();
            const int own = upd.TreatmentClass;
            bool found = false;
            // Tries the other classes from 0 upwards and stops at the first available one: for
            // class 1 the order is 0, then 2. When neither is available the timber becomes
            // untreated, with the class set to 2.
            for (int cls = 0; cls <= 2 && !found; ++cls) {
                if (cls != own && available(GetTreatmentClassAvaliable(mct, SystemPath, upd.Timber, upd.Grade, cls),
                                            state)) {
                    upd.TreatmentClass = quint8(cls);
                    found = true;
                }
            }
            if (!found) {
                upd.LOSPTreated = false;
                upd.TreatmentClass = 2;
            }
        }
    } else if (!available(GetTreatmentClassAvaliable(mct, SystemPath, upd.Timber, upd.Grade, -1), state)) {
        // Class -1 in the test above asks about untreated timber. Where that is not available in
        // the state, the member is switched to LOSP treatment of class 2, and the size step then
        // works with that.
        add();
        upd.LOSPTreated = true;
        upd.TreatmentClass = 2;
    }

    // 7. Size, with the treatment so decided.
    auto sizeAvailable = [&](const QString& grade, const QString& size) {
        // Reads timber and treatment from upd at the moment of the call, so it must not be used
        // before step 6 has settled the treatment.
        return available(GetSizeAvaliable(mct, SystemPath, upd.Timber, grade, size, upd.LOSPTreated,
                                          upd.TreatmentClass),
                         state);
    };
    if (manufactured) {
        // For manufactured timber the grade text is also the size text, so it is passed as both.
        // The first available entry of the list replaces it; when there is none, the grade stays.
        if (!sizeAvailable(upd.Grade, upd.Grade)) {
            add();
            QStringList sizes;
            GetLumoraUserTimberGrades(mct, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, upd.Timber,
                                      &sizes, nullptr, false);
            for (const QString& s : std::as_const(sizes)) {
                if (sizeAvailable(s, s)) {
                    upd.Grade = s;
                    break;
                }
            }
        }
    } else {
        auto size = [](int depth, int width) { return Int_to_Str(depth) + u'x' + Int_to_Str(width); };
        // Sizes are asked for as depth by width, such as "190x45". An available size skips the
        // searches below altogether.
        if (!sizeAvailable(upd.Grade, upd.Depth + u'x' + upd.Width)) {
            QStringList depthTexts, widthTexts;
            KelvraCompTimber::GetTimberDepthList(mct, SystemPath, upd.Timber, depthTexts);
            KelvraCompTimber::GetTimberWidthList(mct, SystemPath, upd.Timber, widthTexts);
            QList<int> depths, widths;
            for (const QString& t : std::as_const(depthTexts))
                depths << Str_to_Int(t);
            for (const QString& t : std::as_const(widthTexts))
                widths << Str_to_Int(t);
            auto anyDepthWith = [&](int width) {
                for (int d : depths)
                    if (sizeAvailable(upd.Grade, size(d, width)))
                        return true;
                return false;
            };
            int width = Str_to_Int(upd.Width);
            // Width is settled before depth, because the depth search depends on it. A width
            // available at no depth is replaced by the nearest that has one: from 45, with 35 and
            // 70 to choose from, 35 is taken, being 10 away rather than 25.
            if (!anyDepthWith(width)) {
                QList<int> fits;
                for (int w : widths)
                    if (anyDepthWith(w))
                        fits << w;
                add();
                width = nearest(fits, width);
                upd.Width = Int_to_Str(width);
            }
            const int depth = Str_to_Int(upd.Depth);
            bool anyWidth = false;
            for (int w : widths)
                anyWidth = anyWidth || sizeAvailable(upd.Grade, size(depth, w));
            // A depth that is available in none of the widths is replaced by the nearest depth
            // available with the width settled above.
            if (!anyWidth) {
                QList<int> fits;
                for (int d : depths)
                    if (sizeAvailable(upd.Grade, size(d, width)))
                        fits << d;
                add();
                upd.Depth = Int_to_Str(nearest(fits, depth));
            }
        }
    }

    if (have)
        UpdatedTimbers.append(rec);
    return have;
}

} // namespace TakeoffUtilities
