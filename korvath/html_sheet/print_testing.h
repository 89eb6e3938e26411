#pragma once
// For the tests that print a page as a browser does: headless Chromium makes the PDF,
// poppler's pdfinfo and pdftotext read it back. The fixture skips its tests where no
// browser or poppler is installed (CI has both). The printed pages stay under the build
// folder's test artifacts for a person to look at.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "common/testing/harness.h"
#include "common/testing/run_program.h"

namespace html_sheet::print_testing {

struct Paper {
  const char* name;     // as @page size names it
  const char* pdfSize;  // how pdfinfo names it
};
constexpr Paper kPapers[] = {{"A4", "(A4)"}, {"letter", "(letter)"}};

class BrowserPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"chromium-headless-shell", "chromium"}) {
      if (!browser_) browser_ = testing_support::FindOnPath(name);
    }
    pdfinfo_ = testing_support::FindOnPath("pdfinfo");
    pdftotext_ = testing_support::FindOnPath("pdftotext");
    if (!browser_) GTEST_SKIP() << "no chromium-headless-shell or chromium on PATH";
    if (!pdfinfo_ || !pdftotext_) GTEST_SKIP() << "no pdfinfo or pdftotext (poppler-utils)";
  }

  // The folder of the artifacts of one kind of page.
  static std::filesystem::path ArtifactFolder(const std::string& kind) {
    const std::filesystem::path folder = std::filesystem::path(KORVATH_ARTIFACT_DIR) / kind;
    std::filesystem::create_directories(folder);
    return folder;
  }

  // Runs the browser on a page of the folder with a fresh profile of its own.
  void RunBrowser(const std::string& pageName, const std::vector<std::string>& action) {
    const std::filesystem::path profile = folder_.path() / ("profile-" + std::to_string(runs_++));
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
    ASSERT_TRUE(run.finished) << "the browser did not end in time: " << run.output;
    ASSERT_EQ(run.exitCode, 0) << run.output;
  }

  // The page printed on the paper (its @page size set to `size`, "A4" or "letter landscape"),
  // as a PDF kept among the artifacts of `kind`.
  std::filesystem::path PrintPage(std::string page, const std::string& kind,
                                  const std::string& stem, const Paper& paper,
                                  const std::string& orientation = "") {
    const std::string size =
        std::string(paper.name) + (orientation.empty() ? "" : " ") + orientation;
    page.insert(page.find("</head>"), "<style>@page { size: " + size + "; }</style>");
    const std::string pageName = stem + "-" + paper.name + ".html";
    folder_.Write(pageName, page);
    const std::filesystem::path pdf = ArtifactFolder(kind) / (stem + "-" + paper.name + ".pdf");
    std::filesystem::remove(pdf);
    RunBrowser(pageName, {"--no-pdf-header-footer", "--print-to-pdf=" + pdf.string()});
    return pdf;
  }

  std::string Tool(const std::filesystem::path& tool, const std::vector<std::string>& arguments) {
    std::vector<std::string> line = {tool.string()};
    line.insert(line.end(), arguments.begin(), arguments.end());
    const testing_support::ProgramRun run =
        testing_support::RunProgram(line, folder_.path(), kDeadline);
    EXPECT_TRUE(run.finished && run.exitCode == 0) << tool << ": " << run.output;
    return run.output;
  }

  std::string PdfInfo(const std::filesystem::path& pdf, const std::string& field) {
    const std::string info = Tool(*pdfinfo_, {pdf.string()});
    std::smatch match;
    const std::regex line(field + ":\\s*([^\\n]*)");
    return std::regex_search(info, match, line) ? match[1].str() : std::string();
  }

  // The text of one printed page, laid out as it stands.
  std::string PdfText(const std::filesystem::path& pdf, int page) {
    const std::filesystem::path text = folder_.path() / "text.txt";
    const std::string number = std::to_string(page);
    Tool(*pdftotext_, {"-layout", "-f", number, "-l", number, pdf.string(), text.string()});
    return folder_.Read("text.txt");
  }

  static constexpr std::chrono::seconds kDeadline{120};
  testing_support::TempFolder folder_;
  std::optional<std::filesystem::path> browser_, pdfinfo_, pdftotext_;
  int runs_ = 0;
};

}  // namespace html_sheet::print_testing
