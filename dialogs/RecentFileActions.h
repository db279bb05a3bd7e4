#pragma once

#include <QString>

#include <array>

class QAction;
class TLumoraSystemData;

// The recent jobs of a work program's File menu: the separator and the ten
// items show the suite settings' last files as the menu lists them.
void ShowRecentFileActions(const TLumoraSystemData& Settings, QAction* Separator,
                           const std::array<QAction*, 10>& Items);
