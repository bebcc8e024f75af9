#pragma once
// How many times the calling thread has allocated from the heap so far: the
// benchmark executable counts every operator new, so a benchmark can report
// what a steady frame or step allocates (the goal is none).

#include <cstdint>

namespace bench_alloc {

uint64_t AllocationsOnThisThread();

}  // namespace bench_alloc
