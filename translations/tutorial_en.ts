<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>Tutorial</name>
    <message>
        <source>Scegliere dimensione e metodo</source>
        <translation>Choosing the size and the method</translation>
    </message>
    <message>
        <source>&lt;p&gt;Per prima cosa decidi quanto è grande la schermata e come verrà salvata.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;"Strumenti" › "Dimensioni Predefinite" › "Intro R/S &amp;amp; FR/LF (4 BPP)"&lt;/b&gt; prepara
una mappa di 32&amp;nbsp;×&amp;nbsp;20 tile, cioè una schermata intera di 256&amp;nbsp;×&amp;nbsp;160 pixel.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;"Strumenti" › "Metodo" › "4BPP"&lt;/b&gt; salva due byte per cella: il numero del tile e un
byte di attributi con la palette e i flip.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;"Strumenti" › "Metodo" › "8BPP"&lt;/b&gt; salva un solo byte per cella, il numero del tile:
palette e flip non vengono memorizzati.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Cambiare metodo ridisegna la mappa, perciò l'editor chiede conferma:
&lt;i&gt;"Cambiando metodo azzererai completamente il TileMap. Vuoi continuare?"&lt;/i&gt;&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Nota:&lt;/b&gt; i comandi di dimensione e di metodo si attivano solo dopo aver aperto un
tileset (passo 2).&lt;/p&gt;</source>
        <translation>&lt;p&gt;First decide how large the screen is and how it will be saved.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;"Tools" › "Preset Sizes" › "Intro R/S &amp;amp; FR/LF (4 BPP)"&lt;/b&gt; sets up
a map of 32&amp;nbsp;×&amp;nbsp;20 tiles, that is a whole screen of 256&amp;nbsp;×&amp;nbsp;160 pixels.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;"Tools" › "Method" › "4BPP"&lt;/b&gt; saves two bytes a cell: the tile's number and an
attribute byte with the palette and the flips.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;"Tools" › "Method" › "8BPP"&lt;/b&gt; saves a single byte a cell, the tile's number:
palette and flips are not stored.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Changing the method redraws the map, so the editor asks first:
&lt;i&gt;"Changing the method will clear the TileMap completely. Do you want to continue?"&lt;/i&gt;&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Note:&lt;/b&gt; the size and method commands become available only once a
tileset is open (step 2).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Aprire un tileset</source>
        <translation>Opening a tileset</translation>
    </message>
    <message>
        <source>&lt;p&gt;Il tileset è l'immagine da cui prendi i pezzi per comporre la schermata.
Aprilo con &lt;b&gt;"File" › "Apri TileSet"&lt;/b&gt;: vanno bene immagini GIF, BMP, JPEG o PNG.&lt;/p&gt;
&lt;p&gt;L'immagine viene divisa in tile di 8&amp;nbsp;×&amp;nbsp;8 pixel, numerati riga per riga a partire da 0.
I numeri arrivano a 3FF (1023): i tile oltre non si possono scegliere. Con il metodo "8BPP"
una cella tiene un solo byte, cioè i tile da 0 a FF.&lt;/p&gt;
&lt;p&gt;In alternativa puoi usare un tileset già pronto da
&lt;b&gt;"Strumenti" › "Importa" › "TileSet"&lt;/b&gt;: "Intro Ruby", "Intro Sapphire",
"Intro Fire Red", "Intro Leaf Green", "Intro Emerald" oppure "Mappa R/S".&lt;/p&gt;
&lt;p&gt;Appena il tileset è aperto, la mappa viene riempita con il tile 0.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The tileset is the picture you take the pieces from to build the screen.
Open it with &lt;b&gt;"File" › "Open TileSet"&lt;/b&gt;: GIF, BMP, JPEG or PNG pictures will do.&lt;/p&gt;
&lt;p&gt;The picture is divided into tiles of 8&amp;nbsp;×&amp;nbsp;8 pixels, numbered row by row from 0.
Numbers go up to 3FF (1023): tiles past it cannot be chosen. With the "8BPP" method
a cell holds one byte, that is tiles 0 to FF.&lt;/p&gt;
&lt;p&gt;Instead you can use a ready-made tileset from
&lt;b&gt;"Tools" › "Import" › "TileSet"&lt;/b&gt;: "Intro Ruby", "Intro Sapphire",
"Intro Fire Red", "Intro Leaf Green", "Intro Emerald" or "Map R/S".&lt;/p&gt;
&lt;p&gt;As soon as the tileset is open, the map is filled with tile 0.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Scegliere un tile o un blocco</source>
        <translation>Choosing a tile or a block</translation>
    </message>
    <message>
        <source>&lt;p&gt;Fai clic su un tile nell'area "TileSet": il cursore lo evidenzia e accanto a
"N°" compare il suo numero.&lt;/p&gt;
&lt;p&gt;Per dipingere più tile alla volta, allarga la selezione in un blocco con i pulsanti
"+" e "++" accanto a "Grandezza:", "Altezza:" e "Larghezza:".&lt;/p&gt;
&lt;p&gt;Il pulsante "Default" riporta la selezione a un solo tile.&lt;/p&gt;
&lt;p&gt;Con "&amp;lt;" e "&amp;gt;" cambi la forma del contorno del cursore, così vedi meglio che cosa hai
selezionato.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Click a tile in the "TileSet" area: the cursor highlights it and its number
appears beside "No.".&lt;/p&gt;
&lt;p&gt;To paint several tiles at once, widen the selection into a block with the buttons
"+" and "++" beside "Size:", "Height:" and "Width:".&lt;/p&gt;
&lt;p&gt;The "Default" button brings the selection back to a single tile.&lt;/p&gt;
&lt;p&gt;With "&amp;lt;" and "&amp;gt;" you change the shape of the cursor's outline, so you see better what
you have selected.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Palette e flip</source>
        <translation>Palettes and flips</translation>
    </message>
    <message>
        <source>&lt;p&gt;Nel menu a tendina "&amp;lt;Palette&amp;gt;" scegli con quale delle 16 palette
dipingere: le voci vanno da "Pal 0 [01]" a "Pal F [16]".&lt;/p&gt;
&lt;p&gt;La casella "Flip Orizzontale" specchia il tile da sinistra a destra, la casella
"Flip Verticale" lo capovolge dall'alto in basso. Puoi attivarle tutte e due.&lt;/p&gt;
&lt;p&gt;L'anteprima nel riquadro "Info Tileset" mostra il tile esattamente come verrà dipinto.&lt;/p&gt;
&lt;p&gt;Con &lt;b&gt;"Visualizza" › "Mostra colori delle palette"&lt;/b&gt; vedi le celle nei colori della loro
palette: serve un tileset a colori indicizzati e una palette, quella del tileset o una caricata con
&lt;b&gt;"Visualizza" › "Carica palette..."&lt;/b&gt;.&lt;/p&gt;
&lt;p&gt;Ricorda: palette e flip vengono salvati solo con il metodo "4BPP".&lt;/p&gt;</source>
        <translation>&lt;p&gt;In the drop-down list "&amp;lt;Palette&amp;gt;" choose which of the 16 palettes to
paint with: the entries go from "Pal 0 [01]" to "Pal F [16]".&lt;/p&gt;
&lt;p&gt;The "Horizontal Flip" box mirrors the tile from left to right, the
"Vertical Flip" box turns it upside down. You can tick both.&lt;/p&gt;
&lt;p&gt;The preview in the "Tileset Info" box shows the tile exactly as it will be painted.&lt;/p&gt;
&lt;p&gt;With &lt;b&gt;"View" › "Show Palette Colours"&lt;/b&gt; you see the cells in their palette's colours:
it takes a tileset with indexed colours and a palette, the tileset's own or one loaded with
&lt;b&gt;"View" › "Load Palette..."&lt;/b&gt;.&lt;/p&gt;
&lt;p&gt;Remember: palette and flips are saved only with the "4BPP" method.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Dipingere</source>
        <translation>Painting</translation>
    </message>
    <message>
        <source>&lt;p&gt;Ora puoi disegnare nell'area "Raw", che rappresenta la mappa.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Clic sinistro&lt;/b&gt; su una cella: vi dipinge il tile o il blocco selezionato.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Trascina&lt;/b&gt; tenendo premuto il tasto sinistro: dipingi lungo tutto il percorso.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Mentre muovi il mouse, il titolo del riquadro mostra la posizione sotto il puntatore
in questa forma:&lt;br/&gt;"Raw [X = … || Y = …]"&lt;/p&gt;
&lt;p&gt;Se sbagli, &lt;b&gt;"Modifica" › "Annulla"&lt;/b&gt; (Ctrl+Z) toglie l'ultimo passo e
&lt;b&gt;"Modifica" › "Ripeti"&lt;/b&gt; (Ctrl+Y) lo rimette; oppure dipingi sopra con il tile giusto.&lt;/p&gt;
&lt;p&gt;La rotella del mouse fa scorrere la vista, di lato con &lt;b&gt;Maiuscole&lt;/b&gt;; con &lt;b&gt;Ctrl&lt;/b&gt;
premuto la ingrandisce o la riduce, come &lt;b&gt;"Visualizza" › "Ingrandisci"&lt;/b&gt; e
&lt;b&gt;"Visualizza" › "Riduci"&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Now you can draw in the "Raw" area, which stands for the map.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Left click&lt;/b&gt; on a cell: paints the selected tile or block there.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Drag&lt;/b&gt; with the left button held down: you paint all along the way.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;While you move the mouse, the box's title shows the position under the pointer
in this form:&lt;br/&gt;"Raw [X = … || Y = …]"&lt;/p&gt;
&lt;p&gt;If you make a mistake, &lt;b&gt;"Edit" › "Undo"&lt;/b&gt; (Ctrl+Z) takes the last step back and
&lt;b&gt;"Edit" › "Redo"&lt;/b&gt; (Ctrl+Y) puts it back; or paint over it with the right tile.&lt;/p&gt;
&lt;p&gt;The mouse wheel scrolls the view, sideways with &lt;b&gt;Shift&lt;/b&gt;; with &lt;b&gt;Ctrl&lt;/b&gt;
held it zooms in or out, as &lt;b&gt;"View" › "Zoom in"&lt;/b&gt; and
&lt;b&gt;"View" › "Zoom out"&lt;/b&gt; do.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Raccogliere un tile</source>
        <translation>Picking up a tile</translation>
    </message>
    <message>
        <source>&lt;p&gt;Il clic destro funziona come un contagocce. In modalità "4BPP" prende da una
cella della mappa il tile, la palette e i flip e li riporta nei controlli.&lt;/p&gt;
&lt;p&gt;Puoi anche trascinare con il tasto destro premuto: i controlli seguono le celle su cui
passi.&lt;/p&gt;
&lt;p&gt;È il modo più rapido per riprendere esattamente un tile già dipinto e continuare con le
stesse impostazioni.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The right click works like an eyedropper. In "4BPP" mode it takes the tile,
the palette and the flips from a cell of the map and puts them back into the controls.&lt;/p&gt;
&lt;p&gt;You can also drag with the right button held down: the controls follow the cells you
pass over.&lt;/p&gt;
&lt;p&gt;It is the quickest way to take up exactly a tile already painted and go on with the
same settings.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Riempire</source>
        <translation>Filling</translation>
    </message>
    <message>
        <source>&lt;p&gt;Gli strumenti della mappa stanno nella barra sotto i menu e in &lt;b&gt;"Strumenti"&lt;/b&gt;; ognuno ha
il suo tasto e dice che cosa fa il clic sinistro:&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Pennello&lt;/b&gt; (P): dipinge il tile o il blocco selezionato;&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Riempi area&lt;/b&gt; (R): riempie l'area di celle uguali a quella cliccata, unite per i lati
(anche &lt;b&gt;Maiuscole&lt;/b&gt; e clic destro);&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Sostituisci&lt;/b&gt; (S): sostituisce in tutta la mappa ogni cella uguale a quella cliccata
(anche &lt;b&gt;Alt&lt;/b&gt; e clic destro);&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Selezione&lt;/b&gt; (M): trascinando seleziona le celle da copiare, tagliare o eliminare
(anche &lt;b&gt;Maiuscole&lt;/b&gt; e trascinamento);&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Contagocce&lt;/b&gt; (C): raccoglie il tile, la palette e i flip di una cella, come il clic
destro.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Per riempire tutta la mappa con la selezione corrente usa &lt;b&gt;"Strumenti" › "Riempi tutta la
mappa"&lt;/b&gt;, oppure fai clic destro sulla mappa tenendo premuto &lt;b&gt;Ctrl&lt;/b&gt;.&lt;/p&gt;
&lt;p&gt;Altri comandi utili:&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;"Strumenti" › "Ridisegna Immagine"&lt;/b&gt; ridipinge tutta la mappa con il tile 0;&lt;/li&gt;
&lt;li&gt;&lt;b&gt;"Strumenti" › "Cancella Immagine"&lt;/b&gt; svuota la mappa;&lt;/li&gt;
&lt;li&gt;&lt;b&gt;"Strumenti" › "Cambio di Tutte le Palette"&lt;/b&gt; assegna la stessa palette a tutte le
celle.&lt;/li&gt;
&lt;/ul&gt;</source>
        <translation>&lt;p&gt;The map's tools sit in the bar under the menus and in &lt;b&gt;"Tools"&lt;/b&gt;; each has its own key
and says what a left click does:&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Brush&lt;/b&gt; (P): paints the selected tile or block;&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Fill area&lt;/b&gt; (R): fills the area of cells equal to the one clicked, joined along their
sides (also &lt;b&gt;Shift&lt;/b&gt; and a right click);&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Replace&lt;/b&gt; (S): replaces every cell equal to the one clicked across the map (also
&lt;b&gt;Alt&lt;/b&gt; and a right click);&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Select&lt;/b&gt; (M): a drag selects the cells to copy, cut or delete (also &lt;b&gt;Shift&lt;/b&gt; and a
drag);&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Pick up&lt;/b&gt; (C): picks up a cell's tile, palette and flips, as a right click does.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;To fill the whole map with the current selection use &lt;b&gt;"Tools" › "Fill the whole
map"&lt;/b&gt;, or right click on the map while holding &lt;b&gt;Ctrl&lt;/b&gt;.&lt;/p&gt;
&lt;p&gt;Other useful commands:&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;"Tools" › "Redraw Image"&lt;/b&gt; paints the whole map again with tile 0;&lt;/li&gt;
&lt;li&gt;&lt;b&gt;"Tools" › "Clear Image"&lt;/b&gt; empties the map;&lt;/li&gt;
&lt;li&gt;&lt;b&gt;"Tools" › "Change All Palettes"&lt;/b&gt; gives every cell the same
palette.&lt;/li&gt;
&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Dimensioni della mappa</source>
        <translation>The map's size</translation>
    </message>
    <message>
        <source>&lt;p&gt;Se ti serve una mappa più grande o più piccola, usa il riquadro "Info RAW".&lt;/p&gt;
&lt;p&gt;I pulsanti "+" e "-" accanto ad "Altezza:" aggiungono o tolgono una riga; quelli accanto
a "Larghezza:" aggiungono o tolgono una colonna.&lt;/p&gt;
&lt;p&gt;Gli stessi comandi si trovano nel menu &lt;b&gt;"Strumenti" › "Dimensioni RAW"&lt;/b&gt;.&lt;/p&gt;
&lt;p&gt;Per una schermata di introduzione conviene restare a 32&amp;nbsp;×&amp;nbsp;20 tile.&lt;/p&gt;</source>
        <translation>&lt;p&gt;If you need a larger or smaller map, use the "RAW Info" box.&lt;/p&gt;
&lt;p&gt;The "+" and "-" buttons beside "Height:" add or remove a row; those beside
"Width:" add or remove a column.&lt;/p&gt;
&lt;p&gt;The same commands are in the menu &lt;b&gt;"Tools" › "RAW Size"&lt;/b&gt;.&lt;/p&gt;
&lt;p&gt;For an intro screen it is best to stay at 32&amp;nbsp;×&amp;nbsp;20 tiles.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Salvare il file RAW</source>
        <translation>Saving the RAW file</translation>
    </message>
    <message>
        <source>&lt;p&gt;Con &lt;b&gt;"File" › "Salva TileMap"&lt;/b&gt; salvi la mappa in un file .raw. Il file non
ha intestazione: contiene le celle riga per riga, partendo dall'angolo in alto a sinistra.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;"4BPP": 2 byte per cella. Il primo (il byte basso) è il numero del tile; il secondo
vale palette × 16, più 8 con il flip verticale e 4 con il flip orizzontale.&lt;/li&gt;
&lt;li&gt;"8BPP": 1 byte per cella, il numero del tile.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;&lt;b&gt;"File" › "Apri TileMap"&lt;/b&gt; rilegge un file .raw con la dimensione e il metodo
attuali: impostali prima di aprirlo.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;"Strumenti" › "Importa" › "TileMap"&lt;/b&gt; carica le mappe già pronte fornite con il
programma.&lt;/p&gt;</source>
        <translation>&lt;p&gt;With &lt;b&gt;"File" › "Save TileMap"&lt;/b&gt; you save the map in a .raw file. The file has
no header: it holds the cells row by row, starting from the top left corner.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;"4BPP": 2 bytes a cell. The first (the low byte) is the tile's number; the second
is palette × 16, plus 8 with the vertical flip and 4 with the horizontal flip.&lt;/li&gt;
&lt;li&gt;"8BPP": 1 byte a cell, the tile's number.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;&lt;b&gt;"File" › "Open TileMap"&lt;/b&gt; reads a .raw file back with the current size and
method: set them before you open it.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;"Tools" › "Import" › "TileMap"&lt;/b&gt; loads the ready-made maps that come with the
program.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Esportare l'immagine</source>
        <translation>Exporting the image</translation>
    </message>
    <message>
        <source>&lt;p&gt;Per avere la schermata anche come immagine usa &lt;b&gt;"File" › "Salva Immagine"&lt;/b&gt;.&lt;/p&gt;
&lt;p&gt;Il formato dipende dall'estensione che dai al nome del file: .png, .bmp, .jpg oppure
.gif.&lt;/p&gt;
&lt;p&gt;Il PNG conserva i colori esatti; il JPEG li altera leggermente.&lt;/p&gt;
&lt;p&gt;L'immagine è comoda come anteprima, ma nel gioco si usa il file .raw.&lt;/p&gt;</source>
        <translation>&lt;p&gt;To have the screen as a picture too, use &lt;b&gt;"File" › "Save Image"&lt;/b&gt;.&lt;/p&gt;
&lt;p&gt;The format depends on the extension you give the file's name: .png, .bmp, .jpg or
.gif.&lt;/p&gt;
&lt;p&gt;PNG keeps the exact colours; JPEG alters them slightly.&lt;/p&gt;
&lt;p&gt;The picture is handy as a preview, but the game uses the .raw file.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Usarlo nel gioco</source>
        <translation>Using it in the game</translation>
    </message>
    <message>
        <source>&lt;p&gt;Il file .raw salvato in "4BPP" è la mappa di uno sfondo a tile in modalità
testo: ogni voce dice quale tile mostrare in una cella dello schermo, con quale palette e
con quali flip.&lt;/p&gt;
&lt;p&gt;Per vederlo nel gioco:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;carica la grafica dei tile del tileset nella memoria video della console;&lt;/li&gt;
&lt;li&gt;carica i colori della palette nella memoria delle palette;&lt;/li&gt;
&lt;li&gt;copia la mappa nel blocco dello schermo usato dallo sfondo.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;La mappa è larga 32 tile come il blocco dello schermo, quindi le righe si copiano una
dopo l'altra così come sono.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The .raw file saved in "4BPP" is the map of a tiled background in text
mode: each entry says which tile to show in a cell of the screen, with which palette and
with which flips.&lt;/p&gt;
&lt;p&gt;To see it in the game:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;load the graphics of the tileset's tiles into the console's video memory;&lt;/li&gt;
&lt;li&gt;load the palette's colours into the palette memory;&lt;/li&gt;
&lt;li&gt;copy the map into the screen block the background uses.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;The map is 32 tiles wide like the screen block, so the rows are copied one
after another just as they are.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tutorial - Creare Introduzioni con Quendrel</source>
        <translation>Tutorial - Creating Intros with Quendrel</translation>
    </message>
    <message>
        <source>Indietro</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Avanti</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Passo %1 di %2</source>
        <translation>Step %1 of %2</translation>
    </message>
</context>
</TS>
