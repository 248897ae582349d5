#pragma once

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <QVariant>
#include <string>

namespace quendrel::face {

// The editor's settings (zoom, marks, window place, folders, recent files) as
// the window reads and writes them. A write is kept in memory and goes to the
// settings file off the interface thread, at most once a second, so that a zoom
// notch or a window move costs no file work where the user waits; what is
// pending is written at once when the program quits. A read sees a pending
// write first.
class SettingsStore : public QObject {
public:
    // The program's store.
    static SettingsStore& instance();

    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    void setValue(const QString& key, const QVariant& value);
    // A setting of the editor's own (a list of recent files) as its bytes: one
    // that is no UTF-8 text is kept as bytes, so that a name that is not UTF-8
    // comes back as it was.
    std::string text(const QString& key) const;
    void setText(const QString& key, const std::string& value);
    // Writes what is pending now, after any write in flight, and waits for it.
    void flush();
    // Forgets every setting, pending or written: a clean start.
    void clear();

    // The settings file, and whether it can be used: a regular file, or none yet.
    // Anything else there (a FIFO, a folder) is set aside: the run keeps its
    // settings in memory, starts from the defaults and never opens it.
    static QString filePath();
    static bool fileUsable();

private:
    SettingsStore();
    // Hands what is pending to the writing thread.
    void writeSoon();

    mutable QMutex m_mutex;
    QHash<QString, QVariant> m_pending;
    QTimer m_timer;
    QThreadPool m_writer; // one thread: the writes keep their order
};

} // namespace quendrel::face
