#pragma once

#include "core/load/Kelvraatyp.h"

#include <QString>
#include <QStringList>

class TDesignData;
class TKelvracompData;
class TLumoraSystemData;

// The rules of the "New Mark" and "Member Notes" dialogs.
namespace NewMarkNotesRules {

// The longest mark name the edit takes.
constexpr int MaxMarkLength = 8;

// The typed name in capitals without any blank.
QString NormaliseMarkName(const QString& Typed);

// "Ok" of "New Mark": false, after its message, for an empty name or one
// the design job or the takeoff job already has. Otherwise the named mark
// is loaded (LoadMark) or the current mark takes the name; true.
bool AcceptNewMark(const QString& Mark, TDesignData& DesignData, MaterialCodeTypeSet mct, bool LoadMark,
                   const QString& SystemPath, const TLumoraSystemData& SystemData);

// The memo's lines as the stored note: joined with one blank, so that the
// last word of a line and the first of the next stay two words.
QString JoinNoteLines(const QStringList& Lines);
// The memo of a note: empty, or the note as its only line.
QStringList NoteLines(const QString& Note);
// Stores the memo's note when it differs; true when it changed.
bool StoreNote(TDesignData& DesignData, const QStringList& Lines);

} // namespace NewMarkNotesRules
