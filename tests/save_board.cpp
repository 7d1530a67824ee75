// Draws a stroke and saves the board through the save button to the path given,
// as whoever runs it, printing each message the save showed on a line of its own.
// Tests run it as a user without root's rights.
#include "support/FormDriver.h"
#include "support/SaveFakes.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_board absolute-path\n");
        return 2;
    }
    Form1 form;
    FormDriver mouse(form);
    SaveFakes fakes(form);
    mouse.stroke({{100, 100}, {300, 200}});
    fakes.pressSave(mouse, QFile::decodeName(argv[1]));
    for (const QString &message : std::as_const(fakes.messages))
        std::printf("%s\n", message.toUtf8().constData());
    return 0;
}
