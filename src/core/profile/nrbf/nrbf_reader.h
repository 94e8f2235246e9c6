#pragma once
// Reads a binary object stream into a plain graph of objects by id, checking every record against the
// bytes that are there. It builds nothing of the game: the caller picks what it knows out of the graph.
//
// Any malformation (a length, count, rank or depth that the bytes cannot hold, an unknown record or type,
// an id given twice, metadata or a library used before it is defined, a reference to no object, a missing
// end) makes Parse give nothing. Memory stays proportional to the input: runs of nulls are kept as runs.
#include "core/profile/nrbf/nrbf_format.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zk::nrbf {

struct Value {
    enum class Kind : std::uint8_t { Null, NullRun, Integer, Real, Boolean, DateTime, Reference, Other };
    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::None;
    // Integer: the value (UInt64 as its bits); Real: the bits of the double; Boolean: 0 or 1;
    // DateTime: the raw 64 bits; Reference: the object id; NullRun: the count.
    std::int64_t bits = 0;

    double AsReal() const;
};

// Ids to positions. Ids are mostly small and dense: those below a bound are found by position, the
// rest by hash.
class IdTable {
public:
    void SetDenseBound(std::size_t bound) { dense.assign(bound, -1); }
    // False when the id is there already.
    bool Insert(std::int32_t id, std::int32_t position);
    // -1 when the id is not there.
    std::int32_t Find(std::int32_t id) const;

private:
    std::vector<std::int32_t> dense;
    std::unordered_map<std::int32_t, std::int32_t> sparse;
};

struct ClassMeta {
    std::string Name;
    std::vector<std::string> MemberNames;
};

struct Object {
    enum class Kind : std::uint8_t { Class, Array, String };
    Kind kind = Kind::Class;
    std::int32_t meta = -1; // Class: the index of its metadata
    // Class: members in metadata order. Array: elements, runs of nulls compact. All objects' values share
    // one pool in the graph.
    std::span<const Value> values;
    std::string_view text; // String: kept by the graph
};

class Graph {
public:
    Graph() = default;
    Graph(Graph&&) = default;
    Graph& operator=(Graph&&) = default;
    Graph(const Graph&) = delete; // objects point into the pool
    Graph& operator=(const Graph&) = delete;

    static std::optional<Graph> Parse(std::span<const std::uint8_t> bytes);

    const Object* Root() const { return Find(rootId); }
    const Object* Find(std::int32_t id) const;
    // The object a value refers to, or null for anything else.
    const Object* Target(const Value& value) const;

    // A class object's name; empty for arrays and strings.
    std::string_view ClassName(const Object& object) const;
    // A member of a class object by name; null when it has none of that name.
    const Value* Member(const Object& object, std::string_view name) const;

private:
    friend class Parser;
    std::int32_t rootId = 0;
    std::vector<ClassMeta> metas;
    std::vector<Object> objects;
    IdTable objectIndex;
    std::vector<Value> pool;
    std::deque<std::string> texts; // in place: objects view them
    // Members are mostly looked up in stored order: each search starts after the last one found.
    mutable std::vector<std::size_t> memberHints;
};

} // namespace zk::nrbf
