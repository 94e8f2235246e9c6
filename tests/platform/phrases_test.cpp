/*
 * Checks the phrase files the program ships with, then how phrases are loaded by language, and
 * last what the default analytics service writes. The shipped files are read line by line and not
 * through the localization code, so their layout is tested as well as their content. The loading
 * tests point the device's share folder at a temporary one and write their own files there. Device
 * info, language, failures and the log sink are static state shared by all tests, so what a test
 * changes it has to put back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/analytics/analytics.h"
#include "platform/localization/localization.h"
#include "platform/system/debug_log.h"
#include "platform/system/device.h"

namespace zk::platform {
namespace {

// Three levels up from the test data; the path is tidied as text only, without asking the disk.
const std::filesystem::path LocalesFolder =
    (std::filesystem::path(ZK_TEST_DATA_DIR) / "../../../locales").lexically_normal();

// The phrase files are edited by hand by several people: each must stay one flat object of texts, one
// phrase a line, sorted by name, so that merges stay clean.
TEST(PhraseFilesTest, EachIsAFlatSortedObjectOfTexts) {
    for (const char* file : {"en.json", "ru.json"}) {
        SCOPED_TRACE(file);
        std::ifstream in(LocalesFolder / file);
        ASSERT_TRUE(in);
        std::vector<std::string> names;
        std::string line;
        while (std::getline(in, line)) {
            // The braces of the outer object are expected on lines of their own; any other line
            // has to hold a phrase.
            if (line == "{" || line == "}") continue;
            // Each line is made an object of its own: the trailing comma is dropped and braces are
            // put around the rest. A line that is not valid JSON by itself throws and so fails the
            // test.
            const auto entry = nlohmann::json::parse(
                "{" + (line.ends_with(",") ? line.substr(0, line.size() - 1) : line) + "}");
            // A blank line gives 0 entries and two phrases on one line give 2, so both are
            // refused.
            ASSERT_EQ(entry.size(), 1u) << line;
            ASSERT_TRUE(entry.begin()->is_string()) << line;
            names.push_back(entry.begin().key());
        }
        EXPECT_FALSE(names.empty());
        EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
        // In a sorted list equal names are neighbours. Parsing the file as a whole would hide a
        // repeated name, as the object keeps one entry per key.
        EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    }
}

class PhraseLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test programs running at the same time out of each other's
        // folders.
        share = std::filesystem::temp_directory_path() / ("zk-phrases-" + std::to_string(::getpid()));
        std::filesystem::create_directories(share / "locales");
        saved = Device::Info();
        auto info = saved;
        info.shareFolder = share;
        Device::SetInfo(info);
        // Comes after the new share folder is set, so that nothing looked up from here on stems
        // from an earlier folder.
        Localization::Reset();
        Localization::SetLanguage("English");
        DebugLog::ClearFailures();
    }
    void TearDown() override {
        Localization::Reset();
        Device::SetInfo(saved);
        std::filesystem::remove_all(share);
        DebugLog::ClearFailures();
    }
    std::filesystem::path share;
    DeviceInfo saved;
};

TEST_F(PhraseLoadingTest, LanguagesLoadFromTheirFilesAndNotifyAChange) {
    std::ofstream(share / "locales/en.json") << R"({"Hello": "Hello, {0}!"})";
    std::ofstream(share / "locales/ru.json") << R"({"Hello": "Привет, {0}!"})";
    int changes = 0;
    const auto id = Localization::OnLocalizationChanged().AddListener([&] { ++changes; });
    EXPECT_EQ(Localization::Format("Hello", {"Ann"}), "Hello, Ann!");
    Localization::SetLanguage("Russian");
    Localization::SetLanguage("Russian");
    // Two calls, one notification: setting the language that is already current is not a change.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Localization::Get("Hello"), "Привет, {0}!");
    EXPECT_FALSE(Localization::Get("Missing"));
    // The one failure is the missing phrase; loading both files added none.
    EXPECT_EQ(DebugLog::Failures().size(), 1u);
    // The listener holds a reference to a local counter, so it has to go before the test returns,
    // and here also before the language changes again.
    Localization::OnLocalizationChanged().RemoveListener(id);
    Localization::SetLanguage("English");
}

TEST_F(PhraseLoadingTest, BrokenOrMissingFileIsAFailureAndGivesNoPhrases) {
    // Cut off in the middle, so it cannot be parsed.
    std::ofstream(share / "locales/en.json") << R"({"Hello": )";
    EXPECT_FALSE(Localization::Find("Hello"));
    EXPECT_EQ(DebugLog::Failures().size(), 1u);
    Localization::SetLanguage("Russian"); // no file at all
    EXPECT_FALSE(Localization::Find("Hello"));
    EXPECT_EQ(DebugLog::Failures().size(), 2u);
    Localization::SetLanguage("English");
}

TEST(AnalyticsTest, DefaultServiceOnlyWritesALineAndTheNameIsRecorded) {
    std::vector<std::string> lines;
    DebugLog::SetSink([&](std::string_view line) { lines.emplace_back(line); });
    Analytics::ClearSent();
    Analytics::CustomEvent("g_r", {{"stars", "5"}});
    // The first sink writes into a local list and must be replaced before that list is gone. The
    // length is passed explicitly because a string view need not end in a zero.
    DebugLog::SetSink([](std::string_view line) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });
    EXPECT_EQ(Analytics::Sent(), (std::vector<std::string>{"g_r"}));
    ASSERT_EQ(lines.size(), 1u);
    // The name comes first, then each parameter as key=value.
    EXPECT_EQ(lines[0], "analytics: g_r stars=5");
    Analytics::ClearSent();
}

} // namespace
} // namespace zk::platform
