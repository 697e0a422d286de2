/*
 * Measures how far two boxes overlap on each axis, and gives zero on both axes when BoxesOverlap
 * rejects them.
 */
#include "contact_box.h"

void OverlapExtents(const CONTACTBOX& a, const CONTACTBOX& b, double& dWidth, double& dHeight)
{
    if (!BoxesOverlap(a, b)) {
        dWidth = dHeight = 0.0;
        return;
    }
    dWidth = a.right >= b.x && b.x > a.x ? a.right - b.x + 1 : b.right - a.x + 1;
    dHeight = a.bottom >= b.y && b.y > a.y ? a.bottom - b.y + 1 : b.bottom - a.y + 1;
}
