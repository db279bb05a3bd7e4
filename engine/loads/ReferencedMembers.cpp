/*
 * Answers reference loads with another member's reaction or axial load. The first Value call fills
 * m_snapshot, either from a process-wide cache checked against the file's stamp or by walking the
 * live marks and working out each combination. Later calls only index into that snapshot, so a
 * change made to the file afterwards is not seen by the same object.
 */
#include "engine/loads/ReferencedMembers.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/FileStamp.h"
#include "engine/loads/LoadTransferContext.h"
#include "model/member/MemberFileImage.h"
#include "model/member/TKelvracompData.h"

#include <QFile>
#include <QHash>
#include <QMutex>

#include <array>

using namespace KelvraCompMemberDataTransfer;

namespace {

// What other members take of one mark.
struct MarkResults {
    // Slot 0 of each array stays unused, so reactions 1 to 10 and combinations 1 to 15 index
    // directly.
    std::array<TAppliedCombinationValues, 16> values;        // by combination
    std::array<std::array<double, 16>, 11> reactions{};      // [reaction][combination], kN
    std::array<double, 16> axial{};                          // sign reversed
};

} // namespace

struct ReferencedMembers::Snapshot {
    // Kept beside the marks so that a mark missing from a file that was read can be told from a
    // file that could not be read.
    FindResult result = FindResult::Unopened;
    QHash<QString, MarkResults> marks;
};

namespace {

struct Cache {
    // Guards files, which all ReferencedMembers objects in the process share. The snapshots are
    // const, so they are read after the lock is released.
    QMutex mutex;
    QHash<QString, std::pair<FileStamp, std::shared_ptr<const ReferencedMembers::Snapshot>>> files;
};

Cache& cache()
{
    static Cache c;
    return c;
}

// Enough for the jobs a program has open.
constexpr int MaxFiles = 16;

} // namespace

ReferencedMembers::ReferencedMembers(const LoadTransferContext& context) : m_context(context) { }

ReferencedMembers::~ReferencedMembers() = default;

double ReferencedMembers::Value(const QString& mark, bool axial, int r, int c, bool warn,
                                TAppliedCombinationValues& values)
{
    if (!m_snapshot) {
        const QString file = MemberFileImage::fileName(m_context.LastDataPath, m_context.LastFileName);
        const FileStamp before = FileStamp::ofFile(file);
        {
            QMutexLocker lock(&cache().mutex);
            const auto it = cache().files.constFind(file);
            if (before.exists && it != cache().files.cend() && it->first == before)
                m_snapshot = it->second;
        }
        if (!m_snapshot) {
            auto fresh = std::make_shared<Snapshot>();
            ++m_reads;
            fresh->result = ForEachLiveMark(
                m_context.MaterialCodeType, m_context.LastDataPath, m_context.LastFileName, m_context.Host,
                [&](const TBeamDetails& m) {
                    // A mark that occurs twice keeps the reactions of the one visited later, since
                    // both write the same entry.
                    MarkResults& out = fresh->marks[m.BM_Mark.toQString()];
                    for (int k = 1; k <= 15; ++k) {
                        out.axial[k] = CombinationOfMark(m, true, 0, k, out.values[k]);
                        for (int n = 1; n <= 10; ++n)
                            out.reactions[n][k] = CombinationOfMark(m, false, n, k, out.values[k]);
                    }
                });
            m_snapshot = fresh;
            const FileStamp after = FileStamp::ofFile(file);
            // a file that changed while it was read is read again next time
            if (after.exists && after == before && fresh->result == FindResult::Found) {
                QMutexLocker lock(&cache().mutex);
                // A full cache is emptied rather than trimmed; objects still holding a snapshot
                // keep it alive through their shared_ptr.
                if (cache().files.size() >= MaxFiles)
                    cache().files.clear();
                cache().files.insert(file, {after, m_snapshot});
            }
        }
    }
    // Reset first, so the paths that return 0 also hand back default settings.
    values = TAppliedCombinationValues();
    const auto it = m_snapshot->marks.constFind(mark);
    if (it != m_snapshot->marks.cend()) {
        // The mark exists but the index lies outside the used slots, so 0 is returned without a
        // message, whatever warn says.
        if (c < 1 || c > 15 || (!axial && (r < 1 || r > 10)))
            return 0.0;
        values = it->values[c];
        return axial ? it->axial[c] : it->reactions[r][c];
    }
    const MessageHost& host = m_context.Host;
    if (warn && m_snapshot->result == FindResult::ReadError)
        newkelvrawerr::KELVRAShowMessage(
            (axial ? QStringLiteral("An error has occured while retrieving axial load data for ")
                   : QStringLiteral("An error has occured while retrieving reaction data for "))
                + mark + u'.',
            host.application, host.screen);
    else if (warn && m_snapshot->result == FindResult::Found)
        newkelvrawerr::KELVRAShowMessage(
            QStringLiteral("Warning. The reactions for mark ") + mark
                + QStringLiteral(" could not be found on the file.\nCheck the loading patterns for member ")
                + m_context.CompData->GetBM_Mark(),
            host.application, host.screen);
    return 0.0;
}
