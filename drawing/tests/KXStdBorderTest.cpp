/*
 * Checks the page border by drawing it into a device context that records the calls, then
 * comparing positions, colours and texts with arithmetic written out in the tests. Fixture
 * supplies settings with page numbers, date, time, colour and logo switched off, and a test turns
 * on what it examines before building the border. The last test covers a second border class,
 * which forwards its arguments to a replaceable routine. That routine and the clock are shared by
 * the whole program, so a test that replaces one puts the old one back.
 */
#include "drawing/forms/KXStdBorder.h"

#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Text is measured as half an em per character and one em per line, so
// every position below follows from the texts alone.
double textWidth(const QStringList& lines, double size)
{
    // An empty list leaves n at 0 and so has no width. "Engineer : Sam" has 14 characters, so at
    // size 8 it is 14 * 8 * 0.5 = 56 wide.
    qsizetype n = 0;
    for (const QString& l : lines)
        n = std::max(n, l.size());
    return double(n) * size * 0.5;
}

// One recorded drawing call. The meaning of the fields depends on kind: a line keeps its end point
// in w and h, and a round rectangle keeps its radius in text.
struct Op {
    QString kind;
    QString text;
    double x = 0, y = 0, w = 0, h = 0;
    quint32 colour = 0;
};

// Measuring calls fill the box by the fixed rule above, and drawing calls append to ops in the
// order they arrive, so the tests can check drawing order as well as position.
class RecordingDC : public TKXDC {
public:
    RecordingDC() : TKXDC(nullptr) {}
    QList<Op> ops;

    void MeasureString(TKXRect& box, const QStringList& text, double x, double y, double w, double,
                       const TKXFont& font, const TKXStringFormat* f) override
    {
        const double tw = textWidth(text, font.Size());
        box.Width = tw;
        box.Height = double(text.size()) * font.Size();
        box.Y = y;
        // The format must not be null, since its alignment picks the box position. For Far, x is
        // the right edge: x = 510 with a text 56 wide gives 454. For Centre, the text is centred
        // within w.
        switch (f->AlignHoriz()) {
        case KXDc::TKXAlignHoriz_Far: box.X = x - tw; break;
        case KXDc::TKXAlignHoriz_Centre: box.X = x + (w - tw) / 2; break;
        default: box.X = x;
        }
    }
    void MeasureString(TKXRect& box, const QString& text, double x, double y, double w, double h,
                       const TKXFont& font, const TKXStringFormat* f) override
    {
        // Splitting keeps empty parts, so a blank text still measures one line high, with no
        // width.
        MeasureString(box, text.split(QStringLiteral("\r\n")), x, y, w, h, font, f);
    }
    void DrawString(const QString& t, double x, double y, double w, double h, const TKXFont&, const TKXBrush* b,
                    const TKXStringFormat*) override
    {
        // The position is stored as passed, before any alignment, so a centred text is recorded at
        // the left edge of its column. The cast relies on the brush being a solid one.
        ops.append({QStringLiteral("text"), t, x, y, w, h, static_cast<const TKXSolidBrush*>(b)->argb()});
    }
    void DrawStringList(const QStringList& t, double x, double y, double w, double h, const TKXFont& font,
                        const TKXBrush* b, const TKXStringFormat* f) override
    {
        // Joins the lines first, so a block of several lines is recorded as a single text.
        DrawString(GetString(t), x, y, w, h, font, b, f);
    }
    void DrawRectangle(double x, double y, double w, double h, const TKXPen& p) override
    {
        ops.append({QStringLiteral("rect"), {}, x, y, w, h, p.argb()});
    }
    void DrawRoundRectangle(double x, double y, double w, double h, double r, const TKXPen& p) override
    {
        ops.append({QStringLiteral("round"), QString::number(r), x, y, w, h, p.argb()});
    }
    void DrawLine(double x1, double y1, double x2, double y2, const TKXPen& p) override
    {
        ops.append({QStringLiteral("line"), {}, x1, y1, x2, y2, p.argb()});
    }
    void DrawImage(double x, double y, double w, double h, const TKXImage&) override
    {
        ops.append({QStringLiteral("image"), {}, x, y, w, h, 0});
    }
    // Returns copies in drawing order, so index 0 is the first call of that kind. With no match
    // the list is empty, which is why the tests assert its size before indexing.
    QList<Op> of(const QString& kind) const
    {
        QList<Op> out;
        for (const Op& o : ops)
            if (o.kind == kind)
                out.append(o);
        return out;
    }
};

const quint32 black = 0xFF000000;
const quint32 green = 0xFF008000;
const quint32 red = 0xFFFF0000;

// Members are built in declaration order, so the folder exists before settings takes its path and
// is destroyed after settings. Keep that order.
struct Fixture {
    TestFolder programFolder;
    TKelvraSystemData settings{programFolder.path()};
    TClientData client;
    Fixture()
    {
        settings.PutCompany(QStringLiteral("Acme Framing"));
        settings.PutUser(QStringLiteral("Sam"));
        settings.PutPageNumbers(false);
        settings.PutShowDateOnPrintOuts(false);
        settings.PutShowTimeOnPrintOuts(false);
        // An empty number drops its line from the page reference, which leaves the engineer line
        // on its own.
        settings.PutPractNumber(QString());
        settings.PutPrintColor(false);
        settings.PutRoundBorders(false);
        settings.PutCompanyBMP(QString());
    }
};

} // namespace

TEST(KXStdBorder, DatesAndTimesIgnoreTheLocale)
{
    struct Case { int h, m; const char* time; };
    // Hours 0 and 12 both print as 12, and later hours lose 12, so 13:07 gives 1:07 pm. Minutes
    // keep two digits while the hour has no leading zero.
    const Case cases[] = {{0, 5, "12:05 am"}, {9, 30, "9:30 am"}, {12, 0, "12:00 pm"}, {13, 7, "1:07 pm"}, {23, 59, "11:59 pm"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(TKXStdBorder::TimeText(QTime(c.h, c.m)), QString::fromLatin1(c.time));
    }
    // 1 February shows that the day comes first and that neither number is padded.
    EXPECT_EQ(TKXStdBorder::DateText(QDate(2021, 2, 1)), QStringLiteral("1/2/2021"));
    EXPECT_EQ(TKXStdBorder::DateText(QDate(2021, 12, 31)), QStringLiteral("31/12/2021"));
}

TEST(KXStdBorder, PageReferenceAndCompanyBlockPositions)
{
    Fixture f;
    // Spaces rather than an empty text: a sub-heading made of spaces alone must count as blank.
    f.settings.PutSubHeading(QStringLiteral("   "));
    f.settings.PutPhone(QStringLiteral("0299"));
    f.client.PutRefNo(QStringLiteral("J123"));
    TKXStdBorder border(QString(), f.settings, f.client);
    RecordingDC dc;
    const TKXRect b{10, 20, 500, 700};
    border.Draw(dc, b);

    // The header starts 4 above the border rectangle, at 20 - 4 = 16, but shares its left edge and
    // width.
    const double tx = 10, ty = 16, tw = 500;  // header bounds
    ASSERT_EQ(dc.of("rect").size(), 1);
    EXPECT_EQ(dc.of("rect")[0].x, 10);
    EXPECT_EQ(dc.of("rect")[0].h, 700);
    EXPECT_EQ(dc.of("rect")[0].colour, black);

    const QList<Op> texts = dc.of("text");
    // The indices below follow the drawing order: page reference block, job reference, company
    // name, details.
    ASSERT_EQ(texts.size(), 4);
    // the engineer line alone, 35 inside the right edge, 5 below the top
    const double L = tx + tw - textWidth({"Engineer : Sam"}, 8);
    EXPECT_EQ(texts[0].text, QStringLiteral("Engineer : Sam"));
    // The right edge is 510 and the text is 56 wide, so L is 454 and the text starts at 419.
    EXPECT_DOUBLE_EQ(texts[0].x, L - 35);
    EXPECT_DOUBLE_EQ(texts[0].y, ty + 5);
    // the job reference 5 below the measured block
    EXPECT_EQ(texts[1].text, QStringLiteral("Reference : J123"));
    // The measured block is one line of size 8, so the reference sits at 16 + 8 + 5 = 29.
    EXPECT_DOUBLE_EQ(texts[1].y, ty + 8 + 5);
    // company, then the details; the blank sub-heading is left out
    EXPECT_EQ(texts[2].text, QStringLiteral("Acme Framing"));
    // The company column is the middle half of the header: it starts at 10 + 125 = 135 and is 250
    // wide.
    EXPECT_DOUBLE_EQ(texts[2].x, tx + tw * 0.25);
    EXPECT_DOUBLE_EQ(texts[2].w, tw * 0.5);
    EXPECT_DOUBLE_EQ(texts[2].y, ty + 5);
    EXPECT_EQ(texts[3].text, QStringLiteral("Phone : 0299"));
    // The company name is set at size 16, so the details start at 16 + 5 + 16 = 37.
    EXPECT_DOUBLE_EQ(texts[3].y, ty + 5 + 16);
    for (const Op& t : texts)
        EXPECT_EQ(t.colour, black);
    // the rule below the lower of the text and the page reference
    ASSERT_EQ(dc.of("line").size(), 1);
    // The details end at 45 and the page reference block at 24, so the rule is drawn at 45 + 5 =
    // 50.
    EXPECT_DOUBLE_EQ(dc.of("line")[0].y, std::max(ty + 5 + 16 + 8, ty + 8) + 5);
    // For a line, w is the end x, so the rule reaches the right edge at 510.
    EXPECT_DOUBLE_EQ(dc.of("line")[0].w, tx + tw);
}

TEST(KXStdBorder, PageReferenceLinesAndDetailLines)
{
    Fixture f;
    f.settings.PutPageNumbers(true);
    f.settings.PutShowDateOnPrintOuts(true);
    f.settings.PutShowTimeOnPrintOuts(true);
    f.settings.PutPractNumber(QStringLiteral("RPEQ 42"));
    f.settings.PutPageLetter(QStringLiteral("C"));
    // Clock() gives access to the shared function itself, so a copy is kept here and put back once
    // the lines have been read. Otherwise later tests would see the fixed time.
    const auto clock = TKXStdBorder::Clock();
    TKXStdBorder::Clock() = [] { return QDateTime(QDate(2021, 2, 1), QTime(14, 5)); };
    TKXStdBorder border(QString(), f.settings, f.client);
    border.SetPageNumber(5);
    EXPECT_EQ(border.PageRefLines(), (QStringList{"Page : C5", "Date : 1/2/2021", "Time : 2:05 pm", "Engineer : Sam",
                                                  "Reg. No. : RPEQ 42"}));
    TKXStdBorder::Clock() = clock;

    struct Case { const char *phone, *fax, *mobile, *email; QStringList lines; };
    // Phone pairs with fax and mobile with email; a pair shares a line when both are filled. The
    // label is EMail after a mobile number but Email on its own, and the gap is four spaces in the
    // first pair and five in the second.
    const Case cases[] = {
        {"1", "2", "3", "e", {"Phone : 1    Fax : 2", "Mobile : 3     EMail : e"}},
        {"1", "", "", "e", {"Phone : 1", "Email : e"}},
        {"", "2", "3", "", {"Fax : 2", "Mobile : 3"}},
        {"", "", "", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.join(';').toStdString());
        TKXStdBorder b(QString(), f.settings, f.client);
        // The fields are overwritten after construction, so whatever the settings held for them
        // does not matter.
        b._Phone = QString::fromLatin1(c.phone);
        b._Fax = QString::fromLatin1(c.fax);
        b._Mobile = QString::fromLatin1(c.mobile);
        b._Email = QString::fromLatin1(c.email);
        EXPECT_EQ(b.CompanyDetailLines(), c.lines);
    }
}

TEST(KXStdBorder, ColoursRoundCornersAndLogoFit)
{
    TestFolder folder;
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    ASSERT_TRUE(logo.save(folder.file(QStringLiteral("logo.png"))));
    Fixture f;
    f.settings.PutPrintColor(true);
    f.settings.PutRoundBorders(true);
    f.settings.PutSubHeading(QStringLiteral("Engineers"));
    f.settings.PutAddress(QStringLiteral("1 Main St"));
    // The settings hold just the file name; the folder comes from the border's first argument.
    f.settings.PutCompanyBMP(QStringLiteral("logo.png"));
    TKXStdBorder border(folder.path(), f.settings, f.client);
    // Without the page reference, the three texts are the company name, the sub-heading and the
    // address, and nothing else competes for the position of the rule.
    border.SetShowPageRef(false);
    RecordingDC dc;
    border.Draw(dc, TKXRect{0, 4, 600, 700});

    ASSERT_EQ(dc.of("round").size(), 1);
    EXPECT_DOUBLE_EQ(border.RoundRadius(), 700.0 / 30.0);
    EXPECT_EQ(dc.of("round")[0].colour, green);
    const QList<Op> texts = dc.of("text");
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0].colour, red);
    EXPECT_EQ(texts[1].colour, red);
    EXPECT_EQ(texts[2].colour, black);
    // The address gains two trailing spaces, which count in its width: 11 characters at size 8
    // measure 44.
    EXPECT_EQ(texts[2].text, QStringLiteral("1 Main St  "));

    // closed form of the fit: the logo fills the room left of the text
    // column and above the text's bottom, inset from the round corner
    const double inset = (1 - 1 / std::sqrt(2.0)) * 700.0 / 30.0 + 1;
    const double x0 = 150, w0 = 300;
    // The company name is the widest text at 96, so it starts furthest left: 150 + (300 - 96) / 2
    // = 252.
    const double minX = std::min({x0 + (w0 - textWidth({"Acme Framing"}, 16)) / 2,
                                  x0 + (w0 - textWidth({"Engineers"}, 8)) / 2,
                                  x0 + (w0 - textWidth({"1 Main St  "}, 8)) / 2});
    const double bottom = 0 + 5 + 16 + 8 + 8;
    // The smaller factor keeps the 2:1 shape. The width allows about 244.17 / 40 = 6.10 and the
    // height 29.17 / 20 = 1.46, so height decides and the logo is about 58.3 by 29.2.
    const double scale = std::min((minX - inset) / 40, (bottom - inset) / 20);
    ASSERT_EQ(dc.of("image").size(), 1);
    const Op img = dc.of("image")[0];
    EXPECT_DOUBLE_EQ(img.x, inset);
    EXPECT_DOUBLE_EQ(img.y, inset);
    EXPECT_DOUBLE_EQ(img.w, 40 * scale);
    EXPECT_DOUBLE_EQ(img.h, 20 * scale);
    // The logo was fitted to end at the text's bottom, 37, so both terms agree and the rule is at
    // 42.
    EXPECT_DOUBLE_EQ(dc.of("line")[0].y, std::max(bottom, inset + 20 * scale) + 5);
    EXPECT_EQ(dc.of("line")[0].colour, green);

    // no room left of the text: the logo is skipped, not blown up
    RecordingDC cramped;
    // Moving the rectangle to x = -400 puts the company name at -400 + 150 + 102 = -148, left of
    // the inset, so the width factor would be negative. The rule is still drawn.
    border.Draw(cramped, TKXRect{-400, 4, 600, 700});
    EXPECT_TRUE(cramped.of("image").isEmpty());
    EXPECT_EQ(cramped.of("line").size(), 1);
}

TEST(TVANRStdBorder, HandsThePageToTheInstalledRoutine)
{
    QList<PrintOutBorderCall> calls;
    const auto before = KXStdBorder::setPrintOutBorder([&](const PrintOutBorderCall& c) { calls.append(c); });
    // These made-up addresses are compared and must not be dereferenced, so the routine installed
    // above just stores the call.
    const auto* header = reinterpret_cast<const TLumoraClientdata*>(0x10);
    const auto* suite = reinterpret_cast<const TLumoraSystemData*>(0x20);
    TVANRStdBorder border(QStringLiteral("/prog/"), header, suite);
    auto* printer = reinterpret_cast<TKELVRAPrinter*>(0x30);
    auto* pdf = reinterpret_cast<KXPdfDocument*>(0x40);
    auto* canvas = reinterpret_cast<QPainter*>(0x50);
    border.Draw(printer, canvas, 4);
    border.Draw(pdf, canvas, 5);
    border.Draw(canvas, 842, 595, 0);
    // The lambda refers to the local list calls, so it must not stay installed after this test.
    // The last part also relies on no routine having been installed beforehand.
    KXStdBorder::setPrintOutBorder(before);

    struct Expect { TKELVRAPrinter* printer; KXPdfDocument* pdf; int h, w, page; };
    // The printer and PDF overloads leave the other target null and the size at 0; the canvas
    // overload passes height before width and leaves both targets null.
    const Expect expected[] = {{printer, nullptr, 0, 0, 4}, {nullptr, pdf, 0, 0, 5}, {nullptr, nullptr, 842, 595, 0}};
    ASSERT_EQ(calls.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].Printer, expected[i].printer);
        EXPECT_EQ(calls[i].PdfDocument, expected[i].pdf);
        EXPECT_EQ(calls[i].Canvas, canvas);
        EXPECT_EQ(calls[i].Height, expected[i].h);
        EXPECT_EQ(calls[i].Width, expected[i].w);
        EXPECT_EQ(calls[i].PageNumber, expected[i].page);
        EXPECT_EQ(calls[i].SystemPath, QStringLiteral("/prog/"));
        EXPECT_EQ(calls[i].ClientData, header);
        EXPECT_EQ(calls[i].SystemData, suite);
        EXPECT_NE(calls[i].Loc, nullptr);
    }

    // without an installed routine the user is told, once per page
    ScriptedPrompts prompts;
    border.Draw(canvas, 842, 595, 0);
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked()[0].text, KXStdBorder::MissingBorderMessage);
}
