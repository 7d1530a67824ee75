#pragma once

#include "app/Form1.h"
#include "assets/texts.h"

// One chalk colour: the swatch that shows it, its name in Label2, the holders of
// its board cursor and of its chalk-button icon, and the swatch's Click procedure.
struct ChalkColour {
    toolkit::PictureBox *Form1Controls::*swatch;
    const char16_t *name;
    toolkit::PictureBox *Form1Controls::*cursorHolder;
    toolkit::PictureBox *Form1Controls::*iconHolder;
    void (Form1::*select)();
};

inline constexpr ChalkColour PinkChalk{&Form1Controls::Picture3, Texts::Pink, &Form1Controls::Picture11,
                                       &Form1Controls::pin, &Form1::Picture3_Click};
inline constexpr ChalkColour WhiteChalk{&Form1Controls::Picture4, Texts::White, &Form1Controls::Picture13,
                                        &Form1Controls::sef, &Form1::Picture4_Click};
inline constexpr ChalkColour YellowChalk{&Form1Controls::Picture6, Texts::Yellow, &Form1Controls::Picture12,
                                         &Form1Controls::za, &Form1::Picture6_Click};
inline constexpr ChalkColour BlueChalk{&Form1Controls::Picture8, Texts::Blue, &Form1Controls::Picture10,
                                       &Form1Controls::ab, &Form1::Picture8_Click};

// Every chalk, as the chalk button looks up Label2's caption; no two names are
// alike, so the order decides nothing.
inline constexpr const ChalkColour *Chalks[] = {&PinkChalk, &WhiteChalk, &YellowChalk, &BlueChalk};
