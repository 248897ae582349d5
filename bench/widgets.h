#pragma once

// For the benchmarks that drive widgets.
#include <QApplication>
#include <QStandardPaths>

namespace quendrel::bench {

// Widgets need an application: one for the whole run, on the offscreen platform
// unless another is asked for, and settings of its own rather than the user's.
// It is never destroyed: the mouse device a first click makes is its child, and
// would be torn down after the rest of it at exit.
inline void needWidgets() {
    static int argc = 1;
    static char name[] = "quendrel-bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    [[maybe_unused]] static const QApplication* app = new QApplication(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
}

} // namespace quendrel::bench
