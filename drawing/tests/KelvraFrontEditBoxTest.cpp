/*
 * Drives the front page editor host in two ways: saving and loading .PLF layout files, and filling
 * the variables that templates show. Layout tests build the expected bytes from the same template
 * writer the box uses, then cut or alter them to reach each failure. Variable tests call the
 * static fill functions or construct a host, then read the results by path from the global KXVar
 * tree. That tree outlives each test and each fill, so a test that depends on a variable being
 * absent, or on the order of its siblings, drops the branch first.
 */
#include "drawing/forms/KelvraFrontEditBox.h"

#include "core/files/TKXWriter.h"
#include "drawing/forms/KXEditFormItem.h"
#include "drawing/forms/KelvraFrontDataClass.h"
#include "drawing/forms/KXVar.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/jobs/LumoraProgramConstants.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "testsupport/FullDiskWriters.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The length is given because the literal contains a zero byte, at which a plain C string would
// end.
const QByteArray int8Zero("\x02\x00", 2);
const QByteArray isTrue(1, '\x09');
const QByteArray isFalse(1, '\x08');

// The inner braces end the writer's life before the bytes are returned, so nothing it may still
// hold back is lost from the result.
QByteArray templateBytes(const KXEditFormBoxRules& box)
{
    QByteArray bytes;
    {
        TKXWriter writer(&bytes);
        box.Write(writer);
    }
    return bytes;
}

// Puts one plain item into the active layer, where itemCount finds it. Tests use the number of
// such calls to tell a new template from an old one.
void addRect(KXEditFormBoxRules& box)
{
    box.ActiveLayer()->AddChild(new TKXEditFormRect);
}

// Counts the direct children of the groups under the root. An item standing directly under the
// root is not counted, and a group inside a group counts as one.
int itemCount(const KXEditFormBoxRules& box)
{
    int n = 0;
    for (int i = 0; i < box.RootItem()->GetChildCount(); ++i)
        if (auto* g = dynamic_cast<TKXEditFormGroup*>(box.RootItem()->GetChild(i)))
            n += g->GetChildCount();
    return n;
}

} // namespace

TEST(KelvraFrontEditBox, LayoutFileIsHeaderTemplateAndBothBorderFlags)
{
    TestFolder folder;
    TKelvraFrontData data;
    TKelvraFrontEditBox host(folder.path(), &data);
    addRect(host.EditFormBox);
    host.SetDrawBorder(true);
    EXPECT_TRUE(host.Modified());
    const QString file = folder.file(QStringLiteral("Cover.PLF"));
    ASSERT_TRUE(host.SavePageLayout(file));
    // The border flag is on and the supplier flag off, so the two last bytes differ and swapping
    // their order in the file would be noticed.
    EXPECT_EQ(folder.read(QStringLiteral("Cover.PLF")), int8Zero + templateBytes(host.EditFormBox) + isTrue + isFalse);

    TKelvraFrontEditBox back(folder.path(), &data);
    // Set the opposite way to the file, so the false read below must come from loading and not
    // from the starting value.
    back.SetDrawVantreesBorder(true);
    ASSERT_TRUE(back.LoadPageLayout(file, QString()));
    EXPECT_TRUE(back.DrawBorder());
    EXPECT_FALSE(back.DrawVantreesBorder());
    EXPECT_EQ(itemCount(back.EditFormBox), 1);
    // The template holds a single rectangle and so refers to no take-off variable.
    EXPECT_FALSE(back.GetTakeOffVariableExists());
}

TEST(KelvraFrontEditBox, OlderMissingNewerAndDamagedLayouts)
{
    TestFolder folder;
    TKelvraFrontData data;
    KXEditFormBoxRules sample;
    addRect(sample);
    const QByteArray body = templateBytes(sample);
    // a stored page that is infinite, or not a number
    KXEditFormBoxRules unprintable;
    addRect(unprintable);
    // Only the width is spoilt here. It is put back before the height is spoilt, so each sample
    // has one bad measure.
    unprintable.PageWidth = std::numeric_limits<double>::infinity();
    const QByteArray infinite = templateBytes(unprintable);
    unprintable.PageWidth = sample.PageWidth;
    unprintable.PageHeight = std::numeric_limits<double>::quiet_NaN();
    const QByteArray notANumber = templateBytes(unprintable);
    // Placed in front of a good template body, this number is read as the template's version. The
    // rest of the file is sound, so the version alone must stop the load.
    QByteArray newer;
    {
        TKXWriter w(&newer);
        w.WriteInteger(1000); // far beyond any version written so far
    }
    // The expected flags and item count describe the host after the attempt, whether or not the
    // load succeeded.
    struct Case {
        const char* name;
        QByteArray bytes;  // empty: no file
        bool loaded;
        bool drawBorder;
        bool vantrees;
        int items;
        QString message;
    };
    // An older file ends after the border flag; it still loads, and the supplier flag becomes
    // false although the host had it on. Each failed load leaves both flags on and the box empty,
    // even when the template was complete and only the border flag was lacking. A missing file is
    // the one failure that raises no prompt.
    const Case cases[] = {
        {"older, without the supplier flag", int8Zero + body + isTrue, true, true, false, 1, {}},
        {"both flags", int8Zero + body + isFalse + isTrue, true, false, true, 1, {}},
        // the flags stay as the previous layout left them
        {"missing", {}, false, true, true, 0, {}},
        {"newer version", int8Zero + newer + body, false, true, true, 0, KXEditFormBoxRules::NewerVersionMessage},
        {"cut inside the template", int8Zero + body.left(body.size() / 2), false, true, true, 0,
         QStringLiteral("There were errors while loading the file (")},
        // a damaged template leaves nothing of itself or of the one before
        {"cut before the border flag", int8Zero + body, false, true, true, 0,
         QStringLiteral("There were errors while loading the file (")},
        {"cut in its header", QByteArray(1, '\x02'), false, true, true, 0,
         QStringLiteral("There were errors while loading the file (")},
        {"infinite page", int8Zero + infinite + isFalse + isFalse, false, true, true, 0,
         QStringLiteral("There were errors while loading the file (The page of this file (inf by ")},
        {"page height not a number", int8Zero + notANumber + isFalse + isFalse, false, true, true, 0,
         QStringLiteral("There were errors while loading the file (The page of this file (")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New prompts for each case, so the count checked at the end covers this load only.
        ScriptedPrompts prompts;
        TKelvraFrontEditBox host(folder.path(), &data);
        // Both flags on and two rectangles in place make leftovers visible: a good load must end
        // with one item and a failed one with none, so a result of two or three would show the old
        // template surviving.
        host.SetDrawBorder(true);
        host.SetDrawVantreesBorder(true);
        addRect(host.EditFormBox);
        addRect(host.EditFormBox);
        const QString file = folder.file(QStringLiteral("T.PLF"));
        // All cases share one file name. Without this the "missing" case would find the file left
        // by the case before it.
        QFile::remove(file);
        if (!c.bytes.isEmpty())
            folder.write(QStringLiteral("T.PLF"), c.bytes);
        EXPECT_EQ(host.LoadPageLayout(file, QString()), c.loaded);
        EXPECT_EQ(host.DrawBorder(), c.drawBorder);
        EXPECT_EQ(host.DrawVantreesBorder(), c.vantrees);
        EXPECT_EQ(itemCount(host.EditFormBox), c.items);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompts.asked().isEmpty());
        } else {
            ASSERT_EQ(prompts.asked().size(), 1);
            // Only the start is compared, since the detail of the error follows it.
            EXPECT_TRUE(prompts.asked().first().text.startsWith(c.message)) << prompts.asked().first().text.toStdString();
        }
    }
}

TEST(KelvraFrontEditBox, ALayoutThatCannotBeWrittenKeepsTheOldOne)
{
    using namespace FullDiskWriters;
    TKelvraFrontData data;
    // The border flag differs between the first save and the second, so the two layouts have
    // different bytes and an overwritten file can be recognised.
    auto save = [&](const TestFolder& f, bool border) {
        ScriptedPrompts prompts;
        TKelvraFrontEditBox host(f.path(), &data);
        addRect(host.EditFormBox);
        host.SetDrawBorder(border);
        const bool ok = host.SavePageLayout(f.file(QStringLiteral("Cover.PLF")));
        return Outcome{ok, lastPrompt(prompts)};
    };
    expectEachKeepsItsFile({{"page layout",
                             [&](const TestFolder& f) {
                                 EXPECT_TRUE(*save(f, false).saved);
                                 return QStringLiteral("Cover.PLF");
                             },
                             [&](const TestFolder& f) { return save(f, true); },
                             QStringLiteral("Cover.PLF")}});
}

TEST(KelvraFrontEditBox, BorderFlagsSetToTheirValueLeaveModifiedAlone)
{
    TKelvraFrontData data;
    TKelvraFrontEditBox host(QString(), &data);
    // Both flags start as false, so these calls change nothing and must not mark the layout as
    // modified. Only a real change does.
    host.SetDrawBorder(false);
    host.SetDrawVantreesBorder(false);
    EXPECT_FALSE(host.Modified());
    host.SetDrawVantreesBorder(true);
    EXPECT_TRUE(host.Modified());
    host.SetModified(false);
    EXPECT_FALSE(host.Modified());
    // Clearing the host's flag also clears the flag of the box inside it.
    EXPECT_FALSE(host.EditFormBox.GetModified());
}

TEST(KelvraFrontEditBox, VariablesFromClientJobUserAndCertifier)
{
    TestFolder folder;
    // The text before the tilde is the qualification. An entry without a tilde yields none, which
    // is why the second certifier gets a blank further down.
    folder.write(QStringLiteral("KelvraFrontDataBase.dta"),
                 "[Certified By]\r\nA Jones=BE MIEAust~registered 1999\r\nB Smith=no tilde\r\n");
    TKelvraSystemData settings(folder.path());
    settings.PutCompany(QStringLiteral("Acme Framing"));
    settings.Putemail(QString());
    TClientData client;
    client.ClientRec.ClientCompanyName = QStringLiteral("Client Pty");
    client.ClientRec.BuildingSurveyorCompanyName = QStringLiteral("Survey Co");
    client.ClientRec.GeologistEmailAddress = QStringLiteral("rock@example.com");
    client.ClientRec.Job = QStringLiteral("House");
    // A date is a count of days, with 44228 standing for 1/2/2021 in day, month, year order. The
    // zero in the next field means no date and is shown as "Unknown".
    client.ClientRec.JobCreated = 44228;  // 1/2/2021
    client.ClientRec.JobDueDate = 0;
    client.ClientRec.RefNo = QStringLiteral("J123");
    // Stands in for the user records: it knows one certifier and answers an empty string for
    // others.
    auto registration = [](const QString& name) { return name == QStringLiteral("A Jones") ? QStringLiteral("R77") : QString(); };
    TKelvraFrontEditBox::FillVariables(settings, client, folder.path(), QStringLiteral("A Jones"), registration);

    struct Case { const char* path; QString value; };
    // Variables are found by exact path, and the spelling varies by party: the client has "Company
    // Name" with a space, the surveyor "CompanyName" without. Text that is empty at its source
    // arrives as a single space.
    const Case cases[] = {
        {"Client.Company Name", "Client Pty"},
        {"BuildingSurveyor.CompanyName", "Survey Co"},
        {"Geologist.Email", "rock@example.com"},
        {"Architect.Name", " "},
        {"User.Company", "Acme Framing"},
        {"User.Email", " "},
        {"Job.Name", "House"},
        {"Job.Date Created", "1/2/2021"},
        {"Job.Due Date", "Unknown"},
        {"ReferenceNumber", "J123"},
        {"CertifiedBy.Qualifications", "BE MIEAust"},
        {"CertifiedBy.RegistrationNumber", "R77"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const TKXVar* v = KXVar::GlobalRootVar()->FindChildPath(QStringLiteral("FrontPageData.") + QString::fromLatin1(c.path));
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->Value().toString(), c.value);
    }
    // Makes sure the surveyor's variable was not also created under the client's spelling.
    EXPECT_EQ(KXVar::GlobalRootVar()->FindChildPath(QStringLiteral("FrontPageData.BuildingSurveyor.Company Name")), nullptr);

    // The tree still holds the first certifier's qualification and R77. This second fill must
    // overwrite both with a blank, the one because the entry has no tilde, the other because no
    // lookup function is given.
    TKelvraFrontEditBox::FillVariables(settings, client, folder.path(), QStringLiteral("B Smith"), {});
    EXPECT_EQ(KXVar::GlobalRootVar()->FindChildPath(QStringLiteral("FrontPageData.CertifiedBy.Qualifications"))->Value().toString(),
              QStringLiteral(" "));
    EXPECT_EQ(KXVar::GlobalRootVar()->FindChildPath(QStringLiteral("FrontPageData.CertifiedBy.RegistrationNumber"))->Value().toString(),
              QStringLiteral(" "));
}

namespace {

// The branch emptied, so that its children come in the order they are filled.
void dropBranch(const QString& name)
{
    // Deleting a null pointer does nothing, so a branch that was never filled is fine here.
    delete KXVar::GlobalRootVar()->FindChild(name);
}

// Gives the names in child order. A branch that does not exist gives an empty list.
QStringList childNames(const QString& branch)
{
    QStringList names;
    const TKXVar* v = KXVar::GlobalRootVar()->FindChild(branch);
    for (int i = 0; v && i < v->GetChildCount(); ++i)
        names << v->GetChild(i)->Name();
    return names;
}

// The marker for an absent variable differs from the single space that an empty one holds, so the
// two cannot be confused.
QString valueOf(const QString& path)
{
    const TKXVar* v = KXVar::GlobalRootVar()->FindChildPath(path);
    return v ? v->Value().toString() : QStringLiteral("<missing>");
}

} // namespace

TEST(KelvraFrontEditBox, SupplierBranchesNamedAndFilledFromHeaderAndSettings)
{
    TestFolder folder;
    TLumoraClientdata header;
    header.PutClientName(QStringLiteral("Bay Homes"));
    header.PutClientAddress(QStringLiteral("1 Wharf St"));
    header.PutClientContact(QStringLiteral("Kim"));
    header.PutClientEmail(QStringLiteral("kim@bay.example"));
    header.PutClientFax(QString());
    header.PutJobName(QStringLiteral("Lot 7"));
    header.PutJobAddress(QStringLiteral("7 Hill Rd"));
    header.PutBuilderName(QStringLiteral("B Build"));
    header.PutReference(QStringLiteral("R-42"));
    header.PutNotes(QStringLiteral("Check bearers"));
    header.PutStructureType(2);
    header.PutClientNumber(QStringLiteral("C9"));
    header.PutPurchaseOrderNumber(QStringLiteral("PO-1"));
    header.PutAmmendmentNumber(QStringLiteral("A3"));
    header.PutDetailerName(QStringLiteral("Dee"));
    header.PutPrintDate(44228);  // 1/2/2021
    TLumoraSystemData settings(folder.path(), nullptr);
    settings.PutUserDetailsCompany(QStringLiteral("Supply Co"));
    settings.PutUserDetailsSubHeading(QStringLiteral("Frames"));
    settings.PutUserDetailsAddress(QStringLiteral("2 Mill Rd"));
    settings.PutUserDetailsState(QStringLiteral("VIC"));
    settings.PutUserDetailsPostCode(QStringLiteral("3000"));
    settings.PutUserDetailsPhone(QStringLiteral("03 1"));
    settings.PutUserDetailsFax(QStringLiteral("03 2"));
    settings.PutUserDetailsRegNo(QStringLiteral("REG5"));
    settings.PutEmailaddress_(QStringLiteral("s@supply.example"));
    settings.PutSuburb(QStringLiteral("Carlton"));
    settings.PutMobile(QStringLiteral("04 3"));
    // LP-8 is read back as NPERNo and EN-6 as LoadPathTrainingNo. The two different values show
    // which setting feeds which variable.
    settings.PutUserDetailsVantreeLoadPathDocNumber(QStringLiteral("LP-8"));
    settings.PutUserDetailsEngineerRegNo(QStringLiteral("EN-6"));

    // A branch filled by an earlier test would keep its old child order, and the order is compared
    // below.
    for (const char* b : {"LUMORA Client Data", "LumoraSystemData", "Lumora Takeoff Data"})
        dropBranch(QString::fromLatin1(b));
    TKelvraFrontEditBox::FillSupplierVariables(&header, &settings, nullptr, 0);

    struct Branch { const char* name; QList<std::pair<const char*, QString>> values; };
    // The values are listed in the order in which the children must be created. The empty fax
    // number appears as a space, the structure type as text, and the print date in the same form
    // as a job date.
    const Branch branches[] = {
        {"LUMORA Client Data",
         {{"ClientName", "Bay Homes"}, {"ClientAddress", "1 Wharf St"}, {"ClientContact", "Kim"},
          {"ClientEmail", "kim@bay.example"}, {"ClientFax", " "}, {"JobName", "Lot 7"}, {"JobAddress", "7 Hill Rd"},
          {"BuilderName", "B Build"}, {"Reference", "R-42"}, {"Notes", "Check bearers"}, {"StructureType", "2"},
          {"ClientNumber", "C9"}, {"PurchaseOrderNumber", "PO-1"}, {"AmmendmentNumber", "A3"},
          {"DetailerName", "Dee"}, {"PrintDate", "1/2/2021"}, {"Number_Of_Pages", "0"},
          {"Lumora_Version", "14.04"}}},
        {"LumoraSystemData",
         {{"Company", "Supply Co"}, {"SubHeading", "Frames"}, {"Address", "2 Mill Rd"}, {"State", "VIC"},
          {"PostCode", "3000"}, {"Phone", "03 1"}, {"Fax", "03 2"}, {"RegNo", "REG5"},
          {"emailstr", "s@supply.example"}, {"suburbstr", "Carlton"}, {"mobilestr", "04 3"}, {"NPERNo", "LP-8"},
          {"LoadPathTrainingNo", "EN-6"}}},
        // no take-off record: the fallback values
        {"Lumora Takeoff Data",
         {{"Joist_Spacing", "0"}, {"Joist_Size", "Size"}, {"Cost", "0"}, {"GST", "0"}, {"Total_Cost", "0"},
          {"Floor_Level_String", "Floor Label"}}},
    };
    for (const Branch& b : branches) {
        const QString branch = QString::fromLatin1(b.name);
        SCOPED_TRACE(b.name);
        QStringList names;
        for (const auto& [name, value] : b.values) {
            names << QString::fromLatin1(name);
            EXPECT_EQ(valueOf(branch + QLatin1Char('.') + QString::fromLatin1(name)), value) << name;
        }
        // Comparing the full list of names also catches an extra variable, which the value checks
        // alone would pass over.
        EXPECT_EQ(childNames(branch), names);
    }
    // the take-off names are the ones a template's references are tested against
    QStringList takeOffNames;
    for (const QString& n : KXEditFormBox::TakeOffVariableNames)
        takeOffNames << n;
    // Both lists are sorted because only the set of names has to agree here.
    takeOffNames.sort();
    QStringList filled = childNames(QStringLiteral("Lumora Takeoff Data"));
    filled.sort();
    EXPECT_EQ(filled, takeOffNames);
}

TEST(KelvraFrontEditBox, TakeOffValuesOfTheFloorWithTaxAndFallbacks)
{
    TTakeOffdataVariables t;
    // Each list is indexed by floor. The first floor's cost of 99.9 and shipping of 0.1 make
    // 100.00, with 10.00 tax and a total of 110.00; the ground floor gives 1200.00, 120.00 and
    // 1320.00.
    t.OrderScheduleCost = {1000.0, 99.9};
    t.OrderScheduleShippingCost = {200.0, 0.1};
    t.FloorLabel_ = QStringList{QStringLiteral("Ground"), QStringLiteral("First")};
    t.JoistSpacings = QStringList{QStringLiteral("450"), QStringLiteral("600")};
    t.JoistSizes = QStringList{QStringLiteral("240x45"), QStringLiteral("200x45")};
    TTakeOffdataVariables shortLists = t;
    // Leaves one size for two floors while the other lists stay complete. Asking for floor 1 then
    // sends all six values to the fallback, not just the size.
    shortLists.JoistSizes.removeLast();

    // Calculated amounts have two decimals, whereas the fallback is a bare "0", so an amount of
    // zero and a missing record look different.
    auto money = [](double v) { return QString::number(v, 'f', 2); };
    struct Case {
        const char* name;
        const TTakeOffdataVariables* record;
        int level;
        QStringList expected;  // spacing, size, cost, GST, total, floor
    };
    const QStringList fallback{"0", "Size", "0", "0", "0", "Floor Label"};
    const double c0 = 1000.0 + 200.0, c1 = 99.9 + 0.1;
    const Case cases[] = {
        {"ground floor", &t, 0, {"450", "240x45", money(c0), money(c0 * 0.10), money(c0 + c0 * 0.10), "Ground"}},
        {"first floor", &t, 1, {"600", "200x45", money(c1), money(c1 * 0.10), money(c1 + c1 * 0.10), "First"}},
        {"no record", nullptr, 0, fallback},
        {"floor past the lists", &t, 2, fallback},
        {"negative floor", &t, -1, fallback},
        {"a list short of the floor", &shortLists, 1, fallback},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The header and settings may be null when only take-off values are wanted. Nothing is
        // dropped between cases, so a fallback case passes only if it overwrites the values of the
        // floor before it.
        TKelvraFrontEditBox::FillSupplierVariables(nullptr, nullptr, c.record, c.level);
        QStringList got;
        for (const QString& n : KXEditFormBox::TakeOffVariableNames)
            got << valueOf(QStringLiteral("Lumora Takeoff Data.") + n);
        EXPECT_EQ(got, c.expected);
    }
}

// Runs the four combinations of the supplier and spelling switches, which shows that neither
// affects the other.
TEST(KelvraFrontEditBox, HostFillsSupplierBranchesOnlyWhenAskedAndSetsSpellChecking)
{
    TestFolder folder;
    TKelvraSystemData settings(folder.path());
    TClientData client;
    TKelvraFrontData data;
    TTakeOffdataVariables t;
    t.OrderScheduleCost = {10.0};
    t.OrderScheduleShippingCost = {0.0};
    t.FloorLabel_ = QStringList{QStringLiteral("Upper")};
    t.JoistSpacings = QStringList{QStringLiteral("450")};
    t.JoistSizes = QStringList{QStringLiteral("240x45")};
    for (const bool supplier : {false, true}) {
        for (const bool spell : {false, true}) {
            SCOPED_TRACE(testing::Message() << "supplier " << supplier << ", spelling " << spell);
            // Needed because a supplier run leaves its values in the tree, and a later run without
            // the supplier features must find no such branch.
            dropBranch(QStringLiteral("Lumora Takeoff Data"));
            settings.SetdoSpellCheck(spell);
            // The take-off record is handed over in each run, so only the supplier switch decides
            // whether it is used. The empty braces mean no registration lookup.
            TKelvraFrontEditBox host(folder.path(), folder.path(), &settings, &data, &client, {}, supplier, nullptr,
                                     nullptr, &t, 0);
            EXPECT_EQ(host.VantreesFeatures(), supplier);
            EXPECT_EQ(host.EditFormBox.DoAutomaticSpellCheck, spell);
            EXPECT_EQ(valueOf(QStringLiteral("Lumora Takeoff Data.Floor_Level_String")),
                      supplier ? QStringLiteral("Upper") : QStringLiteral("<missing>"));
            // Filling variables and setting the spelling option during construction must not count
            // as an edit by the user.
            EXPECT_FALSE(host.Modified());
        }
    }
}

TEST(KelvraFrontEditBox, CertifierRegistrationFromTheSuiteUsers)
{
    TestFolder folder;
    TLumoraSystemData suite(folder.path(), nullptr);
    suite.PutUserInList(1, QStringLiteral("A Jones"));
    suite.PutUserRegNoInList(1, QStringLiteral("R77"));
    suite.PutUserInList(10, QStringLiteral("B Smith"));
    suite.PutUserRegNoInList(10, QStringLiteral("R10"));
    // This user has a name but no registration number, and the lookup answers with an empty
    // string.
    suite.PutUserInList(4, QStringLiteral("C Brown"));
    const TKelvraFrontEditBox::UserRecords lookup = TKelvraFrontEditBox::UserRecordsOf(suite);
    struct Case { const char* certifier; const char* regNo; };
    // Spaces round the certifier's name are ignored, but letter case is not: the lower-case
    // spelling finds nothing. An empty or unknown name also gives an empty string.
    const Case cases[] = {
        {"A Jones", "R77"}, {"B Smith", "R10"}, {" A Jones ", "R77"}, {"C Brown", ""}, {"a jones", ""}, {"", ""}, {"Nobody", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.certifier);
        EXPECT_EQ(lookup(QString::fromLatin1(c.certifier)), QString::fromLatin1(c.regNo));
    }
    // through the host, into the certification variables
    TKelvraSystemData settings(folder.path());
    TClientData client;
    TKelvraFrontData data;
    // The certifier must be set after the front data is built, which clears it, and before the
    // host is built, since the host's constructor fills the registration number from it.
    data.PutCertifiedBy(QStringLiteral("B Smith"));
    TKelvraFrontEditBox host(folder.path(), folder.path(), &settings, &data, &client, lookup);
    EXPECT_EQ(valueOf(QStringLiteral("FrontPageData.CertifiedBy.RegistrationNumber")), QStringLiteral("R10"));
}
