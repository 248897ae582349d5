#pragma once

#include <string_view>

namespace quendrel::face {

// What assistive technology says of a control: its name and what it is for.
// Labels have no name here, as their own text (which changes) names them.
struct AccessibleText {
    std::string_view name;
    std::string_view description;
};

// The accessible text of the window's control `name`; empty for an unknown one.
AccessibleText accessibleTextOf(std::string_view name);

} // namespace quendrel::face
