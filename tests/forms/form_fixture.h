// A form engine over a headless terminal, with helpers to script keys and
// read back fields, messages and beeps.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/form_engine.h"
#include "tests/support/interface_fixture.h"
#include "tests/support/key_script.h"
#include "tests/support/screen_text.h"

namespace forms::testing {

using ui::testing::K;

// The keys the form tests script most, as ready-made script pieces.
inline const std::string F10 = K(ui::kF10);
inline const std::string Esc = K(ui::kEsc);
inline const std::string Enter = K(ui::kEnter);
inline const std::string Tab = K(ui::kTab);
inline const std::string Left = K(ui::kLeft);
inline const std::string BS = K(ui::kBackspace);
inline const std::string AltD = K(ui::AltKey('D'));

struct FormFixture : ui::testing::InterfaceFixture {
  FormFixture() {
    // Every key read (the form's and a message's) snapshots the message row.
    interface.SetKeyHook([this](ui::Key&) { message_rows.push_back(screen().RowText(25)); });
  }

  void Type(std::string_view keys) { console.Type(keys); }

  // The screen text of `width` columns from (x, y).
  std::string Text(int x, int y, int width) {
    return ui::testing::TextAt(screen(), x, y, static_cast<std::size_t>(width));
  }

  // The first message row seen during the run that differs from the row as
  // it was before (trimmed); empty when none appeared.
  std::string FirstMessage(const std::string& before) const {
    for (const std::string& row : message_rows) {
      if (row != before) return ui::testing::Trim(row);
    }
    return {};
  }

  int Beeps() const {
    int beeps = 0;
    for (const auto& sequence : sound.sequences) {
      if (sequence == std::vector<ui::Tone>{{750, 150}}) ++beeps;
    }
    return beeps;
  }

  FormEngine engine{interface};
  std::vector<std::string> message_rows;
};

}  // namespace forms::testing
