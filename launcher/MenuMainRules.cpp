/*
 * Lays out the launcher's menu rows from one table and answers from it by hot spot number, while
 * small helpers place a caption label and word the file label. The table is built on the first
 * call and stays for the run.
 */
#include "launcher/MenuMainRules.h"

namespace MenuMain {

namespace {

// Row alone sets the height on the picture: Tie-Down, row 5, gets top 34 + 30 * 5 = 184 and bottom
// 184 + 27 = 211.
THotSpot spot(int Number, int Row, const char* Caption, const char* Executable = "", int ProgramNumber = 0,
              int Ticks = 0)
{
    THotSpot s;
    s.Number = Number;
    const int top = FirstRowTop + RowPitch * Row;
    s.Rect = TRect{HotSpotLeft, top, HotSpotRight, top + HotSpotHeight};
    s.Caption = QLatin1String(Caption);
    s.Executable = QLatin1String(Executable);
    s.ProgramNumber = ProgramNumber;
    s.Ticks = Ticks;
    return s;
}

} // namespace

const QList<THotSpot>& HotSpots()
{
    static const QList<THotSpot> spots = {
        spot(TakeoffSpot, 1, "Takeoff", "LUMORATAKEOFF.EXE", 1, 6),
        spot(QuickDesignSpot, 0, "Quick Design", "LUMORADESIGN.EXE", 2, 6),
        spot(BracingSpot, 2, "Bracing", "LUMORABRACING.EXE", 5, 6),
        spot(TieDownSpot, 5, "Tie-Down", "LUMORATIEDOWN.EXE", 6, 6),
        spot(ConnectionDetailsSpot, 3, "Connection Details", "LUMORASPANZA.EXE", 3, 3),
        spot(SelectBracketSpot, 4, "Select Bracket", "LUMORACONNECTIONS.EXE", 4, 3),
        spot(ReportsSpot, 6, "Reports"),
        spot(ExitSpot, 7, "Exit"),
    };
    return spots;
}

const THotSpot* HotSpotByNumber(int Number)
{
    for (const THotSpot& s : HotSpots())
        if (s.Number == Number)
            return &s;
    return nullptr;
}

// 13 is half the 27 pixel row rounded down: a label 17 high on the row at 34 goes to y = 34 - 8 +
// 13 = 39.
QPoint PlaceHotSpotLabel(int LabelHeight, int RowTop)
{
    return QPoint(292, RowTop - LabelHeight / 2 + 13);
}

QString FileLabelText(const QString& Folder, const QString& Name)
{
    return Folder + Name + QStringLiteral(".TCT");
}

QString ShortFileLabelText(const QString& Name)
{
    return QStringLiteral("/.../") + Name + QStringLiteral(".TCT");
}

} // namespace MenuMain
