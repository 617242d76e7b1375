#pragma once

#include <cstddef>

namespace bw {

// How often this thread has called operator new. Always 0 under the address sanitizer, which has its own.
std::size_t AllocationCount();

}  // namespace bw
