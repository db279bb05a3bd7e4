/*
 * Drives the ribbon plate dialog through one complete choice: a mark in 35 wide Radiata Pine goes
 * in, the open dialog is checked, OK is clicked, and the plate's width and timber are read back
 * from the mark. The script for the dialog is registered first and runs while the show call holds
 * the modal window open, so the checks after that call see the finished result.
 */
#include "design/dialogs/TSelectRibbonPlateDlg.h"

#include "core/guitests/GuiTestApp.h"
#include "testsupport/ModalScript.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TDesignData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QPushButton>

TEST(SelectRibbonPlateDlg, TheWindowOffersTheTopPlateWidthAndOkStoresThePlate)
{
    ensureGuiApp();
    ScriptedPrompts prompts;
    TestFolder folder;
    const QDir source(QStringLiteral(LUMORA_SOURCE_DIR "/data"));
    // The data files are copied so that the settings and sizes work on the test's folder, not on
    // the source tree.
    for (const QString& f : source.entryList(QDir::Files))
        QFile::copy(source.absoluteFilePath(f), folder.file(f));
    const QString p = folder.path();
    TLumoraSystemData settings(p, nullptr);
    TLumoraClientdata client;
    client.PutState(VIC);
    TNewLumoraTimberSize sizes(mct_Australia, p);
    sizes.LoadMark(mct_Australia, QStringLiteral("Standard"), p);
    TDesignData mark;
    // r is a separate record, so its changes reach the mark only through the put below.
    TDesignRecord r = mark.GetDesignDataRecord();
    r.Timber = QStringLiteral("Radiata Pine");
    r.Width = 35;
    mark.PutDesignDataRecord(r);

    whenModal<TSelectRibbonPlateDlg>([](TSelectRibbonPlateDlg* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Select Ribbon Plate"));
        EXPECT_EQ(d->VanrSelectTimber->currentText(), QStringLiteral("Radiata Pine"));
        EXPECT_TRUE(d->VanrSolidPanel->isVisibleTo(d));
        ASSERT_EQ(d->VanrWidthEdit->count(), 1);
        EXPECT_EQ(d->VanrWidthEdit->currentText(), QStringLiteral("35"));
        d->OkBtn->click();
    });
    ASSERT_TRUE(ShowSelectRibbonPlateDlg(nullptr, mark, settings, client, p, sizes));
    EXPECT_EQ(mark.GetDesignDataRecord().RibbonPlateWidth, 35);
    EXPECT_EQ(mark.GetDesignDataRecord().RibbonPlateTimber, QStringLiteral("Radiata Pine"));
    EXPECT_TRUE(prompts.asked().isEmpty());
}
