#include "tileset/wiring.h"

#include "tileset/preview.h"
#include "tileset/selection.h"
#include "tileset/tilesetloading.h"

namespace quendrel {

void wireTilesetHandlers(Form1& form) {
    form.picPart.onMouseDown = [&form](int b, int s, double x, double y) { picPart_MouseDown(form, b, s, x, y); };
    form.picPart.onMouseMove = [&form](int b, int s, double x, double y) { picPart_MouseMove(form, b, s, x, y); };
    form.Command3.onClick = [&form] { Command3_Click(form); };
    form.Check1.onClick = [&form] { Check1_Click(form); };
    form.Check2.onClick = [&form] { Check2_Click(form); };
    form.Combo1.onClick = [&form] { Combo1_Click(form); };
    form.mnuApriTileset.onClick = [&form] { mnuApriTileset_Click(form); };
}

} // namespace quendrel
