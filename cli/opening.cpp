#include "cli/opening.h"

namespace quendrel::cli {

bool clickEnabled(const MenuItem& item) {
    if (!item.enabled) {
        return false;
    }
    item.click();
    return true;
}

namespace {

const MenuItem& modeItem(const Form1& form, MapMode mode) {
    switch (mode) {
    case MapMode::EightBpp:
        return form.eightBppMenu;
    case MapMode::EightBppText:
        return form.eightBppTextMenu;
    case MapMode::FourBpp:
        break;
    }
    return form.fourBppMenu;
}

} // namespace

bool runEveryStep(const std::string&, const std::function<void()>& step) {
    step();
    return true;
}

bool openNamedFiles(Form1& form, ScriptedAnswers& answers, const Invocation& in, const StepRunner& run) {
    // A size answer the map did not ask for must not answer the user's next "Apri TileMap".
    struct Forget {
        ScriptedAnswers& answers;
        ~Forget() { answers.clear(); }
    } forget{answers};
    if (in.mode && !run({}, [&] { modeItem(form, *in.mode).click(); })) {
        return false;
    }
    if (in.tileset.empty() && in.map.empty()) {
        return true;
    }
    bool allowed = true;
    const auto step = [&](const std::string& file, const MenuItem& item) {
        return run(file, [&] { allowed = clickEnabled(item); }) && allowed;
    };
    // A map named alone is opened over the tileset the user picks in the dialog.
    if (!in.tileset.empty()) {
        answers.nextFile(in.tileset);
    }
    if (!step(in.tileset, form.openTilesetMenu) || !form.openTileMapMenu.enabled) {
        return false;
    }
    if (in.size) {
        answers.nextSize(in.size->columns, in.size->rows);
        if (!step(in.map, form.setMapSizeMenu)) {
            return false;
        }
    }
    if (in.map.empty()) {
        return true;
    }
    if (!in.size) {
        answers.acceptOfferedSize();
    }
    answers.nextFile(in.map);
    return step(in.map, form.openTileMapMenu);
}

bool showNamedPalette(Form1& form, ScriptedAnswers& answers, const std::string& palette, const StepRunner& run) {
    bool allowed = true;
    answers.nextFile(palette);
    if (!run(palette, [&] { allowed = clickEnabled(form.loadPaletteMenu); }) || !allowed) {
        return false;
    }
    return form.showPaletteColoursMenu.checked ||
           (run(palette, [&] { allowed = clickEnabled(form.showPaletteColoursMenu); }) && allowed);
}

} // namespace quendrel::cli
