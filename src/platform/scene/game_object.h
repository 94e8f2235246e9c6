#pragma once
// The scene tree: named objects that own their children and behaviours.
//
// Every object has a rect transform that places it inside its parent's rect. Layout units are those of
// the camera that draws the tree (see camera.h); x grows to the right and y downwards. Anchors are
// fractions of the parent's rect ((0, 0) its top-left corner, (1, 1) its bottom-right one):
//   size        = (anchorMax - anchorMin) * parentSize + sizeDelta
//   pivot point = parentTopLeft + lerp(anchorMin, anchorMax, pivot) * parentSize + anchoredPosition
//   rect        = the rect of that size whose point at fraction `pivot` is the pivot point
// then the object and its subtree are scaled by `scale` about the pivot point.
//
// Destroying an object takes it out of the tree at once (OnDisable and OnDestroy run then) and frees it
// at the end of the frame, so the code that destroyed it may go on using it until it returns.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/geometry.h"

namespace zk::platform {

class Scene;

class RectTransform {
public:
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    Vec2 SizeDelta() const { return sizeDelta; }
    Vec2 Pivot() const { return pivot; }
    Vec2 Scale() const { return scale; }

    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetAnchoredPosition(Vec2 position);
    RectTransform& SetSizeDelta(Vec2 size);
    RectTransform& SetPivot(Vec2 value);
    RectTransform& SetScale(Vec2 value);

    // Shorthands. Stretch: fill the parent, less the margins. Place: a fixed size at an anchor point of
    // the parent (pivot there too), moved by `position`.
    RectTransform& Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
    // The corners' distances from the anchors: top-left (offsetMin) and bottom-right (offsetMax).
    RectTransform& SetOffsets(Vec2 offsetMin, Vec2 offsetMax);
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (Vec2{1, 1} - pivot); }
    RectTransform& Place(Vec2 anchor, Vec2 position, Vec2 size);
    // With an aspect (width over height) above 0, the rect is the largest of that shape inside the one its
    // anchors and offsets give, centred in it: a picture that keeps its shape in any window. 0: none.
    RectTransform& SetFitAspect(float widthOverHeight);
    float FitAspect() const { return fitAspect; }

    // The rect in the parent's layout space, before this object's own scale, for a parent rect.
    RectF LocalRect(const RectF& parentRect) const;

private:
    friend class GameObject;
    void Changed();
    GameObject* owner = nullptr;
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0}, sizeDelta{100, 100};
    Vec2 pivot{0.5f, 0.5f}, scale{1, 1};
    float fitAspect = 0;
};

class GameObject {
public:
    explicit GameObject(std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value);
    // "Root/Child/Name" from the scene root.
    std::string Path() const;

    // ----- tree
    GameObject* Parent() const { return parent; }
    GameObject& Root();
    std::size_t ChildCount() const { return children.size(); }
    GameObject& Child(std::size_t index) const { return *children.at(index); }
    // A new, empty child, last among its siblings (drawn on top of them).
    GameObject& AddChild(std::string childName);
    // Moves this object under another parent (at siblingIndex, or last when -1). Null is not allowed:
    // roots belong to scenes.
    void SetParent(GameObject& newParent, int siblingIndex = -1);
    int SiblingIndex() const;
    // Later siblings are drawn over earlier ones and get taps first.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingCount()) - 1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    // The first descendant of that name (depth first, in sibling order), inactive ones included.
    GameObject* FindChild(std::string_view childName) const;
    // Every descendant of that name, in the same order.
    std::vector<GameObject*> FindChildren(std::string_view childName) const;
    // A descendant by relative path "Board/Example"; null when a step is missing.
    GameObject* FindPath(std::string_view path) const;
    bool IsDescendantOf(const GameObject& ancestor) const;

    // ----- activity
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    // OnEnable / OnDisable run on the subtree's behaviours that change state.
    void SetActive(bool value);

    // ----- behaviours
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Behaviour, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *owned;
        AttachBehaviour(std::move(owned));
        return added;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& b : behaviours)
            if (auto* t = dynamic_cast<T*>(b.get()); t && !b->destroyed) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    // This object and its descendants, depth first, inactive ones included.
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& c : children)
            if (auto* t = c->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> found;
        CollectComponents<T>(found);
        return found;
    }
    std::size_t BehaviourCount() const { return behaviours.size(); }
    Behaviour& BehaviourAt(std::size_t index) const { return *behaviours.at(index); }
    // Removes one behaviour (OnDisable, OnDestroy); it is freed at the end of the frame.
    void DestroyComponent(Behaviour& behaviour);

    // Calls the named message handler on each of this object's behaviours that has one; false when none
    // had.
    bool SendMessage(std::string_view message);

    // ----- layout
    RectTransform& Rect() { return rect; }
    const RectTransform& Rect() const { return rect; }
    // The last laid-out rect in window pixels (after scales), and the pixels per layout unit there.
    RectF ScreenRect() const { return screenRect; }
    float PixelsPerUnit() const { return pixelsPerUnit; }

    // ----- life
    // Takes the object out of the tree now; freed at the end of the frame. Destroying twice is harmless.
    static void Destroy(GameObject& object);
    bool IsDestroyed() const { return destroyed; }
    // Keeps a root object (and its subtree) when scenes change; an object that is not a root moves its
    // root.
    static void DontDestroyOnLoad(GameObject& object);
    // An object of a loaded scene (or kept across scenes) by path "Game/Board/Example", inactive ones
    // included; null when there is none.
    static GameObject* Find(std::string_view path);

    // True while part of the live tree (a scene that is shown, or kept).
    bool IsLive() const { return live; }

private:
    friend class Engine;
    friend class Scene;
    friend class RectTransform;
    void AttachBehaviour(std::unique_ptr<Behaviour> behaviour);
    std::size_t SiblingCount() const;
    template <class T>
    void CollectComponents(std::vector<T*>& found) const {
        for (const auto& b : behaviours)
            if (auto* t = dynamic_cast<T*>(b.get()); t && !b->destroyed) found.push_back(t);
        for (const auto& c : children)
            c->template CollectComponents<T>(found);
    }

    std::string name;
    GameObject* parent = nullptr;
    Scene* scene = nullptr; // for roots
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Behaviour>> behaviours;
    RectTransform rect;
    bool activeSelf = true;
    bool destroyed = false;
    bool live = false;
    RectF screenRect;
    float pixelsPerUnit = 1;
};

} // namespace zk::platform
