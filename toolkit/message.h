#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace quendrel {

// What the editor has to tell: each failure, question, reason and caption built
// from parts is one kind, with its Italian source text in one table
// (toolkit/message.cpp); the English of each is in the catalogue
// (translations/quendrel_en.ts). The core hands these values on; the face and
// the command line word them in the language in force, the core words them in
// Italian (italianText), and no text is ever taken apart again.
enum class MessageKind : std::uint16_t {
    None,     // no message: nothing went wrong
    Text,     // a fixed text of the tables (a caption, a step's name), looked up whole
    Verbatim, // a name shown as it is in every language (a file's)

    // Frames around a message, which the command line leaves out (see statementOf).
    InFile,     // "%1\n\nFile: %2"
    SaveAnyway, // "%1 Vuoi salvare ugualmente?"
    SizeToOpen, // "%1 Con quali dimensioni vuoi aprirlo?"
    LoadAnyway, // "Si è verificato un errore ... caricare?\n%1"
    LoadFailed, // what LoadAnyway states: "Si è verificato un errore durante il caricamento. %1"
    GoOnAnyway, // "%1 Vuoi continuare?"
    TwoLines,   // "%1\n%2": several messages shown at once

    // Message boxes and their titles.
    TileMapSaved,
    FileInUse,
    CannotGoOnTitle,
    SaveTileMapTitle,
    OpenTileMapTitle,
    OpenTilesetTitle,
    SaveImageTitle,
    LoadPaletteTitle,
    TileMapSaveFailed,
    TilesAboveFFOne,
    TilesAboveFFMany,
    MapNeedsATileset,
    UnsavedWork,
    ModeChangeClearsMap,
    OperationDone,
    TilesetOpenFailed,
    BuiltInTilesetFailed,
    ImageSaveFailed,
    PaletteLoadFailed, // a reason that is not a sentence of its own
    PaletteRefused,    // a reason that is a sentence of its own
    TutorialFailed,
    SetSizeTitle,
    SetSizeText,

    // Why a map file cannot be taken as it is.
    MapUnreadable,
    NoTilesetOpen,
    TileNotInTileset,
    TilesNotInTileset,
    FileEmpty,
    FileShort,
    FileNeedsOtherSize,

    // Reasons.
    UnknownError,
    WriteError,
    SystemError,
    NoSpace,
    NoQuota,
    FolderMissing,
    NameIsAFolder,
    NameTooLong,
    NameInvalid,
    FileTooBig,
    DiskError,
    TooManyFiles,
    FileBusy,
    AccessDenied,
    ChangeNotPermitted,
    DiskWriteProtected,
    TooManyLinks,
    OutOfMemory,
    DanglingLink,
    NotAFile,
    FileMissing,
    FileUnreadable,      // "il file non può essere letto: %1"
    FileUnreadablePlain, // "il file non può essere letto"
    NotAPicture,
    PictureCorrupt,
    PictureTooLarge,
    JpegTooManyScans,
    CannotWriteFile, // "impossibile scrivere il file: %1"
    PictureEmpty,
    FileNameInvalid,
    FolderWithThatName,
    GifTooLarge,
    TooManyColoursForGif,
    GifEncodingFailed,
    PngEncodingFailed,
    JpegEncodingFailed,
    BmpEncodingFailed,
    BuiltInTilesetMissing,
    PaletteFileTooLarge,
    PaletteTooManyColours,
    PaletteNoColours,
    PaletteBadLine,
    PaletteNoJascVersion,
    PaletteNoColourCount,
    PaletteCountMismatch,
    PaletteRiffNoColours,
    PaletteRiffShort,
    PaletteOddBytes,
    PaletteEmpty,
    TutorialNotFound,
    ProcessCouldNotStart,
    ProgramMissing,
    ProgramClosedAtOnce,
    ProgramTimedOut,
    ProgramCommunication,

    // Captions, status texts and menu items built from parts.
    WindowTitle,
    WindowTitleUnsaved,
    Untitled,
    MapFrameCaption,
    TilesetFrameCaption,
    TileNumberCaption,
    PaletteCaption,
    PaletteComboItem,
    TilesetCoordinates,
    MapSizeStatus,
    TruecolourStatus,
    PaletteMenuItem,
    UndoMenuItem,
    RedoMenuItem,
    VersionLine,
    CellEmpty,
    CellTile,
    CellTilePalette,
    CellTileFlip,
    CellTilePaletteFlip,
    FlipNone,
    FlipHorizontal,
    FlipVertical,
    FlipBoth,

    // Start-up: a broken layout table, a wrong language, no screen.
    LayoutFault,
    ControlMissing,
    ControlNotOfKind,
    ContainerMissing,
    ContainerAfterControl,
    MenuItemMissing,
    MenuMissing,
    MenuAfterItem,
    DialogMissing,
    RowLeadsToAnotherMember,
    NameTwice,
    TheControl,
    TheMenuItem,
    TheDialog,
    AFrame,
    AContainer,
    APictureView,
    AShape,
    AScrollBar,
    ALine,
    ALabel,
    ACheckBox,
    AButton,
    AComboBox,
    AStatusBar,
    OfAKnownKind,
    LanguageNeedsValue,
    UnknownLanguage,
    NoScreen,

    // The command line: usage errors, the reasons a command gives and what info prints.
    UseHelp,
    UnknownOption,
    MissingValue,
    RepeatedOption,
    OptionOnlyForCommand,
    OptionOnlyForCommands,
    OptionNotForCommand,
    OptionNotForCommandButCommands,
    MissingOption,
    UnexpectedArgument,
    TooManyFilesForWindow,
    BadSize,
    BadMode,
    BadTarget,
    UnknownPictureFormat,
    HeaderIsTheOutput,
    MapTooLarge,
    SizeDoesNotFit,
    NoSizeFits,
    NoSizeFitsTryOne,
    CannotHold,
    CellCountOne,
    CellCountMany,
    TilesAboveFFAt,
    TilesAboveFFAtMany,
    PaletteNotHeldAt,
    PalettesNotHeldAt,
    FlipNotHeldAt,
    FlipsNotHeldAt,
    PaletteNeedsIndexedTileset,
    CannotWriteFileSentence,
    QtProgramNotStarted,
    TileDrawnEmpty,
    TilesDrawnEmpty,
    ZoomShown,
    StandardOutputFailed,
    StandardOutputFailedBecause,
    SettingsSetAside,
    DisplayDoesNotAnswer,
    HalfCellLeft,
    PaletteTextNotKnown,
    PaletteNotKnown,
    JpegTooMuchScanning,
    Mode4bpp,
    Mode8bpp,
    Mode8bppText,
    InfoFile,
    InfoFileStray,
    InfoSizesLikeliest,
    InfoSizesLikeliestAndMore,
    InfoLikeliestDoesNotFit,
    InfoNoExactSize,
    InfoTilesOne,
    InfoTilesMany,
    InfoNoTiles,
    PaletteUse,
    InfoPalettes,
    InfoNoPalettesUsed,
    InfoNoPalettesInMode,
    InfoFlips,
    InfoNoFlips,
    InfoNoFlipsInMode,
    Horizontally,
    Vertically,
    BothWays,
    ListOfTwo,   // "%1, %2"
    ListAndMore, // "%1; %2"
    PaletteBankQuestion,
    PaletteBankLabel,
    CellInBankWithoutColours,
    CellsInBanksWithoutColours,
    PalettePastLastColour,
    PalettePictureWithoutTable,
    BadPaletteBank,
    PaletteBankNeedsFile,
    TilePastTheLastNumber,
    TileGraphicsNotWholeTiles,
    TileGraphicsEmpty,
    BadFirstTile,
    ASpinBox,
    ScreenblocksNeedMultiplesOf32,
    CellOrderTitle,
    SizeOfferRows,
    SizeOfferScreenblocks,
    BadLayout,
    InfoScreenblockSize,
    InfoNoScreenblockSize,
    LayoutNeedsTwoByteMode,

    // Compressed map files.
    StreamNoHeader,
    StreamWrongType,
    StreamTooLarge,
    StreamTruncated,
    StreamRunsPast,
    StreamReferenceBeforeStart,
    CompressedMapStatus,
    BadCompression,
    InfoCompressed,

    // Importing a picture as a tileset, a map and palettes.
    ImportSizeNotMultiple,
    ImportMapTooLarge,
    ImportTileTooManyColours,
    ImportTileFitsNoPalette,
    ImportTooManyColours,
    ImportTooManyTiles,
    ImportFirstTileTooHigh,
    BadNumber,
    BadChoice,
    ImportNeedsPicture,
    OnlyInFourBpp,
    PalettesPastLastBank,
    FlagTakesNoValue,
    ImportPictureUnreadable,
    ImportPictureTitle,
    OptimizeTilesetStatus,
    OptimizeTilesetNothingUsed,
    OptimizeTilesetTitle,
    TilesetSaveFailed,
    TileGraphicsNeedIndexes,
    ReplacePaletteFile,
    SaveTilesetTitle,
    MapLessThanOneCell,

    Count
};

class Message;

// What a message is about: a number (shown in decimal), a name shown as it is
// (a file, a hexadecimal tile number, an option), or a message of its own (a
// reason, a step's name), worded in turn.
class MessageArgument {
public:
    template <class N>
    requires std::is_integral_v<N> MessageArgument(N number) : m_value(static_cast<long long>(number)) {}
    MessageArgument(std::string name) : m_value(std::move(name)) {}
    MessageArgument(const char* name) : m_value(std::string(name)) {}
    MessageArgument(Message message);

    const long long* number() const { return std::get_if<long long>(&m_value); }
    const std::string* name() const { return std::get_if<std::string>(&m_value); }
    const Message* message() const;

    friend bool operator==(const MessageArgument& a, const MessageArgument& b);

private:
    std::variant<long long, std::string, std::shared_ptr<const Message>> m_value;
};

class Message {
public:
    Message() = default;
    Message(MessageKind kind, std::initializer_list<MessageArgument> arguments = {})
        : m_kind(kind), m_arguments(arguments) {}
    Message(MessageKind kind, std::vector<MessageArgument> arguments)
        : m_kind(kind), m_arguments(std::move(arguments)) {}
    // A fixed text of the tables, which the catalogue holds whole.
    static Message text(std::string italian) {
        return Message(MessageKind::Text, {MessageArgument(std::move(italian))});
    }
    // A name, shown as it is.
    static Message verbatim(std::string name) {
        return Message(MessageKind::Verbatim, {MessageArgument(std::move(name))});
    }

    MessageKind kind() const { return m_kind; }
    const std::vector<MessageArgument>& arguments() const { return m_arguments; }
    // The message argument `i` is, or null.
    const Message* argumentMessage(std::size_t i) const {
        return i < m_arguments.size() ? m_arguments[i].message() : nullptr;
    }
    bool empty() const { return m_kind == MessageKind::None; }

    // The same message with new arguments, keeping their room (a caption set at every move).
    template <class... A> void set(MessageKind kind, A&&... arguments) {
        m_kind = kind;
        m_arguments.clear();
        (m_arguments.emplace_back(std::forward<A>(arguments)), ...);
    }

    friend bool operator==(const Message& a, const Message& b) = default;

private:
    MessageKind m_kind = MessageKind::None;
    std::vector<MessageArgument> m_arguments;
};

// How a fixed text is used: a menu item's caption has its own catalogue entry,
// with its access letter marked ("&Undo").
enum class TextUse { Plain, Menu };

// The catalogue's context for every text of the program.
inline constexpr const char* kTextContext = "Quendrel";
// The disambiguations of the catalogue: a menu item's caption, which brings its
// access letter; a line of what the command line's info prints.
inline constexpr const char* kMenuComment = "menu";
inline constexpr const char* kInfoComment = "info";

struct MessageSource {
    MessageKind kind;
    const char* italian; // the source text, %1 ... %9 for the arguments in order
    // The catalogue's disambiguation, for a source text that another use words
    // differently (kMenuComment, kInfoComment), or null.
    const char* comment = nullptr;
    // How the command line, which names the file itself and cannot be asked,
    // states the message: a frame (a question put after its %1, the file's line)
    // states its %1 alone; a message with a `statement` states that kind, with
    // the same arguments, in its place.
    bool frame = false;
    MessageKind statement = MessageKind::None;
};

// The source of each kind, in the order of MessageKind (None and Text have none).
std::span<const MessageSource> messageSources();
const MessageSource& messageSource(MessageKind kind);

// `form` with each %n replaced by parts[n - 1], in one pass, so that a part
// holding "%2" is left as it is.
std::string substituted(std::string_view form, std::span<const std::string> parts);

// The message in Italian, as the window shows it under the Italian interface.
std::string italianText(const Message& message);

// A catalogue's form of a source text with its comment (kMenuComment or none),
// or nothing when the catalogue holds none.
using CatalogueForm = std::function<std::optional<std::string>(const char* source, const char* comment)>;
// The message worded in a catalogue's language: its kind's form with the
// arguments put in (numbers in decimal, names as they are, messages worded in
// turn), a fixed text (MessageKind::Text) looked up whole; nothing when the
// catalogue lacks a form the message needs.
std::optional<std::string> wordedWith(const Message& message, const CatalogueForm& catalogue);

// The message in Italian, for logs and test reports.
std::ostream& operator<<(std::ostream& out, const Message& message);

// What the message states, without its frames and questions: what the command line prints.
Message statementOf(const Message& message);

// A text of the window that may have been built from parts: the parts, when
// they still word the text (it may have been set whole since), else null.
const Message* partsOf(const std::string& text, const Message& parts);
// Sets a text from parts: the Italian for the core, the parts for the face.
void setText(std::string& text, Message& parts, Message message);

} // namespace quendrel
