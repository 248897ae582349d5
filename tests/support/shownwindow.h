#pragma once

#include "app/face/mainwindow.h"
#include "app/face/qtplatform.h"
#include "app/shell.h"

namespace quendrel::testing {

// The main window as the program makes it, over the real platform, shown.
struct ShownWindow {
    face::QtPlatform platform;
    MainWindowModel model{platform};
    face::MainWindow window{model.form};

    ShownWindow() {
        platform.setOwner(&window);
        window.show();
    }
};

} // namespace quendrel::testing
