<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>Quendrel</name>
    <message>
        <source>Quendrel - %1</source>
        <translation>Quendrel - %1</translation>
    </message>
    <message>
        <source>Quendrel - %1*</source>
        <translation>Quendrel - %1*</translation>
    </message>
    <message>
        <source>Senza titolo</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>TileSet</source>
        <translation>TileSet</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Raw</translation>
    </message>
    <message>
        <source>Info Tileset</source>
        <translation>Tileset Info</translation>
    </message>
    <message>
        <source>Info RAW</source>
        <translation>RAW Info</translation>
    </message>
    <message>
        <source>N°</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Flip Orizzontale</source>
        <translation>Horizontal Flip</translation>
    </message>
    <message>
        <source>Flip Verticale</source>
        <translation>Vertical Flip</translation>
    </message>
    <message>
        <source>Grandezza:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Altezza:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Larghezza:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>&lt;Palette&gt;</source>
        <translation>&lt;Palette&gt;</translation>
    </message>
    <message>
        <source>Palette:</source>
        <translation>Palette:</translation>
    </message>
    <message>
        <source>Raw [X = %1 || Y = %2]</source>
        <translation>Raw [X = %1 || Y = %2]</translation>
    </message>
    <message>
        <source>Tileset [X = %1 || Y = %2]</source>
        <translation>Tileset [X = %1 || Y = %2]</translation>
    </message>
    <message>
        <source>N° %1</source>
        <translation>No. %1</translation>
    </message>
    <message>
        <source>Palette: %1</source>
        <translation>Palette: %1</translation>
    </message>
    <message>
        <source>Pal %1 [%2]</source>
        <translation>Pal %1 [%2]</translation>
    </message>
    <message>
        <source>Coordinate TileSet: X: %1 Y: %2 </source>
        <translation>TileSet coordinates: X: %1 Y: %2 </translation>
    </message>
    <message>
        <source>Dimensioni TileMap: Altezza %1 Larghezza: %2  </source>
        <translation>TileMap size: Height %1 Width: %2  </translation>
    </message>
    <message>
        <source>%1 - TileSet a colori reali: le palette non si possono mostrare</source>
        <translation>%1 - Truecolour TileSet: the palettes cannot be shown</translation>
    </message>
    <message>
        <source>File</source>
        <comment>menu</comment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Apri TileSet</source>
        <comment>menu</comment>
        <translation>Open &amp;TileSet</translation>
    </message>
    <message>
        <source>Apri TileMap</source>
        <comment>menu</comment>
        <translation>Open Tile&amp;Map</translation>
    </message>
    <message>
        <source>Salva TileMap</source>
        <comment>menu</comment>
        <translation>&amp;Save TileMap</translation>
    </message>
    <message>
        <source>Salva TileMap con nome...</source>
        <comment>menu</comment>
        <translation>Save TileMap &amp;As...</translation>
    </message>
    <message>
        <source>Salva Immagine</source>
        <comment>menu</comment>
        <translation>Save &amp;Image</translation>
    </message>
    <message>
        <source>Esci</source>
        <comment>menu</comment>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Modifica</source>
        <comment>menu</comment>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Annulla</source>
        <comment>menu</comment>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Ripeti</source>
        <comment>menu</comment>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Annulla %1</source>
        <comment>menu</comment>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <source>Ripeti %1</source>
        <comment>menu</comment>
        <translation>&amp;Redo %1</translation>
    </message>
    <message>
        <source>Visualizza</source>
        <comment>menu</comment>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Carica palette...</source>
        <comment>menu</comment>
        <translation>&amp;Load Palette...</translation>
    </message>
    <message>
        <source>Palette del TileSet</source>
        <comment>menu</comment>
        <translation>&amp;TileSet Palette</translation>
    </message>
    <message>
        <source>Mostra colori delle palette</source>
        <comment>menu</comment>
        <translation>&amp;Show Palette Colours</translation>
    </message>
    <message>
        <source>Strumenti</source>
        <comment>menu</comment>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Metodo</source>
        <comment>menu</comment>
        <translation>Method</translation>
    </message>
    <message>
        <source>4BPP</source>
        <comment>menu</comment>
        <translation>4BPP</translation>
    </message>
    <message>
        <source>8BPP</source>
        <comment>menu</comment>
        <translation>8BPP</translation>
    </message>
    <message>
        <source>8BPP testo</source>
        <comment>menu</comment>
        <translation>8BPP Text</translation>
    </message>
    <message>
        <source>Dimensioni RAW</source>
        <comment>menu</comment>
        <translation>RAW Size</translation>
    </message>
    <message>
        <source>Incrementa Altezza</source>
        <comment>menu</comment>
        <translation>Increase Height</translation>
    </message>
    <message>
        <source>Decrementa Altezza</source>
        <comment>menu</comment>
        <translation>Decrease Height</translation>
    </message>
    <message>
        <source>Incrementa Larghezza</source>
        <comment>menu</comment>
        <translation>Increase Width</translation>
    </message>
    <message>
        <source>Decrementa Larghezza</source>
        <comment>menu</comment>
        <translation>Decrease Width</translation>
    </message>
    <message>
        <source>Imposta dimensioni...</source>
        <comment>menu</comment>
        <translation>&amp;Set Size...</translation>
    </message>
    <message>
        <source>Dimensioni Predefinite</source>
        <comment>menu</comment>
        <translation>Preset Sizes</translation>
    </message>
    <message>
        <source>Intro R/S &amp; FR/LF (4 BPP)</source>
        <comment>menu</comment>
        <translation>Intro R/S &amp;&amp; FR/LF (4 BPP)</translation>
    </message>
    <message>
        <source>Mappa R/S (8BPP)</source>
        <comment>menu</comment>
        <translation>Map R/S (8BPP)</translation>
    </message>
    <message>
        <source>Ridisegna Immagine</source>
        <comment>menu</comment>
        <translation>Redraw Image</translation>
    </message>
    <message>
        <source>Cancella Immagine</source>
        <comment>menu</comment>
        <translation>Clear Image</translation>
    </message>
    <message>
        <source>Cambio di Tutte le Palette</source>
        <comment>menu</comment>
        <translation>Change All Palettes</translation>
    </message>
    <message>
        <source>Palette %1</source>
        <comment>menu</comment>
        <translation>Palette %1</translation>
    </message>
    <message>
        <source>Importa</source>
        <comment>menu</comment>
        <translation>Import</translation>
    </message>
    <message>
        <source>TileSet</source>
        <comment>menu</comment>
        <translation>TileSet</translation>
    </message>
    <message>
        <source>TileMap</source>
        <comment>menu</comment>
        <translation>TileMap</translation>
    </message>
    <message>
        <source>Intro Ruby</source>
        <comment>menu</comment>
        <translation>Intro Ruby</translation>
    </message>
    <message>
        <source>Intro Sapphire</source>
        <comment>menu</comment>
        <translation>Intro Sapphire</translation>
    </message>
    <message>
        <source>Intro Fire Red</source>
        <comment>menu</comment>
        <translation>Intro Fire Red</translation>
    </message>
    <message>
        <source>Intro Leaf Green</source>
        <comment>menu</comment>
        <translation>Intro Leaf Green</translation>
    </message>
    <message>
        <source>Intro Emerald</source>
        <comment>menu</comment>
        <translation>Intro Emerald</translation>
    </message>
    <message>
        <source>Mappa R/S</source>
        <comment>menu</comment>
        <translation>Map R/S</translation>
    </message>
    <message>
        <source>Tutorial - Creare Introduzioni In RF/LF</source>
        <comment>menu</comment>
        <translation>Tutorial - Creating Intros In RF/LF</translation>
    </message>
    <message>
        <source>Informazioni</source>
        <comment>menu</comment>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Info sul programma</source>
        <comment>menu</comment>
        <translation>About the Program</translation>
    </message>
    <message>
        <source>pittura</source>
        <translation>painting</translation>
    </message>
    <message>
        <source>riempimento</source>
        <translation>filling</translation>
    </message>
    <message>
        <source>ridisegno dell'immagine</source>
        <translation>redrawing the image</translation>
    </message>
    <message>
        <source>cancellazione dell'immagine</source>
        <translation>clearing the image</translation>
    </message>
    <message>
        <source>ridimensionamento</source>
        <translation>resizing</translation>
    </message>
    <message>
        <source>dimensioni predefinite</source>
        <translation>preset size</translation>
    </message>
    <message>
        <source>cambio di metodo</source>
        <translation>changing the method</translation>
    </message>
    <message>
        <source>cambio di palette</source>
        <translation>changing the palette</translation>
    </message>
    <message>
        <source>apertura del TileSet</source>
        <translation>opening the TileSet</translation>
    </message>
    <message>
        <source>importazione del TileSet</source>
        <translation>importing the TileSet</translation>
    </message>
    <message>
        <source>apertura del TileMap</source>
        <translation>opening the TileMap</translation>
    </message>
    <message>
        <source>importazione del TileMap</source>
        <translation>importing the TileMap</translation>
    </message>
    <message>
        <source>Apri</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Apri RAW</source>
        <translation>Open RAW</translation>
    </message>
    <message>
        <source>Salva RAW</source>
        <translation>Save RAW</translation>
    </message>
    <message>
        <source>Carica palette</source>
        <translation>Load Palette</translation>
    </message>
    <message>
        <source>All Supported Format (gif; bmp; jpg; jpeg; dib; png; 4bpp; 8bpp)</source>
        <translation>All Supported Formats (gif; bmp; jpg; jpeg; dib; png; 4bpp; 8bpp)</translation>
    </message>
    <message>
        <source>File RAW</source>
        <translation>RAW Files</translation>
    </message>
    <message>
        <source>Tutti i file</source>
        <translation>All Files</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palettes</translation>
    </message>
    <message>
        <source>Sì</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Colonne:</source>
        <translation>&amp;Columns:</translation>
    </message>
    <message>
        <source>&amp;Righe:</source>
        <translation>&amp;Rows:</translation>
    </message>
    <message>
        <source>Dimensioni attuali</source>
        <translation>Current Size</translation>
    </message>
    <message>
        <source>Apri TileSet</source>
        <translation>Open TileSet</translation>
    </message>
    <message>
        <source>Apri TileMap</source>
        <translation>Open TileMap</translation>
    </message>
    <message>
        <source>Salva TileMap</source>
        <translation>Save TileMap</translation>
    </message>
    <message>
        <source>Salva Immagine</source>
        <translation>Save Image</translation>
    </message>
    <message>
        <source>Imposta dimensioni</source>
        <translation>Set Size</translation>
    </message>
    <message>
        <source>Impossibile continuare</source>
        <translation>Cannot Continue</translation>
    </message>
    <message>
        <source>Colonne e righe della mappa, da 1 a 256.</source>
        <translation>The map's columns and rows, from 1 to 256.</translation>
    </message>
    <message>
        <source>Operazione completata!</source>
        <translation>Operation completed!</translation>
    </message>
    <message>
        <source>TileMap Salvato con successo!</source>
        <translation>TileMap saved successfully!</translation>
    </message>
    <message>
        <source>Il file selezionato è utilizzato da un altro programma, l'operazione verrà annullata.</source>
        <translation>The selected file is in use by another program; the operation will be cancelled.</translation>
    </message>
    <message>
        <source>Il TileMap contiene modifiche non salvate. Vuoi salvarle?</source>
        <translation>The TileMap has unsaved changes. Do you want to save them?</translation>
    </message>
    <message>
        <source>Si è verificato un errore durante il caricamento. Vuoi continuare ugualmente a caricare?
%1</source>
        <translation>An error occurred while loading. Do you want to go on loading anyway?
%1</translation>
    </message>
    <message>
        <source>Impossibile leggere il file: %1.</source>
        <translation>Cannot read the file: %1.</translation>
    </message>
    <message>
        <source>Nessun TileSet è stato aperto.</source>
        <translation>No TileSet has been opened.</translation>
    </message>
    <message>
        <source>Il tile %1 non è nel TileSet.</source>
        <translation>Tile %1 is not in the TileSet.</translation>
    </message>
    <message>
        <source>Il tile %1 non è nel TileSet (%2 celle nominano tile che il TileSet non ha: saranno disegnate vuote).</source>
        <translation>Tile %1 is not in the TileSet (%2 cells name tiles the TileSet does not have: they will be drawn empty).</translation>
    </message>
    <message>
        <source>Il file è vuoto.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>Il file ha %1 byte, la mappa ne richiede %2.</source>
        <translation>The file has %1 bytes, the map needs %2.</translation>
    </message>
    <message>
        <source>Impossibile caricare il TileSet incorporato "%1": %2.</source>
        <translation>Cannot load the built-in TileSet "%1": %2.</translation>
    </message>
    <message>
        <source>Impossibile salvare l'immagine: %1.</source>
        <translation>Cannot save the image: %1.</translation>
    </message>
    <message>
        <source>Impossibile avviare il tutorial: %1.</source>
        <translation>Cannot start the tutorial: %1.</translation>
    </message>
    <message>
        <source>il file è troppo grande per essere una palette.</source>
        <translation>the file is too large to be a palette.</translation>
    </message>
    <message>
        <source>Il file palette contiene più di 256 colori.</source>
        <translation>The palette file holds more than 256 colours.</translation>
    </message>
    <message>
        <source>Il file palette non contiene colori.</source>
        <translation>The palette file holds no colours.</translation>
    </message>
    <message>
        <source>La riga %1 del file palette non contiene tre valori tra 0 e 255.</source>
        <translation>Line %1 of the palette file does not hold three values from 0 to 255.</translation>
    </message>
    <message>
        <source>La riga 2 del file palette non contiene la versione 0100 del formato JASC-PAL.</source>
        <translation>Line 2 of the palette file does not hold version 0100 of the JASC-PAL format.</translation>
    </message>
    <message>
        <source>La riga 3 del file palette non contiene il numero dei colori.</source>
        <translation>Line 3 of the palette file does not hold the number of colours.</translation>
    </message>
    <message>
        <source>Il file palette dichiara %1 colori ma ne contiene %2.</source>
        <translation>The palette file declares %1 colours but holds %2.</translation>
    </message>
    <message>
        <source>Il file palette RIFF non contiene il blocco dei colori.</source>
        <translation>The RIFF palette file holds no block of colours.</translation>
    </message>
    <message>
        <source>Il file palette RIFF dichiara %1 colori ma finisce al byte %2: ne mancano %3.</source>
        <translation>The RIFF palette file declares %1 colours but ends at byte %2: %3 are missing.</translation>
    </message>
    <message>
        <source>Il file palette ha un numero dispari di byte: il byte %1 è incompleto.</source>
        <translation>The palette file has an odd number of bytes: byte %1 is incomplete.</translation>
    </message>
    <message>
        <source>Il file palette è vuoto.</source>
        <translation>The palette file is empty.</translation>
    </message>
    <message>
        <source>spazio su disco esaurito</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>quota del disco esaurita</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>la cartella non esiste</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>il nome scelto è quello di una cartella</source>
        <translation>the name chosen is that of a folder</translation>
    </message>
    <message>
        <source>il nome del file è troppo lungo</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>il nome del file non è valido</source>
        <translation>the file name is not valid</translation>
    </message>
    <message>
        <source>il file supera la dimensione massima consentita</source>
        <translation>the file exceeds the largest size allowed</translation>
    </message>
    <message>
        <source>errore di lettura o scrittura del disco</source>
        <translation>error reading or writing the disk</translation>
    </message>
    <message>
        <source>troppi file aperti</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>il file è occupato</source>
        <translation>the file is busy</translation>
    </message>
    <message>
        <source>accesso negato</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>il sistema non permette di modificare il file (può essere protetto o di sola aggiunta)</source>
        <translation>the system does not allow the file to be changed (it may be protected or append-only)</translation>
    </message>
    <message>
        <source>il disco è protetto in scrittura</source>
        <translation>the disk is write-protected</translation>
    </message>
    <message>
        <source>troppi collegamenti simbolici uno dentro l'altro</source>
        <translation>too many symbolic links one inside another</translation>
    </message>
    <message>
        <source>memoria insufficiente</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>il collegamento simbolico punta a un file che non esiste</source>
        <translation>the symbolic link points to a file that does not exist</translation>
    </message>
    <message>
        <source>il nome scelto non è quello di un file normale</source>
        <translation>the name chosen is not that of a regular file</translation>
    </message>
    <message>
        <source>errore di sistema n. %1</source>
        <translation>system error no. %1</translation>
    </message>
    <message>
        <source>il file non esiste</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>il file non può essere letto</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>il file non può essere letto: %1</source>
        <translation>the file cannot be read: %1</translation>
    </message>
    <message>
        <source>il file non è un'immagine valida (sono accettati GIF, BMP, JPEG e PNG)</source>
        <translation>the file is not a valid picture (GIF, BMP, JPEG and PNG are accepted)</translation>
    </message>
    <message>
        <source>il file è danneggiato o incompleto</source>
        <translation>the file is damaged or incomplete</translation>
    </message>
    <message>
        <source>l'immagine è troppo grande</source>
        <translation>the picture is too large</translation>
    </message>
    <message>
        <source>il file JPEG ha più di %1 scansioni: aprirlo bloccherebbe il programma</source>
        <translation>the JPEG file has more than %1 scans: opening it would freeze the program</translation>
    </message>
    <message>
        <source>il TileSet incorporato "%1" manca dal programma</source>
        <translation>the built-in TileSet "%1" is missing from the program</translation>
    </message>
    <message>
        <source>errore sconosciuto</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>errore di scrittura</source>
        <translation>write error</translation>
    </message>
    <message>
        <source>impossibile scrivere il file: %1</source>
        <translation>cannot write the file: %1</translation>
    </message>
    <message>
        <source>l'immagine è vuota</source>
        <translation>the picture is empty</translation>
    </message>
    <message>
        <source>nome del file non valido</source>
        <translation>file name not valid</translation>
    </message>
    <message>
        <source>esiste una cartella con questo nome</source>
        <translation>a folder with this name exists</translation>
    </message>
    <message>
        <source>l'immagine è troppo grande per il formato GIF: salvala in formato PNG</source>
        <translation>the picture is too large for the GIF format: save it as PNG</translation>
    </message>
    <message>
        <source>l'immagine ha più di 256 colori: salvala in formato PNG</source>
        <translation>the picture has more than 256 colours: save it as PNG</translation>
    </message>
    <message>
        <source>errore nella codifica GIF</source>
        <translation>GIF encoding error</translation>
    </message>
    <message>
        <source>errore nella codifica PNG</source>
        <translation>PNG encoding error</translation>
    </message>
    <message>
        <source>errore nella codifica JPEG</source>
        <translation>JPEG encoding error</translation>
    </message>
    <message>
        <source>errore nella codifica BMP</source>
        <translation>BMP encoding error</translation>
    </message>
    <message>
        <source>il programma non si trova nella cartella di Quendrel</source>
        <translation>the program is not in Quendrel's folder</translation>
    </message>
    <message>
        <source>il sistema non ha potuto avviarlo (%1)</source>
        <translation>the system could not start it (%1)</translation>
    </message>
    <message>
        <source>il file manca o non è un programma eseguibile</source>
        <translation>the file is missing or is not an executable program</translation>
    </message>
    <message>
        <source>il programma si è chiuso subito</source>
        <translation>the program closed at once</translation>
    </message>
    <message>
        <source>il programma non ha risposto in tempo</source>
        <translation>the program did not answer in time</translation>
    </message>
    <message>
        <source>errore di comunicazione con il programma</source>
        <translation>error communicating with the program</translation>
    </message>
    <message>
        <source>Informazioni</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Creato dal team di Quendrel</source>
        <translation>Made by the Quendrel team</translation>
    </message>
    <message>
        <source>Grazie a tutti i collaboratori di Quendrel per il loro lavoro.</source>
        <translation>Thanks to all of Quendrel's contributors for their work.</translation>
    </message>
    <message>
        <source>Versione: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>nessuno schermo disponibile (DISPLAY non impostato); avvia l'editor da una sessione grafica.</source>
        <translation>no screen available (DISPLAY is not set); start the editor from a graphical session.</translation>
    </message>
    <message>
        <source>l'opzione --lang vuole una lingua: it oppure en</source>
        <translation>the --lang option wants a language: it or en</translation>
    </message>
    <message>
        <source>lingua sconosciuta "%1" per --lang (ammesse: it, en)</source>
        <translation>unknown language "%1" for --lang (allowed: it, en)</translation>
    </message>
    <message>
        <source>Errore nella disposizione della finestra: %1.</source>
        <translation>Error in the window's layout: %1.</translation>
    </message>
    <message>
        <source>il controllo "%1" non esiste</source>
        <translation>the control "%1" does not exist</translation>
    </message>
    <message>
        <source>il controllo "%1" non è %2</source>
        <translation>the control "%1" is not %2</translation>
    </message>
    <message>
        <source>il contenitore "%1" del controllo "%2" non esiste</source>
        <translation>the container "%1" of the control "%2" does not exist</translation>
    </message>
    <message>
        <source>il contenitore "%1" deve venire prima del controllo "%2" nella tabella</source>
        <translation>the container "%1" must come before the control "%2" in the table</translation>
    </message>
    <message>
        <source>la voce di menu "%1" non esiste</source>
        <translation>the menu item "%1" does not exist</translation>
    </message>
    <message>
        <source>il menu "%1" della voce "%2" non esiste</source>
        <translation>the menu "%1" of the item "%2" does not exist</translation>
    </message>
    <message>
        <source>il menu "%1" deve venire prima della voce "%2" nella tabella</source>
        <translation>the menu "%1" must come before the item "%2" in the table</translation>
    </message>
    <message>
        <source>la finestra di dialogo "%1" non esiste</source>
        <translation>the dialog "%1" does not exist</translation>
    </message>
    <message>
        <source>la riga "%1" porta al membro %2, che si chiama "%3"</source>
        <translation>the row "%1" leads to the member %2, which is named "%3"</translation>
    </message>
    <message>
        <source>%1 "%2" compare più di una volta</source>
        <translation>%1 "%2" appears more than once</translation>
    </message>
    <message>
        <source>il controllo</source>
        <translation>the control</translation>
    </message>
    <message>
        <source>la voce di menu</source>
        <translation>the menu item</translation>
    </message>
    <message>
        <source>la finestra di dialogo</source>
        <translation>the dialog</translation>
    </message>
    <message>
        <source>una cornice</source>
        <translation>a frame</translation>
    </message>
    <message>
        <source>un contenitore</source>
        <translation>a container</translation>
    </message>
    <message>
        <source>una vista di immagine</source>
        <translation>a picture view</translation>
    </message>
    <message>
        <source>una forma</source>
        <translation>a shape</translation>
    </message>
    <message>
        <source>una barra di scorrimento</source>
        <translation>a scroll bar</translation>
    </message>
    <message>
        <source>una linea</source>
        <translation>a line</translation>
    </message>
    <message>
        <source>un'etichetta</source>
        <translation>a label</translation>
    </message>
    <message>
        <source>una casella di controllo</source>
        <translation>a check box</translation>
    </message>
    <message>
        <source>un pulsante</source>
        <translation>a button</translation>
    </message>
    <message>
        <source>una casella combinata</source>
        <translation>a combo box</translation>
    </message>
    <message>
        <source>una barra di stato</source>
        <translation>a status bar</translation>
    </message>
    <message>
        <source>di un tipo conosciuto</source>
        <translation>of a known kind</translation>
    </message>
    <message>
        <source>File recenti</source>
        <comment>menu</comment>
        <translation>&amp;Recent files</translation>
    </message>
    <message>
        <source>Rimuovi i file mancanti</source>
        <comment>menu</comment>
        <translation>&amp;Remove missing files</translation>
    </message>
    <message>
        <source>File recente</source>
        <comment>menu</comment>
        <translation>Recent file</translation>
    </message>
    <message>
        <source>Taglia</source>
        <comment>menu</comment>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>Copia</source>
        <comment>menu</comment>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Incolla</source>
        <comment>menu</comment>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Elimina</source>
        <comment>menu</comment>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Usa come pennello</source>
        <comment>menu</comment>
        <translation>Use as &amp;brush</translation>
    </message>
    <message>
        <source>Deseleziona</source>
        <comment>menu</comment>
        <translation>Dese&amp;lect</translation>
    </message>
    <message>
        <source>taglio</source>
        <translation>cut</translation>
    </message>
    <message>
        <source>incolla</source>
        <translation>paste</translation>
    </message>
    <message>
        <source>cancellazione</source>
        <translation>deletion</translation>
    </message>
    <message>
        <source>riempimento dell'area</source>
        <translation>area fill</translation>
    </message>
    <message>
        <source>sostituzione</source>
        <translation>replacement</translation>
    </message>
    <message>
        <source>nessuno</source>
        <translation>none</translation>
    </message>
    <message>
        <source>O</source>
        <translation>H</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>OV</source>
        <translation>HV</translation>
    </message>
    <message>
        <source>Cella %1, %2 - vuota</source>
        <translation>Cell %1, %2 - empty</translation>
    </message>
    <message>
        <source>Cella %1, %2 - tile %3, palette %4, flip %5</source>
        <translation>Cell %1, %2 - tile %3, palette %4, flip %5</translation>
    </message>
    <message>
        <source>Cella %1, %2 - tile %3, palette %4</source>
        <translation>Cell %1, %2 - tile %3, palette %4</translation>
    </message>
    <message>
        <source>Cella %1, %2 - tile %3, flip %4</source>
        <translation>Cell %1, %2 - tile %3, flip %4</translation>
    </message>
    <message>
        <source>Cella %1, %2 - tile %3</source>
        <translation>Cell %1, %2 - tile %3</translation>
    </message>
    <message>
        <source>Per aprire un TileMap apri prima un TileSet: le celle si disegnano con i suoi tile.</source>
        <translation>To open a TileMap, open a TileSet first: the cells are drawn with its tiles.</translation>
    </message>
    <message>
        <source>Aggiungi una colonna alla mappa</source>
        <translation>Add a column to the map</translation>
    </message>
    <message>
        <source>Aggiungi una riga alla mappa</source>
        <translation>Add a row to the map</translation>
    </message>
    <message>
        <source>Allarga il blocco di due tile</source>
        <translation>Widen the block by two tiles</translation>
    </message>
    <message>
        <source>Allarga il blocco di un tile</source>
        <translation>Widen the block by one tile</translation>
    </message>
    <message>
        <source>Alza il blocco di due tile</source>
        <translation>Make the block two tiles taller</translation>
    </message>
    <message>
        <source>Alza il blocco di un tile</source>
        <translation>Make the block one tile taller</translation>
    </message>
    <message>
        <source>Anteprima del tile</source>
        <translation>Tile preview</translation>
    </message>
    <message>
        <source>Barra di stato</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>Contenitore del TileSet</source>
        <translation>TileSet container</translation>
    </message>
    <message>
        <source>Contenitore della mappa</source>
        <translation>Map container</translation>
    </message>
    <message>
        <source>Forma del contorno</source>
        <translation>Outline shape</translation>
    </message>
    <message>
        <source>Forma precedente del contorno</source>
        <translation>Previous outline shape</translation>
    </message>
    <message>
        <source>Forma successiva del contorno</source>
        <translation>Next outline shape</translation>
    </message>
    <message>
        <source>I pulsanti che cambiano l'altezza del blocco</source>
        <translation>The buttons that change the block's height</translation>
    </message>
    <message>
        <source>I pulsanti che cambiano l'altezza della mappa</source>
        <translation>The buttons that change the map's height</translation>
    </message>
    <message>
        <source>I pulsanti che cambiano la grandezza del blocco da disegnare</source>
        <translation>The buttons that change the size of the block to paint</translation>
    </message>
    <message>
        <source>I pulsanti che cambiano la larghezza del blocco</source>
        <translation>The buttons that change the block's width</translation>
    </message>
    <message>
        <source>I pulsanti che cambiano la larghezza della mappa</source>
        <translation>The buttons that change the map's width</translation>
    </message>
    <message>
        <source>Il blocco diventa due tile più alto</source>
        <translation>The block becomes two tiles taller</translation>
    </message>
    <message>
        <source>Il blocco diventa due tile più largo</source>
        <translation>The block becomes two tiles wider</translation>
    </message>
    <message>
        <source>Il blocco diventa due tile più largo e due tile più alto</source>
        <translation>The block becomes two tiles wider and two tiles taller</translation>
    </message>
    <message>
        <source>Il blocco diventa un tile più alto</source>
        <translation>The block becomes one tile taller</translation>
    </message>
    <message>
        <source>Il blocco diventa un tile più largo</source>
        <translation>The block becomes one tile wider</translation>
    </message>
    <message>
        <source>Il blocco diventa un tile più largo e un tile più alto</source>
        <translation>The block becomes one tile wider and one tile taller</translation>
    </message>
    <message>
        <source>Il contorno del blocco e del cursore prende la forma precedente</source>
        <translation>The outline of the block and the cursor takes the previous shape</translation>
    </message>
    <message>
        <source>Il contorno del blocco e del cursore prende la forma successiva</source>
        <translation>The outline of the block and the cursor takes the next shape</translation>
    </message>
    <message>
        <source>Il numero del tile scelto</source>
        <translation>The number of the chosen tile</translation>
    </message>
    <message>
        <source>Il prossimo disegno specchia il tile da sinistra a destra</source>
        <translation>The next paint mirrors the tile left to right</translation>
    </message>
    <message>
        <source>Il prossimo disegno specchia il tile dall'alto in basso</source>
        <translation>The next paint mirrors the tile top to bottom</translation>
    </message>
    <message>
        <source>Il tasto sinistro usa lo strumento scelto, il Pennello disegna il blocco scelto; il destro raccoglie un tile, e tenendo premuto Ctrl riempie la mappa, Maiuscole un'area di celle uguali, Alt sostituisce ogni cella uguale</source>
        <translation>The left button uses the chosen tool, the Brush paints the chosen block; the right one picks up a tile, and while holding Ctrl fills the map, Shift an area of equal cells, Alt replaces every equal cell</translation>
    </message>
    <message>
        <source>Il tile scelto ingrandito, specchiato come dicono i flip</source>
        <translation>The chosen tile enlarged, mirrored as the flips say</translation>
    </message>
    <message>
        <source>Ingrandisci il blocco di due tile</source>
        <translation>Enlarge the block by two tiles</translation>
    </message>
    <message>
        <source>Ingrandisci il blocco di un tile</source>
        <translation>Enlarge the block by one tile</translation>
    </message>
    <message>
        <source>L'area del TileSet: il TileSet aperto, da cui si scelgono i tile da disegnare</source>
        <translation>The TileSet area: the open TileSet, where the tiles to paint are chosen</translation>
    </message>
    <message>
        <source>L'area della mappa: la mappa che si sta disegnando, con la colonna e la riga indicate</source>
        <translation>The map area: the map being painted, with the column and row last pointed at</translation>
    </message>
    <message>
        <source>La mappa diventa una colonna più larga</source>
        <translation>The map becomes one column wider</translation>
    </message>
    <message>
        <source>La mappa diventa una colonna più stretta</source>
        <translation>The map becomes one column narrower</translation>
    </message>
    <message>
        <source>La mappa diventa una riga più alta</source>
        <translation>The map becomes one row taller</translation>
    </message>
    <message>
        <source>La mappa diventa una riga più bassa</source>
        <translation>The map becomes one row shorter</translation>
    </message>
    <message>
        <source>La palette che il prossimo disegno dà alle celle</source>
        <translation>The palette the next paint gives the cells</translation>
    </message>
    <message>
        <source>La palette scelta, in esadecimale</source>
        <translation>The chosen palette, in hexadecimal</translation>
    </message>
    <message>
        <source>Le coordinate nel TileSet, le dimensioni della mappa e il nome del TileSet</source>
        <translation>The coordinates in the TileSet, the map size and the TileSet's name</translation>
    </message>
    <message>
        <source>Le dimensioni della mappa: i pulsanti che aggiungono o tolgono una riga o una colonna</source>
        <translation>The map size: the buttons that add or remove a row or a column</translation>
    </message>
    <message>
        <source>Le informazioni sul tile: il tile scelto, i suoi flip, la grandezza del blocco e la palette</source>
        <translation>The tile information: the chosen tile, its flips, the block size and the palette</translation>
    </message>
    <message>
        <source>Mostra la parte del TileSet che entra nella finestra</source>
        <translation>Shows the part of the TileSet that fits in the window</translation>
    </message>
    <message>
        <source>Mostra la parte della mappa che entra nella finestra</source>
        <translation>Shows the part of the map that fits in the window</translation>
    </message>
    <message>
        <source>Riporta il blocco da disegnare a un solo tile</source>
        <translation>Brings the block to paint back to a single tile</translation>
    </message>
    <message>
        <source>Scompare quando si apre un TileSet</source>
        <translation>Disappears when a TileSet is opened</translation>
    </message>
    <message>
        <source>Scorrimento orizzontale del TileSet</source>
        <translation>TileSet horizontal scrolling</translation>
    </message>
    <message>
        <source>Scorrimento orizzontale della mappa</source>
        <translation>Map horizontal scrolling</translation>
    </message>
    <message>
        <source>Scorrimento verticale del TileSet</source>
        <translation>TileSet vertical scrolling</translation>
    </message>
    <message>
        <source>Scorrimento verticale della mappa</source>
        <translation>Map vertical scrolling</translation>
    </message>
    <message>
        <source>Segno del TileSet</source>
        <translation>TileSet mark</translation>
    </message>
    <message>
        <source>Segno della mappa</source>
        <translation>Map mark</translation>
    </message>
    <message>
        <source>Sposta la vista del TileSet di un tile a passo</source>
        <translation>Moves the TileSet view one tile a step</translation>
    </message>
    <message>
        <source>Sposta la vista della mappa di un tile a passo</source>
        <translation>Moves the map view one tile a step</translation>
    </message>
    <message>
        <source>Togli una colonna alla mappa</source>
        <translation>Remove a column from the map</translation>
    </message>
    <message>
        <source>Togli una riga alla mappa</source>
        <translation>Remove a row from the map</translation>
    </message>
    <message>
        <source>Un clic o un trascinamento sceglie i tile da disegnare</source>
        <translation>A click or a drag chooses the tiles to paint</translation>
    </message>
    <message>
        <source>Un esempio della forma del contorno del blocco</source>
        <translation>A sample of the block's outline shape</translation>
    </message>
    <message>
        <source>Vista del TileSet</source>
        <translation>TileSet view</translation>
    </message>
    <message>
        <source>Vista della mappa</source>
        <translation>Map view</translation>
    </message>
    <message>
        <source>Ingrandisci</source>
        <comment>menu</comment>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>Riduci</source>
        <comment>menu</comment>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>Dimensioni reali</source>
        <comment>menu</comment>
        <translation>&amp;Actual size</translation>
    </message>
    <message>
        <source>Griglia dei tile</source>
        <comment>menu</comment>
        <translation>Tile &amp;grid</translation>
    </message>
    <message>
        <source>Numeri dei tile</source>
        <comment>menu</comment>
        <translation>Tile &amp;numbers</translation>
    </message>
    <message>
        <source>Flip e palette delle celle</source>
        <comment>menu</comment>
        <translation>Cells' &amp;flips and palettes</translation>
    </message>
    <message>
        <source>Usa «quendrel --help» per l'elenco dei comandi e delle opzioni.</source>
        <translation>Use «quendrel --help» for the list of commands and options.</translation>
    </message>
    <message>
        <source>opzione sconosciuta «%1»</source>
        <translation>unknown option «%1»</translation>
    </message>
    <message>
        <source>l'opzione «%1» vuole un valore</source>
        <translation>the option «%1» needs a value</translation>
    </message>
    <message>
        <source>l'opzione «%1» è data più di una volta</source>
        <translation>the option «%1» is given more than once</translation>
    </message>
    <message>
        <source>l'opzione «%1» vale solo con il comando %2</source>
        <translation>the option «%1» only goes with the command %2</translation>
    </message>
    <message>
        <source>l'opzione «%1» vale solo con i comandi %2</source>
        <translation>the option «%1» only goes with the commands %2</translation>
    </message>
    <message>
        <source>l'opzione «%1» non vale per il comando %2 (vale con il comando %3)</source>
        <translation>the option «%1» does not go with the command %2 (it goes with the command %3)</translation>
    </message>
    <message>
        <source>l'opzione «%1» non vale per il comando %2 (vale con i comandi %3)</source>
        <translation>the option «%1» does not go with the command %2 (it goes with the commands %3)</translation>
    </message>
    <message>
        <source>il comando %1 vuole l'opzione «%2»</source>
        <translation>the command %1 needs the option «%2»</translation>
    </message>
    <message>
        <source>il comando %1 prende i file con le sue opzioni: «%2» è di troppo</source>
        <translation>the command %1 takes its files with its options: «%2» is one too many</translation>
    </message>
    <message>
        <source>la finestra apre un TileSet e un TileMap: «%1» è di troppo</source>
        <translation>the window opens one TileSet and one TileMap: «%1» is one too many</translation>
    </message>
    <message>
        <source>dimensioni non valide «%1»: scrivi colonne x righe, da 1 a 256 ciascuna (per esempio 32x32)</source>
        <translation>invalid size «%1»: write columns x rows, each from 1 to 256 (for example 32x32)</translation>
    </message>
    <message>
        <source>modo non valido «%1» per «%2»: scegli 4bpp, 8bpp o 8bpp-text</source>
        <translation>invalid mode «%1» for «%2»: choose 4bpp, 8bpp or 8bpp-text</translation>
    </message>
    <message>
        <source>formato non valido «%1» per «--to»: scegli 4bpp, 8bpp, 8bpp-text, c o asm</source>
        <translation>invalid format «%1» for «--to»: choose 4bpp, 8bpp, 8bpp-text, c or asm</translation>
    </message>
    <message>
        <source>formato d'immagine sconosciuto per «%1»: il nome deve finire in .png, .bmp, .gif o .jpg</source>
        <translation>unknown picture format for «%1»: the name must end in .png, .bmp, .gif or .jpg</translation>
    </message>
    <message>
        <source>«%1» è il nome dell'intestazione che il sorgente C porta con sé: scegli un nome che finisca in .c</source>
        <translation>«%1» is the name of the header the C source comes with: choose a name ending in .c</translation>
    </message>
    <message>
        <source>Il file è più grande di qualunque mappa: 256 × 256 celle sono %1 byte in %2.</source>
        <translation>The file is larger than any map: 256 × 256 cells are %1 bytes in %2.</translation>
    </message>
    <message>
        <source>Il file ha %1 byte, ma la mappa di %2 × %3 celle ne richiede %4 in %5.</source>
        <translation>The file has %1 bytes, but the map of %2 × %3 cells needs %4 in %5.</translation>
    </message>
    <message>
        <source>Il file ha %1 byte, %2, ma la mappa più probabile, di %3 × %4 celle, non ha tante celle; nessuna mappa da 1 a 256 colonne e righe le ha.</source>
        <translation>The file has %1 bytes, %2, but the likeliest map, of %3 × %4 cells, does not have that many cells; no map of 1 to 256 columns and rows has them.</translation>
    </message>
    <message>
        <source>Il file ha %1 byte, %2, ma la mappa più probabile, di %3 × %4 celle, non ha tante celle: indica con --size una delle dimensioni che le hanno (%5).</source>
        <translation>The file has %1 bytes, %2, but the likeliest map, of %3 × %4 cells, does not have that many cells: give with --size one of the sizes that have them (%5).</translation>
    </message>
    <message>
        <source>%1 cella usa un tile oltre FF (la prima in colonna %2, riga %3, il tile %4)</source>
        <translation>%1 cell uses a tile above FF (the first at column %2, row %3, tile %4)</translation>
    </message>
    <message>
        <source>%1 celle usano un tile oltre FF (la prima in colonna %2, riga %3, il tile %4)</source>
        <translation>%1 cells use a tile above FF (the first at column %2, row %3, tile %4)</translation>
    </message>
    <message>
        <source>%1 cella ha una palette diversa da 0 (la prima in colonna %2, riga %3, la palette %4)</source>
        <translation>%1 cell has a palette other than 0 (the first at column %2, row %3, palette %4)</translation>
    </message>
    <message>
        <source>%1 celle hanno una palette diversa da 0 (la prima in colonna %2, riga %3, la palette %4)</source>
        <translation>%1 cells have a palette other than 0 (the first at column %2, row %3, palette %4)</translation>
    </message>
    <message>
        <source>%1 cella è capovolta (la prima in colonna %2, riga %3)</source>
        <translation>%1 cell is flipped (the first at column %2, row %3)</translation>
    </message>
    <message>
        <source>%1 celle sono capovolte (la prima in colonna %2, riga %3)</source>
        <translation>%1 cells are flipped (the first at column %2, row %3)</translation>
    </message>
    <message>
        <source>TileSet a colori reali: le palette non si possono mostrare (--palette vuole un TileSet a colori indicizzati: GIF, o PNG e BMP con tavolozza).</source>
        <translation>True-colour TileSet: the palettes cannot be shown (--palette needs a TileSet in indexed colours: GIF, or PNG and BMP with a palette).</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file: %1.</source>
        <translation>Cannot write the file: %1.</translation>
    </message>
    <message>
        <source>Impossibile avviare la parte del programma che apre la finestra e le immagini: %1.</source>
        <translation>Cannot start the part of the program that opens the window and pictures: %1.</translation>
    </message>
    <message>
        <source>1 cella nomina il tile %1, che il TileSet non ha: è disegnata vuota.</source>
        <translation>1 cell names tile %1, which the TileSet does not have: it is drawn empty.</translation>
    </message>
    <message>
        <source>%1 celle nominano tile che il TileSet non ha (il primo è il tile %2): sono disegnate vuote.</source>
        <translation>%1 cells name tiles the TileSet does not have (the first is tile %2): they are drawn empty.</translation>
    </message>
    <message>
        <source>Zoom %1×</source>
        <translation>Zoom %1×</translation>
    </message>
    <message>
        <source>Impossibile scrivere sullo standard output.</source>
        <translation>Cannot write to standard output.</translation>
    </message>
    <message>
        <source>Impossibile scrivere sullo standard output: %1.</source>
        <translation>Cannot write to standard output: %1.</translation>
    </message>
    <message>
        <source>Le impostazioni %1 non sono un file: l&apos;editor parte da quelle predefinite e non le tocca</source>
        <translation>The settings %1 are not a file: the editor starts from the defaults and leaves them alone</translation>
    </message>
    <message>
        <source>lo schermo «%1» (DISPLAY) non risponde: nessun server grafico è in ascolto lì; avvia l&apos;editor da una sessione grafica.</source>
        <translation>the display «%1» (DISPLAY) does not answer: no graphical server listens there; start the editor from a graphical session.</translation>
    </message>
    <message>
        <source>Il file ha %1 byte in %2: la mappa di %3 × %4 celle ne tiene %5 e l&apos;ultimo byte, che non fa una cella intera, andrebbe perso.</source>
        <translation>The file has %1 bytes in %2: the map of %3 × %4 cells holds %5 of them, and the last byte, which is not a whole cell, would be lost.</translation>
    </message>
    <message>
        <source>Il file è un testo, ma non una palette JASC-PAL né GIMP.</source>
        <translation>The file is text, but not a JASC-PAL or GIMP palette.</translation>
    </message>
    <message>
        <source>Il file non è una palette riconosciuta: JASC-PAL, GIMP, RIFF, o parole BGR555 in un file .gbapal, .bin o .pal.</source>
        <translation>The file is not a palette this program knows: JASC-PAL, GIMP, RIFF, or BGR555 words in a .gbapal, .bin or .pal file.</translation>
    </message>
    <message>
        <source>il file JPEG ripassa l&apos;immagine troppe volte per la sua grandezza: aprirlo bloccherebbe il programma</source>
        <translation>the JPEG file goes over the picture too many times for its size: opening it would hold the program up</translation>
    </message>
    <message>
        <source>%1: %2 byte in %3, %4 e %5 byte che non fa una cella intera</source>
        <translation>%1: %2 bytes in %3, %4 and %5 bytes that do not make a whole cell</translation>
    </message>
    <message>
        <source>%1: %2 byte in %3, %4</source>
        <translation>%1: %2 bytes in %3, %4</translation>
    </message>
    <message>
        <source>%1 cella</source>
        <translation>%1 cell</translation>
    </message>
    <message>
        <source>%1 celle</source>
        <translation>%1 cells</translation>
    </message>
    <message>
        <source>Dimensioni (colonne × righe): %1 (la più probabile), %2</source>
        <translation>Sizes (columns × rows): %1 (the likeliest), %2</translation>
    </message>
    <message>
        <source>Dimensioni (colonne × righe): %1 (la più probabile)</source>
        <translation>Sizes (columns × rows): %1 (the likeliest)</translation>
    </message>
    <message>
        <source>Dimensioni (colonne × righe): %1; la più probabile, %2 × %3, non ha esattamente %4</source>
        <translation>Sizes (columns × rows): %1; the likeliest, %2 × %3, does not have exactly %4</translation>
    </message>
    <message>
        <source>Dimensioni: nessuna da 1 a 256 colonne e righe ha esattamente %1; la più probabile è %2 × %3</source>
        <translation>Sizes: none of 1 to 256 columns and rows has exactly %1; the likeliest is %2 × %3</translation>
    </message>
    <message>
        <source>Tile: da %1 a %2, %3 diverso</source>
        <translation>Tiles: from %1 to %2, %3 distinct</translation>
    </message>
    <message>
        <source>Tile: da %1 a %2, %3 diversi</source>
        <translation>Tiles: from %1 to %2, %3 distinct</translation>
    </message>
    <message>
        <source>Tile: nessuno</source>
        <translation>Tiles: none</translation>
    </message>
    <message>
        <source>Palette: nessuna</source>
        <translation>Palettes: none</translation>
    </message>
    <message>
        <source>Palette: nessuna, il formato %1 non le registra</source>
        <translation>Palettes: none, the %1 format does not record them</translation>
    </message>
    <message>
        <source>Flip: nessuno</source>
        <translation>Flips: none</translation>
    </message>
    <message>
        <source>Flip: nessuno, il formato %1 non li registra</source>
        <translation>Flips: none, the %1 format does not record them</translation>
    </message>
    <message>
        <source>%1 in orizzontale</source>
        <translation>%1 horizontally</translation>
    </message>
    <message>
        <source>%1 in verticale</source>
        <translation>%1 vertically</translation>
    </message>
    <message>
        <source>%1 in entrambi i sensi</source>
        <translation>%1 both ways</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Il formato %1 non può contenere questo TileMap: %2.</source>
        <translation>The %1 format cannot hold this TileMap: %2.</translation>
    </message>
    <message>
        <source>Flip: %1</source>
        <translation>Flips: %1</translation>
    </message>
    <message>
        <source>4BPP</source>
        <translation>4BPP</translation>
    </message>
    <message>
        <source>8BPP</source>
        <translation>8BPP</translation>
    </message>
    <message>
        <source>8BPP testo</source>
        <translation>8BPP Text</translation>
    </message>
    <message>
        <source>Uso: quendrel [--mode MODO] [--layout ORDINE] [--size CxR] [TILESET [TILEMAP]]
     quendrel render --tileset TILESET... --map TILEMAP [--size CxR] [--mode MODO]
                     [--layout ORDINE] [--compress COMPR] [--first-tile N]
                     [--palette PALETTE [--palette-bank N]] -o IMMAGINE
     quendrel convert --map TILEMAP [--from-compress COMPR] [--size CxR] --from MODO
                      [--layout ORDINE] --to FORMATO [--to-layout ORDINE]
                      [--compress COMPR] -o USCITA
     quendrel info --map TILEMAP [--mode MODO] [--layout ORDINE] [--compress COMPR] [--json]
     quendrel import IMMAGINE [--mode MODO] [--flips yes|no] [--palettes N]
                     [--palette-bank B] [--first-tile N] [--tileset-width N]
                     [--keep-blank] [--tiles-format 4bpp|8bpp] [--layout ORDINE]
                     [--compress COMPR] -o BASE

Editor di mappe di tile 8 × 8 per sfondi in stile Game Boy Advance.
Senza comando apre la finestra, con il TILESET e il TILEMAP indicati già aperti
(un file .raw, .lz o .rl è il TILEMAP; un TILEMAP da solo chiede prima il TileSet).

Comandi (non serve uno schermo):
  render    scrive l'immagine della mappa che «Salva Immagine» scriverebbe
  convert   converte un TileMap tra 4bpp, 8bpp e 8bpp-text, o in sorgente C o assembly
  info      dice le dimensioni possibili, i tile, le palette e i flip di un TileMap
  import    fa di un'immagine (PNG, BMP o GIF, lati multipli di 8) un TileSet, un
            TileMap e le palette: BASE.png, BASE.bin, BASE.pal e BASE.gbapal

Opzioni:
  --tileset FILE     il TileSet: un'immagine GIF, BMP, JPEG o PNG, o grafica di tile
                     .4bpp o .8bpp (32 o 64 byte a tile); dato più volte, i tile di
                     ogni file seguono l'ultimo tile del file prima
  --first-tile N     il numero del primo tile del TileSet, da 0 a 1023 (o 0x...): una
                     cella con il tile T mostra il tile T − N del TileSet
  --map FILE         il TileMap: un file grezzo (.raw), senza intestazione, o compresso
                     come nei giochi GBA (.lz LZ77, .rl RL: si decomprime prima)
  --size CxR         colonne e righe della mappa, da 1 a 256 (per esempio 32x32);
                     senza, quelle che «Apri TileMap» propone per la lunghezza del file
  --mode MODO        come è scritto il TileMap: 4bpp (predefinito), 8bpp o 8bpp-text
  --layout ORDINE    l'ordine delle sue celle: rows, per righe (predefinito), o
                     screenblocks, a blocchi di 32 × 32 come li legge il GBA (solo 4bpp
                     e 8bpp-text, con colonne e righe multiple di 32)
  --palette FILE     una palette JASC-PAL, GIMP, RIFF o BGR555 (.gbapal), o la tavola
                     dei colori di un'immagine GIF, PNG o BMP: i tile nei suoi colori;
                     tileset: quella del TileSet, come «Palette del TileSet»
                     (il TileSet deve avere i colori indicizzati)
  --palette-bank N   il banco, da 0 a 15, da cui cominciano i colori della palette
                     (il colore 16 × N); gli altri banchi hanno i colori del TileSet
  --from MODO        come è scritto il TileMap da convertire: 4bpp, 8bpp o 8bpp-text
  --to FORMATO       4bpp, 8bpp, 8bpp-text, c (un array C e il suo .h) o asm
                     (assembly GNU); c e asm tengono i byte del TileMap letto
  --to-layout ORDINE l'ordine delle celle che convert scrive: rows o screenblocks;
                     senza, quello di --layout (rows per 8bpp)
  --compress COMPR   none, lz77 o rl: com'è compresso il TileMap letto (render, info)
                     o il file scritto da convert (anche c e asm: l'array tiene i byte
                     compressi); senza, come dice il nome del file (.lz, .rl), se no none
  --from-compress COMPR  com'è compresso il TileMap da convertire; senza, come dice
                     il nome del file
  -o, --output FILE  il file da scrivere; per render .png, .bmp, .gif o .jpg;
                     per import il nome BASE dei file che scrive
  --json             per info: tutti i numeri in un oggetto JSON
  --flips yes|no     per import: un tile specchiato è lo stesso tile con i flip
                     (predefinito yes; mai in 8bpp, che non ha flip)
  --palettes N       per import in 4bpp: al più N palette, da 1 a 16
  --palette-bank B   per import in 4bpp: la prima palette usata, da 0 a 15 (predefinito 0)
  --first-tile N     per import: il numero del primo tile, da 0 a 1023 (predefinito 0)
  --tileset-width N  per import: i tile in una riga di BASE.png (predefinito 16)
  --keep-blank       per import: il tile 0 è un tile vuoto, tutto sfondo
  --tiles-format F   per import: anche i tile grezzi, BASE.4bpp (4bpp) o BASE.8bpp (8bpp)
  --lang LINGUA      la lingua dei messaggi: it o en (senza, quella del sistema)
  -h, --help         mostra questo aiuto ed esce
      --version      mostra la versione ed esce

Stato di uscita: 0 riuscito, 1 un file non si può leggere, usare o scrivere,
2 la riga di comando è sbagliata. Un comando non riuscito non scrive nulla.
Vedi anche quendrel(1).
</source>
        <translation>Usage: quendrel [--mode MODE] [--layout ORDER] [--size CxR] [TILESET [TILEMAP]]
       quendrel render --tileset TILESET... --map TILEMAP [--size CxR] [--mode MODE]
                       [--layout ORDER] [--compress COMPR] [--first-tile N]
                       [--palette PALETTE [--palette-bank N]] -o PICTURE
       quendrel convert --map TILEMAP [--from-compress COMPR] [--size CxR] --from MODE
                        [--layout ORDER] --to FORMAT [--to-layout ORDER]
                        [--compress COMPR] -o OUTPUT
       quendrel info --map TILEMAP [--mode MODE] [--layout ORDER] [--compress COMPR] [--json]
       quendrel import PICTURE [--mode MODE] [--flips yes|no] [--palettes N]
                       [--palette-bank B] [--first-tile N] [--tileset-width N]
                       [--keep-blank] [--tiles-format 4bpp|8bpp] [--layout ORDER]
                       [--compress COMPR] -o BASE

Editor of 8 × 8 tile maps for Game Boy Advance style backgrounds.
Without a command it opens the window, with the TILESET and TILEMAP given already open
(a .raw, .lz or .rl file is the TILEMAP; a TILEMAP alone asks for the TileSet first).

Commands (no screen needed):
  render    writes the picture of the map that «Save Image» would write
  convert   converts a TileMap between 4bpp, 8bpp and 8bpp-text, or into C or assembly source
  info      tells a TileMap's possible sizes, its tiles, palettes and flips
  import    makes a picture (PNG, BMP or GIF, sides multiples of 8) a TileSet, a
            TileMap and palettes: BASE.png, BASE.bin, BASE.pal and BASE.gbapal

Options:
  --tileset FILE     the TileSet: a GIF, BMP, JPEG or PNG picture, or .4bpp or .8bpp
                     tile graphics (32 or 64 bytes a tile); given again, the tiles of
                     each file follow the last tile of the file before
  --first-tile N     the number of the TileSet's first tile, from 0 to 1023 (or 0x...):
                     a cell holding tile T shows the TileSet's tile T − N
  --map FILE         the TileMap: a raw file (.raw), without a header, or compressed
                     as GBA games keep it (.lz LZ77, .rl RL: it is decompressed first)
  --size CxR         the map's columns and rows, from 1 to 256 (for example 32x32);
                     without it, those «Open TileMap» offers for the file's length
  --mode MODE        how the TileMap is written: 4bpp (the default), 8bpp or 8bpp-text
  --layout ORDER     the order of its cells: rows, row by row (the default), or
                     screenblocks, in 32 × 32 blocks as the GBA reads them (4bpp and
                     8bpp-text only, with columns and rows that are multiples of 32)
  --palette FILE     a JASC-PAL, GIMP, RIFF or BGR555 (.gbapal) palette, or the colour
                     table of a GIF, PNG or BMP picture: the tiles in its colours;
                     tileset: the TileSet's own, as «TileSet Palette»
                     (the TileSet must have indexed colours)
  --palette-bank N   the bank, from 0 to 15, the palette's colours start at
                     (colour 16 × N); the other banks have the TileSet's colours
  --from MODE        how the TileMap to convert is written: 4bpp, 8bpp or 8bpp-text
  --to FORMAT        4bpp, 8bpp, 8bpp-text, c (a C array and its .h) or asm
                     (GNU assembly); c and asm keep the bytes of the TileMap read
  --to-layout ORDER  the order of the cells convert writes: rows or screenblocks;
                     without it, that of --layout (rows for 8bpp)
  --compress COMPR   none, lz77 or rl: how the TileMap read is compressed (render, info)
                     or the file convert writes (c and asm too: the array holds the
                     compressed bytes); without it, as the file's name says (.lz, .rl), else none
  --from-compress COMPR  how the TileMap to convert is compressed; without it, as the
                     file's name says
  -o, --output FILE  the file to write; for render .png, .bmp, .gif or .jpg;
                     for import the name BASE of the files it writes
  --json             for info: every number in one JSON object
  --flips yes|no     for import: a mirrored tile is the same tile with flips
                     (the default yes; never in 8bpp, which has no flips)
  --palettes N       for import in 4bpp: at most N palettes, from 1 to 16
  --palette-bank B   for import in 4bpp: the first palette used, from 0 to 15 (default 0)
  --first-tile N     for import: the number of the first tile, from 0 to 1023 (default 0)
  --tileset-width N  for import: the tiles in a row of BASE.png (default 16)
  --keep-blank       for import: tile 0 is a blank tile, all backdrop
  --tiles-format F   for import: also the raw tiles, BASE.4bpp (4bpp) or BASE.8bpp (8bpp)
  --lang LANGUAGE    the language of the messages: it or en (without it, the system's)
  -h, --help         shows this help and exits
      --version      shows the version and exits

Exit status: 0 success, 1 a file cannot be read, used or written,
2 the command line is wrong. A command that fails writes nothing.
See also quendrel(1).
</translation>
    </message>
    <message>
        <source>%1

File: %2</source>
        <translation>%1

File: %2</translation>
    </message>
    <message>
        <source>%1 Vuoi salvare ugualmente?</source>
        <translation>%1 Do you want to save anyway?</translation>
    </message>
    <message>
        <source>%1 Con quali dimensioni vuoi aprirlo?</source>
        <translation>%1 At which size do you want to open it?</translation>
    </message>
    <message>
        <source>Si è verificato un errore durante il caricamento. %1</source>
        <translation>An error occurred while loading. %1</translation>
    </message>
    <message>
        <source>%1 Vuoi continuare?</source>
        <translation>%1 Do you want to continue?</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>Impossibile salvare il TileMap: %1.</source>
        <translation>Cannot save the TileMap: %1.</translation>
    </message>
    <message>
        <source>1 cella usa un tile oltre FF (in colonna %1, riga %2, il tile %3), che il formato 8BPP (un byte a cella) non può contenere: ne verrebbe salvato solo il byte basso.</source>
        <translation>1 cell uses a tile above FF (at column %1, row %2, tile %3), which the 8BPP format (one byte a cell) cannot hold: only its low byte would be saved.</translation>
    </message>
    <message>
        <source>%1 celle usano un tile oltre FF (la prima in colonna %2, riga %3, il tile %4), che il formato 8BPP (un byte a cella) non può contenere: ne verrebbe salvato solo il byte basso.</source>
        <translation>%1 cells use a tile above FF (the first at column %2, row %3, tile %4), which the 8BPP format (one byte a cell) cannot hold: only the low byte would be saved.</translation>
    </message>
    <message>
        <source>Cambiando metodo azzererai completamente il TileMap.</source>
        <translation>Changing the method will clear the TileMap completely.</translation>
    </message>
    <message>
        <source>Impossibile aprire il TileSet selezionato: %1.</source>
        <translation>Cannot open the selected TileSet: %1.</translation>
    </message>
    <message>
        <source>Impossibile caricare la palette: %1.</source>
        <translation>Cannot load the palette: %1.</translation>
    </message>
    <message>
        <source>Impossibile caricare la palette: %1</source>
        <translation>Cannot load the palette: %1</translation>
    </message>
    <message>
        <source>Il file ha %1 byte, ma la mappa di %2 × %3 celle ne richiede %4.</source>
        <translation>The file has %1 bytes, but the map of %2 × %3 cells needs %4.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Palette: %1</source>
        <comment>info</comment>
        <translation>Palettes: %1</translation>
    </message>
    <message>
        <source>Da quale banco (da 0 a %1) cominciano i colori della palette? Il banco N comincia dal colore 16 × N.</source>
        <translation>Which bank (from 0 to %1) do the palette's colours start at? Bank N starts at colour 16 × N.</translation>
    </message>
    <message>
        <source>&amp;Banco:</source>
        <translation>&amp;Bank:</translation>
    </message>
    <message>
        <source>%1 cella usa un banco della palette senza colori (%2): i colori che mancano sono neri.</source>
        <translation>%1 cell uses a palette bank with no colours (%2): the missing colours are black.</translation>
    </message>
    <message>
        <source>%1 celle usano banchi della palette senza colori (%2): i colori che mancano sono neri.</source>
        <translation>%1 cells use palette banks with no colours (%2): the missing colours are black.</translation>
    </message>
    <message>
        <source>Dal banco %1 i %2 colori della palette vanno oltre il colore 255: possono cominciare al più dal banco %3.</source>
        <translation>From bank %1 the palette's %2 colours run past colour 255: they can start at bank %3 at most.</translation>
    </message>
    <message>
        <source>L'immagine è a colori reali: non ha una tavola dei colori da usare come palette.</source>
        <translation>The picture is true-colour: it has no colour table to use as a palette.</translation>
    </message>
    <message>
        <source>banco non valido «%1» per «--palette-bank»: scrivi un numero da 0 a 15</source>
        <translation>invalid bank «%1» for «--palette-bank»: write a number from 0 to 15</translation>
    </message>
    <message>
        <source>l'opzione «--palette-bank» vuole «--palette» con un file di palette o un'immagine</source>
        <translation>the option «--palette-bank» needs «--palette» with a palette file or a picture</translation>
    </message>
    <message>
        <source>Il tile %1 non si può scegliere: una cella tiene i tile da 0 a 3FF</source>
        <translation>Tile %1 cannot be chosen: a cell holds tiles 0 to 3FF</translation>
    </message>
    <message>
        <source>il file ha %1 byte, che non fanno un numero intero di tile da %2 byte (%3)</source>
        <translation>the file has %1 bytes, which is not a whole number of %2-byte tiles (%3)</translation>
    </message>
    <message>
        <source>il file è vuoto: non contiene nessun tile</source>
        <translation>the file is empty: it holds no tile</translation>
    </message>
    <message>
        <source>primo tile non valido «%1» per «--first-tile»: scrivi un numero da 0 a 1023</source>
        <translation>invalid first tile «%1» for «--first-tile»: write a number from 0 to 1023</translation>
    </message>
    <message>
        <source>Aggiungi al TileSet...</source>
        <comment>menu</comment>
        <translation>A&amp;dd to TileSet...</translation>
    </message>
    <message>
        <source>Aggiungi al TileSet...</source>
        <translation>Add to TileSet...</translation>
    </message>
    <message>
        <source>Primo tile:</source>
        <translation>First tile:</translation>
    </message>
    <message>
        <source>Primo tile</source>
        <translation>First tile</translation>
    </message>
    <message>
        <source>Il numero del primo tile del TileSet</source>
        <translation>The number of the TileSet's first tile</translation>
    </message>
    <message>
        <source>Il numero che ha il primo tile del TileSet, come un gioco che carica i suoi tile dopo altri</source>
        <translation>The number the TileSet's first tile has, as for a game that loads its tiles after others</translation>
    </message>
    <message>
        <source>una casella numerica</source>
        <translation>a number field</translation>
    </message>
    <message>
        <source>L'ordine a screenblock vuole colonne e righe multiple di 32, ma la mappa è di %1 × %2 celle.</source>
        <translation>Screenblock order needs columns and rows that are multiples of 32, but the map is %1 × %2 cells.</translation>
    </message>
    <message>
        <source>Ordine delle celle</source>
        <translation>Cell Order</translation>
    </message>
    <message>
        <source>%1 × %2, per righe</source>
        <translation>%1 × %2, by rows</translation>
    </message>
    <message>
        <source>%1 × %2, a screenblock</source>
        <translation>%1 × %2, in screenblocks</translation>
    </message>
    <message>
        <source>ordine non valido «%1» per «%2»: scegli rows o screenblocks</source>
        <translation>invalid order «%1» for «%2»: choose rows or screenblocks</translation>
    </message>
    <message>
        <source>Dimensioni a screenblock (colonne × righe): %1</source>
        <translation>Sizes in screenblocks (columns × rows): %1</translation>
    </message>
    <message>
        <source>Dimensioni a screenblock: nessuna con colonne e righe multiple di 32 ha esattamente %1</source>
        <translation>Sizes in screenblocks: none with columns and rows that are multiples of 32 has exactly %1</translation>
    </message>
    <message>
        <source>«%1 screenblocks» vale solo per 4bpp e 8bpp-text, due byte a cella</source>
        <translation>«%1 screenblocks» applies only to 4bpp and 8bpp-text, two bytes a cell</translation>
    </message>
    <message>
        <source>&amp;A screenblock (32 × 32 celle, come le legge il GBA)</source>
        <translation>In &amp;screenblocks (32 × 32 cells, as the GBA reads them)</translation>
    </message>
    <message>
        <source>Dimensioni &amp;proposte:</source>
        <translation>&amp;Proposed sizes:</translation>
    </message>
    <message>
        <source>Ordine delle celle</source>
        <comment>menu</comment>
        <translation>Cell Order</translation>
    </message>
    <message>
        <source>Per righe</source>
        <comment>menu</comment>
        <translation>By Rows</translation>
    </message>
    <message>
        <source>A screenblock</source>
        <comment>menu</comment>
        <translation>In Screenblocks</translation>
    </message>
    <message>
        <source>cambio di ordine delle celle</source>
        <translation>changing the cell order</translation>
    </message>
    <message>
        <source>Il file è troppo corto per un TileMap compresso in %1: ha %2 byte, l'intestazione ne vuole 4.</source>
        <translation>The file is too short for a TileMap compressed in %1: it has %2 bytes, the header needs 4.</translation>
    </message>
    <message>
        <source>Il file non è un TileMap compresso in %1: il suo primo byte è %2, non %3.</source>
        <translation>The file is not a TileMap compressed in %1: its first byte is %2, not %3.</translation>
    </message>
    <message>
        <source>Il TileMap compresso in %1 annuncia %2 byte, più di qualunque mappa (al massimo %3).</source>
        <translation>The TileMap compressed in %1 announces %2 bytes, more than any map (at most %3).</translation>
    </message>
    <message>
        <source>Il TileMap compresso in %1 è danneggiato: finisce dopo %2 dei %3 byte che annuncia.</source>
        <translation>The TileMap compressed in %1 is damaged: it ends after %2 of the %3 bytes it announces.</translation>
    </message>
    <message>
        <source>Il TileMap compresso in %1 è danneggiato: il blocco al byte %2 va oltre i %3 byte che annuncia.</source>
        <translation>The TileMap compressed in %1 is damaged: the block at byte %2 runs past the %3 bytes it announces.</translation>
    </message>
    <message>
        <source>Il TileMap compresso in %1 è danneggiato: il riferimento al byte %2 torna indietro di %3 byte, ma prima ce ne sono solo %4.</source>
        <translation>The TileMap compressed in %1 is damaged: the reference at byte %2 goes back %3 bytes, but only %4 come before it.</translation>
    </message>
    <message>
        <source>%1- compresso in %2</source>
        <translation>%1- compressed in %2</translation>
    </message>
    <message>
        <source>compressione non valida «%1» per «%2»: scegli none, lz77 o rl</source>
        <translation>invalid compression «%1» for «%2»: choose none, lz77 or rl</translation>
    </message>
    <message>
        <source>Compresso in %1: %2 byte nel file</source>
        <translation>Compressed in %1: %2 bytes in the file</translation>
    </message>
    <message>
        <source>TileMap compresso LZ77</source>
        <translation>LZ77-compressed TileMap</translation>
    </message>
    <message>
        <source>TileMap compresso RL</source>
        <translation>RL-compressed TileMap</translation>
    </message>
    <message>
        <source>LZ77</source>
        <translation>LZ77</translation>
    </message>
    <message>
        <source>RL</source>
        <translation>RL</translation>
    </message>
    <message>
        <source>L'immagine è di %1 × %2 pixel: larghezza e altezza devono essere multipli di 8.</source>
        <translation>The picture is %1 × %2 pixels: its width and height must be multiples of 8.</translation>
    </message>
    <message>
        <source>L'immagine darebbe una mappa di %1 × %2 celle, oltre le %3 × %4 di una mappa.</source>
        <translation>The picture would make a map of %1 × %2 cells, beyond the %3 × %4 a map holds.</translation>
    </message>
    <message>
        <source>Il tile in colonna %1, riga %2 (pixel %3, %4) ha %5 colori oltre lo sfondo: una palette 4BPP ne tiene 15.</source>
        <translation>The tile in column %1, row %2 (pixel %3, %4) has %5 colours besides the backdrop: a 4BPP palette holds 15.</translation>
    </message>
    <message>
        <source>Il tile in colonna %1, riga %2 (pixel %3, %4) ha bisogno di %5 colori oltre lo sfondo e non entra in nessuna delle %6 palette.</source>
        <translation>The tile in column %1, row %2 (pixel %3, %4) needs %5 colours besides the backdrop and fits none of the %6 palettes.</translation>
    </message>
    <message>
        <source>L'immagine ha %1 colori: la palette 8BPP ne tiene al massimo 256.</source>
        <translation>The picture has %1 colours: the 8BPP palette holds at most 256.</translation>
    </message>
    <message>
        <source>L'immagine ha %1 tile distinti: il formato %2 ne tiene al massimo %3.</source>
        <translation>The picture has %1 distinct tiles: the %2 format holds at most %3.</translation>
    </message>
    <message>
        <source>Dal tile %1, l'ultimo dei %2 tile sarebbe il numero %3: il formato %4 arriva a %5.</source>
        <translation>From tile %1, the last of the %2 tiles would be number %3: the %4 format goes up to %5.</translation>
    </message>
    <message>
        <source>valore non valido «%1» per «%2»: scrivi un numero da %3 a %4</source>
        <translation>invalid value «%1» for «%2»: write a number from %3 to %4</translation>
    </message>
    <message>
        <source>valore non valido «%1» per «%2»: scegli tra %3</source>
        <translation>invalid value «%1» for «%2»: choose among %3</translation>
    </message>
    <message>
        <source>il comando import vuole l'immagine da importare: quendrel import IMMAGINE -o BASE</source>
        <translation>the import command needs the picture to import: quendrel import PICTURE -o BASE</translation>
    </message>
    <message>
        <source>«%1» vale solo con --mode 4bpp</source>
        <translation>«%1» only goes with --mode 4bpp</translation>
    </message>
    <message>
        <source>--palette-bank %1 con --palettes %2 va oltre l'ultima palette, la 15</source>
        <translation>--palette-bank %1 with --palettes %2 goes past the last palette, 15</translation>
    </message>
    <message>
        <source>l'opzione «%1» non vuole un valore</source>
        <translation>the option «%1» takes no value</translation>
    </message>
    <message>
        <source>Impossibile importare l'immagine: %1.</source>
        <translation>Cannot import the picture: %1.</translation>
    </message>
    <message>
        <source>Importa immagine</source>
        <translation>Import picture</translation>
    </message>
    <message>
        <source>Importa immagine...</source>
        <comment>menu</comment>
        <translation>Import &amp;picture...</translation>
    </message>
    <message>
        <source>Importa immagine...</source>
        <translation>Import picture...</translation>
    </message>
    <message>
        <source>Immagini (png; bmp; gif)</source>
        <translation>Pictures (png; bmp; gif)</translation>
    </message>
    <message>
        <source>importazione dell'immagine</source>
        <translation>picture import</translation>
    </message>
    <message>
        <source>I tile specchiati sono lo stesso tile con i flip</source>
        <translation>Mirrored tiles are the same tile with flips</translation>
    </message>
    <message>
        <source>Il tile 0 è un tile vuoto</source>
        <translation>Tile 0 is a blank tile</translation>
    </message>
    <message>
        <source>&amp;Metodo:</source>
        <translation>&amp;Mode:</translation>
    </message>
    <message>
        <source>&amp;Palette:</source>
        <translation>&amp;Palettes:</translation>
    </message>
    <message>
        <source>P&amp;rima palette:</source>
        <translation>First p&amp;alette:</translation>
    </message>
    <message>
        <source>&amp;Tile per riga:</source>
        <translation>&amp;Tiles a row:</translation>
    </message>
    <message>
        <source>TileSet ottimizzato: %1 tile su %2, %3 non usati, %4 doppi</source>
        <translation>TileSet optimised: %1 tiles of %2, %3 unused, %4 duplicates</translation>
    </message>
    <message>
        <source>Nessuna cella della mappa usa un tile del TileSet: il TileSet resta com'è.</source>
        <translation>No cell of the map uses a tile of the TileSet: the TileSet stays as it is.</translation>
    </message>
    <message>
        <source>Ottimizza TileSet</source>
        <translation>Optimise TileSet</translation>
    </message>
    <message>
        <source>Ottimizza TileSet</source>
        <comment>menu</comment>
        <translation>&amp;Optimise TileSet</translation>
    </message>
    <message>
        <source>ottimizzazione del TileSet</source>
        <translation>TileSet optimisation</translation>
    </message>
    <message>
        <source>Impossibile salvare il TileSet: %1.</source>
        <translation>Cannot save the TileSet: %1.</translation>
    </message>
    <message>
        <source>il TileSet non ha indici di colore: la grafica .4bpp e .8bpp si scrive solo da un TileSet a colori indicizzati</source>
        <translation>the TileSet has no colour indexes: .4bpp and .8bpp graphics are written only from an indexed-colour TileSet</translation>
    </message>
    <message>
        <source>Il file %1 esiste già. Vuoi sostituirlo con la palette del TileSet?</source>
        <translation>The file %1 already exists. Do you want to replace it with the TileSet's palette?</translation>
    </message>
    <message>
        <source>Salva TileSet</source>
        <translation>Save TileSet</translation>
    </message>
    <message>
        <source>Il file ha %1 byte in %2: meno di una cella intera, che ne vuole %3, e quindi nessuna mappa da leggere.</source>
        <translation>The file has %1 bytes in %2: less than one whole cell, which takes %3, and so no map to read.</translation>
    </message>
    <message>
        <source>Salva TileSet con nome...</source>
        <comment>menu</comment>
        <translation>Save TileSet A&amp;s...</translation>
    </message>
    <message>
        <source>Salva TileSet con nome...</source>
        <translation>Save TileSet As...</translation>
    </message>
    <message>
        <source>Immagine PNG</source>
        <translation>PNG picture</translation>
    </message>
    <message>
        <source>Grafica 4bpp</source>
        <translation>4bpp graphics</translation>
    </message>
    <message>
        <source>Grafica 8bpp</source>
        <translation>8bpp graphics</translation>
    </message>
    <message>
        <source>Pennello</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>Pennello</source>
        <comment>menu</comment>
        <translation>&amp;Brush</translation>
    </message>
    <message>
        <source>Riempi area</source>
        <translation>Fill area</translation>
    </message>
    <message>
        <source>Riempi area</source>
        <comment>menu</comment>
        <translation>&amp;Fill area</translation>
    </message>
    <message>
        <source>Sostituisci</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Sostituisci</source>
        <comment>menu</comment>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>Selezione</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Selezione</source>
        <comment>menu</comment>
        <translation>Se&amp;lect</translation>
    </message>
    <message>
        <source>Contagocce</source>
        <translation>Pick up</translation>
    </message>
    <message>
        <source>Contagocce</source>
        <comment>menu</comment>
        <translation>&amp;Pick up</translation>
    </message>
    <message>
        <source>Riempi tutta la mappa</source>
        <translation>Fill the whole map</translation>
    </message>
    <message>
        <source>Riempi tutta la mappa</source>
        <comment>menu</comment>
        <translation>Fill the &amp;whole map</translation>
    </message>
    <message>
        <source>Strumenti della mappa</source>
        <translation>Map tools</translation>
    </message>
    <message>
        <source>Disegna il tile o il blocco scelto; il clic destro raccoglie quello di una cella</source>
        <translation>Paints the chosen tile or block; a right click picks up a cell's</translation>
    </message>
    <message>
        <source>Riempie le celle uguali unite a quella cliccata (anche Maiusc + clic destro)</source>
        <translation>Fills the equal cells joined to the one clicked (also Shift + right click)</translation>
    </message>
    <message>
        <source>Sostituisce in tutta la mappa ogni cella uguale a quella cliccata (anche Alt + clic destro)</source>
        <translation>Replaces every cell equal to the one clicked across the map (also Alt + right click)</translation>
    </message>
    <message>
        <source>Seleziona le celle di un rettangolo trascinando (anche Maiusc + trascinamento)</source>
        <translation>Selects the cells of a rectangle by dragging (also Shift + drag)</translation>
    </message>
    <message>
        <source>Raccoglie il tile, la palette e i flip di una cella (anche clic destro)</source>
        <translation>Picks up a cell's tile, palette and flips (also right click)</translation>
    </message>
    <message>
        <source>Disegna il tile o il blocco scelto su ogni cella della mappa (anche Ctrl + clic destro)</source>
        <translation>Paints the chosen tile or block on every cell of the map (also Ctrl + right click)</translation>
    </message>
</context>
</TS>
