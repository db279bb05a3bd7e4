/*
 * Edits user-defined wall types one at a time, with the rules object holding the list and the
 * loaded type. Picking or typing a name passes it to Load together with the values on screen, and
 * showLoaded then refills the controls. A refused Load leaves the earlier type loaded and puts its
 * name back. OK loads a name that is typed but not yet loaded, then saves the screen values
 * through SaveLoaded. A flag keeps the refilling of the name box from being taken for user input.
 */
#include "takeoff/dialogs/TSetWallTypesDlg.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace {

QSpinBox* thicknessEdit(QWidget* parent)
{
    auto* edit = new QSpinBox(parent);
    // the editor sets no limits of its own; the validation refuses zero
    edit->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return edit;
}

} // namespace

TSetWallTypesDlg::TSetWallTypesDlg(const QString& SystemPath, const QString& DataBaseSystemPath,
                                   const QString& OrigionalDataBaseSystemPath, bool DefaultList, QWidget* parent)
    : QDialog(parent)
    , m_rules(SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, DefaultList)
{
    setWindowTitle(tr("Set User Defined Wall Types"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    WallNameEdit = new QComboBox(this);
    WallNameEdit->setEditable(true);
    // Enter in the name box adds no entry by itself; the list shows what the rules' Entries
    // returns.
    WallNameEdit->setInsertPolicy(QComboBox::NoInsert);
    WallNameEdit->lineEdit()->setMaxLength(40);
    form->addRow(tr("Description"), WallNameEdit);
    layout->addLayout(form);

    auto* typeBox = new QGroupBox(tr(" Wall Type"), this);
    auto* typeLayout = new QHBoxLayout(typeBox);
    ExternalSelect = new QRadioButton(tr("External"), typeBox);
    InternalSelect = new QRadioButton(tr("Internal"), typeBox);
    typeLayout->addWidget(ExternalSelect);
    typeLayout->addWidget(InternalSelect);
    layout->addWidget(typeBox);

    ExternalPanel = new QGroupBox(tr("SkinSelect"), this);
    auto* extLayout = new QVBoxLayout(ExternalPanel);
    auto* skinRow = new QHBoxLayout;
    // Qt makes radio buttons with the same parent exclusive. The skin pair sits in its own box, so
    // choosing a skin does not clear External or Internal.
    SingleSkinSelect = new QRadioButton(tr("Single Skin"), ExternalPanel);
    DoubleSkinSelect = new QRadioButton(tr("Double Skin"), ExternalPanel);
    skinRow->addWidget(SingleSkinSelect);
    skinRow->addWidget(DoubleSkinSelect);
    extLayout->addLayout(skinRow);
    DoubleSkinPanel = new QWidget(ExternalPanel);
    auto* doubleForm = new QFormLayout(DoubleSkinPanel);
    DoubleExternalThickEdit = thicknessEdit(DoubleSkinPanel);
    CavityEdit = thicknessEdit(DoubleSkinPanel);
    DoubleInternalThickEdit = thicknessEdit(DoubleSkinPanel);
    doubleForm->addRow(tr("External Skin Thickness"), DoubleExternalThickEdit);
    doubleForm->addRow(tr("Cavity"), CavityEdit);
    doubleForm->addRow(tr("Internal Skin Thickness"), DoubleInternalThickEdit);
    extLayout->addWidget(DoubleSkinPanel);
    SingleSkinPanel = new QWidget(ExternalPanel);
    auto* singleForm = new QFormLayout(SingleSkinPanel);
    SingleThickEdit = thicknessEdit(SingleSkinPanel);
    singleForm->addRow(tr(" Wall Thickness"), SingleThickEdit);
    extLayout->addWidget(SingleSkinPanel);
    layout->addWidget(ExternalPanel);

    InternalPanel = new QGroupBox(this);
    auto* intForm = new QFormLayout(InternalPanel);
    InternalThickEdit = thicknessEdit(InternalPanel);
    intForm->addRow(tr(" Wall Thickness"), InternalThickEdit);
    layout->addWidget(InternalPanel);

    auto* gradeForm = new QFormLayout;
    TopPlateGradeSelect = new QComboBox(this);
    TopPlateGradeSelect->addItems(SetWallTypesRules::Grades());
    gradeForm->addRow(tr("Top/Bottom Plate Grade"), TopPlateGradeSelect);
    layout->addLayout(gradeForm);

    auto* buttons = new QHBoxLayout;
    DeleteBtn = new QPushButton(tr("Delete"), this);
    OkBtn = new QPushButton(tr("OK"), this);
    OkBtn->setDefault(true);
    buttons->addWidget(DeleteBtn);
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    layout->addLayout(buttons);

    // One button of each pair is enough: choosing Internal unticks External, and that raises the
    // signal too.
    connect(ExternalSelect, &QRadioButton::toggled, this, [this] { showPanels(); });
    connect(SingleSkinSelect, &QRadioButton::toggled, this, [this] { showPanels(); });
    connect(WallNameEdit, &QComboBox::activated, this, [this] { WallNameEditExit(); });
    // Sent on Enter and on loss of focus, even if nothing was edited. Comparing with the loaded
    // name avoids loading the same type again and replacing thicknesses just typed.
    connect(WallNameEdit->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (!m_showing && WallNameEdit->currentText() != m_rules.LoadedName())
            WallNameEditExit();
    });
    connect(DeleteBtn, &QPushButton::clicked, this, [this] {
        if (m_rules.DeleteLoaded())
            fill();
    });
    connect(OkBtn, &QPushButton::clicked, this, &TSetWallTypesDlg::accept);
    // Comes last because showLoaded writes to nearly every control created above.
    fill();
}

// Returns all thicknesses, also those in hidden panels; External and SingleSkin tell which apply.
WallTypeValues TSetWallTypesDlg::fields() const
{
    WallTypeValues v;
    v.External = ExternalSelect->isChecked();
    v.SingleSkin = SingleSkinSelect->isChecked();
    v.DoubleExternal = DoubleExternalThickEdit->value();
    v.Cavity = CavityEdit->value();
    v.DoubleInternal = DoubleInternalThickEdit->value();
    v.SingleThickness = SingleThickEdit->value();
    v.InternalThickness = InternalThickEdit->value();
    v.TopPlateGrade = TopPlateGradeSelect->currentText();
    return v;
}

void TSetWallTypesDlg::fill()
{
    m_rules.Fill();
    showLoaded();
    WallNameEdit->setFocus();
}

void TSetWallTypesDlg::WallNameEditExit()
{
    if (m_showing)
        return;
    // The values on screen still belong to the type being left, so Load receives them with the new
    // name and can refuse the change.
    if (!m_rules.Load(WallNameEdit->currentText(), fields())) {
        // the loaded type misses a thickness: it stays loaded
        m_showing = true;
        const int at = WallNameEdit->findText(m_rules.LoadedName());
        // The index goes first, since setting it replaces the text in the box. If the name is not
        // in the list the index is -1, which empties the box, and the next line restores the name.
        // The thickness fields are left alone so that the user can complete them.
        WallNameEdit->setCurrentIndex(at);
        WallNameEdit->setEditText(m_rules.LoadedName());
        m_showing = false;
        return;
    }
    showLoaded();
}

void TSetWallTypesDlg::showLoaded()
{
    m_showing = true;
    // Filling an empty combo box selects its first entry, so the loaded name has to be set again
    // after addItems.
    WallNameEdit->clear();
    WallNameEdit->addItems(m_rules.Entries());
    WallNameEdit->setCurrentIndex(WallNameEdit->findText(m_rules.LoadedName()));
    WallNameEdit->setEditText(m_rules.LoadedName());
    const WallTypeValues& v = m_rules.Values();
    const bool loaded = !m_rules.LoadedName().isEmpty();
    ExternalSelect->setChecked(v.External);
    // Both calls of a pair are needed, as Qt ignores unticking the ticked button of an exclusive
    // pair. Going from External to Internal, the first call does nothing and this one ticks
    // Internal, which clears External.
    InternalSelect->setChecked(!v.External);
    SingleSkinSelect->setChecked(v.SingleSkin);
    DoubleSkinSelect->setChecked(!v.SingleSkin);
    DoubleExternalThickEdit->setValue(v.DoubleExternal);
    CavityEdit->setValue(v.Cavity);
    DoubleInternalThickEdit->setValue(v.DoubleInternal);
    SingleThickEdit->setValue(v.SingleThickness);
    InternalThickEdit->setValue(v.InternalThickness);
    TopPlateGradeSelect->setCurrentText(v.TopPlateGrade);
    // With no type loaded there is nothing to classify or delete, so these controls are disabled
    // until a name is loaded.
    for (QWidget* control : {static_cast<QWidget*>(ExternalSelect), static_cast<QWidget*>(InternalSelect),
                             static_cast<QWidget*>(SingleSkinSelect), static_cast<QWidget*>(DoubleSkinSelect),
                             static_cast<QWidget*>(DeleteBtn)})
        control->setEnabled(loaded);
    m_showing = false;
    // The toggled signals above may already have run showPanels halfway through the refill. This
    // call sees the final values, and it also covers a load that toggles no button.
    showPanels();
}

void TSetWallTypesDlg::showPanels()
{
    const bool loaded = !m_rules.LoadedName().isEmpty();
    const bool external = ExternalSelect->isChecked();
    ExternalPanel->setVisible(external);
    InternalPanel->setVisible(!external);
    // The skin panels need a loaded type as well as External; the internal panel depends on the
    // wall type alone.
    DoubleSkinPanel->setVisible(loaded && external && DoubleSkinSelect->isChecked());
    SingleSkinPanel->setVisible(loaded && external && SingleSkinSelect->isChecked());
}

void TSetWallTypesDlg::accept()
{
    // a type typed and not yet left is loaded first
    if (WallNameEdit->currentText() != m_rules.LoadedName()) {
        if (!m_rules.Load(WallNameEdit->currentText(), fields()))
            return;
        // Refilling is essential before saving: SaveLoaded gets its values from fields, and
        // without this step the thicknesses of the former type would be saved for the newly loaded
        // one.
        showLoaded();
    }
    // A refusal keeps the dialog open with the entries unchanged.
    if (!m_rules.SaveLoaded(fields()))
        return;
    QDialog::accept();
}

bool ShowSetWallTypesDlg(QWidget* Parent, const QString& SystemPath, const QString& DataBaseSystemPath,
                         const QString& OrigionalDataBaseSystemPath, bool DefaultList)
{
    TSetWallTypesDlg dialog(SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, DefaultList, Parent);
    // True only after OK has saved; closing the window another way skips SaveLoaded and gives
    // false.
    return dialog.exec() == QDialog::Accepted;
}
