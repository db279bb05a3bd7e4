/*
 * Shows load-duration categories as a check list, with two factor fields that appear when the
 * rules ask for them. The state lives in m_choice, and the widgets only mirror it: a tick is
 * copied into m_choice, its rules decide what follows, and push() writes the outcome back. On OK
 * the factor texts are copied in too, and the rules decide whether the dialog may close. The entry
 * routine then reads the name, and for the user-defined entry the factors, from m_choice.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompSelectK1ValueDialog.h"

#include "legacy/common/LegacyDialogs.h"

#include "core/controls/TKXNumEdit.h"
#include "core/text/KelvraCompString.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace KelvracompInputDialogs {

TKelvraCompSelectK1ValueDlg::TKelvraCompSelectK1ValueDlg(QWidget* Parent, const QStringList& Items,
                                                         const LegacyDialogs::DialogHost& Host)
    : QDialog(Parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
    , m_choice(Items)
    , m_host(Host)
{
    setObjectName(QStringLiteral("KelvraCompSelectK1ValueDlg"));
    setFixedSize(300, 300);
    setToolTip(QStringLiteral("Enter/selt the load duration factors required - only applicable to timber members"));
    auto* title = new QLabel(QStringLiteral("Click onto the K1 value you wish to select"), this);
    title->setStyleSheet(QStringLiteral("color: red"));
    title->setGeometry(8, 6, 284, 18);
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    CheckListBox1->setGeometry(8, 28, 284, 170);
    // Rows are made in the order of m_choice.Items, so a row number is also the index into
    // m_choice.Checked.
    for (const QString& item : m_choice.Items) {
        auto* entry = new QListWidgetItem(item, CheckListBox1);
        entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        entry->setCheckState(Qt::Unchecked);
    }
    K1ValueLSLabel = new QLabel(QStringLiteral("K1 Limit State"), this);
    K1ValueLSLabel->setGeometry(8, 208, 120, 18);
    K1ValueLSEdit = new TKXNumEdit(this);
    K1ValueLSEdit->setObjectName(QStringLiteral("K1ValueLSEdit"));
    K1ValueLSEdit->setDecimalPlaces(2);
    K1ValueLSEdit->setGeometry(140, 206, 70, 22);
    K1ValueWSLabel = new QLabel(QStringLiteral("K1 Working Stress"), this);
    K1ValueWSLabel->setGeometry(8, 234, 120, 18);
    K1ValueWSEdit = new TKXNumEdit(this);
    K1ValueWSEdit->setObjectName(QStringLiteral("K1ValueWSEdit"));
    K1ValueWSEdit->setDecimalPlaces(2);
    K1ValueWSEdit->setGeometry(140, 232, 70, 22);
    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    OkBtn->setGeometry(110, 266, 86, 26);
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setGeometry(204, 266, 86, 26);
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // push() sets check states as well, and each change emits itemChanged; the flag lets only
        // the user's ticks through.
        if (!m_pushing)
            CheckListBox1Click(CheckListBox1->row(item));
    });
    connect(OkBtn, &QPushButton::clicked, this, &TKelvraCompSelectK1ValueDlg::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Brings ticks and field visibility in line with the initial m_choice before the first show.
    push();
}

// Row is the row whose tick changed. The order matters: all ticks go into m_choice first, so that
// its rules see the new state, and push() comes last to show what they made of it.
void TKelvraCompSelectK1ValueDlg::CheckListBox1Click(int Row)
{
    for (int i = 0; i < CheckListBox1->count(); ++i)
        m_choice.Checked[i] = CheckListBox1->item(i)->checkState() == Qt::Checked;
    CheckListBox1->setCurrentRow(Row);
    m_choice.CheckListBox1Click(Row);
    push();
}

// Writes m_choice to the widgets. It must not run before a user's tick has been copied into
// m_choice, or that tick would be overwritten by the old state.
void TKelvraCompSelectK1ValueDlg::push()
{
    m_pushing = true;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        CheckListBox1->item(i)->setCheckState(m_choice.Checked[i] ? Qt::Checked : Qt::Unchecked);
    // Both labels and both fields are shown or hidden together. The texts in the fields are not
    // touched, so typed factors stay when the fields are hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{K1ValueLSLabel, K1ValueLSEdit, K1ValueWSLabel, K1ValueWSEdit})
        w->setVisible(m_choice.FactorsVisible);
    m_pushing = false;
}

void TKelvraCompSelectK1ValueDlg::OkBtnClick()
{
    // a numeric field typed into is checked first, as on leaving it
    if (!TKXNumEdit::CheckTypedFields(this))
        return;
    // The rules work on m_choice and not on the widgets, so the texts must be copied before its
    // OkBtnClick is asked.
    m_choice.K1ValueLSEdit = K1ValueLSEdit->text();
    m_choice.K1ValueWSEdit = K1ValueWSEdit->text();
    // When the rules refuse, the dialog stays open with the entries as they are. The host's
    // application and screen go along for their messages.
    if (m_choice.OkBtnClick(MessageHost{m_host.application, m_host.screen}))
        accept();
}

// The factors are converted from text only here, after the dialog has done its checks.
bool ShowKelvraCompSelectK1ValueDlg(const LegacyDialogs::DialogHost& Host, QString& K1Name, double& K1LimitState,
                                    double& K1WorkingStress, const QStringList& Items)
{
    return LegacyDialogs::ShowHostedDialog<TKelvraCompSelectK1ValueDlg>(
        Host, QStringLiteral("Select K1 value"),
        [&](QWidget* owner) { return std::make_unique<TKelvraCompSelectK1ValueDlg>(owner, Items, Host); },
        [&](TKelvraCompSelectK1ValueDlg& form) {
            const TimberPickerRules::K1ValueChoice& c = form.choice();
            K1Name = c.Chosen();
            // For a listed category only the name is set; K1LimitState and K1WorkingStress keep
            // the values the caller passed in.
            if (K1Name == TimberPickerRules::UserDefined) {
                K1LimitState = KelvraCompString::Str_to_Real(c.K1ValueLSEdit);
                K1WorkingStress = KelvraCompString::Str_to_Real(c.K1ValueWSEdit);
            }
        });
}

} // namespace KelvracompInputDialogs
