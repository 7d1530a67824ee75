#pragma once

#include "app/Form1.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// The one shown main window the benchmarks of a program work on.
inline Form1 *form = nullptr;

// Runs the registered benchmarks against a shown Form1, on Qt's offscreen
// platform unless another one is asked for.
inline int runWithShownForm(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Form1 window;
    window.show();
    form = &window;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
