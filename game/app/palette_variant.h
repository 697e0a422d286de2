// The player's palette variant in 8-bit DirectDraw: its blend table and its recoloured
// palette on the hardware.
#pragma once

// 1 when done or not applicable (other modes and depths read nothing); 0 when the blend
// table (error box) or the palette picture (debug log) could not be read. A variant outside
// 0 .. 23 counts as 0.
int LoadHbtPalette(int nVariant);
