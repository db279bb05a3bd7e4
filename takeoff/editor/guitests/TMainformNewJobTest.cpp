// File > New through the real window: the client details dialog of the new
// job starts from a new header, and Cancel puts the current job's back.
#include "takeoff/editor/TMainform.h"

#include "takeoff/editor/guitests/TakeoffProgramFolder.h"

#include <gtest/gtest.h>

TEST(TMainformNewJob, TheNewJobsHeaderHoldsNoneOfTheLastJobsTexts)
{
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(1);
    std::unique_ptr<TMainform> window;
    {
        ScriptedPrompts none;
        window = std::make_unique<TMainform>();
        window->show();
        window->FormPaint();
    }
    ASSERT_EQ(window->session().ClientData.GetJobName(), QStringLiteral("Corner House"));
    class NewJobDialog final : public TakeoffJobDialogs {
    public:
        bool ShowClientDataDlg(const TakeoffDialogContext& Context, bool NewJob) override
        {
            seen << (NewJob ? QStringLiteral("new:") : QStringLiteral("edit:")) + Context.ClientData->GetJobName() +
                        u'|' + Context.ClientData->GetReference();
            return false; // cancelled
        }
        bool Available() const override { return true; }
        QStringList seen;
    } dialog;
    TakeoffJobDialogs* previous = TakeoffDialogServices::install(&dialog);
    {
        ScriptedPrompts prompts;
        window->New1Click();
    }
    TakeoffDialogServices::install(previous);
    EXPECT_EQ(dialog.seen, QStringList{QStringLiteral("new:|")});
    // cancelled with a current job: its header is back
    EXPECT_EQ(window->session().ClientData.GetJobName(), QStringLiteral("Corner House"));
    EXPECT_EQ(window->session().ClientData.GetReference(), QStringLiteral("R-17"));
}
