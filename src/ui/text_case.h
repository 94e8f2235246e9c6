#pragma once
// Upper and lower case of the game's texts: Latin and Cyrillic letters in UTF-8 (Ё and ё included);
// every other character stays as it is.
#include <string>
#include <string_view>

namespace zk::ui {

std::string ToUpperText(std::string_view text);
std::string ToLowerText(std::string_view text);

} // namespace zk::ui
