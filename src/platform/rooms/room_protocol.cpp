/*
 * Reads and writes the text forms the room protocol uses: messages, server addresses and whole
 * numbers. The functions share no state, and the readers report malformed input as an empty
 * optional instead of throwing, so a caller has one case to test.
 */
#include "platform/rooms/room_protocol.h"

#include <charconv>
#include <limits>

namespace zk::platform {

std::optional<nlohmann::json> ParseRoomMessage(std::string_view text, int maxDepth) {
    bool tooDeep = false;
    // The callback sees how many containers enclose each value: an array or object that opens inside
    // maxDepth others is one level too many. Returning false discards it, so the parse stays bounded.
    using Event = nlohmann::json::parse_event_t;
    auto message = nlohmann::json::parse(
        text.begin(), text.end(),
        [&](int depth, Event event, nlohmann::json&) {
            // The outermost object opens at depth 0. With maxDepth 2, {"a":[1]} passes, while
            // {"a":[[1]]} opens its inner array at depth 2 and is refused.
            if ((event == Event::object_start || event == Event::array_start) && depth >= maxDepth)
                tooDeep = true;
            return !tooDeep;
        },
        false);
    // A syntax error gives a discarded value, as exceptions are switched off. The flag is tested
    // as well, because an object whose deep part was dropped could still look complete.
    if (tooDeep || message.is_discarded() || !message.is_object()) return std::nullopt;
    const auto op = message.find("op");
    if (op == message.end() || !op->is_string()) return std::nullopt;
    return message;
}

std::string WriteRoomMessage(const nlohmann::json& message) {
    // Strict handling would throw on bytes that are not UTF-8; replace writes U+FFFD for them.
    return message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<RoomServerAddress> ParseRoomServerAddress(std::string_view text) {
    // The last colon splits the text, so "[::1]:47110" gives "[::1]" and "47110".
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view host = text.substr(0, colon);
    const std::string_view port = text.substr(colon + 1);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    } else if (host.find(':') != std::string_view::npos) {
        return std::nullopt; // an IPv6 host needs its brackets
    }
    unsigned value = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    // Comparing end with the end of the text refuses trailing characters: "80x" stops at the x. 0
    // and 65536 fail the range check.
    if (host.empty() || port.empty() || error != std::errc() || end != port.data() + port.size() ||
        value == 0 || value > 65535)
        return std::nullopt;
    return RoomServerAddress{std::string(host), static_cast<std::uint16_t>(value)};
}

std::optional<int> RoomInt(const nlohmann::json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    // Unsigned values are compared as unsigned first: 18446744073709551615 read as int64 would
    // turn into -1 and pass the range check below.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(number);
    }
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

} // namespace zk::platform
