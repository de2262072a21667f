/*
 * Counts and locates a picture's input characters, tests keys against them and lays text over
 * them. Counting, locating and merging rest on IsInputCharacter, while PictureAccepts has its own
 * switch, so a new picture character must go into both.
 */
#include "text/picture.h"

#include <algorithm>

#include "os/ascii_case.h"

namespace text {

bool IsInputCharacter(char picture_char) {
  return picture_char == '#' || picture_char == '@' || picture_char == '*' || picture_char == '!';
}

int CountInputPositions(std::string_view picture) {
  return static_cast<int>(std::count_if(picture.begin(), picture.end(), IsInputCharacter));
}

std::vector<int> InputPositions(std::string_view picture) {
  std::vector<int> positions;
  for (std::size_t i = 0; i < picture.size(); ++i) {
    if (IsInputCharacter(picture[i])) positions.push_back(static_cast<int>(i) + 1);
  }
  return positions;
}

bool PictureAccepts(char picture_char, std::uint8_t key) {
  const bool letter = os::IsAsciiLetter(key);
  switch (picture_char) {
    case '#':
      return key == '-' || key == '.' || os::IsAsciiDigit(key) || key == 'E' || key == 'e';
    case '@':
      return key == ' ' || key == ',' || key == '.' || key == ':' || key == ';' || letter;
    case '*':
    case '!':
      // The key is unsigned, so bytes 128–255 pass as well.
      return key >= 32 && key != 127;
    default:
      return false;
  }
}

std::string MergeIntoPicture(std::string_view picture, std::string_view text, bool right_justify,
                             char pad) {
  std::string shown(picture);
  if (right_justify) {
    std::size_t remaining = text.size();
    // Filled from the right, so text that is too long loses its beginning: "123" in "##.##" with a
    // blank pad gives " 1.23".
    for (std::size_t i = shown.size(); i-- > 0;) {
      if (!IsInputCharacter(shown[i])) continue;
      shown[i] = remaining > 0 ? text[--remaining] : pad;
    }
  } else {
    std::size_t next = 0;
    // Filled from the left, so the end is lost instead; the same text gives "12.3 ".
    for (char& c : shown) {
      if (!IsInputCharacter(c)) continue;
      c = next < text.size() ? text[next++] : pad;
    }
  }
  return shown;
}

}  // namespace text
