// One save of the board, composition and file write, against the composition done
// the literal way, one Point and one PSet per pixel; the last line gives how many
// times faster the save is. The file goes to the temporary folder (TMPDIR): on a
// disk, waiting for the disk can outweigh the rest; TMPDIR=/dev/shm leaves it out.
#include "ShownForm.h"
#include "save/Form2.h"
#include "support/PixelByPixel.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

QString savePath;

void SaveBoard(benchmark::State &state)
{
    for (auto _ : state)
        form->SaveBoardPicture(savePath);
}
BENCHMARK(SaveBoard)->Unit(benchmark::kMillisecond);

void ComposePixelByPixel(benchmark::State &state)
{
    Form2 canvas(nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(composeByPixels(*form, canvas));
}
BENCHMARK(ComposePixelByPixel)->Unit(benchmark::kMillisecond);

// Reports as the console does and keeps each benchmark's seconds per iteration.
class TimesKept : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0)
                seconds[run.run_name.function_name] = run.real_accumulated_time / double(run.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char **argv)
{
    ShownFormBenchmarks benchmarks(argc, argv);
    form->Picture1->setDrawWidth(10);
    form->Picture1->Line(10, 10, 790, 400, form->Picture2->BackColor());
    QTemporaryDir dir;
    savePath = dir.filePath(QStringLiteral("board.bmp"));
    TimesKept reporter;
    benchmarks.run(&reporter);

    const auto save = reporter.seconds.find("SaveBoard");
    const auto byPixels = reporter.seconds.find("ComposePixelByPixel");
    if (save != reporter.seconds.end() && byPixels != reporter.seconds.end())
        std::printf("save (bulk composition and file write to %s) %.2f ms, pixel-by-pixel composition %.2f ms: "
                    "the save is %.0f times faster\n",
                    qPrintable(dir.path()), save->second * 1e3, byPixels->second * 1e3,
                    byPixels->second / save->second);
    return 0;
}
