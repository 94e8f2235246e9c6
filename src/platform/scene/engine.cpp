/*
 * Drives the scene: a frame builds a pending scene, delivers queued input, runs Start and Update,
 * resumes routines, advances animation, then switches scenes and frees what was destroyed. Hooks
 * may change the tree while they run, so the loops that call them walk copied lists, and destroyed
 * objects keep their memory until FreeDead. Drawing, hit tests and Look share the draw list that
 * Layout rebuilds when layoutValid has been cleared; the hook lists are renewed in the same way
 * through hooksValid.
 */
#include "platform/scene/engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/animation/animator.h"
#include "platform/animation/particles.h"
#include "platform/input/input.h"
#include "platform/scene/engine_impl.h"
#include "platform/scene/pointer.h"
#include "platform/system/debug_log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/text.h"

namespace zk::platform {
namespace {
Engine* current = nullptr;
// Lets a destroyed engine hand the role of current engine to the latest one still alive.
std::vector<Engine*>& LiveEngines() {
    static std::vector<Engine*> engines; // in the order constructed
    return engines;
}

void LogFailure(const std::string& where, const char* what) {
    DebugLog::Failure(where + (what ? std::string(": ") + what : std::string()));
}

// Visits an object's own behaviours in the order added, then its children, depth first. It walks
// the live lists, so a visitor that may change the tree needs BehavioursOf instead.
template <class F>
void ForEachBehaviour(GameObject& root, F&& visit) {
    for (std::size_t i = 0; i < root.BehaviourCount(); ++i)
        visit(root.BehaviourAt(i));
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
        ForEachBehaviour(root.Child(i), visit);
}

// A copy of the pointers in tree order, so hooks called while walking it may add or remove
// behaviours. The pointers stay valid because destroyed behaviours are freed in FreeDead.
std::vector<Behaviour*> BehavioursOf(GameObject& root) {
    std::vector<Behaviour*> all;
    ForEachBehaviour(root, [&](Behaviour& b) { all.push_back(&b); });
    return all;
}

bool IsPointerHandler(Behaviour& b) {
    return dynamic_cast<PointerDownHandler*>(&b) || dynamic_cast<PointerUpHandler*>(&b) ||
           dynamic_cast<PointerClickHandler*>(&b);
}
} // namespace

// ----- hooks and life cycle

void Engine::Impl::Guard(const char* hook, Behaviour& b, const std::function<void()>& call) {
    // Whatever a hook throws stops here, so the loops that call hooks go on with the next
    // behaviour. A path of "?" stands for a behaviour without an object.
    try {
        call();
    } catch (const std::exception& e) {
        LogFailure(std::string(hook) + " of " + (b.object ? b.object->Path() : std::string("?")) + " failed",
                   e.what());
    } catch (...) {
        LogFailure(std::string(hook) + " of " + (b.object ? b.object->Path() : std::string("?")) + " failed",
                   nullptr);
    }
}

void Engine::Impl::Wake(Behaviour& b) {
    if (b.awoken || b.destroyed) return;
    // Set before the hook runs, so a nested call cannot run Awake twice. An Awake that throws
    // still counts as done, and OnEnable follows when the behaviour is active.
    b.awoken = true;
    HooksChanged();
    Guard("Awake", b, [&] { b.Awake(); });
    if (b.IsActiveAndEnabled()) Enable(b);
}

void Engine::Impl::Enable(Behaviour& b) {
    // With Disable, keeps OnEnable and OnDisable strictly alternating. If Awake switches the
    // behaviour off and on again, SetEnabled gets here first and runs OnEnable; the call that Wake
    // makes afterwards finds enabledCalled set and returns.
    if (b.enabledCalled || b.destroyed || !b.awoken) return;
    b.enabledCalled = true;
    HooksChanged();
    Guard("OnEnable", b, [&] { b.OnEnable(); });
}

void Engine::Impl::Disable(Behaviour& b) {
    if (!b.enabledCalled) return;
    b.enabledCalled = false;
    HooksChanged();
    Guard("OnDisable", b, [&] { b.OnDisable(); });
}

void Engine::Impl::UpdateEnabledState(GameObject& root, bool endRoutinesWhenInactive) {
    // The state is read again for each behaviour, since the hooks of an earlier one may have
    // changed it. Routines end only if the caller asks for it and the object itself is hidden; a
    // behaviour that is merely disabled keeps them.
    for (auto* b : BehavioursOf(root)) {
        if (b->destroyed || !b->awoken) continue;
        if (b->IsActiveAndEnabled()) {
            Enable(*b);
        } else {
            Disable(*b);
            if (endRoutinesWhenInactive && !b->object->ActiveInHierarchy()) EndRoutinesOf(*b);
        }
    }
}

// Marks the whole tree before any of its behaviours wakes, so an Awake that looks at a child or
// starts a routine finds live objects.
void Engine::Impl::MakeLive(GameObject& root) {
    root.live = true;
    for (auto& c : root.children)
        MakeLive(*c);
}

void Engine::Impl::WakeTree(GameObject& root) {
    for (auto* b : BehavioursOf(root)) {
        // While wakeDeferral is above zero the behaviours are queued in tree order and get no
        // Awake here.
        if (wakeDeferral > 0) {
            wakeQueue.push_back(b);
        } else {
            Wake(*b);
        }
    }
}

void Engine::Impl::EndRoutinesOf(const Behaviour& b) {
    // Only marks them: the caller may be one of these routines, whose frame must last until it
    // suspends.
    for (auto& r : routines)
        if (r->owner == &b) r->ended = true;
}

void Engine::Impl::ChildrenChanged(GameObject* parent) {
    if (!parent || !parent->live) return;
    // Copied because a hook may add a behaviour to this same object and make the vector move.
    std::vector<Behaviour*> list;
    for (auto& b : parent->behaviours)
        list.push_back(b.get());
    for (auto* b : list) {
        if (!b->destroyed && b->awoken)
            Guard("OnTransformChildrenChanged", *b, [&] { b->OnTransformChildrenChanged(); });
    }
}

// Takes the subtree out of its parent or scene first, then runs OnDisable for all its behaviours,
// then OnDestroy, and tells the former parent last. The memory goes to deadObjects, so pointers
// held by code now running stay valid until FreeDead.
void Engine::Impl::DestroyTree(GameObject& object) {
    std::vector<GameObject*> subtree;
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        subtree.push_back(&o);
        for (auto& c : o.children)
            collect(*c);
    };
    collect(object);
    // Read before the flags are cleared below. A tree that was not live skips the hooks and the
    // notice to the parent.
    const bool wasLive = object.live;
    // Out of the tree at once; freed at the end of the frame.
    std::unique_ptr<GameObject> owned;
    GameObject* parent = object.parent;
    auto* list = parent ? &parent->children : (object.scene ? &object.scene->roots : nullptr);
    if (list) {
        for (auto it = list->begin(); it != list->end(); ++it) {
            if (it->get() == &object) {
                // Ownership moves here before the element is erased; erasing it first would free
                // the subtree that the rest of this method works on.
                owned = std::move(*it);
                list->erase(it);
                break;
            }
        }
    }
    if (wasLive) {
        auto all = BehavioursOf(object);
        for (auto* b : all)
            Disable(*b);
        // Objects are flagged between the two rounds: OnDisable still sees them as existing,
        // OnDestroy already sees the whole subtree as destroyed.
        for (auto* o : subtree)
            o->destroyed = true;
        for (auto* b : all) {
            EndRoutinesOf(*b);
            // A behaviour that did not get Awake gets no OnDestroy, and one destroyed earlier gets
            // no second call.
            if (b->awoken && !b->destroyed) Guard("OnDestroy", *b, [&] { b->OnDestroy(); });
            b->destroyed = true;
        }
    } else {
        for (auto* o : subtree)
            o->destroyed = true;
        for (auto* b : BehavioursOf(object))
            b->destroyed = true;
    }
    for (auto* o : subtree)
        o->live = false;
    object.parent = nullptr;
    object.scene = nullptr;
    if (owned) deadObjects.push_back(std::move(owned));
    changed = true;
    layoutValid = false;
    HooksChanged();
    if (wasLive) ChildrenChanged(parent);
}

void Engine::Impl::ForEachLiveRoot(const std::function<void(GameObject&)>& visit) {
    // Copied because a visit may add or destroy roots. The destroyed flag is read just before each
    // visit, so a root destroyed by an earlier one is passed over.
    std::vector<GameObject*> roots;
    if (active) {
        for (auto& r : active->roots)
            roots.push_back(r.get());
    }
    for (auto& r : kept->roots)
        roots.push_back(r.get());
    for (auto* r : roots)
        if (!r->destroyed) visit(*r);
}

// ----- scenes

void Engine::Impl::BuildPending() {
    // Builds a pending scene once; it may then wait several frames for its activation to be
    // requested.
    if (!pending || pending->built) return;
    auto scene = std::make_unique<Scene>(pending->name);
    const auto it = SceneRegistry().find(pending->name);
    try {
        // A name that is not registered leaves the scene empty. If the builder throws, what it
        // made so far is kept, and the scene still counts as built.
        if (it != SceneRegistry().end()) it->second(*scene);
    } catch (const std::exception& e) {
        LogFailure("building scene \"" + pending->name + "\" failed", e.what());
    } catch (...) {
        LogFailure("building scene \"" + pending->name + "\" failed", nullptr);
    }
    // The images it shows first are decoded now, while it is held, rather than in its first frame;
    // those of screens it hides are left until they are drawn.
    const std::function<void(GameObject&)> prepare = [&prepare](GameObject& o) {
        if (!o.activeSelf) return;
        if (const auto* image = o.GetComponent<Image>(); image && image->GetSprite().texture)
            image->GetSprite().texture->Prepare();
        for (auto& child : o.children)
            prepare(*child);
    };
    for (auto& root : scene->roots)
        prepare(*root);
    pending->scene = std::move(scene);
    pending->built = true;
}

void Engine::Impl::ActivatePending() {
    if (!pending || !pending->built || !pending->activateRequested) return;
    // The slot is emptied before any hook runs, so the hooks below find no load pending; the local
    // copy keeps the state alive until done is set.
    auto state = pending;
    pending.reset();
    if (active) {
        // The old scene goes as a whole: every root destroyed, kept objects untouched.
        while (!active->roots.empty())
            DestroyTree(*active->roots.back());
    }
    active = std::move(state->scene);
    for (auto& r : active->roots)
        MakeLive(*r);
    // Collected before the first Awake, which may itself add roots to the scene.
    std::vector<GameObject*> roots;
    for (auto& r : active->roots)
        roots.push_back(r.get());
    // Roots the scene's builder marked to keep join the kept ones now.
    for (auto& r : kept->roots) {
        if (!r->live) {
            MakeLive(*r);
            roots.push_back(r.get());
        }
    }
    for (auto* r : roots)
        if (!r->destroyed) WakeTree(*r);
    state->done = true;
    changed = true;
    layoutValid = false;
    HooksChanged();
}

void Engine::Impl::FreeDead() {
    // Routines first: their frames may refer to the behaviours being freed.
    for (auto it = routines.begin(); it != routines.end();) {
        auto& r = **it;
        const bool owned = std::any_of(deadBehaviours.begin(), deadBehaviours.end(),
                                       [&](const auto& b) { return b.get() == r.owner; });
        // The owner is read here, so this loop has to come before the behaviours are freed. A
        // routine also goes when its owner waits in deadBehaviours, even if it has not finished.
        if (r.ended || r.handle.done() || r.owner->destroyed || owned) {
            if (r.handle) r.handle.destroy();
            it = routines.erase(it);
        } else {
            ++it;
        }
    }
    // A press on a destroyed object is forgotten before the object is freed; otherwise the later
    // release would follow a dangling pointer.
    for (auto it = presses.begin(); it != presses.end();)
        it = (it->second.target && it->second.target->destroyed) ? presses.erase(it) : std::next(it);
    if (focused && focused->Object().IsDestroyed()) focused = nullptr;
    // Freeing may destroy more (a behaviour's destructor); loop until nothing is left.
    while (!deadObjects.empty() || !deadBehaviours.empty()) {
        // The lists are moved into locals, which are freed at the end of each pass. Whatever a
        // destructor adds then lands in the member lists, not in a vector being torn down, and the
        // next pass takes it.
        auto objects = std::move(deadObjects);
        auto behaviours = std::move(deadBehaviours);
        deadObjects.clear();
        deadBehaviours.clear();
    }
}

// ----- routines

void Engine::Impl::RunRoutines() {
    // A resumed routine may start others, which makes the vector grow. Those are not in the copy,
    // so this pass does not touch them; the roots copied here are not erased before FreeDead.
    std::vector<detail::RoutineRoot*> snapshot;
    for (auto& r : routines)
        snapshot.push_back(r.get());
    for (auto* r : snapshot) {
        if (r->ended || r->handle.done()) continue;
        // Looks at the object, not at Enabled(), so the routines of a disabled behaviour go on as
        // long as its object is shown.
        if (r->owner->destroyed || !r->owner->object || !r->owner->object->ActiveInHierarchy()) continue;
        auto& wait = r->leaf.promise().wait;
        // A wait noted in the current frame is passed over: one with sinceFrame 7 is looked at
        // from frame 8 on. This keeps a routine to one step per frame.
        if (wait.sinceFrame >= frame) continue;
        bool ready = false;
        switch (wait.kind) {
        case Routine::WaitState::Kind::None:
        case Routine::WaitState::Kind::NextFrame:
            ready = true;
            break;
        case Routine::WaitState::Kind::Time:
            // The margin absorbs rounding in the summed clock: ten steps of 0.1 add up to
            // 0.9999999999999999, which still ends a wait set for 1.0.
            ready = timeSeconds + 1e-9 >= wait.wakeAtSeconds;
            break;
        case Routine::WaitState::Kind::Predicate:
            Guard("a routine's condition", *r->owner, [&] { ready = wait.predicate && wait.predicate(); });
            break;
        }
        // The condition is game code and may have stopped this very routine, so ended is tested
        // once more.
        if (!ready || r->ended) continue;
        // Cleared before resuming, because the resumed code may set its next wait; clearing
        // afterwards could wipe that.
        wait = {};
        // The innermost routine is resumed, but the end is tested on the outermost handle, so a
        // nested routine that finishes does not end the one that waits for it.
        r->leaf.resume();
        if (r->handle.done()) {
            r->ended = true;
            if (auto failure = r->handle.promise().failure) {
                Guard("a routine", *r->owner, [&] { std::rethrow_exception(failure); });
            }
        }
    }
}

// ----- input

GameObject* Engine::Impl::Hit(Vec2 position) {
    Layout();
    // The draw list runs from back to front, so going backwards finds the topmost graphic first.
    // Points outside the clip of a masked graphic fall through to what lies below.
    for (auto it = drawList.rbegin(); it != drawList.rend(); ++it) {
        auto* g = static_cast<Graphic*>(it->graphic);
        if (!it->blocksRaycasts || !g->RaycastTarget() || !g->IsActiveAndEnabled()) continue;
        if (it->clip && !it->clip->Contains(position)) continue;
        if (g->Hit(position)) return it->object;
    }
    return nullptr;
}

// Climbs from the object hit to the nearest one with an active pointer handler, so a press on a
// label inside a button reaches the button.
GameObject* Engine::Impl::PointerTarget(GameObject* hit) const {
    for (GameObject* o = hit; o; o = o->Parent()) {
        for (auto& b : o->behaviours)
            if (!b->destroyed && b->IsActiveAndEnabled() && IsPointerHandler(*b)) return o;
    }
    return nullptr;
}

void Engine::Impl::PointerDownAt(int id, Vec2 position) {
    // With multi-touch off, the first finger down owns the input, and other ids are ignored until
    // it is lifted or focus is lost.
    if (!multiTouch) {
        if (firstFinger >= 0 && firstFinger != id) return;
        firstFinger = id;
    }
    GameObject* hit = Hit(position);
    GameObject* target = PointerTarget(hit);
    // A press anywhere but on the focused field ends its editing, before the pressed object hears
    // of the press.
    if (focused && (!target || target != &focused->Object())) focused->EndEdit();
    // Stored even without a target, so the matching release finds its entry, removes it and does
    // nothing more.
    presses[id] = Press{target, position};
    if (!target) return;
    PointerEvent event{id, position, position, true};
    std::vector<Behaviour*> list;
    for (auto& b : target->behaviours)
        list.push_back(b.get());
    for (auto* b : list) {
        if (auto* h = dynamic_cast<PointerDownHandler*>(b); h && !b->destroyed && b->IsActiveAndEnabled())
            Guard("OnPointerDown", *b, [&] { h->OnPointerDown(event); });
    }
}

void Engine::Impl::PointerUpAt(int id, Vec2 position) {
    if (!multiTouch && firstFinger >= 0 && firstFinger != id) return;
    if (firstFinger == id) firstFinger = -1;
    const auto it = presses.find(id);
    if (it == presses.end()) return;
    // Copied and erased before the hooks run, so the press is over whatever they do to the map.
    const Press press = it->second;
    presses.erase(it);
    GameObject* target = press.target;
    if (!target || target->destroyed) return;
    GameObject* hit = Hit(position);
    GameObject* releasedOn = PointerTarget(hit);
    // The release goes to the object that was pressed, wherever the pointer is now. The last field
    // tells it whether the pointer is still on it, which is also the condition for a click.
    PointerEvent event{id, position, press.pressPixels, releasedOn == target};
    std::vector<Behaviour*> list;
    for (auto& b : target->behaviours)
        list.push_back(b.get());
    for (auto* b : list) {
        if (auto* h = dynamic_cast<PointerUpHandler*>(b); h && !b->destroyed && b->IsActiveAndEnabled())
            Guard("OnPointerUp", *b, [&] { h->OnPointerUp(event); });
    }
    // OnPointerUp may have destroyed the target, hence the second look at its flag before clicks
    // are sent.
    if (releasedOn != target || target->destroyed) return;
    for (auto* b : list) {
        if (auto* h = dynamic_cast<PointerClickHandler*>(b); h && !b->destroyed && b->IsActiveAndEnabled())
            Guard("OnPointerClick", *b, [&] { h->OnPointerClick(event); });
    }
}

void Engine::Impl::DeliverInput() {
    // Holds for one frame: cleared here and set again only by a new press of the key.
    backDown = false;
    // Taken out of the queue first, so input queued by a handler waits for the next frame instead
    // of extending this loop.
    auto events = std::move(inputs);
    inputs.clear();
    for (auto& e : events) {
        changed = true;
        switch (e.kind) {
        case InputEvent::Kind::Down:
            PointerDownAt(e.pointerId, e.position);
            break;
        case InputEvent::Kind::Move:
            break;
        case InputEvent::Kind::Up:
            PointerUpAt(e.pointerId, e.position);
            break;
        case InputEvent::Kind::BackDown:
            // A repeated BackDown without a BackUp between them does not count as a new press.
            if (!backHeld) backDown = true;
            backHeld = true;
            break;
        case InputEvent::Kind::BackUp:
            backHeld = false;
            break;
        case InputEvent::Kind::Text:
            if (focused) focused->Type(e.text);
            break;
        case InputEvent::Kind::Erase:
            if (focused) focused->Erase();
            break;
        case InputEvent::Kind::FocusLost:
            // Presses are cancelled, not released: no OnPointerUp or OnPointerClick is sent, and a
            // late Up for one of these ids finds no entry.
            for (auto& [id, press] : presses) {
                if (press.target && !press.target->destroyed) {
                    for (auto& b : press.target->behaviours)
                        if (auto* s = dynamic_cast<Selectable*>(b.get())) s->CancelPress();
                }
            }
            presses.clear();
            firstFinger = -1;
            backHeld = false;
            break;
        }
    }
}

// ----- layout

void Engine::Impl::Layout() {
    // Changes only clear the flag, so many of them within a frame cost one rebuild, done when
    // something needs the result.
    if (layoutValid) return;
    drawList.clear();
    placed.clear();
    cameras.clear();
    ForEachLiveRoot([&](GameObject& root) {
        std::function<void(GameObject&)> findCameras = [&](GameObject& o) {
            if (!o.ActiveInHierarchy()) return;
            if (auto* c = o.GetComponent<Camera>(); c && c->Enabled())
                cameras.push_back({c, c->ViewFor(width, height)});
            for (auto& child : o.children)
                findCameras(*child);
        };
        findCameras(root);
    });
    // A stable sort keeps tree order among cameras of equal depth.
    std::stable_sort(cameras.begin(), cameras.end(), [](const CameraView& a, const CameraView& b) {
        return a.camera->Depth() < b.camera->Depth();
    });
    struct Transform {
        Vec2 offset, scale;
    };
    // The shrinking of pressed controls is carried beside the transform and applied in Draw. The
    // screenRect keeps the resting position, so a press does not move the rect that Look reports.
    struct Sink {
        Vec2 offset{0, 0};
        float scale = 1;
    };
    std::function<void(GameObject&, const RectF&, Transform, float, bool, std::optional<RectF>, Sink)> place =
        [&](GameObject& o, const RectF& local, Transform t, float alpha, bool blocks,
            std::optional<RectF> clip, Sink sink) {
            // Local rects are in layout units within the camera's rect; offset and scale turn them
            // into window pixels. The transform, alpha, clip and sink are passed by value, so a
            // change made here reaches the descendants but not the siblings.
            o.screenRect = {t.offset.x + local.x * t.scale.x, t.offset.y + local.y * t.scale.y,
                            local.width * t.scale.x, local.height * t.scale.y};
            if (auto* mask = o.GetComponent<RectMask>(); mask && mask->Enabled())
                clip = clip ? Intersect(*clip, o.screenRect) : o.screenRect;
            // The smaller scale counts when the two differ, and the absolute value keeps it from
            // going negative for mirrored objects.
            o.pixelsPerUnit = std::min(std::abs(t.scale.x), std::abs(t.scale.y));
            placed.push_back(&o);
            // A pass of its own before the graphics are listed, so a group also affects graphics
            // added to the object before it.
            for (auto& b : o.behaviours) {
                if (auto* group = dynamic_cast<CanvasGroup*>(b.get()); group && group->Enabled()) {
                    alpha *= group->Alpha();
                    blocks = blocks && group->BlocksRaycasts();
                }
            }
            for (auto& b : o.behaviours) {
                if (auto* sel = dynamic_cast<Selectable*>(b.get()); sel && sel->Pressed()) {
                    // A pressed control sinks about its centre, whatever its pivot.
                    constexpr float k = 0.95f;
                    const Vec2 centre = sink.offset + o.screenRect.Center() * sink.scale; // where it is drawn
                    // Keeps the centre in place: with centre 100 and no sink so far, the offset
                    // becomes 5 and the scale 0.95, so 100 stays at 100 and an edge at 60 moves to
                    // 62.
                    sink = {sink.offset * k + centre * (1 - k), sink.scale * k};
                    break;
                }
            }
            for (auto& b : o.behaviours) {
                if (auto* g = dynamic_cast<Graphic*>(b.get()))
                    drawList.push_back({g, &o, alpha, blocks, clip, sink.offset, sink.scale});
            }
            for (auto& child : o.children) {
                // A nested camera gets its own pass in the loop below; placing it here too would
                // draw its subtree twice.
                if (!child->activeSelf || child->GetComponent<Camera>()) continue;
                const RectF childLocal = child->rect.LocalRect(local);
                const Vec2 s = child->rect.Scale();
                const Vec2 pivotPoint{childLocal.x + childLocal.width * child->rect.Pivot().x,
                                      childLocal.y + childLocal.height * child->rect.Pivot().y};
                // Scales about the pivot: with parent offset 0 and scale 1, a pivot at 50 and a
                // child scale of 2, the offset is -50, so 50 stays at 50 and 60 goes to 70.
                Transform ct{t.offset + pivotPoint * t.scale * (Vec2{1, 1} - s), t.scale * s};
                place(*child, childLocal, ct, alpha, blocks, clip, sink);
            }
        };
    for (auto& cv : cameras) {
        GameObject& o = cv.camera->Object();
        const auto& v = cv.view;
        place(o, v.layout, Transform{{v.screen.x, v.screen.y}, {v.pixelsPerUnit, v.pixelsPerUnit}}, 1, true,
              std::nullopt, Sink{});
    }
    layoutValid = true;
}

void Engine::Impl::CollectHooks() {
    if (hooksValid) return;
    hookList.clear();
    animatedList.clear();
    ForEachLiveRoot([&](GameObject& root) {
        ForEachBehaviour(root, [&](Behaviour& b) {
            // Only enabled behaviours get hooks; enabling one makes the lists again.
            if (b.destroyed || !b.awoken || !b.enabledCalled) return;
            // A started behaviour whose Update turned out to be the default one drops out of the
            // list, so it costs nothing per frame.
            if (!b.started || b.updates) hookList.push_back(&b);
            if (dynamic_cast<Animator*>(&b) || dynamic_cast<ParticleSystem*>(&b)) animatedList.push_back(&b);
        });
    });
    hooksValid = true;
}

bool Engine::Impl::Animate(double delta) {
    bool moving = false;
    CollectHooks();
    // A copy: an animation event may enable or destroy behaviours, which makes the lists again.
    std::vector<Behaviour*> list = animatedList;
    for (auto* b : list) {
        if (b->destroyed || !b->IsActiveAndEnabled()) continue;
        if (auto* a = dynamic_cast<Animator*>(b)) {
            const bool was = a->IsAnimating();
            Guard("the animator", *b, [&] { a->Advance(delta); });
            // The state before the step counts too, so the step in which an animation ends still
            // asks for a redraw and its last pose is shown.
            moving = moving || was || (!b->destroyed && a->IsAnimating());
        } else if (auto* p = dynamic_cast<ParticleSystem*>(b)) {
            const bool was = p->IsPlaying();
            Guard("the particle system", *b, [&] { p->Advance(delta); });
            moving = moving || was || p->IsPlaying();
        }
    }
    return moving;
}

// ----- Engine

Engine::Engine() : impl(std::make_unique<Impl>()) {
    LiveEngines().push_back(this);
    current = this;
}

void Engine::MakeCurrent() { current = this; }

Engine::~Engine() {
    Engine* const before = current;
    // Hooks run below and reach the engine through Current(), so it has to be this one while its
    // scenes are taken down.
    current = this;
    // End the scenes in order: hooks run while everything is still in place.
    if (impl->pending) impl->pending.reset();
    if (impl->active) {
        while (!impl->active->roots.empty())
            impl->DestroyTree(*impl->active->roots.back());
    }
    while (!impl->kept->roots.empty())
        impl->DestroyTree(*impl->kept->roots.back());
    // Marks what is left, so FreeDead destroys the routine frames along with the objects.
    for (auto& r : impl->routines)
        r->ended = true;
    impl->FreeDead();
    std::erase(LiveEngines(), this);
    // If another engine was current, it is so again; otherwise the latest constructed survivor
    // takes over, or none.
    current = before != this ? before : (LiveEngines().empty() ? nullptr : LiveEngines().back());
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}
bool Engine::Exists() { return current != nullptr; }

void Engine::MarkChanged() {
    // Does nothing without an engine, so setters may be called before one exists. The change is
    // noted on the current engine alone.
    if (current) {
        current->impl->changed = true;
        current->impl->layoutValid = false;
    }
}

bool Engine::Frame(double deltaSeconds) {
    auto& s = *impl;
    ++s.frame;
    // A negative step counts as zero, so game time does not run backwards.
    s.deltaSeconds = std::max(0.0, deltaSeconds) * s.timeScale;
    s.timeSeconds += s.deltaSeconds;

    s.BuildPending();
    s.DeliverInput();

    s.CollectHooks();
    // The order of this frame is fixed here: a behaviour that a hook enables below waits for the
    // next frame, and all due Start calls come before the first Update.
    s.frameList = s.hookList;
    for (auto* b : s.frameList) {
        if (!b->destroyed && b->awoken && !b->started && b->IsActiveAndEnabled()) {
            // Set before the call, so a Start that throws is not repeated.
            b->started = true;
            s.HooksChanged();
            s.Guard("Start", *b, [&] { b->Start(); });
        }
    }
    for (auto* b : s.frameList) {
        if (!b->destroyed && b->started && b->updates && b->IsActiveAndEnabled()) {
            s.Guard("Update", *b, [&] { b->Update(); });
            if (!b->updates) s.HooksChanged(); // it has no Update of its own
        }
    }

    s.RunRoutines();
    const bool moving = s.Animate(s.deltaSeconds);

    // Comes after hooks, routines and animation, so the old scene finishes its frame and the new
    // one gets Awake and OnEnable now but Start in the next. It also precedes the redraw test,
    // which therefore sees the switch.
    s.ActivatePending();
    s.FreeDead();

    const bool redraw = s.changed || moving;
    s.changed = false;
    return redraw;
}

void Engine::Draw(Renderer& renderer) {
    auto& s = *impl;
    s.Layout();
    Color clear = Color::FromBytes(0xF6, 0xEE, 0xDC);
    // The list is sorted by depth, so the front camera is the one drawn first.
    if (!s.cameras.empty()) clear = s.cameras.front().camera->ClearColor();
    renderer.BeginFrame(s.width, s.height, clear);
    for (auto& d : s.drawList) {
        auto* g = static_cast<Graphic*>(d.graphic);
        // Tested again because a Draw call earlier in this loop may have changed the state the
        // list was made from.
        if (g->destroyed || !g->IsActiveAndEnabled() || d.alpha <= 0) continue;
        if (d.clip && d.clip->Empty()) continue;
        const RectF r = d.object->ScreenRect();
        const RectF drawn{d.sinkOffset.x + r.x * d.sinkScale, d.sinkOffset.y + r.y * d.sinkScale,
                          r.width * d.sinkScale, r.height * d.sinkScale};
        DrawContext context{renderer, drawn,  d.object->PixelsPerUnit() * d.sinkScale,
                            d.alpha,  d.clip, static_cast<float>(s.timeSeconds)};
        s.Guard("Draw", *g, [&] { g->Draw(context); });
    }
    renderer.EndFrame();
}

double Engine::TimeSeconds() const { return impl->timeSeconds; }
double Engine::DeltaSeconds() const { return impl->deltaSeconds; }
double Engine::TimeScale() const { return impl->timeScale; }
// Zero stops the clock but not the frames: Update and routines waiting for the next frame still
// run.
void Engine::SetTimeScale(double scale) { impl->timeScale = std::max(0.0, scale); }
long long Engine::FrameCount() const { return impl->frame; }

void Engine::SetWindowSize(int widthPixels, int heightPixels) {
    widthPixels = std::max(1, widthPixels);
    heightPixels = std::max(1, heightPixels);
    if (impl->width == widthPixels && impl->height == heightPixels) return;
    impl->width = widthPixels;
    impl->height = heightPixels;
    MarkChanged();
}
int Engine::WindowWidth() const { return impl->width; }
int Engine::WindowHeight() const { return impl->height; }

void Engine::SetTextMeasurer(TextMeasurer* measurer) {
    // Kept as a plain pointer and not owned, so it must outlive its use here. Null brings back the
    // built-in estimate; either way text sizes may change, which is why the layout is dropped.
    impl->measurer = measurer;
    MarkChanged();
}
TextMeasurer& Engine::Measurer() { return impl->measurer ? *impl->measurer : impl->estimate; }

void Engine::PointerDown(int pointerId, Vec2 positionPixels) {
    // Input calls only append to the queue; the next Frame hands the events out in the order they
    // came.
    impl->inputs.push_back({Impl::InputEvent::Kind::Down, pointerId, positionPixels, {}});
}
void Engine::PointerMove(int pointerId, Vec2 positionPixels) {
    impl->inputs.push_back({Impl::InputEvent::Kind::Move, pointerId, positionPixels, {}});
}
void Engine::PointerUp(int pointerId, Vec2 positionPixels) {
    impl->inputs.push_back({Impl::InputEvent::Kind::Up, pointerId, positionPixels, {}});
}
void Engine::BackKey(bool down) {
    impl->inputs.push_back(
        {down ? Impl::InputEvent::Kind::BackDown : Impl::InputEvent::Kind::BackUp, 0, {}, {}});
}
void Engine::TextInput(std::string_view utf8) {
    // The view is copied, since its text may be gone by the time the frame reads the event.
    impl->inputs.push_back({Impl::InputEvent::Kind::Text, 0, {}, std::string(utf8)});
}
void Engine::Erase() { impl->inputs.push_back({Impl::InputEvent::Kind::Erase, 0, {}, {}}); }
void Engine::FocusLost() { impl->inputs.push_back({Impl::InputEvent::Kind::FocusLost, 0, {}, {}}); }

GameObject* Engine::HitAt(Vec2 positionPixels) { return impl->Hit(positionPixels); }

// Describes what the screen shows, from the same lists that drawing and hit tests use: boxes,
// images, texts and the controls that can be operated. Things too faint to see or clipped away are
// left out of the first three.
ScreenLook Engine::Look() {
    auto& s = *impl;
    s.Layout();
    ScreenLook look;
    look.scene = s.active ? s.active->Name() : std::string();
    const RectF window{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
    // Whether an object is drawn as a box that its children belong in.
    const auto framesChildren = [](const GameObject& object) {
        for (const auto& b : object.behaviours) {
            const auto* graphic = dynamic_cast<const Graphic*>(b.get());
            if (graphic && !b->destroyed && b->Enabled() && graphic->FramesChildren() &&
                graphic->GetColor().a > 0.001f)
                return true;
        }
        return false;
    };
    for (auto& d : s.drawList) {
        if (const auto* box = dynamic_cast<const Graphic*>(d.graphic);
            box && box->FramesChildren() && !box->destroyed && d.alpha * box->GetColor().a > 0.001f &&
            !(d.clip && Intersect(*d.clip, d.object->ScreenRect()).Empty()))
            look.boxes.push_back({d.object->Path(), d.object->ScreenRect()});
        if (const auto* image = dynamic_cast<const Image*>(d.graphic);
            image && !image->destroyed && d.alpha * image->GetColor().a > 0.001f &&
            !(d.clip && Intersect(*d.clip, d.object->ScreenRect()).Empty())) {
            // The bounds come from the vertices, because the mesh need not fill the object's rect.
            const Mesh mesh = image->BuildMesh(d.object->ScreenRect(), d.object->PixelsPerUnit(), 1);
            if (!mesh.vertices.empty()) {
                Vec2 low = mesh.vertices.front().position, high = low;
                for (const auto& v : mesh.vertices) {
                    low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y)};
                    high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y)};
                }
                const auto& source = image->GetSprite().source;
                look.images.push_back({d.object->Path(),
                                       {low.x, low.y, high.x - low.x, high.y - low.y},
                                       {source.width, source.height}});
            }
        }
        auto* text = dynamic_cast<Text*>(d.graphic);
        if (!text || text->destroyed || !text->IsActiveAndEnabled() || text->GetText().empty()) continue;
        if (d.alpha * text->GetColor().a <= 0.001f) continue;
        const RectF r = d.object->ScreenRect();
        auto inside = [&r](const RectF& area) {
            // Half a pixel of slack keeps rounding in the layout from reporting a text as cut.
            return r.x >= area.x - 0.5f && r.y >= area.y - 0.5f && r.Right() <= area.Right() + 0.5f &&
                   r.Bottom() <= area.Bottom() + 0.5f;
        };
        // A text masked away entirely is not shown; one the mask cuts does not fit.
        if (d.clip && Intersect(*d.clip, r).Empty()) continue;
        // Nor does one that runs past the edge of a box it belongs in (a card, a button's face).
        bool insideParents = true;
        // Climbs through the parents and stops at the first framing box the text runs out of;
        // parents that draw no such box are passed over.
        for (const GameObject* p = d.object->Parent(); p && insideParents; p = p->Parent())
            if (framesChildren(*p)) insideParents = inside(p->ScreenRect());
        const bool uncut = inside(window) && (!d.clip || inside(*d.clip)) && insideParents;
        look.texts.push_back({d.object->Name(), d.object->Path(), text->GetText(), r, text->Fits() && uncut});
    }
    for (GameObject* o : s.placed) {
        Behaviour* handler = nullptr;
        for (auto& b : o->behaviours) {
            if (!b->destroyed && b->IsActiveAndEnabled() && IsPointerHandler(*b)) {
                handler = b.get();
                break;
            }
        }
        if (!handler) continue;
        std::string shown;
        if (auto* sel = o->GetComponent<Selectable>()) {
            // A control that cannot be operated is not listed, even though it is visible.
            if (!sel->IsOperable()) continue;
            shown = sel->ShownText();
        } else {
            if (!CanvasGroup::InteractableAt(*o)) continue;
            for (auto* t : o->GetComponentsInChildren<Text>()) {
                if (t->IsActiveAndEnabled() && !t->GetText().empty()) {
                    shown = t->GetText();
                    break;
                }
            }
        }
        const RectF r = o->ScreenRect();
        // Sends a test hit to the centre: a control that is covered there, or masked away, leads
        // to another target and is left out.
        if (s.PointerTarget(s.Hit(r.Center())) != o) continue;
        look.controls.push_back({o->Name(), o->Path(), shown, r});
    }
    return look;
}

// ----- Input

bool Input::BackKeyDown() { return Engine::Exists() && Engine::Current().Internals().backDown; }
bool Input::BackKey() { return Engine::Exists() && Engine::Current().Internals().backHeld; }
// Without an engine this reports true, and SetMultiTouchEnabled has no effect.
bool Input::MultiTouchEnabled() { return !Engine::Exists() || Engine::Current().Internals().multiTouch; }
void Input::SetMultiTouchEnabled(bool value) {
    if (Engine::Exists()) Engine::Current().Internals().multiTouch = value;
}

} // namespace zk::platform
