// Boxes in grid dots (right and bottom inclusive) and the overlap tests of the body contact
// and the hit passes.
#pragma once

struct CONTACTBOX {
    double x, y, right, bottom;
};

// Each box's left is not greater than the other's right, and each top not greater than the
// other's bottom.
inline bool BoxesOverlap(const CONTACTBOX& a, const CONTACTBOX& b)
{
    return a.x <= b.right && b.x <= a.right && a.y <= b.bottom && b.y <= a.bottom;
}

inline bool BoxContains(const CONTACTBOX& b, double px, double py)
{
    return b.x <= px && px <= b.right && b.y <= py && py <= b.bottom;
}

// How far box a overlaps box b on each axis, plus 1; both 0 when they do not overlap.
void OverlapExtents(const CONTACTBOX& a, const CONTACTBOX& b, double& dWidth, double& dHeight);
