#pragma once

#include "core/files/KXFont.h"
#include "core/load/Kelvraatyp.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

class TKXReader;
class TKXWriter;

// The stored layout of a picture panel (".PCT"): the picture, its base size
// and every input field and caption, and the placing rules the panel uses
// to put them on the picture. Kept apart from the widget so that files can
// be read, written and checked without a window.
namespace KXImageInputLayout {

inline const QString FileHeader = QStringLiteral("KELVRA Systems ImageInput File");
inline const QString NotValidMessage = QStringLiteral("Not a valid ImageInput file");
// %1: the version found.
inline const QString NewerVersionMessage =
    QStringLiteral("This version of the file format (ver %1.0) cannot be read by this program");
constexpr int WrittenVersion = 2;
// Upper bound of a field whose bound is given by its equation.
constexpr int EquationBound = 10000;
// Wrap width of a caption, in widths of "W", when none is given.
constexpr int DefaultBoxWidth = 55;
// The picture extensions tried, in order, for a stored picture name.
inline const QStringList PictureExtensions = {QStringLiteral(".JPG"), QStringLiteral(".WMF"), QStringLiteral(".BMP")};

// One saved item: an input field or a caption (lines are not saved).
struct ItemRecord {
    qint32 alignPointX = 0;
    qint32 alignPointY = 0;
    qint32 width = 0;  // of the edit, in panel pixels
    qint32 height = 0;
    bool isCaption = false;
    Kelvraatyp::TKXAlignVert alignVert1 = Kelvraatyp::AV_Center;
    Kelvraatyp::TKXAlignHoriz alignHoriz = Kelvraatyp::AH_Left;
    QString varName;
    QString caption;
    QString units;
    QString hint;
    double baseFontHeight = 0.0;
    KXFont font;
    qint32 MinValue = 0;
    qint32 MaxValue = 0;
    bool maxCheck = false;   // version 2 on
    QString maxEquation;     // version 2 on

    // The bounds a field read from a file takes.
    int upperBound() const { return maxCheck ? EquationBound : MaxValue; }

    friend bool operator==(const ItemRecord&, const ItemRecord&) = default;
};

struct Layout {
    QString pictureFile; // full path when saved; only its file name counts when read
    qint32 baseWidth = 0;
    qint32 baseHeight = 0;
    qint32 baseDPI = 96;
    QList<ItemRecord> items;

    friend bool operator==(const Layout&, const Layout&) = default;
};

enum class ReadStatus { Ok, NotValid, NewerVersion };

struct ReadResult {
    ReadStatus status = ReadStatus::NotValid;
    int version = 0;
    QString message; // empty on success
};

// Reads a whole layout; `layout` is changed only on success. `bytesLeft`,
// the bytes the layout takes (a whole ".PCT" file), bounds the item count
// (each record takes at least MinItemBytes), so a damaged count cannot make
// the reader allocate for items that are not there; bytes left after the
// counted items make the layout NotValid. Pass -1 when unknown.
ReadResult readLayout(TKXReader& reader, Layout& layout, qint64 bytesLeft = -1);
void writeLayout(TKXWriter& writer, const Layout& layout, int version = WrittenVersion);
void readItem(TKXReader& reader, ItemRecord& item, int version);
void writeItem(TKXWriter& writer, const ItemRecord& item, int version);
// The fewest bytes an item record can take (every value in its shortest form).
constexpr int MinItemBytes = 38;

// The picture of a layout file: its folder plus the file-name part of the
// stored name (any folder of the stored name ignored); empty for an empty
// file-name part.
QString pictureInFolder(const QString& layoutFile, const QString& storedPicture);
// The first of the name with ".JPG", ".WMF", ".BMP" that exists; the name
// itself when none does.
QString findPictureFile(const QString& name);
// The print variant: "_P" before the first "." of the path; empty when the
// path holds no ".".
QString printVariant(const QString& name);

// Image units and panel pixels: a zero scale counts as 1; rounding halves
// to even.
int tX(int panel, int origin, double scale);
int RtX(int image, int origin, double scale);
// The panel position of an item's left (or top) edge for its alignment.
int placeHoriz(Kelvraatyp::TKXAlignHoriz align, int alignPoint, int size, double scale, int origin);
int placeVert(Kelvraatyp::TKXAlignVert align, int alignPoint, int size, double scale, int origin);
// Whether q lies on the line p1-p2 within tolerance t.
bool LineHitTest(QPoint p1, QPoint p2, QPoint q, int t);
// The lines a caption prints: "~" forces a break (it and the character
// after it are dropped); a line as wide as wrapWidth or wider is cut after
// its last blank. A wrap width of 0 or less wraps only at "~".
QStringList wrapCaption(const QString& caption, int wrapWidth, const std::function<int(const QString&)>& measure);

} // namespace KXImageInputLayout
