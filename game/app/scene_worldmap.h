// The world map scene, the hub of story mode: a walker moves cell by cell over the project's
// world map, events whose first fitting page is a world can be entered (their first stage is
// loaded and the stage scene follows), the screen shows the remaining lives, the name and best
// score of the world under the walker and, on demand, its stage's ranking. Cancel opens the
// save menu.
#pragma once

#include "cursorstack.h"
#include "front_scene.h"

class cEdWorldEvent;
class cEdWorldEventPage;
class cEdWorldMap;

// States of the world map scene.
enum eWorldMapState { kMapFadeIn = 0, kMapWalk = 1, kMapConfirm = 2, kMapExit = 3 };

// Walker facings (also the progress record's).
enum eWalkerFacing { kFacingDown = 0, kFacingUp = 1, kFacingLeft = 2, kFacingRight = 3 };

// Kinds of chips and event pages.
enum eWorldEventKind { kEventWorld = 0, kEventRoad = 1, kEventWall = 2 };

class cSceneWorldMap : public cFrontScene {
public:
    cSceneWorldMap();
    void Init() override;
    void FadeIn() override;
    void Exit() override;

    // The first page of the event whose conditions all hold (required world cleared, the
    // common variable compared with the page's value, the total score); null for no event or
    // when no page holds.
    static const cEdWorldEventPage* FindPage(const cEdWorldEvent* pEvent);
    static bool IsCleared(const cEdWorldEventPage& page);
    // Passable without clearing, or cleared.
    static bool IsPassable(const cEdWorldEventPage& page);
    // The cell vector's index of (column, row): the column clamped into the map, a negative
    // row giving the column alone, the row clamped below the last.
    static int CellIndex(const cEdWorldMap& map, int nCol, int nRow);
    // Whether a step onto (column, row) is refused: a page of kind wall, or without a page a
    // chip marked impassable.
    static bool IsBlocked(int nCol, int nRow);
    // The lives a world's stages start with.
    static int EnteringLives(int nLives);

    // One step of the walker by the first direction bit (left, right, up, down); a refused
    // step leaves it where it was.
    void MoveCursor(short nKeys);
    // The world under the walker becomes the current one: its stage named, its best score and
    // ranking looked up.
    void SelectWorld();
    // The world's first stage was loaded: the progress record set up to play it.
    void EnterWorld();
    // The screen; the partial draw leaves out the ranking panel and the world's name.
    void Draw(bool bFull);

    const cEdWorldEventPage* Page() const { return m_pPage; }
    int Facing() const { return m_nFacing; }
    POINT ViewOrigin() const { return {m_nViewCol, m_nViewRow}; }
    int Best() const { return m_nBest; }

private:
    void StepWalk();
    void StepConfirm();
    void OpenConfirm();
    void CloseConfirm();
    void LookUnderWalker();
    void PlaceWalker(int nCol, int nRow);
    bool OnWorld() const;
    void DrawPanel();
    void DrawScreen() override { Draw(m_bFullFadeIn); }
    void RedrawWorkSurfaces() override { DrawPanel(); }
    void DrawLives();
    void DrawWorldLabel();

    const cEdWorldEvent* m_pEvent = nullptr;
    const cEdWorldEventPage* m_pPage = nullptr;
    CURSORENTRY m_BeforeStep = {};
    int m_nViewCol = 0;
    int m_nViewRow = 0;
    int m_nFacing = kFacingDown;
    POINT m_SelectedCell = {-1, -1};
    int m_nBest = 0;
    bool m_bStageLoaded = false;
    bool m_bFullFadeIn = true;
};
