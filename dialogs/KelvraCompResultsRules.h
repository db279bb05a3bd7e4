#pragma once

#include "core/controls/KELVRACreateWindowUnit.h"
#include "dialogs/DesignOutputServices.h"

#include <QList>
#include <QStringList>

#include <memory>

class TLumoraClientdata;
class TLumoraSystemData;
#include <optional>

// The rules of the member results view: its load-case buttons, the
// locations it lists, the match of a chosen location and the clicks on the
// pages, and the calculation behind each view.
namespace KelvraCompResultsRules {

constexpr int MaxButtons = 10;

struct LoadCaseButton {
    int LoadCase = 0;
    QString Caption;
    bool Bold = false;
};

// One button for each load case 1 to 15 with a heading on the axis, ten at
// most, the current one bold.
QList<LoadCaseButton> Buttons(DesignOutputs& Outputs, const DesignOutputMember& Member, int Axis, int CurrentLC);

// The page height for a width in the printer's page shape.
int PageHeight(int Width, int PrinterWidth, int PrinterHeight);

// The list entries of the locations of an axis: horizontal projections
// (whole mm) of the points that do not only serve the moment plot.
QStringList LocationEntries(const PointList* Points, double PitchDegrees);
// The point within 2 mm of a chosen horizontal location (the next when it
// is nearer); none when there is none.
const PointRec* MatchLocation(const PointList* Points, double PitchDegrees, int Chosen);
// The point of another list at the same distance.
const PointRec* SameDistance(const PointList* Points, int Distance);

// A click at X on the select rectangle of a member diagram: the location
// (mm, measured level as the location list is) of the member point drawn
// there, none (critical) off the member. The diagram draws the member from
// an eighth of the width in, DiagramScale pixels per mm
// along it, turned by its pitch about its middle.
std::optional<int> ClickPosition(const TRect& Rect, int X, double DiagramScale, double PitchDegrees = 0.0);
// The entry nearest a position, the later one on a tie; -1 for none.
int NearestEntry(const QStringList& Entries, int Position);

inline const QString NoDetailsMessage = QStringLiteral("No details found at selected point");
inline const QString PrintingMessage = QStringLiteral("Printing already in progress");
QString NotAnalysedText(int Axis);

// The governing combination of an axis (1 X, 2 Y) of a calculation: the
// number it recorded, else the combination of its critical results; 0 when
// the axis was not analysed.
int GoverningCombination(const TKelvraCompCalcData& Calc, int Axis);

// Calculates the member for one load combination (the detailed values of a
// page belong to the combination last calculated).
void CalculateCombination(const DesignOutputMember& Member, int LC, TKelvraApplication* Application = nullptr,
                          const TKelvraScreen* Screen = nullptr);

// The state of one view and its calculation.
class ResultsView {
public:
    ResultsView(DesignOutputMember Member, TKelvraApplication* Application, const TKelvraScreen* Screen);

    DesignOutputMember& member() { return m_member; }
    int Axis = 1;
    int CurrentLC = 1;
    bool Critical = true;
    QString LocationText; // the chosen location (horizontal mm); empty: critical
    QList<LoadCaseButton> CaseButtons;
    QStringList Locations;
    std::list<TselectRect> SelectRects;
    double DiagramScale = 0.0;

    // the governing combination of the axis (0: not analysed)
    int GoverningCombination() const;
    void BuildButtons();
    // FormShow: buttons of the X axis, load case of its governing combination
    void Open();
    void SwitchAxis(int NewAxis);
    void ChooseLoadCase(int LoadCase);
    // runs the member calculation for the current load case
    void Calculate();
    // after Calculate: the locations of the axis, and the request for the
    // pages at the chosen location
    DetailedCalcsRequest PagesRequest();
    // number of load combinations of the axis in the member's design method
    int NumberOfCombinations();
    PrintCalcsRequest PrintRequest(bool All);
    // a click at X on a select rectangle; false for no rectangle
    void ClickOn(const TRect& Rect, int X);

private:
    DesignOutputMember m_member;
    TKelvraApplication* m_application;
    const TKelvraScreen* m_screen;
};

// A designed member as the member dialogs view its detailed calculations:
// with the settings of the system path (limit states, live-load
// deflection), fresh property tables and client details. Options: what each
// combination the view calculates adds to the member's loads.
class DetailedCalcsMember {
public:
    DetailedCalcsMember(const QString& SystemPath, TKelvracompData& Member, TKelvraCompCalcData& Calc,
                        const MemberCalculation::CalculateOptions& Options);
    ~DetailedCalcsMember();
    DetailedCalcsMember(const DetailedCalcsMember&) = delete;
    DetailedCalcsMember& operator=(const DetailedCalcsMember&) = delete;

    const DesignOutputMember& member() const { return m_member; }
    // The title block of the pages: the job of the take-off's client
    // details and, where the program folder's settings name none, the
    // suite's user (the job's detailer first) and company.
    void TakeTitleBlock(const TLumoraClientdata* Client, const TLumoraSystemData* Suite);

private:
    struct Tables;
    std::unique_ptr<Tables> m_tables;
    DesignOutputMember m_member;
};

} // namespace KelvraCompResultsRules
