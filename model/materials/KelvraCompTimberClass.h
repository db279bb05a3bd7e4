#pragma once

#include "model/materials/MaterialRecords.h"
#include "core/load/Kelvraatyp.h"
#include "core/load/KelvraProgramConstants.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// Material and section properties of one timber member: a solid section
// (sawn, glued-laminated, composite steel-timber with two steel rods, or a
// round pole) or a manufactured I-beam. Load reads the species and grade
// from the timber database; SetProperties computes the section properties
// from the dressed dimensions. Units: mm, mm2, mm3, mm4, MPa, N; weights
// kg/m.
class TTimberProp {
public:
    TTimberProp() = default;

    bool Load(MaterialCodeTypeSet mct, const QString& DataBaseSystemPath, const QString& Timber,
        const QString& Grade, int Dep, int Wid, int Lams, bool UseLS);
    bool SetProperties(double Depth, double Width, int NumOf, bool FullSect);

    // Torsion constant of an a x b rectangle.
    static double CalcJ(double a, double b);

    int GetDepth() const { return Depth; }
    int GetWidth() const { return Width; }
    int GetNumberOf() const { return NumberOf; }
    bool GetUseIG() const { return UseIG; }
    bool GetManufactured() const { return Manufactured; }
    bool GetComposite() const { return Composite; }
    bool GetRoundTimber() const { return RoundTimber; }
    bool GetRadiataPine() const { return RadiataPine; }
    bool GetApplyK11() const { return ApplyK11; }
    bool GetSoftWood() const { return SoftWood; }
    QString GetJ2() const { return J2; }
    QString GetGradeStr() const { return GradeString; }
    QString GetTimberStr() const { return TimberStr; }
    int GetDensity() const { return TimbRec.Density; }
    int GetMoisture() const { return TimbRec.Moisture; }
    int GetPreCamber() const { return TimbRec.PreCamber; }
    double GetCSA() const { return TimbRec.CSA; }
    double GetIxx() const { return TimbRec.Ixx; }
    double GetIyy() const { return TimbRec.Iyy; }
    double GetZxx() const { return TimbRec.Zxx; }
    double GetZyy() const { return TimbRec.Zyy; }
    double GetEIyy() const { return TimbRec.EIyy; }
    double GetGJxx() const { return TimbRec.GJxx; }
    double GetGJyy() const { return TimbRec.GJyy; }
    double GetEIxx() const { return TimbRec.EIxx; }
    double GetThi() const { return TimbRec.Thi; }
    int GetSteelDiameter() const { return TimbRec.SteelDiameter; }
    int GetLamThickness() const { return TimbRec.LamThickness; }
    double Getns() const { return TimbRec.ns; }
    QString GetSG() const { return TimbRec.SG; }
    const TTimberDetails& timberDetails() const { return TimbRec; }
    const TManufacturedDetails& manufacturedDetails() const { return ManufRec; }

    double GetFb() const;
    double GetFt() const;
    double GetFs_() const;
    double GetFc() const;
    double GetE() const;
    double GetG() const;
    double GetFp() const;
    double GetFsj() const;

    double GetDepthUS(int Depth);
    double GetWidthUS(int Width);
    double GetTimberWeight(int NumOf) const;

    int GetManDepth() const { return ManufRec.Depth; }
    int GetManFlangeWidth() const { return ManufRec.FlangeWidth; }
    int GetFlangeDepth() const { return ManufRec.FlangeDepth; }
    int GetManWebDepth() const { return ManufRec.Depth - 2 * ManufRec.FlangeDepth; }
    double GetWebThick() const { return ManufRec.WebThick; }
    double GetManY_Mod() const { return ManufRec.Y_Mod; }
    double GetManF_T_Web() const { return ManufRec.F_t_web; }
    double GetManRho() const { return ManufRec.Rho; }
    double GetManG() const { return ManufRec.G; }
    long long GetManEI(int NumOf) const { return static_cast<long long>(NumOf) * ManufRec.EI; }
    long long GetManGJ_(int NumOf) const { return static_cast<long long>(NumOf) * ManufRec.GJ_; }
    double GetManGAW(int NumOf) const { return NumOf * ManufRec.GAW; }
    double GetManWeight(int NumOf) const { return NumOf * ManufRec.Weight; }
    double GetManMomentMax(int NumOf) const { return NumOf * ManufRec.MomentMax; }
    double GetManShearMax(int NumOf) const { return NumOf * ManufRec.ShearMax; }
    double GetManK(int NumOf) const { return NumOf * ManufRec.K; }
    double GetManEndReactMax(int NumOf) const { return NumOf * ManufRec.EndReactMax; }
    double GetManInterReactMaxNoStiff(int NumOf) const { return NumOf * ManufRec.InterReactMaxNoStiff; }
    double GetManInterReactMaxStiff(int NumOf) const { return NumOf * ManufRec.InterReactMaxStiff; }
    double GetManAreaWeb(int NumOf) const { return NumOf * ManufRec.AreaWeb; }
    double GetMinInternalReaction(int NumOf) const { return NumOf * ManufRec.MinInternalReaction; }
    double GetMaxInternalReaction(int NumOf) const { return NumOf * ManufRec.MaxInternalReaction; }
    double GetFlangeArea(int NumOf) const
    {
        return static_cast<double>(ManufRec.FlangeDepth) * ManufRec.FlangeWidth * NumOf;
    }
    double GetManIyy(int NumOf) const;
    int GetManEndReactLenghtMin() const { return ManufRec.EndBearLengthMin; }
    int GetManEndReactLenghtMax() const { return ManufRec.EndBearLengthMax; }
    int GetManInterReactLengthMin() const { return ManufRec.InterBearLengthMin; }
    int GetInterBearLengthMin() const { return ManufRec.InterBearLengthMin; }
    int GetInterBearLengthMax() const { return ManufRec.InterBearLengthMax; }
    double GetManF_B(bool LS) const { return LS ? ManufRec.F_BLS : ManufRec.F_B; }
    double GetManK12(int i) const;
    double GetManChiShear(int CaseNumber) const;
    double GetManChiBending(int CaseNumber) const;
    bool GetManUseK1() const { return ManufRec.UseK1; }
    double GetManK1(double CurK1, bool UseLS) const;
    void PutManRho(double S) { ManufRec.Rho = S; }

private:
    static void Expand(const QString& rule, USArray& pairs);
    static double lookUp(const USArray& pairs, int size);

    QString GradeString;
    QString TimberStr;
    int Depth = 0;
    int Width = 0;
    int NumberOf = 0;
    bool UseIG = false;
    bool RoundTimber = false;
    bool RadiataPine = false;
    bool Manufactured = false;
    bool Composite = false;
    bool ApplyK11 = false;
    bool SoftWood = false;
    QString J2;
    TTimberDetails TimbRec;
    TManufacturedDetails ManufRec;
};

// One grade of a timber in a size list: the widths stocked (mm, 0 = unused)
// and, for the width of the same index, its depths as text ("90,140,190,").
struct TGradeRecord {
    QString Grade;                  // empty = unused
    std::array<int, 10> Widths {};
    std::array<QString, 10> Depths;
    bool operator==(const TGradeRecord&) const = default;
};

// One named timber size list.
struct TNewLumoraTimbSizeRecord {
    QString Mark;
    std::array<QString, 30> Timbers;                    // empty = unused
    std::array<bool, 30> UsesSizesForAllGrades {};
    std::array<std::array<TGradeRecord, 10>, 30> Grades;
    bool operator==(const TNewLumoraTimbSizeRecord&) const = default;
};

// The named timber size lists of the takeoff ("VANR TIMBER LIST.SYS", or
// "VANR TIMBER NZ LIST.SYS" for mct_NewZealand, in the system folder): which
// timbers, grades, widths and depths a list stocks, the timbers offered in
// the pickers, the timbers for beams by others and four default materials.
// Lists are filtered for the pickers by what the timber-size database marks
// as available in a state and treatment class.
class TNewLumoraTimberSize {
public:
    TNewLumoraTimberSize(MaterialCodeTypeSet mct, const QString& SystemPath);

    static QString listFileName(MaterialCodeTypeSet mct, const QString& SystemPath);

    void LoadMark(MaterialCodeTypeSet mct, const QString& CurrMark, const QString& SystemPath);
    void SaveMark(MaterialCodeTypeSet mct, const QString& SystemPath, bool WriteGradeAndSizes);
    void DeleteMark(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& CurrMark);
    void CleanUpLists(MaterialCodeTypeSet mct, const QString& SystemPath);
    void GetAllMarks(QStringList& List) const { List = MarkList; }
    QString GetCurrentMark() const { return NewTimbSizeRecord.Mark; }
    void PutMark(const QString& CurrMark) { NewTimbSizeRecord.Mark = CurrMark; }
    bool TimberListExists(const QString& SearchMark) const { return MarkList.contains(SearchMark); }
    int numMarks() const { return NumMarks; }
    const TNewLumoraTimbSizeRecord& currentRecord() const { return NewTimbSizeRecord; }

    void GetTimbers(MaterialCodeTypeSet mct, QStringList& List, bool AllTimber, bool RemoveTimbersNotFound,
        const QString& SystemPath, const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
        TState State);
    void GetGrades(MaterialCodeTypeSet mct, const QString& Timber, const QString& SystemPath,
        const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath, QStringList& List,
        bool DeleteGradesNotFound, TState State) const;
    bool GetUsesSizesForAllGrades(const QString& Timber) const;
    void GetWidths(MaterialCodeTypeSet mct, const QString& Timber, const QString& Grade, const QString& SystemPath,
        const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath, QStringList& List,
        bool DeleteWidthsNotFound, TState State, bool ApplyTreatment, int TreatmentClass) const;
    void GetDepths(MaterialCodeTypeSet mct, const QString& Timber, const QString& Grade, const QString& SystemPath,
        const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath, int Width, QStringList& List,
        bool DeleteDepthsNotFound, TState State, bool ApplyTreatment, int TreatmentClass) const;
    void GetDepthsTStrings(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Timber,
        const QString& Grade, int Width, QStringList& List, TState State, bool ApplyTreatment,
        int TreatmentClass) const;
    QStringList& GetDemoTimbersStringList() { return DemoTimberList; }
    QStringList& GetBeamByOthersTimbersStringList() { return BeamByOthersTimberList; }
    void GetBeamByOthersTimbers(MaterialCodeTypeSet mct, QStringList& List, const QString& SystemPath,
        TState State) const;
    QString GetDefaultGrade(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Timber) const;
    QString GetDefaultJoist() const { return DefaultJoist; }
    QString GetDefaultBeams() const { return DefaultBeams; }
    QString GetDefaultRafters() const { return DefaultRafters; }
    QString GetDefaultRoofBeams() const { return DefaultRoofBeams; }
    void PutDefaultJoist(const QString& S) { DefaultJoist = S; }
    void PutDefaultBeams(const QString& S) { DefaultBeams = S; }
    void PutDefaultRafters(const QString& S) { DefaultRafters = S; }
    void PutDefaultRoofBeams(const QString& S) { DefaultRoofBeams = S; }

    void AddTimber(const QString& Timber);
    void DeleteTimber(const QString& Timber);
    void PutGrades(const QString& Timber, const QStringList& List);
    void PutUsesSizesForAllGrades(const QString& Timber, bool S);
    void AddWidths(const QString& Timber, const QString& Grade, int Width);
    void PutDepths(const QString& Timber, const QString& Grade, int Width, const QString& DepthStr);
    void RemoveUnNecessaryWidths(const QStringList& List, const QString& Timber);
    void CopyTimberList(MaterialCodeTypeSet mct, const QString& CopyMark, const QString& SystemPath);
    void CopyTimberListFromOldList(MaterialCodeTypeSet mct, const QString& CopyMark, const QString& SystemPath);
    // Rebuilds the timber list, each timber's grades and each grade's sizes
    // of the timber-size database from all lists, keeping their order
    // lengths; every other entry of the database stays as it is.
    void UpDateTimberCostFile(MaterialCodeTypeSet mct, const QString& SystemPath);

    // The reason of the last failed file operation (also shown as a message).
    QString lastError() const { return m_lastError; }

private:
    struct ListFile;
    bool readFile(MaterialCodeTypeSet mct, const QString& SystemPath, ListFile& file, bool quietWhenMissing);
    bool writeFile(MaterialCodeTypeSet mct, const QString& SystemPath, const QList<TNewLumoraTimbSizeRecord>& lists);
    int timberSlot(const QString& Timber) const;
    // The depths listed for Width of Timber and Grade that are available in
    // State, in list order.
    QStringList availableDepths(MaterialCodeTypeSet mct, const QString& SystemPath, const QString& Timber,
        const QString& Grade, int Width, TState State, bool ApplyTreatment, int TreatmentClass) const;
    // Applies a change to the sizes of Grade of timber slot t, or of every
    // grade when the timber's sizes serve all its grades.
    void forSizeGrades(int t, const QString& Grade, const std::function<void(TGradeRecord&)>& change);
    void registerSizes(MaterialCodeTypeSet mct, const QString& SystemPath);

    TNewLumoraTimbSizeRecord NewTimbSizeRecord;
    int NumMarks = 0;
    QStringList DemoTimberList;
    QStringList BeamByOthersTimberList;
    QStringList MarkList;
    QString DefaultJoist;
    QString DefaultBeams;
    QString DefaultRafters;
    QString DefaultRoofBeams;
    QString m_lastError;
};
