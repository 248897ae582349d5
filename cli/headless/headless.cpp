#include "cli/headless/headless.h"

#include "cli/commands.h"
#include "cli/scriptedplatform.h"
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

// The headless platform with the window's own picture files.
class ImagingPlatform : public HeadlessPlatform {
public:
    using HeadlessPlatform::HeadlessPlatform;

    PictureLoad loadPngPicture(const std::string& sPath, int& lWidth, int& lHeight, std::uint32_t lBackColor,
                               bool bKeepAspect) override {
        return imaging::LoadPngPicture(sPath, lWidth, lHeight, lBackColor, bKeepAspect);
    }
    PictureLoad loadPicture(const std::string& path) override { return imaging::loadPicture(path); }
    // No command opens a built-in tileset: the window's menus are the way to them.
    PictureLoad loadBuiltInPicture(const std::string& name) override {
        PictureLoad missing;
        missing.failure = PictureFailure::Missing;
        missing.detail = texts::builtInTilesetOnlyInWindow(name);
        return missing;
    }
    PictureSave savePicture(const Picture& picture, const std::string& path,
                            std::span<const Rgb> colourTable) override {
        return imaging::savePicture(picture, path, colourTable);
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
    ImagingPlatform platform(std::cerr);
    return runCommand(line.invocation, platform, std::cout);
}

} // namespace quendrel::cli
