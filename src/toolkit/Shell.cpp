/*
 * Splits a command line at its first blank into a program and a single argument, turns explorer
 * into xdg-open, and hands both to the launcher.
 */
#include "Shell.h"

#include <QProcess>

namespace toolkit {

Shell::Shell()
    : launcher_([](const QString &program, const QStringList &arguments) {
          return QProcess::startDetached(program, arguments);
      })
{
}

bool Shell::run(const QString &commandLine)
{
    const qsizetype blank = commandLine.indexOf(u' ');
    QString program = blank < 0 ? commandLine : commandLine.left(blank);
    QStringList arguments;
    // Everything after the first blank stays one argument: "a b c" gives program a with the
    // argument "b c".
    if (blank >= 0)
        arguments << commandLine.mid(blank + 1);
    if (program == QLatin1String("explorer"))
        program = QStringLiteral("xdg-open");
    return launcher_(program, arguments);
}

} // namespace toolkit
