#include "model/takeoff/TUndoDataClass.h"

#include "model/takeoff/TTakeoffData.h"

TUndoDataClass::TUndoDataClass() = default;
TUndoDataClass::~TUndoDataClass() = default;

void TUndoDataClass::AddToUnDoList(const TTakeoffData& TakeOffData)
{
    UndoArray[Slots - 1].reset();
    for (int i = Slots - 1; i > 0; --i)
        UndoArray[std::size_t(i)] = std::move(UndoArray[std::size_t(i - 1)]);
    UndoArray[0] = std::make_unique<TTakeoffData>();
    UndoArray[0]->CopyFromClass(TakeOffData);
}

void TUndoDataClass::RestoreLastUndo(TTakeoffData& TakeOffData)
{
    if (!UndoArray[1])
        return;
    UndoArray[0].reset();
    for (int i = 0; i < Slots - 1; ++i)
        UndoArray[std::size_t(i)] = std::move(UndoArray[std::size_t(i + 1)]);
    TakeOffData.DisposeAllData();
    TakeOffData.CopyFromClass(*UndoArray[0]);
}

bool TUndoDataClass::GetAnyUndoLeft() const
{
    return UndoArray[1] != nullptr;
}

void TUndoDataClass::DisposeAll()
{
    for (auto& slot : UndoArray)
        slot.reset();
}
