/*
 * Holds the main window's layout as constant data: one WindowLayout for the window, the save
 * dialog's texts, and one ControlLayout row per control, which LayoutBuilder turns into widgets.
 * Each row names its Form1Controls member through the CONTROL macro, so a row's name string and
 * its member pointer cannot disagree. Row order matters twice: a control stored earlier is raised
 * above later ones, and a row placed in a container (Image4 in Picture14, CommonDialog1 in
 * Picture1) must follow that container's row. The static_assert ties the row count to the member
 * count and relies on Form1Controls holding only pointers.
 */
#include "StoredLayout.h"

#include "Form1Controls.h"
#include "assets/texts.h"

using toolkit::Rgb;

namespace {

// buildWindow fixes the window at this 964 by 500 client size, puts the title after leadingSpaces
// spaces, and applies backColor to the palette's Window role. The 8.25 points stay fractional
// because buildWindow sets them with setPointSizeF. The two font families are passed together as
// the font's family list.
constexpr WindowLayout window{
    .clientWidth = 964,
    .clientHeight = 500,
    .leadingSpaces = 127,
    .title = "Dravolin",
    .backColor = toolkit::SysHighlightText,
    .picture = "background.bmp",
    .icon = "window.ico",
    // Tahoma is rarely on Linux; Noto Sans Arabic joins the Persian letters well.
    .fontFamilies = {"Tahoma", "Noto Sans Arabic"},
    .fontPoints = 8.25,
};

// Reaches CommonDialog1 through its row's dialog pointer. Each text passes through the builder's
// text(), so a null entry would become an empty string. The initial file name and the filter are
// both the *.bmp pattern, and the default extension is bmp, matching the BMP file that
// SaveBoardPicture writes.
constexpr SaveDialogLayout saveDialog{
    .dialogTitle = Texts::SaveDialogTitle,
    .fileName = u"*.bmp",
    .filter = u"*.bmp",
    .defaultExt = u"bmp",
};

// A row's name and the member of Form1 that it fills, written once.
#define CONTROL(control) .name = #control, .member = &Form1Controls::control

// clang-format off
const ControlLayout controls[] = {
    {CONTROL(Button2), .left = 864, .top = 272, .width = 89, .height = 41,
     .text = Texts::Save, .foreColor = Rgb(0, 0, 0)},
    {CONTROL(Button1), .left = 864, .top = 224, .width = 89, .height = 41,
     .text = Texts::ClearBoard, .foreColor = Rgb(0, 0, 0)},
    {CONTROL(Picture99), .left = 432, .top = 272, .width = 81, .height = 33,
     .shown = false, .picture = "board_lined.bmp"},
    {CONTROL(Picture55), .left = 432, .top = 232, .width = 81, .height = 33,
     .shown = false},
    {CONTROL(pin), .left = 600, .top = 8, .width = 17, .height = 17,
     .shown = false, .picture = "icon_chalk_pink.bmp", .settings = AutoSize | NoBorder},
    {CONTROL(za), .left = 584, .top = 8, .width = 17, .height = 17,
     .shown = false, .picture = "icon_chalk_yellow.bmp", .settings = AutoSize | NoBorder},
    {CONTROL(ab), .left = 568, .top = 8, .width = 17, .height = 17,
     .shown = false, .picture = "icon_chalk_blue.bmp", .settings = AutoSize | NoBorder},
    {CONTROL(sef), .left = 552, .top = 8, .width = 17, .height = 17,
     .shown = false, .picture = "icon_chalk_white.bmp", .settings = AutoSize | NoBorder},
    {CONTROL(Picture14), .left = 0, .top = 0, .width = 417, .height = 233,
     .shown = false, .settings = PixelScale | AutoRedraw | AutoSize},
    {CONTROL(Image4), .left = 176, .top = 32, .width = 20, .height = 20,
     .picture = "cursor_eraser.ico", .container = &Form1Controls::Picture14},
    {CONTROL(Picture13), .left = 8, .top = 320, .width = 81, .height = 33,
     .shown = false, .mouseIcon = "cursor_chalk_white.ico"},
    {CONTROL(Picture12), .left = 8, .top = 352, .width = 81, .height = 33,
     .shown = false, .mouseIcon = "cursor_chalk_yellow.ico"},
    {CONTROL(Picture11), .left = 8, .top = 384, .width = 81, .height = 33,
     .shown = false, .mouseIcon = "cursor_chalk_pink.ico"},
    {CONTROL(Picture10), .left = 8, .top = 416, .width = 81, .height = 33,
     .shown = false, .mouseIcon = "cursor_chalk_blue.ico"},
    {CONTROL(Picture9), .left = 720, .top = 456, .width = 41, .height = 25,
     .shown = false, .picture = "board_lined.bmp", .settings = NoBorder},
    {CONTROL(Check1), .left = 880, .top = 192, .width = 73, .height = 25,
     .text = Texts::Lined, .backColor = toolkit::SysWindowBackground, .foreColor = toolkit::SysWindowText},
    {CONTROL(Picture8), .left = 860, .top = 144, .width = 20, .height = 20,
     .picture = "swatch_blue.bmp", .settings = AutoSize | NoBorder},
    {CONTROL(Timer1), .left = 0, .top = 0, .width = 0, .height = 0,
     .shown = false, .interval = 2500},
    {CONTROL(Picture5), .left = 24, .top = 496, .width = 802, .height = 421,
     .shown = false, .picture = "board_plain.bmp", .settings = AutoRedraw | AutoSize | NoBorder},
    {CONTROL(Picture6), .left = 883, .top = 144, .width = 20, .height = 20,
     .picture = "swatch_yellow.bmp", .settings = AutoSize | NoBorder},
    {CONTROL(Picture4), .left = 929, .top = 144, .width = 20, .height = 20,
     .picture = "swatch_white.bmp", .settings = AutoSize | NoBorder},
    {CONTROL(Picture3), .left = 906, .top = 144, .width = 20, .height = 20,
     .picture = "swatch_pink.bmp", .settings = AutoSize | NoBorder},
    {CONTROL(Command2), .left = 864, .top = 56, .width = 25, .height = 25,
     .picture = "icon_chalk_white.bmp"},
    {CONTROL(Command1), .left = 920, .top = 56, .width = 25, .height = 25,
     .picture = "icon_eraser.bmp"},
    {CONTROL(Picture2), .left = 8, .top = 448, .width = 81, .height = 33,
     .shown = false, .backColor = toolkit::SysHighlightText},
    {CONTROL(Combo1), .left = 864, .top = 16, .width = 81, .height = 21,
     .text = Texts::SizePrompt, .settings = RightToLeft,
     .items = {Texts::Small, Texts::Medium, Texts::Big, Texts::VeryBig}},
    {CONTROL(Picture1), .left = 24, .top = 24, .width = 802, .height = 421,
     .picture = "board_plain.bmp", .mouseIcon = "cursor_chalk_white.ico",
     .settings = PixelScale | AutoRedraw | AutoSize | NoBorder | CustomCursor},
    {CONTROL(CommonDialog1), .left = 0, .top = 0, .width = 0, .height = 0,
     .shown = false, .container = &Form1Controls::Picture1, .dialog = &saveDialog},
    {CONTROL(Picture7), .left = 0, .top = 0, .width = 850, .height = 504,
     .picture = "frame.bmp", .settings = PixelScale | AutoSize | NoBorder},
    {CONTROL(Image2), .left = 920, .top = 344, .width = 23, .height = 147,
     .picture = "banner.bmp", .settings = Stretch},
    {CONTROL(Image1), .left = 856, .top = 344, .width = 23, .height = 147,
     .picture = "banner.bmp", .settings = Stretch},
    {CONTROL(Label3), .left = 872, .top = 320, .width = 73, .height = 29,
     .shown = false, .text = Texts::PleaseWait, .settings = Centred | RightToLeft},
    {CONTROL(Label2), .left = 872, .top = 168, .width = 65, .height = 17,
     .text = Texts::White, .settings = Centred},
    {CONTROL(Label1), .left = 872, .top = 96, .width = 65, .height = 17,
     .text = Texts::Chalk, .settings = Centred},
    {CONTROL(Image3), .left = 885, .top = 360, .width = 38, .height = 103,
     .picture = "title.bmp"},
};
// clang-format on

#undef CONTROL

// With every row filling a member of its own (the builder stops on a member
// filled twice), as many rows as members means none is left empty.
static_assert(sizeof(controls) / sizeof(controls[0]) * sizeof(void *) == sizeof(Form1Controls),
              "every control of Form1 has exactly one row in the stored layout");

} // namespace

// The layout has static storage, so the returned reference stays valid for the whole run.
const WindowLayout &storedWindow() { return window; }

// The span covers every row in the order written above, which is the order in which buildControls
// creates them and from which it derives their stacking.
std::span<const ControlLayout> storedControls() { return controls; }
