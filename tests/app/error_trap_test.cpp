// Real failures in a child process: each ends through the trap with the
// report file and exit code 0.
#include "app/error_trap.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tests/app/shell_fixture.h"

// The linker supplies these two symbols. Only their addresses mean anything: the start of the
// loaded program and the end of its code.
extern "C" char __executable_start;
extern "C" char etext;

namespace app {
namespace {

using os::testing::TempWorkingDirectory;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

constexpr char kReportFile[] = "Sagekeep 6.01.ERR";

// Installs the trap with no terminal to restore; the report file takes its name from the title
// given here.
void InstallWithoutTerminal() { InstallErrorTrap({"Sagekeep 6.01", nullptr, {}, nullptr}); }

// The child process writes into the directory it shares with the test, so a relative name finds
// the report. Without a report the text is empty, and ReportedCode then gives -1.
std::string ReadReport() {
  std::ifstream in(kReportFile, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The number after "Code    = " in the report.
int ReportedCode(const std::string& report) {
  const std::size_t at = report.find("    Code    = ");
  // 14 is the length of the label, so the number is read from just behind it.
  return at == std::string::npos ? -1 : std::stoi(report.substr(at + 14));
}

// The address of the report as one number.
unsigned long long ReportedAddress(const std::string& report) {
  unsigned long long segment = 0;
  unsigned long long offset = 0;
  const std::size_t at = report.find("    Address = ");
  if (at == std::string::npos ||
      std::sscanf(report.c_str() + at + 14, "%llu:%llu", &segment, &offset) != 2) {
    // The largest value lies outside the range InProgramCode accepts, so a missing or malformed
    // address fails that check.
    return ~0ull;
  }
  // Each segment counts for 65536 bytes: 2:10 becomes 2 * 65536 + 10 = 131082.
  return segment * 65536 + offset;
}

bool InProgramCode(unsigned long long offset) {
  // The reported address is an offset from the start of the program, so it is compared with the
  // distance between the two symbols and not with a pointer.
  return offset > 0 && offset < static_cast<unsigned long long>(&etext - &__executable_start);
}

[[gnu::noinline]] int Divide(int a, int b) {
  // Volatile operands keep the compiler from working out the division beforehand or dropping it,
  // so the processor really meets the zero.
  volatile int dividend = a;
  volatile int divisor = b;
  return dividend / divisor;
}

// Runs out of stack long before depth can come back to -1.
[[gnu::noinline]] int Recurse(int depth) {
  if (depth == -1) return 0;
  volatile char ballast[512];
  ballast[0] = static_cast<char>(depth);
  // Reading ballast after the call keeps the frame alive and prevents a tail call, which would
  // turn the recursion into a loop that uses no more stack.
  return Recurse(depth + 1) + ballast[0];
}

[[gnu::noinline]] void ThrowBadAlloc() { throw std::bad_alloc(); }

using TrapDeathTest = ::testing::Test;

// EXPECT_EXIT runs its block in a child process, so the failure ends the child while the test goes
// on to read the report.
TEST(TrapDeathTest, DivisionByZeroIsCode200AtAnAddressInTheProgram) {
  if (kSanitized) GTEST_SKIP() << "the sanitizer reports the division itself";
  TempWorkingDirectory here;
  EXPECT_EXIT(
      {
        InstallWithoutTerminal();
        std::exit(Divide(7, 0));
      },
      ::testing::ExitedWithCode(0), "");
  const std::string report = ReadReport();
  EXPECT_EQ(ReportedCode(report), 200);
  EXPECT_TRUE(InProgramCode(ReportedAddress(report))) << report;
}

TEST(TrapDeathTest, InvalidPointerIsCode204) {
  TempWorkingDirectory here;
  EXPECT_EXIT(
      {
        InstallWithoutTerminal();
        // Not null (the sanitizer would report that itself), but unmapped.
        volatile std::uintptr_t unmapped = 64;
        volatile int* nowhere = reinterpret_cast<volatile int*>(unmapped);
        std::exit(*nowhere);
      },
      ::testing::ExitedWithCode(0), "");
  const std::string report = ReadReport();
  EXPECT_EQ(ReportedCode(report), 204);
  EXPECT_TRUE(InProgramCode(ReportedAddress(report))) << report;
}

// The ordinary stack has no room left when the signal arrives, so this passes only if the trap
// handles it on a separate stack.
TEST(TrapDeathTest, StackOverflowIsCode202) {
  if (kSanitized) GTEST_SKIP() << "the sanitizer reports the overflow itself";
  TempWorkingDirectory here;
  EXPECT_EXIT(
      {
        InstallWithoutTerminal();
        std::exit(Recurse(0));
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReportedCode(ReadReport()), 202);
}

// Two exception types have codes of their own. Another exception, here runtime_error, shares 217
// with a terminate that has no exception behind it.
TEST(TrapDeathTest, UncaughtExceptions) {
  const struct {
    const char* what;
    void (*fail)();
    int code;
  } kCases[] = {
      {"bad_alloc", ThrowBadAlloc, 203},
      {"out_of_range", [] { throw std::out_of_range("index"); }, 201},
      {"runtime_error", [] { throw std::runtime_error("oops"); }, 217},
      {"terminate", [] { std::terminate(); }, 217},
  };
  for (const auto& c : kCases) {
    TempWorkingDirectory here;
    EXPECT_EXIT(
        {
          InstallWithoutTerminal();
          // Out through a noexcept function, as out of main(): nothing catches it.
          [&c]() noexcept { c.fail(); }();
        },
        ::testing::ExitedWithCode(0), "")
        << c.what;
    const std::string report = ReadReport();
    EXPECT_EQ(ReportedCode(report), c.code) << c.what;
    EXPECT_TRUE(InProgramCode(ReportedAddress(report))) << c.what << "\n" << report;
  }
}

// Raised signals give the same codes as real failures: SIGFPE 200 like the division, SIGSEGV 204
// like the bad pointer, SIGABRT 217 like terminate.
TEST(TrapDeathTest, SignalsFromOutside) {
  const struct {
    int signal_number;
    int code;
  } kCases[] = {{SIGSEGV, 204}, {SIGBUS, 204}, {SIGFPE, 200}, {SIGILL, 216}, {SIGABRT, 217}};
  for (const auto& c : kCases) {
    TempWorkingDirectory here;
    EXPECT_EXIT(
        {
          InstallWithoutTerminal();
          ::raise(c.signal_number);
        },
        ::testing::ExitedWithCode(0), "")
        << c.signal_number;
    const std::string report = ReadReport();
    EXPECT_EQ(ReportedCode(report), c.code) << c.signal_number;
    // raise() delivers the signal from within the C library, which can lie outside the program's
    // own code, so InProgramCode is not asked for here.
    EXPECT_NE(ReportedAddress(report), 0u);
  }
}

// ReportIoError must not return: a block that runs to its end without exiting fails EXPECT_EXIT.
TEST(TrapDeathTest, IoErrorCarriesItsCodeAndTheCallersAddress) {
  TempWorkingDirectory here;
  EXPECT_EXIT(
      {
        InstallWithoutTerminal();
        ReportIoError(101);
      },
      ::testing::ExitedWithCode(0), "");
  const std::string report = ReadReport();
  EXPECT_EQ(ReportedCode(report), 101);
  EXPECT_TRUE(InProgramCode(ReportedAddress(report))) << report;
  // With a start position of 0, rfind can match only at the very beginning, so nothing may stand
  // before the heading.
  EXPECT_EQ(report.rfind("================================================\n    Problem developed "
                         "while using: Sagekeep 6.01\n",
                         0),
            0u);
}

TEST(TrapDeathTest, ReportThatCannotBeCreatedLeavesNoFile) {
  TempWorkingDirectory here;
  const std::filesystem::path gone = here.path() / "gone";
  std::filesystem::create_directory(gone);
  EXPECT_EXIT(
      {
        InstallWithoutTerminal();
        std::filesystem::current_path(gone);
        std::filesystem::remove(gone);  // no file can be created in it now
        ReportIoError(100);
      },
      ::testing::ExitedWithCode(0), "");
  // Only the child moved into the removed directory. The test is still in the scratch directory,
  // so this shows that no report was put there instead.
  EXPECT_FALSE(std::filesystem::exists(kReportFile));
}

// Opening a FIFO for writing normally blocks until a reader comes, and none does. The report is
// not read back, since that would block the test in turn.
TEST(TrapDeathTest, FifoInPlaceOfTheReportDoesNotHangTheTrap) {
  TempWorkingDirectory here;
  ASSERT_EQ(::mkfifo(kReportFile, 0644), 0);
  EXPECT_EXIT(
      {
        InstallWithoutTerminal();
        ReportIoError(100);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace app
