// The one list of the character's fields behind RecStatus, in storage order.
// The record codec walks it over a record alone; LoadSheet and StoreSheet
// walk it over a record and its sheet copy side by side.
#pragma once

namespace characters {

// Calls `visit` once per field, with that field of each of `objects` (a
// CharacterRecord, or a CharacterRecord and a SheetValues).
template <class Visitor, class... Objects>
constexpr void ForEachCharacterField(Visitor& visit, Objects&... objects) {
  visit(objects.Name...);
  visit(objects.PCStatus...);
  visit(objects.Race...);
  visit(objects.Sex...);
  visit(objects.Age...);
  visit(objects.Hair...);
  visit(objects.Eyes...);
  visit(objects.Height...);
  visit(objects.Weight...);
  visit(objects.Skin...);
  visit(objects.Class...);
  visit(objects.Level...);
  visit(objects.ArmorClass...);
  visit(objects.HitBonus...);
  visit(objects.DamageBonus...);
  visit(objects.MaxHitPoints...);
  visit(objects.TotalHitPoints...);
  visit(objects.Strength...);
  visit(objects.Intelligence...);
  visit(objects.Wisdom...);
  visit(objects.Dexterity...);
  visit(objects.Constitution...);
  visit(objects.Charisma...);
  visit(objects.Speed...);
  visit(objects.Perception...);
  visit(objects.Comeliness...);
  visit(objects.Will...);
  visit(objects.Renown...);
  visit(objects.Saves...);
  visit(objects.Alignment...);
  visit(objects.Origin...);
  visit(objects.SocialStatus...);
  visit(objects.Deity...);
  visit(objects.Skills...);
  visit(objects.Vision...);
  visit(objects.Resistances...);
  visit(objects.Languages...);
  visit(objects.Money...);
  visit(objects.StartingXP...);
  visit(objects.CombatXP...);
  visit(objects.TreasureXP...);
  visit(objects.OtherXP...);
  visit(objects.XPBonus...);
  visit(objects.Gear...);
  visit(objects.GearWeight...);
  visit(objects.Weapons...);
  visit(objects.WeaponDamage...);
  visit(objects.MagicItems...);
  visit(objects.Psionics...);
}

}  // namespace characters
