#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <optional>
#include <sys/resource.h>

// Makes saving a file fail until it is lifted. Every kind fails for root too, who may write into
// read-only folders, so the tests hold wherever they run.
class DiskFault
{
public:
    enum class Kind {
        // The process may grow a file to `limit` bytes only (SIGXFSZ ignored): the disk refuses the
        // rest part way through, as a full disk does.
        FileSizeLimit,
        // A folder holding a file stands where the file should go; any previous file is set aside
        // while the fault is on.
        FolderInTheWay,
        // The file's folder is gone (moved aside while the fault is on), as a removed stick or a
        // lost network share leaves it.
        FolderGone,
    };

    DiskFault(Kind kind, const QString &target, qint64 limit = 0);
    ~DiskFault();
    DiskFault(const DiskFault &) = delete;
    DiskFault &operator=(const DiskFault &) = delete;

    void apply();
    // Puts everything back as it was before apply().
    void lift();

    // The system's text for what went wrong, which the user must be shown.
    QString reason() const;
    // Where the file's folder is while the fault is on.
    QString folderDuringFault() const;
    static const char *name(Kind kind);

private:
    QString folder() const;

    Kind m_kind;
    QString m_target;
    qint64 m_limit;
    bool m_applied = false;
    rlimit m_savedLimit{};
    void (*m_savedHandler)(int) = nullptr;
    std::optional<QByteArray> m_setAside;
};

// Every file (with its bytes) and folder under `folder`, by relative path, hidden ones included.
QMap<QString, QByteArray> folderSnapshot(const QString &folder);
