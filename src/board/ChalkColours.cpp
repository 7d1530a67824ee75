// The chalk colours: clicking a swatch, while the chalk is the tool, makes its
// colour the stroke colour and shows it in the colour name, the board's cursor
// and the chalk button's icon.
#include "app/Form1.h"
#include "assets/texts.h"

namespace {

// The middle of a swatch's block of colour, in the swatch's own scale (twips).
constexpr float SwatchSampleX = 150;
constexpr float SwatchSampleY = 150;

} // namespace

void Form1::selectChalk(const toolkit::PictureBox *swatch, const char16_t *colourName,
                        const toolkit::PictureBox *cursorHolder, const toolkit::PictureBox *iconHolder)
{
    // With the eraser in hand a swatch does nothing; the chalk button later
    // selects the colour that Label2 names, not the swatch clicked meanwhile.
    if (Label1->Caption() == QStringView(Texts::Eraser))
        return;
    // Read from the swatch itself every time: its picture is the colour.
    Picture2->setBackColor(swatch->Point(SwatchSampleX, SwatchSampleY));
    Label2->setCaption(QString::fromUtf16(colourName));
    Picture1->setMouseIcon(cursorHolder->MouseIcon());
    Command2->setPicture(iconHolder->Picture());
}

void Form1::Picture3_Click() { selectChalk(Picture3, Texts::Pink, Picture11, pin); }

void Form1::Picture4_Click() { selectChalk(Picture4, Texts::White, Picture13, sef); }

void Form1::Picture6_Click() { selectChalk(Picture6, Texts::Yellow, Picture12, za); }

void Form1::Picture8_Click() { selectChalk(Picture8, Texts::Blue, Picture10, ab); }
