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
    // built-in kinds when there is no such file.
    explicit TNailAndScrewDataClass(const QString& SystemPath);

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

    QString CostFile() const { return m_costFile; }
    QString AltCostFile() const { return m_altCostFile; }

private:
    qsizetype find(const QString& ConnectName) const;

    QStringList ConnectNameList;
    QStringList CostList;
    QStringList CostPerBoxList;
    QString m_costFile;
    QString m_altCostFile;
};
