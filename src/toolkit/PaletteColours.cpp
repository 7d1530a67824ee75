/*
 * Writes stored role colours into one widget's palette. Each set call and each palette change on
 * that widget resolves every stored colour against the widget's current palette. The result is
 * applied only when it differs from that palette.
 */
#include "PaletteColours.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace toolkit {

PaletteColours::PaletteColours(QWidget &widget)
    : widget_(widget)
{
    widget.installEventFilter(this);
}

void PaletteColours::set(QPalette::ColorRole role, ColourValue colour)
{
    // A role set twice keeps one entry, holding its latest colour.
    const auto shown = std::ranges::find(colours_, role, &Shown::role);
    if (shown != colours_.end())
        shown->colour = colour;
    else
        colours_.push_back({role, colour});
    apply();
}

bool PaletteColours::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &widget_ && event->type() == QEvent::PaletteChange)
        apply();
    // Returning false lets the widget handle the palette change itself as well.
    return false;
}

void PaletteColours::apply() const
{
    const QPalette current = widget_.palette();
    QPalette wanted = current;
    for (const Shown &shown : colours_)
        wanted.setColor(shown.role, QColor::fromRgb(resolve(shown.colour, current)));
    // Setting the palette raises another change, which finds nothing left to set.
    if (wanted != current)
        widget_.setPalette(wanted);
}

} // namespace toolkit
