/*
 * Turns a PlayerModel into a binary object-graph stream and back. Every stored class is described
 * once by a Record, a list of members that each carry a name, a type, a writer and a reader, so
 * layout, writing and reading cannot drift apart. Writing goes down from the player record and
 * defers nested objects, which are referred to by id. Reading parses the graph, binds members by
 * name, lets Migrate renumber old data and place the pictures, and lets BringIntoRange correct the
 * values last. Pictures wait in Reading until Migrate runs.
 */
#include "core/profile/profile_stream.h"

#include "core/models/image_bundle_category_type.h"
#include "core/profile/nrbf/nrbf_reader.h"
#include "core/profile/nrbf/nrbf_writer.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <functional>
#include <limits>
#include <string>
#include <unordered_set>

namespace zk {
namespace {
using nrbf::BinaryType;
using nrbf::ClassLayout;
using nrbf::PrimitiveType;

// ----- names the stream carries
constexpr std::string_view OwnLibrary = "Zelkorant, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
// The class library is named only inside the element types of its generic classes.
#define ZK_RUNTIME "Zelkorant.Runtime, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"
// A macro, because adjacent string literals join at compile time and a string_view constant could
// not be joined to them.
#define ZK_OWN "Zelkorant, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"
constexpr std::string_view ListOfInt32 =
    "Zelkorant.Runtime.List`1[[Zelkorant.Runtime.Int32, " ZK_RUNTIME "]]";
constexpr std::string_view ListOfStatistics =
    "Zelkorant.Runtime.List`1[[Zelkorant.Model.StatisticsModel, " ZK_OWN "]]";
constexpr std::string_view MapOfAwards = "Zelkorant.Runtime.Map`2[[Zelkorant.Runtime.Int32, " ZK_RUNTIME
                                         "],[Zelkorant.Model.AchievementSaveModel, " ZK_OWN "]]";
constexpr std::string_view KeyComparer =
    "Zelkorant.Runtime.KeyComparer`1[[Zelkorant.Runtime.Int32, " ZK_RUNTIME "]]";
constexpr std::string_view AwardPair =
    "Zelkorant.Runtime.KeyValuePair`2[[Zelkorant.Runtime.Int32, " ZK_RUNTIME
    "],[Zelkorant.Model.AchievementSaveModel, " ZK_OWN "]]";
#undef ZK_RUNTIME
#undef ZK_OWN

// These names are compared letter by letter when reading. Another root name rejects the whole
// stream, while another name on a picture, category, award, daily row or ticket makes that object
// count as absent, so a changed spelling loses stored data.
constexpr std::string_view PlayerModelName = "Zelkorant.Model.PlayerModel";
constexpr std::string_view BundleName = "Zelkorant.Model.ImageBundleModel";
constexpr std::string_view ImageName = "Zelkorant.Model.ImageModel";
constexpr std::string_view SaveName = "Zelkorant.Model.AchievementSaveModel";
constexpr std::string_view StatisticsName = "Zelkorant.Model.StatisticsModel";
constexpr std::string_view TicketName = "Zelkorant.Model.SaveTicketModel";
constexpr std::string_view DateFormatName = "Zelkorant.Type.DateFormatType";
constexpr std::string_view SignFormatName = "Zelkorant.Type.SignFormatType";
constexpr std::string_view CompareName = "Zelkroant.Model.StatisticsCompareResult"; // spelt as stored

// Primitive type and class name stay empty for members whose kind needs neither, such as texts.
nrbf::MemberInfo Info(std::string_view name, BinaryType type, PrimitiveType primitive = PrimitiveType::None,
                      std::string_view className = {}) {
    return {std::string(name), type, primitive, std::string(className)};
}
nrbf::MemberInfo Int32Info(std::string_view name) {
    return Info(name, BinaryType::Primitive, PrimitiveType::Int32);
}

// ----- the enumerations' boxes and the class library's containers, as its serializer stores them
const ClassLayout& EnumLayout(std::string_view name) {
    // All enumerations have the same shape, one Int32 called value__, and differ only in class
    // name. Any name other than the two formats gets the comparison layout, so a further
    // enumeration needs its own line here.
    static const ClassLayout dateFormat{std::string(DateFormatName), false, {Int32Info("value__")}};
    static const ClassLayout signFormat{std::string(SignFormatName), false, {Int32Info("value__")}};
    static const ClassLayout compare{std::string(CompareName), false, {Int32Info("value__")}};
    return name == DateFormatName ? dateFormat : name == SignFormatName ? signFormat : compare;
}
const ClassLayout& ListOfInt32Layout() {
    static const ClassLayout layout{std::string(ListOfInt32),
                                    true,
                                    {Info("_items", BinaryType::PrimitiveArray, PrimitiveType::Int32),
                                     Int32Info("_size"), Int32Info("_version")}};
    return layout;
}
const ClassLayout& ListOfStatisticsLayout() {
    static const ClassLayout layout{
        std::string(ListOfStatistics),
        true,
        {Info("_items", BinaryType::Class, PrimitiveType::None, std::string(StatisticsName) + "[]"),
         Int32Info("_size"), Int32Info("_version")}};
    return layout;
}
const ClassLayout& MapLayout(bool withPairs) {
    // An empty map is stored without the KeyValuePairs member, so there are two layouts.
    // WriteAwards has to pick the layout and write the values by the same condition.
    const auto comparer = Info("Comparer", BinaryType::SystemClass, PrimitiveType::None, KeyComparer);
    static const ClassLayout empty{
        std::string(MapOfAwards), true, {Int32Info("Version"), comparer, Int32Info("HashSize")}};
    static const ClassLayout full{
        std::string(MapOfAwards),
        true,
        {Int32Info("Version"), comparer, Int32Info("HashSize"),
         Info("KeyValuePairs", BinaryType::SystemClass, PrimitiveType::None, std::string(AwardPair) + "[]")}};
    return withPairs ? full : empty;
}
const ClassLayout& ComparerLayout() {
    // The comparer has no members; it is written only because the map refers to one.
    static const ClassLayout layout{std::string(KeyComparer), true, {}};
    return layout;
}
const ClassLayout& PairLayout() {
    static const ClassLayout layout{
        std::string(AwardPair),
        true,
        {Int32Info("key"), Info("value", BinaryType::Class, PrimitiveType::None, SaveName)}};
    return layout;
}

// A growable list's capacity after adding its elements one by one.
std::int32_t ListCapacity(std::size_t size) {
    // An empty list has no room at all; the first element makes room for 4, and the room then
    // doubles. 4 elements give 4, 5 give 8 and 9 give 16.
    if (size == 0) return 0;
    std::size_t capacity = 4;
    while (capacity < size)
        capacity *= 2;
    return static_cast<std::int32_t>(capacity);
}

bool IsPrime(int n) {
    if (n < 2) return false;
    // Trying divisors up to the square root is enough, since a larger factor would come with a
    // smaller one.
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return true;
}
// Buckets of a hash map that grew to hold its entries: from 3, each growth to the first prime past double.
std::int32_t HashSize(std::size_t count) {
    // For 3 entries the size stays 3. For 4 it doubles to 6 and moves on to the prime 7; for 8 it
    // goes on to 14 and then to 17.
    int size = 3;
    while (static_cast<std::size_t>(size) < count) {
        size *= 2;
        while (!IsPrime(size))
            ++size;
    }
    return size;
}

// ----- reading: members by name, anything of another type counts as absent
class Binder {
public:
    // Keeps a reference only, so the graph has to outlive the Binder and everything read through
    // it.
    explicit Binder(const nrbf::Graph& g) : graph(g) {}

    const nrbf::Value* Member(const nrbf::Object& o, std::string_view name) const {
        return graph.Member(o, name);
    }

    // Leaves the target as it was when the member is missing or is no fitting integer. The same
    // holds for Bool, Dbl and Date, so the value the record was created with stands in for a
    // missing member.
    static void Int(const nrbf::Value* v, int& out) {
        if (v) {
            if (auto i = AsInt(*v)) out = *i;
        }
    }
    static void Bool(const nrbf::Value* v, bool& out) {
        if (v && v->kind == nrbf::Value::Kind::Boolean) out = v->bits != 0;
    }
    static void Dbl(const nrbf::Value* v, double& out) {
        if (v && v->kind == nrbf::Value::Kind::Real) out = v->AsReal();
    }
    static void Date(const nrbf::Value* v, platform::LocalTicks& out) {
        if (v && v->kind == nrbf::Value::Kind::DateTime) {
            // The stored 64 bits hold the kind of time beside the ticks; the mask drops those
            // bits, which would otherwise turn into an absurdly late date.
            out = static_cast<platform::LocalTicks>(static_cast<std::uint64_t>(v->bits) &
                                                    nrbf::DateTimeTicksMask);
        }
    }
    std::optional<std::string> Text(const nrbf::Value* v) const {
        const nrbf::Object* target = v ? graph.Target(*v) : nullptr;
        // Missing, null and not a text all give nothing here; the caller decides whether that
        // becomes an empty text or stays null.
        if (!target || target->kind != nrbf::Object::Kind::String) return std::nullopt;
        return std::string(target->text);
    }
    // An enumeration value: its boxed record, or a plain number.
    template <typename E>
    void Enum(const nrbf::Value* v, E& out) const {
        if (!v) return;
        if (auto i = AsInt(*v)) {
            out = static_cast<E>(*i);
        } else if (const nrbf::Object* boxed = graph.Target(*v)) {
            // The boxed form is recognised by its value__ member and not by its class name, so the
            // name in the stream does not matter here.
            int value = 0;
            if (boxed->kind == nrbf::Object::Kind::Class) {
                if (const auto* stored = Member(*boxed, "value__")) {
                    Int(stored, value);
                    out = static_cast<E>(value);
                }
            }
        }
    }
    const nrbf::Object* Own(const nrbf::Value* v, std::string_view className) const {
        const nrbf::Object* o = v ? graph.Target(*v) : nullptr;
        // Requires the exact class name, so a reference to an object of another class is never
        // read with the wrong member list.
        return o && graph.ClassName(*o) == className ? o : nullptr;
    }
    const nrbf::Object* Array(const nrbf::Value* v) const {
        const nrbf::Object* o = v ? graph.Target(*v) : nullptr;
        return o && o->kind == nrbf::Object::Kind::Array ? o : nullptr;
    }

    // A list of Int32: its first _size items. A bare array of Int32 reads as a whole list.
    std::optional<std::vector<int>> IntList(const nrbf::Value* v) const {
        const nrbf::Object* o = v ? graph.Target(*v) : nullptr;
        if (!o) return std::nullopt;
        // A bare array has no _size, so no limit applies to it; a list object sets its own below.
        std::size_t size = std::numeric_limits<std::size_t>::max();
        const nrbf::Object* items = o;
        if (o->kind == nrbf::Object::Kind::Class) {
            items = Array(Member(*o, "_items"));
            int stored = 0;
            Int(Member(*o, "_size"), stored);
            // A negative count has to become 0 first, since the cast to an unsigned type would
            // make it huge and let the whole array through.
            size = static_cast<std::size_t>(std::max(stored, 0));
        }
        if (!items || items->kind != nrbf::Object::Kind::Array) return std::nullopt;
        // An array fills one list only: no writer shares one, and a stream that points every picture at
        // one long array would otherwise have it copied a thousand times over.
        if (!listsRead.insert(items).second) return std::nullopt;
        std::vector<int> values;
        // The array is usually longer than the list because of its spare room: items 7, 9, 0, 0
        // with _size 2 read as 7, 9.
        for (const auto& e : items->values) {
            if (values.size() >= size) break;
            if (auto i = AsInt(e)) values.push_back(*i);
        }
        return values;
    }

    // The elements of an array up to a limit, null where the stream holds a null or anything else.
    std::vector<const nrbf::Object*> Elements(const nrbf::Object& array, std::size_t limit) const {
        std::vector<const nrbf::Object*> elements;
        for (const auto& e : array.values) {
            if (elements.size() >= limit) break;
            if (e.kind == nrbf::Value::Kind::NullRun) {
                // One entry may stand for a long run of nulls, so the run is cut to the room left.
                // With a limit of 10 and 8 elements present, a run of a million adds 2.
                const auto run = std::min(static_cast<std::size_t>(e.bits), limit - elements.size());
                elements.insert(elements.end(), run, nullptr);
            } else {
                elements.push_back(graph.Target(e));
            }
        }
        return elements;
    }
    // The non-null class elements of a list's first _size places (or of a bare array).
    std::vector<const nrbf::Object*> ListItems(const nrbf::Value* v, std::string_view className) const {
        std::vector<const nrbf::Object*> found;
        const nrbf::Object* o = v ? graph.Target(*v) : nullptr;
        if (!o) return found;
        std::int64_t size = std::numeric_limits<std::int64_t>::max();
        const nrbf::Object* items = o;
        if (o->kind == nrbf::Object::Kind::Class) {
            items = Array(Member(*o, "_items"));
            int stored = 0;
            Int(Member(*o, "_size"), stored);
            size = stored;
        }
        if (!items || items->kind != nrbf::Object::Kind::Array) return found;
        // Counts places and not objects found, because _size includes nulls. With _size 3 and the
        // items A, two nulls, B, the place is 3 after the run and B is left out.
        std::int64_t place = 0;
        for (const auto& e : items->values) {
            if (place >= size) break;
            if (e.kind == nrbf::Value::Kind::NullRun) {
                place += e.bits;
                continue;
            }
            ++place;
            if (const nrbf::Object* item = Own(&e, className)) found.push_back(item);
        }
        return found;
    }

    static std::optional<int> AsInt(const nrbf::Value& v) {
        // A number beyond 32 bits counts as absent instead of being cut down: 2147483648 gives
        // nothing and not a negative value.
        if (v.kind != nrbf::Value::Kind::Integer || v.bits < std::numeric_limits<std::int32_t>::min() ||
            v.bits > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return static_cast<int>(v.bits);
    }

    const nrbf::Graph& graph;

private:
    // Changed by IntList, which is const, hence mutable. It belongs to one Reading, so each stream
    // starts with an empty set, and its pointers hold as long as the graph does.
    mutable std::unordered_set<const nrbf::Object*> listsRead;
};

// One read of a stream: the graph, and the pictures as stored (a null one stays null until the migration
// has placed them).
struct Reading {
    // Holds only a reference to the graph, which the caller keeps alive.
    Binder b;
    std::vector<std::optional<ImageModel>> images;
};

// ----- the records: each stored member once, with its name and type in the stream, how it is written and
// how it is read back. A record's layout, writer and reader all come from its list of members.
template <typename R>
struct Member {
    nrbf::MemberInfo info;
    std::function<void(nrbf::Writer&, const R&)> write;
    // The member's value in the stream, or null when the stream lacks it.
    std::function<void(Reading&, const nrbf::Value*, R&)> read;
};

// Joins a class name with its members. The order of the list is the order in the stream, both in
// the layout and in the values that follow it.
template <typename R>
class Record {
public:
    // The layout is derived from the members once, so adding a member to a list is enough to have
    // it declared, written and read.
    Record(std::string_view name, std::vector<Member<R>> list) : members(std::move(list)) {
        layout.Name = std::string(name);
        for (const auto& m : members)
            layout.Members.push_back(m.info);
    }
    std::string_view Name() const { return layout.Name; }
    void Write(nrbf::Writer& w, std::int32_t id, const R& r) const {
        // The values follow the layout without names of their own, so each member has to write
        // exactly one value of its declared type, in list order.
        w.BeginClass(id, layout);
        for (const auto& m : members)
            m.write(w, r);
    }
    void Read(Reading& in, const nrbf::Object& o, R& r) const {
        // Members are looked up by name: their order in the stream does not matter, unknown ones
        // are ignored, and a missing one reaches its reader as null.
        for (const auto& m : members)
            m.read(in, in.b.Member(o, m.info.Name), r);
    }

private:
    std::vector<Member<R>> members;
    ClassLayout layout;
};

template <typename R>
Member<R> Int(std::string_view name, int R::*field) {
    // The pointer to member is captured by value, so the finished Member does not depend on the
    // arguments of this call.
    return {Info(name, BinaryType::Primitive, PrimitiveType::Int32),
            [field](nrbf::Writer& w, const R& r) { w.Int32(r.*field); },
            [field](Reading&, const nrbf::Value* v, R& r) { Binder::Int(v, r.*field); }};
}
template <typename R>
Member<R> Bool(std::string_view name, bool R::*field) {
    return {Info(name, BinaryType::Primitive, PrimitiveType::Boolean),
            [field](nrbf::Writer& w, const R& r) { w.Boolean(r.*field); },
            [field](Reading&, const nrbf::Value* v, R& r) { Binder::Bool(v, r.*field); }};
}
template <typename R>
Member<R> Dbl(std::string_view name, double R::*field) {
    return {Info(name, BinaryType::Primitive, PrimitiveType::Double),
            [field](nrbf::Writer& w, const R& r) { w.Double(r.*field); },
            [field](Reading&, const nrbf::Value* v, R& r) { Binder::Dbl(v, r.*field); }};
}
template <typename R>
Member<R> Date(std::string_view name, platform::LocalTicks R::*field) {
    return {Info(name, BinaryType::Primitive, PrimitiveType::DateTime),
            [field](nrbf::Writer& w, const R& r) { w.LocalDateTime(r.*field); },
            [field](Reading&, const nrbf::Value* v, R& r) { Binder::Date(v, r.*field); }};
}
// A text that is always there: a missing one reads as empty.
template <typename R>
Member<R> Text(std::string_view name, std::string R::*field) {
    return {Info(name, BinaryType::String), [field](nrbf::Writer& w, const R& r) { w.String(r.*field); },
            [field](Reading& in, const nrbf::Value* v, R& r) {
                // Unlike a missing number, a missing text overwrites what the record held.
                r.*field = in.b.Text(v).value_or(std::string{});
            }};
}
// A text that may be null.
template <typename R>
Member<R> MaybeText(std::string_view name, std::optional<std::string> R::*field) {
    return {Info(name, BinaryType::String),
            [field](nrbf::Writer& w, const R& r) {
                // Null and empty stay different: an empty text is written as a text and comes back
                // empty, not null.
                if (r.*field) {
                    w.String(*(r.*field));
                } else {
                    w.Null();
                }
            },
            [field](Reading& in, const nrbf::Value* v, R& r) { r.*field = in.b.Text(v); }};
}

void WriteEnum(nrbf::Writer& w, std::string_view name, int value) {
    // The box is written in place under a new id and is not deferred, so nothing refers to it from
    // elsewhere.
    w.BeginClass(w.NewId(), EnumLayout(name));
    w.Int32(value);
}
// An enumeration, stored boxed in its own one-member class.
template <typename R, typename E>
Member<R> Enum(std::string_view name, E R::*field, std::string_view className) {
    return {Info(name, BinaryType::Class, PrimitiveType::None, className),
            [field, className](nrbf::Writer& w, const R& r) {
                // className is a view kept for as long as the record lives, so it must point at
                // text that lasts, such as the constants above.
                WriteEnum(w, className, static_cast<int>(r.*field));
            },
            [field](Reading& in, const nrbf::Value* v, R& r) { in.b.Enum(v, r.*field); }};
}

void WriteIntList(nrbf::Writer& w, const std::vector<int>& values) {
    // The deferred function may run after this one has returned, and it captures the list by
    // reference. The list therefore has to be the model's own and stay unchanged until the stream
    // is finished; a temporary would leave a dangling reference.
    w.Reference(w.Defer([&values](nrbf::Writer& wr, std::int32_t id) {
        wr.BeginClass(id, ListOfInt32Layout());
        wr.Reference(wr.Defer([&values](nrbf::Writer& wi, std::int32_t itemsId) {
            std::vector<std::int32_t> items(values.begin(), values.end());
            // Fills the spare room with zeros as a grown list would have it: 5 values become 8
            // items, and the _size written below says that only 5 count.
            items.resize(static_cast<std::size_t>(ListCapacity(values.size())), 0);
            wi.PrimitiveArray(itemsId, items);
        }));
        wr.Int32(static_cast<std::int32_t>(values.size()));
        wr.Int32(static_cast<std::int32_t>(values.size())); // change counter: one change an element added
    }));
}
// A growable list of Int32; a missing one reads as empty.
template <typename R>
Member<R> IntList(std::string_view name, std::vector<int> R::*field) {
    return {Info(name, BinaryType::SystemClass, PrimitiveType::None, ListOfInt32),
            [field](nrbf::Writer& w, const R& r) { WriteIntList(w, r.*field); },
            [field](Reading& in, const nrbf::Value* v, R& r) {
                // Replaces whatever the record held, also when the list is missing or its array
                // has already been read for another list.
                r.*field = in.b.IntList(v).value_or(std::vector<int>{});
            }};
}
// A plain array of Int32 that may be null.
template <typename R>
Member<R> MaybeIntArray(std::string_view name, std::optional<std::vector<int>> R::*field) {
    return {Info(name, BinaryType::PrimitiveArray, PrimitiveType::Int32),
            [field](nrbf::Writer& w, const R& r) {
                if (const auto& values = r.*field) {
                    // Captures the vector inside the optional by reference, so the optional must
                    // keep its value until the stream is written.
                    w.Reference(w.Defer([&values](nrbf::Writer& wa, std::int32_t arrayId) {
                        const std::vector<std::int32_t> items(values->begin(), values->end());
                        wa.PrimitiveArray(arrayId, items);
                    }));
                } else {
                    w.Null();
                }
            },
            [field](Reading& in, const nrbf::Value* v, R& r) {
                // IntList would accept a list object as well, so the kind is tested first. Without
                // an array in the stream the field stays as it was.
                if (in.b.Array(v)) r.*field = in.b.IntList(v);
            }};
}
// A member whose writing and reading are the record's own.
template <typename R>
Member<R> Custom(nrbf::MemberInfo info, std::function<void(nrbf::Writer&, const R&)> write,
                 std::function<void(Reading&, const nrbf::Value*, R&)> read) {
    return {std::move(info), std::move(write), std::move(read)};
}

// Class objects written where they are referred to, in order, after the objects queued before them.
template <typename T>
void WriteArray(nrbf::Writer& w, const std::vector<T>& items, const Record<T>& record) {
    w.Reference(w.Defer([&items, &record](nrbf::Writer& wa, std::int32_t arrayId) {
        // The declared length and the number of references written below must agree, as the array
        // has no end mark.
        wa.ClassArray(arrayId, static_cast<std::int32_t>(items.size()), BinaryType::Class, record.Name(),
                      false);
        for (const T& item : items) {
            // Each element is deferred in turn, so the array holds references and the objects
            // follow it. References to elements are kept until then: the vector must not be
            // resized meanwhile.
            wa.Reference(wa.Defer(
                [&item, &record](nrbf::Writer& we, std::int32_t itemId) { record.Write(we, itemId, item); }));
        }
    }));
}

const Record<ImageBundleModel>& Bundles() {
    using B = ImageBundleModel;
    // Built on first use and kept, which the deferred writers need, since they hold a reference to
    // the record. The quoted names are the stored ones: a field may be renamed in the code, but
    // not its text here.
    static const Record<B> record{BundleName,
                                  {
                                      Int("Code", &B::Code),
                                      Text("Name", &B::Name),
                                      Int("Count", &B::Count),
                                      Int("From", &B::From),
                                      Int("To", &B::To),
                                  }};
    return record;
}

const Record<ImageModel>& Images() {
    using I = ImageModel;
    // ViewData and SessionAchievements are list objects of their own, so each picture adds two
    // lists and their arrays to the stream.
    static const Record<I> record{ImageName,
                                  {
                                      Int("Index", &I::Index),
                                      Int("BundleCode", &I::BundleCode),
                                      Int("Code", &I::Code),
                                      Bool("Solved", &I::Solved),
                                      Int("Counter", &I::Counter),
                                      IntList("ViewData", &I::ViewData),
                                      Int("TotalCount", &I::TotalCount),
                                      Int("CorrectCount", &I::CorrectCount),
                                      Int("AchievementCount", &I::AchievementCount),
                                      IntList("SessionAchievements", &I::SessionAchievements),
                                      Dbl("ScoreCount", &I::ScoreCount),
                                      Dbl("PlayedTime", &I::PlayedTime),
                                  }};
    return record;
}

const Record<AchievementSaveModel>& Saves() {
    using S = AchievementSaveModel;
    // The award's position is not a member of this list; it is the key of the map entry that holds
    // the save.
    static const Record<S> record{SaveName,
                                  {
                                      Int("Index", &S::Index),
                                      Date("LastRestrictionDate", &S::LastRestrictionDate),
                                      Int("LastCount", &S::LastCount),
                                      Int("Score", &S::Score),
                                  }};
    return record;
}

const Record<StatisticsModel>& Statistics() {
    using S = StatisticsModel;
    // The name AchivementsCount must keep its spelling, as stored rows are found by it. The four
    // comparison marks are stored as well, so a loaded row has them before InvalidateStatistics
    // runs.
    static const Record<S> record{StatisticsName,
                                  {
                                      Int("Index", &S::Index),
                                      Date("Since", &S::Since),
                                      Int("TotalCount", &S::TotalCount),
                                      Int("CorrectCount", &S::CorrectCount),
                                      Dbl("Score", &S::Score),
                                      Int("AchivementsCount", &S::AchivementsCount),
                                      Int("NetworkWinsCount", &S::NetworkWinsCount),
                                      Dbl("PlayedTime", &S::PlayedTime),
                                      Int("UserLevel", &S::UserLevel),
                                      Int("DifficultyLevel", &S::DifficultyLevel),
                                      Enum("TotalUp", &S::TotalUp, CompareName),
                                      Enum("CorrectUp", &S::CorrectUp, CompareName),
                                      Enum("UserUp", &S::UserUp, CompareName),
                                      Enum("DifficultyUp", &S::DifficultyUp, CompareName),
                                  }};
    return record;
}

const Record<SaveTicketModel>& Tickets() {
    using T = SaveTicketModel;
    // One record serves both kinds of ticket. PuzzleIndex matters for a single-player game and the
    // Room members for a match; BringIntoRange checks each ticket by its kind.
    static const Record<T> record{TicketName,
                                  {
                                      Bool("IsValid", &T::IsValid),
                                      Date("Since", &T::Since),
                                      Bool("IsSinglePlayer", &T::IsSinglePlayer),
                                      Int("PuzzleIndex", &T::PuzzleIndex),
                                      MaybeIntArray("Achievements", &T::Achievements),
                                      MaybeText("RoomNumber", &T::RoomNumber),
                                      Bool("RoomIsCreate", &T::RoomIsCreate),
                                      Int("RoomPlayersCount", &T::RoomPlayersCount),
                                      Int("RoomDifficultyLevel", &T::RoomDifficultyLevel),
                                      Int("RoomExamplesCount", &T::RoomExamplesCount),
                                      Int("AdvertisementStage", &T::AdvertisementStage),
                                  }};
    return record;
}

// ----- the class library's containers
void WriteAwards(nrbf::Writer& w, std::int32_t id, const std::map<int, AchievementSaveModel>& awards) {
    // Decides the layout, the bucket count and the early return together. If they disagreed, the
    // number of values would not match the declared members.
    const bool withPairs = !awards.empty();
    w.BeginClass(id, MapLayout(withPairs));
    w.Int32(static_cast<std::int32_t>(awards.size())); // change counter: one change an entry added
    w.Reference(w.Defer(
        [](nrbf::Writer& wc, std::int32_t comparerId) { wc.BeginClass(comparerId, ComparerLayout()); }));
    w.Int32(withPairs ? HashSize(awards.size()) : 0);
    if (!withPairs) return;
    w.Reference(w.Defer([&awards](nrbf::Writer& wp, std::int32_t arrayId) {
        wp.ClassArray(arrayId, static_cast<std::int32_t>(awards.size()), BinaryType::SystemClass, AwardPair,
                      true);
        for (const auto& entry : awards) {
            // Named, not bound: clang 14 cannot capture a structured binding in a lambda.
            const AchievementSaveModel& value = entry.second;
            wp.BeginClass(wp.NewId(), PairLayout()); // a pair is a value: written in place
            // Key and value have to follow in the order of PairLayout: the number in place, the
            // save by reference.
            wp.Int32(entry.first);
            wp.Reference(wp.Defer(
                [&value](nrbf::Writer& ws, std::int32_t saveId) { Saves().Write(ws, saveId, value); }));
        }
    }));
}

// Rebuilds the award map from its array of pairs. A missing map, or one stored empty and so
// without pairs, gives an empty result; bucket count, comparer and change counter are not needed
// and not read.
std::map<int, AchievementSaveModel> ReadAwards(Reading& in, const nrbf::Value* v) {
    const Binder& b = in.b;
    std::map<int, AchievementSaveModel> awards;
    const nrbf::Object* map = v ? b.graph.Target(*v) : nullptr;
    if (!map || map->kind != nrbf::Object::Kind::Class) return awards;
    const nrbf::Object* pairs = b.Array(b.Member(*map, "KeyValuePairs"));
    if (!pairs) return awards;
    for (const auto& e : pairs->values) {
        const nrbf::Object* pair = b.graph.Target(e);
        if (!pair || pair->kind != nrbf::Object::Kind::Class) continue;
        const auto* key = b.Member(*pair, "key");
        const auto k = key ? Binder::AsInt(*key) : std::nullopt;
        const nrbf::Object* save = b.Own(b.Member(*pair, "value"), SaveName);
        if (!k || !save) continue; // a pair without its key or value is dropped
        // Starts from a new save, so members missing in the stream keep the values it was created
        // with.
        AchievementSaveModel s;
        Saves().Read(in, *save, s);
        // If a key occurs twice, the later pair wins.
        awards.insert_or_assign(*k, s);
    }
    return awards;
}

void WriteStats(nrbf::Writer& w, std::int32_t id, const std::vector<StatisticsModel>& stats) {
    w.BeginClass(id, ListOfStatisticsLayout());
    w.Reference(w.Defer([&stats](nrbf::Writer& wa, std::int32_t arrayId) {
        // The array is declared with its spare room, as for a grown list: 5 rows make 8 places.
        const std::int32_t capacity = ListCapacity(stats.size());
        wa.ClassArray(arrayId, capacity, BinaryType::Class, StatisticsName, false);
        for (const auto& row : stats) {
            wa.Reference(wa.Defer(
                [&row](nrbf::Writer& ws, std::int32_t rowId) { Statistics().Write(ws, rowId, row); }));
        }
        // Fills the declared length: 5 rows in 8 places leave a run of 3 nulls.
        wa.NullRun(capacity - static_cast<std::int32_t>(stats.size()));
    }));
    w.Int32(static_cast<std::int32_t>(stats.size()));
    // The change counter, one change for each row added, follows the size in layout order.
    w.Int32(static_cast<std::int32_t>(stats.size()));
}

// Enough for the pictures of any version; more places than that are never read.
constexpr std::size_t MaxPictures = 1024;

// The 9 categories; a null one reads as one that matches none, and is replaced.
Member<PlayerModel> BundleArray(std::string_view name) {
    return Custom<PlayerModel>(
        Info(name, BinaryType::Class, PrimitiveType::None, std::string(BundleName) + "[]"),
        [](nrbf::Writer& w, const PlayerModel& m) { WriteArray(w, m.ImageBundles, Bundles()); },
        [](Reading& in, const nrbf::Value* v, PlayerModel& m) {
            const nrbf::Object* bundles = in.b.Array(v);
            if (!bundles) return;
            // One more than the real count is read on purpose: a list that is too long then has
            // the wrong size, and BringIntoRange replaces it. Cutting it at the right count would
            // hide the difference.
            for (const nrbf::Object* e : in.b.Elements(*bundles, ImageBundleCategoryCount + 1)) {
                ImageBundleModel bundle;
                if (e && in.b.graph.ClassName(*e) == BundleName) Bundles().Read(in, *e, bundle);
                m.ImageBundles.push_back(std::move(bundle));
            }
        });
}
// The pictures, into the reading: the migration places them.
Member<PlayerModel> PictureArray(std::string_view name) {
    return Custom<PlayerModel>(
        Info(name, BinaryType::Class, PrimitiveType::None, std::string(ImageName) + "[]"),
        [](nrbf::Writer& w, const PlayerModel& m) { WriteArray(w, m.Images, Images()); },
        [](Reading& in, const nrbf::Value* v, PlayerModel&) {
            const nrbf::Object* array = in.b.Array(v);
            if (!array) return;
            for (const nrbf::Object* e : in.b.Elements(*array, MaxPictures)) {
                if (e && in.b.graph.ClassName(*e) == ImageName) {
                    // Filled member by member from a Blank picture; Index, BundleCode and Code are
                    // set again by position in BringIntoRange.
                    ImageModel picture{Blank{}};
                    Images().Read(in, *e, picture);
                    in.images.emplace_back(std::move(picture));
                } else {
                    // A null or foreign entry keeps its place, because Migrate finds pictures by
                    // position. Dropping it would shift each later picture onto its neighbour.
                    in.images.emplace_back(std::nullopt);
                }
            }
        });
}
// The saved awards by award index.
Member<PlayerModel> AwardMap(std::string_view name) {
    return Custom<PlayerModel>(
        Info(name, BinaryType::SystemClass, PrimitiveType::None, MapOfAwards),
        [](nrbf::Writer& w, const PlayerModel& m) {
            w.Reference(w.Defer(
                [&m](nrbf::Writer& wa, std::int32_t mapId) { WriteAwards(wa, mapId, m.Achievements); }));
        },
        [](Reading& in, const nrbf::Value* v, PlayerModel& m) { m.Achievements = ReadAwards(in, v); });
}
// The daily rows.
Member<PlayerModel> StatisticsList(std::string_view name) {
    return Custom<PlayerModel>(
        Info(name, BinaryType::SystemClass, PrimitiveType::None, ListOfStatistics),
        [](nrbf::Writer& w, const PlayerModel& m) {
            w.Reference(
                w.Defer([&m](nrbf::Writer& ws, std::int32_t listId) { WriteStats(ws, listId, m.Stats); }));
        },
        [](Reading& in, const nrbf::Value* v, PlayerModel& m) {
            // Null places and foreign objects are dropped, so later rows move up; BringIntoRange
            // then gives every row its position as Index. Rows are appended, which relies on
            // starting with a model that has none.
            for (const nrbf::Object* row : in.b.ListItems(v, StatisticsName)) {
                StatisticsModel s;
                Statistics().Read(in, *row, s);
                m.Stats.push_back(s);
            }
        });
}
// The resume ticket; a null one reads as a new, invalid one (already expired, so the migration leaves it).
Member<PlayerModel> TicketObject(std::string_view name) {
    return Custom<PlayerModel>(
        Info(name, BinaryType::Class, PrimitiveType::None, TicketName),
        [](nrbf::Writer& w, const PlayerModel& m) {
            w.Reference(w.Defer(
                [&m](nrbf::Writer& wt, std::int32_t ticketId) { Tickets().Write(wt, ticketId, m.Ticket); }));
        },
        [](Reading& in, const nrbf::Value* v, PlayerModel& m) {
            m.Ticket = SaveTicketModel{};
            // A reference to any other class leaves the new ticket from the line above.
            if (const nrbf::Object* ticket = in.b.Own(v, TicketName)) {
                m.Ticket = SaveTicketModel{Blank{}};
                Tickets().Read(in, *ticket, m.Ticket);
            }
        });
}

const Record<PlayerModel>& Players() {
    using P = PlayerModel;
    // The order here is the order in the stream. Achievements and Stats go through Custom members
    // because their containers need layouts of their own, and pictures because they are read into
    // Reading instead of the model.
    static const Record<P> record{PlayerModelName,
                                  {
                                      Text("Name", &P::Name),
                                      Int("CountryCode", &P::CountryCode),
                                      Int("Year", &P::Year),
                                      Bool("UseSound", &P::UseSound),
                                      Int("TimerSpan", &P::TimerSpan),
                                      Bool("Initialized", &P::Initialized),
                                      BundleArray("ImageBundles"),
                                      PictureArray("Images"),
                                      AwardMap("Achievements"),
                                      StatisticsList("Stats"),
                                      Bool("TutorialComplete", &P::TutorialComplete),
                                      Int("DifficultyLevel", &P::DifficultyLevel),
                                      Int("DifficultyCorrectCount", &P::DifficultyCorrectCount),
                                      Int("DifficultyIncorrectCount", &P::DifficultyIncorrectCount),
                                      Int("UserLevel", &P::UserLevel),
                                      Dbl("Score", &P::Score),
                                      TicketObject("Ticket"),
                                      Enum("DateFormat", &P::DateFormat, DateFormatName),
                                      Enum("SignFormat", &P::SignFormat, SignFormatName),
                                      Date("Since", &P::Since),
                                      Bool("Rated", &P::Rated),
                                      Int("RateSession", &P::RateSession),
                                  }};
    return record;
}

// Old picture positions, in the order of the new picture codes, one row a category.
const std::array<std::vector<int>, ImageBundleCategoryCount>& MigrationRows() {
    // Row k and place j give the old position of the picture that becomes category k + 1, code j +
    // 1: the first entry of the seventh row sends old picture 10 to category 7, code 1. The rows
    // name each position from 0 to 47 exactly once, and an empty row is a category without old
    // pictures.
    static const std::array<std::vector<int>, ImageBundleCategoryCount> rows{{
        {2, 3, 8, 9, 11, 12, 13, 14, 15, 17, 21, 22, 30, 34, 35, 38, 41, 43, 45},
        {0},
        {},
        {},
        {},
        {},
        {10, 16, 29, 36, 37, 39, 40},
        {1, 4, 5, 6, 7, 18, 19, 20, 23, 24, 25, 26, 27, 28, 32, 33, 44, 46, 47},
        {31, 42},
    }};
    return rows;
}

// Stored levels run from 0 to 261. This and the two counts below have to follow their tables: with
// a larger table and an old count here, higher levels would be pulled down and later awards
// dropped at each load.
constexpr int RuleRowCount = 262;
constexpr int UserLevelCount = 15;
constexpr int AwardCount = 84;
// Cells run from 0 to 119; the count also sizes the set that finds repeated cells.
constexpr int PuzzleCellCount = 120;

int Clamp(int v, int low, int high) { return std::clamp(v, low, high); }

void KeepOnly(std::vector<int>& values, int low, int high) {
    // Both bounds are kept, and the remaining values stay in order.
    std::erase_if(values, [&](int v) { return v < low || v > high; });
}
} // namespace

std::vector<std::uint8_t> ProfileStream::Write(const PlayerModel& model) {
    nrbf::Writer writer{std::string(OwnLibrary)};
    // The model is captured by reference all the way down to the lists, so it must not change
    // before this call returns.
    return writer.Write([&model](nrbf::Writer& w, std::int32_t id) { Players().Write(w, id, model); });
}

// Gives nothing when the bytes do not parse, the root is not a player record or the migration
// refuses. A wrong or missing member alone does not fail the read; the steps after it supply or
// correct the value.
std::optional<PlayerModel> ProfileStream::Read(std::span<const std::uint8_t> stream, int storedVersion) {
    const auto graph = nrbf::Graph::Parse(stream);
    if (!graph) return std::nullopt;
    const nrbf::Object* root = graph->Root();
    if (!root || graph->ClassName(*root) != PlayerModelName) return std::nullopt;
    Reading in{Binder(*graph), {}};
    // Blank, so that what the stream holds is added to a model not yet filled with a new player's
    // data.
    PlayerModel m{Blank{}};
    Players().Read(in, *root, m);
    // Must come before the range check: it moves the pictures into the model and shifts the award
    // keys, and the limits apply to the new numbering.
    if (!Migrate(m, in.images, storedVersion)) return std::nullopt;
    BringIntoRange(m);
    return m;
}

bool ProfileStream::Migrate(PlayerModel& m, std::vector<std::optional<ImageModel>>& images,
                            int storedVersion) {
    // The version tests build on each other: version 3 passes through both blocks, version 4 only
    // through the second and version 5 through neither.
    if (storedVersion <= 3) {
        // Pictures and awards were numbered differently.
        m.ImageBundles = PlayerModel::DefaultBundles();
        const auto& rows = MigrationRows();
        std::vector<ImageModel> renumbered;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const int count = ImageBundleCategories[k].PictureCount;
            for (std::size_t j = 0; j < rows[k].size(); ++j) {
                const auto old = static_cast<std::size_t>(rows[k][j]);
                // A single missing or null old picture refuses the whole profile, since progress
                // could not be assigned to its new place.
                if (old >= images.size() || !images[old]) return false; // fewer than 48 old pictures
                ImageModel picture = *images[old];
                // The new list grows by one for each picture, so its present size is the position
                // of the next one.
                picture.Index = static_cast<int>(renumbered.size());
                picture.BundleCode = static_cast<int>(k) + 1;
                picture.Code = static_cast<int>(j) + 1;
                renumbered.push_back(std::move(picture));
            }
            // Codes after the old pictures are filled with fresh ones: the first category has 19
            // old pictures, so this starts at code 20. For an empty row it starts at 1 and makes
            // the whole category fresh.
            for (int code = static_cast<int>(rows[k].size()) + 1; code <= count; ++code)
                renumbered.push_back(PlayerModel::DefaultImage(static_cast<int>(renumbered.size())));
        }
        images.assign(renumbered.begin(), renumbered.end());

        // A second map is needed: moving entries within the first could overwrite one that has not
        // been moved yet, as 6 goes to 9 while 9 still waits for 12.
        std::map<int, AchievementSaveModel> rekeyed;
        for (const auto& [key, value] : m.Achievements) {
            // Awards 5 and 71 are not carried over. Keys 0 to 4 stay, and from 6 on each moves up
            // by 3: 6 becomes 9, 70 becomes 73 and 72 becomes 75.
            if (key == 5 || key == 71) continue;
            if (key >= 6) {
                // A key from a damaged stream could be close to the largest int, where adding 3
                // would overflow.
                if (key > std::numeric_limits<int>::max() - 3) continue;
                rekeyed.insert_or_assign(key + 3, value);
            } else {
                rekeyed.insert_or_assign(key, value);
            }
        }
        m.Achievements = std::move(rekeyed);

        // The ticket's picture and awards carry the old numbers and are not converted, so resuming
        // it could open the wrong picture.
        if (!m.Ticket.IsExpired()) m.Ticket.Expire();
    }
    if (storedVersion <= 4) {
        m.Rated = false;
        m.RateSession = 6;
    }
    // Common to all versions: the pictures reach the model only here. Null places get the fresh
    // picture of their position and places past ImageCount are dropped; a list that is too short
    // is filled up in BringIntoRange.
    m.Images.clear();
    for (std::size_t i = 0; i < images.size() && i < static_cast<std::size_t>(ImageCount); ++i)
        m.Images.push_back(images[i] ? *images[i] : PlayerModel::DefaultImage(static_cast<int>(i)));
    return true;
}

void ProfileStream::BringIntoRange(PlayerModel& m) {
    // -1 none chosen, 0 Russian, 1 English: any other value would find no language for the texts.
    m.CountryCode = Clamp(m.CountryCode, -1, 1);
    // TimerValue looks the span up with a checked access, so a value past the last one would throw
    // later, in the middle of a game.
    m.TimerSpan = Clamp(m.TimerSpan, 0, PlayerModel::TimerSpanCount - 1);
    // The nearest allowed level is taken, not the first: 300 becomes 261 and -4 becomes 0.
    m.DifficultyLevel = Clamp(m.DifficultyLevel, 0, RuleRowCount - 1);
    m.UserLevel = Clamp(m.UserLevel, 0, UserLevelCount - 1);

    // The categories are fixed; any other set is replaced whole.
    const auto defaults = PlayerModel::DefaultBundles();
    // The sizes are compared first and the loop runs only while everything fits, so the stored
    // list is not indexed past its end. Name is not compared, so a different name alone does not
    // cause a replacement.
    bool bundlesFit = m.ImageBundles.size() == defaults.size();
    for (std::size_t i = 0; bundlesFit && i < defaults.size(); ++i) {
        const auto& b = m.ImageBundles[i];
        bundlesFit = b.Code == defaults[i].Code && b.Count == defaults[i].Count &&
                     b.From == defaults[i].From && b.To == defaults[i].To;
    }
    if (!bundlesFit) m.ImageBundles = defaults;

    // 132 pictures, each at its own position and naming its own sprite; missing ones start fresh.
    m.Images.resize(std::min(m.Images.size(), static_cast<std::size_t>(ImageCount)));
    // The list's present size is the position of the next fresh picture.
    while (m.Images.size() < static_cast<std::size_t>(ImageCount))
        m.Images.push_back(PlayerModel::DefaultImage(static_cast<int>(m.Images.size())));
    for (int i = 0; i < ImageCount; ++i) {
        ImageModel& picture = m.Images[static_cast<std::size_t>(i)];
        const ImageModel fresh = PlayerModel::DefaultImage(i);
        // Index, category and code follow from the position alone, whatever was stored; progress
        // such as Solved, Counter and the scores is kept.
        picture.Index = i;
        picture.BundleCode = fresh.BundleCode;
        picture.Code = fresh.Code;
        // Has to run before the search for repeats, since testing the set with a cell outside 0 to
        // 119 throws.
        KeepOnly(picture.ViewData, 0, PuzzleCellCount - 1);
        std::bitset<PuzzleCellCount> seen;
        // Keeps the first of each cell and drops later ones: 5, 9, 5 becomes 5, 9.
        std::erase_if(picture.ViewData, [&](int cell) {
            const bool again = seen.test(static_cast<std::size_t>(cell));
            seen.set(static_cast<std::size_t>(cell));
            return again;
        });
        KeepOnly(picture.SessionAchievements, 0, AwardCount - 1);
    }

    // Only positions 0 to 83 remain, so the entries can be matched with rows of the awards table.
    std::erase_if(m.Achievements,
                  [](const auto& entry) { return entry.first < 0 || entry.first >= AwardCount; });

    for (std::size_t i = 0; i < m.Stats.size(); ++i) {
        StatisticsModel& row = m.Stats[i];
        // Set anew because rows may have been dropped while reading; the order itself stays as
        // stored.
        row.Index = static_cast<int>(i);
        row.UserLevel = Clamp(row.UserLevel, 0, UserLevelCount - 1);
        row.DifficultyLevel = Clamp(row.DifficultyLevel, 0, RuleRowCount - 1);
    }

    SaveTicketModel& t = m.Ticket;
    if (t.Achievements) KeepOnly(*t.Achievements, 0, AwardCount - 1);
    // The ticket is ended and not clamped, because clamping would resume a picture the player had
    // not opened. A ticket that is already invalid is left alone.
    if (t.IsValid && t.IsSinglePlayer && (t.PuzzleIndex < 0 || t.PuzzleIndex >= ImageCount)) t.Expire();
    if (t.IsValid && !t.IsSinglePlayer) {
        // A match cannot be found again without its room number, so that ticket ends, while a
        // difficulty out of range is only corrected.
        if (!t.RoomNumber) {
            t.Expire();
        } else {
            t.RoomDifficultyLevel = Clamp(t.RoomDifficultyLevel, 0, RuleRowCount - 1);
        }
    }
}

} // namespace zk
