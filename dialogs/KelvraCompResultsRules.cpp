/*
 * Decides what is shown for one member's results: the load case buttons, the locations along the
 * member, the combination to calculate and the requests for calculation pages and printing. In
 * ResultsView, Open picks the axis and the governing combination, Calculate runs the current one,
 * and PagesRequest refills Locations, which ClickOn searches to turn a click on the diagram into
 * LocationText. Blank LocationText stands for the critical location throughout.
 * DetailedCalcsMember sets up a member with settings and tables of its own.
 */
#include "dialogs/KelvraCompResultsRules.h"

#include "core/load/TKelvraCompCalcData.h"
#include "engine/driver/MemberCalculation.h"
#include "engine/loads/CombinationLabels.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"
#include "model/settings/LumoraSystemDataClass.h"

#include <cmath>
#include <numbers>

namespace KelvraCompResultsRules {

namespace {

double cosPitch(double PitchDegrees)
{
    return std::cos(PitchDegrees * std::numbers::pi / 180.0);
}

// dist runs along the member; its sign is dropped and its length projected on the horizontal, so
// -2000 at a pitch of 60 degrees gives 1000.
int horizontal(const PointRec& P, double PitchDegrees)
{
    const double d = std::abs(double(P.dist));
    return static_cast<int>(std::lround(PitchDegrees != 0.0 ? std::abs(d * cosPitch(PitchDegrees)) : d));
}

} // namespace

QList<LoadCaseButton> Buttons(DesignOutputs& Outputs, const DesignOutputMember& Member, int Axis, int CurrentLC)
{
    QList<LoadCaseButton> buttons;
    if (!Member.Calc)
        return buttons;
    // Cases without a heading get no button, so a button's place in the list is not its case
    // number: headings for 1 and 3 alone give two buttons, with LoadCase 1 and 3.
    for (int i = 1; i <= 15 && buttons.size() < MaxButtons; ++i) {
        const QString heading =
            Outputs.GetHeading(Member.Calc->LoadsAppliedXAxis, Member.Calc->LoadsAppliedYAxis, i, Axis, Member);
        if (!heading.isEmpty())
            buttons.append({i, heading, i == CurrentLC});
    }
    return buttons;
}

int PageHeight(int Width, int PrinterWidth, int PrinterHeight)
{
    if (PrinterWidth <= 0)
        return Width;
    return static_cast<int>(std::lround(double(Width) * PrinterHeight / PrinterWidth));
}

// Points marked MomentPlotPoint are left out here and in MatchLocation alike, so that a chosen
// entry is looked up among the points it was listed from.
QStringList LocationEntries(const PointList* Points, double PitchDegrees)
{
    QStringList entries;
    if (!Points)
        return entries;
    for (const PointRec& p : *Points)
        if (!p.MomentPlotPoint)
            entries.append(QString::number(horizontal(p, PitchDegrees)));
    return entries;
}

const PointRec* MatchLocation(const PointList* Points, double PitchDegrees, int Chosen)
{
    if (!Points)
        return nullptr;
    // Chosen was rounded when listed, so the way back is not exact: dist 2001 at 60 degrees is
    // listed as 1001 and comes back as 2002. The tolerance of 2 below absorbs this.
    const double along = std::lround(Chosen / cosPitch(PitchDegrees));
    std::vector<const PointRec*> plain;
    for (const PointRec& p : *Points)
        if (!p.MomentPlotPoint)
            plain.push_back(&p);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const double off = std::abs(std::abs(double(plain[i]->dist)) - along);
        if (off > 2.0)
            continue;
        // Only the next plain point can beat the first one within tolerance, and only when
        // strictly nearer: for along 1001, points at 1000 and 1001 give the second.
        if (i + 1 < plain.size() && std::abs(std::abs(double(plain[i + 1]->dist)) - along) < off)
            return plain[i + 1];
        return plain[i];
    }
    return nullptr;
}

// Compares magnitudes without a tolerance and counts moment plot points too; the first match wins.
const PointRec* SameDistance(const PointList* Points, int Distance)
{
    if (!Points)
        return nullptr;
    for (const PointRec& p : *Points)
        if (std::abs(p.dist) == std::abs(Distance))
            return &p;
    return nullptr;
}

std::optional<int> ClickPosition(const TRect& Rect, int X, double DiagramScale, double PitchDegrees)
{
    // the member's line as the diagram draws it: from X0 over three
    // quarters of the width measured along the member, each point then
    // brought in towards the line's middle by the pitch
    const double cosP = cosPitch(PitchDegrees);
    // The negated test refuses a NaN cosine along with a zero or negative one, before the
    // divisions below.
    if (DiagramScale <= 0.0 || !(cosP > 0.0))
        return std::nullopt;
    const int W = Rect.width();
    const int X0 = W / 8 + Rect.Left;
    const int Half = static_cast<int>(0.75 * W / cosP) / 2;
    const double middle = X0 + Half;
    // a pixel either side for the drawing's rounding
    const double reach = Half * cosP + 1;
    if (X < middle - reach || X > middle + reach)
        return std::nullopt;
    // Stretches the offset from the middle back by the pitch and scales it to a distance along the
    // member; the return makes it horizontal, like the entries. Left 0, width 800, pitch 0 and
    // scale 0.1 give X0 100 and middle 400, so a click at 250 returns 1500.
    const double along = (middle - (middle - X) / cosP - X0) / DiagramScale;
    return static_cast<int>(std::lround(along * cosP));
}

int NearestEntry(const QStringList& Entries, int Position)
{
    int best = -1;
    int bestOff = 0;
    for (int i = 0; i < Entries.size(); ++i) {
        const int off = std::abs(std::abs(Entries.at(i).toInt()) - Position);
        // A tie goes to the later entry: position 500 between 0 and 1000 picks 1000. An empty list
        // leaves -1.
        if (best < 0 || off <= bestOff) {
            best = i;
            bestOff = off;
        }
    }
    return best;
}

QString NotAnalysedText(int Axis)
{
    return QStringLiteral("Beam not yet analysed ")
           + (Axis == 1 ? QStringLiteral("about the X-X axis") : QStringLiteral("about the Y-Y axis"));
}

ResultsView::ResultsView(DesignOutputMember Member, TKelvraApplication* Application, const TKelvraScreen* Screen)
    : m_member(std::move(Member)), m_application(Application), m_screen(Screen)
{
}

int ResultsView::GoverningCombination() const
{
    // The namespace is spelled out because the bare name would find this method, not the free
    // function.
    return KelvraCompResultsRules::GoverningCombination(*m_member.Calc, Axis);
}

void ResultsView::BuildButtons()
{
    CaseButtons = Buttons(DesignOutputServices::current(), m_member, Axis, CurrentLC);
}

void ResultsView::Open()
{
    Axis = 1;
    BuildButtons();
    // A governing combination of 0 means none is known, and case 1 is taken. The buttons were
    // built with the earlier CurrentLC, so the loop below marks them again.
    CurrentLC = std::max(1, GoverningCombination());
    SelectRects.clear();
    for (LoadCaseButton& b : CaseButtons)
        b.Bold = b.LoadCase == CurrentLC;
}

// Axis and CurrentLC must be set before BuildButtons, which uses both. Unlike Open, this starts at
// case 1; Locations is refilled only by PagesRequest.
void ResultsView::SwitchAxis(int NewAxis)
{
    Axis = NewAxis;
    CurrentLC = 1;
    BuildButtons();
}

// Moves the mark only; results for the case need a Calculate afterwards.
void ResultsView::ChooseLoadCase(int LoadCase)
{
    CurrentLC = LoadCase;
    for (LoadCaseButton& b : CaseButtons)
        b.Bold = b.LoadCase == LoadCase;
}

// A recorded case number above 0 wins over the case of the critical results; without either the
// result is 0.
int GoverningCombination(const TKelvraCompCalcData& Calc, int Axis)
{
    const int recorded = Axis == 1 ? Calc.GetXCritCaseNumber() : Calc.GetYCritCaseNumber();
    if (recorded > 0)
        return recorded;
    const CritRec* crit = Axis == 1 ? Calc.GetXTDes_CritResults() : Calc.GetYTDes_CritResults();
    return crit ? crit->CriticalValues.ldcase : 0;
}

// Member.Member and Member.Calc must be set, as both are dereferenced. Settings and System may be
// null; mct_Australia, empty paths and a false limit state default then stand in.
void CalculateCombination(const DesignOutputMember& Member, int LC, TKelvraApplication* Application,
                          const TKelvraScreen* Screen)
{
    TKelvracompData& comp = *Member.Member;
    const bool defaultLS = Member.System && Member.System->GetDefaultDesignLimitState();
    const MaterialCodeTypeSet mct = Member.Settings ? Member.Settings->MaterialCodeType : mct_Australia;
    const QString lastPath = Member.Settings ? Member.Settings->GetLastDataPath() : QString();
    const QString lastName = Member.Settings ? Member.Settings->GetLastFileName() : QString();
    bool x = false, y = false, halted = false;
    MemberCalculation::CalculateMember(mct, true, comp.GetDesignInLimitState(defaultLS), true, Member.Option1,
                                       Member.Option2, true, false, LC, 0, x, y, halted, comp, Member.Steel,
                                       Member.Timber, *Member.Calc, Member.SystemPath, lastPath, lastName, QString(),
                                       Application, Screen, Member.System, Member.CalculateOptions);
}

void ResultsView::Calculate()
{
    Critical = LocationText.trimmed().isEmpty();
    CalculateCombination(m_member, CurrentLC, m_application, m_screen);
}

DetailedCalcsRequest ResultsView::PagesRequest()
{
    TKelvraCompCalcData& calc = *m_member.Calc;
    DetailedCalcsRequest r;
    r.Axis = Axis;
    r.LoadCase = CurrentLC;
    r.GoverningCombination = GoverningCombination();
    const bool onX = Axis == 1;
    r.Locations = onX ? calc.GetXPNstartLoc_(CurrentLC) : calc.GetYPNStartLoc_(CurrentLC);
    r.OtherLocations = onX ? calc.GetYPNStartLoc_(CurrentLC) : calc.GetXPNstartLoc_(CurrentLC);
    r.Combination = onX ? CombinationLabels::GetYLCombNumber(calc.XHeadingLabel, calc.YHeadingLabel, CurrentLC)
                        : CombinationLabels::GetYLCombNumber(calc.YHeadingLabel, calc.XHeadingLabel, CurrentLC);
    const double pitch = m_member.Member->GetPitch();
    Locations = LocationEntries(r.Locations, pitch);
    r.Critical = LocationText.trimmed().isEmpty();
    if (!r.Critical) {
        // Text that is not a whole number converts to 0 and so looks for a point at 0.
        // OtherLocation is looked up only when this finds a point.
        r.Location = MatchLocation(r.Locations, pitch, LocationText.trimmed().toInt());
        if (r.Location)
            r.OtherLocation = SameDistance(r.OtherLocations, r.Location->dist);
    }
    Critical = r.Critical;
    // The request borrows the view's own list, so it must not outlive the view.
    r.SelectRects = &SelectRects;
    return r;
}

int ResultsView::NumberOfCombinations()
{
    TKelvraCompCalcData& calc = *m_member.Calc;
    const auto& loads = Axis == 1 ? calc.GetXDynamicLoadData() : calc.GetYDynamicLoadData();
    if (!loads)
        return 0;
    const bool defaultLS = m_member.System && m_member.System->GetDefaultDesignLimitState();
    return loads->GetNumOfCombinations(m_member.Member->GetDesignInLimitState(defaultLS), false);
}

PrintCalcsRequest ResultsView::PrintRequest(bool All)
{
    PrintCalcsRequest r;
    r.Axis = Axis;
    r.Critical = LocationText.trimmed().isEmpty();
    // -1 marks the critical location, since 0 can be a position on the member.
    r.Location = r.Critical ? -1 : LocationText.trimmed().toInt();
    r.FirstLoadCase = All ? 1 : CurrentLC;
    // Without loads the count is 0, and the range is still 1 to 1.
    r.LastLoadCase = All ? std::max(1, NumberOfCombinations()) : CurrentLC;
    return r;
}

void ResultsView::ClickOn(const TRect& Rect, int X)
{
    const double pitch = m_member.Member ? m_member.Member->GetPitch() : 0.0;
    const std::optional<int> at = ClickPosition(Rect, X, DiagramScale, pitch);
    // A click off the member's line, or a DiagramScale of 0, goes back to the critical location.
    if (!at) {
        LocationText.clear();
        return;
    }
    const int entry = NearestEntry(Locations, *at);
    LocationText = entry >= 0 ? Locations.at(entry) : QString();
}

struct DetailedCalcsMember::Tables {
    TSystemData system;
    TKelvraSystemData settings;
    TSteelProp steel;
    TTimberProp timber;
    TClientData client;

    explicit Tables(const QString& SystemPath) : settings(SystemPath)
    {
        // Loading comes first so that the two values put after it win over the loaded ones.
        system.Load(SystemPath);
        system.PutDefaultDesignLimitState(true);
        system.PutLL_def(true);
    }
};

// The tables are owned here, but Member and Calc are only pointed to and must outlive this object.
DetailedCalcsMember::DetailedCalcsMember(const QString& SystemPath, TKelvracompData& Member,
                                         TKelvraCompCalcData& Calc,
                                         const MemberCalculation::CalculateOptions& Options)
    : m_tables(std::make_unique<Tables>(SystemPath))
{
    m_member.Member = &Member;
    m_member.Calc = &Calc;
    m_member.System = &m_tables->system;
    m_member.Settings = &m_tables->settings;
    m_member.Steel = &m_tables->steel;
    m_member.Timber = &m_tables->timber;
    m_member.Client = &m_tables->client;
    m_member.SystemPath = SystemPath;
    m_member.CalculateOptions = Options;
}

// Defined here, where Tables is complete, because unique_ptr needs the whole type to delete it.
DetailedCalcsMember::~DetailedCalcsMember() = default;

void DetailedCalcsMember::TakeTitleBlock(const TLumoraClientdata* Client, const TLumoraSystemData* Suite)
{
    TClientData& job = m_tables->client;
    TKelvraSystemData& settings = m_tables->settings;
    if (Client) {
        job.PutJob(Client->GetJobName().trimmed());
        job.PutJobAddress(Client->GetJobAddress().trimmed());
        job.PutClientName(Client->GetClientName().trimmed());
        job.PutRefNo(Client->GetReference().trimmed());
    }
    // A user already in the settings is kept; otherwise the detailer's name is tried first, then
    // the suite's user.
    if (settings.GetUser().trimmed().isEmpty()) {
        QString user = Client ? Client->GetDetailerName().trimmed() : QString();
        if (user.isEmpty() && Suite)
            user = Suite->GetUserDetailsUserStr_().trimmed();
        settings.PutUser(user);
    }
    // The company block is taken as a whole, and only when no company is set, so that its name and
    // address come from one source. PractNumber alone keeps a value already there.
    if (Suite && settings.GetCompany().trimmed().isEmpty()) {
        settings.PutCompany(Suite->GetUserDetailsCompany());
        settings.PutSubHeading(Suite->GetUserDetailsSubHeading());
        settings.PutAddress(Suite->GetUserDetailsAddress());
        settings.PutState(Suite->GetUserDetailsState());
        settings.PutPostCode(Suite->GetUserDetailsPostCode());
        settings.PutPhone(Suite->GetUserDetailsPhone());
        settings.PutFax(Suite->GetUserDetailsFax());
        if (settings.GetPractNumber().trimmed().isEmpty())
            settings.PutPractNumber(Suite->GetUserDetailsRegNo());
    }
}

} // namespace KelvraCompResultsRules
