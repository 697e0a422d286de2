/*
 * Fills a character's body-contact box from one of the stage's hit ranges, and places a box or a
 * body inside the 32 x 32 picture cell. Every size is in dots, and halves are taken with a right
 * shift, so an odd size loses its odd dot on the left or top.
 */
#include "body_box.h"

namespace {

constexpr int kHitPosBottom = 1;  // "下"

}  // namespace

void SetBodyBoxByRange(cChara& chara, int nRange, const HITSIZE& charaSize, int nCharaPos, const HITSIZE& shot,
                       const HITSIZE& shotChara)
{
    switch (nRange) {
    case 0: chara.SetBodyBox(nCharaPos == kHitPosBottom, charaSize.nWidth, charaSize.nHeight); break;
    case 1: chara.SetBodyBox(FALSE, shot.nWidth, shot.nHeight); break;
    case 2: chara.SetBodyBox(FALSE, shotChara.nWidth, shotChara.nHeight); break;
    case 3: chara.SetBodyBox(FALSE, 32, 32); break;
    default: break;
    }
}

void CentreBox(HITBOXDEF& box, const HITSIZE& size, int nPicOfsX, int nPicOfsY)
{
    // Worked example: width 20 with offset 0 gives left = 16 - 10 = 6, so the box spans 6 to 26
    // around the cell's centre 16. Width 21 also gives 6, so the box ends at 27.
    box.nLeft = box.nBaseLeft = 16 - (size.nWidth >> 1) - nPicOfsX;
    box.nTop = box.nBaseTop = 16 - (size.nHeight >> 1) - nPicOfsY;
    box.nW = box.nBaseW = size.nWidth;
    box.nH = box.nBaseH = size.nHeight;
}

void BodyOffset(const HITSIZE& size, int nPos, int* pOfsX, int* pOfsY)
{
    *pOfsX = (32 - size.nWidth) >> 1;
    *pOfsY = nPos == kHitPosBottom ? 32 - size.nHeight : (32 - size.nHeight) >> 1;
}
