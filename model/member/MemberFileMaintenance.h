#pragma once

#include "model/member/MessageHost.h"

#include <QString>
#include <QStringList>

// The member-file routines the older family's libraries use besides those
// of the member file itself: deleted marks, marks of one member type,
// reaction counts, soft deletion and recovery, removal and moving of a
// mark, and results of frame analyses. Rewrites keep every other record
// byte for byte and replace the file only when the new one is complete; a
// file that cannot be read to its end is refused with a message and left
// as it is.
namespace KelvraCompMemberDataTransfer {

bool GetAllDeletedMarks(const QString& path, const QString& name, QStringList& list, const MessageHost& host = {});
// Letter case ignored; with alsoAncillary the job's ancillary members count.
bool MarkExists(const QString& path, const QString& name, const QString& mark, bool& deleted, bool alsoAncillary,
                const MessageHost& host = {});
// The same, with readError set when the member file exists but could not
// be read far enough to tell (reported; the result is then false, which
// does not mean the mark is free).
bool MarkExists(const QString& path, const QString& name, const QString& mark, bool& deleted, bool alsoAncillary,
                const MessageHost& host, bool& readError);
int GetNumReactFromfile(const QString& mark, int r, const QString& path, const MessageHost& host,
                        const QString& name);
int GetNumAxialFromfile(const QString& mark, const QString& path, const QString& name, const MessageHost& host = {});
bool GetAllMarksOfType(const QString& path, const QString& name, const QString& dataBasePath,
                       const MessageHost& host, const QString& memberType, QStringList& descriptions,
                       QStringList& names);
// Makes the mark the record at the 0-based position (the last record when
// the position is past the end); no other record changes. True when the
// file was rewritten.
bool MoveMarkPosInFile(const QString& path, const QString& name, const QString& mark, int position,
                       const MessageHost& host = {});
// Removes the mark; the later dash marks of its base close the gap in the
// numbering. A missing mark leaves the file untouched (false). With
// eightBitStrings the renamed records are written with the older family's
// texts, every one an 8-bit Windows-1252 string.
bool EraseAMark(const QString& path, const QString& name, const QString& mark, const MessageHost& host = {},
                bool eightBitStrings = false);
// Sets the deleted flag of the mark (true deletes, false recovers); with
// askForAlternatives, also of its dash marks when the user agrees. With
// eightBitStrings the records flagged are written with 8-bit texts.
bool DeleteAMark(const QString& path, const QString& name, const QString& mark, bool deleteMark,
                 bool askForAlternatives, const MessageHost& host = {}, bool eightBitStrings = false);

QString CheckHeadingForLabel(const QString& heading);
// Actions of frame member memberNumber in the load cases of headings, read
// from a frame-analysis results text file.
void GetMultiFrameActions(const QString& resultsFile, const QString& kind, const QString& actionName, QString& text,
                          const QStringList& headings, int memberNumber, bool appendSource, bool firstAxis);
void GetMultiReaction(const QString& resultsFile, const QString& heading, int jointNumber, QString& text);
void GetAllMultiFrameDL(const QString& path, const QString& name, const QString& frameFile, QStringList& list);
bool GetFrameExistsInFile(const QString& path, const QString& name);

} // namespace KelvraCompMemberDataTransfer
