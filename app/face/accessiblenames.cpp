/*
 * Finds, by control name, the Italian name and description that assistive technology reads for the
 * main window's controls. A constant table holds the texts and a linear search reads it, so there
 * is no set-up and no state to keep. The texts come back untranslated: the main window translates
 * them as it builds its widgets, and sets no accessible name where the name is empty.
 */
#include "app/face/accessiblenames.h"

#include <array>

namespace quendrel::face {

namespace {

// The views point into string literals, so a row owns nothing and a copy of its text stays valid
// for the whole run.
struct Row {
    std::string_view control;
    AccessibleText text;
};

// The array's size is deduced from the rows, so a new control needs a new Row and no count to
// update. The key must match the control's name letter for letter, so "picConteiner" is found only
// under that spelling. Keys must also be unique, as a second row with the same one would never be
// reached. An empty first text, as for "Label4", gives the control a description but no accessible
// name.
constexpr std::array kTexts = {
    Row{"Frame2", {"Area del TileSet", "Il TileSet aperto, da cui si scelgono i tile da disegnare"}},
    Row{"Shape3", {"Segno del TileSet", "Scompare quando si apre un TileSet"}},
    Row{"Picture3", {"Contenitore del TileSet", "Mostra la parte del TileSet che entra nella finestra"}},
    Row{"picPart", {"Vista del TileSet", "Un clic o un trascinamento sceglie i tile da disegnare"}},
    Row{"HScroll1", {"Scorrimento orizzontale del TileSet", "Sposta la vista del TileSet di un tile a passo"}},
    Row{"VScroll", {"Scorrimento verticale del TileSet", "Sposta la vista del TileSet di un tile a passo"}},

    Row{"Frame1", {"Area della mappa", "La mappa che si sta disegnando, con la colonna e la riga indicate"}},
    Row{"Shape2", {"Segno della mappa", "Scompare quando si apre un TileSet"}},
    Row{"picConteiner", {"Contenitore della mappa", "Mostra la parte della mappa che entra nella finestra"}},
    Row{"Picture2",
        {"Vista della mappa", "Il tasto sinistro disegna il blocco scelto, il destro raccoglie un tile o riempie "
                              "dopo Ctrl"}},
    Row{"HScroll2", {"Scorrimento orizzontale della mappa", "Sposta la vista della mappa di un tile a passo"}},
    Row{"VScroll1", {"Scorrimento verticale della mappa", "Sposta la vista della mappa di un tile a passo"}},

    Row{"Frame3", {"Informazioni sul tile", "Il tile scelto, i suoi flip, la grandezza del blocco e la palette"}},
    Row{"Picture1", {"Anteprima del tile", "Il tile scelto ingrandito, specchiato come dicono i flip"}},
    Row{"Label4", {"", "Il numero del tile scelto"}},
    Row{"Check1", {"Flip orizzontale", "Il prossimo disegno specchia il tile da sinistra a destra"}},
    Row{"Check2", {"Flip verticale", "Il prossimo disegno specchia il tile dall'alto in basso"}},
    Row{"Label1", {"", "I pulsanti che cambiano la grandezza del blocco da disegnare"}},
    Row{"Command3", {"Blocco di un tile", "Riporta il blocco da disegnare a un solo tile"}},
    Row{"Command1", {"Ingrandisci il blocco di un tile", "Il blocco diventa un tile più largo e un tile più alto"}},
    Row{"Command7", {"Ingrandisci il blocco di due tile", "Il blocco diventa due tile più largo e due tile più alto"}},
    Row{"Label7", {"", "I pulsanti che cambiano l'altezza del blocco"}},
    Row{"Command10", {"Alza il blocco di un tile", "Il blocco diventa un tile più alto"}},
    Row{"Command12", {"Alza il blocco di due tile", "Il blocco diventa due tile più alto"}},
    Row{"Label6", {"", "I pulsanti che cambiano la larghezza del blocco"}},
    Row{"Command11", {"Allarga il blocco di un tile", "Il blocco diventa un tile più largo"}},
    Row{"Command13", {"Allarga il blocco di due tile", "Il blocco diventa due tile più largo"}},
    Row{"Command8",
        {"Forma precedente del contorno", "Il contorno del blocco e del cursore prende la forma precedente"}},
    Row{"Shape4", {"Forma del contorno", "Un esempio della forma del contorno del blocco"}},
    Row{"Command9",
        {"Forma successiva del contorno", "Il contorno del blocco e del cursore prende la forma successiva"}},
    Row{"Combo1", {"Palette da disegnare", "La palette che il prossimo disegno dà alle celle"}},
    Row{"Label5", {"", "La palette scelta, in esadecimale"}},

    Row{"Frame4", {"Dimensioni della mappa", "Aggiunge o toglie una riga o una colonna alla mappa"}},
    Row{"Label2", {"", "I pulsanti che cambiano l'altezza della mappa"}},
    Row{"Command4", {"Togli una riga alla mappa", "La mappa diventa una riga più bassa"}},
    Row{"Command2", {"Aggiungi una riga alla mappa", "La mappa diventa una riga più alta"}},
    Row{"Label3", {"", "I pulsanti che cambiano la larghezza della mappa"}},
    Row{"Command6", {"Togli una colonna alla mappa", "La mappa diventa una colonna più stretta"}},
    Row{"Command5", {"Aggiungi una colonna alla mappa", "La mappa diventa una colonna più larga"}},

    Row{"StatusBar1", {"Barra di stato", "Le coordinate nel TileSet, le dimensioni della mappa e il nome del TileSet"}},
};

} // namespace

// Stops at the first row whose whole name matches, capitals included: "Frame2" gives the TileSet
// area's texts, while "frame2" matches no row and gives two empty views.
AccessibleText accessibleTextOf(std::string_view name) {
    for (const Row& row : kTexts) {
        if (row.control == name) {
            return row.text;
        }
    }
    // An unknown name is not an error, so a control without a row is still built, with no
    // accessible name.
    return {};
}

} // namespace quendrel::face
