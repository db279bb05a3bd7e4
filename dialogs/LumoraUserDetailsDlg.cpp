#include "dialogs/LumoraUserDetailsDlg.h"

#include "dialogs/DialogFilePicker.h"
#include "model/settings/LumoraSystemDataClass.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace UserDetailsRules {

QString PhoneLine(const QString& Phone, const QString& Fax)
{
    if (!Phone.isEmpty())
        return QStringLiteral("Phone ") + Phone + (Fax.isEmpty() ? QString() : QStringLiteral(", Fax ") + Fax);
    return Fax.isEmpty() ? QString() : QStringLiteral("Fax ") + Fax;
}

QString EmailLine(const QString& Mobile, const QString& Email)
{
    QString line = Mobile.isEmpty() ? QString() : QStringLiteral("Mobile ") + Mobile;
    if (!Email.isEmpty())
        line += (Mobile.isEmpty() ? QString() : QStringLiteral(", ")) + QStringLiteral("email ") + Email;
    return line;
}

void StoreUserDetails(TLumoraSystemData& Data, const QString& RegNo, const QString& CustomerNumber,
                      const QString& SignatureFile)
{
    Data.PutUserDetailsRegNo(RegNo);
    const QString user = Data.GetUserDetailsUserStr_();
    int position = 0;
    for (int i = 1; i <= 10 && position == 0; ++i)
        if (Data.GetUserFromList(i) == user)
            position = i;
    for (int i = 1; i <= 10 && position == 0; ++i) {
        if (Data.GetUserFromList(i).isEmpty()) {
            Data.PutUserInList(i, user);
            position = i;
        }
    }
    if (position > 0)
        Data.PutUserRegNoInList(position, RegNo);
    Data.PutVantreeCustomerNumber(CustomerNumber);
    if (!SignatureFile.isEmpty() && QFileInfo(SignatureFile).isFile()) {
        Data.PutCurrUserSignatureFile(SignatureFile);
        if (position > 0)
            Data.PutUserSignatureFileInList(position, SignatureFile);
    } else {
        Data.PutCurrUserSignatureFile(QString());
    }
}

} // namespace UserDetailsRules

TUserDetailsDlg::TUserDetailsDlg(QWidget* Parent, TLumoraSystemData& SystemData, bool HideCustomerNumber)
    : QDialog(Parent), m_data(SystemData)
{
    setWindowTitle(QStringLiteral("User Details"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    const auto label = [this, layout](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        layout->addWidget(l);
        return l;
    };
    QLabel* company = label("CompanyLabel", m_data.GetUserDetailsCompany());
    QFont bold = company->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    company->setFont(bold);
    label("AddressLabel", m_data.GetUserDetailsAddress() + QLatin1Char(' ') + m_data.GetSuburb());
    label("StateLabel", m_data.GetUserDetailsState() + QLatin1Char(' ') + m_data.GetUserDetailsPostCode());
    label("PhoneLabel", UserDetailsRules::PhoneLine(m_data.GetUserDetailsPhone(), m_data.GetUserDetailsFax()));
    label("emaillabel", UserDetailsRules::EmailLine(m_data.GetMobile(), m_data.GetEmailaddress_()));
    label("UserNameLabel", QStringLiteral("User Name : ") + m_data.GetUserDetailsUserStr_());
    // the optional lines close up when hidden: the layout moves what follows
    const QString engineer = m_data.GetUserDetailsEngineerRegNo();
    m_engineer = label("EngineerRegNoLabel", QStringLiteral("NPER/RPEQ/RBP No: ") + engineer);
    m_engineer->setVisible(!engineer.isEmpty());
    const QString loadPath = m_data.GetUserDetailsVantreeLoadPathDocNumber();
    m_loadPath = label("VantreeLoadPathDocNumber", QStringLiteral("VANTREE load path training No: ") + loadPath);
    m_loadPath->setVisible(!loadPath.isEmpty());
    if (!loadPath.isEmpty())
        layout->addSpacing(11);

    m_lower = new QWidget(this);
    m_lower->setObjectName(QStringLiteral("LowerPanel"));
    auto* form = new QFormLayout(m_lower);
    m_regNo = new QLineEdit(m_data.GetUserDetailsRegNo(), m_lower);
    m_regNo->setObjectName(QStringLiteral("RegNoEdit"));
    form->addRow(QStringLiteral("Registration Number"), m_regNo);
    auto* signatureRow = new QHBoxLayout;
    m_signature = new QLabel(m_data.GetCurrUserSignatureFile(), m_lower);
    m_signature->setObjectName(QStringLiteral("SignatureFileLabel"));
    auto* select = new QPushButton(QStringLiteral("Select"), m_lower);
    select->setObjectName(QStringLiteral("SelectSignatureFileBtn"));
    signatureRow->addWidget(m_signature, 1);
    signatureRow->addWidget(select);
    form->addRow(QStringLiteral("Signature File :"), signatureRow);
    m_customerNumber = new QLineEdit(m_data.GetVantreeCustomerNumber(), m_lower);
    m_customerNumber->setObjectName(QStringLiteral("VanrCustomerNumberEdit"));
    m_customerNumber->setMaxLength(15);
    auto* customerCaption = new QLabel(QStringLiteral("Vantree Customer Number"), m_lower);
    form->addRow(customerCaption, m_customerNumber);
    customerCaption->setVisible(!HideCustomerNumber);
    m_customerNumber->setVisible(!HideCustomerNumber);
    layout->addWidget(m_lower);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OkBtn"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelBtn"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TUserDetailsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TUserDetailsDlg::reject);
    connect(select, &QPushButton::clicked, this, &TUserDetailsDlg::SelectSignatureFileBtnClick);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TUserDetailsDlg::SelectSignatureFileBtnClick()
{
    const QFileInfo current(m_signature->text());
    const bool exists = !m_signature->text().isEmpty() && current.isFile();
    const QString chosen = dialogFilePicker().OpenFile(this, QStringLiteral("Signature File"),
                                                       exists ? current.absolutePath() : QString(),
                                                       exists ? current.fileName() : QString(),
                                                       QStringLiteral("Pictures (*.bmp *.png *.jpg *.jpeg)"));
    if (!chosen.isEmpty())
        m_signature->setText(QFileInfo(chosen).absoluteFilePath());
}

void TUserDetailsDlg::accept()
{
    UserDetailsRules::StoreUserDetails(m_data, m_regNo->text(), m_customerNumber->text(), m_signature->text());
    QDialog::accept();
}

bool ShowUserDetailsDlg(QWidget* Parent, TLumoraSystemData& SystemData, bool HideCustomerNumber)
{
    TUserDetailsDlg dialog(Parent, SystemData, HideCustomerNumber);
    return dialog.exec() == QDialog::Accepted;
}
