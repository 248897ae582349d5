// The English the program users start speaks without Qt is the catalogue Qt
// speaks in the window: every entry of the table made at build time is the
// compiled catalogue's, and every message's source is found, or left as it is,
// by both alike.
#include "cli/standalone/englishcatalogue.h"
#include "language/language.h"
#include "language/translation.h"
#include "toolkit/message.h"

#include <QCoreApplication>
#include <QTest>
#include <string>

using namespace quendrel;

class EnglishTableTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(language::installLanguage(language::Language::English, language::kEditorCatalogue)); }

    void everyEntryIsTheCompiledCatalogues() {
        QVERIFY(cli::englishCatalogue().size() > 300);
        for (const cli::CatalogueEntry& entry : cli::englishCatalogue()) {
            const std::string source(entry.source);
            const std::string comment(entry.comment);
            const QString qt =
                QCoreApplication::translate(kTextContext, source.c_str(), comment.empty() ? nullptr : comment.c_str());
            QCOMPARE(qt.toStdString(), std::string(entry.translation));
        }
    }

    void everyMessageSourceIsFoundAlike() {
        for (const MessageSource& source : messageSources()) {
            const std::string qt =
                QCoreApplication::translate(kTextContext, source.italian, source.comment).toStdString();
            QCOMPARE(cli::englishForm(source.italian, source.comment).value_or(source.italian), qt);
        }
        // A menu's entry falls back to the plain one of the same source, as Qt's does; an unknown text has none.
        QCOMPARE(cli::englishForm("Senza titolo", kMenuComment).value_or(""),
                 QCoreApplication::translate(kTextContext, "Senza titolo", kMenuComment).toStdString());
        QVERIFY(!cli::englishForm("non è nel catalogo", nullptr));
    }
};

QTEST_GUILESS_MAIN(EnglishTableTest)
#include "englishtable_test.moc"
