// The Editor's project load of the data model: each project file from data\, else from
// default\, else the record's built-in defaults; a file data\ could not give is written
// there, a damaged one first kept under data\work\ (KeepDamagedFile).
#pragma once

// Loads, in order: GValInfo.dat, the databases, System.dat, CommonPalette.cplt4,
// PrjOption.dat, WorldMap.dat and the default stage (copied from default\stg4 when
// data\stg4 has none); then requires the palette pictures. 0 (after the error box) when a palette
// picture is missing. Makes g_pPrjOption point at the Editor's project options.
int LoadProjectFiles();
