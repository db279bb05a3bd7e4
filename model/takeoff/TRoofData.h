#pragma once

#include "model/jobs/LumoraProgramConstants.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// One record of a roof array, held as the values it is written from, kind
// by kind in file order: a record's line and the values after it take
// their integers, texts, Booleans, reals, timbers and text lists from
// these lists in turn. A value the record does not hold is written as 0,
// an empty text or False.
struct TRoofRecord {
    QList<qint32> Integers;
    QStringList Texts;
    QList<bool> Booleans;
    QList<double> Reals;
    QList<TTimberPropertiesRecord> Timbers;
    QList<QStringList> Lists;

    friend bool operator==(const TRoofRecord&, const TRoofRecord&) = default;
};

// The roof side of a job as the order sees it: the roof members (kept as
// they are given and written back in the roof file's form), the override
// order lengths of roof materials and whether the job's order was sent.
// Save writes <job>.TRD, a value stream of twenty blocks; nothing reads
// it back.
class TRoofData {
public:
    static inline const QString FileExtension = QStringLiteral(".TRD");
    static constexpr int NumberOfRoofArrays = 13;

    TRoofData() = default;

    bool GetTESSORorOrdanoOrderSent() const { return OrderSent; }
    void PutTESSORorOrdanoOrderSent(bool S) { OrderSent = S; }

    // Override order lengths, one record per material (the letter case
    // counts). The cursor rules are the job root's.
    void AddOverRideOrderLengthPtr(const QString& Material);
    bool SetOverRideOrderLengthPtr(const QString& Material, bool CreateNew);
    bool SetOverRideOrderLengthtoStart();
    bool SetNextOverRideOrderLength();
    POverRideOrderLengthData GetOverRideOrderLengthPtr();
    void DeleteOverRideOrderLengthPtr(const QString& Material);
    QString GetOverRideMaterial() const;
    // The cursor's list itself; null with no record under the cursor.
    QStringList* GetGroupedOrderLength();
    void PutGroupedOrderLength(const QStringList& S);
    const QList<TOverRideOrderLengthData>& overRideOrderLengths() const { return StartOverRideOrderLengthData; }

    // Writes FPath + FName + ".TRD" anew. False, with a message and the
    // file as it was, when it could not be written. Leaves the override
    // cursor empty.
    bool Save(const QString& FPath, const QString& FName);
    const QString& lastError() const { return m_lastError; }

    // The roof member data, kept as given.
    std::array<QList<TRoofRecord>, NumberOfRoofArrays> RoofArrays;
    QString RoofText;                                  // block 7
    std::array<TTimberPropertiesRecord, 9> Timbers;    // block 11
    TRoofRecord Values;                                // block 12
    std::array<TTimberPropertiesRecord, 3> MoreTimbers;   // block 13
    TRoofRecord MoreValues;                            // block 17

private:
    bool OrderSent = false;
    QList<TOverRideOrderLengthData> StartOverRideOrderLengthData;
    qsizetype OverRideOrderLengthData = -1;
    QString m_lastError;
};

namespace RoofDataClassUnit {
// The bytes of the roof file of `roof`, as Save writes them.
QByteArray RoofFileBytes(const TRoofData& roof);
} // namespace RoofDataClassUnit
