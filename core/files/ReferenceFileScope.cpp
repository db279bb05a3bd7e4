#include "core/files/ReferenceFileScope.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

struct Remembered {
    QSet<QString> existing;
    QSet<QString> files;
    QHash<const void*, std::shared_ptr<void>> kept;
};

thread_local Remembered* remembered = nullptr;

} // namespace

ReferenceFileScope::ReferenceFileScope()
{
    if (!remembered) {
        remembered = new Remembered;
        m_owner = true;
    }
}

ReferenceFileScope::~ReferenceFileScope()
{
    if (m_owner) {
        delete remembered;
        remembered = nullptr;
    }
}

bool ReferenceFileScope::active()
{
    return remembered != nullptr;
}

bool ReferenceFileScope::exists(const QString& path)
{
    if (!remembered)
        return QFileInfo::exists(path);
    if (remembered->existing.contains(path))
        return true;
    if (!QFileInfo::exists(path))
        return false;
    remembered->existing.insert(path);
    return true;
}

bool ReferenceFileScope::isFile(const QString& path)
{
    if (!remembered)
        return QFileInfo(path).isFile();
    if (remembered->files.contains(path))
        return true;
    if (!QFileInfo(path).isFile())
        return false;
    remembered->files.insert(path);
    return true;
}

void ReferenceFileScope::written(const QString& path)
{
    Q_UNUSED(path);
    if (!remembered)
        return;
    // a write is rare within a scope: all is looked at again
    remembered->existing.clear();
    remembered->files.clear();
    remembered->kept.clear();
}

std::shared_ptr<void>* ReferenceFileScope::keptSlot(const void* tag)
{
    if (!remembered)
        return nullptr;
    return &remembered->kept[tag];
}
