#include "Form1.h"
#include "ShowCentred.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The X11 backend turns this on while the application is constructed; strokes
    // need every reported move, so it is turned off afterwards.
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    QApplication::setApplicationName(QStringLiteral("Dravolin"));

    Form1 form;
    showCentred(form);
    return app.exec();
}
