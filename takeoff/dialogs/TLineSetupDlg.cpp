/*
 * Builds the line setup window from one table of groups and writes the choices back on OK. The
 * constructor loads m_rules from the settings, then makes a widget for each table entry and files
 * it in an array under its LineSetupRules index. The named widget pointers are second names for
 * those array entries. accept runs the other way, from arrays to m_rules to settings, so Cancel
 * leaves the settings alone.
 */
#include "takeoff/dialogs/TLineSetupDlg.h"

#include "model/settings/TakeoffSystemDataClass.h"
#include "takeoff/dialogs/ColourListBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using R = LineSetupRules;

// One group of the dialog: its colour drop-downs, thickness and codes.
struct Group {
    // Passed through tr() when the group box is made, as are the labels below.
    const char* title;
    // An initializer_list only refers to its elements. They live as long as the groups array that
    // is brace-initialised in the constructor; a Group assigned from a temporary would be left
    // pointing at dead elements.
    std::initializer_list<std::pair<R::Colour, const char*>> colours;
    int thickness; // a R::Thickness, or -1
    std::initializer_list<std::pair<R::Code, const char*>> codes;
};

} // namespace

TLineSetupDlg::TLineSetupDlg(TTakeoffSystemdata& Settings, QWidget* parent)
    : QDialog(parent)
    , m_settings(Settings)
{
    setWindowTitle(tr("Line Setup"));
    // Must come before the widgets are made, since they take their starting values from m_rules.
    m_rules.Load(Settings);

    // Each index in the rules' colour, thickness and code lists needs an entry here, because
    // accept reads every array slot without a null check. An index left out would crash on OK, and
    // one listed twice would leave its first widget unread.
    const Group groups[] = {
        {"External Wall", {{R::ExtWallColor, "Colour"}}, R::ExtLineThickEdit, {}},
        {"Internal Wall", {{R::InWallColor, "Colour"}}, R::intLineThickEdit, {}},
        {"Floor Joist / Rafters",
         {{R::FJColor, "Colour"},
          {R::SolidEndJoistColorSelect, "End joist color, when end joist is a different material than the joist"}},
         R::FJLineThickEdit,
         {{R::FJCodeEdit, "Default Code Joists"}, {R::RRCodeEdit, "Default Code Rafters"}}},
        {"Floor / Roof Beams",
         {{R::FBColor, "Colour"}},
         R::FBLineThickEdit,
         {{R::FBCodeEdit, "Default Code Floor Beam"}, {R::RBCodeEdit, "Default Code Roof Beam"}}},
        {"Floor / Roof Beams By Others",
         {{R::FBOthersColor, "Colour"}},
         R::FBOthersLineThickEdit,
         {{R::FBOtherCodeEdit, "Default Code"}}},
        {"Lintels", {{R::LColor, "Colour"}}, R::LintelLineThickEdit, {{R::LintelCodeEdit, "Default Code"}}},
        {"Posts", {{R::PColor, "Colour"}}, R::PostLineThickEdit, {{R::PostCodeEdit, "Default Code"}}},
        {"Ductwork", {{R::DWColor, "Colour"}}, R::DWLineThickEdit, {}},
        {"Pipework", {{R::PWColor, "Colour"}}, R::PWLineThickEdit, {}},
        {"Construction Line", {{R::ConstructColor, "Colour"}}, R::ConstructThickEdit, {}},
        {"Floor Sheets",
         {{R::FSColorSelect, "Colour"}},
         R::FloorSheetLineThickEdit,
         {{R::FloorSheetCodeEdit, "Default Code"}}},
        {"Screen Color", {{R::ScreenColor, "Colour"}}, -1, {}},
    };

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    int cell = 0;
    for (const Group& g : groups) {
        auto* box = new QGroupBox(tr(g.title), this);
        auto* form = new QFormLayout(box);
        for (const auto& [which, label] : g.colours) {
            auto* combo = new QComboBox(box);
            ColourListBox::FillColourList(*combo);
            // every entry selects its colour list index
            combo->setCurrentIndex(m_rules.ColourIndex[which]);
            form->addRow(tr(label), combo);
            m_colours[which] = combo;
        }
        // Thickness indexes start at 0, so -1 marks a group without one; Screen Color gets no spin
        // box.
        if (g.thickness >= 0) {
            auto* spin = new QSpinBox(box);
            // The range is set before the value, and setValue clamps to it: a stored thickness
            // beyond the limits shows as the nearest limit, and OK then saves that limit.
            spin->setRange(R::MinThickness, R::MaxThickness);
            spin->setValue(m_rules.LineThickness[static_cast<std::size_t>(g.thickness)]);
            form->addRow(tr("Thickness"), spin);
            m_thicknesses[static_cast<std::size_t>(g.thickness)] = spin;
        }
        for (const auto& [which, label] : g.codes) {
            auto* edit = new QLineEdit(m_rules.Codes[which], box);
            // Also cuts a code that is already too long, so OK would save the shortened text.
            edit->setMaxLength(R::MaxCodeLength);
            form->addRow(tr(label), edit);
            m_codes[which] = edit;
        }
        // Fills the grid row by row, three boxes wide: Posts is cell 6 and lands in row 2, column
        // 0, and the twelfth box, cell 11, in row 3, column 2.
        grid->addWidget(box, cell / 3, cell % 3);
        ++cell;
    }
    layout->addLayout(grid);

    // These must follow the loop; before it the array slots are still null. The widgets belong to
    // their group boxes, so neither set of pointers deletes anything.
    ExtWallColor = m_colours[R::ExtWallColor];
    InWallColor = m_colours[R::InWallColor];
    FJColor = m_colours[R::FJColor];
    SolidEndJoistColorSelect = m_colours[R::SolidEndJoistColorSelect];
    FBColor = m_colours[R::FBColor];
    FBOthersColor = m_colours[R::FBOthersColor];
    LColor = m_colours[R::LColor];
    PColor = m_colours[R::PColor];
    DWColor = m_colours[R::DWColor];
    PWColor = m_colours[R::PWColor];
    ConstructColor = m_colours[R::ConstructColor];
    FSColorSelect = m_colours[R::FSColorSelect];
    ScreenColor = m_colours[R::ScreenColor];
    ExtLineThickEdit = m_thicknesses[R::ExtLineThickEdit];
    intLineThickEdit = m_thicknesses[R::intLineThickEdit];
    FJLineThickEdit = m_thicknesses[R::FJLineThickEdit];
    FBLineThickEdit = m_thicknesses[R::FBLineThickEdit];
    FBOthersLineThickEdit = m_thicknesses[R::FBOthersLineThickEdit];
    LintelLineThickEdit = m_thicknesses[R::LintelLineThickEdit];
    PostLineThickEdit = m_thicknesses[R::PostLineThickEdit];
    DWLineThickEdit = m_thicknesses[R::DWLineThickEdit];
    PWLineThickEdit = m_thicknesses[R::PWLineThickEdit];
    ConstructThickEdit = m_thicknesses[R::ConstructThickEdit];
    FloorSheetLineThickEdit = m_thicknesses[R::FloorSheetLineThickEdit];
    FJCodeEdit = m_codes[R::FJCodeEdit];
    RRCodeEdit = m_codes[R::RRCodeEdit];
    FBCodeEdit = m_codes[R::FBCodeEdit];
    RBCodeEdit = m_codes[R::RBCodeEdit];
    FBOtherCodeEdit = m_codes[R::FBOtherCodeEdit];
    LintelCodeEdit = m_codes[R::LintelCodeEdit];
    PostCodeEdit = m_codes[R::PostCodeEdit];
    FloorSheetCodeEdit = m_codes[R::FloorSheetCodeEdit];

    auto* buttons = new QHBoxLayout;
    OkBtn = new QPushButton(tr("OK"), this);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    OkBtn->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);
    connect(OkBtn, &QPushButton::clicked, this, &TLineSetupDlg::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    ExtWallColor->setFocus();
}

// Gathers every widget into m_rules first and stores once, so the settings are reached by a single
// Store call just before the window closes.
void TLineSetupDlg::accept()
{
    for (std::size_t i = 0; i < m_colours.size(); ++i)
        m_rules.ColourIndex[i] = m_colours[i]->currentIndex();
    for (std::size_t i = 0; i < m_thicknesses.size(); ++i)
        m_rules.LineThickness[i] = m_thicknesses[i]->value();
    for (std::size_t i = 0; i < m_codes.size(); ++i)
        m_rules.Codes[i] = m_codes[i]->text();
    m_rules.Store(m_settings);
    QDialog::accept();
}

// The dialog keeps a reference to Settings and changes it itself, so on true the caller's object
// already holds the new values.
bool ShowLineSetupDlg(QWidget* Parent, TTakeoffSystemdata& Settings)
{
    TLineSetupDlg dialog(Settings, Parent);
    return dialog.exec() == QDialog::Accepted;
}
