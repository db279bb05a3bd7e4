#pragma once

#include "drawing/dxf/TDXF.h"

// A placement of drawing geometry: p' = M p + t. Inserts place their block
// with one of these, and nested inserts compose them, so a block is never
// copied to be placed.
struct DXFTransform {
    double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    XYZRec t;

    // About the z axis, counter-clockwise, degrees.
    static DXFTransform rotation(double degrees);
    static DXFTransform scaling(const XYZRec& s);
    static DXFTransform translation(const XYZRec& d);
    // x negated.
    static DXFTransform mirrorX();

    // This placement followed by `next`.
    DXFTransform then(const DXFTransform& next) const;
    XYZRec apply(const XYZRec& p) const;
    bool isIdentity() const;
};

bool operator==(const DXFTransform& a, const DXFTransform& b);

// A bounding box whose sides start at the extents sentinels, so an empty
// box widens nothing; min and max are kept per axis as the entities'
// extents are.
struct DXFBox {
    XYZRec min;
    XYZRec max;

    DXFBox();
    DXFBox(const XYZRec& mn, const XYZRec& mx) : min(mn), max(mx) {}
    // True when some axis has no extent (min above max).
    bool isEmpty() const;
    void add(const XYZRec& p);
    void unite(const DXFBox& other);
    // The box of the placed box: its eight corners placed. The same box as
    // the placed contents when the placement turns by a multiple of 90
    // degrees; otherwise a box that encloses them.
    DXFBox placed(const DXFTransform& t) const;
};
