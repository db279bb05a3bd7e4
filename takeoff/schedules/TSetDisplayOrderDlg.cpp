/*
 * Lets the user arrange the external and the internal wall types in two lists, of which one shows
 * at a time. The constructor fills both lists from the wall data and the radio buttons decide
 * which is shown. The up and down buttons pass the texts of the shown list through
 * OrderItemsRules::MoveEntry and refill the widget. OK hands both orders to SaveWallOrder, so
 * moves made in the list now hidden are saved too.
 */
#include "takeoff/schedules/TSetDisplayOrderDlg.h"

#include "model/takeoff/TakeoffWallTypes.h"
#include "takeoff/schedules/OrderItemsRules.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

QStringList entries(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

} // namespace

TSetDisplayOrderDlg::TSetDisplayOrderDlg(const QString& SystemPath, const QString& DataBaseSystemPath,
                                         const QString& OrigionalDataBaseSystemPath, QWidget* Parent)
    : QDialog(Parent), m_systemPath(SystemPath)
{
    setWindowTitle(QStringLiteral("  "));
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("RadioGroup1"));
    auto* groupLayout = new QHBoxLayout(group);
    m_external = new QRadioButton(QStringLiteral("External"), group);
    auto* internal = new QRadioButton(QStringLiteral("Internal"), group);
    groupLayout->addWidget(m_external);
    groupLayout->addWidget(internal);
    m_external->setChecked(true);
    m_externalList = new QListWidget(this);
    m_externalList->setObjectName(QStringLiteral("ExternalList"));
    m_internalList = new QListWidget(this);
    m_internalList->setObjectName(QStringLiteral("InternalList"));
    QStringList walls;
    TakeoffWallTypes::GetAllWalls(SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, true, walls);
    m_externalList->addItems(walls);
    TakeoffWallTypes::GetAllWalls(SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, false, walls);
    m_internalList->addItems(walls);
    auto* up = new QToolButton(this);
    up->setObjectName(QStringLiteral("UpBtn"));
    up->setArrowType(Qt::UpArrow);
    auto* down = new QToolButton(this);
    down->setObjectName(QStringLiteral("DownBtn"));
    down->setArrowType(Qt::DownArrow);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OkBtn"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(group, 0, 0, 1, 2);
    layout->addWidget(m_externalList, 1, 0, 2, 1);
    // Both lists take the same grid cells, which works because RadioGroup1Click keeps one of them
    // hidden.
    layout->addWidget(m_internalList, 1, 0, 2, 1);
    layout->addWidget(up, 1, 1);
    layout->addWidget(down, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons, 3, 0, 1, 2);

    // The two buttons exclude each other, so External toggles at every switch and one connection
    // covers both directions.
    connect(m_external, &QRadioButton::toggled, this, [this] { RadioGroup1Click(); });
    connect(up, &QToolButton::clicked, this, [this] { UpBtnClick(); });
    connect(down, &QToolButton::clicked, this, [this] { DownBtnClick(); });
    connect(ok, &QPushButton::clicked, this, [this] { OkBtnClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // setChecked(true) ran before the connection was made, so the lists are set up by hand here;
    // without this call both would show on top of each other at first.
    RadioGroup1Click();
}

QListWidget* TSetDisplayOrderDlg::visibleList() const
{
    return m_external->isChecked() ? m_externalList : m_internalList;
}

void TSetDisplayOrderDlg::RadioGroup1Click()
{
    m_externalList->setVisible(m_external->isChecked());
    m_internalList->setVisible(!m_external->isChecked());
}

void TSetDisplayOrderDlg::move(bool Up)
{
    QListWidget* list = visibleList();
    QStringList texts = entries(list);
    int selected = list->currentRow();
    // A row can be current without being selected; such a row is given to MoveEntry as -1, so that
    // nothing moves that the user does not see marked.
    if (!list->currentItem() || !list->currentItem()->isSelected())
        selected = -1;
    if (!OrderItemsRules::MoveEntry(texts, selected, Up))
        return;
    // clear() also drops the current row, so it is set again after the refill and repeated clicks
    // can go on moving an entry.
    list->clear();
    list->addItems(texts);
    list->setCurrentRow(selected);
}

void TSetDisplayOrderDlg::UpBtnClick()
{
    move(true);
}

void TSetDisplayOrderDlg::DownBtnClick()
{
    move(false);
}

void TSetDisplayOrderDlg::OkBtnClick()
{
    // a failed write is told and keeps the window open
    if (OrderItemsRules::SaveWallOrder(m_systemPath, entries(m_externalList), entries(m_internalList)))
        accept();
}
