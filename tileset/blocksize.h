#pragma once

#include "editor/form1.h"

namespace quendrel {

// The selection grows by one ("+") or two ("++") tiles: in width and height
// (growBlockButton, growBlockByTwoButton), in height (tallerBlockButton, tallerBlockByTwoButton) or in width
// (widerBlockButton, widerBlockByTwoButton), only when the whole step still ends inside the tileset.
void Command1_Click(Form1& form);
void Command7_Click(Form1& form);
void Command10_Click(Form1& form);
void Command12_Click(Form1& form);
void Command11_Click(Form1& form);
void Command13_Click(Form1& form);

// "<" and ">": the outline form of the selection and the map cursor, 0 ... 5.
void Command8_Click(Form1& form);
void Command9_Click(Form1& form);

} // namespace quendrel
