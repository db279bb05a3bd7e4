/*
 * Pins the stored form of a template down to its bytes and checks what reading does with older,
 * damaged and unprintable ones. Rec builds a record value by value, independently of the program's
 * writer, while written and readInto run the box through TKXWriter and TKXReader. The records
 * share one layout: page settings, index of the active layer, root header and child count, then
 * the items, nested by their own child counts. A failed read must leave the box as it was, so
 * those tests put something into it first and look for it afterwards.
 */
#include "drawing/forms/KXEditFormBoxRules.h"

#include "ValueStreamListing.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "drawing/kit/KXScene2d.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace {

// A record built value by value from the documented encoding, with the
// listing the fixture decoder must give for it.
struct Rec {
    // The value methods append to bytes and listing together and return the record, so that calls
    // chain in stored order.
    QByteArray bytes;
    QStringList listing;
    // Indexes into listing of the values stored without a type tag; the decoder cannot recognise
    // these by itself and has to be told.
    QList<int> raw;

    // Picks the narrowest of three widths, low byte first, as the byte comparison requires of the
    // writer too. The narrow form is signed: 127 is stored as 2, 7f, but 255 needs the two-byte
    // form 3, ff, 00.
    Rec& i(qint32 v)
    {
        if (v >= -128 && v <= 127) {
            bytes += char(2);
            bytes += char(v);
        } else if (v >= -32768 && v <= 32767) {
            bytes += char(3);
            bytes += char(v & 0xff);
            bytes += char((v >> 8) & 0xff);
        } else {
            bytes += char(4);
            for (int k = 0; k < 4; ++k)
                bytes += char((v >> (8 * k)) & 0xff);
        }
        listing << QStringLiteral("integer %1").arg(v);
        return *this;
    }
    Rec& f(double v)
    {
        // the 80-bit extended real: 64-bit significand with its leading 1, 15-bit exponent
        bytes += char(5);
        quint64 bits;
        std::memcpy(&bits, &v, 8);
        quint64 significand = 0;
        quint16 top = 0;
        // Zero has no leading 1 to make explicit, so its ten bytes stay zero.
        if (v != 0.0) {
            const int exp = int((bits >> 52) & 0x7ff);
            // The 52 fraction bits of the double move up by 11 to sit right below the explicit 1
            // in bit 63.
            significand = (quint64(1) << 63) | ((bits & ((quint64(1) << 52) - 1)) << 11);
            // Changes the exponent bias from 1023 to 16383 and puts the sign on top. For 10 = 1.25
            // x 8 the exponent field 1026 becomes 16386, hex 4002.
            top = quint16(((bits >> 63) << 15) | quint16(exp - 1023 + 16383));
        }
        for (int k = 0; k < 8; ++k)
            bytes += char((significand >> (8 * k)) & 0xff);
        bytes += char(top & 0xff);
        bytes += char(top >> 8);
        // The listing rounds to nine digits while the bytes keep the full value, so the byte
        // comparison is the stricter one.
        listing << QStringLiteral("float %1").arg(QString::asprintf("%.9g", v));
        return *this;
    }
    Rec& s(const QString& v)
    {
        const QByteArray a = v.toLatin1();
        // An empty string has its own form, a tag with a four-byte length of zero. The size 5 is
        // passed because the literal contains zero bytes and would otherwise end at the first.
        // Other strings have a one-byte length, which limits them to 255 characters here.
        if (a.isEmpty())
            bytes += QByteArray("\x12\0\0\0\0", 5);
        else
            bytes += char(6) + QByteArray(1, char(a.size())) + a;
        QString shown = v;
        // The listing shows a carriage return as the two characters \r, while the stored bytes
        // hold the real one.
        shown.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
        listing << QStringLiteral("string [%1]").arg(shown);
        return *this;
    }
    Rec& b(bool v)
    {
        // The tag is the value, 9 for true and 8 for false; no further byte follows.
        bytes += char(v ? 9 : 8);
        listing << QStringLiteral("boolean %1").arg(v ? "true" : "false");
        return *this;
    }
    Rec& style(quint8 v)
    {
        // Taken before the entry is appended, so the size is the index this entry is about to get.
        raw << int(listing.size());
        bytes += char(v);
        listing << QStringLiteral("byte %1").arg(v);
        return *this;
    }
    Rec& list(const QStringList& lines)
    {
        // The number of lines goes first, since nothing marks the end of a list.
        i(int(lines.size()));
        for (const QString& l : lines)
            s(l);
        return *this;
    }
    // an item header: translation only, then the angle when given
    Rec& header(double dx, double dy, bool withAngle = true, double angle = 0.0)
    {
        // The first four numbers are the unturned, unscaled part of the transformation; dx and dy
        // are the item's position in its parent.
        f(1).f(0).f(0).f(1).f(dx).f(dy);
        if (withAngle)
            f(angle);
        return *this;
    }
    // The version comes first because the rest depends on it; records of version 2 are built
    // without the four margins. The page size is A4 in points: 210 mm x 72 / 25.4 is about 595.28,
    // and 297 mm about 841.89.
    Rec& page(int version, bool margins = true)
    {
        i(version).f(10).f(10).b(false).s(QStringLiteral("PDF")).s(QStringLiteral("A4"));
        f(72.0 * 210 / 25.4).f(72.0 * 297 / 25.4);
        if (margins)
            f(14.4).f(14.4).f(54).f(54);
        return *this;
    }
    // The part that texts and fields have in common; a field adds one boolean after it.
    Rec& textFields(const QStringList& lines, double w, double h)
    {
        return list(lines).f(w).f(h).s(QStringLiteral("Arial")).f(12).style(0).i(0).i(0);
    }
};

class Notes : public TKXEditFormReportTableSource {
public:
    Notes() { Name = QStringLiteral("NOTES"); }
    QString GetData(int AY, int AX) const override { return QStringLiteral("%1/%2").arg(AY).arg(AX); }
    int GetColumnCount() const override { return 2; }
    int GetRowCount() const override { return 2; }
};

QByteArray written(const KXEditFormBoxRules& box)
{
    QByteArray bytes;
    TKXWriter w(&bytes);
    box.Write(w);
    // The writer buffers, so bytes is complete only after this flush.
    w.FlushBuffer();
    return bytes;
}

// Returns whether Read succeeded. takeOff is set by Read; the tests start it at the opposite of
// what they expect, which shows that it was really written.
bool readInto(KXEditFormBoxRules& box, const QByteArray& bytes, bool& takeOff, const QString& signature = {})
{
    TKXReader r(bytes);
    return box.Read(r, takeOff, signature);
}

} // namespace

TEST(KXEditFormTemplate, EveryItemClassIsWrittenByteForByteListedAndReadBack)
{
    KXEditFormBoxRules box;
    // Printer and paper are part of the record, so they are set to the texts that Rec::page
    // writes.
    box.SetPrinterName(QStringLiteral("PDF"));
    box.SetPaperSize(QStringLiteral("A4"));
    TKXEditFormLayer* layer = box.ActiveLayer();

    auto* line = new TKXEditFormLine;
    line->InitNewObject({10, 20});
    // The line is stored relative to its own position: placed at (10, 20) and dragged to (50, 20),
    // it becomes the points (0, 0) and (40, 0) under a header with 10, 20.
    line->DoMove({50, 20}, 0, line->HandleEnd);
    layer->AddChild(line);
    auto* rect = new TKXEditFormRect;
    rect->SetRect(30, 40, 100, 50);
    layer->AddChild(rect);
    auto* text = new TKXEditFormText;
    text->SetRect(60, 70, 80, 20);
    layer->AddChild(text);
    auto* field = new TKXEditFormField;
    field->Text = QStringList{QStringLiteral("$(Client.Name)")};
    field->SetRect(0, 100, 200, 30);
    layer->AddChild(field);
    auto* table = new TKXEditFormTable;
    table->SetTableSize(1, 2);
    // Cell (0, 0) stays empty on purpose, so that the record holds both kinds of cell.
    table->SetText(0, 1, QStringLiteral("a"));
    layer->AddChild(table);
    Notes notes;
    auto* report = new TKXEditFormReportTable;
    report->SetDataSource(&notes); // design view: "[NOTES]"
    layer->AddChild(report);
    auto* group = new TKXEditFormGroup;
    auto* inner = new TKXEditFormRect;
    inner->SetRect(5, 5, 10, 10);
    group->AddChild(inner);
    layer->AddChild(group);
    auto* image = new TKXEditFormImage;
    image->SetFilename(QStringLiteral("Signature File"));
    layer->AddChild(image);

    Rec e;
    e.page(3).i(0);
    // The root item has a header without a class name, then one child; that layer announces 8
    // items, and the lines below must supply exactly that many.
    e.header(0, 0).i(1).s(QStringLiteral("TKXEditFormLayer")).header(0, 0).i(8);
    // Two points, then the colour and last the pen width, which older records lack.
    e.s(QStringLiteral("TKXEditFormLine")).header(10, 20).i(2).f(0).f(0).f(40).f(0).i(0).f(1);
    e.s(QStringLiteral("TKXEditFormRect")).header(30, 40).f(1).i(0).f(10).b(false).f(100).f(50);
    e.s(QStringLiteral("TKXEditFormText")).header(60, 70).textFields({QStringLiteral("TextBox\r")}, 80, 20);
    e.s(QStringLiteral("TKXEditFormField")).header(0, 100).textFields({QStringLiteral("$(Client.Name)")}, 200, 30).b(false);
    e.s(QStringLiteral("TKXEditFormTable")).header(0, 0).i(1).i(2).f(10).f(10).f(100).f(100).f(10).f(150).f(10);
    // A cell is a boolean, followed by its lines if true: false for the empty one, true and "a"
    // for the other. The next true is the border, then comes the font.
    e.b(false).b(true).list({QStringLiteral("a")}).b(true).s(QStringLiteral("Arial")).f(12).style(0).i(0);
    e.s(QStringLiteral("TKXEditFormReportTable")).header(0, 0).i(1).i(2).f(10).f(10).f(100).f(100).f(10).f(150).f(10);
    e.b(true).list({QStringLiteral("[NOTES]")}).b(false).b(true).s(QStringLiteral("Arial")).f(12).style(0).i(0);
    // The source is stored by name, not with its data; reading has to find it again through that
    // name.
    e.b(true).s(QStringLiteral("NOTES"));
    e.s(QStringLiteral("TKXEditFormGroup")).header(0, 0).i(1);
    e.s(QStringLiteral("TKXEditFormRect")).header(5, 5).f(1).i(0).f(10).b(false).f(10).f(10);
    e.s(QStringLiteral("TKXEditFormImage")).header(0, 0).s(QStringLiteral("Signature File")).f(10).f(10).b(false);

    const QByteArray bytes = written(box);
    // Compared as spaced hex, so a failure shows which byte differs.
    EXPECT_EQ(bytes.toHex(' '), e.bytes.toHex(' '));
    // A second opinion on the same bytes: the fixture decoder must list the same values in the
    // same order.
    EXPECT_EQ(listValueStream(bytes, e.raw), e.listing);

    KXEditFormBoxRules back;
    back.SetPageMarginLeft(1); // replaced by the stored margins
    bool takeOff = true;
    ASSERT_TRUE(readInto(back, bytes, takeOff, QStringLiteral("/nonexistent/signature.png"))) << back.lastError().toStdString();
    EXPECT_FALSE(takeOff);
    // Filling the box from a record does not count as a change by the user.
    EXPECT_FALSE(back.GetModified());
    EXPECT_EQ(back.PrinterName, QStringLiteral("PDF"));
    EXPECT_DOUBLE_EQ(back.PageMarginLeft, 14.4);
    ASSERT_EQ(back.RootItem()->GetChildCount(), 1);
    EXPECT_EQ(back.ActiveLayer(), back.RootItem()->GetChild(0));
    QStringList classes;
    for (int i = 0; i < back.ActiveLayer()->GetChildCount(); ++i)
        classes << back.ActiveLayer()->GetChild(i)->className();
    EXPECT_EQ(classes, QStringList({"TKXEditFormLine", "TKXEditFormRect", "TKXEditFormText", "TKXEditFormField",
                                    "TKXEditFormTable", "TKXEditFormReportTable", "TKXEditFormGroup",
                                    "TKXEditFormImage"}));
    // the signature that cannot be loaded shows the placeholder
    auto* readImage = static_cast<TKXEditFormImage*>(back.ActiveLayer()->GetChild(7));
    EXPECT_EQ(readImage->Filename(), QStringLiteral("Signature File"));
    EXPECT_EQ(readImage->GetImageNode()->Image()->Width(), 32.0);
    auto* readReport = static_cast<TKXEditFormReportTable*>(back.ActiveLayer()->GetChild(5));
    EXPECT_EQ(readReport->DataSource(), nullptr);
    // The table was read with just a name; registering a source of that name attaches it to the
    // waiting table.
    back.AddReportSource(&notes);
    EXPECT_EQ(readReport->DataSource(), &notes);
    // Attaching the source must not change what is stored, so a template read and written again
    // gives the same bytes.
    EXPECT_EQ(written(back), bytes);
    back.SetShowFieldNames(true); // the field now stores its design view
    EXPECT_TRUE(static_cast<TKXEditFormField*>(back.ActiveLayer()->GetChild(3))->ShowFieldName());
}

TEST(KXEditFormTemplate, OlderFormsLoad)
{
    // no margins, a text without angle, a line without pen width, a rectangle
    // without angle and a version-2 table without font followed by a field
    Rec old;
    old.page(2, false).i(0);
    old.header(0, 0).i(1).s(QStringLiteral("TKXEditFormLayer")).header(0, 0).i(4);
    // The line count follows directly on the six header numbers, where a current record has the
    // angle.
    old.s(QStringLiteral("TKXEditFormText")).header(1, 2, false).textFields({QStringLiteral("$(TakeOff.Joist_Size)")}, 50, 10);
    old.s(QStringLiteral("TKXEditFormLine")).header(3, 4, false).i(2).f(0).f(0).f(5).f(5).i(255);
    // Here 2.5 stands where a current record has the angle; it must be taken as the pen width,
    // with the angle left at 0.
    old.s(QStringLiteral("TKXEditFormRect")).header(7, 8, false).f(2.5).i(255).f(4).b(true).f(20).f(30);
    old.s(QStringLiteral("TKXEditFormTable")).header(0, 0).i(1).i(1).f(10).f(10).f(100).f(100).f(12).f(60);
    old.b(true).list({QStringLiteral("cell")}).b(false);
    KXEditFormBoxRules box;
    // The record brings no margins, so the value already in the box has to survive the read.
    box.SetPageMarginTop(20);
    bool takeOff = false;
    ASSERT_TRUE(readInto(box, old.bytes, takeOff)) << box.lastError().toStdString();
    EXPECT_TRUE(takeOff);
    EXPECT_DOUBLE_EQ(box.PageMarginTop, 20.0);
    TKXEditFormLayer* layer = box.ActiveLayer();
    ASSERT_EQ(layer->GetChildCount(), 4);
    EXPECT_EQ(layer->GetChild(0)->RotationAngle(), 0.0);
    auto* line = static_cast<TKXEditFormLine*>(layer->GetChild(1));
    // With no pen width stored, the line falls back to 1.
    EXPECT_EQ(line->GetLineNode()->PenWidth(), 1.0);
    EXPECT_EQ(line->GetLineNode()->PenColour(), 255);
    auto* rect = static_cast<TKXEditFormRect*>(layer->GetChild(2));
    EXPECT_EQ(rect->RotationAngle(), 0.0);
    EXPECT_EQ(rect->GetRectNode()->PenWidth(), 2.5);
    EXPECT_TRUE(rect->GetRectNode()->RoundRect());
    EXPECT_EQ(rect->GetRectNode()->Height(), 30.0);
    auto* table = static_cast<TKXEditFormTable*>(layer->GetChild(3));
    EXPECT_EQ(table->cellText(0, 0), QStringList{QStringLiteral("cell")});
    EXPECT_FALSE(table->GetShowBorder());
    EXPECT_DOUBLE_EQ(table->GetTableNode()->GetColumn(0).Width(), 60.0);
    // The version is shared state that is set for the duration of a read; -1 means that none is
    // running, and failed reads have to restore it as well.
    EXPECT_EQ(KXEditFormBox::EditFormReadVersion(), -1);

    // a rectangle of this version with its angle
    Rec turned;
    turned.page(3).i(0).header(0, 0).i(1).s(QStringLiteral("TKXEditFormLayer")).header(0, 0).i(1);
    // The counterpart to the older rectangle: 30 and 2.5 follow each other, and must be told apart
    // as angle and pen width.
    turned.s(QStringLiteral("TKXEditFormRect")).header(0, 0, true, 30).f(2.5).i(0).f(4).b(false).f(20).f(30);
    ASSERT_TRUE(readInto(box, turned.bytes, takeOff));
    // The layer is asked for again, because the second read replaced the contents that the
    // pointers above refer to.
    EXPECT_EQ(box.ActiveLayer()->GetChild(0)->RotationAngle(), 30.0);
    EXPECT_EQ(static_cast<TKXEditFormRect*>(box.ActiveLayer()->GetChild(0))->GetRectNode()->PenWidth(), 2.5);
}

TEST(KXEditFormTemplate, NewerDamagedAndUnknownTemplatesGiveTheirMessages)
{
    // Wraps a single item in an otherwise valid record, so that a refusal can come from the item
    // alone; body writes what follows the class name.
    auto oneItem = [](const char* cls, const std::function<void(Rec&)>& body) {
        Rec r;
        r.page(3).i(0).header(0, 0).i(1).s(QStringLiteral("TKXEditFormLayer")).header(0, 0).i(1);
        r.s(QString::fromLatin1(cls));
        body(r);
        return r.bytes;
    };
    struct Case { const char* what; QByteArray bytes; const char* error; };
    // A null error means that some message is required, whichever it is. The huge table announces
    // 100000 x 100000 cells, ten billion, with just four more numbers behind it, so the counts
    // cannot be trusted before the data is there.
    const Case cases[] = {
        {"newer", Rec().page(4).i(0).bytes, "This file cannot be loaded because it has been created by a newer version of this application."},
        {"line of three points", oneItem("TKXEditFormLine", [](Rec& r) { r.header(0, 0).i(3).f(0).f(0).f(1).f(1).f(2).f(2).i(0).f(1); }), "A line of 3 points"},
        {"table without rows", oneItem("TKXEditFormTable", [](Rec& r) { r.header(0, 0).i(0).i(1); }), "A table of 0 rows and 1 columns"},
        {"huge table cut short", oneItem("TKXEditFormTable", [](Rec& r) { r.header(0, 0).i(100000).i(100000).f(10).f(10).f(1).f(1); }), nullptr},
        {"cut short", Rec().page(3).i(0).header(0, 0).i(1).bytes, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KXEditFormBoxRules box;
        // The pointer is compared after the failed read, so the old item itself has to survive,
        // not an equal copy. A read must therefore not clear the box before the record has proved
        // good.
        auto* kept = new TKXEditFormRect;
        box.ActiveLayer()->AddChild(kept);
        box.SetPrinterName(QStringLiteral("Kept"));
        bool takeOff = true;
        EXPECT_FALSE(readInto(box, c.bytes, takeOff));
        if (c.error)
            EXPECT_EQ(box.lastError(), QString::fromLatin1(c.error));
        else
            EXPECT_FALSE(box.lastError().isEmpty());
        EXPECT_EQ(box.ActiveLayer()->GetChild(0), kept);
        EXPECT_EQ(box.PrinterName, QStringLiteral("Kept"));
        EXPECT_EQ(KXEditFormBox::EditFormReadVersion(), -1);
    }

    // an unknown class: the message, and what was read before it stays
    ScriptedPrompts prompts;
    Rec unknown;
    unknown.page(3).i(5).header(0, 0).i(2).s(QStringLiteral("TKXEditFormLayer")).header(0, 0).i(0);
    // This layer announces two items, a known one and an unknown one. Items carry no length, so
    // nothing tells where the data of an unknown class would end.
    unknown.s(QStringLiteral("TKXEditFormLayer")).header(0, 0).i(2);
    unknown.s(QStringLiteral("TKXEditFormRect")).header(0, 0).f(1).i(0).f(10).b(false).f(10).f(10);
    unknown.s(QStringLiteral("TKXEditFormCircle")).header(0, 0);
    KXEditFormBoxRules box;
    bool takeOff = false;
    // An unknown class is reported through the prompt, yet the read as a whole succeeds, unlike
    // the damaged records above.
    ASSERT_TRUE(readInto(box, unknown.bytes, takeOff));
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(prompts.texts().first(), QStringLiteral("Invalid object referenced in file. Class TKXEditFormCircle not found"));
    // index 5 names no layer: a third, empty one is appended and made active
    ASSERT_EQ(box.RootItem()->GetChildCount(), 3);
    EXPECT_EQ(static_cast<TKXEditFormGroup*>(box.RootItem()->GetChild(1))->GetChildCount(), 1);
    EXPECT_EQ(box.ActiveLayer(), box.RootItem()->GetChild(2));
    EXPECT_EQ(box.ActiveLayer()->GetChildCount(), 0);
}

TEST(KXEditFormTemplate, CutOrCorruptedRecordsNeverHarmTheEditor)
{
    KXEditFormBoxRules box;
    for (int i = 0; i < 5; ++i) {
        const char* cls[] = {"TKXEditFormLine", "TKXEditFormRect", "TKXEditFormField", "TKXEditFormTable",
                             "TKXEditFormImage"};
        TKXEditFormItem* item = KXEditFormBox::CreateRegistered(QString::fromLatin1(cls[i]));
        // Gives the items different positions, so the record holds varied numbers and not just
        // zeros.
        item->InitNewObject({10.0 * i, 5.0 * i});
        box.ActiveLayer()->AddChild(item);
    }
    auto* group = new TKXEditFormGroup;
    group->AddChild(new TKXEditFormRect);
    box.ActiveLayer()->AddChild(group);
    const QByteArray bytes = written(box);
    ScriptedPrompts prompts; // a corrupted class name may be reported
    // Tries each proper beginning of the record, from no bytes at all to one byte short. None may
    // pass as complete, and the box must keep the very layer it had.
    for (qsizetype cut = 0; cut < bytes.size(); ++cut) {
        KXEditFormBoxRules back;
        TKXEditFormLayer* layer = back.ActiveLayer();
        bool takeOff = false;
        EXPECT_FALSE(readInto(back, bytes.left(cut), takeOff)) << cut;
        EXPECT_EQ(back.ActiveLayer(), layer);
    }
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        QByteArray bad = bytes;
        // Turns over four bits of one byte, so the byte is sure to differ from the original.
        bad[at] = char(bad[at] ^ 0x5a);
        KXEditFormBoxRules back;
        bool takeOff = false;
        // The result is left open, because some changes still give a readable record, such as one
        // with another coordinate. What must hold either way is that there is an active layer.
        readInto(back, bad, takeOff);
        EXPECT_NE(back.ActiveLayer(), nullptr) << at;
    }

    // groups nested past the bound are a damaged record
    Rec deep;
    deep.page(3).i(0).header(0, 0).i(1).s(QStringLiteral("TKXEditFormLayer")).header(0, 0).i(1);
    // Writes MaxGroupDepth + 2 nested groups. The innermost announces a child that is not there,
    // so the message expected below also shows that the bound is noticed before the data runs out.
    for (int d = 0; d <= KXEditFormBox::MaxGroupDepth + 1; ++d)
        deep.s(QStringLiteral("TKXEditFormGroup")).header(0, 0).i(1);
    KXEditFormBoxRules back;
    bool takeOff = false;
    EXPECT_FALSE(readInto(back, deep.bytes, takeOff));
    EXPECT_EQ(back.lastError(), QStringLiteral("Groups nested more than %1 deep").arg(KXEditFormBox::MaxGroupDepth));
}

// A stored page that is infinite, not a number, empty, beyond an A3 sheet,
// or whose margins or grid do not fit it, is refused with its message and
// leaves the editor as it was.
TEST(KXEditFormTemplate, PagesThatCannotBePrintedAreRefused)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double a4w = 72.0 * 210 / 25.4, a4h = 72.0 * 297 / 25.4;
    struct Case {
        const char* what;
        double width, height, left, top, grid;
        bool refused;
    };
    // A3 lying on its side, about 1190.55 x 841.89 points, is still accepted, so the limit has to
    // allow for the longer side as width. The case without width has zero margins, which leaves
    // the width as the sole reason for refusal. The margins case uses the page width for left and
    // right alike, twice what fits.
    const Case cases[] = {
        {"A4", a4w, a4h, 14.4, 54, 10, false},
        {"A3 landscape", 72.0 * 420 / 25.4, 72.0 * 297 / 25.4, 14.4, 54, 10, false},
        {"infinite width", inf, a4h, 14.4, 54, 10, true},
        {"height not a number", a4w, nan, 14.4, 54, 10, true},
        {"huge", 3e9, 3e9, 14.4, 54, 10, true},
        {"beyond A3", 72.0 * 841 / 25.4, 72.0 * 1189 / 25.4, 14.4, 54, 10, true},
        {"no width", 0, a4h, 0, 0, 10, true},
        {"negative height", a4w, -a4h, 14.4, 54, 10, true},
        {"margin not a number", a4w, a4h, nan, 54, 10, true},
        {"margins wider than the page", a4w, a4h, a4w, 54, 10, true},
        {"infinite grid", a4w, a4h, 14.4, 54, inf, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rec r;
        // The page is spelled out here because Rec::page has fixed sizes. The layer and rectangle
        // after it are valid, so a refusal is due to the page settings.
        r.i(3).f(c.grid).f(c.grid).b(false).s(QStringLiteral("PDF")).s(QStringLiteral("A4"));
        r.f(c.width).f(c.height).f(c.left).f(c.left).f(c.top).f(c.top);
        r.i(0).header(0, 0).i(1).s(QStringLiteral("TKXEditFormLayer")).header(0, 0).i(1);
        r.s(QStringLiteral("TKXEditFormRect")).header(0, 0).f(1).i(0).f(10).b(false).f(10).f(10);
        KXEditFormBoxRules box;
        auto* kept = new TKXEditFormRect;
        box.ActiveLayer()->AddChild(kept);
        // Remembered before the read, to show that a refused page size is not taken over.
        const double width = box.PageWidth;
        bool takeOff = false;
        EXPECT_EQ(readInto(box, r.bytes, takeOff), !c.refused) << box.lastError().toStdString();
        if (!c.refused) {
            // Exact equality holds because the 80-bit format has room for all 53 significant bits
            // of a double.
            EXPECT_EQ(box.PageWidth, c.width);
            continue;
        }
        EXPECT_FALSE(box.lastError().isEmpty());
        EXPECT_EQ(box.PageWidth, width);
        ASSERT_EQ(box.ActiveLayer()->GetChildCount(), 1);
        EXPECT_EQ(box.ActiveLayer()->GetChild(0), kept);
    }
}
