#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <initializer_list>

// The "~"-separated field texts in which every takeoff element is written
// to the job files. Text fields are escaped so that a free text holding
// "~" keeps the later fields in place: "~" is written "&#126;" and a
// literal "&#" is written "&#38;#"; a line break survives an ini value as
// "&#13;" (CR) and "&#10;" (LF). A text holding none of these is written as
// it stands, so older files read unchanged. Numbers never need escaping.
//
// Reading keeps two rules apart: a number field is taken as
// ExtractHyphenWord takes it (a leading "." gets a "0"), a text field is
// taken exactly as written (not trimmed, no "0" added) and decoded.
// Fields are numbered from 1; a field past the last is empty (0 as a number).
namespace TakeoffTextFields {

// "~" -> "&#126;", CR -> "&#13;", LF -> "&#10;", "&#" -> "&#38;#".
QString EncodeText(const QString& text);
// The escape a "~" field needs where line breaks may stand as they are (a
// field of a value-stream string): "~" -> "&#126;", "&#" -> "&#38;#".
// DecodeText reads it back, and the older form too.
QString EncodeField(const QString& text);
// The reverse, in one pass from the left: "&#126;" -> "~", "&#13;" -> CR,
// "&#10;" -> LF, "&#38;" -> "&".
QString DecodeText(const QString& text);

// Field n of a record, raw (not decoded, not trimmed, nothing added).
QString RawField(const QString& record, int n);
// Field n as a text field: raw, then decoded.
QString TextField(const QString& record, int n);
// Field n by the number rule: a value beginning with "." gets a "0".
QString NumberField(const QString& record, int n);
int IntField(const QString& record, int n);
double RealField(const QString& record, int n);
// True exactly when the field reads as the integer 1.
bool BoolField(const QString& record, int n);
// "X Y" of a point field; (0, 0) when missing.
QPoint PointField(const QString& record, int n);

// A record taken apart once, for readers that take many fields.
class FieldReader {
public:
    explicit FieldReader(const QString& record);
    int count() const { return static_cast<int>(fields.size()); }
    QString raw(int n) const;
    QString text(int n) const;
    QString number(int n) const;
    int integer(int n) const;
    double real(int n) const;
    bool boolean(int n) const;
    QPoint point(int n) const;

private:
    QStringList fields;
};

// Builds a record field by field. Each Add puts the field; fields are
// joined by "~". With trailing set (the forms "each field followed by
// '~'"), every field is followed by "~", the last one too.
class FieldWriter {
public:
    explicit FieldWriter(bool trailing = false) : trailing(trailing) {}
    FieldWriter& text(const QString& s);      // escaped
    FieldWriter& raw(const QString& s);       // as it stands (numbers, lists)
    FieldWriter& integer(int v);
    FieldWriter& real(double v, int decimals = 2);
    FieldWriter& boolean(bool v);             // "1" / "0"
    FieldWriter& point(const QPoint& p);      // "X Y"
    FieldWriter& numbers(std::initializer_list<int> values);   // "A B C", one field
    QString result() const;

private:
    void beginField();
    void endField();
    void put(QStringView s);
    void put(char16_t c) { out.append(c); }
    void putInteger(int v);

    // built in place and made a string once: records are written by the
    // ten thousand in a job save
    QVarLengthArray<char16_t, 160> out;
    bool trailing = false;
    bool first = true;
};

} // namespace TakeoffTextFields
