/*
 * Shows a small modal choice between a new job, the last job, another job and leaving, and returns
 * the chosen option as a number. The constructor builds the radio buttons and then calls FormShow,
 * which preselects one according to whether the last job's header file exists and sizes the window
 * to the captions. Closing passes through checks that insist on a selection, and ShowSelectionDlg
 * reads the answer from the buttons once the dialog has ended.
 */
#include "launcher/MenuSelectionDlg.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "model/settings/LumoraSystemDataClass.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace MenuSelectionDlg {

bool LastJobExists(const TLumoraSystemData* Settings)
{
    if (!Settings || Settings->GetLastFileName().isEmpty())
        return false;
    // The stored path is converted before it is joined with the name; isFile() then also rejects a
    // folder of that name.
    const QString header = SuitePaths::resolve(SuitePaths::fromStored(Settings->GetLastFilePath()),
                                               Settings->GetLastFileName() + QStringLiteral(".TCT"));
    return QFileInfo(header).isFile();
}

// Settings is kept as a plain pointer and read again by FormShow, so it must outlive the dialog;
// null is allowed and disables the last job.
TSelectionDlg::TSelectionDlg(QWidget* Owner, const TLumoraSystemData* Settings)
    : QDialog(Owner, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , m_settings(Settings)
{
    setWindowTitle(QStringLiteral("Select an option"));
    // The group makes the buttons exclusive, so checking one clears the others.
    auto* group = new QButtonGroup(this);
    const auto option = [this, group](const QString& caption, QStyle::StandardPixmap icon, int top) {
        auto* picture = new QLabel(this);
        picture->setPixmap(style()->standardIcon(icon).pixmap(16, 16));
        picture->setGeometry(8, top + 2, 16, 16);
        auto* button = new QRadioButton(caption, this);
        button->move(30, top);
        group->addButton(button);
        return button;
    };
    m_newJobBtn = option(QStringLiteral("Create A New Job"), QStyle::SP_FileIcon, 10);
    m_lastJobBtn = option(QStringLiteral("Open Last Job"), QStyle::SP_BrowserReload, 31);
    m_openJobBtn = option(QStringLiteral("Open A Job"), QStyle::SP_DialogOpenButton, 52);
    m_exitProgramBtn = option(QStringLiteral("Exit Program"), QStyle::SP_DialogCloseButton, 73);
    m_okBtn = new QPushButton(QStringLiteral("Ok"), this);
    m_okBtn->setDefault(true);
    connect(m_okBtn, &QPushButton::clicked, this, &QDialog::accept);
    // Has to come last, as it uses all four radio buttons and the Ok button.
    FormShow();
}

void TSelectionDlg::FormShow()
{
    const bool last = LastJobExists(m_settings);
    m_lastJobBtn->setEnabled(last);
    // A true result implies that settings exist, which is why m_settings can be used here without
    // another test.
    if (last) {
        m_lastJobBtn->setText(QStringLiteral("Open Last Job") + QStringLiteral(" (") + m_settings->GetLastFileName()
                              + QStringLiteral(".TCT") + QStringLiteral(")"));
        m_lastJobBtn->setChecked(true);
    } else {
        m_newJobBtn->setChecked(true);
    }
    int width = 0;
    for (QRadioButton* button : {m_newJobBtn, m_lastJobBtn, m_openJobBtn, m_exitProgramBtn}) {
        // Sizes are taken after the caption is set, because the file name can make the last job's
        // button the widest.
        button->adjustSize();
        width = std::max(width, button->geometry().right() + 1);
    }
    // A widest edge of 170 gives 180, raised to the minimum of 200, which puts the 80 wide button
    // at x = 60.
    width = std::max(width + 10, 200);
    m_okBtn->setGeometry((width - 80) / 2, 94 + 6, 80, m_okBtn->sizeHint().height());
    setFixedSize(width, m_okBtn->geometry().bottom() + 1 + 8);
}

bool TSelectionDlg::anyChecked() const
{
    return m_newJobBtn->isChecked() || m_lastJobBtn->isChecked() || m_openJobBtn->isChecked()
        || m_exitProgramBtn->isChecked();
}

int TSelectionDlg::Result() const
{
    if (m_newJobBtn->isChecked())
        return NewJobOption;
    if (m_lastJobBtn->isChecked())
        return LastJobOption;
    if (m_openJobBtn->isChecked())
        return OpenJobOption;
    // Also the answer when no button is checked.
    return ExitProgramOption;
}

void TSelectionDlg::done(int Code)
{
    // accept() and reject() both end here, so Ok and Escape meet the same check; returning early
    // keeps the dialog open.
    if (!anyChecked()) {
        newkelvrawerr::KELVRAShowMessage(MakeASelection);
        return;
    }
    QDialog::done(Code);
}

void TSelectionDlg::closeEvent(QCloseEvent* Event)
{
    if (!anyChecked()) {
        newkelvrawerr::KELVRAShowMessage(MakeASelection);
        // An ignored event leaves the window open.
        Event->ignore();
        return;
    }
    QDialog::closeEvent(Event);
}

int ShowSelectionDlg(QWidget* Owner, const TLumoraSystemData* Settings)
{
    TSelectionDlg dialog(Owner, Settings);
    // The code from exec() is not used: the checked button decides, however the dialog was closed.
    dialog.exec();
    return dialog.Result();
}

} // namespace MenuSelectionDlg
