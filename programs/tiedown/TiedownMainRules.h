#pragma once

#include "programs/tiedown/TiedownConstants.h"
#include "programs/tiedown/TiedownDataClass.h"

#include <QString>
#include <QStringList>

class TTieDowns;

// The tie-down window's rules, without a window: the link check at the
// first paint, the program started at close, the mark name, the force
// caption, the panels of a location, the save questions and the browser of
// the connections that resist the force.
namespace TiedownMainRules {

constexpr int ProgramNumber = 6;
inline const QString AlternativeLinkFile = QStringLiteral("ConnectionLink.Dta");
inline const QString Caption = QStringLiteral("HALVIST");
inline const QString HelpGuideName = QStringLiteral("Lumora_UserGuide");
inline const QString HelpGuideMissing =
    QStringLiteral("Users guide was not found. Try re-installing LUMORA or contact Vantree Timber");
inline const QString SaveQuestion = QStringLiteral("Do you wish to save changes?");
inline const QString NoMarkQuestion =
    QStringLiteral("There is no mark entered. If you wish to save the current tie-down you need to enter a mark.\n"
                   "Do you still wish to save the current tie-down?");
inline const QString JobNeeded = QStringLiteral("A job must be created before continuing.");
inline const QString MarkExists = QStringLiteral("The mark entered already exists.");
inline const QString MarkBadCharacters = QStringLiteral("The characters =, [ and ] are not allowed in a mark.");
inline const QString DeleteQuestion = QStringLiteral("Do you wish to delete the current mark?");
inline const QString NotSaved = QStringLiteral("Current data not saved.");
inline const QString NoDwgFile = QStringLiteral("No DWG file of the current detail was found.");
inline const QString NoPdfFile = QStringLiteral("No PDF file of the current detail was found.");
inline const QString NoTieDownsWork = QStringLiteral("No tiedowns will work");
inline const QString NotCalculated = QStringLiteral("Tie down force not calculated");
inline const QString NoTieDownRequired = QStringLiteral("No tie down required");

// What the launcher's link file says to this program.
struct TTieDownLink {
    bool LinkFileExists = false;
    bool AlternativeExists = false;
    int Number = 0;
    bool LaunchedAsTieDown = false; // the link file names this program (number 6)
    QString HostProgramName;
    QString DisplayName; // "\"LUMORA\"", "\"VELTRUM\"" or empty
};

TTieDownLink ReadTieDownLink(const QString& SystemPath);
// The message that stops the program at its first paint; empty when it may run.
QString LinkCheckMessage(const TTieDownLink& Link);
// "LUMORA.EXE" or "VELTRUM.EXE" when the launcher started this program, else
// empty: nothing is started at close.
QString ProgramToStart(const TTieDownLink& Link);

// A typed mark name as the mark stores it: blanks trimmed, capitals, every
// inner blank "_".
QString NormaliseMarkName(const QString& Text);
// The first word of an entry of the marks list ("WALL_3A - north wall").
QString MarkOfEntry(const QString& Entry);

enum class TMarkNameCheck { Accepted, AlreadyExists, BadCharacters };
// Name: normalised. Entries: the marks list; CurrentMark: the shown mark's
// own stored name, which the name may repeat.
TMarkNameCheck CheckMarkName(const QString& Name, const QString& CurrentMark, const QStringList& Entries);

// The force caption after a calculation.
struct TForceCaption {
    QString Text;
    bool Valid = false;
    QString Error; // shown under the caption when not valid
};
TForceCaption ForceCaption(const TTieDowndata& Data);

// Which panels a location shows; the dead-load panels stack in the order
// batten, roof, wall, single/upper floor, lower floor.
enum TDeadLoadPanel { BattenDLPanel, RoofDLPanel, WallDLPanel, UpperFloorLoadPanel, LowerFloorLoadPanel };
enum TInputPanel { NoInputPanel, BattenPanel, RoofPanel, UpperFloorPanel };
struct TLocationPanels {
    TInputPanel Input = NoInputPanel; // the panel whose bottom the dead loads start under
    bool LowerLevelSelect = false;
    bool ReducedEdit = false;
    bool DeadLoads[5] = {false, false, false, false, false};
};
TLocationPanels LocationPanels(int Location, bool LowerLevel, bool Cyclonic);

// The save questions before a command that leaves, prints or saves the mark.
enum class TSaveAction { None, Save, FocusMark };
struct TSaveDecision {
    bool Go = true;             // false: the command is cancelled
    TSaveAction Action = TSaveAction::None;
    bool DisableMarkEdit = false;
};
// Asks through the message helpers. Changed: the mark's changed flag (after
// the browsed connection was stored into it).
TSaveDecision CheckSaveCurrentMark(bool AskForMarkOnly, bool Changed, bool HasName);

// The connection browser: the catalogue connections whose capacity resists
// the mark's force, and the one shown.
class TTieDownBrowser {
public:
    // Search of the location and joint group; an empty list when the
    // calculation was not valid.
    void FindSuitableTieDowns(const TTieDowns& Catalogue, int Location, TiedownConstants::TJointGroup JointGroup,
                              const TTieDowndata& Data);

    const QStringList& suitable() const { return SuitableTieDowns; }
    int currentSuitable() const { return CurrentSuitable; }
    int currentLocation() const { return CurrentLocation; }
    int currentPos() const { return CurrentPos; }

    bool previousEnabled() const;
    bool nextEnabled() const;
    void Previous();
    void Next();

    // What the browser shows of the current entry; ListLocation is the
    // location list's index, taken when there is no entry.
    struct TShown {
        bool HasConnection = false;
        QString Picture; // file name in the pictures folder
        QStringList FixingRows;
        QString GroupLabel;
        QString CurrentLabel;
    };
    TShown ShowCurrentSuitableTieDown(const TTieDowns& Catalogue, int ListLocation);

    // The browser back on the mark's stored connection; false (and the first
    // entry) when the stored connection is not among the suitable ones.
    bool RestoreSelection(const TTieDowns& Catalogue, int SelectedLocation, const QString& SelectedCode);

    // "Capacity : 12.50 kN" for a fixing row of the shown connection; empty
    // when the row is not there.
    QString CapacityText(const TTieDowns& Catalogue, const QString& FixingDetails,
                         TiedownConstants::TJointGroup JointGroup) const;
    // The drawing of the shown connection: its picture with Extension
    // (".dwg", ".pdf") in the pictures folder; empty when there is none.
    QString DrawingFile(const TTieDowns& Catalogue, const QString& SystemPath, const QString& Extension) const;

private:
    QStringList SuitableTieDowns;
    int CurrentSuitable = 0;
    int CurrentLocation = 0;
    int CurrentPos = -1;
};

// The mark R back in the tie-down data as it was in memory (after the marks
// were printed one after the other through it), with its changed flag.
void RestoreMark(TTieDowndata& Data, const TiedownDataClass::TTieDownRecord& R, bool Changed);

// The file of a picture name in the pictures folder of SystemPath; empty
// when the name leaves the folder or no such file is there.
QString PictureFile(const QString& SystemPath, const QString& Picture);

} // namespace TiedownMainRules
