/*
 * Builds the dialog for the depth, width, spacing and grade of crossing members or a facia, and
 * reads the grade list it offers. Opening values and defaults both reach the fields through
 * showValues, and accept collects the fields again and hands them to crossingMemberStore. The
 * m_facia flag goes along with each of these calls, so one class serves both uses. The grades are
 * read before the dialog is created and are kept as a copy for refilling the list.
 */
#include "legacy/KelvracompInputDialogs/TCrossingMemberDlg.h"

#include "legacy/KelvraCompDataBase/KelvraCompDataBase.h"
#include "legacy/common/LegacyExports.h"
#include "model/member/TKelvracompData.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cstdlib>
#include <memory>

namespace KelvracompInputDialogs {

// CompData is held by reference and must outlive the dialog. The grades are copied.
TCrossingMemberDlg::TCrossingMemberDlg(TKelvracompData& CompData, const QStringList& Grades, bool Facia,
                                       QWidget* parent)
    : QDialog(parent), m_compData(CompData), m_grades(Grades), m_facia(Facia)
{
    setObjectName(QStringLiteral("CrossingMemberDlg"));
    setToolTip(QStringLiteral("Spacing of crossing members in mm. Set this to the width value if flooring."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    const CrossingMemberBounds bounds = crossingMemberBounds(Facia);

    // The range must be set before the value. A new QSpinBox stops at 99, so the starting width of
    // 100 would otherwise be cut to 99.
    const auto spin = [this](const char* name, int most, int value, const QString& hint) {
        auto* box = new QSpinBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setRange(1, most);
        box->setValue(value);
        box->setToolTip(hint);
        return box;
    };
    DepthEdit = spin("DepthEdit", bounds.depthMax, 19, QStringLiteral("thickness of flooring - usually set to 19mm"));
    WidthEdit = spin("WidthEdit", bounds.widthMax, 100,
                     QStringLiteral("for floor set this value the same as the spacing. eg "));
    SpacingEdit = spin("SpacingEdit", bounds.spacingMax, 100, QString());
    // Hidden and not set by showValues, so the user cannot change it and accept passes on the 3
    // given here.
    LocationEdit = spin("LocationEdit", 3, 3, QStringLiteral("1= edge member, 2= second, 3= third and subsequent"));
    LocationEdit->hide();

    GradeEdit = new QComboBox(this);
    GradeEdit->setObjectName(QStringLiteral("GradeEdit"));
    // Editable, so a number can be typed that is not among the listed grades.
    GradeEdit->setEditable(true);
    GradeEdit->setEditText(QStringLiteral("3000"));
    GradeEdit->setToolTip(QStringLiteral("The grade of the flooring or crossing member (as F grading) or modulas of "
                                         "rupture eg 4000 MPa"));

    Defaults = new QPushButton(QStringLiteral("Chipboard Defaults"), this);
    Defaults->setObjectName(QStringLiteral("Defaults"));
    connect(Defaults, &QPushButton::clicked, this, [this] { DefaultsClick(); });
    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // QDialog::accept is virtual, so this connection reaches the override below, which stores the
    // values before closing.
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Depth"), this), 0, 0);
    grid->addWidget(DepthEdit, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral(" Width"), this), 0, 1);
    grid->addWidget(WidthEdit, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Grade"), this), 0, 2);
    grid->addWidget(GradeEdit, 1, 2);
    SpacingLabel = new QLabel(QStringLiteral("Spacing"), this);
    grid->addWidget(SpacingLabel, 0, 3);
    grid->addWidget(SpacingEdit, 1, 3);
    LocationLabel = new QLabel(QStringLiteral("Location"), this);
    LocationLabel->hide();
    grid->addWidget(LocationLabel, 0, 4);
    grid->addWidget(LocationEdit, 1, 4);

    auto* main = new QVBoxLayout(this);
    static const char* const notes[] = {
        "To enable dynamics to be checked the stiffness of the crossing members must be determined.",
        "For continuous sheeting eg. chipboard, enter the width as the same as the spacing.",
        "The grade of the timber can be selected from the dropdown list, or the Modulas of elasticity",
        "can be entered, Eg. For chip-board flooring, a Value of 3000 MPa seems appropriate.",
    };
    for (const char* note : notes) {
        auto* label = new QLabel(QString::fromLatin1(note), this);
        label->setStyleSheet(QStringLiteral("color: red"));
        main->addWidget(label);
    }
    main->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Defaults);
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    main->addStretch();
    main->addLayout(buttons);
    resize(477, 261);
    // Must come last, since it fills widgets created above, SpacingLabel included. It replaces the
    // starting values given to the fields.
    FormShow();
}

// Shared by opening and defaults. The spin boxes clamp to the bounds set in the constructor, so a
// stored value outside them is shown, and later stored, as the nearest bound.
void TCrossingMemberDlg::showValues(const CrossingMemberValues& Values)
{
    // Refilling an emptied combo box selects its first item and puts that in the edit field. The
    // grade text is therefore set after this, at the end.
    GradeEdit->clear();
    GradeEdit->addItems(m_grades);
    setWindowTitle(Values.caption);
    SpacingEdit->setVisible(Values.spacingVisible);
    SpacingLabel->setVisible(Values.spacingVisible);
    DepthEdit->setValue(Values.depth);
    WidthEdit->setValue(Values.width);
    SpacingEdit->setValue(Values.spacing);
    GradeEdit->setEditText(Values.grade);
}

void TCrossingMemberDlg::FormShow()
{
    showValues(crossingMemberOpening(m_compData, m_facia));
}

// Changes the fields only; the member keeps its values until OK.
void TCrossingMemberDlg::DefaultsClick()
{
    showValues(crossingMemberDefaults(m_compData, m_facia));
}

void TCrossingMemberDlg::accept()
{
    CrossingMemberValues values;
    values.depth = DepthEdit->value();
    values.width = WidthEdit->value();
    values.spacing = SpacingEdit->value();
    values.location = LocationEdit->value();
    // The current text covers both a picked grade and a typed one.
    values.grade = GradeEdit->currentText();
    // Stored before the base class closes the dialog, so the member is up to date when the caller
    // sees the result.
    crossingMemberStore(m_compData, m_facia, values);
    QDialog::accept();
}

QStringList as1720TimberGrades(const QString& DataBasePath)
{
    QStringList grades;
    // Each pointer carries the release function that fits its allocation: the list goes back
    // through KelvraDbListFree, the folder text through std::free. Both are released on every
    // return.
    const std::unique_ptr<KelvraDbList, void (*)(KelvraDbList*)> list(KelvraDbListCreate(), KelvraDbListFree);
    const std::unique_ptr<char, void (*)(void*)> folder(LegacyExports::out(DataBasePath), std::free);
    // Without a list or a folder text the result is empty. The dialog can still be used, as the
    // grade can be typed.
    if (!list || !folder)
        return grades;
    GetAS1720TimberGradeList(folder.get(), list.get());
    const int count = KelvraDbListCount(list.get());
    for (int i = 0; i < count; ++i) {
        // The string must be released with KelvraDbFreeString in each pass, and only after its
        // text has been taken over into grades.
        char* grade = KelvraDbListGet(list.get(), i);
        grades << LegacyExports::in(grade);
        KelvraDbFreeString(grade);
    }
    return grades;
}

bool ShowCrossingMemberDlg(TKelvracompData& CompData, const QString& DataBasePath,
                           const LegacyDialogs::DialogHost& Host, bool Facia)
{
    const QStringList grades = as1720TimberGrades(DataBasePath);
    // The lambda captures by reference, so the dialog has to be created before this function
    // returns.
    return LegacyDialogs::ShowHostedDialog<TCrossingMemberDlg>(
        Host, Facia ? QStringLiteral("Facia Details") : QStringLiteral("Crossing Members"),
        [&](QWidget* owner) { return std::make_unique<TCrossingMemberDlg>(CompData, grades, Facia, owner); },
        [](TCrossingMemberDlg&) {});
}

} // namespace KelvracompInputDialogs
