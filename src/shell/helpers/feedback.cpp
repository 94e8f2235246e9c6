/*
 * Builds the store and mail links from build-time constants and localized templates and hands them
 * to the device to open. EmailSupport takes its link from EmailLink, which picks a subject and
 * body pair, fills in the app version and the rating, and escapes both parts for a URL. The texts
 * are function-local statics, made on first use and returned by reference.
 */
#include "shell/helpers/feedback.h"

#include "platform/analytics/analytics.h"
#include "platform/localization/localization.h"
#include "platform/system/device.h"

#ifndef ZK_STORE_ID
// The fallback for a build that does not define its own.
#define ZK_STORE_ID "org.example.zelkorant"
#endif
#ifndef ZK_SUPPORT_MAIL
#define ZK_SUPPORT_MAIL "support@example.org"
#endif

namespace zk {

const std::string& Feedback::Package() {
    static const std::string package = ZK_STORE_ID;
    return package;
}

const std::string& Feedback::SupportEmail() {
    static const std::string mail = ZK_SUPPORT_MAIL;
    return mail;
}

const LocalizedString& Feedback::SupportComplainSubject() {
    static const LocalizedString text("Оценка приложения 'Теннолук Зелкорант'",
                                      "'Tennoluk Zelkorant' application rate");
    return text;
}

const LocalizedString& Feedback::SupportComplainBody() {
    // {0} is the version and {1} the stars, in the order EmailLink passes them.
    static const LocalizedString text(
        "Приложение 'Теннолук Зелкорант'({0}) заслуживает оценку {1}, потому что:\n",
        "Application 'Tennoluk Zelkorant'({0}) fare rate is {1} because:\n");
    return text;
}

const LocalizedString& Feedback::SupportOther() {
    static const LocalizedString text("Обращение в службу поддержки приложения 'Теннолук Зелкорант'",
                                      "'Tennoluk Zelkorant' support team request");
    return text;
}

const LocalizedString& Feedback::SupportOtherBody() {
    // Has no {1}, so the rating that EmailLink passes along does not show.
    static const LocalizedString text("Ваша версия программы: {0}\nПожалуйста опишите проблему, ошибку или "
                                      "оставьте ваши предложения:\nСпасибо!\n\n",
                                      "Application version: {0}\nPlease describe your problem, error or your "
                                      "suggestion below:\nThank you!\n\n");
    return text;
}

void Feedback::GooglePlay(const std::string& package) {
    platform::Device::OpenUrl("market://details?id=" + package);
}

std::string Feedback::EscapeUrl(std::string_view text) {
    std::string escaped = platform::Device::EscapeUrl(text);
    std::string out;
    out.reserve(escaped.size());
    for (char c : escaped) {
        // A plus sign in the text itself is already %2B here, so each + left stands for a space:
        // "a b+c" comes as "a+b%2Bc" and leaves as "a%20b%2Bc".
        if (c == '+') {
            out += "%20";
        } else {
            out += c;
        }
    }
    return out;
}

std::string Feedback::EmailLink(int rate, bool complain) {
    const std::string subject = (complain ? SupportComplainSubject() : SupportOther()).GetValue();
    const std::string& pattern = (complain ? SupportComplainBody() : SupportOtherBody()).GetValue();
    // The version and the stars are only ever text in the pattern, whatever characters they hold.
    const std::string body =
        platform::Localization::Substitute(pattern, {platform::Device::Info().version, std::to_string(rate)});
    return "mailto:" + SupportEmail() + "?subject=" + EscapeUrl(subject) + "&body=" + EscapeUrl(body);
}

void Feedback::EmailSupport(int rate, bool complain) { platform::Device::OpenUrl(EmailLink(rate, complain)); }

// The flag is sent as the text true or false: RateUs sends g_r with result set to true.
void MetricEvent::Send(const std::string& eventName, const std::string& action, bool value) {
    platform::Analytics::CustomEvent(eventName, {{action, value ? "true" : "false"}});
}

} // namespace zk
