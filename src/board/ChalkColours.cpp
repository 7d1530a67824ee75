// The chalk colours: clicking a swatch, while the chalk is the tool, makes its
// colour the stroke colour and shows it in the colour name, the board's cursor
// and the chalk button's icon.
#include "ChalkColours.h"

namespace {

// The middle of a swatch's block of colour, in the swatch's own scale (twips).
constexpr float SwatchSampleX = 150;
constexpr float SwatchSampleY = 150;

} // namespace

void Form1::selectChalk(const ChalkColour &chalk)
{
    // With the eraser in hand a swatch does nothing; the chalk button later
    // selects the colour that Label2 names, not the swatch clicked meanwhile.
    if (Label1->Caption() == QStringView(Texts::Eraser))
        return;
    // Read from the swatch itself every time: its picture is the colour.
    Picture2->setBackColor((this->*chalk.swatch)->Point(SwatchSampleX, SwatchSampleY));
    Label2->setCaption(QString::fromUtf16(chalk.name));
    Picture1->setMouseIcon((this->*chalk.cursorHolder)->MouseIcon());
    Command2->setPicture((this->*chalk.iconHolder)->Picture());
}

void Form1::Picture3_Click() { selectChalk(PinkChalk); }

void Form1::Picture4_Click() { selectChalk(WhiteChalk); }

void Form1::Picture6_Click() { selectChalk(YellowChalk); }

void Form1::Picture8_Click() { selectChalk(BlueChalk); }
