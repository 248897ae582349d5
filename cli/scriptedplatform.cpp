#include "cli/scriptedplatform.h"

#include "toolkit/files.h"

#include <filesystem>

namespace quendrel::cli {

bool ScriptedAnswers::answerDialog(FileDialog& dialog) {
    if (m_files.empty()) {
        return false;
    }
    // As a file dialog gives it: the absolute path, and the name alone as the title.
    std::error_code error;
    const std::filesystem::path chosen = std::filesystem::absolute(m_files.front(), error);
    dialog.fileName = (error ? std::filesystem::path(m_files.front()) : chosen).lexically_normal().string();
    dialog.fileTitle = fileTitleOf(dialog.fileName);
    m_files.pop_front();
    return true;
}

std::optional<MapSizeAnswer> ScriptedAnswers::answerSize(const MapSizeQuestion& question) {
    if (m_sizes.empty()) {
        return std::nullopt;
    }
    const std::optional<MapSizeAnswer> next = m_sizes.front();
    m_sizes.pop_front();
    if (next) {
        return next;
    }
    // The size the question offers, in the order it offers.
    MapSizeAnswer offered{MapSizeAnswer::Choice::Size, question.columns, question.rows};
    if (question.offerOrder) {
        offered.screenblocks = question.screenblocks;
    }
    return offered;
}

} // namespace quendrel::cli
