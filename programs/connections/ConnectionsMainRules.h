#pragma once

#include "dialogs/SuiteProgramLink.h"

#include <QString>
#include <QStringList>

// The connection selector's hand-over with its callers and the checks of
// its first paint, without a window.
//
// "BracketsLink.Dta" (section "Program"), written by the takeoff or the
// design program before it starts the selector: "ReactUp" and
// "ReactDown" the reactions at the member end in kN (sign ignored),
// "TimberDepth" and "TimberWidth" the supported timber in mm (0: not
// given), "LastFilePath" and "LastFileName" the caller's job. The
// selector deletes it when it closes, after it has put its answer in
// place; the caller takes that deletion as the arrival of the answer.
//
// "SelectedConnect.dta" (section "1"): "1" the chosen bracket's name
// (empty: nothing chosen), "2" its fixing option 1..4 (0: nothing).
namespace ConnectionsMainRules {

constexpr int ProgramNumber = 4;
inline const QString BracketsLinkFile = QStringLiteral("BracketsLink.Dta");
inline const QString AnswerFile = QStringLiteral("SelectedConnect.dta");
inline const QString CatalogueFile = QStringLiteral("CONNECT DATA.SYS");
inline const QString OldestCatalogueFile = QStringLiteral("CONNECT.SYS");
inline const QString Caption = QStringLiteral("Lumora Connections");
inline const QString NoConnectionFound = QStringLiteral("No connection found.");
inline const QString DetailNotFound = QStringLiteral("The selected detail could not be found.");

// The launcher's link file as the selector reads it, "BracketsLink.Dta"
// as its alternative.
TakeoffStartup::TProgramLink ReadConnectionsLink(const QString& SystemPath);

// The first reason the program may not run (link files, catalogue,
// picture order), as its message; empty when it may. Error tells an
// error box (the missing reference files) from a plain message.
QString FirstPaintCheck(const QString& SystemPath, const TakeoffStartup::TProgramLink& Link, bool* Error = nullptr);

struct TBracketsLink {
    bool Exists = false;
    double ReactUp = 0;     // kN
    double ReactDown = 0;   // kN
    int TimberDepth = 0;    // mm, 0: not given
    int TimberWidth = 0;    // mm, 0: not given
    QString LastFilePath;
    QString LastFileName;
};
TBracketsLink ReadBracketsLink(const QString& SystemPath);

// What link mode tells the user about the timber it shows brackets for:
// that the caller handed a member over without its depth (every depth is
// shown), and that no bracket of the catalogue fits (Placed: the pictures
// the pages hold); empty when there is nothing to tell.
QStringList LinkModeTimberNotes(const TBracketsLink& Link, int Placed);

// Writes the answer as one whole file, so that a caller never reads half
// of it. False with Error when it could not be written.
bool WriteAnswer(const QString& SystemPath, const QString& ConnectName, int Option, QString* Error = nullptr);
bool AnswerExists(const QString& SystemPath);
// At close in link mode: the answer that nothing was chosen, unless an
// answer is already there; then "BracketsLink.Dta" is deleted, the answer
// being whole on disk by then. A caller waiting for the answer must see
// it when the link file is gone; when no answer could be written the link
// file is deleted all the same (the caller then reads no answer).
bool FinishLinkMode(const QString& SystemPath, QString* Error = nullptr);

// The host started at close: none when the link names another program
// or the selector was started through "BracketsLink.Dta".
QString ProgramToStart(const TakeoffStartup::TProgramLink& Link, bool BracketsLinkExists);

} // namespace ConnectionsMainRules
