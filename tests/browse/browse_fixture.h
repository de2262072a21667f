// A browse test bench: the character sheet's bench (headless terminal,
// in-memory database, snapshots on kSnap) with the browse's context, and a
// check that the flushed files agree.
#pragma once

#include <string>

#include "browse/browse_context.h"
#include "browse/centred_text.h"
#include "tests/sheet/sheet_fixture.h"

namespace browse::testing {

using sheet::testing::kSnap;
using ui::testing::K;

class BrowseTest : public sheet::testing::SheetTest {
 protected:
  // Makes the characters stored so far durable, as the program leaves them.
  void Flush();
  // Runs the browse until it returns; false when it was still waiting for a
  // key when the script ran out.
  bool Browse();

  // The flushed index files are sound trees holding exactly the keys of the
  // live records of the data file.
  void ExpectFilesAgree();

  // The 30 columns of row 11 where the browse shows names and messages.
  std::string Message(std::size_t snapshot) const { return SnapText(snapshot, 25, 11, 30); }
  static std::string Name(const std::string& name) { return CentredIn(name, 30); }
  static std::string Dotted(const std::string& text) { return CentredIn(text, 30, kDottedFill); }

  BrowseContext browse{context, {}};
};

}  // namespace browse::testing
