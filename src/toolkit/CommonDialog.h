#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

namespace toolkit {

// The save-file dialog. ShowSave shows it modally and leaves the chosen path in
// FileName, or FileName unchanged when the user cancels (a cancel is no error) or
// the name holds wildcards, which make it a filter. Tests put a chooser of their
// own in place of the real dialog.
class CommonDialog : public QObject {
    Q_OBJECT
public:
    struct Settings {
        QString DialogTitle;
        QString FileName;
        QString Filter;
        QString DefaultExt;
    };
    // The chosen absolute path, as Qt's dialog returns it, or nothing on a cancel.
    using Chooser = std::function<std::optional<QString>(const Settings &)>;

    CommonDialog(QWidget *owner, Settings stored);
    ~CommonDialog() override;
    void setChooser(Chooser chooser) { chooser_ = std::move(chooser); }

    QString FileName() const { return settings_.FileName; }
    void setFileName(const QString &name) { settings_.FileName = name; }

    void ShowSave();

private:
    std::optional<QString> chooseWithQt(const Settings &s);

    Settings settings_;
    Chooser chooser_;
    QPointer<QWidget> owner_;
    QPointer<QFileDialog> dialog_;
    // The folder of the file last chosen in this run.
    QString lastFolder_;
};

} // namespace toolkit
