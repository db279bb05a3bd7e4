/*
 * Lays out a design mark as a printed block of text, cross-section and picture, and prints such
 * blocks one to a page or as a run, besides a table of reactions. PrintDesignMark does the layout
 * by moving one PrintLocRec down the canvas. MarkBlockMeasure runs that same function on a
 * measuring canvas, so the height and font size are known before anything reaches the page. The
 * page border has to be drawn first, because its inner rectangle sets the wrap width and the room.
 * The TDesignData record and the TKelvracompData model passed together must belong to the same
 * mark.
 */
#include "design/outputs/DesignOutPut1.h"

#include "design/outputs/DesignScheduleUnit.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "core/load/LoadVariables.h"
#include "core/load/NewKelvraApld.h"
#include "core/load/TDynamicLoadData.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/KelvraCompString.h"
#include "engine/mark/Brackets.h"
#include "engine/mark/CurrentMember.h"
#include "engine/mark/MasterMark.h"
#include "design/dialogs/DesignMarkHolesDrawing.h"
#include "design/dialogs/DesignProgramServices.h"
#include "design/outputs/DXFBeam16.h"
#include "design/window/DesignMainFunctionUnit.h"
#include "dialogs/TakeoffDialogServices.h"
#include "dialogs/KXImageInput.h"
#include "drawing/dxf/TDXF.h"
#include "drawing/dxf/TDXFCanvas.h"
#include "drawing/dxf/TDXFObj.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/materials/MaterialRecords.h"
#include "model/member/KelvraCompDeflectionProfiles.h"
#include "model/member/LumoraModelList.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeOffLookups.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "printouts/TakeOffPrintUnit.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>

using KelvraCompString::Int_to_Str;
using KelvraCompString::Real_to_str;
using KelvraCompString::Str_to_Int;
using NewKelvraGraf::GetMyTextHeight;
using NewKelvraGraf::GetMyTextWidth;
using NewKelvraGraf::GotoTxy;
using NewKelvraGraf::PrintNotes;

namespace DesignOutPut1 {

namespace {

// PrintDesignMark uses this for the block heading and the good results, and puts black in its
// place when colour printing is off.
const QColor Maroon(128, 0, 0);

// Runs of spaces count as one separator, and a blank text gives an empty list. Callers read the
// parts with value(i), which returns an empty string for a missing part instead of failing.
QStringList words(const QString& text) { return text.split(u' ', Qt::SkipEmptyParts); }

// These sizes are measured in the font the canvas holds at the moment of the call. Code that lays
// out by them must set its font first, and a size kept in a variable goes stale when the font
// changes.
int textH(const KXCanvas& c) { return GetMyTextHeight(c, QStringLiteral("H")); }
int widthW(const KXCanvas& c) { return GetMyTextWidth(c, QStringLiteral("W")); }
int widthH(const KXCanvas& c) { return GetMyTextWidth(c, QStringLiteral("H")); }

// Moves the next line down by dy; GotoTxy starts below the larger of
// TopY and BotY.
void advance(PrintLocRec& loc, int dy)
{
    // Both edges end on the same value, so the next line starts from one known height: TopY 100,
    // BotY 120 and dy 10 give 130 for both.
    loc.TopY = std::max(loc.TopY, loc.BotY) + dy;
    loc.BotY = loc.TopY;
}

// The step is left to GotoTxy, so a blank line moves the location record in the same way as
// printed text does.
void emptyLine(KXCanvas& c, PrintLocRec& loc) { GotoTxy(c, loc, QString()); }

// One decimal below 10, none from 10 up.
QString oneDecimalBelowTen(double v) { return Real_to_str(v, 10.0, 1, 0); }

// Dimension variable codes printed under "Geometry Details".
bool isGeometryCode(int code) { return (code >= 4 && code <= 13) || (code >= 62 && code <= 71); }
// Both ends count. PrintDesignMark tests the first load slot with this to decide whether the mark
// has load lines that set the column of the equals signs.
bool isLoadCode(int code) { return code >= 17 && code <= 32; }

// The roof live load the load engine applies over the area A a load covers
// (NewKelvraApld::RoofLiveLoad); short enough to leave the cross-section
// beside the load lines its room.
const QString RoofLiveLoadDesignText = QStringLiteral("max(1.8/A+0.12,0.25) kPa");

// The number is the cast unit enumerator, so the order of the texts has to follow that enum. 1
// gives mm, while 7 lies outside the table and gives an empty text.
QString dimensionUnitText(int unit)
{
    static const char* const texts[] = {"degrees", "mm", "mm^2", "m", "m^2"};
    return unit >= 0 && unit <= 4 ? QString::fromLatin1(texts[unit]) : QString();
}

// Indexed by the cast load unit in the same way as dimensionUnitText; 1 gives kN and a number
// outside 0 to 2 gives an empty text.
QString loadUnitText(int unit)
{
    static const char* const texts[] = {"kPa", "kN", "kg/m^2"};
    return unit >= 0 && unit <= 2 ? QString::fromLatin1(texts[unit]) : QString();
}

// The text is found by the numeric value of the enumerator, so a value added in the middle of
// ActType would shift the names after it. The bound 16 is the last index of the table and has to
// grow with it.
QString actionName(ActType a)
{
    static const char* const names[] = {"Axial (-ve = Comp)", "Shear", "Moment", "Deflection", "Axial & Bending",
                                        "Shear & Bending", "Point Load Crushing", "Support Member Crushing",
                                        "BiAxial", "Bearing", "Static Deflection Load", "Dynamincs", "Notch",
                                        "Axial Tension", "-", "Section", "Timber I Beam Hole"};
    const int i = static_cast<int>(a);
    return i >= 0 && i <= 16 ? QString::fromLatin1(names[i]) : QString();
}

// The canvas font as the caller set it, with a style and a size change.
struct FontScope {
    // Held by reference, so the canvas has to outlive the scope.
    KXCanvas& canvas;
    // Taken once, when the scope is made. Both set and normal start from it, so a font change made
    // on the canvas in between is lost at their next call.
    QFont saved;
    QColor savedColour;
    explicit FontScope(KXCanvas& c) : canvas(c), saved(c.font()), savedColour(c.fontColor()) {}
    // Runs on an early return and on an exception as well, so the caller gets back its font and
    // colour. The brush is not covered; PrintDesignMark saves that itself.
    ~FontScope()
    {
        canvas.setFont(saved);
        canvas.setFontColor(savedColour);
    }
    // The style is built on the saved font and not on the current one, so size changes do not add
    // up: with a 10 point font, two calls with a delta of 2 both give 12 points.
    void set(bool bold, bool underline, int sizeDelta, const QColor& colour)
    {
        QFont f = saved;
        f.setBold(bold);
        f.setUnderline(underline);
        // A font sized in pixels reports a point size of -1 and keeps its size here. The lower
        // bound of 1 is needed because Qt refuses a point size of zero or less.
        if (sizeDelta != 0 && f.pointSize() > 0)
            f.setPointSize(std::max(1, f.pointSize() + sizeDelta));
        canvas.setFont(f);
        canvas.setFontColor(colour);
    }
    // Goes back to the saved font but to black, not to the saved colour; that one returns when the
    // scope ends.
    void normal()
    {
        canvas.setFont(saved);
        canvas.setFontColor(Qt::black);
    }
};

// Leaves the plain font set on return, so text sizes measured after a heading are those of the
// body text and not of the bold one.
void heading(KXCanvas& c, PrintLocRec& loc, FontScope& font, const QString& text, int wrap)
{
    font.set(true, true, 0, Qt::black);
    PrintNotes(text, true, c, wrap, loc);
    font.normal();
}

// The model library's combination record of the member's mark.
struct CombinationSplit {
    // Largest deflection found so far per kind of load, in mm. Starting from 0 means that a kind
    // with nothing but negative deflections stays at 0 and counts as absent.
    double dead = 0, live = 0, wind = 0;
};
// GetDeflectionLimitSummary casts these to 0, 1 and 2 to index its arrays and to pick the wording,
// so their order must stay as it is.
enum class Kind { Dead, Live, Wind };
// Sorts a load combination by its load duration factor: 0.57 is dead, 0.8 is live, 1.15 is wind. A
// factor of 0, when none is stored, counts as dead.
Kind kindOf(double K1, bool libraryEdition)
{
    if (K1 <= 0.57)
        return Kind::Dead;
    // The two editions part at exactly 1: the library edition takes a factor of 1.0 as live, the
    // other one as wind.
    if (libraryEdition ? K1 > 1 : K1 >= 1)
        return Kind::Wind;
    return Kind::Live;
}

// The count comes from the library's load record when that loads, and from the headings held by K
// otherwise. It stays within 0 to 15 either way, and the callers rely on that when they index the
// deflections with c - 1.
int combinationCount(const QString& SystemPath, const QString& library, const TKelvracompData& K)
{
    // The record is looked up by the first 16 characters of the mark, so two marks that differ
    // only after that share one record.
    TDynamicLoadData loads;
    if (loads.Load(SystemPath, library, K.GetCurrentMark().left(16), LA_Xaxis_))
        return std::clamp<int>(loads.GetNumOfCombinations(true, false), 0, 15);
    // a model whose library keeps no load record of its own: the
    // combinations the member was calculated with, else those of its model
    auto count = [&K](bool applied) {
        // Counting stops at the first blank heading, so headings after a gap do not count: two
        // headings, a blank and a third give 2. The test on n comes first and keeps the heading
        // number at 15 or less.
        int n = 0;
        while (n < 15
               && !(applied ? K.GetAppliedLoadCombHeading(n + 1, false) : K.GetUserDefinedLoadCombHeading(n + 1, false))
                       .trimmed()
                       .isEmpty())
            ++n;
        return n;
    };
    const int applied = count(true);
    return applied > 0 ? applied : count(false);
}

// The load duration factor of a combination: as last calculated, else as
// the member's model sets it (a model loaded for a printout of its mark).
double k1Of(const TKelvracompData& K, int c)
{
    // Zero is read as a factor that has not been calculated. If the model's own value is zero too,
    // kindOf sorts the combination as dead.
    const double applied = K.GetAppliedK1Val(c, true);
    return applied != 0 ? applied : K.GetUserDefinedK1Val(c, true);
}

// The order of the tests matters: a run from the roof program takes its own library even for New
// Zealand, and the library edition uses the general one for both countries.
QString libraryFor(bool NewZealand, bool RunFromRoofProgram, bool libraryEdition)
{
    if (RunFromRoofProgram)
        return QStringLiteral("ZODODOREFENNARA");
    if (NewZealand && !libraryEdition)
        return QStringLiteral("ZODODORENZ");
    return QStringLiteral("ZODODORE");
}

// A timber without a profile of its own falls back to a named one, so the limit and note look-ups
// that follow do not receive a blank name.
QString deflectionProfile(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Timber)
{
    const QString p = KelvraCompTimber::GetTimberDeflectionProfile(mct, SystemPath, Timber);
    return p.trimmed().isEmpty() ? QStringLiteral("Standard") : p;
}

// The takeoff element of the mark: floors in order, floor beams first.
const TElemenData* findTakeoffElement(TTakeoffData* T, const QString& Mark)
{
    if (!T)
        return nullptr;
    // The result points at an entry inside one of these lists and not at a copy, so it holds only
    // until that list changes. Without a takeoff, or without a match, the result is null and the
    // callers must test it.
    const TTakeoffElementData& E = T->GetTakeoffElementData();
    for (int f = 1; f <= T->GetNumberOfFloors(); ++f) {
        // The first match ends the search, so when a floor beam and a lintel on the same floor
        // carry the same mark the floor beam is returned. A floor may lack one of the lists, hence
        // the null test.
        for (const TElementList* list : {E.floorBeams(f), E.lintels(f)}) {
            if (!list)
                continue;
            for (const TElemenData& e : *list)
                if (e.Mark == Mark)
                    return &e;
        }
    }
    return nullptr;
}

// Writes one line for each reaction that other beams put on this member. They come from two word
// lists, for the span and for the supports, and then from the records of other levels.
void printSupportedBeams(KXCanvas& c, PrintLocRec& loc, int wrap, const QString& mark, const TElemenData& e)
{
    PrintNotes(QStringLiteral("Current member has been drawn in the Takeoff Program and is found to support other "
                              "beams. The following reactions are considered as part of the design of ")
                   + mark + u';',
               true, c, wrap, loc);
    for (const QString& list : {e.AppliedReactions, e.AppliedReactionsAtSupport_})
        for (const QString& word : words(list)) {
            // A word holds the mark, the reaction number and the location, parted by commas:
            // B3,2,1500 prints as Reaction 2 from B3 at 1500mm from LHE. A part that is missing
            // leaves a gap in the sentence.
            const QStringList f = word.split(u',');
            PrintNotes(QStringLiteral("Reaction ") + f.value(1) + QStringLiteral(" from ") + f.value(0)
                           + QStringLiteral(" at ") + f.value(2) + QStringLiteral("mm from LHE."),
                       true, c, wrap, loc);
        }
    for (const TApplyReactionFromOtherLevelRecord& r : e.ApplyReactionFromOtherLevel_) {
        QString line = QStringLiteral("Reaction ") + Int_to_Str(r.ReactionNumber) + QStringLiteral(" from ")
            + r.MemberMark + QStringLiteral(" at ") + Int_to_Str(r.Location) + QStringLiteral("mm from LHE. ");
        // A level below 1 means that the mark comes from another job file. Its name is then
        // printed without the folder, in place of a level number.
        if (r.Level < 1)
            line += QStringLiteral("Mark from KELVRAComp file ") + QFileInfo(r.KelvraCompFile).fileName();
        else
            line += QStringLiteral("Mark from L") + Int_to_Str(r.Level);
        PrintNotes(line, true, c, wrap, loc);
    }
    emptyLine(c, loc);
}

// The applied reactions of other marks at the end of the load details.
void printAppliedReactions(KXCanvas& c, PrintLocRec& loc, int wrap, const QString& items, bool libraryEdition)
{
    PrintNotes(libraryEdition ? QStringLiteral("The following reactions have been applied as part of this design;")
                              : QStringLiteral("The following Loads have been applied as part of this design;"),
               true, c, wrap, loc);
    // Items are parted by commas and the words inside an item by spaces, the other way round from
    // the lists in printSupportedBeams.
    for (const QString& item : items.split(u',')) {
        // A blank item ends the list, which takes care of an empty string and a trailing comma.
        // Items behind a blank one are not printed.
        if (item.trimmed().isEmpty())
            break;
        const QStringList w = words(item);
        QString line;
        if (libraryEdition) {
            // The library edition stores three words: B1 2 1500 gives Reaction 2 from B1 acting at
            // 1500mm from the LHE.
            line = QStringLiteral("Reaction ") + w.value(1) + QStringLiteral(" from ") + w.value(0)
                + QStringLiteral(" acting at ") + w.value(2) + QStringLiteral("mm from the LHE");
        } else {
            // The other edition stores five words, led by the kind of load. P R B1 2 1500 gives
            // Point load - Reaction 2 from B1 acting at 1500mm from the LHE; a first word other
            // than P is worded as an axial load.
            const QString prefix = w.value(0).compare(QStringLiteral("P"), Qt::CaseInsensitive) == 0
                                       ? QStringLiteral("Point load - ")
                                       : QStringLiteral("Axial load - ");
            // A second word of R marks a numbered support reaction. With another word there the
            // line is worded as an axial reaction and leaves out the number in the fourth word.
            if (w.value(1).compare(QStringLiteral("R"), Qt::CaseInsensitive) == 0)
                line = prefix + QStringLiteral("Reaction ") + w.value(3) + QStringLiteral(" from ") + w.value(2)
                    + QStringLiteral(" acting at ") + w.value(4) + QStringLiteral("mm from the LHE");
            else
                line = prefix + QStringLiteral("Axial Reaction from ") + w.value(2) + QStringLiteral(" acting at ")
                    + w.value(4) + QStringLiteral("mm from the LHE");
        }
        PrintNotes(line, true, c, wrap, loc);
    }
}

// Evens out the blanks for print: a stored text with three spaces between 3000 and 4500 comes out
// with one, and spaces at the ends are dropped.
QString spanText(const QString& spans) { return words(spans).join(u' '); }

} // namespace

// Takes the timber's own display format when it has one, with the keys filled in. Without one, a
// manufactured section is named by timber and grade, since those identify its size, and sawn
// timber by depth x width, grade and timber. Two pieces 45 wide and 240 deep in F17 Pine give
// 2/240x45 F17 Pine.
QString GetDesignSizeString(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Timber, int NumberOf,
                            int Width, int Depth, const QString& Grade)
{
    QString text = KelvraCompTimber::GetTimberDisplayFormat(mct, SystemPath, Timber);
    if (!text.isEmpty()) {
        // The keys are filled in this order, one after the other over the whole text. A key that
        // stands inside a value put in earlier is therefore replaced too when its turn comes
        // later. SIZE and GRADE both take the grade.
        const std::pair<const char*, QString> fields[] = {{"<SIZE>", Grade},
                                                          {"<WIDTH>", Int_to_Str(Width)},
                                                          {"<DEPTH>", Int_to_Str(Depth)},
                                                          {"<GRADE>", Grade},
                                                          {"<SPECIES>", Timber}};
        for (const auto& [key, value] : fields) {
            const QString k = QString::fromLatin1(key);
            // a value holding its own key is put in once, never again
            int from = 0;
            for (int at = text.indexOf(k, from); at >= 0; at = text.indexOf(k, from)) {
                text.replace(at, k.size(), value);
                // The search goes on behind the inserted value, whatever the length of the key
                // was: a key found at 4 and a value of 3 characters continue at 7.
                from = at + value.size();
            }
        }
    } else if (KelvraCompTimber::GetTimberManufactured(mct, SystemPath, Timber)) {
        text = Timber + u' ' + Grade;
    } else {
        text = Int_to_Str(Depth) + u'x' + Int_to_Str(Width) + u' ' + Grade + u' ' + Timber;
    }
    // The count goes in front after the format is filled, so it appears for the three forms of the
    // text alike. A count of 1 or less is not shown.
    if (NumberOf > 1)
        text = Int_to_Str(NumberOf) + u'/' + text;
    return text;
}

QString GetLoadDurationName(double K1) { return DesignCalc::GetLoadDurationName(K1); }

// Takes the largest deflection per kind of load over the member's combinations and writes a line
// for dead and one for live. Wind has no line of its own, but a wind deflection other than zero
// still keeps the general maximum from being printed. LiveShown has to be handed on to
// GetDeflectionLimitSummary, so that limits appear for the same kinds.
QString GetDeflectionSummary(const TDesignData& DesignData, const TKelvracompData& K, const QString& SystemPath,
                             bool& LiveShown, bool NewZealand, bool RunFromRoofProgram,
                             const PrintDesignMarkOptions& Options)
{
    const TDesignRecord R = DesignData.GetDesignDataRecord();
    const int n = combinationCount(SystemPath, libraryFor(NewZealand, RunFromRoofProgram, Options.LibraryEdition), K);
    CombinationSplit max;
    for (int c = 1; c <= n; ++c) {
        // Combinations are numbered from 1 in K and stored from 0 in the record.
        const double d = R.Deflection_[c - 1];
        switch (kindOf(k1Of(K, c), Options.LibraryEdition)) {
        case Kind::Dead: max.dead = std::max(max.dead, d); break;
        case Kind::Live: max.live = std::max(max.live, d); break;
        case Kind::Wind: max.wind = std::max(max.wind, d); break;
        }
    }
    // Rounding comes before the tests, so a deflection of 0.4 mm counts as none and no line
    // reading 0 mm is printed.
    const long dead = std::lround(max.dead), live = std::lround(max.live), wind = std::lround(max.wind);
    QString text;
    if (dead != 0 || live != 0 || wind != 0) {
        if (dead != 0)
            text = QStringLiteral("Maximum Dead Load Deflection = ") + QString::number(dead) + QStringLiteral(" mm");
        if (live != 0) {
            if (!text.isEmpty())
                text += QStringLiteral("\r\n");
            text += QStringLiteral("Maximum Live Load Deflection = ") + QString::number(live) + QStringLiteral(" mm");
        }
    } else {
        // the member's own maximum, else the one stored with the mark
        const double largest = K.GetMaxDeflection() != 0 ? K.GetMaxDeflection() : R.MaxDeflection;
        text = QStringLiteral("Max. deflection = ") + QString::number(std::lround(largest)) + QStringLiteral("mm");
    }
    // Set from the rounded value, so it is true exactly when the line for the live load has been
    // written.
    LiveShown = live != 0;
    return text;
}

// Gathers per kind of load the largest limit in mm and the smallest span ratio. Two dead
// combinations with 8 mm and span/400, and 10 mm and span/300, print as Span/300 or 10.0 mm.
// ShowLive is the flag GetDeflectionSummary returned, so that function has to run first.
QString GetDeflectionLimitSummary(MaterialCodeTypeSet mct, const TDesignData& DesignData, const TKelvracompData& K,
                                  bool ShowLive, bool RunFromRoofProgram, const QString& SystemPath,
                                  const PrintDesignMarkOptions& Options)
{
    const int n = combinationCount(
        SystemPath, libraryFor(mct == mct_NewZealand, RunFromRoofProgram, Options.LibraryEdition), K);
    const QString profile = deflectionProfile(mct, SystemPath, DesignData.GetTimber());
    double limit[3] = {0, 0, 0};
    // Stands for no ratio found. It must lie above the ratios that occur, because the loop keeps
    // the smaller value and the tests below compare with exactly this number.
    double ratio[3] = {999999, 999999, 999999};
    for (int c = 1; c <= n; ++c) {
        // The kind serves as the index, so the slots are 0 dead, 1 live and 2 wind.
        const int k = static_cast<int>(kindOf(k1Of(K, c), Options.LibraryEdition));
        limit[k] = std::max(limit[k], K.GetAppliedDeflectionLimit(c, profile, SystemPath));
        ratio[k] = std::min(ratio[k], K.GetAppliedDeflectionRatio(c, profile, SystemPath));
    }
    auto line = [&](int k, const QString& name) {
        return name + QStringLiteral(" Limits : Span/") + QString::number(std::lround(ratio[k])) + QStringLiteral(" or ")
            + Real_to_str(limit[k], 0.0, 1, 1) + QStringLiteral(" mm.");
    };
    QString text;
    if (limit[0] != 0 || ratio[0] != 999999)
        text = line(0, QStringLiteral("Dead Load"));
    if (ShowLive && (limit[1] != 0 || ratio[1] != 999999)) {
        if (!text.isEmpty())
            text += QStringLiteral("\r\n");
        text += line(1, QStringLiteral("Live Load"));
    }
    // The profile's notes are added even when there are no limits to show; the line break goes in
    // only when a line stands before them.
    const QString notes = KelvraCompDeflectionProfiles::GetDeflectionProfileNotes(SystemPath, profile);
    if (!notes.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("\r\n")) + notes;
    return text;
}

// A ratio of 0 means there is none to report. The empty text tells PrintDesignMark to leave the
// line out.
QString GetDynamicResponseString(const TDesignData& DesignData)
{
    const double r = DesignData.GetDesignDataRecord().DynamicResponceRatio;
    return r != 0 ? QStringLiteral("Dynamic Response Ratio = ") + Real_to_str(r, 0.0, 2, 2) : QString();
}

MemberNoteHooks& memberNoteHooks()
{
    // A static inside the function is made at its first use, so hooks can be set during start-up
    // without regard to the order in which other statics are made. The reference goes to one
    // shared object, and a change shows in later prints.
    static MemberNoteHooks hooks;
    return hooks;
}

namespace {

// Without a hook a fixed sentence is returned, so the block can be printed before
// InstallForProgram has run. That sentence is printed like real notes, as the caller tests for an
// empty text and nothing else.
QString bearAndReioNotes(MaterialCodeTypeSet mct, const TDesignData& D, const QString& SystemPath, bool IsFloor)
{
    if (memberNoteHooks().GetBearAndReioNotes)
        return memberNoteHooks().GetBearAndReioNotes(mct, D, SystemPath, IsFloor);
    return QStringLiteral("The bearing and reinforcement notes are not available yet.");
}

// Falls back to a fixed sentence in the same way as bearAndReioNotes when no hook is set.
QString tiedownNotes(const TDesignData& D)
{
    if (memberNoteHooks().GetTiedownNotes)
        return memberNoteHooks().GetTiedownNotes(D);
    return QStringLiteral("The tie-down notes are not available yet.");
}

// Prints a text of "\r\n"-separated lines, the first with FirstAlign and
// the others aligned on its column.
void printLines(KXCanvas& c, PrintLocRec& loc, const QString& text, const QString& FirstAlign, int wrap)
{
    // An alignment such as |= sets the column on the first line; mid(1) drops the bar, so the
    // lines below use = and fall in with it. An empty alignment stays empty. An empty text still
    // gives one part, and so one call of PrintNotes.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    for (int i = 0; i < lines.size(); ++i)
        PrintNotes(lines.at(i), true, c, wrap, loc, u' ', i == 0 ? FirstAlign : FirstAlign.mid(1));
}

void drawPicture(KXCanvas& c, KXPdfDocument* pdf, TKXImageInput& picture, const QRect& box)
{
    // an empty panel (no model picture found) draws nothing
    if (box.width() <= 0 || box.height() <= 0 || (picture.picture().isNull() && picture.numObjects() == 0))
        return;
    if (pdf) {
        // The picture is drawn on one image kept for the run. A mark whose
        // picture comes out as the last one's draws that same image again:
        // the PDF then holds it once, not once a mark (compressing each
        // copy was most of a long print's time).
        thread_local QImage scratch;
        // Kept from call to call, and per thread, so that two threads printing at once do not
        // paint on the same image.
        thread_local QImage last;
        if (scratch.isNull()) {
            scratch = QImage(600, 600, QImage::Format_ARGB32);
            scratch.setDotsPerMeterX(11811);   // 300 pixels per inch
            scratch.setDotsPerMeterY(11811);
        }
        scratch.fill(Qt::white);
        {
            // The inner block ends the painter before the image is compared and copied; an image
            // should not be used that way while a painter is still active on it.
            QPainter painter(&scratch);
            KXPainterCanvas canvas(&scratch, &painter);
            canvas.setFont(c.font());
            picture.PrintToOutPutcanvas(canvas, QRect(0, 0, 600, 600));
        }
        // The images are compared by their pixels. When nothing changed, last stays the same
        // object, which is what allows it to be reused in the PDF; a fresh copy would count as a
        // new image.
        if (last.isNull() || !(last == scratch))
            last = scratch.copy();
        // The 600 x 600 image fits without distortion, because PrintDesignMark gives the picture a
        // square box.
        c.stretchDraw(box, last);
        return;
    }
    // Drawing straight on the page uses the text's canvas, so a font set by the picture is undone
    // before the next text.
    const QFont saved = c.font();
    picture.PrintToOutPutcanvas(c, box);
    c.setFont(saved);
}

} // namespace

// Prints one block from Loc.TopX and Loc.TopY downwards and leaves Loc below both its text and its
// picture. It serves measuring as well as printing, so whatever changes the height must not depend
// on which of the two is going on. DesignData must hold the mark and K the model of that mark. A
// record without a mark prints nothing and leaves Loc as it was.
void PrintDesignMark(KXCanvas& Canvas, KXPdfDocument* PDFDocument, const QString& SystemPath,
                     bool RunFromRoofProgram, TTakeoffData* TakeoffData, const TLumoraClientdata& ClientData,
                     bool CheckPenetrations, QChar OutputKind, TKXImageInput* MemberPicture, int WrapWidth,
                     const TLumoraSystemData& SystemData, TKelvracompData& K, TDesignData& DesignData,
                     PrintLocRec& Loc, const PrintDesignMarkOptions& Options)
{
    // A copy of the record, so the whole block shows one state of the mark.
    const TDesignRecord R = DesignData.GetDesignDataRecord();
    if (R.Mark.isEmpty())
        return;
    KXCanvas& c = Canvas;
    const MaterialCodeTypeSet mct = ClientData.GetMaterialCodeType();
    const bool colour = SystemData.GetPrintInColor();
    const QColor maroon = colour ? Maroon : QColor(Qt::black);
    const QColor red = colour ? QColor(Qt::red) : QColor(Qt::black);
    // The brush is put back by hand at the end of the function, unlike the font, which FontScope
    // restores. A return added further down would have to do it too.
    const Qt::BrushStyle savedBrush = c.brushStyle();
    c.setBrushStyle(Qt::NoBrush);
    FontScope font(c);
    // its degree signs and square metres are read raised
    const NewKelvraGraf::RaisedSuperscripts raised;
    // The picture starts level with the heading, so this has to be kept before the first line
    // moves Loc.
    const int entryTop = Loc.TopY;

    // 1 heading
    font.set(true, true, 2, maroon);
    PrintNotes(R.Mark + QStringLiteral(", ") + K.GetDescription(), true, c, WrapWidth, Loc);
    font.normal();
    // Half a line, measured after the return to the plain font; in the larger heading font the gap
    // would come out wider.
    advance(Loc, textH(c) / 2);
    // The right edge of the picture: with TopX 100 and a wrap width of 390 it lies at 880. The
    // text takes about the left half and the picture the rest.
    const int rightLimit = Loc.TopX + 2 * WrapWidth;

    // 2 the mark's own description
    if (!R.Description.isEmpty())
        PrintNotes(R.Description, true, c, WrapWidth, Loc);

    // 3 member length
    heading(c, Loc, font, QStringLiteral("Member Length"), WrapWidth);
    // BotX gathers how far right the text reaches. It starts from 0 here so that step 6 sees the
    // width of the input lines without the heading and description above them; the old value is
    // merged in again at step 14.
    const int savedBotX = Loc.BotX;
    Loc.BotX = 0;
    // Upper limit of the cross-section box, so the drawing cannot rise into the heading or the
    // description.
    const int inputTop = Loc.TopY;
    const QString spans = spanText(R.SpanString);
    // With a pitch the spans are lengths on plan and are named so, and the spacing gets a line of
    // its own. Without one, spans and spacing share a line.
    if (R.Pitch != 0) {
        PrintNotes(QStringLiteral("Plan length of ") + spans + QStringLiteral(" at a pitch of ")
                       + Real_to_str(R.Pitch, 0.0, 1, 1) + QStringLiteral("^o^"),
                   true, c, WrapWidth, Loc);
        if (R.Spacing != 0)
            PrintNotes(QStringLiteral("at a spacing of ") + Int_to_Str(R.Spacing) + QStringLiteral(" mm c/c"), true, c,
                       WrapWidth, Loc);
    } else {
        PrintNotes(spans + (R.Spacing != 0 ? QStringLiteral(" at a spacing of ") + Int_to_Str(R.Spacing)
                                                 + QStringLiteral(" mm c/c")
                                           : QString()),
                   true, c, WrapWidth, Loc);
    }

    // 4 geometry
    if (isGeometryCode(static_cast<int>(K.GetVariableArrayCode(1)))) {
        // The section depends on the code in the first variable slot; geometry codes in later
        // slots alone do not open it.
        heading(c, Loc, font, QStringLiteral("Geometry Details"), WrapWidth);
        QList<int> shown;
        int widest = 0;
        // The first pass gathers the slots to print and the widest description, which has to be
        // known before the first line is printed.
        for (int i = 1; i <= 18; ++i)
            if (isGeometryCode(static_cast<int>(K.GetVariableArrayCode(i)))) {
                shown << i;
                widest = std::max(widest, GetMyTextWidth(c, K.GetVariableArrayDescription(i)));
            }
        bool first = true;
        for (int i : shown) {
            const int unit = static_cast<int>(K.GetVariableArrayUnits(i));
            const double v = R.DimensionValues[i - 1];
            // Metres and square metres keep one decimal below 10, so 2.4 m does not turn into 2 m;
            // the other units are rounded to whole numbers.
            const QString value = (unit == m || unit == m_2) ? oneDecimalBelowTen(v) : Int_to_Str(static_cast<int>(std::lround(v)));
            QString description = K.GetVariableArrayDescription(i);
            // The first line sets the column of the equals signs for those below it. It is padded
            // on the left up to the widest description, so that the longer ones further down still
            // fit in front of that column.
            if (first)
                while (GetMyTextWidth(c, description) < widest)
                    description.prepend(u' ');
            PrintNotes(description + QStringLiteral(" = ") + value + u' ' + dimensionUnitText(unit), true, c,
                       WrapWidth, Loc, u' ', first ? QStringLiteral("|=") : QStringLiteral("="));
            first = false;
        }
    }

    // 5 loads
    const bool firstIsLoad = isLoadCode(static_cast<int>(K.GetLoadVariableArrayCode(1)));
    // A mark with nothing but a wind speed gets the section too; the wind line then sets the
    // column itself.
    if (firstIsLoad || R.WindSpeedUltimate != 0) {
        heading(c, Loc, font, QStringLiteral("Load Details"), WrapWidth);
        // Found before the first load line for the same reason as in the geometry section.
        int widest = 0;
        for (int i = 1; i <= 8; ++i)
            if (isLoadCode(static_cast<int>(K.GetLoadVariableArrayCode(i))))
                widest = std::max(widest, GetMyTextWidth(c, K.GetLoadVariableArrayDescription(i)));
        // Slots without a load code are passed over, not taken as the end of the list. For the two
        // roof live load codes a second line shows the design formula: an area of 10 gives 1.8/10
        // + 0.12 = 0.30 kPa, and an area of 20 gives 0.21, which is raised to 0.25.
        for (int i = 1; i <= 8; ++i) {
            const int code = static_cast<int>(K.GetLoadVariableArrayCode(i));
            if (!isLoadCode(code))
                continue;
            QString description = K.GetLoadVariableArrayDescription(i);
            if (i == 1)
                while (GetMyTextWidth(c, description) < widest)
                    description.prepend(u' ');
            PrintNotes(description + QStringLiteral(" = ") + oneDecimalBelowTen(R.LoadValues[i - 1]) + u' '
                           + loadUnitText(static_cast<int>(K.GetLoadVariableArrayUnits(i))),
                       true, c, WrapWidth, Loc, u' ', i == 1 ? QStringLiteral("|=") : QStringLiteral("="));
            // the loads naming the roof live load take it from the area
            // they load, whatever value the variable holds
            if (code == rll || code == rls)
                PrintNotes(QStringLiteral("designed for = ") + RoofLiveLoadDesignText, true, c, WrapWidth, Loc,
                           u' ', QStringLiteral("="));
        }
        // Falls in with the column of the load lines if there are some, and sets a column of its
        // own if there are none.
        if (R.WindSpeedUltimate != 0)
            PrintNotes(TakeOffLookups::GetWindSpeedString(R.Cyclonic, mct, R.WindSpeedUltimate), true, c, WrapWidth,
                       Loc, u' ', firstIsLoad ? QStringLiteral("=") : QStringLiteral("|="));
    }
    // A moisture content of 15 or less goes unmentioned.
    if (R.EMC > 15)
        PrintNotes(QStringLiteral("EMC = ") + Real_to_str(R.EMC, 0.0, 1, 1) + u'%', true, c, WrapWidth, Loc);
    if (R.Temperature)
        PrintNotes(QStringLiteral("Temperature factor applied"), true, c, WrapWidth, Loc);
    if (!R.MarkToApplyString.trimmed().isEmpty())
        printAppliedReactions(c, Loc, WrapWidth, R.MarkToApplyString, Options.LibraryEdition);

    // 6 the cross-section box's left limit and bottom
    const int sectionLeftLimit = Loc.BotX + 2 * widthW(c);
    // Kept before the holes and results move Loc on. The cross-section is drawn late, in step 14,
    // but belongs beside the input lines above this height.
    const int sectionBottom = Loc.TopY;

    // 7 holes and dynamics
    if (!R.AnalyseMemberOnly) {
        TTimberProp timber;
        timber.Load(mct, SystemPath, R.Timber, R.Grade, R.Depth, R.Width, R.NumberOf, true);
        const bool manufactured = KelvraCompTimber::GetTimberManufactured(mct, SystemPath, R.Timber);
        // Holes are shown for manufactured sections when their penetrations are not to be ignored
        // and at least one of the three hole texts is filled.
        if (manufactured && !R.IgnoreIBeamPenetration
            && (!R.RoundHole.isEmpty() || !R.SquareHole.isEmpty() || !R.OvalHole.isEmpty())) {
            heading(c, Loc, font, QStringLiteral("Holes"), WrapWidth);
            // The drawing is set in by five letter widths on both sides. Without a wrap width the
            // right side follows the text printed so far.
            const int left = Loc.TopX + 5 * widthH(c);
            const int right = WrapWidth != 0 ? Loc.TopX + WrapWidth - 5 * widthH(c) : Loc.BotX;
            const int top = Loc.TopY;
            // The drawing is given a height of five text lines, so it shrinks with the font when
            // the block is fitted to a page.
            const int bottom = top + 5 * textH(c);
            DrawDesignMarkHoles(c, R.RoundHole, R.SquareHole, QRect(QPoint(left, top), QPoint(right, bottom)), timber,
                                DesignData, R.OvalHole);
            // The drawing does not move Loc, so this does, with one and a half lines of space: a
            // bottom at 500 and a text height of 20 give 530. BotY must follow, as the next line
            // starts below the larger of the two.
            Loc.TopY = bottom + static_cast<int>(std::lround(1.5 * textH(c)));
            Loc.BotY = Loc.TopY;
            int count = 0;
            KelvraCompTimbIBeamModule::THoleTable holes;
            // Works the positions out again from the same hole texts, pitch, timber and spans that
            // DrawDesignMarkHoles uses, so the list below agrees with the drawing above it.
            KelvraCompTimbIBeamModule::SetHolePosition(false, false, R.Pitch, timber, R.OvalHole, R.SquareHole,
                                                       R.RoundHole, R.SpanString, count, holes);
            bool printed = false;
            const QString from = Options.LibraryEdition ? QStringLiteral(" mm from the LHE")
                                                        : QStringLiteral(" mm from the face of the left-hand end support");
            // Count is held to the size of the table, so the loop cannot read past its last entry.
            for (int h = 0; h < std::min(holes.Count, KelvraCompTimbIBeamModule::MaxHoles); ++h) {
                const KelvraCompTimbIBeamModule::THoleEntry& e = holes.Entries[h];
                // An entry with neither a start nor a centre above 0 has no place on the member.
                // DrawHoleElevation passes over the same entries.
                if (e.Start <= 0 && e.Centre <= 0)
                    continue;
                const QString line = e.Kind == 1
                    ? QStringLiteral("Round hole located at ") + Int_to_Str(e.Centre) + from
                          + QStringLiteral(" with a diameter of ") + Int_to_Str(e.Width) + QStringLiteral(" mm")
                    : QStringLiteral("Rectangle located at ") + Int_to_Str(e.Centre) + from
                          + QStringLiteral(" with a depth of ") + Int_to_Str(e.Depth) + QStringLiteral(" mm and width of ")
                          + Int_to_Str(e.Width) + QStringLiteral(" mm");
                PrintNotes(line, true, c, WrapWidth, Loc);
                printed = true;
            }
            // The note is added only when holes have been listed and the caller has made no check
            // of their positions.
            if (printed && !CheckPenetrations)
                PrintNotes(QStringLiteral("NOTE: No check on the penetration locations have been carried out. Confirm "
                                          "penetration locations are correct as per Vantree's documentation."),
                           true, c, WrapWidth, Loc);
        }
        if (!Options.LibraryEdition && K.GetTimberRecord().CheckDynamics_)
            PrintNotes(R.UseEuroCodeForDynamicsCheck ? QStringLiteral("Dynamics checked to Spanza - Preferred Floor Dynamics")
                                                     : QStringLiteral("Dynamics checked to AS1684"),
                       true, c, WrapWidth, Loc);
    }

    // 8 from here lines wrap at 35 W
    const int wrap = 35 * widthW(c);
    // Set in place of returning, because the picture, the final position of Loc and the brush are
    // still to be dealt with. It skips steps 9 to 14.
    bool stopped = false;
    if (R.MarkFromTakeoff && R.BeamSupportsBeamByOthers) {
        emptyLine(c, Loc);
        font.set(true, false, 2, red);
        PrintNotes(QStringLiteral("Current member has been drawn in the Takeoff Program and is found to support BEAMS BY "
                                  "OTHERS. Lumora is unable to design this member. Seek Engineering advice."),
                   true, c, wrap, Loc);
        font.normal();
        stopped = true;
    }

    // These tell step 15 whether the picture has to keep clear of the cross-section, and where
    // that ends.
    bool sectionDrawn = false;
    int sectionRight = 0;
    if (!stopped) {
        // 9 supported beams from the takeoff
        emptyLine(c, Loc);
        // The library edition lists the supported beams for marks flagged as unable to design, and
        // prints a red warning if the takeoff does not know the mark. The other edition lists them
        // whenever there are reactions and stays silent if the mark is not found.
        if (Options.LibraryEdition) {
            if (R.MarkFromTakeoff && R.UnableToDesign) {
                if (const TElemenData* e = findTakeoffElement(TakeoffData, R.Mark)) {
                    printSupportedBeams(c, Loc, wrap, R.Mark, *e);
                } else {
                    font.set(true, false, 2, red);
                    PrintNotes(QStringLiteral("Current member has been drawn in the Takeoff Program and is found to "
                                              "support other beams. An error has occured trying to determine what "
                                              "reactions were considered as part of this design. Check this member "
                                              "from the Takeoff Program."),
                               true, c, wrap, Loc);
                    font.normal();
                }
            }
        } else if (R.MarkFromTakeoff) {
            const TElemenData* e = findTakeoffElement(TakeoffData, R.Mark);
            if (e && (!e->ApplyReactionFromOtherLevel_.isEmpty() || !words(e->AppliedReactionsAtSupport_).isEmpty()
                      || !words(e->AppliedReactions).isEmpty()))
                printSupportedBeams(c, Loc, wrap, R.Mark, *e);
        }

        // 10 structural category
        PrintNotes(QStringLiteral("Using a Structural Category of ") + Int_to_Str(R.StructuralCategory)
                       + QStringLiteral(" (Area supported = ") + Real_to_str(R.AreaSupported, 0.0, 1, 1)
                       + QStringLiteral("m^2^ ")
                       + (!R.MarkToApplyString.trimmed().isEmpty() ? QStringLiteral("inc. area from applied reactions")
                                                                   : QString())
                       + u')',
                   true, c, wrap, Loc);

        // 11 the size tried
        const QString size = GetDesignSizeString(mct, SystemPath, R.Timber, R.NumberOf, R.Width, R.Depth, R.Grade);
        // The plate is described as a single piece. The text stays empty without a plate, and it
        // is read only where AddRibbonPlate has been tested.
        const QString plate = R.AddRibbonPlate ? GetDesignSizeString(mct, SystemPath, R.RibbonPlateTimber, 1,
                                                                     R.RibbonPlateWidth, R.RibbonPlateDepth,
                                                                     R.RibbonPlateGrade)
                                               : QString();
        if (!R.AnalyseMemberOnly) {
            PrintNotes(QStringLiteral("Try ") + size, true, c, wrap, Loc);
            if (R.AddRibbonPlate)
                PrintNotes(QStringLiteral("and Ribbon Plate of ") + plate, true, c, wrap, Loc);
        }

        // 12 the result
        emptyLine(c, Loc);
        // The states are tested in this order: not calculated, passed, failed. MemberOK means
        // nothing until the member has been calculated.
        if (!R.MemberCalculated) {
            font.set(true, false, 2, red);
            PrintNotes(QStringLiteral("Member not calculated"), true, c, wrap, Loc);
            font.normal();
            emptyLine(c, Loc);
        } else if (R.MemberOK) {
            if (R.AnalyseMemberOnly) {
                font.set(true, false, 2, maroon);
                PrintNotes(QStringLiteral("Member analysed ok"), true, c, wrap, Loc);
                font.normal();
            } else {
                // A member that passes is still not adopted if its brackets fail. A text here
                // replaces the ADOPT lines, the deflections and the bearing and tie-down notes
                // with one warning.
                QString bracketWarning;
                if (R.EndsSupportedByBrackets) {
                    if (R.BracketName.isEmpty()) {
                        bracketWarning = QStringLiteral("No bracket selected.");
                    } else {
                        // the check stores its fixing option; the printout keeps the mark as it is
                        TDesignData probe;
                        probe.PutDesignDataRecord(R);
                        // Both answers have to be good: the check itself and the state it leaves
                        // in the probe.
                        if (!DesignCalc::CheckBracketCapacityFormDesign(probe, SystemPath) || !probe.GetMemberOK())
                            bracketWarning = QStringLiteral("Selected bracket : ") + R.BracketName
                                + QStringLiteral(" does not have enough capacity.");
                    }
                }
                if (!bracketWarning.isEmpty()) {
                    font.set(true, false, 2, red);
                    PrintNotes(QStringLiteral("WARNING : ") + bracketWarning, true, c, wrap, Loc);
                    font.normal();
                } else {
                    font.set(true, false, 2, maroon);
                    if (R.AddRibbonPlate) {
                        PrintNotes(QStringLiteral("ADOPT : ") + size, true, c, wrap, Loc);
                        PrintNotes(QStringLiteral("and Ribbon Plate of ") + plate + QStringLiteral(" for Mark ") + R.Mark,
                                   true, c, wrap, Loc);
                    } else {
                        PrintNotes(QStringLiteral("ADOPT : ") + size + QStringLiteral(" for Mark ") + R.Mark, true, c,
                                   wrap, Loc);
                    }
                    // The ratio is a fraction of the capacity: 0.834 prints as 83%.
                    PrintNotes(QStringLiteral("Member is loaded to ")
                                   + Int_to_Str(static_cast<int>(std::lround(R.StressRatio_ * 100)))
                                   + QStringLiteral("% of its capacity"),
                               true, c, wrap, Loc);
                    font.normal();
                    emptyLine(c, Loc);
                    // Filled by GetDeflectionSummary and read by GetDeflectionLimitSummary, so the
                    // two calls have to stay in this order.
                    bool live = false;
                    printLines(c, Loc,
                               GetDeflectionSummary(DesignData, K, SystemPath, live, mct == mct_NewZealand,
                                                    RunFromRoofProgram, Options),
                               QStringLiteral("|="), wrap);
                    const QString limits =
                        GetDeflectionLimitSummary(mct, DesignData, K, live, RunFromRoofProgram, SystemPath, Options);
                    if (!limits.isEmpty())
                        printLines(c, Loc, limits, QStringLiteral("|:"), wrap);
                    const QString dynamic = GetDynamicResponseString(DesignData);
                    if (!dynamic.isEmpty())
                        PrintNotes(dynamic, true, c, wrap, Loc);
                    emptyLine(c, Loc);
                    const QString typeMark = K.GetMemberTypeMark();
                    // The second letter of the type mark decides, in either case: BF counts as a
                    // floor member. The length test keeps at(1) from reading past a shorter mark.
                    const bool floor = typeMark.size() >= 2 && typeMark.at(1).toUpper() == u'F';
                    const QString notes = bearAndReioNotes(mct, DesignData, SystemPath, floor);
                    if (!notes.isEmpty())
                        printLines(c, Loc, notes, QString(), wrap);
                    const QString tiedown = tiedownNotes(DesignData);
                    if (!tiedown.isEmpty())
                        printLines(c, Loc, tiedown, QString(), wrap);
                    // A bracket name is certain at this point, since an empty one led to the
                    // warning above.
                    if (R.EndsSupportedByBrackets) {
                        emptyLine(c, Loc);
                        PrintNotes(QStringLiteral("Selected bracket : ") + R.BracketName + u'.', true, c, wrap, Loc,
                                   u' ', QStringLiteral("|:"));
                        TConnectionDesignData bracket;
                        bracket.Load(SystemPath, QString(), R.BracketName, -1);
                        // The line opens with a colon so that it can align on the colon of the
                        // bracket line, which set the column.
                        PrintNotes(QStringLiteral(": Fix with ")
                                       + Int_to_Str(bracket.GetNumberOfNails(R.BracketConnectionOption)) + u'/'
                                       + bracket.GetNail(R.BracketConnectionOption),
                                   true, c, wrap, Loc, u' ', QStringLiteral(":"));
                        emptyLine(c, Loc);
                    }
                }
            }
        } else {
            font.set(true, false, 2, red);
            QString line = QStringLiteral("WARNING : Selected member not suitable due to ");
            if (R.FailActionType == StaticDeflection) {
                line += QStringLiteral("Dynamic Loading");
            } else {
                // Wording only: these three actions are called a failure, the others a loading, so
                // a line reads for example Shear loading from, followed by the heading of the
                // governing combination.
                const bool failure = R.FailActionType == LatBearing || R.FailActionType == JntShear
                                     || R.FailActionType == Hole;
                line += actionName(R.FailActionType)
                    + (failure ? QStringLiteral(" failure from ") : QStringLiteral(" loading from "))
                    + K.GetAppliedLoadCombHeading(R.FailCaseNum, true);
            }
            if (R.FailYYAxis)
                line += QStringLiteral(" about the Y-Y axis");
            PrintNotes(line, true, c, wrap, Loc);
            // The excess is counted from the capacity the member was designed to: a ratio of 1.15
            // gives 15% at a capacity of 100 and 25% at 90. The note below explains a capacity
            // other than 100.
            PrintNotes(QStringLiteral("Member is ")
                           + Int_to_Str(static_cast<int>(std::lround(R.StressRatio_ * 100.0 - R.DesignCapacity)))
                           + QStringLiteral("% over stressed"),
                       true, c, wrap, Loc);
            if (R.DesignCapacity != 100)
                PrintNotes(QStringLiteral("Note that member has been designed to ") + Int_to_Str(R.DesignCapacity)
                               + QStringLiteral("% of its capacity."),
                           true, c, wrap, Loc);
            font.normal();
            emptyLine(c, Loc);
        }

        // 13 notes
        if (!R.AnalyseMemberOnly) {
            // The model's notes come first and the treatment lines are added to the same text; the
            // notes of the mark itself are printed after them.
            QString text = K.GetNotes();
            // Puts the line break before a new line and not behind it, so the text neither starts
            // nor ends with an empty line of its own making.
            auto addLine = [&text](const QString& line) {
                text += (text.isEmpty() ? QString() : QStringLiteral("\r\n")) + line;
            };
            if (R.LOSPTreated)
                addLine(QStringLiteral("Timber is ") + TakeoffUtilities::GetLOSPString(R.LOSPTreated, R.Treatmentclass));
            if (R.AddRibbonPlate && R.RibbonPlateLOSPTreated)
                addLine(QStringLiteral("Ribbon Plate is ")
                        + TakeoffUtilities::GetLOSPString(R.RibbonPlateLOSPTreated, R.RibbonPlateTreatmentclass));
            // The trimmed texts are tested, so notes made of blanks alone do not bring up the
            // heading.
            if (!text.trimmed().isEmpty() || !R.Notes.trimmed().isEmpty()) {
                heading(c, Loc, font, QStringLiteral("NOTE : "), wrap);
                if (!text.isEmpty())
                    printLines(c, Loc, text, QString(), wrap);
                if (!R.Notes.isEmpty())
                    printLines(c, Loc, R.Notes, QString(), wrap);
            }
        }
    }

    // 14 cross-section
    if (!stopped && !R.AnalyseMemberOnly) {
        // The width of the heading and description counts again from here on, so the picture keeps
        // clear of them as well.
        Loc.BotX = std::max(Loc.BotX, savedBotX);
        PrintLocRec box;
        // The right edge is tied to the wrap width of 35 W used since step 8, less a margin of
        // three letters.
        box.BotX = Loc.TopX + 35 * widthW(c) - 3 * widthH(c);
        // The box is at most six text heights wide: with a text height of 20 it starts 120 left of
        // its right edge, or at the end of the input lines if those reach further. The height
        // below is limited in the same way by the top of the input lines.
        box.TopX = std::max(sectionLeftLimit, box.BotX - 6 * textH(c));
        box.BotY = sectionBottom;
        box.TopY = std::max(inputTop, box.BotY - 6 * textH(c));
        DrawDesignCrossSection(mct, c, nullptr, R.NumberOf, R.Width, R.Depth, R.Grade, R.Timber, SystemPath, box,
                               PDFDocument);
        // Set whether or not a section could be drawn, so the picture has the same place for an
        // unknown size.
        sectionDrawn = true;
        sectionRight = box.BotX;
    }

    // 15 the member picture
    QRect picture;
    // Kind P fits the picture into the width left beside the text, which may make the block
    // taller. Other kinds take the height of the text as the side of the square and let the
    // picture widen the block.
    if (OutputKind == u'P') {
        // never over the block's own text
        const int left = sectionDrawn ? std::max(sectionRight, Loc.BotX) + widthW(c) : 3 * widthW(c) + Loc.BotX;
        // If the text reaches past this edge, the rectangle has no positive width. drawPicture
        // then draws nothing, and the maximum at the end keeps the bottom of the text.
        const int right = rightLimit - widthW(c);
        picture = QRect(QPoint(left, entryTop), QPoint(right, entryTop + (right - left)));
        // The next block gathers its own text width from 0.
        Loc.BotX = 0;
    } else {
        const int left = std::max(Loc.BotX, sectionRight) + widthH(c);
        // The text has been printed by now, so its full height is known. A block 300 high gets a
        // picture 300 wide.
        const int bottom = Loc.TopY;
        picture = QRect(QPoint(left, entryTop), QPoint(left + (bottom - entryTop), bottom));
        Loc.BotX = std::max(Loc.BotX, picture.right());
    }
    if (MemberPicture)
        drawPicture(c, PDFDocument, *MemberPicture, picture);
    // The picture's place counts even when MemberPicture is null. The measuring run passes none,
    // and its height would otherwise come out smaller than the printed block.
    Loc.TopY = std::max(Loc.TopY, picture.bottom());
    Loc.BotY = Loc.TopY;
    c.setBrushStyle(savedBrush);
}

// Counts spans without a left overhang, which is stored as a negative first number. For -600 3000
// 4200 span 1 is 3000, the second word; for 3000 4200 it is the first. A blank text and a number
// past the last word give 0.
int GetSpanFromString(int N, const QString& SpanText)
{
    const QStringList w = words(SpanText);
    if (w.isEmpty())
        return 0;
    const int index = Str_to_Int(w.first()) < 0 ? N + 1 : N;
    return index >= 1 && index <= w.size() ? Str_to_Int(w.at(index - 1)) : 0;
}

namespace {

// The value of a picture field by its variable name; false for a name the
// mark does not fill. Enabled tells whether the field may be edited.
bool fieldValue(const QString& name, const TDesignRecord& R, const TKelvracompData& K, bool SpacingEditable,
                double& Value, std::optional<bool>& Enabled)
{
    // The fixed names are tried before the model's variables, so a variable called SPC or PITCH
    // would not be reached.
    const QString upper = name.toUpper();
    const QStringList w = words(R.SpanString);
    if (upper == QLatin1String("SPC")) {
        Value = R.Spacing;
        Enabled = SpacingEditable;
        return true;
    }
    // A result above 0 means that the name stands for a span, and gives its number for
    // GetSpanFromString.
    const int spanNo = DesignMainFunctionUnit::PictureSpanNumber(upper);
    if (spanNo > 0) {
        Value = GetSpanFromString(spanNo, R.SpanString);
        // The spans of a mark from the takeoff come from the drawing there, so the field is closed
        // to editing. The overhangs follow the same rule.
        Enabled = !R.MarkFromTakeoff;
        return true;
    }
    if (upper == QLatin1String("OHL") || upper == QLatin1String("OHR")) {
        // Overhangs are stored as negative numbers at the ends of the span text and shown without
        // the sign: -600 shows as 600.
        Value = w.isEmpty() ? 0 : std::abs(Str_to_Int(upper == QLatin1String("OHL") ? w.first() : w.last()));
        Enabled = !R.MarkFromTakeoff;
        return true;
    }
    if (upper == QLatin1String("PITCH")) {
        // Enabled is left empty here, as for the model's variables below, and the caller then
        // leaves the state of the field alone.
        Value = R.Pitch;
        return true;
    }
    for (int i = 1; i <= 18; ++i)
        if (LoadVariables::variableName(K.GetVariableArrayCode(i)).compare(name, Qt::CaseInsensitive) == 0) {
            Value = R.DimensionValues[i - 1];
            return true;
        }
    return false;
}

} // namespace

// Fills the picture's input fields from the mark. Captions, lines and names the mark does not know
// keep what they had, so a field may still show the value of an earlier mark unless the picture is
// loaded afresh.
void SetImageInputFromDesignData(TKXImageInput& Picture, const TDesignData& DesignData, const TKelvracompData& K,
                                 bool SpacingEditable)
{
    const TDesignRecord R = DesignData.GetDesignDataRecord();
    for (int i = 0; i < Picture.numObjects(); ++i) {
        TKXImageInputItem* item = Picture.getObject(i);
        if (!item || item->isCaption || item->isLine)
            continue;
        double value = 0;
        // Has three states: open, closed, or nothing said about it. A plain bool would force a
        // state on fields for which fieldValue has no rule.
        std::optional<bool> enabled;
        if (!fieldValue(item->varName, R, K, SpacingEditable, value, enabled))
            continue;
        item->setValue(value);
        if (enabled)
            item->setEnabled(*enabled);
    }
}

// The same filling for a list of item states. It writes the values; whether a field may be edited
// is not passed on here.
void SetImageInputFromDesignData(QList<DesignMainFunctionUnit::PictureItemState>& Picture, const TDesignData& DesignData,
                                 const TKelvracompData& K, bool SpacingEditable)
{
    const TDesignRecord R = DesignData.GetDesignDataRecord();
    for (DesignMainFunctionUnit::PictureItemState& item : Picture) {
        if (item.IsCaption)
            continue;
        double value = 0;
        std::optional<bool> enabled;
        if (fieldValue(item.varName, R, K, SpacingEditable, value, enabled))
            item.Value = value;
    }
}

// Works out what to draw without drawing it, so both ways of drawing share the same numbers. For a
// manufactured section the sizes come from the tables and the Width and Depth passed in are not
// used. An empty Pieces list means there is nothing to draw.
CrossSectionLayout DesignCrossSectionLayout(MaterialCodeTypeSet mct, int NumberOf, int Width, int Depth,
                                            const QString& Grade, const QString& Timber, const QString& SystemPath)
{
    using namespace KelvraCompTimber;
    CrossSectionLayout L;
    L.Manufactured = GetTimberManufactured(mct, SystemPath, Timber);
    L.Round = GetTimberRoundTimber(mct, SystemPath, Timber);
    L.Composite = GetTimberComposite(mct, SystemPath, Timber);
    const int lam = GetTimberLaminationThickness(mct, SystemPath, Timber);
    const int steel = GetTimberSteelDiameter(mct, SystemPath, Timber);
    // The tables may hold no thickness or diameter. The stand-by values of 10 and 18 mm keep the
    // later division into laminations and bolts on a positive size.
    L.LamThickness = lam > 0 ? lam : 10;
    L.SteelDiameter = steel > 0 ? steel : 18;
    if (L.Manufactured) {
        TManufacturedDetails d;
        LoadISectionProperties(mct, SystemPath, Timber, Grade, true, d);
        L.Depth = d.Depth;
        // The flange is the widest part, so its width is that of the whole section and sets the
        // spacing of the pieces.
        L.Width = d.FlangeWidth;
        L.FlangeDepth = d.FlangeDepth;
        L.WebThick = d.WebThick;
    } else {
        L.Width = Width;
        L.Depth = Depth;
        if (GetTimberGlueLam(mct, SystemPath, Timber)) {
            const bool vertical = GetTimberLamsVertical(mct, SystemPath, Timber);
            // a flat section shows its laminations turned
            const bool shown = Depth < Width ? !vertical : vertical;
            // 1 draws the laminations upright and 2 lying. Timber with upright laminations, 45
            // deep and 240 wide, lies on its side and so gets 2.
            L.LaminationKind = shown ? 1 : 2;
        }
    }
    // Returning before the list is filled tells the caller that the size is unknown.
    if (L.Width <= 0 || L.Depth <= 0)
        return L;
    // Upright pieces stand side by side and flat ones are stacked. Two pieces 45 wide and 240 deep
    // start at x 1 and 46; laid flat they start at y 1 and 46. A count of 0 still draws one piece.
    for (int k = 1; k <= std::max(1, NumberOf); ++k)
        L.Pieces << (L.Depth >= L.Width ? QPointF((k - 1) * L.Width + 1, 0) : QPointF(0, (k - 1) * L.Depth + 1));
    return L;
}

// Draws into the DXF document when DXFCanvas is given, and otherwise through the painter behind
// Canvas. In both cases a single piece is made as a block and inserted once for every entry of
// Pieces. An unknown size draws nothing.
void DrawDesignCrossSection(MaterialCodeTypeSet mct, KXCanvas& Canvas, TDXFCanvas* DXFCanvas, int NumberOf, int Width,
                            int Depth, const QString& Grade, const QString& Timber, const QString& SystemPath,
                            const PrintLocRec& Rect, KXPdfDocument* PDFDocument)
{
    const CrossSectionLayout L = DesignCrossSectionLayout(mct, NumberOf, Width, Depth, Grade, Timber, SystemPath);
    if (L.Pieces.isEmpty())
        return;
    // The lamination kind goes in as the kind of the flange part, and the web part is passed as 0.
    auto makeBlock = [&L] {
        return DXFBeam16::createWoodBeamBlock(L.Manufactured, L.Composite, L.Round, L.Width, L.Depth, L.WebThick,
                                              L.FlangeDepth, L.LaminationKind, 0, L.LamThickness, L.SteelDiameter,
                                              QStringLiteral("NONE"));
    };
    if (DXFCanvas) {
        TDXF& doc = DXFCanvas->DXF();
        // An outer block holds the pieces together, so the section can be placed and scaled to the
        // rectangle as one unit.
        auto holder = std::make_unique<TDXFBlockObj>(&doc, QStringLiteral("NONE"));
        std::unique_ptr<TDXFBlockObj> outer = std::move(holder);
        if (!doc.insertBlock(outer, true))
            return;
        // The block just inserted is the last in the list, so it must be fetched before the piece
        // is inserted. The plain pointer refers to the block itself and not to its place in the
        // list, so growth of the list does not move it.
        TDXFBlockObj* group = doc.blocks().back().get();
        std::unique_ptr<TDXFBlockObj> piece = makeBlock();
        if (!piece || !doc.insertBlock(piece, true))
            return;
        // Both blocks are created under the same name, so the name in use is read back from the
        // document before the piece is referred to.
        const QString pieceName = doc.blocks().back()->getBlockName();
        for (const QPointF& at : L.Pieces)
            group->addEntity(TDXFInsertObj::CreateInsert(&doc, valueToXY(at.x(), at.y()), pieceName, pieceName, 0.0));
        DXFCanvas->InsertBlockWithBounds(Rect, group->getBlockName(), group->getBlockName(), 0.0);
        return;
    }
    // The drawing needs a QPainter. A canvas of another class, or one without a painter, leaves
    // the box empty and reports no error.
    QPainter* painter = nullptr;
    if (auto* pc = dynamic_cast<KXPainterCanvas*>(&Canvas))
        painter = pc->painter();
    if (!painter)
        return;
    // A document for this one drawing, gone when the function returns; the section is left behind
    // on the painter.
    TDXF dxf;
    dxf.SetWindowInfo(painter, PDFDocument != nullptr, Rect, 1.0, true, -1, Qt::white);
    std::unique_ptr<TDXFBlockObj> piece = makeBlock();
    if (!piece || !dxf.insertBlock(piece, true))
        return;
    const QString name = dxf.blocks().back()->getBlockName();
    // The pieces go straight into the entities here. No outer block is needed, because the window
    // set above maps the whole document to the box.
    for (const QPointF& at : L.Pieces)
        dxf.entityBlock->addEntity(TDXFInsertObj::CreateInsert(&dxf, valueToXY(at.x(), at.y()), name, name, 0.0));
    dxf.draw();
}

// For a dialog or a widget that has a painter but no print canvas. The rectangle is passed on as
// two corners, and an empty SystemPath stands for the program folder.
void DrawDesignCrossSection(QPainter& Painter, const QRect& Rect, const TDesignData& DesignData,
                            MaterialCodeTypeSet mct, const QString& SystemPath)
{
    KXPainterCanvas canvas(Painter.device(), &Painter);
    PrintLocRec box;
    box.TopX = Rect.left();
    box.TopY = Rect.top();
    box.BotX = Rect.right();
    box.BotY = Rect.bottom();
    DrawDesignCrossSection(mct, canvas, nullptr, DesignData.GetNumberOf(), DesignData.GetWidth(),
                           DesignData.GetDepth(), DesignData.GetGrade(), DesignData.GetTimber(),
                           SystemPath.isEmpty() ? SuitePaths::programFolder() : SystemPath, box, nullptr);
}

// Prepares the two things the elevation needs: the hole table from the hole texts, and the spans
// taken apart from the span text. The depth of the web sets the vertical scale.
void DrawDesignMarkHoles(KXCanvas& Canvas, const QString& RoundHoles, const QString& SquareHoles, const QRect& Rect,
                         const TTimberProp& TimberProp, const TDesignData& DesignData, const QString& OvalHoles)
{
    int count = 0;
    KelvraCompTimbIBeamModule::THoleTable holes;
    KelvraCompTimbIBeamModule::SetHolePosition(false, false, DesignData.GetPitch(), TimberProp, OvalHoles,
                                               SquareHoles, RoundHoles, DesignData.GetSpanString(), count, holes);
    LoadEngineContext ctx;
    ContSpanRec spans;
    VariablesArray vars;
    bool error = false;
    NewKelvraApld::disect_spans(ctx, DesignData.GetSpanString(), spans, vars, error, 0.0, 1, false);
    DrawHoleElevation(Canvas, Rect, TimberProp.GetManWebDepth(), holes, spans, false, true);
}

// Draws the member from the side with its holes, the supports below it and a dimension line with
// the spans. Lengths and depths have scales of their own, so a round hole appears as an ellipse.
// Font, pen and brush are put back at the end.
void DrawHoleElevation(KXCanvas& Canvas, const QRect& Rect, int WebDepth,
                       const KelvraCompTimbIBeamModule::THoleTable& Holes, const ContSpanRec& Spans, bool ThickPen,
                       bool ColourMode)
{
    KXCanvas& c = Canvas;
    // The horizontal scale divides by the total length. Returning here, before the canvas has been
    // touched, leaves nothing to restore.
    if (Spans.TotLength == 0)
        return;
    const QFont savedFont = c.font();
    const QPen savedPen = c.pen();
    const Qt::BrushStyle savedBrush = c.brushStyle();
    QPen pen(ColourMode ? Qt::blue : Qt::black, ThickPen ? 2 : 1);
    c.setPen(pen);
    const int H = Rect.height();
    const int x0 = Rect.left() + 10, x1 = Rect.right() - 10;
    // The beam takes the upper quarter of the height; arrows, ticks and span figures share the
    // space below it.
    const int q = H / 4;
    const int topLine = Rect.top() + 5;
    const int yb = topLine + q;
    // For a drawing 600 wide and a member of 6000 mm this is 0.1, so a span of 3000 becomes 300.
    const double xs = static_cast<double>(x1 - x0) / Spans.TotLength;
    // The web fills the height of the drawn beam. The 290 stands in for a depth of 0, which could
    // not be divided by.
    const double ys = static_cast<double>(q) / (WebDepth != 0 ? WebDepth : 290);
    const int S = 6 * H;

    c.setBrushStyle(Qt::NoBrush);
    c.moveTo(x0, yb);
    c.lineTo(x0, yb - q);
    c.lineTo(x1, yb - q);
    c.lineTo(x1, yb);
    c.lineTo(x0, yb);

    pen.setColor(ColourMode ? Qt::red : Qt::black);
    c.setPen(pen);
    QFont small = savedFont;
    if (small.pointSize() > 0) {
        // One point smaller than the text but no less than 3, and bold from 6 points down. A font
        // sized in pixels is left as it is.
        small.setPointSize(std::max(3, small.pointSize() - 1));
        small.setBold(small.pointSize() <= 6);
    }
    c.setFont(small);

    const int dimensionY = yb + S / 30 + S / 10;
    // The foot of the first arrow. It lies exactly one arrow height, S / 30, below the beam, so
    // the tips touch its lower edge. The point moves right from support to support in the loop
    // below.
    QPoint at(x0, yb + S / 30);
    // The signed first span is passed, so a left overhang, which is negative, gets a tick on the
    // dimension line but no arrow.
    DrawSupportTick(1, static_cast<int>(Spans.Cont_span[1]), c, Rect, ColourMode, dimensionY, S, at);

    for (int h = 0; h < std::min(Holes.Count, KelvraCompTimbIBeamModule::MaxHoles); ++h) {
        const KelvraCompTimbIBeamModule::THoleEntry& e = Holes.Entries[h];
        if (e.Start <= 0 && e.Centre <= 0)
            continue;
        // The start is measured from the left end of the member. The width is scaled on its own
        // and added, so holes of equal width are drawn equally wide wherever they are.
        const int xl = static_cast<int>(std::lround(e.Start * xs + x0));
        const int xr = xl + static_cast<int>(std::lround(e.Width * xs));
        if (e.Kind == 2) {
            // Centres the hole in the depth of the beam: with q at 40 and a web of 290, a hole 145
            // deep is 20 high and starts 10 below the top line.
            const int t = static_cast<int>(std::lround((q - e.Depth * ys) / 2)) + topLine;
            c.rectangle(xl, t, xr, t + static_cast<int>(std::lround(e.Depth * ys)));
        } else {
            // A round hole gives its diameter as the width; the remaining kind has a depth of its
            // own.
            const int size = e.Kind == 1 ? e.Width : e.Depth;
            const int hh = static_cast<int>(std::lround(size * ys));
            c.ellipse(xl, (q - hh) / 2 + topLine, xr, yb - (q - hh) / 2);
        }
    }

    for (int n = 1; n <= Spans.NumSpans; ++n) {
        const double span = Spans.Cont_span[n];
        const int D = static_cast<int>(std::lround(std::abs(span) * xs));
        // The point is moved first, so the tick belongs to the right end of the span.
        at.setX(at.x() + D);
        const bool last = n == Spans.NumSpans;
        // A negative last span is a right overhang and has no support at its end. Inside the
        // member a tick follows each span that is not 0, including a left overhang, whose right
        // end is a support.
        if ((last && span > 0) || (!last && span != 0))
            DrawSupportTick(n + 1, static_cast<int>(std::abs(span)), c, Rect, ColourMode, dimensionY, S, at);
        // The figure begins at the middle of the span, one text height above the dimension line,
        // and shows the length without the sign.
        c.textOut(at.x() - D / 2, dimensionY - textH(c), Int_to_Str(static_cast<int>(std::lround(std::abs(span)))));
    }
    c.moveTo(x0 - 3, dimensionY);
    c.lineTo(x1 + 3, dimensionY);
    c.setFont(savedFont);
    c.setPen(savedPen);
    c.setBrushStyle(savedBrush);
}

// Draws the support arrow, if there is a support, and then the dimension marks below it. Without
// an arrow the marks take the canvas pen as it is; with one, the pen is left red or black for what
// the caller draws next.
void DrawSupportTick(int SupportNo, int SpanLength, KXCanvas& Canvas, const QRect&, bool ColourMode, int DimensionY,
                     int Size, QPoint At)
{
    const int S = Size;
    QPen pen = Canvas.pen();
    if (SupportNo > 0 && SpanLength > 0) {
        QPen black = pen;
        black.setColor(Qt::black);
        Canvas.setPen(black);
        // For a size of 600 the arrow is 20 high with a head 20 wide, on a shaft 10 wide and 6
        // high.
        DrawSupportArrow(Canvas, At, S / 30, S / 60, S / 30, S / 90);
        pen.setColor(ColourMode ? Qt::red : Qt::black);
        Canvas.setPen(pen);
    }
    // The extension line starts 3 below the foot of the arrow and runs 3 past the dimension line.
    // The short slash after it marks where the two cross.
    NewKelvraGraf::DrawLine(Canvas, QPoint(At.x(), DimensionY + 3), QPoint(At.x(), At.y() + 3), pen.color(),
                            pen.width(), pen.style());
    NewKelvraGraf::DrawLine(Canvas, QPoint(At.x() - 3, DimensionY + 3), QPoint(At.x() + 3, DimensionY - 3), pen.color(),
                            pen.width(), pen.style());
}

// At is the middle of the foot and the tip lies Height above it. The outline runs round from the
// lower left corner. g is how far the head stands out beyond the shaft on either side: a head of
// 20 on a shaft of 10 gives 5.
void DrawSupportArrow(KXCanvas& Canvas, QPoint At, int Height, int ShaftWidth, int HeadWidth, int ShaftHeight)
{
    const int b = ShaftWidth, c = HeadWidth, d = ShaftHeight, g = (c - b) / 2;
    const int x = At.x(), y = At.y();
    const QPoint tip(x, y - Height);
    const int x1 = x - b / 2;
    const int x2 = x1 + b;
    const QPoint points[] = {QPoint(x1, y),
                             QPoint(x2, y),
                             QPoint(x2, y - d),
                             QPoint(x2 + g, y - d),
                             tip,
                             QPoint(tip.x() - c / 2, y - d),
                             QPoint(tip.x() + g - c / 2, y - d),
                             QPoint(tip.x() + g - c / 2, y)};
    Canvas.moveTo(points[0].x(), points[0].y());
    for (int i = 1; i < 8; ++i)
        Canvas.lineTo(points[i].x(), points[i].y());
    // Closes the outline; the loop above ends at the left foot of the shaft.
    Canvas.lineTo(points[0].x(), points[0].y());
}

namespace {

// Mark is empty when the run stopped before its first mark. Both texts go in with one call of arg,
// so a percent sign and digit inside the mark are not taken for a place to fill.
void reportStopped(const QString& Mark, const QString& Why)
{
    newkelvrawerr::KELVRAShowMessage(QStringLiteral("Printing stopped at the design mark %1: %2").arg(Mark, Why));
}

// Draws the border and gives back the area inside it. It belongs after each page change, since it
// both draws on the new page and tells its size.
PrintLocRec pageBorder(TKELVRAPrinter* Printer, KXPdfDocument* PDF, KXCanvas& Canvas,
                       const TLumoraClientdata& ClientData, const TLumoraSystemData& SystemData,
                       const QString& SystemPath, int PageNumberOffset = 0)
{
    return TakeOffPrintUnit::PrintOutBorder(Printer, PDF, &Canvas, 0, 0, PageNumberOffset, SystemPath, &ClientData,
                                            &SystemData);
}

// Half the inner width less one letter: for an inner area from 100 to 900 and a letter of 10 this
// is 390. The other half is left for the picture.
int wrapWidthOf(const PrintLocRec& Inner, const KXCanvas& Canvas)
{
    return (Inner.BotX - Inner.TopX) / 2 - widthH(Canvas);
}

// A canvas nobody sees at the resolution of the print canvas, for runs
// whose caller gives none.
struct OwnMeasureCanvas {
    // The order of the members matters. They are destroyed from the last to the first, so the
    // painter ends before the image it paints on is gone.
    QImage image;
    QPainter painter;
    KXPainterCanvas canvas;
    // The canvas starts without a painter, because the image must have its resolution before a
    // painter begins on it; text sizes in points follow that resolution.
    explicit OwnMeasureCanvas(int dpi) : image(8, 8, QImage::Format_RGB32), canvas(&image, nullptr)
    {
        // Dots per inch to dots per metre: 300 / 0.0254 gives 11811.
        const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
        painter.begin(&image);
        canvas.setPainter(&painter);
    }
};

// The font size of the print canvas at which the block of the current mark
// fits between the inner top and bottom: the canvas's own when it fits,
// else one point smaller at a time, down to 5.
struct Fit {
    int pointSize = 0;
    // The height at that size. It can still exceed the room if even 5 points were too large.
    int height = 0;
};

} // namespace

// Collects what PrintDesignMark needs besides the font and position. Its members refer to the
// caller's objects, so one instance serves a whole run and sees the mark and model loaded last,
// but it must not outlive them.
struct MarkBlockMeasure {
    KXCanvas& Measure;
    const QString& SystemPath;
    bool RunFromRoofProgram;
    TTakeoffData* TakeoffData;
    const TLumoraClientdata& ClientData;
    bool CheckPenetrations;
    const TLumoraSystemData& SystemData;
    TKelvracompData& K;
    TDesignData& D;
    const PrintDesignMarkOptions& Options;
    int WrapWidth;   // the print canvas's, so that both wrap alike

    // The block's height from Top at the font, on the measuring canvas.
    int height(const QFont& Font, const PrintLocRec& Inner, int Top) const
    {
        Measure.setFont(Font);
        // A fresh location for each try, so widths and heights of an earlier font do not leak into
        // this one.
        PrintLocRec loc;
        loc.TopX = Inner.TopX;
        loc.TopY = Top;
        // Kind P and the wrap width are those of the real print. The PDF and the picture are left
        // out, which spares drawing it and does not alter the height.
        PrintDesignMark(Measure, nullptr, SystemPath, RunFromRoofProgram, TakeoffData, ClientData, CheckPenetrations,
                        u'P', nullptr, WrapWidth, SystemData, K, D, loc, Options);
        return loc.TopY - Top;
    }

    // Measures from the top of the page, so it answers whether the block fits a page by itself;
    // whether it fits below an earlier block is for the caller to decide. A block 1200 high in a
    // room of 1000 is tried again one point smaller until it fits or 5 points is reached.
    Fit fit(const QFont& Font, const PrintLocRec& Inner) const
    {
        Fit f;
        f.pointSize = Font.pointSize();
        f.height = height(Font, Inner, Inner.TopY);
        const int room = Inner.BotY - Inner.TopY;
        QFont smaller = Font;
        while (f.height > room && f.pointSize > 5) {
            smaller.setPointSize(--f.pointSize);
            f.height = height(smaller, Inner, Inner.TopY);
        }
        return f;
    }
};

// Prints a single mark on the current page: border, fitting, then the block. On failure it reports
// the mark, returns false and sets PageRect.BotY to 0; the font of the canvas is put back in
// either case.
bool PrintDesignMarkPage(KXCanvas& PrintCanvas, KXCanvas* MeasureCanvas, bool RunFromRoofProgram,
                         TTakeoffData* TakeoffData, const TLumoraClientdata& ClientData, bool CheckPenetrations,
                         PrintLocRec& PageRect, TDesignData& DesignData, TKelvracompData& KelvracompData,
                         TKXImageInput* MemberPicture, KXPdfDocument* PDFDocument, TKELVRAPrinter* Printer,
                         const TLumoraSystemData& SystemData, const QString& SystemPath,
                         const PrintDesignMarkOptions& Options)
{
    const QString mark = DesignData.GetMark();
    const QFont font = PrintCanvas.font();
    try {
        // Comes before the fitting, because measuring already looks up timber data.
        KelvraCompTimber::DeencryptTimberDataFile(SystemPath);
        PageRect = pageBorder(Printer, PDFDocument, PrintCanvas, ClientData, SystemData, SystemPath);
        // Declared outside the if so that the canvas lives as long as the pointer to it is used.
        std::unique_ptr<OwnMeasureCanvas> own;
        if (!MeasureCanvas) {
            own = std::make_unique<OwnMeasureCanvas>(PrintCanvas.logicalDpiY());
            MeasureCanvas = &own->canvas;
        }
        // The wrap width is taken from the print canvas in its original font. The same number is
        // used for measuring and printing, so the lines break alike on both.
        const MarkBlockMeasure measure{*MeasureCanvas, SystemPath,     RunFromRoofProgram,
                                       TakeoffData,    ClientData,     CheckPenetrations,
                                       SystemData,     KelvracompData, DesignData,
                                       Options,        wrapWidthOf(PageRect, PrintCanvas)};
        const Fit f = measure.fit(font, PageRect);
        QFont fitted = font;
        fitted.setPointSize(f.pointSize);
        PrintCanvas.setFont(fitted);
        PrintLocRec loc;
        loc.TopX = PageRect.TopX;
        loc.TopY = PageRect.TopY;
        PrintDesignMark(PrintCanvas, PDFDocument, SystemPath, RunFromRoofProgram, TakeoffData, ClientData,
                        CheckPenetrations, u'P', MemberPicture, measure.WrapWidth, SystemData,
                        KelvracompData, DesignData, loc, Options);
        PrintCanvas.setFont(font);
        return true;
    } catch (const std::exception& e) {
        PrintCanvas.setFont(font);
        reportStopped(mark, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        PrintCanvas.setFont(font);
        reportStopped(mark, QStringLiteral("an unexpected error"));
    }
    PageRect.BotY = 0;
    return false;
}

// Prints the marks of the job's design file one below the other, with a new page when a block does
// not fit. K and D are reused from mark to mark and must be filled before measuring. The result is
// true only if the run reached its end; an exception stops it with a message that names the mark.
bool PrintDesignMarksOfTakeoff(KXCanvas& PrintCanvas, KXCanvas& MeasureCanvas, bool RunFromRoofProgram,
                               TTakeoffData* TakeoffData, const TLumoraClientdata& ClientData,
                               bool CheckPenetrations, TKXImageInput* MemberPicture, KXPdfDocument* PDFDocument,
                               TKELVRAPrinter* Printer, const TLumoraSystemData& SystemData,
                               const QString& SystemPath, int PageNumberOffset)
{
    // The page changes below go through the global printer, so the one passed in is made current
    // and the earlier one is put back at the end.
    TKELVRAPrinter* previous = Printer ? SetKELVRAPrinter(Printer) : nullptr;
    const Qt::BrushStyle savedBrush = PrintCanvas.brushStyle();
    const QFont font = PrintCanvas.font();
    QString mark;
    bool done = false;
    try {
        const MaterialCodeTypeSet mct = ClientData.GetMaterialCodeType();
        const QString path = SystemData.GetLastFilePath();
        const QString name = SystemData.GetLastFileName();
        TKelvracompData K;
        TDesignData D;
        // the design file is read once for the whole run
        const QList<TDesignRecord> records = D.LoadAllRecords(path, name);
        QStringList marks;
        for (const TDesignRecord& r : records)
            if (!marks.contains(r.Mark))
                marks << r.Mark;
        // Several records can carry the same mark. It is listed once, and the first of its records
        // is the one printed.
        TDesignData::SortMarkList(marks);
        // Floor beams the takeoff does not want designed are left out of the print. Lintels are
        // not looked at here.
        QStringList skip;
        if (TakeoffData)
            for (int f = 1; f <= TakeoffData->GetNumberOfFloors(); ++f)
                if (const TElementList* beams = TakeoffData->GetTakeoffElementData().floorBeams(f))
                    for (const TElemenData& e : *beams)
                        if (!e.DesignBeam)
                            skip << e.Mark;
        KelvraCompTimber::DeencryptTimberDataFile(SystemPath);

        PrintCanvas.setBrushStyle(Qt::NoBrush);
        PrintLocRec inner = pageBorder(Printer, PDFDocument, PrintCanvas, ClientData, SystemData, SystemPath, PageNumberOffset);
        PrintLocRec loc;
        loc.TopX = inner.TopX;
        loc.TopY = inner.TopY;
        const int wrapWidth = wrapWidthOf(inner, PrintCanvas);
        bool firstOnPage = true;
        // Holds the default options. The print call below leaves its options out and so gets the
        // defaults too; if one of them changes the other must follow, or the measured height no
        // longer fits the print.
        const PrintDesignMarkOptions options;
        const MarkBlockMeasure measure{MeasureCanvas, SystemPath, RunFromRoofProgram, TakeoffData, ClientData,
                                       CheckPenetrations, SystemData, K, D, options, wrapWidth};
        // The model last loaded into K. Neighbouring marks with the same model skip the loading of
        // both model and picture.
        QString loadedModel;
        for (const QString& m : std::as_const(marks)) {
            if (skip.contains(m))
                continue;
            // Kept outside the try block so that the message can name the mark at which the run
            // stopped.
            mark = m;
            for (const TDesignRecord& r : records)
                if (r.Mark == m) {
                    // The measuring and the printing both read D, so the record has to be in place
                    // before either.
                    D.PutDesignDataRecord(r);
                    break;
                }
            if (D.GetMasterMark() != loadedModel) {
                // a model the library does not hold prints no other mark's texts
                if (!DesignCalc::LoadMasterMark(mct, SystemPath, D.GetMasterMark(), K, false, D, RunFromRoofProgram))
                    K.DefaultData();
                loadedModel = D.GetMasterMark();
                // the model name comes from the job's file: its picture must
                // lie in the program folder; else the panel is emptied
                QString picture;
                if (MemberPicture) {
                    if (!SuitePaths::resolveInside(SystemPath,
                                                   QStringLiteral("BMP/") + loadedModel + QStringLiteral(".PCT"), &picture))
                        picture.clear();
                    MemberPicture->Load(picture);
                }
            }
            // Done for each mark and not just for a new model, since two marks with the same model
            // have different spans and values.
            if (MemberPicture)
                SetImageInputFromDesignData(*MemberPicture, D, K, false);

            // the block's size, and the font at which it fits a page
            const Fit f = measure.fit(font, inner);
            QFont fitted = font;
            fitted.setPointSize(f.pointSize);
            // The bottom of the block before, from which the separating line and the new block are
            // placed.
            const int y0 = loc.TopY;
            const int h = textH(PrintCanvas);
            // Two lines of text are kept for the separating line and its space. With a bottom of
            // 1000, y0 at 600 and a text height of 20, a block 350 high needs 990 and stays; one
            // of 370 needs 1010 and goes to a new page.
            if (inner.BotY < y0 + f.height + 2 * h) {
                if (PDFDocument) {
                    KXFont pageFont;
                    SystemData.GetFontRec(pageFont);
                    NewKelvraGraf::SetPDFNewPage(*PDFDocument, false, pageFont);
                } else {
                    KELVRAPrinter()->NewPage();
                }
                PrintCanvas.setBrushStyle(Qt::NoBrush);
                // The inner area is read again, and Loc starts from its top with the old values
                // cleared.
                inner = pageBorder(Printer, PDFDocument, PrintCanvas, ClientData, SystemData, SystemPath, PageNumberOffset);
                loc = PrintLocRec();
                loc.TopX = inner.TopX;
                loc.TopY = inner.TopY;
                // The block about to be printed fills the top of the page, so the next one needs a
                // separating line.
                firstOnPage = false;
            } else if (firstOnPage) {
                loc.TopY = y0;
                firstOnPage = false;
            } else {
                // The line lies one text height below the last block and the new block starts one
                // further down.
                NewKelvraGraf::DrawLine(PrintCanvas, QPoint(inner.TopX, y0 + h), QPoint(inner.BotX, y0 + h), Qt::black,
                                        2, Qt::SolidLine);
                loc.TopY = y0 + 2 * h;
            }
            // The next line starts below the larger of TopY and BotY, so an old bottom must not
            // outweigh the new top.
            loc.BotY = 0;
            PrintCanvas.setBrushStyle(Qt::NoBrush);
            PrintCanvas.setFont(fitted);
            PrintDesignMark(PrintCanvas, PDFDocument, SystemPath, RunFromRoofProgram, TakeoffData, ClientData,
                            CheckPenetrations, u'P', MemberPicture, wrapWidth, SystemData, K, D, loc);
            // Back to the original font, so the text height used for the page test does not depend
            // on how far the last block was shrunk.
            PrintCanvas.setFont(font);
        }
        done = true;
    } catch (const std::exception& e) {
        reportStopped(mark, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        reportStopped(mark, QStringLiteral("an unexpected error"));
    }
    // Runs after a normal end and after an exception alike, since both catch blocks fall through
    // to here.
    PrintCanvas.setFont(font);
    PrintCanvas.setBrushStyle(savedBrush);
    if (Printer)
        SetKELVRAPrinter(previous);
    return done;
}

// Two decimals below 10 and one from 10 up: 9.5 gives 9.50 and 12.34 gives 12.3.
QString ReactionText(double Value) { return Real_to_str(Value, 10.0, 2, 1); }

namespace {

// One mark of the reaction table, held as finished texts so that the column widths can be measured
// before anything is drawn.
struct SummaryRow {
    QString mark, span, size;
    QStringList headings;            // the comma-separated combination headings
    QList<QStringList> reactions;    // per combination, per support
};

// Left edges of the columns, followed by the shared sizes: R is the width of a reaction, G the gap
// between columns, W a letter, h a line and n the number of support columns. G is twice W, so a
// line drawn W left of a column falls in the middle of the gap.
struct SummaryColumns {
    int mark = 0, span = 0, size = 0, lc = 0, firstReaction = 0;
    int R = 0, G = 0, W = 0, h = 0, n = 0;
    // With firstReaction 400, three columns, R 30, G 20 and W 10 this is 540, in the middle of the
    // gap after the last column.
    int right() const { return firstReaction + n * (R + G) - W; }
    // Supports count from 1, so with the same numbers support 2 starts at 450.
    int reaction(int i) const { return firstReaction + (i - 1) * (R + G); }
};

// Prints one mark and returns the height below its last line. It is also run on the measuring
// canvas to get that height in advance, so its steps must depend on the columns and the row alone.
int printRow(KXCanvas& c, const SummaryColumns& col, const SummaryRow& row, int top)
{
    auto at = [&c, &col](int x, int y, const QString& text) {
        PrintLocRec l;
        l.TopX = x;
        l.TopY = y;
        GotoTxy(c, l, text);
    };
    at(col.mark, top, row.mark);
    at(col.size, top, row.size);
    at(col.span, top, row.span);
    int y = top;
    const QString first = row.headings.value(0);
    // The first line is printed even without a heading, so a mark that was not calculated still
    // shows. Later headings are joined to the first: G, Q and W give the lines G, G+Q and G+W.
    for (int k = 1; k == 1 || (k <= row.headings.size() && !row.headings.value(k - 1).isEmpty()); ++k) {
        at(col.lc, y, k == 1 ? first : first + u'+' + row.headings.value(k - 1));
        const QStringList values = row.reactions.value(k - 1);
        for (int i = 0; i < values.size() && i < col.n; ++i)
            at(col.reaction(i + 1), y, values.at(i));
        y += col.h;
    }
    return std::max(y, top + col.h);
}

// Moves y by a quarter of a line before the rule and by another after it: with h at 20 the next
// row starts 10 lower.
void summaryRule(KXCanvas& c, const SummaryColumns& col, int& y, int width)
{
    y += col.h / 4;
    NewKelvraGraf::DrawLine(c, QPoint(col.mark - col.W, y), QPoint(col.right(), y), Qt::black, width, Qt::SolidLine);
    y += col.h / 4;
}

// Draws the two heading lines and a rule, and returns where the first row starts. numbersTop
// reports the height of the second line, from which summaryFrame draws the lines between the
// supports.
int summaryHead(KXCanvas& c, const SummaryColumns& col, int y, int& numbersTop)
{
    y += col.h / 4;
    QFont f = c.font();
    f.setBold(true);
    c.setFont(f);
    // Measures in the font in force, which is bold here, and would start left of the column if the
    // text were wider than it.
    auto centred = [&c](int left, int right, int y, const QString& text) {
        const int w = GetMyTextWidth(c, text);
        c.textOut(left + (right - left - w) / 2, y, text);
    };
    centred(col.firstReaction, col.reaction(col.n) + col.R, y, QStringLiteral("REACTION (kN)"));
    y += col.h;
    numbersTop = y;
    centred(col.mark, col.span - col.G, y, QStringLiteral("MARK"));
    centred(col.span, col.size - col.G, y, QStringLiteral("SPAN"));
    centred(col.size, col.lc - col.G, y, QStringLiteral("SIZE"));
    centred(col.lc, col.firstReaction - col.G, y, QStringLiteral("LC"));
    for (int i = 1; i <= col.n; ++i)
        centred(col.reaction(i), col.reaction(i) + col.R, y, QString::number(i));
    y += col.h;
    f.setBold(false);
    c.setFont(f);
    summaryRule(c, col, y, 2);
    return y;
}

// Drawn after the rows, since its lower edge is not known before. It is needed once per page, with
// the top and numbersTop of that page.
void summaryFrame(KXCanvas& c, const SummaryColumns& col, int top, int numbersTop, int y)
{
    const int bottom = y + col.h / 4;
    NewKelvraGraf::DrawRect(c, QPoint(col.mark - col.W, top), QPoint(col.right(), bottom), Qt::black, 2,
                            Qt::SolidLine);
    for (int x : {col.span - col.W, col.size - col.W, col.lc - col.W, col.firstReaction - col.W})
        NewKelvraGraf::DrawLine(c, QPoint(x, top), QPoint(x, bottom), Qt::black, 2, Qt::SolidLine);
    // These lines begin at the support numbers, so they do not cut through the REACTION heading,
    // which spans the columns.
    for (int i = 2; i <= col.n; ++i)
        NewKelvraGraf::DrawLine(c, QPoint(col.reaction(i) - col.W, numbersTop), QPoint(col.reaction(i) - col.W, bottom),
                                Qt::black, 2, Qt::SolidLine);
}

} // namespace

// Prints a table with a row per mark and the reactions of its supports per load combination. The
// rows are built first, then the column widths are taken from the longest texts, then the rows are
// drawn with page breaks between them and not inside them. Unfactored chooses the elastic
// reactions in place of the factored ones.
void PrintReactionSummary(TKELVRAPrinter* Printer, KXPdfDocument* PDFDocument, const TLumoraSystemData& SystemData,
                          bool Unfactored, KXCanvas& MeasureCanvas, TDesignData& DesignData,
                          const TLumoraClientdata& ClientData, const QString& SystemPath, int PageNumberOffset)
{
    // Needs a target. With both given, the PDF is the one drawn on.
    if (!PDFDocument && !Printer)
        return;
    KXCanvas& c = PDFDocument ? static_cast<KXCanvas&>(PDFDocument->canvas()) : Printer->GetCanvas();
    KXFont fontRec;
    SystemData.GetFontRec(fontRec);
    const QFont systemFont = KXFontMap::toQFont(fontRec);
    c.setFont(systemFont);
    MeasureCanvas.setFont(systemFont);
    c.setBrushStyle(Qt::NoBrush);

    // 2 the rows, the design file read once
    const MaterialCodeTypeSet mct = ClientData.GetMaterialCodeType();
    const QList<TDesignRecord> records = DesignData.LoadAllRecords(SystemData.GetLastFilePath(),
                                                                   SystemData.GetLastFileName());
    QStringList marks;
    for (const TDesignRecord& r : records)
        if (!marks.contains(r.Mark))
            marks << r.Mark;
    std::sort(marks.begin(), marks.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QList<SummaryRow> rows;
    int n = 0;
    for (const QString& m : std::as_const(marks)) {
        // The marks were gathered from these same records, so the search below finds one and the
        // pointer is set when it is used.
        const TDesignRecord* r = nullptr;
        for (const TDesignRecord& each : records)
            if (each.Mark == m) {
                r = &each;
                break;
            }
        SummaryRow row;
        row.mark = m;
        row.span = spanText(r->SpanString);
        row.size = GetDesignSizeString(mct, SystemPath, r->Timber, r->NumberOf, r->Width, r->Depth, r->Grade);
        row.headings = r->LCHeadingStr.split(u',');
        // A member has one support position more than spans: 3000 4200 gives 3. An overhang counts
        // as a span here, so its free end has a column too.
        const int supports = static_cast<int>(words(r->SpanString).size()) + 1;
        n = std::max(n, supports);
        // every combination with a heading has its row of reactions
        int combinations = 0;
        // Counts up to the first empty heading, the same rule by which printRow ends its lines.
        while (combinations < row.headings.size() && !row.headings.at(combinations).isEmpty())
            ++combinations;
        // At least one line of values is made for a mark without headings, and the upper limit
        // keeps the index into the stored reactions at 14 or less.
        combinations = std::clamp(combinations, 1, 15);
        for (int lc = 1; lc <= combinations; ++lc) {
            QStringList values;
            // The stored reactions go by support first and combination second, both from 0. Values
            // are read for ten supports at the most.
            for (int s = 1; s <= std::min(supports, 10); ++s)
                values << ReactionText(Unfactored ? r->ElasticReaction[s - 1][lc - 1] : r->Reaction1[s - 1][lc - 1]);
            row.reactions << values;
        }
        rows << row;
    }

    // 3 border and title
    // the inner area of the page in hand: a later page may lie the other way
    PrintLocRec inner = TakeOffPrintUnit::PrintOutBorder(Printer, PDFDocument, &c, 0, 0, PageNumberOffset, SystemPath,
                                                         &ClientData, &SystemData);
    // W and h of the system font set the columns and lines; the title is
    // in 12 point bold, the table in 8 point
    c.setFont(systemFont);
    SummaryColumns col;
    col.W = widthW(c);
    col.h = textH(c);
    col.G = 2 * col.W;
    col.n = n;
    QFont f = systemFont;
    f.setPointSize(12);
    f.setBold(true);
    c.setFont(f);
    c.textOut(inner.TopX + 3 * col.W, inner.TopY + col.h,
              Unfactored ? QStringLiteral("REACTION SUMMARY UNFACTORED") : QStringLiteral("REACTION SUMMARY FACTORED"));
    // Measured while the 12 point font is still set, as the title is taller than the lines of the
    // table.
    const int titleBottom = inner.TopY + col.h + textH(c);
    QFont table = systemFont;
    table.setPointSize(8);
    table.setBold(false);
    // The measuring canvas gets the same font as the page before rows are tried on it.
    c.setFont(table);
    MeasureCanvas.setFont(table);

    // 4 columns
    auto widest = [&c](const QString& head, auto text) {
        int w = GetMyTextWidth(c, head);
        return std::max(w, text());
    };
    int wMark = 0, wSpan = 0, wSize = 0, wLC = 0, R = 0;
    for (const SummaryRow& row : rows) {
        wMark = std::max(wMark, GetMyTextWidth(c, row.mark));
        wSpan = std::max(wSpan, GetMyTextWidth(c, row.span));
        wSize = std::max(wSize, GetMyTextWidth(c, row.size));
        // Measures the joined headings exactly as printRow puts them together; the two must change
        // together, or the texts run into the next column.
        for (int k = 1; k <= row.headings.size(); ++k)
            if (!row.headings.value(k - 1).isEmpty())
                wLC = std::max(wLC, GetMyTextWidth(c, k == 1 ? row.headings.value(0)
                                                             : row.headings.value(0) + u'+' + row.headings.value(k - 1)));
        for (const QStringList& values : row.reactions)
            for (const QString& v : values)
                R = std::max(R, GetMyTextWidth(c, v));
    }
    wMark = widest(QStringLiteral("MARK"), [&] { return wMark; });
    wSpan = widest(QStringLiteral("SPAN"), [&] { return wSpan; });
    wSize = widest(QStringLiteral("SIZE"), [&] { return wSize; });
    wLC = widest(QStringLiteral("LC"), [&] { return wLC; });
    // The column must hold the support number as well as the values, and the last number is the
    // widest of them.
    col.R = std::max(R, GetMyTextWidth(c, QString::number(n)));
    // The columns are chained from left to right, each at the end of the one before plus a gap.
    // The first is set in by three letters, which leaves room for the frame one letter to its
    // left.
    col.mark = inner.TopX + 3 * col.W;
    col.span = col.mark + wMark + col.G;
    col.size = col.span + wSpan + col.G;
    col.lc = col.size + wSize + col.G;
    col.firstReaction = col.lc + wLC + col.G;

    // 5 head
    int top = titleBottom + col.h;
    int numbersTop = 0;
    int y = summaryHead(c, col, top, numbersTop);

    // 6 rows
    for (int i = 0; i < rows.size(); ++i) {
        // A trial on the measuring canvas, which gives the end of the row without marking the
        // page.
        const int end = printRow(MeasureCanvas, col, rows.at(i), y);
        // One line is held back below the row. The rule takes half a line and the frame a quarter,
        // 15 of the 20 for a line of 20, so both stay within the page.
        if (end + col.h < inner.BotY) {
            if (i > 0)
                summaryRule(c, col, y, 1);
        } else {
            // The frame of the full page has to be closed before the page changes; afterwards the
            // canvas belongs to the next page.
            summaryFrame(c, col, top, numbersTop, y);
            if (PDFDocument)
                NewKelvraGraf::SetPDFNewPage(*PDFDocument, true, fontRec);
            else
                KELVRAPrinter()->NewPage();
            c.setFont(table);
            c.setBrushStyle(Qt::NoBrush);
            inner = TakeOffPrintUnit::PrintOutBorder(Printer, PDFDocument, &c, 0, 0, PageNumberOffset, SystemPath,
                                                     &ClientData, &SystemData);
            // Set once more because the border is drawn on the same canvas, and the head and rows
            // need the table font.
            c.setFont(table);
            // A later page has no title, so the table starts one line below the top of the inner
            // area. The columns keep the places worked out for the first page.
            top = inner.TopY + col.h;
            y = summaryHead(c, col, top, numbersTop);
        }
        y = printRow(c, col, rows.at(i), y);
    }
    // Closes the table on the last page; the loop frames a page only when it leaves it.
    summaryFrame(c, col, top, numbersTop, y);
}

namespace {

// The takeoff's picture fields through the design printouts, beside the
// design program's other services.
class PrintoutDesignServices final : public DesignProgramServices {
public:
    bool SetImageInputFromDesignData(TKXImageInput& Panel, TDesignData& DesignData, TKelvracompData& KelvracompData,
                                     bool SpacingEditable) override
    {
        // The namespace has to be written out. Inside this class the bare name means this method,
        // and the call would not reach the function outside.
        DesignOutPut1::SetImageInputFromDesignData(Panel, DesignData, KelvracompData, SpacingEditable);
        return true;
    }
};

} // namespace

// Connects the design printouts with the dialogs, the main window and the member schedule through
// their hooks, so that those need not call this code directly. It should run at program start,
// before something is printed or shown.
void InstallForProgram()
{
    // The static is initialised once, so later calls do nothing and hooks that were changed in the
    // meantime are not set back.
    static const bool done = [] {
        // Static because its address is handed over and used after this function has returned.
        static PrintoutDesignServices services;
        TakeoffDialogServices::install(&services);
        DesignMainFunctionUnit::printoutHooks().GetDesignSizeString = [](MaterialCodeTypeSet mct, const QString& SystemPath,
                                                 const QString& Timber, int NumberOf, int Width, int Depth,
                                                 const QString& Grade) {
            return GetDesignSizeString(mct, SystemPath, Timber, NumberOf, Width, Depth, Grade);
        };
        DesignMainFunctionUnit::printoutHooks().SetImageInputFromDesignData = [](QList<DesignMainFunctionUnit::PictureItemState>& Picture, TDesignData& Mark,
                                                         TKelvracompData& Model, bool SpacingEditable) {
            SetImageInputFromDesignData(Picture, Mark, Model, SpacingEditable);
        };
        DesignMarkHolesDrawing::install([](QPainter& Painter, const QRect& Area, const TDesignData& Mark,
                                           const QString& SquareHoles, const QString& RoundHoles) {
            // the dialog's job and settings are not at hand: the mark's own
            // timber in the Australian tables of the program folder
            KXPainterCanvas canvas(Painter.device(), &Painter);
            TTimberProp timber;
            const QString folder = SuitePaths::programFolder();
            timber.Load(mct_Australia, folder, Mark.GetTimber(), Mark.GetGrade(), Mark.GetDepth(), Mark.GetWidth(),
                        Mark.GetNumberOf(), true);
            // The dialog passes the square and round holes it is working on, which may differ from
            // those stored in the mark; the oval ones are taken from the mark.
            DrawDesignMarkHoles(canvas, RoundHoles, SquareHoles, Area, timber, Mark, Mark.GetOvalHole());
            return true;
        });
        // the block's bearing, reinforcement and tie-down notes are the
        // member schedule's, and the schedule draws its rows' cross-sections
        // with the block's drawing
        memberNoteHooks().GetBearAndReioNotes = [](MaterialCodeTypeSet mct, const TDesignData& Mark,
                                                   const QString& SystemPath, bool IsFloor) {
            return DesignScheduleUnit::GetBearAndReioNotes(mct, Mark, SystemPath, IsFloor);
        };
        memberNoteHooks().GetTiedownNotes = [](const TDesignData& Mark) {
            return DesignScheduleUnit::GetTiedownNotes(Mark);
        };
        DesignScheduleUnit::SetDrawDesignCrossSection(
            [](MaterialCodeTypeSet mct, KXCanvas& Canvas, TDXFCanvas* DXFCanvas, int NumberOf, int Width, int Depth,
               const QString& Grade, const QString& Timber, const QString& SystemPath, const PrintLocRec& Rect,
               KXPdfDocument* PDFDocument) {
                DrawDesignCrossSection(mct, Canvas, DXFCanvas, NumberOf, Width, Depth, Grade, Timber, SystemPath,
                                       Rect, PDFDocument);
            });
        return true;
    }();
    (void)done;
}

} // namespace DesignOutPut1
