#pragma once

#include <span>
#include <string_view>

namespace quendrel::tutorial {

// One page of the tutorial. `html` is the body shown beside the list, in the
// subset of HTML that QTextBrowser renders; names of the editor's menus and
// controls are written in double quotes so the reader finds them on screen.
struct TutorialStep {
    std::string_view title;
    std::string_view html;
};

// The pages in reading order.
std::span<const TutorialStep> tutorialSteps();

} // namespace quendrel::tutorial
