#include "core/profile/profile_stream.h"

#include "core/models/image_bundle_category_type.h"
#include "core/profile/nrbf/nrbf_reader.h"
#include "core/profile/nrbf/nrbf_writer.h"

#include <algorithm>
#include <array>
#include <bitset>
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

constexpr std::string_view PlayerModelName = "Zelkorant.Model.PlayerModel";
constexpr std::string_view BundleName = "Zelkorant.Model.ImageBundleModel";
constexpr std::string_view ImageName = "Zelkorant.Model.ImageModel";
constexpr std::string_view SaveName = "Zelkorant.Model.AchievementSaveModel";
constexpr std::string_view StatisticsName = "Zelkorant.Model.StatisticsModel";
constexpr std::string_view TicketName = "Zelkorant.Model.SaveTicketModel";
constexpr std::string_view DateFormatName = "Zelkorant.Type.DateFormatType";
constexpr std::string_view SignFormatName = "Zelkorant.Type.SignFormatType";
constexpr std::string_view CompareName = "Zelkroant.Model.StatisticsCompareResult"; // spelt as stored

// ----- layouts
nrbf::MemberInfo P(std::string name, PrimitiveType t) {
    return {std::move(name), BinaryType::Primitive, t, {}};
}
nrbf::MemberInfo Int(std::string name) { return P(std::move(name), PrimitiveType::Int32); }
nrbf::MemberInfo Bool(std::string name) { return P(std::move(name), PrimitiveType::Boolean); }
nrbf::MemberInfo Dbl(std::string name) { return P(std::move(name), PrimitiveType::Double); }
nrbf::MemberInfo Date(std::string name) { return P(std::move(name), PrimitiveType::DateTime); }
nrbf::MemberInfo Str(std::string name) { return {std::move(name), BinaryType::String, {}, {}}; }
nrbf::MemberInfo Own(std::string name, std::string_view cls) {
    return {std::move(name), BinaryType::Class, {}, std::string(cls)};
}
nrbf::MemberInfo Sys(std::string name, std::string_view cls) {
    return {std::move(name), BinaryType::SystemClass, {}, std::string(cls)};
}
nrbf::MemberInfo IntArray(std::string name) {
    return {std::move(name), BinaryType::PrimitiveArray, PrimitiveType::Int32, {}};
}

const ClassLayout& PlayerLayout() {
    static const ClassLayout layout{std::string(PlayerModelName),
                                    false,
                                    {Str("Name"),
                                     Int("CountryCode"),
                                     Int("Year"),
                                     Bool("UseSound"),
                                     Int("TimerSpan"),
                                     Bool("Initialized"),
                                     Own("ImageBundles", std::string(BundleName) + "[]"),
                                     Own("Images", std::string(ImageName) + "[]"),
                                     Sys("Achievements", MapOfAwards),
                                     Sys("Stats", ListOfStatistics),
                                     Bool("TutorialComplete"),
                                     Int("DifficultyLevel"),
                                     Int("DifficultyCorrectCount"),
                                     Int("DifficultyIncorrectCount"),
                                     Int("UserLevel"),
                                     Dbl("Score"),
                                     Own("Ticket", TicketName),
                                     Own("DateFormat", DateFormatName),
                                     Own("SignFormat", SignFormatName),
                                     Date("Since"),
                                     Bool("Rated"),
                                     Int("RateSession")}};
    return layout;
}
const ClassLayout& BundleLayout() {
    static const ClassLayout layout{
        std::string(BundleName), false, {Int("Code"), Str("Name"), Int("Count"), Int("From"), Int("To")}};
    return layout;
}
const ClassLayout& ImageLayout() {
    static const ClassLayout layout{
        std::string(ImageName),
        false,
        {Int("Index"), Int("BundleCode"), Int("Code"), Bool("Solved"), Int("Counter"),
         Sys("ViewData", ListOfInt32), Int("TotalCount"), Int("CorrectCount"), Int("AchievementCount"),
         Sys("SessionAchievements", ListOfInt32), Dbl("ScoreCount"), Dbl("PlayedTime")}};
    return layout;
}
const ClassLayout& SaveLayout() {
    static const ClassLayout layout{
        std::string(SaveName),
        false,
        {Int("Index"), Date("LastRestrictionDate"), Int("LastCount"), Int("Score")}};
    return layout;
}
const ClassLayout& StatisticsLayout() {
    static const ClassLayout layout{std::string(StatisticsName),
                                    false,
                                    {Int("Index"), Date("Since"), Int("TotalCount"), Int("CorrectCount"),
                                     Dbl("Score"), Int("AchivementsCount"), Int("NetworkWinsCount"),
                                     Dbl("PlayedTime"), Int("UserLevel"), Int("DifficultyLevel"),
                                     Own("TotalUp", CompareName), Own("CorrectUp", CompareName),
                                     Own("UserUp", CompareName), Own("DifficultyUp", CompareName)}};
    return layout;
}
const ClassLayout& TicketLayout() {
    static const ClassLayout layout{
        std::string(TicketName),
        false,
        {Bool("IsValid"), Date("Since"), Bool("IsSinglePlayer"), Int("PuzzleIndex"), IntArray("Achievements"),
         Str("RoomNumber"), Bool("RoomIsCreate"), Int("RoomPlayersCount"), Int("RoomDifficultyLevel"),
         Int("RoomExamplesCount"), Int("AdvertisementStage")}};
    return layout;
}
const ClassLayout& EnumLayout(std::string_view name) {
    static const ClassLayout dateFormat{std::string(DateFormatName), false, {Int("value__")}};
    static const ClassLayout signFormat{std::string(SignFormatName), false, {Int("value__")}};
    static const ClassLayout compare{std::string(CompareName), false, {Int("value__")}};
    return name == DateFormatName ? dateFormat : name == SignFormatName ? signFormat : compare;
}
const ClassLayout& ListOfInt32Layout() {
    static const ClassLayout layout{
        std::string(ListOfInt32), true, {IntArray("_items"), Int("_size"), Int("_version")}};
    return layout;
}
const ClassLayout& ListOfStatisticsLayout() {
    static const ClassLayout layout{
        std::string(ListOfStatistics),
        true,
        {Own("_items", std::string(StatisticsName) + "[]"), Int("_size"), Int("_version")}};
    return layout;
}
const ClassLayout& MapLayout(bool withPairs) {
    static const ClassLayout empty{
        std::string(MapOfAwards), true, {Int("Version"), Sys("Comparer", KeyComparer), Int("HashSize")}};
    static const ClassLayout full{std::string(MapOfAwards),
                                  true,
                                  {Int("Version"), Sys("Comparer", KeyComparer), Int("HashSize"),
                                   Sys("KeyValuePairs", std::string(AwardPair) + "[]")}};
    return withPairs ? full : empty;
}
const ClassLayout& ComparerLayout() {
    static const ClassLayout layout{std::string(KeyComparer), true, {}};
    return layout;
}
const ClassLayout& PairLayout() {
    static const ClassLayout layout{std::string(AwardPair), true, {Int("key"), Own("value", SaveName)}};
    return layout;
}

// A growable list's capacity after adding its elements one by one.
std::int32_t ListCapacity(std::size_t size) {
    if (size == 0) return 0;
    std::size_t capacity = 4;
    while (capacity < size)
        capacity *= 2;
    return static_cast<std::int32_t>(capacity);
}

bool IsPrime(int n) {
    if (n < 2) return false;
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return true;
}
// Buckets of a hash map that grew to hold its entries: from 3, each growth to the first prime past double.
std::int32_t HashSize(std::size_t count) {
    int size = 3;
    while (static_cast<std::size_t>(size) < count) {
        size *= 2;
        while (!IsPrime(size))
            ++size;
    }
    return size;
}

// ----- writing
void WriteEnum(nrbf::Writer& w, std::string_view name, int value) {
    w.BeginClass(w.NewId(), EnumLayout(name));
    w.Int32(value);
}

void WriteIntList(nrbf::Writer& w, const std::vector<int>& values) {
    w.Reference(w.Defer([&values](nrbf::Writer& wr, std::int32_t id) {
        wr.BeginClass(id, ListOfInt32Layout());
        wr.Reference(wr.Defer([&values](nrbf::Writer& wi, std::int32_t itemsId) {
            std::vector<std::int32_t> items(values.begin(), values.end());
            items.resize(static_cast<std::size_t>(ListCapacity(values.size())), 0);
            wi.PrimitiveArray(itemsId, items);
        }));
        wr.Int32(static_cast<std::int32_t>(values.size()));
        wr.Int32(static_cast<std::int32_t>(values.size())); // change counter: one change an element added
    }));
}

void WriteBundle(nrbf::Writer& w, std::int32_t id, const ImageBundleModel& b) {
    w.BeginClass(id, BundleLayout());
    w.Int32(b.Code);
    w.String(b.Name);
    w.Int32(b.Count);
    w.Int32(b.From);
    w.Int32(b.To);
}

void WriteImage(nrbf::Writer& w, std::int32_t id, const ImageModel& m) {
    w.BeginClass(id, ImageLayout());
    w.Int32(m.Index);
    w.Int32(m.BundleCode);
    w.Int32(m.Code);
    w.Boolean(m.Solved);
    w.Int32(m.Counter);
    WriteIntList(w, m.ViewData);
    w.Int32(m.TotalCount);
    w.Int32(m.CorrectCount);
    w.Int32(m.AchievementCount);
    WriteIntList(w, m.SessionAchievements);
    w.Double(m.ScoreCount);
    w.Double(m.PlayedTime);
}

void WriteStatistics(nrbf::Writer& w, std::int32_t id, const StatisticsModel& s) {
    w.BeginClass(id, StatisticsLayout());
    w.Int32(s.Index);
    w.LocalDateTime(s.Since);
    w.Int32(s.TotalCount);
    w.Int32(s.CorrectCount);
    w.Double(s.Score);
    w.Int32(s.AchivementsCount);
    w.Int32(s.NetworkWinsCount);
    w.Double(s.PlayedTime);
    w.Int32(s.UserLevel);
    w.Int32(s.DifficultyLevel);
    for (const auto mark : {s.TotalUp, s.CorrectUp, s.UserUp, s.DifficultyUp})
        WriteEnum(w, CompareName, static_cast<int>(mark));
}

void WriteSave(nrbf::Writer& w, std::int32_t id, const AchievementSaveModel& s) {
    w.BeginClass(id, SaveLayout());
    w.Int32(s.Index);
    w.LocalDateTime(s.LastRestrictionDate);
    w.Int32(s.LastCount);
    w.Int32(s.Score);
}

void WriteTicket(nrbf::Writer& w, std::int32_t id, const SaveTicketModel& t) {
    w.BeginClass(id, TicketLayout());
    w.Boolean(t.IsValid);
    w.LocalDateTime(t.Since);
    w.Boolean(t.IsSinglePlayer);
    w.Int32(t.PuzzleIndex);
    if (t.Achievements) {
        w.Reference(w.Defer([&t](nrbf::Writer& wa, std::int32_t arrayId) {
            const std::vector<std::int32_t> values(t.Achievements->begin(), t.Achievements->end());
            wa.PrimitiveArray(arrayId, values);
        }));
    } else {
        w.Null();
    }
    if (t.RoomNumber) {
        w.String(*t.RoomNumber);
    } else {
        w.Null();
    }
    w.Boolean(t.RoomIsCreate);
    w.Int32(t.RoomPlayersCount);
    w.Int32(t.RoomDifficultyLevel);
    w.Int32(t.RoomExamplesCount);
    w.Int32(t.AdvertisementStage);
}

void WriteAwards(nrbf::Writer& w, std::int32_t id, const std::map<int, AchievementSaveModel>& awards) {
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
            wp.Int32(entry.first);
            wp.Reference(
                wp.Defer([&value](nrbf::Writer& ws, std::int32_t saveId) { WriteSave(ws, saveId, value); }));
        }
    }));
}

void WriteStats(nrbf::Writer& w, std::int32_t id, const std::vector<StatisticsModel>& stats) {
    w.BeginClass(id, ListOfStatisticsLayout());
    w.Reference(w.Defer([&stats](nrbf::Writer& wa, std::int32_t arrayId) {
        const std::int32_t capacity = ListCapacity(stats.size());
        wa.ClassArray(arrayId, capacity, BinaryType::Class, StatisticsName, false);
        for (const auto& row : stats) {
            wa.Reference(
                wa.Defer([&row](nrbf::Writer& ws, std::int32_t rowId) { WriteStatistics(ws, rowId, row); }));
        }
        wa.NullRun(capacity - static_cast<std::int32_t>(stats.size()));
    }));
    w.Int32(static_cast<std::int32_t>(stats.size()));
    w.Int32(static_cast<std::int32_t>(stats.size()));
}

template <typename T, typename Each>
void WriteArray(nrbf::Writer& w, const std::vector<T>& items, std::string_view elementClass, Each each) {
    w.Reference(w.Defer([&items, elementClass, each](nrbf::Writer& wa, std::int32_t arrayId) {
        wa.ClassArray(arrayId, static_cast<std::int32_t>(items.size()), BinaryType::Class, elementClass,
                      false);
        for (const T& item : items) {
            wa.Reference(
                wa.Defer([&item, each](nrbf::Writer& we, std::int32_t itemId) { each(we, itemId, item); }));
        }
    }));
}

void WritePlayer(nrbf::Writer& w, std::int32_t id, const PlayerModel& m) {
    w.BeginClass(id, PlayerLayout());
    w.String(m.Name);
    w.Int32(m.CountryCode);
    w.Int32(m.Year);
    w.Boolean(m.UseSound);
    w.Int32(m.TimerSpan);
    w.Boolean(m.Initialized);
    WriteArray(w, m.ImageBundles, BundleName, WriteBundle);
    WriteArray(w, m.Images, ImageName, WriteImage);
    w.Reference(
        w.Defer([&m](nrbf::Writer& wa, std::int32_t mapId) { WriteAwards(wa, mapId, m.Achievements); }));
    w.Reference(w.Defer([&m](nrbf::Writer& ws, std::int32_t listId) { WriteStats(ws, listId, m.Stats); }));
    w.Boolean(m.TutorialComplete);
    w.Int32(m.DifficultyLevel);
    w.Int32(m.DifficultyCorrectCount);
    w.Int32(m.DifficultyIncorrectCount);
    w.Int32(m.UserLevel);
    w.Double(m.Score);
    w.Reference(
        w.Defer([&m](nrbf::Writer& wt, std::int32_t ticketId) { WriteTicket(wt, ticketId, m.Ticket); }));
    WriteEnum(w, DateFormatName, static_cast<int>(m.DateFormat));
    WriteEnum(w, SignFormatName, static_cast<int>(m.SignFormat));
    w.LocalDateTime(m.Since);
    w.Boolean(m.Rated);
    w.Int32(m.RateSession);
}

// ----- reading: members by name, anything of another type counts as absent
class Binder {
public:
    explicit Binder(const nrbf::Graph& g) : graph(g) {}

    const nrbf::Value* Member(const nrbf::Object& o, std::string_view name) const {
        return graph.Member(o, name);
    }

    void Int(const nrbf::Object& o, std::string_view name, int& out) const {
        if (const auto* v = Member(o, name)) {
            if (auto i = AsInt(*v)) out = *i;
        }
    }
    void Bool(const nrbf::Object& o, std::string_view name, bool& out) const {
        const auto* v = Member(o, name);
        if (v && v->kind == nrbf::Value::Kind::Boolean) out = v->bits != 0;
    }
    void Dbl(const nrbf::Object& o, std::string_view name, double& out) const {
        const auto* v = Member(o, name);
        if (v && v->kind == nrbf::Value::Kind::Real) out = v->AsReal();
    }
    void Date(const nrbf::Object& o, std::string_view name, platform::LocalTicks& out) const {
        const auto* v = Member(o, name);
        if (v && v->kind == nrbf::Value::Kind::DateTime) {
            out = static_cast<platform::LocalTicks>(static_cast<std::uint64_t>(v->bits) &
                                                    nrbf::DateTimeTicksMask);
        }
    }
    std::optional<std::string> Text(const nrbf::Object& o, std::string_view name) const {
        const auto* v = Member(o, name);
        const nrbf::Object* target = v ? graph.Target(*v) : nullptr;
        if (!target || target->kind != nrbf::Object::Kind::String) return std::nullopt;
        return std::string(target->text);
    }
    // An enumeration value: its boxed record, or a plain number.
    template <typename E>
    void Enum(const nrbf::Object& o, std::string_view name, E& out) const {
        const auto* v = Member(o, name);
        if (!v) return;
        if (auto i = AsInt(*v)) {
            out = static_cast<E>(*i);
        } else if (const nrbf::Object* boxed = graph.Target(*v)) {
            int value = 0;
            if (boxed->kind == nrbf::Object::Kind::Class && Member(*boxed, "value__")) {
                Int(*boxed, "value__", value);
                out = static_cast<E>(value);
            }
        }
    }
    const nrbf::Object* Own(const nrbf::Value& v, std::string_view className) const {
        const nrbf::Object* o = graph.Target(v);
        return o && graph.ClassName(*o) == className ? o : nullptr;
    }
    const nrbf::Object* Own(const nrbf::Object& parent, std::string_view name,
                            std::string_view className) const {
        const auto* v = Member(parent, name);
        return v ? Own(*v, className) : nullptr;
    }
    const nrbf::Object* Array(const nrbf::Value* v) const {
        const nrbf::Object* o = v ? graph.Target(*v) : nullptr;
        return o && o->kind == nrbf::Object::Kind::Array ? o : nullptr;
    }

    // A list of Int32: its first _size items. A bare array of Int32 reads as a whole list.
    std::optional<std::vector<int>> IntList(const nrbf::Value* v) const {
        const nrbf::Object* o = v ? graph.Target(*v) : nullptr;
        if (!o) return std::nullopt;
        std::size_t size = std::numeric_limits<std::size_t>::max();
        const nrbf::Object* items = o;
        if (o->kind == nrbf::Object::Kind::Class) {
            items = Array(Member(*o, "_items"));
            int stored = 0;
            Int(*o, "_size", stored);
            size = static_cast<std::size_t>(std::max(stored, 0));
        }
        if (!items || items->kind != nrbf::Object::Kind::Array) return std::nullopt;
        // An array fills one list only: no writer shares one, and a stream that points every picture at
        // one long array would otherwise have it copied a thousand times over.
        if (!listsRead.insert(items).second) return std::nullopt;
        std::vector<int> values;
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
            Int(*o, "_size", stored);
            size = stored;
        }
        if (!items || items->kind != nrbf::Object::Kind::Array) return found;
        std::int64_t place = 0;
        for (const auto& e : items->values) {
            if (place >= size) break;
            if (e.kind == nrbf::Value::Kind::NullRun) {
                place += e.bits;
                continue;
            }
            ++place;
            if (const nrbf::Object* item = Own(e, className)) found.push_back(item);
        }
        return found;
    }

    static std::optional<int> AsInt(const nrbf::Value& v) {
        if (v.kind != nrbf::Value::Kind::Integer || v.bits < std::numeric_limits<std::int32_t>::min() ||
            v.bits > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return static_cast<int>(v.bits);
    }

    const nrbf::Graph& graph;

private:
    mutable std::unordered_set<const nrbf::Object*> listsRead;
};

// Enough for the pictures of any version; more places than that are never read.
constexpr std::size_t MaxPictures = 1024;

ImageModel ReadImage(const Binder& b, const nrbf::Object& o) {
    ImageModel m{Blank{}};
    b.Int(o, "Index", m.Index);
    b.Int(o, "BundleCode", m.BundleCode);
    b.Int(o, "Code", m.Code);
    b.Bool(o, "Solved", m.Solved);
    b.Int(o, "Counter", m.Counter);
    m.ViewData = b.IntList(b.Member(o, "ViewData")).value_or(std::vector<int>{});
    b.Int(o, "TotalCount", m.TotalCount);
    b.Int(o, "CorrectCount", m.CorrectCount);
    b.Int(o, "AchievementCount", m.AchievementCount);
    m.SessionAchievements = b.IntList(b.Member(o, "SessionAchievements")).value_or(std::vector<int>{});
    b.Dbl(o, "ScoreCount", m.ScoreCount);
    b.Dbl(o, "PlayedTime", m.PlayedTime);
    return m;
}

StatisticsModel ReadStatistics(const Binder& b, const nrbf::Object& o) {
    StatisticsModel s;
    b.Int(o, "Index", s.Index);
    b.Date(o, "Since", s.Since);
    b.Int(o, "TotalCount", s.TotalCount);
    b.Int(o, "CorrectCount", s.CorrectCount);
    b.Dbl(o, "Score", s.Score);
    b.Int(o, "AchivementsCount", s.AchivementsCount);
    b.Int(o, "NetworkWinsCount", s.NetworkWinsCount);
    b.Dbl(o, "PlayedTime", s.PlayedTime);
    b.Int(o, "UserLevel", s.UserLevel);
    b.Int(o, "DifficultyLevel", s.DifficultyLevel);
    b.Enum(o, "TotalUp", s.TotalUp);
    b.Enum(o, "CorrectUp", s.CorrectUp);
    b.Enum(o, "UserUp", s.UserUp);
    b.Enum(o, "DifficultyUp", s.DifficultyUp);
    return s;
}

std::optional<SaveTicketModel> ReadTicket(const Binder& b, const nrbf::Object* o) {
    if (!o) return std::nullopt;
    SaveTicketModel t{Blank{}};
    b.Bool(*o, "IsValid", t.IsValid);
    b.Date(*o, "Since", t.Since);
    b.Bool(*o, "IsSinglePlayer", t.IsSinglePlayer);
    b.Int(*o, "PuzzleIndex", t.PuzzleIndex);
    if (const auto* v = b.Member(*o, "Achievements"); v && b.Array(v)) t.Achievements = b.IntList(v);
    t.RoomNumber = b.Text(*o, "RoomNumber");
    b.Bool(*o, "RoomIsCreate", t.RoomIsCreate);
    b.Int(*o, "RoomPlayersCount", t.RoomPlayersCount);
    b.Int(*o, "RoomDifficultyLevel", t.RoomDifficultyLevel);
    b.Int(*o, "RoomExamplesCount", t.RoomExamplesCount);
    b.Int(*o, "AdvertisementStage", t.AdvertisementStage);
    return t;
}

std::map<int, AchievementSaveModel> ReadAwards(const Binder& b, const nrbf::Value* v) {
    std::map<int, AchievementSaveModel> awards;
    const nrbf::Object* map = v ? b.graph.Target(*v) : nullptr;
    if (!map || map->kind != nrbf::Object::Kind::Class) return awards;
    const nrbf::Object* pairs = b.Array(b.Member(*map, "KeyValuePairs"));
    if (!pairs) return awards;
    for (const auto& e : pairs->values) {
        const nrbf::Object* pair = b.graph.Target(e);
        if (!pair || pair->kind != nrbf::Object::Kind::Class) continue;
        const auto* key = b.Member(*pair, "key");
        const auto* value = b.Member(*pair, "value");
        const auto k = key ? Binder::AsInt(*key) : std::nullopt;
        const nrbf::Object* save = value ? b.Own(*value, SaveName) : nullptr;
        if (!k || !save) continue; // a pair without its key or value is dropped
        AchievementSaveModel s;
        b.Int(*save, "Index", s.Index);
        b.Date(*save, "LastRestrictionDate", s.LastRestrictionDate);
        b.Int(*save, "LastCount", s.LastCount);
        b.Int(*save, "Score", s.Score);
        awards.insert_or_assign(*k, s);
    }
    return awards;
}

// Old picture positions, in the order of the new picture codes, one row a category.
const std::array<std::vector<int>, ImageBundleCategoryCount>& MigrationRows() {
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

constexpr int RuleRowCount = 262;
constexpr int UserLevelCount = 15;
constexpr int AwardCount = 84;
constexpr int PuzzleCellCount = 120;

int Clamp(int v, int low, int high) { return std::clamp(v, low, high); }

void KeepOnly(std::vector<int>& values, int low, int high) {
    std::erase_if(values, [&](int v) { return v < low || v > high; });
}
} // namespace

std::vector<std::uint8_t> ProfileStream::Write(const PlayerModel& model) {
    nrbf::Writer writer{std::string(OwnLibrary)};
    return writer.Write([&model](nrbf::Writer& w, std::int32_t id) { WritePlayer(w, id, model); });
}

std::optional<PlayerModel> ProfileStream::Read(std::span<const std::uint8_t> stream, int storedVersion) {
    const auto graph = nrbf::Graph::Parse(stream);
    if (!graph) return std::nullopt;
    const nrbf::Object* root = graph->Root();
    if (!root || graph->ClassName(*root) != PlayerModelName) return std::nullopt;
    const Binder b(*graph);
    const nrbf::Object& o = *root;

    PlayerModel m{Blank{}};
    m.Name = b.Text(o, "Name").value_or(std::string{});
    b.Int(o, "CountryCode", m.CountryCode);
    b.Int(o, "Year", m.Year);
    b.Bool(o, "UseSound", m.UseSound);
    b.Int(o, "TimerSpan", m.TimerSpan);
    b.Bool(o, "Initialized", m.Initialized);
    if (const nrbf::Object* bundles = b.Array(b.Member(o, "ImageBundles"))) {
        for (const nrbf::Object* e : b.Elements(*bundles, ImageBundleCategoryCount + 1)) {
            ImageBundleModel bundle; // a null category reads as one that matches none, and is replaced
            if (e && b.graph.ClassName(*e) == BundleName) {
                b.Int(*e, "Code", bundle.Code);
                bundle.Name = b.Text(*e, "Name").value_or(std::string{});
                b.Int(*e, "Count", bundle.Count);
                b.Int(*e, "From", bundle.From);
                b.Int(*e, "To", bundle.To);
            }
            m.ImageBundles.push_back(std::move(bundle));
        }
    }
    std::vector<std::optional<ImageModel>> images;
    if (const nrbf::Object* array = b.Array(b.Member(o, "Images"))) {
        for (const nrbf::Object* e : b.Elements(*array, MaxPictures)) {
            if (e && b.graph.ClassName(*e) == ImageName) {
                images.emplace_back(ReadImage(b, *e));
            } else {
                images.emplace_back(std::nullopt);
            }
        }
    }
    m.Achievements = ReadAwards(b, b.Member(o, "Achievements"));
    for (const nrbf::Object* row : b.ListItems(b.Member(o, "Stats"), StatisticsName))
        m.Stats.push_back(ReadStatistics(b, *row));
    b.Bool(o, "TutorialComplete", m.TutorialComplete);
    b.Int(o, "DifficultyLevel", m.DifficultyLevel);
    b.Int(o, "DifficultyCorrectCount", m.DifficultyCorrectCount);
    b.Int(o, "DifficultyIncorrectCount", m.DifficultyIncorrectCount);
    b.Int(o, "UserLevel", m.UserLevel);
    b.Dbl(o, "Score", m.Score);
    const auto ticket = ReadTicket(b, b.Own(o, "Ticket", TicketName));
    b.Enum(o, "DateFormat", m.DateFormat);
    b.Enum(o, "SignFormat", m.SignFormat);
    b.Date(o, "Since", m.Since);
    b.Bool(o, "Rated", m.Rated);
    b.Int(o, "RateSession", m.RateSession);

    // A null ticket reads as a new, invalid one (already expired, so the migration leaves it).
    m.Ticket = ticket.value_or(SaveTicketModel{});
    if (!Migrate(m, images, storedVersion)) return std::nullopt;
    BringIntoRange(m);
    return m;
}

bool ProfileStream::Migrate(PlayerModel& m, std::vector<std::optional<ImageModel>>& images,
                            int storedVersion) {
    if (storedVersion <= 3) {
        // Pictures and awards were numbered differently.
        m.ImageBundles = PlayerModel::DefaultBundles();
        const auto& rows = MigrationRows();
        std::vector<ImageModel> renumbered;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const int count = ImageBundleCategories[k].PictureCount;
            for (std::size_t j = 0; j < rows[k].size(); ++j) {
                const auto old = static_cast<std::size_t>(rows[k][j]);
                if (old >= images.size() || !images[old]) return false; // fewer than 48 old pictures
                ImageModel picture = *images[old];
                picture.Index = static_cast<int>(renumbered.size());
                picture.BundleCode = static_cast<int>(k) + 1;
                picture.Code = static_cast<int>(j) + 1;
                renumbered.push_back(std::move(picture));
            }
            for (int code = static_cast<int>(rows[k].size()) + 1; code <= count; ++code)
                renumbered.push_back(PlayerModel::DefaultImage(static_cast<int>(renumbered.size())));
        }
        images.assign(renumbered.begin(), renumbered.end());

        std::map<int, AchievementSaveModel> rekeyed;
        for (const auto& [key, value] : m.Achievements) {
            if (key == 5 || key == 71) continue;
            if (key >= 6) {
                if (key > std::numeric_limits<int>::max() - 3) continue;
                rekeyed.insert_or_assign(key + 3, value);
            } else {
                rekeyed.insert_or_assign(key, value);
            }
        }
        m.Achievements = std::move(rekeyed);

        if (!m.Ticket.IsExpired()) m.Ticket.Expire();
    }
    if (storedVersion <= 4) {
        m.Rated = false;
        m.RateSession = 6;
    }
    m.Images.clear();
    for (std::size_t i = 0; i < images.size() && i < static_cast<std::size_t>(ImageCount); ++i)
        m.Images.push_back(images[i] ? *images[i] : PlayerModel::DefaultImage(static_cast<int>(i)));
    return true;
}

void ProfileStream::BringIntoRange(PlayerModel& m) {
    // -1 none chosen, 0 Russian, 1 English: any other value would find no language for the texts.
    m.CountryCode = Clamp(m.CountryCode, -1, 1);
    m.TimerSpan = Clamp(m.TimerSpan, 0, PlayerModel::TimerSpanCount - 1);
    m.DifficultyLevel = Clamp(m.DifficultyLevel, 0, RuleRowCount - 1);
    m.UserLevel = Clamp(m.UserLevel, 0, UserLevelCount - 1);

    // The categories are fixed; any other set is replaced whole.
    const auto defaults = PlayerModel::DefaultBundles();
    bool bundlesFit = m.ImageBundles.size() == defaults.size();
    for (std::size_t i = 0; bundlesFit && i < defaults.size(); ++i) {
        const auto& b = m.ImageBundles[i];
        bundlesFit = b.Code == defaults[i].Code && b.Count == defaults[i].Count &&
                     b.From == defaults[i].From && b.To == defaults[i].To;
    }
    if (!bundlesFit) m.ImageBundles = defaults;

    // 132 pictures, each at its own position and naming its own sprite; missing ones start fresh.
    m.Images.resize(std::min(m.Images.size(), static_cast<std::size_t>(ImageCount)));
    while (m.Images.size() < static_cast<std::size_t>(ImageCount))
        m.Images.push_back(PlayerModel::DefaultImage(static_cast<int>(m.Images.size())));
    for (int i = 0; i < ImageCount; ++i) {
        ImageModel& picture = m.Images[static_cast<std::size_t>(i)];
        const ImageModel fresh = PlayerModel::DefaultImage(i);
        picture.Index = i;
        picture.BundleCode = fresh.BundleCode;
        picture.Code = fresh.Code;
        KeepOnly(picture.ViewData, 0, PuzzleCellCount - 1);
        std::bitset<PuzzleCellCount> seen;
        std::erase_if(picture.ViewData, [&](int cell) {
            const bool again = seen.test(static_cast<std::size_t>(cell));
            seen.set(static_cast<std::size_t>(cell));
            return again;
        });
        KeepOnly(picture.SessionAchievements, 0, AwardCount - 1);
    }

    std::erase_if(m.Achievements,
                  [](const auto& entry) { return entry.first < 0 || entry.first >= AwardCount; });

    for (std::size_t i = 0; i < m.Stats.size(); ++i) {
        StatisticsModel& row = m.Stats[i];
        row.Index = static_cast<int>(i);
        row.UserLevel = Clamp(row.UserLevel, 0, UserLevelCount - 1);
        row.DifficultyLevel = Clamp(row.DifficultyLevel, 0, RuleRowCount - 1);
    }

    SaveTicketModel& t = m.Ticket;
    if (t.Achievements) KeepOnly(*t.Achievements, 0, AwardCount - 1);
    if (t.IsValid && t.IsSinglePlayer && (t.PuzzleIndex < 0 || t.PuzzleIndex >= ImageCount)) t.Expire();
    if (t.IsValid && !t.IsSinglePlayer) {
        if (!t.RoomNumber) {
            t.Expire();
        } else {
            t.RoomDifficultyLevel = Clamp(t.RoomDifficultyLevel, 0, RuleRowCount - 1);
        }
    }
}

} // namespace zk
