#pragma once

#include "cli/options.h"
#include "cli/scriptedplatform.h"

#include <ostream>

namespace quendrel::cli {

// Exit statuses of the command line.
inline constexpr int kSucceeded = 0;
inline constexpr int kInputProblem = 1; // a file that cannot be read, taken or written
inline constexpr int kUsageError = 2;   // words the command line does not take

// Runs what the command line asks for, without a display: the help, the version,
// or a command. "render" drives a laid-out window through its menus, its dialogs
// answered by `platform` from the options, so that the picture is the one "Salva
// Immagine" writes; "convert" and "info" read the map with the window's codec.
// Output goes to `out`; every problem is one line on the platform's error stream.
int runCommand(const Invocation& in, HeadlessPlatform& platform, std::ostream& out);

// What a usage error prints: the reason, then how to get help.
void reportUsageError(const Message& error, std::ostream& errors);

} // namespace quendrel::cli
