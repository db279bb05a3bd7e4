#include "legacy/KelvraCommonInputDialogs/KelvraCompSetClientDataDialog.h"

#include "legacy/KelvraCommonInputDialogs/CommonInputRules.h"
#include "legacy/KelvraCommonInputDialogs/CommonInputServices.h"
#include "legacy/KelvraCommonInputDialogs/KelvraCompAddNewNameDialog.h"
#include "legacy/common/LegacyDialogs.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/TKXIniFile.h"
#include "dialogs/VeskCommonDataModule.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace KelvraCommonInputDialogs {

namespace {

const QStringList entryKeys = {QStringLiteral("CompanyName"), QStringLiteral("Address"), QStringLiteral("Address2"),
                               QStringLiteral("Town"),        QStringLiteral("Map"),     QStringLiteral("State"),
                               QStringLiteral("PostCode"),    QStringLiteral("Phone"),   QStringLiteral("Fax"),
                               QStringLiteral("Mobile"),      QStringLiteral("Email")};

bool listed(const QComboBox* list, const QString& name)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->itemText(i).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void reportIniFailure(const TKXIniFile& ini, const LegacyDialogs::DialogHost& host)
{
    if (!ini.lastError().isEmpty())
        newkelvrawerr::KELVRAShowMessage(ini.lastError(), host.application, host.screen);
}

} // namespace

TSetClientDataDlg::TSetClientDataDlg(TKelvraSystemData& Settings, const QString& DataFolder,
                                     const QString& CurrentName, const QString& RoleText,
                                     const LegacyDialogs::DialogHost& Host, QWidget* parent)
    : QDialog(parent), m_settings(Settings), m_dataFolder(DataFolder), m_roleText(RoleText), m_host(Host)
{
    setObjectName(QStringLiteral("SetClientDataDlg"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(492, 291);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    BuildingSurveyorList = new QComboBox(this);
    LabelName = new QLabel(this);
    form->addRow(LabelName, BuildingSurveyorList);
    const auto edit = [&](QLineEdit*& e, const QString& label) {
        e = new QLineEdit(this);
        form->addRow(label, e);
    };
    edit(CompanyNameEdit, QStringLiteral("Company name"));
    edit(AddressEdit, QStringLiteral("Address line 1"));
    edit(Address2Edit, QStringLiteral("Address line 2"));
    edit(TownEdit, QStringLiteral("Town/suburb"));
    StateComboBox = new QComboBox(this);
    StateComboBox->setEditable(true);
    StateComboBox->addItems(StateNames());
    StateComboBox->setCurrentIndex(-1);
    form->addRow(QStringLiteral("State"), StateComboBox);
    edit(PostCodeEdit, QStringLiteral("PC"));
    edit(MapEdit, QStringLiteral("Map"));
    edit(PhoneEdit, QStringLiteral("Phone"));
    edit(FaxEdit, QStringLiteral("Fax"));
    edit(MobileEdit, QStringLiteral("Mobile"));
    edit(EmailAddressEdit, QStringLiteral("Email address"));
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    AddBtn = new QPushButton(QStringLiteral("Add"), this);
    btnRename = new QPushButton(QStringLiteral("Rename"), this);
    DeleteBtn = new QPushButton(QStringLiteral("Delete"), this);
    btnSpellCheck = new QPushButton(QStringLiteral("ABC"), this);
    FinishedBtn = new QPushButton(QStringLiteral("Close"), this);
    for (QPushButton* b : {AddBtn, btnRename, DeleteBtn, btnSpellCheck, FinishedBtn})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    const RoleTexts role = RoleTextsOf(m_roleText);
    setWindowTitle(role.editorCaption);
    LabelName->setText(role.nameLabel);
    QStringList names = SectionKeys(file(), m_roleText);
    names.sort(Qt::CaseInsensitive);
    BuildingSurveyorList->addItems(names);
    selectionStep(CurrentName);

    connect(BuildingSurveyorList, qOverload<int>(&QComboBox::activated), this, &TSetClientDataDlg::ListClick);
    connect(AddBtn, &QPushButton::clicked, this, &TSetClientDataDlg::AddBtnClick);
    connect(btnRename, &QPushButton::clicked, this, &TSetClientDataDlg::btnRenameClick);
    connect(DeleteBtn, &QPushButton::clicked, this, &TSetClientDataDlg::DeleteBtnClick);
    connect(btnSpellCheck, &QPushButton::clicked, this, &TSetClientDataDlg::btnSpellCheckClick);
    connect(FinishedBtn, &QPushButton::clicked, this, &TSetClientDataDlg::FinishedBtnClick);
}

QString TSetClientDataDlg::file() const
{
    return FrontDataBaseFile(m_dataFolder);
}

QList<QLineEdit*> TSetClientDataDlg::edits() const
{
    return {CompanyNameEdit, AddressEdit, Address2Edit, TownEdit, PostCodeEdit, MapEdit,
            PhoneEdit,       FaxEdit,     MobileEdit,   EmailAddressEdit};
}

QStringList TSetClientDataDlg::listNames() const
{
    QStringList names;
    for (int i = 0; i < BuildingSurveyorList->count(); ++i)
        names << BuildingSurveyorList->itemText(i);
    return names;
}

void TSetClientDataDlg::selectionStep(const QString& Wanted)
{
    const bool any = BuildingSurveyorList->count() > 0;
    for (QLineEdit* e : edits())
        e->setEnabled(any);
    StateComboBox->setEnabled(any);
    DeleteBtn->setEnabled(any);
    btnRename->setEnabled(any);
    if (!any) {
        BuildingSurveyorList->setCurrentIndex(-1);
        m_currentName.clear();
        return;
    }
    const int at = BuildingSurveyorList->findText(Wanted);
    BuildingSurveyorList->setCurrentIndex(at < 0 ? 0 : at);
    showEntry();
}

void TSetClientDataDlg::showEntry()
{
    m_currentName = BuildingSurveyorList->currentText();
    AddressEdit->setEnabled(true);
    TownEdit->setEnabled(true);
    PostCodeEdit->setEnabled(true);
    DeleteBtn->setEnabled(true);
    const TKXIniFile ini(file());
    const auto read = [&](const QString& key) { return ini.ReadString(m_currentName, key, QString()); };
    CompanyNameEdit->setText(read(QStringLiteral("CompanyName")));
    AddressEdit->setText(read(QStringLiteral("Address")));
    Address2Edit->setText(read(QStringLiteral("Address2")));
    TownEdit->setText(read(QStringLiteral("Town")));
    MapEdit->setText(read(QStringLiteral("Map")));
    StateComboBox->setEditText(read(QStringLiteral("State")));
    PostCodeEdit->setText(read(QStringLiteral("PostCode")));
    PhoneEdit->setText(read(QStringLiteral("Phone")));
    FaxEdit->setText(read(QStringLiteral("Fax")));
    MobileEdit->setText(read(QStringLiteral("Mobile")));
    EmailAddressEdit->setText(read(QStringLiteral("Email")));
}

void TSetClientDataDlg::ListClick(int Index)
{
    if (Index < 0)
        return;
    SaveListEntry();
    BuildingSurveyorList->setCurrentIndex(Index);
    showEntry();
}

void TSetClientDataDlg::spellCheck(bool EndMessage)
{
    TVeskCommonDataModuleUnit& spelling = TVeskCommonDataModuleUnit::current();
    spelling.setEndMessage(EndMessage ? TVeskCommonDataModuleUnit::EndMessage::UnlessCanceled
                                      : TVeskCommonDataModuleUnit::EndMessage::Never);
    spelling.StartSequenceCheck();
    for (QLineEdit* e : {CompanyNameEdit, AddressEdit, Address2Edit, TownEdit})
        spelling.CheckWinControl(e);
    spelling.StopSequenceCheck();
    spelling.setEndMessage(TVeskCommonDataModuleUnit::EndMessage::Never);
}

void TSetClientDataDlg::SaveListEntry()
{
    if (QString(m_currentName).remove(u' ').isEmpty())
        return;
    if (m_settings.GetdoSpellCheck())
        spellCheck(false);
    TKXIniFile ini(file());
    ini.beginUpdate();
    ini.WriteString(m_roleText, m_currentName, QStringLiteral("0"));
    ini.WriteString(m_currentName, QStringLiteral("Name"), m_currentName);
    const QStringList values = {CompanyNameEdit->text(), AddressEdit->text(), Address2Edit->text(),
                                TownEdit->text(),        MapEdit->text(),     StateComboBox->currentText(),
                                PostCodeEdit->text(),    PhoneEdit->text(),   FaxEdit->text(),
                                MobileEdit->text(),      EmailAddressEdit->text()};
    for (qsizetype i = 0; i < entryKeys.size(); ++i)
        ini.WriteString(m_currentName, entryKeys[i], values[i]);
    if (!ini.endUpdate())
        reportIniFailure(ini, m_host);
}

bool TSetClientDataDlg::askName(const QString& Caption, QString& Name)
{
    const RoleTexts role = RoleTextsOf(m_roleText);
    LegacyDialogs::DialogHost host = m_host;
    host.parent = this;
    for (;;) {
        if (!ShowKelvraCompAddNewNameDlg(host, Caption, QStringLiteral("New ") + role.nameWord + QStringLiteral(" name"),
                                         Name, true, m_settings.GetdoSpellCheck()))
            return false;
        QString problem = UnstorableNameMessage(Name);
        if (problem.isEmpty() && listed(BuildingSurveyorList, Name))
            problem = QStringLiteral("The ") + role.nameWord + QStringLiteral(" name '") + Name +
                      QStringLiteral("' already exists.\nEnter a new name before continuing.");
        if (problem.isEmpty())
            return true;
        newkelvrawerr::KELVRAShowMessage(problem, m_host.application, m_host.screen);
    }
}

void TSetClientDataDlg::AddBtnClick()
{
    const RoleTexts role = RoleTextsOf(m_roleText);
    QString name;
    if (!askName(QStringLiteral("Add new ") + role.nameWord, name) || name.isEmpty())
        return;
    SaveListEntry();
    BuildingSurveyorList->addItem(name);
    QStringList names = listNames();
    names.sort(Qt::CaseInsensitive);
    BuildingSurveyorList->clear();
    BuildingSurveyorList->addItems(names);
    selectionStep(name);
}

void TSetClientDataDlg::rewriteRoleSection()
{
    TKXIniFile ini(file());
    ini.beginUpdate();
    ini.EraseSection(m_roleText);
    for (const QString& name : listNames())
        ini.WriteString(m_roleText, name, QStringLiteral("0"));
    if (!ini.endUpdate())
        reportIniFailure(ini, m_host);
}

void TSetClientDataDlg::btnRenameClick()
{
    const RoleTexts role = RoleTextsOf(m_roleText);
    const int index = BuildingSurveyorList->currentIndex();
    if (index < 0)
        return;
    const QString old = BuildingSurveyorList->currentText();
    QString name = old;
    const QString caption = QStringLiteral("Rename ") + role.nameWord;
    LegacyDialogs::DialogHost host = m_host;
    host.parent = this;
    for (;;) {
        if (!ShowKelvraCompAddNewNameDlg(host, caption, QStringLiteral("New ") + role.nameWord + QStringLiteral(" name"),
                                         name, true, m_settings.GetdoSpellCheck()))
            return;
        if (name == old.trimmed())
            return;
        QString problem = UnstorableNameMessage(name);
        if (problem.isEmpty() && listed(BuildingSurveyorList, name))
            problem = QStringLiteral("The ") + role.nameWord + QStringLiteral(" name '") + name +
                      QStringLiteral("' already exists.\nEnter a new name before continuing.");
        if (problem.isEmpty())
            break;
        newkelvrawerr::KELVRAShowMessage(problem, m_host.application, m_host.screen);
    }
    {
        TKXIniFile ini(file());
        if (!ini.EraseSection(old))
            reportIniFailure(ini, m_host);
    }
    BuildingSurveyorList->setItemText(index, name);
    rewriteRoleSection();
    BuildingSurveyorList->setCurrentIndex(index);
    m_currentName = BuildingSurveyorList->currentText();
}

void TSetClientDataDlg::DeleteBtnClick()
{
    if (m_currentName.isEmpty())
        return;
    const RoleTexts role = RoleTextsOf(m_roleText);
    if (newkelvrawerr::KELVRAMessageDlg(role.deleteLead + QLatin1Char('\'') + m_currentName + QStringLiteral("'?"),
                                        mtInformation, mbYes | mbNo, 0, m_host.application,
                                        m_host.screen) != mrYes)
        return;
    {
        TKXIniFile ini(file());
        if (!ini.EraseSection(m_currentName))
            reportIniFailure(ini, m_host);
    }
    const int at = BuildingSurveyorList->findText(m_currentName);
    if (at >= 0)
        BuildingSurveyorList->removeItem(at);
    rewriteRoleSection();
    m_currentName.clear();
    selectionStep(QString());
}

void TSetClientDataDlg::btnSpellCheckClick()
{
    spellCheck(true);
}

void TSetClientDataDlg::FinishedBtnClick()
{
    SaveListEntry();
    accept();
}

bool ShowSetClientDataDlg(const LegacyDialogs::DialogHost& Host, TKelvraSystemData& Settings,
                          const QString& DataFolder, const QString& CurrentName, const QString& RoleText)
{
    return LegacyDialogs::ShowHostedDialog<TSetClientDataDlg>(
        Host, RoleTextsOf(RoleText).editorCaption,
        [&](QWidget* owner) {
            return std::make_unique<TSetClientDataDlg>(Settings, DataFolder, CurrentName, RoleText, Host, owner);
        },
        [](TSetClientDataDlg&) {});
}

// the address book

TEditClientDetailsDlg::TEditClientDetailsDlg(const QString& DataFolder, const LegacyDialogs::DialogHost& Host,
                                             QWidget* parent)
    : QDialog(parent), m_dataFolder(DataFolder), m_host(Host)
{
    setObjectName(QStringLiteral("EditClientDetailsDlg"));
    setWindowTitle(QStringLiteral("Add/edit client details"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(427, 231);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    ClientEdit = new QComboBox(this);
    form->addRow(QStringLiteral("Client name"), ClientEdit);
    const auto edit = [&](QLineEdit*& e, const QString& label) {
        e = new QLineEdit(this);
        form->addRow(label, e);
    };
    edit(ClientAddressEdit, QStringLiteral("Address line 1"));
    edit(ClientAddress2Edit, QStringLiteral("Address line 2"));
    edit(ClientSuburbEdit, QStringLiteral("Town / suburb"));
    ClientStateComboBox = new QComboBox(this);
    ClientStateComboBox->setEditable(true);
    ClientStateComboBox->addItems(StateNames());
    ClientStateComboBox->setCurrentIndex(-1);
    form->addRow(QStringLiteral("State"), ClientStateComboBox);
    edit(ClientPostCodeEdit, QStringLiteral("Post code"));
    edit(ClientPhoneEdit, QStringLiteral("Phone"));
    edit(ClientMobileEdit, QStringLiteral("Mobile"));
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    AddBtn = new QPushButton(QStringLiteral("Add"), this);
    DeleteBtn = new QPushButton(QStringLiteral("Delete"), this);
    FinishedBtn = new QPushButton(QStringLiteral("Close"), this);
    for (QPushButton* b : {AddBtn, DeleteBtn, FinishedBtn})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    refill();
    connect(ClientEdit, qOverload<int>(&QComboBox::activated), this, &TEditClientDetailsDlg::ClientEditClick);
    connect(AddBtn, &QPushButton::clicked, this, &TEditClientDetailsDlg::AddBtnClick);
    connect(DeleteBtn, &QPushButton::clicked, this, &TEditClientDetailsDlg::DeleteBtnClick);
    connect(FinishedBtn, &QPushButton::clicked, this, &TEditClientDetailsDlg::FinishedBtnClick);
}

QString TEditClientDetailsDlg::file() const
{
    return AddressBookFile(m_dataFolder);
}

void TEditClientDetailsDlg::refill()
{
    QStringList names = SectionKeys(file(), QStringLiteral("client"));
    names.sort(Qt::CaseInsensitive);
    ClientEdit->clear();
    ClientEdit->addItems(names);
    m_currentName.clear();
    if (names.isEmpty()) {
        ClientEdit->setCurrentIndex(-1);
        ClientAddressEdit->setEnabled(false);
        DeleteBtn->setEnabled(false);
        return;
    }
    ClientEdit->setCurrentIndex(0);
    ClientEditClick(0);
}

bool TEditClientDetailsDlg::SaveClientAddress()
{
    if (m_currentName.isEmpty())
        return true;
    const AddressBookEntry e{ClientAddressEdit->text(),  ClientAddress2Edit->text(),
                             ClientSuburbEdit->text(),   ClientStateComboBox->currentText(),
                             ClientPostCodeEdit->text(), ClientPhoneEdit->text(),
                             ClientMobileEdit->text()};
    for (const QString& field : {e.address, e.address2, e.suburb, e.state, e.postCode, e.phone, e.mobile}) {
        const QString problem = UnstorableAddressFieldMessage(field);
        if (!problem.isEmpty()) {
            newkelvrawerr::KELVRAShowMessage(problem, m_host.application, m_host.screen);
            return false;
        }
    }
    TKXIniFile ini(file());
    if (!ini.WriteString(QStringLiteral("client"), m_currentName, JoinAddressBookValue(e))) {
        reportIniFailure(ini, m_host);
        return false;
    }
    return true;
}

void TEditClientDetailsDlg::ClientEditClick(int Index)
{
    if (Index < 0)
        return;
    SaveClientAddress();
    ClientEdit->setCurrentIndex(Index);
    ClientAddressEdit->setEnabled(true);
    DeleteBtn->setEnabled(true);
    const QString name = ClientEdit->itemText(Index);
    const AddressBookEntry e =
        SplitAddressBookValue(TKXIniFile(file()).ReadString(QStringLiteral("client"), name, QString()));
    ClientAddressEdit->setText(e.address);
    ClientAddress2Edit->setText(e.address2);
    ClientSuburbEdit->setText(e.suburb);
    ClientStateComboBox->setEditText(e.state);
    ClientPostCodeEdit->setText(e.postCode);
    ClientPhoneEdit->setText(e.phone);
    ClientMobileEdit->setText(e.mobile);
    m_currentName = name;
}

void TEditClientDetailsDlg::AddBtnClick()
{
    QString name;
    if (!promptText(this, QStringLiteral("Add new client"), QStringLiteral("Clients Name"), name))
        return;
    const QString problem = UnstorableNameMessage(name);
    if (!problem.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(problem, m_host.application, m_host.screen);
        return;
    }
    SaveClientAddress();
    m_currentName.clear();
    ClientEdit->addItem(name);
    const int at = ClientEdit->count() - 1;
    ClientEdit->setCurrentIndex(at);
    ClientEditClick(at);
}

void TEditClientDetailsDlg::DeleteBtnClick()
{
    const QString name = ClientEdit->currentText();
    if (name.isEmpty())
        return;
    if (newkelvrawerr::KELVRAMessageDlg(QStringLiteral("Do you wish to remove ") + name + QLatin1Char('?'),
                                        mtWarning, mbYes | mbNo, 0, m_host.application, m_host.screen) != mrYes)
        return;
    TKXIniFile ini(file());
    QStringList keys;
    ini.ReadSection(QStringLiteral("client"), keys);
    QStringList values;
    for (const QString& key : keys)
        values << ini.ReadString(QStringLiteral("client"), key, QString());
    ini.beginUpdate();
    ini.EraseSection(QStringLiteral("client"));
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys[i] != name)
            ini.WriteString(QStringLiteral("client"), keys[i], values[i]);
    }
    if (!ini.endUpdate())
        reportIniFailure(ini, m_host);
    refill();
}

void TEditClientDetailsDlg::FinishedBtnClick()
{
    if (SaveClientAddress())
        accept();
}

bool ShowEditClientDetailsDlg(const LegacyDialogs::DialogHost& Host, const QString& DataFolder)
{
    return LegacyDialogs::ShowHostedDialog<TEditClientDetailsDlg>(
        Host, QStringLiteral("Add/edit client details"),
        [&](QWidget* owner) { return std::make_unique<TEditClientDetailsDlg>(DataFolder, Host, owner); },
        [](TEditClientDetailsDlg&) {});
}

} // namespace KelvraCommonInputDialogs
