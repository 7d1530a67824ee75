#include "StoredLayout.h"

#include "assets/texts.h"

using toolkit::Rgb;

namespace {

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

constexpr SaveDialogLayout saveDialog{
    .dialogTitle = Texts::SaveDialogTitle,
    .fileName = u"*.bmp",
    .filter = u"*.bmp",
    .defaultExt = u"bmp",
};

// clang-format off
const ControlLayout controls[] = {
    {.name = "Button2", .kind = ControlKind::PushButton, .left = 864, .top = 272, .width = 89, .height = 41,
     .text = Texts::Save, .foreColor = Rgb(0, 0, 0)},
    {.name = "Button1", .kind = ControlKind::PushButton, .left = 864, .top = 224, .width = 89, .height = 41,
     .text = Texts::ClearBoard, .foreColor = Rgb(0, 0, 0)},
    {.name = "Picture99", .kind = ControlKind::PictureBox, .left = 432, .top = 272, .width = 81, .height = 33,
     .shown = false, .picture = "board_lined.bmp"},
    {.name = "Picture55", .kind = ControlKind::PictureBox, .left = 432, .top = 232, .width = 81, .height = 33,
     .shown = false},
    {.name = "pin", .kind = ControlKind::PictureBox, .left = 600, .top = 8, .width = 17, .height = 17,
     .shown = false, .picture = "icon_chalk_pink.bmp", .settings = AutoSize | NoBorder},
    {.name = "za", .kind = ControlKind::PictureBox, .left = 584, .top = 8, .width = 17, .height = 17,
     .shown = false, .picture = "icon_chalk_yellow.bmp", .settings = AutoSize | NoBorder},
    {.name = "ab", .kind = ControlKind::PictureBox, .left = 568, .top = 8, .width = 17, .height = 17,
     .shown = false, .picture = "icon_chalk_blue.bmp", .settings = AutoSize | NoBorder},
    {.name = "sef", .kind = ControlKind::PictureBox, .left = 552, .top = 8, .width = 17, .height = 17,
     .shown = false, .picture = "icon_chalk_white.bmp", .settings = AutoSize | NoBorder},
    {.name = "Picture14", .kind = ControlKind::PictureBox, .left = 0, .top = 0, .width = 417, .height = 233,
     .shown = false, .settings = PixelScale | AutoRedraw | AutoSize},
    {.name = "Image4", .kind = ControlKind::ImageBox, .left = 176, .top = 32, .width = 20, .height = 20,
     .picture = "cursor_eraser.ico", .container = "Picture14"},
    {.name = "Picture13", .kind = ControlKind::PictureBox, .left = 8, .top = 320, .width = 81, .height = 33,
     .shown = false, .mouseIcon = "cursor_chalk_white.ico"},
    {.name = "Picture12", .kind = ControlKind::PictureBox, .left = 8, .top = 352, .width = 81, .height = 33,
     .shown = false, .mouseIcon = "cursor_chalk_yellow.ico"},
    {.name = "Picture11", .kind = ControlKind::PictureBox, .left = 8, .top = 384, .width = 81, .height = 33,
     .shown = false, .mouseIcon = "cursor_chalk_pink.ico"},
    {.name = "Picture10", .kind = ControlKind::PictureBox, .left = 8, .top = 416, .width = 81, .height = 33,
     .shown = false, .mouseIcon = "cursor_chalk_blue.ico"},
    {.name = "Picture9", .kind = ControlKind::PictureBox, .left = 720, .top = 456, .width = 41, .height = 25,
     .shown = false, .picture = "board_lined.bmp", .settings = NoBorder},
    {.name = "Check1", .kind = ControlKind::CheckBox, .left = 880, .top = 192, .width = 73, .height = 25,
     .text = Texts::Lined, .backColor = toolkit::SysWindowBackground, .foreColor = toolkit::SysWindowText},
    {.name = "Picture8", .kind = ControlKind::PictureBox, .left = 860, .top = 144, .width = 20, .height = 20,
     .picture = "swatch_blue.bmp", .settings = AutoSize | NoBorder},
    {.name = "Timer1", .kind = ControlKind::Timer, .left = 0, .top = 0, .width = 0, .height = 0,
     .shown = false, .interval = 2500},
    {.name = "Picture5", .kind = ControlKind::PictureBox, .left = 24, .top = 496, .width = 802, .height = 421,
     .shown = false, .picture = "board_plain.bmp", .settings = AutoRedraw | AutoSize | NoBorder},
    {.name = "Picture6", .kind = ControlKind::PictureBox, .left = 883, .top = 144, .width = 20, .height = 20,
     .picture = "swatch_yellow.bmp", .settings = AutoSize | NoBorder},
    {.name = "Picture4", .kind = ControlKind::PictureBox, .left = 929, .top = 144, .width = 20, .height = 20,
     .picture = "swatch_white.bmp", .settings = AutoSize | NoBorder},
    {.name = "Picture3", .kind = ControlKind::PictureBox, .left = 906, .top = 144, .width = 20, .height = 20,
     .picture = "swatch_pink.bmp", .settings = AutoSize | NoBorder},
    {.name = "Command2", .kind = ControlKind::CommandButton, .left = 864, .top = 56, .width = 25, .height = 25,
     .picture = "icon_chalk_white.bmp"},
    {.name = "Command1", .kind = ControlKind::CommandButton, .left = 920, .top = 56, .width = 25, .height = 25,
     .picture = "icon_eraser.bmp"},
    {.name = "Picture2", .kind = ControlKind::PictureBox, .left = 8, .top = 448, .width = 81, .height = 33,
     .shown = false, .backColor = toolkit::SysHighlightText},
    {.name = "Combo1", .kind = ControlKind::ComboBox, .left = 864, .top = 16, .width = 81, .height = 21,
     .text = Texts::SizePrompt, .settings = RightToLeft,
     .items = {Texts::Small, Texts::Medium, Texts::Big, Texts::VeryBig}},
    {.name = "Picture1", .kind = ControlKind::PictureBox, .left = 24, .top = 24, .width = 802, .height = 421,
     .picture = "board_plain.bmp", .mouseIcon = "cursor_chalk_white.ico",
     .settings = PixelScale | AutoRedraw | AutoSize | NoBorder | CustomCursor},
    {.name = "CommonDialog1", .kind = ControlKind::SaveDialog, .left = 0, .top = 0, .width = 0, .height = 0,
     .shown = false, .container = "Picture1", .dialog = &saveDialog},
    {.name = "Picture7", .kind = ControlKind::PictureBox, .left = 0, .top = 0, .width = 850, .height = 504,
     .picture = "frame.bmp", .settings = PixelScale | AutoSize | NoBorder},
    {.name = "Image2", .kind = ControlKind::ImageBox, .left = 920, .top = 344, .width = 23, .height = 147,
     .picture = "banner.bmp", .settings = Stretch},
    {.name = "Image1", .kind = ControlKind::ImageBox, .left = 856, .top = 344, .width = 23, .height = 147,
     .picture = "banner.bmp", .settings = Stretch},
    {.name = "Label3", .kind = ControlKind::Label, .left = 872, .top = 320, .width = 73, .height = 29,
     .shown = false, .text = Texts::PleaseWait, .settings = Centred | RightToLeft},
    {.name = "Label2", .kind = ControlKind::Label, .left = 872, .top = 168, .width = 65, .height = 17,
     .text = Texts::White, .settings = Centred},
    {.name = "Label1", .kind = ControlKind::Label, .left = 872, .top = 96, .width = 65, .height = 17,
     .text = Texts::Chalk, .settings = Centred},
    {.name = "Image3", .kind = ControlKind::ImageBox, .left = 885, .top = 360, .width = 38, .height = 103,
     .picture = "title.bmp"},
};
// clang-format on

} // namespace

const WindowLayout &storedWindow() { return window; }

std::span<const ControlLayout> storedControls() { return controls; }
