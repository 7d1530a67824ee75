#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace toolkit {

inline constexpr char ApplicationTitle[] = "Morvastel";

// A modal message box with only an OK button, captioned with the application
// title. Tests put a presenter of their own in place of the real box.
class MessageBox {
public:
    using Presenter = std::function<void(const QString &prompt)>;

    explicit MessageBox(QWidget *owner);
    void setPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

    // Returns when the user has closed the box, however it was closed.
    void MsgBox(const QString &prompt) { presenter_(prompt); }

private:
    Presenter presenter_;
};

} // namespace toolkit
