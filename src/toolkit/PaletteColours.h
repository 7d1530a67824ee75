#pragma once

#include "Colour.h"

#include <QPalette>
#include <vector>

class QEvent;
class QWidget;

namespace toolkit {

// The palette roles through which a widget shows stored colour values. System
// colours among them are looked up in the widget's palette again whenever it
// changes, so they follow a new colour scheme as painted colours do.
class PaletteColours {
public:
    void set(QWidget &widget, QPalette::ColorRole role, ColourValue colour);
    // For the widget's changeEvent.
    void follow(QWidget &widget, const QEvent &event) const;

private:
    void apply(QWidget &widget) const;

    struct Shown {
        QPalette::ColorRole role;
        ColourValue colour;
    };
    std::vector<Shown> colours_;
};

} // namespace toolkit
