#include "awards/awards_profile.h"

#include <stdexcept>

namespace zk {
namespace {
AwardsProfile* installed = nullptr;
}

AwardsProfile& AwardsProfile::Current() {
    if (!installed) throw std::logic_error("the awards read a profile before one is there");
    return *installed;
}

void AwardsProfile::Use(AwardsProfile* profile) { installed = profile; }

} // namespace zk
