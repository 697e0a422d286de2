/*
 * Reads the hand-written System.ini display settings into a SYSTEMINI and turns them into a screen
 * mode. ReadSystemIni loads the file whole and passes its bytes to ReadSystemIniBytes, which scans
 * name=value pairs through cIniReader. Assign matches each name against the first six items: the
 * first five set the integer fields in order, and the sixth sets the free-stage path. Assign
 * writes only the fields whose names it finds, so calling GetSystemIniDefaults first leaves a
 * default wherever a name is missing. ComputeScreenMode then applies the processor and desktop
 * rules and chooses a refusal text when the mode cannot work.
 */
#include "system_ini.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

SYSTEMINI g_SystemIni;

namespace {

// Bounds the outer loop of ReadSystemIniBytes to this many lines, blank ones included; reaching it
// returns 1.
const int kMaxNameReads = 10000;
// Names and values longer than this are read to their end and the line is ignored.
const size_t kMaxStored = 2047;

// A cursor over the byte buffer; Next has no bounds check of its own, so every call is guarded by
// AtEnd.
class cIniReader {
public:
    cIniReader(const char* pData, size_t nSize) : m_p(pData), m_nLeft(nSize) {}
    bool AtEnd() const { return m_nLeft == 0; }
    char Next()
    {
        --m_nLeft;
        return *m_p++;
    }

private:
    const char* m_p;
    size_t m_nLeft;
};

// Appends up to the limit; one byte past it marks the text as too long.
void Append(std::string& s, char c)
{
    // With 2047 bytes stored, one more byte makes 2048, which TooLong reports; any later bytes are
    // dropped.
    if (s.size() <= kMaxStored) s += c;
}

bool TooLong(const std::string& s) { return s.size() > kMaxStored; }

// A decimal integer with an optional sign; no digits give 0, values past int's range are
// clamped to it.
int ParseIniNumber(const std::string& value)
{
    // Text after the digits is ignored, so "60fps" gives 60.
    const long long n = strtoll(value.c_str(), nullptr, 10);
    if (n > INT_MAX) return INT_MAX;
    if (n < INT_MIN) return INT_MIN;
    return static_cast<int>(n);
}

void Assign(const std::string& name, const std::string& value, SYSTEMINI* pOut, const cVector<cEdSysIniItem>& items)
{
    // A name or value that overflowed storage is dropped whole, not matched by its first 2047
    // bytes.
    if (TooLong(name) || TooLong(value)) return;
    int* const apnNumbers[5] = {&pOut->nDirect3D, &pOut->nWindowMode, &pOut->nBpp, &pOut->nVSync, &pOut->nShowFps};
    // Only the first six items are looked at, and the first key equal to the name wins.
    for (int i = 0; i < items.GetSize() && i < 6; ++i) {
        if (name != items[static_cast<size_t>(i)].m_strKey.GetStr()) continue;
        if (i < 5) {
            *apnNumbers[i] = ParseIniNumber(value);
        } else if (value.size() >= 2 && value.size() < MAX_PATH) {
            // The size check keeps the value and its terminator inside MAX_PATH bytes; a value
            // under 2 bytes leaves the earlier path.
            memcpy(pOut->szFreeStage, value.c_str(), value.size() + 1);
        }
        return;
    }
}

}  // namespace

void GetSystemIniDefaults(SYSTEMINI* pOut, const cVector<cEdSysIniItem>& items)
{
    int* const apnNumbers[5] = {&pOut->nDirect3D, &pOut->nWindowMode, &pOut->nBpp, &pOut->nVSync, &pOut->nShowFps};
    // Fields without an item get 0; a two-item list leaves nBpp, nVSync and nShowFps at 0.
    for (int i = 0; i < 5; ++i) *apnNumbers[i] = i < items.GetSize() ? items[static_cast<size_t>(i)].m_nDefault : 0;
    // Cleared first so a list of five items or fewer leaves an empty path; lstrcpynA cuts a longer
    // default to MAX_PATH - 1 bytes.
    pOut->szFreeStage[0] = '\0';
    if (items.GetSize() > 5) lstrcpynA(pOut->szFreeStage, items[5].m_strDefault.GetStr(), MAX_PATH);
}

int ReadSystemIniBytes(const char* pData, size_t nSize, SYSTEMINI* pOut, const cVector<cEdSysIniItem>& items)
{
    cIniReader in(pData, nSize);
    // Each pass reads one line; spaces, tabs and CRs are skipped in the name, so "Bpp = 16" gives
    // the name "Bpp".
    for (int nRead = 0; nRead < kMaxNameReads; ++nRead) {
        std::string name;
        bool bValue = false;
        while (!bValue) {
            // Running out of bytes, even mid-name, gives 0; so a file without an Exit line returns
            // 0 after assigning its last value.
            if (in.AtEnd()) return 0;
            const char c = in.Next();
            if (c == '=') bValue = true;
            else if (c == '\r' || c == ' ' || c == '\t') continue;
            else if (c == '\0') return 1;
            else if (c == '\n') {
                // A line without '=' whose whole name is Exit ends the read; any other such line
                // is skipped.
                if (name == "Exit") return 1;
                break;
            } else Append(name, c);
        }
        if (!bValue) continue;
        std::string value;
        while (!in.AtEnd()) {
            const char c = in.Next();
            // "Bpp=16 // c" gives "16"; the rest of the line is read next as a name and skipped.
            if (c == ' ' || c == '\t' || c == '\r' || c == '/' || c == '\n' || c == '\0') break;
            Append(value, c);
        }
        Assign(name, value, pOut, items);
    }
    return 1;
}

int ReadSystemIni(const char* pszPath, SYSTEMINI* pOut, const cVector<cEdSysIniItem>& items)
{
    // Binary mode keeps CR bytes, which the parser skips in names and treats as the end of a
    // value.
    FILE* fp = fopen(pszPath, "rb");
    if (!fp) return 0;
    std::vector<char> bytes;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof(buffer), fp)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
    fclose(fp);
    // For an empty file the AtEnd check returns 0 before any byte is touched.
    return ReadSystemIniBytes(bytes.data(), bytes.size(), pOut, items);
}

SCREENMODE ComputeScreenMode(const SCREENMODEINPUT& in)
{
    SCREENMODE m = {in.nDirect3D, 0, in.nBpp, in.nVSync, in.nCmdShow, nullptr};
    // Direct3D needs more than one processor; otherwise the mode falls back to DirectDraw at 32
    // bits.
    if (m.nDirect3D && in.nProcessors <= 1) {
        m.nDirect3D = 0;
        m.nBpp = 32;
    }
    // A window never waits for vertical sync; in full screen, automatic sync becomes off on major
    // version 6 or later and on before it.
    if (in.nWindowMode) {
        m.bWindowed = 1;
        m.nVSync = 0;
    } else if (m.nVSync >= 2) {
        m.nVSync = in.nWindowsMajor >= 6 ? 0 : 1;
    }
    // A window takes the desktop depth; full screen takes 32, except DirectDraw with nColorMode 0,
    // which takes 8.
    if (m.nBpp == 0) {
        if (m.bWindowed) m.nBpp = in.nDesktopBpp;
        else m.nBpp = m.nDirect3D ? 32 : (in.nColorMode == 0 ? 8 : 32);
    }

    // For example, a windowed DirectDraw mode at 16 bits with nColorMode 1 falls through to false.
    bool bValid;
    if (m.nDirect3D) {
        bValid = m.nBpp == 32 && (!m.bWindowed || in.nDesktopBpp == 32);
    } else if (in.nColorMode == 0 && m.nBpp == 8) {
        bValid = !m.bWindowed;
    } else if ((in.nColorMode == 0 && (m.nBpp == 16 || m.nBpp == 32)) || (in.nColorMode != 0 && m.nBpp == 32)) {
        bValid = !m.bWindowed || in.nDesktopBpp == m.nBpp;
    } else {
        bValid = false;
    }
    if (!bValid) {
        // The first text fits a Direct3D window at 32 bits, which fails only on a desktop that is
        // not 32-bit.
        if (m.nDirect3D && m.bWindowed && m.nBpp == 32)
            m.pszError = "画面モードが不正です！\nウインドウモードでは画面の色を32ビットにして下さい！";
        else if (!m.nDirect3D && m.bWindowed && (m.nBpp == 16 || m.nBpp == 32))
            m.pszError = "画面モードが不正です！\nウインドウモードではSystem.iniの設定と画面の色の設定を合わせて下さい！";
        else
            m.pszError = "画面モードが不正です！\nSystem.iniと画面の設定を見直して下さい！";
    }

    // DirectDraw full screen opens maximized, even when the mode is refused.
    if (!m.nDirect3D && !m.bWindowed) m.nShowCmd = SW_SHOWMAXIMIZED;
    return m;
}
