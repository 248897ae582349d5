#pragma once

#include "toolkit/platform.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quendrel::testing {

// A scripted platform: dialogs and message boxes answer from queues, every
// message shown is recorded, pictures come from a table filled by the test.
class FakePlatform : public Platform {
public:
    // A message shown: worded in Italian, as the window shows it, and as the value it was.
    struct Message {
        std::string text;
        MessageButtons buttons;
        MessageIcon icon;
        std::string title;
        quendrel::Message message;
    };
    struct DialogCall {
        std::string dialogName;
        std::string title;
        std::string filter;
        bool save;
        int filterIndex; // the file type the dialog started on
    };

    // Queued answers; a dialog with nothing queued is cancelled, a Yes/No box answers No.
    std::deque<std::optional<std::string>> dialogAnswers; // full path, or nullopt for cancel
    std::deque<int> filterAnswers;                        // the file type chosen with the next answer; none: kept
    std::deque<MessageAnswer> messageAnswers;
    std::deque<MapSizeAnswer> mapSizeAnswers; // none queued: cancelled
    std::vector<MapSizeQuestion> mapSizeQuestions;
    std::deque<int> numberAnswers; // none queued: cancelled
    std::vector<NumberQuestion> numberQuestions;
    std::deque<PictureImportQuestion> importAnswers; // none queued: cancelled
    int importQuestions = 0;

    std::vector<Message> messages;
    std::vector<DialogCall> dialogs;
    std::vector<std::string> startedProcesses;
    std::vector<std::string> modalForms;
    bool programEnded = false;

    std::string folder = "/nonexistent-program-folder";
    std::map<std::string, Picture> pictures;                   // path or built-in name -> picture
    std::map<std::string, ColourIndexes> colourIndexes;        // the colour indexes of an indexed one
    std::map<std::string, PictureSave> saveResults;            // path -> forced result
    std::map<std::string, Picture> saved;                      // what savePicture received
    std::map<std::string, std::vector<Rgb>> savedColourTables; // and the colour table it was given
    std::function<void(Form&)> onModal;                        // what a shown form does before it closes
    bool processStarts = true;
    std::vector<std::uint8_t> clipboardCells; // the system's clipboard: the editor's cells, and their text
    std::string clipboardText;

    MessageAnswer messageBox(const quendrel::Message& text, MessageButtons buttons, MessageIcon icon,
                             const quendrel::Message& title) override;
    bool showOpenDialog(FileDialog& dialog) override { return answerDialog(dialog, false); }
    bool showSaveDialog(FileDialog& dialog) override { return answerDialog(dialog, true); }
    MapSizeAnswer askMapSize(const MapSizeQuestion& question) override {
        mapSizeQuestions.push_back(question);
        if (mapSizeAnswers.empty()) {
            return {};
        }
        const MapSizeAnswer a = mapSizeAnswers.front();
        mapSizeAnswers.pop_front();
        return a;
    }
    std::optional<int> askNumber(const NumberQuestion& question) override {
        numberQuestions.push_back(question);
        if (numberAnswers.empty()) {
            return std::nullopt;
        }
        const int a = numberAnswers.front();
        numberAnswers.pop_front();
        return a;
    }
    bool askPictureImport(PictureImportQuestion& question) override {
        ++importQuestions;
        if (importAnswers.empty()) {
            return false;
        }
        question = importAnswers.front();
        importAnswers.pop_front();
        return true;
    }
    std::string programFolder() override { return folder; }
    std::string setting(const std::string& key) override {
        const auto it = settings.find(key);
        return it == settings.end() ? std::string() : it->second;
    }
    void setSetting(const std::string& key, const std::string& value) override { settings[key] = value; }
    std::map<std::string, std::string> settings;
    PictureLoad loadPngPicture(const std::string& sPath, int& lWidth, int& lHeight, std::uint32_t lBackColor,
                               bool bKeepAspect) override;
    PictureLoad loadPicture(const std::string& path) override;
    PictureLoad loadBuiltInPicture(const std::string& name) override;
    PictureSave savePicture(const Picture& picture, const std::string& path, std::span<const Rgb> colourTable) override;
    bool startProcess(const std::string& program, quendrel::Message& error) override;
    void putCellsOnClipboard(std::span<const std::uint8_t> cells, const std::string& text) override {
        clipboardCells.assign(cells.begin(), cells.end());
        clipboardText = text;
    }
    std::vector<std::uint8_t> cellsOnClipboard() override { return clipboardCells; }
    void showModal(Form& form) override;
    void endProgram() override { programEnded = true; }

    // How often each decoder was asked, by route.
    int pngLoads = 0;
    int otherLoads = 0;

private:
    bool answerDialog(FileDialog& dialog, bool save);
    PictureLoad lookUp(const std::string& key, bool pngRoute);
};

} // namespace quendrel::testing
