/*
 * Builds and runs the dialog that edits the defaults for new buildings. The constructor makes the
 * controls, fills them from the defaults and connects the type boxes last. While the dialog is
 * open, the show helpers keep the visible fields in step with the chosen roof and end types, and a
 * picked wind speed stays in the dialog's own copies. The defaults passed in are written in
 * accept() alone, after its checks pass, so Cancel leaves them as they were. A skillion roof is
 * stored as two side pitches, of which the high side holds 90.
 */
#include "programs/bracing/BracingDefaultsDlg.h"

#include "core/controls/TKXNumEdit.h"
#include "core/controls/newkelvrawerr.h"
#include "dialogs/DesignProgramDialogs.h"
#include "programs/bracing/BracingMainRules.h"
#include "model/takeoff/TakeOffLookups.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

TKXNumEdit* numEdit(QWidget* Parent, const char* Name)
{
    auto* e = new TKXNumEdit(Parent);
    e->setObjectName(QString::fromLatin1(Name));
    e->setFormat(KXNum_Real);
    e->setDecimalPlaces(2);
    return e;
}

// The items must stand in the order of TEndType, with Gable at the place of Flat: the constructor
// sets the index straight from the stored type, and accept() casts the index back.
QComboBox* endTypeBox(QWidget* Parent, const char* Name)
{
    auto* c = new QComboBox(Parent);
    c->setObjectName(QString::fromLatin1(Name));
    c->addItems({QStringLiteral("Hip"), QStringLiteral("Valley"), QStringLiteral("Gable")});
    return c;
}

} // namespace

// Defaults is held by reference until accept() writes it, so it must outlive the dialog. The wind
// speed and the cyclonic flag are copied because the wind dialog can change them long before OK is
// pressed.
TDefaultDataDlg::TDefaultDataDlg(TBracingDefaults& Defaults, MaterialCodeTypeSet MaterialCodeType, QWidget* Parent)
    : QDialog(Parent), m_defaults(Defaults), m_mct(MaterialCodeType), m_windSpeed(Defaults.DefaultUltimateWS),
      m_cyclonic(Defaults.DefaultCyclonic)
{
    setWindowTitle(QStringLiteral("Default Data"));
    setObjectName(QStringLiteral("DefaultDataDlg"));
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    setFont(f);
    auto* top = new QVBoxLayout(this);

    auto* wind = new QHBoxLayout;
    auto* select = new QPushButton(QStringLiteral("Select"), this);
    select->setObjectName(QStringLiteral("SelectWindBtn"));
    m_windLabel = new QLabel(QStringLiteral("Select Wind Speed"), this);
    m_windLabel->setObjectName(QStringLiteral("WindLabel"));
    wind->addWidget(select);
    wind->addWidget(m_windLabel, 1);
    top->addLayout(wind);
    connect(select, &QPushButton::clicked, this, [this] { selectWindSpeed(); });

    auto* form = new QFormLayout;
    m_width = numEdit(this, "DefaultWidthEdit");
    m_length = numEdit(this, "DefaultLengthEdit");
    m_roofType = new QComboBox(this);
    m_roofType->setObjectName(QStringLiteral("DefaultRoofTypeBox"));
    m_roofType->addItems({QStringLiteral("Hip / Gable"), QStringLiteral("Skillon")});
    form->addRow(QStringLiteral("Default Width (m)"), m_width);
    form->addRow(QStringLiteral("Default Length (m)"), m_length);
    form->addRow(QStringLiteral("Default Roof Type"), m_roofType);
    top->addLayout(form);

    // The two side pitches sit in a widget of their own, as do the skillion fields below, so that
    // showRoofType can swap the whole set by showing one widget and hiding the other.
    m_hipFields = new QWidget(this);
    auto* hip = new QFormLayout(m_hipFields);
    hip->setContentsMargins(0, 0, 0, 0);
    m_pitchA = numEdit(m_hipFields, "DefaultPitchAEdit");
    m_pitchC = numEdit(m_hipFields, "DefaultPitchCEdit");
    hip->addRow(QStringLiteral("Default Roof Pitch A"), m_pitchA);
    hip->addRow(QStringLiteral("Default Roof Pitch C"), m_pitchC);
    top->addWidget(m_hipFields);

    m_skillionFields = new QWidget(this);
    auto* skillion = new QFormLayout(m_skillionFields);
    skillion->setContentsMargins(0, 0, 0, 0);
    m_skillionPitch = numEdit(m_skillionFields, "DefaultSkillionPitchEdit");
    auto* fromWall = new QGroupBox(QStringLiteral("From Wall"), m_skillionFields);
    auto* fromRow = new QHBoxLayout(fromWall);
    // Both buttons have the group box as parent, which makes Qt treat them as exclusive: checking
    // one clears the other.
    m_fromA = new QRadioButton(QStringLiteral("A"), fromWall);
    m_fromC = new QRadioButton(QStringLiteral("C"), fromWall);
    fromRow->addWidget(m_fromA);
    fromRow->addWidget(m_fromC);
    skillion->addRow(QStringLiteral("Default Roof Pitch"), m_skillionPitch);
    skillion->addRow(fromWall);
    top->addWidget(m_skillionFields);

    // Builds the group for one end wall. The pointers come in by reference so that the same code
    // fills the members of wall B and of wall D.
    const auto endGroup = [&](const QString& Title, QComboBox*& Type, QLabel*& Label, TKXNumEdit*& Pitch,
                              const char* TypeName, const char* PitchName) {
        auto* g = new QGroupBox(Title, this);
        auto* l = new QFormLayout(g);
        Type = endTypeBox(g, TypeName);
        Pitch = numEdit(g, PitchName);
        Label = new QLabel(QStringLiteral("Default Pitch"), g);
        l->addRow(QStringLiteral("Default Roof Type "), Type);
        l->addRow(Label, Pitch);
        top->addWidget(g);
    };
    endGroup(QStringLiteral("End Wall B"), m_endTypeB, m_endPitchLabelB, m_endPitchB, "DefaultEndTypeBBox",
             "DefaultEndPitchBEdit");
    endGroup(QStringLiteral("End Wall D"), m_endTypeD, m_endPitchLabelD, m_endPitchD, "DefaultEndTypeDBox",
             "DefaultEndPitchDEdit");

    auto* levels = new QFormLayout;
    m_levels = new QSpinBox(this);
    m_levels->setObjectName(QStringLiteral("DefaultLevelsSpin"));
    // The same 1 to 4 levels that the building's level arrays are worked over in the force
    // calculation.
    m_levels->setRange(1, 4);
    m_floorHeight = numEdit(this, "DefaultFloorHeightEdit");
    m_floorDepth = numEdit(this, "DefaultFloorDepthEdit");
    levels->addRow(QStringLiteral("Number of Levels"), m_levels);
    levels->addRow(QStringLiteral("Default Floor Height (m)"), m_floorHeight);
    levels->addRow(QStringLiteral("Default Floor Depth (m)"), m_floorDepth);
    top->addLayout(levels);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    top->addWidget(buttons);
    // OK goes to the overriding accept(), which may return without closing the dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &TDefaultDataDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TDefaultDataDlg::reject);

    // the values on showing
    m_windLabel->setText(QStringLiteral("Default  ")
                         + TakeOffLookups::GetWindSpeedString(m_cyclonic, m_mct, m_windSpeed));
    m_width->setValue(Defaults.DefaultWidth);
    m_length->setValue(Defaults.DefaultLength);
    m_roofType->setCurrentIndex(Defaults.DefaultRoofType == Skillon ? 1 : 0);
    m_pitchA->setValue(Defaults.DefaultRoofPitchA);
    m_pitchC->setValue(Defaults.DefaultRoofPitchC);
    // Both sets of roof fields are filled, though one is then hidden. With a skillion default of
    // 15 and 90, the hidden side pitches hold those two numbers until the user changes the roof
    // type.
    showSkillion(Defaults.DefaultRoofPitchA, Defaults.DefaultRoofPitchC);
    // False here means that only the visibility is set. With true, the pitches just loaded would
    // be replaced by proposed ones, and the same holds for the showEndType calls below.
    showRoofType(false);
    m_endTypeB->setCurrentIndex(Defaults.DefaultEndTypeB);
    m_endTypeD->setCurrentIndex(Defaults.DefaultEndTypeD);
    m_endPitchB->setValue(Defaults.DefaultEndPitchB);
    m_endPitchD->setValue(Defaults.DefaultEndPitchD);
    showEndType(m_endTypeB, m_endPitchLabelB, m_endPitchB, false);
    showEndType(m_endTypeD, m_endPitchLabelD, m_endPitchD, false);
    // A stored count outside the range is shown as the nearest allowed one, so 0 appears as 1, and
    // OK then stores that.
    m_levels->setValue(std::clamp<int>(Defaults.DefaultNumFloors, 1, 4));
    m_floorHeight->setValue(Defaults.DefaultFloorHeight);
    m_floorDepth->setValue(Defaults.DefaultFloorDepth);

    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so
    // these handlers can pass ByUser as true.
    connect(m_roofType, &QComboBox::activated, this, [this] { showRoofType(true); });
    connect(m_endTypeB, &QComboBox::activated, this,
            [this] { showEndType(m_endTypeB, m_endPitchLabelB, m_endPitchB, true); });
    connect(m_endTypeD, &QComboBox::activated, this,
            [this] { showEndType(m_endTypeD, m_endPitchLabelD, m_endPitchD, true); });
}

// Turns the stored pair of side pitches into one pitch and the wall it rises from. A = 90 and C =
// 15 show 15 from wall C; A = 15 and C = 90 show 15 from wall A. accept() does the reverse.
void TDefaultDataDlg::showSkillion(double PitchA, double PitchC)
{
    const bool fromC = PitchA >= 90;
    m_skillionPitch->setValue(fromC ? PitchC : PitchA);
    m_fromC->setChecked(fromC);
    m_fromA->setChecked(!fromC);
}

// Taken from the stored defaults, not from the fields. For a stored skillion of 15 and 90 it gives
// 15, which keeps the 90 of the high side out of the hip and gable pitches.
double TDefaultDataDlg::smallerSidePitch() const
{
    return std::min(m_defaults.DefaultRoofPitchA, m_defaults.DefaultRoofPitchC);
}

// Shows the fields that belong to the chosen roof type. After a choice by the user it also fills
// them anew from the stored defaults, so pitches typed into that set earlier are replaced.
void TDefaultDataDlg::showRoofType(bool ByUser)
{
    const bool skillion = m_roofType->currentIndex() == 1;
    m_hipFields->setVisible(!skillion);
    m_skillionFields->setVisible(skillion);
    if (!ByUser)
        return;
    if (skillion) {
        showSkillion(m_defaults.DefaultRoofPitchA, m_defaults.DefaultRoofPitchC);
    } else {
        m_pitchA->setValue(smallerSidePitch());
        m_pitchC->setValue(smallerSidePitch());
    }
}

// A gable end has no pitch, so its label and field are hidden; the hidden value is kept and still
// stored on OK. When the user picks a hip or valley, the main roof's pitch now on screen is
// proposed: the skillion pitch, or the lower side pitch, so 20 and 25 give 20.
void TDefaultDataDlg::showEndType(QComboBox* Type, QLabel* PitchLabel, TKXNumEdit* Pitch, bool ByUser)
{
    const bool gable = Type->currentIndex() == Flat;
    PitchLabel->setVisible(!gable);
    Pitch->setVisible(!gable);
    if (ByUser && !gable)
        Pitch->setValue(m_roofType->currentIndex() == 1 ? m_skillionPitch->Value()
                                                         : std::min(m_pitchA->Value(), m_pitchC->Value()));
}

void TDefaultDataDlg::selectWindSpeed()
{
    if (DesignProgramDialogServices::current().ShowSelectWindSpeedDlg(m_windSpeed, m_cyclonic, m_mct))
        m_windLabel->setText(QStringLiteral("Default  ")
                             + TakeOffLookups::GetWindSpeedString(m_cyclonic, m_mct, m_windSpeed));
}

// The checks all come before the first write to the defaults, so an OK that is turned down leaves
// them unchanged and the dialog open.
void TDefaultDataDlg::accept()
{
    // a numeric field typed into is checked first, as on leaving it
    if (!TKXNumEdit::CheckTypedFields(this))
        return;
    // new buildings divide by these
    for (TKXNumEdit* e : {m_width, m_length, m_floorHeight}) {
        // Written as a negated comparison so that a NaN is turned down as well as zero and
        // negative values.
        if (!(e->Value() > 0)) {
            newkelvrawerr::KELVRAShowMessage(BracingMainRules::NotAboveZero);
            e->setFocus();
            return;
        }
    }
    TBracingDefaults& d = m_defaults;
    d.DefaultUltimateWS = m_windSpeed;
    d.DefaultCyclonic = m_cyclonic;
    d.DefaultWidth = m_width->Value();
    d.DefaultLength = m_length->Value();
    d.DefaultRoofType = m_roofType->currentIndex() == 1 ? Skillon : Hip_Gable;
    if (d.DefaultRoofType == Hip_Gable) {
        d.DefaultRoofPitchA = m_pitchA->Value();
        d.DefaultRoofPitchC = m_pitchC->Value();
    } else if (m_fromC->isChecked()) {
        // The pitch goes to the wall the roof rises from and 90 to the opposite one. 15 from wall
        // C is stored as C = 15 and A = 90, the form that showSkillion and the roof area
        // calculation expect.
        d.DefaultRoofPitchC = m_skillionPitch->Value();
        d.DefaultRoofPitchA = 90;
    } else {
        d.DefaultRoofPitchA = m_skillionPitch->Value();
        d.DefaultRoofPitchC = 90;
    }
    d.DefaultEndTypeB = static_cast<TEndType>(m_endTypeB->currentIndex());
    d.DefaultEndTypeD = static_cast<TEndType>(m_endTypeD->currentIndex());
    d.DefaultEndPitchB = m_endPitchB->Value();
    d.DefaultEndPitchD = m_endPitchD->Value();
    d.DefaultNumFloors = m_levels->value();
    d.DefaultFloorHeight = m_floorHeight->Value();
    d.DefaultFloorDepth = m_floorDepth->Value();
    // Closes the dialog with the result Accepted, so it has to follow the writes: the caller reads
    // the defaults once exec() returns.
    QDialog::accept();
}

bool ShowBracingDefaultsDlg(QWidget* Parent, TBracingDefaults& Defaults, MaterialCodeTypeSet MaterialCodeType)
{
    TDefaultDataDlg dialog(Defaults, MaterialCodeType, Parent);
    return dialog.exec() == QDialog::Accepted;
}
