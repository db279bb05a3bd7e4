// The grades the design program offers for a solid timber, from a small
// supplier timber-size file of its own: grades not yet available are left
// out, and an LVL timber without its default grade takes grade "13".

#include "design/window/DesignMainFunctionUnit.h"

#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/QStringPrint.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDate>
#include <QFile>

#include <gtest/gtest.h>

using namespace DesignMainFunctionUnit;

namespace {

// The size file: every grade offered in every state, some from a date.
QByteArray timberSizeFile()
{
    const QString future = QDate::currentDate().addYears(1).toString(QStringLiteral("dd/MM/yyyy"));
    const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    const QString text = QStringLiteral(
        "[Timber]\n"
        "Radiata Pine=0\nHardwood=0\nLVL=0\nLVL Beam=0\nLVL Flooring=0\nGlulam=0\n\n"
        "[Radiata Pine]\nMGP10=\nMGP12=\nMGP15=\nF7=\n\n"
        "[Hardwood]\nF17=\nF22=\n\n"
        "[LVL]\nLVL11=\n13=\n\n"
        "[LVL Beam]\nLVL11=\n13=\n\n"
        "[LVL Flooring]\nLVL11=\n13=\n\n"
        "[Glulam]\nGL8=\n13=\n\n"
        "[Avaliable Timbers]\n"
        "Radiata PineMGP10=1 1 1 1 1 1\nRadiata PineMGP12=1 1 1 1 1 1\nRadiata PineMGP15=1 1 1 1 1 1\n"
        "Radiata PineF7=1 1 1 1 1 1\nHardwoodF17=1 1 1 1 1 1\nHardwoodF22=1 1 1 1 1 1\n"
        "LVLLVL11=1 1 1 1 1 1\nLVL13=1 1 1 1 1 1\nLVL BeamLVL11=1 1 1 1 1 1\nLVL Beam13=1 1 1 1 1 1\n"
        "LVL FlooringLVL11=1 1 1 1 1 1\nLVL Flooring13=1 1 1 1 1 1\nGlulamGL8=1 1 1 1 1 1\nGlulam13=1 1 1 1 1 1\n\n"
        "[Radiata PineMGP15]\nAvaliable From=%1\n\n"
        "[Radiata PineMGP12]\nAvaliable From=01/01/2020\n\n"
        "[Radiata PineF7]\nAvaliable From=%2\n\n"
        "[HardwoodF17]\nAvaliable From=%1\n\n"
        "[LVL Flooring13]\nAvaliable From=%1\n\n"
        "[Default Grade]\nRadiata Pine=MGP10\nHardwood=F17\nLVL Beam=LVL11\n")
                             .arg(future, today);
    // one size of every grade
    QString sizes;
    for (const char* section : {"Radiata Pine MGP10", "Radiata Pine MGP12", "Radiata Pine MGP15", "Radiata Pine F7",
                                "Hardwood F17", "Hardwood F22", "LVL LVL11", "LVL 13", "LVL Beam LVL11", "LVL Beam 13",
                                "LVL Flooring LVL11", "LVL Flooring 13", "Glulam GL8", "Glulam 13"})
        sizes += QStringLiteral("\n[%1]\n190x45=1.8,0.3,6.0,0.6,7.2,7.2\n").arg(QString::fromLatin1(section));
    return (text + sizes).toUtf8();
}

} // namespace

TEST(TimberSelectionChanged, GradesNotYetAvailableAreLeftOutAndAnLvlTakesGrade13)
{
    ScriptedPrompts prompts;
    TestFolder folder;
    folder.write(QStringLiteral("ZODURUDIV.IVA"), timberSizeFile());
    ASSERT_TRUE(QFile::copy(QStringLiteral(LUMORA_SOURCE_DIR "/data/TimbProp.dta"), folder.file("TimbProp.dta")));
    const QString systemPath = folder.path();
    TLumoraSystemData system(systemPath, nullptr);
    system.PutLastFileName(systemPath, QStringLiteral("JOB"));
    TLumoraClientdata client;

    // the stock list of the job: these grades of each timber
    TNewLumoraTimberSize sizes(mct_Australia, systemPath);
    const QList<QPair<QString, QStringList>> stocked = {
        {"Radiata Pine", {"MGP10", "MGP12", "MGP15", "F7"}},
        {"Hardwood", {"F17", "F22"}},
        {"LVL", {"LVL11", "13"}},
        {"LVL Beam", {"LVL11", "13"}},
        {"LVL Flooring", {"LVL11", "13"}},
        {"Glulam", {"GL8", "13"}},
    };
    for (const auto& s : stocked) {
        sizes.AddTimber(s.first);
        sizes.PutGrades(s.first, s.second);
        for (const QString& grade : s.second) {
            sizes.AddWidths(s.first, grade, 45);
            sizes.PutDepths(s.first, grade, 45, QStringLiteral("190"));
        }
    }

    struct Case {
        const char* timber;
        const char* markGrade;
        QStringList offered;
        const char* chosen;
        bool changed;
    };
    const Case cases[] = {
        // from a later date: not offered, the default grade is taken
        {"Radiata Pine", "MGP15", {"MGP10", "MGP12", "F7"}, "MGP10", true},
        // from an earlier date and from today: offered and kept
        {"Radiata Pine", "MGP12", {"MGP10", "MGP12", "F7"}, "MGP12", false},
        {"Radiata Pine", "F7", {"MGP10", "MGP12", "F7"}, "F7", false},
        // the default grade itself not available yet: the first offered
        {"Hardwood", "F27", {"F22"}, "F22", true},
        // an LVL without a default grade: "13", not the first grade
        {"LVL", "", {"LVL11", "13"}, "13", true},
        {"LVL", "LVL11", {"LVL11", "13"}, "LVL11", false},
        // its default grade comes first
        {"LVL Beam", "", {"LVL11", "13"}, "LVL11", true},
        // "13" not available yet: the first offered
        {"LVL Flooring", "13", {"LVL11"}, "LVL11", true},
        // the "13" rule is for LVL timbers only
        {"Glulam", "", {"GL8", "13"}, "GL8", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.timber) + " " + c.markGrade);
        TDesignData D;
        D.InitDesignRecord();
        D.PutMark(QStringLiteral("B1"));
        D.PutTimber(QString::fromLatin1(c.timber));
        D.PutGrade(QString::fromLatin1(c.markGrade));
        D.PutWidth(45);
        D.PutDepth(190);
        D.PutDataChanged(false);
        TKelvracompData K;
        DesignMainView V;
        V.SettingUpDisplay = true;
        V.VanrSelectTimber.text = QString::fromLatin1(c.timber);
        TimberSelectionChanged(TimberSender::None, D, K, systemPath, sizes, system, client, V);
        EXPECT_TRUE(V.VanrSolidPanelVisible);
        EXPECT_EQ(V.VanrGradeEdit.items.join(u'|'), c.offered.join(u'|'));
        EXPECT_EQ(V.VanrGradeEdit.text, QString::fromLatin1(c.chosen));
        EXPECT_EQ(D.GetGrade(), QString::fromLatin1(c.chosen));
        EXPECT_EQ(D.GetDataChanged(), c.changed);
    }
}
