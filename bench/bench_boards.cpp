// The cost of switching between the plain and the lined board, and of clearing,
// with a dot drawn on each board first so that every switch stores a board that
// has just been drawn on.
#include "ShownForm.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void SwitchBoardAfterDrawing(benchmark::State &state)
{
    int i = 0;
    for (auto _ : state) {
        form->Picture1_MouseDown(1, 0, float(100 + i % 600), 200);
        form->Picture1_MouseUp(1, 0, 0, 0);
        form->Check1->click();
        ++i;
    }
    QCoreApplication::processEvents(); // let the requested updates go
}
BENCHMARK(SwitchBoardAfterDrawing);

void ClearBoardAfterDrawing(benchmark::State &state)
{
    for (auto _ : state) {
        form->Picture1_MouseDown(1, 0, 400, 200);
        form->Picture1_MouseUp(1, 0, 0, 0);
        form->Button1->click();
    }
    QCoreApplication::processEvents();
}
BENCHMARK(ClearBoardAfterDrawing);

} // namespace

int main(int argc, char **argv) { return runWithShownForm(argc, argv); }
