// Main: everything the program needs from Qt before the main window shows, and
// nothing else. The window's own Load handler writes the first status texts.
// Tables that do not fit the window stop the program with a message, before Qt
// builds a widget from them.
#include "app/face/mainwindow.h"
#include "app/face/qtplatform.h"
#include "app/shell.h"
#include "cli/headless/headless.h"
#include "cli/opening.h"
#include "cli/startplatform.h"
#include "language/language.h"
#include "language/translation.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Qt would print a stack of warnings and abort without a display; one line says it better.
bool displayAvailable() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland")) {
        return true; // offscreen, vnc, ...: the platform brings its own screen
    }
    return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

// Whether the X display the window would open on answers. Qt gives up on a
// display that does not with an abort; asked first, through the X library Qt
// itself loads, the editor can say so in one line. When that library cannot be
// loaded there is nothing to ask, and Qt has the last word.
bool xDisplayAnswers() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray display = qgetenv("DISPLAY");
    if ((!platform.isEmpty() && !platform.startsWith("xcb")) || display.isEmpty() ||
        qgetenv("XDG_SESSION_TYPE") == "wayland") {
        return true;
    }
    void* xcb = ::dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (xcb == nullptr) {
        return true;
    }
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    const auto connect = reinterpret_cast<Connect>(::dlsym(xcb, "xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(::dlsym(xcb, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(::dlsym(xcb, "xcb_disconnect"));
    bool answers = true;
    if (connect != nullptr && hasError != nullptr && disconnect != nullptr) {
        void* connection = connect(display.constData(), nullptr);
        answers = connection != nullptr && hasError(connection) == 0;
        if (connection != nullptr) {
            disconnect(connection); // a failed connection is freed the same way
        }
    }
    ::dlclose(xcb);
    return answers;
}

// On Qt's offscreen and minimal platforms nobody could see a message box, let alone close it.
bool messageBoxCanBeAnswered() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return displayAvailable() && !platform.startsWith("offscreen") && !platform.startsWith("minimal");
}

// Says why the program cannot start, in the language chosen, on stderr and, with
// a platform given and where someone can read it, in a message box. Qt
// translates only inside an application, so one is made for the purpose.
int reportStartFailure(int argc, char** argv, quendrel::language::Language language,
                       const std::vector<quendrel::Message>& faults, quendrel::face::QtPlatform* platform = nullptr) {
    const bool box = platform != nullptr && messageBoxCanBeAnswered();
    const std::unique_ptr<QCoreApplication> app =
        box ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    quendrel::language::installLanguage(language, quendrel::language::kEditorCatalogue);
    quendrel::Message text;
    for (const quendrel::Message& fault : faults) {
        std::fprintf(stderr, "Quendrel: %s\n", quendrel::language::worded(fault).toStdString().c_str());
        text = text.empty() ? fault : quendrel::Message(quendrel::MessageKind::TwoLines, {text, fault});
    }
    if (box) {
        platform->messageBox(text, quendrel::MessageButtons::Ok, quendrel::MessageIcon::Error, {});
    }
    return 1;
}

// Tahoma 8.25 pt where it is installed (Debian's fonts-wine ships a face with its
// metrics); otherwise the system's own sans face at the same size.
void useTahoma(QApplication& app) {
    for (const char* path : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
        if (QFile::exists(QString::fromLatin1(path))) {
            QFontDatabase::addApplicationFont(QString::fromLatin1(path));
        }
    }
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    app.setFont(font);
}

} // namespace

namespace quendrel {

int Main(int argc, char** argv, const cli::Invocation& start) {
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const language::LanguageChoice choice = language::chooseLanguage(language::processEnvironment(), arguments);
    if (!choice.error.empty()) {
        reportStartFailure(argc, argv, choice.language, {choice.error});
        return 2;
    }
    // The tutorial the editor starts reads the same variable first, and so speaks the same language.
    qputenv("LANGUAGE", language::languageCode(choice.language));
    // The window's model is plain C++: it is made, and its tables checked, before Qt starts.
    face::QtPlatform platform;
    // The files named on the command line answer the opening's dialogs.
    cli::StartPlatform startPlatform(platform);
    MainWindowModel model(startPlatform);
    if (!model.layoutFaults.empty()) {
        return reportStartFailure(argc, argv, choice.language, model.layoutFaults, &platform);
    }
    if (!displayAvailable()) {
        return reportStartFailure(argc, argv, choice.language, {Message(MessageKind::NoScreen)});
    }
    if (!xDisplayAnswers()) {
        return reportStartFailure(argc, argv, choice.language,
                                  {Message(MessageKind::DisplayDoesNotAnswer, {qgetenv("DISPLAY").toStdString()})});
    }
    int qtArgc = 1; // the words after the program's name are the command line's, not Qt's
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Quendrel"));
    QApplication::setOrganizationName(QStringLiteral("Quendrel")); // where the dialogs' folders are kept
    QApplication::setApplicationVersion(QStringLiteral(QUENDREL_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon/quendrel-64.png")));
    // Qt's own dialogs and buttons speak the interface's language too, never a mix.
    language::installLanguage(choice.language, language::kEditorCatalogue);
    useTahoma(app);

    face::MainWindow window(model.form);
    platform.setOwner(&window);
    window.show();
    window.dispatch([&] { cli::openNamedFiles(model.form, startPlatform.answers, start); });
    return QApplication::exec();
}

} // namespace quendrel

namespace {

QtMessageHandler qtsOwnHandler = nullptr;

// The picture decoders' own complaints (the JPEG reader's, libpng's warnings)
// would stand beside the program's one line on what went wrong with a picture,
// which says it for them; Qt's other messages go where they always went.
void withoutDecoderComplaints(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const bool decoder = context.category != nullptr && std::strncmp(context.category, "qt.gui.imageio", 14) == 0;
    if (!decoder && qtsOwnHandler != nullptr) {
        qtsOwnHandler(type, context, text);
    }
}

} // namespace

int main(int argc, char** argv) {
    qtsOwnHandler = qInstallMessageHandler(withoutDecoderComplaints);
    // The command line first: its help, version and commands need no display.
    const quendrel::cli::ParsedCommandLine line = quendrel::cli::parseCommandLine(argc, argv);
    if (!line.ok() || line.invocation.command != quendrel::cli::Command::Window) {
        return quendrel::cli::runHeadless(line, argc, argv);
    }
    return quendrel::Main(argc, argv, line.invocation);
}
