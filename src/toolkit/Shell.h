#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace toolkit {

// Runs a command line: the program named first, with the rest of the line as its
// one argument. "explorer" stands for the desktop's opener of addresses. Tests put
// a launcher of their own in place of the real one.
class Shell {
public:
    // Starts the program detached; false when it could not be started.
    using Launcher = std::function<bool(const QString &program, const QStringList &arguments)>;

    Shell();
    void setLauncher(Launcher launcher) { launcher_ = std::move(launcher); }

    // Returns whether the program was started. It takes no window style: on Linux
    // how the started program's window shows, minimised or not, is for that
    // program and the window manager to choose.
    bool run(const QString &commandLine);

private:
    Launcher launcher_;
};

} // namespace toolkit
