/*
 * Keeps the Italian source text of the message kinds in one table and turns a Message, a kind with
 * arguments that may be messages themselves, into text. There are two routes: italianText reads
 * the table and needs nothing else, while wordedWith asks a catalogue passed in by the caller and
 * gives up when a form is missing. Both render the arguments first, nested messages by recursion,
 * and let substituted put them into the form. Table lookups go by position, so the order of the
 * rows is checked at compile time. Other functions here work on the message rather than its
 * wording, reducing a question to its statement or keeping a text and its message together.
 */
#include "toolkit/message.h"

#include <iterator>
#include <ostream>

// The core is Qt-free; these forms are the ones Qt's lupdate reads, so that the
// table below is where a catalogue tool finds each source text.
#define QT_TRANSLATE_NOOP(context, text) text
// The comment is dropped here, so a row that uses this form has to give it a second time in its
// own comment field, as the PaletteMenuItem and InfoPalettes rows do. The literal is what lupdate
// reads, and the field is what wordedWith hands to the catalogue at run time. A lookup that goes
// by text and comment finds its entry only while the two agree.
#define QT_TRANSLATE_NOOP3(context, text, comment) text

namespace quendrel {

namespace {

using K = MessageKind;
// A short name for the table rows. It ends up as the second argument of the catalogue call in
// wordedWith, next to the Italian text.
constexpr const char* kMenu = kMenuComment;
// No comment for the catalogue. Most rows leave the field out; those that write kPlain do it to
// reach the positional fields behind it. The fourth is `frame`, set to true in SaveAnyway, and the
// fifth is `statement`, so LoadAnyway has to spell out kPlain and false before it can name
// LoadFailed.
constexpr const char* kPlain = nullptr;

// clang-format off
// A plain array: a deduced std::array of this many rows is past what some compilers unfold.
constexpr MessageSource kSources[] = {
    MessageSource{K::None, ""},
    MessageSource{K::Text, "%1"},
    MessageSource{K::Verbatim, "%1"},

    MessageSource{K::InFile, QT_TRANSLATE_NOOP("Quendrel", "%1\n\nFile: %2"), kPlain, true},
    MessageSource{K::SaveAnyway, QT_TRANSLATE_NOOP("Quendrel", "%1 Vuoi salvare ugualmente?"), kPlain, true},
    MessageSource{K::SizeToOpen, QT_TRANSLATE_NOOP("Quendrel", "%1 Con quali dimensioni vuoi aprirlo?"), kPlain, true},
    MessageSource{K::LoadAnyway, QT_TRANSLATE_NOOP("Quendrel", "Si è verificato un errore durante il caricamento. Vuoi continuare ugualmente a caricare?\n%1"), kPlain, false, K::LoadFailed},
    MessageSource{K::LoadFailed, QT_TRANSLATE_NOOP("Quendrel", "Si è verificato un errore durante il caricamento. %1")},
    MessageSource{K::GoOnAnyway, QT_TRANSLATE_NOOP("Quendrel", "%1 Vuoi continuare?"), kPlain, true},
    MessageSource{K::TwoLines, QT_TRANSLATE_NOOP("Quendrel", "%1\n%2")},

    MessageSource{K::TileMapSaved, QT_TRANSLATE_NOOP("Quendrel", "TileMap Salvato con successo!")},
    MessageSource{K::FileInUse, QT_TRANSLATE_NOOP("Quendrel", "Il file selezionato è utilizzato da un altro programma, l'operazione verrà annullata.")},
    MessageSource{K::CannotGoOnTitle, QT_TRANSLATE_NOOP("Quendrel", "Impossibile continuare")},
    MessageSource{K::SaveTileMapTitle, QT_TRANSLATE_NOOP("Quendrel", "Salva TileMap")},
    MessageSource{K::OpenTileMapTitle, QT_TRANSLATE_NOOP("Quendrel", "Apri TileMap")},
    MessageSource{K::OpenTilesetTitle, QT_TRANSLATE_NOOP("Quendrel", "Apri TileSet")},
    MessageSource{K::SaveImageTitle, QT_TRANSLATE_NOOP("Quendrel", "Salva Immagine")},
    MessageSource{K::LoadPaletteTitle, QT_TRANSLATE_NOOP("Quendrel", "Carica palette")},
    MessageSource{K::TileMapSaveFailed, QT_TRANSLATE_NOOP("Quendrel", "Impossibile salvare il TileMap: %1.")},
    MessageSource{K::TilesAboveFFOne, QT_TRANSLATE_NOOP("Quendrel", "1 cella usa un tile oltre FF (in colonna %1, riga %2, il tile %3), che il formato 8BPP (un byte a cella) non può contenere: ne verrebbe salvato solo il byte basso.")},
    MessageSource{K::TilesAboveFFMany, QT_TRANSLATE_NOOP("Quendrel", "%1 celle usano un tile oltre FF (la prima in colonna %2, riga %3, il tile %4), che il formato 8BPP (un byte a cella) non può contenere: ne verrebbe salvato solo il byte basso.")},
    MessageSource{K::MapNeedsATileset, QT_TRANSLATE_NOOP("Quendrel", "Per aprire un TileMap apri prima un TileSet: le celle si disegnano con i suoi tile.")},
    MessageSource{K::UnsavedWork, QT_TRANSLATE_NOOP("Quendrel", "Il TileMap contiene modifiche non salvate. Vuoi salvarle?")},
    MessageSource{K::ModeChangeClearsMap, QT_TRANSLATE_NOOP("Quendrel", "Cambiando metodo azzererai completamente il TileMap.")},
    MessageSource{K::OperationDone, QT_TRANSLATE_NOOP("Quendrel", "Operazione completata!")},
    MessageSource{K::TilesetOpenFailed, QT_TRANSLATE_NOOP("Quendrel", "Impossibile aprire il TileSet selezionato: %1.")},
    MessageSource{K::BuiltInTilesetFailed, QT_TRANSLATE_NOOP("Quendrel", "Impossibile caricare il TileSet incorporato \"%1\": %2.")},
    MessageSource{K::ImageSaveFailed, QT_TRANSLATE_NOOP("Quendrel", "Impossibile salvare l'immagine: %1.")},
    MessageSource{K::PaletteLoadFailed, QT_TRANSLATE_NOOP("Quendrel", "Impossibile caricare la palette: %1.")},
    MessageSource{K::PaletteRefused, QT_TRANSLATE_NOOP("Quendrel", "Impossibile caricare la palette: %1")},
    MessageSource{K::TutorialFailed, QT_TRANSLATE_NOOP("Quendrel", "Impossibile avviare il tutorial: %1.")},
    MessageSource{K::SetSizeTitle, QT_TRANSLATE_NOOP("Quendrel", "Imposta dimensioni")},
    MessageSource{K::SetSizeText, QT_TRANSLATE_NOOP("Quendrel", "Colonne e righe della mappa, da 1 a 256.")},

    MessageSource{K::MapUnreadable, QT_TRANSLATE_NOOP("Quendrel", "Impossibile leggere il file: %1.")},
    MessageSource{K::NoTilesetOpen, QT_TRANSLATE_NOOP("Quendrel", "Nessun TileSet è stato aperto.")},
    MessageSource{K::TileNotInTileset, QT_TRANSLATE_NOOP("Quendrel", "Il tile %1 non è nel TileSet.")},
    MessageSource{K::TilesNotInTileset, QT_TRANSLATE_NOOP("Quendrel", "Il tile %1 non è nel TileSet (%2 celle nominano tile che il TileSet non ha: saranno disegnate vuote).")},
    MessageSource{K::FileEmpty, QT_TRANSLATE_NOOP("Quendrel", "Il file è vuoto.")},
    MessageSource{K::FileShort, QT_TRANSLATE_NOOP("Quendrel", "Il file ha %1 byte, la mappa ne richiede %2.")},
    MessageSource{K::FileNeedsOtherSize, QT_TRANSLATE_NOOP("Quendrel", "Il file ha %1 byte, ma la mappa di %2 × %3 celle ne richiede %4.")},

    MessageSource{K::UnknownError, QT_TRANSLATE_NOOP("Quendrel", "errore sconosciuto")},
    MessageSource{K::WriteError, QT_TRANSLATE_NOOP("Quendrel", "errore di scrittura")},
    MessageSource{K::SystemError, QT_TRANSLATE_NOOP("Quendrel", "errore di sistema n. %1")},
    MessageSource{K::NoSpace, QT_TRANSLATE_NOOP("Quendrel", "spazio su disco esaurito")},
    MessageSource{K::NoQuota, QT_TRANSLATE_NOOP("Quendrel", "quota del disco esaurita")},
    MessageSource{K::FolderMissing, QT_TRANSLATE_NOOP("Quendrel", "la cartella non esiste")},
    MessageSource{K::NameIsAFolder, QT_TRANSLATE_NOOP("Quendrel", "il nome scelto è quello di una cartella")},
    MessageSource{K::NameTooLong, QT_TRANSLATE_NOOP("Quendrel", "il nome del file è troppo lungo")},
    MessageSource{K::NameInvalid, QT_TRANSLATE_NOOP("Quendrel", "il nome del file non è valido")},
    MessageSource{K::FileTooBig, QT_TRANSLATE_NOOP("Quendrel", "il file supera la dimensione massima consentita")},
    MessageSource{K::DiskError, QT_TRANSLATE_NOOP("Quendrel", "errore di lettura o scrittura del disco")},
    MessageSource{K::TooManyFiles, QT_TRANSLATE_NOOP("Quendrel", "troppi file aperti")},
    MessageSource{K::FileBusy, QT_TRANSLATE_NOOP("Quendrel", "il file è occupato")},
    MessageSource{K::AccessDenied, QT_TRANSLATE_NOOP("Quendrel", "accesso negato")},
    MessageSource{K::ChangeNotPermitted, QT_TRANSLATE_NOOP("Quendrel", "il sistema non permette di modificare il file (può essere protetto o di sola aggiunta)")},
    MessageSource{K::DiskWriteProtected, QT_TRANSLATE_NOOP("Quendrel", "il disco è protetto in scrittura")},
    MessageSource{K::TooManyLinks, QT_TRANSLATE_NOOP("Quendrel", "troppi collegamenti simbolici uno dentro l'altro")},
    MessageSource{K::OutOfMemory, QT_TRANSLATE_NOOP("Quendrel", "memoria insufficiente")},
    MessageSource{K::DanglingLink, QT_TRANSLATE_NOOP("Quendrel", "il collegamento simbolico punta a un file che non esiste")},
    MessageSource{K::NotAFile, QT_TRANSLATE_NOOP("Quendrel", "il nome scelto non è quello di un file normale")},
    MessageSource{K::FileMissing, QT_TRANSLATE_NOOP("Quendrel", "il file non esiste")},
    MessageSource{K::FileUnreadable, QT_TRANSLATE_NOOP("Quendrel", "il file non può essere letto: %1")},
    MessageSource{K::FileUnreadablePlain, QT_TRANSLATE_NOOP("Quendrel", "il file non può essere letto")},
    MessageSource{K::NotAPicture, QT_TRANSLATE_NOOP("Quendrel", "il file non è un'immagine valida (sono accettati GIF, BMP, JPEG e PNG)")},
    MessageSource{K::PictureCorrupt, QT_TRANSLATE_NOOP("Quendrel", "il file è danneggiato o incompleto")},
    MessageSource{K::PictureTooLarge, QT_TRANSLATE_NOOP("Quendrel", "l'immagine è troppo grande")},
    MessageSource{K::JpegTooManyScans, QT_TRANSLATE_NOOP("Quendrel", "il file JPEG ha più di %1 scansioni: aprirlo bloccherebbe il programma")},
    MessageSource{K::CannotWriteFile, QT_TRANSLATE_NOOP("Quendrel", "impossibile scrivere il file: %1")},
    MessageSource{K::PictureEmpty, QT_TRANSLATE_NOOP("Quendrel", "l'immagine è vuota")},
    MessageSource{K::FileNameInvalid, QT_TRANSLATE_NOOP("Quendrel", "nome del file non valido")},
    MessageSource{K::FolderWithThatName, QT_TRANSLATE_NOOP("Quendrel", "esiste una cartella con questo nome")},
    MessageSource{K::GifTooLarge, QT_TRANSLATE_NOOP("Quendrel", "l'immagine è troppo grande per il formato GIF: salvala in formato PNG")},
    MessageSource{K::TooManyColoursForGif, QT_TRANSLATE_NOOP("Quendrel", "l'immagine ha più di 256 colori: salvala in formato PNG")},
    MessageSource{K::GifEncodingFailed, QT_TRANSLATE_NOOP("Quendrel", "errore nella codifica GIF")},
    MessageSource{K::PngEncodingFailed, QT_TRANSLATE_NOOP("Quendrel", "errore nella codifica PNG")},
    MessageSource{K::JpegEncodingFailed, QT_TRANSLATE_NOOP("Quendrel", "errore nella codifica JPEG")},
    MessageSource{K::BmpEncodingFailed, QT_TRANSLATE_NOOP("Quendrel", "errore nella codifica BMP")},
    MessageSource{K::BuiltInTilesetMissing, QT_TRANSLATE_NOOP("Quendrel", "il TileSet incorporato \"%1\" manca dal programma")},
    MessageSource{K::PaletteFileTooLarge, QT_TRANSLATE_NOOP("Quendrel", "il file è troppo grande per essere una palette.")},
    MessageSource{K::PaletteTooManyColours, QT_TRANSLATE_NOOP("Quendrel", "Il file palette contiene più di 256 colori.")},
    MessageSource{K::PaletteNoColours, QT_TRANSLATE_NOOP("Quendrel", "Il file palette non contiene colori.")},
    MessageSource{K::PaletteBadLine, QT_TRANSLATE_NOOP("Quendrel", "La riga %1 del file palette non contiene tre valori tra 0 e 255.")},
    MessageSource{K::PaletteNoJascVersion, QT_TRANSLATE_NOOP("Quendrel", "La riga 2 del file palette non contiene la versione 0100 del formato JASC-PAL.")},
    MessageSource{K::PaletteNoColourCount, QT_TRANSLATE_NOOP("Quendrel", "La riga 3 del file palette non contiene il numero dei colori.")},
    MessageSource{K::PaletteCountMismatch, QT_TRANSLATE_NOOP("Quendrel", "Il file palette dichiara %1 colori ma ne contiene %2.")},
    MessageSource{K::PaletteRiffNoColours, QT_TRANSLATE_NOOP("Quendrel", "Il file palette RIFF non contiene il blocco dei colori.")},
    MessageSource{K::PaletteRiffShort, QT_TRANSLATE_NOOP("Quendrel", "Il file palette RIFF dichiara %1 colori ma finisce al byte %2: ne mancano %3.")},
    MessageSource{K::PaletteOddBytes, QT_TRANSLATE_NOOP("Quendrel", "Il file palette ha un numero dispari di byte: il byte %1 è incompleto.")},
    MessageSource{K::PaletteEmpty, QT_TRANSLATE_NOOP("Quendrel", "Il file palette è vuoto.")},
    MessageSource{K::TutorialNotFound, QT_TRANSLATE_NOOP("Quendrel", "il programma non si trova nella cartella di Quendrel")},
    MessageSource{K::ProcessCouldNotStart, QT_TRANSLATE_NOOP("Quendrel", "il sistema non ha potuto avviarlo (%1)")},
    MessageSource{K::ProgramMissing, QT_TRANSLATE_NOOP("Quendrel", "il file manca o non è un programma eseguibile")},
    MessageSource{K::ProgramClosedAtOnce, QT_TRANSLATE_NOOP("Quendrel", "il programma si è chiuso subito")},
    MessageSource{K::ProgramTimedOut, QT_TRANSLATE_NOOP("Quendrel", "il programma non ha risposto in tempo")},
    MessageSource{K::ProgramCommunication, QT_TRANSLATE_NOOP("Quendrel", "errore di comunicazione con il programma")},

    MessageSource{K::WindowTitle, QT_TRANSLATE_NOOP("Quendrel", "Quendrel - %1")},
    MessageSource{K::WindowTitleUnsaved, QT_TRANSLATE_NOOP("Quendrel", "Quendrel - %1*")},
    MessageSource{K::Untitled, QT_TRANSLATE_NOOP("Quendrel", "Senza titolo")},
    MessageSource{K::MapFrameCaption, QT_TRANSLATE_NOOP("Quendrel", "Raw [X = %1 || Y = %2]")},
    MessageSource{K::TilesetFrameCaption, QT_TRANSLATE_NOOP("Quendrel", "Tileset [X = %1 || Y = %2]")},
    MessageSource{K::TileNumberCaption, QT_TRANSLATE_NOOP("Quendrel", "N° %1")},
    MessageSource{K::PaletteCaption, QT_TRANSLATE_NOOP("Quendrel", "Palette: %1")},
    MessageSource{K::PaletteComboItem, QT_TRANSLATE_NOOP("Quendrel", "Pal %1 [%2]")},
    MessageSource{K::TilesetCoordinates, QT_TRANSLATE_NOOP("Quendrel", "Coordinate TileSet: X: %1 Y: %2 ")},
    MessageSource{K::MapSizeStatus, QT_TRANSLATE_NOOP("Quendrel", "Dimensioni TileMap: Altezza %1 Larghezza: %2  ")},
    MessageSource{K::TruecolourStatus, QT_TRANSLATE_NOOP("Quendrel", "%1 - TileSet a colori reali: le palette non si possono mostrare")},
    MessageSource{K::PaletteMenuItem, QT_TRANSLATE_NOOP3("Quendrel", "Palette %1", "menu"), kMenu},
    MessageSource{K::UndoMenuItem, QT_TRANSLATE_NOOP3("Quendrel", "Annulla %1", "menu"), kMenu},
    MessageSource{K::RedoMenuItem, QT_TRANSLATE_NOOP3("Quendrel", "Ripeti %1", "menu"), kMenu},
    MessageSource{K::VersionLine, QT_TRANSLATE_NOOP("Quendrel", "Versione: %1")},
    MessageSource{K::CellEmpty, QT_TRANSLATE_NOOP("Quendrel", "Cella %1, %2 - vuota")},
    MessageSource{K::CellTile, QT_TRANSLATE_NOOP("Quendrel", "Cella %1, %2 - tile %3")},
    MessageSource{K::CellTilePalette, QT_TRANSLATE_NOOP("Quendrel", "Cella %1, %2 - tile %3, palette %4")},
    MessageSource{K::CellTileFlip, QT_TRANSLATE_NOOP("Quendrel", "Cella %1, %2 - tile %3, flip %4")},
    MessageSource{K::CellTilePaletteFlip, QT_TRANSLATE_NOOP("Quendrel", "Cella %1, %2 - tile %3, palette %4, flip %5")},
    MessageSource{K::FlipNone, QT_TRANSLATE_NOOP("Quendrel", "nessuno")},
    MessageSource{K::FlipHorizontal, QT_TRANSLATE_NOOP("Quendrel", "O")},
    MessageSource{K::FlipVertical, QT_TRANSLATE_NOOP("Quendrel", "V")},
    MessageSource{K::FlipBoth, QT_TRANSLATE_NOOP("Quendrel", "OV")},

    MessageSource{K::LayoutFault, QT_TRANSLATE_NOOP("Quendrel", "Errore nella disposizione della finestra: %1.")},
    MessageSource{K::ControlMissing, QT_TRANSLATE_NOOP("Quendrel", "il controllo \"%1\" non esiste")},
    MessageSource{K::ControlNotOfKind, QT_TRANSLATE_NOOP("Quendrel", "il controllo \"%1\" non è %2")},
    MessageSource{K::ContainerMissing, QT_TRANSLATE_NOOP("Quendrel", "il contenitore \"%1\" del controllo \"%2\" non esiste")},
    MessageSource{K::ContainerAfterControl, QT_TRANSLATE_NOOP("Quendrel", "il contenitore \"%1\" deve venire prima del controllo \"%2\" nella tabella")},
    MessageSource{K::MenuItemMissing, QT_TRANSLATE_NOOP("Quendrel", "la voce di menu \"%1\" non esiste")},
    MessageSource{K::MenuMissing, QT_TRANSLATE_NOOP("Quendrel", "il menu \"%1\" della voce \"%2\" non esiste")},
    MessageSource{K::MenuAfterItem, QT_TRANSLATE_NOOP("Quendrel", "il menu \"%1\" deve venire prima della voce \"%2\" nella tabella")},
    MessageSource{K::DialogMissing, QT_TRANSLATE_NOOP("Quendrel", "la finestra di dialogo \"%1\" non esiste")},
    MessageSource{K::RowLeadsToAnotherMember,
                  QT_TRANSLATE_NOOP("Quendrel", "la riga \"%1\" porta al membro %2, che si chiama \"%3\"")},
    MessageSource{K::NameTwice, QT_TRANSLATE_NOOP("Quendrel", "%1 \"%2\" compare più di una volta")},
    MessageSource{K::TheControl, QT_TRANSLATE_NOOP("Quendrel", "il controllo")},
    MessageSource{K::TheMenuItem, QT_TRANSLATE_NOOP("Quendrel", "la voce di menu")},
    MessageSource{K::TheDialog, QT_TRANSLATE_NOOP("Quendrel", "la finestra di dialogo")},
    MessageSource{K::AFrame, QT_TRANSLATE_NOOP("Quendrel", "una cornice")},
    MessageSource{K::AContainer, QT_TRANSLATE_NOOP("Quendrel", "un contenitore")},
    MessageSource{K::APictureView, QT_TRANSLATE_NOOP("Quendrel", "una vista di immagine")},
    MessageSource{K::AShape, QT_TRANSLATE_NOOP("Quendrel", "una forma")},
    MessageSource{K::AScrollBar, QT_TRANSLATE_NOOP("Quendrel", "una barra di scorrimento")},
    MessageSource{K::ALine, QT_TRANSLATE_NOOP("Quendrel", "una linea")},
    MessageSource{K::ALabel, QT_TRANSLATE_NOOP("Quendrel", "un'etichetta")},
    MessageSource{K::ACheckBox, QT_TRANSLATE_NOOP("Quendrel", "una casella di controllo")},
    MessageSource{K::AButton, QT_TRANSLATE_NOOP("Quendrel", "un pulsante")},
    MessageSource{K::AComboBox, QT_TRANSLATE_NOOP("Quendrel", "una casella combinata")},
    MessageSource{K::AStatusBar, QT_TRANSLATE_NOOP("Quendrel", "una barra di stato")},
    MessageSource{K::OfAKnownKind, QT_TRANSLATE_NOOP("Quendrel", "di un tipo conosciuto")},
    MessageSource{K::LanguageNeedsValue, QT_TRANSLATE_NOOP("Quendrel", "l'opzione --lang vuole una lingua: it oppure en")},
    MessageSource{K::UnknownLanguage, QT_TRANSLATE_NOOP("Quendrel", "lingua sconosciuta \"%1\" per --lang (ammesse: it, en)")},
    MessageSource{K::NoScreen, QT_TRANSLATE_NOOP("Quendrel", "nessuno schermo disponibile (DISPLAY non impostato); avvia l'editor da una sessione grafica.")},

    MessageSource{K::UseHelp, QT_TRANSLATE_NOOP("Quendrel", "Usa «quendrel --help» per l'elenco dei comandi e delle opzioni.")},
    MessageSource{K::UnknownOption, QT_TRANSLATE_NOOP("Quendrel", "opzione sconosciuta «%1»")},
    MessageSource{K::MissingValue, QT_TRANSLATE_NOOP("Quendrel", "l'opzione «%1» vuole un valore")},
    MessageSource{K::RepeatedOption, QT_TRANSLATE_NOOP("Quendrel", "l'opzione «%1» è data più di una volta")},
    MessageSource{K::OptionOnlyForCommand, QT_TRANSLATE_NOOP("Quendrel", "l'opzione «%1» vale solo con il comando %2")},
    MessageSource{K::OptionOnlyForCommands, QT_TRANSLATE_NOOP("Quendrel", "l'opzione «%1» vale solo con i comandi %2")},
    MessageSource{K::OptionNotForCommand, QT_TRANSLATE_NOOP("Quendrel", "l'opzione «%1» non vale per il comando %2 (vale con il comando %3)")},
    MessageSource{K::OptionNotForCommandButCommands, QT_TRANSLATE_NOOP("Quendrel", "l'opzione «%1» non vale per il comando %2 (vale con i comandi %3)")},
    MessageSource{K::MissingOption, QT_TRANSLATE_NOOP("Quendrel", "il comando %1 vuole l'opzione «%2»")},
    MessageSource{K::UnexpectedArgument, QT_TRANSLATE_NOOP("Quendrel", "il comando %1 prende i file con le sue opzioni: «%2» è di troppo")},
    MessageSource{K::TooManyFilesForWindow, QT_TRANSLATE_NOOP("Quendrel", "la finestra apre un TileSet e un TileMap: «%1» è di troppo")},
    MessageSource{K::BadSize, QT_TRANSLATE_NOOP("Quendrel", "dimensioni non valide «%1»: scrivi colonne x righe, da 1 a 256 ciascuna (per esempio 32x32)")},
    MessageSource{K::BadMode, QT_TRANSLATE_NOOP("Quendrel", "modo non valido «%1» per «%2»: scegli 4bpp, 8bpp o 8bpp-text")},
    MessageSource{K::BadTarget, QT_TRANSLATE_NOOP("Quendrel", "formato non valido «%1» per «--to»: scegli 4bpp, 8bpp, 8bpp-text, c o asm")},
    MessageSource{K::UnknownPictureFormat, QT_TRANSLATE_NOOP("Quendrel", "formato d'immagine sconosciuto per «%1»: il nome deve finire in .png, .bmp, .gif o .jpg")},
    MessageSource{K::HeaderIsTheOutput, QT_TRANSLATE_NOOP("Quendrel", "«%1» è il nome dell'intestazione che il sorgente C porta con sé: scegli un nome che finisca in .c")},
    MessageSource{K::MapTooLarge, QT_TRANSLATE_NOOP("Quendrel", "Il file è più grande di qualunque mappa: 256 × 256 celle sono %1 byte in %2.")},
    MessageSource{K::SizeDoesNotFit, QT_TRANSLATE_NOOP("Quendrel", "Il file ha %1 byte, ma la mappa di %2 × %3 celle ne richiede %4 in %5.")},
    MessageSource{K::NoSizeFits, QT_TRANSLATE_NOOP("Quendrel", "Il file ha %1 byte, %2, ma la mappa più probabile, di %3 × %4 celle, non ha tante celle; nessuna mappa da 1 a 256 colonne e righe le ha.")},
    MessageSource{K::NoSizeFitsTryOne, QT_TRANSLATE_NOOP("Quendrel", "Il file ha %1 byte, %2, ma la mappa più probabile, di %3 × %4 celle, non ha tante celle: indica con --size una delle dimensioni che le hanno (%5).")},
    MessageSource{K::CannotHold, QT_TRANSLATE_NOOP("Quendrel", "Il formato %1 non può contenere questo TileMap: %2.")},
    MessageSource{K::CellCountOne, QT_TRANSLATE_NOOP("Quendrel", "%1 cella")},
    MessageSource{K::CellCountMany, QT_TRANSLATE_NOOP("Quendrel", "%1 celle")},
    MessageSource{K::TilesAboveFFAt, QT_TRANSLATE_NOOP("Quendrel", "%1 cella usa un tile oltre FF (la prima in colonna %2, riga %3, il tile %4)")},
    MessageSource{K::TilesAboveFFAtMany, QT_TRANSLATE_NOOP("Quendrel", "%1 celle usano un tile oltre FF (la prima in colonna %2, riga %3, il tile %4)")},
    MessageSource{K::PaletteNotHeldAt, QT_TRANSLATE_NOOP("Quendrel", "%1 cella ha una palette diversa da 0 (la prima in colonna %2, riga %3, la palette %4)")},
    MessageSource{K::PalettesNotHeldAt, QT_TRANSLATE_NOOP("Quendrel", "%1 celle hanno una palette diversa da 0 (la prima in colonna %2, riga %3, la palette %4)")},
    MessageSource{K::FlipNotHeldAt, QT_TRANSLATE_NOOP("Quendrel", "%1 cella è capovolta (la prima in colonna %2, riga %3)")},
    MessageSource{K::FlipsNotHeldAt, QT_TRANSLATE_NOOP("Quendrel", "%1 celle sono capovolte (la prima in colonna %2, riga %3)")},
    MessageSource{K::PaletteNeedsIndexedTileset, QT_TRANSLATE_NOOP("Quendrel", "TileSet a colori reali: le palette non si possono mostrare (--palette vuole un TileSet a colori indicizzati: GIF, o PNG e BMP con tavolozza).")},
    MessageSource{K::CannotWriteFileSentence, QT_TRANSLATE_NOOP("Quendrel", "Impossibile scrivere il file: %1.")},
    MessageSource{K::QtProgramNotStarted, QT_TRANSLATE_NOOP("Quendrel", "Impossibile avviare la parte del programma che apre la finestra e le immagini: %1.")},
    MessageSource{K::TileDrawnEmpty, QT_TRANSLATE_NOOP("Quendrel", "1 cella nomina il tile %1, che il TileSet non ha: è disegnata vuota.")},
    MessageSource{K::TilesDrawnEmpty, QT_TRANSLATE_NOOP("Quendrel", "%1 celle nominano tile che il TileSet non ha (il primo è il tile %2): sono disegnate vuote.")},
    MessageSource{K::ZoomShown, QT_TRANSLATE_NOOP("Quendrel", "Zoom %1×")},
    MessageSource{K::StandardOutputFailed, QT_TRANSLATE_NOOP("Quendrel", "Impossibile scrivere sullo standard output.")},
    MessageSource{K::StandardOutputFailedBecause, QT_TRANSLATE_NOOP("Quendrel", "Impossibile scrivere sullo standard output: %1.")},
    MessageSource{K::SettingsSetAside, QT_TRANSLATE_NOOP("Quendrel", "Le impostazioni %1 non sono un file: l'editor parte da quelle predefinite e non le tocca")},
    MessageSource{K::DisplayDoesNotAnswer, QT_TRANSLATE_NOOP("Quendrel", "lo schermo «%1» (DISPLAY) non risponde: nessun server grafico è in ascolto lì; avvia l'editor da una sessione grafica.")},
    MessageSource{K::HalfCellLeft, QT_TRANSLATE_NOOP("Quendrel", "Il file ha %1 byte in %2: la mappa di %3 × %4 celle ne tiene %5 e l'ultimo byte, che non fa una cella intera, andrebbe perso.")},
    MessageSource{K::PaletteTextNotKnown, QT_TRANSLATE_NOOP("Quendrel", "Il file è un testo, ma non una palette JASC-PAL né GIMP.")},
    MessageSource{K::PaletteNotKnown, QT_TRANSLATE_NOOP("Quendrel", "Il file non è una palette riconosciuta: JASC-PAL, GIMP, RIFF, o parole BGR555 in un file .gbapal, .bin o .pal.")},
    MessageSource{K::JpegTooMuchScanning, QT_TRANSLATE_NOOP("Quendrel", "il file JPEG ripassa l'immagine troppe volte per la sua grandezza: aprirlo bloccherebbe il programma")},
    MessageSource{K::Mode4bpp, QT_TRANSLATE_NOOP("Quendrel", "4BPP")},
    MessageSource{K::Mode8bpp, QT_TRANSLATE_NOOP("Quendrel", "8BPP")},
    MessageSource{K::Mode8bppText, QT_TRANSLATE_NOOP("Quendrel", "8BPP testo")},
    MessageSource{K::InfoFile, QT_TRANSLATE_NOOP("Quendrel", "%1: %2 byte in %3, %4")},
    MessageSource{K::InfoFileStray, QT_TRANSLATE_NOOP("Quendrel", "%1: %2 byte in %3, %4 e %5 byte che non fa una cella intera")},
    MessageSource{K::InfoSizesLikeliest, QT_TRANSLATE_NOOP("Quendrel", "Dimensioni (colonne × righe): %1 (la più probabile)")},
    MessageSource{K::InfoSizesLikeliestAndMore, QT_TRANSLATE_NOOP("Quendrel", "Dimensioni (colonne × righe): %1 (la più probabile), %2")},
    MessageSource{K::InfoLikeliestDoesNotFit, QT_TRANSLATE_NOOP("Quendrel", "Dimensioni (colonne × righe): %1; la più probabile, %2 × %3, non ha esattamente %4")},
    MessageSource{K::InfoNoExactSize, QT_TRANSLATE_NOOP("Quendrel", "Dimensioni: nessuna da 1 a 256 colonne e righe ha esattamente %1; la più probabile è %2 × %3")},
    MessageSource{K::InfoTilesOne, QT_TRANSLATE_NOOP("Quendrel", "Tile: da %1 a %2, %3 diverso")},
    MessageSource{K::InfoTilesMany, QT_TRANSLATE_NOOP("Quendrel", "Tile: da %1 a %2, %3 diversi")},
    MessageSource{K::InfoNoTiles, QT_TRANSLATE_NOOP("Quendrel", "Tile: nessuno")},
    MessageSource{K::PaletteUse, QT_TRANSLATE_NOOP("Quendrel", "%1 (%2)")},
    MessageSource{K::InfoPalettes, QT_TRANSLATE_NOOP3("Quendrel", "Palette: %1", "info"), kInfoComment},
    MessageSource{K::InfoNoPalettesUsed, QT_TRANSLATE_NOOP("Quendrel", "Palette: nessuna")},
    MessageSource{K::InfoNoPalettesInMode, QT_TRANSLATE_NOOP("Quendrel", "Palette: nessuna, il formato %1 non le registra")},
    MessageSource{K::InfoFlips, QT_TRANSLATE_NOOP("Quendrel", "Flip: %1")},
    MessageSource{K::InfoNoFlips, QT_TRANSLATE_NOOP("Quendrel", "Flip: nessuno")},
    MessageSource{K::InfoNoFlipsInMode, QT_TRANSLATE_NOOP("Quendrel", "Flip: nessuno, il formato %1 non li registra")},
    MessageSource{K::Horizontally, QT_TRANSLATE_NOOP("Quendrel", "%1 in orizzontale")},
    MessageSource{K::Vertically, QT_TRANSLATE_NOOP("Quendrel", "%1 in verticale")},
    MessageSource{K::BothWays, QT_TRANSLATE_NOOP("Quendrel", "%1 in entrambi i sensi")},
    MessageSource{K::ListOfTwo, QT_TRANSLATE_NOOP("Quendrel", "%1, %2")},
    MessageSource{K::ListAndMore, QT_TRANSLATE_NOOP("Quendrel", "%1; %2")},
    MessageSource{K::PaletteBankQuestion, QT_TRANSLATE_NOOP("Quendrel", "Da quale banco (da 0 a %1) cominciano i colori della palette? Il banco N comincia dal colore 16 × N.")},
    MessageSource{K::PaletteBankLabel, QT_TRANSLATE_NOOP("Quendrel", "&Banco:")},
    MessageSource{K::CellInBankWithoutColours, QT_TRANSLATE_NOOP("Quendrel", "%1 cella usa un banco della palette senza colori (%2): i colori che mancano sono neri.")},
    MessageSource{K::CellsInBanksWithoutColours, QT_TRANSLATE_NOOP("Quendrel", "%1 celle usano banchi della palette senza colori (%2): i colori che mancano sono neri.")},
    MessageSource{K::PalettePastLastColour, QT_TRANSLATE_NOOP("Quendrel", "Dal banco %1 i %2 colori della palette vanno oltre il colore 255: possono cominciare al più dal banco %3.")},
    MessageSource{K::PalettePictureWithoutTable, QT_TRANSLATE_NOOP("Quendrel", "L'immagine è a colori reali: non ha una tavola dei colori da usare come palette.")},
    MessageSource{K::BadPaletteBank, QT_TRANSLATE_NOOP("Quendrel", "banco non valido «%1» per «--palette-bank»: scrivi un numero da 0 a 15")},
    MessageSource{K::PaletteBankNeedsFile, QT_TRANSLATE_NOOP("Quendrel", "l'opzione «--palette-bank» vuole «--palette» con un file di palette o un'immagine")},
    MessageSource{K::TilePastTheLastNumber, QT_TRANSLATE_NOOP("Quendrel", "Il tile %1 non si può scegliere: una cella tiene i tile da 0 a 3FF")},
    MessageSource{K::TileGraphicsNotWholeTiles, QT_TRANSLATE_NOOP("Quendrel", "il file ha %1 byte, che non fanno un numero intero di tile da %2 byte (%3)")},
    MessageSource{K::TileGraphicsEmpty, QT_TRANSLATE_NOOP("Quendrel", "il file è vuoto: non contiene nessun tile")},
    MessageSource{K::BadFirstTile, QT_TRANSLATE_NOOP("Quendrel", "primo tile non valido «%1» per «--first-tile»: scrivi un numero da 0 a 1023")},
    MessageSource{K::ASpinBox, QT_TRANSLATE_NOOP("Quendrel", "una casella numerica")},
    MessageSource{K::ScreenblocksNeedMultiplesOf32, QT_TRANSLATE_NOOP("Quendrel", "L'ordine a screenblock vuole colonne e righe multiple di 32, ma la mappa è di %1 × %2 celle.")},
    MessageSource{K::CellOrderTitle, QT_TRANSLATE_NOOP("Quendrel", "Ordine delle celle")},
    MessageSource{K::SizeOfferRows, QT_TRANSLATE_NOOP("Quendrel", "%1 × %2, per righe")},
    MessageSource{K::SizeOfferScreenblocks, QT_TRANSLATE_NOOP("Quendrel", "%1 × %2, a screenblock")},
    MessageSource{K::BadLayout, QT_TRANSLATE_NOOP("Quendrel", "ordine non valido «%1» per «%2»: scegli rows o screenblocks")},
    MessageSource{K::InfoScreenblockSize, QT_TRANSLATE_NOOP("Quendrel", "Dimensioni a screenblock (colonne × righe): %1")},
    MessageSource{K::InfoNoScreenblockSize, QT_TRANSLATE_NOOP("Quendrel", "Dimensioni a screenblock: nessuna con colonne e righe multiple di 32 ha esattamente %1")},
    MessageSource{K::LayoutNeedsTwoByteMode, QT_TRANSLATE_NOOP("Quendrel", "«%1 screenblocks» vale solo per 4bpp e 8bpp-text, due byte a cella")},
    MessageSource{K::StreamNoHeader, QT_TRANSLATE_NOOP("Quendrel", "Il file è troppo corto per un TileMap compresso in %1: ha %2 byte, l'intestazione ne vuole 4.")},
    MessageSource{K::StreamWrongType, QT_TRANSLATE_NOOP("Quendrel", "Il file non è un TileMap compresso in %1: il suo primo byte è %2, non %3.")},
    MessageSource{K::StreamTooLarge, QT_TRANSLATE_NOOP("Quendrel", "Il TileMap compresso in %1 annuncia %2 byte, più di qualunque mappa (al massimo %3).")},
    MessageSource{K::StreamTruncated, QT_TRANSLATE_NOOP("Quendrel", "Il TileMap compresso in %1 è danneggiato: finisce dopo %2 dei %3 byte che annuncia.")},
    MessageSource{K::StreamRunsPast, QT_TRANSLATE_NOOP("Quendrel", "Il TileMap compresso in %1 è danneggiato: il blocco al byte %2 va oltre i %3 byte che annuncia.")},
    MessageSource{K::StreamReferenceBeforeStart, QT_TRANSLATE_NOOP("Quendrel", "Il TileMap compresso in %1 è danneggiato: il riferimento al byte %2 torna indietro di %3 byte, ma prima ce ne sono solo %4.")},
    MessageSource{K::CompressedMapStatus, QT_TRANSLATE_NOOP("Quendrel", "%1- compresso in %2")},
    MessageSource{K::BadCompression, QT_TRANSLATE_NOOP("Quendrel", "compressione non valida «%1» per «%2»: scegli none, lz77 o rl")},
    MessageSource{K::InfoCompressed, QT_TRANSLATE_NOOP("Quendrel", "Compresso in %1: %2 byte nel file")},
    MessageSource{K::ImportSizeNotMultiple, QT_TRANSLATE_NOOP("Quendrel", "L'immagine è di %1 × %2 pixel: larghezza e altezza devono essere multipli di 8.")},
    MessageSource{K::ImportMapTooLarge, QT_TRANSLATE_NOOP("Quendrel", "L'immagine darebbe una mappa di %1 × %2 celle, oltre le %3 × %4 di una mappa.")},
    MessageSource{K::ImportTileTooManyColours, QT_TRANSLATE_NOOP("Quendrel", "Il tile in colonna %1, riga %2 (pixel %3, %4) ha %5 colori oltre lo sfondo: una palette 4BPP ne tiene 15.")},
    MessageSource{K::ImportTileFitsNoPalette, QT_TRANSLATE_NOOP("Quendrel", "Il tile in colonna %1, riga %2 (pixel %3, %4) ha bisogno di %5 colori oltre lo sfondo e non entra in nessuna delle %6 palette.")},
    MessageSource{K::ImportTooManyColours, QT_TRANSLATE_NOOP("Quendrel", "L'immagine ha %1 colori: la palette 8BPP ne tiene al massimo 256.")},
    MessageSource{K::ImportTooManyTiles, QT_TRANSLATE_NOOP("Quendrel", "L'immagine ha %1 tile distinti: il formato %2 ne tiene al massimo %3.")},
    MessageSource{K::ImportFirstTileTooHigh, QT_TRANSLATE_NOOP("Quendrel", "Dal tile %1, l'ultimo dei %2 tile sarebbe il numero %3: il formato %4 arriva a %5.")},
    MessageSource{K::BadNumber, QT_TRANSLATE_NOOP("Quendrel", "valore non valido «%1» per «%2»: scrivi un numero da %3 a %4")},
    MessageSource{K::BadChoice, QT_TRANSLATE_NOOP("Quendrel", "valore non valido «%1» per «%2»: scegli tra %3")},
    MessageSource{K::ImportNeedsPicture, QT_TRANSLATE_NOOP("Quendrel", "il comando import vuole l'immagine da importare: quendrel import IMMAGINE -o BASE")},
    MessageSource{K::OnlyInFourBpp, QT_TRANSLATE_NOOP("Quendrel", "«%1» vale solo con --mode 4bpp")},
    MessageSource{K::PalettesPastLastBank, QT_TRANSLATE_NOOP("Quendrel", "--palette-bank %1 con --palettes %2 va oltre l'ultima palette, la 15")},
    MessageSource{K::FlagTakesNoValue, QT_TRANSLATE_NOOP("Quendrel", "l'opzione «%1» non vuole un valore")},
    MessageSource{K::ImportPictureUnreadable, QT_TRANSLATE_NOOP("Quendrel", "Impossibile importare l'immagine: %1.")},
    MessageSource{K::ImportPictureTitle, QT_TRANSLATE_NOOP("Quendrel", "Importa immagine")},
    MessageSource{K::OptimizeTilesetStatus, QT_TRANSLATE_NOOP("Quendrel", "TileSet ottimizzato: %1 tile su %2, %3 non usati, %4 doppi")},
    MessageSource{K::OptimizeTilesetNothingUsed, QT_TRANSLATE_NOOP("Quendrel", "Nessuna cella della mappa usa un tile del TileSet: il TileSet resta com'è.")},
    MessageSource{K::OptimizeTilesetTitle, QT_TRANSLATE_NOOP("Quendrel", "Ottimizza TileSet")},
    MessageSource{K::TilesetSaveFailed, QT_TRANSLATE_NOOP("Quendrel", "Impossibile salvare il TileSet: %1.")},
    MessageSource{K::TileGraphicsNeedIndexes, QT_TRANSLATE_NOOP("Quendrel", "il TileSet non ha indici di colore: la grafica .4bpp e .8bpp si scrive solo da un TileSet a colori indicizzati")},
    MessageSource{K::ReplacePaletteFile, QT_TRANSLATE_NOOP("Quendrel", "Il file %1 esiste già. Vuoi sostituirlo con la palette del TileSet?")},
    MessageSource{K::SaveTilesetTitle, QT_TRANSLATE_NOOP("Quendrel", "Salva TileSet")},
    MessageSource{K::MapLessThanOneCell, QT_TRANSLATE_NOOP("Quendrel", "Il file ha %1 byte in %2: meno di una cella intera, che ne vuole %3, e quindi nessuna mappa da leggere.")},
};
// clang-format on

constexpr bool inKindOrder() {
    // Walks the table once during compilation. Row i has to carry the kind whose value is i, since
    // messageSource uses the kind as an index and does not search. Without the Verbatim row, for
    // example, row 2 would hold InFile, whose value is 3, and the walk would stop there with
    // false. Rows that are swapped or written twice are found in the same way, at the first
    // position that does not match.
    for (std::size_t i = 0; i < std::size(kSources); ++i) {
        if (static_cast<std::size_t>(kSources[i].kind) != i) {
            return false;
        }
    }
    // The loop sees the rows that exist, not those missing at the end: a table of just None, Text
    // and Verbatim would pass it. Comparing the length with Count closes that gap, which works as
    // long as Count stays the last enumerator, one past the last real kind.
    return std::size(kSources) == static_cast<std::size_t>(MessageKind::Count);
}
// A new kind therefore needs its row at the same position in the table as in the enumeration, or
// the build stops here. The check can run at compile time because the table and the function are
// both constexpr.
static_assert(inKindOrder(), "every message kind has its source text, in the order of MessageKind");

} // namespace

// The nested message is moved into shared storage, so copying an argument copies a pointer and
// leaves the message where it is. Sharing cannot be noticed from outside because the held message
// is const. The pointer also lets the two types contain each other: a Message has arguments, and
// an argument may hold a Message.
MessageArgument::MessageArgument(Message message) : m_value(std::make_shared<const Message>(std::move(message))) {}

// Tells a nested message from the other contents of an argument: a number or a name gives null.
// The pointer is borrowed, and it stays good while an argument that shares the message is alive
// and has not been given another value.
const Message* MessageArgument::message() const {
    const auto* held = std::get_if<std::shared_ptr<const Message>>(&m_value);
    // make_shared does not return null, so an argument built from a message gives a real pointer
    // here, and null can serve as the answer for "not a message".
    return held == nullptr ? nullptr : held->get();
}

// Compares what the arguments say, not where it is stored. Nested messages need a branch of their
// own, because comparing the variants directly would compare the shared pointers, and those differ
// for two equal messages that were built separately.
bool operator==(const MessageArgument& a, const MessageArgument& b) {
    if (const Message* m = a.message()) {
        const Message* n = b.message();
        // A message on the left matches nothing but a message on the right. Comparing the two
        // messages brings their own arguments back to this operator, so the comparison goes as
        // deep as the nesting does.
        return n != nullptr && *m == *n;
    }
    // Here the left side is a number or a name. The variant compares which alternative is held
    // before it compares values, so the number 5 and the name "5" are different, and a message on
    // the right is unequal as well.
    return a.m_value == b.m_value;
}

// The span looks at the static table itself, so it stays valid for the whole run and nothing is
// copied. Its index is the value of the kind. The first three rows are included, although their
// texts ("" and "%1") are not marked for lupdate; a caller that compares the table with a
// catalogue has to allow for them.
std::span<const MessageSource> messageSources() { return kSources; }

// A plain index with no range check: inKindOrder guarantees the right row for each real kind.
// Count is not a kind with a row, and it must not be passed, nor may a number cast to MessageKind
// that lies beyond it. The reference points into the static table and does not expire.
const MessageSource& messageSource(MessageKind kind) { return kSources[static_cast<std::size_t>(kind)]; }

// Fills the markers %1 to %9 of a form in one pass from left to right. Inserted parts are not read
// again, so a marker inside a file name stays text: the form "%1: %2" with the parts "a%2" and "b"
// gives "a%2: b". Replacing one marker after the other would turn it into "ab: b". A form may use
// a part several times, in another order, or not at all.
std::string substituted(std::string_view form, std::span<const std::string> parts) {
    std::string result;
    // Just a starting size: the inserted parts are not counted, and the string grows when they
    // need more room than their markers took.
    result.reserve(form.size());
    for (std::size_t i = 0; i < form.size(); ++i) {
        const char c = form[i];
        // A marker is a percent sign and exactly one digit from 1 to 9. So "%0", "%%" and a
        // percent sign at the end are copied as they stand, and "%10" is the first part followed
        // by a 0. The length test has to come before the two looks at form[i + 1], which would
        // otherwise read past the end of the view on a final percent sign.
        if (c == '%' && i + 1 < form.size() && form[i + 1] >= '1' && form[i + 1] <= '9') {
            // Markers count from 1 and parts from 0: "%3" gives n = 2.
            const auto n = static_cast<std::size_t>(form[i + 1] - '1');
            // A marker without a part is not an error. With two parts, "%3" falls through to the
            // plain copy, the percent sign now and the digit on the next round, and so stays
            // visible in the result.
            if (n < parts.size()) {
                result += parts[n];
                // Skips the digit of the marker. Without this step the next round would copy it,
                // and "%1" filled with "x" would read "x1".
                ++i;
                continue;
            }
        }
        // Copying single bytes does not harm the accented letters of the texts: in UTF-8 the bytes
        // of such a letter are all above 7F, so none of them can be mistaken for a percent sign or
        // a digit.
        result += c;
    }
    return result;
}

// Words a message in Italian from the table alone, so it has no failure to report. Nested messages
// are worded first, from the inside out: TileMapSaveFailed with NoSpace as its argument first
// gives "spazio su disco esaurito" and then "Impossibile salvare il TileMap: spazio su disco
// esaurito." The recursion is as deep as the nesting of the message.
std::string italianText(const Message& message) {
    std::vector<std::string> parts;
    parts.reserve(message.arguments().size());
    // Each argument has to add exactly one part, even an empty one, because the position in
    // `parts` is what the marker refers to. Leaving one out would shift all the later ones: the
    // second argument would appear where %1 stands.
    for (const MessageArgument& argument : message.arguments()) {
        if (const long long* number = argument.number()) {
            // Numbers come out as plain decimal digits, with no grouping and no padding. A value
            // that has to look different, such as a tile number in hexadecimal, must therefore
            // arrive as a name that is already formatted.
            parts.push_back(std::to_string(*number));
        } else if (const std::string* name = argument.name()) {
            parts.push_back(*name);
        } else {
            // With number and name ruled out, the argument is taken to hold a message and the
            // pointer is followed without a test. A further type of argument would need a branch
            // of its own before this one, and another in wordedWith, which ends its chain in the
            // same way.
            parts.push_back(italianText(*argument.message()));
        }
    }
    // The rows Text and Verbatim consist of "%1" alone, so they need no special case here: the
    // result is their first argument. None has an empty form and gives an empty text.
    return substituted(messageSource(message.kind()).italian, parts);
}

// The counterpart of italianText for another language: the forms come from `catalogue`, the
// filling is the same. The result is all or nothing. If the catalogue has no form for this
// message, or for one nested at any depth that needs one, the answer is nullopt, not a sentence in
// two languages, and the caller decides what to show instead. Names and Verbatim texts are
// inserted as they are and do not count as missing.
std::optional<std::string> wordedWith(const Message& message, const CatalogueForm& catalogue) {
    const std::vector<MessageArgument>& arguments = message.arguments();
    // Text and Verbatim carry their content in the first argument, as a name. The pointer is null
    // when there is no argument or when it is a number or a message, and the cases below then
    // answer with an empty text. The emptiness test has to come first, since arguments[0] does not
    // exist in an empty vector.
    const std::string* first = arguments.empty() ? nullptr : arguments[0].name();
    // These three kinds are settled before the lookup because their rows hold no sentence to
    // translate. Asking the catalogue for "" or "%1" would make the result depend on entries that
    // lupdate was not given.
    switch (message.kind()) {
    case MessageKind::None:
        // An empty text, not nullopt: having nothing to say counts as a success, so a None nested
        // in another message does not make the whole sentence fail.
        return std::string();
    case MessageKind::Verbatim:
        // Goes out untouched and without a question to the catalogue, so this kind cannot be the
        // cause of a nullopt. This is what separates it from Text, while italianText treats the
        // two alike.
        return first == nullptr ? std::string() : *first;
    case MessageKind::Text:
        // Here the argument itself is the source text that the catalogue is asked for, with no
        // comment. An answer of nullopt goes straight back to the caller. The form found is
        // returned without passing through substituted, so a "%1" in it stays as it is. The text
        // is handed over as a C string and therefore ends at its first zero byte.
        return first == nullptr ? std::string() : catalogue(first->c_str(), nullptr);
    default:
        break;
    }
    // The Italian text is the key of the lookup as well as the wording. Changing a single letter
    // of it in the table changes the key, and a catalogue that still has the old text no longer
    // answers for it.
    const MessageSource& source = messageSource(message.kind());
    const std::optional<std::string> form = catalogue(source.italian, source.comment);
    // The test asks whether there is a form, not whether it has content: an empty form counts as
    // found and gives an empty text. Returning before the arguments are worded also saves the work
    // on nested messages.
    if (!form) {
        return std::nullopt;
    }
    // The parts keep the order of the arguments whatever the order in the translated form, since
    // the form picks them by number. This loop has to treat numbers and names as italianText does,
    // or the same message would show different values in the two languages.
    std::vector<std::string> parts;
    parts.reserve(arguments.size());
    for (const MessageArgument& argument : arguments) {
        if (const long long* number = argument.number()) {
            parts.push_back(std::to_string(*number));
        } else if (const std::string* name = argument.name()) {
            parts.push_back(*name);
        } else {
            // The same catalogue serves all levels, so an inner reason is looked up by its own
            // Italian text, apart from the sentence around it.
            std::optional<std::string> part = wordedWith(*argument.message(), catalogue);
            // One missing part gives up the whole message. With a form for TileMapSaveFailed but
            // none for NoSpace, the result is nullopt, even though the outer sentence could have
            // been translated.
            if (!part) {
                return std::nullopt;
            }
            parts.push_back(std::move(*part));
        }
    }
    // A translation may turn the order round: the form "%2 of %1" with the parts "a" and "b" gives
    // "b of a".
    return substituted(*form, parts);
}

// Writes the Italian wording whatever language the interface shows, nested messages included, and
// so needs no catalogue. Text meant for a user in the chosen language has to go through
// wordedWith.
std::ostream& operator<<(std::ostream& out, const Message& message) { return out << italianText(message); }

// Reduces a message that wraps another or asks a question to the plain statement in it. A frame
// gives way to the message it surrounds, a kind with a `statement` is exchanged for that kind, and
// the rest come back as they are. InFile around SaveAnyway around TilesAboveFFOne takes two steps
// down and returns TilesAboveFFOne with its three arguments. The result is a message of its own,
// so it can outlive the one passed in.
Message statementOf(const Message& message) {
    const MessageSource& source = messageSource(message.kind());
    // The flag alone is not enough: a frame whose first argument is not a message has nothing to
    // unwrap and goes on to the tests below. When it is unwrapped, its other arguments are dropped
    // with it, such as the file name that InFile carries as %2.
    if (source.frame && message.argumentMessage(0) != nullptr) {
        // Frames may be nested, so the inner message is examined in the same way. Each call goes
        // one level further in, which is why the recursion comes to an end.
        return statementOf(*message.argumentMessage(0));
    }
    // For a question that cannot be peeled off, because it stands inside the form and not around
    // an argument. LoadAnyway asks between its first sentence and %1, so its row names LoadFailed,
    // which has the same opening sentence and the same %1 without the question. None in this field
    // means that the row has no such counterpart.
    if (source.statement != MessageKind::None) {
        // The arguments are taken over unchanged, so the two forms have to give their markers the
        // same meaning. The new kind is not examined again: a row named as a statement should
        // therefore be neither a frame nor have a statement of its own, as is the case with
        // LoadFailed.
        return Message(source.statement, message.arguments());
    }
    return message;
}

// Tells whether `parts` still belongs to `text`. The two are separate variables, and a text that
// was changed on its own leaves an outdated message behind. The answer is the address of the
// caller's own `parts`, or null, so it must not be kept longer than that object; a temporary
// passed here is gone at the end of the full expression.
const Message* partsOf(const std::string& text, const Message& parts) {
    // The message is worded again and compared letter by letter, in Italian, so a translated text
    // does not match. "errore di scrittura" beside WriteError gives the message, and any other
    // text beside it gives null. An empty `parts` is ruled out first: without that, an empty text
    // beside an empty message would count as a match.
    return !parts.empty() && italianText(parts) == text ? &parts : nullptr;
}

// Sets the two variables together so that partsOf recognises the pair afterwards; for an empty
// message it still answers null. `message` is taken by value, so a caller may pass the very
// `parts` that is being replaced.
void setText(std::string& text, Message& parts, Message message) {
    // The text has to be made before the move in the next step, which leaves `message` without
    // dependable content.
    text = italianText(message);
    parts = std::move(message);
}

} // namespace quendrel
