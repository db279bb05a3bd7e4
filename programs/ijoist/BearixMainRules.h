#pragma once

#include "core/load/KelvraCommonTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

class TDetailsData;
class TSelectedData;

// The plain rules of the details program's main window: link checks at the
// first paint, the program to start at close, the exchange answer, the hot
// spot scaling and the overlap test of a new hot spot.
namespace BearixMainRules {

// A hot spot drawn on a canvas of OrigDepth x OrigWidth, on a canvas of
// CanvasHeight x CanvasWidth; halves round to the even neighbour.
TRect ScaleRectangle(int CanvasHeight, int CanvasWidth, int OrigDepth, int OrigWidth, const TRect& CoOrd);

// The two rectangles share at least one point, edges included. Symmetric,
// so a rectangle crossing another like a plus sign overlaps it too.
bool RectanglesOverlap(const TRect& A, const TRect& B);

// "\"LUMORA\"" or "\"VELTRUM\"" for those hosts (letter case ignored),
// else empty.
QString HostDisplayName(const QString& HostName);

// What the first paint decides from the link files.
struct TLinkCheck {
    bool Refused = false;
    QString Message; // the message shown before closing
    bool ExchangeMode = false;
};
// LinkExists: "LumoraLink.Dta" is there, with Number and HostName;
// ExchangeExists: "ConnectionLink.Dta" is there.
TLinkCheck CheckLinks(bool LinkExists, int Number, const QString& HostName, bool ExchangeExists);

// The program (file name in the program folder) started at close, or
// empty for none.
QString ProgramAtClose(int Number, const QString& HostName, bool ExchangeExists);

// "SelectedConnection.DTA": section "Selected", keys "1", "2", ... in the
// order of the selections, key "1" empty with none. Written whole into
// SystemPath before the caller's link file goes; false with Error on a
// failed write.
inline const QString AnswerFile = QStringLiteral("SelectedConnection.DTA");
inline const QString ExchangeFile = QStringLiteral("ConnectionLink.Dta");
QByteArray AnswerText(const TSelectedData& Selected);
bool WriteAnswer(const QString& SystemPath, const TSelectedData& Selected, QString* Error);

// One line of the delete-selections list: "name,file" and the group the
// selection belongs to.
struct TDeleteItem {
    QString Text;
    QString File;
    bool Roof = false;
    bool Floor = false;
    bool Special = false;
    bool Ivarta = false;
};
// The job's selections that are details of their group, groups in the
// order roof, floor, Ivarta and (in the office) special. Loads each group
// into Details.
QList<TDeleteItem> DeleteSelectionItems(const QString& SystemPath, TDetailsData& Details,
                                        const TSelectedData& Selected, bool Office);
// Removes each checked item's selection of its own group.
void DeleteCheckedItems(TSelectedData& Selected, const QList<TDeleteItem>& Checked);

// The notes of the memo: its lines run together.
QString JoinNotes(const QStringList& Lines);

} // namespace BearixMainRules
