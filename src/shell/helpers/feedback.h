#pragma once
// The two ways out of the game that the settings use: the store page and a support or rating mail
// composed through a mail link; and the one analytics event, a rating given from the prompt.
#include <string>
#include <string_view>

#include "core/text/localized_string.h"

namespace zk {

class Feedback {
public:
    // Build settings: the store identifier and the support address.
    static const std::string& Package();
    static const std::string& SupportEmail();

    static const LocalizedString& SupportComplainSubject();
    static const LocalizedString& SupportComplainBody();
    static const LocalizedString& SupportOther();
    static const LocalizedString& SupportOtherBody();

    static void GooglePlay() { GooglePlay(Package()); }
    static void GooglePlay(const std::string& package);
    // A complaint carries the stars given; otherwise a plain support request.
    static void EmailSupport(int rate, bool complain);
    static std::string EmailLink(int rate, bool complain);
    // Every byte but letters, digits and "-_.~" percent-encoded; a space ends as "%20", never "+".
    static std::string EscapeUrl(std::string_view text);
};

class MetricEvent {
public:
    static constexpr const char* k_result = "result";
    static constexpr const char* rateUs = "g_r";
    static void Send(const std::string& eventName, const std::string& action, bool value);
    static void RateUs() { Send(rateUs, k_result, true); }
};

} // namespace zk
