#pragma once

#include <QByteArray>
#include <QString>

// The conversion of a BQX wall-layout file (Brakton Pannix) into the
// sectioned wall text file ".job" of the takeoff's import. Every call works
// on its own document; nothing is kept between calls.
namespace BqxToX {

// Reads the BQX file at path and writes the ".job" file beside it (the
// path with its extension replaced by ".job"). Gives 0 when the ".job"
// file was written, -1 otherwise (unreadable or damaged input, a version
// other than 1, an output that cannot be written).
int importBqxFile(const QString& path);

// The ".job" text of the BQX bytes under the job name; false, with jobText
// untouched, when the bytes are not a whole, sound BQX file.
bool convertBqx(const QByteArray& bqx, const QString& jobName, QByteArray& jobText);

// The output path of an input path: its extension replaced by ".job".
QString jobPathFor(const QString& path);

} // namespace BqxToX
