#include "mapfile/mapexport.h"

#include "editor/celldrawing.h"
#include "editor/palettes.h"

namespace quendrel {

Picture exportedMapPicture(Form1& form) { return drawMap(form.doc.cells, form.mapWriter.art()); }

std::string imageSaveFailureText(const std::string& detail) {
    std::string reason = detail.empty() ? std::string("errore di scrittura") : detail;
    if (reason.back() == '.') {
        reason.pop_back();
    }
    return "Impossibile salvare l'immagine: " + reason + ".";
}

void mnuSaveImage_Click(Form1& form) {
    // Each export starts with an empty name rather than the picture saved last time.
    form.CommonDialog2.fileName.clear();
    if (!form.platform.showSaveDialog(form.CommonDialog2)) {
        return;
    }
    // With the palette's colours shown, a PNG takes the palette as its colour table, in order.
    const std::span<const Rgb> table =
        paletteColoursShown(form) ? std::span<const Rgb>(form.doc.palette.colours()) : std::span<const Rgb>();
    const PictureSave saved = form.platform.savePicture(exportedMapPicture(form), form.CommonDialog2.fileName, table);
    if (!saved.ok()) {
        form.platform.messageBox(imageSaveFailureText(saved.detail), MessageButtons::Ok, MessageIcon::Error,
                                 "Salva Immagine");
    }
}

} // namespace quendrel
