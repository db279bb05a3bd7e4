// The user guide the build lays into the program folder, opened by
// Help > Help Guide of the take-off window.

#include "takeoff/editor/TMainform.h"
#include "takeoff/editor/guitests/TakeoffProgramFolder.h"
#include "testsupport/ScriptedPrompts.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#ifdef LUMORA_BUILT_GUIDE

TEST(TakeoffUserGuide, TheBuiltProgramFolderHoldsTheGuideAndHelpGuideOpensIt)
{
    QFile built(QStringLiteral(LUMORA_BUILT_GUIDE));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly)) << LUMORA_BUILT_GUIDE;
    const QByteArray pdf = built.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    // a guide of some pages, with its pictures of the windows
    EXPECT_GE(pdf.count("/Type /Page\n"), 5);
    EXPECT_GE(pdf.count("/Subtype /Image"), 8);

    // laid into a program folder as the build lays it
    TakeoffProgramFolder program;
    program.link(1, "LUMORA.EXE");
    program.job(1, "BV");
    program.folder.write(QStringLiteral("Lumora_UserGuide.pdf"), pdf);
    RecordingStarter opener;
    ScriptedPrompts prompts;
    TMainform window;
    window.show();
    window.FormPaint();
    QAction* help = nullptr;
    for (QAction* menu : window.menuBar()->actions())
        if (menu->menu() && menu->text().remove(u'&') == QStringLiteral("Help"))
            for (QAction* a : menu->menu()->actions())
                if (a->text() == QStringLiteral("Help Guide"))
                    help = a;
    ASSERT_NE(help, nullptr);
    help->trigger();
    EXPECT_EQ(opener.documents, QStringList{program.folder.file(QStringLiteral("Lumora_UserGuide.pdf"))});
    EXPECT_TRUE(prompts.asked().isEmpty()) << prompts.texts().join(u'|').toStdString();
}

#endif
