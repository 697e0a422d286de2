/*
 * Holds the world map's chips, cell grid and events, along with their file layout and editing
 * helpers. Each record lists its scalar fields in RegisterFields, and the overridden Read and
 * Write add nested vectors after them in a fixed order: chips, cells, events and templates for the
 * map, and pages for an event. Row y of the cells starts at y << m_nPitchShift. Read rejects a
 * file whose cell count does not match that layout, and Write and a successful Read both run
 * Validate, so the start cell and the events stay on the grid.
 */
#include "worldmap.h"

#include <vector>

#include "grid_pitch.h"
#include "msgbox.h"

const char* const g_apszWorldEventTypes[4] = {"ワールド", "道", "壁", ""};
const char* const g_apszWorldGameClear[4] = {"しない", "2周目へ突入", "タイトルへ戻る", ""};
const char* const g_apszWorldComparisons[7] = {"である", "でない", "以上", "以下", "より上", "より下", ""};

cEdWorldMap g_WorldMap;

const char* GetWorldComparisonName(int nComparison)
{
    // The unsigned cast turns a negative index into a huge one, so one test rejects both ends;
    // index 6 itself is the table's empty end entry.
    if (static_cast<unsigned>(nComparison) >= 6u) return "";
    return g_apszWorldComparisons[nComparison];
}

void cEdWorldChip::RegisterFields(int)
{
    ResetFields();
    AddInt(&m_nReserved);
    AddInt(&m_bImpassable);
    AddInt(&m_nGraphic);
    AddString(&m_strReserved);
    AddString(&m_strLabel);
}

void cEdWorldEventPage::RegisterFields(int nVersion)
{
    ResetFields();
    AddInt(&m_nType);
    AddInt(&m_nGraphic);
    AddInt(&m_nWorldNo);
    AddInt(&m_bPassableUncleared);
    AddInt(&m_bPlayableAfterClear);
    AddInt(&m_nGameClear);
    AddInt(&m_nRequiredWorld);
    AddInt(&m_nCondVar);
    AddInt(&m_nCondValue);
    AddInt(&m_nComparison);
    if (nVersion >= 209) AddInt(&m_nRequiredTotalScore);
    AddString(&m_strWorldName);
    AddString(&m_strStartStage);
}

void cEdWorldEventPage::Read(cFileReader& file)
{
    cRecord::Read(file);
    // Files of version 208 or lower do not contain the score, so it is set to 0 here, matching the
    // version test in RegisterFields.
    if (g_nReadVersion <= 208) m_nRequiredTotalScore = 0;
}

cEdWorldEvent::cEdWorldEvent()
{
    Clear();
    m_vPages.resize(1);
}

void cEdWorldEvent::RegisterFields(int)
{
    ResetFields();
    AddInt(&m_nX);
    AddInt(&m_nY);
    AddString(&m_strName);
}

void cEdWorldEvent::Read(cFileReader& file)
{
    cRecord::Read(file);
    // Pages follow the event's own fields in the stream, and Write must keep that same order.
    ReadVector(m_vPages, file);
}

void cEdWorldEvent::Write(cFileWriter& file)
{
    cRecord::Write(file);
    WriteVector(m_vPages, file);
}

cEdWorldMap::cEdWorldMap()
{
    Clear();
    m_strName = "ワールド";
    m_nStartX = 9;
    m_nStartY = 7;
    m_nBackColor = 16;
    m_bUseBackPicture = 0;
    m_vChips.resize(10);
    for (int i = 0; i < 10; ++i) {
        cEdWorldChip& chip = m_vChips[static_cast<size_t>(i)];
        chip.m_nGraphic = i;
        chip.m_bImpassable = i < 5 ? 1 : 0;
        chip.m_strLabel = i < 5 ? "通行不可" : "通行可";
    }
    // The cell list is empty at this point, so nothing is carried over and the grid starts as 20
    // by 15 zeros.
    SetSize(20, 15);
    m_vEvents.clear();
    m_vTemplates.resize(1);
    m_vTemplates[0].m_strName = "デフォルト";
}

void cEdWorldMap::RegisterFields(int)
{
    ResetFields();
    AddInt(&m_nWidth);
    AddInt(&m_nHeight);
    AddInt(&m_nPitch);
    AddInt(&m_nPitchShift);
    AddInt(&m_nStartX);
    AddInt(&m_nStartY);
    AddInt(&m_nBackColor);
    AddInt(&m_bUseBackPicture);
    AddString(&m_strName);
    AddString(&m_strBackPicture);
}

void cEdWorldMap::Read(cFileReader& file)
{
    cRecord::Read(file);
    ReadVector(m_vChips, file);
    m_vnCells.Read(file);
    ReadVector(m_vEvents, file);
    ReadVector(m_vTemplates, file);
    // A damaged stream leaves the fields partly read, so neither the size check nor validation is
    // attempted.
    if (file.IsDamaged()) return;
    // The grid must be the one its size describes: a file whose size and cells disagree is
    // damaged, since every user indexes the cells by row and column.
    int nShift = 0;
    // A non-positive width skips CalcPitch and fails the test below. The product is taken in long
    // long so that pitch times height cannot overflow before it is compared with the cell count.
    const int nPitch = m_nWidth > 0 ? CalcPitch(m_nWidth, &nShift) : 0;
    if (m_nWidth <= 0 || m_nHeight <= 0 ||
        static_cast<long long>(nPitch) * m_nHeight != static_cast<long long>(m_vnCells.size())) {
        file.MarkDamaged("マップの大きさが不正です");
        return;
    }
    m_nPitch = nPitch;
    m_nPitchShift = nShift;
    Validate();
}

void cEdWorldMap::Write(cFileWriter& file)
{
    Validate();
    cRecord::Write(file);
    WriteVector(m_vChips, file);
    m_vnCells.Write(file);
    WriteVector(m_vEvents, file);
    WriteVector(m_vTemplates, file);
}

void cEdWorldMap::Validate()
{
    // The upper clamps run before the lower ones, so a width of 0 first gives -1 and then ends at
    // 0.
    if (m_nStartX >= m_nWidth) m_nStartX = m_nWidth - 1;
    if (m_nStartY >= m_nHeight) m_nStartY = m_nHeight - 1;
    if (m_nStartX < 0) m_nStartX = 0;
    if (m_nStartY < 0) m_nStartY = 0;
    // Events off the grid are removed. The index advances only when nothing was erased, because
    // erasing shifts the next event into slot i.
    for (size_t i = 0; i < m_vEvents.size();) {
        const cEdWorldEvent& event = m_vEvents[i];
        if (event.m_nX < 0 || event.m_nY < 0 || event.m_nX >= m_nWidth || event.m_nY >= m_nHeight)
            m_vEvents.erase(m_vEvents.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

int cEdWorldMap::SetSize(int nWidth, int nHeight)
{
    if (nWidth == 0 || nHeight == 0) {
        DebugMsgf("SetSize()で 0 を指定しました！");
        return 0;
    }
    // The old size and shift are kept so that old cells can still be found by the old row stride
    // after the grid is replaced.
    const int nOldWidth = m_nWidth, nOldHeight = m_nHeight, nOldShift = m_nPitchShift;
    std::vector<int> oldCells;
    if (!m_vnCells.empty()) {
        DebugMsgf("nBeforeWidth = %d,nBeforePitch = %d,nBeforePitch_Shift = %d", m_nWidth, m_nPitch, m_nPitchShift);
        oldCells.assign(m_vnCells.begin(), m_vnCells.end());
    }
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_nPitch = CalcPitch(nWidth, &m_nPitchShift);
    m_vnCells.assign(static_cast<size_t>(m_nPitch) * static_cast<size_t>(nHeight), 0);
    // Only the overlap of the old and new sizes is copied. For example, going from 20 by 15 to 10
    // by 20 copies columns 0 to 9 of rows 0 to 14, and every other cell stays 0.
    for (int y = 0; y < nOldHeight && y < nHeight; ++y) {
        for (int x = 0; x < nOldWidth && x < nWidth; ++x) {
            const size_t nOld = (static_cast<size_t>(y) << nOldShift) + static_cast<size_t>(x);
            if (nOld < oldCells.size()) m_vnCells[(static_cast<size_t>(y) << m_nPitchShift) + static_cast<size_t>(x)] = oldCells[nOld];
        }
    }
    return 1;
}

void cEdWorldMap::ClearCells()
{
    std::fill(m_vnCells.begin(), m_vnCells.end(), 0);
}

cEdWorldEvent* cEdWorldMap::FindEvent(int nX, int nY)
{
    for (cEdWorldEvent& event : m_vEvents) {
        if (event.m_nX == nX && event.m_nY == nY) return &event;
    }
    return nullptr;
}

void cEdWorldMap::PutEvent(cEdWorldEvent& event, int nX, int nY)
{
    // The event may itself be a placed one that the deletion removes: place a copy.
    event.m_nX = nX;
    event.m_nY = nY;
    const cEdWorldEvent placed = event;
    // Every event already at the cell is removed, so afterwards the cell holds just the placed
    // copy, appended at the end of the list.
    DeleteEventsAt(nX, nY);
    m_vEvents.push_back(placed);
}

int cEdWorldMap::DeleteEventsAt(int nX, int nY)
{
    const size_t nBefore = m_vEvents.size();
    for (size_t i = 0; i < m_vEvents.size();) {
        if (m_vEvents[i].m_nX == nX && m_vEvents[i].m_nY == nY)
            m_vEvents.erase(m_vEvents.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    return m_vEvents.size() != nBefore ? 1 : 0;
}

int cEdWorldMap::DeleteEvent(cEdWorldEvent* pEvent)
{
    for (size_t i = 0; i < m_vEvents.size(); ++i) {
        // Matching is by address, so the pointer must point into m_vEvents itself; a copy of an
        // event finds nothing and gives 0.
        if (&m_vEvents[i] == pEvent) {
            m_vEvents.erase(m_vEvents.begin() + static_cast<std::ptrdiff_t>(i));
            return 1;
        }
    }
    return 0;
}

int cEdWorldMap::NextFreeWorldNumber(const cEdWorldEvent* pSkip)
{
    // Numbers 1 to 999 are tracked, and world pages numbered outside that range are ignored. pSkip
    // leaves one event's pages out, so its current numbers count as free. Example: numbers 1, 2
    // and 4 in use give 3; all 999 in use give 0.
    std::vector<bool> used(1000, false);
    for (const cEdWorldEvent& event : m_vEvents) {
        if (&event == pSkip) continue;
        for (const cEdWorldEventPage& page : event.m_vPages) {
            if (page.m_nType == 0 && page.m_nWorldNo >= 1 && page.m_nWorldNo <= 999) used[static_cast<size_t>(page.m_nWorldNo)] = true;
        }
    }
    for (int n = 1; n <= 999; ++n) {
        if (!used[static_cast<size_t>(n)]) return n;
    }
    return 0;
}

void cEdWorldMap::AssignWorldNumbers(cEdWorldEvent* pEvent, const cEdWorldEvent* pSkip)
{
    const int nNumber = NextFreeWorldNumber(pSkip);
    for (cEdWorldEventPage& page : pEvent->m_vPages) {
        if (page.m_nType == 0) page.m_nWorldNo = nNumber;
    }
}
