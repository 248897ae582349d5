/*
 * Stands in for the platform in tests, with no window, picture file or process behind it. A test
 * fills the picture maps and answer queues first, then runs a command; the calls take their
 * answers from the front of the queues and record what they were asked, for the test to check
 * afterwards. Pictures are found by exact key, whether that is a path or a built-in name.
 */
#include "tests/support/fakeplatform.h"

#include "toolkit/files.h"

namespace quendrel::testing {

MessageAnswer FakePlatform::messageBox(const quendrel::Message& text, MessageButtons buttons, MessageIcon icon,
                                       const quendrel::Message& title) {
    messages.push_back({italianText(text), buttons, icon, italianText(title), text});
    // A plain notice takes nothing from the queue, so scripted answers stay lined up with the real
    // questions.
    if (buttons == MessageButtons::Ok) {
        return MessageAnswer::Ok;
    }
    if (messageAnswers.empty()) {
        return MessageAnswer::No;
    }
    const MessageAnswer a = messageAnswers.front();
    messageAnswers.pop_front();
    return a;
}

bool FakePlatform::answerDialog(FileDialog& dialog, bool save) {
    dialogs.push_back({dialog.name, dialog.dialogTitle, dialog.filter, save, dialog.filterIndex});
    // An empty queue and a queued nullopt both cancel the dialog. The nullopt is removed, so the
    // next dialog gets the answer after it, and the dialog's own fields stay as they were.
    if (dialogAnswers.empty() || !dialogAnswers.front()) {
        if (!dialogAnswers.empty()) {
            dialogAnswers.pop_front();
        }
        return false;
    }
    dialog.fileName = *dialogAnswers.front();
    dialog.fileTitle = fileTitleOf(dialog.fileName);
    dialogAnswers.pop_front();
    if (!filterAnswers.empty()) {
        dialog.filterIndex = filterAnswers.front();
        filterAnswers.pop_front();
    }
    return true;
}

PictureLoad FakePlatform::lookUp(const std::string& key, bool pngRoute) {
    PictureLoad load;
    if (const auto it = pictures.find(key); it != pictures.end()) {
        load.picture = it->second;
        if (const auto colours = colourIndexes.find(key); colours != colourIndexes.end()) {
            load.colourIndexes = colours->second;
        }
        return load;
    }
    load.failure = PictureFailure::NotAPicture;
    load.detail = quendrel::Message::verbatim("il file non è un'immagine valida");
    if (pngRoute) {
        load.errorNumber = 999;
        load.errorSource = "GDI+ Module";
        load.errorDescription = "Error loading picture " + key;
    } else {
        load.errorNumber = 481;
        load.errorSource = "Quendrel";
        load.errorDescription = "Immagine non valida";
    }
    return load;
}

PictureLoad FakePlatform::loadPngPicture(const std::string& sPath, int& lWidth, int& lHeight, std::uint32_t, bool) {
    ++pngLoads;
    PictureLoad load = lookUp(sPath, true);
    // One -1 is enough to replace both sizes: -1 x 40 for a 128 x 16 picture becomes 128 x 16. A
    // failed load leaves them untouched.
    if (load.ok() && (lWidth == -1 || lHeight == -1)) {
        lWidth = load.picture.width();
        lHeight = load.picture.height();
    }
    return load;
}

PictureLoad FakePlatform::loadPicture(const std::string& path) {
    ++otherLoads;
    return lookUp(path, false);
}

PictureLoad FakePlatform::loadBuiltInPicture(const std::string& name) { return lookUp(name, false); }

PictureSave FakePlatform::savePicture(const Picture& picture, const std::string& path,
                                      std::span<const Rgb> colourTable) {
    // Recorded before the scripted result is looked up, so a save made to fail still shows its
    // colour table but adds nothing to the saved pictures.
    savedColourTables[path].assign(colourTable.begin(), colourTable.end());
    if (const auto it = saveResults.find(path); it != saveResults.end()) {
        return it->second;
    }
    saved[path] = picture;
    return {};
}

bool FakePlatform::startProcess(const std::string& program, quendrel::Message& error) {
    startedProcesses.push_back(program);
    if (!processStarts) {
        error = quendrel::Message::verbatim("il programma non si avvia");
    }
    return processStarts;
}

void FakePlatform::showModal(Form& form) {
    // The load handler runs before onModal, which plays the user's part; the call returns as soon
    // as that is done.
    if (form.onLoad) {
        form.onLoad();
    }
    modalForms.push_back(form.name);
    if (onModal) {
        onModal(form);
    }
}

} // namespace quendrel::testing
