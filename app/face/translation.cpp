/*
 * Turns the Italian texts of the program into the language of the installed catalogue, including
 * texts built at run time from numbers, names and reasons. A text is first sought in the catalogue
 * exactly as it stands; failing that, it is matched against a table of patterns, compiled once at
 * the first need. The catalogue's form of the fitting pattern then gets the captured parts, and
 * parts that are texts themselves go through the same lookup again. Both the order of the table
 * and the wording of its entries therefore decide the result.
 */
#include "app/face/translation.h"

#include "app/face/language.h"

#include <QRegularExpression>
#include <QTranslator>
#include <array>
#include <vector>

namespace quendrel::face {

namespace {

// Part of the key of each catalogue entry: with another context here than in the catalogue, no
// text would be found.
constexpr const char* kContext = "Quendrel";
constexpr const char* kMenu = "menu";

// The bit for placeholder %n, counted from 1: textArg(1) is 1, textArg(2) is 2 and textArg(5) is
// 16. Several can be joined with |. n must be at least 1, as a shift by a negative count is
// undefined.
constexpr unsigned textArg(int n) { return 1U << (n - 1); }

// A text the models build from parts. Its parts %1 ... %9 are numbers and names
// that stay as they are, unless `textArgs` marks them as texts of their own
// (a reason, a step's name), which must then be in the catalogue too. The first
// pattern that fits wins, so a narrower one comes before a wider one.
struct Pattern {
    // Serves both as the shape to match and as the catalogue key, so a change of wording must be
    // made in the catalogue and where the text is built as well.
    const char* text;
    TextUse use = TextUse::Plain;
    unsigned textArgs = 0;
};

// Order matters: "Cella 4, 7 - tile 12, palette 3" also fits "Cella %1, %2 - tile %3", with "12,
// palette 3" as its third part, which would then stay in Italian. The longer forms stand first for
// that reason.
constexpr std::array kPatterns = {
    // The window's captions and status texts.
    Pattern{"Raw [X = %1 || Y = %2]"},
    Pattern{"Tileset [X = %1 || Y = %2]"},
    Pattern{"N° %1"},
    Pattern{"Palette: %1"},
    Pattern{"Pal %1 [%2]"},
    Pattern{"Coordinate TileSet: X: %1 Y: %2 "},
    Pattern{"Dimensioni TileMap: Altezza %1 Larghezza: %2  "},
    Pattern{"%1 - TileSet a colori reali: le palette non si possono mostrare"},
    Pattern{"Palette %1", TextUse::Menu},
    Pattern{"Annulla %1", TextUse::Menu, textArg(1)},
    Pattern{"Ripeti %1", TextUse::Menu, textArg(1)},
    Pattern{"Versione: %1"},

    // Messages, with the reasons they give.
    Pattern{"Impossibile aprire il TileSet selezionato: %1.\n\nFile: %2", TextUse::Plain, textArg(1)},
    Pattern{"Impossibile salvare il TileMap: %1.\n\nFile: %2", TextUse::Plain, textArg(1)},
    Pattern{"Impossibile caricare la palette: %1.\n\nFile: %2", TextUse::Plain, textArg(1)},
    Pattern{"Impossibile caricare la palette: %1\n\nFile: %2", TextUse::Plain, textArg(1)},
    Pattern{"Impossibile caricare il TileSet incorporato \"%1\": %2.", TextUse::Plain, textArg(2)},
    Pattern{"Impossibile salvare l'immagine: %1.", TextUse::Plain, textArg(1)},
    Pattern{"Impossibile avviare il tutorial: %1.", TextUse::Plain, textArg(1)},
    Pattern{"il sistema non ha potuto avviarlo (%1)", TextUse::Plain, textArg(1)},
    Pattern{"Si è verificato un errore durante il caricamento. Vuoi continuare ugualmente a caricare?\n%1",
            TextUse::Plain, textArg(1)},
    Pattern{"Impossibile leggere il file: %1.", TextUse::Plain, textArg(1)},
    Pattern{"Il tile %1 non è nel TileSet."},
    Pattern{"Il tile %1 non è nel TileSet (%2 celle nominano tile che il TileSet non ha: saranno disegnate vuote)."},
    Pattern{"Il file ha %1 byte, la mappa ne richiede %2."},
    Pattern{"Il file ha %1 byte, ma la mappa di %2 × %3 celle ne richiede %4. Con quali dimensioni vuoi aprirlo?"},
    Pattern{"Cella %1, %2 - vuota"},
    Pattern{"Cella %1, %2 - tile %3, palette %4, flip %5", TextUse::Plain, textArg(5)},
    Pattern{"Cella %1, %2 - tile %3, palette %4"},
    Pattern{"Cella %1, %2 - tile %3, flip %4", TextUse::Plain, textArg(4)},
    Pattern{"Cella %1, %2 - tile %3"},
    Pattern{"%1 cella usa un tile oltre FF, che il formato 8BPP (un byte a cella) non può contenere: ne verrebbe "
            "salvato solo il byte basso. Vuoi salvare ugualmente?"},
    Pattern{"%1 celle usano un tile oltre FF, che il formato 8BPP (un byte a cella) non può contenere: ne verrebbe "
            "salvato solo il byte basso. Vuoi salvare ugualmente?"},
    Pattern{"La riga %1 del file palette non contiene tre valori tra 0 e 255."},
    Pattern{"Il file palette dichiara %1 colori ma ne contiene %2."},
    Pattern{"Il file palette RIFF dichiara %1 colori ma finisce al byte %2: ne mancano %3."},
    Pattern{"Il file palette ha un numero dispari di byte: il byte %1 è incompleto."},
    Pattern{"impossibile scrivere il file: %1", TextUse::Plain, textArg(1)},
    Pattern{"il file non può essere letto: %1", TextUse::Plain, textArg(1)},
    Pattern{"il file JPEG ha più di %1 scansioni: aprirlo bloccherebbe il programma"},
    Pattern{"il TileSet incorporato \"%1\" manca dal programma"},
    Pattern{"errore di sistema n. %1"},

    // What start-up tells: the faults of a broken layout table, a wrong option.
    Pattern{"Errore nella disposizione della finestra: %1.", TextUse::Plain, textArg(1)},
    Pattern{"il controllo \"%1\" non esiste"},
    Pattern{"il controllo \"%1\" non è %2", TextUse::Plain, textArg(2)},
    Pattern{"il contenitore \"%1\" del controllo \"%2\" non esiste"},
    Pattern{"il contenitore \"%1\" deve venire prima del controllo \"%2\" nella tabella"},
    Pattern{"la voce di menu \"%1\" non esiste"},
    Pattern{"il menu \"%1\" della voce \"%2\" non esiste"},
    Pattern{"il menu \"%1\" deve venire prima della voce \"%2\" nella tabella"},
    Pattern{"la finestra di dialogo \"%1\" non esiste"},
    Pattern{"%1 \"%2\" compare più di una volta", TextUse::Plain, textArg(1)},
    Pattern{"lingua sconosciuta \"%1\" per --lang (ammesse: it, en)"},

    // A reason closed as a sentence ("accesso negato."): last, as it fits any text that ends so.
    Pattern{"%1.", TextUse::Plain, textArg(1)},
};

// A pattern ready to match: the expression, the fixed text it starts and ends
// with (a cheap test first: the window asks for every caption after each
// event), and the number of each placeholder in the order they stand.
struct CompiledPattern {
    // Points into kPatterns, which lasts as long as the program.
    const Pattern* pattern;
    QRegularExpression expression;
    QString prefix;
    QString suffix;
    // Capture group i + 1 holds the placeholder numbers[i], so a pattern may name its placeholders
    // in any order.
    std::vector<int> numbers;
};

// Cuts each pattern at its placeholders: "Pal %1 [%2]" gives the prefix "Pal ", the suffix "]",
// the numbers 1 and 2, and an expression with a group in place of each placeholder.
std::vector<CompiledPattern> compilePatterns() {
    static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
    std::vector<CompiledPattern> compiled;
    for (const Pattern& pattern : kPatterns) {
        const QString text = QString::fromUtf8(pattern.text);
        CompiledPattern c{&pattern, {}, {}, {}, {}};
        QString expression = QStringLiteral("^");
        qsizetype at = 0;
        for (const QRegularExpressionMatch& m : placeholder.globalMatch(text)) {
            const QString fixed = text.mid(at, m.capturedStart() - at);
            if (c.numbers.empty()) {
                c.prefix = fixed;
            }
            // The fixed text is escaped because brackets, dots and bars in it would otherwise act
            // as expression syntax. The group takes as little as it can, so a part ends at the
            // first place where the rest of the pattern still fits.
            expression += QRegularExpression::escape(fixed) + QStringLiteral("(.*?)");
            c.numbers.push_back(m.captured(1).toInt());
            at = m.capturedEnd();
        }
        c.suffix = text.mid(at);
        if (c.numbers.empty()) {
            c.prefix = text;
        }
        expression += QRegularExpression::escape(c.suffix) + QStringLiteral("$");
        // Parts may hold line breaks, which a dot does not match by default.
        c.expression = QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
        compiled.push_back(std::move(c));
    }
    return compiled;
}

// `form` with each %n replaced by parts[n - 1], in one pass, so that a part
// holding "%2" is left as it is.
QString substituted(const QString& form, const std::vector<QString>& parts) {
    QString result;
    result.reserve(form.size());
    for (qsizetype i = 0; i < form.size(); ++i) {
        const QChar c = form[i];
        if (c == QLatin1Char('%') && i + 1 < form.size() && form[i + 1] >= QLatin1Char('1') &&
            form[i + 1] <= QLatin1Char('9')) {
            // Zero-based index: "%1" gives 0. One digit is read, so "%10" is the first part
            // followed by "0".
            const auto n = static_cast<std::size_t>(form[i + 1].unicode() - '1');
            if (n < parts.size()) {
                result += parts[n];
                ++i;
                continue;
            }
        }
        // A % that starts no known placeholder is copied as it is.
        result += c;
    }
    return result;
}

// Gives an empty string when the catalogue has no such entry. Menu texts carry a disambiguation,
// so the same Italian words can be translated differently in a menu.
QString entry(const QTranslator& catalogue, const QString& text, TextUse use) {
    return catalogue.translate(kContext, text.toUtf8().constData(), use == TextUse::Menu ? kMenu : nullptr);
}

// Works from the outside in. "Impossibile salvare l'immagine: impossibile scrivere il file: errore
// di sistema n. 5." gives the part "impossibile scrivere il file: errore di sistema n. 5", which
// gives "errore di sistema n. 5", whose part "5" is kept. Each level needs its form in the
// catalogue.
std::optional<QString> lookUp(const QTranslator& catalogue, const QString& text, TextUse use) {
    if (QString whole = entry(catalogue, text, use); !whole.isEmpty()) {
        return whole;
    }
    static const std::vector<CompiledPattern> patterns = compilePatterns();
    for (const CompiledPattern& p : patterns) {
        // The use must agree too: "Palette 3" fits "Palette %1" as a menu text but not as a plain
        // one.
        if (p.pattern->use != use || !text.startsWith(p.prefix) || !text.endsWith(p.suffix)) {
            continue;
        }
        const QRegularExpressionMatch match = p.expression.match(text);
        if (!match.hasMatch()) {
            continue;
        }
        const QString form = entry(catalogue, QString::fromUtf8(p.pattern->text), use);
        if (form.isEmpty()) {
            continue;
        }
        // One place for each of %1 to %9, filled by number and not by position, so a translation
        // can put the parts in another order. Numbers the pattern lacks stay empty.
        std::vector<QString> parts(9);
        bool known = true;
        for (std::size_t i = 0; i < p.numbers.size() && known; ++i) {
            const int n = p.numbers[i];
            QString part = match.captured(static_cast<int>(i) + 1);
            if ((p.pattern->textArgs & textArg(n)) != 0) {
                // Each part is shorter than the whole, so this ends.
                const std::optional<QString> inner = lookUp(catalogue, part, TextUse::Plain);
                // An unknown inner text rejects this pattern instead of giving a half-translated
                // message.
                known = inner.has_value();
                part = inner.value_or(QString());
            }
            parts[static_cast<std::size_t>(n - 1)] = part;
        }
        // Otherwise the next pattern gets its turn. A palette error whose reason ends in "tra 0 e
        // 255." first loses its full stop to "palette: %1." and may not be found; the later
        // "palette: %1" keeps the stop, and "La riga %1 ..." then fits.
        if (known) {
            return substituted(form, parts);
        }
    }
    return std::nullopt;
}

} // namespace

// An empty result means that no catalogue is installed or that the text, or a part of it that
// needs translating, is not covered.
std::optional<QString> lookUpTranslation(const std::string& italian, TextUse use) {
    const QTranslator* catalogue = installedCatalogue();
    if (catalogue == nullptr) {
        return std::nullopt;
    }
    return lookUp(*catalogue, QString::fromStdString(italian), use);
}

// Falls back to the Italian text itself, so a gap in the catalogue still shows a readable message.
QString translated(const std::string& italian) {
    return lookUpTranslation(italian).value_or(QString::fromStdString(italian));
}

// Lists the patterns with their use, in matching order, without the marks for parts that are
// texts.
std::vector<TextPattern> textPatterns() {
    std::vector<TextPattern> patterns;
    for (const Pattern& p : kPatterns) {
        patterns.push_back({p.text, p.use});
    }
    return patterns;
}

} // namespace quendrel::face
