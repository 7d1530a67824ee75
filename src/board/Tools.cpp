// The chalk and eraser tools. The tool in hand is Label1's caption; the eraser
// is the same pen in the board colour, so it takes the board's pen width too.
#include "ChalkColours.h"

void Form1::Command1_Click()
{
    Label1->setCaption(QString::fromUtf16(Texts::Eraser));
    Picture2->setBackColor(BoardColor);
    Picture1->setMouseIcon(Image4->Picture());
}

void Form1::Command2_Click()
{
    // The chalk first: the swatch procedures do nothing while the eraser is the tool.
    Label1->setCaption(QString::fromUtf16(Texts::Chalk));
    const QString colourName = Label2->Caption();
    for (const ChalkColour *chalk : Chalks) {
        if (colourName == QStringView(chalk->name)) {
            (this->*chalk->select)();
            return;
        }
    }
}
