/*
 * Turns answers and timeouts into changes of the picture's grid, and holds back the outcome until
 * the effect over the cell has ended. Each change goes to three places that must agree: the sets
 * in PuzzleMaskObject, the saved ViewData and the mask texture. Start brings them in line from the
 * saved picture; after that OnExampleProcess and OnTimerStopped move one cell at a time and note a
 * pending time. OnExampleFxComplete, or ReportNow when the game is interrupted, clears that note
 * and raises the outcome on the hub. If a right answer or a timeout finds no cell to move, the
 * outcome is raised at once.
 */
#include "play/single/puzzle_control.h"

#include <iterator>

#include "core/events/game_event_manager.h"
#include "core/helpers/image_extension.h"
#include "core/profile/player_data.h"
#include "platform/animation/particles.h"
#include "platform/render/material.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"

namespace zk {
namespace {
using H = GameEventManager;
}

// ----- PuzzleMaskObject

PuzzleMaskObject::PuzzleMaskObject() : r(platform::PlatformRandom::FromClock()) {
    for (int i = 0; i < maxItems; ++i)
        closed.insert(i);
}

PuzzleMaskObject::PuzzleMaskObject(const std::vector<int>& openCells)
    : r(platform::PlatformRandom::FromClock()) {
    for (const int cell : openCells)
        if (cell >= 0 && cell < maxItems) opened.insert(cell);
    // Every cell ends up in exactly one of the two sets. The list 5, 5, 130 gives one open cell
    // and 119 closed ones.
    for (int i = 0; i < maxItems; ++i)
        if (!opened.contains(i)) closed.insert(i);
}

// Moving a cell instead of copying it keeps the two sets disjoint and their total at 120, which
// IsEmpty relies on.
int PuzzleMaskObject::Move(std::set<int>& from, std::set<int>& to) {
    if (from.empty()) return -1;
    auto at = from.begin();
    // The step has to lie between 0 and size - 1, as the end of the set cannot be read. A single
    // cell is taken without a draw.
    if (from.size() > 1) std::advance(at, r.Next(static_cast<int>(from.size())));
    // Copied out first, because erase makes the iterator invalid.
    const int cell = *at;
    from.erase(at);
    to.insert(cell);
    return cell;
}

// Index 57 gives row 5 and column 7, with the effect at 30 * 7 - 135 = 75 and 30 * 5 - 90 = 60.
std::optional<GameFieldPos> PuzzleMaskObject::GetPosition(int index) {
    if (index < 0 || index >= maxItems) return std::nullopt;
    GameFieldPos pos;
    pos.Y = index / WIDTH;
    pos.X = index % WIDTH;
    pos.fxX = 30 * pos.X - 135;
    pos.fxY = 30 * pos.Y - 90;
    return pos;
}

// ----- MaskTextureObject

std::shared_ptr<platform::Texture> MaskTextureObject::Create() {
    return platform::Texture::Create(Size, Size);
}

void MaskTextureObject::Set(int x, int y, bool state, platform::Texture& texture, int cellSize) {
    const platform::Color32 colour =
        state ? platform::Color32{0, 0, 0, 255} : platform::Color32{255, 255, 255, 255};
    // Cell (7, 5) fills 42 x 42 pixels from x = 294 and y = 5 * 42 + 8 = 218. The top row starts
    // at 470 and ends at 511, the texture's last row.
    texture.SetPixels(x * cellSize, y * cellSize + RowOffset, cellSize, cellSize, colour);
    texture.Apply();
}

// ----- PuzzleControl

void PuzzleControl::OnEnable() {
    H::OnExampleProcess.Subscribe(this, &PuzzleControl::OnExampleProcess);
    H::OnExampleFxComplete.Subscribe(this, &PuzzleControl::OnExampleFxComplete);
    H::OnTimerStopped.Subscribe(this, &PuzzleControl::OnTimerStopped);
}

// Each pair of object and method matches one in OnEnable; an event added there has to be removed
// here too.
void PuzzleControl::OnDisable() {
    H::OnExampleProcess.Unsubscribe(this, &PuzzleControl::OnExampleProcess);
    H::OnExampleFxComplete.Unsubscribe(this, &PuzzleControl::OnExampleFxComplete);
    H::OnTimerStopped.Unsubscribe(this, &PuzzleControl::OnTimerStopped);
}

void PuzzleControl::Start() {
    ImageModel& image = PlayerData::Data->CurrentPuzzle();
    // Both conditions are needed: a picture being solved but with no open cell starts from a
    // closed grid as well.
    const bool continued = image.Solving() && !image.ViewData.empty();
    if (continued) {
        puzzleMaskObject = std::make_unique<PuzzleMaskObject>(image.ViewData);
    } else {
        puzzleMaskObject = std::make_unique<PuzzleMaskObject>();
        // A picture that starts closed keeps no open cells in its progress either, so that the screen
        // and the saved picture agree.
        image.ViewData.clear();
    }
    puzzleMaskTexture = MaskTextureObject::Create();
    if (continued) {
        for (const int cell : image.ViewData) {
            // A stored index outside the grid has no position and is skipped, just as the mask
            // object's constructor leaves it out.
            if (const auto pos = PuzzleMaskObject::GetPosition(cell))
                MaskTextureObject::Set(pos->X, pos->Y, true, *puzzleMaskTexture);
        }
    }
    if (closedImage) {
        ImageExtension::CenterSprite(*closedImage, spriteManager.GetImage(image, false), false);
        auto material = closedImage->GetMaterial();
        // A material that already reveals by mask is kept, and only its textures and region are
        // set anew.
        if (!material || material->GetKind() != platform::Material::Kind::RevealByMask) {
            material = platform::Material::Create(platform::Material::Kind::RevealByMask);
            closedImage->SetMaterial(material);
        }
        material->SetTexture("_AltTex", spriteManager.GetImage(image, true).texture);
        material->SetMaskRegion(MaskTextureObject::Region());
        // Later answers paint into this same texture and do not touch the material again.
        material->SetTexture("_SeeTex", puzzleMaskTexture);
    }
}

// A time below 0 and the type None both mean that nothing waits, so a real time of 0 still counts
// as pending.
void PuzzleControl::ClearPending() {
    answerType = AnswerResultType::None;
    answerTime = -1;
    unsolvedTime = -1;
}

void PuzzleControl::PlayEffect(bool opened, platform::Vec2 at) {
    platform::ParticleSystem* fx = opened ? correctFx : incorrectFx;
    if (!fx) return;
    auto& rect = fx->Object().Rect();
    // Both anchors at one point with no offset tie the effect to a fraction of the picture,
    // whatever its size on screen.
    rect.SetAnchors(at, at);
    rect.SetAnchoredPosition({0, 0});
    fx->Play();
}

void PuzzleControl::HandlePuzzlePiece(int index, bool opened) {
    const auto pos = PuzzleMaskObject::GetPosition(index);
    if (!pos) return;
    // Over the cell as the picture shows it: columns from the left, rows from the bottom.
    PlayEffect(opened, {(static_cast<float>(pos->X) + 0.5f) / PuzzleMaskObject::WIDTH,
                        1.0f - (static_cast<float>(pos->Y) + 0.5f) / PuzzleMaskObject::HEIGHT});
    if (puzzleMaskTexture) MaskTextureObject::Set(pos->X, pos->Y, opened, *puzzleMaskTexture);
}

void PuzzleControl::OnExampleProcess(AnswerResultType result, double seconds) {
    ImageModel& image = PlayerData::Data->CurrentPuzzle();
    if (result == AnswerResultType::Correct) {
        const int cell = puzzleMaskObject->OpenNext();
        if (cell >= 0) {
            image.UpdateViewData(cell, true);
            answerTime = seconds;
            answerType = AnswerResultType::Correct;
            HandlePuzzlePiece(cell, true);
        }
        // Raised before the answer itself is reported, so the driver's puzzleIsSolved is already
        // set when the award check for the last cell answers.
        if (puzzleMaskObject->IsEmpty()) H::Event_PuzzleEmpty();
        // A picture stored with every cell open has nothing left to open: the answer is reported at once,
        // or input would stay blocked for ever.
        if (cell < 0) {
            ClearPending();
            H::Event_ExampleSolving(AnswerResultType::Correct, seconds);
        }
        return;
    }
    // Any result other than Correct comes here and costs an open cell if there is one.
    const int cell = puzzleMaskObject->CloseNext();
    if (cell >= 0) {
        image.UpdateViewData(cell, false);
        answerTime = seconds;
        answerType = result;
        HandlePuzzlePiece(cell, false);
    } else if (incorrectFx) {
        // No cell to close, but the answer waits for the effect all the same, over the middle of the
        // picture: reported at once, it would show the next sum under the wrong mark of this one.
        answerTime = seconds;
        answerType = AnswerResultType::Incorrect;
        PlayEffect(false, {0.5f, 0.5f});
    } else {
        ClearPending();
        H::Event_ExampleSolving(AnswerResultType::Incorrect, seconds);
    }
}

// Only unsolvedTime is set, not answerType, and that is how OnExampleFxComplete tells a timeout
// from an answer.
void PuzzleControl::OnTimerStopped(double seconds) {
    const int cell = puzzleMaskObject->CloseNext();
    if (cell >= 0) {
        PlayerData::Data->CurrentPuzzle().UpdateViewData(cell, false);
        unsolvedTime = seconds;
        HandlePuzzlePiece(cell, false);
    } else {
        ClearPending();
        H::Event_ExampleUnsolved(seconds);
    }
}

void PuzzleControl::OnExampleFxComplete() {
    // Copies are taken because ClearPending wipes the fields before the report uses them.
    const double unsolved = unsolvedTime;
    const AnswerResultType type = answerType;
    const double time = answerTime;
    if (unsolved < 0 && type == AnswerResultType::None) return; // no answer waits for this effect
    // Cleared before reporting: the report runs the whole chain up to the next example.
    ClearPending();
    if (unsolved >= 0) {
        H::Event_ExampleUnsolved(unsolved);
    } else {
        H::Event_ExampleSolving(type, time);
    }
}

void PuzzleControl::ReportNow() {
    if (unsolvedTime < 0 && answerType == AnswerResultType::None) return;
    // Both effects are stopped, as the pending note does not say which one is playing. With
    // nothing pending the method has already returned and leaves them alone.
    for (platform::ParticleSystem* fx : {correctFx, incorrectFx}) {
        if (!fx) continue;
        fx->Stop();
        fx->Clear();
    }
    OnExampleFxComplete();
}

} // namespace zk
