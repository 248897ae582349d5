#include "cli/headless/headless.h"

#include "cli/commands.h"
#include "cli/import.h"
#include "cli/render.h"
#include "cli/texts.h"
#include "imaging/picturefiles.h"
#include "language/language.h"
#include "language/translation.h"

#include <QCoreApplication>
#include <iostream>
#include <string>
#include <vector>

namespace quendrel::cli {

namespace {

// The window's own picture files.
class ImagingFiles : public PictureFiles {
public:
    PictureLoad load(const std::string& path) override { return imaging::loadPicture(path); }
    PictureSave save(const Picture& picture, const std::string& path, std::span<const Rgb> colourTable) override {
        return imaging::savePicture(picture, path, colourTable, DiskFlush::Leave);
    }
    std::optional<std::vector<std::uint8_t>> indexedPng(const ColourIndexes& picture) override {
        return imaging::encodeIndexedPng(picture);
    }
};

} // namespace

int runHeadless(const ParsedCommandLine& line, int argc, char** argv) {
    // Qt's image plugins and its catalogues are found through an application
    // object; a core one needs no display.
    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 ? argv[0] : const_cast<char*>("quendrel"), nullptr};
    QCoreApplication application(qtArgc, qtArgv);
    // The same choice as the window's: a wrong --lang is the parser's usage error.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const language::Language chosen = language::chooseLanguage(language::processEnvironment(), arguments).language;
    language::installLanguage(chosen, language::kEditorCatalogue);
    texts::setTranslation([](const Message& message) { return language::worded(message).toStdString(); });
    if (!line.ok()) {
        reportUsageError(line.error, std::cerr);
        return kUsageError;
    }
    ProblemReport report(std::cerr);
    if (line.invocation.command == Command::Render) {
        ImagingFiles files;
        return renderMap(line.invocation, files, report);
    }
    if (line.invocation.command == Command::Import) {
        ImagingFiles files;
        return importPicture(line.invocation, files, report);
    }
    return runCommand(line.invocation, report, std::cout);
}

} // namespace quendrel::cli
