#include "mapfile/mapexport.h"

#include "editor/celldrawing.h"
#include "editor/palettes.h"

namespace quendrel {

Picture exportedMapPicture(Form1& form) { return drawMap(form.doc.cells, form.mapWriter.art()); }

Message imageSaveFailureText(const Message& detail) {
    return Message(MessageKind::ImageSaveFailed, {detail.empty() ? Message(MessageKind::WriteError) : detail});
}

void mnuSaveImage_Click(Form1& form) {
    // Each export starts with an empty name rather than the picture saved last time.
    form.saveImageDialog.fileName.clear();
    FileDialog& dialog = form.saveImageDialog;
    if (!form.platform.showSaveDialog(dialog)) {
        return;
    }
    addExtensionOfChosenType(dialog);
    // With the palette's colours shown, a PNG takes the palette as its colour table, in order.
    const std::span<const Rgb> table =
        paletteColoursShown(form) ? std::span<const Rgb>(form.doc.palette.colours()) : std::span<const Rgb>();
    const PictureSave saved = form.platform.savePicture(exportedMapPicture(form), dialog.fileName, table);
    if (!saved.ok()) {
        form.platform.messageBox(imageSaveFailureText(saved.detail), MessageButtons::Ok, MessageIcon::Error,
                                 Message(MessageKind::SaveImageTitle));
    }
}

} // namespace quendrel
