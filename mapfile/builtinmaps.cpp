#include "mapfile/builtinmaps.h"

#include "editor/mapgeometry.h"
#include "mapfile/rawfile.h"
#include "toolkit/files.h"

#include <array>
#include <filesystem>

namespace quendrel {

namespace {

// Each import item with the name of its file. The item is enabled by, and loads,
// the one file that builtInPath finds, so with "Ruby.raw" and "ruby.raw" both in
// the folder the file that enabled the item is the file loaded.
struct BuiltInMap {
    MenuItem Form1::*item;
    const char* name;
};

constexpr std::array kMaps = {
    BuiltInMap{&Form1::importRubyIntroTileMapMenu, "Ruby.raw"},
    BuiltInMap{&Form1::importSapphireIntroTileMapMenu, "Sapphire.raw"},
    BuiltInMap{&Form1::importFireRedIntroTileMapMenu, "FireRed.raw"},
    BuiltInMap{&Form1::importLeafGreenIntroTileMapMenu, "LeafGreen.raw"},
    BuiltInMap{&Form1::importEmeraldIntroTileMapMenu, "Emerald.raw"},
    BuiltInMap{&Form1::importWorldMapTileMapMenu, "WorldRS.raw"},
};

std::string joinPath(const std::string& folder, const std::string& name) {
    return (std::filesystem::path(folder) / name).string();
}

// The map's file as it lies in the folder, in whatever letter case; empty when
// there is none.
std::string builtInPath(const std::string& folder, const BuiltInMap& map) { return findFileNoCase(folder, map.name); }

// A file that vanished since the menu opened keeps the name asked for, so the load
// reports it through its own failure question.
void importMap(Form1& form, const BuiltInMap& map) {
    const std::string folder = form.platform.programFolder();
    const std::string found = builtInPath(folder, map);
    CaricaRawFile(form, found.empty() ? joinPath(folder, map.name) : found);
}

} // namespace

bool FileExists(const std::string& sFileName) { return fileExists(sFileName); }

std::string tutorialFileName() {
#ifdef _WIN32
    return "Tutorial.exe";
#else
    return "Tutorial";
#endif
}

void mnuStrum_Click(Form1& form) {
    const std::string folder = form.platform.programFolder();
    for (const BuiltInMap& map : kMaps) {
        (form.*map.item).enabled = FileExists(builtInPath(folder, map));
    }
    form.tutorialMenu.enabled = FileExists(findFileNoCase(folder, tutorialFileName()));
}

void mnuImportaTileMapIntroRyby_Click(Form1& form) { importMap(form, kMaps[0]); }
void mnuImportaTileMapIntroSapphire_Click(Form1& form) { importMap(form, kMaps[1]); }
void mnuImportaTileMapIntroFireRed_Click(Form1& form) { importMap(form, kMaps[2]); }
void mnuImportaTileMapIntroLeafGreen_Click(Form1& form) { importMap(form, kMaps[3]); }
void mnuImportaTileMapIntroEmerald_Click(Form1& form) { importMap(form, kMaps[4]); }

void mnuImportaTileMapWorldRS_Click(Form1& form) {
    importMap(form, kMaps[5]);
    showTallMapScrollBar(form);
}

void mnuTuto_Click(Form1& form) {
    const std::string program = findFileNoCase(form.platform.programFolder(), tutorialFileName());
    Message error(MessageKind::TutorialNotFound);
    if (!program.empty() && form.platform.startProcess(program, error)) {
        return;
    }
    form.platform.messageBox(Message(MessageKind::TutorialFailed, {error}), MessageButtons::Ok, MessageIcon::Error);
}

} // namespace quendrel
