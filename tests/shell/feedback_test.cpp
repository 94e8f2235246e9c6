// The store link, the support and rating mail, and the rating event.
#include <gtest/gtest.h>

#include "core/text/localized_string.h"
#include "platform/analytics/analytics.h"
#include "platform/system/device.h"
#include "shell/helpers/feedback.h"

namespace zk {
namespace {

using platform::Device;

class FeedbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::DeviceInfo info;
        // The braces look like a format placeholder on purpose: they show whether the version is
        // formatted again when the mail is put together.
        info.version = "1.2.3 {1}";
        Device::SetInfo(info);
        Device::BeginRun();
        // The source reads the static field at each call, so a test changes the language by
        // assigning it.
        CurrentLocale::SetSource([] { return language; });
    }
    // The source is shared by the whole program and would otherwise outlast this test.
    void TearDown() override { CurrentLocale::SetSource(nullptr); }
    static inline Locale language = Locale::English;
};

TEST_F(FeedbackTest, TheMailIsEscapedWithoutAPlusAndTakesTheVersionAsText) {
    // Set explicitly because the field is static and keeps its value from one test to the next.
    language = Locale::English;
    const std::string link = Feedback::EmailLink(2, true);
    // A search from the end limited to position 0 finds the text only at the very start of the
    // link.
    EXPECT_EQ(link.rfind("mailto:" + Feedback::SupportEmail() +
                             "?subject=%27Tennoluk%20Zelkorant%27%20application%20rate&body=",
                         0),
              0u)
        << link;
    // The version's braces stay braces: it is text, not a format.
    EXPECT_NE(link.find("Application%20%27Tennoluk%20Zelkorant%27%281.2.3%20%7B1%7D%29%20fare%20rate%20is%"
                        "202%20because%3A%0A"),
              std::string::npos)
        << link;
    EXPECT_EQ(link.find('+'), std::string::npos);
    language = Locale::Russian;
    const std::string support = Feedback::EmailLink(1, false);
    // Cyrillic text is escaped byte by byte in UTF-8, so one letter gives two escapes.
    EXPECT_NE(support.find("subject=%D0%9E%D0%B1%D1%80%D0%B0%D1%89%D0%B5%D0%BD%D0%B8%D0%B5"),
              std::string::npos)
        << support;
    EXPECT_EQ(Feedback::EscapeUrl("a+b c\n"), "a%2Bb%20c%0A");
}

TEST_F(FeedbackTest, TheStorePageAndTheRatingEvent) {
    Feedback::GooglePlay("org.example.game");
    EXPECT_EQ(Device::Links(), std::vector<std::string>{"market://details?id=org.example.game"});
    // Events sent earlier would otherwise stand in the list compared below.
    platform::Analytics::ClearSent();
    MetricEvent::RateUs();
    EXPECT_EQ(platform::Analytics::Sent(), std::vector<std::string>{"g_r"});
}

} // namespace
} // namespace zk
