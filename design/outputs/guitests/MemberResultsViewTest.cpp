#include "design/outputs/MemberDesignOutputs.h"

#include "core/guitests/GuiTestApp.h"
#include "core/load/TDynamicLoadData.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "design/outputs/KelvraCompTimberResults.h"
#include "design/outputs/KelvraResults1.h"
#include "design/outputs/KelvraResults2.h"
#include "dialogs/TKelvraCompResultsDlg.h"
#include "engine/driver/tests/DriverMembers.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"
#include "model/settings/Kelvracompsystemdatadlg.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

class NoPrinters final : public TPrinterSystem {
public:
    std::vector<Entry> enumeratePrinters() override { return {}; }
    QString defaultPrinterName() override { return {}; }
    std::unique_ptr<TDeviceMode> defaultDeviceMode(const QString&) override { return nullptr; }
    std::unique_ptr<QPagedPaintDevice> openPrinter(const QString&, const QString&) override { return nullptr; }
};

// The program folder of a test: a copy of the shipped data, which the
// pages may write their line set-up into.
QString copyOfShippedData(const QString& Into)
{
    const QDir from(shippedData());
    QDirIterator it(from.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = Into + from.relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
    }
    return Into;
}

QString pdfText(const QString& File)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), File, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A simply supported F17 beam, 3 m under 2 kN/m, calculated by the engine
// on the shipped data, seen through the view with the program's outputs
// (the timber blocks registered, the member-design outputs installed).
struct RealView {
    TestFolder folder;
    ScriptedPrompts prompts;
    DriverMember beam;
    TSystemData system;
    std::unique_ptr<TKelvraSystemData> settings;
    TClientData client;
    DesignOutputMember member;
    TKELVRAPrinter printer{std::make_unique<NoPrinters>()};
    DesignOutputs* previous = nullptr;

    explicit RealView(std::initializer_list<TBeamLoads> Loads = {beamLoad("A", "U", "2")}) : beam("3000", Loads)
    {
        ensureGuiApp();
        KelvraCompTimberResults::FillMemberPages(KelvraResults2::MemberPages());
        TMemberDesignOutputs::InstallForProgram();
        beam.jobFolder = folder.path();
        settings = std::make_unique<TKelvraSystemData>(folder.path() + u'/');
        member.Member = &beam.comp;
        member.Calc = &beam.calc;
        member.Timber = &beam.timber;
        member.System = &system;
        member.Settings = settings.get();
        member.Client = &client;
        member.SystemPath = copyOfShippedData(folder.file(QStringLiteral("program/")));
        beam.calculate(true, 0, 0, QString(), &system);
    }
    ~RealView() { DesignOutputServices::install(nullptr); }

    void open(std::function<void(TKelvraCompResultsDlg&)> Act)
    {
        QTimer::singleShot(0, [Act = std::move(Act)] {
            auto* dialog = qobject_cast<TKelvraCompResultsDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            Act(*dialog);
            dialog->close();
        });
        ShowKelvraCompResultsDlg(nullptr, member, nullptr, nullptr, &printer);
    }

    // the moment at mid-span of combination LC: its factor on the dead load
    // times wL^2/8
    double midSpanMoment(int LC)
    {
        bool error = false;
        const double f = beam.calc.GetXDynamicLoadData()->GetCF(LC, 1, beam.calc.GetXPMDta()->DesStr1.toQString(),
                                                                 error);
        return f * 2.0 * 3.0 * 3.0 / 8.0;
    }
};

} // namespace

TEST(MemberResultsView, ShowsTheRealPagesAndPrintsEveryCombination)
{
    RealView v;
    ASSERT_FALSE(v.beam.halted);
    const QString pdf = v.folder.file(QStringLiteral("all.pdf"));
    QList<int> combinations;
    QStringList headings;
    v.open([&](TKelvraCompResultsDlg& d) {
        EXPECT_TRUE(d.placeholder().isEmpty()) << d.placeholder().toStdString();
        // the moment diagram is selectable, and the scale handed back is
        // that of the diagram drawn in it: three quarters of its width
        // along the 3 m member
        const TselectRect* moment = NewKelvraGraf::FindSelectRectByNumber(100 + Moment, d.view().SelectRects);
        ASSERT_NE(moment, nullptr);
        EXPECT_NEAR(d.view().DiagramScale, 0.75 * moment->R.width() / 3000.0, 1e-9);
        // a click in the diagram's band picks a location of the list
        const int x = moment->R.Left + moment->R.width() / 2;
        d.PageClick(QPoint(x, (moment->R.Top + moment->R.Bottom) / 2));
        EXPECT_FALSE(d.view().LocationText.isEmpty());
        EXPECT_TRUE(d.placeholder().isEmpty());
        d.SetCritLocClick();

        for (int LC = 1; LC <= 15; ++LC)
            if (v.beam.calc.LoadsAppliedXAxis[LC]) {
                combinations << LC;
                headings << DesignOutputServices::current().GetHeading(
                    v.beam.calc.LoadsAppliedXAxis, v.beam.calc.LoadsAppliedYAxis, LC, 1, v.member);
            }
        v.printer.SetPDFFileName(pdf);
        d.PrintAll();
        EXPECT_FALSE(v.printer.Printing());
    });
    ASSERT_FALSE(combinations.isEmpty());
    const QString text = pdfText(pdf);
    EXPECT_FALSE(text.contains(DesignOutputServices::PagesNotAvailable));
    EXPECT_TRUE(text.contains(QStringLiteral("Mark : B1"))) << text.left(3000).toStdString();
    for (int i = 0; i < combinations.size(); ++i) {
        ASSERT_FALSE(headings.at(i).isEmpty());
        EXPECT_TRUE(text.contains(headings.at(i) + QStringLiteral(" about the X-X Axis"))) << headings.at(i).toStdString();
        const QString moment = Kelvracompsystemdatadlg::GetForceString(*v.settings, v.midSpanMoment(combinations.at(i)));
        EXPECT_TRUE(text.contains(QStringLiteral("Total = ") + moment + QStringLiteral(" kN.m"))) << "combination " << combinations.at(i) << ": " << moment.toStdString();
    }
}

// Every page of "All" carries the capacities of its own combination, not
// only the one on screen: the allowable moment of each page is
// phi k1 k12 f'b Z of that page's factors (F17: f'b = 42 MPa), never 0,
// and likewise its allowable shear.
TEST(MemberResultsView, PrintAllGivesEachCombinationItsOwnCapacity)
{
    // dead 2 kN/m and live 3 kN/m
    RealView v({beamLoad("1", "U", "2"), beamLoad("2", "U", "3")});
    ASSERT_FALSE(v.beam.halted);
    const QString pdf = v.folder.file(QStringLiteral("capacities.pdf"));
    v.open([&](TKelvraCompResultsDlg& d) {
        v.printer.SetPDFFileName(pdf);
        d.PrintAll();
    });
    const QStringList pages = pdfText(pdf).split(u'\f', Qt::SkipEmptyParts);
    const auto number = [](const QString& Text, const QString& Pattern, int From = 0) {
        const QRegularExpressionMatch m = QRegularExpression(Pattern).match(Text, From);
        return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
    };
    int checked = 0;
    for (const QString& page : pages) {
        const int moment = page.indexOf(QStringLiteral("Moment___"));
        if (moment < 0 || !page.contains(QStringLiteral("Allowable Moment")))
            continue;
        SCOPED_TRACE(page.toStdString());
        const double z = number(page, QStringLiteral("Zxx = ([0-9.]+) x10")) * 1e3;   // mm3
        const double k1 = number(page, QStringLiteral("K1\\s+=\\s+([0-9.]+)"), moment);
        const double k12 = number(page, QStringLiteral("K12\\w*\\s+=\\s+([0-9.]+)"), moment);
        const double phi = number(page, QStringLiteral("Cap Fact \\S+\\s+=\\s+([0-9.]+)"), moment);
        const double allowable = number(page, QStringLiteral("Allowable Moment\\s+= ([0-9.]+) kN.m"));
        ASSERT_GT(z, 0.0);
        ASSERT_GT(k1, 0.0);
        ASSERT_GT(k12, 0.0);
        ASSERT_GT(phi, 0.0);
        // the factors are printed to two places
        const double expected = phi * k1 * k12 * 42.0 * z * 1e-6;
        EXPECT_NEAR(allowable, expected, 0.01 + expected * 0.005 * (1.0 / phi + 1.0 / k1 + 1.0 / k12));
        // and its shear: phi k1 f's As, As two thirds of the section (F17: f's = 3.6 MPa)
        const double area = number(page, QStringLiteral("CSA = ([0-9.]+) mm"));
        const double shear = number(page, QStringLiteral("Allowable Shear Force = ([0-9.]+) kN"));
        ASSERT_GT(area, 0.0);
        const double expectedShear = phi * k1 * 3.6 * area * 2.0 / 3.0 * 1e-3;
        EXPECT_NEAR(shear, expectedShear, 0.05 + expectedShear * 0.005 * (1.0 / phi + 1.0 / k1));
        ++checked;
    }
    // a page for the dead load and one for dead and live load
    EXPECT_EQ(checked, 2);
}

// Every page of "All" names as the critical combination the one the screen
// opened on: the member's governing combination. Of dead 2 kN/m and live
// 3 kN/m that is the one with the largest factored load over its duration
// factor k1, found here from the load data.
TEST(MemberResultsView, PrintAllNamesTheCriticalCombinationOfTheScreenOnEveryPage)
{
    RealView v({beamLoad("1", "U", "2"), beamLoad("2", "U", "3")});
    ASSERT_FALSE(v.beam.halted);
    const TDynamicLoadData& loads = *v.beam.calc.GetXDynamicLoadData();
    const QString strength = v.beam.calc.GetXPMDta()->DesStr1.toQString();
    int expected = 0;
    double largest = 0, second = 0;
    for (int LC = 1; LC <= 15; ++LC) {
        if (!v.beam.calc.LoadsAppliedXAxis[LC])
            continue;
        bool error = false;
        const double w = loads.GetCF(LC, 1, strength, error) * 2.0 + loads.GetCF(LC, 2, strength, error) * 3.0;
        const double k1 = loads.GetK1(LC, strength, error);
        ASSERT_FALSE(error);
        ASSERT_GT(k1, 0.0);
        const double ratio = w / k1;
        if (ratio > largest) {
            second = largest;
            largest = ratio;
            expected = LC;
        } else {
            second = std::max(second, ratio);
        }
    }
    ASSERT_GT(expected, 1) << "the dead load alone does not govern";
    ASSERT_GT(largest, 1.2 * second) << "the governing combination stands clear of the others";
    const QString heading = DesignOutputServices::current().GetHeading(
        v.beam.calc.LoadsAppliedXAxis, v.beam.calc.LoadsAppliedYAxis, expected, 1, v.member);
    ASSERT_FALSE(heading.isEmpty());

    const QString pdf = v.folder.file(QStringLiteral("critical.pdf"));
    int onScreen = 0;
    v.open([&](TKelvraCompResultsDlg& d) {
        onScreen = d.view().CurrentLC;
        v.printer.SetPDFFileName(pdf);
        d.PrintAll();
    });
    EXPECT_EQ(onScreen, expected);
    const QStringList pages = pdfText(pdf).split(u'\f', Qt::SkipEmptyParts);
    int named = 0;
    const QRegularExpression critical(QStringLiteral("Critical Load Combination is (\\S+)"));
    for (const QString& page : pages) {
        const QRegularExpressionMatch m = critical.match(page);
        if (!m.hasMatch())
            continue;
        EXPECT_EQ(m.captured(1), heading) << page.left(1500).toStdString();
        ++named;
    }
    // a page for the dead load and one for dead and live load
    EXPECT_EQ(named, 2);
}

TEST(MemberResultsView, WithoutSettingsThePagesStayMissing)
{
    RealView v;
    v.member.Settings = nullptr;
    v.open([&](TKelvraCompResultsDlg& d) { EXPECT_EQ(d.placeholder(), DesignOutputServices::PagesNotAvailable); });
}
