#include "mapfile/mapexport.h"

namespace quendrel {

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
    const PictureSave saved = form.platform.savePicture(form.Picture2.image(), form.CommonDialog2.fileName, {});
    if (!saved.ok()) {
        form.platform.messageBox(imageSaveFailureText(saved.detail), MessageButtons::Ok, MessageIcon::Error,
                                 "Salva Immagine");
    }
}

} // namespace quendrel
