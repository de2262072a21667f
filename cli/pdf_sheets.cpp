/*
 * Draws laid-out character sheets into a PDF kept in memory. Document owns the cairo and pango
 * objects and the growing bytes; AddSheet draws two pages into it, and Finish closes the surface
 * and moves the bytes out. The line pitch follows from the paper's height, the font size from the
 * pitch, and the left edge from the measured width of a full line, so a change of paper or margin
 * carries through to all of them.
 */
#include "cli/pdf_sheets.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <vector>

#include "cli/pc_text.h"

namespace cli {
namespace {

// Paper sizes in points (1/72 inch).
struct PaperSize {
  double width, height;
};
constexpr PaperSize kA4{595.276, 841.89};
constexpr PaperSize kLetter{612, 792};

constexpr double kMargin = 36;                        // half an inch above and below
constexpr int kLinesPerPage = printout::kPage1Lines;  // the longer page sets the pitch
constexpr int kColumns = 76;                          // the printout's widest line
constexpr double kFontToLine = 0.78;                  // font size as a share of the line pitch
constexpr char kFamily[] = "DejaVu Sans Mono";

// The text lines of a page, without the form feed that ends it.
std::vector<std::string> Printed(const std::vector<std::string>& lines) {
  std::vector<std::string> printed(lines);
  // The PDF ends its pages with cairo_show_page, so a form feed would only be drawn as a glyph.
  if (!printed.empty() && printed.back() == "\f") printed.pop_back();
  return printed;
}

}  // namespace

// Cairo keeps the address of this object for its write callback, so it must not be copied or
// moved; PdfSheets holds it through a pointer.
struct PdfSheets::Document {
  std::string bytes;
  PaperSize paper;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  PangoLayout* layout = nullptr;
  PangoFontDescription* regular = nullptr;
  PangoFontDescription* bold = nullptr;
  double pitch = 0;
  double left = 0;

  static cairo_status_t Write(void* closure, const unsigned char* data, unsigned int length) {
    // Called as cairo produces output, possibly several times, so each piece is appended.
    static_cast<Document*>(closure)->bytes.append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  }

  explicit Document(PaperSize size) : paper(size) {
    surface =
        cairo_pdf_surface_create_for_stream(&Document::Write, this, paper.width, paper.height);
    cr = cairo_create(surface);
    layout = pango_cairo_create_layout(cr);
    // On Letter paper this shares 792 - 72 = 720 points among the lines of the longer page.
    pitch = (paper.height - 2 * kMargin) / kLinesPerPage;
    regular = pango_font_description_new();
    pango_font_description_set_family(regular, kFamily);
    // An absolute size is in device units, here points, scaled by PANGO_SCALE; a plain size would
    // depend on the font resolution.
    pango_font_description_set_absolute_size(regular, pitch * kFontToLine * PANGO_SCALE);
    bold = pango_font_description_copy(regular);
    pango_font_description_set_weight(bold, PANGO_WEIGHT_BOLD);
    // Centre the printout's 76 columns on the page.
    pango_layout_set_font_description(layout, regular);
    // Measured with the regular font already set; in a fixed-width font any letter would do.
    const std::string widest(kColumns, 'M');
    pango_layout_set_text(layout, widest.c_str(), -1);
    int width = 0;
    int height = 0;
    pango_layout_get_size(layout, &width, &height);
    left = (paper.width - static_cast<double>(width) / PANGO_SCALE) / 2;
  }

  ~Document() {
    if (regular) pango_font_description_free(regular);
    if (bold) pango_font_description_free(bold);
    if (layout) g_object_unref(layout);
    if (cr) cairo_destroy(cr);
    // Destroying a surface that was never finished finishes it, which may still call Write. That
    // works because `bytes` outlives the destructor's body.
    if (surface) cairo_surface_destroy(surface);
  }

  // `headline` counts from 0, so the fourth line is 3. Lines are placed by index at a fixed pitch,
  // and an empty one still takes its space.
  void Page(const std::vector<std::string>& lines, std::size_t headline) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string text = PcToUtf8(lines[i]);
      pango_layout_set_font_description(layout, i == headline ? bold : regular);
      pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
      cairo_move_to(cr, left, kMargin + static_cast<double>(i) * pitch);
      pango_cairo_show_layout(cr, layout);
    }
    cairo_show_page(cr);
  }
};

PdfSheets::PdfSheets(Paper paper)
    : document_(std::make_unique<Document>(paper == Paper::kA4 ? kA4 : kLetter)) {}

// Defined here because unique_ptr needs the complete Document to delete it.
PdfSheets::~PdfSheets() = default;

void PdfSheets::AddSheet(const printout::SheetPrintout& sheet) {
  // The spaced name is line 4 of page 1 and line 3 of page 2.
  document_->Page(Printed(sheet.page1), 3);
  document_->Page(Printed(sheet.page2), 2);
}

std::optional<std::string> PdfSheets::Finish(std::string& error) {
  // The surface must be finished before the bytes are taken, as cairo writes the closing parts of
  // the PDF only then; errors from that step show in the status read next.
  cairo_surface_finish(document_->surface);
  const cairo_status_t status = cairo_surface_status(document_->surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(status);
    return std::nullopt;
  }
  return std::move(document_->bytes);
}

}  // namespace cli
