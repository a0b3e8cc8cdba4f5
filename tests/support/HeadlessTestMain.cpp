// HeadlessTestMain: every test binary runs on the headless screen, whatever display the machine has.
#include <thinwin/backend.h>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (!thinwin::SelectBackend("headless")) {
        std::fprintf(stderr, "tests: the headless backend is not available\n");
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    // Death tests fork; the threadsafe style re-runs the binary so the child starts from a clean process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    return RUN_ALL_TESTS();
}
