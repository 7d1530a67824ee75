/*
 * Adds the faked save dialog and boxes, and an empty folder, to each FormTest; the fakes go before
 * the form they hook into.
 */
#include "SaveTest.h"

#include <QTest>

void SaveTest::init()
{
    FormTest::init();
    fakes = std::make_unique<SaveFakes>(*form);
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void SaveTest::cleanup()
{
    fakes.reset();
    FormTest::cleanup();
    dir.reset();
}
