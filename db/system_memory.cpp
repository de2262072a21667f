/*
 * Takes the kernel's own estimate, converted from kilobytes, and otherwise multiplies free pages
 * by page size.
 */
#include "db/system_memory.h"

#include <unistd.h>

#include <fstream>
#include <string>

namespace db {

std::uint64_t SystemAvailableMemory() {
  std::ifstream meminfo("/proc/meminfo");
  std::string label;
  std::uint64_t kilobytes = 0;
  std::string unit;
  while (meminfo >> label >> kilobytes >> unit) {
    if (label == "MemAvailable:") return kilobytes * 1024;
  }
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long page_size = sysconf(_SC_PAGESIZE);
  // sysconf gives -1 on failure; 0 is returned then.
  if (pages <= 0 || page_size <= 0) return 0;
  return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(page_size);
}

}  // namespace db
