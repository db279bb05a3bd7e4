#pragma once

#include <QString>
#include <QStringList>

// The short-cut notes of the member-design family: named texts kept in the
// working file "NoteFile.Dta" of a reference-data folder (its stored copy
// "NoteFile.sys" is scrambled), and the member descriptions offered for a
// new mark. A note's text is kept in pieces of at most 255 characters under
// the keys "1", "2", ... of its own section. `Folder` ends with a separator.
namespace KelvraCompShortcutnotes {

void GetAllNotes(const QString& Folder, QStringList& List);
void GetNote(const QString& Folder, const QString& Name, QString& Text);
void PutNote(const QString& Folder, const QString& Name, const QString& Text);
void DeleteNote(const QString& Folder, const QString& Name);
void GetAllDescriptions(const QString& Folder, QStringList& List);
void PutDescription(const QString& Folder, const QString& Description);
void SaveDescriptions(const QString& Folder, const QStringList& List);
void DeencryptNoteFile(const QString& Folder);
void EncryptNoteFile(const QString& Folder);

} // namespace KelvraCompShortcutnotes
