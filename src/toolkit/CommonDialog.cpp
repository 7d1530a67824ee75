#include "CommonDialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QMessageBox>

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

// Qt's own dialog, on every desktop: a desktop's dialog, handed the save by Qt's
// platform theme, would bypass the reading of the typed name below (and GTK's left
// the program unanswering after a filter had been typed).
//
// Qt would read the typed name as a list of names wherever it holds a double
// quote, and look a relative name up in the process's working folder, not in the
// folder shown, to tell a folder to enter from a file to write. This dialog takes
// the typed text as one name in the folder shown: wildcards filter the listing, a
// folder is entered, and anything else is the file chosen.
class SaveFileDialog : public QFileDialog {
public:
    explicit SaveFileDialog(QWidget *owner)
        : QFileDialog(owner)
    {
        setOption(DontUseNativeDialog);
        setAcceptMode(AcceptSave);
        setFileMode(AnyFile);
        setProxyModel(new SteadyHeaderModel(this));
        nameField_ = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        files_ = findChild<QFileSystemModel *>();
    }

    // The absolute path of the file last accepted.
    QString chosen() const { return chosen_; }

    // The dialog opens in `folder`, or where it was last shown. While it is hidden,
    // nothing watches the folders it has listed, which would wake the program
    // whenever files change there. The model lists a folder again, and watches it,
    // once it has left it and comes back, so the hidden dialog waits at the root.
    void openIn(const QString &folder)
    {
        files_->setOption(QFileSystemModel::DontWatchForChanges, false);
        setDirectory(QFileInfo(folder).isDir() ? folder : lastShown_);
    }
    int showModal()
    {
        const int result = exec();
        lastShown_ = directory().absolutePath();
        files_->setOption(QFileSystemModel::DontWatchForChanges, true);
        setDirectory(QDir::rootPath());
        return result;
    }

    void accept() override
    {
        const QString typed = nameField_->text();
        if (typed.isEmpty())
            return;
        const QString path = QDir::cleanPath(directory().absoluteFilePath(withHomeExpanded(typed)));
        if (namesAFilter(path)) {
            const QFileInfo pattern(path);
            if (pattern.dir().exists())
                setDirectory(pattern.dir());
            filterBy(pattern.fileName());
            return;
        }
        if (QFileInfo(path).isDir()) {
            setDirectory(path);
            nameField_->clear();
            // The completions offered for the typed path would stay over the new folder.
            if (QCompleter *completions = nameField_->completer())
                completions->popup()->hide();
            return;
        }
        const QString file = withDefaultSuffix(path);
        if (QFileInfo::exists(file) && !replaceAllowed(file))
            return;
        chosen_ = file;
        QDialog::accept();
    }

private:
    // The typed filter joins the stored ones, which stay in the list to go back to.
    // It stays in the name field, selected, so that a name typed next replaces it.
    void filterBy(const QString &pattern)
    {
        QStringList filters = nameFilters();
        if (!filters.contains(pattern))
            setNameFilters(filters << pattern);
        selectNameFilter(pattern);
        selectFile(pattern);
        nameField_->selectAll();
    }

    // As Qt's dialog does: a name without a dot gets the default extension.
    QString withDefaultSuffix(const QString &path) const
    {
        if (defaultSuffix().isEmpty() || QFileInfo(path).fileName().contains(u'.'))
            return path;
        return path + u'.' + defaultSuffix();
    }

    static QString withHomeExpanded(const QString &typed)
    {
        if (typed == u'~' || typed.startsWith(QStringLiteral("~/")))
            return QDir::homePath() + typed.mid(1);
        return typed;
    }

    // Qt's own question, in its own words.
    bool replaceAllowed(const QString &file)
    {
        const QString question = tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(file).fileName());
        return QMessageBox::warning(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    }

    QLineEdit *nameField_ = nullptr;
    QFileSystemModel *files_ = nullptr;
    QString chosen_;
    QString lastShown_ = QDir::currentPath();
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
    // put the style's icons in Qt's pixmap cache again. It opens beside the file
    // last chosen, or, before the first, where the user last browsed.
    if (!dialog_)
        dialog_ = new SaveFileDialog(owner_);
    auto *dialog = static_cast<SaveFileDialog *>(dialog_.data());
    dialog->openIn(lastFolder_);
    dialog->setWindowTitle(s.DialogTitle);
    dialog->setNameFilter(s.Filter);
    dialog->setDefaultSuffix(s.DefaultExt);
    dialog->selectFile(s.FileName);
    if (dialog->showModal() != QDialog::Accepted)
        return std::nullopt;
    lastFolder_ = QFileInfo(dialog->chosen()).absolutePath();
    return dialog->chosen();
}

void CommonDialog::ShowSave()
{
    const std::optional<QString> chosen = chooser_(settings_);
    if (chosen && !namesAFilter(*chosen))
        settings_.FileName = *chosen;
}

} // namespace toolkit
