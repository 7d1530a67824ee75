#pragma once

#include "Form1Controls.h"
#include "toolkit/Colour.h"
#include "toolkit/DeferredPicture.h"
#include "toolkit/MessageBox.h"
#include "toolkit/PaletteColours.h"
#include "toolkit/Shell.h"

#include <QImage>
#include <QWidget>

class Form2;
struct ChalkColour;

// The main window. Its controls (Form1Controls) carry the names of the stored
// layout, its state lives in their properties and in four members, and its event
// procedures are members named after the control and the event. The procedures are defined
// beside the subsystem they belong to (board/, save/).
class Form1 : public QWidget, public Form1Controls {
    Q_OBJECT
public:
    explicit Form1(QWidget *parent = nullptr);

    // The window's background picture, which nothing draws on, decoded when first
    // read, and Point on it.
    const QImage &Picture() const { return picture_.image(); }
    toolkit::ColourValue Point(float x, float y) const;

    // Platform services, replaceable in tests.
    toolkit::MessageBox messageBox{this};
    toolkit::Shell shell;

    // Members.
    toolkit::ColourValue BoardColor = 0;
    float LastX = 0;
    float LastY = 0;
    qint16 DrawState = 0;

    // Start-up.
    void Form_Load();

    // Freehand drawing (board/Drawing.cpp).
    static constexpr qint16 StrokeOpen = 8;
    void Picture1_MouseDown(int Button, int Shift, float X, float Y);
    void Picture1_MouseMove(int Button, int Shift, float X, float Y);
    void Picture1_MouseUp(int Button, int Shift, float X, float Y);

    // Chalk colours (board/ChalkColours.cpp): each swatch selects its chalk.
    void Picture3_Click();
    void Picture4_Click();
    void Picture6_Click();
    void Picture8_Click();

    // Chalk and eraser tools (board/Tools.cpp): the tool is Label1's caption.
    void Command1_Click();
    void Command2_Click();

    // Stroke widths (board/Widths.cpp).
    void Combo1_Click();

    // Plain and lined boards, clearing (board/Boards.cpp).
    void Check1_Click();
    void Button1_Press();

    // Side-image links to the maker's web page (board/Links.cpp).
    void Image1_Click();
    void Image2_Click();

    // Saving the board as a picture file (save/SaveCommand.cpp, save/SavedPicture.cpp).
    void Button2_Press();
    void Timer1_Timer();
    // Composes the board in the background picture on Form2's canvas and writes
    // it as a BMP file at `path`; throws toolkit::Error when it cannot be written.
    void SaveBoardPicture(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void wireEvents();

    // The selection that the four swatches share (board/ChalkColours.cpp).
    void selectChalk(const ChalkColour &chalk);

    toolkit::DeferredPicture picture_;
    toolkit::PaletteColours colours_{*this}; // the back colour
    bool iconSet_ = false;

    // The hidden composition window, created by the first save; a child of this window.
    Form2 &form2();
    Form2 *form2_ = nullptr;
};
