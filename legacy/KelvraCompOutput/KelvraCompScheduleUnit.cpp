#include "legacy/KelvraCompOutput/KelvraCompScheduleUnit.h"

namespace KelvraCompScheduleUnit {

TMembSched* CreateMembSched(TMembSched*& List)
{
    auto* entry = new TMembSched;
    TMembSched** at = &List;
    while (*at)
        at = &(*at)->Next;
    *at = entry;
    return entry;
}

int CreateTimb(TMembSched& Entry)
{
    auto* size = new TMembSizes;
    int n = 1;
    TMembSizes** at = &Entry.StartTimb;
    while (*at) {
        at = &(*at)->next;
        ++n;
    }
    *at = size;
    Entry.Timb = size;
    return n;
}

void DisposeScheduleData(TMembSched*& List)
{
    while (List) {
        TMembSched* next = List->Next;
        while (List->StartTimb) {
            TMembSizes* n = List->StartTimb->next;
            delete List->StartTimb;
            List->StartTimb = n;
        }
        delete List;
        List = next;
    }
}

TMembSched* SetUpScheduleList(bool, TKelvracompData&, TTimberProp&, const TSystemData&, TSteelProp&, const QString&,
                              const QStringList&, const TKelvraSystemData&, int& ScheduleCount, TKelvraApplication*,
                              const TKelvraScreen*, QString& StopMark)
{
    StopMark.clear();
    ScheduleCount = 1;
    return nullptr;
}

void DrawSchedule(PrintLocRec&, QChar, KXCanvas*, KXCanvas*, TDXFCanvas*, KXPdfDocument*, TScheduleWidths&, int&,
                  int& PageCount, bool, const TMembSched*, const TScheduleSelection&, int&, int&, TSystemData&,
                  TKelvracompData&, TKELVRAPrinter*, const QString&, const QString&, TSteelProp&, TTimberProp&, int,
                  const TClientData&, int, const TKelvraSystemData&, TKelvraApplication*, const TKelvraScreen*,
                  bool& Printed, bool)
{
    PageCount = 1;
    Printed = false;
}

} // namespace KelvraCompScheduleUnit
