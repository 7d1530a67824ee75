// Both side images open the maker's web page in the desktop's browser. Whether it
// could be started is not read back: the window, the board and the tools are the
// same either way.
#include "app/Form1.h"

namespace {

constexpr char16_t MakersPageCommand[] = u"explorer https://dravolin.example";

} // namespace

void Form1::Image1_Click() { shell.run(QString::fromUtf16(MakersPageCommand)); }

void Form1::Image2_Click() { shell.run(QString::fromUtf16(MakersPageCommand)); }
