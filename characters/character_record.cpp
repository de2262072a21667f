/*
 * Turns a character record into its packed disk bytes and back by walking one field list with
 * different visitors. ForEachField fixes the order, while SizeCounter, Writer and Reader supply an
 * overload for each kind of field. Writer and Reader advance an offset by the bytes they handle,
 * so a field's position follows from its place in the list, and reordering the list changes the
 * file format.
 */
#include "characters/character_record.h"

#include <algorithm>
#include <type_traits>

#include "characters/character_fields.h"

namespace characters {
namespace {

// Every field in storage order: RecStatus, then the character's fields.
template <class Record, class Visitor>
constexpr void ForEachField(Record& r, Visitor& visit) {
  visit(r.RecStatus);
  ForEachCharacterField(visit, r);
}

// Adds up the stored size of the fields, so that the field list is checked
// against the record size when the program is compiled.
struct SizeCounter {
  template <class Integer>
  requires std::is_integral_v<Integer>
  constexpr void operator()(const Integer&) { total += sizeof(Integer); }
  template <std::size_t N>
  constexpr void operator()(const FixedText<N>&) {
    total += N + 1;
  }
  constexpr void operator()(const Real48& real) { total += real.bytes.size(); }
  template <class Field, std::size_t K>
  constexpr void operator()(const std::array<Field, K>& fields) {
    for (const Field& field : fields) (*this)(field);
  }
  std::size_t total = 0;
};

constexpr std::size_t StoredSize() {
  const CharacterRecord record;
  SizeCounter counter;
  ForEachField(record, counter);
  return counter.total;
}
// Stops the build when the listed fields no longer add up to 3350 bytes, which also keeps the
// running offsets of Writer and Reader inside the buffer. Two fields that trade places leave the
// sum unchanged.
static_assert(StoredSize() == kCharacterRecordSize);

class Writer {
 public:
  explicit Writer(RecordBytes& out) : out_(out) {}

  template <class Integer>
  requires std::is_integral_v<Integer>
  void operator()(Integer value) {
    using Unsigned = std::make_unsigned_t<Integer>;
    // Shifting the unsigned form stores the low byte first on any host: a GearWeight of -2 becomes
    // 0xFFFE and is written as FE FF.
    const auto bits = static_cast<Unsigned>(value);
    for (std::size_t i = 0; i < sizeof(Integer); ++i) {
      out_[offset_++] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
  }
  template <std::size_t N>
  void operator()(const FixedText<N>& text) {
    Put(text.bytes);
  }
  void operator()(const Real48& real) { Put(real.bytes); }
  template <class Field, std::size_t K>
  void operator()(const std::array<Field, K>& fields) {
    // Each element goes through the overload for its own kind, so Money becomes five 4-byte
    // integers and Saves eleven 3-byte texts.
    for (const Field& field : fields) (*this)(field);
  }

 private:
  template <std::size_t K>
  void Put(const std::array<std::uint8_t, K>& bytes) {
    std::copy(bytes.begin(), bytes.end(), out_.begin() + offset_);
    offset_ += K;
  }

  RecordBytes& out_;
  std::size_t offset_ = 0;
};

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t, kCharacterRecordSize> in) : in_(in) {}

  template <class Integer>
  requires std::is_integral_v<Integer>
  void operator()(Integer& value) {
    using Unsigned = std::make_unsigned_t<Integer>;
    Unsigned bits = 0;
    for (std::size_t i = 0; i < sizeof(Integer); ++i) {
      bits = static_cast<Unsigned>(bits | (static_cast<Unsigned>(in_[offset_++]) << (8 * i)));
    }
    // The sign returns here: the bytes FE FF gather into 0xFFFE, which as a signed 16-bit value is
    // -2.
    value = static_cast<Integer>(bits);
  }
  template <std::size_t N>
  void operator()(FixedText<N>& text) {
    Take(text.bytes);
  }
  void operator()(Real48& real) { Take(real.bytes); }
  template <class Field, std::size_t K>
  void operator()(std::array<Field, K>& fields) {
    for (Field& field : fields) (*this)(field);
  }

 private:
  template <std::size_t K>
  void Take(std::array<std::uint8_t, K>& bytes) {
    std::copy_n(in_.begin() + offset_, K, bytes.begin());
    offset_ += K;
  }

  std::span<const std::uint8_t, kCharacterRecordSize> in_;
  std::size_t offset_ = 0;
};

}  // namespace

RecordBytes EncodeRecord(const CharacterRecord& record) {
  RecordBytes bytes{};
  Writer writer(bytes);
  ForEachField(record, writer);
  return bytes;
}

CharacterRecord DecodeRecord(std::span<const std::uint8_t, kCharacterRecordSize> bytes) {
  CharacterRecord record;
  Reader reader(bytes);
  ForEachField(record, reader);
  return record;
}

bool IsLiveRecord(std::span<const std::uint8_t, kCharacterRecordSize> bytes) {
  // Looks at the raw bytes, so a caller can test a record before decoding it. RecStatus is visited
  // first and thus fills bytes 0 to 3.
  return std::all_of(bytes.begin(), bytes.begin() + 4, [](std::uint8_t b) { return b == 0; });
}

CharacterRecord NewCharacter() {
  CharacterRecord record;
  record.PCStatus.Assign("NPC");
  return record;
}

}  // namespace characters
