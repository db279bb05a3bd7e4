/*
 * Shows a member's picture with entry boxes on it and stores what was typed in the design data on
 * OK. FormShow() has to run before exec(): it loads the picture, gathers the member's variables
 * and prepares and fills the boxes, and ShowGeometryDlg() gives up if it fails. fields() turns the
 * picture's items into plain records at the same positions, so an index means the same item in the
 * rules and in getObject(). m_vars stays as FormShow() read it, and OK checks and stores against
 * that.
 */
#include "takeoff/dialogs/TGeometryDlg.h"

#include "core/controls/newkelvrawerr.h"
#include "dialogs/DesignProgramDialogs.h"
#include "dialogs/KXImageInput.h"
#include "dialogs/PictureItemState.h"
#include "model/member/TDesignData.h"
#include "dialogs/TakeoffDialogServices.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the controls, while the picture and its values wait for FormShow(). Member and DesignData
// are kept by reference and have to outlive the dialog.
TGeometryDlg::TGeometryDlg(QWidget* Parent, const QString& SystemPath, TKelvracompData& Member,
                           TDesignData& DesignData, bool SpacingEditable)
    : QDialog(Parent)
    , m_systemPath(SystemPath)
    , m_member(Member)
    , m_design(DesignData)
    , m_spacingEditable(SpacingEditable)
{
    setWindowTitle(QStringLiteral("Geometry Details"));
    auto* layout = new QVBoxLayout(this);
    KXImageInput1 = new TKXImageInput(this);
    KXImageInput1->setMinimumSize(520, 390);
    layout->addWidget(KXImageInput1, 1);
    auto* buttons = new QHBoxLayout;
    RLWCalculateBtn = new QPushButton(QStringLiteral("RLW Calculator"), this);
    RLWCalculateBtn->setStyleSheet(QStringLiteral("font-weight: bold; color: maroon"));
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    // a click on a button leaves the field being typed in where it is, so
    // that OK checks its text (and stays open on a refusal) and Cancel
    // refuses nothing; the keyboard still reaches them with Tab
    for (QPushButton* button : {RLWCalculateBtn, OKBtn, CancelBtn})
        button->setFocusPolicy(Qt::TabFocus);
    OKBtn->setDefault(true);
    buttons->addWidget(RLWCalculateBtn);
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);
    connect(RLWCalculateBtn, &QPushButton::clicked, this, &TGeometryDlg::RLWCalculateBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &TGeometryDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TGeometryDlg::~TGeometryDlg() = default;

// Captions and lines get a record too, since leaving them out would shift the indexes after them:
// with a caption at 0 and a box at 1, a refusal of field 1 must lead to that box.
QList<GeometryRules::Field> TGeometryDlg::fields() const
{
    QList<GeometryRules::Field> out;
    for (const TKXImageInputItem* item : KXImageInput1->GetInputList()) {
        GeometryRules::Field f;
        f.varName = item->varName;
        // A line takes no entry either, so it counts as a caption with the value 0.
        f.isCaption = item->isCaption || item->isLine;
        f.locked = item->disableEdit();
        f.minValue = item->MinValue;
        f.upperBound = item->record().upperBound();
        // a text that is not a number (pasted in) counts as not entered
        f.value = f.isCaption ? 0.0 : NumEditRules::readReal(item->text()).value_or(0.0);
        out.append(f);
    }
    return out;
}

bool TGeometryDlg::FormShow()
{
    // Hidden and emptied first, so a failed load leaves no button and no list from an earlier run.
    RLWCalculateBtn->hide();
    m_rlwList.clear();
    const QString file = GeometryRules::pictureFile(m_systemPath, m_design.GetMasterMark());
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        // With no file name to show, the message gets a path built here. The system path must end
        // in a separator: "C:/Sys/" and mark "AB1" give "C:/Sys/BMP/AB1.PCT".
        const QString shown = file.isEmpty() ? m_systemPath + QStringLiteral("BMP/") + m_design.GetMasterMark()
                + QStringLiteral(".PCT")
                                             : file;
        newkelvrawerr::KELVRAMessageDlg(GeometryRules::missingPictureMessage(shown), mtError, mbOK, 0);
        return false;
    }
    KXImageInput1->setMode(TKXIIM_Run);
    KXImageInput1->Load(file);
    m_vars = GeometryRules::variables(m_member);
    // Taken before the design values are filled in, so the values in f are not the member's yet.
    const QList<GeometryRules::Field> f = fields();
    m_rlwList = GeometryRules::rlwList(f, m_vars);
    RLWCalculateBtn->setVisible(!m_rlwList.isEmpty());
    const QList<NumEditRules> rules = GeometryRules::fieldRules(f, m_vars);
    for (int index = 0; index < rules.size(); ++index) {
        if (f[index].isCaption)
            continue;
        TKXImageInputItem* item = KXImageInput1->getObject(index);
        // Formats and decimal places are in place before the call below fills the boxes.
        item->setFormat(rules[index].format);
        item->setDecimalPlaces(rules[index].decPlace);
        item->FieldName = DesignMainFunctionUnit::PictureFieldName(item->varName, m_member);
    }
    TakeoffDialogServices::designServices().SetImageInputFromDesignData(*KXImageInput1, m_design, m_member,
                                                                          m_spacingEditable);
    for (TKXImageInputItem* item : KXImageInput1->GetInputList()) {
        // This adds locks and removes none, so a box that is already locked stays locked.
        if (!item->isCaption && GeometryRules::locked(item->varName))
            item->setDisableEdit(true);
    }
    KXImageInput1->update();
    return true;
}

void TGeometryDlg::RLWCalculateBtnClick()
{
    QStringList results;
    if (!DesignProgramDialogServices::current().ShowRLWCalculateDlg(m_design, m_rlwList, results))
        return;
    // Results belong to the entries of m_rlwList by position, and the shorter list ends the loop.
    for (int i = 0; i < m_rlwList.size() && i < results.size(); ++i) {
        // Text that is empty or not a whole number reads as 0, and 0 leaves the box as it was.
        const int value = results[i].trimmed().toInt();
        if (value == 0)
            continue;
        // An entry starts with its item's index, up to the first space: "3 abc" leads to item 3.
        if (TKXImageInputItem* item = KXImageInput1->getObject(m_rlwList[i].section(u' ', 0, 0).toInt()))
            item->setValue(value);
    }
}

// Stops at the first refusal and keeps the dialog open: the field being typed in is checked first,
// then all fields together. A refused OK stores nothing.
void TGeometryDlg::OKBtnClick()
{
    // a text still being typed is checked as on leaving its field
    if (!TKXNumEdit::CheckTypedFields(KXImageInput1))
        return;
    const QList<GeometryRules::Field> f = fields();
    const GeometryRules::Refusal refusal = GeometryRules::validate(f, m_vars);
    if (refusal.refused) {
        // A refusal may come without a message; the focus alone then points to the field.
        if (!refusal.message.isEmpty())
            newkelvrawerr::KELVRAShowMessage(refusal.message);
        if (TKXImageInputItem* item = KXImageInput1->getObject(refusal.field))
            item->setFocus();
        return;
    }
    // Stored before accept(), so the caller finds the new values when exec() returns.
    GeometryRules::store(f, m_vars, m_design);
    accept();
}

bool ShowGeometryDlg(QWidget* Parent, const QString& SystemPath, TKelvracompData& Member, TDesignData& DesignData,
                     bool SpacingEditable, bool Unused)
{
    Q_UNUSED(Unused);
    TGeometryDlg dialog(Parent, SystemPath, Member, DesignData, SpacingEditable);
    if (!dialog.FormShow())
        return false;
    return dialog.exec() == QDialog::Accepted;
}
