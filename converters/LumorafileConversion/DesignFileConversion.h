#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace LumorafileConversion {

// One design mark of the old fixed-record file in its last layout
// (version 11): 5,876 bytes, little-endian, texts length-prefixed 8-bit.
struct TDesignRecord {
    static constexpr int Size = 5876;
    QByteArray Bytes = QByteArray(Size, '\0');
};

namespace DesignFileConversion {

// Record size of each layout version (1 to 11), 0 for any other.
int RecordSize(qint32 version);

// A version 11 record with every field at its default.
TDesignRecord NewRecord();

// The record of layout `version` (1 to 10) in `old` (RecordSize bytes)
// brought to version 11.
TDesignRecord UpgradeRecord(qint32 version, const char* old);

// The records of an old design file brought to version 11. False with
// `error` when the file cannot be taken: a layout version below 1 (damaged)
// or above 11 (a newer program's), `newer` telling which.
bool UpgradeFile(const QByteArray& file, QList<TDesignRecord>& records, bool& newer, QString& error);

// The ".NVNR" stream (version 1) of the records.
QByteArray DesignStream(const QList<TDesignRecord>& records);

// Upgrades Folder + Name + ".VNR" in place and writes Folder + Name +
// ".NVNR" from it. True only when the ".NVNR" file already existed. Every
// rewrite is atomic: a file that cannot be converted or written is left
// whole and no ".NVNR" file is made.
bool ConvertDesignDataFile(const QString& Folder, const QString& Name);

} // namespace DesignFileConversion
} // namespace LumorafileConversion
