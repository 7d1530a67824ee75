#pragma once

#include "app/Form1.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// The Qt application that a benchmark program runs in, on Qt's offscreen
// platform unless another one is asked for.
class BenchmarkApplication {
public:
    BenchmarkApplication(int &argc, char **argv)
        : app_((offscreenUnlessAsked(), argc), argv)
    {
        benchmark::Initialize(&argc, argv);
    }

    // Runs the registered benchmarks, reported by `reporter` or on the console.
    int run(benchmark::BenchmarkReporter *reporter = nullptr)
    {
        benchmark::RunSpecifiedBenchmarks(reporter);
        benchmark::Shutdown();
        return 0;
    }

private:
    static void offscreenUnlessAsked()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    QApplication app_;
};

// The one shown main window the benchmarks of a program work on.
inline Form1 *form = nullptr;

// A benchmark program whose benchmarks work on `form`, shown while they run.
class ShownFormBenchmarks : public BenchmarkApplication {
public:
    ShownFormBenchmarks(int &argc, char **argv)
        : BenchmarkApplication(argc, argv)
    {
        window_.show();
        form = &window_;
    }

private:
    Form1 window_;
};

inline int runWithShownForm(int argc, char **argv) { return ShownFormBenchmarks(argc, argv).run(); }
