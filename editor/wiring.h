#pragma once

#include "editor/form1.h"

namespace quendrel {

// Connects the map view to its handlers.
void wireEditorHandlers(Form1& form);

} // namespace quendrel
