#pragma once

#include "support/FormTest.h"
#include "support/SaveFakes.h"

#include <QTemporaryDir>
#include <memory>
#include <optional>

// What the save tests start from: the shown Form1 with its save dialog and
// message boxes faked, and an empty folder to save into, made afresh before each
// test function and dropped after it.
class SaveTest : public FormTest {
    Q_OBJECT

protected:
    QString pathOf(const QString &name) const { return dir->filePath(name); }

    // Clicks the save button with the dialog answering `answer`.
    void pressSave(const std::optional<QString> &answer) { fakes->pressSave(*mouse, answer); }

    std::unique_ptr<SaveFakes> fakes;
    std::unique_ptr<QTemporaryDir> dir;

protected slots:
    void init();
    void cleanup();
};
