#pragma once

#include "core/load/Kelvraatyp.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The connection selector's catalogue classes as every program reads them:
// the bracket catalogue "CONNECT DATA.SYS" (fixed records in the program
// folder), the nail-and-screw list "Nail and Screw Data.DTA" and the
// bracket costs of a cost profile.
namespace ConnectionsDataClass {

inline const QString ConnectDataFile = QStringLiteral("CONNECT DATA.SYS");
inline const QString NailAndScrewFile = QStringLiteral("Nail and Screw Data.DTA");
inline const QString BracketCostFolder = QStringLiteral("COST PROFILES\\BRACKET COSTS\\");
inline const QString DefaultCostProfile = QStringLiteral("DEFAULT");

// Capacity factors a record without its own gets (cases 1, 2 and 3).
inline constexpr double DefaultCapacityFactor1 = 0.85;
inline constexpr double DefaultCapacityFactor2 = 0.8;
inline constexpr double DefaultCapacityFactor3 = 0.75;

// One fixing option of a bracket: capacities in kN for capacity case 1.
struct TBracketCapacityRecord {
    double MaxLoadUp = 0.0;
    double MaxLoadDown = 0.0;
    string255 Nail;
    qint32 NumberOfNails = 0;

    static constexpr int RecordSize = 276;

    friend bool operator==(const TBracketCapacityRecord&, const TBracketCapacityRecord&) = default;
};

// One catalogue record; little-endian, 2388 bytes, no header.
struct TConnectRec {
    qint32 FileVersion = 0;
    string255 FName;
    string255 Notes;
    string100 ConnectName;
    qint32 BracketsPerBox = 0;
    qint32 BracketDepthMin = 0;   // mm
    qint32 BracketWidthMin = 0;   // mm
    std::array<TBracketCapacityRecord, 4> BracketCapacityRecord;
    qint32 BracketDepthMax = 0;   // mm
    double CapacityFactor1 = 0.0;
    double CapacityFactor2 = 0.0;
    double CapacityFactor3 = 0.0;
    string20 KODRELProductNumber;
    std::array<char, 32> Spare{};
    bool BracketTopMounted = false;
    qint16 MountingType = 0;      // 0 face mounted, 1 top mounted, 2 other
    bool NewMountingTypeSet = false;
    qint32 BracketWidthMax = 0;   // mm
    string40 Spare1;
    string255 Spare2;
    string255 Spare3;

    static constexpr int RecordSize = 2388;

    friend bool operator==(const TConnectRec&, const TConnectRec&) = default;
};

// The record at the start of `bytes` (at least RecordSize of them).
TConnectRec readConnectRec(QByteArrayView bytes);
// The record form, field by field at its offsets; padding and the unused
// tails of texts are zero.
QByteArray writeConnectRec(const TConnectRec& rec);
// What Load does to a record it takes: a maximum below its minimum becomes
// the minimum, the older width maximum 1 ("no limit") becomes 0, and a
// capacity factor of 0 takes its default.
void tidyLoadedRec(TConnectRec& rec);

inline const QString OldestConnectFile = QStringLiteral("CONNECT.SYS");
// Record sizes of the two older catalogue layouts.
inline constexpr int Version0RecordSize = 1296;
inline constexpr int OldestRecordSize = 1292;
// A record of the oldest layout ("CONNECT.SYS") at the start of `bytes`
// (at least OldestRecordSize of them) in the current record's form; the
// nail flag gives "3.75x40 nails" (set) or "3.15x35 nails".
TConnectRec readOldestConnectRec(QByteArrayView bytes);

} // namespace ConnectionsDataClass

// The bracket catalogue, positioned on one record.
class TConnectionDesignData {
public:
    using TConnectRec = ConnectionsDataClass::TConnectRec;

    // Makes current the first record whose picture name or bracket name
    // equals the given one (ignoring case) or whose position is FilePos
    // (from 0; -1 for none). False, with an all-zero record, when none
    // matches or the catalogue cannot be read. A catalogue that ends inside
    // a record is reported through the message helpers and left as it is.
    bool Load(const QString& SystemPath, const QString& FName, const QString& ConnectionName, int FilePos);
    // One line per record, in file order: name + "," + position.
    void LoadAll(const QString& SystemPath, QStringList& List);
    // Every record in file order, untouched; false (with lastError) when
    // there is no catalogue or it cannot be read.
    bool ReadAll(const QString& SystemPath, QList<TConnectRec>& Records);
    // Writes the current record (version 1) over the first record whose
    // picture name is byte for byte the same, or appends it. A catalogue
    // that cannot be read whole is left as it is: false, reported.
    bool Save(const QString& SystemPath);
    // Removes the records at the listed positions (from 0, as text); true
    // and nothing done without a catalogue.
    bool DeleteList(const QString& SystemPath, const QStringList& ListToDelete);
    // Brings an older catalogue to the current layout: "CONNECT.SYS" when
    // there is no "CONNECT DATA.SYS" (removed once the new file is whole),
    // or a "CONNECT DATA.SYS" of the 1296-byte records. A part record at
    // the end of an older file is not read. The selector runs this before
    // anything reads the catalogue; the other programs refuse an older one.
    // True when the catalogue is now current (or there is none).
    bool ConvertOlderCatalogue(const QString& SystemPath);
    const QString& lastError() const { return m_lastError; }

    const TConnectRec& ConnectRec() const { return m_rec; }

    QString GetFName() const { return m_rec.FName; }
    QString GetConnectName() const { return m_rec.ConnectName; }
    QString GetNotes() const { return m_rec.Notes; }
    int GetBracketsPerBox() const { return m_rec.BracketsPerBox; }
    // Timber sizes the bracket fits, mm; 0 is no limit.
    int GetBracketDepthMin() const { return m_rec.BracketDepthMin; }
    int GetBracketDepthMax() const { return m_rec.BracketDepthMax; }
    int GetBracketWidthMin() const { return m_rec.BracketWidthMin; }
    int GetBracketWidthMax() const { return m_rec.BracketWidthMax; }
    double GetCapacityFactor1() const { return m_rec.CapacityFactor1; }
    double GetCapacityFactor2() const { return m_rec.CapacityFactor2; }
    double GetCapacityFactor3() const { return m_rec.CapacityFactor3; }
    void GetKODRELProductNumber(QString& S) const { S = m_rec.KODRELProductNumber; }
    bool GetBracketTopMounted_() const { return m_rec.BracketTopMounted; }
    // Option I, 1 to 4; empty or 0 for any other I.
    QString GetNail(int I) const;
    int GetNumberOfNails(int I) const;
    // Capacity of option I in kN for capacity case 1, 2 or 3 (cases 2 and 3
    // scaled by their factor over case 1's); any other case gives the
    // stored value, as does a record without a case-1 factor.
    double GetMaxLoadUp_(int I, int CapacityFactorNumber) const;
    double GetMaxLoadDown(int I, int CapacityFactorNumber) const;
    // The older Boolean gives the mounting until a mounting type is set.
    int GetBracketMountingType();
    void PutBracketMountingType(int S);

    // Texts are cut to their field (255; 100 for the bracket name, 20 for
    // the product number). Options I 1 to 4; any other I changes nothing.
    void PutFName(const QString& S) { m_rec.FName = S; }
    void PutConnectName(const QString& S) { m_rec.ConnectName = S; }
    void PutNotes(const QString& S) { m_rec.Notes = S; }
    void PutBracketsPerBox(int S) { m_rec.BracketsPerBox = S; }
    void PutBracketDepthMin(int S) { m_rec.BracketDepthMin = S; }
    void PutBracketDepthMax(int S) { m_rec.BracketDepthMax = S; }
    void PutBracketWidthMin(int S) { m_rec.BracketWidthMin = S; }
    void PutBracketWidthMax(int S) { m_rec.BracketWidthMax = S; }
    void PutCapacityFactor1(double S) { m_rec.CapacityFactor1 = S; }
    void PutCapacityFactor2(double S) { m_rec.CapacityFactor2 = S; }
    void PutCapacityFactor3(double S) { m_rec.CapacityFactor3 = S; }
    void PutKODRELProductNumber(const QString& S) { m_rec.KODRELProductNumber = S; }
    void PutBracketTopMounted_(bool S) { m_rec.BracketTopMounted = S; }
    void PutNail(int I, const QString& S);
    void PutNumberOfNails(int I, int S);
    void PutMaxLoadUp(int I, double S);
    void PutMaxLoadDown(int I, double S);
    void PutConnectRec(const TConnectRec& rec) { m_rec = rec; }

private:
    bool readCatalogue(const QString& SystemPath, QByteArray& bytes);
    double scaled(double value, int CapacityFactorNumber) const;

    TConnectRec m_rec;
    QString m_lastError;
};

// The nail and screw kinds with their box sizes and product codes.
class TNailAndScrewDataClass {
public:
    struct TNailAndScrewDataRecord {
        QString Description;
        QList<qint32> NumberPerBox;
        QStringList SizeofBox;
        QStringList KODRELCODE;

        friend bool operator==(const TNailAndScrewDataRecord&, const TNailAndScrewDataRecord&) = default;
    };

    // Reads SystemPath + "Nail and Screw Data.DTA", or takes the four
    // built-in kinds when there is no such file. A damaged file (no kind
    // count, a kind or count that is not there or not a whole number of 0
    // or more) is reported and gives no kinds: see loaded().
    explicit TNailAndScrewDataClass(const QString& SystemPath);
    // False when the file was there and damaged.
    bool loaded() const { return m_loaded; }

    // Rewrites the file from the list, then empties the list. A failed
    // write is reported, keeps the list and the old file, and gives false.
    bool Save(const QString& SystemPath);
    const QString& lastError() const { return m_lastError; }

    void GetAllDescriptions(QStringList& List) const;
    bool SetCurrentNailAndScrew(const QString& Description, int Pos);
    void AddNewNailAndScrew(const QString& Description);
    void DeleteNewNailAndScrew(const QString& Description);

    // The current kind; box index I from 0. Empty values without one.
    QString GetNailDescription() const;
    int GetNumberOfSizeofBox() const;
    int GetNumberPerBox(int I) const;
    QString GetSizeofBox(int I) const;
    QString GetKODRELCODE(int I) const;
    void SetSizeofBoxandNumberPerBoxSize(int Num);
    void PutNumberPerBox(int I, int Num);
    void PutSizeofBox(int I, const QString& S);
    void PutKODRELCODE(int I, const QString& S);

    const QList<TNailAndScrewDataRecord>& NailAndScrewData() const { return m_data; }

private:
    TNailAndScrewDataRecord* current();
    const TNailAndScrewDataRecord* current() const;

    QList<TNailAndScrewDataRecord> m_data;
    int CurrentPosition = -1;
    QString m_lastError;
    bool m_loaded = true;
};

// The bracket costs of one cost profile (ini text, one file per profile in
// the data-base folder's "COST PROFILES\BRACKET COSTS\").
class TConnectCostData {
public:
    // FileToUse, when it exists, is read instead of a profile. Users other
    // than the supplier's own staff (VanrUserID 1) always get the default
    // profile. ShowFileNotFoundError is accepted and not used.
    TConnectCostData(const QString& SystemPath, const QString& DataBaseSystemPath,
                     const QString& OrigionalDataBaseSystemPath, const QString& FileToUse,
                     const QString& CostProfile_, bool ShowFileNotFoundError, int VanrUserID);

    // Unit cost and cost of a box; 0 for a name not listed. Names compare
    // without regard to case.
    double GetCost(const QString& ConnectName) const;
    double GetCostPerBox(const QString& ConnectName) const;
    // A blank name is ignored; a new one is added with "0" for the other
    // value. Costs are kept as text with 2 decimals.
    void PutCost(const QString& ConnectName, double Cost);
    void PutCostPerBox(const QString& ConnectName, double Cost);
    // With SaveCosts, rewrites the cost file in one save (the profile name
    // first when one is given) and copies it over AltCostFile; then empties
    // the lists. A failed write is reported: false, the files as they were.
    bool Free(bool SaveCosts, const QString& CostProfile);
    const QString& lastError() const { return m_lastError; }

    QString CostFile() const { return m_costFile; }
    QString AltCostFile() const { return m_altCostFile; }

private:
    qsizetype find(const QString& ConnectName) const;

    QStringList ConnectNameList;
    QStringList CostList;
    QStringList CostPerBoxList;
    QString m_costFile;
    QString m_altCostFile;
    QString m_lastError;
};

namespace ConnectionsDataClass {
inline const QString BracketCostProfileList = QStringLiteral("Bracket Cost Profiles.DTA");
// The older single cost file of the data-base folder, moved into the
// default profile.
inline const QString OlderCostFile = QStringLiteral("ConnCost ALL.Dat");
inline const QString BadCostProfileName = QStringLiteral("A cost profile name may not hold \\, / or ..");
} // namespace ConnectionsDataClass

// The bracket cost profiles for a pick list: the key names of section
// "Profiles" of "COST PROFILES\BRACKET COSTS\Bracket Cost Profiles.DTA" in
// the working data folder (copied from the shared one when missing there),
// with "DEFAULT" first.
void LoadBracketCostProfileList(const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                                QStringList& List);
// Adds Name to the profile list of the working data folder and copies the
// list to the shared one. A name holding "\", "/" or ".." is refused
// (BadCostProfileName, reported): false.
bool AddBracketCostProfile(const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                           const QString& Name);

namespace ConnectionsDataClass {

inline const QString SelectionFileExtension = QStringLiteral(".TCN");

// One selection of a job: the bracket chosen for some marks, the record of
// the job's ".TCN" file (3080 bytes, little-endian, no header; texts of at
// most 255 UTF-16 code units, zero-terminated in 256).
struct TConnectDetails {
    QString SelectedMarks;     // the marks served, each followed by ","
    QString ConnectFName;      // the bracket's picture file name
    QString Notes;
    qint32 ConnectionOption = 0;   // fixing option 1..4, -1 when none was determined
    QString Spare1;
    QString Spare2;
    QString Spare3;

    static constexpr int RecordSize = 3080;
    static constexpr int TextUnits = 256;

    friend bool operator==(const TConnectDetails&, const TConnectDetails&) = default;
};

QByteArray writeConnectDetails(const TConnectDetails& details);
// False (with the reason) when the record is not one this layout can hold.
bool readConnectDetails(QByteArrayView bytes, TConnectDetails& details, QString& why);
// Whether the marks text (each mark followed by ",") holds Mark as a whole
// item; Mark may be given with or without its comma.
bool MarksHold(const QString& Marks, const QString& Mark);
// The marks text without that whole item.
QString RemoveMark(const QString& Marks, const QString& Mark);

} // namespace ConnectionsDataClass

// The connections selected for a job, in selection order, with the job's
// marks for the selector's pickers.
class TSelectedDetails {
public:
    using TConnectDetails = ConnectionsDataClass::TConnectDetails;

    void DisposeCD();
    // Appends an empty entry (option 0) and makes it current.
    TConnectDetails& AddNewCD();

    // Replaces the entries by those of FPath + FName + ".TCN" (none when
    // there is no file), then reads the job's marks. A damaged file is
    // reported and changes nothing: false with lastError().
    bool Load(const QString& FPath, const QString& FName);
    // Writes the entries to FPath + FName + ".TCN"; with none the file is
    // removed, so that deleted selections stay deleted. A failed write or
    // removal is reported: false with lastError().
    bool Save(const QString& FPath, const QString& FName);
    const QString& lastError() const { return m_lastError; }

    // The marks of the job's design-marks file; none without one.
    void LoadMarksList(const QString& FPath, const QString& FName);
    // Reactions, description and span string of that mark of the job's
    // design-marks file (Australian materials); zero reactions and an empty
    // span string when there is no such file or mark. True when it loaded.
    bool LoadReactions(const QString& FPath, const QString& FName, const QString& Mark);
    void GetMarks(QStringList& S) const { S = MarkList; }
    QString GetDescription() const { return Description; }
    // Reaction (kN, downward positive) of support 1..10 under combination
    // 1..15 of the mark last loaded; 0 outside those ranges.
    double GetReact(int ReactNum, int LC) const;
    QString GetSpanStr() const { return SpanStr; }

    // The current entry; empty values without one.
    QString GetMark() const;
    QString GetNotes() const;
    QString GetConnectFName() const;
    int GetConnectionOption() const;

    // Updates the entry of that picture with that option, or appends one;
    // texts are cut to 255 characters.
    void PutConnectDetails(const QString& Marks, const QString& ConnectFName, const QString& Notes,
                           int ConnectionOption);
    // The first or next entry becomes current (false past the last); its
    // bracket is loaded by picture name into ConnData when one is given.
    bool SetStartCD(const QString& SystemPath, TConnectionDesignData* ConnData);
    bool SetNextCD(const QString& SystemPath, TConnectionDesignData* ConnData);
    // Walks to the first entry of that picture.
    bool FoundConnection(const QString& ConnectFName, const QString& SystemPath, TConnectionDesignData* ConnData);
    // The first entry of another picture whose marks hold Mark as a whole
    // item (with or without its comma) becomes current: B1 is not in AB1.
    bool MarkExists(const QString& Mark, const QString& ConnectFName);
    // Removes the first entry of that picture.
    void DeleteConnection(const QString& ConnectFName);

    const QList<TConnectDetails>& entries() const { return m_entries; }

private:
    bool loadCurrent(const QString& SystemPath, TConnectionDesignData* ConnData);

    QList<TConnectDetails> m_entries;
    qsizetype CD = -1;
    QStringList MarkList;
    QString Description;
    std::array<std::array<double, 15>, 10> Reactions{};
    QString SpanStr;
    QString m_lastError;
};
