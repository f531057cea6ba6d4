// Read ahead of GoogleTest's sources, whose death tests do not compile without threads.
#pragma once

#include <gtest/internal/gtest-port.h>

#undef GTEST_HAS_DEATH_TEST
