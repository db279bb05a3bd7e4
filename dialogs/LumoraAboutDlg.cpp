/*
 * Builds a fixed-size about box from a column of labels and an OK button, and runs it modally. The
 * release date label is made with the others but hidden at once. A double click on the dialog's
 * bare area reaches mouseDoubleClickEvent, one on a label reaches eventFilter, and both reveal the
 * date.
 */
#include "dialogs/LumoraAboutDlg.h"

#include "core/text/KelvraCompString.h"
#include "dialogs/LumoraVersion.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TAboutDlg::TAboutDlg(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle(QStringLiteral("About Lumora"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    const auto label = [this, layout](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        // The filter sees a label's events before the label does, so a double click also counts on
        // the labels with links, which handle mouse input themselves.
        l->installEventFilter(this);
        layout->addWidget(l);
        return l;
    };
    QLabel* icon = label("ProgramIcon", QString());
    icon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
    QLabel* product = label("ProductName", QStringLiteral("LUMORA"));
    QFont big = product->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.6);
    product->setFont(big);
    label("SupplierLabel", QStringLiteral("Vantree Timber Pty Ltd"));
    label("DeveloperLabel", QStringLiteral("Kelvra Computing"));
    m_version = label("VersionLabel",
                      QStringLiteral("Version : ") + KelvraCompString::Real_to_str(GetLumoraVersionNumber(), 0, 2, 2));
    m_releaseDate = label("ReleaseDateLabel", QStringLiteral("Release Date ") + GetLumoraReleaseDate());
    m_releaseDate->hide();
    // arg fills both %1 marks, the link target and the visible text.
    QLabel* email = label("EMailLabel1", QStringLiteral("e-mail <a href=\"mailto:%1\">%1</a>").arg(SupportEmail));
    email->setOpenExternalLinks(true);
    QLabel* url = label("URLLabel1", QStringLiteral("<a href=\"%1\">%1</a>").arg(SupportWeb));
    url->setOpenExternalLinks(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TAboutDlg::accept);
    layout->addWidget(buttons);
    // The dialog follows its layout's size hint, so it grows to make room when the hidden date
    // appears.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TAboutDlg::mouseDoubleClickEvent(QMouseEvent* Event)
{
    m_releaseDate->show();
    QDialog::mouseDoubleClickEvent(Event);
}

bool TAboutDlg::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::MouseButtonDblClick)
        m_releaseDate->show();
    return QDialog::eventFilter(Watched, Event);
}

bool ShowAboutDlg(QWidget* Parent)
{
    TAboutDlg dialog(Parent);
    // OK gives true; the close box rejects and gives false.
    return dialog.exec() == QDialog::Accepted;
}
