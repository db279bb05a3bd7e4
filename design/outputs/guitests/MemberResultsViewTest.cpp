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
#include <QTimer>

#include <gtest/gtest.h>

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
    DriverMember beam{"3000", {beamLoad("A", "U", "2")}};
    TSystemData system;
    std::unique_ptr<TKelvraSystemData> settings;
    TClientData client;
    DesignOutputMember member;
    TKELVRAPrinter printer{std::make_unique<NoPrinters>()};
    DesignOutputs* previous = nullptr;

    RealView()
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

TEST(MemberResultsView, WithoutSettingsThePagesStayMissing)
{
    RealView v;
    v.member.Settings = nullptr;
    v.open([&](TKelvraCompResultsDlg& d) { EXPECT_EQ(d.placeholder(), DesignOutputServices::PagesNotAvailable); });
}
