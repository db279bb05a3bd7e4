#pragma once

#include "programs/ijoist/BearixDataClass.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The older typed detail files of the I-joist details: one file per group
// ("Roofdata.sys", "flordata.sys", "IvartaData.sys", "specialdata.sys") in
// the system folder, a plain run of 1568-byte records with no header and
// no version. Each record: the hot-spot rectangle (four 32-bit integers),
// depth, width, search and detail numbers (32-bit, the low 16 bits kept),
// then six 256-byte length-prefixed texts: name, drawing file and four
// further texts that are carried along as read.
namespace OlderDetailsFile {

inline constexpr int RecordSize = 1568;

// The records of Bytes; a trailing part of a record is not read, a length
// byte above its slot is cut to the slot.
QList<TRectangleData> Decode(const QByteArray& Bytes);

// The group file of the flags (roof, floor, Ivarta, special in that order
// of precedence) inside SystemPath; "" with no flag.
QString GroupFile(bool Roof, bool Floor, bool Special, bool Ivarta, const QString& SystemPath);

// Replaces the group held by Details with the one read from its typed
// file; a missing or unreadable file gives an empty group.
void Load(TDetailsData& Details, bool Roof, bool Floor, bool Special, bool Ivarta, const QString& SystemPath);

} // namespace OlderDetailsFile
