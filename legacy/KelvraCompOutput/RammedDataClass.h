#pragma once

#include "core/text/TDateTime.h"

#include <QString>
#include <QStringList>

#include <memory>

class QFile;
class QIODevice;
class TKXReader;
class TKXWriter;

// The free-standing wall marks of a job ("<job>.RAM"): clay brick,
// concrete block, mud brick or rammed-earth walls checked for the wind
// pressure they carry. Marks are found without regard to the case of A-Z.
namespace RammedDataClass {

struct TInputRecord {
    QString Mark;
    QString Description;
    QString Notes;
    QString BitMapFileName;      // carried through, not read here
    double RammedEarthWeight = 0; // kN/m3
    double SurchargeUniformLoad = 0; // kN/m
    double AppliedWindPressure = 0;  // kPa, 0 = none entered
    qint32 WallThickness = 0;    // mm
    qint32 WallHeight = 0;       // mm, height of the lateral restraint
    qint32 TensionCrackDepth = 0; // a_b, taken as metres by the check
    qint32 Increment = 1;        // mm
    qint32 SurchargeWallHeight = 0; // mm above the restraint
    qint32 WallType = 0;         // 0 clay brick, 1 concrete block, 2 mud brick, 3 rammed earth
    TDateTime DateMarkCreated = 0;
    TDateTime DateMarkLastEdited = 0;
};

// A record of the version 1 or 2 layout while it is upgraded.
using TOldInputRecord = TInputRecord;

inline constexpr qint32 CurrentFileVersion = 3;
inline constexpr const char* WallFileExtension = ".RAM";
inline constexpr const char* UnableToOpenText = "Unable to open the current file.";

QString wallFileName(const QString& folder, const QString& job);
// The name of a wall type in the printed texts; "wall" outside 0 to 3.
QString WallTypeName(int wallType);

// The file's reader at its first record. False with nothing opened when
// there is no file, or it cannot be taken (`error` then says why).
bool OpenFileToRead(std::unique_ptr<QFile>& stream, std::unique_ptr<TKXReader>& reader, qint32& count,
                    const QString& folder, const QString& job, QString* error = nullptr);
// The version 3 header on `device`.
void OpenFileToWrite(QIODevice& device, std::unique_ptr<TKXWriter>& writer, qint32 count);
// One record of the layout of `version`; throws TKXReadError when short.
void ReadMark(TKXReader& reader, TInputRecord& record, qint32 version = CurrentFileVersion);
void WriteMark(TKXWriter& writer, const TInputRecord& record);
// Rewrite an older file as version 3 in place; false (with `error`) when
// it could not be read whole or saved, the old file then left as it was.
bool UpDateFromFileVersion1(const QString& folder, const QString& job, QString* error = nullptr);
bool UpDateFromFileVersion2(const QString& folder, const QString& job, QString* error = nullptr);

class TRammedEarthData {
public:
    TRammedEarthData();

    void Init();
    void LoadAllMarks(const QString& folder, const QString& job);
    void LoadMark(const QString& folder, const QString& job, const QString& mark);
    void GetAllMarks(QStringList& list, QStringList* descriptionList, int sorted) const;
    bool GetLoadError() const { return !m_loadError.isEmpty(); }
    QString GetLoadErrorText() const { return m_loadError; }

    QString GetMark() const { return InputRecord.Mark; }
    QString GetDescription() const { return InputRecord.Description; }
    QString GetNotes() const { return InputRecord.Notes; }
    double GetRammedEarthWeight() const { return InputRecord.RammedEarthWeight; }
    double GetSurchargeUniformLoad() const { return InputRecord.SurchargeUniformLoad; }
    double GetAppliedWindPressure() const { return InputRecord.AppliedWindPressure; }
    int GetWallThickness() const { return InputRecord.WallThickness; }
    int GetWallHeight() const { return InputRecord.WallHeight; }
    int GetTensionCrackDepth() const { return InputRecord.TensionCrackDepth; }
    int GetIncrement() const { return InputRecord.Increment; }
    int GetSurchargeWallHeight() const { return InputRecord.SurchargeWallHeight; }
    int GetWallType() const { return InputRecord.WallType; }
    double GetCritAns() const { return CritAns; }
    int GetCritX() const { return CritX; }
    void PutCritAns(double v) { CritAns = v; }
    void PutCritX(int v) { CritX = v; }

    TInputRecord InputRecord;
    QStringList AllMarks;
    QStringList AllDescriptions;
    bool DataChanged = false;
    double CritAns = 0;
    qint32 CritX = 0;

private:
    QString m_loadError;
};

} // namespace RammedDataClass
