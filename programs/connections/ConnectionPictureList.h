#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The bracket pictures of the program folder's "CONNECT\" in display order,
// with the numbers their click areas carry, and the files that keep them:
// "CONNDATA.SYS" (the list, a cache rebuilt whenever the pictures or their
// order may have changed) and "PORDER.SYS" (the preferred order).
namespace ConnectionPictureList {

inline const QString PictureFolder = QStringLiteral("CONNECT\\");
inline const QString ConnDataFile = QStringLiteral("CONNDATA.SYS");
inline const QString PictureOrderFile = QStringLiteral("PORDER.SYS");

struct TConnectData {
    QString Name;       // picture file name in "CONNECT\", the catalogue's key
    qint32 Number = 0;  // the click area's number

    friend bool operator==(const TConnectData&, const TConnectData&) = default;
};
using TConnectDataList = QList<TConnectData>;

// "CONNDATA.SYS": records of 516 bytes, the name in 256 zero-terminated
// UTF-16 units, then the number.
inline constexpr int ConnDataRecordSize = 516;
// "PORDER.SYS": records of 256 bytes, a counted 8-bit name.
inline constexpr int PictureOrderRecordSize = 256;

// Rebuilds the list: from "CONNDATA.SYS" when it is there and whole, else
// from the pictures of "CONNECT\" ("*.wmf", then "*.jpg"), in the order of
// "PORDER.SYS" first (a name it holds that is not there is skipped), the
// others after in folder order, numbered from 1. A rebuild deletes the
// page files and writes "CONNDATA.SYS" again. A name that would lead out
// of the picture folder is not taken. False (reported) when the cache
// could not be written; the list is complete all the same.
bool LoadList(const QString& SystemPath, TConnectDataList& Start);
void DisposeConnectData(TConnectDataList& Start);

// The names of "PORDER.SYS" in file order (none without it); names that
// would lead out of the picture folder are dropped.
QStringList ReadPictureOrder(const QString& SystemPath);
// Writes the preferred order (names cut to 255 characters) and deletes
// "CONNDATA.SYS" so that the next LoadList follows it.
bool WritePictureOrder(const QString& SystemPath, const QStringList& Names, QString* error = nullptr);
bool WriteConnData(const QString& SystemPath, const TConnectDataList& List, QString* error = nullptr);
void DeleteConnData(const QString& SystemPath);

// "Screen" + n + ".BMP" and "Screen" + n + ".COR" of page n.
QString PageBitmapName(int n);
QString PageAreasName(int n);
// Deletes the page files for n = 1, 2, ... while the page's bitmap exists.
void DeletePageFiles(const QString& SystemPath);

// True when a bracket for Min..Max (0: no limit) fits timber of size
// Requested (0: any timber); the bracket may be up to 5 mm larger at its
// minimum than the timber.
bool SizeFits(int Requested, int Min, int Max);

} // namespace ConnectionPictureList
