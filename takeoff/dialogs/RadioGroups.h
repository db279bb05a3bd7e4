#pragma once

#include <QStringList>

class QBoxLayout;
class QButtonGroup;
class QGroupBox;
class QHBoxLayout;
class QRadioButton;
class QString;
class QWidget;

// Groups of radio items in a titled box, as the member dialogs lay them out.
namespace RadioGroups {

// Radio items in Columns columns, their ids in order; any earlier items
// go.
void setRadioItems(QGroupBox* Box, QButtonGroup* Group, const QStringList& Items, int Columns);

// A titled box of radio items added to Into; Box, when given, gets the box.
QButtonGroup* radioGroup(QWidget* Owner, QBoxLayout* Into, const QString& Title, const QStringList& Items,
                         int Columns, QGroupBox** Box = nullptr);

// "Finish Grade" and the items A, B and C (made into the three given)
// side by side in Panel, as the member dialogs show the finish grade of
// sized timber; gives the panel's layout.
QHBoxLayout* finishGrades(QWidget* Panel, QRadioButton*& A, QRadioButton*& B, QRadioButton*& C);

} // namespace RadioGroups
