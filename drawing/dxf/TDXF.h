#pragma once

#include "core/files/KXFont.h"
#include "core/load/Kelvraatyp.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QColor>
#include <QHash>
#include <QLine>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

class QPainter;
struct DXFTransform;
class TDXFObj;
class TDXFBlockObj;
class TDXFTextObj;

// A point of the DXF classes, in drawing units (millimetres on plans and
// member drawings).
struct XYZRec {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    friend bool operator==(const XYZRec&, const XYZRec&) = default;
};

XYZRec valueToXYZ(double x, double y, double z);
// A point of the drawing plane: z is 0.
XYZRec valueToXY(double x, double y);

// Kinds of entity, in their stored order.
enum class oType { Line, Circle, Arc, TextEnt, PolyLine, Block, Insert, None };

struct DXFObjClassRec {
    oType objectCode;
    const char* Name;
};

// The entity name of a kind and the kind of a name; the last match of the
// class table wins (PolyLine is written "POLYLINE", LWPOLYLINE reads as a
// polyline, Block has no name).
QString EntityName(oType code);
oType EntityCode(const QString& name);
// The same for a name as the file's bytes (Windows-1252).
oType entityCodeOfBytes(QByteArrayView name);

// A new, empty entity of a kind; nullptr for None.
std::unique_ptr<TDXFObj> createObj(oType code, class TDXF* document);

// Trace texts of the DXF classes end here and are shown nowhere.
void printDebug(const QString& text);

// The extents sentinel of every bounding-box computation: 1.6 e^38.
double extentsSentinel();

// A number as the DXF file holds it: general format, at most 15
// significant digits, "." as decimal separator, scientific below 0.00001
// (0.000001 is "1E-6").
QString DXFReal(double value);

class TDXFLType {
public:
    QString Name;
    QString Desc;
    int AlignCode = 0;
    double TotPatternLen = 0.0;
    std::vector<double> DashList;

    void addDash(double length) { DashList.push_back(length); }
};

class TDXFTextStyle {
public:
    QString Name = QStringLiteral("STANDARD");
    double fixedHeight = 0.0;
    double widthFactor = 1.0;
    double angle = 0.0;
    QString fontFileName = QStringLiteral("ARIAL.TTF");
};

// The in-memory DXF drawing: its blocks (one of them, the entity block,
// holds the top-level entities), line types and text styles, written as a
// DXF file of the AC1006 generation.
class TDXF {
public:
    // Result of save when the file could not be created or written.
    static constexpr int WriteFailed = -2;
    // A drawing whose blocks nest deeper, or that shows more entities once
    // its inserts are expanded, is refused when read.
    static constexpr int MaxBlockNesting = 32;
    static constexpr qint64 MaxExpandedEntities = 4'000'000;

    TDXF();
    ~TDXF();
    TDXF(const TDXF&) = delete;
    TDXF& operator=(const TDXF&) = delete;

    void Init();
    void shutDown();
    void reInit();
    void ClearAll() { Init(); }

    // Reads a DXF file into this document, replacing the drawing it holds.
    // False when the file is missing or ends inside a block or the
    // entities section; the document then keeps what it held before, and
    // lastError() says why.
    bool load(const QString& fileName);
    // With `loadToEntityBlock` the same as load without the layer scan,
    // giving nullptr. Without it the file's blocks are added to this
    // document and its entities become a new block (under an unused name),
    // which is returned; nullptr on failure, with nothing added.
    TDXFBlockObj* loadBlock(const QString& fileName, bool loadToEntityBlock);
    QString lastError() const { return m_lastError; }

    // 0 written; -1 nothing to save or no file name; WriteFailed when the
    // file could not be written (the old file then stays as it was); any
    // other value is a block's failed save.
    int save(const QString& fileName);

    // Output rectangle, border and colours of the document's view.
    void SetWindowInfo(const QRect& output, double newBorder, bool newProportional, int newSelectColour,
                       const QColor& background);

    TDXFBlockObj* addBlock(std::unique_ptr<TDXFBlockObj> newBlock);
    TDXFBlockObj* getBlock(const QString& BlockName) const;
    QString getUnusedBlockName(const TDXFBlockObj* Block) const;
    // Enters `Block` (taking it over on success); see the rules of names.
    bool insertBlock(std::unique_ptr<TDXFBlockObj>& Block, bool changeName);
    std::unique_ptr<TDXFBlockObj> removeBlock(TDXFBlockObj* Block);
    void deleteBlock(TDXFBlockObj* Block);
    void ReLink();
    const std::vector<std::unique_ptr<TDXFBlockObj>>& blocks() const { return BlockList; }

    TDXFTextStyle* getTextStyle(const QString& TSName) const;
    TDXFLType* getLineType(const QString& name) const;
    void addTextStyle(const QString& Name, const QString& fontFilename, double fixedHeight, double width,
                      double angle);
    const std::vector<std::unique_ptr<TDXFTextStyle>>& textStyles() const { return TextStyleList; }

    void calcExtents();
    XYZRec GetMaxExt() const { return MaxExt; }
    XYZRec GetMinExt() const { return MinExt; }
    int numberOfEntities() const;
    // The entities the entity block shows with every insert expanded (at
    // most MaxExpandedEntities + 1).
    qint64 expandedEntityCount() const;
    // Why the blocks cannot be shown (a block that inserts itself, nesting
    // or expansion beyond the bounds above); empty when they can.
    QString blockStructureFault() const;
    // Any block of the document changed: every cached block box is stale.
    void noteBlockChange() { ++m_blocksRevision; }
    quint64 blocksRevision() const { return m_blocksRevision; }
    // How many times a block computed its box, for tests and benchmarks.
    qint64 blockBoxPasses() const { return m_blockBoxPasses; }
    void countBlockBoxPass() { ++m_blockBoxPasses; }
    // Depth of the inserts being placed while boxes are computed.
    int placementDepth = 0;
    int noTextRefs(const QString& str) const;
    void Rotate2D(double angle);

    // The pair reader of the file being read, for the entity classes. A
    // pair left untaken (setPairUsed(false)) is presented once more.
    bool loadLine(); // false at the end of the file
    XYZRec loadXYZ();
    XYZRec loadXY();
    int groupCode() const { return m_groupCode; }
    // The value as text (Windows-1252), decoded when first asked for: most
    // values are numbers, read from their bytes.
    const QString& groupValue() const;
    // The value's bytes as the file holds them, during a read.
    QByteArrayView groupBytes() const { return m_valueBytes; }
    // The value as KelvraCompString::Str_to_Real reads its text.
    double groupReal() const;
    // The value is `word` (7-bit), as it stands / in capitals.
    bool groupIs(QLatin1StringView word) const;
    bool groupIsInCapitals(QLatin1StringView upperWord) const;
    // The value as text kept by an entity: equal values of one read share
    // one string (the layer names of a file's many entities).
    QString groupKeptValue();
    // On, every value is taken through its decoded text, as the reader
    // once took them (the same drawing, slower), for tests to compare.
    bool readValuesAsText = false;
    void setPairUsed(bool used) { m_pairUsed = used; }
    bool pairUsed() const { return m_pairUsed; }

    // The pair writer of the file being saved.
    void writeDXFData(int command, const QString& value);
    void writeXYZ(int addition, const XYZRec& data);
    // A line written as it is (the text of a text entity).
    void writeRawLine(const QString& line);

    double border = 2.0;
    bool proportional = true;
    QRect output;
    int selectColour = -1;
    XYZRec MaxExt;
    XYZRec MinExt;
    TDXFBlockObj* entityBlock = nullptr;
    bool DXF_dataAvailable = false;
    QColor ScreenColor = Qt::white;
    QStringList Layer_Visible;
    QStringList Layer_Names;
    double xScaleFactor = 1.0;
    double yScaleFactor = 1.0;
    bool isDXFCanvas = true;
    XYZRec clipCoord1;
    XYZRec clipCoord2;

    void GetAllLayerNames(QStringList& List) const { List = Layer_Names; }
    void PutLayerVisible(const QString& LayerName, bool Visible);
    int Gauge = 0;          // progress of the file being read, 0 to 100
    qint64 fSize = 1;       // size of the file being read (1 when unknown)
    qint64 ByteCounter = 0; // characters read so far, 2 added per line

    // Load progress, 0 to 100, to any indicator (a progress bar's setValue).
    using GaugeFunction = std::function<void(int)>;
    void setGaugeComponent(GaugeFunction g);
    // A value outside 0 to 100 becomes 0.
    void setGauge(int percentage);
    GaugeFunction GaugeComponent;

    // The view: drawing coordinates (y up) mapped into an output rectangle
    // of a painter on a screen image, a printer or a PDF page (device
    // units, y down), with a margin in percent of the rectangle and, when
    // proportional, the drawing's aspect kept and centred.
    void SetWindowInfo(QPainter* Currwindow, bool currPDF, const PrintLocRec& TotRect, double bord, bool isProp,
                       int selColour, const QColor& ScreenColor_);
    // Binds the painter (borrowed; nullptr draws nothing) and asks its
    // device whether it is a printer, monochrome, and its resolution.
    void setCanvas(QPainter* currwindow, bool currPDF, const QColor& ScreenColor_);
    void setBorder(double bord);
    void setProportional(bool isProp);
    void setBounds(const PrintLocRec& bounds);
    void setSelectColour(int colour) { selectColour = colour; }
    // Scale factors, margins and centring for the current window. A window
    // of no width or height keeps the previous scale and draws nothing.
    void setWindowDim();
    bool viewValid() const { return m_viewValid; }
    QPoint CalcXY(const XYZRec& point) const;
    // The exact inverse of CalcXY for the current window; (0, 0, 0)
    // without entities.
    XYZRec getDXFPos(int X, int Y) const;

    // Colour indexes 0 to 15; any other index gives the colour of 0.
    static QColor mapDXFColourToTColor(int index);
    // A platform colour kept as it is, as an index.
    static int mapTColorToDXFColour(TColor colour) { return colour; }
    // A colour equal to the background draws black, or white on black.
    static QColor SetColor(const QColor& colour, const QColor& background);
    // The colour and device width an entity draws its lines with.
    QPen SetPen(const TDXFObj& entity) const;
    // Font, colour, anchor and alignment (Qt::Align flags) of a text; false
    // when its size comes to 0 and it is not drawn.
    bool SetTextProperties(const TDXFTextObj& text, QFont& font, QColor& colour, QPointF& anchor,
                           int& alignment) const;

    // The whole drawing, its window reset to the extents.
    void draw();
    // The window between two corners given in any order.
    void drawZoom(XYZRec p1, XYZRec p2);
    void zoomExtents();
    // Lower-left and upper-right corners, taken as they are.
    void putZoomWindow(const XYZRec& P1, const XYZRec& P2);
    QRect GetZoomWindow() const;
    XYZRec GetCurrentWindowMinExt() const { return clipCoord1; }
    XYZRec GetCurrentWindowMaxExt() const { return clipCoord2; }
    QPoint GetcentrOffset() const { return centrOffset; }
    // Tracing: the nearest end point, or the line passing nearest, of the
    // lines and polylines of the drawing; points and tolerance in drawing
    // units, whole numbers. Ties keep the first found.
    bool FindClosestPoint(const QPoint& P1, int Tollerence, QPoint& ClosestPoint) const;
    bool FindClosestLine(const QPoint& P1, int Tollerence, QPoint& ClosestStartPoint, QPoint& ClosestEndPoint) const;
    // The two searches above go through a grid of the entity block's
    // segments, built at the first search after a load or a change (the
    // routines of the blocks and entities note theirs; code that sets an
    // entity's fields itself calls noteBlockChange). False makes them walk
    // every entity instead (the same results, slower).
    bool usePickIndex = true;
    // The first entity whose box, widened by the picking allowance, holds Pos.
    TDXFObj* getNearestObject(const XYZRec& Pos) const;
    // "x1 y1 x2 y2" per tracing segment of the lines and polylines on a layer.
    void GetAllPointsFromLayer(const QString& LayerName, QStringList& List) const;

    QPoint BoundMin;
    QPoint BoundMax;
    int borderWidth = 0;
    int borderHeight = 0;
    QPoint centrOffset;
    bool isCentrd = true;
    QPainter* destWindow = nullptr;
    bool DestPDF = false;
    bool isPrinter = false;
    bool isMono = false;
    double DPIRatio = 1.0;
    int minLinePixThickness = 1;
    double fuzzySelectValue = 0.0;
    // A redraw on a picture clips to the picture's own rectangle, which
    // changes no pixel and lets the raster engine stroke thin lines by its
    // fast route; off, the painter is drawn on as it comes (the pixels the
    // clip must not change, as the view's test compares them).
    bool clipRedrawToPicture = true;
    // A redraw on a picture so clipped strokes each pen's lines, polylines,
    // arcs and circles through a painter of its own over the same pixels,
    // one after the other in the drawing's order, so no pen is set again
    // per entity; off, every entity goes through the one painter with its
    // pen (the pixels the pen painters must not change, as the redraw's
    // test compares them).
    bool penPaintersOnPicture = true;
    // How many pen painters the last redraw used, for tests and benchmarks.
    int penPaintersUsed() const { return m_penPaintersUsed; }

private:
    // `placed`: where inserts put an entity shown through them (nullptr: as
    // it stands); `selected` stands for the entity's own mark there.
    void drawEntity(const TDXFObj& entity, const DXFTransform* placed, bool selected);
    void drawBlock(const TDXFBlockObj& block, bool clipped, const DXFTransform* placed, bool selected);
    void viewExtents();
    // The painter an entity's strokes go to, its pen set: lines queued
    // before go out first when the painter or its pen changes.
    QPainter& strokePainter(const TDXFObj& entity, bool selected, const QPen*& pen);
    void queueLine(QPainter& painter, const QLine& line);
    void flushLines();
    bool layerShown(const TDXFObj& entity);
    void penSpec(const TDXFObj& entity, bool selected, QRgb& rgb, int& width) const;

    // The segments of the entity block in search order, and per grid cell
    // the ascending numbers of the segments whose box meets the cell.
    struct PickGrid {
        bool built = false;
        const TDXFBlockObj* block = nullptr;
        quint64 revision = 0;
        size_t entityCount = 0;
        double originX = 0.0;
        double originY = 0.0;
        double cell = 1.0;
        int columns = 0;
        int rows = 0;
        std::vector<QLine> segments;
        std::vector<quint32> cellStart; // columns * rows + 1 offsets into cellItems
        std::vector<quint32> cellItems;
        std::vector<quint32> wide; // segments over too many cells: always candidates
    };
    const PickGrid& pickGrid() const;
    void dropPickGrid() { m_pickGrid.built = false; }
    // The segment numbers, ascending, that may lie within Reach of P; all
    // of them when the reach covers much of the grid.
    const std::vector<quint32>& pickCandidates(const QPoint& P, double Reach) const;
    mutable PickGrid m_pickGrid;
    mutable std::vector<quint32> m_pickCandidates;

    bool m_viewValid = false;
    // The state of the redraw under way (within draw and drawZoom).
    struct Redraw;
    Redraw* m_redraw = nullptr;
    int m_penPaintersUsed = 0;

    bool loadXYPair(XYZRec& p);
    bool inCoordinateGroup(int from) const;
    bool readFile(const QString& fileName, bool loadToEntityBlock, std::unique_ptr<TDXFBlockObj>* entities);
    bool loadTextStyle();
    void adopt(TDXF& other);

    std::vector<std::unique_ptr<TDXFBlockObj>> BlockList;
    std::vector<std::unique_ptr<TDXFLType>> LTypeList;
    std::vector<std::unique_ptr<TDXFTextStyle>> TextStyleList;
    QByteArray m_out; // the file being written
    QString m_lastError;
    const QHash<QString, TDXFBlockObj*>* m_blockIndex = nullptr; // while relinking
    quint64 m_blocksRevision = 0;
    qint64 m_blockBoxPasses = 0;
    // reader state of the file being read
    QByteArray m_text;
    qsizetype m_lineAt = 0; // start of the next line; beyond the end: none left
    int m_groupCode = -1;
    QByteArrayView m_valueBytes; // into m_text
    mutable QString m_groupValue;
    mutable bool m_valueDecoded = true;
    // the texts of groupKeptValue by their bytes, for one read
    std::unordered_map<std::string_view, QString> m_keptValues;
    bool m_pairUsed = true;
    bool llFlag = false;
};
