/*
 * Checks a schedule of designed members from its wording to its printed pages. The first tests
 * compare the note sentences with tables of expected text. The next ones save marks into a
 * temporary job, build the linked list of entries from it and compare the entries with the marks
 * and their master model. The rest draw hand-made lists on a recording canvas, a PDF, a printer
 * object or a DXF drawing, and check column widths, paging and that no row is lost or repeated.
 * Column widths are passed in and handed back changed, so their starting values matter. Checks
 * that need outside tools are skipped where the tool gives no output.
 */
#include "design/outputs/DesignScheduleUnit.h"

#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "engine/mark/MasterMark.h"
#include "drawing/dxf/TDXFCanvas.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/ScheduleFixture.h"
#include "testsupport/PrintoutRecordingCanvas.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QGuiApplication>
#include <QPdfWriter>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace DesignScheduleUnit;

namespace {

// The folder is fixed when the test is built, so the tests find the data from whatever directory
// they are started in.
QString shippedData() { return QStringLiteral(LUMORA_SOURCE_DIR "/data/"); }

// The PDF writer and its fonts need an application object.
void guiApp()
{
    // Qt allows one application object per process, so the first test that needs it creates it and
    // later calls return here.
    if (QCoreApplication::instance())
        return;
    // These are static because QGuiApplication keeps referring to argc and argv for as long as it
    // lives, which is until the process ends.
    static int argc = 1;
    static char name[] = "design_outputs_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication instance(argc, argv);
}

TDesignData markWith(const TDesignRecord& R)
{
    TDesignData D;
    D.PutDesignDataRecord(R);
    return D;
}

} // namespace

TEST(SpanSentence, SpansOverhangsSpacingAndTreatment)
{
    struct Case {
        const char* spans;
        int spacing;
        int location;
        bool losp;
        int treatment;
        const char* expected;
    };
    // A negative span is an overhang and is named after the supported spans. Location 3 calls it a
    // cantilever, where location 1 says overhang. A spacing of 0 leaves out the spacing phrase.
    // The treatment number counts only when losp is set: the upper rows pass 2 with it off and get
    // no treatment sentence.
    const Case cases[] = {
        {"3600", 450, 1, false, 2, "Span of 3600 mm at a spacing of 450 mm c/c. max."},
        {"-600 3600", 450, 3, false, 2, "Span of 3600 mm with a cantilever of 600 mm at a spacing of 450 mm c/c. max."},
        {"-600 3600", 0, 1, false, 2, "Span of 3600 mm with an overhang of 600 mm."},
        {"3600 4200", 600, 1, false, 2, "Spans of 3600 mm and 4200 mm at a spacing of 600 mm c/c. max."},
        {"3000 3600 2400", 0, 1, false, 2, "Spans of 3000 mm and 3600 mm and 2400 mm."},
        {"-450 3600 4200", 0, 1, false, 2, "Spans of 3600 mm and 4200 mm with an overhang of 450 mm."},
        {"3600", 0, 1, true, 0, "Span of 3600 mm.\r\nTimber is LOSP Treated (H2)."},
        {"3600", 0, 1, true, 1, "Span of 3600 mm.\r\nTimber is LOSP Treated (H3)."},
        {"3600", 0, 1, true, 2, "Span of 3600 mm.\r\nTimber is Glue-Line (H2S)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spans);
        EXPECT_EQ(SpanSentence(QString::fromLatin1(c.spans), c.spacing, c.treatment, c.losp, c.location),
                  QString::fromLatin1(c.expected));
    }
}

TEST(GetTiedownNotes, UpliftAtASpacingOnly)
{
    struct Case {
        double uplift;
        int spacing;
        const char* expected;
    };
    // A note needs both a negative uplift and a spacing above zero. The force is printed without
    // its sign, with two decimals for 0.50 and one for 12.3. A positive value is no uplift and
    // gives an empty note, as does a spacing of 0.
    const Case cases[] = {
        {-0.5, 1200, "Provide tiedowns to resist 0.50kN at 1200 c/c spacings."},
        {-12.34, 600, "Provide tiedowns to resist 12.3kN at 600 c/c spacings."},
        {0.0, 1200, ""},
        {2.0, 1200, ""},
        {-0.5, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uplift);
        TDesignRecord R;
        R.MaxUplift = c.uplift;
        R.UpLiftSpacing = c.spacing;
        EXPECT_EQ(GetTiedownNotes(markWith(R)), QString::fromLatin1(c.expected));
    }
}

TEST(GetBearAndReioNotes, BearingsBlockingAndCantileverBracing)
{
    // One record is changed step by step through this test, so each expectation also rests on the
    // settings made before it. The first bearing length is for end supports and the second for
    // internal ones; a single span has no internal support, so the 90 stays unmentioned.
    TDesignRecord R;
    R.SpanString = QStringLiteral("3600");
    R.BearingString = QStringLiteral("45 90");
    EXPECT_EQ(GetBearAndReioNotes(mct_Australia, markWith(R), shippedData(), true), "Bearing lengths = 45 mm");

    // blocking is only named for a manufactured product
    R.SpanString = QStringLiteral("3600 3600");
    R.Blocking = true;
    R.Timber = QStringLiteral("Radiata Pine");
    EXPECT_EQ(GetBearAndReioNotes(mct_Australia, markWith(R), shippedData(), true),
              "End bearing lengths = 45 mm, Internal bearing lengths = 90 mm");
    R.Timber = QStringLiteral("I-Joist");
    EXPECT_EQ(GetBearAndReioNotes(mct_Australia, markWith(R), shippedData(), true),
              "End bearing lengths = 45 mm, Internal bearing lengths = 90 mm with blocking over internal supports");

    // The overhang turns one of the two supports into an internal one, so both lengths are named
    // again. The timber is still I-Joist from the step above.
    R.SpanString = QStringLiteral("-900 3600");
    R.Blocking = false;
    R.CantileverReinForcement = true;
    R.NumCantReinforcement = 2;
    EXPECT_EQ(GetBearAndReioNotes(mct_Australia, markWith(R), shippedData(), true),
              "End bearing lengths = 45 mm, Internal bearing lengths = 90 mm\r\n"
              "Attach 15mm F11 ply bracing eitherside of the cantilever.\r\n"
              "Install according to details in the Lumora I-Joist Design Guide");
    // One reinforcement is worded as along one side, two as both sides. The last argument chooses
    // the word: true gives cantilever, and false, as here, gives overhang.
    R.NumCantReinforcement = 1;
    EXPECT_TRUE(GetBearAndReioNotes(mct_Australia, markWith(R), shippedData(), false)
                    .contains("Attach 15mm F11 ply bracing along one side of the overhang.\r\n"));
}

namespace {

struct Job {
    TestFolder folder;
    // The folder has to be declared before this member, because members are built in declaration
    // order and this one takes its path from the folder.
    TLumoraSystemData system{folder.path(), nullptr};
    // The schedule builder is handed the system data and no file name, so the job that save()
    // writes to is set here as the last file.
    Job() { system.PutLastFileName(folder.path(), QStringLiteral("JOB")); }

    // A failed assertion ends this helper but not the test that called it; the test runs on and
    // then fails on its own checks as well.
    void save(const TDesignRecord& R)
    {
        TDesignData D = markWith(R);
        ASSERT_TRUE(D.SaveMark(folder.path(), QStringLiteral("JOB"), shippedData()));
    }
};

// The base mark for the list tests. It leaves the calculated and passed flags at the record's
// defaults, which the schedule reads as a member not yet calculated; each test sets just what it
// wants to differ.
TDesignRecord mark(const QString& name, const QString& model)
{
    TDesignRecord R;
    R.Mark = name;
    R.MasterMark = model;
    R.Description = QStringLiteral("Mark ") + name;
    R.SpanString = QStringLiteral("3600");
    R.Spacing = 450;
    R.Timber = QStringLiteral("Radiata Pine");
    R.Grade = QStringLiteral("MGP10");
    R.Depth = 190;
    R.Width = 45;
    return R;
}

// Walks the chain into a list that can be indexed. The pointers are borrowed: each entry is owned
// by the one before it, so they hold only while the head of the chain does.
QList<const TMembSched*> entries(const TMembSchedList& list)
{
    QList<const TMembSched*> all;
    for (const TMembSched* e = list.get(); e; e = e->Next.get())
        all.append(e);
    return all;
}

} // namespace

TEST(SetUpScheduleList, EntriesOfTheMarksInNaturalOrderWithoutAnalyseOnlyMarks)
{
    ScriptedPrompts prompts;
    Job job;
    TKelvracompData fj1;
    TDesignData scratch;
    // The model is loaded here as well, so that the expected description, notes and bearing come
    // from the shipped data instead of being repeated as fixed text.
    ASSERT_TRUE(DesignCalc::LoadMasterMark(mct_Australia, shippedData(), QStringLiteral("FJ1"), fj1, false, scratch));
    ASSERT_FALSE(fj1.GetBearing().isEmpty());

    // passed: two pieces of sawn timber with a ribbon plate and uplift;
    // its bearings are the model's
    TDesignRecord b2 = mark(QStringLiteral("B2"), QStringLiteral("FJ1"));
    // Both flags are needed for a mark to count as passed. B10 below sets only MemberCalculated
    // and is listed as failed, and A1 sets neither.
    b2.MemberCalculated = b2.MemberOK = true;
    b2.NumberOf = 2;
    b2.Notes = QStringLiteral("Check the fixing.");
    b2.MaxUplift = -0.5;
    b2.UpLiftSpacing = 1200;
    b2.AddRibbonPlate = true;
    b2.RibbonPlateTimber = QStringLiteral("Radiata Pine");
    b2.RibbonPlateGrade = QStringLiteral("MGP12");
    b2.RibbonPlateDepth = 35;
    b2.RibbonPlateWidth = 90;
    job.save(b2);
    // failed
    TDesignRecord b10 = mark(QStringLiteral("B10"), QStringLiteral("FJ1"));
    b10.MemberCalculated = true;
    job.save(b10);
    // not calculated
    job.save(mark(QStringLiteral("A1"), QStringLiteral("FJ1")));
    // analysed only
    TDesignRecord x1 = mark(QStringLiteral("X1"), QStringLiteral("FJ1"));
    // X1 is also marked as calculated and passed, so its absence from the list can only come from
    // the analyse-only flag.
    x1.AnalyseMemberOnly = true;
    x1.MemberCalculated = x1.MemberOK = true;
    job.save(x1);
    // an I-joist over two spans with blocking and holes
    TDesignRecord i1 = mark(QStringLiteral("I1"), QStringLiteral("FJ2"));
    i1.MemberCalculated = i1.MemberOK = true;
    i1.Timber = QStringLiteral("I-Joist");
    i1.Grade = QStringLiteral("240x45");
    i1.Depth = 240;
    i1.SpanString = QStringLiteral("3600 3600");
    i1.BearingString = QStringLiteral("45 90");
    i1.Blocking = true;
    i1.RoundHole = QStringLiteral("100,1200");
    i1.SquareHole = QStringLiteral("50,150,2400");
    i1.OvalHole = QStringLiteral("50,100,3000");
    job.save(i1);
    // from the takeoff, carrying a beam designed by others
    TDesignRecord t1 = mark(QStringLiteral("t1"), QStringLiteral("FJ1"));
    t1.MemberCalculated = t1.MemberOK = true;
    t1.MarkFromTakeoff = t1.BeamSupportsBeamByOthers = true;
    job.save(t1);

    TMembSchedList list = SetUpScheduleList(mct_Australia, shippedData(), job.system);
    const QList<const TMembSched*> all = entries(list);
    QStringList marks;
    for (const TMembSched* e : all)
        marks.append(e->Mark);
    // The marks were saved as B2, B10, A1, X1, I1, t1. The list puts B2 before B10, where plain
    // text order would have B10 first, and shows t1 in capitals.
    ASSERT_EQ(marks, QStringList({"A1", "B2", "B10", "I1", "T1"}));

    const TMembSched& a = *all.at(0);
    // For a member without a usable result the size column carries the message, and grade and
    // species stay empty. An uncalculated mark also has a count of 0, while the failed one further
    // down keeps 1.
    EXPECT_EQ(a.size, "Member not calculated");
    EXPECT_TRUE(a.grade.isEmpty());
    EXPECT_TRUE(a.species.isEmpty());
    EXPECT_EQ(a.NumOf, 0);
    EXPECT_EQ(a.Description, fj1.GetDescription() + ", Mark A1");

    // The model's notes bring their own line break, so a model without notes leaves no blank line
    // in the text expected below.
    const QString modelNotes = fj1.GetNotes().isEmpty() ? QString() : "\r\n" + fj1.GetNotes();
    const TMembSched& b = *all.at(1);
    EXPECT_EQ(b.size, "2/190x45");
    EXPECT_EQ(b.grade, "MGP10");
    EXPECT_EQ(b.species, "Radiata Pine");
    // The notes come in a fixed order: span sentence, model notes, the mark's own notes, bearing,
    // tiedowns. B2 has no bearing string of its own, so the model's is used, and with a single
    // span only its first length, hence the first word.
    EXPECT_EQ(b.Notes, "Span of 3600 mm at a spacing of 450 mm c/c. max." + modelNotes +
                           "\r\nCheck the fixing.\r\nBearing lengths = " +
                           fj1.GetBearing().simplified().section(u' ', 0, 0) +
                           " mm\r\nProvide tiedowns to resist 0.50kN at 1200 c/c spacings.");
    EXPECT_EQ(b.RibbonPlatesize, "35x90");
    EXPECT_EQ(b.RibbonPlategrade, "MGP12");
    EXPECT_EQ(b.RibbonPlatespecies, "Radiata Pine");
    EXPECT_EQ(b.NumOf, 2);
    EXPECT_EQ(b.SectDepth, 190);
    EXPECT_EQ(b.SectWidth, 45);
    EXPECT_EQ(b.SectName, "Radiata Pine");
    EXPECT_EQ(b.SectGrade, "MGP10");
    EXPECT_FALSE(b.UnableToSpecifySize);

    const TMembSched& f = *all.at(2);
    EXPECT_EQ(f.size, "Selected size failed");
    EXPECT_TRUE(f.grade.isEmpty());
    EXPECT_TRUE(f.species.isEmpty());
    EXPECT_EQ(f.NumOf, 1);
    EXPECT_FALSE(f.Notes.contains("Bearing"));

    const TMembSched& i = *all.at(3);
    // For the I-joist the grade text already names the size, so it moves to the size column and
    // the grade is left empty.
    EXPECT_EQ(i.size, "240x45");
    EXPECT_TRUE(i.grade.isEmpty());
    EXPECT_EQ(i.species, "I-Joist");
    // Hole strings end with the location. The round one reads diameter, location, so 100,1200 is a
    // 100 mm hole at 1200 mm. The square one reads depth, width, location.
    EXPECT_TRUE(i.Notes.contains("Member has been designeed for the following penetrations :\r\n"
                                 "A 100mm round hole located at 1200mm.\r\n"
                                 "A 50mm deep x 150mm wide hole located at 2400mm.\r\n"
                                 "End bearing lengths = 45 mm, Internal bearing lengths = 90 mm with blocking over "
                                 "internal supports"))
        << i.Notes.toStdString();
    // The mark also has an oval hole at 3000 mm, which the notes do not list.
    EXPECT_FALSE(i.Notes.contains("3000mm"));

    EXPECT_TRUE(all.at(4)->UnableToSpecifySize);

    // This frees the entries and clears the head pointer, so the references taken above must not
    // be used after it.
    DisposeScheduleData(list);
    EXPECT_EQ(list, nullptr);
}

TEST(SetUpScheduleList, AJobOfAnalyseOnlyMarksOrNoFileGivesNoEntry)
{
    ScriptedPrompts prompts;
    Job job;
    // Nothing has been saved yet, so the job has no design file at this point. The second call
    // finds a file whose one mark is left out. Both cases give a null list, which callers have to
    // expect.
    EXPECT_EQ(SetUpScheduleList(mct_Australia, shippedData(), job.system), nullptr);
    TDesignRecord x1 = mark(QStringLiteral("X1"), QStringLiteral("FJ1"));
    x1.AnalyseMemberOnly = true;
    job.save(x1);
    EXPECT_EQ(SetUpScheduleList(mct_Australia, shippedData(), job.system), nullptr);
}

// A damaged design file gives the marks before the damage, and says so.
TEST(SetUpScheduleList, ADamagedDesignFileIsReportedWithTheMarksReadBeforeIt)
{
    ScriptedPrompts prompts;
    Job job;
    job.save(mark(QStringLiteral("A1"), QStringLiteral("FJ1")));
    job.save(mark(QStringLiteral("A2"), QStringLiteral("FJ1")));
    EXPECT_TRUE(prompts.texts().isEmpty());
    const QByteArray whole = job.folder.read(QStringLiteral("JOB.NVNR"));
    ASSERT_FALSE(whole.isEmpty());
    // Cutting 40 bytes off the end damages the last record, A2, and leaves A1 in front of it
    // whole.
    job.folder.write(QStringLiteral("JOB.NVNR"), whole.left(whole.size() - 40));
    TMembSchedList list = SetUpScheduleList(mct_Australia, shippedData(), job.system);
    QStringList marks;
    for (const TMembSched* e : entries(list))
        marks.append(e->Mark);
    EXPECT_EQ(marks, QStringList({"A1"}));
    // Saving raised no message, as checked above, so this one comes from reading the damaged file,
    // and it is shown once.
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts().first().startsWith("The member schedule lists only the marks read before the damage"))
        << prompts.texts().first().toStdString();
}

namespace {

// A list of `n` passing entries M1..Mn of one note line each.
TMembSchedList simpleList(int n, const QString& notes = QStringLiteral("Span of 3600 mm."))
{
    TMembSchedList first;
    TMembSched* last = nullptr;
    for (int k = 1; k <= n; ++k) {
        auto e = std::make_unique<TMembSched>();
        e->Mark = QStringLiteral("M%1").arg(k);
        e->size = QStringLiteral("190x45");
        e->grade = QStringLiteral("MGP10");
        e->species = QStringLiteral("Radiata Pine");
        e->Description = QStringLiteral("Floor joist, bay %1").arg(k);
        e->Notes = notes;
        e->NumOf = 1;
        e->SectDepth = 190;
        e->SectWidth = 45;
        e->SectName = QStringLiteral("Radiata Pine");
        e->SectGrade = QStringLiteral("MGP10");
        // The plain pointer is taken before the move, because e is empty afterwards. It marks the
        // tail, so that the next entry can be hung on without walking the chain.
        TMembSched* raw = e.get();
        if (last)
            last->Next = std::move(e);
        else
            first = std::move(e);
        last = raw;
    }
    return first;
}

// The tests work out the expected margins from the width of an H in this font, so it must be set
// before a measurement or a draw, and set again after a test has changed it.
void useFont(KXCanvas& c)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(10);
    c.setFont(f);
}

// The four column widths that DrawSchedule takes by reference and may change. Some tests fill them
// by position, so the field order of picture, schedule, size, mark must stay as it is.
struct Widths {
    int picture = -1, schedule = -1, size = -1, mark = -1;
};

struct Drawn {
    PrintLocRec loc;
    int pages = 0;
    bool ok = false;
};

// Calls DrawSchedule with the arguments most tests share and gathers what it returns; w is changed
// in place. A bottom of 0 sets no limit in the page rectangle, yet a PDF or printer run still
// breaks into pages with it.
Drawn draw(KXCanvas& canvas, QChar kind, const TMembSched* list, Widths& w, int bottom = 0, int pageToShow = 1,
           KXPdfDocument* pdf = nullptr, TKELVRAPrinter* printer = nullptr, bool border = false,
           TDXFCanvas* dxf = nullptr)
{
    Drawn d;
    PrintLocRec page;
    page.BotY = bottom;
    d.ok = DrawSchedule(d.loc, kind, canvas, page, border, nullptr, nullptr, pageToShow, 0, 0, shippedData(), pdf,
                        printer, list, d.pages, w.picture, w.schedule, w.size, w.mark, dxf);
    return d;
}

// Picks the mark cells out of everything drawn. The length limit keeps out the headings Mark and
// MEMBER SCHEDULE and the grade MGP10, and it means that lists up to M99 can be checked this way.
QStringList marksDrawn(const PrintoutRecordingCanvas& c)
{
    QStringList marks;
    for (const auto& t : c.texts)
        if (t.text.size() <= 3 && t.text.startsWith(u'M') && t.bold)
            marks.append(t.text);
    return marks;
}

// Pages printed on a PDF file through a printer of the given resolution.
class PdfPrinterSystem final : public TPrinterSystem {
public:
    PdfPrinterSystem(QString file, int dpi) : m_file(std::move(file)), m_dpi(dpi) {}
    std::vector<Entry> enumeratePrinters() override { return {{QStringLiteral("Office"), QString()}}; }
    QString defaultPrinterName() override { return QStringLiteral("Office"); }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return std::make_unique<TDeviceMode>(); }
    // Each call opens a new writer on the same file, whatever printer is asked for. The resolution
    // set here is the one the printer's canvas reports to the code that scales the widths.
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override
    {
        auto writer = std::make_unique<QPdfWriter>(m_file);
        writer->setResolution(m_dpi);
        return writer;
    }

private:
    QString m_file;
    int m_dpi;
};

} // namespace

// Cross-sections drawn by a routine that draws nothing, for the test.
struct NoCrossSection {
    // Installs the empty routine when the object is created and keeps the one it replaces. The
    // destructor puts that one back, so the change does not reach later tests.
    DrawDesignCrossSectionRoutine previous = SetDrawDesignCrossSection(
        [](MaterialCodeTypeSet, KXCanvas&, TDXFCanvas*, int, int, int, const QString&, const QString&, const QString&,
           const PrintLocRec&, KXPdfDocument*) {});
    ~NoCrossSection() { SetDrawDesignCrossSection(previous); }
};

TEST(DrawSchedule, AnEmptyListDrawsTheHeadingAndAnEmptyFrameOnOnePage)
{
    PrintoutRecordingCanvas c;
    useFont(c);
    Widths w;
    const Drawn d = draw(c, u'S', nullptr, w);
    EXPECT_TRUE(d.ok);
    EXPECT_EQ(d.pages, 1);
    for (const char* t : {"MEMBER SCHEDULE", "Mark", "Size Required", "Description"})
        EXPECT_NE(c.firstText(QString::fromLatin1(t)), nullptr) << t;
    const auto* title = c.firstText(QStringLiteral("MEMBER SCHEDULE"));
    EXPECT_TRUE(title->bold);
    EXPECT_EQ(title->pointSize, 14);
    EXPECT_EQ(c.firstText(QStringLiteral("Mark"))->pointSize, 12);

    // 180 mm from the left edge (2 W) at 300 dpi
    const int W = NewKelvraGraf::GetMyTextWidth(c, QStringLiteral("H"));
    // With 300 dots to the inch, 180 mm comes to 300 * 180 / 25.4 = 2126 pixels, added to the left
    // edge of two H widths.
    EXPECT_EQ(w.schedule, 2 * W + qRound(300 * 180 / 25.4));
    EXPECT_EQ(d.loc.BotX, w.schedule);
    EXPECT_EQ(d.loc.TopX, 0);
    EXPECT_EQ(d.loc.TopY, 0);
    EXPECT_GT(d.loc.BotY, 0);
    EXPECT_EQ(w.picture, w.mark);
    // the frame closes at the end of the table: a line from the left edge
    // to the right edge at the bottom
    bool closed = false;
    // The match includes the direction: the closing line is drawn from the right edge to the left.
    for (const auto& l : c.lines)
        closed = closed || (l.from == QPoint(w.schedule, d.loc.BotY) && l.to == QPoint(2 * W, d.loc.BotY));
    EXPECT_TRUE(closed);
}

TEST(DrawSchedule, TheScreenShowsOnePageOfThePagingAndStopsBeforeTheNext)
{
    NoCrossSection noPicture;
    TMembSchedList list = simpleList(12);
    QList<QStringList> pages;
    int shownPages = 0;
    for (int page = 1; page <= 12; ++page) {
        // Each page is drawn on a fresh canvas with fresh widths, so nothing carries over from the
        // page before and each call has to find its rows by paging from the start.
        PrintoutRecordingCanvas c;
        useFont(c);
        Widths w;
        const Drawn d = draw(c, u'S', list.get(), w, 900, page);
        const QStringList marks = marksDrawn(c);
        // A page past the end draws no marks and ends the loop before shownPages is updated, so
        // that keeps the count from the last page that had rows.
        if (marks.isEmpty())
            break;
        pages.append(marks);
        shownPages = d.pages;
        // no row runs into the last line above the bottom
        for (const auto& t : c.texts)
            EXPECT_LT(t.y, 900) << t.text.toStdString();
        // the count goes as far as the page after the one shown, or to the end
        EXPECT_LE(d.pages, page + 1);
    }
    // Fewer than three pages would leave the check of page 2 below without a neighbour on both
    // sides.
    ASSERT_GE(pages.size(), 3) << "the rows should take several pages";
    // the pages shown one at a time are the rows in order, each once
    QStringList all;
    for (const QStringList& p : pages)
        all += p;
    QStringList expected;
    for (int k = 1; k <= 12; ++k)
        expected.append(QStringLiteral("M%1").arg(k));
    EXPECT_EQ(all, expected);
    // On the last page there is no next page to begin, so the count is the true total there.
    EXPECT_EQ(shownPages, pages.size());

    // page 2 alone: none of page 1's or page 3's rows, and the count stops
    // at the page that would begin next
    PrintoutRecordingCanvas c;
    useFont(c);
    Widths w;
    const Drawn d = draw(c, u'S', list.get(), w, 900, 2);
    EXPECT_EQ(marksDrawn(c), pages.at(1));
    EXPECT_EQ(d.pages, 3);
}

TEST(DrawSchedule, ColumnsWidenToTheirLongestTextAndOnlyPrintingMeasuresAnew)
{
    TMembSchedList list = simpleList(2);
    list->Mark = QStringLiteral("LONGMARKNAME12");
    list->RibbonPlatesize = QStringLiteral("35x90");
    list->RibbonPlategrade = QStringLiteral("MGP12");
    list->RibbonPlatespecies = QStringLiteral("Seasoned Hardwood");
    PrintoutRecordingCanvas c;
    useFont(c);
    const int W = NewKelvraGraf::GetMyTextWidth(c, QStringLiteral("H"));
    QFont big = c.font();
    big.setPointSize(12);
    big.setBold(true);
    c.setFont(big);
    // The expected widths are measured as the table draws them, at 12 points, bold for the mark
    // and plain for the size column. The ribbon plate line is used for the latter because MGP12
    // Seasoned Hardwood is longer than the entry's own MGP10 Radiata Pine.
    const int markBold = NewKelvraGraf::GetMyTextWidth(c, QStringLiteral("LONGMARKNAME12"));
    big.setBold(false);
    c.setFont(big);
    const int sizeText = NewKelvraGraf::GetMyTextWidth(c, QStringLiteral("MGP12 Seasoned Hardwood"));
    useFont(c);

    Widths w;
    // Mark, size and schedule start too narrow, so they have to grow to the text plus one H width
    // on each side. The picture column starts wide enough and must keep its 300.
    w.mark = 10;
    w.size = 20;
    w.picture = 300;
    w.schedule = 100;
    draw(c, u'S', list.get(), w);
    EXPECT_EQ(w.mark, markBold + 2 * W);
    EXPECT_EQ(w.size, sizeText + 2 * W);
    EXPECT_EQ(w.picture, 300);
    // the table is at least as wide as its columns and a description
    EXPECT_GT(w.schedule, 2 * W + w.mark + w.size + w.picture);

    // wider columns stay on screen; printing measures them anew
    Widths wide;
    wide.mark = 2000;
    wide.size = 2000;
    wide.picture = 500;
    wide.schedule = 6000;
    PrintoutRecordingCanvas s;
    useFont(s);
    draw(s, u'S', list.get(), wide);
    EXPECT_EQ(wide.mark, 2000);
    EXPECT_EQ(wide.size, 2000);
    EXPECT_EQ(wide.schedule, 6000);
    PrintoutRecordingCanvas p;
    useFont(p);
    // By position this is picture 500, schedule 6000, size 2000, mark 2000, the same widths that
    // the screen run above left alone. Printing shrinks mark and size to their text and makes the
    // picture column as wide as the mark.
    Widths printed = Widths{500, 6000, 2000, 2000};
    draw(p, u'P', list.get(), printed);
    EXPECT_EQ(printed.mark, markBold + 2 * W);
    EXPECT_EQ(printed.size, sizeText + 2 * W);
    EXPECT_EQ(printed.picture, printed.mark);
    // a right limit that 180 mm would reach takes the table 20 pixels in
    TMembSchedList small = simpleList(1);
    PrintoutRecordingCanvas limited;
    useFont(limited);
    big.setBold(true);
    limited.setFont(big);
    const int description = NewKelvraGraf::GetMyTextWidth(limited, QStringLiteral("HDescription"));
    useFont(limited);
    PrintLocRec loc;
    // The full width would be 2126 pixels plus the left edge, which passes 2000, so the table ends
    // at 2000 - 20 = 1980.
    loc.BotX = 2000;
    PrintLocRec page;
    int pages = 0;
    Widths l;
    DrawSchedule(loc, u'P', limited, page, false, nullptr, nullptr, 1, 0, 0, shippedData(), nullptr, nullptr,
                 small.get(), pages, l.picture, l.schedule, l.size, l.mark, nullptr);
    const int least = 2 * W + l.mark + l.size + l.picture + 2 * description;
    // The table does not shrink below its columns and a description, so the expected 1980 holds
    // only if that least width is smaller. This stops the test if a font makes it larger.
    ASSERT_LT(least, 1980);
    EXPECT_EQ(l.schedule, 1980);
    EXPECT_EQ(loc.BotX, 1980);
    // without a right limit the table is 180 mm wide, not 20 pixels short
    // of the left edge of the page
    PrintLocRec open;
    Widths o;
    DrawSchedule(open, u'P', limited, page, false, nullptr, nullptr, 1, 0, 0, shippedData(), nullptr, nullptr,
                 small.get(), pages, o.picture, o.schedule, o.size, o.mark, nullptr);
    EXPECT_EQ(o.schedule, 2 * W + qRound(300 * 180 / 25.4));
}

TEST(DrawSchedule, TheCrossSectionGoesThroughTheInstalledRoutineInASquareBox)
{
    TMembSchedList list = simpleList(1);
    list->NumOf = 2;
    struct Call {
        int number, width, depth;
        QString grade, timber;
        PrintLocRec box;
    };
    QList<Call> calls;
    // The installed routine writes to calls by reference, so it must not stay in place beyond this
    // test. The earlier routine is kept here and put back right after the draw, before any check
    // that could end the test.
    DrawDesignCrossSectionRoutine previous =
        SetDrawDesignCrossSection([&](MaterialCodeTypeSet, KXCanvas&, TDXFCanvas*, int NumberOf, int Width, int Depth,
                                      const QString& Grade, const QString& Timber, const QString&,
                                      const PrintLocRec& Rect, KXPdfDocument*) {
            calls.append(Call{NumberOf, Width, Depth, Grade, Timber, Rect});
        });
    PrintoutRecordingCanvas c;
    useFont(c);
    Widths w;
    draw(c, u'S', list.get(), w);
    SetDrawDesignCrossSection(previous);
    ASSERT_EQ(calls.size(), 1); // drawn once, not when measured
    const int W = NewKelvraGraf::GetMyTextWidth(c, QStringLiteral("H"));
    EXPECT_EQ(calls[0].number, 2);
    EXPECT_EQ(calls[0].width, 45);
    EXPECT_EQ(calls[0].depth, 190);
    EXPECT_EQ(calls[0].grade, "MGP10");
    EXPECT_EQ(calls[0].timber, "Radiata Pine");
    // The box is the picture column less one H width on each side, and the same length is used for
    // its height, which makes it square.
    EXPECT_EQ(calls[0].box.BotX - calls[0].box.TopX, w.picture - 2 * W);
    EXPECT_EQ(calls[0].box.BotY - calls[0].box.TopY, w.picture - 2 * W);

    // without the routine the box says it is missing
    PrintoutRecordingCanvas m;
    useFont(m);
    Widths w2;
    draw(m, u'S', list.get(), w2);
    // The message is wrapped to fit the narrow box and reaches the canvas in pieces. They are
    // joined and the blanks removed, so the check does not depend on where the lines break.
    QString joined;
    for (const auto& t : m.texts)
        joined += t.text;
    joined.remove(u' ');
    EXPECT_TRUE(joined.contains(QStringLiteral("DrawDesignCrossSectionisnotavailable"))) << joined.toStdString();
}

TEST(DrawSchedule, ATakeoffMarkCarryingABeamByOthersAdoptsNoSize)
{
    TMembSchedList list = simpleList(1);
    list->UnableToSpecifySize = true;
    PrintoutRecordingCanvas c;
    useFont(c);
    Widths w;
    draw(c, u'S', list.get(), w);
    EXPECT_NE(c.firstText(QStringLiteral("No size adopted")), nullptr);
    // The entry still holds 190x45; the flag makes the drawing show the message in its place.
    EXPECT_EQ(c.firstText(QStringLiteral("190x45")), nullptr);
    const auto advice = c.textsWith(QStringLiteral("has been found to support beams by other"));
    ASSERT_FALSE(advice.isEmpty());
    EXPECT_EQ(advice.first().pointSize, 9);
}

// Printed through a 600 dpi printer onto a 300 dpi PDF: the table is drawn
// at the PDF's resolution and the widths come back at the printer's.
TEST(DrawSchedule, WidthsGoThroughAPdfAndBackWithinAPixel)
{
    guiApp();
    TestFolder folder;
    TKELVRAPrinter printer(std::make_unique<PdfPrinterSystem>(folder.file("printer.pdf"), 600));
    printer.SetPrinterIndex(0);
    ASSERT_EQ(printer.GetCanvas().logicalDpiY(), 600);
    TMembSchedList list = simpleList(3);
    KXPdfDocument pdf(folder.file("schedule.pdf"), 300);
    ASSERT_TRUE(pdf.newPage());
    useFont(pdf.canvas());
    PrintoutRecordingCanvas unused;
    // By position: picture, schedule, size, mark, in printer pixels. The odd numbers do not halve
    // evenly, 1001 at 600 dpi being 500.5 at 300, so the way there and back may shift a width by a
    // pixel, which the checks allow.
    Widths w{1001, 9001, 3001, 2001};
    const Drawn d = draw(unused, u'S', list.get(), w, 0, 1, &pdf, &printer);
    EXPECT_TRUE(d.ok);
    EXPECT_NEAR(w.picture, 1001, 1);
    EXPECT_NEAR(w.schedule, 9001, 1);
    EXPECT_NEAR(w.size, 3001, 1);
    EXPECT_NEAR(w.mark, 2001, 1);
    // the right edge is the PDF page's
    EXPECT_NEAR(d.loc.BotX, 4500, 1);
    // With a PDF given, the drawing goes to its canvas and the one passed as an argument stays
    // empty.
    EXPECT_TRUE(unused.texts.isEmpty());
    ASSERT_TRUE(pdf.close());
}

TEST(DrawSchedule, PrintedPagesOfAPdfCarryTheBorderHeadingAndEveryRow)
{
    guiApp();
    ScriptedPrompts prompts;
    TestFolder folder;
    TMembSchedList list = simpleList(40, QStringLiteral("Span of 3600 mm at a spacing of 450 mm c/c. max.\r\n"
                                                        "Bearing lengths = 45 mm"));
    const QString file = folder.file("schedule.pdf");
    int pages = 0;
    {
        KXPdfDocument pdf(file, 300);
        ASSERT_TRUE(pdf.newPage());
        useFont(pdf.canvas());
        PrintoutRecordingCanvas unused;
        Widths w;
        const Drawn d = draw(unused, u'P', list.get(), w, 0, 1, &pdf, nullptr, true);
        EXPECT_TRUE(d.ok);
        pages = d.pages;
        // The test opened the first page itself and DrawSchedule the rest, so its count has to
        // agree with the document's.
        EXPECT_EQ(pdf.pageCount(), pages);
        // The file has to be closed before the outside tools read it.
        ASSERT_TRUE(pdf.close());
    }
    ASSERT_GE(pages, 2);
    const QString check = ScheduleFixture::run(QStringLiteral("qpdf"), {QStringLiteral("--check"), file});
    if (!check.isEmpty()) {
        EXPECT_TRUE(check.contains("No syntax or stream encoding errors")) << check.toStdString();
    }
    const QStringList text = ScheduleFixture::keptPdfPages(file, QStringLiteral("DesignSchedule.pdf"));
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_EQ(text.size(), pages);
    QStringList found;
    for (const QString& p : text) {
        EXPECT_TRUE(p.contains("MEMBER SCHEDULE"));
        EXPECT_TRUE(p.contains("Size Required"));
        // The pattern wants digits straight after the M, so MGP10 is not taken for a mark.
        // Comparing the whole list below then shows a lost, repeated or misplaced row.
        for (const QString& word : p.split(u' '))
            if (QRegularExpression(QStringLiteral("^M\\d+$")).match(word).hasMatch())
                found.append(word);
    }
    QStringList expected;
    for (int k = 1; k <= 40; ++k)
        expected.append(QStringLiteral("M%1").arg(k));
    EXPECT_EQ(found, expected);
}

// Printed on the printer object: its own pages, started by the schedule.
TEST(DrawSchedule, PrintedPagesOfThePrinterObjectCarryEveryRow)
{
    guiApp();
    ScriptedPrompts prompts;
    TestFolder folder;
    const QString file = folder.file("printed.pdf");
    TMembSchedList list = simpleList(25);
    int pages = 0;
    {
        TKELVRAPrinter printer(std::make_unique<PdfPrinterSystem>(file, 300));
        printer.SetPrinterIndex(0);
        // The document is begun before the printer's canvas is used and ended before the file is
        // read back. The pages in between are started by DrawSchedule, which is why the printer's
        // page number must equal its count.
        printer.BeginDoc();
        useFont(printer.GetCanvas());
        Widths w;
        const Drawn d = draw(printer.GetCanvas(), u'P', list.get(), w, 0, 1, nullptr, &printer, true);
        EXPECT_TRUE(d.ok);
        pages = d.pages;
        EXPECT_EQ(printer.PageNumber(), pages);
        printer.EndDoc();
    }
    ASSERT_GE(pages, 2);
    const QStringList text = ScheduleFixture::keptPdfPages(file, QStringLiteral("DesignSchedulePrinter.pdf"));
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_EQ(text.size(), pages);
    QStringList found;
    for (const QString& p : text) {
        EXPECT_TRUE(p.contains("MEMBER SCHEDULE"));
        for (const QString& word : p.split(u' '))
            if (QRegularExpression(QStringLiteral("^M\\d+$")).match(word).hasMatch())
                found.append(word);
    }
    EXPECT_EQ(found.size(), 25);
    EXPECT_EQ(found.first(), "M1");
    EXPECT_EQ(found.last(), "M25");
}

// A row taller than an empty page used to start page after page for it.
TEST(DrawSchedule, ARowTallerThanAPageIsPrintedOnItsOwnPageAndTheRunEnds)
{
    guiApp();
    TestFolder folder;
    TMembSchedList list = simpleList(2);
    QString huge;
    // With a limit of 3000 pixels, 200 lines would have only 15 pixels each, while 10 point type
    // at 300 dpi is about 42 pixels high, so this row cannot fit on any page.
    for (int k = 0; k < 200; ++k)
        huge += QStringLiteral("Line %1 of the notes\r\n").arg(k);
    list->Next->Notes = huge;
    KXPdfDocument pdf(folder.file("tall.pdf"), 300);
    ASSERT_TRUE(pdf.newPage());
    useFont(pdf.canvas());
    PrintoutRecordingCanvas unused;
    Widths w;
    const Drawn d = draw(unused, u'P', list.get(), w, 3000, 1, &pdf);
    EXPECT_TRUE(d.ok);
    // M1 takes the first page and the tall row the second. No further page is started for the part
    // that does not fit.
    EXPECT_EQ(d.pages, 2);
    EXPECT_EQ(pdf.pageCount(), 2);
    ASSERT_TRUE(pdf.close());
}

TEST(DrawSchedule, ADxfDrawingHoldsTheWholeTableReadByEzdxf)
{
    guiApp();
    TestFolder folder;
    TMembSchedList list = simpleList(30);
    TDXFCanvas dxf(3000, 3000);
    useFont(dxf);
    PrintoutRecordingCanvas unused;
    Widths w;
    // a bottom limit does not page a drawing
    const Drawn d = draw(unused, u'P', list.get(), w, 600, 1, nullptr, nullptr, false, &dxf);
    EXPECT_TRUE(d.ok);
    EXPECT_EQ(d.pages, 1);
    EXPECT_TRUE(unused.texts.isEmpty());
    const QString file = folder.file("schedule.dxf");
    ASSERT_EQ(dxf.DXF().save(file), 0);
    const QString out = ScheduleFixture::dxfTexts(file);
    if (out.isEmpty())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains("errors 0")) << out.toStdString();
    // The first and the last row are both looked for, which shows that the drawing holds the table
    // to its end.
    for (const char* t : {"text MEMBER SCHEDULE", "text Mark", "text Size Required", "text Description", "text M1",
                          "text M30", "text Floor joist, bay 30"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(t))) << t;
}
