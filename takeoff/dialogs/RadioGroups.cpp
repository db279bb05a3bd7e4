#include "takeoff/dialogs/RadioGroups.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace RadioGroups {

void setRadioItems(QGroupBox* Box, QButtonGroup* Group, const QStringList& Items, int Columns)
{
    for (QAbstractButton* b : Group->buttons()) {
        Group->removeButton(b);
        delete b;
    }
    auto* grid = static_cast<QGridLayout*>(Box->layout());
    for (int i = 0; i < Items.size(); ++i) {
        auto* b = new QRadioButton(Items[i], Box);
        Group->addButton(b, i);
        grid->addWidget(b, i / Columns, i % Columns);
    }
}

QButtonGroup* radioGroup(QWidget* Owner, QBoxLayout* Into, const QString& Title, const QStringList& Items,
                         int Columns, QGroupBox** Box)
{
    auto* box = new QGroupBox(Title, Owner);
    new QGridLayout(box);
    auto* group = new QButtonGroup(Owner);
    setRadioItems(box, group, Items, Columns);
    Into->addWidget(box);
    if (Box)
        *Box = box;
    return group;
}

} // namespace RadioGroups
