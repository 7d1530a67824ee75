#include "CommonDialog.h"

#include <QFileDialog>
#include <QPointer>

namespace toolkit {

namespace {

// As desktop save dialogs read it: wildcards in the last part of a name make it a
// filter for the listing, not a file to write.
bool namesAFilter(const QString &path)
{
    const QStringView name = QStringView(path).mid(path.lastIndexOf(u'/') + 1);
    return name.contains(u'*') || name.contains(u'?');
}

std::optional<QString> chooseWithQt(QWidget *owner, const CommonDialog::Settings &s)
{
    QFileDialog dialog(owner, s.DialogTitle, QString(), s.Filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Without it Qt would return a typed bare name without the default extension.
    dialog.setDefaultSuffix(s.DefaultExt);
    dialog.selectFile(s.FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

CommonDialog::CommonDialog(QWidget *owner, Settings stored)
    : QObject(owner),
      settings_(std::move(stored))
{
    chooser_ = [owner = QPointer<QWidget>(owner)](const Settings &s) { return chooseWithQt(owner, s); };
}

void CommonDialog::ShowSave()
{
    const std::optional<QString> chosen = chooser_(settings_);
    if (chosen && !namesAFilter(*chosen))
        settings_.FileName = *chosen;
}

} // namespace toolkit
