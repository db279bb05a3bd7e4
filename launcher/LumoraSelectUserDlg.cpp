/*
 * Lets the person working pick, add or delete user names. The dialog edits its own list, m_users,
 * loaded from the settings by FormShow; the radio buttons are rebuilt from it after each change,
 * and the list is applied to the settings only by OK. Closing the dialog any other way drops the
 * additions and deletions.
 */
#include "launcher/LumoraSelectUserDlg.h"

#include "core/controls/newkelvrawerr.h"
#include "model/settings/LumoraSystemDataClass.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QInputDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace LumoraSelectUserDlg {

namespace {

// The return value tells a cancelled box from an empty name that was confirmed; in both cases Name
// is empty.
bool defaultInputBox(QWidget* Owner, QString& Name)
{
    bool ok = false;
    Name = QInputDialog::getText(Owner, QStringLiteral("Add new user"), QStringLiteral("User Name"),
                                 QLineEdit::Normal, QString(), &ok);
    return ok;
}

// One function object shared by every dialog, created on first use.
TSelectUserDlg::InputBox& inputBox()
{
    static TSelectUserDlg::InputBox box = defaultInputBox;
    return box;
}

} // namespace

// Returns the box used until now, so a caller can put it back later. An empty function restores
// the default box, so the stored one can always be called.
TSelectUserDlg::InputBox TSelectUserDlg::setInputBox(InputBox Box)
{
    InputBox previous = inputBox();
    inputBox() = Box ? std::move(Box) : InputBox(defaultInputBox);
    return previous;
}

TSelectUserDlg::TSelectUserDlg(QWidget* Owner, TLumoraSystemData& Settings)
    : QDialog(Owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_settings(Settings)
{
    setWindowTitle(QString());
    m_radioGroup = new QGroupBox(QStringLiteral("Current User"), this);
    m_radioLayout = new QVBoxLayout(m_radioGroup);
    m_radioLayout->setContentsMargins(8, 12, 8, 4);
    m_radioLayout->setSpacing(2);
    m_buttons = new QButtonGroup(this);
    m_addUserBtn = new QPushButton(QStringLiteral("Add User"), this);
    m_deleteUserBtn = new QPushButton(QStringLiteral("Delete Selected"), this);
    m_okBtn = new QPushButton(QStringLiteral("OK"), this);
    m_okBtn->setDefault(true);
    connect(m_addUserBtn, &QPushButton::clicked, this, [this] { AddUserBtnClick(); });
    connect(m_deleteUserBtn, &QPushButton::clicked, this, [this] { DeleteUserBtnClick(); });
    connect(m_okBtn, &QPushButton::clicked, this, [this] { OkBtnClick(); });
    // Comes last because it fills and arranges the widgets created above.
    FormShow();
}

// Reads the list afresh, so calling it again discards changes not yet confirmed with OK.
void TSelectUserDlg::FormShow()
{
    m_users.Load(m_settings);
    fillRadioGroup(m_users.InitialSelection(m_settings.GetUserDetailsUserStr_()));
    ArrangeSelectUserDlg();
}

void TSelectUserDlg::fillRadioGroup(int Selected)
{
    // buttons() returns a copy of the list, so removing and deleting buttons inside the loop does
    // not disturb it.
    for (QAbstractButton* button : m_buttons->buttons()) {
        m_buttons->removeButton(button);
        delete button;
    }
    for (int i = 0; i < m_users.Count(); ++i) {
        auto* button = new QRadioButton(m_users.Entries()[i].Name, m_radioGroup);
        // The id of a button is its index in m_users; Selected and the handlers rely on this,
        // which is why the buttons are rebuilt whenever the list changes.
        m_buttons->addButton(button, i);
        m_radioLayout->addWidget(button);
    }
    Select(Selected);
    // the settings keep ten names
    m_addUserBtn->setEnabled(m_users.CanAdd());
}

// Places everything by hand from the group's size downwards. At a width of 220 the two upper
// buttons are 107 wide each, at 8 and 120.
void TSelectUserDlg::ArrangeSelectUserDlg()
{
    const int line = fontMetrics().height();   // the height of "H"
    const int width = std::max(220, m_radioGroup->sizeHint().width());
    // a radio button's row is taller than a line of text (its indicator and
    // focus frame): the group is never less than its rows and title need, or
    // the rows overlap and squeeze into one
    const int height = std::max(m_users.Count() * (line + 2) + 20 + 12, m_radioGroup->sizeHint().height());
    m_radioGroup->setGeometry(8, 8, width, height);
    // QRect::bottom() is one less than top plus height, hence the + 1 before the gap of 5.
    const int below = m_radioGroup->geometry().bottom() + 1 + 5;
    m_addUserBtn->setGeometry(8, below, (width - 5) / 2, m_addUserBtn->sizeHint().height());
    m_deleteUserBtn->setGeometry(8 + (width - 5) / 2 + 5, below, (width - 5) / 2, m_addUserBtn->height());
    m_okBtn->setGeometry(8 + (width - m_okBtn->sizeHint().width()) / 2, m_addUserBtn->geometry().bottom() + 1 + 5,
                         m_okBtn->sizeHint().width(), m_okBtn->sizeHint().height());
    setFixedSize(width + 16, m_okBtn->geometry().bottom() + 1 + 8);
}

int TSelectUserDlg::Selected() const
{
    return m_buttons->checkedId();
}

// An index without a button, such as -1, changes nothing.
void TSelectUserDlg::Select(int Index)
{
    if (QAbstractButton* button = m_buttons->button(Index))
        button->setChecked(true);
}

QStringList TSelectUserDlg::Names() const
{
    QStringList names;
    for (const TUserEntry& entry : m_users.Entries())
        names.append(entry.Name);
    return names;
}

void TSelectUserDlg::AddUserBtnClick()
{
    QString name;
    if (!inputBox()(this, name))
        return;
    // A name the list refuses leaves the buttons and the selection as they were.
    if (!m_users.Add(name))
        return;
    // the user just added is the one who is working: OK makes them current
    fillRadioGroup(m_users.Count() - 1);
    ArrangeSelectUserDlg();
}

void TSelectUserDlg::DeleteUserBtnClick()
{
    // -1 must be caught before it is used as an index into the entries.
    const int selected = Selected();
    if (selected < 0) {
        newkelvrawerr::KELVRAShowMessage(NoUserSelected);
        return;
    }
    const QString question = QStringLiteral("Do you wish to remove the user ") + m_users.Entries()[selected].Name
        + QStringLiteral(" from the list?");
    if (newkelvrawerr::KELVRAMessageDlg(question, mtInformation, mbYes | mbNo, 0) != mrYes)
        return;
    m_users.Remove(selected);
    // no entry is selected afterwards, and the group keeps its size
    const int height = m_radioGroup->height();
    fillRadioGroup(-1);
    // Only the height read before the refill is restored; ArrangeSelectUserDlg is not called, so
    // the buttons below stay in place.
    m_radioGroup->resize(m_radioGroup->width(), height);
}

void TSelectUserDlg::OkBtnClick()
{
    const int selected = Selected();
    if (selected < 0) {
        newkelvrawerr::KELVRAShowMessage(NoUserSelected);
        return;
    }
    // The list and the current user go to the settings together, before the dialog closes.
    m_users.Apply(m_settings, selected);
    accept();
}

// Blocks until the dialog closes; Settings must outlive it, as the dialog keeps a reference.
bool ShowSelectUserDlg(QWidget* Owner, TLumoraSystemData& Settings)
{
    TSelectUserDlg dialog(Owner, Settings);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace LumoraSelectUserDlg
