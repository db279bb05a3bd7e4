/*
 * A modal picker over a rules object. The constructor fills the rules from the front data and
 * copies the descriptions into the list widget; clicks are handed to the rules, which remember the
 * source and supply the label text. The choice is read back from the rules once the dialog is
 * accepted.
 */
#include "drawing/forms/KelvraFrontSelectVariableNameDlg.h"

#include "drawing/forms/KelvraFrontDataClass.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

TSelectVariableNameDlg::TSelectVariableNameDlg(TKelvraFrontData& AKelvraFrontData, const QString& ADatabaseSystemPath,
                                               QWidget* AParent)
    : QDialog(AParent)
{
    setWindowTitle(QStringLiteral("Select Variable To Insert"));
    setFixedSize(357, 288);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    setFont(f);
    VariableList = new QListWidget(this);
    VariableList->setGeometry(8, 8, 334, 210);
    SelectedLabel = new QLabel(this);
    SelectedLabel->setGeometry(8, 222, 334, 20);
    SelectBtn = new QPushButton(QStringLiteral("Select"), this);
    SelectBtn->setGeometry(199, 252, 75, 25);
    SelectBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setGeometry(279, 252, 75, 25);
    connect(SelectBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    m_rules.Fill(AKelvraFrontData, ADatabaseSystemPath);
    // Rows follow the order of Items(), so a row number is also an index into the rules' list.
    // Sorting or filtering the widget alone would make a click pick a different source.
    for (const KelvraFrontDataSource* s : m_rules.Items())
        VariableList->addItem(s->Description);
    connect(VariableList, &QListWidget::itemClicked, this, [this] { VariableListClick(); });
    // The first click of a double click has already reached VariableListClick, so the source is
    // chosen by the time this accepts.
    connect(VariableList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

void TSelectVariableNameDlg::VariableListClick()
{
    m_rules.Click(VariableList->currentRow());
    SelectedLabel->setText(m_rules.Label());
}

KelvraFrontDataSource* ShowSelectVariableNameDlg(TKelvraFrontData& AKelvraFrontData, const QString& ADatabaseSystemPath,
                                                 QWidget* AParent)
{
    TSelectVariableNameDlg dialog(AKelvraFrontData, ADatabaseSystemPath,
                                  AParent ? AParent : QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    // The rules hold plain pointers obtained from the front data, so destroying the dialog on
    // return deletes no source.
    return dialog.rules().SelectedDataSource();
}
