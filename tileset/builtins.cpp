/*
 * Makes one of the built-in pictures the current tileset. Each menu handler passes its choice to
 * importBuiltInTileset, which picks the matching holder on the form, has it filled if it is still
 * empty, and then shows the tileset and repaints the map with it. A picture that fails to load
 * ends the import before the tileset shown is replaced.
 */
#include "tileset/builtins.h"

#include "editor/mapcommands.h"
#include "editor/mapgeometry.h"
#include "editor/painting.h"
#include "editor/palettes.h"
#include "tileset/preview.h"
#include "tileset/tilesetloading.h"

namespace quendrel {

namespace {

// Returns a reference, so what ensureLoaded stores stays in the form for later imports. World
// leaves the switch for the last return, which gives every path a holder.
PictureHolder& holderOf(Form1& form, BuiltInTileset which) {
    switch (which) {
    case BuiltInTileset::Ruby:
        return form.Ruby;
    case BuiltInTileset::Sapphire:
        return form.Sapphire;
    case BuiltInTileset::FireRed:
        return form.FireRed;
    case BuiltInTileset::LeafGreen:
        return form.LeafGreen;
    case BuiltInTileset::Emerald:
        return form.Emerald;
    case BuiltInTileset::World:
        break;
    }
    return form.World;
}

// The third status panel's name of each built-in tileset.
const char* statusNameOf(BuiltInTileset which) {
    switch (which) {
    case BuiltInTileset::Ruby:
        return "Ruby";
    case BuiltInTileset::Sapphire:
        return "Sapphire";
    case BuiltInTileset::FireRed:
        return "FireRed";
    case BuiltInTileset::LeafGreen:
        return "LeafGreen";
    case BuiltInTileset::Emerald:
        return "Emerald";
    case BuiltInTileset::World:
        break;
    }
    return "World R/S";
}

// The holder's picture, decoded the first time it is needed.
bool ensureLoaded(Form1& form, PictureHolder& holder) {
    // A picture that is not null marks an earlier successful load. A failed load stores nothing,
    // so choosing the same tileset again makes a new attempt.
    if (!holder.picture.isNull()) {
        return true;
    }
    PictureLoad load = form.platform.loadBuiltInPicture(holder.name);
    if (!load.ok()) {
        form.platform.messageBox(Message(MessageKind::BuiltInTilesetFailed, {holder.name, load.detail}),
                                 MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    // Picture and colours are stored together because later imports skip the load and pass both
    // from the holder to showNewTileset.
    holder.picture = std::move(load.picture);
    holder.colours = std::move(load.colourIndexes);
    return true;
}

} // namespace

void importBuiltInTileset(Form1& form, BuiltInTileset which) {
    PictureHolder& holder = holderOf(form, which);
    if (!ensureLoaded(form, holder)) {
        return;
    }
    showNewTileset(form, holder.picture, holder.colours);
    homeSelection(form);
    plainPreviewRepaint(form);
    // Panels count from 0, so 2 is the third.
    form.statusBar.setPanel(2, Message::verbatim(statusNameOf(which)));
    enableEditorControls(form);
    selectFirstPalette(form);
    // A block keeps its size, and its cells record the tiles of this tileset they show.
    paintMapWithNewTileset(form);
    showTilesetScrollBars(form);
    if (which == BuiltInTileset::World) {
        showTallMapScrollBar(form);
    }
}

void mnuImportaTilesetIntroRuby_Click(Form1& form) { importBuiltInTileset(form, BuiltInTileset::Ruby); }
void mnuImportaTilesetIntroSapphire_Click(Form1& form) { importBuiltInTileset(form, BuiltInTileset::Sapphire); }
void mnuImportaTilesetIntroFireRed_Click(Form1& form) { importBuiltInTileset(form, BuiltInTileset::FireRed); }
void mnuImportaTilesetIntroLeafGreen_Click(Form1& form) { importBuiltInTileset(form, BuiltInTileset::LeafGreen); }
void mnuImportaTilesetIntroEmerald_Click(Form1& form) { importBuiltInTileset(form, BuiltInTileset::Emerald); }
void mnuImportaTilesetWorldRS_Click(Form1& form) { importBuiltInTileset(form, BuiltInTileset::World); }

} // namespace quendrel
