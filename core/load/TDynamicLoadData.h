#pragma once

#include "core/load/BoundedArray.h"
#include "core/load/GrowingArray.h"
#include "core/load/Kelvraatyp.h"

#include <QString>

#include <array>

// One base load case of a mark.
struct WykBaseCaseRec {
    str2 _typ;           // "U", "S", "P", "M", "A"
    QString _mag;        // magnitude formula, may begin with "TAPERLOAD "
    QString _Loc;        // location formula
    str6 _Pos;           // position code
    str6 _j2S;           // creep factor j2, seasoned timber (text)
    str6 _j2US;          // creep factor j2, unseasoned timber (text)
    bool ApplyJ2 = false;
    QString _magnitude;  // held in memory only, never in the file
    bool _calculate = false;

    friend bool operator==(const WykBaseCaseRec&, const WykBaseCaseRec&) = default;
};

struct LoopSpanRec {
    bool UseLoopAsSpan = false;
    str10 SpanLoopValue;
    str20 SpanLCCases;        // blank-separated combination numbers
    qint32 NumUpliftSpans = 0;

    friend bool operator==(const LoopSpanRec&, const LoopSpanRec&) = default;
};

// Per base case tables take room only up to the highest case written: a
// record of a few cases is a few kilobytes, not seventy.
struct CombFactorRec {
    GrowingArray<str6, 1, 80> Factor; // per base case; empty reads as 0
    str4 K1;
    str4 SF;  // strength system factor: one digit names a list, else the factor
    str4 DF;  // deflection system factor; -x stands for 1/x^3

    friend bool operator==(const CombFactorRec&, const CombFactorRec&) = default;
};

struct DeflectionLimRec {
    double Max = 0.0;       // mm, 0 = none
    qint32 Ratio = 0;       // span / deflection, 0 = none
    double CantMax = 0.0;   // held in memory only, never in the file

    friend bool operator==(const DeflectionLimRec&, const DeflectionLimRec&) = default;
};

using StressFlags = BoundedArray<bool, Fbend, Fcpar>;

// The persistent record of the dynamic load data of one mark and axis.
struct TDLD {
    static constexpr int MaxBaseCases = 80;
    static constexpr int MaxCombinations = 15;
    static constexpr int MaxSystemFactors = 15;

    str15 Mark;
    LoadAxis Axis = LA_bend_;
    qint32 NumOfBaseLoadCases = 0;
    qint32 LSStrengthNumOfCombinedCases = 0;
    qint32 LSServiceNumOfCombinedCases = 0;
    qint32 NumOfCombinedCases = 0;
    BoundedArray<qint8, 1, 2> NumOfSystemFactors;
    BoundedArray<BoundedArray<str60, 1, 2>, 1, 15> SystemFactor;
    BoundedArray<StressFlags, 1, 15> ApplySysFactor;
    BoundedArray<StressFlags, 1, 15> ApplySysFactorLC;
    GrowingArray<WykBaseCaseRec, 1, 80> BaseLoads;
    LoopSpanRec LoopSpan;
    BoundedArray<CombFactorRec, 1, 15> CombFactors;
    BoundedArray<CombFactorRec, 1, 15> LSStrengthCombFactors;
    BoundedArray<CombFactorRec, 1, 15> LSServiceCombFactors;
    BoundedArray<str4, 1, 15> DeflectionNumber;
    BoundedArray<str4, 1, 15> LSStrengthDeflectionNumber;
    BoundedArray<str4, 1, 15> LSServiceDeflectionNumber;
    BoundedArray<BoundedArray<DeflectionLimRec, 1, 15>, 1, 2> DeflectionLim;
    std::array<quint8, 16> Spare{};

    friend bool operator==(const TDLD&, const TDLD&) = default;
};

// The dynamic load data of one member mark for one load axis: base load
// cases, the combinations of the three design sets ("PS1" permissible
// stress, "LS1" limit-state strength, any other text limit-state
// serviceability), k1, j2, system factors and deflection limits.
//
// Indexes are 1-based as in the record. An index outside its table reads
// as empty or 0 and is not stored.
class TDynamicLoadData {
public:
    TDLD DLD;
    BoundedArray<BoundedArray<QString, 1, 80>, 1, 2> BaseCaseFrom;

    void ClearData();
    void ClearBaseCaseFrom();
    void ClearBaseLoads();
    void ClearCombined();
    void PutCurrentAxis(LoadAxis Cur_Axis) { DLD.Axis = Cur_Axis; }

    // counts
    qint8 GetNumOfBaseLoadCases() const;
    void PutNumOfBaseLoadCases(int S) { DLD.NumOfBaseLoadCases = S; }
    qint8 GetNumOfCombinations(bool DesignLS, bool LSServiceablilty) const;
    void PutNumOfCombinedCases(qint8 cnt, const QString& DType);
    void PutNumOfCombinations(const QString& DType, int S);
    int GetNumofSystemFactors(int i) const;
    void PutNumofSystemFactors(int i, int S);

    // base cases
    QString GetBaseTyp(int Cnt) const;
    void PutBaseTyp(int Cnt, const QString& S);
    QString GetBaseMag(int Cnt) const;
    void PutBaseMag(int Cnt, const QString& S);
    QString GetBaseLoc(int Cnt) const;
    void PutBaseLoc(int Cnt, const QString& S);
    QString GetBasePos(int Cnt) const;
    void PutBasePos(int Cnt, const QString& S);
    QString GetBaseJ2S(int Cnt) const;
    void PutBasej2S(int Cnt, const QString& S);
    void PutBasej2US(int Cnt, const QString& S);
    bool GetApplyJ2(int Cnt) const;
    void PutBaseApplyJ2(int Cnt, bool S);
    QString GetBaseMagnitude(int Cnt) const;
    bool GetBaseCalculate(int Cnt) const;
    void PutBaseCalculate(int Cnt, bool S);
    void PutBaseLoads(int Cnt, const QString& typ, const QString& Mag, const QString& Loc,
                      const QString& Position, const QString& J2S, const QString& J2US,
                      const QString& Magnitude, bool calculate);
    QString GetBaseCaseFrom(int S, int BC) const;
    void PutBaseCaseFrom(const QString& S, int i, int BC);

    // combinations
    QString GetCFstr(int Kase, int cnt, const QString& DType) const;
    void PutCFstr(int Kase, int Cnt, const QString& Fact, const QString& DType);
    double GetCF(int Kase, int Cnt, const QString& DType, bool& DataError) const;
    void PutCF(int Kase, int Cnt, const QString& DType, double S);
    QString GetK1str(int kase, const QString& DType) const;
    void PutK1str(int Kase, const QString& K1, const QString& DType);
    double GetK1(int Kase, const QString& DType, bool& DataError) const;
    QString GetSFstr(int z, const QString& DType) const;
    void PutSFstr(int z, const QString& DType, const QString& S);
    QString GetDFstr(int z, const QString& DType) const;
    void PutDFstr(int z, const QString& DType, const QString& S);
    void PutDefNum(int cnt, const QString& Sys, const QString& DType);
    int GetDefNumInt(int cnt, const QString& Dtype) const;

    // system factors
    QString GetSysFactEQN(int Num, int I) const;
    void PutSysFactEQN(int Num, int I, const QString& S);
    bool GetSFcheck(int Kase, StressType S) const;
    void PutSFcheck(int Kase, StressType S, bool V);
    bool GetSFcheckLC_(int Kase, StressType S) const;
    void PutSFcheckLC(int Kase, StressType S, bool V);
    double GetSysFactor(int Lcomb, quint8 Opt, int& lc, const QString& Dtype, int Span,
                        const VariablesArray& DesignVals, bool& DataError);
    double GetSFreal(int cnt, int& lc, const QString& Dtype, int Length,
                     const VariablesArray& DesignVals, bool& DataError);
    double GetDFreal_(int cnt, int& lc, const QString& Dtype, int Length,
                      const VariablesArray& DesignVals, bool& DataError);

    // deflection limits
    void PutDeflectionLim(int Typ, int Kase, double MaxStr, double RatStr, double CantMaxStr);
    double GetAllowDeflect(int Typ, int Kase) const;
    double GetAllowDeflectRatio(int Typ, int Kase) const;
    double GetAllowDeflectCant(int Typ, int Kase) const;
    QString GetDeflectMaxStr(int Typ, int Kase) const;
    QString GetAllowDeflectCantStr(int Typ, int Kase) const;
    QString GetDeflectRatioStr(int Typ, int Kase) const;

    // span loop
    bool GetUseLoopAsSpan() const { return DLD.LoopSpan.UseLoopAsSpan; }
    void PutUseLoopAsSpan(bool S) { DLD.LoopSpan.UseLoopAsSpan = S; }
    QString GetSpanLoopValue() const { return DLD.LoopSpan.SpanLoopValue; }
    void PutSpanLoopValue(const QString& S) { DLD.LoopSpan.SpanLoopValue = S; }
    QString GetSpanLCCases() const { return DLD.LoopSpan.SpanLCCases; }
    void PutSpanLCCases(const QString& S) { DLD.LoopSpan.SpanLCCases = S; }
    int GetNumUpliftSpans() const { return DLD.LoopSpan.NumUpliftSpans; }
    void PutNumUpliftSpans(int S) { DLD.LoopSpan.NumUpliftSpans = S; }

    // creep factor j2 of a base case at a moisture content (%); LComb unused
    double GetJ2(int BCase, int LComb, double Moisture, bool& DataError) const;

    // The file of the job: FPath (ending in a separator) + FName + ".DLD",
    // or FPath + FName for a name holding ".SYS" (DLDFile::fileName).
    // Load gives true when the record of Mark and Axis was found; a file
    // that cannot be read gives false, a cleared record and a message in
    // lastError(). Save refuses (false, with a message) to write into a
    // file it cannot read, rather than replace the file with one record.
    // Save writes the record's texts as 8-bit strings when EightBit is set
    // (the older family's writers) or the name holds ".SYS".
    bool Load(const QString& FPath, const QString& FName, const QString& Mark, LoadAxis Axis);
    bool Save(const QString& FPath, const QString& FName, const QString& Mark, LoadAxis Axis, bool EightBit = false);
    bool DeleteMark(const QString& FPath, const QString& FName, const QString& Mark);
    QString lastError() const { return m_lastError; }

    // The factor record of a combination of a design set and the record of
    // a base case; null out of range.
    const CombFactorRec* combination(int Kase, const QString& DType) const;
    const WykBaseCaseRec* baseCase(int Cnt) const;

    // The three design sets, named by their texts elsewhere: "PS1", "LS1"
    // and any other text (as "LS2") for serviceability.
    enum class DesignSet { PermissibleStress, Strength, Serviceability };
    const CombFactorRec* combination(int Kase, DesignSet Set) const;

    // A text of the record as a number: blanks removed, empty is 0; a text
    // that is no number is 0 and raises DataError. Reads without
    // allocating: factor and creep texts are read case by case.
    static double ConvertReal(QStringView text, bool& DataError);

private:
    CombFactorRec* combination(int Kase, const QString& DType);
    WykBaseCaseRec* baseCase(int Cnt);

    QString m_lastError;
};

// Factor list selection "f1,limit1,f2,limit2,...,fn" for a span (mm).
QString GetStrengthFact(const QString& list, int Span);
QString GetDeflectionFact(const QString& list, int Span);
