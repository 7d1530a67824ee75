#pragma once

#include "Colour.h"

#include <QObject>
#include <QPalette>
#include <vector>

class QWidget;

namespace toolkit {

// The palette roles through which a widget shows stored colour values. System
// colours among them are looked up in the widget's palette again whenever it
// changes, so they follow a new colour scheme as painted colours do: this watches
// the widget's palette changes itself.
class PaletteColours : public QObject {
public:
    explicit PaletteColours(QWidget &widget);
    void set(QPalette::ColorRole role, ColourValue colour);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply() const;

    struct Shown {
        QPalette::ColorRole role;
        ColourValue colour;
    };
    QWidget &widget_;
    std::vector<Shown> colours_;
};

} // namespace toolkit
