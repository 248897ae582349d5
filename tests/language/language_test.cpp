// The language the program speaks, from the locale variables in their usual
// order and from --lang, which overrides them.
#include "language/language.h"

#include <QTest>
#include <map>
#include <string>
#include <vector>

using namespace quendrel::language;

// Lets a Language travel in a QVariant, which is how QFETCH reads a column of a test table; the
// macro specialises a Qt template, so it stands outside every namespace.
Q_DECLARE_METATYPE(Language)

namespace {

// "LANG=en_US.UTF-8 LC_ALL=" as an environment; an empty value counts as unset.
EnvironmentLookup environmentOf(const QString& settings) {
    std::map<std::string, std::string> variables;
    // Spaces separate the settings, so no value can hold one; an empty string gives an environment
    // with nothing set.
    for (const QString& setting : settings.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The cut is at the first '=', which each setting must have: "LANG=en" is stored as LANG
        // with "en", and "LC_ALL=" as LC_ALL with an empty value.
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        variables[setting.left(equals).toStdString()] = setting.mid(equals + 1).toStdString();
    }
    // The map is captured by copy because the lookup outlives this function's local variables.
    return [variables](std::string_view name) {
        const auto it = variables.find(std::string(name));
        // A name that is absent gives the same empty string as one stored empty, so the code under
        // test cannot tell the two apart.
        return it == variables.end() ? std::string() : it->second;
    };
}

// Splits at spaces with no quoting, so an argument cannot contain one; an empty line gives no
// arguments, and no program name is put in front.
std::vector<std::string> argumentsOf(const QString& line) {
    std::vector<std::string> arguments;
    for (const QString& argument : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        arguments.push_back(argument.toStdString());
    }
    return arguments;
}

} // namespace

// Qt Test runs each test once per row of the table built by the function of the same name ending
// in _data; the column names there must match those given to QFETCH.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void theLocaleChooses_data() {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<Language>("language");
        QTest::newRow("nothing set") << "" << Language::Italian;
        QTest::newRow("English") << "LANG=en_US.UTF-8" << Language::English;
        QTest::newRow("bare en") << "LANG=en" << Language::English;
        QTest::newRow("British with a modifier") << "LANG=en_GB.ISO-8859-15@euro" << Language::English;
        QTest::newRow("Italian") << "LANG=it_IT.UTF-8" << Language::Italian;
        QTest::newRow("C") << "LANG=C" << Language::Italian;
        QTest::newRow("C.UTF-8") << "LANG=C.UTF-8" << Language::Italian;
        QTest::newRow("POSIX") << "LANG=POSIX" << Language::Italian;
        QTest::newRow("German") << "LANG=de_DE.UTF-8" << Language::Italian;
        // LANG is written first and still loses, so precedence cannot come from the order in which
        // the settings are written.
        QTest::newRow("LC_MESSAGES before LANG") << "LANG=it_IT.UTF-8 LC_MESSAGES=en_US.UTF-8" << Language::English;
        QTest::newRow("LC_ALL before LC_MESSAGES") << "LC_MESSAGES=en_US LC_ALL=it_IT" << Language::Italian;
        QTest::newRow("LANGUAGE first") << "LANGUAGE=en LC_ALL=it_IT.UTF-8" << Language::English;
        QTest::newRow("an empty one is passed over") << "LANGUAGE= LC_ALL= LANG=en_US.UTF-8" << Language::English;
        QTest::newRow("a list: the first it knows") << "LANGUAGE=de:fr:en:it LANG=it_IT" << Language::English;
        // LANGUAGE is set, so its list settles the matter: neither de nor fr is known, the result
        // is Italian, and the English in LANG is not consulted.
        QTest::newRow("a list naming neither") << "LANGUAGE=de:fr LANG=en_US" << Language::Italian;
        QTest::newRow("the first set decides, even naming neither") << "LC_ALL=de_DE LANG=en_US" << Language::Italian;
    }

    void theLocaleChooses() {
        QFETCH(QString, environment);
        QFETCH(Language, language);
        const LanguageChoice choice = chooseLanguage(environmentOf(environment), {});
        QCOMPARE(choice.language, language);
        // A locale in neither language, such as de_DE, falls back to Italian without being
        // reported as an error.
        QVERIFY(choice.error.empty());
    }

    void theOptionOverrides_data() {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("error");
        QTest::newRow("en over Italian") << "LANG=it_IT"
                                         << "--lang en" << Language::English << "";
        QTest::newRow("it over English") << "LANGUAGE=en LANG=en_US"
                                         << "--lang it" << Language::Italian << "";
        QTest::newRow("written with =") << "LANG=C"
                                        << "--lang=en" << Language::English << "";
        QTest::newRow("among other arguments") << "LANG=C"
                                               << "mappa.raw --lang en -x" << Language::English << "";
        QTest::newRow("the last one counts") << ""
                                             << "--lang en --lang it" << Language::Italian << "";
        // A failed option leaves the environment's choice standing: the row expects both the error
        // and the English of LANG.
        QTest::newRow("no language after it")
            << "LANG=en_US"
            << "--lang" << Language::English << "l'opzione --lang vuole una lingua: it oppure en";
        QTest::newRow("an unknown language")
            << "LANG=en_US"
            << "--lang de" << Language::English << "lingua sconosciuta \"de\" per --lang (ammesse: it, en)";
        // The form en_US is accepted in a locale variable but not after --lang; with nothing set,
        // the language stays Italian.
        QTest::newRow("a locale is no code")
            << ""
            << "--lang=en_US" << Language::Italian << "lingua sconosciuta \"en_US\" per --lang (ammesse: it, en)";
    }

    void theOptionOverrides() {
        QFETCH(QString, environment);
        QFETCH(QString, arguments);
        QFETCH(Language, language);
        QFETCH(QString, error);
        const std::vector<std::string> args = argumentsOf(arguments);
        const LanguageChoice choice = chooseLanguage(environmentOf(environment), args);
        QCOMPARE(choice.language, language);
        // Errors are compared in their Italian form even in rows that choose English; rows without
        // an error expect an empty text.
        QCOMPARE(QString::fromStdString(italianText(choice.error)), error);
    }
};

// No application object is created, so the choice of language is shown to work before one exists.
QTEST_APPLESS_MAIN(LanguageTest)
#include "language_test.moc"
