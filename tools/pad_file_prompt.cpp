#include "tools/pad_file_prompt.h"

#include <string>

#include "os/file_exists.h"
#include "os/file_names.h"
#include "tools/name_field.h"
#include "tools/pad_file_name.h"
#include "ui/pick_file.h"

namespace tools {
namespace {

constexpr int kPromptRow = 5;

// The ".PAD" files of the current directory, listed by the chooser as the
// note pad wants them; the chooser's settings are put back afterwards.
std::optional<std::string> ChoosePadFile(ui::Interface& interface, os::FileSystem& files) {
  ui::FileChooserSettings& chooser = interface.settings().file_chooser;
  const ui::FileChooserSettings saved = chooser;
  chooser.archive_files_only = true;
  chooser.list_directories = false;
  chooser.list_bg = ui::kBlue;
  chooser.bar_fg = ui::kWhite;
  std::string chosen;
  int code = ui::kNoFileChosen;
  ui::PickFile(interface, files, "*.PAD", chosen, code);
  chooser = saved;
  if (code != ui::kFileChosen) return std::nullopt;
  return chosen;
}

void ClearPromptRow(ui::Screen& screen) {
  screen.ClearArea(11, kPromptRow, 69, kPromptRow, ui::kLightGrey, ui::kBlue);
}

// True when the referee answers Y to creating the file.
bool ConfirmNewFile(ui::Interface& interface) {
  ui::Screen& screen = interface.screen();
  screen.HideCursor();
  screen.PutCentred(kPromptRow, ui::kWhite, ui::kBlue, "File does not exist, create it?");
  const ui::Key key = interface.ReadKeyDirect();
  ClearPromptRow(screen);
  screen.ShowCursor();
  return key == 'Y' || key == 'y';
}

// `path` with its last step in the case of the entry that exists for it;
// `path` as it is when nothing does.
std::string ExistingCase(os::FileSystem& files, const std::string& path) {
  const os::StatResult found = files.Stat(path);
  if (found.code != 0) return path;
  return path.substr(0, path.size() - os::NameWithExtension(path).size()) + found.info.name;
}

// The name the referee settles on; nullopt after Esc.
std::optional<std::string> AskName(ui::Interface& interface, os::FileSystem& files, int text_fg) {
  ui::Screen& screen = interface.screen();
  for (;;) {
    std::string name;
    screen.PutText(20, kPromptRow, ui::kWhite, ui::kBlue, " Enter notepad filename:         .PAD");
    const LineField field{45, kPromptRow, 8, text_fg, ui::kLightGrey, ui::kWhite, ui::kBlue};
    if (EditNameField(interface, field, name) == FieldExit::kEscaped) return std::nullopt;
    if (IsPlainPadName(name)) {
      name += ".PAD";
    } else {
      const std::optional<std::string> chosen = ChoosePadFile(interface, files);
      if (!chosen) continue;
      name = *chosen;
    }
    ClearPromptRow(screen);
    name = ExistingCase(files, name);
    if (os::FileExists(files, name) || ConfirmNewFile(interface)) return name;
  }
}

void DrawLines(ui::Screen& screen, const PadLines& lines, int text_fg) {
  for (int i = 0; i < kPadLineCount; ++i) {
    screen.PutText(10, kFirstPadRow + i, text_fg, ui::kLightGrey,
                   lines[static_cast<std::size_t>(i)]);
  }
}

}  // namespace

PadFileAnswer AskPadFile(ui::Interface& interface, os::FileSystem& files, NotePadState& pad,
                         int text_fg) {
  if (!interface.OpenWindow(10, 4, 70, 6, ui::kLightGrey, ui::kBlue, 1)) return {};
  const std::optional<std::string> name = AskName(interface, files, text_fg);
  interface.CloseWindow();
  if (!name) return {};
  pad.file_name = *name;
  PadLines lines;
  if (os::FileExists(files, pad.file_name)) {
    if (std::optional<PadFileError> error = ReadPadFile(files, pad.file_name, lines)) {
      return {true, std::move(error)};
    }
  }
  pad.lines = std::move(lines);
  DrawLines(interface.screen(), pad.lines, text_fg);
  return {true, std::nullopt};
}

}  // namespace tools
