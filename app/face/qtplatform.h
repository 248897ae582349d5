#pragma once

#include "toolkit/platform.h"

#include <QString>

class QWidget;

namespace quendrel::face {

// The platform interface over Qt: real message boxes and file dialogs, the
// picture files of the imaging layer, QProcess for other programs.
class QtPlatform : public Platform {
public:
    // The window that owns dialogs and message boxes.
    void setOwner(QWidget* owner) { m_owner = owner; }

    MessageAnswer messageBox(const Message& text, MessageButtons buttons, MessageIcon icon,
                             const Message& title) override;
    bool showOpenDialog(FileDialog& dialog) override;
    bool showSaveDialog(FileDialog& dialog) override;
    MapSizeAnswer askMapSize(const MapSizeQuestion& question) override;
    std::optional<int> askNumber(const NumberQuestion& question) override;
    bool askPictureImport(PictureImportQuestion& question) override;
    std::string programFolder() override;
    std::string setting(const std::string& key) override;
    void setSetting(const std::string& key, const std::string& value) override;
    PictureLoad loadPngPicture(const std::string& sPath, int& lWidth, int& lHeight, std::uint32_t lBackColor,
                               bool bKeepAspect) override;
    PictureLoad loadPicture(const std::string& path) override;
    PictureLoad loadBuiltInPicture(const std::string& name) override;
    PictureSave savePicture(const Picture& picture, const std::string& path, std::span<const Rgb> colourTable) override;
    PictureSave saveIndexedPicture(const ColourIndexes& picture, const std::string& path) override;
    bool startProcess(const std::string& program, Message& error) override;
    void showModal(Form& form) override;
    void endProgram() override;
    void putCellsOnClipboard(std::span<const std::uint8_t> cells, const std::string& text) override;
    std::vector<std::uint8_t> cellsOnClipboard() override;

private:
    QWidget* m_owner = nullptr;
};

// "desc|pattern|desc|pattern" as a Qt file dialog filter: "desc (pattern);;...".
QString qtFilter(const std::string& filter);

} // namespace quendrel::face
