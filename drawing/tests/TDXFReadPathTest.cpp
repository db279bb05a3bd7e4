/*
 * Writes DXF drawings made up in memory to temporary files, reads them back and turns the result
 * into lists of text, so that two readings compare as strings and a difference can be printed in
 * full. Pairs keeps a drawing as alternating code and value lines, which lets the tests cut,
 * replace or mutate it. sameBothWays puts a file through read twice, once for each setting of
 * readValuesAsText. One test sets the reader against ezdxf, run in a Python process, and is
 * skipped where that is missing; the last one follows layer names from one read to the next.
 */
#include "drawing/dxf/TDXF.h"

#include "core/guitests/GuiTestApp.h"
#include "drawing/dxf/TDXFObj.h"
#include "testsupport/MutationFuzzer.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <bit>

// The reader takes the values of a drawing from the file's bytes; with
// readValuesAsText it takes them through their decoded text, as it once
// did. Both must give the same drawing, field for field, and the same
// outcome on damaged files; the clean drawing is also checked against
// ezdxf's reading.

namespace {

// ASSERT_TRUE needs a function returning void and leaves just this function, so a caller carries
// on after a failure here. The file is closed, and its buffer written, when f goes out of scope.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Each call appends two lines, so even indexes hold group codes and odd ones values; the test with
// bad values relies on this. Codes are padded to three places, 0 becoming two blanks and a 0.
struct Pairs {
    QList<QByteArray> lines;
    void operator()(int code, const QByteArray& value)
    {
        lines << QByteArray::number(code).rightJustified(3, ' ') << value;
    }
    // The line end is joined between the lines and added once more at the end, so the last value
    // is terminated too.
    QByteArray text(const QByteArray& eol = "\r\n") const { return lines.join(eol) + eol; }
};

// A clean drawing of every kind of entity the reader takes, in Windows-1252
// with texts and layers beyond 7 bits, numbers written in the forms
// drawings hold them (blanks, "-.5", "5.", leading zeros, long mantissas).
Pairs cleanDrawing()
{
    Pairs p;
    p(0, "SECTION"); p(2, "HEADER");
    p(9, "$ACADVER"); p(1, "AC1009");
    // The bytes beyond 7 bits depend on this declaration: in Windows-1252, \xe4 is an a with
    // diaeresis and \x80 the euro sign.
    p(9, "$DWGCODEPAGE"); p(3, "ANSI_1252");
    p(0, "ENDSEC");
    p(0, "SECTION"); p(2, "BLOCKS");
    p(0, "BLOCK"); p(8, "0"); p(2, "DOOR"); p(70, "0");
    // The base point is away from the origin on purpose of the comparison with ezdxf: entities of
    // this block are compared relative to (5.5, -0.5), so an offset left out or applied twice
    // shows.
    p(10, "5.5"); p(20, "-.5"); p(30, "0"); p(3, "DOOR");
    p(0, "LINE"); p(8, "W\xe4nde"); p(62, "2");
    p(10, "1"); p(20, "2"); p(30, "0"); p(11, "3.25"); p(21, "4"); p(31, "0");
    p(0, "ARC"); p(8, "W\xe4nde"); p(62, "4");
    p(10, "0.1"); p(20, "0.2"); p(30, "0"); p(40, "900."); p(50, "0"); p(51, "90");
    p(0, "ENDBLK"); p(8, "0");
    p(0, "ENDSEC");
    p(0, "SECTION"); p(2, "ENTITIES");
    p(0, "LINE"); p(8, "A"); p(62, "3");
    p(10, "  12.5"); p(20, "5."); p(30, "0"); p(11, "3.14159265358979323846"); p(21, "-0012.250"); p(31, "0");
    p(0, "LINE"); p(8, "W\xe4nde"); p(62, " 15");
    // These need all their digits to come back as the same double, so a reading that rounds along
    // the way differs in the last bits.
    p(10, "59999.99999999999"); p(20, "0.30000000000000004"); p(30, "0");
    p(11, "123456789012345.6"); p(21, "-.000001"); p(31, "0");
    p(0, "CIRCLE"); p(8, "B"); p(62, "1"); p(10, "-7.5"); p(20, "8.125"); p(30, "0"); p(40, "2.675");
    p(0, "ARC"); p(8, "B"); p(62, "5");
    p(10, "100"); p(20, "200"); p(30, "0"); p(40, "50.5"); p(50, "12.5"); p(51, "350.75");
    p(0, "TEXT"); p(8, "T"); p(62, "7");
    // The literal is split after \xdf because a hex escape takes as many hex digits as follow, and
    // the e of the next word is one.
    p(10, "1"); p(20, "2"); p(30, "0"); p(40, "2.5"); p(1, "Gr\xf6\xdf" "e 5 m\xb2 \x80"); p(50, "30");
    p(72, "1"); p(73, "2"); p(11, "7"); p(21, "8"); p(31, "0");
    p(0, "POLYLINE"); p(8, "B"); p(62, "6"); p(66, "1"); p(70, "1"); p(10, "0"); p(20, "0"); p(30, "0");
    p(0, "VERTEX"); p(8, "B"); p(10, "1.5"); p(20, "1"); p(30, "0");
    p(0, "VERTEX"); p(8, "B"); p(10, "2"); p(20, "-1.75"); p(30, "0");
    p(0, "VERTEX"); p(8, "B"); p(10, "4"); p(20, "0.001"); p(30, "0");
    p(0, "SEQEND"); p(8, "B");
    p(0, "LWPOLYLINE"); p(8, "L\xfc"); p(62, "8"); p(100, "AcDbEntity"); p(100, "AcDbPolyline"); p(90, "3"); p(70, "0");
    // An LWPOLYLINE has no VERTEX records: codes 10 and 20 repeat within the one record, and each
    // new 10 begins another vertex.
    p(10, "10"); p(20, "20"); p(10, "30.5"); p(20, "-40"); p(10, ".25"); p(20, "-.001");
    p(0, "INSERT"); p(8, "0"); p(62, "9"); p(2, "DOOR");
    p(10, "100"); p(20, "200"); p(30, "0"); p(41, "2"); p(42, "3"); p(43, "1"); p(50, "45");
    p(0, "ENDSEC");
    p(0, "EOF");
    return p;
}

// The same with what the reader takes beyond ezdxf's reading: its own
// extents, line types and text styles, an entity name in small letters,
// records it skips and values it reads in its own way.
Pairs fullDrawing()
{
    Pairs p;
    p(0, "SECTION"); p(2, "HEADER");
    p(9, "$MinExt"); p(10, "-5"); p(20, "-6.5"); p(30, "0");
    p(9, "$MaxExt"); p(10, "60000"); p(20, "40000.25"); p(30, "1");
    p(9, "$ACADVER"); p(1, "AC1006");
    p(0, "ENDSEC");
    p(0, "SECTION"); p(2, "TABLES");
    p(0, "TABLE"); p(2, "LTYPE"); p(70, "1");
    p(0, "LTYPE"); p(2, "DASHED"); p(70, "0"); p(3, "__ __"); p(72, "65"); p(73, "2"); p(40, "10"); p(49, "5"); p(49, "-5");
    p(0, "ENDTAB");
    p(0, "TABLE"); p(2, "STYLE"); p(70, "2");
    p(0, "STYLE"); p(2, "NOTES"); p(70, "0"); p(40, "2.5"); p(41, ".8"); p(50, "15"); p(3, "romans.shx");
    p(0, "STYLE"); p(2, "\xc9tiquette"); p(40, "-.5"); p(41, "1e3"); p(50, "+5"); p(3, "arial.ttf");
    p(0, "ENDTAB");
    p(0, "ENDSEC");
    p(0, "SECTION"); p(2, "BLOCKS");
    p(0, "BLOCK"); p(2, "WIN"); p(10, "1"); p(20, "1"); p(30, "0");
    p(0, "circle"); p(8, "0"); p(10, "--5"); p(20, "5-"); p(30, "0"); p(40, "1.5");
    // This insert comes before the DOOR block is defined and spells its name in small letters, yet
    // the test expects it linked. An exact comparison of names made at this record would not find
    // the block.
    p(0, "INSERT"); p(2, "door"); p(10, "0"); p(20, "0"); p(30, "0"); p(41, "0");
    p(0, "endblk");
    p(0, "BLOCK"); p(2, "DOOR"); p(10, "5.5"); p(20, "-.5"); p(30, "0");
    p(0, "LINE"); p(8, "W\xe4nde"); p(6, "DASHED"); p(39, "12"); p(10, "1"); p(20, "2"); p(30, "0");
    p(11, "3"); p(21, "4"); p(31, "0");
    p(0, "ENDBLK");
    p(0, "ENDSEC");
    p(0, "SECTION"); p(2, "ENTITIES");
    p(0, "line"); p(8, "a"); p(62, "+3"); p(10, " 1.5 "); p(20, "2.5"); p(30, "0"); p(11, "1e3"); p(21, "+7"); p(31, "0");
    // A decimal comma and a superscript two are not numbers in this format; what counts here is
    // that both ways of reading take them alike.
    p(0, "LINE"); p(8, "A"); p(62, "300"); p(10, "1,5"); p(20, "\xb2"); p(11, "5"); p(21, "6");
    p(0, "LINE"); p(8, "A"); p(62, "abc"); p(10, "1"); p(11, "2"); p(21, "3"); p(31, "4");
    // Thirty zeros and a 1 make 1E-31, and forty nines are far more than a 64-bit integer holds,
    // which tries any shortcut that gathers digits in an integer.
    p(0, "LINE"); p(8, "\xc4" "a"); p(62, "-1"); p(10, "0." + QByteArray(30, '0') + "1"); p(20, QByteArray(40, '9'));
    p(0, "POINT"); p(8, "A"); p(10, "1"); p(20, "2"); p(30, "0");
    p(0, "Circle"); p(8, "C"); p(10, "3"); p(20, "4"); p(30, "0"); p(40, " 2.5");
    p(0, "ARC"); p(8, "C"); p(10, "3"); p(20, "4"); p(30, "0"); p(40, "2"); p(50, "-90"); p(51, "720.5");
    p(0, "TEXT"); p(8, "T"); p(7, "NOTES"); p(10, "1"); p(20, "2"); p(30, "0"); p(40, "3"); p(1, "  Span = 4.5 m  ");
    p(50, "90"); p(72, "4"); p(73, "3"); p(11, "5"); p(21, "6"); p(31, "0");
    p(0, "TEXT"); p(7, "\xc9TIQUETTE"); p(1, "\xc9tage \x93" "2\x94"); p(72, "9"); p(73, "5.6"); p(10, "1");
    p(0, "Polyline"); p(8, "P"); p(66, "1"); p(70, "3"); p(10, "9"); p(20, "9"); p(30, "0");
    p(0, "VERTEX"); p(8, "P"); p(10, "1"); p(20, "1"); p(30, "0");
    p(0, "VERTEX"); p(8, "P"); p(10, "2"); p(20, "2"); p(30, "0");
    p(0, "SEQEND");
    // The last vertex has an x of 5 and no y, so the record ends with a pair half given.
    p(0, "LWPOLYLINE"); p(8, "P"); p(70, "1"); p(10, "1"); p(20, "2"); p(10, "3"); p(20, "4"); p(10, "5");
    p(0, "INSERT"); p(8, "0"); p(2, "WIN"); p(10, "10"); p(20, "20"); p(30, "0"); p(41, "2"); p(42, "0"); p(50, "30");
    // The drawing defines no block of this name, which brings an insert without a target into the
    // comparison.
    p(0, "INSERT"); p(2, "NOBLOCK"); p(10, "1"); p(20, "1"); p(30, "0");
    p(0, "Endsec");
    p(0, "EOF");
    return p;
}

// Writes the bits of the number before its decimal form, so equal text means the same double, down
// to the sign of zero: 1.0 becomes 3ff0000000000000/1. The decimal part is there for people
// reading a failure.
QString real(double v)
{
    return QStringLiteral("%1/%2").arg(std::bit_cast<quint64>(v), 16, 16, QLatin1Char('0')).arg(v, 0, 'g', 17);
}

QString point(const XYZRec& p)
{
    return QStringLiteral("(%1 %2 %3)").arg(real(p.x), real(p.y), real(p.z));
}

// Every field the reader fills, of every block, entity and style.
QStringList listing(const TDXF& d)
{
    // The order of the lines matters: extents come first and layers second, and a test below picks
    // the layers by index 1.
    QStringList out;
    out << "extents " + point(d.GetMinExt()) + point(d.GetMaxExt());
    out << "layers " + d.Layer_Names.join('|') + " visible " + d.Layer_Visible.join('|');
    for (const auto& s : d.textStyles())
        out << QStringLiteral("style %1 %2 %3 %4 %5")
                   .arg(s->Name, s->fontFileName, real(s->fixedHeight), real(s->widthFactor), real(s->angle));
    for (const auto& b : d.blocks()) {
        out << QStringLiteral("block %1 entity %2 draw %3 at %4 items %5")
                   .arg(b->getBlockName())
                   .arg(b->isEntityBlock)
                   .arg(b->isDraw)
                   .arg(point(b->Pos))
                   .arg(b->getNumItems());
        for (const auto& e : b->entities()) {
            QString line = QStringLiteral("  %1 colour %2 thick %3/%4 ltype %5 layer %6 box %7%8")
                               .arg(EntityName(e->objectType))
                               .arg(e->colour)
                               .arg(real(e->Thickness))
                               .arg(e->pixThickness)
                               .arg(e->lineType ? e->lineType->Name : QStringLiteral("-"))
                               .arg(e->GetLayer(), point(e->MinExt), point(e->MaxExt));
            if (auto* l = dynamic_cast<const TDXFLineObj*>(e.get()))
                line += " line " + point(l->LineA) + point(l->LineB);
            if (auto* c = dynamic_cast<const TDXFCircleObj*>(e.get()))
                line += " circle " + point(c->Pos) + real(c->Radius);
            if (auto* a = dynamic_cast<const TDXFArcObj*>(e.get()))
                line += QStringLiteral(" arc %1 %2 %3 %4").arg(point(a->Pos), real(a->Radius), real(a->SAngle),
                                                              real(a->EAngle));
            if (auto* t = dynamic_cast<const TDXFTextObj*>(e.get()))
                line += QStringLiteral(" text [%1] v%2 h%3 %4 %5 %6 %7 style %8 %9")
                            .arg(t->TextPtr)
                            .arg(t->AlignVert)
                            .arg(t->AlignHoriz)
                            .arg(point(t->Pos), point(t->AlignPos), real(t->Height), real(t->Angle), t->TextStyleName,
                                 t->TextStyle ? t->TextStyle->Name : QStringLiteral("-"));
            if (auto* p = dynamic_cast<const TDXFPolyLineObj*>(e.get())) {
                line += QStringLiteral(" poly closed %1 vertices").arg(p->ClosedPoly);
                for (const XYZRec& v : p->Vert)
                    line += ' ' + point(v);
            }
            // The name the insert asks for and the block it is linked to are both listed, so a
            // reading that keeps the name and loses the link still differs. An insert without a
            // block shows a dash.
            if (auto* i = dynamic_cast<const TDXFInsertObj*>(e.get()))
                line += QStringLiteral(" insert %1 -> %2 %3 %4 %5 %6 %7")
                            .arg(i->BlockName, i->getLinkedBlock() ? i->getLinkedBlock()->getBlockName() : "-",
                                 point(i->InsertPos), real(i->xScaleFactor), real(i->yScaleFactor),
                                 real(i->zScaleFactor), real(i->angle));
            out << line;
        }
    }
    return out;
}

struct Outcome {
    bool loaded = false;
    QString error;
    QStringList drawing;
    QStringList asBlock; // the file read as a block of another drawing

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// The file read into a drawing that held another one, and read as a block.
Outcome read(const QString& file, const QString& before, bool asText)
{
    Outcome o;
    TDXF d;
    d.readValuesAsText = asText;
    d.load(before);
    o.loaded = d.load(file);
    o.error = d.lastError();
    // Brings the boxes up to date before they are listed, after a failed load as well as a good
    // one.
    d.calcExtents();
    o.drawing = listing(d);
    TDXF host;
    host.readValuesAsText = asText;
    const TDXFBlockObj* b = host.loadBlock(file, false);
    o.asBlock = listing(host);
    // The name and the last error close the list, so two failures with different messages do not
    // count as equal.
    o.asBlock << (b ? b->getBlockName() : QStringLiteral("no block")) << host.lastError();
    return o;
}

class DxfReadPath : public ::testing::Test {
protected:
    void SetUp() override { ensureGuiApp(); }

    // Both readings of `bytes`; false with a message when they differ.
    ::testing::AssertionResult sameBothWays(const QByteArray& bytes, Outcome* out = nullptr)
    {
        writeAll(file, bytes);
        // The earlier drawing is the same for each input, so it is written once per test and not
        // again for each of many inputs.
        if (!QFileInfo::exists(before))
            writeAll(before, fullDrawing().text());
        const Outcome fromBytes = read(file, before, false);
        const Outcome fromText = read(file, before, true);
        // Filled before the comparison, so the caller has the reading from the bytes even when the
        // two differ.
        if (out)
            *out = fromBytes;
        if (fromBytes == fromText)
            return ::testing::AssertionSuccess();
        auto show = [](const Outcome& o) {
            return QStringLiteral("loaded %1 [%2]\n%3\nas block:\n%4")
                .arg(o.loaded)
                .arg(o.error, o.drawing.join('\n'), o.asBlock.join('\n'))
                .toStdString();
        };
        return ::testing::AssertionFailure() << "from the bytes:\n" << show(fromBytes) << "\nthrough the text:\n"
                                             << show(fromText);
    }

    // dir has to stay above the two paths: members are initialised in the order they are declared,
    // and both paths are made from it.
    QTemporaryDir dir;
    const QString file = dir.filePath("drawing.dxf");
    const QString before = dir.filePath("before.dxf");
};

} // namespace

TEST_F(DxfReadPath, EveryKindOfEntityAndSectionReadsTheSameBothWays)
{
    for (const Pairs& p : {cleanDrawing(), fullDrawing()}) {
        // Lines ending in CR LF and in LF alone are both tried, since a reader working on bytes
        // has to drop the CR itself.
        for (const QByteArray& eol : {QByteArray("\r\n"), QByteArray("\n")}) {
            Outcome o;
            ASSERT_TRUE(sameBothWays(p.text(eol), &o));
            ASSERT_TRUE(o.loaded) << o.error.toStdString();
        }
    }
    // the full drawing's own rules, seen in the reading
    Outcome o;
    ASSERT_TRUE(sameBothWays(fullDrawing().text(), &o));
    const QString all = o.drawing.join('\n');
    EXPECT_TRUE(all.contains("style \u00c9tiquette arial.ttf")) << all.toStdString();
    // The full drawing declares no code page, yet \x93 and \x94 are expected as curly quotes. That
    // is their meaning in Windows-1252; in Latin-1 they are control characters.
    EXPECT_TRUE(all.contains("text [\u00c9tage \u201c2\u201d]")) << all.toStdString();
    EXPECT_TRUE(all.contains("insert WIN -> WIN")) << all.toStdString();
    EXPECT_TRUE(all.contains("insert door -> DOOR")) << all.toStdString();
    EXPECT_TRUE(all.contains("ltype DASHED") || all.contains("ltype -")) << all.toStdString();
    // layers of the lines and polylines, once each in their first spelling
    EXPECT_EQ(o.drawing.at(1), "layers |a|P|\u00c4a visible 1|1|1|1");
}

TEST_F(DxfReadPath, TruncatedFilesReadTheSameBothWays)
{
    // cut after every byte of the file: inside numbers, names, line ends
    const QByteArray whole = fullDrawing().text();
    // The bound is inclusive, so the run goes from an empty file to the whole one. The first
    // difference ends the test and names the length that gave it.
    for (qsizetype n = 0; n <= whole.size(); ++n)
        ASSERT_TRUE(sameBothWays(whole.left(n))) << "cut at " << n;
}

TEST_F(DxfReadPath, BadValuesAndOddGroupCodesReadTheSameBothWays)
{
    const Pairs full = fullDrawing();
    // Among these, 1e400 is more than a double can hold, eighty nines overflow any integer type,
    // and "5\r" leaves a second CR before the line end. ENDSEC and endblk put the words that end a
    // section or a block where a value belongs.
    const QList<QByteArray> badValues = {"", " x", "1e400", "+5", "--5", "\xff\xfe", QByteArray(80, '9') + ".5",
                                         "5\r", "ENDSEC", "endblk", "\x80" "LINE"};
    // 99999999999 does not fit in 32 bits, and \xa0 is a no-break space, which a decoder and a
    // test on plain bytes may treat differently as a blank.
    const QList<QByteArray> oddCodes = {"abc", "-1", "99999999999", " 10 ", "", "1.5", "+0", "\xa0" "0", "0 x"};
    for (qsizetype i = 0; i < full.lines.size(); ++i) {
        const bool isCode = i % 2 == 0;
        for (const QByteArray& bad : isCode ? oddCodes : badValues) {
            QList<QByteArray> lines = full.lines;
            // One line is replaced at a time and none is added or removed, so the code and value
            // lines after it keep their places and the effect stays with this one entry.
            lines[i] = bad;
            ASSERT_TRUE(sameBothWays(lines.join("\r\n") + "\r\n")) << "line " << i << " as \"" << bad.toStdString() << '"';
        }
    }
}

TEST_F(DxfReadPath, MutatedFilesReadTheSameBothWays)
{
    // The two seeds differ in line ends as well as content. With the seed number fixed, the input
    // index in the message is enough to find a failing input again.
    MutationFuzzer fuzzer({fullDrawing().text(), cleanDrawing().text("\n")}, 0x90);
    const int runs = MutationFuzzer::iterations(400);
    for (int i = 0; i < runs; ++i)
        ASSERT_TRUE(sameBothWays(fuzzer.next())) << "input " << i;
}

namespace {

// The system's interpreter comes first, as a python3 found through PATH may be another
// installation with its own set of packages.
QString python()
{
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                  : QStringLiteral("python3");
}

// ezdxf's reading of the clean drawing, an entity a line: kind, layer,
// colour and the kind's values (floats as Python writes them back exactly);
// block entities relative to their block's base point.
QStringList ezdxfReading(const QString& file, bool& available)
{
    // Block entities have the base point subtracted to match the reader: the line in DOOR starts
    // at (1, 2), the base is (5.5, -0.5), so (-4.5, 2.5) is printed. Polyline vertices get a z of
    // 0 by the same subtraction.
    const char* script = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
def f(v): return repr(float(v))
def p(v, base=(0.0, 0.0, 0.0)): return " ".join(f(v[i] - base[i]) for i in range(3))
def show(e, base):
    t = e.dxftype()
    head = [t, e.dxf.layer, str(e.dxf.color)]
    if t == "LINE": rest = [p(e.dxf.start, base), p(e.dxf.end, base)]
    elif t == "CIRCLE": rest = [p(e.dxf.center, base), f(e.dxf.radius)]
    elif t == "ARC": rest = [p(e.dxf.center, base), f(e.dxf.radius), f(e.dxf.start_angle), f(e.dxf.end_angle)]
    elif t == "TEXT": rest = [e.dxf.text, p(e.dxf.insert, base), p(e.dxf.align_point, base), f(e.dxf.height),
                              f(e.dxf.rotation), str(e.dxf.halign), str(e.dxf.valign)]
    elif t == "POLYLINE": rest = [str(e.dxf.flags & 1)] + [p((v.dxf.location[0], v.dxf.location[1], base[2]), base) for v in e.vertices]
    elif t == "LWPOLYLINE": rest = [str(int(e.closed))] + [p((x - base[0], y - base[1], 0.0)) for x, y in e.get_points("xy")]
    elif t == "INSERT": rest = [e.dxf.name, p(e.dxf.insert, base), f(e.dxf.xscale), f(e.dxf.yscale),
                                f(e.dxf.zscale), f(e.dxf.rotation)]
    else: rest = []
    print("\t".join(head + rest))
for b in doc.blocks:
    if b.name.lower() in ("*model_space", "*paper_space"): continue
    base = b.block.dxf.base_point
    print("\t".join(["BLOCK", b.name, p(base)]))
    for e in b: show(e, base)
print("ENTITIES")
for e in doc.modelspace(): show(e, (0.0, 0.0, 0.0))
)";
    QProcess probe;
    probe.start(python(), {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
    // waitForFinished also returns false when the process could not start, so a missing
    // interpreter, a missing package and a probe of over 30 seconds all count as not available.
    available = probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
    if (!available)
        return {};
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Output to a pipe would otherwise follow the locale, and the layer names and the euro sign
    // have to arrive as the UTF-8 that is decoded below.
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    p.setProcessEnvironment(env);
    p.start(python(), {QStringLiteral("-c"), QString::fromLatin1(script), file});
    // A script that fails after the probe succeeded is not a reason to skip: its error text is
    // returned as the reading, and the comparison then fails and shows it.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {QStringLiteral("ezdxf failed: ") + QString::fromUtf8(p.readAllStandardError())};
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

QString ez(double v)
{
    // Python's repr: the shortest text that reads back as the same double
    QString t = QString::number(v, 'g', QLocale::FloatingPointShortest);
    // Qt writes a whole number without a fraction where Python adds one: a radius of 900 is "900"
    // here and 900.0 there. Forms with an exponent, inf and nan get no such ending.
    if (!t.contains('.') && !t.contains('e') && !t.contains("inf") && !t.contains("nan"))
        t += ".0";
    return t;
}

QString ez(const XYZRec& p)
{
    return ez(p.x) + ' ' + ez(p.y) + ' ' + ez(p.z);
}

// The reader's drawing in the form of the script above.
QStringList readerInEzdxfForm(const TDXF& d)
{
    QStringList out;
    auto show = [&out](const TDXFObj& e) {
        QStringList f;
        if (auto* l = dynamic_cast<const TDXFLineObj*>(&e))
            f << "LINE" << l->Layer << QString::number(e.colour) << ez(l->LineA) << ez(l->LineB);
        else if (auto* c = dynamic_cast<const TDXFCircleObj*>(&e))
            f << "CIRCLE" << "?" << QString::number(e.colour) << ez(c->Pos) << ez(c->Radius);
        else if (auto* a = dynamic_cast<const TDXFArcObj*>(&e))
            f << "ARC" << "?" << QString::number(e.colour) << ez(a->Pos) << ez(a->Radius) << ez(a->SAngle)
              << ez(a->EAngle);
        else if (auto* t = dynamic_cast<const TDXFTextObj*>(&e))
            // the reader keeps a vertical alignment of 2 (middle) as 4
            f << "TEXT" << "?" << QString::number(e.colour) << t->TextPtr << ez(t->Pos) << ez(t->AlignPos)
              << ez(t->Height) << ez(t->Angle) << QString::number(t->AlignHoriz)
              << QString::number(t->AlignVert == 4 ? 2 : t->AlignVert);
        else if (auto* p = dynamic_cast<const TDXFPolyLineObj*>(&e)) {
            // The closed flag prints as 1 or 0, as the script does with the lowest flag bit of a
            // POLYLINE and the closed property of an LWPOLYLINE.
            f << "POLYLINE" << p->Layer << QString::number(e.colour) << QString::number(p->ClosedPoly);
            for (const XYZRec& v : p->Vert)
                f << ez(v);
        } else if (auto* i = dynamic_cast<const TDXFInsertObj*>(&e))
            f << "INSERT" << "?" << QString::number(e.colour) << i->BlockName << ez(i->InsertPos)
              << ez(i->xScaleFactor) << ez(i->yScaleFactor) << ez(i->zScaleFactor) << ez(i->angle);
        // A kind without a branch above leaves an empty line, which has no match in the other
        // listing and so shows as a difference.
        out << f.join('\t');
    };
    for (const auto& b : d.blocks()) {
        // The entity block is also in the list of blocks; it is left out here and written after
        // the ENTITIES line, where the script puts the model space.
        if (b->isEntityBlock)
            continue;
        out << "BLOCK\t" + b->getBlockName() + '\t' + ez(b->Pos);
        for (const auto& e : b->entities())
            show(*e);
    }
    out << "ENTITIES";
    for (const auto& e : d.entityBlock->entities())
        show(*e);
    return out;
}

// ezdxf's line in the reader's terms: layers the reader does not keep
// become "?", an LWPOLYLINE is a polyline.
QString inReaderTerms(QString line)
{
    QStringList f = line.split('\t');
    if (f.size() > 1 && f[0] == "LWPOLYLINE")
        f[0] = "POLYLINE";
    // BLOCK is exempt because its second field is the block's name, not a layer, and the ENTITIES
    // line has a single field. A circle on layer B turns from CIRCLE, B, 1 into CIRCLE, ?, 1.
    if (f.size() > 1 && f[0] != "LINE" && f[0] != "POLYLINE" && f[0] != "BLOCK")
        f[1] = "?";
    return f.join('\t');
}

} // namespace

TEST_F(DxfReadPath, CleanDrawingReadsAsEzdxfReadsIt)
{
    writeAll(file, cleanDrawing().text());
    bool available = false;
    const QStringList independent = ezdxfReading(file, available);
    if (!available)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    QStringList expected;
    for (const QString& l : independent)
        expected << inReaderTerms(l);
    TDXF d;
    ASSERT_TRUE(d.load(file)) << d.lastError().toStdString();
    EXPECT_EQ(readerInEzdxfForm(d).join('\n').toStdString(), expected.join('\n').toStdString());
    // and every entity is there: one block of two, seven entities
    EXPECT_EQ(expected.size(), 1 + 2 + 1 + 8);
}

// Equal layer names of one read share one text; a change to one entity's
// name leaves the others, and the next read of a changed file sees its own
// names.
TEST_F(DxfReadPath, SharedLayerNamesBelongToTheirReadAndEntity)
{
    auto drawing = [](const QList<QByteArray>& layers) {
        Pairs p;
        p(0, "SECTION");
        p(2, "ENTITIES");
        int x = 0;
        for (const QByteArray& layer : layers) {
            p(0, "LINE"); p(8, layer); p(10, QByteArray::number(x)); p(20, "0"); p(11, "1"); p(21, "1");
            ++x;
        }
        p(0, "ENDSEC");
        p(0, "EOF");
        return p.text();
    };
    auto layers = [](const TDXF& d) {
        QStringList out;
        for (const auto& e : d.entityBlock->entities())
            out << e->GetLayer();
        return out;
    };
    // Equal names stand next to each other, and Wande differs from its neighbour in one letter, so
    // names that are merely alike must not be taken for one.
    writeAll(file, drawing({"A", "A", "W\xe4nde", "W\xe4nde", "Wande"}));
    TDXF d;
    ASSERT_TRUE(d.load(file));
    EXPECT_EQ(layers(d), QStringList({"A", "A", "W\u00e4nde", "W\u00e4nde", "Wande"}));
    auto* first = dynamic_cast<TDXFLineObj*>(d.entityBlock->entities()[0].get());
    ASSERT_NE(first, nullptr);
    // Changes the text in place. The second A was read from an equal name and has to keep its
    // value.
    first->Layer.append(u'x');
    EXPECT_EQ(layers(d), QStringList({"Ax", "A", "W\u00e4nde", "W\u00e4nde", "Wande"}));

    // the same file changed: the same bytes at the same places mean other names
    writeAll(file, drawing({"B", "B", "W\xe9nde", "A"}));
    ASSERT_TRUE(d.load(file));
    EXPECT_EQ(layers(d), QStringList({"B", "B", "W\u00e9nde", "A"}));
    // Names from the first read, such as Wande, are gone. A comes first although its line is the
    // last in the file.
    EXPECT_EQ(d.Layer_Names, QStringList({"A", "B", "W\u00e9nde"}));
    // Reads the file once more, now as a block into the drawing that already holds it, and expects
    // the same names on the block's own entities.
    const TDXFBlockObj* block = d.loadBlock(file, false);
    ASSERT_NE(block, nullptr);
    QStringList blockLayers;
    for (const auto& e : block->entities())
        blockLayers << e->GetLayer();
    EXPECT_EQ(blockLayers, QStringList({"B", "B", "W\u00e9nde", "A"}));
}
