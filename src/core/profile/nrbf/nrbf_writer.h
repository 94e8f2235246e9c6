#pragma once
// Writes a binary object stream: the header, one library, the root object (id 1), every object that the
// root refers to, breadth first, and the end record.
//
// A class's metadata (member names and types) is written with its first object; later objects of the
// class refer to it by id. Objects held by reference are written as member references and queued; strings
// are written where first used and referred to afterwards.
#include "core/profile/nrbf/nrbf_format.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zk::nrbf {

struct MemberInfo {
    std::string Name;
    BinaryType Type = BinaryType::Primitive;
    PrimitiveType Primitive = PrimitiveType::None; // for Primitive and PrimitiveArray
    std::string ClassName;                         // for SystemClass and Class
};

struct ClassLayout {
    std::string Name;
    bool System = false; // a class-library class: no library id
    std::vector<MemberInfo> Members;
};

class Writer {
public:
    using Body = std::function<void(Writer&, std::int32_t id)>;

    explicit Writer(std::string ownLibraryName);

    // Runs the root's body with id 1, then every queued body, and gives the whole stream.
    std::vector<std::uint8_t> Write(const Body& root);

    // Reserves an id for an object written later, breadth first.
    std::int32_t Defer(Body body);

    // ----- records
    // The record that opens an object; its member values follow in layout order.
    void BeginClass(std::int32_t id, const ClassLayout& layout);
    void PrimitiveArray(std::int32_t id, std::span<const std::int32_t> values);
    // A single-dimension array whose elements (references or nulls) follow.
    void ClassArray(std::int32_t id, std::int32_t length, BinaryType elementType,
                    std::string_view elementClass, bool system);

    // ----- member and element values
    void Int32(std::int32_t value) { Raw32(static_cast<std::uint32_t>(value)); }
    void Boolean(bool value) { bytes.push_back(value ? 1 : 0); }
    void Double(double value);
    // Local dates carry the local kind; the zero date stays unspecified.
    void LocalDateTime(std::int64_t ticks);
    void String(std::string_view text);
    void Null() { Record(RecordType::ObjectNull); }
    void NullRun(std::int32_t count);
    void Reference(std::int32_t id);
    std::int32_t NewId() { return nextId++; }

private:
    void Record(RecordType type) { bytes.push_back(static_cast<std::uint8_t>(type)); }
    void Raw32(std::uint32_t value);
    void Raw64(std::uint64_t value);
    void LengthPrefixed(std::string_view text);

    std::vector<std::uint8_t> bytes;
    std::string ownLibrary;
    std::int32_t ownLibraryId = 2;
    std::int32_t nextId = 3;
    std::deque<std::pair<std::int32_t, Body>> pending;
    std::map<std::string, std::int32_t, std::less<>> metadataIds; // class name -> first object's id
    std::map<std::string, std::int32_t, std::less<>> stringIds;
};

} // namespace zk::nrbf
