/*
 * Lets the user move pictures up and down a list and save the order. The rules object owns both
 * the order and the selected row; the list box is only a view, rebuilt by refill after each
 * successful move. OK closes the dialog only if the rules could save.
 */
#include "programs/connections/TSetPicturesInOrderDlg.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TSetPicturesInOrderDlg::TSetPicturesInOrderDlg(QWidget* parent, const QString& SystemPath,
                                               const ConnectionPictureList::TConnectDataList& Start)
    : QDialog(parent)
    , m_systemPath(SystemPath)
{
    setWindowTitle(QStringLiteral("Set Order Of Pictures"));
    ListBox1 = new QListWidget(this);
    UpBtn = new QPushButton(QStringLiteral("Up"), this);
    DownBtn = new QPushButton(QStringLiteral("Down"), this);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {UpBtn, DownBtn, OKBtn, CancelBtn})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(ListBox1, 1);
    layout->addLayout(buttons);
    resize(480, 420);

    m_rules.open(SystemPath, Start);
    // Asked once, after open has taken the list; with no pictures the three buttons stay off and
    // only Cancel works.
    const bool on = m_rules.ButtonsEnabled();
    UpBtn->setEnabled(on);
    DownBtn->setEnabled(on);
    OKBtn->setEnabled(on);
    refill();

    connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 means the list has no current row; passing it on would lose the row that up and
        // down work on.
        if (row >= 0)
            m_rules.Selected = row;
    });
    connect(UpBtn, &QPushButton::clicked, this, [this] {
        if (m_rules.up())
            refill();
    });
    connect(DownBtn, &QPushButton::clicked, this, [this] {
        if (m_rules.down())
            refill();
    });
    connect(OKBtn, &QPushButton::clicked, this, &TSetPicturesInOrderDlg::okClicked);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TSetPicturesInOrderDlg::refill()
{
    // Copied first, because rebuilding the list can change the current row and, through the
    // signal, the rules' selection. After a move the restored row is the picture's new one, so
    // repeated clicks carry the same picture further.
    const int selected = m_rules.Selected;
    ListBox1->clear();
    ListBox1->addItems(m_rules.Lines());
    ListBox1->setCurrentRow(selected);
}

void TSetPicturesInOrderDlg::okClicked()
{
    if (m_rules.ok(m_systemPath))
        accept();
}

bool ShowSetPicturesInOrder(QWidget* parent, const QString& SystemPath,
                            const ConnectionPictureList::TConnectDataList& Start)
{
    TSetPicturesInOrderDlg dialog(parent, SystemPath, Start);
    return dialog.exec() == QDialog::Accepted;
}
