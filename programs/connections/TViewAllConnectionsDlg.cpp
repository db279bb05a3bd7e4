/*
 * Lists the catalogue's records, shows the details of the current one and deletes the ticked ones.
 * The current row and the ticks are independent: the first drives ShowSelected, the second
 * DeleteSelectedClick. Both find a record by the position that PositionOfLine reads from the
 * line's text, so the lines must match the file, and Refill loads them again after a deletion.
 */
#include "programs/connections/TViewAllConnectionsDlg.h"

#include "core/controls/newkelvrawerr.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "programs/connections/NewConnectionRules.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace NewConnectionRules;

TViewAllConnectionsDlg::TViewAllConnectionsDlg(QWidget* Parent, const QString& SystemPath)
    : QDialog(Parent), m_systemPath(SystemPath)
{
    setObjectName(QStringLiteral("ViewAllConnectionsDlg"));
    setWindowTitle(QStringLiteral("All Connections"));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    ConnectionsList = new QListWidget(this);
    ConnectionsList->setObjectName(QStringLiteral("ConnectionsList"));
    // Sorting puts the lines in text order, so a row number says nothing about a record's position
    // in the file.
    ConnectionsList->setSortingEnabled(true);
    TotalLabel = new QLabel(this);
    TotalLabel->setObjectName(QStringLiteral("TotalLabel"));
    left->addWidget(ConnectionsList);
    left->addWidget(TotalLabel);
    layout->addLayout(left);

    auto* info = new QGroupBox(QStringLiteral("Selected Information"), this);
    auto* il = new QVBoxLayout(info);
    // Each call appends its label to the group's layout, so the order of the calls below is the
    // order on screen.
    const auto label = [&](const char* Name) {
        auto* l = new QLabel(info);
        l->setObjectName(QString::fromLatin1(Name));
        il->addWidget(l);
        return l;
    };
    NameLabel = label("NameLabel");
    FixingsLabel = label("FixingsLabel");
    // Indexes 0 to 7 give the names OptionLabel1 to OptionLabel8.
    for (std::size_t i = 0; i < OptionLabels.size(); ++i)
        OptionLabels[i] = label(("OptionLabel" + std::to_string(i + 1)).c_str());
    PerBoxLabel = label("PerBoxLabel");
    DepthMinLabel = label("DepthMinLabel");
    DepthMaxLabel = label("DepthMaxLabel");
    WidthLabel = label("WidthLabel");
    PictureLabel = label("PictureLabel");
    il->addStretch();
    auto* buttons = new QHBoxLayout;
    DeleteBtn = new QPushButton(QStringLiteral("Delete Selected"), info);
    DeleteBtn->setObjectName(QStringLiteral("DeleteBtn"));
    FinishedBtn = new QPushButton(QStringLiteral("Finished"), info);
    FinishedBtn->setObjectName(QStringLiteral("FinishedBtn"));
    buttons->addWidget(DeleteBtn);
    buttons->addWidget(FinishedBtn);
    il->addLayout(buttons);
    info->setMinimumWidth(520);
    ConnectionsList->setMinimumWidth(260);
    layout->addWidget(info, 1);
    resize(860, 460);

    connect(ConnectionsList, &QListWidget::currentItemChanged, this, &TViewAllConnectionsDlg::ShowSelected);
    connect(DeleteBtn, &QPushButton::clicked, this, &TViewAllConnectionsDlg::DeleteSelectedClick);
    connect(FinishedBtn, &QPushButton::clicked, this, &QDialog::accept);
    Refill();
}

void TViewAllConnectionsDlg::Refill()
{
    TConnectionDesignData catalogue;
    QStringList lines;
    catalogue.LoadAll(m_systemPath, lines);
    // Without the blocker, changes of the current item during the rebuild would call ShowSelected
    // and load records from the file. It stays in force to the end of the method, which is why
    // ShowSelected is called directly there.
    const QSignalBlocker block(ConnectionsList);
    ConnectionsList->clear();
    for (const QString& line : lines) {
        auto* item = new QListWidgetItem(line);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        ConnectionsList->addItem(item);
    }
    ConnectionsList->setCurrentRow(-1);
    TotalLabel->setText(QStringLiteral("Total connections of file = ") + QString::number(lines.size()));
    ShowSelected();
}

// Fills the same labels with or without a current record. With none, only the name is set and the
// other texts are those of a fresh TRecordDetails.
void TViewAllConnectionsDlg::ShowSelected()
{
    QListWidgetItem* item = ConnectionsList->currentItem();
    TRecordDetails d;
    if (!item) {
        d.Name = NothingSelected;
        FixingsLabel->clear();
    } else {
        TConnectionDesignData record;
        // The record is read from the file at each selection; the list keeps nothing but its line.
        record.Load(m_systemPath, QString(), QString(), PositionOfLine(item->text()));
        d = RecordDetails(m_systemPath, record);
        FixingsLabel->setText(QStringLiteral("Bracket Fixings and Capacities"));
    }
    NameLabel->setText(d.Name);
    // The loop is bounded by the labels, so OptionLines needs at least as many entries, eight.
    for (std::size_t i = 0; i < OptionLabels.size(); ++i)
        OptionLabels[i]->setText(d.OptionLines[i]);
    PerBoxLabel->setText(d.BracketsPerBox);
    DepthMinLabel->setText(d.DepthMin);
    DepthMaxLabel->setText(d.DepthMax);
    WidthLabel->setText(d.Width);
    PictureLabel->setText(d.Picture);
    // Black is set explicitly, or the red of an earlier record would stay.
    PictureLabel->setStyleSheet(d.PictureMissing ? QStringLiteral("color: red") : QStringLiteral("color: black"));
}

// Deletes the ticked lines, not the highlighted one: with positions 3 and 7 ticked and 5 current,
// 3 and 7 go. The positions all come from one load and are handed over in a single call, before
// the file changes under them.
void TViewAllConnectionsDlg::DeleteSelectedClick()
{
    QStringList positions;
    for (int i = 0; i < ConnectionsList->count(); ++i) {
        QListWidgetItem* item = ConnectionsList->item(i);
        if (item->checkState() == Qt::Checked)
            positions.append(QString::number(PositionOfLine(item->text())));
    }
    if (positions.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(NothingToDelete);
        return;
    }
    TConnectionDesignData catalogue;
    catalogue.DeleteList(m_systemPath, positions);
    Refill();
}

// Deletions are carried out when their button is pressed, so a false result does not mean that the
// catalogue is unchanged.
bool ShowViewAllConnectionsDlg(QWidget* Handle, const QString& SystemPath)
{
    TViewAllConnectionsDlg dialog(Handle, SystemPath);
    return dialog.exec() == QDialog::Accepted;
}
