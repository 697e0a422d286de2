// The sample's project records, made with the record classes and written with their own
// Save, so the files are exactly what the programs write.
#pragma once

#include <string>

// Sound database entries and stage names the records use.
enum { kJumpSound = 1, kPickUpSound = 2 };
enum { kTitleBgm = 1, kStageBgm = 2 };
constexpr char kSampleStagePath[] = "data\\stg4\\Sample.stg4_410";
constexpr char kSampleTitle[] = "サンプルアクション";

// The seven captions of the title menu of a new System record.
const char* const* SampleTitleMenu();

// Writes data\ (databases, System.dat, PrjOption.dat, GValInfo.dat, CommonPalette.cplt4,
// WorldMap.dat, stg4\Default, Sample and c01-1) and e_data\EditConfig.dat into the folder,
// whose subfolders exist. The global records the classes validate against are restored
// afterwards. False, with the file named in *pError, when a file cannot be written.
bool WriteSampleRecords(const std::string& folder, std::string* pError);
