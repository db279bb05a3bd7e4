// The member schedule form shown modally over the real schedule list: its
// buttons follow the schedules, the header shows the drawn columns and a
// dragged separator changes the widths.
#include "legacy/KelvraCompOutPutDialogs/KelvraCompScheduleForm.h"

#include "core/guitests/GuiTestApp.h"
#include "legacy/KelvraCompOutput/scheduletests/ScheduleJob.h"
#include "model/jobs/KelvraCompClientData.h"
#include "testsupport/ModalScript.h"
#include "testsupport/ScheduleFixture.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace KelvraCompOutPutDialogs;
using namespace ScheduleTests;

// Walks from the first schedule to the second and drags a column, with the script set up before
// the modal call that it answers.
TEST(ScheduleDlg, ButtonsHeaderAndHeadingFollowTheSchedules)
{
    ensureGuiApp();
    const ModalWatchdog watchdog(20000);
    ScheduleJob job;
    // B1 goes on schedule 1 and B2 on schedule 2, so that the Next button has somewhere to go.
    for (int n = 1; n <= 2; ++n) {
        TKelvracompData m;
        m.GetBeamDataRecord() = timberMark(QStringLiteral("B%1").arg(n), QStringLiteral("Seasoned Hardwood"),
                                           QStringLiteral("F17"), 190, 45);
        m.PutDisplayOnScheduleNumber(n);
        job.add(m.GetBeamDataRecord());
    }
    TClientData client;
    client.PutMemberScheduleHeading(2, "Upper floor");
    TestFolder output;
    auto printer = ScheduleFixture::officePrinter(output.file("x.pdf"));
    const ScheduleDialogInputs inputs{job.design, job.settings, client, job.member, job.timber, job.steel,
                                      job.folder.path(), scheduleData(), false, false, {}, {}, {}};
    whenModal<TScheduleDlg>([](TScheduleDlg* form) {
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Member Schedule"));
        EXPECT_TRUE(form->SchedulePanel->isVisible());
        EXPECT_FALSE(form->FrameSummaryPanel->isVisible());
        EXPECT_TRUE(form->NextScheduleBtn->isVisible());
        // The form opens on the first schedule, so there is none before it.
        EXPECT_FALSE(form->PreviousScheduleBtn->isEnabled());
        EXPECT_FALSE(form->NextPageBtn->isVisible());
        const auto sections = form->Rules().HeaderSections();
        // Sections 1 to 3 are compared with the widths the rules work out; section 0 is left out.
        for (int i = 1; i < 4; ++i)
            EXPECT_EQ(form->Header1->sectionSize(i), sections[i]) << i;
        form->NextScheduleBtn->click();
        // The heading was stored for schedule 2, so finding it here shows that the click moved on
        // by one.
        EXPECT_EQ(form->ScheduleNameEdit->text(), QStringLiteral("Upper floor"));
        EXPECT_TRUE(form->PreviousScheduleBtn->isEnabled());
        // Read before the drag, so the test holds whatever the starting width is: a width of 80
        // would have to become 110.
        const int mark = form->Rules().DrawnWidths().Mark;
        form->Header1->resizeSection(1, mark + 30);
        EXPECT_EQ(form->Rules().ScreenWidths().Mark, mark + 30);
        form->OkBtn->click();
    });
    // Starts out filled, so an empty string afterwards proves that the call cleared it.
    QString mark = "ignored outside the frame summary";
    ShowScheduleDlg({}, inputs, mark, printer.get());
    EXPECT_TRUE(mark.isEmpty());
    // the widths were kept in printer pixels with the printer's resolution
    EXPECT_EQ(job.design.GetSchedulePixelsPerInch(), 300);
    // Closing with OK has written the column widths back into the job's design settings.
    EXPECT_GT(job.design.GetSchedMarkWidth(), 0);
}
