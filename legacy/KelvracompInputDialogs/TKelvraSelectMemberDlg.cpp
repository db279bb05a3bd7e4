/*
 * Lets the user pick the material and section of a member, with a live drawing and, for steel, a
 * cost. A choice runs downwards: material fills the name list, the name decides which of four
 * panels is shown and fills it, and sizeChange then redraws. While m_initialising is set the fill
 * methods select the stored values, afterwards they select defaults. OK writes the shown panel
 * into the member before checking it, and reject puts back the snapshot taken on opening. The
 * caller's m_timberProp and m_steelProp are reloaded as the choice changes.
 */
#include "legacy/KelvracompInputDialogs/TKelvraSelectMemberDlg.h"

#include "legacy/KelvracompInputDialogs/KelvraMemberSnapshot.h"
#include "legacy/KelvracompInputDialogs/KelvraSelectMember.h"
#include "legacy/KelvracompInputDialogs/KelvracompSiblingDialogs.h"
#include "legacy/KelvracompInputDialogs/TCrossingMemberDlg.h"

#include "core/controls/newkelvrawerr.h"
#include "core/print/KXPainterCanvas.h"
#include "core/text/KelvraCompString.h"
#include "design/outputs/KelvraCompSteelResults.h"
#include "design/outputs/KelvraCompTimberResults.h"
#include "design/outputs/KelvraResults2.h"
#include "model/materials/KelvraCompSteel.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TKelvracompData.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace KelvracompInputDialogs {

using namespace KelvraCompString;

namespace {

// The timber lists, the timber loads and the section drawing are all given this same set, so they
// look up the same timbers.
constexpr MaterialCodeTypeSet AnyCode = mct_Australia;
// Used for the labels and for the images drawn into them, so a picture fills its label without
// scaling.
const QSize CrossSectionSize(170, 170);
const QSize AxisSize(60, 60);

// Selects Text; without it the first entry, or none when First is false.
void selectText(QComboBox* Box, const QString& Text, bool First = true)
{
    const int at = Box->findText(Text);
    // With "90" and "120" in the box, the text "100" selects "90"; an empty box gets -1. Callers
    // pass an empty text to ask for the first entry.
    Box->setCurrentIndex(at >= 0 ? at : (First && Box->count() > 0 ? 0 : -1));
}

void fill(QComboBox* Box, QStringList Items, bool Sorted = false)
{
    // Sorts the copy passed in, by text and not by number: "100" comes before "90". Lists filled
    // without Sorted keep the order they were delivered in.
    if (Sorted)
        std::sort(Items.begin(), Items.end());
    Box->clear();
    Box->addItems(Items);
}

QString number(int Value)
{
    return QString::number(Value);
}

// The section drawings of the member design pages.
const KelvraResults2::TMemberPages& sectionPages()
{
    // Filled once, on first use, by both the timber and the steel results. Being static, it stays
    // valid for the pointer handed to DrawMemberXSection.
    static const KelvraResults2::TMemberPages pages = [] {
        KelvraResults2::TMemberPages p;
        KelvraCompTimberResults::FillMemberPages(p);
        KelvraCompSteelResults::FillMemberPages(p);
        return p;
    }();
    return pages;
}

// Override cursors are stacked, so each one set needs one restore. The destructor provides it on
// every way out of the scope.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// CompData, TimberProp and SteelProp are references to the caller's objects and must outlive the
// dialog. The two property objects are loaded with the shown section on each redraw, not just on
// OK.
TKelvraSelectMemberDlg::TKelvraSelectMemberDlg(TKelvracompData& CompData, const QString& DataBasePath,
                                               TTimberProp& TimberProp, TSteelProp& SteelProp,
                                               bool DesignInLimitState, const LegacyDialogs::DialogHost& Host,
                                               QWidget* parent)
    : QDialog(parent),
      m_compData(CompData),
      m_dataBasePath(DataBasePath),
      m_timberProp(TimberProp),
      m_steelProp(SteelProp),
      m_designInLimitState(DesignInLimitState),
      m_host(Host)
{
    setObjectName(QStringLiteral("KelvraSelectMemberDlg"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    const auto combo = [](QWidget* parent, const char* name) {
        auto* box = new QComboBox(parent);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    const auto spin = [](QWidget* parent, const char* name, int low, int high, int value) {
        auto* box = new QSpinBox(parent);
        box->setObjectName(QString::fromLatin1(name));
        box->setRange(low, high);
        box->setValue(value);
        return box;
    };
    const auto button = [](QWidget* parent, const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    const auto check = [](QWidget* parent, const char* name, const QString& caption) {
        auto* b = new QCheckBox(caption, parent);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    const QString emcHint = QStringLiteral("Equlibrium Moisture Content, min 15%, max 25%.");
    const QString saHint = QStringLiteral("Structural Application, refer to Table 2.5 AS1720 1997\n1=in houses, 2=in "
                                          "structures other than houses,3=in post disastor buildings.");

    auto* MaterialSelect = new QGroupBox(this);
    MaterialSelect->setObjectName(QStringLiteral("MaterialSelect"));
    TimberItem = new QRadioButton(QStringLiteral("Timber"), MaterialSelect);
    TimberItem->setObjectName(QStringLiteral("TimberItem"));
    SteelItem = new QRadioButton(QStringLiteral("Steel"), MaterialSelect);
    SteelItem->setObjectName(QStringLiteral("SteelItem"));
    auto* ms = new QHBoxLayout(MaterialSelect);
    ms->addWidget(TimberItem);
    ms->addWidget(SteelItem);
    // The clicked signal is not sent by setChecked, so FormShow can set the buttons without
    // starting a refill and then calls MaterialSelectClick itself.
    connect(TimberItem, &QRadioButton::clicked, this, [this] { MaterialSelectClick(); });
    connect(SteelItem, &QRadioButton::clicked, this, [this] { MaterialSelectClick(); });
    MaterialListSelect = combo(this, "MaterialListSelect");
    // The activated signal comes only from the user. Code that selects a name has to call
    // MaterialListSelectChange on its own.
    connect(MaterialListSelect, &QComboBox::activated, this, [this] { MaterialListSelectChange(); });
    LoadXSectFile = button(this, "LoadXSectFile", QStringLiteral("Load X-Sect"));
    LoadXSectFile->setToolTip(
        QStringLiteral("Load a Cross Section picture file to replace the program generated Cross Section"));
    connect(LoadXSectFile, &QPushButton::clicked, this, [this] {
        // Goes in as the present file and comes back as the chosen one. When the dialog returns
        // false, the member keeps its file.
        QString file = m_compData.GetXSectPath() + m_compData.GetXSectFName();
        if (!SiblingDialogServices::current().ShowDXFClass(m_host, file))
            return;
        const QFileInfo info(file);
        m_compData.PutXSectFName(info.fileName());
        // QFileInfo::path ends without a slash, and the two parts are later joined directly.
        // "a/b.dxf" is stored as "a/" and "b.dxf".
        m_compData.PutXSectPath(info.path() + QLatin1Char('/'));
        DrawCrossSection();
    });
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(AxisSize);
    CrossSectionImage = new QLabel(this);
    CrossSectionImage->setObjectName(QStringLiteral("CrossSectionImage"));
    CrossSectionImage->setFixedSize(CrossSectionSize);

    // sawn timber
    TimberPanel = new QWidget(this);
    TimberPanel->setObjectName(QStringLiteral("TimberPanel"));
    TimberDepthSelect = combo(TimberPanel, "TimberDepthSelect");
    TimberWidthSelect = combo(TimberPanel, "TimberWidthSelect");
    TimberGradeSelect = combo(TimberPanel, "TimberGradeSelect");
    // The same limits of 1 to 4 are used when the stored number is loaded.
    TimberNumberOfEdit = spin(TimberPanel, "TimberNumberOfEdit", 1, 4, 1);
    ExternalBearLengthEdit = spin(TimberPanel, "ExternalBearLengthEdit", 0, 500, 35);
    InternalBearLengthEdit = spin(TimberPanel, "InternalBearLengthEdit", 0, 500, 70);
    EMCEdit = spin(TimberPanel, "EMCEdit", 15, 25, 15);
    EMCEdit->setToolTip(emcHint);
    StructuralApplicationEdit = spin(TimberPanel, "StructuralApplicationEdit", 1, 3, 1);
    StructuralApplicationEdit->setToolTip(saHint);
    SupportGradeSelect = combo(TimberPanel, "SupportGradeSelect");
    // "Clear" is an entry that FormShow appends to the grades. Picking it removes the selection,
    // and accept then stores an empty supporting grade instead of the word.
    connect(SupportGradeSelect, &QComboBox::activated, this, [this] {
        if (SupportGradeSelect->currentText() == QLatin1String("Clear"))
            SupportGradeSelect->setCurrentIndex(-1);
    });
    CrossingMemberBtn = button(TimberPanel, "CrossingMemberBtn", QStringLiteral("Crossing Member"));
    ConnectionBtn = button(TimberPanel, "ConnectionBtn", QStringLiteral("Connection"));
    auto* KValueBtn = button(TimberPanel, "KValueBtn", QStringLiteral("K1 Values"));
    KValueBtn->hide();
    {
        auto* g = new QGridLayout(TimberPanel);
        int r = 0;
        // Each pair becomes one row, label left and widget right. After the loop r is the first
        // free row, which the buttons take.
        for (const auto& [label, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
                 {"Depth", TimberDepthSelect}, {"Width", TimberWidthSelect}, {"Grade", TimberGradeSelect},
                 {"Number", TimberNumberOfEdit}, {"External bearing", ExternalBearLengthEdit},
                 {"Internal bearing", InternalBearLengthEdit}, {"EMC", EMCEdit},
                 {"Structural application", StructuralApplicationEdit}, {"Supporting member grade", SupportGradeSelect}}) {
            g->addWidget(new QLabel(QString::fromLatin1(label), TimberPanel), r, 0);
            g->addWidget(w, r++, 1);
        }
        g->addWidget(CrossingMemberBtn, r, 0);
        g->addWidget(ConnectionBtn, r, 1);
    }

    // manufactured sections
    TimberIBeamPanel = new QWidget(this);
    TimberIBeamPanel->setObjectName(QStringLiteral("TimberIBeamPanel"));
    CodeEdit = combo(TimberIBeamPanel, "CodeEdit");
    CodeEdit->setToolTip(QStringLiteral("Select a code form the list"));
    NumOfIBeamEdit = spin(TimberIBeamPanel, "NumOfIBeamEdit", 1, 4, 1);
    NumOfIBeamEdit->setToolTip(QStringLiteral("Select the number of Timbers that you wish to use"));
    CantReinForcementEdit = check(TimberIBeamPanel, "CantReinForcementEdit", QStringLiteral("Cantilever Reinforcement"));
    NumCantEdit = spin(TimberIBeamPanel, "NumCantEdit", 1, 2, 1);
    connect(CantReinForcementEdit, &QCheckBox::toggled, NumCantEdit, &QWidget::setEnabled);
    // Set by hand to match the unticked box, because toggled is only sent on a change.
    NumCantEdit->setEnabled(false);
    HoleBtn = button(TimberIBeamPanel, "HoleBtn", QStringLiteral("Holes"));
    HoleBtn->setToolTip(QStringLiteral("Define the size and position of a hole or rectangle"));
    CrossingMemberBtn2 = button(TimberIBeamPanel, "CrossingMemberBtn2", QStringLiteral("Crossing Members"));
    auto* K1ValsIBeam = button(TimberIBeamPanel, "K1ValsIBeam", QStringLiteral("K1 Values"));
    K1ValsIBeam->hide();
    {
        auto* g = new QGridLayout(TimberIBeamPanel);
        g->addWidget(new QLabel(QStringLiteral("Code"), TimberIBeamPanel), 0, 0);
        g->addWidget(CodeEdit, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Number"), TimberIBeamPanel), 1, 0);
        g->addWidget(NumOfIBeamEdit, 1, 1);
        g->addWidget(CantReinForcementEdit, 2, 0, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Number of Reinforcements"), TimberIBeamPanel), 3, 0);
        g->addWidget(NumCantEdit, 3, 1);
        g->addWidget(HoleBtn, 4, 0);
        g->addWidget(CrossingMemberBtn2, 4, 1);
    }

    // round timber
    RoundTimberPanel = new QWidget(this);
    RoundTimberPanel->setObjectName(QStringLiteral("RoundTimberPanel"));
    RoundMinDiaEdit = combo(RoundTimberPanel, "RoundMinDiaEdit");
    RoundMaxDiaEdit = combo(RoundTimberPanel, "RoundMaxDiaEdit");
    RoundGradeEdit = combo(RoundTimberPanel, "RoundGradeEdit");
    ShavedEdit = check(RoundTimberPanel, "ShavedEdit", QStringLiteral("Pole Shaved"));
    EMCEdit2 = spin(RoundTimberPanel, "EMCEdit2", 15, 25, 15);
    EMCEdit2->setToolTip(emcHint);
    StructuralApplicationEdit2 = spin(RoundTimberPanel, "StructuralApplicationEdit2", 1, 3, 1);
    StructuralApplicationEdit2->setToolTip(saHint);
    button(RoundTimberPanel, "RoundK1ValuesBtn", QStringLiteral("K1 Values"));
    {
        auto* g = new QGridLayout(RoundTimberPanel);
        int r = 0;
        for (const auto& [label, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
                 {"Min. Diameter", RoundMinDiaEdit}, {"Max. Diameter", RoundMaxDiaEdit}, {"Grade", RoundGradeEdit},
                 {"EMC", EMCEdit2}, {"Structural application", StructuralApplicationEdit2}}) {
            g->addWidget(new QLabel(QString::fromLatin1(label), RoundTimberPanel), r, 0);
            g->addWidget(w, r++, 1);
        }
        g->addWidget(ShavedEdit, r, 0, 1, 2);
    }

    // steel
    SteelPanel = new QWidget(this);
    SteelPanel->setObjectName(QStringLiteral("SteelPanel"));
    SteelSizesSelect = combo(SteelPanel, "SteelSizesSelect");
    // The grades depend on the size, so a new size refills them first. A new grade, connected
    // below, only needs the redraw.
    connect(SteelSizesSelect, &QComboBox::activated, this, [this] { SteelSizesSelectClick(); });
    SteelGradeSelect = combo(SteelPanel, "SteelGradeSelect");
    connect(SteelGradeSelect, &QComboBox::activated, this, [this] { sizeChange(); });
    NumOfSteelEdit = spin(SteelPanel, "NumOfSteelEdit", 1, 4, 1);
    SteelExternalBearingLengthEdit = spin(SteelPanel, "SteelExternalBearingLengthEdit", 0, 500, 35);
    SteelInternalBearingLengthEdit = spin(SteelPanel, "SteelInternalBearingLengthEdit", 0, 500, 70);
    UseWebStiffners = check(SteelPanel, "UseWebStiffners", QStringLiteral("Use Web Stiffner at Supports"));
    WebDepthSelect = combo(SteelPanel, "WebDepthSelect");
    // "0" stands first because selectText falls back on the first entry: a missing or unlisted web
    // size becomes 0. The thickness list relies on the same rule.
    WebDepthSelect->addItems({"0", "50", "65", "75", "90", "100"});
    WebThicknessSelect = combo(SteelPanel, "WebThicknessSelect");
    WebThicknessSelect->addItems({"0", "8", "10", "12", "16", "20"});
    connect(UseWebStiffners, &QCheckBox::toggled, this, [this](bool on) {
        WebDepthSelect->setEnabled(on);
        WebThicknessSelect->setEnabled(on);
    });
    // The starting state of both web boxes, in step with the unticked stiffener box.
    WebDepthSelect->setEnabled(false);
    WebThicknessSelect->setEnabled(false);
    UserDefinedFactorsBtn = button(SteelPanel, "UserDefinedFactorsBtn", QStringLiteral("User Defined Design Factors"));
    UserDefinedFactorsBtn->setToolTip(
        QStringLiteral("Allows you to defined design factors that KELVRAcomp would otherwise calculate"));
    connect(UserDefinedFactorsBtn, &QPushButton::clicked, this, [this] {
        // The member itself is asked at the moment of the click. Outside limit state design the
        // factors dialog is not opened and a message is told instead.
        if (m_compData.GetDesignInLimitState(true))
            SiblingDialogServices::current().ShowUserDefinedSteelFactorsDlg(m_host, m_compData);
        else
            newkelvrawerr::KELVRAShowMessage(QStringLiteral("Factors are only applicable to Limit State design."));
    });
    SteelCostLabel = new QLabel(SteelPanel);
    SteelCostLabel->setObjectName(QStringLiteral("SteelCostLabel"));
    {
        auto* g = new QGridLayout(SteelPanel);
        int r = 0;
        for (const auto& [label, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
                 {"Size", SteelSizesSelect}, {"Grade", SteelGradeSelect}, {"Number", NumOfSteelEdit},
                 {"External bearing", SteelExternalBearingLengthEdit},
                 {"Internal bearing", SteelInternalBearingLengthEdit}, {"Web depth", WebDepthSelect},
                 {"Web thickness", WebThicknessSelect}}) {
            g->addWidget(new QLabel(QString::fromLatin1(label), SteelPanel), r, 0);
            g->addWidget(w, r++, 1);
        }
        g->addWidget(UseWebStiffners, r++, 0, 1, 2);
        g->addWidget(UserDefinedFactorsBtn, r++, 0, 1, 2);
        g->addWidget(SteelCostLabel, r, 0, 1, 2);
    }

    // These are the boxes that need nothing beyond a redraw. The steel size has its own handler,
    // as its grades must be refilled too.
    for (QComboBox* box : {TimberDepthSelect, TimberWidthSelect, CodeEdit, RoundMinDiaEdit, RoundMaxDiaEdit})
        connect(box, &QComboBox::activated, this, [this] { sizeChange(); });
    // Unlike activated, valueChanged is also sent when code sets a value. It is connected after
    // the boxes have their starting values, so building the dialog draws nothing. While a stored
    // member is loaded it can cause a redraw with half the fields set, which the closing
    // sizeChange of the fill replaces.
    for (QSpinBox* box : {TimberNumberOfEdit, NumOfIBeamEdit, NumOfSteelEdit})
        connect(box, &QSpinBox::valueChanged, this, [this] { sizeChange(); });
    // Both panels open the same dialog, with Facia false. Its OK writes to the member at once,
    // before this dialog is accepted.
    for (QPushButton* b : {CrossingMemberBtn, CrossingMemberBtn2})
        connect(b, &QPushButton::clicked, this,
                [this] { ShowCrossingMemberDlg(m_compData, m_dataBasePath, m_host, false); });
    connect(ConnectionBtn, &QPushButton::clicked, this,
            [this] { SiblingDialogServices::current().ShowConnectionsDlg(m_host, m_compData, m_dataBasePath); });
    connect(HoleBtn, &QPushButton::clicked, this, [this] {
        // Loaded first, so the hole dialog receives the code and number selected now and not those
        // of an earlier load. Depth and width are passed as 0, as DrawCrossSection does for this
        // panel.
        m_timberProp.Load(AnyCode, m_dataBasePath, MaterialListSelect->currentText(), CodeEdit->currentText(), 0, 0,
                          NumOfIBeamEdit->value(), false);
        SiblingDialogServices::current().ShowDefineIBeamHolesDlg(m_host, m_compData, m_timberProp);
    });

    OkBtn = button(this, "OkBtn", QStringLiteral("OK"));
    CancelBtn = button(this, "CancelBtn", QStringLiteral("Cancel"));
    // The member function named here is the override, so OK goes through the writing and checking
    // below.
    connect(OkBtn, &QPushButton::clicked, this, &TKelvraSelectMemberDlg::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &TKelvraSelectMemberDlg::reject);

    auto* left = new QVBoxLayout;
    left->addWidget(MaterialSelect);
    left->addWidget(new QLabel(QStringLiteral("Member"), this));
    left->addWidget(MaterialListSelect);
    // The four panels share one column. MaterialListSelectChange shows one of them, and hidden
    // widgets take no room in the layout.
    left->addWidget(TimberPanel);
    left->addWidget(TimberIBeamPanel);
    left->addWidget(RoundTimberPanel);
    left->addWidget(SteelPanel);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(CrossSectionImage);
    right->addWidget(Image1);
    right->addWidget(LoadXSectFile);
    right->addStretch();
    right->addWidget(OkBtn);
    right->addWidget(CancelBtn);
    auto* main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addLayout(right);
    resize(366, 267);
    // Comes last because it fills, shows and reads nearly every widget made above.
    FormShow();
}

// Defined here, where KelvraMemberSnapshot is a complete type, which deleting the object held by
// m_opening requires.
TKelvraSelectMemberDlg::~TKelvraSelectMemberDlg() = default;

// Tells which panel is in use from its visibility, so no separate field has to be kept in step.
// Sawn timber is the answer when none of the other three is shown.
TKelvraSelectMemberDlg::Panel TKelvraSelectMemberDlg::panel() const
{
    // isVisibleTo is needed and not isVisible: FormShow runs in the constructor, when the dialog
    // itself is not on screen and isVisible would be false for all panels.
    if (SteelPanel->isVisibleTo(this))
        return Panel::Steel;
    if (TimberIBeamPanel->isVisibleTo(this))
        return Panel::Manufactured;
    if (RoundTimberPanel->isVisibleTo(this))
        return Panel::Round;
    return Panel::Sawn;
}

bool TKelvraSelectMemberDlg::steelChosen() const
{
    // The two radio buttons exclude each other, so anything other than steel is treated as timber.
    return SteelItem->isChecked();
}

void TKelvraSelectMemberDlg::FormShow()
{
    // Must be taken before anything else: loading can already rewrite the bearing text, and the
    // dialogs opened from here write into the member. It is what reject restores.
    m_opening = std::make_unique<KelvraMemberSnapshot>(m_compData);
    // As long as this is set, the fill methods select the values stored in the member. It has to
    // cover the whole chain started by MaterialSelectClick, and be off again before the user makes
    // a choice.
    m_initialising = true;
    // a concrete member opens on timber and stays concrete unless OK
    // stores another material
    (m_compData.Getmat() == QLatin1Char('S') ? SteelItem : TimberItem)->setChecked(true);
    MaterialSelectClick();
    QStringList grades = as1720TimberGrades(m_dataBasePath);
    // Not a grade but the entry that empties the selection; see the handler of SupportGradeSelect.
    grades << QStringLiteral("Clear");
    fill(SupportGradeSelect, grades);
    const QString supporting = m_compData.GetTimberRecord().SupportingMemberGrade;
    // Filling the list has selected its first grade, so this must be set in each case. A member
    // that is not timber, an empty stored grade or one that is not in the list leaves nothing
    // selected.
    SupportGradeSelect->setCurrentIndex(
        m_compData.Getmat() == QLatin1Char('T') && !supporting.isEmpty() ? SupportGradeSelect->findText(supporting) : -1);
    m_initialising = false;
}

// Refills the name list for the chosen material and starts the next step down.
void TKelvraSelectMemberDlg::MaterialSelectClick()
{
    QStringList items;
    QString stored;
    if (steelChosen()) {
        KelvraCompSteel::GetAllSteelSizes(m_dataBasePath, items);
        stored = m_compData.GetSteelRecord().SectionName;
    } else {
        KelvraCompTimber::GetAllTimberSpecies(AnyCode, m_dataBasePath, items);
        stored = m_compData.GetTimberRecord().Timber;
    }
    fill(MaterialListSelect, items, true);
    // On opening this picks the stored name. After a switch by the user the text is empty, which
    // selects the first name in sorted order.
    selectText(MaterialListSelect, m_initialising ? stored : QString());
    // Called directly, since selecting an entry by code sends no activated signal.
    MaterialListSelectChange();
}

// Chooses and fills the panel for the selected name. Each branch fills its lists before selecting
// in them, because a refill drops the earlier selection.
void TKelvraSelectMemberDlg::MaterialListSelectChange()
{
    const QString name = MaterialListSelect->currentText();
    // All are hidden first, so that exactly one is visible afterwards and panel() gives a clear
    // answer.
    for (QWidget* p : {TimberPanel, TimberIBeamPanel, RoundTimberPanel, SteelPanel})
        p->hide();
    const TTimberRecord& timber = m_compData.GetTimberRecord();
    const TSteelRecord& steel = m_compData.GetSteelRecord();
    if (!steelChosen()) {
        QStringList depths;
        QStringList widths;
        QStringList grades;
        KelvraCompTimber::GetTimberDepthList(AnyCode, m_dataBasePath, name, depths);
        KelvraCompTimber::GetTimberWidthList(AnyCode, m_dataBasePath, name, widths);
        KelvraCompTimber::GetTimberGradeList(AnyCode, m_dataBasePath, name, grades);
        const QString defaultGrade = KelvraCompTimber::GetDefaultTimberGrade(AnyCode, m_dataBasePath, name);
        // Prefers the stored grade, but only on opening and only if this timber has it. Otherwise
        // the timber's default grade is selected, or the first one if that is not listed.
        const auto grade = [&](QComboBox* box) {
            if (m_initialising && box->findText(timber.Grade) >= 0)
                selectText(box, timber.Grade);
            else
                selectText(box, defaultGrade);
        };
        // Manufactured is asked before round, so a timber flagged as both gets the manufactured
        // panel. Sawn is what remains.
        if (KelvraCompTimber::GetTimberManufactured(AnyCode, m_dataBasePath, name)) {
            QStringList codes;
            KelvraCompTimber::GetTimberIBeamSizeList(AnyCode, m_dataBasePath, name, codes);
            fill(CodeEdit, codes);
            TimberIBeamPanel->show();
            if (m_initialising) {
                // A stored 0 becomes 1 and a stored 7 becomes 4.
                NumOfIBeamEdit->setValue(std::clamp(timber.NumberOf, 1, 4));
                // For a manufactured section the Grade field holds the section code, which is why
                // it is matched against the code list.
                selectText(CodeEdit, timber.Grade);
                // The int is spelled out because std::clamp needs one type for all its arguments
                // and numCant is not an int.
                NumCantEdit->setValue(std::clamp<int>(timber.numCant, 1, 2));
                // PoleShaved has two uses: here it means cantilever reinforcement, on the round
                // panel a shaved pole. accept follows the same convention.
                CantReinForcementEdit->setChecked(timber.PoleShaved);
            } else {
                selectText(CodeEdit, QString());
            }
        } else if (KelvraCompTimber::GetTimberRoundTimber(AnyCode, m_dataBasePath, name)) {
            // Round timber uses the depth list for the minimum diameter and the width list for the
            // maximum, and stores them in Depth and Width accordingly.
            fill(RoundMinDiaEdit, depths);
            fill(RoundMaxDiaEdit, widths);
            fill(RoundGradeEdit, grades);
            RoundTimberPanel->show();
            if (m_initialising) {
                // The lists hold text, so the stored number is turned into text to find it: 250
                // looks for "250". A size no longer listed falls back on the first entry.
                selectText(RoundMinDiaEdit, number(timber.Depth));
                selectText(RoundMaxDiaEdit, number(timber.Width));
                ShavedEdit->setChecked(timber.PoleShaved);
                EMCEdit2->setValue(std::clamp(timber.EMC, 15, 25));
                StructuralApplicationEdit2->setValue(std::clamp(timber.StructuralApplication, 1, 3));
            } else {
                selectText(RoundMinDiaEdit, QString());
                selectText(RoundMaxDiaEdit, QString());
            }
            // Outside the condition, as the grade must be set both on opening and after a new
            // choice; the lambda tells the two apart.
            grade(RoundGradeEdit);
        } else {
            fill(TimberDepthSelect, depths);
            fill(TimberWidthSelect, widths);
            fill(TimberGradeSelect, grades);
            TimberPanel->show();
            if (m_initialising) {
                selectText(TimberDepthSelect, number(timber.Depth));
                selectText(TimberWidthSelect, number(timber.Width));
                TimberNumberOfEdit->setValue(std::clamp(timber.NumberOf, 1, 4));
                // Set by bearingLengthsOf when it had to mend the stored text. The mended text is
                // then written to the member while still loading, after the snapshot was taken.
                bool repaired = false;
                const BearingLengths bearing = bearingLengthsOf(m_compData.GetBearing(), repaired);
                ExternalBearLengthEdit->setValue(bearing.external);
                InternalBearLengthEdit->setValue(bearing.internal);
                if (repaired)
                    m_compData.PutBearing(bearingText(bearing.external, bearing.internal));
                EMCEdit->setValue(std::clamp(timber.EMC, 15, 25));
                StructuralApplicationEdit->setValue(std::clamp(timber.StructuralApplication, 1, 3));
            } else {
                selectText(TimberDepthSelect, QString());
                selectText(TimberWidthSelect, QString());
            }
            grade(TimberGradeSelect);
        }
    } else {
        QStringList sizes;
        KelvraCompSteel::GetSteelSectionSizes(m_dataBasePath, name, sizes);
        fill(SteelSizesSelect, sizes);
        SteelPanel->show();
        const int mark = static_cast<int>(KelvraCompSteel::GetSteelTypeMark(m_dataBasePath, name));
        if (m_initialising) {
            selectText(SteelSizesSelect, steel.SectSize);
            NumOfSteelEdit->setValue(std::clamp(steel.NumberOf, 1, 4));
            bool repaired = false;
            const BearingLengths bearing = bearingLengthsOf(m_compData.GetBearing(), repaired);
            SteelExternalBearingLengthEdit->setValue(bearing.external);
            SteelInternalBearingLengthEdit->setValue(bearing.internal);
            // Ticking the box also enables the two web lists through its toggled signal.
            UseWebStiffners->setChecked(steel.AlwaysUseWebStiffners);
            // Stored web sizes count only when stiffeners are in use. Otherwise the empty text
            // selects the leading "0".
            selectText(WebDepthSelect, steel.AlwaysUseWebStiffners ? number(steel.WebDepth) : QString());
            selectText(WebThicknessSelect, steel.AlwaysUseWebStiffners ? number(steel.WebThick) : QString());
        } else {
            selectText(SteelSizesSelect, QString());
            if (!takesWebStiffeners(mark))
                UseWebStiffners->setChecked(false);
        }
        // Fills the grades for the size selected above, so it must follow that selection.
        SteelSizesSelectClick();
        // Where the steel type takes no stiffeners the box is hidden and also unticked. A hidden
        // tick would still be stored by accept, and unticking disables the web lists too.
        UseWebStiffners->setVisible(takesWebStiffeners(mark));
        if (!takesWebStiffeners(mark))
            UseWebStiffners->setChecked(false);
    }
    // Draws once all fields of the new panel are set, replacing the pictures made along the way.
    sizeChange();
}

void TKelvraSelectMemberDlg::SteelSizesSelectClick()
{
    // Read before the refill clears the box. A grade the new size also offers stays selected; if
    // it does not, the first one is taken.
    const QString shown = SteelGradeSelect->currentText();
    QStringList grades;
    KelvraCompSteel::GetSteelSizeGrades(m_dataBasePath, MaterialListSelect->currentText(),
                                        SteelSizesSelect->currentText(), grades);
    fill(SteelGradeSelect, grades, true);
    if (m_initialising)
        selectText(SteelGradeSelect, m_compData.GetSteelRecord().SectGrade);
    else
        selectText(SteelGradeSelect, shown);
    sizeChange();
}

// The common end of each change of section or number.
void TKelvraSelectMemberDlg::sizeChange()
{
    // A connection joins several timbers, so it needs at least two. The number looked at is that
    // of the sawn panel, to which the button belongs.
    ConnectionBtn->setEnabled(TimberNumberOfEdit->value() > 1);
    DrawCrossSection();
    SetCostLabel();
}

void TKelvraSelectMemberDlg::SetCostLabel()
{
    // A cost left over from an earlier steel choice would otherwise stay in the label.
    if (!steelChosen()) {
        SteelCostLabel->clear();
        return;
    }
    // A local object is loaded, so the label does not depend on DrawCrossSection having filled
    // m_steelProp.
    TSteelProp prop;
    prop.Load(m_dataBasePath, MaterialListSelect->currentText(), SteelSizesSelect->currentText(),
              SteelGradeSelect->currentText(), NumOfSteelEdit->value(), false);
    // The span text is read from the member, as this dialog has no span field.
    SteelCostLabel->setText(steelCostLabel(prop.GetSD_Cost(), NumOfSteelEdit->value(), m_compData.GetBM_lengthXAxis()));
}

void TKelvraSelectMemberDlg::DrawCrossSection()
{
    QImage axis(AxisSize, QImage::Format_ARGB32);
    // Filled with the button colour of the palette, so the axis picture blends with the dialog.
    axis.fill(palette().color(QPalette::Button));
    {
        // The block ends the painter before the image is turned into a pixmap and before the image
        // itself goes out of scope.
        QPainter painter(&axis);
        KXPainterCanvas canvas(&axis, &painter);
        KelvraResults2::DrawMemberXSectionCoordinateSystem(canvas, axis.height(), axis.width());
    }
    Image1->setPixmap(QPixmap::fromImage(axis));

    // Shown until the method returns, covering the loading as well as the drawing.
    const WaitCursor wait;
    m_crossSection = QImage(CrossSectionSize, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be filled before drawing.
    m_crossSection.fill(Qt::white);
    const QString name = MaterialListSelect->currentText();
    const QChar material = steelChosen() ? QLatin1Char('S') : QLatin1Char('T');
    if (material == QLatin1Char('S')) {
        // Loading the section into the caller's object is what the drawing works from. In the
        // timber case m_steelProp keeps what it had.
        m_steelProp.Load(m_dataBasePath, name, SteelSizesSelect->currentText(), SteelGradeSelect->currentText(),
                         NumOfSteelEdit->value(), false);
    } else {
        switch (panel()) {
        case Panel::Manufactured:
            // The code stands in the place of the grade and both sizes are 0, the same call as for
            // the hole dialog.
            m_timberProp.Load(AnyCode, m_dataBasePath, name, CodeEdit->currentText(), 0, 0, NumOfIBeamEdit->value(),
                              false);
            break;
        case Panel::Round:
            // Minimum and maximum diameter go in as depth and width. The number is fixed at 1, as
            // the panel has no field for it.
            m_timberProp.Load(AnyCode, m_dataBasePath, name, RoundGradeEdit->currentText(),
                              Str_to_Int(RoundMinDiaEdit->currentText()), Str_to_Int(RoundMaxDiaEdit->currentText()),
                              1, false);
            break;
        default:
            m_timberProp.Load(AnyCode, m_dataBasePath, name, TimberGradeSelect->currentText(),
                              Str_to_Int(TimberDepthSelect->currentText()), Str_to_Int(TimberWidthSelect->currentText()),
                              TimberNumberOfEdit->value(), false);
            break;
        }
    }
    {
        // Scoped like the axis painter above, so drawing is finished when the pixmap is made.
        QPainter painter(&m_crossSection);
        KXPainterCanvas canvas(&m_crossSection, &painter);
        // Without a file name an empty text is passed, not the bare folder.
        const QString file = m_compData.GetXSectFName().isEmpty()
                                 ? QString()
                                 : m_compData.GetXSectPath() + m_compData.GetXSectFName();
        // Both property objects are passed and material tells which one applies. The rectangle
        // starts at 4,4 and measures 170 - 8 = 162, which leaves 4 pixels on each side.
        KelvraResults2::DrawMemberXSection(AnyCode, canvas, m_compData, &m_steelProp, &m_timberProp, file,
                                           m_dataBasePath, QRect(QPoint(4, 4), CrossSectionSize - QSize(8, 8)),
                                           QLatin1Char('S'), material, nullptr, &sectionPages());
    }
    CrossSectionImage->setPixmap(QPixmap::fromImage(m_crossSection));
}

// Writes first and checks afterwards, because CheckMaterialData reads the member itself. The
// comparison in step 2 must stay ahead of step 3, or it would compare the new values with
// themselves. A failed check leaves the new values in the member while the dialog stays open;
// Cancel then restores the snapshot.
void TKelvraSelectMemberDlg::accept()
{
    // Read once, so all the steps below work on the same panel. Manufactured and round panels have
    // no bearing fields, and their members keep the stored text.
    const Panel shown = panel();
    const bool steel = steelChosen();
    const QString name = MaterialListSelect->currentText();
    // 1. the bearing text
    if (shown == Panel::Steel)
        m_compData.PutBearing(bearingText(SteelExternalBearingLengthEdit->value(), SteelInternalBearingLengthEdit->value()));
    else if (shown == Panel::Sawn)
        m_compData.PutBearing(bearingText(ExternalBearLengthEdit->value(), InternalBearLengthEdit->value()));

    // References into the member: assigning to their fields changes it directly.
    TTimberRecord& t = m_compData.GetTimberRecord();
    TSteelRecord& s = m_compData.GetSteelRecord();
    const QChar material = steel ? QLatin1Char('S') : QLatin1Char('T');
    // No selection means no supporting grade and is stored as an empty text.
    const QString supporting = SupportGradeSelect->currentIndex() >= 0 ? SupportGradeSelect->currentText() : QString();
    // Converted once, for the comparison as well as for storing.
    const int webDepth = Str_to_Int(WebDepthSelect->currentText());
    const int webThick = Str_to_Int(WebThicknessSelect->currentText());
    // 2. what changes the design
    bool changed = m_compData.Getmat() != material;
    // Another material is a change in itself. Otherwise only the fields offered by the shown panel
    // are compared, since the rest of the record is left over from other sections.
    if (!changed) {
        switch (shown) {
        case Panel::Steel:
            changed = s.SectionName != name || s.SectSize != SteelSizesSelect->currentText()
                      || s.SectGrade != SteelGradeSelect->currentText() || s.NumberOf != NumOfSteelEdit->value()
                      || s.AlwaysUseWebStiffners != UseWebStiffners->isChecked() || s.WebDepth != webDepth
                      || s.WebThick != webThick;
            break;
        case Panel::Sawn:
            changed = t.Timber != name || t.Depth != Str_to_Int(TimberDepthSelect->currentText())
                      || t.Width != Str_to_Int(TimberWidthSelect->currentText())
                      || t.Grade != TimberGradeSelect->currentText() || t.NumberOf != TimberNumberOfEdit->value()
                      || t.EMC != EMCEdit->value() || t.StructuralApplication != StructuralApplicationEdit->value()
                      || t.SupportingMemberGrade != supporting;
            break;
        // Grade is compared with the code and PoleShaved with the reinforcement box, the same
        // double use as when loading.
        case Panel::Manufactured:
            changed = t.Timber != name || t.Grade != CodeEdit->currentText() || t.NumberOf != NumOfIBeamEdit->value()
                      || t.numCant != NumCantEdit->value() || t.PoleShaved != CantReinForcementEdit->isChecked();
            break;
        // Round timber is stored with a number of 1, so a record that holds another number counts
        // as changed.
        case Panel::Round:
            changed = t.Timber != name || t.Depth != Str_to_Int(RoundMinDiaEdit->currentText())
                      || t.Width != Str_to_Int(RoundMaxDiaEdit->currentText())
                      || t.Grade != RoundGradeEdit->currentText() || t.NumberOf != 1
                      || t.PoleShaved != ShavedEdit->isChecked() || t.EMC != EMCEdit2->value()
                      || t.StructuralApplication != StructuralApplicationEdit2->value();
            break;
        }
    }
    // The flag is only raised here. With no difference it keeps its value, so an earlier change
    // that is still pending is not lost.
    if (changed)
        m_compData.PutDesignInfoChanged(true);
    // 3. the records
    m_compData.Putmat(material);
    // Only the record of the chosen material is written. The other one keeps its data, and
    // switching back within a later session finds the old section name there.
    switch (shown) {
    case Panel::Steel:
        s.SectionName = name;
        s.SectSize = SteelSizesSelect->currentText();
        s.SectGrade = SteelGradeSelect->currentText();
        s.NumberOf = NumOfSteelEdit->value();
        s.AlwaysUseWebStiffners = UseWebStiffners->isChecked();
        s.WebDepth = webDepth;
        s.WebThick = webThick;
        break;
    case Panel::Sawn:
        t.Timber = name;
        t.Depth = Str_to_Int(TimberDepthSelect->currentText());
        t.Width = Str_to_Int(TimberWidthSelect->currentText());
        t.Grade = TimberGradeSelect->currentText();
        t.NumberOf = TimberNumberOfEdit->value();
        t.EMC = EMCEdit->value();
        t.StructuralApplication = StructuralApplicationEdit->value();
        t.SupportingMemberGrade = supporting;
        break;
    // Depth, Width, EMC and StructuralApplication have no field on this panel and keep their old
    // contents.
    case Panel::Manufactured:
        t.Timber = name;
        t.Grade = CodeEdit->currentText();
        t.NumberOf = NumOfIBeamEdit->value();
        // The spin box allows 1 to 2, so narrowing to qint16 loses nothing.
        t.numCant = static_cast<qint16>(NumCantEdit->value());
        t.PoleShaved = CantReinForcementEdit->isChecked();
        // This panel offers no supporting grade, so one left by sawn timber is removed. Round
        // timber does the same.
        t.SupportingMemberGrade.clear();
        break;
    case Panel::Round:
        t.Timber = name;
        t.Depth = Str_to_Int(RoundMinDiaEdit->currentText());
        t.Width = Str_to_Int(RoundMaxDiaEdit->currentText());
        t.Grade = RoundGradeEdit->currentText();
        t.NumberOf = 1;
        t.PoleShaved = ShavedEdit->isChecked();
        t.EMC = EMCEdit2->value();
        t.StructuralApplication = StructuralApplicationEdit2->value();
        t.SupportingMemberGrade.clear();
        break;
    }
    // 4. the check; a failure keeps the dialog open
    if (!CheckMaterialData(true, m_compData.GetAnalyseLoadsOnly(), material, m_compData, m_compData.GetBearing(),
                           m_dataBasePath, m_designInLimitState, m_host.application, m_host.screen))
        return;
    QDialog::accept();
}

// Cancel, the Escape key and the close button of the window all end up here, so each of them
// restores the member.
void TKelvraSelectMemberDlg::reject()
{
    // Restored before the base class closes the dialog, so the caller already finds the old
    // values. This comes after any write made by the dialogs opened from here or by an accept that
    // failed its check.
    if (m_opening)
        m_opening->Restore();
    QDialog::reject();
}

bool ShowKelvraSelectMemberDlg(TKelvracompData& CompData, const QString& DataBasePath,
                               const LegacyDialogs::DialogHost& Host, TTimberProp& TimberProp, TSteelProp& SteelProp,
                               bool DesignInLimitState)
{
    // The factory lambda uses the arguments by reference, so the dialog must be created within
    // this call. The last lambda has nothing to do, as accept has already written the results.
    return LegacyDialogs::ShowHostedDialog<TKelvraSelectMemberDlg>(
        Host, QStringLiteral("Select Material To Design"),
        [&](QWidget* owner) {
            return std::make_unique<TKelvraSelectMemberDlg>(CompData, DataBasePath, TimberProp, SteelProp,
                                                            DesignInLimitState, Host, owner);
        },
        [](TKelvraSelectMemberDlg&) {});
}

} // namespace KelvracompInputDialogs
