// What the runtime error trap writes and shows: the report file's text and
// the window. Both are built without the heap, so the trap can use them in
// a signal handler.
#pragma once

#include <cstdint>
#include <string_view>

#include "app/heap_free_text.h"
#include "ui/screen.h"

namespace app {

// Runtime error numbers.
inline constexpr int kDivisionByZero = 200;
inline constexpr int kRangeCheckError = 201;
inline constexpr int kStackOverflow = 202;
inline constexpr int kHeapOverflow = 203;
inline constexpr int kInvalidPointer = 204;
inline constexpr int kFloatingOverflow = 205;
inline constexpr int kFloatingUnderflow = 206;
inline constexpr int kInvalidFloatingOperation = 207;
inline constexpr int kArithmeticOverflow = 215;
inline constexpr int kIllegalInstruction = 216;
inline constexpr int kAbnormalEnd = 217;  // abort, or an exception nobody caught

// Where the program failed, as two numbers: the failing instruction's offset
// from the start of the program's code (or its absolute address when it lies
// outside it, in a library), split into the part above 64 KiB and the rest.
// segment × 65536 + offset is the address to look up in the program file.
struct FailureAddress {
  std::uint64_t segment = 0;
  std::uint64_t offset = 0;
};

FailureAddress SplitAddress(std::uint64_t address);

struct RuntimeFailure {
  FailureAddress address;
  int code = 0;
};

using ReportText = HeapFreeText<2048>;
using ReportName = HeapFreeText<272>;

// The report file's name: the program identification followed by ".ERR".
void MakeReportName(std::string_view program_id, ReportName& name);

// The report file's lines, each ended by "\n".
void FormatTrapReport(std::string_view program_id, const RuntimeFailure& failure, ReportText& text);

// The window on `screen`: black, naming the report file when it was written;
// red with the address and code when it could not be. Returns the area it
// covers (its shadow included) for drawing.
struct ScreenArea {
  int x1, y1, x2, y2;
};
ScreenArea DrawTrapWindow(ui::Screen& screen, const RuntimeFailure& failure,
                          std::string_view report_name, bool report_written);

}  // namespace app
