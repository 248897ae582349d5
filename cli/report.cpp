#include "cli/report.h"

#include "cli/texts.h"

#include <vector>

namespace quendrel::cli {

void ProblemReport::refuse(const std::string& reason) {
    m_errors << texts::fileProblem(m_file, texts::shown(reason)) << '\n';
}

void ProblemReport::refuseAsTheWindow(const std::string& message) {
    // The window's message is an entry of the catalogue as a whole, its sentences are not.
    m_errors << texts::fileProblem(m_file, statementOf(texts::shown(message))) << '\n';
}

std::string statementOf(const std::string& text) {
    std::vector<std::string> sentences;
    std::string current;
    const auto finish = [&] {
        const std::size_t start = current.find_first_not_of(' ');
        if (start != std::string::npos && !current.ends_with('?') && !current.starts_with("File: ")) {
            sentences.push_back(current.substr(start));
        }
        current.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            finish();
            continue;
        }
        current += c;
        // A sentence ends at its mark when a space or the end follows.
        if ((c == '.' || c == '?' || c == '!') && (i + 1 == text.size() || text[i + 1] == ' ')) {
            finish();
        }
    }
    finish();
    std::string line;
    for (const std::string& s : sentences) {
        line += (line.empty() ? "" : " ") + s;
    }
    return line;
}

} // namespace quendrel::cli
