#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace toolkit {

inline constexpr int MinimizedFocus = 2;

// Runs a command line: the program named first, with the rest of the line as its
// one argument. "explorer" stands for the desktop's opener of addresses. Tests put
// a launcher of their own in place of the real one.
class Shell {
public:
    // Starts the program detached; false when it could not be started.
    using Launcher = std::function<bool(const QString &program, const QStringList &arguments)>;

    Shell();
    void setLauncher(Launcher launcher) { launcher_ = std::move(launcher); }

    // The started program's window style is the desktop's to choose on Linux.
    // Returns whether the program was started.
    bool run(const QString &commandLine, int windowStyle);

private:
    Launcher launcher_;
};

} // namespace toolkit
