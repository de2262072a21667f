/*
 * Builds the two pages of a character sheet as lists of text lines and joins them into one
 * printable string. LayOutSheet loads the display values once and gives them to both PageOne and
 * PageTwo, so the pages agree with each other. Columns are made purely from padded pieces and runs
 * of blanks, so a change to one label or width shifts whatever stands to its right. PrintoutText
 * adds the line ends; the form feeds are already in the pages as their last lines.
 */
#include "printout/sheet_printout.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "characters/sheet_values.h"
#include "os/clock_text.h"
#include "printout/page_notation.h"
#include "printout/sheet_format.h"
#include "printout/sheet_totals.h"

namespace printout {
namespace {

constexpr std::string_view kTitle = "The Sagekeep";
constexpr char kFormFeed[] = "\f";
// With the margin of 5, full-width rules and headings fill columns 6 to 75, and "Page 1",
// right-aligned in 75, ends at the same edge.
constexpr int kPageWidth = 70;

// The count must not be negative: the cast would turn it into a huge length. The same holds for
// Rule.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string Rule(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }
std::string Margin() { return Blanks(5); }

// A score of page 1's ability block below Strength, with its label.
struct AbilityRow {
  std::string_view label;
  std::uint8_t score;
};

// Keeps references to the record and the values, not copies, so both must outlive the object.
// LayOutSheet uses it as a temporary and takes away finished strings.
class PageOne {
 public:
  PageOne(const characters::CharacterRecord& record, const characters::SheetValues& v,
          std::chrono::system_clock::time_point printed_at)
      : record_(record), v_(v), printed_at_(printed_at) {}

  // The lines are pushed in printing order, and nothing counts them against the paper length: the
  // number of skills and the fixed blank lines decide how long the page gets.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    lines.push_back("");
    lines.push_back(Margin() + Rule('=', kPageWidth));
    lines.push_back(Margin() + Centred(kTitle, kPageWidth));
    // Spacing doubles the length, so names of up to 35 characters fit whole; a longer one loses
    // characters at both ends.
    lines.push_back(Margin() + Centred(SpacedName(v_.Name), kPageWidth));
    lines.push_back(Margin() + Rule('=', kPageWidth));
    lines.push_back(Blanks(12) + "Date: " + os::DateText(printed_at_) + Blanks(21) +
                    "Time: " + os::TimeText(printed_at_));
    lines.push_back("");
    // Margin, 7-character label and 35-character value end at column 47, so the right-hand labels
    // in the rows below start together at column 48. Longer values are cut to keep it so.
    lines.push_back(Margin() + "Name : " + LeftAligned(v_.Name, 35));
    lines.push_back(Margin() + "Type : " + LeftAligned(v_.PCStatus, 35) + "Eyes   : " + v_.Eyes);
    lines.push_back(Margin() + "Race : " + LeftAligned(v_.Race, 35) + "Height : " + v_.Height);
    lines.push_back(Margin() + "Sex  : " + LeftAligned(v_.Sex, 35) + "Weight : " + v_.Weight);
    lines.push_back(Margin() + "Age  : " + LeftAligned(v_.Age, 35) + "Skin   : " + v_.Skin);
    lines.push_back(Margin() + "Hair : " + LeftAligned(v_.Hair, 35) + "Class  : " + v_.Class);
    lines.push_back("");
    lines.push_back(Margin() + "                       SAVE");
    lines.push_back(Margin() + "                       ----");
    AddAbilities(lines);
    lines.push_back("");
    lines.push_back("");
    lines.push_back(Margin() + "Apparent Alignment: " + LeftAligned(v_.Alignment, 21) +
                    "Social Status: " + v_.SocialStatus);
    lines.push_back(Margin() + "Place of Origin   : " + LeftAligned(v_.Origin, 21) +
                    "Deity        : " + v_.Deity);
    lines.push_back("");
    lines.push_back(Margin() + Rule('=', 25) + " Abilities & Skills " + Rule('=', 25));
    for (const std::string& skill : v_.Skills) lines.push_back(Margin() + skill);
    lines.push_back("");
    lines.push_back(Blanks(17) + Rule('=', 21) + " Characteristics " + Rule('=', 20));
    lines.push_back(Margin() + "Vision     : " + v_.Vision);
    lines.push_back(Margin() + "Resistances: " + v_.Resistances);
    lines.push_back(Margin() + "Languages  : " + v_.Languages[0]);
    lines.push_back(Margin() + "           : " + v_.Languages[1]);
    lines.push_back("");
    AddExperience(lines);
    for (int i = 0; i < 5; ++i) lines.push_back("");
    lines.push_back(RightAligned("Page 1", 75));
    lines.push_back(kFormFeed);
    return lines;
  }

 private:
  // Strength, the ten scores and the eleven saves; the first six rows also
  // carry the combat figures on the right.
  void AddAbilities(std::vector<std::string>& lines) const {
    // The order matters: the score at index i is printed beside save i + 1, since Strength has
    // taken save 0.
    const std::array<AbilityRow, 10> scores = {{{"Intelligence : ", v_.Intelligence},
                                                {"Wisdom       : ", v_.Wisdom},
                                                {"Dexterity    : ", v_.Dexterity},
                                                {"Constitution : ", v_.Constitution},
                                                {"Charisma     : ", v_.Charisma},
                                                {"Speed        : ", v_.Speed},
                                                {"Perception   : ", v_.Perception},
                                                {"Comeliness   : ", v_.Comeliness},
                                                {"Will         : ", v_.Will},
                                                {"Renown       : ", v_.Renown}}};
    // Entry 0 goes beside Strength and entries 1 to 5 beside Intelligence to Charisma, so
    // reordering this list moves figures to other rows.
    const std::array<std::string, 6> combat = {"Level          : " + Decimal(v_.Level),
                                               "Armor Class    : " + v_.ArmorClass,
                                               "Hit Bonus      : " + v_.HitBonus,
                                               "Damage Bonus   : " + v_.DamageBonus,
                                               "Max Hit Points : " + Decimal(v_.MaxHitPoints),
                                               "Total HP       : " + Decimal(v_.TotalHitPoints)};
    // Saves are text, cut to 2 characters if longer. Margin, label and the 9-column score slot put
    // them in columns 30 and 31.
    const auto save = [&](std::size_t i) { return RightAligned(v_.Saves[i], 2); };
    // Strength is printed as the record holds it, not as the sheet's field
    // shows it (which pads a short one).
    lines.push_back(Margin() + "Strength     : " + LeftAligned(record_.Strength.Value(), 9) +
                    save(0) + Blanks(15) + combat[0]);
    for (std::size_t i = 0; i < scores.size(); ++i) {
      const std::string score = Decimal(scores[i].score, 2);
      std::string line = Margin() + std::string(scores[i].label);
      // Constitution, at index 3, takes save 4 and "Max Hit Points". From Speed, at index 5, the
      // combat figures have run out and the row ends with its save.
      if (i + 1 < combat.size()) {
        line += LeftAligned(score, 9) + save(i + 1) + Blanks(15) + combat[i + 1];
      } else {
        // Two columns of score and 7 blanks equal the 9-column slot used above, so the saves stay
        // in line.
        line += score + Blanks(7) + save(i + 1);
      }
      lines.push_back(line);
    }
  }

  void AddExperience(std::vector<std::string>& lines) const {
    lines.push_back(Margin() + "      Money" + Blanks(33) + "EXPERIENCE POINTS");
    lines.push_back("");
    const std::array<std::string_view, 4> coins = {"PP : ", "GP : ", "EP : ", "SP : "};
    const std::array<std::string_view, 4> kinds = {
        "Starting XP : ", "Combat   XP : ", "Treasure XP : ", "Other    XP : "};
    const std::array<double, 4> experience = {v_.StartingXP, v_.CombatXP, v_.TreasureXP,
                                              v_.OtherXP};
    // Coins and experience kinds have nothing to do with each other; they share an index because
    // they share a row. The fifth coin is left for the bonus row below.
    for (std::size_t i = 0; i < coins.size(); ++i) {
      // Left part, gap, label and number take 44, 14 and 14 columns, so the amounts end at column
      // 72. Decimal does not cut, so a coin count of more than 11 digits pushes the right half
      // outward.
      lines.push_back(Margin() + std::string(coins[i]) + Decimal(v_.Money[i], 11) + Blanks(23) +
                      std::string(kinds[i]) + WholeNumber(experience[i], 14));
    }
    // The bracketed percentage is built to the same 14 columns as the labels above. A three-digit
    // bonus such as 100 moves the amount one column to the right.
    lines.push_back(Margin() + "CP : " + Decimal(v_.Money[4], 11) + Blanks(23) + "(" +
                    Decimal(v_.XPBonus, 2) + "%)       : " + WholeNumber(ExperienceBonus(v_), 14));
    lines.push_back(Blanks(57) + Rule('-', 15));
    // The label is 13 characters after 45 blanks, which again ends the number at column 72, under
    // the rule.
    lines.push_back(Blanks(45) + "TOTAL       :" + WholeNumber(ExperienceTotal(v_), 14));
  }

  const characters::CharacterRecord& record_;
  const characters::SheetValues& v_;
  std::chrono::system_clock::time_point printed_at_;
};

// Needs nothing but the loaded values. It starts without the empty line that page 1 has, because
// the line end after page 1's form feed already moves down one line.
std::vector<std::string> PageTwo(const characters::SheetValues& v) {
  std::vector<std::string> lines;
  lines.push_back(Margin() + Rule('-', kPageWidth));
  lines.push_back(Margin() + Centred(kTitle, kPageWidth));
  lines.push_back(Margin() + Centred(SpacedName(v.Name), kPageWidth));
  lines.push_back(Margin() + Rule('-', kPageWidth));
  lines.push_back("");
  lines.push_back(Margin() + Rule('=', 27) + " SUPPLIES & GEAR " + Rule('=', 22) + " WT ");
  for (std::size_t i = 0; i < v.Gear.size(); ++i) {
    std::string line = Margin() + LeftAligned(v.Gear[i], 61) + Blanks(4);
    // A weight of 0 leaves the column empty instead of printing a 0. Weights end at column 74, as
    // do the rule and the total below.
    if (v.GearWeight[i] > 0) line += Decimal(v.GearWeight[i], 4);
    lines.push_back(line);
  }
  lines.push_back(Blanks(67) + "-------");
  lines.push_back(Blanks(60) + "Total: " + Decimal(TotalWeight(v), 7));
  lines.push_back("");
  lines.push_back(Margin() + Rule('=', 15) + " Weapons of Proficiency " + Rule('=', 16) +
                  Blanks(4) + "DAMAGE");
  // The 55-column name slot matches the width of the heading's rule, and the 4 blanks put each
  // damage text under "DAMAGE" at column 65.
  for (std::size_t i = 0; i < v.Weapons.size(); ++i) {
    lines.push_back(Margin() + LeftAligned(v.Weapons[i], 55) + Blanks(4) + v.WeaponDamage[i]);
  }
  lines.push_back("");
  lines.push_back(Margin() + Rule('=', 23) + " Magical Items Carried " + Rule('=', 24));
  for (const std::string& item : v.MagicItems) lines.push_back(Margin() + item);
  lines.push_back("");
  lines.push_back(Blanks(24) + Rule('=', 16) + " Psionic Abilities " + Rule('=', 17));
  // One label for each of the entries 0 to 6 of Psionics. The blank labels carry the second line
  // of the attack and defense modes, so they cannot be dropped without shifting the disciplines.
  const std::array<std::string_view, 7> psionic_labels = {
      "Psionic Strength : ", "Attack Modes     : ", "                 : ", "Defense Modes    : ",
      "                 : ", "Major Disciplines: ", "Minor Disciplines: "};
  for (std::size_t i = 0; i < psionic_labels.size(); ++i) {
    lines.push_back(Margin() + std::string(psionic_labels[i]) + v.Psionics[i]);
  }
  for (int i = 0; i < 5; ++i) lines.push_back("");
  lines.push_back(Margin() + "| " + std::string(kTitle));
  lines.push_back(Margin() + kMakerNotice + RightAligned("Page 2", 33));
  lines.push_back(kFormFeed);
  return lines;
}

}  // namespace

SheetPrintout LayOutSheet(const characters::CharacterRecord& record,
                          std::chrono::system_clock::time_point printed_at) {
  // The values live on this stack frame; both pages are turned into strings before it ends.
  characters::SheetValues values;
  characters::LoadSheet(record, values);
  return {PageOne(record, values, printed_at).Lines(), PageTwo(values)};
}

std::string PrintoutText(const SheetPrintout& printout) {
  std::string text;
  // Every line of page 1 gets a line end, its closing form feed included.
  for (const std::string& line : printout.page1) text += line + "\r\n";
  for (std::size_t i = 0; i < printout.page2.size(); ++i) {
    text += printout.page2[i];
    // The last line of page 2 is the form feed, and it gets no line end, so nothing is sent after
    // the page is ejected. Comparing i + 1 also avoids subtracting from an unsigned size.
    if (i + 1 < printout.page2.size()) text += "\r\n";
  }
  return text;
}

}  // namespace printout
