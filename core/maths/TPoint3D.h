#pragma once

// A point or vector in space, in whatever unit its owner keeps (the 3-D
// member viewer stores millimetres and draws in metres).
struct TPoint3D {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;

    friend bool operator==(const TPoint3D&, const TPoint3D&) = default;
};

inline TPoint3D Point3D(double X, double Y, double Z)
{
    return TPoint3D{X, Y, Z};
}

// Each coordinate multiplied by the factor (0.001 turns millimetres into
// the viewer's drawing units).
inline TPoint3D ScalePoint(const TPoint3D& Point, double Factor)
{
    return TPoint3D{Point.X * Factor, Point.Y * Factor, Point.Z * Factor};
}
