#pragma once

#include "core/files/KXFont.h"
#include "core/load/BoundedArray.h"
#include "core/load/Kelvraatyp.h"
#include "model/settings/RecordImage.h"

#include <QString>

class PrinterSelection;

// The settings every program of the newer family shares: the current and
// the ten last takeoff jobs, the print and A3 schedule fonts, company and
// user details, printers, the shared data-base folder, order and saw file
// folders, minimum nail numbers, users, display, autosave and update-check
// options. Kept in "LumoraSystemData.sys" in the program folder as one
// fixed record of 45,772 bytes, read and written whole.
namespace LumoraSystemDataClass {

inline const QString FileName = QStringLiteral("LumoraSystemData.sys");
// The local working copy of a data base on another file system, in the
// program folder.
inline const QString TempDatabaseFolder = QStringLiteral("Temp Database\\");
inline const QString DefaultSalesStaffUserID = QStringLiteral("Sales Staff");

// Folder (first 255 characters and the rest) and job name of a last file.
struct TLastFileEntry {
    string255 Path1;
    string255 Path2;
    string255 Name;

    static constexpr int RecordSize = 768;

    friend bool operator==(const TLastFileEntry&, const TLastFileEntry&) = default;
};

struct TUserDetails {
    string255 Company;
    string255 SubHeading;
    string255 Address;
    string20 State;
    string10 PostCode;
    string20 Phone;
    string20 Fax;
    string20 RegNo;
    string20 UserStr;   // shown as "User Name : " and the name

    static constexpr int RecordSize = 884;

    friend bool operator==(const TUserDetails&, const TUserDetails&) = default;
};

constexpr int NailCount = 101;   // index 0 to 100

// The file, byte for byte. The reserved areas (8 bytes at 1924, 20 at
// 1952, 4 at 5304) and alignment gaps are not fields; they are written back
// as they were read.
struct TSysData {
    string255 LastFileName;
    string255 LastFilePath1;
    string255 LastFilePath2;
    TVantreeFontRec FontRec;
    TUserDetails UserDetails;
    bool PrintInColor = false;
    bool ShowCost = false;
    bool ShowUnitCost = false;
    qint32 NumConnectCol = 0;
    qint32 SchedMarkWidth = 0;
    qint32 SchedSizeWidth = 0;
    qint32 SchedWidth = 0;
    qint32 SchedPictWidth = 0;
    bool Spare = false;
    string255 emailaddress;
    BoundedArray<TLastFileEntry, 1, 4> LastFiles;
    bool ShowPostByOthers = false;
    string255 Mobile;
    bool PrintToScale = false;
    qint32 PrintScale = 0;
    string255 CurrentTimberCostProfile;
    bool SnapInternalLines = false;
    string40 Suburb;
    BoundedArray<TLastFileEntry, 5, 10> LastFiles2;
    bool BracketsAsBoxes = false;
    bool ShowElevations = false;
    bool AutoSaveTakeoffData = false;
    qint32 AutoSaveDelay = 0;           // minutes
    string255 CurrentPrinter;
    bool CalcExactBlockingLength = false;
    string255 A3Printer;
    bool DetermineCuttingSchedule = false;
    BoundedArray<qint32, 1, 4> NotUsed;  // older files: minimums of the four standard nails
    TVantreeFontRec A3ScheduleFontRec;
    string255 DataBaseSystemPath;
    BoundedArray<qint32, 0, 100> MinNumNails;
    BoundedArray<string255, 0, 100> NailDescription;
    string15 VantreeCustomerNumber;
    string255 VantreeCustomerNumberSourceFile;
    string255 XMLFileLocation;
    double DefaultCostIncreaseEdit = 0.0;   // %
    bool ShowSnapAssistantpopup = false;
    BoundedArray<string255, 1, 10> UserList;
    string255 SawFileLocation;
    BoundedArray<string255, 1, 10> UserSignatureFile;
    BoundedArray<string20, 1, 10> UserRegNo;
    string255 OrdanoOrderFileLocation;
    string255 CurrUserSignatureFile;
    string255 Ordano_Branch_ID;
    string20 VantreeLoadPathDocNumber;
    string20 EngineerRegNo;
    bool CheckForUpdates = false;
    qint32 AutoUpdateNumberOfDaysEdit = 0;
    string255 SalesStaffUserID;
    string255 OrdanoQuoteFileLocation;
    bool DoSpellCheck = false;
    string255 SawTD2FileLocation;
    string255 PDFPrinter;

    static constexpr int RecordSize = 45772;

    friend bool operator==(const TSysData&, const TSysData&) = default;
};

void readSysData(const RecordImage& image, TSysData& data);
void writeSysData(const TSysData& data, RecordImage& image);

// Empties the local data-base copy SystemPath + "Temp Database\" so that
// reference files are fetched afresh: files are deleted and the folders
// below it and the folder itself removed. Only that folder is touched:
// when it is a symbolic link nothing is done, and links inside it are
// removed as links, never followed. Hidden entries are left alone, so a
// folder holding one stays. False when something could not be removed.
bool EmptyLocalDataBaseCopy(const QString& SystemPath);

// True when both folders exist and lie on different file systems (devices).
bool OnAnotherFileSystem(const QString& folder, const QString& otherFolder);

} // namespace LumoraSystemDataClass

class TLumoraSystemData
{
public:
    using TSysData = LumoraSystemDataClass::TSysData;

    TSysData SysData;
    // Scale of the plan printout for this run; not stored.
    bool UseBestFitScale = false;
    qint32 BestFitScale = 0;

    // Loads Path + "LumoraSystemData.sys" (Path ends in a separator); a
    // missing file gives the first-start defaults. CurrPrinter may be null
    // (no printers). Never reports an error.
    TLumoraSystemData(const QString& Path, PrinterSelection* CurrPrinter);

    // Writes the record over the start of the file; a longer file keeps its
    // bytes after the record. False, the old file whole, when it fails.
    bool Save(const QString& Path, PrinterSelection* CurrPrinter = nullptr);
    QString lastError() const { return m_lastError; }

    QString GetLastFileName() const { return SysData.LastFileName; }
    QString GetLastFilePath() const { return SysData.LastFilePath1.toQString() + SysData.LastFilePath2.toQString(); }
    void PutLastFileName(const QString& FPath, const QString& FName);
    // Entry I, 1 to 10; both empty for any other I.
    void GetLastFile(int I, QString& FPath, QString& FName) const;
    // Takes the job FPath + FName off the recent-file list (letter case
    // ignored, as PutLastFileName finds it): the entries after it move up
    // and the last one is emptied. The current job stays as it is.
    void RemoveLastFile(const QString& FPath, const QString& FName);

    bool SetCurrentPrinter(PrinterSelection* CurrPrinter);
    bool SetA3Printer(PrinterSelection* CurrPrinter);
    bool SetPDFPrinter(PrinterSelection* CurrPrinter);
    void PutCurrentPrinter(const QString& S) { SysData.CurrentPrinter = S; }
    void PutA3Printer(const QString& S) { SysData.A3Printer = S; }
    void PutPDFPrinter(const QString& S) { SysData.PDFPrinter = S; }
    QString GetCurrentPrinter() const { return SysData.CurrentPrinter; }
    QString GetA3Printer() const { return SysData.A3Printer; }
    QString GetPDFPrinter() const { return SysData.PDFPrinter; }

    void GetFontRec(KXFont& S) const;
    void PutFontRec(const KXFont& S);
    TVantreeFontRec GetFontRecord() const { return SysData.FontRec; }
    // A font without a name first takes the print font as the A3 font.
    void GetA3ScheduleFontRec(KXFont& S);
    void PutA3ScheduleFontRec(const KXFont& S);

    int GetMinNumNails_(const QString& Nail) const;
    // A new nail goes to the first free place; with all 101 in use it is
    // not added.
    void PutMinNumNails_(const QString& Nail, int S);

    // The data-base folder: SystemPath when the stored folder does not
    // exist; the stored folder when asked for the original or when it lies
    // on the program's file system; otherwise the local working copy
    // SystemPath + "Temp Database/".
    QString GetDataBaseSystemPath(const QString& SystemPath, bool ReturnOrigionalDataBasePath) const;
    void PutDataBaseSystemPath(const QString& S) { SysData.DataBaseSystemPath = S; }

    // pos from 1 to 10; empty (or ignored) for any other pos.
    QString GetUserFromList(int Pos) const;
    void PutUserInList(int Pos, const QString& S);
    QString GetUserSignatureFileInList(int pos) const;
    void PutUserSignatureFileInList(int pos, const QString& S);
    QString GetUserRegNoInList(int pos) const;
    void PutUserRegNoInList(int pos, const QString& S);

#define LUMORA_TEXT(Getter, Setter, Field) \
    QString Getter() const { return SysData.Field; } \
    void Setter(const QString& S) { SysData.Field = S; }
#define LUMORA_VALUE(Type, Name) \
    Type Get##Name() const { return SysData.Name; } \
    void Put##Name(Type S) { SysData.Name = S; }

    LUMORA_TEXT(GetUserDetailsCompany, PutUserDetailsCompany, UserDetails.Company)
    LUMORA_TEXT(GetUserDetailsSubHeading, PutUserDetailsSubHeading, UserDetails.SubHeading)
    LUMORA_TEXT(GetUserDetailsAddress, PutUserDetailsAddress, UserDetails.Address)
    LUMORA_TEXT(GetUserDetailsState, PutUserDetailsState, UserDetails.State)
    LUMORA_TEXT(GetUserDetailsPostCode, PutUserDetailsPostCode, UserDetails.PostCode)
    LUMORA_TEXT(GetUserDetailsPhone, PutUserDetailsPhone, UserDetails.Phone)
    LUMORA_TEXT(GetUserDetailsFax, PutUserDetailsFax, UserDetails.Fax)
    LUMORA_TEXT(GetUserDetailsRegNo, PutUserDetailsRegNo, UserDetails.RegNo)
    LUMORA_TEXT(GetUserDetailsUserStr_, PutUserDetailsUserStr, UserDetails.UserStr)
    LUMORA_TEXT(GetUserDetailsVantreeLoadPathDocNumber, PutUserDetailsVantreeLoadPathDocNumber, VantreeLoadPathDocNumber)
    LUMORA_TEXT(GetUserDetailsEngineerRegNo, PutUserDetailsEngineerRegNo, EngineerRegNo)
    LUMORA_TEXT(GetEmailaddress_, PutEmailaddress_, emailaddress)
    LUMORA_TEXT(GetSuburb, PutSuburb, Suburb)
    LUMORA_TEXT(GetMobile, PutMobile, Mobile)
    LUMORA_TEXT(GetVantreeCustomerNumber, PutVantreeCustomerNumber, VantreeCustomerNumber)
    LUMORA_TEXT(GetVantreeCustomerNumberSourceFile, PutVantreeCustomerNumberSourceFile, VantreeCustomerNumberSourceFile)
    LUMORA_TEXT(GetOrdanoOrderFileLocation, PutOrdanoOrderFileLocation, OrdanoOrderFileLocation)
    LUMORA_TEXT(GetOrdanoQuoteFileLocation, PutOrdanoQuoteFileLocation, OrdanoQuoteFileLocation)
    LUMORA_TEXT(GetSawFileLocation, PutSawFileLocation, SawFileLocation)
    LUMORA_TEXT(GetSawTD2FileLocation, PutSawTD2FileLocation, SawTD2FileLocation)
    LUMORA_TEXT(GetCurrUserSignatureFile, PutCurrUserSignatureFile, CurrUserSignatureFile)
    LUMORA_TEXT(GetOrdano_Branch_ID, PutOrdano_Branch_ID, Ordano_Branch_ID)
    LUMORA_TEXT(GetSalesStaffUserID, PutSalesStaffUserID, SalesStaffUserID)

    LUMORA_VALUE(qint32, NumConnectCol)
    LUMORA_VALUE(bool, PrintInColor)
    LUMORA_VALUE(bool, ShowCost)
    LUMORA_VALUE(bool, ShowUnitCost)
    LUMORA_VALUE(qint32, SchedMarkWidth)
    LUMORA_VALUE(qint32, SchedSizeWidth)
    LUMORA_VALUE(qint32, SchedWidth)
    LUMORA_VALUE(qint32, SchedPictWidth)
    LUMORA_VALUE(bool, ShowPostByOthers)
    LUMORA_VALUE(bool, PrintToScale)
    LUMORA_VALUE(qint32, PrintScale)
    LUMORA_VALUE(bool, SnapInternalLines)
    LUMORA_VALUE(bool, BracketsAsBoxes)
    LUMORA_VALUE(bool, ShowElevations)
    LUMORA_VALUE(bool, AutoSaveTakeoffData)
    LUMORA_VALUE(qint32, AutoSaveDelay)
    LUMORA_VALUE(bool, DetermineCuttingSchedule)
    LUMORA_VALUE(bool, DoSpellCheck)
    LUMORA_VALUE(bool, ShowSnapAssistantpopup)
    LUMORA_VALUE(bool, CheckForUpdates)
    LUMORA_VALUE(qint32, AutoUpdateNumberOfDaysEdit)
#undef LUMORA_TEXT
#undef LUMORA_VALUE

    double GetDefaultCostIncreaseEdit_() const { return SysData.DefaultCostIncreaseEdit; }
    void PutDefaultCostIncreaseEdit(double S) { SysData.DefaultCostIncreaseEdit = S; }
    bool GetUseBestFitScale() const { return UseBestFitScale; }
    void PutUseBestFitScale(bool S) { UseBestFitScale = S; }
    qint32 GetBestFitScale() const { return BestFitScale; }
    void PutBestFitScale(qint32 S) { BestFitScale = S; }

private:
    void load(const QString& Path, PrinterSelection* CurrPrinter);

    RecordImage m_image{TSysData::RecordSize};
    QString m_lastError;
};
