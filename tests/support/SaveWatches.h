#pragma once

#include <QDir>
#include <QFile>

#include <climits>
#include <cstring>
#include <unistd.h>

// How many files and folders process `pid` watches through inotify, counted from
// what the kernel lists for each of its inotify descriptors.
inline int inotifyWatches(qint64 pid)
{
    const QString proc = QStringLiteral("/proc/%1/").arg(pid);
    int watches = 0;
    const QStringList fds = QDir(proc + QStringLiteral("fd")).entryList(QDir::System | QDir::NoDotAndDotDot);
    for (const QString &fd : fds) {
        char target[PATH_MAX] = {};
        const QByteArray link = QFile::encodeName(proc + QStringLiteral("fd/") + fd);
        if (::readlink(link.constData(), target, sizeof target - 1) < 0
            || std::strcmp(target, "anon_inode:inotify") != 0)
            continue;
        QFile info(proc + QStringLiteral("fdinfo/") + fd);
        if (!info.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : info.readAll().split('\n'))
            watches += line.startsWith("inotify wd:");
    }
    return watches;
}
