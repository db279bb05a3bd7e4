#pragma once

#include "model/member/TDesignData.h"

#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class TTakeoffData;

// Undo by whole-job snapshots: slot 1 holds a copy of the current job,
// slot 2 the job before the last change, and so on; ten slots, so nine
// changes can be undone.
//
// A job kept in files has its members' designs in its design file beside
// the plan, and deleting a member takes its mark out of that file. A
// snapshot of such a job holds the design file's records too, and putting
// the job back puts back the records it had, so a member brought back by
// Undo comes back with its design.
class TUndoDataClass {
public:
    static constexpr int Slots = 10;

    // The job's design file: FPath + FName + ".NVNR". No name: a job not
    // kept in files, whose snapshots hold the plan only.
    struct DesignFile {
        QString FPath;
        QString FName;
        QString SystemPath;
    };

    TUndoDataClass();
    ~TUndoDataClass();
    TUndoDataClass(const TUndoDataClass&) = delete;
    TUndoDataClass& operator=(const TUndoDataClass&) = delete;

    // Takes a snapshot of the job after a change; the oldest of ten drops out.
    void AddToUnDoList(const TTakeoffData& TakeOffData, const DesignFile& Design = {});
    // Puts the job back as it was before the last change, and the design
    // file's records with it when both snapshots hold them. The job stays
    // the same object; references into its records do not stay valid.
    void RestoreLastUndo(TTakeoffData& TakeOffData, const DesignFile& Design = {});
    bool GetAnyUndoLeft() const;
    void DisposeAll();

private:
    struct Snapshot {
        std::unique_ptr<TTakeoffData> Job;
        // the design file's records when the snapshot was taken; none when
        // the job has no design file or it could not be read whole
        std::optional<QList<TDesignRecord>> Designs;
    };

    // UndoArray[0] is slot 1
    std::array<Snapshot, Slots> UndoArray;
};
