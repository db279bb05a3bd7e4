#pragma once

#include "core/files/IniDocument.h"

#include <QString>

#include <functional>
#include <memory>

// Parsed ini files shared by the whole process. A file is parsed once and
// its document reused while the file on disk keeps the same identity
// (device and inode), size, and modification and change times; any change
// on disk, by this process or another, is seen at the next read. Writes go
// through update() or replace(), which save through AtomicSave (a failed
// write, a full disk included, leaves the old file whole) and then hold
// the written document.
namespace IniFileCache {

// The document of the file at `path` as it is now. A missing or unreadable
// file gives an empty document (not cached).
std::shared_ptr<const IniDocument> document(const QString& path);

// As document(), but false (with the reason in `error`) when the file
// exists and cannot be read.
bool read(const QString& path, std::shared_ptr<const IniDocument>& doc, QString* error);

// Applies `edit` to a copy of the file's document; when it reports a
// change, the document is saved. False with the reason in `error` when the
// file cannot be saved; the file on disk is then as it was.
bool update(const QString& path, const std::function<bool(IniDocument&)>& edit, QString* error);

// Writes `doc` as the whole new file, whatever was there before. False
// with the reason in `error` when it cannot be saved; the file on disk is
// then as it was.
bool replace(const QString& path, IniDocument doc, QString* error);

// As replace(), with the file's bytes (as IniDocument::toBytes() gives
// them). No parsed form is kept: the next read parses the file.
bool replaceBytes(const QString& path, const QByteArray& bytes, QString* error);

// Forgets every parsed file.
void clear();

} // namespace IniFileCache
