/*
 * Drives a timber species editor through control records that hold text, ticks, items and enabled
 * or visible states. SetData lists the species and takes the first; SetDisplay fills the controls
 * from the files for m_species, and SaveData checks them and stores them under that same name.
 * Ticks are changed through SetChecked, which also runs the box's click handler, and m_guard keeps
 * handlers that untick one another from nesting. A change of species saves the current one first
 * and does not happen when that save is refused. An import runs between a back-up of the files
 * and, if it is cancelled, their restoring.
 */
#include "legacy/KelvracompInputDialogs/TimberPropertiesRules.h"

#include "legacy/common/KelvraFileTransferLinker.h"

#include "core/controls/newkelvrawerr.h"
#include "core/text/KelvraCompString.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/member/KelvraCompDeflectionProfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace KelvracompInputDialogs {
namespace TimberPropertiesRules {

namespace {

// The timber files are the same for both material codes.
constexpr MaterialCodeTypeSet Code = mct_Australia;

using namespace KelvraCompTimber;

bool isAs1720Grade(const QString& Grade)
{
    return Grade.startsWith(QLatin1Char('F'), Qt::CaseInsensitive);
}

bool inList(const QStringList& List, const QString& Text)
{
    return List.contains(Text, Qt::CaseInsensitive);
}

} // namespace

// The caret is first brought into the text, then moved behind the token. "xy" put into "ABCD" at 2
// gives "ABxyCD" with the caret at 4; a caret of 9 counts as 4 and gives "ABCDxy" with the caret
// at 6.
QString InsertToken(const QString& Template, const QString& Token, int& Caret)
{
    const int at = qBound(0, Caret, int(Template.size()));
    Caret = at + int(Token.size());
    return Template.left(at) + Token + Template.mid(at);
}

// ---------------------------------------------------------------- back-up

TimberImportBackup::TimberImportBackup() = default;

// The temporary folder and the copies in it go when m_dir is destroyed, so Restore works only
// during the life of this object.
TimberImportBackup::~TimberImportBackup() = default;

const QStringList& TimberImportBackup::FileNames()
{
    static const QStringList names{QString::fromLatin1(UserTimberFile), QString::fromLatin1(StandardTimberFile),
                                   QString::fromLatin1(ScrambledTimberFile)};
    return names;
}

// Folder is joined to the names as it is, so it must end with a separator. A file that does not
// exist is no failure; it is just not noted in m_saved. After a failed copy the other files are
// still tried, and the result is false.
bool TimberImportBackup::BackUp(const QString& Folder)
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_folder = Folder;
    m_saved.clear();
    if (!m_dir->isValid())
        return false;
    bool all = true;
    for (const QString& name : FileNames()) {
        if (!QFile::exists(Folder + name))
            continue;
        if (KelvraFileTransferLinker::CopyFile(Folder + name, m_dir->filePath(name)))
            m_saved.append(name);
        else
            all = false;
    }
    return all;
}

// Call this only after BackUp returned true: a file that existed but could not be copied is not in
// m_saved, and would be removed here like one the import had created.
bool TimberImportBackup::Restore()
{
    if (!m_dir || !m_dir->isValid())
        return false;
    bool all = true;
    for (const QString& name : FileNames()) {
        const QString target = m_folder + name;
        // A saved file is put back; one that was not there at the back-up is deleted, so the
        // folder again holds the same timber files. A failure does not stop the loop, so as much
        // as possible is restored.
        if (m_saved.contains(name)) {
            // CopyFile replaces the target whole, or leaves it as it is
            if (!KelvraFileTransferLinker::CopyFile(m_dir->filePath(name), target))
                all = false;
        } else if (QFile::exists(target) && !QFile::remove(target)) {
            all = false;
        }
    }
    return all;
}

// ---------------------------------------------------------------- editor

TimberPropertiesEditor::TimberPropertiesEditor(const QString& DataBasePath, const LegacyDialogs::DialogHost& Host,
                                               TimberEditorDialogs& Dialogs)
    : m_path(DataBasePath)
    , m_host(Host)
    , m_dialogs(Dialogs)
{
    Manufactured.enabled = false;
    CompositeSteelTimber.enabled = false;
    CompositeTimberSteelPanel.visible = false;
    SizeBtn.visible = false;
    DepthLabel.text = QStringLiteral("Depths (mm)");
    WidthLabel.text = QStringLiteral(" Widths (mm)");
    DepthNFBtn.text = QStringLiteral("Depth NF");
    WidthNFBtn.text = QStringLiteral("Width NF");
    // The positions matter, not just the texts: SetDisplay sets index 0 for vertical laminations
    // and for Radiata Pine, otherwise 1, and SaveData stores the index.
    LamDirEdit.items = QStringList{QStringLiteral("Vertical"), QStringLiteral("Horizontal")};
    RoundTimberSpeciesEdit.items = QStringList{QStringLiteral("Radiata Pine"), QStringLiteral("Eucalyptus")};
}

void TimberPropertiesEditor::message(const QString& Text) const
{
    newkelvrawerr::KELVRAShowMessage(Text, m_host.application, m_host.screen);
}

int TimberPropertiesEditor::ask(const QString& Text, int Buttons, int Type) const
{
    return newkelvrawerr::KELVRAMessageDlg(Text, TMsgDlgType(Type), Buttons, 0, m_host.application, m_host.screen);
}

void TimberPropertiesEditor::SetData()
{
    QStringList species;
    GetAllTimberSpecies(Code, m_path, species);
    species.sort(Qt::CaseInsensitive);   // the box is sorted
    SpeciesEdit.items = species;
    // Without species the index is -1 and the name empty. Otherwise the first in the sorted list
    // becomes the current one; nothing is saved here, so entries not yet stored are lost.
    SpeciesEdit.index = species.isEmpty() ? -1 : 0;
    SpeciesEdit.text = species.value(0);
    m_species = SpeciesEdit.text;
    QStringList profiles;
    KelvraCompDeflectionProfiles::GetAllTimberProfile(m_path, profiles);
    DeflectionProfileSelect.items = profiles;
    SetDisplay();
}

// Sets the tick and then runs the handler, as a click would. An unchanged tick runs nothing, so
// callers that need the enabled states right must set them themselves. Boxes are told apart by
// address, so pass the member itself; one not listed here, such as SoftWoodEdit, only gets its
// tick.
void TimberPropertiesEditor::SetChecked(Control& Box, bool Checked)
{
    if (Box.checked == Checked)
        return;
    Box.checked = Checked;
    if (&Box == &ApplyAs1720 || &Box == &ApplyIngrade)
        ApplyAs1720Click();
    else if (&Box == &Manufactured)
        ManufacturedClick();
    else if (&Box == &CompositeSteelTimber)
        CompositeSteelTimberClick();
    else if (&Box == &RoundTimberEdit)
        RoundTimberEditClick();
    else if (&Box == &GlueLamEdit)
        GlueLamEditClick();
}

void TimberPropertiesEditor::FillGrades()
{
    QStringList grades;
    GetTimberGradeList(Code, m_path, m_species, grades);
    GradeEdit.items = grades;
    DefaultGradeEdit.items = grades;
    // A default grade missing from the list falls back to the first: with "F5" and "F7" listed and
    // "F8" stored, "F5" is shown. An empty list gives -1 and an empty text.
    const int at = grades.indexOf(GetDefaultTimberGrade(Code, m_path, m_species));
    DefaultGradeEdit.index = at >= 0 ? at : (grades.isEmpty() ? -1 : 0);
    DefaultGradeEdit.text = grades.value(DefaultGradeEdit.index);
}

void TimberPropertiesEditor::SetDisplay()
{
    const TimberFileScope scope;
    const QString& s = m_species;
    // The ticks run handlers that also change enabled states and other ticks, so the assignments
    // further down must come after them. Going from a manufactured species to an AS1720 one, this
    // tick already unticks Manufactured.
    SetChecked(ApplyAs1720, GetUseAS1720(Code, m_path, s));
    SetChecked(ApplyIngrade, GetUseInGrade(Code, m_path, s));
    SoftWoodEdit.enabled = ApplyAs1720.checked;
    SetChecked(SoftWoodEdit, GetTimberIsSoftWood(Code, m_path, s));
    SetChecked(Manufactured, GetTimberManufactured(Code, m_path, s));
    SetChecked(CompositeSteelTimber, GetTimberComposite(Code, m_path, s));
    SetChecked(RoundTimberEdit, GetTimberRoundTimber(Code, m_path, s));
    DeflectionProfileSelect.text = GetTimberDeflectionProfile(Code, m_path, s);
    RoundTimberSpeciesEdit.enabled = RoundTimberEdit.checked;
    TimberDisplayEdit.text = GetTimberDisplayFormat(Code, m_path, s);
    if (RoundTimberEdit.checked)
        RoundTimberSpeciesEdit.index = GetTimberRadiataPine(Code, m_path, s) ? 0 : 1;
    // Manufactured and composite exclude each other, so the one that is ticked disables the other;
    // it has to be unticked first.
    ApplyAs1720.enabled = !Manufactured.checked;
    ApplyIngrade.enabled = !Manufactured.checked;
    CompositeSteelTimber.enabled = !Manufactured.checked;
    Manufactured.enabled = !CompositeSteelTimber.checked;
    J2Edit1.text = GetTimberJ2(Code, m_path, s, 0, false, false);
    J2WidthEdit.text = QString::number(GetTimberJ2WidthCheckValue(Code, m_path, s));
    J2Edit2.text = GetTimberJ2(Code, m_path, s, 0, false, true);
    DepthUnderSizeEdit.text = GetTimberDepthUnderSize(Code, m_path, s);
    WidthUnderSizeEdit.text = GetTimberWidthUnderSize(Code, m_path, s);
    // A manufactured species shows no grades, sizes or pre-camber, so the boxes are emptied and
    // the rest of the display is skipped.
    if (Manufactured.checked) {
        GradeEdit.text.clear();
        DepthEdit.text.clear();
        WidthEdit.text.clear();
        PreCamEdit.text.clear();
        SetChecked(GlueLamEdit, false);
        LamDirEdit.index = -1;
        return;
    }
    const bool composite = CompositeSteelTimber.checked;
    GlueLamPanel.visible = !composite;
    CompositeTimberSteelPanel.visible = composite;
    SetChecked(GlueLamEdit, GetTimberGlueLam(Code, m_path, s));
    if (GlueLamEdit.checked) {
        // Set here although GlueLamEditClick does much the same, because SetChecked does not run
        // it when the tick was already right.
        LamDirEdit.enabled = true;
        PreCamEdit.enabled = true;
        LamDirEdit.index = GetTimberLamsVertical(Code, m_path, s) ? 0 : 1;
        PreCamEdit.text = GetTimberPreCamber(Code, m_path, s);
    } else {
        LamDirEdit.enabled = false;
        PreCamEdit.text.clear();
        PreCamEdit.enabled = false;
    }
    if (CompositeTimberSteelPanel.visible) {
        LamThickEdit.text = QString::number(GetTimberLaminationThickness(Code, m_path, s));
        SteelBarDiameterEdit.text = QString::number(GetTimberSteelDiameter(Code, m_path, s));
        ESteelEdit.text = QString::number(GetTimberESteel(Code, m_path, s));
    }
    DepthNFBtn.enabled = ApplyIngrade.checked;
    WidthNFBtn.enabled = ApplyIngrade.checked;
    GradeEdit.text.clear();
    DefaultGradeEdit.text.clear();
    FillGrades();
    QStringList sizes;
    GetTimberDepthList(Code, m_path, s, sizes);
    DepthEdit.text.clear();
    // The sizes form one text with a blank after each, such as "90 120 ", which CheckNormalisation
    // later takes apart word by word.
    for (const QString& d : sizes)
        DepthEdit.text += d + QLatin1Char(' ');
    GetTimberWidthList(Code, m_path, s, sizes);
    WidthEdit.text.clear();
    for (const QString& w : sizes)
        WidthEdit.text += w + QLatin1Char(' ');
}

// Serves both the AS1720 and the ingrade box. While ManufacturedClick or CompositeSteelTimberClick
// is at work it returns at once, so their unticking does not refill the grades or call back into
// them.
void TimberPropertiesEditor::ApplyAs1720Click()
{
    if (m_guard)
        return;
    if (Manufactured.checked)
        SetChecked(Manufactured, false);
    GradeEdit.text.clear();
    DefaultGradeEdit.text.clear();
    FillGrades();
    DepthNFBtn.enabled = ApplyIngrade.checked;
    WidthNFBtn.enabled = ApplyIngrade.checked;
    SoftWoodEdit.enabled = ApplyAs1720.checked;
    // Called even if Manufactured was not ticked before, since the SetChecked above then did
    // nothing and the enabled states must still be brought up to date.
    ManufacturedClick();
}

void TimberPropertiesEditor::ManufacturedClick()
{
    if (m_guard)
        return;
    // Held until the end, so that the boxes unticked below change without their guarded handlers
    // running. GlueLamEditClick does not look at the guard and still runs.
    m_guard = true;
    const bool m = Manufactured.checked;
    GlueLamPanel.enabled = !m;
    if (m)
        SetChecked(GlueLamEdit, false);
    GlueLamEdit.enabled = !m;
    PreCamEdit.enabled = !m;
    // The ingrade box is unticked only further down, so its tick alone is not enough here and !m
    // must be tested as well.
    DepthNFBtn.enabled = !m && ApplyIngrade.checked;
    WidthNFBtn.enabled = DepthNFBtn.enabled;
    for (Control* c : {&GradeEdit, &DefaultGradeEdit, &DepthEdit, &WidthEdit, &ApplyAs1720, &ApplyIngrade,
                       &CompositeSteelTimber, &DepthUnderSizeEdit, &WidthUnderSizeEdit, &RoundTimberEdit,
                       &RoundTimberSpeciesEdit})
        c->enabled = !m;
    // One size button takes the place of the depth, width and grade buttons for manufactured
    // timber.
    SizeBtn.visible = m;
    DepthBtn.visible = !m;
    WidthBtn.visible = !m;
    GradeBtn.visible = !m;
    if (m) {
        SetChecked(ApplyAs1720, false);
        SetChecked(ApplyIngrade, false);
        SetChecked(CompositeSteelTimber, false);
        SetChecked(RoundTimberEdit, false);
    }
    m_guard = false;
}

void TimberPropertiesEditor::CompositeSteelTimberClick()
{
    if (m_guard)
        return;
    m_guard = true;
    const bool c = CompositeSteelTimber.checked;
    // Glue-laminated and composite timber exclude each other: the tick goes, its controls are
    // disabled, and the steel panel is shown instead of the glue-laminated one.
    GlueLamPanel.enabled = !c;
    if (c)
        SetChecked(GlueLamEdit, false);
    GlueLamEdit.enabled = !c;
    PreCamEdit.enabled = !c;
    DepthNFBtn.enabled = ApplyIngrade.checked;
    WidthNFBtn.enabled = ApplyIngrade.checked;
    CompositeTimberSteelPanel.visible = c;
    GlueLamPanel.visible = !c;
    for (Control* e : {&GradeEdit, &DefaultGradeEdit, &DepthEdit, &WidthEdit, &ApplyAs1720, &ApplyIngrade,
                       &DepthUnderSizeEdit, &WidthUnderSizeEdit})
        e->enabled = true;
    // The round timber controls and Manufactured follow the composite tick, so they stay out of
    // the list above, which is enabled either way.
    Manufactured.enabled = !c;
    RoundTimberEdit.enabled = !c;
    RoundTimberSpeciesEdit.enabled = !c;
    m_guard = false;
}

void TimberPropertiesEditor::RoundTimberEditClick()
{
    if (m_guard)
        return;
    const bool r = RoundTimberEdit.checked;
    RoundTimberSpeciesEdit.enabled = r;
    GlueLamPanel.enabled = !r;
    DepthUnderSizeEdit.enabled = !r;
    WidthUnderSizeEdit.enabled = !r;
    // Round timber uses the same two size boxes, the depths as minimum and the widths as maximum
    // diameters, so only the captions change.
    DepthLabel.text = r ? QStringLiteral("Minimum Diameters (mm)") : QStringLiteral("Depths (mm)");
    WidthLabel.text = r ? QStringLiteral("Maximum Diameters (mm)") : QStringLiteral(" Widths (mm)");
    DepthNFBtn.text = r ? QStringLiteral("NF") : QStringLiteral("Depth NF");
    WidthNFBtn.text = r ? QStringLiteral("NF") : QStringLiteral("Width NF");
}

void TimberPropertiesEditor::GlueLamEditClick()
{
    LamDirEdit.enabled = GlueLamEdit.checked;
    PreCamEdit.enabled = GlueLamEdit.checked;
}

void TimberPropertiesEditor::SpeciesEditClick(const QString& Chosen)
{
    // SaveData stores under m_species, so the name may change only after it; the other way round
    // the old species' values would go to the new one. When the save is refused the box returns to
    // the old name. SetDisplay then shows what the files hold in either case.
    if (SaveData()) {
        m_species = Chosen;
        SpeciesEdit.index = SpeciesEdit.items.indexOf(Chosen);
    }
    SpeciesEdit.text = m_species;
    SetDisplay();
}

void TimberPropertiesEditor::SpeciesEditExit()
{
    const QString typed = SpeciesEdit.text;
    // A known name, whatever its case, ends here without a change of species; that is done by
    // SpeciesEditClick.
    if (inList(SpeciesEdit.items, typed))
        return;
    const int answer = ask(typed + QStringLiteral(" has not been found") + QLatin1Char('\n')
                               + QStringLiteral("Do you wish to set up properties for this timber type"),
                           mbYes | mbNo, mtWarning);
    // Answering No skips the save. On Yes the old species is stored first, and the typed name
    // joins the box; its values are stored when SaveData next runs under that name.
    if (answer == mrYes && SaveData()) {
        m_species = typed;
        SpeciesEdit.items.append(typed);
        SpeciesEdit.items.sort(Qt::CaseInsensitive);
        SpeciesEdit.index = SpeciesEdit.items.indexOf(typed);
        SpeciesEdit.text = typed;
        SetDisplay();
        return;
    }
    SpeciesEdit.text = m_species;
}

void TimberPropertiesEditor::GradeEditExit()
{
    const QString text = GradeEdit.text;
    if (text.isEmpty() || inList(GradeEdit.items, text))
        return;
    // A first letter F, in either case, marks a grade as AS1720 throughout this editor, so a new
    // ingrade grade called "Fir1" would be taken for one. An F grade already in the list has
    // returned above.
    if (isAs1720Grade(text)) {
        message(QStringLiteral("The first letter of an ingrade descriptor can not be F") + QLatin1Char('\n')
                + QStringLiteral("Enter a new descriptor"));
        GradeEdit.text.clear();
    } else if (ApplyIngrade.checked) {
        const int answer = ask(QStringLiteral("The grade ") + text + QStringLiteral(" has not been found")
                                   + QLatin1Char('\n')
                                   + QStringLiteral("Do you wish to set up properties for this grade"),
                               mbYes | mbNo, mtWarning);
        // On Yes the text simply stays in the box, ready for PropertiesBtnClick; the list itself
        // is not extended here.
        if (answer != mrYes)
            GradeEdit.text.clear();
    } else {
        message(QStringLiteral("The apply ingrade values has not been assigned.") + QLatin1Char('\n')
                + QStringLiteral("Current grade could not be added to the list"));
        GradeEdit.text.clear();
    }
}

void TimberPropertiesEditor::ModifyEquation(const QString& Token)
{
    // the token goes in front of a selection, which stays; nothing is
    // selected afterwards
    TimberDisplayEdit.text = InsertToken(TimberDisplayEdit.text, Token, TimberDisplayCaret);
    TimberDisplaySelection = 0;
}

void TimberPropertiesEditor::PropertiesBtnClick()
{
    if (Manufactured.checked) {
        m_dialogs.ShowManufacturedIBeamDlg(m_species, m_path);
    } else if (!GradeEdit.text.isEmpty()) {
        m_dialogs.ShowTimberGradeValuesDlg(m_path, m_species, GradeEdit.text);
    } else {
        message(QStringLiteral("A grade must be selected first"));
    }
}

void TimberPropertiesEditor::NormalisationClick(bool IsDepth)
{
    const QString grade = GradeEdit.text;
    // Tested before the empty text, which does not start with F and so reaches the second message.
    // The sizes handed on are those in the box, stored or not.
    if (isAs1720Grade(grade))
        message(QStringLiteral("No normalisation factors apply to AS 1720 grades"));
    else if (grade.isEmpty())
        message(QStringLiteral("Select an ingrade value first"));
    else
        m_dialogs.ShowNormilasitionFactordlg(m_path, m_species, grade, IsDepth ? DepthEdit.text : WidthEdit.text,
                                             IsDepth);
}

// Gathers the sizes without factors and asks once for all of them: with "90 120 140 " and factors
// for 120 only, missing is "90 140 ". False means the user cancelled, and SaveData then stops.
bool TimberPropertiesEditor::CheckNormalisation(const QString& Grade, bool IsDepth)
{
    const QString& sizes = IsDepth ? DepthEdit.text : WidthEdit.text;
    QString missing;
    for (int i = 1; i <= KelvraCompString::WordCnt(sizes); ++i) {
        const QString size = KelvraCompString::ExtractWords(i, 1, sizes);
        const bool set = IsDepth ? IsDepthNormalisationSet(Code, m_path, m_species, Grade, size)
                                 : IsWidthNormalisationSet(Code, m_path, m_species, Grade, size);
        if (!set)
            missing += size + QLatin1Char(' ');
    }
    if (missing.isEmpty())
        return true;
    const QString kind = IsDepth ? QStringLiteral("depth") : QStringLiteral("width");
    const int answer = ask(QStringLiteral("No ") + kind + QStringLiteral(" normalisation factors were found for ")
                               + missing + QStringLiteral(" for grade ") + Grade + QLatin1Char('\n')
                               + QStringLiteral("Do you wish to set these factors (Yes) or default them to 1 (No)"),
                           mbYes | mbNo | mbCancel, mtWarning);
    // Yes opens the factor dialog for the missing sizes only and counts as done, whatever is
    // entered there.
    if (answer == mrYes) {
        m_dialogs.ShowNormilasitionFactordlg(m_path, m_species, Grade, missing, IsDepth);
        return true;
    }
    if (answer != mrNo)
        return false;
    // No writes the default factors for the missing sizes; sizes that have factors are not
    // touched.
    for (int i = 1; i <= KelvraCompString::WordCnt(missing); ++i) {
        const QString size = KelvraCompString::ExtractWords(i, 1, missing);
        if (IsDepth)
            WriteDepthNormisationFactors(Code, m_path, m_species, Grade, size, DefaultNormalisationFactors);
        else
            WriteWidthNormisationFactors(Code, m_path, m_species, Grade, size, DefaultNormalisationFactors);
    }
    return true;
}

bool TimberPropertiesEditor::SaveData()
{
    // the checks read the file a few hundred times: once, while no write
    // comes between
    const TimberFileScope scope;
    if (!ApplyAs1720.checked && !ApplyIngrade.checked && !Manufactured.checked && !CompositeSteelTimber.checked) {
        message(QStringLiteral("No stress grade has been assigned"));
        return false;
    }
    // A point or a slash in the text is taken as a sign of several members, so "2/45" is refused,
    // and "90.5" as well.
    const auto twoMembers = [](const QString& t) {
        return t.contains(QLatin1Char('.')) || t.contains(QLatin1Char('/'));
    };
    if (twoMembers(DepthEdit.text)) {
        message(QStringLiteral("Enter only single members into the depth range"));
        return false;
    }
    if (twoMembers(WidthEdit.text)) {
        message(QStringLiteral("Enter only single members into the width range"));
        return false;
    }
    if (!Manufactured.checked && ApplyIngrade.checked) {
        for (const QString& entry : GradeEdit.items) {
            // The first ten characters of a list entry are taken as the grade's name.
            const QString grade = entry.left(10);
            if (grade.startsWith(QLatin1Char('F')))
                continue;
            // A cancelled depth question skips the width one and ends the save before StoreTimber.
            // Factors already written for earlier grades or sizes stay in the file.
            if (!CheckNormalisation(grade, true) || !CheckNormalisation(grade, false))
                return false;
        }
    }
    // the pre-camber is shown for glue-laminated timber only; otherwise the
    // stored one is kept rather than overwritten by the emptied box
    const QString preCamber = GlueLamEdit.checked ? PreCamEdit.text : GetTimberPreCamber(Code, m_path, m_species);
    StoreTimber(Code, m_path, m_species, ApplyAs1720.checked, ApplyIngrade.checked, Manufactured.checked,
                CompositeSteelTimber.checked, RoundTimberEdit.checked, GlueLamEdit.checked, SoftWoodEdit.checked,
                J2Edit1.text, J2Edit2.text, DepthUnderSizeEdit.text, WidthUnderSizeEdit.text, preCamber,
                DefaultGradeEdit.text, DepthEdit.text, WidthEdit.text, RoundTimberSpeciesEdit.index,
                LamDirEdit.index, KelvraCompString::Str_to_Int(LamThickEdit.text),
                KelvraCompString::Str_to_Int(SteelBarDiameterEdit.text),
                KelvraCompString::Str_to_Int(ESteelEdit.text), KelvraCompString::Str_to_Int(J2WidthEdit.text));
    PutTimberDisplayFormat(Code, m_path, m_species, TimberDisplayEdit.text);
    // A hidden profile box leaves the species' stored profile alone. The name is still offered to
    // the profile list below, which is then read again so that a new one can be chosen.
    if (DeflectionProfileSelect.visible)
        PutTimberDeflectionProfile(Code, m_path, m_species, DeflectionProfileSelect.text);
    KelvraCompDeflectionProfiles::PutNewTimberProfile(m_path, DeflectionProfileSelect.text);
    QStringList profiles;
    KelvraCompDeflectionProfiles::GetAllTimberProfile(m_path, profiles);
    DeflectionProfileSelect.items = profiles;
    return true;
}

void TimberPropertiesEditor::RemoveTimberBtnClick()
{
    const QString name = SpeciesEdit.text;
    if (ask(QStringLiteral("Do you wish to remove ") + name + QStringLiteral(" from the timber list?"),
            mbYes | mbNo, mtInformation)
        != mrYes)
        return;
    // No SaveData comes between here and FormShow, as it would store the current species again.
    DeleteTimber(Code, m_path, name);
    FormShow();
}

bool TimberPropertiesEditor::btnImportMaterialClick()
{
    TimberImportBackup backup;
    // The dialog is given the path of the live files, so they are copied first and no import
    // starts without a full back-up.
    if (!backup.BackUp(m_path)) {
        message(QStringLiteral("The timber files could not be backed up; nothing has been imported."));
        return false;
    }
    if (m_dialogs.ShowImportTimberMaterial(m_path)) {
        // The files have changed, so the species list is read anew and the first species is shown.
        SetData();
        return true;
    }
    if (!backup.Restore())
        message(QStringLiteral("The timber files could not all be restored after the import was cancelled."));
    return false;
}

} // namespace TimberPropertiesRules
} // namespace KelvracompInputDialogs
