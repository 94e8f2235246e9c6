/*
 * Turns object bodies supplied by callers into one little-endian byte stream built up in memory.
 * Write runs the root body, then drains a queue that bodies fill through Defer, so nested objects
 * land after the one that refers to them. BeginClass and String remember what they have already
 * emitted and answer repeats with an id. Objects, arrays and strings draw on one id counter, while
 * the root takes 1 and the library 2.
 */
#include "core/profile/nrbf/nrbf_writer.h"

#include <bit>
#include <stdexcept>

namespace zk::nrbf {

Writer::Writer(std::string ownLibraryName) : ownLibrary(std::move(ownLibraryName)) {}

std::vector<std::uint8_t> Writer::Write(const Body& root) {
    bytes.clear();
    Record(RecordType::SerializedStreamHeader);
    Int32(1);  // root id
    Int32(-1); // header id
    Int32(1);  // major version
    Int32(0);  // minor version
    Record(RecordType::BinaryLibrary);
    Int32(ownLibraryId);
    LengthPrefixed(ownLibrary);

    // A body must emit its object under the id it is handed, because references already written
    // point to that id.
    root(*this, 1);
    while (!pending.empty()) {
        // The entry is moved out and popped before its body runs, since the body may itself append
        // to the queue.
        auto [id, body] = std::move(pending.front());
        pending.pop_front();
        body(*this, id);
    }
    Record(RecordType::MessageEnd);
    // The buffer is a member, so without the move the whole stream would be copied; the clear at
    // the start makes it usable again.
    return std::move(bytes);
}

// The id is valid for Reference at once, though the object comes later. The body runs from Write's
// loop, so whatever it captures by reference must live until then.
std::int32_t Writer::Defer(Body body) {
    const std::int32_t id = NewId();
    pending.emplace_back(id, std::move(body));
    return id;
}

// Metadata is looked up by name alone, so layouts sharing a name must have the same members in the
// same order.
void Writer::BeginClass(std::int32_t id, const ClassLayout& layout) {
    if (const auto known = metadataIds.find(layout.Name); known != metadataIds.end()) {
        Record(RecordType::ClassWithId);
        Int32(id);
        Int32(known->second);
        return;
    }
    metadataIds.emplace(layout.Name, id);
    Record(layout.System ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
    Int32(id);
    LengthPrefixed(layout.Name);
    Int32(static_cast<std::int32_t>(layout.Members.size()));
    // Names, type bytes and extra type details form three separate runs, each in member order;
    // merging the loops would change the format.
    for (const auto& m : layout.Members)
        LengthPrefixed(m.Name);
    for (const auto& m : layout.Members)
        bytes.push_back(static_cast<std::uint8_t>(m.Type));
    for (const auto& m : layout.Members) {
        switch (m.Type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            bytes.push_back(static_cast<std::uint8_t>(m.Primitive));
            break;
        case BinaryType::SystemClass:
            LengthPrefixed(m.ClassName);
            break;
        case BinaryType::Class:
            LengthPrefixed(m.ClassName);
            Int32(ownLibraryId);
            break;
        default:
            break;
        }
    }
    if (!layout.System) Int32(ownLibraryId);
}

// The elements are raw four-byte values with no record of their own, so the array is complete on
// return.
void Writer::PrimitiveArray(std::int32_t id, std::span<const std::int32_t> values) {
    Record(RecordType::ArraySinglePrimitive);
    Int32(id);
    Int32(static_cast<std::int32_t>(values.size()));
    bytes.push_back(static_cast<std::uint8_t>(PrimitiveType::Int32));
    for (const std::int32_t v : values)
        Int32(v);
}

// Writes just the opening. The caller must follow with elements adding up to length, where a null
// run counts as its whole count. The class name is written unconditionally, so elementType has to
// be one that carries a name.
void Writer::ClassArray(std::int32_t id, std::int32_t length, BinaryType elementType,
                        std::string_view elementClass, bool system) {
    Record(RecordType::BinaryArray);
    Int32(id);
    bytes.push_back(static_cast<std::uint8_t>(BinaryArrayType::Single));
    Int32(1); // rank
    Int32(length);
    bytes.push_back(static_cast<std::uint8_t>(elementType));
    LengthPrefixed(elementClass);
    if (!system) Int32(ownLibraryId);
}

void Writer::Double(double value) { Raw64(std::bit_cast<std::uint64_t>(value)); }

void Writer::LocalDateTime(std::int64_t ticks) {
    // The top two bits hold the kind and the lower 62 the ticks; zero ticks therefore give 64 zero
    // bits.
    const std::uint64_t kind = ticks == 0 ? 0 : static_cast<std::uint64_t>(DateTimeKind::Local);
    Raw64((static_cast<std::uint64_t>(ticks) & DateTimeTicksMask) | (kind << 62));
}

void Writer::String(std::string_view text) {
    if (const auto known = stringIds.find(text); known != stringIds.end()) {
        Reference(known->second);
        return;
    }
    const std::int32_t id = NewId();
    stringIds.emplace(std::string(text), id);
    Record(RecordType::BinaryObjectString);
    Int32(id);
    LengthPrefixed(text);
}

// Picks the shortest record: 255 nulls fit the one-byte count, 256 need the four-byte one, and
// zero or less writes nothing.
void Writer::NullRun(std::int32_t count) {
    if (count <= 0) return;
    if (count == 1) {
        Null();
    } else if (count < 256) {
        Record(RecordType::ObjectNullMultiple256);
        bytes.push_back(static_cast<std::uint8_t>(count));
    } else {
        Record(RecordType::ObjectNullMultiple);
        Int32(count);
    }
}

void Writer::Reference(std::int32_t id) {
    Record(RecordType::MemberReference);
    Int32(id);
}

// Shifting fixes the byte order whatever the host's: 258 becomes 02 01 00 00.
void Writer::Raw32(std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void Writer::Raw64(std::uint64_t value) {
    for (int i = 0; i < 8; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void Writer::LengthPrefixed(std::string_view text) {
    if (text.size() > 0x7FFFFFFF) throw std::length_error("text too long for the stream");
    // Seven bits a byte, low bits first; the high bit says another byte follows.
    auto length = static_cast<std::uint32_t>(text.size());
    // A length of 300 gives AC 02: the low seven bits are 2C, plus the high bit, then 2 remains.
    // The test comes last so that an empty text still writes its single zero byte.
    do {
        std::uint8_t b = length & 0x7F;
        length >>= 7;
        if (length) b |= 0x80;
        bytes.push_back(b);
    } while (length);
    bytes.insert(bytes.end(), text.begin(), text.end());
}

} // namespace zk::nrbf
