#pragma once

#include "cli/scriptedplatform.h"

namespace quendrel::cli {

// The platform of a window opened with files on the command line: the dialogs and
// size questions the opening puts are answered from the command line, everything
// else (and every dialog once those answers are used up) goes to the window's own
// platform, so the user sees each message there as after any menu command.
class StartPlatform : public Platform {
public:
    explicit StartPlatform(Platform& window) : m_window(window) {}

    ScriptedAnswers answers;

    MessageAnswer messageBox(const Message& text, MessageButtons buttons, MessageIcon icon,
                             const Message& title) override {
        return m_window.messageBox(text, buttons, icon, title);
    }
    bool showOpenDialog(FileDialog& dialog) override {
        return answers.answerDialog(dialog) || m_window.showOpenDialog(dialog);
    }
    bool showSaveDialog(FileDialog& dialog) override { return m_window.showSaveDialog(dialog); }
    MapSizeAnswer askMapSize(const MapSizeQuestion& question) override {
        const std::optional<MapSizeAnswer> scripted = answers.answerSize(question);
        return scripted ? *scripted : m_window.askMapSize(question);
    }
    std::optional<int> askNumber(const NumberQuestion& question) override { return m_window.askNumber(question); }
    bool askPictureImport(PictureImportQuestion& question) override { return m_window.askPictureImport(question); }
    std::string programFolder() override { return m_window.programFolder(); }
    std::string setting(const std::string& key) override { return m_window.setting(key); }
    void setSetting(const std::string& key, const std::string& value) override { m_window.setSetting(key, value); }
    PictureLoad loadPngPicture(const std::string& sPath, int& lWidth, int& lHeight, std::uint32_t lBackColor,
                               bool bKeepAspect) override {
        return m_window.loadPngPicture(sPath, lWidth, lHeight, lBackColor, bKeepAspect);
    }
    PictureLoad loadPicture(const std::string& path) override { return m_window.loadPicture(path); }
    PictureLoad loadBuiltInPicture(const std::string& name) override { return m_window.loadBuiltInPicture(name); }
    PictureSave savePicture(const Picture& picture, const std::string& path,
                            std::span<const Rgb> colourTable) override {
        return m_window.savePicture(picture, path, colourTable);
    }
    bool startProcess(const std::string& program, Message& error) override {
        return m_window.startProcess(program, error);
    }
    void showModal(Form& form) override { m_window.showModal(form); }
    void endProgram() override { m_window.endProgram(); }
    void putCellsOnClipboard(std::span<const std::uint8_t> cells, const std::string& text) override {
        m_window.putCellsOnClipboard(cells, text);
    }
    std::vector<std::uint8_t> cellsOnClipboard() override { return m_window.cellsOnClipboard(); }

private:
    Platform& m_window;
};

} // namespace quendrel::cli
