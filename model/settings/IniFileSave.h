#pragma once

#include <QString>

#include <functional>

class TKXIniFile;

// Writes an ini settings file afresh: `write` fills a new, empty ini
// document, which then replaces `fileName` in one step through AtomicSave.
// The old file stays whole when anything fails (a full disk included). False with the reason in `error`.
namespace IniFileSave {

bool saveFresh(const QString& fileName, const std::function<bool(TKXIniFile&)>& write, QString* error);

} // namespace IniFileSave
