#pragma once

#include "toolkit/platform.h"

#include <deque>
#include <optional>
#include <string>

namespace quendrel::cli {

// Answers for the dialogs a window opened with files on the command line puts
// to the user as it opens them (cli/startplatform.h): the files named and the
// sizes given, in the order the menus ask for them.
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

} // namespace quendrel::cli
