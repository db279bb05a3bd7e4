/*
 * A new mark is accepted or a member's note stored, both through TDesignData. A refused name
 * returns before LoadMark or PutMark runs, and an unchanged note returns before the record is
 * written.
 */
#include "design/dialogs/NewMarkNotesRules.h"

#include "core/controls/newkelvrawerr.h"
#include "model/member/TDesignData.h"
#include "model/settings/LumoraSystemDataClass.h"

namespace NewMarkNotesRules {

QString NormaliseMarkName(const QString& Typed)
{
    // Only the space character is removed, inside the name too: " b 1a" becomes "B1A".
    QString name = Typed.toUpper();
    name.remove(u' ');
    return name;
}

bool AcceptNewMark(const QString& Mark, TDesignData& DesignData, MaterialCodeTypeSet mct, bool LoadMark,
                   const QString& SystemPath, const TLumoraSystemData& SystemData)
{
    if (Mark.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("No mark has been entered."));
        return false;
    }
    const QString fpath = SystemData.GetLastFilePath();
    const QString fname = SystemData.GetLastFileName();
    // Mark is looked up as it is given, so NormaliseMarkName has to run before this call.
    if (DesignData.CheckMarkExists(fpath, fname, Mark, true)) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("The mark ") + Mark + QStringLiteral(" already exists."));
        return false;
    }
    if (LoadMark)
        DesignData.LoadMark(mct, fpath, fname, SystemPath, Mark, false);
    else
        DesignData.PutMark(Mark);
    return true;
}

QString JoinNoteLines(const QStringList& Lines)
{
    QStringList kept;
    // Blank lines drop out, so "Fix ", "" and " top" give "Fix top" with a single blank.
    for (const QString& line : Lines)
        if (!line.trimmed().isEmpty())
            kept.append(line.trimmed());
    return kept.join(u' ');
}

QStringList NoteLines(const QString& Note) { return Note.isEmpty() ? QStringList() : QStringList{Note}; }

bool StoreNote(TDesignData& DesignData, const QStringList& Lines)
{
    const QString note = JoinNoteLines(Lines);
    TDesignRecord R = DesignData.GetDesignDataRecord();
    // The comparison is with the trimmed text, so a stored note with outer blanks counts as
    // changed.
    if (note == R.Notes)
        return false;
    R.Notes = note;
    DesignData.PutDesignDataRecord(R);
    DesignData.PutDataChanged(true);
    return true;
}

} // namespace NewMarkNotesRules
