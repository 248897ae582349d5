#pragma once

#include <ostream>

namespace quendrel::cli {

// The name of the program over Qt (the window and "render"), in the folder of the program users start.
inline constexpr const char* kQtProgramName = "quendrel-qt";

// Runs the program over Qt in this process's place, with the same words and
// environment. It returns only when that program could not be started, having
// said why on `errors` (in the language chosen); the status is then kInputProblem.
int startQtProgram(char** argv, std::ostream& errors);

} // namespace quendrel::cli
