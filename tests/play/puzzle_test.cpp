/*
 * Checks the picture puzzle from its cell arithmetic up to the component in a scene. The plain
 * cases take the pieces alone: index to position, the open and closed sets, and the painted mask
 * texture. The PuzzleTest cases raise an answer or a timeout on the hub and follow it through: a
 * cell opens or closes in the mask, the picture's ViewData and the texture follow, an effect
 * plays, and the result event comes when it has ended. Progress has to be written into the picture
 * before Build, because the puzzle takes it over while the scene starts.
 */
#include <gtest/gtest.h>

#include "platform/animation/particles.h"
#include "platform/render/material.h"
#include "play/single/puzzle_control.h"
#include "play/widgets/input_blockers.h"
#include "play_fixture.h"

namespace zk {
namespace {

using H = GameEventManager;
using platform::GameObject;

TEST(PuzzleMask, CellPositionsRunFromTheBottomLeftCell) {
    struct Case {
        int index, x, y, fxX, fxY;
    };
    // Ten cells a row, twelve rows, effect positions 30 apart from (-135, -90): cell 23 is column
    // 3 of row 2, so -135 + 90 = -45 and -90 + 60 = -30.
    for (const Case c : {Case{0, 0, 0, -135, -90}, Case{119, 9, 11, 135, 240}, Case{23, 3, 2, -45, -30}}) {
        const auto pos = PuzzleMaskObject::GetPosition(c.index);
        ASSERT_TRUE(pos) << c.index;
        EXPECT_EQ(pos->X, c.x);
        EXPECT_EQ(pos->Y, c.y);
        EXPECT_EQ(pos->fxX, c.fxX);
        EXPECT_EQ(pos->fxY, c.fxY);
    }
    EXPECT_FALSE(PuzzleMaskObject::GetPosition(-1));
    EXPECT_FALSE(PuzzleMaskObject::GetPosition(120));
}

TEST(PuzzleMask, OpensEveryCellOnceAndThenNothing) {
    PuzzleMaskObject mask({3, 3, 7, 500, -2}); // duplicates collapse; no cell outside the grid
    EXPECT_EQ(mask.Opened().size(), 2u);
    EXPECT_EQ(mask.Closed().size(), 118u);
    // Seeded with the two cells already open, so handing out 3 or 7 again fails the insert below
    // too.
    std::set<int> opened{3, 7};
    for (int i = 0; i < 118; ++i) {
        const int cell = mask.OpenNext();
        ASSERT_GE(cell, 0);
        EXPECT_TRUE(opened.insert(cell).second) << cell << " opened twice";
    }
    EXPECT_TRUE(mask.IsEmpty());
    EXPECT_EQ(mask.OpenNext(), -1);
    PuzzleMaskObject closed;
    EXPECT_EQ(closed.CloseNext(), -1);
    // Empty means that no closed cell is left, so a mask with nothing opened is not empty; the -1
    // above says there was nothing to close.
    EXPECT_FALSE(closed.IsEmpty());
}

TEST(MaskTexture, ACellIsASquareOf42PixelsAboveTheEightLowestRows) {
    auto mask = MaskTextureObject::Create();
    ASSERT_EQ(mask->Width(), 512);
    ASSERT_EQ(mask->Height(), 512);
    const auto before = mask->Version();
    // Column 9 starts at 9 * 42 = 378 and ends at 419; row 11 starts at 11 * 42 + 8 = 470 and ends
    // at the top row, 511. The checks below probe both corners and one pixel past the left, right
    // and lower edges.
    MaskTextureObject::Set(9, 11, true, *mask, 42);
    EXPECT_NE(mask->Version(), before);
    const platform::Color32 black{0, 0, 0, 255};
    EXPECT_EQ(mask->GetPixel(378, 470), black);
    EXPECT_EQ(mask->GetPixel(419, 511), black);
    EXPECT_NE(mask->GetPixel(377, 470), black);
    EXPECT_NE(mask->GetPixel(420, 500), black);
    EXPECT_NE(mask->GetPixel(400, 469), black);
    MaskTextureObject::Set(0, 0, false, *mask, 42);
    EXPECT_EQ(mask->GetPixel(0, 8), (platform::Color32{255, 255, 255, 255}));
    EXPECT_EQ(mask->GetPixel(0, 7), (platform::Color32{}));
}

TEST(MaskTexture, TheCellRegionCoversTheWholePicture) {
    // The composed picture shows the opened side exactly where a cell is open: cell 0 is its
    // bottom-left tenth by twelfth.
    auto closed = platform::Texture::Create(10, 12);
    auto opened = platform::Texture::Create(10, 12);
    opened->SetPixels(0, 0, 10, 12, {200, 0, 0, 255});
    auto mask = MaskTextureObject::Create();
    MaskTextureObject::Set(0, 0, true, *mask);
    MaskTextureObject::Set(9, 11, true, *mask);
    platform::Material material(platform::Material::Kind::RevealByMask);
    material.SetTexture("_AltTex", opened);
    material.SetTexture("_SeeTex", mask);
    // The region maps the painted 420 by 504 part onto the picture. Stretching the whole 512-wide
    // mask over it would put the middle of column 9 at about pixel 486, past the painted 378 to
    // 419, and the cell would not show.
    material.SetMaskRegion(MaskTextureObject::Region());
    const auto shown = platform::Compose(*closed, {0, 0, 10, 12}, &material);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool open = (x == 0 && y == 0) || (x == 9 && y == 11);
            EXPECT_EQ(shown->GetPixel(x, y).r, open ? 200 : 0) << x << "," << y;
        }
}

class PuzzleTest : public testing::PlayTest {
protected:
    PuzzleControl& Build() {
        GameObject& root = Load([this](GameObject& canvas) {
            auto& picture = canvas.AddChild("Picture");
            picture.Rect().Place({0.5f, 0.5f}, {0, 0}, {420, 504});
            auto& image = picture.AddChild("Cells").AddComponent<platform::Image>();
            image.Object().Rect().Stretch();
            auto& puzzle = picture.AddComponent<PuzzleControl>();
            puzzle.closedImage = &image;
            for (const char* name : {"Open", "Close"}) {
                auto& fx = picture.AddChild(name);
                platform::ParticleSettings s;
                // Emission and decay take 0.1 + 0.2 = 0.3 s, so the 30 frames (0.5 s) that the
                // cases wait see an effect out.
                s.durationSeconds = 0.1;
                s.lifetimeSeconds = 0.2;
                auto& system = fx.AddComponent<platform::ParticleSystem>(s);
                fx.AddComponent<EmitterHelper>();
                (std::string(name) == "Open" ? puzzle.correctFx : puzzle.incorrectFx) = &system;
            }
        });
        engine.Frame(1.0 / 60); // Start
        return *root.FindChild("Picture")->GetComponent<PuzzleControl>();
    }
    ImageModel& Picture() { return player->CurrentPuzzle(); }
};

TEST_F(PuzzleTest, ARightAnswerOpensACellAndIsReportedWhenItsSparkleHasDiedOut) {
    PuzzleControl& puzzle = Build();
    H::Event_ExampleProcess(AnswerResultType::Correct, 2.5);
    ASSERT_EQ(puzzle.Mask().Opened().size(), 1u);
    // Which cell opens is left to the mask, so the case reads it back instead of expecting a
    // number.
    const int cell = *puzzle.Mask().Opened().begin();
    EXPECT_EQ(Picture().ViewData, std::vector<int>{cell});
    const auto pos = *PuzzleMaskObject::GetPosition(cell);
    EXPECT_EQ(puzzle.MaskTexture()->GetPixel(pos.X * 42, pos.Y * 42 + 8), (platform::Color32{0, 0, 0, 255}));
    // The sparkle sits over that cell of the picture (rows from the bottom).
    const auto* fx = puzzle.correctFx;
    // The anchor is the middle of the cell, with y counted from the top: cell 23 would give 3.5 /
    // 10 = 0.35 and 1 - 2.5 / 12, about 0.79.
    EXPECT_FLOAT_EQ(fx->Object().Rect().AnchorMin().x, (pos.X + 0.5f) / 10);
    EXPECT_FLOAT_EQ(fx->Object().Rect().AnchorMin().y, 1 - (pos.Y + 0.5f) / 12);
    EXPECT_EQ(events, (std::vector<std::string>{"ExampleProcess(1,2.5)"}));
    Frames(30);
    EXPECT_EQ(events, (std::vector<std::string>{"ExampleProcess(1,2.5)", "ExampleFx", "ExampleFxComplete",
                                                "ExampleSolving(1,2.5)"}));
}

// On a closed picture a mistake closes nothing, yet is reported only after the closing effect has played
// (over the middle of the picture), as any mistake is; a timeout opens its popup at once.
TEST_F(PuzzleTest, OnAClosedPictureAMistakeWaitsForItsEffectAndATimeoutIsReportedAtOnce) {
    PuzzleControl& puzzle = Build();
    H::Event_ExampleProcess(AnswerResultType::Incorrect, 4);
    EXPECT_EQ(events, std::vector<std::string>{"ExampleProcess(2,4)"});
    EXPECT_FLOAT_EQ(puzzle.incorrectFx->Object().Rect().AnchorMin().x, 0.5f);
    Frames(30);
    EXPECT_EQ(events, (std::vector<std::string>{"ExampleProcess(2,4)", "ExampleFx", "ExampleFxComplete",
                                                "ExampleSolving(2,4)"}));
    EXPECT_TRUE(puzzle.Mask().Opened().empty());
    events.clear();
    H::Event_TimerStopped(25);
    EXPECT_EQ(events, (std::vector<std::string>{"TimerStopped(25)", "ExampleUnsolved(25)"}));
    Frames(30);
    EXPECT_EQ(events.size(), 2u); // no effect played, nothing more reported
}

TEST_F(PuzzleTest, ATimeoutClosesAnOpenCellAndTheSavedProgressForgetsIt) {
    // A count above zero marks the picture as begun; with zero the stored cells would be dropped,
    // as the last case shows.
    Picture().TotalCount = 3;
    Picture().ViewData = {5, 6};
    PuzzleControl& puzzle = Build();
    EXPECT_EQ(puzzle.Mask().Opened(), (std::set<int>{5, 6}));
    H::Event_TimerStopped(15);
    // Either 5 or 6 may be the one closed, so the case asks for one survivor and for the mask and
    // the stored cells to agree.
    ASSERT_EQ(Picture().ViewData.size(), 1u);
    EXPECT_EQ(puzzle.Mask().Opened(), std::set<int>(Picture().ViewData.begin(), Picture().ViewData.end()));
    Frames(30);
    EXPECT_EQ(events.back(), "ExampleUnsolved(15)");
}

TEST_F(PuzzleTest, APictureStoredWithEveryCellOpenReportsARightAnswerAtOnce) {
    Picture().TotalCount = 200;
    for (int cell = 0; cell < 120; ++cell)
        Picture().ViewData.push_back(cell);
    Build();
    // With no cell left to open there is no sparkle to wait for, so the whole chain runs inside
    // this raise, without a frame.
    H::Event_ExampleProcess(AnswerResultType::Correct, 1);
    EXPECT_EQ(events,
              (std::vector<std::string>{"ExampleProcess(1,1)", "PuzzleEmpty", "ExampleSolving(1,1)"}));
}

TEST_F(PuzzleTest, TheLastCellEmptiesThePictureBeforeItsSparkleEnds) {
    Picture().TotalCount = 119;
    // Cell 0 is the one left closed, so this answer opens the 120th.
    for (int cell = 1; cell < 120; ++cell)
        Picture().ViewData.push_back(cell);
    Build();
    H::Event_ExampleProcess(AnswerResultType::Correct, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"ExampleProcess(1,3)", "PuzzleEmpty"}));
    Frames(30);
    EXPECT_EQ(events.back(), "ExampleSolving(1,3)");
}

TEST_F(PuzzleTest, ANewPictureStartsClosedAndDropsCellsLeftInItsProgress) {
    Picture().TotalCount = 0;
    Picture().ViewData = {1, 2, 3};
    PuzzleControl& puzzle = Build();
    EXPECT_TRUE(puzzle.Mask().Opened().empty());
    EXPECT_TRUE(Picture().ViewData.empty());
    // Nothing painted: the mask shows every cell closed.
    EXPECT_EQ(puzzle.MaskTexture()->GetPixel(50, 50), (platform::Color32{}));
}

} // namespace
} // namespace zk
