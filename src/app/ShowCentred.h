#pragma once

class QWidget;

// Shows a start-up window centred on the screen it opens on.
void showCentred(QWidget &window);
