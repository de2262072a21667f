/*
 * Asks for one extraction criterion and tests character records against it. The menu key selects a
 * field, the field selects the question and the input limits, and the answer is stored in a
 * Criterion that Matches later applies to one record at a time. Text is put in capitals on both
 * sides, at input and when a record is compared, so the case in which a character was stored does
 * not matter.
 */
#include "sortx/extract_criteria.h"

#include <string_view>

#include "characters/character_keys.h"
#include "sortx/sortx_screen.h"
#include "ui/prompts.h"

namespace sortx {
namespace {

// The column and length belong to the input on row 12; the question itself is centred.
struct TextQuestion {
  std::string_view question;
  int column;
  int max_length;
};

TextQuestion QuestionFor(ExtractField field) {
  switch (field) {
    case ExtractField::kName:
      return {"Extract characters with NAME of:", 25, 30};
    case ExtractField::kRace:
      return {"Extract characters with RACE of:", 30, 20};
    case ExtractField::kClass:
      return {"Extract characters with CLASS of:", 31, 17};
    case ExtractField::kStatus:
      return {"Extract characters with PCSTATUS [PC/NPC] of:", 38, 4};
    case ExtractField::kLevel:
      break;
  }
  // Shared by the level case and the end of the function, so that every path returns a value. Five
  // characters are just enough for 32000, the highest level AskValue accepts.
  return {"Extract characters with LEVEL of:", 39, 5};
}

ExtractField FieldFor(char key) {
  switch (key) {
    case 'N':
      return ExtractField::kName;
    case 'R':
      return ExtractField::kRace;
    case 'C':
      return ExtractField::kClass;
    case 'P':
      return ExtractField::kStatus;
    // L is the one key left of those that AskCriterion offers.
    default:
      return ExtractField::kLevel;
  }
}

LevelTest AskLevelTest(ui::Interface& interface) {
  ui::Screen& screen = interface.screen();
  interface.OpenWindow(20, 10, 60, 17, ui::kLightGrey, ui::kBlue, 9);
  screen.PutCentred(11, ui::kYellow, ui::kBlue, "SELECT ONE:");
  screen.PutText(28, 13, ui::kWhite, ui::kBlue, "G)reater than or equal to");
  screen.PutText(28, 14, ui::kWhite, ui::kBlue, "L)ess than or equal to");
  screen.PutText(28, 15, ui::kWhite, ui::kBlue, "E)qual to");
  screen.RecolourArea(28, 13, 28, 15, ui::kYellow, ui::kBlue);
  // Esc gives no choice and simply asks again, so the optional is sure to hold a value when it is
  // read below.
  std::optional<char> choice;
  while (!choice) choice = ReadChoice(interface, "GLE");
  interface.CloseWindow();
  return *choice == 'G'   ? LevelTest::kAtLeast
         : *choice == 'L' ? LevelTest::kAtMost
                          : LevelTest::kEqual;
}

// The question and input for `field` in the criteria window; false when the
// input was left with Esc.
bool AskValue(ui::Interface& interface, ExtractField field, Criterion& criterion) {
  ui::Screen& screen = interface.screen();
  ClearWorkArea(screen);
  interface.OpenWindow(10, 8, 71, 15, ui::kWhite, ui::kBlue, 1);
  const TextQuestion question = QuestionFor(field);
  screen.PutCentred(10, ui::kYellow, ui::kBlue, question.question);
  criterion.field = field;
  bool accepted = false;
  if (field == ExtractField::kLevel) {
    accepted = ui::ReadNumber(interface, question.column, 12, question.max_length, "", 0,
                              criterion.level, 0, 32000) != ui::kEsc;
    // The result of the number input is already settled here, so choosing a test does not turn an
    // Esc into an accepted value.
    criterion.level_test = AskLevelTest(interface);
  } else {
    accepted = ui::ReadUpperText(interface, question.column, 12, "", question.max_length, 0,
                                 criterion.text) != ui::kEsc;
  }
  interface.CloseWindow();
  return accepted;
}

}  // namespace

// Text must equal the whole field, not a part of it: "ELF" matches a race stored as "Elf" but not
// "Half-Elf". An empty criterion text therefore finds the records whose field is empty.
bool Matches(const Criterion& criterion, const characters::CharacterRecord& record) {
  const auto upper = [](const auto& text) {
    return characters::KeyForm(text.Value(), text.kMaxLength);
  };
  switch (criterion.field) {
    case ExtractField::kName:
      return upper(record.Name) == criterion.text;
    case ExtractField::kRace:
      return upper(record.Race) == criterion.text;
    case ExtractField::kClass:
      return upper(record.Class) == criterion.text;
    case ExtractField::kStatus:
      return upper(record.PCStatus) == criterion.text;
    case ExtractField::kLevel:
      break;
  }
  // With a criterion level of 5, kAtLeast takes 5 and 9, kAtMost takes 5 and 1, and kEqual takes 5
  // alone.
  switch (criterion.level_test) {
    case LevelTest::kAtLeast:
      return record.Level >= criterion.level;
    case LevelTest::kAtMost:
      return record.Level <= criterion.level;
    case LevelTest::kEqual:
      break;
  }
  return record.Level == criterion.level;
}

std::optional<Criterion> AskCriterion(ui::Interface& interface) {
  for (;;) {
    ui::Screen& screen = interface.screen();
    ClearWorkArea(screen);
    PutChoiceLine(screen, 8, "Extract by: (N)ame, (R)ace, (C)lass, (P)CStatus, (L)evel?",
                  {25, 33, 41, 50, 62});
    const std::optional<char> key = ReadChoice(interface, "NRCPL");
    if (!key) return std::nullopt;
    // Made afresh in each round, so nothing typed before an Esc carries over into the next
    // question.
    Criterion criterion;
    if (AskValue(interface, FieldFor(*key), criterion)) return criterion;
  }
}

}  // namespace sortx
