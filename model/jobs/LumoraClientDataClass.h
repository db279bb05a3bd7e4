#pragma once

#include "core/load/BoundedArray.h"
#include "core/load/KelvraProgramConstants.h"
#include "core/load/Kelvraatyp.h"
#include "core/text/TDateTime.h"
#include "model/jobs/LumoraProgramConstants.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class TLumoraSystemData;
class TKXReader;
class TKXWriter;

// The header of a takeoff job: client and job details, supporting
// documents, the job's takeoff defaults, nails and screws of the order
// schedule, delivery and order details, cost profiles with their cost
// increases, and the job's flags. Kept in FPath + FName + ".TCT" as one
// value stream (older jobs: one fixed record of 11,488 bytes).
namespace LumoraClientDataClass {

inline const QString HeaderSuffix = QStringLiteral(".TCT");
inline const QString TimberCostCopySuffix = QStringLiteral("Cost.DTA");
inline const QString BracketCostCopySuffix = QStringLiteral("Bracket Cost.DTA");
inline const QString TimberCostFolder = QStringLiteral("COST PROFILES\\");
inline const QString BracketCostFolder = QStringLiteral("COST PROFILES\\BRACKET COSTS\\");
inline const QString DefaultCostProfile = QStringLiteral("DEFAULT.DTA");
inline const QString FallbackTimberCostProfile = QStringLiteral("ZIDUZAZU.DTA");
inline const QString LoadProfileFile = QStringLiteral("LoadProfile.dta");
inline const QString LoadProfileFileNZ = QStringLiteral("LoadProfileNZ.dta");
inline const QString AllDefaultProfilesSection = QStringLiteral("ALL DEFAULT PROFILES");
inline const QString NoProfile = QStringLiteral("ERROR");

// Labels of the four nails of older jobs, in the order of their flags.
inline const QStringList OlderNailLabels = {
    QStringLiteral("3.15x35 nails"), QStringLiteral("3.75x35 nails"),
    QStringLiteral("3.75x40 nails"), QStringLiteral("3.75x50 nails")};

// The version the header stream is written with. Files of version 1 may
// end after any item (older programs wrote fewer); from version 2 on every
// item is there, so a file that ends early or holds more is damaged.
constexpr qint32 FileVersion = 2;
constexpr qint32 WholeFileVersion = 2;
// Size of the older fixed record.
constexpr int FixedRecordSize = 11488;
// Longest text of a sub-floor model name (an 8-bit counted text).
constexpr int ModelNameLength = 100;

} // namespace LumoraClientDataClass

struct TClientdataRecord {
    QString ClientName;
    QString ClientAddress;
    QString JobName;
    QString JobAddress;
    QString Reference;
    QString Notes;
    // [I][1] title, [I][2] reference, [I][3] date as text of document I.
    BoundedArray<BoundedArray<QString, 1, 3>, 1, 4> SupportingDocuments;
    QString DefaultLoadProfile;
    QString DefaultExternalWall;
    QString DefaultInternalWall;
    qint32 OldBracketPriceList = 0;   // -1: none
    bool UseMaximumStockLengths = false;
    qint32 OverrideMaximumStockLength = 0;   // mm
    QString TakeoffDefaultDataProfile;
    bool Include3_15x35NailsInOrderSchedule = false;
    bool Include3_75x35NailsInOrderSchedule = false;
    bool Include3_75x40NailsInOrderSchedule = false;
    bool Include3_75x50NailsInOrderSchedule = false;
    TState State = ALL;
    QString ClientNumber;
    QList<bool> IncludeNailsAndScrews;   // parallel to NailAndScrewLabel
    QStringList NailAndScrewLabel;
    quint8 StructureType = 0;   // 1, 2 or 3
    QString PurchaseOrderNumber;
    bool DeliverToJobAddress = false;
    TDateTime DeliveryDate = 0.0;
    double TimberCostIncrease = 0.0;   // %
    bool Preliminary = false;
    bool Ammendment = false;
    QString AmmendmentNumber;
    QString TimberCostProfile;
    QString BracketCostProfile;
    TTimberPropertiesRecord JoistDefaultMaterial;
    TTimberPropertiesRecord FloorBeamDefaultMaterial;
    TTimberPropertiesRecord RafterDefaultMaterial;
    TTimberPropertiesRecord RoofBeamDefaultMaterial;
    QString BuildersNotes;
    TDefaultJoistData DefaultJoistData;
    TDefaultJoistData DefaultRafterData;
    TDefaultSubFloorData DefaultSubFloorData;
    bool SpecifyIBeamHoles = false;
    bool UseTimberCostProfileSavedWithFile = false;
    bool UseBracketCostProfileSavedWithFile = false;
    qint32 Blank = 0;
    QString DetailerName;
    qint32 SupplyRandomBlockingLengths = 0;   // 0 random lengths, 1 specific lengths
    qint32 SupplyRandomBlockingLengthValue = 0;   // mm
    bool AutoSelectIBeamsToSaw = false;
    TCutToType CutIBeamsTo = Stock_Length;
    QString ClientContact;
    QString ClientEmail;
    QString ClientFax;
    QString BuilderName;
    double MetalCostIncrease = 0.0;   // %
    double OverAllCostIncrease = 0.0;   // %
    QString JobPropertyTitle;
    QString BuildingClassification;
    QString BuildingType;
    MaterialCodeTypeSet MaterialCodeType = mct_Australia;
    TDefaultFloorBeamData DefaultFloorBeamData;
    bool Copyright = false;
    bool UseEuroCodeDynamicCheckEquations = false;
    QString JobDataBaseNumber;

    friend bool operator==(const TClientdataRecord&, const TClientdataRecord&) = default;
};

// The ".TCT" stream and the older fixed record.
namespace LumoraClientDataClass {

// Items 1 to 37 in file order.
void writeHeader(TKXWriter& writer, const TClientdataRecord& rec);

// Reads items 1 to 37 into rec, which starts empty. The head (items 1 to 9)
// must be whole: a TKXReadError from it reaches the caller. Every later item
// is a step of its own that takes its defaults when it cannot be read;
// FPath and FName name the job, for the cost-profile flags of older files.
// errorReadingDefaultJoistData is set by the default-data item only.
// False, with why, when the stream is damaged past its head: bytes are
// left after the last item, or a file of a version that holds every item
// lacks one.
bool readHeader(TKXReader& reader, TClientdataRecord& rec, const QString& FPath, const QString& FName,
                bool& errorReadingDefaultJoistData, QString* why = nullptr);

// The older fixed record; bytes shorter than the record are taken as the
// start of a zero-filled record, and then the four older nail flags are set.
// False, with why, when the bytes cannot be such a record: none at all, a
// text with characters no text holds, a flag that is neither 0 nor 1, or a
// state out of range.
bool readFixedRecord(const QByteArray& bytes, TClientdataRecord& rec, QString* why = nullptr);

} // namespace LumoraClientDataClass

class TLumoraClientdata
{
public:
    TClientdataRecord ClientdataRecord;
    TDateTime PrintDate = 0.0;   // not stored; set by every Load

    // A new job: the record emptied, then the defaults of a new header.
    // The flag has no effect. Also allows the job to be saved again after
    // a failed Load.
    void Init(bool UseInVantreesOffice);

    // Reads FPath + FName + ".TCT" into the record (emptied first; a missing
    // file leaves it empty). False, with the record as it was, when the file
    // exists and cannot be read, or holds damaged content (empty, cut short,
    // or neither a whole stream nor a fixed record); a damaged head is read
    // as the older fixed record. A header that failed is not saved over
    // until Init or a load succeeds.
    bool QuickLoad(const QString& FPath, const QString& FName, bool& ErrorReadingDefaultJoistDate);

    // Opens the job FPath + FName, or starts a new one when it has no header:
    // empties the local copy of a data base on another file system, reads the
    // header (default joist, rafter and sub-floor data it lacks come from the
    // default-data profile of "LoadProfile.dta" / "LoadProfileNZ.dta", else
    // from the takeoff settings), turns an older bracket price list into a
    // state (VanrUserID 1) or ALL, drops kept cost profiles whose job copies
    // are gone (CheckUserName), refreshes the shortcut notes, and offers to
    // put the user's name in place of another detailer's (CheckUserName;
    // Yes saves the header at once). False when the header exists and cannot
    // be read: the object keeps what it held, and the job is not saved over
    // until Init or a Load succeeds.
    bool Load(const QString& FPath, const QString& FName, const QString& SystemPath,
              const TLumoraSystemData& LumoraSystemData, int VanrUserID, bool UseInVantreesOffice,
              bool CheckUserName);

    // Writes FPath + FName + ".TCT" (through a temporary file, so a failed
    // save leaves the old header whole), after offering to keep the cost
    // profiles with the job when VanrUserID is 1. False with lastError().
    bool Save(const QString& FPath, const QString& FName, const QString& DataBaseSystemPath,
              const QString& OrigionalDataBaseSystemPath, const QString& SystemPath, int VanrUserID);
    // The steps of Save before the writing, and the file's bytes, for a
    // caller that writes the header together with the job's other files
    // (in the job folder, with nothing staged). False with lastError() when
    // the header is not to be saved over.
    bool PrepareSave(const QString& FPath, const QString& FName, const QString& DataBaseSystemPath,
                     const QString& OrigionalDataBaseSystemPath, int VanrUserID, QByteArray& bytes);

    // The cost files to read; both may show the missing-copy message.
    QString GetTimberCostProfileToUse(const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                                      const QString& FPath, const QString& FName);
    QString GetBracketCostProfileToUse(const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                                       const QString& FPath, const QString& FName);

    QString lastError() const { return m_lastError; }

#define LUMORA_HEADER_VALUE(Type, Name) \
    Type Get##Name() const { return ClientdataRecord.Name; } \
    void Put##Name(const Type& S) { ClientdataRecord.Name = S; }

    LUMORA_HEADER_VALUE(QString, ClientName)
    LUMORA_HEADER_VALUE(QString, ClientContact)
    LUMORA_HEADER_VALUE(QString, ClientEmail)
    LUMORA_HEADER_VALUE(QString, ClientFax)
    LUMORA_HEADER_VALUE(QString, ClientAddress)
    LUMORA_HEADER_VALUE(QString, ClientNumber)
    LUMORA_HEADER_VALUE(QString, JobName)
    LUMORA_HEADER_VALUE(QString, BuilderName)
    LUMORA_HEADER_VALUE(QString, JobAddress)
    LUMORA_HEADER_VALUE(QString, JobPropertyTitle)
    LUMORA_HEADER_VALUE(QString, BuildingClassification)
    LUMORA_HEADER_VALUE(QString, BuildingType)
    LUMORA_HEADER_VALUE(QString, Reference)
    LUMORA_HEADER_VALUE(QString, Notes)
    LUMORA_HEADER_VALUE(QString, DefaultLoadProfile)
    LUMORA_HEADER_VALUE(QString, DefaultExternalWall)
    LUMORA_HEADER_VALUE(QString, DefaultInternalWall)
    LUMORA_HEADER_VALUE(QString, TakeoffDefaultDataProfile)
    LUMORA_HEADER_VALUE(QString, PurchaseOrderNumber)
    LUMORA_HEADER_VALUE(QString, AmmendmentNumber)
    LUMORA_HEADER_VALUE(QString, BuildersNotes)
    LUMORA_HEADER_VALUE(QString, DetailerName)
    LUMORA_HEADER_VALUE(QString, JobDataBaseNumber)
    LUMORA_HEADER_VALUE(bool, UseMaximumStockLengths)
    LUMORA_HEADER_VALUE(bool, DeliverToJobAddress)
    LUMORA_HEADER_VALUE(bool, Preliminary)
    LUMORA_HEADER_VALUE(bool, Copyright)
    LUMORA_HEADER_VALUE(bool, Ammendment)
    LUMORA_HEADER_VALUE(bool, SpecifyIBeamHoles)
    LUMORA_HEADER_VALUE(bool, UseTimberCostProfileSavedWithFile)
    LUMORA_HEADER_VALUE(bool, UseBracketCostProfileSavedWithFile)
    LUMORA_HEADER_VALUE(bool, UseEuroCodeDynamicCheckEquations)
    LUMORA_HEADER_VALUE(qint32, OverrideMaximumStockLength)
    LUMORA_HEADER_VALUE(qint32, SupplyRandomBlockingLengths)
    LUMORA_HEADER_VALUE(qint32, SupplyRandomBlockingLengthValue)
    LUMORA_HEADER_VALUE(TDateTime, DeliveryDate)
    LUMORA_HEADER_VALUE(double, TimberCostIncrease)
    LUMORA_HEADER_VALUE(double, MetalCostIncrease)
    LUMORA_HEADER_VALUE(double, OverAllCostIncrease)
    LUMORA_HEADER_VALUE(TCutToType, CutIBeamsTo)
    LUMORA_HEADER_VALUE(MaterialCodeTypeSet, MaterialCodeType)
#undef LUMORA_HEADER_VALUE

    QString GetTimberCostProfile_() const { return ClientdataRecord.TimberCostProfile; }
    void PutTimberCostProfile_(const QString& S) { ClientdataRecord.TimberCostProfile = S; }
    QString GetBracketCostProfile_() const { return ClientdataRecord.BracketCostProfile; }
    void PutBracketCostProfile_(const QString& S) { ClientdataRecord.BracketCostProfile = S; }
    bool GetAutoSelectIBeamsToSaw_() const { return ClientdataRecord.AutoSelectIBeamsToSaw; }
    void PutAutoSelectIBeamsToSaw(bool S) { ClientdataRecord.AutoSelectIBeamsToSaw = S; }
    TDateTime GetPrintDate() const { return PrintDate; }
    void PutPrintDate(TDateTime S) { PrintDate = S; }

    // ALL when ReturnAll, otherwise the job's state.
    TState GetState(bool ReturnAll) const { return ReturnAll ? ALL : ClientdataRecord.State; }
    void PutState(TState S) { ClientdataRecord.State = S; }
    int GetStructureType() const { return ClientdataRecord.StructureType; }
    // Keeps the low 8 bits.
    void PutStructureType(int S) { ClientdataRecord.StructureType = static_cast<quint8>(S & 0xFF); }
    QString GetStructureTypeString_() const;

    // Each first gives the stored material the job's structure type as its
    // structural category.
    TTimberPropertiesRecord GetJoistDefaultMaterial();
    TTimberPropertiesRecord GetFloorBeamDefaultMaterial();
    TTimberPropertiesRecord GetRafterDefaultMaterial();
    TTimberPropertiesRecord GetRoofBeamDefaultMaterial();
    void PutJoistDefaultMaterial(const TTimberPropertiesRecord& S) { ClientdataRecord.JoistDefaultMaterial = S; }
    void PutFloorBeamDefaultMaterial(const TTimberPropertiesRecord& S) { ClientdataRecord.FloorBeamDefaultMaterial = S; }
    void PutRafterDefaultMaterial(const TTimberPropertiesRecord& S) { ClientdataRecord.RafterDefaultMaterial = S; }
    void PutRoofBeamDefaultMaterial(const TTimberPropertiesRecord& S) { ClientdataRecord.RoofBeamDefaultMaterial = S; }

    // The records inside the header, changed in place by the callers.
    PDefaultJoistData GetDefaultJoistData() { return &ClientdataRecord.DefaultJoistData; }
    PDefaultJoistData GetDefaultRafterData() { return &ClientdataRecord.DefaultRafterData; }
    PDefaultSubFloorData GetDefaultSubFloorData() { return &ClientdataRecord.DefaultSubFloorData; }
    PDefaultFloorBeamData GetDefaultFloorBeamData() { return &ClientdataRecord.DefaultFloorBeamData; }

    // I from 1 to 4; empty (or ignored) for any other I.
    QString GetSupportingDocumentsTitle(int I) const { return supportingDocument(I, 1); }
    QString GetSupportingDocumentsReference(int I) const { return supportingDocument(I, 2); }
    QString GetSupportingDocumentsDate(int I) const { return supportingDocument(I, 3); }
    void PutSupportingDocumentsTitle(int I, const QString& S) { putSupportingDocument(I, 1, S); }
    void PutSupportingDocumentsReference(int I, const QString& S) { putSupportingDocument(I, 2, S); }
    void PutSupportingDocumentsDate(int I, const QString& S) { putSupportingDocument(I, 3, S); }

    // Labels from List, every include flag False.
    void PutNailAndScrewList_(const QStringList& List);
    // Exact, case-sensitive comparison.
    bool NailAndScrewInList(const QString& S) const;
    // Index of the first label equal to S; 0 when there is none.
    int GetNailAndScrewPosition(const QString& S) const;
    // Pos from 0; False (or ignored) outside the list.
    bool GetIncludeNailAndScrew(int Pos) const;
    void PutIncludeNaleAndScrew(int Pos, bool S);

private:
    QString supportingDocument(int I, int J) const;
    void putSupportingDocument(int I, int J, const QString& S);
    void fillDefaultDataFromProfile(const QString& SystemPath, const QString& DataBaseSystemPath,
                                    const QString& OrigionalDataBaseSystemPath, bool UseInVantreesOffice);
    bool writeHeaderFile(const QString& fileName);
    bool prepareSave(const QString& FPath, const QString& FName, const QString& DataBaseSystemPath,
                     const QString& OrigionalDataBaseSystemPath, int VanrUserID);
    static QString jobKey(const QString& FPath, const QString& FName);

    QString m_lastError;
    // The job whose header failed to load; it is not saved over.
    QString m_failedJob;
};
