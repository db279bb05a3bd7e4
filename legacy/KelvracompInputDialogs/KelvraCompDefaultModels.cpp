/*
 * Keeps reusable member models in a folder, with the members in one file and their dynamic loads
 * in another, joined by a shared mark. Saving picks or reuses a mark, writes the member and then
 * its loads; loading copies chosen fields of a model into another member; deleting removes the
 * mark from both files. A damaged load data file is read up to the damage, and the user is asked
 * before it is rewritten. The three dialogs sort models by place, and the index in Places ties
 * radio buttons, tabs and mark lists together.
 */
#include "legacy/KelvracompInputDialogs/KelvraCompDefaultModels.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/DLDFile.h"
#include "core/load/TDynamicLoadData.h"
#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/MemberFileMaintenance.h"
#include "model/member/TKelvracompData.h"
#include "legacy/KelvracompInputDialogs/KelvraCompDeleteMarksDialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace KelvracompInputDialogs {

namespace KelvraCompDefaultModels {

namespace {

MessageHost messageHost(const LegacyDialogs::DialogHost& host)
{
    return MessageHost{host.application, host.screen};
}

bool modelFileExists(const QString& folder)
{
    // Folder and file name are joined as they are, with no separator put in between.
    return QFileInfo::exists(folder + ModelFile);
}

// The models' load data file read as far as it goes: true when it is whole
// (or missing); otherwise false with the records read before the damage.
bool readLoadData(const QString& folder, std::vector<TDLD>& readable, QString& why)
{
    readable.clear();
    const QString path = DLDFile::fileName(folder, LoadDataFile);
    // A missing file counts as whole, since there is nothing in it that a save could lose.
    if (!QFileInfo::exists(path))
        return true;
    QByteArray bytes;
    if (!DLDFile::readFileBytes(path, bytes, why))
        return false;
    // A file of another version is read in one go, so it yields either all its records or none.
    // Only the current version is read record by record below.
    if (DLDFile::versionOf(bytes) != DLDFile::CurrentVersion) {
        DLDFile::Contents contents;
        if (!DLDFile::readBytes(bytes, contents, why))
            return false;
        readable = contents.records;
        return true;
    }
    std::vector<DLDFile::RecordExtent> extents;
    // The extents are used even when the index reports damage, which is how the records ahead of
    // it are recovered.
    const bool whole = DLDFile::indexRecords(bytes, extents, why);
    for (const DLDFile::RecordExtent& e : extents) {
        TDLD record;
        QString ignored;
        // Stops at the first record that fails, so the result is an unbroken run from the start of
        // the file.
        if (!DLDFile::readRecord(bytes, e, record, ignored))
            break;
        readable.push_back(record);
    }
    return whole;
}

QString damagedLoadDataText(const QString& folder, std::size_t readable)
{
    return QStringLiteral("The file ") + DLDFile::fileName(folder, LoadDataFile)
        + QStringLiteral(" is damaged: only the load data of its first %1 records could be read.").arg(readable);
}

// Before the models' load data file is written: a damaged file is told and
// rewritten with the records read before the damage only when the user
// agrees that its unreadable rest will be lost. False when it stays.
bool loadDataFileWritable(const QString& folder, const LegacyDialogs::DialogHost& host)
{
    std::vector<TDLD> readable;
    QString why;
    // A whole file is left as it is; nothing is rewritten on this path.
    if (readLoadData(folder, readable, why))
        return true;
    const QString path = DLDFile::fileName(folder, LoadDataFile);
    if (newkelvrawerr::KELVRAMessageDlg(
            damagedLoadDataText(folder, readable.size())
                + QStringLiteral("\nSaving rewrites it with the load data that could be read: the unreadable rest "
                                 "of the file will be lost.\nDo you wish to save?"),
            mtWarning, mbYes | mbNo, 0, host.application, host.screen)
        != mrYes)
        return false;
    // Reached only after a Yes. The readable records replace the file, so the save that follows
    // starts from a file without the damaged rest.
    if (!DLDFile::writeFile(path, readable, why, true)) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("The file ") + path + QStringLiteral(" could not be written: ")
                                             + why,
                                         host.application, host.screen);
        return false;
    }
    return true;
}

} // namespace

// The position in this list is the radio button id, the tab index and the index of the mark lists,
// so reordering it must suit them all. The letter is what a model stores and is filtered by.
const QList<ModelPlace>& Places()
{
    static const QList<ModelPlace> places{{" Roof", "Roof", "R"},
                                          {" Wall", "Wall", "W"},
                                          {" Lintel", "Lintel", "L"},
                                          {" Floor", "Floor", "F"},
                                          {" Special", "Special", "S"}};
    return places;
}

QString NewModelMark(const QString& Folder, const LegacyDialogs::DialogHost& Host)
{
    // With no model file there are no marks to clash with.
    if (!modelFileExists(Folder))
        return QStringLiteral("DM1");
    bool refused = false;
    QStringList marks;
    KelvraCompMemberDataTransfer::GetAllMarks(mct_Australia, Folder, ModelFile, messageHost(Host), refused, false,
                                              false, 0, nullptr, nullptr, nullptr, nullptr, &marks);
    // Takes the lowest free number from 2 upwards: with DM1, DM2 and DM4 in the file the result is
    // DM3. Once the file exists, DM1 is not given out again, even if it has been deleted.
    int n = 2;
    while (marks.contains(QStringLiteral("DM%1").arg(n)))
        ++n;
    return QStringLiteral("DM%1").arg(n);
}

// Returns false when the description is blank, when the user declines or when the model could not
// be written, so the dialog can stay open.
bool SaveDefaultModel(const QString& Folder, TKelvracompData& Member, TDynamicLoadData& XData,
                      TDynamicLoadData& YData, const QString& Description, int Place,
                      const LegacyDialogs::DialogHost& Host)
{
    if (Description.trimmed().isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("Enter a description before saving."), Host.application,
                                         Host.screen);
        return false;
    }
    // a damaged load data file is never written over unasked
    if (!loadDataFileWritable(Folder, Host))
        return false;
    QString modelMark = NewModelMark(Folder, Host);
    if (modelFileExists(Folder)) {
        bool refused = false;
        QStringList marks;
        QStringList descriptions;
        KelvraCompMemberDataTransfer::GetAllMarks(mct_Australia, Folder, ModelFile, messageHost(Host), refused,
                                                  false, false, 0, nullptr, nullptr, nullptr, &descriptions, &marks);
        // The description identifies a model for the user, and an exact match, including case, is
        // needed. Both lists come from one call, so the position found also gives the mark; the
        // size check covers lists of unequal length.
        const qsizetype same = descriptions.indexOf(Description);
        if (same >= 0 && same < marks.size()) {
            if (newkelvrawerr::KELVRAMessageDlg(QStringLiteral("A model \"") + Description
                                                    + QStringLiteral("\" already exists. Do you wish to overwrite "
                                                                     "this?"),
                                                mtWarning, mbYes | mbNo, 0, Host.application, Host.screen)
                != mrYes)
                return false;
            // Reusing the mark makes the save replace that model instead of adding a second one
            // with the same description.
            modelMark = marks.at(same);
        }
    }
    TBeamDetails& record = Member.GetBeamDataRecord();
    // A place outside the list falls back to the first entry, letter "R".
    record.MemberTypeMark = Places().value(Place, Places().first()).letter;
    const str15 ownMark = record.BM_Mark;
    const str15 ownLoadMark = record.LD_Mark;
    const QString ownDescription = record.Description;
    // The model's marks and description stand in the live record just long enough to be copied.
    // The member gets its own back before the file is written, so a failed save does not leave it
    // with the model's identity.
    record.BM_Mark = modelMark;
    record.LD_Mark = modelMark;
    record.Description = Description;
    TBeamDetails copy = record;
    record.BM_Mark = ownMark;
    record.LD_Mark = ownLoadMark;
    record.Description = ownDescription;
    bool written = false;
    KelvraCompMemberDataTransfer::SaveMemberData(mct_Australia, Folder, ModelFile, messageHost(Host), copy,
                                                 &written, true);
    // Stops before the loads, so none are stored for a model that was not written.
    if (!written)
        return false;
    if (copy.UseKelvraDLDLoadStructure) {
        // Both axes are saved under the model's mark, not the member's, because loading looks them
        // up by that mark.
        XData.Save(Folder, LoadDataFile, modelMark, LA_Xaxis_);
        YData.Save(Folder, LoadDataFile, modelMark, LA_Yaxis_);
    } else {
        // When a model is overwritten, the mark may still have loads from its earlier content;
        // they are removed if the new one has none of this kind.
        XData.DeleteMark(Folder, LoadDataFile, modelMark);
    }
    return true;
}

// Fills two lists that run in step: entry i of Shown is the text for entry i of Marks. Without a
// model file both come back empty.
void ModelList(const QString& Folder, const QString& Letter, QStringList& Marks, QStringList& Shown,
               const LegacyDialogs::DialogHost& Host)
{
    Marks.clear();
    Shown.clear();
    if (!modelFileExists(Folder))
        return;
    QStringList descriptions;
    KelvraCompMemberDataTransfer::GetAllMarksOfType(Folder, ModelFile, QString(), messageHost(Host), Letter,
                                                    descriptions, Marks);
    // Keeps the text before the first comma: "Rafter, long span" is shown as "Rafter". One entry
    // is added for each description, so the lists stay in step.
    for (const QString& d : descriptions)
        Shown.append(d.section(u',', 0, 0));
}

// Asks about each model in turn and returns the marks the user agreed to delete. A No skips that
// model and goes on with the next.
QStringList DeleteModels(const QString& Folder, const QStringList& Marks, const QStringList& Shown,
                         const LegacyDialogs::DialogHost& Host)
{
    QStringList erased;
    // Ends with the shorter list, so each question has both a mark and a text.
    for (qsizetype i = 0; i < Marks.size() && i < Shown.size(); ++i) {
        if (newkelvrawerr::KELVRAMessageDlg(QStringLiteral("Do you wish to delete \"") + Shown.at(i)
                                                + QStringLiteral("\"?"),
                                            mtInformation, mbYes | mbNo, 0, Host.application, Host.screen)
            != mrYes)
            continue;
        KelvraCompMemberDataTransfer::EraseAMark(Folder, ModelFile, Marks.at(i), messageHost(Host), true);
        // The object serves only to reach DeleteMark. Without this step the loads would stay
        // behind, and a later model given the same mark could pick them up.
        TDynamicLoadData data;
        data.DeleteMark(Folder, LoadDataFile, Marks.at(i));
        erased.append(Marks.at(i));
    }
    return erased;
}

} // namespace KelvraCompDefaultModels

// Copies a model's settings into Details and its loads into the two objects, either of which may
// be null.
void LoadDefaultModel(const QString& Path, const QString& ModelName, TBeamDetails& Details,
                      TDynamicLoadData* DynamicLoadData1, TDynamicLoadData* DynamicLoadData2,
                      const LegacyDialogs::DialogHost& Host)
{
    using namespace KelvraCompDefaultModels;
    // The model is read into a record of its own, so a failed read leaves Details untouched.
    auto model = KELVRAcompconstants::CreateBeamDetails();
    if (!KelvraCompMemberDataTransfer::LoadMemberData(mct_Australia, Path, ModelFile, messageHost(Host), true,
                                                      ModelName, *model))
        return;
    const TBeamDetails& m = *model;
    // Fields are copied one by one instead of assigning the record, so that BM_Mark and LD_Mark,
    // among others, remain the target member's own. A new field of TBeamDetails reaches a loaded
    // member only if it is added here.
    Details.Description = m.Description;
    Details.Note = m.Note;
    Details.MemberTypeMark = m.MemberTypeMark;
    Details.NumElementstoformGrid = m.NumElementstoformGrid;
    Details.RestraintsXAxis = m.RestraintsXAxis;
    Details.RestraintsYAxis = m.RestraintsYAxis;
    Details.VariableArray = m.VariableArray;
    Details.LoadVariableArray = m.LoadVariableArray;
    Details.UserDefinedLoadCombHeading = m.UserDefinedLoadCombHeading;
    Details.UserDefinedLoadModFactors = m.UserDefinedLoadModFactors;
    Details.UserDefinedModifyLCombByPitch = m.UserDefinedModifyLCombByPitch;
    Details.UserDefinedDeflectionArray = m.UserDefinedDeflectionArray;
    Details.LoadData = m.LoadData;
    Details.PrintToSched = m.PrintToSched;
    Details.PrintToComps = m.PrintToComps;
    Details.XSectPath = m.XSectPath;
    Details.XSectFName = m.XSectFName;
    Details.UseKelvraDLDLoadStructure = m.UseKelvraDLDLoadStructure;
    Details.Bearing = m.Bearing;
    Details.BitMap = m.BitMap;
    Details.MemberLocation = m.MemberLocation;
    Details.ApplyAditionalPointLoad = m.ApplyAditionalPointLoad;
    Details.WSP = m.WSP;
    Details.WSU = m.WSU;
    Details.WSS = m.WSS;
    Details.Cyclonic = m.Cyclonic;
    Details.CPT1Cyc = m.CPT1Cyc;
    Details.CPT1NonCyc = m.CPT1NonCyc;
    Details.CPT2Cyc = m.CPT2Cyc;
    Details.CPT2NonCyc = m.CPT2NonCyc;
    Details.CPT3Cyc = m.CPT3Cyc;
    Details.CPT3NonCyc = m.CPT3NonCyc;
    Details.CPT4Cyc = m.CPT4Cyc;
    Details.CPT4NonCyc = m.CPT4NonCyc;
    Details.mat = m.mat;
    Details.TimberRecord = m.TimberRecord;
    Details.SteelRecord = m.SteelRecord;
    for (auto [data, axis] : {std::pair{DynamicLoadData1, LA_Xaxis_}, std::pair{DynamicLoadData2, LA_Yaxis_}}) {
        if (!data)
            continue;
        // A model without this kind of load empties the object, so loads from before do not
        // remain. Otherwise a failed Load counts as damage only when it leaves an error text;
        // without one it is passed over silently.
        if (!m.UseKelvraDLDLoadStructure) {
            data->ClearData();
        } else if (!data->Load(Path, LoadDataFile, ModelName, axis) && !data->lastError().isEmpty()) {
            // a damaged file: the load data read before the damage is offered
            std::vector<TDLD> readable;
            QString why;
            // The result is not needed, as Load has already failed; the records before the damage
            // are.
            readLoadData(Path, readable, why);
            // With both objects given, only the first axis shows the message, so one damaged file
            // is not announced twice. The second does so when it is the only one.
            if (data == DynamicLoadData1 || !DynamicLoadData1)
                newkelvrawerr::KELVRAShowMessage(damagedLoadDataText(Path, readable.size()), Host.application,
                                                 Host.screen);
            for (const TDLD& d : readable) {
                // The mark is compared with the first 15 characters of the name, and the axis must
                // agree too, since both axes are stored under one mark. With no match the object
                // stays as Load left it.
                if (d.Mark.toQString() == ModelName.left(15) && d.Axis == axis) {
                    data->DLD = d;
                    break;
                }
            }
        }
    }
}

namespace {

// Builds an exclusive set of radio buttons, one for each place, whose ids are indexes into Places.
QButtonGroup* placeRadios(QWidget* owner, QVBoxLayout* layout, const QString& title, int columns)
{
    auto* box = new QGroupBox(title, owner);
    auto* grid = new QGridLayout(box);
    auto* group = new QButtonGroup(owner);
    const QList<KelvraCompDefaultModels::ModelPlace>& places = KelvraCompDefaultModels::Places();
    // Rounds up so that the last places get a row as well: 5 places in 2 columns give (5 + 2 - 1)
    // / 2 = 3 rows.
    const int rows = (static_cast<int>(places.size()) + columns - 1) / columns;
    for (int i = 0; i < places.size(); ++i) {
        auto* radio = new QRadioButton(places.at(i).item, box);
        group->addButton(radio, i);
        // Fills downwards, then across. With 3 rows, index 2 goes to row 2 of column 0 and index 3
        // to row 0 of column 1.
        grid->addWidget(radio, i % rows, i / rows);
    }
    // One button is checked from the start, so checkedId gives a valid place even if the user
    // never clicks.
    group->button(0)->setChecked(true);
    layout->addWidget(box);
    return group;
}

} // namespace

// Member and both load objects are held by reference and must outlive the dialog.
TKelvraCompDefaultModelSaveDlg::TKelvraCompDefaultModelSaveDlg(const QString& Folder, TKelvracompData& Member,
                                                               TDynamicLoadData& XData, TDynamicLoadData& YData,
                                                               const LegacyDialogs::DialogHost& Host, QWidget* parent)
    : QDialog(parent), m_folder(Folder), m_member(Member), m_x(XData), m_y(YData), m_host(Host)
{
    auto* layout = new QVBoxLayout(this);
    DescriptionEdit = new QLineEdit(Member.GetBeamDataRecord().Description, this);
    // Also shortens a longer description already in the box to 100 characters.
    DescriptionEdit->setMaxLength(100);
    DescriptionEdit->setToolTip(QStringLiteral("Key in the name of the default model."));
    layout->addWidget(DescriptionEdit);
    RadioGroup1 = placeRadios(this, layout, QStringLiteral(" Select where current model acts "), 1);
    auto* buttons = new QDialogButtonBox(this);
    // The action role does not make the button box emit accepted; closing is left to SaveBtnClick.
    QPushButton* save = buttons->addButton(QStringLiteral("Save"), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("SaveBtn"));
    save->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    connect(save, &QPushButton::clicked, this, &TKelvraCompDefaultModelSaveDlg::SaveBtnClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TKelvraCompDefaultModelSaveDlg::SaveBtnClick()
{
    // A refused or failed save keeps the dialog open with its entries, so the user can correct the
    // description and try again.
    if (KelvraCompDefaultModels::SaveDefaultModel(m_folder, m_member, m_x, m_y, DescriptionEdit->text(),
                                                  RadioGroup1->checkedId(), m_host))
        accept();
}

TKelvraCompDefaultModelLoadDlg::TKelvraCompDefaultModelLoadDlg(const QString& Folder,
                                                               const LegacyDialogs::DialogHost& Host, QWidget* parent)
    : QDialog(parent)
{
    auto* layout = new QVBoxLayout(this);
    RadioGroup1 = placeRadios(this, layout, QStringLiteral(" Select models to display "), 2);
    CheckListBox1 = new QListWidget(this);
    layout->addWidget(CheckListBox1);
    auto* hint = new QLabel(QStringLiteral("Click onto the model that you wish to load"), this);
    hint->setStyleSheet(QStringLiteral("color: red"));
    layout->addWidget(hint);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* load = buttons->addButton(QStringLiteral("Load"), QDialogButtonBox::AcceptRole);
    load->setObjectName(QStringLiteral("LoadBtn"));
    load->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    connect(load, &QPushButton::clicked, this, &TKelvraCompDefaultModelLoadDlg::LoadBtnClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(RadioGroup1, &QButtonGroup::idClicked, this, &TKelvraCompDefaultModelLoadDlg::RadioGroup1Click);
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this](QListWidgetItem* changed) {
        // Unchecking the other entries emits itemChanged again, and m_checking stops those calls.
        // Clearing a check mark is ignored, so having no entry checked is possible.
        if (m_checking || changed->checkState() != Qt::Checked)
            return;
        m_checking = true; // only the clicked entry stays checked
        for (int i = 0; i < CheckListBox1->count(); ++i)
            if (CheckListBox1->item(i) != changed)
                CheckListBox1->item(i)->setCheckState(Qt::Unchecked);
        m_checking = false;
    });
    // Stays in force until the constructor ends, because the models of every place are read here.
    // Changing the place afterwards needs no file access.
    const KelvraCompDeleteMarksDialog::BusyCursor busy;
    for (const KelvraCompDefaultModels::ModelPlace& place : KelvraCompDefaultModels::Places()) {
        QStringList marks;
        QStringList shown;
        KelvraCompDefaultModels::ModelList(Folder, place.letter, marks, shown, Host);
        m_marks.append(marks);
        m_shown.append(shown);
    }
    // Fills the list by hand: idClicked reports the user's clicks, not the button checked in code.
    RadioGroup1Click(0);
}

void TKelvraCompDefaultModelLoadDlg::RadioGroup1Click(int Place)
{
    // Has to match the list on view, since LoadBtnClick uses it to find the marks.
    m_place = Place;
    // Setting up the entries emits itemChanged as well; the flag keeps the single-choice handler
    // out of it.
    m_checking = true;
    CheckListBox1->clear();
    for (const QString& s : m_shown.value(Place)) {
        auto* item = new QListWidgetItem(s, CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    m_checking = false;
}

void TKelvraCompDefaultModelLoadDlg::LoadBtnClick()
{
    // Stays empty when nothing is checked, and the dialog is accepted all the same, so the caller
    // has to expect an empty mark. The row number is the index into the marks, which means the
    // list must not be sorted.
    ChosenMark.clear();
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (CheckListBox1->item(i)->checkState() == Qt::Checked)
            ChosenMark = m_marks.value(m_place).value(i);
    accept();
}

// Shows one tab with a checkable list for each place. Unlike the load dialog, any number of
// entries can be checked.
TKelvraCompDefaultModelDeleteDlg::TKelvraCompDefaultModelDeleteDlg(const QString& Folder,
                                                                   const LegacyDialogs::DialogHost& Host,
                                                                   QWidget* parent)
    : QDialog(parent), m_folder(Folder), m_host(Host)
{
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    for (const KelvraCompDefaultModels::ModelPlace& place : KelvraCompDefaultModels::Places()) {
        QStringList marks;
        QStringList shown;
        KelvraCompDefaultModels::ModelList(Folder, place.letter, marks, shown, Host);
        auto* list = new QListWidget(tabs);
        for (const QString& s : shown) {
            auto* item = new QListWidgetItem(s, list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        tabs->addTab(list, place.tab);
        // Lists and m_marks grow together, so one tab index finds both the list and its marks.
        Lists.append(list);
        m_marks.append(marks);
    }
    layout->addWidget(tabs);
    auto* hint = new QLabel(QStringLiteral("Click onto the models that you wish to delete"), this);
    hint->setStyleSheet(QStringLiteral("color: red"));
    layout->addWidget(hint);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("Delete"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OkBtn"));
    ok->setToolTip(QStringLiteral("Delete the selected members"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setToolTip(QStringLiteral("Ignore changes and return,"));
    layout->addWidget(buttons);
    connect(ok, &QPushButton::clicked, this, &TKelvraCompDefaultModelDeleteDlg::OkBtnClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TKelvraCompDefaultModelDeleteDlg::OkBtnClick()
{
    // Goes through every tab, not just the one on view. A tab without checked entries passes empty
    // lists, for which DeleteModels asks nothing.
    for (qsizetype t = 0; t < Lists.size(); ++t) {
        QStringList marks;
        QStringList shown;
        for (int i = 0; i < Lists.at(t)->count(); ++i)
            if (Lists.at(t)->item(i)->checkState() == Qt::Checked) {
                marks.append(m_marks.at(t).value(i));
                shown.append(Lists.at(t)->item(i)->text());
            }
        KelvraCompDefaultModels::DeleteModels(m_folder, marks, shown, m_host);
    }
    // Closes whatever the answers were; the models refused one by one are simply kept.
    accept();
}

bool ShowKelvraCompDefaultModelSaveDlg(const LegacyDialogs::DialogHost& Host, const QString& Folder,
                                       TKelvracompData& Member, TDynamicLoadData& XData, TDynamicLoadData& YData)
{
    // The lambda captures by reference, and the dialog keeps references to the member and its
    // loads, so the caller's objects must last until this call returns.
    return LegacyDialogs::ShowHostedDialog<TKelvraCompDefaultModelSaveDlg>(
        Host, QStringLiteral(" Default Model"),
        [&](QWidget* owner) {
            return std::make_unique<TKelvraCompDefaultModelSaveDlg>(Folder, Member, XData, YData, Host, owner);
        },
        [](TKelvraCompDefaultModelSaveDlg&) {});
}

bool ShowKelvraCompDefaultModelDeleteDlg(const LegacyDialogs::DialogHost& Host, const QString& Folder)
{
    // The deletions are done in OkBtnClick while the dialog is still open, which leaves the last
    // callback empty.
    return LegacyDialogs::ShowHostedDialog<TKelvraCompDefaultModelDeleteDlg>(
        Host, QStringLiteral("Select Models To Delete"),
        [&](QWidget* owner) { return std::make_unique<TKelvraCompDefaultModelDeleteDlg>(Folder, Host, owner); },
        [](TKelvraCompDefaultModelDeleteDlg&) {});
}

bool ShowKelvraCompDefaultModelLoadDlg(const LegacyDialogs::DialogHost& Host, const QString& Folder,
                                       QString& ModelName)
{
    // Cleared first, so that a name from an earlier call can't be mistaken for a new choice.
    ModelName.clear();
    return LegacyDialogs::ShowHostedDialog<TKelvraCompDefaultModelLoadDlg>(
        Host, QStringLiteral("Select A Default Model"),
        [&](QWidget* owner) { return std::make_unique<TKelvraCompDefaultModelLoadDlg>(Folder, Host, owner); },
        [&](TKelvraCompDefaultModelLoadDlg& form) { ModelName = form.ChosenMark; });
}

} // namespace KelvracompInputDialogs
