/*
 * Reads a move distance typed straight into the window, without an edit field. While the dialog is
 * open it filters the application's key presses, passes them to m_rules and shows the typed text
 * and direction in two labels. OK has the rules turn the input into m_result, from which
 * ShowMoveLineDlg takes the offset.
 */
#include "takeoff/dialogs/TMoveLineDlg.h"

#include "core/controls/newkelvrawerr.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TMoveLineDlg::TMoveLineDlg(QWidget* Parent)
    : QDialog(Parent)
{
    setWindowTitle(QStringLiteral("Move Line"));
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(QStringLiteral("Enter distance to move line"), this);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    caption->setAlignment(Qt::AlignCenter);
    layout->addWidget(caption);
    auto* typedRow = new QHBoxLayout;
    MoveDirectionLabel = new QLabel(this);
    MoveDirectionLabel->hide();
    MoveLineLabel = new QLabel(this);
    MoveLineLabel->setMinimumWidth(120);
    typedRow->addWidget(MoveDirectionLabel);
    typedRow->addWidget(MoveLineLabel, 1);
    layout->addLayout(typedRow);
    for (const char* hint : {"Enter the relative X and Y values (seperated by a ,) to move the line", "or",
                             "Enter the angle and then distance (seperated by a space) to move the line", "or",
                             "Press  the arrow key to indicate the direction to move the line and  enter the "
                             "distance to move",
                             "(With NUMLOCK off you can press 1,2,3,4,6,7,8, or 9 on the keypad)"}) {
        auto* label = new QLabel(QString::fromLatin1(hint), this);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    auto* buttons = new QHBoxLayout;
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);
    connect(OKBtn, &QPushButton::clicked, this, &TMoveLineDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Covers a dialog destroyed while still shown, when done has not removed the filter.
TMoveLineDlg::~TMoveLineDlg()
{
    if (m_hooked)
        qApp->removeEventFilter(this);
}

void TMoveLineDlg::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    // A dialog can get several show events; the flag keeps the filter to one installation until
    // done clears it.
    if (!m_hooked) {
        qApp->installEventFilter(this);
        m_hooked = true;
    }
    // With focus on OK, Return confirms the typed distance.
    OKBtn->setFocus();
}

// accept and reject both pass through here, so the filter goes however the dialog is closed.
void TMoveLineDlg::done(int Result)
{
    if (m_hooked) {
        qApp->removeEventFilter(this);
        m_hooked = false;
    }
    QDialog::done(Result);
}

// Needed after each change to m_rules, since the labels do not follow it by themselves.
void TMoveLineDlg::showTyped()
{
    MoveLineLabel->setText(m_rules.typed);
    MoveDirectionLabel->setText(m_rules.direction);
    MoveDirectionLabel->setVisible(!m_rules.direction.isEmpty());
}

bool TMoveLineDlg::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(Watched, Event);
    auto* widget = qobject_cast<QWidget*>(Watched);
    // The filter sees the whole application, so keys for other windows are passed on. Qt also
    // delivers a key press to the QWindow before the widget; that object is no QWidget, and
    // skipping it keeps a character from being entered twice.
    if (!widget || (widget != this && !isAncestorOf(widget)))
        return QDialog::eventFilter(Watched, Event);
    auto* key = static_cast<QKeyEvent*>(Event);
    if (key->key() == Qt::Key_Space) {
        // taken as a blank, not as a press of the focused button
        m_rules.typeBlank();
        showTyped();
        return true;
    }
    // Tried before the text, so a key the rules accept as an arrow is never typed as a character.
    if (m_rules.arrowKey(key->key())) {
        showTyped();
        return true;
    }
    const QString text = key->text();
    // Return, Enter and Escape can carry one character of text too; they are left to the dialog so
    // that they still confirm or cancel. Keys without text, such as Shift, also fall through.
    if (text.size() == 1 && key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter
        && key->key() != Qt::Key_Escape) {
        m_rules.typeChar(text.at(0));
        showTyped();
        return true;
    }
    return QDialog::eventFilter(Watched, Event);
}

// The dialog closes after an error message as well; the error stays in m_result for
// ShowMoveLineDlg to see.
void TMoveLineDlg::OKBtnClick()
{
    m_result = m_rules.accept();
    if (m_result.error)
        newkelvrawerr::KELVRAShowMessage(m_result.message);
    accept();
}

bool ShowMoveLineDlg(QWidget* Parent, QPoint& Offset)
{
    TMoveLineDlg dialog(Parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const MoveLineRules::Result r = dialog.result();
    // A zero move counts as no move: an accepted offset of 0,0 returns false and leaves Offset
    // unchanged, just like an error or Cancel.
    if (r.error || r.offset.isNull())
        return false;
    Offset = r.offset;
    return true;
}
