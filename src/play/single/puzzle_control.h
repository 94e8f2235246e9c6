#pragma once
// The picture puzzle: the current picture under a grid of 10 x 12 cells. A right answer opens a random
// closed cell, a wrong answer or a timeout closes a random open one, each with an effect over the cell;
// when the effect has died out the answer's result is reported on. The open cells are the picture's
// saved progress (ImageModel::ViewData).
//
// Cell index = Y * 10 + X, X the column 0..9 from the left, Y the row 0..11 from the BOTTOM. The mask
// texture is 512 x 512; its cells of 42 pixels cover columns 0..419 and rows 8..511 (rows counted from
// the bottom), and exactly that region is stretched over the whole picture.
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "awards/views/sprite_manager.h"
#include "core/models/game_type.h"
#include "platform/render/texture.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/geometry.h"
#include "platform/system/platform_random.h"

namespace zk {

namespace platform {
class Image;
class ParticleSystem;
} // namespace platform

struct GameFieldPos {
    int X = 0, Y = 0;     // column, row from the bottom
    int fxX = 0, fxY = 0; // the effect's position in the puzzle's own space: 30 units a cell
};

class PuzzleMaskObject {
public:
    static constexpr int WIDTH = 10;
    static constexpr int HEIGHT = 12;
    static constexpr int maxItems = WIDTH * HEIGHT;

    // Every cell closed.
    PuzzleMaskObject();
    // The listed cells open (duplicates collapse; an index outside 0..119 has no cell and is left out).
    explicit PuzzleMaskObject(const std::vector<int>& openCells);

    bool IsEmpty() const { return static_cast<int>(opened.size()) == maxItems; }
    // A random closed cell opened, or -1 when none is closed.
    int OpenNext() { return Move(closed, opened); }
    // A random open cell closed, or -1 when none is open.
    int CloseNext() { return Move(opened, closed); }
    static std::optional<GameFieldPos> GetPosition(int index);

    const std::set<int>& Opened() const { return opened; }
    const std::set<int>& Closed() const { return closed; }

private:
    int Move(std::set<int>& from, std::set<int>& to);
    platform::PlatformRandom r;
    std::set<int> opened, closed;
};

class MaskTextureObject {
public:
    static constexpr int Size = 512;
    static constexpr int CellSize = 42;
    static constexpr int RowOffset = 8; // the grid's lowest row of pixels
    // The region the cells cover, in mask pixels with y from the bottom.
    static platform::RectF Region() {
        return {0, RowOffset, PuzzleMaskObject::WIDTH * CellSize, PuzzleMaskObject::HEIGHT * CellSize};
    }

    // 512 x 512, nothing painted.
    static std::shared_ptr<platform::Texture> Create();
    // Paints cell (x, y): black when open, white when closed; then uploads.
    static void Set(int x, int y, bool state, platform::Texture& texture, int cellSize = CellSize);
};

class PuzzleControl : public platform::Behaviour {
public:
    platform::Image* closedImage = nullptr; // its material shows the opened picture where the mask is open
    platform::ParticleSystem* correctFx = nullptr;
    platform::ParticleSystem* incorrectFx = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnExampleProcess(AnswerResultType result, double seconds);
    void OnExampleFxComplete();
    // The game is being closed or sent away: an answer or a timeout whose effect still plays is reported
    // now, as when the effect ends, and the effect is taken away (its end then reports nothing).
    void ReportNow();
    void OnTimerStopped(double seconds);

    const PuzzleMaskObject& Mask() const { return *puzzleMaskObject; }
    const std::shared_ptr<platform::Texture>& MaskTexture() const { return puzzleMaskTexture; }

private:
    void HandlePuzzlePiece(int index, bool opened);
    // The opened or closed effect at a point of the picture (anchors: 0 to 1 from the left and the top).
    void PlayEffect(bool opened, platform::Vec2 at);
    void ClearPending();
    std::unique_ptr<PuzzleMaskObject> puzzleMaskObject = std::make_unique<PuzzleMaskObject>();
    std::shared_ptr<platform::Texture> puzzleMaskTexture;
    SpriteManager spriteManager;
    AnswerResultType answerType = AnswerResultType::None;
    double answerTime = -1;
    double unsolvedTime = -1;
};

} // namespace zk
