#pragma once

#include <QString>

// Whether two texts hold their own data at the same place: then they share
// it (no two live blocks overlap), and a text that shares data copies it
// before it changes, so both hold the same units. A text kept from one met
// again (a load's formula read at each analysis of a member) mostly shares
// its data with it, and is then known the same without comparing.
inline bool sharesData(const QString& a, const QString& b)
{
    return a.constData() == b.constData() && a.size() == b.size() && a.data_ptr().isMutable()
        && b.data_ptr().isMutable();
}
