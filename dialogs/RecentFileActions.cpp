#include "dialogs/RecentFileActions.h"

#include "model/jobs/JobFileOperations.h"

#include <QAction>
#include <QList>

void ShowRecentFileActions(const TLumoraSystemData& Settings, QAction* Separator,
                           const std::array<QAction*, 10>& Items)
{
    JobFileOperations::TRecentFileItem separator;
    std::array<JobFileOperations::TRecentFileItem, 10> items;
    QList<JobFileOperations::TRecentFileItem*> list;
    for (auto& item : items)
        list.append(&item);
    JobFileOperations::SetLastFileMenuItems(Settings, separator, list);
    Separator->setVisible(separator.Visible);
    for (std::size_t n = 0; n < Items.size(); ++n) {
        Items[n]->setText(items[n].Caption);
        Items[n]->setVisible(items[n].Visible);
    }
}
