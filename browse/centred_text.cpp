/*
 * Centres text by overwriting the middle of a filled field: 5 characters in 10 start at offset 2.
 */
#include "browse/centred_text.h"

namespace browse {

std::string CentredIn(std::string_view text, std::size_t width, unsigned char fill) {
  if (text.size() >= width) return std::string(text);
  std::string field(width, static_cast<char>(fill));
  field.replace((width - text.size()) / 2, text.size(), text);
  return field;
}

}  // namespace browse
