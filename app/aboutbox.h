#pragma once

#include "toolkit/controls.h"

namespace quendrel {

// The About box: title, author and credits lines, and the version line that its
// Load handler writes from the program's version.
class Form2 : public Form {
public:
    Form2();

    Label Label4{"Label4"}; // title line
    Label Label2{"Label2"}; // author line
    Label Label3{"Label3"}; // credits line, wrapped
    Label Label1{"Label1"}; // version line, red
    Button Command1{"Command1"};

    // Set by Command1 and by the close button; the face closes the box when it is.
    bool closed = false;
};

// "Versione: major.minor.revision" from the version the build gives the program.
Message versionLine();

void Form2_Load(Form2& form);
void Form2_Command1_Click(Form2& form);

} // namespace quendrel
