/*
 * Gathers a document in memory and, on Close, converts it to UTF-8 and runs the print command on
 * it once. The command is a list of words, program first; both ways of setting it fill in a
 * default, so the first word exists wherever it is used. Failures come back as a sentence kept
 * until the next Close.
 */
#include "ui/print_spooler.h"

#include <cstdlib>
#include <optional>

#include "text/cp437.h"

namespace ui {
namespace {

constexpr const char* kDefaultCommand = "lp";

// Control bytes stay as they are: they are the page's layout, not glyphs.
std::string ToUtf8KeepingControls(const std::string& document) {
  std::string out;
  out.reserve(document.size());
  for (char c : document) {
    // The cast matters: where char is signed, bytes from 0x80 up are negative and would pass for
    // control bytes, leaving them unconverted.
    if (static_cast<unsigned char>(c) < 0x20) {
      out += c;
    } else {
      out += text::Cp437ToUtf8(std::string(1, c));
    }
  }
  return out;
}

// "60 seconds", or "250 ms" for a limit that is no whole number of seconds.
std::string LimitText(std::chrono::milliseconds limit) {
  const auto ms = limit.count();
  return ms % 1000 == 0 ? std::to_string(ms / 1000) + " seconds" : std::to_string(ms) + " ms";
}

// Why a run of the print command did not print, in the user's words.
std::string FailureText(const os::RunOutcome& outcome, std::chrono::milliseconds limit) {
  using Ending = os::RunOutcome::Ending;
  // The meaning of status depends on the ending: an exit status for one, a signal number for the
  // other.
  switch (outcome.ending) {
    case Ending::kExited:
      return "the print command ended with status " + std::to_string(outcome.status);
    case Ending::kSignalled:
      return "the print command was stopped by signal " + std::to_string(outcome.status);
    case Ending::kTimedOut:
      return "the print command did not finish within " + LimitText(limit);
    case Ending::kInputFailed:
      return "the document could not be prepared: " + outcome.detail;
    case Ending::kStartFailed:
      return "the print command could not be started: " + outcome.detail;
    case Ending::kLost:
      return "the print command was lost: " + outcome.detail;
  }
  return "the print command failed";
}

}  // namespace

std::vector<std::string> SplitPrintCommand(std::string_view setting) {
  std::vector<std::string> words;
  std::string word;
  for (char c : setting) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(std::move(word));
      // A moved-from string has no guaranteed content, so it is emptied before the next word. Runs
      // of blanks add no empty words: "lp  -s" gives "lp" and "-s".
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  if (words.empty()) words.emplace_back(kDefaultCommand);
  return words;
}

std::vector<std::string> PrintCommand() {
  const char* setting = std::getenv("SAGEKEEP_PRINT_COMMAND");
  // An unset variable gives a null pointer, which a string_view must not be built from.
  return SplitPrintCommand(setting != nullptr ? setting : "");
}

int PrinterStatus(os::ProcessRunner& processes) {
  // Looks the program up as Close does, without running it.
  return processes.FindProgram(PrintCommand().front()) ? 0 : 2;
}

void ResetPrinter() {}

PrintSpooler::PrintSpooler(std::vector<std::string> command, std::chrono::milliseconds time_limit,
                           os::ProcessRunner& processes)
    : command_(std::move(command)), time_limit_(time_limit), processes_(processes) {
  // Covers a caller's empty list; Close takes the first word unchecked.
  if (command_.empty()) command_.emplace_back(kDefaultCommand);
}

void PrintSpooler::Write(std::string_view text) { document_.append(text); }

bool PrintSpooler::Close() {
  error_.clear();
  // Taken out before anything can fail, so every return leaves the spooler empty and ready for
  // another document.
  const std::string document = std::move(document_);
  document_.clear();
  // Before the lookup, so an empty document succeeds even without a print command.
  if (document.empty()) return true;
  const std::optional<std::string> program = processes_.FindProgram(command_.front());
  if (!program) {
    error_ = "the print command \"" + command_.front() + "\" was not found";
    return false;
  }
  const std::vector<std::string> arguments(command_.begin() + 1, command_.end());
  const os::RunOutcome outcome =
      processes_.Run(*program, arguments, ToUtf8KeepingControls(document), time_limit_);
  // Both tests are needed, as a status of 0 means success only for a command that exited by
  // itself.
  if (outcome.ending == os::RunOutcome::Ending::kExited && outcome.status == 0) return true;
  error_ = FailureText(outcome, time_limit_);
  return false;
}

}  // namespace ui
