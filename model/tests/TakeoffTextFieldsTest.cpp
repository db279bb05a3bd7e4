/*
 * Pins the format of takeoff records, in which fields are joined by "~" and counted from 1. Text
 * is escaped on writing so that it can hold neither the separator nor a line break, and unescaped
 * on reading. The tests go from the escaping alone, to records written and read back, to agreement
 * with the hyphen reader on unescaped records.
 */
#include "model/takeoff/TakeoffTextFields.h"

#include "core/text/KelvraCompString.h"

#include <gtest/gtest.h>

using namespace TakeoffTextFields;

TEST(TakeoffTextFields, EncodingOfTextFields)
{
    struct Case {
        const char* plain;
        const char* stored;
    };
    // "~", CR and LF are replaced, but "&" only where "#" follows it. That keeps "AT&T" readable,
    // and text that already looks like an escape survives: "&#126;" is stored as "&#38;#126;" and
    // decodes to what was typed, not to "~".
    const Case cases[] = {
        {"", ""},
        {"Beam over door", "Beam over door"},
        {" padded .5 ", " padded .5 "},
        {"a~b", "a&#126;b"},
        {"~~", "&#126;&#126;"},
        {"AT&T", "AT&T"},
        {"&#", "&#38;#"},
        {"&#126;", "&#38;#126;"},
        {"&#38;", "&#38;#38;"},
        {"x&#~y&", "x&#38;#&#126;y&"},
        {"&&##~", "&&#38;##&#126;"},
        {"two\r\nlines", "two&#13;&#10;lines"},
        {"\n\r~", "&#10;&#13;&#126;"},
        {"&#13;", "&#38;#13;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        const QString plain = QString::fromUtf8(c.plain);
        EXPECT_EQ(EncodeText(plain), QString::fromUtf8(c.stored));
        EXPECT_EQ(DecodeText(QString::fromUtf8(c.stored)), plain);
        EXPECT_FALSE(EncodeText(plain).contains(u'~'));
        EXPECT_FALSE(EncodeText(plain).contains(u'\n') || EncodeText(plain).contains(u'\r'));
    }
}

TEST(TakeoffTextFields, RecordsOfHostileTextsKeepEveryField)
{
    const QString texts[] = {QStringLiteral("~"), QStringLiteral("&#126;"), QStringLiteral("a~&#~b"),
                             QStringLiteral(".5"), QStringLiteral("  ")};
    for (const QString& t : texts) {
        SCOPED_TRACE(t.toStdString());
        // The text is written as field 2 and again as field 5, with numbers between, so a
        // separator that slipped through would shift the later fields and change the count.
        const QString rec = FieldWriter().integer(7).text(t).real(2.5).boolean(true).text(t).point({-3, 4}).result();
        const FieldReader r(rec);
        EXPECT_EQ(r.count(), 6);
        EXPECT_EQ(r.integer(1), 7);
        EXPECT_EQ(r.text(2), t);
        EXPECT_EQ(TextField(rec, 2), t);
        EXPECT_DOUBLE_EQ(r.real(3), 2.5);
        EXPECT_TRUE(r.boolean(4));
        EXPECT_EQ(r.text(5), t);
        EXPECT_EQ(r.point(6), QPoint(-3, 4));
        EXPECT_EQ(PointField(rec, 6), QPoint(-3, 4));
    }
}

TEST(TakeoffTextFields, FieldsOfPlainRecordsMatchTheHyphenReader)
{
    // Where no text is escaped, numbers read as the hyphen reader reads
    // them, and a text field is the raw field: only the number rule adds "0".
    const QString records[] = {QStringLiteral("1~ a ~~.5~-.25~x"), QStringLiteral("single"), QString(),
                               QStringLiteral("~~"), QStringLiteral(".7"), QStringLiteral("3~.25")};
    for (const QString& rec : records) {
        SCOPED_TRACE(rec.toStdString());
        const FieldReader r(rec);
        EXPECT_EQ(r.raw(0), QString());
        EXPECT_EQ(RawField(rec, 0), QString());
        // Runs past the longest record, which has six fields, to cover reading beyond the end.
        for (int n = 1; n <= 8; ++n) {
            SCOPED_TRACE(n);
            const QString hy = KelvraCompString::ExtractHyphenWord(rec, n);
            EXPECT_EQ(RealField(rec, n), KelvraCompString::Str_to_Real(hy));
            EXPECT_EQ(r.real(n), KelvraCompString::Str_to_Real(hy));
            const QString raw = RawField(rec, n);
            EXPECT_EQ(r.raw(n), raw);
            // The leading zero goes to texts that begin with the dot: ".5" becomes "0.5", while
            // "-.25" stays as it is.
            EXPECT_EQ(NumberField(rec, n), raw.startsWith(u'.') ? QStringLiteral("0") + raw : raw);
            EXPECT_EQ(TextField(rec, n), raw);
            if (rec.contains(u'~')) {
                EXPECT_EQ(NumberField(rec, n), hy);
            }
        }
    }
    EXPECT_EQ(TextField(QStringLiteral("1~.5"), 2), QStringLiteral(".5"));
    EXPECT_EQ(TextField(QStringLiteral("1~ a "), 2), QStringLiteral(" a "));
    EXPECT_EQ(IntField(QStringLiteral("1~.5"), 2), 1);   // 0.5 rounds away from zero
    EXPECT_EQ(IntField(QStringLiteral("1"), 2), 0);
    EXPECT_FALSE(BoolField(QStringLiteral("2"), 1));
    EXPECT_TRUE(BoolField(QStringLiteral("1"), 1));
}

TEST(TakeoffTextFields, WriterForms)
{
    // Two decimals are written when no count is given. 1.005 comes out as 1.00 because the nearest
    // double lies just below it.
    EXPECT_EQ(FieldWriter().real(0).real(1.005).real(-2, 2).integer(-4).boolean(false).result(),
              QStringLiteral("0.00~1.00~-2.00~-4~0"));
    // With true every field is closed by a separator, instead of separators standing between
    // fields.
    EXPECT_EQ(FieldWriter(true).point({1, 2}).text(QString()).text(QStringLiteral("L")).result(),
              QStringLiteral("1 2~~L~"));
    EXPECT_EQ(FieldWriter(true).result(), QString());
    EXPECT_EQ(FieldWriter().text(QString()).result(), QString());
    EXPECT_EQ(FieldWriter().text(QString()).text(QString()).result(), QStringLiteral("~"));
}
