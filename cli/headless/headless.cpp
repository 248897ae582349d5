#include "cli/headless/headless.h"

#include "cli/commands.h"
#include "cli/scriptedplatform.h"
#include "cli/texts.h"
#include "imaging/picturefiles.h"

#include <QCoreApplication>
#include <iostream>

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

int runHeadless(const ParsedCommandLine& line, const char* programPath) {
    if (!line.ok()) {
        reportUsageError(line.error, std::cerr);
        return kUsageError;
    }
    // Qt's image plugins are found through an application object; a core one needs no display.
    int argc = 1;
    char* argv[] = {const_cast<char*>(programPath), nullptr};
    QCoreApplication application(argc, argv);
    ImagingPlatform platform(std::cerr);
    return runCommand(line.invocation, platform, std::cout);
}

} // namespace quendrel::cli
