#include "programs/ijoist/BearixDeleteSelectionsDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TDeleteSelectionsDlg::TDeleteSelectionsDlg(QWidget* Parent, const QString& SystemPath, TDetailsData& Details,
                                           TSelectedData& Selected, bool Office)
    : QDialog(Parent), m_selected(Selected)
{
    setObjectName(QStringLiteral("DeleteSelectionsDlg"));
    setWindowTitle(QStringLiteral("Delete Selected Details"));
    resize(283, 193);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Click ont the details that you wish to delete"), this);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor(128, 0, 0));
    label->setPalette(p);
    layout->addWidget(label);
    CheckListBox1 = new QListWidget(this);
    layout->addWidget(CheckListBox1, 1);
    auto* buttons = new QHBoxLayout;
    DeleteBtn = new QPushButton(QStringLiteral("Delete"), this);
    DeleteBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addWidget(DeleteBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);
    connect(DeleteBtn, &QPushButton::clicked, this, &TDeleteSelectionsDlg::DeleteBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    m_items = BearixMainRules::DeleteSelectionItems(SystemPath, Details, Selected, Office);
    // a sorted list, each line keeping its own selection
    std::stable_sort(m_items.begin(), m_items.end(),
                     [](const auto& a, const auto& b) { return a.Text.localeAwareCompare(b.Text) < 0; });
    for (const auto& item : m_items) {
        auto* row = new QListWidgetItem(item.Text, CheckListBox1);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(Qt::Unchecked);
    }
    DeleteBtn->setEnabled(!m_items.isEmpty());
}

void TDeleteSelectionsDlg::DeleteBtnClick()
{
    QList<BearixMainRules::TDeleteItem> checked;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (CheckListBox1->item(i)->checkState() == Qt::Checked)
            checked.append(m_items[i]);
    BearixMainRules::DeleteCheckedItems(m_selected, checked);
    accept();
}

bool ShowDeleteSelectionsDlg(QWidget* Parent, const QString& SystemPath, TDetailsData& Details,
                             TSelectedData& Selected, bool Office)
{
    TDeleteSelectionsDlg dlg(Parent, SystemPath, Details, Selected, Office);
    return dlg.exec() == QDialog::Accepted;
}
