// Free memory as the operating system reports it.
#pragma once

#include <cstdint>

namespace db {

// Bytes of memory available to the program without swapping: MemAvailable of
// /proc/meminfo, else the free physical pages.
std::uint64_t SystemAvailableMemory();

}  // namespace db
