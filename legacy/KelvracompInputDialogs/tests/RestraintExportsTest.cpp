#include "KelvracompInputDialogs_restraints.h"

#include "core/guitests/GuiTestApp.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/ModalScript.h"
#include "testsupport/TestFolder.h"

#include <QByteArray>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QList>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Prompts {
    QList<QByteArray> texts;
    Prompts() { KelvraInputSetPromptCallback(&Prompts::answer, this); }
    ~Prompts() { KelvraInputSetPromptCallback(nullptr, nullptr); }
    static int answer(const KelvraPromptRequest* request, void* context)
    {
        static_cast<Prompts*>(context)->texts.append(QByteArray(request->Text));
        return 1;
    }
};

void setText(QDialog* d, const char* name, const QString& text)
{
    auto* combo = d->findChild<QComboBox*>(QString::fromLatin1(name));
    ASSERT_NE(combo, nullptr) << name;
    combo->setCurrentText(text);
}

} // namespace

TEST(RestraintExports, OkWritesBothRecordsCancelWritesNothing)
{
    ensureGuiApp();
    ModalWatchdog watchdog(5000);
    TestFolder folder;
    const std::string f = folder.path().toStdString() + "/";
    TKelvracompData* member = KelvracompDataCreate();
    TKelvraSystemData* program = KelvraSystemDataCreate(f.c_str());
    ASSERT_TRUE(member && program);
    member->PutBM_lengthXAxis(QStringLiteral("3000 4500"));
    member->PutDesignInfoChanged(false);

    // Cancel after edits: the member record stays as it was
    const TBeamDetails before = member->GetBeamDataRecord();
    whenModal<QDialog>([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Restraints"));
        setText(d, "XAxisRestraintEdit", QStringLiteral("1200"));
        d->findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click();
    });
    EXPECT_FALSE(ShowKelvraCompRestraintDlg(nullptr, nullptr, f.c_str(), member, program));
    EXPECT_TRUE(member->GetBeamDataRecord() == before);
    EXPECT_FALSE(member->GetDesignInfoChanged());

    // a refused text keeps the dialog open; put right, OK writes both records
    Prompts prompts;
    whenModal<QDialog>([&](QDialog* d) {
        setText(d, "TopRestraintEdit", QStringLiteral("-600"));
        setText(d, "XAxisRestraintEdit", QStringLiteral("1200"));
        setText(d, "YAxisRestraintEdit", QStringLiteral("SPN/2"));
        d->findChild<QLineEdit*>(QStringLiteral("G13XAxisEdit"))->setText(QStringLiteral("0.85"));
        d->findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(prompts.texts.size(), 1);
        setText(d, "TopRestraintEdit", QStringLiteral("600"));
        d->findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
    });
    EXPECT_TRUE(ShowKelvraCompRestraintDlg(nullptr, nullptr, f.c_str(), member, program));
    const TRestraintData& x = member->GetRestraintsXAxis();
    const TRestraintData& y = member->GetRestraintsYAxis();
    EXPECT_EQ(x.Top, QStringLiteral("600"));
    EXPECT_EQ(y.Top, QStringLiteral("600"));
    EXPECT_EQ(x.XRestAxis, QStringLiteral("1200"));
    EXPECT_EQ(x.YRestAxis, QStringLiteral("SPN/2"));
    EXPECT_EQ(y.XRestAxis, QStringLiteral("SPN/2"));
    EXPECT_EQ(y.YRestAxis, QStringLiteral("1200"));
    EXPECT_DOUBLE_EQ(x.G13X, 0.85);
    EXPECT_DOUBLE_EQ(y.G13Y, 0.85);
    EXPECT_TRUE(member->GetDesignInfoChanged());

    EXPECT_FALSE(ShowKelvraCompRestraintDlg(nullptr, nullptr, f.c_str(), nullptr, program));
    KelvraSystemDataFree(program);
    KelvracompDataFree(member);
}
