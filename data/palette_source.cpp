/*
 * Holds the registered stage palette and the depth of the cNoInheritOnRead guards, and maps source
 * numbers to palettes.
 */
#include "palette_source.h"

#include "palette.h"

namespace {

cPaletteSource* s_pStage = nullptr;
// A depth counter, not a flag, so nested guards work: inheritance stays off until the outermost
// guard ends.
int s_nNoInheritDepth = 0;

}  // namespace

cPaletteSource* GetStagePaletteSource()
{
    return s_pStage;
}

void SetStagePaletteSource(cPaletteSource* pStage)
{
    s_pStage = pStage;
}

cPaletteSource* PaletteOfSource(int nSrc)
{
    if (nSrc == 1) return &g_CommonPalette;
    if (nSrc == 2) return s_pStage;
    return nullptr;
}

cPaletteSource* PaletteOfSummonSource(int nSrc)
{
    if (nSrc == 0) return &g_CommonPalette;
    if (nSrc == 1) return s_pStage;
    return nullptr;
}

cNoInheritOnRead::cNoInheritOnRead()
{
    ++s_nNoInheritDepth;
}

cNoInheritOnRead::~cNoInheritOnRead()
{
    --s_nNoInheritDepth;
}

bool cNoInheritOnRead::Active()
{
    return s_nNoInheritDepth > 0;
}
