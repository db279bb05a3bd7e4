#pragma once

#include "core/load/Kelvraatyp.h"
#include "engine/loads/LoadTransferContext.h"

#include <QList>
#include <QString>

#include <stdexcept>

class TDynamicLoadData;
struct LoadMarkData;

// Which factor a base case takes in a combination.
enum class FactorKind : quint8 {
    Dead,          // dead factors of both tables
    Live,          // live factors of both tables
    WindStrength,  // live factor in the strength table only
    WindService,   // live factor in the serviceability table only
    One,           // 1 in both tables
};

struct FactorPlace {
    static constexpr int LoadRange = 0;        // every combination the load acts in
    static constexpr int AllCombinations = -1; // every combination 1 .. CombCount
    int LC = LoadRange;
    FactorKind Kind = FactorKind::Dead;
};

// One base case a load gives, with the combinations it acts in. The same
// list is written into the record and factored, so the two cannot disagree
// on how many base cases a load takes.
struct PlannedBaseCase {
    QString Typ;
    QString Mag;
    QString Loc;
    QString J2;
    QString Source;     // source slot 2
    QString Magnitude;  // the load's text as entered
    bool Calculate = false;
    QList<FactorPlace> Factors;
};

struct LoadPlan {
    QList<PlannedBaseCase> Cases;
    bool Ok = true;       // false: an empty load text
    QString Failure;      // the load cannot be transferred at all (load model)
    QString MissingMark;  // the load names a load mark the load model lacks: no base case
    int FirstLC = 1;      // the load's combination range; LastLC 0: up to CombCount
    int LastLC = 0;
    // the highest combination the load asks for (0: none)
    int HighestCombination() const;
};

// The load model does not have what a load asks for.
class LoadTransferError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The base load cases of one load of a member's list: how many, their
// magnitude texts, locations, creep-factor texts and sources, and the
// combinations each acts in.
class BaseLoadCases {
public:
    BaseLoadCases(const LoadTransferContext& context, LoadAxis axis, const QString& J2Text);

    // Any load that is not a reference load; the type picks the routine.
    LoadPlan PlanLoad(const TBeamLoads& load, int index) const;

    // Distributed loads (type "U", "S") and point, axial and moment loads
    // ("P", "A", "M"). MagText is the load's text before its first "'".
    LoadPlan SetUDLBaseCase(const TBeamLoads& load, int index, const QString& MagText) const;
    LoadPlan SetPTLDBaseCase(const TBeamLoads& load, int index, const QString& MagText) const;

    // Writes the planned cases from NextCase on.
    static void AddBaseLoadsRecord(TDynamicLoadData& LoadData, int NextCase, const LoadPlan& plan);

    // The text before the first "'".
    static QString MagnitudePart(const QString& text);
    static bool IsReferenceLoad(const TBeamLoads& load);

private:
    struct LoadFacts;
    LoadFacts factsOf(const TBeamLoads& load, int index) const;
    bool pitchFlag(int LC) const;
    void addCase(LoadPlan& plan, const LoadFacts& f, QString mag, const QString& loc, bool j2Value,
                 bool bracketed, QList<FactorPlace> factors, const QString& tail) const;
    void addNumbered(LoadPlan& plan, const LoadFacts& f, const QString& mag, const QString& loc, bool j2Value,
                     bool bracketed, const QString& tail) const;
    void expandLoadMark(LoadPlan& plan, const LoadFacts& f, const LoadMarkData& mark, const QString& mag,
                        bool point, const QString& tail) const;

    const LoadTransferContext& m_context;
    LoadAxis m_axis;
    QString m_J2Text;
};
