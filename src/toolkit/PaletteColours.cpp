#include "PaletteColours.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace toolkit {

void PaletteColours::set(QWidget &widget, QPalette::ColorRole role, ColourValue colour)
{
    const auto shown = std::ranges::find(colours_, role, &Shown::role);
    if (shown != colours_.end())
        shown->colour = colour;
    else
        colours_.push_back({role, colour});
    apply(widget);
}

void PaletteColours::follow(QWidget &widget, const QEvent &event) const
{
    if (event.type() == QEvent::PaletteChange)
        apply(widget);
}

void PaletteColours::apply(QWidget &widget) const
{
    const QPalette current = widget.palette();
    QPalette wanted = current;
    for (const Shown &shown : colours_)
        wanted.setColor(shown.role, QColor::fromRgb(resolve(shown.colour, current)));
    // Setting the palette raises another change, which finds nothing left to set.
    if (wanted != current)
        widget.setPalette(wanted);
}

} // namespace toolkit
