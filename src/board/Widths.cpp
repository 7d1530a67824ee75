// The size box sets the board's pen width. Only choosing a list item runs this,
// but the text is still compared whole and exactly: anything else keeps the width.
// No two size names are alike, so the order of comparing decides nothing.
#include "app/Form1.h"
#include "assets/texts.h"

namespace {

struct StrokeSize {
    const char16_t *text;
    int width;
};

constexpr StrokeSize strokeSizes[] = {
    {Texts::Small, 1},
    {Texts::Medium, 5},
    {Texts::Big, 10},
    {Texts::VeryBig, 20},
};

} // namespace

void Form1::Combo1_Click()
{
    const QString chosen = Combo1->Text();
    for (const StrokeSize &size : strokeSizes) {
        if (chosen == QStringView(size.text)) {
            Picture1->setDrawWidth(size.width);
            return;
        }
    }
}
