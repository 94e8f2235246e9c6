#pragma once
// Layout behaviours that place the children of their object, in sibling order, whenever the children or
// the object's size change. Inactive children take no place.
//
//   Stack: one after another, down (Column) or across (Row), each keeping its own size along the stack
//          (its size delta) and stretched across it unless told otherwise; the block of children sits
//          at the start, the centre or the end of the object. Placement is by anchors, so it holds at
//          any size of the object without arranging again.
//   Grid:  rows of a fixed number of equal cells, left to right, then down.
#include "platform/scene/behaviour.h"
#include "platform/scene/geometry.h"

namespace zk::ui {

class StackLayout : public platform::Behaviour {
public:
    enum class Axis { Column, Row };
    enum class Align { Start, Center, End };

    explicit StackLayout(Axis axis = Axis::Column, float spacingUnits = 0, Align align = Align::Start)
        : axis(axis), spacing(spacingUnits), align(align) {}

    void SetPadding(float left, float top, float right, float bottom);
    // Children keep their own size across the stack too, centred.
    void SetStretchAcross(bool value);
    void Arrange();

    void Awake() override { Arrange(); }
    void OnTransformChildrenChanged() override { Arrange(); }
    void Update() override; // follows children shown, hidden or resized

private:
    Axis axis;
    float spacing;
    Align align;
    float padLeft = 0, padTop = 0, padRight = 0, padBottom = 0;
    bool stretchAcross = true;
    float arrangedSignature = -1;
    float Signature() const;
};

// Keeps its object at most `widestUnits` wide and no wider than its parent less `marginUnits` on each
// side: a card made for the reference width, on a screen narrower than that.
class FitParentWidth : public platform::Behaviour {
public:
    FitParentWidth(float widestUnits, float marginUnits) : widest(widestUnits), margin(marginUnits) {}
    void Awake() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
    float widest, margin;
};

// Gives each child of its object (a list of at most `slots` rows, stacked with `spacingUnits` between
// them) an equal share of the object's height, no taller than `tallestUnits`: a full list always fits,
// and its rows are as tall as the screen allows, which a small window needs for readable text.
class EvenRows : public platform::Behaviour {
public:
    EvenRows(int slots, float spacingUnits, float tallestUnits)
        : slots(slots), spacing(spacingUnits), tallest(tallestUnits) {}
    void Update() override;

private:
    int slots;
    float spacing, tallest;
};

class GridLayout : public platform::Behaviour {
public:
    GridLayout(int columns, platform::Vec2 cellUnits, platform::Vec2 spacingUnits)
        : columns(columns), cell(cellUnits), spacing(spacingUnits) {}
    void Arrange();
    void Awake() override { Arrange(); }
    void OnTransformChildrenChanged() override { Arrange(); }

private:
    int columns;
    platform::Vec2 cell, spacing;
};

} // namespace zk::ui
