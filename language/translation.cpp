#include "language/translation.h"

#include "language/language.h"

#include <QRegularExpression>
#include <QTranslator>
#include <array>
#include <vector>

namespace quendrel::language {

namespace {

constexpr const char* kContext = "Quendrel";
constexpr const char* kMenu = "menu";

constexpr unsigned textArg(int n) { return 1U << (n - 1); }

// A text the models build from parts. Its parts %1 ... %9 are numbers and names
// that stay as they are, unless `textArgs` marks them as texts of their own
// (a reason, a step's name), which must then be in the catalogue too. The first
// pattern that fits wins, so a narrower one comes before a wider one.
struct Pattern {
    const char* text;
    TextUse use = TextUse::Plain;
    unsigned textArgs = 0;
};

constexpr std::array kPatterns = {
    // The window's captions and status texts.
    Pattern{"Raw [X = %1 || Y = %2]"},
    Pattern{"Tileset [X = %1 || Y = %2]"},
    Pattern{"N° %1"},
    // (the command line's palette list, before the window's wider caption)
    Pattern{"Palette: nessuna, il formato %1 non le registra", TextUse::Plain, textArg(1)},
    Pattern{"Palette: %1 (%2), %3", TextUse::Plain, textArg(2) | textArg(3)},
    Pattern{"Palette: %1 (%2)", TextUse::Plain, textArg(2)},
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
    Pattern{"1 cella usa un tile oltre FF (in colonna %1, riga %2, il tile %3), che il formato 8BPP (un byte a "
            "cella) non può contenere: ne verrebbe salvato solo il byte basso. Vuoi salvare ugualmente?"},
    Pattern{"%1 celle usano un tile oltre FF (la prima in colonna %2, riga %3, il tile %4), che il formato 8BPP (un "
            "byte a cella) non può contenere: ne verrebbe salvato solo il byte basso. Vuoi salvare ugualmente?"},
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

    // The command line: its usage errors, the reasons a command gives and what info prints.
    Pattern{"opzione sconosciuta «%1»"},
    Pattern{"l'opzione «%1» vuole un valore"},
    Pattern{"l'opzione «%1» è data più di una volta"},
    Pattern{"l'opzione «%1» vale solo con il comando %2"},
    Pattern{"l'opzione «%1» vale solo con i comandi %2"},
    Pattern{"l'opzione «%1» non vale per il comando %2 (vale con il comando %3)"},
    Pattern{"l'opzione «%1» non vale per il comando %2 (vale con i comandi %3)"},
    Pattern{"il comando %1 vuole l'opzione «%2»"},
    Pattern{"il comando %1 prende i file con le sue opzioni: «%2» è di troppo"},
    Pattern{"la finestra apre un TileSet e un TileMap: «%1» è di troppo"},
    Pattern{"dimensioni non valide «%1»: scrivi colonne x righe, da 1 a 256 ciascuna (per esempio 32x32)"},
    Pattern{"modo non valido «%1» per «%2»: scegli 4bpp, 8bpp o 8bpp-text"},
    Pattern{"formato non valido «%1» per «--to»: scegli 4bpp, 8bpp, 8bpp-text, c o asm"},
    Pattern{"formato d'immagine sconosciuto per «%1»: il nome deve finire in .png, .bmp, .gif o .jpg"},
    Pattern{"«%1» è il nome dell'intestazione che il sorgente C porta con sé: scegli un nome che finisca in .c"},
    Pattern{"Il file è più grande di qualunque mappa: 256 × 256 celle sono %1 byte in %2.", TextUse::Plain, textArg(2)},
    Pattern{"Il file ha %1 byte, ma la mappa di %2 × %3 celle ne richiede %4 in %5.", TextUse::Plain, textArg(5)},
    Pattern{"Il file ha %1 byte, %2, ma la mappa più probabile, di %3 × %4 celle, non ha tante celle; nessuna "
            "mappa da 1 a 256 colonne e righe le ha.",
            TextUse::Plain, textArg(2)},
    Pattern{"Il file ha %1 byte, %2, ma la mappa più probabile, di %3 × %4 celle, non ha tante celle: indica con "
            "--size una delle dimensioni che le hanno (%5).",
            TextUse::Plain, textArg(2)},
    Pattern{"Il formato %1 non può contenere questo TileMap: %2; %3; %4.", TextUse::Plain,
            textArg(1) | textArg(2) | textArg(3) | textArg(4)},
    Pattern{"Il formato %1 non può contenere questo TileMap: %2; %3.", TextUse::Plain,
            textArg(1) | textArg(2) | textArg(3)},
    Pattern{"Il formato %1 non può contenere questo TileMap: %2.", TextUse::Plain, textArg(1) | textArg(2)},
    Pattern{"%1 cella usa un tile oltre FF (la prima in colonna %2, riga %3, il tile %4)"},
    Pattern{"%1 celle usano un tile oltre FF (la prima in colonna %2, riga %3, il tile %4)"},
    Pattern{"%1 cella ha una palette diversa da 0 (la prima in colonna %2, riga %3, la palette %4)"},
    Pattern{"%1 celle hanno una palette diversa da 0 (la prima in colonna %2, riga %3, la palette %4)"},
    Pattern{"%1 cella è capovolta (la prima in colonna %2, riga %3)"},
    Pattern{"%1 celle sono capovolte (la prima in colonna %2, riga %3)"},
    Pattern{"Impossibile scrivere il file: %1.", TextUse::Plain, textArg(1)},
    Pattern{"%1: %2 byte in %3, %4 e %5 byte che non fa una cella intera", TextUse::Plain, textArg(3) | textArg(4)},
    Pattern{"%1: %2 byte in %3, %4", TextUse::Plain, textArg(3) | textArg(4)},
    Pattern{"Dimensioni (colonne × righe): %1 (la più probabile), %2"},
    Pattern{"Dimensioni (colonne × righe): %1 (la più probabile)"},
    Pattern{"Dimensioni (colonne × righe): %1; la più probabile, %2 × %3, non ha esattamente %4", TextUse::Plain,
            textArg(4)},
    Pattern{"Dimensioni: nessuna da 1 a 256 colonne e righe ha esattamente %1; la più probabile è %2 × %3",
            TextUse::Plain, textArg(1)},
    Pattern{"Tile: da %1 a %2, %3 diverso"},
    Pattern{"Tile: da %1 a %2, %3 diversi"},
    Pattern{"Flip: nessuno, il formato %1 non li registra", TextUse::Plain, textArg(1)},
    Pattern{"Flip: %1, %2, %3", TextUse::Plain, textArg(1) | textArg(2) | textArg(3)},
    Pattern{"Flip: %1, %2", TextUse::Plain, textArg(1) | textArg(2)},
    Pattern{"Flip: %1", TextUse::Plain, textArg(1)},
    Pattern{"%1 in orizzontale", TextUse::Plain, textArg(1)},
    Pattern{"%1 in verticale", TextUse::Plain, textArg(1)},
    Pattern{"%1 in entrambi i sensi", TextUse::Plain, textArg(1)},
    Pattern{"%1 (%2), %3", TextUse::Plain, textArg(2) | textArg(3)},
    Pattern{"%1 (%2)", TextUse::Plain, textArg(2)},
    // A count of cells, inside the texts above: after them, as it fits any text that ends so.
    Pattern{"%1 cella"},
    Pattern{"%1 celle"},

    // A reason closed as a sentence ("accesso negato."): last, as it fits any text that ends so.
    Pattern{"%1.", TextUse::Plain, textArg(1)},
};

// A pattern ready to match: the expression, the fixed text it starts and ends
// with (a cheap test first: the window asks for every caption after each
// event), and the number of each placeholder in the order they stand.
struct CompiledPattern {
    const Pattern* pattern;
    QRegularExpression expression;
    QString prefix;
    QString suffix;
    std::vector<int> numbers;
};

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
            expression += QRegularExpression::escape(fixed) + QStringLiteral("(.*?)");
            c.numbers.push_back(m.captured(1).toInt());
            at = m.capturedEnd();
        }
        c.suffix = text.mid(at);
        if (c.numbers.empty()) {
            c.prefix = text;
        }
        expression += QRegularExpression::escape(c.suffix) + QStringLiteral("$");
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
            const auto n = static_cast<std::size_t>(form[i + 1].unicode() - '1');
            if (n < parts.size()) {
                result += parts[n];
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

QString entry(const QTranslator& catalogue, const QString& text, TextUse use) {
    return catalogue.translate(kContext, text.toUtf8().constData(), use == TextUse::Menu ? kMenu : nullptr);
}

std::optional<QString> lookUp(const QTranslator& catalogue, const QString& text, TextUse use) {
    if (QString whole = entry(catalogue, text, use); !whole.isEmpty()) {
        return whole;
    }
    static const std::vector<CompiledPattern> patterns = compilePatterns();
    for (const CompiledPattern& p : patterns) {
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
        std::vector<QString> parts(9);
        bool known = true;
        for (std::size_t i = 0; i < p.numbers.size() && known; ++i) {
            const int n = p.numbers[i];
            QString part = match.captured(static_cast<int>(i) + 1);
            if ((p.pattern->textArgs & textArg(n)) != 0) {
                // Each part is shorter than the whole, so this ends.
                const std::optional<QString> inner = lookUp(catalogue, part, TextUse::Plain);
                known = inner.has_value();
                part = inner.value_or(QString());
            }
            parts[static_cast<std::size_t>(n - 1)] = part;
        }
        if (known) {
            return substituted(form, parts);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> lookUpTranslation(const std::string& italian, TextUse use) {
    const QTranslator* catalogue = installedCatalogue();
    if (catalogue == nullptr) {
        return std::nullopt;
    }
    return lookUp(*catalogue, QString::fromStdString(italian), use);
}

QString translated(const std::string& italian) {
    return lookUpTranslation(italian).value_or(QString::fromStdString(italian));
}

std::vector<TextPattern> textPatterns() {
    std::vector<TextPattern> patterns;
    for (const Pattern& p : kPatterns) {
        patterns.push_back({p.text, p.use});
    }
    return patterns;
}

} // namespace quendrel::language
