#pragma once

#include "toolkit/message.h"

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
    void refuse(const Message& reason);
    // A message the window would show for the same file, as one line: what it
    // states, without the questions nobody can answer here or the "File: ..."
    // line (the line names the file itself).
    void refuseAsTheWindow(const Message& message);
    // Something the command did all the same but the user should know, in the same one line.
    void note(const Message& what) { refuse(what); }

private:
    std::ostream& m_errors;
    std::string m_file;
};

} // namespace quendrel::cli
