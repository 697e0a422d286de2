/*
 * Checks the path helpers. Extensions are changed, read, tested and removed at the last dot of the
 * whole path. File names are split off by stepping over double-byte characters, so a trail byte
 * equal to a backslash is not taken as a separator. Paths are made relative and full against the
 * current folder, and files are found by pattern or listed by extension.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

#include "file_bytes.h"
#include "paths.h"
#include "record.h"
#include "temp_folder.h"

namespace {

// Packs the return code and the resulting buffer into one string, so each expectation checks both
// at once.
std::string Changed(const char* pszSrc, const char* pszExt)
{
    // The buffer is preset so that a call which leaves the destination untouched shows as
    // "0:unchanged".
    char szDst[MAX_PATH] = "unchanged";
    const int nResult = ChangeExt(szDst, pszSrc, pszExt);
    return std::to_string(nResult) + ":" + szDst;
}

}  // namespace

TEST(Paths, ExtensionsUseTheLastDotOfTheWholePath)
{
    // The dot here lies in a folder name, so everything after it, the separator included, is
    // replaced: "bmp\\a.b\\file" becomes "bmp\\a.txt".
    EXPECT_EQ(Changed("bmp\\a.b\\file", "txt"), "1:bmp\\a.txt");
    EXPECT_EQ(Changed("data\\stg4\\Default.stg4_***", "stg4"), "1:data\\stg4\\Default.stg4");
    // A null extension drops the dot along with the old extension.
    EXPECT_EQ(Changed("a.bmp", nullptr), "1:a");
    EXPECT_EQ(Changed("noext", "txt"), "0:unchanged");

    char szExt[MAX_PATH] = "x";
    // A trailing dot counts as an empty extension and returns 1; a name without a dot returns 0.
    EXPECT_EQ(GetExt(szExt, "name."), 1);
    EXPECT_STREQ(szExt, "");
    EXPECT_EQ(GetExt(szExt, "name"), 0);
    // The match is case-sensitive and needs a dot, so "a.BMP" and a bare "bmp" both fail.
    EXPECT_EQ(IsExt("a.BMP", "bmp"), 0);
    EXPECT_EQ(IsExt("a.bmp", "bmp"), 1);
    EXPECT_EQ(IsExt("bmp", "bmp"), 0);

    char szPath[MAX_PATH] = "wave\\a.b.wav";
    EXPECT_EQ(RemoveExt(szPath), 1);
    EXPECT_STREQ(szPath, "wave\\a.b");
    cString str("nodot");
    EXPECT_EQ(RemoveExtStr(str), 0);
    EXPECT_STREQ(str.GetStr(), "nodot");
}

TEST(Paths, DoubleByteNamesAreNotSplitAtTrailBytes)
{
    // "ソ" ends in the byte 0x5C and "表" too; neither is a folder separator.
    char szPath[MAX_PATH] = "bmp\\ソード表.bmp";
    PathToFileName(szPath);
    EXPECT_STREQ(szPath, "ソード表.bmp");
    // A name with no real separator is left whole, and FindFileNamePos gives 0 when the whole
    // string is the name.
    char szNoFolder[MAX_PATH] = "ソ";
    PathToFileName(szNoFolder);
    EXPECT_STREQ(szNoFolder, "ソ");
    EXPECT_EQ(FindFileNamePos("表"), 0u);
    // The folder comes back without its trailing separator.
    EXPECT_EQ(GetFolderOfPath("data\\ソ.dat"), "data");
    cString name("a\\b\\ソ.stg4_410");
    PathToFileNameStr(name);
    EXPECT_STREQ(name.GetStr(), "ソ.stg4_410");
}

TEST(Paths, RelativeAndFullPathsAgainstTheCurrentFolder)
{
    TempFolder folder;
    // Making the temporary folder current lets the relative and full forms be compared against it.
    ScopedCurrentFolder inFolder(folder.Path());
    char szPath[MAX_PATH];
    strcpy(szPath, (folder / "bmp\\picture\\a.bmp").c_str());
    EXPECT_EQ(MakeRelativePath(szPath), 1);
    EXPECT_STREQ(szPath, "bmp\\picture\\a.bmp");
    // A path that is already relative is left as it is and still returns 1.
    EXPECT_EQ(MakeRelativePath(szPath), 1);
    EXPECT_STREQ(szPath, "bmp\\picture\\a.bmp");
    EXPECT_EQ(MakeFullPath(szPath), 1);
    EXPECT_STREQ(szPath, (folder / "bmp\\picture\\a.bmp").c_str());
}

TEST(Paths, ListsFilesAndFindsTheNewestNumberedCopy)
{
    TempFolder folder;
    for (const char* pszName : {"Default.stg4_099", "Default.stg4_410", "other.txt"})
        WriteAllBytes(folder / pszName, ByteWriter().Int(410).Get());
    char szNewest[MAX_PATH] = "";
    // The "***" pattern matches both numbered copies but not other.txt; the expected one is
    // "_410", which is also the copy written last.
    EXPECT_EQ(FindNewestFile(szNewest, (folder / "Default.stg4_***").c_str(), "stg4"), 1);
    EXPECT_EQ(std::string(szNewest), folder / "Default.stg4_410");
    EXPECT_EQ(FindNewestFile(szNewest, (folder / "None.stg4_***").c_str(), "stg4"), 0);

    cVector<cString> files;
    // ListFiles returns full paths of the files with the given extension only, and returns 0 for a
    // folder that does not exist.
    EXPECT_EQ(ListFiles(&files, folder.Path().c_str(), "txt"), 1);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].Std(), folder / "other.txt");
    EXPECT_EQ(ListFiles(&files, (folder / "missing").c_str(), "txt"), 0);
}
