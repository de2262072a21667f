// A bench for the printout's tests: a headless terminal whose console keeps
// snapshots, a fresh current directory on the real file layer, a fake print
// command set in SAGEKEEP_PRINT_COMMAND, and two characters to print.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "characters/character_record.h"
#include "os/posix_file_system.h"
#include "print/print_character_sheet.h"
#include "testing/manual_clock.h"
#include "testing/recording_sound.h"
#include "tests/support/key_script.h"
#include "tests/support/scoped_env.h"
#include "tests/support/screen_text.h"
#include "tests/support/snapshot_console.h"
#include "tests/support/temp_directory.h"
#include "ui/interface.h"

namespace print::testing {

using ui::testing::K;
using ui::testing::TextAt;

// Picks "File" or "LPT1:" in the destination list.
inline const std::string kToFile = "F\r";
inline const std::string kToPrinter = "\r";
// The snapshot marker: a key every dialog here ignores or takes as "any key".
inline const std::string kSnap = K(ui::kF9);

// Every field filled: the longest name, texts cut at odd widths and filled to
// their widths, a code page 437 letter, numbers at their limits, reals of
// 1e12 and fractions, negative and zero gear weights.
characters::CharacterRecord FullCharacter();
// Nothing but the name "Al" on a new character.
characters::CharacterRecord NearlyEmptyCharacter();

std::string ReadBytes(const std::filesystem::path& path);
std::string GoldenFile(const std::string& name);

using os::testing::ScopedEnv;

class PrintTest : public ::testing::Test {
 protected:
  PrintTest();

  // Runs PrintCharacterSheet on `record` with `keys`, expecting every key
  // used and no window left open.
  std::optional<PrintFileFailure> Print(const characters::CharacterRecord& record,
                                        const std::string& keys);

  const ui::Screen& shot(int i) const {
    return console_.shots().at(static_cast<std::size_t>(i)).screen;
  }
  int shots() const { return static_cast<int>(console_.shots().size()); }
  // Makes `name` in the test directory a script for /bin/sh.
  std::string WriteScript(const std::string& name, const std::string& body);
  // Sets the print command to a script that copies the document to
  // "document" and exits with `status`.
  void UsePrinter(int status = 0);

  os::testing::TempWorkingDirectory dir_;
  ui::testing::SnapshotConsole console_{true};
  os::ManualClock clock_;
  ui::RecordingSound sound_;
  ui::Interface interface_{console_, clock_, sound_};
  os::PosixFileSystem files_;
  int banners_drawn_ = 0;
  PrintContext context_{interface_, files_, [this] { ++banners_drawn_; }};
  std::optional<ScopedEnv> command_;
};

}  // namespace print::testing
