#include "CommonDialog.h"

#include <QFileDialog>
#include <QPointer>

namespace toolkit {

namespace {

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
    if (std::optional<QString> chosen = chooser_(settings_))
        settings_.FileName = *chosen;
}

} // namespace toolkit
