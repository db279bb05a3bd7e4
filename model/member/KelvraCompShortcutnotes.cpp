/*
 * Keeps named notes and a list of descriptions in an ini file inside a folder. One section lists
 * the note names as keys, and each note has a section of its own holding its text in numbered
 * pieces. The routines share no state but that working file, which each opens anew.
 * DeencryptNoteFile has to run before the first access to bring over the stored contents, and
 * EncryptNoteFile after the last change to carry the edits back.
 */
#include "model/member/KelvraCompShortcutnotes.h"

#include "core/files/KelvraFileCopy.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"

#include <QFile>

namespace KelvraCompShortcutnotes {

namespace {

const QString Names = QStringLiteral("Names");
const QString Descriptions = QStringLiteral("Descriptions");
constexpr int PieceLength = 255;

QString workFile(const QString& Folder)
{
    return SuitePaths::resolve(Folder, QStringLiteral("NoteFile.Dta"));
}

QString storedFile(const QString& Folder)
{
    return SuitePaths::resolve(Folder, QStringLiteral("NoteFile.sys"));
}

TKXIniFile OpenNotesFile(const QString& Folder)
{
    return TKXIniFile(workFile(Folder));
}

// An ini value loses its surrounding blanks, and one quote character at each
// end, when it is read; a piece that would is written between double quotes,
// which the reading takes off again. Without them a blank where the text is
// cut into pieces disappeared and two words ran together.
QString storedPiece(const QString& piece)
{
    // The piece must not be empty, since front() and back() need a character; the loop in PutNote
    // ends before it would cut an empty one.
    const bool blankAtEnd = piece.front().isSpace() || piece.back().isSpace();
    const bool quoted = piece.size() >= 2 && (piece.front() == u'"' || piece.front() == u'\'')
        && piece.back() == piece.front();
    return blankAtEnd || quoted ? u'"' + piece + u'"' : piece;
}

} // namespace

void GetAllNotes(const QString& Folder, QStringList& List)
{
    OpenNotesFile(Folder).ReadSection(Names, List);
}

void GetNote(const QString& Folder, const QString& Name, QString& Text)
{
    Text.clear();
    if (Name.isEmpty())
        return;
    const TKXIniFile ini = OpenNotesFile(Folder);
    // Pieces are numbered from 1 without gaps, so the first missing or empty one ends the text. An
    // unknown name gives an empty text.
    for (int n = 1;; ++n) {
        const QString piece = ini.ReadString(Name, QString::number(n), QString());
        if (piece.isEmpty())
            break;
        Text += piece;
    }
}

void PutNote(const QString& Folder, const QString& Name, const QString& Text)
{
    TKXIniFile ini = OpenNotesFile(Folder);
    ini.beginUpdate();
    ini.WriteString(Names, Name, QStringLiteral("0"));
    // The old pieces go first; otherwise a shorter text would keep the tail of the longer one it
    // replaces.
    ini.EraseSection(Name);
    // A text of 600 characters becomes pieces 1 to 3 of 255, 255 and 90. An empty text writes
    // none, yet the name stays listed.
    for (int start = 0, n = 1; start < Text.size(); start += PieceLength, ++n)
        ini.WriteString(Name, QString::number(n), storedPiece(Text.mid(start, PieceLength)));
    ini.endUpdate();
}

void DeleteNote(const QString& Folder, const QString& Name)
{
    TKXIniFile ini = OpenNotesFile(Folder);
    ini.beginUpdate();
    ini.EraseSection(Name);
    QStringList names;
    // The names must be read before their section is erased, as the list is rebuilt from them.
    ini.ReadSection(Names, names);
    ini.EraseSection(Names);
    for (const QString& n : names)
        if (n != Name)
            ini.WriteString(Names, n, QStringLiteral("0"));
    ini.endUpdate();
}

void GetAllDescriptions(const QString& Folder, QStringList& List)
{
    OpenNotesFile(Folder).ReadSection(Descriptions, List);
}

void PutDescription(const QString& Folder, const QString& Description)
{
    TKXIniFile ini = OpenNotesFile(Folder);
    // The description itself is the key; the "0" is never read here.
    if (!ini.ValueExists(Descriptions, Description))
        ini.WriteString(Descriptions, Description, QStringLiteral("0"));
}

void SaveDescriptions(const QString& Folder, const QStringList& List)
{
    TKXIniFile ini = OpenNotesFile(Folder);
    ini.beginUpdate();
    // The list replaces the whole section, so an empty list removes every description.
    ini.EraseSection(Descriptions);
    for (const QString& d : List)
        ini.WriteString(Descriptions, d, QStringLiteral("0"));
    ini.endUpdate();
}

void DeencryptNoteFile(const QString& Folder)
{
    // an existing working file is never overwritten from the stored copy
    if (QFile::exists(workFile(Folder)))
        return;
    KelvraFileCopy::DeEncryptINIFile(storedFile(Folder), workFile(Folder));
}

void EncryptNoteFile(const QString& Folder)
{
    // Without a working file the stored copy stays as it is.
    if (!QFile::exists(workFile(Folder)))
        return;
    KelvraFileCopy::EncryptINIFile(workFile(Folder), storedFile(Folder));
}

} // namespace KelvraCompShortcutnotes
