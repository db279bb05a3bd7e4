/*
 * Turns an old member file into one of the current version, member by member, by way of a work
 * file beside it. The record frame goes through its file twice, once to count and once to convert,
 * while the value-stream frame takes the count from the stream's header and needs one pass. Both
 * hand each member to mapAndWrite, which clears it, has the version's mapping fill it, closes gaps
 * in the variable slots and writes it. Errors travel as exceptions up to the frame, which then
 * leaves the member file alone. The remaining functions are helpers for the mappings: default
 * combinations, headings, variable codes and load lists.
 */
#include "engine/convert/MemberFileConversion.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/KelvraFileCopy.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXReadError.h"
#include "core/files/TKXWriter.h"
#include "core/load/newkelvrapars.h"
#include "core/text/KelvraCompString.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/MemberFileImage.h"

#include <QFile>

#include <algorithm>
#include <exception>
#include <limits>
#include <memory>
#include <utility>

namespace MemberFileConversion {

using KELVRAcompconstants::lc12;
using KELVRAcompconstants::rectMult;

namespace {

// One hook for the whole program, created empty at the first call and shared by setRecordReadHook
// and readRecord.
TRecordReadHook& recordReadHook()
{
    static TRecordReadHook hook;
    return hook;
}

void reportWriteFailure(const QString& file, const QString& why)
{
    newkelvrawerr::KELVRAShowMessage(QStringLiteral("The work file ") + file + QStringLiteral(" could not be written: ")
                                     + why);
}

// The work file with its header, written through a value-stream writer.
// finish() flushes and closes it and tells whether every byte reached the
// disk.
class WorkFile
{
public:
    explicit WorkFile(const QString& path) : m_file(workFileName(path)) {}

    bool open(qint32 count)
    {
        // a leftover of an earlier conversion is replaced, never appended to
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            reportWriteFailure(m_file.fileName(), m_file.errorString());
            return false;
        }
        // The writer keeps working on m_file through the pointer, so it has to be gone before the
        // file is closed; finish() and the destructor both keep that order.
        m_writer = std::make_unique<TKXWriter>(&m_file, 1024);
        m_writer->WriteInteger(CurrentVersion);
        // The count stands ahead of the members, so it must be known before the first one is
        // converted.
        m_writer->WriteInteger(count);
        return true;
    }

    TKXWriter& writer() { return *m_writer; }

    bool finish()
    {
        // Without a successful open(), or at a second call, there is no writer and the answer is
        // false with no message.
        if (!m_writer)
            return false;
        bool ok = m_writer->FlushBuffer();
        // The error text is fetched here because the next step destroys the writer that holds it.
        const QString why = m_writer->hasError() ? m_writer->errorString() : m_file.errorString();
        m_writer.reset();
        // flush() stands first in the condition so that it runs even after the writer has failed.
        ok = m_file.flush() && ok;
        m_file.close();
        // Closing can fail too, so the file's error state is looked at only afterwards.
        ok = ok && m_file.error() == QFileDevice::NoError;
        if (!ok)
            reportWriteFailure(m_file.fileName(), why);
        return ok;
    }

    ~WorkFile()
    {
        // Reached with a live writer when a frame leaves early; after finish() both steps have
        // nothing left to do.
        m_writer.reset();
        m_file.close();
    }

private:
    QFile m_file;
    std::unique_ptr<TKXWriter> m_writer;
};

// Reads the record at `index` whole into `buffer`; false at a read error
// or when fewer bytes than a record came back.
bool readRecord(QFile& file, qint64 index, QByteArray& buffer, bool counting)
{
    // An exception from the hook leaves through here into the frame's own catch, the same way a
    // real read error ends the pass.
    if (const TRecordReadHook& hook = recordReadHook())
        hook(counting, index);
    // The buffer's size is the record size, so it must not be changed between calls: with records
    // of 500 bytes, index 3 starts at byte 1500.
    if (!file.seek(index * buffer.size()))
        return false;
    return file.read(buffer.data(), buffer.size()) == buffer.size();
}

// Moves the used slots (code not Zspare11) to the front, in their order.
// The member file keeps only as many slots as are used, counted from the
// first, so a used slot behind an emptied one (an old code that is no
// longer taken) would otherwise be lost.
template <typename Slots>
void packUsedSlots(Slots& used)
{
    // Slots with the codes lw1, Zspare11, ls1 become lw1, ls1, Zspare11. The partition has to be a
    // stable one, as a plain one could swap lw1 and ls1.
    std::stable_partition(used.begin(), used.end(), [](const auto& slot) { return slot.Code != Zspare11; });
}

void mapAndWrite(const std::function<void(TBeamDetails&)>& map, TBeamDetails& details, TKXWriter& writer)
{
    // The frames reuse one member object for the whole file, so without this a field the mapping
    // does not set would carry over from the member before.
    KELVRAcompconstants::InitBeamDetails(details);
    map(details);
    packUsedSlots(details.VariableArray.VarArray);
    packUsedSlots(details.LoadVariableArray.VarArray);
    KelvraCompMemberDataTransfer::WriteMark(writer, details);
    // The writer only records its errors; raising one here stops the frame at the member that
    // failed.
    if (writer.hasError())
        throw std::runtime_error(writer.errorString().toStdString());
}

} // namespace

QString memberFileName(const QString& path, const QString& jobName)
{
    return MemberFileImage::fileName(path, jobName);
}

QString workFileName(const QString& path)
{
    return SuitePaths::resolve(SuitePaths::fromStored(path), QStringLiteral("Temp.duv"));
}

QString jobFileName(const QString& path, const QString& jobName, const QString& extension)
{
    return SuitePaths::resolve(SuitePaths::fromStored(path), jobName + extension);
}

void InitData(int NumCombinations, int NumCases, int NumVariables, int NumLoadVariables, TBeamDetails& d)
{
    // With NumCombinations 12 this fills 13 to 15; a negative count works like 0 and fills them
    // all, a count of 15 or more fills none.
    for (int i = std::max(NumCombinations, 0) + 1; i <= intlcLast; ++i) {
        d.UserDefinedLoadCombHeading[i] = QStringLiteral("LC") + QString::number(i);
        d.ReactionsLoadCombHeading[i].clear();
        d.AppliedLoadCombHeading[i] = d.UserDefinedLoadCombHeading[i];
        d.UserDefinedModifyLCombByPitch[i] = false;
        d.ReactionsModifyLCombByPitch[i] = false;
        const double factors[3][2] = {{1.0, 1.0}, {1.25, 1.5}, {1.0, 1.0}};
        for (int b = 1; b <= 3; ++b)
            for (int f = 1; f <= 2; ++f) {
                // The arrays count from 1 and the table from 0, so block 2 gets 1.25 and 1.5 and
                // the blocks 1 and 3 get 1.0 throughout.
                d.UserDefinedLoadModFactors[b][i][f] = factors[b - 1][f - 1];
                d.AppliedLoadModFactors[b][i][f] = factors[b - 1][f - 1];
                d.ReactionsLoadModFactors[b][i][f] = factors[b - 1][f - 1];
            }
        d.UserDefinedApplyLoadsToOtherMembers[i] = true;
        d.ReactionsApplyLoadsToOtherMembers[i] = true;
        d.AppliedApplyLoadsToOtherMembers[i] = true;
        const double k1[2] = {0.57, 1.0};
        const double deflection[2] = {9.0, 360.0};
        for (int k = 1; k <= 2; ++k) {
            d.UserDefinedK1[lc12(i, k)] = d.ReactionsK1[lc12(i, k)] = d.AppliedK1[lc12(i, k)] = k1[k - 1];
            d.UserDefinedDeflectionArray[lc12(i, k)] = d.ReactionsDeflectionArray[lc12(i, k)]
                = d.AppliedDeflectionArray[lc12(i, k)] = deflection[k - 1];
        }
        d.UserDefinedCantDeflectionLimit[i] = d.ReactionsCantDeflectionLimit[i] = d.AppliedCantDeflectionLimit[i]
            = 9.0;
        // Only cases past NumCases are set, and only in the added combinations: with 10
        // combinations and 8 cases, cases 9 to 15 of combinations 11 to 15 become 1.0 and all
        // other multipliers keep their value.
        for (int j = std::max(NumCases, 0) + 1; j <= intlcLast; ++j) {
            d.ReactionMultiplier[rectMult(j, i, LA_Xaxis_)] = 1.0;
            d.ReactionMultiplier[rectMult(j, i, LA_Yaxis_)] = 1.0;
        }
    }
    for (int k = std::max(NumVariables, 0) + 1; k <= 18; ++k)
        d.VariableArray.VarArray[k].Code = Zspare11;
    for (int k = std::max(NumLoadVariables, 0) + 1; k <= 8; ++k)
        d.LoadVariableArray.VarArray[k].Code = Zspare11;
}

QString combinationHeading(const QString& old, int c)
{
    // The blanks are removed from a copy, so a heading with text comes back with its own blanks.
    // One of blanks only gives "LC 3" for c = 3, with a space, unlike the "LC3" that InitData
    // writes.
    if (!QString(old).remove(u' ').isEmpty())
        return old;
    return c == 1 ? QStringLiteral("DL") : QStringLiteral("LC ") + QString::number(c);
}

Variables keptVariableCode(qint64 code)
{
    // Both ranges rest on the order of the enumerators in Variables; moving one of them changes
    // which old codes are kept.
    if ((code >= lw0 && code <= ls3) || (code >= lw4 && code <= ls8))
        return static_cast<Variables>(code);
    return Zspare11;
}

Variables variableCode(qint64 code)
{
    // The range is tested on the 64-bit number before the cast, so a huge or negative code cannot
    // turn into a valid one by being cut short.
    return code >= 0 && code < VariablesCount ? static_cast<Variables>(code) : Zspare11;
}

QString magnitudeWithPrefix(const QString& type, const QString& magnitude, bool dropFirstBracket)
{
    if (type.compare(QLatin1String("P"), Qt::CaseInsensitive) != 0
        && type.compare(QLatin1String("A"), Qt::CaseInsensitive) != 0)
        return magnitude;
    QString examined = magnitude.left(magnitude.indexOf(u'\''));   // left(-1) is the whole text
    if (dropFirstBracket) {
        QString bracket;   // not used
        newkelvrapars::GetSquareBracketString(examined, bracket);
    }
    // For a point load "12 3" becomes "AU 12 3", while "SF 12" and the single word "12" stay as
    // they are. Words behind a "'" do not count, and small letters are no tag, so "au 12 3" gets
    // the prefix as well.
    if (KelvraCompString::WordCnt(examined) <= 1)
        return magnitude;
    const QString first = KelvraCompString::ExtractWords(1, 1, examined).trimmed();
    const bool tagged = first.size() == 2 && (first[0] == u'A' || first[0] == u'S')
        && (first[1] == u'F' || first[1] == u'U');
    return tagged ? magnitude : QStringLiteral("AU ") + magnitude;
}

void ReadLoads(TKXReader& reader, const TReadLoadsRules& rules, int& Count, QList<TOldStreamLoad>& Loads)
{
    const qint32 n = reader.ReadInteger();
    Loads.clear();
    Count = 0;
    // Each load takes at least six bytes in the stream, so a count the
    // stream cannot hold fails at its end; no list grows past the capacity.
    for (qint32 i = 0; i < n; ++i) {
        // Loads past the capacity are still read to the end, because the values after the list
        // start right behind the last load. With n = 20 and a capacity of 15, 20 are read and 15
        // kept; a negative n gives an empty list.
        TOldStreamLoad load;
        load.LR_LCase = reader.ReadString().left(rules.caseLength);
        load.LR_LType = reader.ReadString().left(1);
        load.LR_UDLVarible = reader.ReadString().left(rules.udlLength);
        load.LR_UserUDL = reader.ReadString();
        load.LR_Magnitude = reader.ReadString();
        load.LR_Locs = reader.ReadString();
        // This must take exactly the values the version stores behind the six texts, or the next
        // load starts in the wrong place. It gets the index and not the load, so the caller has to
        // keep those values itself.
        if (rules.readFurther)
            rules.readFurther(reader, i);
        if (rules.prefixMagnitude)
            load.LR_Magnitude = magnitudeWithPrefix(load.LR_LType, load.LR_Magnitude, rules.dropFirstBracket);
        if (i < rules.capacity) {
            Loads.append(load);
            Count = i + 1;
        }
    }
}

// Both frames call this only after finish() has closed the work file and their own handle on the
// member file is closed.
bool replaceMemberFile(const QString& path, const QString& jobName)
{
    return KelvraFileCopy::CopyFile(workFileName(path), memberFileName(path, jobName));
}

RecordFileResult convertRecordFile(const QString& path, const QString& jobName, const TRecordFormat& format)
{
    const QString name = memberFileName(path, jobName);
    // One buffer serves every record, so a mapping must copy what it needs and keep no view of it
    // past its call. The record size must be above 0, since the file size is divided by it below.
    QByteArray buffer(format.recordSize, '\0');
    qint64 records = 0;
    {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            return RecordFileResult::Failed;
        // a file that ends inside a record is no file of these records: its
        // last member would be lost without a word
        if (file.size() % format.recordSize != 0)
            return RecordFileResult::CountFailed;
        try {
            const qint64 whole = file.size() / format.recordSize;
            // A file of 1000 bytes with records of 100 and firstMember 1 holds 9 members. When no
            // record lies behind firstMember the count is 0, and the result is a file with a
            // header only.
            for (qint64 r = format.firstMember; r < whole; ++r) {
                if (!readRecord(file, r, buffer, true))
                    return RecordFileResult::CountFailed;
                ++records;
            }
        } catch (const std::exception&) {
            return RecordFileResult::CountFailed;
        }
    }
    // The header stores the count as a 32-bit integer.
    if (records > std::numeric_limits<qint32>::max())
        return RecordFileResult::CountFailed;

    WorkFile work(path);
    if (!work.open(static_cast<qint32>(records)))
        return RecordFileResult::Failed;
    bool ok = true;
    {
        // Created outside the try, so that the member is disposed of below after a failed
        // conversion as well.
        auto details = KELVRAcompconstants::CreateBeamDetails();
        QFile file(name);
        try {
            if (!file.open(QIODevice::ReadOnly))
                throw std::runtime_error("the member file could not be opened again");
            for (qint64 r = 0; r < records; ++r) {
                if (!readRecord(file, format.firstMember + r, buffer, false))
                    throw std::runtime_error("a record could not be read");
                mapAndWrite([&](TBeamDetails& d) { format.map(buffer, d); }, *details, work.writer());
            }
        } catch (const std::exception&) {
            ok = false;
        }
        KELVRAcompconstants::DisposeBeamDetails(details);
    }
    // finish() comes first so that the work file is closed even when a member failed.
    ok = work.finish() && ok;
    if (!ok || !replaceMemberFile(path, jobName))
        return RecordFileResult::Failed;
    return RecordFileResult::Converted;
}

bool convertValueStream(const QString& path, const QString& jobName, const TStreamMemberReader& readMember)
{
    const QString name = memberFileName(path, jobName);
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool ok = true;
    {
        std::unique_ptr<WorkFile> work;
        try {
            TKXReader reader(&file, 1024);
            reader.ReadInteger();   // the version, read by the dispatcher already
            const qint32 count = reader.ReadInteger();
            // every member takes at least one byte of the file
            if (count < 0 || count > file.size())
                return false;
            work = std::make_unique<WorkFile>(path);
            if (!work->open(count))
                return false;
            auto details = KELVRAcompconstants::CreateBeamDetails();
            // Nothing separates the members in the stream, so readMember has to consume exactly
            // one member's values for the next call to start at the right place.
            for (qint32 m = 0; m < count; ++m)
                mapAndWrite([&](TBeamDetails& d) { readMember(reader, d); }, *details, work->writer());
        } catch (const std::exception&) {
            ok = false;
        }
        // The work file does not exist yet when reading the header raised an error, hence the test
        // before finish().
        ok = work && work->finish() && ok;
    }
    // The member file is about to be replaced, so the handle that read it is given up first.
    file.close();
    return ok && replaceMemberFile(path, jobName);
}

void setRecordReadHook(TRecordReadHook hook)
{
    // An empty function or nullptr tests false in readRecord, which then reads without a call.
    recordReadHook() = std::move(hook);
}

} // namespace MemberFileConversion
