#pragma once

#include "cli/options.h"
#include "cli/report.h"

#include <ostream>

namespace quendrel::cli {

// Exit statuses of the command line.
inline constexpr int kSucceeded = 0;
inline constexpr int kInputProblem = 1; // a file that cannot be read, taken or written
inline constexpr int kUsageError = 2;   // words the command line does not take

// Runs what the command line asks for that needs no picture file, without a
// display: the help, the version, "convert" and "info", which read the map with
// the window's codec. Output goes to `out`, every problem to `report`. "render"
// (cli/render.h) and the window are no commands of this kind: a usage error.
int runCommand(const Invocation& in, ProblemReport& report, std::ostream& out);

// What a usage error prints: the reason, then how to get help.
void reportUsageError(const Message& error, std::ostream& errors);

} // namespace quendrel::cli
