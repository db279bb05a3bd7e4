#include "dialogs/LumoraSystemDataDlg.h"

#include "core/controls/TKXNumEdit.h"
#include "core/controls/newkelvrawerr.h"
#include "core/files/KelvraFileCopy.h"
#include "core/files/SuitePaths.h"
#include "dialogs/DialogFilePicker.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/ConnectionsDataClass.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace SystemDataRules {

QSize NailGridSize(int Rows)
{
    return Rows > 9 ? QSize(193, 176) : QSize(175, Rows * 19 + 5);
}

QStringList DataBaseCopyFiles()
{
    // the user's sheeting materials are copied under the name the sheeting
    // material list reads
    return {QStringLiteral("Additional Items.DTA"), QStringLiteral("Client Data.DTA"),
            QStringLiteral("Customers.XLS"),        QStringLiteral("KODRELCODES.SYS"),
            QStringLiteral("Loadprofile.dta"),      QStringLiteral("Shortcutnotes.dta"),
            QStringLiteral("User Sheeting Material Data.DTA"), QStringLiteral("UserTimberlist.dta"),
            QStringLiteral("Userwalltype.dta"),     QStringLiteral("WallOrder.DTA")};
}

namespace {

QString clean(const QString& Folder)
{
    return QDir::cleanPath(QFileInfo(SuitePaths::fromStored(Folder)).absoluteFilePath());
}

bool ensureFolder(const QString& Folder)
{
    if (QFileInfo(Folder).isDir() || QDir().mkdir(Folder))
        return true;
    newkelvrawerr::KELVRAShowMessage(QStringLiteral("The folder ") + Folder + QStringLiteral(" could not be created."));
    return false;
}

// Copies each file of Names that Source holds into Target, keeping every
// file Target already has.
bool copyMissing(const QString& Source, const QString& Target, const QStringList& Names)
{
    bool ok = true;
    for (const QString& name : Names) {
        const QString from = SuitePaths::resolve(Source, name);
        if (!QFileInfo(from).isFile())
            continue;
        const QString to = SuitePaths::resolve(Target, QFileInfo(from).fileName());
        if (QFileInfo::exists(to))
            continue;
        ok = KelvraFileCopy::CopyFile(from, to) && ok;
    }
    return ok;
}

} // namespace

bool AsksToCopyDataBase(const QString& Folder, const QString& SystemPath)
{
    return !QFileInfo::exists(SuitePaths::resolve(Folder, QStringLiteral("WallOrder.DTA")))
           && clean(Folder) != clean(SystemPath);
}

bool CopyDataBase(const QString& SystemPath, const QString& Folder)
{
    const QString target = clean(Folder) + QLatin1Char('/');
    if (!ensureFolder(target))
        return false;
    bool ok = copyMissing(SystemPath, target, DataBaseCopyFiles());
    const QString costs = SuitePaths::resolve(SystemPath, QStringLiteral("COST PROFILES/"));
    const QString costTarget = SuitePaths::resolve(target, QStringLiteral("COST PROFILES/"));
    if (!ensureFolder(costTarget))
        return false;
    if (QFileInfo(costs).isDir())
        ok = copyMissing(costs, costTarget, QDir(costs).entryList(QDir::Files)) && ok;
    return ok;
}

} // namespace SystemDataRules

namespace {

QString withSeparator(QString Folder)
{
    if (!Folder.endsWith(QLatin1Char('/')) && !Folder.endsWith(QLatin1Char('\\')))
        Folder += QLatin1Char('/');
    return Folder;
}

} // namespace

TLumoraSystemDataDlg::TLumoraSystemDataDlg(QWidget* Parent, TLumoraSystemData& SystemData, const QString& SystemPath,
                                           bool ShowOrderLocation)
    : QDialog(Parent), m_data(SystemData), m_systemPath(SystemPath)
{
    setWindowTitle(QStringLiteral("System Data"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    int row = 0;
    const auto box = [&](const char* name, const char* caption) {
        auto* b = new QCheckBox(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        grid->addWidget(b, row++, 0, 1, 3);
        return b;
    };
    const auto spin = [&](const char* name, int min, int max) {
        auto* s = new QSpinBox(this);
        s->setObjectName(QString::fromLatin1(name));
        s->setRange(min, max);
        return s;
    };
    m_printColor = box("PrintColorEdit", "Print in Color");
    m_spellCheck = box("chbSpellCheck", "Do automatic spell check");
    m_showCost = box("ShowCostEdit", "Show Cost");
    m_numCols = spin("NumColsEdit", 1, 8);
    grid->addWidget(new QLabel(QStringLiteral("Number of columns for printing Lumora I-Joist details"), this), row, 0, 1, 2);
    grid->addWidget(m_numCols, row++, 2);
    m_postByOthers = box("PostByOthersEdit", "Show Post in Takeoff Schedule");
    m_printToScale = box("PrintToScaleEdit", "Print Takeoff plans to scale");
    m_printScale = spin("PrintScaleEdit", 0, 10000);
    grid->addWidget(new QLabel(QStringLiteral("Scale   1:"), this), row, 1);
    grid->addWidget(m_printScale, row++, 2);
    m_bracketsAsBoxes = box("BracketsAsBoxesEdit", "Show brackets as number of boxes.");
    m_showElevations = box("ShowElevationsSelect", "Show elevations when printing bracing details");
    m_autoSave = box("AutoSaveSelect", "Autosave Takeoff Data");
    m_autoSaveDelay = spin("AutoSaveDelayEdit", 1, 60);
    grid->addWidget(new QLabel(QStringLiteral("every"), this), row, 0);
    grid->addWidget(m_autoSaveDelay, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("minutes"), this), row++, 2);
    m_checkForUpdates = box("CheckForUpdatesSelect", "Automatically check for updates");
    m_updateDays = spin("AutoUpdateNumberOfDaysEdit", 1, 60);
    grid->addWidget(new QLabel(QStringLiteral("every"), this), row, 0);
    grid->addWidget(m_updateDays, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("days"), this), row++, 2);
    m_cuttingLength = box("DetermineCuttingLengthEdit", "Fit Takeoff order lengths to stock lengths");
    m_cuttingLength->hide();
    m_costIncrease = new TKXNumEdit(this);
    m_costIncrease->setObjectName(QStringLiteral("CostIncreaseEdit"));
    m_costIncrease->setFormat(KXNum_Real);
    m_costIncrease->setDecimalPlaces(1);
    m_costIncrease->setBoundMinEnabled(true);
    m_costIncrease->hide();

    const QString hint = QStringLiteral("When the nuber of nails are less than the value entered, the nails will not "
                                        "be included on the order schedule");
    auto* nailGroup = new QGroupBox(QStringLiteral("Min. Num. of nails/scews when ordering"), this);
    nailGroup->setToolTip(hint);
    auto* nailLayout = new QVBoxLayout(nailGroup);
    m_nails = new QTableWidget(0, 2, nailGroup);
    m_nails->setObjectName(QStringLiteral("MinNumNailsSelect"));
    m_nails->setToolTip(hint);
    m_nails->setHorizontalHeaderLabels({QStringLiteral("Nail"), QStringLiteral("Min Num of Nails/Screws")});
    m_nails->horizontalHeader()->hide();
    m_nails->verticalHeader()->hide();
    m_nails->verticalHeader()->setMinimumSectionSize(18);
    m_nails->verticalHeader()->setDefaultSectionSize(18);
    nailLayout->addWidget(m_nails);
    layout->addWidget(nailGroup);

    auto* dbPanel = new QGroupBox(QStringLiteral("Database Path"), this);
    dbPanel->setObjectName(QStringLiteral("DatabasePathPanel"));
    auto* dbLayout = new QHBoxLayout(dbPanel);
    m_dataBaseLabel = new QLabel(dbPanel);
    m_dataBaseLabel->setObjectName(QStringLiteral("DataBasePathLabel"));
    auto* selectDb = new QPushButton(QStringLiteral("Select Path"), dbPanel);
    selectDb->setObjectName(QStringLiteral("SelectDataBasePathBtn"));
    auto* asSystem = new QPushButton(QStringLiteral("Set as Program Path"), dbPanel);
    asSystem->setObjectName(QStringLiteral("SetAsSystemPathBtn"));
    dbLayout->addWidget(m_dataBaseLabel, 1);
    dbLayout->addWidget(selectDb);
    dbLayout->addWidget(asSystem);
    layout->addWidget(dbPanel);

    m_orderPanel = new QGroupBox(QStringLiteral("Ordano Order Location"), this);
    m_orderPanel->setObjectName(QStringLiteral("OrdanoLocationPanel"));
    auto* orderLayout = new QHBoxLayout(m_orderPanel);
    m_orderLabel = new QLabel(m_orderPanel);
    m_orderLabel->setObjectName(QStringLiteral("OrdanoFilePathLabel"));
    auto* selectOrder = new QPushButton(QStringLiteral("Select Path"), m_orderPanel);
    selectOrder->setObjectName(QStringLiteral("SelectOrdanoLocationBtn"));
    orderLayout->addWidget(m_orderLabel, 1);
    orderLayout->addWidget(selectOrder);
    layout->addWidget(m_orderPanel);
    m_orderPanel->setVisible(ShowOrderLocation);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OkBtn"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelBtn"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TLumoraSystemDataDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TLumoraSystemDataDlg::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_printToScale, &QCheckBox::toggled, m_printScale, &QWidget::setEnabled);
    connect(m_autoSave, &QCheckBox::toggled, m_autoSaveDelay, &QWidget::setEnabled);
    connect(selectDb, &QPushButton::clicked, this, &TLumoraSystemDataDlg::SelectDataBasePathBtnClick);
    connect(asSystem, &QPushButton::clicked, this, &TLumoraSystemDataDlg::SetAsSystemPathBtnClick);
    connect(selectOrder, &QPushButton::clicked, this, &TLumoraSystemDataDlg::SelectOrdanoLocationBtnClick);
    FormShow();
}

void TLumoraSystemDataDlg::FormShow()
{
    m_printColor->setChecked(m_data.GetPrintInColor());
    m_spellCheck->setChecked(m_data.GetDoSpellCheck());
    m_showCost->setChecked(m_data.GetShowCost());
    m_numCols->setValue(m_data.GetNumConnectCol());
    m_postByOthers->setChecked(m_data.GetShowPostByOthers());
    m_printToScale->setChecked(m_data.GetPrintToScale());
    m_printScale->setValue(m_data.GetPrintScale());
    m_bracketsAsBoxes->setChecked(m_data.GetBracketsAsBoxes());
    m_showElevations->setChecked(m_data.GetShowElevations());
    m_autoSave->setChecked(m_data.GetAutoSaveTakeoffData());
    m_autoSaveDelay->setValue(m_data.GetAutoSaveDelay());
    m_checkForUpdates->setChecked(m_data.GetCheckForUpdates());
    m_updateDays->setValue(m_data.GetAutoUpdateNumberOfDaysEdit());
    m_cuttingLength->setChecked(m_data.GetDetermineCuttingSchedule());
    m_costIncrease->setValue(m_data.GetDefaultCostIncreaseEdit_());
    m_printScale->setEnabled(m_printToScale->isChecked());
    m_autoSaveDelay->setEnabled(m_autoSave->isChecked());

    const TNailAndScrewDataClass nails(m_systemPath);
    QStringList descriptions;
    nails.GetAllDescriptions(descriptions);
    m_nails->setRowCount(int(descriptions.size()));
    for (int r = 0; r < descriptions.size(); ++r) {
        auto* name = new QTableWidgetItem(descriptions.at(r));
        name->setFlags(Qt::ItemIsEnabled);
        m_nails->setItem(r, 0, name);
        m_nails->setItem(r, 1, new QTableWidgetItem(QString::number(m_data.GetMinNumNails_(descriptions.at(r)))));
        m_nails->setRowHeight(r, 18);
    }
    const QSize size = SystemDataRules::NailGridSize(int(descriptions.size()));
    m_nails->setFixedSize(size);
    m_nails->setVerticalScrollBarPolicy(descriptions.size() > 9 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_nails->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_nails->setColumnWidth(0, 120);
    m_nails->setColumnWidth(1, 50);

    m_dataBasePath = m_data.GetDataBaseSystemPath(m_systemPath, true);
    m_orderLocation = m_data.GetOrdanoOrderFileLocation();
    updateLabels();
}

void TLumoraSystemDataDlg::updateLabels()
{
    m_dataBaseLabel->setText(QStringLiteral("Database Path : ") + m_dataBasePath);
    m_orderLabel->setText(QStringLiteral("Ordano File Location : ") + m_orderLocation);
}

void TLumoraSystemDataDlg::SelectDataBasePathBtnClick()
{
    const QString folder = dialogFilePicker().Folder(this, QStringLiteral("Database Path"),
                                                     SuitePaths::fromStored(m_dataBasePath));
    if (folder.isEmpty())
        return;
    m_dataBasePath = withSeparator(folder);
    updateLabels();
    if (SystemDataRules::AsksToCopyDataBase(m_dataBasePath, m_systemPath)
        && newkelvrawerr::KELVRAMessageDlg(SystemDataRules::CopyDataBaseQuestion, mtInformation, mbYes | mbNo, 0)
               == mrYes)
        SystemDataRules::CopyDataBase(m_systemPath, m_dataBasePath);
}

void TLumoraSystemDataDlg::SetAsSystemPathBtnClick()
{
    m_dataBasePath = m_systemPath;
    updateLabels();
}

void TLumoraSystemDataDlg::SelectOrdanoLocationBtnClick()
{
    const QString folder = dialogFilePicker().Folder(this, QStringLiteral("Ordano Order Location"),
                                                     SuitePaths::fromStored(m_orderLocation));
    if (folder.isEmpty())
        return;
    m_orderLocation = withSeparator(folder);
    updateLabels();
}

void TLumoraSystemDataDlg::accept()
{
    if (!TKXNumEdit::CheckTypedFields(this))
        return;
    if (m_printScale->isEnabled() && m_printScale->value() < 1) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("The print scale must be a value greater then 1"));
        return;
    }
    m_data.PutPrintInColor(m_printColor->isChecked());
    m_data.PutDoSpellCheck(m_spellCheck->isChecked());
    m_data.PutShowCost(m_showCost->isChecked());
    m_data.PutNumConnectCol(m_numCols->value());
    m_data.PutShowPostByOthers(m_postByOthers->isChecked());
    m_data.PutPrintToScale(m_printToScale->isChecked());
    if (m_printScale->isEnabled())
        m_data.PutPrintScale(m_printScale->value());
    m_data.PutBracketsAsBoxes(m_bracketsAsBoxes->isChecked());
    m_data.PutShowElevations(m_showElevations->isChecked());
    m_data.PutAutoSaveTakeoffData(m_autoSave->isChecked());
    m_data.PutAutoSaveDelay(m_autoSaveDelay->value());
    m_data.PutCheckForUpdates(m_checkForUpdates->isChecked());
    m_data.PutAutoUpdateNumberOfDaysEdit(m_updateDays->value());
    m_data.PutDetermineCuttingSchedule(m_cuttingLength->isChecked());
    m_data.PutDataBaseSystemPath(m_dataBasePath);
    m_data.PutOrdanoOrderFileLocation(m_orderLocation);
    m_data.PutDefaultCostIncreaseEdit(m_costIncrease->Value());
    for (int r = 0; r < m_nails->rowCount(); ++r) {
        bool ok = false;
        const int number = m_nails->item(r, 1) ? m_nails->item(r, 1)->text().trimmed().toInt(&ok) : 0;
        m_data.PutMinNumNails_(m_nails->item(r, 0)->text(), ok ? number : 0);
    }
    QDialog::accept();
}

bool ShowSystemDataDlg(QWidget* Parent, TLumoraSystemData& SystemData, const QString& SystemPath,
                       bool ShowOrderLocation)
{
    TLumoraSystemDataDlg dialog(Parent, SystemData, SystemPath, ShowOrderLocation);
    return dialog.exec() == QDialog::Accepted;
}
