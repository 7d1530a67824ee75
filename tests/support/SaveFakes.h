#pragma once

#include "app/Form1.h"

#include <QStringList>
#include <functional>
#include <optional>

// Stands in for the save dialog and the message boxes of a Form1: the dialog
// answers with `answer` (nothing for a cancel) and every box closes at once. Each
// records what it was shown, and a test can run something while one is open.
struct SaveFakes {
    std::optional<QString> answer;
    QList<toolkit::CommonDialog::Settings> dialogsShown;
    QStringList messages;
    std::function<void()> whileDialogOpen;
    std::function<void(const QString &prompt)> whileMessageOpen;

    explicit SaveFakes(Form1 &form)
    {
        form.CommonDialog1->setChooser([this](const toolkit::CommonDialog::Settings &s) {
            dialogsShown.append(s);
            if (whileDialogOpen)
                whileDialogOpen();
            return answer;
        });
        form.messageBox.setPresenter([this](const QString &prompt) {
            messages.append(prompt);
            if (whileMessageOpen)
                whileMessageOpen(prompt);
        });
    }
    SaveFakes(const SaveFakes &) = delete;
    SaveFakes &operator=(const SaveFakes &) = delete;
};
