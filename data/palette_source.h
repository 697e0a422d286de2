// Where palette entries, commands and shot blocks find the entries they name: the common
// palette (source 1 of an inheritance or obtained item, 0 of a summon) or the palette lists
// of the current stage (source 2, or 1 of a summon). The stage record registers itself as
// the stage source; until one is registered, references into the stage palette are neither
// checked nor followed.
#pragma once

#include "containers.h"

class cEdBlock;
class cEdChara;
class cEdItem;

class cPaletteSource {
public:
    virtual ~cPaletteSource() = default;
    virtual cVector<cEdBlock>& PaletteBlocks() = 0;
    virtual cVector<cEdChara>& PaletteCharas() = 0;
    virtual cVector<cEdItem>& PaletteItems() = 0;
};

// The stage's palette lists; null while no stage is registered.
cPaletteSource* GetStagePaletteSource();
void SetStagePaletteSource(cPaletteSource* pStage);

// The palette of an inheritance or item source: 1 common, 2 stage; null for any other value
// and for the stage while none is registered.
cPaletteSource* PaletteOfSource(int nSrc);
// The palette of a summon source: 0 common, 1 stage.
cPaletteSource* PaletteOfSummonSource(int nSrc);

// The list of one entry type in a palette.
inline cVector<cEdBlock>& PaletteList(cPaletteSource& p, const cEdBlock*) { return p.PaletteBlocks(); }
inline cVector<cEdChara>& PaletteList(cPaletteSource& p, const cEdChara*) { return p.PaletteCharas(); }
inline cVector<cEdItem>& PaletteList(cPaletteSource& p, const cEdItem*) { return p.PaletteItems(); }

// While one exists, entries that are read do not apply their inheritance (a palette file's
// entries are self-contained; their stored values are kept).
class cNoInheritOnRead {
public:
    cNoInheritOnRead();
    ~cNoInheritOnRead();
    cNoInheritOnRead(const cNoInheritOnRead&) = delete;
    cNoInheritOnRead& operator=(const cNoInheritOnRead&) = delete;
    static bool Active();
};
