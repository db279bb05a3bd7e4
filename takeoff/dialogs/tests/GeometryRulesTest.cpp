#include "takeoff/dialogs/GeometryRules.h"

#include "core/files/TKXReader.h"
#include "dialogs/KXImageInputLayout.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>

using GeometryRules::Field;
using GeometryRules::Variable;

namespace {

Field field(const QString& Name, int Min, int Upper)
{
    Field f;
    f.varName = Name;
    f.minValue = Min;
    f.upperBound = Upper;
    return f;
}

Variable variable(int Number, Variables Code, const QString& Name, TDimensionUnits Units, double Value)
{
    Variable v;
    v.number = Number;
    v.code = Code;
    v.codeName = Name;
    v.description = Name;
    v.units = Units;
    v.value = Value;
    return v;
}

// A rafter's picture: a caption, the spacing, the pitch (0 to 45 degrees),
// a span, a load width in metres, one in millimetres and an area in square
// metres, which is no load width or spacing.
struct Picture {
    QList<Field> fields;
    QList<Variable> vars;
    Picture()
    {
        Field caption = field(QString(), 0, 0);
        caption.isCaption = true;
        fields = {caption,
                  field(QStringLiteral("SPC"), 0, 1200),
                  field(QStringLiteral("PITCH"), 0, 45),
                  field(QStringLiteral("SPN1"), 0, 12000),
                  field(QStringLiteral("LW0"), 0, 20),
                  field(QStringLiteral("LW1"), 0, 20000),
                  field(QStringLiteral("AREA"), 0, 100)};
        vars = {variable(1, lw0, QStringLiteral("LW0"), m, 2.4),
                variable(2, lw1, QStringLiteral("LW1"), mm_, 1800),
                variable(3, area, QStringLiteral("AREA"), m_2, 6)};
    }
};

} // namespace

// The pitch is kept in degrees as a real number: its field takes 22.5 as
// typed, key by key, and refuses what is no number or lies outside the
// layout's bounds with the edit's own message.
TEST(GeometryRules, ThePitchFieldTakesRealNumbersWithinTheLayoutsBounds)
{
    const Picture p;
    const QList<NumEditRules> rules = GeometryRules::fieldRules(p.fields, p.vars);
    ASSERT_EQ(rules.size(), p.fields.size());
    const NumEditRules& pitch = rules.at(2);
    EXPECT_EQ(pitch.format, KXNum_Real);
    EXPECT_EQ(pitch.decPlace, -1) << "shown as typed";
    EXPECT_TRUE(pitch.acceptsKey(u'.', 2));
    EXPECT_TRUE(pitch.boundMinEnabled && pitch.boundMaxEnabled && pitch.checkOnExit);
    EXPECT_EQ(pitch.boundMin(), 0);
    EXPECT_EQ(pitch.boundMax(), 45);
    EXPECT_EQ(pitch.invalidMessage(), QStringLiteral("Value must be a real number between 0 and 45"));
    struct Case {
        const char* text;
        bool valid;
        double value;
    };
    const Case cases[] = {
        {"22.5", true, 22.5}, {"7.5", true, 7.5},     {"abc", false, 0},           {"", true, 0},
        {"-5", false, -5},    {"-22.5", false, -22.5}, {"45.5", false, 45.5},      {"1e300", false, 1e300},
        {"99999999999", false, 99999999999.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(pitch.isValid(text), c.valid);
        if (c.valid) {
            EXPECT_EQ(pitch.value(text), c.value);
        }
    }
    EXPECT_THROW(pitch.value(QStringLiteral("abc")), EConvertError);
    EXPECT_EQ(pitch.valueText(22.5), QStringLiteral("22.5"));
}

// The spacing, the spans and a width in millimetres are whole numbers as
// the mark keeps them; a load width in metres takes two decimals. An area
// is no load width or spacing and stays a whole number.
TEST(GeometryRules, FieldsTakeWholeNumbersUnlessTheyAreMetresOrThePitch)
{
    const Picture p;
    const QList<NumEditRules> rules = GeometryRules::fieldRules(p.fields, p.vars);
    ASSERT_EQ(rules.size(), p.fields.size());
    struct Expect {
        int field;
        TKXNumEditFormat format;
        int decimals;
    };
    const Expect expected[] = {{1, KXNum_Integer, -1}, {3, KXNum_Integer, -1}, {4, KXNum_Real, 2},
                               {5, KXNum_Integer, -1}, {6, KXNum_Integer, -1}};
    for (const Expect& e : expected) {
        SCOPED_TRACE(p.fields.at(e.field).varName.toStdString());
        const NumEditRules& r = rules.at(e.field);
        EXPECT_EQ(r.format, e.format);
        EXPECT_EQ(r.decPlace, e.decimals);
        EXPECT_EQ(r.acceptsKey(u'.', 1), e.format == KXNum_Real);
        EXPECT_EQ(r.boundMax(), p.fields.at(e.field).upperBound);
    }
    const NumEditRules& lw0 = rules.at(4);
    EXPECT_EQ(lw0.valueText(2.4), QStringLiteral("2.40"));
    EXPECT_TRUE(lw0.isValid(QStringLiteral("2.45")));
    EXPECT_EQ(lw0.value(QStringLiteral("2.45")), 2.45);
    EXPECT_FALSE(lw0.isValid(QStringLiteral("20.5")));
    EXPECT_FALSE(lw0.isValid(QStringLiteral("-1")));
    // a typed 22.5 in a field of whole millimetres loses its point
    EXPECT_FALSE(rules.at(5).acceptsKey(u'.', 2));
}

// What OK stores: the pitch unrounded, a load width in metres as entered,
// millimetres and the spacing rounded to whole numbers, halves to even.
TEST(GeometryRules, OkStoresThePitchAndMetresAsEnteredAndRoundsTheRest)
{
    Picture p;
    const double typed[] = {0, 450.5, 22.5, 4200, 2.45, 1800.5, 6};
    for (int f = 0; f < p.fields.size(); ++f)
        p.fields[f].value = typed[f];
    TDesignData mark;
    mark.PutSpacing(450);
    mark.PutPitch(20);
    mark.PutDataChanged(false);
    GeometryRules::store(p.fields, p.vars, mark);
    EXPECT_EQ(mark.GetSpacing(), 450);
    EXPECT_EQ(mark.GetPitch(), 22.5);
    EXPECT_EQ(mark.GetDimensionValues(1), 2.45) << "2.45 m is not 2 m";
    EXPECT_EQ(mark.GetDimensionValues(2), 1800);
    EXPECT_EQ(mark.GetDimensionValues(3), 6);
    EXPECT_TRUE(mark.GetDataChanged());

    // an unchanged load width in metres is written back as it was
    p.fields[1].value = 450;
    p.fields[2].value = 22.5;
    p.fields[4].value = 2.4;
    p.fields[5].value = 1800;
    TDesignData same;
    same.PutSpacing(450);
    same.PutPitch(22.5);
    same.PutDataChanged(false);
    GeometryRules::store(p.fields, p.vars, same);
    EXPECT_EQ(same.GetDimensionValues(1), 2.4);
    EXPECT_FALSE(same.GetDataChanged());
}

// The shipped rafter and bearer models with their picture layouts, as the
// geometry dialog reads them: the rafter's pitch takes 22.5 degrees within
// the layout's 1 to 75, the bearer's load width (in millimetres) and the
// spans whole numbers.
TEST(GeometryRules, TheShippedModelsPicturesTakeTheirNumbers)
{
    const QString data = QStringLiteral(LUMORA_SOURCE_DIR "/data/");
    struct Model {
        const char* mark;
        bool pitched;
    };
    for (const Model& m : {Model{"RF1", true}, Model{"RF2", true}, Model{"BR1", false}}) {
        SCOPED_TRACE(m.mark);
        TKelvracompData member;
        ASSERT_TRUE(member.LoadAMark(mct_Australia, data, QStringLiteral("ZODODORE"), QLatin1String(m.mark),
                                     nullptr, nullptr));
        QFile in(data + QStringLiteral("BMP/") + QLatin1String(m.mark) + QStringLiteral(".PCT"));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        TKXReader reader(bytes);
        KXImageInputLayout::Layout layout;
        ASSERT_EQ(KXImageInputLayout::readLayout(reader, layout, bytes.size()).status,
                  KXImageInputLayout::ReadStatus::Ok);
        QList<Field> fields;
        for (const KXImageInputLayout::ItemRecord& r : layout.items) {
            Field f = field(r.varName, r.MinValue, r.upperBound());
            f.isCaption = r.isCaption;
            fields.append(f);
        }
        const QList<Variable> vars = GeometryRules::variables(member);
        const QList<NumEditRules> rules = GeometryRules::fieldRules(fields, vars);
        ASSERT_EQ(rules.size(), fields.size());
        int pitches = 0;
        int others = 0;
        for (int f = 0; f < fields.size(); ++f) {
            if (fields.at(f).isCaption)
                continue;
            SCOPED_TRACE(fields.at(f).varName.toStdString());
            const NumEditRules& r = rules.at(f);
            EXPECT_EQ(r.boundMax(), fields.at(f).upperBound);
            if (fields.at(f).varName == QStringLiteral("PITCH")) {
                ++pitches;
                ASSERT_EQ(r.format, KXNum_Real);
                EXPECT_EQ(r.boundMin(), 1);
                EXPECT_EQ(r.boundMax(), 75);
                EXPECT_TRUE(r.isValid(QStringLiteral("22.5")));
                EXPECT_EQ(r.value(QStringLiteral("22.5")), 22.5);
                EXPECT_FALSE(r.isValid(QStringLiteral("75.5")));
                EXPECT_FALSE(r.isValid(QStringLiteral("0.5")));
            } else {
                ++others;
                EXPECT_EQ(r.format, KXNum_Integer);
                EXPECT_FALSE(r.acceptsKey(u'.', 1));
            }
        }
        EXPECT_EQ(pitches, m.pitched ? 1 : 0);
        EXPECT_GT(others, 0);
    }
}
