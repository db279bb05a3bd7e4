#pragma once

#include "core/load/KelvraCommonTypes.h"

#include <QList>
#include <QPoint>
#include <QString>

// The rules of the launcher's main window that need no window: its hot
// spots and the programs they start, where their captions go and the text
// of the file label.
namespace MenuMain {

// The hot spots of the menu picture. Every row spans x 287 to 439 (the
// right edge outside) and is 27 pixels high, rows 30 pixels apart from
// y = 34.
constexpr int HotSpotLeft = 287;
constexpr int HotSpotRight = 439;
constexpr int HotSpotHeight = 27;
constexpr int FirstRowTop = 34;
constexpr int RowPitch = 30;

enum HotSpotNumber {
    QuickDesignSpot = 1,
    TakeoffSpot = 2,
    BracingSpot = 3,
    ConnectionDetailsSpot = 4,
    SelectBracketSpot = 5,
    ReportsSpot = 6,
    ExitSpot = 7,
    TieDownSpot = 8,
};

struct THotSpot {
    int Number = 0;
    TRect Rect;            // left and top inside, right and bottom outside
    QString Caption;
    // the program the spot starts; empty for Reports and Exit
    QString Executable;
    int ProgramNumber = 0;
    int Ticks = 0;         // ticks waited after its start
};

// The eight hot spots in the order they are registered (2, 1, 3, 8, 4, 5,
// 6, 7); row k (from 0) lies at y = 34 + 30k.
const QList<THotSpot>& HotSpots();
// The hot spot of that number, or nullptr.
const THotSpot* HotSpotByNumber(int Number);

// Where the caption label of a row goes: left 292, centred on the row's
// middle for a label of LabelHeight.
QPoint PlaceHotSpotLabel(int LabelHeight, int RowTop);

// The file label: the job's folder + name + ".TCT"; the short form, when
// the long one would run into the job panel, "/.../" + name + ".TCT".
QString FileLabelText(const QString& Folder, const QString& Name);
QString ShortFileLabelText(const QString& Name);

// The screen the launcher asks for at its show.
inline const QString SmallScreenMessage = QStringLiteral("For best results set your screen settings to 800x600 pixels.");
inline const QString MenuPictureName = QStringLiteral("new software.jpg");
inline const QString MissingPictureMessage =
    QStringLiteral("File not found : NEW SOFTWARE.JPG.\nRe-install LUMORA or contact VANTREE TIMBER.");
inline const QString SaveClientDetailsQuestion = QStringLiteral("Do you wish to save changes to the Client Details?");
inline const QString JobRequiredMessage = QStringLiteral("A job must be created before continuing.");
inline const QString HelpGuideName = QStringLiteral("Lumora_UserGuide");
inline const QString HelpGuideMissing =
    QStringLiteral("Users guide was not found. Try re-installing LUMORA or contact Vantree Timber");

// How long a starting launcher waits for one that is still closing after a
// program start: the longest wait for ticks and a margin for the close.
constexpr int LongestStartTicks = 6;
constexpr int CloseMarginMs = 4000;

} // namespace MenuMain
