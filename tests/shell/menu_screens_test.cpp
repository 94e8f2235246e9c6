#include "shell/menu/menu_screens.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

// The menu's back key calls the operation of a leaving row: every such row names one, and no other does.
TEST(MenuScreens, ExactlyTheLeavingRowsNameTheirWayBack) {
    EXPECT_TRUE(MenuScreens::LeavingRowsAndOnlyTheyHaveAnOperation());
}

} // namespace
} // namespace zk
