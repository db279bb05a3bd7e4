// The dialogs a joist area's supports and blocking open, on their own
// with the shipped data, answered as the user would.

#include "core/guitests/GuiTestApp.h"
#include "dialogs/TBlockingMaterialDlg.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "takeoff/dialogs/TMidSpanBlockingMaterialDlg.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Shipped {
    TestFolder folder;
    ScriptedPrompts prompts;
    TLumoraClientdata client;
    Shipped()
    {
        ensureGuiApp();
        const QDir source(QStringLiteral(LUMORA_SOURCE_DIR "/data"));
        for (const QString& f : source.entryList(QDir::Files))
            QFile::copy(source.absoluteFilePath(f), folder.file(f));
        client.PutState(VIC);
    }
    QString path() const { return folder.path(); }
};

template <typename Dialog>
void whenModal(std::function<void(Dialog*)> Answer)
{
    QTimer::singleShot(0, [Answer = std::move(Answer)] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        Answer(dialog);
    });
}

// The mid-span blocking values of a joist area, as the joist dialog hands them.
struct Blocking {
    QString material = QStringLiteral("Radiata Pine"), grade = QStringLiteral("MGP10"),
            depth = QStringLiteral("140"), width = QStringLiteral("45");
    bool treated = false;
    int treatmentClass = -1;
    int selection = 2;

    bool show(const Shipped& data)
    {
        const QString p = data.path();
        return ShowMidSpanBlockingMaterialDlg(nullptr, p, p, p, QStringLiteral("Standard"), data.client, material,
                                              grade, depth, width, treated, treatmentClass, selection);
    }
};

// In the blocking material picker: the width 35 and OK.
void pickWidth35(TBlockingMaterialDlg* picker)
{
    const int w35 = picker->VanrWidthEdit->findText(QStringLiteral("35"));
    ASSERT_GE(w35, 0);
    picker->VanrWidthEdit->setCurrentIndex(w35);
    emit picker->VanrWidthEdit->activated(w35);
    picker->OKBtn->click();
}

} // namespace

TEST(MidSpanBlockingMaterialDlg, OpensOnTheStoredChoiceAndCancelKeepsAMaterialChosenMeanwhile)
{
    Shipped data;
    Blocking b;
    whenModal<TMidSpanBlockingMaterialDlg>([](TMidSpanBlockingMaterialDlg* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Midspan Blocking Material"));
        EXPECT_TRUE(d->choice(TMidSpanBlockingMaterialDlg::CutToLengthBlocking)->isChecked());
        EXPECT_FALSE(d->SelectBlockingMaterial->isVisibleTo(d));
        d->choice(TMidSpanBlockingMaterialDlg::OtherMaterial)->click();
        EXPECT_TRUE(d->SelectBlockingMaterial->isVisibleTo(d));
        whenModal<TBlockingMaterialDlg>(pickWidth35);
        d->SelectBlockingMaterial->click();
        EXPECT_EQ(d->material().width, QStringLiteral("35"));
        d->CancelBtn->click();
    });
    EXPECT_FALSE(b.show(data));
    const Blocking unchanged;
    EXPECT_EQ(b.width, unchanged.width);
    EXPECT_EQ(b.selection, 2);
    EXPECT_TRUE(data.prompts.asked().isEmpty());
}

TEST(MidSpanBlockingMaterialDlg, OkHandsBackTheChosenMaterialWithTheChoiceShown)
{
    Shipped data;
    Blocking b;
    b.selection = 1;
    whenModal<TMidSpanBlockingMaterialDlg>([](TMidSpanBlockingMaterialDlg* d) {
        EXPECT_TRUE(d->SelectBlockingMaterial->isVisibleTo(d)) << "\"Other Material\" shows the button at once";
        whenModal<TBlockingMaterialDlg>(pickWidth35);
        d->SelectBlockingMaterial->click();
        d->choice(TMidSpanBlockingMaterialDlg::CurrentMaterial)->click();
        EXPECT_FALSE(d->SelectBlockingMaterial->isVisibleTo(d));
        d->OKBtn->click();
    });
    EXPECT_TRUE(b.show(data));
    EXPECT_EQ(b.selection, 0);
    EXPECT_EQ(b.material, QStringLiteral("Radiata Pine"));
    EXPECT_EQ(b.width, QStringLiteral("35")) << "the chosen material comes back with the current-material choice";
    EXPECT_TRUE(data.prompts.asked().isEmpty());
}
