/*
 * Runs the bitmap conversion tool's dialog: a list of input paths filled from the file dialog or
 * by dropped files and folders, option controls bound to EditConfig fields, and a button that
 * converts every listed file. Controls are bound to their data in the constructor, created in
 * OnInitDialog, and copied back with CtrlsToData before a run and on Close. RunBmpConvertTool
 * creates the dialog, runs it modally and then deletes it.
 */
#include "bmpconvert_dlg.h"

#include <shellapi.h>

#include <vector>

#include "bitmap.h"
#include "bmpconvert.h"
#include "bmpconvert_ids.h"
#include "editconfig.h"
#include "editor_project.h"
#include "filedialogs.h"
#include "msgbox.h"
#include "paths.h"

namespace {

void PathText(cString* pOut, int, const cString* pPath)
{
    pOut->Set(pPath->GetStr());
}

// A folder adds its *.bmp files (no subfolders); a file whose extension is "bmp" (exactly
// so) adds itself; other files are ignored. Only paths that can be made relative count.
void CollectDropped(const cString& dropped, cVector<cString>* pOut)
{
    cString path = dropped;
    if (!MakeRelativePathStr(path)) return;
    const DWORD dwAttr = GetFileAttributesA(path.GetStr());
    if (dwAttr != INVALID_FILE_ATTRIBUTES && (dwAttr & FILE_ATTRIBUTE_DIRECTORY)) {
        cString pattern;
        pattern.Format("%s\\*.bmp", path.GetStr());
        WIN32_FIND_DATAA fd;
        HANDLE hFind = FindFirstFileA(pattern.GetStr(), &fd);
        if (hFind == INVALID_HANDLE_VALUE) return;
        do {
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
            cString file;
            file.Format("%s\\%s", path.GetStr(), fd.cFileName);
            pOut->push_back(file);
        } while (FindNextFileA(hFind, &fd));
        FindClose(hFind);
    } else if (IsExt(path.GetStr(), "bmp")) {
        pOut->push_back(path);
    }
}

}  // namespace

cBmpConvertDlg::cBmpConvertDlg(cDlg* pParent, cModelessList* pList)
    : cDlg(IDD_BMP_CONVERT, pParent, kWndDialog, pList)
{
    m_vList.resize(1);
    // The list control displays m_vPaths through PathText.
    m_vList[0].m_Param.Set(IDC_CONV_LIST, nullptr, &m_vPaths, nullptr, FALSE, PathText, FALSE, 0, 1000, 0, TRUE,
                           FALSE);
    m_vCheck.resize(3);
    m_vCheck[0].m_Param.Set(IDC_CONV_USE_TRANS, &EditConfig.m_bConvUseTransColor);
    m_vCheck[1].m_Param.Set(IDC_CONV_REPLACE_LINE, &EditConfig.m_bConvReplaceLineColor);
    m_vCheck[2].m_Param.Set(IDC_CONV_OVERWRITE, &EditConfig.m_bConvOverwriteInput);
    m_vEditVal.resize(3);
    m_vEditVal[0].m_Param.Set(IDC_CONV_TRANS, &EditConfig.m_nConvTransColor, 0, 255, IDC_CONV_TRANS_SPIN, 1);
    m_vEditVal[1].m_Param.Set(IDC_CONV_LINE_FROM, &EditConfig.m_nConvLineColorFrom, 0, 255, IDC_CONV_LINE_FROM_SPIN,
                              1);
    m_vEditVal[2].m_Param.Set(IDC_CONV_LINE_TO, &EditConfig.m_nConvLineColorTo, 0, 255, IDC_CONV_LINE_TO_SPIN, 1);
    m_vEditStr.resize(1);
    m_vEditStr[0].m_Param.Set(IDC_CONV_OUTPUT, &EditConfig.m_strConvOutputFolder, 260, FALSE);
}

cBmpConvertDlg::~cBmpConvertDlg()
{
    End(0);
}

LRESULT cBmpConvertDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The base handler runs first, and its result is returned for every message not handled below.
    const LRESULT result = cDlg::WndProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_DROPFILES: {
        HDROP hDrop = reinterpret_cast<HDROP>(wParam);
        cVector<cString> paths;
        // Passing 0xFFFFFFFF asks DragQueryFile for the number of dropped files rather than for a
        // name.
        const UINT nFiles = DragQueryFileA(hDrop, 0xFFFFFFFF, nullptr, 0);
        for (UINT i = 0; i < nFiles; ++i) {
            char sz[MAX_PATH] = {};
            if (DragQueryFileA(hDrop, i, sz, sizeof(sz))) paths.push_back(cString(sz));
        }
        DragFinish(hDrop);
        AddDroppedPaths(paths);
        return TRUE;
    }
    case WM_CLOSE:
        End(0);
        return TRUE;
    }
    return result;
}

void cBmpConvertDlg::AddDroppedPaths(const cVector<cString>& paths)
{
    cVector<cString> found;
    for (const cString& path : paths) CollectDropped(path, &found);
    m_vList[0].m_Ctrl.AddItems(found, TRUE);
}

void cBmpConvertDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInitDialog(wParam, lParam);
    InitCtrlGroups(m_vList);
    InitCtrlGroups(m_vEditVal);
    InitCtrlGroups(m_vEditStr);
    InitCtrlGroups(m_vCheck);
    DragAcceptFiles(m_vList[0].m_Ctrl.GetHwnd(), TRUE);
    DragAcceptFiles(m_hWnd, TRUE);
    // Values go into the controls before ApplyEnableRules, which reads the check boxes' current
    // states.
    DataToCtrls();
    ApplyEnableRules();
}

void cBmpConvertDlg::ApplyEnableRules()
{
    EnableCtrl(m_vEditVal, IDC_CONV_TRANS, m_vCheck[0].m_Ctrl.GetCheck() == BST_CHECKED);
    const BOOL bLine = m_vCheck[1].m_Ctrl.GetCheck() == BST_CHECKED;
    EnableCtrl(m_vEditVal, IDC_CONV_LINE_FROM, bLine);
    EnableCtrl(m_vEditVal, IDC_CONV_LINE_TO, bLine);
    // The output folder is used only when inputs are not overwritten, so its box is disabled while
    // that check box is on.
    EnableCtrl(m_vEditStr, IDC_CONV_OUTPUT, m_vCheck[2].m_Ctrl.GetCheck() != BST_CHECKED);
}

void cBmpConvertDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    // Any control change rechecks the enable rules, so toggling a check box takes effect at once.
    if (GetChangedCtrlId(wParam)) ApplyEnableRules();
    switch (LOWORD(wParam)) {
    case IDC_CONV_ADD: AddFromFileDialog(); break;
    case IDC_CONV_CLEAR: m_vList[0].m_Ctrl.RemoveAll(); break;
    case IDC_CONV_BROWSE: BrowseOutputFolder(); break;
    case IDC_CONV_RUN: ConvertAll(); break;
    // Close keeps the edited options by copying the controls to EditConfig; Cancel and WM_CLOSE
    // end without doing so.
    case IDC_CONV_CLOSE:
        CtrlsToData();
        End(IDOK);
        return;
    case IDCANCEL:
        End(0);
        return;
    }
    // Every other command ends by redrawing the list, so added or removed paths appear.
    RedrawList();
}

void cBmpConvertDlg::AddFromFileDialog()
{
    std::vector<char> buf(260000, '\0');
    cVector<cString> chosen;
    if (!OpenFileDialog(m_hWnd, buf.data(), static_cast<int>(buf.size()), "bmp\\", "bmpの選択",
                        "BitmapFile ( *.bmp )", "*.bmp", TRUE, &chosen))
        return;
    // Unlike dropped paths, chosen paths are added whether or not MakeRelativePathStr succeeds.
    for (cString& path : chosen) MakeRelativePathStr(path);
    m_vList[0].m_Ctrl.AddItems(chosen, TRUE);
}

void cBmpConvertDlg::BrowseOutputFolder()
{
    char szPath[MAX_PATH] = {};
    if (!BrowseFolder(m_hWnd, szPath, "bmp\\convert\\", "出力先のパス指定")) return;
    cString path(szPath);
    // The folder is set only when it can be made relative; otherwise the box keeps its text.
    if (MakeRelativePathStr(path)) m_vEditStr[0].m_Ctrl.SetText(path);
}

void cBmpConvertDlg::ConvertAll()
{
    // m_bBusy blocks re-entry while a run is in progress, for example a click handled while an
    // error box is open. An empty list does nothing.
    if (m_bBusy || m_vPaths.empty()) return;
    m_bBusy = 1;
    // The controls are copied to EditConfig first, so the run uses the values shown on screen.
    CtrlsToData();
    BMPCONVERT_SETTINGS settings;
    settings.bUseTransColor = EditConfig.m_bConvUseTransColor;
    settings.nTransColor = EditConfig.m_nConvTransColor;
    settings.bReplaceLineColor = EditConfig.m_bConvReplaceLineColor;
    settings.nLineColorFrom = EditConfig.m_nConvLineColorFrom;
    settings.nLineColorTo = EditConfig.m_nConvLineColorTo;
    HCURSOR hOld = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    // Iterating a copy keeps the loop valid even if the list changes while a message box is open.
    const cVector<cString> inputs = m_vPaths;
    for (const cString& input : inputs) {
        cString output = input;
        if (!EditConfig.m_bConvOverwriteInput) {
            // The name from its last backslash on; a bare name is put in the folder alike.
            const char* pszName = strrchr(input.GetStr(), '\\');
            // Example: "bmp\a.bmp" with the folder "bmp\convert" gives "bmp\convert\a.bmp",
            // because pszName keeps its backslash; a bare "a.bmp" has one inserted.
            if (pszName) output.Format("%s%s", EditConfig.m_strConvOutputFolder.GetStr(), pszName);
            else output.Format("%s\\%s", EditConfig.m_strConvOutputFolder.GetStr(), input.GetStr());
        }
        const eBmpConvert result =
            ConvertBitmapFile(input.GetStr(), output.GetStr(), g_aSecondPalette, g_BmpPalette.palette, settings);
        // A failure is reported for each file, and the loop goes on with the next one.
        if (result == eBmpConvert::OutOfMemory) OutOfMemory();
        else if (result != eBmpConvert::Ok)
            ErrorMsgf("%s", ConvertFailureText(result, input.GetStr(), output.GetStr()).GetStr());
    }
    SetCursor(hOld ? hOld : LoadCursor(nullptr, IDC_ARROW));
    MsgBox(m_hWnd, "変換完了！", "変換完了", MB_OK);
    m_bBusy = 0;
}

void RunBmpConvertTool(cDlg* pParent, cModelessList* pList)
{
    cBmpConvertDlg* pDlg = new cBmpConvertDlg(pParent, pList);
    pDlg->DoModal(kRunDisableOthers);
    delete pDlg;
}
