/*
 * Lets the user pick a wind class from one of two panels, Australian or New Zealand, and turns the
 * choice into a speed and a cyclonic flag. OpenSelection decides once, at construction, which
 * panel shows and which buttons start checked. After that the visibility of the panels and boxes
 * is itself the state: regionRule sets it and selection() reads it back. OK passes the selection
 * to TakeSelection and closes only if that succeeds, and the caller's variables are written after
 * that.
 */
#include "design/dialogs/TSelectWindSpeedDlg.h"

#include "core/controls/newkelvrawerr.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

using namespace WindSpeedRules;

namespace {

// a group of radio buttons laid out two a row, in the order given
QButtonGroup* radioGroup(QGroupBox* box, const QStringList& items, int columns)
{
    auto* group = new QButtonGroup(box);
    auto* grid = new QGridLayout(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), box);
        group->addButton(button, i);
        // The button's id is its index in the list, and the columns argument sets the grid: with 2
        // columns, item 3 lands in row 1, column 1. Region buttons are looked up by these ids, so
        // the order of RegionItems must agree with the RegionAB and RegionCD values.
        grid->addWidget(button, i / columns, i % columns);
    }
    return group;
}

QString checkedText(QButtonGroup* group)
{
    QAbstractButton* b = group->checkedButton();
    // No checked button gives an empty string, which selection() passes on as the item.
    return b ? b->text() : QString();
}

} // namespace

QAbstractButton* TSelectWindSpeedDlg::item(QButtonGroup* Group, const QString& Text)
{
    // Compares the caption exactly as it was given to the button, so a doubled ampersand must be
    // doubled in Text too. Returns null when nothing matches.
    for (QAbstractButton* b : Group->buttons())
        if (b->text() == Text)
            return b;
    return nullptr;
}

TSelectWindSpeedDlg::TSelectWindSpeedDlg(QWidget* Parent, double Speed, bool IsCyclonic,
                                         MaterialCodeTypeSet MaterialCodeType)
    : QDialog(Parent)
    , UltimateWindSpeed(Speed)
    , Cyclonic(IsCyclonic)
{
    setWindowTitle(QStringLiteral("Select Wind Speed"));
    auto* layout = new QVBoxLayout(this);

    AustraliaPanel = new QWidget(this);
    auto* australia = new QHBoxLayout(AustraliaPanel);
    RadioGroup2 = new QGroupBox(QStringLiteral("Select Region"), AustraliaPanel);
    // a doubled ampersand in a caption shows as one
    RegionGroup = radioGroup(RadioGroup2, RegionItems(), 1);
    australia->addWidget(RadioGroup2);
    RegionABWindSpeed = new QGroupBox(QStringLiteral("Select Wind Speed"), AustraliaPanel);
    RegionABGroup = radioGroup(RegionABWindSpeed, NonCyclonicItems(), 2);
    australia->addWidget(RegionABWindSpeed);
    RegionCDWindSpeed = new QGroupBox(QStringLiteral("Select Wind Speed"), AustraliaPanel);
    RegionCDGroup = radioGroup(RegionCDWindSpeed, CyclonicItems(), 2);
    australia->addWidget(RegionCDWindSpeed);
    layout->addWidget(AustraliaPanel);

    NZPanel = new QWidget(this);
    auto* nzLayout = new QVBoxLayout(NZPanel);
    auto* nzBox = new QGroupBox(QStringLiteral("Select Wind Speed"), NZPanel);
    NZWindSpeedSelect = radioGroup(nzBox, NewZealandItems(), 1);
    nzLayout->addWidget(nzBox);
    layout->addWidget(NZPanel);

    auto* buttons = new QHBoxLayout;
    OkBtn = new QPushButton(QStringLiteral("Ok"), this);
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);

    const WindSelection open = OpenSelection(Speed, IsCyclonic, MaterialCodeType);
    AustraliaPanel->setVisible(!open.NewZealand);
    NZPanel->setVisible(open.NewZealand);
    if (open.NewZealand) {
        // A speed that matches no button leaves the group unchecked rather than failing.
        if (QAbstractButton* b = item(NZWindSpeedSelect, open.Item))
            b->setChecked(true);
    } else {
        RegionGroup->button(open.Region)->setChecked(true);
        QButtonGroup* group = open.Region == RegionCD ? RegionCDGroup : RegionABGroup;
        if (QAbstractButton* b = item(group, open.Item))
            b->setChecked(true);
        // the other group starts on its first class
        QButtonGroup* other = open.Region == RegionCD ? RegionABGroup : RegionCDGroup;
        // Thus a switch of region finds a class already checked in the box that appears.
        other->button(0)->setChecked(true);
    }
    // Called by hand because idClicked comes from user clicks, not from setChecked.
    regionRule();

    connect(RegionGroup, &QButtonGroup::idClicked, this, [this](int) { regionRule(); });
    connect(OkBtn, &QPushButton::clicked, this, &TSelectWindSpeedDlg::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TSelectWindSpeedDlg::regionRule()
{
    const bool cd = RegionGroup->checkedId() == RegionCD;
    RegionCDWindSpeed->setVisible(cd);
    RegionABWindSpeed->setVisible(!cd);
}

WindSelection TSelectWindSpeedDlg::selection() const
{
    WindSelection s;
    // isHidden reports a widget's own hidden state, so this also works before the dialog is on
    // screen, when isVisible would be false for both panels.
    s.NewZealand = !NZPanel->isHidden() && AustraliaPanel->isHidden();
    if (s.NewZealand) {
        s.Item = checkedText(NZWindSpeedSelect);
        return s;
    }
    // Relies on regionRule having run: the box it left showing tells the region.
    s.Region = RegionCDWindSpeed->isHidden() ? RegionAB : RegionCD;
    s.Item = checkedText(s.Region == RegionCD ? RegionCDGroup : RegionABGroup);
    return s;
}

void TSelectWindSpeedDlg::OkBtnClick()
{
    QString why;
    // The dialog's own speed and flag are passed to be filled in. On failure the reason is shown
    // and the dialog stays open for another choice.
    if (!TakeSelection(selection(), UltimateWindSpeed, Cyclonic, &why)) {
        newkelvrawerr::KELVRAShowMessage(why);
        return;
    }
    accept();
}

bool ShowSelectWindSpeedDlg(QWidget* Owner, double& UltimateWindSpeed, bool& Cyclonic,
                            MaterialCodeTypeSet MaterialCodeType)
{
    auto dialog = std::make_unique<TSelectWindSpeedDlg>(Owner, UltimateWindSpeed, Cyclonic, MaterialCodeType);
    if (dialog->exec() != QDialog::Accepted)
        return false;
    // Reached only after an accepted dialog, so a cancel leaves both of the caller's values as
    // they were.
    UltimateWindSpeed = dialog->UltimateWindSpeed;
    Cyclonic = dialog->Cyclonic;
    return true;
}
