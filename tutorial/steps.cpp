/*
 * Keeps the Italian text of the tutorial as a compile-time array of titles and HTML bodies and
 * hands it out as a read-only span. Array order is reading order: the step at index 4,
 * "Dipingere", is shown as step 5. The strings have a second use as lookup keys, because the
 * English catalogue finds a translation by the exact Italian source text, so an edit here needs
 * the same edit there. Quotes and the "›" sign carry meaning too: the tests read names between
 * double quotes and menu paths joined by "›" out of the rendered bodies.
 */
#include "tutorial/steps.h"

#include <array>

namespace quendrel::tutorial {

namespace {

// The command names are the editor's own captions, letter for letter, so that
// what the reader sees here is what the menus say. Sizes are held together with
// &nbsp; so the narrow column does not split them.
constexpr std::array kSteps = {
    TutorialStep{"Scegliere dimensione e metodo",
                 R"html(<p>Per prima cosa decidi quanto è grande la schermata e come verrà salvata.</p>
<ul>
<li><b>"Strumenti" › "Dimensioni Predefinite" › "Intro R/S &amp; FR/LF (4 BPP)"</b> prepara
una mappa di 32&nbsp;×&nbsp;20 tile, cioè una schermata intera di 256&nbsp;×&nbsp;160 pixel.</li>
<li><b>"Strumenti" › "Metodo" › "4BPP"</b> salva due byte per cella: il numero del tile e un
byte di attributi con la palette e i flip.</li>
<li><b>"Strumenti" › "Metodo" › "8BPP"</b> salva un solo byte per cella, il numero del tile:
palette e flip non vengono memorizzati.</li>
</ul>
<p>Cambiare metodo ridisegna la mappa, perciò l'editor chiede conferma:
<i>"Cambiando metodo azzererai completamente il TileMap. Vuoi continuare?"</i></p>
<p><b>Nota:</b> i comandi di dimensione e di metodo si attivano solo dopo aver aperto un
tileset (passo 2).</p>)html"},

    TutorialStep{"Aprire un tileset",
                 R"html(<p>Il tileset è l'immagine da cui prendi i pezzi per comporre la schermata.
Aprilo con <b>"File" › "Apri TileSet"</b>: vanno bene immagini GIF, BMP, JPEG o PNG.</p>
<p>L'immagine viene divisa in tile di 8&nbsp;×&nbsp;8 pixel, numerati riga per riga a partire da 0.
I numeri arrivano a 3FF (1023): i tile oltre non si possono scegliere. Con il metodo "8BPP"
una cella tiene un solo byte, cioè i tile da 0 a FF.</p>
<p>In alternativa puoi usare un tileset già pronto da
<b>"Strumenti" › "Importa" › "TileSet"</b>: "Intro Ruby", "Intro Sapphire",
"Intro Fire Red", "Intro Leaf Green", "Intro Emerald" oppure "Mappa R/S".</p>
<p>Appena il tileset è aperto, la mappa viene riempita con il tile 0.</p>)html"},

    TutorialStep{"Scegliere un tile o un blocco",
                 R"html(<p>Fai clic su un tile nell'area "TileSet": il cursore lo evidenzia e accanto a
"N°" compare il suo numero.</p>
<p>Per dipingere più tile alla volta, allarga la selezione in un blocco con i pulsanti
"+" e "++" accanto a "Grandezza:", "Altezza:" e "Larghezza:".</p>
<p>Il pulsante "Default" riporta la selezione a un solo tile.</p>
<p>Con "&lt;" e "&gt;" cambi la forma del contorno del cursore, così vedi meglio che cosa hai
selezionato.</p>)html"},

    TutorialStep{"Palette e flip",
                 R"html(<p>Nel menu a tendina "&lt;Palette&gt;" scegli con quale delle 16 palette
dipingere: le voci vanno da "Pal 0 [01]" a "Pal F [16]".</p>
<p>La casella "Flip Orizzontale" specchia il tile da sinistra a destra, la casella
"Flip Verticale" lo capovolge dall'alto in basso. Puoi attivarle tutte e due.</p>
<p>L'anteprima nel riquadro "Info Tileset" mostra il tile esattamente come verrà dipinto.</p>
<p>Con <b>"Visualizza" › "Mostra colori delle palette"</b> vedi le celle nei colori della loro
palette: serve un tileset a colori indicizzati e una palette, quella del tileset o una caricata con
<b>"Visualizza" › "Carica palette..."</b>.</p>
<p>Ricorda: palette e flip vengono salvati solo con il metodo "4BPP".</p>)html"},

    TutorialStep{"Dipingere",
                 R"html(<p>Ora puoi disegnare nell'area "Raw", che rappresenta la mappa.</p>
<ul>
<li><b>Clic sinistro</b> su una cella: vi dipinge il tile o il blocco selezionato.</li>
<li><b>Trascina</b> tenendo premuto il tasto sinistro: dipingi lungo tutto il percorso.</li>
</ul>
<p>Mentre muovi il mouse, il titolo del riquadro mostra la posizione sotto il puntatore
in questa forma:<br/>"Raw [X = … || Y = …]"</p>
<p>Se sbagli, <b>"Modifica" › "Annulla"</b> (Ctrl+Z) toglie l'ultimo passo e
<b>"Modifica" › "Ripeti"</b> (Ctrl+Y) lo rimette; oppure dipingi sopra con il tile giusto.</p>
<p>La rotella del mouse fa scorrere la vista, di lato con <b>Maiuscole</b>; con <b>Ctrl</b>
premuto la ingrandisce o la riduce, come <b>"Visualizza" › "Ingrandisci"</b> e
<b>"Visualizza" › "Riduci"</b>.</p>)html"},

    TutorialStep{"Raccogliere un tile",
                 R"html(<p>Il clic destro funziona come un contagocce. In modalità "4BPP" prende da una
cella della mappa il tile, la palette e i flip e li riporta nei controlli.</p>
<p>Puoi anche trascinare con il tasto destro premuto: i controlli seguono le celle su cui
passi.</p>
<p>È il modo più rapido per riprendere esattamente un tile già dipinto e continuare con le
stesse impostazioni.</p>)html"},

    TutorialStep{"Riempire",
                 R"html(<p>Gli strumenti della mappa stanno nella barra sotto i menu e in <b>"Strumenti"</b>; ognuno ha
il suo tasto e dice che cosa fa il clic sinistro:</p>
<ul>
<li><b>Pennello</b> (P): dipinge il tile o il blocco selezionato;</li>
<li><b>Riempi area</b> (R): riempie l'area di celle uguali a quella cliccata, unite per i lati
(anche <b>Maiuscole</b> e clic destro);</li>
<li><b>Sostituisci</b> (S): sostituisce in tutta la mappa ogni cella uguale a quella cliccata
(anche <b>Alt</b> e clic destro);</li>
<li><b>Selezione</b> (M): trascinando seleziona le celle da copiare, tagliare o eliminare
(anche <b>Maiuscole</b> e trascinamento);</li>
<li><b>Contagocce</b> (C): raccoglie il tile, la palette e i flip di una cella, come il clic
destro.</li>
</ul>
<p>Per riempire tutta la mappa con la selezione corrente usa <b>"Strumenti" › "Riempi tutta la
mappa"</b>, oppure fai clic destro sulla mappa tenendo premuto <b>Ctrl</b>.</p>
<p>Altri comandi utili:</p>
<ul>
<li><b>"Strumenti" › "Ridisegna Immagine"</b> ridipinge tutta la mappa con il tile 0;</li>
<li><b>"Strumenti" › "Cancella Immagine"</b> svuota la mappa;</li>
<li><b>"Strumenti" › "Cambio di Tutte le Palette"</b> assegna la stessa palette a tutte le
celle.</li>
</ul>)html"},

    TutorialStep{"Dimensioni della mappa",
                 R"html(<p>Se ti serve una mappa più grande o più piccola, usa il riquadro "Info RAW".</p>
<p>I pulsanti "+" e "-" accanto ad "Altezza:" aggiungono o tolgono una riga; quelli accanto
a "Larghezza:" aggiungono o tolgono una colonna.</p>
<p>Gli stessi comandi si trovano nel menu <b>"Strumenti" › "Dimensioni RAW"</b>.</p>
<p>Per una schermata di introduzione conviene restare a 32&nbsp;×&nbsp;20 tile.</p>)html"},

    TutorialStep{"Salvare il file RAW",
                 R"html(<p>Con <b>"File" › "Salva TileMap"</b> salvi la mappa in un file .raw. Il file non
ha intestazione: contiene le celle riga per riga, partendo dall'angolo in alto a sinistra.</p>
<ul>
<li>"4BPP": 2 byte per cella. Il primo (il byte basso) è il numero del tile; il secondo
vale palette × 16, più 8 con il flip verticale e 4 con il flip orizzontale.</li>
<li>"8BPP": 1 byte per cella, il numero del tile.</li>
</ul>
<p><b>"File" › "Apri TileMap"</b> rilegge un file .raw con la dimensione e il metodo
attuali: impostali prima di aprirlo.</p>
<p><b>"Strumenti" › "Importa" › "TileMap"</b> carica le mappe già pronte fornite con il
programma.</p>)html"},

    TutorialStep{"Esportare l'immagine",
                 R"html(<p>Per avere la schermata anche come immagine usa <b>"File" › "Salva Immagine"</b>.</p>
<p>Il formato dipende dall'estensione che dai al nome del file: .png, .bmp, .jpg oppure
.gif.</p>
<p>Il PNG conserva i colori esatti; il JPEG li altera leggermente.</p>
<p>L'immagine è comoda come anteprima, ma nel gioco si usa il file .raw.</p>)html"},

    TutorialStep{"Usarlo nel gioco",
                 R"html(<p>Il file .raw salvato in "4BPP" è la mappa di uno sfondo a tile in modalità
testo: ogni voce dice quale tile mostrare in una cella dello schermo, con quale palette e
con quali flip.</p>
<p>Per vederlo nel gioco:</p>
<ol>
<li>carica la grafica dei tile del tileset nella memoria video della console;</li>
<li>carica i colori della palette nella memoria delle palette;</li>
<li>copia la mappa nel blocco dello schermo usato dallo sfondo.</li>
</ol>
<p>La mappa è larga 32 tile come il blocco dello schermo, quindi le righe si copiano una
dopo l'altra così come sono.</p>)html"},
};

} // namespace

// The span points into kSteps, which has static storage, so a caller may keep the span and the
// string views in it for the whole run without copying. Its length follows from the array, whose
// size is deduced from the entries. The tests hold literal positions, though: 11 steps, "Scegliere
// dimensione e metodo" first, "Aprire un tileset" at index 1, "Dipingere" at 4 and "Usarlo nel
// gioco" at 10. Adding, removing or moving a step means changing those numbers as well.
std::span<const TutorialStep> tutorialSteps() { return kSteps; }

} // namespace quendrel::tutorial
