#pragma once

#include "core/load/Kelvraatyp.h"
#include "dialogs/BlockingMaterialRules.h"

#include <QString>

class KXCanvas;
class TLumoraClientdata;
class TTakeoffData;
class TTakeoffSystemdata;

// What the parallel support dialog works on: the support (its line mark)
// along one side of a joist area, the area's member, the floor and the
// job's folders and records.
struct ParallelSupportInputs {
    MaterialCodeTypeSet mct = mct_Australia;
    int BearingMark = -1;
    int JoistMark = -1;
    int JoistDepth = 200;
    int JoistWidth = 45;
    int Plies = 1;
    int Floor = 1;
    QString SystemPath;
    QString DataBasePath;
    QString SharedDataBasePath;
    TTakeoffSystemdata* Settings = nullptr;
    TTakeoffData* Job = nullptr;
    QString TimberListName;
    TLumoraClientdata* Client = nullptr;
};

// How a joist area meets a support that runs along its joists: joists
// over the support, how many and aligned from which side, of the area's
// material or another; and whether the area's first joist is set out from
// this support. Every change is written into the area and its boundary at
// once (and into the area's other boundaries along the same support), so
// the picture shows it; Cancel writes back what was there at opening.
class ParallelSupportRules {
public:
    enum Alignment { Internal = 0, External = 1, NextTo = 2 };
    enum FirstJoistAlign { Inside = 0, Centre = 1, Outside = 2 };

    explicit ParallelSupportRules(ParallelSupportInputs Inputs);

    // The controls' values and states as the window shows them.
    bool Panel1Visible = true;
    bool FirstJoistPanelVisible = false;
    bool PlaceJoist = false;
    bool NumJoistsEnabled = true;
    int NumJoists = 1;          // 1 or 2
    int JoistAlignment = Internal;
    bool CurrentMaterial = true;  // "Current", else "Other"
    bool SelectMaterialVisible = false;
    bool SetJoistsOutFromWall = false;
    bool HalfJoist = false;     // first joist at one joist spacing
    bool FirstJoistDetailsEnabled = false;
    double FirstJoistSpacing = 0.0;  // "or other distance", mm
    bool FirstJoistSpacingEnabled = true;
    int FirstJoistAlignment = Centre;

    // The joist or rafter wordings of the floor.
    bool Rafters() const { return m_rafters; }
    QString PlaceJoistCaption() const;
    QString NumberCaption() const;
    QString FirstJoistCaption() const;
    QString HalfJoistCaption() const;

    // Whether the area has a boundary along the support.
    bool BoundaryExists() const { return m_boundaryExists; }

    // Opening: the controls from the area and its boundary, the values
    // kept for Cancel.
    void Open();

    // The events, each a user's change: the dependent controls follow, and
    // the values are stored (and the layout worked again where it moves).
    void PlaceJoistClick();
    void JoistLayoutChange();   // number, alignment, spacing and first joist alignment
    void SetJoistsOutFromWallClick();
    void MaterialToUseClick();

    // The material of the joists over the support, for the material picker,
    // and the picker's choice written into the boundary at once.
    BlockingMaterialValues BoundaryMaterial();
    void PutBoundaryMaterial(const BlockingMaterialValues& Material);

    // Writes the controls into the area and its boundary, and into every
    // other boundary of the area along the same support.
    void Store();
    // Marks the area's layout for recalculation and lays its joists out.
    void RecalculateLayout();
    // Writes back the seven values kept at opening.
    void Cancel();

    // The picture of the support in section with the joists beside and
    // over it, PictureWidth by PictureHeight pixels.
    struct Picture {
        double Scale = 1.0;
        double Across = 0.0, Down = 0.0;  // what is fitted, mm
        int X0 = 0, Y0 = 0, Direction = 1;
        double Outer = 0.0, Middle = 0.0, SupportWidth = 0.0, SupportDepth = 0.0;
    };
    Picture PictureLayout(int PictureWidth, int PictureHeight);
    void DrawPicture(KXCanvas& Canvas, int PictureWidth, int PictureHeight);

private:
    enum class Kind { None, SubFloorBoundary, ExternalWall, InternalWall, InternalBearer, FloorBeam, Lintel,
                      ConstructionLine, Post };
    struct Support {
        Kind kind = Kind::None;
        QString orientation;
        int ES = 0, CV = 0, IS = 0;  // wall skins and cavity
        int width = 0, depth = 0, plies = 1;
    };
    Support findSupport();
    bool positionArea();
    bool positionBoundary();
    void updateEnabled();

    ParallelSupportInputs m_in;
    bool m_rafters = false;
    bool m_boundaryExists = false;
    bool m_opening = false;
    // kept at opening for Cancel
    int m_savedSetoutMark = -1;
    bool m_savedAtSpacing = false;
    int m_savedOffset = 0;
    int m_savedAlignment = Centre;
    bool m_savedOverSupport = false;
    int m_savedNumberOf = 1;
    int m_savedAlignFrom = Internal;
};
