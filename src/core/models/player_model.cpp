/*
 * Builds the contents of a new profile from the category table and holds the small rules of
 * pictures, daily statistics and the resume ticket. The default constructor fills bundles and
 * pictures through DefaultBundles and DefaultImage, while the Blank one leaves both lists empty.
 */
#include "core/models/player_model.h"

#include "core/models/image_bundle_category_type.h"
#include "core/text/locale_info.h"

#include <algorithm>

namespace zk {

void ImageModel::UpdateViewData(int index, bool open) {
    const auto at = std::find(ViewData.begin(), ViewData.end(), index);
    if (open && at == ViewData.end()) ViewData.push_back(index);
    if (!open && at != ViewData.end()) ViewData.erase(at);
}

int StatisticsModel::CorrectPercent() const {
    // Also keeps the division below from dividing by zero.
    if (TotalCount <= 0) return 0;
    // Whole-number arithmetic: 53 of 100 is 53, where single precision would give 52.
    return static_cast<int>(static_cast<long long>(CorrectCount) * 100 / TotalCount);
}

bool SaveTicketModel::IsExpired() const {
    // In doubles: a stored date may be anything, and whole minutes above 4 is the same as at least 5.
    const double elapsedTicks = static_cast<double>(platform::Clock::LocalNow()) - static_cast<double>(Since);
    const double minutes = elapsedTicks / (60.0 * platform::TicksPerSecond);
    // 4 min 59 s gives about 4.98 and is still valid; exactly 5 minutes is expired.
    return minutes >= TimeoutMinutes;
}

// Since keeps its value, and the room numbers become -1 rather than the 0 of a new ticket, so an
// expired ticket does not compare equal to a new one.
void SaveTicketModel::Expire() {
    PuzzleIndex = -1;
    IsSinglePlayer = true;
    Achievements.reset();
    RoomNumber.reset();
    RoomPlayersCount = -1;
    RoomDifficultyLevel = -1;
    RoomExamplesCount = -1;
    AdvertisementStage = 0;
    RoomIsCreate = false;
    IsValid = false;
}

std::vector<ImageBundleModel> PlayerModel::DefaultBundles() {
    std::vector<ImageBundleModel> bundles;
    for (const auto& category : ImageBundleCategories) {
        const int code = static_cast<int>(category.Category) + 1;
        bundles.push_back(
            {code, std::string(category.Name), category.PictureCount, 1, category.PictureCount});
    }
    return bundles;
}

ImageModel PlayerModel::DefaultImage(int index) {
    ImageModel image;
    image.Index = index;
    int first = 0;
    for (const auto& category : ImageBundleCategories) {
        // Here `first` is the position where the category starts. Index 30 is past Cats (0..23)
        // and falls in BigCats (24..35): bundle code 2, picture 30 - 24 + 1 = 7. An index past the
        // last category keeps both codes at 0.
        if (index < first + category.PictureCount) {
            image.BundleCode = static_cast<int>(category.Category) + 1;
            image.Code = index - first + 1;
            break;
        }
        first += category.PictureCount;
    }
    return image;
}

PlayerModel::PlayerModel()
    : Name(LocaleInfo::IsInternanional() ? "Player" : "Игрок"), Since(DayOf(platform::Clock::LocalNow())) {
    ImageBundles = DefaultBundles();
    for (int i = 0; i < ImageCount; ++i)
        Images.push_back(DefaultImage(i));
}

// Resets just the members whose defaults are not zero; Ticket keeps the defaults of a new ticket.
PlayerModel::PlayerModel(Blank) : CountryCode(0), Year(0), UseSound(false), TimerSpan(0), RateSession(0) {}

} // namespace zk
