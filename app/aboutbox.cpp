/*
 * Builds the model of the "Informazioni" box, converting its positions from twips to pixels, and
 * ties its two handlers to the load and click callbacks. The handlers change only the model.
 * Label1 gets its caption at load and not in the constructor, so onLoad has to run before that
 * label is read.
 */
#include "app/aboutbox.h"

#include "toolkit/units.h"

#include <string>

#ifndef QUENDREL_VERSION_MAJOR
#error "the build must define the program's version"
#endif

namespace quendrel {

namespace {
void place(Control& c, int l, int t, int w, int h) {
    c.left = twipsToPixels(l);
    c.top = twipsToPixels(t);
    c.width = twipsToPixels(w);
    c.height = twipsToPixels(h);
}
} // namespace

Form2::Form2() : Form("Form2") {
    caption = "Informazioni";
    clientWidth = twipsToPixels(3975);
    clientHeight = twipsToPixels(2400);
    Label4.caption = "Informazioni";
    place(Label4, 1440, 240, 1080, 195);
    Label2.caption = "Creato dal team di Quendrel";
    place(Label2, 120, 720, 1725, 195);
    Label3.caption = "Grazie a tutti i collaboratori di Quendrel per il loro lavoro.";
    place(Label3, 120, 1080, 3135, 435);
    place(Label1, 2640, 1680, 555, 195);
    Command1.caption = "OK";
    place(Command1, 0, 2040, 3975, 375);
    // Both callbacks hold this form's address, so it must stay where it was built while they can
    // run.
    onLoad = [this] { Form2_Load(*this); };
    Command1.onClick = [this] { Form2_Command1_Click(*this); };
}

Message versionLine() {
    return Message(MessageKind::VersionLine,
                   {std::to_string(QUENDREL_VERSION_MAJOR) + "." + std::to_string(QUENDREL_VERSION_MINOR) + "." +
                    std::to_string(QUENDREL_VERSION_PATCH)});
}

void Form2_Load(Form2& form) {
    // Cleared at each load, so a form closed once can be shown again.
    form.closed = false;
    form.Label1.setCaption(versionLine());
}

void Form2_Command1_Click(Form2& form) { form.closed = true; }

} // namespace quendrel
