/*
 * Ties the map tools' menu items to the tool in use and runs the fills as undo steps. The tick and
 * the click handlers both go through one list of tools and one lookup of a tool's item. Handlers
 * keep a reference to the form, so it must outlive them.
 */
#include "editor/maptools.h"

#include "editor/floodfill.h"
#include "editor/mapcommands.h"
#include "editor/undo.h"

#include <array>

namespace quendrel {

namespace {

// A tool left out of this list would get no click handler, and its tick would not follow the
// choice.
constexpr std::array kTools = {MapTool::Paint, MapTool::FillArea, MapTool::Replace, MapTool::Select, MapTool::PickUp};

} // namespace

MenuItem& mapToolItem(Form1& form, MapTool tool) {
    switch (tool) {
    case MapTool::Paint:
        break;
    case MapTool::FillArea:
        return form.fillAreaToolMenu;
    case MapTool::Replace:
        return form.replaceToolMenu;
    case MapTool::Select:
        return form.selectToolMenu;
    case MapTool::PickUp:
        return form.pickUpToolMenu;
    }
    return form.paintToolMenu;
}

void chooseMapTool(Form1& form, MapTool tool) {
    form.mapTool = tool;
    for (MapTool t : kTools) {
        mapToolItem(form, t).checked = t == tool;
    }
}

void fillPressStep(Form1& form, MapTool tool, int col, int row) {
    form.mapGesture.kind = MapGesture::Kind::Finished;
    if (tool == MapTool::FillArea) {
        recordStep(form, "riempimento dell'area", StepKind::Work, [&] { fillArea(form, col, row); });
    } else {
        // Whatever tool is not FillArea ends up here, so callers pass only the two filling tools.
        recordStep(form, "sostituzione", StepKind::Work, [&] { replaceEqualCells(form, col, row); });
    }
}

void wholeMapFillStep(Form1& form) {
    recordStep(form, "riempimento", StepKind::Work, [&form] { Riempi(form); });
}

void wireMapTools(Form1& form) {
    for (MapTool tool : kTools) {
        mapToolItem(form, tool).onClick = [&form, tool] { chooseMapTool(form, tool); };
    }
    form.wholeMapFillMenu.onClick = [&form] { wholeMapFillStep(form); };
}

} // namespace quendrel
