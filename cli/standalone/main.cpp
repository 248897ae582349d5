// The program users start. What needs no Qt is done here and loads none of it:
// the help, the version, usage errors, "convert" and "info", in the language
// chosen as the window chooses it, so that a build pipeline calling them pays
// for a small process only. The window, "render" and "import", which need Qt's
// widgets and image codecs, are the other program beside this one (quendrel-qt), which
// takes the same words in this process's place.
#include "cli/commands.h"
#include "cli/options.h"
#include "cli/report.h"
#include "cli/standalone/englishcatalogue.h"
#include "cli/standalone/qtprogram.h"
#include "cli/texts.h"
#include "toolkit/atomicfile.h"
#include "toolkit/fileerror.h"
#include "toolkit/languagechoice.h"

#include <cerrno>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace quendrel;

bool needsQt(cli::Command command) {
    return command == cli::Command::Window || command == cli::Command::Render || command == cli::Command::Import;
}

// Messages in English from the catalogue; a text it lacks stays as it is, as Qt leaves it.
std::string inEnglish(const Message& message) {
    return wordedWith(message,
                      [](const char* source, const char* comment) {
                          return cli::englishForm(source, comment).value_or(std::string(source));
                      })
        .value_or(std::string());
}

} // namespace

int main(int argc, char** argv) {
    // What a killed save left where the program starts goes first, for the window and every command.
    removeStaleTemporaries(".");
    const cli::ParsedCommandLine line = cli::parseCommandLine(argc, argv);
    if (line.ok() && needsQt(line.invocation.command)) {
        // Comes back only when the other program could not be started.
        return cli::startQtProgram(argv, std::cerr);
    }
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (language::chooseLanguage(language::processEnvironment(), arguments).language == language::Language::English) {
        cli::texts::setTranslation(inEnglish);
    }
    if (!line.ok()) {
        cli::reportUsageError(line.error, std::cerr);
        return cli::kUsageError;
    }
    cli::ProblemReport report(std::cerr);
    const int status = cli::runCommand(line.invocation, report, std::cout);
    // What the command printed must reach its reader: a full disk or a closed
    // output is a failure, said on the error stream.
    errno = 0;
    std::cout.flush();
    if (!std::cout) {
        report.refuse(cli::texts::standardOutputFailed(errno != 0 ? fileErrorReason(errno) : Message()));
        return status == cli::kSucceeded ? cli::kInputProblem : status;
    }
    return status;
}
