#pragma once

#include "core/controls/KELVRACreateWindowUnit.h"
#include "core/load/Kelvraatyp.h"
#include "core/load/LoadLists.h"
#include "core/print/NewKelvraGraf.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <utility>

class KXCanvas;
class TClientData;
class TKELVRAPrinter;
class TKelvraCompCalcData;
class TKelvraSystemData;
class TKelvracompData;
class TSteelProp;
class TSystemData;
class TTimberProp;

// The rules of the load and stress diagrams view: the member calculated
// once per load combination with each combination's results kept, the
// columns of diagrams drawn from them, the click targets, the print-menu
// captions and the printout of one combination. No widget is needed; the
// form draws into its bitmap through Draw.
namespace KelvraCompOutPutDialogs {

constexpr int NumCombinations = 15;
constexpr int ColumnWidth = 200;       // pixels per column of diagrams
constexpr int MaxSlotHeight = 150;     // pixels per stress diagram, at most
constexpr int NumPrintItems = 8;       // items of the print menu
constexpr int MaxTargets = NumCombinations * 5;

// The objects a view works on, all the caller's.
struct StressDiagramsObjects {
    TKelvracompData* Member = nullptr;
    TSteelProp* Steel = nullptr;
    TTimberProp* Timber = nullptr;
    TSystemData* System = nullptr;
    TKelvraSystemData* Settings = nullptr;
    TClientData* Client = nullptr;
    QString SystemPath;    // program folder (line set-up, page border)
    QString DataBasePath;  // reference data folder
    bool UseHalfLayEqn = false;
    TKelvraApplication* Application = nullptr;
    const TKelvraScreen* Screen = nullptr;
};

// The height of the applied-load diagram and of each stress diagram for
// the available height H and v diagrams with values.
int LoadDiagramHeight(int H);
int StressSlotHeight(int H, int v);

enum class TargetKind { AppliedLoads, StressDiagram };

// What a click on rectangle k of the view selects.
struct DiagramTarget {
    TargetKind Kind = TargetKind::AppliedLoads;
    int DiagramType = 0; // 0 axial force, 1 shear force, 2 moment, 3 deflection
    int Combination = 0;
};

// One drawn column.
struct DiagramColumn {
    int Combination = 0;
    int OtherCombination = 0; // of the other axis, 0 for none
    int Left = 0;
    int Stresses = 0;          // diagrams with values
    TRect LoadRect;
    int SlotHeight = 0;
    QList<int> DiagramTypes;   // the stress diagrams drawn, in order
    QList<TRect> DiagramRects;
    QList<double> DiagramLargest; // the largest value of each, as drawn
};

struct DiagramsLayout {
    QList<DiagramColumn> Columns;
    // the print-menu captions in item order and the combination of each
    QStringList PrintCaptions;
    QList<int> PrintCombinations;
    QSize Size;                // the bitmap size the drawing needs
};

// "Axial Force", "Shear Force", "Moment", "Deflection"
QString DiagramName(int DiagramType);

enum class PrintResult { Printed, AlreadyPrinting, Failed };

class TStressDiagrams {
public:
    // Calc is the calculation container the member is calculated into;
    // it outlives the view.
    TStressDiagrams(const StressDiagramsObjects& Objects, TKelvraCompCalcData& Calc);
    ~TStressDiagrams();
    TStressDiagrams(const TStressDiagrams&) = delete;
    TStressDiagrams& operator=(const TStressDiagrams&) = delete;

    // Calculates the member for each combination 1..15 and keeps, per axis,
    // the results of the combinations with diagrams: a copy of the critical
    // results and the location and load lists, taken out of the container
    // so that the next calculation leaves them alone.
    void CalculateAll();

    // The kept results of an axis (1 X, 2 Y) for combination c.
    bool HasResults(int Axis, int c) const;
    const PointList* Locations(int Axis, int c) const;
    const TCurLoadList* Loads(int Axis, int c) const;
    const CritRec* CriticalResults(int Axis, int c) const;

    // The matching combination of the other axis (0 for none).
    int OtherCombination(int Axis, int c) const;
    // The heading of combination c on the axis; empty when it has no loads.
    QString Heading(int Axis, int c) const;

    // Draws the columns of the axis onto Canvas (filled with silver by the
    // caller) for the available height H, and rebuilds the click targets.
    DiagramsLayout Draw(KXCanvas& Canvas, int Axis, int H);

    // The click target at a point of the last drawing; none outside.
    const DiagramTarget* TargetAt(QPoint Point);
    const QList<DiagramTarget>& Targets() const { return m_targets; }
    int DrawnAxis() const { return m_axis; }

    // The title of the zoomed view of a target.
    QString ZoomTitle(const DiagramTarget& Target) const;

    // Puts the kept lists and critical results of combination c (and the
    // other axis's locations of u) back into the container for as long as
    // it lives, for the drawing routines that read them there; takes them
    // out again when it goes, also when an exception passes.
    class Attached {
    public:
        Attached(TStressDiagrams& View, int Axis, int c);
        ~Attached();
        Attached(const Attached&) = delete;
        Attached& operator=(const Attached&) = delete;
        int OtherCombination() const { return m_u; }

    private:
        template<typename T>
        using Slot = std::pair<std::unique_ptr<T>*, std::unique_ptr<T>*>; // container, kept
        QList<Slot<PointList>> m_locations;
        QList<Slot<TCurLoadList>> m_loads;
        QList<Slot<CritRec>> m_crit;
        int m_u = 0;
    };

    // Prints the calculation of combination c on the axis: refused while
    // the printer is printing; a failed printout aborts the print job.
    PrintResult Print(TKELVRAPrinter& Printer, KXCanvas& Reference, int Axis, int c);

    // Frees every kept result (also done by the destructor); safe to call
    // more than once.
    void Release();

    TKelvraCompCalcData& calc() { return m_calc; }
    const StressDiagramsObjects& objects() const { return m_objects; }

private:
    struct Kept {
        std::unique_ptr<CritRec> Crit;
        std::unique_ptr<PointList> Locations;
        std::unique_ptr<TCurLoadList> Loads;
    };
    Kept& kept(int Axis, int c) { return m_kept[Axis == 2 ? 1 : 0][static_cast<std::size_t>(c)]; }
    const Kept& kept(int Axis, int c) const { return m_kept[Axis == 2 ? 1 : 0][static_cast<std::size_t>(c)]; }
    void keep(int Axis, int c);

    StressDiagramsObjects m_objects;
    TKelvraCompCalcData& m_calc;
    std::array<std::array<Kept, NumCombinations + 1>, 2> m_kept;
    TselectRectList m_rects;
    QList<DiagramTarget> m_targets;
    int m_axis = 1;
};

} // namespace KelvraCompOutPutDialogs
