// The job file set, the overwrite question, the copy of a job, the job
// identifiers, the stored-text check, the e-mail check and the address book
// values.
#include "legacy/KelvraCommonInputDialogs/CommonInputRules.h"

#include "core/files/AtomicSave.h"
#include "model/jobs/KelvraCompClientData.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace KelvraCommonInputDialogs;

namespace {

void touch(const TestFolder& folder, const QString& name, const QByteArray& bytes = "x")
{
    folder.write(name, bytes);
}

// Lists plain files sorted by name, so that a test can compare the whole folder with a fixed list
// and also notice files that should not be there.
QStringList filesOf(const TestFolder& folder)
{
    QStringList names = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
    return names;
}

} // namespace

TEST(NewJobOverwriteQuestion, NamesTheJobAndTheModulesWhoseFilesExist)
{
    // The tail is what follows "already exists" in the question. The part before it is the same
    // for each case apart from the folder.
    struct Case {
        QStringList files;
        QString expectedTail;
    };
    const QString nl = QStringLiteral("\nDo you wish to overwrite all of these files?.");
    // Words follow the order of the modules, not of the files: J.CON is created before J.LDS, yet
    // KELVRAcomp comes first. Files of the same module give its word once, as J.3LDS and J.ANC do.
    const std::vector<Case> cases = {
        {{"J.NBM"}, " containing the following data : KELVRAcomp" + nl},
        {{"J.3LDS", "J.ANC"}, " containing the following data : KELVRAcomp" + nl},
        {{"J.WND", "J.DLD", "J.BDX", "J.RAM", "J.FOT", "J.FNT"},
         " containing the following data : RAZADOdozo VEROZIzadi ZUDAVAraziv VEZEVUvuzoz ZUDOROvodi KELVRAfront" + nl},
        // the brick walls and connections are named as the print report names them
        {{"J.BRK"}, " containing the following data : DERAZOzarer" + nl},
        {{"J.CON", "J.LDS"}, " containing the following data : KELVRAcomp KELVRAConnection" + nl},
        // modules without a word give the plain ending
        {{"J.SKT"}, "." + nl},
        {{"J.SLB"}, "." + nl},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps the files of one case from adding words to the next.
        TestFolder folder;
        for (const QString& f : c.files)
            touch(folder, f);
        // The question names J.KJX although none of the cases creates it: one module file is
        // enough to raise the question.
        EXPECT_EQ(NewJobOverwriteQuestion(folder.path(), "J"),
                  "An existing file " + folder.path() + "J.KJX already exists" + c.expectedTail)
            << c.files.join(',').toStdString();
    }
}

TEST(NewJobOverwriteQuestion, AnExistingDetailsFileGivesItsClientAndReference)
{
    TestFolder folder;
    TClientData old;
    old.PutClientName("Harbour Homes");
    // An empty reference drops the whole ", reference ..." part from the question, not just the
    // number.
    old.PutRefNo("");
    ASSERT_TRUE(old.Save(folder.path(), "J"));
    EXPECT_EQ(NewJobOverwriteQuestion(folder.path(), "J"),
              "An existing job for Harbour Homes saved as " + folder.path() +
                  "J.KJX already exists .\nDo you wish to overwrite all of these files?.");
    old.PutRefNo("R-12");
    ASSERT_TRUE(old.Save(folder.path(), "J"));
    touch(folder, "J.WND");
    EXPECT_EQ(NewJobOverwriteQuestion(folder.path(), "J"),
              "An existing job for Harbour Homes, reference R-12 saved as " + folder.path() +
                  "J.KJX already exists  containing the following data : RAZADOdozo\nDo you wish to overwrite "
                  "all of these files?.");
    // A job name without files gives an empty text, which means that there is nothing to ask.
    EXPECT_EQ(NewJobOverwriteQuestion(folder.path(), "Other"), QString());
}

TEST(DeleteJobFiles, RemovesAllFifteenModuleFilesAndNothingElse)
{
    TestFolder folder;
    for (const QString& e : JobFileExtensions())
        touch(folder, "J" + e);
    touch(folder, "J.TDN");
    // J2 begins with the same letter as the job, so this file would be lost if files were matched
    // by the start of their name.
    touch(folder, "J2.NBM");
    ASSERT_TRUE(DeleteJobFiles(folder.path(), "J"));
    EXPECT_EQ(filesOf(folder), (QStringList{"J.TDN", "J2.NBM"}));
}

// The target has modules that the source lacks. B.NBM and B.CON must go, or the copied job would
// be mixed with parts of the old one, while B.TXT is not part of the set and stays.
TEST(CopyJobFileSet, LeavesTheTargetWithExactlyTheSourcesModules)
{
    TestFolder source;
    TestFolder target;
    touch(source, "A.KJX", "details");
    touch(source, "A.WND", "wind");
    touch(target, "B.NBM", "old members");
    touch(target, "B.CON", "old connections");
    touch(target, "B.KJX", "old details");
    touch(target, "B.TXT", "not a module");
    ASSERT_TRUE(CopyJobFileSet(source.path(), "A", target.path(), "B"));
    EXPECT_EQ(filesOf(target), (QStringList{"B.KJX", "B.TXT", "B.WND"}));
    EXPECT_EQ(target.read("B.KJX"), "details");
    EXPECT_EQ(target.read("B.WND"), "wind");
    EXPECT_EQ(filesOf(source), (QStringList{"A.KJX", "A.WND"}));
}

TEST(CopyJobFileSet, SameFilesAreLeftAlone)
{
    TestFolder folder;
    touch(folder, "A.KJX", "details");
    // The added "./" spells the same folder in another way, so comparing the path texts would not
    // show that source and target are one. Clearing the target first would then delete the source.
    ASSERT_TRUE(CopyJobFileSet(folder.path(), "A", folder.path() + "./", "A"));
    EXPECT_EQ(folder.read("A.KJX"), "details");
}

TEST(CopyJobFileSet, AFailedCopyKeepsEveryFileOfTheTargetAndSaysSo)
{
    TestFolder source;
    TestFolder target;
    touch(source, "A.KJX", "new details");
    touch(source, "A.NBM", "new members");
    touch(target, "B.KJX", "old details");
    touch(target, "B.NBM", "old members");
    touch(target, "B.FOT", "old footings");
    // the second file written runs into a full disk
    int writes = 0;
    // Takes the place of the system's write: the first call goes through, and from the second on
    // it fails as POSIX does, with -1 and errno set.
    AtomicSave::setWriteFunction([&writes](int fd, const char* data, long long size) -> long long {
        if (++writes >= 2) {
            errno = ENOSPC;
            return -1;
        }
        return ::write(fd, data, static_cast<size_t>(size));
    });
    QString error;
    const bool copied = CopyJobFileSet(source.path(), "A", target.path(), "B", &error);
    // Removed before the checks, since the lambda refers to the local counter and must not be
    // called once this test has ended.
    AtomicSave::setWriteFunction(nullptr);
    EXPECT_FALSE(copied);
    // The message names the source file whose copy failed, here the second of the two.
    EXPECT_TRUE(error.contains("A.NBM")) << error.toStdString();
    EXPECT_EQ(target.read("B.NBM"), "old members");
    // The source has no footings file, so a completed copy would have removed this one. After a
    // failure it must still be there.
    EXPECT_EQ(target.read("B.FOT"), "old footings");
    EXPECT_EQ(filesOf(target), (QStringList{"B.FOT", "B.KJX", "B.NBM"}));
}

TEST(NextJobID, CountsOnFromTheRecordsInTheirOrder)
{
    struct Case {
        QStringList ids;
        QString next;
    };
    // For 10000005, 3 and 4 the later two count as 10000006 and 10000007, which gives 10000008.
    // Three unreadable identifiers start from 0 and give 3, written without leading zeros.
    const std::vector<Case> cases = {
        {{}, "ZMJ10000000"},
        {{"ZMJ10000000", "ZMJ10000001"}, "ZMJ10000002"},
        {{"ZMJ10000005"}, "ZMJ10000006"},
        // each record counts one on from the highest so far
        {{"ZMJ10000005", "ZMJ3", "ZMJ4"}, "ZMJ10000008"},
        // an identifier that is not ZMJ and digits counts as 0
        {{"ZMJ12X", "", "abc10000000"}, "ZMJ3"},
        {{"ZMJ10000000", "ZMJ-5"}, "ZMJ10000002"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextJobID(c.ids), c.next) << c.ids.join(',').toStdString();
}

TEST(UnstorableText, NamesWithIniCharactersAndAddressFieldsWithTildesAreRefused)
{
    // Names are used as section and key names in an ini file, where brackets, "=", ";" and line
    // breaks have a meaning of their own.
    for (const QString bad : {"A[1]", "B]", "x=y", "semi;colon", "two\nlines", "cr\rhere"})
        EXPECT_EQ(UnstorableNameMessage(bad), "The text '" + bad + "' holds a character that can not be stored.");
    for (const QString good : {"Harbour Homes", "O'Brien & Sons", "12/3.A", "tilde~ok in a name"})
        EXPECT_EQ(UnstorableNameMessage(good), QString());
    EXPECT_EQ(UnstorableAddressFieldMessage("Unit 3~Add2~x"),
              "The text 'Unit 3~Add2~x' holds a character that can not be stored.");
    // An address field is stored within the value, behind the "=", so brackets and equal signs do
    // no harm there. The tilde does, as it separates the parts.
    EXPECT_EQ(UnstorableAddressFieldMessage("Unit 3 = [rear]"), QString());
}

TEST(IsValidEmailAddress, AcceptsOnlyPlainAddresses)
{
    struct Case {
        const char* address;
        bool valid;
    };
    // The shortest domain accepted here is "b.co" with four characters. "bc.d" is as long but has
    // its dot second to last, and "b.c" is one character too short.
    const Case cases[] = {
        {"jo.smith-1_a@harbour-homes.com.au", true},
        {"a@b.co", true},
        {"a@bc.d", false},          // second-to-last character of the domain is "."
        {"no.at.sign", false},
        {"a..b@site.com", false},
        {"a@site..com", false},
        {"a@b.c", false},           // domain of fewer than 4 characters
        {"a@site", false},          // no "."
        {"a@.site.com", false},
        {"a@site.com.", false},
        {"jo smith@site.com", false},
        {"jo@site com.au", false},
        {"jo+x@site.com", false},
        {"jo@si@te.com", false},
        {"@site.com", true},        // nothing before the "@" is no fault of the check
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidEmailAddress(QString::fromLatin1(c.address)), c.valid) << c.address;
    EXPECT_EQ(MailToLink("a@b.co"), "mailto:a@b.co?subject=Enquiry&body=");
}

// The first address line stands at the front without a tag, and the other six parts follow behind
// theirs. Splitting must give back what was joined, and a part without a tag stays empty.
TEST(AddressBookValue, SplitsAtTheTagsAndJoinsBack)
{
    const AddressBookEntry full{"1 Main St", "Unit 2", "Geelong", "VIC", "3220", "03 5222 1111", "0400 111 222"};
    const QString value = JoinAddressBookValue(full);
    EXPECT_EQ(value, "1 Main St~Add2~Unit 2~Suburb~Geelong~State~VIC~PostCode~3220~Phone~03 5222 1111~Mobile~0400 "
                     "111 222");
    EXPECT_EQ(SplitAddressBookValue(value), full);
    EXPECT_EQ(SplitAddressBookValue("Only line one"), (AddressBookEntry{"Only line one", {}, {}, {}, {}, {}, {}}));
    EXPECT_EQ(SplitAddressBookValue("2 High St~Suburb~Ballarat"),
              (AddressBookEntry{"2 High St", {}, "Ballarat", {}, {}, {}, {}}));
    EXPECT_EQ(SplitAddressBookValue(""), AddressBookEntry{});
}

TEST(RoleTexts, EachRoleHasItsWordsAndOthersHaveNone)
{
    EXPECT_EQ(RoleTextsOf("Client").editorCaption, "Set/Edit Client Data");
    EXPECT_EQ(RoleTextsOf("Architect ").editorCaption, "Set/Edit Architects Data");
    EXPECT_EQ(RoleTextsOf("Builder").editorCaption, "Set/Edit Builders Data ");
    EXPECT_EQ(RoleTextsOf("BuildingSurveyor").listWord, "Building Surveyor");
    EXPECT_EQ(RoleTextsOf("BuildingSurveyor").nameLabel, "Building surveyor name");
    EXPECT_EQ(RoleTextsOf("Geologist").deleteLead, "Do you wish to remove the geologist ");
    // Roles are compared exactly: without its trailing space "Architect" is unknown and gets empty
    // texts and no values. With the space it has twelve, one for each field of the details frame.
    EXPECT_FALSE(RoleTextsOf("Architect").known);
    EXPECT_EQ(RoleTextsOf("Architect").editorCaption, QString());
    EXPECT_EQ(RoleValues("Architect").size(), 0u);
    EXPECT_EQ(RoleValues("Architect ").size(), 12u);
}
