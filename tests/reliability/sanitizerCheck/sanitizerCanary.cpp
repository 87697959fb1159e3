// Tests that do wrong on purpose, so that the sanitizer job shows that it catches each kind.
#include <gtest/gtest.h>

#include <climits>

namespace {

// Volatile, so that the compiler can neither drop the wrong step nor see it coming.
int *volatile held;
volatile int large = INT_MAX;

} // namespace

TEST(Canary, LeaksOnPurpose)
{
    held = new int[64];
    held = nullptr;
    EXPECT_EQ(held, nullptr);
}

TEST(Canary, WritesPastTheEndOnPurpose)
{
    held = new int[4];
    held[4] = 1;
    delete[] held;
}

TEST(Canary, OverflowsAnIntOnPurpose)
{
    const int sum = large + 1;
    EXPECT_NE(sum, 0);
}
