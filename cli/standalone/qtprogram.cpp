#include "cli/standalone/qtprogram.h"

#include "cli/commands.h"
#include "cli/texts.h"
#include "toolkit/fileerror.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace quendrel::cli {

int startQtProgram(char** argv, std::ostream& errors) {
    // The program's own folder, never one the words or the PATH name: it is
    // found as this program's file, links resolved.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::string program = (self.parent_path() / kQtProgramName).string();
    int reason = error ? error.value() : 0;
    if (!error) {
        ::execv(program.c_str(), argv);
        reason = errno;
    }
    errors << texts::fileProblem(program, texts::shown(texts::qtProgramNotStarted(fileReadErrorReason(reason))))
           << '\n';
    return kInputProblem;
}

} // namespace quendrel::cli
