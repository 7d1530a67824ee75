#pragma once

#include "toolkit/Colour.h"
#include "toolkit/ComboBox.h"
#include "toolkit/CommonDialog.h"
#include "toolkit/Controls.h"
#include "toolkit/DeferredPicture.h"
#include "toolkit/MessageBox.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Shell.h"
#include "toolkit/Timer.h"

#include <QImage>
#include <QWidget>

class Form2;

// The main window. Its controls carry the names of the stored layout, its state
// lives in their properties and in four members, and its event procedures are
// members named after the control and the event. The procedures are defined
// beside the subsystem they belong to (board/, save/).
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget *parent = nullptr);

    // The window's background picture and its persistent bitmap, which holds it;
    // decoded when first read.
    const QImage &Picture() const { return picture_.image(); }
    toolkit::ColorValue Point(float x, float y) const;

    // Controls, in stored order.
    toolkit::PushButton *Button2 = nullptr;
    toolkit::PushButton *Button1 = nullptr;
    toolkit::PictureBox *Picture99 = nullptr;
    toolkit::PictureBox *Picture55 = nullptr;
    toolkit::PictureBox *pin = nullptr;
    toolkit::PictureBox *za = nullptr;
    toolkit::PictureBox *ab = nullptr;
    toolkit::PictureBox *sef = nullptr;
    toolkit::PictureBox *Picture14 = nullptr;
    toolkit::ImageBox *Image4 = nullptr;
    toolkit::PictureBox *Picture13 = nullptr;
    toolkit::PictureBox *Picture12 = nullptr;
    toolkit::PictureBox *Picture11 = nullptr;
    toolkit::PictureBox *Picture10 = nullptr;
    toolkit::PictureBox *Picture9 = nullptr;
    toolkit::CheckBox *Check1 = nullptr;
    toolkit::PictureBox *Picture8 = nullptr;
    toolkit::Timer *Timer1 = nullptr;
    toolkit::PictureBox *Picture5 = nullptr;
    toolkit::PictureBox *Picture6 = nullptr;
    toolkit::PictureBox *Picture4 = nullptr;
    toolkit::PictureBox *Picture3 = nullptr;
    toolkit::CommandButton *Command2 = nullptr;
    toolkit::CommandButton *Command1 = nullptr;
    toolkit::PictureBox *Picture2 = nullptr;
    toolkit::ComboBox *Combo1 = nullptr;
    toolkit::PictureBox *Picture1 = nullptr;
    toolkit::CommonDialog *CommonDialog1 = nullptr;
    toolkit::PictureBox *Picture7 = nullptr;
    toolkit::ImageBox *Image2 = nullptr;
    toolkit::ImageBox *Image1 = nullptr;
    toolkit::Label *Label3 = nullptr;
    toolkit::Label *Label2 = nullptr;
    toolkit::Label *Label1 = nullptr;
    toolkit::ImageBox *Image3 = nullptr;

    // Platform services, replaceable in tests.
    toolkit::MessageBox messageBox{this};
    toolkit::Shell shell;

    // Members.
    toolkit::ColorValue BoardColor = 0;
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
    void bindControls();
    void wireEvents();

    // The selection that the four swatches share (board/ChalkColours.cpp).
    void selectChalk(const toolkit::PictureBox *swatch, const char16_t *colourName,
                     const toolkit::PictureBox *cursorHolder, const toolkit::PictureBox *iconHolder);

    toolkit::DeferredPicture picture_;

    // The hidden composition window, created by the first save; a child of this window.
    Form2 &form2();
    Form2 *form2_ = nullptr;
};
