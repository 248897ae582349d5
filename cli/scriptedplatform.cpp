#include "cli/scriptedplatform.h"

#include "cli/texts.h"
#include "toolkit/files.h"

#include <filesystem>
#include <vector>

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
    return next.value_or(MapSizeAnswer{MapSizeAnswer::Choice::Size, question.columns, question.rows});
}

void HeadlessPlatform::startStep(const std::string& file) {
    m_file = file;
    m_refused = false;
}

void HeadlessPlatform::refuse(const Message& reason) { refuseShown(texts::shown(reason)); }

void HeadlessPlatform::refuseShown(const std::string& line) {
    m_errors << texts::fileProblem(m_file, line) << '\n';
    m_refused = true;
}

MessageAnswer HeadlessPlatform::messageBox(const Message& text, MessageButtons buttons, MessageIcon icon,
                                           const Message&) {
    // The one question of three answers is whether to save unsaved work first: a
    // command's window has none worth keeping, and the command goes on.
    if (buttons == MessageButtons::YesNoCancel) {
        return MessageAnswer::No;
    }
    const std::string line = texts::shown(statementOf(text));
    if (!line.empty()) {
        m_errors << texts::fileProblem(m_file, line) << '\n';
    }
    if (buttons == MessageButtons::YesNo) {
        m_refused = true; // nobody is there to say yes
        return MessageAnswer::No;
    }
    m_refused = m_refused || icon == MessageIcon::Error;
    return MessageAnswer::Ok;
}

MapSizeAnswer HeadlessPlatform::askMapSize(const MapSizeQuestion& question) {
    if (const auto answer = answers.answerSize(question)) {
        return *answer;
    }
    // The size given does not fit the file: the window would ask, the command line refuses.
    refuseShown(texts::shown(statementOf(question.text)));
    return {};
}

std::string HeadlessPlatform::programFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.parent_path().string();
}

bool HeadlessPlatform::startProcess(const std::string&, Message& error) {
    error = texts::noProgramsStarted();
    return false;
}

void HeadlessPlatform::showModal(Form&) {}

} // namespace quendrel::cli
