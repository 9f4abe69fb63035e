// The fuzz targets' own assertion: a broken property of a reader is reported like a crash, with the
// property that failed, so libFuzzer keeps the input that shows it.
#pragma once

#include <cstdio>
#include <cstdlib>

#define SKY_FUZZ_CHECK(condition, what)                                                                      \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "Property broken at %s:%d: %s\n", __FILE__, __LINE__, what);                \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)
