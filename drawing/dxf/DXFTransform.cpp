#include "drawing/dxf/DXFTransform.h"

#include <algorithm>
#include <cmath>

DXFTransform DXFTransform::rotation(double degrees)
{
    const double a = degrees * M_PI / 180.0;
    DXFTransform r;
    r.m[0][0] = std::cos(a);
    r.m[0][1] = -std::sin(a);
    r.m[1][0] = std::sin(a);
    r.m[1][1] = std::cos(a);
    return r;
}

DXFTransform DXFTransform::scaling(const XYZRec& s)
{
    DXFTransform r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

DXFTransform DXFTransform::translation(const XYZRec& d)
{
    DXFTransform r;
    r.t = d;
    return r;
}

DXFTransform DXFTransform::mirrorX()
{
    DXFTransform r;
    r.m[0][0] = -1.0;
    return r;
}

DXFTransform DXFTransform::then(const DXFTransform& next) const
{
    // next(this(p)) = N (M p + t) + u = (N M) p + (N t + u)
    DXFTransform r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            double sum = 0.0;
            for (int k = 0; k < 3; ++k)
                sum += next.m[i][k] * m[k][j];
            r.m[i][j] = sum;
        }
    }
    r.t = next.apply(t);
    return r;
}

XYZRec DXFTransform::apply(const XYZRec& p) const
{
    return XYZRec{m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + t.x,
                  m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + t.y,
                  m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + t.z};
}

bool DXFTransform::isIdentity() const
{
    return *this == DXFTransform{};
}

bool operator==(const DXFTransform& a, const DXFTransform& b)
{
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (a.m[i][j] != b.m[i][j])
                return false;
        }
    }
    return a.t == b.t;
}

DXFBox::DXFBox()
{
    const double s = extentsSentinel();
    min = XYZRec{s, s, s};
    max = XYZRec{-s, -s, -s};
}

bool DXFBox::isEmpty() const
{
    return !(min.x <= max.x && min.y <= max.y && min.z <= max.z);
}

void DXFBox::add(const XYZRec& p)
{
    unite(DXFBox(p, p));
}

void DXFBox::unite(const DXFBox& other)
{
    min.x = std::min(min.x, other.min.x);
    min.y = std::min(min.y, other.min.y);
    min.z = std::min(min.z, other.min.z);
    max.x = std::max(max.x, other.max.x);
    max.y = std::max(max.y, other.max.y);
    max.z = std::max(max.z, other.max.z);
}

DXFBox DXFBox::placed(const DXFTransform& t) const
{
    DXFBox out;
    if (isEmpty())
        return out;
    for (int corner = 0; corner < 8; ++corner) {
        const XYZRec p{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z};
        out.add(t.apply(p));
    }
    return out;
}
