/*
 * InsertFlag opens a slot in an inheritance flag list; a cell position moves as two raw 16-bit
 * values, x before y.
 */
#include "inherit.h"

void InsertFlag(cVector<BYTE>& vbFlags, size_t nSize, size_t nAt, BYTE nValue)
{
    vbFlags.resize(nSize, 0);
    for (size_t i = nSize - 1; i > nAt; --i) vbFlags[i] = vbFlags[i - 1];
    vbFlags[nAt] = nValue;
}

void ReadCellPosition(cFileReader& file, short& nX, short& nY)
{
    file.ReadBytes(&nX, 2);
    file.ReadBytes(&nY, 2);
}

void WriteCellPosition(cFileWriter& file, short nX, short nY)
{
    file.WriteBytes(&nX, 2);
    file.WriteBytes(&nY, 2);
}
