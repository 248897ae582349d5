#pragma once

#include <ostream>
#include <string>

namespace quendrel::cli {

// Where a command tells what stopped it: one line on the error stream for each
// problem, "quendrel: FILE: reason" ("quendrel: reason" without a file), in the
// language in force (texts::shown).
class ProblemReport {
public:
    explicit ProblemReport(std::ostream& errors) : m_errors(errors) {}

    // The file the next problems concern.
    void setFile(const std::string& file) { m_file = file; }
    // A reason of the command line's own.
    void refuse(const std::string& reason);
    // A message the window would show for the same file, as one line (statementOf).
    void refuseAsTheWindow(const std::string& message);

private:
    std::ostream& m_errors;
    std::string m_file;
};

// A message of the window as one line for the command line: the questions left
// out (nobody can answer them here), the "File: ..." line too (the line names the
// file itself), the rest joined with spaces.
std::string statementOf(const std::string& text);

} // namespace quendrel::cli
