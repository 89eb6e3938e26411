#pragma once
// For the tests that look at the HTML sheet as a browser lays it out and prints it: headless
// Chromium prints the PDF, takes screenshots and dumps a measuring copy of the page; poppler's
// pdfinfo and pdftotext read the PDF back. The roster's print test uses it too. What a person
// should look at is kept under build/test-artifacts/html_sheet/.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/testing/harness.h"
#include "common/testing/run_program.h"

namespace html_sheet::printing {

namespace fs = std::filesystem;

inline constexpr std::chrono::seconds kDeadline{120};

struct Paper {
  const char* name;       // as @page size names it
  const char* pdfSize;    // how pdfinfo names it
  double printedWidthMm;  // the paper less the page's margins of 11 mm
};
inline constexpr Paper kPapers[] = {{"A4", "(A4)", 210 - 22}, {"letter", "(letter)", 215.9 - 22}};

inline fs::path ArtifactFolder() {
  const fs::path folder = fs::path(KORVATH_ARTIFACT_DIR) / "html_sheet";
  fs::create_directories(folder);
  return folder;
}

// The page with a piece of HTML put at the end of its head.
inline std::string WithInHead(std::string page, const std::string& html) {
  page.insert(page.find("</head>"), html);
  return page;
}

// What a measuring copy reports of one sheet: each text box that overlaps another or leaves
// the box drawn around it, and the height the sheet takes.
struct Measurement {
  std::vector<std::string> problems;
  double sheetHeightMm = 0;
};

// Measures the layout of every sheet of the page. The script runs in a copy the test writes,
// never in the page itself: it walks every text of each sheet, takes the boxes the browser
// laid out for it (one per line), and reports two boxes that overlap, and a box that leaves
// the nearest element framed on every side (a score, a fact, a section) or the sheet's width.
// Its report: "height H" for each sheet k, then "k: problem" lines.
inline constexpr std::string_view kMeasuringScript = R"js(
<script>
window.addEventListener('load', () => {
  const mm = 96 / 25.4;
  const slack = 0.5;
  const lines = [];
  const overlap = (a, b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > slack &&
                            Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > slack;
  const framed = (e) => ['Top', 'Right', 'Bottom', 'Left'].every(
      (side) => parseFloat(getComputedStyle(e)['border' + side + 'Width']) > 0);
  document.querySelectorAll('.sheet').forEach((sheet, k) => {
    const boxes = [];
    const walker = document.createTreeWalker(sheet, NodeFilter.SHOW_TEXT);
    for (let node; (node = walker.nextNode());) {
      const text = node.textContent.trim();
      if (!text) continue;
      const range = document.createRange();
      range.selectNodeContents(node);
      for (const r of range.getClientRects()) {
        if (r.width > 0 && r.height > 0) boxes.push({node, text, r});
      }
    }
    lines.push('height ' + (sheet.getBoundingClientRect().height / mm).toFixed(1));
    for (let i = 0; i < boxes.length; ++i) {
      for (let j = i + 1; j < boxes.length; ++j) {
        if (overlap(boxes[i].r, boxes[j].r)) {
          lines.push(k + ': overlap: "' + boxes[i].text + '" and "' + boxes[j].text + '"');
        }
      }
    }
    for (const {node, text, r} of boxes) {
      let e = node.parentElement;
      while (e !== sheet && !framed(e)) e = e.parentElement;
      // The sheet itself is framed only by the paper's sides.
      const b = e.getBoundingClientRect();
      const across = r.left < b.left - slack || r.right > b.right + slack;
      const down = e !== sheet && (r.top < b.top - slack || r.bottom > b.bottom + slack);
      if (across || down) {
        lines.push(k + ': overflow: "' + text + '" out of ' + e.tagName + '.' + e.className);
      }
    }
  });
  const report = document.createElement('pre');
  report.id = 'measured';
  report.textContent = lines.join('\n');
  document.body.appendChild(report);
});
</script>
)js";

class PagePrinter {
 public:
  PagePrinter() {
    for (const char* name : {"chromium-headless-shell", "chromium"}) {
      if ((browser_ = testing_support::FindOnPath(name))) break;
    }
    pdfinfo_ = testing_support::FindOnPath("pdfinfo");
    pdftotext_ = testing_support::FindOnPath("pdftotext");
  }

  // Why the tools are not there, or nothing.
  std::optional<std::string> Missing() const {
    if (!browser_) return "no chromium-headless-shell or chromium on PATH";
    if (!pdfinfo_ || !pdftotext_) return "no pdfinfo or pdftotext (poppler-utils)";
    return std::nullopt;
  }

  // The page printed on the paper ("landscape" turns it), as a PDF kept among the artifacts.
  fs::path Print(const std::string& page, const std::string& stem, const Paper& paper,
                 const std::string& orientation = "") {
    const std::string size =
        std::string(paper.name) + (orientation.empty() ? "" : " ") + orientation;
    const std::string pageName = stem + "-" + paper.name + ".html";
    folder_.Write(pageName, WithInHead(page, "<style>@page { size: " + size + "; }</style>"));
    const fs::path pdf = ArtifactFolder() / (stem + "-" + paper.name + ".pdf");
    fs::remove(pdf);
    RunBrowser(pageName, {"--no-pdf-header-footer", "--print-to-pdf=" + pdf.string()});
    return pdf;
  }

  // A screenshot of the page's first screen page, kept for a person to look at.
  fs::path Screenshot(const std::string& page, const std::string& stem,
                      const std::string& windowSize = "800,1130") {
    folder_.Write(stem + ".html", page);
    const fs::path png = ArtifactFolder() / (stem + "-page1.png");
    fs::remove(png);
    RunBrowser(stem + ".html", {"--window-size=" + windowSize, "--screenshot=" + png.string()});
    return png;
  }

  // The layout of each page's sheet at the printed width of the paper, as one measuring copy
  // holding all of them reports it (one browser run for many pages).
  std::vector<Measurement> Measure(const std::vector<std::string>& pages, const Paper& paper) {
    const std::string width = std::to_string(paper.printedWidthMm) + "mm";
    std::string sheets;
    for (const std::string& page : pages) {
      const std::size_t start = page.find("<article");
      sheets += page.substr(start, page.rfind("</article>") + 10 - start);
    }
    const std::string& first = pages.front();
    std::string measuring = WithInHead(
        first.substr(0, first.find("<body>") + 6) + sheets + "</body></html>\n",
        "<style>.sheet { width: " + width +
            " !important; margin: 0 0 20mm 0 !important; padding: 0 !important; }</style>" +
            std::string(kMeasuringScript));
    folder_.Write("measuring.html", measuring);
    const std::string dom = RunBrowser("measuring.html", {"--dump-dom"});
    std::vector<Measurement> measured;
    std::smatch match;
    if (!std::regex_search(dom, match, std::regex("<pre id=\"measured\">([^<]*)</pre>"))) {
      ADD_FAILURE() << "the measuring copy reported nothing: " << dom.substr(0, 2000);
      return std::vector<Measurement>(pages.size());
    }
    std::istringstream lines(match[1].str());
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with("height ")) {
        measured.push_back({{}, std::stod(line.substr(7))});
      } else if (!measured.empty()) {
        measured.back().problems.push_back(line.substr(line.find(": ") + 2));
      }
    }
    EXPECT_EQ(measured.size(), pages.size());
    measured.resize(pages.size());
    return measured;
  }

  Measurement Measure(const std::string& page, const Paper& paper) {
    return Measure(std::vector<std::string>{page}, paper).front();
  }

  std::string PdfInfo(const fs::path& pdf, const std::string& field) {
    const std::string info = Tool(*pdfinfo_, {pdf.string()});
    std::smatch match;
    const std::regex line(field + ":\\s*([^\\n]*)");
    return std::regex_search(info, match, line) ? match[1].str() : std::string();
  }

  // The text of one printed page, laid out as it stands.
  std::string PdfText(const fs::path& pdf, int page) {
    const fs::path text = folder_.path() / "text.txt";
    const std::string number = std::to_string(page);
    Tool(*pdftotext_, {"-layout", "-f", number, "-l", number, pdf.string(), text.string()});
    return folder_.Read("text.txt");
  }

 private:
  // Runs the browser on a page of the folder with a fresh profile of its own; its output.
  std::string RunBrowser(const std::string& pageName, const std::vector<std::string>& action) {
    const fs::path profile = folder_.path() / ("profile-" + std::to_string(runs_++));
    std::vector<std::string> arguments = {browser_->string(),
                                          "--headless",
                                          "--disable-gpu",
                                          "--disable-quic",
                                          "--no-first-run",
                                          "--disable-background-networking",
                                          "--disable-component-update",
                                          "--disable-sync",
                                          "--disable-dev-shm-usage",  // a small /dev/shm
                                          "--user-data-dir=" + profile.string()};
    if (::geteuid() == 0) arguments.push_back("--no-sandbox");  // the sandbox refuses root
    arguments.insert(arguments.end(), action.begin(), action.end());
    arguments.push_back("file://" + (folder_.path() / pageName).string());
    const testing_support::ProgramRun run =
        testing_support::RunProgram(arguments, folder_.path(), kDeadline);
    EXPECT_TRUE(run.finished) << "the browser did not end in time: " << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    fs::remove_all(profile);
    return run.output;
  }

  std::string Tool(const fs::path& tool, const std::vector<std::string>& arguments) {
    std::vector<std::string> line = {tool.string()};
    line.insert(line.end(), arguments.begin(), arguments.end());
    const testing_support::ProgramRun run =
        testing_support::RunProgram(line, folder_.path(), kDeadline);
    EXPECT_TRUE(run.finished && run.exitCode == 0) << tool << ": " << run.output;
    return run.output;
  }

  testing_support::TempFolder folder_;
  std::optional<fs::path> browser_, pdfinfo_, pdftotext_;
  int runs_ = 0;
};

}  // namespace html_sheet::printing
