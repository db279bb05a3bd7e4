#include "model/takeoff/TUndoDataClass.h"

#include "model/takeoff/TTakeoffData.h"

namespace {

std::optional<QList<TDesignRecord>> readDesigns(const TUndoDataClass::DesignFile& Design)
{
    if (Design.FName.isEmpty())
        return std::nullopt;
    TDesignData file;
    QList<TDesignRecord> records = file.LoadAllRecords(Design.FPath, Design.FName);
    // a damaged design file is never written over, so neither is it put back
    if (!file.LastLoadWasWhole())
        return std::nullopt;
    return records;
}

const TDesignRecord* findMark(const QList<TDesignRecord>& Records, const QString& Mark)
{
    for (const TDesignRecord& r : Records)
        if (r.Mark.compare(Mark, Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

// Puts the design file back to the records Before had, undoing what the
// last change (from Before to After) did to it: a mark the file lacks is
// written again, a mark the change altered gets its earlier record, a mark
// the change added is taken out. What the file holds otherwise (a design
// saved since the last snapshot) is kept.
void putBackDesigns(const TUndoDataClass::DesignFile& Design, const QList<TDesignRecord>& Before,
                    const QList<TDesignRecord>& After)
{
    TDesignData file;
    const QList<TDesignRecord> current = file.LoadAllRecords(Design.FPath, Design.FName);
    if (!file.LastLoadWasWhole())
        return;
    for (const TDesignRecord& r : Before) {
        const TDesignRecord* now = findMark(current, r.Mark);
        if (now && *now == r)
            continue;
        const TDesignRecord* changed = findMark(After, r.Mark);
        if (now && !(changed && *changed == *now))
            continue;
        file.PutDesignDataRecord(r);
        if (!file.SaveMark(Design.FPath, Design.FName, Design.SystemPath))
            return;
    }
    for (const TDesignRecord& r : current) {
        const TDesignRecord* added = findMark(After, r.Mark);
        if (!findMark(Before, r.Mark) && added && *added == r && !file.DeleteMark(Design.FPath, Design.FName, r.Mark))
            return;
    }
}

} // namespace

TUndoDataClass::TUndoDataClass() = default;
TUndoDataClass::~TUndoDataClass() = default;

void TUndoDataClass::AddToUnDoList(const TTakeoffData& TakeOffData, const DesignFile& Design)
{
    UndoArray[Slots - 1] = Snapshot();
    for (int i = Slots - 1; i > 0; --i)
        UndoArray[std::size_t(i)] = std::move(UndoArray[std::size_t(i - 1)]);
    UndoArray[0].Job = std::make_unique<TTakeoffData>();
    UndoArray[0].Job->CopyFromClass(TakeOffData);
    UndoArray[0].Designs = readDesigns(Design);
}

void TUndoDataClass::RestoreLastUndo(TTakeoffData& TakeOffData, const DesignFile& Design)
{
    if (!UndoArray[1].Job)
        return;
    std::optional<QList<TDesignRecord>> after = std::move(UndoArray[0].Designs);
    UndoArray[0] = Snapshot();
    for (int i = 0; i < Slots - 1; ++i)
        UndoArray[std::size_t(i)] = std::move(UndoArray[std::size_t(i + 1)]);
    TakeOffData.DisposeAllData();
    TakeOffData.CopyFromClass(*UndoArray[0].Job);
    if (!Design.FName.isEmpty() && after && UndoArray[0].Designs)
        putBackDesigns(Design, *UndoArray[0].Designs, *after);
}

bool TUndoDataClass::GetAnyUndoLeft() const
{
    return UndoArray[1].Job != nullptr;
}

void TUndoDataClass::DisposeAll()
{
    for (Snapshot& slot : UndoArray)
        slot = Snapshot();
}
