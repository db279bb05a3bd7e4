#pragma once

#include <QByteArray>
#include <QString>

// The suite's file copy and the scrambling of reference text files (kept
// scrambled on disk, unscrambled into a work copy while a program runs).
namespace KelvraFileCopy {

// The shift of the scrambling, in steps over the byte values a scrambled
// line may hold (every byte but NUL, LF and CR). Scrambling moves each
// byte up by it, unscrambling down; the steps wrap around inside those
// 253 values, so a scrambled line never holds a line end or NUL and every
// byte still reads as a Windows-1252 character.
constexpr int ScrambleShift = 5;

// Copies `source` over `target` byte for byte. Nothing happens when the
// source does not exist or both names lead to the same file; names are
// compared as the file system does, so on Linux names that differ only in
// letter case are two files and are copied. The copy goes through
// AtomicSave, so a failed copy (a full disk included) leaves the old target
// whole;
// a failure shows "Error copying file "source" to "target". File is still
// located at "source"." through the prompt handler. True when the target
// holds the source's content (including the same-path case).
bool CopyFile(const QString& source, const QString& target);

// The copy of CopyFile without its checks and message: `source` byte for
// byte over `target` through AtomicSave. False with the reason in `error`.
bool copyQuietly(const QString& source, const QString& target, QString* error = nullptr);

// The message CopyFile shows when a copy fails.
QString copyErrorText(const QString& source, const QString& target);

// Scrambles (Encrypt) or unscrambles (DeEncrypt) the text file `source`
// line by line into `target`; lines end in CR LF in the output, a line
// end of the input being CR LF, LF or CR. Source and target may be the
// same path: the output goes to a temporary file in the target's folder
// that replaces the file at the end, so no work file is left behind and a
// failure leaves the file as it was. The text is handled as 8-bit
// (Windows-1252) bytes. False when the source does not exist or reading
// or writing fails (with the reason in `errorMessage` when given).
bool EncryptINIFile(const QString& source, const QString& target, QString* errorMessage = nullptr);
bool DeEncryptINIFile(const QString& source, const QString& target, QString* errorMessage = nullptr);

// The byte-level shift of one line (no line ends inside): `steps`
// positive scrambles, negative unscrambles.
QByteArray shiftLine(const QByteArray& line, int steps);

} // namespace KelvraFileCopy
