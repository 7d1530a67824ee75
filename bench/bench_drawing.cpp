// The cost of one pointer move on the board while a stroke is open: the event
// delivered to the board's procedure, the segment painted into the persistent
// bitmap and the screen update requested.
#include "ShownForm.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

namespace {

void sendMove(QPointF at)
{
    QMouseEvent move(QEvent::MouseMove, at, form->Picture1->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(form->Picture1, &move);
}

void PointerMove(benchmark::State &state)
{
    form->Picture1->setDrawWidth(int(state.range(0)));
    form->Picture1_MouseDown(1, 0, 100, 100);
    // A zigzag of 8-pixel steps, as a hand moves a mouse reporting at 1000 Hz.
    int i = 0;
    for (auto _ : state) {
        const double x = 100 + (i % 600);
        const double y = 100 + ((i / 600) % 2 ? 8 : 0) + (i % 2) * 8;
        sendMove({x, y});
        ++i;
    }
    form->Picture1_MouseUp(1, 0, 0, 0);
    QCoreApplication::processEvents(); // let the requested updates go
}
BENCHMARK(PointerMove)->Arg(1)->Arg(20);

// The same with the screen repainted after every move, the worst case.
void PointerMoveAndRepaint(benchmark::State &state)
{
    form->Picture1->setDrawWidth(int(state.range(0)));
    form->Picture1_MouseDown(1, 0, 100, 100);
    int i = 0;
    for (auto _ : state) {
        sendMove({100.0 + (i % 600), 100.0 + (i % 2) * 8});
        form->Picture1->repaint();
        ++i;
    }
    form->Picture1_MouseUp(1, 0, 0, 0);
}
BENCHMARK(PointerMoveAndRepaint)->Arg(1)->Arg(20);

} // namespace

int main(int argc, char **argv) { return runWithShownForm(argc, argv); }
