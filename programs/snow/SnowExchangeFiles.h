#pragma once

#include <QString>

// The two files through which the snow-load calculator talks to the program
// that started it, both in the calculator's own folder: "Countrycode.txt"
// (the state or country, written by the caller) and "Nevasko.txt" (the
// answer, one line ending in CR LF, written on Accept, Cancel or close).
namespace SnowExchangeFiles {

inline constexpr const char* ApplicationTitle = "Lumora Snow Load Calculator (AUS/NZ)";
inline constexpr const char* CodeFile = "Countrycode.txt";
inline constexpr const char* AnswerFile = "Nevasko.txt";

struct CodeRead {
    bool Ok = false;
    int Code = 0;       // 0 for a file that is empty or holds only blanks
    QString Error;      // why the file gave no code
};

// The first item of "Countrycode.txt" in Folder as a whole number: blanks
// and line ends before it skipped, the item ending at the next blank or
// line end (at most 32 characters), the rest of its line ignored.
CodeRead ReadCountryCode(const QString& Folder);

// Writes Text and CR LF as "Nevasko.txt" in Folder, 8-bit with no
// byte-order mark. The file appears whole: it is written under another
// name in the folder and renamed, so a caller polling for it never reads
// half a line. False with the reason in Error when it could not be written.
bool WriteAnswer(const QString& Folder, const QString& Text, QString* Error);

} // namespace SnowExchangeFiles
