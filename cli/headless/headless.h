#pragma once

#include "cli/options.h"

namespace quendrel::cli {

// The command line's entry for everything but the window: usage errors, the help,
// the version and the commands, with no display, in the language chosen as the
// window chooses it (the locale, or --lang). Picture files are read and
// written by the imaging layer over QtGui, under a QCoreApplication only. Returns
// the exit status.
int runHeadless(const ParsedCommandLine& line, int argc, char** argv);

} // namespace quendrel::cli
