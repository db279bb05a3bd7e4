#pragma once

#include "model/jobs/LumoraProgramConstants.h"

#include <QString>
#include <QStringList>

// The member model library of the design program: "VANRMODELLIST.SYS"
// (Australia) or "VANRMODELLISTNZ.SYS" (New Zealand) in the program folder,
// a value stream of a count and, per model, its description, location and
// for each of the nine span types a mark, the mark's description and its
// picture.
namespace LumoraModelList {

inline const QString ModelListFile = QStringLiteral("VANRMODELLIST.SYS");
inline const QString ModelListFileNZ = QStringLiteral("VANRMODELLISTNZ.SYS");
constexpr int SpanTypes = 9;

// One entry of the library.
struct TLumoraMemberList {
    QString Description;
    QString Location;   // "R", "C", "W", "F" or "S"
    QString Marks[SpanTypes];
    QString MarkDescription[SpanTypes];
    QString MarkPicture[SpanTypes];
};

// Clears the four lists and fills them, one entry per model in file order:
// the nine marks each followed by ",", the description, the location, the
// nine pictures each followed by ",". The New Zealand library for any
// material code type but Australia's. False, the lists empty and the reason
// in Error, when the file is missing or cannot be read to its end. A file
// is parsed once while it keeps its modification time and size.
bool LoadAllLumoraModels(const QString& Path, QStringList& Marks, QStringList& Descriptions,
                         MaterialCodeTypeSet MaterialCodeType, QStringList& Locations, QStringList& Pictures,
                         QString* Error = nullptr);

// The model library of a job: the roof library when run from the roof
// program, else by the job's material code.
QString ModelLibraryName(MaterialCodeTypeSet mct, bool RunFromRoofProgram);

// The bytes of a library holding Models, in the file's encoding.
QByteArray WriteModelList(const QList<TLumoraMemberList>& Models);

} // namespace LumoraModelList
