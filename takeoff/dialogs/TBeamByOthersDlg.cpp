/*
 * Edits a beam or post by others directly in the job: the constructor adds or selects the member
 * and keeps backups, then nearly every change of a control runs applyAndCost, which writes the
 * record, refreshes its schedule entry and shows the total cost. Cancel therefore has to undo
 * work, by deleting a new member or restoring the backups. m_lineMark with m_floor finds the
 * member, and beam() or selectPost() looks it up afresh for each use. The timber choice lives in
 * m_chain, which is copied from and to the controls. A detached item writes no record and only
 * fills m_out.
 */
#include "takeoff/dialogs/TBeamByOthersDlg.h"

#include "core/controls/newkelvrawerr.h"
#include "core/text/KelvraCompString.h"
#include "dialogs/MarkCharacterCheck.h"
#include "dialogs/VeskCommonDataModule.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "takeoff/dialogs/RadioGroups.h"
#include "takeoff/dialogs/TShortCutNoteDlg.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/TakeoffShortCutNoteUnit.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TTakeoffElementData.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/takeoff/TakeOffScheduleUnit.h"
#include "model/takeoff/TakeoffOutputs.h"
#include "takeoff/dialogs/BeamByOthersRules.h"
#include "takeoff/dialogs/SupportPictures.h"
#include "takeoff/dialogs/TEndSupportDlg.h"
#include "core/print/KXPainterCanvas.h"
#include "engine/timber/KelvraCompTimbIBeamModule.h"
#include "model/takeoff/TakeoffServiceHoles.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Must differ from QDialog::Rejected (0) and QDialog::Accepted (1), so that closing with the
// design button is not taken for OK.
constexpr int DesignThisBeamResult = 2;

// Values are clamped to 1 to 10000, so a stored size that is empty or not a number reads as 0 and
// shows as 1.
QSpinBox* sizeEdit(QWidget* Parent)
{
    auto* edit = new QSpinBox(Parent);
    edit->setRange(1, 10000);
    edit->setSingleStep(5);
    return edit;
}

} // namespace

// Builds the controls, loads or creates the member, and only then connects the live handlers, so
// that filling the controls does not write half-loaded values into the record. m_loading and
// m_opening hold back the stock check and applyAndCost until the member is complete.
TBeamByOthersDlg::TBeamByOthersDlg(QWidget* Parent, const TakeoffDialogContext& Context,
                                   const BeamByOthersInputs& Inputs)
    : QDialog(Parent), m_context(Context), m_in(Inputs), m_lineMark(Inputs.LineMark), m_floor(Context.CurrentFloor)
{
    TTakeoffData& job = *m_context.TakeoffData;
    // A detached item uses the post layout even when Post is false, so the beam-only controls are
    // hidden for it as well.
    const bool post = m_in.Post || m_in.Detached;
    setWindowTitle(post ? QStringLiteral("Post By Others") : QStringLiteral("Beam By Others"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    MarkEdit = new QLineEdit(this);
    MarkEdit->setMaxLength(8);
    form->addRow(QStringLiteral("Mark"), MarkEdit);
    BeamLengthLabel = new QLabel(this);
    form->addRow(BeamLengthLabel);
    WallPositionEdit = new QComboBox(this);
    WallPositionEdit->addItems({QStringLiteral("Left/Top"), QStringLiteral("Right/Bottom"), QStringLiteral("Centre Line")});
    form->addRow(QStringLiteral("Orientation of other edge of beam"), WallPositionEdit);
    DescriptionEdit = new QComboBox(this);
    DescriptionEdit->setEditable(true);
    DescriptionEdit->setInsertPolicy(QComboBox::NoInsert);
    form->addRow(QStringLiteral("Description"), DescriptionEdit);
    DepthEdit = sizeEdit(this);
    WidthEdit = sizeEdit(this);
    form->addRow(QStringLiteral("Approx Depth"), DepthEdit);
    form->addRow(QStringLiteral("Approx Width"), WidthEdit);
    SpecifySizeSelect = new QCheckBox(QStringLiteral("Specify/Select beam size"), this);
    form->addRow(SpecifySizeSelect);
    TimberPanel = new QFrame(this);
    auto* timberColumn = new QVBoxLayout(TimberPanel);
    Timber = TimberSelectionBinder::addTimberPicker(TimberPanel, timberColumn);
    Timber.VanrSelectTimber->setToolTip(QStringLiteral("Select a timber to be used"));
    auto numberEdit = [](QWidget* Parent) {
        auto* edit = new QSpinBox(Parent);
        edit->setRange(1, 4);
        return edit;
    };
    if (auto* row = qobject_cast<QBoxLayout*>(Timber.VanrIBeamPanel->layout())) {
        row->addWidget(new QLabel(QStringLiteral("Number Of"), Timber.VanrIBeamPanel));
        VanrNumOfIBeamEdit = numberEdit(Timber.VanrIBeamPanel);
        row->addWidget(VanrNumOfIBeamEdit);
        PenetrationToBigLabel =
            new QLabel(QStringLiteral("Penetrations to big for current size"), Timber.VanrIBeamPanel);
        PenetrationToBigLabel->setStyleSheet(QStringLiteral("color: red;"));
        PenetrationToBigLabel->hide();
        row->addWidget(PenetrationToBigLabel);
    }
    // PenetrationCheck and OKBtnClick use this label without a null test, so one is made here if
    // the I-beam panel had no box layout to hold it.
    if (!PenetrationToBigLabel) {
        PenetrationToBigLabel = new QLabel(QStringLiteral("Penetrations to big for current size"), TimberPanel);
        PenetrationToBigLabel->hide();
    }
    if (auto* grid = qobject_cast<QGridLayout*>(Timber.SizePanel->layout())) {
        grid->addWidget(new QLabel(QStringLiteral("Number Of"), Timber.SizePanel), 0, 3);
        VanrNumberOfEdit = numberEdit(Timber.SizePanel);
        grid->addWidget(VanrNumberOfEdit, 1, 3);
        FinishGradePanel = new QFrame(Timber.SizePanel);
        RadioGroups::finishGrades(FinishGradePanel, FinishGradeAEdit, FinishGradeBEdit, FinishGradeCEdit);
        FinishGradeAEdit->setChecked(true);
        grid->addWidget(FinishGradePanel, 2, 0, 1, 4);
    }
    form->addRow(TimberPanel);
    SupplyItemSelect = new QRadioButton(QStringLiteral("Supply this item"), this);
    ItemSuppliedByOthersSelect = new QRadioButton(QStringLiteral("Item to be supplied by others"), this);
    auto* supply = new QButtonGroup(this); // one of the two, whatever the layout does
    supply->addButton(SupplyItemSelect);
    supply->addButton(ItemSuppliedByOthersSelect);
    form->addRow(SupplyItemSelect);
    form->addRow(ItemSuppliedByOthersSelect);
    BEamByOtherIsDesignedSelect =
        new QCheckBox(QStringLiteral("Beam has been designed by others (engineer/designer)"), this);
    DesignedByVantreeEngineerEdit = new QCheckBox(QStringLiteral("Beam designed by Lumora Engineers"), this);
    form->addRow(BEamByOtherIsDesignedSelect);
    form->addRow(DesignedByVantreeEngineerEdit);
    NotesEdit = new QPlainTextEdit(this);
    NotesEdit->setToolTip(QStringLiteral("Double click onto the notes to insert shortcut notes."));
    NotesEdit->installEventFilter(this);
    // Mouse events in a text edit go to its viewport, so a filter on the edit alone would miss the
    // double click.
    NotesEdit->viewport()->installEventFilter(this);
    form->addRow(QStringLiteral("Notes "), NotesEdit);
    EndSupportPanel = new QFrame(this);
    {
        auto* column = new QVBoxLayout(EndSupportPanel);
        column->addWidget(new QLabel(QStringLiteral("Double Click onto the support to set the bearing conditions"),
                                     EndSupportPanel));
        auto* pictures = new QGridLayout;
        const int size = SupportPictures::PictureSize;
        // The left support goes in column 0 and the right one in column 2; the stretching column 1
        // keeps them at the two edges.
        for (const bool left : {true, false}) {
            auto* picture = new QLabel(EndSupportPanel);
            picture->setFixedSize(size, size);
            picture->setToolTip(QStringLiteral("Double click to modify support condition"));
            picture->installEventFilter(this);
            auto* bracket = new QLabel(EndSupportPanel);
            bracket->setAlignment(Qt::AlignHCenter);
            bracket->setFixedWidth(size);
            bracket->setWordWrap(true);
            const int at = left ? 0 : 2;
            pictures->addWidget(picture, 0, at);
            pictures->addWidget(bracket, 1, at);
            (left ? LeftBearCanvas : RightBearCanvas) = picture;
            (left ? LeftBracketNameLabel : RightBracketNameLabel) = bracket;
        }
        pictures->setColumnStretch(1, 1);
        column->addLayout(pictures);
    }
    form->addRow(EndSupportPanel);
    ShowOnJoistPlanSelect = new QComboBox(this);
    form->addRow(QStringLiteral("Show On Plan"), ShowOnJoistPlanSelect);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    DesignBeamBtn = new QPushButton(QStringLiteral("Design This Beam"), this);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    LongBeamLabel = new QLabel(BeamByOthersRules::LongBeamWarning, this);
    LongBeamLabel->setStyleSheet(QStringLiteral("color: red;"));
    buttons->addWidget(DesignBeamBtn);
    buttons->addWidget(LongBeamLabel);
    buttons->addStretch();
    CostLabel = new QLabel(QStringLiteral("Cost "), this);
    buttons->addWidget(CostLabel);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);

    connect(OKBtn, &QPushButton::clicked, this, &TBeamByOthersDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TBeamByOthersDlg::CancelBtnClick);
    connect(DesignBeamBtn, &QPushButton::clicked, this, &TBeamByOthersDlg::DesignBeamBtnClick);
    connect(MarkEdit, &QLineEdit::editingFinished, this, &TBeamByOthersDlg::MarkEditExit);
    // This is connected before a supply button is checked below, so loading a supplied member
    // already sets the visibility of the two boxes.
    connect(SupplyItemSelect, &QRadioButton::toggled, this, [this](bool Supplied) {
        BEamByOtherIsDesignedSelect->setVisible(Supplied);
        DesignedByVantreeEngineerEdit->setVisible(Supplied && m_context.UseInVantreesOffice);
    });
    // The two designed-by boxes exclude each other but may both be off. The clicked signal reacts
    // to the user only, so values loaded from the record do not clear one another.
    connect(BEamByOtherIsDesignedSelect, &QCheckBox::clicked, this, [this](bool On) {
        if (On)
            DesignedByVantreeEngineerEdit->setChecked(false);
    });
    connect(DesignedByVantreeEngineerEdit, &QCheckBox::clicked, this, [this](bool On) {
        if (On && BEamByOtherIsDesignedSelect->isChecked())
            BEamByOtherIsDesignedSelect->setChecked(false);
    });
    if (QLineEdit* line = DescriptionEdit->lineEdit()) {
        // textEdited is not sent for setText, so putting the completed text in the box does not
        // start another completion. When there is a completed part it is left selected, and the
        // next key typed replaces it.
        connect(line, &QLineEdit::textEdited, this, [this, line](const QString& Text) {
            const auto c = BeamByOthersRules::CompleteDescription(m_descriptions, Text, line->cursorPosition());
            line->setText(c.Text);
            if (c.SelectionLength > 0)
                line->setSelection(c.Caret, c.SelectionLength);
            else
                line->setCursorPosition(c.Caret);
        });
        connect(line, &QLineEdit::editingFinished, this, &TBeamByOthersDlg::DescriptionEditExit);
    }

    // opening
    TakeoffShortCutNoteUnit::GetAllByOtherDescriptions(m_context.SystemPath, m_descriptions);
    m_descriptions.sort(Qt::CaseInsensitive);
    DescriptionEdit->addItems(m_descriptions);
    const bool showBeamOnly = !post;
    WallPositionEdit->setVisible(showBeamOnly);
    BeamLengthLabel->setVisible(showBeamOnly);
    ShowOnJoistPlanSelect->setVisible(showBeamOnly);
    EndSupportPanel->setVisible(showBeamOnly);
    LongBeamLabel->hide();
    DesignBeamBtn->setVisible(showBeamOnly);
    TTakeoffSystemdata& settings = *m_context.TakeoffSettings;
    m_chain.Mct = m_context.ClientData ? m_context.ClientData->GetMaterialCodeType() : mct_Australia;
    m_chain.SystemPath = m_context.SystemPath;
    m_chain.State = m_context.ClientData ? int(m_context.ClientData->GetState(false)) : 0;
    SpecifySizeSelect->setVisible(showBeamOnly);
    TimberPanel->hide();
    // Returning here leaves m_opening and m_loading set and skips the schedule and the live
    // handlers. A detached item has no record to follow, so its values are gathered only when OK
    // is pressed.
    if (m_in.Detached) {
        MarkEdit->setVisible(m_in.Post);
        // Adding items to an empty box selects the first one, so the text has to be cleared to
        // open blank.
        DescriptionEdit->setCurrentText(QString());
        DepthEdit->setValue(1);
        WidthEdit->setValue(1);
        SupplyItemSelect->setChecked(true);
        if (m_in.Post)
            MarkEdit->setText(job.SetMark(6, m_floor, settings, m_context.FPath, m_context.FName, false));
        return;
    }
    if (m_in.Post) {
        if (m_in.New) {
            const QString mark = job.SetMark(6, m_floor, settings, m_context.FPath, m_context.FName, false);
            // From here on the new post is found by the line mark that AddPostsData returned;
            // Cancel uses the same mark to delete it.
            m_lineMark = job.AddPostsData(m_in.Start, mark, -1, m_floor, QString(), QString(), 0, 0);
        }
        if (selectPost()) {
            // Taken before any control can change the post, since Cancel copies this back over an
            // existing one.
            m_postBackup = *job.GetPostPtr();
            const TPosts& p = m_postBackup;
            MarkEdit->setText(p.Mark.isEmpty()
                                  ? job.SetMark(6, m_floor, settings, m_context.FPath, m_context.FName, false)
                                  : p.Mark);
            DescriptionEdit->setCurrentText(p.Description);
            NotesEdit->setPlainText(p.Notes);
            DepthEdit->setValue(p.Depth);
            WidthEdit->setValue(p.Width);
        }
        SupplyItemSelect->setChecked(true);
    } else {
        if (m_in.New) {
            const QString mark = job.SetMark(4, m_floor, settings, m_context.FPath, m_context.FName, true);
            TDefaultFloorBeamData defaults;
            if (m_context.ClientData)
                defaults = *m_context.ClientData->GetDefaultFloorBeamData();
            // This local hides the method of the same name until the end of the block.
            const MaterialCodeTypeSet mct =
                m_context.ClientData ? m_context.ClientData->GetMaterialCodeType() : mct_Australia;
            m_lineMark = job.AddFloorBeamData(mct, mark, m_in.Start, m_in.End, QString(), QString(), QString(),
                                              QStringLiteral("90"), QStringLiteral("45"), QString(), QString(),
                                              QStringLiteral("L"), m_context.SystemPath, m_floor, -1, false, true,
                                              defaults);
            // Needs the beam just added, so it runs after m_lineMark is set. The sizes passed to
            // AddFloorBeamData are replaced by the client's defaults here.
            if (m_context.ClientData && beam()) {
                // the client's default material, the size specified
                TElemenData& b = *beam();
                const TTimberPropertiesRecord m = m_context.ClientData->GetFloorBeamDefaultMaterial();
                b.Material = m.Material;
                b.LOSPTreaded = m.LOSPTreaded;
                b.TreatmentClass = m.TreatmentClass;
                b.Grade = m.Grade;
                b.Depth = m.Depth;
                b.Width = m.Width;
                b.NumberOf_ = m.NumberOf;
                b.GlueLamFinishGrade = m.GlueLamFinishGrade;
                b.StructuralCategory = m.StructuralCategory;
                b.SpecifyByOthersSize = true;
            }
            // The new number is used only when it is below NoLineMark. m_lineMark has to change
            // along with the record, or beam() and the schedule search would look for a number
            // that no longer belongs to this member.
            if (m_in.Renumber && !m_in.LineMarks.isEmpty()) {
                const int target = BeamByOthersRules::RenumberTarget(m_in.LineMarks);
                if (target < BeamByOthersRules::NoLineMark) {
                    job.ChangeCreationNumber(m_lineMark, target);
                    m_lineMark = target;
                }
            }
        }
        if (TElemenData* b = beam()) {
            b->DesignBeam = false;
            // Cancel restores this copy, and as DesignBeam is cleared first, the flag stays off
            // after a Cancel too.
            m_beamBackup = *b;
            ShowOnJoistPlanSelect->addItems(job.GetFloorPlan(m_floor)
                                                ? QStringList{QStringLiteral("Joist"), QStringLiteral("Floor Beam/Lintel")}
                                                : QStringList{QStringLiteral("Rafter"), QStringLiteral("Roof Beam/Lintel")});
            // m_openLength is kept for StockLengthCheck, while showLength only updates the label
            // and the long-beam warning.
            m_openLength = BeamByOthersRules::TotalLength(mct(), job, m_lineMark, m_floor, m_context.SystemPath);
            showLength(m_openLength);
            // TotalLength was handed the whole job, so the beam is selected again instead of
            // relying on the earlier pointer.
            b = beam();
            MarkEdit->setText(b->Mark);
            DescriptionEdit->setCurrentText(b->Description);
            NotesEdit->setPlainText(b->Notes);
            // Anything other than "L" or "R", an empty text included, shows as the centre line,
            // and apply then writes it back as "C".
            WallPositionEdit->setCurrentIndex(b->WallOrientation_ == QLatin1String("L")   ? 0
                                              : b->WallOrientation_ == QLatin1String("R") ? 1
                                                                                       : 2);
            ShowOnJoistPlanSelect->setCurrentIndex(b->ShowOnJoistPlan ? 0 : 1);
            // A depth text of "90" shows as 90; an empty one converts to 0 and the box raises it
            // to its minimum of 1.
            DepthEdit->setValue(b->Depth.toInt());
            WidthEdit->setValue(b->Width.toInt());
            (b->BeamSuppliedByOthers ? ItemSuppliedByOthersSelect : SupplyItemSelect)->setChecked(true);
            BEamByOtherIsDesignedSelect->setChecked(b->BeamByOthersDesigned);
            DesignedByVantreeEngineerEdit->setChecked(b->BeamDesignedByVantreeEngineer);
            if (m_context.ClientData) {
                const TNewLumoraTimberSize timbers(m_chain.Mct, m_context.SystemPath);
                timbers.GetBeamByOthersTimbers(m_chain.Mct, m_chain.VanrSelectTimber.items, m_context.SystemPath,
                                               m_context.ClientData->GetState(false));
                m_chain.VanrSelectTimber.items.sort(Qt::CaseInsensitive);
            }
            // value(0) gives an empty text when the list is empty, for instance without client
            // data, where indexing would fail.
            m_chain.VanrSelectTimber.text = m_chain.VanrSelectTimber.items.value(0);
            // The box has to be set before fillSpecifiedSize, because PenetrationCheck returns
            // early while it is unchecked. The chain is shown next, and the supports are drawn
            // last because their depth comes from the chosen size.
            SpecifySizeSelect->setChecked(b->SpecifyByOthersSize);
            if (b->SpecifyByOthersSize)
                fillSpecifiedSize(*b);
            else
                m_chain.TimberChange();
            showChain();
            SpecifySizeSelectClick();
            DrawSupports();
        }
    }
    // the member's schedule entry
    m_scheduleBackup = job.GetStartMemberSchedule();
    QList<TSchedulePointer>& schedule = job.GetStartMemberSchedule();
    const bool listed = std::any_of(schedule.cbegin(), schedule.cend(),
                                    [this](const TSchedulePointer& e) { return e.SearchMark == m_lineMark; });
    // A member already in the schedule keeps its entry; adding another would leave two entries
    // with the same mark, of which applyAndCost updates only the first.
    if (!listed)
        TakeOffScheduleUnit::AddSchedulePointer_(schedule, m_floor, m_lineMark, 0);
    // Set again by hand: for an item supplied by others the supply button was never switched on,
    // so its toggled signal did not come and the boxes would stay visible.
    BEamByOtherIsDesignedSelect->setVisible(SupplyItemSelect->isChecked());
    DesignedByVantreeEngineerEdit->setVisible(SupplyItemSelect->isChecked() && m_context.UseInVantreesOffice);
    MarkEdit->setFocus();
    m_loading = false;
    // Runs before applyAndCost because it may switch the item to supplied by others, and at this
    // point no live handler would write that change.
    StockLengthCheck();
    ShowBracketNames();
    m_opening = false;
    // The first write happens on opening, before the user touches anything, which is why Cancel
    // restores the backups unconditionally.
    applyAndCost(true);
    // live: the member follows the size, the supply and the plan switches
    for (QSpinBox* edit : {DepthEdit, WidthEdit})
        connect(edit, &QSpinBox::valueChanged, this, [this] { applyAndCost(true); });
    // Qt calls slots in the order they were connected, so the earlier toggled handler has already
    // shown or hidden the designed-by boxes when apply reads their visibility.
    connect(SupplyItemSelect, &QRadioButton::toggled, this, [this] {
        StockLengthCheck();
        applyAndCost(true);
    });
    connect(ShowOnJoistPlanSelect, &QComboBox::currentIndexChanged, this, [this] { applyAndCost(true); });
    connect(WallPositionEdit, &QComboBox::currentIndexChanged, this, [this] { applyAndCost(true); });
    using Chain = BeamByOthersRules::TimberChain;
    // The panel is switched first because StockLengthCheck does nothing while the timber panel is
    // hidden.
    connect(SpecifySizeSelect, &QCheckBox::clicked, this, [this] {
        SpecifySizeSelectClick();
        StockLengthCheck();
        applyAndCost(true);
    });
    // activated and clicked are sent for the user's own choices, not when showChain fills the
    // controls. Each handler names the chain step that rebuilds the lists depending on that
    // control.
    connect(Timber.VanrSelectTimber, &QComboBox::activated, this, [this] { chainStep(&Chain::TimberChange); });
    connect(Timber.VanrGradeEdit, &QComboBox::activated, this, [this] { chainStep(&Chain::GradeChange); });
    connect(Timber.VanrWidthEdit, &QComboBox::activated, this, [this] { chainStep(&Chain::WidthChange); });
    connect(Timber.TreatmentclassSelect, &QComboBox::activated, this, [this] { chainStep(&Chain::GradeChange); });
    connect(Timber.LOSPTreatedEdit, &QCheckBox::clicked, this, [this] { chainStep(&Chain::TreatmentClick); });
    // No further list depends on the depth, so there is no step to run; the choice is only taken
    // over, checked and costed.
    connect(Timber.VanrDepthEdit, &QComboBox::activated, this, [this] { chainStep(nullptr); });
    // Another code means another I-beam, so the penetrations have to be checked again.
    connect(Timber.VanrIBeamCodeEdit, &QComboBox::activated, this, [this] {
        PenetrationToBigLabel->hide();
        chainStep(nullptr, true);
    });
    for (QSpinBox* box : {VanrNumberOfEdit, VanrNumOfIBeamEdit})
        connect(box, &QSpinBox::valueChanged, this, [this] { applyAndCost(true); });
    for (QRadioButton* b : {FinishGradeAEdit, FinishGradeBEdit, FinishGradeCEdit})
        connect(b, &QRadioButton::clicked, this, [this] { applyAndCost(true); });
}

// Copies the chain to the controls. m_chaining makes chainStep ignore signals sent by this
// filling, which would otherwise read half-filled controls back into the chain.
void TBeamByOthersDlg::showChain()
{
    m_chaining = true;
    TimberSelectionBinder::show(m_chain, m_chain.VanrLVLPanel, Timber);
    FinishGradePanel->setVisible(m_chain.FinishGradePanel.visible);
    m_chaining = false;
}

// Carries one choice through the chain: the controls are read into m_chain, the step rebuilds the
// dependent lists, and the result is shown again. Only then are penetrations and stock length
// checked, since apply writes the hole texts and the supply choice that these checks may change. A
// null Step just takes over the chosen value.
void TBeamByOthersDlg::chainStep(void (BeamByOthersRules::TimberChain::*Step)(), bool CheckPenetrations)
{
    if (m_chaining)
        return;
    // Must come before the step, which works on m_chain and would otherwise start from the
    // previous selection.
    TimberSelectionBinder::take(Timber, m_chain);
    if (Step) {
        (m_chain.*Step)();
        // A new timber starts again with one piece, and it may be an I-beam, so the penetrations
        // are checked whatever the caller asked for.
        if (Step == &BeamByOthersRules::TimberChain::TimberChange) {
            VanrNumberOfEdit->setValue(1);
            VanrNumOfIBeamEdit->setValue(1);
            CheckPenetrations = true;
        }
    }
    showChain();
    if (CheckPenetrations)
        PenetrationCheck();
    StockLengthCheck();
    applyAndCost(true);
}

// Switches a beam that is too long for the stock lengths to supplied by others, after telling the
// user. It applies only to a beam with a specified size that is still to be supplied; once
// switched, the supply test stops it from repeating the message.
void TBeamByOthersDlg::StockLengthCheck()
{
    // isVisibleTo looks at the panel's own state relative to the dialog, so the check also works
    // in the constructor, where the window is not on screen and isVisible would be false.
    if (m_loading || m_in.Post || m_in.Detached || !TimberPanel->isVisibleTo(this) || !SupplyItemSelect->isChecked())
        return;
    const TLumoraClientdata* client = m_context.ClientData;
    if (!client || !m_chain.TooLongForStock(m_openLength, client->GetUseMaximumStockLengths(),
                                            client->GetOverrideMaximumStockLength()))
        return;
    newkelvrawerr::KELVRAShowMessage(BeamByOthersRules::SuppliedByOthersNowMessage);
    ItemSuppliedByOthersSelect->setChecked(true);
}

// Rebuilds the chain from a stored beam in the order in which the lists depend on each other:
// timber, treatment, grade, width, depth. Picking a value before its list is built would compare
// it with the wrong items. A stored value that is no longer offered falls back to the first item.
void TBeamByOthersDlg::fillSpecifiedSize(const TElemenData& B)
{
    BeamByOthersRules::TimberChain& c = m_chain;
    // An unknown material leaves the timber that is already selected, which the constructor set to
    // the first in the list.
    if (c.VanrSelectTimber.items.contains(B.Material))
        c.VanrSelectTimber.text = B.Material;
    c.TimberChange();
    c.LOSPTreatedEdit.checked = B.LOSPTreaded;
    if (B.LOSPTreaded)
        TakeoffUtilities::SetSelectedTreatement(c.TreatmentclassSelect, B.TreatmentClass);
    if (c.VanrIBeamPanel.visible) {
        // For an I-beam the record's Grade holds the code, matching what apply stores there.
        c.VanrIBeamCodeEdit.text =
            c.VanrIBeamCodeEdit.items.contains(B.Grade) ? B.Grade : c.VanrIBeamCodeEdit.items.value(0);
        // The number is raised to at least 1 and the box limits it to 4, so a stored 0 shows as 1
        // and a stored 6 as 4. It is set before PenetrationCheck, which reads it.
        VanrNumOfIBeamEdit->setValue(std::max(1, B.NumberOf_));
        c.TreatmentclassSelect.enabled = B.LOSPTreaded;
        PenetrationCheck();
        return;
    }
    // With items "35" and "45", a stored "42" selects "35"; an empty list gives an empty text.
    auto pick = [](TakeoffUtilities::TimberSelection& Box, const QString& Text) {
        Box.text = Box.items.contains(Text) ? Text : Box.items.value(0);
    };
    pick(c.VanrGradeEdit, B.Grade);
    c.TreatmentClick(); // the class list, then the widths and depths of the grade
    pick(c.VanrWidthEdit, B.Width);
    // Rebuilds the depths for the width just picked, so the depth can only be chosen after this.
    c.WidthChange();
    pick(c.VanrDepthEdit, B.Depth);
    VanrNumberOfEdit->setValue(std::max(1, B.NumberOf_));
    // With the finish panel hidden the stored finish is ignored and grade A is checked.
    const QString finish = c.FinishGradePanel.visible ? B.GlueLamFinishGrade : QString();
    (finish == QLatin1String("B")   ? FinishGradeBEdit
     : finish == QLatin1String("C") ? FinishGradeCEdit
                                    : FinishGradeAEdit)
        ->setChecked(true);
}

// Swaps the approximate depth and width for the timber panel and back. Posts and detached items
// always keep the approximate sizes, whatever the box says.
void TBeamByOthersDlg::SpecifySizeSelectClick()
{
    const bool specified = SpecifySizeSelect->isChecked() && !m_in.Post && !m_in.Detached;
    TimberPanel->setVisible(specified);
    // Skipped while opening, because fillSpecifiedSize has already run the check for a stored
    // I-beam.
    if (!m_opening)
        PenetrationCheck();
    DepthEdit->setVisible(!specified);
    WidthEdit->setVisible(!specified);
    // Hiding a field does not hide its label in the form. The form is found as the first item of
    // the window's layout, so anything inserted above it would leave the two labels showing.
    if (auto* form = qobject_cast<QFormLayout*>(DepthEdit->parentWidget()->layout()->itemAt(0)->layout())) {
        for (QWidget* w : {static_cast<QWidget*>(DepthEdit), static_cast<QWidget*>(WidthEdit)})
            if (QWidget* label = form->labelForField(w))
                label->setVisible(!specified);
    }
}

// Writes the controls to the record if asked, then refreshes the member's schedule entry and the
// cost, in that order, because the entry is built from the record. Pass false when the record is
// already right: after OK has applied it, or after Cancel has restored it.
void TBeamByOthersDlg::applyAndCost(bool Apply)
{
    if (m_in.Detached || m_opening)
        return;
    if (Apply)
        apply();
    TTakeoffData& job = *m_context.TakeoffData;
    // Without an outputs service the schedule entry stays as it is, but the cost is still
    // requested.
    if (TakeoffOutputs* outputs = takeoffOutputs()) {
        for (TSchedulePointer& entry : job.GetStartMemberSchedule()) {
            if (entry.SearchMark != m_lineMark)
                continue;
            TakeoffOutputContext out = TakeoffOutputContext::forEdit(
                mct(), m_context.SystemPath, m_context.DataBaseSystemPath, m_context.OrigionalDataBaseSystemPath,
                m_context.ClientData, m_context.SystemData);
            out.TakeoffSystemData = m_context.TakeoffSettings;
            if (m_in.Post) {
                outputs->SetPostMemberSchedulePtr(out, entry, job, m_floor, m_lineMark);
            } else {
                out.CostProfile = out.timberCostProfile(m_context.FPath, m_context.FName);
                outputs->SetFloorBeamMemberSchedulePtr(out, entry, job, m_floor, m_lineMark);
            }
            break;
        }
    }
    // With no value returned the label keeps its last text; 1234.5 is shown as "Total Cost
    // $1234.50".
    if (const std::optional<double> cost = TakeoffDialogServices::orderDialogs().GetOverAllCost(m_context))
        CostLabel->setText(QStringLiteral("Total Cost $") + QString::number(*cost, 'f', 2));
}

// Makes this member the current floor beam of the job and returns a pointer into the job's data,
// or null if it is not found. Other calls on the job can move that selection, so fetch the pointer
// again rather than keep it.
TElemenData* TBeamByOthersDlg::beam()
{
    TTakeoffElementData& elements = m_context.TakeoffData->GetTakeoffElementData();
    return elements.SetFloorBeam(m_lineMark, m_floor) ? elements.GetFloorBeamPtr() : nullptr;
}

// Has to succeed before GetPostPtr, GetPostMark or ModifyPostsPtr is used, as those work on the
// currently selected post.
bool TBeamByOthersDlg::selectPost()
{
    return m_context.TakeoffData->SetPosts(m_lineMark, m_floor);
}

// The mark as the record holds it now, used to put the edit back after a refused entry. It is
// empty for a detached item or when the member is not found.
QString TBeamByOthersDlg::ownMark()
{
    if (m_in.Detached)
        return {};
    if (m_in.Post)
        return selectPost() ? m_context.TakeoffData->GetPostMark() : QString();
    const TElemenData* b = beam();
    return b ? b->Mark : QString();
}

// Fills m_out from the controls without touching the job, which is all that a detached item needs.
void TBeamByOthersDlg::collect()
{
    m_out.LineMark = m_lineMark;
    m_out.Mark = BeamByOthersRules::NormaliseMark(MarkEdit->text());
    m_out.Description = DescriptionEdit->currentText();
    m_out.Notes = NotesEdit->toPlainText().split(QLatin1Char('\n')).join(QString());
    m_out.Depth = DepthEdit->value();
    m_out.Width = WidthEdit->value();
}

// Writes the controls into the record. The beam part has three cases: a specified I-beam stores
// its code and number, another specified timber stores depth, width, grade and finish, and an
// unspecified one stores only the approximate sizes. The treatment and hole texts come from
// m_chain and the last PenetrationCheck, so both must be current before this runs.
void TBeamByOthersDlg::apply()
{
    collect();
    if (m_in.Detached)
        return;
    TTakeoffData& job = *m_context.TakeoffData;
    if (m_in.Post) {
        if (selectPost())
            job.ModifyPostsPtr(m_out.Mark, m_out.Description, m_out.Notes, m_out.Depth, m_out.Width);
        return;
    }
    TElemenData* b = beam();
    if (!b)
        return;
    // The list order matches the items of WallPositionEdit; an index of -1, with nothing selected,
    // gives "C".
    b->WallOrientation_ = QStringList{QStringLiteral("L"), QStringLiteral("R"), QStringLiteral("C")}.value(
        WallPositionEdit->currentIndex(), QStringLiteral("C"));
    b->ShowOnJoistPlan = ShowOnJoistPlanSelect->currentIndex() == 0;
    b->SpecifyByOthersSize = SpecifySizeSelect->isChecked();
    TTakeoffElementData& elements = job.GetTakeoffElementData();
    const BeamByOthersRules::TimberChain& c = m_chain;
    const bool specified = b->SpecifyByOthersSize;
    if (specified && c.VanrIBeamPanel.visible) {
        elements.ModifyElementPtr(*b, m_out.Mark, m_out.Description, m_out.Notes, c.VanrSelectTimber.text, QString(),
                                  QString(), c.VanrIBeamCodeEdit.text, QString(), VanrNumOfIBeamEdit->value(),
                                  m_floor);
    } else if (specified) {
        // With the finish panel hidden the grade stored is "A", even if another button is still
        // checked from an earlier timber.
        const QString finish = !c.FinishGradePanel.visible     ? QStringLiteral("A")
                               : FinishGradeBEdit->isChecked() ? QStringLiteral("B")
                               : FinishGradeCEdit->isChecked() ? QStringLiteral("C")
                                                               : QStringLiteral("A");
        elements.ModifyElementPtr(*b, m_out.Mark, m_out.Description, m_out.Notes, c.VanrSelectTimber.text,
                                  c.VanrDepthEdit.text, c.VanrWidthEdit.text, c.VanrGradeEdit.text, finish,
                                  VanrNumberOfEdit->value(), m_floor);
    } else {
        // Material and grade are stored empty and the number as 1, so no timber from an earlier
        // specified size remains.
        elements.ModifyElementPtr(*b, m_out.Mark, m_out.Description, m_out.Notes, QString(),
                                  QString::number(m_out.Depth), QString::number(m_out.Width), QString(), QString(),
                                  1, m_floor);
    }
    b->LOSPTreaded = specified && c.LOSPTreatedEdit.visible && c.LOSPTreatedEdit.checked;
    // Without treatment the record's class is left as it was, so it has a meaning only while
    // LOSPTreaded is set.
    if (b->LOSPTreaded)
        b->TreatmentClass = static_cast<quint8>(c.TreatmentClass());
    b->BeamSuppliedByOthers = !SupplyItemSelect->isChecked();
    b->BeamByOthersDesigned = BEamByOtherIsDesignedSelect->isVisible() && BEamByOtherIsDesignedSelect->isChecked();
    b->BeamDesignedByVantreeEngineer =
        DesignedByVantreeEngineerEdit->isVisible() && DesignedByVantreeEngineerEdit->isChecked();
    // These are empty unless the last check was made for a specified I-beam, so changing to
    // another timber also clears the holes from the record.
    b->SquareHoleStr = m_squareHoles;
    b->RoundHoleStr = m_roundHoles;
    b->OvalHoleStr = m_ovalHoles;
    b->MemberPitch = 0;
    // Each write turns the flag off; DesignBeamBtnClick therefore sets it only after calling
    // apply.
    b->DesignBeam = false;
    // Comes last so that it is given the record with its new material and size.
    elements.SetElementSkinValues(mct(), nullptr, b, m_context.SystemPath, m_floor, &job, false);
}

// Tidies the typed mark and checks it against the job. If it is taken, the record's own mark comes
// back and the focus stays on the edit.
void TBeamByOthersDlg::MarkEditExit()
{
    MarkEdit->setText(BeamByOthersRules::NormaliseMark(MarkEdit->text()));
    if (m_in.Detached)
        return;
    const QString message = BeamByOthersRules::TakenMessage(*m_context.TakeoffData, MarkEdit->text(), ownMark(),
                                                            m_context.FPath, m_context.FName, false);
    if (!message.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(message);
        MarkEdit->setText(ownMark());
        MarkEdit->setFocus();
    }
}

void TBeamByOthersDlg::DescriptionEditExit()
{
    const QString text = DescriptionEdit->currentText().trimmed();
    // The comparison is case-sensitive, so "Steel beam" and "STEEL BEAM" are kept as two
    // descriptions. OKBtnClick calls this again, and for a text already added it simply returns.
    if (text.isEmpty() || m_descriptions.contains(text))
        return;
    m_descriptions.append(text);
    DescriptionEdit->addItem(text);
    TakeoffShortCutNoteUnit::AddByOtherDescriptions(m_context.SystemPath, text);
}

bool TBeamByOthersDlg::eventFilter(QObject* Watched, QEvent* Event)
{
    // The notes get the event first, and a handled event must return true or the edit would
    // process the double click as well.
    if (NotesEvent(this, NotesEdit, Watched, Event, m_context))
        return true;
    if (Event->type() == QEvent::MouseButtonDblClick && (Watched == LeftBearCanvas || Watched == RightBearCanvas)) {
        BearCanvasDblClick(Watched == LeftBearCanvas);
        return true;
    }
    return QDialog::eventFilter(Watched, Event);
}

// Runs the checks in turn, each refusal leaving the window open, and stores the member only when
// they have passed. The closing steps have an order: write the record, recalculate the plan's
// points from it, then refresh the schedule and cost.
void TBeamByOthersDlg::OKBtnClick()
{
    CheckNotesSpelling(NotesEdit, m_context);
    const QString mark = BeamByOthersRules::NormaliseMark(MarkEdit->text());
    MarkEdit->setText(mark);
    if (MarkEdit->isVisible() || (!m_in.Detached || m_in.Post)) {
        // A detached item may have no mark, but a mark that is given has to pass the character
        // check in every mode.
        if (mark.isEmpty() && !m_in.Detached) {
            newkelvrawerr::KELVRAShowMessage(BeamByOthersRules::NoMarkMessage);
            MarkEdit->setText(ownMark());
            MarkEdit->setFocus();
            return;
        }
        if (!mark.isEmpty() && !CheckMarkForCharacters(mark)) {
            MarkEdit->setFocus();
            return;
        }
    }
    if (!m_in.Detached) {
        const QString message = BeamByOthersRules::TakenMessage(*m_context.TakeoffData, mark, ownMark(),
                                                                m_context.FPath, m_context.FName, true);
        if (!message.isEmpty()) {
            newkelvrawerr::KELVRAShowMessage(message);
            MarkEdit->setText(ownMark());
            MarkEdit->setFocus();
            return;
        }
    }
    // The warning label doubles as the result of the last PenetrationCheck, so hiding it elsewhere
    // would let OK through.
    if (!m_in.Post && !m_in.Detached && SpecifySizeSelect->isChecked() && m_chain.VanrIBeamPanel.visible
        && !PenetrationToBigLabel->isHidden()) {
        newkelvrawerr::KELVRAShowMessage(BeamByOthersRules::PenetrationsTooBigMessage);
        return;
    }
    DescriptionEditExit();
    apply();
    if (!m_in.Detached) {
        // the plan's screen points follow the member's new ends
        TTakeoffData& job = *m_context.TakeoffData;
        job.CalcScreenCoordinate_(mct(), job.ConvertPointtoScreen(job.GetMinX()),
                                  job.ConvertPointtoScreen(job.GetMinY()), m_floor, m_context.SystemPath);
    }
    // The record was written just above, so only the schedule entry and the cost remain to be
    // brought up to date.
    applyAndCost(false);
    m_done = true;
    accept();
}

// Undoes what the live writes did. A new member is deleted from the job; for an existing one the
// backup goes over the record and the old schedule list is put back. m_done prevents this undo
// once OK or the design button has finished the dialog.
void TBeamByOthersDlg::CancelBtnClick()
{
    if (!m_done && !m_in.Detached) {
        TTakeoffData& job = *m_context.TakeoffData;
        if (m_in.New) {
            bool extents = false, service = false;
            job.DeleteLine(m_lineMark, m_floor, m_context.FPath, m_context.FName, false, false, extents,
                           m_context.SystemPath, m_context.DataBaseSystemPath, m_context.OrigionalDataBaseSystemPath,
                           m_context.ClientData, m_context.SystemData, service);
        } else if (m_in.Post) {
            if (selectPost())
                *job.GetPostPtr() = m_postBackup;
        } else if (TElemenData* b = beam()) {
            *b = m_beamBackup;
        }
        if (!m_in.New) {
            job.PutStartMemberSchedule(m_scheduleBackup);
            // Must be false: true would write the controls over the record that was just restored.
            applyAndCost(false);
        }
    }
    m_done = true;
    // Calls the base class directly, since this class's reject() leads back into this method and
    // would recurse.
    QDialog::reject();
}

// Escape and the close box arrive here, so they undo the changes just as the Cancel button does.
void TBeamByOthersDlg::reject()
{
    CancelBtnClick();
}

void TBeamByOthersDlg::DesignBeamBtnClick()
{
    // Has to come first, because apply clears DesignBeam and also gives the record the mark that
    // is used below to remove the applied reactions.
    apply();
    if (TElemenData* b = beam()) {
        b->DesignBeam = true;
        m_context.TakeoffData->GetTakeoffElementData().RemoveMarkFromAppliedReactionsReactions(b->Mark, m_floor);
    }
    // The result is not Accepted, so the caller recognises this way out by the flag in the
    // outputs.
    m_out.DesignThisBeam = true;
    m_done = true;
    done(DesignThisBeamResult);
}

// Without client data the Australian material codes apply, the same fallback the constructor uses
// for m_chain.
MaterialCodeTypeSet TBeamByOthersDlg::mct() const
{
    return m_context.ClientData ? m_context.ClientData->GetMaterialCodeType() : mct_Australia;
}

void TBeamByOthersDlg::showLength(int Length)
{
    BeamLengthLabel->setText(QStringLiteral("Beam Length = ") + QString::number(Length) + QStringLiteral(" mm"));
    LongBeamLabel->setVisible(BeamByOthersRules::LongBeam(Length));
}

// The depth the supports are drawn with and the end support dialog receives: the approximate
// value, the chosen depth, or the depth looked up for the I-beam code. 200 is used when a size is
// specified but neither timber panel is showing.
int TBeamByOthersDlg::memberDepth() const
{
    const BeamByOthersRules::TimberChain& c = m_chain;
    if (!SpecifySizeSelect->isChecked())
        return DepthEdit->value();
    if (c.VanrLVLPanel.visible)
        return KelvraCompString::Str_to_Int(c.VanrDepthEdit.text);
    if (c.VanrIBeamPanel.visible) {
        int depth = 0, width = 0;
        TakeoffUtilities::GetIBeamDimensions(mct(), depth, width, m_context.SystemPath, c.VanrSelectTimber.text,
                                             c.VanrIBeamCodeEdit.text);
        return depth;
    }
    return 200;
}

// Counts all the pieces: a width of "45" with a number of 2 gives 90. An approximate width is used
// as entered, and 45 is the fallback when neither timber panel is showing.
int TBeamByOthersDlg::memberWidth() const
{
    const BeamByOthersRules::TimberChain& c = m_chain;
    if (!SpecifySizeSelect->isChecked())
        return WidthEdit->value();
    if (c.VanrLVLPanel.visible)
        return KelvraCompString::Str_to_Int(c.VanrWidthEdit.text) * VanrNumberOfEdit->value();
    if (c.VanrIBeamPanel.visible) {
        int depth = 0, width = 0;
        TakeoffUtilities::GetIBeamDimensions(mct(), depth, width, m_context.SystemPath, c.VanrSelectTimber.text,
                                             c.VanrIBeamCodeEdit.text);
        return width * VanrNumOfIBeamEdit->value();
    }
    return 45;
}

// Draws both ends and also records the two support widths, which BearCanvasDblClick passes on as
// the maximum bearing length. It must therefore have run before a support is opened.
void TBeamByOthersDlg::DrawSupports()
{
    const TElemenData* b = beam();
    if (m_in.Post || m_in.Detached || !b)
        return;
    // A copy, because Draw works on the job and may select another beam while the ends of this one
    // are still needed.
    const TElemenData member = *b;
    const int size = SupportPictures::PictureSize;
    QPixmap left(size, size), right(size, size);
    {
        // The inner block ends both painters before the pixmaps are handed to the labels.
        QPainter lp(&left), rp(&right);
        KXPainterCanvas lc(&left, &lp), rc(&right, &rp);
        const SupportPictures::Widths w = SupportPictures::Draw(
            mct(), m_context, *m_context.TakeoffData, m_floor, memberDepth(),
            SupportPictures::ElementEnd(member, true), SupportPictures::ElementEnd(member, false), lc, rc);
        m_leftSupportWidth = w.Left;
        m_rightSupportWidth = w.Right;
    }
    LeftBearCanvas->setPixmap(left);
    RightBearCanvas->setPixmap(right);
}

void TBeamByOthersDlg::ShowBracketNames()
{
    const TElemenData* b = beam();
    if (m_in.Post || m_in.Detached || !b)
        return;
    LeftBracketNameLabel->setText(SupportPictures::ElementBracketLabel(*b, true));
    RightBracketNameLabel->setText(SupportPictures::ElementBracketLabel(*b, false));
}

// Opens the bearing settings for one end of the beam. The length is refreshed whatever the answer,
// while the pictures and bracket names are redrawn only after a change.
void TBeamByOthersDlg::BearCanvasDblClick(bool Left)
{
    const TakeoffDialogContext& c = m_context;
    const TElemenData* b = beam();
    if (m_in.Post || m_in.Detached || !b || !c.TakeoffData || !c.ClientData)
        return;
    EndSupportInputs in;
    in.Left = Left;
    // The chain may still hold an I-beam after the size box was unchecked, so both have to be
    // tested.
    in.IJoist = SpecifySizeSelect->isChecked() && m_chain.VanrIBeamPanel.visible;
    in.Floor = m_floor;
    in.BearingMark = Left ? b->LeftBearMark : b->RightBearMark;
    in.MemberMark = m_lineMark;
    in.MemberDepth = memberDepth();
    in.MemberWidth = memberWidth();
    in.SystemPath = c.SystemPath;
    in.DataBasePath = c.DataBaseSystemPath;
    in.SharedDataBasePath = c.OrigionalDataBaseSystemPath;
    in.LastFilePath = c.FPath;
    in.LastFileName = c.FName;
    in.Job = c.TakeoffData;
    in.Client = c.ClientData;
    // Comes from the last DrawSupports, so it belongs to the supports as currently pictured.
    in.MaximumBearingLength = Left ? m_leftSupportWidth : m_rightSupportWidth;
    const bool changed = ShowEndSupportDlg(this, in);
    // the spans may turn the beam round (an overhang always comes first):
    // the pictures are drawn from the record as it is then
    showLength(BeamByOthersRules::TotalLength(mct(), *c.TakeoffData, m_lineMark, m_floor, c.SystemPath));
    if (changed) {
        DrawSupports();
        ShowBracketNames();
    }
}

// Finds the service holes that cross the beam and tests whether the chosen I-beam can take them.
// It leaves two results: the hole texts that apply stores, and the warning label that makes OK
// refuse.
void TBeamByOthersDlg::PenetrationCheck()
{
    // Cleared before the early returns, so a beam that is no longer a specified I-beam keeps
    // neither old holes nor an old warning.
    m_squareHoles.clear();
    m_roundHoles.clear();
    m_ovalHoles.clear();
    PenetrationToBigLabel->hide();
    const BeamByOthersRules::TimberChain& c = m_chain;
    if (m_in.Post || m_in.Detached || !SpecifySizeSelect->isChecked() || !c.VanrIBeamPanel.visible)
        return;
    TTakeoffData& job = *m_context.TakeoffData;
    QStringList services;
    // Walks the job's current service from start to end of the floor and collects the marks as
    // text; a floor without services gives an empty list.
    for (bool more = job.SetServicedataToStart(m_floor); more; more = job.SetNextServiceData())
        services << QString::number(job.GetServiceDataPtr()->SearchMark);
    const TElemenData* b = beam();
    if (!b)
        return;
    const QPoint start = b->StartActualCo_ord, end = b->EndActualCo_ord;
    // a hole too wide for any I-beam is left out of the texts: too big too
    bool tooLarge = false;
    TakeoffUtilities::SetHoleStr_(QString(), start, end, job, true, services, m_floor, m_squareHoles, m_roundHoles,
                                  m_ovalHoles, tooLarge);
    TTimberProp prop;
    // If the section cannot be loaded the fit is not tested and the label stays hidden, but the
    // hole texts already found are kept.
    if (!prop.Load(mct(), m_context.SystemPath, c.VanrSelectTimber.text, c.VanrIBeamCodeEdit.text, 0, 0,
                   VanrNumOfIBeamEdit->value(), true))
        return;
    // The straight distance between the ends on the plan, rounded to a whole number: ends 3000 and
    // 4000 apart in x and y give 5000.
    const int length = static_cast<int>(
        std::lround(std::hypot(double(end.x() - start.x()), double(end.y() - start.y()))));
    int count = 0;
    KelvraCompTimbIBeamModule::THoleTable table;
    const bool fits = KelvraCompTimbIBeamModule::SetHolePosition(true, false, 0.0, prop, m_ovalHoles, m_squareHoles,
                                                                 m_roundHoles, QString::number(length), count, table);
    // Either result is enough: a hole left out of the texts cannot be seen by SetHolePosition,
    // which could then still report a fit.
    PenetrationToBigLabel->setVisible(tooLarge || !fits);
}

// Returns true for OK only. Outputs are filled however the window closed, so after false the
// caller still has to look at DesignThisBeam to tell the design button from a Cancel.
bool ShowBeamByOthersDlg(QWidget* Parent, const TakeoffDialogContext& Context, const BeamByOthersInputs& Inputs,
                         BeamByOthersOutputs& Outputs)
{
    TBeamByOthersDlg dialog(Parent, Context, Inputs);
    const int result = dialog.exec();
    Outputs = dialog.outputs();
    // Set separately because m_out gets its line mark only in collect, which has not run when a
    // detached item is cancelled.
    Outputs.LineMark = dialog.lineMark();
    return result == QDialog::Accepted;
}
