#pragma once

#include "programs/tiedown/TiedownConstants.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The catalogue of tie-down connections, per location: name, notes,
// picture, code and one capacity row (kN per joint group) per way of
// fixing. It is kept in "Tiedowns.DTA" in the program folder, a value
// stream: the version (1), then for each of the eleven locations the
// number of connections and each connection as name, notes, picture, code,
// the number of rows and each row as its fixing text and six extended
// floats (J2, J3, J4, JD4, JD5, JD6).
namespace TieDownConnectionClass {

struct TUpLiftCapacity {
    QString FixingDetails;
    std::array<double, TiedownConstants::JointGroupCount> TieDownValues{};

    friend bool operator==(const TUpLiftCapacity&, const TUpLiftCapacity&) = default;
};
using TUpLiftCapacityArray = QList<TUpLiftCapacity>;

struct TTieDownRecord {
    QString TieDownName;
    QString TieDownNotes;
    QString Picture; // file name in the "TieDown Pictures" sub-folder
    QString Code;    // the connection's detail number
    TUpLiftCapacityArray UpLiftCapacity;

    friend bool operator==(const TTieDownRecord&, const TTieDownRecord&) = default;
};
using TTieDownArray = QList<TTieDownRecord>;
using TAllTiedownsArray = std::array<TTieDownArray, TiedownConstants::TiedownLocationCount>;

inline constexpr qint32 FileVersion = 1;

} // namespace TieDownConnectionClass

class TTieDowns {
public:
    using TTiedownLocations = TiedownConstants::TTiedownLocations;
    using TJointGroup = TiedownConstants::TJointGroup;

    // An empty catalogue.
    TTieDowns() = default;
    // The catalogue of the folder's "Tiedowns.DTA"; empty when there is
    // none, and empty with readFailed() when it does not read whole.
    explicit TTieDowns(const QString& SystemPath);

    // When SaveData, writes the catalogue to the folder first; a catalogue
    // whose file did not read whole is not written over it. Then empties
    // the catalogue. False, with lastError(), when nothing was written.
    bool Free(const QString& SystemPath, bool SaveData);

    // The whole file into the catalogue, each location sorted by code.
    // False (catalogue empty, lastError() says why) on a stream that is
    // cut short or holds a count beyond its bytes.
    bool LoadFile(const QString& FileName);
    // As LoadFile, from the file's bytes.
    bool LoadBytes(const QByteArray& Bytes, const QString& Source);
    bool WriteFile(const QString& FileName);
    QByteArray fileBytes() const;

    bool readFailed() const { return m_readFailed; }
    const QString& lastError() const { return m_lastError; }

    // Positions count from 0. A location or position outside the lists
    // reads as empty (0 for numbers, -1 for a last row) and a setter given
    // one does nothing.
    int GetNumberTieDowns(TTiedownLocations TiedownLocations) const;
    void PutNumberTieDowns(TTiedownLocations TiedownLocations, int S);
    QString GetTieDownName(TTiedownLocations TiedownLocations, int Pos) const;
    QString GetTieDownNotes(TTiedownLocations TiedownLocations, int Pos) const;
    QString GetPicture(TTiedownLocations TiedownLocations, int Pos) const;
    QString GetCode(TTiedownLocations TiedownLocations, int Pos) const;
    void PutTieDownName(TTiedownLocations TiedownLocations, int Pos, const QString& S);
    void PutTieDownNotes(TTiedownLocations TiedownLocations, int Pos, const QString& S);
    void PutPicture(TTiedownLocations TiedownLocations, int Pos, const QString& S);
    void PutCode(TTiedownLocations TiedownLocations, int Pos, const QString& S);
    // The index of the last capacity row: the row count less one.
    int GetNumberOfConnections(TTiedownLocations TiedownLocations, int Pos) const;
    void PutNumberOfConnections(TTiedownLocations TiedownLocations, int Pos, int S);
    QString GetFixingDetails(TTiedownLocations TiedownLocations, int Pos, int ConnectionPos) const;
    void PutFixingDetails(TTiedownLocations TiedownLocations, int Pos, const QString& S, int ConnectionPos);
    double GetTieDownCapacity(TTiedownLocations TiedownLocations, int Pos, TJointGroup JValue,
                              int ConnectionPos) const;
    void PutTieDownCapacity(TTiedownLocations TiedownLocations, int Pos, double S, TJointGroup JValue,
                            int ConnectionPos);
    // The first connection of exactly that code, or -1.
    int FindTieDownCodePos(TTiedownLocations TiedownLocations, const QString& Code) const;
    // The first row of exactly that fixing text, or -1.
    int FindTieDownFixingDetailsPos(TTiedownLocations TiedownLocations, int Pos, const QString& FixingDetails) const;
    void DeleteTieDown(TTiedownLocations TiedownLocations, int Pos);

    const TieDownConnectionClass::TAllTiedownsArray& all() const { return AllTiedownsArray; }

private:
    const TieDownConnectionClass::TTieDownRecord* record(TTiedownLocations l, int Pos) const;
    TieDownConnectionClass::TTieDownRecord* record(TTiedownLocations l, int Pos);
    const TieDownConnectionClass::TUpLiftCapacity* row(TTiedownLocations l, int Pos, int ConnectionPos) const;
    TieDownConnectionClass::TUpLiftCapacity* row(TTiedownLocations l, int Pos, int ConnectionPos);

    TieDownConnectionClass::TAllTiedownsArray AllTiedownsArray;
    bool m_readFailed = false;
    QString m_lastError;
};

namespace TieDownConnectionClass {

// Orders one location's connections by code: for each position, every
// later one whose code sorts before it (CompareTwoMarks) is swapped with
// it, and the same later position is compared again.
void SortByCode(TTieDownArray& Connections);

// The connections of Location that resist Force for JointGroup: one entry
// per connection with at least one suitable capacity row, "location
// position row row ...", in catalogue order. A row is suitable when the
// force is at most its capacity or its capacity is below 0. Nothing when
// the force was not calculated without errors.
QStringList FindSuitableTieDowns(const TTieDowns& TieDowns, TiedownConstants::TTiedownLocations Location,
                                 TiedownConstants::TJointGroup JointGroup, double Force, bool CalculatedOk);

} // namespace TieDownConnectionClass
