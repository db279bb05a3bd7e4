/*
 * Looks up, lists, moves, renumbers and flags marks in a member file, and picks values out of the
 * text results of a frame analysis. Queries go through forEachMark, which decodes one mark after
 * another and lets a visitor stop early. Changes go through readForRewrite, which must reach the
 * end of the file before anything is written; the new file is then put together from copied
 * records and the few that were encoded again. The frame routines at the end read a results file
 * into trimmed lines and find their table by a chain of headings.
 */
#include "model/member/MemberFileMaintenance.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXReadError.h"
#include "core/text/KelvraCompString.h"
#include "core/text/WinAnsi.h"
#include "model/member/KelvraCompAncillaryMemberTransfer.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/MemberFileImage.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <QObject>

namespace KelvraCompMemberDataTransfer {

namespace {

// The older family's routines carry no material code; it only reaches the
// timber data base, which these routines do not need.
constexpr MaterialCodeTypeSet AnyCode = mct_Australia;

// Mark names handed in are cut to the 15 characters a record holds.
constexpr int MarkNameLength = 15;

void show(const QString& text, const MessageHost& host)
{
    newkelvrawerr::KELVRAShowMessage(text, host.application, host.screen);
}

// Opens and reads the whole file for a rewrite; refuses (with a message,
// nothing written) a file that cannot be opened, upgraded or read to its end.
bool readForRewrite(MemberFileImage& image, const QString& path, const QString& name, const MessageHost& host,
                    TBeamDetails& work)
{
    bool refused = false;
    const MemberFileImage::OpenResult opened = image.open(AnyCode, path, name, host, refused);
    QString reason;
    // A missing file ends here without a message; the other failures below set a reason that is
    // shown.
    if (opened == MemberFileImage::OpenResult::Missing)
        return false;
    if (opened == MemberFileImage::OpenResult::Refused)
        reason = QObject::tr("it could not be brought to the current version");
    else if (opened == MemberFileImage::OpenResult::Failed)
        reason = image.error();
    else if (!image.readAll(work))
        reason = QObject::tr("mark %1 of %2: %3").arg(image.failedAt()).arg(image.count()).arg(image.error());
    if (reason.isEmpty())
        return true;
    show(MemberFileWriting::refusedSaveText(image.file(), reason), host);
    return false;
}

// The record with its name and deleted flag changed, written again;
// eightBit: every text as an 8-bit Windows-1252 string.
QByteArray withName(const QByteArray& record, const QString& newName, bool setDeleted, bool deleted, bool eightBit)
{
    // An empty newName keeps the name and setDeleted false keeps the flag, so either can be
    // changed alone. The record is decoded and encoded as a whole, which is why callers use this
    // only for records they change and copy the others.
    TBeamDetails mark;
    TKXReader reader(record);
    ReadMark(reader, mark);
    if (!newName.isEmpty())
        mark.BM_Mark = newName;
    if (setDeleted)
        mark.MarkDeleted = deleted;
    return MemberFileWriting::encodeMark(mark, eightBit);
}

// Reads records of a file opened for reading; a read error shows message
// (built from the name read so far and the record number) and ends it.
template <typename Visit, typename Message>
bool forEachMark(MaterialCodeTypeSet mct, const QString& path, const QString& name, const MessageHost& host,
                 Visit visit, Message message)
{
    MemberFileImage image;
    bool refused = false;
    const MemberFileImage::OpenResult opened = image.open(mct, path, name, host, refused);
    // Of the three results that end the call here, only this one shows a message from this
    // function; a missing file and a refused upgrade just return false.
    if (opened == MemberFileImage::OpenResult::Failed)
        show(QStringLiteral("An error occured while opening ") + image.file()
                 + QStringLiteral("\nData has not been fully loaded."),
             host);
    if (opened != MemberFileImage::OpenResult::Opened)
        return false;
    // One mark object is used again for each record, so a visitor must copy what it wants to keep.
    auto work = KELVRAcompconstants::CreateBeamDetails();
    int k = 0;
    try {
        while (image.next(*work)) {
            ++k;
            // Stopping early still counts as success: the result is then true, and damage further
            // on in the file is not noticed.
            if (!visit(*work))
                break;
        }
    } catch (const TKXReadError&) {
        // k counts the marks already visited, so the failing one is k + 1. For bytes after the
        // last counted mark, the object still holds that last mark and its name is the one shown.
        show(message(work->BM_Mark.toQString(), k + 1, image.count()), host);
        return false;
    }
    return true;
}

} // namespace

bool GetAllDeletedMarks(const QString& path, const QString& name, QStringList& list, const MessageHost& host)
{
    // Names are added in file order. After a read error the list keeps those found before the
    // damage, and the result is false.
    list.clear();
    return forEachMark(
        AnyCode, path, name, host,
        [&](const TBeamDetails& m) {
            if (m.MarkDeleted)
                list.append(m.BM_Mark.toQString());
            return true;
        },
        [](const QString& read, int k, int count) {
            return QStringLiteral("[5] An error has occured reading in a deleted mark ") + read
                + QStringLiteral("\nitem ") + QString::number(k) + QStringLiteral(" of ") + QString::number(count);
        });
}

bool MarkExists(const QString& path, const QString& name, const QString& mark, bool& deleted, bool alsoAncillary,
                const MessageHost& host)
{
    // For callers that need not tell an unreadable file from a mark that is not there; both give
    // false.
    bool readError = false;
    return MarkExists(path, name, mark, deleted, alsoAncillary, host, readError);
}

bool MarkExists(const QString& path, const QString& name, const QString& markArgument, bool& deleted,
                bool alsoAncillary, const MessageHost& host, bool& readError)
{
    // A name longer than a record can hold must be cut the same way to match: "BEAM-LEVEL-2-EAST"
    // is looked for as "BEAM-LEVEL-2-EA".
    const QString mark = markArgument.left(MarkNameLength);
    deleted = false;
    readError = false;
    bool found = false;
    const bool read = forEachMark(
        AnyCode, path, name, host,
        [&](const TBeamDetails& m) {
            // Letter case is ignored here, so "b1" finds "B1"; the routines that move, erase or
            // delete a mark compare exactly.
            if (m.BM_Mark.toQString().compare(mark, Qt::CaseInsensitive) != 0)
                return true;
            // The first record of that name decides, even when it is flagged as deleted, and the
            // search ends there.
            deleted = m.MarkDeleted;
            found = true;
            return false;
        },
        [&](const QString&, int, int) {
            return QStringLiteral("An error has occured while determining ") + mark
                + QStringLiteral(" exists in the file.");
        });
    if (found)
        return true;
    // forEachMark also gives false for a file that does not exist. That is no read error, so the
    // ancillary list is still searched in that case.
    if (!read && QFileInfo(MemberFileImage::fileName(path, name)).isFile()) {
        readError = true;
        return false;
    }
    if (alsoAncillary) {
        QStringList ancillary;
        // A match in this list returns true with deleted left at false.
        KelvraCompAncillaryMemberTransfer::LoadAncilList(ancillary, path, name);
        for (const QString& a : ancillary)
            if (a.compare(mark, Qt::CaseInsensitive) == 0)
                return true;
    }
    return false;
}

namespace {

int countApplied(const QString& path, const QString& name, const MessageHost& host, const QString& markArgument,
                 int r, bool axial)
{
    const QString mark = markArgument.left(MarkNameLength);
    // r indexes GravityElasticReacts and is checked before any file is opened. For axial loads r
    // is not used.
    if (!axial && (r < 1 || r > 10))
        return 0;
    int count = 0;
    const bool ok = forEachMark(
        AnyCode, path, name, host,
        [&](const TBeamDetails& m) {
            // Deleted records are passed over, so a live mark of the same name further on is still
            // found.
            if (m.MarkDeleted || m.BM_Mark.toQString() != mark)
                return true;
            for (int c = intlcFirst; c <= intlcLast; ++c) {
                // A load case counts only when it is ticked for other members and its value is not
                // zero: three ticked cases with 12.5, 0 and -4 give 2.
                const double value = axial ? m.ElasticAxialLoad[c] : m.GravityElasticReacts[r][c];
                if (m.AppliedApplyLoadsToOtherMembers[c] && value != 0.0)
                    ++count;
            }
            return false;
        },
        [&](const QString&, int, int) {
            return (axial ? QStringLiteral("An error has occured while retrieving the number of axial loads for ")
                          : QStringLiteral("An error has occured while retrieving the number of reactions for "))
                + mark + u'.';
        });
    return ok ? count : 0;
}

} // namespace

int GetNumReactFromfile(const QString& mark, int r, const QString& path, const MessageHost& host, const QString& name)
{
    return countApplied(path, name, host, mark, r, false);
}

int GetNumAxialFromfile(const QString& mark, const QString& path, const QString& name, const MessageHost& host)
{
    return countApplied(path, name, host, mark, 1, true);
}

bool GetAllMarksOfType(const QString& path, const QString& name, const QString& dataBasePath,
                       const MessageHost& host, const QString& memberType, QStringList& descriptions,
                       QStringList& names)
{
    descriptions.clear();
    names.clear();
    const bool ok = forEachMark(
        AnyCode, path, name, host,
        [&](const TBeamDetails& m) {
            // Only the first two characters of memberType are compared, so a longer text that
            // starts with the type code works too.
            if (!m.MarkDeleted && m.MemberTypeMark.toQString() == memberType.left(2)) {
                // Both lists grow together; an index in one is the same mark in the other, and the
                // sort below has to keep it so.
                names.append(m.BM_Mark.toQString());
                descriptions.append(m.Description + QStringLiteral(", ") + SetSizeString(AnyCode, m, dataBasePath));
            }
            return true;
        },
        [](const QString& read, int, int) {
            return QStringLiteral("[4] An error has occured reading in all of the marks ") + read;
        });
    // both lists by description, letter case ignored, in the user's locale
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Position p is settled by pulling smaller entries in front of it: "C", "B", "A" becomes "B",
    // "C", "A" and then "A", "B", "C". Entries are moved and not swapped, and equal ones stay put,
    // so marks with equal descriptions keep their file order. The sort also runs on what was
    // collected before a read error.
    for (qsizetype p = 0; p < descriptions.size(); ++p) {
        for (qsizetype i = p + 1; i < descriptions.size();) {
            if (collator.compare(descriptions[p], descriptions[i]) > 0) {
                descriptions.move(i, p);
                names.move(i, p);
                i = p + 1;
            } else {
                ++i;
            }
        }
    }
    return ok;
}

bool MoveMarkPosInFile(const QString& path, const QString& name, const QString& mark, int position,
                       const MessageHost& host)
{
    MemberFileImage image;
    auto work = KELVRAcompconstants::CreateBeamDetails();
    if (!readForRewrite(image, path, name, host, *work))
        return false;
    const QList<MemberFileImage::Record>& records = image.records();
    const QString wanted = mark.left(MarkNameLength);
    // The first live record of that name is taken; deleted ones cannot be moved.
    int from = -1;
    for (int i = 0; i < records.size() && from < 0; ++i)
        if (!records[i].deleted && records[i].name == wanted)
            from = i;
    if (from < 0)
        return false;
    QList<QByteArray> order;
    for (int i = 0; i < records.size(); ++i)
        if (i != from)
            order.append(image.recordBytes(i));
    // position counts from 0 among the other records, deleted ones included, once the mark has
    // been taken out: moving A to 2 in A, B, C, D gives B, C, A, D. A negative position means the
    // front and one too large the end.
    order.insert(qBound(0, position, static_cast<int>(order.size())), image.recordBytes(from));
    return MemberFileWriting::replaceFile(image.file(),
                                          MemberFileWriting::header(static_cast<qint32>(order.size())) + order.join(),
                                          host);
}

bool EraseAMark(const QString& path, const QString& name, const QString& mark, const MessageHost& host,
                bool eightBitStrings)
{
    MemberFileImage image;
    auto work = KELVRAcompconstants::CreateBeamDetails();
    if (!readForRewrite(image, path, name, host, *work))
        return false;
    const QString wanted = mark.left(MarkNameLength);
    QString base;
    // Stays -1 for a name without a hyphen, which switches the renumbering off. For "B1-3" the
    // base is "B1" and n is 3.
    int n = -1;
    if (wanted.contains(u'-')) {
        base = wanted.left(wanted.indexOf(u'-'));
        n = KelvraCompString::Str_to_Int(wanted.mid(wanted.indexOf(u'-') + 1));
    }
    const QList<MemberFileImage::Record>& records = image.records();
    QByteArray kept;
    qint32 count = 0;
    bool erased = false;
    for (int i = 0; i < records.size(); ++i) {
        const MemberFileImage::Record& r = records[i];
        // Leaves out the records of that exact name, whether flagged as deleted or not.
        if (r.name == wanted) {
            erased = true;
            continue;
        }
        // Counts only the records that are kept, as the header must agree with what follows it.
        ++count;
        // Alternative sizes are known by their load mark being the base and by a hyphen in their
        // own name; the plain mark itself is not renumbered.
        if (n >= 0 && r.loadMark == base && r.name.contains(u'-')) {
            const int c = KelvraCompString::Str_to_Int(r.name.mid(r.name.indexOf(u'-') + 1));
            // Closes the gap in the numbers: erasing "B1-3" turns "B1-4" into "B1-3" and "B1-5"
            // into "B1-4", while "B1-2" is copied. After erasing "B1-0", "B1-1" becomes plain
            // "B1".
            if (c > n) {
                kept += withName(image.recordBytes(i), c == 1 ? base : base + u'-' + QString::number(c - 1), false,
                                 false, eightBitStrings);
                continue;
            }
        }
        kept += image.recordBytes(i);
    }
    if (!erased)
        return false;   // nothing to remove: the file stays as it is
    return MemberFileWriting::replaceFile(image.file(), MemberFileWriting::header(count) + kept, host);
}

bool DeleteAMark(const QString& path, const QString& name, const QString& mark, bool deleteMark,
                 bool askForAlternatives, const MessageHost& host, bool eightBitStrings)
{
    MemberFileImage image;
    auto work = KELVRAcompconstants::CreateBeamDetails();
    if (!readForRewrite(image, path, name, host, *work))
        return false;
    const QString wanted = mark.left(MarkNameLength);
    const QList<MemberFileImage::Record>& records = image.records();
    // Matches "B1-1" and "B1-2" for the wanted mark "B1", provided their load mark is "B1".
    const auto isAlternative = [&](const MemberFileImage::Record& r) {
        return r.loadMark == wanted && r.name.contains(u'-');
    };
    // Stays false when the question is not asked, and then only the named mark changes. A
    // hyphenated name does not lead to the question, being one alternative itself.
    bool all = false;
    if (askForAlternatives && !wanted.contains(u'-')
        && std::any_of(records.begin(), records.end(), isAlternative)) {
        const QString question = QStringLiteral("Alternative sizes exist for mark ") + wanted
            + (deleteMark ? QStringLiteral(". Do you wish to Delete ALL alternative sizes?")
                          : QStringLiteral(". Do you wish to Recover ALL alternative sizes?"));
        all = newkelvrawerr::KELVRAMessageDlg(question, mtInformation, mbYes | mbNo, 0, host.application, host.screen)
            == mrYes;
    }
    QByteArray marks;
    for (int i = 0; i < records.size(); ++i) {
        const MemberFileImage::Record& r = records[i];
        // Only the flag changes: the record keeps its place and the header keeps the full count,
        // so a later call with deleteMark false can recover it.
        if (r.name == wanted || (all && isAlternative(r)))
            marks += withName(image.recordBytes(i), QString(), true, deleteMark, eightBitStrings);
        else
            marks += image.recordBytes(i);
    }
    // True means that the file was saved, not that a mark of that name was found.
    return MemberFileWriting::replaceFile(
        image.file(), MemberFileWriting::header(static_cast<qint32>(records.size())) + marks, host);
}

QString CheckHeadingForLabel(const QString& heading)
{
    // Text after the label is dropped: "CASE 3 (TO CO) X" becomes "CASE 3 (TO,CO)". A heading
    // without the label passes unchanged.
    const qsizetype at = heading.indexOf(QLatin1String("(TO CO)"));
    return at >= 0 ? heading.left(at) + QStringLiteral("(TO,CO)") : heading;
}

namespace {

QStringList readLines(const QString& file)
{
    QStringList lines;
    // A file that cannot be opened gives an empty list, so the searches of the callers find
    // nothing and no message appears.
    QFile in(SuitePaths::fromStored(file));
    if (!in.open(QIODevice::ReadOnly))
        return lines;
    while (!in.atEnd()) {
        QByteArray line = in.readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        // Trimmed because findLine compares whole lines exactly; an indented "RESULTS" would
        // otherwise be missed.
        lines.append(WinAnsi::toUnicode(line).trimmed());
    }
    return lines;
}

qsizetype findLine(const QStringList& lines, qsizetype from, const QString& text)
{
    for (qsizetype i = from; i < lines.size(); ++i)
        if (lines[i] == text)
            return i;
    return -1;
}

QString word(const QString& line, int n)
{
    return KelvraCompString::ExtractWords(n, 1, line).trimmed();
}

} // namespace

void GetMultiFrameActions(const QString& resultsFile, const QString& kind, const QString& actionName, QString& text,
                          const QStringList& headings, int memberNumber, bool appendSource, bool firstAxis)
{
    // Word numbers in a result row. The first axis uses 2 for an action that is neither moment nor
    // shear, 3 or 4 (Z) for shear and 6 or 7 (Z) for moment; the second axis adds 6, so its Z
    // moment is word 13.
    int column = firstAxis ? 2 : 8;
    double factor = 1.0;
    const bool z = actionName.contains(QLatin1String("- Z"));
    // Tested before shear, so kind "M" wins whatever the action name says. Moments change sign
    // here, while the other actions keep the sign of the file.
    if (kind == QLatin1String("M") || actionName.toUpper().contains(QLatin1String("MOMENT"))) {
        factor = -1.0;
        column += 4 + (z ? 1 : 0);
    } else if (actionName.contains(QLatin1String("Shear"))) {
        column += 1 + (z ? 1 : 0);
    }
    const QStringList lines = readLines(resultsFile);
    for (const QString& heading : headings) {
        // Starts again from the top for each heading, so the headings may come in another order
        // than in the file. A heading that is not found adds nothing, and text then holds fewer
        // values than there are headings.
        qsizetype at = findLine(lines, 0, QStringLiteral("RESULTS"));
        if (at >= 0)
            at = findLine(lines, at + 1, CheckHeadingForLabel(heading));
        if (at >= 0)
            at = findLine(lines, at + 1, QStringLiteral("MEMBER ACTIONS"));
        if (at < 0)
            continue;
        for (qsizetype i = at + 1; i < lines.size(); ++i) {
            // The test for an empty first word keeps blank lines out before their number is
            // compared.
            if (!word(lines[i], 1).isEmpty() && KelvraCompString::Str_to_Int(word(lines[i], 1)) == memberNumber) {
                // text is not cleared beforehand, so the values are added to what the caller
                // passed in.
                text += KelvraCompString::Real_to_str(factor * KelvraCompString::Str_to_Real(word(lines[i], column)),
                                                      0.0, 4, 4)
                    + u' ';
                break;
            }
        }
    }
    while (text.endsWith(u' '))
        text.chop(1);
    // The source follows the last value without a blank, as in "12.5'Moment - Z from memb. 4,
    // M.Frame", and is added even when no value was found.
    if (appendSource)
        text += u'\'' + actionName + QStringLiteral(" from memb. ") + QString::number(memberNumber)
            + QStringLiteral(", M.Frame");
}

void GetMultiReaction(const QString& resultsFile, const QString& heading, int jointNumber, QString& text)
{
    text.clear();
    const QStringList lines = readLines(resultsFile);
    qsizetype at = findLine(lines, 0, QStringLiteral("RESULTS"));
    if (at >= 0)
        at = findLine(lines, at + 1, CheckHeadingForLabel(heading));
    if (at < 0)
        return;
    // Skips the two lines after the heading; the search for the joint begins on the third.
    for (qsizetype i = at + 3; i < lines.size(); ++i) {
        // Compared as text, unlike the member number above, so a row that starts with "07" does
        // not match joint 7. Without a match text stays empty.
        if (word(lines[i], 1) == QString::number(jointNumber)) {
            text = word(lines[i], 9).remove(u' ');
            return;
        }
    }
}

void GetAllMultiFrameDL(const QString& path, const QString& name, const QString& frameFile, QStringList& list)
{
    list.clear();
    // Only the file name is compared, so a mark still matches after the frame file has been moved
    // to another folder.
    const QString frameName = QFileInfo(SuitePaths::fromStored(frameFile)).fileName();
    forEachMark(
        AnyCode, path, name, {},
        [&](const TBeamDetails& m) {
            if (m.MarkDeleted || !m.ImportFrame
                || QFileInfo(SuitePaths::fromStored(m.FrameSourceFile)).fileName() != frameName)
                return true;
            for (int lc = intlcFirst; lc <= intlcLast; ++lc) {
                // Words are taken from 1 until an empty one comes back: "DL,LL" gives two entries.
                for (int f = 1;; ++f) {
                    const QString entry = KelvraCompString::ExtractCommaWord(m.FrameLoads[lc], f);
                    if (entry.isEmpty())
                        break;
                    // A load used by several marks or load cases is listed once, where it first
                    // turned up.
                    if (!list.contains(entry))
                        list.append(entry);
                }
            }
            return true;
        },
        [](const QString&, int, int) { return QStringLiteral("[1] An error has occured while reading mark data"); });
}

bool GetFrameExistsInFile(const QString& path, const QString& name)
{
    bool exists = false;
    forEachMark(
        AnyCode, path, name, {},
        [&](const TBeamDetails& m) {
            exists = !m.MarkDeleted && m.ImportFrame && m.PrintToComps;
            // Has to stop at the first hit, because exists is set anew for each mark and a later
            // one would overwrite it.
            return !exists;
        },
        [](const QString&, int, int) { return QStringLiteral("[1] An error has occured while reading mark data"); });
    return exists;
}

} // namespace KelvraCompMemberDataTransfer
