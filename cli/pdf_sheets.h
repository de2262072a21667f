// Character sheets typeset as a PDF (cairo's PDF surface, text through
// pango): each sheet is the printout's two pages, line for line in a fixed-
// width font (DejaVu Sans Mono, embedded), the spaced name of each headline
// in bold, the texts turned from the PC character set into Unicode.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "printout/sheet_printout.h"

namespace cli {

enum class Paper { kA4, kLetter };

class PdfSheets {
 public:
  explicit PdfSheets(Paper paper);
  ~PdfSheets();
  PdfSheets(const PdfSheets&) = delete;
  PdfSheets& operator=(const PdfSheets&) = delete;

  // Adds the two pages of one sheet.
  void AddSheet(const printout::SheetPrintout& sheet);
  // Ends the document and gives its bytes; nothing, with `error` set, when
  // cairo failed. No sheet may be added afterwards.
  std::optional<std::string> Finish(std::string& error);

 private:
  struct Document;
  std::unique_ptr<Document> document_;
};

}  // namespace cli
