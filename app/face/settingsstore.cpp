#include "app/face/settingsstore.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>
#include <cerrno>
#include <sys/stat.h>

namespace quendrel::face {

namespace {
constexpr int kWriteDelayMs = 1000;

} // namespace

QString SettingsStore::filePath() {
    // Where QSettings keeps them: opening it to ask would already read the file.
    const QString organization = QCoreApplication::organizationName().isEmpty() ? QStringLiteral("Unknown Organization")
                                                                                : QCoreApplication::organizationName();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + organization +
           QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".conf");
}

bool SettingsStore::fileUsable() {
    // A FIFO, a device or a folder there would hold the program up or be no
    // settings at all: only a regular file (or a link to one), or nothing at all
    // yet, is read and written. A link to nothing or a loop of links is set aside
    // too, so that saving never puts a file in the link's place.
    struct stat about {};
    const QByteArray path = QFile::encodeName(filePath());
    if (::stat(path.constData(), &about) == 0) {
        return S_ISREG(about.st_mode);
    }
    struct stat link {};
    return errno == ENOENT && ::lstat(path.constData(), &link) != 0 && errno == ENOENT;
}

namespace {

void writeAll(const QHash<QString, QVariant>& values) {
    if (values.isEmpty() || !SettingsStore::fileUsable()) {
        return;
    }
    QSettings settings;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        settings.setValue(it.key(), it.value());
    }
    settings.sync();
}
} // namespace

SettingsStore& SettingsStore::instance() {
    // Made at the first read, which may come before the application: the window's
    // model reads the recent files first. What is pending is written on quit,
    // once there is an application to say so.
    // It lives as long as the process: nothing of Qt's is torn down under it at exit.
    static SettingsStore* const store = new SettingsStore();
    static bool flushedOnQuit = false;
    if (!flushedOnQuit && QCoreApplication::instance() != nullptr) {
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, store, [] { store->flush(); });
        flushedOnQuit = true;
    }
    return *store;
}

SettingsStore::SettingsStore() {
    m_writer.setMaxThreadCount(1);
    m_timer.setSingleShot(true);
    m_timer.setInterval(kWriteDelayMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { writeSoon(); });
}

QVariant SettingsStore::value(const QString& key, const QVariant& fallback) const {
    {
        const QMutexLocker lock(&m_mutex);
        if (const auto it = m_pending.constFind(key); it != m_pending.cend()) {
            return it.value();
        }
    }
    // A write in flight may still be under way: what it writes is no longer pending, so wait for it.
    const_cast<QThreadPool&>(m_writer).waitForDone();
    if (!fileUsable()) {
        return fallback;
    }
    return QSettings().value(key, fallback);
}

void SettingsStore::setValue(const QString& key, const QVariant& value) {
    {
        const QMutexLocker lock(&m_mutex);
        m_pending.insert(key, value);
    }
    if (!m_timer.isActive()) {
        m_timer.start();
    }
}

std::string SettingsStore::text(const QString& key) const {
    const QVariant kept = value(key);
    if (kept.typeId() == QMetaType::QByteArray) {
        return kept.toByteArray().toStdString();
    }
    return kept.toString().toStdString();
}

void SettingsStore::setText(const QString& key, const std::string& value) {
    const QString text = QString::fromStdString(value);
    if (text.toStdString() == value) {
        setValue(key, text);
    } else {
        setValue(key, QByteArray(value.data(), static_cast<qsizetype>(value.size())));
    }
}

void SettingsStore::writeSoon() {
    if (!fileUsable()) {
        return; // kept in memory for this run; the odd file is left as it is
    }
    QHash<QString, QVariant> batch;
    {
        const QMutexLocker lock(&m_mutex);
        batch.swap(m_pending);
    }
    m_writer.start([batch] { writeAll(batch); });
}

void SettingsStore::flush() {
    m_timer.stop();
    writeSoon();
    m_writer.waitForDone();
}

void SettingsStore::clear() {
    m_timer.stop();
    m_writer.waitForDone();
    {
        const QMutexLocker lock(&m_mutex);
        m_pending.clear();
    }
    if (fileUsable()) {
        QSettings().clear();
    }
}

} // namespace quendrel::face
