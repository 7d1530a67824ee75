// The chalk and eraser tools. The tool in hand is Label1's caption; the eraser
// is the same pen in the board colour, so it takes the board's pen width too.
#include "app/Form1.h"
#include "assets/texts.h"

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
    struct Selection {
        const char16_t *colourName;
        void (Form1::*select)();
    };
    static constexpr Selection byName[] = {
        {Texts::Yellow, &Form1::Picture6_Click},
        {Texts::Pink, &Form1::Picture3_Click},
        {Texts::White, &Form1::Picture4_Click},
        {Texts::Blue, &Form1::Picture8_Click},
    };
    const QString colourName = Label2->Caption();
    for (const Selection &s : byName) {
        if (colourName == QStringView(s.colourName)) {
            (this->*s.select)();
            return;
        }
    }
}
