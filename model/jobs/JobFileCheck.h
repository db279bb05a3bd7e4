#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Whether the files of a job read whole, for the programs that open a job:
// each file that is there and cannot be read to its end is named with the
// reason, so that the job is told to be damaged before anything of it is
// saved over.
namespace JobFileCheck {

// Whether the text of an ini-style job file can be whole: not empty,
// ending with the end of its last line, and every line a section, a key,
// a comment or blank (a file cut inside a line, or bytes of something
// else, is not). Why, when it is not.
bool IniTextIsWhole(const QByteArray& bytes, QString& why);

struct TJobFileDamage {
    QString Suffix;  // ".NVNR", ".TAM", ...
    QString File;    // the file's full name
    QString Message; // names the file and says what is wrong with it
};

// The ini-style files of a job beside its header and its take-off model
// that the programs read (all marks ".TAM", order costs ".TVF", bracing
// ".TBD", tie-downs ".TTD", A3 sheets ".TA3").
const QStringList& IniJobFileSuffixes();

// The files of the job Folder + Name other than its header (".TCT") and
// its take-off model (".TOF", ".TOFN"), whose own readers tell them: the
// design marks (".NVNR") and the ini-style files above, each that is there
// and does not read whole. Empty when every one of them is whole or
// missing. Nothing is changed by the check.
QList<TJobFileDamage> DamagedFiles(const QString& Folder, const QString& Name);

// The messages of DamagedFiles joined into one text, or empty.
QString DamageText(const QList<TJobFileDamage>& Damage);

} // namespace JobFileCheck
