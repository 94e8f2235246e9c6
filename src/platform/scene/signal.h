#pragma once
// A list of listeners for a control's notification (onClick, onValueChanged ...). Invoking calls the
// listeners present when the call began, in the order added; adding or removing during a call takes
// effect from the next one.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zk::platform {

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = unsigned;

    ListenerId AddListener(Listener listener) {
        auto next = std::make_shared<List>(*listeners);
        next->push_back({++lastId, std::make_shared<Listener>(std::move(listener))});
        listeners = std::move(next);
        return lastId;
    }
    void RemoveListener(ListenerId id) {
        auto next = std::make_shared<List>();
        for (const auto& entry : *listeners)
            if (entry.first != id) next->push_back(entry);
        listeners = std::move(next);
    }
    void RemoveAllListeners() { listeners = std::make_shared<List>(); }
    std::size_t ListenerCount() const { return listeners->size(); }

    void Invoke(Args... args) const {
        const auto snapshot = listeners;
        for (const auto& entry : *snapshot)
            (*entry.second)(args...);
    }

private:
    using List = std::vector<std::pair<ListenerId, std::shared_ptr<Listener>>>;
    std::shared_ptr<List> listeners = std::make_shared<List>();
    ListenerId lastId = 0;
};

} // namespace zk::platform
