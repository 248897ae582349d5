/*
 * Prints each problem as one error-stream line, cutting a window message down to its statement
 * first.
 */
#include "cli/report.h"

#include "cli/texts.h"

namespace quendrel::cli {

void ProblemReport::refuse(const Message& reason) {
    m_errors << texts::fileProblem(m_file, texts::shown(reason)) << '\n';
}

void ProblemReport::refuseAsTheWindow(const Message& message) { refuse(statementOf(message)); }

} // namespace quendrel::cli
