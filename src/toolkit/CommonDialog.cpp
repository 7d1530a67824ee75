#include "CommonDialog.h"

#include <QFileDialog>
#include <QIcon>
#include <QIdentityProxyModel>

namespace toolkit {

namespace {

// As desktop save dialogs read it: wildcards in the last part of a name make it a
// filter for the listing, not a file to write.
bool namesAFilter(const QString &path)
{
    const QStringView name = QStringView(path).mid(path.lastIndexOf(u'/') + 1);
    return name.contains(u'*') || name.contains(u'?');
}

// QFileSystemModel gives the name column's header a new blank picture at each
// paint; drawn as an icon, every one of them stays in Qt's pixmap cache, and the
// header is painted at every opening. This model hands out one icon of it.
class SteadyHeaderModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        QVariant data = QIdentityProxyModel::headerData(section, orientation, role);
        if (role != Qt::DecorationRole || data.typeId() != QMetaType::QImage)
            return data;
        if (headerIcon_.isNull())
            headerIcon_ = QIcon(QPixmap::fromImage(data.value<QImage>()));
        return headerIcon_;
    }

private:
    mutable QIcon headerIcon_;
};

// Qt's own dialog would return a name with wildcards as the file to write. This
// one lists what the name matches instead and stays open.
class SaveFileDialog : public QFileDialog {
public:
    explicit SaveFileDialog(QWidget *owner)
        : QFileDialog(owner)
    {
        setAcceptMode(AcceptSave);
        setFileMode(AnyFile);
        setProxyModel(new SteadyHeaderModel(this));
    }

    void accept() override
    {
        const QStringList chosen = selectedFiles();
        if (chosen.isEmpty() || !namesAFilter(chosen.constFirst())) {
            QFileDialog::accept();
            return;
        }
        const QFileInfo typed(chosen.constFirst());
        if (typed.dir().exists())
            setDirectory(typed.dir());
        filterBy(typed.fileName());
    }

private:
    // The typed filter joins the stored ones, which stay in the list to go back to.
    void filterBy(const QString &pattern)
    {
        QStringList filters = nameFilters();
        if (!filters.contains(pattern))
            setNameFilters(filters << pattern);
        selectNameFilter(pattern);
        selectFile(pattern);
    }
};

} // namespace

CommonDialog::CommonDialog(QWidget *owner, Settings stored)
    : QObject(owner),
      settings_(std::move(stored)),
      owner_(owner)
{
    chooser_ = [this](const Settings &s) { return chooseWithQt(s); };
}

CommonDialog::~CommonDialog() { delete dialog_; }

std::optional<QString> CommonDialog::chooseWithQt(const Settings &s)
{
    // One dialog for the control's life, as the window has one: every new one would
    // put the style's icons in Qt's pixmap cache again. It opens in the folder the
    // user last chose, with the stored settings.
    if (!dialog_)
        dialog_ = new SaveFileDialog(owner_);
    dialog_->setWindowTitle(s.DialogTitle);
    dialog_->setNameFilter(s.Filter);
    // Without it Qt would return a typed bare name without the default extension.
    dialog_->setDefaultSuffix(s.DefaultExt);
    dialog_->selectFile(s.FileName);
    if (dialog_->exec() != QDialog::Accepted || dialog_->selectedFiles().isEmpty())
        return std::nullopt;
    return dialog_->selectedFiles().constFirst();
}

void CommonDialog::ShowSave()
{
    const std::optional<QString> chosen = chooser_(settings_);
    if (chosen && !namesAFilter(*chosen))
        settings_.FileName = *chosen;
}

} // namespace toolkit
