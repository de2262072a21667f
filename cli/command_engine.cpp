#include "cli/command_engine.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "db/error_codes.h"
#include "db/error_log.h"
#include "os/current_directory.h"

namespace cli {
namespace {

// The log the fatal path has just written, on standard error; its first
// line alone when the log could not be read back.
void PrintErrorLog(db::Engine& engine) {
  std::string text;
  const os::OpenResult opened = engine.Files.Open(std::string(db::kErrorLogName));
  if (opened.file) {
    const std::int64_t size = opened.file->Size();
    text.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    const os::IoResult read =
        opened.file->Read(0, std::span(reinterpret_cast<std::uint8_t*>(text.data()), text.size()));
    text.resize(read.bytes);
    opened.file->Close();
  }
  if (text.empty()) {
    text = "Error " + std::to_string(engine.DbErrorCode) + ": " +
           std::string(db::ErrorText(engine.DbErrorCode)) + "\n";
  }
  std::fputs(text.c_str(), stderr);
  std::fprintf(
      stderr, "(written to %s)\n",
      (std::filesystem::path(os::CurrentDirectory()) / std::string(db::kErrorLogName)).c_str());
}

}  // namespace

CommandEngine::CommandEngine() {
  engine_.Display = nullptr;
  engine_.ExitProgram = [this](int) {
    PrintErrorLog(engine_);
    std::fflush(stdout);
    std::exit(kEngineFailureStatus);
  };
  db::StartEngine(engine_);
}

}  // namespace cli
