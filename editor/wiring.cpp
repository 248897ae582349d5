#include "editor/wiring.h"

#include "editor/painting.h"

namespace quendrel {

void wireEditorHandlers(Form1& form) {
    form.Picture2.onMouseDown = [&form](int b, int s, double x, double y) { Picture2_MouseDown(form, b, s, x, y); };
}

} // namespace quendrel
