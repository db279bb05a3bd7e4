/*
 * Exercises the rules by which one mark takes reactions or axials from another: which marks
 * qualify as sources, which supports a source offers, and when choosing it would make a loop. The
 * rules read marks through the MarkSource interface, so the candidate and loop tests run on an
 * in-memory job, while the last test puts a saved design file behind the same calls. An apply
 * string is the shared thread: the grid builds and parses it, and the loop walk follows the marks
 * named in it.
 */
#include "design/dialogs/ApplyReactionRules.h"

#include "model/member/TDesignData.h"
#include "testsupport/TestFolder.h"

#include <QHash>

#include <gtest/gtest.h>

using namespace ApplyReactionRules;

namespace {

// A job of marks held in memory; counts the loads of each mark.
class JobMarks final : public MarkSource {
public:
    // The braces in the body fill MarkInfo by position, so the arguments must stay in the order of
    // its fields. The key is upper-cased while the stored Mark keeps its spelling, which lets "b1"
    // and "B1" find the same entry.
    void add(const QString& mark, const QString& applies, const QString& reactions, const QString& axials,
             const QString& spans = {}, bool column = false)
    {
        m_marks.insert(mark.toUpper(), {mark, applies, reactions, axials, spans, column});
    }
    MarkInfo Load(const QString& Mark) override
    {
        // Counted before the lookup, so a request for a mark that isn't in the job counts too.
        ++loads[Mark.toUpper()];
        // value() returns a default MarkInfo for an unknown key and inserts nothing; the empty
        // Mark is how the next line recognises a miss.
        MarkInfo info = m_marks.value(Mark.toUpper());
        if (info.Mark.isEmpty())
            info.Mark = Mark;   // missing from the file: an empty mark
        return info;
    }
    // Keys are upper case, so a test must read it with an upper-case mark; value() gives 0 for one
    // that was not requested.
    QHash<QString, int> loads;

private:
    QHash<QString, MarkInfo> m_marks;
};

} // namespace

TEST(ApplyReactionRules, NonZeroValuesMakeCandidates)
{
    EXPECT_FALSE(HasNonZeroValue(QString()));
    // Several load cases, split by commas, count as zero together, "-0" included; text that is no
    // number doesn't count as a value either.
    EXPECT_FALSE(HasNonZeroValue(QStringLiteral("0 0 0,0 0.0 -0,")));
    EXPECT_FALSE(HasNonZeroValue(QStringLiteral("abc ,")));
    EXPECT_TRUE(HasNonZeroValue(QStringLiteral("0 0,0 -1.5 0,")));
    EXPECT_TRUE(HasNonZeroValue(QStringLiteral("3.2")));

    JobMarks job;
    job.add(QStringLiteral("B1"), {}, QStringLiteral("5 6,"), {});
    job.add(QStringLiteral("B2"), {}, QStringLiteral("0 0,0 0,"), {});   // no reactions in any load case
    job.add(QStringLiteral("C1"), {}, {}, QStringLiteral("12,"), {}, true);
    // Has both a reaction and an axial, so it must appear in both lists.
    job.add(QStringLiteral("C2"), {}, QStringLiteral("1"), QStringLiteral("2"), {}, true);
    const QStringList list = {QStringLiteral("B1,Beam one"), QStringLiteral("B2,Beam two"),
                              QStringLiteral("c1, Column"), QStringLiteral("C2"), QStringLiteral("b9,the current")};
    const CandidateLists lists = SetMarkLists(list, QStringLiteral("B9"), job);
    // The lists return the entries as they were given, description and spelling included, although
    // the lookup uses just the mark before the comma.
    EXPECT_EQ(lists.Reactions, (QStringList{QStringLiteral("B1,Beam one"), QStringLiteral("C2")}));
    EXPECT_EQ(lists.Axials, (QStringList{QStringLiteral("c1, Column"), QStringLiteral("C2")}));
    EXPECT_EQ(job.loads.value(QStringLiteral("B9")), 0) << "the current mark is never loaded as a candidate";
}

TEST(ApplyReactionRules, SupportItemsFromSpansWithAndWithoutOverhangsOrNumbers)
{
    struct Case {
        const char* spans;
        QStringList items;
    };
    // Positions are running sums from the left end. For "-600 3000 -400" the left overhang puts
    // the first support at 600 and the span puts the second at 600 + 3000 = 3600; the right
    // overhang adds no support. Without numbers no overhang is recognised: the three words of "SPN
    // SPN2 -OHR" count as three spans and give four supports, with no positions.
    const Case cases[] = {
        {"-600 3000 -400", {QStringLiteral("Reaction 1 (600mm)"), QStringLiteral("Reaction 2 (3600mm)")}},
        {"3000 4000",
         {QStringLiteral("Reaction 1 (0mm)"), QStringLiteral("Reaction 2 (3000mm)"),
          QStringLiteral("Reaction 3 (7000mm)")}},
        {"2400 -900", {QStringLiteral("Reaction 1 (0mm)"), QStringLiteral("Reaction 2 (2400mm)")}},
        {"-450 3600", {QStringLiteral("Reaction 1 (450mm)"), QStringLiteral("Reaction 2 (4050mm)")}},
        {"SPN", {QStringLiteral("Reaction 1"), QStringLiteral("Reaction 2")}},
        {"SPN SPN2 -OHR", {QStringLiteral("Reaction 1"), QStringLiteral("Reaction 2"), QStringLiteral("Reaction 3"),
                           QStringLiteral("Reaction 4")}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spans);
        EXPECT_EQ(SupportItems(QString::fromLatin1(c.spans)), c.items);
    }
}

TEST(ApplyReactionRules, CircularSourcesAreRefusedWithTheirPattern)
{
    JobMarks job;
    job.add(QStringLiteral("B2"), QStringLiteral("P R B3 1 1200,"), QStringLiteral("1"), {});
    // Names two sources, and the loop closes through the second, so the walk can't stop at the
    // first entry.
    job.add(QStringLiteral("B3"), QStringLiteral("P R B4 2 300,P R b1 1 500,"), QStringLiteral("1"), {});
    job.add(QStringLiteral("B4"), QStringLiteral("P R B4 1 10,P R B5 1 10,"), QStringLiteral("1"), {});
    job.add(QStringLiteral("B5"), QStringLiteral("P R B6 1 10,"), QStringLiteral("1"), {});
    job.add(QStringLiteral("B7"), QStringLiteral("P R B8 1 10,"), QStringLiteral("1"), QString(),
            QStringLiteral("3000 4000"));
    job.add(QStringLiteral("B8"), QStringLiteral("P A B9 1 10,"), QStringLiteral("1"), {});

    SourceChoice c = SelectSource(QStringLiteral("B2,Beam"), QStringLiteral("B1"), true, job);
    EXPECT_FALSE(c.Accepted);
    // The pattern holds just the path that closes the loop: B4, which B3 names first, is left out,
    // and "b1" keeps the spelling of B3's apply string.
    EXPECT_EQ(c.Message, QStringLiteral("A circuliar loading pattern will be created by selecting the mark \"B2\". "
                                        "Loading pattern is \"B2 B3 b1\"."));
    c = SelectSource(QStringLiteral("B3"), QStringLiteral("B1"), true, job);
    EXPECT_EQ(c.Message, QStringLiteral("A circuliar loading pattern will be created by selecting the mark \"B3\". "
                                        "Loading pattern is \"B3 b1\"."));
    // B4 names itself: expanded once, the walk ends
    EXPECT_TRUE(CircularPattern(QStringLiteral("B4"), QStringLiteral("B1"), job).isEmpty());
    // a long chain that never comes back, ending at a mark not in the file
    c = SelectSource(QStringLiteral("B7"), QStringLiteral("B1"), true, job);
    EXPECT_TRUE(c.Accepted);
    EXPECT_EQ(c.Source, QStringLiteral("B7"));
    // The spans "3000 4000" have three supports, one item for each.
    EXPECT_EQ(c.Items.size(), 3);
    // The mark being designed is matched without regard to case or description, and gets its own
    // message instead of a loop pattern.
    c = SelectSource(QStringLiteral("b1,x"), QStringLiteral("B1"), false, job);
    EXPECT_FALSE(c.Accepted);
    EXPECT_EQ(c.Message,
              QStringLiteral("You have selected the mark you are currently designing. Please select another mark."));
}

TEST(ApplyReactionRules, GridRowsToApplyStringAndBack)
{
    ReactionsGrid grid;
    // The count includes the heading, so a new grid is the heading plus one empty row, and that
    // empty row adds nothing to the apply string.
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.ApplyString(), QString());
    grid.AddReactionRow(QStringLiteral("P"), QStringLiteral("R"), QStringLiteral("B2"), QStringLiteral("2"),
                        QStringLiteral("1500"));
    EXPECT_EQ(grid.rowCount(), 2) << "the empty first row is filled";
    grid.AddReactionRow(QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("C1"), QStringLiteral("1"),
                        QStringLiteral("0"));
    // Words in a row are joined by spaces and each row ends with a comma, the last one too.
    EXPECT_EQ(grid.ApplyString(), QStringLiteral("P R B2 2 1500,P A C1 1 0,"));

    ReactionsGrid back;
    back.LoadApplyString(grid.ApplyString());
    // Loading also fills the empty first row, otherwise the two grids would differ by a blank row.
    EXPECT_EQ(back.rows(), grid.rows());
    back.DeleteRow(1);
    EXPECT_EQ(back.ApplyString(), QStringLiteral("P A C1 1 0,"));
    back.DeleteRow(0);   // the heading is not a data row
    // A row past the end is ignored, leaving the heading and the C1 row.
    back.DeleteRow(5);
    EXPECT_EQ(back.rowCount(), 2);
    back.DeleteRow(1);
    EXPECT_EQ(back.rowCount(), 2) << "the heading and one empty row";
    EXPECT_EQ(back.rows().at(0), ReactionsGrid::Headings());
    EXPECT_EQ(back.ApplyString(), QString());
}

TEST(ApplyReactionRules, MarksComeFromTheJobsDesignFile)
{
    TestFolder folder;
    const QString p = folder.path();
    TDesignData design;
    // This is a copy, so the edits below reach the design only through PutDesignDataRecord, which
    // has to come before SaveMark.
    TDesignRecord r = design.GetDesignDataRecord();
    r.Mark = QStringLiteral("B2");
    r.MarkToApplyString = QStringLiteral("P R B1 1 100,");
    r.AdditionalReactStr = QStringLiteral("0 4.5,");
    r.SpanString = QStringLiteral("3000 -600");
    design.PutDesignDataRecord(r);
    // Stops the test on failure, since what follows reads the saved file.
    ASSERT_TRUE(design.SaveMark(p, QStringLiteral("Job"), p));

    DesignFileMarks marks(mct_Australia, p, QStringLiteral("Job"), p);
    const MarkInfo b2 = marks.Load(QStringLiteral("B2"));
    EXPECT_EQ(b2.MarkToApplyString, QStringLiteral("P R B1 1 100,"));
    EXPECT_EQ(b2.AdditionalReactStr, QStringLiteral("0 4.5,"));
    EXPECT_EQ(b2.SpanString, QStringLiteral("3000 -600"));
    EXPECT_FALSE(b2.IsColumn) << "no model library here";
    // a mark missing from the file is an empty mark: the walk ends there
    const MarkInfo missing = marks.Load(QStringLiteral("Q7"));
    EXPECT_TRUE(missing.MarkToApplyString.isEmpty());
    // B2's apply string names B1 directly, so the loop is the two marks themselves.
    EXPECT_EQ(CircularPattern(QStringLiteral("B2"), QStringLiteral("B1"), marks),
              (QStringList{QStringLiteral("B2"), QStringLiteral("B1")}));
    // B2 qualifies with "0 4.5," because one non-zero value is enough; Q7 loads as an empty mark
    // and drops out.
    EXPECT_EQ(SetMarkLists({QStringLiteral("B2"), QStringLiteral("Q7")}, QStringLiteral("B1"), marks).Reactions,
              QStringList{QStringLiteral("B2")});
}
