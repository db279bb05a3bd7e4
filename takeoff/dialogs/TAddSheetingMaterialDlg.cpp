/*
 * Shows one sheet material at a time and hands each choice, typed name, deletion and close to
 * m_rules, which accepts or refuses it. After an accepted step showLoaded refills the controls
 * from m_rules; after a refused choice or name the box goes back to the loaded name. Edits travel
 * the other way through fields(), passed along with the step that leaves the material. m_showing
 * keeps the box's handlers quiet during a refill.
 */
#include "takeoff/dialogs/TAddSheetingMaterialDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace {

// The full int range is set because a QSpinBox defaults to 0 to 99 and clamps: a stored length of
// 2440 would show as 99 and be handed back as 99.
QSpinBox* sizeEdit(QWidget* parent)
{
    auto* edit = new QSpinBox(parent);
    edit->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return edit;
}

} // namespace

TAddSheetingMaterialDlg::TAddSheetingMaterialDlg(const QString& SystemPath, const QString& DataBaseSystemPath,
                                                 const QString& OrigionalDataBaseSystemPath, bool UserList,
                                                 QWidget* parent)
    : QDialog(parent)
    , m_rules(SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, UserList)
{
    setWindowTitle(tr("Add/Edit Sheeting Material"));
    auto* layout = new QVBoxLayout(this);
    SheetingMaterial = new QComboBox(this);
    SheetingMaterial->setEditable(true);
    // Enter must not add the typed text to the list by itself; the entries come only from
    // m_rules.Entries().
    SheetingMaterial->setInsertPolicy(QComboBox::NoInsert);
    layout->addWidget(SheetingMaterial);
    auto* hint = new QLabel(tr("To add a new sheeting material to the list, type in the material name in the above "
                               "box"),
                            this);
    hint->setStyleSheet(QStringLiteral("color: red"));
    hint->setWordWrap(true);
    layout->addWidget(hint);
    auto* form = new QFormLayout;
    LengthEdit = sizeEdit(this);
    WidthEdit = sizeEdit(this);
    ThicknessEdit = sizeEdit(this);
    form->addRow(tr("Length"), LengthEdit);
    form->addRow(tr("Width"), WidthEdit);
    form->addRow(tr("Thickness"), ThicknessEdit);
    layout->addLayout(form);
    ProductCodePanel = new QWidget(this);
    auto* code = new QFormLayout(ProductCodePanel);
    ProductCodeEdit = new QLineEdit(ProductCodePanel);
    code->addRow(tr("Product Code"), ProductCodeEdit);
    layout->addWidget(ProductCodePanel);
    Label6 = new QLabel(tr("Current material data is supplied by the program and can not be changed"), this);
    Label6->setStyleSheet(QStringLiteral("color: red"));
    layout->addWidget(Label6);
    auto* buttons = new QHBoxLayout;
    DeleteBtn = new QPushButton(tr("Delete"), this);
    OkBtn = new QPushButton(tr("Finished"), this);
    buttons->addWidget(DeleteBtn);
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    layout->addLayout(buttons);

    // The fields still show the previous material here, so Choose receives its edits together with
    // the new name.
    connect(SheetingMaterial, &QComboBox::activated, this, [this](int index) {
        if (m_showing)
            return;
        if (m_rules.Choose(SheetingMaterial->itemText(index), fields()))
            showLoaded();
        else
            SheetingMaterial->setEditText(m_rules.LoadedName());
    });
    // editingFinished comes on Enter and again on loss of focus; comparing with the loaded name
    // stops the same text from being handled twice.
    connect(SheetingMaterial->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (!m_showing && SheetingMaterial->currentText() != m_rules.LoadedName())
            SheetingMaterialExit();
    });
    connect(DeleteBtn, &QPushButton::clicked, this, [this] {
        if (m_rules.DeleteLoaded())
            showLoaded();
    });
    connect(OkBtn, &QPushButton::clicked, this, &TAddSheetingMaterialDlg::accept);
    showLoaded();
}

// Finish runs however the window was closed, Escape included, but only accept passes the current
// fields to StoreLoaded first.
TAddSheetingMaterialDlg::~TAddSheetingMaterialDlg()
{
    m_rules.Finish();
}

SheetingMaterialFields TAddSheetingMaterialDlg::fields() const
{
    SheetingMaterialFields f;
    f.Length = LengthEdit->value();
    f.Width = WidthEdit->value();
    f.Thickness = ThicknessEdit->value();
    f.ProductCode = ProductCodeEdit->text();
    return f;
}

void TAddSheetingMaterialDlg::SheetingMaterialExit()
{
    if (m_rules.Exit(SheetingMaterial->currentText(), fields()))
        showLoaded();
    else
        SheetingMaterial->setEditText(m_rules.LoadedName());
}

void TAddSheetingMaterialDlg::showLoaded()
{
    m_showing = true;
    SheetingMaterial->clear();
    SheetingMaterial->addItems(m_rules.Entries());
    // A name missing from the list gives index -1, which empties the box, so the text is set
    // separately afterwards.
    SheetingMaterial->setCurrentIndex(SheetingMaterial->findText(m_rules.LoadedName()));
    SheetingMaterial->setEditText(m_rules.LoadedName());
    const SheetingMaterialFields& v = m_rules.Values();
    LengthEdit->setValue(v.Length);
    WidthEdit->setValue(v.Width);
    ThicknessEdit->setValue(v.Thickness);
    ProductCodeEdit->setText(v.ProductCode);
    // An empty loaded name means no material: the sizes and Delete are disabled, and both the
    // product code and the read-only notice are hidden.
    const bool loaded = !m_rules.LoadedName().isEmpty();
    const bool readOnly = m_rules.ReadOnly();
    for (QSpinBox* edit : {LengthEdit, WidthEdit, ThicknessEdit}) {
        edit->setEnabled(loaded);
        edit->setReadOnly(readOnly);
    }
    Label6->setVisible(loaded && readOnly);
    ProductCodePanel->setVisible(loaded && !readOnly);
    DeleteBtn->setEnabled(loaded && !readOnly);
    m_showing = false;
}

// A name still waiting in the box goes through Exit first, and showLoaded then brings the fields
// into line before they are stored. A refusal at either step keeps the window open.
void TAddSheetingMaterialDlg::accept()
{
    if (SheetingMaterial->currentText() != m_rules.LoadedName()) {
        if (!m_rules.Exit(SheetingMaterial->currentText(), fields()))
            return;
        showLoaded();
    }
    if (!m_rules.StoreLoaded(fields()))
        return;
    QDialog::accept();
}

bool ShowAddSheetingMaterialDlg(QWidget* Parent, const QString& SystemPath, const QString& DataBaseSystemPath,
                                const QString& OrigionalDataBaseSystemPath, bool UserList)
{
    // The dialog is a local, so its destructor has already called Finish when the caller gets the
    // result.
    TAddSheetingMaterialDlg dialog(SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath, UserList, Parent);
    return dialog.exec() == QDialog::Accepted;
}
