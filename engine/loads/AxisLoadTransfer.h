#pragma once

#include "core/load/Kelvraatyp.h"
#include "engine/loads/BaseLoadCases.h"
#include "engine/loads/LoadTransferContext.h"

#include <QString>
#include <QStringList>

#include <array>

class TDynamicLoadData;

// More base cases than a load record holds.
class TooManyBaseCases : public LoadTransferError {
public:
    using LoadTransferError::LoadTransferError;
};

// One of a member's two load lists turned into one load record: numbered
// base cases and up to 15 combinations of factors over them, with the
// member's applied combination data kept in step, so that the gravity and
// the lateral record share one numbering of combinations. Loads taken from
// other members' reactions are placed in a pass of their own.
// While one lives (the outermost of them on the thread), a load mark the
// job's load model lacks is reported once, however many transfers of the
// member's loads meet it: a member calculation transfers them once for
// each axis. Without one, each transfer reports it once.
class MissingMarkReports {
public:
    MissingMarkReports();
    ~MissingMarkReports();
    MissingMarkReports(const MissingMarkReports&) = delete;
    MissingMarkReports& operator=(const MissingMarkReports&) = delete;

    // true the first time Mark is met while the reports live
    static bool FirstReport(QStringList& local, const QString& Mark);

private:
    QStringList m_marks;
    bool m_owner = false;
};

class AxisLoadTransfer {
public:
    explicit AxisLoadTransfer(LoadTransferContext& context);

    // Axis 1: the gravity list into the gravity record; 2: the lateral list
    // into the lateral record, after the gravity one. True when some base
    // case is there to calculate and every variable the loads use is
    // defined. Throws LoadTransferError when a load cannot be transferred.
    bool TransferCurrentAxis(TDynamicLoadData& LoadData, const TLoadArray& Loads, int FirstLoad, int NumLoads,
                             THeadLabelArray& HeadingLabels, THeadLabelNumArray& HeadingLabelNums,
                             TNumKelvraLCBoolArray& LoadsApplied, const QString& J2Text, int Axis);

    // The applied combination `to` of the member takes the user-defined
    // data of combination `from`.
    static void CopyUserDefinedToApplied(const LoadTransferContext& context, int to, int from);

private:
    using Table = std::array<std::array<double, 81>, 16>; // [combination][base case]

    void placeFactors(const LoadPlan& plan, int first);
    void dropIdleCombinations(TNumKelvraLCBoolArray& LoadsApplied);
    void mergeIntoAppliedNumbering(TNumKelvraLCBoolArray& LoadsApplied);
    void referenceLoads(TDynamicLoadData& LoadData, const TLoadArray& Loads, int FirstLoad, int NumLoads,
                        TNumKelvraLCBoolArray& LoadsApplied, const QString& J2Text, int Axis);
    void orderCombinations(TNumKelvraLCBoolArray& LoadsApplied);
    bool checkVariables(const TLoadArray& Loads, int FirstLoad, int NumLoads) const;
    void writeCombinations(TDynamicLoadData& LoadData, const THeadLabelNumArray& HeadingLabelNums, const QString& J2Text) const;

    double factor(int design, int LC, int kind) const;
    void copyUserToApplied(int to, int from);
    void copyReactionToApplied(int to, int record);
    void moveRow(int from, int to);
    void swapRows(int a, int b);
    void swapApplied(int a, int b);
    QString userHeading(int LC) const;
    QString appliedHeading(int LC) const;

    LoadTransferContext& m_context;
    TDynamicLoadData* m_record = nullptr;
    Table m_strength{};
    Table m_service{};
    int m_nextCase = 1;
    int m_combCount = 1;
};
