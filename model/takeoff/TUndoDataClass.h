#pragma once

#include <array>
#include <memory>

class TTakeoffData;

// Undo by whole-job snapshots: slot 1 holds a copy of the current job,
// slot 2 the job before the last change, and so on; ten slots, so nine
// changes can be undone.
class TUndoDataClass {
public:
    static constexpr int Slots = 10;

    TUndoDataClass();
    ~TUndoDataClass();
    TUndoDataClass(const TUndoDataClass&) = delete;
    TUndoDataClass& operator=(const TUndoDataClass&) = delete;

    // Takes a snapshot of the job after a change; the oldest of ten drops out.
    void AddToUnDoList(const TTakeoffData& TakeOffData);
    // Puts the job back as it was before the last change. The job stays
    // the same object; references into its records do not stay valid.
    void RestoreLastUndo(TTakeoffData& TakeOffData);
    bool GetAnyUndoLeft() const;
    void DisposeAll();

private:
    // UndoArray[0] is slot 1
    std::array<std::unique_ptr<TTakeoffData>, Slots> UndoArray;
};
