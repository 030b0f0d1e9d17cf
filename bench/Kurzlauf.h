#pragma once

#include <cstring>

// A benchmark started with --kurz as its first argument runs once, on the
// smallest input that still takes its real path, and exits non-zero when its
// own check of the result fails (the object arrived intact, the output is
// valid). The test run starts every benchmark so, so that a benchmark whose
// path has changed under it is noticed; its figures then mean nothing.
inline bool kurzerLauf(int argc, char **argv)
{
    return argc > 1 && std::strcmp(argv[1], "--kurz") == 0;
}
