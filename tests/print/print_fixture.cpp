/*
 * Builds the characters that the print tests use and carries one printout from scripted keys to
 * its result. The constructor sets up terminal, prompt, clock and print command for each test;
 * Print then queues the keys, runs PrintCharacterSheet on the shared context and checks that the
 * dialogs used the keys up and closed their windows. UsePrinter puts a working command in place of
 * the absent one, so a test calls it before Print. Sheets are read back as raw bytes for
 * comparison with the golden files.
 */
#include "tests/print/print_fixture.h"

#include <sys/stat.h>

#include <ctime>
#include <fstream>
#include <sstream>

namespace print::testing {

namespace fs = std::filesystem;

// The golden file BARTHOLO.PRN is compared byte for byte with the sheet of this record, so a value
// changed here needs the same change there.
characters::CharacterRecord FullCharacter() {
  using characters::Real48;
  characters::CharacterRecord r = characters::NewCharacter();
  r.Name.Assign("Bartholomew the Unready of Esk");
  r.PCStatus.Assign("PC");
  r.Race.Assign("Half-Elf");
  r.Sex.Assign("M");
  r.Age.Assign("127.5");
  r.Hair.Assign("Copper-red");
  r.Eyes.Assign("Grey-green, odd!!");
  r.Height.Assign("6'2\"");
  r.Weight.Assign("190 lb");
  r.Skin.Assign("Fair");
  r.Class.Assign("Fighter/Magic-User");  // one more than the field holds
  r.Level = 255;
  r.ArmorClass.Assign("-10");
  r.HitBonus.Assign("+3/+2");
  r.DamageBonus.Assign("12345678");
  r.MaxHitPoints = 65535;
  r.TotalHitPoints = 0;
  r.Strength.Assign("18/00");
  r.Intelligence = 7;
  r.Wisdom = 30;
  r.Dexterity = 0;
  r.Constitution = 255;
  r.Charisma = 12;
  r.Speed = 9;
  r.Perception = 100;
  r.Comeliness = 1;
  r.Will = 15;
  r.Renown = 22;
  const char* saves[] = {"5", "12", "-1", "", "99", "7", "10", "3", "", "1.", "14"};
  // The loop runs to the record's own count, so the list above must have at least as many entries
  // as Saves. Its empty strings give saves left blank between filled ones.
  for (std::size_t i = 0; i < r.Saves.size(); ++i) r.Saves[i].Assign(saves[i]);
  r.Alignment.Assign("Chaotic Good");
  // The literal is split because a hex escape takes in as many hex digits as follow: "\x82e" would
  // be read as one escape and swallow the "e".
  r.Origin.Assign(
      "Vall\x82"
      "e of Esk");
  r.SocialStatus.Assign("Minor Noble");
  r.Deity.Assign("Tyrmaeus");
  r.Skills[0].Assign("Tracking, climbing, hiding in shadows, reading old runes, fine cookery");
  r.Skills[1].Assign("Swimming");
  r.Skills[5].Assign("Riding, horse");
  r.Vision.Assign("Infravision 60 ft.");
  r.Resistances.Assign("Fire (half damage)");
  r.Languages[0].Assign("Common, Elvish, Dwarvish");
  // The lowest 32-bit number is written as a subtraction because 2147483648 does not fit an int,
  // so a plain minus sign before it would not make an int constant.
  r.Money = {2147483647, -2147483647 - 1, -5, 100000000, 1};
  r.StartingXP = Real48::From(1e12);
  r.CombatXP = Real48::From(1e9);
  r.TreasureXP = Real48::From(2.5);
  r.OtherXP = Real48::From(-100000);
  r.XPBonus = 99;
  r.Gear[0].Assign("Chain mail, shield, helm, two torches and a very long cloak!!");
  r.GearWeight[0] = 9999;
  r.Gear[1].Assign("Rope, 50 ft.");
  r.GearWeight[1] = 0;
  r.Gear[2].Assign("Lodestone (cursed)");
  r.GearWeight[2] = -3;
  r.Gear[3].Assign("Backpack");
  r.GearWeight[3] = 25;
  r.Gear[9].Assign("Rations");
  r.GearWeight[9] = 14;
  // A weight without a gear name; WeaponDamage[2] is likewise a damage without a weapon. Rows with
  // one half filled are part of what the sheet must print.
  r.GearWeight[17] = 7;
  r.Weapons[0].Assign("Long sword +1, flame tongue, called Cinder of the Marsh");
  r.WeaponDamage[0].Assign("1d8+2");
  r.Weapons[1].Assign("Dagger");
  r.WeaponDamage[1].Assign("1d4");
  r.WeaponDamage[2].Assign("2d6");
  r.MagicItems[0].Assign("Bag of holding (holds 500 lb of gear; torn seam at the left corner!!)");
  r.MagicItems[1].Assign("Ring of Warmth");
  r.Psionics[0].Assign("142 total (attack 71, defense 71) - checked weekly..");
  r.Psionics[1].Assign("Mind Thrust");
  r.Psionics[3].Assign("Mind Blank");
  r.Psionics[6].Assign("Hypnosis");
  return r;
}

// The file name offered for this record is AL, which is why the tests that print it look for
// AL.PRN.
characters::CharacterRecord NearlyEmptyCharacter() {
  characters::CharacterRecord r = characters::NewCharacter();
  r.Name.Assign("Al");
  return r;
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// ReadBytes gives an empty string for a missing file, so without this check a missing sheet and a
// missing golden file would compare as equal.
std::string GoldenFile(const std::string& name) {
  const std::string bytes = ReadBytes(fs::path(SAGEKEEP_PRINT_GOLDEN_DIR) / name);
  EXPECT_FALSE(bytes.empty()) << "golden file " << name << " is missing";
  return bytes;
}

PrintTest::PrintTest() {
  // The interface is constructed from the console, so the link back, which the snapshots need, can
  // be made only once both exist.
  console_.set_terminal(&interface_);
  ui::PromptSettings& prompt = interface_.settings().prompt;
  prompt.filler = ' ';
  prompt.cursor_at_start = true;
  // Tests that type a name over the offered one depend on this: the first key clears the field
  // instead of adding to it.
  prompt.first_key_erases = true;
  // The golden sheet of the full character is printed at this time; the tests that compare with
  // AL.PRN set the clock to another.
  clock_.Set(os::FromLocalTime({2026, 3, 7, 21, 5, 9}));
  // No printer unless a test installs one.
  command_.emplace("SAGEKEEP_PRINT_COMMAND", (dir_.path() / "no-printer").string());
}

std::optional<PrintFileFailure> PrintTest::Print(const characters::CharacterRecord& record,
                                                 const std::string& keys) {
  console_.Type(keys);
  std::optional<PrintFileFailure> failure = PrintCharacterSheet(context_, record);
  // A leftover key means that a dialog ended earlier than the test supposes. These checks do not
  // stop the test, so the failure is still handed back.
  EXPECT_TRUE(console_.ScriptDone()) << "keys left over";
  EXPECT_EQ(interface_.OpenWindows(), 0);
  return failure;
}

std::string PrintTest::WriteScript(const std::string& name, const std::string& body) {
  const fs::path path = dir_.path() / name;
  std::ofstream(path) << "#!/bin/sh\n" << body;
  chmod(path.c_str(), 0755);
  return path.string();
}

void PrintTest::UsePrinter(int status) {
  const std::string script = WriteScript(
      "fakelp", "cat > \"$1/document\"\nprintf '%s\\n' \"$@\" > \"$1/arguments\"\nexit " +
                    std::to_string(status) + "\n");
  command_.reset();
  // The command brings one argument of its own, the test directory, which the script sees as $1
  // and writes its two files into.
  command_.emplace("SAGEKEEP_PRINT_COMMAND", script + " " + dir_.path().string());
}

}  // namespace print::testing
