/*
 * Writes a sample project into a new or empty folder. It first checks the folder and the title
 * tune's source, then creates the folders, writes the records and copies data into default, then
 * writes the blend tables, sounds, MIDI and System.ini, and copies the tune. It writes the
 * pictures last; they are drawn on a task started early. cPartTimer records each step's time in
 * result.times. The first failure returns an error naming the path and leaves the files already
 * written in place.
 */
#include "sample.h"

#include <windows.h>

#include <cstdio>
#include <future>

#include "project_paths.h"
#include "sample_colours.h"
#include "sample_pictures.h"
#include "sample_records.h"
#include "sample_sounds.h"

namespace {

// A folder that cannot be listed counts as empty. The search stops at the first entry other than .
// and ..
bool IsFolderEmpty(const std::string& folder)
{
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((folder + "\\*").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return true;
    bool bEmpty = true;
    do {
        if (strcmp(fd.cFileName, ".") != 0 && strcmp(fd.cFileName, "..") != 0) bEmpty = false;
    } while (bEmpty && FindNextFileA(h, &fd));
    FindClose(h);
    return bEmpty;
}

// An empty vector still creates an empty file. Success needs a complete write and a successful
// close.
bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    FILE* fp = fopen(path.c_str(), "wb");
    if (!fp) return false;
    const bool bWritten = bytes.empty() || fwrite(bytes.data(), 1, bytes.size(), fp) == bytes.size();
    return fclose(fp) == 0 && bWritten;
}

// Copies every file and folder under from to to, byte for byte.
bool CopyTree(const std::string& from, const std::string& to)
{
    // The folder may already exist, and its result is not checked. A failed entry does not stop
    // the copy, but it makes the result false.
    CreateDirectoryA(to.c_str(), nullptr);
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((from + "\\*").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return false;
    bool bOk = true;
    do {
        const std::string name = fd.cFileName;
        if (name == "." || name == "..") continue;
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            bOk = CopyTree(from + "\\" + name, to + "\\" + name) && bOk;
        else
            bOk = CopyFileA((from + "\\" + name).c_str(), (to + "\\" + name).c_str(), FALSE) && bOk;
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    return bOk;
}

class cPartTimer {
public:
    // Each Part records the seconds since the last part, or since construction, and then restarts
    // the count.
    explicit cPartTimer(SampleResult& result) : m_result(result)
    {
        QueryPerformanceFrequency(&m_freq);
        QueryPerformanceCounter(&m_start);
    }
    void Part(const char* pszName)
    {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        m_result.times.emplace_back(pszName, static_cast<double>(now.QuadPart - m_start.QuadPart) / m_freq.QuadPart);
        m_start = now;
    }

private:
    SampleResult& m_result;
    LARGE_INTEGER m_freq, m_start;
};

// Drawn once per process: every sample holds the same pictures.
const std::vector<SamplePicture>& SamplePictures()
{
    // A function-local static is set up once, and a second thread calling during setup waits for
    // it. The task and the later write loop therefore share one vector.
    static const std::vector<SamplePicture> pictures = [] {
        std::vector<SamplePicture> v;
        AddSpriteSheets(v);
        AddScreenPictures(v, kSampleTitle, SampleTitleMenu());
        return v;
    }();
    return pictures;
}

const char kSystemIni[] = "Direct3D=1\nWindowMode=1\nBpp=0\nVSync=0\nShowFps=1\nExit\n";

}  // namespace

std::string TitleOggBesideProgram()
{
    // When the path fills the buffer n equals MAX_PATH and the path is dropped, so the result is
    // just the tune's name, as it is when there is no slash.
    char sz[MAX_PATH] = "";
    const DWORD n = GetModuleFileNameA(nullptr, sz, MAX_PATH);
    std::string path(sz, n < MAX_PATH ? n : 0);
    const size_t nSlash = path.find_last_of("\\/");
    return (nSlash == std::string::npos ? std::string() : path.substr(0, nSlash + 1)) + kTitleOggName;
}

SampleResult WriteSample(const char* pszFolder, const char* pszOggSource)
{
    SampleResult result;
    const std::string folder = pszFolder;
    const DWORD dwAttr = GetFileAttributesA(pszFolder);
    // An existing file, or a folder with entries, is refused. A missing folder is created only
    // after the tune's source is found, so a failed check leaves nothing behind.
    if (dwAttr != INVALID_FILE_ATTRIBUTES && (!(dwAttr & FILE_ATTRIBUTE_DIRECTORY) || !IsFolderEmpty(folder))) {
        result.error = folder + " は空のフォルダではありません。\nサンプルは空のフォルダか新しいフォルダにだけ作成します。";
        return result;
    }
    if (GetFileAttributesA(pszOggSource) == INVALID_FILE_ATTRIBUTES) {
        result.error = std::string(pszOggSource) + " が見つかりません！\nタイトル曲はビルド時に sox で作成します。";
        return result;
    }
    if (dwAttr == INVALID_FILE_ATTRIBUTES && !CreateDirectoryA(pszFolder, nullptr)) {
        result.error = folder + " を作成できません！";
        return result;
    }
    // Sets the error and returns the result without setting bOk.
    auto fail = [&result](const std::string& path) {
        result.error = path + " の書き込みに失敗！";
        return result;
    };
    cPartTimer timer(result);
    // The pictures are drawn meanwhile: the first text of a process waits for the system's
    // fonts to be ready.
    std::future<void> drawing = std::async(std::launch::async, [] { SamplePictures(); });
    const std::string base = folder + "\\";
    CreateEditorFolders(base);
    CreateProjectFolders(base);
    timer.Part("folders");

    std::string failed;
    if (!WriteSampleRecords(folder, &failed)) return fail(failed);
    if (!CopyTree(base + "data", base + "default")) return fail(base + "default");
    timer.Part("records");

    // All tables are computed first so the computing and writing times are recorded apart.
    for (int n = 0; n < kVariantCount; ++n) BlendTable(n);
    timer.Part("blend tables computed");
    for (int n = 0; n < kVariantCount; ++n) {
        char szName[32];
        // For example, n 7 gives bmp\hbt\hbt07.dat.
        snprintf(szName, sizeof(szName), "bmp\\hbt\\hbt%02d.dat", n);
        const uint8_t* p = BlendTable(n);
        if (!WriteBytes(base + szName, std::vector<uint8_t>(p, p + kBlendTableSize))) return fail(base + szName);
    }
    timer.Part("blend tables written");

    std::vector<SampleFile> files;
    AddSampleWaves(files);
    files.push_back(StageMidi());
    // Written without the closing NUL.
    files.push_back({"System.ini", std::vector<uint8_t>(kSystemIni, kSystemIni + sizeof(kSystemIni) - 1)});
    for (const SampleFile& f : files)
        if (!WriteBytes(base + f.path, f.bytes)) return fail(base + f.path);
    const std::string ogg = base + "bgm\\" + kTitleOggName;
    // FALSE is returned if the target already exists.
    if (!CopyFileA(pszOggSource, ogg.c_str(), TRUE)) return fail(ogg);
    timer.Part("sounds and System.ini");

    drawing.wait();
    timer.Part("pictures drawn (waited)");
    // The same vector the task filled.
    for (const SamplePicture& p : SamplePictures())
        if (!WriteBmp8(base + p.path, p.image, SampleColours())) return fail(base + p.path);
    timer.Part("pictures written");
    result.bOk = true;
    return result;
}
