#pragma once
// One hub event: an immutable, ordered list of handlers that is replaced whole on every change.
//
// A handler is a receiver and one of its operations. Subscribing appends; unsubscribing removes the
// entry added last among those equal to the given one. A raise delivers to the list it read when it
// began, in subscription order, on the caller's stack; a handler's exception stops the delivery and
// passes out of Raise unchanged.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace zk {

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // A member operation of a receiver: the usual form for behaviours. The operation may belong to a base
    // class of the receiver.
    template <typename Object, typename Receiver>
    requires std::is_base_of_v<Receiver, Object>
    void Subscribe(Object* receiver, void (Receiver::*operation)(Args...)) {
        Add(MakeEntry(static_cast<Receiver*>(receiver), operation));
    }
    template <typename Object, typename Receiver>
    requires std::is_base_of_v<Receiver, Object>
    void Unsubscribe(Object* receiver, void (Receiver::*operation)(Args...)) {
        Remove(MakeEntry(static_cast<Receiver*>(receiver), operation));
    }

    // A callable under a name of the receiver's choosing; (receiver, name) is what unsubscribing matches.
    void Subscribe(const void* receiver, std::string_view operationName, Handler handler) {
        Add(MakeEntry(receiver, std::string(operationName), std::move(handler)));
    }
    void Unsubscribe(const void* receiver, std::string_view operationName) {
        Remove(MakeEntry(receiver, std::string(operationName), Handler{}));
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = list.load();
        if (!snapshot) return;
        for (const Entry& entry : *snapshot)
            entry.call(args...);
    }

    std::size_t HandlerCount() const {
        const auto snapshot = list.load();
        return snapshot ? snapshot->size() : 0;
    }

    // Drops every handler: for the owner of a run when it ends.
    void Clear() { list.store(nullptr); }

private:
    struct Entry {
        const void* receiver = nullptr;
        const std::type_info* operationType = nullptr;
        std::shared_ptr<const void> operation; // the member pointer or the name, compared by operationType
        bool (*sameOperation)(const void*, const void*) = nullptr;
        Handler call;

        bool operator==(const Entry& other) const {
            return receiver == other.receiver && *operationType == *other.operationType &&
                   sameOperation(operation.get(), other.operation.get());
        }
    };
    using List = std::vector<Entry>;

    template <typename T>
    static bool SameValue(const void* a, const void* b) {
        return *static_cast<const T*>(a) == *static_cast<const T*>(b);
    }

    template <typename Receiver>
    static Entry MakeEntry(Receiver* receiver, void (Receiver::*operation)(Args...)) {
        using Operation = void (Receiver::*)(Args...);
        Entry entry;
        entry.receiver = receiver;
        entry.operationType = &typeid(Operation);
        entry.operation = std::make_shared<Operation>(operation);
        entry.sameOperation = &SameValue<Operation>;
        entry.call = [receiver, operation](Args... args) { (receiver->*operation)(args...); };
        return entry;
    }

    static Entry MakeEntry(const void* receiver, std::string name, Handler handler) {
        Entry entry;
        entry.receiver = receiver;
        entry.operationType = &typeid(std::string);
        entry.operation = std::make_shared<std::string>(std::move(name));
        entry.sameOperation = &SameValue<std::string>;
        entry.call = std::move(handler);
        return entry;
    }

    void Add(Entry entry) {
        auto old = list.load();
        for (;;) {
            auto next = std::make_shared<List>();
            if (old) *next = *old;
            next->push_back(entry);
            if (list.compare_exchange_weak(old, std::shared_ptr<const List>(std::move(next)))) return;
        }
    }

    void Remove(const Entry& entry) {
        auto old = list.load();
        for (;;) {
            if (!old) return;
            std::size_t at = old->size();
            while (at > 0 && !((*old)[at - 1] == entry))
                --at;
            if (at == 0) return; // not subscribed: nothing changes
            std::shared_ptr<const List> next;
            if (old->size() > 1) {
                auto rest = std::make_shared<List>(*old);
                rest->erase(rest->begin() + static_cast<std::ptrdiff_t>(at - 1));
                next = std::move(rest);
            }
            if (list.compare_exchange_weak(old, next)) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> list;
};

} // namespace zk
