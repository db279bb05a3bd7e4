/*
 * Shows three tick lists, for timbers, grades and sizes, as a view of a UserDefinedTimberListRules
 * object. Moving to another timber or grade makes the rules load the dependent lists, and then all
 * the lists are drawn again from the rules. A tick goes straight to the rules without a redraw.
 * While the lists are being filled, m_filling makes the handlers ignore the signals that the
 * filling itself sets off.
 */
#include "design/dialogs/TUserDefinedTimberListDlg.h"

#include "model/jobs/LumoraClientDataClass.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <memory>

TUserDefinedTimberListDlg::TUserDefinedTimberListDlg(QWidget* Parent, UserDefinedTimberListRules::Args Args)
    : QDialog(Parent)
    , m_rules(std::move(Args))
{
    setWindowTitle(QStringLiteral("Avaliable List Of Timbers"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    AvaliableTimbersSelect = new QListWidget(this);
    AvaliableGradesSelect = new QListWidget(this);
    AvaliableSizesSelect = new QListWidget(this);
    AvaliableGradeLabel = new QLabel(this);
    AvaliableSizeLabel = new QLabel(this);
    grid->addWidget(new QLabel(QStringLiteral("Available timbers"), this), 0, 0);
    grid->addWidget(AvaliableGradeLabel, 0, 1);
    grid->addWidget(AvaliableSizeLabel, 0, 2);
    grid->addWidget(AvaliableTimbersSelect, 1, 0);
    grid->addWidget(AvaliableGradesSelect, 1, 1);
    grid->addWidget(AvaliableSizesSelect, 1, 2);
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    OkBtn = new QPushButton(QStringLiteral("Ok"), this);
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    layout->addLayout(buttons);

    // The rules load their data and choose the first timber here, so showLists has something to
    // draw.
    m_rules.Show();
    showLists();

    connect(AvaliableTimbersSelect, &QListWidget::currentRowChanged, this, [this](int row) {
        // Clearing and refilling a list also changes its current row. The second test skips a
        // reload, and the save that comes with it, when the row is the one already chosen.
        if (m_filling || row == m_rules.CurrentTimberRow())
            return;
        m_rules.SelectTimber(row);
        showLists();
    });
    connect(AvaliableGradesSelect, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_filling || row == m_rules.CurrentGradeRow())
            return;
        m_rules.SelectGrade(row);
        showLists();
    });
    // Connects one list to one setter of the rules. The list pointer and the setter are captured
    // by value, as the slot outlives this helper.
    const auto ticks = [this](QListWidget* list, void (UserDefinedTimberListRules::*set)(int, bool)) {
        connect(list, &QListWidget::itemChanged, this, [this, list, set](QListWidgetItem* item) {
            // itemChanged also fires when flags or check states are set from code, hence the test.
            // The row can serve as the rules' index because fill adds the entries in the rules'
            // order.
            if (!m_filling)
                (m_rules.*set)(list->row(item), item->checkState() == Qt::Checked);
        });
    };
    ticks(AvaliableTimbersSelect, &UserDefinedTimberListRules::SetTimberTicked);
    ticks(AvaliableGradesSelect, &UserDefinedTimberListRules::SetGradeTicked);
    ticks(AvaliableSizesSelect, &UserDefinedTimberListRules::SetSizeTicked);
    connect(OkBtn, &QPushButton::clicked, this, [this] {
        // Closing the window by other means skips this call, yet choices saved earlier, when the
        // timber or grade was changed, stay saved.
        m_rules.Ok();
        accept();
    });
}

void TUserDefinedTimberListDlg::fill(QListWidget* List, const UserDefinedTimberListRules::CheckList& Items,
                                     int Current)
{
    List->clear();
    for (const auto& entry : Items) {
        // Giving the list as parent appends the item and makes the list its owner, so clear()
        // deletes it.
        auto* item = new QListWidgetItem(entry.text, List);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(entry.checked ? Qt::Checked : Qt::Unchecked);
    }
    List->setCurrentRow(Current);
}

void TUserDefinedTimberListDlg::showLists()
{
    // Puts back the earlier value on leaving the method, so the flag cannot stay set.
    const QScopedValueRollback filling(m_filling, true);
    fill(AvaliableTimbersSelect, m_rules.Timbers(), m_rules.CurrentTimberRow());
    AvaliableGradesSelect->setVisible(m_rules.GradesShown());
    AvaliableGradeLabel->setVisible(m_rules.GradesShown());
    // With no grades to show, the list keeps its old entries, but hidden.
    if (m_rules.GradesShown()) {
        fill(AvaliableGradesSelect, m_rules.Grades(), m_rules.CurrentGradeRow());
        AvaliableGradeLabel->setText(m_rules.GradeLabel());
        AvaliableGradesSelect->setEnabled(m_rules.GradesEnabled());
    }
    // Nothing depends on which size is current, so -1 leaves no row selected; only the ticks
    // matter.
    fill(AvaliableSizesSelect, m_rules.Sizes(), -1);
    AvaliableSizeLabel->setText(m_rules.SizeLabel());
    AvaliableSizesSelect->setEnabled(m_rules.SizesEnabled());
}

bool ShowUserDefinedTimberListDlg(QWidget* Owner, const QString& Path, const QString& DataBasePath,
                                  const TLumoraClientdata& ClientData, bool UseInVantreesOffice, TState State,
                                  const TNewLumoraTimberSize& TimberSize, const QString& OriginalDataBasePath)
{
    UserDefinedTimberListRules::Args args;
    args.Mct = MaterialCodeTypeSet(ClientData.GetMaterialCodeType());
    args.SystemPath = Path;
    args.DataBasePath = DataBasePath;
    args.OrigionalDataBasePath = OriginalDataBasePath;
    args.State = State;
    // Only the address is kept. That is enough here, as exec() returns before the caller's object
    // can go out of scope.
    args.TimberSize = &TimberSize;
    args.UseInVantreesOffice = UseInVantreesOffice;
    auto dialog = std::make_unique<TUserDefinedTimberListDlg>(Owner, std::move(args));
    return dialog->exec() == QDialog::Accepted;
}
