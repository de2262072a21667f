// The picture language of form fields. Four characters mark input
// positions; every other character is a literal shown as it stands:
//   #  "-", ".", "0"–"9", "E", "e"
//   @  blank, ",", ".", ":", ";", letters
//   *  any character 32–126
//   !  any character 32–126, upper-cased (a–z only)
// Positions are 1-based, counted from the picture's first character.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace text {

bool IsInputCharacter(char picture_char);
int CountInputPositions(std::string_view picture);
// The picture positions of the input characters, in order.
std::vector<int> InputPositions(std::string_view picture);
// True when the picture character takes the code page 437 byte `key` as
// typed (after "!" has upper-cased it): "*" and "!" take every character,
// letters beyond ASCII included. Literals take nothing.
bool PictureAccepts(char picture_char, std::uint8_t key);

// The text shown for `text` through `picture`: as long as the picture, its
// literals in place, the text's characters in the input positions (from the
// left, or from the right when right-justified) and `pad` in those left
// over. Characters that do not fit are not shown.
std::string MergeIntoPicture(std::string_view picture, std::string_view text, bool right_justify,
                             char pad);

}  // namespace text
