/*
 * Checks the note pad's file code: text is parsed into a fixed set of twenty lines of at most 60
 * characters, formatted back, and read and written through the real file system. Lines builds the
 * expected pads and leaves the lines it is not given empty, so comparing whole pads also checks
 * what follows the text. ParsePadText is tested on literal strings first and then serves as the
 * reference for what ReadPadFile returns. The file calls return an optional error, so ASSERT_FALSE
 * around one means that it succeeded.
 */
#include "tools/pad_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "os/io_codes.h"
#include "os/posix_file_system.h"
#include "tests/support/huge_file.h"
#include "tests/support/temp_directory.h"
#include "tests/tools/file_size_limit.h"
#include "tests/tools/pad_texts.h"

namespace tools {
namespace {

using os::testing::TempDirectory;
using testing::Lines;
using testing::NumberedLines;
using namespace std::string_literals;

// Holds no per-test data here: the tests that touch files differ only in the temporary directory
// they make for themselves.
os::PosixFileSystem posix;

struct ParseCase {
  // Becomes part of the test's name, so it must be unique in the table and use only letters,
  // digits and underscores.
  const char* name;
  // A std::string and not a char pointer, so that a text can contain NUL.
  std::string text;
  PadLines expected;
};

class ParsePad : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParsePad, GivesTheLinesOfTheText) {
  EXPECT_EQ(ParsePadText(GetParam().text), GetParam().expected);
}

// Values with a NUL inside need the s suffix, because a plain literal turned into a std::string
// ends at its first NUL. In "tw\x1Ao" the hex escape stops after 1A, since o is no hex digit.
INSTANTIATE_TEST_SUITE_P(
    PadFile, ParsePad,
    ::testing::Values(
        ParseCase{"CrLf", "one\r\ntwo\r\n\r\nfour\r\n", Lines({"one", "two", "", "four"})},
        ParseCase{"LfOnly", "one\ntwo\n\nfour\n", Lines({"one", "two", "", "four"})},
        ParseCase{"LoneCr", "one\rtwo\r\rfour", Lines({"one", "two", "", "four"})},
        ParseCase{"LastLineWithoutEnd", "one\r\ntwo", Lines({"one", "two"})},
        ParseCase{"Empty", "", Lines({})},
        ParseCase{"CtrlZEndsTheFile", "one\r\ntw\x1Ao\r\nthree\r\n", Lines({"one", "tw"})},
        ParseCase{"NulAndHighBytesKept", "a\0b\r\n\x80\xFF\r\n"s, Lines({"a\0b"s, "\x80\xFF"})},
        ParseCase{"LongLineCutTo60", std::string(70, 'x') + "\r\nnext\r\n",
                  Lines({std::string(60, 'x'), "next"})},
        ParseCase{"TrailingBlanksKept", "  a  \r\n", Lines({"  a  "})}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PadFile, TwentyFiveLinesGiveTheFirstTwentyAndThreeLinesSeventeenEmpty) {
  const PadLines long_pad = ParsePadText(NumberedLines(25));
  EXPECT_EQ(long_pad[19], "line 20");
  const PadLines short_pad = ParsePadText(NumberedLines(3));
  EXPECT_EQ(short_pad[2], "line 3");
  // Indexes 0 to 2 are filled, so 3 to 19 are the seventeen empty ones.
  for (int i = 3; i < kPadLineCount; ++i) EXPECT_EQ(short_pad[static_cast<std::size_t>(i)], "");
}

TEST(PadFile, FormatWritesExactlyTwentyCrLfLinesAndParsesBack) {
  const PadLines lines = Lines({"first", "", "  third  ", std::string(60, 'z')});
  const std::string text = FormatPadText(lines);
  // The first three lines take 5 + 2, 0 + 2 and 9 + 2 characters, 20 together.
  EXPECT_EQ(text.substr(0, 20), "first\r\n\r\n  third  \r\n");
  // 74 characters of text and 40 of line ends make 114: the sixteen unused lines are written too,
  // as bare CR LF.
  EXPECT_EQ(text.size(), 5 + 9 + 60 + 20 * 2u);
  EXPECT_EQ(ParsePadText(text), lines);
}

TEST(PadFile, ReadsBigAndOddFilesWithoutTrouble) {
  TempDirectory dir;
  dir.Write("MANY.PAD", NumberedLines(10000, "\n"));
  std::string wide;
  // A line takes 1002 bytes, so the twentieth, the one of 't', starts at byte 19038. The reader
  // has to skip the long tails to find it.
  for (int i = 0; i < 30; ++i) wide += std::string(1000, static_cast<char>('a' + i % 26)) + "\r\n";
  dir.Write("WIDE.PAD", wide);
  // A CR LF split across two reads is one line end.
  dir.Write("SPLIT.PAD", std::string(4095, 'q') + "\r\nsecond\r\n");
  // A fixed seed gives the same bytes on each run, as the standard defines this generator's
  // output.
  std::mt19937 bytes(7);
  std::string binary;
  for (int i = 0; i < 200000; ++i) binary += static_cast<char>(bytes() & 0xFF);
  dir.Write("BINARY.PAD", binary);

  PadLines lines;
  ASSERT_FALSE(ReadPadFile(posix, dir.File("MANY.PAD"), lines));
  EXPECT_EQ(lines[0], "line 1");
  EXPECT_EQ(lines[19], "line 20");
  ASSERT_FALSE(ReadPadFile(posix, dir.File("WIDE.PAD"), lines));
  EXPECT_EQ(lines[0], std::string(60, 'a'));
  EXPECT_EQ(lines[19], std::string(60, 't'));
  ASSERT_FALSE(ReadPadFile(posix, dir.File("SPLIT.PAD"), lines));
  EXPECT_EQ(lines[0], std::string(60, 'q'));
  EXPECT_EQ(lines[1], "second");
  // The read before left sixty 'c' in this line, so an empty string shows that a read replaces the
  // whole pad.
  EXPECT_EQ(lines[2], "");
  ASSERT_FALSE(ReadPadFile(posix, dir.File("BINARY.PAD"), lines));
  // Random bytes have no handwritten answer, so the same bytes parsed in memory give the expected
  // pad.
  EXPECT_EQ(lines, ParsePadText(binary));
  for (const std::string& line : lines) EXPECT_LE(line.size(), 60u);
}

TEST(PadFile, AHugeFileIsReadNoFurtherThanItsLimit) {
  TempDirectory dir;
  // A first line longer than the limit hides the second from the reader.
  dir.Write("LONG.PAD", std::string(kPadReadLimit, 'x') + "\r\nsecond\r\n");
  PadLines lines;
  ASSERT_FALSE(ReadPadFile(posix, dir.File("LONG.PAD"), lines));
  EXPECT_EQ(lines, Lines({std::string(60, 'x')}));
  // The parser keeps to the same limit: given the whole text in memory, it does not see the second
  // line either.
  EXPECT_EQ(ParsePadText(dir.Read("LONG.PAD")), lines);
  // 4 GB without a line end after its first line.
  ASSERT_TRUE(os::testing::MakeHugeFile(dir.File("HUGE.PAD"), "one\r\n"));
  os::testing::ReadCountingFileSystem counting(posix);
  ASSERT_FALSE(ReadPadFile(counting, dir.File("HUGE.PAD"), lines));
  // The bytes after "one" are zeros. NUL is kept as a character, so they fill the second line up
  // to its 60 characters.
  EXPECT_EQ(lines, Lines({"one", std::string(60, '\0')}));
  // Leaves room for 4096 bytes beyond the limit, which is still tiny beside the file's 4 GB.
  EXPECT_LE(counting.bytes_read(), static_cast<std::int64_t>(kPadReadLimit + 4096));
}

TEST(PadFile, ReadErrorsLeaveTheLinesAlone) {
  TempDirectory dir;
  std::filesystem::create_directory(dir.path() / "FOLDER.PAD");
  // Nothing opens this pipe for writing, so an ordinary blocking open for reading would hang the
  // test. The read has to fail instead.
  ASSERT_EQ(::mkfifo(dir.File("PIPE.PAD").c_str(), 0600), 0);
  const PadLines before = Lines({"kept"});
  for (const auto& [name, error] :
       {std::pair{"MISSING.PAD", os::kFileNotFound}, std::pair{"FOLDER.PAD", os::kAccessDenied},
        std::pair{"PIPE.PAD", os::kAccessDenied}}) {
    // A new copy for each case, so that a pad changed by one failure cannot mislead the next
    // check.
    PadLines lines = before;
    const std::optional<PadFileError> failure = ReadPadFile(posix, dir.File(name), lines);
    ASSERT_TRUE(failure) << name;
    EXPECT_EQ(failure->operation, PadFileError::Operation::kRead);
    EXPECT_EQ(failure->code, error) << name;
    EXPECT_EQ(failure->path, dir.File(name));
    EXPECT_EQ(lines, before);
  }
}

TEST(PadFile, WriteCreatesAndReplacesKeepingPermissionsAndLeavesNoTemporaryFile) {
  TempDirectory dir;
  const std::string path = dir.File("NOTES.PAD");
  ASSERT_FALSE(WritePadFile(posix, path, Lines({"one"})));
  EXPECT_EQ(dir.Read("NOTES.PAD"), FormatPadText(Lines({"one"})));
  // Sets the mode explicitly, so that the check below does not depend on the umask the tests run
  // under.
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_FALSE(WritePadFile(posix, path, Lines({"two", "three"})));
  EXPECT_EQ(dir.Read("NOTES.PAD"), FormatPadText(Lines({"two", "three"})));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // The mask drops the file type bits and keeps the permissions with the setuid, setgid and sticky
  // bits.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(dir.Listing(), "NOTES.PAD");
}

TEST(PadFile, WriteThroughASymbolicLinkReplacesItsTarget) {
  TempDirectory dir;
  std::filesystem::create_directory(dir.path() / "real");
  dir.Write("real/TARGET.PAD", "old\r\n");
  std::filesystem::create_symlink(dir.path() / "real" / "TARGET.PAD", dir.path() / "LINK.PAD");
  // A rename onto the link's own path would put a regular file in the link's place, so the link
  // has to be resolved before the target is replaced.
  ASSERT_FALSE(WritePadFile(posix, dir.File("LINK.PAD"), Lines({"new"})));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "LINK.PAD"));
  EXPECT_EQ(dir.Read("real/TARGET.PAD"), FormatPadText(Lines({"new"})));
}

TEST(PadFile, FailedWritesKeepTheOldFileAndLeaveNoTemporaryFile) {
  TempDirectory dir;
  const std::string old_text = "precious notes\r\n";
  std::filesystem::create_directory(dir.path() / "FOLDER.PAD");
  // No such directory: the new file cannot even be made.
  std::optional<PadFileError> failure =
      WritePadFile(posix, dir.File("nowhere/NOTES.PAD"), Lines({"x"}));
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->operation, PadFileError::Operation::kWrite);
  EXPECT_EQ(failure->code, os::kFileNotFound);
  // A directory in the way of the rename.
  failure = WritePadFile(posix, dir.File("FOLDER.PAD"), Lines({"x"}));
  ASSERT_TRUE(failure);
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "FOLDER.PAD"));

  // A disk that fills up while the text is written.
  dir.Write("NOTES.PAD", old_text);
  {
    // The pad's text is 60 + 60 + 40 = 160 bytes, so a limit of 100 stops the write partway. The
    // block ends the limit's life before the checks below.
    const testing::ScopedFileSizeLimit full_disk(100);
    failure = WritePadFile(posix, dir.File("NOTES.PAD"),
                           Lines({std::string(60, 'n'), std::string(60, 'm')}));
  }
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code, os::kDiskWriteError);
  EXPECT_NE(failure->Describe().find("Cannot write " + dir.File("NOTES.PAD") + ": "),
            std::string::npos);
  // Overwriting the file in place would already have lost this text when the write failed.
  EXPECT_EQ(dir.Read("NOTES.PAD"), old_text);
  EXPECT_EQ(dir.Listing(), "FOLDER.PAD NOTES.PAD");
}

}  // namespace
}  // namespace tools
