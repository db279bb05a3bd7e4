/*
 * Collects a job's members with their support reactions per load combination and prints them as a
 * paged table. The builder walks the plan floor by floor, then adds marks found only in the design
 * file; a member's reactions come from the texts stored with it or, failing those, from its saved
 * design. Printing measures the whole list to place the columns, lays each member out on a trial
 * canvas to see where it ends, and starts a new page when it would not fit. Members are added
 * after the floors have been walked only if their mark is not yet listed, so that order must be
 * kept.
 */
#include "printouts/TakeoffReactionSummaryUnit.h"

#include "core/load/TDynamicLoadData.h"
#include "core/maths/RealToInt.h"
#include "core/print/KXCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/KelvraCompString.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/member/DynamicLoadDataLink.h"
#include "model/member/LumoraModelList.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "printouts/TakeOffPrintUnit.h"
#include "printouts/TakeOffPrintUnitPages.h"

#include <algorithm>
#include <functional>

using NewKelvraGraf::GotoTxy;

namespace TakeoffReactionSummaryUnit {

using namespace TakeOffPrintUnitPages;

namespace {

// Marks are cut to this length both when stored and when searched for. If only one side were cut,
// a longer mark would never be found in the list; as it is, two marks alike in their first 15
// characters count as one.
constexpr int MarkLength = 15;

// The member's numbers with which a member is entered: from the plan or
// from the design file.
struct MemberValues {
    QString Material;
    QString Grade;
    QString Depth;
    QString Width;
    int NumberOf = 0;
    // Stays 0 for a mark taken from the design file, which is entered without a floor.
    int Floor = 0;
    bool EstimateOnly = false;
    bool UnableToDesign = false;
    // True when Labels and Values were filled from the plan; bearers and design-file marks leave
    // it false and get their reactions from the saved design.
    bool Stored = false;
    QString Labels;
    QString Values;
};

// Gathers the list in one pass: construct it, call build once, then read list. It holds the job by
// reference, so the job must outlive it.
class SummaryBuilder {
public:
    SummaryBuilder(TTakeoffData& job, const QString& systemPath, const TLumoraClientdata* client,
                   const QString& fname, const QString& fpath)
        : m_job(job), m_systemPath(systemPath), m_fname(fname), m_fpath(fpath),
          m_mct(client ? client->GetMaterialCodeType() : mct_Australia)
    {
    }

    // Appends one member without looking for a duplicate; a caller that wants none must ask
    // MarkNotinList first. The size text is made here from the values given, whichever source they
    // came from.
    void AddMarkToList(const QString& mark, const MemberValues& v)
    {
        TMember m;
        m.Mark = mark.left(MarkLength);
        m.SizeString = TakeoffUtilities::SetSizeStr(m_mct, v.Material, v.Depth, v.Width, v.Grade, m_systemPath,
                                                    v.NumberOf);
        m.FloorNumber = v.Floor;
        m.EstimateOnly = v.EstimateOnly;
        m.UnableToDesign = v.UnableToDesign;
        // A plan member whose stored values are empty takes the other branch, so it can still show
        // the reactions of its saved design.
        if (v.Stored && !v.Values.isEmpty()) {
            SetStoredReactions(m, v.Labels, v.Values);
        } else {
            // the reactions the design program found for the mark, per
            // combination of the mark's model in the model library
            TDesignData design;
            // The full mark is used for loading, not the one cut to 15 characters, as the design
            // is looked up by it.
            design.LoadMark(m_mct, m_fpath, m_fname, m_systemPath, mark);
            TKelvracompData member;
            TDynamicLoadData loads;
            DynamicLoadDataLink link(loads);
            const QString model = design.GetMasterMark();
            // Without a master mark the library is not asked at all. That, like a failed load,
            // leaves no combinations here and leads to the design's own headings further down.
            const bool loaded = !model.isEmpty()
                                && member.LoadAMark(m_mct, m_systemPath, LumoraModelList::ModelLibraryName(m_mct, false),
                                                    model, &link, nullptr);
            const int combinations = loaded ? std::max(0, int(loads.GetNumOfCombinations(true, false))) : 0;
            for (int LC = 1; LC <= combinations; ++LC) {
                QList<double> values;
                for (int r = 1; r <= 10; ++r)
                    values.append(design.GetReaction(r, LC));
                // Reactions and heading are appended together, so that the same index finds both.
                // Ten values are kept even when the last are zero; the layout leaves trailing
                // zeros out of its width.
                m.Reactions.append(values);
                m.HeadLabel.append(member.GetUserDefinedLoadCombHeading(LC, true));
            }
            // a model carrying its loads in its own lists keeps no
            // combinations in the library: the mark holds those its design
            // calculated beside their reactions, under the model's headings
            // (a combination the reactions of other marks added keeps the
            // heading the mark has for it)
            if (combinations == 0) {
                const QStringList headings = design.GetDesignDataRecord().LCHeadingStr.split(u',');
                // At most 15 combinations are taken, and the first empty heading ends them:
                // "A,B,,D" gives two. An empty heading text splits into one empty field and so
                // gives none.
                for (int LC = 1; LC <= std::min<int>(15, int(headings.size())); ++LC) {
                    const QString own = headings.at(LC - 1);
                    if (own.isEmpty())
                        break;
                    QList<double> values;
                    for (int r = 1; r <= 10; ++r)
                        values.append(design.GetReaction(r, LC));
                    m.Reactions.append(values);
                    const QString heading = loaded ? member.GetUserDefinedLoadCombHeading(LC, true) : QString();
                    m.HeadLabel.append(heading.trimmed().isEmpty() ? own : heading);
                }
            }
        }
        list.append(m);
    }

    void build()
    {
        for (int f = 1; f <= m_job.GetNumberOfFloors(); ++f) {
            TTakeoffElementData& elements = m_job.GetElementData();
            // Beams come before lintels on each floor, and the report keeps this order. A floor
            // may have no list of a kind, hence the null test.
            for (TElementList* members : {elements.GetFloorBeamstartPtr(f), elements.GetLintelsstartPtr(f)}) {
                if (!members)
                    continue;
                for (const TElemenData& e : *members) {
                    if (!e.DesignBeam)
                        continue;
                    MemberValues v;
                    v.Material = e.Material;
                    v.Grade = e.Grade;
                    v.Depth = e.Depth;
                    v.Width = e.Width;
                    v.NumberOf = e.NumberOf_;
                    v.Floor = f;
                    // Applied reactions, whether on the member or at a support, make the entry an
                    // estimate; those applied by others mark it as one without a calculated
                    // result, which the report prints as a notice instead of numbers.
                    v.EstimateOnly = !e.AppliedReactions.isEmpty() || !e.AppliedReactionsAtSupport_.isEmpty();
                    v.UnableToDesign = !e.AppliedReactionsByOthers.isEmpty();
                    v.Stored = true;
                    v.Labels = e.LCStr;
                    v.Values = e.Reactions;
                    AddMarkToList(e.Mark, v);
                }
            }
            if (const TStartSubFloorData* sub = m_job.GetSubFloorData().floorLists(f)) {
                // A boundary counts only when a bearer is placed along it, whereas internal bearer
                // records are all entered.
                for (const auto& b : sub->StartExternalBoundary)
                    if (b.PlaceBearerAlongBoundary)
                        AddMarkToList(b.Mark, bearer(b.Material, b.Grade_, b.Depth, b.Width, b.NumberOf, f));
                for (const auto& b : sub->StartInternalBearerRecord)
                    AddMarkToList(b.Mark, bearer(b.Material, b.Grade_, b.Depth, b.Width, b.NumberOf, f));
            }
        }
        TDesignData design;
        QStringList marks;
        design.LoadAllMarks(m_fpath, m_fname, &marks, true);
        for (const QString& mark : std::as_const(marks)) {
            // The list already holds the plan's members, so this keeps them from being entered
            // again from the design file. Joist marks are left out of the report.
            if (!MarkNotinList(mark, list) || isJoistMark(mark))
                continue;
            // Loads the mark before its timber, size and result are read below. Using the same
            // object that listed the marks is fine, as the names are in a list of their own.
            design.LoadMark(m_mct, m_fpath, m_fname, m_systemPath, mark);
            MemberValues v;
            v.Material = design.GetTimber();
            v.Grade = design.GetGrade();
            v.Depth = QString::number(design.GetDepth());
            v.Width = QString::number(design.GetWidth());
            v.NumberOf = design.GetNumberOf();
            v.UnableToDesign = !design.GetMemberOK();
            AddMarkToList(mark, v);
        }
    }

    TMemberList list;

private:
    static MemberValues bearer(const QString& material, const QString& grade, const QString& depth,
                               const QString& width, int numberOf, int floor)
    {
        MemberValues v;
        v.Material = material;
        v.Grade = grade;
        v.Depth = depth;
        v.Width = width;
        v.NumberOf = numberOf;
        v.Floor = floor;
        return v;
    }

    // Tries the mark against the joists of each floor in turn and stops at the first that knows
    // it.
    bool isJoistMark(const QString& mark) const
    {
        for (int f = 1; f <= m_job.GetNumberOfFloors(); ++f)
            if (m_job.GetJoistData().SetJoistMark(mark, f, nullptr))
                return true;
        return false;
    }

    TTakeoffData& m_job;
    QString m_systemPath;
    QString m_fname;
    QString m_fpath;
    MaterialCodeTypeSet m_mct;
};

// Measuring and drawing both go through this text, so the column width found in setup fits what is
// printed.
QString valueText(double value)
{
    return KelvraCompString::Real_to_str(value, 0.0, 2, 2);
}

// The four columns of the report with the widths they need.
struct ReportLayout {
    int h = 0;                // width of "H"
    int th = 0;               // height of "H"
    PrintLocRec Mark, Size, Axis, Reactions;
    int step = 0;             // one reaction's place: width(V + "H")
    int labelWidth = 0;       // width(L + "H")
    int reactionCount = 0;    // R
    int widestValueLength = 0;

    // Measures the whole list in the current font, so the columns stand alike on each page. With h
    // 10, page left 100, widest mark 60 and widest size 120, Mark runs from 110 to 170, Size from
    // 190 to 310 and Axis starts at 330. The records are cleared on the way, so reset must follow
    // to set the line.
    void setup(KXCanvas& canvas, const PrintLocRec& page, const TMemberList& list)
    {
        h = textWidth(canvas, QStringLiteral("H"));
        th = textHeightH(canvas);
        int a = boldWidth(canvas, QStringLiteral("Mark"));
        int b = boldWidth(canvas, QStringLiteral("Size"));
        QString V;
        int Vw = 0;
        QString L;
        int Lw = textWidth(canvas, QStringLiteral("LC"));
        L = QStringLiteral("LC");
        reactionCount = 0;
        for (const TMember& m : list) {
            a = std::max(a, textWidth(canvas, m.Mark));
            b = std::max(b, textWidth(canvas, m.SizeString));
            for (const QString& label : m.HeadLabel)
                if (textWidth(canvas, label) > Lw) {
                    Lw = textWidth(canvas, label);
                    L = label;
                }
            for (const QList<double>& lc : m.Reactions)
                for (int r = 0; r < lc.size(); ++r) {
                    // Zeros take no room: reactions 5, 0, 3, 0 need three places, as the highest
                    // one that is not zero decides.
                    if (lc.at(r) == 0.0)
                        continue;
                    reactionCount = std::max(reactionCount, r + 1);
                    const QString text = valueText(lc.at(r));
                    if (textWidth(canvas, text) > Vw) {
                        Vw = textWidth(canvas, text);
                        V = text;
                    }
                }
        }
        widestValueLength = int(V.size());
        step = textWidth(canvas, V + u'H');
        labelWidth = textWidth(canvas, L + u'H');
        Mark = Size = Axis = Reactions = PrintLocRec{};
        Mark.TopX = page.TopX + h;
        Mark.BotX = Mark.TopX + a;
        Size.TopX = Mark.TopX + a + 2 * h;
        Size.BotX = Size.TopX + b;
        Axis.TopX = Size.TopX + b + 2 * h;
        Axis.BotX = Axis.TopX + textWidth(canvas, QStringLiteral("Axis"));
        Reactions.TopX = Axis.BotX + 2 * h;
        Reactions.BotX = Reactions.TopX + step * reactionCount + labelWidth;
    }

    // The columns move down separately as texts are written, so the lowest of them is where the
    // next row may begin.
    int current() const { return std::max({Mark.TopY, Size.TopY, Axis.TopY, Reactions.TopY}); }
    void reset(int y)
    {
        for (PrintLocRec* c : {&Mark, &Size, &Axis, &Reactions}) {
            c->TopY = c->BotY = y;
            c->tab = 0;
        }
    }
    // Left edge of reaction r, counted from 1. With Reactions at 390, a label width of 50, step 70
    // and h 10, the first value starts at 440 and the second at 520.
    int valueX(int r) const { return Reactions.TopX + labelWidth + (r - 1) * (h + step); }

    void headings(KXCanvas& canvas)
    {
        setBold(canvas, true);
        // The title is drawn through a copy, so its tab does not stay on the column. For 3
        // reactions and a widest value of 6 characters the tab is 4 - 21 / 2 = -6.
        PrintLocRec title = Reactions;
        title.tab = 4 - (reactionCount * (widestValueLength + 1)) / 2;
        GotoTxy(canvas, title, QStringLiteral("Reactions (kN)"));
        reset(title.TopY);
        GotoTxy(canvas, Mark, QStringLiteral("Mark"));
        GotoTxy(canvas, Size, QStringLiteral("Size"));
        GotoTxy(canvas, Axis, QStringLiteral("Axis"));
        // Another copy: the LC text moves it down a line while Reactions stays on the heading
        // line, which the reaction numbers still need.
        PrintLocRec lc = Reactions;
        GotoTxy(canvas, lc, QStringLiteral("LC"));
        for (int r = 1; r <= reactionCount; ++r) {
            const QString n = QString::number(r);
            // Centres the number over its place: with the place at 440, step 70 and a number 10
            // wide it starts at 470.
            PrintLocRec at_ = at(valueX(r) + step / 2 - textWidth(canvas, n) / 2, Reactions.TopY);
            GotoTxy(canvas, at_, n);
        }
        setBold(canvas, false);
        // a blank line and half a line under the headings
        reset(std::max(current(), lc.TopY) + th + th / 2);
    }

    // Writes one member from the current line down and leaves the columns at its end. The same
    // code runs on the trial canvas and the real one, so what was measured is what gets drawn.
    void member(KXCanvas& canvas, const TMember& m)
    {
        const int top = current();
        reset(top);
        GotoTxy(canvas, Mark, m.Mark);
        // No reactions follow for such a member; the notice in the Size column is what moves the
        // current line on.
        if (m.UnableToDesign) {
            GotoTxy(canvas, Size, UnableToCalculateText);
            return;
        }
        GotoTxy(canvas, Size, m.SizeString);
        int C = 0;
        if (!m.Reactions.isEmpty())
            for (int r = 0; r < m.Reactions.first().size(); ++r)
                if (m.Reactions.first().at(r) != 0.0)
                    C = r + 1;
        int y = top;
        const int dash = textWidth(canvas, QStringLiteral("-"));
        for (int i = 1; i <= m.NumLoadCombs(); ++i) {
            PrintLocRec label = at(Reactions.TopX, y);
            int next = GotoTxy(canvas, label, m.HeadLabel.at(i - 1));
            for (int r = 1; r <= C; ++r) {
                if (r == 1) {
                    PrintLocRec axis = at(Axis.TopX, y);
                    GotoTxy(canvas, axis, QStringLiteral("X-X"));
                }
                const double value = m.Reaction(r, i);
                // Values without a minus sign are moved right by its width, so digits line up:
                // with a dash of 8, 12.50 starts at 448 and -12.50 at 440.
                PrintLocRec v = at(valueX(r) + (value >= 0.0 ? dash : 0), y);
                next = std::max(next, GotoTxy(canvas, v, valueText(value)));
            }
            y = next;
        }
        // The rows were written through temporary records, so the column must be moved to their
        // end by hand; otherwise the next member would overprint them.
        Reactions.TopY = Reactions.BotY = std::max(Reactions.TopY, y);
    }
};

} // namespace

// Both numbers count from 1. Outside the stored range the answer is 0.0, so combinations with
// fewer values than others can be read alike.
double TMember::Reaction(int r, int LC) const
{
    if (LC < 1 || LC > Reactions.size())
        return 0.0;
    const QList<double>& values = Reactions.at(LC - 1);
    return r >= 1 && r <= values.size() ? values.at(r - 1) : 0.0;
}

// Replaces the member's combinations with those in two comma-separated texts. The first label
// stands alone and later ones are joined to it: "G,Q,W" becomes G, G+Q and G+W. An empty label
// ends the list, while blank values are skipped.
void SetStoredReactions(TMember& Member, const QString& Labels, const QString& Values)
{
    Member.HeadLabel.clear();
    Member.Reactions.clear();
    for (const QString& field : Labels.split(u',')) {
        if (field.isEmpty())
            break;
        Member.HeadLabel.append(Member.HeadLabel.isEmpty() ? field : Member.HeadLabel.first() + u'+' + field);
    }
    const int combinations = Member.NumLoadCombs();
    QList<double> values;
    for (const QString& field : Values.split(u','))
        if (!field.trimmed().isEmpty())
            values.append(KelvraCompString::Str_to_Real(field));
    // without labels there is nothing to divide the values among
    const int n = combinations > 0 ? RealToInt::roundHalfEvenToInt(double(values.size()) / combinations) : 0;
    // The values lie one combination after another. Six values for three labels give two each;
    // five give 5 / 3, rounded to 2, and the last combination is filled up with 0.0.
    for (int i = 0; i < combinations; ++i) {
        QList<double> lc;
        for (int j = 0; j < n; ++j) {
            const int at = i * n + j;
            lc.append(at < values.size() ? values.at(at) : 0.0);
        }
        Member.Reactions.append(lc);
    }
}

// Cuts the mark as AddMarkToList does before comparing, so callers may pass the full one. Upper
// and lower case count as different.
bool MarkNotinList(const QString& Mark, const TMemberList& List)
{
    const QString mark = Mark.left(MarkLength);
    return std::none_of(List.cbegin(), List.cend(), [&](const TMember& m) { return m.Mark == mark; });
}

TMemberList SetupSummaryPointers(TTakeoffData& TakeoffData, const QString& SystemPath,
                                 const QString& DataBaseSystemPath, const TLumoraClientdata* ClientData,
                                 const QString& FName, const QString& FPath)
{
    Q_UNUSED(DataBaseSystemPath);
    SummaryBuilder builder(TakeoffData, SystemPath, ClientData, FName, FPath);
    builder.build();
    return builder.list;
}

void PrintReactionList(const TMemberList& List, KXCanvas& Canvas, KXPdfDocument* PDF, PrintLocRec& PageArea,
                       const TLumoraSystemData* SystemData, const TLumoraClientdata* ClientData,
                       const QString& SystemPath, TKELVRAPrinter* Printer)
{
    if (List.isEmpty())
        return;
    // The guards undo themselves in reverse order at each way out: the canvas gets its font, pen
    // and brush back first, then the earlier printer object returns.
    PrinterInstalled installed(Printer);
    KXCanvas& out = PDF ? PDF->canvas() : Canvas;
    CanvasKept kept(out);
    SetFontStyle(out, 0, false, false);

    ReportLayout layout;
    // Prepares a page that is already open; it does not ask for one. The border comes first
    // because it yields the page area that setup needs, and the caller's PageArea ends up as that
    // of the last page.
    auto startPage = [&](bool title) {
        out.setBrushStyle(Qt::NoBrush);
        PageArea = TakeOffPrintUnit::PrintOutBorder(Printer, PDF, &out, 0, 0, 0, SystemPath, ClientData,
                                                    SystemData);
        layout.setup(out, PageArea, List);
        layout.reset(PageArea.TopY);
        if (title) {
            // The columns were measured in the normal font, so the larger bold one of the title
            // must not last. The empty text after it moves down one line of normal height before
            // the headings.
            const QFont font = out.font();
            growFont(out, 2, 50);
            SetFontStyle(out, 0, true, false);
            PrintLocRec loc = at(PageArea.TopX + 2 * layout.h, PageArea.TopY);
            GotoTxy(out, loc, ReportTitle);
            out.setFont(font);
            GotoTxy(out, loc, QString());
            layout.reset(loc.TopY);
        }
        layout.headings(out);
    };
    startPage(true);

    // Further PDF pages take the orientation of the one now open. A printer job does not use the
    // value.
    const bool landscape = PDF ? PDF->pageSizePixels().width() > PDF->pageSizePixels().height() : false;
    bool firstOnPage = true;
    auto PrintMembers = [&] {
        for (const TMember& m : List) {
            const int top = layout.current();
            TrialCanvas trial(out);
            ReportLayout probe = layout;
            // The trial moves a copy of the layout, so the real columns stay where they are until
            // the page is decided.
            probe.member(trial, m);
            // One spare line must remain: with the bottom at 2000 and a line of 30, a member
            // ending at 1980 goes to a new page, as 2010 is too far. The first member never asks
            // for a page, and when none can be started the member is drawn below the last one on
            // the same canvas.
            if (!firstOnPage && probe.current() + layout.th > PageArea.BotY &&
                newPrintedPage(Printer, PDF, out, landscape, SystemData)) {
                startPage(false);
            } else {
                layout.reset(top);
            }
            layout.member(out, m);
            // Leaves a quarter of a line between members and brings the four columns level again.
            layout.reset(layout.current() + layout.th / 4);
            firstOnPage = false;
        }
    };
    PrintMembers();
}

// Builds the list from the job file last named in the settings, then prints it. With no members
// nothing is drawn and PageArea stays as it was.
void PrintOutReactions(KXCanvas& Canvas, KXCanvas& MeasureCanvas, KXPdfDocument* PDF, PrintLocRec& PageArea,
                       TTakeoffData& TakeoffData, const TLumoraSystemData& SystemData,
                       const TLumoraClientdata* ClientData, const QString& SystemPath, TKELVRAPrinter* Printer)
{
    Q_UNUSED(MeasureCanvas);
    const TMemberList list =
        SetupSummaryPointers(TakeoffData, SystemPath, SystemData.GetDataBaseSystemPath(SystemPath, false), ClientData,
                             SystemData.GetLastFileName(), SystemData.GetLastFilePath());
    PrintReactionList(list, Canvas, PDF, PageArea, &SystemData, ClientData, SystemPath, Printer);
}

} // namespace TakeoffReactionSummaryUnit
