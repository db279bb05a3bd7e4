#pragma once

#include "model/member/KelvraCompMemberDataTransfer.h"

#include <QString>

#include <memory>

struct LoadTransferContext;

// The results of other members that reference loads name. The job's member
// file is read once and what other members take of each mark is kept for
// the process while the file on disk stays the same (same identity, size and
// times), so a transfer reads the file at most once and usually not at all.
class ReferencedMembers {
public:
    explicit ReferencedMembers(const LoadTransferContext& context);
    ~ReferencedMembers();

    // Reaction r (axial: the axial load, sign reversed) of combination c of
    // the member `mark`, with the combination's settings. A mark missing
    // from the file, or a file that cannot be read, gives 0; with `warn`
    // the reason is shown.
    double Value(const QString& mark, bool axial, int r, int c, bool warn,
                 KelvraCompMemberDataTransfer::TAppliedCombinationValues& values);

    // How often this object read the member file.
    int FileReads() const { return m_reads; }

    struct Snapshot;

private:
    const LoadTransferContext& m_context;
    std::shared_ptr<const Snapshot> m_snapshot;
    int m_reads = 0;
};
