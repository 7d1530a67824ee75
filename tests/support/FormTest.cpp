/*
 * Makes a shown Form1 and its driver afresh for each test; the driver, which refers to the form,
 * is dropped first.
 */
#include "FormTest.h"

void FormTest::init()
{
    form = std::make_unique<Form1>();
    mouse = std::make_unique<FormDriver>(*form);
}

void FormTest::cleanup()
{
    mouse.reset();
    form.reset();
}
