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

void StackLayout::Update() {
    const auto size = Object().ScreenRect();
    const Vec2 now{size.width, size.height};
    if (!(now == arrangedFor) || arrangedChildren != Object().ChildCount()) Arrange();
}

void StackLayout::Arrange() {
    GameObject& self = Object();
    const auto rect = self.ScreenRect();
    arrangedFor = {rect.width, rect.height};
    arrangedChildren = self.ChildCount();

    std::vector<GameObject*> shown;
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        if (self.Child(i).ActiveSelf()) shown.push_back(&self.Child(i));
    }
    const bool column = axis == Axis::Column;
    float total = 0;
    for (auto* child : shown)
        total += column ? child->Rect().SizeDelta().y : child->Rect().SizeDelta().x;
    total += spacing * static_cast<float>(shown.empty() ? 0 : shown.size() - 1);

    // Positions are relative to the parent's top-left corner, so they need no knowledge of its size
    // except for the leftover room, which is measured in layout units from its own size delta and
    // anchors at the last layout.
    const float ppu = self.PixelsPerUnit() > 0 ? self.PixelsPerUnit() : 1;
    const float room =
        (column ? rect.height : rect.width) / ppu - (column ? padTop + padBottom : padLeft + padRight);
    float gap = spacing;
    float cursor = column ? padTop : padLeft;
    const float spare = std::max(0.0f, room - total);
    if (align == Align::Center) cursor += spare / 2;
    if (align == Align::End) cursor += spare;
    if (align == Align::Spread && shown.size() > 1) gap += spare / static_cast<float>(shown.size() - 1);

    for (auto* child : shown) {
        auto& r = child->Rect();
        const Vec2 size = r.SizeDelta();
        if (column) {
            if (stretchAcross) {
                r.SetAnchors({0, 0}, {1, 0});
                r.SetPivot({0.5f, 0});
                r.SetSizeDelta({-(padLeft + padRight), size.y});
                r.SetAnchoredPosition({(padLeft - padRight) / 2, cursor});
            } else {
                r.SetAnchors({0.5f, 0}, {0.5f, 0});
                r.SetPivot({0.5f, 0});
                r.SetAnchoredPosition({(padLeft - padRight) / 2, cursor});
            }
            cursor += size.y + gap;
        } else {
            if (stretchAcross) {
                r.SetAnchors({0, 0}, {0, 1});
                r.SetPivot({0, 0.5f});
                r.SetSizeDelta({size.x, -(padTop + padBottom)});
                r.SetAnchoredPosition({cursor, (padTop - padBottom) / 2});
            } else {
                r.SetAnchors({0, 0.5f}, {0, 0.5f});
                r.SetPivot({0, 0.5f});
                r.SetAnchoredPosition({cursor, (padTop - padBottom) / 2});
            }
            cursor += size.x + gap;
        }
    }
}

void GridLayout::Arrange() {
    GameObject& self = Object();
    int index = 0;
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        GameObject& child = self.Child(i);
        if (!child.ActiveSelf()) continue;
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

} // namespace zk::ui
