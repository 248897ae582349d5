#include "mapfile/builtinmaps.h"

#include "editor/mapgeometry.h"
#include "mapfile/rawfile.h"
#include "toolkit/files.h"

#include <array>
#include <filesystem>

namespace quendrel {

namespace {

// Each import item with the name its existence test looks for and the name it
// loads; the folder is searched without regard to case, so both find one file.
struct BuiltInMap {
    MenuItem Form1::*item;
    const char* testName;
    const char* loadName;
};

constexpr std::array kMaps = {
    BuiltInMap{&Form1::mnuImportaTileMapIntroRyby, "Ruby.raw", "ruby.raw"},
    BuiltInMap{&Form1::mnuImportaTileMapIntroSapphire, "Sapphire.raw", "sapphire.raw"},
    BuiltInMap{&Form1::mnuImportaTileMapIntroFireRed, "FireRed.raw", "firered.raw"},
    BuiltInMap{&Form1::mnuImportaTileMapIntroLeafGreen, "LeafGreen.raw", "leafgreen.raw"},
    BuiltInMap{&Form1::mnuImportaTileMapIntroEmerald, "Emerald.raw", "emerald.raw"},
    BuiltInMap{&Form1::mnuImportaTileMapWorldRS, "WorldRS.raw", "worldrs.raw"},
};

std::string joinPath(const std::string& folder, const std::string& name) {
    return (std::filesystem::path(folder) / name).string();
}

// The file as it lies in the folder; a file that vanished keeps the name asked
// for, so the load reports it through its own failure question.
std::string builtInPath(Form1& form, const std::string& name) {
    const std::string folder = form.platform.programFolder();
    const std::string found = findFileNoCase(folder, name);
    return found.empty() ? joinPath(folder, name) : found;
}

void importMap(Form1& form, const BuiltInMap& map) { CaricaRawFile(form, builtInPath(form, map.loadName)); }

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
        (form.*map.item).enabled = FileExists(findFileNoCase(folder, map.testName));
    }
    form.mnuTuto.enabled = FileExists(findFileNoCase(folder, tutorialFileName()));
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
    std::string error = "il programma non si trova nella cartella di Quendrel";
    if (!program.empty() && form.platform.startProcess(program, error)) {
        return;
    }
    form.platform.messageBox("Impossibile avviare il tutorial: " + error + ".", MessageButtons::Ok, MessageIcon::Error);
}

} // namespace quendrel
