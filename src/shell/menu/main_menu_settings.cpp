// The menu's settings, the first-run settings, the rating prompt and the About screen with its stars.
#include "core/events/game_event_manager.h"
#include "core/helpers/scene_links.h"
#include "core/profile/player_data.h"
#include "core/text/local_separator.h"
#include "platform/localization/localization.h"
#include "platform/scene/game_object.h"
#include "shell/helpers/feedback.h"
#include "shell/menu/main_menu.h"
#include "shell/menu/menu_screens.h"
#include "ui/sign_glyphs.h"

namespace zk {

using Mode = MainMenuModeType;
using MenuScreens::Of;

namespace {

// Local to this file through the unnamed namespace, so it does not clash with the helper of the
// same name in main_menu_play.cpp. It needs PlayerData::Data to be set as well.
PlayerData& Player() { return *PlayerData::Data; }

// Takes single bytes and knows just the ASCII blanks, so no byte of a longer UTF-8 character is
// mistaken for one.
bool IsBlank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Blanks at both ends gone, the no-break space (U+00A0) counted as one.
std::string Trim(const std::string& text) {
    // The two marks close in on the text to keep. A space, a no-break space, "Ann" and a space
    // make 7 bytes: begin stops at 3, end at 6, and 3 bytes are returned.
    std::size_t begin = 0, end = text.size();
    for (;;) {
        if (begin < end && IsBlank(static_cast<unsigned char>(text[begin]))) {
            ++begin;
        } else if (end - begin >= 2 && text.compare(begin, 2, "\xC2\xA0") == 0) {
            // The no-break space takes two bytes in UTF-8, so both go at once. The length test
            // before the comparison keeps it inside the part not yet trimmed.
            begin += 2;
        } else {
            break;
        }
    }
    // For text made of blanks alone the first loop has already brought begin up to end, so this
    // one stops at once and the result is empty.
    for (;;) {
        if (end > begin && IsBlank(static_cast<unsigned char>(text[end - 1]))) {
            --end;
        } else if (end - begin >= 2 && text.compare(end - 2, 2, "\xC2\xA0") == 0) {
            end -= 2;
        } else {
            break;
        }
    }
    return text.substr(begin, end - begin);
}

} // namespace

std::vector<std::string> MainMenu::DateFormatOptions() {
    // The last day of the year, whose day can never be taken for a month.
    const auto sample = platform::TicksFromCivil({2027, 12, 31});
    std::vector<std::string> options;
    options.reserve(DateFormatTypeCount);
    // An option's place in the list is the number of its format. The settings show and save the
    // choice by that number, so the options must stay in enum order without gaps.
    for (int f = 0; f < DateFormatTypeCount; ++f)
        options.push_back(LocalSeparator::GetDate(sample, static_cast<DateFormatType>(f)));
    return options;
}

std::vector<std::string> MainMenu::SignFormatOptions() {
    std::vector<std::string> options;
    for (int f = 0; f < SignFormatTypeCount; ++f) {
        const auto format = static_cast<SignFormatType>(f);
        // The sample shows both signs of a format in one line. As with the dates, the option's
        // position is the value saved.
        options.push_back(ui::ShownSigns("2 " + LocalSeparator::GetSign(SignType::Multiplication, format) +
                                         " 3,  6 " + LocalSeparator::GetSign(SignType::Division, format) +
                                         " 2"));
    }
    return options;
}

void MainMenu::CheckSettingsControls() {
    // The first-run field gets its name here, as InitializeSettingsFromData does not fill it.
    if (HandedIn(shortSettingsPlayerName, *this, "first-run name field"))
        shortSettingsPlayerName->SetTextWithoutNotify(Player().PlayerName());
    // The results of these checks are not used, since the code that works with the controls tests
    // each pointer again.
    HandedIn(settingsPlayerName, *this, "name field");
    HandedIn(settingsPlayerNameImage, *this, "name field's frame");
    HandedIn(settingsSound, *this, "sound switch");
    HandedIn(settingsTutorial, *this, "lessons switch");
    HandedIn(settingsTimer, *this, "timer choice");
    HandedIn(settingsDateFormat, *this, "date format choice");
    HandedIn(settingsSignFormat, *this, "signs choice");
    InitializeSettingsFromData();
}

void MainMenu::InitializeSettingsFromData() {
    PlayerData& player = Player();
    // The fields and choices are set without notifying, so that loading the stored values is not
    // taken for a change made by the player.
    if (settingsPlayerName) settingsPlayerName->SetTextWithoutNotify(player.PlayerName());
    // CancelSettings reads this flag to keep the player on the screen while there is no name.
    // PlayerNameChanged keeps it and the frame's color up to date during typing.
    settingsPlayerNameEmpty = player.PlayerName().empty();
    if (settingsPlayerNameImage)
        settingsPlayerNameImage->SetColor(settingsPlayerNameEmpty ? redColor : blueColor);
    if (settingsSound) settingsSound->Initialize(player.Sound());
    if (settingsTimer) settingsTimer->SetValueWithoutNotify(player.Timer());
    if (settingsDateFormat) settingsDateFormat->SetValueWithoutNotify(static_cast<int>(player.DateFormat()));
    if (settingsSignFormat) settingsSignFormat->SetValueWithoutNotify(static_cast<int>(player.SignFormat()));
    // The switch means the reverse of the stored value: it is on while the tutorial is not
    // complete. ChangeTutorialMode and SaveSettings turn it round again when writing.
    if (settingsTutorial) settingsTutorial->Initialize(!player.IsTutorialComplete());
    // A toggle's switch knob is set with it; afterwards both turn on the same taps.
    for (auto* toggle : {settingsSound, settingsTutorial}) {
        if (toggle)
            if (auto* knob = toggle->Object().GetComponent<ToggleHelper>()) knob->SetToggle(toggle->IsOn());
    }
    // The name is shown as it is: never looked up, never a format.
    if (playerNameText) playerNameText->SetText(player.PlayerName());
}

// ----- the full settings

void MainMenu::Settings() { Enter(Of(Mode::Settings), "Settings"); }

void MainMenu::PlayerNameChanged() {
    settingsPlayerNameEmpty = !settingsPlayerName || settingsPlayerName->GetText().empty();
    if (settingsPlayerNameImage)
        settingsPlayerNameImage->SetColor(settingsPlayerNameEmpty ? redColor : blueColor);
}

void MainMenu::ChangeSound() {
    // Only raises the event; the profile's own sound value is written in SaveSettings. Without a
    // switch the sound counts as off.
    if (settingsSound && settingsSound->IsOn()) {
        GameEventManager::Event_OnSoundOn();
    } else {
        GameEventManager::Event_OnSoundOff();
    }
}

void MainMenu::ChangeTutorialMode() {
    // Changes the player data at once, but does not call SavePlayerData.
    if (settingsTutorial) Player().SetTutorialComplete(!settingsTutorial->IsOn());
}

void MainMenu::CancelSettings() {
    const std::string name = settingsPlayerName ? settingsPlayerName->GetText() : Player().PlayerName();
    // Without a name the method returns before any screen change, so the player stays in the
    // settings.
    if (settingsPlayerNameEmpty || name.empty()) return;
    PlayerData& player = Player();
    // Going back also saves when something differs. A control that is absent counts as unchanged,
    // and the language is compared with the stored country. If just the timer was changed, same is
    // false and SaveSettings runs, which enters the main screen itself.
    const bool same =
        name == player.PlayerName() && (!settingsSound || settingsSound->IsOn() == player.Sound()) &&
        (!settingsTimer || settingsTimer->Value() == player.Timer()) &&
        (!settingsDateFormat || settingsDateFormat->Value() == static_cast<int>(player.DateFormat())) &&
        (!settingsSignFormat || settingsSignFormat->Value() == static_cast<int>(player.SignFormat())) &&
        currentLocale == player.Country();
    if (same) {
        Enter(Of(Mode::Main), "SettingsBack");
    } else {
        SaveSettings();
    }
    // Runs after both branches, so the controls show what the profile holds now.
    InitializeSettingsFromData();
}

void MainMenu::SaveSettings() {
    // A name is needed: the save button does nothing without one, as the back button does.
    const std::string name = settingsPlayerName ? settingsPlayerName->GetText() : Player().PlayerName();
    if (name.empty()) return;
    PlayerData& player = Player();
    player.SetPlayerName(name);
    player.SetCountry(currentLocale);
    if (settingsSound) player.SetSound(settingsSound->IsOn());
    if (settingsTutorial) player.SetTutorialComplete(!settingsTutorial->IsOn());
    if (settingsTimer) player.SetTimer(settingsTimer->Value());
    // The chosen position is cast straight back to the enum, which relies on the order made in
    // DateFormatOptions. The signs below rely on SignFormatOptions in the same way.
    if (settingsDateFormat) player.SetDateFormat(static_cast<DateFormatType>(settingsDateFormat->Value()));
    if (settingsSignFormat) player.SetSignFormat(static_cast<SignFormatType>(settingsSignFormat->Value()));
    // Written once, after all setters, so that a single save holds the whole set.
    player.SavePlayerData();
    if (playerNameText) playerNameText->SetText(player.PlayerName());
    Enter(Of(Mode::Main), "SettingsBack");
}

// ----- the first run

void MainMenu::ApplyFormatsByLanguage() {
    PlayerData& player = Player();
    player.SetCountry(currentLocale);
    // Russian gets the dot and column signs with the day first; every other language gets the
    // XRange signs with the month first.
    if (currentLocale == Locale::Russian) {
        player.SetSignFormat(SignFormatType::DotColumn);
        player.SetDateFormat(DateFormatType::DayDotMonth);
    } else {
        player.SetSignFormat(SignFormatType::XRange);
        player.SetDateFormat(DateFormatType::MonthSlashDay);
    }
    // Nothing is saved here. Both callers call SavePlayerData afterwards, which they must keep
    // doing for the flag and formats to last.
    player.SetSettingsApplied(true);
}

void MainMenu::SaveShortSettings() {
    PlayerData& player = Player();
    const std::string name =
        shortSettingsPlayerName ? Trim(shortSettingsPlayerName->GetText()) : std::string();
    // A name made only of blanks is empty after trimming and leaves the stored one as it was.
    if (!name.empty()) player.SetPlayerName(name);
    ApplyFormatsByLanguage();
    player.SavePlayerData();
    // The name and formats have just changed in the profile, so the full settings are filled again
    // to match.
    InitializeSettingsFromData();
    Enter(Of(Mode::Main), "SettingsShortToMain");
}

void MainMenu::CancelShortSettings() {
    // Declining drops the typed name, but the formats are still applied and marked as such.
    ApplyFormatsByLanguage();
    Player().SavePlayerData();
    Enter(Of(Mode::Main), "SettingsShortToMain");
}

// ----- the rating prompt

void MainMenu::UI_RateUs() {
    if (rateUsControl) rateUsControl->ShowPanel(0);
    Enter(Of(Mode::RateUs), "MainToRateUs");
}

void MainMenu::UI_GiveUs5() {
    PlayerData& player = Player();
    // The rating is recorded and saved before the store is opened, so it is kept even if the
    // player does not come back to the game.
    player.SetRated(true);
    player.SavePlayerData();
    // The mode is set directly instead of through Enter, because the prompt stays open and only
    // its panel changes.
    menuMode = Of(Mode::RateUsThanks).mode;
    Feedback::GooglePlay();
    if (rateUsControl) rateUsControl->ShowPanel(1);
    MetricEvent::RateUs();
}

void MainMenu::UI_Later() {
    PlayerData& player = Player();
    // The player is not marked as rated; only the session value goes back to 0.
    player.SetRateSession(0);
    player.SavePlayerData();
    if (rateUsButton) rateUsButton->SetActive(false);
    Enter(Of(Mode::Main), "MainToRateUsBack");
}

void MainMenu::UI_Thanks() {
    // Nothing is saved here, since UI_GiveUs5 has already stored the rating.
    if (rateUsButton) rateUsButton->SetActive(false);
    Enter(Of(Mode::Main), "MainToRateUsBack");
}

// ----- About

void MainMenu::About() {
    // Stars and panel go back to their first state, so a rating given on an earlier visit does not
    // show.
    if (starsControl) starsControl->Reset();
    if (ratePanelControl) ratePanelControl->ShowPanel(0);
    Enter(Of(Mode::About), "About");
}

void MainMenu::CancelAbout() { Enter(Of(Mode::Main), "AboutBack"); }

void MainMenu::SendFeedback(bool complain) {
    // Without complain this is a plain message to support: it needs no stars and leaves the rating
    // as it is.
    if (!complain) {
        Feedback::EmailSupport(1, false);
        return;
    }
    const int stars = starsControl ? starsControl->Rate() : 0;
    // Zero means that no star is chosen or there is no star control; the player is then not marked
    // as rated and nothing opens.
    if (stars == 0) return;
    if (rateUsButton) rateUsButton->SetActive(false);
    PlayerData& player = Player();
    player.SetRated(true);
    player.SavePlayerData();
    if (ratePanelControl) ratePanelControl->ShowPanel(1);
    // Four stars or more lead to the store page. Three or fewer open a mail to support that is
    // given the number, so a rating of 3 goes by mail and 4 to the store.
    if (stars > 3) {
        Feedback::GooglePlay();
    } else {
        Feedback::EmailSupport(stars, true);
    }
}

} // namespace zk
