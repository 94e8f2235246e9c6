/*
 * Reads a .NET binary serialization stream into a Graph of objects that can be searched by id and
 * by member name. Graph::Parse runs a Parser once: it reads records up to the end mark, gathers
 * each object's values in scratch, moves them to one shared pool, and at the end checks the
 * references and gives each object its span of the pool. Input that breaks the format throws
 * Malformed, which Parse turns into an empty result. The Graph methods at the end work on the
 * finished graph.
 */
#include "core/profile/nrbf/nrbf_reader.h"

#include <bit>
#include <deque>
#include <limits>
#include <unordered_set>

namespace zk::nrbf {

double Value::AsReal() const { return std::bit_cast<double>(bits); }

namespace {
// Thrown at the point where the input breaks a rule and caught in Graph::Parse.
struct Malformed {};

// Bounds the recursion from RecordValue through Definition to ClassValues or Elements and back,
// whose depth the input decides. Top-level objects have depth 0.
constexpr int MaxDepth = 64;
constexpr std::int32_t MaxRank = 32;

bool IsPrimitiveType(std::uint8_t t) {
    return (t >= 1 && t <= 16 && t != 4); // Null and String never stand as values
}

// Bytes a primitive needs at least; Char and Decimal may take more.
std::size_t MinimumSize(PrimitiveType t) {
    // Lets PrimitiveElements compare an array's length with the bytes left before it reads the
    // first element.
    switch (t) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
    case PrimitiveType::Char:
    case PrimitiveType::Decimal:
        return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
        return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
        return 4;
    // Int64, UInt64, Double, TimeSpan and DateTime.
    default:
        return 8;
    }
}

// The primitive field is set for Primitive and PrimitiveArray; for other types it stays None.
struct MemberType {
    BinaryType type = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::None;
};

// A class layout as later ClassWithId records reuse it. The member names live in graph.metas at
// metaIndex; types is filled only when typed is true.
struct Metadata {
    std::int32_t metaIndex = -1;
    bool typed = false;
    std::vector<MemberType> types;
};
} // namespace

class Parser {
public:
    explicit Parser(std::span<const std::uint8_t> input) : bytes(input) {
        // An estimate, not a limit: an array of bytes yields one value per input byte, so the pool
        // can still grow and move. Until reading ends, objects therefore have offsets in spans,
        // not pointers.
        graph.pool.reserve(input.size() / 4);
        graph.objects.reserve(input.size() / 12); // an object's record takes 9 bytes at least
        graph.objectIndex.SetDenseBound(input.size() / 8 + 64);
        metadataIndex.SetDenseBound(input.size() / 64 + 64);
    }

    Graph Run() {
        if (Byte() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) throw Malformed{};
        graph.rootId = Int32();
        Int32(); // header id
        // Major version 1 and minor version 0 of the format.
        if (Int32() != 1 || Int32() != 0) throw Malformed{};
        // Only MessageEnd leaves the loop; input that stops earlier fails in Byte. Bytes after the
        // end mark are not looked at.
        for (;;) {
            const auto type = static_cast<RecordType>(Byte());
            if (type == RecordType::MessageEnd) break;
            if (type == RecordType::BinaryLibrary) {
                Library();
                continue;
            }
            const Value v = Definition(type, 0);
            if (v.kind != Value::Kind::Reference) throw Malformed{}; // only objects stand at the top
        }
        // Done after the last record because a reference may name an object that is defined later
        // in the stream.
        CheckReferences();
        if (!graph.Root()) throw Malformed{};
        return std::move(graph);
    }

private:
    // An object while its record is read. Values are gathered on a stack: an object nested in another's
    // record pushes its own after the other's first values, and moves them to the pool when complete.
    struct Pending {
        Object::Kind kind = Object::Kind::Class;
        std::int32_t meta = -1;
        std::size_t start = 0; // its first value in scratch
        std::string text;
    };
    // One stack for all nesting levels; each level owns the values from its Pending::start upward.
    std::vector<Value> scratch;

    // ----- raw reads, each checked against what is left
    std::size_t Left() const { return bytes.size() - pos; }
    // Compares with what is left instead of adding n to pos, so a huge n cannot wrap around.
    void Need(std::size_t n) const {
        if (n > Left()) throw Malformed{};
    }
    std::uint8_t Byte() {
        Need(1);
        return bytes[pos++];
    }
    // Little-endian, for sizes 0 to 8. Each byte is widened before the shift, since a shift of 32
    // or more would not fit an int.
    std::uint64_t Raw(int size) {
        Need(static_cast<std::size_t>(size));
        std::uint64_t v = 0;
        for (int i = 0; i < size; ++i)
            v |= std::uint64_t{bytes[pos + static_cast<std::size_t>(i)]} << (8 * i);
        pos += static_cast<std::size_t>(size);
        return v;
    }
    std::int32_t Int32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Raw(4))); }
    // A length or count. Refusing negatives here is what allows the casts to size_t elsewhere.
    std::int32_t Count() {
        const std::int32_t n = Int32();
        if (n < 0) throw Malformed{};
        return n;
    }
    std::string Text() {
        // The length comes in groups of 7 bits, lowest first, with the high bit set while more
        // follow: AC 02 is 0x2C + (2 << 7) = 300.
        std::uint32_t length = 0;
        for (int i = 0;; ++i) {
            const std::uint8_t b = Byte();
            // The fifth byte supplies bits 28 to 30, so 7 is its largest value.
            if (i == 4 && b > 0x07) throw Malformed{}; // beyond 31 bits
            length |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) break;
            if (i == 4) throw Malformed{};
        }
        // Checked before the string is built, so a false length cannot cause a large allocation.
        Need(length);
        std::string text(reinterpret_cast<const char*>(bytes.data() + pos), length);
        pos += length;
        return text;
    }

    Value Primitive(PrimitiveType t) {
        Value v;
        v.primitive = t;
        switch (t) {
        case PrimitiveType::Boolean:
            v.kind = Value::Kind::Boolean;
            v.bits = Byte() != 0;
            break;
        case PrimitiveType::Byte:
            v = IntegerValue(t, static_cast<std::int64_t>(Raw(1)));
            break;
        case PrimitiveType::SByte:
            // The cast to the signed type extends the sign: byte FF becomes -1 here but 255 as
            // Byte.
            v = IntegerValue(t, static_cast<std::int8_t>(Raw(1)));
            break;
        case PrimitiveType::Int16:
            v = IntegerValue(t, static_cast<std::int16_t>(Raw(2)));
            break;
        case PrimitiveType::UInt16:
            v = IntegerValue(t, static_cast<std::int64_t>(Raw(2)));
            break;
        case PrimitiveType::Int32:
            v = IntegerValue(t, static_cast<std::int32_t>(Raw(4)));
            break;
        case PrimitiveType::UInt32:
            v = IntegerValue(t, static_cast<std::int64_t>(Raw(4)));
            break;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan:
            // A UInt64 above the signed maximum appears negative in bits; the primitive field
            // tells the types apart.
            v = IntegerValue(t, static_cast<std::int64_t>(Raw(8)));
            break;
        case PrimitiveType::Double:
            v.kind = Value::Kind::Real;
            v.bits = static_cast<std::int64_t>(Raw(8));
            break;
        case PrimitiveType::Single:
            v.kind = Value::Kind::Real;
            // Widened to double, so AsReal reads Single and Double alike.
            v.bits = std::bit_cast<std::int64_t>(
                static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(Raw(4)))));
            break;
        case PrimitiveType::DateTime:
            v.kind = Value::Kind::DateTime;
            // The raw 64 bits. The format packs a two-bit kind together with the ticks, so this is
            // not a plain tick count.
            v.bits = static_cast<std::int64_t>(Raw(8));
            break;
        case PrimitiveType::Char: {
            // One character in UTF-8: the lead byte tells how many follow.
            const std::uint8_t lead = Byte();
            const int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
            // Characters are skipped, not kept: reading past them keeps the following values
            // aligned, and the value is marked Other.
            Raw(extra);
            v.kind = Value::Kind::Other;
            break;
        }
        case PrimitiveType::Decimal:
            // The format writes a decimal as text; it is skipped in the same way.
            Text();
            v.kind = Value::Kind::Other;
            break;
        default:
            throw Malformed{};
        }
        return v;
    }
    static Value IntegerValue(PrimitiveType t, std::int64_t value) {
        Value v;
        v.kind = Value::Kind::Integer;
        v.primitive = t;
        v.bits = value;
        return v;
    }
    PrimitiveType PrimitiveTypeByte() {
        const std::uint8_t t = Byte();
        if (!IsPrimitiveType(t)) throw Malformed{};
        return static_cast<PrimitiveType>(t);
    }

    // ----- records
    void Library() {
        // The id is remembered for KnownLibrary and the name is dropped. Declaring an id twice is
        // malformed.
        const std::int32_t id = Int32();
        Text();
        if (!libraries.insert(id).second) throw Malformed{};
    }
    void KnownLibrary() {
        // A class may name only a library declared earlier in the stream.
        if (!libraries.contains(Int32())) throw Malformed{};
    }

    // A value that is itself a record: a member of a non-primitive type, an untyped member, an element.
    Value RecordValue(int depth, bool inArray) {
        if (depth > MaxDepth) throw Malformed{};
        // Repeats only after a library record, which may stand before the value it belongs to.
        for (;;) {
            const auto type = static_cast<RecordType>(Byte());
            switch (type) {
            case RecordType::BinaryLibrary:
                Library();
                continue;
            case RecordType::ObjectNull:
                return Value{};
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                // A run stands for several slots, while a class member takes exactly one value.
                if (!inArray) throw Malformed{};
                const std::int64_t n = type == RecordType::ObjectNullMultiple256 ? Byte() : Count();
                if (n < 1) throw Malformed{};
                Value v;
                // The run stays a single value with its length in bits, so an array can hold fewer
                // values than its length.
                v.kind = Value::Kind::NullRun;
                v.bits = n;
                return v;
            }
            case RecordType::MemberReference: {
                Value v;
                v.kind = Value::Kind::Reference;
                // The target may not have been read yet; CheckReferences tests it at the end.
                v.bits = Int32();
                return v;
            }
            case RecordType::MemberPrimitiveTyped:
                return Primitive(PrimitiveTypeByte());
            default:
                return Definition(type, depth);
            }
        }
    }

    // A record that defines an object; gives a reference to it.
    Value Definition(RecordType type, int depth) {
        if (depth > MaxDepth) throw Malformed{};
        Pending object;
        object.start = scratch.size();
        std::int32_t id = 0;
        switch (type) {
        case RecordType::BinaryObjectString:
            object.kind = Object::Kind::String;
            id = Int32();
            object.text = Text();
            break;
        case RecordType::ClassWithId: {
            id = Int32();
            // The second id names an earlier object whose record described the class; its layout
            // is used again.
            const std::int32_t meta = metadataIndex.Find(Int32());
            if (meta < 0) throw Malformed{};
            ClassValues(object, metadata[static_cast<std::size_t>(meta)], depth);
            break;
        }
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembers: {
            // The four records differ in two things: whether member types follow the names, and
            // whether a library id closes the description.
            const bool typed = type == RecordType::ClassWithMembersAndTypes ||
                               type == RecordType::SystemClassWithMembersAndTypes;
            const bool own =
                type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers;
            id = Int32();
            Metadata meta;
            meta.typed = typed;
            ClassMeta names;
            names.Name = Text();
            const std::int32_t count = Count();
            Need(static_cast<std::size_t>(count)); // every name takes a byte at least
            names.MemberNames.reserve(static_cast<std::size_t>(count));
            for (std::int32_t i = 0; i < count; ++i)
                names.MemberNames.push_back(Text());
            if (typed) MemberTypes(meta, count);
            if (own) KnownLibrary();
            meta.metaIndex = static_cast<std::int32_t>(graph.metas.size());
            graph.metas.push_back(std::move(names));
            // Registered before the values are read, so an object nested in this one can already
            // refer to the same layout.
            if (!metadataIndex.Insert(id, static_cast<std::int32_t>(metadata.size()))) throw Malformed{};
            metadata.push_back(std::move(meta));
            ClassValues(object, metadata.back(), depth);
            break;
        }
        case RecordType::ArraySinglePrimitive: {
            object.kind = Object::Kind::Array;
            id = Int32();
            const std::int32_t length = Count();
            const PrimitiveType t = PrimitiveTypeByte();
            PrimitiveElements(length, t);
            break;
        }
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: {
            object.kind = Object::Kind::Array;
            id = Int32();
            // Objects and strings are read alike, as records; the declared element type is not
            // enforced.
            Elements(Count(), depth);
            break;
        }
        case RecordType::BinaryArray: {
            object.kind = Object::Kind::Array;
            id = Int32();
            const std::uint8_t shape = Byte();
            if (shape > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) throw Malformed{};
            const std::int32_t rank = Count();
            if (rank < 1 || rank > MaxRank) throw Malformed{};
            std::int64_t total = 1;
            for (std::int32_t i = 0; i < rank; ++i) {
                // Tested after each factor: both operands are below 2^31, so the 64-bit product
                // cannot overflow. A dimension of 0 makes the whole array empty.
                total *= Count();
                if (total > std::numeric_limits<std::int32_t>::max()) throw Malformed{};
            }
            // The offset shapes have the highest numbers and carry one lower bound per dimension.
            // Bounds, shape and rank are read past; the object keeps a flat list of elements.
            if (shape >= static_cast<std::uint8_t>(BinaryArrayType::SingleOffset)) {
                for (std::int32_t i = 0; i < rank; ++i)
                    Int32(); // lower bounds
            }
            const MemberType element = OneMemberType();
            if (element.type == BinaryType::Primitive) {
                PrimitiveElements(static_cast<std::int32_t>(total), element.primitive);
            } else {
                Elements(static_cast<std::int32_t>(total), depth);
            }
            break;
        }
        default:
            throw Malformed{}; // headers, ends, calls and unknown records have no place here
        }
        Value ref;
        ref.kind = Value::Kind::Reference;
        ref.bits = id;
        // The position is taken only now, because objects nested in this one were appended while
        // its values were read.
        if (!graph.objectIndex.Insert(id, static_cast<std::int32_t>(graph.objects.size()))) throw Malformed{};
        Object done;
        done.kind = object.kind;
        done.meta = object.meta;
        if (done.kind == Object::Kind::String) done.text = graph.texts.emplace_back(std::move(object.text));
        // Nested objects have already removed their own values, so the rest from start on is this
        // object's alone. If an outer object holds 2 values and a nested one adds 3, those 3 go to
        // the pool, scratch drops back to 2, and the reference becomes the outer object's third
        // value.
        const auto first = scratch.begin() + static_cast<std::ptrdiff_t>(object.start);
        spans.emplace_back(graph.pool.size(), scratch.size() - object.start);
        graph.pool.insert(graph.pool.end(), first, scratch.end());
        scratch.erase(first, scratch.end());
        graph.objects.push_back(done);
        return ref;
    }

    void MemberTypes(Metadata& meta, std::int32_t count) {
        Need(static_cast<std::size_t>(count));
        std::vector<std::uint8_t> kinds;
        kinds.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            const std::uint8_t k = Byte();
            if (k > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) throw Malformed{};
            kinds.push_back(k);
        }
        meta.types.reserve(kinds.size());
        // A second pass, since the stream holds all the type bytes first and then the additional
        // information of each member in the same order.
        for (const std::uint8_t k : kinds)
            meta.types.push_back(AdditionalInfo(static_cast<BinaryType>(k)));
    }
    MemberType OneMemberType() {
        const std::uint8_t k = Byte();
        if (k > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) throw Malformed{};
        return AdditionalInfo(static_cast<BinaryType>(k));
    }
    // Reads what the type byte calls for. Class names are dropped but must be read to reach the
    // next field; types in the default case have nothing more.
    MemberType AdditionalInfo(BinaryType type) {
        MemberType m;
        m.type = type;
        switch (type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            m.primitive = PrimitiveTypeByte();
            break;
        case BinaryType::SystemClass:
            Text();
            break;
        case BinaryType::Class:
            Text();
            KnownLibrary();
            break;
        default:
            break;
        }
        return m;
    }

    void ClassValues(Pending& object, const Metadata& meta, int depth) {
        object.kind = Object::Kind::Class;
        object.meta = meta.metaIndex;
        // Taken as a number, not as a reference to the names: a nested class record can grow
        // graph.metas and move its elements.
        const std::size_t count = graph.metas[static_cast<std::size_t>(meta.metaIndex)].MemberNames.size();
        Need(count); // every value takes a byte at least
        for (std::size_t i = 0; i < count; ++i) {
            // Without declared types each member is a record, and a primitive then carries its own
            // type byte.
            if (meta.typed && meta.types[i].type == BinaryType::Primitive) {
                scratch.push_back(Primitive(meta.types[i].primitive));
            } else {
                const Value v = RecordValue(depth + 1, false);
                scratch.push_back(v);
            }
        }
    }

    void PrimitiveElements(std::int32_t length, PrimitiveType t) {
        // An Int32 array claiming 1000 elements needs 4000 bytes left, or it is refused before the
        // loop.
        Need(static_cast<std::size_t>(length) * MinimumSize(t));
        for (std::int32_t i = 0; i < length; ++i)
            scratch.push_back(Primitive(t));
    }

    void Elements(std::int32_t length, int depth) {
        std::int64_t filled = 0;
        // A null run counts for its whole length: 10 elements stored as a value, a run of 8 and a
        // value give three entries. A few bytes can thus fill a long array, so the length is not
        // checked against the bytes left.
        while (filled < length) {
            const Value v = RecordValue(depth + 1, true);
            filled += v.kind == Value::Kind::NullRun ? v.bits : 1;
            // A run may not reach past the array's end.
            if (filled > length) throw Malformed{};
            scratch.push_back(v);
        }
    }

    // Also points every object at its values, now that the pool has stopped growing.
    void CheckReferences() {
        for (const Value& v : graph.pool) {
            if (v.kind == Value::Kind::Reference &&
                graph.objectIndex.Find(static_cast<std::int32_t>(v.bits)) < 0)
                throw Malformed{};
        }
        for (std::size_t i = 0; i < graph.objects.size(); ++i) {
            graph.objects[i].values =
                std::span<const Value>(graph.pool).subspan(spans[i].first, spans[i].second);
        }
        graph.memberHints.assign(graph.metas.size(), 0);
    }

    std::span<const std::uint8_t> bytes;
    std::size_t pos = 0;
    Graph graph;
    std::vector<std::pair<std::size_t, std::size_t>> spans; // each object's place in the pool
    std::deque<Metadata> metadata;                          // stays in place while nested records add more
    IdTable metadataIndex;
    std::unordered_set<std::int32_t> libraries;
};

std::optional<Graph> Graph::Parse(std::span<const std::uint8_t> bytes) {
    try {
        return Parser(bytes).Run();
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

// Small non-negative ids use the dense vector, where a negative entry means free; all others,
// negative ids included, go to the map. False means the id is already taken.
bool IdTable::Insert(std::int32_t id, std::int32_t position) {
    if (id >= 0 && static_cast<std::size_t>(id) < dense.size()) {
        if (dense[static_cast<std::size_t>(id)] >= 0) return false;
        dense[static_cast<std::size_t>(id)] = position;
        return true;
    }
    return sparse.emplace(id, position).second;
}

std::int32_t IdTable::Find(std::int32_t id) const {
    if (id >= 0 && static_cast<std::size_t>(id) < dense.size()) return dense[static_cast<std::size_t>(id)];
    const auto it = sparse.find(id);
    return it == sparse.end() ? -1 : it->second;
}

const Object* Graph::Find(std::int32_t id) const {
    const std::int32_t at = objectIndex.Find(id);
    return at < 0 ? nullptr : &objects[static_cast<std::size_t>(at)];
}

// Null for a value that is not a reference, so callers can pass nulls and primitives too.
const Object* Graph::Target(const Value& value) const {
    return value.kind == Value::Kind::Reference ? Find(static_cast<std::int32_t>(value.bits)) : nullptr;
}

std::string_view Graph::ClassName(const Object& object) const {
    // Strings and arrays have no class entry; their meta stays -1 and must not be used as an
    // index.
    if (object.kind != Object::Kind::Class) return {};
    return metas[static_cast<std::size_t>(object.meta)].Name;
}

const Value* Graph::Member(const Object& object, std::string_view name) const {
    if (object.kind != Object::Kind::Class) return nullptr;
    const auto meta = static_cast<std::size_t>(object.meta);
    const auto& names = metas[meta].MemberNames;
    const std::size_t count = names.size();
    // The search starts after the last member found for this class, so reading members in stored
    // order takes one comparison each. The hint is written although the method is const, so calls
    // from several threads on one graph need a lock.
    std::size_t& hint = memberHints[meta];
    for (std::size_t step = 0; step < count; ++step) {
        // The hint may equal count after the last member; the remainder wraps it to 0. A class
        // without members never gets here.
        const std::size_t i = (hint + step) % count;
        if (names[i] == name) {
            hint = i + 1;
            // ClassValues stores exactly one value per member name, so both share the index.
            return &object.values[i];
        }
    }
    return nullptr;
}

} // namespace zk::nrbf
