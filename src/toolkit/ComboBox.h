#pragma once

#include <QComboBox>

namespace toolkit {

// A drop-down combo box whose field can also be typed in. Click is raised only when
// an item of the list is chosen, with Text already holding it; typing never raises
// it, not even typing an item's exact text and pressing Enter.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget *parent = nullptr);
    QString Text() const { return currentText(); }
    void setText(const QString &text) { setEditText(text); }

signals:
    void Click();
};

} // namespace toolkit
