#pragma once

#include "legacy/NewKelvraCdll/NewKelvraCdll.h"

#include "core/text/WinAnsi.h"

#include <QByteArray>
#include <QStringList>

// The ten text boxes, or the ten labels, of a row of the caller's form
// (load combinations 1 to 10, in order) as they cross this library's
// exports: the hub's string list of ten texts, read in and written back.
namespace KelvraStringListBoxes {

constexpr int BoxCount = 10;

// The first ten texts of the list; the boxes a shorter list lacks are
// empty. False for a null list.
inline bool boxesOf(const KelvraStringList* list, QStringList& boxes)
{
    boxes.clear();
    if (!list)
        return false;
    const int count = KelvraStringListCount(list);
    for (int i = 0; i < BoxCount; ++i) {
        char* text = i < count ? KelvraStringListGet(list, i) : nullptr;
        boxes.append(WinAnsi::toUnicode(text));
        KelvraFreeString(text);
    }
    return true;
}

// The texts written back into the first ten entries, which are added when
// the list is shorter; entries beyond ten stay. False for a null list or
// one that could not take them.
inline bool putBoxes(KelvraStringList* list, const QStringList& boxes)
{
    if (!list)
        return false;
    bool all = true;
    for (int i = 0; i < BoxCount; ++i) {
        const QByteArray text = WinAnsi::fromUnicode(i < boxes.size() ? boxes.at(i) : QString());
        if (i < KelvraStringListCount(list))
            all = KelvraStringListSet(list, i, text.constData()) && all;
        else
            all = KelvraStringListAdd(list, text.constData()) == i && all;
    }
    return all;
}

} // namespace KelvraStringListBoxes
