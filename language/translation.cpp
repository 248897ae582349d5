/*
 * Words messages and fixed Italian texts as Qt strings, in two ways. Showing a text asks every
 * installed translator and falls back on the source text; looking one up asks the program's
 * catalogue alone and reports a missing entry as nothing.
 */
#include "language/translation.h"

#include "language/language.h"

#include <QCoreApplication>
#include <QTranslator>
#include <vector>

namespace quendrel::language {

namespace {

// The catalogue's form of a source text: from every translator in force, or,
// with `only` given, from that catalogue alone and nothing when it lacks one.
std::optional<QString> entry(const char* source, const char* comment, const QTranslator* only) {
    if (only == nullptr) {
        // Qt gives the source text back when no translator knows it, so this branch has a value in
        // every case.
        return QCoreApplication::translate(kTextContext, source, comment);
    }
    QString text = only->translate(kTextContext, source, comment);
    return text.isEmpty() ? std::nullopt : std::optional<QString>(std::move(text));
}

// The text passes through wordedWith as UTF-8 and becomes a QString again at the end.
std::optional<QString> wordedBy(const Message& message, const QTranslator* only) {
    const std::optional<std::string> text = wordedWith(message, [only](const char* source, const char* comment) {
        const std::optional<QString> form = entry(source, comment, only);
        return form ? std::optional<std::string>(form->toStdString()) : std::nullopt;
    });
    return text ? std::optional<QString>(QString::fromStdString(*text)) : std::nullopt;
}

} // namespace

// With no single catalogue named, a missing translation cannot empty the result; should wordedWith
// still give nothing, an empty string is shown.
QString worded(const Message& message) { return wordedBy(message, nullptr).value_or(QString()); }

QString translated(const std::string& italian) { return QCoreApplication::translate(kTextContext, italian.c_str()); }

QString shownText(const std::string& text, const Message& parts) {
    const Message* built = partsOf(text, parts);
    return built != nullptr ? worded(*built) : translated(text);
}

std::optional<QString> lookUpTranslation(const std::string& italian, TextUse use) {
    const QTranslator* catalogue = installedCatalogue();
    // Null has to be caught before `entry`, which would take it to mean every translator and
    // return the source text as though it were a translation. The overload below checks for the
    // same reason.
    return catalogue == nullptr ? std::nullopt
                                : entry(italian.c_str(), use == TextUse::Menu ? kMenuComment : nullptr, catalogue);
}

std::optional<QString> lookUpTranslation(const Message& message) {
    const QTranslator* catalogue = installedCatalogue();
    return catalogue == nullptr ? std::nullopt : wordedBy(message, catalogue);
}

} // namespace quendrel::language
