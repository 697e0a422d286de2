/*
 * Defaults, file layout and palette visibility rule of the Editor settings. RegisterFields lists
 * the fields that a file of version v holds. Read reads them, then the window placements from
 * version 130 on, and then gives default values to the fields an older file lacks. Write writes
 * the fields and then every placement. ShareVisibleFlags runs on both paths, so the chara and item
 * palettes always follow the block palette of their group.
 */
#include "editconfig.h"

void cEditConfig::SetDefault()
{
    Clear();
    m_nStatusBarHeight = 20;
    m_nToolbarRowHeight = 28;
    m_nNewStagePalette = 1;
    m_bEditBeforePlacing = 1;
    m_bAutoWorldNumbers = 1;
    m_bConvUseTransColor = 1;
    m_nConvLineColorFrom = 1;
    m_nConvLineColorTo = 15;
    m_strNewStageTemplate = "data\\stg4\\Default.stg4_***";
    m_strConvOutputFolder = "bmp\\convert";
    for (cEdWindowPos& pos : m_aWindowPos) pos.SetDefault();
}

void cEditConfig::RegisterFields(int v)
{
    ResetFields();
    // Each test marks the versions whose files hold the field; a field keeps its place and its
    // test, or the fields after it would be read into the wrong members.
    if (v >= 288) {
        AddInt(&m_nStatusBarHeight);
        AddInt(&m_nToolbarRowHeight);
    }
    if (v >= 130) AddInt(&m_nNewStagePalette);
    if (v > 94) {
        AddInt(&m_nBlockSheetPage);
        AddInt(&m_nCharaSheetPage);
        AddInt(&m_nItemSheetPage);
    }
    if (v > 197) {
        AddInt(&m_nResizeHorzDir);
        AddInt(&m_nResizeVertDir);
    }
    AddInt(&m_bEditPlacedEvent);
    AddInt(&m_bEditBeforePlacing);
    AddInt(&m_bAutoWorldNumbers);
    AddInt(&m_bConvUseTransColor);
    AddInt(&m_nConvTransColor);
    if (v > 86) {
        AddInt(&m_bConvReplaceLineColor);
        AddInt(&m_nConvLineColorFrom);
        AddInt(&m_nConvLineColorTo);
    }
    AddInt(&m_bConvOverwriteInput);
    // m_strDiscarded1 is in files up to 128 and m_strDiscarded2 only in 130; they are read so that
    // the later strings line up, and are then ignored.
    if (v <= 128) AddString(&m_strDiscarded1);
    if (v > 72) AddString(&m_strLastStagePath);
    if (v >= 130) {
        AddString(&m_strNewStageTemplate);
        AddString(&m_strNewStagePaletteFile);
    }
    if (v == 130) AddString(&m_strDiscarded2);
    AddString(&m_strConvOutputFolder);
}

void cEditConfig::Read(cFileReader& file)
{
    cRecord::Read(file);
    if (g_nReadVersion >= 130) {
        for (cEdWindowPos& pos : m_aWindowPos) pos.Read(file);
    }
    // Files before 198 lack the resize directions and files before 288 lack the bar heights, so
    // these take 0 and the SetDefault values 20 and 28.
    if (g_nReadVersion < 198) m_nResizeHorzDir = m_nResizeVertDir = 0;
    if (g_nReadVersion < 288) {
        m_nStatusBarHeight = 20;
        m_nToolbarRowHeight = 28;
    }
    // Stored visibility of the chara and item palettes is overwritten here; only the two block
    // palette flags count.
    ShareVisibleFlags();
}

void cEditConfig::Write(cFileWriter& file)
{
    ShareVisibleFlags();
    cRecord::Write(file);
    for (cEdWindowPos& pos : m_aWindowPos) pos.Write(file);
}

void cEditConfig::ShareVisibleFlags()
{
    // For example, a hidden common block palette (0) hides the common chara and item palettes,
    // whatever their own stored flags say.
    const int bCommon = m_aWindowPos[kWndCommonBlockPalette].m_bVisible;
    const int bStage = m_aWindowPos[kWndStageBlockPalette].m_bVisible;
    m_aWindowPos[kWndCommonCharaPalette].m_bVisible = bCommon;
    m_aWindowPos[kWndCommonItemPalette].m_bVisible = bCommon;
    m_aWindowPos[kWndStageCharaPalette].m_bVisible = bStage;
    m_aWindowPos[kWndStageItemPalette].m_bVisible = bStage;
}
