// The Editor's own settings (e_data\EditConfig.dat): the last open stage, where its windows
// were, the last choices of its dialogs and of the bitmap conversion tool.
#pragma once

#include "record.h"
#include "windowpos.h"

// The windows whose placements the settings keep, in file order.
enum eEditorWindow {
    kWndStageEdit,
    kWndCommonBlockPalette,
    kWndStageBlockPalette,
    kWndCommonCharaPalette,
    kWndStageCharaPalette,
    kWndCommonItemPalette,
    kWndStageItemPalette,
    kWndGroupInfo,
    kWndWorldMap,
    kWndMapChipPalette,
    kWndEventPalette,
    kEditorWindowCount
};

class cEditConfig : public cRecord {
    RECORD_LAYOUTS(cEditConfig)

public:
    int m_nStatusBarHeight;
    int m_nToolbarRowHeight;
    int m_nNewStagePalette;  // position in the new-stage palette choices
    int m_nBlockSheetPage;
    int m_nCharaSheetPage;
    int m_nItemSheetPage;
    int m_nResizeHorzDir;
    int m_nResizeVertDir;
    int m_bEditPlacedEvent;
    int m_bEditBeforePlacing;
    int m_bAutoWorldNumbers;
    int m_bConvUseTransColor;
    int m_nConvTransColor;
    int m_bConvReplaceLineColor;
    int m_nConvLineColorFrom;
    int m_nConvLineColorTo;
    int m_bConvOverwriteInput;
    cString m_strLastStagePath;
    cString m_strNewStageTemplate;
    cString m_strNewStagePaletteFile;
    cString m_strConvOutputFolder;
    cEdWindowPos m_aWindowPos[kEditorWindowCount];

    cEditConfig() { SetDefault(); }
    void SetDefault();
    void RegisterFields(int nVersion) override;
    void Read(cFileReader& file) override;
    void Write(cFileWriter& file) override;

private:
    // Whether the common palettes are shown, and whether the stage palettes are, is one
    // setting each, held by the two block palette placements.
    void ShareVisibleFlags();

    cString m_strDiscarded1;  // strings of older files that are read and thrown away
    cString m_strDiscarded2;
};

extern cEditConfig EditConfig;
