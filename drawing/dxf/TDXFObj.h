#pragma once

#include "drawing/dxf/DXFTransform.h"
#include "drawing/dxf/TDXF.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// The drawing objects of a TDXF document. Each writes its own record,
// transforms and copies itself and computes its bounding box.
class TDXFObj {
public:
    explicit TDXFObj(TDXF* newDestObj);
    virtual ~TDXFObj() = default;
    TDXFObj(const TDXFObj&) = delete;
    TDXFObj& operator=(const TDXFObj&) = delete;

    virtual void setDestObj(TDXF* newDestObj);
    // Takes the current pair of the document's reader when it belongs to
    // this kind (setPairUsed(true)); leaves it otherwise.
    virtual void loadObjData() {}
    virtual void saveObjData() {}
    // Reads the record from its code-0 pair on; false at the end of the file.
    virtual bool load();
    virtual int save();
    virtual void GetPoints(QStringList& PointList) const;
    virtual QString GetLayer() const { return QString(); }
    virtual void rotate2D(double angle);
    virtual void move(const XYZRec& dist);
    virtual void scale(const XYZRec& s);
    virtual void flipHoriz();
    virtual std::unique_ptr<TDXFObj> copy() const;
    virtual void calcExtents(XYZRec& currMin, XYZRec& currMax) const;
    virtual void setSelect(bool sel) { isSelected = sel; }
    virtual void calcBoundingBox() {}
    virtual double distanceFromPoint(const XYZRec& P) const;

    TDXF* getDestObj() const { return destObj; }
    void copyDXFObjStuff(TDXFObj& obj) const;
    bool fuzzyIsWithinBoundingRect(const XYZRec& P, double Allowance) const;
    bool IsLayerVisible(const QString& LayerName) const;
    void SetLayerVisibe(const QString& LayerName, bool Visible);

    XYZRec MinExt;
    XYZRec MaxExt;
    QStringList* Obj_Layer_Visible = nullptr;
    QStringList* Obj_Layer_Names = nullptr;
    bool isCopy = false;
    bool isSelected = false;
    TDXF* destObj = nullptr;
    double Thickness = 0.0;
    oType objectType = oType::None;
    int colour = 0;
    int pixThickness = 0;
    TDXFLType* lineType = nullptr;

protected:
    void safeSetDestObj(TDXF* newDestObj);
    bool m_recordIsPolyline = false; // the record being read is named POLYLINE
    static bool pairTaken(const TDXF& reader);
    void writeDXFData(int command, const QString& value);
    void writeXYZ(int addition, const XYZRec& data);
};

class TDXFLineObj final : public TDXFObj {
public:
    explicit TDXFLineObj(TDXF* newDestObj);
    static std::unique_ptr<TDXFLineObj> createLine(TDXF* newdestObj, const XYZRec& newLineA, const XYZRec& newLineB);

    void loadObjData() override;
    void saveObjData() override;
    void GetPoints(QStringList& PointList) const override;
    QString GetLayer() const override { return Layer; }
    void rotate2D(double angle) override;
    void move(const XYZRec& dist) override;
    void scale(const XYZRec& s) override;
    void flipHoriz() override;
    std::unique_ptr<TDXFObj> copy() const override;
    void calcBoundingBox() override;

    XYZRec LineA;
    XYZRec LineB;
    QString Layer = QStringLiteral("0");
};

class TDXFCircleObj final : public TDXFObj {
public:
    explicit TDXFCircleObj(TDXF* newDestObj);
    static std::unique_ptr<TDXFCircleObj> CreateCircle(TDXF* newDestObj, const XYZRec& newPos, double newRadius);

    void loadObjData() override;
    void saveObjData() override;
    void rotate2D(double angle) override;
    void move(const XYZRec& dist) override;
    void scale(const XYZRec& s) override;
    void flipHoriz() override;
    std::unique_ptr<TDXFObj> copy() const override;
    void calcBoundingBox() override;

    XYZRec Pos;
    double Radius = 0.0;
};

class TDXFArcObj final : public TDXFObj {
public:
    explicit TDXFArcObj(TDXF* newDestObj);
    static std::unique_ptr<TDXFArcObj> createArc(TDXF* newdestObj, const XYZRec& newPos, double newRadius,
                                                 double newSAngle, double newEAngle);

    void loadObjData() override;
    void saveObjData() override;
    void rotate2D(double angle) override;
    void move(const XYZRec& dist) override;
    void scale(const XYZRec& s) override;
    void flipHoriz() override;
    std::unique_ptr<TDXFObj> copy() const override;
    void calcBoundingBox() override;

    // The quadrant (1 to 4) of an angle in degrees.
    static int GetQuad(double angle);
    static double flipAngle(double angle);
    XYZRec GetPos(double r, double angle) const;
    // The end points and the axis points the arc passes; gives the index
    // of the last point filled.
    int GetLimits(XYZRec (&points)[6]) const;

    XYZRec Pos;
    double SAngle = 0.0;
    double EAngle = 0.0;
    double Radius = 0.0;
};

class TDXFTextObj final : public TDXFObj {
public:
    static constexpr int AlignNotSet = 99;

    explicit TDXFTextObj(TDXF* newDestObj);
    // `newPos` is the top-left corner of the text.
    static std::unique_ptr<TDXFTextObj> CreateText(TDXF* newDestObj, const XYZRec& newPos, const QString& newTextStr,
                                                   double newHeight, double newAngle, const QString& textStyle);

    void loadObjData() override;
    void saveObjData() override;
    void rotate2D(double angle) override;
    void move(const XYZRec& dist) override;
    void scale(const XYZRec& s) override;
    void flipHoriz() override;
    std::unique_ptr<TDXFObj> copy() const override;
    void calcBoundingBox() override;

    void setTextString(const QString& text) { TextPtr = text; }
    QString getTextString() const { return TextPtr; }
    void setTextStyle(const QString& style);

    QString TextPtr;
    int AlignVert = AlignNotSet;
    int AlignHoriz = AlignNotSet;
    XYZRec Pos;
    XYZRec AlignPos;
    double Height = 0.0;
    double Angle = 0.0;
    QString TextStyleName = QStringLiteral("STANDARD");
    TDXFTextStyle* TextStyle = nullptr;
};

class TDXFPolyLineObj final : public TDXFObj {
public:
    explicit TDXFPolyLineObj(TDXF* newDestObj);

    void loadObjData() override;
    void saveObjData() override;
    void GetPoints(QStringList& PointList) const override;
    QString GetLayer() const override { return Layer; }
    void rotate2D(double angle) override;
    void move(const XYZRec& dist) override;
    void scale(const XYZRec& s) override;
    void flipHoriz() override;
    std::unique_ptr<TDXFObj> copy() const override;
    void calcBoundingBox() override;

    // A vertex added to a polyline of a drawing is seen by its next pick.
    void addPoint(const XYZRec& newPoint)
    {
        Vert.push_back(newPoint);
        if (destObj)
            destObj->noteBlockChange();
    }

    std::vector<XYZRec> Vert;
    bool beginVert_ = false;
    bool ClosedPoly = false;
    QString Layer = QStringLiteral("0");
};

class TDXFBlockObj final : public TDXFObj {
public:
    TDXFBlockObj(TDXF* newDestObj, const QString& BlockName);

    void setDestObj(TDXF* newDestObj) override;
    // Reads the block's entities up to its ENDBLK (or the section's ENDSEC).
    bool load() override;
    int save() override;
    void rotate2D(double angle) override;
    void move(const XYZRec& dist) override;
    void scale(const XYZRec& s) override;
    void flipHoriz() override;
    std::unique_ptr<TDXFObj> copy() const override;
    std::unique_ptr<TDXFBlockObj> copyBlock() const;
    // Computed once and kept until this block or any block of its document
    // changes; a block shown through inserts is placed by its cached box.
    void calcBoundingBox() override;
    // The box of the entities other than texts, and that of the texts'
    // corners (texts only lower a drawing's minimum), after calcBoundingBox.
    const DXFBox& geometryBox() const { return m_geometryBox; }
    const DXFBox& textBox() const { return m_textBox; }
    void markStale();
    bool boxBeingComputed() const { return m_boxBusy; }

    // Calls `visit` for every entity the block shows that is not an insert,
    // with the placement that takes it into this block's coordinates
    // (`outer` first), going through inserts into the blocks they show. An
    // insert of a block already being walked, or nested deeper than
    // TDXF::MaxBlockNesting, shows nothing; the walk stops after
    // TDXF::MaxExpandedEntities entities or when `visit` returns false.
    // Gives the number of entities visited.
    using PlacedVisitor = std::function<bool(const TDXFObj& entity, const DXFTransform& placement)>;
    qint64 forEachPlaced(const PlacedVisitor& visit, const DXFTransform& outer = DXFTransform{}) const;
    void setSelect(bool sel) override;

    TDXFObj* addEntity(std::unique_ptr<TDXFObj> newEntity);
    void deleteEntity(TDXFObj* delEntity);
    int getNumItems() const { return static_cast<int>(list.size()); }
    QString getBlockName() const { return name; }
    bool setBlockName(const QString& BlockName);
    // Renames without the document's checks (a block being entered).
    void renameDetached(const QString& BlockName) { name = BlockName; }
    void setBasePoint(const XYZRec& newPos);
    void GetAllLayerNames();
    const std::vector<std::unique_ptr<TDXFObj>>& entities() const { return list; }

    XYZRec Pos;
    QString name;
    // mutable: a const copy marks its source's cached box stale
    mutable bool changedSinceLastBoundsUpdate = true;
    bool isEntityBlock = false;
    bool isDraw = true;

private:
    bool boxIsCurrent() const;
    bool walk(const PlacedVisitor& visit, const DXFTransform& outer, int depth, qint64& visited) const;

    std::vector<std::unique_ptr<TDXFObj>> list;
    DXFBox m_geometryBox;
    DXFBox m_textBox;
    quint64 m_boxRevision = 0;
    bool m_boxBusy = false;         // cycle guards: of the box being computed
    mutable bool m_walking = false; // and of a walk
};

class TDXFInsertObj final : public TDXFObj {
public:
    explicit TDXFInsertObj(TDXF* newDestObj);
    static std::unique_ptr<TDXFInsertObj> CreateInsert(TDXF* newdestObj, const XYZRec& newPos,
                                                       const QString& newBlockName, const QString& FromBlockName,
                                                       double newAngle);

    void loadObjData() override;
    void saveObjData() override;
    void rotate2D(double angle) override;
    void move(const XYZRec& dist) override;
    void scale(const XYZRec& s) override;
    void flipHoriz() override;
    std::unique_ptr<TDXFObj> copy() const override;
    void calcBoundingBox() override;

    void linkToBlockName(const QString& newBlockName, const QString& FromBlockName);
    void getBlockStruc();
    TDXFBlockObj* getLinkedBlock() const { return BlockStruc; }
    void MoveBlock(TDXFBlockObj& block) const;
    // Block coordinates to the coordinates of the block holding the insert:
    // turned, scaled, moved (and, for a copy, what was done to the copy
    // before that).
    DXFTransform placement() const;
    // The placed boxes of the linked block, after calcBoundingBox.
    const DXFBox& geometryBox() const { return m_geometryBox; }
    const DXFBox& textBox() const { return m_textBox; }

    QString BlockName;
    TDXFBlockObj* BlockStruc = nullptr; // borrowed
    XYZRec InsertPos;
    double xScaleFactor = 1.0;
    double yScaleFactor = 1.0;
    double zScaleFactor = 1.0;
    double angle = 0.0;

private:
    // A copy shares the block it shows and keeps what is done to it as a
    // placement of its own, applied before the insert's.
    QString m_sourceName;
    DXFTransform m_copyPlacement;
    DXFBox m_geometryBox;
    DXFBox m_textBox;
};
