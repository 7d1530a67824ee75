#pragma once

#include "support/FormDriver.h"

#include <QObject>
#include <memory>

// What most widget tests start from: a shown Form1 and a driver for its mouse,
// made afresh before each test function and dropped after it. A test that needs
// more defines its own init and cleanup, which call these first and last.
class FormTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<Form1> form;
    std::unique_ptr<FormDriver> mouse;

protected slots:
    void init();
    void cleanup();
};
