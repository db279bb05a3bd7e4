#pragma once

#include "core/load/Kelvraatyp.h"
#include "core/load/LoadLists.h"
#include "engine/driver/MemberCalculation.h"

#include <QString>

#include <list>

class KXCanvas;
class TClientData;
class TKELVRAPrinter;
class TKelvraCompCalcData;
class TKelvraSystemData;
class TKelvracompData;
class TSteelProp;
class TSystemData;
class TTimberProp;

// What the member design outputs draw from: the member, its calculation and
// the settings of the printout.
struct DesignOutputMember {
    TKelvracompData* Member = nullptr;
    TKelvraCompCalcData* Calc = nullptr;
    TSystemData* System = nullptr;
    TKelvraSystemData* Settings = nullptr;
    TSteelProp* Steel = nullptr;
    TTimberProp* Timber = nullptr;
    TClientData* Client = nullptr;
    QString SystemPath;
    int DetailLevel = 2;
    bool Option1 = true;
    bool Option2 = true;
    // what each calculation of the member adds to the loads it makes from
    // the member: the reactions other members put on it
    MemberCalculation::CalculateOptions CalculateOptions;
};

// The detailed calculation pages of one axis and load case at a location
// (none: the critical one).
struct DetailedCalcsRequest {
    int Axis = 1; // 1 X, 2 Y
    bool Critical = true;
    int LoadCase = 1;
    int Combination = 0;
    int GoverningCombination = 0;
    const PointList* Locations = nullptr;
    const PointList* OtherLocations = nullptr;
    const PointRec* Location = nullptr;
    const PointRec* OtherLocation = nullptr;
    // filled in by the pages
    std::list<TselectRect>* SelectRects = nullptr;
    double DiagramScale = 0.0; // pixels per mm along the member
    PrintLocRec PrintLocation;  // its bottom and right edges advance
};

// The printout of a member's calculation for load cases First to Last.
struct PrintCalcsRequest {
    int Axis = 1;
    bool Critical = true;
    int Location = -1; // mm; -1 the critical location
    int FirstLoadCase = 1;
    int LastLoadCase = 1;
};

// The member design outputs that the member results view uses, reached
// through one replaceable service. Until the outputs are bound, the pages
// and the printout say they are not available; the headings are those the
// calculation labelled.
class DesignOutputs {
public:
    virtual ~DesignOutputs() = default;
    // The heading of a load case on an axis; empty when the load case has no
    // loads on that axis.
    virtual QString GetHeading(const TNumKelvraLCBoolArray& LoadsX, const TNumKelvraLCBoolArray& LoadsY, int LoadCase,
                               int Axis, const DesignOutputMember& Member);
    virtual void DisplayResultSummary(KXCanvas& Canvas, const DesignOutputMember& Member, int Axis);
    // Draws the pages; false when none could be drawn.
    virtual bool PrintDetailedCalcs(KXCanvas& Canvas, KXCanvas& Work, const DesignOutputMember& Member,
                                    DetailedCalcsRequest& Request);
    // Prints on the printer's open document; false on failure (the caller
    // aborts the job).
    virtual bool PrintCalcs(TKELVRAPrinter& Printer, KXCanvas& Work, const DesignOutputMember& Member,
                            const PrintCalcsRequest& Request);
};

namespace DesignOutputServices {

DesignOutputs& current();
// Installs a service (not owned; nullptr for the default); gives back the
// previous one.
DesignOutputs* install(DesignOutputs* Service);
inline const QString PagesNotAvailable = QStringLiteral("The detailed calculation pages are not available yet.");

} // namespace DesignOutputServices
