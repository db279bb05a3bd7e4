#pragma once

#include "engine/driver/tests/DriverMembers.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <cmath>

// A driver member of a job in its own test folder.
struct Member : DriverMember {
    TestFolder folder;

    Member(const char* spans, std::initializer_list<TBeamLoads> loads, int depth = 300, int width = 50)
        : DriverMember(spans, loads, depth, width)
    {
        jobFolder = folder.path();
    }
};

inline void expectRelative(double actual, double expected, double rel = 1e-6)
{
    EXPECT_NEAR(actual, expected, std::max(std::abs(expected) * rel, 1e-9));
}
