/*
 * Sizes and positions objects from the measures of their parent or children. StackLayout and
 * GridLayout place active children by anchors and offsets; the stack also compares a signature of
 * its children each frame to learn whether to arrange again. FitParentWidth and EvenRows convert
 * on-screen pixels to units every frame and write a size only where it differs, and a column stack
 * on the same object notices new row heights through its signature.
 */
#include "ui/layout.h"

#include <algorithm>

#include "platform/scene/game_object.h"

namespace zk::ui {

using platform::GameObject;
using platform::Vec2;

void StackLayout::SetPadding(float left, float top, float right, float bottom) {
    padLeft = left;
    padTop = top;
    padRight = right;
    padBottom = bottom;
    Arrange();
}

void StackLayout::SetStretchAcross(bool value) {
    stretchAcross = value;
    Arrange();
}

// What the arrangement depends on: which children take place and their sizes.
float StackLayout::Signature() const {
    // Scaling by 1.5 makes order count and the added 1 makes zero-sized children count: sizes 10,
    // 20 give 11 * 1.5 + 21 = 37.5, but 20, 10 give 42.5.
    float signature = 0;
    const GameObject& self = Object();
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        const GameObject& child = self.Child(i);
        if (!child.ActiveSelf()) continue;
        const Vec2 size = child.Rect().SizeDelta();
        signature = signature * 1.5f + 1 + (axis == Axis::Column ? size.y : size.x);
    }
    return signature;
}

void StackLayout::Update() {
    if (Signature() != arrangedSignature) Arrange();
}

void StackLayout::Arrange() {
    GameObject& self = Object();
    // Placement changes sizes only across the stack, so this value still matches at the next
    // Update and the stack isn't arranged every frame.
    arrangedSignature = Signature();

    std::vector<GameObject*> shown;
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        if (self.Child(i).ActiveSelf()) shown.push_back(&self.Child(i));
    }
    const bool column = axis == Axis::Column;
    float total = 0;
    for (auto* child : shown)
        total += column ? child->Rect().SizeDelta().y : child->Rect().SizeDelta().x;
    total += spacing * static_cast<float>(shown.empty() ? 0 : shown.size() - 1);

    // The block is anchored at the start, centre or end of the object along the stack.
    const float padStart = column ? padTop : padLeft, padEnd = column ? padBottom : padRight;
    const float anchor = align == Align::Start ? 0.0f : align == Align::Center ? 0.5f : 1.0f;
    // Two children of 100 with spacing 20 and no padding total 220: centred, they start at -110
    // and 10 from the anchor; at the end, at -220 and -100.
    float cursor = align == Align::Start    ? padStart
                   : align == Align::Center ? (padStart - padEnd - total) / 2
                                            : -padEnd - total;

    for (auto* child : shown) {
        auto& r = child->Rect();
        const Vec2 size = r.SizeDelta();
        if (column) {
            if (stretchAcross) {
                r.SetAnchors({0, anchor}, {1, anchor});
                // Between two anchors the delta adds to the parent's width: left 30 and right 10
                // make it 40 less, and the shift of 10 below puts the left edge at 30.
                r.SetSizeDelta({-(padLeft + padRight), size.y});
            } else {
                r.SetAnchors({0.5f, anchor}, {0.5f, anchor});
            }
            r.SetPivot({0.5f, 0});
            r.SetAnchoredPosition({(padLeft - padRight) / 2, cursor});
            cursor += size.y + spacing;
        } else {
            if (stretchAcross) {
                r.SetAnchors({anchor, 0}, {anchor, 1});
                r.SetSizeDelta({size.x, -(padTop + padBottom)});
            } else {
                r.SetAnchors({anchor, 0.5f}, {anchor, 0.5f});
            }
            r.SetPivot({0, 0.5f});
            r.SetAnchoredPosition({cursor, (padTop - padBottom) / 2});
            cursor += size.x + spacing;
        }
    }
}

void GridLayout::Arrange() {
    GameObject& self = Object();
    int index = 0;
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        GameObject& child = self.Child(i);
        if (!child.ActiveSelf()) continue;
        // A hidden child leaves no hole, as index counts active ones: with 3 columns, index 4
        // lands in column 1, row 1. columns must not be 0.
        const int col = index % columns, row = index / columns;
        auto& r = child.Rect();
        r.SetAnchors({0, 0}, {0, 0});
        r.SetPivot({0, 0});
        r.SetSizeDelta(cell);
        r.SetAnchoredPosition(
            {static_cast<float>(col) * (cell.x + spacing.x), static_cast<float>(row) * (cell.y + spacing.y)});
        ++index;
    }
}

void FitParentWidth::Fit() {
    const GameObject* parent = Object().Parent();
    if (!parent || parent->PixelsPerUnit() <= 0) return;
    const float room = parent->ScreenRect().width / parent->PixelsPerUnit() - 2 * margin;
    // Without room the widest stands in, instead of a negative width.
    const float width = room > 0 ? std::min(widest, room) : widest;
    auto& rect = Object().Rect();
    if (rect.SizeDelta().x != width) rect.SetSizeDelta({width, rect.SizeDelta().y});
}

void EvenRows::Update() {
    const GameObject& list = Object();
    if (list.PixelsPerUnit() <= 0 || slots <= 0) return;
    const float height = list.ScreenRect().height / list.PixelsPerUnit();
    // Divided by slots, not by children, so short lists keep the row height of full ones: height
    // 600, 5 slots and spacing 10 give (600 - 40) / 5 = 112.
    const float share = (height - spacing * static_cast<float>(slots - 1)) / static_cast<float>(slots);
    if (share <= 0) return;
    const float row = std::min(tallest, share);
    for (std::size_t i = 0; i < list.ChildCount(); ++i) {
        auto& rect = list.Child(i).Rect();
        if (rect.SizeDelta().y != row) rect.SetSizeDelta({rect.SizeDelta().x, row});
    }
}

} // namespace zk::ui
