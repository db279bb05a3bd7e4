#pragma once

#include <QByteArrayView>

// Values of a DXF file read from the file's own bytes, as the reader once
// read them from their decoded text: a byte of 0x80 and above is never a
// digit, a sign, a point or a blank, in Windows-1252 text as in the bytes.
namespace DXFValue {

// The number KelvraCompString::Str_to_Real gives for the text of `bytes`:
// blanks around it, digits, "-" and "." only (no exponent, no "+"), a
// leading "." and one trailing "." allowed; anything else is 0.
double real(QByteArrayView bytes);

// A whole number between blanks: blanks, a sign or none, digits, blanks,
// within the range of an int; false otherwise.
bool wholeNumber(QByteArrayView bytes, int& value);

} // namespace DXFValue
