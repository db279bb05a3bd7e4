#include "legacy/KelvraCommonInputDialogs/f_KelvraCompClientDetails.h"

#include "legacy/KelvraCommonInputDialogs/CommonInputRules.h"
#include "legacy/KelvraCommonInputDialogs/CommonInputServices.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/TKXIniFile.h"
#include "dialogs/VeskCommonDataModule.h"
#include "model/jobs/KelvraCompClientData.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace KelvraCommonInputDialogs {

namespace {

QString withoutBlanks(QString text)
{
    return text.remove(u' ');
}

} // namespace

TFrameKelvraCompClientDetails::TFrameKelvraCompClientDetails(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("FrameKelvraCompClientDetails"));
    auto* form = new QFormLayout(this);
    const auto edit = [&](QLineEdit*& field, const char* name, const QString& label) {
        field = new QLineEdit(this);
        field->setObjectName(QString::fromLatin1(name));
        form->addRow(label, field);
    };
    cbName = new QComboBox(this);
    cbName->setObjectName(QStringLiteral("cbName"));
    cbName->setEditable(true);
    cbName->setInsertPolicy(QComboBox::NoInsert);
    form->addRow(QStringLiteral("Name"), cbName);
    edit(ebCompanyName, "ebCompanyName", QStringLiteral("Company name"));
    edit(ebAddress, "ebAddress", QStringLiteral("Address line 1"));
    edit(ebAddress2, "ebAddress2", QStringLiteral("Address line 2"));
    edit(ebSuburb, "ebSuburb", QStringLiteral("Town / suburb"));
    cbState = new QComboBox(this);
    cbState->setObjectName(QStringLiteral("cbState"));
    cbState->setEditable(true);
    cbState->setInsertPolicy(QComboBox::NoInsert);
    form->addRow(QStringLiteral("State"), cbState);
    edit(ebPostCode, "ebPostCode", QStringLiteral("Post code"));
    edit(ebMap, "ebMap", QStringLiteral("Map"));
    edit(ebPhone, "ebPhone", QStringLiteral("Phone"));
    edit(ebFax, "ebFax", QStringLiteral("Fax"));
    edit(ebMobile, "ebMobile", QStringLiteral("Mobile"));
    auto* mailRow = new QHBoxLayout;
    ebEmailAddress = new QLineEdit(this);
    ebEmailAddress->setObjectName(QStringLiteral("ebEmailAddress"));
    mailRow->addWidget(ebEmailAddress);
    ActionSendEmail = new QAction(QStringLiteral("@"), this);
    ActionSendEmail->setToolTip(QStringLiteral("send email"));
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setDefaultAction(ActionSendEmail);
    mailRow->addWidget(SpeedButton1);
    form->addRow(QStringLiteral("Email address"), mailRow);
    connect(cbName, qOverload<int>(&QComboBox::activated), this, &TFrameKelvraCompClientDetails::cbNameClick);
    connect(ebEmailAddress, &QLineEdit::textChanged, this, &TFrameKelvraCompClientDetails::ebEmailAddressChange);
    connect(ActionSendEmail, &QAction::triggered, this, &TFrameKelvraCompClientDetails::ActionSendEmailExecute);
    ActionSendEmailUpdate();
}

QString TFrameKelvraCompClientDetails::listFile() const
{
    return FrontDataBaseFile(DataFolder);
}

QStringList TFrameKelvraCompClientDetails::fieldTexts() const
{
    return {cbName->currentText(), ebCompanyName->text(), ebAddress->text(),  ebAddress2->text(),
            ebSuburb->text(),      cbState->currentText(), ebPostCode->text(), ebMap->text(),
            ebPhone->text(),       ebFax->text(),          ebMobile->text(),   ebEmailAddress->text()};
}

void TFrameKelvraCompClientDetails::setFieldTexts(const QStringList& T)
{
    cbName->setEditText(T.value(0));
    ebCompanyName->setText(T.value(1));
    ebAddress->setText(T.value(2));
    ebAddress2->setText(T.value(3));
    ebSuburb->setText(T.value(4));
    cbState->setEditText(T.value(5));
    ebPostCode->setText(T.value(6));
    ebMap->setText(T.value(7));
    ebPhone->setText(T.value(8));
    ebFax->setText(T.value(9));
    ebMobile->setText(T.value(10));
    ebEmailAddress->setText(T.value(11));
}

void TFrameKelvraCompClientDetails::ReloadNameList()
{
    const QString text = cbName->currentText();
    QStringList names = SectionKeys(listFile(), RoleText);
    names.sort(Qt::CaseInsensitive);
    cbName->clear();
    cbName->addItems(names);
    cbName->setCurrentIndex(-1);
    cbName->setEditText(text);
}

void TFrameKelvraCompClientDetails::LoadDetails()
{
    cbState->clear();
    cbState->addItems(StateNames());
    cbState->setCurrentIndex(-1);
    ReloadNameList();
    if (NewJob) {
        cbName->setEditText(QString());
        ClearDetails();
    } else if (ClientData) {
        const auto values = RoleValues(RoleText);
        if (!values.empty()) {
            QStringList texts;
            for (QString TClientRecord::* v : values)
                texts << ClientData->ClientRec.*v;
            setFieldTexts(texts);
        }
    }
    m_emailValid = IsValidEmailAddress(ebEmailAddress->text());
    ActionSendEmailUpdate();
}

void TFrameKelvraCompClientDetails::ClearDetails()
{
    QStringList texts = fieldTexts();
    for (qsizetype i = 1; i < texts.size(); ++i)
        texts[i].clear();
    setFieldTexts(texts);
}

void TFrameKelvraCompClientDetails::cbNameClick(int Index)
{
    if (Index < 0)
        return;
    const QString name = cbName->itemText(Index);
    const TKXIniFile ini(listFile());
    const auto read = [&](const char* key) { return ini.ReadString(name, QString::fromLatin1(key), QString()); };
    ebAddress->setText(read("Address"));
    ebAddress2->setText(read("Address2"));
    ebSuburb->setText(read("Town"));
    cbState->setEditText(read("State"));
    ebPostCode->setText(read("PostCode"));
    ebMap->setText(read("Map"));
    ebPhone->setText(read("Phone"));
    ebFax->setText(read("Fax"));
    ebMobile->setText(read("Mobile"));
    ebEmailAddress->setText(read("Email"));
    ebCompanyName->setText(read("CompanyName"));
    m_emailValid = IsValidEmailAddress(ebEmailAddress->text());
    ActionSendEmailUpdate();
}

void TFrameKelvraCompClientDetails::AddDetailsToList()
{
    using namespace newkelvrawerr;
    const RoleTexts role = RoleTextsOf(RoleText);
    const QString name = cbName->currentText();
    if (withoutBlanks(name).isEmpty()) {
        KELVRAShowMessage(QStringLiteral("No ") + role.missingNameWord + QStringLiteral(" name has been entered."),
                          Host.application, Host.screen);
        return;
    }
    if (withoutBlanks(ebAddress->text()).isEmpty()) {
        KELVRAShowMessage(QStringLiteral("No address for '") + name + QStringLiteral("' has been entered."),
                          Host.application, Host.screen);
        return;
    }
    const QString refused = UnstorableNameMessage(name);
    if (!refused.isEmpty()) {
        KELVRAShowMessage(refused, Host.application, Host.screen);
        return;
    }
    bool listed = false;
    for (int i = 0; i < cbName->count(); ++i)
        listed = listed || cbName->itemText(i).compare(name, Qt::CaseInsensitive) == 0;
    const QString question =
        listed ? name + QStringLiteral(" already exists on the list of ") + role.listWord +
                     QStringLiteral(" details.\nDo you wish to update this listing with the current name?")
               : QStringLiteral("Do you wish to add '") + name + QStringLiteral("' to the list of  ") +
                     role.listWord + QStringLiteral(" details?");
    if (KELVRAMessageDlg(question, mtInformation, mbYes | mbNo, 0, Host.application,
                         Host.screen) != mrYes)
        return;
    TKXIniFile ini(listFile());
    ini.beginUpdate();
    ini.WriteString(RoleText, name, QStringLiteral("0"));
    const QStringList t = fieldTexts();
    // Name, Address, Address2, Town, State, PostCode, Map, Phone, Fax, Mobile, Email, CompanyName
    ini.WriteString(name, QStringLiteral("Name"), name);
    ini.WriteString(name, QStringLiteral("Address"), t[2]);
    ini.WriteString(name, QStringLiteral("Address2"), t[3]);
    ini.WriteString(name, QStringLiteral("Town"), t[4]);
    ini.WriteString(name, QStringLiteral("State"), t[5]);
    ini.WriteString(name, QStringLiteral("PostCode"), t[6]);
    ini.WriteString(name, QStringLiteral("Map"), t[7]);
    ini.WriteString(name, QStringLiteral("Phone"), t[8]);
    ini.WriteString(name, QStringLiteral("Fax"), t[9]);
    ini.WriteString(name, QStringLiteral("Mobile"), t[10]);
    ini.WriteString(name, QStringLiteral("Email"), t[11]);
    ini.WriteString(name, QStringLiteral("CompanyName"), t[1]);
    if (!ini.endUpdate())
        KELVRAShowMessage(ini.lastError(), Host.application, Host.screen);
    ReloadNameList();
}

bool TFrameKelvraCompClientDetails::DetailsChanged() const
{
    const auto values = RoleValues(RoleText);
    if (values.empty() || !ClientData)
        return false;
    const QStringList texts = fieldTexts();
    for (size_t i = 0; i < values.size(); ++i) {
        if (ClientData->ClientRec.*values[i] != texts[static_cast<qsizetype>(i)])
            return true;
    }
    return false;
}

void TFrameKelvraCompClientDetails::StoreDetails()
{
    const auto values = RoleValues(RoleText);
    if (values.empty() || !ClientData)
        return;
    const QStringList texts = fieldTexts();
    for (size_t i = 0; i < values.size(); ++i)
        ClientData->ClientRec.*values[i] = texts[static_cast<qsizetype>(i)];
}

void TFrameKelvraCompClientDetails::SpellCheck(TVeskCommonDataModuleUnit& Spelling)
{
    if (cbName->lineEdit())
        Spelling.CheckWinControl(cbName->lineEdit());
    Spelling.CheckWinControl(ebCompanyName);
    Spelling.CheckWinControl(ebAddress);
    Spelling.CheckWinControl(ebAddress2);
    Spelling.CheckWinControl(ebSuburb);
}

void TFrameKelvraCompClientDetails::ebEmailAddressChange()
{
    m_emailValid = IsValidEmailAddress(ebEmailAddress->text());
    ActionSendEmailUpdate();
}

void TFrameKelvraCompClientDetails::ActionSendEmailUpdate()
{
    ActionSendEmail->setEnabled(m_emailValid);
}

void TFrameKelvraCompClientDetails::ActionSendEmailExecute()
{
    const QString address = ebEmailAddress->text();
    if (address.isEmpty())
        return;
    if (!openLink(QUrl(MailToLink(address))))
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("No e-mail program could be started for ") + address +
                                             QLatin1Char('.'),
                                         Host.application, Host.screen);
}

} // namespace KelvraCommonInputDialogs
