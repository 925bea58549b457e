#include "forms/unique_handle.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace forms {
namespace {

// Handles are numbers here; closing one notes it, and asks the owner under test what it holds
// at that moment, as a window's last messages do.
std::vector<int> closed;
std::vector<int> ownedWhileClosing;
void closeNumber(int handle);
using UniqueNumber = UniqueHandle<int, &closeNumber>;
const UniqueNumber* owner = nullptr;

void closeNumber(int handle) {
    closed.push_back(handle);
    if (owner) ownedWhileClosing.push_back(owner->get());
}

class UniqueHandleTest : public ::testing::Test {
protected:
    void SetUp() override {
        closed.clear();
        ownedWhileClosing.clear();
        owner = nullptr;
    }
};

TEST_F(UniqueHandleTest, ClosesWhatItOwnsOnceAndNothingWhenEmpty) {
    {
        const UniqueNumber none;
        const UniqueNumber one(7);
        EXPECT_FALSE(none);
        EXPECT_TRUE(one);
        EXPECT_EQ(one.get(), 7);
    }
    EXPECT_EQ(closed, std::vector<int>{7});
}

TEST_F(UniqueHandleTest, MovingHandsOverWithoutClosing) {
    {
        UniqueNumber first(1);
        UniqueNumber second(std::move(first));
        EXPECT_TRUE(closed.empty());
        EXPECT_FALSE(first);
        UniqueNumber third(3);
        third = std::move(second);
        EXPECT_EQ(closed, std::vector<int>{3}) << "what third owned before";
        EXPECT_EQ(third.get(), 1);
    }
    EXPECT_EQ(closed, (std::vector<int>{3, 1}));
}

TEST_F(UniqueHandleTest, ReleaseGivesUpAndResetClosesTheOldOne) {
    UniqueNumber number(4);
    EXPECT_EQ(number.release(), 4);
    EXPECT_FALSE(number);
    number.reset(5);
    number.reset(6);
    number.reset();
    EXPECT_EQ(closed, (std::vector<int>{5, 6}));
}

TEST_F(UniqueHandleTest, TheHandleIsStillOwnedWhileItCloses) {
    UniqueNumber number(8);
    owner = &number;
    number.reset();
    EXPECT_EQ(ownedWhileClosing, std::vector<int>{8});
    EXPECT_FALSE(number);
}

}  // namespace
}  // namespace forms
