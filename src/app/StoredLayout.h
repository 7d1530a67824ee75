#pragma once

#include "toolkit/Colour.h"

#include <array>
#include <optional>
#include <span>
#include <variant>

struct Form1Controls;
namespace toolkit {
class CheckBox;
class ComboBox;
class CommandButton;
class CommonDialog;
class ImageBox;
class Label;
class PictureBox;
class PushButton;
class Timer;
} // namespace toolkit

// The main window as stored: its own settings and its controls, as data. The
// program computes no place, size, text or picture at start.

// The member of the main window that a stored control fills; its type is the
// control's kind.
using ControlMember = std::variant<toolkit::PushButton * Form1Controls::*, toolkit::PictureBox * Form1Controls::*,
                                   toolkit::ImageBox * Form1Controls::*, toolkit::Label * Form1Controls::*,
                                   toolkit::CheckBox * Form1Controls::*, toolkit::ComboBox * Form1Controls::*,
                                   toolkit::CommandButton * Form1Controls::*, toolkit::Timer * Form1Controls::*,
                                   toolkit::CommonDialog * Form1Controls::*>;

// Settings a control stores beyond place, size and texts.
enum ControlSetting : unsigned {
    AutoRedraw = 1u << 0,
    AutoSize = 1u << 1,
    NoBorder = 1u << 2,
    PixelScale = 1u << 3,
    RightToLeft = 1u << 4,
    Centred = 1u << 5,
    Stretch = 1u << 6,
    CustomCursor = 1u << 7,
};

struct SaveDialogLayout {
    const char16_t *dialogTitle;
    const char16_t *fileName;
    const char16_t *filter;
    const char16_t *defaultExt;
};

struct ControlLayout {
    const char *name;
    ControlMember member;
    int left, top, width, height; // pixels, in the container's client area
    bool shown = true;
    const char16_t *text = nullptr; // caption, field text or button text
    const char *picture = nullptr; // a stored picture, by file name
    const char *mouseIcon = nullptr;
    unsigned settings = 0;
    std::optional<toolkit::ColourValue> backColor = {};
    std::optional<toolkit::ColourValue> foreColor = {};
    toolkit::PictureBox *Form1Controls::*container = nullptr; // the window, unless given
    std::array<const char16_t *, 4> items = {};
    int interval = 0;
    const SaveDialogLayout *dialog = nullptr;
};

struct WindowLayout {
    int clientWidth, clientHeight;
    int leadingSpaces;
    const char *title;
    toolkit::ColourValue backColor;
    const char *picture;
    const char *icon;
    const char *fontFamilies[2];
    double fontPoints;
};

const WindowLayout &storedWindow();

// In stored order: where controls overlap, the one stored earlier lies on top.
std::span<const ControlLayout> storedControls();
