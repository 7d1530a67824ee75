#pragma once

#include <QDir>
#include <QDirIterator>
#include <QStringList>

// Every file and folder below `folder`, by its path from there, sorted.
inline QStringList treeOf(const QString &folder)
{
    QStringList paths;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << QDir(folder).relativeFilePath(it.next());
    paths.sort();
    return paths;
}
