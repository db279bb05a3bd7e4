/*
 * Two modal dialogs and the functions that open them: one edits the crossing-member values of a
 * mark, the other deletes ticked marks from a design file. Each constructor builds its widgets and
 * fills them, so a dialog holds its data before exec starts. CrossingMemberRules and
 * DeleteMarksRules read, default and store the data; the code here carries it between them and the
 * widgets. Both OK handlers write first and then accept, so a cancelled dialog writes nothing.
 */
#include "design/dialogs/TDesignMarkDialogs.h"

#include "core/controls/newkelvrawerr.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/member/TDesignData.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using namespace CrossingMemberRules;

namespace {

QSpinBox* spin(QWidget* parent, int maximum)
{
    auto* edit = new QSpinBox(parent);
    // The spin box clamps to this range, so a 0 read from a mark is shown as 1 and goes back as 1
    // on OK.
    edit->setRange(1, maximum);
    return edit;
}

// Cancel is connected here, but OK is left to the caller, because each dialog has its own work to
// do before it accepts. The new buttons come back through the reference parameters.
QHBoxLayout* okCancel(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel)
{
    auto* buttons = new QHBoxLayout;
    ok = new QPushButton(QStringLiteral("OK"), dialog);
    ok->setDefault(true);
    cancel = new QPushButton(QStringLiteral("Cancel"), dialog);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return buttons;
}

} // namespace

TFormDesignCrossingMember::TFormDesignCrossingMember(QWidget* Parent, TDesignData& Mark,
                                                     const QString& DataBasePath, MaterialCodeTypeSet Mct)
    : QDialog(Parent)
    , m_mark(Mark)
    , m_dataBasePath(DataBasePath)
    , m_mct(Mct)
{
    setWindowTitle(QStringLiteral("Crossing Members"));
    auto* layout = new QVBoxLayout(this);
    for (const QString& note : Notes()) {
        auto* label = new QLabel(note, this);
        label->setStyleSheet(QStringLiteral("color: red"));
        layout->addWidget(label);
    }
    auto* grid = new QGridLayout;
    DepthEdit = spin(this, MaxDepth);
    WidthEdit = spin(this, MaxWidth);
    GradeEdit = new QComboBox(this);
    GradeEdit->setEditable(true);
    SpacingEdit = spin(this, MaxSpacing);
    LocationEdit = spin(this, 3);
    LocationEdit->setValue(3);
    LocationLabel = new QLabel(QStringLiteral("Location"), this);
    grid->addWidget(new QLabel(QStringLiteral("Depth"), this), 0, 0);
    grid->addWidget(DepthEdit, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral(" Width"), this), 0, 1);
    grid->addWidget(WidthEdit, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Grade"), this), 0, 2);
    grid->addWidget(GradeEdit, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Spacing"), this), 0, 3);
    grid->addWidget(SpacingEdit, 1, 3);
    grid->addWidget(LocationLabel, 0, 4);
    grid->addWidget(LocationEdit, 1, 4);
    // The hidden location controls keep their starting value of 3: showValues does not touch them,
    // and OkBtnClick still passes the value on.
    LocationLabel->hide();
    LocationEdit->hide();
    layout->addLayout(grid);
    DefaultsBtn = new QPushButton(QStringLiteral("Chipboard Defaults"), this);
    layout->addWidget(DefaultsBtn);
    layout->addLayout(okCancel(this, OkBtn, CancelBtn));
    connect(DefaultsBtn, &QPushButton::clicked, this, &TFormDesignCrossingMember::DefaultsClick);
    connect(OkBtn, &QPushButton::clicked, this, &TFormDesignCrossingMember::OkBtnClick);

    // The list goes in before the values. Adding items to an empty combo box selects the first one
    // and puts its text in the edit, which showValues then replaces with the mark's own grade.
    fillGrades();
    showValues(FromMark(Mark));
}

void TFormDesignCrossingMember::fillGrades()
{
    QStringList grades;
    KelvraCompTimber::GetAS1720TimberGradeList(m_mct, m_dataBasePath, grades);
    GradeEdit->clear();
    GradeEdit->addItems(grades);
}

void TFormDesignCrossingMember::showValues(const CrossingValues& Values)
{
    DepthEdit->setValue(Values.Depth);
    WidthEdit->setValue(Values.Width);
    SpacingEdit->setValue(Values.Spacing);
    // The combo box is editable, so a grade that is not in the list is still shown and kept.
    GradeEdit->setEditText(Values.Grade);
}

// Replaces the depth, width, spacing and grade on screen; the mark keeps its old values until OK.
void TFormDesignCrossingMember::DefaultsClick()
{
    fillGrades();
    showValues(ChipboardDefaults());
}

void TFormDesignCrossingMember::OkBtnClick()
{
    CrossingValues v;
    v.Depth = DepthEdit->value();
    v.Width = WidthEdit->value();
    v.Spacing = SpacingEdit->value();
    v.Location = LocationEdit->value();
    // Takes the text in the edit, whether chosen or typed, with no check here against the list.
    v.Grade = GradeEdit->currentText();
    StoreCrossing(m_mark, v);
    accept();
}

TDeleteMarksDlg::TDeleteMarksDlg(QWidget* Parent, const QString& FilePath, const QString& FileName,
                                 const QString& SystemPath, MaterialCodeTypeSet Mct)
    : QDialog(Parent)
    , m_filePath(FilePath)
    , m_fileName(FileName)
{
    setWindowTitle(QStringLiteral("Select marks to delete"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("NOTE: Marks from Takeoff members are not shown"), this));
    MarksList = new QListWidget(this);
    layout->addWidget(MarksList);
    layout->addLayout(okCancel(this, OkBtn, CancelBtn));
    connect(OkBtn, &QPushButton::clicked, this, &TDeleteMarksDlg::OkBtnClick);

    for (const QString& mark : DeleteMarksRules::DeletableMarks(Mct, FilePath, FileName, SystemPath)) {
        auto* item = new QListWidgetItem(mark, MarksList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Qt draws a check box only for an item that has a check state, so the unticked state has
        // to be set as well.
        item->setCheckState(Qt::Unchecked);
    }
    // Only noted here: a reject before exec would not stop the dialog from opening.
    m_nothingToDelete = MarksList->count() == 0;
}

void TDeleteMarksDlg::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    // A show event can come more than once in a dialog's life; the flag lets the notice below run
    // the first time only.
    if (m_shown)
        return;
    m_shown = true;
    if (m_nothingToDelete)
        QTimer::singleShot(0, this, [this] {
            newkelvrawerr::KELVRAShowMessage(DeleteMarksRules::AllFromTakeoff);
            reject();
        });
}

// With nothing ticked an empty list is passed on and the dialog still accepts, so true from
// ShowDeleteMarksDlg means that OK was clicked, not that a mark was removed.
void TDeleteMarksDlg::OkBtnClick()
{
    QStringList checked;
    for (int i = 0; i < MarksList->count(); ++i)
        if (MarksList->item(i)->checkState() == Qt::Checked)
            checked.append(MarksList->item(i)->text());
    // a mark that could not be deleted has been reported by the design file
    DeleteMarksRules::DeleteMarks(m_filePath, m_fileName, checked);
    accept();
}

bool ShowDesignCrossingMemberDlg(QWidget* Owner, TDesignData& Mark, const QString& DataBasePath,
                                 const TLumoraClientdata& ClientData)
{
    // The material code is read once, at opening; the mark is passed on by reference and has to
    // outlive the dialog.
    auto dialog = std::make_unique<TFormDesignCrossingMember>(Owner, Mark, DataBasePath,
                                                              MaterialCodeTypeSet(ClientData.GetMaterialCodeType()));
    return dialog->exec() == QDialog::Accepted;
}

bool ShowDeleteMarksDlg(QWidget* Owner, const QString& FilePath, const QString& FileName,
                        const TLumoraClientdata& ClientData, const QString& SystemPath)
{
    auto dialog = std::make_unique<TDeleteMarksDlg>(Owner, FilePath, FileName, SystemPath,
                                                    MaterialCodeTypeSet(ClientData.GetMaterialCodeType()));
    return dialog->exec() == QDialog::Accepted;
}

bool ShowChangeTimberProfileDlg(const QString&, const QString&, QWidget*, const TLumoraSystemData&)
{
    return false;
}
