/*
 * Fixes the order and size of the picture categories, from which a new profile's bundles and
 * picture positions are derived. DefaultImage walks the table and adds up the counts, so
 * reordering rows or changing a count moves the pictures of later categories.
 */
#pragma once
// The nine picture categories. A category's bundle code is its value + 1.
#include <array>
#include <string_view>

namespace zk {

enum class ImageBundleCategoryType {
    Cats = 0,
    BigCats = 1,
    Predators = 2,
    Forest = 3,
    Rabbits = 4,
    Birds = 5,
    Parrots = 6,
    Dogs = 7,
    Marine = 8,
};

inline constexpr int ImageBundleCategoryCount = 9;

struct ImageBundleCategoryInfo {
    ImageBundleCategoryType Category;
    std::string_view Name; // the enumerator's name, also the bundle's stored name
    int PictureCount;
};

inline constexpr std::array<ImageBundleCategoryInfo, ImageBundleCategoryCount> ImageBundleCategories{{
    {ImageBundleCategoryType::Cats, "Cats", 24},
    {ImageBundleCategoryType::BigCats, "BigCats", 12},
    {ImageBundleCategoryType::Predators, "Predators", 12},
    {ImageBundleCategoryType::Forest, "Forest", 12},
    {ImageBundleCategoryType::Rabbits, "Rabbits", 12},
    {ImageBundleCategoryType::Birds, "Birds", 12},
    {ImageBundleCategoryType::Parrots, "Parrots", 12},
    {ImageBundleCategoryType::Dogs, "Dogs", 24},
    {ImageBundleCategoryType::Marine, "Marine", 12},
}};

// The sum of the PictureCount column: 2 x 24 + 7 x 12 = 132. Change it together with the table.
inline constexpr int ImageCount = 132;

// Indexes by value, so rows must stay in enumerator order and the argument must be 0..8.
constexpr std::string_view ToString(ImageBundleCategoryType category) {
    return ImageBundleCategories[static_cast<std::size_t>(category)].Name;
}

} // namespace zk
