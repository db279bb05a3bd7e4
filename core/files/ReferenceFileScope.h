#pragma once

#include "core/files/SuitePaths.h"

#include <QString>

#include <memory>

// A task that reads the same reference files over and over (a size search
// schedules and costs every candidate size: the timber, cost and
// product-code files, the cost profiles, the settings files) opens one of
// these for its length. While one lives on a thread, the files read there
// are taken to stay as they are on disk, but for what the suite itself
// writes, copies or removes through its file helpers (the ini cache, the
// file copy), which tell the scope (written()):
//  - names are resolved once (it holds a SuitePaths::ResolveScope);
//  - a file found to be there (exists(), isFile()) is taken to be there
//    for the rest of the scope; one found missing is looked for again;
//  - an ini file's stamp is checked once, and its parsed form kept;
//  - the readers of other files keep what they read in values the scope
//    holds (kept()), by the file's path.
// Outside a scope every read goes to the disk as before. Scopes nest; the
// outermost one's end forgets all it kept.
class ReferenceFileScope {
public:
    ReferenceFileScope();
    ~ReferenceFileScope();
    ReferenceFileScope(const ReferenceFileScope&) = delete;
    ReferenceFileScope& operator=(const ReferenceFileScope&) = delete;

    // True while a scope lives on this thread.
    static bool active();

    // QFileInfo::exists(path) / QFileInfo(path).isFile(), remembered in a
    // scope once true.
    static bool exists(const QString& path);
    static bool isFile(const QString& path);

    // The value of type T the scope keeps for its reader (one of each T,
    // made empty on first use); nullptr outside a scope. It lives until the
    // outermost scope ends or the suite writes a file (written()), so a
    // reader takes what it needs from it and holds no pointer into it.
    template <class T>
    static T* kept()
    {
        return keptShared<T>().get();
    }

    // As kept(), shared: a reader that keeps what it finds for a while of
    // its own holds the value on past a write (written()), which gives the
    // scope's later readers a new one.
    template <class T>
    static std::shared_ptr<T> keptShared()
    {
        static const char tag = 0;
        std::shared_ptr<void>* slot = keptSlot(&tag);
        if (!slot)
            return nullptr;
        if (!*slot)
            *slot = std::make_shared<T>();
        return std::static_pointer_cast<T>(*slot);
    }

    // The suite wrote, made or removed the file `path`: what the scope on
    // this thread remembered of files (present files, kept values) is
    // forgotten, so the next read sees the disk. Outside a scope nothing.
    static void written(const QString& path);

private:
    static std::shared_ptr<void>* keptSlot(const void* tag);

    bool m_owner = false;
    SuitePaths::ResolveScope m_names;
};
