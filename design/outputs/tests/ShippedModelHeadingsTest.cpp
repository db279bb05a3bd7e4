#include "core/print/KXPdfDocument.h"
#include "engine/mark/MasterMark.h"
#include "engine/mark/VanrCalculateMark.h"
#include "design/outputs/KelvraCompTimberResults.h"
#include "design/outputs/KelvraResults1.h"
#include "design/outputs/tests/CalcsPrinting.h"
#include "design/outputs/tests/CalculatedMember.h"
#include "design/outputs/tests/DesignedMark.h"
#include "design/tests/ModelOwnSizes.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/PrintoutRecordingCanvas.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <algorithm>

// The combination texts of a shipped model name its actions: "G" for the
// dead load alone and "G+Q" with the live load, whatever factors the design
// method applies. The detailed calculation pages name the combination that
// governs (the largest factored load over its k1: all strength checks of a
// single span under uniform load scale with it), and each combination's
// drawing, and the results view's buttons, by these texts.
TEST(ShippedModelHeadings, DetailedCalcsNameTheGoverningCombinationByItsActions)
{
    ensureGuiApp();
    struct Case {
        const char* model;
        double deadKgPerM2;  // the mark's dead load
        double live;         // kPa, the mark's live load
        double k1Live;       // AS 1720.1 Table 2.3 for the live combination
        double roofArea;     // m^2 of roof the member carries; 0: a floor
        bool limitState;
    };
    // the models' spacings and spans: joist 450 x 3600, rafter 900 x 3600
    const double rafterArea = 0.9 * 3.6;
    const Case cases[] = {
        {"FJ1", 40, 1.5, 0.80, 0, true},
        {"FJ1", 40, 0.0, 0.80, 0, true},   // no live load: the dead load alone governs
        {"FJ1", 40, 1.5, 0.80, 0, false},
        {"RF1", 15, 0.25, 0.94, rafterArea, true},
        {"RF1", 15, 0.0, 0.94, rafterArea, true},  // the roof's least live load still governs
        {"RF1", 200, 0.25, 0.94, rafterArea, true}, // a heavy roof: the dead load alone governs
        {"RF1", 15, 0.25, 0.94, rafterArea, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << " G " << c.deadKgPerM2 << " Q " << c.live
                                        << (c.limitState ? " limit state" : " permissible"));
        DesignedMark m;
        ASSERT_TRUE(m.design(QString::fromLatin1(c.model), c.deadKgPerM2, c.live, c.limitState));
        ASSERT_TRUE(m.K.GetDesignInLimitState(true) == c.limitState);

        // AS/NZS 1170.0: 1.35G and 1.2G + 1.5Q in limit state, G and G + Q
        // in permissible stress; k1 0.57 for the dead load alone in limit
        // state and 1.0 in permissible stress; a roof carries at least
        // 0.12 + 1.8 / A kPa of live load (AS/NZS 1170.1 Table 3.2)
        const double G = c.deadKgPerM2 * 9.8 / 1000;
        const double Q = c.roofArea > 0 ? std::max(c.live, 0.12 + 1.8 / c.roofArea) : c.live;
        const double governs[2] = {
            c.limitState ? 1.35 * G / 0.57 : G,
            c.limitState ? (1.2 * G + 1.5 * Q) / c.k1Live : G + Q,
        };
        // the cases are chosen so that one combination governs clearly
        ASSERT_GT(std::max(governs[0], governs[1]) / std::min(governs[0], governs[1]), 1.2);
        const int governing = governs[1] > governs[0] ? 2 : 1;
        const QString texts[2] = {QStringLiteral("G"), QStringLiteral("G+Q")};

        // the model's own factors and k1 are those of the computation above
        const int set = c.limitState ? 2 : 1;
        EXPECT_DOUBLE_EQ(m.K.GetAppliedLoadModFactors(set, 1, 1), c.limitState ? 1.35 : 1.0);
        EXPECT_DOUBLE_EQ(m.K.GetAppliedLoadModFactors(set, 2, 1), c.limitState ? 1.2 : 1.0);
        EXPECT_DOUBLE_EQ(m.K.GetAppliedLoadModFactors(set, 2, 2), c.limitState ? 1.5 : 1.0);
        EXPECT_DOUBLE_EQ(m.K.GetAppliedK1Val(1, c.limitState), c.limitState ? 0.57 : 1.0);
        EXPECT_DOUBLE_EQ(m.K.GetAppliedK1Val(2, c.limitState), c.limitState ? c.k1Live : 1.0);

        KelvraResults2::TMemberPages pages;
        KelvraCompTimberResults::FillMemberPages(pages);
        CalcsPrinting printing = printingOf(m, &pages);
        const QList<int> combinations = printing.loadedCombinations();
        ASSERT_TRUE(combinations.contains(governing));
        for (int LC : combinations) {
            SCOPED_TRACE(LC);
            ASSERT_LE(LC, 2);
            PrintoutRecordingCanvas page(KXCanvas::Target::Pdf);
            KXPdfDocument pdf(m.folder.path() + QStringLiteral("/calcs.pdf"));
            printing.print(pdf, {LC}, &page);
            pdf.close();
            EXPECT_EQ(m.calc.GetXCritCaseNumber(), governing);
            EXPECT_EQ(page.textsWith(QStringLiteral("Critical Load Combination is ")).size(), 1);
            EXPECT_NE(page.firstText(QStringLiteral("Critical Load Combination is ") + texts[governing - 1]), nullptr);
            EXPECT_NE(page.firstText(texts[LC - 1] + QStringLiteral(" about the X-X Axis")), nullptr);
            // the results view's button of the combination
            QString button;
            KelvraResults1::GetHeading(m.calc.LoadsAppliedXAxis, m.calc.LoadsAppliedYAxis, LC, button, m.K, 1);
            EXPECT_EQ(button, texts[LC - 1]);
        }
        // the design record's headings, which the take-off passes on with
        // the reactions: the library's own, unjoined
        EXPECT_TRUE(m.D.GetDesignDataRecord().LCHeadingStr.startsWith(QStringLiteral("G,")))
            << m.D.GetDesignDataRecord().LCHeadingStr.toStdString();
    }
}
