/*
 * Builds titled boxes of radio buttons in which a button's id in its group is its position in the
 * item list, so checkedId() gives the index of the choice. radioGroup makes box, grid and group
 * and has setRadioItems fill them; setRadioItems can be called again later to swap the choices.
 */
#include "takeoff/dialogs/RadioGroups.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace RadioGroups {

void setRadioItems(QGroupBox* Box, QButtonGroup* Group, const QStringList& Items, int Columns)
{
    // buttons() returns a copy of the list, so removing from the group inside the loop does not
    // upset it.
    for (QAbstractButton* b : Group->buttons()) {
        Group->removeButton(b);
        delete b;
    }
    // The box must already hold a grid layout, as radioGroup gives it; the cast does not check.
    auto* grid = static_cast<QGridLayout*>(Box->layout());
    for (int i = 0; i < Items.size(); ++i) {
        auto* b = new QRadioButton(Items[i], Box);
        Group->addButton(b, i);
        // With 2 columns item 3 goes to row 1, column 1; Columns must be at least 1.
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

QHBoxLayout* finishGrades(QWidget* Panel, QRadioButton*& A, QRadioButton*& B, QRadioButton*& C)
{
    auto* row = new QHBoxLayout(Panel);
    row->addWidget(new QLabel(QStringLiteral("Finish Grade"), Panel));
    A = new QRadioButton(QStringLiteral("A"), Panel);
    B = new QRadioButton(QStringLiteral("B"), Panel);
    C = new QRadioButton(QStringLiteral("C"), Panel);
    for (QRadioButton* b : {A, B, C})
        row->addWidget(b);
    return row;
}

} // namespace RadioGroups
