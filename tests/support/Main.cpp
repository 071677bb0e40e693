#include <gtest/gtest.h>

// The main of every test binary. Death tests run the binary again for the one test ("threadsafe") rather
// than fork it: the library starts threads, which a forked child would lack while holding their locks. Set
// before the command line is read, so --gtest_death_test_style still chooses.
auto main(int argc, char** argv) -> int
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::testing::InitGoogleTest(&argc, argv);

    return RUN_ALL_TESTS();
}
