/*
 * Drives Vox.dll through the table of function pointers that its CreateVox export hands back,
 * covering loading, single and looped playback, and stopping. Each test gets a fresh library load
 * and player from the fixture and calls the table's functions on that player. Playback runs on its
 * own, so the tests poll the player's state with WaitUntil under a thirty-second limit.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "file_bytes.h"
#include "temp_folder.h"
#include "test_audio.h"
#include "voxapi.h"
#include "wait_until.h"

namespace {

// Vox.dll loaded as the programs load it, with one player object.
class VoxLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_hModule = LoadLibraryA("Vox.dll");
        ASSERT_NE(m_hModule, nullptr);
        auto pfnCreate = reinterpret_cast<CREATEVOX>(reinterpret_cast<void*>(GetProcAddress(m_hModule, "CreateVox")));
        ASSERT_NE(pfnCreate, nullptr);
        m_pPlayer = pfnCreate();
        ASSERT_NE(m_pPlayer, nullptr);
        // The table is copied out of the player so TearDown can still reach Release through it.
        // Release runs before FreeLibrary because the table's functions live in the loaded module.
        m_ops = *m_pPlayer->pOps;
    }
    void TearDown() override
    {
        if (m_pPlayer) m_ops.Release(m_pPlayer);
        if (m_hModule) FreeLibrary(m_hModule);
    }

    bool Load(const std::string& path)
    {
        // Reset runs before each Load, so every load starts from an empty player and not from one
        // still holding the previous file.
        m_ops.Reset(m_pPlayer);
        return m_ops.Load(m_pPlayer, path.c_str());
    }
    bool Playing() { return m_ops.IsPlaying(m_pPlayer); }
    int Passes() { return m_ops.GetPassesPlayed(m_pPlayer); }

    HMODULE m_hModule = nullptr;
    VOXPLAYER* m_pPlayer = nullptr;
    VOXOPS m_ops = {};
};

}  // namespace

TEST_F(VoxLibrary, LoadsOnlyOggVorbisFiles)
{
    TempFolder folder;
    // The file starts with the four Ogg capture bytes but holds no valid stream, so Load must
    // reject it by its content, not by its extension.
    WriteAllBytes(folder / "text.ogg", ByteWriter().Raw({'O', 'g', 'g', 'S', 0, 1, 2}).Get());
    EXPECT_FALSE(Load(folder / "missing.ogg"));
    EXPECT_FALSE(Load(folder / "text.ogg"));
    EXPECT_TRUE(Load(TestAudioPath("tone.ogg")));
    m_ops.Reset(m_pPlayer);
    m_ops.Play(m_pPlayer);
    EXPECT_FALSE(Playing()) << "after Reset nothing is loaded";
}

TEST_F(VoxLibrary, PlaysOnceToTheEnd)
{
    ASSERT_TRUE(Load(TestAudioPath("tone.ogg")));
    m_ops.SetLoopCount(m_pPlayer, 0);
    m_ops.Play(m_pPlayer);
    EXPECT_TRUE(Playing());
    // With a loop count of 0 the player must stop on its own after exactly one pass.
    EXPECT_TRUE(WaitUntil([&] { return !Playing(); }, 30000));
    EXPECT_EQ(Passes(), 1);
}

TEST_F(VoxLibrary, LoopCountGivesThatManyMorePasses)
{
    ASSERT_TRUE(Load(TestAudioPath("tone.ogg")));
    m_ops.SetLoopCount(m_pPlayer, 2);
    m_ops.Play(m_pPlayer);
    EXPECT_TRUE(WaitUntil([&] { return !Playing(); }, 30000));
    // A loop count of 2 means two passes beyond the first: 1 + 2 = 3.
    EXPECT_EQ(Passes(), 3);
}

TEST_F(VoxLibrary, EndlessLoopPlaysOnUntilStopped)
{
    ASSERT_TRUE(Load(TestAudioPath("tone.ogg")));
    m_ops.SetLoopCount(m_pPlayer, VOX_LOOP_ENDLESS);
    m_ops.Play(m_pPlayer);
    // Six passes show that the endless loop went past any small count. Stop must then end playback
    // at once, with no wait.
    EXPECT_TRUE(WaitUntil([&] { return Passes() >= 6; }, 30000));
    EXPECT_TRUE(Playing());
    m_ops.Stop(m_pPlayer);
    EXPECT_FALSE(Playing());

    m_ops.Play(m_pPlayer);
    EXPECT_TRUE(Playing()) << "after Stop the file plays again from its start";
    // Fewer than six passes after the replay shows that Play after Stop starts the pass count over
    // instead of carrying it on.
    EXPECT_LT(Passes(), 6);
}
