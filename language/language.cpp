/*
 * Switches the running application from one set of Qt translators to another, along with the
 * default locale. `installed` owns the translators and programCatalogue merely points at one of
 * them, so the pointer is cleared before they are destroyed.
 */
#include "language/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

namespace quendrel::language {

namespace {
std::vector<std::unique_ptr<QTranslator>> installed;
const QTranslator* programCatalogue = nullptr;
} // namespace

bool installLanguage(Language language, std::string_view catalogue) {
    programCatalogue = nullptr;
    // Each translator leaves Qt's list while it is still alive; `clear` destroys them afterwards.
    for (const std::unique_ptr<QTranslator>& translator : installed) {
        QCoreApplication::removeTranslator(translator.get());
    }
    installed.clear();

    const QLocale locale(language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                       : QLocale(QLocale::Italian, QLocale::Italy));
    QLocale::setDefault(locale);
    bool complete = true;
    // A translator that fails to load or install is destroyed on return and leaves only `complete`
    // false. The pointer returned for a good one stays valid when the vector grows, since only the
    // owning pointers move.
    const auto install = [&complete](const QString& file, const QString& folder) -> const QTranslator* {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator.get())) {
            complete = false;
            return nullptr;
        }
        installed.push_back(std::move(translator));
        return installed.back().get();
    };
    if (language == Language::English) {
        // Qt's own texts are English already: only the program's need a catalogue.
        programCatalogue = install(QString::fromUtf8(catalogue.data(), static_cast<qsizetype>(catalogue.size())) +
                                       QStringLiteral("_en.qm"),
                                   QStringLiteral(":/translations"));
    } else {
        // The result is not kept, so programCatalogue stays null even though a translator is
        // installed.
        install(QStringLiteral("qtbase_it.qm"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    return complete;
}

const QTranslator* installedCatalogue() { return programCatalogue; }

} // namespace quendrel::language
