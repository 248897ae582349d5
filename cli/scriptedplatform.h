#pragma once

#include "toolkit/platform.h"

#include <deque>
#include <optional>
#include <ostream>
#include <string>

namespace quendrel::cli {

// Answers for the dialogs the window would put to the user, taken from the
// command line: the files it names and the sizes it gives, in the order the
// menus ask for them.
class ScriptedAnswers {
public:
    void nextFile(const std::string& path) { m_files.push_back(path); }
    void nextSize(int columns, int rows) {
        m_sizes.push_back(MapSizeAnswer{MapSizeAnswer::Choice::Size, columns, rows});
    }
    // The next size question is answered with the size it offers, as a user taking the suggestion.
    void acceptOfferedSize() { m_sizes.push_back(std::nullopt); }
    // Forgets what was not asked for, so that no later dialog takes it.
    void clear() {
        m_files.clear();
        m_sizes.clear();
    }

    // Sets the dialog's file (full path and file title, as a file dialog does) from
    // the next file named; false when none is left.
    bool answerDialog(FileDialog& dialog);
    // The next size answer; nothing when none is left.
    std::optional<MapSizeAnswer> answerSize(const MapSizeQuestion& question);

private:
    std::deque<std::string> m_files;
    std::deque<std::optional<MapSizeAnswer>> m_sizes; // nullopt: what the question offers
};

// The platform of the commands that run without a display. Dialogs are answered
// from the script; a dialog or question it has no answer for is refused. Every
// message goes to `errors` as one line, "quendrel: FILE: what the window says",
// its statement without the frames a command line leaves out (statementOf): the
// questions it cannot answer, the file's line; an error or a question answered
// no counts as a refusal. Picture files are left to a subclass.
class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(std::ostream& errors) : m_errors(errors) {}

    ScriptedAnswers answers;

    // The file the next messages concern; a new step also starts with no refusal.
    void startStep(const std::string& file);
    bool refused() const { return m_refused; }
    // Tells a refusal of the command line's own, for the file in hand, in the
    // language in force (texts::shown).
    void refuse(const Message& reason);

    MessageAnswer messageBox(const Message& text, MessageButtons buttons, MessageIcon icon,
                             const Message& title) override;
    bool showOpenDialog(FileDialog& dialog) override { return answers.answerDialog(dialog); }
    bool showSaveDialog(FileDialog& dialog) override { return answers.answerDialog(dialog); }
    MapSizeAnswer askMapSize(const MapSizeQuestion& question) override;
    std::string programFolder() override;
    // A command keeps no settings: every run starts as the first (no recent files are noted).
    std::string setting(const std::string&) override { return {}; }
    void setSetting(const std::string&, const std::string&) override {}
    bool startProcess(const std::string& program, Message& error) override;
    void showModal(Form& form) override;
    void endProgram() override {}

private:
    // Tells a refusal already in the language in force.
    void refuseShown(const std::string& line);

    std::ostream& m_errors;
    std::string m_file;
    bool m_refused = false;
};

} // namespace quendrel::cli
