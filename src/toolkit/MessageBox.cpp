/*
 * Sets the default presenter: a modal OK-only box captioned with the application title, parented
 * to the owner.
 */
#include "MessageBox.h"

#include <QMessageBox>
#include <QPointer>

namespace toolkit {

MessageBox::MessageBox(QWidget *owner)
{
    // QPointer becomes null once the owner is destroyed, so the box then opens without a parent.
    presenter_ = [owner = QPointer<QWidget>(owner)](const QString &prompt) {
        QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(ApplicationTitle), prompt, QMessageBox::Ok, owner);
        box.exec();
    };
}

} // namespace toolkit
