#pragma once

#include "model/member/KelvraCompMemberDataTransfer.h"

#include <QHash>
#include <QString>

#include <memory>

struct LoadTransferContext;

// The results of other members that reference loads name, read from the
// job's member file once per mark for one transfer.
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

    int FileReads() const { return m_reads; }

private:
    struct Entry {
        KelvraCompMemberDataTransfer::FindResult result;
        std::unique_ptr<TBeamDetails> record;
    };
    const LoadTransferContext& m_context;
    QHash<QString, std::shared_ptr<Entry>> m_marks;
    int m_reads = 0;
};
