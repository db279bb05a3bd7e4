#pragma once

#include "model/jobs/LumoraProgramConstants.h"

#include <QString>

#include <list>

class TLumoraSystemData;
class TTakeoffSystemdata;

// The model of a floor's Site Issue Plan: the graphics placed on its
// sheets, the leaders drawn from the connection labels, and the per-floor
// layout kept in the job's ".TA3" file (one ini section per floor).
// QtCore only: a graphic's drawing is held as the bytes of a recorded
// picture (QPicture data), which the drawing layer records and replays.
//
// Coordinates are device pixels of the whole physical printer page at the
// printer's resolution; the layout's PrinterDPI says for which resolution.

// The graphic and leader lists of a floor. Nodes keep their address while
// other nodes are added or removed.
using TA3GraphicList = std::list<TA3ScreenGraphic>;
using TA3LeaderList = std::list<TA3LeaderData>;

namespace A3PageLayout {

// job folder + job name + ".TA3"
QString LayoutFileName(const QString& path, const QString& jobName);

// The layout of every field when the job has no layout file; the text
// lists empty.
void DefaultA3PageLayout(TA3PageLayoutRecord& layout, TLumoraSystemData& suite, const TTakeoffSystemdata& takeoff);

// Fills every field of `layout` from the section of `floor` in path +
// jobName + ".TA3", the defaults for what is absent or malformed. The text
// lists are cleared and filled with the stored entries in index order, an
// empty entry dropped. A missing file or section gives the defaults; the
// file is not created.
void LoadA3PageLayout(const QString& path, const QString& jobName, int floor, TA3PageLayoutRecord& layout,
                      TLumoraSystemData& suite, const TTakeoffSystemdata& takeoff);

// Replaces the section of `floor` (erased first, so unknown keys go) with
// every key of the layout in file order; other sections stay as they are.
// The file is saved once, through the atomic-save helper: false with a
// message naming the file in `error` when it cannot be written (the old
// file is then left whole).
bool SaveA3PageLayout(const QString& path, const QString& jobName, int floor, const TA3PageLayoutRecord& layout,
                      QString* error = nullptr);

// Brings the stored positions from layout.PrinterDPI to `dpi` (nothing to
// scale when PrinterDPI is 0 or equal); PrinterDPI becomes `dpi`.
void ScaleA3PageLayout(TA3PageLayoutRecord& layout, int dpi);

// The fields of the text list entries ("name Left Top Right Bottom Page",
// "label Left Top Right Bottom LabelID Page", "label X Y Link Page"). A
// numeric field that is no integer reads 0, a page field 1 (and 0 as 1).
struct ConnDiagramEntry {
    QString Name;
    TRect Rect;
    int Page = 1;
};
struct ConnLabelEntry {
    QString Label;
    TRect Rect;
    int LabelID = 0;
    int Page = 1;
};
struct ConnLeaderEntry {
    QString Label;
    QPoint Point;
    int Link = 0;
    int Page = 1;
};
ConnDiagramEntry ParseConnDiagram(const QString& entry);
ConnLabelEntry ParseConnLabel(const QString& entry);
ConnLeaderEntry ParseConnLeader(const QString& entry);
QString ConnDiagramText(const QString& name, const TRect& rect, int page);
QString ConnLabelText(const QString& label, const TRect& rect, int labelID, int page);
QString ConnLeaderText(const QString& label, QPoint point, int link, int page);

// True when no position is stored (Left equal to Right, all zero included).
inline bool IsEmptyA3Rect(const TRect& r) { return r.Left == r.Right; }

} // namespace A3PageLayout

// A new empty recorded drawing (the bytes of an empty picture).
QByteArray NewA3Metafile();
// A new empty picture.
QByteArray CreateA3Picture();

// Appends a node with these fields, an empty drawing and picture, the next
// ScreenSearchID (1 + the highest in the list), page 0 and an empty place.
TA3ScreenGraphic* AddA3ScreenGraphic(bool allowMove, bool allowCopy, bool allowDelete, TA3GraphicList& list,
                                     const QString& name, TA3GraphicType kind, bool isCuttingSchedule,
                                     bool allowResize, bool isSchedule);
// With a node: unlinks and frees it. With none: frees the whole list.
void DisposeA3ScreenGraphic(const TA3ScreenGraphic* node, TA3GraphicList& list);

// Nothing for an empty label; otherwise appends a leader with the next
// SearchID (1 + the highest in the list).
void AddA3LeaderData(const QString& label, QPoint point, int link, TA3LeaderList& list, int page);
// Removes every leader of that label and link, or of that search number;
// link 0 removes them all.
void DisposeA3LeaderData(const QString& label, int link, int searchID, TA3LeaderList& list);

// Moves `rect` (keeping its size) to the top-left corner of `stored` when
// a position is stored there.
void MoveA3RectTo(TRect& rect, const TRect& stored);
