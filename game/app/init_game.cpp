/*
 * Starts and stops the Game. InitGame works in a fixed order: data folders and databases, then
 * System.ini, the command-line or remembered stage path, the screen mode, the window, the display,
 * palette, surfaces and fonts, keys and options, music, sound and records. Last, it may start a
 * named stage. A data-file failure reports, posts WM_CLOSE and returns false, while display
 * failures only return false. Much of the state is shared through globals that other code reads
 * (g_nWindowed, g_nScreenBpp, g_bPresentByCopy, g_SystemIni). UnInitGame stops every worker before
 * anything is released.
 */
#include "init_game.h"


#include <cstdio>
#include <cstdlib>
#include <mmsystem.h>

#include "actor_globals.h"
#include "command.h"
#include "command_line.h"
#include "database.h"
#include "display.h"
#include "effect_inst.h"
#include "font.h"
#include "game_globals.h"
#include "game_start.h"
#include "game_stage_host.h"
#include "game_wnd.h"
#include "hook.h"
#include "../../data/palette.h"  // the palette set (two headers share the name)
#include "msgbox.h"
#include "option.h"
#include "../gfx/palette.h"  // the display palette
#include "palette_variant.h"
#include "paths.h"
#include "pic_source.h"
#include "project_paths.h"
#include "recordfile.h"
#include "report.h"
#include "scene.h"
#include "stage_load.h"
#include "sound_table.h"
#include "status_window.h"
#include "sysinfo.h"
#include "system_ini.h"
#include "version.h"
#include "worldmap.h"

// Set from the computed screen mode; InitDisplay and SetPresentByCopy read it.
int g_nWindowed = 0;
int g_nScreenBpp = 0;
int g_bPresentByCopy = 0;
// Set to 1 when a stage named at start-up begins play at once.
int g_bStartStage = 0;

namespace {

// The four text descriptions; the face name is replaced at start-up by the System record's.
FONTENTRY g_FontDesc[kGameFontCount] = {
    {"ＭＳ ゴシック", 0, 9, 10, 10, 241, 45, 1, 240, 50},
    {"ＭＳ ゴシック", 0, 15, 16, 16, 241, 45, 1, 240, 50},
    {"ＭＳ ゴシック", 0, 15, 16, 16, 242, 45, 1, 240, 50},
    {"ＭＳ ゴシック", 0, 30, 32, 32, 241, 45, 1, 240, 50},
};

// The music slots' first files; message 1030 replaces them before playing.
char s_szOggNames[5 * kOggNameSize] = "bgm\\Title.ogg";
// Each buffer holds five fixed-width slots. Slot i starts at i * the slot size, and snprintf cuts
// a name to its slot.
char s_szMidNames[5 * kMidNameSize] = "bgm\\Title.mid";

void SetMusicNames()
{
    const char* const apszBase[5] = {"Title", "WorldMap", "Challenge", "Option", "Stage"};
    for (int i = 0; i < 5; ++i) {
        snprintf(s_szOggNames + i * kOggNameSize, kOggNameSize, "bgm\\%s.ogg", apszBase[i]);
        snprintf(s_szMidNames + i * kMidNameSize, kMidNameSize, "bgm\\%s.mid", apszBase[i]);
    }
}

// A data file failure: report line, box, and the close request.
bool FailDataFile(const char* pszText)
{
    // Returns false so that callers can return its value directly.
    WriteReportMsg("%s", pszText);
    PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
    return false;
}

int DesktopBpp()
{
    // The desktop's colour depth, read from the window's device context, is one input to the
    // screen-mode choice.
    HDC hdc = GetDC(g_hMainWnd);
    const int nBpp = GetDeviceCaps(hdc, BITSPIXEL);
    ReleaseDC(g_hMainWnd, hdc);
    return nBpp;
}

int WindowsMajor()
{
    int nMajor = 0;
    GetWindowsVersion(nullptr, &nMajor, nullptr);
    return nMajor;
}

bool InitDisplay(int nCmdShow)
{
    const BOOL bVSync = g_SystemIni.nVSync != 0;
    auto init = [&]() {
        return DDInit(g_SystemIni.nDirect3D ? kModeDirect3D : kModeDirectDraw, g_hMainWnd, 640, 480, g_nScreenBpp,
                      g_nWindowed, 1, 60, bVSync, g_SysSurface, g_SysBmpData, kSysPictureCount);
    };
    // When Direct3D fails to start, the display is released and tried once more with DirectDraw at
    // 32 bits. The fallback is written into g_SystemIni.
    BOOL bOk = init();
    if (!bOk && g_SystemIni.nDirect3D) {
        DDRelease();
        g_SystemIni.nDirect3D = 0;
        g_nScreenBpp = g_SystemIni.nBpp = 32;
        // In full screen, the window is shown maximized before the retry.
        ShowWindow(g_hMainWnd, g_nWindowed ? nCmdShow : SW_SHOWMAXIMIZED);
        bOk = init();
    }
    if (!bOk) {
        WriteReportDebug("DDInit失敗");
        return false;
    }
    LinkSystemTwins(g_SysSurface);
    g_PicSheets.pSys = g_SysSurface;
    g_PicSheets.nSys = kSysPictureCount;
    // The real Game host is set here; the headless runs supply their own host.
    g_pStageHost = &g_GameStageHost;
    WriteDebugLog("DDInit成功");
    return true;
}

bool InitPalette()
{
    // In DirectDraw mode with no primary surface and palette, and with no device, there is no
    // palette to load, and this succeeds.
    if (!DDIsDirect3D() && !(g_DD.pDirectDraw && PrimarySD.lpDD && g_DD.pPalette) && !g_DD.pDevice) return true;
    if (!DDLoadPaletteFromFile(g_ProjectPalette, g_SysBmpData[kSysPalette].szFileName)) {
        WriteReportDebug("DDLoadPaletteFromFile失敗");
        return false;
    }
    memcpy(g_DisplayPalette, g_ProjectPalette, sizeof(g_DisplayPalette));
    // A colour depth of 0 takes the transparent colour from the palette file; otherwise the System
    // record's RGB key is used.
    if (g_System.m_nBmpColorDepth == 0) {
        if (!DDSetTransmit(g_SysBmpData[kSysPalette].szFileName)) {
            WriteReportDebug("DDSetTransmit失敗");
            return false;
        }
    } else {
        DDSetColorKeyColor(g_System.m_byTransR, g_System.m_byTransG, g_System.m_byTransB);
    }
    return true;
}

void SetPresentByCopy()
{
    if (DDIsDirect3D()) return;
    DWORD dwFrequency = 0;
    if (!g_DD.pDirectDraw || FAILED(g_DD.pDirectDraw->GetMonitorFrequency(&dwFrequency))) dwFrequency = 0;
    // Frames are presented by copy when windowed, when vsync is off, or when the monitor is slower
    // than the frame rate. For example, 50 Hz is below 60 fps. An unknown frequency reads as 0,
    // which also chooses copy.
    g_bPresentByCopy = g_nWindowed || g_SystemIni.nVSync == 0 || static_cast<int>(dwFrequency) < g_SceneManager.m_nFps;
}

bool InitFonts()
{
    // All four descriptions take the face name of the System record's font before the fonts are
    // created.
    for (FONTENTRY& e : g_FontDesc) lstrcpynA(e.szFace, GetFontName(g_System.m_nFont), sizeof(e.szFace));
    if (!CreateFonts(g_Font, g_FontDesc, kGameFontCount)) return false;
    g_pGameFonts = g_Font;
    g_Font[1].m_bHasIcons = g_System.m_bSymbolImages;
    g_Font[1].m_bCentred = g_System.m_bEvenCharSpacing;
    // Font 1, with the icon and spacing switches, serves as the message font.
    g_pMsgFont = &g_Font[1];
    return CreateDigitPictures(g_FontSurface, g_FontBmpData, kGameFontCount, g_Font, g_FontDesc) != 0;
}

bool InitSound()
{
    BuildSoundTable(g_System, g_Database, &g_SoundFile);
    // One sound slot per sound file, in the same order, so one index addresses both.
    g_Sound.assign(g_SoundFile.size(), DSSOUNDDATA());
    if (!DS_Init(g_hMainWnd, 22050, 8, 1)) {
        WriteReportDebug("DS_Init失敗！");
        return false;
    }
    // Every sound is loaded at the volume of the saved option.
    DS_LoadSoundTable(g_Sound, g_SoundFile, VolumeLevel(g_Option.m_nVolume));
    return true;
}

bool LoadRecord(cRecord& record, const char* pszPath)
{
    if (record.Load(pszPath)) return true;
    char szText[MAX_PATH + 64];
    snprintf(szText, sizeof(szText), "%s のロードに失敗！", pszPath);
    return FailDataFile(szText);
}

// A stage file named at start-up: the newest build of it is played at once in free mode.
bool StartNamedStage(const std::string& path, bool bUsable)
{
    char szPath[MAX_PATH] = "";
    if (bUsable) {
        lstrcpynA(szPath, path.c_str(), MAX_PATH);
        // The buffer is both input and output: the path is replaced by its newest build.
        FindNewestFile(szPath, szPath, kStageExt);
    }
    // An unusable or missing file is logged and forgotten in System.ini, and start-up goes on to
    // the title.
    if (!bUsable || GetFileAttributesA(szPath) == INVALID_FILE_ATTRIBUTES) {
        WriteReportDebug("「%s」の読み込みに失敗しました！", path.c_str());
        g_SystemIni.szFreeStage[0] = '\0';
        return true;
    }
    lstrcpynA(g_SystemIni.szFreeStage, szPath, MAX_PATH);
    g_bStartStage = 1;
    // When the stage cannot be started, the Game closes; start-up still reports success.
    if (!StartStageGame(szPath, 1)) {
        PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
        return true;
    }
    // The scene manager goes straight to the stage scene, as if free play had been chosen on the
    // title, with ranking on.
    g_SceneManager.SetMenuChoice(kGameFree);
    g_SceneManager.m_bRanking = 1;
    g_SceneManager.m_nScene = kSceneStage;
    g_SceneManager.m_nPrevScene = kSceneTitle;
    return true;
}

}  // namespace

void StartMusicIfOn()
{
    // With music off, the player is not initialized at all.
    if (!g_Option.m_bMusic) return;
    SetMusicNames();
    g_Music.Init(1, s_szOggNames, s_szMidNames, 5);  // without Vox.dll it says so and plays MIDI only
}

cString LoadPlayData()
{
    // An empty returned string means every file loaded; otherwise it holds the message to report.
    if (!g_Database.LoadAllDatabases(cEdDatabase::kGameLoad)) return cString("データベースの読み込みに失敗…");
    g_Database.CopySpareEffectTables();
    BuildAnimeFrames(g_Database, &g_AnimeFrames);
    BuildEffectFrames(g_Database, &g_EffectFrames);
    BuildCharaEffectTemplates(&g_CharaEffectTemplate, &g_CharaEffectTemplateRev);
    BuildScrEffectTemplates(&g_ScrEffectTemplate, &g_ScrEffectTemplateRev);
    cString strError;
    if (!g_System.Load(kSystemPath)) strError.Format("%s の読み込みに失敗…", kSystemPath);
    return strError;
}

bool InitGame(const char* pszCmdLine, int nCmdShow)
{
    // The 1 ms timer period is ended in UnInitGame.
    timeBeginPeriod(1);
    srand(timeGetTime());
    g_nAppVersion = kBuildVersion;
    g_bStripCR = 1;
    // The Game keeps placed entries as lists; every stage read from here on has that form.
    SetStageForm(eStageForm::Lists);
    // A damaged stage or one without a player is refused, not repaired.
    SetStageLoadRules(eStageLoadRules::Game);
    g_Stage.SetDefault();
    g_StageLoaded.SetDefault();
    // Flows marked for test play only are dropped unless the Editor started the Game.
    g_bDropTestOnlyFlows = !g_bTestPlay;

    if (!CreateDefaultData(g_hMainWnd))
        return FailDataFile("「data」フォルダの作成に失敗…\n「default」フォルダに問題がある可能性があります。");
    CreateProjectFolders();
    const cString strDataError = LoadPlayData();
    if (!strDataError.IsEmpty()) return FailDataFile(strDataError.GetStr());

    // Defaults are set before reading, so keys absent from the file keep them; a failed read
    // restores all defaults.
    GetSystemIniDefaults(&g_SystemIni, g_System.m_vIni);
    if (!ReadSystemIni("System.ini", &g_SystemIni, g_System.m_vIni)) {
        WriteReportMsg("System.ini の読み込みに失敗しました！");
        GetSystemIniDefaults(&g_SystemIni, g_System.m_vIni);
    }
    bool bUsablePath = true;
    std::string stagePath;
    // A command-line path takes precedence and clears the remembered free stage; without one, the
    // stage remembered in System.ini starts again.
    if (pszCmdLine && *pszCmdLine) {
        stagePath = TakeCommandLinePath(pszCmdLine, &bUsablePath);
        g_SystemIni.szFreeStage[0] = '\0';
    } else {
        stagePath = g_SystemIni.szFreeStage;
    }

    g_SceneManager.m_nFps = 60;
    g_SceneManager.m_nFadeTime = 10;
    for (cInputState& input : g_InputState) input.SetRepeat(18, 6);

    SCREENMODEINPUT in = {g_SystemIni.nDirect3D, g_SystemIni.nWindowMode, g_SystemIni.nBpp, g_SystemIni.nVSync,
                          g_System.m_nBmpColorDepth, GetProcessorCount(), DesktopBpp(), WindowsMajor(), nCmdShow};
    const SCREENMODE mode = ComputeScreenMode(in);
    // The chosen values are written back into g_SystemIni even when the mode reports an error.
    g_SystemIni.nDirect3D = mode.nDirect3D;
    g_SystemIni.nBpp = g_nScreenBpp = mode.nBpp;
    g_SystemIni.nVSync = mode.nVSync;
    g_nWindowed = mode.bWindowed;
    if (mode.pszError) {
        ErrorMsgf("%s", mode.pszError);
        return false;
    }
    ShowWindow(g_hMainWnd, mode.nShowCmd);
    InitCommonControls();
    g_GameWnd.Init(0, nullptr, &g_ModelessList);
    SetWindowTextA(g_hMainWnd, g_System.m_strTitle.GetStr());

    // The palette, the surfaces and the fonts all need the display, so it comes first.
    if (!InitDisplay(nCmdShow)) return false;
    WriteDebugLog("1");
    if (!InitPalette()) return false;
    SetPresentByCopy();
    g_bFramePacing = 1;
    WriteDebugLog("2");
    if (!DDLoadSurfaces(g_SysSurface, kStartPictures.pIds, kStartPictures.nCount)) return false;
    if (!InitFonts()) return false;
    WriteDebugLog("3");

    for (cInputState& input : g_InputState) input.SetDefaultJoyButtons();
    if (!ReadKeyConfig(kKeyConfigPath, &g_KeyConfig)) SetDefaultKeyConfig(&g_KeyConfig);
    g_Option.LoadOptions(kOptionPath);
    // An 8-bit screen needs the palette of the saved option before anything is drawn.
    if (g_nScreenBpp == 8 && !LoadHbtPalette(g_Option.m_nPalette)) return false;
    StartMusicIfOn();
    if (!InitSound()) return false;
    if (!LoadRecord(g_WorldMap, kWorldMapPath) || !LoadRecord(g_CommonPalette, kCommonPalettePath)) return false;
    WriteDebugLog("4");

    // The named stage starts last, once everything it uses is ready; its result is always true.
    if (!stagePath.empty()) StartNamedStage(stagePath, bUsablePath);
    return true;
}

void UnInitGame()
{
    // Nothing below is freed under a worker still running.
    StopWorkers();
    // After the workers stop, sound, music, scenes, fonts and their surfaces go before the display
    // itself, and the hook last.
    timeEndPeriod(1);
    DS_UnInit();
    g_Music.UnInit();
    g_SceneManager.DeleteScenes();
    for (cFont& font : g_Font) font.Release();
    for (DDSURFACEDATA& sd : g_FontSurface) DDReleaseSurface(&sd);
    DDRelease();
    UnInitHook();
}
