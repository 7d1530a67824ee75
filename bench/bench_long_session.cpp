// A long school day on one board: a million stroke segments, a thousand board
// switches and a hundred saves, in ten equal rounds. Reports the resident memory
// after each round and at its peak: it must level off, not grow with the work.
#include "ShownForm.h"

#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Rounds = 10;
constexpr int SegmentsPerRound = 100000;
constexpr int SwitchesPerRound = 100;
constexpr int SavesPerRound = 10;

// VmRSS or VmHWM of this process, in KiB.
double statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toDouble();
    return 0;
}

void moveOver(Form1 &form, QPointF at)
{
    QMouseEvent move(QEvent::MouseMove, at, form.Picture1->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(form.Picture1, &move);
}

void drawRound(Form1 &form, int round)
{
    static const int widths[] = {1, 5, 10, 20};
    form.Picture1->setDrawWidth(widths[round % 4]);
    form.Picture1_MouseDown(1, 0, 0, 0);
    for (int i = 0; i < SegmentsPerRound; ++i)
        moveOver(form, {double(i * 7 % 802), double(i * 13 % 421)});
    form.Picture1_MouseUp(1, 0, 0, 0);
}

void LongSession(benchmark::State &state)
{
    for (auto _ : state) {
        Form1 form;
        form.show();
        QTemporaryDir dir;
        form.messageBox.setPresenter([](const QString &) {});
        int saves = 0;
        form.CommonDialog1->setChooser([&](const auto &) -> std::optional<QString> {
            return dir.filePath(QStringLiteral("board-%1.bmp").arg(saves++ % 3));
        });
        std::vector<double> resident;
        for (int round = 0; round < Rounds; ++round) {
            drawRound(form, round);
            for (int i = 0; i < SwitchesPerRound; ++i)
                form.Check1->click();
            for (int i = 0; i < SavesPerRound; ++i)
                form.Button2->click();
            QCoreApplication::processEvents();
            resident.push_back(statusKiB("VmRSS:"));
        }
        state.counters["rss_round1_MiB"] = resident.front() / 1024;
        state.counters["rss_round10_MiB"] = resident.back() / 1024;
        // Growth from the second round on, once every picture has been made once.
        state.counters["growth_KiB_per_round"] = (resident.back() - resident[1]) / (Rounds - 2);
        state.counters["peak_MiB"] = statusKiB("VmHWM:") / 1024;
        state.counters["saves"] = saves;
    }
}
BENCHMARK(LongSession)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    // Each run builds a window of its own, so that memory is counted from its start.
    return BenchmarkApplication(argc, argv).run();
}
