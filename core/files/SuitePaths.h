#pragma once

#include <QString>

// Where the suite's files are. The program folder is the folder of the
// running executable; every file name the suite stores or names ("Jobs\",
// "TimbProp.dta", a job path saved on another machine) goes through
// resolve(), which turns stored '\' separators into '/' and finds each
// path component case-insensitively, as the names were written for a
// file system that ignores letter case.
namespace SuitePaths {

// The program folder, always ending in '/'.
QString programFolder();

// Tests and tools point the suite at another folder; an empty text goes
// back to the executable's folder.
void setProgramFolder(const QString& folder);

// A stored path with '\' separators turned into '/'. Nothing else changes.
QString fromStored(const QString& stored);

// The path of `name` inside `folder`. `name` may hold several components
// and stored separators; each component that exists on disk in another
// letter case is taken with its spelling on disk, the rest are kept as
// given (so a file about to be created gets the name the suite gives it).
// An absolute `name` is resolved from the root and `folder` is ignored.
// A trailing separator is kept.
QString resolve(const QString& folder, const QString& name);

// The checked form of resolve() for a name read from a stored or exchange
// file (a job file, a reference file, a cost profile) that must lie inside
// `folder`: a relative name of one or more components, none of them "..".
// An empty name, an absolute path ("/x", "\x", "\\server\x"), a
// drive-letter form ("C:\x", "C:x") or a ".." component is refused: false,
// with a message that names it in `error`. A path the user picked in a file
// dialog is not such a name and goes to resolve() as it is.
bool resolveInside(const QString& folder, const QString& name, QString* path, QString* error = nullptr);

// While one lives on a thread, a name resolved there once is resolved the
// same way again without looking at the disk: a task that looks up the
// same few names for every member it reads or costs (opening a job, a size
// search) holds that the folders it looks into do not change under it,
// other than by files it makes under the names resolved. Scopes nest; the
// outermost one's end forgets the names.
class ResolveScope {
public:
    ResolveScope();
    ~ResolveScope();
    ResolveScope(const ResolveScope&) = delete;
    ResolveScope& operator=(const ResolveScope&) = delete;

private:
    bool m_owner = false;
};

// resolve(programFolder(), name)
QString programFile(const QString& name);

// The "Jobs" sub-folder of the program folder, created when missing.
QString jobsFolder();

} // namespace SuitePaths
