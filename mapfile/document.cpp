#include "mapfile/document.h"

#include "editor/undo.h"
#include "mapfile/rawfile.h"

namespace quendrel {

namespace {

// A name saved without an extension gets the dialog's own (".raw").
void addDefaultExtension(FileDialog& dialog) {
    const std::size_t dot = dialog.fileTitle.rfind('.');
    if (dialog.defaultExtension.empty() || (dot != std::string::npos && dot > 0)) {
        return;
    }
    dialog.fileName += "." + dialog.defaultExtension;
    dialog.fileTitle += "." + dialog.defaultExtension;
}

bool saveTo(Form1& form, const std::string& path) {
    if (!SalvaFileRaw(form, path)) {
        return false; // the map keeps its unsaved mark and its file
    }
    markSaved(form, path);
    return true;
}

} // namespace

bool saveDocumentAs(Form1& form) {
    // The dialog keeps its last name for next time, but a cancel still saves nothing.
    if (!form.platform.showSaveDialog(form.CommonDialog4)) {
        return false;
    }
    addDefaultExtension(form.CommonDialog4);
    return saveTo(form, form.CommonDialog4.fileName);
}

bool saveDocument(Form1& form) {
    return form.document.path.empty() ? saveDocumentAs(form) : saveTo(form, form.document.path);
}

void mnuSaveTilemap_Click(Form1& form) { saveDocument(form); }

void mnuSaveTilemapAs_Click(Form1& form) { saveDocumentAs(form); }

void mnuApriTilemap_Click(Form1& form) {
    if (!form.platform.showOpenDialog(form.CommonDialog3)) {
        return;
    }
    if (CaricaRawFile(form, form.CommonDialog3.fileName)) {
        endStep(form); // the map read is the step; the state after it is the file's
        markSaved(form, form.CommonDialog3.fileName);
    }
}

bool settleUnsavedWork(Form1& form) {
    if (!hasUnsavedChanges(form)) {
        return true;
    }
    switch (form.platform.messageBox(kUnsavedWorkQuestion, MessageButtons::YesNoCancel, MessageIcon::Information)) {
    case MessageAnswer::Yes:
        return saveDocument(form);
    case MessageAnswer::No:
        return true;
    default:
        return false;
    }
}

} // namespace quendrel
