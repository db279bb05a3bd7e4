/*
 * Edits the catalogue record belonging to one bracket picture. The constructor loads the record,
 * turns it into a TBracketValues and fills the fields from that; OK takes the way back through
 * values(), Check, Store and Save. The nail and screw kinds come from a separate list, offered in
 * a combo that floats over the first grid column and is refilled after the kinds were edited.
 * Signals are connected only after the fields are filled, so loading does not set off the
 * handlers.
 */
#include "programs/connections/TNewConnectionDlg.h"

#include "core/controls/TKXNumEdit.h"
#include "core/controls/newkelvrawerr.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "programs/connections/SelectedConnectionRules.h"
#include "programs/connections/TDefineScrewAndNailDlg.h"
#include "programs/connections/TSelectedConnectionDlg.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

using namespace NewConnectionRules;

namespace {

// The upper limit is 1000000 for each of these fields. A spin box clamps what it is given, so a
// stored 0 appears as 1 where Min is 1.
QSpinBox* spin(QWidget* Parent, const char* Name, int Min)
{
    auto* s = new QSpinBox(Parent);
    s->setObjectName(QString::fromLatin1(Name));
    s->setRange(Min, 1000000);
    return s;
}

// Capacity factors are real numbers with two decimals. No lower bound is set here, so a factor's
// range is left to Check when OK is clicked.
TKXNumEdit* factor(QWidget* Parent, const char* Name)
{
    auto* e = new TKXNumEdit(Parent);
    e->setObjectName(QString::fromLatin1(Name));
    e->setFormat(KXNum_Real);
    e->setDecimalPlaces(2);
    return e;
}

// Qt returns null for a cell that has no item; such a cell reads as empty text.
QString cell(const QTableWidget* Grid, int Row, int Column)
{
    const QTableWidgetItem* item = Grid->item(Row, Column);
    return item ? item->text() : QString();
}

} // namespace

TNewConnectionDlg::TNewConnectionDlg(QWidget* Parent, const QString& SystemPath, const QString& FName)
    : QDialog(Parent), m_systemPath(SystemPath), m_fname(FName)
{
    setObjectName(QStringLiteral("NewConnectionDlg"));
    setWindowTitle(QStringLiteral("Set A New Connection"));
    auto* layout = new QGridLayout(this);
    Image1 = new ConnectionPictureBox(this);
    // The picture spans grid rows 0 to 11 in column 0, beside the fields. Notes land in row 12 and
    // the buttons in row 13, so a field added above shifts those two and may call for a larger
    // span.
    layout->addWidget(Image1, 0, 0, 12, 1);

    int row = 0;
    // Puts a caption and its field on the next free row. It shares row by reference with the wide
    // items below, which advance it themselves with row++.
    const auto add = [&](const QString& Caption, QWidget* Field) {
        layout->addWidget(new QLabel(Caption, this), row, 1);
        layout->addWidget(Field, row, 2);
        ++row;
    };
    NameEdit = new QLineEdit(this);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    NameEdit->setMaxLength(100);
    add(QStringLiteral("Connection Name "), NameEdit);
    Bracketsperboxedit = spin(this, "Bracketsperboxedit", 0);
    add(QStringLiteral("Brackets Per Box"), Bracketsperboxedit);
    BracketDepthMinEdit = spin(this, "BracketDepthMinEdit", 1);
    add(QStringLiteral("Bracket Depth (min)"), BracketDepthMinEdit);
    BracketDepthMaxEdit = spin(this, "BracketDepthMaxEdit", 1);
    add(QStringLiteral("Bracket Depth (max)"), BracketDepthMaxEdit);
    BracketWidthMinEdit = spin(this, "BracketWidthMinEdit", 0);
    add(QStringLiteral("Bracket Width (min)"), BracketWidthMinEdit);
    BracketWidthMaxEdit = spin(this, "BracketWidthMaxEdit", 0);
    add(QStringLiteral("Bracket Width (max)"), BracketWidthMaxEdit);

    auto* factors = new QGroupBox(QStringLiteral("Capacity Factors"), this);
    auto* fl = new QHBoxLayout(factors);
    CapacityFactor1Edit = factor(factors, "CapacityFactor1Edit");
    CapacityFactor2Edit = factor(factors, "CapacityFactor2Edit");
    CapacityFactor3Edit = factor(factors, "CapacityFactor3Edit");
    fl->addWidget(new QLabel(QStringLiteral("Case 1"), factors));
    fl->addWidget(CapacityFactor1Edit);
    fl->addWidget(new QLabel(QStringLiteral("Case 2"), factors));
    fl->addWidget(CapacityFactor2Edit);
    fl->addWidget(new QLabel(QStringLiteral("Case 3"), factors));
    fl->addWidget(CapacityFactor3Edit);
    layout->addWidget(factors, row++, 1, 1, 2);

    KodrelProductNumberEdit = new QLineEdit(this);
    KodrelProductNumberEdit->setObjectName(QStringLiteral("KodrelProductNumberEdit"));
    KodrelProductNumberEdit->setMaxLength(20);
    add(QStringLiteral("KODREL Product Number"), KodrelProductNumberEdit);

    auto* mounting = new QGroupBox(QStringLiteral("Bracket is"), this);
    auto* ml = new QHBoxLayout(mounting);
    // A button group is no widget and takes no part in the layout; the dialog owns it and it only
    // keeps the three choices exclusive.
    BracketMountingSelect = new QButtonGroup(this);
    const QStringList mountings{QStringLiteral("Face Mounted"), QStringLiteral("Top Mounted"), QStringLiteral("Other")};
    for (int i = 0; i < mountings.size(); ++i) {
        auto* b = new QRadioButton(mountings[i], mounting);
        ml->addWidget(b);
        // The button id is the MountingType of the record: 0 face, 1 top, 2 other. Changing the
        // order of the captions would change the meaning of stored records.
        BracketMountingSelect->addButton(b, i);
    }
    layout->addWidget(mounting, row++, 1, 1, 2);

    layout->addWidget(new QLabel(QStringLiteral("Bracket Capacities"), this), row++, 1, 1, 2);
    StringGrid1 = new QTableWidget(4, 4, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Screw/ Nail Type"), QStringLiteral("Number of Screw/ Nails"),
                                            QStringLiteral("Max Force Up"), QStringLiteral("Max Force Down")});
    StringGrid1->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Room for a heading wrapped onto two lines. With a font 16 high this gives 2 * 16 + 6 = 38,
    // and the grid's minimum height below builds on it: with rows of 30 it becomes 38 + 4 * 30 + 6
    // = 164.
    StringGrid1->horizontalHeader()->setMinimumHeight(2 * StringGrid1->fontMetrics().height() + 6);
    StringGrid1->setWordWrap(true);
    // the four options and the heading, without scrolling
    StringGrid1->setMinimumSize(520, StringGrid1->horizontalHeader()->minimumHeight()
                                         + 4 * StringGrid1->verticalHeader()->defaultSectionSize() + 6);
    // Every one of the 16 cells gets an item now, because the loading code and the combo handler
    // call item(r, c)->setText without testing for null.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            StringGrid1->setItem(r, c, new QTableWidgetItem);
    layout->addWidget(StringGrid1, row++, 1, 1, 2);
    // The combo is a child of the viewport, not of the grid, because visualRect in cellSelected
    // gives viewport coordinates. It stays hidden until a cell of column 0 becomes current.
    NailAndScrewLabels = new QComboBox(StringGrid1->viewport());
    NailAndScrewLabels->setObjectName(QStringLiteral("NailAndScrewLabels"));
    NailAndScrewLabels->hide();
    auto* note = new QLabel(QStringLiteral("To delete a capacity set the number of Screw/Nail to 0."), this);
    note->setStyleSheet(QStringLiteral("color: red"));
    layout->addWidget(note, row++, 1, 1, 2);

    NotesEdit = new QPlainTextEdit(this);
    NotesEdit->setObjectName(QStringLiteral("NotesEdit"));
    NotesEdit->setMaximumHeight(70);
    add(QStringLiteral("Notes"), NotesEdit);

    auto* buttons = new QHBoxLayout;
    DefineNailAndScrewBtn = new QPushButton(QStringLiteral("Define Nails and Screws"), this);
    DefineNailAndScrewBtn->setObjectName(QStringLiteral("DefineNailAndScrewBtn"));
    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    buttons->addWidget(DefineNailAndScrewBtn);
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons, row, 0, 1, 3);

    // Without a picture file the box stays blank, and the fields are filled all the same.
    const QString picture = SelectedConnectionRules::PictureFile(m_systemPath, m_fname);
    if (!picture.isEmpty())
        Image1->setPicture(QImage(picture));
    fillKinds();

    TConnectionDesignData bracket;
    bracket.Load(m_systemPath, m_fname, QString(), -1);
    const TBracketValues v = FromRecord(bracket);
    NameEdit->setText(v.Name);
    Bracketsperboxedit->setValue(v.BracketsPerBox);
    BracketDepthMinEdit->setValue(v.DepthMin);
    // The maximum is compared with the value the minimum field really holds, after clamping, not
    // with the one in the record. A record with minimum 0 and maximum 0 shows 1 and 1; one with
    // 200 and 150 shows 200 and 200.
    BracketDepthMaxEdit->setValue(std::max(v.DepthMax, BracketDepthMinEdit->value()));
    BracketWidthMinEdit->setValue(v.WidthMin);
    BracketWidthMaxEdit->setValue(v.WidthMax);
    CapacityFactor1Edit->setValue(v.Factor1);
    CapacityFactor2Edit->setValue(v.Factor2);
    CapacityFactor3Edit->setValue(v.Factor3);
    KodrelProductNumberEdit->setText(v.ProductNumber);
    // button() returns null for an id outside 0 to 2. No choice is then marked, and values()
    // reports 0.
    if (QAbstractButton* b = BracketMountingSelect->button(v.MountingType))
        b->setChecked(true);
    for (int r = 0; r < 4; ++r) {
        StringGrid1->item(r, 0)->setText(v.Rows[r].Type);
        StringGrid1->item(r, 1)->setText(v.Rows[r].Number);
        StringGrid1->item(r, 2)->setText(v.Rows[r].Up);
        StringGrid1->item(r, 3)->setText(v.Rows[r].Down);
    }
    NotesEdit->setPlainText(v.NotesLines.join(u'\n'));

    // Moving to another cell, by mouse or keyboard, shows or hides the combo.
    connect(StringGrid1, &QTableWidget::currentCellChanged, this,
            [this](int Row, int Column, int, int) { cellSelected(Row, Column); });
    // activated comes only from a choice by the user, not from setCurrentIndex. Placing the combo
    // over a cell therefore leaves the cell's text alone until a kind is picked.
    connect(NailAndScrewLabels, &QComboBox::activated, this, [this] {
        const int r = StringGrid1->currentRow();
        if (r >= 0)
            StringGrid1->item(r, 0)->setText(NailAndScrewLabels->currentText());
    });
    // editingFinished comes on Enter or on leaving the field. Correcting on every keystroke would
    // disturb typing, as the 2 of 240 is already below a minimum of 200.
    connect(BracketDepthMinEdit, &QSpinBox::editingFinished, this, &TNewConnectionDlg::depthLeft);
    connect(BracketDepthMaxEdit, &QSpinBox::editingFinished, this, &TNewConnectionDlg::depthLeft);
    // The kinds are read again only when the editor closed with OK, since that is when the list
    // was written.
    connect(DefineNailAndScrewBtn, &QPushButton::clicked, this, [this] {
        if (ShowDefineScrewAndNailDlg(this, m_systemPath))
            fillKinds();
    });
    connect(OkBtn, &QPushButton::clicked, this, &TNewConnectionDlg::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Reads the list afresh through a local object, so changes made in the kinds editor are picked up.
// Clearing the combo does not touch the types already in the grid cells, which are plain text.
void TNewConnectionDlg::fillKinds()
{
    const TNailAndScrewDataClass nails(m_systemPath);
    QStringList kinds;
    nails.GetAllDescriptions(kinds);
    NailAndScrewLabels->clear();
    NailAndScrewLabels->addItems(kinds);
}

// Lays the combo over the type cell that became current and hides it for the other columns. Row is
// -1 when no cell is current, which also hides it.
void TNewConnectionDlg::cellSelected(int Row, int Column)
{
    if (Column != 0 || Row < 0) {
        NailAndScrewLabels->hide();
        return;
    }
    const QRect r = StringGrid1->visualRect(StringGrid1->model()->index(Row, 0));
    NailAndScrewLabels->setGeometry(r);
    const int found = NailAndScrewLabels->findText(cell(StringGrid1, Row, 0));
    // A type that is not in the list, or an empty one, makes the combo show the first kind. The
    // cell keeps its own text until the user picks something.
    NailAndScrewLabels->setCurrentIndex(found >= 0 ? found : 0);
    NailAndScrewLabels->show();
    NailAndScrewLabels->setFocus();
}

// Keeps maximum depth at or above minimum depth by moving the maximum only. With minimum 300 and
// maximum 240 the maximum becomes 300, whichever of the two fields was left.
void TNewConnectionDlg::depthLeft()
{
    if (BracketDepthMaxEdit->value() < BracketDepthMinEdit->value())
        BracketDepthMaxEdit->setValue(BracketDepthMinEdit->value());
}

// Collects the fields as they stand, without checking them; Check does that in OkBtnClick. It is
// the counterpart of the loading part of the constructor, so a new field has to be added in both
// places.
TBracketValues TNewConnectionDlg::values() const
{
    TBracketValues v;
    v.Name = NameEdit->text();
    v.BracketsPerBox = Bracketsperboxedit->value();
    v.DepthMin = BracketDepthMinEdit->value();
    v.DepthMax = BracketDepthMaxEdit->value();
    v.WidthMin = BracketWidthMinEdit->value();
    v.WidthMax = BracketWidthMaxEdit->value();
    v.Factor1 = CapacityFactor1Edit->Value();
    v.Factor2 = CapacityFactor2Edit->Value();
    v.Factor3 = CapacityFactor3Edit->Value();
    v.ProductNumber = KodrelProductNumberEdit->text();
    // checkedId() is -1 when no button is marked; the record then gets 0, face mounted.
    v.MountingType = std::max(0, BracketMountingSelect->checkedId());
    for (int r = 0; r < 4; ++r)
        v.Rows[r] = {cell(StringGrid1, r, 0), cell(StringGrid1, r, 1), cell(StringGrid1, r, 2),
                     cell(StringGrid1, r, 3)};
    // Empty notes give a list with one empty line, not an empty list.
    v.NotesLines = NotesEdit->toPlainText().split(u'\n');
    return v;
}

// Checks, stores and closes, in that order. Each early return without accept() leaves the dialog
// open with the entries intact.
void TNewConnectionDlg::OkBtnClick()
{
    // a numeric field typed into is checked first, as on leaving it
    if (!TKXNumEdit::CheckTypedFields(this))
        return;
    // a picture that is gone has no record to keep
    if (SelectedConnectionRules::PictureFileAsNamed(m_systemPath, m_fname).isEmpty()) {
        // Closes as accepted without saving, so a true result from ShowNewConnectionDlg does not
        // by itself mean that a record was written.
        accept();
        return;
    }
    const TBracketValues v = values();
    const TCheck check = Check(v);
    if (!check.Message.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(check.Message);
        // Puts the cursor into the field the message is about. For other findings the focus stays
        // where it is.
        switch (check.Focus) {
        case Field::BracketsPerBox: Bracketsperboxedit->setFocus(); break;
        case Field::Factor1: CapacityFactor1Edit->setFocus(); break;
        case Field::Factor2: CapacityFactor2Edit->setFocus(); break;
        case Field::Factor3: CapacityFactor3Edit->setFocus(); break;
        default: break;
        }
        return;
    }
    // The record is loaded again and the values are laid over it, because the one read in the
    // constructor was local and is gone.
    TConnectionDesignData bracket;
    bracket.Load(m_systemPath, m_fname, QString(), -1);
    Store(v, m_fname, bracket);
    // accept() is reached only after a successful save; otherwise the user can try again or
    // cancel.
    if (!bracket.Save(m_systemPath))
        return;
    accept();
}

// Runs modally and hands back only the outcome. The edited record has reached the disk by then, so
// the caller has to load it again to see the changes.
bool ShowNewConnectionDlg(QWidget* Handle, const QString& SystemPath, const QString& FName)
{
    TNewConnectionDlg dialog(Handle, SystemPath, FName);
    return dialog.exec() == QDialog::Accepted;
}
