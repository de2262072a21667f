/*
 * Streams a JSON array of objects into character values, one object at a time, without building a
 * document tree. The parser pulls bytes through the iterator and calls the handler, whose depth,
 * current field and element index decide which column a value belongs to. A bad field or value is
 * reported and parsing goes on, so one run can list several problems of an object, but that object
 * never reaches the sink as a character. A wrong overall shape or a syntax error ends the parse;
 * characters already handed over stay with the sink.
 */
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "cli/character_columns.h"
#include "cli/character_readers.h"
#include "cli/pc_text.h"

namespace cli {
namespace {

using Json = nlohmann::json;

// The byte stream as the input iterator the JSON parser reads through.
struct ByteIterator {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = char;

  os::ByteReader* bytes = nullptr;  // none: the end

  char operator*() const { return static_cast<char>(bytes->Peek()); }
  ByteIterator& operator++() {
    bytes->Get();
    return *this;
  }
  // Peeks without consuming. A default-made iterator is at the end too, so comparing with it asks
  // whether the bytes have run out; two iterators that both have bytes left compare equal wherever
  // they stand.
  bool AtEnd() const { return bytes == nullptr || bytes->Peek() < 0; }
  bool operator==(const ByteIterator& other) const { return AtEnd() == other.AtEnd(); }
};

// Follows the parser's events through the array of objects. Depth 1 is
// the array, 2 a character, 3 a list field's array.
class Handler final : public nlohmann::json_sax<Json> {
 public:
  explicit Handler(CharacterSink& sink) : sink_(sink) {}

  bool null() override { return Misplaced("null"); }
  bool boolean(bool value) override { return Misplaced(value ? "true" : "false"); }
  bool number_integer(number_integer_t value) override {
    return Number({static_cast<double>(value), value, std::to_string(value)});
  }
  bool number_unsigned(number_unsigned_t value) override {
    std::optional<std::int64_t> whole;
    // A value above the signed 64-bit maximum, such as 9223372036854775808, keeps its double and
    // its text but has no whole number; casting it would turn it negative.
    if (value <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
      whole = static_cast<std::int64_t>(value);
    }
    return Number({static_cast<double>(value), whole, std::to_string(value)});
  }
  bool number_float(number_float_t value, const string_t& text) override {
    return Number({value, std::nullopt, text});
  }
  bool string(string_t& value) override {
    return Value([&](std::size_t column) { return values_.SetText(column, value); });
  }
  bool binary(binary_t&) override { return Misplaced("binary"); }

  bool start_object(std::size_t) override {
    if (depth_ != 1)
      return Structure(depth_ == 0 ? "the JSON is not an array of characters"
                                   : "a value nested deeper than a list field");
    ++depth_;
    // Counted on entry, so messages inside the first object say "object 1".
    ++objects_;
    values_.Reset();
    seen_.reset();
    refused_ = false;
    return true;
  }
  bool key(string_t& name) override {
    const std::optional<std::size_t> row = FindJsonField(name);
    // The parser still delivers the value of a refused key, so the flag makes Value and
    // start_array pass over it without a second message.
    skipping_ = !row;
    if (!row) {
      Refuse("field \"" + Shown(name) + "\" is not a field of a character");
      return true;
    }
    if (seen_.test(*row)) {
      skipping_ = true;
      Refuse("field \"" + name + "\" appears twice");
      return true;
    }
    seen_.set(*row);
    row_ = *row;
    element_ = 0;
    return true;
  }
  bool end_object() override {
    --depth_;
    // Only an object with no refusal at all is passed on. Values and flags are cleared at the next
    // start_object, not here.
    if (!refused_) sink_.Character(Where(), values_);
    return true;
  }
  bool start_array(std::size_t) override {
    if (depth_ == 0) {
      depth_ = 1;
      return true;
    }
    if (depth_ == 1)
      return Structure("object " + std::to_string(objects_ + 1) + ": is not an object");
    if (depth_ != 2) return Structure("a value nested deeper than a list field");
    ++depth_;
    element_ = 0;
    // An empty list for a single-value field is refused here as well, before any element is seen.
    // For a list field, an empty array is accepted and sets no column.
    if (!skipping_ && List() == 1) {
      skipping_ = true;
      Refuse(FieldName() + " must be a single value, not a list");
    }
    return true;
  }
  bool end_array() override {
    --depth_;
    // Skipping that began at the key or within the list ends with the list, so the next field
    // starts afresh.
    if (depth_ == 2) skipping_ = false;
    return true;
  }
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& error) override {
    // The reader's own words, without its "[json.exception…] " tag and
    // position.
    std::string what = error.what();
    if (what.starts_with('[')) {
      if (const std::size_t tag = what.find("] "); tag != std::string::npos) what.erase(0, tag + 2);
    }
    if (const std::size_t colon = what.find(": "); colon != std::string::npos) {
      what = what.substr(colon + 2);
    }
    sink_.Problem("not valid JSON at byte " + std::to_string(position) + ": " + Shown(what));
    return false;
  }

 private:
  std::size_t List() const { return characters::kCharacterFields[row_].count; }
  std::string FieldName() const {
    return "field \"" + std::string(characters::kCharacterFields[row_].export_name) + "\"";
  }
  std::string Where() const { return "object " + std::to_string(objects_); }
  // Inside a character, where a field's value (or a list's element) goes.
  bool InValue() const { return depth_ == 2 || depth_ == 3; }
  // A list field takes consecutive columns: if its first is 10, element 2 goes to column 12.
  std::size_t Column() const { return FirstColumnOf(row_) + element_; }

  // A value of a field, or of a list field's element, put in by `set`.
  template <class Set>
  bool Value(Set set) {
    if (depth_ == 0) return Structure("the JSON is not an array of characters");
    if (depth_ == 1)
      return Structure("object " + std::to_string(objects_ + 1) + ": is not an object");
    if (skipping_) {
      // A skipped single value is finished here. Inside a list the flag stays up until end_array,
      // so the remaining elements are skipped too.
      if (depth_ == 2) skipping_ = false;
      return true;
    }
    if (depth_ == 2 && List() > 1) {
      Refuse(FieldName() + " must be a list of at most " + std::to_string(List()) + " values");
      return true;
    }
    // With a count of 3, the fourth element arrives with element_ at 3 and is refused; skipping
    // then keeps a fifth from repeating the message.
    if (depth_ == 3 && element_ >= List()) {
      Refuse(FieldName() + " has more than " + std::to_string(List()) + " values");
      skipping_ = true;
      return true;
    }
    // An empty string from `set` means the value was taken. A refused element still advances the
    // index, so those after it keep their columns.
    if (const std::string problem = set(Column()); !problem.empty()) Refuse(problem);
    if (depth_ == 3) ++element_;
    return true;
  }
  bool Misplaced(const char* what) {
    // Goes through Value with a setter that always fails, so the depth and skipping rules hold
    // here too.
    return Value([&](std::size_t) { return FieldName() + " must not be " + what; });
  }
  bool Number(const NumberValue& number) {
    return Value([&](std::size_t column) { return values_.SetNumber(column, number); });
  }
  void Refuse(const std::string& problem) {
    refused_ = true;
    sink_.Problem(Where() + ": " + problem);
  }
  // Returning false makes the parser stop, unlike Refuse, after which the rest of the object is
  // still checked.
  bool Structure(const std::string& problem) {
    sink_.Problem(depth_ >= 2 ? Where() + ": " + problem : problem);
    return false;
  }

  CharacterSink& sink_;
  CharacterValues values_;
  std::bitset<characters::kCharacterFields.size()> seen_;
  int depth_ = 0;
  std::size_t objects_ = 0;
  std::size_t row_ = 0;
  std::size_t element_ = 0;
  bool skipping_ = false;
  bool refused_ = false;
};

}  // namespace

void ReadJsonCharacters(os::ByteReader& bytes, CharacterSink& sink) {
  Handler handler(sink);
  Json::sax_parse(ByteIterator{&bytes}, ByteIterator{}, &handler);
  // The iterator shows any negative Peek merely as the end of input, so a reading error has to be
  // asked for separately.
  if (bytes.code() != 0) sink.Problem("the file cannot be read further");
}

}  // namespace cli
