/*
 * Edits the current wall of the job through WallPropertiesRules, which reads that wall as the
 * dialog is constructed, so the caller must make it current first. The controls are filled from
 * the rules' initial values, and those that do not apply to the wall are hidden. fields() gathers
 * the controls again, both for the section picture and for accept(), which has the rules write
 * them to the wall. Cancel leaves the wall as it was.
 */
#include "takeoff/dialogs/TShowWallPropertiesDlg.h"

#include "core/print/KXPainterCanvas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace {

// Used for both the label and the image, so the picture fills the label without scaling.
constexpr int PictureWidth = 200;
constexpr int PictureHeight = 150;

} // namespace

TShowWallPropertiesDlg::TShowWallPropertiesDlg(bool External, bool SeveralWalls, const QString& SystemPath,
                                               const QString& DataBaseSystemPath,
                                               const QString& OrigionalDataBaseSystemPath, int Floor,
                                               TTakeoffData& Job, QWidget* parent)
    : QDialog(parent)
    , m_rules(Job, Floor, External, SeveralWalls, SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath)
{
    setWindowTitle(tr("Wall Properties"));
    const WallPropertiesFields& f = m_rules.Initial();
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* form = new QFormLayout;
    WallTypeSelect = new QComboBox(this);
    WallTypeSelect->addItems(m_rules.WallTypes());
    form->addRow(tr(" Wall Type "), WallTypeSelect);
    left->addLayout(form);

    WallPositionEdit = new QGroupBox(tr("Alignment of other wall face"), this);
    auto* position = new QHBoxLayout(WallPositionEdit);
    LeftTopSelect = new QRadioButton(tr("Left/Top"), WallPositionEdit);
    RightBottomSelect = new QRadioButton(tr("Right/Bottom"), WallPositionEdit);
    position->addWidget(LeftTopSelect);
    position->addWidget(RightBottomSelect);
    left->addWidget(WallPositionEdit);

    LoadBearingEdit = new QCheckBox(tr("Load Bearing"), this);
    ShowOutLineBelow = new QCheckBox(tr("Show Outline On Level Below"), this);
    left->addWidget(LoadBearingEdit);
    left->addWidget(ShowOutLineBelow);
    WallLengthLabel = new QLabel(tr(" Wall Length : ") + QString::number(f.Length) + tr(" mm"), this);
    left->addWidget(WallLengthLabel);
    WallLengthEdit = new QSpinBox(this);
    // The range must be set before the value: a spin box starts with 0 to 99, so a wall of 3600 mm
    // would otherwise be cut to 99.
    WallLengthEdit->setRange(WallPropertiesRules::MinimumLength, std::numeric_limits<int>::max());
    WallLengthEdit->setSuffix(tr(" mm"));
    left->addWidget(WallLengthEdit);
    auto* gradeForm = new QFormLayout;
    TopPlateGradeSelect = new QComboBox(this);
    TopPlateGradeSelect->addItems(WallPropertiesRules::Grades());
    gradeForm->addRow(tr("Top/Bottom Plate Grade"), TopPlateGradeSelect);
    left->addLayout(gradeForm);
    auto* buttons = new QHBoxLayout;
    OkBtn = new QPushButton(tr("OK"), this);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    left->addLayout(buttons);
    layout->addLayout(left);
    Image1 = new QLabel(this);
    Image1->setFixedSize(PictureWidth, PictureHeight);
    layout->addWidget(Image1);

    // Hidden controls are still filled, because fields() reads them all; one the user cannot see
    // hands back its initial value.
    ShowOutLineBelow->setVisible(m_rules.OutlineBelowShown());
    ShowOutLineBelow->setChecked(f.ShowOutLineBelow);
    (f.Orientation == QStringLiteral("L") ? LeftTopSelect : RightBottomSelect)->setChecked(true);
    LoadBearingEdit->setChecked(f.LoadBearing);
    // Finds its entry because the rules replace an unlisted grade with the first listed one.
    TopPlateGradeSelect->setCurrentText(f.TopPlateGrade);
    WallLengthLabel->setVisible(m_rules.LengthLabelShown());
    WallLengthEdit->setVisible(m_rules.LengthEditShown());
    WallLengthEdit->setValue(f.Length);
    WallPositionEdit->setVisible(m_rules.AlignmentShown());
    // With no wall types the index is -1 and the current text is empty, for which the rules draw
    // no section.
    WallTypeSelect->setCurrentIndex(WallTypeSelect->findText(f.WallType));

    connect(OkBtn, &QPushButton::clicked, this, &TShowWallPropertiesDlg::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // The two buttons exclude each other within their group box, so this one toggles on a change
    // either way and needs no partner connection.
    connect(LeftTopSelect, &QRadioButton::toggled, this, [this] { drawSection(); });
    // The radio buttons were set before the connection was made, so the first picture has to be
    // drawn explicitly.
    drawSection();
    WallTypeSelect->setFocus();
}

// Orientation is "R" only when Right/Bottom is checked and "L" in every other case.
WallPropertiesFields TShowWallPropertiesDlg::fields() const
{
    WallPropertiesFields f;
    f.WallType = WallTypeSelect->currentText();
    f.Orientation = RightBottomSelect->isChecked() ? QStringLiteral("R") : QStringLiteral("L");
    f.LoadBearing = LoadBearingEdit->isChecked();
    f.ShowOutLineBelow = ShowOutLineBelow->isChecked();
    f.Length = WallLengthEdit->value();
    f.TopPlateGrade = TopPlateGradeSelect->currentText();
    return f;
}

void TShowWallPropertiesDlg::drawSection()
{
    QImage picture(PictureWidth, PictureHeight, QImage::Format_RGB32);
    // A new image holds undefined pixels, and DrawSection may return without drawing, so the
    // background is filled first.
    picture.fill(palette().color(QPalette::Button));
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixmap is made from it.
        QPainter painter(&picture);
        KXPainterCanvas canvas(&picture, &painter);
        m_rules.DrawSection(canvas, PictureWidth, PictureHeight, WallTypeSelect->currentText(), fields().Orientation);
    }
    Image1->setPixmap(QPixmap::fromImage(picture));
}

// The wall is written before the dialog closes, so a caller that sees Accepted finds the new
// values in the job.
void TShowWallPropertiesDlg::accept()
{
    m_rules.Accept(fields());
    QDialog::accept();
}

// Reports only how the dialog closed. Redrawing the plan and marking the job changed are left to
// the caller.
bool ShowShowWallPropertiesDlg(QWidget* Parent, bool External, bool SeveralWalls, const QString& SystemPath,
                               const QString& DataBaseSystemPath, const QString& OrigionalDataBaseSystemPath,
                               int Floor, TTakeoffData& Job)
{
    TShowWallPropertiesDlg dialog(External, SeveralWalls, SystemPath, DataBaseSystemPath,
                                  OrigionalDataBaseSystemPath, Floor, Job, Parent);
    return dialog.exec() == QDialog::Accepted;
}
