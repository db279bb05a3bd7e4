/*
 * Works the model selection, new mark and notes dialogs through scripts queued with whenModal,
 * which run while the opening call blocks. The selection dialog is reached both through the
 * installed service, as the takeoff does, and by its own function with the model lists loaded
 * first. ScriptedPrompts supplies the answers to the warnings and records their texts. After each
 * dialog closes, the test checks what reached the caller's strings or design data, above all that
 * a refusal or cancel leaves them alone.
 */
#include "design/dialogs/DesignDialogsService.h"
#include "design/dialogs/TLoadMasterMarkDlg2.h"
#include "design/dialogs/TNewMarkDlg.h"
#include "testsupport/ModalScript.h"
#include "core/guitests/GuiTestApp.h"
#include "model/member/LumoraModelList.h"

#include "model/member/TDesignData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

#include <initializer_list>

namespace {

// The macro is a string literal set at build time and joins with the next literal. The path ends
// in a slash.
QString shippedData() { return QStringLiteral(LUMORA_SOURCE_DIR "/data/"); }

} // namespace

TEST(SelectModelDlg, TheTakeoffsMemberTypeButtonPicksAModelByDescription)
{
    ensureGuiApp();
    DesignDialogsService::InstallDesignDialogs();
    // Set by the script. Without this check the test could pass its other expectations without the
    // dialog ever having opened.
    bool shown = false;
    whenModal<TLoadMasterMarkDlg2>([&shown](TLoadMasterMarkDlg2* d) {
        shown = true;
        EXPECT_EQ(d->windowTitle(), "Select Model");
        // opened on the area's model; the span types are not asked by description
        EXPECT_EQ(d->SelectedLabel->text(), "Floor joist");
        EXPECT_TRUE(d->SpanTypeBox->isHidden());
        EXPECT_EQ(d->LocationSelect->checkedId(), 3);
        // Asserted because item(1, 0) below is null when there is no second row.
        ASSERT_EQ(d->ModelStringGrid->rowCount(), 2);
        EXPECT_EQ(d->ModelStringGrid->item(1, 0)->text(), "Floor bearer");
        // the bearer's row pressed, then Ok; "Yes" to the new-model warning
        const QRect cell = d->ModelStringGrid->visualItemRect(d->ModelStringGrid->item(1, 0));
        // The table's cells get their mouse events through the viewport, and visualItemRect gives
        // viewport coordinates, so press and release are both sent there.
        QTest::mousePress(d->ModelStringGrid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseRelease(d->ModelStringGrid->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(d->SelectedLabel->text(), "Floor bearer");
        // button(1) looks the button up by its id in the group, not by its position.
        d->IsEndSupportedByBracketsSelect->button(1)->click();
        d->OkBtn->click();
    });
    // In place before the dialog opens, so the warning raised by Ok finds its "Yes".
    ScriptedPrompts prompts({mrYes});
    QString model = QStringLiteral("Floor joist");
    // model goes in as the area's present choice and comes back as the one picked.
    EXPECT_TRUE(DesignProgramDialogServices::current().ShowLoadMasterMarkDlg2(shippedData(), {}, {}, model, true, 0));
    EXPECT_TRUE(shown);
    EXPECT_EQ(model, "Floor bearer");
    EXPECT_EQ(prompts.texts().size(), 1);
    for (const QString& text : prompts.texts())
        EXPECT_FALSE(text.contains("is not available yet")) << text.toStdString();
    // Takes the service out again so that it does not reach into later tests.
    DesignProgramDialogServices::install(nullptr);
}

// The takeoff's "Member Type" opens the dialog on the area's model: the
// model's picture is shown whole at its 425 by 425 pixels, with its label
// below it, and every control lies inside the dialog, however the grid and
// the span-type group were sized when the dialog was shown.
TEST(SelectModelDlg, ThePictureKeepsItsFrameAboveTheModelsLabel)
{
    ensureGuiApp();
    DesignDialogsService::InstallDesignDialogs();
    bool shown = false;
    whenModal<TLoadMasterMarkDlg2>([&shown](TLoadMasterMarkDlg2* d) {
        shown = true;
        // Lets pending layout work finish before any position is measured.
        QApplication::processEvents();
        ASSERT_EQ(d->SelectedLabel->text(), "Floor joist");
        ASSERT_FALSE(d->SelectedImage->pixmap().isNull()) << "the model's picture is shown";
        // The controls may have different parents, so each rectangle is brought into the dialog's
        // coordinates before they are compared.
        const auto inDialog = [d](const QWidget* W) { return QRect(W->mapTo(d, QPoint(0, 0)), W->size()); };
        const QRect picture = inDialog(d->SelectedImage);
        const QRect label = inDialog(d->SelectedLabel);
        EXPECT_EQ(picture.size(), QSize(425, 425));
        EXPECT_GE(label.height(), d->SelectedLabel->sizeHint().height()) << "the label is squeezed";
        EXPECT_FALSE(picture.intersects(label)) << "picture bottom " << picture.bottom() << ", label top "
                                                << label.top();
        for (const QWidget* w : std::initializer_list<const QWidget*>{
                 d->SelectedImage, d->SelectedLabel, d->ModelStringGrid, d->OkBtn, d->CancelBtn}) {
            SCOPED_TRACE(w->metaObject()->className());
            EXPECT_TRUE(d->rect().contains(inDialog(w)));
        }
        EXPECT_FALSE(inDialog(d->ModelStringGrid).intersects(picture))
            << "grid " << inDialog(d->ModelStringGrid).x() << "," << inDialog(d->ModelStringGrid).y() << " "
            << inDialog(d->ModelStringGrid).width() << "x" << inDialog(d->ModelStringGrid).height() << ", picture "
            << picture.x() << "," << picture.y() << ", label " << label.x() << "," << label.y() << " "
            << label.width() << "x" << label.height() << ", dialog " << d->width() << "x" << d->height();
        // QRect::bottom() is the last row inside the rectangle (top 0 and height 425 give 424), so
        // a button directly below the label passes.
        EXPECT_GT(inDialog(d->OkBtn).top(), label.bottom());
        // fitted to its controls, it is still centred on the screen
        const QRect area = d->screen()->availableGeometry();
        EXPECT_TRUE(area.contains(d->frameGeometry()));
        // Only a dialog without a parent is held to the centre of the screen. The allowance of 4
        // is the horizontal and vertical offsets added together, enough for rounding.
        if (!d->parentWidget()) {
            const QPoint off = d->frameGeometry().center() - area.center();
            EXPECT_LE(off.manhattanLength(), 4) << off.x() << "," << off.y();
        }
        d->CancelBtn->click();
    });
    QString model = QStringLiteral("Floor joist");
    EXPECT_FALSE(DesignProgramDialogServices::current().ShowLoadMasterMarkDlg2(shippedData(), {}, {}, model, true, 0));
    EXPECT_TRUE(shown);
    EXPECT_EQ(model, "Floor joist");
    DesignProgramDialogServices::install(nullptr);
}

// Choosing another span type brings up the new-model warning at Ok. Answering "No" has to end the
// dialog as a cancel would.
TEST(SelectModelDlg, NoToTheNewModelWarningKeepsTheMarksModel)
{
    ensureGuiApp();
    bool shown = false;
    whenModal<TLoadMasterMarkDlg2>([&shown](TLoadMasterMarkDlg2* d) {
        shown = true;
        // the shipped floor joist's second span type, then Ok
        EXPECT_EQ(d->SelectedLabel->text(), "Floor joist");
        EXPECT_FALSE(d->SpanTypeBox->isHidden());
        d->SpanButtons[2]->click();
        d->OkBtn->click();
        // "No" closed it as cancelled
        EXPECT_FALSE(d->isVisible());
    });
    QStringList marks, descriptions, locations, pictures;
    ASSERT_TRUE(LumoraModelList::LoadAllLumoraModels(shippedData(), marks, descriptions, mct_Australia, locations,
                                                     pictures));
    ScriptedPrompts prompts({mrNo});
    // The prefix is a marker text: finding it unchanged afterwards shows the dialog wrote nothing
    // back.
    QString master = QStringLiteral("FJ1"), prefix = QStringLiteral("untouched");
    bool ends = false;
    int row = -1;
    // The loader gives locations before pictures, while this call takes pictures before locations.
    // All are string lists, so the compiler would not notice them swapped.
    EXPECT_FALSE(ShowLoadMasterMarkDlg2(nullptr, shippedData(), QString(), marks, descriptions, pictures, locations,
                                        master, prefix, false, false, false, true, ends, row));
    EXPECT_TRUE(shown);
    EXPECT_EQ(master, "FJ1");
    EXPECT_EQ(prefix, "untouched");
    EXPECT_EQ(prompts.texts().size(), 1);
}

TEST(NewMarkAndNotesDlg, ANewNameIsRefusedUntilFreeAndNotesKeepTheirWordsApart)
{
    ensureGuiApp();
    TestFolder folder;
    TLumoraSystemData system(folder.path(), nullptr);
    system.PutLastFileName(folder.path(), QStringLiteral("JOB"));
    // Makes T1 a mark the current job already has, and leaves N2 free.
    folder.write(QStringLiteral("JOB.TAM"), "[All Marks]\nT1=1\n");
    TDesignData D;
    D.PutMark(QStringLiteral("OLD"));
    ScriptedPrompts prompts;
    whenModal<TNewMarkDlg>([](TNewMarkDlg* d) {
        EXPECT_EQ(d->windowTitle(), "New Mark");
        d->MarkEdit->setText(QStringLiteral(" t 1"));
        d->OkBtn->click();
        // The name is tidied before it is looked up: " t 1" loses its spaces and becomes upper
        // case, which is how it meets the existing T1.
        EXPECT_EQ(d->MarkEdit->text(), "T1");
        EXPECT_TRUE(d->isVisible());
        d->MarkEdit->setText(QStringLiteral(" n 2 "));
        d->OkBtn->click();
    });
    EXPECT_TRUE(DesignNewMarkDlg::ShowNewMarkDlg(nullptr, folder.path(), D, mct_Australia, false, system));
    EXPECT_EQ(D.GetMark(), "N2");
    // One message only, so N2 was accepted without any.
    EXPECT_EQ(prompts.texts(), QStringList{"The mark T1 already exists."});

    // Queued only after the first dialog has closed; queued earlier, it would run in that dialog's
    // event loop and find the wrong type.
    whenModal<TNotesDlg>([](TNotesDlg* d) {
        EXPECT_EQ(d->windowTitle(), "Member Notes");
        EXPECT_TRUE(d->Memo1->toPlainText().isEmpty());
        d->Memo1->setPlainText(QStringLiteral("Fix to the wall\nplate"));
        d->OkBtn->click();
    });
    // The new mark may have set the flag, so it is cleared for the check after the notes.
    D.PutDataChanged(false);
    EXPECT_TRUE(ShowNotesDlg(nullptr, D));
    // The line break turns into a space; simply dropping it would give "wallplate".
    EXPECT_EQ(D.GetDesignDataRecord().Notes, "Fix to the wall plate");
    EXPECT_TRUE(D.GetDataChanged());
}
