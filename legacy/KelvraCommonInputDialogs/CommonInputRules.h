#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class TClientData;
struct TClientRecord;

// The rules of the common input dialogs that need no window: the job file
// set, the overwrite question of a new job, the copy of a job's files, the
// job identifiers, the texts that can be stored in the ini-style lists, the
// e-mail check, the roles and the address book values.
namespace KelvraCommonInputDialogs {

// The files of a member-design job, one per module, in this order.
const QStringList& JobFileExtensions();

// The text of the question asked before a new job named Name in Path is
// written over the files of an older job; empty when none of the job's
// files exists.
QString NewJobOverwriteQuestion(const QString& Path, const QString& Name);

// Removes every file of the job file set Path + Name; false (with the
// files not removed in `error`) when one that exists cannot be removed.
bool DeleteJobFiles(const QString& Path, const QString& Name, QString* error = nullptr);

// Copies the job file set of the source to the target. Each file goes over
// through the atomic save, so a failed copy leaves the target's file whole;
// only when every copy succeeded are the target's files of modules the
// source does not have removed. Nothing is done (true) when source and
// target are the same files. False with the reason in `error`.
bool CopyJobFileSet(const QString& SourceFolder, const QString& SourceName, const QString& TargetFolder,
                    const QString& TargetName, QString* error = nullptr);

// The next job identifier after the identifiers of the job table's records
// in their order: "ZMJ10000000" for an empty table; an identifier that is
// not "ZMJ" followed by digits counts as 0.
QString NextJobID(const QStringList& JobIDs);

// The message refusing a text that would break the list files when stored
// as a key or section name ("[", "]", "=", ";", a line break) or, with
// as an address book field ("~" and a line break); empty when
// it can be stored.
QString UnstorableNameMessage(const QString& Text);
QString UnstorableAddressFieldMessage(const QString& Text);

// True for an address of letters, digits, "-", "." and "_" on both sides
// of the first "@", with no "..", and a domain of at least four characters
// holding a "." that is neither its first, last nor second-to-last one.
bool IsValidEmailAddress(const QString& Address);

// The link an e-mail to the address is opened with.
QString MailToLink(const QString& Address);

// The eight states, in the order every state list offers them.
const QStringList& StateNames();

// The texts of a role, by its role text ("Client", "Architect " with its
// trailing blank, "Builder", "BuildingSurveyor", "Geologist"); every text
// is empty for any other role text.
struct RoleTexts {
    QString listWord;       // frame messages
    QString editorCaption;  // the list editor
    QString nameLabel;
    QString nameWord;       // the name dialogs
    QString deleteLead;     // lead text of the delete question
    QString missingNameWord; // "No " + word + " name has been entered."
    bool known = false;
};
RoleTexts RoleTextsOf(const QString& RoleText);

// The twelve job details values of a role, in the order of the frame's
// fields: Name, CompanyName, Address, Address2, Suburb, State, PostCode,
// AddressMap, Phone, Fax, Mobile, EmailAddress. Empty for an unknown role.
std::vector<QString TClientRecord::*> RoleValues(const QString& RoleText);

// An address book value and its seven fields: address line 1, address line
// 2, suburb, state, post code, phone, mobile.
struct AddressBookEntry {
    QString address, address2, suburb, state, postCode, phone, mobile;
    friend bool operator==(const AddressBookEntry&, const AddressBookEntry&) = default;
};
QString JoinAddressBookValue(const AddressBookEntry& Entry);
AddressBookEntry SplitAddressBookValue(const QString& Value);

// The list files of the data folder.
QString FrontDataBaseFile(const QString& DataFolder);  // "KelvraFrontDataBase.dta"
QString AddressBookFile(const QString& DataFolder);    // "ADDRESSES.DTA"

// The section's key names of an ini-style file, in the file's order.
QStringList SectionKeys(const QString& FileName, const QString& Section);

} // namespace KelvraCommonInputDialogs
