#include "model/settings/TakeoffShortCutNoteUnit.h"

#include "core/files/KelvraFileCopy.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/text/KelvraCompString.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TakeoffShortCutNoteUnit {
namespace {

QString notesFile(const QString& folder)
{
    return SuitePaths::resolve(folder, FileName);
}

// Copies without a message: a failed copy of the notes is not reported.
// The target is replaced in one step, so it is never left half written.
bool copyQuietly(const QString& source, const QString& target)
{
    return KelvraFileCopy::copyQuietly(source, target);
}

void copyBack(const QString& Path, const QString& DataBasePath)
{
    if (DataBasePath != Path)
        copyQuietly(notesFile(Path), notesFile(DataBasePath));
}

bool isBlank(const QString& text)
{
    for (QChar c : text) {
        if (c != QLatin1Char(' '))
            return false;
    }
    return true;
}

} // namespace

void CopyShortCutNoteToLocalComputerDrive(const QString& Path, const QString& DataBasePath,
                                          const QString& OriginalDataBasePath)
{
    // The data-base folder is made when missing, and given the file of the
    // original data-base folder when it has none.
    const QString working = notesFile(DataBasePath);
    QDir().mkpath(QFileInfo(working).absolutePath());
    const QString original = notesFile(OriginalDataBasePath);
    if (!QFileInfo(working).isFile() && QFileInfo(original).isFile())
        copyQuietly(original, working);

    if (QFileInfo(working).isFile() && DataBasePath != Path)
        copyQuietly(working, notesFile(Path));
}

std::unique_ptr<TKXIniFile> OpenShortCutNoteFile(const QString& Path)
{
    return std::make_unique<TKXIniFile>(notesFile(Path));
}

void GetAllShortCutNoteNames(const QString& Path, QStringList& Strings)
{
    Strings.clear();
    OpenShortCutNoteFile(Path)->ReadSection(NamesSection, Strings);
    KelvraCompString::SetStringListInOrder(Strings);
}

QString GetShortCutNote(const QString& Path, const QString& Name)
{
    return OpenShortCutNoteFile(Path)->ReadString(Name, NoteKey, QString());
}

void WriteShortCutNote(const QString& Path, const QString& DataBasePath, const QString& OriginalDataBasePath,
                       const QString& Note, const QString& Name)
{
    Q_UNUSED(OriginalDataBasePath);
    {
        const auto ini = OpenShortCutNoteFile(Path);
        ini->beginUpdate();
        ini->WriteString(NamesSection, Name, QString());
        ini->WriteString(Name, NoteKey, Note);
        ini->endUpdate();
    }
    copyBack(Path, DataBasePath);
}

void DeleteShortCutNote(const QString& Path, const QString& DataBasePath, const QString& OriginalDataBasePath,
                        const QString& Name)
{
    Q_UNUSED(OriginalDataBasePath);
    {
        const auto ini = OpenShortCutNoteFile(Path);
        ini->beginUpdate();
        ini->EraseSection(Name);
        QStringList names;
        ini->ReadSection(NamesSection, names);
        const QString folded = Name.trimmed();
        qsizetype at = -1;
        for (qsizetype i = 0; i < names.size() && at < 0; ++i) {
            if (names[i].compare(folded, Qt::CaseInsensitive) == 0)
                at = i;
        }
        if (at >= 0) {
            names.removeAt(at);
            ini->EraseSection(NamesSection);
            for (const QString& name : std::as_const(names))
                ini->WriteString(NamesSection, name, QString());
        }
        ini->endUpdate();
    }
    copyBack(Path, DataBasePath);
}

void InsertShortCutNotes(const QString& Path, QString& Text)
{
    const QChar tilde = QLatin1Char('~');
    const QChar blank = QLatin1Char(' ');
    if (isBlank(Text) || !Text.contains(tilde))
        return;

    int insertions = 0;
    while (Text.contains(tilde)) {
        const qsizetype first = Text.indexOf(tilde);
        QString head = Text.left(first);
        const QString rest = Text.mid(first + 1);
        const qsizetype second = rest.indexOf(tilde);
        if (second < 0) {
            Text = head + tilde + rest;   // a lone tilde stays
            return;
        }
        const QString name = rest.left(second);
        QString tail = rest.mid(second + 1);

        QString note;
        if (!isBlank(name) && insertions < MaxNoteInsertions)
            note = GetShortCutNote(Path, name);
        if (!note.isEmpty()) {
            ++insertions;
            if (!head.isEmpty() && !head.endsWith(blank))
                head += blank;
            if (!tail.isEmpty() && !tail.startsWith(blank))
                tail.prepend(blank);
            Text = head + note + tail;
        } else {
            if (!head.isEmpty() && !head.endsWith(blank) && !tail.isEmpty() && !tail.startsWith(blank))
                head += blank;
            Text = head + tail;
        }
    }
}

void GetAllByOtherDescriptions(const QString& Path, QStringList& Strings)
{
    Strings.clear();
    OpenShortCutNoteFile(Path)->ReadSection(DescriptionSection, Strings);
}

void AddByOtherDescriptions(const QString& Path, const QString& Description)
{
    OpenShortCutNoteFile(Path)->WriteString(DescriptionSection, Description, QString());
}

} // namespace TakeoffShortCutNoteUnit
