/*
 * Computes a UI rectangle from its parent's rectangle and edits the object tree that owns children
 * and behaviours. Parents and scenes hold their objects through unique_ptr, so moving an object
 * hands that pointer from one list to another and its address stays the same. Edits mark the
 * picture as changed, and those that affect hook order or enabled state in a live tree are passed
 * on to the current engine's inner state. Without an engine the tree can still be built and
 * searched, but nothing is woken.
 */
#include "platform/scene/game_object.h"

#include <algorithm>

#include "platform/scene/engine_impl.h"
#include "platform/system/debug_log.h"

namespace zk::platform {

// ----- RectTransform

void RectTransform::Changed() { Engine::MarkChanged(); }

// Like the setters below, returns early when the value is the same, so setting a property to its
// current value every frame does not cause a redraw.
RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (anchorMin == min && anchorMax == max) return *this;
    anchorMin = min;
    anchorMax = max;
    Changed();
    return *this;
}
RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
    if (anchoredPosition == position) return *this;
    anchoredPosition = position;
    Changed();
    return *this;
}
RectTransform& RectTransform::SetSizeDelta(Vec2 size) {
    if (sizeDelta == size) return *this;
    sizeDelta = size;
    Changed();
    return *this;
}
RectTransform& RectTransform::SetPivot(Vec2 value) {
    if (pivot == value) return *this;
    pivot = value;
    Changed();
    return *this;
}
RectTransform& RectTransform::SetScale(Vec2 value) {
    if (scale == value) return *this;
    scale = value;
    Changed();
    return *this;
}

// The margins become a size relative to the parent and a shift of the centre. In a parent 200
// wide, left 10 and right 30 give a size delta of -40 and a position of -10: width 160, from 10 to
// 170.
RectTransform& RectTransform::Stretch(float left, float top, float right, float bottom) {
    SetAnchors({0, 0}, {1, 1});
    SetPivot({0.5f, 0.5f});
    SetSizeDelta({-(left + right), -(top + bottom)});
    SetAnchoredPosition({(left - right) / 2, (top - bottom) / 2});
    return *this;
}

// Uses the pivot as it is now, so set the pivot first; changing it later moves the rectangle. With
// pivot 0.5, offsets 10 and 110 give size 100 and position 60.
RectTransform& RectTransform::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
    const Vec2 size = offsetMax - offsetMin;
    SetSizeDelta(size);
    SetAnchoredPosition(offsetMin + size * pivot);
    return *this;
}

// The pivot equals the anchor, so anchor (1, 1) with position (-10, -10) keeps the bottom right
// corner 10 units inside the parent's.
RectTransform& RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    SetAnchors(anchor, anchor);
    SetPivot(anchor);
    SetSizeDelta(size);
    SetAnchoredPosition(position);
    return *this;
}

RectTransform& RectTransform::SetFitAspect(float widthOverHeight) {
    if (fitAspect == widthOverHeight) return *this;
    fitAspect = widthOverHeight;
    Changed();
    return *this;
}

// Size is the anchored share of the parent plus sizeDelta. The pivot point is found between the
// anchors, and the top left corner is measured back from it.
RectF RectTransform::LocalRect(const RectF& parentRect) const {
    const Vec2 parentSize{parentRect.width, parentRect.height};
    const Vec2 parentTopLeft{parentRect.x, parentRect.y};
    const Vec2 size = (anchorMax - anchorMin) * parentSize + sizeDelta;
    const Vec2 anchorPoint{Lerp(anchorMin.x, anchorMax.x, pivot.x), Lerp(anchorMin.y, anchorMax.y, pivot.y)};
    const Vec2 pivotPoint = parentTopLeft + anchorPoint * parentSize + anchoredPosition;
    const Vec2 topLeft = pivotPoint - size * pivot;
    // Also keeps the divisions below away from a zero height or aspect.
    if (fitAspect <= 0 || size.x <= 0 || size.y <= 0) return {topLeft.x, topLeft.y, size.x, size.y};
    // Shrinks the side that is too long and centres the result: 200 x 100 with aspect 1 becomes
    // 100 x 100, moved 50 to the right.
    const Vec2 fitted =
        size.x / size.y > fitAspect ? Vec2{size.y * fitAspect, size.y} : Vec2{size.x, size.x / fitAspect};
    const Vec2 fittedTopLeft = topLeft + (size - fitted) * 0.5f;
    return {fittedTopLeft.x, fittedTopLeft.y, fitted.x, fitted.y};
}

// ----- GameObject

namespace {
// Null while no engine exists; each caller checks for it.
Engine::Impl* Impl() { return Engine::Exists() ? &Engine::Current().Internals() : nullptr; }
} // namespace

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) { rect.owner = this; }

GameObject::~GameObject() = default;

void GameObject::SetName(std::string value) {
    name = std::move(value);
    Engine::MarkChanged();
}

std::string GameObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

GameObject& GameObject::Root() {
    GameObject* o = this;
    while (o->parent)
        o = o->parent;
    return *o;
}

// The child takes over the parent's live flag, so behaviours attached to it later are woken or
// left asleep accordingly.
GameObject& GameObject::AddChild(std::string childName) {
    auto child = std::make_unique<GameObject>(std::move(childName));
    child->parent = this;
    child->live = live;
    auto& added = *child;
    children.push_back(std::move(child));
    if (live) {
        Engine::MarkChanged();
        if (auto* impl = Impl()) impl->ChildrenChanged(this);
    }
    return added;
}

std::size_t GameObject::SiblingCount() const {
    if (parent) return parent->children.size();
    return scene ? scene->roots.size() : 1;
}

// An object with neither parent nor scene searches its own children, does not find itself and gets
// 0.
int GameObject::SiblingIndex() const {
    const auto& list = parent ? parent->children : (scene ? scene->roots : children);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

// The index is the final position, counted after removal: moving A to 2 in A B C D gives B C A D.
// Out-of-range values are clamped.
void GameObject::SetSiblingIndex(int index) {
    auto* list = parent ? &parent->children : (scene ? &scene->roots : nullptr);
    if (!list || list->empty()) return;
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) return;
    auto moving = std::move((*list)[from]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + to, std::move(moving));
    Engine::MarkChanged();
    if (auto* impl = Impl()) impl->HooksChanged(); // the order of the hooks
}

// A negative index appends. Moving under itself or a descendant is refused, since the subtree
// would then own itself.
void GameObject::SetParent(GameObject& newParent, int siblingIndex) {
    if (&newParent == parent || newParent.IsDescendantOf(*this) || &newParent == this) {
        if (&newParent == parent && siblingIndex >= 0) SetSiblingIndex(siblingIndex);
        return;
    }
    std::unique_ptr<GameObject> self;
    auto* list = parent ? &parent->children : (scene ? &scene->roots : nullptr);
    if (!list) return;
    for (auto it = list->begin(); it != list->end(); ++it) {
        if (it->get() == this) {
            self = std::move(*it);
            list->erase(it);
            break;
        }
    }
    if (!self) return;
    GameObject* oldParent = parent;
    // Only a root refers to its scene directly; a child reaches it through Root().
    scene = nullptr;
    parent = &newParent;
    auto& target = newParent.children;
    const auto at = siblingIndex < 0 ? target.size() : std::min<std::size_t>(siblingIndex, target.size());
    target.insert(target.begin() + static_cast<long>(at), std::move(self));
    Engine::MarkChanged();
    if (auto* impl = Impl()) {
        impl->HooksChanged();
        // Joining a live tree for the first time wakes the subtree. One already live only needs
        // its enabled state worked out again, because the new ancestors may be inactive.
        if (newParent.live && !live) {
            impl->MakeLive(*this);
            impl->WakeTree(*this);
        } else if (live) {
            impl->UpdateEnabledState(*this, true);
        }
        if (oldParent) impl->ChildrenChanged(oldParent);
        impl->ChildrenChanged(&newParent);
    }
}

// Searches depth first, so a match deep under the first child wins over the second child itself.
GameObject* GameObject::FindChild(std::string_view childName) const {
    for (const auto& c : children) {
        if (c->name == childName) return c.get();
        if (auto* found = c->FindChild(childName)) return found;
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindChildren(std::string_view childName) const {
    std::vector<GameObject*> found;
    std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
        for (const auto& c : o.children) {
            if (c->name == childName) found.push_back(c.get());
            walk(*c);
        }
    };
    walk(*this);
    return found;
}

// Relative to this object, whose own name is not part of the path; an empty path returns the
// object itself. Each step takes the first child of that name and never goes back to try a
// namesake.
GameObject* GameObject::FindPath(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const auto step = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : at->children) {
            if (c->name == step) {
                next = c.get();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* o = parent; o; o = o->parent)
        if (o == &ancestor) return true;
    return false;
}

// An inactive ancestor is enough to make the object inactive, whatever its own flag says.
bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent)
        if (!o->activeSelf) return false;
    return !destroyed;
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    Engine::MarkChanged();
    if (live)
        if (auto* impl = Impl()) impl->UpdateEnabledState(*this, true);
}

// The owner is set before waking, so the behaviour's hooks can already reach their object. While
// waking is deferred, it is queued instead.
void GameObject::AttachBehaviour(std::unique_ptr<Behaviour> behaviour) {
    behaviour->object = this;
    Behaviour& added = *behaviour;
    behaviours.push_back(std::move(behaviour));
    Engine::MarkChanged();
    if (!live) return;
    if (auto* impl = Impl()) {
        if (impl->wakeDeferral > 0) {
            impl->wakeQueue.push_back(&added);
        } else {
            impl->Wake(added);
        }
    }
}

// Disabling comes before OnDestroy, which runs only for a behaviour that was awoken; its routines
// end last.
void GameObject::DestroyComponent(Behaviour& behaviour) {
    if (behaviour.destroyed) return;
    auto* impl = Impl();
    if (impl && live) {
        impl->Disable(behaviour);
        if (behaviour.awoken) impl->Guard("OnDestroy", behaviour, [&] { behaviour.OnDestroy(); });
        impl->EndRoutinesOf(behaviour);
    }
    behaviour.destroyed = true;
    for (auto it = behaviours.begin(); it != behaviours.end(); ++it) {
        if (it->get() == &behaviour) {
            if (impl) {
                // Ownership is kept here instead of freeing at once, because the behaviour may be
                // destroying itself from its own hook.
                impl->deadBehaviours.push_back(std::move(*it));
            } else {
                it->reset();
            }
            behaviours.erase(it);
            break;
        }
    }
    Engine::MarkChanged();
}

// Works on a snapshot, since handlers may add or destroy behaviours; those added meanwhile do not
// get this message.
bool GameObject::SendMessage(std::string_view message) {
    bool any = false;
    std::vector<Behaviour*> snapshot;
    for (auto& b : behaviours)
        snapshot.push_back(b.get());
    for (auto* b : snapshot) {
        if (b->destroyed) continue;
        if (auto* impl = Impl()) {
            // The call stands before the "or", so an earlier success does not skip later handlers.
            impl->Guard("a message handler", *b, [&] { any = b->ReceiveMessage(message) || any; });
        } else {
            any = b->ReceiveMessage(message) || any;
        }
    }
    return any;
}

void GameObject::Destroy(GameObject& object) {
    if (object.destroyed) return;
    if (auto* impl = Impl()) {
        impl->DestroyTree(object);
    }
}

// Moves the whole tree containing the object, not just the object. Nothing happens if its root is
// in no scene or is already kept.
void GameObject::DontDestroyOnLoad(GameObject& object) {
    auto* impl = Impl();
    if (!impl) return;
    GameObject& root = object.Root();
    if (!root.scene || root.scene == impl->kept.get()) return;
    auto& list = root.scene->roots;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &root) {
            auto moving = std::move(*it);
            list.erase(it);
            moving->scene = impl->kept.get();
            impl->kept->roots.push_back(std::move(moving));
            impl->HooksChanged();
            return;
        }
    }
}

// The active scene is searched first, so it wins when a kept object has the same path.
GameObject* GameObject::Find(std::string_view path) {
    auto* impl = Impl();
    if (!impl) return nullptr;
    if (impl->active)
        if (auto* found = impl->active->Find(path)) return found;
    return impl->kept->Find(path);
}

} // namespace zk::platform
