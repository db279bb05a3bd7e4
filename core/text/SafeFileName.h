#pragma once

#include <QString>

// A name the user typed (a job reference, a mark) made fit to stand in a
// file name: the characters a file system or the shell reads as part of a
// path or a pattern are replaced, everything else stays.
namespace SafeFileName {

// Each of " ' * . / : < > ? \ | becomes "_".
QString MakeSafeFileName(const QString& name);

} // namespace SafeFileName
