#pragma once

#include "app/Form1.h"
#include "support/FormDriver.h"

#include <QDir>
#include <QStringList>
#include <functional>
#include <optional>

// Stands in for the save dialog and the message boxes of a Form1: the dialog
// answers with `answer` and every box closes at once. Each records what it was
// shown, and a test can run something while one is open. As Qt's dialog does, the
// answer is an absolute path, or nothing for a cancel.
struct SaveFakes {
    std::optional<QString> answer;
    QList<toolkit::CommonDialog::Settings> dialogsShown;
    QStringList messages;
    std::function<void()> whileDialogOpen;
    std::function<void(const QString &prompt)> whileMessageOpen;

    explicit SaveFakes(Form1 &form)
        : form_(form)
    {
        form.CommonDialog1->setChooser([this](const toolkit::CommonDialog::Settings &s) {
            dialogsShown.append(s);
            if (whileDialogOpen)
                whileDialogOpen();
            if (answer && !QDir::isAbsolutePath(*answer))
                qFatal("the real save dialog never returns the relative path %s", qPrintable(*answer));
            return answer;
        });
        form.messageBox.setPresenter([this](const QString &prompt) {
            messages.append(prompt);
            if (whileMessageOpen)
                whileMessageOpen(prompt);
        });
    }

    // Clicks the save button with the dialog answering `dialogAnswer`; `messages`
    // then holds this press's boxes only.
    void pressSave(FormDriver &mouse, const std::optional<QString> &dialogAnswer)
    {
        answer = dialogAnswer;
        messages.clear();
        mouse.click(form_.Button2);
    }

    SaveFakes(const SaveFakes &) = delete;
    SaveFakes &operator=(const SaveFakes &) = delete;

private:
    Form1 &form_;
};
