// The one criterion an extraction copies characters by, and the screen
// that asks for it.
//
//   key  question (row 10)                                 input at row 12
//   N    "Extract characters with NAME of:"                text, column 25, 30
//   R    "Extract characters with RACE of:"                text, column 30, 20
//   C    "Extract characters with CLASS of:"               text, column 31, 17
//   P    "Extract characters with PCSTATUS [PC/NPC] of:"   text, column 38, 4
//   L    "Extract characters with LEVEL of:"               number 0-32000 at
//                                                          column 39, then G/L/E
#pragma once

#include <optional>
#include <string>

#include "characters/character_record.h"
#include "ui/interface.h"

namespace sortx {

enum class ExtractField { kName, kRace, kClass, kStatus, kLevel };
enum class LevelTest { kAtLeast, kAtMost, kEqual };  // G, L, E

struct Criterion {
  ExtractField field = ExtractField::kName;
  std::string text;  // for a text field: the whole field, in capitals
  int level = 0;
  LevelTest level_test = LevelTest::kEqual;
};

// True when the field of `record` upper-cased (a-z only) is the criterion's
// whole text, or when its Level passes the level test.
bool Matches(const Criterion& criterion, const characters::CharacterRecord& record);

// "Extract by: (N)ame, (R)ace, (C)lass, (P)CStatus, (L)evel?", then the
// question and input of the chosen field in a window. Esc at an input asks
// "Extract by:" again (for the level once G, L or E has been chosen); Esc at
// "Extract by:" gives nothing.
std::optional<Criterion> AskCriterion(ui::Interface& interface);

}  // namespace sortx
