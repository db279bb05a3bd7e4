#include "model/objects/ViewOptionsClass.h"

#include "core/text/EConvertError.h"
#include "model/objects/ReadZMObject.h"
#include "model/objects/ZMObjectError.h"
#include "model/objects/ZMStream.h"
#include "model/objects/ZMXmlWriter.h"
#include "testsupport/TestFolder.h"

#include <QLocale>
#include <QProcess>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>

namespace {

QString xpath(const QString& file, const QString& expression)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), expression, file});
    lint.waitForFinished(30000);
    QString out = QString::fromUtf8(lint.readAllStandardOutput());
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}

bool xmllintAccepts(const QString& file)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file});
    return lint.waitForFinished(30000) && lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0;
}

// The object's own record: the last 256 bytes of its binary form.
QByteArray recordOf(ViewOptionsClass& options)
{
    const QByteArray bytes = options.toBinary();
    return bytes.right(ViewOptionsSaveDataType::Size);
}

qint32 int32At(const QByteArray& record, int offset)
{
    return qFromLittleEndian<qint32>(record.constData() + offset);
}

double realAt(const QByteArray& record, int offset)
{
    const quint64 bits = qFromLittleEndian<quint64>(record.constData() + offset);
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Restores the locale the test set, whatever the test's outcome.
struct LocaleGuard {
    QLocale before;
    explicit LocaleGuard(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(before); }
};

} // namespace

TEST(ViewOptions, TheRecordIsTheFixed256ByteLayout)
{
    ViewOptions::registerViewOptionsClass();
    ViewOptionsClass options;
    options.options().RFSTimberColor = 0x123456;
    options.options().ShowSupports = false;
    options.options().Printing = true;
    options.SetArrowWidth(33.25);
    const QByteArray record = recordOf(options);
    ASSERT_EQ(record.size(), 256);
    EXPECT_EQ(record.left(8).toHex(' '), "00 01 00 00 80 ff ff 00");
    struct IntAt { int offset; qint32 value; };
    const IntAt ints[] = {
        {8, 0x0000FF},   // roof
        {44, 0xEFBDC0},  // wall fill
        {64, 0x008080},  // the first timber colour
        {96, 0x123456},  // RFS timber
        {100, 0xFF0000}, // steel
        {156, 0xFF0000}, // SP steel
        {160, 0},        // TH steel
        {184, 0xFF0000}, // the last restraint colour
    };
    for (const IntAt& c : ints) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(int32At(record, c.offset), c.value);
    }
    // the switches one byte each from 188, then padding to the reals
    EXPECT_EQ(record.mid(188, 24).toHex(' '),
              "00 01 01 01 01 00 01 00 01 01 01 01 01 01 01 01 01 01 01 01 00 00 00 00");
    EXPECT_EQ(realAt(record, 212), 20.0);
    EXPECT_EQ(realAt(record, 220), 40.0);
    EXPECT_EQ(realAt(record, 228), 20.0);
    EXPECT_EQ(realAt(record, 236), 33.25);
    EXPECT_EQ(realAt(record, 244), 1.0);
    EXPECT_EQ(record.mid(252).toHex(' '), "01 00 00 00");
}

TEST(ViewOptions, TheBinaryFormRoundTripsAndARecordOfAnotherSizeIsRefused)
{
    ViewOptions::registerViewOptionsClass();
    ViewOptionsClass options;
    options.setName(QStringLiteral("Viewer"));
    options.options().THSteelColor = 77;
    options.options().Draw2D = false;
    options.options().PPIRatio = 2.5;
    options.SetspanDepth(12.5);
    const QByteArray bytes = options.toBinary();

    ZMStreamReader in(bytes);
    std::unique_ptr<ZMObjectClass> restored = ZMObjectClass::RestoreFromStream(in, nullptr, false);
    auto* back = dynamic_cast<ViewOptionsClass*>(restored.get());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->options(), options.options());
    EXPECT_EQ(back->name(), QStringLiteral("Viewer"));

    QByteArray damaged = bytes;
    damaged[damaged.size() - 256] = char(0xFF); // the size field: 255
    ZMStreamReader bad(damaged);
    try {
        ZMObjectClass::RestoreFromStream(bad, nullptr, false);
        FAIL() << "a record of 255 bytes was taken";
    } catch (const EDBBlobSize& e) {
        EXPECT_EQ(e.message(), QStringLiteral("ViewOptionsClass"));
    }
}

TEST(ViewOptions, TheXmlFormWritesEveryOptionAndReadsBack)
{
    ViewOptions::registerViewOptionsClass();
    TestFolder folder;
    LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    ViewOptionsClass options;
    options.SetloadDepth(42.75);
    options.options().ShowPoints = false;
    ASSERT_TRUE(options.SaveToFile(folder.file(QStringLiteral("Viewer.CVO")), nullptr));
    EXPECT_FALSE(folder.exists(QStringLiteral("Viewer.CVO")));
    const QString file = folder.file(QStringLiteral("Viewer.3CVO"));
    ASSERT_TRUE(folder.exists(QStringLiteral("Viewer.3CVO")));
    EXPECT_TRUE(xmllintAccepts(file));

    struct Attribute { const char* name; const char* value; };
    const Attribute attributes[] = {
        {"draw2D", "-1"},
        {"showPoints", "0"},
        {"fillWallsColor", "0"},
        {"spanDepth", "20"},
        {"loadDepth", "42.75"},   // "." under a German locale
        {"ArrowWidth", "20"},
        {"backgroundColour", "16777088"},
        {"steelColor", "16711680"},
        {"THSteelColor", "0"},
        {"restraintPartialRotColor", "16711680"},
    };
    for (const Attribute& a : attributes) {
        SCOPED_TRACE(a.name);
        EXPECT_EQ(xpath(file, QStringLiteral("string(/ViewOptionsClass/@%1)").arg(QLatin1String(a.name))),
                  QLatin1String(a.value));
    }
    // run-time values of the drawing stay out of the file
    EXPECT_EQ(xpath(file, QStringLiteral("count(/ViewOptionsClass/@*[starts-with(name(), 'PPI') or name()='printing' or name()='Printing'])")),
              QStringLiteral("0"));

    QString error;
    std::unique_ptr<ReadZMObjectClass> reader = ReadZMObject::ReadZMObjectFromStructuredStorage(
        file, &ReadZMObject::createReadZMModelObject, nullptr, nullptr, nullptr, QString(), &error);
    ASSERT_TRUE(reader) << error.toStdString();
    std::unique_ptr<ZMObjectClass> top = reader->takeTopObject();
    auto* back = dynamic_cast<ViewOptionsClass*>(top.get());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->options(), options.options());
}

TEST(ViewOptions, XmlAttributesAreReadByTheirExactNames)
{
    ViewOptionsClass options;
    options.options().THSteelColor = 99;
    struct Case { const char* name; const char* value; };
    const Case cases[] = {
        {"THSteelColor", "0"},
        {"draw2D", "0"},
        {"showSupports", "True"},
        {"fillWallsColor", "7"},
        {"spanDepth", "12,5"},      // a file written with a decimal comma
        {"loadDepth", "5"},         // stored as read: no least value
        {"ArrowDepth", "7.5"},
        {"Draw2D", "0"},            // another name: the base class's, ignored
        {"roofcolor", "1"},         // likewise
    };
    for (const Case& c : cases)
        options.RestoreAttribute(QLatin1String(c.name), QLatin1String(c.value));
    const ViewOptionsSaveDataType& o = options.options();
    EXPECT_EQ(o.THSteelColor, 0);
    EXPECT_FALSE(o.Draw2D);
    EXPECT_TRUE(o.ShowSupports);
    EXPECT_TRUE(o.FillWallsColor);
    EXPECT_EQ(o.SpanDepth, 12.5);
    EXPECT_EQ(o.LoadDepth, 5.0);
    EXPECT_EQ(o.ArrowDepth, 7.5);
    EXPECT_EQ(o.RoofColor, 0x0000FF);
    EXPECT_THROW(options.RestoreAttribute(QStringLiteral("wallColor"), QStringLiteral("blue")), EConvertError);
    EXPECT_THROW(options.RestoreAttribute(QStringLiteral("ArrowWidth"), QStringLiteral("wide")), EConvertError);
    options.RestoreAttribute(QStringLiteral("arrowWidth"), QStringLiteral("wide")); // not ours: ignored
    EXPECT_EQ(options.options().ArrowWidth, 20.0);
}

TEST(ViewOptions, SettersKeepTheLeastSizesAndResetsGiveTheDefaults)
{
    ViewOptionsClass options;
    struct Case { void (ViewOptionsClass::*set)(double); double ViewOptionsSaveDataType::*field; double value; double stored; };
    const Case cases[] = {
        {&ViewOptionsClass::SetloadDepth, &ViewOptionsSaveDataType::LoadDepth, 15, 20},
        {&ViewOptionsClass::SetloadDepth, &ViewOptionsSaveDataType::LoadDepth, 20.5, 20.5},
        {&ViewOptionsClass::SetspanDepth, &ViewOptionsSaveDataType::SpanDepth, 9.5, 10},
        {&ViewOptionsClass::SetspanDepth, &ViewOptionsSaveDataType::SpanDepth, 12.5, 12.5},
        {&ViewOptionsClass::SetArrowDepth, &ViewOptionsSaveDataType::ArrowDepth, -3, 10},
        {&ViewOptionsClass::SetArrowWidth, &ViewOptionsSaveDataType::ArrowWidth, 10, 10},
        {&ViewOptionsClass::SetArrowWidth, &ViewOptionsSaveDataType::ArrowWidth, 31, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        (options.*c.set)(c.value);
        EXPECT_EQ(options.options().*c.field, c.stored);
    }
    options.SetspanDepth(55);
    options.SetloadDepth(66);
    options.SetArrowDepth(77);
    options.SetArrowWidth(88);
    options.ResetAllScales(scaleBit(sct_LoadDepth) | scaleBit(sct_ArrowWidth));
    EXPECT_EQ(options.options().SpanDepth, 55);
    EXPECT_EQ(options.options().LoadDepth, 40);
    EXPECT_EQ(options.options().ArrowDepth, 77);
    EXPECT_EQ(options.options().ArrowWidth, 20);
    options.ResetScale(sct_SpanDepth);
    options.ResetScale(sct_ArrowDepth);
    EXPECT_EQ(options.options(), ViewOptionsSaveDataType());
}

TEST(ViewOptions, TheOlderIniFormGivesItsKeysAndItsOwnDefaults)
{
    TestFolder folder;
    folder.write(QStringLiteral("Viewer.CVO"),
                 "[VO0ZMObjectClass]\r\nName=Older viewer\r\n"
                 "[VO1ViewOptionsClass]\r\nRoofColor=255\r\nShowPoints=0\r\nDrawSolid=0\r\n"
                 "RestraintPartialRotColor=12\r\nSpanDepth=5\r\nLoadDepth=50\r\n"
                 "TimberColor=1\r\nTHSteelColor=2\r\nArrowDepth=99\r\n");
    ViewOptionsClass options;
    options.LoadFromFile(folder.file(QStringLiteral("Viewer.3CVO")));
    ViewOptionsSaveDataType expected;
    expected.RoofColor = 255;
    expected.ShowPoints = false;
    expected.DrawSolid = false;
    expected.RestraintPartialRotColor = 12;
    expected.SpanDepth = 10;   // through the setter
    expected.LoadDepth = 50;
    expected.Draw2D = false;   // the ini form's own default
    EXPECT_EQ(options.options(), expected);
    EXPECT_EQ(options.name(), QStringLiteral("Older viewer"));

    // no section at all: the defaults, with 2-D drawing off
    folder.write(QStringLiteral("Empty.CVO"), "[Other]\r\nK=1\r\n");
    ViewOptionsClass empty;
    empty.LoadFromFile(folder.file(QStringLiteral("Empty.CVO")));
    ViewOptionsSaveDataType defaults;
    defaults.Draw2D = false;
    EXPECT_EQ(empty.options(), defaults);
}

TEST(ViewOptions, RegisteredAfterTheLoadModelClasses)
{
    ViewOptions::registerViewOptionsClass();
    ViewOptions::registerViewOptionsClass();
    const ZMClassInfo* info = ZMObjectClass::GetClassReferenceByName(QStringLiteral("ViewOptionsClass"));
    ASSERT_EQ(info, &ViewOptionsClass::ClassInfo);
    EXPECT_EQ(ZMObjectClass::GetClassReferenceByID(7), &ViewOptionsClass::ClassInfo);
    ViewOptionsClass options;
    EXPECT_EQ(options.GetClassID(), 7);
}
