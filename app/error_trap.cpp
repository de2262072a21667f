#include "app/error_trap.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <ucontext.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <exception>
#include <new>
#include <stdexcept>

// The bounds of the program's own code, set by the linker.
extern "C" char __executable_start;
extern "C" char etext;

namespace app {
namespace {

// What the trap needs when it runs, prepared at installation. Plain static
// data: a signal handler reads it.
HeapFreeText<256> program_id;
ReportName report_name;
const ui::Screen* shown_screen = nullptr;
RawTerminal raw_terminal;
void (*restore_terminal)() = nullptr;
volatile sig_atomic_t trap_running = 0;

// Scratch space for the window and the report, so that the trap takes
// nothing from the heap or a possibly exhausted stack.
ui::Screen window_screen;
ReportText report_text;

constexpr std::size_t kSignalStackSize = 64 * 1024;
alignas(16) char signal_stack[kSignalStackSize];

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// A fault this close to the stack pointer is the stack running out.
constexpr std::uintptr_t kStackFaultReach = 64 * 1024;

bool InProgram(const void* address) {
  const auto* p = static_cast<const char*>(address);
  return p >= &__executable_start && p < &etext;
}

[[noreturn]] void EndAtOnce() {
  if (restore_terminal != nullptr) restore_terminal();
  _exit(0);
}

bool WriteReport(const RuntimeFailure& failure) {
  // Without blocking: a FIFO of that name must not hang the trap.
  const int fd =
      ::open(report_name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) return false;
  FormatTrapReport(program_id.view(), failure, report_text);
  std::string_view bytes = report_text.view();
  while (!bytes.empty()) {
    const ssize_t done = ::write(fd, bytes.data(), bytes.size());
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) break;
    bytes.remove_prefix(static_cast<std::size_t>(done));
  }
  ::close(fd);
  return true;
}

struct Registers {
  std::uintptr_t pc = 0;
  std::uintptr_t sp = 0;
  std::uintptr_t return_address = 0;  // where a call through a null pointer came from
};

Registers RegistersOf(const void* context) {
  Registers r;
  const auto* uc = static_cast<const ucontext_t*>(context);
  if (uc == nullptr) return r;
#if defined(__x86_64__)
  r.pc = static_cast<std::uintptr_t>(uc->uc_mcontext.gregs[REG_RIP]);
  r.sp = static_cast<std::uintptr_t>(uc->uc_mcontext.gregs[REG_RSP]);
  if (r.pc == 0 && r.sp != 0) r.return_address = *reinterpret_cast<const std::uintptr_t*>(r.sp);
#elif defined(__aarch64__)
  r.pc = uc->uc_mcontext.pc;
  r.sp = uc->uc_mcontext.sp;
  r.return_address = uc->uc_mcontext.regs[30];
#endif
  return r;
}

int FloatingPointCode(int si_code) {
  switch (si_code) {
    case FPE_INTOVF:
      return kArithmeticOverflow;
    case FPE_FLTOVF:
      return kFloatingOverflow;
    case FPE_FLTUND:
      return kFloatingUnderflow;
    case FPE_FLTINV:
      return kInvalidFloatingOperation;
    default:
      return kDivisionByZero;
  }
}

int CodeForSignal(int signal_number, const siginfo_t* info, std::uintptr_t sp) {
  switch (signal_number) {
    case SIGFPE:
      return FloatingPointCode(info->si_code);
    case SIGSEGV: {
      // si_code > 0: raised by the hardware, so si_addr is the faulting address.
      const auto fault = reinterpret_cast<std::uintptr_t>(info->si_addr);
      const bool at_stack = info->si_code > 0 && sp != 0 && fault + kStackFaultReach > sp &&
                            fault < sp + kStackFaultReach;
      return at_stack ? kStackOverflow : kInvalidPointer;
    }
    case SIGILL:
      return kIllegalInstruction;
    case SIGABRT:
      return kAbnormalEnd;
    default:
      return kInvalidPointer;
  }
}

void OnFatalSignal(int signal_number, siginfo_t* info, void* context) {
  const Registers registers = RegistersOf(context);
  std::uintptr_t where = registers.pc != 0 ? registers.pc : registers.return_address;
  if (where == 0) where = reinterpret_cast<std::uintptr_t>(info->si_addr);
  RunErrorTrap({LocateAddress(reinterpret_cast<const void*>(where)),
                CodeForSignal(signal_number, info, registers.sp)});
}

// The first frame of the program's own code below the runtime's frames: the
// code that threw, or that called std::terminate.
FailureAddress FailingCaller() {
  void* frames[32];
  const int count = ::backtrace(frames, 32);
  bool left_program = false;
  for (int i = 0; i < count; ++i) {
    if (!InProgram(frames[i])) {
      left_program = true;
    } else if (left_program) {
      // A return address points after the call; step back into it.
      return LocateAddress(static_cast<const char*>(frames[i]) - 1);
    }
  }
  return LocateAddress(count > 1 ? frames[1] : frames[0]);
}

[[noreturn]] void OnTerminate() {
  int code = kAbnormalEnd;
  if (const std::exception_ptr failure = std::current_exception()) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
      code = kHeapOverflow;
    } catch (const std::out_of_range&) {
      code = kRangeCheckError;
    } catch (...) {
    }
  }
  RunErrorTrap({FailingCaller(), code});
}

void InstallSignalHandlers() {
  stack_t stack{};
  stack.ss_sp = signal_stack;
  stack.ss_size = kSignalStackSize;
  ::sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_sigaction = OnFatalSignal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
  sigfillset(&action.sa_mask);
  for (int signal_number : kFatalSignals) ::sigaction(signal_number, &action, nullptr);
}

}  // namespace

FailureAddress LocateAddress(const void* address) {
  const auto value = reinterpret_cast<std::uintptr_t>(address);
  if (!InProgram(address)) return SplitAddress(value);
  return SplitAddress(value - reinterpret_cast<std::uintptr_t>(&__executable_start));
}

void InstallErrorTrap(const TrapSetup& setup) {
  program_id.Clear();
  program_id.Append(setup.program_id);
  MakeReportName(setup.program_id, report_name);
  shown_screen = setup.screen;
  raw_terminal = setup.terminal;
  restore_terminal = setup.restore_terminal;
  // The first backtrace loads the unwinder; do it now, not after the heap
  // has run out.
  void* frame[1];
  ::backtrace(frame, 1);
  InstallSignalHandlers();
  std::set_terminate(OnTerminate);
}

void ReportIoError(int code) { RunErrorTrap({LocateAddress(__builtin_return_address(0)), code}); }

void RunErrorTrap(const RuntimeFailure& failure) {
  if (trap_running != 0) EndAtOnce();
  trap_running = 1;
  sigset_t all;
  sigfillset(&all);
  ::sigprocmask(SIG_BLOCK, &all, nullptr);
  SetRawCursorVisible(raw_terminal, false);
  const bool written = WriteReport(failure);
  if (raw_terminal.fd >= 0) {
    window_screen = shown_screen != nullptr ? *shown_screen : ui::Screen();
    const ScreenArea area = DrawTrapWindow(window_screen, failure, report_name.view(), written);
    WriteScreenArea(raw_terminal, window_screen, area.x1, area.y1, area.x2, area.y2);
    WaitRawKey(raw_terminal);
    ClearRawTerminal(raw_terminal);
    SetRawCursorVisible(raw_terminal, true);
  }
  EndAtOnce();
}

}  // namespace app
