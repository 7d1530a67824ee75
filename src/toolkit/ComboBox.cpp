#include "ComboBox.h"

#include <QLineEdit>

namespace toolkit {

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Qt would otherwise choose an item for typed text: through inline completion,
    // and when editing finishes on a text equal to an item.
    setCompleter(nullptr);
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(this, &QComboBox::activated, this, &ComboBox::Click);
}

} // namespace toolkit
