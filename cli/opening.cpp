#include "cli/opening.h"

#include "editor/mapsize.h"

namespace quendrel::cli {

namespace {

// A click on a menu item the user could make: false, and nothing done, when it is disabled.
bool clickEnabled(const MenuItem& item) {
    if (!item.enabled) {
        return false;
    }
    item.click();
    return true;
}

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

bool openNamedFiles(Form1& form, ScriptedAnswers& answers, const Invocation& in) {
    // A size answer the map did not ask for must not answer the user's next "Apri TileMap".
    struct Forget {
        ScriptedAnswers& answers;
        ~Forget() { answers.clear(); }
    } forget{answers};
    if (in.mode) {
        modeItem(form, *in.mode).click();
    }
    // The order is the map's, like its mode: set before the map is sized and read.
    if (in.layout) {
        setCellOrder(form, *in.layout);
    }
    if (in.tileset.empty() && in.map.empty()) {
        return true;
    }
    // A map named alone is opened over the tileset the user picks in the dialog.
    if (!in.tileset.empty()) {
        answers.nextFile(in.tileset);
    }
    if (!clickEnabled(form.openTilesetMenu) || !form.openTileMapMenu.enabled) {
        return false;
    }
    if (in.size) {
        answers.nextSize(in.size->columns, in.size->rows);
        if (!clickEnabled(form.setMapSizeMenu)) {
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
    return clickEnabled(form.openTileMapMenu);
}

} // namespace quendrel::cli
