// LEGION_ASSERT: programming errors (never outside input) stop the program with a message that
// names the mistake and what to do about it.
#pragma once

#include <cstdio>
#include <cstdlib>

#define LEGION_ASSERT(condition, message)                                     \
    do {                                                                      \
        if (!(condition)) {                                                   \
            std::fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, message); \
            std::abort();                                                     \
        }                                                                     \
    } while (false)
