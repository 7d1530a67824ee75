// The cost of one pointer move on the board while a stroke is open, paid as the
// program pays it: each move is handed to the window as the window system hands
// it, Qt delivers it to the board's procedure, the segment is painted into the
// persistent bitmap, and the event loop runs before the next move, so that the
// screen updates asked for are painted as they would be. CPU time is the whole
// process's.
#include "ShownForm.h"
#include "support/FormDriver.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// A zigzag of 8-pixel steps, as a hand moves a mouse reporting at 1000 Hz.
QPoint zigzag(int i) { return {100 + (i % 600), 100 + ((i / 600) % 2 ? 8 : 0) + (i % 2) * 8}; }

// Counts the board's paints, to show how many moves share one.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *watched)
        : watched_(watched)
    {
        watched_->installEventFilter(this);
    }
    ~PaintCounter() override { watched_->removeEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
    int paints = 0;

private:
    QWidget *watched_;
};

// Runs `each` once per benchmark iteration between a press and a release on the
// board, with the pen `width` pixels wide, and reports the paints per move.
template<typename Move> void stroke(benchmark::State &state, Move each)
{
    FormDriver mouse(*form);
    form->Picture1->setDrawWidth(int(state.range(0)));
    mouse.pressOnBoard(100, 100);
    PaintCounter counter(form->Picture1);
    int i = 0;
    for (auto _ : state)
        each(mouse, zigzag(i++));
    mouse.releaseOnBoard(100, 100);
    state.counters["paints a move"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}

// Moves as fast as the program takes them, as when they queue up.
void PointerMove(benchmark::State &state)
{
    stroke(state, [](FormDriver &mouse, QPoint at) { mouse.moveOnBoard(at.x(), at.y()); });
}
BENCHMARK(PointerMove)->Arg(1)->Arg(20)->MeasureProcessCPUTime()->UseRealTime();

// Moves 1 ms apart (a 1000 Hz mouse) or 8 ms apart (125 Hz), the program waiting
// for each as it waits for a mouse: the CPU time column is what one move costs,
// the screen updates and the waking included. At 1 ms a repaint is shared among
// a few moves; at 8 ms each move has its own.
void PointerMoveAtMousePace(benchmark::State &state)
{
    const int apartMs = int(state.range(1));
    stroke(state, [apartMs](FormDriver &mouse, QPoint at) {
        mouse.moveOnBoard(at.x(), at.y());
        QTest::qWait(apartMs);
    });
}
BENCHMARK(PointerMoveAtMousePace)
    ->ArgNames({"width", "ms apart"})
    ->Args({20, 1})
    ->Args({20, 8})
    ->MeasureProcessCPUTime()
    ->Iterations(1000);

// The board repainted after every move, the worst case.
void PointerMoveAndRepaint(benchmark::State &state)
{
    stroke(state, [](FormDriver &mouse, QPoint at) {
        mouse.moveOnBoard(at.x(), at.y());
        form->Picture1->repaint();
    });
}
BENCHMARK(PointerMoveAndRepaint)->Arg(1)->Arg(20)->MeasureProcessCPUTime()->UseRealTime();

} // namespace

int main(int argc, char **argv) { return runWithShownForm(argc, argv); }
