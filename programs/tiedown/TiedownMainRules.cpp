/*
 * Holds the decisions of the tie-down window as functions that take plain values and return a
 * result for the window to carry out. Most keep no state; the browser class keeps the list of
 * suitable connections, the index in it and the catalogue position last shown. Its calls have an
 * order: search, then optionally restore a stored choice or step, then show, and only then ask for
 * a capacity or a drawing, because showing is what sets the position those two read. The save
 * questions are the one place that talks to the user, through message boxes.
 */
#include "programs/tiedown/TiedownMainRules.h"

#include "programs/tiedown/TieDownConnectionClass.h"
#include "programs/tiedown/TiedownDataClass.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/text/KelvraCompString.h"
#include "dialogs/SuiteProgramLink.h"
#include "model/jobs/JobFileNames.h"

#include <QFileInfo>
#include <QRegularExpression>

using namespace TiedownConstants;

namespace TiedownMainRules {

// Without a link file Number stays 0, so LaunchedAsTieDown stays false. The display name is
// derived in both cases, from an empty host name when there is no file.
TTieDownLink ReadTieDownLink(const QString& SystemPath)
{
    TTieDownLink link;
    const QString file = SuitePaths::resolve(SystemPath, SuiteProgramLink::LinkFileName);
    link.LinkFileExists = QFileInfo::exists(file);
    link.AlternativeExists = QFileInfo::exists(SuitePaths::resolve(SystemPath, AlternativeLinkFile));
    if (link.LinkFileExists) {
        const TKXIniFile ini(file);
        link.Number = ini.ReadInteger(QStringLiteral("Program"), QStringLiteral("Number"), 0);
        link.LaunchedAsTieDown = link.Number == ProgramNumber;
        link.HostProgramName = ini.ReadString(QStringLiteral("HostProgram"), QStringLiteral("Name"), QString());
    }
    link.DisplayName = TakeoffStartup::DisplayNameOf(link.HostProgramName);
    return link;
}

// The alternative file alone is enough to pass both checks. Without it, a link file with number 6
// passes, one with number 5 gives the "already running" text, and no file at all gives the first
// message.
QString LinkCheckMessage(const TTieDownLink& Link)
{
    if (!Link.LinkFileExists && !Link.AlternativeExists)
        return QStringLiteral("This program must be run from the ") + Link.DisplayName + QStringLiteral(" program.");
    if (Link.LinkFileExists && !Link.AlternativeExists && !Link.LaunchedAsTieDown)
        return Link.DisplayName + QStringLiteral(" is already running.");
    return {};
}

// The host name is matched without regard to case or outer blanks and returned in the spelling of
// the list, so " lumora.exe" gives "LUMORA.EXE". A host outside the list starts nothing.
QString ProgramToStart(const TTieDownLink& Link)
{
    if (!Link.LaunchedAsTieDown)
        return {};
    for (const QString& host : {QStringLiteral("LUMORA.EXE"), QStringLiteral("VELTRUM.EXE")})
        if (Link.HostProgramName.trimmed().compare(host, Qt::CaseInsensitive) == 0)
            return host;
    return {};
}

QString NormaliseMarkName(const QString& Text)
{
    // Trimming comes before the replacement, or the outer blanks would turn into underscores as
    // well. Each inner blank is replaced on its own, so "  wall  3a " becomes "WALL__3A".
    QString name = Text.trimmed().toUpper();
    static const QRegularExpression blank(QStringLiteral("\\s"));
    name.replace(blank, QStringLiteral("_"));
    return name;
}

QString MarkOfEntry(const QString& Entry)
{
    // Cutting at the first blank works because a normalised mark name has none. An entry without a
    // description, such as "A0", comes back whole.
    return Entry.section(u' ', 0, 0, QString::SectionSkipEmpty);
}

// The comparison is case-sensitive, so an unnormalised "r2" would slip past an existing "R2". An
// empty name is accepted here, and the missing name is dealt with by the save questions. With
// CurrentMark empty no entry is skipped, so a new mark is checked against the whole list.
TMarkNameCheck CheckMarkName(const QString& Name, const QString& CurrentMark, const QStringList& Entries)
{
    // the name becomes a section and a key of the tie-down file
    if (Name.contains(u'=') || Name.contains(u'[') || Name.contains(u']'))
        return TMarkNameCheck::BadCharacters;
    if (Name.isEmpty())
        return TMarkNameCheck::Accepted;
    for (const QString& entry : Entries) {
        const QString mark = MarkOfEntry(entry);
        if (!CurrentMark.isEmpty() && mark == CurrentMark)
            continue;
        if (mark == Name)
            return TMarkNameCheck::AlreadyExists;
    }
    return TMarkNameCheck::Accepted;
}

TForceCaption ForceCaption(const TTieDowndata& Data)
{
    TForceCaption c;
    c.Valid = Data.GetCalculatedOk();
    if (!c.Valid) {
        c.Text = NotCalculated;
        c.Error = Data.GetErrorString();
        return c;
    }
    // A force of zero or below is a valid result that needs no connection, which is different from
    // a failed calculation and leaves Error empty.
    const double force = Data.GetTieDownForce();
    c.Text = force > 0 ? QStringLiteral("Tie down force = ") + KelvraCompString::Real_to_str(force, 10, 1, 0)
                             + QStringLiteral(" kN")
                       : NoTieDownRequired;
    return c;
}

// The range test counts on the location constants from Ridge_to_wall to Beam_to_stud being
// consecutive. An index that fits no branch returns with no panel at all.
TLocationPanels LocationPanels(int Location, bool LowerLevel, bool Cyclonic)
{
    TLocationPanels p;
    bool* dl = p.DeadLoads;
    if (Location == Batt) {
        p.Input = BattenPanel;
        p.ReducedEdit = Cyclonic;
        dl[BattenDLPanel] = true;
    } else if (Location >= Ridge_to_wall && Location <= Beam_to_stud) {
        p.Input = RoofPanel;
        dl[RoofDLPanel] = true;
    } else if (Location == stud_to_plate || Location == plate_to_joist) {
        // With LowerLevel off this is a plain roof case with one dead load. With it on, the floor
        // inputs take over and the four dead loads other than the batten one are shown.
        p.LowerLevelSelect = true;
        dl[RoofDLPanel] = true;
        if (LowerLevel) {
            p.Input = UpperFloorPanel;
            dl[LowerFloorLoadPanel] = dl[WallDLPanel] = dl[UpperFloorLoadPanel] = true;
        } else {
            p.Input = RoofPanel;
        }
    } else if (Location == joist_to_bearer || Location == bearer_to_stumps) {
        p.LowerLevelSelect = true;
        p.Input = UpperFloorPanel;
        dl[RoofDLPanel] = dl[WallDLPanel] = dl[UpperFloorLoadPanel] = true;
        dl[LowerFloorLoadPanel] = LowerLevel;
    }
    return p;
}

TSaveDecision CheckSaveCurrentMark(bool AskForMarkOnly, bool Changed, bool HasName)
{
    using namespace newkelvrawerr;
    TSaveDecision d;
    // Yes means the user wants to enter a name, so the command stops and the focus goes to the
    // mark. No leaves Go true with nothing to save, so the command carries on.
    const auto askForMark = [&d] {
        if (KELVRAMessageDlg(NoMarkQuestion, mtConfirmation, mbYes | mbNo, 0) == mrYes) {
            d.Go = false;
            d.Action = TSaveAction::FocusMark;
        }
    };
    if (!AskForMarkOnly) {
        if (!Changed)
            return d;
        switch (KELVRAMessageDlg(SaveQuestion, mtInformation, mbYes | mbNo | mbCancel, 0)) {
        case mrYes:
            if (HasName) {
                d.DisableMarkEdit = true;
                d.Action = TSaveAction::Save;
            } else {
                // DisableMarkEdit stays false on this path, since the user may be sent to that
                // very field to type the name.
                askForMark();
            }
            break;
        case mrNo:
            d.DisableMarkEdit = true;
            break;
        // Any answer other than Yes or No lands here, so a dismissed box cancels the command too.
        default:
            d.DisableMarkEdit = true;
            d.Go = false;
        }
        return d;
    }
    if (!HasName)
        askForMark();
    return d;
}

void TTieDownBrowser::FindSuitableTieDowns(const TTieDowns& Catalogue, int Location, TJointGroup JointGroup,
                                           const TTieDowndata& Data)
{
    SuitableTieDowns = TieDownConnectionClass::FindSuitableTieDowns(
        Catalogue, ToTiedownLocation(Location), JointGroup, Data.GetTieDownForce(), Data.GetCalculatedOk());
    CurrentSuitable = 0;
}

bool TTieDownBrowser::previousEnabled() const
{
    return CurrentSuitable > 0 && !SuitableTieDowns.isEmpty();
}

bool TTieDownBrowser::nextEnabled() const
{
    // The size is signed, so an empty list compares 0 with -1 and the answer is false.
    return CurrentSuitable < SuitableTieDowns.size() - 1;
}

void TTieDownBrowser::Previous()
{
    if (previousEnabled())
        --CurrentSuitable;
}

void TTieDownBrowser::Next()
{
    if (nextEnabled())
        ++CurrentSuitable;
}

TTieDownBrowser::TShown TTieDownBrowser::ShowCurrentSuitableTieDown(const TTieDowns& Catalogue, int ListLocation)
{
    TShown s;
    if (CurrentSuitable >= 0 && CurrentSuitable < SuitableTieDowns.size()) {
        // An entry is a row of numbers: location, position in that location, then the fixing rows
        // that hold. "1 4 0 2" is connection 4 of location 1 with fixing rows 0 and 2.
        const QStringList numbers = SuitableTieDowns.at(CurrentSuitable).split(u' ', Qt::SkipEmptyParts);
        CurrentLocation = numbers.value(0).toInt();
        CurrentPos = numbers.value(1).toInt();
        const TTiedownLocations l = ToTiedownLocation(CurrentLocation);
        s.HasConnection = true;
        s.Picture = Catalogue.GetPicture(l, CurrentPos);
        for (qsizetype i = 2; i < numbers.size(); ++i)
            s.FixingRows.append(Catalogue.GetFixingDetails(l, CurrentPos, numbers.at(i).toInt()));
        s.GroupLabel = QStringLiteral("Tie down group - ") + TieDownLocationNames[std::size_t(l)];
        s.CurrentLabel = Catalogue.GetCode(l, CurrentPos) + QStringLiteral(" - ") + Catalogue.GetTieDownName(l, CurrentPos);
        return s;
    }
    s.GroupLabel = NoTieDownsWork;
    CurrentLocation = ListLocation;
    // The -1 makes CapacityText and DrawingFile return empty until a connection is shown again.
    CurrentPos = -1;
    return s;
}

bool TTieDownBrowser::RestoreSelection(const TTieDowns& Catalogue, int SelectedLocation, const QString& SelectedCode)
{
    // The stored code is turned into its present catalogue position, as the entries hold positions
    // and not codes. Only CurrentSuitable moves here, so ShowCurrentSuitableTieDown has to follow.
    const int pos = Catalogue.FindTieDownCodePos(ToTiedownLocation(SelectedLocation), SelectedCode);
    for (qsizetype i = 0; pos >= 0 && i < SuitableTieDowns.size(); ++i) {
        const QStringList numbers = SuitableTieDowns.at(i).split(u' ', Qt::SkipEmptyParts);
        if (numbers.value(0).toInt() == SelectedLocation && numbers.value(1).toInt() == pos) {
            CurrentSuitable = int(i);
            return true;
        }
    }
    CurrentSuitable = 0;
    return false;
}

QString TTieDownBrowser::CapacityText(const TTieDowns& Catalogue, const QString& FixingDetails,
                                      TJointGroup JointGroup) const
{
    if (CurrentPos < 0)
        return {};
    const TTiedownLocations l = ToTiedownLocation(CurrentLocation);
    // The position was noted at the last show, and the catalogue passed in now may hold fewer
    // connections, so it is checked again before use.
    if (CurrentPos >= Catalogue.GetNumberTieDowns(l))
        return {};
    const int row = Catalogue.FindTieDownFixingDetailsPos(l, CurrentPos, FixingDetails);
    if (row < 0)
        return {};
    return QStringLiteral("Capacity : ")
           + KelvraCompString::Real_to_str(Catalogue.GetTieDownCapacity(l, CurrentPos, JointGroup, row), 0, 2, 2)
           + QStringLiteral(" kN");
}

QString TTieDownBrowser::DrawingFile(const TTieDowns& Catalogue, const QString& SystemPath,
                                     const QString& Extension) const
{
    if (CurrentPos < 0)
        return {};
    const TTiedownLocations l = ToTiedownLocation(CurrentLocation);
    if (CurrentPos >= Catalogue.GetNumberTieDowns(l))
        return {};
    const QString picture = Catalogue.GetPicture(l, CurrentPos);
    if (picture.isEmpty())
        return {};
    return PictureFile(SystemPath, JobFileNames::LumoraChangeFileExt(picture, Extension));
}

void RestoreMark(TTieDowndata& Data, const TiedownDataClass::TTieDownRecord& R, bool Changed)
{
    Data.PutMark(R.Mark);
    Data.PutDescription(R.Description);
    Data.PutTieDownLoc(R.TieDownLoc);
    Data.PutLowerLevel(R.LowerLevel);
    Data.PutTieDownForce(R.TieDownForce);
    Data.PutCalculatedOk(R.CalculatedOk);
    Data.PutErrorString(R.ErrorString);
    Data.PutReducedInternalPressure(R.ReducedInternalPressure);
    Data.PutBattenAtEdgeOfBuilding(R.BattenAtEdgeOfBuilding);
    Data.PutRafterTrussSpacing(R.RafterTrussSpacing);
    Data.PutBattenSpacing(R.BattenSpacing);
    Data.PutWindLoadWidth(R.WindLoadWidth);
    Data.PutFloorLoadWidth(R.FloorLoadWidth);
    Data.PutFixingSpacing(R.FixingSpacing);
    Data.PutIsSheetRoof(R.Loads.IsSheetRoof);
    Data.PutBattenDL(R.Loads.BattenDL);
    Data.PutRoofDL(R.Loads.RoofDL);
    Data.PutWallDL(R.Loads.WallDL);
    Data.PutUpperFloorDL(R.Loads.UpperFloorDL);
    Data.PutLowerFloorDL(R.Loads.LowerFloorDL);
    Data.PutJointGroup(R.JointGroup);
    Data.PutSelectedTieDownLocation(R.SelectedTieDownLocation);
    Data.PutSelectedTieDownCode(R.SelectedTieDownCode);
    Data.PutSelectedFixingDetails(R.SelectedFixingDetails);
    // This comes last so that the flag ends as Changed, whatever the setters above do to it.
    Data.PutDataChanged(Changed);
}

QString PictureFile(const QString& SystemPath, const QString& Picture)
{
    if (Picture.isEmpty())
        return {};
    QString path;
    // A name that resolves to a place outside SystemPath is refused before the disk is asked, and
    // the isFile test below turns down a folder of that name.
    if (!SuitePaths::resolveInside(SystemPath, TieDownPicturesFolder + u'/' + Picture, &path))
        return {};
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace TiedownMainRules
