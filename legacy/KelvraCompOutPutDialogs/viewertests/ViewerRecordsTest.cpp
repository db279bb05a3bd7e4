// The stored form of the viewer's objects: class numbers, records byte for
// byte (read back by an independent reader in Python), restore and the
// size check of every record.
#include "legacy/KelvraCompOutPutDialogs/CoordinateSystem.h"
#include "legacy/KelvraCompOutPutDialogs/SteelMemberProfile.h"
#include "legacy/KelvraCompOutPutDialogs/TimberMemberProfile.h"
#include "model/objects/ViewOptionsClass.h"
#include "model/objects/ZMObjectError.h"
#include "model/objects/ZMStream.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace KelvraCompOutPutDialogs;

namespace {

// Checks the stored form of the viewer's classes from two sides: an object is saved to bytes, and
// those bytes are either unpacked by a separate Python process or restored into a new object. Some
// streams are written by hand, or altered after saving, to reach cases an ordinary save does not
// produce. registerViewerClasses has to run before anything is saved, because a stream starts with
// the class number and a class without one cannot be written. The lookup here gives that number,
// or 0 for a class that is not registered.
int idOf(const ZMClassInfo& info)
{
    return TClassRegistryListClass::instance().idOf(info);
}

// Reads the object stream with Python's struct module: one line per
// object and per record, children before their parent's records.
const char* const StructReader = R"PY(
import struct, sys
data = open(sys.argv[1], 'rb').read()
ids = {int(v): k for k, v in (a.split('=') for a in sys.argv[2:])}
own = {'ArrowClass': [('<iii', 'B31s')], 'ArrowLineClass': [('<iii3d3d', None)],
       'CoordinateSystemClass': [('<ii', None)]}
pos = 0
def take(fmt):
    global pos
    values = struct.unpack_from(fmt, data, pos)
    pos += struct.calcsize(fmt)
    return values
def obj(depth):
    (cid,) = take('<i')
    name = ids[cid]
    while True:
        (peek,) = struct.unpack_from('<i', data, pos)
        if peek == 0:
            take('<i')
            break
        obj(depth + 1)
    size, text, number, failed, locked, modified, last, colour = take('<i162s2xi????I')
    title = text.decode('utf-16-le').split('\x00')[0]
    print('  ' * depth + '%s base %d %r colour %06X' % (name, size, title, colour))
    for fmt, tail in own[name]:
        values = take(fmt)
        if tail:
            length, chars = take(tail)
            values = values + (chars[:length].decode('latin-1'),)
        print('  ' * depth + '%s record %s' % (name, ' '.join(str(v) for v in values)))
obj(0)
print('end', pos, len(data))
)PY";

// Writes the bytes to a temporary file, runs the script on it and returns what it printed. A
// script that fails gives short or empty output, so the caller's comparison fails and the text in
// error tells why. The directory and its file go when the function returns.
QString runReader(const QByteArray& bytes, QString* error)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("stream.bin"));
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QStringLiteral("could not write the stream");
    // Closing flushes the buffered bytes; without it the other process could read a short file.
    f.close();
    QStringList args{QStringLiteral("-c"), QString::fromLatin1(StructReader), file};
    // Class numbers depend on what was registered before, so they are passed as name=number pairs
    // instead of being fixed in the script. Only these three classes have a layout there.
    for (const ZMClassInfo* info : {&ArrowClass::ClassInfo, &ArrowLineClass::ClassInfo, &CoordinateSystemClass::ClassInfo})
        args << QStringLiteral("%1=%2").arg(QString::fromLatin1(info->className)).arg(idOf(*info));
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), args);
    // Waits at most 30 seconds, so a reader that hangs cannot block the test run for good.
    python.waitForFinished(30000);
    *error = QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput());
}

// Returns the complete stream of one object, class number first. An unregistered class makes this
// throw ZMObjectError.
QByteArray saved(ZMObjectClass& object)
{
    QByteArray bytes;
    ZMStreamWriter out(bytes);
    object.SaveIt(out);
    return bytes;
}

} // namespace

TEST(ViewerRecords, ClassesAreNumberedInRegistrationOrderAfterTheViewOptions)
{
    registerViewerClasses();
    registerViewerClasses(); // only the first call registers
    const int first = idOf(ArrowClass::ClassInfo);
    EXPECT_EQ(first, idOf(ViewOptionsClass::ClassInfo) + 1);
    // The order of this list is part of the stored format. A class inserted in the middle would
    // shift the numbers after it, and streams already saved would then be read as other classes.
    const ZMClassInfo* order[] = {
        &ArrowClass::ClassInfo, &ArrowLineClass::ClassInfo, &CoordinateSystemClass::ClassInfo,
        &SteelMemberProfileClass::ClassInfo, &EqualAnglesClass::ClassInfo, &UnEqualAnglesClass::ClassInfo,
        &UniversalBeamsClass::ClassInfo, &UniversalColumnsClass::ClassInfo, &ChannelsClass::ClassInfo,
        &CirculiarHollowSectionsClass::ClassInfo, &PurlinClass::ClassInfo, &RectangularHollowSectionsClass::ClassInfo,
        &SquareHollowSectionsClass::ClassInfo, &InvertTClass::ClassInfo, &MildSteelFlatPlatesClass::ClassInfo,
        &LSBSectionsClass::ClassInfo, &THSectionsClass::ClassInfo, &DXFSectionsClass::ClassInfo,
        &TimberGeneralClass::ClassInfo, &TimberRoundClass::ClassInfo, &TimberManufacturedClass::ClassInfo};
    for (int i = 0; i < static_cast<int>(std::size(order)); ++i)
        EXPECT_EQ(idOf(*order[i]), first + i) << order[i]->className;
    // Numbers start at 1 without gaps, so the count equals the last number: with 21 entries that
    // is first + 20. An extra class registered at the end would show here.
    EXPECT_EQ(TClassRegistryListClass::instance().count(), first + static_cast<int>(std::size(order)) - 1);
    // These classes have no number. 0 can stand for that because in a stream it marks the end of
    // the children and is never a class.
    for (const ZMClassInfo* unregistered : {&ArrowSquareClass::ClassInfo, &ArrowLineSquareClass::ClassInfo,
                                            &Line3DClass::ClassInfo})
        EXPECT_EQ(idOf(*unregistered), 0) << unregistered->className;
    // found by name for pasting profiles
    EXPECT_EQ(ZMObjectClass::GetClassReferenceByName(QStringLiteral("UniversalBeamsClass")),
              &UniversalBeamsClass::ClassInfo);
}

TEST(ViewerRecords, ACoordinateSystemStreamReadsBackByteForByte)
{
    registerViewerClasses();
    CoordinateSystemClass axes;
    axes.setName(QStringLiteral("Global"));
    // The diameter is handed on to the three shafts, and their heads become twice as wide, which
    // is why 24 appears in the records below.
    axes.SetDiameter(12);
    axes.SetLengthX(3040);
    axes.SetLengthY(164);
    axes.SetLengthZ(102);
    // The three values have exact binary forms, so they print and compare without rounding.
    axes.yAxis()->SetOrigin(TPoint3D{1.5, -2.25, 1e9});
    // An axis takes 480 bytes including its head, and what follows the axes takes 192, so the
    // stream is 4 + 1440 + 192 = 1636 bytes long.
    const QByteArray bytes = saved(axes);
    // class ID, 3 x (ID, head: ID, 0, 180, 44; 0, 180, 60), 0, 180, 8
    EXPECT_EQ(bytes.size(), 4 + 3 * (4 + (4 + 4 + 180 + 44) + 4 + 180 + 60) + 4 + 180 + 8);
    QString error;
    const QString out = runReader(bytes, &error);
    // Deeper indentation means a nested object, and children come before their parent's records.
    // The first number in a record is its own size: 44 is three integers plus a 32 byte symbol, 60
    // is three integers plus six doubles. The last line gives the position reached and the file
    // length, which agree only if no byte is left unread.
    const QString expected = QStringLiteral(
        "    ArrowClass base 180 '' colour 0000FF\n"
        "    ArrowClass record 44 24 24 x\n"
        "  ArrowLineClass base 180 '' colour 0000FF\n"
        "  ArrowLineClass record 60 3040 12 0.0 0.0 0.0 0.0 0.0 0.0\n"
        "    ArrowClass base 180 '' colour FF0000\n"
        "    ArrowClass record 44 24 24 y\n"
        "  ArrowLineClass base 180 '' colour FF0000\n"
        "  ArrowLineClass record 60 164 12 1.5 -2.25 1000000000.0 0.0 0.0 90.0\n"
        "    ArrowClass base 180 '' colour 808000\n"
        "    ArrowClass record 44 24 24 z\n"
        "  ArrowLineClass base 180 '' colour 808000\n"
        "  ArrowLineClass record 60 102 12 0.0 0.0 0.0 0.0 90.0 0.0\n"
        "CoordinateSystemClass base 180 'Global' colour 000000\n"
        "CoordinateSystemClass record 8 12\n"
        "end %1 %1\n")
                                 .arg(bytes.size());
    EXPECT_EQ(out, expected) << error.toStdString();

    // restored whole
    ZMStreamReader in(bytes);
    std::unique_ptr<ZMObjectClass> back = ZMObjectClass::RestoreFromStream(in, nullptr, false);
    // The cast below is valid only for this class, so the test stops here if the restore gave
    // nothing or something else.
    ASSERT_TRUE(back && back->isA(CoordinateSystemClass::ClassInfo));
    auto& restored = static_cast<CoordinateSystemClass&>(*back);
    EXPECT_EQ(restored.name(), QStringLiteral("Global"));
    EXPECT_EQ(restored.diameter(), 12);
    EXPECT_EQ(restored.lengthX(), 3040);
    EXPECT_EQ(restored.lengthY(), 164);
    EXPECT_EQ(restored.lengthZ(), 102);
    EXPECT_EQ(restored.yAxis()->origin(), (TPoint3D{1.5, -2.25, 1e9}));
    EXPECT_EQ(restored.zAxis()->angles(), (TPoint3D{0, 90, 0}));
    EXPECT_EQ(restored.zAxis()->arrow()->symbol(), QByteArray("z"));
    EXPECT_EQ(restored.xAxis()->arrow()->diameter(), 24);
    EXPECT_EQ(restored.xAxis()->color(), 0x0000FFu);
    // Saving the restored object must give the same bytes, which covers stored fields that are not
    // compared one by one above.
    EXPECT_EQ(saved(restored), bytes);
}

TEST(ViewerRecords, ARestoredCoordinateSystemKeepsItsFirstThreeAxes)
{
    registerViewerClasses();
    QByteArray bytes;
    ZMStreamWriter out(bytes);
    // The stream is put together by hand in the order a save uses: class number, children, a 0,
    // the base record and the object's own record.
    out.writeInt32(idOf(CoordinateSystemClass::ClassInfo));
    // A fourth axis is written on purpose. It has to be read, so that the records after it are
    // found, but it must not replace one of the first three.
    for (int length : {10, 20, 30, 40}) {
        ArrowLineClass axis;
        axis.SetLength(length);
        axis.SaveIt(out);
    }
    // Ends the list of children. Without it the next bytes would be taken for another class
    // number.
    out.writeInt32(0);
    ZMObject::writeZMObjectSaveData(out, ZMObjectSaveDataType{});
    writeRecord(out, CoordinateSystemSaveDataType{.Diameter = 5});
    ZMStreamReader in(bytes);
    std::unique_ptr<ZMObjectClass> back = ZMObjectClass::RestoreFromStream(in, nullptr, false);
    auto& axes = static_cast<CoordinateSystemClass&>(*back);
    EXPECT_EQ(axes.lengthX(), 10);
    EXPECT_EQ(axes.lengthY(), 20);
    EXPECT_EQ(axes.lengthZ(), 30);
    // The diameter comes from the record after the fourth axis, so reading 5 shows that the
    // position was still right.
    EXPECT_EQ(axes.diameter(), 5);
    // The restored axes belong to the new coordinate system and not to whatever held them when
    // they were saved.
    EXPECT_EQ(axes.xAxis()->parent(), &axes);
}

TEST(ViewerRecords, TheBarAndWedgeRecordsHaveTheirPaddedLayout)
{
    QByteArray bytes;
    ZMStreamWriter out(bytes);
    // Each flag takes one byte and three bytes of padding, so that the next integer starts on a
    // multiple of 4: 12 + 4 + 4 + 4 = 24.
    writeRecord(out, ArrowLineSquareSaveDataType{.Width = 60, .Depth = 40, .WithArrow = false, .RowNumber = 3,
                                                 .isPrimary = true});
    // Three integers with no padding. The negative depth shows that the sign is kept.
    writeRecord(out, ArrowSquareSaveDataType{.Width = 7, .Depth = -9});
    ASSERT_EQ(bytes.size(), 24 + 12);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("records.bin"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    QProcess python;
    // The format spells out the padding with 3x, and the second line tests that those bytes are
    // zero. Leftover memory there would make two saves of the same object differ.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import struct, sys\n"
                                 "d = open(sys.argv[1], 'rb').read()\n"
                                 "print(struct.unpack_from('<iiiB3xiB3x', d, 0), struct.unpack_from('<iii', d, 24))\n"
                                 "print(d[13:16] == b'\\0\\0\\0', d[21:24] == b'\\0\\0\\0')\n"),
                  file});
    python.waitForFinished(30000);
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()),
              QStringLiteral("(24, 60, 40, 0, 3, 1) (12, 7, -9)\nTrue True\n"))
        << python.readAllStandardError().toStdString();
}

TEST(ViewerRecords, ABarRestoresItsRecordsButCannotBeSavedUnregistered)
{
    registerViewerClasses();
    ArrowLineSquareClass bar;
    bar.SetLength(150);
    bar.SetWidth(60);
    bar.SetDepth(40);
    bar.SetWithArrow(false);
    bar.SetRowNumber(2);
    bar.SetIsPrimary(false);
    try {
        // The bar's fields are all set, so the missing class number is the only reason for the
        // save to fail.
        saved(bar);
        ADD_FAILURE() << "a bar is not a registered class";
    } catch (const ZMObjectError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Class ArrowLineSquareClass not registered"));
    }
    // the records a bar restores from: no children, base, shaft, bar
    QByteArray bytes;
    ZMStreamWriter out(bytes);
    // The stream starts with the end mark of the children and has no class number, because
    // RestoreIt is called on an object whose class is already known.
    out.writeInt32(0);
    // The records follow the inheritance from the base outwards: general object, shaft, then bar.
    // Another order would meet a wrong size.
    ZMObject::writeZMObjectSaveData(out, ZMObjectSaveDataType{});
    ArrowLineSaveDataType shaftRecord;
    shaftRecord.Length = 150;
    shaftRecord.Diameter = 8;
    writeRecord(out, shaftRecord);
    writeRecord(out, ArrowLineSquareSaveDataType{.Width = 60, .Depth = 40, .WithArrow = false, .RowNumber = 2,
                                                 .isPrimary = false});
    ArrowLineSquareClass back;
    ZMStreamReader in(bytes);
    back.RestoreIt(in);
    // Nothing may be left over; a record read too short would show here even if the fields looked
    // right.
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(back.length(), 150);
    EXPECT_EQ(back.width(), 60);
    EXPECT_EQ(back.depth(), 40);
    EXPECT_FALSE(back.withArrow());
    EXPECT_EQ(back.rowNumber(), 2);
    EXPECT_FALSE(back.isPrimary());
    // Without an arrow head the total is the shaft's own 150.
    EXPECT_EQ(back.totalLength(), 150);
}

TEST(ViewerRecords, ARecordOfTheWrongSizeRaisesBlobSizeWithTheClassName)
{
    registerViewerClasses();
    // every registered record: find its size field in a saved stream and change it
    struct Case {
        std::function<std::unique_ptr<ZMObjectClass>()> make;
        // One number does two jobs. The object's own record comes last and starts with its size,
        // so the size is also the distance of that field from the end.
        int recordOffsetFromEnd;
        const char* name;
    };
    const Case cases[] = {
        {[] { return std::make_unique<ArrowClass>(); }, 44, "ArrowClass"},
        {[] { return std::make_unique<ArrowLineClass>(); }, 60, "ArrowLineClass"},
        {[] { return std::make_unique<CoordinateSystemClass>(); }, 8, "CoordinateSystemClass"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<ZMObjectClass> object = c.make();
        QByteArray bytes = saved(*object);
        const qsizetype at = bytes.size() - c.recordOffsetFromEnd;
        // Confirms that the right byte was found before it is changed. The sizes are below 128, so
        // the low byte alone holds the value.
        ASSERT_EQ(bytes.at(at), static_cast<char>(c.recordOffsetFromEnd)) << c.name;
        // The size becomes 48, 64 or 12, while the data behind it stays the same.
        bytes[at] = static_cast<char>(c.recordOffsetFromEnd + 4);
        ZMStreamReader in(bytes);
        try {
            ZMObjectClass::RestoreFromStream(in, nullptr, false);
            ADD_FAILURE() << c.name << " restored a record of the wrong size";
        } catch (const EDBBlobSize& e) {
            // The message is just the class name, so it tells which record did not fit.
            EXPECT_EQ(e.message(), QString::fromLatin1(c.name));
        }
    }
    // the nested head's record is checked as well
    ArrowLineClass shaft;
    QByteArray bytes = saved(shaft);
    // Skips the shaft's class number, the head's class number, the end mark of the head's children
    // and the head's base record, 192 bytes in all.
    const qsizetype headRecord = 4 + 4 + 4 + 180;
    ASSERT_EQ(bytes.at(headRecord), 44);
    bytes[headRecord] = 45;
    ZMStreamReader in(bytes);
    EXPECT_THROW(ZMObjectClass::RestoreFromStream(in, nullptr, false), EDBBlobSize);
    // and the unregistered records by their own restore
    for (const char* name : {"ArrowLineSquareClass", "ArrowSquareClass"}) {
        QByteArray raw;
        ZMStreamWriter out(raw);
        out.writeInt32(0);
        ZMObject::writeZMObjectSaveData(out, ZMObjectSaveDataType{});
        const bool bar = QByteArray(name) == "ArrowLineSquareClass";
        // The parent class's record is written correctly, so the error can come only from the
        // record that follows.
        if (bar)
            writeRecord(out, ArrowLineSaveDataType{});
        else
            writeRecord(out, ArrowSaveDataType{});
        // The real sizes are 24 for the bar and 12 for the wedge, so one value is too small and
        // the other too large.
        out.writeInt32(bar ? 20 : 16);
        // Enough bytes follow to fill either record, so the failure is due to the size check and
        // not to the stream running out.
        out.writePadding(40);
        ZMStreamReader reader(raw);
        std::unique_ptr<ZMObjectClass> object;
        if (bar)
            object = std::make_unique<ArrowLineSquareClass>();
        else
            object = std::make_unique<ArrowSquareClass>();
        try {
            object->RestoreIt(reader);
            ADD_FAILURE() << name;
        } catch (const EDBBlobSize& e) {
            EXPECT_EQ(e.message(), QString::fromLatin1(name));
        }
    }
    // a cut-off stream ends in an error, not a read past its end
    QByteArray cut = saved(shaft);
    // The cut falls inside the last 60 byte record. Its size field is still intact and correct, so
    // the size check passes and the missing data has to be noticed while reading.
    cut.chop(10);
    ZMStreamReader short_(cut);
    EXPECT_THROW(ZMObjectClass::RestoreFromStream(short_, nullptr, false), ZMObjectError);
}
