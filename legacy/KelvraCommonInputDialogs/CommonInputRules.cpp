/*
 * Holds the decisions behind the input dialogs as free functions that keep no state between calls.
 * The job file functions all walk the one extension list, joining folder, name and extension as
 * plain text, so a folder must come with its trailing separator. The text checks return an empty
 * message when a text is acceptable, and the address field check protects the "~" separated format
 * that the join and split functions share. Role texts select both the wording of a dialog and the
 * record members it works on.
 */
#include "legacy/KelvraCommonInputDialogs/CommonInputRules.h"

#include "core/files/KelvraFileCopy.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "model/jobs/KelvraCompClientData.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace KelvraCommonInputDialogs {

// Built on the first call and shared afterwards. The overwrite question, the deletion and the copy
// all use this list, so a new extension takes effect in all three at once; a word for it in the
// question needs its own entry in moduleWords.
const QStringList& JobFileExtensions()
{
    static const QStringList extensions = {
        QStringLiteral(".KJX"), QStringLiteral(".NBM"), QStringLiteral(".ANC"), QStringLiteral(".DLD"),
        QStringLiteral(".WND"), QStringLiteral(".LDS"), QStringLiteral(".3LDS"), QStringLiteral(".FNT"),
        QStringLiteral(".FOT"), QStringLiteral(".BDX"), QStringLiteral(".RAM"), QStringLiteral(".SKT"),
        QStringLiteral(".BRK"), QStringLiteral(".SLB"), QStringLiteral(".CON")};
    return extensions;
}

namespace {

bool exists(const QString& Path, const QString& Name, const QString& Extension)
{
    return QFileInfo::exists(Path + Name + Extension);
}

// Several extensions can share one word, which is then named once however many of those files
// exist.
struct ModuleWord {
    QStringList extensions;
    QString word;
};

// The order of the rows is the order of the words in the question. ".KJX", ".SKT" and ".SLB" have
// no row: they count as existing job files but add no word.
const std::vector<ModuleWord>& moduleWords()
{
    static const std::vector<ModuleWord> words = {
        {{QStringLiteral(".WND")}, QStringLiteral("RAZADOdozo")},
        {{QStringLiteral(".DLD")}, QStringLiteral("VEROZIzadi")},
        {{QStringLiteral(".NBM"), QStringLiteral(".LDS"), QStringLiteral(".3LDS"), QStringLiteral(".ANC")},
         QStringLiteral("KELVRAcomp")},
        {{QStringLiteral(".BDX")}, QStringLiteral("ZUDAVAraziv")},
        {{QStringLiteral(".RAM")}, QStringLiteral("VEZEVUvuzoz")},
        {{QStringLiteral(".FOT")}, QStringLiteral("ZUDOROvodi")},
        {{QStringLiteral(".FNT")}, QStringLiteral("KELVRAfront")},
        {{QStringLiteral(".BRK")}, QStringLiteral("DERAZOzarer")},
        {{QStringLiteral(".CON")}, QStringLiteral("KELVRAConnection")}};
    return words;
}

QString sameFileKey(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath is empty for a path that doesn't exist. Without the absolute path in its
    // place, any two missing paths would give the same key and count as one file.
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

const QString unstorableLead = QStringLiteral("The text '");
const QString unstorableTail = QStringLiteral("' holds a character that can not be stored.");

} // namespace

QString NewJobOverwriteQuestion(const QString& Path, const QString& Name)
{
    const QStringList& extensions = JobFileExtensions();
    // An empty result tells the caller that there is nothing to ask; a single file of the set is
    // enough to need the question.
    if (std::none_of(extensions.begin(), extensions.end(),
                     [&](const QString& e) { return exists(Path, Name, e); }))
        return {};
    const QString details = Path + Name + QStringLiteral(".KJX");
    QString text;
    // The older job's details can be quoted only when its ".KJX" file is there. Client and
    // reference are each left out when empty; with client A and reference 7 the text begins "An
    // existing job for A, reference 7 saved as ".
    if (QFileInfo::exists(details)) {
        TClientData old;
        old.Load(Path, Name);
        text = QStringLiteral("An existing job");
        if (!old.GetClientName().isEmpty())
            text += QStringLiteral(" for ") + old.GetClientName();
        if (!old.GetRefNo().isEmpty())
            text += QStringLiteral(", reference ") + old.GetRefNo();
        text += QStringLiteral(" saved as ") + details + QStringLiteral(" already exists ");
    } else {
        text = QStringLiteral("An existing file ") + details + QStringLiteral(" already exists");
    }
    QString words;
    for (const ModuleWord& row : moduleWords()) {
        if (std::any_of(row.extensions.begin(), row.extensions.end(),
                        [&](const QString& e) { return exists(Path, Name, e); }))
            words += QLatin1Char(' ') + row.word;
    }
    // No words means that only files without a row in moduleWords were found, so the sentence is
    // simply closed.
    if (words.isEmpty())
        text += QLatin1Char('.');
    else
        text += QStringLiteral(" containing the following data :") + words;
    text += QStringLiteral("\nDo you wish to overwrite all of these files?.");
    return text;
}

// Carries on after a file that can't be removed, so one locked file doesn't keep the others in
// place, and reports all the remaining ones together. The error text is left untouched on success.
bool DeleteJobFiles(const QString& Path, const QString& Name, QString* error)
{
    QStringList kept;
    for (const QString& extension : JobFileExtensions()) {
        const QString file = Path + Name + extension;
        // QFile::remove also returns false for a missing file, so existence is tested first; a
        // module without a file is no failure.
        if (QFileInfo::exists(file) && !QFile::remove(file))
            kept << file;
    }
    if (!kept.isEmpty() && error)
        *error = QStringLiteral("These files could not be removed: ") + kept.join(QStringLiteral(", "));
    return kept.isEmpty();
}

// Works in two passes, copying first and removing afterwards. With ".KJX" and ".WND" in the source
// and ".KJX" and ".BDX" in the target, the first two are copied and only then is the target's
// ".BDX" removed.
bool CopyJobFileSet(const QString& SourceFolder, const QString& SourceName, const QString& TargetFolder,
                    const QString& TargetName, QString* error)
{
    // Source and target being the same job counts as success, before any file is touched.
    if (sameFileKey(SourceFolder + SourceName) == sameFileKey(TargetFolder + TargetName))
        return true;
    QStringList withoutSource;
    for (const QString& extension : JobFileExtensions()) {
        const QString source = SourceFolder + SourceName + extension;
        const QString target = TargetFolder + TargetName + extension;
        if (!QFileInfo::exists(source)) {
            // Only noted here. Removing at once would already have cost the target a file if a
            // later copy failed.
            withoutSource << target;
            continue;
        }
        QString why;
        if (!KelvraFileCopy::copyQuietly(source, target, &why)) {
            // The first failed copy ends the work: targets copied before it keep their new
            // content, and none of the noted files is removed. The text names both files, with the
            // reason on a second line.
            if (error)
                *error = KelvraFileCopy::copyErrorText(source, target) + QLatin1Char('\n') + why;
            return false;
        }
    }
    QStringList kept;
    // Reached only when every copy succeeded. As in DeleteJobFiles, a file that stays doesn't stop
    // the removal of the others.
    for (const QString& target : withoutSource) {
        if (QFileInfo::exists(target) && !QFile::remove(target))
            kept << target;
    }
    if (!kept.isEmpty()) {
        if (error)
            *error = QStringLiteral("These files could not be removed: ") + kept.join(QStringLiteral(", "));
        return false;
    }
    return true;
}

// The running number rises by at least one for every record, so the result is above every number
// read, and it depends on the order. For 10000000, 10000005, 10000002 it goes 10000001, 10000006,
// 10000007, giving "ZMJ10000007".
QString NextJobID(const QStringList& JobIDs)
{
    if (JobIDs.isEmpty())
        return QStringLiteral("ZMJ10000000");
    qint64 n = 0;
    for (const QString& id : JobIDs) {
        qint64 a = 0;
        const QString digits = id.mid(3);
        // The prefix must match in case, and only the digits 0 to 9 are accepted, which rules out
        // signs and blanks as well as digits of other scripts.
        if (id.startsWith(QStringLiteral("ZMJ")) && !digits.isEmpty() &&
            std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
            bool ok = false;
            a = digits.toLongLong(&ok);
            // Digits too long for 64 bits count as 0, like any other unreadable identifier.
            if (!ok)
                a = 0;
        }
        // An identifier counted as 0 still moves the number on by one.
        n = std::max(n, a) + 1;
    }
    return QStringLiteral("ZMJ") + QString::number(n);
}

// The first refused character decides, and the message quotes the whole text. An empty text
// passes.
QString UnstorableNameMessage(const QString& Text)
{
    for (const QChar c : Text) {
        if (c == u'[' || c == u']' || c == u'=' || c == u';' || c == u'\n' || c == u'\r')
            return unstorableLead + Text + unstorableTail;
    }
    return {};
}

// "~" separates the fields in JoinAddressBookValue. A suburb "A~State~B" would come back from
// SplitAddressBookValue as suburb "A" and state "B", whatever state was entered. Brackets, "=" and
// ";" are allowed here, unlike in a key name.
QString UnstorableAddressFieldMessage(const QString& Text)
{
    for (const QChar c : Text) {
        if (c == u'~' || c == u'\n' || c == u'\r')
            return unstorableLead + Text + unstorableTail;
    }
    return {};
}

bool IsValidEmailAddress(const QString& Address)
{
    // The split is at the first "@". A second one falls into the domain and is refused there, as
    // "@" is not an allowed character.
    const qsizetype at = Address.indexOf(u'@');
    if (at < 0 || Address.contains(QStringLiteral("..")))
        return false;
    const QString domain = Address.mid(at + 1);
    // "a.co" is the shortest form that passes, while "ab.c" fails because its dot is second to
    // last. The length test comes first and so keeps the index size - 2 within the text.
    if (domain.size() < 4 || !domain.contains(u'.') || domain.startsWith(u'.') || domain.endsWith(u'.') ||
        domain.at(domain.size() - 2) == u'.')
        return false;
    // Compares plain ranges, so accented and other non-English letters are refused.
    const auto allowed = [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-' ||
               c == u'.' || c == u'_';
    };
    const QString local = Address.left(at);
    return std::all_of(local.begin(), local.end(), allowed) && std::all_of(domain.begin(), domain.end(), allowed);
}

// The address goes in without any escaping. Those accepted by IsValidEmailAddress consist of
// characters that need none in a link.
QString MailToLink(const QString& Address)
{
    return QStringLiteral("mailto:") + Address + QStringLiteral("?subject=Enquiry&body=");
}

const QStringList& StateNames()
{
    static const QStringList states = {QStringLiteral("VIC"), QStringLiteral("NSW"), QStringLiteral("QLD"),
                                       QStringLiteral("SA"),  QStringLiteral("WA"),  QStringLiteral("TAS"),
                                       QStringLiteral("NT"),  QStringLiteral("ACT")};
    return states;
}

// The texts are filled by position, so their order must follow the fields of RoleTexts, with the
// final true setting known. The comparison is exact in case and blanks.
RoleTexts RoleTextsOf(const QString& RoleText)
{
    if (RoleText == QStringLiteral("Client"))
        return {QStringLiteral("Client"), QStringLiteral("Set/Edit Client Data"), QStringLiteral("Client name"),
                QStringLiteral("client"), QStringLiteral("Do you wish to remove the client "),
                QStringLiteral("Client"), true};
    // The trailing blank belongs to the key only; "Architect" without it falls through to the
    // unknown role, and the texts returned have no such blank.
    if (RoleText == QStringLiteral("Architect "))
        return {QStringLiteral("Architect"), QStringLiteral("Set/Edit Architects Data"),
                QStringLiteral("Architect name"), QStringLiteral("architect"),
                QStringLiteral("Do you wish to remove the architect "), QStringLiteral("Architect"), true};
    if (RoleText == QStringLiteral("Builder"))
        return {QStringLiteral("Builder"), QStringLiteral("Set/Edit Builders Data "), QStringLiteral("Builder name"),
                QStringLiteral("builder"), QStringLiteral("Do you wish to remove the builder "),
                QStringLiteral("Builder"), true};
    if (RoleText == QStringLiteral("BuildingSurveyor"))
        return {QStringLiteral("Building Surveyor"), QStringLiteral("Set/Edit Building Surveyors Data"),
                QStringLiteral("Building surveyor name"), QStringLiteral("building surveyor"),
                QStringLiteral("Do you wish to remove the building surveyor "),
                QStringLiteral("Building Surveyor"), true};
    if (RoleText == QStringLiteral("Geologist"))
        return {QStringLiteral("Geologist"), QStringLiteral("Set/Edit Geologist Data"),
                QStringLiteral("Geologist name"), QStringLiteral("geologist"),
                QStringLiteral("Do you wish to remove the geologist "), QStringLiteral("Geologist"), true};
    // known keeps its default of false, by which a caller can tell an unknown role from a known
    // one.
    return {};
}

// Returns pointers to members instead of values, so one loop over record.*member can read or write
// any role's fields. The position carries the meaning: index 5 is the state in every role, so the
// lists must stay in step.
std::vector<QString TClientRecord::*> RoleValues(const QString& RoleText)
{
    using R = TClientRecord;
    if (RoleText == QStringLiteral("Client"))
        return {&R::ClientName,       &R::ClientCompanyName, &R::ClientAddress,    &R::ClientAddress2,
                &R::ClientSuburb,     &R::ClientState,       &R::ClientPostCode,   &R::ClientAddressMap,
                &R::ClientPhone,      &R::ClientFax,         &R::ClientMobile,     &R::ClientEmailAddress};
    if (RoleText == QStringLiteral("Architect "))
        return {&R::ArchitectName,   &R::ArchitectCompanyName, &R::ArchitectAddress,    &R::ArchitectAddress2,
                &R::ArchitectSuburb, &R::ArchitectState,       &R::ArchitectPostCode,   &R::ArchitectAddressMap,
                &R::ArchitectPhone,  &R::ArchitectFax,         &R::ArchitectMobile,     &R::ArchitectEmailAddress};
    if (RoleText == QStringLiteral("Builder"))
        return {&R::BuilderName,   &R::BuilderCompanyName, &R::BuilderAddress,  &R::BuilderAddress2,
                &R::BuilderSuburb, &R::BuilderState,       &R::BuilderPostCode, &R::BuilderAddressMap,
                &R::BuilderPhone,  &R::BuilderFax,         &R::BuilderMobile,   &R::BuilderEmailAddress};
    if (RoleText == QStringLiteral("BuildingSurveyor"))
        return {&R::BuildingSurveyorName,       &R::BuildingSurveyorCompanyName, &R::BuildingSurveyorAddress,
                &R::BuildingSurveyorAddress2,   &R::BuildingSurveyorSuburb,      &R::BuildingSurveyorState,
                &R::BuildingSurveyorPostCode,   &R::BuildingSurveyorAddressMap,  &R::BuildingSurveyorPhone,
                &R::BuildingSurveyorFax,        &R::BuildingSurveyorMobile,      &R::BuildingSurveyorEmailAddress};
    if (RoleText == QStringLiteral("Geologist"))
        return {&R::GeologistName,   &R::GeologistCompanyName, &R::GeologistAddress,  &R::GeologistAddress2,
                &R::GeologistSuburb, &R::GeologistState,       &R::GeologistPostCode, &R::GeologistAddressMap,
                &R::GeologistPhone,  &R::GeologistFax,         &R::GeologistMobile,   &R::GeologistEmailAddress};
    // A loop over the empty list does nothing, so an unknown role touches no field of a record.
    return {};
}

QString JoinAddressBookValue(const AddressBookEntry& E)
{
    return E.address + QStringLiteral("~Add2~") + E.address2 + QStringLiteral("~Suburb~") + E.suburb +
           QStringLiteral("~State~") + E.state + QStringLiteral("~PostCode~") + E.postCode +
           QStringLiteral("~Phone~") + E.phone + QStringLiteral("~Mobile~") + E.mobile;
}

AddressBookEntry SplitAddressBookValue(const QString& Value)
{
    // Finds a field by its tag, not by its position. The "~" that ends a value also opens the next
    // tag: in "A~Add2~~Suburb~B" the text after "~Add2~" starts with "~", so that field is empty.
    const auto field = [&](const QString& tag) -> QString {
        const QString mark = QLatin1Char('~') + tag + QLatin1Char('~');
        const qsizetype at = Value.indexOf(mark);
        // A value stored without this tag gives an empty field.
        if (at < 0)
            return {};
        const qsizetype from = at + mark.size();
        const qsizetype end = Value.indexOf(u'~', from);
        // The last field has no "~" after it and runs to the end of the value.
        return end < 0 ? Value.mid(from) : Value.mid(from, end - from);
    };
    AddressBookEntry e;
    const qsizetype first = Value.indexOf(u'~');
    e.address = first < 0 ? Value : Value.left(first);
    e.address2 = field(QStringLiteral("Add2"));
    e.suburb = field(QStringLiteral("Suburb"));
    e.state = field(QStringLiteral("State"));
    e.postCode = field(QStringLiteral("PostCode"));
    e.phone = field(QStringLiteral("Phone"));
    e.mobile = field(QStringLiteral("Mobile"));
    return e;
}

// Takes the folder text through fromStored before the file name is added, in the same way as
// AddressBookFile, so both lists are looked for in the same folder.
QString FrontDataBaseFile(const QString& DataFolder)
{
    return SuitePaths::resolve(SuitePaths::fromStored(DataFolder), QStringLiteral("KelvraFrontDataBase.dta"));
}

QString AddressBookFile(const QString& DataFolder)
{
    return SuitePaths::resolve(SuitePaths::fromStored(DataFolder), QStringLiteral("ADDRESSES.DTA"));
}

QStringList SectionKeys(const QString& FileName, const QString& Section)
{
    QStringList keys;
    // The ini object is a temporary that ends with this statement, so the returned names don't
    // depend on it and each call reads through a new one.
    TKXIniFile(FileName).ReadSection(Section, keys);
    return keys;
}

} // namespace KelvraCommonInputDialogs
