#include "inherit.h"

void InsertFlag(cVector<BYTE>& vbFlags, size_t nSize, size_t nAt, BYTE nValue)
{
    vbFlags.resize(nSize, 0);
    for (size_t i = nSize - 1; i > nAt; --i) vbFlags[i] = vbFlags[i - 1];
    vbFlags[nAt] = nValue;
}

void ReadCellPosition(FILE* fp, short& nX, short& nY)
{
    ReadFileBytes(fp, &nX, 2);
    ReadFileBytes(fp, &nY, 2);
}

void WriteCellPosition(FILE* fp, short nX, short nY)
{
    WriteFileBytes(fp, &nX, 2);
    WriteFileBytes(fp, &nY, 2);
}
