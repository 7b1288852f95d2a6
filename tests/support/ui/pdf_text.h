#pragma once
// Reads a PDF back for tests with poppler's tools: its text (pdftotext) and its page count
// and size (pdfinfo).

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>

namespace lurpa::test {

inline std::string commandOutput(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return {};
    }
    std::string out;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) out.append(buffer.data(), n);
    return out;
}

// The text of the PDF, in reading order; with layout, lines keep their columns.
inline std::string pdfText(const std::filesystem::path& pdf, bool layout = false) {
    return commandOutput(std::string("pdftotext ") + (layout ? "-layout " : "") + "'" + pdf.string() + "' -");
}

// The text with every run of blanks and line breaks made one space: a wrapped text reads as
// one line.
inline std::string singleSpaced(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\f' || c == '\t';
        if (!blank) out += c;
        else if (!out.empty() && out.back() != ' ') out += ' ';
    }
    return out;
}

// One field of pdfinfo ("Pages", "Page size").
inline std::string pdfInfo(const std::filesystem::path& pdf, const std::string& field) {
    const std::string info = commandOutput("pdfinfo '" + pdf.string() + "'");
    std::smatch match;
    if (!std::regex_search(info, match, std::regex(field + ":\\s*([^\\n]*)"))) return {};
    return match[1];
}

inline int pdfPages(const std::filesystem::path& pdf) {
    const std::string pages = pdfInfo(pdf, "Pages");
    return pages.empty() ? 0 : std::stoi(pages);
}

// How many times text occurs in haystack.
inline int occurrences(const std::string& haystack, const std::string& text) {
    int count = 0;
    for (auto pos = haystack.find(text); pos != std::string::npos; pos = haystack.find(text, pos + text.size())) ++count;
    return count;
}

}  // namespace lurpa::test
