#pragma once

#include "cli/options.h"
#include "cli/render.h"
#include "cli/report.h"
#include "mapfile/pictureimport.h"

#include <string>

namespace quendrel::cli {

// The import the options ask for, defaults filled in.
ImportOptions importOptionsOf(const Invocation& in);

// "import": the picture cut into a tileset, a map and palettes (mapfile/pictureimport.h),
// written beside each other from `-o BASE`: BASE.png (the tileset, indexed, its
// colour table the palettes), BASE.bin (the map), BASE.pal (JASC-PAL) and
// BASE.gbapal (BGR555), both the palettes from the first bank on, and with
// --tiles-format BASE.4bpp or BASE.8bpp. Every file is written, or none. Returns
// the exit status.
int importPicture(const Invocation& in, PictureFiles& files, ProblemReport& report);

// BASE itself, without the extension of one of the files import writes ("bg.png" is "bg").
std::string importBaseOf(const std::string& output);

} // namespace quendrel::cli
