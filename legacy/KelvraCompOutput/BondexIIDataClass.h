#pragma once

#include "core/text/TDateTime.h"

#include <QString>
#include <QStringList>

#include <memory>

class QFile;
class QIODevice;
class TKXReader;
class TKXWriter;

// The composite slab marks of a job ("<job>.BDX"): one-way slabs of equal
// spans on the Bondek II steel tray. Marks are found by their exact name.
namespace BondexIIDataClass {

struct TBondexIIInputRecord {
    QString Mark;
    qint32 Density = 2400;      // kg/m3
    qint32 fc = 25;             // MPa
    qint32 f_sy = 450;          // MPa, top bars and mesh
    qint32 D_total = 250;       // total deflection limit span/D_total
    qint32 D_inc = 500;         // incremental deflection limit span/D_inc
    double AdditionalDL = 1.0;  // kPa
    double LL = 5.0;            // kPa
    double lambda_s = 0.7;
    double lambda_l = 0.4;
    double K_cs = 2.0;
    qint32 SlabThick = 100;     // mm
    qint32 BeamSpan = 3000;     // mm, centre to centre of supports
    qint32 NumSpans = 1;
    qint32 Ast_BII = 1678;      // mm2/m; carried, not used by the design
    double tbm = 0.75;          // mm, base-metal thickness of the tray
    qint32 NegReoDia = 16;      // mm
    qint32 NegReoCenters = 200; // mm
    qint32 Dct = 30;            // mm, top cover
    qint32 EndBearLength = 50;  // mm
    qint32 InternalBearLength = 100; // mm
    QString Description;
    QString Notes;
    TDateTime DateMarkCreated = 0;
    TDateTime DateMarkLastEdited = 0;
    qint32 ExposureClassification = 1; // 1 A1, 2 A2, 3 B1, other B2
    qint32 DegreeofCrackingControl = 1; // 1 minor, 2 moderate, other strong
};

using TOldBondexIIInputRecord = TBondexIIInputRecord;

struct TBondexIIResultsRecord {
    qint32 Kla = 0; // thousandths
    qint32 Klb = 0;
    qint32 K2 = 0;
    double k3 = 0;
    double ConcThick = 0;
    qint32 SpanTyp = 0; // 1 single, 2 end, 3 interior
    qint32 MeshTop = 0;
    qint32 MeshBottom = 0;
    bool CalcOK = false;
};

inline constexpr qint32 CurrentFileVersion = 3;
inline constexpr const char* SlabFileExtension = ".BDX";
inline constexpr const char* UnableToOpenText = "Unable to open the current file.";

QString slabFileName(const QString& folder, const QString& job);

class TBondexIIData {
public:
    TBondexIIData();

    void Init(TBondexIIInputRecord& record);
    // The file's reader at its first record. False with nothing opened when
    // there is no file or it cannot be taken (GetLoadError then set).
    bool OpenFileToRead(const QString& folder, const QString& job, qint32& count, std::unique_ptr<TKXReader>& reader,
                        std::unique_ptr<QFile>& stream);
    static void OpenFileToWrite(QIODevice& device, qint32 count, std::unique_ptr<TKXWriter>& writer);
    // One record of the layout of `version`; false (the defaults in it)
    // when it could not be read.
    bool ReadRecord(TKXReader& reader, TBondexIIInputRecord& record, qint32 version = CurrentFileVersion);
    static void WriteRecord(TKXWriter& writer, const TBondexIIInputRecord& record);
    void Load(const QString& folder, const QString& job, const QString& mark);
    void LoadAllMarks(const QString& folder, const QString& job, int sorted);
    void GetAllMarks(QStringList& list) const { list = MarkList; }
    bool UpdateFileVersion1(const QString& folder, const QString& job) { return upgrade(folder, job, 1); }
    bool UpdateFileVersion2(const QString& folder, const QString& job) { return upgrade(folder, job, 2); }
    bool GetLoadError() const { return !m_loadError.isEmpty(); }
    QString GetLoadErrorText() const { return m_loadError; }

    QString GetMark() const { return BondexIIInputRecord.Mark; }
    QString GetDescription() const { return BondexIIInputRecord.Description; }
    QString GetNotes() const { return BondexIIInputRecord.Notes; }
    double GetAdditionalDL() const { return BondexIIInputRecord.AdditionalDL; }
    double GetLL() const { return BondexIIInputRecord.LL; }
    int GetDensity() const { return BondexIIInputRecord.Density; }
    int Getfc() const { return BondexIIInputRecord.fc; }
    int Getf_sy() const { return BondexIIInputRecord.f_sy; }
    double Getlambda_s() const { return BondexIIInputRecord.lambda_s; }
    double Getlambda_l() const { return BondexIIInputRecord.lambda_l; }
    int GetBeamSpan() const { return BondexIIInputRecord.BeamSpan; }
    int GetSlabThick() const { return BondexIIInputRecord.SlabThick; }
    int GetNumSpans() const { return BondexIIInputRecord.NumSpans; }
    int GetD_total() const { return BondexIIInputRecord.D_total; }
    int GetD_inc() const { return BondexIIInputRecord.D_inc; }
    double Gettbm() const { return BondexIIInputRecord.tbm; }
    double GetK_cs() const { return BondexIIInputRecord.K_cs; }
    int GetNegReoDia() const { return BondexIIInputRecord.NegReoDia; }
    int GetNegReoCenters() const { return BondexIIInputRecord.NegReoCenters; }
    int GetDct() const { return BondexIIInputRecord.Dct; }
    int GetEndBearLength() const { return BondexIIInputRecord.EndBearLength; }
    int GetInternalBearLength() const { return BondexIIInputRecord.InternalBearLength; }
    int GetExposureClassification() const { return BondexIIInputRecord.ExposureClassification; }
    int GetDegreeofCrackingControl() const { return BondexIIInputRecord.DegreeofCrackingControl; }
    int GetKla() const { return BondexIIResultsRecord.Kla; }
    int GetKlb() const { return BondexIIResultsRecord.Klb; }
    int GetK2() const { return BondexIIResultsRecord.K2; }
    double Getk3() const { return BondexIIResultsRecord.k3; }
    int GetSpanTyp() const { return BondexIIResultsRecord.SpanTyp; }
    bool GetCalcOK() const { return BondexIIResultsRecord.CalcOK; }
    int GetMeshTop() const { return BondexIIResultsRecord.MeshTop; }
    int GetMeshBottom() const { return BondexIIResultsRecord.MeshBottom; }
    void PutKla(int v) { BondexIIResultsRecord.Kla = v; }
    void PutKlb(int v) { BondexIIResultsRecord.Klb = v; }
    void PutK2(int v) { BondexIIResultsRecord.K2 = v; }
    void Putk3(double v) { BondexIIResultsRecord.k3 = v; }
    void PutSpanTyp(int v) { BondexIIResultsRecord.SpanTyp = v; }
    void PutCalcOK(bool v) { BondexIIResultsRecord.CalcOK = v; }
    void PutMeshTop(int v) { BondexIIResultsRecord.MeshTop = v; }
    void PutMeshBottom(int v) { BondexIIResultsRecord.MeshBottom = v; }

    TBondexIIInputRecord BondexIIInputRecord;
    TBondexIIResultsRecord BondexIIResultsRecord;
    bool DataChanged = false;
    QStringList MarkList;

private:
    bool upgrade(const QString& folder, const QString& job, qint32 version);
    void fail(const QString& why);

    QString m_loadError;
};

} // namespace BondexIIDataClass
