// A database on disk in a fresh directory for the subcommands, the
// subcommands run in-process with their output captured, and the files'
// bytes read back.
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "characters/character_record.h"
#include "cli/commands.h"
#include "tests/support/temp_directory.h"

namespace cli::testing {

// What a subcommand printed and returned.
struct CommandRun {
  int status = -1;
  std::string out;
  std::string err;
};

class CliFixture {
 public:
  // The database's data file: <dir>/CAMP.DAT.
  std::string Database() const { return dir_.File("CAMP.DAT"); }
  std::string File(const std::string& name) const { return dir_.File(name); }
  void Write(const std::string& name, const std::string& bytes) const { dir_.Write(name, bytes); }
  std::string Read(const std::string& name) const { return dir_.Read(name); }

  // Creates the database with `records` added as the sheet adds them.
  void MakeDatabase(const std::vector<characters::CharacterRecord>& records) const;
  // Every file of the directory and its bytes.
  std::map<std::string, std::string> Files() const;
  // The live records in record-number order, read through the engine.
  std::vector<characters::CharacterRecord> Records(const std::string& data_file) const;

  template <class Command, class... Arguments>
  static CommandRun Capture(Command command, const Arguments&... arguments) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    CommandRun run;
    run.status = command(arguments..., Output{out, err});
    run.out = Contents(out);
    run.err = Contents(err);
    return run;
  }

 private:
  static std::string Contents(std::FILE* stream);
  os::testing::TempDirectory dir_;
};

// A character named `name` with every kind of field filled, varied by `seed`.
characters::CharacterRecord SampleCharacter(const std::string& name, int seed);

}  // namespace cli::testing
