// The client details frame, the list editor of a role and the address
// book, with the files they write read back by Python's configparser.
#include "legacy/KelvraCommonInputDialogs/CommonInputRules.h"
#include "legacy/KelvraCommonInputDialogs/CommonInputServices.h"
#include "legacy/KelvraCommonInputDialogs/KelvraCompAddNewNameDialog.h"
#include "legacy/KelvraCommonInputDialogs/KelvraCompSetClientDataDialog.h"
#include "legacy/KelvraCommonInputDialogs/f_KelvraCompClientDetails.h"
#include "legacy/KelvraCommonInputDialogs/tests/CommonInputTestSupport.h"

#include "core/guitests/GuiTestApp.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "testsupport/ModalScript.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

using namespace KelvraCommonInputDialogs;

namespace {

void fill(TFrameKelvraCompClientDetails& frame, const QString& name, const QString& address)
{
    frame.setFieldTexts({name, "Co " + name, address, "Level 2", "Geelong", "VIC", "3220", "M 12", "03 1111",
                         "03 2222", "0400 333", "info@" + name.toLower().remove(' ') + ".com.au"});
}

// Gives the lines between one section's header and the next header, without the header itself. A
// section that is missing gives an empty string, the same as one without keys.
QString sectionOf(const QString& dump, const QString& section)
{
    const QStringList lines = dump.split('\n');
    QStringList out;
    bool in = false;
    for (const QString& l : lines) {
        // Each header line decides anew whether lines are collected, so the header after the
        // wanted section ends it. The comparison is exact, so the case of the section name counts.
        if (l.startsWith('['))
            in = l == '[' + section + ']';
        else if (in)
            out << l;
    }
    return out.join('\n');
}

} // namespace

// Takes three adds through their questions, a new name, a listed name in another case and a new
// name that is turned down, then checks the file for what each answer left behind.
TEST(ClientDetailsFrame, AddsToTheRoleListAfterAskingAndWritesTheTwelveKeys)
{
    ensureGuiApp();
    TestFolder data;
    TClientData job;
    // One answer for each question, in the order asked: add Bay Builders, update it, add Coast
    // Builders. Another question in between would shift the answers.
    ScriptedPrompts prompts({mrYes, mrYes, mrNo});
    TFrameKelvraCompClientDetails frame;
    frame.RoleText = "Builder";
    frame.DataFolder = data.path();
    frame.ClientData = &job;
    frame.LoadDetails();
    EXPECT_EQ(frame.cbState->count(), 8);
    fill(frame, "Bay Builders", "1 Main St");
    frame.AddDetailsToList();
    fill(frame, "bay builders", "2 Side St");
    frame.AddDetailsToList(); // the same name in another case: the update question
    fill(frame, "Coast Builders", "3 Sea Rd");
    frame.AddDetailsToList(); // answered No
    // The double space before the role belongs to the text of the add question, while the update
    // question has a single one. Both are compared character by character.
    EXPECT_EQ(prompts.texts(),
              (QStringList{"Do you wish to add 'Bay Builders' to the list of  Builder details?",
                           "bay builders already exists on the list of Builder details.\nDo you wish to update this "
                           "listing with the current name?",
                           "Do you wish to add 'Coast Builders' to the list of  Builder details?"}));
    const QString dump = iniAsPythonReadsIt(FrontDataBaseFile(data.path()));
    // The update keeps the listed spelling as key and as section name. Only the Name value inside
    // the section takes the new case, so the section must be looked up as "Bay Builders".
    EXPECT_EQ(sectionOf(dump, "Builder"), "Bay Builders=0");
    EXPECT_EQ(sectionOf(dump, "Bay Builders"),
              "Name=bay builders\nAddress=2 Side St\nAddress2=Level 2\nTown=Geelong\nState=VIC\nPostCode=3220\n"
              "Map=M 12\nPhone=03 1111\nFax=03 2222\nMobile=0400 333\nEmail=info@baybuilders.com.au\n"
              "CompanyName=Co bay builders");
    // One entry remains: the update added no second spelling, and the name answered with No did
    // not get into the box.
    EXPECT_EQ(frame.cbName->count(), 1);
}

TEST(ClientDetailsFrame, RefusesBlankNamesMissingAddressesAndNamesThatBreakTheFile)
{
    ensureGuiApp();
    TestFolder data;
    TClientData job;
    ScriptedPrompts prompts;
    // The first text is the role as the code compares it, the second the word shown to the user.
    // "Architect " carries a trailing space as part of the role, which the message leaves out.
    const std::pair<QString, QString> roles[] = {{"Client", "Client"},
                                                 {"Architect ", "Architect"},
                                                 {"BuildingSurveyor", "Building Surveyor"},
                                                 {"Geologist", "Geologist"}};
    for (const auto& [role, word] : roles) {
        TFrameKelvraCompClientDetails frame;
        frame.RoleText = role;
        frame.DataFolder = data.path();
        frame.ClientData = &job;
        frame.LoadDetails();
        // A name of blanks counts as no name. The address is filled in, so the message can come
        // from the name alone.
        fill(frame, "   ", "1 Main St");
        frame.AddDetailsToList();
        EXPECT_EQ(prompts.texts().last(), "No " + word + " name has been entered.");
    }
    TFrameKelvraCompClientDetails frame;
    frame.RoleText = "Client";
    frame.DataFolder = data.path();
    frame.ClientData = &job;
    frame.LoadDetails();
    fill(frame, "Jo", "  ");
    frame.AddDetailsToList();
    EXPECT_EQ(prompts.texts().last(), "No address for 'Jo' has been entered.");
    // The name becomes a section header in the file, where square brackets mark the start and end
    // of the header, so it is refused before anything is written.
    fill(frame, "[Jo]", "1 Main St");
    frame.AddDetailsToList();
    EXPECT_EQ(prompts.texts().last(), "The text '[Jo]' holds a character that can not be stored.");
    // None of the refused adds, for any of the roles tried, may leave a file behind, not even an
    // empty one.
    EXPECT_FALSE(QFileInfo::exists(FrontDataBaseFile(data.path())));
}

TEST(ClientDetailsFrame, ComparesStoresPicksAndMailsForItsRole)
{
    ensureGuiApp();
    TestFolder data;
    // The role's section lists the names, and each name has a section of its own with the values.
    // Several keys, such as Phone, are left out to show that they are read as empty text.
    data.write("KelvraFrontDataBase.dta", "[Geologist]\nRock Co=0\n[Rock Co]\nName=Rock Co\nAddress=9 Hill Rd\n"
                                          "Town=Ararat\nEmail=dig@rock.com.au\n");
    TClientData job;
    // This name is not in the role's list, so the box has to show a text that none of its entries
    // holds.
    job.ClientRec.GeologistName = "Old Geo";
    job.ClientRec.GeologistEmailAddress = "not an address";
    ScriptedPrompts prompts;
    QList<QUrl> opened;
    // The opener is shared beyond this test, and the lambda refers to the local list of links, so
    // the earlier opener is kept here and put back further down.
    const LinkOpener previous = setLinkOpener([&](const QUrl& link) {
        opened << link;
        return true;
    });
    TFrameKelvraCompClientDetails frame;
    frame.RoleText = "Geologist";
    frame.DataFolder = data.path();
    frame.ClientData = &job;
    frame.LoadDetails();
    EXPECT_EQ(frame.cbName->currentText(), "Old Geo");
    // The address loaded from the job fails the e-mail check, which keeps the action disabled.
    // Picking Rock Co below brings a valid one and enables it.
    EXPECT_FALSE(frame.ActionSendEmail->isEnabled());
    EXPECT_FALSE(frame.DetailsChanged());
    frame.cbNameClick(frame.cbName->findText("Rock Co"));
    EXPECT_EQ(frame.ebAddress->text(), "9 Hill Rd");
    EXPECT_EQ(frame.ebSuburb->text(), "Ararat");
    EXPECT_EQ(frame.ebPhone->text(), QString());
    EXPECT_TRUE(frame.ActionSendEmail->isEnabled());
    frame.ActionSendEmail->trigger();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toString(), "mailto:dig@rock.com.au?subject=Enquiry&body=");
    // Picking a name fills the frame alone. The job keeps Old Geo until StoreDetails, after which
    // the two agree again.
    EXPECT_TRUE(frame.DetailsChanged());
    frame.StoreDetails();
    EXPECT_EQ(job.ClientRec.GeologistAddress, "9 Hill Rd");
    EXPECT_EQ(job.ClientRec.GeologistEmailAddress, "dig@rock.com.au");
    // Storing must write to the fields of the frame's own role, so the client's address stays
    // empty.
    EXPECT_EQ(job.ClientRec.ClientAddress, QString());
    EXPECT_FALSE(frame.DetailsChanged());
    // an unknown role neither differs nor stores
    frame.RoleText = "Geologist ";
    // The trailing space makes the role unknown here, whereas "Architect" needs one. The edited
    // address therefore neither counts as a change nor reaches the job.
    frame.ebAddress->setText("elsewhere");
    EXPECT_FALSE(frame.DetailsChanged());
    frame.StoreDetails();
    EXPECT_EQ(job.ClientRec.GeologistAddress, "9 Hill Rd");
    setLinkOpener(previous);
    // a new job's frame starts empty
    TFrameKelvraCompClientDetails fresh;
    fresh.RoleText = "Geologist";
    fresh.DataFolder = data.path();
    fresh.ClientData = &job;
    fresh.NewJob = true;
    // The job still holds the geologist stored above, yet with NewJob set the twelve fields stay
    // empty. The list of names is filled all the same, so Rock Co can be picked.
    fresh.LoadDetails();
    EXPECT_EQ(fresh.fieldTexts(), QStringList(12, QString()));
    EXPECT_EQ(fresh.cbName->count(), 1);
}

// Works through one session of the list editor: names are added, refused, renamed and deleted
// while values are typed, and the file is read once the dialog has closed. ShowSetClientDataDlg
// returns only then, so the steps run inside the whenModal handler.
TEST(SetClientDataDlg, AddsRenamesEditsAndDeletesTheNamesOfARole)
{
    ensureGuiApp();
    const ModalWatchdog watchdog(10000);
    TestFolder program;
    TestFolder data;
    TKelvraSystemData settings(program.path());
    settings.SetdoSpellCheck(false);
    // The two OK answers belong to the duplicate-name messages, one from adding and one from
    // renaming. The Yes confirms the deletion.
    ScriptedPrompts prompts({mrOk, mrOk, mrYes});
    // answers the name dialogs that open one after another; "<cancel>"
    // cancels one
    std::function<void(QStringList, QString)> names = [&names](QStringList typed, QString caption) {
        // Each handler takes the first text from its own copy of the list, which is why the lambda
        // is mutable. It calls names again through a reference, so names has to outlive the open
        // dialogs.
        whenModal<TFormAddNewName>([typed, caption, &names](TFormAddNewName* n) mutable {
            EXPECT_EQ(n->windowTitle(), caption);
            EXPECT_EQ(n->LabelTitle->text(), "New builder name");
            const QString answer = typed.takeFirst();
            // The handler for the following dialog is set up before the button is clicked, because
            // a refused name opens that dialog before the click returns.
            if (!typed.isEmpty())
                names(typed, caption);
            if (answer == "<cancel>") {
                n->CancelBtn->click();
                return;
            }
            n->EditNewName->setText(answer);
            n->OkBtn->click();
        });
    };
    whenModal<TSetClientDataDlg>([&](TSetClientDataDlg* d) {
        EXPECT_EQ(d->windowTitle(), "Set/Edit Builders Data ");
        EXPECT_EQ(d->LabelName->text(), "Builder name");
        // No file exists yet, so the list is empty. Without a current name there is nothing to
        // delete, rename or edit.
        EXPECT_FALSE(d->DeleteBtn->isEnabled());
        EXPECT_FALSE(d->btnRename->isEnabled());
        EXPECT_FALSE(d->AddressEdit->isEnabled());
        names({"Bay Builders"}, "Add new builder");
        d->AddBtn->click();
        EXPECT_EQ(d->currentName(), "Bay Builders");
        d->AddressEdit->setText("1 Main St");
        d->EmailAddressEdit->setText("a@bay.com.au");
        // a listed name in another case is refused and asked again
        names({" bay builders ", "Coast Builders"}, "Add new builder");
        d->AddBtn->click();
        EXPECT_EQ(d->currentName(), "Coast Builders");
        d->TownEdit->setText("Torquay");
        // renaming to the same name with blanks changes nothing
        names({"  Coast Builders  "}, "Rename builder");
        d->btnRename->click();
        EXPECT_EQ(d->currentName(), "Coast Builders");
        // a rename to a listed name shows the duplicate message and asks again
        names({"BAY BUILDERS", "<cancel>"}, "Rename builder");
        d->btnRename->click();
        EXPECT_EQ(d->currentName(), "Coast Builders");
        // back to the first entry stores the second; Add stored the first
        d->ListClick(d->BuildingSurveyorList->findText("Bay Builders"));
        EXPECT_EQ(d->AddressEdit->text(), "1 Main St");
        EXPECT_EQ(d->EmailAddressEdit->text(), "a@bay.com.au");
        // A rename carries the values along: the address and e-mail typed for Bay Builders end up
        // in the section of Alpha Builders, and the old section goes.
        names({"Alpha Builders"}, "Rename builder");
        d->btnRename->click();
        EXPECT_EQ(d->currentName(), "Alpha Builders");
        d->PhoneEdit->setText("03 5555");
        // Leaving an entry stores its fields, so the phone number is kept for Alpha Builders
        // although Finished is clicked later. It also makes Coast Builders the entry to be
        // deleted.
        d->ListClick(d->BuildingSurveyorList->findText("Coast Builders"));
        d->DeleteBtnClick(); // answered Yes
        EXPECT_EQ(d->currentName(), "Alpha Builders");
        d->FinishedBtn->click();
    });
    EXPECT_TRUE(ShowSetClientDataDlg({}, settings, data.path(), "", "Builder"));
    EXPECT_EQ(prompts.texts(), (QStringList{"The builder name 'bay builders' already exists.\nEnter a new name before "
                                            "continuing.",
                                            "The builder name 'BAY BUILDERS' already exists.\nEnter a new name before "
                                            "continuing.",
                                            "Do you wish to remove the builder 'Coast Builders'?"}));
    const QString dump = iniAsPythonReadsIt(FrontDataBaseFile(data.path()));
    EXPECT_EQ(sectionOf(dump, "Builder"), "Alpha Builders=0");
    // All twelve keys are written, the empty ones too. CompanyName follows Name here, whereas the
    // details frame writes it last.
    EXPECT_EQ(sectionOf(dump, "Alpha Builders"),
              "Name=Alpha Builders\nCompanyName=\nAddress=1 Main St\nAddress2=\nTown=\nMap=\nState=\nPostCode=\n"
              "Phone=03 5555\nFax=\nMobile=\nEmail=a@bay.com.au");
    EXPECT_FALSE(dump.contains("[Bay Builders]"));
    EXPECT_FALSE(dump.contains("[Coast Builders]"));
}

TEST(SetClientDataDlg, DeletingTheLastEntryLeavesNoCurrentName)
{
    ensureGuiApp();
    const ModalWatchdog watchdog(10000);
    TestFolder program;
    TestFolder data;
    // The section [Comp Type] does not belong to the role and shares the file with it, so it must
    // come through the deletion unchanged.
    data.write("KelvraFrontDataBase.dta", "[Client]\nJo=0\n[Jo]\nName=Jo\nAddress=1 Main St\n[Comp Type]\nA=0\n");
    TKelvraSystemData settings(program.path());
    ScriptedPrompts prompts({mrYes});
    whenModal<TSetClientDataDlg>([&](TSetClientDataDlg* d) {
        EXPECT_EQ(d->windowTitle(), "Set/Edit Client Data");
        EXPECT_EQ(d->currentName(), "Jo");
        EXPECT_EQ(d->AddressEdit->text(), "1 Main St");
        d->DeleteBtn->click();
        EXPECT_EQ(d->currentName(), QString());
        EXPECT_FALSE(d->DeleteBtn->isEnabled());
        EXPECT_FALSE(d->btnRename->isEnabled());
        EXPECT_FALSE(d->AddressEdit->isEnabled());
        // Deleting the last entry disables the field but leaves its old text. Finished must not
        // store that text under an empty name.
        EXPECT_EQ(d->AddressEdit->text(), "1 Main St");
        d->FinishedBtn->click();
    });
    EXPECT_TRUE(ShowSetClientDataDlg({}, settings, data.path(), "Jo", "Client"));
    EXPECT_EQ(prompts.texts(), QStringList{"Do you wish to remove the client 'Jo'?"});
    // Jo's section is gone, and so is [Client], which has no names left.
    EXPECT_EQ(iniAsPythonReadsIt(FrontDataBaseFile(data.path())), "[Comp Type]\nA=0");
}

TEST(EditClientDetailsDlg, TheAddressBookKeepsTaggedValuesAndRefusesTildes)
{
    ensureGuiApp();
    const ModalWatchdog watchdog(10000);
    TestFolder data;
    // In this file a name has a single value: the first address line, then tagged parts separated
    // by tildes. Zed has no tags at all and Ann just the suburb, so both short forms are read.
    data.write("ADDRESSES.DTA", "[client]\nZed=9 Last St\nAnn=2 High St~Suburb~Ballarat\n");
    ScriptedPrompts prompts({mrOk, mrYes});
    QStringList typed = {"Bob"};
    // Stands in for the question for a new name. It gives Bob once and then acts as if cancelled,
    // and the earlier prompt is put back after the dialog has closed.
    const TextPrompt previous = setTextPrompt([&](QWidget*, const QString& caption, const QString& prompt,
                                                  QString& text) {
        EXPECT_EQ(caption, "Add new client");
        EXPECT_EQ(prompt, "Clients Name");
        if (typed.isEmpty())
            return false;
        text = typed.takeFirst();
        return true;
    });
    whenModal<TEditClientDetailsDlg>([&](TEditClientDetailsDlg* d) {
        EXPECT_EQ(d->windowTitle(), "Add/edit client details");
        // Ann is shown first although the file lists Zed before her.
        EXPECT_EQ(d->ClientEdit->currentText(), "Ann");
        EXPECT_EQ(d->ClientAddressEdit->text(), "2 High St");
        EXPECT_EQ(d->ClientSuburbEdit->text(), "Ballarat");
        EXPECT_EQ(d->ClientPhoneEdit->text(), QString());
        d->ClientEditClick(d->ClientEdit->findText("Zed"));
        EXPECT_EQ(d->ClientAddressEdit->text(), "9 Last St");
        d->AddBtn->click();
        EXPECT_EQ(d->currentName(), "Bob");
        EXPECT_EQ(d->ClientAddressEdit->text(), QString());
        d->ClientAddressEdit->setText("5 Bob St");
        // A tilde separates the parts of a stored value, so one inside a field would split it
        // wrongly on reading. Finished is refused and the dialog stays open for a correction.
        d->ClientMobileEdit->setText("0400~1");
        d->FinishedBtn->click(); // refused: the tilde
        EXPECT_TRUE(d->isVisible());
        d->ClientMobileEdit->setText("0400 1");
        // Moving to Zed stores Bob with the corrected number, and makes Zed the entry that Delete
        // removes.
        d->ClientEditClick(d->ClientEdit->findText("Zed"));
        d->DeleteBtn->click(); // Yes
        EXPECT_EQ(d->currentName(), "Ann");
        d->FinishedBtn->click();
    });
    EXPECT_TRUE(ShowEditClientDetailsDlg({}, data.path()));
    setTextPrompt(previous);
    EXPECT_EQ(prompts.texts(), (QStringList{"The text '0400~1' holds a character that can not be stored.",
                                            "Do you wish to remove Zed?"}));
    // Saving writes the tag of each part even when the part is empty, so Ann's short value comes
    // back in the long form with the same contents.
    EXPECT_EQ(iniAsPythonReadsIt(data.file("ADDRESSES.DTA")),
              "[client]\nAnn=2 High St~Add2~~Suburb~Ballarat~State~~PostCode~~Phone~~Mobile~\n"
              "Bob=5 Bob St~Add2~~Suburb~~State~~PostCode~~Phone~~Mobile~0400 1");
}
