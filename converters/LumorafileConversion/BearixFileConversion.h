#pragma once

#include <QByteArray>
#include <QString>

namespace LumorafileConversion {
namespace BearixFileConversion {

// The detail-group files of the system folder, in the order converted.
inline constexpr const char* GroupFiles[] = {"Roofdata.sys", "flordata.sys", "specialdata.sys", "IvartaData.sys"};

constexpr int OldDetailRecordSize = 1568;
constexpr int OldSelectedRecordSize = 1281;

// True when `bytes` reads whole as the stream form of a group file
// (Integer 1, a count, that many records and nothing after them).
bool IsDetailStream(const QByteArray& bytes);
bool IsSelectedStream(const QByteArray& bytes);

// The stream form of an old file of fixed records (a trailing part of a
// record is not counted).
QByteArray DetailStream(const QByteArray& old);
QByteArray SelectedStream(const QByteArray& old);

// Rewrites the four group files of Folder in the stream form, stopping at
// the first that fails; a missing file or one already a stream counts as
// converted. False, without a message, when one failed.
bool UpdateBearixDataFile(const QString& Folder);

// Rewrites Folder + Name + ".WPZ" in the stream form (a stream is left as
// it is). False with a message when it is missing or cannot be rewritten.
bool UpdateBearixSelectedDataFile(const QString& Folder, const QString& Name);

} // namespace BearixFileConversion
} // namespace LumorafileConversion
